// The soft-key dispatcher: what keys 1 to 5 do on the selected field, and what
// the five key pictures show (key 0 only redraws them).
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "panel/core/EntryRules.h"
#include "panel/core/SoftKeyTable.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"

#include <QTimer>
#include <QTabWidget>
#include <optional>

using SoftKeys::Kind;
using SoftKeys::Options;
using SoftKeys::Pictures;

// Nested in the panel, so that the handlers reach its state.
struct FrontPanel::Keys {

    // The pictures a key leaves on the five keys; nullopt keeps what they show.
    using Shown = std::optional<Pictures>;
    static inline const Shown kNoRedraw = std::nullopt;

    // The list and sweep tabs, entered from MEAS DISPLAY's title.
    static void EnterTab(FrontPanel& f, int page)
    {
        // SwitchPage takes no page number, so the hook is given the page first.
        f.hooks_.enterRunTab(page);
        f.SwitchPage(SendMode::Send);
    }

    // Looks up the page behind the key and goes there; target 0 means the key leads nowhere from
    // the current page.
    static Shown TitleKey(FrontPanel& f, int key)
    {
        if (key == 0)
            return SoftKeys::Titles(f.core_->CurrentPage());
        const int target = SoftKeys::TitleTarget(f.core_->CurrentPage(), key);
        if (target == 0)
            return kNoRedraw;
        // Targets from 7 up are the run tabs. They go through the hook instead of SetCurrentPage.
        if (target >= 7) {
            EnterTab(f, target);
        } else if (key == 1 && f.st_.EnlargeMode && f.core_->CurrentPage() != Page::MeasDisplay) {
            // While the enlarge mode is on, key 1 from another page returns to the enlarged
            // display. On MEAS DISPLAY itself the key takes the ordinary path below.
            f.EnterEnlargeDisplay();
        } else {
            // The page must be set before SwitchPage, which reads its target from the core rather
            // than from an argument.
            f.core_->SetCurrentPage(target);
            f.SwitchPage(SendMode::Send);
            if (target == 5)
                f.SetCompMode(f.st_.CompMode, SendMode::Send);
        }
        return kNoRedraw; // the new page has drawn its own title keys
    }

    static Shown FreqKey(FrontPanel& f, int key)
    {
        if (key == 0)
            return Options(Kind::Freq, 0);
        if (key != 1 && key != 2)
            return kNoRedraw;
        // The step stops at the highest preset the model allows, and a result of 0 means there is
        // no further preset. The key then changes and sends nothing.
        const int next = SoftKeys::StepFreqPreset(f.st_.FreqPreset, key == 1, SoftKeys::MaxFreqPreset(f.hooks_.modelName()));
        if (next == 0)
            return kNoRedraw;
        f.st_.FreqPreset = next;
        f.SetFrequency(f.st_.FreqPreset, FrontPanel::ArgKind::Preset);
        return Options(Kind::Freq, key);
    }

    // Keys 1 and 2 step the level preset up and down, keys 3 and 4 switch ALC on and off. Key 0
    // marks key 3 while ALC is on.
    static Shown LevelKey(FrontPanel& f, int key)
    {
        switch (key) {
        case 0: return Options(Kind::Level, f.Settings().ALCOn == 1 ? 3 : 0);
        case 1:
            // Current has presets 1 to 6 and voltage 1 to 7. At voltage preset 6 one more press
            // gives 7, and the next does nothing.
            if (f.st_.LevelPreset >= (f.st_.LevelIsCurrent ? 6 : 7))
                return kNoRedraw;
            ++f.st_.LevelPreset;
            f.SetLevel(f.st_.LevelPreset, FrontPanel::ArgKind::Preset, SendMode::Send);
            return Options(Kind::Level, 1);
        case 2:
            if (f.st_.LevelPreset <= 1)
                return kNoRedraw;
            --f.st_.LevelPreset;
            f.SetLevel(f.st_.LevelPreset, FrontPanel::ArgKind::Preset, SendMode::Send);
            return Options(Kind::Level, 2);
        case 3:
            f.SetAutoLCZOrALC(QStringLiteral("ALC"), 1);
            // ALC the instrument did not take is not shown as on.
            return Options(Kind::Level, f.Settings().ALCOn == 1 ? 3 : 0);
        case 4:
            f.SetAutoLCZOrALC(QStringLiteral("ALC"), 0);
            return Options(Kind::Level, 4);
        default: return kNoRedraw;
        }
    }

