// The step table's grid: the editor of each cell, the editing rules applied
// through the table model, the grid's own row insertion and deletion, the
// editing marks and the check of an edited number, and a row reformatted by a
// choice from one of its lists.
#include "app/LCRForm.h"
#include "listtest/ListSetupState.h"
#include "listtest/core/RowFormat.h"
#include "listtest/core/StepTable.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridEditors.h"

CellEditor TLCRForm::ListSetupGridGetEditorType(int col, int row)
{
    const StepEditor step = Core->ListSetupTable->PrepareEditor(col, row);
    CellEditor editor;
    switch (step.kind) {
    case StepEditor::Integer: editor.kind = CellEditor::Integer; break;
    case StepEditor::Float: editor.kind = CellEditor::Float; break;
    case StepEditor::List:
        editor.kind = CellEditor::List;
        editor.items = step.items;
        break;
    case StepEditor::Unchanged: break;
    }
    return editor;
}

void TLCRForm::ListSetupGridSetEditText(int col, int row) { ListEdit->cells.TextEdited(col, row); }

bool TLCRForm::ListSetupGridKeyDown(int key)
{
    const int col = ListSetupGrid->CurrentCol();
    const int row = ListSetupGrid->CurrentRow();
    switch (key) {
    case Qt::Key_Insert:
        ListSetupGridInsertRow(std::max(row, 1));
        return true;
    case Qt::Key_Delete:
        ListSetupGridDeleteRow();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (row < 1)
            return true;
        ListEdit->cells.EnterPressed(col, row);
        // Enter advances from left to right; past the last cell of the last row it appends a step.
        if (col < StepTable::kColumns - 1) {
            ListSetupGrid->SetCurrentCell(col + 1, row);
        } else if (row < ListSetupGrid->RowCount() - 1) {
            ListSetupGrid->SetCurrentCell(0, row + 1);
        } else {
            const int before = Core->ListSetupTable->StepCount();
            ListSetupGridInsertRow(ListSetupGrid->RowCount());
            ListSetupGrid->SetCurrentCell(0, Core->ListSetupTable->StepCount() > before ? row + 1 : row);
        }
        return true;
    case Qt::Key_F2:
        AddListSteps(false);
        return true;
    case Qt::Key_F3:
        OpenCopyDialog(true);
        return true;
    default:
        return false;
    }
}

void TLCRForm::ListSetupGridInsertRow(int position)
{
    const QString message = Core->ListSetupTable->InsertGridRow(position);
    if (!message.isEmpty())
        Dialogs::Warning(message);
}

void TLCRForm::ListSetupGridDeleteRow()
{
    const int row = ListSetupGrid->CurrentRow();
    if (row < 1)
        return;
    // The only step is emptied, not removed; the table is then locked.
    if (!Core->ListSetupTable->DeleteGridRow(row))
        ListSetupGrid->SelectCells(0, 1, 0, 1);
}

void TLCRForm::ListSetupGridClick()
{
    if (!ListEdit->checkBusy)
        ValidateListSetupCell();
}

void TLCRForm::ListSetupGridExit()
{
    if (ListEdit->checkBusy)
        return;
    ListEdit->cells.GridLeft(ListSetupGrid->CurrentCol(), ListSetupGrid->CurrentRow());
    ValidateListSetupCell();
}

void TLCRForm::ValidateListSetupCell()
{
    const CellChecks::Outcome outcome
        = ListEdit->cells.Validate(*Core->ListSetupTable, ModelName, DecimalComma, ValidationFailed);
    switch (outcome.action) {
    case CellChecks::Outcome::Action::None:
        return;
    case CellChecks::Outcome::Action::Write:
        Core->ListSetupTable->SetCell(outcome.col, outcome.row, outcome.text);
        return;
    case CellChecks::Outcome::Action::Refuse:
        // The check's own moves of the current cell start no further check.
        ListEdit->checkBusy = true;
        ListSetupGrid->SelectCells(outcome.col, outcome.row, outcome.col, outcome.row);
        Dialogs::Warning(outcome.warning);
        Core->ListSetupTable->SetCell(outcome.col, outcome.row, QString());
        ListSetupGrid->SetCurrentCell(outcome.col, outcome.row);
        ListSetupGrid->setFocus();
        ListEdit->checkBusy = false;
        return;
    }
}

void TLCRForm::ListSetupGridComboChange(int col, int row, const QString& selection)
{
    if (!RowFormat::IsChoice(col, Core->ListSetupTable->Cell(col, row), selection))
        return;
    const RowFormat::Result result = RowFormat::ChoiceMade(*Core->ListSetupTable, col, row, selection);
    if (result.openNominalDialog) {
        SetNominalPan->show();
        SetNominalPan->raise();
        TransferStepNominal(row, QStringLiteral("Get"));
        return;
    }
    if (col == StepCol::Mon1 || col == StepCol::Mon2)
        SetNominalPan->hide();
    // Leaving the grid closes the list and runs the cell check.
    centralWidget()->setFocus();
}

void TLCRForm::ListSetupNewBtnClick()
{
    if (ValidationFailed)
        return;
    Core->ListSetupTable->NewTable();
    ValidationFailed = false;
    centralWidget()->setFocus();
}

QColor TLCRForm::ListSetupGridGetCellColor(int col, int) const
{
    return StepTable::IsRedColumn(col) ? QColor(255, 0, 0) : QColor();
}
