// The reading cycle of the instrument core on its own against the simulated
// instrument: its own poll, step and ALC timers and its own receive handler
// run the panel's poll, a list run and a sweep run, with no window. The lines
// the instrument takes in, every pause, the rows and what the core reports
// are checked in order.
#include "common/Codes.h"
#include "link/core/InstrumentCore.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"
#include "platform/core/SerialLink.h"
#include "sim/CoreFixture.h"
#include "sweepgraph/core/SweepResultTable.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
// The port open at 115200 baud, the panel on `page`, one reading a trigger.
// The poll is quicker than FAST's 100 ms: the lines are the same, the test shorter.
bool OnPage(CoreFixture& f, int page)
{
    if (!f.OpenPort(5))
        return false;
    f->SetPollInterval(30);
    f->SetCurrentPage(page);
    f->SetSetting(&PanelSettings::AvgCount, 1);
    return true;
}

const QString kCap = QStringLiteral("Cs-Rs|Freq(kHz)|1.000|Level(V)|1.00|OFF|OFF|Primary|nF|1.00000|2.00000");
const QString kInd = QStringLiteral("Lp-Q|Freq(kHz)|2.000|Level(V)|1.00|OFF|OFF|OFF|mH|0|0");

QStringList RowOf(const ListResultTable& t, int row)
{
    QStringList cells;
    for (int col = 0; col < ListResultTable::kColumns; ++col)
        cells << t.Cell(col, row);
    return cells;
}
} // namespace

class CoreCycleTest : public QObject {
    Q_OBJECT

private slots:
    // MEAS DISPLAY: the poll goes out on the core's tick, the reply comes back
    // through its receive handler, and the next poll waits for it.
    void thePanelPollDecodesOnTheCoresOwnCycle()
    {
        CoreFixture f;
        QVERIFY(OnPage(f, Page::MeasDisplay));
        f->SetSetting(&PanelSettings::MeasFunction, Function::CsRs);
        f->SetSetting(&PanelSettings::Mon1Param, 1); // Z
        f->SetSetting(&PanelSettings::TrigSource, 1);
        RunEvents events(f.core);
        QSignalSpy readings(&f.core, &InstrumentCore::ReadingDecoded);
        f->StartPolling();
        QVERIFY(readings.wait(3000));
        f->StopPolling();
        QCOMPARE(f.Sent().first(), QStringLiteral("FETC:IMP?"));
        QCOMPARE(events.log.first(), QStringLiteral("reading  1.23456 nF| 0.00235  ohm| 159.15 kohm"));
        QCOMPARE(f->ReadingText(0), QStringLiteral(" 1.23456 nF"));
        QCOMPARE(f->ReadingText(2), QStringLiteral(" 159.15 kohm"));
        QVERIFY(f->PollReady());
        QCOMPARE(f->NextFetch(), 1);
        QVERIFY(f.pauses.isEmpty());
    }

    // BIN MEAS with the comparator on: "FETC?" and its 41-character reply, the
    // comparator field reported before the reading.
    void theComparatorFieldComesBeforeTheReading()
    {
        CoreFixture f;
        QVERIFY(OnPage(f, Page::BinMeas));
        f.sim->Set(QStringLiteral("COMP:STAT"), QStringLiteral("ON"));
        f->SetSetting(&PanelSettings::MeasFunction, Function::CsRs);
        f->SetSetting(&PanelSettings::TrigSource, 1);
        f->SetCompOn(1);
        QStringList order;
        connect(&f.core, &InstrumentCore::ComparatorRead, this, [&](const QString& field) { order << field; });
        connect(&f.core, &InstrumentCore::ReadingDecoded, this, [&](const Reading&) { order << QStringLiteral("reading"); });
        QSignalSpy readings(&f.core, &InstrumentCore::ReadingDecoded);
        f->StartPolling();
        QVERIFY(readings.wait(3000));
        f->StopPolling();
        QCOMPARE(f.Sent().first(), QStringLiteral("FETC?"));
        QCOMPARE(order.size(), 2);
        QCOMPARE(order[1], QStringLiteral("reading"));
        QCOMPARE(f->ReadingText(4), order[0]);
        QCOMPARE(order[0].size(), 14);
    }

