// The "Set List Sweep" dialog: its field checks on leaving a field and on
// Enter, the sweep type, function and monitor choices, and Ok, which writes
// the sweep's steps into the step table.
#include "listtest/ListSetupView.h"
#include "common/EntryLatch.h"
#include "listtest/core/StepTable.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/LcdStyle.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/NominalInput.h"
#include "sweepgraph/core/SweepChecks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Runs the sweep panel laid over the list set-up tab. SetSweepBtnClick shows it and disables the
// tab's controls; the choice handlers then adjust fields, units and button places. SweepValues and
// SweepContext gather the controls and the table's state into plain values, which the ListSweep
// checks judge when a field is left and when a button is pressed. SweepButton shows any warning,
// generates the steps, and closes the panel only once nothing is refused.
ListSweep::SweepDialog ListSetupView::SweepValues() const
{
    ListSweep::SweepDialog d;
    // A group with no choice gives a negative index, which is raised to 0, so the checks see the
    // first sweep type.
    d.sweepType = std::max(sweepType_->ItemIndex(), 0);
    d.start = sweepStart_->text();
    d.end = sweepEnd_->text();
    d.point = sweepPoint_->text();
    d.destination = sweepDes_->text();
    d.back = sweepDesType_->ItemIndex() == 1;
    d.freq = sweepFreq_->text();
    d.level = sweepLevel_->text();
    d.levelTypeIndex = sweepLevelType_->currentIndex();
    d.function = sweepFun_->currentText();
    d.freqType = sweepFreqType_->currentText();
    d.levelType = sweepLevelType_->currentText();
    d.limitType = sweepLimitType_->currentText();
    d.limitMode = sweepLimitMode_->currentText();
    d.mon1 = sweepMon1_->currentText();
    d.mon2 = sweepMon2_->currentText();
    d.nominal = sweepNom_->text();
    d.nomUnitIndex = sweepNomUnit_->currentIndex();
    d.nomUnitText = sweepNomUnit_->currentText();
    return d;
}

ListSweep::Context ListSetupView::SweepContext() const
{
    ListSweep::Context c;
    c.modelName = hooks_.modelName();
    c.decimalComma = hooks_.decimalComma();
    // The header row is not a step. A table with no steps still keeps one empty row, so RowCount()
    // 2 gives 1 here whether that row is filled or blank; tableEmpty tells the two apart.
    c.existingSteps = Table().RowCount() - 1;
    c.tableEmpty = ListSweep::TableEmpty(Table());
    return c;
}

QLineEdit* ListSetupView::SweepFieldEdit(ListSweep::Field field) const
{
    switch (field) {
    case ListSweep::Field::Freq: return sweepFreq_;
    case ListSweep::Field::Level: return sweepLevel_;
    case ListSweep::Field::Nominal: return sweepNom_;
    case ListSweep::Field::Start: return sweepStart_;
    case ListSweep::Field::End: return sweepEnd_;
    case ListSweep::Field::Point: return sweepPoint_;
    case ListSweep::Field::Destination: return sweepDes_;
    }
    // Reached only by a value outside the enumerators, which the cast from int in SweepFieldCheck
    // permits; callers use the pointer without a null test.
    return sweepStart_;
}

void ListSetupView::SweepButton(bool ok)
{
    // One local copy serves the whole press: the checks may change it, the fields are refreshed
    // from it, and the generator reads it, so the steps come from the checked values.
    ListSweep::SweepDialog dialog = SweepValues();
    const ListSweep::Press press = ListSweep::ButtonPressed(ok, dialog, SweepContext(), latch_->Flag());
    // The checks write back what they accepted (a nominal in fixed notation, defaults).
    Controls::SetTextIfChanged(sweepFreq_, dialog.freq);
    Controls::SetTextIfChanged(sweepLevel_, dialog.level);
    Controls::SetTextIfChanged(sweepNom_, dialog.nominal);
    Controls::SetTextIfChanged(sweepStart_, dialog.start);
    Controls::SetTextIfChanged(sweepEnd_, dialog.end);
    Controls::SetTextIfChanged(sweepPoint_, dialog.point);
    Controls::SetTextIfChanged(sweepDes_, dialog.destination);
    if (!press.warning.isEmpty()) {
        Dialogs::Warning(press.warning);
        // A field that cannot take the focus (hidden or disabled) leaves it where it is.
        QLineEdit* edit = SweepFieldEdit(press.failedField);
        // Visibility is asked relative to the panel, so a field hidden within it is told apart
        // from one whose outer window is not showing.
        if (edit->isVisibleTo(sweepPan_) && edit->isEnabled())
            edit_.Refocus(edit);
        return;
    }
    if (!press.close)
        return;
    // The checks count steps as the generator does; were it still to refuse,
    // the operator hears of it and the dialog stays open with its values.
    if (press.generate && !ListSweep::GenerateListSweep(Table(), dialog, hooks_.decimalComma())) {
        Dialogs::Warning(QString::fromLatin1(ListSweep::kStepCountWarning));
        edit_.Refocus(sweepPoint_);
        return;
    }
    // Lifts the lock that opening on an empty table puts on the destination. Cancel needs no such
    // step, as each opening sets the lock afresh.
    if (ok)
        sweepDes_->setReadOnly(false);
    sweepPan_->hide();
    SetControlsEnabled(true);
    host_->setFocus();
}

