/*
 * Validates and normalises the texts of the sweep tab and works out what its choices change,
 * touching only the plain values it is handed. CheckSweepField sends a field to its check, which
 * compares it with constant limits and answers with an outcome; a refused text stays as typed,
 * while defaults and an accepted nominal are written back into the caller's fields. The caller
 * owns the latch and passes it in: ApplyCheckToLatch turns an outcome into its new state, and
 * SweepParameterClose runs both for the fields in use, in a fixed order, to decide whether the tab
 * may close.
 */
#include "sweepgraph/core/SweepChecks.h"

#include "common/Families.h"
#include "common/Identity.h"
#include "common/Lookups.h"
#include "common/MeasText.h"
#include "platform/core/Convert.h"

namespace {
constexpr int kAnyKind = -1;

// One range of a field, by sweep type (start, end) or level type (level).
struct RangeRow {
    SweepField field;
    int kind;
    const char* defaultText;
    double min;
    double max;          // 0 with modelMax: the model's maximum frequency
    bool modelMax;
    const char* message; // the model's maximum text follows when modelMax
    const char* enterMessage = nullptr;
};

// The lookup takes the first match from the top, so a field has either one row for any kind or one
// row per kind. The limits appear again as text inside the messages, so a changed number must be
// changed in both places.
constexpr RangeRow kRanges[] = {
    {SweepField::Freq, kAnyKind, "0.01", 0.01, 200, false, " ''Start'' over  range! 0.01 kHz <= Start <= 200 kHz !"},
    {SweepField::Level, 0, "0.01", 0.01, 2, false, " ''Level_V''_v over  range! 0.01 V <= Level(V) <= 2 V !"},
    {SweepField::Level, 1, "0.1", 0.1, 20, false, " ''Level(mA)'' over  range! 0.1 mA <= Level(mA) <= 20 mA !"},
    {SweepField::Start, 0, "0.01", 0.01, 0, true, " ''Start'' over  range! 0.01 kHz <= Start <="},
    {SweepField::Start, 1, "0.01", 0.01, 2, false, " ''Start'' over  range! 0.01 V <= Start <= 2 V !"},
    {SweepField::Start, 2, "0.1", 0.1, 20, false, " ''Start'' over  range! 0.1 mA <= Start <= 20 mA !"},
    {SweepField::End, 0, "0.01", 0.01, 0, true, " ''End'' over  range! 0.01 kHz <= End <="},
    {SweepField::End, 1, "0.01", 0.01, 2, false, " ''End'' over  range! 0.01 V <= End <= 2 V !"},
    {SweepField::End, 2, "0.1", 0.1, 20, false, " ''End'' over  range! 0.1 mA <= End <= 20 mA !",
     " ''End '' over  range! 0.1 mA <= End <= 20 mA !"},
    {SweepField::Point, kAnyKind, "10", 1, 1000, false, " ''Point'' over  range!  1 <= Point <= 1000 !"},
};
constexpr const char* kStartOrder = " '' Start '' over  range! Start <= End !";
constexpr const char* kEndOrder = " ''End'' over  range! End <= Start !";

// The nominal's bounds: the fourth unit of a family ("mF", "kH") has its own.
struct NominalBounds {
    double limit;
    bool inclusive;
    const char* low;  // the message's lower bound, blanks included
    const char* high;
};
// Inclusive bounds accept 100 mF itself and refuse 100.1; the ordinary bound is open, so 1000 is
// refused and 999.9 passes.
constexpr NominalBounds kNominalFourthFarad {100, true, ",  -100 ", "100 "};
constexpr NominalBounds kNominalFourthHenry {10, true, ",  -10 ", "10 "};
constexpr NominalBounds kNominalOther {1000, false, ", -1000 ", "1000 "};

const RangeRow& RowOf(SweepField field, int kind)
{
    for (const RangeRow& row : kRanges)
        if (row.field == field && (row.kind == kAnyKind || row.kind == kind))
            return row;
    // The fallback keeps the returned reference valid when no row matches. The nominal has no row,
    // so its check must not look here for limits.
    return kRanges[0];
}

// The sweep type's numeric values serve as the table's kinds, so they must stay 0 for kHz, 1 for V
// and 2 for mA. The level goes by its own type instead, and anything but 0 counts as mA.
int KindOf(SweepField field, const SweepPanelFields& f)
{
    if (field == SweepField::Level)
        return f.levelType == 0 ? 0 : 1;
    return static_cast<int>(f.type);
}

QString RangeMessage(const RangeRow& row, CheckVersion version, const QString& modelName)
{
    const char* text = version == CheckVersion::Enter && row.enterMessage ? row.enterMessage : row.message;
    QString message = QString::fromLatin1(text);
    if (row.modelMax) {
        const QString max = ModelMaxFreqText(modelName);
        if (!max.isEmpty())
            message += QLatin1Char(' ') + max + QStringLiteral(" kHz !");
    }
    return message;
}

// The frequency rows of Start and End hold 0 as their maximum, so a comparison with row.max itself
// would refuse every valid entry. Range checks on those fields must take the upper limit from
// here.
double MaxOf(const RangeRow& row, const QString& modelName)
{
    return row.modelMax ? ModelMaxFreqKHz(modelName) : row.max;
}

FieldCheck Refused(SweepField field, const QString& message)
{
    return {FieldCheck::Outcome::Refused, field, message};
}

FieldCheck CheckNominal(SweepPanelFields& f)
{
    // An emptied nominal goes on through the checks as 10, which fits even the narrowest bound
    // because that one is inclusive. It therefore ends as accepted and clears the latch, unlike
    // the other fields, whose defaults leave the latch alone.
    QString text = NormalizeNumberText(f.nominal, f.decimalComma);
    if (text.isEmpty())
        text = QStringLiteral("10.0000");
    const int code = FunctionNameToCode(f.function);
    const NominalBounds* bounds = &kNominalOther;
    if (f.nominalUnitIndex == 3 && code <= 4)
        bounds = &kNominalFourthFarad;
    else if (f.nominalUnitIndex == 3 && Families::IsInductance(code))
        bounds = &kNominalFourthHenry;
    const QString message = QStringLiteral(" ''Nominal'' over  range! ") + QLatin1String(bounds->low) + f.nominalUnit
        + QStringLiteral(" < ") + QStringLiteral(" Nominal  < ") + QLatin1String(bounds->high) + f.nominalUnit
        + QStringLiteral(" !");
    double v = 0;
    if (!TryStrToFloat(text, &v))
        return Refused(SweepField::Nominal, message);
    const bool inside = bounds->inclusive ? v >= -bounds->limit && v <= bounds->limit
                                          : v > -bounds->limit && v < bounds->limit;
    if (!inside)
        return Refused(SweepField::Nominal, message);
    f.nominal = FormatFixed(v, 7).trimmed();
    return {};
}

FieldCheck CheckPoint(SweepPanelFields& f)
{
    const RangeRow& row = RowOf(SweepField::Point, kAnyKind);
    if (f.point.isEmpty()) {
        f.point = QString::fromLatin1(row.defaultText);
        return {FieldCheck::Outcome::Defaulted, SweepField::Point, {}};
    }
    int n = 0;
    // The parse comes first, so n is compared only when it holds a real number. Text that is no
    // whole number gets the same warning as 0 or 1001.
    if (!TryStrToInt(f.point, &n) || n < row.min || n > row.max)
        return Refused(SweepField::Point, QString::fromLatin1(row.message));
    return {};
}

// Both texts are read whichever field is checked, because the order rule needs the pair. An empty
// one is settled first: checking End while Start is empty fills Start and returns Defaulted, with
// no order or range test in that call.
FieldCheck CheckStartOrEnd(SweepField field, SweepPanelFields& f, CheckVersion version)
{
    const RangeRow& row = RowOf(field, KindOf(field, f));
    const QString defaultText = QString::fromLatin1(RowOf(SweepField::Start, KindOf(field, f)).defaultText);
    const QString start = NormalizeNumberText(f.start, f.decimalComma);
    const QString end = NormalizeNumberText(f.end, f.decimalComma);
    if (start.isEmpty()) {
        f.start = defaultText;
        return {FieldCheck::Outcome::Defaulted, field, {}};
    }
    if (end.isEmpty()) {
        f.end = defaultText;
        return {FieldCheck::Outcome::Defaulted, field, {}};
    }
    double s = 0;
    double e = 0;
    const bool startNumber = TryStrToFloat(start, &s);
    const bool endNumber = TryStrToFloat(end, &e);
    const bool own = field == SweepField::Start ? startNumber : endNumber;
    const double v = field == SweepField::Start ? s : e;
    const QString range = RangeMessage(row, version, f.modelName);
    if (!own)
        return Refused(field, range);
    // The other field, when it is no number, is refused by its own check.
    if (startNumber && endNumber && s > e)
        return Refused(field, QString::fromLatin1(field == SweepField::Start ? kStartOrder : kEndOrder));
    // Order is tested before range. In a voltage sweep, Start 3 with End 2 gets the order warning,
    // while Start 3 with End 5 passes that test and is refused here for exceeding 2 V. Equal
    // values count as ordered.
    if (v < row.min || v > MaxOf(row, f.modelName))
        return Refused(field, range);
    return {};
}

FieldCheck CheckValue(SweepField field, SweepPanelFields& f, CheckVersion version)
{
    const RangeRow& row = RowOf(field, KindOf(field, f));
    // This refers to the field inside f, so assigning the default changes the panel data directly.
    // An accepted entry keeps its typed form, since only the normalised copy is parsed.
    QString& text = FieldText(field, f);
    const QString normal = NormalizeNumberText(text, f.decimalComma);
    if (normal.isEmpty()) {
        text = QString::fromLatin1(row.defaultText);
        return {FieldCheck::Outcome::Defaulted, field, {}};
    }
    double v = 0;
    if (!TryStrToFloat(normal, &v) || v < row.min || v > MaxOf(row, f.modelName))
        return Refused(field, RangeMessage(row, version, f.modelName));
    return {};
}
} // namespace

