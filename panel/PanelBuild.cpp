// The front panel's frame: the LCD with its six pages and soft-key column, and
// the keys around it. Pictures are loaded later, by LoadPanelBitmaps.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "platform/LcdStyle.h"
#include "panel/PanelGeometry.h"
#include "platform/Pictures.h"

#include <QFrame>
#include <QLabel>

using namespace PanelGeometry;

namespace {
// One fixed key: its name and its place in pixels of host_. BuildPanelKeys creates the key under
// this name and then fetches it by the same text through FindControl, so a name changed here must
// change there too, or in kDigitNames for a digit.
struct KeyPlace { const char* name; int x; int y; int w; int h; };
// The keypad to the right of the soft keys, in the instrument's arrangement:
// page keys and trigger on top, the cursor cross, the numeric block, Esc/Enter.
constexpr int kCol1 = 856, kCol2 = 912, kCol3 = 968, kKeyW = 48, kKeyH = 36;
// The numeric rows start at 236, 280, 324 and 368; Esc and Enter follow at 236 + 4 * 44 + 8 = 420.
// Enter is 2 * 48 + 8 = 104 wide, so it ends at 912 + 104 = 1016, flush with the third column's
// edge at 968 + 48.
constexpr int kRow1 = 236, kRowStep = 44;
constexpr KeyPlace kKeys[] = {
    {"MeasBtn", 800, 40, kKeyW, kKeyH},   {"Setupbtn", 856, 40, kKeyW, kKeyH},
    {"TrigBtn", 1024, 40, kKeyW, kKeyH},
    {"UpBtn", kCol2, 92, kKeyW, kKeyH},   {"LeftBtn", kCol1, 132, kKeyW, kKeyH},
    {"RightBtn", kCol3, 132, kKeyW, kKeyH}, {"DownBtn", kCol2, 172, kKeyW, kKeyH},
    {"SevenBtn", kCol1, kRow1, kKeyW, kKeyH}, {"EightBtn", kCol2, kRow1, kKeyW, kKeyH},
    {"NineBtn", kCol3, kRow1, kKeyW, kKeyH},
    {"FourBtn", kCol1, kRow1 + kRowStep, kKeyW, kKeyH}, {"FiveBtn", kCol2, kRow1 + kRowStep, kKeyW, kKeyH},
    {"SixBtn", kCol3, kRow1 + kRowStep, kKeyW, kKeyH},
    {"OneBtn", kCol1, kRow1 + 2 * kRowStep, kKeyW, kKeyH}, {"TwoBtn", kCol2, kRow1 + 2 * kRowStep, kKeyW, kKeyH},
    {"ThreeBtn", kCol3, kRow1 + 2 * kRowStep, kKeyW, kKeyH},
    {"ZeroBtn", kCol1, kRow1 + 3 * kRowStep, kKeyW, kKeyH}, {"DotBtn", kCol2, kRow1 + 3 * kRowStep, kKeyW, kKeyH},
    {"PlusMinusLeftBtn", kCol3, kRow1 + 3 * kRowStep, kKeyW, kKeyH},
    {"EscBtn", kCol1, kRow1 + 4 * kRowStep + 8, kKeyW, kKeyH},
    {"EnterBtn", kCol2, kRow1 + 4 * kRowStep + 8, 2 * kKeyW + 8, kKeyH},
    {"PowerBtn", 24, 486, 56, 40},
};
// Indexed by the digit, not by the place on the keypad: Wire derives the key code from the index
// into DigitBtn.
constexpr const char* kDigitNames[10] = {"ZeroBtn", "OneBtn", "TwoBtn", "ThreeBtn", "FourBtn",
                                         "FiveBtn", "SixBtn", "SevenBtn", "EightBtn", "NineBtn"};

// Light legends printed on the panel's face beside the key groups.
struct Legend { const char* name; const char* text; int x; int y; int w; };
// The four terminal legends share their x positions, 800 to 968 in steps of 56, with the OutputIma
// pictures below them, so both must move together.
constexpr Legend kLegends[] = {
    {"PanelDisplayLegend", "DISPLAY", 800, 22, 104},
    {"PanelTrigLegend", "TRIGGER", 1010, 22, 76},
    {"PanelCursorLegend", "CURSOR", 800, 142, 52},
    {"PanelEntryLegend", "ENTRY", kCol1, 216, 160},
    {"PanelPowerLegend", "POWER", 24, 468, 80},
    {"PanelHcurLegend", "Hcur", 800, 468, 40},
    {"PanelHpotLegend", "Hpot", 856, 468, 40},
    {"PanelLpotLegend", "Lpot", 912, 468, 40},
    {"PanelLcurLegend", "Lcur", 968, 468, 40},
};
} // namespace

