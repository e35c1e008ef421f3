// The "List Meas" tab's run: Start, Terminate, the loop field's checks, the
// enabled controls of each run state and the result row the grid follows. The
// run itself is the core's; these handlers read the controls, call it and show
// what it reports.
#include "app/LCRForm.h"
#include "listtest/core/ListResultTable.h"
#include "link/core/ListRun.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/RadioGroup.h"

#include <QLineEdit>

namespace {
QColor SelectionColour(bool running) { return QColor(static_cast<QRgb>(ListSelectionRgb(running))); }
} // namespace

void TLCRForm::FollowResultRow()
{
    const int row = Core->List().Row();
    ListMeasGrid->SelectCells(ResultCol::Loop, row, ResultCol::Monitor2, row);
    ListMeasGrid->scrollTo(Core->ListMeasTable->index(row - 1, 0));
}

void TLCRForm::ShowLoopText(const ListStart& start)
{
    if (MeasListSetupLoopEdit->text() != start.loopText)
        MeasListSetupLoopEdit->setText(start.loopText);
}

void TLCRForm::ListMeasStartBtnClick()
{
    const ListStart start = Core->StartList(MeasListSetupLoopEdit->text(), TestModeGroup->ItemIndex() == 0);
    ShowLoopText(start);
    switch (start.kind) {
    case ListStart::Ignore:
        return;
    case ListStart::Refuse:
        Dialogs::Warning(start.warning);
        if (start.warning == QLatin1String(kLoopWarning))
            MeasListSetupLoopEdit->setFocus();
        return;
    case ListStart::FreshRun:
    case ListStart::NextStep:
        break;
    }
    ListMeasGrid->setFocus();
}

// An accepted Start on screen before the step's settings go out.
void TLCRForm::ListRunStarts(const ListStart& start)
{
    ShowLoopText(start);
    if (start.kind == ListStart::FreshRun)
        SetListRunState(RunState::Start);
    ListMeasGrid->SetSelectionColour(SelectionColour(true));
}

void TLCRForm::ListMeasTerminateBtnClick()
{
    Core->TerminateList();
    ListMeasGrid->SetSelectionColour(SelectionColour(false));
    SetListRunState(RunState::Terminate);
}

void TLCRForm::ListRunEnded()
{
    ListMeasGrid->SetSelectionColour(SelectionColour(false));
    SetListRunState(RunState::Ok);
}

void TLCRForm::SetListRunState(RunState state)
{
    for (const ControlEnable& c : ListRunControls(state)) {
        if (QWidget* w = findChild<QWidget*>(c.name))
            w->setEnabled(c.enabled);
    }
    if (ListRunStateResets(state)) {
        Core->List().Reset();
        SetSweepRunState(RunState::Default);
    }
}

void TLCRForm::MeasListSetupLoopEditExit()
{
    QLineEdit* edit = MeasListSetupLoopEdit;
    if (edit->text().isEmpty()) {
        edit->setText(QStringLiteral("1"));
        return;
    }
    const LoopCheck check = CheckLoopText(edit->text());
    latch_.Set(!check.warning.isEmpty());
    if (latch_.IsSet()) {
        Dialogs::Warning(check.warning);
        edit->setFocus();
    }
}

void TLCRForm::MeasListSetupLoopEditKeyDown(int key)
{
    if (key != 13)
        return;
    QLineEdit* edit = MeasListSetupLoopEdit;
    if (edit->text().isEmpty()) {
        edit->setText(QStringLiteral("1"));
        return;
    }
    const LoopCheck check = CheckLoopText(edit->text());
    if (!check.warning.isEmpty()) {
        Dialogs::Warning(check.warning);
        edit->setFocus();
    }
}
