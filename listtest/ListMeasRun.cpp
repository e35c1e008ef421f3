// The "List Meas" tab's run: Start, Terminate, the loop field's checks, the
// enabled controls of each run state and the result row the grid follows. The
// run itself is the core's; these handlers read the controls, call it and show
// what it reports.
#include "listtest/ListMeasView.h"
#include "common/EntryLatch.h"
#include "link/core/InstrumentCore.h"
#include "listtest/core/ListResultTable.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>

namespace {
QColor SelectionColour(bool running) { return QColor(static_cast<QRgb>(ListSelectionRgb(running))); }
} // namespace

void ListMeasView::ResetState()
{
    rightButtonHeld_ = false;
    grid_->SetRowCount(2);
    grid_->SetSelectionColour(SelectionColour(false));
    grid_->SelectCells(0, 1, 10, 1);
}

bool ListMeasView::SeqMode() const { return testMode_->ItemIndex() == 0; }

void ListMeasView::FocusResults() { resultGroup_->setFocus(); }

void ListMeasView::FollowResultRow()
{
    const int row = core_->List().Row();
    grid_->SelectCells(ResultCol::Loop, row, ResultCol::Monitor2, row);
    grid_->scrollTo(core_->ListMeasTable()->index(row - 1, 0));
}

void ListMeasView::ShowLoopText(const ListStart& start)
{
    Controls::SetTextIfChanged(loopEdit_, start.loopText);
}

void ListMeasView::ListMeasStartBtnClick()
{
    const ListStart start = core_->StartList(loopEdit_->text(), SeqMode());
    ShowLoopText(start);
    switch (start.kind) {
    case ListStart::Ignore:
        return;
    case ListStart::Refuse:
        Dialogs::Warning(start.warning);
        if (start.warning == QLatin1String(kLoopWarning))
            loopEdit_->setFocus();
        return;
    case ListStart::FreshRun:
    case ListStart::NextStep:
        break;
    }
    grid_->setFocus();
}

// An accepted Start on screen before the step's settings go out.
void ListMeasView::ListRunStarts(const ListStart& start)
{
    ShowLoopText(start);
    if (start.kind == ListStart::FreshRun)
        SetListRunState(RunState::Start);
    grid_->SetSelectionColour(SelectionColour(true));
}

void ListMeasView::ListMeasTerminateBtnClick()
{
    core_->TerminateList();
    grid_->SetSelectionColour(SelectionColour(false));
    SetListRunState(RunState::Terminate);
}

void ListMeasView::ListRunEnded()
{
    grid_->SetSelectionColour(SelectionColour(false));
    SetListRunState(RunState::Ok);
}

void ListMeasView::SetListRunState(RunState state)
{
    for (const ControlEnable& c : ListRunControls(state)) {
        if (QWidget* w = pane_->findChild<QWidget*>(c.name))
            w->setEnabled(c.enabled);
        else
            hooks_.enableOutside(c.name, c.enabled);
    }
    if (ListRunStateResets(state)) {
        core_->List().Reset();
        hooks_.resetSweepRun();
    }
}

void ListMeasView::MeasListSetupLoopEditExit()
{
    if (loopEdit_->text().isEmpty()) {
        loopEdit_->setText(QStringLiteral("1"));
        return;
    }
    const LoopCheck check = CheckLoopText(loopEdit_->text());
    latch_->Set(!check.warning.isEmpty());
    if (latch_->IsSet()) {
        Dialogs::Warning(check.warning);
        loopEdit_->setFocus();
    }
}

void ListMeasView::MeasListSetupLoopEditKeyDown(int key)
{
    if (key != 13)
        return;
    if (loopEdit_->text().isEmpty()) {
        loopEdit_->setText(QStringLiteral("1"));
        return;
    }
    const LoopCheck check = CheckLoopText(loopEdit_->text());
    if (!check.warning.isEmpty()) {
        Dialogs::Warning(check.warning);
        loopEdit_->setFocus();
    }
}

void ListMeasView::ListMeasResultRemoveBtnClick()
{
    if (!Dialogs::ConfirmOkCancel(QStringLiteral("Sure you remove all ''List Meas Result'' ?")))
        return;
    // Only the result table: the step table, the runner's counters and the run flags stay.
    core_->ListMeasTable()->Clear();
}
