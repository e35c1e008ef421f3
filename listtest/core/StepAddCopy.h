#pragma once
// "Add Step" (and F2): up to 100 default steps appended at a time; "Copy Step"
// (and F3): a run of steps copied before or after a later step. The window
// asks and shows; these functions decide, change the table and return the
// texts to show (every message box: caption "Warning", warning icon).
#include <QString>
#include <QStringList>

class StepTable;

namespace StepAdd {
// The input box that asks for the count: caption, prompt, an empty default text.
inline constexpr const char* kCaption = "Add Step";
inline constexpr const char* kPrompt = "Please key in Step";
inline constexpr const char* kFullMessage = " 1 <= Step Count <= 1000 ";
inline constexpr const char* kWrongCountMessage = "Wrong 1 <= key in step <=100 !";
} // namespace StepAdd

// Shown instead of asking when the table already holds 1000 steps; empty otherwise.
QString AddStepsRefusal(const StepTable& table);

// One answer of the input box.
struct AddStepsAnswer {
    enum Kind {
        Stop,     // empty answer or Cancel: nothing changes
        AskAgain, // show `messages` in order, then ask again
        Add,      // append `count` steps
    };
    Kind kind = Stop;
    QStringList messages;
    int count = 0;
};
AddStepsAnswer ReadAddStepsAnswer(const QString& answer);

// Appends `count` default steps (on an empty table they are steps 1..count),
// at most up to 1000 steps without a message; the existing steps keep their
// nominal entries. Returns the first new row (the one "Add Step" selects).
int AddSteps(StepTable& table, int count);

// "Copy Step" opens the dialog unless ValidationFailed is set or the table has
// no first step; F3 opens it in every case.
bool CopyDialogOpens(bool byKey, bool validationFailed, const StepTable& table);

// The dialog's check of its three fields, first failure first. An empty table
// has no step to copy, so its start step is always illegal.
struct CopyCheck {
    enum Field { None, Start, End, Destination };
    QString message; // empty: the copy may run
    Field focus = None; // the field that takes the focus back
};
CopyCheck CheckCopySteps(const StepTable& table, const QString& start, const QString& end,
                         const QString& destination, bool front);

// Copies steps start..end (their cells 1..17 and nominal entries) before step
// `destination` (front) or after it; the steps from there on move down.
void CopySteps(StepTable& table, int start, int end, int destination, bool front);

// Ok: the check, and the copy when it passes. The dialog closes when the
// returned message is empty.
CopyCheck CopyStepsOk(StepTable& table, const QString& start, const QString& end, const QString& destination,
                      bool front);
