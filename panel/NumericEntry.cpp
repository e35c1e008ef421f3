// The keypad: typing a number into the selected field and committing it,
// scaled and clamped, through the field's setting handler.
#include "app/LCRForm.h"
#include "panel/core/EntryRules.h"
#include "platform/core/Convert.h"
#include "platform/Dialogs.h"

#include <QLabel>

bool TLCRForm::NumberTyped() const { return !InputValuePan->isHidden(); }

void TLCRForm::CloseNumericEntry()
{
    InputValuePan->hide();
    EntryNegative = false;
    EntryText.clear();
    InputValueEdit->clear();
}

void TLCRForm::NumericKeyPressed(int code)
{
    if (!PowerOn)
        return;
    const bool closeKey = code == Entry::Esc || code == Entry::Enter;
    if (closeKey && CursorField == 0)
        return;
    const bool entryField = Entry::IsEntryField(CurrentPage, CursorField);

    if (!closeKey) {
        if (!entryField || code < 1 || code > Entry::Minus)
            return;
        if (!NumberTyped()) {
            EntryText.clear();
            InputValueEdit->clear();
            InputValuePan->show();
            // AVG has no units: its keys stay Incr and Decl.
            if (!(CurrentPage == Page::MeasSetup && CursorField == 12))
                SoftKeyPressed(0);
        }
        const Entry::Text next = Entry::Edit({EntryText, EntryNegative}, code, MeasFunction == Function::Dcr);
        EntryText = next.text;
        EntryNegative = next.negative;
        InputValueEdit->setText(EntryText);
        return;
    }

    if (!NumberTyped()) {
        if (code == Entry::Esc)
            SwitchPage(QStringLiteral("NO_Send"));
        return;
    }
    if (code == Entry::Enter && !CommitNumericEntry())
        return; // not a number: the entry stays open for a correction or Esc
    CloseNumericEntry();
    if (entryField && (ActiveSoftKey == 0 || ActiveSoftKey == 5))
        SoftKeyPressed(0);
}

bool TLCRForm::CommitNumericEntry()
{
    if (!LinkOnline)
        return true;
    double v = 0;
    try {
        v = StrToFloat(EntryText);
    } catch (const ConversionError& e) {
        // Handled here so that the Enter key still restarts the poll timer it paused.
        Dialogs::Warning(e.Message());
        return false;
    }

    if (Entry::IsCompField(CurrentPage, CursorField)) {
        const int field = CurrentPage == Page::MeasSetup ? 15 : CursorField;
        Entry::CompEntry e = Entry::CompValue(v, EntryUnit, field, CompMode, MeasFunction);
        // The limit words hold every typed value; only the nominal's word is 32 bits.
        if (field == 14 || field == 15)
            e = Entry::FitWord(e, field, CompMode, MeasFunction);
        StoreCompValue(e.value, e.unit, CursorField, QStringLiteral("Now"), QStringLiteral("Send"));
        EntryUnit = 1;
        return true;
    }
    switch (CursorField) {
    case 2:
        SetFrequency(Entry::Saturated(Entry::FrequencyValue(v, FreqKHzUnit)), ArgKind::Value);
        FreqKHzUnit = false;
        break;
    case 3:
        SetLevel(Entry::Saturated(Entry::LevelValue(v, LevelIsCurrent, LevelMicroAmp, LevelMilliVolt)), ArgKind::Value,
                 QStringLiteral("Send"));
        if (LevelIsCurrent)
            LevelMicroAmp = false;
        else
            LevelMilliVolt = false;
        break;
    case 5:
        SetBias(int(Entry::BiasValue(v)), ArgKind::Value);
        break;
    case 7:
        SetTriggerDelay(int(Entry::DelayValue(v, DelayMilliSec)));
        // Read in seconds again until the ms key is pressed once more.
        DelayMilliSec = false;
        break;
    case 12:
        AvgCount = int(Entry::AverageValue(v));
        SetAveraging(AvgCount);
        break;
    default:
        break;
    }
    return true;
}
