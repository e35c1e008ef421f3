#pragma once
// The sweep run on the instrument core: Start, programming and triggering a
// point, its reading into the table, what a reply and the step timer's tick
// lead to, Terminate and "Remove All". The rules are SweepRunner's; its small
// run state is taken from here and the core's run phase and written back.
#include "link/core/ReplyOwner.h"
#include "sweepgraph/core/GraphSettings.h"
#include "sweepgraph/core/SweepRunner.h"
#include "sweepgraph/core/SweepSetup.h"

class InstrumentCore;

class SweepRun : public ReplyOwner {
public:
    explicit SweepRun(InstrumentCore& core) : core_(core) {}

    // Start: refused while a run is active or before a set-up (the warning);
    // else the run is chosen and laid out, and the sweep owns the replies from
    // now on. `compareSelected` and `fields` are held for the run. With ALC on
    // the extra triggers of point 1 are counted afresh. Nothing is sent.
    SweepStart Accept(bool compareSelected, const SweepPointFields& fields);
    // Point b (1..N): the next poll asks the main query; the settings of the
    // point through SetAndVerify, the settle wait, then "TRIG".
    void RunPoint(int point);
    // Terminate: idle, neither run owns the replies; nothing stored.
    void Terminate();
    // The further effect of a run state ("Default": idle at point 1).
    void Apply(const SweepRunStateRow& row);
    // "Remove All" after its question: table, both stores, the first run current.
    void RemoveAll();
    // The sweep parameter panel's set-up: the table laid out, both stores
    // emptied and `traces` preset for the function and monitors. False, and
    // nothing changed, when a field of `p` is no number.
    bool SetUp(const SweepParameters& p, bool decimalComma, std::array<GraphTrace, kGraphTraces>& traces);
    // The graph parameters' Ok: "No Compare" drops a stored comparison run
    // (its rows and store) and the first run is the one measured next.
    GraphOk ApplyGraphSettings(const GraphSettings& settings);
    // The graph parameters' compare choice, as picked: the settings it changes
    // (the compare traces shown or not) in `settings`.
    void ApplyCompareChoice(GraphSettings& settings);
    // The graph parameters' Cancel: the compare choice back to what is stored.
    void CancelGraphSettings(GraphSettings& settings);

    // For tests (with InstrumentCore::PlaceRun): run 1 or 2 at a point of N.
    void Place(int run, int point, int points)
    {
        sweepRun_ = run;
        point_ = point;
        pointCount_ = points;
    }

    // 1 the first run, 2 the comparison run.
    int RunNumber() const { return sweepRun_; }
    int Point() const { return point_; }
    int PointCount() const { return pointCount_; }
    bool CompareStored() const { return compareStored_; }
    // The table row of a point in the run being measured.
    int RowOfPoint(int point) const;

    // The decoded reading into the point's row of the run measured.
    void TakeReading(const DecodedReply& reading) override;
    // The next point (step timer on) or, after the last, the run stored and idle.
    void AfterReply() override;
    // An extra ALC trigger, or the next point while the run goes on.
    void Tick() override;

private:
    // The set-up laid out `points` points; no comparison run is stored.
    void SetUpPoints(int points)
    {
        pointCount_ = points;
        compareStored_ = false;
    }
    // The comparison run dropped: the first run is the one measured next.
    void DropCompareRun() { sweepRun_ = 1; }
    SweepRunState State() const;
    void Keep(const SweepRunState& state);

    InstrumentCore& core_;
    int sweepRun_ = 1;
    int point_ = 1;
    int pointCount_ = 1;
    bool compareStored_ = false;
    bool compare_ = false;
    SweepPointFields fields_;
};
