#pragma once
// The parts of a measured value's text as the result table holds it: the number
// (or "OVERLOAD") and the unit with its prefix letter. Read by splitting at the
// blanks, never by fixed positions: a zero reading is one character shorter and
// an overload may carry its unit.
#include <QString>

struct ResultTextParts {
    QString number; // "15.0000", "-1.50000", "OVERLOAD", or empty
    QString unit;   // from the prefix letter on: "nF", " H", "kohm", " ohm"; empty for D and Q
};

inline ResultTextParts SplitResultText(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    qsizetype end = i;
    while (end < text.size() && text.at(end) != QLatin1Char(' '))
        ++end;
    ResultTextParts parts;
    parts.number = text.mid(i, end - i);
    // One blank separates the number from the prefix letter, which is itself a blank without prefix.
    if (end < text.size())
        parts.unit = text.mid(end + 1);
    return parts;
}
