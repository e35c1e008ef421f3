// The main window's frame: menu, page control with its tab sheets, status line,
// and the wiring of controls to their handlers.
#include "app/LCRForm.h"
#include "listtest/ListSetupView.h"
#include "link/PortPanel.h"
#include "link/ServiceTerminal.h"
#include "listtest/ListMeasView.h"
#include "panel/FrontPanel.h"
#include "platform/Dialogs.h"
#include "readout/core/LiveLog.h"
#include "sweepgraph/SweepGraphView.h"
#include "platform/Handler.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The window is 1101 wide, 621 high without the service strip and 818 with it.
constexpr int kWindowWidth = 1101;
// Must match the size InitFormState sets, or the window would change height the first time the
// strip is hidden.
constexpr int kHeightHidden = 621;
// 818 - 621 leaves 197 pixels more for the service strip.
constexpr int kHeightShown = 818;
} // namespace

// Works from the outside in: frame and sheets, then the views, then the layouts that hold them,
// and last the connections. The order matters because later steps use pointers set by earlier
// ones.
void TLCRForm::BuildMainWindow()
{
    setObjectName(QStringLiteral("LCRForm"));
    setWindowTitle(QStringLiteral("Tavrion"));
    // There is no maximize button among the hints, in keeping with the window's fixed size.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    setting1_ = menuBar()->addAction(QStringLiteral("Setting"));
    setting1_->setObjectName(QStringLiteral("Setting1"));
    about1_ = menuBar()->addAction(QStringLiteral("About"));
    about1_->setObjectName(QStringLiteral("About1"));

    statusBar_ = statusBar();
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);
    statusTextLab_ = new QLabel(statusBar_);
    statusTextLab_->setObjectName(QStringLiteral("StatusTextLab"));
    statusBar_->addWidget(statusTextLab_, 1);

    lcrPag_ = new QTabWidget(this);
    lcrPag_->setObjectName(QStringLiteral("LCRPag"));
    setCentralWidget(lcrPag_);
    // Takes the member pointer by reference, so each call both creates the sheet and fills the
    // member. addTab gives the parentless widget its owner. The order of the calls is the order of
    // the tabs, and InitFormState relies on Main View being index 0.
    auto sheet = [this](QWidget*& tab, const char* name, const char* caption) {
        tab = new QWidget;
        tab->setObjectName(QString::fromLatin1(name));
        lcrPag_->addTab(tab, QString::fromLatin1(caption));
    };
    sheet(mainViewTab_, "MainViewTab", "Main View");
    sheet(listSetupTab_, "ListSetupTab", "List Setup");
    sheet(listMeasTab_, "ListMeasTab", "List Meas");
    sheet(sweepGraphTab_, "SweepGraphTab", "Sweep Graph");
    sheet(graphReportTab_, "GraphReportTab", "Graph Report");

    mainPanel_ = new QWidget(mainViewTab_);
    mainPanel_->setObjectName(QStringLiteral("MainPanel"));
    mainPanel_->setGeometry(0, 0, 1095, 560);

    panel_ = new FrontPanel(mainPanel_, core_);
    panel_->Build();
    // Sets listSetupPan_, which the sheets table below reads, so it cannot move after that table.
    BuildListSetupView();
    listMeas_ = new ListMeasView(listMeasTab_, core_, &latch_);
    sweepView_ = new SweepGraphView(sweepGraphTab_, core_, &latch_);
    sweepView_->Build();
    sweepView_->Wire();
    // Each panel fills its sheet: the room under the tab bar depends on the font,
    // and a panel taller than its sheet would lose its lowest row.
    const std::pair<QWidget*, QWidget*> sheets[] = {
        {mainViewTab_, mainPanel_}, {listSetupTab_, listSetupPan_}, {listMeasTab_, listMeas_->Pane()},
        {sweepGraphTab_, sweepView_->Panel()},
    };
    // From here the layout sizes the panels and overrides the geometry they were created with. The
    // Graph Report sheet has no entry, as no panel is built for it.
    for (const auto& [tab, panel] : sheets) {
        auto* fill = new QVBoxLayout(tab);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(panel);
    }
    // Needs the page control to be the central widget already, and creates terminal_, which the
    // reply handler connected in WireLink uses.
    BuildClientPanel();
    portPanel_ = new PortPanel(this);

    connect(about1_, &QAction::triggered, this, [this] { RunHandler([this] { About1Click(); }); });
    connect(setting1_, &QAction::triggered, this, [this] { RunHandler([this] { Setting1Click(); }); });
    connect(portPanel_, &PortPanel::Accepted, this,
            [this](int portNumber, int baudIndex) { RunHandler([&] { OpenLink(portNumber, baudIndex); }); });
    connect(portPanel_, &PortPanel::Cancelled, this, [this] { RunHandler([this] { PortPanelCancelled(); }); });
    // The hooks here and below are lambdas that read the window's members when called, not when
    // set. A later change of model, folder or number format is therefore seen without setting them
    // again.
    WireListMeasHooks();
    listMeas_->Wire();
    WireLink();
    WirePanelHooks();
    panel_->Wire();
    WireSweepHooks();
}

