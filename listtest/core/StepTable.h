#pragma once
// The list's step table: 18 columns of texts, row n = step n, with each step's
// nominal value and unit beside its row. The nominal entries move with their
// rows on every insertion and removal. The editing rules of the table (which
// cells may be edited, the editor of a cell, the grid's own row insertion and
// deletion, "New") live here so a thin grid handler only applies them.
#include "common/CellTable.h"

#include <QStringList>
#include <cstdint>

// Columns of a step row.
namespace StepCol {
enum : int {
    Step = 0,
    Function = 1,
    FreqType = 2,
    Freq = 3,
    LevelType = 4,
    Level = 5,
    LimitType = 6,
    LimitMode = 7,
    PrimaryStd = 8,
    PrimaryUnit = 9,
    PrimaryLow = 10,
    PrimaryHigh = 11,
    SecondStd = 12,
    SecondUnit = 13,
    SecondLow = 14,
    SecondHigh = 15,
    Mon1 = 16,
    Mon2 = 17,
};
} // namespace StepCol

// The editor a cell gets when the grid is about to edit it.
struct StepEditor {
    enum Kind { Unchanged, Integer, List, Float };
    Kind kind = Unchanged;       // Unchanged: the grid keeps the editor kind it has
    QStringList items;           // the list editor's items, refilled every time
    QString floatFormat;         // the float format the editor sets; empty leaves it as it is
    bool renumber = false;       // column 0 is renumbered after a list is filled
};

class StepTable : public TextTable {
public:
    static constexpr int kColumns = 18;
    static constexpr int kMaxSteps = 1000;
    // Shown (caption "Warning", warning icon) when the grid would add a 1001st step.
    static constexpr const char* kStepLimitMessage = " 1 <= Step <= 1000 !";

    explicit StepTable(QObject* parent = nullptr) : TextTable(kColumns, 2, parent) {}

    // `count` empty rows before row `position` (1..RowCount()); the nominal
    // entries of the rows below move down with them, the new rows' are 0.
    void InsertSteps(int position, int count);
    // Removes row `position`; the entries below move up, the old last becomes 0.
    void RemoveStep(int position);

    int StepCount() const { return RowCount() - 1; }
    // No steps: the step-number cell of row 1 is empty, or both its function and
    // FreqType cells are. Such a table locks every cell.
    bool IsEmpty() const;

    // The grid's single float format ("%.Nf"): every numeric write formats with
    // the one in force, so writers set it just before writing.
    QString FloatFormat() const { return floatFormat_; }
    void SetFloatFormat(const QString& format) { floatFormat_ = format; }
    void SetFloatCell(int col, int row, double value);

    // The row a new step receives; its nominal entries become 0 and the float
    // format is "%.5f" afterwards. Column 0 is left to the renumbering.
    void WriteDefaultStep(int row);
    // Column 0 of rows 1..StepCount() becomes 1, 2, ...
    void Renumber();

    // Which cells may be edited: by the row's function and LimitType; none while
    // the table is empty, never the header.
    bool CanEdit(int col, int row) const override;
    // The editor of a cell as the table stands (Unchanged for an empty table).
    StepEditor EditorOf(int col, int row) const;
    // EditorOf, with its float format set and the renumbering done.
    StepEditor PrepareEditor(int col, int row);

    // The grid inserted (position <= StepCount()) or appended (position =
    // RowCount()) a row: an empty table becomes one default step, a full table
    // refuses with kStepLimitMessage and stays as it was, otherwise the new row
    // is a default step and the rows below move down with their nominal entries.
    // Returns the message to show, empty when none.
    QString InsertGridRow(int position);
    // The Delete key on `row`: the row is emptied with its nominal entries and
    // removed, except the only step, which is only emptied (the table is then
    // empty). Returns whether the row went; when it did not, the grid selects
    // the cell (0, 1).
    bool DeleteGridRow(int row);
    // "New": one empty row, every nominal entry 0.
    void NewTable();

    // The editing mark item (1..8) of a numeric column, 0 for the other columns.
    static int EditItemOfColumn(int col);
    // Columns 8..15 (STD, units and limits) are drawn in red.
    static bool IsRedColumn(int col) { return col >= StepCol::PrimaryStd && col <= StepCol::SecondHigh; }

    int32_t StepNominal[kMaxSteps + 1] = {};
    int32_t StepNomUnit[kMaxSteps + 1] = {};

private:
    QString floatFormat_ = QStringLiteral("%.5f");
};
