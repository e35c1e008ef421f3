/*
 * Paints one small RGB image for each table row given to DrawPicture, which looks up the size by
 * the row's kind, blackens the image and calls the painter for that kind. Labels share one path:
 * symbol tokens are expanded, the text is split at '|', FittedFont picks a size and DrawLines
 * places the lines. DrawLines measures with the painter's current font, so font and pen must be
 * set before it. Key painters start from DrawKeyCap, which lays the background, while LCD text
 * takes its colours from the row's ink through GlyphColour and BackColour.
 */
#include "Painters.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <utility>

namespace mkpictures {

namespace {

// Width and height in pixels, searched by SizeOf. Several painters use fixed coordinates made for
// these sizes (the Enter hook for 48 x 36, the indicators for 24 x 24), so a new size here also
// needs new coordinates there.
constexpr KindSize kSizes[] = {
    {Kind::KeypadKey, 48, 36},   {Kind::ArrowKey, 48, 36},        {Kind::EnterKey, 48, 36},
    {Kind::PowerKey, 48, 36},    {Kind::SoftKeyCap, 64, 24},      {Kind::Indicator, 24, 24},
    {Kind::Terminal, 32, 32},    {Kind::SoftKey, 80, 32},         {Kind::SoftFrame, 80, 32},
    {Kind::SoftBlank, 80, 32},   {Kind::LcdCell, 64, 18},         {Kind::LcdUnit, 32, 18},
    {Kind::LcdFrame, 32, 18},    {Kind::LcdSymbol, 24, 24},       {Kind::LcdSymbolLarge, 36, 36},
    {Kind::LcdMonName, 48, 18},  {Kind::LcdMonNameLarge, 64, 24}, {Kind::FuncUnit, 40, 24},
    {Kind::MonUnit, 30, 18},     {Kind::AboutPicture, 495, 200},
};

// LCD colours of the display pages: lime 65280, navy 8388608, grey 8421504.
const QColor kLime(0, 255, 0);
// The decimal colour numbers keep red in the low byte and blue in the high one: 8388608 is
// 0x800000, hence blue 128 and not red.
const QColor kNavy(0, 0, 128);
const QColor kGrey(128, 128, 128);
const QColor kAqua(0, 255, 255);
const QColor kPanel(58, 61, 66);

// Qt substitutes another family when this one is not installed, so the pictures depend on the
// fonts of the machine that draws them.
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kCondensed = QStringLiteral("DejaVu Sans Condensed");

// Expanding comes before splitting, so a token counts as one character afterwards. An empty text
// still gives one empty line, which lets callers use lines.first() without a check.
QStringList SplitLines(const PictureRow& row) { return ExpandSymbols(row.text).split(QLatin1Char('|')); }

void FillLcd(QPainter& p, const QSize& size, Ink ink) { p.fillRect(QRect(QPoint(0, 0), size), BackColour(ink)); }

// A label of the LCD's soft-key row: offered options and action keys framed,
// the option in force filled, so the marked key stands out at a glance.
void DrawSoftKey(QPainter& p, const PictureRow& row, const QSize& size)
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    // The 1.5 wide frame is centred on this edge and covers 0.75 to 2.25, so the image border does
    // not cut it.
    const QRectF box(1.5, 1.5, size.width() - 3.0, size.height() - 3.0);
    if (row.kind == Kind::SoftBlank)
        return;
    if (row.ink == Ink::BlackOnLime) {
        p.setPen(Qt::NoPen);
        p.setBrush(kLime);
        p.drawRoundedRect(box, 4, 4);
    } else {
        p.setPen(QPen(kLime, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, 4, 4);
    }
    // SoftFrame keeps the box, outlined or filled by its ink, and skips the label.
    if (row.kind == Kind::SoftFrame)
        return;
    QStringList lines = SplitLines(row);
    p.setPen(GlyphColour(row.ink));
    // One line starts at 15 pixels, more lines at 12. On an 80 x 32 key the text gets 72 x 28,
    // which leaves the frame free.
    p.setFont(FittedFont(kCondensed, QFont::Bold, lines.size() == 1 ? 15 : 12, lines, size.width() - 8,
                         size.height() - 4));
    DrawLines(p, box, lines);
}

// LCD cells and unit pictures: text on the row colour, left-aligned like the
// value labels beside them, which begin with a blank.
void DrawLcdText(QPainter& p, const PictureRow& row, const QSize& size)
{
    FillLcd(p, size, row.ink);
    const QStringList lines = SplitLines(row);
    p.setPen(GlyphColour(row.ink));
    int maxPixels = 14;
    int margin = 3;
    bool left = true;
    // Kinds not listed keep the defaults above: at most 14 pixels, margin 3, left-aligned. The two
    // symbol kinds are the ones centred.
    switch (row.kind) {
    case Kind::LcdUnit: maxPixels = 14; margin = 2; break;
    case Kind::FuncUnit: maxPixels = 20; margin = 2; break;
    case Kind::MonUnit: maxPixels = 14; margin = 1; break;
    case Kind::LcdSymbol: maxPixels = 22; left = false; break;
    case Kind::LcdSymbolLarge: maxPixels = 34; left = false; break;
    case Kind::LcdMonNameLarge: maxPixels = 20; break;
    default: break;
    }
    p.setFont(FittedFont(kSans, QFont::Bold, maxPixels, lines, size.width() - 2 * margin, size.height()));
    DrawLines(p, QRectF(margin, 0, size.width() - 2 * margin, size.height()), lines, left);
}

void DrawLcdFrame(QPainter& p, const PictureRow& row, const QSize& size)
{
    FillLcd(p, size, row.ink);
    p.setPen(QPen(QColor(0, 110, 0), 1, Qt::DotLine));
    // Half-pixel coordinates put the 1 wide pen exactly on one row or column of pixels, so
    // antialiasing does not smear the dots over two.
    p.drawRect(QRectF(2.5, 2.5, size.width() - 5.0, size.height() - 5.0));
}

// A keypad key: dark grey cap with a soft top light, on the panel grey.
QRectF DrawKeyCap(QPainter& p, const QSize& size)
{
    p.fillRect(QRect(QPoint(0, 0), size), kPanel);
    const QRectF cap(1.5, 1.5, size.width() - 3.0, size.height() - 3.0);
    QLinearGradient shade(cap.topLeft(), cap.bottomLeft());
    shade.setColorAt(0.0, QColor(92, 95, 100));
    shade.setColorAt(0.5, QColor(62, 64, 68));
    shade.setColorAt(1.0, QColor(40, 41, 44));
    p.setPen(QPen(QColor(20, 20, 22), 1));
    p.setBrush(shade);
    p.drawRoundedRect(cap, 6, 6);
    p.setPen(QPen(QColor(130, 133, 138), 1));
    // The light line stops 6 short of each side, the corner radius, so it stays on the straight
    // part of the top edge.
    p.drawLine(QPointF(cap.left() + 6, cap.top() + 1.5), QPointF(cap.right() - 6, cap.top() + 1.5));
    // Callers place their legend in this rectangle. The gradient brush and the light pen are still
    // set, so they must choose their own first.
    return cap;
}

const QColor kLegend(232, 232, 228);

void DrawKeypadKey(QPainter& p, const PictureRow& row, const QSize& size)
{
    const QRectF cap = DrawKeyCap(p, size);
    if (row.kind == Kind::SoftKeyCap)
        return;
    const QStringList lines = SplitLines(row);
    // Counted after expansion: "7" or a lone "{minus}" starts at 22 pixels, a word at 15.
    const bool digit = lines.first().size() == 1;
    p.setPen(kLegend);
    p.setFont(FittedFont(kSans, QFont::Bold, digit ? 22 : 15, lines, size.width() - 10, size.height() - 8));
    DrawLines(p, cap, lines);
}

void DrawArrowKey(QPainter& p, const PictureRow& row, const QSize& size)
{
    const QRectF cap = DrawKeyCap(p, size);
    const QString dir = QString::fromLatin1(row.text);
    // An upward arrow, turned for the other three directions.
    QPainterPath arrow;
    // The path is built around the origin with its tip at y -11, which is up because y grows
    // downwards; that lets a plain rotation turn it on the spot.
    arrow.moveTo(0, -11);
    arrow.lineTo(10, 0);
    arrow.lineTo(4, 0);
    arrow.lineTo(4, 10);
    arrow.lineTo(-4, 10);
    arrow.lineTo(-4, 0);
    arrow.lineTo(-10, 0);
    arrow.closeSubpath();
    // Angles run clockwise. Any text other than the three words tested leaves the arrow pointing
    // up.
    const qreal angle = dir == QLatin1String("down")    ? 180
                        : dir == QLatin1String("left")  ? 270
                        : dir == QLatin1String("right") ? 90
                                                        : 0;
    p.save();
    // Move first, then turn: the rotation then acts about the cap's centre. In the other order the
    // shift itself would be turned and the arrow would land elsewhere.
    p.translate(cap.center());
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(kLegend);
    p.drawPath(arrow);
    p.restore();
}

void DrawEnterKey(QPainter& p, const PictureRow& row, const QSize& size)
{
    const QRectF cap = DrawKeyCap(p, size);
    const QStringList lines = SplitLines(row);
    p.setPen(kLegend);
    p.setFont(FittedFont(kSans, QFont::Bold, 10, lines, size.width() - 10, 12));
    // The word keeps to a strip from y 3.5 to 16.5, just above the hook, which starts at 17.
    DrawLines(p, QRectF(cap.left(), cap.top() + 2, cap.width(), 13), lines);
    // Return arrow: down from the right, then left to an arrow head.
    QPainterPath hook;
    hook.moveTo(31, 17);
    hook.lineTo(31, 26);
    hook.lineTo(18, 26);
    p.setPen(QPen(kLegend, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    QPainterPath head;
    head.moveTo(13, 26);
    // The head's base lies at x 19 and the shaft runs on to 18, so the overlap of 1 leaves no seam
    // between them.
    head.lineTo(19, 21.5);
    head.lineTo(19, 30.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kLegend);
    p.drawPath(head);
}

// The IEC power symbol: a broken ring with a bar through the gap.
void DrawPowerSymbol(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, qreal width)
{
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.drawArc(ring, 120 * 16, 300 * 16);
    // The arc above ends at 60 and 120 degrees, so the bar passes through the open top. With
    // radius 9 it runs from 10.5 to 0.5 above the centre.
    p.drawLine(QPointF(centre.x(), centre.y() - radius - 1.5), QPointF(centre.x(), centre.y() - 0.5));
    p.restore();
}

void DrawPowerKey(QPainter& p, const PictureRow& row, const QSize& size)
{
    const QRectF cap = DrawKeyCap(p, size);
    const QColor colour = row.ink == Ink::KeyGreen ? QColor(40, 230, 60) : QColor(245, 245, 245);
    if (row.ink == Ink::KeyGreen) {
        // The glow fades to nothing at radius 16, the same as the ellipse it fills, so no rim
        // shows.
        QRadialGradient glow(cap.center(), 16);
        glow.setColorAt(0.0, QColor(40, 230, 60, 110));
        glow.setColorAt(1.0, QColor(40, 230, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(cap.center(), 16, 16);
    }
    DrawPowerSymbol(p, cap.center() + QPointF(0, 1), 9, colour, 2.6);
}

void DrawUsb(QPainter& p, const QColor& c)
{
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(12, 4), QPointF(12, 19));               // trunk
    // The temporary array lives until the end of the full statement, so the pointer is good for
    // this call; the count must match its points.
    p.drawPolyline(std::array{QPointF(12, 15), QPointF(6, 11), QPointF(6, 8)}.data(), 3);
    p.drawPolyline(std::array{QPointF(12, 13), QPointF(18, 9), QPointF(18, 7)}.data(), 3);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath tip;
    tip.moveTo(12, 1.5);
    tip.lineTo(15, 5.5);
    tip.lineTo(9, 5.5);
    tip.closeSubpath();
    p.drawPath(tip);
    p.drawEllipse(QPointF(12, 20), 2.5, 2.5);
    p.drawEllipse(QPointF(6, 7), 2, 2);
    p.drawRect(QRectF(16.5, 5, 3.5, 3.5));
}

// A monitor with a padlock: the instrument is locked to the computer.
void DrawLockComputer(QPainter& p, const QColor& c)
{
    p.setPen(QPen(c, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 3.5, 15, 11));
    p.drawLine(QPointF(9, 14.5), QPointF(9, 18));
    p.drawLine(QPointF(5, 18.5), QPointF(13, 18.5));
    p.setPen(QPen(c, 1.6));
    // The upper half of an ellipse: it ends at y 11.5, where the padlock's body begins.
    p.drawArc(QRectF(14.5, 8, 6, 7), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(13.5, 11.5, 9, 8));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(18, 15), 1.2, 1.2);
}

void DrawWarning(QPainter& p, const QColor& c)
{
    QPainterPath tri;
    tri.moveTo(12, 2);
    tri.lineTo(23, 21.5);
    tri.lineTo(1, 21.5);
    tri.closeSubpath();
    p.setPen(QPen(c.darker(140), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(tri);
    p.setPen(QPen(Qt::black, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 8.5), QPointF(12, 14.5));
    // A point takes the pen's shape, so the round cap makes this a dot 2.4 across.
    p.drawPoint(QPointF(12, 18.2));
}

void DrawIndicator(QPainter& p, const PictureRow& row, const QSize& size)
{
    p.fillRect(QRect(QPoint(0, 0), size), BackColour(row.ink));
    const QColor c = GlyphColour(row.ink);
    const QString what = QString::fromLatin1(row.text);
    // Any other text falls through to the power symbol, a misspelt word included.
    if (what == QLatin1String("usb"))
        DrawUsb(p, c);
    else if (what == QLatin1String("lock"))
        DrawLockComputer(p, c);
    else if (what == QLatin1String("warning"))
        DrawWarning(p, c);
    else
        DrawPowerSymbol(p, QPointF(12, 13), 8, c, 2.2);
}

// A BNC test terminal: nickel shell with bayonet lugs, insulator and centre pin.
void DrawTerminal(QPainter& p, const QSize& size)
{
    p.fillRect(QRect(QPoint(0, 0), size), kPanel);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 152, 156));
    // Drawn before the shell, whose radius of 12 hides the middle and leaves 3 of each lug
    // showing.
    p.drawRect(QRectF(c.x() - 15, c.y() - 2, 30, 4)); // lugs
    QRadialGradient shell(c - QPointF(3, 3), 14);
    shell.setColorAt(0.0, QColor(235, 235, 238));
    shell.setColorAt(1.0, QColor(120, 122, 128));
    p.setBrush(shell);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.drawEllipse(c, 12, 12);
    p.setBrush(QColor(25, 25, 28));
    p.drawEllipse(c, 8, 8);
    p.setBrush(QColor(235, 225, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 4.5, 4.5);
    p.setBrush(QColor(212, 170, 60));
    p.drawEllipse(c, 1.8, 1.8);
}

} // namespace

QSize SizeOf(Kind kind)
{
    for (const KindSize& k : kSizes)
        if (k.kind == kind)
            return {k.width, k.height};
    return {};
}

// DrawPowerKey picks its own colours and the other key painters use kLegend directly, so a change
// to the key inks here does not recolour the keys.
QColor GlyphColour(Ink ink)
{
    switch (ink) {
    case Ink::LimeOnBlack:
    case Ink::LimeOnNavy: return kLime;
    case Ink::BlackOnLime: return Qt::black;
    case Ink::GreyOnNavy:
    case Ink::GreyOnBlack: return kGrey;
    case Ink::WhiteOnBlack:
    case Ink::WhiteOnNavy: return Qt::white;
    case Ink::AquaOnBlack: return kAqua;
    case Ink::AmberOnBlack: return QColor(255, 196, 0);
    case Ink::KeyLegend:
    case Ink::KeyWhite:
    case Ink::PanelLight: return kLegend;
    case Ink::KeyGreen: return QColor(40, 230, 60);
    }
    return kLime;
}

QColor BackColour(Ink ink)
{
    switch (ink) {
    case Ink::BlackOnLime: return kLime;
    case Ink::LimeOnNavy:
    case Ink::GreyOnNavy:
    case Ink::WhiteOnNavy: return kNavy;
    case Ink::KeyLegend:
    case Ink::KeyGreen:
    case Ink::KeyWhite:
    case Ink::PanelLight: return kPanel;
    // Covers the inks on black; an ink added with another background needs its own case, or it
    // silently gets black.
    default: return Qt::black;
    }
}

QString ExpandSymbols(const char* text)
{
    static const std::pair<const char*, char16_t> symbols[] = {
        {"{ohm}", u'\u03A9'},   {"{mu}", u'\u00B5'},    {"{deg}", u'\u00B0'},
        {"{theta}", u'\u03B8'}, {"{delta}", u'\u0394'}, {"{minus}", u'\u2212'},
    };
    // Latin-1 turns each byte into one character and has no omega or theta, hence the tokens:
    // "k{ohm}" becomes two characters. An unknown token stays as typed, braces included.
    QString s = QString::fromLatin1(text);
    for (const auto& [token, symbol] : symbols)
        s.replace(QLatin1String(token), QString(QChar(symbol)));
    return s;
}

QFont FittedFont(const QString& family, int weight, int maxPixels, const QStringList& lines, int width,
                 int height)
{
    QFont font(family);
    font.setWeight(QFont::Weight(weight));
    font.setHintingPreference(QFont::PreferFullHinting);
    // Tries sizes downwards and takes the first at which the lines fit in height and each fits in
    // width. If none down to 7 does, 6 is returned unmeasured, so a very long label can still
    // overflow.
    for (int px = maxPixels; px > 6; --px) {
        font.setPixelSize(px);
        const QFontMetricsF fm(font);
        // Some excess height is allowed, because DrawLines packs lines closer than the font
        // height: two lines in 28 pass while 2 x height is at most 32, so up to 16 each.
        bool fits = fm.height() * lines.size() <= height + 2 + 2 * (lines.size() - 1);
        for (const QString& line : lines)
            fits = fits && fm.horizontalAdvance(line) <= width;
        if (fits)
            return font;
    }
    font.setPixelSize(6);
    return font;
}

void DrawLines(QPainter& p, const QRectF& rect, const QStringList& lines, bool left)
{
    const QFontMetricsF fm(p.font());
    // Tight line pitch: the labels are short capitals, so cap height matters, not descenders.
    const qreal pitch = lines.size() > 1 ? fm.ascent() * 0.95 : fm.height();
    const qreal total = pitch * (lines.size() - 1) + fm.ascent() - fm.descent() * 0.2;
    // With ascent 12, descent 3, two lines and centre 16, the pitch is 11.4 and the total 22.8, so
    // the baselines fall at 16 - 11.4 + 12 - 0.3 = 16.3 and at 27.7.
    qreal baseline = rect.center().y() - total / 2 + fm.ascent() - fm.descent() * 0.1;
    if (lines.size() == 1)
        baseline = rect.center().y() + (fm.ascent() - fm.descent()) / 2;
    // A bare degree sign is a speck at text size: draw it half as large again, with
    // its top on the cap line, where it would stand after a number.
    if (lines.size() == 1 && lines.first() == QString(QChar(0x00B0))) {
        const qreal capTop = baseline - fm.capHeight();
        QFont big = p.font();
        // Integer arithmetic: 14 becomes 21. It needs a font sized in pixels, as FittedFont makes
        // it; one sized in points reports -1.
        big.setPixelSize(p.font().pixelSize() * 3 / 2);
        big.setWeight(QFont::Normal);
        p.save();
        p.setFont(big);
        const QFontMetricsF bm(big);
        const QRectF glyph = bm.tightBoundingRect(lines.first());
        const qreal x = left ? rect.left() - glyph.left() : rect.center().x() - glyph.center().x();
        // The tight rectangle is relative to the baseline, so its top is negative: with capTop 4
        // and glyph top -16 the baseline goes to 20 and the ink starts on the cap line.
        p.drawText(QPointF(x, capTop - glyph.top()), lines.first());
        p.restore();
        return;
    }
    for (const QString& line : lines) {
        const qreal w = fm.horizontalAdvance(line);
        const qreal x = left ? rect.left() : rect.center().x() - w / 2;
        p.drawText(QPointF(x, baseline), line);
        baseline += pitch;
    }
}

QImage DrawPicture(const PictureRow& row)
{
    QImage image(SizeOf(row.kind), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    image.fill(Qt::black);
    if (row.kind == Kind::AboutPicture) {
        // Handled before the painter below exists, because DrawAboutPicture opens its own and an
        // image takes only one active painter at a time.
        DrawAboutPicture(image);
        return image;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QSize size = image.size();
    switch (row.kind) {
    case Kind::KeypadKey:
    case Kind::SoftKeyCap: DrawKeypadKey(p, row, size); break;
    case Kind::ArrowKey: DrawArrowKey(p, row, size); break;
    case Kind::EnterKey: DrawEnterKey(p, row, size); break;
    case Kind::PowerKey: DrawPowerKey(p, row, size); break;
    case Kind::Indicator: DrawIndicator(p, row, size); break;
    case Kind::Terminal: DrawTerminal(p, size); break;
    case Kind::SoftKey:
    case Kind::SoftFrame:
    case Kind::SoftBlank: DrawSoftKey(p, row, size); break;
    case Kind::LcdFrame: DrawLcdFrame(p, row, size); break;
    case Kind::LcdCell:
    case Kind::LcdUnit:
    case Kind::LcdSymbol:
    case Kind::LcdSymbolLarge:
    case Kind::LcdMonName:
    case Kind::LcdMonNameLarge:
    case Kind::FuncUnit:
    case Kind::MonUnit: DrawLcdText(p, row, size); break;
    case Kind::AboutPicture: break;
    }
    return image;
}

} // namespace mkpictures
