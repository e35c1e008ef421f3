// The "Graph Parameter" tab without a window: its start values, the compare
// choice, "Y Left" with limits that cannot make a range, and Ok and Cancel.
#include "sweepgraph/core/GraphSettings.h"
#include "sweepgraph/core/SweepSetup.h"

#include <QtTest>

// Works on the settings struct and the free functions directly. The flag "stored", which says
// whether a comparison run is held, belongs to the caller and goes in by reference, so the tests
// check what each call does to it as well as to the settings.
class SweepGraphTabTest : public QObject {
    Q_OBJECT

private slots:
    void defaults()
    {
        const GraphSettings s = DefaultGraphSettings();
        QCOMPARE(s.axisScale, AxisScale::Linearity);
        QCOMPARE(s.compare, CompareChoice::NoCompare);
        QCOMPARE(s.yLeft, 0);
        QVERIFY(!s.compareRowsEnabled);
        // The same four limits repeat for the two runs: 999.999 twice, then 0.000 twice. Traces 1
        // to 4 are shown at the start; 5 to 8 belong to the comparison run and stay hidden until
        // "Compare" is chosen.
        const QStringList uppers {"999.999", "999.999", "0.000", "0.000", "999.999", "999.999", "0.000", "0.000"};
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(s.traces[k - 1].lower, QStringLiteral("0.000"));
            QCOMPARE(s.traces[k - 1].upper, uppers[k - 1]);
            QCOMPARE(s.traces[k - 1].shown, k <= 4);
        }
        QCOMPARE(s.colors, (GraphColorTable {16711680, 32768, 255, 8388736, 16711935, 128, 65535, 4227327}));
        // Red sits in the lowest byte, then green, then blue: 255 + 128 * 256 + 64 * 65536 =
        // 4227327, the last entry of the table. Mixing up the order would swap red and blue in the
        // traces.
        QCOMPARE(ColorRed(s.colors[7]), 255);
        QCOMPARE(ColorGreen(s.colors[7]), 128);
        QCOMPARE(ColorBlue(s.colors[7]), 64);
        QCOMPARE(ColorValue(255, 128, 64), s.colors[7]);
    }

    void captionColour_data()
    {
        // The column type has to be the very type named in QFETCH, or the test stops with a type
        // mismatch.
        QTest::addColumn<uint32_t>("background");
        QTest::addColumn<uint32_t>("caption");
        const uint32_t black = ColorValue(0, 0, 0);
        const uint32_t white = ColorValue(255, 255, 255);
        // The eight trace colours: white on the dark ones, black on the light ones.
        QTest::newRow("blue") << ColorValue(0, 0, 255) << white;
        QTest::newRow("green") << ColorValue(0, 128, 0) << white;
        QTest::newRow("red") << ColorValue(255, 0, 0) << black;
        QTest::newRow("purple") << ColorValue(128, 0, 128) << white;
        QTest::newRow("fuchsia") << ColorValue(255, 0, 255) << black;
        QTest::newRow("maroon") << ColorValue(128, 0, 0) << white;
        QTest::newRow("yellow") << ColorValue(255, 255, 0) << black;
        QTest::newRow("orange") << ColorValue(255, 128, 64) << black;
        // Whatever the colour dialog gives.
        QTest::newRow("black") << black << white;
        QTest::newRow("white") << white << black;
        QTest::newRow("navy") << ColorValue(0, 0, 128) << white;
        QTest::newRow("lime") << ColorValue(0, 255, 0) << black;
        // Equal halves of the three colours already count as light, while a half-strength green or
        // red alone counts as dark. This row holds the border between the two captions in place.
        QTest::newRow("mid grey") << ColorValue(128, 128, 128) << black;
    }

    void captionColour()
    {
        QFETCH(uint32_t, background);
        QFETCH(uint32_t, caption);
        QCOMPARE(CaptionColorOn(background), caption);
    }

    void compareChoice()
    {
        GraphSettings s = DefaultGraphSettings();
        bool stored = true;
        // Choosing "Compare" clears the flag, so a run held before no longer counts as stored. "No
        // Compare" leaves the flag alone, because Ok still needs it to know that a run must be
        // dropped, and Cancel needs it to go back.
        ApplyCompareChoice(s, CompareChoice::Compare, stored);
        QVERIFY(!stored);
        QVERIFY(s.compareRowsEnabled);
        QVERIFY(s.traces[4].shown && s.traces[7].shown);
        stored = true;
        ApplyCompareChoice(s, CompareChoice::NoCompare, stored);
        QVERIFY(stored);
        QVERIFY(!s.compareRowsEnabled);
        QVERIFY(!s.traces[5].shown);
    }

    void yLeft_data()
    {
        QTest::addColumn<int>("trace");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("warning");
        QTest::newRow("Auto") << 0 << "10" << "50" << true << 0.0 << 0.0 << "";
        QTest::newRow("trace 3 from 10 to 50") << 3 << "10" << "50" << false << 10.0 << 50.0 << "";
        // A negative upper limit below the lower one is swapped into a range, 5 and -5 giving -5
        // to 5. With a zero or positive upper limit the same disorder is refused: the axis stays
        // automatic and a warning names the trace.
        QTest::newRow("negative upper below lower turns round") << 2 << "5" << "-5" << false << -5.0 << 5.0 << "";
        QTest::newRow("negative range") << 2 << "-9" << "-5" << false << -9.0 << -5.0 << "";
        QTest::newRow("lower above upper stays Auto")
            << 2 << "50" << "10" << true << 0.0 << 0.0
            << " ''Graph Limit 2'' over  range! Lower Limit <= Upper Limit !";
        QTest::newRow("lower above a zero upper stays Auto")
            << 4 << "1" << "0" << true << 0.0 << 0.0
            << " ''Graph Limit 4'' over  range! Lower Limit <= Upper Limit !";
        // The key filter lets both "+" and "-" through, so this text can be typed into a limit
        // field and has to be caught when the range is made.
        QTest::newRow("no number stays Auto") << 5 << "+-" << "10" << true << 0.0 << 0.0
                                              << " ''Graph Limit 5'' is not a number ! ''Y Left'' stays Auto !";
    }
    void yLeft()
    {
        QFETCH(int, trace);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(bool, automatic);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, warning);
        GraphSettings s = DefaultGraphSettings();
        s.yLeft = trace;
        // Trace 0 means Auto and has no limits of its own. Its texts go into trace 1, which avoids
        // index -1 and shows that Auto ignores limits that would make a valid range.
        const int k = trace < 1 ? 1 : trace;
        s.traces[k - 1].lower = lower;
        s.traces[k - 1].upper = upper;
        const LeftAxisRange r = ChooseLeftAxis(s, false);
        QCOMPARE(r.automatic, automatic);
        QCOMPARE(r.min, min);
        QCOMPARE(r.max, max);
        QCOMPARE(r.warning, warning);
    }

    void okBeforeAnySetupWarns()
    {
        GraphSettings s = DefaultGraphSettings();
        s.axisScale = AxisScale::Logarithmic;
        SweepResultTable t;
        SweepRunStore b {};
        bool stored = false;
        const GraphOk ok = GraphParameterOk(s, stored, t, 1, b);
        QCOMPARE(ok.warning, QStringLiteral(" ''Sweep Result'' has not been measure value !"));
        // The warning does not hold back the axis scale: the choice is still reported, and just
        // the redraw is left out.
        QVERIFY(ok.logarithmic);
        QVERIFY(!ok.replot);
    }

    void okAfterSetupWithoutResultsDoesNothing()
    {
        SweepResultTable t;
        std::array<GraphTrace, kGraphTraces> traces {};
        SweepRunStore a {}, b {};
        SweepParameters p;
        p.pointText = QStringLiteral("3");
        // After the setup an Ok without readings gives neither a warning nor a redraw, unlike the
        // untouched table in the test above.
        QVERIFY(SetupSweepGraph(p, false, t, traces, a, b));
        bool stored = false;
        const GraphOk ok = GraphParameterOk(DefaultGraphSettings(), stored, t, 3, b);
        QVERIFY(ok.warning.isEmpty());
        QVERIFY(!ok.replot);
        // A primary and a secondary reading in row 1 are enough for a redraw; the other two points
        // and the monitors are still empty.
        t.SetCell(4, 1, QStringLiteral(" 1.0 pF"));
        t.SetCell(5, 1, QStringLiteral(" 1.0  ohm"));
        QVERIFY(GraphParameterOk(DefaultGraphSettings(), stored, t, 3, b).replot);
    }

    void noCompareDropsTheComparisonRun()
    {
        SweepResultTable t;
        // One caption row and two runs of three points. The default settings say "No Compare"
        // while the flag says a run is stored, which is the combination that makes Ok drop it: the
        // table goes back to 3 + 1 = 4 rows and the store is emptied.
        t.SetRowCount(7);
        for (int r = 1; r <= 6; ++r)
            for (int c = 0; c < 8; ++c)
                t.SetCell(c, r, QStringLiteral("x"));
        SweepRunStore b {};
        b[2][3] = QStringLiteral("y");
        bool stored = true;
        const GraphOk ok = GraphParameterOk(DefaultGraphSettings(), stored, t, 3, b);
        QVERIFY(ok.dropCompareRun);
        QVERIFY(!stored);
        QCOMPARE(t.RowCount(), 4);
        QVERIFY(b[2][3].isEmpty());
        QVERIFY(ok.replot);
        // Growing the table again shows that the dropped cells were really cleared and do not come
        // back with their old texts.
        t.SetRowCount(7);
        QVERIFY(t.Cell(4, 4).isEmpty());
        // Nothing stored: nothing dropped.
        QVERIFY(!GraphParameterOk(DefaultGraphSettings(), stored, t, 3, b).dropCompareRun);
        QCOMPARE(t.RowCount(), 7);
    }

    void cancel()
    {
        GraphSettings s = DefaultGraphSettings();
        bool stored = true;
        // Cancel takes the choice back from the flag and not from a saved copy of the settings: a
        // stored run means "Compare", none means "No Compare". The flag itself is not changed.
        GraphParameterCancel(s, stored); // "No Compare" chosen over a stored comparison
        QCOMPARE(s.compare, CompareChoice::Compare);
        QVERIFY(s.compareRowsEnabled);
        QVERIFY(stored);

        stored = false;
        // The settings already say "Compare" after the first half. This call leaves the flag
        // false, so the Cancel that follows has to end at "No Compare" with the comparison rows
        // disabled.
        ApplyCompareChoice(s, CompareChoice::Compare, stored);
        GraphParameterCancel(s, stored); // "Compare" chosen, nothing stored yet
        QCOMPARE(s.compare, CompareChoice::NoCompare);
        QVERIFY(!s.compareRowsEnabled);
    }

    void limitKeys()
    {
        // Characters are judged one at a time, so passing here does not make the whole text a
        // number. The comma is refused, which leaves the point as the decimal sign.
        for (QChar c : QStringLiteral("0123456789+-."))
            QVERIFY(GraphLimitKeyAccepted(c));
        for (QChar c : QStringLiteral("a \b,"))
            QVERIFY(!GraphLimitKeyAccepted(c));
    }
};

QTEST_GUILESS_MAIN(SweepGraphTabTest)
#include "tst_sweepgraphtab.moc"
