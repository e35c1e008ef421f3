#include "link/core/PollGiveUp.h"

#include "readout/core/ReplyLength.h"

#include <algorithm>

namespace PollGiveUp {

int LineTimeMs(int chars, int baud)
{
    if (baud <= 0)
        return 0;
    return static_cast<int>((qint64(chars) * 10 * 1000 + baud - 1) / baud);
}

int LongestReply(const QString& query)
{
    for (const ReplyLengths& r : kReplyLengthTable)
        if (query == QLatin1String(r.query))
            return std::max({r.withComp, r.withoutComp, r.dcrWithComp, r.dcrWithoutComp});
    return 0;
}

qint64 DeadlineMs(const QString& query, int baud, int pollIntervalMs, qint64 lastByteMs)
{
    const int interval = std::max(1, pollIntervalMs);
    const int line = LineTimeMs(LongestReply(query), baud);
    if (lastByteMs < 0)
        return 2 * interval + line;
    const int quiet = (interval + 1) / 2;
    return std::max(lastByteMs + quiet, qint64(line) + quiet);
}

} // namespace PollGiveUp
