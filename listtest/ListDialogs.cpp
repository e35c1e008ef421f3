// The step nominal dialog, "Add Step" (and F2) and the "Copy List Step"
// dialog (and F3) of the "List Setup" tab.
#include "listtest/ListSetupView.h"
#include "common/EntryLatch.h"
#include "listtest/core/StepAddCopy.h"
#include "listtest/core/StepTable.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// ---- Step nominal dialog ----

Nominal::Family ListSetupView::NominalFamily() const
{
    // Read from the grid's current row at the time of the call, so the checks follow that row and
    // not the step the dialog was opened with.
    return Nominal::FamilyOf(Table().Cell(StepCol::Function, grid_->CurrentRow()));
}

void ListSetupView::OpenNominalDialog(int step)
{
    const Nominal::DialogView view = Nominal::Get(Table(), step);
    nominalStep_->setText(view.stepLabel);
    // The list of units depends on the step; without the clear, those of the previous opening
    // would stay in front of the new ones.
    nominalUnit_->clear();
    nominalUnit_->addItems(view.units);
    nominalUnit_->setCurrentIndex(0);
    SetControlsEnabled(false);
    nominalUnit_->setCurrentIndex(view.unitIndex);
    nominal_->setText(view.text);
}

void ListSetupView::StoreNominal(int step)
{
    SetControlsEnabled(true);
    nominalPan_->hide();
    // The entry is read from the widgets only here, after the pan is hidden; hiding does not
    // change their contents.
    Nominal::Set(Table(), step, nominal_->text(), hooks_.decimalComma(), nominalUnit_->currentIndex());
}

// Shared by the button, exit and Enter checks. An accepted entry is replaced by the text the check
// returns; a rejected one stays as typed, and the focus goes back to it after the warning.
void ListSetupView::ShowNominalCheck(const Nominal::Check& check)
{
    if (check.accepted) {
        nominal_->setText(check.text);
        return;
    }
    Dialogs::Warning(check.warning);
    edit_.Refocus(nominal_);
}

// Works through three separate answers from ButtonPressed: whether there is a check to show,
// whether the dialog closes, and whether the value is stored. A check can therefore be shown while
// the dialog stays open.
void ListSetupView::NominalButton(bool ok)
{
    const Nominal::Press press
        = Nominal::ButtonPressed(ok, nominal_->text(), hooks_.decimalComma(), NominalFamily(),
                                 nominalUnit_->currentIndex(), nominalUnit_->currentText(), latch_->Flag());
    if (press.checked)
        ShowNominalCheck(press.check);
    if (!press.close)
        return;
    if (press.store) {
        StoreNominal(grid_->CurrentRow());
    } else {
        // A latch left set would make AddSteps return at once when called from its button.
        latch_->Clear();
        SetControlsEnabled(true);
        nominalPan_->hide();
    }
    grid_->setFocus();
}

void ListSetupView::NominalEditExit()
{
    // ShowNominalCheck moves the focus itself after a warning, and a check during that move could
    // warn a second time for the same entry. Once the pan is hidden there is no entry left to
    // check.
    if (edit_.refocusing || nominalPan_->isHidden())
        return;
    ShowNominalCheck(Nominal::CheckOn(Nominal::Trigger::Exit, nominal_->text(), hooks_.decimalComma(),
                                      NominalFamily(), nominalUnit_->currentIndex(), nominalUnit_->currentText(),
                                      latch_->Flag()));
}

void ListSetupView::NominalEditEnter()
{
    ShowNominalCheck(Nominal::CheckOn(Nominal::Trigger::Enter, nominal_->text(), hooks_.decimalComma(),
                                      NominalFamily(), nominalUnit_->currentIndex(), nominalUnit_->currentText(),
                                      latch_->Flag()));
}

// ---- "Add Step" ----

void ListSetupView::AddSteps(bool byButton)
{
    // The latch holds back the button only; a call by key goes on to the refusal test.
    if (byButton && latch_->IsSet())
        return;
    const QString refusal = AddStepsRefusal(Table());
    if (!refusal.isEmpty()) {
        Dialogs::Warning(refusal);
        return;
    }
    // Asks until the answer is a count or a stop. Each round opens the box empty, so a rejected
    // entry has to be typed again.
    for (;;) {
        const std::optional<QString> typed = Dialogs::InputBox(QString::fromLatin1(StepAdd::kCaption),
                                                               QString::fromLatin1(StepAdd::kPrompt), QString());
        // A cancelled box gives no value and is read like an empty entry.
        const AddStepsAnswer answer = ReadAddStepsAnswer(typed.value_or(QString()));
        if (answer.kind == AddStepsAnswer::Stop)
            return;
        if (answer.kind == AddStepsAnswer::AskAgain) {
            for (const QString& message : answer.messages)
                Dialogs::Warning(message);
            continue;
        }
        const int first = ::AddSteps(Table(), answer.count);
        // By button the selection moves to the row AddSteps returns; by key it stays where it was.
        if (byButton)
            grid_->SelectCells(0, first, 0, first);
        grid_->setFocus();
        return;
    }
}

// ---- "Copy List Step" ----

void ListSetupView::OpenCopyDialog(bool byKey)
{
    if (!CopyDialogOpens(byKey, latch_->IsSet(), Table()))
        return;
    SetControlsEnabled(false);
    copyPan_->show();
    copyPan_->raise();
}

void ListSetupView::CopyOkBtnClick()
{
    // Only item 1 passes false; with no item selected the index is -1, which passes true like item
    // 0.
    const CopyCheck check = CopyStepsOk(Table(), copyStart_->text(), copyEnd_->text(), copyDes_->text(),
                                        copyDesType_->ItemIndex() != 1);
    if (!check.message.isEmpty()) {
        Dialogs::Warning(check.message);
        // check.focus indexes this array and must lie in 0..3: 2 puts the cursor in copyEnd_, 0
        // leaves the focus alone. The dialog stays open either way, so the entries can be
        // corrected.
        QLineEdit* const fields[] = {nullptr, copyStart_, copyEnd_, copyDes_};
        if (QLineEdit* field = fields[check.focus])
            field->setFocus();
        return;
    }
    CloseCopyDialog();
}

void ListSetupView::CloseCopyDialog()
{
    copyPan_->hide();
    SetControlsEnabled(true);
    host_->setFocus();
}
