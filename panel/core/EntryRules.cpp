/*
 * Builds a typed number key by key and turns the finished number into the integer a setting
 * stores. Edit returns a new text for each key and leaves its input alone. The plain settings each
 * have a function that scales, rounds and, for some, clamps. Comparator values go through
 * CompValue, which picks a clamp and unit table by field, mode and measurement function; FitWord
 * can then shrink its result to 32 bits. The functions share constant tables only.
 */
#include "panel/core/EntryRules.h"
#include "common/Families.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Entry {
namespace {

struct EntryFields {
    int page;
    int fields[12];
};
// Fields that take digits, point and minus; 0 ends a list (no title takes one).
constexpr EntryFields kEntryFields[] = {
    {1, {2, 3}},
    {2, {2, 3, 5, 7, 12, 15}},
    {4, {2, 3}},
};

// Fields 15 to 18 lie between the two blocks and take no digits.
bool BinSetupEntry(int field) { return (field >= 4 && field <= 14) || (field >= 19 && field <= 28); }

// One row of a family's unit rules for unit index u: a clamp tested first,
// else a step down by 1000 for a size between 0 and 1.
struct UnitRule {
    double clampAt;     // size of v beyond which the clamp applies
    bool orMore;        // the clamp applies from clampAt itself ("or more"), else above it
    double clampTo;     // the clamped size, its sign taken from v
    int clampUnit;
    bool stepDown;
};
enum class StepUp {
    OnceFromNanoAndMicro, // capacitance: from pF up to three times, from nF and uF once
    PositiveOnly,         // only v of +1000 or more
};
struct Family {
    UnitRule units[4]; // index u - 1
    // Keeps the empty fourth row of a three-unit family from being applied.
    int unitCount;
    int topUnit;       // the step up stops here
    StepUp stepUp;
};

constexpr Family kCapacitance {{{999993000000.0, false, 999.994, 4, false},
                                {999994000.0, false, 999.994, 4, true},
                                {999994.0, false, 999.994, 4, true},
                                {100.0, false, 100.0, 4, true}},
                               4, 4, StepUp::OnceFromNanoAndMicro};
constexpr Family kInductance {{{9999994000.0, false, 10.0, 4, false},
                               {9999994.0, false, 10.0, 4, true},
                               {10000.0, false, 10.0, 4, true},
                               {10.0, false, 10.0, 4, true}},
                              4, 4, StepUp::PositiveOnly};
// The three clamps are one limit seen from each unit: 100000000 ohm, 100000 kohm and 100 Mohm.
constexpr Family kResistance {{{100000000.0, true, 100.0, 3, false},
                               {100000.0, true, 100.0, 3, true},
                               {100.0, true, 100.0, 3, true},
                               {}},
                              3, 3, StepUp::PositiveOnly};
// The nominal has three DCR units and the limits below have four. The top value therefore stays
// 10000 in unit 3 here, but becomes 10 in unit 4 there.
constexpr Family kDcrNominal {{{9999994368.0, true, 10000.0, 3, false},
                               {10000000.0, true, 10000.0, 3, false},
                               {10000.0, true, 10000.0, 3, true},
                               {}},
                              3, 3, StepUp::PositiveOnly};
constexpr Family kDcrLimit {{{9999994368.0, true, 10.0, 4, false},
                             {10000000.0, true, 10.0, 4, false},
                             {10000.0, true, 10.0, 4, true},
                             {10.0, true, 10.0, 4, true}},
                            4, 4, StepUp::PositiveOnly};

double WithSign(double size, double v) { return v < 0 ? -size : size; }

// Clamps or steps down at most once, then steps up. For a resistance, 0.5 in unit 2 becomes 500 in
// unit 1, while 2500000 in unit 1 climbs to 2.5 in unit 3.
void ApplyFamily(const Family& f, double& v, int& u)
{
    bool changed = false;
    if (u >= 1 && u <= f.unitCount) {
        const UnitRule& r = f.units[u - 1];
        const double size = std::fabs(v);
        if (r.orMore ? size >= r.clampAt : size > r.clampAt) {
            v = WithSign(r.clampTo, v);
            u = r.clampUnit;
            changed = true;
        } else if (r.stepDown && size > 0 && size < 1) {
            v *= 1000;
            --u;
            changed = true;
        }
    }
    if (f.stepUp == StepUp::OnceFromNanoAndMicro) {
        // A value just clamped or stepped down is final here. Size is used, so negative values
        // step up too, unlike in the loop for the other families.
        if (changed || std::fabs(v) < 1000)
            return;
        // From unit 2, 5000000 becomes 5000 in unit 3 and stops there, while from unit 1 it would
        // go on to 5 in unit 3. Unit 4 has nowhere to go.
        const int steps = u == 1 ? 3 : (u == 2 || u == 3) ? 1 : 0;
        for (int i = 0; i < steps && std::fabs(v) >= 1000; ++i) {
            v /= 1000;
            ++u;
        }
        return;
    }
    while (v >= 1000 && u < f.topUnit) {
        v /= 1000;
        ++u;
    }
}

struct SecondRowClamp {
    int function;
    double limit;
};
// Second limit row: the secondary parameter's own range, unit index 1.
constexpr SecondRowClamp kSecondRowClamps[] = {
    {2, 10.0},       {4, 10.0},       {15, 10.0},       {6, 100000.0},   {8, 100000.0}, {9, 100000.0},
    {10, 100000.0},  {16, 100000.0},  {13, 3.14159},    {14, 180.0},
};

void ApplySecondRow(int function, double& v, int& u)
{
    // DCR leaves both the value and its unit as they were.
    if (function == Function::Dcr)
        return;
    for (const SecondRowClamp& c : kSecondRowClamps) {
        if (c.function == function) {
            v = std::clamp(v, -c.limit, c.limit);
            // These parameters have a single unit, so whatever index came in is replaced.
            u = 1;
            return;
        }
    }
    // Resistive secondaries (Rs, Rp, X): ohm, kohm, Mohm.
    const double size = std::fabs(v);
    if ((u == 1 && size >= 100000000.0) || (u == 2 && size >= 100000.0) || (u == 3 && size >= 100.0)) {
        v = WithSign(100.0, v);
        u = 3;
    }
    // Works on the size, so -4700 in unit 1 becomes -4.7 in unit 2.
    while (std::fabs(v) >= 1000 && u < 3) {
        v /= 1000;
        ++u;
    }
}

const Family* PrimaryFamily(int function, bool nominal)
{
    if (Families::InCapacitanceFamily(function))
        return &kCapacitance;
    if (Families::IsInductance(function))
        return &kInductance;
    // Must come before the 9 to 16 range, so that DCR gets its own tables and not the resistance
    // one.
    if (function == Function::Dcr)
        return nominal ? &kDcrNominal : &kDcrLimit;
    if (function >= 9 && function <= 16)
        return &kResistance;
    return nullptr;
}

// The largest unit index a comparator field can step up to; 0 where it has no units to step.
int TopUnit(int field, int compMode, int measFunction)
{
    const bool limit = (field >= 4 && field <= 13) || (field >= 19 && field <= 28);
    // Percent limits have no unit to move to, so FitWord can only clamp them.
    if (limit && compMode == 2)
        return 0;
    if (field == 13 || field == 28) {
        // The listed functions have a resistive secondary with three units; the others are fixed
        // at unit 1.
        switch (measFunction) {
        case 1: case 3: case 5: case 7: case 11: return 3;
        default: return 0;
        }
    }
    const Family* f = PrimaryFamily(measFunction, !limit);
    return f ? f->topUnit : 0;
}

} // namespace

