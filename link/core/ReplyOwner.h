#pragma once
// The run that owns the poll's replies while it goes on: the list run or the
// sweep run. The reading cycle hands it each decoded reading of its step or
// point, tells it when the reply is done, and passes it the step timer's ticks.
struct DecodedReply;

class ReplyOwner {
public:
    virtual ~ReplyOwner() = default;
    // The reading of the current step or point into its row.
    virtual void TakeReading(const DecodedReply& reading) = 0;
    // The reply is done (the poll is stopped, the next fetch the main query): the
    // next step or point follows on the step timer, or the run ends.
    virtual void AfterReply() = 0;
    // The step timer's tick.
    virtual void Tick() = 0;
};
