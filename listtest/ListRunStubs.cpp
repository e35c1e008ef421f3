// The least of the list run that the poll cycle needs: trigger a step and
// enable the run's controls by state. Programming each step's settings and
// the pass/fail judgement come with the list runner.
#include "app/LCRForm.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QGroupBox>
#include <QPushButton>

void TLCRForm::RunListStep(int step)
{
    NextFetch = 1;
    if (ListMeasGrid->RowCount() <= ResultRow)
        ListMeasGrid->SetRowCount(ResultRow + 1);
    ListMeasGrid->SetCell(0, ResultRow, QString::number(CurrentLoop));
    ListMeasGrid->SetCell(1, ResultRow, QString::number(step));
    ListMeasGrid->SetCell(2, ResultRow, ListSetupGrid->Cell(1, step));
    if (ListSetupGrid->Cell(1, step) == QLatin1String("DCR"))
        SendCommand(QStringLiteral("FUNC DCR"));
    else
        WaitSettleTime();
    SendCommand(QStringLiteral("TRIG"));
}

void TLCRForm::SetListRunState(const QString& state)
{
    const bool running = state == QLatin1String("Start") || state == QLatin1String("Step");
    for (QWidget* w : std::initializer_list<QWidget*> {TestModeGroup, MeasLoopGroup, MeasDispBtn,
                                                       ListMeasResultSaveBtn, ListMeasResultRemoveBtn,
                                                       ListSetupPan, SweepGraphPan})
        w->setEnabled(!running);
    ListMeasStartBtn->setEnabled(state != QLatin1String("Start"));
    ListMeasTerminateBtn->setEnabled(running);
    if (state == QLatin1String("Default")) {
        TestRunning = false;
        TestIdle = true;
        CurrentStep = CurrentLoop = ResultRow = 1;
        SetSweepRunState(QStringLiteral("Default"));
    }
}

// Filled in with the list judgement.
void TLCRForm::JudgeListStep(int) {}
