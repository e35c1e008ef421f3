#pragma once
// The "List Meas" tab: the result grid as a view on the core's result table,
// the test mode, the loop field and the run's buttons. Start and Terminate are
// calls on the core's list run; the view shows what it reports (the enabled
// controls of each run state, the selection colour, the row being measured).
#include "common/RunPhase.h"
#include "readout/core/FileText.h"

#include <QObject>
#include <QString>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
class EntryLatch;
class InstrumentCore;
class RadioGroup;
class StringGrid;
struct ListStart;

// What the tab asks of the window around it.
struct ListMeasHooks {
    // A run-state control of another tab ("ListSetupPan", "SweepGraphPan").
    std::function<void(const QString& name, bool enabled)> enableOutside;
    // "Default" puts the sweep run into its default state as well.
    std::function<void()> resetSweepRun;
    // "Main View ": back to the front panel.
    std::function<void()> mainView;
    // The result file's folder and header.
    std::function<QString()> resultDir;
    std::function<FileText::HeaderInfo()> fileHeader;
};

class ListMeasView : public QObject {
    Q_OBJECT

public:
    // Builds the tab's panel into `host` (the "List Meas" sheet); `core` is the instrument beneath,
    // `latch` the window's invalid-entry latch, which the loop field's check on leaving sets.
    ListMeasView(QWidget* host, InstrumentCore* core, EntryLatch* latch);

    // Connects the controls to their handlers.
    void Wire();
    void SetHooks(ListMeasHooks hooks) { hooks_ = std::move(hooks); }
    // The tab's panel, which the window lays into its sheet and enables with the others.
    QWidget* Pane() const { return pane_; }
    // The start state: two rows, aqua selection of row 1, the right button up.
    void ResetState();

    // ---- The run ----
    // Terminate; the window presses it too when a run gets no reply.
    void ListMeasTerminateBtnClick();
    // The enabled controls of a run state; "Default" also sets the list and sweep runs back.
    void SetListRunState(RunState state);
    // The end of a run by its last reply: aqua selection, state "OK".
    void ListRunEnded();
    // The grid's current row becomes the result row, its result columns selected, scrolled into view.
    void FollowResultRow();
    // "Seq" is chosen (rather than "Step"); the core is told of each change.
    bool SeqMode() const;
    // The tab shown while idle: the result group takes the focus.
    void FocusResults();

    // The right button held down on the result grid.
    bool RightButtonHeld() const { return rightButtonHeld_; }

signals:
    // The right button held on the grid with "O" (shown) or "C" (hidden): the service terminal.
    void TerminalGesture(bool shown);

private:
    void Build(QWidget* host);
    void FinishPane();
    void WireGrid();
    void ListMeasStartBtnClick();
    void ListMeasResultSaveBtnClick();
    void ListMeasResultRemoveBtnClick();
    // An accepted Start: the loop field's text, the run state, the red selection.
    void ListRunStarts(const ListStart& start);
    void ShowLoopText(const ListStart& start);

    // ---- The loop field ----
    void MeasListSetupLoopEditExit();
    void MeasListSetupLoopEditKeyDown(int key);

    // ---- The result grid's mouse and keys ----
    void ListMeasGridMouseDown(Qt::MouseButton button);
    void ListMeasGridMouseUp(Qt::MouseButton button);
    void ListMeasGridKeyDown(int key);

    InstrumentCore* core_;
    EntryLatch* latch_;
    ListMeasHooks hooks_;
    bool rightButtonHeld_ = false;

    QWidget* pane_ = nullptr;
    QGroupBox* resultGroup_ = nullptr;
    StringGrid* grid_ = nullptr;          // 12 columns, one row per executed step
    RadioGroup* testMode_ = nullptr;      // "Seq", "Step"
    QLineEdit* loopEdit_ = nullptr;
    QPushButton* startBtn_ = nullptr;
    QPushButton* terminateBtn_ = nullptr;
    QPushButton* saveBtn_ = nullptr;
    QPushButton* removeBtn_ = nullptr;
    QPushButton* mainViewBtn_ = nullptr;
};
