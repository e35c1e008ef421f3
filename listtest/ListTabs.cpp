// The "List Meas" tab's panel: the result grid in its group, the test mode,
// the loop field and the buttons, made in the order the focus moves through them.
#include "listtest/ListMeasView.h"
#include "link/core/InstrumentCore.h"
#include "listtest/core/ListResultTable.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
using namespace Controls;

// The QTableView type selector keeps these colours to table views, the grid itself or one inside
// it, so other kinds of child widget do not pick them up.
void StyleResultGrid(StringGrid* grid)
{
    grid->setStyleSheet(QStringLiteral("QTableView { background: black; color: rgb(0,255,0); font-weight: bold;"
                                       " gridline-color: rgb(166,202,240); }"));
}
} // namespace

// The host owns this object through QObject parenting, while core and latch are kept as plain
// pointers. Build already reads through core_, so core must be valid when the view is constructed.
ListMeasView::ListMeasView(QWidget* host, InstrumentCore* core, EntryLatch* latch)
    : QObject(host), core_(core), latch_(latch)
{
    Build(host);
}

void ListMeasView::Build(QWidget* host)
{
    // The widgets below hang from pane_ directly or through a group box, so hiding or moving the
    // pane carries them along, and positions inside a group count from that group's corner.
    pane_ = new QWidget(host);
    pane_->setObjectName(QStringLiteral("ListMeasPan"));
    pane_->setGeometry(0, 0, 1095, 470);
    resultGroup_ = new QGroupBox(QStringLiteral("List Meas Result"), pane_);
    resultGroup_->setObjectName(QStringLiteral("MeasResultGroup"));
    resultGroup_->setGeometry(8, 4, 930, 460);
    grid_ = new StringGrid(QStringLiteral("ListMeasGrid"), core_->ListMeasTable(), resultGroup_);
    grid_->setGeometry(8, 20, 914, 430);
    // VerdictHintOfRow reads the step number from column 1 and the verdict from column 11, so
    // moving a heading means moving those indexes as well.
    const char* measHeader[12] = { "Loop", "Step", "Function", "Mon(1)", "Mon(2)", "Freq_Value", "Level_Value",
        "Primary", "Second", "Monitor(1)", "Monitor(2)", "CMP(P / S)" };
    // Row 0 carries the titles, which leaves the results to start at row 1.
    for (int c = 0; c < 12; ++c)
        grid_->SetCell(c, 0, QString::fromLatin1(measHeader[c]));
    StyleResultGrid(grid_);
    testMode_ = new RadioGroup(QStringLiteral("TestModeGroup"), QStringLiteral("Test Mode"),
        { QStringLiteral("Seq"), QStringLiteral("Step") }, 1, pane_);
    testMode_->setGeometry(950, 10, 130, 70);
    // Index 0 is the first entry of the list above, so the panel opens in "Seq".
    testMode_->SetItemIndex(0);
    auto* loopGroup = new QGroupBox(QStringLiteral("Loop"), pane_);
    loopGroup->setObjectName(QStringLiteral("MeasLoopGroup"));
    loopGroup->setGeometry(950, 90, 130, 60);
    loopEdit_ = Edit(loopGroup, QStringLiteral("MeasListSetupLoopEdit"), 10, 24, 100);
    loopEdit_->setText(QStringLiteral("1"));
    startBtn_ = Button(pane_, QStringLiteral("ListMeasStartBtn"), QStringLiteral("Start"), 960, 170);
    terminateBtn_ = Button(pane_, QStringLiteral("ListMeasTerminateBtn"), QStringLiteral("Terminate"), 960, 210);
    terminateBtn_->setEnabled(false);
    FinishPane();
    saveBtn_ = Button(pane_, QStringLiteral("ListMeasResultSaveBtn"), QStringLiteral("Save"), 960, 260);
    removeBtn_ = Button(pane_, QStringLiteral("ListMeasResultRemoveBtn"), QStringLiteral("Remove All"), 960, 300);
    mainViewBtn_ = Button(pane_, QStringLiteral("MeasDispBtn"), QStringLiteral("Main View "), 960, 420);
}