void ListSetupView::SetSweepBtnClick()
{
    // While the latch holds an invalid entry the panel stays closed.
    if (latch_->IsSet())
        return;
    sweepPan_->show();
    sweepPan_->raise();
    SetControlsEnabled(false);
    // On an empty table the sweep's steps replace its empty first row.
    const bool empty = ListSweep::TableEmpty(Table());
    // With no steps there is only one place to write to, so the destination is fixed at 1;
    // otherwise the field keeps its last text and can be edited.
    sweepDes_->setReadOnly(empty);
    if (empty)
        sweepDes_->setText(QStringLiteral("1"));
}

void ListSetupView::SweepFieldCheck(int field, bool byEnter)
{
    // Refocus moves the focus itself, and hiding the panel can take it from a field; a check then
    // would warn a second time or about a closed dialog.
    if (edit_.refocusing || sweepPan_->isHidden())
        return;
    const auto which = static_cast<ListSweep::Field>(field);
    const ListSweep::FieldResult result
        = ListSweep::CheckField(which, byEnter ? ListSweep::Trigger::Enter : ListSweep::Trigger::Exit,
                                SweepValues(), SweepContext(), latch_->Flag());
    QLineEdit* edit = SweepFieldEdit(which);
    if (result.accepted) {
        // Accepted text may come back reformatted, so the field takes the check's version.
        Controls::SetTextIfChanged(edit, result.newText);
        return;
    }
    Dialogs::Warning(result.warning);
    edit_.Refocus(edit);
}

void ListSetupView::SweepTypeGroupClick()
{
    const int type = sweepType_->ItemIndex();
    if (type < 0)
        return;
    // The choice carries both the preset texts and which of the two fixed-value fields stays
    // usable for this type and model.
    const ListSweep::TypeChoice choice = ListSweep::SweepTypeChosen(type, hooks_.modelName());
    sweepStart_->setText(choice.start);
    // The start is replaced on each choice, but an empty end means the type brings none, so the
    // operator's entry stays.
    if (!choice.end.isEmpty())
        sweepEnd_->setText(choice.end);
    if (type == 0)
        sweepFreqType_->setCurrentIndex(0);
    // A negative index leaves the level type as chosen.
    if (choice.levelTypeIndex >= 0)
        sweepLevelType_->setCurrentIndex(choice.levelTypeIndex);
    const QColor grey(128, 128, 128);
    const QColor black(0, 0, 0);
    sweepFreqType_->setEnabled(choice.freqFieldEnabled);
    sweepFreq_->setEnabled(choice.freqFieldEnabled);
    Lcd::SetFontColour(sweepFreqTypeLab_, choice.freqFieldEnabled ? black : grey);
    sweepLevelType_->setEnabled(choice.levelFieldEnabled);
    sweepLevel_->setEnabled(choice.levelFieldEnabled);
    Lcd::SetFontColour(sweepLevelTypeLab_, choice.levelFieldEnabled ? black : grey);
}

void ListSetupView::SweepFreqTypeBoxChange()
{
    // No text returned means the new type needs no change, so the entered frequency stays.
    if (const std::optional<QString> text = FreqTypeChangeText(SweepDialog::ListSweep, sweepFreqType_->currentIndex()))
        sweepFreq_->setText(*text);
}

void ListSetupView::SweepLevelTypeBoxChange()
{
    if (const std::optional<QString> text
        = LevelTypeChangeText(SweepDialog::ListSweep, sweepLevelType_->currentIndex()))
        sweepLevel_->setText(*text);
}

void ListSetupView::SweepFunBoxChange()
{
    // Units are refilled only while the nominal input shows. A function chosen while it is hidden
    // is caught up by SweepMonBoxChange, which fills them when the input appears.
    if (NominalInputShown(sweepMon1_->currentText(), sweepMon2_->currentText()))
        NominalInput::FillUnits(sweepNomUnit_, sweepFun_->currentText());
}

void ListSetupView::SweepMonBoxChange()
{
    const bool shown = NominalInput::FollowMonitors({sweepNomLab_, sweepNom_, sweepNomUnitLab_, sweepNomUnit_},
                                                    sweepMon1_->currentText(), sweepMon2_->currentText());
    if (shown) {
        // Beside the nominal input the buttons stack at x 348, 56 pixels apart; without it they
        // sit side by side at y 376, 144 pixels apart.
        sweepOk_->move(348, 328);
        sweepCancel_->move(348, 384);
        NominalInput::FillUnits(sweepNomUnit_, sweepFun_->currentText());
    } else {
        sweepOk_->move(204, 376);
        sweepCancel_->move(348, 376);
    }
    sweepPan_->setFocus();
}
