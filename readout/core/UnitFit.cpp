/*
 * Turns a converted value text into what the display shows: full text, bare number and unit
 * picture name. FitResultToUnit cuts the text into number and prefix, then picks a constant table
 * by slot, function code and monitor code. FitUnit handles units with prefixes, keeping or
 * rescaling the value by the prefix's row; FitPlain brings dimensionless values, angles, percent
 * and volts to the base unit and limits them. Where no table applies, the text passes through
 * unchanged with an empty picture name. The tables are constant, so no call depends on an earlier
 * one.
 */
#include "readout/core/UnitFit.h"
#include "common/Families.h"

#include "common/MeasText.h"
#include "platform/core/Convert.h"

#include <array>
#include <cmath>
#include <limits>

namespace {
// FitUnit compares a rule's limit with this value to skip the number conversion; in a plain
// quantity no finite value reaches it.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
const QString kOverload = QStringLiteral("OVERLOAD");

// What happens to a value of one prefix: Keep leaves the text as converted (after
// the limit check), Rescale reformats number * factor with the new prefix text,
// MicroFloor is Rescale with the microsiemens floor for values too small to show.
enum class Act { Keep, Rescale, MicroFloor };

// One row of a unit's table. The '\0' row must come last, because FitUnit takes the last row as
// the fallback without looking at its prefix.
struct PrefixRule {
    char prefix; // '\0': any other prefix
    Act act;
    double factor;
    double limit; // number * factor >= limit gives OVERLOAD
    // Goes between number and unit in place of the old prefix: " p" before "F", or two blanks for
    // the base unit.
    const char* tag;
    const char* funcPicture;
    const char* monPicture;
};

struct UnitRules {
    const char* unit;
    const char* overloadFuncPicture;
    const char* overloadMonPicture;
    const PrefixRule* rules;
    std::size_t count;
};

// 500 f becomes 0.5 p. A blank prefix has no row of its own and falls to the last one, shown in
// farad.
constexpr std::array<PrefixRule, 6> kCapacitance { {
    { 'p', Act::Keep, 1, kNoLimit, "", "FuncUnitC_pF.bmp", "MonUnitC_pF.bmp" },
    { 'n', Act::Keep, 1, kNoLimit, "", "FuncUnitC_nF.bmp", "MonUnitC_nF.bmp" },
    { 'u', Act::Keep, 1, kNoLimit, "", "FuncUnitC_uF.bmp", "MonUnitC_uF.bmp" },
    { 'm', Act::Keep, 1, 10000, "", "FuncUnitC_mF.bmp", "MonUnitC_mF.bmp" },
    { 'f', Act::Rescale, 0.001, kNoLimit, " p", "FuncUnitC_pF.bmp", "MonUnitC_pF.bmp" },
    { '\0', Act::Keep, 1, kNoLimit, "", "FuncUnitF.bmp", "MonUnitC_F.bmp" },
} };

// Megahenry: the primary shows kilohenry (below 10 kH), the ABS monitor henry.
// For the monitor "x 1000 below 10, then x 1000 below 10000" is one step of x 1e6.
constexpr std::array<PrefixRule, 7> kInductancePrimary { {
    { 'n', Act::Rescale, 0.001, kNoLimit, " u", "FuncUnitL_uH.bmp", nullptr },
    { 'u', Act::Keep, 1, kNoLimit, "", "FuncUnitL_uH.bmp", nullptr },
    { 'm', Act::Keep, 1, kNoLimit, "", "FuncUnitL_mH.bmp", nullptr },
    { ' ', Act::Keep, 1, kNoLimit, "", "FuncUnitL_H.bmp", nullptr },
    { 'k', Act::Rescale, 1000, 10000, "  ", "FuncUnitL_H.bmp", nullptr },
    { 'M', Act::Rescale, 1000, 10, " k", "FuncUnitL_KH.bmp", nullptr },
    { '\0', Act::Keep, 1, kNoLimit, "", "FuncUnitL_H.bmp", nullptr },
} };
// Both limits stand for 10000 H: 9.5 k is shown as 9500 H, while 12 k and 0.02 M come to 12000 and
// 20000 and give OVERLOAD.
constexpr std::array<PrefixRule, 7> kInductanceMonitor { {
    { 'n', Act::Rescale, 0.001, kNoLimit, " u", nullptr, "MonUnitL_uH.bmp" },
    { 'u', Act::Keep, 1, kNoLimit, "", nullptr, "MonUnitL_uH.bmp" },
    { 'm', Act::Keep, 1, kNoLimit, "", nullptr, "MonUnitL_mH.bmp" },
    { ' ', Act::Keep, 1, kNoLimit, "", nullptr, "MonUnitL_H.bmp" },
    { 'k', Act::Rescale, 1000, 10000, "  ", nullptr, "MonUnitL_H.bmp" },
    { 'M', Act::Rescale, 1000000, 10000, "  ", nullptr, "MonUnitL_H.bmp" },
    { '\0', Act::Keep, 1, kNoLimit, "", nullptr, "MonUnitL_H.bmp" },
} };

// The M and G rows share one ceiling of 100 Mohm: 0.05 G is shown as 50 M, while 0.2 G comes to
// 200 and gives OVERLOAD.
constexpr std::array<PrefixRule, 7> kResistance { {
    { ' ', Act::Keep, 1, kNoLimit, "", "FuncUnitohm_ohm.bmp", "MonUnitohm_ohm.bmp" },
    { 'k', Act::Keep, 1, kNoLimit, "", "FuncUnitohm_K.bmp", "MonUnitohm_K.bmp" },
    { 'M', Act::Keep, 1, 100, "", "FuncUnitohm_M.bmp", "MonUnitohm_M.bmp" },
    { 'G', Act::Rescale, 1000, 100, " M", "FuncUnitohm_M.bmp", "MonUnitohm_M.bmp" },
    { 'm', Act::Rescale, 0.001, kNoLimit, "  ", "FuncUnitohm_ohm.bmp", "MonUnitohm_ohm.bmp" },
    { 'u', Act::Rescale, 0.000001, kNoLimit, "  ", "FuncUnitohm_ohm.bmp", "MonUnitohm_ohm.bmp" },
    { '\0', Act::Keep, 1, kNoLimit, "", "FuncUnitohm_ohm.bmp", "MonUnitohm_ohm.bmp" },
} };

// Used for a monitor only, hence no function pictures. With no limits set, OVERLOAD appears when
// the incoming text already says so.
constexpr std::array<PrefixRule, 3> kCurrent { {
    { 'u', Act::Rescale, 0.001, kNoLimit, " m", nullptr, "MonUnitIac_mA.bmp" },
    { 'm', Act::Keep, 1, kNoLimit, "", nullptr, "MonUnitIac_mA.bmp" },
    { '\0', Act::Keep, 1, kNoLimit, "", nullptr, "MonUnitIac_A.bmp" },
} };

// 0.005 n is 0.000005 u, below the floor of 0.00001, and is shown as +0.0000. The limit of 1000 in
// the last row is compared with the number as it stands.
constexpr std::array<PrefixRule, 6> kConductance { {
    { 'n', Act::MicroFloor, 0.001, kNoLimit, " u", nullptr, "MonUnitBG_uS.bmp" },
    { 'p', Act::MicroFloor, 0.000001, kNoLimit, " u", nullptr, "MonUnitBG_uS.bmp" },
    { 'f', Act::MicroFloor, 0.000000001, kNoLimit, " u", nullptr, "MonUnitBG_uS.bmp" },
    { 'u', Act::Keep, 1, kNoLimit, "", nullptr, "MonUnitBG_uS.bmp" },
    { 'm', Act::Keep, 1, kNoLimit, "", nullptr, "MonUnitBG_mS.bmp" },
    { '\0', Act::Keep, 1, 1000, "", nullptr, "MonUnitBG_S.bmp" },
} };

template <std::size_t N>
constexpr UnitRules Rules(
    const char* unit, const char* overFunc, const char* overMon, const std::array<PrefixRule, N>& rows)
{
    return { unit, overFunc, overMon, rows.data(), N };
}
constexpr UnitRules kCapacitanceRules = Rules("F", "FuncUnitF.bmp", "MonUnitC_F.bmp", kCapacitance);
constexpr UnitRules kInductancePrimaryRules = Rules("H", "FuncUnitL_H.bmp", nullptr, kInductancePrimary);
constexpr UnitRules kInductanceMonitorRules = Rules("H", nullptr, "MonUnitL_H.bmp", kInductanceMonitor);
constexpr UnitRules kResistanceRules = Rules("ohm", "FuncUnitohm_ohm.bmp", "MonUnitohm_ohm.bmp", kResistance);
constexpr UnitRules kCurrentRules = Rules("A", nullptr, "MonUnitIac_A.bmp", kCurrent);
constexpr UnitRules kConductanceRules = Rules("S", nullptr, "MonUnitBG_S.bmp", kConductance);

// Dimensionless values and angles: limit, then the suffix and picture of the slot.
struct PlainQuantity {
    double limit;
    bool inclusive; // OVERLOAD at the limit itself
    bool symmetric; // also below minus the limit
    const char* secSuffix;
    const char* secOverloadSuffix; // after an instrument OVERLOAD
    const char* secPicture;
    const char* monUnit;
    const char* monPicture;
};
// Limited upwards only: 10 gives OVERLOAD, -12 is still shown.
constexpr PlainQuantity kD { 10, true, false, " ", " ", "", " ", "" };
constexpr PlainQuantity kQ { 100000, true, false, " ", " ", "", " ", "" };
constexpr PlainQuantity kRadians { 3.14159, false, true, " r", " r ", "FuncUnit8r_r.bmp", "r", "MonUnit8r_r.bmp" };
// Degrees include the limit on both sides, so 180 and -180 give OVERLOAD; radians exclude it, so a
// value equal to the limit is still shown.
constexpr PlainQuantity kDegrees { 180, true, true, " d", " d ", "FuncUnit8d_0.bmp", "d", "MonUnit8d_0.bmp" };
constexpr PlainQuantity kRel { 999999, false, true, "", "", "", "%", "MonUnitREL.bmp" };
constexpr PlainQuantity kVac { kNoLimit, true, false, "", "", "", "V", "MonUnitVac_V.bmp" };

struct PrefixScale {
    char prefix;
    double scale;
};
// Prefixes whose plain values are brought to the base unit and limited.
constexpr std::array<PrefixScale, 6> kPlainScales { {
    { 'k', 1e3 },
    { 'M', 1e6 },
    { 'G', 1e9 },
    { 'm', 1e-3 },
    { 'u', 1e-6 },
    { ' ', 1 },
} };

// A value text taken apart for fitting. The number may be the word OVERLOAD, so FitUnit and
// FitPlain test for that before they call Number().
struct Slot {
    bool monitor;
    int digits;
    char prefix;
    QString text;
    QString number;
    double Number() const { return StrToFloat(number); }
};

QString Name(const char* picture)
{
    return picture ? QString::fromLatin1(picture) : QString();
}

UnitFit Overloaded(const char* picture)
{
    return { kOverload + QStringLiteral("  "), kOverload, Name(picture) };
}

UnitFit FitUnit(const Slot& s, const UnitRules& rules)
{
    UnitFit fit;
    const char* overPicture = s.monitor ? rules.overloadMonPicture : rules.overloadFuncPicture;
    if (s.number == kOverload) {
        fit = Overloaded(overPicture);
    } else {
        // Starts from the fallback row and searches the others; the loop stops one short of it.
        const PrefixRule* rule = &rules.rules[rules.count - 1];
        for (std::size_t i = 0; i + 1 < rules.count; ++i) {
            if (rules.rules[i].prefix == s.prefix) {
                rule = &rules.rules[i];
                break;
            }
        }
        const char* picture = s.monitor ? rule->monPicture : rule->funcPicture;
        if (rule->act == Act::Keep && rule->limit == kNoLimit) {
            fit = { s.text, s.number, Name(picture) };
        } else {
            const double v = s.Number() * rule->factor;
            // Only the upper side is limited here: a large negative value passes.
            if (v >= rule->limit) {
                fit = Overloaded(overPicture);
            } else if (rule->act == Act::Keep) {
                fit = { s.text, s.number, Name(picture) };
            } else {
                fit.displayNumber = FormatFixed(v, s.digits);
                // Too small for the four decimals of microsiemens: a signed zero.
                if (rule->act == Act::MicroFloor && std::abs(v) < 0.00001)
                    fit.displayNumber = v >= 0 ? QStringLiteral("+0.0000") : QStringLiteral("-0.0000");
                fit.text = fit.displayNumber + QLatin1String(rule->tag);
                fit.picture = Name(picture);
            }
        }
    }
    fit.text += QLatin1String(rules.unit);
    return fit;
}

bool Exceeds(const PlainQuantity& q, double v)
{
    if (q.inclusive)
        return v >= q.limit || (q.symmetric && v <= -q.limit);
    return v > q.limit || (q.symmetric && v < -q.limit);
}

UnitFit FitPlain(const Slot& s, const PlainQuantity& q)
{
    UnitFit fit;
    if (s.number == kOverload) {
        fit.displayNumber = kOverload;
        fit.text = kOverload + QStringLiteral("  ");
        if (s.monitor) {
            fit.text += QLatin1String(q.monUnit);
            fit.picture = Name(q.monPicture);
        } else {
            fit.text += QLatin1String(q.secOverloadSuffix);
            fit.picture = Name(q.secPicture);
        }
        return fit;
    }
    fit.text = s.text;
    fit.displayNumber = s.number;
    // 200 k as Q becomes 200000, over the limit of 100000, and gives OVERLOAD. A prefix without a
    // row, such as n, skips both scaling and limit and keeps its text.
    for (const PrefixScale& row : kPlainScales) {
        if (row.prefix == s.prefix) {
            const double v = s.Number() * row.scale;
            fit.displayNumber = Exceeds(q, v) ? kOverload : FormatFixed(v, s.digits);
            fit.text = fit.displayNumber + QStringLiteral("  ");
            break;
        }
    }
    fit.text += QLatin1String(s.monitor ? q.monUnit : q.secSuffix);
    fit.picture = Name(s.monitor ? q.monPicture : q.secPicture);
    return fit;
}

// The monitor flag matters for inductance only, because the other tables hold both kinds of
// picture. Null tells the caller to leave the value unchanged.
const UnitRules* FamilyOf(int functionCode, bool monitor)
{
    if (Families::IsCapacitance(functionCode))
        return &kCapacitanceRules;
    if (Families::IsInductance(functionCode))
        return monitor ? &kInductanceMonitorRules : &kInductancePrimaryRules;
    if (functionCode >= 9 && functionCode <= 16)
        return &kResistanceRules;
    return nullptr;
}

// Reached after FitResultToUnit has sent the codes with a resistance secondary (1, 3, 5, 7, 11) to
// their own table; a code without a case, such as 12, leaves the value unchanged.
const PlainQuantity* SecondaryQuantity(int functionCode)
{
    switch (functionCode) {
    case 2:
    case 4:
    case 15:
        return &kD;
    case 6:
    case 8:
    case 9:
    case 10:
    case 16:
        return &kQ;
    case 13:
        return &kRadians;
    case 14:
        return &kDegrees;
    default:
        return nullptr;
    }
}

// At most one of the two pointers is set in a row, and FitResultToUnit looks at plain first.
struct MonitorRule {
    int code;
    const UnitRules* rules; // unit family, or
    const PlainQuantity* plain; // plain quantity; both null: by the function (ABS)
};
constexpr std::array<MonitorRule, 14> kMonitorRules { {
    { 1, &kResistanceRules, nullptr },
    { 2, nullptr, &kD },
    { 3, nullptr, &kQ },
    { 4, nullptr, &kVac },
    { 5, &kCurrentRules, nullptr },
    { 6, nullptr, nullptr },
    { 7, nullptr, &kRel },
    { 8, nullptr, &kRadians },
    { 9, nullptr, &kDegrees },
    { 10, &kResistanceRules, nullptr },
    { 11, &kResistanceRules, nullptr },
    { 12, &kConductanceRules, nullptr },
    { 13, &kConductanceRules, nullptr },
    { 14, &kConductanceRules, nullptr },
} };
} // namespace

