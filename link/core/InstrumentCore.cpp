// The one path by which commands go to the instrument and awaited replies come
// back: SendCommand, ReadReply, SetAndVerify, the read-back text of numbers and
// the settle wait; and the one answer to whose reading a reply is.
#include "link/core/InstrumentCore.h"

#include "common/Lookups.h"
#include "common/QueryText.h"
#include "link/core/ListRun.h"
#include "link/core/PollGiveUp.h"
#include "link/core/SettleWait.h"
#include "link/core/SweepRun.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"
#include "platform/core/Convert.h"
#include "platform/core/SerialLink.h"
#include "platform/core/Sleep.h"
#include "sweepgraph/core/SweepResultTable.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
// The fetch queries: never pause the poll timer, no pause after writing.
constexpr const char* kPollQueries[] = {"FETC?", "FETC:IMP?", "FETC:MAIN?", "FETC:MON1?", "FETC:MON2?"};
// Queries that go out on a line of their own after their setting.
constexpr const char* kSeparateQueries[] = {"DISP:PAGE?", "TRIG:DLY?", "SYST:SHAK?", "SYST:CODE?", "SYST:RES?"};
// Queries whose exchange gets the long settle wait.
constexpr const char* kLongSettleQueries[] = {"SYST:SHAK?", "SYST:CODE?", "SYST:RES?", "DISP:PAGE?"};

template <size_t N> bool IsOneOf(const QString& text, const char* const (&list)[N])
{
    return std::any_of(std::begin(list), std::end(list),
                       [&](const char* s) { return text == QLatin1String(s); });
}

bool IsPollQuery(const QString& command) { return IsOneOf(command, kPollQueries); }
bool IsQuery(const QString& command) { return command.endsWith(QLatin1Char('?')); }

// The waits of the command layer: the long value at 1200 baud, else the short one.
struct Pause { int slow; int fast; };
constexpr Pause kQueryPause {300, 50};
constexpr Pause kSettingPause {200, 100};
constexpr Pause kLongSettle {800, 400};
constexpr Pause kResendWait {400, 200};

// A run gives its instrument up when its poll has been asked five times (once
// and four times again, as a setting is resent) and two seconds have passed
// without a word: a busy moment of the line or the machine is no lost instrument.
constexpr int kRunPollAsks = 5;
constexpr int kRunSilenceMs = 2000;

int ToFreqValue(const QString& text, bool hertz)
{
    const double v = StrToFloat(text);
    return static_cast<int>(v * (hertz ? 100.0 : 100000.0) + 0.5);
}
} // namespace

InstrumentCore::InstrumentCore(QObject* parent) : QObject(parent), waiter_(SleepMs)
{
    setObjectName(QStringLiteral("InstrumentCore"));
    pollTimer_ = new QTimer(this);
    pollTimer_->setObjectName(QStringLiteral("LCRTimer"));
    pollTimer_->setInterval(100);
    stepTimer_ = new QTimer(this);
    stepTimer_->setObjectName(QStringLiteral("StepTimer"));
    stepTimer_->setInterval(10);
    lcrCom_ = new SerialLink(this);
    lcrCom_->setObjectName(QStringLiteral("LCRCom"));
    connect(lcrCom_, &SerialLink::DsrChanged, this, &InstrumentCore::LineChanged);
    pollGiveUpTimer_ = new QTimer(this);
    pollGiveUpTimer_->setObjectName(QStringLiteral("PollGiveUpTimer"));
    pollGiveUpTimer_->setSingleShot(true);
    pollGiveUpTimer_->setTimerType(Qt::PreciseTimer);
    connect(pollGiveUpTimer_, &QTimer::timeout, this, &InstrumentCore::GiveUpPoll);
    // Connected before the receive handler: the count restarts as the bytes come.
    connect(lcrCom_, &SerialLink::RxChar, this, [this] {
        if (!pollGiveUpTimer_->isActive())
            return;
        pollLastByteMs_ = pollClock_.elapsed();
        ArmPollGiveUp();
    });
    alcTimer_ = new QTimer(this);
    alcTimer_->setObjectName(QStringLiteral("ALCTimer"));
    alcTimer_->setInterval(1000);

    // The reading cycle runs on the core's own timers and port. The poll rate
    // is the readings rate: keep the ticks on time.
    pollTimer_->setTimerType(Qt::PreciseTimer);
    stepTimer_->setTimerType(Qt::PreciseTimer);
    connect(pollTimer_, &QTimer::timeout, this, [this] { Guarded([this] { PollTick(); }); });
    connect(stepTimer_, &QTimer::timeout, this, [this] { Guarded([this] { StepTick(); }); });
    connect(alcTimer_, &QTimer::timeout, this, [this] { Guarded([this] { AlcTick(); }); });
    connect(lcrCom_, &SerialLink::RxChar, this, [this](int count) { Guarded([&] { ReceiveChars(count); }); });
    // A poll reply given up is asked for again at once, not a tick later.
    connect(this, &InstrumentCore::PollGivenUp, this, [this] {
        if (pollTimer_->isActive())
            Guarded([this] { PollTick(); });
    });

    listSetupTable_ = new StepTable(this);
    listMeasTable_ = new ListResultTable(this);
    sweepResultTable_ = new SweepResultTable(this);
}

