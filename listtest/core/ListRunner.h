#pragma once
// The list run's rules as data: what a step sends, the texts its result row
// opens with, the checks of Start, what follows a reply and a step-timer tick,
// and which controls each run state enables. The poll cycle and the window
// apply them; nothing here sends, waits or touches a widget.
#include "common/RunPhase.h"
#include "common/SettingExchange.h"
#include "listtest/core/ListResultTable.h"

#include <QList>
#include <QString>
#include <cstdint>

class StepTable;


// Programming one step: the exchanges in order, then the settle wait when
// `settle` is set, then kListTrigger.
struct StepProgram {
    QList<SettingExchange> exchanges;
    bool settle = false;
};
inline constexpr const char* kListTrigger = "TRIG";

// Step `step` of the table against the step above it (a blank step for step 1:
// every loop's first step sends all its settings, but no nominal of 0 in unit 0).
// A DCR step sends "FUNC DCR" every time and waits no settle time.
StepProgram ProgramOfStep(const StepTable& table, int step);

// Columns 2..6 of the result row a step opens (columns 0 and 1 are the loop and
// the step's number cell).
StepRunTexts RunTextsOfStep(const StepTable& table, int step);

// The run's row path: RunListStep opens row `row` of the result table for step
// `step` of loop `loop`; the decoded reply then fills the four results and,
// unless the step's LimitType is "OFF", the verdict.
void OpenResultRow(ListResultTable& results, const StepTable& table, int row, int loop, int step);
void RecordStepResult(ListResultTable& results, const StepTable& table, int row, int step, const QString& primary,
                      const QString& second, const QString& mon1, const QString& mon2);

// The loop field: an empty text reads "1"; anything but a whole number 1..1000
// gives the loop warning.
struct LoopCheck {
    QString text;    // the field's text afterwards
    int loops = 0;   // 1..1000 when valid
    QString warning; // empty when valid
};
LoopCheck CheckLoopText(const QString& text);
inline constexpr const char* kLoopWarning = " ''Loop'' over  range!  1 <= Loop  <= 1000 !";

// Every step has a function and, unless DCR, a numeric frequency and level;
// the warning names the first step that has not. Empty when all are fine.
QString CheckListSteps(const StepTable& table);

// What a press of Start does.
struct ListStart {
    enum Kind {
        Ignore,   // running, empty table, or a paused step whose reply is still pending
        Refuse,   // show `warning` (caption "Warning", warning icon); nothing starts
        FreshRun, // empty the result table, counters to 1, hold `loops` for the run
        NextStep, // a paused "Step" run measures its current step
    };
    Kind kind = Ignore;
    QString warning;
    int loops = 0;
    QString loopText; // the loop field's text afterwards ("1" for an emptied field)
};
ListStart DecideListStart(RunPhase phase, bool replyPending, const StepTable& table, const QString& loopText);

// After a decoded reply: the next step, the first step of the next loop, or
// the end of the run ("OK"). `loops` is the count held since Start.
struct ListAfterReply {
    enum Next { NextStep, NextLoop, End };
    Next next = End;
    int step = 1;
    int loop = 1;
};
ListAfterReply AfterListReply(int step, int steps, int loop, int loops);

// With ALC on, the first step after a Start is triggered three times: while
// fewer than two extra triggers were sent, a reply is not decoded and only
// hands over to the step timer, which triggers again.
bool AlcExtraTrigger(bool alcOn, int alcTrigCount);

// The step timer's tick when no ALC trigger is due: it adds the result row and
// then runs the next step ("Seq"), pauses ("Step") or does nothing (not running).
enum class ListTick { RunStep, Pause, Nothing };
ListTick ListTickAction(bool seqMode, bool testRunning);

// SetListRunState: the enabled state of each named control in a run state.
struct ControlEnable {
    QString name;
    bool enabled;
    bool operator==(const ControlEnable&) const = default;
};
QList<ControlEnable> ListRunControls(RunState state);
// "Default" also makes the run idle, sets the counters to 1 and the
// sweep's run state to "Default".
inline bool ListRunStateResets(RunState state) { return state == RunState::Default; }

// The result table's selection colour (0xRRGGBB): red during a run, aqua otherwise.
inline uint32_t ListSelectionRgb(bool running) { return running ? 0xFF0000 : 0x00FFFF; }
