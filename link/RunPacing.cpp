// A list or sweep run carried from one step or point to the next: the
// receive handler ends a step, the step timer starts the next one.
#include "app/LCRForm.h"
#include "listtest/core/ListRun.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

namespace {
const QColor kRunEndColour(0, 255, 255);
}

void TLCRForm::AfterRunReply()
{
    LCRTimer->stop();
    if (SweepMode) {
        PlotSweepPoint(CurrentPoint);
        if (CurrentPoint == SweepPointCount) {
            StoreSweepResults();
            SweepResultGrid->SetSelectionColour(kRunEndColour);
            TestRunning = false;
            TestIdle = true;
            SetSweepRunState(QStringLiteral("OK"));
        } else {
            ++CurrentPoint;
            StepTimer->start();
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
    if (TestRunning) {
        RunSweepPoint(CurrentPoint);
        LCRTimer->start();
    }
}
