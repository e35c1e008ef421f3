// The measurement function: names on every page, the one-line DCR layout with
// what does not apply greyed, the Z-theta pictures, and the nominal re-sent in
// the new function's unit family.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "common/Families.h"
#include "platform/LcdStyle.h"
#include "platform/Pictures.h"

#include <QLabel>

using namespace Families;

namespace {
// Row 0 is empty so that a function code indexes the table directly. An empty secondary name means
// there is none (DCR) or that a picture takes its place (Z-thr, Z-thd).
struct FunctionRow { const char* name; const char* primary; const char* secondary; };
// FunctionCode 1..17: the name sent and shown, the primary and secondary names.
constexpr FunctionRow kFunctions[18] = {
    {"", "", ""},
    {"Cs-Rs", "Cs", "Rs"}, {"Cs-D", "Cs", "D"},   {"Cp-Rp", "Cp", "Rp"}, {"Cp-D", "Cp", "D"},
    {"Lp-Rp", "Lp", "Rp"}, {"Lp-Q", "Lp", "Q"},   {"Ls-Rs", "Ls", "Rs"}, {"Ls-Q", "Ls", "Q"},
    {"Rs-Q", "Rs", "Q"},   {"Rp-Q", "Rp", "Q"},   {"R-X", "R", "X"},     {"DCR", "DCR", ""},
    {"Z-thr", "Z", ""},    {"Z-thd", "Z", ""},    {"Z-D", "Z", "D"},     {"Z-Q", "Z", "Q"},
    {"AUTO_LCZ", "Lp", "Q"},
};

// Tops of the primary reading in the normal and in the DCR layout.
struct Tops { int normal; int dcr; };
// The reading and its unit move by the same distance, 32 on MEAS DISPLAY and 38 on ENLARGE
// DISPLAY, so they stay aligned in both layouts.
constexpr Tops kDispValue {38, 70}, kDispUnit {50, 82}, kEnlaValue {32, 70}, kEnlaUnit {48, 86};

void MoveTop(QWidget* w, int top) { w->move(w->x(), top); }
} // namespace

