#pragma once
// The virtual front panel: its keys, its six LCD pages, the cursor and soft
// keys, numeric entry, the setting handlers and the comparator pages. It owns
// its widgets and its entry state; the setting words live in the core, and
// every setting goes out through the core's command layer.
#include "common/Codes.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

class QLabel;
class BitmapKey;
class PictureBox;
class InstrumentCore;
struct PanelSettings;
struct LogCaptions;

// What the panel's keys have entered besides the setting words: power, key
// groups and presets, entry units, the comparator tables, the cursor's last
// field and the number being typed.
// A setting handler either tells the instrument or only redraws the pages.
enum class SendMode { Send, Redraw };

struct PanelEntryState {
    bool PowerOn = false;
    bool EnlargeMode = false;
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
    int32_t EntryUnit = 0;
    int32_t AutoLCZFunction = 0;

    // Comparator
    int32_t CompOn = 0;
    int32_t CompMode = 0;
    int32_t CompBins = 0;
    int32_t CompAux = 0;
    int32_t CompBeep = 0;
    int32_t CompOpen = 0;
    int32_t OpenKeyGroup = 0;
    // 64-bit: a second-row Q of 100000 is 10^10 in its word.
    int64_t CompLimits[10][11] = {};
    int32_t BinCounts[12] = {};

    // Cursor and entry buffer
    int32_t PrevCursorField = 0;
    int32_t ActiveSoftKey = 0;
    QString EntryText;
    bool EntryNegative = false;
};

// What the panel asks of the window around it: the link's state and the
// parts of other views that a panel key starts.
struct PanelHooks {
    std::function<bool()> linkOnline;
    std::function<QString()> modelName;
    // Title keys of MEAS DISPLAY: the window shows the list or sweep tab for `page`.
    std::function<void(int page)> enterRunTab;
    // The LOG soft key switched the live log on or off.
    std::function<void(bool on)> liveLogSwitched;
};

class FrontPanel : public QObject {
public:
    // Builds into `host` (the window's main panel); `core` is the instrument beneath.
    FrontPanel(QWidget* host, InstrumentCore* core);

    void Build();
    // Connects the panel keys to their handlers.
    void Wire();
    void SetHooks(PanelHooks hooks) { hooks_ = std::move(hooks); }
    void SetPictureDir(const QString& dir) { pictureDir_ = dir; }

    // ---- Entry state ----
    const PanelEntryState& State() const { return st_; }
    // Puts the panel into a known state at once (a test's starting point).
    void SetState(const PanelEntryState& state);
    // The start state of the program.
    void ResetState();
    bool PowerOn() const { return st_.PowerOn; }
    bool CompOn() const { return st_.CompOn == 1; }

    // ---- Keys and pages ----
    void PowerBtnClick();
    void MeasBtnClick();
    void SetupbtnClick();
    void View8BtnClick();
    void TrigBtnClick();
    void EnterBtnClick();
    // Send shows CurrentPage and tells the instrument; Redraw only puts the
    // cursor on the title and redraws the soft keys.
    void SwitchPage(SendMode mode);

    // ---- What the window shows through the panel ----
    // One decoded slot of a reading (0 primary, 1 secondary, 2 and 3 the monitors)
    // onto the three display pages.
    void ShowSlot(int slot, int functionCode, int monitorCode, const QString& displayNumber,
                  const QString& picture);
    void ShowComparatorResult(const QString& field);
    void ShowRangeText(const QString& text);
    // The status strip: the model identified and its frequency span.
    void ShowModelName(const QString& model);
    void ShowFreqSpan(const QString& span);
    void ShowLockIcon(bool shown);
    // "Failed !  ALC can,t regulate ! " in the status strip, or nothing.
    void ShowAlcFailure(bool shown);
    // The line went away: power off, pages and soft keys hidden, power key white.
    void PowerOffByLineLoss();
    // The live log: what its header names of `page`, the LOG line's text there,
    // and the function, frequency and level lines coloured by logging and DCR.
    LogCaptions LogCaptionsOf(int page) const;
    void ShowLogCount(int page, const QString& text);
    void ColourLogLabels();

