/*
 * Turns widget events into callbacks through one event filter class. Each call to Watch,
 * FilterKeys or OnPress installs a new filter that holds only its own callbacks, and the tests for
 * empty ones skip the rest. The watched widget is the filter's parent, so Qt deletes the filter
 * with it. Qt asks the filter installed last first, and one that returns true hides the event from
 * the earlier ones.
 */
#include "sweepgraph/FieldEvents.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace {
class Watcher : public QObject {
public:
    Watcher(QObject* owner, std::function<void()> leave, std::function<void()> enter, bool (*accepted)(QChar),
            std::function<void()> pressed)
        : QObject(owner), leave_(std::move(leave)), enter_(std::move(enter)), accepted_(accepted),
          pressed_(std::move(pressed))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut: {
            // A warning box or a list opening over the field is no leaving.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (leave_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                leave_();
            // The focus change is only observed: it goes on to the field, which still has to end
            // its own editing state.
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (enter_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                enter_();
                return true;
            }
            // Return carries the text "\r", which a digits-only test would refuse, so Enter is let
            // through to the field and to a filter from Watch.
            const bool enterKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (accepted_ && !enterKey) {
                const QString text = key->text();
                // Arrows, Shift and other keys without text pass unasked; text.at(0) is reached
                // only when text is not empty.
                const bool typed = key->key() == Qt::Key_Backspace || !text.isEmpty();
                if (typed && (key->key() == Qt::Key_Backspace || !accepted_(text.at(0)))) {
                    QApplication::beep();
                    return true;
                }
            }
            break;
        }
        case QEvent::MouseButtonPress:
            if (pressed_)
                pressed_();
            // With a callback set the press ends here, so the widget itself does not see it.
            return pressed_ != nullptr;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> leave_;
    std::function<void()> enter_;
    bool (*accepted_)(QChar) = nullptr;
    std::function<void()> pressed_;
};
} // namespace

namespace FieldEvents {

void Watch(QLineEdit* edit, std::function<void()> leave, std::function<void()> enter)
{
    edit->installEventFilter(new Watcher(edit, std::move(leave), std::move(enter), nullptr, {}));
}

void FilterKeys(QLineEdit* edit, bool (*accepted)(QChar))
{
    edit->installEventFilter(new Watcher(edit, {}, {}, accepted, {}));
}

void OnPress(QWidget* widget, std::function<void()> pressed)
{
    widget->installEventFilter(new Watcher(widget, {}, {}, nullptr, std::move(pressed)));
}

} // namespace FieldEvents
