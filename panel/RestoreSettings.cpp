// Back from the list and sweep tabs: the panel's saved settings go to the
// instrument again through their handlers, values never read as presets.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"

void FrontPanel::RestoreSavedSettings()
{
    const PanelSettings& saved = core_->SavedSettings();
    if (saved.AutoLCZ == 1) {
        core_->ForgetAutoLcz();
        SetAutoLCZOrALC(QStringLiteral("LCZ"), 0);
    }
    if (saved.MeasFunction != Function::Dcr) {
        SetMeasFunction(saved.MeasFunction);
        SetMonitor(QStringLiteral("Mon1"), saved.Mon1Param);
        SetMonitor(QStringLiteral("Mon2"), saved.Mon2Param);
        SetFrequency(saved.TestFreq, ArgKind::Value);
        SetLevel(saved.TestLevel, ArgKind::Value, SendMode::Send);
        SetAutoLCZOrALC(QStringLiteral("ALC"), saved.ALCOn);
    } else {
        SetMeasFunction(Function::Dcr);
    }
    SetMeasRange(saved.MeasRange, SendMode::Send);
    SetSpeed(saved.MeasSpeed);
    SetTriggerSource(saved.TrigSource);
}
