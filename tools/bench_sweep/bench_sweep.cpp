// Sweep plot benchmark: the cost of turning result texts into chart points,
// without a chart (the chart's own cost is bench_chart's). A table of 2 x 1000
// points (a first and a comparison run, four traces each, prefixes changing
// along the sweep):
//  - the whole redraw: the points of eight series;
//  - the live plot: point by point through a run, the first 100 points timed
//    against the last 100.
//
//   bench_sweep [repeats]     (default 50)
#include "common/MeasText.h"
#include "sweepgraph/core/SweepPlot.h"
#include "sweepgraph/core/SweepRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
constexpr int kPoints = 1000;

// A value text as the decoder writes it: number, blank, prefix and unit.
QString Text(double v, int exponent, const char* unit, bool monitor)
{
    return FormatFixed(v, monitor ? 6 : 7) + EngPrefix(exponent) + QLatin1String(unit);
}

// A capacitor falling through the pico/nano boundary and its series resistance,
// an impedance monitor and a current monitor.
void Fill(SweepResultTable& t, SweepRunStore& a, SweepRunStore& b)
{
    t.SetRowCount(2 * kPoints + 1);
    for (int r = 1; r <= 2 * kPoints; ++r) {
        const int j = (r - 1) % kPoints;
        const double f = 0.01 + j * 0.3;
        const double c = 1500.0 - j * 1.2 + (r > kPoints ? 3.0 : 0.0);
        t.SetCell(0, r, QString::number(r));
        t.SetCell(1, r, QStringLiteral("Cs-Rs"));
        t.SetCell(2, r, QString::number(f, 'f', 2));
        t.SetCell(3, r, QStringLiteral("1.00"));
        t.SetCell(4, r, c >= 1000 ? Text(c / 1000, -9, "F", false) : Text(c, -12, "F", false));
        t.SetCell(5, r, Text(1.0 + j * 0.01, 0, "ohm", false));
        t.SetCell(6, r, Text(100000.0 / (f + 1), 0, "ohm", true));
        t.SetCell(7, r, Text(0.5 + j * 0.001, -3, "A", true));
    }
    for (int p = 1; p <= kPoints; ++p)
        for (int tr = 0; tr < 4; ++tr) {
            a[tr][p] = t.Cell(4 + tr, p);
            b[tr][p] = t.Cell(4 + tr, p + kPoints);
        }
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 50;

    SweepResultTable table;
    SweepRunStore a {}, b {};
    Fill(table, a, b);
    SweepPlotContext ctx;
    ctx.mon1 = QStringLiteral("Z");
    ctx.mon2 = QStringLiteral("Iac");
    ctx.compare = true;
    ctx.pointCount = kPoints;
    const GraphColorTable colors = DefaultGraphColors();

    std::vector<double> redraw;
    std::vector<double> first100;
    std::vector<double> last100;
    std::vector<double> wholeRun;
    double sink = 0;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        SweepPlotScale scale;
        const SweepSeriesPoints s = PlotSweepGraphPoints(scale, table, ctx, a, b);
        redraw.push_back(timer.nsecsElapsed() / 1e6);
        for (int k = 0; k < kGraphTraces; ++k)
            sink += s.points[k].size();

        // The comparison run measured live: rows N+1..2N into series 5..8, the
        // first run's series unchanged.
        SweepPlotContext live = ctx;
        live.sweepRun = 2;
        SweepPlotScale liveScale;
        double firstMs = 0;
        double lastMs = 0;
        QElapsedTimer run;
        run.start();
        for (int p = 1; p <= kPoints; ++p) {
            QElapsedTimer one;
            one.start();
            const SweepPlotPoint pt = PlotSweepPoint(liveScale, table, live, colors, p);
            sink += pt.x;
            const double ms = one.nsecsElapsed() / 1e6;
            if (p <= 100)
                firstMs += ms;
            if (p > kPoints - 100)
                lastMs += ms;
        }
        wholeRun.push_back(run.nsecsElapsed() / 1e6);
        first100.push_back(firstMs);
        last100.push_back(lastMs);
    }

    const double f100 = Median(first100);
    const double l100 = Median(last100);
    std::printf("sweep plot benchmark, %d repeats (medians)\n", repeats);
    std::printf("  redraw 2 x %d points, 8 series:                          %.3f ms\n", kPoints, Median(redraw));
    std::printf("  live plot of a %d-point run:                            %.3f ms (%.2f us per point)\n", kPoints,
                Median(wholeRun), Median(wholeRun) * 1000 / kPoints);
    std::printf("  first 100 points %.3f ms, last 100 points %.3f ms, ratio last/first %.2f\n", f100, l100,
                f100 > 0 ? l100 / f100 : 0.0);
    return sink == -1 ? 1 : 0;
}
