// The "Graph Parameter" tab: its start values, the compare choice, the colour
// swatches, and what Ok and Cancel do on it. The rules are in GraphSettings.
#include "sweepgraph/SweepGraphView.h"
#include "link/core/InstrumentCore.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/SweepChart.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

void SweepGraphView::PaintSwatch(QLabel* label, uint32_t colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, SweepChart::ToColour(colour));
    label->setPalette(p);
}

void SweepGraphView::PaintLegend(int trace, uint32_t colour)
{
    QLabel* legend = GraphTypeStatus[trace];
    QPalette p = legend->palette();
    p.setColor(QPalette::Window, SweepChart::ToColour(colour));
    p.setColor(QPalette::WindowText, SweepChart::ToColour(CaptionColorOn(colour)));
    legend->setPalette(p);
}

GraphSettings SweepGraphView::Settings() const
{
    GraphSettings s;
    s.axisScale = AxisScaleGroup->ItemIndex() == 1 ? AxisScale::Logarithmic : AxisScale::Linearity;
    s.compare = CompareGroup->ItemIndex() == 0 ? CompareChoice::Compare : CompareChoice::NoCompare;
    s.yLeft = YAxisLeftGroup->ItemIndex();
    std::copy(std::begin(graphColors_), std::end(graphColors_), s.colors.begin());
    for (int k = 1; k <= 8; ++k) {
        GraphTrace& t = s.traces[k - 1];
        t.lower = GraphLowerLimitEdit[k]->text();
        t.upper = GraphUpperLimitEdit[k]->text();
        t.lowerUnit = GraphLowerUnitLab[k]->text();
        t.upperUnit = GraphUpperUnitLab[k]->text();
        t.shown = GraphCheck[k]->isChecked();
    }
    s.compareRowsEnabled = GraphCheck[5]->isEnabled();
    return s;
}

void SweepGraphView::WriteSettings(const GraphSettings& s)
{
    widgetsBusy_ = true;
    AxisScaleGroup->SetItemIndex(static_cast<int>(s.axisScale));
    CompareGroup->SetItemIndex(static_cast<int>(s.compare));
    YAxisLeftGroup->SetItemIndex(s.yLeft);
    widgetsBusy_ = false;
    for (int k = 1; k <= 8; ++k) {
        graphColors_[k - 1] = s.colors[k - 1];
        PaintSwatch(SetGraphColor[k], s.colors[k - 1]);
        const GraphTrace& t = s.traces[k - 1];
        GraphLowerLimitEdit[k]->setText(t.lower);
        GraphUpperLimitEdit[k]->setText(t.upper);
        GraphLowerUnitLab[k]->setText(t.lowerUnit);
        GraphUpperUnitLab[k]->setText(t.upperUnit);
        GraphCheck[k]->setChecked(t.shown);
    }
    SetCompareRowsEnabled(s.compareRowsEnabled);
}

void SweepGraphView::ResetGraphParameters()
{
    const GraphSettings s = DefaultGraphSettings();
    WriteSettings(s);
    for (int k = 1; k <= 8; ++k) {
        PaintLegend(k, s.colors[k - 1]);
        chart_->AttachTo(k - 1, SweepChart::Axis::Left);
        chart_->Clear(k - 1);
        chart_->SetActive(k - 1, k <= 4);
    }
}

void SweepGraphView::SetCompareRowsEnabled(bool on)
{
    static constexpr const char* captions[] = {"SweepGraphPrimary2Lab", "SweepGraphSecond2Lab", "SweepGraphMon1Lab2",
                                               "SweepGraphMon2Lab2"};
    for (int k = 5; k <= 8; ++k) {
        for (QWidget* w : std::initializer_list<QWidget*>{GraphCheck[k], SetGraphColor[k], GraphLowerLimitEdit[k],
                                                          GraphUpperLimitEdit[k], GraphLowerUnitLab[k],
                                                          GraphUpperUnitLab[k]})
            w->setEnabled(on);
    }
    for (const char* name : captions)
        if (auto* l = pan_->findChild<QLabel*>(QString::fromLatin1(name)))
            l->setEnabled(on);
}

void SweepGraphView::CompareClick()
{
    if (widgetsBusy_)
        return;
    GraphSettings s = Settings();
    bool stored = core_->Sweep().CompareStored();
    ApplyCompareChoice(s, s.compare, stored);
    core_->Sweep().SetCompareStored(stored);
    for (int k = 5; k <= 8; ++k)
        GraphCheck[k]->setChecked(s.traces[k - 1].shown);
    SetCompareRowsEnabled(s.compareRowsEnabled);
}

void SweepGraphView::ColourSwatchPressed(int trace)
{
    if (trace < 1 || trace > 8 || !SetGraphColor[trace]->isEnabled())
        return;
    const std::optional<QColor> chosen = Dialogs::PickColour(SweepChart::ToColour(lastPickedColour_));
    if (!chosen || !chosen->isValid())
        return;
    lastPickedColour_ = ColorValue(chosen->red(), chosen->green(), chosen->blue());
    graphColors_[trace - 1] = lastPickedColour_;
    PaintSwatch(SetGraphColor[trace], lastPickedColour_);
}

void SweepGraphView::GraphParameterOkBranch()
{
    const GraphOk ok = core_->Sweep().ApplyGraphSettings(Settings());
    if (ok.dropCompareRun)
        ResetRunSeries(2);
    chart_->SetLogarithmic(ok.logarithmic);
    if (!ok.warning.isEmpty()) {
        Dialogs::Warning(ok.warning);
        return;
    }
    if (ok.replot)
        PlotSweepGraph();
}

void SweepGraphView::GraphParameterCancelBranch()
{
    GraphSettings s = Settings();
    bool stored = core_->Sweep().CompareStored();
    GraphParameterCancel(s, stored);
    core_->Sweep().SetCompareStored(stored);
    // The rule has already applied the choice; the radio group only shows it.
    widgetsBusy_ = true;
    CompareGroup->SetItemIndex(static_cast<int>(s.compare));
    widgetsBusy_ = false;
    for (int k = 5; k <= 8; ++k)
        GraphCheck[k]->setChecked(s.traces[k - 1].shown);
    SetCompareRowsEnabled(s.compareRowsEnabled);
}