FieldCheck CheckSweepField(SweepField field, SweepPanelFields& fields, CheckVersion version)
{
    FieldCheck check;
    switch (field) {
    case SweepField::Nominal:
        check = CheckNominal(fields);
        break;
    case SweepField::Point:
        check = CheckPoint(fields);
        break;
    case SweepField::Start:
    case SweepField::End:
        check = CheckStartOrEnd(field, fields, version);
        break;
    case SweepField::Freq:
    case SweepField::Level:
        check = CheckValue(field, fields, version);
        break;
    }
    // An accepted check comes back with the default focus, Freq, so the field is stamped here for
    // every outcome.
    check.focus = field;
    return check;
}

void ApplyCheckToLatch(const FieldCheck& check, CheckVersion version, bool& validationFailed)
{
    if (version != CheckVersion::Leave)
        return;
    if (check.outcome == FieldCheck::Outcome::Refused)
        validationFailed = true;
    else if (check.outcome == FieldCheck::Outcome::Accepted)
        validationFailed = false;
}

PanelClose SweepParameterClose(SweepPanelFields& fields, bool& validationFailed)
{
    // A latch still set from an earlier refusal is used up by this press, which returns no refused
    // field and runs no check. The next press does the checking.
    if (validationFailed) {
        validationFailed = false;
        return {};
    }
    constexpr SweepField kOrder[] = {SweepField::Freq,  SweepField::Level, SweepField::Nominal,
                                     SweepField::Start, SweepField::End,   SweepField::Point};
    // A defaulted field does not stop the loop: with Start and End both emptied, Start's check
    // fills Start, End's check then fills End, and the tab can still close.
    for (SweepField field : kOrder) {
        if (!SweepFieldInUse(field, fields))
            continue;
        const FieldCheck check = CheckSweepField(field, fields, CheckVersion::Leave);
        ApplyCheckToLatch(check, CheckVersion::Leave, validationFailed);
        // The latch was false on entry, so true here means this very check refused. It is cleared
        // because the refusal travels back in the result; left set, it would make the next press
        // do nothing but clear it.
        if (validationFailed) {
            validationFailed = false;
            return {false, check};
        }
    }
    return {true, std::nullopt};
}

