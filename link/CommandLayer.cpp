// The one path by which commands go to the instrument and awaited replies come
// back: SendCommand, ReadReply, SetAndVerify and the read-back text of numbers.
#include "app/LCRForm.h"
#include "common/QueryText.h"
#include "common/Lookups.h"
#include "platform/core/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Pictures.h"
#include "platform/core/SerialLink.h"
#include "platform/core/Sleep.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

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
struct Wait { int slow; int fast; };
constexpr Wait kQueryPause {300, 50};
constexpr Wait kSettingPause {200, 100};
constexpr Wait kLongSettle {800, 400};
constexpr Wait kResendWait {400, 200};
} // namespace

static int Pick(const TLCRForm* f, Wait w) { return f->SelectedBaud == 1 ? w.slow : w.fast; }

void TLCRForm::SendCommand(const QString& command)
{
    if (command.isEmpty())
        return;
    const bool poll = IsPollQuery(command);
    bool stoppedTimer = false;
    if (LCRTimer->isActive() && !poll) {
        LCRTimer->stop();
        stoppedTimer = true;
    }
    if (!LCRCom->Active()) {
        Dialogs::Warning(QStringLiteral("''") + ModelName + QStringLiteral("'' ComPort Off_Line !"));
        LockCompIma->hide();
        SetStatusText(QStringLiteral(" ComPort Off_Line "));
        ALCErrorLab->hide();
        ALCErrorTicks = 1;
        ALCTimer->stop();
        return;
    }
    LastCommand.clear();
    (void)LCRCom->ReadText();
    LastCommand = command;
    LCRCom->WriteText(command.toLatin1() + '\n');
    if (!poll)
        SleepMs(Pick(this, IsQuery(command) ? kQueryPause : kSettingPause));
    if (stoppedTimer && !VerifyBusy) {
        LCRTimer->start();
        PollReady = true;
    }
}

QString TLCRForm::ReadReply()
{
    RxBuffer.clear();
    QByteArray reply = LCRCom->ReadText();
    // At most four more reads, back to back, while the line feed is missing.
    for (int extra = 0; extra < 4 && !reply.endsWith('\n'); ++extra) {
        const QByteArray more = LCRCom->ReadText();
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
QString NormalizeReadBack(TLCRForm* f, const QString& query, const QString& reply, bool firstRead)
{
    QString text = reply;
    const int n = static_cast<int>(reply.size());
    if (!reply.isEmpty()) {
        if (query == QLatin1String("FREQ?") && n == 12) {
            text = f->QueryReplyToText(reply, QStringLiteral("Freq"));
        } else if (query == QLatin1String("VOLT?") || query == QLatin1String("LEV:CURR?")) {
            const bool lengthFits = firstRead ? (n == 9 || n == 10) : (n == 9 || (n == 10 && f->ALCOn));
            if (lengthFits)
                text = f->QueryReplyToText(reply, query == QLatin1String("LEV:CURR?") ? QStringLiteral("Level(mA)")
                                                                                      : QStringLiteral("Level(V)"));
        } else if (query == QLatin1String("COMP:TOL:NOM?") && n == 11) {
            text = f->QueryReplyToText(reply, QStringLiteral("Nominal"));
        }
    }
    if (query != QLatin1String("FUNC?") && query != QLatin1String("COMP:TOL:NOM?"))
        text = text.toUpper();
    return text;
}
} // namespace

void TLCRForm::SetAndVerify(const QString& setting, const QString& query, const QString& expected)
{
    // Drain: a poll reply may still be on its way; take the timer over until done.
    if (LCRTimer->isActive() && !IsPollQuery(setting)) {
        VerifyBusy = true;
        LCRTimer->stop();
        if (!PollReady) {
            for (int i = 0; i < 8; ++i) {
                SleepMs(100);
                if (ReadReply().isEmpty())
                    break;
            }
        }
        PollReady = false;
    }

    const bool joined = !IsOneOf(query, kSeparateQueries);
    const QString line = joined ? setting + QStringLiteral(";:") + query : setting;
    try {
        SendCommand(line);
        if (joined) {
            if (line == QLatin1String("FUNC Z-thr;:FUNC?")) {
                SleepMs(200);
            } else {
                if (query == QLatin1String("FREQ?"))
                    WaitSettleTime();
                SleepMs(100);
            }
        }
        const bool dcrSettle = DCRSettlePending && line != QLatin1String("FUNC DCR");
        if (IsOneOf(query, kLongSettleQueries) || dcrSettle) {
            if (dcrSettle)
                DCRSettlePending = false;
            SleepMs(Pick(this, kLongSettle));
        }
        if (!joined)
            SendCommand(query);
        QString reply = NormalizeReadBack(this, query, ReadReply(), true);

        for (int resend = 0; reply != expected && resend < 4; ++resend) {
            SendCommand(line);
            if (query == QLatin1String("FREQ?"))
                WaitSettleTime();
            SleepMs(Pick(this, kResendWait));
            if (!joined)
                SendCommand(query);
            reply = NormalizeReadBack(this, query, ReadReply(), false);
        }
    } catch (const ConversionError& e) {
        // A read-back that is no number ends the exchange, but polling must go on.
        Dialogs::ShowError(e.Message());
    }

    if (VerifyBusy) {
        VerifyBusy = false;
        LCRTimer->start();
        PollReady = true;
    }
}

QString TLCRForm::QueryReplyToText(const QString& reply, const QString& kind)
{
    NominalContext ctx;
    if (SweepMode)
        ctx.functionCode = FunctionNameToCode(SweepGraphFunBox->currentText());
    else if (CurrentPage >= 7 && CurrentPage <= 9)
        ctx.functionCode = FunctionNameToCode(ListSetupGrid->Cell(1, CurrentStep));
    else
        ctx.functionCode = MeasFunction;
    ctx.measFunctionIsDcr = MeasFunction == 12;
    ctx.cursorOnDcrNominalField = (CurrentPage == 2 && CursorField == 15) || (CurrentPage == 5 && CursorField == 14);
    return ::QueryReplyToText(reply, kind, ctx);
}
