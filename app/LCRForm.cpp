/*
 * Takes the main window from start to close. The constructor builds the views, wires the log, sets
 * the start state and then loads the pictures into controls found by object name. On the way out,
 * closeEvent asks FormCloseQuery, which can refuse, and which hands the instrument back before the
 * port is closed. The tab helpers work on the page control that BuildMainWindow made.
 */
#include "app/LCRForm.h"

#include "app/AboutBox.h"
#include "platform/Dialogs.h"
#include "platform/Handler.h"
#include "platform/core/Paths.h"
#include "platform/Pictures.h"
#include "platform/core/Process.h"
#include "platform/core/SerialLink.h"
#include "readout/core/LiveLog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>

// The class declares header_ ahead of log_, so the header is already constructed when its address
// goes to the LiveLog. Swapping those two members would break that.
TLCRForm::TLCRForm(QWidget* owner) : QMainWindow(owner), log_(new LiveLog(&header_, this))
{
    // Has to come first: InitFormState calls into the views, the page control and the panel
    // through pointers that are null until this has run.
    BuildMainWindow();
    WireLiveLog();

    folders_.decimalComma = Process::UserLocaleUsesDecimalComma();
    InitFormState();
    // What the handlers have written is on screen before the command layer
    // blocks: only the posted repaints of the windows are delivered, no timer,
    // input or port event, so no handler runs inside a pause.
    core_->SetBeforePause([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                QCoreApplication::sendPostedEvents(w, QEvent::UpdateRequest);
    });
    // Needs folders_.graphView, which InitFormState has just set, and the controls' object names
    // from the build.
    LoadPanelBitmaps();
    ReadInstalledExeDate();
    aboutBox_ = new TAboutBox(this);
}

TLCRForm::~TLCRForm() = default;

void TLCRForm::SetStatusText(const QString& text) { statusTextLab_->setText(text); }

QString TLCRForm::StatusText() const { return statusTextLab_->text(); }

// A hidden tab stays in the page control, so the indices of the others do not shift. A widget that
// is not one of its sheets gives index -1 and is ignored.
void TLCRForm::SetTabShown(QWidget* tab, bool shown)
{
    const int index = lcrPag_->indexOf(tab);
    if (index >= 0)
        lcrPag_->setTabVisible(index, shown);
}

bool TLCRForm::TabShown(QWidget* tab) const
{
    const int index = lcrPag_->indexOf(tab);
    return index >= 0 && lcrPag_->isTabVisible(index);
}

// Looks each control up first as a BitmapKey, then as a PictureBox. A name that fits neither
// throws PictureError, which leaves the constructor, so renaming a control means changing this
// table too.
void TLCRForm::LoadPanelBitmaps()
{
    struct Load { const char* file; const char* control; };
    // In the order they are loaded; each control is a key (glyph) or a picture.
    static constexpr Load loads[] = {
        {"Btn0_1.bmp", "ZeroBtn"}, {"Btn1_1.bmp", "OneBtn"}, {"Btn2_1.bmp", "TwoBtn"},
        {"Btn3_1.bmp", "ThreeBtn"}, {"Btn4_1.bmp", "FourBtn"}, {"Btn5_1.bmp", "FiveBtn"},
        {"Btn6_1.bmp", "SixBtn"}, {"Btn7_1.bmp", "SevenBtn"}, {"Btn8_1.bmp", "EightBtn"},
        {"Btn9_1.bmp", "NineBtn"}, {"BtnDot1.bmp", "DotBtn"}, {"BtnAddReduce1.bmp", "PlusMinusLeftBtn"},
        {"BtnEsc1.bmp", "EscBtn"}, {"BtnTrig1.bmp", "TrigBtn"}, {"Up2.bmp", "UpBtn"},
        {"Down2.bmp", "DownBtn"}, {"Lift2.bmp", "LeftBtn"}, {"Right2.bmp", "RightBtn"},
        {"Enter1.bmp", "EnterBtn"}, {"Power2.bmp", "PowerIma"}, {"Power_White.bmp", "PowerBtn"},
        {"BtnMeas.bmp", "MeasBtn"}, {"BtnSetup.bmp", "Setupbtn"}, {"Warning.bmp", "WarningIma"},
        {"test.bmp", "OutputIma1"}, {"test.bmp", "OutputIma2"}, {"test.bmp", "OutputIma3"},
        {"test.bmp", "OutputIma4"}, {"ViewLockComputer.bmp", "LockCompIma"}, {"USB.bmp", "USBIma"},
        {"BtnC.bmp", "View1Btn"}, {"BtnC.bmp", "View2Btn"}, {"BtnC.bmp", "View3Btn"},
        {"BtnC.bmp", "View4Btn"}, {"BtnC.bmp", "View5Btn"}, {"BtnC.bmp", "View6Btn"},
        {"BtnC.bmp", "View7Btn"}, {"BtnC.bmp", "View8Btn"}, {"ViewMeasDisplay.bmp", "View1Ima"},
        {"ViewListSetup.bmp", "View2Ima"}, {"ViewListMeas.bmp", "View3Ima"},
        {"ViewSweepGraph.bmp", "View4Ima"}, {"ViewParaFrame.bmp", "View5Ima"},
        {"Warning.bmp", "WarningIma"},
    };
    for (const Load& l : loads) {
        const QString path = folders_.graphView + QString::fromLatin1(l.file);
        const QString name = QString::fromLatin1(l.control);
        if (auto* key = FindControl<BitmapKey>(name))
            key->LoadGlyph(path);
        else if (auto* picture = FindControl<PictureBox>(name))
            picture->LoadFromFile(path);
        else
            throw PictureError(QStringLiteral("No control named %1").arg(name).toStdString());
    }
}

// The first path that yields a date wins. If neither does, the header keeps the empty text set
// before the loop.
void TLCRForm::ReadInstalledExeDate()
{
    static constexpr const char* paths[] = {
        "C:\\Program Files\\KRT3100\\KRT_3100.exe",
        "C:\\Program Files (x86)\\KRT3100\\KRT_3100.exe",
    };
    header_.SetExeDateTime(QString());
    for (const char* p : paths) {
        const QString date = Process::FileDateText(Paths::FromDrive(QString::fromLatin1(p)));
        if (!date.isEmpty()) {
            header_.SetExeDateTime(date);
            return;
        }
    }
}

bool TLCRForm::FormCloseQuery()
{
    if (!Dialogs::ConfirmOkCancel(QStringLiteral("Sure to quit ?")))
        return false;
    // A run in progress refuses the close even after the user said OK. Whoever owns the replies
    // decides which run the message names.
    if (core_->Running()) {
        Dialogs::Warning(core_->ListOwnsReplies() ? QStringLiteral("''List Setup'' is testing !")
                                    : QStringLiteral("''Sweep Graph'' is testing !"));
        return false;
    }
    // Polling stops before the last two commands, and both must go out before Close(). With the
    // port already closed there is nothing to send and the window may close at once.
    if (core_->LCRCom()->Active()) {
        core_->StopPolling();
        core_->SendCommand(QStringLiteral("DISP:PAGE MEAS"));
        core_->SendCommand(QStringLiteral("SYST:KEYLOCK OFF"));
        core_->LCRCom()->Close();
    }
    return true;
}

void TLCRForm::closeEvent(QCloseEvent* event)
{
    bool allow = false;
    // allow turns true only through the query's own answer, so a query that ends early by an
    // exception leaves it false.
    RunHandler([&] { allow = FormCloseQuery(); });
    if (allow)
        event->accept();
    else
        event->ignore();
}

void TLCRForm::About1Click()
{
    aboutBox_->exec();
}
