// The live measurement log: one text file per logging session, one record per
// completed reading cycle on MEAS DISPLAY or BIN MEAS.
#include "app/LCRForm.h"
#include "platform/LcdStyle.h"
#include "platform/Dialogs.h"
#include "readout/core/FileText.h"
#include "readout/core/LiveLogText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace {
// The two pages a log is kept on, with their markers and labels.
struct LogPage {
    int page;
    const char* setupMarker;
    const char* resultMarker;
    // How many of the reading's slots go into a record, counted from slot 0.
    int valueCount;
    const char* logLab;
    // Null on a page without these lines, which is how LiveLogHeaderPart() knows to leave them
    // out.
    const char* compLab; // the COMP and AUX lines of BIN MEAS
    const char* auxLab;
    const char* funcLab;
    const char* freqLab;
    const char* levelLab;
};
constexpr LogPage kLogPages[] = {
    {1, "Meas_Display_Setup", "Live_Meas_Display_Result", 4, "MeasDispLogLab", nullptr, nullptr, "MeasDispFuncLab",
     "MeasDispFreqLab", "MeasDispLevelLab"},
    {4, "Bin_Meas_Setup", "Live_Bin_Meas_Result", 2, "BinMeasLogLab", "BinMeasCompLab", "BinMeasAuxLab",
     "BinMeasFuncLab", "BinMeasFreqLab", "BinMeasLevelLab"},
};

// Null for a page that keeps no log; callers must test for it.
const LogPage* LogPageOf(int page)
{
    for (const LogPage& p : kLogPages)
        if (p.page == page)
            return &p;
    return nullptr;
}

// The eight setting lines in order: key, and the label whose caption is the value
// on MEAS DISPLAY and on BIN MEAS. The monitors use the MEAS DISPLAY label on both.
struct SettingLine {
    const char* key;
    const char* measDispLab;
    const char* binMeasLab;
};
constexpr SettingLine kSettingLines[] = {
    {"FUNC:", "MeasDispFuncLab", "BinMeasFuncLab"},   {"FREQ:", "MeasDispFreqLab", "BinMeasFreqLab"},
    {"LEVEL:", "MeasDispLevelLab", "BinMeasLevelLab"}, {"RANGE:", "MeasDispRangeLab", "BinMeasRangeLab"},
    {"TRIG:", "MeasDispTrigLab", "BinMeasTrigLab"},   {"SPEED:", "MeasDispSpeedLab", "BinMeasSpeedLab"},
    {"MON1:", "MeasDispMon1Lab", "MeasDispMon1Lab"},  {"MON2:", "MeasDispMon2Lab", "MeasDispMon2Lab"},
};

// An override of 0 means the real clock, so the epoch itself can not be set as a fixed moment.
QDateTime FileClock(qint64 overrideMs)
{
    return overrideMs != 0 ? QDateTime::fromMSecsSinceEpoch(overrideMs) : QDateTime::currentDateTime();
}

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }
} // namespace

// The path goes into the header as given, without conversion to native separators.
QByteArray TLCRForm::ListFileHeaderBlock(const QString& path) const
{
    return FileText::FileHeaderBlock(FileText::HeaderVariant::ListFile,
                                     {FileClock(FileClockOverride), path, VersionText, VersionDateText,
                                      ExeDateTime, SerialNo});
}