    // ---- Setting handlers ----
    // How a frequency, level or bias handler reads its argument: a preset
    // index of its soft keys, or a value in the setting's own unit.
    enum class ArgKind { Preset, Value };


    // One handler per setting: shows it on every page and sends it with its
    // read-back. Send sends; Redraw only redraws.
    void SetMeasFunction(int code);                 // stores it, but 17 (automatic LCZ) is shown only
    void SetFrequency(int arg, ArgKind kind);
    void SetLevel(int arg, ArgKind kind, SendMode mode);
    void SetMeasRange(int code, SendMode mode); // stores a valid code in MeasRange
    void SetTriggerSource(int code);
    void SetSpeed(int code);
    void SetSourceResistance(int code, SendMode mode);
    void SetBias(int arg, ArgKind kind);
    void SetTriggerDelay(int ms);
    void SetAveraging(int count);
    void SetAutoLCZOrALC(const QString& which, int on);
    void SetMonitor(const QString& which, int code);
    // The automatic LCZ's function as the instrument reported it, shown.
    void TakeAutoLczFunction(int code);

    // Back from the list and sweep tabs: re-sends the saved settings through
    // the setting handlers (automatic LCZ off when it was saved on; function,
    // then unless DCR monitors, frequency, level and ALC; range, speed, trigger).
    void RestoreSavedSettings();

    // ---- Comparator ----
    // Stores, draws and with Send sends one comparator value (the nominal,
    // fields 14 and 15, or a limit cell, fields 4-13 and 19-28).
    void StoreCompValue(int64_t value, int unit, int field, const QString& highlight, SendMode send);
    // "Delete", "Delete_Line", "Clear_Table" (asks) or "Clear_Table_No_Message".
    void EditLimitTable(const QString& action);
    // Writes one limit row (1-9 the bins, 10 the second row) without read-back.
    void SendBinLimits(int row, const QString& family);
    void SetCompSwitch(const QString& which, int on);
    void SetCompMode(int mode, SendMode send);
    void SetCompBeep(int code);
    void SetCompOpen(int index);
    void SetCompBins(int count);
    // 1 counting on, 2 off, 5 reset (asks).
    void ShowBinCount(int action);

    // ---- Cursor, soft keys and numeric entry ----
    void MoveCursor(int direction);
    // Soft keys: 1..5 act on the selected field, 0 only redraws the five pictures.
    void SoftKeyPressed(int key);
    // Loads five soft-key pictures (file names in the picture folder) into View1Ima..View5Ima.
    void ShowSoftKeys(const std::array<QString, 5>& pictures);
    void NumericKeyPressed(int code);
    // A number is being typed: the entry panel is shown.
    bool NumberTyped() const;
    void CloseNumericEntry();

private:
    // Steps of the keys and handlers, for the panel itself.
    // To ENLARGE DISPLAY from another page (Meas key and title key 1 in enlarge mode).
    void EnterEnlargeDisplay();
    bool AlcFailureShown() const;
    // Power-on: every setting to its default, stored, shown and sent.
    void ApplyPowerOnDefaults();
    void HighlightField(const QString& mode);
    // Draws the selected field's keys as key 0 does, without sending anything.
    void RedrawSoftKeys();
    // The option pickers behind the function, monitor and open-test fields.
    void FunctionSoftKey(int key);
    void MonitorSoftKey(int key);
    void CompOpenSoftKey(int key);
    // False when the typed text is no number: the entry then stays open.
    bool CommitNumericEntry();

    // The soft-key dispatcher's handlers (panel/SoftKeys.cpp).
    struct Keys;

    const PanelSettings& Settings() const;
    // The caption of the label named `name`, "" for none.
    QString LabelText(const char* name) const;
    template <class T> T* FindControl(const QString& name) const { return host_->findChild<T*>(name); }

