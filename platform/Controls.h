#pragma once
// Small makers for the standard controls of the program's tabs and dialogs:
// each control is named (objectName) and placed at fixed coordinates.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Controls {
QPushButton* Button(QWidget* parent, const QString& name, const QString& text, int x, int y, int w = 110, int h = 30);
QLineEdit* Edit(QWidget* parent, const QString& name, int x, int y, int w = 90);
QComboBox* Box(QWidget* parent, const QString& name, const QStringList& items, int x, int y, int w = 110);
QLabel* Caption(QWidget* parent, const QString& name, const QString& text, int x, int y, int w = 110);
// A field's text written only when it differs: an unchanged field keeps its
// cursor and selection and does not signal an edit.
void SetTextIfChanged(QLineEdit* edit, const QString& text);
} // namespace Controls
