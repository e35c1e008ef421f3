#pragma once
// The sweep run carried out on the instrument core: Start, programming and
// triggering a point, what a reply and the step timer's tick lead to, Terminate
// and "Remove All". The sweep's rules (SweepRunner.h) keep their own small run
// state; here it is taken from the core's RunState and written back, so the
// core's flags stay the one record of who owns the next reading.
#include "sweepgraph/core/SweepRunner.h"

class InstrumentCore;
struct RunState;

namespace SweepCycle {

// The sweep's part of the core's run state, and back.
SweepRunState StateOf(const RunState& run);
void Keep(const SweepRunState& state, RunState& run);

// Start: refused while a run is active or before a set-up (the warning); else
// the run is chosen and laid out, and the sweep owns the replies from now on.
// With ALC on the extra triggers of point 1 are counted afresh.
SweepStart Start(InstrumentCore& core, bool compareSelected);

// Point b (1..N): the next poll asks the main query; the settings of the point
// through SetAndVerify, the settle wait, then "TRIG".
void RunPoint(InstrumentCore& core, int point, const SweepPointFields& fields);

// After a decoded reply of the sweep: the poll timer off, then the next point
// (step timer on) or, after the last, the run stored and idle. `point` is the
// point the reply belonged to, the one to plot.
struct ReplyStep {
    SweepAfterReply next = SweepAfterReply::NextPoint;
    int point = 1;
};
ReplyStep AfterReply(InstrumentCore& core, bool compareSelected);

// The step timer's tick in a sweep: the next point and the poll timer while the
// run goes on (true); after Terminate nothing more is programmed (false).
bool Continue(InstrumentCore& core, const SweepPointFields& fields);

// Terminate: idle, neither runner's mode on; no timer stopped, nothing stored.
void Terminate(InstrumentCore& core);

// The further effect of a run state ("Default": idle at point 1).
void ApplyRunState(InstrumentCore& core, const SweepRunStateRow& row);

// "Remove All" after its question: table, both stores, the first run current.
void RemoveAll(InstrumentCore& core);

} // namespace SweepCycle