Text Edit(const Text& entry, int code, bool dcr)
{
    Text next = entry;
    QString added;
    if (code >= 1 && code <= 9) {
        added = QString::number(code);
    } else if (code == Digit0) {
        added = QStringLiteral("0");
    } else if (code == Point) {
        // A leading point gets its zero, also after a minus. A second point adds nothing, and the
        // text comes back as it was.
        if (entry.text.isEmpty() || entry.text == QLatin1String("-"))
            added = QStringLiteral("0.");
        else if (!entry.text.contains(QLatin1Char('.')))
            added = QStringLiteral(".");
    } else if (code == Minus) {
        // Minus is a sign only on an empty entry outside DCR. Otherwise it deletes the last
        // character, so "12" becomes "1", and deleting a lone "-" clears the flag as well.
        if (entry.text.isEmpty() && !entry.negative && !dcr) {
            next.negative = true;
            added = QStringLiteral("-");
        } else {
            if (entry.text == QLatin1String("-"))
                next.negative = false;
            next.text.chop(1);
            return next;
        }
    } else {
        return entry;
    }
    // Counts what would be added, because a leading point adds two characters. Returning entry
    // also drops any change already made to next.
    if (entry.text.size() + added.size() > kMaxLength)
        return entry;
    next.text = entry.text + added;
    return next;
}

