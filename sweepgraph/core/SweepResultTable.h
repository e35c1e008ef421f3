#pragma once
// The sweep result table: 8 columns, the rows of the first run and then those
// of the comparison run.
#include "common/CellTable.h"

class SweepResultTable : public TextTable {
public:
    static constexpr int kColumns = 8;
    explicit SweepResultTable(QObject* parent = nullptr) : TextTable(kColumns, 2, parent)
    {
        static constexpr const char* kHeaders[kColumns] = {"Step",    "Function", "Freq(kHz)",      "Level(V)",
                                                           "Primary", "Second",   "Monitor(1)_OFF", "Monitor(2)_OFF"};
        for (int c = 0; c < kColumns; ++c)
            SetCell(c, 0, QString::fromLatin1(kHeaders[c]));
    }
};
