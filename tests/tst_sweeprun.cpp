// The sweep run without a window: the exchanges of each point in order, Start's
// choice of run and its comparison rows, the end of a run, the stores, and the
// controls of each run state.
#include "sweepgraph/core/SweepPlot.h"
#include "sweepgraph/core/SweepRunner.h"
#include "sweepgraph/core/SweepSetup.h"

#include <QtTest>

namespace {
using Exchanges = std::vector<SettingExchange>;

// The braces fill setting, query and expected by position; all three are texts, so a new member
// order would swap them without a compile error.
SettingExchange X(const char* s, const char* q, const char* e)
{
    return {QString::fromLatin1(s), QString::fromLatin1(q), QString::fromLatin1(e)};
}

// Gives one text line per exchange, so QCOMPARE checks order and count too and prints both lists
// on a mismatch. An empty list gives an empty text.
QString Show(const Exchanges& list)
{
    QStringList out;
    for (const SettingExchange& x : list)
        out << x.setting + QLatin1String(" | ") + x.query + QLatin1String(" | ") + x.expected;
    return out.join(QLatin1Char('\n'));
}

// Runs the real set-up and drops the traces and stores it fills. A failed QVERIFY returns from
// this helper alone, so the calling test runs on.
void Setup(SweepResultTable& t, const SweepParameters& p)
{
    std::array<GraphTrace, kGraphTraces> traces {};
    SweepRunStore a {}, b {};
    QVERIFY(SetupSweepGraph(p, false, t, traces, a, b));
}

// Tag A gives A4 to A7 in the measured columns, so a text found later in a row or a store tells
// its run and column.
void Measure(SweepResultTable& t, int row, const QString& tag)
{
    for (int c = 4; c <= 7; ++c)
        t.SetCell(c, row, tag + QString::number(c));
}
} // namespace

// Calls the run's functions by hand in the order a run needs: StartSweepRun picks the run and
// prepares its rows, SweepPointSettings gives a point's exchanges, AfterSweepReply moves the state
// on, StoreSweepResults copies the finished rows. The slots share nothing; a test that needs a
// table or a run state makes its own, and a slot ending in _data supplies the rows of its
// namesake.
class SweepRunTest : public QObject {
    Q_OBJECT

private slots:
    // Point 1 programs everything, later points just what differs from the row before. The step is
    // (100 - 1) / 9 = 11, so point 2 is at 12.00 and point 10 at 100.0.
    void tenPointFrequencySweep()
    {
        SweepParameters p;
        p.startText = QStringLiteral("1");
        p.endText = QStringLiteral("100");
        p.pointText = QStringLiteral("10");
        SweepResultTable t;
        Setup(t, p);
        SweepPointFields f;
        f.function = QStringLiteral("Z_theta_r");
        f.mon1 = QStringLiteral("Theta_r");
        f.mon2 = QStringLiteral("REL");
        f.nominalText = QStringLiteral("2.50000");
        f.nominalUnit = QStringLiteral("Mohm");
        // The names in the fields are translated: Theta_r goes out as THR, REL as PER. The nominal
        // is sent because the second monitor is REL, and 2.5 Mohm becomes 2500.00k.
        const Exchanges first {
            X("FUNC Z-thr", "FUNC?", "Z-thr"),
            X("FUNC:MON1 THR", "FUNC:MON1?", "THR"),
            X("FUNC:MON2 PER", "FUNC:MON2?", "PER"),
            X("COMP:TOL:NOM 2500.00k", "COMP:TOL:NOM?", "2500.00k"),
            X("FREQ 1.000k", "FREQ?", "1.000"),
            X("LEV:VOLT 1.00", "VOLT?", "1.00"),
        };
        QCOMPARE(Show(SweepPointSettings(t, 1, f)), Show(first));
        QCOMPARE(Show(SweepPointSettings(t, 2, f)), Show({X("FREQ 12.00k", "FREQ?", "12.00")}));
        QCOMPARE(Show(SweepPointSettings(t, 10, f)), Show({X("FREQ 100.0k", "FREQ?", "100.0")}));
    }

    // The step 0.001 / 9 rounds to 0.000, so rows 1 to 9 read 1.000 and row 10 takes the end,
    // 1.001. Point 5 equals point 4 and has nothing to send; point 10 differs from point 9.
    void unchangedFrequencySendsNothing()
    {
        SweepParameters p;
        p.startText = QStringLiteral("1.000");
        p.endText = QStringLiteral("1.001");
        SweepResultTable t;
        Setup(t, p);
        QVERIFY(SweepPointSettings(t, 5, SweepPointFields()).empty());
        QCOMPARE(Show(SweepPointSettings(t, 10, SweepPointFields())), Show({X("FREQ 1.001k", "FREQ?", "1.001")}));
    }

