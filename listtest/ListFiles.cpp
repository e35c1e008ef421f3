// The list files of the "List Setup" and "List Meas" tabs: "Open" and "Save"
// of the list set-up file and "Save" of the list result file.
#include "common/EntryLatch.h"
#include "listtest/ListMeasView.h"
#include "listtest/ListSetupView.h"
#include "link/core/InstrumentCore.h"
#include "listtest/core/ListResultFile.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/ListSetupFile.h"
#include "listtest/core/StepTable.h"
#include "platform/Dialogs.h"

#include <QDateTime>
#include <QFileInfo>

namespace {
// Each handler asks for a file name, completes its extension, and hands the path and tables to the
// file modules, which do the reading and writing and report back a warning text. An empty warning
// means there is nothing to show. The set-up handlers also consult the entry latch first, and
// saving passes AskOverwrite along so that the file module can put its question to the operator.
constexpr char kFilter[] = "Text(*.txt)|*.txt";

// The file dialogs' default extension: a name typed without one gets ".txt".
QString WithDefaultExtension(const QString& path)
{
    // "steps" becomes "steps.txt", while "steps.dat" stays, since any suffix counts.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".txt") : path;
}

bool AskOverwrite(const QString& question) { return Dialogs::ConfirmOkCancel(question); }
} // namespace

void ListSetupView::OpenBtnClick()
{
    if (latch_->IsSet())
        return;
    const QString chosen = Dialogs::OpenFileName(QStringLiteral("Open List Setup Procedure Data"),
                                                 hooks_.listSetupDir(), QString::fromLatin1(kFilter));
    // A cancelled dialog gives an empty name. This test must come before the extension is added,
    // which would turn it into ".txt".
    if (chosen.isEmpty())
        return;
    const QString warning = ListSetupFile::OpenChosen(WithDefaultExtension(chosen), Table());
    if (!warning.isEmpty())
        Dialogs::Warning(warning);
    host_->setFocus();
}

void ListSetupView::SaveBtnClick()
{
    // Asked before the dialog opens, so no name is requested for a table that may not be saved.
    if (!ListSetupFile::SaveAllowed(Table(), latch_->Flag()))
        return;
    const QString chosen = Dialogs::SaveFileName(QStringLiteral("Save List Setup Data"), hooks_.listSetupDir(),
                                                 QString::fromLatin1(kFilter));
    if (!chosen.isEmpty()) {
        const SafeSave::Outcome outcome
            = ListSetupFile::Save(WithDefaultExtension(chosen), Table(), hooks_.fileHeader(), AskOverwrite);
        if (!outcome.warning.isEmpty())
            Dialogs::Warning(outcome.warning);
    }
    host_->setFocus();
}

void ListMeasView::ListMeasResultSaveBtnClick()
{
    const QString chosen = Dialogs::SaveFileName(QStringLiteral("Save List Meas Result Data"), hooks_.resultDir(),
                                                 QString::fromLatin1(kFilter));
    if (!chosen.isEmpty()) {
        // The result file is built from both tables, the steps as well as their results.
        const SafeSave::Outcome outcome = ListResultFile::Save(WithDefaultExtension(chosen), *core_->ListSetupTable(),
                                                               *core_->ListMeasTable(), hooks_.fileHeader(), AskOverwrite);
        if (!outcome.warning.isEmpty())
            Dialogs::Warning(outcome.warning);
    }
    pane_->setFocus();
}
