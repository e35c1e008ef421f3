#pragma once
// A table of texts addressed as (column, row) with row 0 the header row, as
// the program's grids address their cells. It is a Qt item model, so a grid
// on screen is a view on it and code without a window reads and writes it
// the same way.
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <vector>

class CellTable : public QAbstractTableModel {
public:
    explicit CellTable(int columns, QObject* parent = nullptr);

    int Columns() const { return columns_; }
    // Rows with the header row counted, as the grids count them.
    virtual int RowCount() const = 0;
    virtual void SetRowCount(int rows) = 0;
    // Row 0 is the header; a cell outside the table reads empty and ignores writes.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    void ClearRow(int row, int col0, int col1);

    // Qt's side: model row r is table row r + 1.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    // Step rows 1.. of the table; the callers have checked the bounds.
    virtual QString RowCell(int col, int row) const = 0;
    virtual void SetRowCell(int col, int row, const QString& text) = 0;
    // Whether the view may edit a cell; none by default.
    virtual bool CanEdit(int col, int row) const;
    // Tells the views that cells of one row changed.
    void RowChanged(int row, int col0, int col1);

private:
    int columns_;
    QStringList header_;
};

// Every cell held as its own text: for tables of a few thousand cells.
class TextTable : public CellTable {
public:
    explicit TextTable(int columns, int rows = 2, QObject* parent = nullptr);
    int RowCount() const override { return static_cast<int>(rows_.size()) + 1; }
    void SetRowCount(int rows) override;

protected:
    QString RowCell(int col, int row) const override;
    void SetRowCell(int col, int row, const QString& text) override;

private:
    std::vector<QStringList> rows_;
};
