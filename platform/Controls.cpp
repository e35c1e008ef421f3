/*
 * Creates Qt controls with their object name and fixed geometry; a control given a parent is
 * deleted by Qt together with it.
 */
#include "platform/Controls.h"

namespace Controls {

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    return b;
}

QLineEdit* Edit(QWidget* parent, const QString& name, int x, int y, int w)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, 24);
    return e;
}

QComboBox* Box(QWidget* parent, const QString& name, const QStringList& items, int x, int y, int w)
{
    auto* b = new QComboBox(parent);
    b->setObjectName(name);
    // The first item becomes current here, before a caller can have connected a handler to the
    // box.
    b->addItems(items);
    b->setGeometry(x, y, w, 24);
    return b;
}

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 22);
    return l;
}

void SetTextIfChanged(QLineEdit* edit, const QString& text)
{
    // QLineEdit::setText also clears the undo history, even when the text is the same.
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace Controls
