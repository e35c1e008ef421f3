/*
 * Carries a list run from step to step through the core's events. Accept prepares the counters,
 * RunStep programs and triggers a step, TakeReading files the decoded reply, AfterReply moves step
 * and loop on and starts the step timer, and Tick then opens the next row or pauses. Timers, phase
 * and tables are the core's, shared with it directly.
 */
#include "link/core/ListRun.h"

#include "link/core/InstrumentCore.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"
#include "readout/core/ReplyDecode.h"

#include <QTimer>

ListStart ListRun::Accept(const QString& loopText)
{
    InstrumentCore& c = core_;
    const ListStart start = DecideListStart(c.Phase(), replyPending_, *c.listSetupTable_, loopText);
    if (start.kind != ListStart::FreshRun && start.kind != ListStart::NextStep)
        return start;
    if (start.kind == ListStart::FreshRun) {
        c.listMeasTable_->Clear();
        row_ = loop_ = step_ = 1;
        loops_ = start.loops;
    }
    if (c.settings_.ALCOn == 1)
        c.alcTriggers_ = 0;
    c.GiveRepliesTo(this);
    // A step started from the pause keeps its phase, which Tick hands to ListTickAction to decide
    // whether the run goes on.
    if (start.kind == ListStart::FreshRun)
        c.SetPhase(RunPhase::Running);
    return start;
}

// replyPending_ stays as it is, so DecideListStart can still see a reply under way.
void ListRun::Terminate()
{
    core_.ReleaseReplies();
    core_.SetPhase(RunPhase::Idle);
}

void ListRun::RunStep(int step)
{
    InstrumentCore& c = core_;
    c.nextFetch_ = 1;
    replyPending_ = true;
    const StepTable& table = *c.listSetupTable_;
    OpenResultRow(*c.listMeasTable_, table, row_, loop_, step);
    const StepProgram program = ProgramOfStep(table, step);
    for (const SettingExchange& e : program.exchanges)
        c.SetAndVerify(e.setting, e.query, e.expected);
    if (program.settle)
        c.WaitSettleTime();
    c.SendCommand(QString::fromLatin1(kListTrigger));
}

void ListRun::TakeReading(const DecodedReply& reading)
{
    // The result row takes the reading whole, then it is judged.
    QString texts[4];
    // A slot that got no value stays an empty text in the row.
    for (int i = 0; i < reading.fitted; ++i)
        texts[reading.slot[i]] = reading.fit[i].text;
    RecordStepResult(*core_.listMeasTable_, *core_.listSetupTable_, row_, step_, texts[0], texts[1], texts[2], texts[3]);
    emit core_.ListRowRecorded(row_);
}

void ListRun::AfterReply()
{
    InstrumentCore& c = core_;
    const ListAfterReply after = AfterListReply(step_, c.listSetupTable_->StepCount(), loop_, loops_);
    step_ = after.step;
    loop_ = after.loop;
    if (after.next == ListAfterReply::End) {
        // No step tick is started after the last reply, so the pending mark is cleared here
        // instead of in Tick.
        replyPending_ = false;
        c.SetPhase(RunPhase::Idle);
        emit c.ListRunEnded();
        return;
    }
    c.stepTimer_->start();
}

void ListRun::Tick()
{
    InstrumentCore& c = core_;
    if (AlcExtraTrigger(c.settings_.ALCOn == 1, c.alcTriggers_)) {
        c.SendCommand(QString::fromLatin1(kListTrigger));
        c.pollTimer_->start();
        ++c.alcTriggers_;
        return;
    }
    // Rows count on across loops: with three steps, step 1 of loop 2 goes to row 4.
    ++row_;
    replyPending_ = false;
    switch (ListTickAction(seqMode_, c.Phase() == RunPhase::Running)) {
    case ListTick::RunStep:
        RunStep(step_);
        emit c.ListRowCurrent(row_);
        // Started after RunStep, so that the first fetch follows the trigger.
        c.pollTimer_->start();
        break;
    case ListTick::Pause:
        c.SetPhase(RunPhase::Paused);
        emit c.ListRunPaused();
        break;
    case ListTick::Nothing:
        break;
    }
}

void ListRun::Reset()
{
    row_ = loop_ = step_ = 1;
    replyPending_ = false;
    core_.SetPhase(RunPhase::Idle);
}
