#pragma once
// The keypad's edit rules and the scaling of a typed number into the stored
// unit of its field. Pure functions; NumericKeyPressed and CommitNumericEntry
// apply them to the form.
#include <QString>
#include <cstdint>

namespace Entry {

// Keypad codes.
enum Key { Digit0 = 10, Point = 11, Minus = 12, Esc = 13, Enter = 15 };
constexpr int kMaxLength = 12;

struct Text {
    QString text;
    bool negative = false;
};
// The entry after a digit (1..10), point or minus key; unchanged when the key
// would make it longer than kMaxLength characters or add a second point.
Text Edit(const Text& entry, int code, bool dcr);

// Whether (page, field) takes a typed number.
bool IsEntryField(int page, int field);
// Comparator values: MEAS SETUP's nominal, BIN SETUP's limits and nominal.
bool IsCompField(int page, int field);

// Scaled integers of the non-comparator fields. `v` is the typed number.
int64_t FrequencyValue(double v, bool kiloHertz);                      // 0.01 Hz
int64_t LevelValue(double v, bool current, bool microAmp, bool milliVolt); // 10 uV, 10 uA or 10 pA
int64_t BiasValue(double v);                                           // 0.01 V, -250..250
int64_t DelayValue(double v, bool milliSec);                           // ms, 0..60000
int64_t AverageValue(double v);                                        // 1..256

// A comparator value and its unit index after the clamps and unit steps of
// its field; `value` is v x 100000 rounded half away from zero.
struct CompEntry {
    double v;
    int unit;
    int64_t value;
};
// `field` numbers the comparator fields as BIN SETUP does (4..13, 19..28
// limits, 14 nominal) or 15 for MEAS SETUP's nominal; compMode 1 ABS, 2 PER, 3 SEQ.
CompEntry CompValue(double v, int unit, int field, int compMode, int measFunction);

// The nominal's word holds 32 bits: a value too large for it goes up a unit
// while the field has a larger one, and is then held at the largest word.
// (The limit words are 64 bits wide and hold every value twelve keys can type.)
CompEntry FitWord(const CompEntry& e, int field, int compMode, int measFunction);

// A scaled setting handed to a handler that takes an int: held at the int's
// range, so that the handler's own limits apply instead of a wrapped value.
int Saturated(int64_t value);

// Half away from zero, then truncated.
int64_t RoundHalfAway(double x);

} // namespace Entry