    // Two steps for two loops on "List Meas", started as the Start key does and
    // carried on by nothing but the core's timers and its receive handler.
    void aListOfTwoStepsForTwoLoops()
    {
        CoreFixture f;
        QVERIFY(OnPage(f, Page::ListMeas));
        FillStepTable(*f->ListSetupTable(), {kCap, kInd});
        RunEvents events(f.core);

        const ListStart start = f->StartList(QStringLiteral("2"), true);
        QCOMPARE(start.kind, ListStart::FreshRun);
        QVERIFY(RunUntil([&] { return events.Has("list ended"); }));
        QVERIFY(!f->Polling());
        QVERIFY(!f->Stepping());

        // Every loop's first step sends all its settings; the second only what differs.
        const QStringList step1 {"FUNC Cs-Rs;:FUNC?", "FUNC:MON1 OFF;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?",
                                 "FREQ 1.000k;:FREQ?", "LEV:VOLT 1.00;:VOLT?", "TRIG", "FETC:IMP?"};
        const QStringList step2 {"FUNC Lp-Q;:FUNC?", "FREQ 2.000k;:FREQ?", "TRIG", "FETC:IMP?"};
        QCOMPARE(f.Sent(), step1 + step2 + step1 + step2);
        // Each exchange: its query's pause and 100 ms; a frequency waits the settle
        // time between (below 10 kHz at MED: 225 ms); the settle time and
        // the trigger's pause before "TRIG" (none for the poll).
        const QList<int> pauses1 {50, 100, 50, 100, 50, 100, 50, 225, 100, 50, 100, 225, 100};
        const QList<int> pauses2 {50, 100, 50, 225, 100, 225, 100};
        QCOMPARE(f.pauses, pauses1 + pauses2 + pauses1 + pauses2);

        const ListResultTable& t = *f->ListMeasTable();
        QCOMPARE(t.RowCount(), 5);
        const QStringList cap {"Cs-Rs", "OFF", "OFF", "1.000 kHz", "1.00 V", " 1.23456 nF", " 0.00235  ohm", "", "",
                               "PASS"};
        const QStringList ind {"Lp-Q", "OFF", "OFF", "2.000 kHz", "1.00 V", " 2.20000 mH", " 15.0000   ", "", "", ""};
        QCOMPARE(RowOf(t, 1), (QStringList {"1", "1"} + cap));
        QCOMPARE(RowOf(t, 2), (QStringList {"1", "2"} + ind));
        QCOMPARE(RowOf(t, 3), (QStringList {"2", "1"} + cap));
        QCOMPARE(RowOf(t, 4), (QStringList {"2", "2"} + ind));

        QCOMPARE(events.log, (QStringList {"list starts", "row 1", "reading  1.23456 nF| 0.00235  ohm", "recorded 1",
                                           "row 2", "reading  2.20000 mH| 15.0000   ", "recorded 2", "row 3",
                                           "reading  1.23456 nF| 0.00235  ohm", "recorded 3", "row 4",
                                           "reading  2.20000 mH| 15.0000   ", "recorded 4", "list ended"}));
        QVERIFY(!f->Running());
        QVERIFY(f->Idle());
    }

    // "Step": the run stops after each step until Start is pressed again.
    void aStepModeListWaitsForEachStart()
    {
        CoreFixture f;
        QVERIFY(OnPage(f, Page::ListMeas));
        FillStepTable(*f->ListSetupTable(), {kCap, kInd});
        RunEvents events(f.core);
        QCOMPARE(f->StartList(QStringLiteral("1"), false).kind, ListStart::FreshRun);
        QVERIFY(RunUntil([&] { return events.Has("paused"); }));
        QTest::qWait(100);
        QCOMPARE(f.sim->Count(QStringLiteral("FETC:IMP?")), 1);
        QCOMPARE(f->StartList(QStringLiteral("1"), false).kind, ListStart::NextStep);
        QVERIFY(RunUntil([&] { return events.Has("list ended"); }));
        QCOMPARE(events.log, (QStringList {"list starts", "row 1", "reading  1.23456 nF| 0.00235  ohm", "recorded 1",
                                           "paused", "list starts", "row 2", "reading  2.20000 mH| 15.0000   ",
                                           "recorded 2", "list ended"}));
        QCOMPARE(f.sim->Count(QStringLiteral("TRIG")), 2);
    }

