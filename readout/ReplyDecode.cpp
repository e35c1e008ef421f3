// A complete poll reply into the texts of the last reading, and those texts
// onto the display pages, the list or sweep result row and the service strip.
#include "app/LCRForm.h"
#include "common/Lookups.h"
#include "common/MeasText.h"
#include "link/ServiceTerminal.h"
#include "platform/LcdStyle.h"
#include "platform/Grid.h"
#include "platform/Pictures.h"
#include "readout/core/ReplyParse.h"
#include "readout/core/UnitFit.h"

#include <QComboBox>
#include <QLabel>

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

void WriteLabel(QLabel* label, const QString& text, int size) 
{
    Lcd::SetPointSize(label, size);
    label->setText(text);
}
} // namespace

void TLCRForm::DecodeFetchReply(const QString& reply)
{
    const bool runPage = ReplyOnRunPage();
    // With ALC on, the first two triggers of a run only let the level settle.
    if (runPage && ALCOn == 1 && ALCTrigCount < 2)
        return;

    if (!runPage && TrigSource != 1 && AutoLCZ == 1)
        ReadBackFunction();
    const ReadingContext who = Core->WhoseReading();
    const int function = who.function;

    const ParsedReply parsed = ParseFetchReply(reply, LastCommand, who, CompOn == 1);
    // What was read before a bad field stays, in the order it was read.
    for (int slot : {0, 1})
        if (parsed.taken[slot])
            ResultText[slot] = parsed.slot[slot];
    if (parsed.hasComparator) {
        ResultText[4] = parsed.comparator;
        ShowComparatorResult(ResultText[4]);
    }
    for (int slot : {2, 3})
        if (parsed.taken[slot])
            ResultText[slot] = parsed.slot[slot];
    if (parsed.bad) {
        BadReply = true;
        return;
    }
    const bool dcr = who.dcr;
    const int mon1 = parsed.mon1;
    const int mon2 = parsed.mon2;
    const int* order = parsed.order;
    const int count = parsed.count;

    // The list's result row takes the reading whole, then it is judged.
    const bool listRow = runPage && !SweepMode;
    QString rowTexts[4];
    for (int i = 0; i < count; ++i) {
        const int slot = order[i];
        if (slot == 1 && dcr)
            break;
        const int monitor = slot == 2 ? mon1 : slot == 3 ? mon2 : 0;
        const UnitFit fit = FitResultToUnit(slot, function, monitor, ResultText[slot]);
        ResultText[slot] = fit.text;
        if (listRow)
            rowTexts[slot] = ResultText[slot];
        else if (runPage)
            ShowSlotInRunRow(slot);
        else
            ShowSlotOnPanel(slot, function, monitor, fit.displayNumber, fit.picture);
        terminal_->ShowValue(slot, ResultText[slot]);
    }
    if (listRow)
        RecordListRow(rowTexts);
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

void TLCRForm::ShowSlotInRunRow(int slot)
{
    int row = 0;
    if (SweepRun == 1)
        row = CurrentPoint;
    else if (SweepRun == 2)
        row = CurrentPoint + SweepPointCount;
    if (row > 0)
        SweepResultGrid->SetCell(4 + slot, row, ResultText[slot]);
}
