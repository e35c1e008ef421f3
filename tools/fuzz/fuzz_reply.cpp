// libFuzzer target: the path of a poll reply through the receive handler, on
// any bytes. The first bytes choose the query and the reading context:
//   [0] query   [1] flags (comparator on, DCR, full reading, monitors in
//   "FETC:IMP?", run page, list, sweep, list step judged)
//   [2] function code   [3] monitor 1   [4] monitor 2
// and the rest is the received line, read as the port gives it (Latin-1, the
// handler's buffer limit, complete with its line feed). Besides the sanitizers
// it checks what the handler relies on: the length check hands on a line cut
// from the one received, the decoder's slots to show were read, a text the
// decoder made always fits a unit, and a well-formed field keeps its value.
#include "common/MeasText.h"
#include "platform/core/Convert.h"
#include "readout/core/ReplyLength.h"
#include "readout/core/ReplyDecode.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
const char* const kQueries[] = {"FETC?", "FETC:IMP?", "FETC:MON1?", "FETC:MON2?", "FETC:MON3?", "*IDN?"};
constexpr std::size_t kHeader = 5;
constexpr qsizetype kMaxRxBuffer = 4096; // the receive handler's limit
constexpr int kNumberWidth = 12;

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

// A text FitResultToUnit gives as the display number: "OVERLOAD", the
// microsiemens zero, or a number.
bool IsDisplayNumber(const QString& number)
{
    double v = 0;
    return number == QLatin1String("OVERLOAD") || TryStrToFloat(number, &v);
}

// Slots 0 and 1 take seven digits, the monitors six, as the decoder converts them.

int PrefixExponent(QChar letter)
{
    switch (letter.unicode()) {
    case 'G': return 9;
    case 'M': return 6;
    case 'k': return 3;
    case 'm': return -3;
    case 'u': return -6;
    case 'n': return -9;
    case 'p': return -12;
    case 'f': return -15;
    default: return 0;
    }
}

// The instrument's field shape: sign, digits, point, digits, 'e', sign, two digits.
bool IsWellFormedField(const QString& field)
{
    const QByteArray b = field.toLatin1();
    qsizetype i = 0;
    if (i < b.size() && (b[i] == '+' || b[i] == '-'))
        ++i;
    const qsizetype intStart = i;
    while (i < b.size() && b[i] >= '0' && b[i] <= '9')
        ++i;
    if (i == intStart)
        return false;
    if (i < b.size() && b[i] == '.') {
        ++i;
        while (i < b.size() && b[i] >= '0' && b[i] <= '9')
            ++i;
    }
    if (b.size() - i != 4 || b[i] != 'e' || (b[i + 1] != '+' && b[i + 1] != '-'))
        return false;
    return b[i + 2] >= '0' && b[i + 2] <= '9' && b[i + 3] >= '0' && b[i + 3] <= '9';
}

// The value a text shows: its number (after the blank of a positive value),
// a blank and the prefix letter or a second blank, then anything (the unit).
// half: half a unit of the last decimal shown, in the base unit.
struct Shown {
    bool ok = false;
    double value = 0;
    double half = 0;
};

Shown ShownValue(const QString& text)
{
    Shown s;
    qsizetype i = text.startsWith(QLatin1Char(' ')) ? 1 : 0;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    while (i < text.size() && (text[i].isDigit() || text[i] == QLatin1Char('.')))
        ++i;
    if (i + 1 >= text.size() || text[i] != QLatin1Char(' '))
        return s;
    const QString number = text.mid(start, i - start);
    double v = 0;
    if (!TryStrToFloat(number, &v))
        return s;
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(number.size() - point - 1);
    const double scale = std::pow(10.0, PrefixExponent(text[i + 1]));
    s.ok = true;
    s.value = v * scale;
    s.half = 0.5 * std::pow(10.0, -decimals) * scale;
    return s;
}

bool Close(double a, double b, double allowed)
{
    return std::fabs(a - b) <= allowed * (1 + 1e-9) + std::fabs(b) * 1e-12;
}

// Of a well-formed field, the instrument's own shape: one digit before the point.
bool IsNormalisedField(const QString& field)
{
    const qsizetype digit = field.startsWith(QLatin1Char('+')) || field.startsWith(QLatin1Char('-')) ? 1 : 0;
    return field.size() > digit + 1 && (field[digit + 1] == QLatin1Char('.') || field[digit + 1] == QLatin1Char('e'));
}

// A well-formed field is shown as its own value, rounded to the decimals shown.
void CheckValueKept(const QString& field, const QString& text)
{
    if (!IsWellFormedField(field) || text.startsWith(QLatin1String("OVERLOAD")))
        return;
    double value = 0;
    if (!TryStrToFloat(field, &value) || !std::isfinite(value))
        return;
    Require(text.size() >= 3 && text[text.size() - 2] == QLatin1Char(' '));
    const Shown shown = ShownValue(text);
    Require(shown.ok && Close(shown.value, value, shown.half));
}

