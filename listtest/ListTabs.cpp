// The "List Setup" and "List Meas" tabs with their tables and dialogs.
#include "app/LCRForm.h"
#include "common/Names.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QPushButton* Button(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 110, int h = 30)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    return b;
}

QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int w = 90)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, w, 24);
    return e;
}

QComboBox* Box(QWidget* parent, const char* name, const QStringList& items, int x, int y, int w = 110)
{
    auto* b = new QComboBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->addItems(items);
    b->setGeometry(x, y, w, 24);
    return b;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 110)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, 22);
    return l;
}

void StyleResultGrid(StringGrid* grid)
{
    grid->setStyleSheet(QStringLiteral("QTableWidget { background: black; color: rgb(0,255,0); font-weight: bold;"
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
    ListSetupGrid = new StringGrid(QStringLiteral("ListSetupGrid"), 18, 2, ListSetupGroup);
    ListSetupGrid->setGeometry(8, 20, 1060, 470);
    const char* setupHeader[18] = {"Step", "Function", "", "", "", "", "", "", "", "Unit",
                                   "", "", "", "Unit", "", "", "Mon1", "Mon2"};
    for (int c = 0; c < 18; ++c)
        ListSetupGrid->SetCell(c, 0, QString::fromLatin1(setupHeader[c]));
    StyleResultGrid(ListSetupGrid);
    ListSetupMeasDispBtn = Button(ListSetupPan, "ListSetupMeasDispBtn", QStringLiteral("Main View "), 960, 515);

    ListSweepPan = new QGroupBox(QStringLiteral("Set List Sweep"), ListSetupPan);
    ListSweepPan->setObjectName(QStringLiteral("ListSweepPan"));
    ListSweepPan->setGeometry(250, 60, 560, 330);
    ListSweepPan->setAutoFillBackground(true);
    SweepTypeGroup = new RadioGroup(QStringLiteral("SweepTypeGroup"), QStringLiteral("Sweep Type"),
                                    {QStringLiteral("Freq(kHz)"), QStringLiteral("Leve(V)"), QStringLiteral("Level(mA)")},
                                    1, ListSweepPan);
    SweepTypeGroup->setGeometry(10, 24, 130, 100);
    SweepFreqTypeLab = Caption(ListSweepPan, "SweepFreqTypeLab", QStringLiteral("Freq"), 160, 24, 60);
    SweepFreqTypeBox = Box(ListSweepPan, "SweepFreqTypeBox", {QStringLiteral("Freq(kHz)")}, 220, 24);
    SweepFreqEdit = Edit(ListSweepPan, "SweepFreqEdit", 340, 24);
    SweepLevelTypeLab = Caption(ListSweepPan, "SweepLevelTypeLab", QStringLiteral("Level"), 160, 54, 60);
    SweepLevelTypeBox = Box(ListSweepPan, "SweepLevelTypeBox", {QStringLiteral("Level(V)"), QStringLiteral("Level(mA)")},
                            220, 54);
    SweepLevelEdit = Edit(ListSweepPan, "SweepLevelEdit", 340, 54);
    Caption(ListSweepPan, "SweepFunLab", QStringLiteral("Function"), 160, 84, 60);
    SweepFunBox = Box(ListSweepPan, "SweepFunBox", Names::FunctionsWithoutDcr(), 220, 84);
    Caption(ListSweepPan, "SweepLimitTypeLab", QStringLiteral("Limit Type"), 160, 114, 60);
    SweepLimitTypeBox = Box(ListSweepPan, "SweepLimitTypeBox",
                            {QStringLiteral("Primary"), QStringLiteral("Second"), QStringLiteral("Both"),
                             QStringLiteral("OFF")},
                            220, 114);
    SweepLimitModeBox = Box(ListSweepPan, "SweepLimitModeBox", {QStringLiteral("SEQ")}, 340, 114, 90);
    Caption(ListSweepPan, "SweepMon1Lab", QStringLiteral("Mon1"), 160, 144, 60);
    SweepMon1Box = Box(ListSweepPan, "SweepMon1Box", Names::Monitors(), 220, 144);
    Caption(ListSweepPan, "SweepMon2Lab", QStringLiteral("Mon2"), 340, 144, 50);
    SweepMon2Box = Box(ListSweepPan, "SweepMon2Box", Names::Monitors(), 390, 144);
    Caption(ListSweepPan, "SweepStartLab", QStringLiteral("Start"), 10, 190, 60);
    SweepStartEdit = Edit(ListSweepPan, "SweepStartEdit", 70, 190);
    Caption(ListSweepPan, "SweepEndLab", QStringLiteral("End"), 170, 190, 40);
    SweepEndEdit = Edit(ListSweepPan, "SweepEndEdit", 210, 190);
    Caption(ListSweepPan, "SweepPointLab", QStringLiteral("Point"), 10, 224, 60);
    SweepPointEdit = Edit(ListSweepPan, "SweepPointEdit", 70, 224);
    Caption(ListSweepPan, "SweepDesLab", QStringLiteral("Des"), 170, 224, 40);
    SweepDesEdit = Edit(ListSweepPan, "SweepDesEdit", 210, 224);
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
    ListMeasGrid = new StringGrid(QStringLiteral("ListMeasGrid"), 12, 2, MeasResultGroup);
    ListMeasGrid->setGeometry(8, 20, 914, 430);
    const char* measHeader[12] = {"Loop", "Step", "Function", "Mon(1)", "Mon(2)", "Freq_Value",
                                  "Level_Value", "Primary", "Second", "Monitor(1)", "Monitor(2)", "CMP(P / S)"};
    for (int c = 0; c < 12; ++c)
        ListMeasGrid->SetCell(c, 0, QString::fromLatin1(measHeader[c]));
    StyleResultGrid(ListMeasGrid);
    TestModeGroup = new RadioGroup(QStringLiteral("TestModeGroup"), QStringLiteral("Test Mode"),
                                   {QStringLiteral("Seq"), QStringLiteral("Step")}, 1, ListMeasPan);
    TestModeGroup->setGeometry(950, 10, 130, 70);
    TestModeGroup->SetItemIndex(0);
    MeasLoopGroup = new QGroupBox(QStringLiteral("Loop"), ListMeasPan);
    MeasLoopGroup->setObjectName(QStringLiteral("MeasLoopGroup"));
    MeasLoopGroup->setGeometry(950, 90, 130, 60);
    MeasListSetupLoopEdit = Edit(MeasLoopGroup, "MeasListSetupLoopEdit", 10, 24, 100);
    MeasListSetupLoopEdit->setText(QStringLiteral("1"));
    ListMeasStartBtn = Button(ListMeasPan, "ListMeasStartBtn", QStringLiteral("Start"), 960, 170);
    ListMeasTerminateBtn = Button(ListMeasPan, "ListMeasTerminateBtn", QStringLiteral("Terminate"), 960, 210);
    ListMeasTerminateBtn->setEnabled(false);
    ListMeasResultSaveBtn = Button(ListMeasPan, "ListMeasResultSaveBtn", QStringLiteral("Save"), 960, 260);
    ListMeasResultRemoveBtn = Button(ListMeasPan, "ListMeasResultRemoveBtn", QStringLiteral("Remove"), 960, 300);
    MeasDispBtn = Button(ListMeasPan, "MeasDispBtn", QStringLiteral("Main View "), 960, 420);
}
