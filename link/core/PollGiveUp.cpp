/*
 * Computes, without keeping any state, when a poll's reply counts as lost: DeadlineMs combines the
 * line time of the longest reply in the table with the quiet time allowed after the last byte.
 */
#include "link/core/PollGiveUp.h"

#include "readout/core/ReplyLength.h"

#include <algorithm>

namespace PollGiveUp {

namespace {
// A burst of the deepest receive FIFO and two characters more, and a margin
// for the timers of both ends.
constexpr int kBurstChars = 16;
constexpr int kBurstMarginMs = 20;
} // namespace

int LineTimeMs(int chars, int baud)
{
    if (baud <= 0)
        return 0;
    // Adding baud - 1 rounds up: 16 characters at 1200 baud give 160000 / 1200, so 134 ms.
    return static_cast<int>((qint64(chars) * 10 * 1000 + baud - 1) / baud);
}

int LongestReply(const QString& query)
{
    for (const ReplyLengths& r : kReplyLengthTable)
        if (query == QLatin1String(r.query))
            return std::max({r.withComp, r.withoutComp, r.dcrWithComp, r.dcrWithoutComp});
    return 0;
}

int QuietMs(int baud, int pollIntervalMs)
{
    const int halfInterval = (std::max(1, pollIntervalMs) + 1) / 2;
    // At 1200 baud the burst term is 134 + 20 = 154 ms and outweighs the 100 ms half of a 200 ms
    // interval.
    return std::max(halfInterval, LineTimeMs(kBurstChars, baud) + kBurstMarginMs);
}

qint64 DeadlineMs(const QString& query, int baud, int pollIntervalMs, qint64 lastByteMs)
{
    const int interval = std::max(1, pollIntervalMs);
    const int line = LineTimeMs(LongestReply(query), baud);
    if (lastByteMs < 0)
        return 2 * interval + line;
    const int halfInterval = (interval + 1) / 2;
    return std::max(lastByteMs + QuietMs(baud, interval), qint64(line) + halfInterval);
}

} // namespace PollGiveUp
