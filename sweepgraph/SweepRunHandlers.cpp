// The sweep run as the window shows it: Start and Terminate, the point's row
// selected, each reply drawn on the chart with the limit fields following the
// series, and the buttons by run state. The run itself is the core's: these
// handlers read the controls, call it and show what it reports.
#include "app/LCRForm.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/SweepChart.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace {
const QColor kRunColour(255, 0, 0);
const QColor kIdleColour(0, 255, 255);
} // namespace

void TLCRForm::WireSweepRun()
{
    connect(Core, &InstrumentCore::SweepRunStarting, this, [this] { SweepRunStarts(); });
    connect(Core, &InstrumentCore::SweepPointCurrent, this, [this](int point) { SelectSweepPointRow(point); });
    connect(Core, &InstrumentCore::SweepPointMeasured, this, [this](int point) { PlotSweepPoint(point); });
    connect(Core, &InstrumentCore::SweepRunEnded, this, [this] { SweepRunEnded(); });
}

SweepPointFields TLCRForm::SweepPointFieldsOfForm() const
{
    SweepPointFields f;
    f.function = SweepGraphFunBox->currentText();
    f.freqType = SweepGraphFreqTypeBox->currentText();
    f.levelType = SweepGraphLevelTypeBox->currentText();
    f.mon1 = SweepGraphMon1Box->currentText();
    f.mon2 = SweepGraphMon2Box->currentText();
    f.nominalText = SweepGraphNomEdit->text();
    f.nominalUnit = SweepGraphNomUnitBox->currentText();
    f.decimalComma = DecimalComma;
    return f;
}

SweepPlotContext TLCRForm::SweepPlotContextOfForm() const
{
    SweepPlotContext c;
    c.function = SweepGraphFunBox->currentText();
    c.mon1 = SweepGraphMon1Box->currentText();
    c.mon2 = SweepGraphMon2Box->currentText();
    c.nominalUnit = SweepGraphNomUnitBox->currentText();
    c.type = static_cast<SweepType>(std::clamp(SweepGraphTypeGroup->ItemIndex(), 0, 2));
    c.compare = SetSweepGraphCompare->ItemIndex() == 0;
    c.sweepRun = Core->Sweep().RunNumber();
    c.pointCount = Core->Sweep().PointCount();
    return c;
}

void TLCRForm::SweepGraphStartBtnClick()
{
    const SweepStart start = Core->StartSweep(SetSweepGraphCompare->ItemIndex() == 0, SweepPointFieldsOfForm());
    if (!start.started) {
        if (!start.warning.isEmpty())
            Dialogs::Warning(start.warning);
        return;
    }
    SweepGraphResultPage->setFocus();
}

// An accepted Start on screen before the first point's settings go out.
void TLCRForm::SweepRunStarts()
{
    SetSweepRunState(RunState::Start);
    SweepResultGrid->SetSelectionColour(kRunColour);
    ResetSweepGraphSeries(Core->Sweep().RunNumber());
}

void TLCRForm::SweepGraphTerminateBtnClick()
{
    Core->TerminateSweep();
    SweepResultGrid->SetSelectionColour(kIdleColour);
    SetSweepRunState(RunState::Terminate);
}

void TLCRForm::SweepRunEnded()
{
    SweepResultGrid->SetSelectionColour(kIdleColour);
    SetSweepRunState(RunState::Ok);
}

void TLCRForm::SelectSweepPointRow(int point)
{
    const int row = Core->Sweep().RowOfPoint(point);
    SweepResultGrid->SelectCells(0, row, SweepResultTable::kColumns - 1, row);
}

void TLCRForm::PlotSweepPoint(int point)
{
    GraphColorTable colours;
    std::copy(std::begin(GraphColors), std::end(GraphColors), colours.begin());
    const SweepPlotPoint p = ::PlotSweepPoint(SweepScale, *Core->SweepResultTable_, SweepPlotContextOfForm(), colours, point);
    for (int t = 0; t < 4; ++t) {
        SweepGraph->AddPoint(p.series[t], p.x, p.y[t], p.colors[t]);
        FirstPointPrefix[t] = SweepScale.FirstPointPrefix()[t];
    }
    RefreshGraphLimitEdits();
}

void TLCRForm::RefreshGraphLimitEdits()
{
    const int last = SetSweepGraphCompare->ItemIndex() == 0 ? 8 : 4;
    for (int first = 1; first < last; first += 4) {
        for (int k = first; k < first + 4; ++k)
            GraphUpperLimitEdit[k]->setText(GeneralFloatText(SweepGraph->HighestY(k - 1)));
        for (int k = first; k < first + 4; ++k)
            GraphLowerLimitEdit[k]->setText(GeneralFloatText(SweepGraph->LowestY(k - 1)));
    }
}

