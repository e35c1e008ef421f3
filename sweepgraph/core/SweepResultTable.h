#pragma once
// The sweep result table: 8 columns, the rows of the first run and then those
// of the comparison run.
#include "common/CellTable.h"

class SweepResultTable : public TextTable {
public:
    static constexpr int kColumns = 8;
    explicit SweepResultTable(QObject* parent = nullptr) : TextTable(kColumns, 2, parent) {}
};
