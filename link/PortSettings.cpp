// The link brought on line from the port panel: the port opened at the chosen
// rate, the instrument identified, the working panels enabled.
#include "app/LCRForm.h"
#include "link/PortPanel.h"
#include "link/core/PortOpen.h"
#include "platform/Dialogs.h"
#include "platform/core/SerialLink.h"

void TLCRForm::SetWorkingPanelsEnabled(bool on)
{
    for (QWidget* panel : {MainPanel, ListMeasPan, ListSetupPan, SweepGraphPan})
        panel->setEnabled(on);
}

void TLCRForm::Setting1Click()
{
    portPanel_->Open();
    SetWorkingPanelsEnabled(false);
}

void TLCRForm::PortPanelCancelled() { SetWorkingPanelsEnabled(LinkOnline); }

void TLCRForm::OpenLink(int portNumber, int baudIndex)
{
    QString error;
    const PortOpen::Outcome opened = PortOpen::Open(*Core, LinkOnline, portNumber, baudIndex, &error);
    if (opened == PortOpen::Outcome::AlreadyOpen) {
        Dialogs::ShowMessage(QStringLiteral("Com port have been opened!"));
        SetWorkingPanelsEnabled(true);
    } else if (opened == PortOpen::Outcome::Failed) {
        Dialogs::ShowMessage(error);
    }
    portPanel_->hide();
    if (opened != PortOpen::Outcome::Opened)
        return;
    if (IdentifyInstrument() == 0)
        return;
    LinkOnline = true;
    SetWorkingPanelsEnabled(true);
    ShowLinkStatus();
}

void TLCRForm::ShowLinkStatus()
{
    SetStatusText(QStringLiteral(" Serial No: ") + SerialNo + QStringLiteral("  /  FW Version: ") + FWVersion
                  + QStringLiteral("  /  Com Port: ") + QString::number(LCRCom->PortNumber())
                  + QStringLiteral("  /  Baud Rate: ") + PortOpen::BaudRateText(SelectedBaud));
}
