// The about window's picture: a bench LCR meter seen from the front, drawn
// from shapes only (no maker's mark), for the 495 x 291 about box.
#include "Painters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace mkpictures {

namespace {

// The layers go from back to front: shell, feet, bezel. The feet start 2 above the lower edge and
// are 7 high, so they stick out 5 into the 12 that DrawAboutPicture leaves below the body.
void DrawBody(QPainter& p, const QRectF& body)
{
    QLinearGradient shell(body.topLeft(), body.bottomLeft());
    shell.setColorAt(0.0, QColor(214, 216, 212));
    shell.setColorAt(1.0, QColor(170, 172, 168));
    p.setPen(QPen(QColor(70, 72, 70), 1.5));
    p.setBrush(shell);
    p.drawRoundedRect(body, 10, 10);
    // Feet and the dark front bezel.
    p.setBrush(QColor(40, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(body.left() + 30, body.bottom() - 2, 40, 7), 2, 2);
    p.drawRoundedRect(QRectF(body.right() - 70, body.bottom() - 2, 40, 7), 2, 2);
    p.setBrush(QColor(62, 64, 68));
    p.drawRoundedRect(body.adjusted(8, 8, -8, -8), 6, 6);
}

// Text points give the baseline, not the top of the letters. The large lines stand at 66 and 90
// below the display's top and the soft-key row starts at 114 - 17 = 97, so a third large line
// would run into it.
void DrawLcd(QPainter& p, const QRectF& lcd)
{
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(Qt::black);
    p.drawRect(lcd);
    const QColor lime(0, 255, 0);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setBold(true);
    small.setPixelSize(9);
    QFont big = small;
    big.setPixelSize(21);
    p.setPen(lime);
    p.setFont(small);
    p.fillRect(QRectF(lcd.left() + 4, lcd.top() + 4, 78, 12), Qt::white);
    p.setPen(Qt::black);
    p.drawText(QPointF(lcd.left() + 7, lcd.top() + 13), QStringLiteral("MEAS DISPLAY"));
    p.setPen(lime);
    p.drawText(QPointF(lcd.left() + 6, lcd.top() + 30), QStringLiteral("FUNC  Cs-Rs"));
    p.drawText(QPointF(lcd.left() + 110, lcd.top() + 30), QStringLiteral("RANGE  AUTO"));
    p.drawText(QPointF(lcd.left() + 6, lcd.top() + 42), QStringLiteral("FREQ  1.0000 kHz"));
    p.drawText(QPointF(lcd.left() + 110, lcd.top() + 42), QStringLiteral("SPEED  MED"));
    p.setFont(big);
    p.drawText(QPointF(lcd.left() + 8, lcd.top() + 66), QStringLiteral("Cs  100.125 nF"));
    p.drawText(QPointF(lcd.left() + 8, lcd.top() + 90), QStringLiteral("Rs  0.01234 ") + QChar(0x03A9));
    // Soft-key labels along the bottom edge of the display.
    p.setFont(small);
    // For a width of 230, w is 218 / 5 = 43.6: labels start every 44.6 and the last ends at 224.
    // DrawAboutPicture repeats this formula for the keys under the display, so change both
    // together or they drift apart.
    const qreal w = (lcd.width() - 12) / 5.0;
    const char* keys[] = {"SETUP", "LIST", "MEAS", "SWEEP", ""};
    for (int i = 0; i < 5; ++i) {
        const QRectF k(lcd.left() + 4 + i * (w + 1), lcd.bottom() - 17, w - 2, 13);
        p.setPen(QPen(lime, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(k, 2, 2);
        p.drawText(k, Qt::AlignCenter, QString::fromLatin1(keys[i]));
    }
}

// Pen, brush and font stay changed on return, so callers set their own before drawing anything
// else. An empty legend gives a bare cap.
void DrawKey(QPainter& p, const QRectF& r, const QString& legend, const QColor& face = QColor(70, 72, 76))
{
    p.setPen(QPen(QColor(15, 15, 15), 1));
    p.setBrush(face);
    p.drawRoundedRect(r, 3, 3);
    if (legend.isEmpty())
        return;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Legends of three or more characters, such as Esc or +/-, drop to 7 pixels to suit the small
    // caps; a digit or an arrow gets 10.
    f.setPixelSize(legend.size() > 2 ? 7 : 10);
    p.setFont(f);
    p.setPen(QColor(232, 232, 228));
    p.drawText(r, Qt::AlignCenter, legend);
}

void DrawBnc(QPainter& p, const QPointF& c)
{
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(200, 202, 206));
    p.drawEllipse(c, 9, 9);
    p.setBrush(QColor(25, 25, 28));
    p.drawEllipse(c, 5.5, 5.5);
    p.setBrush(QColor(212, 170, 60));
    p.drawEllipse(c, 1.8, 1.8);
}

} // namespace

// The body follows the image size, but its contents stand at fixed offsets. At 495 wide the body
// ends at x 489 and the keypad at 454, so a much narrower image would push keys off the case.
void DrawAboutPicture(QImage& image)
{
    image.fill(QColor(236, 236, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF body(6, 6, image.width() - 12, image.height() - 18);
    DrawBody(p, body);

    const QRectF lcd(body.left() + 22, body.top() + 18, 230, 114);
    DrawLcd(p, lcd);
    // Soft keys under the display.
    const qreal sw = (lcd.width() - 12) / 5.0;
    for (int i = 0; i < 5; ++i)
        DrawKey(p, QRectF(lcd.left() + 4 + i * (sw + 1), lcd.bottom() + 5, sw - 4, 8), QString());

    // Page keys and arrows to the right of the display.
    const qreal x0 = lcd.right() + 14;
    DrawKey(p, QRectF(x0, body.top() + 22, 34, 16), QStringLiteral("MEAS"));
    DrawKey(p, QRectF(x0, body.top() + 44, 34, 16), QStringLiteral("SETUP"));
    // Centre of the arrow pad, in line with the middle of the 34 wide page keys; the four caps
    // stand around it.
    const QPointF pad(x0 + 17, body.top() + 96);
    DrawKey(p, QRectF(pad.x() - 8, pad.y() - 26, 16, 14), QString(QChar(0x25B2)));
    DrawKey(p, QRectF(pad.x() - 8, pad.y() + 12, 16, 14), QString(QChar(0x25BC)));
    DrawKey(p, QRectF(pad.x() - 27, pad.y() - 7, 16, 14), QString(QChar(0x25C0)));
    DrawKey(p, QRectF(pad.x() + 11, pad.y() - 7, 16, 14), QString(QChar(0x25B6)));

    // Numeric keypad.
    const char* legends[] = {"7", "8", "9", "Esc", "4", "5", "6", "Trig", "1", "2", "3", "Enter", "0", ".", "+/-", ""};
    const qreal kx = x0 + 58;
    for (int i = 0; i < 16; ++i) {
        if (!*legends[i])
            continue;
        // The remainder gives the column and the quotient the row: Trig is i = 7, so column 3, row
        // 1, which is 96 right of and 24 below the first key.
        const QRectF r(kx + (i % 4) * 32, body.top() + 22 + (i / 4) * 24, 28, 19);
        const bool action = i % 4 == 3;
        DrawKey(p, r, QString::fromLatin1(legends[i]), action ? QColor(95, 98, 104) : QColor(70, 72, 76));
    }

    // Power switch at the lower left, the four test terminals at the lower right.
    const QPointF power(body.left() + 36, body.bottom() - 22);
    p.setPen(QPen(QColor(15, 15, 15), 1));
    p.setBrush(QColor(70, 72, 76));
    p.drawRoundedRect(QRectF(power.x() - 14, power.y() - 9, 28, 18), 3, 3);
    p.setPen(QPen(QColor(40, 230, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock: 300 degrees from
    // 120 end at 60, which leaves the gap at the top for the bar.
    p.drawArc(QRectF(power.x() - 5, power.y() - 5, 10, 10), 120 * 16, 300 * 16);
    p.drawLine(QPointF(power.x(), power.y() - 6.5), QPointF(power.x(), power.y() - 0.5));

    QFont label(QStringLiteral("DejaVu Sans"));
    label.setBold(true);
    label.setPixelSize(7);
    p.setFont(label);
    const char* terminals[] = {"Hcur", "Hpot", "Lpot", "Lcur"};
    for (int i = 0; i < 4; ++i) {
        const QPointF c(kx + 8 + i * 32, body.bottom() - 22);
        DrawBnc(p, c);
        // Set on each pass, because DrawBnc leaves its dark outline pen behind.
        p.setPen(QColor(232, 232, 228));
        p.drawText(QRectF(c.x() - 14, c.y() - 22, 28, 9), Qt::AlignCenter, QString::fromLatin1(terminals[i]));
    }
    p.setPen(QColor(200, 200, 196));
    label.setPixelSize(10);
    // The painter holds its own copy of the font, so the new size counts only once it is set
    // again.
    p.setFont(label);
    p.drawText(QPointF(body.left() + 62, body.bottom() - 18), QStringLiteral("LCR METER"));
}

} // namespace mkpictures
