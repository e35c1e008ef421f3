// The two settings the instrument can change by itself: the function under
// automatic LCZ and the range index in AUTO range. The queries go straight to
// the port so that LastCommand keeps naming the poll query.
#include "app/LCRForm.h"
#include "panel/FrontPanel.h"
#include "common/Lookups.h"
#include "platform/core/SerialLink.h"

#include <QLabel>

namespace {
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

void TLCRForm::ReadBackFunction()
{
    const bool slow = SelectedBaud == 1;
    LCRCom->WriteText("FUNC?\n");
    Wait(slow ? 100 : 50);
    QString reply = ReadReply();
    for (int repeat = 0; reply.isEmpty(); ++repeat) {
        if (repeat == 3)
            return;
        LCRCom->WriteText("FUNC?\n");
        Wait(slow ? 200 : 100);
        reply = ReadReply();
    }
    // A garbled reply would otherwise switch the panel to Cs-Rs and read every
    // following value in the wrong unit; the next reading cycle asks again.
    if (!NamesAFunction(reply))
        return;
    MeasFunction = FunctionNameToCode(reply);
    panel_->TakeAutoLczFunction(MeasFunction);
}

void TLCRForm::ReadBackRange()
{
    const QByteArray query = MeasFunction == Function::Dcr ? QByteArray("FUNC:DCR:RANG?\n") : QByteArray("FUNC:IMP:RANG?\n");
    QString reply;
    for (int attempt = 0; attempt < 5; ++attempt) {
        (void)LCRCom->ReadText();
        LCRCom->WriteText(query);
        Wait(SelectedBaud == 1 ? 100 : 50);
        reply = ReadReply();
        if (reply.size() <= 1)
            break;
    }
    if (reply.size() != 1 || reply[0] < QLatin1Char('0') || reply[0] > QLatin1Char('8'))
        return;
    const int digit = reply[0].unicode() - '0';
    MeasRange = 10 + digit;
    const QString text = QStringLiteral(" [%1]  AUTO").arg(digit);
    panel_->ShowRangeText(text);
}
