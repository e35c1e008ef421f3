/*
 * Rewrites a step row after an item is picked from one of its lists, so that the dependent cells
 * fit the new item. ChoiceMade stores the pick first and then branches on the column, taking units
 * from PrimaryUnit and SecondUnit and the limit cells from WriteLimits. IsChoice decides
 * beforehand whether a pick counts at all. The nominal entries are kept outside the cells, in the
 * table's per-step arrays, and have to be reset separately.
 */
#include "listtest/core/RowFormat.h"

#include "listtest/core/StepNominal.h"
#include "listtest/core/StepTable.h"

#include <QStringList>

namespace RowFormat {

namespace {
const QString kZero = QStringLiteral("0.00000");

void Clear(StepTable& t, int row, int col0, int col1) { t.ClearRow(row, col0, col1); }

void ClearNominal(StepTable& t, int row)
{
    // The arrays are indexed by step, so a row past kMaxSteps has no entry to reset.
    if (row >= 1 && row <= StepTable::kMaxSteps)
        t.StepNominal[row] = t.StepNomUnit[row] = 0;
}

// The unit and zero limits of the limit type's sides.
void WriteLimits(StepTable& t, int row, const QString& limitType)
{
    const QString function = t.Cell(1, row);
    if (limitType == QLatin1String("Primary") || limitType == QLatin1String("Both")) {
        t.SetCell(9, row, PrimaryUnit(function));
        t.SetCell(10, row, kZero);
        t.SetCell(11, row, kZero);
    }
    if (limitType == QLatin1String("Second") || limitType == QLatin1String("Both")) {
        const QString unit = SecondUnit(function);
        // A function with D or Q as its second value has no unit, so column 13 stays as the
        // caller's clearing left it.
        if (!unit.isEmpty())
            t.SetCell(13, row, unit);
        t.SetCell(14, row, kZero);
        t.SetCell(15, row, kZero);
    }
}
} // namespace

QString PrimaryUnit(const QString& function)
{
    if (QStringList {"Cs-Rs", "Cs-D", "Cp-Rp", "Cp-D"}.contains(function))
        return QStringLiteral("pF");
    if (QStringList {"Lp-Rp", "Lp-Q", "Ls-Rs", "Ls-Q"}.contains(function))
        return QStringLiteral("uH");
    return QStringLiteral(" ohm");
}

QString SecondUnit(const QString& function)
{
    if (QStringList {"Cs-Rs", "Cp-Rp", "Lp-Rp", "Ls-Rs", "R-X"}.contains(function))
        return QStringLiteral(" ohm");
    if (function == QLatin1String("Z_theta_r"))
        return QStringLiteral("r");
    if (function == QLatin1String("Z_theta_d"))
        return QStringLiteral("d");
    return QString();
}

bool IsChoice(int col, const QString& shown, const QString& selection)
{
    if (selection != shown)
        return true;
    return (col == 16 || col == 17) && (selection == QLatin1String("REL") || selection == QLatin1String("ABS"));
}

Result ChoiceMade(StepTable& t, int col, int row, const QString& selection)
{
    if (row < 1 || row >= t.RowCount())
        return {};
    // Stored before the branches run, because the monitor case reads both monitor cells back and
    // must see the new text.
    t.SetCell(col, row, selection);
    switch (col) {
    case 1:
        Clear(t, row, 2, 17);
        // DCR gets no frequency or level, so columns 2 to 5 stay blank for it.
        if (selection != QLatin1String("DCR")) {
            t.SetCell(2, row, QStringLiteral("Freq(kHz)"));
            t.SetCell(3, row, QStringLiteral("1.000"));
            t.SetCell(4, row, QStringLiteral("Level(V)"));
            t.SetCell(5, row, QStringLiteral("1.00"));
        }
        t.SetCell(6, row, QStringLiteral("Primary"));
        t.SetCell(7, row, QStringLiteral("SEQ"));
        t.SetCell(9, row, PrimaryUnit(selection));
        t.SetCell(10, row, kZero);
        t.SetCell(11, row, kZero);
        t.SetCell(16, row, QStringLiteral("OFF"));
        t.SetCell(17, row, QStringLiteral("OFF"));
        ClearNominal(t, row);
        break;
    case 2: // not offered by the grid; a file or the generator sets it
        t.SetCell(3, row, selection == QLatin1String("Freq(Hz)") ? QStringLiteral("10.00") : QStringLiteral("1.000"));
        break;
    case 4:
        t.SetCell(5, row, selection == QLatin1String("Level(V)") ? QStringLiteral("0.01") : QStringLiteral("0.10"));
        break;
    case 6:
        // Clearing through column 15 also drops the second side's cells. That matters when Both
        // becomes Primary, since WriteLimits then fills only 9 to 11.
        Clear(t, row, 7, 15);
        if (selection != QLatin1String("OFF"))
            t.SetCell(7, row, QStringLiteral("SEQ"));
        WriteLimits(t, row, selection);
        break;
    case 7: // not offered by the grid either
        Clear(t, row, 8, 13);
        WriteLimits(t, row, t.Cell(6, row));
        break;
    case 16:
    case 17:
        // Returns before any reset, so the step's earlier nominal is still there when the dialog
        // opens. With REL in 16 and ABS in 17, changing 16 to OFF keeps the entry; changing 17 to
        // OFF as well clears it.
        if (selection == QLatin1String("REL") || selection == QLatin1String("ABS"))
            return {true};
        // The nominal stays while the row's other monitor still uses it.
        if (!Nominal::NeedsNominal(t.Cell(16, row), t.Cell(17, row)))
            ClearNominal(t, row);
        break;
    default:
        break;
    }
    return {};
}

} // namespace RowFormat
