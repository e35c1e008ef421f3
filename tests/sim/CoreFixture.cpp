#include "sim/CoreFixture.h"

#include "link/core/PortOpen.h"
#include "platform/core/SerialLink.h"

#include <QTimer>

namespace {
std::unique_ptr<SimInstrument> StartInstrument(int comPort)
{
    auto sim = std::make_unique<SimInstrument>();
    qputenv(qPrintable(QStringLiteral("TAVRION_COM%1").arg(comPort)), sim->Device().toLocal8Bit());
    return sim;
}
} // namespace

std::function<void(int ms)> RecordingWaiter(QList<int>& waits, const SimInstrument& sim, const SerialLink& link)
{
    return [&waits, &sim, &link](int ms) {
        waits << ms;
        sim.WaitTaken(link.BytesWritten(), 2000);
    };
}

CoreFixture::CoreFixture(int comPort) : sim(StartInstrument(comPort)), port(comPort)
{
    core.SetWaiter(RecordingWaiter(pauses, *sim, *core.LCRCom));
}

CoreFixture::~CoreFixture()
{
    core.LCRTimer->stop();
    core.StepTimer->stop();
    core.LCRCom->Close();
}

bool CoreFixture::OpenPort(int baudIndex)
{
    PortOpen::SetBaudIndex(core, baudIndex);
    core.LCRCom->SetPortNumber(port);
    QString error;
    return core.LCRCom->Open(&error);
}
