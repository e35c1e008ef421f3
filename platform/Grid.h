#pragma once
// A table of texts addressed as (column, row), row 0 being the header row,
// with a settable selection colour.
#include <QColor>
#include <QTableWidget>

class StringGrid : public QTableWidget {
public:
    StringGrid(const QString& name, int columns, int rows, QWidget* parent = nullptr);
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    int RowCount() const { return rowCount() + 1; }   // header row included
    void SetRowCount(int rows);                        // header row included
    void SetSelectionColour(const QColor& colour);
    QColor SelectionColour() const { return selectionColour_; }
    // Selects columns col0..col1 of rows row0..row1 and makes row0 current.
    void SelectCells(int col0, int row0, int col1, int row1);
    void ClearRow(int row, int col0, int col1);

private:
    QColor selectionColour_;
};
