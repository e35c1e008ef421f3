// The list run on the instrument core against the simulated instrument: the
// exact lines of every step in order, the pauses, the result rows and the run
// state at the end, for "Seq" and "Step" runs, Terminate with a reply under
// way, DCR steps and the ALC triple trigger. No window: Start is pressed as
// the Start key does, and the core's own poll and step timers and its receive
// handler carry the run on.
#include "link/core/InstrumentCore.h"
#include "link/core/ListRun.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"
#include "sim/CoreFixture.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
const QString kCap = QStringLiteral("Cs-Rs|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|Primary|nF|1.00000|2.00000");
const QString kInd = QStringLiteral("Lp-Q|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|OFF|mH|0|0");
const QString kDcr = QStringLiteral("DCR|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|Primary|kohm|4.00000|5.00000");

class ListRunFixture : public CoreFixture {
public:
    ListRunFixture() : events(core)
    {
        QVERIFY(OpenPort(5));
        core.SetCurrentPage(Page::ListMeas);
        core.SetSetting(&PanelSettings::AvgCount, 1);
        // A quicker poll than FAST's 100 ms: the lines are the same, the test is shorter.
        core.SetPollInterval(30);
    }

    // Start pressed with the loop field reading `loops`.
    ListStart::Kind Start(const QString& loops, bool seqMode = true) { return core.StartList(loops, seqMode).kind; }

    // Lets the core's timers and receive handler work until `event` is reported.
    bool RunUntil(const char* event)
    {
        return ::RunUntil([&] { return events.Has(event); });
    }
    // Lets them work until nothing is left to do: no poll, no step pending.
    bool RunUntilQuiet()
    {
        return ::RunUntil([&] { return !core.Polling() && !core.Stepping(); });
    }

    QStringList Row(int row) const
    {
        QStringList cells;
        for (int col = 0; col < ListResultTable::kColumns; ++col)
            cells << core.ListMeasTable()->Cell(col, row);
        return cells;
    }

    RunEvents events;
};

const QStringList kCapLines {"FUNC Cs-Rs;:FUNC?", "FUNC:MON1 OFF;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?",
                             "FREQ 1.000k;:FREQ?", "LEV:VOLT 1.00;:VOLT?", "TRIG", "FETC:IMP?"};
// Each verified setting: its line's query pause and the read-back wait; a
// frequency waits the settle time in between. 1 kHz at MED: 225 ms.
const QList<int> kCapPauses {50, 100, 50, 100, 50, 100, 50, 225, 100, 50, 100, 225, 100};

const QStringList kCapRow {"", "", "Cs-Rs", "OFF", "OFF", "1.000 kHz", "1.00 V", " 1.23456 nF", " 0.00235  ohm",
                           "", "", "PASS"};
const QStringList kIndRow {"", "", "Lp-Q", "OFF", "OFF", "1.000 kHz", "1.00 V", " 2.20000 mH", " 15.0000   ", "", "",
                           ""};
const QStringList kDcrRow {"", "", "DCR", "OFF", "OFF", "", "", " 4.70000 kohm", "", "", "", "PASS"};

QStringList RowOf(int loop, int step, QStringList cells)
{
    cells[0] = QString::number(loop);
    cells[1] = QString::number(step);
    return cells;
}
} // namespace

class ListRunSimTest : public QObject {
    Q_OBJECT

private slots:
    void seqRunOfThreeStepsAndTwoLoops()
    {
        ListRunFixture f;
        FillStepTable(*f->ListSetupTable(), {kCap, kInd, kDcr});
        QCOMPARE(f.Start(QStringLiteral("2")), ListStart::FreshRun);
        QVERIFY(f.RunUntil("list ended"));

        const QStringList loop = kCapLines + QStringList {"FUNC Lp-Q;:FUNC?", "TRIG", "FETC:IMP?"}
                                 + QStringList {"FUNC DCR;:FUNC?", "TRIG", "FETC:IMP?"};
        QCOMPARE(f.Sent(), loop + loop);
        const QList<int> loopPauses = kCapPauses + QList<int> {50, 100, 225, 100} + QList<int> {50, 100, 100};
        QCOMPARE(f.pauses, loopPauses + loopPauses);

        QCOMPARE(f->ListMeasTable()->RowCount(), 7);
        const QList<QStringList> rows {RowOf(1, 1, kCapRow), RowOf(1, 2, kIndRow), RowOf(1, 3, kDcrRow),
                                       RowOf(2, 1, kCapRow), RowOf(2, 2, kIndRow), RowOf(2, 3, kDcrRow)};
        for (int r = 0; r < rows.size(); ++r)
            QCOMPARE(f.Row(r + 1), rows[r]);

        QCOMPARE(f->Phase(), RunPhase::Idle);
        QVERIFY(f->ListOwnsReplies());
        QVERIFY(!f->List().ReplyPending());
        QCOMPARE(f->List().Step(), 3);
        QCOMPARE(f->List().Loop(), 2);
        QCOMPARE(f->List().Row(), 6);
        QVERIFY(!f->Polling());
        QVERIFY(!f->Stepping());
    }

