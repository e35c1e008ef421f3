// The line to the instrument dropped: the panel goes off line.
#include "app/LCRForm.h"
#include "panel/FrontPanel.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/core/SerialLink.h"

#include <QLabel>

void TLCRForm::LCRComDsr()
{
    // A device that vanished has had its port closed by the serial layer
    // already; that is the same loss of line as a DSR change.
    if (!Core->LinkOnline() || lineLossShowing_)
        return;
    if (!LCRCom->Active()) {
        // Every poll tick meanwhile would only add another off-line box.
        LCRTimer->stop();
    }
    // One box per incident: a change while the box is open is the same loss.
    lineLossShowing_ = true;
    Dialogs::Warning(QStringLiteral("''") + Core->ModelName() + QStringLiteral("'' ComPort Off_Line !"));
    lineLossShowing_ = false;
    Core->SetLinkOnline(false);
    panel_->PowerOffByLineLoss();
    LCRTimer->stop();
    mainPanel_->setEnabled(false);
    CurrentPage = Page::Off;
    SetStatusText(QStringLiteral(" ComPort Off_Line "));
    panel_->ShowAlcFailure(false);
    ALCErrorTicks = 1;
    ALCTimer->stop();
}

void TLCRForm::ShowSendOffLine()
{
    Dialogs::Warning(QStringLiteral("''") + Core->ModelName() + QStringLiteral("'' ComPort Off_Line !"));
    panel_->ShowLockIcon(false);
    SetStatusText(QStringLiteral(" ComPort Off_Line "));
    panel_->ShowAlcFailure(false);
    ALCErrorTicks = 1;
    ALCTimer->stop();
}
