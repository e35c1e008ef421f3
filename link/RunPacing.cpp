// A list or sweep run carried from one step or point to the next: the
// receive handler ends a step, the step timer starts the next one.
#include "app/LCRForm.h"
#include "platform/core/Convert.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/core/SweepRun.h"

#include <QLineEdit>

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
    } else {
        const int steps = ListSetupGrid->RowCount() - 1;
        const int loops = StrToInt(MeasListSetupLoopEdit->text());
        if (CurrentStep == steps) {
            if (CurrentLoop == loops) {
                ListMeasGrid->SetSelectionColour(kRunEndColour);
                TestRunning = false;
                TestIdle = true;
                SetListRunState(QStringLiteral("OK"));
            } else {
                ++CurrentLoop;
                CurrentStep = 1;
                StepTimer->start();
            }
        } else if (CurrentStep < steps) {
            ++CurrentStep;
            StepTimer->start();
        }
    }
    NextFetch = 1;
}

void TLCRForm::StepTimerTimer()
{
    StepTimer->stop();
    if (ALCOn == 1 && ALCTrigCount < 2) {
        SendCommand(QStringLiteral("TRIG"));
        LCRTimer->start();
        ++ALCTrigCount;
        return;
    }
    if (!SweepMode) {
        ++ResultRow;
        if (TestModeGroup->ItemIndex() == 0 && TestRunning) {
            RunListStep(CurrentStep);
            LCRTimer->start();
        } else if (TestModeGroup->ItemIndex() == 1 && TestRunning) {
            TestRunning = false;
            SetListRunState(QStringLiteral("Step"));
        }
    } else {
        ContinueSweepRun();
    }
}