    static Shown LogKey(FrontPanel& f, int key)
    {
        if (key == 0)
            return SoftKeys::LogKeys(f.Settings().LoggingOn != 0);
        if (key != 1)
            return kNoRedraw;
        // Read before the setting is flipped: the store, the hook and the key picture all derive
        // the new state from this one value.
        const bool wasLogging = f.Settings().LoggingOn != 0;
        f.core_->SetSetting(&PanelSettings::LoggingOn, wasLogging ? 0 : 1);
        f.hooks_.liveLogSwitched(!wasLogging);
        return SoftKeys::LogKeys(!wasLogging);
    }

    // Works on the packed range code that SetMeasRange takes apart. Keys 1 to 3 put a mode on the
    // current index; keys 4 and 5 step the index and drop the mode, so from 15 key 4 gives the
    // fixed range 6.
    static Shown RangeKey(FrontPanel& f, int key)
    {
        if (key == 0)
            return Options(Kind::Range, 0);
        if (key < 1 || key > 5)
            return kNoRedraw;
        const bool hadMode = f.Settings().MeasRange >= 10;
        // Only the index is kept, so a new mode replaces the old one instead of adding to it: 15
        // with key 2 gives 35, not 45.
        int index = f.Settings().MeasRange % 10;
        switch (key) {
        case 1: index += 10; break; // AUTO
        case 2: index += 30; break; // HOLD
        case 3: index += 20; break; // NOM
        case 4:
            // At the top index the key still has an effect if a mode was on: 18 becomes the fixed
            // range 8. From a plain 8 nothing changes and nothing is sent.
            if (index < 8)
                ++index;
            else if (!hadMode)
                return kNoRedraw;
            break;
        case 5:
            // The same at the bottom: 10 becomes the fixed range 0, while a plain 0 is left alone.
            if (index > 0)
                --index;
            else if (!hadMode)
                return kNoRedraw;
            break;
        }
        f.core_->SetSetting(&PanelSettings::MeasRange, index);
        f.SetMeasRange(f.Settings().MeasRange, SendMode::Send);
        return Options(Kind::Range, key);
    }

    // Key 1 doubles the count and key 2 halves it, within 1 to 256.
    static Shown AvgKey(FrontPanel& f, int key)
    {
        if (key == 0)
            return Options(Kind::Avg, 0);
        if (key == 1) {
            if (f.Settings().AvgCount > 255)
                return kNoRedraw;
            // A typed count above 128 doubles to the largest count, 256.
            f.core_->SetSetting(&PanelSettings::AvgCount, std::min(f.Settings().AvgCount * 2, 256));
        } else if (key == 2) {
            if (f.Settings().AvgCount <= 1)
                return kNoRedraw;
            // Whole-number halving, so a typed count of 5 goes to 2 and then to 1. The check above
            // keeps it from reaching 0.
            f.core_->SetSetting(&PanelSettings::AvgCount, f.Settings().AvgCount / 2);
        } else {
            return kNoRedraw;
        }
        f.SetAveraging(f.Settings().AvgCount);
        return Options(Kind::Avg, key);
    }

    // A key on a comparator value field names its unit when it is one of the field's unit keys.
    static void TakeEntryUnit(FrontPanel& f, int key)
    {
        // Key 0 and keys beyond the field's unit count leave the unit chosen earlier in force.
        if (key >= 1 && key <= SoftKeys::UnitKeyCount(f.core_->CursorField(), f.Settings().MeasFunction))
            f.st_.EntryUnit = key;
    }

