#include "link/core/ListRun.h"

#include "link/core/InstrumentCore.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"

#include <QTimer>

ListStart AcceptListStart(InstrumentCore& core, const QString& loopText)
{
    RunState& run = core.Run;
    const ListStart start
        = DecideListStart(run.TestRunning, run.TestIdle, run.ListReplyPending, *core.ListSetupTable, loopText);
    if (start.kind != ListStart::FreshRun && start.kind != ListStart::NextStep)
        return start;
    if (start.kind == ListStart::FreshRun) {
        run.TestRunning = true;
        run.TestIdle = false;
        core.ListMeasTable->Clear();
        run.ResultRow = run.CurrentLoop = run.CurrentStep = 1;
        run.ListLoops = start.loops;
    }
    if (core.CurrentSettings.ALCOn == 1)
        run.ALCTrigCount = 0;
    run.ListTestOn = true;
    run.SweepTestOn = false;
    run.SweepMode = false;
    return start;
}

void StartListStep(InstrumentCore& core)
{
    RunListStep(core, core.Run.CurrentStep);
    core.LCRTimer->start();
}

void TerminateListRun(InstrumentCore& core)
{
    RunState& run = core.Run;
    run.TestRunning = false;
    run.TestIdle = true;
    run.ListTestOn = false;
    run.SweepTestOn = false;
}

void RunListStep(InstrumentCore& core, int step)
{
    core.NextFetch = 1;
    core.Run.ListReplyPending = true;
    const StepTable& table = *core.ListSetupTable;
    OpenResultRow(*core.ListMeasTable, table, core.Run.ResultRow, core.Run.CurrentLoop, step);
    const StepProgram program = ProgramOfStep(table, step);
    for (const SettingExchange& e : program.exchanges)
        core.SetAndVerify(e.setting, e.query, e.expected);
    if (program.settle)
        core.WaitSettleTime();
    core.SendCommand(QString::fromLatin1(kListTrigger));
}

void RecordListReply(InstrumentCore& core, const QString& primary, const QString& second, const QString& mon1,
                     const QString& mon2)
{
    RecordStepResult(*core.ListMeasTable, *core.ListSetupTable, core.Run.ResultRow, core.Run.CurrentStep, primary,
                     second, mon1, mon2);
}

ListAfterReply::Next AfterListStepReply(InstrumentCore& core)
{
    RunState& run = core.Run;
    core.LCRTimer->stop();
    const ListAfterReply after
        = AfterListReply(run.CurrentStep, core.ListSetupTable->StepCount(), run.CurrentLoop, run.ListLoops);
    run.CurrentStep = after.step;
    run.CurrentLoop = after.loop;
    if (after.next == ListAfterReply::End) {
        run.TestRunning = false;
        run.TestIdle = true;
        run.ListReplyPending = false;
    } else {
        core.StepTimer->start();
    }
    core.NextFetch = 1;
    return after.next;
}

ListTickDone ListStepTick(InstrumentCore& core, bool seqMode)
{
    RunState& run = core.Run;
    core.StepTimer->stop();
    if (AlcExtraTrigger(core.CurrentSettings.ALCOn == 1, run.ALCTrigCount)) {
        core.SendCommand(QString::fromLatin1(kListTrigger));
        core.LCRTimer->start();
        ++run.ALCTrigCount;
        return ListTickDone::AlcTrigger;
    }
    ++run.ResultRow;
    run.ListReplyPending = false;
    switch (ListTickAction(seqMode, run.TestRunning)) {
    case ListTick::RunStep:
        RunListStep(core, run.CurrentStep);
        core.LCRTimer->start();
        return ListTickDone::RanStep;
    case ListTick::Pause:
        run.TestRunning = false;
        return ListTickDone::Paused;
    case ListTick::Nothing:
        break;
    }
    return ListTickDone::Nothing;
}

void ResetListRun(InstrumentCore& core)
{
    RunState& run = core.Run;
    run.TestRunning = false;
    run.TestIdle = true;
    run.ResultRow = run.CurrentLoop = run.CurrentStep = 1;
    run.ListReplyPending = false;
}
