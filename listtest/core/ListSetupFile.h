#pragma once
// The list set-up file: the step table as fixed-width, blank-separated fields
// after the header block, and back. A file is read and checked whole before
// the table is touched, so a broken file never leaves half a table behind, and
// one that yields no step leaves the table as it was.
#include "platform/core/SafeSave.h"
#include "readout/core/FileText.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class StepTable;

namespace ListSetupFile {

inline constexpr char kNameFormatError[] = "File name format Error !";
inline constexpr int kMaxSteps = 1000;
// The longest text a cell takes from a file; a longer one is refused.
inline constexpr int kMaxCellText = 49;

// The step section shared with the list result file: the "List_Setup" marker,
// the 20-label header line and one line per step (no END line).
QByteArray StepSection(const StepTable& table);
// The whole file: header block (its path line as given in `header`), the step
// section and the END line; every line ends in CR LF.
QByteArray FileBytes(const StepTable& table, const FileText::HeaderInfo& header);

// The name "Save" writes for a chosen name: "_ListSetup.txt" added unless the
// name already ends in "ListSetup" (before ".txt", or at its very end).
QString SaveName(const QString& chosen);
// "Save" does nothing while an entry is invalid or the table has no first step number.
bool SaveAllowed(const StepTable& table, bool validationFailed);
// "Open" takes a name whose nine characters before the last four read "ListSetup".
bool IsOpenName(const QString& path);

// One step as read: cells of columns 0..17 and the step's nominal entries.
struct Step {
    std::array<QString, 18> cells;
    int32_t nominal = 0;
    int32_t nomUnit = 0;
};

struct Parsed {
    bool loadable = false;   // false: the table must stay as it is
    std::vector<Step> steps; // at most kMaxSteps
    QString warning;         // "" when the file was read whole without a fault
};

// Takes a file's bytes apart; `path` only names the file in the warning. A file
// that yields no step is not loadable.
Parsed Parse(const QByteArray& bytes, const QString& path);
// Reads and parses the file at `path`.
Parsed Read(const QString& path);
// Replaces the table with the parsed steps (one empty row for none); the nominal
// entries above the last step become 0. Does nothing unless `parsed.loadable`.
void Apply(const Parsed& parsed, StepTable& table);
// Read, then Apply: the warning to show ("" for none).
QString Open(const QString& path, StepTable& table);
// "Open" after the open dialog: kNameFormatError (table untouched) for a name
// that fails IsOpenName, else Open.
QString OpenChosen(const QString& path, StepTable& table);

// "Save" of the list set-up file after the save dialog: SaveName of `chosen`,
// one question about that file, the file. `header.path` is set to the file written.
SafeSave::Outcome Save(const QString& chosen, const StepTable& table, FileText::HeaderInfo header,
                       const SafeSave::Ask& ask);

} // namespace ListSetupFile
