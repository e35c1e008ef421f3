#pragma once
// The "Set List Sweep" dialog's field checks, its Ok and Cancel, and the
// generator that writes the sweep's steps into the step table. The dialog's
// handlers copy the controls into a SweepDialog, call these and copy back.
#include <QString>

class StepTable;

namespace ListSweep {

// The dialog's controls as texts and indexes.
struct SweepDialog {
    int sweepType = 0;      // 0 "Freq(kHz)", 1 "Leve(V)", 2 "Level(mA)"
    QString start = QStringLiteral("1.00");
    QString end = QStringLiteral("200");
    QString point = QStringLiteral("10");
    QString destination = QStringLiteral("1");
    bool back = false;      // "Back": the steps go after the destination step
    QString freq = QStringLiteral("1.00");  // fixed frequency (kHz) of a level sweep
    QString level = QStringLiteral("1.00"); // fixed level of a frequency sweep
    int levelTypeIndex = 0; // 0 "Level(V)", 1 "Level(mA)"
    QString function = QStringLiteral("Cs-Rs");
    QString freqType = QStringLiteral("Freq(kHz)");
    QString levelType = QStringLiteral("Level(V)");
    QString limitType = QStringLiteral("OFF");
    QString limitMode = QStringLiteral("SEQ");
    QString mon1 = QStringLiteral("OFF");
    QString mon2 = QStringLiteral("OFF");
    QString nominal = QStringLiteral("10.000");
    int nomUnitIndex = 0;
    QString nomUnitText = QStringLiteral("pF");
};

// What the checks read besides the dialog.
struct Context {
    QString modelName;
    bool decimalComma = false;
    int existingSteps = 1; // row count of the step table - 1
    bool tableEmpty = true;
};

// The step table counts as empty when its first row has no step number, or
// neither a function nor a frequency type.
bool TableEmpty(const StepTable& table);
// The number of steps after generating `points` steps: an empty table's first
// row is replaced by them. The Point check and the generator count alike.
long long StepCountAfter(int existingSteps, bool tableEmpty, int points);
// The Point check's refusal when the field is left (and at Ok or Cancel).
inline constexpr char kStepCountWarning[] = "1 <= ''ListSstup'' Step Count <= 1000 !";
// The nominal inputs are shown (and checked) while a monitor is ABS or REL.
bool NominalShown(const SweepDialog& dialog);

// A sweep type chosen in "Sweep Type": the Start and End texts it brings (End
// stays for a frequency sweep without a known model) and which fixed field is in use.
struct TypeChoice {
    QString start;
    QString end;           // "" = leave End as it is
    int levelTypeIndex = -1; // the level type box's new selection; -1 = unchanged
    bool freqFieldEnabled = false;  // the fixed frequency (a level sweep)
    bool levelFieldEnabled = true;  // the fixed level (a frequency sweep)
};
TypeChoice SweepTypeChosen(int sweepType, const QString& modelName);
// The fixed level a level type starts with: "0.01" for "Level(V)", "0.1" otherwise.
QString LevelTypeChosen(int levelTypeIndex);

enum class Field { Freq, Level, Nominal, Start, End, Point, Destination };
enum class Trigger { Exit, Enter };

struct FieldResult {
    bool accepted = false;
    QString warning;  // refused: the message; the field keeps its text and gets the focus
    QString newText;  // accepted: the field's text from now on
};
// The check of one field; on Exit it sets the latch on a refusal and clears it
// on an acceptance, except for an emptied Point or Destination, which only gets
// its default. Enter never touches the latch.
FieldResult CheckField(Field field, Trigger trigger, const SweepDialog& dialog, const Context& context,
                       bool& validationFailed);

struct Press {
    bool close = false;    // hide the dialog and enable the tab again
    bool generate = false; // Ok: then GenerateListSweep with the dialog
    Field failedField = Field::Freq;
    QString warning;       // "" unless a check refused; focus `failedField` when it can
};
// Ok or Cancel: with the latch set only clears it; otherwise runs the checks in
// the dialog's order (the nominal only while shown), writing accepted texts back
// into `dialog`; the first refusal ends it with the dialog open and the latch clear.
Press ButtonPressed(bool ok, SweepDialog& dialog, const Context& context, bool& validationFailed);

// Writes the sweep's steps into the table before (or after, with "Back") the
// destination step, moving the steps below down with their nominal entries.
// Nothing changes and false comes back when a field is no number or the
// placement does not fit the table (at most 1000 steps).
bool GenerateListSweep(StepTable& table, const SweepDialog& dialog, bool decimalComma);

} // namespace ListSweep
