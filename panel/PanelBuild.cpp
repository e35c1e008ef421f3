// The front panel's frame: the LCD with its six pages and soft-key column, and
// the keys around it. Pictures are loaded later, by LoadPanelBitmaps.
#include "app/LCRForm.h"
#include "panel/LcdStyle.h"
#include "platform/Pictures.h"

#include <QLabel>

namespace {
// Panel geometry, in pixels of MainPanel.
constexpr int kLcdX = 24, kLcdY = 20, kLcdW = 660, kLcdH = 440;
constexpr int kPageW = 548;               // the page area; the soft-key column follows
constexpr int kSoftKeyH = 84;

struct KeyPlace { const char* name; int x; int y; int w; int h; };
// Keypad to the right of the LCD, in the instrument's arrangement.
constexpr KeyPlace kKeys[] = {
    {"MeasBtn", 712, 28, 64, 40},   {"Setupbtn", 784, 28, 64, 40},
    {"UpBtn", 780, 96, 48, 36},     {"LeftBtn", 728, 136, 48, 36},
    {"RightBtn", 832, 136, 48, 36}, {"DownBtn", 780, 176, 48, 36},
    {"SevenBtn", 900, 28, 48, 36},  {"EightBtn", 956, 28, 48, 36},  {"NineBtn", 1012, 28, 48, 36},
    {"FourBtn", 900, 72, 48, 36},   {"FiveBtn", 956, 72, 48, 36},   {"SixBtn", 1012, 72, 48, 36},
    {"OneBtn", 900, 116, 48, 36},   {"TwoBtn", 956, 116, 48, 36},   {"ThreeBtn", 1012, 116, 48, 36},
    {"ZeroBtn", 900, 160, 48, 36},  {"DotBtn", 956, 160, 48, 36},   {"PlusMinusLeftBtn", 1012, 160, 48, 36},
    {"EscBtn", 900, 212, 48, 36},   {"EnterBtn", 956, 212, 104, 36},
    {"TrigBtn", 1012, 300, 48, 36},
    {"PowerBtn", 24, 480, 56, 40},
};
constexpr const char* kDigitNames[10] = {"ZeroBtn", "OneBtn", "TwoBtn", "ThreeBtn", "FourBtn",
                                         "FiveBtn", "SixBtn", "SevenBtn", "EightBtn", "NineBtn"};
} // namespace

void TLCRForm::BuildPanel()
{
    QPalette p = MainPanel->palette();
    p.setColor(QPalette::Window, QColor(58, 62, 66));
    MainPanel->setPalette(p);
    MainPanel->setAutoFillBackground(true);

    // The bezel around the glass, then the glass itself.
    auto* bezel = new QWidget(MainPanel);
    bezel->setObjectName(QStringLiteral("LCDBezel"));
    bezel->setGeometry(kLcdX - 8, kLcdY - 8, kLcdW + 16, kLcdH + 16);
    QPalette bp = bezel->palette();
    bp.setColor(QPalette::Window, QColor(24, 26, 28));
    bezel->setPalette(bp);
    bezel->setAutoFillBackground(true);
    LCDPan = new QWidget(MainPanel);
    LCDPan->setObjectName(QStringLiteral("LCDPan"));
    LCDPan->setGeometry(kLcdX, kLcdY, kLcdW, kLcdH);
    QPalette lp = LCDPan->palette();
    lp.setColor(QPalette::Window, Lcd::Black);
    LCDPan->setPalette(lp);
    LCDPan->setAutoFillBackground(true);

    BuildPanelKeys();
    BuildPanelPages();
}

