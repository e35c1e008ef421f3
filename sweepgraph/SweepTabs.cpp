// The "Sweep Graph" tab built and wired: result table, chart with its legend, the
// buttons and the parameter panel over them; its start state.
#include "sweepgraph/SweepGraphView.h"
#include "link/core/InstrumentCore.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "sweepgraph/SweepChart.h"
#include "sweepgraph/SweepParameterPanel.h"
#include "sweepgraph/core/SweepResultTable.h"

#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using Controls::Button;

// Only stores the pointers; the widgets come from Build. Build must run before SetHooks,
// ResetState and Wire, because all three use the parameter panel it creates. The tab is the
// QObject parent and so deletes the view.
SweepGraphView::SweepGraphView(QWidget* tab, InstrumentCore* core, EntryLatch* latch)
    : QObject(tab), tab_(tab), core_(core), latch_(latch)
{
}

void SweepGraphView::Build()
{
    pan_ = new QWidget(tab_);
    pan_->setObjectName(QStringLiteral("SweepGraphPan"));
    pan_->setGeometry(0, 0, 1095, 560);

    resultPage_ = new QTabWidget(pan_);
    resultPage_->setObjectName(QStringLiteral("SweepGraphResultPage"));
    resultPage_->setGeometry(8, 4, 930, 540);
    // Both pages are created without a parent; addTab hands them to the tab widget, which then
    // owns them.
    auto* graphPage = new QWidget;
    graphPage->setObjectName(QStringLiteral("GraphTab"));
    auto* resultPage = new QWidget;
    resultPage->setObjectName(QStringLiteral("ResultTab"));
    resultPage_->addTab(graphPage, QStringLiteral("Graph"));
    resultPage_->addTab(resultPage, QStringLiteral("Result"));

    // The legend panels stand on black at the chart's left, as on the chart itself.
    QPalette black = graphPage->palette();
    black.setColor(QPalette::Window, Qt::black);
    graphPage->setPalette(black);
    // A child widget does not paint its own background by default, so the black palette would not
    // show without this.
    graphPage->setAutoFillBackground(true);
    chart_ = new SweepChart(graphPage, this);
    chartView_ = chart_->View();
    chartView_->setObjectName(QStringLiteral("SweepGraphChart"));
    chartView_->setGeometry(106, 0, 814, 500);
    // Labels count from 1 and series from 0. They stand 28 pixels apart, the first at y = 10 and
    // the eighth at 206, and end at x = 100, just short of the chart at 106.
    for (int k = 1; k <= 8; ++k) {
        GraphTypeStatus[k] = new QLabel(SweepChart::SeriesName(k - 1), graphPage);
        GraphTypeStatus[k]->setObjectName(QStringLiteral("GraphTypeStatus%1").arg(k));
        GraphTypeStatus[k]->setGeometry(6, 10 + (k - 1) * 28, 94, 24);
        GraphTypeStatus[k]->setAlignment(Qt::AlignCenter);
        GraphTypeStatus[k]->setAutoFillBackground(true);
    }

    // The grid is built over the core's result table, so the core must exist by now and what the
    // sweep stores there is what the grid shows.
    resultGrid_ = new StringGrid(QStringLiteral("SweepResultGrid"), core_->SweepResults(), resultPage);
    resultGrid_->setGeometry(0, 0, 920, 500);
    const char* header[8]
        = { "Step", "Function", "Freq(kHz)", "Level(V)", "Primary", "Second", "Monitor(1)_OFF", "Monitor(2)_OFF" };
    // Wide enough for the longest monitor caption, "Monitor(2)_Theta_d".
    constexpr int kResultWidths[8] = {50, 80, 90, 90, 125, 125, 150, 150};
    // Row 0 holds the captions, so measured points start at row 1. The widths add up to 860 of the
    // grid's 920 pixels.
    for (int c = 0; c < 8; ++c) {
        resultGrid_->SetCell(c, 0, QString::fromLatin1(header[c]));
        resultGrid_->horizontalHeader()->resizeSection(c, kResultWidths[c]);
    }

    SweepParaBtn = Button(pan_, QStringLiteral("SweepParaBtn"), QStringLiteral("Sweep Parameter"), 960, 20);
    GraphParaBtn = Button(pan_, QStringLiteral("GraphParaBtn"), QStringLiteral("Graph Parameter"), 960, 60);
    StartBtn = Button(pan_, QStringLiteral("SweepGraphStartBtn"), QStringLiteral("Start"), 960, 110);
    TerminateBtn
        = Button(pan_, QStringLiteral("SweepGraphTerminateBtn"), QStringLiteral("Terminate"), 960, 150);
    // No sweep runs yet; SetRunState switches this button later according to the run state.
    TerminateBtn->setEnabled(false);
    SaveBtn = Button(pan_, QStringLiteral("SweepGraphSaveBtn"), QStringLiteral("Save"), 960, 200);
    SaveGraphBtn
        = Button(pan_, QStringLiteral("SweepGraphSaveGraphBtn"), QStringLiteral("Save Graph"), 960, 240);
    PreviewBtn
        = Button(pan_, QStringLiteral("SweepGraphPreviewBtn"), QStringLiteral("Graph Preview "), 960, 280);
    RemoveBtn
        = Button(pan_, QStringLiteral("SweepGraphRemoveBtn"), QStringLiteral("Remove All"), 960, 320);
    MeasDispBtn
        = Button(pan_, QStringLiteral("SweepGraphMeasDispBtn"), QStringLiteral("Main View "), 960, 500);

    // Built last on purpose: Qt stacks later siblings on top, so the open panel covers the result
    // pages and buttons on the same parent.
    params_ = new SweepParameterPanel(pan_, core_, latch_);
    params_->Build();
}

