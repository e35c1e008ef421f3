// A list or sweep run carried from one step or point to the next: the
// receive handler ends a step, the step timer starts the next one.
#include "link/core/InstrumentCore.h"

#include "link/core/ListRun.h"
#include "link/core/SweepRun.h"

#include <QTimer>

ListStart InstrumentCore::StartList(const QString& loopText, bool seqMode)
{
    // Kept even when the start is refused below; StepTick passes it to ListStepTick on every list
    // tick.
    listSeqMode_ = seqMode;
    const ListStart start = AcceptListStart(*this, loopText);
    // Any other kind returns before a signal is emitted, a step is run or the timer is started;
    // the caller learns the outcome from start.
    if (start.kind != ListStart::FreshRun && start.kind != ListStart::NextStep)
        return start;
    emit ListRunStarting(start);
    RunListStep(*this, Run.CurrentStep);
    emit ListRowCurrent(Run.ResultRow);
    LCRTimer->start();
    return start;
}

void InstrumentCore::TerminateList() { TerminateListRun(*this); }

SweepStart InstrumentCore::StartSweep(bool compareSelected, const SweepPointFields& fields)
{
    const SweepStart start = SweepCycle::Start(*this, compareSelected);
    if (!start.started)
        return start;
    // Held only after an accepted start, so a refused one leaves the compare choice and fields of
    // the earlier sweep for AfterRunReply and StepTick.
    sweepCompare_ = compareSelected;
    sweepFields_ = fields;
    emit SweepRunStarting();
    emit SweepPointCurrent(Run.CurrentPoint);
    SweepCycle::RunPoint(*this, Run.CurrentPoint, sweepFields_);
    LCRTimer->start();
    return start;
}

void InstrumentCore::TerminateSweep() { SweepCycle::Terminate(*this); }

// Ends one step or point: the timer stops first, then Run.SweepMode decides which run handles the
// reply. For a sweep the measured point is reported before the end of the run, so a listener has
// the last point by then.
void InstrumentCore::AfterRunReply()
{
    LCRTimer->stop();
    if (Run.SweepMode) {
        const SweepCycle::ReplyStep step = SweepCycle::AfterReply(*this, sweepCompare_);
        emit SweepPointMeasured(step.point);
        if (step.next == SweepAfterReply::EndRun)
            emit SweepRunEnded();
    } else if (AfterListStepReply(*this) == ListAfterReply::End) {
        emit ListRunEnded();
    }
    // Set on both branches, whether the run goes on or has ended.
    NextFetch = 1;
}

void InstrumentCore::StepTick()
{
    // Stopped on entry, so one start of the timer gives one tick.
    StepTimer->stop();
    if (!Run.SweepMode) {
        switch (ListStepTick(*this, listSeqMode_)) {
        case ListTickDone::RanStep: emit ListRowCurrent(Run.ResultRow); break;
        case ListTickDone::Paused: emit ListRunPaused(); break;
        case ListTickDone::AlcTrigger:
        case ListTickDone::Nothing: break;
        }
        return;
    }
    // The sweep's first point is triggered three times with ALC on, as the list's first step.
    if (AlcExtraTrigger(CurrentSettings.ALCOn == 1, Run.ALCTrigCount)) {
        SendCommand(QStringLiteral("TRIG"));
        LCRTimer->start();
        ++Run.ALCTrigCount;
        return;
    }
    if (SweepCycle::Continue(*this, sweepFields_))
        emit SweepPointCurrent(Run.CurrentPoint);
}
