// The sweep run on the instrument core against the simulated instrument, without
// a window: the exact lines of point 1 and of later points, the rows and the
// stores at the end, a comparison run and Terminate. The receive handler's part
// (writing a reply into the row) is done by the test; the core does the rest.
#include "common/Codes.h"
#include "link/core/SweepRun.h"
#include "sim/CoreFixture.h"
#include "sweepgraph/core/SweepResultTable.h"
#include "sweepgraph/core/SweepSetup.h"

#include <QTimer>
#include <QtTest>

namespace {
const QStringList kPoint1 {
    "FUNC Cs-Rs;:FUNC?", "FUNC:MON1 Z;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?", "FREQ 1.000k;:FREQ?",
    "LEV:VOLT 1.00;:VOLT?", "TRIG",
};
// Points 2..10 of a 1..100 kHz sweep in 10 points: only the frequency changes.
const QStringList kFreqs {"1.000", "12.00", "23.00", "34.00", "45.00", "56.00", "67.00", "78.00", "89.00", "100.0"};
} // namespace

class SweepRunSimTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CoreFixture> f;
    SweepPointFields fields;

    InstrumentCore& Core() { return f->core; }
    SweepResultTable& Table() { return *f->core.SweepResultTable_; }

    // What the decoder writes for a reading of point `point` in the running slot.
    void Reply(int point, const QString& tag)
    {
        const int row = SweepRowOfPoint(SweepCycle::StateOf(Core().Run), point);
        Table().SetCell(4, row, QStringLiteral(" %1.0000 pF").arg(tag));
        Table().SetCell(5, row, QStringLiteral(" 1.00000 kohm"));
        Table().SetCell(6, row, QStringLiteral(" 2.0000  ohm"));
    }

    // The lines the instrument took in since the last call.
    QStringList Taken()
    {
        const QStringList lines = f->Sent();
        f->sim->ClearLines();
        return lines;
    }

    // One point's reply handled and, while the run goes on, the next point started.
    SweepCycle::ReplyStep HandleReply(const QString& tag, bool compare = false)
    {
        Reply(Core().Run.CurrentPoint, tag);
        const SweepCycle::ReplyStep step = SweepCycle::AfterReply(Core(), compare);
        if (step.next == SweepAfterReply::NextPoint) {
            if (!Core().StepTimer->isActive())
                return {SweepAfterReply::Retrigger, -1};
            Core().StepTimer->stop();
            SweepCycle::Continue(Core(), fields);
            Core().LCRTimer->stop();
        }
        return step;
    }

