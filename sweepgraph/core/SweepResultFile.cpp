/*
 * Turns the result table into the text of a sweep result file and writes it to a path derived from
 * the chosen name. Save settles the path first, puts it into its own copy of the header and gives
 * SafeSave a callback that runs WriteTo on the device it receives. WriteTo sends the head, the
 * rows and the end line in that order and stops at the first failed write.
 */
#include "sweepgraph/core/SweepResultFile.h"

#include "common/MeasText.h"

#include <QDir>
#include <array>

namespace SweepResultFile {

namespace {
// One width per field. Table columns 0 to 3 take one field each and columns 4 to 7 take a value
// and a unit each, so the labels and RowLine must keep this order.
constexpr std::array<int, 12> kWidths = {6, 9, 12, 12, 10, 6, 10, 6, 16, 6, 16, 6};
const QString kNull = QStringLiteral("(null)");
const QString kSuffix = QStringLiteral("_SweepGraphResult.txt");
const QString kWord = QStringLiteral("SweepGraphResult");

QString OrNull(const QString& text) { return text.isEmpty() ? kNull : text; }
} // namespace

QString FinalName(const QString& chosen)
{
    if (chosen.endsWith(QLatin1String(".txt"))) {
        const QString stem = chosen.left(chosen.size() - 4);
        // "run.txt" becomes "run_SweepGraphResult.txt", while "run_SweepGraphResult.txt" stays as
        // it is.
        return stem.endsWith(kWord) ? chosen : stem + kSuffix;
    }
    return chosen.endsWith(kWord) ? chosen : chosen + kSuffix;
}

ValueUnit SplitValueUnit(const QString& cell)
{
    const QString text = cell.trimmed();
    const MeasTextParts parts = SplitMeasText(text);
    return {OrNull(parts.number.toString()), OrNull(parts.prefixedUnit.trimmed().toString())};
}

QByteArray HeadLines(const SweepResultTable& table, const FileText::HeaderInfo& info)
{
    const std::array<QString, 12> labels = {
        QStringLiteral("Step"), QStringLiteral("Function"), QStringLiteral("Freq(kHz)"), table.Cell(3, 0),
        QStringLiteral("Primary"), QStringLiteral("Unit"), QStringLiteral("Second"), QStringLiteral("Unit"),
        table.Cell(6, 0), QStringLiteral("Unit"), table.Cell(7, 0), QStringLiteral("Unit"),
    };
    QByteArray head = FileText::FileHeaderBlock(FileText::HeaderVariant::ListFile, info);
    head += FileText::SectionMarker(QStringLiteral("Sweep_Graph_Result"));
    head += FileText::Row(kWidths, labels);
    return head;
}

QByteArray RowLine(const SweepResultTable& table, int row)
{
    std::array<QString, 12> fields;
    for (int c = 0; c < 4; ++c)
        fields[c] = OrNull(table.Cell(c, row));
    for (int c = 4; c < 8; ++c) {
        const ValueUnit v = SplitValueUnit(table.Cell(c, row));
        // Column 4 fills fields 4 and 5, column 7 fills fields 10 and 11.
        fields[4 + 2 * (c - 4)] = v.value;
        fields[5 + 2 * (c - 4)] = v.unit;
    }
    return FileText::Row(kWidths, fields);
}

bool WriteTo(QIODevice& out, const SweepResultTable& table, const FileText::HeaderInfo& info)
{
    // A short write counts as a failure too, not just an error return.
    auto put = [&out](const QByteArray& bytes) { return out.write(bytes) == bytes.size(); };
    if (!put(HeadLines(table, info)))
        return false;
    for (int row = 1; row < table.RowCount(); ++row)
        if (!put(RowLine(table, row)))
            return false;
    return put(FileText::EndLine());
}

SafeSave::Outcome Save(const QString& chosen, const SweepResultTable& table, FileText::HeaderInfo header,
                       const SafeSave::Ask& ask)
{
    const QString finalPath = FinalName(chosen);
    header.path = QDir::toNativeSeparators(finalPath);
    return SafeSave::Save(finalPath, ask, [&](QIODevice& out) { return WriteTo(out, table, header); });
}

} // namespace SweepResultFile
