#pragma once
// The length check of a complete poll reply: each poll query promises fixed
// reply lengths, and a line of another length is cut back, dropped or taken.
#include <QString>

enum class LengthVerdict {
    Decode, // hand `line` to the decoder
    Drop,   // discard the line and send the same query again
    Ignore, // neither (the line is not a poll reply)
};

struct LengthCheck {
    LengthVerdict verdict = LengthVerdict::Ignore;
    QString line; // the line to decode, cut where the rules cut it
};

// The reply's context when it completed.
struct ReplyLengthContext {
    bool compOn = false; // the comparator status field is expected
    bool dcr = false;    // the reply belongs to a DCR measurement
};

// Length with the final line feed of a reply to `query`; 0 for a query that
// is no poll query or a form it does not have.
struct ReplyLengths {
    const char* query;
    int withComp;    // carries the comparator field
    int withoutComp; // accepted only while the comparator is off
    int dcrWithComp;
    int dcrWithoutComp;
};

inline constexpr ReplyLengths kReplyLengthTable[] = {
    {"FETC?", 41, 26, 21, 13},
    {"FETC:IMP?", 67, 52, 21, 13},
    {"FETC:MON1?", 13, 0, 0, 0},
    {"FETC:MON2?", 13, 0, 0, 0},
};

// The verdict on `line` (line feed included) as the reply to `query`. A wrong
// length outside DCR context is repaired against the length the comparator
// switch promises, on every page alike.
LengthCheck CheckReplyLength(const QString& query, const QString& line, const ReplyLengthContext& ctx);

// FetchKind of a poll query: 1 main, 2 monitor 1, 3 monitor 2; 0 for others.
int FetchKindOf(const QString& query);
