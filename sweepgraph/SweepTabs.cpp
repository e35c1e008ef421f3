// The "Sweep Graph" tab built and wired: result table, chart, and the parameter
// dialog; its start state.
#include "sweepgraph/SweepGraphView.h"
#include "link/core/InstrumentCore.h"
#include "sweepgraph/core/SweepResultTable.h"
#include "common/Names.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/LcdStyle.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/FieldEvents.h"
#include "sweepgraph/SweepChart.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
using namespace Controls;

constexpr const char* kTraceCaptionNames[9]
    = { "", "SweepGraphPrimary1Lab", "SweepGraphSecond1Lab", "SweepGraphMon1Lab1", "SweepGraphMon2Lab1",
          "SweepGraphPrimary2Lab", "SweepGraphSecond2Lab", "SweepGraphMon1Lab2", "SweepGraphMon2Lab2" };
} // namespace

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
    graphPage->setAutoFillBackground(true);
    chart_ = new SweepChart(graphPage, this);
    chartView_ = chart_->View();
    chartView_->setObjectName(QStringLiteral("SweepGraphChart"));
    chartView_->setGeometry(106, 0, 814, 500);
    for (int k = 1; k <= 8; ++k) {
        GraphTypeStatus[k] = new QLabel(SweepChart::SeriesName(k - 1), graphPage);
        GraphTypeStatus[k]->setObjectName(QStringLiteral("GraphTypeStatus%1").arg(k));
        GraphTypeStatus[k]->setGeometry(6, 10 + (k - 1) * 28, 94, 24);
        GraphTypeStatus[k]->setAlignment(Qt::AlignCenter);
        GraphTypeStatus[k]->setAutoFillBackground(true);
    }

    resultGrid_ = new StringGrid(QStringLiteral("SweepResultGrid"), core_->SweepResults(), resultPage);
    resultGrid_->setGeometry(0, 0, 920, 500);
    const char* header[8]
        = { "Step", "Function", "Freq(kHz)", "Level(V)", "Primary", "Second", "Monitor(1)_OFF", "Monitor(2)_OFF" };
    // Wide enough for the longest monitor caption, "Monitor(2)_Theta_d".
    constexpr int kResultWidths[8] = {50, 80, 90, 90, 125, 125, 150, 150};
    for (int c = 0; c < 8; ++c) {
        resultGrid_->SetCell(c, 0, QString::fromLatin1(header[c]));
        resultGrid_->horizontalHeader()->resizeSection(c, kResultWidths[c]);
    }

    SweepParaBtn = Button(pan_, QStringLiteral("SweepParaBtn"), QStringLiteral("Sweep Parameter"), 960, 20);
    GraphParaBtn = Button(pan_, QStringLiteral("GraphParaBtn"), QStringLiteral("Graph Parameter"), 960, 60);
    StartBtn = Button(pan_, QStringLiteral("SweepGraphStartBtn"), QStringLiteral("Start"), 960, 110);
    TerminateBtn
        = Button(pan_, QStringLiteral("SweepGraphTerminateBtn"), QStringLiteral("Terminate"), 960, 150);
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

    // ---- The parameter dialog ----
    ParaPanel = new QGroupBox(QStringLiteral("Parameter"), pan_);
    ParaPanel->setObjectName(QStringLiteral("SweepGraphParaPanel"));
    ParaPanel->setGeometry(200, 40, 600, 420);
    ParaPanel->setAutoFillBackground(true);
    ParaPage = new QTabWidget(ParaPanel);
    ParaPage->setObjectName(QStringLiteral("SweepGraphParaPage"));
    ParaPage->setGeometry(8, 20, 584, 390);
    SweepParaTab = new QWidget;
    SweepParaTab->setObjectName(QStringLiteral("SweepParaTab"));
    GraphParaTab = new QWidget;
    GraphParaTab->setObjectName(QStringLiteral("GraphParaTab"));
    ParaPage->addTab(SweepParaTab, QStringLiteral("Sweep Parameter"));
    ParaPage->addTab(GraphParaTab, QStringLiteral("Graph Parameter"));

    TypeGroup = new RadioGroup(QStringLiteral("SweepGraphTypeGroup"), QStringLiteral("Sweep Type"),
        { QStringLiteral("Freq(kHz)"), QStringLiteral("Leve(V)"), QStringLiteral("Level(mA)") }, 1, SweepParaTab);
    TypeGroup->setGeometry(10, 10, 130, 100);
    FreqTypeLab
        = Caption(SweepParaTab, QStringLiteral("SweepGraphFreqTypeLab"), QStringLiteral("Freq Type"), 150, 10, 70);
    FreqTypeBox
        = Box(SweepParaTab, QStringLiteral("SweepGraphFreqTypeBox"), { QStringLiteral("Freq(kHz)") }, 220, 10);
    Caption(SweepParaTab, QStringLiteral("SweepGraphFreqLab"), QStringLiteral("Freq Value"), 335, 10, 75);
    FreqEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphFreqEdit"), 410, 10);
    LevelTypeLab
        = Caption(SweepParaTab, QStringLiteral("SweepGraphLevelTypeLab"), QStringLiteral("Level Type"), 150, 40, 70);
    LevelTypeBox = Box(SweepParaTab, QStringLiteral("SweepGraphLevelTypeBox"),
        { QStringLiteral("Level(V)"), QStringLiteral("Level(mA)") }, 220, 40);
    Caption(SweepParaTab, QStringLiteral("SweepGraphLevelLab"), QStringLiteral("Level Value"), 335, 40, 75);
    LevelEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphLevelEdit"), 410, 40);
    Caption(SweepParaTab, QStringLiteral("SweepGraphFunLab"), QStringLiteral("Function"), 150, 70, 70);
    FunBox = Box(SweepParaTab, QStringLiteral("SweepGraphFunBox"), Names::FunctionsWithoutDcr(), 220, 70);
    Caption(SweepParaTab, QStringLiteral("SweepGraphMon1BoxLab"), QStringLiteral("Monitor(1)"), 150, 100, 70);
    Mon1Box = Box(SweepParaTab, QStringLiteral("SweepGraphMon1Box"), Names::Monitors(), 220, 100);
    Caption(SweepParaTab, QStringLiteral("SweepGraphMon2BoxLab"), QStringLiteral("Monitor(2)"), 335, 100, 75);
    Mon2Box = Box(SweepParaTab, QStringLiteral("SweepGraphMon2Box"), Names::Monitors(), 410, 100);
    Caption(SweepParaTab, QStringLiteral("SweepGraphStartLab"), QStringLiteral("Start "), 10, 150, 60);
    StartEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphStartEdit"), 70, 150);
    Caption(SweepParaTab, QStringLiteral("SweepGraphEndLab"), QStringLiteral("End "), 170, 150, 40);
    EndEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphEndEdit"), 210, 150);
    Caption(SweepParaTab, QStringLiteral("SweepGraphPointLab"), QStringLiteral("Point "), 310, 150, 50);
    PointEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphPointEdit"), 360, 150);
    PointEdit->setMaxLength(4);
    NomLab = Caption(SweepParaTab, QStringLiteral("SweepGraphNomLab"), QStringLiteral("Nominal"), 10, 200, 60);
    NomEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphNomEdit"), 70, 200);
    NomEdit->setText(QStringLiteral("10.000"));
    NomUnitLap
        = Caption(SweepParaTab, QStringLiteral("SweepGraphNomUnitLap"), QStringLiteral("Unit"), 170, 200, 40);
    NomUnitBox = Box(SweepParaTab, QStringLiteral("SweepGraphNomUnitBox"), NominalUnitList(QString()), 210, 200);
    for (QWidget* w : std::initializer_list<QWidget*> {NomLab, NomEdit, NomUnitLap, NomUnitBox})
        w->hide();

    Caption(GraphParaTab, QStringLiteral("GraphColorHeadLab"), QStringLiteral("Color"), 190, 4, 50);
    Caption(GraphParaTab, QStringLiteral("GraphLowerHeadLab"), QStringLiteral("Lower Limit"), 250, 4, 90);
    Caption(GraphParaTab, QStringLiteral("GraphUpperHeadLab"), QStringLiteral("Upper Limit"), 380, 4, 90);
    for (int k = 1; k <= 8; ++k) {
        const int y = 26 + (k - 1) * 26;
        GraphCheck[k] = new QCheckBox(QString::number(k), GraphParaTab);
        GraphCheck[k]->setObjectName(QStringLiteral("GraphCheck%1").arg(k));
        GraphCheck[k]->setGeometry(10, y, 40, 22);
        Caption(GraphParaTab, QString::fromLatin1(kTraceCaptionNames[k]), SweepChart::SeriesName(k - 1), 54, y, 120);
        SetGraphColor[k] = new QLabel(GraphParaTab);
        SetGraphColor[k]->setObjectName(QStringLiteral("SetGraphColor%1").arg(k));
        SetGraphColor[k]->setGeometry(196, y + 3, 30, 16);
        SetGraphColor[k]->setAutoFillBackground(true);
        GraphLowerLimitEdit[k] = Edit(GraphParaTab, QStringLiteral("GraphLowerLimitEdit%1").arg(k), 250, y, 80);
        GraphLowerLimitEdit[k]->setMaxLength(8);
        GraphLowerUnitLab[k]
            = Caption(GraphParaTab, QStringLiteral("GraphLowerUnitLab%1").arg(k), QString(), 334, y, 40);
        GraphUpperLimitEdit[k] = Edit(GraphParaTab, QStringLiteral("GraphUpperLimitEdit%1").arg(k), 380, y, 80);
        GraphUpperLimitEdit[k]->setMaxLength(8);
        GraphUpperUnitLab[k]
            = Caption(GraphParaTab, QStringLiteral("GraphUpperUnitLab%1").arg(k), QString(), 464, y, 40);
    }
    AxisScaleGroup = new RadioGroup(QStringLiteral("SetSweepGraphAxisScale"), QStringLiteral("Axis Scale"),
        { QStringLiteral("Linearity"), QStringLiteral("Logarithmic") }, 2, GraphParaTab);
    AxisScaleGroup->setGeometry(10, 240, 220, 50);
    CompareGroup = new RadioGroup(QStringLiteral("SetSweepGraphCompare"), QStringLiteral("Compare Graph"),
        { QStringLiteral("Compare"), QStringLiteral("No Compare") }, 2, GraphParaTab);
    CompareGroup->setGeometry(240, 240, 220, 50);
    YAxisLeftGroup = new RadioGroup(QStringLiteral("SetYAxisLeftGraphRadio"), QStringLiteral("Y Left"),
        { QStringLiteral("Auto"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8") },
        9, GraphParaTab);
    YAxisLeftGroup->setGeometry(10, 296, 560, 50);
    // The pages keep room under "Y Left" for its radio items; Ok and Cancel stand below them.
    OkBtn
        = Button(ParaPanel, QStringLiteral("SweepGraphOkBtn"), QStringLiteral("Ok"), 360, 424, 100, 30);
    CancelBtn = Button(ParaPanel, QStringLiteral("SweepGraphCancelBtn"), QStringLiteral("Cancel"),
                                 480, 424, 100, 30);
    ParaPage->setGeometry(8, 20, 584, 396);
    ParaPanel->setGeometry(200, 20, 600, 464);
    ParaPanel->hide();
}

void SweepGraphView::ResetState()
{
    TypeGroup->SetItemIndex(0);
    Lcd::SetFontColour(FreqTypeLab, QColor(128, 128, 128));
    FreqTypeBox->setEnabled(false);
    FreqTypeBox->setCurrentIndex(0);
    FreqEdit->setEnabled(false);
    FreqEdit->setText(QStringLiteral("1.00"));
    Lcd::SetFontColour(LevelTypeLab, QColor(0, 255, 0));
    LevelTypeBox->setEnabled(true);
    LevelTypeBox->setCurrentIndex(0);
    LevelEdit->setEnabled(true);
    LevelEdit->setText(QStringLiteral("1.00"));
    FunBox->setCurrentIndex(0);
    Mon1Box->setCurrentIndex(0);
    Mon2Box->setCurrentIndex(0);
    StartEdit->setText(QStringLiteral("1.00"));
    EndEdit->setText(QStringLiteral("200"));
    PointEdit->setText(QStringLiteral("10"));
    resultGrid_->SetRowCount(2);
    ResetGraphParameters();
}

void SweepGraphView::TakeModelMaxFreq(const QString& maxFreq) { EndEdit->setText(maxFreq); }

int SweepGraphView::OpenParameterPage() const
{
    if (ParaPanel->isHidden())
        return -1;
    return ParaPage->currentIndex() == 1 ? 1 : 0;
}

void SweepGraphView::ShowGraphPage() { resultPage_->setCurrentIndex(0); }

void SweepGraphView::Wire()
{
    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
    connect(TerminateBtn, &QPushButton::clicked, this, [this] { TerminateBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(SaveGraphBtn, &QPushButton::clicked, this, [this] { SaveGraphBtnClick(); });
    connect(PreviewBtn, &QPushButton::clicked, this, [this] { PreviewBtnClick(); });
    connect(RemoveBtn, &QPushButton::clicked, this, [this] { RemoveBtnClick(); });
    connect(MeasDispBtn, &QPushButton::clicked, this, [this] { hooks_.mainView(); });
    connect(SweepParaBtn, &QPushButton::clicked, this, [this] { SweepParaBtnClick(); });
    connect(GraphParaBtn, &QPushButton::clicked, this, [this] { GraphParaBtnClick(); });
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // Buttons that never take the focus: Ok and Cancel run the field checks themselves.
    for (QPushButton* b : {SweepParaBtn, GraphParaBtn, StartBtn, TerminateBtn, SaveBtn,
                           SaveGraphBtn, PreviewBtn, RemoveBtn, MeasDispBtn,
                           OkBtn, CancelBtn})
        b->setFocusPolicy(Qt::NoFocus);
    TypeGroup->OnClick([this] { TypeGroupClick(); });
    CompareGroup->OnClick([this] { CompareClick(); });
    connect(FunBox, &QComboBox::activated, this, [this] { FunBoxChange(); });
    for (QComboBox* box : {Mon1Box, Mon2Box})
        connect(box, &QComboBox::activated, this, [this] { MonBoxChange(); });
    connect(LevelTypeBox, &QComboBox::activated, this,
            [this] { LevelTypeBoxChange(); });
    connect(FreqTypeBox, &QComboBox::activated, this,
            [this] { FreqTypeBoxChange(); });
    const std::pair<QLineEdit*, SweepField> fields[] = {
        {FreqEdit, SweepField::Freq},   {LevelEdit, SweepField::Level},
        {NomEdit, SweepField::Nominal}, {StartEdit, SweepField::Start},
        {EndEdit, SweepField::End},     {PointEdit, SweepField::Point},
    };
    for (const auto& [edit, field] : fields) {
        const SweepField which = field;
        FieldEvents::Watch(edit, [this, which] { CheckField(which, CheckVersion::Leave); },
                           [this, which] { CheckField(which, CheckVersion::Enter); });
    }
    FieldEvents::FilterKeys(NomEdit, NominalKeyAccepted);
    for (int k = 1; k <= 8; ++k) {
        FieldEvents::FilterKeys(GraphLowerLimitEdit[k], GraphLimitKeyAccepted);
        FieldEvents::FilterKeys(GraphUpperLimitEdit[k], GraphLimitKeyAccepted);
        FieldEvents::OnPress(SetGraphColor[k], [this, k] { ColourSwatchPressed(k); });
    }

    // The core reads the sweep's function and monitors as the boxes show them.
    const auto follow = [this] {
        core_->SetSweepSetup({FunBox->currentText(), Mon1Box->currentText(), Mon2Box->currentText()});
    };
    follow();
    for (QComboBox* box : {FunBox, Mon1Box, Mon2Box})
        connect(box, &QComboBox::currentTextChanged, this, follow);
    WireRun();
}