void InstrumentCore::SetPhase(RunPhase phase)
{
    if (phase_ == phase)
        return;
    phase_ = phase;
    emit RunPhaseChanged(phase);
}

void InstrumentCore::GiveRepliesTo(ReplyOwner* run)
{
    owner_ = run;
    readingsOf_ = run;
}

void InstrumentCore::SetWaiter(std::function<void(int ms)> waiter)
{
    waiter_ = waiter ? std::move(waiter) : std::function<void(int)>(SleepMs);
}

void InstrumentCore::SendCommand(const QString& command)
{
    if (command.isEmpty())
        return;
    const bool poll = IsPollQuery(command);
    bool stoppedTimer = false;
    if (pollTimer_->isActive() && !poll) {
        pollTimer_->stop();
        stoppedTimer = true;
    }
    if (!lcrCom_->Active()) {
        emit SendOffLine();
        return;
    }
    lastCommand_.clear();
    (void)lcrCom_->ReadText();
    lastCommand_ = command;
    // A new exchange (a step's trigger, a setting) counts the run's polls afresh.
    if (!poll)
        runPollsUnanswered_ = 0;
    lcrCom_->WriteText(command.toLatin1() + '\n');
    if (!poll) {
        const Pause p = IsQuery(command) ? kQueryPause : kSettingPause;
        Wait(BaudPick(p.slow, p.fast));
    }
    if (stoppedTimer && !verifyBusy_)
        StartPolling();
}

bool InstrumentCore::WriteLine(const QByteArray& line)
{
    QString error;
    if (lcrCom_->WriteText(line, &error))
        return true;
    emit CommandError(error);
    return false;
}

QString InstrumentCore::ReadReply()
{
    rxBuffer_.clear();
    QByteArray reply = lcrCom_->ReadText();
    // At most four more reads, back to back, while the line feed is missing.
    for (int extra = 0; extra < 4 && !reply.endsWith('\n'); ++extra) {
        const QByteArray more = lcrCom_->ReadText();
        reply += more;
        if (reply.isEmpty())
            break;
    }
    if (reply.endsWith('\n'))
        reply.chop(1);
    return QString::fromLatin1(reply);
}

namespace {
// The read-back as the handlers compare it: numbers of the expected lengths
// become display text, and all but function names and nominals go upper case.
QString NormalizeReadBack(const InstrumentCore* c, const QString& query, const QString& reply, bool firstRead)
{
    QString text = reply;
    const int n = static_cast<int>(reply.size());
    if (!reply.isEmpty()) {
        if (query == QLatin1String("FREQ?") && n == 12) {
            text = c->QueryReplyToText(reply, ReadBackKind::Freq);
        } else if (query == QLatin1String("VOLT?") || query == QLatin1String("LEV:CURR?")) {
            const bool lengthFits =
                firstRead ? (n == 9 || n == 10) : (n == 9 || (n == 10 && c->CurrentSettings().ALCOn));
            if (lengthFits)
                text = c->QueryReplyToText(reply, query == QLatin1String("LEV:CURR?") ? ReadBackKind::LevelMa
                                                                                      : ReadBackKind::LevelV);
        } else if (query == QLatin1String("COMP:TOL:NOM?") && n == 11) {
            text = c->QueryReplyToText(reply, ReadBackKind::Nominal);
        }
    }
    if (query != QLatin1String("FUNC?") && query != QLatin1String("COMP:TOL:NOM?"))
        text = text.toUpper();
    return text;
}

// A nominal text as the program writes it ("1500.00k", "10.0000p", "2000.00") as a number.
bool NominalTextValue(QString text, double* value)
{
    const int power = text.isEmpty() ? 0 : PrefixPower(text.right(1));
    if (power != 0)
        text.chop(1);
    const int exponent = 3 * power;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok)
        *value = v * std::pow(10.0, exponent);
    return ok;
}

