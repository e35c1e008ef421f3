/*
 * Turns a baud index into a rate through one table and opens the serial port at that rate. Each
 * table read goes through InTable first, because the index counts from 1 and the rows from 0:
 * index 3 reads row 2 and gives 38400, index 6 gives 0.
 */
#include "link/core/PortOpen.h"

#include "link/core/InstrumentCore.h"
#include "platform/core/SerialLink.h"

#include <iterator>

namespace {
struct BaudRow {
    int baud;
    const char* text;
};

// By BaudIndex 1..5.
constexpr BaudRow kBaudTable[] = {
    {1200, "1200"}, {9600, "9600"}, {38400, "38400"}, {57600, "57600"}, {115200, "115200"},
};

bool InTable(int baudIndex) { return baudIndex >= 1 && baudIndex <= int(std::size(kBaudTable)); }
} // namespace

namespace PortOpen {
int BaudRate(int baudIndex) { return InTable(baudIndex) ? kBaudTable[baudIndex - 1].baud : 0; }

QString BaudRateText(int baudIndex)
{
    return InTable(baudIndex) ? QString::fromLatin1(kBaudTable[baudIndex - 1].text) : QString();
}

void SetBaudIndex(InstrumentCore& core, int baudIndex)
{
    if (InTable(baudIndex))
        core.LCRCom()->SetBaudRate(BaudRate(baudIndex));
    core.SetSelectedBaud(baudIndex);
}

Outcome Open(InstrumentCore& core, bool linkOnline, int portNumber, int baudIndex, QString* error)
{
    if (!linkOnline)
        core.LCRCom()->Close();
    SetBaudIndex(core, baudIndex);
    if (core.LCRCom()->Active())
        return Outcome::AlreadyOpen;
    // Reached only while the port is inactive, so a port that is still open keeps its number even
    // when portNumber differs.
    core.LCRCom()->SetPortNumber(portNumber);
    return core.LCRCom()->Open(error) ? Outcome::Opened : Outcome::Failed;
}
} // namespace PortOpen
