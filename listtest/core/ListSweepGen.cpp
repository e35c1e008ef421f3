/*
 * Checks the entries of a sweep dialog and turns them into a run of steps in the step table.
 * CheckField judges one entry and, when a field is left, records the result in the caller's latch
 * validationFailed; ButtonPressed looks at that latch first and then sends the entries through the
 * same check. Accepted texts go back into the SweepDialog, so defaults are in place when it is
 * handed to GenerateListSweep. The generator parses the texts again and tests the placement itself
 * before it changes the table. Both sides count with StepCountAfter, which keeps their step limits
 * equal.
 */
#include "listtest/core/ListSweepGen.h"

#include "common/Identity.h"
#include "common/Lookups.h"
#include "common/MeasText.h"
#include "common/SweepStep.h"
#include "listtest/core/CellChecks.h"
#include "listtest/core/RowFormat.h"
#include "listtest/core/StepNominal.h"
#include "listtest/core/StepTable.h"
#include "platform/core/Convert.h"

namespace ListSweep {

namespace {
constexpr int kMaxSteps = StepTable::kMaxSteps;

// The checks and the generator both parse through here, so they read a text with a decimal comma
// alike.
bool Number(const QString& text, bool comma, double* v) { return TryStrToFloat(NormalizeNumberText(text, comma), v); }

// The sweep type's bounds of Start and End, and their range texts.
struct SweepRange {
    double low, high;
    // The two End texts differ for the mA sweep alone, by one blank inside the quotes.
    QString startText, endText, endTextOnEnter;
};
SweepRange RangeOf(int sweepType, const QString& model)
{
    if (sweepType == 1)
        return {0.01, 2, " ''Start'' over  range! 0.01 V <= Start <= 2 V !",
                " ''End'' over  range! 0.01 V <= End <= 2 V !", " ''End'' over  range! 0.01 V <= End <= 2 V !"};
    if (sweepType == 2)
        return {0.1, 20, " ''Start'' over  range! 0.1 mA <= Start <= 20 mA !",
                " ''End'' over  range! 0.1 mA <= End <= 20 mA !", " ''End '' over  range! 0.1 mA <= End <= 20 mA !"};
    // The text of the limit comes from ModelMaxFreqText and the bound applied from
    // ModelMaxFreqKHz, so the two lookups must agree for the message to be true. Without a text
    // the message stops after "<=".
    const QString max = ModelMaxFreqText(model);
    const QString tail = max.isEmpty() ? QString() : QLatin1Char(' ') + max + QStringLiteral(" kHz !");
    const QString end = QStringLiteral(" ''End'' over  range! 0.01 kHz <= End <=") + tail;
    return {0.01, static_cast<double>(ModelMaxFreqKHz(model)),
            QStringLiteral(" ''Start'' over  range! 0.01 kHz <= Start <=") + tail, end, end};
}

FieldResult Refused(const QString& warning) { return {false, warning, QString()}; }
FieldResult Accepted(const QString& text) { return {true, QString(), text}; }

// Judges the entry without touching the latch. An empty Point or Destination sets keepsLatch,
// which tells CheckField to leave the latch as it stands.
FieldResult Check(Field field, Trigger trigger, const SweepDialog& d, const Context& c, bool* keepsLatch)
{
    *keepsLatch = false;
    switch (field) {
    case Field::Freq: {
        double f = 0;
        if (!Number(d.freq, c.decimalComma, &f) || f < 0.01 || f > 200)
            return Refused(QStringLiteral(" ''Start'' over  range! 0.01 kHz <= Start <= 200 kHz !"));
        return Accepted(d.freq);
    }
    case Field::Level: {
        const bool volt = d.levelTypeIndex == 0;
        double v = 0;
        const bool number = Number(d.level, c.decimalComma, &v);
        // The level type picks the range: 0.05 passes as volts but is refused as milliamperes,
        // where the minimum is 0.1.
        if (volt && (!number || v < 0.01 || v > 2))
            return Refused(QStringLiteral(" ''Level_V''_v over  range! 0.01 V <= Level(V) <= 2 V !"));
        if (!volt && (!number || v < 0.1 || v > 20))
            return Refused(QStringLiteral(" ''Level(mA)'' over  range! 0.1 mA <= Level(mA) <= 20 mA !"));
        return Accepted(d.level);
    }
    case Field::Nominal: {
        const Nominal::Check n = Nominal::CheckField(d.nominal, c.decimalComma, Nominal::FamilyOf(d.function),
                                                     d.nomUnitIndex, d.nomUnitText);
        return n.accepted ? Accepted(n.text) : Refused(n.warning);
    }
    case Field::Start:
    case Field::End: {
        const bool start = field == Field::Start;
        const SweepRange range = RangeOf(d.sweepType, c.modelName);
        // Both ends are parsed whichever one is checked, because the order test needs the pair.
        // That test outranks the range: in a voltage sweep, 3 to 2 gets the order message, while
        // Start in 3 to 4 gets the range message. Equal ends pass.
        double s = 0, e = 0;
        const bool sOk = Number(d.start, c.decimalComma, &s);
        const bool eOk = Number(d.end, c.decimalComma, &e);
        const QString rangeText = start ? range.startText
                                        : (trigger == Trigger::Enter ? range.endTextOnEnter : range.endText);
        if (!(start ? sOk : eOk))
            return Refused(rangeText);
        // The order first; a partner that is no number is refused by its own check.
        if (sOk && eOk && s > e)
            return Refused(start ? QStringLiteral(" '' Start '' over  range! Start <= End !")
                                 : QStringLiteral(" ''End'' over  range! End <= Start !"));
        const double v = start ? s : e;
        if (v < range.low || v > range.high)
            return Refused(rangeText);
        return Accepted(start ? d.start : d.end);
    }
    case Field::Point: {
        // The default skips the count test below. GenerateListSweep counts again, so 10 points on
        // top of 995 filled steps still write nothing.
        if (d.point.isEmpty()) {
            *keepsLatch = true;
            return Accepted(QStringLiteral("10"));
        }
        int n = 0;
        const bool number = TryStrToInt(d.point, &n);
        // The count is a long long, so a huge number of points cannot wrap round and pass. With
        // 995 filled steps, 5 points are accepted and 6 refused.
        if (!number || n < 1 || StepCountAfter(c.existingSteps, c.tableEmpty, n) > kMaxSteps)
            return Refused(trigger == Trigger::Exit ? QString::fromLatin1(kStepCountWarning)
                                                    : QStringLiteral("1 <= Step Count <= 1000 !"));
        return Accepted(d.point);
    }
    case Field::Destination: {
        if (d.destination.isEmpty()) {
            *keepsLatch = true;
            return Accepted(QStringLiteral("1"));
        }
        int n = 0;
        const QString range = QStringLiteral(" ''Destination  '' over  range!  1 <= Destination  <= 1000 !");
        if (!TryStrToInt(d.destination, &n))
            return Refused(range);
        // Comes before the fixed range, so with 5 steps an entry of 2000 gets this message and an
        // entry of 0 the one below.
        if (n > c.existingSteps)
            return Refused(QStringLiteral(" Illegal destination step number !  Destination Step <= Setp Count !"));
        if (n < 1 || n > kMaxSteps)
            return Refused(range);
        return Accepted(d.destination);
    }
    }
    return Refused(QString());
}

// Returns the member itself, not a copy, so that ButtonPressed can assign the accepted text
// through it.
QString& TextOf(SweepDialog& d, Field field)
{
    switch (field) {
    case Field::Freq:
        return d.freq;
    case Field::Level:
        return d.level;
    case Field::Nominal:
        return d.nominal;
    case Field::Start:
        return d.start;
    case Field::End:
        return d.end;
    case Field::Point:
        return d.point;
    case Field::Destination:
        break;
    }
    return d.destination;
}

// Decimals of a frequency in kHz by its size.
int FreqDecimals(double f) { return f < 1 ? 2 : f < 10 ? 3 : f < 100 ? 2 : 1; }
// Differs from FreqDecimals below 1 kHz: 0.05 gets three decimals here and two there.
QString FreqText(double v) { return FormatDecimals(v, v < 10 ? 3 : v < 100 ? 2 : 1); }
} // namespace

TypeChoice SweepTypeChosen(int sweepType, const QString& modelName)
{
    // A level sweep also moves the level type box to its own unit, 0 for volts and 1 for
    // milliamperes, and turns the fixed level off because the sweep supplies the level.
    if (sweepType == 1)
        return {QStringLiteral("0.01"), QStringLiteral("2"), 0, true, false};
    if (sweepType == 2)
        return {QStringLiteral("0.1"), QStringLiteral("20"), 1, true, false};
    return {QStringLiteral("1.00"), ModelMaxFreqText(modelName), -1, false, true};
}

QString LevelTypeChosen(int levelTypeIndex)
{
    return levelTypeIndex == 0 ? QStringLiteral("0.01") : QStringLiteral("0.1");
}

// One blank row and 10 points give 1 + 10 - 1 = 10 steps; 5 filled steps and 10 points give 15.
// Existing steps are widened before the addition, so the sum cannot overflow an int.
long long StepCountAfter(int existingSteps, bool tableEmpty, int points)
{
    // An empty table's first row is replaced; the rows below it stay.
    return static_cast<long long>(existingSteps) + points - (tableEmpty ? 1 : 0);
}

bool TableEmpty(const StepTable& t)
{
    // Row 1 alone decides. Later rows may hold steps in a table that counts as empty, so the
    // generator moves them down instead of dropping them.
    return t.Cell(0, 1).isEmpty() || (t.Cell(1, 1).isEmpty() && t.Cell(2, 1).isEmpty());
}

bool NominalShown(const SweepDialog& d) { return Nominal::NeedsNominal(d.mon1, d.mon2); }

FieldResult CheckField(Field field, Trigger trigger, const SweepDialog& dialog, const Context& context,
                       bool& validationFailed)
{
    bool keepsLatch = false;
    const FieldResult r = Check(field, trigger, dialog, context, &keepsLatch);
    if (trigger == Trigger::Exit && !keepsLatch)
        validationFailed = !r.accepted;
    return r;
}

Press ButtonPressed(bool ok, SweepDialog& dialog, const Context& context, bool& validationFailed)
{
    Press press;
    // A press after a refused Exit is used up here: it neither closes the dialog nor checks
    // anything, and the next press runs the checks.
    if (validationFailed) {
        validationFailed = false;
        return press;
    }
    // Cancel passes through the same checks as Ok and differs only in press.generate. Freq and
    // Level are both checked, although a sweep uses just one of them as its fixed value.
    for (Field f : {Field::Freq, Field::Level, Field::Nominal, Field::Start, Field::End, Field::Point,
                    Field::Destination}) {
        // The hidden nominal cannot take the focus: a stale text there must not
        // keep the dialog from closing.
        if (f == Field::Nominal && !NominalShown(dialog))
            continue;
        const FieldResult r = CheckField(f, Trigger::Exit, dialog, context, validationFailed);
        if (!r.accepted) {
            // CheckField has just set the latch; left set, it would swallow the next press.
            validationFailed = false;
            press.failedField = f;
            press.warning = r.warning;
            return press;
        }
        // Fields accepted before a later refusal keep the text written here.
        TextOf(dialog, f) = r.newText;
    }
    validationFailed = false;
    press.close = true;
    press.generate = ok;
    return press;
}

bool GenerateListSweep(StepTable& t, const SweepDialog& d, bool comma)
{
    int dest = 0, n = 0;
    double s = 0, e = 0, fixedLevel = 0, fixedFreq = 0, nominal = 0;
    const bool nominalUsed = NominalShown(d);
    // Parsing and placement tests stand before the first write. A test added after InsertSteps
    // would leave the table half changed when it fails.
    if (!TryStrToInt(d.destination, &dest) || !TryStrToInt(d.point, &n) || !Number(d.start, comma, &s)
        || !Number(d.end, comma, &e))
        return false;
    const bool freqSweep = d.sweepType == 0;
    // The fixed value the sweep does not use is not parsed, so its text cannot stop the
    // generation.
    if (freqSweep ? !Number(d.level, comma, &fixedLevel) : !Number(d.freq, comma, &fixedFreq))
        return false;
    if (nominalUsed && (!Number(d.nominal, comma, &nominal) || !Nominal::Encodable(nominal)))
        return false;

    const int existing = t.RowCount() - 1;
    const bool empty = TableEmpty(t);
    // An empty table overrides both the destination text and Back. From here on dest is the first
    // generated row, no longer the step the user named.
    if (empty)
        dest = 1;
    else if (d.back)
        ++dest;
    // existing + 1 is allowed so that Back can append: with 5 steps, destination 5 gives row 6.
    // The count is bounded here before it is cast to int below.
    if (n < 1 || dest < 1 || dest > existing + 1 || StepCountAfter(existing, empty, n) > kMaxSteps)
        return false;
    const int count = static_cast<int>(StepCountAfter(existing, empty, n));
    // With 5 steps, destination 3, Back and 4 points, the new rows are 4 to 7, the old rows 4 and
    // 5 become 8 and 9, and count is 9.
    const int first = dest;
    const int last = dest + n - 1;

    // The rows from the destination on move down with their nominal entries;
    // the generated rows replace the empty first row of an empty table.
    const int distance = empty ? n - 1 : n;
    // An empty table already offers its first row, so a single point there needs no insertion.
    if (distance > 0)
        t.InsertSteps(dest, distance);
    // Moved rows still carry their old numbers, so the column is renumbered from the top, not just
    // in the new rows.
    for (int r = 1; r <= count; ++r)
        t.SetCell(0, r, QString::number(r));

    double step = 0;
    // One or two points need no step between them, and a single point would make the divisor n - 1
    // zero.
    if (n > 2) {
        const int decimals = freqSweep ? FreqDecimals(s) : 2;
        // Start sets the decimals of a frequency step: 1 to 200 in 10 points gives 199 / 9 =
        // 22.1111, rounded to 22.111 before SweepStepInUse sees it.
        step = SweepStepInUse(s, e, n, CellChecks::RoundedTo((e - s) / (n - 1), decimals, 5));
    }
    const QString zero = QStringLiteral("0.00000");
    for (int r = first, k = 0; r <= last; ++r, ++k) {
        // The last row takes End itself, because a rounded step misses it: 1 + 9 * 22.111 is
        // 199.999, not 200. The first row is tested first, so a single point gets Start.
        const double v = r == first ? s : r == last ? e : s + k * step;
        t.SetCell(1, r, d.function);
        t.SetCell(2, r, d.freqType);
        t.SetCell(4, r, d.levelType);
        if (freqSweep) {
            t.SetCell(3, r, FreqText(v));
            t.SetCell(5, r, FormatDecimals(fixedLevel, 2));
        } else {
            t.SetCell(5, r, FormatDecimals(v, 2));
            // The decimals follow the size of the value: 1 kHz gets three, 50 kHz two and 150 kHz
            // one.
            const int fd = FreqDecimals(fixedFreq);
            t.SetCell(3, r, FormatDecimals(CellChecks::RoundedTo(fixedFreq, fd, 5), fd));
        }
        t.SetCell(6, r, d.limitType);
        // With "OFF" the mode cell is not written and keeps what the row holds after the
        // insertion.
        if (d.limitType != QLatin1String("OFF"))
            t.SetCell(7, r, d.limitMode);
        // "Both" enters this block and the next, filling columns 9 to 11 and then 13 to 15.
        if (d.limitType == QLatin1String("Primary") || d.limitType == QLatin1String("Both")) {
            t.SetCell(9, r, RowFormat::PrimaryUnit(d.function));
            t.SetCell(10, r, zero);
            t.SetCell(11, r, zero);
        }
        if (d.limitType == QLatin1String("Second") || d.limitType == QLatin1String("Both")) {
            const QString unit = RowFormat::SecondUnit(d.function);
            if (!unit.isEmpty())
                t.SetCell(13, r, unit);
            t.SetCell(14, r, zero);
            t.SetCell(15, r, zero);
        }
        // nominalUsed was derived from these same two monitors, so the nominal stored below agrees
        // with the test StepLine makes on columns 16 and 17 when the table is saved.
        t.SetCell(16, r, d.mon1);
        t.SetCell(17, r, d.mon2);
        // A generated step without ABS or REL has no nominal, whatever its row held.
        t.StepNominal[r] = nominalUsed ? Nominal::Encode(nominal) : 0;
        t.StepNomUnit[r] = nominalUsed ? d.nomUnitIndex : 0;
    }
    return true;
}

} // namespace ListSweep
