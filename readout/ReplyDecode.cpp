// A complete poll reply into the texts of the last reading, and those texts
// onto the display pages, the list or sweep result row and the service strip.
#include "app/LCRForm.h"
#include "link/core/ListRun.h"
#include "panel/FrontPanel.h"
#include "common/Lookups.h"
#include "common/MeasText.h"
#include "link/ServiceTerminal.h"
#include "platform/LcdStyle.h"
#include "platform/Grid.h"
#include "platform/Pictures.h"
#include "readout/core/ReplyParse.h"
#include "readout/core/UnitFit.h"
#include "sweepgraph/core/SweepResultTable.h"

#include <QComboBox>
#include <QLabel>

void TLCRForm::DecodeFetchReply(const QString& reply)
{
    const bool run = ReplyToRun();
    // With ALC on, the first two triggers of a run only let the level settle.
    if (run && ALCOn == 1 && ALCTrigCount < 2)
        return;

    if (!run && TrigSource != 1 && AutoLCZ == 1)
        ReadBackFunction();
    const ReadingContext who = Core->WhoseReading();
    const int function = who.function;

    const ParsedReply parsed = ParseFetchReply(reply, LastCommand, who, panel_->CompOn());
    // What was read before a bad field stays, in the order it was read.
    for (int slot : {0, 1})
        if (parsed.taken[slot])
            ResultText[slot] = parsed.slot[slot];
    if (parsed.hasComparator) {
        ResultText[4] = parsed.comparator;
        panel_->ShowComparatorResult(ResultText[4]);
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
    const bool listRow = run && !SweepMode;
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
        else if (run)
            ShowSlotInRunRow(slot);
        else
            panel_->ShowSlot(slot, function, monitor, fit.displayNumber, fit.picture);
        terminal_->ShowValue(slot, ResultText[slot]);
    }
    if (listRow)
        RecordListReply(*Core, rowTexts[0], rowTexts[1], rowTexts[2], rowTexts[3]);
}

void TLCRForm::ShowSlotInRunRow(int slot)
{
    int row = 0;
    if (SweepRun == 1)
        row = CurrentPoint;
    else if (SweepRun == 2)
        row = CurrentPoint + SweepPointCount;
    if (row > 0)
        SweepResultTable_->SetCell(4 + slot, row, ResultText[slot]);
}
