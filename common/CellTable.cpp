/*
 * Serves a table of texts to Qt views while program code reads and writes the same cells by column
 * and row. Both sides meet in Cell and SetCell, which check the bounds once and then split: row 0
 * lives in header_, the rows below come from the subclass through RowCell and SetRowCell. A write
 * inside the table ends in a Qt signal, so attached views repaint. TextTable is the subclass that
 * keeps its rows as string lists.
 */
#include "common/CellTable.h"

#include <algorithm>

CellTable::CellTable(int columns, QObject* parent)
    : QAbstractTableModel(parent)
    , columns_(columns)
{
    // The header gets its full width here, because Cell and SetCell index it after checking
    // against columns_ alone.
    for (int c = 0; c < columns; ++c)
        header_.append(QString());
}

QString CellTable::Cell(int col, int row) const
{
    if (col < 0 || col >= columns_ || row < 0 || row >= RowCount())
        return QString();
    return row == 0 ? header_[col] : RowCell(col, row);
}

void CellTable::SetCell(int col, int row, const QString& text)
{
    if (col < 0 || col >= columns_ || row < 0 || row >= RowCount())
        return;
    if (row == 0) {
        header_[col] = text;
        emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    SetRowCell(col, row, text);
    RowChanged(row, col, col);
}

void CellTable::ClearRow(int row, int col0, int col1)
{
    for (int c = col0; c <= col1; ++c)
        SetCell(c, row, QString());
}

void CellTable::RowChanged(int row, int col0, int col1)
{
    // The header row has no model index, so it is skipped here; table row 3 is announced as model
    // row 2.
    if (row >= 1)
        emit dataChanged(index(row - 1, col0), index(row - 1, col1));
}

int CellTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : RowCount() - 1; }

int CellTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant CellTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Cell(index.column(), index.row() + 1);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return QVariant();
}

QVariant CellTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_)
        return header_[section];
    return QVariant();
}

bool CellTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetCell(index.column(), index.row() + 1, value.toString());
    return true;
}

Qt::ItemFlags CellTable::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && CanEdit(index.column(), index.row() + 1))
        f |= Qt::ItemIsEditable;
    return f;
}

bool CellTable::CanEdit(int, int) const { return false; }

TextTable::TextTable(int columns, int rows, QObject* parent)
    : CellTable(columns, parent)
{
    rows_.resize(std::max(0, rows - 1));
}

void TextTable::SetRowCount(int rows)
{
    const int wanted = std::max(0, rows - 1);
    const int have = static_cast<int>(rows_.size());
    if (wanted == have)
        return;
    if (wanted > have) {
        // Qt needs the first and last new row, both inclusive, before the storage changes. Going
        // from 2 to 5 table rows, have is 1 and wanted is 4, so model rows 1 to 3 are announced.
        beginInsertRows(QModelIndex(), have, wanted - 1);
        rows_.resize(wanted);
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), wanted, have - 1);
        rows_.resize(wanted);
        endRemoveRows();
    }
}

QString TextTable::RowCell(int col, int row) const
{
    // New rows start as empty lists and grow only when written, so a column past the end of the
    // list reads as empty text.
    const QStringList& r = rows_[row - 1];
    return col < r.size() ? r[col] : QString();
}

void TextTable::SetRowCell(int col, int row, const QString& text)
{
    QStringList& r = rows_[row - 1];
    while (r.size() <= col)
        r.append(QString());
    r[col] = text;
}
