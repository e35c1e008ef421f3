// List run benchmark: a "Seq" list of 100 steps run through the window's Start
// button against the simulated instrument answering at once, with the real
// waits. Prints the run's wall time against the sum of the waits prescribed
// for its lines (the command layer's pauses and settle times as the run asked
// for them, one poll interval a step and the 10 ms step timer between steps),
// and the ratio. Then fills the result table to a million rows through the
// run's row-writing path, times the grid following the last row and the
// table emptied again as a fresh Start empties it.
//
//   bench_listrun [steps]     (default 100)
#include "sim/FormFixture.h"
#include "sim/ListMeasAccess.h"
#include "sim/PanelAccess.h"
#include "sim/TestHelpers.h"

#include "listtest/core/ListResultTable.h"
#include "listtest/core/ListRunner.h"
#include "listtest/core/StepTable.h"
#include "platform/Grid.h"
#include "platform/core/Sleep.h"
#include "ProcessMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Every tenth step at 1 kHz (a settle time of 225 ms at MED), the others at
// 300 kHz (none): the first of each kind sends its frequency, the rest nothing.
void WriteSteps(StepTable& t, int count)
{
    t.InsertGridRow(1);
    while (t.StepCount() < count)
        t.InsertGridRow(t.RowCount());
    t.Renumber();
    for (int s = 1; s <= count; ++s) {
        t.SetCell(StepCol::Freq, s, s % 10 == 1 ? QStringLiteral("1.000") : QStringLiteral("300.0"));
        t.SetCell(StepCol::PrimaryUnit, s, QStringLiteral("nF"));
        t.SetCell(StepCol::PrimaryLow, s, QStringLiteral("1.00000"));
        t.SetCell(StepCol::PrimaryHigh, s, QStringLiteral("2.00000"));
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("TAVRION_TEST_PICTURES"))
        qputenv("TAVRION_TEST_PICTURES", BENCH_PICTURES);
    QApplication app(argc, argv);
    const int steps = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 1000) : 100;

    FormFixture f;
    ConnectThroughPanel(f);
    if (!f->Core()->LinkOnline()) {
        std::fprintf(stderr, "the simulated instrument was not identified\n");
        return 1;
    }
    PlaceOnPanel(f.form.get(), Page::MeasDisplay, 0);
    EditPanel(f)->CompOn = 0;
    f->Core()->SetSetting(&PanelSettings::AvgCount, 1);
    f->Panel()->SoftKeyPressed(3);
    f->show();
    WriteSteps(*f->Core()->ListSetupTable(), steps);
    Ctl<QLineEdit>(f, "MeasListSetupLoopEdit")->setText(QStringLiteral("1"));

    // The real waits, each one noted.
    long long waitedMs = 0;
    int waits = 0;
    f->Core()->SetWaiter([&](int ms) {
        waitedMs += ms;
        ++waits;
        SleepMs(ms);
    });
    const int pollMs = f->Core()->PollInterval();
    const int stepTimerMs = f->Core()->StepInterval();

    QElapsedTimer clock;
    clock.start();
    Ctl<QPushButton>(f, "ListMeasStartBtn")->click();
    if (!FormFixture::PumpUntil([&] { return f->Core()->Idle(); }, 600000)) {
        std::fprintf(stderr, "the run did not end\n");
        return 1;
    }
    const double wallMs = clock.nsecsElapsed() / 1e6;
    const long long prescribedMs = waitedMs + static_cast<long long>(steps) * pollMs
                                   + static_cast<long long>(steps - 1) * stepTimerMs;
    const int rows = f->Core()->ListMeasTable()->RowCount() - 1;
    std::printf("steps run:             %d (rows %d, last verdict %s)\n", steps, rows,
                qPrintable(f->Core()->ListMeasTable()->Cell(ResultCol::Verdict, rows)));
    std::printf("waits of the run:      %lld ms in %d waits\n", waitedMs, waits);
    std::printf("prescribed:            %lld ms (waits + %d x %d ms poll + %d x %d ms step timer)\n", prescribedMs,
                steps, pollMs, steps - 1, stepTimerMs);
    std::printf("wall time:             %.0f ms\n", wallMs);
    std::printf("ratio:                 %.4f (%.2f ms over a step)\n", wallMs / prescribedMs,
                (wallMs - prescribedMs) / steps);

    // A million rows through the run's row path, then the grid follows the last.
    ListResultTable& table = *f->Core()->ListMeasTable();
    StepTable& stepTable = *f->Core()->ListSetupTable();
    constexpr int kRows = 1000000;
    const double rssBefore = MemoryMb("VmRSS");
    clock.start();
    for (int r = 1; r <= kRows; ++r) {
        const int step = (r - 1) % steps + 1;
        OpenResultRow(table, stepTable, r, (r - 1) / steps + 1, step);
        RecordStepResult(table, stepTable, r, step, QStringLiteral(" 1.23456 nF"), QStringLiteral(" 0.00235  ohm"),
                         QString(), QString());
    }
    const double fillMs = clock.nsecsElapsed() / 1e6;
    f->Core()->List().Place(1, 1, kRows);
    StringGrid* grid = MeasGrid(f);
    clock.start();
    f->ListMeas()->FollowResultRow();
    grid->viewport()->repaint();
    QCoreApplication::processEvents();
    const double followMs = clock.nsecsElapsed() / 1e6;
    std::printf("rows written:          %d in %.0f ms, with the grid on screen\n", kRows, fillMs);
    std::printf("resident:              %.1f MB (%.1f MB more for the rows), peak %.1f MB\n", MemoryMb("VmRSS"),
                MemoryMb("VmRSS") - rssBefore, MemoryMb("VmHWM"));
    std::printf("follow the last row:   %.1f ms (current row %d)\n", followMs, grid->CurrentRow());
    // A fresh Start empties the table with the grid on it.
    clock.start();
    table.Clear();
    QCoreApplication::processEvents();
    std::printf("empty for a fresh run: %.1f ms\n", clock.nsecsElapsed() / 1e6);
    return 0;
}
