/*
 * Parses the reply first, since the monitor codes found there steer the fitting of slots 2 and 3.
 */
#include "readout/core/ReplyDecode.h"

DecodedReply DecodeFetchReply(const QString& reply, const QString& query, const ReadingContext& who, bool compOn)
{
    DecodedReply d;
    d.parsed = ParseFetchReply(reply, query, who, compOn);
    if (d.parsed.bad)
        return d;
    for (int i = 0; i < d.parsed.count; ++i) {
        const int slot = d.parsed.order[i];
        // Ends the loop rather than skipping, so monitors queued behind the secondary are not
        // fitted either.
        if (slot == 1 && who.dcr)
            break;
        d.slot[d.fitted] = slot;
        d.fit[d.fitted] = FitResultToUnit(slot, who.function, d.MonitorOf(slot), d.parsed.slot[slot]);
        ++d.fitted;
    }
    return d;
}
