// A list or sweep run carried from one step or point to the next: the
// receive handler ends a step, the step timer starts the next one.
#include "app/LCRForm.h"
#include "listtest/ListMeasView.h"
#include "link/core/ListRun.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "link/core/SweepRun.h"
#include "sweepgraph/SweepGraphView.h"

void TLCRForm::AfterRunReply()
{
    LCRTimer->stop();
    if (SweepMode) {
        const SweepCycle::ReplyStep step = SweepCycle::AfterReply(*Core, sweepView_->CompareSelected());
        sweepView_->PlotSweepPoint(step.point);
        if (step.next == SweepAfterReply::EndRun)
            sweepView_->ShowRunEnded();
    } else if (AfterListStepReply(*Core) == ListAfterReply::End) {
        listMeas_->ListRunEnded();
    }
    NextFetch = 1;
}

void TLCRForm::StepTimerTimer()
{
    StepTimer->stop();
    if (!SweepMode) {
        switch (ListStepTick(*Core, listMeas_->SeqMode())) {
        case ListTickDone::RanStep: listMeas_->FollowResultRow(); break;
        case ListTickDone::Paused: listMeas_->SetListRunState(QStringLiteral("Step")); break;
        case ListTickDone::AlcTrigger:
        case ListTickDone::Nothing: break;
        }
        return;
    }
    if (ALCOn == 1 && ALCTrigCount < 2) {
        SendCommand(QStringLiteral("TRIG"));
        LCRTimer->start();
        ++ALCTrigCount;
        return;
    }
    sweepView_->ContinueRun();
}

void TLCRForm::RunNotAnswering()
{
    // After Terminate or the end of a run the poll just stops: nobody waits for it.
    if (TestIdle)
        return;
    if (SweepMode)
        sweepView_->TerminateBtnClick();
    else
        listMeas_->ListMeasTerminateBtnClick();
    Dialogs::Warning(QStringLiteral("''") + Core->ModelName() + QStringLiteral("'' No Reply !  The run is terminated !"));
}
