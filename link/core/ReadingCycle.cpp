// The measurement loop: the poll timer sends a fetch query, the receive
// handler collects the reply line, checks its length, decodes it and decides
// what comes next; the end of a reading's cycle reads back what the instrument
// may have changed by itself.
#include "link/core/InstrumentCore.h"

#include "common/Lookups.h"
#include "platform/core/SerialLink.h"
#include "readout/core/ReplyLength.h"

#include <QTimer>
#include <exception>

namespace {
// No reply line is longer than 67 characters.
constexpr qsizetype kMaxRxBuffer = 4096;

constexpr const char* kFetchQueries[] = {"", "", "FETC:MON1?", "FETC:MON2?"};

bool IsPolledPanelPage(int page)
{
    return page == Page::MeasDisplay || page == Page::EnlargeDisplay || page == Page::BinMeas;
}

// Names the instrument answers "FUNC?" with.
constexpr const char* kFunctionNames[] = {"Cs-Rs", "Cs-D", "Cp-Rp", "Cp-D", "Lp-Rp", "Lp-Q",  "Ls-Rs", "Ls-Q",
                                          "Rs-Q",  "Rp-Q", "R-X",   "DCR",  "Z-thr", "Z-thd", "Z-D",   "Z-Q"};
bool NamesAFunction(const QString& reply)
{
    for (const char* n : kFunctionNames)
        if (reply == QLatin1String(n))
            return true;
    return false;
}
} // namespace

void InstrumentCore::PollTick()
{
    QString query;
    if (nextFetch_ == 1)
        query = currentPage_ == Page::BinMeas ? QStringLiteral("FETC?") : QStringLiteral("FETC:IMP?");
    else if (nextFetch_ == 2 || nextFetch_ == 3)
        query = QString::fromLatin1(kFetchQueries[nextFetch_]);

    if (!lcrCom_->Active()) {
        // One off-line warning for a vanished port, not one per tick.
        pollTimer_->stop();
        SendCommand(query);
        return;
    }

    if (IsPolledPanelPage(currentPage_)) {
        if (!pollReady_) {
            // A reply is given up once it stops coming; one not watched (left
            // from a run or a page change) is waited for from now.
            if (!WatchingPollReply())
                WatchPollReply();
            return;
        }
        pollReady_ = false;
        SendCommand(query);
        WatchPollReply();
    } else if (ReplyToRun()) {
        // One poll out at a time, as on the panel: a reply still on its way is
        // not cut off by the next query; it is given up once it stops coming.
        if (WatchingPollReply())
            return;
        SendCommand(query);
        WatchPollReply();
    }
}

void InstrumentCore::ReceiveChars(int count)
{
    if (count < 1) {
        rxBuffer_.clear();
        pollReady_ = true;
        return;
    }
    const QString chunk = QString::fromLatin1(lcrCom_->ReadText());
    rxBuffer_ += chunk;
    // A line feed that never comes must not let noise pile up without end.
    if (rxBuffer_.size() > kMaxRxBuffer)
        rxBuffer_ = rxBuffer_.right(kMaxRxBuffer);
    if (!chunk.endsWith(QLatin1Char('\n')))
        return;
    emit LineReceived(rxBuffer_);

    const int kind = FetchKindOf(lastCommand_);
    if (kind == 0)
        return;
    EndPollWatch();

    bool bad = false;
    const LengthCheck check = CheckReplyLength(lastCommand_, rxBuffer_, {compOn_ == 1, ReplyInDcrContext()});
    if (check.verdict == LengthVerdict::Drop) {
        bad = true;
        nextFetch_ = kind;
    } else if (check.verdict == LengthVerdict::Decode) {
        try {
            bad = !TakeReply(check.line);
            replyErrorShown_ = false;
        } catch (const std::exception& e) {
            // A field that is no number, or a picture a view cannot read: said
            // once, and the reply is dropped so that polling goes on.
            if (!replyErrorShown_)
                emit CommandError(QString::fromStdString(e.what()));
            replyErrorShown_ = true;
            bad = true;
        }
    }

    rxBuffer_.clear();
    if (bad) {
        pollReady_ = true;
        return;
    }

    const PanelSettings& s = settings_;
    if (kind == 1) {
        if (ReplyToRun()) {
            // With ALC on, the first two triggers of a run only let the level settle.
            if (AlcExtraTrigger(s.ALCOn == 1, alcTriggers_)) {
                pollTimer_->stop();
                stepTimer_->start();
                return;
            }
            AfterRunReply();
        } else if (lastCommand_ == QLatin1String("FETC?") && (s.Mon1Param != 0 || s.Mon2Param != 0)
                   && s.MeasFunction != Function::Dcr && currentPage_ != Page::BinMeas) {
            if (nextFetch_ == 1)
                nextFetch_ = s.Mon1Param != 0 ? 2 : 3;
        } else {
            EndReadingCycle(true);
        }
    } else if (kind == 2 && s.Mon2Param != 0 && nextFetch_ == 2) {
        nextFetch_ = 3;
    } else {
        EndReadingCycle(false);
    }
    pollReady_ = true;
}

