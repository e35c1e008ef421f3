#pragma once
// The comparator value text and the unit letters of the limit commands: pure
// text routines, shared by the panel cells and the commands.
#include <QString>

namespace CompText {
// x in fixed point with six significant digits, the decimals chosen by the
// magnitude of the unrounded value; "-" for negatives, no blanks.
QString ValueText(double x);
// The letter of unit index 1..4 in a family ("F", "H", "ohm"; DCR tells the
// two resistance lists apart); none for any other family, unit 0 or unknown.
QString UnitLetter(const QString& family, int unit, bool dcr);
} // namespace CompText
