/*
 * Grows the step table, either by default steps at its end or by a copied run of existing steps.
 * Reading the typed text is kept apart from changing the table: ReadAddStepsAnswer yields a count
 * for AddSteps, and CheckCopySteps decides whether CopyStepsOk goes on to CopySteps. Both changes
 * finish with Renumber, since new rows have no step number yet and moved ones carry their former
 * one.
 */
#include "listtest/core/StepAddCopy.h"

#include "listtest/core/StepTable.h"
#include "platform/core/Convert.h"

#include <algorithm>

QString AddStepsRefusal(const StepTable& table)
{
    return table.StepCount() >= StepTable::kMaxSteps ? QString::fromLatin1(StepAdd::kFullMessage) : QString();
}

AddStepsAnswer ReadAddStepsAnswer(const QString& answer)
{
    AddStepsAnswer a;
    if (answer.isEmpty())
        return a;
    int n = 0;
    if (!TryStrToInt(answer, &n))
        n = 0; // a text that is no number counts as 0
    if (n < 1 || n > 100) {
        a.kind = AddStepsAnswer::AskAgain;
        a.messages = QStringList {QString::fromLatin1(StepAdd::kWrongCountMessage),
                                  QString::fromLatin1(StepAdd::kFullMessage)};
        return a;
    }
    a.kind = AddStepsAnswer::Add;
    a.count = n;
    return a;
}

int AddSteps(StepTable& table, int count)
{
    const bool empty = table.IsEmpty();
    // The blank row 1 of an empty table counts as no step, so the first new step overwrites it.
    // With 995 steps and a count of 10, last is 1000: rows 996 to 1000 are written and 996 is
    // returned.
    const int old = empty ? 0 : table.StepCount();
    const int last = std::min(old + std::max(count, 0), StepTable::kMaxSteps);
    if (last <= old)
        return old + 1;
    table.SetRowCount(last + 1);
    for (int row = old + 1; row <= last; ++row) {
        table.ClearRow(row, 0, StepTable::kColumns - 1);
        table.WriteDefaultStep(row);
    }
    table.Renumber();
    return old + 1;
}

bool CopyDialogOpens(bool byKey, bool validationFailed, const StepTable& table)
{
    if (byKey)
        return true;
    return !validationFailed && !table.Cell(StepCol::Step, 1).isEmpty();
}

CopyCheck CheckCopySteps(const StepTable& table, const QString& start, const QString& end,
                         const QString& destination, bool front)
{
    // Zero for an empty table makes every start number fail the test against count.
    const int count = table.IsEmpty() ? 0 : table.StepCount();
    int s = 0, e = 0, d = 0;
    const bool sOk = TryStrToInt(start, &s);
    const bool eOk = TryStrToInt(end, &e);
    const bool dOk = TryStrToInt(destination, &d);
    // A field that holds no number (empty, "-", "1-2") is refused like an illegal one;
    // numbers below 1 are no step either.
    if (!sOk || s > count || s < 1 || (eOk && s > e))
        return {QStringLiteral("Illegal start step number !"), CopyCheck::Start};
    if (!eOk || e > count || e < 1)
        return {QStringLiteral("Illegal end step number !"), CopyCheck::End};
    // The destination may not lie before the run's end, and inserting in front of its last step
    // would split the run. For steps 2 to 3, destination 3 is accepted only with front false.
    if (!dOk || d > count || d < 1 || d < e || (front && d == e))
        return {QStringLiteral("Illegal destination step number!"), CopyCheck::Destination};
    if (count + (e - s + 1) > StepTable::kMaxSteps)
        return {QStringLiteral("1 < Step <= 1000 !"), CopyCheck::None};
    return {};
}

void CopySteps(StepTable& table, int start, int end, int destination, bool front)
{
    const int n = end - start + 1;
    const int position = front ? destination : destination + 1;
    // The position may equal RowCount, which appends after the last step. Copying 2 to 3 after 4
    // in a five-step table gives position 5: old step 5 moves to 7 and the copies fill 5 and 6.
    if (start < 1 || n < 1 || position <= end || position > table.RowCount()
        || table.StepCount() + n > StepTable::kMaxSteps)
        return;
    // The copied run lies before the insertion, so making room leaves it in place.
    table.InsertSteps(position, n);
    for (int k = 0; k < n; ++k) {
        // Starts at Function, because the step number is left to Renumber.
        for (int c = StepCol::Function; c < StepTable::kColumns; ++c)
            table.SetCell(c, position + k, table.Cell(c, start + k));
        table.StepNominal[position + k] = table.StepNominal[start + k];
        table.StepNomUnit[position + k] = table.StepNomUnit[start + k];
    }
    table.Renumber();
}

CopyCheck CopyStepsOk(StepTable& table, const QString& start, const QString& end, const QString& destination,
                      bool front)
{
    const CopyCheck check = CheckCopySteps(table, start, end, destination, front);
    // StrToInt sees only texts that have already passed TryStrToInt in the check.
    if (check.message.isEmpty())
        CopySteps(table, StrToInt(start), StrToInt(end), StrToInt(destination), front);
    return check;
}
