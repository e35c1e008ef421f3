#pragma once
// A view on a table of texts addressed as (column, row), row 0 being the
// header row, with a settable selection colour. The texts live in the model
// (a CellTable of the core); the grid only shows and selects them.
#include <QColor>
#include <QItemSelection>
#include <QTableView>
#include <functional>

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
    // Makes (col, row) the current cell alone.
    void SetCurrentCell(int col, int row);

    // Editing hooks. A key pressed in the grid (or Enter in one of its editors,
    // after the editor's text went into the cell) goes to `keyDown` first; true
    // means handled. `cellChanged` runs whenever the current cell moves, after
    // an open editor's text went into its cell; when it makes another cell
    // current, the selection it leaves stands, also against a click's or a
    // key's own selection. `exit` runs when the focus leaves the grid and its
    // editors for another control of the window.
    void OnKeyDown(std::function<bool(int key)> handler) { keyDown_ = std::move(handler); }
    void OnCellChanged(std::function<void()> handler) { cellChanged_ = std::move(handler); }
    void OnExit(std::function<void()> handler);
    // An editor's Enter, as the delegate hands it on.
    bool EditorKey(int key) { return keyDown_ && keyDown_(key); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Setup(const QString& name);
    // Runs one of the view's own handlers, which move the current cell first and
    // apply their selection after; returns whether `cellChanged` made another
    // cell current meanwhile, in which case its selection has been put back.
    bool RunViewHandler(const std::function<void()>& handler);
    bool inViewHandler_ = false;
    bool cellTaken_ = false;
    QItemSelection takenSelection_;
    // A press whose cell was taken: dragging on selects nothing from it.
    bool pressTaken_ = false;
    std::function<bool(int)> keyDown_;
    std::function<void()> cellChanged_;
    std::function<void()> exit_;
    CellTable* table_ = nullptr;
    QColor selectionColour_;
};
