#include "common/MeasText.h"

#include "common/Lookups.h"
#include "platform/core/Convert.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {
struct DecimalsRow {
    double below;
    int decimals7;
    int decimals6;
};
// Decimals by magnitude; a magnitude equal to a row's bound belongs to the next row.
constexpr std::array<DecimalsRow, 5> kDecimals { {
    { 10.0, 5, 4 },
    { 100.0, 4, 3 },
    { 1000.0, 3, 2 },
    { 10000.0, 2, 1 },
    { 100000.0, 1, 0 },
} };

struct PrefixRow {
    int exponent;
    const char* text;
};
constexpr std::array<PrefixRow, 9> kPrefixes { {
    { 9, " G" },
    { 6, " M" },
    { 3, " k" },
    { 0, "  " },
    { -3, " m" },
    { -6, " u" },
    { -9, " n" },
    { -12, " p" },
    { -15, " f" },
} };

constexpr int kHighestExponent = 12; // above it the instrument reports an overload
constexpr int kLowestPrefixExponent = -15;
} // namespace

QString FormatDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("OVERLOAD");
    if (decimals < 0)
        decimals = 0;
    // Round in decimal, from the value's first 15 significant digits: those are what
    // a double holds reliably, so 1000.125 or 12.3455 computed by a scaling still
    // count as halves and round away from zero.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    const std::size_t ePos = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2); // 15 digits
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const int keep = exponent + 1 + decimals; // digits down to the last decimal shown

    std::string units; // the rounded magnitude counted in units of the last decimal
    if (keep < 0) {
        units = "0";
    } else if (keep == 0) {
        units = digits[0] >= '5' ? "1" : "0";
    } else if (keep >= static_cast<int>(digits.size())) {
        units = digits + std::string(keep - digits.size(), '0');
    } else {
        units = digits.substr(0, keep);
        if (digits[keep] >= '5') {
            int i = keep - 1;
            while (i >= 0 && units[i] == '9')
                units[i--] = '0';
            if (i < 0)
                units.insert(units.begin(), '1');
            else
                ++units[i];
        }
    }
    if (static_cast<int>(units.size()) < decimals + 1)
        units.insert(0, decimals + 1 - units.size(), '0');
    std::size_t first = 0; // drop leading zeros of the integer part, keep one digit
    while (first + 1 + decimals < units.size() && units[first] == '0')
        ++first;
    units.erase(0, first);
    if (decimals > 0)
        units.insert(units.size() - decimals, 1, '.');
    if (value < 0)
        units.insert(units.begin(), '-');
    return QString::fromLatin1(units.data(), static_cast<qsizetype>(units.size()));
}

QString FormatFixed(double value, int digits)
{
    const double magnitude = std::fabs(value);
    int decimals = 0;
    for (const DecimalsRow& row : kDecimals) {
        if (magnitude < row.below) {
            decimals = digits == 6 ? row.decimals6 : row.decimals7;
            break;
        }
    }
    const QString text = FormatDecimals(value, decimals);
    return value > 0 && std::isfinite(value) ? QLatin1Char(' ') + text : text;
}

QString EngPrefix(int exponent)
{
    for (const PrefixRow& row : kPrefixes) {
        if (row.exponent == exponent)
            return QString::fromLatin1(row.text);
    }
    return QStringLiteral("  ");
}

QString ReplyValueToText(const QString& field, int digits)
{
    const qsizetype ePos = field.lastIndexOf(QLatin1Char('e'));
    if (ePos < 0)
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(field));
    double mantissa = StrToFloat(field.left(ePos));
    int exponent = StrToInt(field.mid(ePos + 1, 3));
    if (exponent > kHighestExponent)
        return QStringLiteral("OVERLOAD  ");

    // Move the exponent to a multiple of three: up for positive, down for negative.
    if (exponent > 0 && exponent % 3 != 0) {
        const int target = (exponent / 3 + 1) * 3;
        mantissa /= Pow10(target - exponent);
        exponent = target;
    } else if (exponent < 0 && exponent >= kLowestPrefixExponent && -exponent % 3 != 0) {
        const int target = -((-exponent / 3 + 1) * 3);
        mantissa *= Pow10(exponent - target);
        exponent = target;
    } else if (exponent < kLowestPrefixExponent) {
        // Below femto there is no prefix: keep the value, shown in femto units.
        mantissa /= Pow10(kLowestPrefixExponent - exponent);
        exponent = kLowestPrefixExponent;
    }
    // A mantissa below 1 takes the next lower prefix; a value without a prefix
    // (exponent 0) is written as it is.
    if (exponent != 0 && exponent > kLowestPrefixExponent && mantissa != 0 && std::fabs(mantissa) < 1.0) {
        mantissa *= 1000.0;
        exponent -= 3;
    }
    // Tera has no prefix either: show it in giga rather than lose the power of ten.
    if (exponent == kHighestExponent) {
        mantissa *= 1000.0;
        exponent -= 3;
    }
    return FormatFixed(mantissa, digits) + EngPrefix(exponent);
}

MeasTextParts SplitMeasText(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    const QStringView value = text.mid(i);
    const qsizetype blank = value.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {value, QStringView()};
    return {value.left(blank), value.mid(blank + 1)};
}