// The panel widget must exist before its view, which is built into it. The hooks are set before
// Wire() connects the view.
void TLCRForm::BuildListSetupView()
{
    listSetupPan_ = new QWidget(listSetupTab_);
    listSetupPan_->setObjectName(QStringLiteral("ListSetupPan"));
    listSetupPan_->setGeometry(0, 0, 1095, 560);
    listSetup_ = new ListSetupView(listSetupPan_, core_, &latch_);
    listSetup_->Build();
    ListSetupHooks hooks;
    hooks.modelName = [this] { return core_->ModelName(); };
    hooks.decimalComma = [this] { return folders_.decimalComma; };
    hooks.listSetupDir = [this] { return folders_.listSetup; };
    hooks.fileHeader = [this] { return FileHeaderInfo(); };
    // centralWidget() is looked up at the time of the call. By then it is the client panel that
    // BuildClientPanel puts in place, not the page control.
    hooks.leaveGrid = [this] { centralWidget()->setFocus(); };
    hooks.mainView = [this] { MeasDispBtnClick(); };
    listSetup_->SetHooks(std::move(hooks));
    listSetup_->Wire();
}

void TLCRForm::WirePanelHooks()
{
    PanelHooks hooks;
    hooks.linkOnline = [this] { return core_->LinkOnline(); };
    hooks.modelName = [this] { return core_->ModelName(); };
    // Expects page 7, 8 or 9. Page 9 shows the sweep tab alone; 7 and 8 show both list tabs and
    // select List Meas or List Setup. For page 8, List Setup is made visible first and selected
    // after that. Polling stops before the current page changes, and the list run state returns to
    // Default at the end.
    hooks.enterRunTab = [this](int page) {
        SetTabShown(mainViewTab_, false);
        SetTabShown(listMeasTab_, page != 9);
        SetTabShown(listSetupTab_, page != 9);
        SetTabShown(sweepGraphTab_, page == 9);
        core_->StopPolling();
        lcrPag_->setCurrentWidget(page == 8 ? listSetupTab_ : page == 7 ? listMeasTab_ : sweepGraphTab_);
        core_->SetCurrentPage(page);
        SwitchMeasMode();
        listMeas_->SetListRunState(RunState::Default);
    };
    hooks.liveLogSwitched = [this](bool on) {
        if (on)
            log_->Start();
        else
            log_->Stop();
        panel_->ColourLogLabels();
    };
    panel_->SetHooks(std::move(hooks));
}

void TLCRForm::WireSweepHooks()
{
    SweepGraphHooks hooks;
    hooks.modelName = [this] { return core_->ModelName(); };
    hooks.decimalComma = [this] { return folders_.decimalComma; };
    hooks.fileHeader = [this] { return FileHeaderInfo(); };
    hooks.resultDir = [this] { return folders_.sweepGraphResult; };
    // ListMeasPan picks the List Meas pane; any other value falls through to the List Setup panel.
    hooks.enableListPanel = [this](SweepControl panel, bool enabled) {
        (panel == SweepControl::ListMeasPan ? listMeas_->Pane() : listSetupPan_)->setEnabled(enabled);
    };
    hooks.mainView = [this] { RunHandler([this] { MeasDispBtnClick(); }); };
    sweepView_->SetHooks(std::move(hooks));
}

void TLCRForm::BuildClientPanel()
{
    // The strip lies outside the page control, so it stays whatever tab is shown:
    // the client panel holds the page control and, below it, the strip.
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("LCRPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // takeCentralWidget() hands the page control over without deleting it. Calling
    // setCentralWidget(panel) while it was still in place would make Qt delete it.
    QWidget* pages = takeCentralWidget();
    // Stretch 1 against 0 gives spare height to the pages, not to the strip.
    column->addWidget(pages, 1);
    terminal_ = new ServiceTerminal(*core_, panel);
    column->addWidget(terminal_, 0);
    setCentralWidget(panel);
}

// A hidden strip takes no room in the column, so the window's height has to change together with
// its visibility: 818 shown, 621 hidden.
void TLCRForm::ShowServiceTerminal(bool shown)
{
    terminal_->setVisible(shown);
    setFixedSize(kWindowWidth, shown ? kHeightShown : kHeightHidden);
}

void TLCRForm::WireListMeasHooks()
{
    ListMeasHooks hooks;
    // Finds the widget by object name anywhere in the window. A name that matches nothing is
    // skipped silently, so a renamed widget would simply stop being switched.
    hooks.enableOutside = [this](const QString& name, bool enabled) {
        if (QWidget* w = findChild<QWidget*>(name))
            w->setEnabled(enabled);
    };
    // The counterpart of enterRunTab, which sets the list run state to Default: here the list side
    // resets the sweep's.
    hooks.resetSweepRun = [this] { sweepView_->SetRunState(RunState::Default); };
    hooks.mainView = [this] { MeasDispBtnClick(); };
    hooks.resultDir = [this] { return folders_.listMeasResult; };
    hooks.fileHeader = [this] { return FileHeaderInfo(); };
    listMeas_->SetHooks(std::move(hooks));
    connect(listMeas_, &ListMeasView::TerminalGesture, this, [this](bool shown) { ShowServiceTerminal(shown); });
}
