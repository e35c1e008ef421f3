#pragma once
// A small list and two loops of its run as the result table holds them: the
// tables behind the sample files of the list file tests.
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"

#include <array>

namespace SampleListRun {
using Row = std::array<const char*, 18>;
inline const Row kSteps[2] = {
    {"1", "Cs-Rs", "Freq(kHz)", "1.000", "Level(V)", "1.00", "Primary", "SEQ", "", "pF", "0.00000", "0.00000", "",
     "", "", "", "ABS", "OFF"},
    {"2", "Ls-Q", "Freq(Hz)", "100.00", "Level(mA)", "0.10", "Both", "SEQ", "", " H", "-10.0000", "10.0000", "", "",
     "0.00000", "0.00000", "OFF", "REL"},
};

inline void FillSteps(StepTable& t)
{
    t.SetRowCount(3);
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 18; ++c)
            t.SetCell(c, r, QString::fromLatin1(kSteps[r - 1][c]));
    t.StepNominal[1] = 5000;
    t.StepNomUnit[1] = 1;
    t.StepNominal[2] = -100000;
    t.StepNomUnit[2] = 2;
}

using ResultRow = std::array<const char*, 12>;
// Two loops of the two steps, as the run leaves them in the result table.
inline const ResultRow kRun[4] = {
    {"1", "1", "Cs-Rs", "ABS", "OFF", "1.000 kHz", "1.00 V", " 100.123 pF", " 12.3456  ohm", " 1.2345 kohm", "",
     "PASS"},
    {"1", "2", "Ls-Q", "OFF", "REL", "100.00 Hz", "0.10 mA", "OVERLOAD", " 45.6780   ", "", " 0.0012   %", "FAIL"},
    {"2", "1", "Cs-Rs", "ABS", "OFF", "1.000 kHz", "1.00 V", "OVERLOAD  pF", " -1.23456  ohm", " 1.2346 kohm", "",
     "P-L"},
    {"2", "2", "Ls-Q", "OFF", "REL", "100.00 Hz", "0.10 mA", " 1.23456 mH", " 45.6781   ", "", " -0.0031   %", "  "},
};

inline void FillRun(ListResultTable& t)
{
    t.SetRowCount(5);
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 12; ++c)
            t.SetCell(c, r, QString::fromLatin1(kRun[r - 1][c]));
}
} // namespace SampleListRun