// Turns the pages into the one-line layout. SetMeasFunction calls this each time DCR is chosen,
// even when it is already shown; positions are absolute, so a repeat does not shift anything. It
// reads the function and monitor words, which must be up to date beforehand.
void FrontPanel::EnterDcrLayout()
{
    // The flag is what later tells SetMeasFunction that there is a layout to undo.
    st_.DCRLayout = true;
    core_->ArmDcrSettle();
    // The name moves with its reading.
    MoveTop(MeasDispFunc1Lab, kDispValue.dcr);
    MoveTop(EnlaDispFunc1Lab, kEnlaValue.dcr);
    MoveTop(MeasDispFunc1ValueSta, kDispValue.dcr);
    MoveTop(MeasDispFunc1UnitIma, kDispUnit.dcr);
    MoveTop(EnlaDispFunc1ValueSta, kEnlaValue.dcr);
    MoveTop(EnlaDispFunc1UnitIma, kEnlaUnit.dcr);
    // The secondary name labels are not in this list: ShowFunctionNames runs afterwards and blanks
    // them with DCR's empty secondary name.
    ShowAll({MeasDispFunc2Ima, MeasDispFunc2ValueSta, MeasDispFunc2UnitIma, EnlaDispFunc2Ima, EnlaDispFunc2ValueSta,
             EnlaDispFunc2UnitIma, MeasDispMon1Ima, MeasDispMon1Lab, MeasDispMon1ValueSta, MeasDispMon1UnitIma,
             EnlaDispMon1Ima, EnlaDispMon1Lab, EnlDispMon1ValueSta, EnlaDispMon1UnitIma, MeasDispMon2Ima,
             MeasDispMon2Lab, MeasDispMon2ValueSta, MeasDispMon2UnitIma, EnlaDispMon2Ima, EnlaDispMon2Lab,
             EnlDispMon2ValueSta, EnlaDispMon2UnitIma, BinMeasFunc2Ima, BinMeasFunc2ValueSta, BinMeasFunc2UnitIma},
            false);
    // These settings stay readable but grey. LeaveDcrLayout turns the same labels lime again, so a
    // label added here must be added there too.
    for (QLabel* l : {MeasDispFreqLab, MeasDispLevelLab, MeasSetupFreqLab, MeasSetupLevelLab, MeasSetupBiasLab,
                      MeasSetupLczLab, MeasSetupAlcLab, BinMeasFreqLab, BinMeasLevelLab, BinMeasAuxLab, BinSetupAuxLab,
                      BinSetupOpenLab, BinSetupLab2nd, BinSetupLowLab2nd, BinSetupUpLab2nd})
        Lcd::SetFontColour(l, Lcd::Grey);
    static constexpr const char* greySrc[4] = {"", "ViewParaSRC30_BG.bmp", "ViewParaSRC50_BG.bmp",
                                               "ViewParaSRC100_BG.bmp"};
    // The check guards the table index; any other word leaves the current picture in place.
    if (Settings().SourceRes >= 1 && Settings().SourceRes <= 3)
        MeasSetupSRCIma->LoadFromFile(PictureFile(QString::fromLatin1(greySrc[Settings().SourceRes])));

    static constexpr const char* greyMonitor[4] = {"ViewParaABS_BG.bmp", "ViewParaREL_BG.bmp", "ViewPara0r_BG.bmp",
                                                   "ViewPara0d_BG.bmp"};
    const std::pair<PictureBox*, QLabel*> monitors[] = {{MeasSetupMon1Ima, MeasSetupMon1Lab},
                                                        {MeasSetupMon2Ima, MeasSetupMon2Lab}};
    // The codes are in the same order as the widget pairs above, as the loop uses one index for
    // both.
    const int codes[] = {Settings().Mon1Param, Settings().Mon2Param};
    for (int i = 0; i < 2; ++i) {
        auto [picture, label] = monitors[i];
        if (IsPictureMonitor(codes[i])) {
            // The table starts at monitor code 6, so 6 picks ABS and 9 picks 0d. IsPictureMonitor
            // must accept nothing outside 6 to 9, or the index leaves the table.
            picture->LoadFromFile(PictureFile(QString::fromLatin1(greyMonitor[codes[i] - 6])));
            picture->show();
            label->hide();
        } else {
            picture->hide();
            label->show();
            Lcd::SetFontColour(label, Lcd::Grey);
        }
    }

    // The nominal matters under DCR only if a monitor is computed from it, so it is greyed just in
    // that case.
    if (IsNominalMonitor(Settings().Mon1Param) || IsNominalMonitor(Settings().Mon2Param)) {
        Lcd::SetFontColour(MeasSetupNomLab, Lcd::Grey);
        static constexpr const char* cap[5] = {"", "pF", "nF", "uF", "mF"};
        static constexpr const char* ind[5] = {"", "uH", "mH", "H", "KH"};
        static constexpr const char* res[5] = {"", "ohm", "Kohm", "Mohm", ""};
        // SetMeasFunction has already stored the new function, so the unit family is the one DCR
        // belongs to, not that of the function being left. The range test in the condition below
        // comes first because it protects the lookup that follows it.
        const char* const* stems = IsCapacitance(Settings().MeasFunction) ? cap : IsInductance(Settings().MeasFunction) ? ind : res;
        // A unit without a greyed picture leaves the cell as it was.
        if (Settings().CompNomUnit >= 1 && Settings().CompNomUnit <= 4 && *stems[Settings().CompNomUnit])
            MeasSetupNomIma->LoadFromFile(
                PictureFile(QStringLiteral("ViewPara%1_BG.bmp").arg(QString::fromLatin1(stems[Settings().CompNomUnit]))));
    }
}

