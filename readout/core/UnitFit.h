#pragma once
// One value slot of a reading fitted to the unit and prefix of the instrument's display.
#include <QString>

struct UnitFit {
    QString text; // finished ResultText of the slot: number, blank, prefix or blank, unit
    QString displayNumber; // text of the display's value label
    QString picture; // unit picture file name without folder, "" for none
};

// slot 0 primary, 1 secondary, 2 monitor 1, 3 monitor 2; converted is the slot's
// text as ReplyValueToText gave it. monitorCode matters for slots 2 and 3 only.
UnitFit FitResultToUnit(int slot, int functionCode, int monitorCode, const QString& converted);
