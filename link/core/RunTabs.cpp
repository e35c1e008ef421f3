/*
 * Sends the commands that ready the instrument for a run tab, and drops any run's claim on the
 * replies both on entering and on leaving.
 */
#include "link/core/RunTabs.h"

#include "link/core/InstrumentCore.h"

namespace RunTabs {

void Enter(InstrumentCore& core)
{
    core.SendCommand(QStringLiteral("TRIG:SOUR BUS"));
    core.SaveSettings();
    for (const char* command : {"FUNC Cs-Rs", "FUNC:MON1 OFF", "FUNC:MON2 OFF", "FUNC:IMP:RANG:AUTO AUTO"})
        core.SendCommand(QString::fromLatin1(command));
    Leave(core);
}

void Leave(InstrumentCore& core)
{
    core.ReleaseReplies();
}

} // namespace RunTabs
