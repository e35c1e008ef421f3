// The "Sweep Graph" tab in the window against the simulated instrument: the
// parameter panel's Ok and Cancel through its widgets, a 10-point run through
// Start with the lines, rows, stores and chart points, a comparison run,
// Terminate, the graph tab's Ok and Cancel, Save, Save Graph and Remove All.
#include "sim/FormFixture.h"
#include "sweepgraph/SweepGraphView.h"
#include "sweepgraph/SweepParameterPanel.h"
#include "sim/PanelAccess.h"
#include "sim/ScreenCheck.h"
#include "sim/TestHelpers.h"

#include "common/Names.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"
#include "readout/core/FileText.h"
#include "sweepgraph/SweepChart.h"
#include "sweepgraph/SweepReport.h"
#include "sweepgraph/core/GraphSettings.h"
#include "sweepgraph/core/SweepResultTable.h"

#include <QChartView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <QtTest>

namespace {
// Six lines make up the first point of a frequency sweep with Z as monitor 1: three function
// settings, frequency, level and the trigger. The part after ";:" reads the setting back. Tests
// with other monitors or a current level spell out their own lists instead.
const QStringList kPoint1 {
    "FUNC Cs-Rs;:FUNC?", "FUNC:MON1 Z;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?", "FREQ 1.000k;:FREQ?",
    "LEV:VOLT 1.00;:VOLT?", "TRIG",
};
// Ten equal steps from 1 to 100: (100 - 1) / 9 = 11, so 1, 12, 23 and so on up to 100. Four
// significant digits move the decimal point, as in "1.000", "12.00" and "100.0". The same strings
// serve for the grid's frequency column and for the FREQ lines.
const QStringList kFreqs {"1.000", "12.00", "23.00", "34.00", "45.00", "56.00", "67.00", "78.00", "89.00", "100.0"};

// The item the box shows, picked by the operator from its list.
void Activate(QComboBox* box) { emit box->activated(box->currentIndex()); }

// Builds the expected traffic of a ten-point frequency sweep. Function, monitors and level go out
// with the first point and are not repeated, so the nine later points add two lines each: 6 + 9 *
// 2 = 24 lines.
QStringList TenPointLines()
{
    QStringList lines = kPoint1;
    // Starts at 1 because kPoint1 already holds the frequency and the trigger of kFreqs[0].
    for (int p = 1; p < 10; ++p)
        lines << "FREQ " + kFreqs[p] + "k;:FREQ?" << "TRIG";
    return lines;
}
} // namespace

