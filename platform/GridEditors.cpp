/*
 * Creates the editor a cell needs, carries text between the model and that editor, and turns Enter
 * inside an editor into an Enter of the grid. createEditor asks prepare for the kind; Qt then
 * fills the editor through setEditorData and stores its text through setModelData. The callbacks
 * count rows from 1, so model row 0 reaches them as row 1, while columns are passed unchanged. The
 * free functions at the end hang key and focus handlers on a field through FieldWatch.
 */
#include "platform/GridEditors.h"

#include "platform/Grid.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// One watcher per field and kind, owned by the field.
class FieldWatch : public QObject {
public:
    FieldWatch(QWidget* field, std::function<bool(QEvent*)> handler) : QObject(field), handler_(std::move(handler))
    {
        field->installEventFilter(this);
    }

protected:
    // A true result stops the event before it reaches the field or the watchers installed earlier,
    // as Qt runs the newest filter first.
    bool eventFilter(QObject*, QEvent* event) override { return handler_(event); }

private:
    std::function<bool(QEvent*)> handler_;
};
} // namespace

GridEditors::GridEditors(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* GridEditors::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int col = index.column();
    const int row = index.row() + 1;
    // With no prepare set, the default CellEditor makes the cell a plain text field.
    const CellEditor editor = prepare ? prepare(col, row) : CellEditor {};
    if (editor.kind == CellEditor::List) {
        auto* box = new QComboBox(parent);
        box->addItems(editor.items);
        // Every pick is handed on, the item the cell shows included: which of them
        // count as a choice is the owner's rule.
        connect(box, &QComboBox::activated, this, [this, box, col, row](int item) {
            if (choiceMade)
                choiceMade(col, row, box->itemText(item));
        });
        return box;
    }
    auto* field = new QLineEdit(parent);
    field->setAlignment(Qt::AlignCenter);
    // The patterns limit the characters, not their order, so unfinished input such as "-" or "1e"
    // can stand in the field while typing goes on.
    if (editor.kind == CellEditor::Float)
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-+0-9.,eE]*")), field));
    else if (editor.kind == CellEditor::Integer)
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-0-9]*")), field));
    // Qt emits this signal for the user's edits but not for setText, so filling the field in
    // setEditorData does not call the owner.
    connect(field, &QLineEdit::textEdited, this, [this, col, row] {
        if (textEdited)
            textEdited(col, row);
    });
    return field;
}

void GridEditors::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    // A text missing from the items gives index -1: the box shows no choice, and setModelData then
    // leaves the cell as it was. Setting the index here does not emit activated, so choiceMade
    // stays quiet.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        box->setCurrentIndex(box->findText(text));
    else if (auto* field = qobject_cast<QLineEdit*>(editor))
        field->setText(text);
}

void GridEditors::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentText(), Qt::EditRole);
    } else if (auto* field = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, field->text(), Qt::EditRole);
    }
}

void GridEditors::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base class fills in the option, palette included, so the cell's own colour has to be set
    // after it.
    QStyledItemDelegate::initStyleOption(option, index);
    if (!textColour)
        return;
    const QColor colour = textColour(index.column(), index.row() + 1);
    if (colour.isValid())
        option->palette.setColor(QPalette::Text, colour);
}

bool GridEditors::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event)->key())) {
        // The text goes into its cell first; the grid's Enter then sees the cell as typed.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        grid_->setFocus();
        grid_->EditorKey(Qt::Key_Return);
        // Returning true keeps the base delegate from handling the same Enter and committing and
        // closing a second time.
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void FilterTypedCharacters(QWidget* field, std::function<bool(QChar)> accepted)
{
    new FieldWatch(field, [accepted = std::move(accepted)](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter and Delete can carry a control character as their text, which the isPrint() test
        // below would reject with a beep.
        if (IsEnter(key->key()) || key->key() == Qt::Key_Delete || key->text().isEmpty())
            return false;
        const QChar c = key->text().at(0);
        // Unprintable characters are turned down first, so accepted is asked about printable ones
        // only.
        if (!c.isPrint() || !accepted(c)) {
            QApplication::beep();
            return true;
        }
        return false;
    });
}

void OnFieldExit(QWidget* field, std::function<void()> handler)
{
    new FieldWatch(field, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Opening the field's context menu, for example, takes the focus with PopupFocusReason
            // and does not count as an exit.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                handler();
        }
        return false;
    });
}

void OnFieldEnter(QWidget* field, std::function<void()> handler)
{
    new FieldWatch(field, [handler = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event)->key()))
            handler();
        // The handler has run by now; false lets the field process the same key afterwards.
        return false;
    });
}
