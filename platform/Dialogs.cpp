/*
 * Runs the program's modal boxes, each of which can be answered without opening. The public box
 * functions pack caption, text and defaults into a Request and pass it to Scripted first. An
 * Answer that comes back is turned into the function's own result; nullopt sends the call on to
 * the real Qt dialog. The installed answerer is the one piece of shared state and applies to every
 * box until SetAnswerer replaces it.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <cstdio>

namespace Dialogs {
namespace {
// Returns a reference so that SetAnswerer can assign through it. As a local static it is built on
// first use, whatever the order in which other statics are initialised.
Answerer& CurrentAnswerer()
{
    static Answerer answerer;
    return answerer;
}

// Null while no window of the program is active; the dialog then opens without a parent.
QWidget* Owner() { return QApplication::activeWindow(); }

QString ProgramTitle()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Tavrion") : name;
}

// TAVRION_ANSWER_BOXES=1: every box is written to standard error and accepted,
// so that a run without anyone at the screen never waits.
bool Unattended() { return qEnvironmentVariableIntValue("TAVRION_ANSWER_BOXES") != 0; }

// An installed answerer takes precedence: the environment setting is then not consulted, even when
// showReal asks for the real box.
std::optional<Answer> Scripted(const Request& request)
{
    if (CurrentAnswerer()) {
        const Answer answer = CurrentAnswerer()(request);
        if (answer.showReal)
            return std::nullopt;
        return answer;
    }
    if (Unattended()) {
        fprintf(stderr, "[%s] %s\n", qPrintable(request.caption), qPrintable(request.text));
        fflush(stderr);
        // The default Answer is accepted but carries no text or colour: the two questions return
        // true, InputBox returns an empty string instead of its initial text, and the file
        // functions return the same "" as on cancel.
        return Answer {};
    }
    return std::nullopt;
}

// QMessageBox::exec runs a nested event loop: timer ticks and serial events go on
// being handled while the box is open, as the program expects.
// "Text(*.txt)|*.txt" (name and pattern pairs) as the file dialog takes it.
QString QtFilter(const QString& filter)
{
    // A filter without a bar has no pairs to split and goes to Qt unchanged.
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return filter;
    QStringList filters;
    // Qt takes the pattern from the parentheses, so a name without them gets its own: "Text|*.txt"
    // becomes "Text (*.txt)". A last name without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const bool named = parts[i].contains(QLatin1Char('('));
        filters << (named ? parts[i] : parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

// A dialog of either kind that leaves every judgement of the name to the
// program: no overwrite question of its own, no "File not found.".
QString FileDialog(QFileDialog::AcceptMode mode, const QString& title, const QString& folder, const QString& filter)
{
    QFileDialog dialog(Owner(), title, folder, QtFilter(filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// Returns the value of the button pressed. Escape counts as Cancel or No, so the callers'
// comparison with OK or Yes then gives false.
int Box(const Request& request, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    const QMessageBox::Icon icon = request.icon == Icon::Warning    ? QMessageBox::Warning
                                   : request.icon == Icon::Critical ? QMessageBox::Critical
                                                                    : QMessageBox::NoIcon;
    QMessageBox box(icon, request.caption, request.text, buttons, Owner());
    box.setDefaultButton(defaultButton);
    return box.exec();
}
} // namespace

void SetAnswerer(Answerer answerer) { CurrentAnswerer() = std::move(answerer); }

void Warning(const QString& text)
{
    const Request request {Kind::Warning, QStringLiteral("Warning"), text, {}, {}, {}, Icon::Warning};
    // Any answer at all stands for the box having been shown; its content is not looked at.
    if (Scripted(request))
        return;
    Box(request, QMessageBox::Ok, QMessageBox::Ok);
}

bool ConfirmOkCancel(const QString& text)
{
    const Request request {Kind::ConfirmOkCancel, QStringLiteral("Warning"), text, {}, {}, {}, Icon::None};
    if (auto a = Scripted(request))
        return a->accepted;
    return Box(request, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

bool AskYesNo(const QString& text)
{
    const Request request {Kind::AskYesNo, QStringLiteral("Warning"), text, {}, {}, {}, Icon::None};
    if (auto a = Scripted(request))
        return a->accepted;
    return Box(request, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void ShowMessage(const QString& text)
{
    const Request request {Kind::Plain, ProgramTitle(), text, {}, {}, {}, Icon::None};
    if (Scripted(request))
        return;
    Box(request, QMessageBox::Ok, QMessageBox::Ok);
}

void ShowError(const QString& text)
{
    const Request request {Kind::Error, ProgramTitle(), text, {}, {}, {}, Icon::Critical};
    if (Scripted(request))
        return;
    Box(request, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<QString> InputBox(const QString& caption, const QString& prompt, const QString& initial)
{
    // Cancel gives nullopt and an accepted empty entry gives "", so callers can tell the two
    // apart.
    if (auto a = Scripted({Kind::Input, caption, prompt, initial, {}, {}})) {
        if (!a->accepted)
            return std::nullopt;
        return a->text;
    }
    bool ok = false;
    const QString text = QInputDialog::getText(Owner(), caption, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString OpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    // The title fills both caption and text, and the start folder travels in initial; only the
    // kind tells an answerer whether a file is to be opened or saved.
    if (auto a = Scripted({Kind::OpenFile, title, title, folder, filter, {}}))
        return a->accepted ? a->text : QString();
    return FileDialog(QFileDialog::AcceptOpen, title, folder, filter);
}

QString SaveFileName(const QString& title, const QString& folder, const QString& filter)
{
    if (auto a = Scripted({Kind::SaveFile, title, title, folder, filter, {}}))
        return a->accepted ? a->text : QString();
    return FileDialog(QFileDialog::AcceptSave, title, folder, filter);
}

std::optional<QColor> PickColour(const QColor& initial)
{
    if (auto a = Scripted({Kind::Colour, QStringLiteral("Color"), {}, {}, {}, initial})) {
        if (!a->accepted)
            return std::nullopt;
        return a->colour;
    }
    const QColor c = QColorDialog::getColor(initial, Owner());
    // QColorDialog reports a cancel as an invalid colour.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

} // namespace Dialogs
