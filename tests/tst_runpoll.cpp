// The poll of a list or sweep run through the window against the simulated
// instrument: a run started after a lost line and a reconnect measures (the
// page code is Off beneath the tab), and a run whose instrument falls silent
// is asked again, then ends as by Terminate with one warning, Start usable.
#include "sim/FormFixture.h"
#include "sim/ListMeasAccess.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "listtest/core/StepTable.h"
#include "platform/Grid.h"
#include "platform/core/SerialLink.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTabBar>
#include <QtTest>

namespace {
using Action = SimInstrument::Action;
const QString kPoll = QStringLiteral("FETC:IMP?");
const QString kNoReply = QStringLiteral("''KRT-3190'' No Reply !  The run is terminated !");
const QString kOffLine = QStringLiteral("''KRT-3190'' ComPort Off_Line !");

enum class Run { List, Sweep };

// Three steps at 1 kHz and 1 V, Cs-Rs, Lp-Q, Cs-Rs; no limits.
void WriteSteps(StepTable& t)
{
    t.InsertGridRow(1);
    t.InsertGridRow(2);
    t.InsertGridRow(3);
    t.Renumber();
    const char* functions[] = {"Cs-Rs", "Lp-Q", "Cs-Rs"};
    for (int r = 1; r <= 3; ++r) {
        t.SetCell(StepCol::Function, r, QString::fromLatin1(functions[r - 1]));
        t.SetCell(StepCol::Mon1, r, QStringLiteral("OFF"));
        t.SetCell(StepCol::Mon2, r, QStringLiteral("OFF"));
        t.SetCell(StepCol::LimitType, r, QStringLiteral("OFF"));
    }
}

// On line, on the run's tab entered from MEAS DISPLAY's title, the list or the
// sweep of three points set up, the poll quick.
void EnterRunTab(FormFixture& f, Run run)
{
    ConnectThroughPanel(f);
    PlaceOnPanel(f.form.get(), Page::MeasDisplay, 0);
    EditPanel(f)->CompOn = 0;
    f->Core()->SetSetting(&PanelSettings::AvgCount, 1);
    f->Core()->SetPollInterval(100);
    f->Panel()->SoftKeyPressed(run == Run::List ? 3 : 4);
    if (run == Run::List) {
        WriteSteps(*f->Core()->ListSetupTable());
    } else {
        Ctl<QPushButton>(f, "SweepParaBtn")->click();
        Ctl<QLineEdit>(f, "SweepGraphStartEdit")->setText(QStringLiteral("1"));
        Ctl<QLineEdit>(f, "SweepGraphEndEdit")->setText(QStringLiteral("3"));
        Ctl<QLineEdit>(f, "SweepGraphPointEdit")->setText(QStringLiteral("3"));
        Ctl<QPushButton>(f, "SweepGraphOkBtn")->click();
    }
    f.sim->ClearLines();
    f.boxes.Clear();
}

QPushButton* StartBtn(FormFixture& f, Run run)
{
    return run == Run::List ? Ctl<QPushButton>(f, "ListMeasStartBtn") : Ctl<QPushButton>(f, "SweepGraphStartBtn");
}
QPushButton* TerminateBtn(FormFixture& f, Run run)
{
    return Ctl<QPushButton>(f, run == Run::List ? "ListMeasTerminateBtn" : "SweepGraphTerminateBtn");
}
QWidget* RunTab(FormFixture& f, Run run) { return run == Run::List ? f->ListMeasTab() : f->SweepGraphTab(); }

// The primary value of result row `row`.
QString Primary(FormFixture& f, Run run, int row)
{
    return run == Run::List ? MeasGrid(f)->Cell(7, row) : Ctl<StringGrid>(f, "SweepResultGrid")->Cell(4, row);
}

bool RunEnded(FormFixture& f) { return !f->Core()->Running() && f->Core()->Idle() && !f->Core()->Stepping(); }
} // namespace

Q_DECLARE_METATYPE(Run)

class RunPollTest : public QObject {
    Q_OBJECT

