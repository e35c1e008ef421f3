/*
 * Logs completed readings to a text file that is open only while something is being written.
 * Start() calls Create(), which names the file and writes its header; WriteRecord() and Stop()
 * pass through Open(), which calls Create() again if the file is missing, then append and close.
 * The settings, captions and folder are fetched through callbacks when needed, so SetSources()
 * must come before any of these. The outcome leaves as signals: the running count, the stop and a
 * failure. failureShown_ spans the calls and holds back repeated failure reports.
 */
#include "readout/core/LiveLog.h"

#include "common/Codes.h"
#include "readout/core/FileHeader.h"
#include "readout/core/FileText.h"
#include "readout/core/LiveLogText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {
// The two pages a log is kept on, with their markers.
struct LogPage {
    int page;
    const char* setupMarker;
    const char* resultMarker;
    int valueCount;
};
constexpr LogPage kLogPages[] = {
    {Page::MeasDisplay, "Meas_Display_Setup", "Live_Meas_Display_Result", 4},
    {Page::BinMeas, "Bin_Meas_Setup", "Live_Bin_Meas_Result", 2},
};

// Null when the page keeps no log: no records are written there and the header is shorter.
const LogPage* LogPageOf(int page)
{
    for (const LogPage& p : kLogPages)
        if (p.page == page)
            return &p;
    return nullptr;
}

QString NativePath(const QString& path) { return QDir::toNativeSeparators(path); }

FILE* OpenStream(const QString& path, const char* mode)
{
    // Binary: the CR LF line ends are written by the line builders themselves.
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 3; ++attempt)
        if (FILE* f = std::fopen(name.constData(), mode))
            return f;
    return nullptr;
}
} // namespace

LiveLog::LiveLog(const FileHeader* header, QObject* parent) : QObject(parent), header_(header) {}

// All three are called without a test for being empty, and an empty std::function throws when
// called.
void LiveLog::SetSources(std::function<QString()> folder, std::function<LogState()> state,
                         std::function<LogCaptions(int page)> captions)
{
    folder_ = std::move(folder);
    state_ = std::move(state);
    captions_ = std::move(captions);
}

QByteArray LiveLog::HeaderPart(const QString& path, qint64 moment) const
{
    // One snapshot serves the whole header, so page and settings belong together.
    const LogState state = state_();
    const PanelSettings& s = state.settings;
    const LogPage* page = LogPageOf(state.page);
    const LogCaptions c = captions_(state.page);
    FileText::HeaderInfo info = header_->Info();
    info.now = QDateTime::fromMSecsSinceEpoch(moment);
    info.path = NativePath(path);
    QByteArray text = FileText::FileHeaderBlock(FileText::HeaderVariant::LiveLog, info);
    if (page)
        text += FileText::SectionMarker(QString::fromLatin1(page->setupMarker));
    QString function = c.function;
    // These two functions have fixed words in the file, which take the place of the caption.
    if (s.MeasFunction == 13 || s.MeasFunction == 14)
        function = s.MeasFunction == 13 ? QStringLiteral("Z_theta_r") : QStringLiteral("Z_theta_d");
    const QString hold = LiveLogText::HoldRangeText(s.MeasRange);
    // The code's own word goes first; the caption stands in only when there is none.
    auto monitor = [](int code, const QString& caption) {
        const QString word = LiveLogText::MonitorWord(code);
        return word.isEmpty() ? caption : word;
    };
    // The order here is the order of the lines in the file.
    const std::pair<const char*, QString> lines[] = {
        {"FUNC:", function},
        {"FREQ:", c.frequency},
        {"LEVEL:", c.level},
        {"RANGE:", hold.isEmpty() ? c.range : hold},
        {"TRIG:", c.trigger},
        {"SPEED:", c.speed},
        {"MON1:", monitor(s.Mon1Param, c.monitor1)},
        {"MON2:", monitor(s.Mon2Param, c.monitor2)},
    };
    for (const auto& [key, value] : lines)
        text += LiveLogText::SettingLine(QString::fromLatin1(key), value);
    if (!page)
        return text;
    if (page->page == Page::BinMeas) {
        text += LiveLogText::SettingLine(QStringLiteral("COMP:"), c.comparator);
        text += LiveLogText::SettingLine(QStringLiteral("AUX:"), c.aux);
    }
    text += FileText::SectionMarker(QString::fromLatin1(page->resultMarker));
    text += LiveLogText::ColumnHeader(page->valueCount);
    return text;
}

