// The sweep run as the window shows it: Start and Terminate, the point's row
// selected, each reply drawn on the chart with the limit fields following the
// series, and the buttons by run state. The run itself is the core's: these
// handlers read the parameter panel, call it and show what it reports.
#include "sweepgraph/SweepGraphView.h"
#include "link/core/InstrumentCore.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "sweepgraph/SweepChart.h"
#include "sweepgraph/SweepParameterPanel.h"
#include "sweepgraph/core/SweepResultTable.h"

#include <QPushButton>
#include <QTabWidget>

namespace {
// Colours of the selected row: red while a sweep runs, cyan once it has ended or been terminated.
const QColor kRunColour(255, 0, 0);
const QColor kIdleColour(0, 255, 255);
} // namespace

// Only asks the core to start. The screen changes through ShowRunStarting, which runs on the
// core's SweepRunStarting signal, so a refused start leaves buttons, colours and chart as they
// were.
void SweepGraphView::StartBtnClick()
{
    const SweepStart start = core_->StartSweep(params_->CompareSelected(), params_->PointFields());
    if (!start.started) {
        // A refusal may come without a text; then no dialog appears.
        if (!start.warning.isEmpty())
            Dialogs::Warning(start.warning);
        return;
    }
    resultPage_->setFocus();
}

// An accepted Start on screen before the first point's settings go out.
void SweepGraphView::ShowRunStarting()
{
    SetRunState(RunState::Start);
    resultGrid_->SetSelectionColour(kRunColour);
    ResetSeries();
}

// Stops the core first, then shows the Terminate state. An ended run takes the other way, from the
// core's SweepRunEnded signal to ShowRunEnded.
void SweepGraphView::TerminateBtnClick()
{
    core_->TerminateSweep();
    resultGrid_->SetSelectionColour(kIdleColour);
    SetRunState(RunState::Terminate);
}

void SweepGraphView::SelectPointRow(int point)
{
    // The core maps the point to its table row, and the selection spans that row from the first
    // column to the last.
    const int row = core_->Sweep().RowOfPoint(point);
    resultGrid_->SelectCells(0, row, SweepResultTable::kColumns - 1, row);
}

void SweepGraphView::WireRun()
{
    // The run is the core's: it tells where it stands, the tab shows it.
    connect(core_, &InstrumentCore::SweepRunStarting, this, [this] { ShowRunStarting(); });
    connect(core_, &InstrumentCore::SweepPointCurrent, this, [this](int point) { SelectPointRow(point); });
    connect(core_, &InstrumentCore::SweepPointMeasured, this, [this](int point) { PlotSweepPoint(point); });
    connect(core_, &InstrumentCore::SweepRunEnded, this, [this] { ShowRunEnded(); });
}

// Runs for each measured point. The global PlotSweepPoint, written with :: because this method
// hides its name, works out one shared x and, for four traces, the series, y and colour.
void SweepGraphView::PlotSweepPoint(int point)
{
    const GraphColorTable& colours = params_->GraphColors();
    const SweepPlotPoint p = ::PlotSweepPoint(scale_, *core_->SweepResults(), params_->PlotContext(), colours, point);
    for (int t = 0; t < 4; ++t)
        chart_->AddPoint(p.series[t], p.x, p.y[t], p.colors[t]);
    RefreshGraphLimitEdits();
}

// Traces count from 1 and chart series from 0, so trace k reads series k - 1. Without compare the
// fields of traces 5 to 8 are left alone.
void SweepGraphView::RefreshGraphLimitEdits()
{
    const int last = params_->CompareSelected() ? 8 : 4;
    for (int k = 1; k <= last; ++k)
        params_->ShowTraceLimits(k, GeneralFloatText(chart_->LowestY(k - 1)), GeneralFloatText(chart_->HighestY(k - 1)));
}

void SweepGraphView::ShowRunEnded()
{
    resultGrid_->SetSelectionColour(kIdleColour);
    SetRunState(RunState::Ok);
}

// Applies one row of the run-state table: first to the controls, then to the core's sweep, and
// last, if the row asks for it, to the chart's fit and the limit units. A state without a row
// changes nothing.
void SweepGraphView::SetRunState(RunState state)
{
    const std::optional<SweepRunStateRow> row = SweepRunStateOf(state);
    if (!row)
        return;
    auto control = [this](SweepControl c) -> QWidget* {
        switch (c) {
        case SweepControl::SweepParaBtn: return SweepParaBtn;
        case SweepControl::GraphParaBtn: return GraphParaBtn;
        case SweepControl::StartBtn: return StartBtn;
        case SweepControl::TerminateBtn: return TerminateBtn;
        case SweepControl::SaveBtn: return SaveBtn;
        case SweepControl::SaveGraphBtn: return SaveGraphBtn;
        case SweepControl::PreviewBtn: return PreviewBtn;
        case SweepControl::RemoveBtn: return RemoveBtn;
        case SweepControl::MeasDispBtn: return MeasDispBtn;
        case SweepControl::ListMeasPan:
        case SweepControl::ListSetupPan: return nullptr;
        }
        return nullptr;
    };
    for (SweepControl c : kSweepControls) {
        // The two list panels are not this tab's widgets, so the lookup gives null for them and
        // the window's hook, if set, switches them instead.
        if (QWidget* w = control(c))
            w->setEnabled(row->Enabled(c));
        else if (hooks_.enableListPanel)
            hooks_.enableListPanel(c, row->Enabled(c));
    }
    core_->Sweep().Apply(*row);
    if (row->setLimitUnits) {
        chart_->Tighten();
        SetGraphLimitUnits();
    }
}

