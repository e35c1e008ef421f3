#pragma once
// The "Sweep Graph" tab: the result grid and the chart with its legend, the
// buttons beside them, and the parameter panel with its "Sweep Parameter" and
// "Graph Parameter" pages. It owns its widgets, the trace colours and the
// plot's scale; the run, its stores and the result table are the core's, and
// the rules are in sweepgraph/core.
#include "readout/core/FileText.h"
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
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class EntryLatch;
class InstrumentCore;
class RadioGroup;
class StringGrid;
class SweepChart;

// What the tab asks of the window around it.
struct SweepGraphHooks {
    std::function<QString()> modelName;
    std::function<bool()> decimalComma;
    // The result file's header: the clock, the version texts and the serial number.
    std::function<FileText::HeaderInfo()> fileHeader;
    std::function<QString()> resultDir;
    // The list tabs' panels that a sweep run state enables or disables.
    std::function<void(SweepControl panel, bool enabled)> enableListPanel;
    // "Main View " pressed.
    std::function<void()> mainView;
};

class SweepGraphView : public QObject {
public:
    // Builds into `tab` (the window's "Sweep Graph" sheet); `core` is the instrument beneath,
    // `latch` the invalid-entry latch the tab shares with the other views.
    SweepGraphView(QWidget* tab, InstrumentCore* core, EntryLatch* latch);

    void Build();
    // Connects the tab's controls to their handlers, and the core to the sweep's function and monitors.
    void Wire();
    void SetHooks(SweepGraphHooks hooks) { hooks_ = std::move(hooks); }

    // The tab's panel, which fills its sheet.
    QWidget* Panel() const { return pan_; }
    // The controls and graph parameters of the program's start.
    void ResetState();
    // The model identified: its highest frequency becomes the sweep's end.
    void TakeModelMaxFreq(const QString& maxFreq);
    // The page of the parameter panel that is open (0 sweep, 1 graph), or -1.
    int OpenParameterPage() const;
    // Back to the "Graph" page of the result tabs.
    void ShowGraphPage();

    // ---- The run ----
    void StartBtnClick();
    void TerminateBtnClick();
    // A point's reply decoded: drawn on the chart, the limit fields following the series.
    void PlotSweepPoint(int point);
    // The last point's reply: the grid's idle colour and the buttons of an ended run.
    void ShowRunEnded();
    // The enabled controls of "Start", "Terminate", "OK" or "Default".
    void SetRunState(RunState state);
    // "Compare Graph" on "Compare".
    bool CompareSelected() const;
    // The four series of the current run emptied, the axes automatic again.
    void ResetSeries();
    // Every series redrawn from the stores, the left axis as the graph parameters choose.
    void PlotSweepGraph();
    SweepChart* Chart() const { return chart_; }

    // ---- The parameter panel ----
    void SweepParaBtnClick();
    void GraphParaBtnClick();
    void OkBtnClick();
    void CancelBtnClick();
    void TypeGroupClick();
    void FunBoxChange();
    void MonBoxChange();
    void LevelTypeBoxChange();
    void FreqTypeBoxChange();
    // The leave check (latch) or the Enter check of a field.
    void CheckField(SweepField field, CheckVersion version);
    void SetupSweepGraph();

    // ---- The graph parameters ----
    void CompareClick();
    void ColourSwatchPressed(int trace);
    const std::array<uint32_t, 8>& GraphColors() const { return graphColors_; }
    void SetTraceColour(int series, uint32_t colour) { graphColors_[series] = colour; }

    // ---- What leaves the tab ----
    void SaveBtnClick();
    void SaveGraphBtnClick();
    void PreviewBtnClick();
    void RemoveBtnClick();

private:
    // What the rules read of the tab's widgets, and what they give back.
    SweepPointFields PointFields() const;
    SweepPlotContext PlotContext() const;
    SweepPanelFields PanelFields() const;
    void WritePanelFields(const SweepPanelFields& fields);
    SweepParameters Parameters() const;
    GraphSettings Settings() const;
    void WriteSettings(const GraphSettings& settings);
    void ResetGraphParameters();

    void SelectPointRow(int point);
    // What the core's sweep run reports, on the tab.
    void WireRun();
    void ShowRunStarting();
    void SetGraphLimitUnits();
    void RefreshGraphLimitEdits();
    void ResetRunSeries(int run);
    bool SweepParameterTabCloses();
    void GraphParameterOkBranch();
    void GraphParameterCancelBranch();
    static void PaintSwatch(QLabel* label, uint32_t colour);
    // A legend panel in its trace's colour, its caption in the colour that reads on it.
    void PaintLegend(int trace, uint32_t colour);
    void SetCompareRowsEnabled(bool on);
    void SetPanelOpen(bool open, int page);
    QLineEdit* FieldEdit(SweepField field) const;

    QWidget* const tab_;
    InstrumentCore* const core_;
    EntryLatch* const latch_;
    SweepGraphHooks hooks_;

    std::array<uint32_t, 8> graphColors_ {};
    SweepPlotScale scale_;
    bool checkBusy_ = false;
    uint32_t lastPickedColour_ = 0; // the colour dialog opens on the colour chosen last
    bool widgetsBusy_ = false;      // the program sets a compare choice

    // The tab
    QWidget* pan_ = nullptr;
    StringGrid* resultGrid_ = nullptr;          // 8 columns, rows of both runs
    QTabWidget* resultPage_ = nullptr;          // "Graph", "Result"
    SweepChart* chart_ = nullptr;               // the screen chart and its report copy
    QChartView* chartView_ = nullptr;
    QPushButton* SweepParaBtn = nullptr;
    QPushButton* GraphParaBtn = nullptr;
    QPushButton* StartBtn = nullptr;
    QPushButton* TerminateBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* SaveGraphBtn = nullptr;
    QPushButton* PreviewBtn = nullptr;
    QPushButton* RemoveBtn = nullptr;
    QPushButton* MeasDispBtn = nullptr;
    QLabel* GraphTypeStatus[9] = {};            // GraphTypeStatus1..8 at [1..8]

    // The parameter panel: "Sweep Parameter" and "Graph Parameter" pages
    QWidget* ParaPanel = nullptr;
    QTabWidget* ParaPage = nullptr;
    QWidget* SweepParaTab = nullptr;
    QWidget* GraphParaTab = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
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
    QCheckBox* GraphCheck[9] = {};              // GraphCheck1..8 at [1..8]
    QLabel* SetGraphColor[9] = {};              // colour swatches 1..8
    QLineEdit* GraphLowerLimitEdit[9] = {};
    QLineEdit* GraphUpperLimitEdit[9] = {};
    QLabel* GraphLowerUnitLab[9] = {};
    QLabel* GraphUpperUnitLab[9] = {};
    RadioGroup* AxisScaleGroup = nullptr;
    RadioGroup* CompareGroup = nullptr;
    RadioGroup* YAxisLeftGroup = nullptr;
};