// Builds all that stands above the first record. Settings and captions are those of the moment of
// the call, while the date and time come from `moment`.
QByteArray TLCRForm::LiveLogHeaderPart(const QString& path, qint64 moment) const
{
    // A null name or a label that is not found gives an empty value, so the setting line is still
    // written.
    auto caption = [this](const char* name) {
        const QLabel* label = name ? FindControl<QLabel>(QString::fromLatin1(name)) : nullptr;
        return label ? label->text() : QString();
    };
    const LogPage* page = LogPageOf(Core->CurrentPage);
    QByteArray text = FileText::FileHeaderBlock(FileText::HeaderVariant::LiveLog,
                                                {QDateTime::fromMSecsSinceEpoch(moment), NativePath(path), VersionText,
                                                 VersionDateText, ExeDateTime, SerialNo});
    if (page)
        text += FileText::SectionMarker(QString::fromLatin1(page->setupMarker));
    for (const SettingLine& line : kSettingLines) {
        const QString key = QString::fromLatin1(line.key);
        const bool monitor = key.startsWith(QLatin1String("MON"));
        QString value;
        // The first matching case wins, and captions come last: with MeasFunction 13 the line
        // reads Z_theta_r whatever the label shows. A range or monitor code that has a word of its
        // own is likewise written as that word, and its label is used only when the word is empty.
        if (key == QLatin1String("FUNC:") && (Core->CurrentSettings.MeasFunction == 13 || Core->CurrentSettings.MeasFunction == 14))
            value = Core->CurrentSettings.MeasFunction == 13 ? QStringLiteral("Z_theta_r") : QStringLiteral("Z_theta_d");
        else if (key == QLatin1String("RANGE:") && !LiveLogText::HoldRangeText(Core->CurrentSettings.MeasRange).isEmpty())
            value = LiveLogText::HoldRangeText(Core->CurrentSettings.MeasRange);
        else if (monitor && !LiveLogText::MonitorWord(key == QLatin1String("MON1:") ? Core->CurrentSettings.Mon1Param : Core->CurrentSettings.Mon2Param).isEmpty())
            value = LiveLogText::MonitorWord(key == QLatin1String("MON1:") ? Core->CurrentSettings.Mon1Param : Core->CurrentSettings.Mon2Param);
        else if (monitor)
            value = caption(line.measDispLab);
        else if (page)
            value = caption(page->page == Page::MeasDisplay ? line.measDispLab : line.binMeasLab);
        text += LiveLogText::SettingLine(key, value);
    }
    // Off the two log pages the part ends after the eight setting lines, with no section markers
    // and no column heads.
    if (!page)
        return text;
    if (page->compLab) {
        text += LiveLogText::SettingLine(QStringLiteral("COMP:"), caption(page->compLab));
        text += LiveLogText::SettingLine(QStringLiteral("AUX:"), caption(page->auxLab));
    }
    text += FileText::SectionMarker(QString::fromLatin1(page->resultMarker));
    text += LiveLogText::ColumnHeader(page->valueCount);
    return text;
}

FILE* TLCRForm::OpenLogStream(const QString& path, const char* mode) const
{
    // Binary: the CR LF line ends are written by the line builders themselves.
    const QByteArray name = QFile::encodeName(path);
    // The tries follow each other without a pause; null comes back only after the third has
    // failed.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (FILE* f = std::fopen(name.constData(), mode))
            return f;
    return nullptr;
}

// Closes the stream and tells whether everything reached the file. With no stream open it returns
// true, so it can be called before every opening.
bool TLCRForm::CloseLogStream()
{
    if (!LiveLogStream)
        return true;
    // The error flag must be read before fclose(), after which the stream may not be touched.
    // fclose() also flushes, so a full disk may show only there.
    const bool ok = std::ferror(LiveLogStream) == 0;
    const bool closed = std::fclose(LiveLogStream) == 0;
    // Cleared even when fclose() failed, because the stream is gone in either case.
    LiveLogStream = nullptr;
    return ok && closed;
}

void TLCRForm::ReportLogFailure()
{
    // Records are lost until the file can be written again; say so once, not
    // once per reading.
    if (LogFailureShown)
        return;
    // Set before the warning is shown, so a failure during the warning does not raise another. A
    // record written in full or the end of the session clears it.
    LogFailureShown = true;
    Dialogs::Warning(QStringLiteral("The live log can not be written !\n") + NativePath(LogFileName));
}

// Makes the file and writes its header, then closes it again; records are appended later by
// reopening it.
void TLCRForm::CreateLiveLog()
{
    const QDateTime now = FileClock(FileClockOverride);
    const QString path = LiveMeasResultDir + QLatin1Char('/') + LiveLogText::FileName(now);
    if (QFile::exists(path)) {
        // While this is set WriteLiveLogRecord() drops readings, which would otherwise come here
        // again and ask a second time.
        LogQuestionOpen = true;
        const bool replace = Dialogs::ConfirmOkCancel(QStringLiteral("Overwrite the exists file !"));
        LogQuestionOpen = false;
        if (!replace)
            return;
        QFile::remove(path);
    }
    // Assigned only after the question, so Cancel leaves the name as it was, and before the
    // opening, so that the warning can name the file.
    LogFileName = path;
    CloseLogStream();
    LiveLogStream = OpenLogStream(path, "wb+");
    if (!LiveLogStream) {
        ReportLogFailure();
        return;
    }
    // The header tells the moment the name was made, not the answer to the question.
    const bool written = FileText::WriteAll(LiveLogStream, LiveLogHeaderPart(path, now.toMSecsSinceEpoch()));
    // The close stands first in the condition: the other way round, a failed write would skip it
    // and leave the stream open.
    if (!CloseLogStream() || !written)
        ReportLogFailure();
}