    static Shown LimitKey(FrontPanel& f, int key)
    {
        // Taken before the switch, so a key that edits no line below can still change the unit.
        TakeEntryUnit(f, key);
        switch (key) {
        case 0: return Options(Kind::Limit, 0);
        case 1: f.EditLimitTable(QStringLiteral("Delete")); return Options(Kind::Limit, 1);
        case 3: f.EditLimitTable(QStringLiteral("Delete_Line")); return Options(Kind::Limit, 3);
        case 5: f.EditLimitTable(QStringLiteral("Clear_Table")); return Options(Kind::Limit, 5);
        default: return kNoRedraw;
        }
    }

    static Shown CountKey(FrontPanel& f, int key)
    {
        const bool counting = f.st_.BinCounts[0] == 1;
        // A redraw becomes the key of the present state and runs its action again. Key 0 therefore
        // also starts or stops polling here, and is not a mere repaint.
        if (key == 0)
            key = counting ? 1 : 2;
        switch (key) {
        case 1:
            f.core_->PollIfInternalTrigger();
            f.ShowBinCount(1);
            return Options(Kind::Count, 1);
        case 2:
            f.core_->StopPolling();
            f.ShowBinCount(2);
            return Options(Kind::Count, 2);
        case 5:
            // Key 5 acts only while counting is on, and in both cases the key pictures stay as
            // they are.
            if (counting) {
                f.core_->PollIfInternalTrigger();
                f.ShowBinCount(5);
            }
            return kNoRedraw;
        default: return kNoRedraw;
        }
    }

    // An option field: key 0 marks the setting's key, keys 1..count choose.
    template <class Apply> static Shown OptionKey(Kind kind, int key, int marked, int count, Apply apply)
    {
        // `marked` counts from 1 like the keys. Callers whose setting starts at 0 add 1 here and
        // take it off again in `apply`: an AutoLCZ of 0 marks key 1.
        if (key == 0)
            return Options(kind, marked);
        if (key < 1 || key > count)
            return kNoRedraw;
        // The pressed key is marked whatever the handler made of it; a caller that must show the
        // real outcome checks the setting afterwards, as the ALC case does.
        apply(key);
        return Options(kind, key);
    }

