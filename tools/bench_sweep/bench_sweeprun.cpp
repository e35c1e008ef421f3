// Times a whole sweep run in the window against the simulated instrument, which
// answers at once, with the real waiter (every pause slept):
//  - the run's time per point beyond the pauses it prescribes (the command
//    layer's pauses and settle waits as slept, one poll interval from the trigger
//    to the fetch, the 10 ms step timer), as a ratio;
//  - the plotting of a point (PlotSweepPoint, as the receive handler calls it)
//    over the first 100 points against the last 100 of the 1000;
//  - the whole redraw PlotSweepGraph of 2 x 1000 points on the eight series.
//
//   QT_QPA_PLATFORM=offscreen build/tools/bench_sweep/bench_sweeprun [points]   (default 1000)
#include "sim/FormFixture.h"
#include "sweepgraph/SweepGraphView.h"
#include "sim/PanelAccess.h"

#include "platform/RadioGroup.h"
#include "platform/core/Sleep.h"
#include "sweepgraph/SweepChart.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>

namespace {
constexpr int kStepTimerMs = 10;

// Readings that move with the point, so that every trace changes.
QString PointReading(int point)
{
    return QString::asprintf("%+.5e,%+.5e,%+.5e,%+.5e", (1000 - point * 0.3) * 1e-12, 100.0 + point, 1e5 / point,
                             1.0);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int points = argc > 1 ? std::clamp(atoi(argv[1]), 2, 1000) : 1000;
    if (qEnvironmentVariableIsEmpty("TAVRION_TEST_PICTURES"))
        qputenv("TAVRION_TEST_PICTURES", QByteArray(TAVRION_PICTURES_DIR));

    FormFixture f;
    if (!f.OpenPort(5)) {
        std::fprintf(stderr, "no simulated instrument\n");
        return 1;
    }
    TLCRForm* w = f.form.get();
    qint64 sleptMs = 0;
    w->Core()->SetWaiter([&sleptMs](int ms) {
        sleptMs += ms;
        SleepMs(ms);
    });
    w->Core()->SetIdentity({QStringLiteral("KRT-3190"), w->Core()->FWVersion(), w->Core()->SerialNo()});
    w->resize(1101, 621);
    w->show();
    w->SetTabShown(w->SweepGraphTab(), true);
    w->LCRPag()->setCurrentWidget(w->SweepGraphTab());
    w->Core()->SetCurrentPage(Page::SweepGraph);
    Ctl<QPushButton>(w, "SweepParaBtn")->click();
    Ctl<QComboBox>(w, "SweepGraphMon1Box")->setCurrentIndex(
        Ctl<QComboBox>(w, "SweepGraphMon1Box")->findText(QStringLiteral("Z")));
    Ctl<QLineEdit>(w, "SweepGraphStartEdit")->setText(QStringLiteral("0.01"));
    Ctl<QLineEdit>(w, "SweepGraphEndEdit")->setText(QStringLiteral("300"));
    Ctl<QLineEdit>(w, "SweepGraphPointEdit")->setText(QString::number(points));
    Ctl<QPushButton>(w, "SweepGraphOkBtn")->click();

    // The instrument's reading follows the point being measured.
    QObject::connect(w->Core(), &InstrumentCore::SweepPointCurrent,
                     [&](int point) { f.sim->Set(QStringLiteral("FETC:IMP"), PointReading(point)); });
    f.sim->Set(QStringLiteral("FETC:IMP"), PointReading(1));
    const int poll = w->Core()->PollInterval();
    QElapsedTimer run;
    run.start();
    Ctl<QPushButton>(w, "SweepGraphStartBtn")->click();
    while (w->Core()->Running())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double wall = double(run.elapsed());
    const double prescribed = double(sleptMs) + double(points) * poll + double(points - 1) * kStepTimerMs;
    std::printf("run of %d points: %.0f ms, prescribed pauses %.0f ms (slept %lld, poll %d ms and step %d ms "
                "per point): ratio %.4f, %.2f ms per point beyond them\n",
                points, wall, prescribed, static_cast<long long>(sleptMs), poll, kStepTimerMs, wall / prescribed,
                (wall - prescribed) / points);

    // A first run and a comparison run of 1000 points each, in the table and the stores.
    SweepResultTable& table = *w->Core()->SweepResults();
    const int full = 1000;
    table.SetRowCount(2 * full + 1);
    w->Core()->Sweep().Place(w->Core()->Sweep().RunNumber(), w->Core()->Sweep().Point(), full);
    auto storeA = std::make_unique<SweepRunStore>();
    auto storeB = std::make_unique<SweepRunStore>();
    for (int r = 1; r <= 2 * full; ++r) {
        const int j = (r - 1) % full + 1;
        table.SetCell(0, r, QString::number(r));
        table.SetCell(1, r, QStringLiteral("Cs-Rs"));
        table.SetCell(2, r, FormatFrequencyPoint(0.01 + (j - 1) * 0.3));
        table.SetCell(3, r, QStringLiteral("1.00"));
        table.SetCell(4, r, QString::asprintf(" %7.3f pF", 999.0 - j * 0.5 + (r > full ? 3 : 0)));
        table.SetCell(5, r, QString::asprintf(" %7.4f  ohm", 1.0 + j * 0.001));
        table.SetCell(6, r, QString::asprintf(" %6.2f kohm", 100.0 + j * 0.1));
        table.SetCell(7, r, QStringLiteral(" 1.000  V"));
        for (int t = 0; t < 4; ++t) {
            if (r <= full)
                (*storeA)[t][j] = table.Cell(4 + t, r);
            else
                (*storeB)[t][j] = table.Cell(4 + t, r);
        }
    }
    w->Core()->SetSweepValues(*storeA, *storeB);
    // The plot of a point as the receive handler calls it, through a first run of 1000
    // points on the shown window, each followed by its repaint.
    w->Core()->Sweep().Place(1, w->Core()->Sweep().Point(), full);
    w->SweepView()->ResetSeries();
    std::vector<double> cost(full + 1);
    for (int p = 1; p <= full; ++p) {
        QElapsedTimer t;
        t.start();
        w->SweepView()->PlotSweepPoint(p);
        QApplication::processEvents();
        cost[p] = t.nsecsElapsed() / 1e6;
    }
    const int n = 100;
    double first = 0, last = 0;
    for (int i = 1; i <= n; ++i) {
        first += cost[i];
        last += cost[full + 1 - i];
    }
    std::printf("plotting a point, with the repaint: first %d %.3f ms each, last %d %.3f ms each (ratio %.2f)\n", n,
                first / n, n, last / n, last / first);

    // Both runs redrawn at once.
    Ctl<RadioGroup>(w, "SetSweepGraphCompare")->SetItemIndex(0);
    w->Core()->Sweep().Place(2, w->Core()->Sweep().Point(), full);
    std::vector<double> redraw;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer t;
        t.start();
        w->SweepView()->PlotSweepGraph();
        w->SweepView()->Chart()->Settle();
        redraw.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(redraw.begin(), redraw.end());
    std::printf("PlotSweepGraph of 2 x %d points on 8 series: median %.2f ms, worst %.2f ms (10 runs)\n", full,
                redraw[redraw.size() / 2], redraw.back());
    for (int s = 0; s < 8; ++s)
        if (w->SweepView()->Chart()->PointCount(s) != full)
            std::printf("series %d holds %d points\n", s + 1, w->SweepView()->Chart()->PointCount(s));
    return 0;
}
