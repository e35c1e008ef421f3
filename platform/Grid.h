#pragma once
// A view on a table of texts addressed as (column, row), row 0 being the
// header row, with a settable selection colour. The texts live in the model
// (a CellTable of the core); the grid only shows and selects them.
#include <QColor>
#include <QTableView>

class CellTable;

class StringGrid : public QTableView {
public:
    // A grid on a model it does not own.
    StringGrid(const QString& name, CellTable* model, QWidget* parent = nullptr);
    // A grid with a plain table of its own.
    StringGrid(const QString& name, int columns, int rows, QWidget* parent = nullptr);

    CellTable* Table() const { return table_; }
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    int RowCount() const;                              // header row included
    void SetRowCount(int rows);                        // header row included
    int ColumnCount() const;
    void SetSelectionColour(const QColor& colour);
    QColor SelectionColour() const { return selectionColour_; }
    // Selects columns col0..col1 of rows row0..row1 and makes row0 current.
    void SelectCells(int col0, int row0, int col1, int row1);
    void ClearRow(int row, int col0, int col1);
    // The current cell as (column, row) of the table; row 0 when there is none.
    int CurrentCol() const;
    int CurrentRow() const;

private:
    void Setup(const QString& name);
    CellTable* table_ = nullptr;
    QColor selectionColour_;
};
