// The "Set List Sweep" dialog: its field checks on leaving a field and on
// Enter, the sweep type, function and monitor choices, and Ok, which writes
// the sweep's steps into the step table.
#include "app/LCRForm.h"
#include "listtest/ListSetupState.h"
#include "listtest/core/ListSweepGen.h"
#include "listtest/core/StepTable.h"
#include "platform/Dialogs.h"
#include "platform/LcdStyle.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/core/SweepChecks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The dialog's controls as the checks and the generator read them.
ListSweep::SweepDialog Values(const TLCRForm* f)
{
    ListSweep::SweepDialog d;
    d.sweepType = std::max(f->SweepTypeGroup->ItemIndex(), 0);
    d.start = f->SweepStartEdit->text();
    d.end = f->SweepEndEdit->text();
    d.point = f->SweepPointEdit->text();
    d.destination = f->SweepDesEdit->text();
    d.back = f->DesType->ItemIndex() == 1;
    d.freq = f->SweepFreqEdit->text();
    d.level = f->SweepLevelEdit->text();
    d.levelTypeIndex = f->SweepLevelTypeBox->currentIndex();
    d.function = f->SweepFunBox->currentText();
    d.freqType = f->SweepFreqTypeBox->currentText();
    d.levelType = f->SweepLevelTypeBox->currentText();
    d.limitType = f->SweepLimitTypeBox->currentText();
    d.limitMode = f->SweepLimitModeBox->currentText();
    d.mon1 = f->SweepMon1Box->currentText();
    d.mon2 = f->SweepMon2Box->currentText();
    d.nominal = f->SweepNomEdit->text();
    d.nomUnitIndex = f->SweepNomUnitBox->currentIndex();
    d.nomUnitText = f->SweepNomUnitBox->currentText();
    return d;
}

ListSweep::Context ContextOf(const TLCRForm* f)
{
    ListSweep::Context c;
    c.modelName = f->ModelName;
    c.decimalComma = f->DecimalComma;
    c.existingSteps = f->Core->ListSetupTable->RowCount() - 1;
    c.tableEmpty = ListSweep::TableEmpty(*f->Core->ListSetupTable);
    return c;
}

QLineEdit* FieldEdit(const TLCRForm* f, ListSweep::Field field)
{
    switch (field) {
    case ListSweep::Field::Freq: return f->SweepFreqEdit;
    case ListSweep::Field::Level: return f->SweepLevelEdit;
    case ListSweep::Field::Nominal: return f->SweepNomEdit;
    case ListSweep::Field::Start: return f->SweepStartEdit;
    case ListSweep::Field::End: return f->SweepEndEdit;
    case ListSweep::Field::Point: return f->SweepPointEdit;
    case ListSweep::Field::Destination: return f->SweepDesEdit;
    }
    return f->SweepStartEdit;
}

void SetText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void SweepButton(TLCRForm* f, bool ok)
{
    ListSweep::SweepDialog dialog = Values(f);
    const ListSweep::Press press = ListSweep::ButtonPressed(ok, dialog, ContextOf(f), f->ValidationFailed);
    // The checks write back what they accepted (a nominal in fixed notation, defaults).
    SetText(f->SweepFreqEdit, dialog.freq);
    SetText(f->SweepLevelEdit, dialog.level);
    SetText(f->SweepNomEdit, dialog.nominal);
    SetText(f->SweepStartEdit, dialog.start);
    SetText(f->SweepEndEdit, dialog.end);
    SetText(f->SweepPointEdit, dialog.point);
    SetText(f->SweepDesEdit, dialog.destination);
    if (!press.warning.isEmpty()) {
        Dialogs::Warning(press.warning);
        // A field that cannot take the focus (hidden or disabled) leaves it where it is.
        QLineEdit* edit = FieldEdit(f, press.failedField);
        if (edit->isVisibleTo(f->ListSweepPan) && edit->isEnabled())
            f->ListEdit->Refocus(edit);
        return;
    }
    if (!press.close)
        return;
    // The checks count steps as the generator does; were it still to refuse,
    // the operator hears of it and the dialog stays open with its values.
    if (press.generate && !ListSweep::GenerateListSweep(*f->Core->ListSetupTable, dialog, f->DecimalComma)) {
        Dialogs::Warning(QString::fromLatin1(ListSweep::kStepCountWarning));
        f->ListEdit->Refocus(f->SweepPointEdit);
        return;
    }
    if (ok)
        f->SweepDesEdit->setReadOnly(false);
    f->ListSweepPan->hide();
    f->SetListSetupControlsEnabled(true);
    f->ListSetupPan->setFocus();
}
} // namespace

