// Mouse and key events of the list result table: the left button selects the
// current row's result columns; the right button held with O or C is the
// service terminal's gesture.
#include "app/LCRForm.h"
#include "platform/Grid.h"
#include "platform/Handler.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Delivers the list result table's mouse and key events to the form's handlers.
// The form has no meta-object of its own, so the filter is a small object of its own.
class ListMeasGridEvents : public QObject {
public:
    ListMeasGridEvents(TLCRForm* form, StringGrid* grid)
        : QObject(grid), form_(form), grid_(grid), viewport_(grid->viewport())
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
                form_->ListMeasGridMouseDown(mouse->button());
                return false;
            }
            // The press moves the current cell and takes the focus; the handler
            // then selects the row, which the table's own press would undo.
            const QModelIndex at = grid_->indexAt(mouse->position().toPoint());
            if (at.isValid())
                grid_->setCurrentIndex(at);
            grid_->setFocus(Qt::MouseFocusReason);
            form_->ListMeasGridMouseDown(Qt::LeftButton);
            return true;
        }
        if (watched == viewport_ && event->type() == QEvent::MouseButtonRelease) {
            form_->ListMeasGridMouseUp(static_cast<QMouseEvent*>(event)->button());
            return false;
        }
        if (watched == grid_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool gesture = form_->RightButtonHeld && (key == Qt::Key_O || key == Qt::Key_C);
            form_->ListMeasGridKeyDown(key);
            return gesture;
        }
        return false;
    }

    TLCRForm* form_;
    StringGrid* grid_;
    QObject* viewport_;
};
} // namespace

void TLCRForm::WireListMeasGrid() { new ListMeasGridEvents(this, ListMeasGrid); }

void TLCRForm::ListMeasGridMouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        RightButtonHeld = true;
    } else if (button == Qt::LeftButton) {
        const int row = ListMeasGrid->CurrentRow();
        if (ListMeasGrid->CurrentCol() < 12)
            ListMeasGrid->SelectCells(0, row, 10, row);
    }
}

void TLCRForm::ListMeasGridMouseUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        RightButtonHeld = false;
}

void TLCRForm::ListMeasGridKeyDown(int key)
{
    // Only while the right mouse button is held on the table.
    if (!RightButtonHeld)
        return;
    if (key == Qt::Key_O)
        ShowServiceTerminal(true);
    else if (key == Qt::Key_C)
        ShowServiceTerminal(false);
}
