// Poll benchmark against the simulated instrument. Prints readings per second,
// the time from a reply's last byte to the end of its receive handler and (in
// the faults run, whose reading cycle pauses for the range read-back) to the
// reading label being painted, and the CPU used.
//
//   bench_poll [seconds]                   MEAS DISPLAY, INT trigger, FAST, answered at once (default 30 s)
//   bench_poll faults [seconds] [baud]     the power-on defaults (SLOW, range AUTO, comparator on) at
//                                          `baud` (default 115200): `seconds` without faults (default
//                                          60), then as long with 5 % of the polls unanswered and 10 %
//                                          cut short; the rates side by side and the complete replies
//                                          that were not shown
//   bench_poll bursts [seconds]            the power-on defaults at 1200 baud but a fixed range, the
//                                          replies handed over in 8- and 14-character bursts as a UART's
//                                          receive FIFO does, the line feed 100 ms late: `seconds` (default
//                                          20) at each of SLOW, MED and FAST; the complete replies sent and
//                                          those not shown
#include "sim/FormFixture.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "platform/RadioGroup.h"
#include "platform/core/SerialLink.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {
const QString kPoll = QStringLiteral("FETC:IMP?");

// Counts the readings shown: the primary label written by the receive handler,
// and painted with its text; the handler's end and the paint are timed from
// the reply's last byte.
class ReadingWatch : public QObject {
public:
    ReadingWatch(FormFixture& f) : f_(f), label_(Ctl<QLabel>(f, "MeasDispFunc1ValueSta"))
    {
        label_->clear();
        label_->installEventFilter(this);
        // Runs after the program's own receive handler.
        QObject::connect(f->Core()->LCRCom(), &SerialLink::RxChar, this, [this] {
            if (label_->text().isEmpty())
                return;
            ++readings;
            writtenUs.push_back((f_.sim->NowNs() - f_.sim->LastWholeReplyNs(kPoll)) / 1000.0);
            label_->clear();
            paintCounted_ = false;
        });
    }
    int readings = 0;
    std::vector<double> writtenUs;
    std::vector<double> paintedUs;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Paint && !label_->text().isEmpty() && !paintCounted_) {
            paintedUs.push_back((f_.sim->NowNs() - f_.sim->LastWholeReplyNs(kPoll)) / 1000.0);
            paintCounted_ = true;
        }
        return false;
    }

private:
    FormFixture& f_;
    QLabel* label_;
    bool paintCounted_ = false;
};

