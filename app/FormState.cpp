// Start values of the program state and of the controls that have one.
#include "app/LCRForm.h"
#include "listtest/ListSetupView.h"
#include "panel/FrontPanel.h"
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
    RightButtonHeld = false;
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
    // 4. The core starts off line, on no page, with the panel's words at 0.
    // The panel's keys, presets, entry units and comparator tables.
    panel_->ResetState();
    // 5. Tables.
    for (QString& s : FirstPointPrefix)
        s.clear();
    // 7. Only "Main View" shows its tab.
    LCRPag->setCurrentIndex(0);
    for (QWidget* tab : {ListMeasTab, ListSetupTab, SweepGraphTab, GraphReportTab})
        SetTabShown(tab, false);
    // 8. List tables.
    ListMeasGrid->SetRowCount(2);
    ListMeasGrid->SetSelectionColour(QColor(0, 255, 255));
    ListMeasGrid->SelectCells(0, 1, 10, 1);
    // The step table and the "Set List Sweep" controls.
    listSetup_->ResetState();
    latch_.Clear();
    // 9. The "Sweep Parameter" controls.
    SweepGraphTypeGroup->SetItemIndex(0);
    Lcd::SetFontColour(SweepGraphFreqTypeLab, QColor(128, 128, 128));
    SweepGraphFreqTypeBox->setEnabled(false);
    SweepGraphFreqTypeBox->setCurrentIndex(0);
    SweepGraphFreqEdit->setEnabled(false);
    SweepGraphFreqEdit->setText(QStringLiteral("1.00"));
    Lcd::SetFontColour(SweepGraphLevelTypeLab, QColor(0, 255, 0));
    SweepGraphLevelTypeBox->setEnabled(true);
    SweepGraphLevelTypeBox->setCurrentIndex(0);
    SweepGraphLevelEdit->setEnabled(true);
    SweepGraphLevelEdit->setText(QStringLiteral("1.00"));
    SweepGraphFunBox->setCurrentIndex(0);
    SweepGraphMon1Box->setCurrentIndex(0);
    SweepGraphMon2Box->setCurrentIndex(0);
    SweepGraphStartEdit->setText(QStringLiteral("1.00"));
    SweepGraphEndEdit->setText(QStringLiteral("200"));
    SweepGraphPointEdit->setText(QStringLiteral("10"));
    SweepResultGrid->SetRowCount(2);
    // 10.
    ResetGraphParameters();
    // 11. Link and run state.
    LinkOnline = false;
    LogRecordCount = 0;
    LogFileName.clear();
}
