#include "listtest/core/ListResultFile.h"

#include "common/MeasText.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"

#include <QDir>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <charconv>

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

QByteArray Line(const std::array<QString, 18>& texts) { return ' ' + FileText::Row(kWidths, texts); }

bool Put(QIODevice& out, const QByteArray& bytes) { return out.write(bytes) == bytes.size(); }

// The result rows are appended field by field to the chunk being written, the
// bytes those of Line: a million rows must not cost a dozen strings a row.

QStringView SkipBlanks(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

// A field after the record number: a blank, then the text right-aligned in its
// width, in Latin-1 as QString::toLatin1 gives it ('?' for what it cannot hold).
void AppendField(QByteArray& out, QStringView text, int field)
{
    out.append(' ');
    if (text.size() < kWidths[field])
        out.append(kWidths[field] - text.size(), ' ');
    for (const QChar c : text)
        out.append(c.unicode() > 0xFF ? '?' : static_cast<char>(c.unicode()));
}

void AppendCell(QByteArray& out, QStringView text, int field)
{
    AppendField(out, text.isEmpty() ? QStringView(kNull) : text, field);
}

// SplitValue without a copy: the number and the unit as views of `cell`.
void AppendSplit(QByteArray& out, QStringView cell, int valueField, int unitField)
{
    const MeasTextParts parts = SplitMeasText(cell);
    AppendCell(out, parts.number, valueField);
    if (unitField >= 0)
        AppendCell(out, parts.prefixedUnit.trimmed(), unitField);
}

void AppendResultLine(QByteArray& out, const ListResultTable& results, int row)
{
    // The record number is written straight from its digits, after the line's leading blank.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, row).ptr;
    const qsizetype length = end - digits;
    out.append(' ');
    if (length < kWidths[0])
        out.append(kWidths[0] - length, ' ');
    out.append(digits, length);
    for (int c = 0; c <= 4; ++c)
        AppendCell(out, results.Cell(c, row), 1 + c);
    AppendSplit(out, results.Cell(5, row), 6, -1); // the frequency's unit is not written
    for (int c = 6; c <= 10; ++c)
        AppendSplit(out, results.Cell(c, row), 7 + 2 * (c - 6), 8 + 2 * (c - 6));
    AppendCell(out, SkipBlanks(results.Cell(11, row)), 17);
    out.append(FileText::kLineEnd);
}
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
    const MeasTextParts parts = SplitMeasText(cell);
    const auto orNull = [](QStringView text) { return text.isEmpty() ? kNull : text.toString(); };
    return {orNull(parts.number), orNull(parts.prefixedUnit.trimmed())};
}

QByteArray ResultHeader()
{
    std::array<QString, 18> labels;
    for (int i = 0; i < 18; ++i)
        labels[i] = QString::fromLatin1(kLabels[i]);
    return FileText::SectionMarker(QStringLiteral("List_Meas_Result")) + Line(labels);
}

bool Write(QIODevice& out, const StepTable& steps, const ListResultTable& results,
           const FileText::HeaderInfo& header)
{
    QByteArray chunk = FileText::FileHeaderBlock(FileText::HeaderVariant::ListFile, header)
        + ListSetupFile::StepSection(steps) + ResultHeader();
    chunk.reserve(std::max(chunk.size(), kChunk) + 512);
    for (int row = 1; row < results.RowCount(); ++row) {
        AppendResultLine(chunk, results, row);
        if (chunk.size() >= kChunk) {
            if (!Put(out, chunk))
                return false;
            chunk.truncate(0); // keeps the chunk's room for the next lines
        }
    }
    chunk += FileText::EndLine();
    return Put(out, chunk);
}

SafeSave::Outcome Save(const QString& chosen, const StepTable& steps, const ListResultTable& results,
                       FileText::HeaderInfo header, const SafeSave::Ask& ask)
{
    const QString finalPath = SaveName(chosen);
    header.path = QDir::toNativeSeparators(finalPath);
    return SafeSave::Save(finalPath, ask, [&](QIODevice& out) { return Write(out, steps, results, header); });
}

} // namespace ListResultFile
