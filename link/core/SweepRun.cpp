/*
 * Carries a sweep from point to point on the instrument core. Accept claims the replies and
 * RunPoint programs and triggers a point; the reading cycle then calls TakeReading and AfterReply,
 * which starts the step timer, and Tick triggers the next point. Operations that change the run
 * state take a copy with State(), let a free function work on it and write it back with Keep(), so
 * a change counts only once it is kept.
 */
#include "link/core/SweepRun.h"

#include "link/core/InstrumentCore.h"
#include "readout/core/ReplyDecode.h"
#include "sweepgraph/core/SweepResultTable.h"

#include <QTimer>

bool SweepRun::SetUp(const SweepParameters& p, bool decimalComma, std::array<GraphTrace, kGraphTraces>& traces)
{
    InstrumentCore& c = core_;
    if (!SetupSweepGraph(p, decimalComma, *c.sweepResultTable_, traces, c.sweepValuesA_, c.sweepValuesB_))
        return false;
    // Point 1 sits in row 1, so row 0 is no point: a table of 51 rows gives 50 points.
    SetUpPoints(c.sweepResultTable_->RowCount() - 1);
    return true;
}

GraphOk SweepRun::ApplyGraphSettings(const GraphSettings& settings)
{
    const GraphOk ok = GraphParameterOk(settings, compareStored_, *core_.sweepResultTable_, pointCount_,
                                        core_.sweepValuesB_);
    if (ok.dropCompareRun)
        DropCompareRun();
    return ok;
}

void SweepRun::ApplyCompareChoice(GraphSettings& settings)
{
    ::ApplyCompareChoice(settings, settings.compare, compareStored_);
}

void SweepRun::CancelGraphSettings(GraphSettings& settings) { GraphParameterCancel(settings, compareStored_); }

// The phase and the ALC trigger count live in the core, the other four values in this object; Keep
// writes each back to the same place.
SweepRunState SweepRun::State() const
{
    SweepRunState s;
    s.sweepRun = sweepRun_;
    s.currentPoint = point_;
    s.pointCount = pointCount_;
    s.compareStored = compareStored_;
    s.phase = core_.Phase();
    s.alcTrigCount = core_.alcTriggers_;
    return s;
}

void SweepRun::Keep(const SweepRunState& state)
{
    sweepRun_ = state.sweepRun;
    point_ = state.currentPoint;
    pointCount_ = state.pointCount;
    compareStored_ = state.compareStored;
    core_.alcTriggers_ = state.alcTrigCount;
    core_.SetPhase(state.phase);
}

int SweepRun::RowOfPoint(int point) const { return SweepRowOfPoint(State(), point); }

SweepStart SweepRun::Accept(bool compareSelected, const SweepPointFields& fields)
{
    SweepRunState s = State();
    const SweepStart start
        = StartSweepRun(*core_.sweepResultTable_, compareSelected, s, core_.settings_.ALCOn == 1);
    // A refused start returns before Keep, so whatever was done to the copy is dropped and the
    // reply owner stays the same.
    if (!start.started)
        return start;
    compare_ = compareSelected;
    fields_ = fields;
    core_.GiveRepliesTo(this);
    Keep(s);
    return start;
}

// The order matters: the settings are in before the settle wait, and the trigger comes last, or
// the measurement would start on a point that has not settled. The poll timer is left to the
// caller, which starts it afterwards.
void SweepRun::RunPoint(int point)
{
    core_.nextFetch_ = 1;
    for (const SettingExchange& e : SweepPointSettings(*core_.sweepResultTable_, point, fields_))
        core_.SetAndVerify(e.setting, e.query, e.expected);
    core_.WaitSettleTime();
    core_.SendCommand(QStringLiteral("TRIG"));
}

void SweepRun::TakeReading(const DecodedReply& reading)
{
    // Row 0 means there is nowhere to write, which is what a run number other than 1 or 2 leaves.
    int row = 0;
    if (sweepRun_ == 1)
        row = point_;
    else if (sweepRun_ == 2)
        row = point_ + pointCount_;
    if (row > 0)
        for (int i = 0; i < reading.fitted; ++i)
            core_.sweepResultTable_->SetCell(4 + reading.slot[i], row, reading.fit[i].text);
}

void SweepRun::AfterReply()
{
    InstrumentCore& c = core_;
    SweepRunState s = State();
    // Taken before AfterSweepReply can move the state on, so that the signal below names the point
    // just measured.
    const int point = s.currentPoint;
    const SweepAfterReply next = AfterSweepReply(s, c.settings_.ALCOn == 1);
    // Kept before the timer starts and the signals go out, so a slot that asks for the run state
    // gets the new one.
    Keep(s);
    switch (next) {
    case SweepAfterReply::Retrigger:
    case SweepAfterReply::NextPoint:
        c.stepTimer_->start();
        break;
    case SweepAfterReply::EndRun:
        StoreSweepResults(*c.sweepResultTable_, s, compare_, c.sweepValuesA_, c.sweepValuesB_);
        break;
    }
    emit c.SweepPointMeasured(point);
    if (next == SweepAfterReply::EndRun)
        emit c.SweepRunEnded();
}

void SweepRun::Tick()
{
    InstrumentCore& c = core_;
    // The first point is triggered three times with ALC on, as the list's first step.
    if (AlcExtraTrigger(c.settings_.ALCOn == 1, c.alcTriggers_)) {
        c.SendCommand(QStringLiteral("TRIG"));
        c.pollTimer_->start();
        ++c.alcTriggers_;
        return;
    }
    // A tick outside the Running phase triggers nothing and leaves the poll timer alone.
    if (c.Phase() != RunPhase::Running)
        return;
    RunPoint(point_);
    // AfterRunReply stops the poll timer at the end of each reply, so every new trigger has to
    // start it again.
    c.pollTimer_->start();
    emit c.SweepPointCurrent(point_);
}

void SweepRun::Terminate()
{
    SweepRunState s = State();
    TerminateSweepRun(s);
    Keep(s);
    core_.ReleaseReplies();
}

void SweepRun::Apply(const SweepRunStateRow& row)
{
    SweepRunState s = State();
    ApplySweepRunState(row, s);
    Keep(s);
}

void SweepRun::RemoveAll()
{
    SweepRunState s = State();
    RemoveAllSweepResults(*core_.sweepResultTable_, core_.sweepValuesA_, core_.sweepValuesB_, s);
    Keep(s);
}
