#pragma once
// The main window. All program state lives here as fields; the methods of each
// subsystem are declared in that subsystem's own member list (the *Members.inc
// files included below) and defined in that subsystem's folder.
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include "common/EntryLatch.h"
#include "link/core/InstrumentCore.h"
#include "readout/core/FileText.h"
#include <array>
#include <cstdint>
#include <cstdio>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QWidget;
class QChart;
class QChartView;
class QLineSeries;
class BitmapKey;
class FrontPanel;
class ListMeasView;
class ListSetupView;
class SweepGraphView;
class PictureBox;
class PortPanel;
class RadioGroup;
class SerialLink;
class ServiceTerminal;
class StringGrid;
class TAboutBox;
class StepTable;
class ListResultTable;
class SweepResultTable;

class TLCRForm : public QMainWindow {
public:
    explicit TLCRForm(QWidget* owner = nullptr);
    ~TLCRForm() override;

    // The instrument beneath the window: the port, the command layer, the
    // reading cycle, the runs and the tables. The handlers reach them through it.
    InstrumentCore* const Core = new InstrumentCore(this);

    // The front panel view, built into MainPanel.
    FrontPanel* Panel() const { return panel_; }
    // The "List Meas" tab's view, built into ListMeasTab.
    ListMeasView* ListMeas() const { return listMeas_; }
    // The "List Setup" tab's view, built into ListSetupPan.
    ListSetupView* ListSetup() const { return listSetup_; }
    // The invalid-entry latch the list and sweep checks and the "Main View " buttons share.
    EntryLatch& Latch() { return latch_; }
    // The header of every text file the program writes, as of now.
    FileText::HeaderInfo FileHeaderInfo() const;
    // The "Sweep Graph" tab's view, built into SweepGraphTab.
    SweepGraphView* SweepView() const { return sweepView_; }

    // ---- Folders and version texts ----
    QString GraphViewDir;
    QString LiveMeasResultDir;
    QString ListSetupDir;
    QString ListMeasResultDir;
    QString SweepGraphResultDir;
    QString VersionText;
    QString VersionDateText;
    QString ExeDateTime;

    // ---- Identity and link ----
    QString ModelName;
    QString SerialNo;
    QString FWVersion;
    bool DecimalComma = false;
    bool LinkOnline = false;

    // ---- Live measurement log ----
    FILE* LiveLogStream = nullptr;
    int32_t LogRecordCount = 0;
    QString LogFileName;

    // ---- Subsystem members ----
#include "app/AppMembers.inc"
#include "link/LinkMembers.inc"
#include "readout/ReadoutMembers.inc"
#include "readout/LogMembers.inc"

    // ---- The views ----
    // The service terminal's gesture: the strip shown or hidden, the window sized to it.
    void ShowServiceTerminal(bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FrontPanel* panel_ = nullptr;
    ServiceTerminal* terminal_ = nullptr;
    PortPanel* portPanel_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    // The panel's calls into the window and the other views.
    void WirePanelHooks();
    ListMeasView* listMeas_ = nullptr;
    void WireListMeasHooks();
    ListSetupView* listSetup_ = nullptr;
    EntryLatch latch_;
    void BuildListSetupView();
    SweepGraphView* sweepView_ = nullptr;
    // The sweep tab's calls into the window and the other views.
    void WireSweepHooks();
};
