#pragma once
// The live measurement log: one text file per logging session, one record per
// completed reading cycle on MEAS DISPLAY or BIN MEAS. It writes the bytes; the
// window answers the overwrite question and shows the record count.
#include "common/RunState.h"

#include <QObject>
#include <QString>
#include <cstdio>
#include <functional>
#include <span>

class FileHeader;

// What the panel shows of the settings the log's header names, on the logged
// page: the monitors as MEAS DISPLAY shows them on every page, the others
// empty off the log's pages.
struct LogCaptions {
    QString function, frequency, level, range, trigger, speed, monitor1, monitor2;
    QString comparator, aux; // BIN MEAS only
};

// Where the log stands: the panel's page and setting words.
struct LogState {
    int page = 0;
    PanelSettings settings;
};

class LiveLog : public QObject {
    Q_OBJECT
public:
    explicit LiveLog(const FileHeader* header, QObject* parent = nullptr);

    // The log's folder, the state and the panel's captions, read when they are needed.
    void SetSources(std::function<QString()> folder, std::function<LogState()> state,
                    std::function<LogCaptions(int page)> captions);
    // Asked when the new log's name is taken: true replaces the file.
    void SetOverwriteQuestion(std::function<bool(const QString& question)> ask) { ask_ = std::move(ask); }

    // No log yet: no file named, nothing counted.
    void Reset()
    {
        recordCount_ = 0;
        fileName_.clear();
    }
    // The LOG key switched on: a new session, its file named and headed now.
    void Start();
    // Names and heads a new log file (after the overwrite question, if it exists).
    void Create();
    // One record of the reading's slot texts (primary, secondary, monitors).
    void WriteRecord(std::span<const QString> resultTexts);
    // The LOG key switched off: the end line.
    void Stop();

    int RecordCount() const { return recordCount_; }
    const QString& FileName() const { return fileName_; }

signals:
    // Told once per failure: cleared by the next successful write and at the stop.
    void CannotWrite(const QString& message);
    // A record is counted on the log's `page` (MEAS DISPLAY or BIN MEAS).
    void RecordCounted(int page, int count);
    // The log ended on `page`.
    void Stopped(int page);

private:
    // `moment`: when the file was named (ms since the epoch), the header's date and time.
    QByteArray HeaderPart(const QString& path, qint64 moment) const;
    bool Open();
    bool CloseStream();
    void ReportFailure();

    const FileHeader* header_;
    std::function<QString()> folder_;
    std::function<LogState()> state_;
    std::function<LogCaptions(int page)> captions_;
    std::function<bool(const QString&)> ask_;
    FILE* stream_ = nullptr;
    int recordCount_ = 0;
    QString fileName_;
    // The overwrite question is open: readings meanwhile are not logged.
    bool questionOpen_ = false;
    bool failureShown_ = false;
};