// The instrument names a nominal in the prefix it likes ("+1.5000e+06" for
// "1500.00k"): it agrees when its number lies within half a unit of its own
// last digit of the value sent.
bool NominalAgrees(const QString& reply, const QString& expected)
{
    double sent = 0;
    if (!NominalTextValue(expected, &sent))
        return false;
    const qsizetype e = reply.lastIndexOf(QLatin1Char('e'));
    if (e < 0)
        return false;
    bool mantissaOk = false;
    bool exponentOk = false;
    const QString mantissa = reply.left(e);
    const double m = mantissa.toDouble(&mantissaOk);
    const int exponent = reply.mid(e + 1).toInt(&exponentOk);
    if (!mantissaOk || !exponentOk)
        return false;
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const double halfUnit = 0.5 * std::pow(10.0, exponent - decimals);
    return std::fabs(m * std::pow(10.0, exponent) - sent) <= halfUnit * (1 + 1e-9);
}
} // namespace

void InstrumentCore::SetAndVerify(const QString& setting, const QString& query, const QString& expected)
{
    // Drain: a poll reply may still be on its way; take the timer over until done.
    if (pollTimer_->isActive() && !IsPollQuery(setting)) {
        verifyBusy_ = true;
        pollTimer_->stop();
        if (!pollReady_) {
            for (int i = 0; i < 8; ++i) {
                Wait(100);
                if (ReadReply().isEmpty())
                    break;
            }
        }
        pollReady_ = false;
    }

    const bool joined = !IsOneOf(query, kSeparateQueries);
    const QString line = joined ? setting + QStringLiteral(";:") + query : setting;
    try {
        SendCommand(line);
        if (joined) {
            if (line == QLatin1String("FUNC Z-thr;:FUNC?")) {
                Wait(200);
            } else {
                if (query == QLatin1String("FREQ?"))
                    WaitSettleTime();
                Wait(100);
            }
        }
        const bool dcrSettle = dcrSettlePending_ && line != QLatin1String("FUNC DCR");
        if (IsOneOf(query, kLongSettleQueries) || dcrSettle) {
            if (dcrSettle)
                dcrSettlePending_ = false;
            Wait(BaudPick(kLongSettle.slow, kLongSettle.fast));
        }
        if (!joined)
            SendCommand(query);
        QString raw = ReadReply();
        QString reply = NormalizeReadBack(this, query, raw, true);
        const bool nominal = query == QLatin1String("COMP:TOL:NOM?");
        const auto agrees = [&] { return reply == expected || (nominal && NominalAgrees(raw, expected)); };

        for (int resend = 0; !agrees() && resend < 4; ++resend) {
            SendCommand(line);
            if (query == QLatin1String("FREQ?"))
                WaitSettleTime();
            Wait(BaudPick(kResendWait.slow, kResendWait.fast));
            if (!joined)
                SendCommand(query);
            raw = ReadReply();
            reply = NormalizeReadBack(this, query, raw, false);
        }
    } catch (const ConversionError& e) {
        // A read-back that is no number ends the exchange, but polling must go on.
        emit CommandError(e.Message());
    }

    if (verifyBusy_) {
        verifyBusy_ = false;
        StartPolling();
    }
}

void InstrumentCore::WatchPollReply()
{
    watchedPoll_ = lastCommand_;
    pollClock_.start();
    pollLastByteMs_ = -1;
    ArmPollGiveUp();
}

bool InstrumentCore::WatchingPollReply() const { return pollGiveUpTimer_->isActive(); }

void InstrumentCore::EndPollWatch()
{
    pollGiveUpTimer_->stop();
    runPollsUnanswered_ = 0;
}

void InstrumentCore::ArmPollGiveUp()
{
    const qint64 deadline =
        PollGiveUp::DeadlineMs(watchedPoll_, lcrCom_->BaudRate(), pollTimer_->interval(), pollLastByteMs_);
    pollGiveUpTimer_->start(static_cast<int>(std::max<qint64>(0, deadline - pollClock_.elapsed())));
}

void InstrumentCore::GiveUpPoll()
{
    if (ReplyToRun()) {
        // Nobody polls once the timer is off (a lost line, the end of a run).
        if (!pollTimer_->isActive())
            return;
        rxBuffer_.clear();
        if (runPollsUnanswered_++ == 0)
            runSilence_.start();
        if (runPollsUnanswered_ >= kRunPollAsks && runSilence_.elapsed() >= kRunSilenceMs) {
            runPollsUnanswered_ = 0;
            pollTimer_->stop();
            emit RunNotAnswering();
            return;
        }
        emit PollGivenUp();
        return;
    }
    const bool panelPolled =
        currentPage_ == Page::MeasDisplay || currentPage_ == Page::EnlargeDisplay || currentPage_ == Page::BinMeas;
    if (pollReady_ || !panelPolled)
        return;
    rxBuffer_.clear();
    pollReady_ = true;
    emit PollGivenUp();
}