UnitFit FitResultToUnit(int slot, int functionCode, int monitorCode, const QString& converted)
{
    Slot s;
    s.monitor = slot >= 2;
    s.digits = s.monitor ? 6 : 7;
    s.text = converted;
    // back() must not be called on an empty string, so an empty text counts as having a blank
    // prefix.
    s.prefix = converted.isEmpty() ? ' ' : converted.back().toLatin1();
    // Eight characters hold OVERLOAD whole; the seven of a monitor cut it to OVERLOA, which is
    // restored below so that later comparisons with kOverload match.
    s.number = converted.left(s.monitor ? 7 : 8);
    if (s.monitor && s.number == QLatin1String("OVERLOA"))
        s.number = kOverload;
    const UnitFit unchanged { s.text, s.number, QString() };

    if (slot == 0) {
        const UnitRules* rules = FamilyOf(functionCode, false);
        return rules ? FitUnit(s, *rules) : unchanged;
    }
    if (slot == 1) {
        if (functionCode == 1 || functionCode == 3 || functionCode == 5 || functionCode == 7 || functionCode == 11)
            return FitUnit(s, kResistanceRules);
        const PlainQuantity* q = SecondaryQuantity(functionCode);
        return q ? FitPlain(s, *q) : unchanged;
    }
    // Checked before the monitor table, so a monitor code has no effect on the fitting of a DCR
    // reading.
    if (functionCode == Function::Dcr)
        return unchanged;
    for (const MonitorRule& m : kMonitorRules) {
        if (m.code != monitorCode)
            continue;
        if (m.plain)
            return FitPlain(s, *m.plain);
        // Code 6 has neither pointer and takes the unit of the function: inductance leads to its
        // monitor table, codes 9 to 16 to the ohm table.
        const UnitRules* rules = m.rules ? m.rules : FamilyOf(functionCode, true);
        return rules ? FitUnit(s, *rules) : unchanged;
    }
    return unchanged;
}
