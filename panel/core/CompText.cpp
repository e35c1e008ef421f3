/*
 * Turns comparator numbers into display text and unit indexes into their letters, by magnitude
 * thresholds and a small lookup table, with no state kept between calls.
 */
#include "panel/core/CompText.h"

#include "common/MeasText.h"

#include <cmath>

namespace CompText {

QString ValueText(double x)
{
    const double size = std::fabs(x);
    // One decimal goes for each further digit before the point: 4.7 gets five decimals, 123.4 gets
    // three, and from 100000 on there are none.
    const int decimals = size < 10 ? 5 : size < 100 ? 4 : size < 1000 ? 3 : size < 10000 ? 2 : size < 100000 ? 1 : 0;
    return FormatDecimals(x, decimals);
}

QString UnitLetter(const QString& family, int unit, bool dcr)
{
    // Family text, the DCR resistance list apart, and the letters of units 1..4.
    struct Letters { const char* family; bool dcrOnly; const char* units[5]; };
    // Index 0 is a filler so that the unit indexes directly. The two ohm rows differ: "M" is unit
    // 3 in the ordinary list but unit 4 for DCR.
    static constexpr Letters table[] = {
        {"F", false, {"", "p", "n", "u", "m"}},
        {"H", false, {"", "u", "m", "", "k"}},
        {"ohm", false, {"", "", "k", "M", ""}},
        {"ohm", true, {"", "m", "", "k", "M"}},
    };
    if (unit < 1 || unit > 4)
        return QString();
    // The flag counts only for ohm. Without this test a DCR call for "F" or "H" would match no
    // row.
    const bool dcrList = dcr && family == QLatin1String("ohm");
    for (const Letters& l : table)
        if (family == QLatin1String(l.family) && l.dcrOnly == dcrList)
            return QString::fromLatin1(l.units[unit]);
    return QString();
}

} // namespace CompText
