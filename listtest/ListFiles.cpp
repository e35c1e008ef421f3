// The list files of the "List Setup" and "List Meas" tabs: "Open" and "Save"
// of the list set-up file, "Save" of the list result file, and "Remove All"
// of the result table.
#include "app/LCRForm.h"
#include "common/EntryLatch.h"
#include "listtest/ListSetupView.h"
#include "listtest/core/ListResultFile.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/ListSetupFile.h"
#include "listtest/core/StepTable.h"
#include "platform/Dialogs.h"
#include "platform/Handler.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>

namespace {
constexpr char kFilter[] = "Text(*.txt)|*.txt";

// The file dialogs' default extension: a name typed without one gets ".txt".
QString WithDefaultExtension(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".txt") : path;
}

bool AskOverwrite(const QString& question) { return Dialogs::ConfirmOkCancel(question); }
} // namespace

FileText::HeaderInfo TLCRForm::FileHeaderInfo() const
{
    FileText::HeaderInfo h;
    h.now = FileClockOverride != 0 ? QDateTime::fromMSecsSinceEpoch(FileClockOverride) : QDateTime::currentDateTime();
    h.versionText = VersionText;
    h.versionDateText = VersionDateText;
    h.exeDateTime = ExeDateTime;
    h.serialNo = SerialNo;
    return h;
}

void ListSetupView::OpenBtnClick()
{
    if (latch_->IsSet())
        return;
    const QString chosen = Dialogs::OpenFileName(QStringLiteral("Open List Setup Procedure Data"),
                                                 hooks_.listSetupDir(), QString::fromLatin1(kFilter));
    if (chosen.isEmpty())
        return;
    const QString warning = ListSetupFile::OpenChosen(WithDefaultExtension(chosen), Table());
    if (!warning.isEmpty())
        Dialogs::Warning(warning);
    host_->setFocus();
}

void ListSetupView::SaveBtnClick()
{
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

void TLCRForm::ListMeasResultSaveBtnClick()
{
    const QString chosen = Dialogs::SaveFileName(QStringLiteral("Save List Meas Result Data"), ListMeasResultDir,
                                                 QString::fromLatin1(kFilter));
    if (!chosen.isEmpty()) {
        const SafeSave::Outcome outcome = ListResultFile::Save(
            WithDefaultExtension(chosen), *Core->ListSetupTable, *Core->ListMeasTable, FileHeaderInfo(), AskOverwrite);
        if (!outcome.warning.isEmpty())
            Dialogs::Warning(outcome.warning);
    }
    ListMeasPan->setFocus();
}

void TLCRForm::ListMeasResultRemoveBtnClick()
{
    if (!Dialogs::ConfirmOkCancel(QStringLiteral("Sure you remove all ''List Meas Result'' ?")))
        return;
    // Only the result table: the step table, the runner's counters and the run flags stay.
    Core->ListMeasTable->Clear();
}

void TLCRForm::WireListResultButtons()
{
    connect(ListMeasResultSaveBtn, &QPushButton::clicked, this,
            [this] { RunHandler([this] { ListMeasResultSaveBtnClick(); }); });
    connect(ListMeasResultRemoveBtn, &QPushButton::clicked, this,
            [this] { RunHandler([this] { ListMeasResultRemoveBtnClick(); }); });
}
