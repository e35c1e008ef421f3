#pragma once
// The nominal's fields of a sweep set-up ("Set List Sweep" and the sweep
// parameter panel): shown while a monitor is read against a nominal, its unit
// list that of the function's family.
#include <QString>
#include <initializer_list>

class QComboBox;
class QWidget;

namespace NominalInput {

// The unit list of `function`'s family, its first unit chosen.
void FillUnits(QComboBox* box, const QString& function);
// Shows `fields` while mon1 or mon2 needs a nominal, else hides them; true when shown.
bool FollowMonitors(std::initializer_list<QWidget*> fields, const QString& mon1, const QString& mon2);

} // namespace NominalInput
