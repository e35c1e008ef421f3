/*
 * Keeps the list's steps as grid rows and edits them as whole steps. Row 0 is no step; a step
 * consists of its cells plus the StepNominal and StepNomUnit entries at the same index, so moving
 * one has to carry both. InsertSteps and RemoveStep leave the step column stale until Renumber
 * runs, which InsertGridRow and DeleteGridRow see to themselves. CanEdit and EditorOf only answer
 * what a cell allows, while PrepareEditor also changes the table. The format in floatFormat_ is
 * shared state that sets the decimals of later SetFloatCell calls.
 */
#include "listtest/core/StepTable.h"

#include "listtest/core/ListNames.h"
#include "platform/core/Convert.h"

#include <algorithm>
#include <cstdio>

namespace {
bool IsDcr(const QString& function) { return function == QLatin1String("DCR"); }

// Decimals of a "%.Nf" format; anything else writes five, the form's default.
int DecimalsOf(const QString& format)
{
    // "%.3f" has the four characters of the shortest accepted form, and the middle part is "3";
    // for "%.10f" it is "10". The cap of 20 also bounds the text that SetFloatCell has to hold.
    if (format.size() >= 4 && format.startsWith(QLatin1String("%.")) && format.endsWith(QLatin1Char('f'))) {
        bool ok = false;
        const int n = format.mid(2, format.size() - 3).toInt(&ok);
        if (ok && n >= 0 && n <= 20)
            return n;
    }
    return 5;
}

// A cell's number for choosing a float format: an empty cell, and a cell whose
// text is no number (a hand-edited file can bring one), count as 0.
double CellNumber(const QString& text)
{
    double v = 0;
    return TryStrToFloat(text, &v) ? v : 0.0;
}

QString FrequencyFormat(double v)
{
    // An empty format tells PrepareEditor to leave the current one alone. Within the range the
    // decimals shrink as the value grows, giving 1.000, 12.50 and 150.0.
    if (v < 0 || v >= 1000)
        return QString();
    return v < 10 ? QStringLiteral("%.3f") : v < 100 ? QStringLiteral("%.2f") : QStringLiteral("%.1f");
}

// Limits and STD: decimals by magnitude; negative values only in the limit
// columns, the STD columns keep the format for them.
QString LimitFormat(int col, double v)
{
    static const double kBounds[] = {10, 100, 1000, 10000, 100000};
    static const char* const kFormats[] = {"%.5f", "%.4f", "%.3f", "%.2f", "%.1f"};
    if (v < 0 && (col == StepCol::PrimaryStd || col == StepCol::SecondStd))
        return QString();
    // The bounds are mirrored for negative values and exclude the bound itself: 9.5 gets five
    // decimals, 10 and -10 get four, -150 gets three, and 100000 falls through to none.
    for (int i = 0; i < 5; ++i) {
        if (v >= 0 ? v < kBounds[i] : v > -kBounds[i])
            return QString::fromLatin1(kFormats[i]);
    }
    return QStringLiteral("%.0f");
}

StepEditor ListOf(const QStringList& items)
{
    StepEditor e;
    e.kind = StepEditor::List;
    e.items = items;
    // Makes PrepareEditor refresh the step column whenever a list cell is prepared.
    e.renumber = true;
    return e;
}

StepEditor FloatEditor(const QString& format)
{
    StepEditor e;
    e.kind = StepEditor::Float;
    e.floatFormat = format;
    return e;
}
} // namespace

void StepTable::InsertSteps(int position, int count)
{
    // Taken before the table grows, since the loop below needs the old last row. A position of
    // last + 1 appends.
    const int last = RowCount() - 1;
    if (position < 1 || position > last + 1 || count < 1)
        return;
    SetRowCount(RowCount() + count);
    // Runs from the bottom up so that no row is overwritten before it has been moved. With last 5,
    // position 3 and count 2, rows 5, 4 and 3 go to 7, 6 and 5, and rows 3 and 4 are then blanked.
    for (int row = last; row >= position; --row) {
        for (int c = 0; c < kColumns; ++c)
            SetCell(c, row + count, Cell(c, row));
        // The arrays end at kMaxSteps, so entries pushed past it are dropped.
        if (row + count <= kMaxSteps) {
            StepNominal[row + count] = StepNominal[row];
            StepNomUnit[row + count] = StepNomUnit[row];
        }
    }
    for (int row = position; row < position + count; ++row) {
        ClearRow(row, 0, kColumns - 1);
        if (row <= kMaxSteps)
            StepNominal[row] = StepNomUnit[row] = 0;
    }
}

