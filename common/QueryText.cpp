/*
 * Turns a setting or nominal value read back from the instrument into the text shown for it.
 * QueryReplyToText splits the reply into mantissa and exponent, and the kind then picks the path:
 * SettingText scales frequencies and levels and returns a bare number, while NominalText settles
 * on a prefix that suits the function's family and appends its letter.
 */
#include "common/QueryText.h"
#include "common/Families.h"

#include "common/Lookups.h"
#include "common/MeasText.h"
#include "platform/core/Convert.h"

#include <array>
#include <cmath>

namespace {
struct PrefixLetter {
    int exponent;
    char letter;
};
constexpr std::array<PrefixLetter, 8> kLetters { {
    { 9, 'G' },
    { 6, 'M' },
    { 3, 'k' },
    { -3, 'm' },
    { -6, 'u' },
    { -9, 'n' },
    { -12, 'p' },
    { -15, 'f' },
} };

// Frequencies and levels: the power that brings the value into the display's unit.
int DisplayPower(int exponent)
{
    if (exponent >= 0)
        return exponent;
    // Exponents -1 and -2 are brought to milli and -4 and -5 to micro: 2e-1 gets power 2 and reads
    // 200. At -3 and -6 the mantissa already is in that unit, so the power is 0.
    if (exponent == -1 || exponent == -2)
        return exponent + 3;
    if (exponent == -4 || exponent == -5)
        return exponent + 6;
    return 0;
}

QString SettingText(double mantissa, int exponent, ReadBackKind kind)
{
    // A frequency of 1.5e+03 becomes 1500 here, then 1.5 below, and is written "1.500".
    double v = mantissa * Pow10(DisplayPower(exponent));
    if (v >= 1000)
        v *= 0.001;
    else if (kind == ReadBackKind::LevelMa && v > 20)
        v *= 0.001;
    const double magnitude = std::fabs(v);
    int decimals = 1;
    if (kind == ReadBackKind::Freq)
        decimals = magnitude < 10 ? 3 : magnitude < 100 ? 2 : 1;
    else
        decimals = magnitude < 100 ? 2 : 1;
    return FormatDecimals(v, decimals);
}

QString NominalText(double v, int exponent, const NominalContext& ctx)
{
    // Exponent to a multiple of three; above giga the nominal reads as zero.
    if (exponent > 9) {
        v = 0;
    } else if (exponent > 0 && exponent % 3 != 0) {
        // For 1.5e+04 the target is 6, so v becomes 0.015; the step for values below 1 then gives
        // 15 with exponent 3, written "15.0000k".
        const int target = (exponent / 3 + 1) * 3;
        v /= Pow10(target - exponent);
        exponent = target;
    } else if (exponent < 0 && exponent >= -14 && -exponent % 3 != 0) {
        const int target = -((-exponent / 3 + 1) * 3);
        v *= Pow10(exponent - target);
        exponent = target;
    }
    if (v != 0 && std::fabs(v) < 1) {
        if (exponent > 0) {
            v *= 1000;
            exponent -= 3;
        } else if (exponent < 0) {
            // For negative exponents the prefix moves up instead, so 0.5 with exponent -9 becomes
            // 0.0005 with exponent -6; the value is unchanged.
            v *= 0.001;
            exponent += 3;
        }
    }
    char prefix = '\0';
    for (const PrefixLetter& row : kLetters) {
        if (row.exponent == exponent)
            prefix = row.letter;
    }

    // The instrument's prefix moved to the one the nominal field of the family uses.
    const int code = ctx.functionCode;
    // Each change of prefix is paired with the factor that keeps the value. The tests form one
    // chain, so a prefix moves once at most: giga becomes mega and does not go on to kilo.
    if (Families::InCapacitanceFamily(code)) {
        if (prefix == 'f') {
            prefix = 'p';
            v *= 0.001;
        }
    } else if (Families::IsInductance(code)) {
        if (prefix == 'k') {
            prefix = '\0';
            v *= 1000;
        }
    } else if (code >= 9) {
        if (prefix == 'G') {
            prefix = 'M';
            v *= 1000;
        } else if (prefix == 'M' && ctx.measFunctionIsDcr && ctx.cursorOnDcrNominalField) {
            // On the DCR nominal field, 2 with mega is written "2000.00k".
            prefix = 'k';
            v *= 1000;
        } else if (prefix == 'm' && !ctx.measFunctionIsDcr) {
            prefix = '\0';
            v *= 0.001;
        } else if (prefix == 'n') {
            prefix = 'm';
            v *= 0.000001;
        }
    }
    QString text = FormatFixed(v, 7).trimmed();
    if (prefix != '\0')
        text += QLatin1Char(prefix);
    return text;
}
} // namespace

QString QueryReplyToText(const QString& reply, ReadBackKind kind, const NominalContext& ctx)
{
    const bool setting = kind != ReadBackKind::Nominal;
    const qsizetype ePos = reply.lastIndexOf(QLatin1Char('e'));
    if (ePos < 0)
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(reply));
    const double mantissa = StrToFloat(reply.left(ePos));
    // Three characters cover the sign and two digits, as in "+04".
    const int exponent = StrToInt(reply.mid(ePos + 1, 3));
    return setting ? SettingText(mantissa, exponent, kind) : NominalText(mantissa, exponent, ctx);
}
