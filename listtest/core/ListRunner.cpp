/*
 * Turns the rows of a step table into instrument exchanges and result rows, and decides how a list
 * run starts, continues and ends. A start is judged by DecideListStart; for each step
 * ProgramOfStep gives the settings to send and OpenResultRow prepares the row that
 * RecordStepResult later fills, after which AfterListReply names the next position. The functions
 * keep no state of their own: position, loop count and phase come in as arguments and the
 * decisions go back as values. Only the two result row functions change an object, the result
 * table passed to them.
 */
#include "listtest/core/ListRunner.h"

#include "common/Lookups.h"
#include "common/MeasText.h"
#include "listtest/core/ListJudge.h"
#include "listtest/core/ListNames.h"
#include "listtest/core/StepTable.h"
#include "platform/core/Convert.h"

#include <array>
#include <cmath>

namespace {
// What the programming compares of a step with the one above it.
struct StepSettings {
    // These are compared as text, so "1.0" under "1.00" counts as a change and is sent again.
    QString function, freqType, freq, levelType, level, mon1, mon2;
    int32_t nominal = 0;
    int32_t nomUnit = 0;
};

StepSettings SettingsOf(const StepTable& t, int step)
{
    StepSettings s;
    // Any step outside the table gives blank settings, which makes step 1 differ from its
    // predecessor in every setting it fills in.
    if (step < 1 || step >= t.RowCount())
        return s; // the blank step above step 1
    s.function = t.Cell(StepCol::Function, step);
    s.freqType = t.Cell(StepCol::FreqType, step);
    s.freq = t.Cell(StepCol::Freq, step);
    s.levelType = t.Cell(StepCol::LevelType, step);
    s.level = t.Cell(StepCol::Level, step);
    s.mon1 = t.Cell(StepCol::Mon1, step);
    s.mon2 = t.Cell(StepCol::Mon2, step);
    // The nominal arrays are read only up to kMaxSteps; a row beyond that keeps nominal 0 in unit
    // 0.
    if (step <= StepTable::kMaxSteps) {
        s.nominal = t.StepNominal[step];
        s.nomUnit = t.StepNomUnit[step];
    }
    return s;
}

struct MonitorWord {
    const char* text;
    const char* word; // the instrument's spelling
};
// Monitors the instrument spells differently; every other text is sent as it is.
constexpr std::array<MonitorWord, 6> kMonitorWords {{
    {"OFF", "OFF"},
    {"Theta_r", "THR"},
    {"Theta_d", "THD"},
    {"REL", "PER"},
    {"Vac", "VAC"},
    {"Iac", "IAC"},
}};

QString MonitorWordOf(const QString& text)
{
    for (const MonitorWord& m : kMonitorWords) {
        if (text == QLatin1String(m.text))
            return QLatin1String(m.word);
    }
    return text;
}

bool NeedsNominal(const StepSettings& s)
{
    // Tests the table's own spelling, before MonitorWordOf turns "REL" into "PER". One such
    // monitor is enough.
    auto abs = [](const QString& m) { return m == QLatin1String("ABS") || m == QLatin1String("REL"); };
    return abs(s.mon1) || abs(s.mon2);
}

// The nominal as the instrument reads it back: kH is sent in H and Mohm in kohm.
QString NominalText(const StepSettings& s)
{
    const int code = FunctionNameToCode(s.function);
    static const char* const kFarad[] = {"p", "n", "u", "m"};
    static const char* const kHenry[] = {"u", "m", "", "k"};
    static const char* const kOhm[] = {"", "k", "M"};
    const char* const* prefixes = code <= 4 ? kFarad : code <= 8 ? kHenry : kOhm;
    const int count = code <= 8 ? 4 : 3;
    int u = s.nomUnit;
    // The nominal is a whole number of ten-thousandths, so 15000 stands for 1.5.
    double v = s.nominal / 10000.0;
    const QString prefix = u >= 0 && u < count ? QLatin1String(prefixes[u]) : QString();
    // Moving one prefix down multiplies the value by 1000 to keep the quantity: 1.5 with "k" in
    // the henry group becomes 1500 with no prefix, and 2.2 with "M" in the ohm group becomes 2200
    // with "k". Codes up to 4 are never shifted.
    if ((code >= 5 && code <= 8 && prefix == QLatin1String("k")) || (code >= 9 && prefix == QLatin1String("M"))) {
        --u;
        v *= 1000;
    }
    // Looked up again because the unit may have moved. A unit outside the list gives a bare
    // number.
    const QString sent = u >= 0 && u < count ? QLatin1String(prefixes[u]) : QString();
    return FormatFixed(v, 7).trimmed() + sent;
}

void AddFrequency(QList<SettingExchange>& out, const StepSettings& s)
{
    double x = 0;
    if (!TryStrToFloat(s.freq, &x))
        return; // Start refuses such a step
    // The expected answer is built from the number, not from the text sent: a value below 1 is
    // taken in the next smaller unit, and the decimals shrink as it grows. "0.5" in kHz is sent as
    // "FREQ 0.5k" and expected back as 500 with one decimal; 50 is expected with two, 5 with
    // three.
    if (x < 1)
        x *= 1000;
    const int decimals = x < 10 ? 3 : x < 100 ? 2 : 1;
    const bool kilo = s.freqType == QLatin1String("Freq(kHz)");
    out.append({QStringLiteral("FREQ ") + s.freq + (kilo ? QStringLiteral("k") : QString()), QStringLiteral("FREQ?"),
                FormatDecimals(x, decimals)});
}

void AddLevel(QList<SettingExchange>& out, const StepSettings& s)
{
    if (s.levelType == QLatin1String("Level(V)")) {
        double x = 0;
        if (!TryStrToFloat(s.level, &x))
            return;
        // The instrument takes 10 mV at the least, written in millivolts.
        const QString setting = x > 0.01 ? QStringLiteral("LEV:VOLT ") + s.level : QStringLiteral("LEV:VOLT 10.00m");
        // The answer is expected in millivolts below 1 V: 0.5 becomes 500 with one decimal, while
        // 1 keeps two decimals.
        if (x < 1)
            x *= 1000;
        out.append({setting, QStringLiteral("VOLT?"), FormatDecimals(x, x >= 100 ? 1 : 2)});
    } else if (s.levelType == QLatin1String("Level(mA)")) {
        // A current is not parsed: the cell's text is sent with "m" added and expected back
        // unchanged. Any other level type adds no exchange.
        out.append({QStringLiteral("LEV:CURR ") + s.level + QStringLiteral("m"), QStringLiteral("LEV:CURR?"), s.level});
    }
}

// A group may fill fewer than five names; the rest are null pointers, so loops must stop at
// `count`.
struct ControlGroup {
    const char* names[5];
    int count;
};
constexpr ControlGroup kSetupGroup {{"TestModeGroup", "MeasLoopGroup", "MeasDispBtn", "ListMeasResultSaveBtn",
                                     "ListMeasResultRemoveBtn"}, 5};
constexpr ControlGroup kStartGroup {{"ListMeasStartBtn"}, 1};
constexpr ControlGroup kTerminateGroup {{"ListMeasTerminateBtn"}, 1};
constexpr ControlGroup kTabsGroup {{"ListSetupPan", "SweepGraphPan"}, 2};

// Step is the one state with Start and Terminate both enabled: Start measures the next step while
// the set-up controls stay locked.
struct RunStateRow {
    RunState state;
    bool setup, start, terminate, tabs;
};
// The run states and the groups of controls they enable.
constexpr std::array<RunStateRow, 5> kRunStates {{
    {RunState::Default, true, true, false, true},
    {RunState::Start, false, false, true, false},
    {RunState::Terminate, true, true, false, true},
    {RunState::Ok, true, true, false, true},
    {RunState::Step, false, true, true, false},
}};
} // namespace