void StepTable::RemoveStep(int position)
{
    const int last = RowCount() - 1;
    if (position < 1 || position > last)
        return;
    // Runs from the top down, the reverse of InsertSteps, because each row takes over the one
    // below it.
    for (int row = position; row < last; ++row) {
        for (int c = 0; c < kColumns; ++c)
            SetCell(c, row, Cell(c, row + 1));
        if (row + 1 <= kMaxSteps) {
            StepNominal[row] = StepNominal[row + 1];
            StepNomUnit[row] = StepNomUnit[row + 1];
        }
    }
    // The last step's entries have been copied up by now; the reset keeps the old copy from
    // outliving its row.
    if (last <= kMaxSteps)
        StepNominal[last] = StepNomUnit[last] = 0;
    SetRowCount(RowCount() - 1);
}

bool StepTable::IsEmpty() const
{
    // Only row 1 is looked at. A row that has a number but neither function nor frequency type
    // still counts as empty.
    return Cell(StepCol::Step, 1).isEmpty()
        || (Cell(StepCol::Function, 1).isEmpty() && Cell(StepCol::FreqType, 1).isEmpty());
}

void StepTable::SetFloatCell(int col, int row, double value)
{
    // printf's own rounding, as the grid's float setter formats
    char text[400];
    // The largest double has 309 digits before the point. With a sign, the point, 20 decimals and
    // the terminator that makes 332 characters, which the 400 hold.
    std::snprintf(text, sizeof text, "%.*f", DecimalsOf(floatFormat_), value);
    SetCell(col, row, QString::fromLatin1(text));
}

void StepTable::WriteDefaultStep(int row)
{
    if (row < 1 || row >= RowCount())
        return;
    // The step number is left alone, so a new row needs a Renumber afterwards.
    ClearRow(row, StepCol::Function, kColumns - 1);
    SetCell(StepCol::Function, row, QStringLiteral("Cs-Rs"));
    SetCell(StepCol::FreqType, row, QStringLiteral("Freq(kHz)"));
    // Each SetFloatFormat has to precede the SetFloatCell it is meant for; the results are
    // "1.000", "1.00" and "0.00000". The format stays at "%.5f" when the method returns.
    SetFloatFormat(QStringLiteral("%.3f"));
    SetFloatCell(StepCol::Freq, row, 1);
    SetCell(StepCol::LevelType, row, QStringLiteral("Level(V)"));
    SetFloatFormat(QStringLiteral("%.2f"));
    SetFloatCell(StepCol::Level, row, 1);
    SetCell(StepCol::LimitType, row, QStringLiteral("Primary"));
    SetCell(StepCol::LimitMode, row, QStringLiteral("SEQ"));
    SetCell(StepCol::PrimaryUnit, row, QStringLiteral("pF"));
    SetFloatFormat(QStringLiteral("%.5f"));
    SetFloatCell(StepCol::PrimaryLow, row, 0);
    SetFloatCell(StepCol::PrimaryHigh, row, 0);
    SetCell(StepCol::Mon1, row, QStringLiteral("OFF"));
    SetCell(StepCol::Mon2, row, QStringLiteral("OFF"));
    if (row <= kMaxSteps)
        StepNominal[row] = StepNomUnit[row] = 0;
}

void StepTable::Renumber()
{
    for (int row = 1; row < RowCount(); ++row)
        SetCell(StepCol::Step, row, QString::number(row));
}

bool StepTable::CanEdit(int col, int row) const
{
    if (row <= 0 || row >= RowCount() || IsEmpty())
        return false;
    // A DCR step has its frequency, level and monitor cells locked, while the function stays open
    // so that another one can be picked.
    const bool dcr = IsDcr(Cell(StepCol::Function, row));
    const QString limitType = Cell(StepCol::LimitType, row);
    switch (col) {
    case StepCol::Function:
    case StepCol::LimitType:
        return true;
    case StepCol::Freq:
    case StepCol::LevelType:
    case StepCol::Level:
    case StepCol::Mon1:
    case StepCol::Mon2:
        return !dcr;
    case StepCol::PrimaryUnit:
    case StepCol::PrimaryLow:
    case StepCol::PrimaryHigh:
        return limitType != QLatin1String("OFF");
    case StepCol::SecondUnit:
    case StepCol::SecondLow:
    case StepCol::SecondHigh:
        return limitType != QLatin1String("OFF") && limitType != QLatin1String("Primary");
    default: // step number, FreqType, LimitMode and the STD columns
        return false;
    }
}

