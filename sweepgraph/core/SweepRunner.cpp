/*
 * Works out what each sweep point sends and moves the run state from start to end. StartSweepRun
 * picks the run and empties its result cells, SweepPointSettings lists the exchanges of a point,
 * and AfterSweepReply chooses between another trigger, the next point and the end. Both runs share
 * one table: with N points, rows 1 to N belong to the first run and N+1 to 2N to the comparison
 * run. StoreSweepResults relies on sweepRun to find the rows, so it has to run before another
 * start changes that field.
 */
#include "sweepgraph/core/SweepRunner.h"

#include "common/Lookups.h"
#include "common/MeasText.h"
#include "common/Families.h"
#include "platform/core/Convert.h"
#include "sweepgraph/core/SweepSetup.h"

#include <cmath>

namespace {
struct MonitorWord {
    const char* name;
    const char* word;
};
// Monitor names whose instrument word differs; the others are sent as named.
constexpr MonitorWord kMonitorWords[] = {
    {"Theta_r", "THR"}, {"Theta_d", "THD"}, {"REL", "PER"}, {"Vac", "VAC"}, {"Iac", "IAC"},
};

bool IsNominalMonitor(const QString& name) { return name == QLatin1String("ABS") || name == QLatin1String("REL"); }

double Number(const QString& text)
{
    double v = 0;
    // Text that is no number counts as 0, so LevelSetting sends its 10 mV floor for it.
    return TryStrToFloat(text, &v) ? v : 0;
}

// The flags follow the field order of SweepRunStateRow: terminateEnabled, othersEnabled,
// resetToIdle, setLimitUnits. A state without a row makes SweepRunStateOf return nullopt.
const SweepRunStateRow kRunStates[] = {
    {RunState::Default, false, true, true, false},
    {RunState::Start, true, false, false, false},
    {RunState::Terminate, false, true, false, true},
    {RunState::Ok, false, true, false, true},
};
} // namespace

SettingExchange FunctionSetting(const QString& function)
{
    QString word = function;
    if (function == QLatin1String("Z_theta_r"))
        word = QStringLiteral("Z-thr");
    else if (function == QLatin1String("Z_theta_d"))
        word = QStringLiteral("Z-thd");
    // The same word is sent and expected back, so Z_theta_r goes out as "FUNC Z-thr" and is
    // checked against "Z-thr".
    return {QStringLiteral("FUNC ") + word, QStringLiteral("FUNC?"), word};
}

SettingExchange MonitorSetting(int monitor, const QString& name, const QString& function)
{
    QString word = name;
    // DCR forces both monitors off, whatever names were chosen.
    if (name == QLatin1String("OFF") || function == QLatin1String("DCR")) {
        word = QStringLiteral("OFF");
    } else {
        for (const MonitorWord& m : kMonitorWords)
            if (name == QLatin1String(m.name))
                word = QString::fromLatin1(m.word);
    }
    // Monitor 1 with Theta_r gives "FUNC:MON1 THR", the query "FUNC:MON1?" and the expected word
    // "THR".
    const QString head = QStringLiteral("FUNC:MON%1").arg(monitor);
    return {head + QLatin1Char(' ') + word, head + QLatin1Char('?'), word};
}

SettingExchange NominalSetting(const QString& nominalText, const QString& unit, const QString& function)
{
    QString t = nominalText;
    QString p = unit.left(1);
    const int code = FunctionNameToCode(function);
    // This depends on the numbering of FunctionNameToCode: codes from 9 up take the ohm branch.
    const bool ohm = code >= 9;
    // Mega-ohm and kilohenry are sent in the next smaller unit.
    if ((ohm && p == QLatin1String("M")) || (Families::IsInductance(code) && p == QLatin1String("k"))) {
        // A nominal of 2.5 in Mohm becomes 2500 with prefix k, and 1.2 in kH becomes 1200 with no
        // prefix.
        t = FormatFixed(Number(t) * 1000, 7).trimmed();
        p = ohm ? QStringLiteral("k") : QString();
    }
    // A unit without prefix letter (" ohm", " H") has nothing to add: a trailing
    // blank would never come back in the read-back and the line would never verify.
    if (p == QLatin1String(" "))
        p.clear();
    return {QStringLiteral("COMP:TOL:NOM ") + t + p, QStringLiteral("COMP:TOL:NOM?"), t + p};
}

