// The comparator pages of the LCD: BIN MEAS, BIN SETUP and BIN COUNT. The bin
// tables put bins 1 to 3 and 7 to 9 on navy bands, bins 4 to 6 and the
// second-limit row on black.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "panel/PageParts.h"

using namespace PageParts;

namespace {
QString N(const char* name) { return QString::fromLatin1(name); }
// The stem must contain %1, which the bin number replaces: "BinSetupBinLab%1" with 3 gives
// "BinSetupBinLab3".
QString N(const char* stem, int bin) { return QString::fromLatin1(stem).arg(bin); }
// Must name the same rows that NavyBands covers, because the labels paint this colour over the
// bands; a change to one needs the same change to the other.
constexpr bool IsNavyBin(int bin) { return (bin >= 1 && bin <= 3) || (bin >= 7 && bin <= 9); }

// BIN MEAS: readings on top, then four rows of two setting columns.
constexpr int kBmRow0 = 236, kBmRowStep = 28;
// The x positions of caption and value in the left and right setting columns.
constexpr int kLeftCap = 12, kLeftVal = 84, kRightCap = 292, kRightVal = 368;

// BIN SETUP and BIN COUNT tables.
constexpr int kTableStep = 24;
// The header lands at 134 - 24 - 2 = 108, just below the last switch row, which starts at 82 and
// ends at 104.
constexpr int kSetupTable0 = 134;   // bin 1 of BIN SETUP; the header row sits above
// The header lands at 80 - 24 - 2 = 54, below the FUNC and NOM line, which ends at 52.
constexpr int kCountTable0 = 80;    // bin 1 of BIN COUNT

// Navy behind bins 1 to 3 and 7 to 9 of a bin table whose bin 1 is at `top`.
void NavyBands(QWidget* pg, const char* stem, int top)
{
    // Call this before making the table's labels: children of one parent made later are stacked
    // above earlier ones, so bands made last would cover the text. Each band starts one pixel
    // above its first row and is three rows high; for BIN SETUP the first runs from 133 for 72
    // pixels, and the second starts at 134 + 144 - 1 = 277.
    Lcd::MakeBand(pg, N(stem) + QLatin1Char('1'), Lcd::Navy, 0, top - 1, pg->width(), 3 * kTableStep);
    Lcd::MakeBand(pg, N(stem) + QLatin1Char('2'), Lcd::Navy, 0, top + 6 * kTableStep - 1, pg->width(),
                  3 * kTableStep);
}

// The lower and upper limit of one table row, each with its unit picture (always shown).
struct LimitColumns { int low, lowUnit, up, upUnit; };
// The new controls are handed back through the pointer references, so the caller's members or
// array slots are filled directly; the page remains their parent. Object names are put together
// from page, part and row: "BinSetup" with row "3" gives "BinSetupLowLab3" and
// "BinSetupUpUnitIma3".
void MakeLimits(QWidget* pg, const char* page, const QString& row, const LimitColumns& x, int y, QLabel*& low,
                PictureBox*& lowUnit, QLabel*& up, PictureBox*& upUnit)
{
    low = Value(pg, N(page) + QLatin1String("LowLab") + row, x.low, y, 88);
    lowUnit = Cell(pg, N(page) + QLatin1String("LowUnitIma") + row, x.lowUnit, y, 32);
    up = Value(pg, N(page) + QLatin1String("UpLab") + row, x.up, y, 88);
    upUnit = Cell(pg, N(page) + QLatin1String("UpUnitIma") + row, x.upUnit, y, 32);
    // Cell hands out its picture hidden, so both must be shown explicitly here.
    lowUnit->show();
    upUnit->show();
}
} // namespace