// Creation order is also stacking order among widgets of one parent, the later one on top. Wire
// connects the keys made here, so it has to run after this.
void FrontPanel::Build()
{
    QPalette p = host_->palette();
    p.setColor(QPalette::Window, QColor(58, 61, 66));
    host_->setPalette(p);
    host_->setAutoFillBackground(true);

    // The bezel around the glass, then the glass itself.
    auto* bezel = new QFrame(host_);
    bezel->setObjectName(QStringLiteral("LCDBezel"));
    // Ten pixels more than the glass on each side: it starts at 14, 8 and measures 680 by 460. The
    // glass is a later sibling and covers the middle.
    bezel->setGeometry(kLcdX - 10, kLcdY - 10, kLcdW + 20, kLcdH + 20);
    bezel->setStyleSheet(QStringLiteral("QFrame#LCDBezel { background: rgb(24,26,28); border: 2px solid rgb(96,100,106);"
                                        " border-radius: 6px; }"));
    LCDPan = new QWidget(host_);
    LCDPan->setObjectName(QStringLiteral("LCDPan"));
    LCDPan->setGeometry(kLcdX, kLcdY, kLcdW, kLcdH);
    QPalette lp = LCDPan->palette();
    lp.setColor(QPalette::Window, Lcd::Black);
    LCDPan->setPalette(lp);
    LCDPan->setAutoFillBackground(true);
    // The soft-key column is set off from the pages by a thin rule.
    Lcd::MakeBand(LCDPan, QStringLiteral("SoftKeyRule"), QColor(0, 96, 0), kPageW + 2, 4, 1, kLcdH - 8);

    for (const Legend& l : kLegends) {
        QLabel* legend = Lcd::MakeCaption(host_, QString::fromLatin1(l.name), QString::fromLatin1(l.text), l.x,
                                          l.y, l.w, 16, 8);
        Lcd::SetFontColour(legend, QColor(200, 204, 210));
    }

    BuildPanelKeys();
    BuildPanelPages();
}

void FrontPanel::BuildPanelKeys()
{
    // The pointer is not kept: the key stays reachable through host_, where the lookups below find
    // it by name.
    for (const KeyPlace& k : kKeys) {
        auto* key = new BitmapKey(QString::fromLatin1(k.name), host_);
        key->setGeometry(k.x, k.y, k.w, k.h);
    }
    PowerBtn = FindControl<BitmapKey>(QStringLiteral("PowerBtn"));
    MeasBtn = FindControl<BitmapKey>(QStringLiteral("MeasBtn"));
    Setupbtn = FindControl<BitmapKey>(QStringLiteral("Setupbtn"));
    UpBtn = FindControl<BitmapKey>(QStringLiteral("UpBtn"));
    DownBtn = FindControl<BitmapKey>(QStringLiteral("DownBtn"));
    LeftBtn = FindControl<BitmapKey>(QStringLiteral("LeftBtn"));
    RightBtn = FindControl<BitmapKey>(QStringLiteral("RightBtn"));
    DotBtn = FindControl<BitmapKey>(QStringLiteral("DotBtn"));
    PlusMinusLeftBtn = FindControl<BitmapKey>(QStringLiteral("PlusMinusLeftBtn"));
    EscBtn = FindControl<BitmapKey>(QStringLiteral("EscBtn"));
    EnterBtn = FindControl<BitmapKey>(QStringLiteral("EnterBtn"));
    TrigBtn = FindControl<BitmapKey>(QStringLiteral("TrigBtn"));
    for (int d = 0; d < 10; ++d)
        DigitBtn[d] = FindControl<BitmapKey>(QString::fromLatin1(kDigitNames[d]));

    // Soft keys: the labels sit in the LCD's right column, each key right beside
    // its label outside the glass; the enlarge key is the sixth slot.
    for (int n = 1; n <= 8; ++n) {
        ViewBtn[n] = new BitmapKey(QStringLiteral("View%1Btn").arg(n), host_);
        ViewIma[n] = new PictureBox(QStringLiteral("View%1Ima").arg(n), LCDPan);
        ViewIma[n]->hide();
    }
    // The label is placed in pixels of the LCD, the key in pixels of host_, hence the added kLcdX
    // and kLcdY. Slot 5 gives y = 30 + 5 * 68 = 370: the label lies at 568, 370 on the glass, the
    // key at 24 + 660 + 14 = 698 and 18 + 370 + 2 = 390. The 2 centres a key 28 high on a label 32
    // high.
    auto place = [this](int n, int slot) {
        const int y = kSoftKeyTop + slot * kSoftKeyStep;
        ViewIma[n]->setGeometry(kSoftKeyX, y, kSoftKeyW, kSoftKeyH);
        ViewBtn[n]->setGeometry(kLcdX + kLcdW + 14, kLcdY + y + 2, 64, 28);
    };
    for (int n = 1; n <= 5; ++n)
        place(n, n - 1);
    place(8, 5);
    // Keys 6 and 7 have no function: blank caps under the glass.
    ViewIma[6]->setGeometry(0, 0, 1, 1);
    // PowerBtnClick shows all eight pictures in one loop, so these two must exist, and one pixel
    // keeps them from covering the page. Wire leaves their keys unconnected.
    ViewIma[7]->setGeometry(0, 0, 1, 1);
    ViewBtn[6]->setGeometry(kLcdX + 420, kLcdY + kLcdH + 18, 64, 28);
    ViewBtn[7]->setGeometry(kLcdX + 500, kLcdY + kLcdH + 18, 64, 28);

    PowerIma = new PictureBox(QStringLiteral("PowerIma"), host_);
    PowerIma->setGeometry(88, 494, 24, 24);
    WarningIma = new PictureBox(QStringLiteral("WarningIma"), host_);
    WarningIma->setGeometry(1040, 490, 24, 24);
    for (int n = 1; n <= 4; ++n) {
        OutputIma[n] = new PictureBox(QStringLiteral("OutputIma%1").arg(n), host_);
        OutputIma[n]->setGeometry(800 + (n - 1) * 56, 486, 40, 40);
    }
    USBIma = new PictureBox(QStringLiteral("USBIma"), host_);
    USBIma->setGeometry(1040, 136, 32, 24);
    LockCompIma = new PictureBox(QStringLiteral("LockCompIma"), LCDPan);
    // Fits the status strip, which is 24 high like this picture, so the pages starting at kPageTop
    // do not cover it.
    LockCompIma->setGeometry(kPageW - 28, 0, 24, 24);
    LockCompIma->hide();
}