StepProgram ProgramOfStep(const StepTable& table, int step)
{
    StepProgram p;
    const StepSettings now = SettingsOf(table, step);
    // DCR leaves before any comparison, so it is programmed even when the step above is DCR too.
    if (now.function == QLatin1String("DCR")) {
        p.exchanges.append({QStringLiteral("FUNC DCR"), QStringLiteral("FUNC?"), QStringLiteral("DCR")});
        return p;
    }
    // The comparison is with the table row above, not with a record of what was sent, so it relies
    // on the steps being run in table order.
    const StepSettings before = SettingsOf(table, step - 1);
    if (now.function != before.function) {
        QString word = now.function;
        if (word == QLatin1String("Z_theta_r"))
            word = QStringLiteral("Z-thr");
        else if (word == QLatin1String("Z_theta_d"))
            word = QStringLiteral("Z-thd");
        // The same word is sent and expected back, so the instrument's spelling has to be settled
        // first.
        p.exchanges.append({QStringLiteral("FUNC ") + word, QStringLiteral("FUNC?"), word});
    }
    if (now.mon1 != before.mon1) {
        const QString word = MonitorWordOf(now.mon1);
        p.exchanges.append({QStringLiteral("FUNC:MON1 ") + word, QStringLiteral("FUNC:MON1?"), word});
    }
    if (now.mon2 != before.mon2) {
        const QString word = MonitorWordOf(now.mon2);
        p.exchanges.append({QStringLiteral("FUNC:MON2 ") + word, QStringLiteral("FUNC:MON2?"), word});
    }
    // A change of unit alone counts, because the text sent carries number and prefix together.
    if (NeedsNominal(now) && (now.nominal != before.nominal || now.nomUnit != before.nomUnit)) {
        const QString text = NominalText(now);
        p.exchanges.append({QStringLiteral("COMP:TOL:NOM ") + text, QStringLiteral("COMP:TOL:NOM?"), text});
    }
    // The type is compared along with the number: 100 in Hz and 100 in kHz have the same text but
    // are different settings.
    if (now.freqType != before.freqType || now.freq != before.freq)
        AddFrequency(p.exchanges, now);
    if (now.levelType != before.levelType || now.level != before.level)
        AddLevel(p.exchanges, now);
    // Set even when nothing differs from the row above and the list of exchanges is empty.
    p.settle = true;
    return p;
}

