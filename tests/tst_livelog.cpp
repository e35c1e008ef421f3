// The live measurement log and the header block of every text file: the files
// byte for byte, the overwrite question, files that vanish and folders that do not exist.
#include "sim/FormFixture.h"
#include "panel/FrontPanel.h"
#include "readout/core/LiveLog.h"

#include "platform/LcdStyle.h"
#include "readout/core/FileText.h"
#include "readout/core/LiveLogText.h"
#include "sim/FileBytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest>
#include <cstdarg>
#include <cstdio>

namespace {
// What the C library's formatted output writes for `format`, with the line
// feeds stored as CR LF: the reference the files are held against.
QByteArray Printf(const char* format, ...)
{
    // vsnprintf cuts whatever exceeds the buffer, so one call must stay below 512 characters. The
    // blocks below are therefore put together from short lines.
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    QByteArray text(buffer);
    // This runs after formatting, so the format strings below use a bare \n and must not contain
    // \r\n themselves, which would end up as \r\r\n.
    text.replace("\n", "\r\n");
    return text;
}

// The result is a temporary that lives until the end of the full expression. That is why its
// constData() may be passed straight into a Printf() call but must not be kept in a variable.
QByteArray L1(const QString& s) { return s.toLatin1(); }

// The moment that the form's clock shows at the start of each test. It gives the file name
// 211125-134501-LiveMeasResult.txt and the header lines "Date:21/11/25" and "Time:13:45:01".
const QDateTime kStart(QDate(2021, 11, 25), QTime(13, 45, 1));

// The panel labels the log reads and colours; made here when the panel has none yet.
const char* const kPanelLabels[] = {
    "MeasDispFuncLab", "MeasDispFreqLab", "MeasDispLevelLab", "MeasDispRangeLab", "MeasDispTrigLab",
    "MeasDispSpeedLab", "MeasDispMon1Lab", "MeasDispMon2Lab", "MeasDispLogLab", "BinMeasFuncLab",
    "BinMeasFreqLab", "BinMeasLevelLab", "BinMeasRangeLab", "BinMeasTrigLab", "BinMeasSpeedLab",
    "BinMeasCompLab", "BinMeasAuxLab", "BinMeasLogLab",
};

// Returns the panel's own label or makes one. The new label is owned by the main panel and gets
// its object name, by which later lookups find it again instead of adding a duplicate.
QLabel* Label(FormFixture& f, const char* name)
{
    const QString n = QString::fromLatin1(name);
    if (QLabel* l = f->FindControl<QLabel>(n))
        return l;
    auto* l = new QLabel(f->MainPanel());
    l->setObjectName(n);
    return l;
}

// Captions as the panel shows them for a Cs-Rs measurement at 1 kHz.
void SetCaptions(FormFixture& f)
{
    // The two pages get different captions (Cs-Rs against Cp-D, INT against MAN), so a header
    // built from the wrong page's labels cannot match.
    const std::pair<const char*, const char*> captions[] = {
        {"MeasDispFuncLab", "Cs-Rs"},   {"MeasDispFreqLab", "1.0000kHz"}, {"MeasDispLevelLab", "1.000 V"},
        {"MeasDispRangeLab", "AUTO"},   {"MeasDispTrigLab", "INT"},       {"MeasDispSpeedLab", "SLOW"},
        {"MeasDispMon1Lab", "Z"},       {"MeasDispMon2Lab", "OFF"},       {"MeasDispLogLab", " OFF"},
        {"BinMeasFuncLab", "Cp-D"},     {"BinMeasFreqLab", "100.00 Hz"},  {"BinMeasLevelLab", "300.0mV"},
        {"BinMeasRangeLab", "AUTO"},    {"BinMeasTrigLab", "MAN"},        {"BinMeasSpeedLab", "FAST"},
        {"BinMeasCompLab", "ON"},       {"BinMeasAuxLab", "OFF"},         {"BinMeasLogLab", "OFF"},
    };
    for (const auto& [name, text] : captions)
        Label(f, name)->setText(QString::fromLatin1(text));
}

// The folder is read from the form on each call, so a test that redirects liveMeasResult gets
// matching paths afterwards.
QString LogDir(FormFixture& f) { return f->Folders().liveMeasResult; }
QString LogPath(FormFixture& f, const QDateTime& at)
{
    // The name is exact to the second. Two logs begun within the same second therefore want the
    // same file, which is how the tests bring up the overwrite question.
    return LogDir(f) + QStringLiteral("/") + at.toString(QStringLiteral("yyMMdd-HHmmss")) + "-LiveMeasResult.txt";
}

// The LOG soft key's start and stop, in their order.
void StartLog(FormFixture& f)
{
    // The setting comes first because ColourLogLabels() chooses its colours by LoggingOn. Calling
    // it last lets the labels show the new state.
    f->Core()->SetSetting(&PanelSettings::LoggingOn, 1);
    f->Log()->Start();
    f->Panel()->ColourLogLabels();
}
void StopLog(FormFixture& f)
{
    // LoggingOn is already 0 when Stop() writes the closing line, so Stop() cannot depend on that
    // setting.
    f->Core()->SetSetting(&PanelSettings::LoggingOn, 0);
    f->Log()->Stop();
    f->Panel()->ColourLogLabels();
}
// Fixes the clock used for file names and header lines. It stands still until the next call, so a
// test moves time on by hand.
void At(FormFixture& f, const QDateTime& moment) { f->Header().SetClockOverride(moment.toMSecsSinceEpoch()); }

// The seven lines that open a live log. The defaults match what init() sets up; a test that moves
// the clock passes its own moment.
QByteArray LiveHeader(const QString& path, const QString& exe = QStringLiteral("2021/11/25-10:00:00"),
                      const QString& serial = QStringLiteral("SN000001"), const QDateTime& at = kStart)
{
    // "Date:21/11/25" and "Time:13:45:01" fill their 13 characters exactly, so no padding appears
    // in front of them.
    return Printf("%13s\n", L1("Date:" + at.toString("yy/MM/dd")).constData())
        + Printf("%13s\n", L1("Time:" + at.toString("HH:mm:ss")).constData())
        + Printf("%20s\n", L1("File_Name:" + QDir::toNativeSeparators(path)).constData())
        + Printf("%12s\n", "Version:2.05n") + Printf("%23s\n", "Version_Date:2021/11/25")
        + Printf("%13s%19s\n", "Exe_DateTime:", L1(exe).constData())
        + Printf("%10s%10s\n", "Serial_No:", L1(serial).constData());
}

QByteArray MeasDisplayTop(const QStringList& settings)
{
    static const char* keys[] = {"FUNC:", "FREQ:", "LEVEL:", "RANGE:", "TRIG:", "SPEED:", "MON1:", "MON2:"};
    QByteArray text = Printf("%38s\n", "**********Meas_Display_Setup**********");
    // LEVEL:, RANGE: and SPEED: have six characters and the other keys five. The key width follows
    // that, so no blank stands before a key and the 12-character value starts right after the
    // colon.
    for (int i = 0; i < 8; ++i)
        text += Printf(i == 2 || i == 3 || i == 5 ? "%6s%12s\n" : "%5s%12s\n", keys[i], L1(settings[i]).constData());
    text += Printf("%44s\n", "**********Live_Meas_Display_Result**********");
    // These widths have to stay equal to those of the long form in Record(), or the headings no
    // longer stand over their columns.
    text += Printf("%10s %15s %6s %15s %6s %16s %6s %16s %6s\n", "Record_No", "Primary", "Unit", "Second", "Unit",
                   "Monitor(1)", "Unit", "Monitor(2)", "Unit");
    return text;
}

// Needs ten settings: the eight of the other page, then COMP and AUX. Both monitors are listed in
// the setup, yet the result table below it has no columns for them.
QByteArray BinMeasTop(const QStringList& settings)
{
    static const char* keys[] = {"FUNC:", "FREQ:", "LEVEL:", "RANGE:", "TRIG:", "SPEED:", "MON1:", "MON2:"};
    QByteArray text = Printf("%34s\n", "**********Bin_Meas_Setup**********");
    for (int i = 0; i < 8; ++i)
        text += Printf(i == 2 || i == 3 || i == 5 ? "%6s%12s\n" : "%5s%12s\n", keys[i], L1(settings[i]).constData());
    text += Printf("%5s%12s\n", "COMP:", L1(settings[8]).constData());
    text += Printf("%4s%12s\n", "AUX:", L1(settings[9]).constData());
    text += Printf("%40s\n", "**********Live_Bin_Meas_Result**********");
    text += Printf("%10s %15s %6s %15s %6s\n", "Record_No", "Primary", "Unit", "Second", "Unit");
    return text;
}

// Four columns give the BIN MEAS line. Otherwise eight are read, so the list must hold exactly
// four or eight entries. The number is passed in because it can differ from the line's position in
// the file.
QByteArray Record(int number, const QStringList& c)
{
    const QByteArray n = QByteArray::number(number);
    if (c.size() == 4)
        return Printf("%10s %15s %6s %15s %6s\n", n.constData(), L1(c[0]).constData(), L1(c[1]).constData(),
                      L1(c[2]).constData(), L1(c[3]).constData());
    return Printf("%10s %15s %6s %15s %6s %16s %6s %16s %6s\n", n.constData(), L1(c[0]).constData(),
                  L1(c[1]).constData(), L1(c[2]).constData(), L1(c[3]).constData(), L1(c[4]).constData(),
                  L1(c[5]).constData(), L1(c[6]).constData(), L1(c[7]).constData());
}

QByteArray End() { return Printf("%23s\n", "**********END**********"); }
} // namespace

