#pragma once
// What the service terminal does on the line. It goes round the command layer:
// the line is written as typed, nothing is checked or read back, and polling
// goes on meanwhile.
#include <QString>

class InstrumentCore;

namespace ServiceLine {
// Forgets what the receive handler has collected and the command it was for,
// so that the next line received is shown and not decoded.
void Forget(InstrumentCore& core);
// Forgets as above, writes `line` unchanged with one line feed (nothing when the
// port is closed) and pauses 300 ms at 1200 baud, else 150 ms.
void Send(InstrumentCore& core, const QString& line);
// Every byte waiting in the port now; they no longer reach the receive handler.
QString Receive(InstrumentCore& core);
} // namespace ServiceLine
