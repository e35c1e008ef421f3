#pragma once
// What the "List Setup" tab's handlers keep between events: the step cell
// check's marks and pending error, and the guard that keeps the check's own
// cell moves from starting another check, and the refocusing of a refused field.
#include "listtest/core/CellChecks.h"

#include <QWidget>

struct ListSetupEditState {
    CellChecks::StepCellState cells;
    bool checkBusy = false;
    // A refused field takes the focus back; the field it leaves is not checked for that.
    bool refocusing = false;
    void Refocus(QWidget* field)
    {
        refocusing = true;
        field->setFocus();
        refocusing = false;
    }
};
