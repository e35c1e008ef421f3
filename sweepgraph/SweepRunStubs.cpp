// The least of the sweep run that the poll cycle needs: trigger a point, keep
// its results and enable the sweep's controls by state. Programming each point,
// the chart and the limit unit labels come with the sweep runner.
#include "app/LCRForm.h"
#include "platform/Grid.h"

#include <QPushButton>

void TLCRForm::RunSweepPoint(int)
{
    NextFetch = 1;
    WaitSettleTime();
    SendCommand(QStringLiteral("TRIG"));
}

// Filled in with the chart.
void TLCRForm::PlotSweepPoint(int) {}

void TLCRForm::StoreSweepResults()
{
    auto& store = SweepRun == 2 ? SweepValuesB : SweepValuesA;
    const int offset = SweepRun == 2 ? SweepPointCount : 0;
    for (int point = 1; point <= SweepPointCount && point <= 1000; ++point)
        for (int trace = 0; trace < 4; ++trace)
            store[trace][point] = SweepResultGrid->Cell(4 + trace, point + offset);
}

void TLCRForm::SetSweepRunState(const QString& state)
{
    const bool running = state == QLatin1String("Start");
    for (QWidget* w : std::initializer_list<QWidget*> {SweepParaBtn, GraphParaBtn, SweepGraphStartBtn,
                                                       SweepGraphSaveBtn, SweepGraphSaveGraphBtn,
                                                       SweepGraphPreviewBtn, SweepGraphRemoveBtn,
                                                       SweepGraphMeasDispBtn, ListMeasPan, ListSetupPan})
        w->setEnabled(!running);
    SweepGraphTerminateBtn->setEnabled(running);
    if (state == QLatin1String("Default")) {
        TestRunning = false;
        TestIdle = true;
        CurrentPoint = 1;
    }
}