    // One step for three loops: rows (1, 1), (2, 1), (3, 1), by the count held since Start.
    void oneStepForThreeLoops()
    {
        ListRunFixture f;
        FillStepTable(*f->ListSetupTable(), {kInd});
        QCOMPARE(f.Start(QStringLiteral("3")), ListStart::FreshRun);
        QCOMPARE(f->List().Loops(), 3);
        // Start again while running does nothing.
        QCOMPARE(f.Start(QStringLiteral("3")), ListStart::Ignore);
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), 1);
        QVERIFY(f.RunUntil("list ended"));
        QCOMPARE(f.events.log.filter(QStringLiteral("recorded")), (QStringList {"recorded 1", "recorded 2", "recorded 3"}));
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(f.Row(r), RowOf(r, 1, kIndRow));
        // Every loop's first step compares with the blank step: all its settings again.
        QCOMPARE(f.sim->Count(QStringLiteral("FUNC Lp-Q;:FUNC?")), 3);
    }

    void stepRunMeasuresOneStepPerStart()
    {
        ListRunFixture f;
        FillStepTable(*f->ListSetupTable(), {kCap, kInd});
        QSignalSpy phases(&f.core, &InstrumentCore::RunPhaseChanged);
        QCOMPARE(f.Start(QStringLiteral("1"), false), ListStart::FreshRun);
        QVERIFY(f.RunUntil("paused"));
        QCOMPARE(f->Phase(), RunPhase::Paused);
        QCOMPARE(f->List().Row(), 2);
        QCOMPARE(f->List().Step(), 2);
        QVERIFY(!f->Polling());

        f.sim->ClearLines();
        f.pauses.clear();
        QCOMPARE(f.Start(QStringLiteral("1"), false), ListStart::NextStep);
        // A second press before the reply would program and trigger the step again.
        QCOMPARE(f.Start(QStringLiteral("1"), false), ListStart::Ignore);
        QCOMPARE(f.Sent(), (QStringList {"FUNC Lp-Q;:FUNC?", "TRIG"}));
        QCOMPARE(f.pauses, (QList<int> {50, 100, 225, 100}));
        QVERIFY(f.RunUntil("list ended"));
        QVERIFY(f.RunUntilQuiet());
        QCOMPARE(f->Phase(), RunPhase::Idle);
        QCOMPARE(f.Row(1), RowOf(1, 1, kCapRow));
        QCOMPARE(f.Row(2), RowOf(1, 2, kIndRow));
        QCOMPARE(f->ListMeasTable()->RowCount(), 3);
        QCOMPARE(phases.size(), 3);
        QCOMPARE(phases[0][0].value<RunPhase>(), RunPhase::Running);
        QCOMPARE(phases[1][0].value<RunPhase>(), RunPhase::Paused);
        QCOMPARE(phases[2][0].value<RunPhase>(), RunPhase::Idle);
    }

    void terminateWithAReplyUnderWay()
    {
        ListRunFixture f;
        FillStepTable(*f->ListSetupTable(), {kCap, kInd});
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::FreshRun);
        f->TerminateList();
        QVERIFY(f->Idle());
        QVERIFY(!f->ListOwnsReplies());
        // The reply still comes: written, judged and counted, but no step follows.
        QVERIFY(f.RunUntil("recorded 1"));
        QVERIFY(f.RunUntilQuiet());
        QCOMPARE(f.Row(1), RowOf(1, 1, kCapRow));
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), 1);
        QCOMPARE(f->List().Step(), 2);
        QCOMPARE(f->List().Row(), 2);
        QVERIFY(!f.events.Has("list ended"));
        // The next Start begins afresh.
        f.sim->ClearLines();
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::FreshRun);
        QCOMPARE(f->ListMeasTable()->RowCount(), 2);
        QCOMPARE(f.Row(1), (QStringList {"1", "1", "Cs-Rs", "OFF", "OFF", "1.000 kHz", "1.00 V", "", "", "", "", ""}));
        QCOMPARE(f.Sent(), kCapLines.mid(0, 6));
        f->TerminateList();
        QVERIFY(f.RunUntilQuiet());
    }

    void dcrStepAfterADcrStep()
    {
        ListRunFixture f;
        FillStepTable(*f->ListSetupTable(), {kDcr, kDcr, kCap});
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::FreshRun);
        QVERIFY(f.RunUntil("list ended"));
        // Each DCR step sends "FUNC DCR" and waits no settle time; the step after
        // them compares with the DCR row's cells, so only its function goes.
        QCOMPARE(f.Sent(), (QStringList {"FUNC DCR;:FUNC?", "TRIG", "FETC:IMP?", "FUNC DCR;:FUNC?", "TRIG", "FETC:IMP?",
                                         "FUNC Cs-Rs;:FUNC?", "TRIG", "FETC:IMP?"}));
        QCOMPARE(f.pauses, (QList<int> {50, 100, 100, 50, 100, 100, 50, 100, 225, 100}));
        QCOMPARE(f.Row(1), RowOf(1, 1, kDcrRow));
        QCOMPARE(f.Row(2), RowOf(1, 2, kDcrRow));
        QCOMPARE(f.Row(3), RowOf(1, 3, kCapRow));
    }

    void alcTriggersTheFirstStepThreeTimes()
    {
        ListRunFixture f;
        f->SetSetting(&PanelSettings::ALCOn, 1);
        // Left from an earlier run: Start counts afresh.
        f->PlaceRun(RunPhase::Idle, nullptr, &f->List(), 2);
        FillStepTable(*f->ListSetupTable(), {kInd, kInd, kInd});
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::FreshRun);
        QCOMPARE(f->AlcTriggers(), 0);
        QVERIFY(f.RunUntil("list ended"));
        QCOMPARE(f->AlcTriggers(), 2);
        // The replies to the extra triggers are not decoded: one reading per row.
        QCOMPARE(f.events.log.filter(QStringLiteral("recorded")), (QStringList {"recorded 1", "recorded 2", "recorded 3"}));
        QCOMPARE(f.events.log.filter(QStringLiteral("reading")).size(), 3);
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), 5);
        QCOMPARE(f->ListMeasTable()->RowCount(), 4);
        // The extra triggers wait only the command layer's pause, then poll.
        QCOMPARE(f.Sent(), (QStringList {"FUNC Lp-Q;:FUNC?", "FUNC:MON1 OFF;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?",
                                         "FREQ 1.000k;:FREQ?", "LEV:VOLT 1.00;:VOLT?", "TRIG", "FETC:IMP?", "TRIG",
                                         "FETC:IMP?", "TRIG", "FETC:IMP?", "TRIG", "FETC:IMP?", "TRIG", "FETC:IMP?"}));
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(f.Row(r), RowOf(1, r, kIndRow));
    }

    // In the "Step" mode every press resets the count: each step is triggered three times.
    void alcInTheStepModeTriggersEveryStepThreeTimes()
    {
        ListRunFixture f;
        f->SetSetting(&PanelSettings::ALCOn, 1);
        FillStepTable(*f->ListSetupTable(), {kInd, kInd});
        QCOMPARE(f.Start(QStringLiteral("1"), false), ListStart::FreshRun);
        QVERIFY(f.RunUntil("paused"));
        QCOMPARE(f.Start(QStringLiteral("1"), false), ListStart::NextStep);
        QVERIFY(f.RunUntil("list ended"));
        QVERIFY(f->Idle());
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), 6);
        QCOMPARE(f->ListMeasTable()->RowCount(), 3);
    }

    // A step whose read-back never matches is sent five times and the step goes on.
    void aMismatchedReadBackDoesNotStopTheStep()
    {
        ListRunFixture f;
        FillStepTable(*f->ListSetupTable(), {kInd});
        f.sim->Always(QStringLiteral("FUNC?"), SimInstrument::Action::Reply, QStringLiteral("Cs-Rs"));
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::FreshRun);
        QCOMPARE(f.sim->Count(QStringLiteral("FUNC Lp-Q;:FUNC?")), 5);
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), 1);
        QVERIFY(f->List().ReplyPending());
        QVERIFY(f.RunUntil("list ended"));
        QCOMPARE(f.Row(1), RowOf(1, 1, kIndRow));
    }

    void startRefusals_data()
    {
        QTest::addColumn<QString>("loops");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("warning");
        QTest::newRow("loop 0") << "0" << "1.000" << QString::fromLatin1(kLoopWarning);
        QTest::newRow("loop 1001") << "1001" << "1.000" << QString::fromLatin1(kLoopWarning);
        QTest::newRow("frequency no number") << "1" << "1,5" << " ''Step 2'' Frequency is not a number !";
    }
    void startRefusals()
    {
        QFETCH(QString, loops);
        QFETCH(QString, freq);
        QFETCH(QString, warning);
        ListRunFixture f;
        FillStepTable(*f->ListSetupTable(), {kCap, kInd});
        f->ListSetupTable()->SetCell(StepCol::Freq, 2, freq);
        const ListStart start = f->StartList(loops, true);
        QCOMPARE(start.kind, ListStart::Refuse);
        QCOMPARE(start.warning, warning);
        QVERIFY(!f->Running());
        QVERIFY(f->Idle());
        QVERIFY(!f->ListOwnsReplies());
        QCOMPARE(f.Sent(), QStringList());
    }
};

QTEST_GUILESS_MAIN(ListRunSimTest)
#include "tst_listrunsim.moc"
