// The comparator nominal and limit table: StoreCompValue stores one value,
// draws it with its unit picture on every page that shows it and sends it;
// EditLimitTable clears limits and sends again what it cleared.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "panel/core/CompText.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"

#include <QLabel>

namespace {
enum class Family { Capacitance, Inductance, Resistance, Dcr, PhaseRad, PhaseDeg, Frame };

// Unit numbers are relative to the family: unit 3 is Mohm for Resistance but Kohm for Dcr, which
// starts one step lower. Slot 0 of stems is never read, since PictureName accepts only units 1 to
// 4.
struct FamilyRow {
    Family family;
    const char* stems[5];   // picture stem of unit 1..4; "" for no picture
    const char* text;       // family text handed to the limit command
};
constexpr FamilyRow kFamilies[] = {
    {Family::Capacitance, {"", "pF", "nF", "uF", "mF"}, "F"},
    {Family::Inductance, {"", "uH", "mH", "H", "KH"}, "H"},
    {Family::Resistance, {"", "ohm", "Kohm", "Mohm", ""}, "ohm"},
    {Family::Dcr, {"", "DCRmohm", "ohm", "Kohm", "Mohm"}, "ohm"},
    {Family::PhaseRad, {"", "0rr", "0rr", "0rr", ""}, "theta_r"},
    {Family::PhaseDeg, {"", "0d0", "0d0", "0d0", ""}, "theta_d"},
    {Family::Frame, {"", "", "", "", ""}, ""},
};

const FamilyRow& RowOf(Family f)
{
    for (const FamilyRow& r : kFamilies)
        if (r.family == f)
            return r;
    return kFamilies[0];
}

Family PrimaryFamily(int function)
{
    if (function <= 4)
        return Family::Capacitance;
    if (function <= 8)
        return Family::Inductance;
    return function == Function::Dcr ? Family::Dcr : Family::Resistance;
}

// Functions not listed have no unit for the second row; Frame makes the setup pages show the frame
// picture instead.
Family SecondRowFamily(int function)
{
    switch (function) {
    case 1: case 3: case 5: case 7: case 11: return Family::Resistance;
    case 13: return Family::PhaseRad;
    case 14: return Family::PhaseDeg;
    default: return Family::Frame;
    }
}

// Lower limits are fields 4 to 13 and upper limits 19 to 28, both for rows 1 to 10. Fields 14 and
// 15 belong to the nominal.
bool IsLimitField(int field) { return (field >= 4 && field <= 13) || (field >= 19 && field <= 28); }
bool IsSecondRow(int field) { return field == 13 || field == 28; }
// Holds for limit fields only: 6 and 21 both give row 3, 13 and 28 both give row 10.
int RowOfField(int field) { return field <= 13 ? field - 3 : field - 18; }
bool IsNavyBin(int bin) { return (bin >= 1 && bin <= 3) || (bin >= 7 && bin <= 9); }

// The look of one comparator value: its family and the suffixes of the cell
// (BIN SETUP, MEAS SETUP) and of its BIN COUNT twin.
struct Look {
    Family family;
    QString cell;
    QString count;     // empty: the BIN COUNT cell shows no picture
    bool percent = false;
};

struct LookContext {
    int page, field, function, bins, aux, mode;
    bool now;
};

// The order of the tests matters. On the setup pages a second row without a unit keeps its frame
// even under the cursor; after that the cursor wins over the bin colouring. Bin 2 on BIN SETUP
// with one bin set is navy and beyond the count, so both suffixes are _NGray. What matches no test
// keeps _BG.
Look ChooseLook(const LookContext& c)
{
    const Family p = PrimaryFamily(c.function), s = SecondRowFamily(c.function);
    const bool second = IsSecondRow(c.field);
    const bool setupPage = c.page == 0 || c.page == 5;
    // 0 for the nominal and the second row, so the bin tests below pass them by.
    const int bin = IsLimitField(c.field) && !second ? RowOfField(c.field) : 0;
    const bool active = bin >= 1 && bin <= c.bins;
    const QString plain = (p == Family::Resistance || p == Family::Dcr) ? QStringLiteral("_NW") : QStringLiteral("_BW");

    Look look {p, QStringLiteral("_BG"), QStringLiteral("_BG")};
    if (second && setupPage && s == Family::Frame)
        look = {Family::Frame, QStringLiteral("_B"), QString()};
    else if (c.now)
        look = {second && setupPage ? s : p, QStringLiteral("_G"), QStringLiteral("_BW")};
    else if (second && (setupPage || c.page == 4) && s != Family::Frame)
        look = {s, c.aux == 1 ? QStringLiteral("_B") : QStringLiteral("_BG"),
                c.aux == 1 ? QStringLiteral("_BW") : QStringLiteral("_BG")};
    else if (bin >= 1 && setupPage)
        look = IsNavyBin(bin) ? Look {p, active ? QStringLiteral("_NG") : QStringLiteral("_NGray"),
                                      active ? QStringLiteral("_NW") : QStringLiteral("_NGray")}
                              : Look {p, active ? QStringLiteral("_B") : QStringLiteral("_BG"),
                                      active ? plain : QStringLiteral("_BG")};
    else if ((c.page <= 2 || c.page == 4 || c.page == 5) && (c.field == 14 || c.field == 15 || active))
        look = {p, QStringLiteral("_B"), plain};

    // PER limits of the bins are percentages on BIN SETUP.
    if (c.page == 5 && c.mode == 2 && bin >= 1) {
        // Only the BIN COUNT suffix changes here; the cell keeps the one chosen above. For a
        // resistance this replaces _NW with _BW on an active bin that is not navy.
        look.percent = true;
        if (c.now)
            look.count = QStringLiteral("_BW");
        else if (IsNavyBin(bin))
            look.count = active ? QStringLiteral("_NW") : QStringLiteral("_NGray");
        else
            look.count = active ? QStringLiteral("_BW") : QStringLiteral("_BG");
    }
    return look;
}

// The picture file name of a cell (without the folder); "" for no picture.
QString PictureName(Family family, int unit, const QString& suffix, bool percent)
{
    if (family == Family::Frame)
        return suffix.isEmpty() ? QString() : QStringLiteral("ViewParaBinFrame_B.bmp");
    if (percent && unit == 1)
        return QStringLiteral("ViewParaPer") + suffix + QStringLiteral(".bmp");
    // Guards the stems array. Capacitance with unit 2 and _B gives ViewParanF_B.bmp.
    if (unit < 1 || unit > 4 || suffix.isEmpty())
        return QString();
    const char* stem = RowOf(family).stems[unit];
    return *stem ? QStringLiteral("ViewPara") + QString::fromLatin1(stem) + suffix + QStringLiteral(".bmp") : QString();
}
} // namespace

