/*
 * Applies two rules to widgets: NominalUnitList decides what the unit box offers, and
 * NominalInputShown decides whether the nominal's fields are visible.
 */
#include "sweepgraph/NominalInput.h"

#include "sweepgraph/core/SweepChecks.h"

#include <QComboBox>
#include <QWidget>

namespace NominalInput {

void FillUnits(QComboBox* box, const QString& function)
{
    // Without clearing, a second call would append to the old function's units.
    box->clear();
    box->addItems(NominalUnitList(function));
    box->setCurrentIndex(0);
}

bool FollowMonitors(std::initializer_list<QWidget*> fields, const QString& mon1, const QString& mon2)
{
    const bool shown = NominalInputShown(mon1, mon2);
    for (QWidget* w : fields)
        w->setVisible(shown);
    return shown;
}

} // namespace NominalInput
