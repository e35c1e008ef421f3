#pragma once
// The main window: it builds the views and wires them to the core, and shows
// what the core reports that belongs to no one view.
#include <QMainWindow>
#include <QString>
#include <QTimer>
#include "common/EntryLatch.h"
#include "link/core/InstrumentCore.h"
#include "platform/core/Paths.h"
#include "readout/core/FileHeader.h"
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
class LiveLog;

class TLCRForm : public QMainWindow {
public:
    explicit TLCRForm(QWidget* owner = nullptr);
    ~TLCRForm() override;

    // The instrument beneath the window: the port, the command layer, the
    // reading cycle, the runs and the tables. The handlers reach them through it.
    InstrumentCore* Core() const { return core_; }

    // The front panel view, built into MainPanel.
    FrontPanel* Panel() const { return panel_; }
    // The "List Meas" tab's view, built into ListMeasTab.
    ListMeasView* ListMeas() const { return listMeas_; }
    // The "List Setup" tab's view, built into ListSetupPan.
    ListSetupView* ListSetup() const { return listSetup_; }
    // The invalid-entry latch the list and sweep checks and the "Main View " buttons share.
    EntryLatch& Latch() { return latch_; }
    // The header of every text file the program writes: its texts, and as of now.
    FileHeader& Header() { return header_; }
    const FileHeader& Header() const { return header_; }
    FileText::HeaderInfo FileHeaderInfo() const { return header_.Info(); }
    // The program's folders and the user's number format.
    const DataFolders& Folders() const { return folders_; }
    DataFolders& Folders() { return folders_; }
    // The live measurement log.
    LiveLog* Log() const { return log_; }
    // A reading cycle has completed with logging on: its record.
    void WriteLiveLogRecord(const ReadingValues& values);
    // The "Sweep Graph" tab's view, built into SweepGraphTab.
    SweepGraphView* SweepView() const { return sweepView_; }

    // ---- The window's own frame: start-up, close, the about box, the tabs ----
    void InitFormState();
    void LoadPanelBitmaps();
    void ReadInstalledExeDate();
    // The close query: true allows the window to close.
    bool FormCloseQuery();
    void About1Click();

    // The link brought on line from the port panel.
    void Setting1Click();
    void OpenLink(int portNumber, int baudIndex);
    void PortPanelCancelled();
    void ShowLinkStatus();
    int IdentifyInstrument();
    void SetWorkingPanelsEnabled(bool on);

    // Finds a control by its composed name ("View3Ima", "BinSetupBin4Lab", ...).
    template <class T> T* FindControl(const QString& name) const { return findChild<T*>(name); }
    // The status line's simple text.
    void SetStatusText(const QString& text);
    QString StatusText() const;

    // The window's frame: the menu's actions, the status line, the page control and its tabs.
    QAction* Setting1() const { return setting1_; }
    QAction* About1() const { return about1_; }
    QStatusBar* StatusBar() const { return statusBar_; }
    QTabWidget* LCRPag() const { return lcrPag_; }
    QWidget* MainViewTab() const { return mainViewTab_; }
    QWidget* ListMeasTab() const { return listMeasTab_; }
    QWidget* ListSetupTab() const { return listSetupTab_; }
    QWidget* SweepGraphTab() const { return sweepGraphTab_; }
    QWidget* GraphReportTab() const { return graphReportTab_; }
    // The working panels that the link enables and disables together (with the
    // List Meas and Sweep Graph views').
    QWidget* MainPanel() const { return mainPanel_; }
    QWidget* ListSetupPan() const { return listSetupPan_; }

    // Shows or hides a tab sheet of the page control.
    void SetTabShown(QWidget* tab, bool shown);
    bool TabShown(QWidget* tab) const;

    // The line dropped (DSR changed, or the device vanished): the panel goes off line.
    void LCRComDsr();
    // A command found the port closed: the warning, the status text and the pictures.
    void ShowSendOffLine();
    // Mode switch and tab guard
    void SwitchMeasMode();
    void MeasDispBtnClick();
    void LCRPagChange();
    // A run's instrument has stopped answering its poll: the run ends as by
    // Terminate and the operator is told once.
    void RunNotAnswering();
    // A decoded reading on the display pages (panel readings) and in the service strip.
    void ShowReading(const Reading& reading);

    // ---- The views ----
    // The service terminal's gesture: the strip shown or hidden, the window sized to it.
    void ShowServiceTerminal(bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The instrument cannot be reached: the warning box, then (after what the
    // caller changes in between) the status line's text.
    void WarnOffLine() const;
    void ShowOffLineStatus();
    void BuildMainWindow();
    void BuildClientPanel();

    InstrumentCore* const core_ = new InstrumentCore(this);
    QAction* setting1_ = nullptr;
    QAction* about1_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* statusTextLab_ = nullptr;
    QTabWidget* lcrPag_ = nullptr;
    QWidget* mainViewTab_ = nullptr;
    QWidget* listMeasTab_ = nullptr;
    QWidget* listSetupTab_ = nullptr;
    QWidget* sweepGraphTab_ = nullptr;
    QWidget* graphReportTab_ = nullptr;
    QWidget* mainPanel_ = nullptr;
    QWidget* listSetupPan_ = nullptr;
    // The line-loss warning is open.
    bool lineLossShowing_ = false;
    // The tab the operator clicked, until the page control has changed to it.
    int clickedTab_ = -1;
    void WireLink();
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
    DataFolders folders_;
    FileHeader header_;
    LiveLog* const log_;
    void WireLiveLog();
    void BuildListSetupView();
    SweepGraphView* sweepView_ = nullptr;
    // The sweep tab's calls into the window and the other views.
    void WireSweepHooks();
};
