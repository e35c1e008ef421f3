// The step nominal dialog, "Add Step" (and F2) and the "Copy List Step"
// dialog (and F3) of the "List Setup" tab.
#include "app/LCRForm.h"
#include "listtest/ListSetupState.h"
#include "listtest/core/StepAddCopy.h"
#include "listtest/core/StepNominal.h"
#include "listtest/core/StepTable.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// The family of the step whose nominal the dialog edits: the grid's current row.
Nominal::Family DialogFamily(TLCRForm* f)
{
    return Nominal::FamilyOf(f->Core->ListSetupTable->Cell(StepCol::Function, f->ListSetupGrid->CurrentRow()));
}
} // namespace

// ---- Step nominal dialog ----

void TLCRForm::TransferStepNominal(int step, const QString& mode)
{
    if (mode == QLatin1String("Get")) {
        const Nominal::DialogView view = Nominal::Get(*Core->ListSetupTable, step);
        ListSetupNomSetpLab->setText(view.stepLabel);
        ListSetupStepNomUnitBox->clear();
        ListSetupStepNomUnitBox->addItems(view.units);
        ListSetupStepNomUnitBox->setCurrentIndex(0);
        SetListSetupControlsEnabled(false);
        ListSetupStepNomUnitBox->setCurrentIndex(view.unitIndex);
        ListSetupStepNomEdit->setText(view.text);
    } else if (mode == QLatin1String("Set")) {
        SetListSetupControlsEnabled(true);
        SetNominalPan->hide();
        Nominal::Set(*Core->ListSetupTable, step, ListSetupStepNomEdit->text(), DecimalComma,
                     ListSetupStepNomUnitBox->currentIndex());
    }
}

namespace {
void ShowNominalCheck(TLCRForm* f, const Nominal::Check& check)
{
    if (check.accepted) {
        f->ListSetupStepNomEdit->setText(check.text);
        return;
    }
    Dialogs::Warning(check.warning);
    f->ListEdit->Refocus(f->ListSetupStepNomEdit);
}

void NominalButton(TLCRForm* f, bool ok)
{
    const Nominal::Press press = Nominal::ButtonPressed(
        ok, f->ListSetupStepNomEdit->text(), f->DecimalComma, DialogFamily(f),
        f->ListSetupStepNomUnitBox->currentIndex(), f->ListSetupStepNomUnitBox->currentText(), f->ValidationFailed);
    if (press.checked)
        ShowNominalCheck(f, press.check);
    if (!press.close)
        return;
    if (press.store) {
        f->TransferStepNominal(f->ListSetupGrid->CurrentRow(), QStringLiteral("Set"));
    } else {
        f->ValidationFailed = false;
        f->SetListSetupControlsEnabled(true);
        f->SetNominalPan->hide();
    }
    f->ListSetupGrid->setFocus();
}
} // namespace

void TLCRForm::ListSetupStepNomOkBtnClick() { NominalButton(this, true); }

void TLCRForm::ListSetupStepNomCancelBtnClick() { NominalButton(this, false); }

void TLCRForm::ListSetupStepNomEditExit()
{
    if (ListEdit->refocusing || SetNominalPan->isHidden())
        return;
    ShowNominalCheck(this, Nominal::CheckOn(Nominal::Trigger::Exit, ListSetupStepNomEdit->text(), DecimalComma,
                                            DialogFamily(this), ListSetupStepNomUnitBox->currentIndex(),
                                            ListSetupStepNomUnitBox->currentText(), ValidationFailed));
}

void TLCRForm::ListSetupStepNomEditKeyDown()
{
    ShowNominalCheck(this, Nominal::CheckOn(Nominal::Trigger::Enter, ListSetupStepNomEdit->text(), DecimalComma,
                                            DialogFamily(this), ListSetupStepNomUnitBox->currentIndex(),
                                            ListSetupStepNomUnitBox->currentText(), ValidationFailed));
}

// ---- "Add Step" ----

void TLCRForm::ListSetupInsertBtnClick() { AddListSteps(true); }

void TLCRForm::AddListSteps(bool byButton)
{
    if (byButton && ValidationFailed)
        return;
    const QString refusal = AddStepsRefusal(*Core->ListSetupTable);
    if (!refusal.isEmpty()) {
        Dialogs::Warning(refusal);
        return;
    }
    for (;;) {
        const std::optional<QString> typed = Dialogs::InputBox(QString::fromLatin1(StepAdd::kCaption),
                                                               QString::fromLatin1(StepAdd::kPrompt), QString());
        const AddStepsAnswer answer = ReadAddStepsAnswer(typed.value_or(QString()));
        if (answer.kind == AddStepsAnswer::Stop)
            return;
        if (answer.kind == AddStepsAnswer::AskAgain) {
            for (const QString& message : answer.messages)
                Dialogs::Warning(message);
            continue;
        }
        const int first = AddSteps(*Core->ListSetupTable, answer.count);
        if (byButton)
            ListSetupGrid->SelectCells(0, first, 0, first);
        ListSetupGrid->setFocus();
        return;
    }
}

// ---- "Copy List Step" ----

void TLCRForm::ListSetupCopyBtnClick() { OpenCopyDialog(false); }

void TLCRForm::OpenCopyDialog(bool byKey)
{
    if (!CopyDialogOpens(byKey, ValidationFailed, *Core->ListSetupTable))
        return;
    SetListSetupControlsEnabled(false);
    CopyStepPanel->show();
    CopyStepPanel->raise();
}

void TLCRForm::CopyOkBtnClick()
{
    const CopyCheck check = CopyStepsOk(*Core->ListSetupTable, CopyStart->text(), CopyEnd->text(), CopyDes->text(),
                                        CopyDesType->ItemIndex() != 1);
    if (!check.message.isEmpty()) {
        Dialogs::Warning(check.message);
        QLineEdit* const fields[] = {nullptr, CopyStart, CopyEnd, CopyDes};
        if (QLineEdit* field = fields[check.focus])
            field->setFocus();
        return;
    }
    CopyStepPanel->hide();
    SetListSetupControlsEnabled(true);
    ListSetupPan->setFocus();
}

void TLCRForm::CopyCancelBtnClick()
{
    CopyStepPanel->hide();
    SetListSetupControlsEnabled(true);
    ListSetupPan->setFocus();
}
