// The "List Meas" tab: Start and Terminate through their buttons against the
// simulated instrument, the controls of each run state, the loop field's
// checks, the verdict cell's colour and hint, the tab and close guards while a
// run is going, and the grid at the end of a million rows.
#include "sim/FormFixture.h"
#include "sim/ListMeasAccess.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "listtest/core/ListResultTable.h"
#include "listtest/core/ListRunner.h"
#include "listtest/core/StepTable.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

namespace {
// A step as "function|freq|mon1|mon2|limitType|unit|low|high", at 1 kHz and 1 V.
void WriteSteps(StepTable& t, const QStringList& steps)
{
    // The first row goes in at 1 and later ones at the row count of that moment, so {kCap, kInd}
    // makes two insertions. An empty list would still make one.
    t.InsertGridRow(1);
    for (int i = 1; i < steps.size(); ++i)
        t.InsertGridRow(t.RowCount());
    // Numbering follows once the rows exist, and the cells are filled last, from row 1 down.
    t.Renumber();
    for (int i = 0; i < steps.size(); ++i) {
        const QStringList f = steps[i].split(QLatin1Char('|'));
        // This order must match the order of the fields in the step strings: in kCap, field 0
        // "Cs-Rs" goes to Function and field 6 "1.00000" to PrimaryLow. A string with fewer than
        // eight fields gives empty cells for the rest, since value() returns an empty text past
        // the end.
        const int cols[] = {StepCol::Function,  StepCol::Freq,       StepCol::Mon1,       StepCol::Mon2,
                            StepCol::LimitType, StepCol::PrimaryUnit, StepCol::PrimaryLow, StepCol::PrimaryHigh};
        for (int c = 0; c < 8; ++c)
            t.SetCell(cols[c], i + 1, f.value(c));
    }
}

// The limits run from 1 to 2 nF, and the simulated reading of 1.23456 nF lies between them, so
// this step ends in PASS. kInd has its limit type OFF and leaves the verdict cell empty.
const QString kCap = QStringLiteral("Cs-Rs|1.000|OFF|OFF|Primary|nF|1.00000|2.00000");
const QString kInd = QStringLiteral("Lp-Q|1.000|OFF|OFF|OFF|mH|0|0");

// A loop's first step is expected to send the whole set, even in the second loop, where the
// frequency and monitors are the same as before.
const QStringList kCapLines {"FUNC Cs-Rs;:FUNC?", "FUNC:MON1 OFF;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?",
                             "FREQ 1.000k;:FREQ?", "LEV:VOLT 1.00;:VOLT?", "TRIG"};
// What is expected when kInd follows kCap within a loop: the function and the trigger, with no
// line for the frequency or the monitors.
const QStringList kIndLines {"FUNC Lp-Q;:FUNC?", "TRIG"};

const QColor kAqua(0, 255, 255);
const QColor kRed(255, 0, 0);

// The enabled state of the run's controls, in the order of the run-state table.
QString Controls(FormFixture& f)
{
    // One letter per control, so a single comparison shows which control is wrong. Sixth is Start,
    // seventh Terminate. isEnabled() also answers false for a widget whose parent is disabled, so
    // the letters tell what the operator can really use.
    QString s;
    for (QWidget* w : {Ctl<QWidget>(f, "TestModeGroup"), Ctl<QWidget>(f, "MeasLoopGroup"),
                       Ctl<QWidget>(f, "MeasDispBtn"), Ctl<QWidget>(f, "ListMeasResultSaveBtn"),
                       Ctl<QWidget>(f, "ListMeasResultRemoveBtn"), Ctl<QWidget>(f, "ListMeasStartBtn"),
                       Ctl<QWidget>(f, "ListMeasTerminateBtn"), f->ListSetupPan(), Ctl<QWidget>(f, "SweepGraphPan")})
        s += w->isEnabled() ? QLatin1Char('E') : QLatin1Char('-');
    return s;
}
// Idle leaves just Terminate disabled, running leaves just Terminate enabled, and a paused run
// offers Start for the next step as well as Terminate. Adding a control to Controls() shifts the
// letters, so these three texts must change with it.
const QString kIdleControls = QStringLiteral("EEEEEE-EE");
const QString kRunningControls = QStringLiteral("------E--");
const QString kPausedControls = QStringLiteral("-----EE--");

// On line, on "List Meas" entered from MEAS DISPLAY's title, as the operator gets there.
void EnterListMeas(FormFixture& f)
{
    // The order matters: the panel has to be connected and standing on MEAS DISPLAY before the
    // soft key is pressed, as the key acts on that page.
    ConnectThroughPanel(f);
    PlaceOnPanel(f.form.get(), Page::MeasDisplay, 0);
    EditPanel(f)->CompOn = 0;
    f->Core()->SetSetting(&PanelSettings::AvgCount, 1);
    f->Panel()->SoftKeyPressed(3);
    // Connecting and changing the page leave their own records. They are cleared last, so the
    // lines, pauses and boxes a test compares begin with its own first action.
    f.sim->ClearLines();
    f.waits.clear();
    f.boxes.Clear();
}
} // namespace

