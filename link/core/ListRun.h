#pragma once
// The list run on the instrument core: Start and Terminate, programming and
// triggering a step, what follows a decoded reply and each step-timer tick.
// The window calls these and then shows what they report (run state, the
// selection colour, the current result row).
#include "listtest/core/ListRunner.h"

#include <QString>

class InstrumentCore;

// Start: the decision of DecideListStart applied to the run state. A fresh run
// empties the result table, sets the counters to 1 and holds the loop count in
// RunState::ListLoops; every accepted press resets the ALC count (ALC on) and
// gives the reply path to the list. Nothing is sent: StartListStep follows.
ListStart AcceptListStart(InstrumentCore& core, const QString& loopText);
// Runs the current step and switches polling on.
void StartListStep(InstrumentCore& core);

// Terminate: idle, the list's and the sweep's run modes off. A reply under way
// is still written and counted; no further step starts.
void TerminateListRun(InstrumentCore& core);

// Opens result row ResultRow for step `step`, sends the step's settings that
// differ from the step above, waits the settle time (not for DCR) and sends "TRIG".
void RunListStep(InstrumentCore& core, int step);

// The decoded reply of the current step into row ResultRow, judged unless the
// step's LimitType is "OFF".
void RecordListReply(InstrumentCore& core, const QString& primary, const QString& second, const QString& mon1,
                     const QString& mon2);

// After the reply of a step: next step, next loop (the step timer on) or the
// end of the run (idle; the window shows "OK").
ListAfterReply::Next AfterListStepReply(InstrumentCore& core);

// The step timer's tick on the list side.
enum class ListTickDone {
    AlcTrigger, // one more trigger of the first step after Start; polling on
    RanStep,    // "Seq": the next step was run in the next row; polling on
    Paused,     // "Step": the run waits for Start (the window shows "Step")
    Nothing,    // not running (after Terminate, or a step started from the pause)
};
ListTickDone ListStepTick(InstrumentCore& core, bool seqMode);

// "Default" of SetListRunState: idle, counters to 1, nothing pending.
void ResetListRun(InstrumentCore& core);
