#include "link/core/SweepRun.h"

#include "link/core/InstrumentCore.h"
#include "readout/core/ReplyDecode.h"

#include <QTimer>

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
        = StartSweepRun(*core_.SweepResultTable_, compareSelected, s, core_.CurrentSettings.ALCOn == 1);
    if (!start.started)
        return start;
    compare_ = compareSelected;
    fields_ = fields;
    core_.GiveRepliesTo(this);
    Keep(s);
    return start;
}

void SweepRun::RunPoint(int point)
{
    core_.NextFetch = 1;
    for (const SettingExchange& e : SweepPointSettings(*core_.SweepResultTable_, point, fields_))
        core_.SetAndVerify(e.setting, e.query, e.expected);
    core_.WaitSettleTime();
    core_.SendCommand(QStringLiteral("TRIG"));
}

void SweepRun::TakeReading(const DecodedReply& reading)
{
    int row = 0;
    if (sweepRun_ == 1)
        row = point_;
    else if (sweepRun_ == 2)
        row = point_ + pointCount_;
    if (row > 0)
        for (int i = 0; i < reading.fitted; ++i)
            core_.SweepResultTable_->SetCell(4 + reading.slot[i], row, reading.fit[i].text);
}

void SweepRun::AfterReply()
{
    InstrumentCore& c = core_;
    c.LCRTimer->stop();
    SweepRunState s = State();
    const int point = s.currentPoint;
    const SweepAfterReply next = AfterSweepReply(s, c.CurrentSettings.ALCOn == 1);
    Keep(s);
    switch (next) {
    case SweepAfterReply::Retrigger:
    case SweepAfterReply::NextPoint:
        c.StepTimer->start();
        break;
    case SweepAfterReply::EndRun:
        StoreSweepResults(*c.SweepResultTable_, s, compare_, c.SweepValuesA, c.SweepValuesB);
        break;
    }
    c.NextFetch = 1;
    emit c.SweepPointMeasured(point);
    if (next == SweepAfterReply::EndRun)
        emit c.SweepRunEnded();
}

void SweepRun::Tick()
{
    InstrumentCore& c = core_;
    // The first point is triggered three times with ALC on, as the list's first step.
    if (AlcExtraTrigger(c.CurrentSettings.ALCOn == 1, c.alcTriggers_)) {
        c.SendCommand(QStringLiteral("TRIG"));
        c.LCRTimer->start();
        ++c.alcTriggers_;
        return;
    }
    if (c.Phase() != RunPhase::Running)
        return;
    RunPoint(point_);
    c.LCRTimer->start();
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
    RemoveAllSweepResults(*core_.SweepResultTable_, core_.SweepValuesA, core_.SweepValuesB, s);
    Keep(s);
}
