#include "sim/SimInstrument.h"

#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {
// How each setting is answered when queried. A setting not listed here is
// answered with the text it was last set to.
enum class Form {
    Text,      // as stored
    Upper,     // as stored, upper case
    Freq,      // "+1.00000e+03": 12 characters
    Level,     // "1.000e+00": 9 characters
    Nominal,   // "+1.0000e+03": 11 characters
    OnOff,     // "1"/"ON" as "ON", anything else "OFF"
    Bias,      // "OFF", or the signed voltage "+2.00"
    Seconds,   // the delay with its unit: "0.500S"
    Fetch,     // a reading: one value under DCR, the comparator field while it is on
};

struct Rule {
    const char* header;
    Form form;
    const char* initial;
};

// The instrument's settings, their answer form and their state after power-up.
constexpr Rule kRules[] = {
    {"*IDN", Form::Text, "KRT-3190,1.02,SN000001,"},
    {"SYST:SHAK", Form::Upper, "OFF"},
    {"SYST:CODE", Form::Upper, "OFF"},
    {"SYST:RES", Form::Upper, "FETCH"},
    {"SYST:KEYLOCK", Form::Upper, "OFF"},
    {"DISP:PAGE", Form::Upper, "MEAS"},
    {"FUNC", Form::Text, "Cs-Rs"},
    {"FREQ", Form::Freq, "1000"},
    {"VOLT", Form::Level, "1"},
    {"LEV:CURR", Form::Level, "1"},
    {"COMP:TOL:NOM", Form::Nominal, "0"},
    {"TRIG:SOUR", Form::Upper, "INT"},
    {"FUNC:IMP:AUTO", Form::Upper, "OFF"},
    {"LEV:ALC", Form::OnOff, "OFF"},
    {"FUNC:RANG:AUTO", Form::Upper, "AUTO"},
    {"FUNC:IMP:RANG", Form::Text, "5"},
    {"FUNC:DCR:RANG", Form::Text, "5"},
    {"APER:RATE", Form::Upper, "SLOW"},
    {"APER:AVG", Form::Text, "1"},
    {"LEV:SRES", Form::Text, "100"},
    {"BIAS", Form::Bias, "OFF"},
    {"TRIG:DLY", Form::Seconds, "0.000"},
    {"FUNC:MON1", Form::Upper, "OFF"},
    {"FUNC:MON2", Form::Upper, "OFF"},
    {"COMP:STAT", Form::Upper, "OFF"},
    {"COMP:MODE", Form::Upper, "ABS"},
    {"COMP:BINS", Form::Text, "1"},
    {"COMP:AUX", Form::Upper, "ON"},
    {"COMP:BEEP", Form::Upper, "OFF"},
    {"COMP:OPEN", Form::Upper, "OFF"},
    // The poll replies: the reading as stored, shaped by the function and the comparator.
    {"FETC", Form::Fetch, "+1.23456e-09,+2.34567e-03"},
    {"FETC:IMP", Form::Fetch, "+1.23456e-09,+2.34567e-03,+1.59150e+05,+1.00000e+00"},
    // Bin word, AUX word and flags of the comparator field (not a command of the instrument).
    {"COMP:RESULT", Form::Text, "BIN1,AUX-OK,00"},
    {"FETC:MAIN", Form::Text, "+1.23456e-09,+2.34567e-03"},
    {"FETC:MON1", Form::Text, "+1.59150e+05"},
    {"FETC:MON2", Form::Text, "+1.00000e+00"},
    {"DISP:LINE", Form::Text, "NULL"},
};

// What "TRIG" measures under each function (as the instrument names it): the
// reading the next "FETC:IMP?" answers. A reading a test has set stays.
struct Reading {
    const char* function;
    const char* reading;
};
constexpr const char* kCapacitance = "+1.23456e-09,+2.34567e-03,+1.59150e+05,+1.00000e+00";
constexpr const char* kInductance = "+2.20000e-03,+1.50000e+01,+1.59150e+05,+1.00000e+00";
constexpr const char* kImpedance = "+4.70000e+03,+1.00000e-01,+1.59150e+05,+1.00000e+00";
constexpr Reading kReadings[] = {
    {"Cs-Rs", kCapacitance}, {"Cs-D", kCapacitance}, {"Cp-Rp", kCapacitance}, {"Cp-D", kCapacitance},
    {"Lp-Rp", kInductance},  {"Lp-Q", kInductance},  {"Ls-Rs", kInductance},  {"Ls-Q", kInductance},
    {"Rs-Q", kImpedance},    {"Rp-Q", kImpedance},   {"R-X", kImpedance},    {"Z-thr", kImpedance},
    {"Z-thd", kImpedance},   {"Z-D", kImpedance},    {"Z-Q", kImpedance},    {"DCR", "+4.70000e+03"},
};