std::optional<SettingExchange> FrequencySetting(const QString& freq, const QString& freqType)
{
    const bool kHz = freqType == QLatin1String("Freq(kHz)");
    double f = Number(freq);
    if (f < 1)
        f *= 1000; // read back in Hz
    // The command carries the text as given, but the expected text is rebuilt in the read-back
    // format: "0.50" kHz becomes 500 and is expected as "500.0", "1.5" as "1.500" and "20" as
    // "20.00".
    const int decimals = f < 10 ? 3 : f < 100 ? 2 : 1;
    return SettingExchange {QStringLiteral("FREQ ") + freq + (kHz ? QStringLiteral("k") : QString()),
                            QStringLiteral("FREQ?"), FormatPrecision(f, 5, decimals)};
}

std::optional<SettingExchange> LevelSetting(const QString& level, const QString& levelType)
{
    if (levelType == QLatin1String("Level(mA)"))
        return SettingExchange {QStringLiteral("LEV:CURR ") + level + QLatin1Char('m'), QStringLiteral("LEV:CURR?"),
                                level};
    // An unknown level type gives no exchange, and SweepPointSettings then adds nothing for the
    // level.
    if (levelType != QLatin1String("Level(V)"))
        return std::nullopt;
    double v = Number(level);
    // The instrument's floor is 10 mV.
    if (!(v > 0.01))
        return SettingExchange {QStringLiteral("LEV:VOLT 10.00m"), QStringLiteral("VOLT?"), QStringLiteral("10.00")};
    if (v < 1)
        v *= 1000; // read back in mV
    // "0.5" V is expected back as "500.0", "0.05" as "50.00" and "1.5" as "1.50".
    return SettingExchange {QStringLiteral("LEV:VOLT ") + level, QStringLiteral("VOLT?"),
                            FormatPrecision(v, 5, v < 100 ? 2 : 1)};
}

std::vector<SettingExchange> SweepPointSettings(const SweepResultTable& table, int point,
                                                const SweepPointFields& fields)
{
    std::vector<SettingExchange> out;
    // The point number is used as the row, so the comparison run also reads its frequency and
    // level from the first run's rows.
    const QString freq = NormalizeNumberText(table.Cell(2, point), fields.decimalComma);
    const QString level = NormalizeNumberText(table.Cell(3, point), fields.decimalComma);
    QString prevFreq;
    QString prevLevel;
    if (point > 1) {
        prevFreq = NormalizeNumberText(table.Cell(2, point - 1), fields.decimalComma);
        prevLevel = NormalizeNumberText(table.Cell(3, point - 1), fields.decimalComma);
    }
    // Point 1 has no row before it to compare with, so it sends everything. In a frequency sweep
    // the level text repeats from row to row, and later points send the frequency alone.
    if (point == 1) {
        out.push_back(FunctionSetting(fields.function));
        out.push_back(MonitorSetting(1, fields.mon1, fields.function));
        out.push_back(MonitorSetting(2, fields.mon2, fields.function));
        // One nominal serves both monitors, so it is sent once even when both need it.
        if (IsNominalMonitor(fields.mon1) || IsNominalMonitor(fields.mon2))
            out.push_back(NominalSetting(NormalizeNumberText(fields.nominalText, fields.decimalComma),
                                         fields.nominalUnit, fields.function));
    }
    if (point == 1 || freq != prevFreq)
        if (auto s = FrequencySetting(freq, fields.freqType))
            out.push_back(*s);
    if (point == 1 || level != prevLevel)
        if (auto s = LevelSetting(level, fields.levelType))
            out.push_back(*s);
    return out;
}

