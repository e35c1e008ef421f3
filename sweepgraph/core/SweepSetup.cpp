/*
 * Checks the sweep fields, writes the points into the result table and presets the captions and
 * limits of the graph traces. SetupSweepGraph parses the numbers it needs before it changes
 * anything, then empties the stores and the table, writes headers and rows, and ends with
 * PresetGraphTraces. The presets are small tables that Find searches from the top.
 * SweepPointSettings later sends the frequency and level cells and compares them as text, so the
 * number formats here also decide what goes to the instrument.
 */
#include "sweepgraph/core/SweepSetup.h"

#include "common/Lookups.h"
#include "common/MeasText.h"
#include "common/SweepStep.h"
#include "platform/core/Convert.h"

#include <cmath>

namespace {
// Captions and limits preset for a pair of traces; a null caption leaves the
// pair's captions and limits as they are.
struct TracePreset {
    const char* names; // blank-separated exact texts; nullptr: any other text
    const char* unit;
    const char* lower;
    const char* upper;
    bool copyPrimary = false; // ABS: the captions of the primary's pair
};

// The nullptr row has to stay last, because Find returns it as soon as it gets there and rows
// below it would never be reached.
constexpr TracePreset kPrimaryPresets[] = {
    {"Cs-Rs Cs-D Cp-Rp Cp-D", "pF", "0.000", "999.999"},
    {"Lp-Rp Lp-Q Ls-Rs Ls-Q", "uH", "0.000", "999.999"},
    {nullptr, "ohm", "0.000", "999.999"},
};

// The last row has an empty unit but null limits, so a function that matches nothing gets blank
// captions and keeps its old limits.
constexpr TracePreset kSecondaryPresets[] = {
    {"Cs-Rs Cp-Rp Lp-Rp Ls-Rs R-X", "ohm", "0.000", "999.999"},
    {"Z_theta_r", "r", "0.000", "3.14159"},
    {"Z_theta_d", "d", "0.000", "179.999"},
    {"Cs-D Cp-D Z-D", "", "0.000", "9.999"},
    {"Lp-Q Ls-Q Rs-Q Rp-Q Z-Q", "", "0.000", "99999.9"},
    {nullptr, "", nullptr, nullptr},
};

// OFF matches no name and falls to the last row, whose null unit leaves the trace untouched.
constexpr TracePreset kMonitorPresets[] = {
    {"Z R X", "ohm", "0.000", "999.999"},
    {"ABS", "", "0.000", "999.999", true},
    {"REL", "%", "0.000", "999.999"},
    {"Theta_r", "r", "0.000", "3.14159"},
    {"Theta_d", "d", "0.000", "179.999"},
    {"G B Y", "nS", "0.000", "999.999"},
    {"Vac", "V", "0.000", "2.000"},
    {"Iac", "mA", "0.000", "20.000"},
    {"D", "", "0.000", "9.999"},
    {"Q", "", "0.000", "99999.9"},
    {nullptr, nullptr, nullptr, nullptr},
};

template <size_t N> const TracePreset& Find(const TracePreset (&table)[N], const QString& name)
{
    for (const TracePreset& row : table) {
        if (!row.names)
            return row;
        // Splitting the names makes this a whole-text match: "R" finds the row "Z R X", but "Z R"
        // would not.
        if (QString::fromLatin1(row.names).split(QLatin1Char(' ')).contains(name))
            return row;
    }
    // Reached just for a table without a nullptr row; the three tables above all have one.
    return table[N - 1];
}

// Trace k (1..4) of the first run and k + 4 of the comparison run alike.
void ApplyPreset(const TracePreset& row, int k, std::array<GraphTrace, kGraphTraces>& traces)
{
    // Traces are numbered from 1 but stored from 0, so monitor 1 (k = 3) writes entries 2 and 6.
    for (int trace : {k, k + 4}) {
        GraphTrace& t = traces[trace - 1];
        if (row.copyPrimary) {
            // Each run copies from its own primary: entry 0 for the first run, entry 4 for the
            // comparison run.
            const GraphTrace& primary = traces[trace == k ? 0 : 4];
            t.lowerUnit = primary.lowerUnit;
            t.upperUnit = primary.upperUnit;
        } else if (row.unit) {
            t.lowerUnit = t.upperUnit = QString::fromLatin1(row.unit);
        } else {
            continue;
        }
        if (row.lower) {
            t.lower = QString::fromLatin1(row.lower);
            t.upper = QString::fromLatin1(row.upper);
        }
    }
}

bool ReadNumber(const QString& text, bool decimalComma, double* v)
{
    return TryStrToFloat(NormalizeNumberText(text, decimalComma), v);
}
} // namespace