// Drives the sweep tab through its named widgets and then compares four views of the same run: the
// lines the simulated instrument received, the result grid, the core's value stores and the chart
// series. Qt Test calls init before and cleanup after each test function and each data row, so no
// test may rely on what another one left behind. Grid rows and stores count points from 1, while
// chart series and their points count from 0.
class SweepUiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // Borrowed from the fixture, which owns the window: the pointer is good only between init and
    // cleanup.
    TLCRForm* w() { return f->form.get(); }

    // The panel filled and confirmed as the operator does it.
    void SetUp(const QString& start, const QString& end, const QString& points)
    {
        // Opens the panel first, since a run needs parameters confirmed there. A failing QVERIFY
        // in a helper returns from the helper alone; the calling test is marked failed but carries
        // on.
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        QVERIFY(!Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
        Ctl<QComboBox>(w(), "SweepGraphMon1Box")->setCurrentIndex(
            Ctl<QComboBox>(w(), "SweepGraphMon1Box")->findText(QStringLiteral("Z")));
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand to reach whatever listens to it.
        Activate(Ctl<QComboBox>(w(), "SweepGraphMon1Box"));
        Ctl<QLineEdit>(w(), "SweepGraphStartEdit")->setText(start);
        Ctl<QLineEdit>(w(), "SweepGraphEndEdit")->setText(end);
        Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->setText(points);
        // Ok closes the panel only when its checks pass, so the hidden panel below proves that the
        // three texts were accepted.
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QVERIFY(Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
    }

    void RunToEnd()
    {
        // The click must set Running before it returns. Without that check the wait below could
        // succeed at once on a run that had never begun.
        Ctl<QPushButton>(w(), "SweepGraphStartBtn")->click();
        QVERIFY(w()->Core()->Running());
        // Waits for both flags, so that a following RunToEnd does not click Start while a step of
        // this run is still open. The wait has a limit, and reaching it fails the check instead of
        // hanging the test.
        QVERIFY(FormFixture::PumpUntil([this] { return !w()->Core()->Running() && !w()->Core()->Stepping(); }, 10000));
    }

private slots:
    void init()
    {
        // Assignment builds the new fixture before it would free an old one; cleanup has already
        // emptied f, so two windows do not exist side by side.
        f = std::make_unique<FormFixture>();
        QVERIFY(f->OpenPort(5));
        // Replaces the first identity field and hands the other two back as the core has them.
        w()->Core()->SetIdentity({QStringLiteral("KRT-3190"), w()->Core()->FWVersion(), w()->Core()->SerialNo()});
        w()->Core()->SetCurrentPage(Page::SweepGraph);
        // Polling interval and average count are set on the core directly, not through widgets.
        // The trigger counts in the expected lists below belong to an average count of 1.
        w()->Core()->SetPollInterval(5);
        w()->Core()->SetSetting(&PanelSettings::AvgCount, 1);
    }
    // Destroys the window now rather than at the next init, so its state ends with the test that
    // made it.
    void cleanup() { f.reset(); }

    // Follows Ok through three outcomes: refused with a message, used up by clearing the latch,
    // and accepted. Only the last one closes the panel and lays out the table.
    void panelOkRefusesAndThenSetsUp()
    {
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        // While the panel is open, Start and the chart are disabled, so a run cannot begin on
        // half-edited parameters.
        QVERIFY(!Ctl<QPushButton>(w(), "SweepGraphStartBtn")->isEnabled());
        QVERIFY(!Ctl<QChartView>(w(), "SweepGraphChart")->isEnabled());
        // One above the upper limit of 1000, to test the boundary itself.
        Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->setText(QStringLiteral("1001"));
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        // The text is compared exactly, including its leading space and double spaces. A second
        // message would fail too, because the whole list is compared.
        QCOMPARE(f->boxes.Texts(), QStringList {" ''Point'' over  range!  1 <= Point <= 1000 !"});
        QVERIFY(!Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
        // A refusal by Ok shows the message but leaves the latch clear; the refusal on leaving a
        // field, tried next, sets it.
        QVERIFY(!w()->Latch().IsSet());
        // A leave check that refused sets the latch; Ok then only clears it.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        // sendEvent delivers the focus loss synchronously and needs no visible or active window.
        // The field still holds 1001, so its leave check refuses.
        QApplication::sendEvent(Ctl<QLineEdit>(w(), "SweepGraphPointEdit"), &leave);
        QVERIFY(w()->Latch().IsSet());
        // Emptied so that the empty list expected after the next Ok shows that clearing the latch
        // brings no message of its own.
        f->boxes.Clear();
        Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->setText(QStringLiteral("10"));
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QVERIFY(!w()->Latch().IsSet());
        // The point count is valid by now, yet the panel stays open: this press was spent on the
        // latch, and a second one is needed to confirm.
        QVERIFY(!Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
        QCOMPARE(f->boxes.Texts(), QStringList());
        Ctl<QLineEdit>(w(), "SweepGraphStartEdit")->setText(QStringLiteral("1"));
        Ctl<QLineEdit>(w(), "SweepGraphEndEdit")->setText(QStringLiteral("100"));
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QVERIFY(Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
        QVERIFY(Ctl<QPushButton>(w(), "SweepGraphStartBtn")->isEnabled() &&
            !Ctl<QPushButton>(w(), "SweepGraphTerminateBtn")->isEnabled());
        // One header row plus ten points.
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->RowCount(), 11);
        QCOMPARE(w()->Core()->Sweep().PointCount(), 10);
        // Row r shows point r, while kFreqs counts from 0, hence r - 1. Function, frequency and
        // level are filled in by Ok, before anything has been measured.
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(1, r), QStringLiteral("Cs-Rs"));
            QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(2, r), kFreqs[r - 1]);
            QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(3, r), QStringLiteral("1.00"));
        }
        // Unit and limit as they stand before a measurement; after a run tenPointRun finds "nF"
        // and "1.23456" in the same two places.
        QCOMPARE(Ctl<QLabel>(w(), "GraphLowerUnitLab1")->text(), QStringLiteral("pF"));
        QCOMPARE(Ctl<QLineEdit>(w(), "GraphUpperLimitEdit1")->text(), QStringLiteral("999.999"));
    }

    // Cancel runs the field checks as well and refuses to close on a bad value. When it does
    // close, it leaves the table alone and does not restore the edited texts.
    void panelCancelKeepsTheTableAndTheTexts()
    {
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10"));
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->setText(QStringLiteral("3"));
        // Start is still 1, so an End of 0.5 breaks Start <= End.
        Ctl<QLineEdit>(w(), "SweepGraphEndEdit")->setText(QStringLiteral("0.5"));
        Ctl<QPushButton>(w(), "SweepGraphCancelBtn")->click();
        // The checks run in the panel's order: Start before End.
        QCOMPARE(f->boxes.Texts(), QStringList {" '' Start '' over  range! Start <= End !"});
        QVERIFY(!Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
        // Focus goes to Start although End was the field edited, since the Start check is the one
        // that failed. The window's own focusWidget is asked because it works without the window
        // being active.
        QCOMPARE(w()->focusWidget(), Ctl<QLineEdit>(w(), "SweepGraphStartEdit"));
        Ctl<QLineEdit>(w(), "SweepGraphEndEdit")->setText(QStringLiteral("50"));
        Ctl<QPushButton>(w(), "SweepGraphCancelBtn")->click();
        QVERIFY(Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
        // The table keeps its ten points and header while the field below still reads 3: the new
        // count would take effect only through Ok.
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->RowCount(), 11);
        QCOMPARE(Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->text(), QStringLiteral("3"));
    }

    void hiddenNominalIsNotChecked()
    {
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        // With the monitors as they are when the panel opens, the nominal field is hidden, and Ok
        // passes whatever it contains.
        Ctl<QLineEdit>(w(), "SweepGraphNomEdit")->setText(QStringLiteral("5000"));
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QCOMPARE(f->boxes.Texts(), QStringList());
        QVERIFY(Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
    }

    // The nominal field and its unit list appear for a monitor that compares with a nominal value
    // and vanish for one that does not. The units offered follow the measuring function.
    void nominalShownForAbsAndRel()
    {
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        QVERIFY(Ctl<QLineEdit>(w(), "SweepGraphNomEdit")->isHidden());
        Ctl<QComboBox>(w(), "SweepGraphMon2Box")->setCurrentIndex(7); // REL
        Activate(Ctl<QComboBox>(w(), "SweepGraphMon2Box"));
        QVERIFY(!Ctl<QLineEdit>(w(), "SweepGraphNomEdit")->isHidden() &&
            !Ctl<QComboBox>(w(), "SweepGraphNomUnitBox")->isHidden());
        // Looked up by its text, so the test does not depend on where the function stands in the
        // list.
        Ctl<QComboBox>(w(), "SweepGraphFunBox")->setCurrentIndex(
            Ctl<QComboBox>(w(), "SweepGraphFunBox")->findText(QStringLiteral("Ls-Q")));
        Activate(Ctl<QComboBox>(w(), "SweepGraphFunBox"));
        QStringList units;
        for (int i = 0; i < Ctl<QComboBox>(w(), "SweepGraphNomUnitBox")->count(); ++i)
            units << Ctl<QComboBox>(w(), "SweepGraphNomUnitBox")->itemText(i);
        // The third entry has a leading space, which is part of the text compared.
        QCOMPARE(units, (QStringList {"uH", "mH", " H", "kH"}));
        QCOMPARE(Ctl<QComboBox>(w(), "SweepGraphFunBox")->count(), 15);
        // findText returns -1 for a missing entry: DCR is not offered for a sweep.
        QCOMPARE(Ctl<QComboBox>(w(), "SweepGraphFunBox")->findText(QStringLiteral("DCR")), -1);
        Ctl<QComboBox>(w(), "SweepGraphMon2Box")->setCurrentIndex(1); // Z
        Activate(Ctl<QComboBox>(w(), "SweepGraphMon2Box"));
        QVERIFY(Ctl<QLineEdit>(w(), "SweepGraphNomEdit")->isHidden());
    }

    // Choosing a sweep type refills Start and End, switches the level unit and disables the fixed
    // field of the quantity being swept, because that value now comes from the range.
    void sweepTypeLevel()
    {
        Ctl<RadioGroup>(w(), "SweepGraphTypeGroup")->SetItemIndex(2);
        QCOMPARE(Ctl<QLineEdit>(w(), "SweepGraphStartEdit")->text(), QStringLiteral("0.1"));
        QCOMPARE(Ctl<QLineEdit>(w(), "SweepGraphEndEdit")->text(), QStringLiteral("20"));
        // Index 1 is the level in mA, which matches the 0.1 to 20 range just filled in.
        QCOMPARE(Ctl<QComboBox>(w(), "SweepGraphLevelTypeBox")->currentIndex(), 1);
        QVERIFY(Ctl<QLineEdit>(w(), "SweepGraphFreqEdit")->isEnabled() &&
            !Ctl<QLineEdit>(w(), "SweepGraphLevelEdit")->isEnabled());
        // Back to the frequency sweep: the range changes again and the two fixed fields swap, so
        // the level can be edited and the frequency cannot.
        Ctl<RadioGroup>(w(), "SweepGraphTypeGroup")->SetItemIndex(0);
        QCOMPARE(Ctl<QLineEdit>(w(), "SweepGraphEndEdit")->text(), QStringLiteral("300"));
        QVERIFY(!Ctl<QLineEdit>(w(), "SweepGraphFreqEdit")->isEnabled() &&
            Ctl<QLineEdit>(w(), "SweepGraphLevelEdit")->isEnabled());
    }

    void startWithoutSetUpWarns()
    {
        // No SetUp ran in this test, so Start finds no confirmed parameters, warns and leaves the
        // core stopped.
        Ctl<QPushButton>(w(), "SweepGraphStartBtn")->click();
        QCOMPARE(f->boxes.Texts(), QStringList {" ''Sweep Parameter'' has not been Set !"});
        QVERIFY(!w()->Core()->Running());
    }

    // One complete run, checked from the buttons during the run to the traffic, the grid, store A,
    // the chart and the limit fields afterwards.
    void tenPointRun()
    {
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10"));
        // Drops the lines recorded so far, so that the comparison below sees the run alone.
        f->sim->ClearLines();
        Ctl<QPushButton>(w(), "SweepGraphStartBtn")->click();
        // Checked straight after the click, before events are pumped: Start and Terminate swap,
        // and parameters and saving are locked while the run lasts.
        QVERIFY(!Ctl<QPushButton>(w(), "SweepGraphStartBtn")->isEnabled() &&
            Ctl<QPushButton>(w(), "SweepGraphTerminateBtn")->isEnabled());
        QVERIFY(!Ctl<QPushButton>(w(), "SweepParaBtn")->isEnabled() &&
            !Ctl<QPushButton>(w(), "SweepGraphSaveBtn")->isEnabled());
        QVERIFY(FormFixture::PumpUntil([this] { return !w()->Core()->Running(); }, 10000));
        // Compares the whole list in order, so an extra, missing or repeated line fails.
        QCOMPARE(Sent(*f->sim), TenPointLines());
        QVERIFY(w()->Core()->Idle());
        QVERIFY(Ctl<QPushButton>(w(), "SweepGraphStartBtn")->isEnabled() &&
            !Ctl<QPushButton>(w(), "SweepGraphTerminateBtn")->isEnabled());
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->SelectionColour(), QColor(0, 255, 255));
        for (int r = 1; r <= 10; ++r) {
            // Every point reads the same because the simulated reply is not changed during this
            // run. The leading space belongs to the cell text.
            QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(4, r), QStringLiteral(" 1.23456 nF"));
            // Grid columns 4 to 7 hold the primary, second and two monitor values; store A keeps
            // the same strings under index 0 to 3. Row and store index are both r.
            for (int t = 0; t < 4; ++t)
                QCOMPARE(w()->Core()->SweepValuesA()[t][r], Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(4 + t, r));
            // Store B belongs to the comparison run and stays empty without one.
            QCOMPARE(w()->Core()->SweepValuesB()[0][r], QString());
        }
        // Series 0 to 3 draw the first run and 4 to 7 the comparison, so the second half has no
        // points here.
        for (int s = 0; s < 8; ++s)
            QCOMPARE(w()->SweepView()->Chart()->PointCount(s), s < 4 ? 10 : 0);
        // Point index 9 is the tenth and last point, and it carries its trace's colour from the
        // panel.
        QCOMPARE(w()->SweepView()->Chart()->PointColour(0, 9), w()->SweepView()->ParameterPanel()->GraphColors()[0]);
        // The chart holds the number in the unit shown, 1.23456 for nF, not the value in farads.
        QCOMPARE(w()->SweepView()->Chart()->HighestY(0), 1.23456);
        QCOMPARE(Ctl<QLineEdit>(w(), "GraphUpperLimitEdit1")->text(), QStringLiteral("1.23456"));
        QCOMPARE(Ctl<QLabel>(w(), "GraphLowerUnitLab1")->text(), QStringLiteral("nF"));
        // Label 5 belongs to the first comparison trace. It takes the unit as well, although no
        // comparison has been measured.
        QCOMPARE(Ctl<QLabel>(w(), "GraphUpperUnitLab5")->text(), QStringLiteral("nF"));
    }

    // With "Compare" chosen, runs alternate: the first fills rows 1 to 10 and series 0 to 3, the
    // second rows 11 to 20 and series 4 to 7, and a third goes back to the first place without
    // touching the comparison.
    void compareRunGoesBelowAndToTheSecondSeries()
    {
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10"));
        Ctl<QPushButton>(w(), "GraphParaBtn")->click();
        // Item 0 is "Compare" and item 1 "No Compare". The choice enables the comparison traces'
        // check boxes at once, before Ok.
        Ctl<RadioGroup>(w(), "SetSweepGraphCompare")->SetItemIndex(0);
        QVERIFY(Ctl<QCheckBox>(w(), "GraphCheck5")->isEnabled() && Ctl<QCheckBox>(w(), "GraphCheck5")->isChecked());
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QCOMPARE(f->boxes.Texts(), QStringList());
        RunToEnd();
        QCOMPARE(w()->Core()->Sweep().RunNumber(), 1);
        // The table does not grow until the second run needs its rows.
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->RowCount(), 11);
        // The first number of the reply is the primary value: 2.00000e-09 F shows as " 2.00000
        // nF". That sets the second run apart from the first one's 1.23456 nF.
        f->sim->Set(QStringLiteral("FETC:IMP"), QStringLiteral("+2.00000e-09,+2.34567e-03,+1.59150e+05,+1.00000e+00"));
        f->sim->ClearLines();
        RunToEnd();
        // A comparison run is a full run: function, monitors and level are sent again with its
        // first point.
        QCOMPARE(Sent(*f->sim), TenPointLines());
        QCOMPARE(w()->Core()->Sweep().RunNumber(), 2);
        QVERIFY(w()->Core()->Sweep().CompareStored());
        // Header, ten rows of the first run and ten of the comparison: 1 + 10 + 10.
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->RowCount(), 21);
        // In the grid, comparison point p stands in row 10 + p, but in store B it keeps index p.
        // The first run's row p must still show its old value.
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(2, 10 + p), kFreqs[p - 1]);
            QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(4, p), QStringLiteral(" 1.23456 nF"));
            QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(4, 10 + p), QStringLiteral(" 2.00000 nF"));
            QCOMPARE(w()->Core()->SweepValuesB()[0][p], QStringLiteral(" 2.00000 nF"));
        }
        for (int s = 0; s < 8; ++s)
            QCOMPARE(w()->SweepView()->Chart()->PointCount(s), 10);
        QCOMPARE(w()->SweepView()->Chart()->HighestY(4), 2.0);
        QCOMPARE(w()->SweepView()->Chart()->PointColour(4, 0), w()->SweepView()->ParameterPanel()->GraphColors()[4]);
        // The third Start measures the first run again, in its own rows.
        f->sim->Set(QStringLiteral("FETC:IMP"), QStringLiteral("+3.00000e-09,+2.34567e-03,+1.59150e+05,+1.00000e+00"));
        RunToEnd();
        // The run number returns to 1 instead of going on to 3, which is what sends the results to
        // the first run's rows.
        QCOMPARE(w()->Core()->Sweep().RunNumber(), 1);
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(4, 1), QStringLiteral(" 3.00000 nF"));
        // Row 11 keeps the comparison's first value, and series 4 keeps its ten points below, so
        // the repeated first run overwrites its own half alone.
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(4, 11), QStringLiteral(" 2.00000 nF"));
        QCOMPARE(w()->SweepView()->Chart()->HighestY(0), 3.0);
        QCOMPARE(w()->SweepView()->Chart()->PointCount(4), 10);
    }

    void alcTriggersPointOneThreeTimesAndDecodesTheThird()
    {
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("2"));
        // Switched on after SetUp and before Start, so the setting applies to the coming run.
        w()->Core()->SetSetting(&PanelSettings::ALCOn, 1);
        f->sim->ClearLines();
        RunToEnd();
        QStringList lines = kPoint1;
        // kPoint1 already ends in one TRIG; two more make three for point 1. The second point gets
        // a single trigger.
        lines << "TRIG" << "TRIG" << "FREQ 100.0k;:FREQ?" << "TRIG";
        QCOMPARE(Sent(*f->sim), lines);
        // Counts the two extra triggers, not all three. They add no chart points, as the count of
        // 2 below shows for two sweep points.
        QCOMPARE(w()->Core()->AlcTriggers(), 2);
        QCOMPARE(w()->SweepView()->Chart()->PointCount(0), 2);
        QCOMPARE(w()->Core()->SweepValuesA()[0][2], QStringLiteral(" 1.23456 nF"));
    }

    // With the comma as decimal mark, the fields accept "1,5", but the instrument must still
    // receive a point.
    void commaDecimalsGoOutWithPoints()
    {
        // Set before the panel opens, so the fields are filled and read under the same decimal
        // mark throughout.
        w()->Folders().decimalComma = true;
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        Ctl<QLineEdit>(w(), "SweepGraphLevelEdit")->setText(QStringLiteral("1,5"));
        Ctl<QLineEdit>(w(), "SweepGraphStartEdit")->setText(QStringLiteral("1,5"));
        Ctl<QLineEdit>(w(), "SweepGraphEndEdit")->setText(QStringLiteral("2"));
        Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->setText(QStringLiteral("2"));
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QCOMPARE(f->boxes.Texts(), QStringList());
        f->sim->ClearLines();
        RunToEnd();
        const QStringList lines = Sent(*f->sim);
        // The whole traffic is printed on failure, which shows what was sent instead.
        QVERIFY2(lines.contains(QStringLiteral("FREQ 1.500k;:FREQ?")), qPrintable(lines.join('|')));
        QVERIFY2(lines.contains(QStringLiteral("LEV:VOLT 1.50;:VOLT?")), qPrintable(lines.join('|')));
        // Two points are measured but the level is fixed, so its line goes out once and not again
        // with the second point.
        QCOMPARE(f->sim->Count(QStringLiteral("LEV:VOLT 1.50;:VOLT?")), 1);
    }

    // In a level sweep the frequency is the fixed value and goes out once, while each point sends
    // its own current. Start and End are left as the type choice fills them.
    void levelSweepInMilliampereSendsOnlyTheLevel()
    {
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        Ctl<RadioGroup>(w(), "SweepGraphTypeGroup")->SetItemIndex(2);
        // Three points from 0.1 to 20 give a step of (20 - 0.1) / 2 = 9.95, hence 0.10, 10.05 and
        // 20.00 in the lines below.
        Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->setText(QStringLiteral("3"));
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        // Row 0 is the header row; its level column names the unit in use.
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(3, 0), QStringLiteral("Level(mA)"));
        f->sim->ClearLines();
        RunToEnd();
        // Both monitors are OFF here because this test fills the panel itself instead of using
        // SetUp, which selects Z.
        QCOMPARE(Sent(*f->sim), (QStringList {"FUNC Cs-Rs;:FUNC?", "FUNC:MON1 OFF;:FUNC:MON1?",
                                              "FUNC:MON2 OFF;:FUNC:MON2?", "FREQ 1.000k;:FREQ?",
                                              "LEV:CURR 0.10m;:LEV:CURR?", "TRIG", "LEV:CURR 10.05m;:LEV:CURR?",
                                              "TRIG", "LEV:CURR 20.00m;:LEV:CURR?", "TRIG"}));
        QCOMPARE(w()->SweepView()->Chart()->PointCount(0), 3);
    }

    // Typed as "15", the fixed current goes out as its field shows it and is
    // verified at once: one setting line, not one and four resends.
    void fixedCurrentLevelIsSentOnce()
    {
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        Ctl<QComboBox>(w(), "SweepGraphLevelTypeBox")->setCurrentIndex(1); // Level(mA)
        Ctl<QLineEdit>(w(), "SweepGraphLevelEdit")->setText(QStringLiteral("15"));
        Ctl<QLineEdit>(w(), "SweepGraphStartEdit")->setText(QStringLiteral("1"));
        Ctl<QLineEdit>(w(), "SweepGraphEndEdit")->setText(QStringLiteral("100"));
        Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->setText(QStringLiteral("2"));
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QCOMPARE(f->boxes.Texts(), QStringList());
        f->sim->ClearLines();
        RunToEnd();
        // The current stands between the first frequency and the first trigger and does not return
        // for the second point, which sends its frequency and a trigger.
        QCOMPARE(Sent(*f->sim), (QStringList {"FUNC Cs-Rs;:FUNC?", "FUNC:MON1 OFF;:FUNC:MON1?",
                                              "FUNC:MON2 OFF;:FUNC:MON2?", "FREQ 1.000k;:FREQ?",
                                              "LEV:CURR 15.00m;:LEV:CURR?", "TRIG", "FREQ 100.0k;:FREQ?", "TRIG"}));
        // The table shows the level in the form it was sent, with two decimals, not as typed.
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(3, 1), QStringLiteral("15.00"));
    }

    // A fixed field the sweep type disables is not read, so a value that its
    // present type refuses does not keep the panel from closing.
    void disabledFixedFieldIsNotChecked_data()
    {
        // The columns are declared in the order in which the rows below stream their values; Qt
        // Test matches them by position and checks the types.
        QTest::addColumn<int>("levelType");   // set before the sweep type is chosen
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<int>("sweepType");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("levelColumn"); // row 1 after Ok
        // 15 is entered as a current, then the voltage sweep disables that field. Ok must pass and
        // fill the table from the sweep's own start, 0.01, not from the 15.
        QTest::newRow("15 mA, then Leve(V), Ok") << 1 << "15" << "1.000" << 1 << true << "0.01";
        // The same values closed with Cancel: it must close too, and the level cell stays empty
        // because Cancel lays out no table.
        QTest::newRow("15 mA, then Leve(V), Cancel") << 1 << "15" << "1.000" << 1 << false << "";
        // The mirrored case: the frequency field is disabled in a frequency sweep, so its 250 goes
        // unread, and the level column shows the fixed 1.00.
        QTest::newRow("fixed frequency 250 in a frequency sweep") << 0 << "1.00" << "250" << 0 << true << "1.00";
    }
    void disabledFixedFieldIsNotChecked()
    {
        QFETCH(int, levelType);
        QFETCH(QString, level);
        QFETCH(QString, freq);
        QFETCH(int, sweepType);
        QFETCH(bool, ok);
        QFETCH(QString, levelColumn);
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        // The order matters: level type and value are entered while the field is still open for
        // editing, and the sweep type that disables it comes last.
        Ctl<QComboBox>(w(), "SweepGraphLevelTypeBox")->setCurrentIndex(levelType);
        Ctl<QLineEdit>(w(), "SweepGraphLevelEdit")->setText(level);
        Ctl<QLineEdit>(w(), "SweepGraphFreqEdit")->setText(freq);
        Ctl<RadioGroup>(w(), "SweepGraphTypeGroup")->SetItemIndex(sweepType);
        Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->setText(QStringLiteral("2"));
        (ok ? Ctl<QPushButton>(w(), "SweepGraphOkBtn") : Ctl<QPushButton>(w(), "SweepGraphCancelBtn"))->click();
        QCOMPARE(f->boxes.Texts(), QStringList());
        QVERIFY(Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
        // A skipped field must not leave the latch set either, since the next Ok would then be
        // spent on clearing it.
        QVERIFY(!w()->Latch().IsSet());
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(3, 1), levelColumn);
        // The field in use is still checked.
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        // Picks the fixed field that is still enabled: the level in a frequency sweep, the
        // frequency in the level sweep of the other rows.
        auto* fixedField = Ctl<QLineEdit>(w(), sweepType == 0 ? "SweepGraphLevelEdit" : "SweepGraphFreqEdit");
        fixedField->setText(QStringLiteral("300"));
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        // The list was empty before, so a size of 1 means that exactly this one field complained.
        QCOMPARE(f->boxes.Texts().size(), 1);
        QVERIFY(!Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
    }

    // Terminate ends the run at once for the user, but the point already begun is allowed to
    // finish. Its value reaches the grid and the chart, not the store.
    void terminateStopsAfterTheReplyUnderWay()
    {
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10"));
        f->sim->ClearLines();
        Ctl<QPushButton>(w(), "SweepGraphStartBtn")->click();
        // Clicked without pumping events in between, so the first point's replies are still
        // outstanding.
        Ctl<QPushButton>(w(), "SweepGraphTerminateBtn")->click();
        QVERIFY(!w()->Core()->Running() && w()->Core()->Idle());
        QVERIFY(Ctl<QPushButton>(w(), "SweepGraphStartBtn")->isEnabled() &&
            !Ctl<QPushButton>(w(), "SweepGraphTerminateBtn")->isEnabled());
        // The point number moves to 2 once the first point is done, which marks the end of the
        // work under way.
        QVERIFY(FormFixture::PumpUntil([this] { return w()->Core()->Sweep().Point() == 2; }, 5000));
        // Goes on pumping for a while so that a line wrongly sent for point 2 would show up in the
        // comparison below.
        FormFixture::Pump(100);
        QCOMPARE(Sent(*f->sim), kPoint1);
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(4, 1), QStringLiteral(" 1.23456 nF"));
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(4, 2), QString());
        QCOMPARE(w()->SweepView()->Chart()->PointCount(0), 1);
        // The grid has the value of point 1 while store A stays empty; after a completed run, as
        // in tenPointRun, both agree.
        QCOMPARE(w()->Core()->SweepValuesA()[0][1], QString());
        QVERIFY(!w()->Core()->Polling() && !w()->Core()->Stepping());
    }

    // Takes Ok on the graph tab through three cases: limits that form a range, limits that do not,
    // and a table without values.
    void graphOkWithYLeftAndTraceBoxes()
    {
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10"));
        RunToEnd();
        Ctl<QPushButton>(w(), "GraphParaBtn")->click();
        // Item 0 is "Auto" and items 1 to 8 name a trace, so item 3 takes its range from the limit
        // fields numbered 3.
        Ctl<RadioGroup>(w(), "SetYAxisLeftGraphRadio")->SetItemIndex(3);
        Ctl<QLineEdit>(w(), "GraphLowerLimitEdit3")->setText(QStringLiteral("10"));
        Ctl<QLineEdit>(w(), "GraphUpperLimitEdit3")->setText(QStringLiteral("50"));
        // Check box 2 stands for series 1. Unchecking it empties the series and makes it inactive,
        // while series 0 keeps its ten points.
        Ctl<QCheckBox>(w(), "GraphCheck2")->setChecked(false);
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QVERIFY(Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
        QVERIFY(!w()->SweepView()->Chart()->Automatic(SweepChart::Axis::Left));
        QCOMPARE(w()->SweepView()->Chart()->Minimum(SweepChart::Axis::Left), 10.0);
        QCOMPARE(w()->SweepView()->Chart()->Maximum(SweepChart::Axis::Left), 50.0);
        QCOMPARE(w()->SweepView()->Chart()->PointCount(0), 10);
        QCOMPARE(w()->SweepView()->Chart()->PointCount(1), 0);
        QVERIFY(!w()->SweepView()->Chart()->Active(1) && w()->SweepView()->Chart()->Active(0));
        // Limits that cannot make a range: a warning, and the axis stays automatic.
        Ctl<QPushButton>(w(), "GraphParaBtn")->click();
        Ctl<RadioGroup>(w(), "SetYAxisLeftGraphRadio")->SetItemIndex(1);
        Ctl<QLineEdit>(w(), "GraphLowerLimitEdit1")->setText(QStringLiteral("50"));
        Ctl<QLineEdit>(w(), "GraphUpperLimitEdit1")->setText(QStringLiteral("10"));
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QCOMPARE(f->boxes.Texts(), QStringList {" ''Graph Limit 1'' over  range! Lower Limit <= Upper Limit !"});
        // The range of 10 to 50 from the earlier Ok does not survive a refused one; the axis falls
        // back to automatic.
        QVERIFY(w()->SweepView()->Chart()->Automatic(SweepChart::Axis::Left));
        QCOMPARE(w()->SweepView()->Chart()->PointCount(0), 10);
        // Logarithmic applies even with the warning about an empty table.
        w()->Core()->SweepResults()->SetRowCount(2);
        // Blanks the one row left under the header, so that the table has nothing measured to
        // draw.
        w()->Core()->SweepResults()->ClearRow(1, 0, 7);
        f->boxes.Clear();
        Ctl<QPushButton>(w(), "GraphParaBtn")->click();
        Ctl<RadioGroup>(w(), "SetSweepGraphAxisScale")->SetItemIndex(1);
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QCOMPARE(f->boxes.Texts(), QStringList {" ''Sweep Result'' has not been measure value !"});
        // The scale is applied in spite of the warning, so the message does not mean that the
        // whole Ok was refused.
        QVERIFY(w()->SweepView()->Chart()->Logarithmic());
    }

    // The choice on the graph tab is provisional: Cancel puts it back with the stored comparison
    // intact, and Ok on "No Compare" discards that data.
    void graphCancelPutsTheCompareChoiceBack()
    {
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("3"));
        Ctl<RadioGroup>(w(), "SetSweepGraphCompare")->SetItemIndex(0);
        RunToEnd();
        // The second run is the comparison, because "Compare" was chosen before the first.
        RunToEnd();
        QVERIFY(w()->Core()->Sweep().CompareStored());
        Ctl<QPushButton>(w(), "GraphParaBtn")->click();
        Ctl<RadioGroup>(w(), "SetSweepGraphCompare")->SetItemIndex(1);
        // The check box follows the choice straight away, so Cancel has to restore the box as well
        // as the group.
        QVERIFY(!Ctl<QCheckBox>(w(), "GraphCheck5")->isEnabled());
        Ctl<QPushButton>(w(), "SweepGraphCancelBtn")->click();
        QCOMPARE(Ctl<RadioGroup>(w(), "SetSweepGraphCompare")->ItemIndex(), 0);
        QVERIFY(w()->Core()->Sweep().CompareStored());
        QVERIFY(Ctl<QCheckBox>(w(), "GraphCheck5")->isEnabled());
        // "No Compare" with Ok drops the comparison run.
        Ctl<QPushButton>(w(), "GraphParaBtn")->click();
        Ctl<RadioGroup>(w(), "SetSweepGraphCompare")->SetItemIndex(1);
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QVERIFY(!w()->Core()->Sweep().CompareStored());
        // Header and three points: the comparison's rows are gone from the table, which had to
        // hold both runs.
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->RowCount(), 4);
        QCOMPARE(w()->Core()->SweepValuesB()[0][1], QString());
        for (int s = 4; s < 8; ++s)
            QCOMPARE(w()->SweepView()->Chart()->PointCount(s), 0);
        // Dropping the comparison leaves the first run's points on the chart.
        QCOMPARE(w()->SweepView()->Chart()->PointCount(0), 3);
    }

    void colourSwatchSetsItsTraceOnly()
    {
        QList<QColor> opened;
        bool accept = true;
        // Stands in for the colour dialog. It notes the colour each request starts with and
        // answers with a fixed one. The lambda refers to local variables, so it has to be taken
        // out before they go out of scope.
        Dialogs::SetAnswerer([&](const Dialogs::Request& r) {
            opened << r.colour;
            Dialogs::Answer a;
            a.accepted = accept;
            a.colour = QColor(1, 2, 3);
            return a;
        });
        Ctl<QPushButton>(w(), "GraphParaBtn")->click();
        // A copy is needed because the panel's own array changes with the first accepted colour.
        uint32_t before[8];
        std::copy(std::begin(w()->SweepView()->ParameterPanel()->GraphColors()),
                  std::end(w()->SweepView()->ParameterPanel()->GraphColors()), before);
        QTest::mouseClick(Ctl<QLabel>(w(), "SetGraphColor3"), Qt::LeftButton);
        // Swatches are numbered from 1 and colours from 0, so swatch 3 changes index 2 and no
        // other.
        QCOMPARE(w()->SweepView()->ParameterPanel()->GraphColors()[2], ColorValue(1, 2, 3));
        for (int k = 0; k < 8; ++k)
            if (k != 2)
                QCOMPARE(w()->SweepView()->ParameterPanel()->GraphColors()[k], before[k]);
        QCOMPARE(Ctl<QLabel>(w(), "SetGraphColor3")->palette().color(QPalette::Window), QColor(1, 2, 3));
        // A disabled compare swatch takes no press; a cancelled dialog changes nothing.
        QTest::mouseClick(Ctl<QLabel>(w(), "SetGraphColor6"), Qt::LeftButton);
        accept = false;
        QTest::mouseClick(Ctl<QLabel>(w(), "SetGraphColor1"), Qt::LeftButton);
        QCOMPARE(w()->SweepView()->ParameterPanel()->GraphColors()[0], before[0]);
        // Two entries for three presses: the disabled swatch 6 opened no dialog. The second
        // dialog, for swatch 1, starts with the colour accepted last and not with that trace's
        // own.
        QCOMPARE(opened, (QList<QColor> {QColor(0, 0, 0), QColor(1, 2, 3)}));
        Dialogs::SetAnswerer({});
    }

    // Compares the saved file byte by byte with a text built here, then checks that declining to
    // overwrite keeps it unchanged.
    void saveWritesTheFileThroughTheButton()
    {
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("2"));
        RunToEnd();
        // A fixed clock makes the time in the file header predictable.
        w()->Header().SetClockOverride(QDateTime(QDate(2026, 12, 22), QTime(1, 2, 3)).toMSecsSinceEpoch());
        QDir().mkpath(w()->Folders().sweepGraphResult);
        const QString chosen = w()->Folders().sweepGraphResult + QStringLiteral("/sweep.txt");
        // The chosen name is not used as it stands: "_SweepGraphResult" goes in before the
        // extension, so "sweep.txt" becomes "sweep_SweepGraphResult.txt".
        const QString written = w()->Folders().sweepGraphResult + QStringLiteral("/sweep_SweepGraphResult.txt");
        // Answers are queued before the click, because the click handles the file dialog before it
        // returns.
        f->boxes.Queue(true, chosen);
        Ctl<QPushButton>(w(), "SweepGraphSaveBtn")->click();
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        // Header values come from the same sources the window uses, so a new version text does not
        // break the comparison. The path is the one actually written, in native separators.
        FileText::HeaderInfo info {QDateTime::fromMSecsSinceEpoch(w()->Header().ClockOverride()),
                                   QDir::toNativeSeparators(written), w()->Header().VersionText(), w()->Header().VersionDateText(),
                                   w()->Header().ExeDateTime(), w()->Core()->SerialNo()};
        QByteArray expected = FileText::FileHeaderBlock(FileText::HeaderVariant::ListFile, info);
        // The monitor reading is taken from the grid, split at the first space into number and
        // unit. The other readings are written out below.
        const QString r1 = Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(6, 1).trimmed();
        const QByteArray mon = r1.section(QLatin1Char(' '), 0, 0).toLatin1();
        const QByteArray monUnit = r1.section(QLatin1Char(' '), 1).trimmed().toLatin1();
        expected += "**********Sweep_Graph_Result**********\r\n";
        // Widths are part of the format: columns are padded on the left, and lines end in CR LF on
        // every platform. The monitor headings carry the chosen names, here Z and OFF.
        expected += QString::asprintf("%6s %9s %12s %12s %10s %6s %10s %6s %16s %6s %16s %6s\r\n", "Step", "Function",
                                      "Freq(kHz)", "Level(V)", "Primary", "Unit", "Second", "Unit", "Monitor(1)_Z",
                                      "Unit", "Monitor(2)_OFF", "Unit")
                        .toLatin1();
        // Two points from 1 to 100 give just the end values. A monitor that is off is written as
        // "(null)" for both value and unit.
        for (const char* step : {"1", "2"})
            expected += QString::asprintf("%6s %9s %12s %12s %10s %6s %10s %6s %16s %6s %16s %6s\r\n", step, "Cs-Rs",
                                          step[0] == '1' ? "1.000" : "100.0", "1.00", "1.23456", "nF", "0.00235",
                                          "ohm", mon.constData(), monUnit.constData(), "(null)", "(null)")
                            .toLatin1();
        expected += "**********END**********\r\n";
        QCOMPARE(bytes, expected);
        // Once more onto the same name: one question; Cancel leaves the file alone.
        f->boxes.Clear();
        f->boxes.Queue(true, chosen);
        // Answers the second question, the one about overwriting; the first answer went to the
        // file dialog.
        f->boxes.Queue(false);
        // A minute later than the first save, so the header is given a different time and a
        // rewritten file would not match the old bytes.
        w()->Header().SetClockOverride(w()->Header().ClockOverride() + 60000);
        Ctl<QPushButton>(w(), "SweepGraphSaveBtn")->click();
        QCOMPARE(f->boxes.Count(QStringLiteral("Overwrite the exists file !")), 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
    }

    // Saves the chart as a picture, first to a usable folder and then to one that does not exist.
    void saveGraphWritesABitmap()
    {
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10"));
        RunToEnd();
        QDir().mkpath(w()->Folders().sweepGraphResult);
        // Given without an extension; the saved file is looked for with ".bmp" added.
        const QString path = w()->Folders().sweepGraphResult + QStringLiteral("/chart");
        f->boxes.Queue(true, path);
        Ctl<QPushButton>(w(), "SweepGraphSaveGraphBtn")->click();
        QImage image(path + QStringLiteral(".bmp"));
        QVERIFY(!image.isNull());
        // The picture has the size of the chart view on the screen, so resizing the window changes
        // the saved file.
        QCOMPARE(image.size(), Ctl<QChartView>(w(), "SweepGraphChart")->size());
        f->boxes.Clear();
        // The folder "gone" is not created, so writing fails. The file dialog is box 0 and the
        // warning about the failure is box 1.
        f->boxes.Queue(true, w()->Folders().sweepGraphResult + QStringLiteral("/gone/chart.bmp"));
        Ctl<QPushButton>(w(), "SweepGraphSaveGraphBtn")->click();
        QCOMPARE(f->boxes.boxes.size(), size_t(2));
        QCOMPARE(f->boxes.boxes[1].kind, Dialogs::Kind::Warning);
    }

    void removeAllEmptiesTableStoresAndChart()
    {
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10"));
        RunToEnd();
        // Declines the question: the table must keep its eleven rows.
        f->boxes.Queue(false);
        Ctl<QPushButton>(w(), "SweepGraphRemoveBtn")->click();
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->RowCount(), 11);
        f->boxes.Clear();
        // Nothing is queued this time, and the rows do go: the fixture accepts a question that has
        // no prepared answer.
        Ctl<QPushButton>(w(), "SweepGraphRemoveBtn")->click();
        QCOMPARE(f->boxes.Texts(), QStringList {"Sure you remove all ''Sweep Result'' ?"});
        // An emptied table keeps its header and one blank row instead of shrinking to the header
        // alone.
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->RowCount(), 2);
        QCOMPARE(Ctl<StringGrid>(w(), "SweepResultGrid")->Cell(1, 1), QString());
        QCOMPARE(w()->Core()->SweepValuesA()[0][1], QString());
        for (int s = 0; s < 8; ++s)
            QCOMPARE(w()->SweepView()->Chart()->PointCount(s), 0);
        QCOMPARE(w()->Core()->Sweep().RunNumber(), 1);
        f->boxes.Clear();
        Ctl<QPushButton>(w(), "SweepGraphStartBtn")->click();
        // Removing the results also withdraws the confirmed parameters, so Start warns as it does
        // in a new window.
        QCOMPARE(f->boxes.Texts(), QStringList {" ''Sweep Parameter'' has not been Set !"});
    }
    // Covers the keyboard: Return checks a field without setting the latch, Enter reformats an
    // accepted value, and unsuitable characters are dropped as they are typed.
    void enterChecksWithoutTheLatchAndKeysAreFiltered()
    {
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->setText(QStringLiteral("0"));
        QTest::keyClick(Ctl<QLineEdit>(w(), "SweepGraphPointEdit"), Qt::Key_Return);
        QCOMPARE(f->boxes.Texts(), QStringList {" ''Point'' over  range!  1 <= Point <= 1000 !"});
        // Focus has not left the field, so the latch stays clear and the next Ok would not be lost
        // on clearing it.
        QVERIFY(!w()->Latch().IsSet());
        // ABS brings up the nominal field, which is hidden otherwise and is typed into below.
        Ctl<QComboBox>(w(), "SweepGraphMon1Box")->setCurrentIndex(6); // ABS
        Activate(Ctl<QComboBox>(w(), "SweepGraphMon1Box"));
        Ctl<QLineEdit>(w(), "SweepGraphNomEdit")->clear();
        QTest::keyClicks(Ctl<QLineEdit>(w(), "SweepGraphNomEdit"), QStringLiteral("1a2.-5"));
        // The filter judges single characters, not the number as a whole: the letter is dropped,
        // but a minus in the middle gets through.
        QCOMPARE(Ctl<QLineEdit>(w(), "SweepGraphNomEdit")->text(), QStringLiteral("12.-5"));
        QTest::keyClick(Ctl<QLineEdit>(w(), "SweepGraphNomEdit"), Qt::Key_Backspace);
        // Backspace does not alter the text of this field.
        QCOMPARE(Ctl<QLineEdit>(w(), "SweepGraphNomEdit")->text(), QStringLiteral("12.-5"));
        Ctl<QLineEdit>(w(), "SweepGraphNomEdit")->setText(QStringLiteral("5"));
        QTest::keyClick(Ctl<QLineEdit>(w(), "SweepGraphNomEdit"), Qt::Key_Enter);
        // Accepted input is rewritten with five decimals, so 5 becomes 5.00000.
        QCOMPARE(Ctl<QLineEdit>(w(), "SweepGraphNomEdit")->text(), QStringLiteral("5.00000"));
        Ctl<QLineEdit>(w(), "GraphLowerLimitEdit2")->clear();
        QTest::keyClicks(Ctl<QLineEdit>(w(), "GraphLowerLimitEdit2"), QStringLiteral("+1x.5 "));
        // The limit fields let a plus sign through, while the letter and the space are dropped.
        QCOMPARE(Ctl<QLineEdit>(w(), "GraphLowerLimitEdit2")->text(), QStringLiteral("+1.5"));
    }

    // Uses real focus changes instead of a posted event, so the window must be shown and active
    // first; otherwise the application has no focus widget to compare.
    void leavingAFieldChecksIt()
    {
        w()->show();
        QVERIFY(QTest::qWaitForWindowActive(w()));
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        Ctl<QLineEdit>(w(), "SweepGraphStartEdit")->setFocus();
        QCOMPARE(QApplication::focusWidget(), Ctl<QLineEdit>(w(), "SweepGraphStartEdit"));
        Ctl<QLineEdit>(w(), "SweepGraphStartEdit")->setText(QStringLiteral("400"));
        // Moving to another field triggers the check of the one being left. 400 is refused, and
        // focus comes back to Start.
        Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->setFocus();
        QCOMPARE(f->boxes.Texts(), QStringList {" '' Start '' over  range! Start <= End !"});
        QVERIFY(w()->Latch().IsSet());
        QCOMPARE(QApplication::focusWidget(), Ctl<QLineEdit>(w(), "SweepGraphStartEdit"));
        Ctl<QLineEdit>(w(), "SweepGraphStartEdit")->setText(QStringLiteral("5"));
        Ctl<QLineEdit>(w(), "SweepGraphPointEdit")->setFocus();
        // A passing check on leaving takes away the latch that the refusal had set, and adds no
        // second message.
        QVERIFY(!w()->Latch().IsSet());
        QCOMPARE(f->boxes.Texts().size(), 1);
    }

    void previewGoesThroughTheReportSeam()
    {
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10"));
        RunToEnd();
        int previews = 0;
        // Replaces the preview dialog, which would otherwise wait for the user. The count goes up
        // before the comparison, so a wrong orientation still counts as one preview; a failure in
        // the lambda leaves only the lambda.
        SweepReport::SetPreviewRunner([&](QPrintPreviewDialog&, QPrinter& printer) {
            ++previews;
            QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        });
        Ctl<QPushButton>(w(), "SweepGraphPreviewBtn")->click();
        // Taken out at once, because the lambda refers to the local counter.
        SweepReport::SetPreviewRunner({});
        QCOMPARE(previews, 1);
    }

    // Each "Y Left" item lies whole on the "Graph Parameter" tab: a click at its
    // centre reaches it and chooses it.
    void yLeftItemsTakeAClick()
    {
        // A fixed window size, since whether the items fit depends on the space the tab gets.
        w()->resize(1101, 621);
        w()->show();
        w()->SetTabShown(w()->SweepGraphTab(), true);
        w()->LCRPag()->setCurrentWidget(w()->SweepGraphTab());
        Ctl<QPushButton>(w(), "GraphParaBtn")->click();
        // Positions are reliable only once the window has been laid out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        auto* yLeft = Ctl<RadioGroup>(w(), "SetYAxisLeftGraphRadio");
        const QList<QRadioButton*> items = yLeft->findChildren<QRadioButton*>();
        // "Auto" and one item for each of the eight traces.
        QCOMPARE(items.size(), 9);
        // From "8" back to "Auto", so that every click changes the choice.
        for (int i = 8; i >= 0; --i) {
            QCOMPARE(items[i]->text(), Ctl<RadioGroup>(w(), "SetYAxisLeftGraphRadio")->ItemText(i));
            const QPoint centre = items[i]->mapTo(w(), items[i]->rect().center());
            // childAt returns the topmost visible child at that point. If another widget covers
            // the item or its centre is cut off, something else comes back and the comparison
            // fails.
            QWidget* hit = w()->childAt(centre);
            QCOMPARE(hit, static_cast<QWidget*>(items[i]));
            // The click goes to the widget that was hit, so the point is mapped back from window
            // to widget coordinates.
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(w(), centre));
            QCOMPARE(Ctl<RadioGroup>(w(), "SetYAxisLeftGraphRadio")->ItemIndex(), i);
        }
    }

    // The legend panels take their traces' colours with a caption that reads on
    // each: white on blue, green, purple and maroon, black on the light ones.
    void legendCaptionsRead()
    {
        const QColor black(Qt::black);
        const QColor white(Qt::white);
        // One caption colour for each trace in order; labels count from 1, this array from 0.
        const QColor captions[8] = {white, white, black, white, black, white, black, black};
        for (int k = 1; k <= 8; ++k) {
            const QPalette p = Ctl<QLabel>(w(), QStringLiteral("GraphTypeStatus%1").arg(k))->palette();
            QCOMPARE(p.color(QPalette::Window), SweepChart::ToColour(DefaultGraphColors()[k - 1]));
            QCOMPARE(p.color(QPalette::WindowText), captions[k - 1]);
            // The disabled palette group must match too, or a caption would change its colour when
            // its label is disabled.
            QCOMPARE(p.color(QPalette::Disabled, QPalette::WindowText), captions[k - 1]);
        }
        // A colour chosen for a trace brings its own caption colour at the next redraw.
        SetUp(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10"));
        RunToEnd();
        // Yellow for trace 1 and dark blue for trace 3 reverse both captions: trace 1 goes from
        // white to black and trace 3 from black to white.
        w()->SweepView()->ParameterPanel()->SetTraceColour(0, ColorValue(255, 255, 0));
        w()->SweepView()->ParameterPanel()->SetTraceColour(2, ColorValue(0, 0, 128));
        Ctl<QPushButton>(w(), "GraphParaBtn")->click();
        // Ok on the graph tab redraws the chart, and with it the legend takes the new colours.
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        QCOMPARE(Ctl<QLabel>(w(), "GraphTypeStatus1")->palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(Ctl<QLabel>(w(), "GraphTypeStatus1")->palette().color(QPalette::WindowText), black);
        QCOMPARE(Ctl<QLabel>(w(), "GraphTypeStatus3")->palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(Ctl<QLabel>(w(), "GraphTypeStatus3")->palette().color(QPalette::WindowText), white);
        // They stand on black, as the chart does.
        w()->resize(1101, 621);
        w()->show();
        w()->SetTabShown(w()->SweepGraphTab(), true);
        w()->LCRPag()->setCurrentWidget(w()->SweepGraphTab());
        FormFixture::Pump(50);
        QWidget* page = Ctl<QLabel>(w(), "GraphTypeStatus1")->parentWidget();
        const QImage shot = page->grab().toImage();
        // The geometry is relative to the parent, which is the very page that was grabbed, so it
        // indexes the picture directly.
        const QRect legend = Ctl<QLabel>(w(), "GraphTypeStatus1")->geometry();
        // Looks three pixels outside the label, to the left and below, where the background shows
        // and not the label's own colour.
        QCOMPARE(shot.pixelColor(legend.left() - 3, legend.center().y()), black);
        QCOMPARE(shot.pixelColor(legend.center().x(), legend.bottom() + 3), black);
    }

    // A compared run on the screen and the parameter panel over it, saved as pictures when
    // TAVRION_SCREENSHOT_DIR names a folder.
    void screenOfAComparedRun()
    {
        w()->resize(1101, 621);
        w()->show();
        w()->SetTabShown(w()->SweepGraphTab(), true);
        w()->LCRPag()->setCurrentWidget(w()->SweepGraphTab());
        SetUp(QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("60"));
        double scale = 1;
        // A made-up reading for point p. The primary value falls from about 681 pF at p = 1 to
        // about 405 pF at p = 60, the second rises by 1 per point, and the third falls as 1e6 / (p
        // + 5). The scale is taken by reference, so a later change affects the next call.
        auto reading = [&](int p) {
            return QString::asprintf("%+.5e,%+.5e,%+.5e,%+.5e", scale * (400 + 300 * std::exp(-p / 15.0)) * 1e-12,
                                     scale * (40 + p), 1e6 / (p + 5), 1.0);
        };
        // Loads the matching reply whenever the core announces a point, so the simulated
        // instrument follows the sweep.
        const QMetaObject::Connection follow = connect(w()->Core(), &InstrumentCore::SweepPointCurrent, this,
                [&](int point) { f->sim->Set(QStringLiteral("FETC:IMP"), reading(point)); });
        // Loaded in advance, so that the first point has its reading ready when the run starts.
        f->sim->Set(QStringLiteral("FETC:IMP"), reading(1));
        RunToEnd();
        // As the operator does it: "Compare" chosen after the first run, whose redraw
        // shows the comparison traces from then on.
        Ctl<QPushButton>(w(), "GraphParaBtn")->click();
        Ctl<RadioGroup>(w(), "SetSweepGraphCompare")->SetItemIndex(0);
        Ctl<QPushButton>(w(), "SweepGraphOkBtn")->click();
        // Active before it has any values: choosing the comparison shows its traces, and the
        // second run fills them.
        QVERIFY(w()->SweepView()->Chart()->Active(4));
        // The second run lies 20 percent higher, about 817 pF at its first point, so the curves
        // stand apart and the HighestY comparison below has a definite result.
        scale = 1.2;
        // Needed again because the last reply loaded was for point 60 of the first run, at the old
        // scale.
        f->sim->Set(QStringLiteral("FETC:IMP"), reading(1));
        RunToEnd();
        // The slot refers to local variables and must not run after this function ends.
        disconnect(follow);
        for (int s = 0; s < 8; ++s)
            QCOMPARE(w()->SweepView()->Chart()->PointCount(s), 60);
        QVERIFY(w()->SweepView()->Chart()->HighestY(4) > w()->SweepView()->Chart()->HighestY(0));
        FormFixture::Pump(100);
        const QImage shot = w()->grab().toImage();
        QSet<QRgb> colours;
        // The chart's rectangle in window coordinates, since the picture shows the whole window.
        const QRect chart(Ctl<QChartView>(w(), "SweepGraphChart")->mapTo(w(), QPoint(0, 0)),
            Ctl<QChartView>(w(), "SweepGraphChart")->size());
        for (int y = chart.top(); y < chart.bottom(); y += 2)
            for (int x = chart.left(); x < chart.right(); x += 2)
                colours.insert(shot.pixel(x, y));
        // Counts distinct colours at every second pixel in both directions. A blank chart would
        // give very few, so six is a low bar that shows something was drawn.
        QVERIFY(colours.size() >= 6);
        VERIFY_WHOLE(w());
        const QString dir = qEnvironmentVariable("TAVRION_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            QVERIFY(shot.save(dir + QStringLiteral("/12-sweep-graph.png")));
        // Lets pending painting finish, checks the layout and saves the picture when a folder is
        // given. The layout is checked even without a folder. A failed check returns from the
        // lambda alone.
        auto keep = [&](const char* name) {
            FormFixture::Pump(50);
            VERIFY_WHOLE(w());
            if (!dir.isEmpty())
                QVERIFY(w()->grab().toImage().save(dir + QLatin1Char('/') + QLatin1String(name)));
        };
        // The parameter panel over the finished run, on each of its tabs.
        Ctl<QPushButton>(w(), "SweepParaBtn")->click();
        QVERIFY(!Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
        keep("13-sweep-parameter.png");
        Ctl<QPushButton>(w(), "SweepGraphCancelBtn")->click();
        Ctl<QPushButton>(w(), "GraphParaBtn")->click();
        // The graph button opens the same panel on its other tab, so one Cancel button serves
        // both.
        QCOMPARE(Ctl<QTabWidget>(w(), "SweepGraphParaPage")->currentWidget(), Ctl<QWidget>(w(), "GraphParaTab"));
        keep("14-graph-parameter.png");
        Ctl<QPushButton>(w(), "SweepGraphCancelBtn")->click();
        QVERIFY(Ctl<QWidget>(w(), "SweepGraphParaPanel")->isHidden());
        Ctl<QTabWidget>(w(), "SweepGraphResultPage")->setCurrentIndex(1);
        keep("15-sweep-result.png");
        // The monitor headers fit whichever monitor names them.
        for (const QString& monitor : Names::Monitors()) {
            // Written straight into the header cells, row 0 of columns 6 and 7, so every monitor
            // name is tried without a run for each.
            Ctl<StringGrid>(w(), "SweepResultGrid")->SetCell(6, 0, QStringLiteral("Monitor(1)_") + monitor);
            Ctl<StringGrid>(w(), "SweepResultGrid")->SetCell(7, 0, QStringLiteral("Monitor(2)_") + monitor);
            VERIFY_WHOLE(Ctl<StringGrid>(w(), "SweepResultGrid"));
        }
    }
};

// Supplies main with the application object that widgets need. The generated .moc file is included
// after it because a class with Q_OBJECT declared in a source file needs its meta-object code
// there.
QTEST_MAIN(SweepUiTest)
#include "tst_sweepui.moc"
