#pragma once
// The picture set of the front panel, as data: every file the program loads
// from the picture folder, what kind of picture it is, what it shows and in
// which colours. The panel layout is built around these sizes, so a change
// here must be matched there.
//
//   kind            size     files                                 look
//   KeypadKey       48 x 36  Btn0_1..Btn9_1, BtnDot1, BtnAddReduce1,  dark grey rounded key,
//                            BtnEsc1, BtnTrig1, BtnMeas, BtnSetup     light legend
//   ArrowKey        48 x 36  Up2, Down2, Lift2, Right2              key with a drawn arrow
//   EnterKey        48 x 36  Enter1                                 key, "ENTER" and a return arrow
//   PowerKey        48 x 36  Power_Green, Power_White              key, power symbol in green / white
//   SoftKeyCap      64 x 24  BtnC                                   blank grey soft-key cap
//   Indicator       24 x 24  USB, ViewLockComputer, Warning, Power2 small symbol
//   Terminal        32 x 32  test                                   BNC test terminal on the panel grey
//   SoftKey         80 x 32  View<word>_R / _Y, fixed View... keys,  LCD soft-key label: _R black on lime,
//                            ViewMore1..4, Enlarge, Normal         _Y and fixed keys lime on black framed
//   SoftFrame       80 x 32  ViewParaFrame                          empty framed key
//   SoftBlank       80 x 32  X_AxisBlank                            plain black, nothing drawn
//   LcdCell         64 x 18  ViewParaRange.., ViewParaSRC..,         LCD text cell, colours by suffix
//                            ViewParaZ_0r/0d.., ViewParaABS/REL/0r/0d..
//   LcdUnit         32 x 18  ViewPara<unit>_<suffix>, ViewParaPer_.. LCD unit cell, colours by suffix
//   LcdFrame        32 x 18  ViewParaBinFrame_B                     empty unit cell with a dim frame
//   LcdSymbol       24 x 24  MeasDispFunc8                          theta on MEAS DISPLAY
//   LcdSymbolLarge  36 x 36  BinEnlaDispFunc8                       theta on ENLARGE DISPLAY
//   LcdMonName      48 x 18  MeasDispMonABS, MeasDispMonREL         monitor name on MEAS DISPLAY
//   LcdMonNameLarge 64 x 24  EnlaDispMonABS, EnlaDispMonREL         monitor name on ENLARGE DISPLAY
//   FuncUnit        40 x 24  FuncUnit*                              unit beside a main reading, lime on black
//   MonUnit         30 x 18  MonUnit*                               unit beside a monitor reading
//   AboutPicture   495 x 200 KRT-3100-NoLogo.jpg                    drawing of the bench meter (JPEG)
//
// LCD suffix colours: _B lime/black, _G black/lime, _NG lime/navy, _NGray
// grey/navy, _BG grey/black, _BW and _WB white/black, _NW white/navy, _BA aqua/black.
#include <QColor>
#include <QSize>
#include <QString>
#include <span>

namespace mkpictures {

enum class Kind {
    KeypadKey,
    ArrowKey,
    EnterKey,
    PowerKey,
    SoftKeyCap,
    Indicator,
    Terminal,
    SoftKey,
    SoftFrame,
    SoftBlank,
    LcdCell,
    LcdUnit,
    LcdFrame,
    LcdSymbol,
    LcdSymbolLarge,
    LcdMonName,
    LcdMonNameLarge,
    FuncUnit,
    MonUnit,
    AboutPicture,
};

// Glyph colour on background colour.
enum class Ink {
    LimeOnBlack,  // LCD values, "_B", soft keys offered ("_Y") and fixed keys
    BlackOnLime,  // field under the cursor "_G", option in force "_R"
    LimeOnNavy,   // "_NG"
    GreyOnNavy,   // "_NGray"
    GreyOnBlack,  // "_BG"
    WhiteOnBlack, // "_BW", "_WB"
    WhiteOnNavy,  // "_NW"
    AquaOnBlack,  // "_BA"
    AmberOnBlack, // warning triangle
    KeyLegend,    // light legend on a dark grey key
    KeyGreen,     // power key while the panel is on
    KeyWhite,     // power key while the panel is off
    PanelLight,   // light symbol on the instrument's panel grey
};

struct PictureRow {
    const char* name; // file name in the picture folder
    Kind kind;
    // What to draw. Tokens {ohm} {mu} {deg} {theta} {delta} {minus} stand for
    // the symbols so the sources stay plain ASCII; a '|' breaks the line.
    const char* text;
    Ink ink;
};

struct KindSize {
    Kind kind;
    int width;
    int height;
};

QSize SizeOf(Kind kind);
QColor GlyphColour(Ink ink);
QColor BackColour(Ink ink);
QString ExpandSymbols(const char* text);

// The groups of the table, each in the order the panel meets them.
std::span<const PictureRow> StartupPictures();
std::span<const PictureRow> UnitPictures();
std::span<const PictureRow> PanelKeyPictures();
std::span<const PictureRow> SoftKeyPictures();
std::span<const PictureRow> PickerPictures();
std::span<const PictureRow> LcdCellPictures();
std::span<const PictureRow> ComparatorCellPictures();

} // namespace mkpictures