// Settings whose header differs from their query's: the value is stored under
// the query's header. "APER" sets the speed with a word, the averaging with a number.
struct Alias {
    const char* setting;
    const char* stored;
    enum { Any, Word, Number } value;
};
constexpr Alias kAliases[] = {
    {"LEV:VOLT", "VOLT", Alias::Any},
    {"VOLT:SRES", "LEV:SRES", Alias::Any},
    {"FUNC:IMP:RANG:AUTO", "FUNC:RANG:AUTO", Alias::Any},
    {"APER", "APER:RATE", Alias::Word},
    {"APER", "APER:AVG", Alias::Number},
};

QString StoredHeader(const QString& header, const QString& value)
{
    bool number = false;
    value.toInt(&number);
    for (const Alias& a : kAliases) {
        if (header != QLatin1String(a.setting))
            continue;
        if (a.value == Alias::Any || (a.value == Alias::Number) == number)
            return QString::fromLatin1(a.stored);
    }
    return header;
}

// A number as the program writes it: a trailing engineering letter
// ("1.000k", "10.0000p", "300.0m") or unit ("2.00V") is taken into account.
bool ParseNumber(QString text, double* value)
{
    static constexpr struct { char letter; double scale; } prefixes[] = {
        {'p', 1e-12}, {'n', 1e-9}, {'u', 1e-6}, {'m', 1e-3}, {'k', 1e3}, {'M', 1e6}};
    if (text.endsWith(QLatin1Char('V')))
        text.chop(1);
    double scale = 1;
    for (const auto& p : prefixes) {
        if (text.endsWith(QLatin1Char(p.letter))) {
            scale = p.scale;
            text.chop(1);
            break;
        }
    }
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok)
        *value = v * scale;
    return ok;
}

const Rule* FindRule(const QString& header)
{
    for (const Rule& r : kRules)
        if (header == QLatin1String(r.header))
            return &r;
    return nullptr;
}

QString Format(Form form, const QString& value)
{
    double v = 0;
    const bool ok = ParseNumber(value, &v);
    switch (form) {
    case Form::Text:
    case Form::Fetch:
        return value;
    case Form::Upper:
        return value.toUpper();
    case Form::Freq:
        return ok ? QString::asprintf("%+.5e", v) : value;
    case Form::Level:
        return ok ? QString::asprintf("%.3e", v) : value;
    case Form::Nominal:
        return ok ? QString::asprintf("%+.4e", v) : value;
    case Form::OnOff:
        return value == QLatin1String("1") || value.toUpper() == QLatin1String("ON") ? QStringLiteral("ON")
                                                                                     : QStringLiteral("OFF");
    case Form::Bias:
        return ok ? QString::asprintf("%+.2f", v) : value.toUpper();
    case Form::Seconds:
        return ok ? QString::asprintf("%.3fS", v) : value;
    }
    return value;
}
} // namespace

SimInstrument::SimInstrument()
{
    clock_.start();
    for (const Rule& r : kRules)
        state_.insert(QString::fromLatin1(r.header), QString::fromLatin1(r.initial));
    thread_ = std::thread([this] { Run(); });
}

SimInstrument::~SimInstrument()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

void SimInstrument::Run()
{
    QByteArray pending;
    while (!stop_) {
        if (hangUpRequested_ && !hungUp_) {
            pty_.HangUp();
            hungUp_ = true;
        }
        if (hungUp_) {
            QThread::msleep(10);
            continue;
        }
        const QByteArray bytes = pty_.Read(10);
        if (bytes.isEmpty())
            continue;
        pending += bytes;
        qsizetype lf;
        while ((lf = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLatin1(pending.left(lf));
            pending.remove(0, lf + 1);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                lines_.push_back({clock_.elapsed(), line});
            }
            HandleLine(line);
        }
        taken_ += bytes.size();
    }
}

bool SimInstrument::WaitTaken(qint64 bytes, int timeoutMs) const
{
    QElapsedTimer t;
    t.start();
    while (taken_ < bytes) {
        if (t.elapsed() > timeoutMs)
            return false;
        std::this_thread::yield();
    }
    return true;
}

