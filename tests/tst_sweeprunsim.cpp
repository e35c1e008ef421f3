// The sweep run on the instrument core against the simulated instrument,
// without a window: the exact lines of point 1 and of later points, the rows
// and the stores at the end, a comparison run, Terminate and the ALC triggers.
// Start is pressed as the Start key does; the core's own poll and step timers
// and its receive handler carry the run on.
#include "common/Codes.h"
#include "link/core/InstrumentCore.h"
#include "sim/CoreFixture.h"
#include "sweepgraph/core/SweepResultTable.h"

#include <QTimer>
#include <QtTest>

namespace {
const QStringList kPoint1 {
    "FUNC Cs-Rs;:FUNC?", "FUNC:MON1 Z;:FUNC:MON1?", "FUNC:MON2 OFF;:FUNC:MON2?", "FREQ 1.000k;:FREQ?",
    "LEV:VOLT 1.00;:VOLT?", "TRIG",
};
// Points 2..10 of a 1..100 kHz sweep in 10 points: only the frequency changes.
const QStringList kFreqs {"1.000", "12.00", "23.00", "34.00", "45.00", "56.00", "67.00", "78.00", "89.00", "100.0"};

// A capacitance of `pf` pF (1..999) as the decoder shows it: six digits.
QString PicoFarads(int pf)
{
    const int decimals = pf < 10 ? 5 : pf < 100 ? 4 : 3;
    return QStringLiteral(" %1 pF").arg(QString::number(pf, 'f', decimals));
}
} // namespace

class SweepRunSimTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CoreFixture> f;
    std::unique_ptr<RunEvents> events;
    SweepPointFields fields;
    // The reading's capacitance in pF at each point, by point; the run's number adds 100 per run.
    int readingBase = 0;

    InstrumentCore& Core() { return f->core; }
    SweepResultTable& Table() { return *f->core.SweepResults(); }

    // The lines the instrument took in since the last call.
    QStringList Taken()
    {
        const QStringList lines = f->Sent();
        f->sim->ClearLines();
        return lines;
    }

    bool RunUntil(const char* event)
    {
        return ::RunUntil([&] { return events->Has(event); });
    }
    bool RunUntilQuiet()
    {
        return ::RunUntil([&] { return !Core().Polling() && !Core().Stepping(); });
    }