void Run(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

void PrintTimes(const char* what, std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    auto at = [&](double q) { return us.empty() ? 0.0 : us[std::min(us.size() - 1, size_t(q * us.size()))]; };
    std::printf("%-18s median %.0f us, 95%% %.0f us, max %.0f us (%zu)\n", what, at(0.5), at(0.95), at(1.0),
                us.size());
}

int BaudItem(int baud)
{
    static constexpr int bauds[] = {1200, 9600, 38400, 57600, 115200};
    for (int i = 0; i < 5; ++i)
        if (bauds[i] == baud)
            return i;
    return -1;
}

// The power-on defaults, then the same time without and with faults.
int Faults(FormFixture& f, int seconds, int baud)
{
    const int item = BaudItem(baud);
    if (item < 0) {
        std::fprintf(stderr, "baud rate %d is none of 1200, 9600, 38400, 57600, 115200\n", baud);
        return 1;
    }
    f->show();
    ConnectThroughPanel(f, item);
    if (!f->Core()->LinkOnline()) {
        std::fprintf(stderr, "the simulated instrument was not identified\n");
        return 1;
    }
    f.sim->SetLineBaud(baud);
    f->Panel()->PowerBtnClick();
    f.RealWaits();
    Run(1);

    struct Phase {
        const char* name;
        int dropped;
        int cut;
        double perSecond = 0;
        int readings = 0;
        int whole = 0;
    };
    Phase phases[] = {{"without faults", 0, 0}, {"with faults", 5, 10}};
    for (Phase& p : phases) {
        f.sim->Faults(kPoll, p.dropped, p.cut, 20261222);
        ReadingWatch watch(f);
        const int whole0 = f.sim->WholeReplies(kPoll);
        QElapsedTimer wall;
        wall.start();
        Run(seconds);
        // Let the reply on its way arrive before counting.
        f->Core()->StopPolling();
        Run(1);
        p.readings = watch.readings;
        p.whole = f.sim->WholeReplies(kPoll) - whole0;
        p.perSecond = p.readings / (wall.elapsed() / 1000.0 - 1.0);
        std::printf("%-15s %6d readings, %.2f per second; %d complete replies sent, %d not shown\n", p.name,
                    p.readings, p.perSecond, p.whole, p.whole - p.readings);
        PrintTimes("  reply to handled", watch.writtenUs);
        PrintTimes("  reply to paint", watch.paintedUs);
        f->Core()->SetPollReady(true);
        f->Core()->ResumePolling();
    }
    f->Core()->StopPolling();
    std::printf("with faults: %.1f %% of the rate without\n", 100.0 * phases[1].perSecond / phases[0].perSecond);
    std::printf("boxes shown       %zu\n", f.boxes.boxes.size());
    return 0;
}

// The power-on defaults at 1200 baud with a fixed range, each speed with 8- and then 14-character bursts.
int Bursts(FormFixture& f, int seconds)
{
    f->show();
    ConnectThroughPanel(f, BaudItem(1200));
    if (!f->Core()->LinkOnline()) {
        std::fprintf(stderr, "the simulated instrument was not identified\n");
        return 1;
    }
    f.sim->SetLineBaud(1200);
    f->Panel()->PowerBtnClick();
    f.RealWaits();
    // The range read-back's own short wait would not see a late line feed.
    f->Panel()->SetMeasRange(5, SendMode::Send);
    f.sim->SetLineFeedLatency(100);
    Run(1);

    struct Speed {
        int code;
        const char* name;
    };
    constexpr Speed kSpeeds[] = {{1, "SLOW"}, {2, "MED"}, {3, "FAST"}};
    int thrownAway = 0;
    for (const Speed& speed : kSpeeds) {
        f->Panel()->SetSpeed(speed.code);
        for (int fifo : {8, 14}) {
            f.sim->SetReceiveFifo(fifo);
            f->Core()->SetPollReady(true);
            f->Core()->ResumePolling();
            ReadingWatch watch(f);
            const int whole0 = f.sim->WholeReplies(kPoll);
            const int asked0 = f.sim->Count(kPoll);
            QElapsedTimer wall;
            wall.start();
            Run(seconds);
            // Let the reply on its way arrive before counting.
            f->Core()->StopPolling();
            Run(1);
            const int whole = f.sim->WholeReplies(kPoll) - whole0;
            const int asked = f.sim->Count(kPoll) - asked0;
            thrownAway += whole - watch.readings;
            std::printf("%-4s %2d-character bursts: %5d readings, %.2f per second; %d polls, %d complete replies, "
                        "%d not shown\n",
                        speed.name, fifo, watch.readings, watch.readings / (wall.elapsed() / 1000.0 - 1.0), asked,
                        whole, whole - watch.readings);
            f.sim->SetReceiveFifo(0);
        }
    }
    if (thrownAway == 0)
        std::printf("no complete reply was thrown away\n");
    else
        std::printf("%d complete replies were thrown away\n", thrownAway);
    std::printf("boxes shown       %zu\n", f.boxes.boxes.size());
    return thrownAway == 0 ? 0 : 2;
}

// MEAS DISPLAY, Cs-Rs with both monitors, INT trigger, FAST.
int Fast(FormFixture& f, QApplication& app, int seconds)
{
    f->Setting1Click();
    Ctl<QComboBox>(f, "SetComPort")->setCurrentIndex(f.port - 1);
    Ctl<RadioGroup>(f, "BaudRate")->SetItemIndex(4);
    Ctl<QPushButton>(f, "ComtOkBtn")->click();
    if (!f->Core()->LinkOnline()) {
        std::fprintf(stderr, "the simulated instrument was not identified\n");
        return 1;
    }
    f->Core()->SetCurrentPage(Page::MeasDisplay);
    EditPanel(f)->PowerOn = true;
    f->Core()->SetSetting(&PanelSettings::MeasFunction, 1);
    f->Core()->SetSetting(&PanelSettings::Mon1Param, 1);
    f->Core()->SetSetting(&PanelSettings::Mon2Param, 2);
    f->Core()->SetSetting(&PanelSettings::TrigSource, 1);
    f->Core()->SetSetting(&PanelSettings::MeasSpeed, 3);
    f->Core()->SetPollInterval(100);
    f->Core()->SetPollReady(true);
    f->Core()->SetNextFetch(1);

    ReadingWatch watch(f);
    QElapsedTimer wall;
    const std::clock_t cpu0 = std::clock();
    wall.start();
    f->Core()->ResumePolling();
    QTimer::singleShot(seconds * 1000, &app, [&] { app.quit(); });
    app.exec();
    const double elapsed = wall.elapsed() / 1000.0;
    const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    f->Core()->StopPolling();

    std::printf("duration          %.1f s\n", elapsed);
    std::printf("readings          %d (%.2f per second)\n", watch.readings, watch.readings / elapsed);
    PrintTimes("reply to handled", watch.writtenUs);
    std::printf("CPU               %.2f s = %.2f %% of one core (program and simulator)\n", cpu,
                100.0 * cpu / elapsed);
    std::printf("boxes shown       %zu\n", f.boxes.boxes.size());
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TAVRION_TEST_PICTURES"))
        qputenv("TAVRION_TEST_PICTURES", BENCH_PICTURES);
    QApplication app(argc, argv);
    FormFixture f;
    if (argc > 1 && std::strcmp(argv[1], "faults") == 0) {
        const int seconds = argc > 2 ? std::max(2, atoi(argv[2])) : 60;
        const int baud = argc > 3 ? atoi(argv[3]) : 115200;
        return Faults(f, seconds, baud);
    }
    if (argc > 1 && std::strcmp(argv[1], "bursts") == 0)
        return Bursts(f, argc > 2 ? std::max(2, atoi(argv[2])) : 20);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    return Fast(f, app, seconds);
}
