#pragma once
// The item lists of the step table's cells: functions, limit types, units by
// family and monitors, in the order the table's lists offer them.
#include "common/Names.h"

#include <QString>
#include <QStringList>

namespace ListNames {
// The sixteen functions of a step, DCR included, in the order of the function list.
inline QStringList Functions()
{
    return {"Cs-Rs", "Cs-D", "Cp-Rp", "Cp-D", "Lp-Rp", "Lp-Q", "Ls-Rs", "Ls-Q",
            "Rs-Q",  "Rp-Q", "R-X",   "DCR",  "Z_theta_r", "Z_theta_d", "Z-D", "Z-Q"};
}
inline bool IsFunction(const QString& text) { return Functions().contains(text); }

// LimitType items; a DCR step has no second value to judge.
inline QStringList LimitTypes(bool dcr)
{
    if (dcr)
        return {"Primary", "OFF"};
    return {"Primary", "Second", "Both", "OFF"};
}
inline QStringList LevelTypes() { return {"Level(V)", "Level(mA)"}; }

// Primary units of a function's family; every text that is no capacitance or
// inductance function, the empty text included, takes the ohm units.
inline QStringList PrimaryUnits(const QString& function)
{
    static const QStringList farad {"Cs-Rs", "Cs-D", "Cp-Rp", "Cp-D"};
    static const QStringList henry {"Lp-Rp", "Lp-Q", "Ls-Rs", "Ls-Q"};
    if (farad.contains(function))
        return {"pF", "nF", "uF", "mF"};
    if (henry.contains(function))
        return {"uH", "mH", " H", "KH"};
    return {" ohm", "Kohm", "Mohm"};
}

// Second units: ohm for the functions whose second value is a resistance or
// reactance, the angle's letter for Z-theta, one empty item for the others.
inline QStringList SecondUnits(const QString& function)
{
    static const QStringList ohm {"Cs-Rs", "Cp-Rp", "Lp-Rp", "Ls-Rs", "R-X"};
    if (ohm.contains(function))
        return {" ohm", "Kohm", "Mohm"};
    if (function == QLatin1String("Z_theta_r"))
        return {"r"};
    if (function == QLatin1String("Z_theta_d"))
        return {"d"};
    return {QString()};
}

inline QStringList Monitors() { return Names::Monitors(); }
} // namespace ListNames