// Needs BinMeasPan to exist already, since it becomes the parent of every control made here.
// Positions are fixed pixels relative to that page.
void FrontPanel::BuildBinMeasPage()
{
    QWidget* pg = BinMeasPan;
    BinMeasLab = Title(pg, N("BinMeasLab"), "BIN MEAS", 120);
    BinMeasLogLab = Value(pg, N("BinMeasLogLab"), 488, 4, 52);
    // The starting text, until ShowLogCount finds this label by its object name and replaces it.
    BinMeasLogLab->setText(QStringLiteral("OFF"));

    BinMeasFunc1Lab = Lcd::MakeLabel(pg, N("BinMeasFunc1Lab"), QString(), 12, 36, 72, 40, 18);
    BinMeasFunc1ValueSta = Lcd::MakeLabel(pg, N("BinMeasFunc1ValueSta"), QString(), 90, 36, 320, 40, 26,
                                          Qt::AlignRight | Qt::AlignVCenter);
    BinMeasFunc1UnitIma = Picture(pg, N("BinMeasFunc1UnitIma"), 420, 44, 40, 24);
    BinMeasFunc2Lab = Lcd::MakeLabel(pg, N("BinMeasFunc2Lab"), QString(), 12, 84, 72, 40, 18);
    BinMeasFunc2Ima = Picture(pg, N("BinMeasFunc2Ima"), 14, 92, 24, 24);
    // This picture lies inside the rectangle of BinMeasFunc2Lab, so it starts hidden to leave the
    // text readable. Picture, unlike Cell, does not hide what it makes.
    BinMeasFunc2Ima->hide();
    BinMeasFunc2ValueSta = Lcd::MakeLabel(pg, N("BinMeasFunc2ValueSta"), QString(), 90, 84, 320, 40, 26,
                                          Qt::AlignRight | Qt::AlignVCenter);
    BinMeasFunc2UnitIma = Picture(pg, N("BinMeasFunc2UnitIma"), 420, 92, 40, 24);

    // The nominal in aqua, then the three comparator result texts.
    QLabel* nomCap = Caption(pg, N("BinMeasNomCapLab"), "NOM", 12, 136, 60);
    // Done after creation because the colour given by the caption maker has to be replaced.
    Lcd::SetFontColour(nomCap, Lcd::Aqua);
    BinMeasNomLab = Value(pg, N("BinMeasNomLab"), 84, 136, 88);
    Lcd::SetFontColour(BinMeasNomLab, Lcd::Aqua);
    BinMeasNomIma = Cell(pg, N("BinMeasNomIma"), 172, 136, 32);
    BinMeasNomIma->show();
    BinMeasMessage1 = Lcd::MakeLabel(pg, N("BinMeasMessage1"), QString(), 12, 170, 170, 44, 24,
                                     Qt::AlignHCenter | Qt::AlignVCenter);
    BinMeasMessage2 = Lcd::MakeLabel(pg, N("BinMeasMessage2"), QString(), 192, 170, 170, 44, 24,
                                     Qt::AlignHCenter | Qt::AlignVCenter);
    BinMeasMessage3 = Lcd::MakeLabel(pg, N("BinMeasMessage3"), QString(), 372, 170, 170, 44, 24,
                                     Qt::AlignHCenter | Qt::AlignVCenter);

    Rule(pg, N("BinMeasRule"), 224);
    // row counts from 0 at the top, and right selects the second column. The value names are
    // looked up again below and by the log captions, so a renamed entry must be changed there too.
    struct Row { const char* capName; const char* caption; const char* valName; int row; bool right; };
    static constexpr Row rows[] = {
        {"BinMeasFuncCapLab", "FUNC", "BinMeasFuncLab", 0, false},
        {"BinMeasFreqCapLab", "FREQ", "BinMeasFreqLab", 1, false},
        {"BinMeasLevelCapLab", "LEVEL", "BinMeasLevelLab", 2, false},
        {"BinMeasCompCapLab", "COMP", "BinMeasCompLab", 3, false},
        {"BinMeasRangeCapLab", "RANGE", "BinMeasRangeLab", 0, true},
        {"BinMeasTrigCapLab", "TRIG", "BinMeasTrigLab", 1, true},
        {"BinMeasSpeedCapLab", "SPEED", "BinMeasSpeedLab", 2, true},
        {"BinMeasAuxCapLab", "AUX", "BinMeasAuxLab", 3, true},
    };
    for (const Row& r : rows) {
        // Rows 0 to 3 come out at y = 236, 264, 292 and 320.
        const int y = kBmRow0 + r.row * kBmRowStep;
        Caption(pg, N(r.capName), r.caption, r.right ? kRightCap : kLeftCap, y, 72);
        // The left value ends at 84 + 180 = 264, short of the right captions at 292; the right
        // value ends at 538.
        Value(pg, N(r.valName), r.right ? kRightVal : kLeftVal, y, r.right ? 170 : 180);
    }
    // The loop does not keep the pointers it gets, so the members are fetched by object name. This
    // has to follow the loop, and each name must match its table entry exactly.
    BinMeasFuncLab = FindControl<QLabel>(N("BinMeasFuncLab"));
    BinMeasFreqLab = FindControl<QLabel>(N("BinMeasFreqLab"));
    BinMeasLevelLab = FindControl<QLabel>(N("BinMeasLevelLab"));
    BinMeasCompLab = FindControl<QLabel>(N("BinMeasCompLab"));
    BinMeasRangeLab = FindControl<QLabel>(N("BinMeasRangeLab"));
    BinMeasTrigLab = FindControl<QLabel>(N("BinMeasTrigLab"));
    BinMeasSpeedLab = FindControl<QLabel>(N("BinMeasSpeedLab"));
    BinMeasAuxLab = FindControl<QLabel>(N("BinMeasAuxLab"));
    // These two cells share the place of the function and range value labels and start hidden, so
    // that text and picture do not overlap.
    BinMeasFuncIma = Cell(pg, N("BinMeasFuncIma"), kLeftVal, kBmRow0);
    BinMeasRangeIma = Cell(pg, N("BinMeasRangeIma"), kRightVal, kBmRow0);
}