void TLCRForm::SetSweepBtnClick()
{
    if (ValidationFailed)
        return;
    ListSweepPan->show();
    ListSweepPan->raise();
    SetListSetupControlsEnabled(false);
    // On an empty table the sweep's steps replace its empty first row.
    const bool empty = ListSweep::TableEmpty(*Core->ListSetupTable);
    SweepDesEdit->setReadOnly(empty);
    if (empty)
        SweepDesEdit->setText(QStringLiteral("1"));
}

void TLCRForm::SweepOkBtnClick() { SweepButton(this, true); }

void TLCRForm::SweepCancelBtnClick() { SweepButton(this, false); }

void TLCRForm::ListSweepFieldCheck(int field, bool byEnter)
{
    if (ListEdit->refocusing || ListSweepPan->isHidden())
        return;
    const auto which = static_cast<ListSweep::Field>(field);
    const ListSweep::FieldResult result
        = ListSweep::CheckField(which, byEnter ? ListSweep::Trigger::Enter : ListSweep::Trigger::Exit,
                                Values(this), ContextOf(this), ValidationFailed);
    QLineEdit* edit = FieldEdit(this, which);
    if (result.accepted) {
        SetText(edit, result.newText);
        return;
    }
    Dialogs::Warning(result.warning);
    ListEdit->Refocus(edit);
}

void TLCRForm::SweepTypeGroupClick()
{
    const int type = SweepTypeGroup->ItemIndex();
    if (type < 0)
        return;
    const ListSweep::TypeChoice choice = ListSweep::SweepTypeChosen(type, ModelName);
    SweepStartEdit->setText(choice.start);
    if (!choice.end.isEmpty())
        SweepEndEdit->setText(choice.end);
    if (type == 0)
        SweepFreqTypeBox->setCurrentIndex(0);
    if (choice.levelTypeIndex >= 0)
        SweepLevelTypeBox->setCurrentIndex(choice.levelTypeIndex);
    const QColor grey(128, 128, 128);
    const QColor black(0, 0, 0);
    SweepFreqTypeBox->setEnabled(choice.freqFieldEnabled);
    SweepFreqEdit->setEnabled(choice.freqFieldEnabled);
    Lcd::SetFontColour(SweepFreqTypeLab, choice.freqFieldEnabled ? black : grey);
    SweepLevelTypeBox->setEnabled(choice.levelFieldEnabled);
    SweepLevelEdit->setEnabled(choice.levelFieldEnabled);
    Lcd::SetFontColour(SweepLevelTypeLab, choice.levelFieldEnabled ? black : grey);
}

void TLCRForm::SweepFunBoxChange()
{
    if (NominalInputShown(SweepMon1Box->currentText(), SweepMon2Box->currentText()))
        FillNomUnitBox(SweepFunBox->currentText(), QStringLiteral("ListSweep"));
}

void TLCRForm::SweepMon1BoxChange()
{
    const bool shown = NominalInputShown(SweepMon1Box->currentText(), SweepMon2Box->currentText());
    for (QWidget* w : std::initializer_list<QWidget*> {SweepNomLab, SweepNomEdit, SweepNomUnitLap, SweepNomUnitBox})
        w->setVisible(shown);
    if (shown) {
        SweepOkBtn->move(348, 328);
        SweepCancelBtn->move(348, 384);
        FillNomUnitBox(SweepFunBox->currentText(), QStringLiteral("ListSweep"));
    } else {
        SweepOkBtn->move(204, 376);
        SweepCancelBtn->move(348, 376);
    }
    ListSweepPan->setFocus();
}

