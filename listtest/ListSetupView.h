#pragma once
// The "List Setup" tab: the step table's grid with its buttons, and the three
// pop-up panels that lie over it ("Set List Sweep", the step nominal dialog,
// "Copy List Step"). It owns its widgets and its editing state; the steps live
// in the core's step table, which the grid shows and the handlers edit.
#include "listtest/ListSetupState.h"
#include "listtest/core/ListSweepGen.h"
#include "listtest/core/StepNominal.h"
#include "readout/core/FileText.h"

#include <QObject>
#include <QString>
#include <functional>
#include <utility>

class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class EntryLatch;
class GridEditors;
class InstrumentCore;
class RadioGroup;
class StepTable;
class StringGrid;
struct CellEditor;

// What the tab asks of the window around it.
struct ListSetupHooks {
    std::function<QString()> modelName;
    std::function<bool()> decimalComma;
    // The folder the set-up file dialogs start in, and the header of a file written.
    std::function<QString()> listSetupDir;
    std::function<FileText::HeaderInfo()> fileHeader;
    // The focus taken off the grid (ending its editor and running the cell check).
    std::function<void()> leaveGrid;
    // The tab's "Main View " button.
    std::function<void()> mainView;
};

class ListSetupView : public QObject {
public:
    // Builds into `host` (the tab's panel); `core` holds the step table, `latch`
    // is the invalid-entry latch the tab shares with the other views.
    ListSetupView(QWidget* host, InstrumentCore* core, EntryLatch* latch);

    void Build();
    // Connects the tab's controls to their handlers.
    void Wire();
    void SetHooks(ListSetupHooks hooks) { hooks_ = std::move(hooks); }
    // The start state: one empty step, the "Set List Sweep" fields at their defaults.
    void ResetState();

    // The tab change is refused while a pop-up is open: the warning naming the
    // first one open, or an empty text.
    QString OpenDialogWarning() const;
    // The tab shown again at rest: the focus on the step table's frame.
    void FocusTable();
    // The identified model's highest frequency as the list sweep's End.
    void ShowSweepEnd(const QString& maxFreq);

private:
    StepTable& Table() const;
    void SetControlsEnabled(bool enabled);
    template <class F> auto Handler(F method);

    // ---- The step table's grid ----
    CellEditor GridGetEditorType(int col, int row);
    // Insert, Delete, Enter, F2 and F3; true when the key was handled.
    bool GridKeyDown(int key);
    void GridClick();
    void GridExit();
    void GridComboChange(int col, int row, const QString& selection);
    // The grid's own row insertion before `position` (RowCount() appends).
    void GridInsertRow(int position);
    void GridDeleteRow();
    void ValidateCell();
    QColor GridCellColor(int col) const;
    void NewBtnClick();

    // ---- Step nominal dialog ----
    void OpenNominalDialog(int step);
    void StoreNominal(int step);
    void NominalButton(bool ok);
    void NominalEditExit();
    void NominalEditEnter();
    void ShowNominalCheck(const Nominal::Check& check);
    // The family of the step whose nominal the dialog edits: the grid's current row.
    Nominal::Family NominalFamily() const;

    // ---- "Add Step" and "Copy List Step" ----
    void AddSteps(bool byButton);
    void OpenCopyDialog(bool byKey);
    void CopyOkBtnClick();
    void CloseCopyDialog();

    // ---- "Set List Sweep" ----
    void SetSweepBtnClick();
    void SweepButton(bool ok);
    // The check of a field of the dialog (ListSweep::Field) on leaving it or on Enter.
    void SweepFieldCheck(int field, bool byEnter);
    void SweepTypeGroupClick();
    void SweepFunBoxChange();
    void SweepMonBoxChange();
    void SweepFreqTypeBoxChange();
    void SweepLevelTypeBoxChange();
    // The dialog's controls as the checks and the generator read them, and what they judge against.
    ListSweep::SweepDialog SweepValues() const;
    ListSweep::Context SweepContext() const;
    QLineEdit* SweepFieldEdit(ListSweep::Field field) const;

    // ---- The set-up file ----
    void OpenBtnClick();
    void SaveBtnClick();

    QWidget* host_;
    InstrumentCore* core_;
    EntryLatch* latch_;
    ListSetupHooks hooks_;
    ListSetupEditState edit_;

    QGroupBox* group_ = nullptr;
    StringGrid* grid_ = nullptr;
    GridEditors* editors_ = nullptr;
    QPushButton* openBtn_ = nullptr;
    QPushButton* saveBtn_ = nullptr;
    QPushButton* newBtn_ = nullptr;
    QPushButton* setSweepBtn_ = nullptr;
    QPushButton* insertBtn_ = nullptr;
    QPushButton* copyBtn_ = nullptr;
    QPushButton* mainViewBtn_ = nullptr;

    // "Set List Sweep"
    QWidget* sweepPan_ = nullptr;
    RadioGroup* sweepType_ = nullptr;
    QLineEdit* sweepStart_ = nullptr;
    QLineEdit* sweepEnd_ = nullptr;
    QLineEdit* sweepPoint_ = nullptr;
    QLineEdit* sweepDes_ = nullptr;
    RadioGroup* sweepDesType_ = nullptr;
    QLabel* sweepNomLab_ = nullptr;
    QLineEdit* sweepNom_ = nullptr;
    QLabel* sweepNomUnitLab_ = nullptr;
    QComboBox* sweepNomUnit_ = nullptr;
    QComboBox* sweepFun_ = nullptr;
    QLabel* sweepFreqTypeLab_ = nullptr;
    QComboBox* sweepFreqType_ = nullptr;
    QLineEdit* sweepFreq_ = nullptr;
    QLabel* sweepLevelTypeLab_ = nullptr;
    QComboBox* sweepLevelType_ = nullptr;
    QLineEdit* sweepLevel_ = nullptr;
    QComboBox* sweepLimitType_ = nullptr;
    QComboBox* sweepLimitMode_ = nullptr;
    QComboBox* sweepMon1_ = nullptr;
    QComboBox* sweepMon2_ = nullptr;
    QPushButton* sweepOk_ = nullptr;
    QPushButton* sweepCancel_ = nullptr;

    // Step nominal dialog
    QWidget* nominalPan_ = nullptr;
    QLabel* nominalStep_ = nullptr;
    QLineEdit* nominal_ = nullptr;
    QComboBox* nominalUnit_ = nullptr;
    QPushButton* nominalOk_ = nullptr;
    QPushButton* nominalCancel_ = nullptr;

    // "Copy List Step"
    QWidget* copyPan_ = nullptr;
    QLineEdit* copyStart_ = nullptr;
    QLineEdit* copyEnd_ = nullptr;
    QLineEdit* copyDes_ = nullptr;
    RadioGroup* copyDesType_ = nullptr;
    QPushButton* copyOk_ = nullptr;
    QPushButton* copyCancel_ = nullptr;
};
