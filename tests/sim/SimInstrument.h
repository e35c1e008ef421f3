#pragma once
// A simulated LCR meter on the master side of a pseudo-terminal. The program
// under test opens the slave through its normal serial layer. The instrument
// records every line it receives with a timestamp, keeps its settings in a
// table, answers queries from that table and can be scripted per query.
#include "platform/core/PseudoTerminal.h"

#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class SimInstrument {
public:
    struct Line {
        qint64 ms;     // since the instrument was created
        QString text;  // without the line feed
    };
    // What the instrument does with one query instead of its normal answer.
    enum class Action {
        Answer,   // answer normally
        Silent,   // no answer at all
        Reply,    // answer with the given text (a line feed is added)
        Partial,  // send the given text without a line feed
        Raw,      // send the given bytes exactly
        HangUp,   // close the line
    };

    // The instrument's thread may take a line in a little late on a busy
    // machine, which shortens the gap it measures to the next line.
    static constexpr int kTimingSlackMs = 25;

    SimInstrument();
    ~SimInstrument();

    QString Device() const { return pty_.SlavePath(); }
    qint64 Now() const { return clock_.elapsed(); }
    qint64 NowNs() const { return clock_.nsecsElapsed(); }
    // When the last bytes went out to the program (ns on the same clock).
    qint64 LastSendNs() const { return lastSendNs_; }

    // ---- What was received ----
    std::vector<Line> Lines() const;
    QStringList Texts() const;
    void ClearLines();
    int Count(const QString& text) const;
    // Waits until a line equal to `text` has been received (true) or the time is up.
    bool WaitFor(const QString& text, int timeoutMs);
    bool WaitForCount(int lines, int timeoutMs);
    // Waits, without sleeping, until `bytes` bytes from the program have been
    // taken in and answered; false when the time is up first.
    bool WaitTaken(qint64 bytes, int timeoutMs) const;

    // ---- Settings table ----
    void Set(const QString& header, const QString& value);
    QString Get(const QString& header) const;
    void SetIdentity(const QString& reply) { Set(QStringLiteral("*IDN"), reply); }

    // ---- Scripting ----
    // The next `times` queries `query` get `action` instead of the normal answer
    // (scripted actions come before an Always action).
    void Script(const QString& query, Action action, const QString& text = QString(), int times = 1);
    // Every query `query` gets this action from now on (Answer clears it).
    void Always(const QString& query, Action action, const QString& text = QString());
    void SetReplyDelay(int ms) { replyDelayMs_ = ms; }
    // Sends bytes unasked, as line noise or a late reply would arrive.
    void Inject(const QByteArray& bytes) { Send(bytes); }
    void HangUp();
    bool HungUp() const { return hungUp_; }

    // ---- Delivery: when and how much of a reply goes out ----
    // One row of a test's table: how one reply is put on the line.
    struct Delivery {
        int delayMs = 0;   // before the first byte
        int firstPart = 0; // > 0: the reply goes out in two parts, this many bytes first
        int gapMs = 0;     // between the two parts
        int keep = -1;     // >= 0: only this many bytes go out (cut short; 0 loses the reply)
    };
    // The next `times` replies to `query` go out as `how` says.
    void Deliver(const QString& query, const Delivery& how, int times = 1);
    // From now on, of the replies to `query`, `droppedPercent` are lost and
    // `cutPercent` cut short halfway (no line feed), drawn from a seeded sequence.
    void Faults(const QString& query, int droppedPercent, int cutPercent, quint32 seed = 1);
    // Bytes go out at the pace of a line at `baud` (ten bits a character); 0 as fast as they can.
    void SetLineBaud(int baud) { lineBaud_ = baud; }
    // On a paced line the program's UART hands over what it receives in bursts
    // of its receive FIFO's trigger level (8 or 14 characters), a shorter rest
    // once the line has been quiet for four character times; 0: each byte as it comes.
    void SetReceiveFifo(int triggerChars) { fifoChars_ = triggerChars; }
    // The instrument pauses this long before the line feed of every reply.
    void SetLineFeedLatency(int ms) { lineFeedLatencyMs_ = ms; }
    // One write to the program: `bytes` at `atNs` after the first character set out.
    struct Chunk {
        qint64 atNs;
        QByteArray bytes;
    };
    // How `bytes` reach the program with the settings above.
    static std::vector<Chunk> LineSchedule(const QByteArray& bytes, int baud, int fifoChars, int lineFeedLatencyMs);
    // Replies to `query` that went out whole, and when the last of them ended (ns).
    int WholeReplies(const QString& query) const;
    qint64 LastWholeReplyNs(const QString& query) const;

private:
    struct Override {
        Action action;
        QString text;
        int times;
    };
    void Run();
    void HandleLine(const QString& line);
    void HandleQuery(const QString& query);
    // "TRIG": a measurement under the function set; it sends nothing.
    void Trigger();
    QString Answer(const QString& query) const;
    QString FetchAnswer(const QString& reading) const;
    // `beforeLastByte` runs just before the last byte is written; a reply's
    // line feed waits `lineFeedLatencyMs` on the instrument's side.
    void Send(const QByteArray& bytes, const std::function<void()>& beforeLastByte = {}, int lineFeedLatencyMs = 0);
    void PutOnLine(const QString& query, QByteArray reply);

    PseudoTerminal pty_;
    QElapsedTimer clock_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    QMap<QString, QString> state_;
    QMap<QString, std::deque<Override>> overrides_; // scripted, used up in order
    QMap<QString, Override> always_;               // when nothing is scripted
    std::atomic<bool> stop_ {false};
    std::atomic<qint64> taken_ {0}; // bytes from the program, handled
    std::atomic<bool> hungUp_ {false};
    std::atomic<bool> hangUpRequested_ {false};
    std::atomic<int> replyDelayMs_ {0};
    std::atomic<qint64> lastSendNs_ {0};
    bool readingSet_ = false; // a test set the reading: "TRIG" leaves it
    std::thread thread_;

    // Delivery (see above)
    struct FaultRates {
        int dropped;
        int cut;
        quint32 state;
    };
    struct WholeCount {
        int count = 0;
        qint64 lastNs = 0;
    };
    QMap<QString, std::deque<std::pair<Delivery, int>>> deliveries_;
    QMap<QString, FaultRates> faults_;
    QMap<QString, WholeCount> whole_;
    std::atomic<int> lineBaud_ {0};
    std::atomic<int> fifoChars_ {0};
    std::atomic<int> lineFeedLatencyMs_ {0};
};
