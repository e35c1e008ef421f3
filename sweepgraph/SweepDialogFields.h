#pragma once
// What the two sweep dialogs ("Sweep Parameter" and "Set List Sweep") do alike
// with their fields: the nominal's units for a function, and the value shown
// when the frequency or level type is changed.
#include "sweepgraph/core/SweepChecks.h"

class QComboBox;
class QLineEdit;
class QString;

namespace SweepDialogFields {

// The units of `function`'s nominal, the first one chosen.
void FillNominalUnits(QComboBox* box, const QString& function);
// The level or frequency value that goes with the type chosen in `box`, if the type sets one.
void FollowLevelType(SweepDialog dialog, const QComboBox* box, QLineEdit* edit);
void FollowFreqType(SweepDialog dialog, const QComboBox* box, QLineEdit* edit);

} // namespace SweepDialogFields
