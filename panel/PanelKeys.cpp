// The front-panel keys and the page switch: power, Meas, Setup, enlarge, Trig,
// Enter, and SwitchPage with the title soft-key pictures of each page.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"
#include "panel/core/SoftKeyTable.h"
#include "platform/Dialogs.h"
#include "platform/Handler.h"
#include "platform/Pictures.h"

#include <QTimer>
#include <QLabel>

namespace {
// Resets a value when the scope ends, also when the handler ends by an error.
template <class T> struct RestoreOnExit {
    // Held by reference, so the target must outlive the guard.
    T& ref;
    T value;
    // Writes the value given at construction, not the one ref held before. The soft-key handlers
    // pass 0, so ActiveSoftKey ends as 0 whatever it was.
    ~RestoreOnExit() { ref = value; }
};
} // namespace

// Call it once, after Build: the key pointers must be set, and a second call would make each click
// run its handler twice.
void FrontPanel::Wire()
{
    // Takes a member function without arguments and runs it inside RunHandler, as the other
    // connections here do with their lambdas.
    auto wire = [this](BitmapKey* key, auto handler) {
        connect(key, &QToolButton::clicked, this, [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    };
    wire(PowerBtn, &FrontPanel::PowerBtnClick);
    wire(MeasBtn, &FrontPanel::MeasBtnClick);
    wire(Setupbtn, &FrontPanel::SetupbtnClick);
    wire(ViewBtn[8], &FrontPanel::View8BtnClick);
    wire(TrigBtn, &FrontPanel::TrigBtnClick);
    wire(EnterBtn, &FrontPanel::EnterBtnClick);
    const std::pair<BitmapKey*, int> arrows[] = {{UpBtn, 1}, {DownBtn, 2}, {LeftBtn, 3}, {RightBtn, 4}};
    // The copy into d is needed because the lambda outlives both the loop and the local array, and
    // a structured binding cannot be captured by name before C++20.
    for (const auto& [key, direction] : arrows)
        connect(key, &QToolButton::clicked, this, [this, d = direction] { RunHandler([this, d] { MoveCursor(d); }); });
    for (int n = 1; n <= 5; ++n) {
        connect(ViewBtn[n], &QToolButton::clicked, this, [this, n] {
            RunHandler([this, n] {
                // ActiveSoftKey names the pressed key only while SoftKeyPressed runs; the guard
                // stands first so that an exception clears it as well.
                RestoreOnExit<int32_t> back {st_.ActiveSoftKey, 0};
                st_.ActiveSoftKey = n;
                SoftKeyPressed(n);
            });
        });
    }
    // Digits 1-9 give their own code, 0 gives 10; then point, minus/erase, Esc.
    for (int d = 0; d <= 9; ++d) {
        // Digit 7 sends 7 and digit 0 sends 10. Enter's code, 15, is missing from these tables
        // because EnterBtnClick sends it after pausing the poll.
        const int code = d == 0 ? 10 : d;
        connect(DigitBtn[d], &QToolButton::clicked, this,
                [this, code] { RunHandler([this, code] { NumericKeyPressed(code); }); });
    }
    const std::pair<BitmapKey*, int> entryKeys[] = {{DotBtn, 11}, {PlusMinusLeftBtn, 12}, {EscBtn, 13}};
    for (const auto& [key, code] : entryKeys)
        connect(key, &QToolButton::clicked, this, [this, c = code] { RunHandler([this, c] { NumericKeyPressed(c); }); });
}

// The panel's own hidden flag is the entry state. Unlike isVisible, isHidden does not turn with
// the visibility of the parents.
bool FrontPanel::EntryOpen() const { return !InputValuePan->isHidden(); }

// A null page matches none of the five and so hides them all, as needed for power off and for
// ENLARGE DISPLAY.
void FrontPanel::ShowPagePanel(QWidget* page)
{
    // ENLARGE DISPLAY is left alone: the keys that leave it hide it themselves.
    for (QWidget* p : {MeasDispPan, MeasSetupPan, BinMeasPan, BinSetupPan, BinCountPan})
        p->setVisible(p == page);
}

void FrontPanel::PowerBtnClick()
{
    // False when the panel was on, but also when it was off and the link is offline; both cases
    // take the else branch and leave the panel off.
    const bool switchOn = !st_.PowerOn && hooks_.linkOnline();
    ALCErrorLab->hide();
    core_->ResetAlcWatch();
    st_.PowerOn = switchOn;
    const QString glyph = switchOn ? QStringLiteral("Power_Green.bmp") : QStringLiteral("Power_White.bmp");
    if (switchOn) {
        core_->SetAndVerify(QStringLiteral("DISP:PAGE MEAS"), QStringLiteral("DISP:PAGE?"), QStringLiteral("MEAS"));
        LockCompIma->show();
        EnlargeDispPan->hide();
        ShowPagePanel(MeasDispPan);
        st_.EnlargeMode = false;
        ApplyPowerOnDefaults();
        core_->SetCurrentPage(Page::MeasDisplay);
    } else {
        // An entry left open would keep Meas, Setup and Trig blocked after the next power on, and
        // its sign and digits would remain in the state.
        if (EntryOpen()) {
            InputValuePan->hide();
            st_.EntryNegative = false;
            st_.EntryText.clear();
            InputValueEdit->clear();
        }
        LockCompIma->hide();
        EnlargeDispPan->hide();
        ShowPagePanel(nullptr);
        st_.EnlargeMode = false;
        core_->SetCurrentPage(Page::Off);
        core_->StopPolling();
        // Sent after StopPolling, so that no poll query falls into this exchange.
        core_->SetAndVerify(QStringLiteral("DISP:PAGE MEAS"), QStringLiteral("DISP:PAGE?"), QStringLiteral("MEAS"));
        core_->SendCommand(QStringLiteral("SYST:KEYLOCK OFF"));
    }
    PowerBtn->LoadGlyph(PictureFile(glyph));
    for (int n = 1; n <= 8; ++n)
        ViewIma[n]->setVisible(st_.PowerOn);
    if (switchOn) {
        // SwitchPage picks the panel, the page word and the soft-key pictures from the current
        // page, so the page is set first.
        core_->SetCurrentPage(Page::MeasDisplay);
        SwitchPage(SendMode::Send);
    }
}

void FrontPanel::EnterEnlargeDisplay()
{
    // Runs while the page being left is still current: it takes the cursor off its field and sends
    // nothing. It also loads that page's soft-key pictures, which is why key 8 gets its own
    // picture only further down.
    SwitchPage(SendMode::Redraw);
    core_->SetAndVerify(QStringLiteral("DISP:PAGE ENLA"), QStringLiteral("DISP:PAGE?"), QStringLiteral("ENLA"));
    core_->SetCurrentPage(Page::EnlargeDisplay);
    st_.EnlargeMode = true;
    EnlargeDispPan->show();
    ShowPagePanel(nullptr);
    ViewIma[8]->LoadFromFile(PictureFile(QStringLiteral("Normal.bmp")));
    // The setup pages stop the poll, so coming back from one has to start it again.
    core_->PollIfInternalTrigger();
}

void FrontPanel::MeasBtnClick()
{
    if (!st_.PowerOn || EntryOpen())
        return;
    if (!st_.EnlargeMode) {
        // Two calls of SwitchPage: the first clears the cursor on the old page, the second shows
        // and sends the new one. The list and sweep pages match neither branch, so Meas does
        // nothing there.
        if (core_->CurrentPage() == Page::MeasSetup || core_->CurrentPage() == Page::BinMeas || core_->CurrentPage() == Page::BinSetup || core_->CurrentPage() == Page::BinCount) {
            SwitchPage(SendMode::Redraw);
            core_->SetCurrentPage(Page::MeasDisplay);
            SwitchPage(SendMode::Send);
        } else if (core_->CurrentPage() == Page::MeasDisplay && core_->CursorField() != 0) {
            SwitchPage(SendMode::Send);
        }
        return;
    }
    // EnlargeMode with a hidden panel means that Setup led away from ENLARGE DISPLAY; if the panel
    // is showing, there is nothing to return to.
    if (!EnlargeDispPan->isHidden())
        return;
    EnterEnlargeDisplay();
}

void FrontPanel::SetupbtnClick()
{
    if (!st_.PowerOn || EntryOpen())
        return;
    if ((core_->CurrentPage() == Page::MeasDisplay || core_->CurrentPage() == Page::BinMeas) && Settings().LoggingOn) {
        Dialogs::Warning(QStringLiteral("Must stop log before switching page !"));
        return;
    }
    switch (core_->CurrentPage()) {
    case 3:
        // EnlargeMode stays set: the next Meas key returns to ENLARGE DISPLAY.
        EnlargeDispPan->hide();
        core_->SetCurrentPage(Page::MeasSetup);
        SwitchPage(SendMode::Send);
        break;
    case 1:
    case 4:
    case 5:
    case 6:
        SwitchPage(SendMode::Redraw);
        core_->SetCurrentPage(Page::MeasSetup);
        SwitchPage(SendMode::Send);
        break;
    case 2:
        // Already on this page: the call only brings the cursor back to the title, and with the
        // cursor there the key sends nothing.
        if (core_->CursorField() != 0)
            SwitchPage(SendMode::Send);
        break;
    default:
        break;
    }
}

void FrontPanel::View8BtnClick()
{
    RestoreOnExit<int32_t> back {st_.ActiveSoftKey, 0};
    st_.ActiveSoftKey = 8;
    // Key 8 toggles between the two displays and does nothing on other pages, which also covers
    // power off, when the page is Page::Off.
    if (core_->CurrentPage() == Page::MeasDisplay) {
        // The poll timer keeps running as it did on MEAS DISPLAY.
        SwitchPage(SendMode::Redraw);
        core_->SetAndVerify(QStringLiteral("DISP:PAGE ENLA"), QStringLiteral("DISP:PAGE?"), QStringLiteral("ENLA"));
        core_->SetCurrentPage(Page::EnlargeDisplay);
        st_.EnlargeMode = true;
        EnlargeDispPan->show();
        ShowPagePanel(nullptr);
        ViewIma[8]->LoadFromFile(PictureFile(QStringLiteral("Normal.bmp")));
    } else if (core_->CurrentPage() == Page::EnlargeDisplay) {
        core_->SetCurrentPage(Page::MeasDisplay);
        SwitchPage(SendMode::Send);
        // Cleared so that Meas no longer leads back to ENLARGE DISPLAY.
        st_.EnlargeMode = false;
        EnlargeDispPan->hide();
        ShowPagePanel(MeasDispPan);
        ViewIma[8]->LoadFromFile(PictureFile(QStringLiteral("Enlarge.bmp")));
    }
}

void FrontPanel::TrigBtnClick()
{
    if (!st_.PowerOn || EntryOpen())
        return;
    switch (Settings().TrigSource) {
    case 2:
    case 3:
        // The source is switched to BUS for one TRIG command and then put back. TrigSource itself
        // is not changed here, so it still tells which one to restore: 2 gives MAN, 3 gives EXT.
        core_->SendCommand(QStringLiteral("TRIG:SOUR BUS"));
        core_->SendCommand(QStringLiteral("TRIG"));
        core_->SendCommand(Settings().TrigSource == 2 ? QStringLiteral("TRIG:SOUR MAN") : QStringLiteral("TRIG:SOUR EXT"));
        break;
    case 4:
        core_->SendCommand(QStringLiteral("TRIG"));
        break;
    default:
        return; // INT measures by itself
    }
    // Reached only after a trigger was sent: wait for the settling time, then arm one poll to
    // fetch the result.
    core_->WaitSettleTime();
    core_->ArmSingleShotPoll();
}

void FrontPanel::EnterBtnClick()
{
    // Without a running poll there is nothing to pause, and the guard below must not start one
    // that was off.
    if (!core_->Polling()) {
        NumericKeyPressed(15);
        return;
    }
    // No poll query may go out between the key and the setting's exchange; the
    // timer comes back even when the entry is no number and the commit fails.
    core_->StopPolling();
    // The destructor runs on return and on an exception alike, after NumericKeyPressed has ended.
    struct Resume {
        FrontPanel* f;
        ~Resume()
        {
            f->core_->StartPolling();
        }
    } resume {this};
    NumericKeyPressed(15);
}

// The caller sets the current page beforehand. Both modes return the cursor to the title and
// reload the soft-key pictures; Send also shows the page's panel, sets the page on the instrument
// and adjusts polling.
void FrontPanel::SwitchPage(SendMode mode)
{
    if (core_->CursorField() != 0) {
        // The cursor moves to 0 before the two highlight calls, while PrevCursorField is reset
        // only after them.
        core_->SetCursorField(0);
        HighlightField(QStringLiteral("Before"));
        HighlightField(QStringLiteral("Now"));
    }
    core_->SetCursorField(0);
    st_.PrevCursorField = 0;
    if (mode == SendMode::Send) {
        // The measuring pages poll on INT; the setup pages stop polling before they are set.
        auto show = [this](QWidget* panel, const char* word, bool measuring) {
            // The word serves as both argument and expected answer: MSET sends DISP:PAGE MSET, and
            // the query must return MSET.
            const QString page = QString::fromLatin1(word);
            ShowPagePanel(panel);
            if (!measuring)
                core_->StopPolling();
            core_->SetAndVerify(QStringLiteral("DISP:PAGE ") + page, QStringLiteral("DISP:PAGE?"), page);
            if (measuring)
                core_->PollIfInternalTrigger();
        };
        switch (core_->CurrentPage()) {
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
            // The call above has stopped the poll. It resumes, on internal trigger, only if the
            // first element is 1; otherwise the page stays without polling.
            if (st_.BinCounts[0] == 1) {
                core_->PollIfInternalTrigger();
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
    const int titlePage = core_->CurrentPage() >= Page::ListMeas && core_->CurrentPage() <= Page::SweepGraph ? Page::MeasDisplay
                                                                                            : core_->CurrentPage();
    // If the target is 0, the pictures stay as they were.
    if (SoftKeys::TitleTarget(titlePage, 1) != 0) {
        const SoftKeys::Pictures keys = SoftKeys::Titles(titlePage);
        // Soft keys count from 1 and the picture list from 0, hence n - 1.
        for (int n = 1; n <= 5; ++n)
            ViewIma[n]->LoadFromFile(PictureFile(keys[n - 1]));
        ViewIma[8]->LoadFromFile(PictureFile(titlePage == Page::MeasDisplay ? QStringLiteral("Enlarge.bmp")
                                                                             : QStringLiteral("X_AxisBlank.bmp")));
    }
}
