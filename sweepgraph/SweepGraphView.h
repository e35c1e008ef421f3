#pragma once
// The "Sweep Graph" tab: the result grid and the chart with its legend, the
// buttons beside them, and over them the parameter panel (SweepParameterPanel),
// which this tab builds and follows. It owns its widgets and the plot's scale;
// the run, its stores and the result table are the core's, and the rules are in
// sweepgraph/core.
#include "readout/core/FileText.h"
#include "sweepgraph/core/SweepPlot.h"
#include "sweepgraph/core/SweepRunner.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QChartView;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class EntryLatch;
class InstrumentCore;
class StringGrid;
class SweepChart;
class SweepParameterPanel;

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
    // Connects the tab's controls and its parameter panel to their handlers.
    void Wire();
    void SetHooks(SweepGraphHooks hooks);

    // The tab's panel, which fills its sheet.
    QWidget* Panel() const { return pan_; }
    // The controls and graph parameters of the program's start.
    void ResetState();
    // The model identified: its highest frequency becomes the sweep's end.
    void TakeModelMaxFreq(const QString& maxFreq);
    // The page of the parameter panel that is open (0 sweep, 1 graph), or -1.
    int OpenParameterPage() const;
    SweepParameterPanel* ParameterPanel() const { return params_; }
    // Back to the "Graph" page of the result tabs.
    void ShowGraphPage();

    // ---- The run ----
    // Terminate; the window presses it too when a run gets no reply.
    void TerminateBtnClick();
    // A point's reply decoded: drawn on the chart, the limit fields following the series.
    void PlotSweepPoint(int point);
    // The last point's reply: the grid's idle colour and the buttons of an ended run.
    void ShowRunEnded();
    // The enabled controls of "Start", "Terminate", "OK" or "Default".
    void SetRunState(RunState state);
    // The four series of the current run emptied, the axes automatic again.
    void ResetSeries();
    // Every series redrawn from the stores, the left axis as the graph parameters choose.
    void PlotSweepGraph();
    SweepChart* Chart() const { return chart_; }

private:
    void ResetGraphParameters();
    void StartBtnClick();

    // ---- What leaves the tab ----
    void SaveBtnClick();
    void SaveGraphBtnClick();
    void PreviewBtnClick();
    void RemoveBtnClick();

    void SelectPointRow(int point);
    // What the core's sweep run reports, on the tab.
    void WireRun();
    void ShowRunStarting();
    void SetGraphLimitUnits();
    void RefreshGraphLimitEdits();
    void ResetRunSeries(int run);
    // The tab's controls give way to the open parameter panel.
    void FollowPanelOpen(bool open);
    // The graph parameters taken: the compare run dropped, the axis scale, the replot.
    void FollowGraphSettings(const GraphOk& outcome);
    // A legend panel in its trace's colour, its caption in the colour that reads on it.
    void PaintLegend(int trace, uint32_t colour);

    QWidget* const tab_;
    InstrumentCore* const core_;
    EntryLatch* const latch_;
    SweepGraphHooks hooks_;

    SweepPlotScale scale_;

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

    SweepParameterPanel* params_ = nullptr;      // over the grid and chart while open
};
