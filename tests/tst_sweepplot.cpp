// Points from result texts: rescaling to the trace's reference prefix, ABS
// monitors against the nominal, OVERLOAD and zero readings, X by sweep type,
// series and colours, the redraw from table and stores, the limit fields' number
// form and units, and the left axis's reset range.
#include "sweepgraph/core/SweepPlot.h"

#include <QtTest>
#include <memory>

namespace {
// Rows of primary, secondary, monitor 1, monitor 2 texts at X = row number.
std::unique_ptr<SweepResultTable> Table(const QList<QStringList>& rows)
{
    // The caller must keep the returned pointer for as long as it uses a reference to the table,
    // which is why the tests hold both.
    auto table = std::make_unique<SweepResultTable>();
    SweepResultTable& t = *table;
    t.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= rows.size(); ++r) {
        t.SetCell(1, r, QStringLiteral("Cs-Rs"));
        // Column 2 holds the row number, so a sweep that takes X from this column gives X equal to
        // the row. Lists shorter than four leave the remaining cells empty, as for a monitor
        // without a reading.
        t.SetCell(2, r, QString::number(r));
        t.SetCell(3, r, QStringLiteral("1.00"));
        for (int c = 0; c < rows[r - 1].size(); ++c)
            t.SetCell(4 + c, r, rows[r - 1][c]);
    }
    return table;
}

SweepPlotContext Context(int n)
{
    // pointCount is the number of points in one run, not the number of table rows. The other
    // fields keep their defaults, and tests change those they need.
    SweepPlotContext ctx;
    ctx.pointCount = n;
    return ctx;
}

QList<double> Primaries(const QList<QStringList>& rows, const SweepPlotContext& ctx)
{
    const auto tp = Table(rows);
    const SweepResultTable& t = *tp;
    // One scale object serves all points, taken in rising order, because it remembers the prefix
    // fixed by the reference row. A new object for each point would scale every reading against
    // itself.
    SweepPlotScale scale;
    QList<double> ys;
    for (int b = 1; b <= ctx.pointCount; ++b)
        ys << PlotSweepPoint(scale, t, ctx, DefaultGraphColors(), b).y[0];
    return ys;
}
} // namespace