// Needs BinSetupPan to exist. Creation order matters in the table part: the bands come first, then
// the labels that lie on them.
void FrontPanel::BuildBinSetupPage()
{
    QWidget* pg = BinSetupPan;
    BinSetupLab = Title(pg, N("BinSetupLab"), "BIN SETUP", 120);
    Caption(pg, N("BinSetupFuncCapLab"), "FUNC", 150, 4, 56);
    BinSetupFuncLab = Value(pg, N("BinSetupFuncLab"), 208, 4, 160);
    // Same spot as the function text; hidden at first so that the text can be read.
    BinSetupFuncIma = Cell(pg, N("BinSetupFuncIma"), 208, 4);

    // Three rows of switches: (COMP, NOM, BEEP), (MODE, AUX, OPEN), (bins).
    constexpr int y1 = 34, y2 = 58, y3 = 82;
    Caption(pg, N("BinSetupCompCapLab"), "COMP", 12, y1, 56);
    BinSetupCompLab = Value(pg, N("BinSetupCompLab"), 70, y1, 84);
    Caption(pg, N("BinSetupNomCapLab"), "NOM", 176, y1, 48);
    BinSetupNomLab = Value(pg, N("BinSetupNomLab"), 226, y1, 88);
    BinSetupNomIma = Cell(pg, N("BinSetupNomIma"), 314, y1, 32);
    BinSetupNomIma->show();
    Caption(pg, N("BinSetupBeepCapLab"), "BEEP", 400, y1, 56);
    BinSetupBeepLab = Value(pg, N("BinSetupBeepLab"), 458, y1, 84);
    Caption(pg, N("BinSetupModeCapLab"), "MODE", 12, y2, 56);
    BinSetupModeLab = Value(pg, N("BinSetupModeLab"), 70, y2, 84);
    Caption(pg, N("BinSetupAuxCapLab"), "AUX", 176, y2, 48);
    BinSetupAuxLab = Value(pg, N("BinSetupAuxLab"), 226, y2, 84);
    // The open test is not offered on the panel: row hidden with its caption.
    BinSetupOpenCapLab = Caption(pg, N("BinSetupOpenCapLab"), "OPEN", 400, y2, 56);
    // The control is still created, so the member points to a real label even though the row is
    // never shown by this method.
    BinSetupOpenLab = Value(pg, N("BinSetupOpenLab"), 458, y2, 84);
    BinSetupOpenCapLab->hide();
    BinSetupOpenLab->hide();
    BinSetupBinLab = Value(pg, N("BinSetupBinLab"), 12, y3, 100);

    // The limit table.
    constexpr int xBin = 12, xLow = 84, xLowUnit = 176, xUp = 260, xUpUnit = 352;
    // Two pixels more than one row step, which leaves the 22-pixel header ending at 130, clear of
    // the first navy band at 133.
    const int header = kSetupTable0 - kTableStep - 2;
    Caption(pg, N("BinSetupBinHeadLab"), "BIN", xBin, header, 60);
    Caption(pg, N("BinSetupLowHeadLab"), "LOWER", xLow, header, 130);
    Caption(pg, N("BinSetupUpHeadLab"), "UPPER", xUp, header, 130);
    NavyBands(pg, "BinSetupNavyBand", kSetupTable0);
    const LimitColumns limits {xLow, xLowUnit, xUp, xUpUnit};
    // The arrays are indexed by bin number, so they need at least ten slots, and slot 0 is not
    // filled here.
    for (int b = 1; b <= 9; ++b) {
        const int y = kSetupTable0 + (b - 1) * kTableStep;
        // Navy labels paint their own background to match the band behind them; for black ones
        // SetColours switches the fill off and the page shows through.
        const QColor bg = IsNavyBin(b) ? Lcd::Navy : Lcd::Black;
        BinSetupBinNoLab[b] = Value(pg, N("BinSetupBinLab%1", b), xBin, y, 60);
        BinSetupBinNoLab[b]->setText(QStringLiteral(" BIN%1").arg(b));
        // Must run before the colouring below, because it is what sets the two limit pointers for
        // this bin.
        MakeLimits(pg, "BinSetup", QString::number(b), limits, y, BinSetupLowLab[b], BinSetupLowUnitIma[b],
                   BinSetupUpLab[b], BinSetupUpUnitIma[b]);
        Lcd::SetColours(BinSetupBinNoLab[b], Lcd::White, bg);
        Lcd::SetColours(BinSetupLowLab[b], Lcd::Lime, bg);
        Lcd::SetColours(BinSetupUpLab[b], Lcd::Lime, bg);
    }
    // The row after bin 9: 134 + 9 * 24 = 350.
    const int y2nd = kSetupTable0 + 9 * kTableStep;
    BinSetupLab2nd = Value(pg, N("BinSetupLab2nd"), xBin, y2nd, 60);
    BinSetupLab2nd->setText(QStringLiteral(" 2nd"));
    // This row lies outside the navy bands, so only the text colour has to change; its limits keep
    // the lime of MakeLabel.
    Lcd::SetFontColour(BinSetupLab2nd, Lcd::White);
    MakeLimits(pg, "BinSetup", QStringLiteral("2nd"), limits, y2nd, BinSetupLowLab2nd, BinSetupLowUnitIma2nd,
               BinSetupUpLab2nd, BinSetupUpUnitIma2nd);
}

