// The keypad: typing a number into the selected field and committing it,
// scaled and clamped, through the field's setting handler.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "panel/core/EntryRules.h"
#include "platform/core/Convert.h"
#include "platform/Dialogs.h"

#include <QLabel>

bool FrontPanel::NumberTyped() const { return !InputValuePan->isHidden(); }

void FrontPanel::CloseNumericEntry()
{
    InputValuePan->hide();
    st_.EntryNegative = false;
    st_.EntryText.clear();
    InputValueEdit->clear();
}

void FrontPanel::NumericKeyPressed(int code)
{
    if (!st_.PowerOn)
        return;
    const bool closeKey = code == Entry::Esc || code == Entry::Enter;
    if (closeKey && core_->CursorField() == 0)
        return;
    const bool entryField = Entry::IsEntryField(core_->CurrentPage(), core_->CursorField());

    if (!closeKey) {
        if (!entryField || code < 1 || code > Entry::Minus)
            return;
        if (!NumberTyped()) {
            st_.EntryText.clear();
            InputValueEdit->clear();
            InputValuePan->show();
            // AVG has no units: its keys stay Incr and Decl.
            if (!(core_->CurrentPage() == Page::MeasSetup && core_->CursorField() == 12))
                SoftKeyPressed(0);
        }
        const Entry::Text next = Entry::Edit({st_.EntryText, st_.EntryNegative}, code, Settings().MeasFunction == Function::Dcr);
        st_.EntryText = next.text;
        st_.EntryNegative = next.negative;
        InputValueEdit->setText(st_.EntryText);
        return;
    }

    if (!NumberTyped()) {
        if (code == Entry::Esc)
            SwitchPage(SendMode::Redraw);
        return;
    }
    if (code == Entry::Enter && !CommitNumericEntry())
        return; // not a number: the entry stays open for a correction or Esc
    CloseNumericEntry();
    if (entryField && (st_.ActiveSoftKey == 0 || st_.ActiveSoftKey == 5))
        SoftKeyPressed(0);
}

bool FrontPanel::CommitNumericEntry()
{
    if (!hooks_.linkOnline())
        return true;
    double v = 0;
    try {
        v = StrToFloat(st_.EntryText);
    } catch (const ConversionError& e) {
        // Handled here so that the Enter key still restarts the poll timer it paused.
        Dialogs::Warning(e.Message());
        return false;
    }

    if (Entry::IsCompField(core_->CurrentPage(), core_->CursorField())) {
        const int field = core_->CurrentPage() == Page::MeasSetup ? 15 : core_->CursorField();
        Entry::CompEntry e = Entry::CompValue(v, st_.EntryUnit, field, st_.CompMode, Settings().MeasFunction);
        // The limit words hold every typed value; only the nominal's word is 32 bits.
        if (field == 14 || field == 15)
            e = Entry::FitWord(e, field, st_.CompMode, Settings().MeasFunction);
        StoreCompValue(e.value, e.unit, core_->CursorField(), QStringLiteral("Now"), SendMode::Send);
        st_.EntryUnit = 1;
        return true;
    }
    switch (core_->CursorField()) {
    case 2:
        SetFrequency(Entry::Saturated(Entry::FrequencyValue(v, st_.FreqKHzUnit)), ArgKind::Value);
        st_.FreqKHzUnit = false;
        break;
    case 3:
        SetLevel(Entry::Saturated(Entry::LevelValue(v, st_.LevelIsCurrent, st_.LevelMicroAmp, st_.LevelMilliVolt)), ArgKind::Value,
                 SendMode::Send);
        if (st_.LevelIsCurrent)
            st_.LevelMicroAmp = false;
        else
            st_.LevelMilliVolt = false;
        break;
    case 5:
        SetBias(int(Entry::BiasValue(v)), ArgKind::Value);
        break;
    case 7:
        SetTriggerDelay(int(Entry::DelayValue(v, st_.DelayMilliSec)));
        // Read in seconds again until the ms key is pressed once more.
        st_.DelayMilliSec = false;
        break;
    case 12:
        core_->SetSetting(&PanelSettings::AvgCount, int(Entry::AverageValue(v)));
        SetAveraging(Settings().AvgCount);
        break;
    default:
        break;
    }
    return true;
}