    // Under 1 V the read-back is expected in mV: 0.51 as 510.0, and 0.01, which is also sent in
    // mV, as 10.00. A current has its own query and is expected in mA.
    void levelSweep_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("levelType");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        QTest::newRow("volts below one read back in mV") << "0.51" << "Level(V)" << "LEV:VOLT 0.51" << "VOLT?"
                                                         << "510.0";
        QTest::newRow("volts") << "1.50" << "Level(V)" << "LEV:VOLT 1.50" << "VOLT?" << "1.50";
        QTest::newRow("the 10 mV floor") << "0.01" << "Level(V)" << "LEV:VOLT 10.00m" << "VOLT?" << "10.00";
        QTest::newRow("current") << "10.05" << "Level(mA)" << "LEV:CURR 10.05m" << "LEV:CURR?" << "10.05";
    }
    void levelSweep()
    {
        QFETCH(QString, level);
        QFETCH(QString, levelType);
        QFETCH(QString, setting);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        SweepResultTable t;
        t.SetRowCount(3);
        // Equal frequencies keep the frequency exchange out, and the 2.00 in row 1 differs from
        // each level under test, so point 2 sends the level alone.
        t.SetCell(2, 1, QStringLiteral("1.000"));
        t.SetCell(2, 2, QStringLiteral("1.000"));
        t.SetCell(3, 1, QStringLiteral("2.00"));
        t.SetCell(3, 2, level);
        SweepPointFields f;
        f.levelType = levelType;
        QCOMPARE(Show(SweepPointSettings(t, 2, f)), Show({{setting, query, expected}}));
    }

    // Below 1 kHz the reading is expected in Hz with four digits: 0.50 becomes 500.0. From 1 kHz
    // up the table's text is expected unchanged.
    void frequencyReadBack_data()
    {
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("expected");
        QTest::newRow("below 1 kHz in Hz") << "0.50" << "500.0";
        QTest::newRow("two decimals") << "12.00" << "12.00";
        QTest::newRow("three decimals") << "5.667" << "5.667";
        QTest::newRow("10 Hz") << "0.01" << "10.00";
    }
    void frequencyReadBack()
    {
        QFETCH(QString, freq);
        QFETCH(QString, expected);
        QCOMPARE(FrequencySetting(freq, QStringLiteral("Freq(kHz)"))->expected, expected);
    }

    // Mohm and kH are scaled by 1000: 2.5 Mohm becomes 2500.00 with the suffix k, 0.5 kH becomes
    // 500.000 with none. The other units keep the number as typed; pF adds p, ohm and H add
    // nothing.
    void nominal_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mega-ohm goes as kilo-ohm") << "Z-Q" << "2.5" << "Mohm" << "COMP:TOL:NOM 2500.00k"
                                                   << "2500.00k";
        QTest::newRow("kilohenry goes as henry") << "Ls-Q" << "0.5" << "kH" << "COMP:TOL:NOM 500.000" << "500.000";
        QTest::newRow("picofarad") << "Cs-Rs" << "10.0000" << "pF" << "COMP:TOL:NOM 10.0000p" << "10.0000p";
        QTest::newRow("ohm has no trailing blank") << "R-X" << "10.0000" << " ohm" << "COMP:TOL:NOM 10.0000"
                                                   << "10.0000";
        QTest::newRow("henry has no trailing blank") << "Lp-Rp" << "1.00000" << " H" << "COMP:TOL:NOM 1.00000"
                                                     << "1.00000";
        QTest::newRow("negative mega-ohm") << "Rs-Q" << "-1.5" << "Mohm" << "COMP:TOL:NOM -1500.00k"
                                           << "-1500.00k";
    }
    void nominal()
    {
        QFETCH(QString, function);
        QFETCH(QString, text);
        QFETCH(QString, unit);
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        const SettingExchange x = NominalSetting(text, unit, function);
        QCOMPARE(x.setting, setting);
        QCOMPARE(x.query, QStringLiteral("COMP:TOL:NOM?"));
        QCOMPARE(x.expected, expected);
    }

    // With Z on monitor 1 and monitor 2 left at its default, point 1 has five exchanges. ABS adds
    // the nominal as the fourth, after the monitors and before the frequency.
    void nominalOnlyForAbsOrRel()
    {
        SweepResultTable t;
        t.SetCell(2, 1, QStringLiteral("1.000"));
        t.SetCell(3, 1, QStringLiteral("1.00"));
        SweepPointFields f;
        f.mon1 = QStringLiteral("Z");
        QCOMPARE(SweepPointSettings(t, 1, f).size(), size_t(5));
        f.mon2 = QStringLiteral("ABS");
        f.nominalText = QStringLiteral("1,5");
        f.decimalComma = true;
        const Exchanges x = SweepPointSettings(t, 1, f);
        QCOMPARE(x.size(), size_t(6));
        QCOMPARE(x[3].setting, QStringLiteral("COMP:TOL:NOM 1.5p"));
        QCOMPARE(x[2].setting, QStringLiteral("FUNC:MON2 ABS"));
    }

    // The level is the last exchange of point 1, hence back(). Just the comma changes; no decimal
    // is added to make it 1.50.
    void commaLevelGoesOutWithAPoint()
    {
        SweepResultTable t;
        t.SetCell(2, 1, QStringLiteral("1.000"));
        t.SetCell(3, 1, QStringLiteral("1,5"));
        SweepPointFields f;
        f.decimalComma = true;
        QCOMPARE(SweepPointSettings(t, 1, f).back().setting, QStringLiteral("LEV:VOLT 1.5"));
    }

    // An empty function cell in row 1 is the sign that no set-up was made. The refusal leaves the
    // phase Idle, and the warning is compared to the character, leading blank included.
    void startRefusesWithoutSetup()
    {
        SweepResultTable t;
        SweepRunState s;
        const SweepStart r = StartSweepRun(t, false, s);
        QVERIFY(!r.started);
        QCOMPARE(r.warning, QStringLiteral(" ''Sweep Parameter'' has not been Set !"));
        QCOMPARE(s.phase, RunPhase::Idle);
    }

    // The function cell is filled so that a missing set-up cannot be the reason. An empty warning
    // is therefore no sign of success; a caller has to look at started.
    void startDuringARunDoesNothing()
    {
        SweepResultTable t;
        t.SetCell(1, 1, QStringLiteral("Cs-Rs"));
        SweepRunState s;
        s.phase = RunPhase::Running;
        const SweepStart r = StartSweepRun(t, false, s);
        QVERIFY(!r.started);
        QVERIFY(r.warning.isEmpty());
    }

    // Start 1 measures rows 1..N, Start 2 appends and measures N+1..2N, then they alternate.
    void compareRunsAlternate()
    {
        SweepParameters p;
        p.pointText = QStringLiteral("3");
        SweepResultTable t;
        Setup(t, p);
        SweepRunState s;
        // The set-up does not take the run state, so the point count must be set here to match the
        // table.
        s.pointCount = 3;
        SweepRunStore a {}, b {};

        QVERIFY(StartSweepRun(t, true, s).started);
        QCOMPARE(s.sweepRun, 1);
        for (int point = 1; point <= 3; ++point) {
            QCOMPARE(s.currentPoint, point);
            Measure(t, SweepRowOfPoint(s, point), QStringLiteral("A"));
            const SweepAfterReply next = AfterSweepReply(s);
            QCOMPARE(next, point < 3 ? SweepAfterReply::NextPoint : SweepAfterReply::EndRun);
        }
        QCOMPARE(s.phase, RunPhase::Idle);
        QCOMPARE(s.currentPoint, 3);
        StoreSweepResults(t, s, true, a, b);
        // A store is indexed by measured column, counted from table column 4, and then by point
        // from 1: a[0][3] is column 4 of row 3.
        QCOMPARE(a[0][3], QStringLiteral("A4"));
        QCOMPARE(t.RowCount(), 4);

        // Row 1 holds results and the last run was the first, so this start makes the comparison
        // run. Three rows join the four, numbered on, with function, frequency and level copied
        // from three rows above and the measured cells empty.
        QVERIFY(StartSweepRun(t, true, s).started);
        QCOMPARE(s.sweepRun, 2);
        QVERIFY(s.compareStored);
        QCOMPARE(t.RowCount(), 7);
        for (int r = 4; r <= 6; ++r) {
            QCOMPARE(t.Cell(0, r), QString::number(r));
            QCOMPARE(t.Cell(1, r), t.Cell(1, r - 3));
            QCOMPARE(t.Cell(2, r), t.Cell(2, r - 3));
            QCOMPARE(t.Cell(3, r), t.Cell(3, r - 3));
            QVERIFY(t.Cell(4, r).isEmpty());
        }
        QCOMPARE(SweepRowOfPoint(s, 1), 4);
        for (int point = 1; point <= 3; ++point) {
            Measure(t, SweepRowOfPoint(s, point), QStringLiteral("B"));
            AfterSweepReply(s);
        }
        StoreSweepResults(t, s, true, a, b);
        QCOMPARE(b[3][1], QStringLiteral("B7"));
        QCOMPARE(a[3][1], QStringLiteral("A7"));

        // A new first run empties its own rows and leaves the B rows to compare with.
        QVERIFY(StartSweepRun(t, true, s).started);
        QCOMPARE(s.sweepRun, 1);
        QVERIFY(t.Cell(4, 1).isEmpty());
        QCOMPARE(t.Cell(4, 4), QStringLiteral("B4"));
        TerminateSweepRun(s);
        QCOMPARE(s.phase, RunPhase::Idle);

        // Row 1 emptied by the terminated run: the first run is measured again.
        QVERIFY(StartSweepRun(t, true, s).started);
        QCOMPARE(s.sweepRun, 1);
        TerminateSweepRun(s);
        // Results in row 1 are enough to make the next start a comparison run. Its rows exist by
        // now, so the count stays at 7 and the old B texts are emptied instead.
        Measure(t, 1, QStringLiteral("C"));
        QVERIFY(StartSweepRun(t, true, s).started);
        QCOMPARE(s.sweepRun, 2);
        QCOMPARE(t.RowCount(), 7);
        QVERIFY(t.Cell(4, 4).isEmpty());
    }

    // Starts from what a comparison leaves behind: run number 2 and a measured row 1. With compare
    // off neither matters; run 1 is chosen, its row is emptied and no row is added.
    void noCompareAlwaysMeasuresTheFirstRun()
    {
        SweepParameters p;
        p.pointText = QStringLiteral("2");
        SweepResultTable t;
        Setup(t, p);
        SweepRunState s;
        s.pointCount = 2;
        s.sweepRun = 2;
        Measure(t, 1, QStringLiteral("A"));
        QVERIFY(StartSweepRun(t, false, s).started);
        QCOMPARE(s.sweepRun, 1);
        QCOMPARE(t.RowCount(), 3);
        QVERIFY(t.Cell(4, 1).isEmpty());
    }

    // With ALC on, point 1 of every run is triggered three times and only the third reply counts.
    void alcTriggersTheFirstPointThreeTimes()
    {
        SweepParameters p;
        p.pointText = QStringLiteral("2");
        SweepResultTable t;
        Setup(t, p);
        SweepRunState s;
        s.pointCount = 2;
        // The second pass shows that Start clears the trigger count; a count of 2 left over would
        // let the first reply of point 1 count.
        for (int run = 1; run <= 2; ++run) {
            QVERIFY(StartSweepRun(t, false, s, true).started);
            QList<SweepAfterReply> outcomes;
            SweepAfterReply next = SweepAfterReply::Retrigger;
            while (next != SweepAfterReply::EndRun) {
                next = AfterSweepReply(s, true);
                if (next == SweepAfterReply::Retrigger)
                    ++s.alcTrigCount; // the run counts the extra trigger it sends
                outcomes << next;
            }
            // From a count of 0, two replies ask for another trigger, the third moves on to point
            // 2, and the single reply of point 2 ends the run.
            QCOMPARE(outcomes, (QList<SweepAfterReply> {SweepAfterReply::Retrigger, SweepAfterReply::Retrigger,
                                                         SweepAfterReply::NextPoint, SweepAfterReply::EndRun}));
        }
        // With ALC off the count is not reset and has no effect.
        s.alcTrigCount = 0;
        QVERIFY(StartSweepRun(t, false, s, false).started);
        QCOMPARE(s.alcTrigCount, 0);
        QCOMPARE(AfterSweepReply(s, false), SweepAfterReply::NextPoint);
    }

    // Apart from the phase the state has its defaults, which make a run of one point; the point
    // does not move on to 2.
    void onePointRunEndsAtOnce()
    {
        SweepRunState s;
        s.phase = RunPhase::Running;
        QCOMPARE(AfterSweepReply(s), SweepAfterReply::EndRun);
        QCOMPARE(s.currentPoint, 1);
    }

    // In each row the Terminate button is the opposite of the other controls: during a run it is
    // the one that can be used.
    void runStates_data()
    {
        QTest::addColumn<RunState>("state");
        QTest::addColumn<bool>("terminate");
        QTest::addColumn<bool>("others");
        QTest::addColumn<bool>("units");
        QTest::newRow("Default") << RunState::Default << false << true << false;
        QTest::newRow("Start") << RunState::Start << true << false << false;
        QTest::newRow("Terminate") << RunState::Terminate << false << true << true;
        QTest::newRow("OK") << RunState::Ok << false << true << true;
    }
    void runStates()
    {
        QFETCH(RunState, state);
        QFETCH(bool, terminate);
        QFETCH(bool, others);
        QFETCH(bool, units);
        const auto row = SweepRunStateOf(state);
        QVERIFY(row);
        for (SweepControl c : kSweepControls)
            QCOMPARE(row->Enabled(c), c == SweepControl::TerminateBtn ? terminate : others);
        QCOMPARE(row->setLimitUnits, units);
        SweepRunState s;
        s.phase = RunPhase::Running;
        // The 7 is a mark: Default puts the point back to 1, the other states leave it.
        s.currentPoint = 7;
        ApplySweepRunState(*row, s);
        QCOMPARE(s.currentPoint, state == RunState::Default ? 1 : 7);
    }

    // The sweep has no "Step" state.
    void stepIsNoSweepRunState() { QVERIFY(!SweepRunStateOf(RunState::Step)); }

    void removeAll()
    {
        SweepParameters p;
        p.pointText = QStringLiteral("3");
        SweepResultTable t;
        Setup(t, p);
        t.SetRowCount(7);
        Measure(t, 5, QStringLiteral("B"));
        SweepRunStore a {}, b {};
        a[1][2] = QStringLiteral("x");
        b[0][3] = QStringLiteral("y");
        SweepRunState s;
        s.sweepRun = 2;
        RemoveAllSweepResults(t, a, b, s);
        QCOMPARE(t.RowCount(), 2);
        // The function cell is emptied as well, so the table looks as before a set-up and the
        // start below is refused.
        for (int c = 0; c < 8; ++c)
            QVERIFY(t.Cell(c, 1).isEmpty());
        QVERIFY(a[1][2].isEmpty() && b[0][3].isEmpty());
        QCOMPARE(s.sweepRun, 1);
        QCOMPARE(StartSweepRun(t, false, s).warning, QStringLiteral(" ''Sweep Parameter'' has not been Set !"));
    }

    // A whole 10-point run as the window drives it: exchanges, replies into the
    // rows, a point plotted per reply, the store at the end; then a comparison run.
    void tenPointRunWithComparison()
    {
        SweepParameters p;
        p.startText = QStringLiteral("1");
        p.endText = QStringLiteral("100");
        SweepResultTable t;
        Setup(t, p);
        SweepRunState s;
        s.pointCount = 10;
        SweepRunStore a {}, b {};
        SweepPlotContext ctx;
        ctx.pointCount = 10;
        ctx.compare = true;
        SweepPlotScale scale;
        std::array<QList<QPointF>, 8> plotted;
        int exchanges = 0;
        for (int run = 1; run <= 2; ++run) {
            QVERIFY(StartSweepRun(t, true, s).started);
            QCOMPARE(s.sweepRun, run);
            ctx.sweepRun = s.sweepRun;
            SweepAfterReply next = SweepAfterReply::NextPoint;
            while (next == SweepAfterReply::NextPoint) {
                const int point = s.currentPoint;
                exchanges += int(SweepPointSettings(t, point, SweepPointFields()).size());
                const int row = SweepRowOfPoint(s, point);
                // The value tells point and run: 11 is point 10 of run 1, 3 is point 1 of run 2.
                // PlotSweepPoint reads the table, so the cells must be written before it is
                // called.
                t.SetCell(4, row, QStringLiteral(" %1 nF").arg(point + run));
                t.SetCell(5, row, QStringLiteral(" 1.00000  ohm"));
                const SweepPlotPoint pt = PlotSweepPoint(scale, t, ctx, DefaultGraphColors(), point);
                for (int k = 0; k < 4; ++k)
                    plotted[pt.series[k]] << QPointF(pt.x, pt.y[k]);
                next = AfterSweepReply(s);
            }
            StoreSweepResults(t, s, true, a, b);
        }
        // Point 1 has five exchanges and each of the nine others one. The comparison run programs
        // its first point in full again, so the total is 28.
        QCOMPARE(exchanges, 2 * (5 + 9));
        QCOMPARE(t.RowCount(), 21);
        for (int series = 0; series < 8; ++series)
            QCOMPARE(plotted[series].size(), 10);
        QCOMPARE(plotted[0].last().y(), 11.0);
        QCOMPARE(plotted[4].first().y(), 3.0);
        QCOMPARE(plotted[4].last().x(), 100.0);
        // The store keeps the table's text with its leading blank, and storing the second run has
        // left the first one's values alone.
        QCOMPARE(a[0][10], QStringLiteral(" 11 nF"));
        QCOMPARE(b[0][1], QStringLiteral(" 3 nF"));
        QVERIFY(a[2][1].isEmpty());
    }

};

QTEST_GUILESS_MAIN(SweepRunTest)
#include "tst_sweeprun.moc"
