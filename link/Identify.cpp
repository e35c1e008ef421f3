// Identification of the instrument on a freshly opened port, as the window shows it.
#include "app/LCRForm.h"
#include "link/core/IdentifyInstrument.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QLineEdit>

int TLCRForm::IdentifyInstrument()
{
    // The model is on screen before the system options go out.
    const Identify::Result id = Identify::Instrument(*Core, [this](const InstrumentIdentity& identity) {
        ModelName = identity.model;
        TypeLab->setText(ModelName);
        SerialNo = identity.serial;
        FWVersion = identity.firmware;
    });
    switch (id.outcome) {
    case Identify::Outcome::NoReply:
        Dialogs::Warning(QStringLiteral("''") + ModelName + QStringLiteral("'' ComPort Off_Line !"));
        LockCompIma->hide();
        SetStatusText(QStringLiteral(" ComPort Off_Line "));
        return 0;
    case Identify::Outcome::UnknownModel:
        Dialogs::Warning(QStringLiteral("The ''Model''  error !"));
        LockCompIma->hide();
        SetStatusText(QStringLiteral(" The ''Model''  error ! "));
        return 0;
    case Identify::Outcome::Identified:
        break;
    }
    SweepEndEdit->setText(id.maxFreqText);
    SweepGraphEndEdit->setText(id.maxFreqText);
    FreqTypeLab->setText(QStringLiteral("  10 Hz - ") + id.maxFreqText + QStringLiteral(" kHz"));
    return 1;
}