    // Handles keys while no number is being typed. The function, monitor and open-test pickers
    // never get here, as SoftKeyPressed returns after serving them.
    static Shown FieldKey(FrontPanel& f, Kind kind, int key)
    {
        switch (kind) {
        case Kind::Title: return TitleKey(f, key);
        case Kind::Freq: return FreqKey(f, key);
        case Kind::Level: return LevelKey(f, key);
        case Kind::Log: return LogKey(f, key);
        case Kind::Range: return RangeKey(f, key);
        case Kind::Avg: return AvgKey(f, key);
        case Kind::Limit: return LimitKey(f, key);
        case Kind::Count: return CountKey(f, key);
        case Kind::Bins: return key == 0 ? Options(Kind::Bins, 0) : kNoRedraw;
        // A delay has no presets to choose; it is typed and then committed through UnitKey.
        case Kind::Delay: return key == 0 ? Options(Kind::Delay, 0) : kNoRedraw;
        case Kind::Nominal:
            // With nothing typed yet, the key only sets the unit for the entry to come, and the
            // same pictures are drawn for every key.
            TakeEntryUnit(f, key);
            return Options(Kind::Nominal, 0);
        case Kind::Trig:
            return OptionKey(kind, key, f.Settings().TrigSource, 4, [&](int k) { f.SetTriggerSource(k); });
        case Kind::Speed:
            return OptionKey(kind, key, f.Settings().MeasSpeed, 3, [&](int k) { f.SetSpeed(k); });
        case Kind::SrcRes:
            return OptionKey(kind, key, f.Settings().SourceRes, 3,
                             [&](int k) { f.SetSourceResistance(k, SendMode::Send); });
        case Kind::Bias: {
            if (key == 0) {
                // A preset bias is sent again; a typed one is only shown.
                const int marked = SoftKeys::BiasKey(f.Settings().DCBias);
                // Bias preset 0 sits on key 1, hence the 1 taken off both here and for a pressed
                // key.
                if (marked > 0)
                    f.SetBias(marked - 1, FrontPanel::ArgKind::Preset);
                return Options(kind, marked);
            }
            return OptionKey(kind, key, 0, 5, [&](int k) { f.SetBias(k - 1, FrontPanel::ArgKind::Preset); });
        }
        case Kind::AutoLcz:
            return OptionKey(kind, key, f.Settings().AutoLCZ + 1, 2, [&](int k) {
                f.SetAutoLCZOrALC(QStringLiteral("LCZ"), k - 1);
                // Key 1 switches the automatic choice off, so the function held in the settings is
                // applied again.
                if (k == 1)
                    f.SetMeasFunction(f.Settings().MeasFunction);
            });
        case Kind::Alc: {
            Shown shown = OptionKey(kind, key, f.Settings().ALCOn + 1, 2, [&](int k) { f.SetAutoLCZOrALC(QStringLiteral("ALC"), k - 1); });
            // Reads the setting back after the handler: if ALC was asked for with key 2 but is
            // still off, key 1 is marked.
            if (key >= 1 && key <= 2 && f.Settings().ALCOn == 0)
                shown = Options(kind, 1);
            return shown;
        }
        case Kind::Comp:
            return OptionKey(kind, key, f.st_.CompOn + 1, 2, [&](int k) { f.SetCompSwitch(QStringLiteral("COMP"), k - 1); });
        case Kind::Aux:
            // Keys are ignored while the comparator is off, but key 0 still draws the current
            // state.
            if (key != 0 && f.st_.CompOn != 1)
                return kNoRedraw;
            return OptionKey(kind, key, f.st_.CompAux + 1, 2, [&](int k) { f.SetCompSwitch(QStringLiteral("AUX"), k - 1); });
        case Kind::Mode:
            // Redraw mode shows the stored comparator mode without asking for it to be sent.
            if (key == 0)
                f.SetCompMode(f.st_.CompMode, SendMode::Redraw);
            return OptionKey(kind, key, f.st_.CompMode, 3, [&](int k) { f.SetCompMode(k, SendMode::Send); });
        case Kind::Beep:
            if (key == 0)
                f.SetCompBeep(f.st_.CompBeep);
            return OptionKey(kind, key, f.st_.CompBeep + 1, 3, [&](int k) { f.SetCompBeep(k - 1); });
        default:
            return key == 0 ? Options(Kind::None, 0) : kNoRedraw;
        }
    }