void SimInstrument::HandleLine(const QString& line)
{
    // A setting and its read-back may share one line, joined by ";:".
    const QStringList parts = line.split(QStringLiteral(";:"));
    for (const QString& part : parts) {
        if (hungUp_)
            return;
        if (part.endsWith(QLatin1Char('?'))) {
            HandleQuery(part);
        } else if (part == QLatin1String("TRIG")) {
            Trigger();
        } else {
            const qsizetype blank = part.indexOf(QLatin1Char(' '));
            if (blank > 0) {
                std::lock_guard<std::mutex> lock(mutex_);
                const QString value = part.mid(blank + 1);
                state_[StoredHeader(part.left(blank), value)] = value;
            }
        }
    }
}

void SimInstrument::Trigger()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (readingSet_)
        return;
    const QString function = state_.value(QStringLiteral("FUNC"));
    for (const Reading& r : kReadings) {
        if (function == QLatin1String(r.function))
            state_[QStringLiteral("FETC:IMP")] = QString::fromLatin1(r.reading);
    }
}

void SimInstrument::HandleQuery(const QString& query)
{
    Override o {Action::Answer, QString(), 0};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = overrides_.find(query);
        if (it != overrides_.end() && !it->empty()) {
            o = it->front();
            if (--it->front().times <= 0)
                it->pop_front();
        } else if (auto a = always_.find(query); a != always_.end()) {
            o = *a;
        }
    }
    if (replyDelayMs_ > 0)
        QThread::msleep(static_cast<unsigned long>(replyDelayMs_.load()));
    switch (o.action) {
    case Action::Answer:
        PutOnLine(query, Answer(query).toLatin1() + '\n');
        break;
    case Action::Silent:
        break;
    case Action::Reply:
        PutOnLine(query, o.text.toLatin1() + '\n');
        break;
    case Action::Partial:
    case Action::Raw:
        Send(o.text.toLatin1());
        break;
    case Action::HangUp:
        pty_.HangUp();
        hungUp_ = true;
        break;
    }
}

QString SimInstrument::Answer(const QString& query) const
{
    const QString header = query.left(query.size() - 1);
    std::lock_guard<std::mutex> lock(mutex_);
    const QString value = state_.value(header);
    const Rule* rule = FindRule(header);
    if (rule && rule->form == Form::Fetch)
        return FetchAnswer(value);
    return rule ? Format(rule->form, value) : value;
}

// Under DCR a reading is the one value; with the comparator on the bin field
// follows: 14 characters, or bin word and flags (7) under DCR.
QString SimInstrument::FetchAnswer(const QString& reading) const
{
    const bool dcr = state_.value(QStringLiteral("FUNC")) == QLatin1String("DCR");
    QString answer = dcr ? reading.left(12) : reading;
    if (state_.value(QStringLiteral("COMP:STAT")).toUpper() == QLatin1String("ON")) {
        const QString field = state_.value(QStringLiteral("COMP:RESULT"));
        answer += QLatin1Char(',') + (dcr ? field.left(4) + QLatin1Char(',') + field.right(2) : field);
    }
    return answer;
}

// Character i has crossed the line (i + 1) character times after the first set
// out, the line feed the instrument's latency later. Unpaced, everything but
// the last byte goes at once. A UART with a receive FIFO passes its bytes on
// when the trigger level is reached, or when the line has been quiet for four
// character times with bytes still held.
std::vector<SimInstrument::Chunk> SimInstrument::LineSchedule(const QByteArray& bytes, int baud, int fifoChars,
                                                              int lineFeedLatencyMs)
{
    std::vector<Chunk> chunks;
    const qsizetype n = bytes.size();
    if (n == 0)
        return chunks;
    const qint64 latencyNs = bytes.endsWith('\n') ? qint64(std::max(0, lineFeedLatencyMs)) * 1'000'000 : 0;
    if (baud <= 0) {
        if (n > 1)
            chunks.push_back({0, bytes.left(n - 1)});
        chunks.push_back({latencyNs, bytes.right(1)});
        return chunks;
    }
    const qint64 perChar = 10'000'000'000LL / baud;
    if (fifoChars <= 0) {
        for (qsizetype i = 0; i < n; ++i)
            chunks.push_back({perChar * i + (i == n - 1 ? latencyNs : 0), bytes.mid(i, 1)});
        return chunks;
    }
    const auto crossed = [&](qsizetype i) { return perChar * (i + 1) + (i == n - 1 ? latencyNs : 0); };
    constexpr int kQuietChars = 4;
    qsizetype held = 0; // the first character in the FIFO
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 quietAt = crossed(i) + kQuietChars * perChar;
        if (i - held + 1 == fifoChars) {
            chunks.push_back({crossed(i), bytes.mid(held, i - held + 1)});
            held = i + 1;
        } else if (i == n - 1 || crossed(i + 1) > quietAt) {
            chunks.push_back({quietAt, bytes.mid(held, i - held + 1)});
            held = i + 1;
        }
    }
    return chunks;
}

