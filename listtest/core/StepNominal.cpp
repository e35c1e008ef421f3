/*
 * Handles a step's nominal as a scaled 32-bit integer plus an index into the unit list of the
 * function's family. Get turns the stored pair into what the dialog shows, and Set turns the
 * field's text back into it. CheckField holds the range rules; CheckOn and ButtonPressed wrap it
 * with the validationFailed latch, which the caller owns and passes by reference. ButtonPressed
 * stores nothing itself: when it returns store, the caller still has to call Set.
 */
#include "listtest/core/StepNominal.h"

#include "common/Lookups.h"
#include "common/MeasText.h"
#include "platform/core/Convert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Nominal {

Family FamilyOf(const QString& function)
{
    // The tests are upper bounds in rising order, so the second one relies on the first having
    // returned.
    const int code = FunctionNameToCode(function);
    if (code <= 4)
        return Family::Capacitance;
    if (code <= 8)
        return Family::Inductance;
    return Family::Resistance;
}

QStringList BoxUnits(Family family)
{
    switch (family) {
    case Family::Capacitance:
        return {"pF", "nF", "uF", "mF"};
    case Family::Inductance:
        return {"uH", "mH", " H", "kH"};
    case Family::Resistance:
        break;
    }
    return {" ohm", "kohm", "Mohm"};
}

namespace {
QStringList FileUnits(Family family)
{
    switch (family) {
    case Family::Capacitance:
        return {"pF", "nF", "uF", "mF"};
    case Family::Inductance:
        return {"uH", "mH", " H", "KH"};
    case Family::Resistance:
        break;
    }
    return {" ohm", "Kohm", "Mohm"};
}
} // namespace

QString FileUnitName(Family family, int index)
{
    const QStringList units = FileUnits(family);
    return index >= 0 && index < units.size() ? units[index] : QStringLiteral("(null)");
}

int FileUnitIndex(Family family, const QString& token, int previous)
{
    // The file right-aligns " H" and " ohm", so their blank has merged into the
    // padding: compare the names' tails, as the tokens read.
    const int tail = family == Family::Resistance ? 4 : 2;
    // A token shorter than the tail is taken whole, so "ohm" still equals its trimmed name.
    const QString end = token.right(tail);
    QStringList names = FileUnits(family);
    for (QString& n : names)
        n = n.trimmed();
    // The comparison is case-sensitive: "Kohm" gives 1, while "kohm" falls back to the previous
    // index. A previous index of 3 becomes 0 for a resistance, whose list ends at 2.
    const int i = static_cast<int>(names.indexOf(end));
    if (i >= 0)
        return i;
    // The previous step's unit may belong to a longer list than this family's.
    return previous >= 0 && previous < names.size() ? previous : 0;
}

bool Encodable(double v)
{
    // The limit is 2147483647 / 10000, so v may reach 214748.3647 on either side of zero. The
    // finite test also keeps NaN away from the integer conversion.
    const double x = v * 10000.0;
    return std::isfinite(x) && std::fabs(x) <= static_cast<double>(std::numeric_limits<int32_t>::max());
}

int32_t Encode(double v)
{
    // An unencodable value gives 0 as well, so a caller that must tell it from a real zero asks
    // Encodable first, as Set does.
    if (v == 0 || !Encodable(v))
        return 0;
    // Rounded in decimal, so that 1.00005 counts as the half it was typed as.
    return static_cast<int32_t>(FormatDecimals(v * 10000.0, 0).toLongLong());
}

double Decode(int32_t stored) { return stored / 10000.0; }

QString Text(int32_t stored) { return FormatFixed(Decode(stored), 7).trimmed(); }

bool NeedsNominal(const QString& mon1, const QString& mon2)
{
    auto nominal = [](const QString& m) { return m == QLatin1String("ABS") || m == QLatin1String("REL"); };
    return nominal(mon1) || nominal(mon2);
}

