#pragma once
// A complete poll reply decoded: its fields read (ReplyParse) and every slot
// to show fitted to its display unit (UnitFit), in the order shown. The one
// decoding loop: the reading cycle, the tests and the fuzz target call it.
#include "readout/core/ReplyParse.h"
#include "readout/core/UnitFit.h"

#include <array>

struct DecodedReply {
    ParsedReply parsed;
    // The slots shown, in order, and their fitted texts: slot[i] with fit[i]
    // for i < fitted. A DCR reading stops before its secondary; a reply with a
    // field that is no number (parsed.bad) fits none.
    int fitted = 0;
    int slot[4] = {};
    UnitFit fit[4];
    // MonitorCode a slot is shown in: the monitors' for slots 2 and 3, else 0.
    int MonitorOf(int s) const { return s == 2 ? parsed.mon1 : s == 3 ? parsed.mon2 : 0; }
};

// query: the poll query the reply answers; who: whose reading it is; compOn:
// the comparator switch. A field that the parse takes for a number but cannot
// convert raises ConversionError.
DecodedReply DecodeFetchReply(const QString& reply, const QString& query, const ReadingContext& who, bool compOn);

// The value texts of a reading as fitted to their units: primary, secondary,
// monitor 1, monitor 2.
using ReadingValues = std::array<QString, 4>;

// A decoded reading as the views are told of it: whose it is and what it shows.
struct Reading {
    ReadingContext who;
    DecodedReply decoded;
};