QString FormatPrecision(double v, int precision, int decimals)
{
    // Zero and non-finite values have no usable logarithm, so they keep the requested decimals.
    if (v != 0 && std::isfinite(v)) {
        const int intDigits = static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
        // 1234.56 with precision 5 and 2 decimals has 4 integer digits, which leaves room for 1
        // decimal and gives "1234.6". The lower bound of 0 covers values with more integer digits
        // than the precision.
        if (precision - intDigits < decimals)
            decimals = std::max(0, precision - intDigits);
    }
    return FormatDecimals(v, decimals);
}

QString FormatFrequencyPoint(double kHz)
{
    // 0.5 gives "0.50", 1.5 gives "1.500", 20 gives "20.00" and 200 gives "200.0".
    const int decimals = kHz < 1 ? 2 : kHz < 10 ? 3 : kHz < 100 ? 2 : 1;
    return FormatPrecision(kHz, 5, decimals);
}

void ClearRunStore(SweepRunStore& store)
{
    for (auto& trace : store)
        for (QString& text : trace)
            text.clear();
}

void PresetGraphTraces(const QString& function, const QString& mon1, const QString& mon2,
                       std::array<GraphTrace, kGraphTraces>& traces)
{
    // The primary first: an ABS monitor copies the captions just written.
    ApplyPreset(Find(kPrimaryPresets, function), 1, traces);
    ApplyPreset(Find(kSecondaryPresets, function), 2, traces);
    ApplyPreset(Find(kMonitorPresets, mon1), 3, traces);
    ApplyPreset(Find(kMonitorPresets, mon2), 4, traces);
}

bool SetupSweepGraph(const SweepParameters& p, bool decimalComma, SweepResultTable& table,
                     std::array<GraphTrace, kGraphTraces>& traces, SweepRunStore& storeA, SweepRunStore& storeB)
{
    const bool frequencySweep = p.type == SweepType::Frequency;
    int n = 0;
    double start = 0;
    double end = 0;
    double fixedFreq = 0;
    double fixedLevel = 0;
    // Just the fixed value that this kind of sweep uses is read, so a bad text in the unused field
    // does not stop the set-up.
    if (!TryStrToInt(p.pointText, &n) || n < 1 || n > 1000 || !ReadNumber(p.startText, decimalComma, &start)
        || !ReadNumber(p.endText, decimalComma, &end)
        || !(frequencySweep ? ReadNumber(p.levelText, decimalComma, &fixedLevel)
                            : ReadNumber(p.freqText, decimalComma, &fixedFreq)))
        return false;

    ClearRunStore(storeA);
    ClearRunStore(storeB);
    for (int row = 1; row < table.RowCount(); ++row)
        table.ClearRow(row, 0, SweepResultTable::kColumns - 1);
    // Shrinking to one point row first drops the rows of an earlier sweep and its comparison run
    // before the table grows to the new size.
    table.SetRowCount(2);
    table.SetRowCount(n + 1);

    table.SetCell(3, 0, p.levelType == 0 ? QStringLiteral("Level(V)") : QStringLiteral("Level(mA)"));
    table.SetCell(6, 0, QStringLiteral("Monitor(1)_") + p.mon1);
    table.SetCell(7, 0, QStringLiteral("Monitor(2)_") + p.mon2);

    // The step is rounded before use, so the last interval takes up what rounding lost,
    // unless the rounded step would carry the points past the end.
    double step = 0;
    // With one or two points the loop uses start and end alone, and skipping this also avoids
    // dividing by zero when n is 1.
    if (n > 2) {
        const int decimals = !frequencySweep ? 2 : start < 10 ? 3 : start < 100 ? 2 : 1;
        // From 1 to 200 in 10 points, 199 / 9 is rounded to 22.111. If that step is kept, point 2
        // is 23.111, shown as "23.11", and point 9 is 177.888, shown as "177.9".
        step = SweepStepInUse(start, end, n, StrToFloat(FormatPrecision((end - start) / (n - 1), 5, decimals)));
    }
    // The level as its two-decimal field shows it: the current's read-back is
    // compared with this text ("15" would never match "15.00").
    const QString level = FormatPrecision(fixedLevel, 5, 2);
    const QString freq = FormatFrequencyPoint(fixedFreq);
    for (int j = 1; j <= n; ++j) {
        // The last point is end itself, not a sum of steps. With a single point, start wins and
        // end is not used.
        const double v = j == 1 ? start : (j == n ? end : start + (j - 1) * step);
        table.SetCell(0, j, QString::number(j));
        table.SetCell(1, j, p.function);
        table.SetCell(2, j, frequencySweep ? FormatFrequencyPoint(v) : freq);
        table.SetCell(3, j, frequencySweep ? level : FormatPrecision(v, 5, 2));
    }
    PresetGraphTraces(p.function, p.mon1, p.mon2, traces);
    return true;
}
