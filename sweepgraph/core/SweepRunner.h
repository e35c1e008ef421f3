#pragma once
// The pure part of the sweep run: what a point sends, how Start chooses and lays
// out the run, what a reply leads to, how a finished run is stored, and which
// controls each run state enables. The window applies the results: it sends each
// exchange through SetAndVerify, waits, sends "TRIG", and sets its widgets.
#include "common/RunPhase.h"
#include "common/SettingExchange.h"
#include "sweepgraph/core/SweepResultTable.h"
#include "sweepgraph/core/SweepRunStore.h"

#include <QString>
#include <optional>
#include <vector>


// The fields a point reads besides its row.
struct SweepPointFields {
    QString function = QStringLiteral("Cs-Rs");
    QString freqType = QStringLiteral("Freq(kHz)");
    QString levelType = QStringLiteral("Level(V)");
    QString mon1 = QStringLiteral("OFF");
    QString mon2 = QStringLiteral("OFF");
    QString nominalText = QStringLiteral("10.0000");
    QString nominalUnit = QStringLiteral("pF");
    bool decimalComma = false;
};

// The settings of point b (1..N) in the order they go out: at point 1 function,
// monitors, nominal (ABS or REL), frequency and level; later points only the
// frequency or level whose text differs from the point before. Frequency and
// level come from the first run's row b. After them: the settle wait and "TRIG".
std::vector<SettingExchange> SweepPointSettings(const SweepResultTable& table, int point,
                                                const SweepPointFields& fields);

// The single settings, for callers and tests that need one of them.
SettingExchange FunctionSetting(const QString& function);
SettingExchange MonitorSetting(int monitor, const QString& name, const QString& function);
SettingExchange NominalSetting(const QString& nominalText, const QString& unit, const QString& function);
std::optional<SettingExchange> FrequencySetting(const QString& freq, const QString& freqType);
std::optional<SettingExchange> LevelSetting(const QString& level, const QString& levelType);

// The run state the sweep keeps between Start, the replies and Terminate.
struct SweepRunState {
    int sweepRun = 1;   // 1 the first run, 2 the comparison run
    int currentPoint = 1;
    int pointCount = 1; // N
    bool compareStored = false;
    RunPhase phase = RunPhase::Idle;
    int alcTrigCount = 0; // extra triggers sent for the first point while ALC is on
};

// Start: refuses while a run is active (no message) or before a set-up (the
// message); otherwise chooses the run, appends the comparison rows the first time
// (function, frequency and level of the first run), empties the results of the
// run it measures and puts the state to running at point 1. With ALC on the
// count of extra triggers starts again.
struct SweepStart {
    bool started = false;
    QString warning; // " ''Sweep Parameter'' has not been Set !" before a set-up
};
SweepStart StartSweepRun(SweepResultTable& table, bool compareSelected, SweepRunState& state, bool alcOn = false);

// The table row of a point in the run being measured.
int SweepRowOfPoint(const SweepRunState& state, int point);

// What a reply leads to. With ALC on, the first two replies after a Start are not
// decoded: the step timer triggers again (Retrigger; the run counts the extra
// trigger on its tick). Otherwise the point is decoded and plotted, then the next point (step
// timer) or, after the last, the run is stored and ends with "OK".
enum class SweepAfterReply { Retrigger, NextPoint, EndRun };
SweepAfterReply AfterSweepReply(SweepRunState& state, bool alcOn = false);

// Terminate: idle, nothing stored.
void TerminateSweepRun(SweepRunState& state);

// A completed run into the first store or, for the comparison run with "Compare",
// the second (rows N+1..2N at points 1..N).
void StoreSweepResults(const SweepResultTable& table, const SweepRunState& state, bool compareSelected,
                       SweepRunStore& storeA, SweepRunStore& storeB);

// The controls of the Sweep Graph tab that follow the run state.
enum class SweepControl {
    SweepParaBtn, GraphParaBtn, StartBtn, TerminateBtn, SaveBtn, SaveGraphBtn, PreviewBtn, RemoveBtn,
    MeasDispBtn, ListMeasPan, ListSetupPan,
};
inline constexpr SweepControl kSweepControls[] = {
    SweepControl::SweepParaBtn, SweepControl::GraphParaBtn, SweepControl::StartBtn, SweepControl::TerminateBtn,
    SweepControl::SaveBtn,      SweepControl::SaveGraphBtn, SweepControl::PreviewBtn, SweepControl::RemoveBtn,
    SweepControl::MeasDispBtn,  SweepControl::ListMeasPan,  SweepControl::ListSetupPan,
};

struct SweepRunStateRow {
    RunState state;
    bool terminateEnabled;
    bool othersEnabled;
    bool resetToIdle;    // "Default": idle at point 1
    bool setLimitUnits;  // "Terminate", "OK": unit captions from the measured texts
    bool Enabled(SweepControl c) const { return c == SweepControl::TerminateBtn ? terminateEnabled : othersEnabled; }
};
// The row of "Default", "Start", "Terminate" or "OK"; none for "Step", which the sweep has not.
std::optional<SweepRunStateRow> SweepRunStateOf(RunState state);
// Applies a row's further effect to the run state.
void ApplySweepRunState(const SweepRunStateRow& row, SweepRunState& state);

// "Remove All" after its question: both stores and every table row emptied, one
// empty row left, and the first run's slot current again. The window then clears
// the series of both slots.
inline constexpr char kRemoveAllQuestion[] = "Sure you remove all ''Sweep Result'' ?";
void RemoveAllSweepResults(SweepResultTable& table, SweepRunStore& storeA, SweepRunStore& storeB,
                           SweepRunState& state);
