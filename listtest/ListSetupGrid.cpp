// The step table's grid: the editor of each cell, the editing rules applied
// through the table model, the grid's own row insertion and deletion, the
// editing marks and the check of an edited number, and a row reformatted by a
// choice from one of its lists.
#include "listtest/ListSetupView.h"
#include "common/EntryLatch.h"
#include "listtest/core/RowFormat.h"
#include "listtest/core/StepTable.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridEditors.h"

#include <QColor>

CellEditor ListSetupView::GridGetEditorType(int col, int row)
{
    const StepEditor step = Table().PrepareEditor(col, row);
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

bool ListSetupView::GridKeyDown(int key)
{
    const int col = grid_->CurrentCol();
    const int row = grid_->CurrentRow();
    switch (key) {
    case Qt::Key_Insert:
        GridInsertRow(std::max(row, 1));
        return true;
    case Qt::Key_Delete:
        GridDeleteRow();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (row < 1)
            return true;
        edit_.cells.EnterPressed(col, row);
        // Enter advances from left to right; past the last cell of the last row it appends a step.
        if (col < StepTable::kColumns - 1) {
            grid_->SetCurrentCell(col + 1, row);
        } else if (row < grid_->RowCount() - 1) {
            grid_->SetCurrentCell(0, row + 1);
        } else {
            const int before = Table().StepCount();
            GridInsertRow(grid_->RowCount());
            grid_->SetCurrentCell(0, Table().StepCount() > before ? row + 1 : row);
        }
        return true;
    case Qt::Key_F2:
        AddSteps(false);
        return true;
    case Qt::Key_F3:
        OpenCopyDialog(true);
        return true;
    default:
        return false;
    }
}

void ListSetupView::GridInsertRow(int position)
{
    const QString message = Table().InsertGridRow(position);
    if (!message.isEmpty())
        Dialogs::Warning(message);
}

void ListSetupView::GridDeleteRow()
{
    const int row = grid_->CurrentRow();
    if (row < 1)
        return;
    // The only step is emptied, not removed; the table is then locked.
    if (!Table().DeleteGridRow(row))
        grid_->SelectCells(0, 1, 0, 1);
}

void ListSetupView::GridClick()
{
    if (!edit_.checkBusy)
        ValidateCell();
}

void ListSetupView::GridExit()
{
    if (edit_.checkBusy)
        return;
    edit_.cells.GridLeft(grid_->CurrentCol(), grid_->CurrentRow());
    ValidateCell();
}

void ListSetupView::ValidateCell()
{
    const CellChecks::Outcome outcome
        = edit_.cells.Validate(Table(), hooks_.modelName(), hooks_.decimalComma(), latch_->Flag());
    switch (outcome.action) {
    case CellChecks::Outcome::Action::None:
        return;
    case CellChecks::Outcome::Action::Write:
        Table().SetCell(outcome.col, outcome.row, outcome.text);
        return;
    case CellChecks::Outcome::Action::Refuse:
        // The check's own moves of the current cell start no further check.
        edit_.checkBusy = true;
        grid_->SelectCells(outcome.col, outcome.row, outcome.col, outcome.row);
        Dialogs::Warning(outcome.warning);
        Table().SetCell(outcome.col, outcome.row, QString());
        grid_->SetCurrentCell(outcome.col, outcome.row);
        grid_->setFocus();
        edit_.checkBusy = false;
        return;
    }
}

void ListSetupView::GridComboChange(int col, int row, const QString& selection)
{
    if (!RowFormat::IsChoice(col, Table().Cell(col, row), selection))
        return;
    const RowFormat::Result result = RowFormat::ChoiceMade(Table(), col, row, selection);
    if (result.openNominalDialog) {
        nominalPan_->show();
        nominalPan_->raise();
        OpenNominalDialog(row);
        return;
    }
    if (col == StepCol::Mon1 || col == StepCol::Mon2)
        nominalPan_->hide();
    // Leaving the grid closes the list and runs the cell check.
    hooks_.leaveGrid();
}

void ListSetupView::NewBtnClick()
{
    if (latch_->IsSet())
        return;
    Table().NewTable();
    latch_->Clear();
    hooks_.leaveGrid();
}

QColor ListSetupView::GridCellColor(int col) const
{
    return StepTable::IsRedColumn(col) ? QColor(255, 0, 0) : QColor();
}
