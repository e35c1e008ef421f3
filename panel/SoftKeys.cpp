// The soft-key dispatcher: what keys 1 to 5 do on the selected field, and what
// the five key pictures show (key 0 only redraws them).
#include "app/LCRForm.h"
#include "panel/core/EntryRules.h"
#include "panel/core/SoftKeyTable.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"

#include <QTabWidget>
#include <optional>

using SoftKeys::Kind;
using SoftKeys::Options;
using SoftKeys::Pictures;

namespace {

// The pictures a key leaves on the five keys; nullopt keeps what they show.
using Shown = std::optional<Pictures>;
const Shown kNoRedraw = std::nullopt;

void StartPollingIfInternal(TLCRForm& f)
{
    if (f.TrigSource == 1) {
        f.LCRTimer->start();
        f.PollReady = true;
    } else {
        f.LCRTimer->stop();
    }
}

// The list and sweep tabs, entered from MEAS DISPLAY's title.
void EnterTab(TLCRForm& f, int page)
{
    f.SetTabShown(f.MainViewTab, false);
    f.SetTabShown(f.ListMeasTab, page != 9);
    f.SetTabShown(f.ListSetupTab, page != 9);
    f.SetTabShown(f.SweepGraphTab, page == 9);
    f.LCRTimer->stop();
    f.LCRPag->setCurrentWidget(page == 8 ? f.ListSetupTab : page == 7 ? f.ListMeasTab : f.SweepGraphTab);
    f.CurrentPage = page;
    f.SwitchMeasMode();
    f.SetListRunState(QStringLiteral("Default"));
    f.SwitchPage(QStringLiteral("Send"));
}

Shown TitleKey(TLCRForm& f, int key)
{
    if (key == 0)
        return SoftKeys::Titles(f.CurrentPage);
    const int target = SoftKeys::TitleTarget(f.CurrentPage, key);
    if (target == 0)
        return kNoRedraw;
    if (target >= 7) {
        EnterTab(f, target);
    } else if (key == 1 && f.EnlargeMode && f.CurrentPage != Page::MeasDisplay) {
        f.EnterEnlargeDisplay();
    } else {
        f.CurrentPage = target;
        f.SwitchPage(QStringLiteral("Send"));
        if (target == 5)
            f.SetCompMode(f.CompMode, QStringLiteral("Send"));
    }
    return kNoRedraw; // the new page has drawn its own title keys
}

Shown FreqKey(TLCRForm& f, int key)
{
    if (key == 0)
        return Options(Kind::Freq, 0);
    if (key != 1 && key != 2)
        return kNoRedraw;
    const int next = SoftKeys::StepFreqPreset(f.FreqPreset, key == 1, SoftKeys::MaxFreqPreset(f.ModelName));
    if (next == 0)
        return kNoRedraw;
    f.FreqPreset = next;
    f.SetFrequency(f.FreqPreset, TLCRForm::ArgKind::Preset);
    return Options(Kind::Freq, key);
}

Shown LevelKey(TLCRForm& f, int key)
{
    switch (key) {
    case 0: return Options(Kind::Level, f.ALCOn == 1 ? 3 : 0);
    case 1:
        if (f.LevelPreset >= (f.LevelIsCurrent ? 6 : 7))
            return kNoRedraw;
        ++f.LevelPreset;
        f.SetLevel(f.LevelPreset, TLCRForm::ArgKind::Preset, QStringLiteral("Send"));
        return Options(Kind::Level, 1);
    case 2:
        if (f.LevelPreset <= 1)
            return kNoRedraw;
        --f.LevelPreset;
        f.SetLevel(f.LevelPreset, TLCRForm::ArgKind::Preset, QStringLiteral("Send"));
        return Options(Kind::Level, 2);
    case 3:
        f.SetAutoLCZOrALC(QStringLiteral("ALC"), 1);
        // ALC the instrument did not take is not shown as on.
        return Options(Kind::Level, f.ALCOn == 1 ? 3 : 0);
    case 4:
        f.SetAutoLCZOrALC(QStringLiteral("ALC"), 0);
        return Options(Kind::Level, 4);
    default: return kNoRedraw;
    }
}

Shown LogKey(TLCRForm& f, int key)
{
    if (key == 0)
        return SoftKeys::LogKeys(f.LoggingOn != 0);
    if (key != 1)
        return kNoRedraw;
    const bool wasLogging = f.LoggingOn != 0;
    if (wasLogging) {
        f.LoggingOn = 0;
        f.StopLiveLog();
    } else {
        f.LoggingOn = 1;
        f.LogRecordCount = 0;
        f.LogFileName.clear();
        f.CreateLiveLog();
    }
    f.SetLogLabelColors();
    return SoftKeys::LogKeys(!wasLogging);
}

Shown RangeKey(TLCRForm& f, int key)
{
    if (key == 0)
        return Options(Kind::Range, 0);
    if (key < 1 || key > 5)
        return kNoRedraw;
    const bool hadMode = f.MeasRange >= 10;
    int index = f.MeasRange % 10;
    switch (key) {
    case 1: index += 10; break; // AUTO
    case 2: index += 30; break; // HOLD
    case 3: index += 20; break; // NOM
    case 4:
        if (index < 8)
            ++index;
        else if (!hadMode)
            return kNoRedraw;
        break;
    case 5:
        if (index > 0)
            --index;
        else if (!hadMode)
            return kNoRedraw;
        break;
    }
    f.MeasRange = index;
    f.SetMeasRange(f.MeasRange, QStringLiteral("Send"));
    return Options(Kind::Range, key);
}

Shown AvgKey(TLCRForm& f, int key)
{
    if (key == 0)
        return Options(Kind::Avg, 0);
    if (key == 1) {
        if (f.AvgCount > 255)
            return kNoRedraw;
        // A typed count above 128 doubles to the largest count, 256.
        f.AvgCount = std::min(f.AvgCount * 2, 256);
    } else if (key == 2) {
        if (f.AvgCount <= 1)
            return kNoRedraw;
        f.AvgCount /= 2;
    } else {
        return kNoRedraw;
    }
    f.SetAveraging(f.AvgCount);
    return Options(Kind::Avg, key);
}

// A key on a comparator value field names its unit when it is one of the field's unit keys.
void TakeEntryUnit(TLCRForm& f, int key)
{
    if (key >= 1 && key <= SoftKeys::UnitKeyCount(f.CursorField, f.MeasFunction))
        f.EntryUnit = key;
}

Shown LimitKey(TLCRForm& f, int key)
{
    TakeEntryUnit(f, key);
    switch (key) {
    case 0: return Options(Kind::Limit, 0);
    case 1: f.EditLimitTable(QStringLiteral("Delete")); return Options(Kind::Limit, 1);
    case 3: f.EditLimitTable(QStringLiteral("Delete_Line")); return Options(Kind::Limit, 3);
    case 5: f.EditLimitTable(QStringLiteral("Clear_Table")); return Options(Kind::Limit, 5);
    default: return kNoRedraw;
    }
}

Shown CountKey(TLCRForm& f, int key)
{
    const bool counting = f.BinCounts[0] == 1;
    if (key == 0)
        key = counting ? 1 : 2;
    switch (key) {
    case 1:
        StartPollingIfInternal(f);
        f.ShowBinCount(1);
        return Options(Kind::Count, 1);
    case 2:
        f.LCRTimer->stop();
        f.ShowBinCount(2);
        return Options(Kind::Count, 2);
    case 5:
        if (counting) {
            StartPollingIfInternal(f);
            f.ShowBinCount(5);
        }
        return kNoRedraw;
    default: return kNoRedraw;
    }
}

// An option field: key 0 marks the setting's key, keys 1..count choose.
template <class Apply> Shown OptionKey(Kind kind, int key, int marked, int count, Apply apply)
{
    if (key == 0)
        return Options(kind, marked);
    if (key < 1 || key > count)
        return kNoRedraw;
    apply(key);
    return Options(kind, key);
}

Shown FieldKey(TLCRForm& f, Kind kind, int key)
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
    case Kind::Delay: return key == 0 ? Options(Kind::Delay, 0) : kNoRedraw;
    case Kind::Nominal:
        TakeEntryUnit(f, key);
        return Options(Kind::Nominal, 0);
    case Kind::Trig:
        return OptionKey(kind, key, f.TrigSource, 4, [&](int k) { f.SetTriggerSource(k); });
    case Kind::Speed:
        return OptionKey(kind, key, f.MeasSpeed, 3, [&](int k) { f.SetSpeed(k); });
    case Kind::SrcRes:
        return OptionKey(kind, key, f.SourceRes, 3,
                         [&](int k) { f.SetSourceResistance(k, QStringLiteral("Send")); });
    case Kind::Bias: {
        if (key == 0) {
            // A preset bias is sent again; a typed one is only shown.
            const int marked = SoftKeys::BiasKey(f.DCBias);
            if (marked > 0)
                f.SetBias(marked - 1, TLCRForm::ArgKind::Preset);
            return Options(kind, marked);
        }
        return OptionKey(kind, key, 0, 5, [&](int k) { f.SetBias(k - 1, TLCRForm::ArgKind::Preset); });
    }
    case Kind::AutoLcz:
        return OptionKey(kind, key, f.AutoLCZ + 1, 2, [&](int k) {
            f.SetAutoLCZOrALC(QStringLiteral("LCZ"), k - 1);
            if (k == 1)
                f.SetMeasFunction(f.MeasFunction);
        });
    case Kind::Alc: {
        Shown shown = OptionKey(kind, key, f.ALCOn + 1, 2, [&](int k) { f.SetAutoLCZOrALC(QStringLiteral("ALC"), k - 1); });
        if (key >= 1 && key <= 2 && f.ALCOn == 0)
            shown = Options(kind, 1);
        return shown;
    }
    case Kind::Comp:
        return OptionKey(kind, key, f.Core->CompOn() + 1, 2, [&](int k) { f.SetCompSwitch(QStringLiteral("COMP"), k - 1); });
    case Kind::Aux:
        if (key != 0 && f.Core->CompOn() != 1)
            return kNoRedraw;
        return OptionKey(kind, key, f.CompAux + 1, 2, [&](int k) { f.SetCompSwitch(QStringLiteral("AUX"), k - 1); });
    case Kind::Mode:
        if (key == 0)
            f.SetCompMode(f.CompMode, QString());
        return OptionKey(kind, key, f.CompMode, 3, [&](int k) { f.SetCompMode(k, QStringLiteral("Send")); });
    case Kind::Beep:
        if (key == 0)
            f.SetCompBeep(f.CompBeep);
        return OptionKey(kind, key, f.CompBeep + 1, 3, [&](int k) { f.SetCompBeep(k - 1); });
    default:
        return key == 0 ? Options(Kind::None, 0) : kNoRedraw;
    }
}

