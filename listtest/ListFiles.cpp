// The list files of the "List Setup" and "List Meas" tabs: "Open" and "Save"
// of the list set-up file, "Save" of the list result file, and "Remove All"
// of the result table.
#include "app/LCRForm.h"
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

FileText::HeaderInfo HeaderOf(const TLCRForm* f)
{
    FileText::HeaderInfo h;
    h.now = f->FileClockOverride != 0 ? QDateTime::fromMSecsSinceEpoch(f->FileClockOverride)
                                      : QDateTime::currentDateTime();
    h.versionText = f->VersionText;
    h.versionDateText = f->VersionDateText;
    h.exeDateTime = f->ExeDateTime;
    h.serialNo = f->SerialNo;
    return h;
}

bool AskOverwrite(const QString& question) { return Dialogs::ConfirmOkCancel(question); }
} // namespace

void TLCRForm::ListSetupOpenBtnClick()
{
    if (ValidationFailed)
        return;
    const QString chosen = Dialogs::OpenFileName(QStringLiteral("Open List Setup Procedure Data"), ListSetupDir,
                                                 QString::fromLatin1(kFilter));
    if (chosen.isEmpty())
        return;
    const QString warning = ListSetupFile::OpenChosen(WithDefaultExtension(chosen), *Core->ListSetupTable);
    if (!warning.isEmpty())
        Dialogs::Warning(warning);
    ListSetupPan->setFocus();
}

void TLCRForm::ListSetupSaveBtnClick()
{
    if (!ListSetupFile::SaveAllowed(*Core->ListSetupTable, ValidationFailed))
        return;
    const QString chosen
        = Dialogs::SaveFileName(QStringLiteral("Save List Setup Data"), ListSetupDir, QString::fromLatin1(kFilter));
    if (!chosen.isEmpty()) {
        const SafeSave::Outcome outcome
            = ListSetupFile::Save(WithDefaultExtension(chosen), *Core->ListSetupTable, HeaderOf(this), AskOverwrite);
        if (!outcome.warning.isEmpty())
            Dialogs::Warning(outcome.warning);
    }
    ListSetupPan->setFocus();
}

void TLCRForm::ListMeasResultSaveBtnClick()
{
    const QString chosen = Dialogs::SaveFileName(QStringLiteral("Save List Meas Result Data"), ListMeasResultDir,
                                                 QString::fromLatin1(kFilter));
    if (!chosen.isEmpty()) {
        const SafeSave::Outcome outcome = ListResultFile::Save(
            WithDefaultExtension(chosen), *Core->ListSetupTable, *Core->ListMeasTable, HeaderOf(this), AskOverwrite);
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