// The tests drive a whole form with a fixed clock and compare the files it writes with texts built
// by the helpers above. Message boxes are recorded by the fixture, so their number, wording and
// answers can be checked too.
class LiveLogTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A new form for each test, put into one known state: MEAS DISPLAY with function 1, range
        // 10, monitor 1 on parameter 1 and monitor 2 off. Tests set only what differs from that.
        f = std::make_unique<FormFixture>();
        SetCaptions(*f);
        (*f)->Header().SetExeDateTime(QStringLiteral("2021/11/25-10:00:00"));
        (*f)->Core()->SetIdentity({(*f)->Core()->ModelName(), (*f)->Core()->FWVersion(), QStringLiteral("SN000001")});
        (*f)->Core()->SetCurrentPage(1);
        (*f)->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        (*f)->Core()->SetSetting(&PanelSettings::MeasRange, 10);
        (*f)->Core()->SetSetting(&PanelSettings::Mon1Param, 1);
        (*f)->Core()->SetSetting(&PanelSettings::Mon2Param, 0);
        At(*f, kStart);
    }
    void cleanup()
    {
        f.reset();
        // The reading is a member that outlives the form. Without this reset the next test would
        // log values it had not set.
        values = {};
    }

    // ---- Pure line shapes ----

    void fieldsPadOnTheLeftAndNeverCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("shorter text is padded") << "Unit" << 6 << QByteArray("  Unit");
        QTest::newRow("exact fit") << "Date:21/11/25" << 13 << QByteArray("Date:21/11/25");
        // The text has 13 characters for a width of 12. It must come out complete, as printf would
        // write it, even though the line grows.
        QTest::newRow("longer text is written whole") << "Version:2.05n" << 12 << QByteArray("Version:2.05n");
        QTest::newRow("empty text is all blanks") << "" << 6 << QByteArray("      ");
    }
    void fieldsPadOnTheLeftAndNeverCut()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QByteArray, field);
        QCOMPARE(FileText::Field(text, width), field);
    }

    void headerBlockVariants_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QByteArray>("block");
        const QString path = QStringLiteral("/x/a.txt");
        // The three lines that both variants share. The variants differ in the year of the date
        // line and in what stands for a missing executable date or serial number.
        const QByteArray tail = Printf("%20s\n%12s\n%23s\n", "File_Name:/x/a.txt", "Version:2.05n",
                                       "Version_Date:2021/11/25");
        QTest::newRow("live log: two-digit year fills 13")
            << int(FileText::HeaderVariant::LiveLog) << "2021/11/25-10:00:00" << "SN000001"
            << QByteArray("Date:21/11/25\r\nTime:13:45:01\r\n") + tail
                   + "Exe_DateTime:2021/11/25-10:00:00\r\nSerial_No:  SN000001\r\n";
        QTest::newRow("list file: four-digit year fills 15")
            << int(FileText::HeaderVariant::ListFile) << "2021/11/25-10:00:00" << "SN000001"
            << QByteArray("Date:2021/11/25\r\nTime:13:45:01\r\n") + tail
                   + "Exe_DateTime:2021/11/25-10:00:00\r\nSerial_No:  SN000001\r\n";
        // The live log fills missing entries with blanks over the full width, 19 and 10
        // characters. The list file writes "(null)" set right in the same widths.
        QTest::newRow("live log: no serial, no executable date give blanks")
            << int(FileText::HeaderVariant::LiveLog) << "" << ""
            << QByteArray("Date:21/11/25\r\nTime:13:45:01\r\n") + tail + "Exe_DateTime:" + QByteArray(19, ' ')
                   + "\r\nSerial_No:" + QByteArray(10, ' ') + "\r\n";
        QTest::newRow("list file: no serial, no executable date give (null)")
            << int(FileText::HeaderVariant::ListFile) << "" << ""
            << QByteArray("Date:2021/11/25\r\nTime:13:45:01\r\n") + tail + Printf("%13s%19s\n", "Exe_DateTime:", "(null)")
                   + Printf("%10s%10s\n", "Serial_No:", "(null)");
        Q_UNUSED(path);
    }
    void headerBlockVariants()
    {
        QFETCH(int, variant);
        QFETCH(QString, exe);
        QFETCH(QString, serial);
        QFETCH(QByteArray, block);
        // The fields are given by position: moment, path, version, version date, executable date
        // and serial number. Swapping two of the strings would still compile.
        const FileText::HeaderInfo info {kStart, QStringLiteral("/x/a.txt"), QStringLiteral("Version:2.05n"),
                                         QStringLiteral("Version_Date:2021/11/25"), exe, serial};
        QCOMPARE(FileText::FileHeaderBlock(FileText::HeaderVariant(variant), info), block);
    }

    void headerDatesHaveLeadingZeros()
    {
        const QDateTime early(QDate(2003, 2, 4), QTime(5, 6, 7));
        // Only the moment is given, since just the first two lines are looked at. Year 2003, month
        // 2 and day 4 must become 03/02/04.
        const QByteArray block = FileText::FileHeaderBlock(FileText::HeaderVariant::LiveLog, {early, {}, {}, {}, {}, {}});
        QVERIFY(block.startsWith("Date:03/02/04\r\nTime:05:06:07\r\n"));
        // FileName() returns the bare name. The folder is put in front elsewhere, as LogPath()
        // does for the expected path.
        QCOMPARE(LiveLogText::FileName(kStart), QStringLiteral("211125-134501-LiveMeasResult.txt"));
    }

    void theListFileHeaderComesFromTheForm()
    {
        (*f)->Core()->SetIdentity({(*f)->Core()->ModelName(), (*f)->Core()->FWVersion(), QString()});
        // The block is asked of the form this time, so moment and serial number come from its
        // clock and identity. The blank serial number has to reach the list file's "(null)" form.
        const QByteArray block = (*f)->Header().ListFileHeaderBlock(QStringLiteral("/x/b_ListSetup.txt"));
        QVERIFY(block.startsWith("Date:2021/11/25\r\nTime:13:45:01\r\nFile_Name:/x/b_ListSetup.txt\r\n"));
        QVERIFY(block.endsWith(Printf("%10s%10s\n", "Serial_No:", "(null)")));
    }

    // Blanks around and between the parts are dropped, so the two blanks in " 12.3456  ohm" yield
    // no empty part.
    void valuesSplitIntoNumberAndUnit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("off");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("unit");
        QTest::newRow("nF") << " 1.23456 nF" << false << "1.23456" << "nF";
        QTest::newRow("negative uH") << "-470.000 uH" << false << "-470.000" << "uH";
        QTest::newRow("ohm without prefix") << " 12.3456  ohm" << false << "12.3456" << "ohm";
        // A number without a unit has an empty unit, while OVERLOAD without one has "(null)". The
        // two cases look alike in the input and must not be merged.
        QTest::newRow("D has no unit") << " 0.12345  " << false << "0.12345" << "";
        QTest::newRow("OVERLOAD with a unit") << "OVERLOAD  F" << false << "OVERLOAD" << "F";
        QTest::newRow("OVERLOAD alone") << "OVERLOAD  " << false << "OVERLOAD" << "(null)";
        QTest::newRow("empty text") << "" << false << "(null)" << "(null)";
        QTest::newRow("blanks only") << "   " << false << "(null)" << "(null)";
        // With the flag set the text is ignored, although it holds a good value. This is how a
        // leftover text on a value that is off is kept out of the log.
        QTest::newRow("value not carried") << " 1.23456 nF" << true << "(null)" << "(null)";
    }
    void valuesSplitIntoNumberAndUnit()
    {
        QFETCH(QString, text);
        QFETCH(bool, off);
        QFETCH(QString, number);
        QFETCH(QString, unit);
        const LiveLogText::Value v = LiveLogText::SplitValue(text, off);
        QCOMPARE(v.number, number);
        QCOMPARE(v.unit, unit);
    }

    // ---- Whole files ----

    void logFileByteForByte_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("mon1");
        QTest::addColumn<int>("mon2");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("columns");
        // Setup text and columns have separate sources. Parameter 7 writes " REL" in place of the
        // caption "Z", while monitor 2 still reads "OFF" from its caption although parameter 1
        // makes its value appear in the record.
        QTest::newRow("MEAS DISPLAY, four values, monitor 1 REL")
            << 1 << 1 << 10 << 7 << 1 << QStringList {" 1.23456 nF", " 12.3456  ohm", "-1.2345  %", " 159.15 kohm"}
            << QStringList {"Cs-Rs", "1.0000kHz", "1.000 V", "AUTO", "INT", "SLOW", " REL", "OFF"}
            << QStringList {"1.23456", "nF", "12.3456", "ohm", "-1.2345", "%", "159.15", "kohm"};
        // Function 12 carries no second value and parameter 0 no monitor 2, so both become
        // "(null)" even though the reading holds texts for them.
        QTest::newRow("MEAS DISPLAY, DCR, monitor 2 off")
            << 1 << 12 << 10 << 1 << 0 << QStringList {" 12.3456  ohm", " 2.34567 m", " 1.2345  ohm", " 1.0000  "}
            << QStringList {"Cs-Rs", "1.0000kHz", "1.000 V", "AUTO", "INT", "SLOW", "Z", "OFF"}
            << QStringList {"12.3456", "ohm", "(null)", "(null)", "1.2345", "ohm", "(null)", "(null)"};
        // Monitor 2 is on here, but its text is empty, which also gives "(null)". Range 35 is
        // written as "[5]300 ohm" instead of the caption "AUTO".
        QTest::newRow("MEAS DISPLAY, OVERLOAD, D without unit, empty monitor")
            << 1 << 2 << 35 << 9 << 1 << QStringList {"OVERLOAD  F", " 0.12345  ", "OVERLOAD  ", ""}
            << QStringList {"Cs-Rs", "1.0000kHz", "1.000 V", "[5]300 ohm", "INT", "SLOW", " Theta_d", "OFF"}
            << QStringList {"OVERLOAD", "F", "0.12345", "", "OVERLOAD", "(null)", "(null)", "(null)"};
        // For function 13 the FUNC: line shows "Z_theta_r" and not the label's "Cs-Rs". Monitor 1
        // is off by its parameter, yet its setup line still repeats the caption "Z".
        QTest::newRow("MEAS DISPLAY, monitors off, Z-thr")
            << 1 << 13 << 30 << 0 << 0 << QStringList {" 47.0000 kohm", "-12.3456  d", "", ""}
            << QStringList {"Z_theta_r", "1.0000kHz", "1.000 V", "[0]100 kohm", "INT", "SLOW", "Z", "OFF"}
            << QStringList {"47.0000", "kohm", "-12.3456", "d", "(null)", "(null)", "(null)", "(null)"};
        // Page 4 expects ten settings and four columns. The monitor text \" 1.0  V\" is part of
        // the reading but must not show up in the record.
        QTest::newRow("BIN MEAS, two values, HOLD range")
            << 4 << 4 << 33 << 6 << 0 << QStringList {" 1.23456 nF", " 0.00123  ", " 1.0  V", ""}
            << QStringList {"Cp-D", "100.00 Hz", "300.0mV", "[3]3 kohm", "MAN", "FAST", " ABS", "OFF", "ON", "OFF"}
            << QStringList {"1.23456", "nF", "0.00123", ""};
        QTest::newRow("BIN MEAS, DCR, range not held")
            << 4 << 12 << 10 << 0 << 0 << QStringList {" 1.00000 kohm", " 5.0  ", "", ""}
            << QStringList {"Cp-D", "100.00 Hz", "300.0mV", "AUTO", "MAN", "FAST", "Z", "OFF", "ON", "OFF"}
            << QStringList {"1.00000", "kohm", "(null)", "(null)"};
    }
    void logFileByteForByte()
    {
        QFETCH(int, page);
        QFETCH(int, function);
        QFETCH(int, range);
        QFETCH(int, mon1);
        QFETCH(int, mon2);
        QFETCH(QStringList, results);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, columns);
        (*f)->Core()->SetCurrentPage(page);
        (*f)->Core()->SetSetting(&PanelSettings::MeasFunction, function);
        (*f)->Core()->SetSetting(&PanelSettings::MeasRange, range);
        (*f)->Core()->SetSetting(&PanelSettings::Mon1Param, mon1);
        (*f)->Core()->SetSetting(&PanelSettings::Mon2Param, mon2);
        // Page, function, range and monitors are set before this call because starting the log
        // already writes the header.
        StartLog(*f);
        const QString path = LogPath(*f, kStart);
        QCOMPARE((*f)->Log()->FileName(), path);
        for (int i = 0; i < 4; ++i)
            values[i] = results[i];
        (*f)->WriteLiveLogRecord(values);
        (*f)->WriteLiveLogRecord(values);
        const char* logLab = page == 1 ? "MeasDispLogLab" : "BinMeasLogLab";
        // While logging, the page's log label shows the number of records, here 2. Stopping puts
        // back " OFF" with its leading blank.
        QCOMPARE(Label(*f, logLab)->text(), QStringLiteral("2"));
        StopLog(*f);
        QCOMPARE(Label(*f, logLab)->text(), QStringLiteral(" OFF"));

        const QByteArray top = page == 1 ? MeasDisplayTop(settings) : BinMeasTop(settings);
        // The whole file in order: header, setup with the column headings, two equal readings
        // numbered 1 and 2, and the END line, which is there because the log has been stopped.
        const QByteArray expected = LiveHeader(path) + top + Record(1, columns) + Record(2, columns) + End();
        QCOMPARE(ReadBytes(path), expected);
        QVERIFY(f->boxes.boxes.empty());
    }

    void aRecordLineAsTheOtherSoftwareReadsIt()
    {
        (*f)->Core()->SetSetting(&PanelSettings::Mon1Param, 1);
        (*f)->Core()->SetSetting(&PanelSettings::Mon2Param, 3);
        StartLog(*f);
        values[0] = QStringLiteral(" 1.23456 nF");
        values[1] = QStringLiteral(" 12.3456  ohm");
        values[2] = QStringLiteral(" 159.15 kohm");
        values[3] = QStringLiteral(" 1.0000  ");
        (*f)->WriteLiveLogRecord(values);
        // Splitting at \n leaves the \r on each line and an empty piece after the last line end.
        // The last record is therefore at size() - 2. The log is still running, so the record must
        // already be in the file.
        const QList<QByteArray> lines = ReadBytes((*f)->Log()->FileName()).split('\n');
        QCOMPARE(lines[0], QByteArray("Date:21/11/25\r"));
        QCOMPARE(lines[1], QByteArray("Time:13:45:01\r"));
        // Index 8 follows from the layout: seven header lines at 0 to 6, the setup title at 7,
        // then FUNC:.
        QCOMPARE(lines[8], QByteArray("FUNC:       Cs-Rs\r"));
        // Spelled out by hand, so it also checks the Printf() helper on which the other tests
        // rely. The unit of the last value is empty, which leaves seven blanks before the \r: the
        // separator and six of padding.
        QCOMPARE(lines.at(lines.size() - 2), QByteArray("         1         1.23456     nF         12.3456"
                                                        "    ohm           159.15   kohm           1.0000       \r"));
    }

    void aLogStartedOnBinMeasGoesOnInTheFormOfThePageShown()
    {
        (*f)->Core()->SetCurrentPage(4);
        StartLog(*f);
        values[0] = QStringLiteral(" 1.23456 nF");
        values[1] = QStringLiteral(" 12.3456  ohm");
        values[2] = QStringLiteral(" 159.15 kohm");
        (*f)->Core()->SetSetting(&PanelSettings::Mon1Param, 1);
        (*f)->WriteLiveLogRecord(values);
        (*f)->Core()->SetCurrentPage(1);
        (*f)->WriteLiveLogRecord(values);
        (*f)->Core()->SetCurrentPage(3); // ENLARGE DISPLAY: the number advances, no line
        (*f)->WriteLiveLogRecord(values);
        (*f)->Core()->SetCurrentPage(1);
        (*f)->WriteLiveLogRecord(values);
        // Four readings were counted but three lines written. The numbers in the file therefore
        // run 1, 2, 4, the first in the short form and the others in the long one.
        QCOMPARE((*f)->Log()->RecordCount(), 4);
        const QByteArray file = ReadBytes((*f)->Log()->FileName());
        QVERIFY(file.endsWith(Record(1, {"1.23456", "nF", "12.3456", "ohm"})
                              + Record(2, {"1.23456", "nF", "12.3456", "ohm", "159.15", "kohm", "(null)", "(null)"})
                              + Record(4, {"1.23456", "nF", "12.3456", "ohm", "159.15", "kohm", "(null)", "(null)"})));
    }

    // ---- The overwrite question ----

    void overwriteQuestion_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK replaces the file") << true;
        QTest::newRow("Cancel keeps it and the next reading asks again") << false;
    }
    void overwriteQuestion()
    {
        QFETCH(bool, ok);
        const QString path = LogPath(*f, kStart);
        {
            // The inner block closes the file before the log is started, so the old text is really
            // on disk when the log finds it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old log\r\n");
        }
        // The answer has to be queued before StartLog(), because the question is put and answered
        // inside that call.
        f->boxes.Queue(ok);
        StartLog(*f);
        QCOMPARE(f->boxes.Texts(), QStringList {QStringLiteral("Overwrite the exists file !")});
        QCOMPARE(f->boxes.boxes[0].kind, Dialogs::Kind::ConfirmOkCancel);
        QCOMPARE(f->boxes.boxes[0].caption, QStringLiteral("Warning"));
        if (ok) {
            QCOMPARE((*f)->Log()->FileName(), path);
            // The file begins with the new header, so the old text has been replaced and not
            // appended to.
            QVERIFY(ReadBytes(path).startsWith(LiveHeader(path)));
            return;
        }
        // After Cancel no log is open, which shows as an empty file name, and the old file is
        // unchanged. Logging is still switched on, so the next reading tries to open a file again.
        QCOMPARE((*f)->Log()->FileName(), QString());
        QCOMPARE(ReadBytes(path), QByteArray("old log\r\n"));
        // The same second: asked again, cancelled again, the reading is lost.
        f->boxes.Queue(false);
        (*f)->WriteLiveLogRecord(values);
        QCOMPARE(f->boxes.Count(QStringLiteral("Overwrite the exists file !")), 2);
        QCOMPARE((*f)->Log()->RecordCount(), 0);
        // A second later the name is free: a new log with its first record.
        const QDateTime later = kStart.addSecs(1);
        At(*f, later);
        values[0] = QStringLiteral(" 1.23456 nF");
        (*f)->WriteLiveLogRecord(values);
        QCOMPARE((*f)->Log()->FileName(), LogPath(*f, later));
        QCOMPARE((*f)->Log()->RecordCount(), 1);
        QVERIFY(ReadBytes((*f)->Log()->FileName()).startsWith(LiveHeader((*f)->Log()->FileName(), "2021/11/25-10:00:00", "SN000001", later)));
        // Still the two questions from before: the name one second later was free, so opening it
        // asked nothing.
        QCOMPARE(f->boxes.boxes.size(), size_t(2));
    }

    void aReadingWhileTheQuestionIsOpenIsNotLogged()
    {
        QFile old(LogPath(*f, kStart));
        // Opening for writing creates the file. It stays empty, since its mere existence is enough
        // to bring up the question.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // Runs while the box is open, as if a measurement finished behind it. The nested call must
        // neither log the reading nor ask a second time, hence one box and a record count of 0.
        f->boxes.whileOpen = [this](const Dialogs::Request&) { (*f)->WriteLiveLogRecord(values); };
        StartLog(*f);
        QCOMPARE(f->boxes.boxes.size(), size_t(1));
        QCOMPARE((*f)->Log()->RecordCount(), 0);
        // Taken away before the next reading, which is written with no question open and has to be
        // counted.
        f->boxes.whileOpen = nullptr;
        (*f)->WriteLiveLogRecord(values);
        QCOMPARE((*f)->Log()->RecordCount(), 1);
    }

    // ---- Files that vanish, folders that do not exist ----

    void aFileDeletedWhileLoggingIsReplacedWithAFullHeader()
    {
        StartLog(*f);
        values[0] = QStringLiteral(" 1.23456 nF");
        values[2] = QStringLiteral(" 1.2345  ohm");
        (*f)->WriteLiveLogRecord(values);
        const QString first = (*f)->Log()->FileName();
        QVERIFY(QFile::remove(first));
        const QDateTime later = kStart.addSecs(7);
        // Seven seconds on, the replacement file is called 211125-134508 and cannot be mistaken
        // for the deleted one.
        At(*f, later);
        (*f)->WriteLiveLogRecord(values);
        const QString second = (*f)->Log()->FileName();
        QCOMPARE(second, LogPath(*f, later));
        QVERIFY(!QFile::exists(first));
        const QStringList settings {"Cs-Rs", "1.0000kHz", "1.000 V", "AUTO", "INT", "SLOW", "Z", "OFF"};
        // The numbering goes on across the replacement: the new file starts with record 2, and
        // record 1 is gone with the old file. values[1] was left empty, so its column reads
        // "(null)".
        QCOMPARE(ReadBytes(second),
                 LiveHeader(second, "2021/11/25-10:00:00", "SN000001", later) + MeasDisplayTop(settings)
                     + Record(2, {"1.23456", "nF", "(null)", "(null)", "1.2345", "ohm", "(null)", "(null)"}));
        QVERIFY(f->boxes.boxes.empty());
    }

    void stoppingADeletedLogWritesHeaderAndEndOnly()
    {
        StartLog(*f);
        (*f)->WriteLiveLogRecord(values);
        QVERIFY(QFile::remove((*f)->Log()->FileName()));
        const QDateTime later = kStart.addSecs(60);
        At(*f, later);
        // Stopping finds no file and makes a new one named after the moment of stopping, 13:46:01.
        // The record logged earlier is not written again, so END follows directly on the column
        // headings.
        StopLog(*f);
        const QString path = LogPath(*f, later);
        const QStringList settings {"Cs-Rs", "1.0000kHz", "1.000 V", "AUTO", "INT", "SLOW", "Z", "OFF"};
        QCOMPARE(ReadBytes(path), LiveHeader(path, "2021/11/25-10:00:00", "SN000001", later) + MeasDisplayTop(settings) + End());
    }

    void aMissingFolderIsToldOnceAndRecordsAreNotCounted()
    {
        // Inside the fixture's own data folder, so the path is known not to exist and nothing
        // outside is touched.
        const QString missing = f.get()->root->DataDir() + QStringLiteral("/NoSuchFolder");
        (*f)->Folders().liveMeasResult = missing;
        StartLog(*f);
        QCOMPARE(f->boxes.boxes.size(), size_t(1));
        QCOMPARE(f->boxes.boxes[0].kind, Dialogs::Kind::Warning);
        QVERIFY(f->boxes.boxes[0].text.contains(QStringLiteral("can not be written")));
        for (int i = 0; i < 3; ++i) {
            // A new second each time gives each attempt a new file name. The warning must stay at
            // one per session, not one per name.
            At(*f, kStart.addSecs(1 + i));
            (*f)->WriteLiveLogRecord(values);
        }
        QCOMPARE((*f)->Log()->RecordCount(), 0);
        QCOMPARE(f->boxes.boxes.size(), size_t(1));
        // The label stays at " OFF" and does not show a count, since no record has reached a file.
        QCOMPARE(Label(*f, "MeasDispLogLab")->text(), QStringLiteral(" OFF"));
        StopLog(*f);
        QCOMPARE(f->boxes.boxes.size(), size_t(1));
        QVERIFY(QDir(missing).entryList(QDir::Files).isEmpty());

        // A new session says it again; once the folder is there, logging works.
        StartLog(*f);
        // The second warning shows that starting again resets the "already told" state that kept
        // the three readings above quiet.
        QCOMPARE(f->boxes.boxes.size(), size_t(2));
        QVERIFY(QDir().mkpath(missing));
        // The folder now exists, so the reading itself opens the file without a new start. Its
        // name carries the moment of that reading, 13:45:31, and not that of the start.
        At(*f, kStart.addSecs(30));
        (*f)->WriteLiveLogRecord(values);
        QCOMPARE((*f)->Log()->RecordCount(), 1);
        QVERIFY(QFile::exists(missing + QStringLiteral("/211125-134531-LiveMeasResult.txt")));
        QCOMPARE(f->boxes.boxes.size(), size_t(2));
    }

    // ---- Label colours ----

    void labelColours_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("logging");
        QTest::addColumn<QColor>("funcColour");
        QTest::addColumn<QColor>("othersColour");
        QTest::newRow("MEAS DISPLAY logging: all grey") << 1 << 1 << 1 << Lcd::Grey << Lcd::Grey;
        QTest::newRow("MEAS DISPLAY not logging: all lime") << 1 << 1 << 0 << Lcd::Lime << Lcd::Lime;
        QTest::newRow("BIN MEAS logging: all grey") << 4 << 3 << 1 << Lcd::Grey << Lcd::Grey;
        // For function 12 the colours do not depend on logging: the function label is lime and the
        // rest grey in both rows, on either page.
        QTest::newRow("DCR logging: function lime, rest grey") << 1 << 12 << 1 << Lcd::Lime << Lcd::Grey;
        QTest::newRow("DCR not logging: function lime, rest grey") << 4 << 12 << 0 << Lcd::Lime << Lcd::Grey;
    }
    void labelColours()
    {
        QFETCH(int, page);
        QFETCH(int, function);
        QFETCH(int, logging);
        QFETCH(QColor, funcColour);
        QFETCH(QColor, othersColour);
        const char* prefix = page == 1 ? "MeasDisp" : "BinMeas";
        const char* other = page == 1 ? "BinMeas" : "MeasDisp";
        // The labels of both pages are first painted white, a colour no row expects. A label that
        // is still white afterwards was not touched.
        for (const char* p : {prefix, other})
            for (const char* n : {"FuncLab", "FreqLab", "LevelLab"})
                Lcd::SetFontColour(Label(*f, (QByteArray(p) + n).constData()), Lcd::White);
        (*f)->Core()->SetCurrentPage(page);
        (*f)->Core()->SetSetting(&PanelSettings::MeasFunction, function);
        (*f)->Core()->SetSetting(&PanelSettings::LoggingOn, logging);
        (*f)->Panel()->ColourLogLabels();
        auto colour = [&](const char* p, const char* n) { return Lcd::FontColour(Label(*f, (QByteArray(p) + n).constData())); };
        QCOMPARE(colour(prefix, "FuncLab"), funcColour);
        QCOMPARE(colour(prefix, "FreqLab"), othersColour);
        QCOMPARE(colour(prefix, "LevelLab"), othersColour);
        // Only the labels of the page shown may be coloured; those of the other page keep the
        // white from above.
        QCOMPARE(colour(other, "FuncLab"), Lcd::White);
    }

    void otherPagesKeepTheirColours()
    {
        Lcd::SetFontColour(Label(*f, "MeasDispFuncLab"), Lcd::White);
        (*f)->Core()->SetCurrentPage(3);
        (*f)->Core()->SetSetting(&PanelSettings::LoggingOn, 1);
        (*f)->Panel()->ColourLogLabels();
        QCOMPARE(Lcd::FontColour(Label(*f, "MeasDispFuncLab")), Lcd::White);
    }

private:
    // Through this pointer, f-> reaches the fixture with its boxes and root, while (*f)-> goes
    // through the fixture's own arrow operator to the form.
    std::unique_ptr<FormFixture> f;
    // The reading the next record logs.
    ReadingValues values;
};

// The form and its labels are widgets, which need a QApplication; the main function without a GUI
// would not do here.
QTEST_MAIN(LiveLogTest)
#include "tst_livelog.moc"
