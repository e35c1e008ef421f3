/*
 * Turns names, unit prefixes and edit texts into the codes, list positions and powers that number
 * handling needs. The name and prefix lookups are linear searches for an exact, case-sensitive
 * match, and each has a fixed answer for text it does not find, so callers get no error. The
 * functions keep no state between calls.
 */
#include "common/Lookups.h"
#include "common/Families.h"

#include <array>

namespace {
struct NameCode {
    const char* name;
    int code;
};

// Codes 13 and 14 have two spellings each, so a name leads to one code but a code does not lead
// back to one name.
constexpr std::array<NameCode, 18> kFunctionNames { {
    { "Cs-Rs", 1 },
    { "Cs-D", 2 },
    { "Cp-Rp", 3 },
    { "Cp-D", 4 },
    { "Lp-Rp", 5 },
    { "Lp-Q", 6 },
    { "Ls-Rs", 7 },
    { "Ls-Q", 8 },
    { "Rs-Q", 9 },
    { "Rp-Q", 10 },
    { "R-X", 11 },
    { "DCR", 12 },
    { "Z_theta_r", 13 },
    { "Z-thr", 13 },
    { "Z_theta_d", 14 },
    { "Z-thd", 14 },
    { "Z-D", 15 },
    { "Z-Q", 16 },
} };

constexpr std::array<NameCode, 15> kMonitorNames { {
    { "OFF", 0 },
    { "Z", 1 },
    { "D", 2 },
    { "Q", 3 },
    { "Vac", 4 },
    { "Iac", 5 },
    { "ABS", 6 },
    { "REL", 7 },
    { "Theta_r", 8 },
    { "Theta_d", 9 },
    { "R", 10 },
    { "X", 11 },
    { "G", 12 },
    { "B", 13 },
    { "Y", 14 },
} };

// Unit lists by family, index 1 first; ' ' is a value without prefix.
constexpr const char* kFaradPrefixes = "pnum";
// The position in the string is the result, so reordering the letters changes the indexes: "u"
// gives 1, "m" 2, a blank 3 and "k" 4.
constexpr const char* kHenryPrefixes = "um k";
constexpr const char* kOhmPrefixes = " kM";

template <std::size_t N> int CodeOf(const std::array<NameCode, N>& table, const QString& name, int otherwise)
{
    for (const NameCode& row : table) {
        if (name == QLatin1String(row.name))
            return row.code;
    }
    return otherwise;
}

int IndexIn(const char* list, const QString& prefix)
{
    // The empty text gives 0, unlike the blank " ", which is a prefix of its own in the henry and
    // ohm lists.
    if (prefix.size() != 1)
        return 0;
    for (int i = 0; list[i] != '\0'; ++i) {
        if (prefix.at(0) == QLatin1Char(list[i]))
            return i + 1;
    }
    return 0;
}

// The secondaries that are a resistance or reactance: Rs, Rp, Rp, Rs, X.
bool SecondaryIsOhm(int functionCode)
{
    return functionCode == 1 || functionCode == 3 || functionCode == 5 || functionCode == 7 || functionCode == 11;
}
} // namespace

int FunctionNameToCode(const QString& name)
{
    return CodeOf(kFunctionNames, name, 1);
}

int MonitorNameToCode(const QString& name)
{
    return CodeOf(kMonitorNames, name, 0);
}

int UnitIndexOfPrefix(int functionCode, const QString& prefix, const QString& part)
{
    // The family picks the list, so one prefix can have different indexes: primary "m" is 4 for
    // Cs-Rs, 2 for Ls-Q and 0 for R-X, whose list has no milli.
    if (part == QLatin1String("Primary")) {
        if (Families::InCapacitanceFamily(functionCode))
            return IndexIn(kFaradPrefixes, prefix);
        if (Families::IsInductance(functionCode))
            return IndexIn(kHenryPrefixes, prefix);
        return IndexIn(kOhmPrefixes, prefix);
    }
    return SecondaryIsOhm(functionCode) ? IndexIn(kOhmPrefixes, prefix) : 0;
}

QString NormalizeNumberText(const QString& text, bool decimalComma)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    if (!decimalComma)
        return text;
    // With a decimal comma, " 1,5 " becomes "1.5"; the trimming treats every character up to the
    // blank as removable, tabs and line ends included.
    QString result = text;
    result.replace(QLatin1Char(','), QLatin1Char('.'));
    qsizetype begin = 0;
    qsizetype end = result.size();
    while (begin < end && result.at(begin).unicode() <= ' ')
        ++begin;
    while (end > begin && result.at(end - 1).unicode() <= ' ')
        --end;
    return result.mid(begin, end - begin);
}

bool IsNumberText(const QString& text)
{
    // This filters characters and does not parse: "1e-e" passes, while "1,5" and "1E3" fail. A
    // comma text must therefore go through NormalizeNumberText first.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.' || u == 'e'))
            return false;
    }
    return true;
}

namespace {
struct PrefixRow {
    char prefix;
    int power;
};
// The decoder also writes femto and giga: they get their powers rather than
// being taken for unprefixed values.
constexpr PrefixRow kPrefixPowers[] = {
    {' ', 0}, {'k', 1}, {'M', 2}, {'G', 3}, {'m', -1}, {'u', -2}, {'n', -3}, {'p', -4}, {'f', -5},
};
} // namespace

int PrefixPower(const QString& prefix)
{
    if (prefix.size() != 1)
        return 0;
    for (const PrefixRow& row : kPrefixPowers)
        if (prefix.at(0) == QLatin1Char(row.prefix))
            return row.power;
    return 0;
}

double Pow10(int n)
{
    // Starting from 1 makes the loop's empty case the right answer for n = 0. Powers of ten up to
    // 10^22 are exact in a double, so the products stay exact that far.
    double p = 1.0;
    for (int i = 0; i < n; ++i)
        p *= 10.0;
    return p;
}

double Power1000(int n)
{
    double p = 1.0;
    for (int i = 0; i < n; ++i)
        p *= 1000.0;
    return p;
}
