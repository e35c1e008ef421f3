// Test frequency and level: preset index or value in, stored as FreqValue and
// LevelValue, shown on MEAS DISPLAY, MEAS SETUP and BIN MEAS, and sent.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "common/Identity.h"
#include "common/MeasText.h"

#include <QLabel>
#include <cstdint>

namespace {
// Frequency presets (index: FreqValue in 0.01 Hz).
constexpr int32_t kFreqPresets[16] = {0,       1000,    5000,     6000,     10000,    12000,
                                      100000,  1000000, 2000000,  4000000,  5000000,  10000000,
                                      20000000, 30000000, 200000, 25000000};

// The preset position a typed frequency takes: [from, to) in 0.01 Hz.
struct FreqBand { int32_t from; int32_t to; int preset; };
// The bands are half-open and do not overlap, so a frequency matches at most one. Each names its
// preset because preset numbers do not rise with frequency: 2 kHz is 14. A typed 150 Hz is 15000,
// lies in [12000, 100000) and takes preset 5.
constexpr FreqBand kFreqBands[] = {
    {1000, 5000, 1},          {5000, 6000, 2},          {6000, 10000, 3},         {10000, 12000, 4},
    {12000, 100000, 5},       {100000, 200000, 6},      {200000, 1000000, 14},    {1000000, 2000000, 7},
    {2000000, 4000000, 8},    {4000000, 5000000, 9},    {5000000, 10000000, 10},  {10000000, 20000000, 11},
    {20000000, 25000000, 15}, {25000000, 30000000, 13},
};

// Maximum test frequency of the model, in 0.01 Hz; the largest class while no
// model is known.
int32_t ModelMaxFreq(const QString& model)
{
    // One kHz is 100000 units of 0.01 Hz, so the fallback of 300 kHz gives 30000000, the same
    // ceiling SetFrequency puts on typed values.
    const int kHz = ModelMaxFreqKHz(model);
    return (kHz > 0 ? kHz : 300) * 100000;
}

// Level presets (index 1..7 voltage in 10 uV; 1..6 current: 10 pA scale for
// the first two, 10 uA scale after).
constexpr int32_t kVoltPresets[8] = {0, 1000, 10000, 30000, 50000, 100000, 150000, 200000};
// The two scales are told apart by size alone: 10000000 is 100 uA in 10 pA steps, 100 is 1 mA in
// 10 uA steps. SetLevel relies on no current lying between 2000 and 10000000.
constexpr int32_t kCurrPresets[7] = {0, 10000000, 50000000, 100, 500, 1000, 2000};
} // namespace

void FrontPanel::SetFrequency(int arg, ArgKind kind)
{
    int32_t f = 0;
    if (kind == ArgKind::Preset) {
        // Index 0 is a filler entry. A bad index returns before anything is stored, shown or sent.
        if (arg < 1 || arg > 15)
            return;
        f = kFreqPresets[arg];
    } else if (arg <= 0) {
        // Zero or below becomes the model's maximum when the entry unit is kHz, otherwise 10 Hz.
        f = st_.FreqKHzUnit ? ModelMaxFreq(hooks_.modelName()) : 1000;
    } else {
        f = arg < 1000 ? 1000 : arg > 30000000 ? 30000000 : arg;
    }
    core_->SetSetting(&PanelSettings::TestFreq, f);

    const bool kHz = f >= 100000;
    const double x = kHz ? f * 0.00001 : f * 0.01;
    // Fewer decimals for larger numbers keep about four significant digits: 6000 is 60 Hz with two
    // decimals, 200000 is 2 kHz with three.
    const QString t = FormatDecimals(x, x < 10 ? 3 : x < 100 ? 2 : 1);
    if (kind == ArgKind::Value) {
        for (const FreqBand& b : kFreqBands)
            if (f >= b.from && f < b.to)
                st_.FreqPreset = b.preset;
    }
    ShowText({MeasDispFreqLab, MeasSetupFreqLab, BinMeasFreqLab},
             QStringLiteral(" ") + t + (kHz ? QStringLiteral(" kHz") : QStringLiteral("  Hz")));
    // The same text is shown, sent and expected back, so rounding cannot make them differ. The k
    // goes into the command but not into the expected text.
    core_->SetAndVerify(QStringLiteral("FREQ ") + t + (kHz ? QStringLiteral("k") : QString()), QStringLiteral("FREQ?"), t);
}

