// Poll benchmark: MEAS DISPLAY with the INT trigger at FAST speed against the
// simulated instrument answering at once. Prints readings per second, the time
// from a reply's last byte to its labels being written, and the CPU used.
//
//   bench_poll [seconds]     (default 30)
#include "sim/FormFixture.h"

#include "platform/RadioGroup.h"
#include "platform/core/SerialLink.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TAVRION_TEST_PICTURES"))
        qputenv("TAVRION_TEST_PICTURES", BENCH_PICTURES);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;

    FormFixture f;
    f->Setting1Click();
    f->SetComPort->setCurrentIndex(f.port - 1);
    f->BaudRate->SetItemIndex(4);
    f->ComtOkBtnClick();
    if (!f->LinkOnline) {
        std::fprintf(stderr, "the simulated instrument was not identified\n");
        return 1;
    }

    // MEAS DISPLAY, Cs-Rs with both monitors, INT trigger, FAST.
    f->CurrentPage = Page::MeasDisplay;
    f->PowerOn = true;
    f->MeasFunction = 1;
    f->Mon1Param = 1;
    f->Mon2Param = 2;
    f->TrigSource = 1;
    f->MeasSpeed = 3;
    f->LCRTimer->setInterval(100);
    f->PollReady = true;
    f->NextFetch = 1;

    // Runs after the program's own receive handler: a label written again
    // means one more reading decoded.
    std::vector<double> latencyUs;
    QLabel* primary = f->MeasDispFunc1ValueSta;
    primary->clear();
    QObject::connect(f->LCRCom, &SerialLink::RxChar, &app, [&] {
        if (primary->text().isEmpty())
            return;
        latencyUs.push_back((f.sim->NowNs() - f.sim->LastSendNs()) / 1000.0);
        primary->clear();
    });

    QElapsedTimer wall;
    const std::clock_t cpu0 = std::clock();
    wall.start();
    f->LCRTimer->start();
    QTimer::singleShot(seconds * 1000, &app, [&] { app.quit(); });
    app.exec();
    const double elapsed = wall.elapsed() / 1000.0;
    const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    f->LCRTimer->stop();

    std::sort(latencyUs.begin(), latencyUs.end());
    auto at = [&](double q) {
        return latencyUs.empty() ? 0.0 : latencyUs[std::min(latencyUs.size() - 1, size_t(q * latencyUs.size()))];
    };
    std::printf("duration          %.1f s\n", elapsed);
    std::printf("readings          %zu (%.2f per second)\n", latencyUs.size(), latencyUs.size() / elapsed);
    std::printf("reply to labels   median %.0f us, 95%% %.0f us, max %.0f us\n", at(0.5), at(0.95), at(1.0));
    std::printf("CPU               %.2f s = %.2f %% of one core (program and simulator)\n", cpu,
                100.0 * cpu / elapsed);
    std::printf("boxes shown       %zu\n", f.boxes.boxes.size());
    return 0;
}
