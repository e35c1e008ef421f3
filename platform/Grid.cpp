/*
 * Shows a table of texts in a Qt view and lets handlers react to keys, moves of the current cell
 * and loss of focus. Cell reads and writes pass grid rows straight to the table, while selection
 * code converts them to view rows. Key and mouse presses go through RunViewHandler, which shares
 * inViewHandler_, cellTaken_ and takenSelection_ with the connection made in Setup, so that a cell
 * chosen by the handler survives the view's own selection step.
 */
#include "platform/Grid.h"

#include "common/CellTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMouseEvent>

// Row 0 of the program's grids is the header: it lives in the horizontal
// header, so grid row r is view row r - 1.
StringGrid::StringGrid(const QString& name, CellTable* model, QWidget* parent)
    : QTableView(parent)
    , table_(model)
{
    Setup(name);
}

StringGrid::StringGrid(const QString& name, int columns, int rows, QWidget* parent)
    : QTableView(parent)
    , table_(new TextTable(columns, rows, this))
{
    Setup(name);
}

void StringGrid::Setup(const QString& name)
{
    setObjectName(name);
    // Must come before the connection below: setModel creates the selection model that the
    // connection listens to.
    setModel(table_);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetSelectionColour(QColor(0, 255, 255));
    // Connected after the view's own slot, which has committed and closed an open editor by then.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!cellChanged_)
            return;
        cellChanged_();
        // The handler made another cell current (a refused entry is selected
        // again): the view's own handler must not put its selection over it.
        if (inViewHandler_ && currentIndex() != current) {
            cellTaken_ = true;
            takenSelection_ = selectionModel()->selection();
        }
    });
}

void StringGrid::SetCurrentCell(int col, int row)
{
    // With RowCount() 5, rows 1 to 4 are accepted and become view rows 0 to 3; the header and rows
    // past the end are ignored.
    if (row < 1 || row >= table_->RowCount())
        return;
    selectionModel()->setCurrentIndex(table_->index(row - 1, col), QItemSelectionModel::ClearAndSelect);
}

void StringGrid::OnExit(std::function<void()> handler)
{
    // Replacing a handler keeps the existing connection, so the new one still runs once per exit.
    const bool first = !exit_;
    exit_ = std::move(handler);
    if (!first)
        return;
    // A modal box or another window taking the focus is no exit: only a move to
    // another control of this window is.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // A cell's editor is a child of the grid, so moving the focus into it does not count as
        // leaving.
        const bool wasHere = old && (old == this || isAncestorOf(old));
        const bool isHere = now && (now == this || isAncestorOf(now));
        if (wasHere && !isHere && now && now->window() == window() && exit_)
            exit_();
    });
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    if (keyDown_ && keyDown_(event->key())) {
        event->accept();
        return;
    }
    RunViewHandler([&] { QTableView::keyPressEvent(event); });
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    pressTaken_ = RunViewHandler([&] { QTableView::mousePressEvent(event); });
}

void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (pressTaken_ && (event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    pressTaken_ = false;
}

bool StringGrid::RunViewHandler(const std::function<void()>& handler)
{
    // A nested call only runs its handler. The outermost call alone resets and reads the flags, so
    // it is the one that puts the selection back.
    if (inViewHandler_) {
        handler();
        return false;
    }
    inViewHandler_ = true;
    cellTaken_ = false;
    handler();
    inViewHandler_ = false;
    if (!cellTaken_)
        return false;
    cellTaken_ = false;
    // Replaces the selection only; the current cell is already the one that cellChanged chose.
    selectionModel()->select(takenSelection_, QItemSelectionModel::ClearAndSelect);
    return true;
}

QString StringGrid::Cell(int col, int row) const { return table_->Cell(col, row); }

void StringGrid::SetCell(int col, int row, const QString& text) { table_->SetCell(col, row, text); }

int StringGrid::RowCount() const { return table_->RowCount(); }

void StringGrid::SetRowCount(int rows) { table_->SetRowCount(rows); }

int StringGrid::ColumnCount() const { return table_->Columns(); }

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
    // Counts data rows only. With RowCount() 5 this is 4, so asking for rows 2 to 9 selects grid
    // rows 2 to 4, which are view rows 1 to 3.
    const int rows = table_->RowCount() - 1;
    if (row0 < 1 || row0 - 1 >= rows)
        return;
    clearSelection();
    // Moved first because making a cell current brings a selection of its own; the range is then
    // added without moving the current cell.
    setCurrentIndex(table_->index(row0 - 1, col0));
    const QModelIndex from = table_->index(row0 - 1, col0);
    const QModelIndex to = table_->index(std::min(row1, rows) - 1, std::min(col1, table_->Columns() - 1));
    selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::Select);
}

void StringGrid::ClearRow(int row, int col0, int col1) { table_->ClearRow(row, col0, col1); }

// Column 0 is also a real column, so only CurrentRow can tell that there is no current cell.
int StringGrid::CurrentCol() const { return currentIndex().isValid() ? currentIndex().column() : 0; }

int StringGrid::CurrentRow() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 0; }
