#include "listtest/core/StepTable.h"

#include <algorithm>

void StepTable::InsertSteps(int position, int count)
{
    const int last = RowCount() - 1;
    if (position < 1 || position > last + 1 || count < 1)
        return;
    SetRowCount(RowCount() + count);
    for (int row = last; row >= position; --row) {
        for (int c = 0; c < kColumns; ++c)
            SetCell(c, row + count, Cell(c, row));
        if (row + count <= kMaxSteps) {
            StepNominal[row + count] = StepNominal[row];
            StepNomUnit[row + count] = StepNomUnit[row];
        }
    }
    for (int row = position; row < position + count; ++row) {
        ClearRow(row, 0, kColumns - 1);
        if (row <= kMaxSteps)
            StepNominal[row] = StepNomUnit[row] = 0;
    }
}

void StepTable::RemoveStep(int position)
{
    const int last = RowCount() - 1;
    if (position < 1 || position > last)
        return;
    for (int row = position; row < last; ++row) {
        for (int c = 0; c < kColumns; ++c)
            SetCell(c, row, Cell(c, row + 1));
        if (row + 1 <= kMaxSteps) {
            StepNominal[row] = StepNominal[row + 1];
            StepNomUnit[row] = StepNomUnit[row + 1];
        }
    }
    if (last <= kMaxSteps)
        StepNominal[last] = StepNomUnit[last] = 0;
    SetRowCount(RowCount() - 1);
}
