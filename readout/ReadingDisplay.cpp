// What the reading cycle reports, on screen: a reading on the display pages
// and in the service strip, the range read back, the ALC error.
#include "app/LCRForm.h"
#include "platform/LcdStyle.h"
#include "platform/Pictures.h"
#include "readout/core/ReplyDecode.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// Where each slot of a reading is shown on the three display pages, with the
// label font sizes for a number and for "OVERLOAD".
struct PanelTarget {
    QLabel* TLCRForm::*label;
    PictureBox* TLCRForm::*picture;
    int numberSize;
    int overloadSize;
};

constexpr PanelTarget kPrimaryTargets[] = {
    {&TLCRForm::MeasDispFunc1ValueSta, &TLCRForm::MeasDispFunc1UnitIma, 40, 26},
    {&TLCRForm::EnlaDispFunc1ValueSta, &TLCRForm::EnlaDispFunc1UnitIma, 52, 34},
    {&TLCRForm::BinMeasFunc1ValueSta, &TLCRForm::BinMeasFunc1UnitIma, 28, 18},
};
constexpr PanelTarget kSecondaryTargets[] = {
    {&TLCRForm::MeasDispFunc2ValueSta, &TLCRForm::MeasDispFunc2UnitIma, 40, 26},
    {&TLCRForm::EnlaDispFunc2ValueSta, &TLCRForm::EnlaDispFunc2UnitIma, 52, 34},
    {&TLCRForm::BinMeasFunc2ValueSta, &TLCRForm::BinMeasFunc2UnitIma, 28, 18},
};
constexpr PanelTarget kMon1Targets[] = {
    {&TLCRForm::MeasDispMon1ValueSta, &TLCRForm::MeasDispMon1UnitIma, 19, 10},
    {&TLCRForm::EnlDispMon1ValueSta, &TLCRForm::EnlaDispMon1UnitIma, 32, 18},
};
constexpr PanelTarget kMon2Targets[] = {
    {&TLCRForm::MeasDispMon2ValueSta, &TLCRForm::MeasDispMon2UnitIma, 19, 10},
    {&TLCRForm::EnlDispMon2ValueSta, &TLCRForm::EnlaDispMon2UnitIma, 32, 18},
};

// Functions whose secondary value has a unit picture (Rs, Rp, X, the angles).
constexpr int kSecondaryWithUnit[] = {1, 3, 5, 7, 11, 13, 14};

bool SecondaryHasUnit(int functionCode)
{
    for (int code : kSecondaryWithUnit)
        if (code == functionCode)
            return true;
    return false;
}

QLineEdit* TLCRForm::*const kStripEdits[] = {&TLCRForm::PrimaryEdit, &TLCRForm::SecondEdit, &TLCRForm::Mon1Edit,
                                              &TLCRForm::Mon2Edit};

void WriteLabel(QLabel* label, const QString& text, int size) 
{
    Lcd::SetPointSize(label, size);
    label->setText(text);
}
} // namespace

void TLCRForm::ShowReading(const Reading& reading)
{
    const DecodedReply& d = reading.decoded;
    for (int i = 0; i < d.fitted; ++i) {
        const int slot = d.slot[i];
        if (!reading.who.runPage)
            ShowSlotOnPanel(slot, reading.who.function, d.MonitorOf(slot), d.fit[i].displayNumber, d.fit[i].picture);
        (this->*kStripEdits[slot])->setText(d.fit[i].text);
    }
}

void TLCRForm::ShowAutoRange(int index)
{
    const QString text = QStringLiteral(" [%1]  AUTO").arg(index);
    if (MeasDispRangeLab->text() != text)
        ShowText({MeasDispRangeLab, MeasSetupRangeLab, BinMeasRangeLab}, text);
}

void TLCRForm::ShowAlcStatus(bool failing)
{
    if (failing)
        ALCErrorLab->setText(QStringLiteral("Failed !  ALC can,t regulate ! "));
    ALCErrorLab->setVisible(failing);
}

void TLCRForm::ShowSlotOnPanel(int slot, int function, int monitor, const QString& number, const QString& picture)
{
    const QString path = GraphViewDir + picture;
    const bool overload = number == QLatin1String("OVERLOAD");
    if (slot <= 1) {
        const bool secondary = slot == 1;
        const bool unitShown = !secondary || SecondaryHasUnit(function);
        for (const PanelTarget& t : secondary ? kSecondaryTargets : kPrimaryTargets) {
            PictureBox* ima = this->*t.picture;
            if (secondary)
                ima->setVisible(unitShown);
            if (unitShown)
                ima->LoadFromFile(path);
            QLabel* label = this->*t.label;
            if (secondary)
                label->show();
            WriteLabel(label, number, overload ? t.overloadSize : t.numberSize);
        }
        return;
    }
    const bool unitShown = monitor != 0 && monitor != 2 && monitor != 3 && function != Function::Dcr;
    const bool small = overload || number == QLatin1String("--------");
    for (const PanelTarget& t : slot == 2 ? kMon1Targets : kMon2Targets) {
        PictureBox* ima = this->*t.picture;
        ima->setVisible(unitShown);
        if (unitShown)
            ima->LoadFromFile(path);
        QLabel* label = this->*t.label;
        if (monitor != 0)
            WriteLabel(label, number, small ? t.overloadSize : t.numberSize);
        else
            label->hide();
    }
}
