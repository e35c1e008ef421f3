#pragma once
// The list run on the instrument core: Start and Terminate, programming and
// triggering a step, its reading into the result row, what follows a reply
// and each step-timer tick. The rules are ListRunner's; the core reports
// where the run stands through its signals.
#include "link/core/ReplyOwner.h"
#include "listtest/core/ListRunner.h"

#include <QString>

class InstrumentCore;

class ListRun : public ReplyOwner {
public:
    explicit ListRun(InstrumentCore& core) : core_(core) {}

    // Start: the decision of DecideListStart applied. A fresh run empties the
    // result table, sets the counters to 1 and holds the loop count; every
    // accepted press resets the ALC count (ALC on) and gives the replies to
    // the list. Nothing is sent: RunStep follows.
    ListStart Accept(const QString& loopText);
    // Opens result row Row() for step `step`, sends the step's settings that
    // differ from the step above, waits the settle time (not for DCR) and sends "TRIG".
    void RunStep(int step);
    // Terminate: idle, neither run owns the replies. A reply under way is
    // still written and counted; no further step starts.
    void Terminate();
    // "Default": idle, counters to 1, nothing pending.
    void Reset();
    // For tests (with InstrumentCore::PlaceRun): the run at a step, loop and row.
    void Place(int step, int loop, int row)
    {
        step_ = step;
        loop_ = loop;
        row_ = row;
    }
    // "Seq" (true) or "Step" mode, as the operator has chosen.
    void SetSeqMode(bool seqMode) { seqMode_ = seqMode; }

    int Step() const { return step_; }
    int Loop() const { return loop_; }
    // The result row the current step's reading goes to.
    int Row() const { return row_; }
    // The loop count held since Start.
    int Loops() const { return loops_; }
    // A step was triggered and its row is not closed yet.
    bool ReplyPending() const { return replyPending_; }

    // The decoded reading into row Row(), judged unless the step's LimitType is "OFF".
    void TakeReading(const DecodedReply& reading) override;
    // Next step, next loop (the step timer on) or the end of the run (idle).
    void AfterReply() override;
    // An extra ALC trigger, or the next row: the next step ("Seq"), the pause
    // ("Step") or nothing (after Terminate, or a step measured from the pause).
    void Tick() override;

private:
    InstrumentCore& core_;
    int step_ = 1;
    int loop_ = 1;
    int row_ = 1;
    int loops_ = 1;
    bool replyPending_ = false;
    bool seqMode_ = true;
};
