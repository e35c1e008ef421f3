#pragma once
// A step row made to fit a choice from one of its lists: a new function brings
// fresh defaults and units, a level type a starting level, a limit type its
// limit cells, a monitor ABS or REL the nominal dialog.
#include <QString>

class StepTable;

namespace RowFormat {

// The primary unit a function starts with: "pF", "uH" or " ohm" (any other text).
QString PrimaryUnit(const QString& function);
// Its second unit: " ohm" for the Rs/Rp/X functions, "r", "d"; "" for D and Q.
QString SecondUnit(const QString& function);

// Whether picking `selection` from the list of column `col`, whose cell shows
// `shown`, is a choice: the item the cell already shows changes nothing, except
// "ABS" or "REL" on a monitor, which opens the step's nominal dialog again.
bool IsChoice(int col, const QString& shown, const QString& selection);

struct Result {
    // A monitor became ABS or REL: open the step nominal dialog for the row
    // (no repaint, no focus change). Otherwise repaint and move the focus off
    // the grid, so that the cell check runs.
    bool openNominalDialog = false;
};

// `selection` chosen in the list of (col, row): writes it and the cells that
// depend on it, and the row's nominal entries where the choice clears them.
// Columns 1, 2, 4, 6, 7, 16 and 17 reformat; others only take the text.
Result ChoiceMade(StepTable& table, int col, int row, const QString& selection);

} // namespace RowFormat