Check CheckField(const QString& fieldText, bool decimalComma, Family family, int unitIndex, const QString& unitText)
{
    // An emptied field counts as 10.0000. That passes even the narrowest range, the 10 of kH,
    // because that bound is inclusive.
    QString t = NormalizeNumberText(fieldText, decimalComma);
    if (t.isEmpty())
        t = QStringLiteral("10.0000");
    struct Rule {
        double low, high;
        bool inclusive;
        const char* lowText;
        const char* highText;
    };
    // The default range excludes its ends: 999.9 passes and 1000 does not. The fourth unit, mF or
    // kH, has a narrower range that includes them. Resistance has only three units and keeps the
    // default.
    Rule rule {-1000, 1000, false, " ''Nominal'' over  range! , -1000 ", "1000 "};
    if (family == Family::Capacitance && unitIndex == 3)
        rule = {-100, 100, true, " ''Nominal'' over  range! ,  -100 ", "100 "};
    else if (family == Family::Inductance && unitIndex == 3)
        rule = {-10, 10, true, " ''Nominal'' over  range! ,  -10 ", "10 "};
    // Built before parsing, because both refusals below return it.
    const QString warning = QLatin1String(rule.lowText) + unitText + QStringLiteral(" < ") + QStringLiteral(" Nominal  < ")
        + QLatin1String(rule.highText) + unitText + QStringLiteral(" !");
    double v = 0;
    // A text that is still no number ("-", "1-2") is refused like a value out of range.
    if (!TryStrToFloat(t, &v))
        return {false, QString(), warning};
    const bool inside = rule.inclusive ? (v >= rule.low && v <= rule.high) : (v > rule.low && v < rule.high);
    if (!inside)
        return {false, QString(), warning};
    return {true, FormatFixed(v, 7).trimmed(), QString()};
}

} // namespace Nominal

#include "listtest/core/StepTable.h"

namespace Nominal {

DialogView Get(const StepTable& table, int step)
{
    DialogView view;
    view.stepLabel = QString::number(step) + QStringLiteral(" :");
    view.units = BoxUnits(FamilyOf(table.Cell(1, step)));
    if (step < 1 || step > StepTable::kMaxSteps) {
        view.text = Text(0);
        return view;
    }
    const int unit = table.StepNomUnit[step];
    // The index must fit the list shown: an entry of 3 on a resistance function appears as 0,
    // while the stored entry stays as it is.
    view.unitIndex = unit >= 0 && unit < view.units.size() ? unit : 0;
    view.text = Text(table.StepNominal[step]);
    return view;
}

bool Set(StepTable& table, int step, const QString& fieldText, bool decimalComma, int unitIndex)
{
    double v = 0;
    // Tests only whether the value can be stored; the ranges of CheckField are not applied again.
    // Nothing is written until every test has passed, so value and unit stay a pair.
    if (step < 1 || step > StepTable::kMaxSteps || step >= table.RowCount()
        || !TryStrToFloat(NormalizeNumberText(fieldText, decimalComma), &v) || !Encodable(v))
        return false;
    table.StepNominal[step] = Encode(v);
    // A box without a selection reports -1, which is stored as unit 0.
    table.StepNomUnit[step] = std::max(unitIndex, 0);
    return true;
}

Check CheckOn(Trigger trigger, const QString& fieldText, bool decimalComma, Family family, int unitIndex,
              const QString& unitText, bool& validationFailed)
{
    const Check check = CheckField(fieldText, decimalComma, family, unitIndex, unitText);
    if (trigger == Trigger::Exit)
        validationFailed = !check.accepted;
    return check;
}

Press ButtonPressed(bool ok, const QString& fieldText, bool decimalComma, Family family, int unitIndex,
                    const QString& unitText, bool& validationFailed)
{
    Press press;
    // A latch already set means that leaving the field has run the check and refused it. The check
    // is then not repeated for this press, and checked stays false.
    if (!validationFailed) {
        press.checked = true;
        press.check = CheckOn(Trigger::Exit, fieldText, decimalComma, family, unitIndex, unitText, validationFailed);
    }
    // The latch may come from before the press or from the check just above. Clearing it lets the
    // next press check the field afresh.
    if (validationFailed) {
        validationFailed = false;
        return press;
    }
    press.close = true;
    // Cancel goes through the same check as Ok and differs only here.
    press.store = ok;
    return press;
}

} // namespace Nominal