class ListMeasTest : public QObject {
    Q_OBJECT

private slots:
    void enteringTheTabLeavesTheRunIdle()
    {
        FormFixture f;
        EnterListMeas(f);
        QCOMPARE(f->Core()->CurrentPage(), int(Page::ListMeas));
        QCOMPARE(f->LCRPag()->currentWidget(), f->ListMeasTab());
        QVERIFY(!f->Core()->Polling());
        QCOMPARE(Controls(f), kIdleControls);
        // Idle and Running are both asked because they are not opposites: a run paused in "Step"
        // mode is neither.
        QVERIFY(f->Core()->Idle());
        QVERIFY(!f->Core()->Running());
    }

    void seqRunThroughTheStartButton()
    {
        FormFixture f;
        EnterListMeas(f);
        WriteSteps(*f->Core()->ListSetupTable(), {kCap, kInd});
        // Two loops of two steps make four results, which the row count further down shows as 5
        // because it includes the title row.
        Ctl<QLineEdit>(f, "MeasListSetupLoopEdit")->setText(QStringLiteral("2"));
        Ctl<QPushButton>(f, "ListMeasStartBtn")->click();
        // Programmed and triggered the first step, now polling for its reading.
        QVERIFY(f->Core()->Running());
        // These checks stand before the event loop is pumped, so they see the state the click
        // itself left behind. After pumping, the reading might already have moved the run on.
        QCOMPARE(Controls(f), kRunningControls);
        QCOMPARE(MeasGrid(f)->SelectionColour(), kRed);
        QCOMPARE(MeasGrid(f)->CurrentRow(), 1);
        QVERIFY(f->Core()->Polling());
        QVERIFY(FormFixture::PumpUntil([&] { return !f->Core()->Running(); }, 5000));

        // kCap's lines are followed by kInd's, and the second loop must repeat the first line for
        // line.
        const QStringList loop = kCapLines + kIndLines;
        QCOMPARE(Sent(*f.sim), loop + loop);
        // The recorded pauses of one loop over both steps. The second loop has to repeat them
        // exactly, so a change in the timing of any command shows here even when the lines sent
        // stay the same.
        const QList<int> loopPauses {50, 100, 50, 100, 50, 100, 50, 225, 100, 50, 100, 225, 100, 50, 100, 225, 100};
        QCOMPARE(f.waits, loopPauses + loopPauses);
        QCOMPARE(MeasGrid(f)->RowCount(), 5);
        const QStringList firstRow {"1", "1", "Cs-Rs", "OFF", "OFF", "1.000 kHz", "1.00 V", " 1.23456 nF",
                                    " 0.00235  ohm", "", "", "PASS"};
        // Cell takes the column first and the row second, with data rows counted from 1. The first
        // two texts are the loop and the step.
        for (int col = 0; col < 12; ++col)
            QCOMPARE(MeasGrid(f)->Cell(col, 1), firstRow[col]);
        // Row 4 is the last result, loop 2 and step 2, so both columns read "2". With a limit type
        // of OFF its verdict stays empty.
        QCOMPARE(MeasGrid(f)->Cell(0, 4), QStringLiteral("2"));
        QCOMPARE(MeasGrid(f)->Cell(1, 4), QStringLiteral("2"));
        QCOMPARE(MeasGrid(f)->Cell(7, 4), QStringLiteral(" 2.20000 mH"));
        QCOMPARE(MeasGrid(f)->Cell(11, 4), QString());

        QVERIFY(f->Core()->Idle());
        // A run that ends by itself keeps its hold on the replies, while Terminate gives it up, as
        // terminateWithAReplyUnderWay checks.
        QVERIFY(f->Core()->ListOwnsReplies());
        QCOMPARE(Controls(f), kIdleControls);
        QCOMPARE(MeasGrid(f)->SelectionColour(), kAqua);
        QCOMPARE(MeasGrid(f)->CurrentRow(), 4);
        QVERIFY(!f->Core()->Polling());
        QVERIFY(f.boxes.boxes.empty());
    }

