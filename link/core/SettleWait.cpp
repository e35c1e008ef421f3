// The wait before a trigger: the settle time of one measurement times the
// averaging count, plus the trigger delay.
#include "link/core/SettleWait.h"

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