StepRunTexts RunTextsOfStep(const StepTable& table, int step)
{
    StepRunTexts t;
    t.function = table.Cell(StepCol::Function, step);
    t.mon1 = table.Cell(StepCol::Mon1, step);
    t.mon2 = table.Cell(StepCol::Mon2, step);
    if (t.function != QLatin1String("DCR")) {
        // Any type other than "Freq(Hz)" is labelled kHz, and below any type other than "Level(V)"
        // is labelled mA.
        const bool hertz = table.Cell(StepCol::FreqType, step) == QLatin1String("Freq(Hz)");
        t.freq = table.Cell(StepCol::Freq, step) + (hertz ? QStringLiteral(" Hz") : QStringLiteral(" kHz"));
        const bool volt = table.Cell(StepCol::LevelType, step) == QLatin1String("Level(V)");
        t.level = table.Cell(StepCol::Level, step) + (volt ? QStringLiteral(" V") : QStringLiteral(" mA"));
    }
    return t;
}

void OpenResultRow(ListResultTable& results, const StepTable& table, int row, int loop, int step)
{
    // The texts are copied at this moment, so a later edit of the step table does not alter the
    // row. OpenRow also drops any rows after this one.
    results.OpenRow(row, loop, table.Cell(StepCol::Step, step), RunTextsOfStep(table, step));
}

void RecordStepResult(ListResultTable& results, const StepTable& table, int row, int step, const QString& primary,
                      const QString& second, const QString& mon1, const QString& mon2)
{
    // The row must have been opened before, as SetResults ignores a row outside the table. With
    // the limit type "OFF" the verdict stays empty, as OpenRow left it.
    results.SetResults(row, primary, second, mon1, mon2);
    if (table.Cell(StepCol::LimitType, step) != QLatin1String("OFF"))
        results.SetVerdict(row, JudgeStep(LimitsOfStep(table, step), primary, second));
}

LoopCheck CheckLoopText(const QString& text)
{
    LoopCheck c;
    c.text = text.isEmpty() ? QStringLiteral("1") : text;
    int n = 0;
    // On failure `loops` stays 0 and the text is returned as typed: "1001" keeps its text and
    // gains the warning.
    if (TryStrToInt(c.text, &n) && n >= 1 && n <= 1000)
        c.loops = n;
    else
        c.warning = QString::fromLatin1(kLoopWarning);
    return c;
}

