// The main window's frame: menu, page control with its tab sheets, status line,
// and the wiring of controls to their handlers.
#include "app/LCRForm.h"
#include "listtest/ListSetupView.h"
#include "link/PortPanel.h"
#include "link/ServiceTerminal.h"
#include "listtest/ListMeasView.h"
#include "panel/FrontPanel.h"
#include "platform/Dialogs.h"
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
constexpr int kHeightHidden = 621;
constexpr int kHeightShown = 818;
} // namespace

void TLCRForm::BuildMainWindow()
{
    setObjectName(QStringLiteral("LCRForm"));
    setWindowTitle(QStringLiteral("Tavrion"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    Setting1 = menuBar()->addAction(QStringLiteral("Setting"));
    Setting1->setObjectName(QStringLiteral("Setting1"));
    About1 = menuBar()->addAction(QStringLiteral("About"));
    About1->setObjectName(QStringLiteral("About1"));

    StatusBar = statusBar();
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusTextLab = new QLabel(StatusBar);
    StatusTextLab->setObjectName(QStringLiteral("StatusTextLab"));
    StatusBar->addWidget(StatusTextLab, 1);

    LCRPag = new QTabWidget(this);
    LCRPag->setObjectName(QStringLiteral("LCRPag"));
    setCentralWidget(LCRPag);
    auto sheet = [this](QWidget*& tab, const char* name, const char* caption) {
        tab = new QWidget;
        tab->setObjectName(QString::fromLatin1(name));
        LCRPag->addTab(tab, QString::fromLatin1(caption));
    };
    sheet(MainViewTab, "MainViewTab", "Main View");
    sheet(ListSetupTab, "ListSetupTab", "List Setup");
    sheet(ListMeasTab, "ListMeasTab", "List Meas");
    sheet(SweepGraphTab, "SweepGraphTab", "Sweep Graph");
    sheet(GraphReportTab, "GraphReportTab", "Graph Report");

    MainPanel = new QWidget(MainViewTab);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    MainPanel->setGeometry(0, 0, 1095, 560);

    panel_ = new FrontPanel(MainPanel, Core);
    panel_->Build();
    BuildListSetupView();
    listMeas_ = new ListMeasView(ListMeasTab, Core, &latch_);
    sweepView_ = new SweepGraphView(SweepGraphTab, Core, &latch_);
    sweepView_->Build();
    sweepView_->Wire();
    // Each panel fills its sheet: the room under the tab bar depends on the font,
    // and a panel taller than its sheet would lose its lowest row.
    const std::pair<QWidget*, QWidget*> sheets[] = {
        {MainViewTab, MainPanel}, {ListSetupTab, ListSetupPan}, {ListMeasTab, listMeas_->Pane()},
        {SweepGraphTab, sweepView_->Panel()},
    };
    for (const auto& [tab, panel] : sheets) {
        auto* fill = new QVBoxLayout(tab);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(panel);
    }
    BuildClientPanel();
    portPanel_ = new PortPanel(this);

    connect(About1, &QAction::triggered, this, [this] { RunHandler([this] { About1Click(); }); });
    connect(Setting1, &QAction::triggered, this, [this] { RunHandler([this] { Setting1Click(); }); });
    connect(portPanel_, &PortPanel::Accepted, this,
            [this](int portNumber, int baudIndex) { RunHandler([&] { OpenLink(portNumber, baudIndex); }); });
    connect(portPanel_, &PortPanel::Cancelled, this, [this] { RunHandler([this] { PortPanelCancelled(); }); });
    WireListMeasHooks();
    listMeas_->Wire();
    WireLink();
    WirePanelHooks();
    panel_->Wire();
    WireSweepHooks();
}

void TLCRForm::BuildListSetupView()
{
    ListSetupPan = new QWidget(ListSetupTab);
    ListSetupPan->setObjectName(QStringLiteral("ListSetupPan"));
    ListSetupPan->setGeometry(0, 0, 1095, 560);
    listSetup_ = new ListSetupView(ListSetupPan, Core, &latch_);
    listSetup_->Build();
    ListSetupHooks hooks;
    hooks.modelName = [this] { return ModelName; };
    hooks.decimalComma = [this] { return DecimalComma; };
    hooks.listSetupDir = [this] { return ListSetupDir; };
    hooks.fileHeader = [this] { return FileHeaderInfo(); };
    hooks.leaveGrid = [this] { centralWidget()->setFocus(); };
    hooks.mainView = [this] { MeasDispBtnClick(); };
    listSetup_->SetHooks(std::move(hooks));
    listSetup_->Wire();
}

void TLCRForm::WirePanelHooks()
{
    PanelHooks hooks;
    hooks.linkOnline = [this] { return LinkOnline; };
    hooks.modelName = [this] { return ModelName; };
    hooks.enterRunTab = [this](int page) {
        SetTabShown(MainViewTab, false);
        SetTabShown(ListMeasTab, page != 9);
        SetTabShown(ListSetupTab, page != 9);
        SetTabShown(SweepGraphTab, page == 9);
        Core->LCRTimer->stop();
        LCRPag->setCurrentWidget(page == 8 ? ListSetupTab : page == 7 ? ListMeasTab : SweepGraphTab);
        Core->CurrentPage = page;
        SwitchMeasMode();
        listMeas_->SetListRunState(RunState::Default);
    };
    hooks.liveLogSwitched = [this](bool on) {
        if (on) {
            LogRecordCount = 0;
            LogFileName.clear();
            CreateLiveLog();
        } else {
            StopLiveLog();
        }
        SetLogLabelColors();
    };
    panel_->SetHooks(std::move(hooks));
}

void TLCRForm::WireSweepHooks()
{
    SweepGraphHooks hooks;
    hooks.modelName = [this] { return ModelName; };
    hooks.decimalComma = [this] { return DecimalComma; };
    hooks.fileHeader = [this] { return FileHeaderInfo(); };
    hooks.resultDir = [this] { return SweepGraphResultDir; };
    hooks.enableListPanel = [this](SweepControl panel, bool enabled) {
        (panel == SweepControl::ListMeasPan ? listMeas_->Pane() : ListSetupPan)->setEnabled(enabled);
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
    QWidget* pages = takeCentralWidget();
    column->addWidget(pages, 1);
    terminal_ = new ServiceTerminal(*Core, panel);
    column->addWidget(terminal_, 0);
    setCentralWidget(panel);
}

void TLCRForm::ShowServiceTerminal(bool shown)
{
    terminal_->setVisible(shown);
    setFixedSize(kWindowWidth, shown ? kHeightShown : kHeightHidden);
}

void TLCRForm::WireListMeasHooks()
{
    ListMeasHooks hooks;
    hooks.enableOutside = [this](const QString& name, bool enabled) {
        if (QWidget* w = findChild<QWidget*>(name))
            w->setEnabled(enabled);
    };
    hooks.resetSweepRun = [this] { sweepView_->SetRunState(RunState::Default); };
    hooks.mainView = [this] { MeasDispBtnClick(); };
    hooks.resultDir = [this] { return ListMeasResultDir; };
    hooks.fileHeader = [this] { return FileHeaderInfo(); };
    listMeas_->SetHooks(std::move(hooks));
    connect(listMeas_, &ListMeasView::TerminalGesture, this, [this](bool shown) { ShowServiceTerminal(shown); });
}
