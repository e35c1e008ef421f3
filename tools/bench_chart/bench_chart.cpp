// Times the sweep chart without the instrument: a live run of 1000 points on
// the first run's four series (beside a stored comparison run of 1000), the
// first 100 points against the last 100, and a whole redraw of 2 x 1000 points
// on the eight series.
//   QT_QPA_PLATFORM=offscreen build/tools/bench_chart/bench_chart
#include "sweepgraph/SweepChart.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
constexpr int kPoints = 1000;
constexpr uint32_t kColours[8] = { 16711680, 32768, 255, 8388736, 16711935, 128, 65535, 4227327 };

double X(int i) { return 0.02 * std::pow(10.0, 5.0 * i / kPoints); }
double Y(int s, int i) { return (s + 1) * 100 + 50 * std::sin(i / 30.0 + s); }

QList<SweepChartPoint> Trace(int s)
{
    QList<SweepChartPoint> points;
    for (int i = 1; i <= kPoints; ++i)
        points.append({ X(i), Y(s, i), kColours[s] });
    return points;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// What the event loop does after a point: the scene takes the changes, the view paints.
void Paint(SweepChart& chart)
{
    QApplication::processEvents();
    chart.View()->viewport()->repaint();
}

struct Live {
    double first100 = 0, last100 = 0;           // chart calls only (ms)
    double first100Paint = 0, last100Paint = 0; // with the repaint of the view (ms)
};

Live LiveRun(SweepChart& chart)
{
    Live out;
    for (int s = 0; s < 4; ++s)
        chart.Clear(s);
    chart.SetAutomatic(SweepChart::Axis::Left, true);
    chart.SetAutomatic(SweepChart::Axis::Bottom, true);
    QElapsedTimer t;
    for (int i = 1; i <= kPoints; ++i) {
        t.start();
        for (int s = 0; s < 4; ++s)
            chart.AddPoint(s, X(i), Y(s, i), kColours[s]);
        // The limit fields follow the series at every point.
        double sink = 0;
        for (int s = 0; s < 8; ++s)
            sink += chart.HighestY(s) - chart.LowestY(s);
        const double calls = t.nsecsElapsed() / 1e6;
        Paint(chart);
        const double all = t.nsecsElapsed() / 1e6 + sink * 0;
        if (i <= 100) {
            out.first100 += calls;
            out.first100Paint += all;
        } else if (i > kPoints - 100) {
            out.last100 += calls;
            out.last100Paint += all;
        }
    }
    return out;
}

double Redraw(SweepChart& chart, const std::vector<QList<SweepChartPoint>>& traces)
{
    QElapsedTimer t;
    t.start();
    for (int s = 0; s < 8; ++s)
        chart.Replace(s, traces[s]);
    Paint(chart);
    return t.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget host;
    host.resize(820, 500);
    SweepChart chart(&host);
    chart.View()->setGeometry(0, 0, 820, 500);
    host.show();
    QApplication::processEvents();

    std::vector<QList<SweepChartPoint>> traces;
    for (int s = 0; s < 8; ++s)
        traces.push_back(Trace(s));
    struct Case {
        bool compare;
        bool log;
    };
    for (const Case c : { Case { false, false }, Case { true, false }, Case { true, true } }) {
        const bool log = c.log;
        chart.SetLogarithmic(log);
        for (int s = 4; s < 8; ++s) {
            if (c.compare)
                chart.Replace(s, traces[s]);
            else
                chart.Clear(s);
        }
        std::vector<double> f, l, fp, lp;
        for (int round = 0; round < 3; ++round) {
            const Live live = LiveRun(chart);
            f.push_back(live.first100);
            l.push_back(live.last100);
            fp.push_back(live.first100Paint);
            lp.push_back(live.last100Paint);
        }
        std::printf("%s bottom axis, live run of %d points%s:\n", log ? "logarithmic" : "linear", kPoints,
            c.compare ? " beside a stored run of 1000" : ", no stored run");
        std::printf("  chart calls   points 1..100: %8.2f ms   901..1000: %8.2f ms   ratio %.2f\n", Median(f),
            Median(l), Median(l) / Median(f));
        std::printf("  with repaint  points 1..100: %8.2f ms   901..1000: %8.2f ms   ratio %.2f\n", Median(fp),
            Median(lp), Median(lp) / Median(fp));
        std::vector<double> r;
        for (int round = 0; round < 5; ++round)
            r.push_back(Redraw(chart, traces));
        std::printf("  whole redraw of 8 x %d points and one repaint: %.2f ms (median of 5)\n", kPoints, Median(r));
    }
    return 0;
}
