#pragma once
// The instrument core on its own against the simulated instrument: no window,
// and a waiter that records every pause and lets the instrument answer
// instead of sleeping.
#include "link/core/InstrumentCore.h"
#include "sim/SimInstrument.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class SerialLink;
class StepTable;

// Handles events until `done` holds, at most `timeoutMs`; false on the time-out.
// It waits for the next event, not in steps of its own, so a timer or a reply
// is handled when it is due.
bool RunUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Steps written into the step table, each as
// "function|freqType|freq|levelType|level|mon1|mon2|limitType|unit|low|high".
void FillStepTable(StepTable& t, const QStringList& steps);

// A frequency sweep of Cs-Rs with monitor 1 on Z, set up on the core as the
// sweep parameter panel's Ok does: `points` points from `startKHz` to `endKHz`.
bool SetUpSweep(InstrumentCore& core, const QString& startKHz, const QString& endKHz, const QString& points);

// What the core reports of its runs and readings, in order, one line each:
// "list starts", "row 3", "recorded 3", "paused", "list ended", "sweep starts",
// "point 2", "measured 2", "sweep ended", "reading <texts>|...", "error <text>".
class RunEvents : public QObject {
public:
    explicit RunEvents(InstrumentCore& core);
    QStringList log;
    bool Has(const char* event) const { return log.contains(QLatin1String(event)); }
};

// A waiter that records each pause in `waits` and, instead of sleeping, lets
// the instrument take in and answer everything `link` has written so far.
std::function<void(int ms)> RecordingWaiter(QList<int>& waits, const SimInstrument& sim, const SerialLink& link);

class CoreFixture {
public:
    explicit CoreFixture(int comPort = 7);
    ~CoreFixture();
    InstrumentCore* operator->() { return &core; }

    // Opens COM<comPort> at the baud of BaudIndex 1..5.
    bool OpenPort(int baudIndex = 5);
    // The lines the instrument received, in order.
    QStringList Sent() const { return sim->Texts(); }

    std::unique_ptr<SimInstrument> sim;
    InstrumentCore core;
    // Every pause the core asked for, in order, in milliseconds.
    QList<int> pauses;
    int port;
};
