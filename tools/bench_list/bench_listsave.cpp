// List result file benchmark: a result table of 1000 loops x 1000 steps filled
// through the run's row-writing path (no instrument), then "Save" of the list
// result file into a temporary folder. Prints the table's memory, the save's
// time and the peak memory of the save above the filled table: the peak
// resident size after the save less the resident size just before it. The
// kernel's peak is reset before the save where it allows it, so a higher peak
// while filling cannot hide the save's own.
//
//   bench_listsave [loops] [steps]     (default 1000 1000)
#include "common/MeasText.h"
#include "listtest/core/ListResultFile.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/ListRunner.h"
#include "listtest/core/StepAddCopy.h"
#include "listtest/core/StepTable.h"
#include "ProcessMemory.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Sets the peak resident size back to the present one; false where the
// kernel does not allow it.
bool ResetPeak()
{
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

// Steps as an operator fills them: mixed functions, frequencies and limits.
void WriteSteps(StepTable& steps, int count)
{
    while (steps.StepCount() < count || steps.IsEmpty())
        AddSteps(steps, std::min(100, count - steps.StepCount()));
    for (int s = 1; s <= count; ++s) {
        steps.SetCell(StepCol::Freq, s, QString::number(1 + s % 100) + QStringLiteral(".000"));
        steps.SetCell(StepCol::LimitType, s,
                      s % 5 == 0 ? QStringLiteral("OFF") : s % 3 == 0 ? QStringLiteral("Both")
                                                                       : QStringLiteral("Primary"));
        steps.SetCell(StepCol::PrimaryUnit, s, QStringLiteral("nF"));
        steps.SetCell(StepCol::PrimaryLow, s, QStringLiteral("10.0000"));
        steps.SetCell(StepCol::PrimaryHigh, s, QStringLiteral("20.0000"));
        steps.SetCell(StepCol::SecondUnit, s, QStringLiteral(" ohm"));
        steps.SetCell(StepCol::SecondLow, s, QStringLiteral("0.00000"));
        steps.SetCell(StepCol::SecondHigh, s, QStringLiteral("100.000"));
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int loops = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 1000) : 1000;
    const int stepCount = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 1000) : 1000;

    StepTable steps;
    WriteSteps(steps, stepCount);
    // Readings as the instrument gives them, an OVERLOAD among them; made before the table.
    QStringList primaries, seconds;
    for (int i = 0; i < 997; ++i) {
        primaries.append(i % 101 == 7 ? QStringLiteral("OVERLOAD nF")
                                      : FormatFixed(5.0 + i * 0.0217, 7) + QStringLiteral(" nF"));
        seconds.append(FormatFixed(1.0 + i * 0.113, 7) + QStringLiteral("  ohm"));
    }
    const QString mon1 = QStringLiteral(" 1.2345 kohm");
    const QString mon2 = QStringLiteral(" 0.0123");

    const double rssEmpty = MemoryMb("VmRSS");
    ListResultTable table;
    QElapsedTimer clock;
    clock.start();
    int row = 1;
    for (int loop = 1; loop <= loops; ++loop) {
        for (int s = 1; s <= stepCount; ++s, ++row) {
            OpenResultRow(table, steps, row, loop, s);
            RecordStepResult(table, steps, row, s, primaries[row % primaries.size()], seconds[row % seconds.size()],
                             mon1, mon2);
        }
    }
    const double fillMs = clock.nsecsElapsed() / 1e6;
    const int rows = table.RowCount() - 1;
    const double rssFilled = MemoryMb("VmRSS");
    const double peakFilled = MemoryMb("VmHWM");

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // A fixed date: with the header block (which names the temporary folder) left
    // out, the file's digest tells whether a change of the writer changed its bytes.
    const FileText::HeaderInfo header {QDateTime(QDate(2021, 11, 25), QTime(13, 45, 1)), QString(), QStringLiteral("Version:2.05n"),
                                       QStringLiteral("Version_Date:2021/11/25"), QString(), QString()};
    const QString chosen = dir.filePath(QStringLiteral("bench"));
    const bool peakReset = ResetPeak();
    const double rssBeforeSave = MemoryMb("VmRSS");
    clock.start();
    const auto outcome = ListResultFile::Save(chosen, steps, table, header, [](const QString&) { return true; });
    const double saveMs = clock.nsecsElapsed() / 1e6;
    const double peakSave = MemoryMb("VmHWM");
    if (!outcome.written) {
        std::fprintf(stderr, "the save failed: %s\n", qPrintable(outcome.warning));
        return 1;
    }
    const QFileInfo written(ListResultFile::SaveName(chosen));
    const double fileMb = written.size() / 1048576.0;
    const double aboveTable = peakSave - rssBeforeSave;
    QByteArray digest;
    QFile file(written.filePath());
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (file.open(QIODevice::ReadOnly)) {
        for (int line = 0; line < 7; ++line)
            file.readLine();
        if (hash.addData(&file))
            digest = hash.result().toHex();
    }

    std::printf("rows:                      %d (%d loops x %d steps)\n", rows, loops, stepCount);
    std::printf("fill time:                 %.0f ms\n", fillMs);
    std::printf("resident before table:     %.1f MB\n", rssEmpty);
    std::printf("resident after filling:    %.1f MB (table about %.1f MB)\n", rssFilled, rssFilled - rssEmpty);
    std::printf("peak after filling:        %.1f MB\n", peakFilled);
    std::printf("file written:              %s, %.1f MB\n", qPrintable(written.fileName()), fileMb);
    std::printf("MD5 below the header:      %s\n", digest.isEmpty() ? "(unreadable)" : digest.constData());
    std::printf("save time:                 %.0f ms (%.2f us a row)\n", saveMs, saveMs * 1000.0 / std::max(rows, 1));
    std::printf("resident before save:      %.1f MB\n", rssBeforeSave);
    std::printf("peak after save:           %.1f MB (peak %s before the save)\n", peakSave,
                peakReset ? "reset" : "NOT reset");
    std::printf("peak above the table:      %.1f MB\n", aboveTable);
    const bool met = saveMs < 5000 && aboveTable < 50;
    std::printf("aim (< 5 s, < 50 MB):      %s\n", met ? "met" : "missed");
    return met ? 0 : 2;
}