// Undoes EnterDcrLayout: positions first, then visibility, colours and pictures, and the monitors
// last. The nominal's colour is not restored here; SetMeasFunction does that after the names are
// drawn.
void FrontPanel::LeaveDcrLayout()
{
    MoveTop(MeasDispFunc1Lab, kDispValue.normal);
    MoveTop(EnlaDispFunc1Lab, kEnlaValue.normal);
    MoveTop(MeasDispFunc1ValueSta, kDispValue.normal);
    MoveTop(MeasDispFunc1UnitIma, kDispUnit.normal);
    MoveTop(EnlaDispFunc1ValueSta, kEnlaValue.normal);
    MoveTop(EnlaDispFunc1UnitIma, kEnlaUnit.normal);
    // Cleared before the SetMonitor calls below, so the entry state already says normal layout
    // when they run.
    st_.DCRLayout = false;
    ShowAll({MeasDispFunc2ValueSta, MeasDispFunc2UnitIma, EnlaDispFunc2ValueSta, EnlaDispFunc2UnitIma,
             MeasDispMon2ValueSta, MeasDispMon2UnitIma, EnlDispMon2ValueSta, EnlaDispMon2UnitIma, BinMeasFunc2Ima,
             BinMeasFunc2ValueSta, BinMeasFunc2UnitIma},
            true);
    // The two monitor labels at the end have no place in the matching list of EnterDcrLayout,
    // because there they are greyed one by one, depending on their code.
    for (QLabel* l : {MeasDispFreqLab, MeasDispLevelLab, MeasSetupFreqLab, MeasSetupLevelLab, MeasSetupBiasLab,
                      MeasSetupLczLab, MeasSetupAlcLab, BinMeasFreqLab, BinMeasLevelLab, BinMeasAuxLab, BinSetupAuxLab,
                      BinSetupOpenLab, BinSetupLab2nd, BinSetupLowLab2nd, BinSetupUpLab2nd, MeasSetupMon1Lab,
                      MeasSetupMon2Lab})
        Lcd::SetFontColour(l, Lcd::Lime);
    static constexpr const char* src[4] = {"", "ViewParaSRC30_B.bmp", "ViewParaSRC50_B.bmp", "ViewParaSRC100_B.bmp"};
    if (Settings().SourceRes >= 1 && Settings().SourceRes <= 3)
        MeasSetupSRCIma->LoadFromFile(PictureFile(QString::fromLatin1(src[Settings().SourceRes])));
    // Both monitors go back to the instrument, which dropped them for DCR.
    SetMonitor(QStringLiteral("Mon1"), Settings().Mon1Param);
    SetMonitor(QStringLiteral("Mon2"), Settings().Mon2Param);
}

// The code indexes kFunctions without a check; SetMeasFunction has already refused anything
// outside 1 to 17.
void FrontPanel::ShowFunctionNames(int code)
{
    const FunctionRow& f = kFunctions[code];
    // For the two Z-theta functions the angle symbol is a picture, so the secondary name and the
    // function name switch from labels to pictures. The rest of the method does the reverse.
    if (code == 13 || code == 14) {
        const QString symbol = PictureFile(QStringLiteral("MeasDispFunc8.bmp"));
        for (PictureBox* p : {MeasDispFunc2Ima, EnlaDispFunc2Ima, BinMeasFunc2Ima}) {
            p->LoadFromFile(symbol);
            p->show();
        }
        ShowAll({MeasDispFunc2Lab, EnlaDispFunc2Lab, BinMeasFunc2Lab}, false);
        ShowText({MeasDispFunc1Lab, EnlaDispFunc1Lab, BinMeasFunc1Lab}, QStringLiteral("Z"));
        const QString stem = code == 13 ? QStringLiteral("Z_0r") : QStringLiteral("Z_0d");
        // The function field is number 1 on MEAS DISPLAY and MEAS SETUP but 16 on BIN SETUP. With
        // the cursor there the pictures take their selected version, and one flag serves all four.
        const bool selected = ((core_->CurrentPage() == Page::MeasDisplay || core_->CurrentPage() == Page::MeasSetup) && core_->CursorField() == 1)
                              || (core_->CurrentPage() == Page::BinSetup && core_->CursorField() == 16);
        for (PictureBox* p : {MeasDispFuncIma, MeasSetupFuncIma, BinMeasFuncIma, BinSetupFuncIma})
            p->LoadFromFile(CellPicture(stem, selected));
        BinCountFuncIma->LoadFromFile(PictureFile(QStringLiteral("ViewPara%1_WB.bmp").arg(stem)));
        // Under automatic LCZ the labels stay in view instead of the Z-theta pictures. BIN SETUP
        // is the exception and shows its picture either way.
        const bool pictures = Settings().AutoLCZ == 0;
        ShowAll({MeasDispFuncIma, MeasSetupFuncIma, BinMeasFuncIma, BinCountFuncIma}, pictures);
        ShowAll({MeasDispFuncLab, MeasSetupFuncLab, BinMeasFuncLab, BinCountFuncLab}, !pictures);
        BinSetupFuncIma->show();
        BinSetupFuncLab->hide();
        return;
    }
    // Pictures left by an earlier Z-theta function have to go, or they would stay beside the text
    // labels.
    ShowAll({MeasDispFuncIma, MeasSetupFuncIma, BinMeasFuncIma, BinSetupFuncIma, BinCountFuncIma, MeasDispFunc2Ima,
             EnlaDispFunc2Ima, BinMeasFunc2Ima},
            false);
    ShowAll({MeasDispFunc2Lab, EnlaDispFunc2Lab, BinMeasFunc2Lab, MeasDispFuncLab, MeasSetupFuncLab, BinMeasFuncLab,
             BinCountFuncLab, BinSetupFuncLab},
            true);
    ShowText({MeasDispFunc1Lab, EnlaDispFunc1Lab, BinMeasFunc1Lab}, QString::fromLatin1(f.primary));
    ShowText({MeasDispFunc2Lab, EnlaDispFunc2Lab, BinMeasFunc2Lab}, QString::fromLatin1(f.secondary));
    const QString name = QStringLiteral(" ") + QString::fromLatin1(f.name);
    // Under automatic LCZ the three setting pages keep showing "AUTO_LCZ".
    if (Settings().AutoLCZ == 0)
        ShowText({MeasDispFuncLab, MeasSetupFuncLab, BinMeasFuncLab}, name);
    // These two pages follow the function itself, even while automatic LCZ is on.
    ShowText({BinSetupFuncLab, BinCountFuncLab}, name);
}

