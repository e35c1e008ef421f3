// The parameter panel's handlers: opening it on one of its two pages, every
// field's check when it is left or Enter is pressed in it, the sweep type, the
// nominal input and its units, the sweep set up on Ok, and Ok and Cancel. The
// rules are in SweepChecks.
#include "sweepgraph/SweepParameterPanel.h"
#include "common/EntryLatch.h"
#include "link/core/InstrumentCore.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/LcdStyle.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/NominalInput.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

namespace {
QColor ToColour(uint32_t value) { return QColor(ColorRed(value), ColorGreen(value), ColorBlue(value)); }
} // namespace

// Takes a copy of the sweep page for the checks. They may correct the texts in the copy, and
// WritePanelFields then puts them back. Both hooks are called untested, so they must be set before
// a field is checked.
SweepPanelFields SweepParameterPanel::PanelFields() const
{
    SweepPanelFields f;
    f.freq = FreqEdit->text();
    f.level = LevelEdit->text();
    f.nominal = NomEdit->text();
    f.start = StartEdit->text();
    f.end = EndEdit->text();
    f.point = PointEdit->text();
    // The clamp keeps the cast within the three sweep types; an index of -1, for no selection,
    // becomes 0.
    f.type = static_cast<SweepType>(std::clamp(TypeGroup->ItemIndex(), 0, 2));
    f.levelType = LevelTypeBox->currentIndex() == 1 ? 1 : 0;
    f.function = FunBox->currentText();
    f.nominalUnit = NomUnitBox->currentText();
    f.nominalUnitIndex = NomUnitBox->currentIndex();
    // Worked out from the monitors instead of the widgets' visibility, so it also holds while the
    // panel is closed.
    f.nominalShown = NominalInputShown(Mon1Box->currentText(), Mon2Box->currentText());
    f.modelName = hooks_.modelName();
    f.decimalComma = hooks_.decimalComma();
    return f;
}

// Writes back only the six texts; the type, function and unit are input to the checks and are not
// changed here.
void SweepParameterPanel::WritePanelFields(const SweepPanelFields& f)
{
    Controls::SetTextIfChanged(FreqEdit, f.freq);
    Controls::SetTextIfChanged(LevelEdit, f.level);
    Controls::SetTextIfChanged(NomEdit, f.nominal);
    Controls::SetTextIfChanged(StartEdit, f.start);
    Controls::SetTextIfChanged(EndEdit, f.end);
    Controls::SetTextIfChanged(PointEdit, f.point);
}

SweepPointFields SweepParameterPanel::PointFields() const
{
    SweepPointFields f;
    f.function = FunBox->currentText();
    f.freqType = FreqTypeBox->currentText();
    f.levelType = LevelTypeBox->currentText();
    f.mon1 = Mon1Box->currentText();
    f.mon2 = Mon2Box->currentText();
    f.nominalText = NomEdit->text();
    f.nominalUnit = NomUnitBox->currentText();
    f.decimalComma = hooks_.decimalComma();
    return f;
}

SweepPlotContext SweepParameterPanel::PlotContext() const
{
    SweepPlotContext c;
    c.function = FunBox->currentText();
    c.mon1 = Mon1Box->currentText();
    c.mon2 = Mon2Box->currentText();
    c.nominalUnit = NomUnitBox->currentText();
    c.type = static_cast<SweepType>(std::clamp(TypeGroup->ItemIndex(), 0, 2));
    c.compare = CompareSelected();
    // The run number and point count come from the core, the rest from the controls as they stand
    // now, so a kept context goes stale when either changes.
    c.sweepRun = core_->Sweep().RunNumber();
    c.pointCount = core_->Sweep().PointCount();
    return c;
}

SweepParameters SweepParameterPanel::Parameters() const
{
    SweepParameters p;
    p.function = FunBox->currentText();
    p.freqType = FreqTypeBox->currentText();
    p.levelType = LevelTypeBox->currentIndex() == 1 ? 1 : 0;
    p.freqText = FreqEdit->text();
    p.levelText = LevelEdit->text();
    p.mon1 = Mon1Box->currentText();
    p.mon2 = Mon2Box->currentText();
    p.nominalText = NomEdit->text();
    p.nominalUnit = NomUnitBox->currentText();
    p.type = static_cast<SweepType>(std::clamp(TypeGroup->ItemIndex(), 0, 2));
    p.startText = StartEdit->text();
    p.endText = EndEdit->text();
    p.pointText = PointEdit->text();
    return p;
}

QLineEdit* SweepParameterPanel::FieldEdit(SweepField field) const
{
    switch (field) {
    case SweepField::Freq: return FreqEdit;
    case SweepField::Level: return LevelEdit;
    case SweepField::Nominal: return NomEdit;
    case SweepField::Start: return StartEdit;
    case SweepField::End: return EndEdit;
    case SweepField::Point: return PointEdit;
    }
    // Reached only by a value outside the enumeration; callers set the focus on the result without
    // testing it.
    return FreqEdit;
}

// Opening shows one page and hides the other's tab: page 0 hides tab 1, page 1 hides tab 0. The
// wanted page is made current and visible first, so hiding the other never makes Qt pick a new
// current tab.
void SweepParameterPanel::SetPanelOpen(bool open, int page)
{
    if (open) {
        ParaPage->setCurrentIndex(page);
        ParaPage->setTabVisible(page, true);
        ParaPage->setTabVisible(1 - page, false);
        ParaPanel->show();
        // Puts the panel above its sibling widgets, which would otherwise cover it where they
        // overlap.
        ParaPanel->raise();
    } else {
        ParaPanel->hide();
    }
    emit OpenChanged(open);
}

