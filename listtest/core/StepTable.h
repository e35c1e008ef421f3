#pragma once
// The list's step table: 18 columns of texts, row n = step n, with each step's
// nominal value and unit beside its row. The nominal entries move with their
// rows on every insertion and removal.
#include "common/CellTable.h"

#include <cstdint>

class StepTable : public TextTable {
public:
    static constexpr int kColumns = 18;
    static constexpr int kMaxSteps = 1000;
    explicit StepTable(QObject* parent = nullptr) : TextTable(kColumns, 2, parent) {}

    // `count` empty rows before row `position` (1..RowCount()); the nominal
    // entries of the rows below move down with them, the new rows' are 0.
    void InsertSteps(int position, int count);
    // Removes row `position`; the entries below move up, the old last becomes 0.
    void RemoveStep(int position);

    int32_t StepNominal[kMaxSteps + 1] = {};
    int32_t StepNomUnit[kMaxSteps + 1] = {};
};