void FrontPanel::SetLevel(int arg, ArgKind kind, SendMode mode)
{
    int32_t level = 0;
    if (kind == ArgKind::Preset) {
        if (arg < 1 || arg > (st_.LevelIsCurrent ? 6 : 7))
            return;
        level = st_.LevelIsCurrent ? kCurrPresets[arg] : kVoltPresets[arg];
    } else if (!st_.LevelIsCurrent) {
        level = arg < 1000 ? 1000 : arg > 200000 ? 200000 : arg;
    } else if (arg > 2000000000) {
        level = 2000000000;
    } else if (arg > 2000 && arg < 10000000) {
        // A number between the two scales fits neither, so the entry unit decides: with uA it
        // rises to 100 uA, otherwise it drops to 20 mA.
        level = st_.LevelMicroAmp ? 10000000 : 2000;
    } else {
        level = arg;
    }
    core_->SetSetting(&PanelSettings::TestLevel, level);

    QString shown, setting, query, expected;
    if (st_.LevelIsCurrent) {
        // The current in 10 nA, whichever scale the level is held in.
        int64_t current = 0;
        // Both scales meet here: 10000000 becomes 10000 (100 uA) and 100 becomes 100000 (1 mA).
        if (level >= 10000000)
            current = level / 1000;
        else if (level >= 1)
            current = static_cast<int64_t>(level) * 1000;
        QString t;
        QString unit = QStringLiteral(" mA");
        if (current > 0) {
            const bool milli = current >= 100000;
            t = milli ? FormatDecimals(current / 100000.0, 2) : FormatDecimals(current / 100.0, 1);
            unit = milli ? QStringLiteral(" mA") : QStringLiteral(" uA");
        }
        shown = QStringLiteral(" ") + t + unit;
        if (level > 6) {
            struct Band { int64_t from; int64_t to; int preset; };
            static constexpr Band bands[] = {{10000, 50000, 1},    {50000, 100000, 2},   {100000, 500000, 3},
                                             {500000, 1000000, 4}, {1000000, 2000000, 5}};
            // Preset 6 is a first guess that the bands below may replace. A level of 1500 is
            // 1500000 here, so 6 is set and then 5; 20 mA lies beyond the last band and keeps 6.
            if (current >= 100000)
                st_.LevelPreset = 6;
            for (const Band& b : bands)
                if (current >= b.from && current < b.to)
                    st_.LevelPreset = b.preset;
        }
        // The command is in mA even when the pages show uA: 100 uA goes out as 0.10m.
        const QString c = FormatDecimals(current / 100000.0, 2);
        setting = QStringLiteral("LEV:CURR ") + c + QStringLiteral("m");
        query = QStringLiteral("LEV:CURR?");
        expected = c;
    } else {
        QString t;
        if (level >= 100000) {
            t = FormatDecimals(level * 0.00001, 2);
            shown = QStringLiteral(" ") + t + QStringLiteral(" V");
            setting = QStringLiteral("LEV:VOLT ") + t;
            st_.LevelPreset = level < 150000 ? 5 : level < 200000 ? 6 : 7;
        } else {
            t = FormatDecimals(level * 0.01, level >= 10000 ? 1 : 2);
            shown = QStringLiteral(" ") + t + QStringLiteral(" mV");
            setting = QStringLiteral("LEV:VOLT ") + t + QStringLiteral("m");
            // A level between two presets takes the lower one: 40000 (400 mV) gives 3, the 300 mV
            // preset.
            st_.LevelPreset = level < 10000 ? 1 : level < 30000 ? 2 : level < 50000 ? 3 : 4;
        }
        query = QStringLiteral("VOLT?");
        expected = t;
    }
    if (mode == SendMode::Send)
        core_->SetAndVerify(setting, query, expected);

    // This runs for Redraw as well, so with ALC on a query goes out even when the level itself is
    // not sent. A reply other than NULL makes the label visible; its text comes from
    // ShowAlcFailure.
    if (Settings().ALCOn == 1) {
        shown += QStringLiteral("*");
        core_->SendCommand(QStringLiteral("DISP:LINE?"));
        ALCErrorLab->setVisible(core_->ReadReply() != QLatin1String("NULL"));
    } else {
        ALCErrorLab->hide();
    }
    ShowText({MeasDispLevelLab, MeasSetupLevelLab, BinMeasLevelLab}, shown);
}
