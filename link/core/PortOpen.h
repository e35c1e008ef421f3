#pragma once
// Opening the port the operator chose on the port panel, at the chosen rate.
#include <QString>

class InstrumentCore;

namespace PortOpen {
// The baud rate of BaudIndex 1..5, and its text in the status line; 0 and "" outside.
int BaudRate(int baudIndex);
QString BaudRateText(int baudIndex);
// Sets the port's rate by the table and keeps the index as the core's SelectedBaud;
// an index outside 1..5 is kept without changing the rate.
void SetBaudIndex(InstrumentCore& core, int baudIndex);

enum class Outcome {
    Opened,      // COM<portNumber> is open now
    AlreadyOpen, // the port was open already and stays as it was, at the new rate
    Failed,      // the serial layer refused; `error` says why
};
// A port the link is not on line through is closed first, so that it opens
// afresh; the rate is set in any case; then the port is opened unless it is open.
Outcome Open(InstrumentCore& core, bool linkOnline, int portNumber, int baudIndex, QString* error);
} // namespace PortOpen
