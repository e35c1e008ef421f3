// The measurement loop: the poll timer sends a fetch query, the receive
// handler collects the reply line, checks its length, decodes it and decides
// what comes next.
#include "app/LCRForm.h"
#include "link/ServiceTerminal.h"
#include "panel/FrontPanel.h"
#include "platform/core/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/core/SerialLink.h"
#include "readout/core/ReplyLength.h"

#include <QLabel>

namespace {
// No reply line is longer than 67 characters.
constexpr qsizetype kMaxRxBuffer = 4096;

constexpr const char* kFetchQueries[] = {"", "", "FETC:MON1?", "FETC:MON2?"};

bool IsPolledPanelPage(int page)
{
    return page == Page::MeasDisplay || page == Page::EnlargeDisplay || page == Page::BinMeas;
}
} // namespace

void TLCRForm::LCRTimerTimer()
{
    QString query;
    if (NextFetch == 1)
        query = CurrentPage == Page::BinMeas ? QStringLiteral("FETC?") : QStringLiteral("FETC:IMP?");
    else if (NextFetch == 2 || NextFetch == 3)
        query = QString::fromLatin1(kFetchQueries[NextFetch]);

    if (!LCRCom->Active()) {
        // One off-line warning for a vanished port, not one per tick.
        LCRTimer->stop();
        SendCommand(query);
        return;
    }

    if (IsPolledPanelPage(CurrentPage)) {
        if (!PollReady) {
            // The core gives a reply up once it stops coming; one it is not
            // waiting for (left from a run or a page change) it waits for from now.
            if (!Core->WatchingPollReply())
                Core->WatchPollReply();
            return;
        }
        PollReady = false;
        SendCommand(query);
        Core->WatchPollReply();
    } else if (ReplyToRun()) {
        // One poll out at a time, as on the panel: a reply still on its way is
        // not cut off by the next query; the core gives it up once it stops coming.
        if (Core->WatchingPollReply())
            return;
        SendCommand(query);
        Core->WatchPollReply();
    }
}

void TLCRForm::LCRComRxChar(int count)
{
    BadReply = false;
    if (count < 1) {
        RxBuffer.clear();
        PollReady = true;
        BadReply = false;
        return;
    }
    const QString chunk = QString::fromLatin1(LCRCom->ReadText());
    RxBuffer += chunk;
    // A line feed that never comes must not let noise pile up without end.
    if (RxBuffer.size() > kMaxRxBuffer)
        RxBuffer = RxBuffer.right(kMaxRxBuffer);
    if (!chunk.endsWith(QLatin1Char('\n')))
        return;
    terminal_->ShowReply(RxBuffer);

    const int kind = FetchKindOf(LastCommand);
    if (kind == 0)
        return;
    Core->EndPollWatch();

    const LengthCheck check = CheckReplyLength(LastCommand, RxBuffer, {panel_->CompOn(), ReplyInDcrContext()});
    if (check.verdict == LengthVerdict::Drop) {
        BadReply = true;
        NextFetch = kind;
    } else if (check.verdict == LengthVerdict::Decode) {
        try {
            DecodeFetchReply(check.line);
            ReplyErrorShown = false;
        } catch (const std::exception& e) {
            // A field that is no number, or a picture that cannot be read: said
            // once, and the reply is dropped so that polling goes on.
            if (!ReplyErrorShown)
                Dialogs::ShowError(QString::fromStdString(e.what()));
            ReplyErrorShown = true;
            BadReply = true;
        }
    }

    if (BadReply) {
        RxBuffer.clear();
        PollReady = true;
        BadReply = false;
        return;
    }
    RxBuffer.clear();

    if (kind == 1) {
        if (ReplyToRun()) {
            if (ALCOn == 1 && ALCTrigCount < 2) {
                LCRTimer->stop();
                StepTimer->start();
                return;
            }
            AfterRunReply();
        } else if (LastCommand == QLatin1String("FETC?") && (Mon1Param != 0 || Mon2Param != 0)
                   && MeasFunction != Function::Dcr && CurrentPage != Page::BinMeas) {
            if (NextFetch == 1)
                NextFetch = Mon1Param != 0 ? 2 : 3;
        } else {
            EndReadingCycle(true);
        }
    } else if (kind == 2 && Mon2Param != 0 && NextFetch == 2) {
        NextFetch = 3;
    } else {
        EndReadingCycle(false);
    }
    PollReady = true;
}

void TLCRForm::EndReadingCycle(bool alcCheck)
{
    if (LoggingOn)
        WriteLiveLogRecord();
    if (AutoLCZ == 1 && TrigSource == 1)
        ReadBackFunction();
    if (alcCheck)
        CheckALC();
    if ((CurrentPage == Page::MeasDisplay || CurrentPage == Page::BinMeas) && MeasRange >= 10 && MeasRange <= 18)
        ReadBackRange();
    if (SingleShotPoll) {
        SingleShotPoll = false;
        LCRTimer->stop();
    }
    NextFetch = 1;
}

void TLCRForm::CheckALC()
{
    if (ALCOn != 1) {
        panel_->ShowAlcFailure(false);
        return;
    }
    SendCommand(QStringLiteral("DISP:LINE?"));
    if (ReadReply() != QLatin1String("NULL")) {
        panel_->ShowAlcFailure(true);
        if (TrigSource != 1 && !ALCTimer->isActive()) {
            ALCErrorTicks = 1;
            ALCTimer->start();
        }
    } else {
        panel_->ShowAlcFailure(false);
        ALCTimer->stop();
        ALCErrorTicks = 1;
    }
}

void TLCRForm::ALCTimerTimer()
{
    if (++ALCErrorTicks >= 6) {
        ALCTimer->stop();
        panel_->ShowAlcFailure(false);
    }
}
