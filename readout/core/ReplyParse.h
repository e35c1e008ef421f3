#pragma once
// The parsing half of reply decoding: which fields of a poll reply are read,
// their texts, the comparator field and the slots to show, in order. Writing
// them to labels and table cells is the window's.
#include "common/RunState.h"

#include <QString>

struct ParsedReply {
    // Slots 0 primary, 1 secondary, 2 monitor 1, 3 monitor 2: the value texts
    // of the slots read, before they are fitted to a unit.
    QString slot[4];
    bool taken[4] = {};
    // The comparator field, read after the main values and before the monitors.
    bool hasComparator = false;
    QString comparator;
    // A field that is no number ended the parse; what was read before stays.
    bool bad = false;
    // The slots to show, in order, and the monitors they are shown in.
    int order[4] = {};
    int count = 0;
    int mon1 = 0;
    int mon2 = 0;
};

// query: the poll query the reply answers ("FETC?", "FETC:IMP?", "FETC:MON1?",
// "FETC:MON2?"); who: whose reading it is; compOn: the comparator switch.
ParsedReply ParseFetchReply(const QString& reply, const QString& query, const ReadingContext& who, bool compOn);
