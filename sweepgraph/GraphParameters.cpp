// The "Graph Parameter" tab: its start values, the compare choice, the colour
// swatches, and what Ok and Cancel do on it. The rules are in GraphSettings.
#include "app/LCRForm.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/SweepChart.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

void TLCRForm::PaintSwatch(QLabel* label, uint32_t colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, SweepChart::ToColour(colour));
    label->setPalette(p);
}

void TLCRForm::PaintLegend(int trace, uint32_t colour)
{
    QLabel* legend = GraphTypeStatus[trace];
    QPalette p = legend->palette();
    p.setColor(QPalette::Window, SweepChart::ToColour(colour));
    p.setColor(QPalette::WindowText, SweepChart::ToColour(CaptionColorOn(colour)));
    legend->setPalette(p);
}

GraphSettings TLCRForm::GraphSettingsOfForm() const
{
    GraphSettings s;
    s.axisScale = SetSweepGraphAxisScale->ItemIndex() == 1 ? AxisScale::Logarithmic : AxisScale::Linearity;
    s.compare = SetSweepGraphCompare->ItemIndex() == 0 ? CompareChoice::Compare : CompareChoice::NoCompare;
    s.yLeft = SetYAxisLeftGraphRadio->ItemIndex();
    std::copy(std::begin(GraphColors), std::end(GraphColors), s.colors.begin());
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

void TLCRForm::WriteGraphSettings(const GraphSettings& s)
{
    SweepGraphWidgetsBusy = true;
    SetSweepGraphAxisScale->SetItemIndex(static_cast<int>(s.axisScale));
    SetSweepGraphCompare->SetItemIndex(static_cast<int>(s.compare));
    SetYAxisLeftGraphRadio->SetItemIndex(s.yLeft);
    SweepGraphWidgetsBusy = false;
    for (int k = 1; k <= 8; ++k) {
        GraphColors[k - 1] = s.colors[k - 1];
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

void TLCRForm::ResetGraphParameters()
{
    const GraphSettings s = DefaultGraphSettings();
    WriteGraphSettings(s);
    for (int k = 1; k <= 8; ++k) {
        PaintLegend(k, s.colors[k - 1]);
        SweepGraph->AttachTo(k - 1, SweepChart::Axis::Left);
        SweepGraph->Clear(k - 1);
        SweepGraph->SetActive(k - 1, k <= 4);
    }
}

void TLCRForm::SetCompareRowsEnabled(bool on)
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
        if (auto* l = FindControl<QLabel>(QString::fromLatin1(name)))
            l->setEnabled(on);
}

void TLCRForm::SetSweepGraphCompareClick()
{
    if (SweepGraphWidgetsBusy)
        return;
    GraphSettings s = GraphSettingsOfForm();
    bool stored = Core->Sweep().CompareStored();
    ApplyCompareChoice(s, s.compare, stored);
    Core->Sweep().SetCompareStored(stored);
    for (int k = 5; k <= 8; ++k)
        GraphCheck[k]->setChecked(s.traces[k - 1].shown);
    SetCompareRowsEnabled(s.compareRowsEnabled);
}

void TLCRForm::SetGraphColorMouseDown(int trace)
{
    if (trace < 1 || trace > 8 || !SetGraphColor[trace]->isEnabled())
        return;
    const std::optional<QColor> chosen = Dialogs::PickColour(SweepChart::ToColour(LastPickedColour));
    if (!chosen || !chosen->isValid())
        return;
    LastPickedColour = ColorValue(chosen->red(), chosen->green(), chosen->blue());
    GraphColors[trace - 1] = LastPickedColour;
    PaintSwatch(SetGraphColor[trace], LastPickedColour);
}

void TLCRForm::GraphParameterOkBranch()
{
    const GraphSettings s = GraphSettingsOfForm();
    bool stored = Core->Sweep().CompareStored();
    const GraphOk ok = GraphParameterOk(s, stored, *Core->SweepResultTable_, Core->Sweep().PointCount(), Core->SweepValuesB);
    Core->Sweep().SetCompareStored(stored);
    if (ok.dropCompareRun) {
        ResetSweepGraphSeries(2);
        Core->Sweep().DropCompareRun();
    }
    SweepGraph->SetLogarithmic(ok.logarithmic);
    if (!ok.warning.isEmpty()) {
        Dialogs::Warning(ok.warning);
        return;
    }
    if (ok.replot)
        PlotSweepGraph();
}

void TLCRForm::GraphParameterCancelBranch()
{
    GraphSettings s = GraphSettingsOfForm();
    bool stored = Core->Sweep().CompareStored();
    GraphParameterCancel(s, stored);
    Core->Sweep().SetCompareStored(stored);
    // The rule has already applied the choice; the radio group only shows it.
    SweepGraphWidgetsBusy = true;
    SetSweepGraphCompare->SetItemIndex(static_cast<int>(s.compare));
    SweepGraphWidgetsBusy = false;
    for (int k = 5; k <= 8; ++k)
        GraphCheck[k]->setChecked(s.traces[k - 1].shown);
    SetCompareRowsEnabled(s.compareRowsEnabled);
}
