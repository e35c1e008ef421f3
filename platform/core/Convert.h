#pragma once
// Text-to-number conversions with the behaviour the rest of the program relies on:
// a text that is not a number raises ConversionError, whose message is what the
// error display shows. Formats are fixed ('.' decimal point), never the user's locale.
#include <QString>
#include <stdexcept>

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

// Leading and trailing blanks are allowed, anything else that is not part of
// the number raises ConversionError ("'x' is not a valid floating point value").
double StrToFloat(const QString& text);
// Decimal integer with optional sign and surrounding blanks.
int StrToInt(const QString& text);
// Non-throwing variants for callers that validate first.
bool TryStrToFloat(const QString& text, double* value);
bool TryStrToInt(const QString& text, int* value);
