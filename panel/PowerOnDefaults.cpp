// The power-on defaults: every setting stored, then sent through its handler
// in a fixed order, trigger source BUS first and INT last.
#include "app/LCRForm.h"
#include "platform/LcdStyle.h"

#include <QLabel>

namespace {
// The presets the defaults start from. They are passed as constants: switching
// ALC off redraws the level from TestLevel as a value before the level's own
// step, which would otherwise read the replaced word as a preset index.
constexpr int kFreqPreset = 6;   // 1 kHz
constexpr int kLevelPreset = 5;  // 1 V
} // namespace

void TLCRForm::ApplyPowerOnDefaults()
{
    LevelIsCurrent = false;
    LevelMilliVolt = false;
    LevelMicroAmp = false;
    MeasFunction = 2;      // Cs-D
    TestFreq = kFreqPreset;
    TestLevel = kLevelPreset;
    SourceRes = 3;         // 100 ohm
    DCBias = 0;
    AutoLCZ = 0;
    TrigDelay = 0;
    ALCOn = 0;
    MeasRange = 15;        // AUTO, index 5
    TrigSource = 1;
    MeasSpeed = 1;         // SLOW
    AvgCount = 1;
    Mon1Param = 0;
    Mon2Param = 0;
    CompNominal = 1000000; // 10.00000
    CompNomUnit = 1;
    FreqPreset = kFreqPreset;
    LevelPreset = kLevelPreset;

    SetTriggerSource(4);
    SetFrequency(kFreqPreset, ArgKind::Preset);
    SetAutoLCZOrALC(QStringLiteral("LCZ"), AutoLCZ);
    SetAutoLCZOrALC(QStringLiteral("ALC"), ALCOn);
    SetMeasFunction(MeasFunction);
    SetLevel(kLevelPreset, ArgKind::Preset, QStringLiteral("Send"));
    SetMeasRange(MeasRange, QStringLiteral("Send"));
    SetSpeed(MeasSpeed);
    SetSourceResistance(SourceRes, QStringLiteral("Send"));
    SetBias(DCBias, ArgKind::Preset);
    SetTriggerDelay(TrigDelay);
    SetAveraging(AvgCount);
    SetMonitor(QStringLiteral("Mon1"), Mon1Param);
    SetMonitor(QStringLiteral("Mon2"), Mon2Param);
    StoreCompValue(CompNominal, CompNomUnit, 15, QString(), QStringLiteral("Send"));

    CompMode = 1;          // ABS
    CompBins = 1;
    CompAux = 1;
    CompBeep = 0;
    CompOpen = 0;          // stored, not sent
    SetCompSwitch(QStringLiteral("COMP"), 1);
    SetCompMode(CompMode, QStringLiteral("Send"));
    SetCompBins(CompBins);
    SetCompSwitch(QStringLiteral("AUX"), CompAux);
    SetCompBeep(CompBeep);
    SetTriggerSource(1);

    Lcd::SetFontColour(BinMeasMessage1, Lcd::Lime);
    Lcd::SetFontColour(BinMeasMessage3, Lcd::Lime);
    Lcd::SetFontColour(BinMeasMessage2, Lcd::Orange);
    ShowText({BinMeasMessage1, BinMeasMessage2, BinMeasMessage3}, QString());
    ShowBinCount(2);
}
