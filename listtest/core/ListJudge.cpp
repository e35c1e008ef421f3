/*
 * Compares the measured texts of a step with its limits and turns the verdict into a colour and a
 * hint. LimitsOfStep copies the step row, JudgeStep decides from the limit type which of the two
 * values count, and JudgeValue brings the limits to the reading's unit before comparing. From
 * there on the verdict is plain text that the colour and hint functions match literally, so a word
 * changed in the rules must be changed in the hint tables too. No state is kept between calls.
 */
#include "listtest/core/ListJudge.h"

#include "common/Lookups.h"
#include "common/MeasText.h"
#include "listtest/core/StepTable.h"
#include "platform/core/Convert.h"

#include <array>

namespace {
const QLatin1String kOverload("OVERLOAD");

double NumberOrZero(const QString& text)
{
    double v = 0;
    return TryStrToFloat(text, &v) ? v : 0.0;
}

struct ValueRule {
    bool primary;
    const char* part;
    const char* lowWord;
    const char* highWord;
};
constexpr ValueRule kPrimary {true, "Primary", "P-L", "P-H"};
constexpr ValueRule kSecond {false, "Second", "S-L", "S-H"};

// Characters of the unit texts compared: 0 when the value has no units.
int UnitWidth(const ValueRule& rule, int code)
{
    // Two characters cover the farad and henry units, " H" with its blank included; four cover the
    // ohm units.
    if (rule.primary)
        return code <= 8 ? 2 : 4;
    // These codes equal the one-based places of Cs-Rs, Cp-Rp, Lp-Rp, Ls-Rs and R-X in
    // ListNames::Functions, the functions whose second value is in ohm.
    const bool ohmSecond = code == 1 || code == 3 || code == 5 || code == 7 || code == 11;
    return ohmSecond ? 4 : 0;
}

QString JudgeValue(const ValueRule& rule, int code, const QString& valueText, const QString& stepUnit,
                   const QString& lowText, const QString& highText)
{
    const MeasTextParts value = SplitMeasText(valueText);
    const bool overload = value.number == kOverload;
    double v = 0;
    if (!overload && !value.number.isEmpty() && !TryStrToFloat(value.number.toString(), &v))
        return QStringLiteral("FAIL"); // a reading that is no number never passes
    double low = NumberOrZero(lowText);
    double high = NumberOrZero(highText);

    const int w = UnitWidth(rule, code);
    // The limits are converted and the reading stays as measured. If the step's unit is one index
    // above the reading's, say nF against pF, and Power1000(1) is 1000, limits of 1.5 and 2 become
    // 1500 and 2000.
    if (w > 0 && value.prefixedUnit.left(w) != QStringView(stepUnit).left(w)) {
        QString stepLetter = stepUnit.left(1);
        // Just the capital K is folded: lowering every letter would turn the "M" of "Mohm" into
        // the "m" of "mF" and "mH".
        if (stepLetter == QLatin1String("K"))
            stepLetter = QStringLiteral("k");
        const QString part = QLatin1String(rule.part);
        const int i = UnitIndexOfPrefix(code, stepLetter, part);
        const int j = UnitIndexOfPrefix(code, value.Prefix().toString(), part);
        if (i > j) {
            low *= Power1000(i - j);
            high *= Power1000(i - j);
        } else if (i < j) {
            low /= Power1000(j - i);
            high /= Power1000(j - i);
        }
    }

    // A negative upper limit is a second lower bound, not a ceiling.
    if (!overload && v >= low && ((high >= 0 && v <= high) || (high < 0 && v >= high)))
        return QStringLiteral("PASS");
    // An overload has to return before the comparisons below, because v is still 0 for it and
    // would be judged like a real reading.
    if (overload)
        return QStringLiteral("FAIL");
    if (v < low)
        return QLatin1String(rule.lowWord);
    return QLatin1String(rule.highWord);
}

struct HintRow {
    const char* verdict;
    const char* hint;
};
// The keys are JudgeStep's joined texts, with a comma and no blank. A pair that is not listed,
// such as "P-L,S-L", has no hint.
constexpr std::array<HintRow, 8> kBothHints {{
    {"PASS,PASS", "Primary PASS and Second PASS !"},
    {"FAIL,FAIL", "Primary FAIL and Second FAIL !"},
    {"P-L,PASS", "Primary Lower Over and Second PASS !"},
    {"P-H,PASS", "Primary Upper Over and Second PASS !"},
    {"PASS,FAIL", "Primary PASS and Second FAIL !"},
    {"PASS,S-L", "Primary PASS and Second Lower Over !"},
    {"PASS,S-H", "Primary PASS and Second Upper Over !"},
    {"FAIL,PASS", "Primary FAIL and Second PASS !"},
}};
constexpr std::array<HintRow, 4> kSingleHints {{
    {"P-L", "Primary Lower Over !"},
    {"P-H", "Primary Upper Over !"},
    {"S-L", "Second Lower Over !"},
    {"S-H", "Second Upper Over !"},
}};

template <std::size_t N> std::optional<QString> HintIn(const std::array<HintRow, N>& table, const QString& verdict)
{
    for (const HintRow& row : table) {
        if (verdict == QLatin1String(row.verdict))
            return QString::fromLatin1(row.hint);
    }
    return std::nullopt;
}
} // namespace

