#pragma once
// The instrument core on its own against the simulated instrument: no window,
// and a waiter that records every pause and lets the instrument answer
// instead of sleeping.
#include "link/core/InstrumentCore.h"
#include "sim/SimInstrument.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class SerialLink;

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