    void ShowPagePanel(QWidget* page);
    bool EntryOpen() const;
    void BuildPanelKeys();
    void BuildPanelPages();
    void BuildMeasDispPage();
    void BuildMeasSetupPage();
    void BuildEnlargePage();
    void BuildBinMeasPage();
    void BuildBinSetupPage();
    void BuildBinCountPage();

    // The pattern every handler shares.
    QString PictureFile(const QString& name) const { return pictureDir_ + name; }
    // "ViewPara" + stem + "_G.bmp" under the cursor, "_B.bmp" otherwise.
    QString CellPicture(const QString& stem, bool selected) const;
    static void ShowText(std::initializer_list<QLabel*> labels, const QString& text);
    static void ShowAll(std::initializer_list<QWidget*> widgets, bool shown);
    // The cursor is on `field` of `page`, and that page is shown.
    bool CursorOn(int page, int field) const;
    void ShowFunctionNames(int code);
    void EnterDcrLayout();
    void LeaveDcrLayout();
    void ShowMonitorUnit(int which, int code);

    // The limit of the current mode for one side of a row: value and unit index.
    std::pair<int64_t, int> ModeLimit(int side, int row) const;
    void ClearLimitSide(int side, int row);

    QWidget* const host_;
    InstrumentCore* const core_;
    PanelHooks hooks_;
    QString pictureDir_;
    PanelEntryState st_;

    // Keys
    BitmapKey* PowerBtn = nullptr;
    BitmapKey* MeasBtn = nullptr;
    BitmapKey* Setupbtn = nullptr;
    BitmapKey* UpBtn = nullptr;
    BitmapKey* DownBtn = nullptr;
    BitmapKey* LeftBtn = nullptr;
    BitmapKey* RightBtn = nullptr;
    BitmapKey* ViewBtn[9] = {};      // View1Btn..View8Btn at [1..8]
    BitmapKey* DigitBtn[10] = {};    // ZeroBtn..NineBtn
    BitmapKey* DotBtn = nullptr;
    BitmapKey* PlusMinusLeftBtn = nullptr;
    BitmapKey* EscBtn = nullptr;
    BitmapKey* EnterBtn = nullptr;
    BitmapKey* TrigBtn = nullptr;

    // Indicators
    PictureBox* PowerIma = nullptr;
    PictureBox* WarningIma = nullptr;
    PictureBox* OutputIma[5] = {};   // OutputIma1..OutputIma4 at [1..4]
    PictureBox* LockCompIma = nullptr;
    PictureBox* USBIma = nullptr;
    PictureBox* ViewIma[9] = {};     // View1Ima..View8Ima at [1..8]

    // LCD pages
    QWidget* LCDPan = nullptr;
    QWidget* MeasDispPan = nullptr;
    QWidget* MeasSetupPan = nullptr;
    QWidget* EnlargeDispPan = nullptr;
    QWidget* BinMeasPan = nullptr;
    QWidget* BinSetupPan = nullptr;
    QWidget* BinCountPan = nullptr;
    QLabel* TypeLab = nullptr;
    QLabel* FreqTypeLab = nullptr;
    QLabel* ALCErrorLab = nullptr;

    // Measured values (primary, secondary, monitor 1, monitor 2)
    QLabel* MeasDispFunc1ValueSta = nullptr;
    QLabel* MeasDispFunc2ValueSta = nullptr;
    QLabel* MeasDispMon1ValueSta = nullptr;
    QLabel* MeasDispMon2ValueSta = nullptr;
    PictureBox* MeasDispFunc1UnitIma = nullptr;
    PictureBox* MeasDispFunc2UnitIma = nullptr;
    PictureBox* MeasDispMon1UnitIma = nullptr;
    PictureBox* MeasDispMon2UnitIma = nullptr;
    QLabel* EnlaDispFunc1ValueSta = nullptr;
    QLabel* EnlaDispFunc2ValueSta = nullptr;
    QLabel* EnlDispMon1ValueSta = nullptr;
    QLabel* EnlDispMon2ValueSta = nullptr;
    PictureBox* EnlaDispFunc1UnitIma = nullptr;
    PictureBox* EnlaDispFunc2UnitIma = nullptr;
    PictureBox* EnlaDispMon1UnitIma = nullptr;
    PictureBox* EnlaDispMon2UnitIma = nullptr;
    QLabel* BinMeasFunc1ValueSta = nullptr;
    QLabel* BinMeasFunc2ValueSta = nullptr;
    PictureBox* BinMeasFunc1UnitIma = nullptr;
    PictureBox* BinMeasFunc2UnitIma = nullptr;

