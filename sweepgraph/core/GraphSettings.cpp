/*
 * Holds the rules behind the graph parameters, without touching widgets: start values and colours,
 * the compare choice, the left axis range, and what Ok and Cancel do. The functions work on a
 * GraphSettings value and on a compareStored flag that the caller keeps between calls. Ok uses
 * that flag to decide whether comparison data must be dropped, and Cancel uses it to restore the
 * choice. Results come back as values with a warning text, which the caller shows.
 */
#include "sweepgraph/core/GraphSettings.h"

#include "common/Lookups.h"
#include "platform/core/Convert.h"
#include "sweepgraph/core/SweepSetup.h"

#include <algorithm>
#include <cmath>

namespace {
// Blue, green, red, purple for the first run; fuchsia, maroon, yellow, orange
// for the comparison run.
constexpr GraphColorTable kDefaultColors = {16711680, 32768, 255, 8388736, 16711935, 128, 65535, 4227327};

// Traces 1, 2, 5 and 6 start with an upper limit of 999.999, the others with 0.000.
bool IsValueTrace(int k) { return k == 1 || k == 2 || k == 5 || k == 6; }
} // namespace

GraphColorTable DefaultGraphColors() { return kDefaultColors; }

// Pure red has luminance 0.2126, so black letters reach a contrast of 5.25 and white ones 4.00:
// black wins. Pure blue, at 0.0722, gives 2.44 against 8.59 and takes white.
uint32_t CaptionColorOn(uint32_t background)
{
    // Relative luminance of the sRGB colour, and the contrast ratios of black and
    // white letters against it (both are (lighter + 0.05) / (darker + 0.05)).
    const auto linear = [](int byte) {
        const double c = byte / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(ColorRed(background)) + 0.7152 * linear(ColorGreen(background))
        + 0.0722 * linear(ColorBlue(background));
    const double onBlack = (luminance + 0.05) / 0.05;
    const double onWhite = 1.05 / (luminance + 0.05);
    return onBlack >= onWhite ? ColorValue(0, 0, 0) : ColorValue(255, 255, 255);
}

GraphSettings DefaultGraphSettings()
{
    GraphSettings s;
    for (int k = 1; k <= kGraphTraces; ++k) {
        GraphTrace& t = s.traces[k - 1];
        t.lower = QStringLiteral("0.000");
        t.upper = IsValueTrace(k) ? QStringLiteral("999.999") : QStringLiteral("0.000");
        t.shown = k <= 4;
    }
    s.compareRowsEnabled = false;
    return s;
}

void ApplyCompareChoice(GraphSettings& settings, CompareChoice choice, bool& compareStored)
{
    settings.compare = choice;
    const bool compare = choice == CompareChoice::Compare;
    for (int k = 5; k <= kGraphTraces; ++k)
        settings.traces[k - 1].shown = compare;
    settings.compareRowsEnabled = compare;
    // Choosing Compare clears the flag, while choosing NoCompare leaves it set so that
    // GraphParameterOk can still see there is a run to drop.
    if (compare)
        compareStored = false;
}

LeftAxisRange ChooseLeftAxis(const GraphSettings& settings, bool decimalComma)
{
    LeftAxisRange r;
    const int k = settings.yLeft;
    // Outside 1 to 8 no trace is chosen for the left axis, so the default result goes back without
    // a warning.
    if (k < 1 || k > kGraphTraces)
        return r;
    const GraphTrace& t = settings.traces[k - 1];
    double upper = 0;
    double lower = 0;
    if (!TryStrToFloat(NormalizeNumberText(t.upper, decimalComma), &upper)
        || !TryStrToFloat(NormalizeNumberText(t.lower, decimalComma), &lower)) {
        r.warning = QStringLiteral(" ''Graph Limit %1'' is not a number ! ''Y Left'' stays Auto !").arg(k);
        return r;
    }
    // A negative upper limit below the lower one is the range turned round: take it
    // the right way up. A lower limit above a non-negative upper one makes none.
    if (upper < 0 && upper < lower) {
        r = {false, upper, lower, {}};
        return r;
    }
    if (lower > upper) {
        r.warning = QStringLiteral(" ''Graph Limit %1'' over  range! Lower Limit <= Upper Limit !").arg(k);
        return r;
    }
    r = {false, lower, upper, {}};
    return r;
}

// Judges single characters only, so a sequence such as "+-" gets through here; ChooseLeftAxis
// parses the whole text.
bool GraphLimitKeyAccepted(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.';
}

GraphOk GraphParameterOk(const GraphSettings& settings, bool& compareStored, SweepResultTable& table, int pointCount,
                         SweepRunStore& storeB)
{
    GraphOk ok;
    if (settings.compare == CompareChoice::NoCompare && compareStored) {
        compareStored = false;
        // With 20 points and 41 rows, rows 21 to 40 are cleared from column 1 on and the table
        // shrinks to 21 rows. The min keeps a shorter table from growing.
        for (int row = pointCount + 1; row < table.RowCount(); ++row)
            table.ClearRow(row, 1, SweepResultTable::kColumns - 1);
        table.SetRowCount(std::min(table.RowCount(), pointCount + 1));
        ClearRunStore(storeB);
        ok.dropCompareRun = true;
    }
    ok.logarithmic = settings.axisScale == AxisScale::Logarithmic;
    bool anyCell = false;
    bool firstPointMeasured = true;
    for (int c = 0; c < SweepResultTable::kColumns; ++c) {
        const bool filled = !table.Cell(c, 1).isEmpty();
        anyCell = anyCell || filled;
        // Columns 0 to 5 must all be filled in the first point's row for a replot; the two monitor
        // columns count only against the warning. A partly filled row gives neither.
        if (c <= 5)
            firstPointMeasured = firstPointMeasured && filled;
    }
    if (!anyCell)
        ok.warning = QStringLiteral(" ''Sweep Result'' has not been measure value !");
    else
        ok.replot = firstPointMeasured;
    return ok;
}

void GraphParameterCancel(GraphSettings& settings, bool& compareStored)
{
    if (compareStored) {
        if (settings.compare != CompareChoice::Compare)
            ApplyCompareChoice(settings, CompareChoice::Compare, compareStored);
        // ApplyCompareChoice has just cleared the flag, but the comparison run is still stored, so
        // it is set again.
        compareStored = true;
    } else if (settings.compare != CompareChoice::NoCompare) {
        ApplyCompareChoice(settings, CompareChoice::NoCompare, compareStored);
    }
}
