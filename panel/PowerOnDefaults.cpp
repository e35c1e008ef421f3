// The power-on defaults: every setting stored, then sent through its handler
// in a fixed order, trigger source BUS first and INT last.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "platform/LcdStyle.h"

#include <QLabel>

namespace {
// The presets the defaults start from. They are passed as constants: switching
// ALC off redraws the level from TestLevel as a value before the level's own
// step, which would otherwise read the replaced word as a preset index.
constexpr int kFreqPreset = 6;   // 1 kHz
constexpr int kLevelPreset = 5;  // 1 V
} // namespace

void FrontPanel::ApplyPowerOnDefaults()
{
    st_.LevelIsCurrent = false;
    st_.LevelMilliVolt = false;
    st_.LevelMicroAmp = false;
    core_->SetSetting(&PanelSettings::MeasFunction, 2);      // Cs-D
    core_->SetSetting(&PanelSettings::TestFreq, kFreqPreset);
    core_->SetSetting(&PanelSettings::TestLevel, kLevelPreset);
    core_->SetSetting(&PanelSettings::SourceRes, 3);         // 100 ohm
    core_->SetSetting(&PanelSettings::DCBias, 0);
    core_->SetSetting(&PanelSettings::AutoLCZ, 0);
    core_->SetSetting(&PanelSettings::TrigDelay, 0);
    core_->SetSetting(&PanelSettings::ALCOn, 0);
    core_->SetSetting(&PanelSettings::MeasRange, 15);        // AUTO, index 5
    core_->SetSetting(&PanelSettings::TrigSource, 1);
    core_->SetSetting(&PanelSettings::MeasSpeed, 1);         // SLOW
    core_->SetSetting(&PanelSettings::AvgCount, 1);
    core_->SetSetting(&PanelSettings::Mon1Param, 0);
    core_->SetSetting(&PanelSettings::Mon2Param, 0);
    core_->SetSetting(&PanelSettings::CompNominal, 1000000); // 10.00000
    core_->SetSetting(&PanelSettings::CompNomUnit, 1);
    st_.FreqPreset = kFreqPreset;
    st_.LevelPreset = kLevelPreset;

    SetTriggerSource(4);
    SetFrequency(kFreqPreset, ArgKind::Preset);
    SetAutoLCZOrALC(QStringLiteral("LCZ"), Settings().AutoLCZ);
    SetAutoLCZOrALC(QStringLiteral("ALC"), Settings().ALCOn);
    SetMeasFunction(Settings().MeasFunction);
    SetLevel(kLevelPreset, ArgKind::Preset, SendMode::Send);
    SetMeasRange(Settings().MeasRange, SendMode::Send);
    SetSpeed(Settings().MeasSpeed);
    SetSourceResistance(Settings().SourceRes, SendMode::Send);
    SetBias(Settings().DCBias, ArgKind::Preset);
    SetTriggerDelay(Settings().TrigDelay);
    SetAveraging(Settings().AvgCount);
    SetMonitor(QStringLiteral("Mon1"), Settings().Mon1Param);
    SetMonitor(QStringLiteral("Mon2"), Settings().Mon2Param);
    StoreCompValue(Settings().CompNominal, Settings().CompNomUnit, 15, QString(), SendMode::Send);

    st_.CompOn = 1;
    st_.CompMode = 1;          // ABS
    st_.CompBins = 1;
    st_.CompAux = 1;
    st_.CompBeep = 0;
    st_.CompOpen = 0;          // stored, not sent
    SetCompSwitch(QStringLiteral("COMP"), st_.CompOn);
    SetCompMode(st_.CompMode, SendMode::Send);
    SetCompBins(st_.CompBins);
    SetCompSwitch(QStringLiteral("AUX"), st_.CompAux);
    SetCompBeep(st_.CompBeep);
    SetTriggerSource(1);

    Lcd::SetFontColour(BinMeasMessage1, Lcd::Lime);
    Lcd::SetFontColour(BinMeasMessage3, Lcd::Lime);
    Lcd::SetFontColour(BinMeasMessage2, Lcd::Orange);
    ShowText({BinMeasMessage1, BinMeasMessage2, BinMeasMessage3}, QString());
    ShowBinCount(2);
}