void TLCRForm::BuildPanelKeys()
{
    for (const KeyPlace& k : kKeys) {
        auto* key = new BitmapKey(QString::fromLatin1(k.name), MainPanel);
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

    // Soft keys: the pictures sit in the LCD's right column, the keys beside the glass.
    for (int n = 1; n <= 8; ++n) {
        ViewBtn[n] = new BitmapKey(QStringLiteral("View%1Btn").arg(n), MainPanel);
        ViewIma[n] = new PictureBox(QStringLiteral("View%1Ima").arg(n), LCDPan);
        ViewIma[n]->hide();
    }
    for (int n = 1; n <= 5; ++n) {
        ViewIma[n]->setGeometry(kPageW + 4, 4 + (n - 1) * kSoftKeyH, kLcdW - kPageW - 8, kSoftKeyH - 4);
        ViewBtn[n]->setGeometry(kLcdX + kLcdW + 10, kLcdY + 20 + (n - 1) * kSoftKeyH, 28, 40);
    }
    // The enlarge key under the glass; keys 6 and 7 have no function.
    ViewIma[8]->setGeometry(kPageW + 4, kLcdH - 14, 1, 1);
    ViewBtn[8]->setGeometry(kLcdX + kLcdW - 40, kLcdY + kLcdH + 14, 40, 28);
    ViewIma[6]->setGeometry(0, 0, 1, 1);
    ViewIma[7]->setGeometry(0, 0, 1, 1);
    ViewBtn[6]->setGeometry(kLcdX + 100, kLcdY + kLcdH + 14, 40, 28);
    ViewBtn[7]->setGeometry(kLcdX + 150, kLcdY + kLcdH + 14, 40, 28);

    PowerIma = new PictureBox(QStringLiteral("PowerIma"), MainPanel);
    PowerIma->setGeometry(86, 488, 24, 24);
    WarningIma = new PictureBox(QStringLiteral("WarningIma"), MainPanel);
    WarningIma->setGeometry(712, 480, 24, 24);
    for (int n = 1; n <= 4; ++n) {
        OutputIma[n] = new PictureBox(QStringLiteral("OutputIma%1").arg(n), MainPanel);
        OutputIma[n]->setGeometry(712 + n * 60, 400, 40, 40);
    }
    USBIma = new PictureBox(QStringLiteral("USBIma"), MainPanel);
    USBIma->setGeometry(744, 480, 32, 24);
    LockCompIma = new PictureBox(QStringLiteral("LockCompIma"), LCDPan);
    LockCompIma->setGeometry(kPageW - 30, 2, 24, 20);
    LockCompIma->hide();
}

void TLCRForm::BuildPanelPages()
{
    auto page = [this](const char* name) {
        QWidget* w = Lcd::MakePage(LCDPan, QString::fromLatin1(name));
        w->setGeometry(0, 24, kPageW, kLcdH - 24);
        return w;
    };
    MeasDispPan = page("MeasDispPan");
    MeasSetupPan = page("MeasSetupPan");
    EnlargeDispPan = page("EnlargeDispPan");
    BinMeasPan = page("BinMeasPan");
    BinSetupPan = page("BinSetupPan");
    BinCountPan = page("BinCountPan");

    TypeLab = Lcd::MakeLabel(LCDPan, QStringLiteral("TypeLab"), QString(), 6, 2, 160, 20, 10);
    FreqTypeLab = Lcd::MakeLabel(LCDPan, QStringLiteral("FreqTypeLab"), QString(), 170, 2, 200, 20, 10);
    ALCErrorLab = Lcd::MakeLabel(LCDPan, QStringLiteral("ALCErrorLab"), QStringLiteral("ALC ERROR"), 380, 2,
                                 120, 20, 10);
    Lcd::SetFontColour(ALCErrorLab, Lcd::Red);
    ALCErrorLab->hide();

    auto value = [](QWidget* parent, const char* name, int x, int y, int w, int h, int pt) {
        return Lcd::MakeLabel(parent, QString::fromLatin1(name), QString(), x, y, w, h, pt,
                              Qt::AlignRight | Qt::AlignVCenter);
    };
    auto unit = [](QWidget* parent, const char* name, int x, int y, int w, int h) {
        auto* ima = new PictureBox(QString::fromLatin1(name), parent);
        ima->setGeometry(x, y, w, h);
        return ima;
    };
    MeasDispFunc1ValueSta = value(MeasDispPan, "MeasDispFunc1ValueSta", 120, 110, 320, 64, 40);
    MeasDispFunc1UnitIma = unit(MeasDispPan, "MeasDispFunc1UnitIma", 448, 130, 60, 36);
    MeasDispFunc2ValueSta = value(MeasDispPan, "MeasDispFunc2ValueSta", 120, 180, 320, 64, 40);
    MeasDispFunc2UnitIma = unit(MeasDispPan, "MeasDispFunc2UnitIma", 448, 200, 60, 36);
    MeasDispMon1ValueSta = value(MeasDispPan, "MeasDispMon1ValueSta", 80, 300, 160, 32, 19);
    MeasDispMon1UnitIma = unit(MeasDispPan, "MeasDispMon1UnitIma", 244, 306, 40, 22);
    MeasDispMon2ValueSta = value(MeasDispPan, "MeasDispMon2ValueSta", 340, 300, 160, 32, 19);
    MeasDispMon2UnitIma = unit(MeasDispPan, "MeasDispMon2UnitIma", 504, 306, 40, 22);

    EnlaDispFunc1ValueSta = value(EnlargeDispPan, "EnlaDispFunc1ValueSta", 20, 40, 440, 80, 52);
    EnlaDispFunc1UnitIma = unit(EnlargeDispPan, "EnlaDispFunc1UnitIma", 468, 64, 60, 36);
    EnlaDispFunc2ValueSta = value(EnlargeDispPan, "EnlaDispFunc2ValueSta", 20, 140, 440, 80, 52);
    EnlaDispFunc2UnitIma = unit(EnlargeDispPan, "EnlaDispFunc2UnitIma", 468, 164, 60, 36);
    EnlDispMon1ValueSta = value(EnlargeDispPan, "EnlDispMon1ValueSta", 20, 250, 200, 48, 32);
    EnlaDispMon1UnitIma = unit(EnlargeDispPan, "EnlaDispMon1UnitIma", 224, 262, 40, 22);
    EnlDispMon2ValueSta = value(EnlargeDispPan, "EnlDispMon2ValueSta", 280, 250, 200, 48, 32);
    EnlaDispMon2UnitIma = unit(EnlargeDispPan, "EnlaDispMon2UnitIma", 484, 262, 40, 22);
    EnlaPassFailLab = Lcd::MakeLabel(EnlargeDispPan, QStringLiteral("EnlaPassFailLab"), QString(), 20, 330, 200, 40,
                                     26);

    BinMeasFunc1ValueSta = value(BinMeasPan, "BinMeasFunc1ValueSta", 120, 90, 300, 48, 28);
    BinMeasFunc1UnitIma = unit(BinMeasPan, "BinMeasFunc1UnitIma", 428, 100, 60, 36);
    BinMeasFunc2ValueSta = value(BinMeasPan, "BinMeasFunc2ValueSta", 120, 150, 300, 48, 28);
    BinMeasFunc2UnitIma = unit(BinMeasPan, "BinMeasFunc2UnitIma", 428, 160, 60, 36);
    BinMeasMessage1 = Lcd::MakeLabel(BinMeasPan, QStringLiteral("BinMeasMessage1"), QString(), 40, 230, 160, 40, 24);
    BinMeasMessage2 = Lcd::MakeLabel(BinMeasPan, QStringLiteral("BinMeasMessage2"), QString(), 220, 230, 160, 40, 24);
    BinMeasMessage3 = Lcd::MakeLabel(BinMeasPan, QStringLiteral("BinMeasMessage3"), QString(), 400, 230, 100, 40, 24);

    for (int n = 1; n <= 9; ++n) {
        BinCountResultLab[n] = Lcd::MakeLabel(BinCountPan, QStringLiteral("BinCountResultLab%1").arg(n),
                                              QStringLiteral(" ---"), 400, 40 + (n - 1) * 28, 120, 24, 12);
        Lcd::SetFontColour(BinCountResultLab[n], Lcd::White);
    }
    BinCountAuxLab = Lcd::MakeLabel(BinCountPan, QStringLiteral("BinCountAuxLab"), QStringLiteral(" ---"), 400,
                                    40 + 9 * 28, 120, 24, 12);
    BinCountOutLab = Lcd::MakeLabel(BinCountPan, QStringLiteral("BinCountOutLab"), QStringLiteral(" ---"), 400,
                                    40 + 10 * 28, 120, 24, 12);
    Lcd::SetFontColour(BinCountAuxLab, Lcd::White);
    Lcd::SetFontColour(BinCountOutLab, Lcd::White);

    InputValuePan = new QWidget(LCDPan);
    InputValuePan->setObjectName(QStringLiteral("InputValuePan"));
    InputValuePan->setGeometry(0, kLcdH - 40, kPageW, 40);
    InputValueEdit = Lcd::MakeLabel(InputValuePan, QStringLiteral("InputValueEdit"), QString(), 150, 4, 300, 32, 16);
    InputValuePan->hide();
}