    // Comparator results
    QLabel* BinMeasMessage1 = nullptr;
    QLabel* BinMeasMessage2 = nullptr;
    QLabel* BinMeasMessage3 = nullptr;
    QLabel* EnlaPassFailLab = nullptr;
    QLabel* BinCountResultLab[10] = {}; // BinCountResultLab1..9 at [1..9]
    QLabel* BinCountAuxLab = nullptr;
    QLabel* BinCountOutLab = nullptr;

    // Page titles (field 0 of each page)
    QLabel* MeasDispLab = nullptr;
    QLabel* MeasSetupLab = nullptr;
    QLabel* EnlaDispLab = nullptr;
    QLabel* BinMeasLab = nullptr;
    QLabel* BinSetupLab = nullptr;
    QLabel* BinCountLab = nullptr;

    // MEAS DISPLAY: settings and reading names
    QLabel* MeasDispFuncLab = nullptr;
    PictureBox* MeasDispFuncIma = nullptr;
    QLabel* MeasDispFreqLab = nullptr;
    QLabel* MeasDispLevelLab = nullptr;
    QLabel* MeasDispLogLab = nullptr;
    QLabel* MeasDispRangeLab = nullptr;
    PictureBox* MeasDispRangeIma = nullptr;
    QLabel* MeasDispTrigLab = nullptr;
    QLabel* MeasDispSpeedLab = nullptr;
    QLabel* MeasDispFunc1Lab = nullptr;
    QLabel* MeasDispFunc2Lab = nullptr;
    PictureBox* MeasDispFunc2Ima = nullptr;
    PictureBox* MeasDispMon1Ima = nullptr;
    QLabel* MeasDispMon1Lab = nullptr;
    PictureBox* MeasDispMon2Ima = nullptr;
    QLabel* MeasDispMon2Lab = nullptr;

    // MEAS SETUP
    QLabel* MeasSetupFuncLab = nullptr;
    PictureBox* MeasSetupFuncIma = nullptr;
    QLabel* MeasSetupFreqLab = nullptr;
    QLabel* MeasSetupLevelLab = nullptr;
    PictureBox* MeasSetupSRCIma = nullptr;
    QLabel* MeasSetupBiasLab = nullptr;
    QLabel* MeasSetupLczLab = nullptr;
    QLabel* MeasSetupDelayLab = nullptr;
    QLabel* MeasSetupAlcLab = nullptr;
    QLabel* MeasSetupRangeLab = nullptr;
    PictureBox* MeasSetupRangeIma = nullptr;
    QLabel* MeasSetupTrigLab = nullptr;
    QLabel* MeasSetupSpeedLab = nullptr;
    QLabel* MeasSetupAvgLab = nullptr;
    QLabel* MeasSetupMon1Lab = nullptr;
    PictureBox* MeasSetupMon1Ima = nullptr;
    QLabel* MeasSetupMon2Lab = nullptr;
    PictureBox* MeasSetupMon2Ima = nullptr;
    QLabel* MeasSetupNomLab1 = nullptr;   // caption "NOMINAL"
    QLabel* MeasSetupNomLab = nullptr;
    PictureBox* MeasSetupNomIma = nullptr;