    // With ALC on the first step is triggered three times; only the third reply is decoded.
    void alcTriggersTheFirstStepThreeTimes()
    {
        CoreFixture f;
        QVERIFY(OnPage(f, Page::ListMeas));
        f->SetSetting(&PanelSettings::ALCOn, 1);
        FillStepTable(*f->ListSetupTable(), {kInd, kInd});
        RunEvents events(f.core);
        QCOMPARE(f->StartList(QStringLiteral("1"), true).kind, ListStart::FreshRun);
        QVERIFY(RunUntil([&] { return events.Has("list ended"); }));
        const QStringList sent = f.Sent();
        QCOMPARE(sent.mid(5), (QStringList {"TRIG", "FETC:IMP?", "TRIG", "FETC:IMP?", "TRIG", "FETC:IMP?", "TRIG",
                                            "FETC:IMP?"}));
        QCOMPARE(events.log.count(QStringLiteral("reading  2.20000 mH| 15.0000   ")), 2);
        QCOMPARE(f->ListMeasTable()->RowCount(), 3);
    }

    // A frequency sweep of five points on "Sweep Graph", each point's reading
    // set as its trigger goes out, through the core's own timers.
    void aSweepOfFivePoints()
    {
        CoreFixture f;
        QVERIFY(OnPage(f, Page::SweepGraph));
        QVERIFY(SetUpSweep(f.core, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("5")));
        SweepPointFields fields;
        fields.mon1 = QStringLiteral("Z");
        RunEvents events(f.core);
        // The reading of a point, ready before its poll.
        connect(&f.core, &InstrumentCore::SweepPointCurrent, this, [&](int point) {
            f.sim->Set(QStringLiteral("FETC:IMP"), QStringLiteral("+%1.00000e-12,+1.00000e+03,+2.00000e+00,+0.00000e+00")
                                                       .arg(point));
        });

        const SweepStart start = f->StartSweep(false, fields);
        QVERIFY(start.started);
        QVERIFY(RunUntil([&] { return events.Has("sweep ended"); }));
        QVERIFY(!f->Polling());
        QVERIFY(!f->Stepping());

        QStringList lines {"FUNC Cs-Rs;:FUNC?", "FUNC:MON1 Z;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?",
                           "FREQ 1.000k;:FREQ?", "LEV:VOLT 1.00;:VOLT?", "TRIG", "FETC:IMP?"};
        QList<int> pauses {50, 100, 50, 100, 50, 100, 50, 225, 100, 50, 100, 225, 100};
        const int settle = 225; // below 10 kHz at MED
        for (int point = 2; point <= 5; ++point) {
            lines << QStringLiteral("FREQ %1.000k;:FREQ?").arg(point) << QStringLiteral("TRIG")
                  << QStringLiteral("FETC:IMP?");
            pauses << 50 << settle << 100 << settle << 100;
        }
        QCOMPARE(f.Sent(), lines);
        QCOMPARE(f.pauses, pauses);

        const SweepResultTable& t = *f->SweepResults();
        QCOMPARE(t.RowCount(), 6);
        for (int r = 1; r <= 5; ++r) {
            QCOMPARE(t.Cell(2, r), QStringLiteral("%1.000").arg(r));
            QCOMPARE(t.Cell(4, r), QStringLiteral(" %1.00000 pF").arg(r));
            QCOMPARE(t.Cell(5, r), QStringLiteral(" 1.00000 kohm"));
            QCOMPARE(t.Cell(6, r), QStringLiteral(" 2.0000  ohm"));
            QCOMPARE(f->SweepValuesA()[0][r], t.Cell(4, r));
        }
        QStringList expected {"sweep starts"};
        for (int point = 1; point <= 5; ++point)
            expected << QStringLiteral("point %1").arg(point)
                     << QStringLiteral("reading  %1.00000 pF| 1.00000 kohm| 2.0000  ohm").arg(point)
                     << QStringLiteral("measured %1").arg(point);
        expected << QStringLiteral("sweep ended");
        QCOMPARE(events.log, expected);
        QVERIFY(!f->Running());
        QVERIFY(f->Idle());
    }
};

QTEST_GUILESS_MAIN(CoreCycleTest)
#include "tst_corecycle.moc"
