// Mouse and key events of the list result table: the left button selects the
// current row's result columns; the right button held with O or C is the
// service terminal's gesture.
#include "listtest/ListMeasView.h"
#include "platform/Grid.h"
#include "platform/Handler.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Delivers the result table's mouse and key events to the view's handlers.
class ListMeasGridEvents : public QObject {
public:
    ListMeasGridEvents(ListMeasView* view, StringGrid* grid)
        : QObject(grid), view_(view), grid_(grid), viewport_(grid->viewport())
    {
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        bool handled = false;
        RunHandler([&] { handled = Dispatch(watched, event); });
        return handled;
    }

private:
    bool Dispatch(QObject* watched, QEvent* event)
    {
        // The viewport is compared as kept: while the table is being destroyed its
        // children still send events, and the table is no table any more.
        if (watched == viewport_ && event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) {
                view_->ListMeasGridMouseDown(mouse->button());
                return false;
            }
            // The press moves the current cell and takes the focus; the handler
            // then selects the row, which the table's own press would undo.
            const QModelIndex at = grid_->indexAt(mouse->position().toPoint());
            if (at.isValid())
                grid_->setCurrentIndex(at);
            grid_->setFocus(Qt::MouseFocusReason);
            view_->ListMeasGridMouseDown(Qt::LeftButton);
            return true;
        }
        if (watched == viewport_ && event->type() == QEvent::MouseButtonRelease) {
            view_->ListMeasGridMouseUp(static_cast<QMouseEvent*>(event)->button());
            return false;
        }
        if (watched == grid_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool gesture = view_->RightButtonHeld() && (key == Qt::Key_O || key == Qt::Key_C);
            view_->ListMeasGridKeyDown(key);
            return gesture;
        }
        return false;
    }

    ListMeasView* view_;
    StringGrid* grid_;
    QObject* viewport_;
};
} // namespace

void ListMeasView::WireGrid() { new ListMeasGridEvents(this, grid_); }

void ListMeasView::ListMeasGridMouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        rightButtonHeld_ = true;
    } else if (button == Qt::LeftButton) {
        const int row = grid_->CurrentRow();
        if (grid_->CurrentCol() < 12)
            grid_->SelectCells(0, row, 10, row);
    }
}

void ListMeasView::ListMeasGridMouseUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        rightButtonHeld_ = false;
}

void ListMeasView::ListMeasGridKeyDown(int key)
{
    // Only while the right mouse button is held on the table.
    if (!rightButtonHeld_)
        return;
    if (key == Qt::Key_O)
        emit TerminalGesture(true);
    else if (key == Qt::Key_C)
        emit TerminalGesture(false);
}
