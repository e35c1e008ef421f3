// A list or sweep run carried from one step or point to the next: Start sends
// the first, the receive handler ends each one, the step timer starts the next.
#include "link/core/InstrumentCore.h"

#include <QTimer>

ListStart InstrumentCore::StartList(const QString& loopText, bool seqMode)
{
    list_.SetSeqMode(seqMode);
    const ListStart start = list_.Accept(loopText);
    if (start.kind != ListStart::FreshRun && start.kind != ListStart::NextStep)
        return start;
    emit ListRunStarting(start);
    list_.RunStep(list_.Step());
    emit ListRowCurrent(list_.Row());
    pollTimer_->start();
    return start;
}

SweepStart InstrumentCore::StartSweep(bool compareSelected, const SweepPointFields& fields)
{
    const SweepStart start = sweep_.Accept(compareSelected, fields);
    if (!start.started)
        return start;
    emit SweepRunStarting();
    emit SweepPointCurrent(sweep_.Point());
    sweep_.RunPoint(sweep_.Point());
    pollTimer_->start();
    return start;
}

void InstrumentCore::AfterRunReply()
{
    // The run's reply is in: no poll until its next step or point, and that
    // one begins with the main query.
    pollTimer_->stop();
    nextFetch_ = 1;
    readingsOf_->AfterReply();
}

void InstrumentCore::StepTick()
{
    stepTimer_->stop();
    readingsOf_->Tick();
}
