#pragma once
// The simulated LCD's colours and the way its labels are made.
#include <QColor>
#include <QLabel>
#include <QString>

namespace Lcd {
inline const QColor Lime(0, 255, 0);
inline const QColor Black(0, 0, 0);
inline const QColor Navy(0, 0, 128);
inline const QColor Grey(128, 128, 128);
inline const QColor White(255, 255, 255);
inline const QColor Red(255, 0, 0);
inline const QColor Orange(255, 128, 64);
inline const QColor Aqua(0, 255, 255);

// A label of the LCD: fixed font, given colours, no background of its own
// unless asked for.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h,
                  int pointSize, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
void SetColours(QLabel* label, const QColor& text, const QColor& background);
void SetFontColour(QLabel* label, const QColor& colour);
QColor FontColour(const QLabel* label);
void SetPointSize(QLabel* label, int pointSize);
// A caption of the LCD (the fixed words beside the values).
QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h,
                    int pointSize = 10);
// A band of colour behind a row of the LCD (the navy rows).
QWidget* MakeBand(QWidget* parent, const QString& name, const QColor& colour, int x, int y, int w, int h);
// A black page panel of the LCD.
QWidget* MakePage(QWidget* parent, const QString& name);
} // namespace Lcd