StepEditor StepTable::EditorOf(int col, int row) const
{
    // CanEdit is not asked here: the step number and the STD columns get an editor although
    // CanEdit refuses them, so a caller has to consult both.
    if (IsEmpty() || row <= 0 || row >= RowCount())
        return {};
    const QString function = Cell(StepCol::Function, row);
    switch (col) {
    case StepCol::Step: {
        StepEditor e;
        e.kind = StepEditor::Integer;
        return e;
    }
    case StepCol::Function:
        return ListOf(ListNames::Functions());
    case StepCol::Freq:
        // The format follows the value the cell holds now, so it has to be worked out anew for
        // each opening.
        return FloatEditor(FrequencyFormat(CellNumber(Cell(col, row))));
    case StepCol::LevelType:
        return ListOf(ListNames::LevelTypes());
    case StepCol::Level:
        return FloatEditor(QStringLiteral("%.2f"));
    case StepCol::LimitType:
        return ListOf(ListNames::LimitTypes(IsDcr(function)));
    case StepCol::PrimaryUnit:
        return ListOf(ListNames::PrimaryUnits(function));
    case StepCol::SecondUnit:
        return ListOf(ListNames::SecondUnits(function));
    case StepCol::Mon1:
    case StepCol::Mon2:
        return ListOf(ListNames::Monitors());
    case StepCol::PrimaryStd:
    case StepCol::PrimaryLow:
    case StepCol::PrimaryHigh:
    case StepCol::SecondStd:
    case StepCol::SecondLow:
    case StepCol::SecondHigh:
        return FloatEditor(LimitFormat(col, CellNumber(Cell(col, row))));
    default: // FreqType and LimitMode get no editor of their own
        return {};
    }
}

StepEditor StepTable::PrepareEditor(int col, int row)
{
    const StepEditor e = EditorOf(col, row);
    // Lists, the integer editor and values outside a format's range bring an empty format;
    // floatFormat_ then keeps its former value.
    if (!e.floatFormat.isEmpty())
        SetFloatFormat(e.floatFormat);
    if (e.renumber)
        Renumber();
    return e;
}

QString StepTable::InsertGridRow(int position)
{
    // Renumber is needed in this branch too: while the step cell of row 1 is blank, IsEmpty stays
    // true and the new step could not be edited.
    if (IsEmpty() && StepCount() == 1) {
        // The empty row gives way: the new row is step 1.
        ClearRow(1, 0, kColumns - 1);
        WriteDefaultStep(1);
        Renumber();
        return QString();
    }
    if (StepCount() >= kMaxSteps)
        return QString::fromLatin1(kStepLimitMessage);
    // RowCount() is one past the last row, so the largest position appends.
    position = std::clamp(position, 1, RowCount());
    InsertSteps(position, 1);
    WriteDefaultStep(position);
    Renumber();
    return QString();
}

bool StepTable::DeleteGridRow(int row)
{
    if (row < 1 || row >= RowCount())
        return false;
    ClearRow(row, 0, kColumns - 1);
    StepNominal[row] = StepNomUnit[row] = 0;
    // The only step is blanked but its row stays, which leaves the table empty in the sense of
    // IsEmpty. A result of false therefore covers this case as well as a row outside the table;
    // true means that a row was removed.
    if (StepCount() == 1)
        return false;
    RemoveStep(row);
    Renumber();
    return true;
}

void StepTable::NewTable()
{
    for (int row = 1; row < RowCount(); ++row) {
        ClearRow(row, 0, kColumns - 1);
        if (row <= kMaxSteps)
            StepNominal[row] = StepNomUnit[row] = 0;
    }
    // Row 0 and one blank step row remain, the state that InsertGridRow fills in place. The loop
    // has to run first, while RowCount still covers the old steps.
    SetRowCount(2);
}

int StepTable::EditItemOfColumn(int col)
{
    // Number cells are counted apart from the list columns, so the level is item 2 although it
    // stands in column 5. A column without an item gives 0.
    switch (col) {
    case StepCol::Freq: return 1;
    case StepCol::Level: return 2;
    case StepCol::PrimaryStd: return 3;
    case StepCol::PrimaryLow: return 4;
    case StepCol::PrimaryHigh: return 5;
    case StepCol::SecondStd: return 6;
    case StepCol::SecondLow: return 7;
    case StepCol::SecondHigh: return 8;
    default: return 0;
    }
}
