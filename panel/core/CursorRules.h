#pragma once
// The fields of each LCD page and how the arrow keys move between them. Pure
// data and lookups; the form's MoveCursor and HighlightField read them.
#include <QString>

namespace Cursor {

enum Direction { Up = 1, Down = 2, Left = 3, Right = 4 };

// What the move rules look at, read afresh at every key press.
struct Conditions {
    bool dcr = false;           // MeasFunction is DCR
    bool logging = false;       // LoggingOn
    bool absPerMonitor = false; // a monitor is ABS or PER
    bool auxOn = false;         // CompAux
    int bins = 1;               // CompBins
};

// The field the cursor goes to from `field` on `page` (PageCode) for the
// arrow `direction`; `field` itself when it stays. Pages without rules keep it.
int NextField(int page, int field, int direction, const Conditions& c);

// How a field shows that the cursor is on it.
enum class Look {
    None,    // no such field
    Title,   // page title: white on black, black on white
    Label,   // value label recoloured
    Func,    // label, or the function pictures for Z-thr and Z-thd
    Range,   // label, then the range redrawn
    SrcRes,  // the source-resistance picture only
    Monitor, // picture for ABS, PER, THR, THD, then the label
    Nominal, // label, then the nominal's unit pictures
    Limit,   // label, BIN COUNT twin, then the limit's unit pictures
};

struct FieldLook {
    const char* label; // value label (nullptr for picture-only fields)
    Look look;
};

// The field's label and look; {nullptr, Look::None} for a field the page lacks.
FieldLook FieldOf(int page, int field);
// Fields drawn on a navy row when not selected.
bool OnNavyRow(int page, int field);
// The BIN COUNT twin of a BIN SETUP limit field (4 to 13, 19 to 28), "" otherwise.
QString BinCountTwin(int field);

} // namespace Cursor
