#pragma once
// The list's step table: 18 columns of texts, row n = step n, with each step's
// nominal value and unit beside its row.
#include "common/CellTable.h"

#include <cstdint>

class StepTable : public TextTable {
public:
    static constexpr int kColumns = 18;
    static constexpr int kMaxSteps = 1000;
    explicit StepTable(QObject* parent = nullptr) : TextTable(kColumns, 2, parent) {}

    int32_t StepNominal[kMaxSteps + 1] = {};
    int32_t StepNomUnit[kMaxSteps + 1] = {};
};