    // ENLARGE DISPLAY: reading names
    QLabel* EnlaDispFunc1Lab = nullptr;
    QLabel* EnlaDispFunc2Lab = nullptr;
    PictureBox* EnlaDispFunc2Ima = nullptr;
    PictureBox* EnlaDispMon1Ima = nullptr;
    QLabel* EnlaDispMon1Lab = nullptr;
    PictureBox* EnlaDispMon2Ima = nullptr;
    QLabel* EnlaDispMon2Lab = nullptr;

    // BIN MEAS
    QLabel* BinMeasFuncLab = nullptr;
    PictureBox* BinMeasFuncIma = nullptr;
    QLabel* BinMeasFreqLab = nullptr;
    QLabel* BinMeasLevelLab = nullptr;
    QLabel* BinMeasLogLab = nullptr;
    QLabel* BinMeasRangeLab = nullptr;
    PictureBox* BinMeasRangeIma = nullptr;
    QLabel* BinMeasTrigLab = nullptr;
    QLabel* BinMeasSpeedLab = nullptr;
    QLabel* BinMeasCompLab = nullptr;
    QLabel* BinMeasAuxLab = nullptr;
    QLabel* BinMeasFunc1Lab = nullptr;
    QLabel* BinMeasFunc2Lab = nullptr;
    PictureBox* BinMeasFunc2Ima = nullptr;
    QLabel* BinMeasNomLab = nullptr;
    PictureBox* BinMeasNomIma = nullptr;

    // BIN SETUP; bin rows 1..9 at [1..9], the second-limit row on its own
    QLabel* BinSetupFuncLab = nullptr;
    PictureBox* BinSetupFuncIma = nullptr;
    QLabel* BinSetupCompLab = nullptr;
    QLabel* BinSetupModeLab = nullptr;
    QLabel* BinSetupBinLab = nullptr;     // "1-BINS"
    QLabel* BinSetupNomLab = nullptr;
    PictureBox* BinSetupNomIma = nullptr;
    QLabel* BinSetupAuxLab = nullptr;
    QLabel* BinSetupBeepLab = nullptr;
    QLabel* BinSetupOpenCapLab = nullptr;
    QLabel* BinSetupOpenLab = nullptr;
    QLabel* BinSetupBinNoLab[10] = {};    // BinSetupBinLab1..9
    QLabel* BinSetupLowLab[10] = {};
    PictureBox* BinSetupLowUnitIma[10] = {};
    QLabel* BinSetupUpLab[10] = {};
    PictureBox* BinSetupUpUnitIma[10] = {};
    QLabel* BinSetupLab2nd = nullptr;
    QLabel* BinSetupLowLab2nd = nullptr;
    PictureBox* BinSetupLowUnitIma2nd = nullptr;
    QLabel* BinSetupUpLab2nd = nullptr;
    PictureBox* BinSetupUpUnitIma2nd = nullptr;

    // BIN COUNT
    QLabel* BinCountParaLab = nullptr;
    QLabel* BinCountFuncLab = nullptr;
    PictureBox* BinCountFuncIma = nullptr;
    QLabel* BinCountNomLab = nullptr;
    PictureBox* BinCountNomIma = nullptr;
    QLabel* BinCountBinLab[10] = {};      // BinCountBinLab1..9
    QLabel* BinCountLowLab[10] = {};
    PictureBox* BinCountLowUnitIma[10] = {};
    QLabel* BinCountUpLab[10] = {};
    PictureBox* BinCountUpUnitIma[10] = {};
    QLabel* BinCountLab2nd = nullptr;
    QLabel* BinCountLowLab2nd = nullptr;
    PictureBox* BinCountLowUnitIma2nd = nullptr;
    QLabel* BinCountUpLab2nd = nullptr;
    PictureBox* BinCountUpUnitIma2nd = nullptr;
    QLabel* BinCountAuxViewLab = nullptr; // caption "AUX"

    // Numeric entry
    QWidget* InputValuePan = nullptr;
    QLabel* InputValueEdit = nullptr;

};
