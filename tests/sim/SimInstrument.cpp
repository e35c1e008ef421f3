#include "sim/SimInstrument.h"

#include <QThread>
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
    // The poll replies, answered as stored.
    {"FETC", Form::Text, "+1.23456e-09,+2.34567e-03"},
    {"FETC:IMP", Form::Text, "+1.23456e-09,+2.34567e-03,+1.59150e+05,+1.00000e+00"},
    {"FETC:MAIN", Form::Text, "+1.23456e-09,+2.34567e-03"},
    {"FETC:MON1", Form::Text, "+1.59150e+05"},
    {"FETC:MON2", Form::Text, "+1.00000e+00"},
    {"DISP:LINE", Form::Text, "NULL"},
};

const Rule* FindRule(const QString& header)
{
    for (const Rule& r : kRules)
        if (header == QLatin1String(r.header))
            return &r;
    return nullptr;
}

QString Format(Form form, const QString& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    switch (form) {
    case Form::Text:
        return value;
    case Form::Upper:
        return value.toUpper();
    case Form::Freq:
        return ok ? QString::asprintf("%+.5e", v) : value;
    case Form::Level:
        return ok ? QString::asprintf("%.3e", v) : value;
    case Form::Nominal:
        return ok ? QString::asprintf("%+.4e", v) : value;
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
    }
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
        } else {
            const qsizetype blank = part.indexOf(QLatin1Char(' '));
            if (blank > 0) {
                std::lock_guard<std::mutex> lock(mutex_);
                state_[part.left(blank)] = part.mid(blank + 1);
            }
        }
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
        Send(Answer(query).toLatin1() + '\n');
        break;
    case Action::Silent:
        break;
    case Action::Reply:
        Send(o.text.toLatin1() + '\n');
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
    return rule ? Format(rule->form, value) : value;
}

void SimInstrument::Send(const QByteArray& bytes)
{
    if (!hungUp_)
        pty_.Write(bytes);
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
