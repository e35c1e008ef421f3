// The "List Setup" and "List Meas" tabs with their tables and dialogs.
#include "app/LCRForm.h"
#include "common/Names.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using namespace Controls;

void StyleResultGrid(StringGrid* grid)
{
    grid->setStyleSheet(QStringLiteral("QTableView { background: black; color: rgb(0,255,0); font-weight: bold;"
                                       " gridline-color: rgb(166,202,240); }"));
}
} // namespace

void TLCRForm::BuildListTabs()
{
    // ---- List Setup ----
    ListSetupPan = new QWidget(ListSetupTab);
    ListSetupPan->setObjectName(QStringLiteral("ListSetupPan"));
    ListSetupPan->setGeometry(0, 0, 1095, 560);
    ListSetupGroup = new QGroupBox(QStringLiteral("List Setup"), ListSetupPan);
    ListSetupGroup->setObjectName(QStringLiteral("ListSetupGroup"));
    ListSetupGroup->setGeometry(8, 4, 1075, 500);
    ListSetupGrid = new StringGrid(QStringLiteral("ListSetupGrid"), ListSetupTable, ListSetupGroup);
    ListSetupGrid->setGeometry(8, 20, 1060, 470);
    const char* setupHeader[18]
        = { "Step", "Function", "", "", "", "", "", "", "", "Unit", "", "", "", "Unit", "", "", "Mon1", "Mon2" };
    for (int c = 0; c < 18; ++c)
        ListSetupGrid->SetCell(c, 0, QString::fromLatin1(setupHeader[c]));
    StyleResultGrid(ListSetupGrid);
    ListSetupMeasDispBtn
        = Button(ListSetupPan, QStringLiteral("ListSetupMeasDispBtn"), QStringLiteral("Main View "), 960, 515);

    ListSweepPan = new QGroupBox(QStringLiteral("Set List Sweep"), ListSetupPan);
    ListSweepPan->setObjectName(QStringLiteral("ListSweepPan"));
    ListSweepPan->setGeometry(250, 60, 560, 330);
    ListSweepPan->setAutoFillBackground(true);
    SweepTypeGroup = new RadioGroup(QStringLiteral("SweepTypeGroup"), QStringLiteral("Sweep Type"),
        { QStringLiteral("Freq(kHz)"), QStringLiteral("Leve(V)"), QStringLiteral("Level(mA)") }, 1, ListSweepPan);
    SweepTypeGroup->setGeometry(10, 24, 130, 100);
    SweepFreqTypeLab = Caption(ListSweepPan, QStringLiteral("SweepFreqTypeLab"), QStringLiteral("Freq"), 160, 24, 60);
    SweepFreqTypeBox = Box(ListSweepPan, QStringLiteral("SweepFreqTypeBox"), { QStringLiteral("Freq(kHz)") }, 220, 24);
    SweepFreqEdit = Edit(ListSweepPan, QStringLiteral("SweepFreqEdit"), 340, 24);
    SweepLevelTypeLab
        = Caption(ListSweepPan, QStringLiteral("SweepLevelTypeLab"), QStringLiteral("Level"), 160, 54, 60);
    SweepLevelTypeBox = Box(ListSweepPan, QStringLiteral("SweepLevelTypeBox"),
        { QStringLiteral("Level(V)"), QStringLiteral("Level(mA)") }, 220, 54);
    SweepLevelEdit = Edit(ListSweepPan, QStringLiteral("SweepLevelEdit"), 340, 54);
    Caption(ListSweepPan, QStringLiteral("SweepFunLab"), QStringLiteral("Function"), 160, 84, 60);
    SweepFunBox = Box(ListSweepPan, QStringLiteral("SweepFunBox"), Names::FunctionsWithoutDcr(), 220, 84);
    Caption(ListSweepPan, QStringLiteral("SweepLimitTypeLab"), QStringLiteral("Limit Type"), 160, 114, 60);
    SweepLimitTypeBox = Box(ListSweepPan, QStringLiteral("SweepLimitTypeBox"),
        { QStringLiteral("Primary"), QStringLiteral("Second"), QStringLiteral("Both"), QStringLiteral("OFF") }, 220,
        114);
    SweepLimitModeBox = Box(ListSweepPan, QStringLiteral("SweepLimitModeBox"), { QStringLiteral("SEQ") }, 340, 114, 90);
    Caption(ListSweepPan, QStringLiteral("SweepMon1Lab"), QStringLiteral("Mon1"), 160, 144, 60);
    SweepMon1Box = Box(ListSweepPan, QStringLiteral("SweepMon1Box"), Names::Monitors(), 220, 144);
    Caption(ListSweepPan, QStringLiteral("SweepMon2Lab"), QStringLiteral("Mon2"), 340, 144, 50);
    SweepMon2Box = Box(ListSweepPan, QStringLiteral("SweepMon2Box"), Names::Monitors(), 390, 144);
    Caption(ListSweepPan, QStringLiteral("SweepStartLab"), QStringLiteral("Start"), 10, 190, 60);
    SweepStartEdit = Edit(ListSweepPan, QStringLiteral("SweepStartEdit"), 70, 190);
    Caption(ListSweepPan, QStringLiteral("SweepEndLab"), QStringLiteral("End"), 170, 190, 40);
    SweepEndEdit = Edit(ListSweepPan, QStringLiteral("SweepEndEdit"), 210, 190);
    Caption(ListSweepPan, QStringLiteral("SweepPointLab"), QStringLiteral("Point"), 10, 224, 60);
    SweepPointEdit = Edit(ListSweepPan, QStringLiteral("SweepPointEdit"), 70, 224);
    Caption(ListSweepPan, QStringLiteral("SweepDesLab"), QStringLiteral("Des"), 170, 224, 40);
    SweepDesEdit = Edit(ListSweepPan, QStringLiteral("SweepDesEdit"), 210, 224);
    ListSweepPan->hide();

    SetNominalPan = new QGroupBox(QStringLiteral("Set Nominal"), ListSetupPan);
    SetNominalPan->setObjectName(QStringLiteral("SetNominalPan"));
    SetNominalPan->setGeometry(350, 120, 360, 200);
    SetNominalPan->hide();
    CopyStepPanel = new QGroupBox(QStringLiteral("Copy Step"), ListSetupPan);
    CopyStepPanel->setObjectName(QStringLiteral("CopyStepPanel"));
    CopyStepPanel->setGeometry(350, 120, 360, 200);
    CopyStepPanel->hide();

    // ---- List Meas ----
    ListMeasPan = new QWidget(ListMeasTab);
    ListMeasPan->setObjectName(QStringLiteral("ListMeasPan"));
    ListMeasPan->setGeometry(0, 0, 1095, 470);
    MeasResultGroup = new QGroupBox(QStringLiteral("List Meas Result"), ListMeasPan);
    MeasResultGroup->setObjectName(QStringLiteral("MeasResultGroup"));
    MeasResultGroup->setGeometry(8, 4, 930, 460);
    ListMeasGrid = new StringGrid(QStringLiteral("ListMeasGrid"), ListMeasTable, MeasResultGroup);
    ListMeasGrid->setGeometry(8, 20, 914, 430);
    const char* measHeader[12] = { "Loop", "Step", "Function", "Mon(1)", "Mon(2)", "Freq_Value", "Level_Value",
        "Primary", "Second", "Monitor(1)", "Monitor(2)", "CMP(P / S)" };
    for (int c = 0; c < 12; ++c)
        ListMeasGrid->SetCell(c, 0, QString::fromLatin1(measHeader[c]));
    StyleResultGrid(ListMeasGrid);
    TestModeGroup = new RadioGroup(QStringLiteral("TestModeGroup"), QStringLiteral("Test Mode"),
        { QStringLiteral("Seq"), QStringLiteral("Step") }, 1, ListMeasPan);
    TestModeGroup->setGeometry(950, 10, 130, 70);
    TestModeGroup->SetItemIndex(0);
    MeasLoopGroup = new QGroupBox(QStringLiteral("Loop"), ListMeasPan);
    MeasLoopGroup->setObjectName(QStringLiteral("MeasLoopGroup"));
    MeasLoopGroup->setGeometry(950, 90, 130, 60);
    MeasListSetupLoopEdit = Edit(MeasLoopGroup, QStringLiteral("MeasListSetupLoopEdit"), 10, 24, 100);
    MeasListSetupLoopEdit->setText(QStringLiteral("1"));
    ListMeasStartBtn = Button(ListMeasPan, QStringLiteral("ListMeasStartBtn"), QStringLiteral("Start"), 960, 170);
    ListMeasTerminateBtn
        = Button(ListMeasPan, QStringLiteral("ListMeasTerminateBtn"), QStringLiteral("Terminate"), 960, 210);
    ListMeasTerminateBtn->setEnabled(false);
    FinishListMeasTab();
    ListMeasResultSaveBtn
        = Button(ListMeasPan, QStringLiteral("ListMeasResultSaveBtn"), QStringLiteral("Save"), 960, 260);
    ListMeasResultRemoveBtn
        = Button(ListMeasPan, QStringLiteral("ListMeasResultRemoveBtn"), QStringLiteral("Remove All"), 960, 300);
    MeasDispBtn = Button(ListMeasPan, QStringLiteral("MeasDispBtn"), QStringLiteral("Main View "), 960, 420);
}
