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
class PictureBox;
class RadioGroup;
class SerialLink;
class StringGrid;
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

    // ---- File streams ----
    FILE* ListSetupStream = nullptr;
    FILE* ListMeasStream = nullptr;
    FILE* SweepResultStream = nullptr;

    // ---- Scratch lookups ----
    PictureBox* FoundViewIma = nullptr;
    QLabel* FoundBinSetupBinLab = nullptr;
    QLabel* FoundBinSetupLowLab = nullptr;
    PictureBox* FoundBinSetupLowUnitIma = nullptr;
    QLabel* FoundBinSetupUpLab = nullptr;
    PictureBox* FoundBinSetupUpUnitIma = nullptr;
    QLabel* FoundBinCountBinLab = nullptr;
    QLabel* FoundBinCountLowLab = nullptr;
    PictureBox* FoundBinCountLowUnitIma = nullptr;
    QLabel* FoundBinCountUpLab = nullptr;
    PictureBox* FoundBinCountUpUnitIma = nullptr;
    QLabel* FoundBinCountResultLab = nullptr;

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

    // ---- Panel power and page ----
    bool PowerOn = false;
    bool EnlargeMode = false;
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

    // ---- Panel entry state ----
    int32_t FuncKeyGroup = 0;
    int32_t FreqPreset = 0;
    bool FreqKHzUnit = false;
    int32_t LevelPreset = 0;
    bool LevelIsCurrent = false;
    bool LevelMilliVolt = false;
    bool LevelMicroAmp = false;
    bool DelayMilliSec = false;
    int32_t Mon1KeyGroup = 0;
    int32_t Mon2KeyGroup = 0;
    bool DCRLayout = false;
    bool& DCRSettlePending = Core->DCRSettlePending;
    int32_t EntryUnit = 0;
    int32_t AutoLCZFunction = 0;

    // ---- Comparator ----
    int32_t CompMode = 0;
    int32_t CompBins = 0;
    int32_t CompAux = 0;
    int32_t CompBeep = 0;
    int32_t CompOpen = 0;
    int32_t OpenKeyGroup = 0;
    // 64-bit: a second-row Q of 100000 is 10^10 in its word.
    int64_t CompLimits[10][11] = {};
    int32_t BinCounts[12] = {};

    // ---- List set-up and list run ----
    int32_t StepCount = 0;
    bool ValidationFailed = false;

    // ---- Sweep ----
    uint32_t GraphColors[8] = {};
    SweepRunStore& SweepValuesA = Core->SweepValuesA;
    SweepRunStore& SweepValuesB = Core->SweepValuesB;
    QString FirstPointPrefix[4];

    // ---- Cursor and entry buffer ----
    int32_t& CursorField = Core->CursorField;
    int32_t PrevCursorField = 0;
    int32_t ActiveSoftKey = 0;
    QString EntryText;
    bool EntryNegative = false;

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
#include "link/TerminalMembers.inc"
#include "readout/ReadoutMembers.inc"
#include "readout/LogMembers.inc"
#include "panel/PanelMembers.inc"
#include "panel/SettingsMembers.inc"
#include "panel/CompMembers.inc"
#include "panel/NavMembers.inc"
#include "listtest/ListMembers.inc"
#include "listtest/ListEditMembers.inc"
#include "sweepgraph/SweepMembers.inc"

protected:
    void closeEvent(QCloseEvent* event) override;
};

// The one main window, reached by the free functions of every subsystem.
extern TLCRForm* LCRForm;
