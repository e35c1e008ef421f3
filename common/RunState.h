#pragma once
// The state a reading depends on: the panel's setting words and the sweep's
// function and monitors as the sweep tab shows them; whose reading a reply is.
#include <QString>
#include <cstdint>

// The 17 consecutive setting words of the virtual panel; the mode switch copies
// the whole block at once, so the order is fixed.
struct PanelSettings {
    int32_t LoggingOn = 0;
    int32_t MeasFunction = 0;
    int32_t TestFreq = 0;
    int32_t TestLevel = 0;
    int32_t SourceRes = 0;
    int32_t DCBias = 0;
    int32_t AutoLCZ = 0;
    int32_t TrigDelay = 0;
    int32_t ALCOn = 0;
    int32_t MeasRange = 0;
    int32_t TrigSource = 0;
    int32_t MeasSpeed = 0;
    int32_t AvgCount = 0;
    int32_t Mon1Param = 0;
    int32_t Mon2Param = 0;
    int32_t CompNominal = 0;
    int32_t CompNomUnit = 0;
    int32_t& Word(int index) { return (&LoggingOn)[index]; }
};
static_assert(sizeof(PanelSettings) == 17 * sizeof(int32_t), "PanelSettings is one block of 17 words");

// The sweep's function and monitors by name, as chosen on the sweep tab.
struct SweepSetup {
    QString function;
    QString mon1;
    QString mon2;
};

// Whose reading a reply is, decided when the reply is complete.
enum class ReadingOwner { Panel, List, Sweep, Nobody };

struct ReadingContext {
    ReadingOwner owner = ReadingOwner::Panel;
    bool run = false;     // a run's reply: its tab shown or its run mode on
    bool list = false;    // the list's context: its tab or its run
    bool sweep = false;   // the sweep's context: its tab or its run
    bool dcr = false;     // a DCR reading: one value, no monitors
    bool full = false;    // primary and secondary value
    bool impMonitors = false; // "FETC:IMP?" carries the monitors
    int function = 0;     // FunctionCode the values are read in
    int mon1 = 0;         // MonitorCode of the monitors
    int mon2 = 0;
    int row = 0;          // the step or point the reading belongs to
    bool judged = false;  // the list step has limits to judge
};
