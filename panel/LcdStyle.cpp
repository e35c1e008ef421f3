/*
 * Makes the labels and pages of the LCD and changes their look afterwards. Colours live in each
 * widget's palette, so SetFontColour changes the text and leaves the background alone, and
 * FontColour reads back what was last set. MakeLabel finishes through SetColours, giving lime text
 * with no painted background.
 */
#include "panel/LcdStyle.h"

#include <QFont>
#include <QPalette>

namespace Lcd {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h,
                  int pointSize, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, w, h);
    label->setAlignment(align);
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(pointSize);
    f.setBold(true);
    label->setFont(f);
    SetColours(label, Lime, Black);
    label->setAutoFillBackground(false);
    return label;
}

void SetColours(QLabel* label, const QColor& text, const QColor& background)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, background);
    label->setPalette(p);
    // A black background is not painted, so whatever lies behind the label shows through; another
    // colour, such as navy, fills the label's own rectangle.
    label->setAutoFillBackground(background != Black);
}

void SetFontColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QColor FontColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

void SetPointSize(QLabel* label, int pointSize)
{
    QFont f = label->font();
    if (f.pointSize() != pointSize) {
        f.setPointSize(pointSize);
        label->setFont(f);
    }
}

QWidget* MakePage(QWidget* parent, const QString& name)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    QPalette p = page->palette();
    p.setColor(QPalette::Window, Black);
    page->setPalette(p);
    page->setAutoFillBackground(true);
    // The size is taken from the parent once, so the parent must already have its final size.
    page->setGeometry(0, 0, parent->width(), parent->height());
    page->hide();
    return page;
}

} // namespace Lcd