bool InstrumentCore::TakeReply(const QString& line)
{
    const bool run = ReplyToRun();
    const PanelSettings& s = settings_;
    if (run && AlcExtraTrigger(s.ALCOn == 1, alcTriggers_))
        return true;

    if (!run && s.TrigSource != 1 && s.AutoLCZ == 1)
        ReadBackFunction();
    const ReadingContext who = WhoseReading();
    const DecodedReply d = DecodeFetchReply(line, lastCommand_, who, compOn_ == 1);
    const ParsedReply& parsed = d.parsed;
    // What was read before a bad field stays, in the order it was read.
    for (int slot : {0, 1})
        if (parsed.taken[slot])
            readingTexts_[slot] = parsed.slot[slot];
    if (parsed.hasComparator) {
        readingTexts_[4] = parsed.comparator;
        emit ComparatorRead(parsed.comparator);
    }
    for (int slot : {2, 3})
        if (parsed.taken[slot])
            readingTexts_[slot] = parsed.slot[slot];
    if (parsed.bad)
        return false;

    for (int i = 0; i < d.fitted; ++i)
        readingTexts_[d.slot[i]] = d.fit[i].text;
    emit ReadingDecoded({who, d});
    if (run)
        readingsOf_->TakeReading(d);
    return true;
}

void InstrumentCore::EndReadingCycle(bool alcCheck)
{
    const PanelSettings& s = settings_;
    if (s.LoggingOn)
        emit LogRecordDue(ReadingValuesNow());
    if (s.AutoLCZ == 1 && s.TrigSource == 1)
        ReadBackFunction();
    if (alcCheck)
        CheckAlc();
    if ((currentPage_ == Page::MeasDisplay || currentPage_ == Page::BinMeas) && s.MeasRange >= 10 && s.MeasRange <= 18)
        ReadBackRange();
    if (singleShot_) {
        singleShot_ = false;
        pollTimer_->stop();
    }
    nextFetch_ = 1;
}

void InstrumentCore::CheckAlc()
{
    if (settings_.ALCOn != 1) {
        emit AlcStatus(false);
        return;
    }
    SendCommand(QStringLiteral("DISP:LINE?"));
    if (ReadReply() != QLatin1String("NULL")) {
        emit AlcStatus(true);
        if (settings_.TrigSource != 1 && !alcTimer_->isActive()) {
            alcErrorTicks_ = 1;
            alcTimer_->start();
        }
    } else {
        emit AlcStatus(false);
        ResetAlcWatch();
    }
}

void InstrumentCore::AlcTick()
{
    if (++alcErrorTicks_ >= 6) {
        alcTimer_->stop();
        emit AlcStatus(false);
    }
}

// The queries go straight to the port so that LastCommand keeps naming the poll query.
void InstrumentCore::ReadBackFunction()
{
    lcrCom_->WriteText("FUNC?\n");
    Wait(BaudPick(100, 50));
    QString reply = ReadReply();
    for (int repeat = 0; reply.isEmpty(); ++repeat) {
        if (repeat == 3)
            return;
        lcrCom_->WriteText("FUNC?\n");
        Wait(BaudPick(200, 100));
        reply = ReadReply();
    }
    // A garbled reply would otherwise switch the panel to Cs-Rs and read every
    // following value in the wrong unit; the next reading cycle asks again.
    if (!NamesAFunction(reply))
        return;
    settings_.MeasFunction = FunctionNameToCode(reply);
    emit FunctionReadBack(settings_.MeasFunction);
}

void InstrumentCore::ReadBackRange()
{
    const QByteArray query = settings_.MeasFunction == Function::Dcr ? QByteArray("FUNC:DCR:RANG?\n")
                                                                           : QByteArray("FUNC:IMP:RANG?\n");
    QString reply;
    for (int attempt = 0; attempt < 5; ++attempt) {
        (void)lcrCom_->ReadText();
        lcrCom_->WriteText(query);
        Wait(BaudPick(100, 50));
        reply = ReadReply();
        if (reply.size() <= 1)
            break;
    }
    if (reply.size() != 1 || reply[0] < QLatin1Char('0') || reply[0] > QLatin1Char('8'))
        return;
    const int digit = reply[0].unicode() - '0';
    settings_.MeasRange = 10 + digit;
    emit RangeReadBack(digit);
}

void InstrumentCore::StartPolling()
{
    pollTimer_->start();
    pollReady_ = true;
}

void InstrumentCore::PollIfInternalTrigger()
{
    if (settings_.TrigSource == 1)
        StartPolling();
    else
        StopPolling();
}

void InstrumentCore::StopPolling() { pollTimer_->stop(); }
void InstrumentCore::ResumePolling() { pollTimer_->start(); }

void InstrumentCore::StopTimers()
{
    pollTimer_->stop();
    stepTimer_->stop();
    pollGiveUpTimer_->stop();
    alcTimer_->stop();
}

bool InstrumentCore::Polling() const { return pollTimer_->isActive(); }
int InstrumentCore::PollInterval() const { return pollTimer_->interval(); }
void InstrumentCore::SetPollInterval(int ms) { pollTimer_->setInterval(ms); }
bool InstrumentCore::Stepping() const { return stepTimer_->isActive(); }
int InstrumentCore::StepInterval() const { return stepTimer_->interval(); }
bool InstrumentCore::AlcWatchActive() const { return alcTimer_->isActive(); }

void InstrumentCore::ArmSingleShotPoll()
{
    singleShot_ = true;
    nextFetch_ = 1;
    StartPolling();
}

void InstrumentCore::ResetAlcWatch()
{
    alcTimer_->stop();
    alcErrorTicks_ = 1;
}

void InstrumentCore::WatchAlcError()
{
    if (!alcTimer_->isActive())
        alcTimer_->start();
}

void InstrumentCore::ClearReadingValues()
{
    for (int slot = 0; slot < 4; ++slot)
        readingTexts_[slot].clear();
}