void SweepGraphView::SetHooks(SweepGraphHooks hooks)
{
    // `hooks` is moved from here on, so the panel's two functions are copied out of hooks_ and not
    // out of the parameter.
    hooks_ = std::move(hooks);
    params_->SetHooks({hooks_.modelName, hooks_.decimalComma});
}

// The panel goes first because ResetGraphParameters paints the legend with the trace colours it
// holds. Two rows remain in the table: the captions and the row of the first point, which
// GraphParameterOk reads.
void SweepGraphView::ResetState()
{
    params_->ResetState();
    resultGrid_->SetRowCount(2);
    ResetGraphParameters();
}

// Empties all eight series and puts them on the left axis. Only traces 1 to 4 become active, which
// matches the `shown` flags of DefaultGraphSettings.
void SweepGraphView::ResetGraphParameters()
{
    for (int k = 1; k <= 8; ++k) {
        PaintLegend(k, params_->GraphColors()[k - 1]);
        chart_->AttachTo(k - 1, SweepChart::Axis::Left);
        chart_->Clear(k - 1);
        chart_->SetActive(k - 1, k <= 4);
    }
}

// The caption turns black or white, whichever contrasts more with the trace colour, so it stays
// readable on a colour the operator picks.
void SweepGraphView::PaintLegend(int trace, uint32_t colour)
{
    QLabel* legend = GraphTypeStatus[trace];
    QPalette p = legend->palette();
    p.setColor(QPalette::Window, SweepChart::ToColour(colour));
    p.setColor(QPalette::WindowText, SweepChart::ToColour(CaptionColorOn(colour)));
    legend->setPalette(p);
}

void SweepGraphView::TakeModelMaxFreq(const QString& maxFreq) { params_->TakeModelMaxFreq(maxFreq); }

int SweepGraphView::OpenParameterPage() const { return params_->OpenPage(); }

// Index 0 is the "Graph" page because Build adds it first.
void SweepGraphView::ShowGraphPage() { resultPage_->setCurrentIndex(0); }

// Runs on the panel's OpenChanged signal, and disables the tab's controls while the panel is open.
void SweepGraphView::FollowPanelOpen(bool open)
{
    // The chart view lies inside resultPage_ but needs its own entry: enabling a parent does not
    // wake a child that was disabled by its own call.
    for (QWidget* w : std::initializer_list<QWidget*> {chartView_, resultPage_, SweepParaBtn, GraphParaBtn, StartBtn,
                                                       SaveBtn, SaveGraphBtn, PreviewBtn, RemoveBtn, MeasDispBtn})
        w->setEnabled(!open);
    // The panel opens only while no sweep runs, so Terminate stays off when it closes.
    TerminateBtn->setEnabled(false);
}

// Call once, after Build: a second call would connect the lambdas again and run each handler twice
// per click.
void SweepGraphView::Wire()
{
    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
    connect(TerminateBtn, &QPushButton::clicked, this, [this] { TerminateBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(SaveGraphBtn, &QPushButton::clicked, this, [this] { SaveGraphBtnClick(); });
    connect(PreviewBtn, &QPushButton::clicked, this, [this] { PreviewBtnClick(); });
    connect(RemoveBtn, &QPushButton::clicked, this, [this] { RemoveBtnClick(); });
    // The hook is looked up at the click, so it may be set after Wire but must be there before the
    // button is used.
    connect(MeasDispBtn, &QPushButton::clicked, this, [this] { hooks_.mainView(); });
    connect(SweepParaBtn, &QPushButton::clicked, this,
            [this] { params_->Open(SweepParameterPanel::SweepPage); });
    connect(GraphParaBtn, &QPushButton::clicked, this,
            [this] { params_->Open(SweepParameterPanel::GraphPage); });
    // Buttons that never take the focus, as the panel's Ok and Cancel.
    for (QPushButton* b : {SweepParaBtn, GraphParaBtn, StartBtn, TerminateBtn, SaveBtn,
                           SaveGraphBtn, PreviewBtn, RemoveBtn, MeasDispBtn})
        b->setFocusPolicy(Qt::NoFocus);
    params_->Wire();
    connect(params_, &SweepParameterPanel::OpenChanged, this, [this](bool open) { FollowPanelOpen(open); });
    // A new set-up empties only the series of the core's current run; the other run's four stay on
    // the chart.
    connect(params_, &SweepParameterPanel::SweepSetUp, this, [this] { ResetSeries(); });
    connect(params_, &SweepParameterPanel::GraphSettingsApplied, this,
            [this](const GraphOk& outcome) { FollowGraphSettings(outcome); });
    WireRun();
}
