// Source resistance, DC bias, trigger delay and averaging: settings shown only
// on MEAS SETUP.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "common/MeasText.h"
#include "platform/Pictures.h"

#include <QLabel>

namespace {
// Index 0 is only a filler, so codes 1 to 3 index the table directly. The same text builds the
// picture name, the command and the reply to expect.
constexpr const char* kSourceOhms[4] = {"", "30", "50", "100"};
// Bias presets in 0.01 V: OFF, +2.00 V, +1.50 V, -1.50 V, -2.00 V.
constexpr int32_t kBiasPresets[5] = {0, 200, 150, -150, -200};
} // namespace

void FrontPanel::SetSourceResistance(int code, SendMode mode)
{
    // Leaves before the table is indexed, so a bad code changes neither picture, setting nor
    // instrument.
    if (code < 1 || code > 3)
        return;
    const QString ohms = QString::fromLatin1(kSourceOhms[code]);
    const QString picture = CellPicture(QStringLiteral("SRC") + ohms, CursorOn(2, 4));
    if (mode == SendMode::Send)
        core_->SetAndVerify(QStringLiteral("VOLT:SRES ") + ohms, QStringLiteral("LEV:SRES?"), ohms);
    MeasSetupSRCIma->LoadFromFile(picture);
    core_->SetSetting(&PanelSettings::SourceRes, code);
}

void FrontPanel::SetBias(int arg, ArgKind kind)
{
    // Only a preset is an index into the table. With the other kind, arg is already the bias in
    // 0.01 V and skips this test.
    if (kind == ArgKind::Preset && (arg < 0 || arg > 4))
        return;
    const int32_t bias = kind == ArgKind::Preset ? kBiasPresets[arg] : arg;
    core_->SetSetting(&PanelSettings::DCBias, bias);
    QString shown, expected;
    if (bias == 0) {
        shown = QStringLiteral(" OFF");
        expected = QStringLiteral("OFF");
    } else {
        const QString t = FormatDecimals(bias * 0.01, 2);
        // The leading blank serves twice: it pads the label and separates the command word from
        // its value in BIAS below.
        shown = QStringLiteral(" ") + t + QStringLiteral("V");
        // The reply is expected with an explicit plus sign, which the command leaves out. Preset 1
        // gives 200, so "BIAS 2.00V" is sent and "+2.00" must come back.
        expected = bias > 0 ? QStringLiteral("+") + t : t;
    }
    MeasSetupBiasLab->setText(shown);
    core_->SetAndVerify(QStringLiteral("BIAS") + shown, QStringLiteral("BIAS?"), expected);
}

void FrontPanel::SetTriggerDelay(int ms)
{
    // The command is always in seconds, held at 60, whatever unit the label uses. A delay of 1500
    // ms is sent as 1.500 and shown as " 1.500 S".
    const double seconds = qMin(ms * 0.001, 60.0);
    const QString t = FormatDecimals(seconds, 3);
    // The number and its unit agree: whole milliseconds only while the delay
    // was given in ms, otherwise seconds.
    const bool inMs = st_.DelayMilliSec && ms < 1000;
    core_->SetSetting(&PanelSettings::TrigDelay, ms);
    MeasSetupDelayLab->setText(QStringLiteral(" ") + (inMs ? QString::number(ms) + QStringLiteral(" mS")
                                                           : t + QStringLiteral(" S")));
    core_->SetAndVerify(QStringLiteral("TRIG:DLY ") + t, QStringLiteral("TRIG:DLY?"), t + QStringLiteral("S"));
}

void FrontPanel::SetAveraging(int count)
{
    core_->SetSetting(&PanelSettings::AvgCount, count);
    const QString n = QString::number(count);
    MeasSetupAvgLab->setText(QStringLiteral(" ") + n);
    core_->SetAndVerify(QStringLiteral("APER ") + n, QStringLiteral("APER:AVG?"), n);
}
