#pragma once
// Unit families of the measurement function codes, as the panel draws them.
namespace Families {
// Capacitance for Cs-Rs .. Cp-D (and the automatic LCZ display), inductance
// for Lp-Rp .. Ls-Q, resistance or impedance from Rs-Q on.
constexpr bool IsCapacitance(int code) { return (code >= 1 && code <= 4) || code == 17; }
constexpr bool IsInductance(int code) { return code >= 5 && code <= 8; }
constexpr bool IsDcr(int code) { return code == 12; }
// Functions whose secondary parameter is a resistance (Rs, Rp or X).
constexpr bool HasResistiveSecondary(int code)
{
    return code == 1 || code == 3 || code == 5 || code == 7 || code == 11;
}
// Monitors drawn as pictures on MEAS SETUP: ABS, PER, THR, THD.
constexpr bool IsPictureMonitor(int code) { return code >= 6 && code <= 9; }
constexpr bool IsNominalMonitor(int code) { return code == 6 || code == 7; }
} // namespace Families