void FrontPanel::BuildPanelPages()
{
    // The six pages share one rectangle, 556 by 416 below the strip, and are told apart by
    // visibility alone. The size must be set before a page is filled: MEAS SETUP takes the width
    // of its navy band from it.
    auto page = [this](const char* name) {
        QWidget* w = Lcd::MakePage(LCDPan, QString::fromLatin1(name));
        w->setGeometry(0, kPageTop, kPageW, kLcdH - kPageTop);
        return w;
    };
    MeasDispPan = page("MeasDispPan");
    MeasSetupPan = page("MeasSetupPan");
    EnlargeDispPan = page("EnlargeDispPan");
    BinMeasPan = page("BinMeasPan");
    BinSetupPan = page("BinSetupPan");
    BinCountPan = page("BinCountPan");

    // The status strip above the pages.
    TypeLab = Lcd::MakeLabel(LCDPan, QStringLiteral("TypeLab"), QString(), 6, 2, 130, 20, 9);
    // Wide enough for "  10 Hz - 300 kHz" with room to spare.
    FreqTypeLab = Lcd::MakeLabel(LCDPan, QStringLiteral("FreqTypeLab"), QString(), 140, 2, 150, 20, 9);
    ALCErrorLab = Lcd::MakeLabel(LCDPan, QStringLiteral("ALCErrorLab"),
                                 QStringLiteral("Failed !  ALC can,t regulate ! "), 294, 2, 262, 20, 9);
    Lcd::SetFontColour(ALCErrorLab, Lcd::Red);
    ALCErrorLab->hide();

    // The builders put their labels into the page widgets made above, so those pointers must be
    // set by now.
    BuildMeasDispPage();
    BuildMeasSetupPage();
    BuildEnlargePage();
    BuildBinMeasPage();
    BuildBinSetupPage();
    BuildBinCountPage();

    // The entry panel: white, below the display's values, above every page.
    InputValuePan = new QWidget(LCDPan);
    InputValuePan->setObjectName(QStringLiteral("InputValuePan"));
    // Pixels of the LCD, not of a page: it spans y from 440 - 42 = 398 to 434. It lies over the
    // pages because it is created after them.
    InputValuePan->setGeometry(8, kLcdH - 42, kPageW - 16, 36);
    QPalette ip = InputValuePan->palette();
    ip.setColor(QPalette::Window, Lcd::White);
    InputValuePan->setPalette(ip);
    InputValuePan->setAutoFillBackground(true);
    QLabel* prompt = Lcd::MakeCaption(InputValuePan, QStringLiteral("InputValueLab"), QStringLiteral("Input Value :"),
                                      10, 4, 130, 28, 11);
    Lcd::SetFontColour(prompt, Lcd::Black);
    InputValueEdit = Lcd::MakeLabel(InputValuePan, QStringLiteral("InputValueEdit"), QString(), 146, 4, 360, 28, 14);
    Lcd::SetColours(InputValueEdit, Lcd::Black, Lcd::White);
    // EntryOpen reads this hidden state, so the panel must start hidden; otherwise Meas, Setup and
    // Trig would ignore their clicks.
    InputValuePan->hide();
}
