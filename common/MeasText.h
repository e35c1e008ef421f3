#pragma once
// Fixed-width texts of measured values: the number shape shared by the display,
// the result tables, the files and the live log.
#include <QString>
#include <QStringView>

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

// A value text taken apart at its own blanks, never at fixed positions (a zero
// reads one character shorter, an overload may carry its unit): the number runs
// from the first non-blank to the next blank, and after that blank come the
// prefix letter (itself a blank without prefix) and the unit. Views into the text.
struct MeasTextParts {
    QStringView number;       // "1.23456", "OVERLOAD"; empty for a blank text
    QStringView prefixedUnit; // "pF", " ohm", "kohm", "   " for D; empty when nothing follows the number
    QStringView Prefix() const { return prefixedUnit.left(1); } // "p", " ", or empty
    QStringView Unit() const { return prefixedUnit.trimmed(); } // "pF", "ohm", empty for D and Q
};
MeasTextParts SplitMeasText(QStringView text);