QString InstrumentCore::QueryReplyToText(const QString& reply, ReadBackKind kind) const
{
    NominalContext ctx;
    if (SweepReadings())
        ctx.functionCode = FunctionNameToCode(sweepSetup_.function);
    else if (ReplyToRun())
        ctx.functionCode = FunctionNameToCode(StepFunctionText());
    else
        ctx.functionCode = settings_.MeasFunction;
    ctx.measFunctionIsDcr = settings_.MeasFunction == Function::Dcr;
    ctx.cursorOnDcrNominalField = (currentPage_ == Page::MeasSetup && cursorField_ == 15) || (currentPage_ == Page::BinSetup && cursorField_ == 14);
    return ::QueryReplyToText(reply, kind, ctx);
}

void InstrumentCore::WaitSettleTime()
{
    int freq = settings_.TestFreq;
    int speed = settings_.MeasSpeed;
    if (ReplyToRun()) {
        // Runs measure at MED speed; the frequency is the step's or the point's.
        speed = 2;
        // The "List Setup" tab outside a run reads the step table as well.
        const bool sweep = !(currentPage_ == Page::ListMeas || ListOwnsReplies()) && (currentPage_ == Page::SweepGraph || SweepOwnsReplies());
        if (sweep)
            freq = ToFreqValue(sweepResultTable_->Cell(2, sweep_.Point()), false);
        else
            freq = ToFreqValue(listSetupTable_->Cell(3, list_.Step()),
                               listSetupTable_->Cell(2, list_.Step()) == QLatin1String("Freq(Hz)"));
    }
    const int t = SettleTimePerMeasurement(freq, speed);
    Wait(settings_.AvgCount * t + settings_.TrigDelay);
}

QString InstrumentCore::StepFunctionText() const { return listSetupTable_->Cell(1, list_.Step()); }

bool InstrumentCore::ReplyInDcrContext() const
{
    if (!ReplyToRun() && settings_.MeasFunction == Function::Dcr)
        return true;
    if (ReplyInListContext() && StepFunctionText() == QLatin1String("DCR"))
        return true;
    return ReplyInSweepContext() && sweepSetup_.function == QLatin1String("DCR");
}

bool InstrumentCore::ReplyIsFullReading() const
{
    if (!ReplyToRun() && settings_.MeasFunction != Function::Dcr)
        return true;
    if (ReplyInListContext() && StepFunctionText() != QLatin1String("DCR"))
        return true;
    return ReplyInSweepContext() && sweepSetup_.function != QLatin1String("DCR");
}

bool InstrumentCore::StepHasLimits() const
{
    return listSetupTable_->Cell(6, list_.Step()) != QLatin1String("OFF");
}

int InstrumentCore::RunFunctionCode() const
{
    return FunctionNameToCode(SweepReadings() ? sweepSetup_.function : StepFunctionText());
}

ReadingContext InstrumentCore::WhoseReading() const
{
    ReadingContext r;
    r.run = ReplyToRun();
    r.list = ReplyInListContext();
    r.sweep = ReplyInSweepContext();
    r.owner = !r.run    ? ReadingOwner::Panel
              : r.list  ? ReadingOwner::List
              : r.sweep ? ReadingOwner::Sweep
                        : ReadingOwner::Nobody;
    r.dcr = ReplyInDcrContext();
    r.full = ReplyIsFullReading();
    const bool panelDcr = settings_.MeasFunction == Function::Dcr;
    r.impMonitors = (!r.run && currentPage_ != Page::BinMeas && !panelDcr)
                    || (r.list && StepFunctionText() != QLatin1String("DCR"))
                    || (r.sweep && sweepSetup_.function != QLatin1String("DCR"));
    r.function = r.run ? RunFunctionCode() : settings_.MeasFunction;
    if (currentPage_ == Page::BinMeas || r.run) {
        r.mon1 = MonitorNameToCode(SweepReadings() ? sweepSetup_.mon1 : listSetupTable_->Cell(16, list_.Step()));
        r.mon2 = MonitorNameToCode(SweepReadings() ? sweepSetup_.mon2 : listSetupTable_->Cell(17, list_.Step()));
    } else {
        r.mon1 = settings_.Mon1Param;
        r.mon2 = settings_.Mon2Param;
    }
    r.row = SweepReadings() ? sweep_.Point() : list_.Step();
    r.judged = r.list && StepHasLimits();
    return r;
}

void InstrumentCore::SetIdentity(const InstrumentIdentity& identity)
{
    identity_ = identity;
    emit IdentityChanged(identity_);
}

void InstrumentCore::SetLinkOnline(bool online)
{
    if (online == linkOnline_)
        return;
    linkOnline_ = online;
    emit LinkOnlineChanged(online);
}
