#pragma once
// Item lists shared by the boxes of the list and sweep dialogs.
#include <QStringList>

namespace Names {
// The fifteen measurement functions as boxes, grids and files spell them (no DCR).
inline QStringList FunctionsWithoutDcr()
{
    return {"Cs-Rs", "Cs-D", "Cp-Rp", "Cp-D", "Lp-Rp", "Lp-Q", "Ls-Rs", "Ls-Q",
            "Rs-Q",  "Rp-Q", "R-X",   "Z_theta_r", "Z_theta_d", "Z-D", "Z-Q"};
}
// The monitor parameters in MonitorCode order.
inline QStringList Monitors()
{
    return {"OFF", "Z", "D", "Q", "Vac", "Iac", "ABS", "REL", "Theta_r", "Theta_d", "R", "X", "G", "B", "Y"};
}
} // namespace Names
