#pragma once
// Why a serial device could not be opened, in words an operator can act on.
#include <QString>

namespace PortAccess {
QString OpenFailureText(const QString& portName, const QString& device, const QString& systemText);
}
