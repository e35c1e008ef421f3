#pragma once
// Small makers for the controls of the LCD pages: captions, value labels,
// picture cells and titles, all in the LCD's colours.
#include "platform/LcdStyle.h"
#include "platform/Pictures.h"

#include <QFrame>
#include <QLabel>

namespace PageParts {
constexpr int kRowH = 22;    // one text row of the LCD
constexpr int kCellDy = 2;   // an 18-pixel picture cell inside a text row

inline QLabel* Caption(QWidget* page, const QString& name, const char* text, int x, int y, int w)
{
    return Lcd::MakeCaption(page, name, QString::fromLatin1(text), x, y, w, kRowH, 10);
}

inline QLabel* Value(QWidget* page, const QString& name, int x, int y, int w, int pointSize = 10)
{
    return Lcd::MakeLabel(page, name, QString(), x, y, w, kRowH, pointSize);
}

inline PictureBox* Picture(QWidget* page, const QString& name, int x, int y, int w, int h)
{
    auto* p = new PictureBox(name, page);
    p->setGeometry(x, y, w, h);
    p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return p;
}

// An 18-pixel cell picture in a text row; hidden until its handler shows it.
inline PictureBox* Cell(QWidget* page, const QString& name, int x, int rowY, int w = 64)
{
    PictureBox* p = Picture(page, name, x, rowY + kCellDy, w, 18);
    p->hide();
    return p;
}

// A page title: it starts under the cursor, so black on white.
inline QLabel* Title(QWidget* page, const QString& name, const char* text, int w)
{
    QLabel* t = Lcd::MakeLabel(page, name, QString::fromLatin1(text), 6, 4, w, kRowH, 10,
                               Qt::AlignHCenter | Qt::AlignVCenter);
    Lcd::SetColours(t, Lcd::Black, Lcd::White);
    return t;
}

// A thin lime rule between the readings and the settings.
inline void Rule(QWidget* page, const QString& name, int y)
{
    auto* line = new QFrame(page);
    line->setObjectName(name);
    line->setGeometry(6, y, page->width() - 12, 1);
    line->setStyleSheet(QStringLiteral("background: rgb(0,128,0);"));
}
} // namespace PageParts
