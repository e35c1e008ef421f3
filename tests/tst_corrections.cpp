// Corrections found by using the panel: comparator values kept as typed, an
// arrow that drops an entry sends nothing, the live log's header time, the
// bin pages reached from BIN SETUP, the LOG captions before the first stop,
// the icons of the questions, and LCD labels that show their whole text.
#include "sim/FormFixture.h"
#include "readout/core/LiveLog.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "panel/core/SoftKeyTable.h"
#include "platform/Pictures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

namespace {
// Five picture names from a compact list: "Off_R" is "ViewOff_R.bmp", "-" the empty key.
QStringList Keys(const QStringList& shorts)
{
    QStringList names;
    // An entry that already ends in .bmp gets just the prefix, so "MeasDisplay.bmp" becomes
    // "ViewMeasDisplay.bmp" and both spellings can stand in the same list.
    for (const QString& s : shorts)
        names << (s == QLatin1String("-") ? SoftKeys::kEmptyKey
                                          : QStringLiteral("View") + s + (s.endsWith(".bmp") ? "" : ".bmp"));
    return names;
}

// The boxes shown with the icon each was given.
struct IconRecorder {
    // Boxes are kept in the order they were opened, so a test can compare a whole sequence at
    // once.
    std::vector<std::pair<QString, Dialogs::Icon>> boxes;
    // With the default, a question is declined, so the action it guards should not go ahead; a
    // test that needs consent sets this to true first.
    bool answer = false;
    // Optional hook that runs after the box is recorded and before its answer is returned. It lets
    // a test change the world while the question is still open, for example by moving the clock.
    std::function<void()> whileOpen;
    IconRecorder()
    {
        // The lambda holds the address of this recorder, so the object has to stay in place,
        // uncopied and unmoved, while boxes can still open.
        Dialogs::SetAnswerer([this](const Dialogs::Request& r) {
            boxes.emplace_back(r.text, r.icon);
            if (whileOpen)
                whileOpen();
            Dialogs::Answer a;
            a.accepted = answer;
            return a;
        });
    }
};
} // namespace

// QtTest runs init and cleanup around each test function, and around each data row of a
// data-driven one. Every case therefore starts with its own form and simulator, and no setting
// carries over from the case before.
class CorrectionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // The fixture owns the form. The pointer is good until cleanup, so tests ask for it again
    // instead of storing it.
    TLCRForm* form() const { return f->form.get(); }
    // Reads the five soft key pictures from left to right and cuts the picture folder off by its
    // length, leaving bare file names that compare directly with the result of Keys.
    QStringList Shown() const
    {
        QStringList names;
        for (int n = 1; n <= 5; ++n)
            names << Ctl<PictureBox>(form(), QStringLiteral("View%1Ima").arg(n))->FileName().mid(form()->Folders().graphView.size());
        return names;
    }
    QString Text(const char* label) const { return form()->FindControl<QLabel>(QString::fromLatin1(label))->text(); }