void SweepParameterPanel::Open(Page page) { SetPanelOpen(true, page); }

void SweepParameterPanel::CheckField(SweepField field, CheckVersion version)
{
    // The warning and the focus given back would leave another field meanwhile.
    if (checkBusy_)
        return;
    checkBusy_ = true;
    SweepPanelFields f = PanelFields();
    const FieldCheck check = CheckSweepField(field, f, version);
    // Written back before the warning, so the user sees the corrected texts behind the message.
    WritePanelFields(f);
    ApplyCheckToLatch(check, version, latch_->Flag());
    if (check.outcome == FieldCheck::Outcome::Refused) {
        Dialogs::Warning(check.message);
        // The check names the field to return to, which need not be the one just checked.
        FieldEdit(check.focus)->setFocus();
    }
    checkBusy_ = false;
}

bool SweepParameterPanel::SweepParameterTabCloses()
{
    // Keeps CheckField quiet while the warning and the focus change below make fields lose the
    // focus.
    checkBusy_ = true;
    SweepPanelFields f = PanelFields();
    const PanelClose close = SweepParameterClose(f, latch_->Flag());
    WritePanelFields(f);
    if (close.refused) {
        Dialogs::Warning(close.refused->message);
        FieldEdit(close.refused->focus)->setFocus();
    }
    checkBusy_ = false;
    // Only this flag decides on closing; a refusal's message does not by itself keep the panel
    // open.
    return close.close;
}

void SweepParameterPanel::OkBtnClick()
{
    // Noted before the panel closes, so nothing done in answer to OpenChanged can alter which
    // branch runs below.
    const bool sweepTab = ParaPage->currentIndex() == SweepPage;
    if (sweepTab && !SweepParameterTabCloses())
        return;
    // The page argument has no effect when closing.
    SetPanelOpen(false, SweepPage);
    if (sweepTab)
        SetupSweepGraph();
    else
        GraphParameterOkBranch();
}

void SweepParameterPanel::CancelBtnClick()
{
    // The sweep page has to pass the same checks as on Ok, and its texts are not restored; Cancel
    // only leaves out the sweep's set-up.
    if (ParaPage->currentIndex() == SweepPage) {
        if (!SweepParameterTabCloses())
            return;
    } else {
        GraphParameterCancelBranch();
    }
    SetPanelOpen(false, SweepPage);
}

// Applies what the rules choose for the new type. A missing end or a negative index means that
// control keeps its value.
void SweepParameterPanel::TypeGroupClick()
{
    const SweepTypeChoice c = SweepTypeChange(TypeGroup->ItemIndex(), hooks_.modelName());
    StartEdit->setText(c.start);
    if (c.end)
        EndEdit->setText(*c.end);
    if (c.freqTypeIndex >= 0)
        FreqTypeBox->setCurrentIndex(c.freqTypeIndex);
    // Setting the index from code does not emit activated, so LevelTypeBoxChange does not run and
    // the level's text stays.
    if (c.levelTypeIndex >= 0)
        LevelTypeBox->setCurrentIndex(c.levelTypeIndex);
    Lcd::SetFontColour(FreqTypeLab, ToColour(c.freqCaptionColor));
    FreqTypeBox->setEnabled(c.freqControlsEnabled);
    FreqEdit->setEnabled(c.freqControlsEnabled);
    Lcd::SetFontColour(LevelTypeLab, ToColour(c.levelCaptionColor));
    LevelTypeBox->setEnabled(c.levelControlsEnabled);
    LevelEdit->setEnabled(c.levelControlsEnabled);
}

void SweepParameterPanel::FunBoxChange()
{
    // With the nominal not in use its units are left alone; MonBoxChange refills them when the
    // monitors call for it.
    if (NominalInputShown(Mon1Box->currentText(), Mon2Box->currentText()))
        NominalInput::FillUnits(NomUnitBox, FunBox->currentText());
}

void SweepParameterPanel::MonBoxChange()
{
    if (NominalInput::FollowMonitors({NomLab, NomEdit, NomUnitLap, NomUnitBox}, Mon1Box->currentText(),
                                     Mon2Box->currentText()))
        NominalInput::FillUnits(NomUnitBox, FunBox->currentText());
    // Takes the focus off the monitor box, so further key presses do not change the monitor.
    ParaPanel->setFocus();
}

void SweepParameterPanel::LevelTypeBoxChange()
{
    if (const std::optional<QString> text = LevelTypeChangeText(SweepDialog::SweepGraph, LevelTypeBox->currentIndex()))
        LevelEdit->setText(*text);
}

void SweepParameterPanel::FreqTypeBoxChange()
{
    if (const std::optional<QString> text = FreqTypeChangeText(SweepDialog::SweepGraph, FreqTypeBox->currentIndex()))
        FreqEdit->setText(*text);
}

void SweepParameterPanel::SetupSweepGraph()
{
    // A local copy whose traces go into SetUp and are then read for the limits and units shown on
    // the graph page.
    GraphSettings graph = Settings();
    // On failure the graph page stays as it was and SweepSetUp is not emitted, though OkBtnClick
    // has already closed the panel.
    if (!core_->Sweep().SetUp(Parameters(), hooks_.decimalComma(), graph.traces))
        return;
    for (int k = 1; k <= 8; ++k) {
        const GraphTrace& t = graph.traces[k - 1];
        GraphLowerLimitEdit[k]->setText(t.lower);
        GraphUpperLimitEdit[k]->setText(t.upper);
        GraphLowerUnitLab[k]->setText(t.lowerUnit);
        GraphUpperUnitLab[k]->setText(t.upperUnit);
    }
    // Comes last, so receivers find the new limits and units already in the graph page.
    emit SweepSetUp();
}
