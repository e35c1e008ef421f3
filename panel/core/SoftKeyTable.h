#pragma once
// What the five soft keys offer on each field of each page: the field kinds,
// the option pictures, the unit keys while a number is typed, the page keys of
// the titles, and the preset orders the Incr and Decl keys walk. Pure data.
#include <QString>
#include <array>

namespace SoftKeys {

// Five picture file names, key 1 at [0].
using Pictures = std::array<QString, 5>;
inline const QString kEmptyKey = QStringLiteral("ViewParaFrame.bmp");

enum class Kind {
    None,
    Title,
    Function, // the pickers
    Monitor,
    Open,
    Bins, // BIN SETUP's "1-BINS"
    Freq,
    Level,
    Log,
    Range,
    Trig,
    Speed,
    SrcRes,
    Bias,
    AutoLcz,
    Alc,
    Avg,
    Delay,
    Nominal,
    Comp,
    Aux,
    Mode,
    Beep,
    Limit,
    Count, // BIN COUNT's counting on/off
};

Kind KindOf(int page, int field);

// The field's option keys with key `marked` (1..5) as "_R" and the others "_Y";
// 0 marks none. Keys without an option are empty; fixed action keys keep their name.
Pictures Options(Kind kind, int marked);
// The keys of a page title (pages 1 to 9; page 3 and others have none).
Pictures Titles(int page);
// Where title key 1..5 of a page leads (PageCode); 0 for a key without a page.
// Key 1 of MEAS SETUP, BIN MEAS, BIN SETUP and BIN COUNT leads to ENLARGE DISPLAY instead in enlarge mode.
int TitleTarget(int page, int key);
// The log field's start or stop key.
Pictures LogKeys(bool logging);
// The unit keys of an entry field while a number is typed.
Pictures Units(Kind kind, int field, int measFunction);
// How many of keys 1..4 are unit keys of a comparator field (EntryUnit takes only these).
int UnitKeyCount(int field, int measFunction);

// The frequency preset after `preset` in Incr (up) or Decl order for a model
// whose highest preset is `maxPreset`; 0 at the end of the range.
int StepFreqPreset(int preset, bool up, int maxPreset);
// The highest frequency preset of a model (its maximum test frequency); 0 for an unknown model.
int MaxFreqPreset(const QString& model);

// The option of a setting on the keys: which key shows it (0 for none).
int BiasKey(int dcBias);

} // namespace SoftKeys
