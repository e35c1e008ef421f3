#pragma once
// The few widget events the sweep tab's fields react to, as plain callbacks:
// leaving a field, Enter in it, a key filter, and a press on a swatch.
#include <QChar>
#include <functional>

class QLineEdit;
class QWidget;

namespace FieldEvents {

// `leave` when the field loses the focus to another control (not to a box that
// opens over the window), `enter` when Enter or Return is pressed in it.
void Watch(QLineEdit* edit, std::function<void()> leave, std::function<void()> enter);
// Typed characters that `accepted` refuses, backspace included, are swallowed with a beep.
void FilterKeys(QLineEdit* edit, bool (*accepted)(QChar));
// Any mouse button pressed on the widget.
void OnPress(QWidget* widget, std::function<void()> pressed);

} // namespace FieldEvents