StepLimits LimitsOfStep(const StepTable& table, int step)
{
    StepLimits l;
    // The fields are copies, so a later edit of the step row does not alter limits already taken.
    l.function = table.Cell(StepCol::Function, step);
    l.limitType = table.Cell(StepCol::LimitType, step);
    l.primaryUnit = table.Cell(StepCol::PrimaryUnit, step);
    l.primaryLow = table.Cell(StepCol::PrimaryLow, step);
    l.primaryHigh = table.Cell(StepCol::PrimaryHigh, step);
    l.secondUnit = table.Cell(StepCol::SecondUnit, step);
    l.secondLow = table.Cell(StepCol::SecondLow, step);
    l.secondHigh = table.Cell(StepCol::SecondHigh, step);
    return l;
}

QString JudgeStep(const StepLimits& limits, const QString& primaryText, const QString& secondText)
{
    const int code = FunctionNameToCode(limits.function);
    const QString& type = limits.limitType;
    const bool primary = type == QLatin1String("Primary") || type == QLatin1String("Both");
    const bool second = type == QLatin1String("Second") || type == QLatin1String("Both");
    QString p, s;
    if (primary)
        p = JudgeValue(kPrimary, code, primaryText, limits.primaryUnit, limits.primaryLow, limits.primaryHigh);
    if (second)
        s = JudgeValue(kSecond, code, secondText, limits.secondUnit, limits.secondLow, limits.secondHigh);
    // With neither value selected, s is returned still empty, which VerdictColourOf maps to black.
    if (primary && second)
        return p + QLatin1Char(',') + s;
    return primary ? p : s;
}

VerdictColour VerdictColourOf(const QString& verdict)
{
    if (verdict.isEmpty())
        return VerdictColour::Black;
    if (verdict == QLatin1String("PASS") || verdict == QLatin1String("PASS,PASS"))
        return VerdictColour::Lime;
    // A pair with one failing half, such as "PASS,S-L", ends up here as well.
    return VerdictColour::Red;
}

uint32_t VerdictRgb(VerdictColour colour)
{
    switch (colour) {
    case VerdictColour::Lime: return 0x00FF00;
    case VerdictColour::Red: return 0xFF0000;
    default: return 0x000000;
    }
}

std::optional<QString> VerdictHint(const QString& limitType, const QString& verdict)
{
    // The limit type may have changed since the verdict was written; a lone "PASS" matches no pair
    // and gives no hint.
    if (limitType == QLatin1String("Both"))
        return HintIn(kBothHints, verdict);
    // The hint for "PASS" is built here because it names the limit type; under a type other than
    // "Primary" or "Second" just " PASS !" remains.
    if (verdict == QLatin1String("PASS")) {
        const bool named = limitType == QLatin1String("Primary") || limitType == QLatin1String("Second");
        return (named ? limitType : QString()) + QStringLiteral(" PASS !");
    }
    return HintIn(kSingleHints, verdict);
}

std::optional<QString> VerdictHintOfRow(const CellTable& results, const StepTable& steps, int row)
{
    const QString stepText = results.Cell(1, row);
    if (row < 1 || stepText.isEmpty())
        return std::nullopt;
    // Without a limit type the hint does not vanish: "P-L" still finds its single hint. The test
    // for step >= 1 keeps the step table's title row from being read as a limit type.
    int step = 0;
    // A step that is no number or not in the table has no LimitType.
    const QString limitType = TryStrToInt(stepText, &step) && step >= 1 ? steps.Cell(StepCol::LimitType, step)
                                                                         : QString();
    return VerdictHint(limitType, results.Cell(11, row));
}