SweepStart StartSweepRun(SweepResultTable& table, bool compareSelected, SweepRunState& state, bool alcOn)
{
    // The default SweepStart means not started and no warning, so the caller has nothing to show.
    if (state.phase != RunPhase::Idle)
        return {};
    // The set-up writes the function into every point row, so an empty cell in row 1 means there
    // are no points to run.
    if (table.Cell(1, 1).isEmpty())
        return {false, QStringLiteral(" ''Sweep Parameter'' has not been Set !")};
    const int n = state.pointCount;
    bool firstRunMeasured = false;
    // One text in row 1 is enough, so a first run that was stopped early still counts as measured.
    for (int c = 4; c <= 7; ++c)
        firstRunMeasured = firstRunMeasured || !table.Cell(c, 1).isEmpty();
    if (!compareSelected || !firstRunMeasured) {
        state.sweepRun = 1;
    } else {
        // With Compare selected, successive starts alternate between the runs, so each new
        // measurement replaces the older slot.
        state.sweepRun = state.sweepRun == 1 ? 2 : 1;
        if (state.sweepRun == 2 && !state.compareStored) {
            state.compareStored = true;
            // Exactly 2N rows, also over rows left from an earlier comparison.
            table.SetRowCount(2 * n + 1);
            // With N = 10 the table grows to 21 rows including the header, and row 13 takes the
            // function, frequency and level of row 3. compareStored keeps later comparison runs
            // from laying the rows out again.
            for (int i = 1; i <= n; ++i) {
                table.SetCell(0, n + i, QString::number(n + i));
                for (int c = 1; c <= 3; ++c)
                    table.SetCell(c, n + i, table.Cell(c, i));
            }
        }
    }
    const int first = state.sweepRun == 2 ? n + 1 : 1;
    // Just the result columns of the run about to be measured are emptied; the other run's results
    // stay for comparison.
    for (int r = first; r < first + n; ++r)
        table.ClearRow(r, 4, 7);
    if (alcOn)
        state.alcTrigCount = 0;
    state.phase = RunPhase::Running;
    state.currentPoint = 1;
    return {true, {}};
}

int SweepRowOfPoint(const SweepRunState& state, int point)
{
    // In the comparison run with 10 points, point 3 is row 13.
    return state.sweepRun == 2 ? point + state.pointCount : point;
}

SweepAfterReply AfterSweepReply(SweepRunState& state, bool alcOn)
{
    // The count is read here but not raised. The caller has to raise it with each extra trigger,
    // or the run would never leave its first point.
    if (alcOn && state.alcTrigCount < 2)
        return SweepAfterReply::Retrigger;
    // At the end currentPoint stays on the last point; the next start sets it back to 1.
    if (state.currentPoint >= state.pointCount) {
        state.phase = RunPhase::Idle;
        return SweepAfterReply::EndRun;
    }
    ++state.currentPoint;
    return SweepAfterReply::NextPoint;
}

void TerminateSweepRun(SweepRunState& state)
{
    state.phase = RunPhase::Idle;
}

void StoreSweepResults(const SweepResultTable& table, const SweepRunState& state, bool compareSelected,
                       SweepRunStore& storeA, SweepRunStore& storeB)
{
    // Without Compare, rows 1 to N go to storeA even if sweepRun is 2.
    const bool first = !compareSelected || state.sweepRun == 1;
    SweepRunStore& store = first ? storeA : storeB;
    const int offset = first ? 0 : state.pointCount;
    // Each trace holds 1001 entries with entry 0 unused, so 1000 is the last valid point. Entries
    // above pointCount keep their old texts.
    for (int point = 1; point <= state.pointCount && point <= 1000; ++point)
        for (int t = 0; t < 4; ++t)
            store[t][point] = table.Cell(4 + t, point + offset);
}

std::optional<SweepRunStateRow> SweepRunStateOf(RunState state)
{
    for (const SweepRunStateRow& row : kRunStates)
        if (state == row.state)
            return row;
    return std::nullopt;
}

void ApplySweepRunState(const SweepRunStateRow& row, SweepRunState& state)
{
    // setLimitUnits does not touch this state; acting on it is left to the caller.
    if (row.resetToIdle) {
        state.phase = RunPhase::Idle;
        state.currentPoint = 1;
    }
}

void RemoveAllSweepResults(SweepResultTable& table, SweepRunStore& storeA, SweepRunStore& storeB,
                           SweepRunState& state)
{
    ClearRunStore(storeA);
    ClearRunStore(storeB);
    // The rows are emptied before the table shrinks because row 1 survives the shrink and would
    // keep its texts.
    for (int row = 1; row < table.RowCount(); ++row)
        table.ClearRow(row, 0, SweepResultTable::kColumns - 1);
    table.SetRowCount(2);
    state.sweepRun = 1;
}
