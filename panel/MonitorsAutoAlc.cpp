// The two monitor parameters (with the NOMINAL row they bring up on MEAS
// SETUP), automatic LCZ and ALC.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "common/Families.h"
#include "platform/LcdStyle.h"
#include "platform/Pictures.h"

#include <QLabel>

using namespace Families;

namespace {
// word is both the argument sent and the reply expected. shown is empty for the monitors drawn as
// pictures, and the stem and picture names are empty for those drawn as text, so IsPictureMonitor
// must agree with this table.
struct MonitorRow { const char* word; const char* shown; const char* setupStem; const char* dispPicture;
                    const char* enlaPicture; };
// MonitorCode 0..14: word sent and expected, name shown, pictures of ABS, PER, THR, THD.
constexpr MonitorRow kMonitors[15] = {
    {"OFF", "OFF", "", "", ""},
    {"Z", "Z", "", "", ""},
    {"D", "D", "", "", ""},
    {"Q", "Q", "", "", ""},
    {"VAC", "Vac", "", "", ""},
    {"IAC", "Iac", "", "", ""},
    {"ABS", "", "ABS", "MeasDispMonABS.bmp", "EnlaDispMonABS.bmp"},
    {"PER", "", "REL", "MeasDispMonREL.bmp", "EnlaDispMonREL.bmp"},
    {"THR", "", "0r", "MeasDispFunc8.bmp", "BinEnlaDispFunc8.bmp"},
    {"THD", "", "0d", "MeasDispFunc8.bmp", "BinEnlaDispFunc8.bmp"},
    {"R", "R", "", "", ""},
    {"X", "X", "", "", ""},
    {"G", "G", "", "", ""},
    {"B", "B", "", "", ""},
    {"Y", "Y", "", "", ""},
};
} // namespace

void FrontPanel::SetMonitor(const QString& which, int code)
{
    // Keeps the index inside the 15 rows of kMonitors; a code outside 0 to 14 changes nothing on
    // screen, in the settings or on the instrument.
    if (code < 0 || code > 14)
        return;
    // Any name other than Mon1 is handled as the second monitor.
    const bool first = which == QLatin1String("Mon1");
    PictureBox* dispIma = first ? MeasDispMon1Ima : MeasDispMon2Ima;
    QLabel* dispLab = first ? MeasDispMon1Lab : MeasDispMon2Lab;
    QLabel* dispValue = first ? MeasDispMon1ValueSta : MeasDispMon2ValueSta;
    PictureBox* dispUnit = first ? MeasDispMon1UnitIma : MeasDispMon2UnitIma;
    PictureBox* enlaIma = first ? EnlaDispMon1Ima : EnlaDispMon2Ima;
    QLabel* enlaLab = first ? EnlaDispMon1Lab : EnlaDispMon2Lab;
    QLabel* enlaValue = first ? EnlDispMon1ValueSta : EnlDispMon2ValueSta;
    PictureBox* enlaUnit = first ? EnlaDispMon1UnitIma : EnlaDispMon2UnitIma;
    PictureBox* setupIma = first ? MeasSetupMon1Ima : MeasSetupMon2Ima;
    QLabel* setupLab = first ? MeasSetupMon1Lab : MeasSetupMon2Lab;
    const MonitorRow& m = kMonitors[code];

    if (code == 0) {
        // With the monitor off, its readings and units vanish from both display pages, but the
        // setup label stays so that the field can still read OFF.
        ShowAll({dispIma, dispLab, dispValue, dispUnit, enlaIma, enlaLab, enlaValue, enlaUnit, setupIma}, false);
        setupLab->show();
    } else {
        const bool picture = IsPictureMonitor(code);
        // Picture and text stand for the same parameter, so one set is shown exactly when the
        // other is hidden.
        ShowAll({dispIma, setupIma, enlaIma}, picture);
        ShowAll({dispLab, setupLab, enlaLab}, !picture);
        ShowAll({dispValue, dispUnit, enlaValue, enlaUnit}, true);
    }
    if (IsPictureMonitor(code)) {
        // The setup picture comes in a version chosen by whether the cursor is on this monitor's
        // field, 13 for Mon1 and 14 for Mon2.
        setupIma->LoadFromFile(CellPicture(QString::fromLatin1(m.setupStem), CursorOn(2, first ? 13 : 14)));
        dispIma->LoadFromFile(PictureFile(QString::fromLatin1(m.dispPicture)));
        enlaIma->LoadFromFile(PictureFile(QString::fromLatin1(m.enlaPicture)));
    } else {
        // For code 0 this also writes OFF into the hidden display label, whose text LogCaptionsOf
        // still reads.
        ShowText({dispLab, setupLab, enlaLab}, QStringLiteral(" ") + QString::fromLatin1(m.shown));
    }

    const QString header = first ? QStringLiteral("FUNC:MON1") : QStringLiteral("FUNC:MON2");
    const QString word = QString::fromLatin1(m.word);
    // Code 4 on Mon1 sends "FUNC:MON1 VAC", asks "FUNC:MON1?" and expects "VAC", while the labels
    // show " Vac".
    core_->SetAndVerify(header + QStringLiteral(" ") + word, header + QStringLiteral("?"), word);
    core_->SetSetting(first ? &PanelSettings::Mon1Param : &PanelSettings::Mon2Param, code);

    // Reads the code stored just above, so the order matters. Both monitors are tested because the
    // NOMINAL row must stay while either one needs it.
    if (IsNominalMonitor(Settings().Mon1Param) || IsNominalMonitor(Settings().Mon2Param)) {
        if (MeasSetupNomLab1->isHidden())
            ShowAll({MeasSetupNomLab1, MeasSetupNomLab, MeasSetupNomIma}, true);
        StoreCompValue(Settings().CompNominal, Settings().CompNomUnit, 15, QString(), SendMode::Redraw);
        Lcd::SetFontColour(MeasSetupNomLab, Lcd::Lime);
    } else {
        ShowAll({MeasSetupNomLab1, MeasSetupNomLab, MeasSetupNomIma}, false);
    }
}

