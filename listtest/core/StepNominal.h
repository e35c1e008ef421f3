#pragma once
// A list step's nominal value and unit: the encoding of the per-step entries,
// the unit lists of the three families, and the check of the step nominal
// dialog's field. Pure functions; the dialog's handler applies them.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace Nominal {

enum class Family { Capacitance, Inductance, Resistance };
// By FunctionNameToCode: codes 1..4, 5..8, the rest (any other text included).
Family FamilyOf(const QString& function);

// The unit boxes' lists: "pF" "nF" "uF" "mF" / "uH" "mH" " H" "kH" / " ohm" "kohm" "Mohm".
QStringList BoxUnits(Family family);
// The names the list files write for a unit index: "KH" and "Kohm" as the step
// table spells them; "(null)" for an index outside the family's list.
QString FileUnitName(Family family, int index);
// The index a file's unit token stands for; when it matches no name, the
// previous step's index if this family's list has it, else 0.
int FileUnitIndex(Family family, const QString& token, int previous);

// Whether v x 10000 fits the stored 32-bit entry.
bool Encodable(double v);
// v x 10000 rounded half away from zero (0 for v = 0); v must be Encodable.
int32_t Encode(double v);
double Decode(int32_t stored);
// The stored value as the dialog and the files show it: "10.0000", "0.50000", "-2.50000".
QString Text(int32_t stored);

// Whether a step's monitors need a nominal (either is "ABS" or "REL").
bool NeedsNominal(const QString& mon1, const QString& mon2);

// The check of a nominal field (the step nominal dialog and the list sweep
// dialog share it). `unitIndex` and `unitText` are the unit box's selection.
struct Check {
    bool accepted = false;
    QString text;    // accepted: the field's new text
    QString warning; // refused: the message
};
Check CheckField(const QString& fieldText, bool decimalComma, Family family, int unitIndex, const QString& unitText);

} // namespace Nominal

class StepTable;

namespace Nominal {

// What the step nominal dialog shows when it opens for a step.
struct DialogView {
    QString stepLabel;   // "<step> :"
    QStringList units;   // the family's unit list
    int unitIndex = 0;   // the step's unit (0 when the entry is outside the list)
    QString text;        // the step's nominal, "0.00000" for a new step
};
DialogView Get(const StepTable& table, int step);
// Stores the dialog's entry into the step; false (nothing stored) for a text
// that is no number or a step outside the table.
bool Set(StepTable& table, int step, const QString& fieldText, bool decimalComma, int unitIndex);

// The field check run on leaving the field or on Enter: only leaving sets the
// latch on a refusal and clears it on an acceptance.
enum class Trigger { Exit, Enter };
Check CheckOn(Trigger trigger, const QString& fieldText, bool decimalComma, Family family, int unitIndex,
              const QString& unitText, bool& validationFailed);

// Ok or Cancel of the dialog. With the latch set the press only clears it and
// the dialog stays open; otherwise the field is checked, and a refusal keeps
// the dialog open with the latch cleared (the warning is in `check`).
struct Press {
    bool checked = false; // `check` holds the check that ran
    Check check;
    bool close = false;   // hide the dialog, enable the tab, focus the grid
    bool store = false;   // Ok: Set the entry into the current step first
};
Press ButtonPressed(bool ok, const QString& fieldText, bool decimalComma, Family family, int unitIndex,
                    const QString& unitText, bool& validationFailed);

} // namespace Nominal
