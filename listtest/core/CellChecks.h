#pragma once
// The check of an edited number in the step table: frequency, level and the
// four limits, against the model's and the unit's bounds. The grid's handlers
// raise the editing marks; Validate consumes them and says what to show. The
// state lives here as long as the window.
#include <QString>

class StepTable;

namespace CellChecks {

// The item (1..8) a column stands for: 3, 5, 8, 10, 11, 12, 14, 15; 0 for none.
int ItemOfColumn(int col);
int ColumnOfItem(int item);

// "Step<row>" followed by this, for the cell at (col, row) as its row now reads;
// "" for a column that is not checked. Every checked cell has bounds, so that
// what a check writes back is a cell the list file reads back as written.
QString RangeText(const StepTable& table, int col, int row, const QString& modelName);

// What a check asks of the window.
struct Outcome {
    enum class Action {
        None,   // nothing to show or write
        Write,  // write `text` into the cell
        Refuse, // select the cell alone, show `warning`, empty the cell, make it
                // current and give the grid the focus
    };
    Action action = Action::None;
    int col = 0;
    int row = 0;
    QString text;
    QString warning;
};

// Bounds and rounding of one cell text, whatever the marks: accepted with the
// text written back, or refused with the range text ("Step" and row not included).
struct Verdict {
    bool accepted = false;
    QString text;
    QString rangeText;
};
Verdict CheckCell(const StepTable& table, int col, int row, const QString& cellText, const QString& modelName,
                  bool decimalComma);

// v rounded to `decimals` decimals and to at most `precision` significant
// digits, half away from zero (the number-to-text conversion the cells rely on).
double RoundedTo(double v, int decimals, int precision);

class StepCellState {
public:
    // A text change in a cell editor: raises a lowered mark of the column's item.
    void TextEdited(int col, int row);
    // Enter in the grid: raises the current column's mark.
    void EnterPressed(int col, int row);
    // The grid lost the focus: the current cell's raised mark takes its row.
    // Validate runs next.
    void GridLeft(int col, int row);

    // Checks the first marked cell, or shows a pending error again. The table is
    // only read; the window applies the outcome. `validationFailed` is the shared latch.
    Outcome Validate(const StepTable& table, const QString& modelName, bool decimalComma, bool& validationFailed);

    bool CellEdited(int item) const { return item >= 1 && item <= 8 && edited_[item]; }
    int PendingCellRow() const { return pendingRow_; }
    int ErrorCellRow() const { return errorRow_; }
    int ErrorCellCol() const { return errorCol_; }
    bool CellErrorPending() const { return errorPending_; }

private:
    bool edited_[9] = {};
    int pendingRow_ = 0;
    int errorRow_ = 0;
    int errorCol_ = 0;
    bool errorPending_ = false;
};

} // namespace CellChecks
