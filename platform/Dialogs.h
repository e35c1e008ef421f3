#pragma once
// Every box the program shows goes through here: the "Warning" boxes, the plain
// message box, the input box, the error display and the file/colour dialogs.
// Tests install an answerer so that no box ever waits for a person.
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace Dialogs {

enum class Kind { Warning, ConfirmOkCancel, AskYesNo, Plain, Error, Input, OpenFile, SaveFile, Colour };

// The icon a box carries: only warnings and the error display have one.
enum class Icon { None, Warning, Critical };

struct Request {
    Kind kind = Kind::Plain;
    QString caption;
    QString text;        // message, prompt, or dialog title
    QString initial;     // input default, start folder of a file dialog
    QString filter;      // file dialog filter
    QColor colour;       // start colour of the colour dialog
    Icon icon = Icon::None;
};

struct Answer {
    bool accepted = true; // OK / Yes / a chosen file or colour
    QString text;         // typed text or chosen path
    QColor colour;
    bool showReal = false; // the real box opens after all (a test drives it itself)
};

using Answerer = std::function<Answer(const Request&)>;

// An empty answerer restores the real modal boxes.
void SetAnswerer(Answerer answerer);

// Caption "Warning", warning icon, OK.
void Warning(const QString& text);
// Caption "Warning", OK and Cancel, no icon: true for OK.
bool ConfirmOkCancel(const QString& text);
// Caption "Warning", Yes and No, no icon: true for Yes.
bool AskYesNo(const QString& text);
// The plain message box, captioned with the program title.
void ShowMessage(const QString& text);
// The error display for a failure that ended an operation.
void ShowError(const QString& text);
std::optional<QString> InputBox(const QString& caption, const QString& prompt, const QString& initial);
// "" when cancelled. The dialogs take any name: the program itself asks about
// replacing the file it will write, and says when a file cannot be opened.
QString OpenFileName(const QString& title, const QString& folder, const QString& filter);
QString SaveFileName(const QString& title, const QString& folder, const QString& filter);
std::optional<QColor> PickColour(const QColor& initial);

} // namespace Dialogs
