#pragma once
// The cell editors of an editable StringGrid: a list, a number field or a
// text field per cell, chosen by the grid's owner each time a cell is about to
// be edited, and a text colour per cell. The owner is told of every text
// change, of every item picked from a list (while the cell still shows its
// text), and of Enter in an editor.
#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

class StringGrid;

struct CellEditor {
    enum Kind { Text, Float, Integer, List };
    Kind kind = Text;
    QStringList items; // List: its items
};

class GridEditors : public QStyledItemDelegate {
public:
    explicit GridEditors(StringGrid* grid);

    std::function<CellEditor(int col, int row)> prepare;
    std::function<void(int col, int row)> textEdited;
    std::function<void(int col, int row, const QString& choice)> choiceMade;
    // An invalid colour keeps the grid's own.
    std::function<QColor(int col, int row)> textColour;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    StringGrid* grid_;
};

// Key filter of a number field: only the characters `accepted` lets through
// reach the field; any other typed character (Backspace included) is dropped
// with a beep. Keys that type nothing (Delete, arrows) pass.
void FilterTypedCharacters(QWidget* field, std::function<bool(QChar)> accepted);

// A field's "exit" (the focus moved to another control of the window, not to a
// box or another window) and its Enter key, each calling its handler.
void OnFieldExit(QWidget* field, std::function<void()> handler);
void OnFieldEnter(QWidget* field, std::function<void()> handler);
