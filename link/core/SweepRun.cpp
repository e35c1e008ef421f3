#include "link/core/SweepRun.h"

#include "link/core/InstrumentCore.h"
#include "link/core/RunState.h"

#include <QTimer>

namespace SweepCycle {

SweepRunState StateOf(const RunState& run)
{
    SweepRunState s;
    s.sweepRun = run.SweepRun;
    s.currentPoint = run.CurrentPoint;
    s.pointCount = run.SweepPointCount;
    s.compareStored = run.CompareStored;
    s.testRunning = run.TestRunning;
    s.testIdle = run.TestIdle;
    s.alcTrigCount = run.ALCTrigCount;
    return s;
}

void Keep(const SweepRunState& state, RunState& run)
{
    run.SweepRun = state.sweepRun;
    run.CurrentPoint = state.currentPoint;
    run.SweepPointCount = state.pointCount;
    run.CompareStored = state.compareStored;
    run.TestRunning = state.testRunning;
    run.TestIdle = state.testIdle;
    run.ALCTrigCount = state.alcTrigCount;
}

SweepStart Start(InstrumentCore& core, bool compareSelected)
{
    SweepRunState s = StateOf(core.Run);
    const SweepStart start = StartSweepRun(*core.SweepResultTable_, compareSelected, s,
                                           core.CurrentSettings.ALCOn == 1);
    if (!start.started)
        return start;
    Keep(s, core.Run);
    core.Run.ListTestOn = false;
    core.Run.SweepTestOn = true;
    core.Run.SweepMode = true;
    return start;
}

void RunPoint(InstrumentCore& core, int point, const SweepPointFields& fields)
{
    core.NextFetch = 1;
    for (const SettingExchange& e : SweepPointSettings(*core.SweepResultTable_, point, fields))
        core.SetAndVerify(e.setting, e.query, e.expected);
    core.WaitSettleTime();
    core.SendCommand(QStringLiteral("TRIG"));
}

ReplyStep AfterReply(InstrumentCore& core, bool compareSelected)
{
    core.LCRTimer->stop();
    SweepRunState s = StateOf(core.Run);
    ReplyStep step {SweepAfterReply::NextPoint, s.currentPoint};
    step.next = AfterSweepReply(s, core.CurrentSettings.ALCOn == 1);
    Keep(s, core.Run);
    switch (step.next) {
    case SweepAfterReply::Retrigger:
    case SweepAfterReply::NextPoint:
        core.StepTimer->start();
        break;
    case SweepAfterReply::EndRun:
        StoreSweepResults(*core.SweepResultTable_, s, compareSelected, core.SweepValuesA, core.SweepValuesB);
        break;
    }
    core.NextFetch = 1;
    return step;
}

bool Continue(InstrumentCore& core, const SweepPointFields& fields)
{
    if (!core.Run.TestRunning)
        return false;
    RunPoint(core, core.Run.CurrentPoint, fields);
    core.LCRTimer->start();
    return true;
}

void Terminate(InstrumentCore& core)
{
    SweepRunState s = StateOf(core.Run);
    TerminateSweepRun(s);
    Keep(s, core.Run);
    core.Run.ListTestOn = false;
    core.Run.SweepTestOn = false;
}

void ApplyRunState(InstrumentCore& core, const SweepRunStateRow& row)
{
    SweepRunState s = StateOf(core.Run);
    ApplySweepRunState(row, s);
    Keep(s, core.Run);
}

void RemoveAll(InstrumentCore& core)
{
    SweepRunState s = StateOf(core.Run);
    RemoveAllSweepResults(*core.SweepResultTable_, core.SweepValuesA, core.SweepValuesB, s);
    Keep(s, core.Run);
}

} // namespace SweepCycle
