// Identification of the instrument on a freshly opened port.
#include "app/LCRForm.h"
#include "panel/FrontPanel.h"
#include "common/Identity.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kTries = 5;
// Waits after "*IDN?" (1200 baud, other rates): first try, later tries.
constexpr int kFirstWait[2] = {300, 100};
constexpr int kLaterWait[2] = {400, 200};

struct SystemSetting {
    const char* setting;
    const char* query;
    const char* expected;
};

// SetAndVerify turns these read-backs to upper case before comparing, so the expected texts must
// be upper case even where the setting is not.
constexpr SystemSetting kSystemSettings[] = {
    {"SYST:SHAK OFF", "SYST:SHAK?", "OFF"},
    {"SYST:CODE OFF", "SYST:CODE?", "OFF"},
    {"SYST:RES fetch", "SYST:RES?", "FETCH"},
};
} // namespace

// Returns 1 once the model is known and the settings have been sent. After a 0 the port may still
// be open; ComtOkBtnClick closes it before the next try.
int TLCRForm::IdentifyInstrument()
{
    const int rate = SelectedBaud == 1 ? 0 : 1;
    QString reply;
    // Only an empty reply is asked for again; any text ends the loop and goes to ParseIdentity.
    for (int attempt = 0; attempt < kTries && reply.isEmpty(); ++attempt) {
        SendCommand(QStringLiteral("*IDN?"));
        // Comes on top of the pause in SendCommand: at 9600 baud 50 + 100 ms on the first try, 50
        // + 200 ms later.
        Wait(attempt == 0 ? kFirstWait[rate] : kLaterWait[rate]);
        reply = ReadReply();
    }
    if (reply.isEmpty()) {
        Dialogs::Warning(QStringLiteral("''") + ModelName + QStringLiteral("'' ComPort Off_Line !"));
        panel_->ShowLockIcon(false);
        SetStatusText(QStringLiteral(" ComPort Off_Line "));
        return 0;
    }

    const InstrumentIdentity id = ParseIdentity(reply);
    const QString maxFreq = ModelMaxFreqText(id.model);
    if (maxFreq.isEmpty()) {
        Dialogs::Warning(QStringLiteral("The ''Model''  error !"));
        panel_->ShowLockIcon(false);
        SetStatusText(QStringLiteral(" The ''Model''  error ! "));
        return 0;
    }
    // Set only after the model is accepted, so a failed try keeps the previous name, serial number
    // and firmware version.
    ModelName = id.model;
    panel_->ShowModelName(ModelName);
    SerialNo = id.serial;
    FWVersion = id.firmware;
    for (const SystemSetting& s : kSystemSettings)
        SetAndVerify(QString::fromLatin1(s.setting), QString::fromLatin1(s.query), QString::fromLatin1(s.expected));
    SweepEndEdit->setText(maxFreq);
    SweepGraphEndEdit->setText(maxFreq);
    panel_->ShowFreqSpan(QStringLiteral("  10 Hz - ") + maxFreq + QStringLiteral(" kHz"));
    return 1;
}