// True when nothing was open or all went well. Both checks count, since fclose() writes out what
// is still buffered and can fail when ferror() saw nothing.
bool LiveLog::CloseStream()
{
    if (!stream_)
        return true;
    const bool ok = std::ferror(stream_) == 0;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    return ok && closed;
}

void LiveLog::ReportFailure()
{
    // Records are lost until the file can be written again; say so once, not
    // once per reading.
    if (failureShown_)
        return;
    failureShown_ = true;
    emit CannotWrite(QStringLiteral("The live log can not be written !\n") + NativePath(fileName_));
}

// The file is created here and not at the first reading, so its header shows the settings in force
// at the start.
void LiveLog::Start()
{
    Reset();
    Create();
}

void LiveLog::Create()
{
    const QDateTime now = header_->Now();
    const QString path = folder_() + QLatin1Char('/') + LiveLogText::FileName(now);
    if (QFile::exists(path)) {
        questionOpen_ = true;
        // With no ask_ set the answer counts as Cancel, and the existing file is kept.
        const bool replace = ask_ && ask_(QStringLiteral("Overwrite the exists file !"));
        questionOpen_ = false;
        if (!replace)
            return;
        QFile::remove(path);
    }
    // Cancel returns before this line and so leaves the former name. From here on ReportFailure()
    // can name the new file even if it does not open.
    fileName_ = path;
    CloseStream();
    stream_ = OpenStream(path, "wb+");
    if (!stream_) {
        ReportFailure();
        return;
    }
    // The header tells the moment the name was made, not the answer to the question.
    const bool written = FileText::WriteAll(stream_, HeaderPart(path, now.toMSecsSinceEpoch()));
    // CloseStream() must come first: after a failed write the short circuit would otherwise leave
    // the stream open.
    if (!CloseStream() || !written)
        ReportFailure();
}

// On true the stream stands open at the end of the file and the caller has to close it.
bool LiveLog::Open()
{
    if (fileName_.isEmpty() || !QFile::exists(fileName_))
        Create();
    // Cancel at the overwrite question of a new log: the reading is not logged.
    if (fileName_.isEmpty())
        return false;
    CloseStream();
    stream_ = OpenStream(fileName_, "ab+");
    if (!stream_) {
        ReportFailure();
        return false;
    }
    return true;
}

void LiveLog::WriteRecord(std::span<const QString> resultTexts)
{
    // A reading that completes while the overwrite question waits has no file yet.
    if (questionOpen_)
        return;
    if (!Open())
        return;
    // The number is used up even if the write below fails, so a gap in the file marks a lost
    // record.
    ++recordCount_;
    bool written = true;
    const LogState state = state_();
    if (const LogPage* page = LogPageOf(state.page)) {
        emit RecordCounted(page->page, recordCount_);
        const PanelSettings& s = state.settings;
        // By slot: the primary value is always on, the second is off in DCR, and each monitor is
        // off when its parameter is 0.
        const bool off[4] = {false, s.MeasFunction == Function::Dcr, s.Mon1Param == 0, s.Mon2Param == 0};
        std::vector<LiveLogText::Value> values;
        // Both limits hold: four texts on BIN MEAS give two values, and three texts on MEAS
        // DISPLAY give three.
        for (int slot = 0; slot < page->valueCount && slot < int(resultTexts.size()); ++slot)
            values.push_back(LiveLogText::SplitValue(resultTexts[slot], off[slot]));
        written = FileText::WriteAll(stream_, LiveLogText::RecordLine(recordCount_, values));
    }
    // Only a record that was written and closed without error rearms the failure report.
    if (!CloseStream() || !written)
        ReportFailure();
    else
        failureShown_ = false;
}

// Appends the end line. If the file is missing, Open() first makes one with a header, so the end
// line does not stand alone.
void LiveLog::Stop()
{
    if (Open()) {
        const bool written = FileText::WriteAll(stream_, FileText::EndLine());
        if (!CloseStream() || !written)
            ReportFailure();
        // Sent even when the end line could not be written, but not when the file failed to open.
        if (const LogPage* page = LogPageOf(state_().page))
            emit Stopped(page->page);
    }
    // The next logging session reports its own failures.
    failureShown_ = false;
}
