/*
 * Refills a unit box from the core's unit list and writes the text that belongs to a newly chosen
 * level or frequency type; each helper does nothing when handed a null widget.
 */
#include "sweepgraph/SweepDialogFields.h"

#include <QComboBox>
#include <QLineEdit>

namespace SweepDialogFields {

void FillNominalUnits(QComboBox* box, const QString& function)
{
    if (!box)
        return;
    box->clear();
    box->addItems(NominalUnitList(function));
    box->setCurrentIndex(0);
}

void FollowLevelType(SweepDialog dialog, const QComboBox* box, QLineEdit* edit)
{
    if (!box || !edit)
        return;
    // An empty optional means the type sets no value, so the typed text stays.
    if (const std::optional<QString> text = LevelTypeChangeText(dialog, box->currentIndex()))
        edit->setText(*text);
}

void FollowFreqType(SweepDialog dialog, const QComboBox* box, QLineEdit* edit)
{
    if (!box || !edit)
        return;
    if (const std::optional<QString> text = FreqTypeChangeText(dialog, box->currentIndex()))
        edit->setText(*text);
}

} // namespace SweepDialogFields