private slots:
    void init()
    {
        // If the port check below fails, QtTest skips the test function, so no test runs on a
        // fixture without its port.
        f = std::make_unique<FormFixture>();
        QVERIFY(f->OpenPort(5));
    }
    void cleanup() { f.reset(); }

    // Every value inside its field's limits is stored, shown and written as typed.
    void compValuesAsTyped_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("unitKey");
        // The stored word counts hundred-thousandths of the unit in use: 50000 is held as 50000 *
        // 100000 = 5000000000. That is already too large for 32 bits, hence qint64.
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("line");
        // The command carries both limits of the row. The one not typed goes out as 0.00000, so a
        // value landing on the wrong side would change the line.
        QTest::newRow("Ls-Q second-row upper Q 50000") << 8 << 28 << "50000" << 0 << qint64(5000000000) << "BinSetupUpLab2nd"
                                                       << " 50000.0" << "COMP:SLIM 0.00000,50000.0";
        // Six digits are displayed with the point placed among them, as in 0.00000 and 50000.0. At
        // 100000 no place is left for a decimal, so the point disappears as well.
        QTest::newRow("Rs-Q second-row lower Q -100000") << 9 << 13 << "-100000" << 0 << qint64(-10000000000)
                                                         << "BinCountLowLab2nd" << " -100000" << "COMP:SLIM -100000,0.00000";
        QTest::newRow("bin 1 lower -30000 ohm stays in ohm") << 9 << 4 << "-30000" << 1 << qint64(-3000000000)
                                                             << "BinSetupLowLab1" << " -30000.0"
                                                             << "COMP:TOL:BIN 1,-30000.0,0.00000";
        // Twelve digits must survive both the label and the command without being rounded to six.
        // The stored word 99999999999900000 still fits a qint64.
        QTest::newRow("DCR second row takes twelve digits") << 12 << 13 << "999999999999" << 0
                                                            << qint64(99999999999900000) << "BinSetupLowLab2nd"
                                                            << " 999999999999" << "COMP:SLIM 999999999999,0.00000";
        // Here the unit changes after typing: 50000000 nF is 50000 uF, and the word is stored for
        // uF as 50000 * 100000. The untouched lower limit keeps its own suffix p in the same
        // command.
        QTest::newRow("bin 1 upper 50000000 nF is 50000 uF") << 1 << 19 << "50000000" << 2 << qint64(5000000000)
                                                             << "BinSetupUpLab1" << " 50000.0"
                                                             << "COMP:TOL:BIN 1,0.00000p,50000.0u";
    }
    void compValuesAsTyped()
    {
        QFETCH(int, function);
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(int, unitKey);
        QFETCH(qint64, stored);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        PlaceOnPanel(form(), 5, field);
        form()->Core()->SetSetting(&PanelSettings::MeasFunction, function);
        TypeKeys(form(), keys);
        // Cleared after the digits and before the unit key, so the comparison below covers just
        // what finishing the entry sends, and demands exactly one line.
        f->sim->ClearLines();
        FinishEntry(form(), unitKey);
        QCOMPARE(SentAfterPump(*f->sim), QStringList {line});
        // Lower limits sit in fields 4 to 13 and upper limits in 19 to 28, and both map to rows 1
        // to 10. Field 13 gives 13 - 3 = 10 and field 28 gives 28 - 18 = 10, the second row in
        // each case.
        const int row = field <= 13 ? field - 3 : field - 18;
        QCOMPARE(form()->Panel()->State().CompLimits[field <= 13 ? 0 : 1][row], stored);
        QCOMPARE(form()->FindControl<QLabel>(label)->text(), shown);
        // The cursor leaving the cell redraws it from the stored word.
        form()->Panel()->MoveCursor(1);
        QCOMPARE(form()->FindControl<QLabel>(label)->text(), shown);
        QCOMPARE(f->boxes.boxes.size(), size_t(0));
    }

    // An arrow that drops the typed number where the cursor cannot move: keys redrawn, nothing sent.
    void arrowDroppingAnEntrySendsNothing()
    {
        PlaceOnPanel(form(), 2, 5);
        form()->Core()->SetSetting(&PanelSettings::DCBias, 0);
        TypeKeys(form(), QStringLiteral("1"));
        // Makes sure an entry is really open; otherwise the later check that it is gone would pass
        // without proving anything.
        QVERIFY(form()->Panel()->NumberTyped());
        f->sim->ClearLines();
        form()->Panel()->MoveCursor(3); // Left: BIAS has no field to its left
        QCOMPARE(form()->Core()->CursorField(), 5);
        QVERIFY(!form()->Panel()->NumberTyped());
        QCOMPARE(SentAfterPump(*f->sim), QStringList());
        // With DCBias at 0 the first key comes back as the _R picture and the four voltages as _Y,
        // so the field's own options are back in place of the unit keys.
        QCOMPARE(Shown(), Keys({"Off_R", "2V_Y", "1_5V_Y", "_1_5V_Y", "_2V_Y"}));
    }

    // The header's date and time are those of the file's name, however long the question took.
    void liveLogHeaderTimeIsTheNamesTime()
    {
        PlaceOnPanel(form(), 1, 4);
        QDir().mkpath(form()->Folders().liveMeasResult);
        const QDateTime named(QDate(2026, 12, 21), QTime(22, 36, 57));
        form()->Header().SetClockOverride(named.toMSecsSinceEpoch());
        // The name is built from the overridden clock: 21 December 2026, 22:36:57 gives
        // 261221-223657. Creating that file beforehand is what provokes the overwrite question.
        const QString path = form()->Folders().liveMeasResult + QStringLiteral("/261221-223657-LiveMeasResult.txt");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\n");
        }
        IconRecorder boxes;
        boxes.answer = true;
        // Two seconds pass while the question is open. A header that read the clock again after
        // the answer would say 22:36:59 and fail the comparison below.
        boxes.whileOpen = [&] { form()->Header().SetClockOverride(named.addSecs(2).toMSecsSinceEpoch()); };
        EditPanel(form())->ActiveSoftKey = 1;
        form()->Panel()->SoftKeyPressed(1);
        EditPanel(form())->ActiveSoftKey = 0;
        // One box proves the question was asked, and with it that the clock did move before the
        // header was written.
        QCOMPARE(boxes.boxes.size(), size_t(1));
        QFile log(path);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = log.readAll().split('\n');
        // The file is read without text translation and split at the line feed, so the carriage
        // return of each line ending stays in the expected bytes.
        QCOMPARE(lines.value(0), QByteArray("Date:26/12/21\r"));
        QCOMPARE(lines.value(1), QByteArray("Time:22:36:57\r"));
        form()->Core()->SetSetting(&PanelSettings::LoggingOn, 0);
    }

    // BIN SETUP's title keys 3 and 4 lead to BIN MEAS and BIN COUNT.
    void binSetupReachesTheOtherBinPages_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("line"); // the lines sent, joined by " | "
        QTest::addColumn<QString>("panel");
        QTest::newRow("key 3 to BIN MEAS") << 3 << 4 << "DISP:PAGE BINM | DISP:PAGE?" << "BinMeasPan";
        QTest::newRow("key 4 to BIN COUNT") << 4 << 6 << "DISP:PAGE BCO | DISP:PAGE?" << "BinCountPan";
    }
    void binSetupReachesTheOtherBinPages()
    {
        QFETCH(int, key);
        QFETCH(int, page);
        QFETCH(QString, line);
        QFETCH(QString, panel);
        PlaceOnPanel(form(), 5, 0);
        form()->Panel()->SoftKeyPressed(0);
        QCOMPARE(Shown(), Keys({"MeasDisplay.bmp", "MeasSetup.bmp", "BinMeas.bmp", "BinCount.bmp", "-"}));
        f->sim->ClearLines();
        EditPanel(form())->ActiveSoftKey = key;
        form()->Panel()->SoftKeyPressed(key);
        EditPanel(form())->ActiveSoftKey = 0;
        QCOMPARE(form()->Core()->CurrentPage(), page);
        // isHidden looks at the widget's own hide flag, so the check does not depend on the form's
        // window being on screen.
        QVERIFY(!form()->FindControl<QWidget>(panel)->isHidden());
        QVERIFY(Ctl<QWidget>(form(), "BinSetupPan")->isHidden());
        QCOMPARE(SentAfterPump(*f->sim).join(" | "), line);
        // The expected names come from the soft key table itself, so this checks that the panel
        // shows the title row of the page it has just reached.
        const SoftKeys::Pictures titles = SoftKeys::Titles(page);
        QCOMPARE(Shown(), QStringList(titles.begin(), titles.end()));
    }

    // Entering BIN SETUP draws the same title keys.
    void binSetupTitleKeysOnEntry()
    {
        // Starts on BIN MEAS and gets to BIN SETUP through its key 3, unlike the test above, which
        // is placed on the page directly.
        PlaceOnPanel(form(), 4, 0);
        EditPanel(form())->ActiveSoftKey = 3;
        form()->Panel()->SoftKeyPressed(3);
        EditPanel(form())->ActiveSoftKey = 0;
        QCOMPARE(form()->Core()->CurrentPage(), 5);
        QCOMPARE(Shown(), Keys({"MeasDisplay.bmp", "MeasSetup.bmp", "BinMeas.bmp", "BinCount.bmp", "-"}));
    }

    // Before logging has first stopped, the LOG field reads OFF (with the blank on MEAS DISPLAY).
    void logFieldReadsOffAtStart()
    {
        QCOMPARE(Text("MeasDispLogLab"), QStringLiteral(" OFF"));
        QCOMPARE(Text("BinMeasLogLab"), QStringLiteral("OFF"));
    }

    // Questions carry no icon; warnings carry the warning icon.
    void iconsOfTheBoxes()
    {
        IconRecorder boxes;
        PlaceOnPanel(form(), 6, 1);
        form()->Panel()->ShowBinCount(5);
        PlaceOnPanel(form(), 5, 4);
        form()->Panel()->EditLimitTable(QStringLiteral("Clear_Table"));
        // The recorder answers no, so the close query has to return false and the form stays open
        // for the remaining steps.
        QVERIFY(!form()->FormCloseQuery());
        PlaceOnPanel(form(), 1, 0);
        // A page key pressed while logging must be refused with a warning. Logging is switched off
        // again afterwards so that the form is not torn down in that state.
        form()->Core()->SetSetting(&PanelSettings::LoggingOn, 1);
        form()->Panel()->SoftKeyPressed(1);
        form()->Core()->SetSetting(&PanelSettings::LoggingOn, 0);
        using I = Dialogs::Icon;
        const std::vector<std::pair<QString, Dialogs::Icon>> expected {
            {QStringLiteral("Sure you want to reset count ? "), I::None},
            {QStringLiteral("Sure you clear all table date ? "), I::None},
            {QStringLiteral("Sure to quit ?"), I::None},
            {QStringLiteral("Must stop log before switching page !"), I::Warning},
        };
        QCOMPARE(boxes.boxes, expected);
    }

    // Calls Create directly instead of going through the soft key, with a file of the same name
    // already present. The default answer declines the overwrite.
    void overwriteQuestionHasNoIcon()
    {
        PlaceOnPanel(form(), 1, 4);
        QDir().mkpath(form()->Folders().liveMeasResult);
        const QDateTime named(QDate(2026, 12, 21), QTime(10, 0, 0));
        form()->Header().SetClockOverride(named.toMSecsSinceEpoch());
        QFile old(form()->Folders().liveMeasResult + QStringLiteral("/261221-100000-LiveMeasResult.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        IconRecorder boxes;
        form()->Log()->Create();
        // QCOMPARE leaves the function when it fails, so the two accesses to element 0 below are
        // not reached with an empty list.
        QCOMPARE(boxes.boxes.size(), size_t(1));
        QCOMPARE(boxes.boxes[0].first, QStringLiteral("Overwrite the exists file !"));
        QCOMPARE(boxes.boxes[0].second, Dialogs::Icon::None);
    }

    // Every label of the LCD shows its whole text: after power-on, and through
    // every function, monitor, range mode, trigger source and speed.
    void lcdLabelsShowTheirWholeText()
    {
        ConnectThroughPanel(*f);
        QVERIFY(FormFixture::PumpUntil([&] { return !Ctl<QLabel>(form(), "FreqTypeLab")->text().isEmpty(); }, 3000));
        Ctl<BitmapKey>(form(), "PowerBtn")->click();
        QVERIFY(FormFixture::PumpUntil([&] { return form()->Core()->CurrentPage() == 1; }, 5000));
        // Keeps polling from rewriting labels between a change of state and the check that follows
        // it.
        form()->Core()->StopPolling();
        QStringList cut;
        // Collects the labels that are too narrow instead of failing at the first, so one run
        // reports them together with the state in which each was cut. findChildren searches nested
        // panels too, which includes pages not currently displayed.
        auto check = [&](const QString& state) {
            for (QLabel* l : Ctl<QWidget>(form(), "LCDPan")->findChildren<QLabel*>()) {
                const int needed = l->fontMetrics().horizontalAdvance(l->text());
                if (!l->text().isEmpty() && needed > l->contentsRect().width())
                    cut << QStringLiteral("%1: %2 '%3'").arg(state, l->objectName(), l->text());
            }
        };
        check(QStringLiteral("power-on"));
        for (int code = 1; code <= 16; ++code) {
            form()->Core()->SetSetting(&PanelSettings::MeasFunction, code);
            form()->Panel()->SetMeasFunction(code);
            check(QStringLiteral("function %1").arg(code));
        }
        // Back to function 1, so the loops below vary one thing at a time and do not run under the
        // last function of the loop above.
        form()->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
        form()->Panel()->SetMeasFunction(1);
        for (int code = 0; code <= 14; ++code) {
            form()->Panel()->SetMonitor(QStringLiteral("Mon1"), code);
            form()->Panel()->SetMonitor(QStringLiteral("Mon2"), code);
            check(QStringLiteral("monitor %1").arg(code));
        }
        for (int mode = 0; mode <= 3; ++mode)
            for (int index = 0; index <= 8; ++index) {
                // The range word packs mode and index as mode * 10 + index, so mode 1 with index 4
                // is 14. The loops cover 4 * 9 = 36 combinations.
                form()->Core()->SetSetting(&PanelSettings::MeasRange, mode * 10 + index);
                form()->Panel()->SetMeasRange(form()->Core()->CurrentSettings().MeasRange, SendMode::Redraw);
                check(QStringLiteral("range %1").arg(form()->Core()->CurrentSettings().MeasRange));
            }
        for (int code = 1; code <= 4; ++code) {
            form()->Panel()->SetTriggerSource(code);
            // Polling is stopped again after each trigger source, in case selecting one has
            // started it.
            form()->Core()->StopPolling();
            check(QStringLiteral("trigger %1").arg(code));
        }
        for (int code = 1; code <= 3; ++code) {
            form()->Panel()->SetSpeed(code);
            check(QStringLiteral("speed %1").arg(code));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }
};

// QTEST_MAIN supplies a main with the application object that widgets need. The moc output is
// included below because the Q_OBJECT class is defined in this source file itself.
QTEST_MAIN(CorrectionsTest)
#include "tst_corrections.moc"
