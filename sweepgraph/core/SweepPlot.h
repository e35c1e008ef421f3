#pragma once
// From result texts to chart points: each value rescaled to the prefix of its
// trace's reference point (an ABS monitor to the nominal's unit), the X value by
// sweep type, the series and colour of a point, the limit texts and the automatic
// axis ranges, which the chart does not compute itself. No chart in here: the
// window adds the points and sets the ranges.
#include "common/Lookups.h"
#include "common/MeasText.h"
#include "sweepgraph/core/GraphSettings.h"
#include "sweepgraph/core/SweepResultTable.h"
#include "sweepgraph/core/SweepRunStore.h"
#include "sweepgraph/core/SweepSetup.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <limits>

// What the plot reads of the parameter fields and the run state.
struct SweepPlotContext {
    QString function = QStringLiteral("Cs-Rs");
    QString mon1 = QStringLiteral("OFF");
    QString mon2 = QStringLiteral("OFF");
    QString nominalUnit = QStringLiteral("pF");
    SweepType type = SweepType::Frequency; // X from column 2, or 3 for a level sweep
    bool compare = false;                  // "Compare" chosen
    int sweepRun = 1;
    int pointCount = 1;                    // N
};

// A row whose primary and secondary are filled and whose monitors agree with
// being on or off (one monitor agreeing suffices).
bool SweepRowComplete(const SweepResultTable& table, const SweepPlotContext& ctx, int row);

// An ABS monitor text in the unit of the nominal.
double AbsToNominalUnit(const QString& text, const QString& nominalUnit, const QString& function);

enum class PlotKind { Step, Grph }; // row is a point number, or a table row

// The reference prefixes of the four traces, kept from point 1 of a run on.
class SweepPlotScale {
public:
    void Reset() { firstPointPrefix_ = {}; }
    const std::array<QString, 4>& FirstPointPrefix() const { return firstPointPrefix_; }
    // The Y value of trace t (0..3): 0 for an empty, OVERLOAD or garbled text.
    double PointY(const SweepResultTable& table, const SweepPlotContext& ctx, int trace, int row, PlotKind kind,
                  const QString& text);

private:
    double ToTracePrefix(const SweepResultTable& table, const SweepPlotContext& ctx, int trace, int row,
                         PlotKind kind, const MeasTextParts& parts);
    std::array<QString, 4> firstPointPrefix_;
};

// One measured point: X, the four Y values, the series 0..7 they go to and their colours.
struct SweepPlotPoint {
    double x = 0;
    std::array<double, 4> y {};
    std::array<int, 4> series {};
    std::array<uint32_t, 4> colors {};
};
// Point b (1..N) of the run being measured; point 1 resets the reference prefixes.
SweepPlotPoint PlotSweepPoint(SweepPlotScale& scale, const SweepResultTable& table, const SweepPlotContext& ctx,
                              const GraphColorTable& colors, int point);

// The X value of a table row by sweep type; 0 when it is no number.
double SweepRowX(const SweepResultTable& table, const SweepPlotContext& ctx, int row);

// The whole redraw from the table and the stores: the points of each series that
// is redrawn (1..4, and 5..8 with "Compare"), to be put in at once.
struct SweepSeriesPoints {
    std::array<QList<QPointF>, kGraphTraces> points;
    std::array<bool, kGraphTraces> redrawn {};
};
SweepSeriesPoints PlotSweepGraphPoints(SweepPlotScale& scale, const SweepResultTable& table,
                                       const SweepPlotContext& ctx, const SweepRunStore& storeA,
                                       const SweepRunStore& storeB);

// The platform's general float text: up to 15 significant digits, '.' decimal point.
QString GeneralFloatText(double v);

struct AxisRange {
    double min = 0;
    double max = 0;
    bool operator==(const AxisRange&) const = default;
};
// The fixed left range a series reset passes through before the axis turns
// automatic again: 0..9999.999 when the left maximum was 1 or more, else 0..999.999.
AxisRange LeftAxisResetRange(double leftMax);

// The unit captions after a run: the units of row 1's texts (row 2 when row 1 is
// not complete), for trace t and t + 4 alike.
std::array<QString, 4> SweepLimitUnits(const SweepResultTable& table, const SweepPlotContext& ctx);
