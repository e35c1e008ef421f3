#pragma once
// The main window. All program state lives here as fields; the methods of each
// subsystem are declared in that subsystem's own member list (the *Members.inc
// files included below) and defined in that subsystem's folder.
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include "link/core/InstrumentCore.h"
#include "sweepgraph/SweepTypes.h"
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
    // timers, the run state and the tables. The fields below that name its
    // state are the same objects under the names the handlers use.
    InstrumentCore* const Core = new InstrumentCore(this);

    // The front panel view, built into MainPanel.
    FrontPanel* Panel() const { return panel_; }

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
    bool RightButtonHeld = false;
    int32_t& SelectedBaud = Core->SelectedBaud;
    bool LinkOnline = false;

    // ---- Poll and receive ----
    bool& PollReady = Core->PollReady;
    QString& RxBuffer = Core->RxBuffer;
    QString& LastCommand = Core->LastCommand;

    // ---- Panel page ----
    int32_t& CurrentPage = Core->CurrentPage;

    // ---- Panel settings ----
    PanelSettings& CurrentSettings = Core->CurrentSettings;
    PanelSettings& SavedSettings = Core->SavedSettings;
    int32_t& LoggingOn = CurrentSettings.LoggingOn;
    int32_t& MeasFunction = CurrentSettings.MeasFunction;
    int32_t& TestFreq = CurrentSettings.TestFreq;
    int32_t& TestLevel = CurrentSettings.TestLevel;
    int32_t& SourceRes = CurrentSettings.SourceRes;
    int32_t& DCBias = CurrentSettings.DCBias;
    int32_t& AutoLCZ = CurrentSettings.AutoLCZ;
    int32_t& TrigDelay = CurrentSettings.TrigDelay;
    int32_t& ALCOn = CurrentSettings.ALCOn;
    int32_t& MeasRange = CurrentSettings.MeasRange;
    int32_t& TrigSource = CurrentSettings.TrigSource;
    int32_t& MeasSpeed = CurrentSettings.MeasSpeed;
    int32_t& AvgCount = CurrentSettings.AvgCount;
    int32_t& Mon1Param = CurrentSettings.Mon1Param;
    int32_t& Mon2Param = CurrentSettings.Mon2Param;
    int32_t& CompNominal = CurrentSettings.CompNominal;
    int32_t& CompNomUnit = CurrentSettings.CompNomUnit;

    // ---- Poll state the panel's keys set ----
    bool& DCRSettlePending = Core->DCRSettlePending;
    // ---- List set-up and list run ----
    bool ValidationFailed = false;

    // ---- Sweep ----
    uint32_t GraphColors[8] = {};
    SweepRunStore& SweepValuesA = Core->SweepValuesA;
    SweepRunStore& SweepValuesB = Core->SweepValuesB;
    QString FirstPointPrefix[4];

    // ---- Cursor and entry buffer ----
    int32_t& CursorField = Core->CursorField;

    // ---- Reply and run control ----
    int32_t& NextFetch = Core->NextFetch;
    bool& VerifyBusy = Core->VerifyBusy;

    // ---- Live measurement log ----
    FILE* LiveLogStream = nullptr;
    int32_t LogRecordCount = 0;
    QString LogFileName;

    // ---- The tables behind the grids ----
    StepTable* const& ListSetupTable = Core->ListSetupTable;
    ListResultTable* const& ListMeasTable = Core->ListMeasTable;
    SweepResultTable* const& SweepResultTable_ = Core->SweepResultTable_;

    // ---- Timers and the serial port ----
    QTimer* const& LCRTimer = Core->LCRTimer;
    QTimer* const& StepTimer = Core->StepTimer;
    SerialLink* const& LCRCom = Core->LCRCom;

    // ---- Subsystem members ----
#include "app/AppMembers.inc"
#include "link/LinkMembers.inc"
#include "readout/ReadoutMembers.inc"
#include "readout/LogMembers.inc"
#include "listtest/ListMembers.inc"
#include "listtest/ListEditMembers.inc"
#include "sweepgraph/SweepMembers.inc"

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
};
