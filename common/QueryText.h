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

// The read-backs shown as numbers: the frequency ("Freq"), the level in volts
// ("Level(V)") or milliamperes ("Level(mA)"), the comparator's nominal ("Nominal").
enum class ReadBackKind { Freq, LevelV, LevelMa, Nominal };

// reply: mantissa, lower-case 'e', signed two-digit exponent.
// Raises ConversionError when mantissa or exponent is not a number.
QString QueryReplyToText(const QString& reply, ReadBackKind kind, const NominalContext& ctx);
