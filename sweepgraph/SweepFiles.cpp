// What leaves the "Sweep Graph" tab: the result file, the chart as a bitmap, the
// report's print preview, and "Remove All".
#include "sweepgraph/SweepGraphView.h"
#include "link/core/InstrumentCore.h"
#include "platform/Dialogs.h"
#include "sweepgraph/SweepChart.h"
#include "sweepgraph/SweepReport.h"
#include "sweepgraph/core/SweepResultFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QWidget>

namespace {
// Handed to both savers as their overwrite question; it returns false when the user cancels.
bool AskOverwrite(const QString& question) { return Dialogs::ConfirmOkCancel(question); }
} // namespace

void SweepGraphView::SaveBtnClick()
{
    const QString chosen = Dialogs::SaveFileName(QStringLiteral("Save Sweep Graph Result Data"), hooks_.resultDir(),
                                                 QStringLiteral("Text(*.txt)|*.txt"));
    // An empty name means the dialog was cancelled: nothing is written, but the focus still goes
    // back to the panel below.
    if (!chosen.isEmpty()) {
        const FileText::HeaderInfo info = hooks_.fileHeader();
        const SafeSave::Outcome outcome = SweepResultFile::Save(chosen, *core_->SweepResults(), info, AskOverwrite);
        if (!outcome.warning.isEmpty())
            Dialogs::Warning(outcome.warning);
    }
    pan_->setFocus();
}

void SweepGraphView::SaveGraphBtnClick()
{
    QString path = Dialogs::SaveFileName(QStringLiteral("Save Sweep Graph *.bmp"), hooks_.resultDir(),
                                         QStringLiteral("(*.bmp)|*.bmp"));
    if (!path.isEmpty()) {
        // Added before the save, so the path handed on is already the final one: "sweep1" becomes
        // "sweep1.bmp", while "sweep1.png" has a suffix and stays as it is.
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".bmp");
        // No name rule here: the chosen name is the file written.
        const SafeSave::Outcome outcome = SweepReport::SaveChartBitmap(*chart_, path, AskOverwrite);
        if (!outcome.warning.isEmpty())
            Dialogs::Warning(outcome.warning);
    }
    pan_->setFocus();
}

void SweepGraphView::PreviewBtnClick() { SweepReport::ShowPreview(*chart_, tab_->window()); }

void SweepGraphView::RemoveBtnClick()
{
    // Asked before anything is touched, so a Cancel leaves the core's results and both runs'
    // series as they are.
    if (!Dialogs::ConfirmOkCancel(QString::fromLatin1(kRemoveAllQuestion)))
        return;
    core_->Sweep().RemoveAll();
    ResetRunSeries(2);
    ResetRunSeries(1);
}
