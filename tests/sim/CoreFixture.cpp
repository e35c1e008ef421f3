/*
 * Joins an InstrumentCore to a simulated instrument so that tests can run lists and sweeps and
 * check the order of events. The fixture starts the simulator, puts its device name into an
 * environment variable for the COM port and installs a waiter that records each pause. A test then
 * opens the port, fills a step table or sets up a sweep, and lets RunUntil handle events until its
 * condition holds. RunEvents logs the core's signals as short texts in the order they arrive.
 */
#include "sim/CoreFixture.h"

#include "listtest/core/StepTable.h"
#include "link/core/PortOpen.h"
#include "platform/core/SerialLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace {
std::unique_ptr<SimInstrument> StartInstrument(int comPort)
{
    auto sim = std::make_unique<SimInstrument>();
    // The environment belongs to the whole process, so a second fixture on the same port number
    // replaces the first one's device name.
    qputenv(qPrintable(QStringLiteral("TAVRION_COM%1").arg(comPort)), sim->Device().toLocal8Bit());
    return sim;
}
} // namespace

std::function<void(int ms)> RecordingWaiter(QList<int>& waits, const SimInstrument& sim, const SerialLink& link)
{
    // The returned function holds references, so the list, the simulator and the link must outlive
    // it.
    return [&waits, &sim, &link](int ms) {
        waits << ms;
        // The requested time is recorded but not slept; the wait depends on the bytes the link has
        // written so far.
        sim.WaitTaken(link.BytesWritten(), 2000);
    };
}

bool RunUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!done()) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        // Each pass is limited to 50 ms or the time left, so a steady stream of events cannot keep
        // the condition from being tested.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, static_cast<int>(std::min<qint64>(left, 50)));
    }
    return true;
}

void FillStepTable(StepTable& t, const QStringList& steps)
{
    t.InsertGridRow(1);
    // Starts at 1 because the first row is already in; an empty list therefore still inserts one
    // row.
    for (int i = 1; i < steps.size(); ++i)
        t.InsertGridRow(t.RowCount());
    t.Renumber();
    const int cols[] = {StepCol::Function, StepCol::FreqType, StepCol::Freq,        StepCol::LevelType,
                        StepCol::Level,    StepCol::Mon1,     StepCol::Mon2,        StepCol::LimitType,
                        StepCol::PrimaryUnit, StepCol::PrimaryLow, StepCol::PrimaryHigh};
    for (int row = 1; row <= steps.size(); ++row) {
        // A step is 11 fields split by "|" in the order of cols. Missing fields at the end become
        // empty cells.
        const QStringList f = steps[row - 1].split(QLatin1Char('|'));
        for (int i = 0; i < 11; ++i)
            t.SetCell(cols[i], row, f.value(i));
    }
}

bool SetUpSweep(InstrumentCore& core, const QString& startKHz, const QString& endKHz, const QString& points)
{
    // The core and the parameters must name the same function and monitors. The defaults of
    // SweepParameters already hold Cs-Rs and OFF, so mon1 is the one to change.
    core.SetSweepSetup({QStringLiteral("Cs-Rs"), QStringLiteral("Z"), QStringLiteral("OFF")});
    SweepParameters p;
    p.startText = startKHz;
    p.endText = endKHz;
    p.pointText = points;
    p.mon1 = QStringLiteral("Z");
    // The presets go into a local array and are dropped on return.
    std::array<GraphTrace, kGraphTraces> traces {};
    return core.Sweep().SetUp(p, false, traces);
}

RunEvents::RunEvents(InstrumentCore& core)
{
    const auto note = [this](const char* name) { return [this, name] { log << QString::fromLatin1(name); }; };
    const auto noteInt = [this](const char* name) {
        // ListRowCurrent with 3 is logged as "row 3".
        return [this, name](int n) { log << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(n); };
    };
    // Passing this as the context ends the connections with this object, so no handler writes to a
    // log that is gone.
    connect(&core, &InstrumentCore::ListRunStarting, this, note("list starts"));
    connect(&core, &InstrumentCore::ListRowCurrent, this, noteInt("row"));
    connect(&core, &InstrumentCore::ListRowRecorded, this, noteInt("recorded"));
    connect(&core, &InstrumentCore::ListRunPaused, this, note("paused"));
    connect(&core, &InstrumentCore::ListRunEnded, this, note("list ended"));
    connect(&core, &InstrumentCore::SweepRunStarting, this, note("sweep starts"));
    connect(&core, &InstrumentCore::SweepPointCurrent, this, noteInt("point"));
    connect(&core, &InstrumentCore::SweepPointMeasured, this, noteInt("measured"));
    connect(&core, &InstrumentCore::SweepRunEnded, this, note("sweep ended"));
    connect(&core, &InstrumentCore::CommandError, this, [this](const QString& m) { log << QStringLiteral("error ") + m; });
    connect(&core, &InstrumentCore::ReadingDecoded, this, [this](const Reading& r) {
        QStringList texts;
        for (int i = 0; i < r.decoded.fitted; ++i)
            texts << r.decoded.fit[i].text;
        log << QStringLiteral("reading ") + texts.join(QLatin1Char('|'));
    });
}

CoreFixture::CoreFixture(int comPort) : sim(StartInstrument(comPort)), port(comPort)
{
    core.SetWaiter(RecordingWaiter(pauses, *sim, *core.LCRCom()));
}

CoreFixture::~CoreFixture()
{
    // The timers stop before the link closes, so that no tick can use a closed port.
    core.StopTimers();
    core.LCRCom()->Close();
}

bool CoreFixture::OpenPort(int baudIndex)
{
    PortOpen::SetBaudIndex(core, baudIndex);
    core.LCRCom()->SetPortNumber(port);
    QString error;
    // The error text is dropped; a test learns just whether the port opened.
    return core.LCRCom()->Open(&error);
}