void TLCRForm::SetSweepRunState(RunState state)
{
    const std::optional<SweepRunStateRow> row = SweepRunStateOf(state);
    if (!row)
        return;
    auto control = [this](SweepControl c) -> QWidget* {
        switch (c) {
        case SweepControl::SweepParaBtn: return SweepParaBtn;
        case SweepControl::GraphParaBtn: return GraphParaBtn;
        case SweepControl::StartBtn: return SweepGraphStartBtn;
        case SweepControl::TerminateBtn: return SweepGraphTerminateBtn;
        case SweepControl::SaveBtn: return SweepGraphSaveBtn;
        case SweepControl::SaveGraphBtn: return SweepGraphSaveGraphBtn;
        case SweepControl::PreviewBtn: return SweepGraphPreviewBtn;
        case SweepControl::RemoveBtn: return SweepGraphRemoveBtn;
        case SweepControl::MeasDispBtn: return SweepGraphMeasDispBtn;
        case SweepControl::ListMeasPan: return ListMeasPan;
        case SweepControl::ListSetupPan: return ListSetupPan;
        }
        return nullptr;
    };
    for (SweepControl c : kSweepControls)
        if (QWidget* w = control(c))
            w->setEnabled(row->Enabled(c));
    Core->Sweep().Apply(*row);
    if (row->setLimitUnits) {
        SweepGraph->Tighten();
        SetGraphLimitUnits();
    }
}

void TLCRForm::SetGraphLimitUnits()
{
    const std::array<QString, 4> units = SweepLimitUnits(*Core->SweepResultTable_, SweepPlotContextOfForm());
    for (int k = 1; k <= 4; ++k)
        for (int trace : {k, k + 4}) {
            GraphLowerUnitLab[trace]->setText(units[k - 1]);
            GraphUpperUnitLab[trace]->setText(units[k - 1]);
        }
}

namespace {
// Before the axes turn automatic again they pass through a fixed left range.
void ResetLeftAxis(SweepChart& chart)
{
    const AxisRange r = LeftAxisResetRange(chart.Maximum(SweepChart::Axis::Left));
    chart.SetRange(SweepChart::Axis::Left, r.min, r.max);
    for (SweepChart::Axis a : {SweepChart::Axis::Left, SweepChart::Axis::Right, SweepChart::Axis::Bottom})
        chart.SetAutomatic(a, true);
}
} // namespace

void TLCRForm::ResetSweepGraphSeries(int run)
{
    const int first = run == 1 ? 0 : 4;
    for (int s = first; s < first + 4; ++s) {
        SweepGraph->AttachTo(s, SweepChart::Axis::Left);
        SweepGraph->Clear(s);
    }
    ResetLeftAxis(*SweepGraph);
}

void TLCRForm::PlotSweepGraph()
{
    ResetLeftAxis(*SweepGraph);
    const SweepPlotContext ctx = SweepPlotContextOfForm();
    const SweepSeriesPoints points
        = PlotSweepGraphPoints(SweepScale, *Core->SweepResultTable_, ctx, Core->SweepValuesA, Core->SweepValuesB);
    for (int t = 0; t < 4; ++t)
        FirstPointPrefix[t] = SweepScale.FirstPointPrefix()[t];
    const int seriesShown = ctx.compare ? 8 : 4;
    for (int s = 0; s < seriesShown; ++s) {
        if (!points.redrawn[s])
            continue;
        QList<SweepChartPoint> list;
        list.reserve(points.points[s].size());
        for (const QPointF& p : points.points[s])
            list.append({p.x(), p.y(), GraphColors[s]});
        SweepGraph->Replace(s, list);
    }

    const LeftAxisRange left = ChooseLeftAxis(GraphSettingsOfForm(), DecimalComma);
    if (left.automatic) {
        for (int s = 0; s < seriesShown; ++s)
            SweepGraph->AttachTo(s, SweepChart::Axis::Left);
        // Limits that cannot make a range stay as typed, for the operator to mend.
        if (left.warning.isEmpty())
            RefreshGraphLimitEdits();
        else
            Dialogs::Warning(left.warning);
    } else {
        SweepGraph->SetAutomatic(SweepChart::Axis::Left, false);
        for (int s = 0; s < seriesShown; ++s)
            SweepGraph->AttachTo(s, SweepChart::Axis::Right);
        SweepGraph->SetRange(SweepChart::Axis::Left, left.min, left.max);
        for (int s = 0; s < seriesShown; ++s)
            SweepGraph->AttachTo(s, SweepChart::Axis::Left);
    }

    for (int k = 1; k <= seriesShown; ++k) {
        const bool shown = GraphCheck[k]->isChecked();
        if (!shown)
            SweepGraph->Clear(k - 1);
        SweepGraph->SetActive(k - 1, shown);
        PaintLegend(k, GraphColors[k - 1]);
    }
}
