#pragma once
// How long the panel waits for the reply to its poll before it sends the poll
// again. A reply that is still coming in is never given up, however slow the
// line; one that never comes costs about two poll intervals.
#include <QString>

namespace PollGiveUp {
// Milliseconds that `chars` characters take on the line at `baud` (ten bits
// each with start and stop bit), rounded up.
int LineTimeMs(int chars, int baud);
// The longest reply `query` can have, line feed included; 0 for a query that is no poll.
int LongestReply(const QString& query);
// When the reply to `query` is given up, in ms after the poll went out.
// `lastByteMs` is when the last byte of it arrived, -1 while none has.
// Nothing received: two poll intervals plus the longest reply's time on the
// line. Bytes received: QuietMs after the last of them, and never before the
// longest reply could have crossed the line plus half an interval. A reply cut
// short is so asked for again in time for its reading to come before the next tick.
qint64 DeadlineMs(const QString& query, int baud, int pollIntervalMs, qint64 lastByteMs);
// The quiet allowed after a byte of a reply that has begun: half a poll
// interval, and at a slow line at least the time a UART's receive FIFO (up to
// 14 characters) takes to fill, with two characters and a few milliseconds to
// spare: the program is handed the bytes in bursts, and the instrument may
// pause before its line feed.
int QuietMs(int baud, int pollIntervalMs);
} // namespace PollGiveUp
