// The "Setting" panel: choosing the COM port and baud rate, opening the port
// and bringing the link on line.
#include "app/LCRForm.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/core/SerialLink.h"
#include "sweepgraph/SweepGraphView.h"

#include <QComboBox>

namespace {
struct BaudRow {
    int baud;
    const char* text;
};

// By BaudIndex 1..5.
constexpr BaudRow kBaudTable[] = {
    {1200, "1200"}, {9600, "9600"}, {38400, "38400"}, {57600, "57600"}, {115200, "115200"},
};
} // namespace

void TLCRForm::SetWorkingPanelsEnabled(bool on)
{
    for (QWidget* panel : {MainPanel, ListMeasPan, ListSetupPan, sweepView_->Panel()})
        panel->setEnabled(on);
}

void TLCRForm::Setting1Click()
{
    ComPortPanel->show();
    ComPortPanel->raise();
    // Keeps the working panels from being used while the port is being chosen.
    SetWorkingPanelsEnabled(false);
}

void TLCRForm::ComCancelBtnClick()
{
    ComPortPanel->hide();
    // Cancel gives the panels back only if the link is on line.
    SetWorkingPanelsEnabled(LinkOnline);
}

void TLCRForm::ComtOkBtnClick()
{
    // A try that failed in IdentifyInstrument can leave the port open; without this, OpenComPort
    // would refuse the next try as already open.
    if (!LinkOnline)
        LCRCom->Close();
    // Must come before IdentifyInstrument, which picks its waits by SelectedBaud.
    SetBaudIndex(BaudRate->ItemIndex() + 1);
    if (!OpenComPort(SetComPort->currentIndex() + 1)) {
        ComPortPanel->hide();
        return;
    }
    ComPortPanel->hide();
    if (IdentifyInstrument() == 0)
        return;
    LinkOnline = true;
    SetWorkingPanelsEnabled(true);
    ShowLinkStatus();
}

// Index 3 picks row 2, 38400. An index outside 1..5 leaves the link's rate alone but is still
// stored, so readers of the table must check SelectedBaud.
void TLCRForm::SetBaudIndex(int index)
{
    if (index >= 1 && index <= 5)
        LCRCom->SetBaudRate(kBaudTable[index - 1].baud);
    SelectedBaud = index;
}

// False means no port was opened by this call: one was active already, or Open failed and its
// error text was shown.
bool TLCRForm::OpenComPort(int portNumber)
{
    if (LCRCom->Active()) {
        Dialogs::ShowMessage(QStringLiteral("Com port have been opened!"));
        SetWorkingPanelsEnabled(true);
        return false;
    }
    LCRCom->SetPortNumber(portNumber);
    QString error;
    if (!LCRCom->Open(&error)) {
        Dialogs::ShowMessage(error);
        return false;
    }
    return true;
}

void TLCRForm::ShowLinkStatus()
{
    // Outside 1..5 there is no table row, so the rate is left blank.
    const QString baud = SelectedBaud >= 1 && SelectedBaud <= 5
                             ? QString::fromLatin1(kBaudTable[SelectedBaud - 1].text)
                             : QString();
    SetStatusText(QStringLiteral(" Serial No: ") + SerialNo + QStringLiteral("  /  FW Version: ") + FWVersion
                  + QStringLiteral("  /  Com Port: ") + QString::number(LCRCom->PortNumber())
                  + QStringLiteral("  /  Baud Rate: ") + baud);
}
