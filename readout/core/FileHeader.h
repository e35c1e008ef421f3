#pragma once
// What the header block of every text file names besides the file itself: the
// program's version texts, the sibling executable's date, the instrument's
// serial number and the moment of writing. Tests fix the file clock.
#include "readout/core/FileText.h"

#include <QDateTime>
#include <QString>
#include <functional>

class FileHeader {
public:
    void SetVersionTexts(const QString& versionText, const QString& versionDateText);
    const QString& VersionText() const { return versionText_; }
    const QString& VersionDateText() const { return versionDateText_; }
    // "" when the sibling executable is missing.
    void SetExeDateTime(const QString& text) { exeDateTime_ = text; }
    const QString& ExeDateTime() const { return exeDateTime_; }
    // Where the serial number comes from; "" until the instrument is identified.
    void SetSerialSource(std::function<QString()> serialNo) { serialNo_ = std::move(serialNo); }
    QString SerialNo() const { return serialNo_ ? serialNo_() : QString(); }

    // A fixed moment for the file headers and log names (ms since the epoch,
    // local time); 0 takes the clock.
    void SetClockOverride(qint64 ms) { clockOverride_ = ms; }
    qint64 ClockOverride() const { return clockOverride_; }
    QDateTime Now() const;

    // The header of a file written now; its path is left empty.
    FileText::HeaderInfo Info() const;
    // The seven header lines of a list set-up, list result or sweep result file
    // written now at `path` (four-digit year).
    QByteArray ListFileHeaderBlock(const QString& path) const;

private:
    QString versionText_;
    QString versionDateText_;
    QString exeDateTime_;
    std::function<QString()> serialNo_;
    qint64 clockOverride_ = 0;
};
