// Back from the list and sweep tabs: the panel's saved settings go to the
// instrument again through their handlers, values never read as presets.
#include "app/LCRForm.h"

void TLCRForm::RestoreSavedSettings()
{
    const PanelSettings& saved = SavedSettings;
    if (saved.AutoLCZ == 1) {
        SavedSettings.AutoLCZ = 0;
        CurrentSettings.AutoLCZ = 0;
        SetAutoLCZOrALC(QStringLiteral("LCZ"), 0);
    }
    if (saved.MeasFunction != Function::Dcr) {
        SetMeasFunction(saved.MeasFunction);
        SetMonitor(QStringLiteral("Mon1"), saved.Mon1Param);
        SetMonitor(QStringLiteral("Mon2"), saved.Mon2Param);
        SetFrequency(saved.TestFreq, ArgKind::Value);
        SetLevel(saved.TestLevel, ArgKind::Value, QStringLiteral("Send"));
        SetAutoLCZOrALC(QStringLiteral("ALC"), saved.ALCOn);
    } else {
        SetMeasFunction(Function::Dcr);
    }
    SetMeasRange(saved.MeasRange, QStringLiteral("Send"));
    SetSpeed(saved.MeasSpeed);
    SetTriggerSource(saved.TrigSource);
}