// Needs BinCountPan to exist. The table follows the plan of BIN SETUP with narrower columns, to
// make room for the count at the right.
void FrontPanel::BuildBinCountPage()
{
    QWidget* pg = BinCountPan;
    BinCountLab = Title(pg, N("BinCountLab"), "BIN COUNT", 120);
    // The captions are kept in local pointers just long enough to be coloured; the page owns the
    // labels and they outlive this method.
    QLabel* countCap = Caption(pg, N("BinCountParaCapLab"), "COUNT", 150, 4, 64);
    BinCountParaLab = Value(pg, N("BinCountParaLab"), 216, 4, 72);
    // Second line: the function and the nominal, white like every value here.
    QLabel* funcCap = Caption(pg, N("BinCountFuncCapLab"), "FUNC", 12, 30, 56);
    BinCountFuncLab = Value(pg, N("BinCountFuncLab"), 70, 30, 150);
    BinCountFuncIma = Cell(pg, N("BinCountFuncIma"), 70, 30);
    QLabel* nomCap = Caption(pg, N("BinCountNomCapLab"), "NOM", 250, 30, 48);
    BinCountNomLab = Value(pg, N("BinCountNomLab"), 300, 30, 88);
    BinCountNomIma = Cell(pg, N("BinCountNomIma"), 388, 30, 32);
    BinCountNomIma->show();
    for (QLabel* l : {countCap, BinCountParaLab, funcCap, BinCountFuncLab, nomCap, BinCountNomLab})
        Lcd::SetFontColour(l, Lcd::White);

    // These must stay constexpr, because the static constexpr heading table below takes its
    // positions from them.
    constexpr int xBin = 12, xLow = 72, xLowUnit = 164, xUp = 220, xUpUnit = 312, xAuxCap = 398, xCount = 438;
    const int header = kCountTable0 - kTableStep - 2;
    struct Head { const char* name; const char* text; int x; int w; };
    static constexpr Head heads[] = {
        {"BinCountBinHeadLab", "BIN", xBin, 56},     {"BinCountLowHeadLab", "LOWER", xLow, 120},
        {"BinCountUpHeadLab", "UPPER", xUp, 120},    {"BinCountResultHeadLab", "COUNT", xCount, 100},
    };
    // Each heading uses the x of its column, so moving a column constant moves the heading and the
    // cells together.
    for (const Head& h : heads)
        Lcd::SetFontColour(Caption(pg, N(h.name), h.text, h.x, header, h.w), Lcd::White);
    // Before the row labels, for the stacking order that NavyBands needs.
    NavyBands(pg, "BinCountNavyBand", kCountTable0);
    const LimitColumns limits {xLow, xLowUnit, xUp, xUpUnit};
    for (int b = 1; b <= 9; ++b) {
        const int y = kCountTable0 + (b - 1) * kTableStep;
        const QColor bg = IsNavyBin(b) ? Lcd::Navy : Lcd::Black;
        BinCountBinLab[b] = Value(pg, N("BinCountBinLab%1", b), xBin, y, 56);
        BinCountBinLab[b]->setText(QStringLiteral(" BIN%1").arg(b));
        MakeLimits(pg, "BinCount", QString::number(b), limits, y, BinCountLowLab[b], BinCountLowUnitIma[b],
                   BinCountUpLab[b], BinCountUpUnitIma[b]);
        BinCountResultLab[b] = Value(pg, N("BinCountResultLab%1", b), xCount, y, 104);
        // A placeholder shown until a count is written.
        BinCountResultLab[b]->setText(QStringLiteral(" ---"));
        // Limits are white here, unlike the lime ones of BIN SETUP. The loop comes last in the
        // pass because all four pointers must be set first.
        for (QLabel* l : {BinCountBinLab[b], BinCountLowLab[b], BinCountUpLab[b], BinCountResultLab[b]})
            Lcd::SetColours(l, Lcd::White, bg);
    }
    // Directly below bin 9: 80 + 9 * 24 = 296.
    const int y2nd = kCountTable0 + 9 * kTableStep;
    BinCountLab2nd = Value(pg, N("BinCountLab2nd"), xBin, y2nd, 56);
    BinCountLab2nd->setText(QStringLiteral(" 2nd"));
    MakeLimits(pg, "BinCount", QStringLiteral("2nd"), limits, y2nd, BinCountLowLab2nd, BinCountLowUnitIma2nd,
               BinCountUpLab2nd, BinCountUpUnitIma2nd);
    // The AUX count shares the second-limit row: its caption starts at 398, right of the upper
    // unit picture that ends at 312 + 32 = 344, and its value lines up with the bin counts.
    BinCountAuxViewLab = Caption(pg, N("BinCountAuxViewLab"), "AUX", xAuxCap, y2nd, 40);
    BinCountAuxLab = Value(pg, N("BinCountAuxLab"), xCount, y2nd, 104);
    BinCountAuxLab->setText(QStringLiteral(" ---"));
    // One step further down, at 320; this row has a caption and a count but no limits.
    const int yOut = y2nd + kTableStep;
    QLabel* outCap = Caption(pg, N("BinCountOutCapLab"), "OUT", xAuxCap, yOut, 40);
    BinCountOutLab = Value(pg, N("BinCountOutLab"), xCount, yOut, 104);
    BinCountOutLab->setText(QStringLiteral(" ---"));
    // Both last rows are on black, so the text colour is enough. The unit pictures are not in the
    // list, as they are not coloured through the palette here.
    for (QLabel* l : {BinCountLab2nd, BinCountLowLab2nd, BinCountUpLab2nd, BinCountAuxViewLab, BinCountAuxLab,
                      outCap, BinCountOutLab})
        Lcd::SetFontColour(l, Lcd::White);
}