// Limits lie in pairs by side, lower at 0 and upper at 1: side 1 in mode 3 reads its value from
// CompLimits[7] and its unit from CompLimits[9]. Mode 2 keeps no unit and reports 1, the unit
// PictureName needs for the percent picture. Outside modes 1 to 3 the answer is zero with unit 1.
std::pair<int64_t, int> FrontPanel::ModeLimit(int side, int row) const
{
    switch (st_.CompMode) {
    case 1: return {st_.CompLimits[side][row], int(st_.CompLimits[2 + side][row])};
    case 2: return {st_.CompLimits[4 + side][row], 1};
    case 3: return {st_.CompLimits[6 + side][row], int(st_.CompLimits[8 + side][row])};
    default: return {0, 1};
    }
}

// Clears only the limits of the mode in force. The cleared unit is 1, not 0, since unit 0 has no
// picture.
void FrontPanel::ClearLimitSide(int side, int row)
{
    switch (st_.CompMode) {
    case 1: st_.CompLimits[side][row] = 0; st_.CompLimits[2 + side][row] = 1; break;
    case 2: st_.CompLimits[4 + side][row] = 0; break;
    case 3: st_.CompLimits[6 + side][row] = 0; st_.CompLimits[8 + side][row] = 1; break;
    default: break;
    }
}

