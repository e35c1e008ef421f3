// The link brought on line from the port panel: the port opened at the chosen
// rate, the instrument identified and shown, the working panels enabled.
#include "app/LCRForm.h"
#include "link/PortPanel.h"
#include "listtest/ListMeasView.h"
#include "listtest/ListSetupView.h"
#include "link/core/IdentifyInstrument.h"
#include "link/core/PortOpen.h"
#include "panel/FrontPanel.h"
#include "sweepgraph/SweepGraphView.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/core/SerialLink.h"

#include <QLabel>
#include <QLineEdit>

// Dereferences the list and sweep views, so it may be called only after BuildMainWindow.
void TLCRForm::SetWorkingPanelsEnabled(bool on)
{
    for (QWidget* panel : {mainPanel_, listMeas_->Pane(), listSetupPan_, sweepView_->Panel()})
        panel->setEnabled(on);
}

// The working panels are disabled while a port is being chosen. PortPanelCancelled or OpenLink
// decides afterwards whether they come back.
void TLCRForm::Setting1Click()
{
    portPanel_->Open();
    SetWorkingPanelsEnabled(false);
}

// Cancelling goes back to what the link allows: enabled if it is on line, disabled if not.
void TLCRForm::PortPanelCancelled() { SetWorkingPanelsEnabled(core_->LinkOnline()); }

// Only a newly opened port goes on to identification. AlreadyOpen just enables the panels again,
// and Failed shows the error text and leaves them as they are.
void TLCRForm::OpenLink(int portNumber, int baudIndex)
{
    QString error;
    const PortOpen::Outcome opened = PortOpen::Open(*core_, core_->LinkOnline(), portNumber, baudIndex, &error);
    if (opened == PortOpen::Outcome::AlreadyOpen) {
        Dialogs::ShowMessage(QStringLiteral("Com port have been opened!"));
        SetWorkingPanelsEnabled(true);
    } else if (opened == PortOpen::Outcome::Failed) {
        Dialogs::ShowMessage(error);
    }
    portPanel_->hide();
    if (opened != PortOpen::Outcome::Opened)
        return;
    // The link counts as on line only once the instrument is identified; with 0 the warning and
    // status text have already been shown.
    if (IdentifyInstrument() == 0)
        return;
    core_->SetLinkOnline(true);
    SetWorkingPanelsEnabled(true);
    ShowLinkStatus();
}

// Returns 1 for an identified instrument, otherwise 0. The callback stores the identity in the
// core, from which ShowLinkStatus and the warnings later take their texts.
int TLCRForm::IdentifyInstrument()
{
    // The model is on screen before the system options go out.
    const Identify::Result id = Identify::Instrument(*core_, [this](const InstrumentIdentity& identity) {
        core_->SetIdentity(identity);
        panel_->ShowModelName(identity.model);
    });
    switch (id.outcome) {
    case Identify::Outcome::NoReply:
        WarnOffLine();
        panel_->ShowLockIcon(false);
        ShowOffLineStatus();
        return 0;
    case Identify::Outcome::UnknownModel:
        Dialogs::Warning(QStringLiteral("The ''Model''  error !"));
        panel_->ShowLockIcon(false);
        SetStatusText(QStringLiteral(" The ''Model''  error ! "));
        return 0;
    case Identify::Outcome::Identified:
        break;
    }
    // The same limit goes to the list setup, the sweep view and the panel. A maxFreqText of "100"
    // would show as "10 Hz - 100 kHz" after two leading spaces.
    listSetup_->ShowSweepEnd(id.maxFreqText);
    sweepView_->TakeModelMaxFreq(id.maxFreqText);
    panel_->ShowFreqSpan(QStringLiteral("  10 Hz - ") + id.maxFreqText + QStringLiteral(" kHz"));
    return 1;
}

void TLCRForm::ShowLinkStatus()
{
    SetStatusText(QStringLiteral(" Serial No: ") + core_->SerialNo() + QStringLiteral("  /  FW Version: ") + core_->FWVersion()
                  + QStringLiteral("  /  Com Port: ") + QString::number(core_->LCRCom()->PortNumber())
                  + QStringLiteral("  /  Baud Rate: ") + PortOpen::BaudRateText(core_->SelectedBaud()));
}