bool SweepFieldInUse(SweepField field, const SweepPanelFields& fields)
{
    switch (field) {
    case SweepField::Freq:
        return fields.type != SweepType::Frequency;
    case SweepField::Level:
        return fields.type == SweepType::Frequency;
    case SweepField::Nominal:
        return fields.nominalShown;
    case SweepField::Start:
    case SweepField::End:
    case SweepField::Point:
        break;
    }
    return true;
}

// The position in the list matters: index 3 is the fourth unit, for which CheckNominal uses
// narrower bounds. The ohm list ends at index 2.
QStringList NominalUnitList(const QString& function)
{
    const int code = FunctionNameToCode(function);
    if (code >= 1 && code <= 4)
        return {QStringLiteral("pF"), QStringLiteral("nF"), QStringLiteral("uF"), QStringLiteral("mF")};
    if (Families::IsInductance(code))
        return {QStringLiteral("uH"), QStringLiteral("mH"), QStringLiteral(" H"), QStringLiteral("kH")};
    return {QStringLiteral(" ohm"), QStringLiteral("kohm"), QStringLiteral("Mohm")};
}

bool NominalInputShown(const QString& mon1, const QString& mon2)
{
    for (const QString& m : {mon1, mon2})
        if (m == QLatin1String("ABS") || m == QLatin1String("REL"))
            return true;
    return false;
}