    // A unit key while a number is typed: records the unit and commits the entry.
    static Shown UnitKey(FrontPanel& f, Kind kind, int key)
    {
        // Key 0 shows the field's units and leaves the typed text uncommitted.
        if (key == 0)
            return SoftKeys::Units(kind, f.core_->CursorField(), f.Settings().MeasFunction);
        Pictures after;
        switch (kind) {
        case Kind::Freq:
            if (key > 2)
                return kNoRedraw;
            // Key 2 reads the number as kHz, key 1 as the plain unit.
            f.st_.FreqKHzUnit = key == 2;
            after = Options(Kind::Freq, 0);
            break;
        case Kind::Level:
            if (key > 4)
                return kNoRedraw;
            // Keys 1 and 2 are the voltage units, 3 and 4 the current units. Only the chosen
            // kind's flag is rewritten, so the other keeps its last unit. LevelIsCurrent also sets
            // how far LevelKey can step.
            f.st_.LevelIsCurrent = key >= 3;
            if (key <= 2)
                f.st_.LevelMilliVolt = key == 1;
            else
                f.st_.LevelMicroAmp = key == 3;
            after = Options(Kind::Level, 0);
            break;
        case Kind::Bias:
            // Bias has no unit flag, so each of the keys 1 to 5 simply commits the number.
            after = Options(Kind::Bias, 0);
            break;
        case Kind::Delay:
            if (key > 2)
                return kNoRedraw;
            f.st_.DelayMilliSec = key == 1;
            after = Options(Kind::None, 0);
            break;
        case Kind::Avg:
            // Keys 1 and 2 both commit the count, which has no unit to record; higher keys leave
            // the entry open and draw the units again.
            if (key > 2)
                return SoftKeys::Units(kind, f.core_->CursorField(), f.Settings().MeasFunction);
            after = Options(Kind::Avg, 0);
            break;
        case Kind::Nominal:
            // A key beyond the field's unit count still commits, with the unit chosen before.
            TakeEntryUnit(f, key);
            after = Options(Kind::Nominal, 0);
            break;
        case Kind::Limit:
            TakeEntryUnit(f, key);
            after = Options(Kind::Limit, 0);
            break;
        default:
            return kNoRedraw;
        }
        // Enter comes after the switch because the unit flags must be in place when the number is
        // taken. With 2.5 typed, key 2 on the frequency field first sets the kHz flag and then
        // enters 2.5.
        f.NumericKeyPressed(Entry::Enter);
        // A text that is no number leaves the entry open: its units stay on the keys.
        if (f.NumberTyped())
            return SoftKeys::Units(kind, f.core_->CursorField(), f.Settings().MeasFunction);
        return after;
    }

};

// The order of the checks matters: link, logging lock, the three pickers, and only then the split
// between typing and plain keys.
void FrontPanel::SoftKeyPressed(int key)
{
    if (!hooks_.linkOnline())
        return;
    // Cursor field 0 is where the page keys are, and they are locked while logging runs. Key 0
    // must pass, since RedrawSoftKeys comes through here and would otherwise raise the warning on
    // each redraw.
    if ((core_->CurrentPage() == Page::MeasDisplay || core_->CurrentPage() == Page::BinMeas) && core_->CursorField() == 0 && Settings().LoggingOn && key >= 1 && key <= 4) {
        Dialogs::Warning(QStringLiteral("Must stop log before switching page !"));
        return;
    }
    const Kind kind = SoftKeys::KindOf(core_->CurrentPage(), core_->CursorField());
    switch (kind) {
    // The pickers page and draw their own keys, so they return without a picture set.
    case Kind::Function: FunctionSoftKey(key); return;
    case Kind::Monitor: MonitorSoftKey(key); return;
    case Kind::Open: CompOpenSoftKey(key); return;
    default: break;
    }
    // The same key has two meanings: on the frequency field key 1 steps the preset when nothing is
    // typed, but commits the number once there is one.
    const bool typing = NumberTyped() && Entry::IsEntryField(core_->CurrentPage(), core_->CursorField());
    const Keys::Shown shown = typing ? Keys::UnitKey(*this, kind, key) : Keys::FieldKey(*this, kind, key);
    if (shown)
        ShowSoftKeys(*shown);
}

void FrontPanel::RedrawSoftKeys()
{
    // Checked here as well because the bias branch below draws without passing through
    // SoftKeyPressed.
    if (!hooks_.linkOnline())
        return;
    // Key 0 of BIAS sends a preset bias again; a redraw only marks it.
    if (SoftKeys::KindOf(core_->CurrentPage(), core_->CursorField()) == Kind::Bias && !NumberTyped()) {
        ShowSoftKeys(Options(Kind::Bias, SoftKeys::BiasKey(Settings().DCBias)));
        return;
    }
    // BIAS with a number typed also ends here, where key 0 goes to UnitKey and only draws the
    // units.
    SoftKeyPressed(0);
}