    void stepRunThroughTheStartButton()
    {
        FormFixture f;
        EnterListMeas(f);
        WriteSteps(*f->Core()->ListSetupTable(), {kCap, kInd});
        // Item 1 is the "Step" mode, in which the run pauses after a step until Start is pressed
        // again.
        Ctl<RadioGroup>(f, "TestModeGroup")->SetItemIndex(1);
        Ctl<QPushButton>(f, "ListMeasStartBtn")->click();
        // Waiting for the paused letters waits for the first reading too, since until then the
        // controls show a running step.
        QVERIFY(FormFixture::PumpUntil([&] { return Controls(f) == kPausedControls; }, 3000));
        // The run's row already points at the next result while it is paused, here 2 after one
        // finished step.
        QCOMPARE(f->Core()->List().Row(), 2);
        QVERIFY(!f->Core()->Running());
        QVERIFY(!f->Core()->Idle());
        QCOMPARE(Sent(*f.sim), kCapLines);

        // Cleared here so that the comparisons below hold the second step's lines alone.
        f.sim->ClearLines();
        Ctl<QPushButton>(f, "ListMeasStartBtn")->click();
        // Pressed again before the step's reading: nothing more is sent.
        Ctl<QPushButton>(f, "ListMeasStartBtn")->click();
        QCOMPARE(Sent(*f.sim), kIndLines);
        QVERIFY(FormFixture::PumpUntil([&] { return f->Core()->Idle(); }, 3000));
        // Compared a second time once the run is idle: a second press that had been queued rather
        // than ignored would have sent its lines by now.
        QCOMPARE(Sent(*f.sim), kIndLines);
        QCOMPARE(Controls(f), kIdleControls);
        QCOMPARE(MeasGrid(f)->RowCount(), 3);
        QCOMPARE(MeasGrid(f)->Cell(7, 2), QStringLiteral(" 2.20000 mH"));
        QCOMPARE(MeasGrid(f)->SelectionColour(), kAqua);
    }

    void terminateWithAReplyUnderWay()
    {
        FormFixture f;
        EnterListMeas(f);
        WriteSteps(*f->Core()->ListSetupTable(), {kCap, kInd});
        Ctl<QPushButton>(f, "ListMeasStartBtn")->click();
        // Terminate comes straight after Start with no pumping between, so the first step is
        // triggered but its reading has not been handled yet.
        Ctl<QPushButton>(f, "ListMeasTerminateBtn")->click();
        // The controls go idle at once, without waiting for the outstanding reading.
        QCOMPARE(Controls(f), kIdleControls);
        QCOMPARE(MeasGrid(f)->SelectionColour(), kAqua);
        QVERIFY(!f->Core()->ListOwnsReplies());
        // The row moving on to 2 is the sign that the late reading has been taken in.
        QVERIFY(FormFixture::PumpUntil([&] { return f->Core()->List().Row() == 2; }, 3000));
        // A little more pumping gives a wrongly started second step the time to send its lines.
        // Without it the check of the sent lines could pass too early.
        FormFixture::Pump(100);
        // The reading under way was written and judged; no step followed.
        QCOMPARE(MeasGrid(f)->Cell(11, 1), QStringLiteral("PASS"));
        QCOMPARE(Sent(*f.sim), kCapLines);
        // The title row and one result: no row was opened for step 2.
        QCOMPARE(MeasGrid(f)->RowCount(), 2);
        QCOMPARE(Controls(f), kIdleControls);
    }

