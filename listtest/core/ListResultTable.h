#pragma once
// The list result table: 12 columns, one row per executed step.
#include "common/CellTable.h"

class ListResultTable : public TextTable {
public:
    static constexpr int kColumns = 12;
    explicit ListResultTable(QObject* parent = nullptr) : TextTable(kColumns, 2, parent) {}
};
