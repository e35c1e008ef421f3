// The list run on the instrument core against the simulated instrument: the
// exact lines of every step in order, the pauses, the result rows and the run
// state at the end, for "Seq" and "Step" runs, Terminate with a reply under
// way, DCR steps and the ALC triple trigger. No window: the test takes the
// poll and the step timer's part itself, one poll per step.
#include "link/core/InstrumentCore.h"
#include "link/core/ListRun.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"
#include "platform/core/SerialLink.h"
#include "readout/core/ReplyDecode.h"
#include "sim/CoreFixture.h"

#include <QTimer>
#include <QtTest>

namespace {
// A step as "function|freqType|freq|levelType|level|mon1|mon2|limitType|unit|low|high".
void WriteStep(StepTable& t, int row, const QString& cells)
{
    const QStringList f = cells.split(QLatin1Char('|'));
    const int cols[] = {StepCol::Function, StepCol::FreqType, StepCol::Freq,        StepCol::LevelType,
                        StepCol::Level,    StepCol::Mon1,     StepCol::Mon2,        StepCol::LimitType,
                        StepCol::PrimaryUnit, StepCol::PrimaryLow, StepCol::PrimaryHigh};
    for (int i = 0; i < 11; ++i)
        t.SetCell(cols[i], row, f.value(i));
}

void WriteSteps(StepTable& t, const QStringList& steps)
{
    t.InsertGridRow(1);
    for (int i = 1; i < steps.size(); ++i)
        t.InsertGridRow(t.RowCount());
    t.Renumber();
    for (int i = 0; i < steps.size(); ++i)
        WriteStep(t, i + 1, steps[i]);
}

const QString kCap = QStringLiteral("Cs-Rs|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|Primary|nF|1.00000|2.00000");
const QString kInd = QStringLiteral("Lp-Q|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|OFF|mH|0|0");
const QString kDcr = QStringLiteral("DCR|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|Primary|kohm|4.00000|5.00000");

// What the receive handler does with a "FETC:IMP?" reply of a list step: the
// ALC hand-over, or the reading decoded into the row and the run moved on.
enum class Reply { Alc, Next, End };

class ListRunFixture : public CoreFixture {
public:
    ListRunFixture()
    {
        QVERIFY(OpenPort(5));
        core.CurrentPage = Page::ListMeas;
        core.CurrentSettings.AvgCount = 1;
        core.Run.TestIdle = true;
    }

    QString ReadLine()
    {
        QByteArray line;
        QElapsedTimer t;
        t.start();
        while (!line.endsWith('\n') && t.elapsed() < 2000)
            line += core.LCRCom->ReadText();
        line.chop(1);
        return QString::fromLatin1(line);
    }

    // One poll and its reply.
    Reply Poll()
    {
        core.SendCommand(QStringLiteral("FETC:IMP?"));
        const QString reply = ReadLine();
        if (AlcExtraTrigger(core.CurrentSettings.ALCOn == 1, core.Run.ALCTrigCount)) {
            core.LCRTimer->stop();
            core.StepTimer->start();
            return Reply::Alc;
        }
        const DecodedReply decoded = DecodeFetchReply(reply, QStringLiteral("FETC:IMP?"), core.WhoseReading(), false);
        QString texts[4];
        for (int i = 0; i < decoded.fitted; ++i)
            texts[decoded.slot[i]] = decoded.fit[i].text;
        RecordListReply(core, texts[0], texts[1], texts[2], texts[3]);
        return AfterListStepReply(core) == ListAfterReply::End ? Reply::End : Reply::Next;
    }

    // Start pressed with the loop field reading `loops`.
    ListStart::Kind Start(const QString& loops)
    {
        const ListStart start = AcceptListStart(core, loops);
        if (start.kind == ListStart::FreshRun || start.kind == ListStart::NextStep)
            StartListStep(core);
        return start.kind;
    }

    // A "Seq" run from Start to its end: polls and step-timer ticks in turn.
    void RunSeq(const QString& loops)
    {
        QCOMPARE(Start(loops), ListStart::FreshRun);
        for (int guard = 0; guard < 100; ++guard) {
            if (Poll() == Reply::End)
                return;
            QVERIFY(core.StepTimer->isActive());
            ListStepTick(core, true);
        }
        QFAIL("the run did not end");
    }

    QStringList Row(int row) const
    {
        QStringList cells;
        for (int col = 0; col < ListResultTable::kColumns; ++col)
            cells << core.ListMeasTable->Cell(col, row);
        return cells;
    }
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
        WriteSteps(*f->ListSetupTable, {kCap, kInd, kDcr});
        f.RunSeq(QStringLiteral("2"));

