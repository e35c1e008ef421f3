// libFuzzer target: the list set-up file reader on any bytes. Besides the
// sanitizers it checks that a file it loads writes back into one it loads the
// same way (the writer and the reader agree on every table the reader makes).
#include "listtest/core/ListSetupFile.h"
#include "listtest/core/StepNominal.h"
#include "listtest/core/StepTable.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ListSetupFile::Parsed parsed = ListSetupFile::Parse(bytes, QStringLiteral("fuzz_ListSetup.txt"));
    if (parsed.steps.size() > static_cast<size_t>(ListSetupFile::kMaxSteps) || (!parsed.loadable && !parsed.steps.empty()))
        std::abort();
    if (!parsed.loadable)
        return 0;
    StepTable table;
    ListSetupFile::Apply(parsed, table);
    if (table.RowCount() < 2 || table.RowCount() > ListSetupFile::kMaxSteps + 1)
        std::abort();
    const FileText::HeaderInfo header {QDateTime(), QStringLiteral("x"), QString(), QString(), QString(), QString()};
    const ListSetupFile::Parsed again = ListSetupFile::Parse(ListSetupFile::FileBytes(table, header), QStringLiteral("x"));
    if (!again.loadable || !again.warning.isEmpty())
        std::abort();
    if (!parsed.steps.empty()) {
        if (again.steps.size() != parsed.steps.size())
            std::abort();
        for (size_t i = 0; i < parsed.steps.size(); ++i)
        {
            const ListSetupFile::Step& a = parsed.steps[i];
            const ListSetupFile::Step& b = again.steps[i];
            // The nominal is written only for a step that uses it, in seven digits.
            const bool used = Nominal::NeedsNominal(a.cells[16], a.cells[17]);
            if (a.cells != b.cells || (used && a.nomUnit != b.nomUnit) || (!used && b.nominal != 0))
                std::abort();
        }
    }
    return 0;
}
