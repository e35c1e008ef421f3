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
    core_->SetIdentity({});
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
    // 4. The core starts off line, on no page, with the panel's words at 0,
    // polling ready and no run: its own start state.
    // The panel's keys, presets, entry units and comparator tables.
    panel_->ResetState();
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
    // 11. Link state.
    core_->SetLinkOnline(false);
    log_->Reset();
}
