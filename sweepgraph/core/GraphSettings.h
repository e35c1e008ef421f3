#pragma once
// What the "Graph Parameter" tab holds, as plain data: the eight traces (primary,
// secondary, monitor 1, monitor 2 of the first run, then of the comparison run),
// their colours, limits and unit captions, and the tab's three choices. The
// window copies it to and from its widgets; the rules below never see a widget.
#include "sweepgraph/core/SweepResultTable.h"
#include "sweepgraph/core/SweepRunStore.h"

#include <QString>
#include <array>
#include <cstdint>

constexpr int kGraphTraces = 8;

// Colours as the chart takes them: red in the lowest byte, green, then blue.
using GraphColorTable = std::array<uint32_t, kGraphTraces>;
GraphColorTable DefaultGraphColors();
// The bytes of a colour value, for the window that builds its own colour type.
constexpr int ColorRed(uint32_t c) { return static_cast<int>(c & 0xFF); }
constexpr int ColorGreen(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int ColorBlue(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr uint32_t ColorValue(int red, int green, int blue)
{
    return static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8
        | static_cast<uint32_t>(blue & 0xFF) << 16;
}

// The caption colour of a legend panel filled with `background`: black or white,
// whichever stands out more from it, so that a dark trace colour (blue, purple,
// maroon) gets white letters and a light one (yellow, orange) black ones.
uint32_t CaptionColorOn(uint32_t background);

// One trace's row of the tab: limit texts and the unit captions beside them.
struct GraphTrace {
    QString lower = QStringLiteral("0.000");
    QString upper = QStringLiteral("0.000");
    QString lowerUnit;
    QString upperUnit;
    bool shown = false;
};

enum class AxisScale { Linearity = 0, Logarithmic = 1 };
enum class CompareChoice { Compare = 0, NoCompare = 1 };

struct GraphSettings {
    AxisScale axisScale = AxisScale::Linearity;
    CompareChoice compare = CompareChoice::NoCompare;
    int yLeft = 0; // 0 "Auto", 1..8 the trace whose limits fix the left axis
    GraphColorTable colors = DefaultGraphColors();
    std::array<GraphTrace, kGraphTraces> traces; // trace k at [k - 1]
    bool compareRowsEnabled = false;            // rows 5..8 of the tab
};

// The start values: linear, "No Compare", "Auto", the default colours, traces
// 1..4 shown, 5..8 hidden with their rows disabled, lower limits "0.000",
// upper limits "999.999" for the values (1, 2, 5, 6) and "0.000" for the monitors.
GraphSettings DefaultGraphSettings();

// The "Compare Graph" choice as the operator or the program makes it: "Compare"
// shows and enables the comparison rows and clears compareStored, so the next
// comparison run lays its rows out afresh; "No Compare" hides and disables them.
void ApplyCompareChoice(GraphSettings& settings, CompareChoice choice, bool& compareStored);

// The left axis for the "Y Left" choice. Automatic for "Auto", and also when the
// chosen trace's limits cannot make a range: a limit that is no number, or a lower
// limit above a non-negative upper one. `warning` then says why (empty otherwise).
struct LeftAxisRange {
    bool automatic = true;
    double min = 0;
    double max = 0;
    QString warning;
};
LeftAxisRange ChooseLeftAxis(const GraphSettings& settings, bool decimalComma);

// The limit-field key filter: digits, '+', '-' and '.'.
bool GraphLimitKeyAccepted(QChar c);

// "Ok" on the "Graph Parameter" tab. "No Compare" with a comparison run laid out
// drops its rows and empties its store (the window then resets series 5..8); the
// axis scale applies in any case; an empty table gets the warning, a measured
// first point the redraw, a set-up without results nothing more.
struct GraphOk {
    bool dropCompareRun = false;
    bool logarithmic = false;
    QString warning; // " ''Sweep Result'' has not been measure value !"
    bool replot = false;
};
GraphOk GraphParameterOk(const GraphSettings& settings, bool& compareStored, SweepResultTable& table, int pointCount,
                         SweepRunStore& storeB);

// "Cancel" on the "Graph Parameter" tab puts the compare choice back in line with
// compareStored; everything else keeps what the operator set.
void GraphParameterCancel(GraphSettings& settings, bool& compareStored);