void SweepGraphView::SetGraphLimitUnits()
{
    params_->ShowLimitUnits(SweepLimitUnits(*core_->SweepResults(), params_->PlotContext()));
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

// Relies on the core's run number already being that of the run to draw, since it decides which
// four series are emptied.
void SweepGraphView::ResetSeries() { ResetRunSeries(core_->Sweep().RunNumber()); }

// Run 1 owns series 0 to 3 and any other number series 4 to 7. The other run's points stay, so a
// comparison run is drawn over the first.
void SweepGraphView::ResetRunSeries(int run)
{
    const int first = run == 1 ? 0 : 4;
    for (int s = first; s < first + 4; ++s) {
        chart_->AttachTo(s, SweepChart::Axis::Left);
        chart_->Clear(s);
    }
    ResetLeftAxis(*chart_);
}

// Redraws the chart from the stored results in a fixed order: axes back to automatic, points
// replaced, left axis chosen, then traces shown or hidden. It calls the decimalComma hook without
// testing it, so SetHooks must have supplied one.
void SweepGraphView::PlotSweepGraph()
{
    ResetLeftAxis(*chart_);
    const SweepPlotContext ctx = params_->PlotContext();
    const GraphSettings settings = params_->Settings();
    const SweepSeriesPoints points
        = PlotSweepGraphPoints(scale_, *core_->SweepResults(), ctx, core_->SweepValuesA(), core_->SweepValuesB());
    const int seriesShown = ctx.compare ? 8 : 4;
    for (int s = 0; s < seriesShown; ++s) {
        // A series that is not marked as redrawn keeps the points it already has.
        if (!points.redrawn[s])
            continue;
        QList<SweepChartPoint> list;
        list.reserve(points.points[s].size());
        for (const QPointF& p : points.points[s])
            list.append({p.x(), p.y(), settings.colors[s]});
        chart_->Replace(s, list);
    }

    // An automatic result without a warning means that no trace was chosen for the left axis; the
    // limit fields then follow the data. A fixed result uses the typed limits and leaves the
    // fields untouched.
    const LeftAxisRange left = ChooseLeftAxis(settings, hooks_.decimalComma());
    if (left.automatic) {
        for (int s = 0; s < seriesShown; ++s)
            chart_->AttachTo(s, SweepChart::Axis::Left);
        // Limits that cannot make a range stay as typed, for the operator to mend.
        if (left.warning.isEmpty())
            RefreshGraphLimitEdits();
        else
            Dialogs::Warning(left.warning);
    } else {
        // The order matters here: automatic scaling goes off first, the series wait on the right
        // axis while the left range is set, and then they return to the left.
        chart_->SetAutomatic(SweepChart::Axis::Left, false);
        for (int s = 0; s < seriesShown; ++s)
            chart_->AttachTo(s, SweepChart::Axis::Right);
        chart_->SetRange(SweepChart::Axis::Left, left.min, left.max);
        for (int s = 0; s < seriesShown; ++s)
            chart_->AttachTo(s, SweepChart::Axis::Left);
    }

    // Hidden traces are emptied only at this point, so on an automatic axis the limit fields have
    // already read their lowest and highest values.
    for (int k = 1; k <= seriesShown; ++k) {
        const bool shown = settings.traces[k - 1].shown;
        if (!shown)
            chart_->Clear(k - 1);
        chart_->SetActive(k - 1, shown);
        PaintLegend(k, settings.colors[k - 1]);
    }
}

// A dropped comparison run and the axis scale take effect even when a warning follows. Without a
// warning or a replot request, the drawn points of the first run stay as they are.
void SweepGraphView::FollowGraphSettings(const GraphOk& outcome)
{
    if (outcome.dropCompareRun)
        ResetRunSeries(2);
    chart_->SetLogarithmic(outcome.logarithmic);
    if (!outcome.warning.isEmpty()) {
        Dialogs::Warning(outcome.warning);
        return;
    }
    if (outcome.replot)
        PlotSweepGraph();
}
