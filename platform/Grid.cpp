#include "platform/Grid.h"

#include <QHeaderView>

// Row 0 of the program's grids is the header: it lives in the horizontal
// header, so grid row r is table row r - 1.
StringGrid::StringGrid(const QString& name, int columns, int rows, QWidget* parent)
    : QTableWidget(std::max(0, rows - 1), columns, parent)
{
    setObjectName(name);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetSelectionColour(QColor(0, 255, 255));
}

QString StringGrid::Cell(int col, int row) const
{
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = item(row - 1, col);
    return it ? it->text() : QString();
}

void StringGrid::SetCell(int col, int row, const QString& text)
{
    if (col < 0 || col >= columnCount() || row < 0)
        return;
    if (row == 0) {
        setHorizontalHeaderItem(col, new QTableWidgetItem(text));
        return;
    }
    if (row - 1 >= rowCount())
        return;
    QTableWidgetItem* it = item(row - 1, col);
    if (!it) {
        it = new QTableWidgetItem(text);
        setItem(row - 1, col, it);
    } else {
        it->setText(text);
    }
}

void StringGrid::SetRowCount(int rows) { setRowCount(std::max(0, rows - 1)); }

void StringGrid::SetSelectionColour(const QColor& colour)
{
    selectionColour_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Highlight, colour);
    p.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(p);
}

void StringGrid::SelectCells(int col0, int row0, int col1, int row1)
{
    if (row0 < 1 || row0 - 1 >= rowCount())
        return;
    clearSelection();
    setCurrentCell(row0 - 1, col0);
    setRangeSelected(QTableWidgetSelectionRange(row0 - 1, col0, std::min(row1, rowCount()) - 1,
                                                std::min(col1, columnCount() - 1)),
                     true);
}

void StringGrid::ClearRow(int row, int col0, int col1)
{
    for (int c = col0; c <= col1; ++c)
        SetCell(c, row, QString());
}
