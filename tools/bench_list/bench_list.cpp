// List result benchmark: 1000 loops x 1000 steps written through the run's
// row-writing path (open the row from its step, write the four results, judge
// and write the verdict), no instrument. Prints the time and the process's
// memory (resident now and at its peak, from /proc/self/status).
//
//   bench_list [loops]     (default 1000)
#include "common/MeasText.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/ListRunner.h"
#include "listtest/core/StepAddCopy.h"
#include "listtest/core/StepTable.h"
#include "ProcessMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The step list and the reading texts are built before the clock starts, so the write time covers
// the row path alone. The same clock is then restarted for the read-back.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // An argument that is zero, negative or not a number ends up as 1 loop, so at least one row
    // exists for the divisions by rows and for the last row printed.
    const int loops = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    constexpr int kSteps = 1000;

    StepTable steps;
    // Steps are added in batches of 100 until there are at least kSteps; only steps 1 to kSteps
    // are filled in and run.
    while (steps.StepCount() < kSteps || steps.IsEmpty())
        AddSteps(steps, 100);
    for (int s = 1; s <= kSteps; ++s) {
        // The frequency texts repeat every 100 steps: step 99 gets 100.000, step 100 gets 1.000
        // again.
        steps.SetCell(StepCol::Freq, s, QString::number(1 + s % 100) + QStringLiteral(".000"));
        steps.SetCell(StepCol::LimitType, s, s % 3 == 0 ? QStringLiteral("Both") : QStringLiteral("Primary"));
        steps.SetCell(StepCol::PrimaryUnit, s, QStringLiteral("nF"));
        steps.SetCell(StepCol::PrimaryLow, s, QStringLiteral("10.0000"));
        steps.SetCell(StepCol::PrimaryHigh, s, QStringLiteral("20.0000"));
        steps.SetCell(StepCol::SecondUnit, s, QStringLiteral(" ohm"));
        steps.SetCell(StepCol::SecondLow, s, QStringLiteral("0.00000"));
        steps.SetCell(StepCol::SecondHigh, s, QStringLiteral("100.000"));
    }
    // A few readings, made before the clock starts.
    QStringList primaries, seconds;
    // 997 shares no factor with 1000, so a step meets a different reading in the next loop: step 1
    // takes entry 1 at row 1 and entry 4 at row 1001. Primaries run from 5 to about 26.6, below,
    // inside and above the limits 10 and 20; seconds pass their limit of 100 from entry 877 on.
    for (int i = 0; i < 997; ++i) {
        primaries.append(FormatFixed(5.0 + i * 0.0217, 7) + QStringLiteral(" nF"));
        seconds.append(FormatFixed(1.0 + i * 0.113, 7) + QStringLiteral("  ohm"));
    }
    const QString mon1 = QStringLiteral(" 1.2345 kohm");
    const QString mon2 = QStringLiteral(" 0.0123");

    // Taken after the steps and readings exist, so that their memory is not counted as the
    // table's.
    const double rssBefore = MemoryMb("VmRSS");
    ListResultTable table;
    QElapsedTimer clock;
    clock.start();
    // Rows count on across the loops from 1, so loop 2 begins at row 1001; row 0 holds no result.
    int row = 1;
    qint64 slowestNs = 0;
    QElapsedTimer rowClock;
    for (int loop = 1; loop <= loops; ++loop) {
        for (int s = 1; s <= kSteps; ++s, ++row) {
            rowClock.start();
            OpenResultRow(table, steps, row, loop, s);
            RecordStepResult(table, steps, row, s, primaries[row % primaries.size()], seconds[row % seconds.size()],
                             mon1, mon2);
            // Keeps the worst single row, which the average would hide.
            slowestNs = std::max(slowestNs, rowClock.nsecsElapsed());
        }
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    const int rows = table.RowCount() - 1;

    // Read every cell back once, as a file writer would.
    clock.start();
    // The sum is printed, so the reads have a visible result.
    qint64 characters = 0;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < ListResultTable::kColumns; ++c)
            characters += table.Cell(c, r).size();
    }
    const double readMs = clock.nsecsElapsed() / 1e6;

    std::printf("rows written:          %d (%d loops x %d steps)\n", rows, loops, kSteps);
    std::printf("write time:            %.0f ms (%.2f us a row, slowest row %.1f us)\n", ms, ms * 1000.0 / rows,
                slowestNs / 1000.0);
    std::printf("read-back of all cells: %.0f ms (%lld characters)\n", readMs, static_cast<long long>(characters));
    std::printf("resident before table: %.1f MB\n", rssBefore);
    // Growth in MB is turned back into bytes: 100 MB over 1000000 rows gives about 105 bytes a
    // row.
    std::printf("resident after:        %.1f MB (table about %.1f MB, %.0f bytes a row)\n", MemoryMb("VmRSS"),
                MemoryMb("VmRSS") - rssBefore, (MemoryMb("VmRSS") - rssBefore) * 1048576.0 / rows);
    std::printf("peak resident (VmHWM): %.1f MB\n", MemoryMb("VmHWM"));
    std::printf("shared step texts:     %d\n", table.SharedTextCount());
    const QStringList last {table.Cell(0, rows), table.Cell(1, rows), table.Cell(2, rows),
                            table.Cell(5, rows), table.Cell(7, rows), table.Cell(11, rows)};
    std::printf("last row:              %s\n", qPrintable(last.join(QStringLiteral(" | "))));
    return 0;
}
