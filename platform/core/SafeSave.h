#pragma once
// Every file the operator saves goes through here: one overwrite question,
// about the file that is written, and a file that is replaced only by a
// complete new one. A save that fails leaves the old file byte for byte and
// gives the one warning below.
#include <QString>
#include <functional>

class QIODevice;

namespace SafeSave {

inline constexpr char kOverwriteQuestion[] = "Overwrite the exists file !";

// Writes the new content into `out`; false on a failure of its own.
using Produce = std::function<bool(QIODevice& out)>;
// Asks the question; false for Cancel.
using Ask = std::function<bool(const QString& question)>;

// The warning of a save that failed.
QString FailedWarning(const QString& path);

// Writes `path` through a temporary file renamed into place once every byte
// has been written: "" when done, else FailedWarning(path).
QString Write(const QString& path, const Produce& produce);

struct Outcome {
    bool written = false;
    QString warning; // "" unless the write failed
};
// When `path` exists `ask` is asked kOverwriteQuestion once: Cancel writes
// nothing. No other file is touched.
Outcome Save(const QString& path, const Ask& ask, const Produce& produce);

} // namespace SafeSave