class SweepPlotTest : public QObject {
    Q_OBJECT

private slots:
    void prefixPower_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("power");
        // The power counts steps of 1000, and a reading is multiplied by 1000 to its own power
        // minus that of the reference. Case matters: "f" is a prefix with -5, while "F" is a unit
        // and gives 0.
        QTest::newRow("kilo") << "k" << 1;
        QTest::newRow("pico") << "p" << -4;
        QTest::newRow("no reference yet") << "" << 0;
        QTest::newRow("blank") << " " << 0;
        QTest::newRow("femto") << "f" << -5;
        QTest::newRow("giga") << "G" << 3;
        QTest::newRow("a unit letter") << "F" << 0;
    }
    void prefixPower()
    {
        QFETCH(QString, prefix);
        QFETCH(int, power);
        QCOMPARE(PrefixPower(prefix), power);
    }

    // An empty, blank or overloaded text plots at zero, whatever its unit.
    void pointYOfNoValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("overload with unit") << "OVERLOAD  F";
        QTest::newRow("lone overload") << "OVERLOAD";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("empty") << "";
    }
    void pointYOfNoValue()
    {
        QFETCH(QString, text);
        // The text under test is passed separately, while the table holds a good nF reading. The
        // zero therefore comes from the text and not from the row.
        const auto tp = Table({{" 1.00000 nF", " 1.0  ohm"}});
        SweepPlotScale scale;
        QCOMPARE(scale.PointY(*tp, Context(1), 0, 1, PlotKind::Step, text), 0.0);
    }

    void tracesStayInTheFirstPointsPrefix()
    {
        const QList<QStringList> rows {{" 999.999 pF", " 1.00000  ohm"}, {" 1.00000 nF", " 1.00000  ohm"},
                                       {" 500.000 pF", " 1.00000  ohm"}};
        // Row 1 fixes pico for the whole trace. 1 nF is then drawn as 1000 and 500 pF as 500, so
        // the curve has no jump where the instrument changes its range.
        QCOMPARE(Primaries(rows, Context(3)), (QList<double> {999.999, 1000, 500}));
    }

    void laterPicoAgainstNanoIsDividedBy1000()
    {
        const QList<QStringList> rows {{" 1.00000 nF", " 1.0  ohm"}, {" 250.000 pF", " 1.0  ohm"}};
        QCOMPARE(Primaries(rows, Context(2)), (QList<double> {1, 0.25}));
    }

    void picoAgainstBlankIsDividedBy1e12()
    {
        const QList<QStringList> rows {{" 1.00000  F", " 1.0  ohm"}, {" 5.00000 pF", " 1.0  ohm"}};
        // A blank prefix is a valid reference with power 0. Pico is -4, so 5 is divided by 1000
        // four times.
        QCOMPARE(Primaries(rows, Context(2)).at(1), 5.0 / 1e12);
    }

    void overloadPlotsAtZeroAndTheRunGoesOn()
    {
        const QList<QStringList> rows {{" 1.00000 nF", " 1.0  ohm"},
                                       {" 2.00000 nF", " 1.0  ohm"},
                                       {"OVERLOAD  F", " 1.0  ohm"},
                                       {" 3000.00 pF", " 1.0  ohm"}};
        // The overloaded text has no prefix, yet it must not replace the nano reference: 3000 pF
        // after it still comes out as 3.
        QCOMPARE(Primaries(rows, Context(4)), (QList<double> {1, 2, 0, 3}));
    }

    void zeroReadingAtTheReferenceKeepsItsPrefix()
    {
        const QList<QStringList> rows {{"0.00000 nF", " 1.0  ohm"}, {" 2.00000 pF", " 1.0  ohm"}};
        // The prefix comes from the text even when the number is zero, so 2 pF against nano gives
        // 0.002.
        QCOMPARE(Primaries(rows, Context(2)), (QList<double> {0, 0.002}));
    }

    void emptyAndOverloadedMonitorsPlotAtZero()
    {
        SweepPlotContext ctx = Context(1);
        ctx.mon1 = QStringLiteral("Z");
        const auto tp = Table({{" 1.0 pF", " 2.0  ohm", "OVERLOAD  ohm", ""}});
        const SweepResultTable& t = *tp;
        SweepPlotScale scale;
        const SweepPlotPoint p = PlotSweepPoint(scale, t, ctx, DefaultGraphColors(), 1);
        // A trace without a usable reading still gets a point at zero, so the four series keep the
        // same number of points.
        QCOMPARE(p.y, (std::array<double, 4> {1, 2, 0, 0}));
        QCOMPARE(p.x, 1.0);
        QCOMPARE(p.series, (std::array<int, 4> {0, 1, 2, 3}));
        QCOMPARE(p.colors, (std::array<uint32_t, 4> {16711680, 32768, 255, 8388736}));
    }

    void incompleteFirstRowMakesTheSecondTheReference()
    {
        SweepPlotContext ctx = Context(3);
        // With both monitors switched on, their cells count towards a complete row. The other
        // tests leave the monitors unset, and there a primary and a secondary are enough to fix
        // the reference.
        ctx.mon1 = QStringLiteral("Z");
        ctx.mon2 = QStringLiteral("Z");
        // Row 1 lacks both monitors: row 2 fixes the prefix, row 1 is scaled against "" (power 0).
        const QList<QStringList> rows {{" 1.00000 kF", " 1.0  ohm", "", ""},
                                       {" 2.00000 nF", " 1.0  ohm", " 1.0  ohm", " 1.0  ohm"},
                                       {" 3.00000 pF", " 1.0  ohm", " 1.0  ohm", " 1.0  ohm"}};
        // 1 kF against no reference is 1 * 1000 = 1000. Row 2 then fixes nano and gives 2, and 3
        // pF in row 3 becomes 0.003.
        QCOMPARE(Primaries(rows, ctx), (QList<double> {1000, 2, 0.003}));
    }

    void absMonitorAgainstTheNominalUnit()
    {
        SweepPlotContext ctx = Context(1);
        ctx.mon1 = QStringLiteral("ABS");
        ctx.mon2 = QStringLiteral("ABS");
        ctx.nominalUnit = QStringLiteral("nF");
        const auto tp = Table({{" 1.0 pF", " 2.0  ohm", " 500.00 pF", " 47.000 nF"}});
        const SweepResultTable& t = *tp;
        SweepPlotScale scale;
        const SweepPlotPoint p = PlotSweepPoint(scale, t, ctx, DefaultGraphColors(), 1);
        // ABS monitors are scaled to the nominal unit and not to the prefix of their own row: 500
        // pF against nF gives 0.5, while 47 nF stays 47.
        QCOMPARE(p.y[2], 0.5);
        QCOMPARE(p.y[3], 47.0);
        QCOMPARE(AbsToNominalUnit(QStringLiteral(" 12.000  ohm"), QStringLiteral(" ohm"), QStringLiteral("R-X")), 12.0);
        QCOMPARE(AbsToNominalUnit(QStringLiteral(" 2.0000 kohm"), QStringLiteral("Mohm"), QStringLiteral("R-X")),
                 0.002);
    }

    void compareRunPointOneReadsRowNPlusOne()
    {
        SweepPlotContext ctx = Context(2);
        ctx.compare = true;
        // In run 2 point b is read from row pointCount + b, so point 1 is row 3 with X = 3, and
        // its traces are series 4 to 7 in the second set of colours.
        ctx.sweepRun = 2;
        const auto tp = Table({{" 1.0 nF", " 1.0  ohm"}, {" 2.0 nF", " 1.0  ohm"},
                                          {" 7.0 pF", " 1.0  ohm"}, {" 8.0 nF", " 1.0  ohm"}});
        const SweepResultTable& t = *tp;
        SweepPlotScale scale;
        const SweepPlotPoint p1 = PlotSweepPoint(scale, t, ctx, DefaultGraphColors(), 1);
        QCOMPARE(p1.x, 3.0);
        QCOMPARE(p1.y[0], 7.0);
        QCOMPARE(p1.series, (std::array<int, 4> {4, 5, 6, 7}));
        QCOMPARE(p1.colors[0], uint32_t(16711935));
        QCOMPARE(scale.FirstPointPrefix()[0], QStringLiteral("p"));
        // The reference is row 3 with its pico, not row 1 with nano, so 8 nF in row 4 becomes
        // 8000.
        QCOMPARE(PlotSweepPoint(scale, t, ctx, DefaultGraphColors(), 2).y[0], 8000.0);
    }

    void levelSweepTakesXFromTheLevel()
    {
        SweepPlotContext ctx = Context(1);
        ctx.type = SweepType::LevelMA;
        auto tp = Table({{" 1.0 pF", " 1.0  ohm"}});
        SweepResultTable& t = *tp;
        t.SetCell(3, 1, QStringLiteral("10.05"));
        // Column 2 still holds 1 from the helper, so a result of 10.05 can come only from the
        // level column.
        QCOMPARE(SweepRowX(t, ctx, 1), 10.05);
    }

    void redrawWithoutCompare()
    {
        SweepPlotContext ctx = Context(3);
        // Row 3 has no secondary reading, yet that trace still gets three points. The four series
        // of the comparison run are not marked as redrawn and get no points.
        const auto tp = Table({{" 1.0 nF", " 1.0  ohm"}, {" 2.0 nF", " 1.0  ohm"}, {" 3.0 nF", ""}});
        const SweepResultTable& t = *tp;
        SweepPlotScale scale;
        const SweepSeriesPoints s = PlotSweepGraphPoints(scale, t, ctx, {}, {});
        QCOMPARE(s.redrawn, (std::array<bool, 8> {true, true, true, true, false, false, false, false}));
        QCOMPARE(s.points[0], (QList<QPointF> {{1, 1}, {2, 2}, {3, 3}}));
        QCOMPARE(s.points[1].size(), 3);
        QCOMPARE(s.points[3], (QList<QPointF> {{1, 0}, {2, 0}, {3, 0}}));
        QVERIFY(s.points[4].isEmpty());
    }

    // With "Compare" the stored run is drawn at the table's X, and its reference row sets the prefix.
    void redrawWithCompare()
    {
        SweepPlotContext ctx = Context(2);
        ctx.compare = true;
        const auto tp = Table({{" 1.0 nF", " 1.0  ohm"}, {" 2.0 nF", " 1.0  ohm"},
                                          {" 1.0 pF", " 1.0  ohm"}, {" 2.0 pF", " 1.0  ohm"}});
        const SweepResultTable& t = *tp;
        SweepRunStore a {}, b {};
        b[0][1] = QStringLiteral(" 500.0 pF");
        b[0][2] = QStringLiteral(" 600.0 pF");
        a[0][1] = QStringLiteral(" 9.0 nF");
        SweepPlotScale scale;
        SweepSeriesPoints s = PlotSweepGraphPoints(scale, t, ctx, a, b);
        // For each row the table's point comes first and the stored one second. 1 nF is drawn as
        // 1, then the stored 500 pF makes pico the reference, and 2 nF in the next row becomes
        // 2000.
        QCOMPARE(s.points[0], (QList<QPointF> {{1, 1}, {2, 2000}}));
        QCOMPARE(s.points[4], (QList<QPointF> {{1, 500}, {2, 600}}));

        // The stored first run's reference row comes second and wins for the rows after it.
        ctx.sweepRun = 2;
        s = PlotSweepGraphPoints(scale, t, ctx, a, b);
        // The order is the same with the roles swapped: 1 pF is drawn as 1, the stored 9 nF then
        // switches the reference to nano, and 2 pF becomes 0.002. The first run has no stored text
        // for its second point, which gives 0 at X = 4.
        QCOMPARE(s.points[4], (QList<QPointF> {{3, 1}, {4, 0.002}}));
        QCOMPARE(s.points[0], (QList<QPointF> {{3, 9}, {4, 0}}));
    }

    // The limit fields take a series' lowest and highest value in this form.
    void generalFloatText()
    {
        // Fifteen significant digits, without trailing zeros or a decimal point that is not
        // needed.
        QCOMPARE(GeneralFloatText(1.0 / 3), QStringLiteral("0.333333333333333"));
        QCOMPARE(GeneralFloatText(1000), QStringLiteral("1000"));
        QCOMPARE(GeneralFloatText(0.25), QStringLiteral("0.25"));
    }

    void unitsAfterARun()
    {
        SweepPlotContext ctx = Context(2);
        ctx.mon1 = QStringLiteral("Iac");
        const auto tp = Table({{" 1.0 pF", " 0.12345   ", " 1.234 mA", ""}, {}});
        const SweepResultTable& t = *tp;
        // A dimensionless secondary and an empty monitor both give an empty unit. The second row
        // has no readings and does not disturb the units found in the first.
        QCOMPARE(SweepLimitUnits(t, ctx), (std::array<QString, 4> {"pF", "", "mA", ""}));
        // A run terminated before its first reading: nothing to take the units from.
        const auto emptyp = Table({{}, {}});
        const SweepResultTable& empty = *emptyp;
        QCOMPARE(SweepLimitUnits(empty, ctx), (std::array<QString, 4> {}));
    }

    void leftAxisReset()
    {
        // A highest value of exactly 999.999 already moves the top up to 9999.999. Smaller and
        // negative values get 999.999, and the range starts at 0 even when the highest value lies
        // below it.
        QCOMPARE(LeftAxisResetRange(999.999), (AxisRange {0, 9999.999}));
        QCOMPARE(LeftAxisResetRange(0.5), (AxisRange {0, 999.999}));
        QCOMPARE(LeftAxisResetRange(-3), (AxisRange {0, 999.999}));
    }

};

QTEST_GUILESS_MAIN(SweepPlotTest)
#include "tst_sweepplot.moc"