private slots:
    void init()
    {
        f = std::make_unique<CoreFixture>();
        QVERIFY(f->OpenPort(5));
        Core().CurrentPage = Page::SweepGraph;
        Core().CurrentSettings.AvgCount = 1;
        Core().Run.TestIdle = true;
        Core().Run.SweepRun = 1;
        SweepParameters p;
        p.startText = QStringLiteral("1");
        p.endText = QStringLiteral("100");
        p.pointText = QStringLiteral("10");
        p.mon1 = QStringLiteral("Z");
        std::array<GraphTrace, kGraphTraces> traces {};
        QVERIFY(SetupSweepGraph(p, false, Table(), traces, Core().SweepValuesA, Core().SweepValuesB));
        Core().Run.SweepPointCount = 10;
        fields = SweepPointFields();
        fields.mon1 = QStringLiteral("Z");
    }
    void cleanup() { f.reset(); }

    void startBeforeSetUpWarns()
    {
        Table().SetCell(1, 1, QString());
        const SweepStart s = SweepCycle::Start(Core(), false);
        QVERIFY(!s.started);
        QCOMPARE(s.warning, QStringLiteral(" ''Sweep Parameter'' has not been Set !"));
        QVERIFY(!Core().Run.TestRunning);
        QVERIFY(!Core().Run.SweepMode);
    }

    void firstPointProgramsEverything()
    {
        QVERIFY(SweepCycle::Start(Core(), false).started);
        QVERIFY(Core().Run.TestRunning && !Core().Run.TestIdle);
        QVERIFY(Core().Run.SweepMode && Core().Run.SweepTestOn && !Core().Run.ListTestOn);
        Core().NextFetch = 3;
        SweepCycle::RunPoint(Core(), 1, fields);
        QCOMPARE(Taken(), kPoint1);
        QCOMPARE(Core().NextFetch, 1);
        // Each exchange: the query's pause and 100 ms; the frequency's settle wait
        // (1 kHz at MED: 225 ms); then the settle wait and the trigger's pause.
        QCOMPARE(f->pauses, (QList<int> {50, 100, 50, 100, 50, 100, 50, 225, 100, 50, 100, 225, 100}));
    }

    void tenPointFrequencySweep()
    {
        QVERIFY(SweepCycle::Start(Core(), false).started);
        SweepCycle::RunPoint(Core(), 1, fields);
        QCOMPARE(Taken(), kPoint1);
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(Core().Run.CurrentPoint, p);
            const SweepCycle::ReplyStep step = HandleReply(QString::number(p));
            QCOMPARE(step.point, p);
            QVERIFY(!Core().LCRTimer->isActive());
            if (p < 10) {
                QCOMPARE(step.next, SweepAfterReply::NextPoint);
                QCOMPARE(Taken(), (QStringList {"FREQ " + kFreqs[p] + "k;:FREQ?", "TRIG"}));
            } else {
                QCOMPARE(step.next, SweepAfterReply::EndRun);
                QCOMPARE(Taken(), QStringList());
            }
        }
        QVERIFY(!Core().Run.TestRunning && Core().Run.TestIdle);
        QVERIFY(Core().Run.SweepMode && Core().Run.SweepTestOn);
        QCOMPARE(Core().Run.CurrentPoint, 10);
        QCOMPARE(Table().RowCount(), 11);
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(Table().Cell(2, r), kFreqs[r - 1]);
            QCOMPARE(Table().Cell(4, r), QStringLiteral(" %1.0000 pF").arg(r));
            QCOMPARE(Core().SweepValuesA[0][r], Table().Cell(4, r));
            QCOMPARE(Core().SweepValuesA[2][r], QStringLiteral(" 2.0000  ohm"));
            QCOMPARE(Core().SweepValuesA[3][r], QString());
            QCOMPARE(Core().SweepValuesB[0][r], QString());
        }
    }

    void compareRunAlternates()
    {
        for (int start = 1; start <= 4; ++start) {
            QVERIFY(SweepCycle::Start(Core(), true).started);
            const int run = start == 1 || start == 3 ? 1 : 2;
            QCOMPARE(Core().Run.SweepRun, run);
            SweepCycle::RunPoint(Core(), 1, fields);
            QCOMPARE(Taken(), kPoint1);
            for (int p = 1; p <= 10; ++p) {
                HandleReply(QString::number(start * 100 + p), true);
                Taken();
            }
            QVERIFY(Core().Run.TestIdle);
            QCOMPARE(Table().RowCount(), start == 1 ? 11 : 21);
            QCOMPARE(Core().Run.CompareStored, start >= 2);
        }
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(Table().Cell(0, 10 + p), QString::number(10 + p));
            QCOMPARE(Table().Cell(2, 10 + p), kFreqs[p - 1]);
            QCOMPARE(Table().Cell(4, p), QStringLiteral(" %1.0000 pF").arg(300 + p));
            QCOMPARE(Table().Cell(4, 10 + p), QStringLiteral(" %1.0000 pF").arg(400 + p));
            QCOMPARE(Core().SweepValuesA[0][p], Table().Cell(4, p));
            QCOMPARE(Core().SweepValuesB[0][p], Table().Cell(4, 10 + p));
        }
    }

    void terminateLetsTheReplyUnderWayCountButProgramsNothing()
    {
        QVERIFY(SweepCycle::Start(Core(), false).started);
        SweepCycle::RunPoint(Core(), 1, fields);
        Taken();
        SweepCycle::Terminate(Core());
        QVERIFY(!Core().Run.TestRunning && Core().Run.TestIdle);
        QVERIFY(!Core().Run.SweepTestOn && !Core().Run.ListTestOn);
        Reply(1, QStringLiteral("7"));
        const SweepCycle::ReplyStep step = SweepCycle::AfterReply(Core(), false);
        QCOMPARE(step.next, SweepAfterReply::NextPoint);
        QCOMPARE(Core().Run.CurrentPoint, 2);
        QVERIFY(!SweepCycle::Continue(Core(), fields));
        QVERIFY(!Core().LCRTimer->isActive());
        QCOMPARE(Taken(), QStringList());
        QCOMPARE(Table().Cell(4, 1), QStringLiteral(" 7.0000 pF"));
        QCOMPARE(Core().SweepValuesA[0][1], QString());
    }

    void alcTriggersPointOneThreeTimes()
    {
        Core().CurrentSettings.ALCOn = 1;
        Core().Run.ALCTrigCount = 2;
        QVERIFY(SweepCycle::Start(Core(), false).started);
        QCOMPARE(Core().Run.ALCTrigCount, 0);
        Core().CurrentSettings.ALCOn = 0;
        Core().Run.ALCTrigCount = 2;
        Core().Run.TestRunning = false;
        Core().Run.TestIdle = true;
        QVERIFY(SweepCycle::Start(Core(), false).started);
        QCOMPARE(Core().Run.ALCTrigCount, 2);
    }

    void removeAllLeavesOneEmptyRow()
    {
        Core().SweepValuesA[0][1] = QStringLiteral("x");
        Core().SweepValuesB[1][2] = QStringLiteral("y");
        Core().Run.SweepRun = 2;
        SweepCycle::RemoveAll(Core());
        QCOMPARE(Table().RowCount(), 2);
        QCOMPARE(Table().Cell(1, 1), QString());
        QCOMPARE(Core().SweepValuesA[0][1], QString());
        QCOMPARE(Core().SweepValuesB[1][2], QString());
        QCOMPARE(Core().Run.SweepRun, 1);
        QVERIFY(!SweepCycle::Start(Core(), false).started);
    }
};

QTEST_GUILESS_MAIN(SweepRunSimTest)
#include "tst_sweeprunsim.moc"
