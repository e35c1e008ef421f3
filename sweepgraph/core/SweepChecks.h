#pragma once
// The "Sweep Parameter" tab's rules: every field check with its message, the
// invalid-entry latch, Ok and Cancel, the sweep type choice, the nominal's unit
// list and visibility, and the key filters. The window reads its fields into
// SweepPanelFields, asks here, and writes back texts, focus and warnings.
#include "sweepgraph/core/SweepSetup.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

enum class SweepField { Freq, Level, Nominal, Start, End, Point };
// A check runs when a field is left, or by Enter in it; only leaving touches the latch.
enum class CheckVersion { Leave, Enter };

struct SweepPanelFields {
    QString freq = QStringLiteral("1.00");
    QString level = QStringLiteral("1.00");
    QString nominal = QStringLiteral("10.000");
    QString start = QStringLiteral("1.00");
    QString end = QStringLiteral("200");
    QString point = QStringLiteral("10");
    SweepType type = SweepType::Frequency;
    int levelType = 0; // 0 "Level(V)", 1 "Level(mA)"
    QString function = QStringLiteral("Cs-Rs");
    QString nominalUnit = QStringLiteral("pF");
    int nominalUnitIndex = 0;
    bool nominalShown = false; // a monitor at ABS or REL
    QString modelName;
    bool decimalComma = false;
};

// The text of one field of the panel.
QString& FieldText(SweepField field, SweepPanelFields& fields);

struct FieldCheck {
    enum class Outcome { Accepted, Refused, Defaulted };
    Outcome outcome = Outcome::Accepted;
    SweepField focus = SweepField::Freq; // the field that gets the focus back when refused
    QString message;                     // the warning when refused
    bool operator==(const FieldCheck&) const = default;
};

// Runs the check of one field. A default put into an emptied field, and an accepted
// nominal in its fixed-point form, are written into `fields`. A text that is still
// no number ("-", "1-2", "1.2.3") is refused with the field's range warning.
FieldCheck CheckSweepField(SweepField field, SweepPanelFields& fields, CheckVersion version);

// The latch after a check: a refusal on leaving sets it, an acceptance clears it,
// a default and every Enter check leave it.
void ApplyCheckToLatch(const FieldCheck& check, CheckVersion version, bool& validationFailed);

// A field the sweep reads: the fixed frequency only in a level sweep, the fixed
// level only in a frequency sweep, the nominal only while a monitor is ABS or REL.
// The others are disabled or hidden and cannot take the focus.
bool SweepFieldInUse(SweepField field, const SweepPanelFields& fields);

// "Ok" and "Cancel" on the "Sweep Parameter" tab: with the latch set they only
// clear it; otherwise the leave checks of freq, level, nominal, start, end and
// point, each only while in use, stopping at the first refusal with the latch
// cleared. `close` when all passed.
struct PanelClose {
    bool close = false;
    std::optional<FieldCheck> refused;
};
PanelClose SweepParameterClose(SweepPanelFields& fields, bool& validationFailed);

// The nominal units of the function's family: "pF".."mF", "uH".."kH" or " ohm".."Mohm".
QStringList NominalUnitList(const QString& function);
// The nominal input is shown while a monitor is at ABS or REL; then a new function
// refills its unit list (and selects the first unit).
bool NominalInputShown(const QString& mon1, const QString& mon2);

// The sweep type choice: start and end texts, the type box to select, and which
// of the fixed frequency and fixed level controls is enabled, with caption colours.
struct SweepTypeChoice {
    QString start;
    std::optional<QString> end; // unchanged for an unknown model
    int freqTypeIndex = -1;     // -1: not changed
    int levelTypeIndex = -1;
    bool freqControlsEnabled = false;
    bool levelControlsEnabled = true;
    uint32_t freqCaptionColor = 0;
    uint32_t levelCaptionColor = 0;
};
SweepTypeChoice SweepTypeChange(int index, const QString& modelName);

// The two dialogs that share the type boxes.
enum class SweepDialog { ListSweep, SweepGraph };
// A new level type: the fixed level text the list dialog takes; none on the sweep panel.
std::optional<QString> LevelTypeChangeText(SweepDialog dialog, int levelTypeIndex);
// Both frequency type boxes offer only "Freq(kHz)": a change does nothing.
inline std::optional<QString> FreqTypeChangeText(SweepDialog, int) { return std::nullopt; }

// The nominal's key filter: digits, '-' and '.'.
bool NominalKeyAccepted(QChar c);
