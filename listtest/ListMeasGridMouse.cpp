// Mouse and key events of the list result table: the left button selects the
// current row's result columns; the right button held with O or C is the
// service terminal's gesture.
#include "listtest/ListMeasView.h"
#include "platform/Grid.h"
#include "platform/Handler.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>
#include <utility>

namespace {
// The view's handlers the result table's events go to.
struct GridHandlers {
    std::function<void(Qt::MouseButton)> mouseDown;
    std::function<void(Qt::MouseButton)> mouseUp;
    std::function<void(int key)> keyDown;
    std::function<bool()> rightButtonHeld;
};

// Delivers the result table's mouse and key events to the view's handlers.
class ListMeasGridEvents : public QObject {
public:
    ListMeasGridEvents(GridHandlers handlers, StringGrid* grid)
        : QObject(grid), handlers_(std::move(handlers)), grid_(grid), viewport_(grid->viewport())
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
                handlers_.mouseDown(mouse->button());
                return false;
            }
            // The press moves the current cell and takes the focus; the handler
            // then selects the row, which the table's own press would undo.
            const QModelIndex at = grid_->indexAt(mouse->position().toPoint());
            if (at.isValid())
                grid_->setCurrentIndex(at);
            grid_->setFocus(Qt::MouseFocusReason);
            handlers_.mouseDown(Qt::LeftButton);
            return true;
        }
        if (watched == viewport_ && event->type() == QEvent::MouseButtonRelease) {
            handlers_.mouseUp(static_cast<QMouseEvent*>(event)->button());
            return false;
        }
        if (watched == grid_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool gesture = handlers_.rightButtonHeld() && (key == Qt::Key_O || key == Qt::Key_C);
            handlers_.keyDown(key);
            return gesture;
        }
        return false;
    }

    GridHandlers handlers_;
    StringGrid* grid_;
    QObject* viewport_;
};
} // namespace

void ListMeasView::WireGrid()
{
    new ListMeasGridEvents({[this](Qt::MouseButton button) { ListMeasGridMouseDown(button); },
                            [this](Qt::MouseButton button) { ListMeasGridMouseUp(button); },
                            [this](int key) { ListMeasGridKeyDown(key); }, [this] { return RightButtonHeld(); }},
                           grid_);
}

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
