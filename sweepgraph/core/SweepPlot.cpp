/*
 * Turns result texts from the table and the run stores into chart coordinates with one prefix per
 * trace, so that values in nF and uF can share an axis. PlotSweepPoint handles a single point of a
 * run and PlotSweepGraphPoints rebuilds whole series; both pass their texts through PointY, which
 * brings an ABS monitor to the nominal's unit and other values to the prefix remembered in the
 * scale object. That prefix is taken at a reference row near the start of a run, so points must go
 * through in ascending order.
 */
#include "sweepgraph/core/SweepPlot.h"

#include "common/Lookups.h"
#include "platform/core/Convert.h"

#include <algorithm>
#include <cmath>

namespace {
// v given in powers `from` of 1000, expressed in powers `to`.
double Rescale(double v, int to, int from)
{
    // Moving to a larger prefix makes the number smaller: 1500 going one step up becomes 1.5, and
    // 1.5 going one step down becomes 1500.
    if (to > from)
        return v / Power1000(to - from);
    if (to < from)
        return v * Power1000(from - to);
    return v;
}

double NumberOf(const QString& text)
{
    double v = 0;
    return TryStrToFloat(text, &v) ? v : 0;
}

bool IsOff(const QString& monitor) { return monitor == QLatin1String("OFF"); }

// The first table row of the run slot being shown.
int FirstRowOfSlot(const SweepPlotContext& ctx) { return !ctx.compare || ctx.sweepRun == 1 ? 1 : ctx.pointCount + 1; }
} // namespace

bool SweepRowComplete(const SweepResultTable& table, const SweepPlotContext& ctx, int row)
{
    if (table.Cell(4, row).isEmpty() || table.Cell(5, row).isEmpty())
        return false;
    // A monitor agrees when its cell is empty and it is off, or filled and it is on.
    const bool mon1 = table.Cell(6, row).isEmpty() == IsOff(ctx.mon1);
    const bool mon2 = table.Cell(7, row).isEmpty() == IsOff(ctx.mon2);
    return mon1 || mon2;
}

double AbsToNominalUnit(const QString& text, const QString& nominalUnit, const QString& function)
{
    const MeasTextParts parts = SplitMeasText(text);
    const double v = NumberOf(parts.number.toString());
    if (parts.Unit() == nominalUnit)
        return v;
    const int code = FunctionNameToCode(function);
    const int dn = UnitIndexOfPrefix(code, nominalUnit.left(1), QStringLiteral("Primary"));
    const int dv = UnitIndexOfPrefix(code, parts.Prefix().toString(), QStringLiteral("Primary"));
    return Rescale(v, dn, dv);
}

double SweepPlotScale::PointY(const SweepResultTable& table, const SweepPlotContext& ctx, int trace, int row,
                              PlotKind kind, const QString& text)
{
    const MeasTextParts parts = SplitMeasText(text);
    // Returning before the prefix logic keeps an empty or overloaded text at the reference row
    // from replacing the remembered prefix.
    if (parts.number.isEmpty() || parts.number.startsWith(QLatin1String("OVERLOA")))
        return 0;
    if ((trace == 2 && ctx.mon1 == QLatin1String("ABS")) || (trace == 3 && ctx.mon2 == QLatin1String("ABS")))
        return AbsToNominalUnit(text, ctx.nominalUnit, ctx.function);
    return ToTracePrefix(table, ctx, trace, row, kind, parts);
}

double SweepPlotScale::ToTracePrefix(const SweepResultTable& table, const SweepPlotContext& ctx, int trace, int row,
                                     PlotKind kind, const MeasTextParts& parts)
{
    const int first = FirstRowOfSlot(ctx);
    // The second row steps in when the first is incomplete, without being tested itself. With 10
    // points and the comparison run shown, the reference is row 11, or else row 12.
    const int reference = SweepRowComplete(table, ctx, first) ? first : first + 1;
    if (kind == PlotKind::Step && ctx.compare && ctx.sweepRun == 2)
        row += ctx.pointCount;
    const double v = NumberOf(parts.number.toString());
    const QString prefix = parts.Prefix().toString();
    QString& ref = firstPointPrefix_[trace];
    // The reference value is plotted as it stands and fixes the trace's prefix. If that is n, a
    // later 1.5 uF is one step up and gives 1500.
    if (row == reference) {
        ref = prefix;
        return v;
    }
    if (ref == prefix)
        return v;
    return Rescale(v, PrefixPower(ref), PrefixPower(prefix));
}

