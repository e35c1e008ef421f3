// The wait before a trigger: the settle time of one measurement times the
// averaging count, plus the trigger delay.
#include "link/core/SettleWait.h"

#include "app/LCRForm.h"
#include "platform/core/Convert.h"
#include "platform/Grid.h"
#include "platform/core/Sleep.h"

#include <cmath>

namespace {
struct SettleBand {
    int lowest;  // FreqValue, inclusive
    int highest; // FreqValue, inclusive
    int ms[3];   // SLOW, MED, FAST
};

constexpr SettleBand kSettleTable[] = {
    {1000000, 20000000, {500, 235, 67}}, // 10 kHz to 200 kHz
    {12000, 999999, {580, 225, 160}},    // 120 Hz to just below 10 kHz
    {10000, 11999, {580, 260, 180}},     // 100 Hz to just below 120 Hz
    {1000, 9999, {820, 440, 270}},       // 10 Hz to just below 100 Hz
};

int ToFreqValue(const QString& text, bool hertz)
{
    const double v = StrToFloat(text);
    return static_cast<int>(v * (hertz ? 100.0 : 100000.0) + 0.5);
}
} // namespace

int SettleTimePerMeasurement(int freqValue, int speedCode)
{
    if (speedCode < 1 || speedCode > 3)
        return 0;
    for (const SettleBand& band : kSettleTable)
        if (freqValue >= band.lowest && freqValue <= band.highest)
            return band.ms[speedCode - 1];
    return 0;
}

void TLCRForm::WaitSettleTime()
{
    int freq = TestFreq;
    int speed = MeasSpeed;
    if (CurrentPage >= 7 && CurrentPage <= 9) {
        // Runs measure at MED speed; the frequency is the step's or the point's.
        speed = 2;
        // The "List Setup" tab outside a run reads the step table as well.
        const bool sweep = !(CurrentPage == 7 || ListTestOn) && (CurrentPage == 9 || SweepTestOn);
        if (sweep)
            freq = ToFreqValue(SweepResultGrid->Cell(2, CurrentPoint), false);
        else
            freq = ToFreqValue(ListSetupGrid->Cell(3, CurrentStep),
                               ListSetupGrid->Cell(2, CurrentStep) == QLatin1String("Freq(Hz)"));
    }
    const int t = SettleTimePerMeasurement(freq, speed);
    SleepMs(AvgCount * t + TrigDelay);
}
