#pragma once
// Display texts of the numeric read-backs that verified settings are compared with.
#include <QString>

// What the "Nominal" read-back needs to know of the form: the function whose unit
// family applies, and the two DCR conditions of the prefix adjustment.
struct NominalContext {
    int functionCode = 1;
    bool measFunctionIsDcr = false;
    bool cursorOnDcrNominalField = false;
};

// reply: mantissa, lower-case 'e', signed two-digit exponent. kind: "Freq",
// "Level(V)", "Level(mA)" or "Nominal"; any other kind gives "".
// Raises ConversionError when mantissa or exponent is not a number.
QString QueryReplyToText(const QString& reply, const QString& kind, const NominalContext& ctx);
