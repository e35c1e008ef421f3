// The line to the instrument dropped: the panel goes off line.
#include "app/LCRForm.h"
#include "listtest/ListMeasView.h"
#include "sweepgraph/SweepGraphView.h"
#include "panel/FrontPanel.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/core/SerialLink.h"

#include <QLabel>

void TLCRForm::WarnOffLine() const
{
    Dialogs::Warning(QStringLiteral("''") + core_->ModelName() + QStringLiteral("'' ComPort Off_Line !"));
}

void TLCRForm::ShowOffLineStatus() { SetStatusText(QStringLiteral(" ComPort Off_Line ")); }

void TLCRForm::LCRComDsr()
{
    // A device that vanished has had its port closed by the serial layer
    // already; that is the same loss of line as a DSR change.
    if (!core_->LinkOnline() || lineLossShowing_)
        return;
    if (!core_->LCRCom()->Active()) {
        // Every poll tick meanwhile would only add another off-line box.
        core_->StopPolling();
    }
    // One box per incident: a change while the box is open is the same loss.
    lineLossShowing_ = true;
    WarnOffLine();
    lineLossShowing_ = false;
    core_->SetLinkOnline(false);
    panel_->PowerOffByLineLoss();
    core_->StopPolling();
    mainPanel_->setEnabled(false);
    core_->SetCurrentPage(Page::Off);
    ShowOffLineStatus();
    panel_->ShowAlcFailure(false);
    core_->ResetAlcWatch();
}

void TLCRForm::ShowSendOffLine()
{
    WarnOffLine();
    panel_->ShowLockIcon(false);
    ShowOffLineStatus();
    panel_->ShowAlcFailure(false);
    core_->ResetAlcWatch();
}

void TLCRForm::RunNotAnswering()
{
    // After Terminate or the end of a run the poll just stops: nobody waits for it.
    if (core_->Idle())
        return;
    if (core_->SweepReadings())
        sweepView_->TerminateBtnClick();
    else
        listMeas_->ListMeasTerminateBtnClick();
    Dialogs::Warning(QStringLiteral("''") + core_->ModelName() + QStringLiteral("'' No Reply !  The run is terminated !"));
}
