// Mouse events of the list result table: the left button selects the current
// row's result columns, the right button arms the service terminal's keys.
#include "app/LCRForm.h"
#include "platform/Grid.h"

void TLCRForm::ListMeasGridMouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        RightButtonHeld = true;
    } else if (button == Qt::LeftButton) {
        const int row = ListMeasGrid->CurrentRow();
        if (ListMeasGrid->CurrentCol() < 12)
            ListMeasGrid->SelectCells(0, row, 10, row);
    }
}

void TLCRForm::ListMeasGridMouseUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        RightButtonHeld = false;
}
