#include "sim/CoreFixture.h"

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

CoreFixture::CoreFixture(int comPort) : sim(StartInstrument(comPort)), port(comPort)
{
    core.SetWaiter([this](int ms) {
        pauses << ms;
        // The instrument gets its turn: everything written so far is taken
        // in and answered before the core goes on.
        sim->WaitTaken(core.LCRCom->BytesWritten(), 2000);
    });
}

CoreFixture::~CoreFixture()
{
    core.LCRTimer->stop();
    core.StepTimer->stop();
    core.LCRCom->Close();
}

bool CoreFixture::OpenPort(int baudIndex)
{
    static constexpr int bauds[] = {1200, 9600, 38400, 57600, 115200};
    core.SelectedBaud = baudIndex;
    core.LCRCom->SetBaudRate(bauds[baudIndex - 1]);
    core.LCRCom->SetPortNumber(port);
    QString error;
    return core.LCRCom->Open(&error);
}
