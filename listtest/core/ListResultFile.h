#pragma once
// The list result file: the header block, the step section of the list set-up
// file (without its END line), every result row with its verdict, and END.
// Written as a stream from the table models: a run of 1000 loops of 1000
// steps is never held as one text.
#include "listtest/core/ListSetupFile.h"

#include <QByteArray>
#include <QString>

class QIODevice;
class ListResultTable;
class StepTable;

namespace ListResultFile {

// "_ListMeasResult.txt" added unless the name already ends in "ListMeasResult"
// (before ".txt", or at its very end).
QString SaveName(const QString& chosen);

// The number and the unit of a result cell: split at the first blank after the
// leading blanks, the unit trimmed; "(null)" for a part that is empty.
struct Parts {
    QString value;
    QString unit;
};
Parts SplitValue(const QString& cell);

// The result marker and the 18-label header line.
QByteArray ResultHeader();

// Writes the whole file to `out`; false when a write fails.
bool Write(QIODevice& out, const StepTable& steps, const ListResultTable& results,
           const FileText::HeaderInfo& header);

// "Save" of the list result file: SaveName of `chosen`, one overwrite question
// about that name, the file written whole or not at all; `header.path`
// is set to the file written.
SafeSave::Outcome Save(const QString& chosen, const StepTable& steps, const ListResultTable& results,
                       FileText::HeaderInfo header, const SafeSave::Ask& ask);

} // namespace ListResultFile
