#pragma once
// The sweep result file: the header block, the section marker, the header line
// and one line per table row (both runs), each value cell split into its value
// and unit, CR LF endings. Written row by row from the table, whole or not at all.
#include "platform/core/SafeSave.h"
#include "readout/core/FileText.h"
#include "sweepgraph/core/SweepResultTable.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace SweepResultFile {

// The chosen name with "_SweepGraphResult.txt" in place of ".txt" (or added),
// unless the name already ends in the kind's word.
QString FinalName(const QString& chosen);

// A value cell as two fields: the text before its first blank and the rest
// trimmed; "(null)" for what is missing.
struct ValueUnit {
    QString value;
    QString unit;
};
ValueUnit SplitValueUnit(const QString& cell);

// The lines before the rows: header block, marker, header line.
QByteArray HeadLines(const SweepResultTable& table, const FileText::HeaderInfo& info);
// The line of table row r (1..RowCount - 1).
QByteArray RowLine(const SweepResultTable& table, int row);

// Streams the whole file into `out`; false when a write fails.
bool WriteTo(QIODevice& out, const SweepResultTable& table, const FileText::HeaderInfo& info);

// "Save" of the sweep result file after the save dialog: FinalName of `chosen`,
// one question about that file, the file. `header.path` is set to the file written.
SafeSave::Outcome Save(const QString& chosen, const SweepResultTable& table, FileText::HeaderInfo header,
                       const SafeSave::Ask& ask);

} // namespace SweepResultFile
