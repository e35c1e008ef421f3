/*
 * Finds out which instrument is on the port and prepares it for a session. The reply is parsed and
 * its model looked up for a maximum frequency; an empty lookup means an unknown model and ends the
 * work before any setting goes out.
 */
#include "link/core/IdentifyInstrument.h"

#include "link/core/InstrumentCore.h"

namespace {
constexpr int kTries = 5;
// Waits after "*IDN?" (1200 baud, other rates): first try, later tries.
constexpr int kFirstWait[2] = {300, 100};
constexpr int kLaterWait[2] = {400, 200};

struct SystemSetting {
    const char* setting;
    const char* query;
    const char* expected;
};

// SetAndVerify compares these read-backs in upper case, hence "FETCH" for the "fetch" that was
// sent.
constexpr SystemSetting kSystemSettings[] = {
    {"SYST:SHAK OFF", "SYST:SHAK?", "OFF"},
    {"SYST:CODE OFF", "SYST:CODE?", "OFF"},
    {"SYST:RES fetch", "SYST:RES?", "FETCH"},
};
} // namespace

namespace Identify {
Result Instrument(InstrumentCore& core, const std::function<void(const InstrumentIdentity&)>& known)
{
    const int rate = core.BaudPick(0, 1);
    QString reply;
    // SendCommand adds its own query pause to each try, so a silent instrument at 1200 baud costs
    // 5 * 300 + 300 + 4 * 400 = 3400 ms.
    for (int attempt = 0; attempt < kTries && reply.isEmpty(); ++attempt) {
        core.SendCommand(QStringLiteral("*IDN?"));
        core.Wait(attempt == 0 ? kFirstWait[rate] : kLaterWait[rate]);
        reply = core.ReadReply();
    }
    Result result;
    // The outcome is still NoReply, the default of Result.
    if (reply.isEmpty())
        return result;

    result.identity = ParseIdentity(reply);
    result.maxFreqText = ModelMaxFreqText(result.identity.model);
    if (result.maxFreqText.isEmpty()) {
        result.outcome = Outcome::UnknownModel;
        return result;
    }
    result.outcome = Outcome::Identified;
    if (known)
        known(result.identity);
    // SetAndVerify returns nothing, so an option that fails to verify leaves the outcome at
    // Identified.
    for (const SystemSetting& s : kSystemSettings)
        core.SetAndVerify(QString::fromLatin1(s.setting), QString::fromLatin1(s.query),
                          QString::fromLatin1(s.expected));
    return result;
}
} // namespace Identify
