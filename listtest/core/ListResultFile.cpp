#include "listtest/core/ListResultFile.h"

#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"

#include <QDir>
#include <QIODevice>
#include <array>

namespace ListResultFile {

namespace {
constexpr int kWidths[18] = {9, 6, 6, 9, 8, 8, 12, 12, 6, 10, 6, 10, 6, 12, 6, 12, 6, 10};
constexpr const char* kLabels[18] = {
    "Record_No", "Loop",    "Step", "Function",   "Mon(1)", "Mon(2)",     "Freq(kHz)", "Level", "Unit",
    "Primary",   "Unit",    "Second", "Unit",     "Monitor(1)", "Unit",   "Monitor(2)", "Unit", "CMP(P/S)",
};
const QString kNull = QStringLiteral("(null)");
// Lines gathered before each write: large enough to keep the writes few,
// small enough that a run of a million rows never sits in memory.
constexpr qsizetype kChunk = 1 << 16;

QString WithoutLeadingBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

QByteArray Line(const std::array<QString, 18>& texts) { return ' ' + FileText::Row(kWidths, texts); }

bool Put(QIODevice& out, const QByteArray& bytes) { return out.write(bytes) == bytes.size(); }
} // namespace

QString SaveName(const QString& chosen)
{
    const QString word = QStringLiteral("ListMeasResult");
    if (chosen.endsWith(QLatin1String(".txt"))) {
        if (chosen.left(chosen.size() - 4).endsWith(word))
            return chosen;
        return chosen.left(chosen.size() - 4) + QStringLiteral("_ListMeasResult.txt");
    }
    return chosen.endsWith(word) ? chosen : chosen + QStringLiteral("_ListMeasResult.txt");
}

Parts SplitValue(const QString& cell)
{
    const QString text = WithoutLeadingBlanks(cell);
    if (text.isEmpty())
        return {kNull, kNull};
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {text, kNull};
    const QString unit = text.mid(blank).trimmed();
    return {text.left(blank), unit.isEmpty() ? kNull : unit};
}

QByteArray ResultHeader()
{
    std::array<QString, 18> labels;
    for (int i = 0; i < 18; ++i)
        labels[i] = QString::fromLatin1(kLabels[i]);
    return FileText::SectionMarker(QStringLiteral("List_Meas_Result")) + Line(labels);
}

QByteArray ResultLine(const ListResultTable& results, int row)
{
    std::array<QString, 18> f;
    f[0] = QString::number(row);
    for (int c = 0; c <= 4; ++c) {
        const QString cell = results.Cell(c, row);
        f[1 + c] = cell.isEmpty() ? kNull : cell;
    }
    f[6] = SplitValue(results.Cell(5, row)).value; // the frequency's unit is not written
    for (int c = 6; c <= 10; ++c) {
        const Parts p = SplitValue(results.Cell(c, row));
        f[7 + 2 * (c - 6)] = p.value;
        f[8 + 2 * (c - 6)] = p.unit;
    }
    const QString verdict = WithoutLeadingBlanks(results.Cell(11, row));
    f[17] = verdict.isEmpty() ? kNull : verdict;
    return Line(f);
}

bool Write(QIODevice& out, const StepTable& steps, const ListResultTable& results,
           const FileText::HeaderInfo& header)
{
    QByteArray chunk = FileText::FileHeaderBlock(FileText::HeaderVariant::ListFile, header)
        + ListSetupFile::StepSection(steps) + ResultHeader();
    for (int row = 1; row < results.RowCount(); ++row) {
        chunk += ResultLine(results, row);
        if (chunk.size() >= kChunk) {
            if (!Put(out, chunk))
                return false;
            chunk.clear();
        }
    }
    chunk += FileText::EndLine();
    return Put(out, chunk);
}

ListSetupFile::SaveOutcome Save(const QString& chosen, const StepTable& steps, const ListResultTable& results,
                                FileText::HeaderInfo header, const ListSetupFile::Ask& ask)
{
    const QString finalPath = SaveName(chosen);
    header.path = QDir::toNativeSeparators(finalPath);
    return ListSetupFile::SaveWithQuestion(finalPath, ask,
                                           [&](QIODevice& out) { return Write(out, steps, results, header); });
}

} // namespace ListResultFile