QString CheckListSteps(const StepTable& table)
{
    for (int step = 1; step <= table.StepCount(); ++step) {
        const QString function = table.Cell(StepCol::Function, step);
        const QString name = QStringLiteral(" ''Step %1''").arg(step);
        if (!ListNames::IsFunction(function))
            return name + QStringLiteral(" has no Function !");
        // DCR sends neither frequency nor level, so those cells may hold anything.
        if (function == QLatin1String("DCR"))
            continue;
        double v = 0;
        // Only whether the text parses matters; the number is dropped. AddFrequency leaves out its
        // exchange for a text that fails this test.
        if (!TryStrToFloat(table.Cell(StepCol::Freq, step), &v))
            return name + QStringLiteral(" Frequency is not a number !");
        if (!TryStrToFloat(table.Cell(StepCol::Level, step), &v))
            return name + QStringLiteral(" Level is not a number !");
    }
    return QString();
}

ListStart DecideListStart(RunPhase phase, bool replyPending, const StepTable& table, const QString& loopText)
{
    ListStart s;
    s.loopText = loopText;
    // The kind stays Ignore and the loop text goes back unchanged, even when it is empty.
    if (phase == RunPhase::Running || table.IsEmpty())
        return s;
    if (phase == RunPhase::Paused) {
        // A paused "Step" run: a second press before the reply would measure the step twice.
        if (!replyPending)
            s.kind = ListStart::NextStep;
        return s;
    }
    const LoopCheck loop = CheckLoopText(loopText);
    s.loopText = loop.text;
    // The loop count is checked first, so one press gives one warning and the steps are looked at
    // only with a valid count.
    s.warning = loop.warning.isEmpty() ? CheckListSteps(table) : loop.warning;
    if (!s.warning.isEmpty()) {
        s.kind = ListStart::Refuse;
        return s;
    }
    s.kind = ListStart::FreshRun;
    s.loops = loop.loops;
    return s;
}

ListAfterReply AfterListReply(int step, int steps, int loop, int loops)
{
    // With 3 steps and 2 loops, step 2 of loop 1 leads to step 3, step 3 of loop 1 to step 1 of
    // loop 2, and step 3 of loop 2 to the end, where step and loop keep their values.
    ListAfterReply a;
    // At or past the last step of the last loop: a count that cannot be reached
    // must not keep a run going.
    if (step >= steps && loop >= loops) {
        a.next = ListAfterReply::End;
        a.step = step;
        a.loop = loop;
    } else if (step >= steps) {
        a.next = ListAfterReply::NextLoop;
        a.step = 1;
        a.loop = loop + 1;
    } else {
        a.next = ListAfterReply::NextStep;
        a.step = step + 1;
        a.loop = loop;
    }
    return a;
}

bool AlcExtraTrigger(bool alcOn, int alcTrigCount) { return alcOn && alcTrigCount < 2; }

ListTick ListTickAction(bool seqMode, bool testRunning)
{
    // Tested before the mode, so a tick that arrives after the run has stopped does nothing in
    // either mode.
    if (!testRunning)
        return ListTick::Nothing;
    return seqMode ? ListTick::RunStep : ListTick::Pause;
}

QList<ControlEnable> ListRunControls(RunState state)
{
    // A state with a row gives nine entries, disabled controls included, so the caller can apply
    // the list without knowing the previous state. A state without a row gives an empty list.
    QList<ControlEnable> out;
    for (const RunStateRow& row : kRunStates) {
        if (state != row.state)
            continue;
        const std::pair<const ControlGroup*, bool> groups[] = {
            {&kSetupGroup, row.setup}, {&kStartGroup, row.start}, {&kTerminateGroup, row.terminate},
            {&kTabsGroup, row.tabs}};
        for (const auto& [group, enabled] : groups) {
            for (int i = 0; i < group->count; ++i)
                out.append({QLatin1String(group->names[i]), enabled});
        }
    }
    return out;
}