// A unit key while a number is typed: records the unit and commits the entry.
Shown UnitKey(TLCRForm& f, Kind kind, int key)
{
    if (key == 0)
        return SoftKeys::Units(kind, f.CursorField, f.MeasFunction);
    Pictures after;
    switch (kind) {
    case Kind::Freq:
        if (key > 2)
            return kNoRedraw;
        f.FreqKHzUnit = key == 2;
        after = Options(Kind::Freq, 0);
        break;
    case Kind::Level:
        if (key > 4)
            return kNoRedraw;
        f.LevelIsCurrent = key >= 3;
        if (key <= 2)
            f.LevelMilliVolt = key == 1;
        else
            f.LevelMicroAmp = key == 3;
        after = Options(Kind::Level, 0);
        break;
    case Kind::Bias:
        after = Options(Kind::Bias, 0);
        break;
    case Kind::Delay:
        if (key > 2)
            return kNoRedraw;
        f.DelayMilliSec = key == 1;
        after = Options(Kind::None, 0);
        break;
    case Kind::Avg:
        if (key > 2)
            return SoftKeys::Units(kind, f.CursorField, f.MeasFunction);
        after = Options(Kind::Avg, 0);
        break;
    case Kind::Nominal:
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
    f.NumericKeyPressed(Entry::Enter);
    // A text that is no number leaves the entry open: its units stay on the keys.
    if (f.NumberTyped())
        return SoftKeys::Units(kind, f.CursorField, f.MeasFunction);
    return after;
}

} // namespace

