#pragma once
// The "Sweep Graph" tab's parameter panel: the "Sweep Parameter" page (type,
// fixed frequency or level, function, monitors, nominal, start, end, points) and
// the "Graph Parameter" page (traces, colours, limits, axis scale, compare, left
// axis), with Ok and Cancel. It owns these widgets, their field checks, the trace
// colours and the sweep's set-up; the tab reads what it needs through the getters
// and follows the panel's signals on its chart and buttons.
#include "sweepgraph/core/GraphSettings.h"
#include "sweepgraph/core/SweepChecks.h"
#include "sweepgraph/core/SweepPlot.h"
#include "sweepgraph/core/SweepRunner.h"
#include "sweepgraph/core/SweepSetup.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class EntryLatch;
class InstrumentCore;
class RadioGroup;

// What the panel asks of the window around it.
struct SweepParameterHooks {
    std::function<QString()> modelName;
    std::function<bool()> decimalComma;
};

class SweepParameterPanel : public QObject {
    Q_OBJECT

public:
    // The panel's pages, in the order of their tabs.
    enum Page : int { SweepPage = 0, GraphPage = 1 };

    // Builds into `host` (the tab's panel), over the tab's other controls; `core` is
    // the instrument beneath, `latch` the invalid-entry latch the field checks set.
    SweepParameterPanel(QWidget* host, InstrumentCore* core, EntryLatch* latch);

    void Build();
    // Connects the panel's controls to their handlers, and the core to the sweep's function and monitors.
    void Wire();
    void SetHooks(SweepParameterHooks hooks) { hooks_ = std::move(hooks); }
    // The fields and graph parameters of the program's start.
    void ResetState();
    // The model identified: its highest frequency becomes the sweep's end.
    void TakeModelMaxFreq(const QString& maxFreq);

    // The panel shown on `page`, or hidden.
    void Open(Page page);
    // The page open, or -1 while the panel is hidden.
    int OpenPage() const;

    // ---- What the tab reads ----
    // The fields a sweep run sends at its points.
    SweepPointFields PointFields() const;
    // What the plot rules read of the panel and of the core's run.
    SweepPlotContext PlotContext() const;
    GraphSettings Settings() const;
    // "Compare Graph" on "Compare".
    bool CompareSelected() const;
    const GraphColorTable& GraphColors() const { return graphColors_; }
    void SetTraceColour(int series, uint32_t colour) { graphColors_[series] = colour; }

    // ---- What the tab shows on the "Graph Parameter" page ----
    // The limit fields of trace 1..8.
    void ShowTraceLimits(int trace, const QString& lower, const QString& upper);
    // The limit units of traces 1..4, the same for the compare run's 5..8.
    void ShowLimitUnits(const std::array<QString, 4>& units);

signals:
    // The panel opened (the tab's other controls give way to it) or closed.
    void OpenChanged(bool open);
    // The core took a new sweep: the current run's series start again.
    void SweepSetUp();
    // The core took the graph parameters: what the chart has to do about them.
    void GraphSettingsApplied(const GraphOk& outcome);

private:
    // What the rules read of the panel's widgets, and what they give back.
    SweepPanelFields PanelFields() const;
    void WritePanelFields(const SweepPanelFields& fields);
    SweepParameters Parameters() const;
    void WriteSettings(const GraphSettings& settings);
    QLineEdit* FieldEdit(SweepField field) const;
    void SetPanelOpen(bool open, int page);
    void OkBtnClick();
    void CancelBtnClick();

    // ---- The "Sweep Parameter" fields ----
    void FunBoxChange();
    void MonBoxChange();
    // The leave check (latch) or the Enter check of a field.
    void CheckField(SweepField field, CheckVersion version);

    void TypeGroupClick();
    void LevelTypeBoxChange();
    void FreqTypeBoxChange();
    bool SweepParameterTabCloses();
    void SetupSweepGraph();

    void CompareClick();
    void ColourSwatchPressed(int trace);
    void GraphParameterOkBranch();
    void GraphParameterCancelBranch();
    static void PaintSwatch(QLabel* label, uint32_t colour);
    void SetCompareRowsEnabled(bool on);

    QWidget* const host_;
    InstrumentCore* const core_;
    EntryLatch* const latch_;
    SweepParameterHooks hooks_;

    GraphColorTable graphColors_ {};
    bool checkBusy_ = false;
    uint32_t lastPickedColour_ = 0; // the colour dialog opens on the colour chosen last
    bool widgetsBusy_ = false;      // the program sets a compare choice

    QWidget* ParaPanel = nullptr;
    QTabWidget* ParaPage = nullptr;
    QWidget* SweepParaTab = nullptr;
    QWidget* GraphParaTab = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // "Sweep Parameter"
    RadioGroup* TypeGroup = nullptr;
    QLabel* FreqTypeLab = nullptr;
    QComboBox* FreqTypeBox = nullptr;
    QLineEdit* FreqEdit = nullptr;
    QLabel* LevelTypeLab = nullptr;
    QComboBox* LevelTypeBox = nullptr;
    QLineEdit* LevelEdit = nullptr;
    QComboBox* FunBox = nullptr;
    QComboBox* Mon1Box = nullptr;
    QComboBox* Mon2Box = nullptr;
    QLineEdit* StartEdit = nullptr;
    QLineEdit* EndEdit = nullptr;
    QLineEdit* PointEdit = nullptr;
    QLabel* NomLab = nullptr;
    QLineEdit* NomEdit = nullptr;
    QLabel* NomUnitLap = nullptr;
    QComboBox* NomUnitBox = nullptr;

    // "Graph Parameter"
    QCheckBox* GraphCheck[9] = {};              // GraphCheck1..8 at [1..8]
    QLabel* TraceCaption[9] = {};               // the trace's name beside its check
    QLabel* SetGraphColor[9] = {};              // colour swatches 1..8
    QLineEdit* GraphLowerLimitEdit[9] = {};
    QLineEdit* GraphUpperLimitEdit[9] = {};
    QLabel* GraphLowerUnitLab[9] = {};
    QLabel* GraphUpperUnitLab[9] = {};
    RadioGroup* AxisScaleGroup = nullptr;
    RadioGroup* CompareGroup = nullptr;
    RadioGroup* YAxisLeftGroup = nullptr;
};
