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
    // ---- List Meas ----
    ListMeasPan = new QWidget(ListMeasTab);
    ListMeasPan->setObjectName(QStringLiteral("ListMeasPan"));
    ListMeasPan->setGeometry(0, 0, 1095, 470);
    MeasResultGroup = new QGroupBox(QStringLiteral("List Meas Result"), ListMeasPan);
    MeasResultGroup->setObjectName(QStringLiteral("MeasResultGroup"));
    MeasResultGroup->setGeometry(8, 4, 930, 460);
    ListMeasGrid = new StringGrid(QStringLiteral("ListMeasGrid"), Core->ListMeasTable, MeasResultGroup);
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
    WireListResultButtons();
}
