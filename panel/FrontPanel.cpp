// The panel's frame: its start state, and what the window shows through it
// (a decoded reading, the status strip, the range read back, a lost line).
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "platform/LcdStyle.h"
#include "platform/Pictures.h"

#include <QLabel>

namespace {
// Where each slot of a reading is shown on the three display pages, with the
// label font sizes for a number and for "OVERLOAD".
struct PanelTarget {
    // Pointers to members let the tables be constant and shared, while the widgets are looked up
    // in the panel at drawing time, after they have been created.
    QLabel* FrontPanel::*label;
    PictureBox* FrontPanel::*picture;
    int numberSize;
    int overloadSize;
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

// The host is the QObject parent and so deletes the panel with itself. The widget pointers stay
// null until the pages are built, so methods that touch widgets must not run before that.
FrontPanel::FrontPanel(QWidget* host, InstrumentCore* core) : QObject(host), host_(host), core_(core) {}

const PanelSettings& FrontPanel::Settings() const
{
    return core_->CurrentSettings();
}

bool FrontPanel::CursorOn(int page, int field) const
{
    return core_->CurrentPage() == page && core_->CursorField() == field;
}

void FrontPanel::SetState(const PanelEntryState& state)
{
    // The whole entry state is replaced, and CompOn is passed on as well because the core is told
    // of it separately.
    st_ = state;
    core_->SetCompOn(st_.CompOn);
}

void FrontPanel::ResetState()
{
    st_ = PanelEntryState {};
    core_->SetCompOn(st_.CompOn);
    // Kinds 2, 3, 8 and 9 start at 1 for all eleven columns, the rest at 0. This must follow the
    // assignment of a fresh state above, which would wipe it.
    for (int bin = 0; bin <= 10; ++bin)
        for (int kind : {2, 3, 8, 9})
            st_.CompLimits[kind][bin] = 1;
    st_.DelayMilliSec = true;
    st_.EntryUnit = 1;
    // Function 6 is Lp-Q, the same start value SetMeasFunction uses when automatic LCZ is chosen.
    st_.AutoLCZFunction = 6;
    FreqTypeLab->clear();
}

void FrontPanel::ShowSlot(int slot, int function, int monitor, const QString& number, const QString& picture)
{
    static constexpr PanelTarget kPrimaryTargets[] = {
        {&FrontPanel::MeasDispFunc1ValueSta, &FrontPanel::MeasDispFunc1UnitIma, 40, 26},
        {&FrontPanel::EnlaDispFunc1ValueSta, &FrontPanel::EnlaDispFunc1UnitIma, 52, 34},
        {&FrontPanel::BinMeasFunc1ValueSta, &FrontPanel::BinMeasFunc1UnitIma, 28, 18},
    };
    static constexpr PanelTarget kSecondaryTargets[] = {
        {&FrontPanel::MeasDispFunc2ValueSta, &FrontPanel::MeasDispFunc2UnitIma, 40, 26},
        {&FrontPanel::EnlaDispFunc2ValueSta, &FrontPanel::EnlaDispFunc2UnitIma, 52, 34},
        {&FrontPanel::BinMeasFunc2ValueSta, &FrontPanel::BinMeasFunc2UnitIma, 28, 18},
    };
    static constexpr PanelTarget kMon1Targets[] = {
        {&FrontPanel::MeasDispMon1ValueSta, &FrontPanel::MeasDispMon1UnitIma, 19, 10},
        {&FrontPanel::EnlDispMon1ValueSta, &FrontPanel::EnlaDispMon1UnitIma, 32, 18},
    };
    static constexpr PanelTarget kMon2Targets[] = {
        {&FrontPanel::MeasDispMon2ValueSta, &FrontPanel::MeasDispMon2UnitIma, 19, 10},
        {&FrontPanel::EnlDispMon2ValueSta, &FrontPanel::EnlaDispMon2UnitIma, 32, 18},
    };

    // The name is appended directly, so the picture folder must end with a separator.
    const QString path = pictureDir_ + picture;
    const bool overload = number == QLatin1String("OVERLOAD");
    if (slot <= 1) {
        const bool secondary = slot == 1;
        // The primary value has a unit picture for any function; the secondary depends on the
        // function, so Cs-Rs (1) shows one and Cs-D (2) does not.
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
    // Monitor slots have targets on two pages, as BIN MEAS has no monitor labels. Monitor 0 hides
    // the value label; other codes set its text but do not show it again here.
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

void FrontPanel::ShowRangeText(const QString& text)
{
    // The MEAS DISPLAY label stands for all three: if it already holds the text, none is
    // rewritten. Code that changes one of the others alone would not be corrected here.
    if (MeasDispRangeLab->text() != text)
        ShowText({MeasDispRangeLab, MeasSetupRangeLab, BinMeasRangeLab}, text);
}

void FrontPanel::TakeAutoLczFunction(int code)
{
    // With automatic LCZ on, SetMeasFunction stores and draws this code but sends no FUNC, so the
    // function the instrument reported is not sent back to it.
    st_.AutoLCZFunction = code;
    SetMeasFunction(code);
}

void FrontPanel::ShowModelName(const QString& model)
{
    TypeLab->setText(model);
}

void FrontPanel::ShowFreqSpan(const QString& span)
{
    FreqTypeLab->setText(span);
}

void FrontPanel::ShowLockIcon(bool shown)
{
    LockCompIma->setVisible(shown);
}

void FrontPanel::ShowAlcFailure(bool shown)
{
    if (shown)
        ALCErrorLab->setText(QStringLiteral("Failed !  ALC can,t regulate ! "));
    ALCErrorLab->setVisible(shown);
}

bool FrontPanel::AlcFailureShown() const
{
    // isHidden looks at the label's own flag. isVisible would also be false while a parent widget
    // is hidden, and a failure would then seem to be gone.
    return !ALCErrorLab->isHidden();
}

void FrontPanel::PowerOffByLineLoss()
{
    // Only the power flag changes in the entry state; presets, limits and typed text remain, and
    // nothing is sent over the lost line.
    st_.PowerOn = false;
    LockCompIma->hide();
    for (QWidget* page : {MeasDispPan, MeasSetupPan, EnlargeDispPan, BinMeasPan, BinSetupPan, BinCountPan})
        page->hide();
    PowerBtn->LoadGlyph(pictureDir_ + QStringLiteral("Power_White.bmp"));
    // The soft-key pictures start at index 1; entry 0 of the array is null.
    for (int n = 1; n <= 8; ++n)
        ViewIma[n]->hide();
}
