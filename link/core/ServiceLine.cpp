#include "link/core/ServiceLine.h"

#include "link/core/InstrumentCore.h"
#include "platform/core/SerialLink.h"

namespace ServiceLine {
void Forget(InstrumentCore& core)
{
    core.ForgetReply();
}

void Send(InstrumentCore& core, const QString& line)
{
    Forget(core);
    // The port's own report of a failed write is not asked for: the terminal
    // has no time-out and no message of its own.
    core.LCRCom()->WriteText(line.toLatin1() + '\n');
    core.Wait(core.BaudPick(300, 150));
}

QString Receive(InstrumentCore& core) { return QString::fromLatin1(core.LCRCom()->ReadText()); }
} // namespace ServiceLine