        const QStringList loop = kCapLines + QStringList {"FUNC Lp-Q;:FUNC?", "TRIG", "FETC:IMP?"}
                                 + QStringList {"FUNC DCR;:FUNC?", "TRIG", "FETC:IMP?"};
        QCOMPARE(f.Sent(), loop + loop);
        const QList<int> loopPauses = kCapPauses + QList<int> {50, 100, 225, 100} + QList<int> {50, 100, 100};
        QCOMPARE(f.pauses, loopPauses + loopPauses);

        QCOMPARE(f->ListMeasTable->RowCount(), 7);
        const QList<QStringList> rows {RowOf(1, 1, kCapRow), RowOf(1, 2, kIndRow), RowOf(1, 3, kDcrRow),
                                       RowOf(2, 1, kCapRow), RowOf(2, 2, kIndRow), RowOf(2, 3, kDcrRow)};
        for (int r = 0; r < rows.size(); ++r)
            QCOMPARE(f.Row(r + 1), rows[r]);

        const RunState& run = f->Run;
        QVERIFY(!run.TestRunning);
        QVERIFY(run.TestIdle);
        QVERIFY(run.ListTestOn);
        QVERIFY(!run.ListReplyPending);
        QCOMPARE(run.CurrentStep, 3);
        QCOMPARE(run.CurrentLoop, 2);
        QCOMPARE(run.ResultRow, 6);
        QVERIFY(!f->LCRTimer->isActive());
        QVERIFY(!f->StepTimer->isActive());
    }

