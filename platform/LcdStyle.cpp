/*
 * Makes the labels, bands and pages of the display, placed by fixed coordinates and coloured
 * through their palettes. MakeCaption starts from MakeLabel, which gets its colours from
 * SetColours. Bands and pages paint their own background, while a label on Black paints none and
 * shows what lies behind it.
 */
#include "platform/LcdStyle.h"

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
    // If the named font is not installed, the hint makes Qt look for another fixed-width one.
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
    // Black means "no fill": a label set to Black over a navy band shows the band, one set to Red
    // covers it.
    label->setAutoFillBackground(background != Black);
}

void SetFontColour(QLabel* label, const QColor& colour)
{
    // Changes the text colour alone; background and fill stay as SetColours left them.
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

QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h,
                    int pointSize)
{
    QLabel* label = MakeLabel(parent, name, text, x, y, w, h, pointSize);
    QFont f = label->font();
    f.setBold(false);
    label->setFont(f);
    return label;
}

QWidget* MakeBand(QWidget* parent, const QString& name, const QColor& colour, int x, int y, int w, int h)
{
    auto* band = new QWidget(parent);
    band->setObjectName(name);
    QPalette p = band->palette();
    p.setColor(QPalette::Window, colour);
    band->setPalette(p);
    band->setAutoFillBackground(true);
    band->setGeometry(x, y, w, h);
    // New children are stacked on top, so the band is moved below its siblings to keep labels made
    // earlier visible.
    band->lower();
    return band;
}

QWidget* MakePage(QWidget* parent, const QString& name)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    QPalette p = page->palette();
    p.setColor(QPalette::Window, Black);
    page->setPalette(p);
    page->setAutoFillBackground(true);
    // The size is taken from the parent once, so parent must not be null, and a later resize of it
    // does not reach the page.
    page->setGeometry(0, 0, parent->width(), parent->height());
    page->hide();
    return page;
}

} // namespace Lcd
