// A list or sweep run carried from one step or point to the next: the
// receive handler ends a step, the step timer starts the next one.
#include "app/LCRForm.h"
#include "link/core/ListRun.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"
#include "link/core/SweepRun.h"

namespace {
const QColor kRunEndColour(0, 255, 255);
}

void TLCRForm::AfterRunReply()
{
    LCRTimer->stop();
    if (SweepMode) {
        const SweepCycle::ReplyStep step = SweepCycle::AfterReply(*Core, SetSweepGraphCompare->ItemIndex() == 0);
        PlotSweepPoint(step.point);
        if (step.next == SweepAfterReply::EndRun) {
            SweepResultGrid->SetSelectionColour(kRunEndColour);
            SetSweepRunState(QStringLiteral("OK"));
        }
    } else if (AfterListStepReply(*Core) == ListAfterReply::End) {
        ListRunEnded();
    }
    NextFetch = 1;
}

void TLCRForm::StepTimerTimer()
{
    StepTimer->stop();
    if (!SweepMode) {
        switch (ListStepTick(*Core, TestModeGroup->ItemIndex() == 0)) {
        case ListTickDone::RanStep: FollowResultRow(); break;
        case ListTickDone::Paused: SetListRunState(QStringLiteral("Step")); break;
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
    ContinueSweepRun();
}
