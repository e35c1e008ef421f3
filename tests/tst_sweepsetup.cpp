// The sweep set-up: the points of the result table with their decimals, the
// headers, the trace presets, and what a set-up empties.
#include "sweepgraph/core/SweepRunner.h"
#include "sweepgraph/core/SweepSetup.h"

#include <QtTest>

// Lets a SweepType travel in a QVariant, which the data columns of this test use for their values.
Q_DECLARE_METATYPE(SweepType)

namespace {
// Starts at row 1 to leave the header out, so entry 0 of the list is table row 1.
QStringList Column(const SweepResultTable& t, int col)
{
    QStringList out;
    for (int r = 1; r < t.RowCount(); ++r)
        out << t.Cell(col, r);
    return out;
}
} // namespace

// The set-up tests fill SweepParameters with texts as typed, run SetupSweepGraph and read the
// points back as table text, so value and decimals are checked together. The step is the range
// divided by the points less one, normally rounded; with two points or more the last row takes End
// itself. The presets and precision tests call their functions directly, without a table.
class SweepSetupTest : public QObject {
    Q_OBJECT

private slots:
    void points_data()
    {
        QTest::addColumn<SweepType>("type");
        QTest::addColumn<int>("levelType");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QStringList>("freqs");
        QTest::addColumn<QStringList>("levels");
        const QStringList ten1(10, QStringLiteral("1.00"));
        // With one point there is no interval, and End is not used.
        QTest::newRow("one point holds the start") << SweepType::Frequency << 0 << "5" << "7" << "1"
                                                   << QStringList {"5.000"} << QStringList {"1.00"};
        QTest::newRow("two points hold start and end")
            << SweepType::Frequency << 0 << "5" << "7" << "2" << QStringList {"5.000", "7.000"}
            << QStringList {"1.00", "1.00"};
        QTest::newRow("three points") << SweepType::Frequency << 0 << "10" << "20" << "3"
                                      << QStringList {"10.00", "15.00", "20.00"} << QStringList(3, "1.00");
        // The step is 99 / 9 = 11; the texts keep four digits, hence 1.000, 12.00 and 100.0.
        QTest::newRow("1 to 100 kHz in 10")
            << SweepType::Frequency << 0 << "1" << "100" << "10"
            << QStringList {"1.000", "12.00", "23.00", "34.00", "45.00", "56.00", "67.00", "78.00", "89.00", "100.0"}
            << ten1;
        // 2 / 3 is rounded to 0.667, giving 5.667 and 6.334. One more step would reach 7.001, so
        // the last row takes End.
        QTest::newRow("rounded step leaves the last interval")
            << SweepType::Frequency << 0 << "5" << "7" << "4" << QStringList {"5.000", "5.667", "6.334", "7.000"}
            << QStringList(4, "1.00");
        // 0.001 / 9 rounds to 0.000 at three decimals, so nine rows repeat the start and the tenth
        // jumps to End.
        QStringList flat(9, QStringLiteral("1.000"));
        flat << QStringLiteral("1.001");
        QTest::newRow("step rounded to zero") << SweepType::Frequency << 0 << "1.000" << "1.001" << "10" << flat
                                              << ten1;
        QTest::newRow("start equal to end") << SweepType::Frequency << 0 << "50" << "50" << "3"
                                            << QStringList(3, "50.00") << QStringList(3, "1.00");
        // The step of a level has two decimals: 1.99 / 4 = 0.4975 becomes 0.50, which gives 1.51
        // in row 4, and the last row is End, not 2.01.
        QTest::newRow("level sweep in V") << SweepType::LevelV << 0 << "0.01" << "2" << "5"
                                          << QStringList(5, "1.000")
                                          << QStringList {"0.01", "0.51", "1.01", "1.51", "2.00"};
        QTest::newRow("level sweep in mA") << SweepType::LevelMA << 1 << "0.1" << "20" << "3"
                                           << QStringList(3, "1.000") << QStringList {"0.10", "10.05", "20.00"};
    }
    void points()
    {
        QFETCH(SweepType, type);
        QFETCH(int, levelType);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, points);
        QFETCH(QStringList, freqs);
        QFETCH(QStringList, levels);
        SweepParameters p;
        p.type = type;
        // Set apart from the type, because the level's header follows levelType in a frequency
        // sweep as well.
        p.levelType = levelType;
        p.startText = start;
        p.endText = end;
        p.pointText = points;
        p.freqText = QStringLiteral("1");
        SweepResultTable t;
        std::array<GraphTrace, kGraphTraces> traces {};
        SweepRunStore a {}, b {};
        QVERIFY(SetupSweepGraph(p, false, t, traces, a, b));
        QCOMPARE(Column(t, 2), freqs);
        QCOMPARE(Column(t, 3), levels);
        QCOMPARE(Column(t, 1), QStringList(freqs.size(), QStringLiteral("Cs-Rs")));
        QCOMPARE(t.Cell(0, freqs.size()), QString::number(freqs.size()));
        QCOMPARE(t.Cell(3, 0), levelType == 0 ? QStringLiteral("Level(V)") : QStringLiteral("Level(mA)"));
    }

    // 1000 is the most points a set-up takes. The step 299.99 / 999 is rounded to 0.300, so row
    // 999 is 0.01 + 998 * 0.3 = 299.41, and the last interval makes up the rest to 300.0.
    void thousandPoints()
    {
        SweepParameters p;
        p.startText = QStringLiteral("0.01");
        p.endText = QStringLiteral("300");
        p.pointText = QStringLiteral("1000");
        SweepResultTable t;
        std::array<GraphTrace, kGraphTraces> traces {};
        SweepRunStore a {}, b {};
        QVERIFY(SetupSweepGraph(p, false, t, traces, a, b));
        QCOMPARE(t.RowCount(), 1001);
        const QStringList f = Column(t, 2);
        QCOMPARE(f.mid(0, 3), (QStringList {"0.01", "0.31", "0.61"}));
        QCOMPARE(f.mid(997), (QStringList {"299.1", "299.4", "300.0"}));
        QCOMPARE(t.Cell(0, 1000), QStringLiteral("1000"));
    }

    // A step rounded up must not carry the points past End; the rows that keep
    // the rounded step are the ones of points_data.
    void pointsStayInsideStartAndEnd_data()
    {
        // A rounded step can overshoot: 0.01 to 2 V in 399 points needs 0.005, and with 0.01 row
        // 201 would already be past 2 V. The exact step puts row 3 at 0.02. In the last data row
        // the rounded 0.667 still fits, and 6.334 instead of 6.333 shows that it is kept.
        QTest::addColumn<SweepType>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("someRows"); // "row=text"
        QTest::newRow("100 to 300 kHz in 801") << SweepType::Frequency << "100" << "300" << 801
                                               << QStringList {"2=100.3", "3=100.5", "800=299.8", "801=300.0"};
        QTest::newRow("100 to 200 kHz in 667") << SweepType::Frequency << "100" << "200" << 667
                                               << QStringList {"2=100.2", "667=200.0"};
        QTest::newRow("0.01 to 2 V in 399") << SweepType::LevelV << "0.01" << "2" << 399
                                            << QStringList {"3=0.02", "399=2.00"};
        // 19.9 / 796 = 0.025, so row 5 is 0.1 + 4 * 0.025 = 0.20; a step of 0.03 would end at
        // 23.98.
        QTest::newRow("0.1 to 20 mA in 797") << SweepType::LevelMA << "0.1" << "20" << 797
                                             << QStringList {"5=0.20", "797=20.00"};
        QTest::newRow("5 to 7 kHz in 4 keeps its rounded step")
            << SweepType::Frequency << "5" << "7" << 4 << QStringList {"3=6.334", "4=7.000"};
    }
    void pointsStayInsideStartAndEnd()
    {
        QFETCH(SweepType, type);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, points);
        QFETCH(QStringList, someRows);
        SweepParameters p;
        p.type = type;
        p.levelType = type == SweepType::LevelMA ? 1 : 0;
        p.startText = start;
        p.endText = end;
        p.pointText = QString::number(points);
        SweepResultTable t;
        std::array<GraphTrace, kGraphTraces> traces {};
        SweepRunStore a {}, b {};
        QVERIFY(SetupSweepGraph(p, false, t, traces, a, b));
        const QStringList values = Column(t, type == SweepType::Frequency ? 2 : 3);
        QCOMPARE(values.size(), points);
        // Neighbours may be equal, since a step finer than the last shown decimal repeats a text;
        // a value below the one before it or outside Start and End fails.
        double before = start.toDouble();
        for (int r = 0; r < points; ++r) {
            const double v = values[r].toDouble();
            QVERIFY2(v >= start.toDouble() && v <= end.toDouble() && v >= before,
                     qPrintable(QStringLiteral("row %1 reads %2").arg(r + 1).arg(values[r])));
            before = v;
        }
        for (const QString& row : someRows) {
            const QStringList parts = row.split(QLatin1Char('='));
            QCOMPARE(values[parts[0].toInt() - 1], parts[1]);
        }
    }

    // What the runner sends over the whole sweep stays inside the range too.
    void noPointIsSentPastTheEnd()
    {
        SweepParameters p;
        p.type = SweepType::LevelV;
        p.startText = QStringLiteral("0.01");
        p.endText = QStringLiteral("2");
        p.pointText = QStringLiteral("399");
        SweepResultTable t;
        std::array<GraphTrace, kGraphTraces> traces {};
        SweepRunStore a {}, b {};
        QVERIFY(SetupSweepGraph(p, false, t, traces, a, b));
        int levels = 0;
        for (int point = 1; point <= 399; ++point) {
            for (const SettingExchange& x : SweepPointSettings(t, point, SweepPointFields {})) {
                if (!x.setting.startsWith(QLatin1String("LEV:VOLT ")))
                    continue;
                ++levels;
                const QString value = x.setting.mid(9);
                // The lowest level goes out as 10.00m, which is no plain number, so it is matched
                // as text.
                QVERIFY2(value == QLatin1String("10.00m") || value.toDouble() <= 2.0, qPrintable(x.setting));
            }
        }
        // Makes sure the loop has met enough levels to mean something. Two decimals from 0.01 to
        // 2.00 allow 200 texts, so many of the 399 points repeat the level before and send none.
        QVERIFY(levels > 150);
    }

    // The fixed level as its two-decimal field shows it; a current is verified against this text.
    void fixedLevelAsItsFieldShowsIt_data()
    {
        // The text is rebuilt with two decimals for volts and milliamperes alike: 15 becomes 15.00
        // and 1.234 becomes 1.23.
        QTest::addColumn<int>("levelType");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("15 mA") << 1 << "15" << "15.00";
        QTest::newRow("0.5 mA") << 1 << "0.5" << "0.50";
        QTest::newRow("1 V") << 0 << "1" << "1.00";
        QTest::newRow("1.234 V") << 0 << "1.234" << "1.23";
        QTest::newRow("1.50 V stays") << 0 << "1.50" << "1.50";
    }
    void fixedLevelAsItsFieldShowsIt()
    {
        QFETCH(int, levelType);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SweepParameters p;
        p.levelType = levelType;
        p.levelText = typed;
        p.startText = QStringLiteral("1");
        p.endText = QStringLiteral("100");
        p.pointText = QStringLiteral("3");
        SweepResultTable t;
        std::array<GraphTrace, kGraphTraces> traces {};
        SweepRunStore a {}, b {};
        QVERIFY(SetupSweepGraph(p, false, t, traces, a, b));
        QCOMPARE(Column(t, 3), QStringList(3, shown));
    }

    // With the comma flag set, Start, End and the level are read with a comma, and the blanks
    // around End are dropped. The step is (2.5 - 1.5) / 2 = 0.5.
    void commaDecimalsAreReadAsPoints()
    {
        SweepParameters p;
        p.startText = QStringLiteral("1,5");
        p.endText = QStringLiteral(" 2,5 ");
        p.pointText = QStringLiteral("3");
        p.levelText = QStringLiteral("1,5");
        SweepResultTable t;
        std::array<GraphTrace, kGraphTraces> traces {};
        SweepRunStore a {}, b {};
        QVERIFY(SetupSweepGraph(p, true, t, traces, a, b));
        QCOMPARE(Column(t, 2), (QStringList {"1.500", "2.000", "2.500"}));
        QCOMPARE(Column(t, 3), QStringList(3, "1.50"));
    }

    void noNumberChangesNothing()
    {
        SweepParameters p;
        p.pointText = QStringLiteral("3");
        SweepResultTable t;
        std::array<GraphTrace, kGraphTraces> traces {};
        SweepRunStore a {}, b {};
        QVERIFY(SetupSweepGraph(p, false, t, traces, a, b));
        p.startText = QStringLiteral("1.2.3");
        // Five points would give 6 rows; the 4 rows of the first set-up show that a bad start text
        // leaves the table's size alone.
        p.pointText = QStringLiteral("5");
        QVERIFY(!SetupSweepGraph(p, false, t, traces, a, b));
        QCOMPARE(t.RowCount(), 4);
        p.startText = QStringLiteral("1");
        p.pointText = QStringLiteral("1001");
        QVERIFY(!SetupSweepGraph(p, false, t, traces, a, b));
    }

    void setupDropsCompareRowsAndStores()
    {
        SweepParameters p;
        p.pointText = QStringLiteral("3");
        SweepResultTable t;
        // Row 7 lies behind the three points of the new set-up, as the rows of a comparison run
        // would.
        t.SetRowCount(8);
        t.SetCell(4, 7, QStringLiteral(" 1.00000 pF"));
        std::array<GraphTrace, kGraphTraces> traces {};
        SweepRunStore a {}, b {};
        a[0][1] = QStringLiteral("x");
        // Point 1000 is the last a sweep can have and index 3 the last measured column, so the far
        // end of the store is checked too.
        b[3][1000] = QStringLiteral("y");
        QVERIFY(SetupSweepGraph(p, false, t, traces, a, b));
        QCOMPARE(t.RowCount(), 4);
        QVERIFY(a[0][1].isEmpty());
        QVERIFY(b[3][1000].isEmpty());
        for (int r = 1; r <= 3; ++r)
            for (int c = 4; c < 8; ++c)
                QVERIFY(t.Cell(c, r).isEmpty());
        // Growing the table again shows that the old text in row 7 was deleted, not merely hidden
        // by the smaller row count.
        t.SetRowCount(8);
        QVERIFY(t.Cell(4, 7).isEmpty());
    }

    void headers()
    {
        SweepParameters p;
        p.mon1 = QStringLiteral("Theta_d");
        p.mon2 = QStringLiteral("REL");
        p.levelType = 1;
        SweepResultTable t;
        QCOMPARE(t.Cell(6, 0), QStringLiteral("Monitor(1)_OFF"));
        std::array<GraphTrace, kGraphTraces> traces {};
        SweepRunStore a {}, b {};
        QVERIFY(SetupSweepGraph(p, false, t, traces, a, b));
        QStringList h;
        for (int c = 0; c < 8; ++c)
            h << t.Cell(c, 0);
        // The headers keep the field names Theta_d and REL, and the level header follows
        // levelType.
        QCOMPARE(h, (QStringList {"Step", "Function", "Freq(kHz)", "Level(mA)", "Primary", "Second",
                                  "Monitor(1)_Theta_d", "Monitor(2)_REL"}));
    }

    void presets_data()
    {
        // Traces 1 to 4 are primary, secondary, monitor 1 and monitor 2 of the first run, and 5 to
        // 8 the same four of the comparison run. The rows pick from both halves, as a preset has
        // to reach either.
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("mon1");
        QTest::addColumn<QString>("mon2");
        QTest::addColumn<int>("trace");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::newRow("capacitance primary") << "Cs-Rs" << "OFF" << "OFF" << 1 << "pF" << "0.000" << "999.999";
        QTest::newRow("inductance primary, compare pair") << "Ls-Q" << "OFF" << "OFF" << 5 << "uH" << "0.000"
                                                          << "999.999";
        QTest::newRow("impedance primary") << "Z-D" << "OFF" << "OFF" << 1 << "ohm" << "0.000" << "999.999";
        // D has no unit, so the caption must be emptied; leaving it would show the old one beside
        // the new range.
        QTest::newRow("Cs-D clears the secondary caption") << "Cs-D" << "OFF" << "OFF" << 2 << "" << "0.000"
                                                           << "9.999";
        QTest::newRow("Q secondary") << "Rp-Q" << "OFF" << "OFF" << 6 << "" << "0.000" << "99999.9";
        QTest::newRow("radian secondary") << "Z_theta_r" << "OFF" << "OFF" << 2 << "r" << "0.000" << "3.14159";
        // OFF writes nothing, so the marks set before the call are still there.
        QTest::newRow("monitor OFF leaves the pair") << "Cs-Rs" << "OFF" << "OFF" << 3 << "old" << "-1" << "1";
        // ABS is in the unit of the primary, so Lp gives monitor 2 the caption and range of an
        // inductance.
        QTest::newRow("ABS copies the inductance caption") << "Lp-Q" << "OFF" << "ABS" << 8 << "uH" << "0.000"
                                                           << "999.999";
        QTest::newRow("Iac") << "Cs-Rs" << "Iac" << "OFF" << 7 << "mA" << "0.000" << "20.000";
        QTest::newRow("G") << "Cs-Rs" << "OFF" << "G" << 4 << "nS" << "0.000" << "999.999";
    }
    void presets()
    {
        QFETCH(QString, function);
        QFETCH(QString, mon1);
        QFETCH(QString, mon2);
        QFETCH(int, trace);
        QFETCH(QString, unit);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        std::array<GraphTrace, kGraphTraces> traces {};
        // Marks that no preset in the data writes, so an untouched trace can be told from a
        // written one.
        for (GraphTrace& t : traces)
            t = {QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("old"), QStringLiteral("old"), true};
        PresetGraphTraces(function, mon1, mon2, traces);
        const GraphTrace& t = traces[trace - 1];
        QCOMPARE(t.lowerUnit, unit);
        QCOMPARE(t.upperUnit, unit);
        QCOMPARE(t.lower, lower);
        QCOMPARE(t.upper, upper);
    }

    // The limit that leaves fewer decimals wins. 299.123456 with three decimals would need six
    // digits, so five digits give 299.12; for 0.30029 five digits would keep more, so three
    // decimals give 0.300.
    void precision_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimals win") << 11.0 << 3 << "11.000";
        QTest::newRow("five significant digits win") << 299.123456 << 3 << "299.12";
        // The dropped digit is a 5; it rounds up to 0.667, not to the even 0.666.
        QTest::newRow("half away from zero") << 0.6665 << 3 << "0.667";
        QTest::newRow("below one") << 0.30029 << 3 << "0.300";
    }
    void precision()
    {
        QFETCH(double, v);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(FormatPrecision(v, 5, decimals), text);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(SweepSetupTest)
#include "tst_sweepsetup.moc"
