#pragma once
// Name, prefix and number-text lookups shared by the readout, the list and the sweep.
#include <QString>

// FunctionCode of a function name as the instrument, grids, boxes and files spell it;
// 1 for any other text.
int FunctionNameToCode(const QString& name);

// 1-based index of a one-letter prefix (" " for none) in the unit list of the
// function's family for part "Primary", or of the secondary's list for any other
// part; 0 when it is not in the list or the secondary has none.
int UnitIndexOfPrefix(int functionCode, const QString& prefix, const QString& part);

// Edit text made ready for number conversion: "" becomes "0"; with a comma locale
// commas become points and surrounding blanks and control characters go.
QString NormalizeNumberText(const QString& text, bool decimalComma);

// MonitorCode of an exact monitor name; 0 for any other text.
int MonitorNameToCode(const QString& name);

// Only digits, '+', '-', '.' and lower-case 'e' (the empty text included).
bool IsNumberText(const QString& text);

// Power of 1000 of a prefix: " " 0, "k" 1, "M" 2, "G" 3, "m" -1, "u" -2, "n" -3,
// "p" -4, "f" -5; the empty text and any other 0.
int PrefixPower(const QString& prefix);

// 10^n and 1000^n for n >= 0 (1 for n below), multiplied out one factor at a
// time: the value texts and plot scalings are rounded exactly this way.
double Pow10(int n);
double Power1000(int n);
