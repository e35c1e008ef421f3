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

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

void TLCRForm::InitFormState()
{
    // 1.
    ModelName.clear();
    SerialNo.clear();
    FWVersion.clear();
    // 2. The window's size; it is not resized by the user.
    resize(1101, 621);
    setFixedSize(1101, 621);
    // 3. Folders and version texts.
    GraphViewDir = Paths::FromDrive(QStringLiteral("C:\\Tavrion\\GraphView\\"));
    panel_->SetPictureDir(GraphViewDir);
    LiveMeasResultDir = Paths::FromDrive(QStringLiteral("C:\\Tavrion\\LiveMeasResult"));
    ListSetupDir = Paths::FromDrive(QStringLiteral("C:\\Tavrion\\ListSetup"));
    ListMeasResultDir = Paths::FromDrive(QStringLiteral("C:\\Tavrion\\ListMeasResult"));
    SweepGraphResultDir = Paths::FromDrive(QStringLiteral("C:\\Tavrion\\SweepGraphResult"));
    VersionText = QStringLiteral("Version:2.05n");
    VersionDateText = QStringLiteral("Version_Date:2021/11/25");
    ExeDateTime.clear();
    // 4. The core starts off line, on no page, with the panel's words at 0,
    // polling ready and no run: its own start state.
    // The panel's keys, presets, entry units and comparator tables.
    panel_->ResetState();
    // 7. Only "Main View" shows its tab.
    LCRPag->setCurrentIndex(0);
    for (QWidget* tab : {ListMeasTab, ListSetupTab, SweepGraphTab, GraphReportTab})
        SetTabShown(tab, false);
    // 8. List tables.
    listMeas_->ResetState(); // also clears the right button's flag of step 1
    // The step table and the "Set List Sweep" controls.
    listSetup_->ResetState();
    latch_.Clear();
    // 9. The "Sweep Parameter" controls.
    sweepView_->ResetState();
    // 11. Link state.
    LinkOnline = false;
    LogRecordCount = 0;
    LogFileName.clear();
}