// The swept quantity loses its fixed-value controls and gets a grey caption, the other one is
// enabled in lime. Index 1 fills 0.01 to 2 and a higher index 0.1 to 20, matching the V and mA
// limits in kRanges.
SweepTypeChoice SweepTypeChange(int index, const QString& modelName)
{
    constexpr uint32_t kGrey = ColorValue(128, 128, 128);
    constexpr uint32_t kLime = ColorValue(0, 255, 0);
    SweepTypeChoice c;
    if (index == 0) {
        c.start = QStringLiteral("1.00");
        const QString max = ModelMaxFreqText(modelName);
        if (!max.isEmpty())
            c.end = max;
        c.freqTypeIndex = 0;
    } else {
        c.start = index == 1 ? QStringLiteral("0.01") : QStringLiteral("0.1");
        c.end = index == 1 ? QStringLiteral("2") : QStringLiteral("20");
        c.levelTypeIndex = index == 1 ? 0 : 1;
    }
    const bool frequency = index == 0;
    c.freqControlsEnabled = !frequency;
    c.levelControlsEnabled = frequency;
    c.freqCaptionColor = frequency ? kGrey : kLime;
    c.levelCaptionColor = frequency ? kLime : kGrey;
    return c;
}

std::optional<QString> LevelTypeChangeText(SweepDialog dialog, int levelTypeIndex)
{
    if (dialog != SweepDialog::ListSweep)
        return std::nullopt;
    // These are the lower limits of the two level rows in kRanges and should move with them.
    return levelTypeIndex == 0 ? QStringLiteral("0.01") : QStringLiteral("0.1");
}

// Keys are judged one at a time, so "1-2" can be typed and is refused only when CheckNominal
// parses it.
bool NominalKeyAccepted(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || u == '-' || u == '.';
}

// The reference points into f and must not outlive it. Point leaves the switch, so the last return
// serves it.
QString& FieldText(SweepField field, SweepPanelFields& f)
{
    switch (field) {
    case SweepField::Freq:
        return f.freq;
    case SweepField::Level:
        return f.level;
    case SweepField::Nominal:
        return f.nominal;
    case SweepField::Start:
        return f.start;
    case SweepField::End:
        return f.end;
    case SweepField::Point:
        break;
    }
    return f.point;
}
