/*
 * Converts text to numbers, reporting failure as false or as ConversionError. The throwing
 * functions share their parsing with the Try variants, so both accept the same texts, and a failed
 * Try leaves the caller's value untouched.
 */
#include "platform/core/Convert.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <QByteArray>

namespace {
bool ParseFloat(const QString& text, double* value)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty())
        return false;
    for (char c : bytes) {
        // strtod would also take hex, "inf" and "nan": none of them is a number here
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
            return false;
    }
    char* end = nullptr;
    errno = 0;
    // strtod follows LC_NUMERIC, so "1.5" needs the "C" setting made by Process::FixNumberFormats.
    const double v = std::strtod(bytes.constData(), &end);
    // "1-2" passes the character check but strtod stops after the 1, so the end is compared too;
    // "1e999" is refused as out of range.
    if (end != bytes.constData() + bytes.size() || errno == ERANGE || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
} // namespace

bool TryStrToFloat(const QString& text, double* value) { return ParseFloat(text, value); }

bool TryStrToInt(const QString& text, int* value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (ok)
        *value = v;
    return ok;
}

double StrToFloat(const QString& text)
{
    double v = 0;
    if (!ParseFloat(text, &v))
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

int StrToInt(const QString& text)
{
    int v = 0;
    if (!TryStrToInt(text, &v))
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}
