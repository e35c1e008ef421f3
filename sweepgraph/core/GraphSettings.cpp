#include "sweepgraph/core/GraphSettings.h"

#include "common/Lookups.h"
#include "platform/core/Convert.h"

namespace {
// Blue, green, red, purple for the first run; fuchsia, maroon, yellow, orange
// for the comparison run.
constexpr GraphColorTable kDefaultColors = {16711680, 32768, 255, 8388736, 16711935, 128, 65535, 4227327};

bool IsValueTrace(int k) { return k == 1 || k == 2 || k == 5 || k == 6; }
} // namespace

GraphColorTable DefaultGraphColors() { return kDefaultColors; }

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
    if (compare)
        compareStored = false;
}

LeftAxisRange ChooseLeftAxis(const GraphSettings& settings, bool decimalComma)
{
    LeftAxisRange r;
    const int k = settings.yLeft;
    if (k < 1 || k > kGraphTraces)
        return r;
    const GraphTrace& t = settings.traces[k - 1];
    double upper = 0;
    double lower = 0;
    if (!TryStrToFloat(NormalizeNumberText(t.upper, decimalComma), &upper)
        || !TryStrToFloat(NormalizeNumberText(t.lower, decimalComma), &lower)) {
        r.warning = QStringLiteral(" ''Y Left'' limits of trace %1 are not a number ! The left axis stays Auto !").arg(k);
        return r;
    }
    // A negative upper limit below the lower one is the range turned round: take it
    // the right way up. A lower limit above a non-negative upper one makes none.
    if (upper < 0 && upper < lower) {
        r = {false, upper, lower, {}};
        return r;
    }
    if (lower > upper) {
        r.warning = QStringLiteral(" ''Y Left'' over  range! Lower Limit %1 <= Upper Limit %1 ! The left axis stays Auto !")
                        .arg(k);
        return r;
    }
    r = {false, lower, upper, {}};
    return r;
}

bool GraphLimitKeyAccepted(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.';
}
