// What leaves the "Sweep Graph" tab: the result file, the chart as a bitmap, the
// report's print preview, and "Remove All".
#include "app/LCRForm.h"
#include "platform/Dialogs.h"
#include "sweepgraph/SweepChart.h"
#include "sweepgraph/SweepReport.h"
#include "sweepgraph/core/SweepResultFile.h"
#include "link/core/SweepRun.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
bool FileExists(const QString& path) { return QFileInfo::exists(path); }
} // namespace

void TLCRForm::SweepGraphSaveBtnClick()
{
    const QString chosen = Dialogs::SaveFileName(QStringLiteral("Save Sweep Graph Result Data"), SweepGraphResultDir,
                                                 QStringLiteral("Text(*.txt)|*.txt"));
    if (chosen.isEmpty()) {
        SweepGraphPan->setFocus();
        return;
    }
    // One question, about the file that will be written; no other file is touched.
    const SweepResultFile::SavePlan plan = SweepResultFile::PlanSave(chosen, FileExists);
    if (plan.askOverwrite && !Dialogs::ConfirmOkCancel(QString::fromLatin1(SweepResultFile::kOverwriteQuestion))) {
        SweepGraphPan->setFocus();
        return;
    }
    const QDateTime now = FileClockOverride != 0 ? QDateTime::fromMSecsSinceEpoch(FileClockOverride)
                                                 : QDateTime::currentDateTime();
    const FileText::HeaderInfo info {now, QDir::toNativeSeparators(plan.path), VersionText, VersionDateText,
                                     ExeDateTime, SerialNo};
    QString message;
    if (!SweepResultFile::Write(*SweepResultTable_, info, &message))
        Dialogs::Warning(message);
    SweepGraphPan->setFocus();
}

void TLCRForm::SweepGraphSaveGraphBtnClick()
{
    QString path = Dialogs::SaveFileName(QStringLiteral("Save Sweep Graph *.bmp"), SweepGraphResultDir,
                                         QStringLiteral("(*.bmp)|*.bmp"));
    if (path.isEmpty()) {
        SweepGraphPan->setFocus();
        return;
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".bmp");
    if (FileExists(path) && !Dialogs::ConfirmOkCancel(QString::fromLatin1(SweepResultFile::kOverwriteQuestion))) {
        SweepGraphPan->setFocus();
        return;
    }
    // The old file is replaced only by a complete new one.
    const QString message = SweepReport::SaveChartBitmap(*SweepGraph, path);
    if (!message.isEmpty())
        Dialogs::Warning(message);
    SweepGraphPan->setFocus();
}

void TLCRForm::SweepGraphPreviewBtnClick() { SweepReport::ShowPreview(*SweepGraph, this); }

void TLCRForm::SweepGraphRemoveBtnClick()
{
    if (!Dialogs::ConfirmOkCancel(QString::fromLatin1(kRemoveAllQuestion)))
        return;
    SweepCycle::RemoveAll(*Core);
    SweepRun = 2;
    ResetSweepGraphSeries();
    SweepRun = 1;
    ResetSweepGraphSeries();
}
