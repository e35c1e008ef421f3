#pragma once
// Fixed-width texts of measured values: the number shape shared by the display,
// the result tables, the files and the live log.
#include <QString>

// Six (7) or five (6) significant digits, decimals chosen by magnitude, one
// leading blank for positive values; halves round away from zero.
QString FormatFixed(double value, int digits);

// Exactly `decimals` decimals, halves away from zero, a minus sign for negative
// values and no leading blank.
QString FormatDecimals(double value, int decimals);

// Two characters: a blank and the prefix letter for 9, 6, ..., -15; two blanks
// for 0 and for every exponent without a letter.
QString EngPrefix(int exponent);

// A reply field "+1.23456e-09" in engineering form: number text plus prefix text,
// or "OVERLOAD" and two blanks. Raises ConversionError for a field that is not a number.
QString ReplyValueToText(const QString& field, int digits);
