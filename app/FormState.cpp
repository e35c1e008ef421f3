// Start values of the program state and of the controls that have one.
#include "app/LCRForm.h"
#include "listtest/ListMeasView.h"
#include "listtest/ListSetupView.h"
#include "panel/FrontPanel.h"
#include "sweepgraph/SweepGraphView.h"
#include "platform/LcdStyle.h"
#include "platform/Grid.h"
#include "platform/core/Paths.h"
#include "platform/RadioGroup.h"
#include "readout/core/LiveLog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

void TLCRForm::InitFormState()
{
    // 1.
    ALCErrorTicks = 0;
    Core->SetIdentity({});
    // 2. The window's size; it is not resized by the user.
    resize(1101, 621);
    setFixedSize(1101, 621);
    // 3. Folders and version texts.
    folders_.graphView = Paths::FromDrive(QStringLiteral("C:\\Tavrion\\GraphView\\"));
    panel_->SetPictureDir(folders_.graphView);
    folders_.liveMeasResult = Paths::FromDrive(QStringLiteral("C:\\Tavrion\\LiveMeasResult"));
    folders_.listSetup = Paths::FromDrive(QStringLiteral("C:\\Tavrion\\ListSetup"));
    folders_.listMeasResult = Paths::FromDrive(QStringLiteral("C:\\Tavrion\\ListMeasResult"));
    folders_.sweepGraphResult = Paths::FromDrive(QStringLiteral("C:\\Tavrion\\SweepGraphResult"));
    header_.SetVersionTexts(QStringLiteral("Version:2.05n"), QStringLiteral("Version_Date:2021/11/25"));
    header_.SetExeDateTime(QString());
    // 4.
    SelectedBaud = 1;
    CurrentPage = Page::Off;
    CursorField = 0;
    // The panel's keys, presets, entry units and comparator tables.
    panel_->ResetState();
    // 5. Tables; the nominal words 15 and 16 keep their values.
    for (int w = 0; w <= 14; ++w)
        CurrentSettings.Word(w) = 0;
    for (auto& trace : SweepValuesA)
        trace.fill(QString());
    for (auto& trace : SweepValuesB)
        trace.fill(QString());
    for (QString& s : ResultText)
        s.clear();
    // 6. Entry flags.
    DCRSettlePending = false;
    SingleShotPoll = false;
    // 7. Only "Main View" shows its tab.
    lcrPag_->setCurrentIndex(0);
    for (QWidget* tab : {listMeasTab_, listSetupTab_, sweepGraphTab_, graphReportTab_})
        SetTabShown(tab, false);
    // 8. List tables.
    listMeas_->ResetState(); // also clears the right button's flag of step 1
    // The step table and the "Set List Sweep" controls.
    listSetup_->ResetState();
    latch_.Clear();
    // 9. The "Sweep Parameter" controls.
    sweepView_->ResetState();
    // 10.
    SweepRun = 1;
    CompareStored = false;
    // 11. Link and run state.
    Core->SetLinkOnline(false);
    RxBuffer.clear();
    LastCommand.clear();
    NextFetch = 1;
    CurrentStep = CurrentLoop = ResultRow = 1;
    SweepMode = ListTestOn = TestRunning = false;
    TestIdle = true;
    CurrentPoint = 1;
    SweepPointCount = 1;
    PollReady = true;
    BadReply = VerifyBusy = SweepTestOn = false;
    log_->Reset();
}
