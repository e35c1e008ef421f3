#pragma once
// The instrument handed from the front panel to the list and sweep tabs and back.
class InstrumentCore;

namespace RunTabs {

// Onto a run tab: the trigger onto the bus, the panel's 17 setting words saved,
// and a neutral measurement for the runs; the panel's words stay as they are.
void Enter(InstrumentCore& core);
// Back on the panel: no run owns the replies. The panel re-sends the saved words
// through its own setting handlers.
void Leave(InstrumentCore& core);

} // namespace RunTabs
