// What leaves the "Sweep Graph" tab: the result file, the chart as a bitmap, the
// report's print preview, and "Remove All".
#include "app/LCRForm.h"
#include "platform/Dialogs.h"
#include "sweepgraph/SweepChart.h"
#include "sweepgraph/SweepReport.h"
#include "sweepgraph/core/SweepResultFile.h"

#include <QDateTime>
#include <QFileInfo>

namespace {
bool AskOverwrite(const QString& question) { return Dialogs::ConfirmOkCancel(question); }
} // namespace

void TLCRForm::SweepGraphSaveBtnClick()
{
    const QString chosen = Dialogs::SaveFileName(QStringLiteral("Save Sweep Graph Result Data"), SweepGraphResultDir,
                                                 QStringLiteral("Text(*.txt)|*.txt"));
    if (!chosen.isEmpty()) {
        const QDateTime now = FileClockOverride != 0 ? QDateTime::fromMSecsSinceEpoch(FileClockOverride)
                                                     : QDateTime::currentDateTime();
        const FileText::HeaderInfo info {now, QString(), VersionText, VersionDateText, ExeDateTime, SerialNo};
        const SafeSave::Outcome outcome = SweepResultFile::Save(chosen, *Core->SweepResultTable_, info, AskOverwrite);
        if (!outcome.warning.isEmpty())
            Dialogs::Warning(outcome.warning);
    }
    SweepGraphPan->setFocus();
}

void TLCRForm::SweepGraphSaveGraphBtnClick()
{
    QString path = Dialogs::SaveFileName(QStringLiteral("Save Sweep Graph *.bmp"), SweepGraphResultDir,
                                         QStringLiteral("(*.bmp)|*.bmp"));
    if (!path.isEmpty()) {
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".bmp");
        // No name rule here: the chosen name is the file written.
        const SafeSave::Outcome outcome = SweepReport::SaveChartBitmap(*SweepGraph, path, AskOverwrite);
        if (!outcome.warning.isEmpty())
            Dialogs::Warning(outcome.warning);
    }
    SweepGraphPan->setFocus();
}

void TLCRForm::SweepGraphPreviewBtnClick() { SweepReport::ShowPreview(*SweepGraph, this); }

void TLCRForm::SweepGraphRemoveBtnClick()
{
    if (!Dialogs::ConfirmOkCancel(QString::fromLatin1(kRemoveAllQuestion)))
        return;
    Core->Sweep().RemoveAll();
    ResetSweepGraphSeries(2);
    ResetSweepGraphSeries(1);
}