void TLCRForm::SoftKeyPressed(int key)
{
    if (!LinkOnline)
        return;
    if ((CurrentPage == Page::MeasDisplay || CurrentPage == Page::BinMeas) && CursorField == 0 && LoggingOn && key >= 1 && key <= 4) {
        Dialogs::Warning(QStringLiteral("Must stop log before switching page !"));
        return;
    }
    const Kind kind = SoftKeys::KindOf(CurrentPage, CursorField);
    switch (kind) {
    case Kind::Function: FunctionSoftKey(key); return;
    case Kind::Monitor: MonitorSoftKey(key); return;
    case Kind::Open: CompOpenSoftKey(key); return;
    default: break;
    }
    const bool typing = NumberTyped() && Entry::IsEntryField(CurrentPage, CursorField);
    const Shown shown = typing ? UnitKey(*this, kind, key) : FieldKey(*this, kind, key);
    if (shown)
        ShowSoftKeys(*shown);
}

void TLCRForm::RedrawSoftKeys()
{
    if (!LinkOnline)
        return;
    // Key 0 of BIAS sends a preset bias again; a redraw only marks it.
    if (SoftKeys::KindOf(CurrentPage, CursorField) == Kind::Bias && !NumberTyped()) {
        ShowSoftKeys(Options(Kind::Bias, SoftKeys::BiasKey(DCBias)));
        return;
    }
    SoftKeyPressed(0);
}