// The order matters: the word is stored first because the layout and nominal steps read it, the
// layout is settled before the names are drawn, and the nominal follows the FUNC command so that
// it reaches the instrument under the new function.
void FrontPanel::SetMeasFunction(int code)
{
    if (code < 1 || code > 17)
        return;
    // Automatic LCZ is a display: the instrument's function stays the word.
    if (code != Function::AutoLcz)
        core_->SetSetting(&PanelSettings::MeasFunction, code);
    // Leaving depends on the flag, not just on the code, so a change between two other functions
    // does not send both monitors again.
    if (code == Function::Dcr)
        EnterDcrLayout();
    else if (st_.DCRLayout)
        LeaveDcrLayout();
    // Row 17 of the table names Lp and Q, which is function 6, so the stored value matches the
    // names shown until the instrument reports another.
    if (code == 17)
        st_.AutoLCZFunction = 6;
    ShowFunctionNames(code);

    const QString name = QString::fromLatin1(kFunctions[code].name);
    // Code 2 sends FUNC Cs-D and expects Cs-D back. With automatic LCZ on nothing is sent, since
    // the instrument chooses the function.
    if (code != 17 && Settings().AutoLCZ == 0)
        core_->SetAndVerify(QStringLiteral("FUNC ") + name, QStringLiteral("FUNC?"), name);

    if (code != Function::Dcr && (IsNominalMonitor(Settings().Mon1Param) || IsNominalMonitor(Settings().Mon2Param)))
        Lcd::SetFontColour(MeasSetupNomLab, Lcd::Lime);
    // Under automatic LCZ the nominal is neither redrawn nor sent from here.
    if (Settings().AutoLCZ != 0)
        return;
    // One nominal exchange per change: from the page being worked on.
    const bool fromMeasSetup = code != Function::Dcr && core_->CurrentPage() == Page::MeasSetup;
    const SendMode send = SendMode::Send;
    // Both calls carry the same value and unit, and exactly one sends. R-X chosen on MEAS SETUP
    // sends through field 15 and redraws 14; DCR chosen there, or a function chosen on another
    // page, sends through 14.
    StoreCompValue(Settings().CompNominal, Settings().CompNomUnit, 15, QString(), fromMeasSetup ? send : SendMode::Redraw);
    StoreCompValue(Settings().CompNominal, Settings().CompNomUnit, 14, QString(), fromMeasSetup ? SendMode::Redraw : send);
}