    // One step for three loops: rows (1, 1), (2, 1), (3, 1), by the count held since Start.
    void oneStepForThreeLoops()
    {
        ListRunFixture f;
        WriteSteps(*f->ListSetupTable, {kInd});
        QCOMPARE(f.Start(QStringLiteral("3")), ListStart::FreshRun);
        QCOMPARE(f->Run.ListLoops, 3);
        // Start again while running does nothing.
        QCOMPARE(f.Start(QStringLiteral("3")), ListStart::Ignore);
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), 1);
        int steps = 1;
        while (f.Poll() != Reply::End) {
            ListStepTick(f.core, true);
            ++steps;
        }
        QCOMPARE(steps, 3);
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(f.Row(r), RowOf(r, 1, kIndRow));
        // Every loop's first step compares with the blank step: all its settings again.
        QCOMPARE(f.sim->Count(QStringLiteral("FUNC Lp-Q;:FUNC?")), 3);
    }

    void stepRunMeasuresOneStepPerStart()
    {
        ListRunFixture f;
        WriteSteps(*f->ListSetupTable, {kCap, kInd});
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::FreshRun);
        QCOMPARE(f.Poll(), Reply::Next);
        QCOMPARE(ListStepTick(f.core, false), ListTickDone::Paused);
        QVERIFY(!f->Run.TestRunning);
        QVERIFY(!f->Run.TestIdle);
        QCOMPARE(f->Run.ResultRow, 2);
        QCOMPARE(f->Run.CurrentStep, 2);

        f.sim->ClearLines();
        f.pauses.clear();
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::NextStep);
        // A second press before the reply would program and trigger the step again.
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::Ignore);
        QCOMPARE(f.Sent(), (QStringList {"FUNC Lp-Q;:FUNC?", "TRIG"}));
        QCOMPARE(f.pauses, (QList<int> {50, 100, 225, 100}));
        QCOMPARE(f.Poll(), Reply::End);
        QVERIFY(!f->StepTimer->isActive());
        QVERIFY(f->Run.TestIdle);
        QVERIFY(!f->Run.TestRunning);
        QCOMPARE(f.Row(1), RowOf(1, 1, kCapRow));
        QCOMPARE(f.Row(2), RowOf(1, 2, kIndRow));
        QCOMPARE(f->ListMeasTable->RowCount(), 3);
    }

    void terminateWithAReplyUnderWay()
    {
        ListRunFixture f;
        WriteSteps(*f->ListSetupTable, {kCap, kInd});
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::FreshRun);
        TerminateListRun(f.core);
        QVERIFY(f->Run.TestIdle);
        QVERIFY(!f->Run.ListTestOn);
        // The reply still comes: written, judged and counted, but no step follows.
        QCOMPARE(f.Poll(), Reply::Next);
        QCOMPARE(ListStepTick(f.core, true), ListTickDone::Nothing);
        QCOMPARE(f.Row(1), RowOf(1, 1, kCapRow));
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), 1);
        QCOMPARE(f->Run.CurrentStep, 2);
        // The next Start begins afresh.
        f.sim->ClearLines();
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::FreshRun);
        QCOMPARE(f->ListMeasTable->RowCount(), 2);
        QCOMPARE(f.Row(1), (QStringList {"1", "1", "Cs-Rs", "OFF", "OFF", "1.000 kHz", "1.00 V", "", "", "", "", ""}));
        QCOMPARE(f.Sent(), kCapLines.mid(0, 6));
    }

    void dcrStepAfterADcrStep()
    {
        ListRunFixture f;
        WriteSteps(*f->ListSetupTable, {kDcr, kDcr, kCap});
        f.RunSeq(QStringLiteral("1"));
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
        f->CurrentSettings.ALCOn = 1;
        f->Run.ALCTrigCount = 2;
        WriteSteps(*f->ListSetupTable, {kInd, kInd, kInd});
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::FreshRun);
        QCOMPARE(f->Run.ALCTrigCount, 0);
        QStringList events;
        for (int guard = 0; guard < 20; ++guard) {
            const Reply r = f.Poll();
            events << (r == Reply::Alc ? "alc" : r == Reply::Next ? "next" : "end");
            if (r == Reply::End)
                break;
            const ListTickDone d = ListStepTick(f.core, true);
            events << (d == ListTickDone::AlcTrigger ? "trig" : d == ListTickDone::RanStep ? "step" : "other");
        }
        QCOMPARE(events, (QStringList {"alc", "trig", "alc", "trig", "next", "step", "next", "step", "end"}));
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), 5);
        QCOMPARE(f->ListMeasTable->RowCount(), 4);
        // The extra triggers wait only the command layer's pause, then poll.
        const QStringList sent = f.Sent();
        QCOMPARE(sent.mid(0, 10), (QStringList {"FUNC Lp-Q;:FUNC?", "FUNC:MON1 OFF;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?",
                                                "FREQ 1.000k;:FREQ?", "LEV:VOLT 1.00;:VOLT?", "TRIG", "FETC:IMP?",
                                                "TRIG", "FETC:IMP?", "TRIG"}));
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(f.Row(r), RowOf(1, r, kIndRow));
    }

    // In the "Step" mode every press resets the count: each step is triggered three times.
    void alcInTheStepModeTriggersEveryStepThreeTimes()
    {
        ListRunFixture f;
        f->CurrentSettings.ALCOn = 1;
        WriteSteps(*f->ListSetupTable, {kInd, kInd});
        for (const ListStart::Kind press : {ListStart::FreshRun, ListStart::NextStep}) {
            QCOMPARE(f.Start(QStringLiteral("1")), press);
            Reply r;
            while ((r = f.Poll()) == Reply::Alc)
                QCOMPARE(ListStepTick(f.core, false), ListTickDone::AlcTrigger);
            if (r == Reply::Next)
                QCOMPARE(ListStepTick(f.core, false), ListTickDone::Paused);
        }
        QVERIFY(f->Run.TestIdle);
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), 6);
        QCOMPARE(f->ListMeasTable->RowCount(), 3);
    }

    // A step whose read-back never matches is sent five times and the step goes on.
    void aMismatchedReadBackDoesNotStopTheStep()
    {
        ListRunFixture f;
        WriteSteps(*f->ListSetupTable, {kInd});
        f.sim->Always(QStringLiteral("FUNC?"), SimInstrument::Action::Reply, QStringLiteral("Cs-Rs"));
        QCOMPARE(f.Start(QStringLiteral("1")), ListStart::FreshRun);
        QCOMPARE(f.sim->Count(QStringLiteral("FUNC Lp-Q;:FUNC?")), 5);
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), 1);
        QVERIFY(f->Run.ListReplyPending);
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
        WriteSteps(*f->ListSetupTable, {kCap, kInd});
        f->ListSetupTable->SetCell(StepCol::Freq, 2, freq);
        const ListStart start = AcceptListStart(f.core, loops);
        QCOMPARE(start.kind, ListStart::Refuse);
        QCOMPARE(start.warning, warning);
        QVERIFY(!f->Run.TestRunning);
        QVERIFY(f->Run.TestIdle);
        QVERIFY(!f->Run.ListTestOn);
        QCOMPARE(f.Sent(), QStringList());
    }
};

QTEST_GUILESS_MAIN(ListRunSimTest)
#include "tst_listrunsim.moc"