// Fitting to the display unit moves the prefix and rounds again, but keeps the
// value (a value too large for the display becomes "OVERLOAD").
void CheckFitKeepsValue(const QString& converted, const UnitFit& fit)
{
    if (fit.text.startsWith(QLatin1String("OVERLOAD")) || converted.startsWith(QLatin1String("OVERLOAD")))
        return;
    const Shown before = ShownValue(converted);
    const Shown after = ShownValue(fit.text);
    Require(before.ok && after.ok && Close(after.value, before.value, after.half));
}

// ReplyValueToText as the decoder calls it: a field that is no number raises
// ConversionError, which the handler shows once; anything else must not escape.
void ConvertField(const QString& field, int function, int mon1, int mon2)
{
    for (int digits : {7, 6}) {
        QString text;
        try {
            text = ReplyValueToText(field, digits);
        } catch (const ConversionError& e) {
            Require(!e.Message().isEmpty());
            continue;
        }
        CheckValueKept(field, text);
        const bool normalised = IsWellFormedField(field) && IsNormalisedField(field);
        // Slots 0 and 1 take seven digits, the monitors six, as the decoder converts them.
        for (int slot = digits == 7 ? 0 : 2; slot < (digits == 7 ? 2 : 4); ++slot) {
            const int monitor = slot == 2 ? mon1 : slot == 3 ? mon2 : 0;
            const UnitFit fit = FitResultToUnit(slot, function, monitor, text);
            Require(!fit.text.isEmpty() && IsDisplayNumber(fit.displayNumber));
            // A longer number than the instrument sends is cut to the display's width.
            if (normalised)
                CheckFitKeepsValue(text, fit);
        }
    }
}

void CheckParsed(const ParsedReply& p, const ReadingContext& who)
{
    Require(p.count >= 0 && p.count <= 4);
    bool seen[4] = {};
    for (int i = 0; i < p.count; ++i) {
        const int slot = p.order[i];
        Require(slot >= 0 && slot < 4 && !seen[slot]);
        seen[slot] = true;
        // The decoder fits every slot it shows, except the DCR secondary it stops at.
        if (!p.bad && !(slot == 1 && who.dcr))
            Require(p.taken[slot]);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kHeader)
        return 0;
    const QString query = QLatin1String(kQueries[data[0] % std::size(kQueries)]);
    const uint8_t flags = data[1];
    const bool compOn = flags & 0x01;
    ReadingContext who;
    who.dcr = flags & 0x02;
    who.full = flags & 0x04;
    who.impMonitors = flags & 0x08;
    who.run = flags & 0x10;
    who.list = flags & 0x20;
    who.sweep = flags & 0x40;
    who.judged = flags & 0x80;
    who.owner = !who.run ? ReadingOwner::Panel : who.list ? ReadingOwner::List
                : who.sweep ? ReadingOwner::Sweep : ReadingOwner::Nobody;
    // Codes a little past the known ones: an unknown name maps to 0, a stale word may hold anything.
    who.function = data[2] % 20;
    who.mon1 = data[3] % 17;
    who.mon2 = data[4] % 17;

    QString line = QString::fromLatin1(reinterpret_cast<const char*>(data + kHeader),
                                       static_cast<qsizetype>(size - kHeader));
    if (!line.endsWith(QLatin1Char('\n')))
        line += QLatin1Char('\n');
    if (line.size() > kMaxRxBuffer)
        line = line.right(kMaxRxBuffer);

    // The value texts on their own, from the start of the line and from each field position.
    for (int from : {0, 13, 26, 39})
        ConvertField(line.mid(from, kNumberWidth), who.function, who.mon1, who.mon2);

    const int kind = FetchKindOf(query);
    const LengthCheck check = CheckReplyLength(query, line, {compOn, who.dcr});
    if (kind == 0) {
        Require(check.verdict == LengthVerdict::Ignore);
        return 0;
    }
    Require(check.verdict != LengthVerdict::Ignore);
    if (check.verdict == LengthVerdict::Drop) {
        Require(check.line.isEmpty());
        return 0;
    }
    Require(line.startsWith(check.line) && check.line.endsWith(QLatin1Char('\n')));

    // Decoding as the handler does it: the parse may refuse a field (the
    // handler shows that once); fitting what was parsed must not throw.
    try {
        (void)ParseFetchReply(check.line, query, who, compOn);
    } catch (const ConversionError& e) {
        Require(!e.Message().isEmpty());
        return 0;
    }
    const DecodedReply decoded = DecodeFetchReply(check.line, query, who, compOn);
    const ParsedReply& parsed = decoded.parsed;
    CheckParsed(parsed, who);
    if (parsed.hasComparator)
        Require(parsed.comparator.size() <= 14);
    if (parsed.bad) {
        Require(decoded.fitted == 0);
        return 0;
    }
    for (int i = 0; i < decoded.fitted; ++i) {
        Require(parsed.taken[decoded.slot[i]]);
        Require(!decoded.fit[i].text.isEmpty() && IsDisplayNumber(decoded.fit[i].displayNumber));
    }
    return 0;
}
