// The front-panel keys and the page switch: power, Meas, Setup, enlarge, Trig,
// Enter, and SwitchPage with the title soft-key pictures of each page.
#include "app/LCRForm.h"
#include "panel/core/SoftKeyTable.h"
#include "platform/Dialogs.h"
#include "platform/Handler.h"
#include "platform/Pictures.h"

#include <QLabel>

namespace {
// Resets a value when the scope ends, also when the handler ends by an error.
template <class T> struct RestoreOnExit {
    T& ref;
    T value;
    ~RestoreOnExit() { ref = value; }
};
} // namespace

void TLCRForm::WirePanel()
{
    auto wire = [this](BitmapKey* key, auto handler) {
        connect(key, &QToolButton::clicked, this, [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    };
    wire(PowerBtn, &TLCRForm::PowerBtnClick);
    wire(MeasBtn, &TLCRForm::MeasBtnClick);
    wire(Setupbtn, &TLCRForm::SetupbtnClick);
    wire(ViewBtn[8], &TLCRForm::View8BtnClick);
    wire(TrigBtn, &TLCRForm::TrigBtnClick);
    wire(EnterBtn, &TLCRForm::EnterBtnClick);
    const std::pair<BitmapKey*, int> arrows[] = {{UpBtn, 1}, {DownBtn, 2}, {LeftBtn, 3}, {RightBtn, 4}};
    for (const auto& [key, direction] : arrows)
        connect(key, &QToolButton::clicked, this, [this, d = direction] { RunHandler([this, d] { MoveCursor(d); }); });
    for (int n = 1; n <= 5; ++n) {
        connect(ViewBtn[n], &QToolButton::clicked, this, [this, n] {
            RunHandler([this, n] {
                RestoreOnExit<int32_t> back {ActiveSoftKey, 0};
                ActiveSoftKey = n;
                SoftKeyPressed(n);
            });
        });
    }
    // Digits 1-9 give their own code, 0 gives 10; then point, minus/erase, Esc.
    for (int d = 0; d <= 9; ++d) {
        const int code = d == 0 ? 10 : d;
        connect(DigitBtn[d], &QToolButton::clicked, this,
                [this, code] { RunHandler([this, code] { NumericKeyPressed(code); }); });
    }
    const std::pair<BitmapKey*, int> entryKeys[] = {{DotBtn, 11}, {PlusMinusLeftBtn, 12}, {EscBtn, 13}};
    for (const auto& [key, code] : entryKeys)
        connect(key, &QToolButton::clicked, this, [this, c = code] { RunHandler([this, c] { NumericKeyPressed(c); }); });
}

bool TLCRForm::EntryOpen() const { return !InputValuePan->isHidden(); }

void TLCRForm::ShowPagePanel(QWidget* page)
{
    // ENLARGE DISPLAY is left alone: the keys that leave it hide it themselves.
    for (QWidget* p : {MeasDispPan, MeasSetupPan, BinMeasPan, BinSetupPan, BinCountPan})
        p->setVisible(p == page);
}

void TLCRForm::PollWhenInternal()
{
    if (TrigSource == 1) {
        LCRTimer->start();
        PollReady = true;
    } else {
        LCRTimer->stop();
    }
}

void TLCRForm::PowerBtnClick()
{
    const bool switchOn = !PowerOn && LinkOnline;
    ALCErrorLab->hide();
    Core->ResetAlcWatch();
    PowerOn = switchOn;
    const QString glyph = switchOn ? QStringLiteral("Power_Green.bmp") : QStringLiteral("Power_White.bmp");
    if (switchOn) {
        SetAndVerify(QStringLiteral("DISP:PAGE MEAS"), QStringLiteral("DISP:PAGE?"), QStringLiteral("MEAS"));
        LockCompIma->show();
        EnlargeDispPan->hide();
        ShowPagePanel(MeasDispPan);
        EnlargeMode = false;
        ApplyPowerOnDefaults();
        CurrentPage = Page::MeasDisplay;
    } else {
        if (EntryOpen()) {
            InputValuePan->hide();
            EntryNegative = false;
            EntryText.clear();
            InputValueEdit->clear();
        }
        LockCompIma->hide();
        EnlargeDispPan->hide();
        ShowPagePanel(nullptr);
        EnlargeMode = false;
        CurrentPage = Page::Off;
        LCRTimer->stop();
        SetAndVerify(QStringLiteral("DISP:PAGE MEAS"), QStringLiteral("DISP:PAGE?"), QStringLiteral("MEAS"));
        SendCommand(QStringLiteral("SYST:KEYLOCK OFF"));
    }
    PowerBtn->LoadGlyph(PictureFile(glyph));
    for (int n = 1; n <= 8; ++n)
        ViewIma[n]->setVisible(PowerOn);
    if (switchOn) {
        CurrentPage = Page::MeasDisplay;
        SwitchPage(QStringLiteral("Send"));
    }
}

void TLCRForm::EnterEnlargeDisplay()
{
    SwitchPage(QStringLiteral("NO_Send"));
    SetAndVerify(QStringLiteral("DISP:PAGE ENLA"), QStringLiteral("DISP:PAGE?"), QStringLiteral("ENLA"));
    CurrentPage = Page::EnlargeDisplay;
    EnlargeMode = true;
    EnlargeDispPan->show();
    ShowPagePanel(nullptr);
    ViewIma[8]->LoadFromFile(PictureFile(QStringLiteral("Normal.bmp")));
    PollWhenInternal();
}

void TLCRForm::MeasBtnClick()
{
    if (!PowerOn || EntryOpen())
        return;
    if (!EnlargeMode) {
        if (CurrentPage == Page::MeasSetup || CurrentPage == Page::BinMeas || CurrentPage == Page::BinSetup || CurrentPage == Page::BinCount) {
            SwitchPage(QStringLiteral("NO_Send"));
            CurrentPage = Page::MeasDisplay;
            SwitchPage(QStringLiteral("Send"));
        } else if (CurrentPage == Page::MeasDisplay && CursorField != 0) {
            SwitchPage(QStringLiteral("Send"));
        }
        return;
    }
    if (!EnlargeDispPan->isHidden())
        return;
    EnterEnlargeDisplay();
}

void TLCRForm::SetupbtnClick()
{
    if (!PowerOn || EntryOpen())
        return;
    if ((CurrentPage == Page::MeasDisplay || CurrentPage == Page::BinMeas) && LoggingOn) {
        Dialogs::Warning(QStringLiteral("Must stop log before switching page !"));
        return;
    }
    switch (CurrentPage) {
    case 3:
        // EnlargeMode stays set: the next Meas key returns to ENLARGE DISPLAY.
        EnlargeDispPan->hide();
        CurrentPage = Page::MeasSetup;
        SwitchPage(QStringLiteral("Send"));
        break;
    case 1:
    case 4:
    case 5:
    case 6:
        SwitchPage(QStringLiteral("NO_Send"));
        CurrentPage = Page::MeasSetup;
        SwitchPage(QStringLiteral("Send"));
        break;
    case 2:
        if (CursorField != 0)
            SwitchPage(QStringLiteral("Send"));
        break;
    default:
        break;
    }
}

void TLCRForm::View8BtnClick()
{
    RestoreOnExit<int32_t> back {ActiveSoftKey, 0};
    ActiveSoftKey = 8;
    if (CurrentPage == Page::MeasDisplay) {
        // The poll timer keeps running as it did on MEAS DISPLAY.
        SwitchPage(QStringLiteral("NO_Send"));
        SetAndVerify(QStringLiteral("DISP:PAGE ENLA"), QStringLiteral("DISP:PAGE?"), QStringLiteral("ENLA"));
        CurrentPage = Page::EnlargeDisplay;
        EnlargeMode = true;
        EnlargeDispPan->show();
        ShowPagePanel(nullptr);
        ViewIma[8]->LoadFromFile(PictureFile(QStringLiteral("Normal.bmp")));
    } else if (CurrentPage == Page::EnlargeDisplay) {
        CurrentPage = Page::MeasDisplay;
        SwitchPage(QStringLiteral("Send"));
        EnlargeMode = false;
        EnlargeDispPan->hide();
        ShowPagePanel(MeasDispPan);
        ViewIma[8]->LoadFromFile(PictureFile(QStringLiteral("Enlarge.bmp")));
    }
}

void TLCRForm::TrigBtnClick()
{
    if (!PowerOn || EntryOpen())
        return;
    switch (TrigSource) {
    case 2:
    case 3:
        SendCommand(QStringLiteral("TRIG:SOUR BUS"));
        SendCommand(QStringLiteral("TRIG"));
        SendCommand(TrigSource == 2 ? QStringLiteral("TRIG:SOUR MAN") : QStringLiteral("TRIG:SOUR EXT"));
        break;
    case 4:
        SendCommand(QStringLiteral("TRIG"));
        break;
    default:
        return; // INT measures by itself
    }
    WaitSettleTime();
    Core->ArmSingleShotPoll();
}

void TLCRForm::EnterBtnClick()
{
    if (!LCRTimer->isActive()) {
        NumericKeyPressed(15);
        return;
    }
    // No poll query may go out between the key and the setting's exchange; the
    // timer comes back even when the entry is no number and the commit fails.
    LCRTimer->stop();
    struct Resume {
        TLCRForm* f;
        ~Resume()
        {
            f->LCRTimer->start();
            f->PollReady = true;
        }
    } resume {this};
    NumericKeyPressed(15);
}

void TLCRForm::SwitchPage(const QString& mode)
{
    if (CursorField != 0) {
        CursorField = 0;
        HighlightField(QStringLiteral("Before"));
        HighlightField(QStringLiteral("Now"));
    }
    CursorField = 0;
    PrevCursorField = 0;
    if (mode == QLatin1String("Send")) {
        // The measuring pages poll on INT; the setup pages stop polling before they are set.
        auto show = [this](QWidget* panel, const char* word, bool measuring) {
            const QString page = QString::fromLatin1(word);
            ShowPagePanel(panel);
            if (!measuring)
                LCRTimer->stop();
            SetAndVerify(QStringLiteral("DISP:PAGE ") + page, QStringLiteral("DISP:PAGE?"), page);
            if (measuring)
                PollWhenInternal();
        };
        switch (CurrentPage) {
        case 1:
            show(MeasDispPan, "MEAS", true);
            break;
        case 2:
            show(MeasSetupPan, "MSET", false);
            break;
        case 4:
            show(BinMeasPan, "BINM", true);
            break;
        case 5:
            show(BinSetupPan, "BSET", false);
            break;
        case 6:
            show(BinCountPan, "BCO", false);
            if (BinCounts[0] == 1) {
                PollWhenInternal();
                ShowBinCount(1);
            } else {
                ShowBinCount(2);
            }
            break;
        default:
            break; // the list and sweep tabs show and send nothing here
        }
    }
    // The list and sweep tabs keep MEAS DISPLAY's title keys: they are entered
    // from it. A page whose first title key leads nowhere has no title keys.
    const int titlePage = CurrentPage >= Page::ListMeas && CurrentPage <= Page::SweepGraph ? Page::MeasDisplay
                                                                                            : CurrentPage;
    if (SoftKeys::TitleTarget(titlePage, 1) != 0) {
        const SoftKeys::Pictures keys = SoftKeys::Titles(titlePage);
        for (int n = 1; n <= 5; ++n)
            ViewIma[n]->LoadFromFile(PictureFile(keys[n - 1]));
        ViewIma[8]->LoadFromFile(PictureFile(titlePage == Page::MeasDisplay ? QStringLiteral("Enlarge.bmp")
                                                                             : QStringLiteral("X_AxisBlank.bmp")));
    }
}
