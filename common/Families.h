#pragma once
// Unit families of the measurement function codes: capacitance (F),
// inductance (H), resistance or impedance (ohm).
#include "common/Codes.h"

namespace Families {
// The capacitance functions Cs-Rs .. Cp-D.
constexpr bool InCapacitanceFamily(int code) { return code >= Function::CsRs && code <= Function::CpD; }
// Capacitance for Cs-Rs .. Cp-D (and the automatic LCZ display), inductance
// for Lp-Rp .. Ls-Q, resistance or impedance from Rs-Q on.
constexpr bool IsCapacitance(int code) { return InCapacitanceFamily(code) || code == Function::AutoLcz; }
constexpr bool IsInductance(int code) { return code >= Function::LpRp && code <= Function::LsQ; }
constexpr bool IsDcr(int code) { return code == Function::Dcr; }
// Functions whose secondary parameter is a resistance (Rs, Rp or X).
constexpr bool HasResistiveSecondary(int code)
{
    return code == 1 || code == 3 || code == 5 || code == 7 || code == 11;
}
// Monitors drawn as pictures on MEAS SETUP: ABS, PER, THR, THD.
constexpr bool IsPictureMonitor(int code) { return code >= 6 && code <= 9; }
constexpr bool IsNominalMonitor(int code) { return code == 6 || code == 7; }
} // namespace Families
