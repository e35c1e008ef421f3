// The option pickers on the soft keys: the function, the two monitors and the
// open-test threshold, each paged in groups of four with key 5 as the more key.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "panel/core/PickerTable.h"
#include "platform/Pictures.h"

void FrontPanel::ShowSoftKeys(const SoftKeys::Pictures& pictures)
{
    for (int n = 1; n <= 5; ++n) {
        if (PictureBox* picture = FindControl<PictureBox>(QStringLiteral("View%1Ima").arg(n)))
            picture->LoadFromFile(pictureDir_ + pictures[n - 1]);
    }
}

namespace {
// The scheme all three pickers share; returns the newly chosen code, or -1
// when the key chose nothing (a redraw, a key without an option, the option in force).
// `setting` is the option in force; `store` keeps a newly chosen one.
template <class Store>
int PickerKey(FrontPanel& form, const Picker::Options& options, int key, int& group, int setting, Store store,
              int moreCurrent)
{
    if (key == 0) {
        group = Picker::GroupOf(options, setting);
        if (group == 0)
            group = 1;
        form.ShowSoftKeys(Picker::Draw(options, group, setting));
        return -1;
    }
    if (key >= 1 && key <= 4) {
        const int code = Picker::CodeAt(options, group, key);
        if (code < 0 || code == setting)
            return -1;
        // Stored before anything is drawn or sent.
        store(code);
        form.ShowSoftKeys(Picker::Draw(options, group, code));
        return code;
    }
    if (key == 5) {
        const int next = Picker::NextGroup(options, group);
        form.ShowSoftKeys(Picker::Draw(options, next, moreCurrent));
        group = next;
    }
    return -1;
}
} // namespace

void FrontPanel::FunctionSoftKey(int key)
{
    const int more = Settings().AutoLCZ == 1 ? st_.AutoLCZFunction : Settings().MeasFunction;
    const int code = PickerKey(*this, Picker::kFunction, key, st_.FuncKeyGroup, Settings().MeasFunction,
                               [this](int c) { core_->SetSetting(&PanelSettings::MeasFunction, c); }, more);
    if (code < 0)
        return;
    if (Settings().AutoLCZ == 1)
        SetAutoLCZOrALC(QStringLiteral("LCZ"), 0);
    SetMeasFunction(code);
    // The limits of the old function mean nothing for the new one.
    if (core_->CurrentPage() == Page::BinMeas || core_->CurrentPage() == Page::BinSetup)
        EditLimitTable(QStringLiteral("Clear_Table_No_Message"));
}

void FrontPanel::MonitorSoftKey(int key)
{
    const bool mon1 = core_->CursorField() == 13;
    const auto word = mon1 ? &PanelSettings::Mon1Param : &PanelSettings::Mon2Param;
    const int setting = Settings().*word;
    const int code = PickerKey(*this, Picker::kMonitor, key, mon1 ? st_.Mon1KeyGroup : st_.Mon2KeyGroup, setting,
                               [&](int c) { core_->SetSetting(word, c); }, setting);
    if (code >= 0)
        SetMonitor(mon1 ? QStringLiteral("Mon1") : QStringLiteral("Mon2"), code);
}

void FrontPanel::CompOpenSoftKey(int key)
{
    const int code = PickerKey(*this, Picker::kOpenTest, key, st_.OpenKeyGroup, st_.CompOpen,
                               [this](int c) { st_.CompOpen = c; }, st_.CompOpen);
    if (code >= 0)
        SetCompOpen(code);
}