// Leaves LiveLogStream open for appending when it returns true; the caller must close it. A file
// that has disappeared since the last record is created anew, header included.
bool TLCRForm::OpenLiveLog()
{
    if (LogFileName.isEmpty() || !QFile::exists(LogFileName))
        CreateLiveLog();
    // Cancel at the overwrite question of a new log: the reading is not logged.
    if (LogFileName.isEmpty())
        return false;
    CloseLogStream();
    // Append mode puts every write at the end, behind the header and the earlier records.
    LiveLogStream = OpenLogStream(LogFileName, "ab+");
    if (!LiveLogStream) {
        ReportLogFailure();
        return false;
    }
    return true;
}

void TLCRForm::CloseLiveLog()
{
    if (!CloseLogStream())
        ReportLogFailure();
}

void TLCRForm::WriteLiveLogRecord(const ReadingValues& readingValues)
{
    // A reading that completes while the overwrite question waits has no file yet.
    if (LogQuestionOpen)
        return;
    if (!OpenLiveLog())
        return;
    // A reading for which the file could not be opened takes no number, but one whose write fails
    // does. After record 5 fails, the next one is number 6.
    ++LogRecordCount;
    bool written = true;
    if (const LogPage* page = LogPageOf(Core->CurrentPage)) {
        if (auto* label = FindControl<QLabel>(QString::fromLatin1(page->logLab)))
            label->setText(QString::number(LogRecordCount));
        // Marks the slots that have no value: the second in DCR, the third and fourth when their
        // monitor parameter is 0. BIN MEAS uses the first two entries only.
        const bool off[4] = {false, Core->CurrentSettings.MeasFunction == Function::Dcr, Core->CurrentSettings.Mon1Param == 0, Core->CurrentSettings.Mon2Param == 0};
        std::vector<LiveLogText::Value> values;
        for (int slot = 0; slot < page->valueCount; ++slot)
            values.push_back(LiveLogText::SplitValue(readingValues[slot], off[slot]));
        written = FileText::WriteAll(LiveLogStream, LiveLogText::RecordLine(LogRecordCount, values));
    }
    // The failure flag is cleared only when both write and close succeeded, so a file that fails
    // again after recovering is reported again.
    if (!CloseLogStream() || !written)
        ReportLogFailure();
    else
        LogFailureShown = false;
}

void TLCRForm::StopLiveLog()
{
    // Goes through the same opening as a record, so a session that has no file yet gets one here,
    // holding the header and the end line.
    if (OpenLiveLog()) {
        const bool written = FileText::WriteAll(LiveLogStream, FileText::EndLine());
        if (!CloseLogStream() || !written)
            ReportLogFailure();
        if (const LogPage* page = LogPageOf(Core->CurrentPage))
            if (auto* label = FindControl<QLabel>(QString::fromLatin1(page->logLab)))
                label->setText(QStringLiteral(" OFF"));
    }
    // The next logging session reports its own failures.
    LogFailureShown = false;
}

void TLCRForm::SetLogLabelColors()
{
    const LogPage* page = LogPageOf(Core->CurrentPage);
    if (!page)
        return;
    // DCR has no frequency or level: those stay grey whether logging or not.
    const bool dcr = Core->CurrentSettings.MeasFunction == Function::Dcr;
    // DCR keeps the function lime and the other two grey. In other functions all three go
    // together: grey while logging, lime otherwise.
    const QColor function = (dcr || !Core->CurrentSettings.LoggingOn) ? Lcd::Lime : Lcd::Grey;
    const QColor others = (dcr || Core->CurrentSettings.LoggingOn) ? Lcd::Grey : Lcd::Lime;
    const std::pair<const char*, QColor> colours[] = {
        {page->funcLab, function}, {page->freqLab, others}, {page->levelLab, others}};
    for (const auto& [name, colour] : colours)
        if (auto* label = FindControl<QLabel>(QString::fromLatin1(name)))
            Lcd::SetFontColour(label, colour);
}