void FrontPanel::SetAutoLCZOrALC(const QString& which, int on)
{
    // Any value other than 1 counts as off.
    const QString onText = on == 1 ? QStringLiteral("ON") : QStringLiteral("OFF");
    if (which == QLatin1String("LCZ")) {
        if (on == 1)
            SetMeasFunction(17);
        MeasSetupLczLab->setText(QStringLiteral(" ") + onText);
        core_->SetSetting(&PanelSettings::AutoLCZ, on);
        core_->SetAndVerify(QStringLiteral("FUNC:IMP:AUTO ") + onText, QStringLiteral("FUNC:IMP:AUTO?"), onText);
        // Relies on AutoLCZ having been stored above; the function is read back only when
        // automatic selection is on.
        if (Settings().AutoLCZ == 1)
            core_->ReadBackFunction();
        return;
    }
    if (which != QLatin1String("ALC"))
        return;
    if (on == 1) {
        // ALC is taken only when the instrument reports it on: up to four resends.
        core_->SendCommand(QStringLiteral("LEV:ALC 1"));
        core_->SendCommand(QStringLiteral("LEV:ALC?"));
        QString reply = core_->ReadReply().toUpper();
        // The first attempt was made above. Passes 0 to 3 each resend and ask again; if the reply
        // is still not ON at pass 4, the return leaves the label, ALCOn and the level untouched.
        for (int resend = 0; reply != QLatin1String("ON"); ++resend) {
            if (resend == 4)
                return;
            core_->SendCommand(QStringLiteral("LEV:ALC ON"));
            core_->Wait(core_->BaudPick(400, 200));
            core_->SendCommand(QStringLiteral("LEV:ALC?"));
            reply = core_->ReadReply().toUpper();
        }
    } else {
        // Unlike switching on, this path does not look at a result: the label and the setting
        // follow in any case.
        core_->SetAndVerify(QStringLiteral("LEV:ALC 0"), QStringLiteral("LEV:ALC?"), QStringLiteral("OFF"));
    }
    MeasSetupAlcLab->setText(QStringLiteral(" ") + onText);
    core_->SetSetting(&PanelSettings::ALCOn, on);
    // The stored level goes through SetLevel again, after ALCOn has its new value, so that
    // SetLevel works with the new ALC state.
    SetLevel(Settings().TestLevel, ArgKind::Value, SendMode::Redraw);
}