    void startRefusals_data()
    {
        QTest::addColumn<QString>("loops");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("warning");
        // 0 and 1001 lie just outside the accepted 1 to 1000. The frequency case uses a valid loop
        // count of 1, so that the refusal can come from the step table alone.
        QTest::newRow("loop 0") << "0" << "1.000" << QString::fromLatin1(kLoopWarning);
        QTest::newRow("loop 1001") << "1001" << "1.000" << QString::fromLatin1(kLoopWarning);
        QTest::newRow("frequency no number") << "1" << "x" << " ''Step 2'' Frequency is not a number !";
    }
    void startRefusals()
    {
        QFETCH(QString, loops);
        QFETCH(QString, freq);
        QFETCH(QString, warning);
        FormFixture f;
        EnterListMeas(f);
        WriteSteps(*f->Core()->ListSetupTable(), {kCap, kInd});
        // The loop cases write back the "1.000" that kInd already has, so just the last case
        // really changes the table.
        f->Core()->ListSetupTable()->SetCell(StepCol::Freq, 2, freq);
        Ctl<QLineEdit>(f, "MeasListSetupLoopEdit")->setText(loops);
        Ctl<QPushButton>(f, "ListMeasStartBtn")->click();
        QCOMPARE(f.boxes.Texts(), QStringList {warning});
        QCOMPARE(f.boxes.boxes[0].caption, QStringLiteral("Warning"));
        // In the frequency case step 1 is valid, yet not even its lines go out: the table is
        // checked as a whole before the first command is sent.
        QCOMPARE(Sent(*f.sim), QStringList());
        QVERIFY(f->Core()->Idle());
        QCOMPARE(Controls(f), kIdleControls);
        // A refused count stays in the field as typed instead of being corrected.
        QCOMPARE(Ctl<QLineEdit>(f, "MeasListSetupLoopEdit")->text(), loops);
    }

    void anEmptyTableStartsNothing()
    {
        FormFixture f;
        EnterListMeas(f);
        // No steps were written, so Start must return without a warning, a command or polling.
        Ctl<QPushButton>(f, "ListMeasStartBtn")->click();
        QVERIFY(f.boxes.boxes.empty());
        QCOMPARE(Sent(*f.sim), QStringList());
        QVERIFY(!f->Core()->Polling());
    }

