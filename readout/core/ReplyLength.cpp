#include "readout/core/ReplyLength.h"

namespace {
const ReplyLengths* FindLengths(const QString& query)
{
    for (const ReplyLengths& row : kReplyLengthTable)
        if (query == QLatin1String(row.query))
            return &row;
    return nullptr;
}

// A longer line is cut to the target and kept only when the cut ends in the line feed.
LengthCheck CutTo(const QString& line, int target)
{
    const QString cut = line.left(target);
    if (cut.endsWith(QLatin1Char('\n')))
        return {LengthVerdict::Decode, cut};
    return {LengthVerdict::Drop, QString()};
}
} // namespace

int FetchKindOf(const QString& query)
{
    if (query == QLatin1String("FETC?") || query == QLatin1String("FETC:IMP?"))
        return 1;
    if (query == QLatin1String("FETC:MON1?"))
        return 2;
    if (query == QLatin1String("FETC:MON2?"))
        return 3;
    return 0;
}

LengthCheck CheckReplyLength(const QString& query, const QString& line, const ReplyLengthContext& ctx)
{
    const ReplyLengths* lengths = FindLengths(query);
    if (!lengths)
        return {};
    const int n = static_cast<int>(line.size());
    const bool monitor = FetchKindOf(query) > 1;

    if (monitor) {
        if (n == lengths->withComp)
            return {LengthVerdict::Decode, line};
        if (n > lengths->withComp)
            return CutTo(line, lengths->withComp);
        return {LengthVerdict::Drop, QString()};
    }

    // Exact lengths first: the full line is taken whatever the context.
    if (n == lengths->withComp || (!ctx.compOn && n == lengths->withoutComp))
        return {LengthVerdict::Decode, line};
    if (ctx.dcr) {
        const int target = ctx.compOn ? lengths->dcrWithComp : lengths->dcrWithoutComp;
        if (n > target)
            return CutTo(line, target);
        // Shorter, and completed by its line feed: the value field carries it.
        return {LengthVerdict::Decode, line};
    }
    const int target = ctx.compOn ? lengths->withComp : lengths->withoutComp;
    if (n > target)
        return CutTo(line, target);
    return {LengthVerdict::Drop, QString()};
}