    void runs_data()
    {
        QTest::addColumn<Run>("run");
        QTest::newRow("List Meas") << Run::List;
        QTest::newRow("Sweep Graph") << Run::Sweep;
    }

private slots:
    void aRunStartedAfterALostLineAndAReconnectMeasures_data() { runs_data(); }
    void aRunStartedAfterALostLineAndAReconnectMeasures()
    {
        QFETCH(Run, run);
        FormFixture f;
        EnterRunTab(f, run);
        // The cable pulled and put back: a DSR change, the port left open.
        emit f->Core()->LCRCom()->DsrChanged();
        QCOMPARE(f.boxes.Texts(), QStringList {kOffLine});
        QCOMPARE(f->Core()->CurrentPage(), int(Page::Off));
        QVERIFY(!f->Core()->LinkOnline());
        ConnectThroughPanel(f);
        QVERIFY(f->Core()->LinkOnline());
        QCOMPARE(f->LCRPag()->currentWidget(), RunTab(f, run));
        f.boxes.Clear();

        StartBtn(f, run)->click();
        QVERIFY(f->Core()->Running());
        QVERIFY(FormFixture::PumpUntil([&] { return RunEnded(f); }, 5000));
        for (int row = 1; row <= 3; ++row)
            QCOMPARE(Primary(f, run, row), row == 2 && run == Run::List ? QStringLiteral(" 2.20000 mH")
                                                                        : QStringLiteral(" 1.23456 nF"));
        QVERIFY(StartBtn(f, run)->isEnabled());
        QVERIFY(!TerminateBtn(f, run)->isEnabled());
        QVERIFY(!f->Core()->Polling());
        // Each point asked for once: the replies all reached the run.
        QCOMPARE(f.sim->Count(kPoll), 3);
        QCOMPARE(f.boxes.Texts(), QStringList());
    }

    // While the run goes on after the lost line its tab stays, as any run's.
    void aRunStartedAfterALostLineHoldsItsTab()
    {
        FormFixture f;
        EnterRunTab(f, Run::List);
        emit f->Core()->LCRCom()->DsrChanged();
        ConnectThroughPanel(f);
        f.sim->Always(kPoll, Action::Silent);
        f.boxes.Clear();
        Ctl<QPushButton>(f, "ListMeasStartBtn")->click();
        QVERIFY(f->Core()->Running());
        // The operator's click on the tab, as the tab bar reports it.
        emit f->LCRPag()->tabBar()->tabBarClicked(f->LCRPag()->indexOf(f->ListSetupTab()));
        f->LCRPag()->setCurrentWidget(f->ListSetupTab());
        QCOMPARE(f->LCRPag()->currentWidget(), f->ListMeasTab());
        Ctl<QPushButton>(f, "ListMeasTerminateBtn")->click();
    }

    void aRunWhoseInstrumentFallsSilentSaysSoOnce_data() { runs_data(); }
    void aRunWhoseInstrumentFallsSilentSaysSoOnce()
    {
        QFETCH(Run, run);
        FormFixture f;
        EnterRunTab(f, run);
        // The first reading comes, then nothing more.
        f.sim->Script(kPoll, Action::Answer);
        f.sim->Always(kPoll, Action::Silent);
        StartBtn(f, run)->click();
        QVERIFY(FormFixture::PumpUntil([&] { return !f.boxes.boxes.empty(); }, 6000));
        QCOMPARE(f.boxes.Texts(), QStringList {kNoReply});
        QCOMPARE(f.boxes.boxes[0].kind, Dialogs::Kind::Warning);
        QCOMPARE(f.boxes.boxes[0].caption, QStringLiteral("Warning"));
        // Asked again and again before it gave up; now idle as after Terminate.
        const int polls = f.sim->Count(kPoll);
        QVERIFY2(polls >= 1 + 5, qPrintable(QString::number(polls)));
        QVERIFY(RunEnded(f));
        QVERIFY(!f->Core()->Polling());
        QVERIFY(StartBtn(f, run)->isEnabled());
        QVERIFY(!TerminateBtn(f, run)->isEnabled());
        QCOMPARE(Primary(f, run, 1), QStringLiteral(" 1.23456 nF"));
        QCOMPARE(Primary(f, run, 2), QString());
        FormFixture::Pump(300);
        QCOMPARE(f.sim->Count(kPoll), polls);
        QCOMPARE(f.boxes.boxes.size(), size_t(1));

        // The instrument answers again: Start runs the whole list or sweep.
        f.sim->Always(kPoll, Action::Answer);
        f.sim->ClearLines();
        StartBtn(f, run)->click();
        QVERIFY(FormFixture::PumpUntil([&] { return RunEnded(f); }, 5000));
        QCOMPARE(Primary(f, run, 3), QStringLiteral(" 1.23456 nF"));
        QCOMPARE(f.sim->Count(kPoll), 3);
        QCOMPARE(f.boxes.boxes.size(), size_t(1));
    }
};

QTEST_MAIN(RunPollTest)
#include "tst_runpoll.moc"