void SimInstrument::Send(const QByteArray& bytes, const std::function<void()>& beforeLastByte, int lineFeedLatencyMs)
{
    if (hungUp_ || bytes.isEmpty())
        return;
    const std::vector<Chunk> chunks = LineSchedule(bytes, lineBaud_, fifoChars_, lineFeedLatencyMs);
    const auto start = std::chrono::steady_clock::now();
    for (size_t k = 0; k < chunks.size() && !hungUp_; ++k) {
        std::this_thread::sleep_until(start + std::chrono::nanoseconds(chunks[k].atNs));
        if (k + 1 == chunks.size()) {
            // Noted before the write: the program may have the byte before this thread runs again.
            lastSendNs_ = clock_.nsecsElapsed();
            if (beforeLastByte)
                beforeLastByte();
        }
        pty_.Write(chunks[k].bytes);
    }
}

// ---- Delivery: when and how much of a reply goes out ----

void SimInstrument::Deliver(const QString& query, const Delivery& how, int times)
{
    std::lock_guard<std::mutex> lock(mutex_);
    deliveries_[query].push_back({how, times});
}

void SimInstrument::Faults(const QString& query, int droppedPercent, int cutPercent, quint32 seed)
{
    std::lock_guard<std::mutex> lock(mutex_);
    faults_[query] = {droppedPercent, cutPercent, seed ? seed : 1};
}

int SimInstrument::WholeReplies(const QString& query) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return whole_.value(query).count;
}

qint64 SimInstrument::LastWholeReplyNs(const QString& query) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return whole_.value(query).lastNs;
}

void SimInstrument::PutOnLine(const QString& query, QByteArray reply)
{
    Delivery how;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto d = deliveries_.find(query);
        if (d != deliveries_.end() && !d->empty()) {
            how = d->front().first;
            if (--d->front().second <= 0)
                d->pop_front();
        } else if (auto f = faults_.find(query); f != faults_.end()) {
            // A small xorshift: the same seed gives the same faults in every run.
            quint32& x = f->state;
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const int roll = static_cast<int>(x % 100);
            if (roll < f->dropped)
                how.keep = 0;
            else if (roll < f->dropped + f->cut)
                how.keep = static_cast<int>(reply.size() / 2);
        }
    }
    if (how.delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(how.delayMs));
    if (how.keep >= 0)
        reply = reply.left(how.keep);
    const auto noteWhole = [&] {
        if (!reply.endsWith('\n'))
            return;
        std::lock_guard<std::mutex> lock(mutex_);
        WholeCount& w = whole_[query];
        ++w.count;
        w.lastNs = lastSendNs_;
    };
    const int latency = lineFeedLatencyMs_;
    if (how.firstPart > 0 && how.firstPart < reply.size()) {
        Send(reply.left(how.firstPart));
        QThread::msleep(static_cast<unsigned long>(std::max(0, how.gapMs)));
        Send(reply.mid(how.firstPart), noteWhole, latency);
    } else {
        Send(reply, noteWhole, latency);
    }
}

std::vector<SimInstrument::Line> SimInstrument::Lines() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

QStringList SimInstrument::Texts() const
{
    QStringList texts;
    for (const Line& l : Lines())
        texts << l.text;
    return texts;
}

void SimInstrument::ClearLines()
{
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

int SimInstrument::Count(const QString& text) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const Line& l : lines_)
        n += l.text == text;
    return n;
}

bool SimInstrument::WaitFor(const QString& text, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (Count(text) > 0)
            return true;
        QThread::msleep(5);
    }
    return Count(text) > 0;
}

bool SimInstrument::WaitForCount(int lines, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (static_cast<int>(Lines().size()) >= lines)
            return true;
        QThread::msleep(5);
    }
    return false;
}

void SimInstrument::Set(const QString& header, const QString& value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    readingSet_ = readingSet_ || header == QLatin1String("FETC:IMP");
    state_[header] = value;
}

QString SimInstrument::Get(const QString& header) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return state_.value(header);
}

void SimInstrument::Script(const QString& query, Action action, const QString& text, int times)
{
    std::lock_guard<std::mutex> lock(mutex_);
    overrides_[query].push_back({action, text, times});
}

void SimInstrument::Always(const QString& query, Action action, const QString& text)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (action == Action::Answer)
        always_.remove(query);
    else
        always_.insert(query, {action, text, -1});
}

void SimInstrument::HangUp()
{
    // The line is closed by the instrument's own thread, never under its feet.
    hangUpRequested_ = true;
    while (!hungUp_ && thread_.joinable())
        QThread::msleep(2);
}