bool IsEntryField(int page, int field)
{
    if (page == 5)
        return BinSetupEntry(field);
    for (const EntryFields& e : kEntryFields) {
        if (e.page != page)
            continue;
        // Unused slots of the array are zero, so without the zero test the title field would match
        // them.
        for (int f : e.fields)
            if (f != 0 && f == field)
                return true;
    }
    return false;
}

bool IsCompField(int page, int field) { return (page == 2 && field == 15) || (page == 5 && BinSetupEntry(field)); }

CompEntry FitWord(const CompEntry& e, int field, int compMode, int measFunction)
{
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    CompEntry fit = e;
    const int top = TopUnit(field, compMode, measFunction);
    // With 50000 in unit 1 the word would be 5000000000, too large, so it becomes 50 in unit 2
    // with the word 5000000. The word is rounded afresh from v, not divided, so no earlier
    // rounding carries over.
    while ((fit.value > kMax || fit.value < kMin) && fit.unit < top) {
        fit.v /= 1000;
        ++fit.unit;
        fit.value = RoundHalfAway(fit.v * 100000.0);
    }
    fit.value = std::clamp(fit.value, kMin, kMax);
    return fit;
}

int Saturated(int64_t value)
{
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The cast cuts toward zero, so the half must have the sign of x: 2.5 gives 3 and -2.5 gives -3.
int64_t RoundHalfAway(double x) { return int64_t(x >= 0 ? x + 0.5 : x - 0.5); }

int64_t FrequencyValue(double v, bool kiloHertz) { return int64_t(v * (kiloHertz ? 100000.0 : 100.0) + 0.5); }

int64_t LevelValue(double v, bool current, bool microAmp, bool milliVolt)
{
    // The unit flags belong to one kind each: microAmp is ignored for a voltage and milliVolt for
    // a current.
    if (!current)
        return int64_t(v * (milliVolt ? 100.0 : 100000.0) + 0.5);
    const double scaled = v * (microAmp ? 100000.0 : 100.0);
    // Under 1 mA the 10 uA steps are cut, not rounded.
    return int64_t(scaled + (!microAmp && scaled < 100 ? 0.005 : 0.5));
}

int64_t BiasValue(double v)
{
    // Clamped before scaling, so the result can't pass 250 either way; -1.5 gives -150.
    const double volts = std::clamp(v, -2.5, 2.5) * 100;
    return int64_t(volts > 0 ? volts + 0.5 : volts - 0.5);
}

int64_t DelayValue(double v, bool milliSec)
{
    const int64_t ms = int64_t(v * (milliSec ? 1.0 : 1000.0) + 0.5);
    // Clamped after rounding, which also turns a negative entry into 0.
    return std::clamp<int64_t>(ms, 0, 60000);
}

// Rounded first, then held: 0.2 becomes 0 and is raised to 1, and 300 comes down to 256.
int64_t AverageValue(double v) { return std::clamp<int64_t>(int64_t(v + 0.5), 1, 256); }

CompEntry CompValue(double v, int unit, int field, int compMode, int measFunction)
{
    const bool limit = (field >= 4 && field <= 13) || (field >= 19 && field <= 28);
    const bool secondRow = field == 13 || field == 28;
    // Tested before the second row, so percent mode covers those limits too. The nominals, fields
    // 14 and 15, are not limits and keep their units in this mode.
    if (limit && compMode == 2) {
        v = std::clamp(v, -1000.0, 1000.0);
        unit = 1;
    } else if (secondRow) {
        ApplySecondRow(measFunction, v, unit);
    } else if (const Family* f = PrimaryFamily(measFunction, !limit)) {
        ApplyFamily(*f, v, unit);
    }
    // The word is taken after the clamps and unit steps, so it always belongs to the v and unit
    // returned with it.
    return {v, unit, RoundHalfAway(v * 100000.0)};
}

} // namespace Entry