    void loopField_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("failed");
        // "failed" is the latch afterwards, and it is set beforehand in each case. Leaving the
        // field with a good count clears it, as 1000 shows. An empty field is turned into 1
        // without a warning but leaves the latch set, and Enter does not clear it even for a good
        // count such as 5.
        QTest::newRow("left empty: 1") << false << "" << "1" << false << true;
        QTest::newRow("left at 0: warning") << false << "0" << "0" << true << true;
        QTest::newRow("left at 1001: warning") << false << "1001" << "1001" << true << true;
        QTest::newRow("left at 1000") << false << "1000" << "1000" << false << false;
        QTest::newRow("Enter empty: 1") << true << "" << "1" << false << true;
        QTest::newRow("Enter at 0: warning, latch kept") << true << "0" << "0" << true << true;
        QTest::newRow("Enter at 5: latch kept") << true << "5" << "5" << false << true;
    }
    void loopField()
    {
        QFETCH(bool, enter);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(bool, warned);
        QFETCH(bool, failed);
        FormFixture f;
        // Set in advance, because a latch that starts out clear could not show the difference
        // between being cleared and being left alone.
        f->Latch().Set(true);
        Ctl<QLineEdit>(f, "MeasListSetupLoopEdit")->setText(text);
        if (enter) {
            QTest::keyClick(Ctl<QLineEdit>(f, "MeasListSetupLoopEdit"), Qt::Key_Return);
        } else {
            // Tabbing on to the next control.
            QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
            // The event goes straight to the field, so the form need not be shown or active for
            // this test.
            QApplication::sendEvent(Ctl<QLineEdit>(f, "MeasListSetupLoopEdit"), &leave);
        }
        QCOMPARE(Ctl<QLineEdit>(f, "MeasListSetupLoopEdit")->text(), after);
        QCOMPARE(f.boxes.Texts(), warned ? QStringList {QString::fromLatin1(kLoopWarning)} : QStringList());
        QCOMPARE(f->Latch().IsSet(), failed);
    }

    void verdictCellColourAndHint()
    {
        FormFixture f;
        // The second step judges both values, which the two-part verdict "FAIL,PASS" needs.
        WriteSteps(*f->Core()->ListSetupTable(), {kCap, QStringLiteral("Cs-Rs|1.000|OFF|OFF|Both|nF|1|2")});
        ListResultTable& t = *f->Core()->ListMeasTable();
        const StepRunTexts texts {QStringLiteral("Cs-Rs"), QStringLiteral("OFF"), QStringLiteral("OFF"),
                                  QStringLiteral("1.000 kHz"), QStringLiteral("1.00 V")};
        const QStringList verdicts {"PASS", "P-L", "", "FAIL,PASS"};
        for (int r = 1; r <= verdicts.size(); ++r) {
            // Row 4 is given step 2 and the others step 1, so the hint of row 4 can speak of the
            // primary and the second value.
            t.OpenRow(r, 1, QString::number(r == 4 ? 2 : 1), texts);
            t.SetVerdict(r, verdicts[r - 1]);
        }
        f->SetTabShown(f->ListMeasTab(), true);
        f->LCRPag()->setCurrentWidget(f->ListMeasTab());
        f->show();
        // The cells' rectangles and the grabbed picture depend on a laid-out window, so the test
        // waits until it is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        StringGrid* grid = MeasGrid(f);
        const QImage shot = grid->viewport()->grab().toImage();
        const QColor expected[] = {QColor(0, 255, 0), kRed, Qt::black, kRed};
        for (int r = 1; r <= 4; ++r) {
            // The model counts rows from 0 and the grid's own calls from 1, hence r - 1. Three
            // pixels in from the corner the point should hit the cell's background rather than its
            // border or text.
            const QRect cell = grid->visualRect(t.index(r - 1, ResultCol::Verdict));
            QCOMPARE(shot.pixelColor(cell.left() + 3, cell.top() + 3), expected[r - 1]);
        }
        // Column widths as the table is laid out, and the rows never measured.
        const int widths[] = {35, 35, 64, 54, 54, 80, 76, 110, 110, 110, 110, 75};
        for (int c = 0; c < 12; ++c)
            QCOMPARE(grid->columnWidth(c), widths[c]);
        // With a fixed mode the header does not measure the contents to size the rows, which a
        // table of a million rows could not afford.
        QCOMPARE(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

        // Rows 1, 2 and 4 (row 3 has no verdict and keeps the grid's own hint).
        const QStringList hints {"Primary PASS !", "Primary Lower Over !", "", "Primary FAIL and Second PASS !"};
        for (int r : {1, 2, 4}) {
            const QPoint at = grid->visualRect(t.index(r - 1, ResultCol::Verdict)).center();
            // A tooltip event sent by hand replaces the hover delay. It carries the position in
            // the viewport for finding the cell and the global one for placing the tip.
            QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
            QVERIFY(QCoreApplication::sendEvent(grid->viewport(), &help));
            QCOMPARE(QToolTip::text(), hints[r - 1]);
        }
        // The tip is shared by the whole application, so it is taken down before the next test.
        QToolTip::hideText();
    }

    void tabAndCloseAreHeldWhileRunning()
    {
        FormFixture f;
        EnterListMeas(f);
        // Puts the run straight into the phase under test, with no instrument exchange whose
        // progress could change it meanwhile.
        f->Core()->PlaceRun(RunPhase::Running, &f->Core()->List(), &f->Core()->List());
        f->LCRPag()->setCurrentWidget(f->ListSetupTab());
        // The handler has to bring back the "List Meas" tab that the line above switched away
        // from, and the page must not change.
        f->LCRPagChange();
        QCOMPARE(f->LCRPag()->currentWidget(), f->ListMeasTab());
        QCOMPARE(f->Core()->CurrentPage(), int(Page::ListMeas));
        QVERIFY(!f->FormCloseQuery());
        // The question comes first and the refusal second, and the close is still turned down.
        QCOMPARE(f.boxes.Texts(), (QStringList {"Sure to quit ?", "''List Setup'' is testing !"}));
        // Paused in the "Step" mode the run holds no tab.
        f->Core()->PlaceRun(RunPhase::Paused, &f->Core()->List(), &f->Core()->List());
        f->LCRPag()->setCurrentWidget(f->ListSetupTab());
        f->LCRPagChange();
        QCOMPARE(f->Core()->CurrentPage(), int(Page::ListSetup));
    }

    void theLoopFieldIsCheckedWhenLeft()
    {
        FormFixture f;
        f->SetTabShown(f->ListMeasTab(), true);
        f->LCRPag()->setCurrentWidget(f->ListMeasTab());
        f->show();
        f->activateWindow();
        // Real focus changes are tested here, and Qt delivers those just to the active window.
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        Ctl<QLineEdit>(f, "MeasListSetupLoopEdit")->setFocus(Qt::TabFocusReason);
        // Focused by Tab the text is selected: typing replaces it.
        QTest::keyClicks(Ctl<QLineEdit>(f, "MeasListSetupLoopEdit"), QStringLiteral("0"));
        QCOMPARE(Ctl<QLineEdit>(f, "MeasListSetupLoopEdit")->text(), QStringLiteral("0"));
        QTest::keyClick(Ctl<QLineEdit>(f, "MeasListSetupLoopEdit"), Qt::Key_Return);
        // Enter at 0 warns but does not set the latch, which leaving the field does below.
        QCOMPARE(f.boxes.Texts(), QStringList {QString::fromLatin1(kLoopWarning)});
        QVERIFY(!f->Latch().IsSet());
        // Moving on to the grid must fail: the warning comes a second time, the latch is set and
        // the focus goes back to the field.
        MeasGrid(f)->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.boxes.Texts(), (QStringList {QString::fromLatin1(kLoopWarning), QString::fromLatin1(kLoopWarning)}));
        QVERIFY(f->Latch().IsSet());
        QVERIFY(Ctl<QLineEdit>(f, "MeasListSetupLoopEdit")->hasFocus());
        // Letters never reach the field.
        Ctl<QLineEdit>(f, "MeasListSetupLoopEdit")->clear();
        // The "a" is refused and the fifth digit no longer fits, so "a12345" leaves "1234". Four
        // digits are enough for the largest count, 1000.
        QTest::keyClicks(Ctl<QLineEdit>(f, "MeasListSetupLoopEdit"), QStringLiteral("a12345"));
        QCOMPARE(Ctl<QLineEdit>(f, "MeasListSetupLoopEdit")->text(), QStringLiteral("1234"));
    }

    void mouseButtonsOfTheGrid()
    {
        FormFixture f;
        WriteSteps(*f->Core()->ListSetupTable(), {kCap});
        for (int r = 1; r <= 3; ++r)
            OpenResultRow(*f->Core()->ListMeasTable(), *f->Core()->ListSetupTable(), r, 1, 1);
        f->SetTabShown(f->ListMeasTab(), true);
        f->LCRPag()->setCurrentWidget(f->ListMeasTab());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        StringGrid* grid = MeasGrid(f);
        // Model row 1 is grid row 2, and column 11 is the verdict.
        const QPoint cell = grid->visualRect(f->Core()->ListMeasTable()->index(1, 11)).center();
        // Press and release are sent apart, because the held state can be seen just between them.
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, cell);
        QVERIFY(f->ListMeas()->RightButtonHeld());
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, cell);
        QVERIFY(!f->ListMeas()->RightButtonHeld());
        // The left button selects the row's result columns, the verdict left out.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(grid->CurrentRow(), 2);
        const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
        // Columns 0 to 10 make eleven cells, although the click itself landed on the verdict in
        // column 11.
        QCOMPARE(selected.size(), 11);
        for (const QModelIndex& i : selected) {
            QCOMPARE(i.row(), 1);
            QVERIFY(i.column() <= 10);
        }
    }

    // The grid follows the last of a million rows without touching the others.
    void aMillionRowsFollowTheLast()
    {
        FormFixture f;
        WriteSteps(*f->Core()->ListSetupTable(), {kCap});
        f->SetTabShown(f->ListMeasTab(), true);
        f->LCRPag()->setCurrentWidget(f->ListMeasTab());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        ListResultTable& t = *f->Core()->ListMeasTable();
        constexpr int kRows = 1000000;
        // A thousand rows share a loop number: rows 1 to 1000 get 1, row 1001 gets 2 and row
        // 1000000 gets 999999 / 1000 + 1 = 1000, the text checked at the end.
        for (int r = 1; r <= kRows; ++r)
            OpenResultRow(t, *f->Core()->ListSetupTable(), r, (r - 1) / 1000 + 1, 1);
        f->Core()->List().Place(1, 1, kRows);
        QElapsedTimer clock;
        clock.start();
        f->ListMeas()->FollowResultRow();
        // Lets the pending layout and paint work run, so the logged time includes it. The time is
        // reported without a limit, as it depends on the machine.
        QCoreApplication::processEvents();
        qInfo("following row %d took %lld ms", kRows, static_cast<long long>(clock.elapsed()));
        StringGrid* grid = MeasGrid(f);
        QCOMPARE(grid->CurrentRow(), kRows);
        const QModelIndex last = t.index(kRows - 1, 0);
        // Being the current row is not enough: the grid must also have scrolled so far that the
        // row's first cell lies wholly in view.
        QVERIFY(grid->viewport()->rect().contains(grid->visualRect(last)));
        QCOMPARE(grid->Cell(0, kRows), QStringLiteral("1000"));
    }
};

QTEST_MAIN(ListMeasTest)
#include "tst_listmeas.moc"