double SweepRowX(const SweepResultTable& table, const SweepPlotContext& ctx, int row)
{
    return NumberOf(table.Cell(ctx.type == SweepType::Frequency ? 2 : 3, row));
}

SweepPlotPoint PlotSweepPoint(SweepPlotScale& scale, const SweepResultTable& table, const SweepPlotContext& ctx,
                              const GraphColorTable& colors, int point)
{
    if (point == 1)
        scale.Reset();
    const int row = ctx.compare && ctx.sweepRun != 1 ? ctx.pointCount + point : point;
    SweepPlotPoint p;
    p.x = SweepRowX(table, ctx, row);
    for (int t = 0; t < 4; ++t) {
        // PointY gets the point number, not the table row, because Step makes it add the run's
        // offset; passing row would add it twice.
        p.y[t] = scale.PointY(table, ctx, t, point, PlotKind::Step, table.Cell(4 + t, row));
        p.series[t] = ctx.sweepRun == 1 ? t : t + 4;
        p.colors[t] = colors[p.series[t]];
    }
    return p;
}

SweepSeriesPoints PlotSweepGraphPoints(SweepPlotScale& scale, const SweepResultTable& table,
                                       const SweepPlotContext& ctx, const SweepRunStore& storeA,
                                       const SweepRunStore& storeB)
{
    SweepSeriesPoints out;
    for (int s = 0; s < kGraphTraces; ++s)
        out.redrawn[s] = s < 4 || ctx.compare;
    const int n = ctx.pointCount;
    const bool firstRun = !ctx.compare || ctx.sweepRun == 1;
    const int firstRow = firstRun ? 1 : n + 1;
    const int lastRow = firstRun ? n : table.RowCount() - 1;
    for (int row = firstRow; row <= lastRow; ++row) {
        const double x = SweepRowX(table, ctx, row);
        for (int t = 0; t < 4; ++t) {
            // The table's value first, the stored one second: the later one at the
            // reference row sets the prefix for both runs.
            const double y = scale.PointY(table, ctx, t, row, PlotKind::Grph, table.Cell(4 + t, row));
            out.points[firstRun ? t : t + 4].append(QPointF(x, y));
            if (!ctx.compare)
                continue;
            const int point = firstRun ? row : row - n;
            // The stores are read by point number within 1 to 1000. Outside that range only the
            // stored value is skipped; the table's own point is already appended.
            if (point < 1 || point > 1000)
                continue;
            const QString& stored = firstRun ? storeB[t][point] : storeA[t][point];
            const double storedY = scale.PointY(table, ctx, t, row, PlotKind::Grph, stored);
            out.points[firstRun ? t + 4 : t].append(QPointF(x, storedY));
        }
    }
    return out;
}

// Fifteen digits hide binary rounding, so 0.1 + 0.2 reads 0.3; very large or very small values
// switch to exponent form.
QString GeneralFloatText(double v) { return QString::number(v, 'g', 15); }

AxisRange LeftAxisResetRange(double leftMax)
{
    // Truncation puts 0.95 and negative maxima in the narrow range, while 1.0 already takes the
    // wide one.
    return std::trunc(leftMax) > 0 ? AxisRange {0, 9999.999} : AxisRange {0, 999.999};
}

std::array<QString, 4> SweepLimitUnits(const SweepResultTable& table, const SweepPlotContext& ctx)
{
    const int row = SweepRowComplete(table, ctx, 1) ? 1 : 2;
    std::array<QString, 4> units;
    for (int t = 0; t < 4; ++t)
        units[t] = SplitMeasText(table.Cell(4 + t, row)).Unit().toString();
    return units;
}