private slots:
    void init()
    {
        f = std::make_unique<CoreFixture>();
        QVERIFY(f->OpenPort(5));
        Core().SetCurrentPage(Page::SweepGraph);
        Core().SetSetting(&PanelSettings::AvgCount, 1);
        QVERIFY(SetUpSweep(Core(), QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("10")));
        fields = SweepPointFields();
        fields.mon1 = QStringLiteral("Z");
        // A quicker poll than FAST's 100 ms: the lines are the same, the test is shorter.
        Core().SetPollInterval(30);
        events = std::make_unique<RunEvents>(Core());
        // Each point's reading is ready before its poll: the capacitance tells the point.
        readingBase = 0;
        QObject::connect(&Core(), &InstrumentCore::SweepPointCurrent, events.get(), [this](int point) {
            f->sim->Set(QStringLiteral("FETC:IMP"), QString::asprintf("%+.5e,+1.00000e+03,+2.00000e+00,+0.00000e+00",
                                                                      (readingBase + point) * 1e-12));
        });
    }
    void cleanup()
    {
        events.reset();
        f.reset();
    }

    void startBeforeSetUpWarns()
    {
        Table().SetCell(1, 1, QString());
        const SweepStart s = Core().StartSweep(false, fields);
        QVERIFY(!s.started);
        QCOMPARE(s.warning, QStringLiteral(" ''Sweep Parameter'' has not been Set !"));
        QVERIFY(Core().Idle());
        QVERIFY(!Core().SweepReadings());
        QCOMPARE(Taken(), QStringList());
    }

    void firstPointProgramsEverything()
    {
        Core().SetNextFetch(3);
        QVERIFY(Core().StartSweep(false, fields).started);
        QVERIFY(Core().Running());
        QVERIFY(Core().SweepReadings() && Core().SweepOwnsReplies() && !Core().ListOwnsReplies());
        QCOMPARE(Taken(), kPoint1);
        QCOMPARE(Core().NextFetch(), 1);
        // Each exchange: the query's pause and 100 ms; the frequency's settle wait
        // (1 kHz at MED: 225 ms); then the settle wait and the trigger's pause.
        QCOMPARE(f->pauses, (QList<int> {50, 100, 50, 100, 50, 100, 50, 225, 100, 50, 100, 225, 100}));
        QCOMPARE(events->log, (QStringList {"sweep starts", "point 1"}));
        Core().TerminateSweep();
        QVERIFY(RunUntilQuiet());
    }

    void tenPointFrequencySweep()
    {
        QVERIFY(Core().StartSweep(false, fields).started);
        QVERIFY(RunUntil("sweep ended"));
        QVERIFY(RunUntilQuiet());
        QStringList lines = kPoint1 + QStringList {"FETC:IMP?"};
        for (int p = 2; p <= 10; ++p)
            lines << "FREQ " + kFreqs[p - 1] + "k;:FREQ?" << "TRIG" << "FETC:IMP?";
        QCOMPARE(Taken(), lines);
        QCOMPARE(events->log.filter(QStringLiteral("measured")).size(), 10);
        QVERIFY(Core().Idle());
        QVERIFY(Core().SweepReadings() && Core().SweepOwnsReplies());
        QCOMPARE(Core().Sweep().Point(), 10);
        QCOMPARE(Table().RowCount(), 11);
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(Table().Cell(2, r), kFreqs[r - 1]);
            QCOMPARE(Table().Cell(4, r), PicoFarads(r));
            QCOMPARE(Core().SweepValuesA()[0][r], Table().Cell(4, r));
            QCOMPARE(Core().SweepValuesA()[2][r], QStringLiteral(" 2.0000  ohm"));
            QCOMPARE(Core().SweepValuesA()[3][r], QString());
            QCOMPARE(Core().SweepValuesB()[0][r], QString());
        }
    }

    void compareRunAlternates()
    {
        for (int start = 1; start <= 4; ++start) {
            readingBase = start * 100;
            f->sim->ClearLines();
            QVERIFY(Core().StartSweep(true, fields).started);
            const int run = start == 1 || start == 3 ? 1 : 2;
            QCOMPARE(Core().Sweep().RunNumber(), run);
            QCOMPARE(f->Sent().mid(0, 6), kPoint1);
            events->log.clear();
            QVERIFY(RunUntil("sweep ended"));
            QVERIFY(RunUntilQuiet());
            QVERIFY(Core().Idle());
            QCOMPARE(Table().RowCount(), start == 1 ? 11 : 21);
            QCOMPARE(Core().Sweep().CompareStored(), start >= 2);
        }
        for (int p = 1; p <= 10; ++p) {
            QCOMPARE(Table().Cell(0, 10 + p), QString::number(10 + p));
            QCOMPARE(Table().Cell(2, 10 + p), kFreqs[p - 1]);
            QCOMPARE(Table().Cell(4, p), PicoFarads(300 + p));
            QCOMPARE(Table().Cell(4, 10 + p), PicoFarads(400 + p));
            QCOMPARE(Core().SweepValuesA()[0][p], Table().Cell(4, p));
            QCOMPARE(Core().SweepValuesB()[0][p], Table().Cell(4, 10 + p));
        }
    }

    void terminateLetsTheReplyUnderWayCountButProgramsNothing()
    {
        QVERIFY(Core().StartSweep(false, fields).started);
        Taken();
        Core().TerminateSweep();
        QVERIFY(!Core().Running() && Core().Idle());
        QVERIFY(!Core().SweepOwnsReplies() && !Core().ListOwnsReplies());
        QVERIFY(RunUntil("measured 1"));
        QVERIFY(RunUntilQuiet());
        QCOMPARE(Core().Sweep().Point(), 2);
        QCOMPARE(Taken(), QStringList {"FETC:IMP?"});
        QCOMPARE(Table().Cell(4, 1), PicoFarads(1));
        QCOMPARE(Core().SweepValuesA()[0][1], QString());
        QVERIFY(!events->Has("point 2"));
    }

    void alcTriggersPointOneThreeTimes()
    {
        Core().SetSetting(&PanelSettings::ALCOn, 1);
        Core().PlaceRun(RunPhase::Idle, nullptr, &Core().Sweep(), 2);
        QVERIFY(Core().StartSweep(false, fields).started);
        QCOMPARE(Core().AlcTriggers(), 0);
        QVERIFY(RunUntil("sweep ended"));
        // Point 1 three times, every later point once; the first two replies are not decoded.
        QCOMPARE(f->sim->Count(QStringLiteral("TRIG")), 12);
        QCOMPARE(events->log.filter(QStringLiteral("reading")).size(), 10);
        QCOMPARE(Table().Cell(4, 1), PicoFarads(1));
        QVERIFY(RunUntilQuiet());

        Core().SetSetting(&PanelSettings::ALCOn, 0);
        Core().PlaceRun(RunPhase::Idle, nullptr, &Core().Sweep(), 2);
        QVERIFY(Core().StartSweep(false, fields).started);
        QCOMPARE(Core().AlcTriggers(), 2);
        Core().TerminateSweep();
        QVERIFY(RunUntilQuiet());
    }

    void removeAllLeavesOneEmptyRow()
    {
        SweepRunStore a {};
        SweepRunStore b {};
        a[0][1] = QStringLiteral("x");
        b[1][2] = QStringLiteral("y");
        Core().SetSweepValues(a, b);
        Core().Sweep().Place(2, 1, 10);
        Core().Sweep().RemoveAll();
        QCOMPARE(Table().RowCount(), 2);
        QCOMPARE(Table().Cell(1, 1), QString());
        QCOMPARE(Core().SweepValuesA()[0][1], QString());
        QCOMPARE(Core().SweepValuesB()[1][2], QString());
        QCOMPARE(Core().Sweep().RunNumber(), 1);
        QVERIFY(!Core().StartSweep(false, fields).started);
    }
};

QTEST_GUILESS_MAIN(SweepRunSimTest)
#include "tst_sweeprunsim.moc"
