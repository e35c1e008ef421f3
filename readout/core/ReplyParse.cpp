/*
 * Reads a poll reply by fixed character positions chosen from the query and the reading's context,
 * first the main values, then the comparator, then the monitors. The display order is filled in
 * last, so a reply that turns bad on the way returns with count 0, though earlier slots keep their
 * texts.
 */
#include "readout/core/ReplyParse.h"

#include "common/Lookups.h"
#include "common/MeasText.h"

namespace {
// Number fields start 13 characters apart (0, 13, 26, 39), so one character between neighbours is
// left out.
constexpr int kNumberWidth = 12;
}

ParsedReply ParseFetchReply(const QString& reply, const QString& query, const ReadingContext& who, bool compOn)
{
    ParsedReply p;
    const bool main = query == QLatin1String("FETC?") || query == QLatin1String("FETC:IMP?");
    const bool imp = query == QLatin1String("FETC:IMP?");
    const bool mon1Query = query == QLatin1String("FETC:MON1?");
    const bool mon2Query = query == QLatin1String("FETC:MON2?");

    // A field that is no number ends the parse.
    auto take = [&](int from, int slot, int digits) {
        const QString field = reply.mid(from, kNumberWidth);
        if (!IsNumberText(field)) {
            p.bad = true;
            return false;
        }
        p.slot[slot] = ReplyValueToText(field, digits);
        p.taken[slot] = true;
        return true;
    };

    if (main) {
        if (!take(0, 0, 7))
            return p;
        if (who.full && !take(13, 1, 7))
            return p;
        if (compOn && (who.full || who.dcr)) {
            p.hasComparator = true;
            // A FETC:IMP? reply has four number fields ahead, 4 * 13 = 52, a FETC? reply two, 2 *
            // 13 = 26, and a DCR reply one.
            p.comparator = who.full ? reply.mid(imp ? 52 : 26, 14) : reply.mid(13, 7);
        }
    }

    const bool monitors = mon1Query || mon2Query || (imp && who.impMonitors);
    if (monitors) {
        // A single-monitor query clears the other monitor's code, since its reply is read for one
        // value.
        p.mon1 = mon2Query ? 0 : who.mon1;
        p.mon2 = mon1Query ? 0 : who.mon2;
        if (imp) {
            if (p.mon1 > 0 && !take(26, 2, 6))
                return p;
            if (p.mon2 > 0 && !take(39, 3, 6))
                return p;
        } else if (!take(0, mon1Query ? 2 : 3, 6)) {
            return p;
        }
    }

    if (main) {
        p.order[p.count++] = 0;
        // Neither a full reading nor a DCR one (the "List Setup" tab outside a
        // run): no secondary was read, so none is shown.
        if (who.full || who.dcr)
            p.order[p.count++] = 1;
        if (imp && p.mon1 > 0)
            p.order[p.count++] = 2;
        if (imp && p.mon2 > 0)
            p.order[p.count++] = 3;
    } else if (mon1Query) {
        p.order[p.count++] = 2;
    } else if (mon2Query) {
        p.order[p.count++] = 3;
    }
    return p;
}
