// The "Graph Parameter" page: the settings as its widgets show them, the compare
// choice, the colour swatches, the limits and units the tab writes back, and what
// Ok and Cancel do on it. The rules are in GraphSettings; the chart follows Ok in the tab.
#include "sweepgraph/SweepParameterPanel.h"
#include "link/core/InstrumentCore.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/SweepChart.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

// Changes only the look. Settings reads graphColors_, so a caller with a new colour must store it
// there too.
void SweepParameterPanel::PaintSwatch(QLabel* label, uint32_t colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, SweepChart::ToColour(colour));
    label->setPalette(p);
}

// Takes a snapshot of the page as it stands, limits as unchecked text; Ok, Cancel and CompareClick
// all start from it.
GraphSettings SweepParameterPanel::Settings() const
{
    GraphSettings s;
    // An index other than 1 counts as linear, and below one other than 0 counts as no compare.
    s.axisScale = AxisScaleGroup->ItemIndex() == 1 ? AxisScale::Logarithmic : AxisScale::Linearity;
    s.compare = CompareGroup->ItemIndex() == 0 ? CompareChoice::Compare : CompareChoice::NoCompare;
    s.yLeft = YAxisLeftGroup->ItemIndex();
    std::copy(std::begin(graphColors_), std::end(graphColors_), s.colors.begin());
    // Widget arrays count from 1, traces and colours from 0: row 5, the first compare row, is
    // traces[4].
    for (int k = 1; k <= 8; ++k) {
        GraphTrace& t = s.traces[k - 1];
        t.lower = GraphLowerLimitEdit[k]->text();
        t.upper = GraphUpperLimitEdit[k]->text();
        t.lowerUnit = GraphLowerUnitLab[k]->text();
        t.upperUnit = GraphUpperUnitLab[k]->text();
        t.shown = GraphCheck[k]->isChecked();
    }
    // Rows 5 to 8 are switched together, so the check box of row 5 speaks for all four.
    s.compareRowsEnabled = GraphCheck[5]->isEnabled();
    return s;
}

void SweepParameterPanel::WriteSettings(const GraphSettings& s)
{
    // While this is set CompareClick returns at once; otherwise a click reported by the group
    // could apply the compare rule to a half-written page.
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
    // Enabling is separate from the check marks: a disabled row keeps its mark, limits and colour.
    SetCompareRowsEnabled(s.compareRowsEnabled);
}

void SweepParameterPanel::SetCompareRowsEnabled(bool on)
{
    for (int k = 5; k <= 8; ++k) {
        for (QWidget* w : std::initializer_list<QWidget*>{GraphCheck[k], SetGraphColor[k], GraphLowerLimitEdit[k],
                                                          GraphUpperLimitEdit[k], GraphLowerUnitLab[k],
                                                          GraphUpperUnitLab[k], TraceCaption[k]})
            w->setEnabled(on);
    }
}

void SweepParameterPanel::CompareClick()
{
    if (widgetsBusy_)
        return;
    // The rule works on a snapshot, of which only the marks and the enabled state of rows 5 to 8
    // are written back. Limits and colours on the page stay as they are.
    GraphSettings s = Settings();
    core_->Sweep().ApplyCompareChoice(s);
    for (int k = 5; k <= 8; ++k)
        GraphCheck[k]->setChecked(s.traces[k - 1].shown);
    SetCompareRowsEnabled(s.compareRowsEnabled);
}

void SweepParameterPanel::ColourSwatchPressed(int trace)
{
    // The range test comes first because it guards the array index; a swatch in a disabled compare
    // row keeps its colour.
    if (trace < 1 || trace > 8 || !SetGraphColor[trace]->isEnabled())
        return;
    // The dialog starts from the colour last picked for any trace, not from this swatch's own.
    const std::optional<QColor> chosen = Dialogs::PickColour(SweepChart::ToColour(lastPickedColour_));
    if (!chosen || !chosen->isValid())
        return;
    lastPickedColour_ = ColorValue(chosen->red(), chosen->green(), chosen->blue());
    graphColors_[trace - 1] = lastPickedColour_;
    PaintSwatch(SetGraphColor[trace], lastPickedColour_);
}

// A new colour or limit leaves the page only here: the signal carries what ApplyGraphSettings
// returns, not the raw snapshot.
void SweepParameterPanel::GraphParameterOkBranch()
{
    emit GraphSettingsApplied(core_->Sweep().ApplyGraphSettings(Settings()));
}

// Brings back only the compare choice and the marks and enabled state of rows 5 to 8; whatever
// else CancelGraphSettings changes in the snapshot is not shown.
void SweepParameterPanel::GraphParameterCancelBranch()
{
    GraphSettings s = Settings();
    core_->Sweep().CancelGraphSettings(s);
    // The rule has already applied the choice; the radio group only shows it.
    widgetsBusy_ = true;
    CompareGroup->SetItemIndex(static_cast<int>(s.compare));
    widgetsBusy_ = false;
    for (int k = 5; k <= 8; ++k)
        GraphCheck[k]->setChecked(s.traces[k - 1].shown);
    SetCompareRowsEnabled(s.compareRowsEnabled);
}

bool SweepParameterPanel::CompareSelected() const { return CompareGroup->ItemIndex() == 0; }

// The trace counts from 1 and is not checked, so callers must keep it within 1 to 8.
void SweepParameterPanel::ShowTraceLimits(int trace, const QString& lower, const QString& upper)
{
    GraphLowerLimitEdit[trace]->setText(lower);
    GraphUpperLimitEdit[trace]->setText(upper);
}

void SweepParameterPanel::ShowLimitUnits(const std::array<QString, 4>& units)
{
    // Both runs share a quantity's unit: units[1] goes to rows 2 and 6, lower and upper alike.
    for (int k = 1; k <= 4; ++k)
        for (int trace : {k, k + 4}) {
            GraphLowerUnitLab[trace]->setText(units[k - 1]);
            GraphUpperUnitLab[trace]->setText(units[k - 1]);
        }
}
