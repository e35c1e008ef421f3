/*
 * Turns the text of an edited step cell into a rounded number to write back or a refusal with its
 * range text. The editing handlers mark an item and remember its row; Validate then takes the
 * lowest marked item, lowers the mark and hands the cell's text to CheckCell. The bounds follow
 * from the row's function, units and limit mode as the table holds them at that moment. A refusal
 * stays in the state and is given again by later calls until another cell is checked. Nothing here
 * writes to the table, so the caller has to carry out the returned Outcome.
 */
#include "listtest/core/CellChecks.h"

#include "common/Identity.h"
#include "common/Lookups.h"
#include "common/MeasText.h"
#include "listtest/core/StepTable.h"
#include "platform/core/Convert.h"

#include <cmath>

namespace CellChecks {

namespace {
// Index 0 is a filler so that items count from 1 and 0 can mean "no item". Items 3 and 6, columns
// 8 and 12, are the STD cells that Validate passes over.
constexpr int kItemColumns[9] = {0, 3, 5, 8, 10, 11, 12, 14, 15};

enum class Group { Capacitance, Inductance, Resistance };
// Whatever is in neither list, such as "DCR", "R-X" or an empty text, counts as resistance. A new
// capacitance or inductance function has to be added here, or its units will not be recognised.
Group GroupOf(const QString& function)
{
    const QStringList c = {"Cs-Rs", "Cs-D", "Cp-Rp", "Cp-D"};
    const QStringList l = {"Lp-Rp", "Lp-Q", "Ls-Rs", "Ls-Q"};
    if (c.contains(function))
        return Group::Capacitance;
    if (l.contains(function))
        return Group::Inductance;
    return Group::Resistance;
}

bool Is(const QString& text, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (text == QLatin1String(n))
            return true;
    return false;
}

// A range: inclusive or not at each end; `none` accepts every value.
struct Range {
    double low = 0, high = 0;
    bool lowIn = true, highIn = true;
    // True by default, so a braced Range must end in false to have bounds at all: {0, 1000, true,
    // false} on its own would accept 5000.
    bool none = true;
    bool Accepts(double v) const
    {
        if (none)
            return true;
        return (lowIn ? v >= low : v > low) && (highIn ? v <= high : v < high);
    }
};
constexpr Range Closed(double low, double high) { return {low, high, true, true, false}; }
constexpr Range Open(double low, double high) { return {low, high, false, false, false}; }
constexpr Range kPercent = Closed(-1000, 1000);
// A cell whose row names no known type or unit (a DCR row, or a file's own
// text) still gets bounds, so that what the check writes back fits a list file
// cell: a frequency or level in the range of either of its units, a limit in
// the widest range of all the limits.
constexpr Range kAnyFrequency = {0, 1000, true, false, false};
constexpr Range kAnyLevel = Closed(0, 20);
constexpr Range kAnyLimit = Closed(-100000, 100000);

// The unit is looked at before the limit mode: "Cs-D" with "pF" gives -1000 to 1000, both ends
// excluded, whether or not the mode is "PER". Percent or the widest range applies once the unit is
// not one of the group's.
Range PrimaryRange(const QString& function, const QString& unit, bool per)
{
    switch (GroupOf(function)) {
    case Group::Capacitance:
        if (Is(unit, {"pF", "nF", "uF"}))
            return Open(-1000, 1000);
        if (unit == QLatin1String("mF"))
            return Closed(-10000, 10000);
        break;
    case Group::Inductance:
        // The blank in " H" is part of the unit text as ListNames::PrimaryUnits offers it; without
        // it a henry cell would miss this branch and get the fallback range.
        if (Is(unit, {"uH", "mH", " H"}))
            return Open(-1000, 1000);
        if (unit == QLatin1String("KH"))
            return Closed(-10, 10);
        break;
    case Group::Resistance:
        if (Is(unit, {" ohm", "Kohm"}))
            return Open(-1000, 1000);
        if (unit == QLatin1String("Mohm"))
            return {-100, 100, false, true, false};
        break;
    }
    return per ? kPercent : kAnyLimit;
}

// The five functions with an ohm unit go by the unit first, the D, Q and angle functions by the
// limit mode alone. A function outside these lists, "DCR" for one, gets the widest range even
// under "PER".
Range SecondRange(const QString& function, const QString& unit, bool per)
{
    if (Is(function, {"Cs-Rs", "Cp-Rp", "Lp-Rp", "Ls-Rs", "R-X"})) {
        if (Is(unit, {" ohm", "Kohm"}))
            return Open(-1000, 1000);
        if (unit == QLatin1String("Mohm"))
            return {-100, 100, false, true, false};
        return per ? kPercent : kAnyLimit;
    }
    if (Is(function, {"Cs-D", "Cp-D", "Z-D"}))
        return per ? kPercent : Closed(-10, 10);
    if (Is(function, {"Lp-Q", "Ls-Q", "Rs-Q", "Rp-Q", "Z-Q"}))
        return per ? kPercent : Closed(-100000, 100000);
    // Limits are compared before they are rounded, so 3.141592 is refused even though five
    // decimals would bring it onto the bound.
    if (function == QLatin1String("Z_theta_r"))
        return per ? kPercent : Closed(-3.14159, 3.14159);
    if (function == QLatin1String("Z_theta_d"))
        return per ? kPercent : Closed(-180, 180);
    return kAnyLimit;
}

// The same number can pass in one row and fail in another, because the neighbouring cells choose
// the bounds: a level of 0.05 is accepted under "Level(V)" and refused under "Level(mA)".
Range CellRange(const StepTable& t, int col, int row, const QString& modelName)
{
    const QString function = t.Cell(1, row);
    const bool per = t.Cell(7, row) == QLatin1String("PER");
    switch (col) {
    case 3:
        if (t.Cell(2, row) == QLatin1String("Freq(kHz)"))
            return Closed(0.01, ModelMaxFreqKHz(modelName));
        if (t.Cell(2, row) == QLatin1String("Freq(Hz)"))
            return {10, 1000, true, false, false};
        return kAnyFrequency;
    case 5:
        if (t.Cell(4, row) == QLatin1String("Level(V)"))
            return Closed(0.01, 20);
        if (t.Cell(4, row) == QLatin1String("Level(mA)"))
            return Closed(0.1, 20);
        return kAnyLevel;
    case 10:
    case 11:
        return PrimaryRange(function, t.Cell(9, row), per);
    case 14:
    case 15:
        return SecondRange(function, t.Cell(13, row), per);
    // The STD columns end up here too, with a range that accepts every value.
    default:
        return Range {};
    }
}

// The limit range texts; "%1" stands for "Lower" or "Upper".
struct TextRow {
    const char* key;
    const char* text;
};
// A key is the value's name, a blank, and the unit with its own leading blank, hence the two
// blanks in "primary  ohm" and "primary  H". A percent sign followed by a blank is no place marker
// for QString::arg, so it stays in the text.
constexpr TextRow kLimitTexts[] = {
    {"primary PER", " ''Primary %1'' over  range! -1000 % <= Primary %1 <= 1000 % !"},
    {"primary pF", " ''Primary %1'' over  range! -1000 pF < Primary %1 < 1000 pF !"},
    {"primary nF", " ''Primary %1'' over  range! -1000 nF < Primary %1 < 1000 nF !"},
    {"primary uF", " ''Primary %1'' over  range! -1000 uF < Primary %1 < 1000 uF !"},
    {"primary mF", " ''Primary %1'' over  range! -10000 mF <= Primary %1 <= 10000 mF !"},
    {"primary uH", " ''Primary %1'' over  range! -1000 uH < Primary %1 < 1000 uH !"},
    {"primary mH", " ''Primary %1'' over  range! -1000 mH < Primary %1 < 1000 mH !"},
    {"primary  H", " ''Primary %1'' over  range! -1000  H < Primary %1 < 1000  H !"},
    {"primary KH", " ''Primary %1'' over  range! -10 KH <= Primary %1 <= 10 KH !"},
    {"primary  ohm", " ''Primary %1'' over  range! -1000 ohm < Primary %1 < 1000 ohm !"},
    {"primary Kohm", " ''Primary %1'' over  range! -1000 Kohm < Primary %1 < 1000 Kohm !"},
    {"primary Mohm", " ''Primary %1'' over  range! -100 Mohm <= Primary %1 <= 100 Mohm !"},
    {"second PER", " ''Second %1'' over  range! -1000 % <= Second %1 <= 1000 % !"},
    {"second PER L-Q", " ''Second %1'' over  range! -100 % <= Second %1 <= 100 % !"},
    {"second  ohm", " ''Second %1'' over  range! -1000 ohm < Second %1 < 1000 ohm !"},
    {"second Kohm", " ''Second %1'' over  range! -1000 Kohm < Second %1 < 1000 Kohm !"},
    {"second Mohm", " ''Second %1'' over  range! -100 Mohm <= Second %1 <= 100 Mohm !"},
    {"second D C", " ''Second %1'' over  range! -10 <= Second %1 < 10 !"},
    {"second D Z", " ''Second %1'' over  range! -10 < Second %1 < 10 !"},
    {"second Q", " ''Second %1'' over  range! -100000 < Second %1 < 100000 !"},
    {"second r", " ''Second %1'' over  range! -3.14159 r  <= Second %1 <= 3.14159 r  !"},
    {"second d", " ''Second %1'' over  range! -180 degree  <= Second %1 <= 180 degree  !"},
    {"primary any", " ''Primary %1'' over  range! -100000 <= Primary %1 <= 100000 !"},
    {"second any", " ''Second %1'' over  range! -100000 <= Second %1 <= 100000 !"},
};
// The inductance group's percent text for the lower limit lacks a blank before "%".
constexpr char kPrimaryLowerPerInductance[] = " ''Primary Lower'' over  range! -1000% <= Primary Lower <= 1000 % !";

// One arg call fills both markers of a text, since QString::arg replaces every occurrence of the
// lowest-numbered marker. A key without a row yields an empty text, so a key added to LimitKey
// needs a row in kLimitTexts.
QString LimitText(const QString& key, bool lower)
{
    for (const TextRow& r : kLimitTexts)
        if (key == QLatin1String(r.key))
            return QString::fromLatin1(r.text).arg(lower ? QStringLiteral("Lower") : QStringLiteral("Upper"));
    return QString();
}

// The key of the limit text for the row (the mode decides first, unlike the check).
QString LimitKey(const StepTable& t, int row, bool primary, bool* perInductance)
{
    // The perInductance flag is written in the primary percent branch and nowhere else, so the
    // caller has to start it at false.
    const QString function = t.Cell(1, row);
    const bool per = t.Cell(7, row) == QLatin1String("PER");
    if (primary) {
        const bool inductance = GroupOf(function) == Group::Inductance;
        const QString unit = t.Cell(9, row);
        if (per) {
            *perInductance = inductance;
            return QStringLiteral("primary PER");
        }
        // An unlisted unit, for instance one loaded from a file, falls back to the "any" key, so
        // LimitText still finds a row for it.
        const bool known = inductance ? Is(unit, {"uH", "mH", " H", "KH"})
                                      : Is(unit, {"pF", "nF", "uF", "mF", " ohm", "Kohm", "Mohm"});
        return known ? QStringLiteral("primary ") + unit : QStringLiteral("primary any");
    }
    if (Is(function, {"Cs-Rs", "Cp-Rp", "Lp-Rp", "Ls-Rs", "R-X"})) {
        if (per)
            return QStringLiteral("second PER");
        const QString unit = t.Cell(13, row);
        return Is(unit, {" ohm", "Kohm", "Mohm"}) ? QStringLiteral("second ") + unit : QStringLiteral("second any");
    }
    if (Is(function, {"Cs-D", "Cp-D"}))
        return per ? QStringLiteral("second PER") : QStringLiteral("second D C");
    if (function == QLatin1String("Z-D"))
        return per ? QStringLiteral("second PER") : QStringLiteral("second D Z");
    if (Is(function, {"Lp-Q", "Ls-Q"}))
        return per ? QStringLiteral("second PER L-Q") : QStringLiteral("second Q");
    if (Is(function, {"Rs-Q", "Rp-Q", "Z-Q"}))
        return per ? QStringLiteral("second PER") : QStringLiteral("second Q");
    if (function == QLatin1String("Z_theta_r"))
        return per ? QStringLiteral("second PER") : QStringLiteral("second r");
    if (function == QLatin1String("Z_theta_d"))
        return per ? QStringLiteral("second PER") : QStringLiteral("second d");
    return QStringLiteral("second any");
}

// Digits before the point use up the precision first, and what is left caps the decimals. For
// 123.456 with 2 decimals and precision 5, intDigits is 3, keep is 2 and the result is 123.46. A
// value below 1 spends no digit on its leading zero.
double Rounded(double v, int decimals, int precision)
{
    const double whole = std::floor(std::fabs(v));
    const int intDigits = whole < 1 ? 0 : static_cast<int>(QString::number(whole, 'f', 0).size());
    const int keep = std::min(decimals, precision - intDigits);
    if (keep >= 0)
        return StrToFloat(FormatDecimals(v, keep));
    // Here the whole part has more digits than the precision allows. 1234567 with precision 5
    // gives keep -2 and unit 100, so 12345.67 is rounded to 12346 and scaled back to 1234600.
    const double unit = std::pow(10.0, -keep);
    return StrToFloat(FormatDecimals(v / unit, 0)) * unit;
}

// Decimals of a limit by its magnitude.
int LimitDecimals(double v)
{
    // Each further whole digit costs one decimal, so values from 1 up to 999999 keep six digits in
    // total: five decimals for 5.5, one for 12345.6.
    const double m = std::fabs(v);
    return m < 10 ? 5 : m < 100 ? 4 : m < 1000 ? 3 : m < 10000 ? 2 : m < 100000 ? 1 : 0;
}
} // namespace

double RoundedTo(double v, int decimals, int precision) { return Rounded(v, decimals, precision); }

int ItemOfColumn(int col)
{
    // Starting at 1 leaves the filler out, so column 0 gives 0 like any column that is not in the
    // list.
    for (int item = 1; item <= 8; ++item)
        if (kItemColumns[item] == col)
            return item;
    return 0;
}

// The inverse of ItemOfColumn; an item outside 1 to 8 gives column 0, which has no range text.
int ColumnOfItem(int item) { return item >= 1 && item <= 8 ? kItemColumns[item] : 0; }

QString RangeText(const StepTable& t, int col, int row, const QString& modelName)
{
    switch (col) {
    case 3:
        if (t.Cell(2, row) == QLatin1String("Freq(kHz)")) {
            const QString max = ModelMaxFreqText(modelName);
            return QStringLiteral(" ''Freq_Level'' over  range! 0.01 kHz <= Freq_Value <=")
                + (max.isEmpty() ? QString() : QLatin1Char(' ') + max + QStringLiteral(" kHz !"));
        }
        if (t.Cell(2, row) == QLatin1String("Freq(Hz)"))
            return QStringLiteral(" ''Freq_level'' over  range! 10 Hz < Freq_Value < 1000 Hz !");
        return QStringLiteral(" ''Freq_Value'' over  range! 0 <= Freq_Value < 1000 !");
    case 5:
        if (t.Cell(4, row) == QLatin1String("Level(V)"))
            return QStringLiteral(" ''Level(V)_Value'' over  range! 0.01 V <= Level(V)_Value <= 20 V !");
        if (t.Cell(4, row) == QLatin1String("Level(mA)"))
            return QStringLiteral(" ''Level(mA)_Value'' over  range! 0.1 mA <= Level(mA)_Value <= 20 mA !");
        return QStringLiteral(" ''Level_Value'' over  range! 0 <= Level_Value <= 20 !");
    case 10:
    case 11:
    case 14:
    case 15: {
        // Columns 10 and 14 hold the lower limits, 11 and 15 the upper ones; up to column 11 the
        // limit belongs to the primary value.
        const bool lower = col == 10 || col == 14;
        bool perInductance = false;
        const QString key = LimitKey(t, row, col <= 11, &perInductance);
        if (perInductance && lower)
            return QString::fromLatin1(kPrimaryLowerPerInductance);
        return LimitText(key, lower);
    }
    default:
        return QString();
    }
}

Verdict CheckCell(const StepTable& table, int col, int row, const QString& cellText, const QString& modelName,
                  bool decimalComma)
{
    Verdict verdict;
    double v = 0;
    if (!TryStrToFloat(NormalizeNumberText(cellText, decimalComma), &v)) {
        // Refused like a value out of range, so the cell is emptied and the error waits.
        verdict.rangeText = RangeText(table, col, row, modelName);
        return verdict;
    }
    int decimals = 0;
    // Frequency and level are rounded before the range check, so the number compared is the number
    // written. 999.96 under "Freq(Hz)" becomes 1000 and is refused at the excluded upper end,
    // while a level of 20.004 becomes 20 and passes.
    if (col == 3) {
        // The magnitude before rounding picks the decimals, so 9.9996 rounds to 10 and is still
        // formatted with three.
        decimals = v < 10 ? 3 : v < 100 ? 2 : 1;
        v = Rounded(v, decimals, 5);
    } else if (col == 5) {
        decimals = 2;
        v = Rounded(v, decimals, 5);
    }
    if (!CellRange(table, col, row, modelName).Accepts(v)) {
        verdict.rangeText = RangeText(table, col, row, modelName);
        return verdict;
    }
    if (col != 3 && col != 5) {
        // Limits are checked unrounded, then written with the decimals of their magnitude.
        decimals = LimitDecimals(v);
        // For example -12.34567 gets four decimals from its magnitude and becomes -12.3457.
        v = Rounded(v, decimals, v >= 0 ? 7 : 8);
    }
    verdict.accepted = true;
    verdict.text = FormatDecimals(v, decimals);
    return verdict;
}

void StepCellState::TextEdited(int col, int row)
{
    const int item = ItemOfColumn(col);
    // The first change of an edit stores the row; further keystrokes find the mark raised and
    // change nothing until Validate lowers it.
    if (item > 0 && !edited_[item]) {
        edited_[item] = true;
        pendingRow_ = row;
    }
}

void StepCellState::EnterPressed(int col, int row)
{
    const int item = ItemOfColumn(col);
    // Enter marks the cell even if its text was not changed, so an untouched value is checked as
    // well, and it replaces a row stored earlier.
    if (item > 0) {
        edited_[item] = true;
        pendingRow_ = row;
    }
}

void StepCellState::GridLeft(int col, int row)
{
    // Leaving the grid raises no mark of its own, so a cell that was merely visited is not
    // checked.
    const int item = ItemOfColumn(col);
    if (item > 0 && edited_[item])
        pendingRow_ = row;
}

Outcome StepCellState::Validate(const StepTable& table, const QString& modelName, bool decimalComma,
                                bool& validationFailed)
{
    // The scan goes by item number, not by the order of editing, and one call deals with one mark.
    int item = 1;
    while (item <= 8 && !edited_[item])
        ++item;
    // With no mark raised, a pending error is reported again. Its text is built anew from the
    // table, so a unit changed since the refusal changes the bounds shown.
    if (item > 8) {
        if (!errorPending_)
            return {};
        validationFailed = true;
        return {Outcome::Action::Refuse, errorCol_, errorRow_, QString(),
                QStringLiteral("Step") + QString::number(errorRow_)
                    + RangeText(table, errorCol_, errorRow_, modelName)};
    }
    const int row = pendingRow_;
    // The mark and its row are used up before the tests below, so an early return cannot leave the
    // same mark to be found by the next call.
    edited_[item] = false;
    pendingRow_ = 0;
    // The STD cells are never checked; a mark without a step row has nothing to
    // check, and the title row is never written.
    if (item == 3 || item == 6 || row < 1 || row >= table.RowCount())
        return {};
    // The old error is dropped after the early return above, not before it, so a mark on an STD
    // cell or one without a row leaves a pending error standing.
    errorRow_ = errorCol_ = 0;
    errorPending_ = false;
    const int col = ColumnOfItem(item);
    const Verdict verdict = CheckCell(table, col, row, table.Cell(col, row), modelName, decimalComma);
    // The shared latch is lowered by an accepted check and raised by a refusal; the empty outcomes
    // above leave it as it was.
    if (verdict.accepted) {
        validationFailed = false;
        return {Outcome::Action::Write, col, row, verdict.text, QString()};
    }
    errorRow_ = row;
    errorCol_ = col;
    errorPending_ = true;
    validationFailed = true;
    return {Outcome::Action::Refuse, col, row, QString(), QStringLiteral("Step") + QString::number(row) + verdict.rangeText};
}

} // namespace CellChecks
