// libFuzzer target: the list set-up file reader on any bytes. Besides the
// sanitizers it checks that a file it loads writes back into one it loads the
// same way (the writer and the reader agree on every table the reader makes),
// and that a table edited as the operator does (the same bytes read as a
// script of typed numbers, Enter, list picks, nominal entries, inserted and
// deleted rows, each checked as the grid checks it) is written into a file
// that reads back cell for cell.
#include "listtest/core/CellChecks.h"
#include "listtest/core/ListSetupFile.h"
#include "listtest/core/RowFormat.h"
#include "listtest/core/StepNominal.h"
#include "listtest/core/StepTable.h"

#include <cstdint>
#include <cstdlib>

namespace {
const FileText::HeaderInfo kHeader {QDateTime(), QStringLiteral("x"), QString(), QString(), QString(), QString()};

// The file bytes of `table` read back: the same cells, and the nominal of every
// step that uses one (none for the others).
void RequireReadBack(const StepTable& table)
{
    const ListSetupFile::Parsed back = ListSetupFile::Parse(ListSetupFile::FileBytes(table, kHeader), QStringLiteral("x"));
    if (!back.loadable || !back.warning.isEmpty() || static_cast<int>(back.steps.size()) != table.StepCount())
        std::abort();
    for (int r = 1; r <= table.StepCount(); ++r) {
        const ListSetupFile::Step& step = back.steps[static_cast<size_t>(r - 1)];
        for (int c = 0; c < StepTable::kColumns; ++c)
            if (step.cells[static_cast<size_t>(c)] != table.Cell(c, r))
                std::abort();
        const bool used = Nominal::NeedsNominal(table.Cell(16, r), table.Cell(17, r));
        if (used ? step.nominal != table.StepNominal[r] || step.nomUnit != table.StepNomUnit[r]
                 : step.nominal != 0 || step.nomUnit != 0)
            std::abort();
    }
}

// The input read as bytes of a script, 0 past its end.
class Script {
public:
    Script(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool More() const { return pos_ < size_; }
    int Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Up to 15 characters of those a number field lets through, as typed.
    QString Text()
    {
        static constexpr char kTyped[] = "0123456789.-+eE,";
        QString text;
        for (int n = Byte() % 16; n > 0; --n)
            text += QLatin1Char(kTyped[Byte() % 16]);
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// The next cell move or the grid's exit: the marked cell is checked and the
// outcome applied as the window applies it.
void CellMoved(CellChecks::StepCellState& cells, StepTable& table, const QString& model, bool comma)
{
    bool failed = false;
    const CellChecks::Outcome o = cells.Validate(table, model, comma, failed);
    if (o.action == CellChecks::Outcome::Action::Write)
        table.SetCell(o.col, o.row, o.text);
    else if (o.action == CellChecks::Outcome::Action::Refuse)
        table.SetCell(o.col, o.row, QString());
}

void EditAndReadBack(const uint8_t* data, size_t size, StepTable& table)
{
    constexpr int kNumberColumns[] = {3, 5, 10, 11, 14, 15};
    constexpr int kListColumns[] = {1, 4, 6, 9, 13, 16, 17};
    const QString kModels[] = {QStringLiteral("KRT-3190"), QStringLiteral("KRT-3150"), QStringLiteral("KRT-83105"),
                               QString()};
    Script script(data, size);
    const int setting = script.Byte();
    const QString model = kModels[setting % 4];
    const bool comma = setting & 0x80;
    CellChecks::StepCellState cells;
    for (int op = 0; op < 64 && script.More(); ++op) {
        const int kind = script.Byte() % 6;
        const int row = script.Byte() % table.StepCount() + 1;
        switch (kind) {
        case 0: { // a number typed into a cell that may be edited
            const int col = kNumberColumns[script.Byte() % 6];
            const QString text = script.Text();
            if (table.CanEdit(col, row)) {
                table.SetCell(col, row, text);
                cells.TextEdited(col, row);
            }
            break;
        }
        case 1: // Enter on any cell
            cells.EnterPressed(script.Byte() % StepTable::kColumns, row);
            break;
        case 2: { // an item picked from a cell's list
            const int col = kListColumns[script.Byte() % 7];
            const int pick = script.Byte();
            if (!table.CanEdit(col, row))
                break;
            const StepEditor editor = table.PrepareEditor(col, row);
            if (editor.kind != StepEditor::List || editor.items.isEmpty())
                break;
            const QString item = editor.items[pick % editor.items.size()];
            if (!RowFormat::IsChoice(col, table.Cell(col, row), item))
                break;
            if (!RowFormat::ChoiceMade(table, col, row, item).openNominalDialog)
                break;
            // The step nominal dialog: its field checked on Ok, then stored.
            const Nominal::Family family = Nominal::FamilyOf(table.Cell(1, row));
            const QStringList units = Nominal::BoxUnits(family);
            const int unit = script.Byte() % units.size();
            const QString text = script.Text();
            if (Nominal::CheckField(text, comma, family, unit, units[unit]).accepted)
                Nominal::Set(table, row, text, comma, unit);
            break;
        }
        case 3:
            table.InsertGridRow(row);
            break;
        case 4:
            table.DeleteGridRow(row);
            break;
        default: // the grid left: a mark on the current cell takes its row
            cells.GridLeft(script.Byte() % StepTable::kColumns, row);
            break;
        }
        CellMoved(cells, table, model, comma);
    }
    RequireReadBack(table);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ListSetupFile::Parsed parsed = ListSetupFile::Parse(bytes, QStringLiteral("fuzz_ListSetup.txt"));
    if (parsed.steps.size() > static_cast<size_t>(ListSetupFile::kMaxSteps) || (!parsed.loadable && !parsed.steps.empty()))
        std::abort();
    StepTable edited;
    if (!parsed.loadable || parsed.steps.empty()) {
        // Three default steps to edit.
        edited.InsertGridRow(1);
        edited.InsertGridRow(2);
        edited.InsertGridRow(3);
    }
    if (parsed.loadable) {
        StepTable table;
        ListSetupFile::Apply(parsed, table);
        if (table.RowCount() < 2 || table.RowCount() > ListSetupFile::kMaxSteps + 1)
            std::abort();
        const ListSetupFile::Parsed again = ListSetupFile::Parse(ListSetupFile::FileBytes(table, kHeader), QStringLiteral("x"));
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
            // Once written, the nominals are what the file holds: the table read
            // back is the one to edit.
            ListSetupFile::Apply(again, edited);
        }
    }
    EditAndReadBack(data, size, edited);
    return 0;
}