// value is in hundred-thousandths of the unit: 150000 with unit 2 of a capacitance is 1.5 nF.
// Limits go into st_, the nominal into the settings. Drawing does not depend on send; only Send
// lets the command out.
void FrontPanel::StoreCompValue(int64_t value, int unit, int field, const QString& highlight, SendMode send)
{
    const double x = static_cast<double>(value) / 100000.0;
    const QString text = QStringLiteral(" ") + CompText::ValueText(x);
    const bool sending = send == SendMode::Send;
    const LookContext ctx {core_->CurrentPage(), field, Settings().MeasFunction, st_.CompBins, st_.CompAux, st_.CompMode,
                           highlight == QLatin1String("Now")};
    const Look look = ChooseLook(ctx);
    auto file = [this](const QString& name) { return pictureDir_ + name; };

    if (IsLimitField(field)) {
        const int row = RowOfField(field), side = field <= 13 ? 0 : 1;
        const int64_t stored = value;
        switch (st_.CompMode) {
        // Must precede SendBinLimits, which is given no values but reads both sides of the row
        // from CompLimits. A change to one side therefore sends the other side's stored limit
        // along with it.
        case 1: st_.CompLimits[side][row] = stored; st_.CompLimits[2 + side][row] = unit; break;
        case 2: st_.CompLimits[4 + side][row] = stored; break;
        case 3: st_.CompLimits[6 + side][row] = stored; st_.CompLimits[8 + side][row] = unit; break;
        default: break;
        }
        const bool second = row == 10;
        QLabel* setupLab = second ? (side ? BinSetupUpLab2nd : BinSetupLowLab2nd)
                                  : (side ? BinSetupUpLab[row] : BinSetupLowLab[row]);
        PictureBox* setupIma = second ? (side ? BinSetupUpUnitIma2nd : BinSetupLowUnitIma2nd)
                                      : (side ? BinSetupUpUnitIma[row] : BinSetupLowUnitIma[row]);
        QLabel* countLab = second ? (side ? BinCountUpLab2nd : BinCountLowLab2nd)
                                  : (side ? BinCountUpLab[row] : BinCountLowLab[row]);
        PictureBox* countIma = second ? (side ? BinCountUpUnitIma2nd : BinCountLowUnitIma2nd)
                                      : (side ? BinCountUpUnitIma[row] : BinCountLowUnitIma[row]);
        setupLab->setText(text);
        setupIma->LoadFromFile(file(PictureName(look.family, unit, look.cell, look.percent)));
        countLab->setText(text);
        countIma->LoadFromFile(file(PictureName(look.family, unit, look.count, look.percent)));
        if (sending)
            SendBinLimits(row, look.percent ? QStringLiteral("Per") : QString::fromLatin1(RowOf(look.family).text));
        return;
    }
    // The nominal takes effect only on these pages; elsewhere the call ends before anything is
    // stored, drawn or sent.
    if ((field != 14 && field != 15) || !(core_->CurrentPage() <= Page::MeasSetup || core_->CurrentPage() == Page::BinMeas || core_->CurrentPage() == Page::BinSetup))
        return;

    // The value is narrowed to 32 bits, so it must stay within 2147483647, about 21474.8 in its
    // unit.
    core_->SetSetting(&PanelSettings::CompNominal, static_cast<int32_t>(value));
    core_->SetSetting(&PanelSettings::CompNomUnit, unit);
    const Family p = PrimaryFamily(Settings().MeasFunction);
    const QString cell = file(PictureName(look.family, unit, look.cell, false));
    MeasSetupNomIma->LoadFromFile(cell);
    MeasSetupNomLab->setText(text);
    BinSetupNomIma->LoadFromFile(cell);
    BinSetupNomLab->setText(text);
    // BIN MEAS and BIN COUNT take fixed suffixes, so the cursor's highlight shows only in the two
    // setup cells above.
    BinMeasNomIma->LoadFromFile(file(PictureName(p, unit, QStringLiteral("_BA"), false)));
    BinMeasNomLab->setText(text);
    BinCountNomIma->LoadFromFile(file(PictureName(p, unit, QStringLiteral("_BW"), false)));
    BinCountNomLab->setText(text);
    if (!sending)
        return;

    // Megohms go out in kilohms and kilohenries in henries; the panel keeps the unit.
    const QString family = QString::fromLatin1(RowOf(look.family).text);
    QString letter = CompText::UnitLetter(family, unit, Settings().MeasFunction == Function::Dcr);
    double v = x;
    // 1.5 with M becomes 1500 with k; for an inductance 1.5 with k becomes 1500 with no letter.
    if (family == QLatin1String("ohm") && letter == QLatin1String("M")) {
        v *= 1000;
        letter = QStringLiteral("k");
    } else if (family == QLatin1String("H") && letter == QLatin1String("k")) {
        v *= 1000;
        letter.clear();
    }
    const QString nominal = CompText::ValueText(v) + letter;
    core_->SetAndVerify(QStringLiteral("COMP:TOL:NOM ") + nominal, QStringLiteral("COMP:TOL:NOM?"), nominal);
}

// The two delete actions work on the row under the cursor, the two clear actions on all ten rows;
// any other action does nothing. Only the limits of the mode in force are cleared.
void FrontPanel::EditLimitTable(const QString& action)
{
    if (action == QLatin1String("Delete") || action == QLatin1String("Delete_Line")) {
        if (!IsLimitField(core_->CursorField()))
            return;
        const int row = RowOfField(core_->CursorField());
        if (action == QLatin1String("Delete")) {
            ClearLimitSide(core_->CursorField() <= 13 ? 0 : 1, row);
            StoreCompValue(0, 1, core_->CursorField(), QString(), SendMode::Send);
            return;
        }
        // The lower side is stored and sent before the upper is cleared, so the first command
        // still carries the old upper limit and the second carries both cleared. Row 2 uses fields
        // 5 and 20.
        ClearLimitSide(0, row);
        StoreCompValue(0, 1, row + 3, QString(), SendMode::Send);
        ClearLimitSide(1, row);
        StoreCompValue(0, 1, row + 18, QString(), SendMode::Send);
        return;
    }
    if (action == QLatin1String("Clear_Table")) {
        if (!Dialogs::AskYesNo(QStringLiteral("Sure you clear all table date ? ")))
            return;
    } else if (action != QLatin1String("Clear_Table_No_Message")) {
        return;
    }
    for (int row = 1; row <= 10; ++row) {
        ClearLimitSide(0, row);
        ClearLimitSide(1, row);
    }
    // Setting the same mode again sends the mode, then redraws and sends rows 1 and 10, now zero.
    SetCompMode(st_.CompMode, SendMode::Send);
}
