#pragma once
// The sweep result file: the header block, the section marker, the header line
// and one line per table row (both runs), each value cell split into its value
// and unit, CR LF endings. Written row by row from the table into a temporary
// file that replaces the old one only when complete.
#include "readout/core/FileText.h"
#include "sweepgraph/core/SweepResultTable.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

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

// Writes the file at info.path. On failure `message` says so and an old file of
// that name is left as it was.
bool Write(const SweepResultTable& table, const FileText::HeaderInfo& info, QString* message);

// The "Save" steps after the dialog: the name that will be written and whether
// the one overwrite question is to be asked (about that file only; a differently
// named chosen file is left alone).
struct SavePlan {
    QString path;
    bool askOverwrite = false;
};
SavePlan PlanSave(const QString& chosen, const std::function<bool(const QString&)>& exists);

inline constexpr char kOverwriteQuestion[] = "Overwrite the exists file !";

} // namespace SweepResultFile
