// The "Sweep Graph" tab: result table, chart, and the parameter dialog.
#include "app/LCRForm.h"
#include "sweepgraph/core/SweepResultTable.h"
#include "common/Names.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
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

constexpr const char* kTraceCaptions[9] = { "", "Primary_1", "Second_1", "Monitor(1)_1", "Monitor(2)_1", "Primary_2",
    "Second_2", "Monitor(1)_2", "Monitor(2)_2" };
constexpr const char* kTraceCaptionNames[9]
    = { "", "SweepGraphPrimary1Lab", "SweepGraphSecond1Lab", "SweepGraphMon1Lab1", "SweepGraphMon2Lab1",
          "SweepGraphPrimary2Lab", "SweepGraphSecond2Lab", "SweepGraphMon1Lab2", "SweepGraphMon2Lab2" };
} // namespace

void TLCRForm::BuildSweepTabs()
{
    SweepGraphPan = new QWidget(SweepGraphTab);
    SweepGraphPan->setObjectName(QStringLiteral("SweepGraphPan"));
    SweepGraphPan->setGeometry(0, 0, 1095, 560);

    SweepGraphResultPage = new QTabWidget(SweepGraphPan);
    SweepGraphResultPage->setObjectName(QStringLiteral("SweepGraphResultPage"));
    SweepGraphResultPage->setGeometry(8, 4, 930, 540);
    auto* graphPage = new QWidget;
    graphPage->setObjectName(QStringLiteral("GraphTab"));
    auto* resultPage = new QWidget;
    resultPage->setObjectName(QStringLiteral("ResultTab"));
    SweepGraphResultPage->addTab(graphPage, QStringLiteral("Graph"));
    SweepGraphResultPage->addTab(resultPage, QStringLiteral("Result"));

    // The legend panels stand on black at the chart's left, as on the chart itself.
    QPalette black = graphPage->palette();
    black.setColor(QPalette::Window, Qt::black);
    graphPage->setPalette(black);
    graphPage->setAutoFillBackground(true);
    SweepGraph = new SweepChart(graphPage, this);
    SweepGraphChartView = SweepGraph->View();
    SweepGraphChartView->setObjectName(QStringLiteral("SweepGraphChart"));
    SweepGraphChartView->setGeometry(106, 0, 814, 500);
    for (int k = 1; k <= 8; ++k) {
        GraphTypeStatus[k] = new QLabel(QString::fromLatin1(kTraceCaptions[k]), graphPage);
        GraphTypeStatus[k]->setObjectName(QStringLiteral("GraphTypeStatus%1").arg(k));
        GraphTypeStatus[k]->setGeometry(6, 10 + (k - 1) * 28, 94, 24);
        GraphTypeStatus[k]->setAlignment(Qt::AlignCenter);
        GraphTypeStatus[k]->setAutoFillBackground(true);
    }

    SweepResultGrid = new StringGrid(QStringLiteral("SweepResultGrid"), Core->SweepResultTable_, resultPage);
    SweepResultGrid->setGeometry(0, 0, 920, 500);
    const char* header[8]
        = { "Step", "Function", "Freq(kHz)", "Level(V)", "Primary", "Second", "Monitor(1)_OFF", "Monitor(2)_OFF" };
    // Wide enough for the longest monitor caption, "Monitor(2)_Theta_d".
    constexpr int kResultWidths[8] = {50, 80, 90, 90, 125, 125, 150, 150};
    for (int c = 0; c < 8; ++c) {
        SweepResultGrid->SetCell(c, 0, QString::fromLatin1(header[c]));
        SweepResultGrid->horizontalHeader()->resizeSection(c, kResultWidths[c]);
    }

    SweepParaBtn = Button(SweepGraphPan, QStringLiteral("SweepParaBtn"), QStringLiteral("Sweep Parameter"), 960, 20);
    GraphParaBtn = Button(SweepGraphPan, QStringLiteral("GraphParaBtn"), QStringLiteral("Graph Parameter"), 960, 60);
    SweepGraphStartBtn = Button(SweepGraphPan, QStringLiteral("SweepGraphStartBtn"), QStringLiteral("Start"), 960, 110);
    SweepGraphTerminateBtn
        = Button(SweepGraphPan, QStringLiteral("SweepGraphTerminateBtn"), QStringLiteral("Terminate"), 960, 150);
    SweepGraphTerminateBtn->setEnabled(false);
    SweepGraphSaveBtn = Button(SweepGraphPan, QStringLiteral("SweepGraphSaveBtn"), QStringLiteral("Save"), 960, 200);
    SweepGraphSaveGraphBtn
        = Button(SweepGraphPan, QStringLiteral("SweepGraphSaveGraphBtn"), QStringLiteral("Save Graph"), 960, 240);
    SweepGraphPreviewBtn
        = Button(SweepGraphPan, QStringLiteral("SweepGraphPreviewBtn"), QStringLiteral("Graph Preview "), 960, 280);
    SweepGraphRemoveBtn
        = Button(SweepGraphPan, QStringLiteral("SweepGraphRemoveBtn"), QStringLiteral("Remove All"), 960, 320);
    SweepGraphMeasDispBtn
        = Button(SweepGraphPan, QStringLiteral("SweepGraphMeasDispBtn"), QStringLiteral("Main View "), 960, 500);

    // ---- The parameter dialog ----
    SweepGraphParaPanel = new QGroupBox(QStringLiteral("Parameter"), SweepGraphPan);
    SweepGraphParaPanel->setObjectName(QStringLiteral("SweepGraphParaPanel"));
    SweepGraphParaPanel->setGeometry(200, 40, 600, 420);
    SweepGraphParaPanel->setAutoFillBackground(true);
    SweepGraphParaPage = new QTabWidget(SweepGraphParaPanel);
    SweepGraphParaPage->setObjectName(QStringLiteral("SweepGraphParaPage"));
    SweepGraphParaPage->setGeometry(8, 20, 584, 390);
    SweepParaTab = new QWidget;
    SweepParaTab->setObjectName(QStringLiteral("SweepParaTab"));
    GraphParaTab = new QWidget;
    GraphParaTab->setObjectName(QStringLiteral("GraphParaTab"));
    SweepGraphParaPage->addTab(SweepParaTab, QStringLiteral("Sweep Parameter"));
    SweepGraphParaPage->addTab(GraphParaTab, QStringLiteral("Graph Parameter"));

    SweepGraphTypeGroup = new RadioGroup(QStringLiteral("SweepGraphTypeGroup"), QStringLiteral("Sweep Type"),
        { QStringLiteral("Freq(kHz)"), QStringLiteral("Leve(V)"), QStringLiteral("Level(mA)") }, 1, SweepParaTab);
    SweepGraphTypeGroup->setGeometry(10, 10, 130, 100);
    SweepGraphFreqTypeLab
        = Caption(SweepParaTab, QStringLiteral("SweepGraphFreqTypeLab"), QStringLiteral("Freq Type"), 150, 10, 70);
    SweepGraphFreqTypeBox
        = Box(SweepParaTab, QStringLiteral("SweepGraphFreqTypeBox"), { QStringLiteral("Freq(kHz)") }, 220, 10);
    Caption(SweepParaTab, QStringLiteral("SweepGraphFreqLab"), QStringLiteral("Freq Value"), 335, 10, 75);
    SweepGraphFreqEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphFreqEdit"), 410, 10);
    SweepGraphLevelTypeLab
        = Caption(SweepParaTab, QStringLiteral("SweepGraphLevelTypeLab"), QStringLiteral("Level Type"), 150, 40, 70);
    SweepGraphLevelTypeBox = Box(SweepParaTab, QStringLiteral("SweepGraphLevelTypeBox"),
        { QStringLiteral("Level(V)"), QStringLiteral("Level(mA)") }, 220, 40);
    Caption(SweepParaTab, QStringLiteral("SweepGraphLevelLab"), QStringLiteral("Level Value"), 335, 40, 75);
    SweepGraphLevelEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphLevelEdit"), 410, 40);
    Caption(SweepParaTab, QStringLiteral("SweepGraphFunLab"), QStringLiteral("Function"), 150, 70, 70);
    SweepGraphFunBox = Box(SweepParaTab, QStringLiteral("SweepGraphFunBox"), Names::FunctionsWithoutDcr(), 220, 70);
    Caption(SweepParaTab, QStringLiteral("SweepGraphMon1BoxLab"), QStringLiteral("Monitor(1)"), 150, 100, 70);
    SweepGraphMon1Box = Box(SweepParaTab, QStringLiteral("SweepGraphMon1Box"), Names::Monitors(), 220, 100);
    Caption(SweepParaTab, QStringLiteral("SweepGraphMon2BoxLab"), QStringLiteral("Monitor(2)"), 335, 100, 75);
    SweepGraphMon2Box = Box(SweepParaTab, QStringLiteral("SweepGraphMon2Box"), Names::Monitors(), 410, 100);
    Caption(SweepParaTab, QStringLiteral("SweepGraphStartLab"), QStringLiteral("Start "), 10, 150, 60);
    SweepGraphStartEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphStartEdit"), 70, 150);
    Caption(SweepParaTab, QStringLiteral("SweepGraphEndLab"), QStringLiteral("End "), 170, 150, 40);
    SweepGraphEndEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphEndEdit"), 210, 150);
    Caption(SweepParaTab, QStringLiteral("SweepGraphPointLab"), QStringLiteral("Point "), 310, 150, 50);
    SweepGraphPointEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphPointEdit"), 360, 150);
    SweepGraphPointEdit->setMaxLength(4);
    SweepGraphNomLab = Caption(SweepParaTab, QStringLiteral("SweepGraphNomLab"), QStringLiteral("Nominal"), 10, 200, 60);
    SweepGraphNomEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphNomEdit"), 70, 200);
    SweepGraphNomEdit->setText(QStringLiteral("10.000"));
    SweepGraphNomUnitLap
        = Caption(SweepParaTab, QStringLiteral("SweepGraphNomUnitLap"), QStringLiteral("Unit"), 170, 200, 40);
    SweepGraphNomUnitBox = Box(SweepParaTab, QStringLiteral("SweepGraphNomUnitBox"), NominalUnitList(QString()), 210, 200);
    for (QWidget* w : std::initializer_list<QWidget*> {SweepGraphNomLab, SweepGraphNomEdit, SweepGraphNomUnitLap,
                                                       SweepGraphNomUnitBox})
        w->hide();

    Caption(GraphParaTab, QStringLiteral("GraphColorHeadLab"), QStringLiteral("Color"), 190, 4, 50);
    Caption(GraphParaTab, QStringLiteral("GraphLowerHeadLab"), QStringLiteral("Lower Limit"), 250, 4, 90);
    Caption(GraphParaTab, QStringLiteral("GraphUpperHeadLab"), QStringLiteral("Upper Limit"), 380, 4, 90);
    for (int k = 1; k <= 8; ++k) {
        const int y = 26 + (k - 1) * 26;
        GraphCheck[k] = new QCheckBox(QString::number(k), GraphParaTab);
        GraphCheck[k]->setObjectName(QStringLiteral("GraphCheck%1").arg(k));
        GraphCheck[k]->setGeometry(10, y, 40, 22);
        Caption(GraphParaTab, QString::fromLatin1(kTraceCaptionNames[k]), QString::fromLatin1(kTraceCaptions[k]), 54, y,
            120);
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
    SetSweepGraphAxisScale = new RadioGroup(QStringLiteral("SetSweepGraphAxisScale"), QStringLiteral("Axis Scale"),
        { QStringLiteral("Linearity"), QStringLiteral("Logarithmic") }, 2, GraphParaTab);
    SetSweepGraphAxisScale->setGeometry(10, 240, 220, 50);
    SetSweepGraphCompare = new RadioGroup(QStringLiteral("SetSweepGraphCompare"), QStringLiteral("Compare Graph"),
        { QStringLiteral("Compare"), QStringLiteral("No Compare") }, 2, GraphParaTab);
    SetSweepGraphCompare->setGeometry(240, 240, 220, 50);
    SetYAxisLeftGraphRadio = new RadioGroup(QStringLiteral("SetYAxisLeftGraphRadio"), QStringLiteral("Y Left"),
        { QStringLiteral("Auto"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8") },
        9, GraphParaTab);
    SetYAxisLeftGraphRadio->setGeometry(10, 296, 560, 50);
    // The pages keep room under "Y Left" for its radio items; Ok and Cancel stand below them.
    SweepGraphOkBtn
        = Button(SweepGraphParaPanel, QStringLiteral("SweepGraphOkBtn"), QStringLiteral("Ok"), 360, 424, 100, 30);
    SweepGraphCancelBtn = Button(SweepGraphParaPanel, QStringLiteral("SweepGraphCancelBtn"), QStringLiteral("Cancel"),
                                 480, 424, 100, 30);
    SweepGraphParaPage->setGeometry(8, 20, 584, 396);
    SweepGraphParaPanel->setGeometry(200, 20, 600, 464);
    SweepGraphParaPanel->hide();
    WireSweepTabs();
}

void TLCRForm::WireSweepTabs()
{
    WireSweepRun();
    connect(SweepGraphStartBtn, &QPushButton::clicked, this, [this] { SweepGraphStartBtnClick(); });
    connect(SweepGraphTerminateBtn, &QPushButton::clicked, this, [this] { SweepGraphTerminateBtnClick(); });
    connect(SweepGraphSaveBtn, &QPushButton::clicked, this, [this] { SweepGraphSaveBtnClick(); });
    connect(SweepGraphSaveGraphBtn, &QPushButton::clicked, this, [this] { SweepGraphSaveGraphBtnClick(); });
    connect(SweepGraphPreviewBtn, &QPushButton::clicked, this, [this] { SweepGraphPreviewBtnClick(); });
    connect(SweepGraphRemoveBtn, &QPushButton::clicked, this, [this] { SweepGraphRemoveBtnClick(); });
    connect(SweepParaBtn, &QPushButton::clicked, this, [this] { SweepParaBtnClick(); });
    connect(GraphParaBtn, &QPushButton::clicked, this, [this] { GraphParaBtnClick(); });
    connect(SweepGraphOkBtn, &QPushButton::clicked, this, [this] { SweepGraphOkBtnClick(); });
    connect(SweepGraphCancelBtn, &QPushButton::clicked, this, [this] { SweepGraphCancelBtnClick(); });
    // Buttons that never take the focus: Ok and Cancel run the field checks themselves.
    for (QPushButton* b : {SweepParaBtn, GraphParaBtn, SweepGraphStartBtn, SweepGraphTerminateBtn, SweepGraphSaveBtn,
                           SweepGraphSaveGraphBtn, SweepGraphPreviewBtn, SweepGraphRemoveBtn, SweepGraphMeasDispBtn,
                           SweepGraphOkBtn, SweepGraphCancelBtn})
        b->setFocusPolicy(Qt::NoFocus);
    SweepGraphTypeGroup->OnClick([this] { SweepGraphTypeGroupClick(); });
    SetSweepGraphCompare->OnClick([this] { SetSweepGraphCompareClick(); });
    connect(SweepGraphFunBox, &QComboBox::activated, this, [this] { SweepGraphFunBoxChange(); });
    for (QComboBox* box : {SweepGraphMon1Box, SweepGraphMon2Box})
        connect(box, &QComboBox::activated, this, [this] { SweepGraphMon1BoxChange(); });
    connect(SweepGraphLevelTypeBox, &QComboBox::activated, this,
            [this] { SweepLevelTypeBoxChange(SweepDialog::SweepGraph); });
    connect(SweepGraphFreqTypeBox, &QComboBox::activated, this,
            [this] { SweepFreqTypeBoxChange(SweepDialog::SweepGraph); });
    const std::pair<QLineEdit*, SweepField> fields[] = {
        {SweepGraphFreqEdit, SweepField::Freq},   {SweepGraphLevelEdit, SweepField::Level},
        {SweepGraphNomEdit, SweepField::Nominal}, {SweepGraphStartEdit, SweepField::Start},
        {SweepGraphEndEdit, SweepField::End},     {SweepGraphPointEdit, SweepField::Point},
    };
    for (const auto& [edit, field] : fields) {
        const SweepField which = field;
        FieldEvents::Watch(edit, [this, which] { CheckSweepGraphField(which, CheckVersion::Leave); },
                           [this, which] { CheckSweepGraphField(which, CheckVersion::Enter); });
    }
    FieldEvents::FilterKeys(SweepGraphNomEdit, NominalKeyAccepted);
    for (int k = 1; k <= 8; ++k) {
        FieldEvents::FilterKeys(GraphLowerLimitEdit[k], GraphLimitKeyAccepted);
        FieldEvents::FilterKeys(GraphUpperLimitEdit[k], GraphLimitKeyAccepted);
        FieldEvents::OnPress(SetGraphColor[k], [this, k] { SetGraphColorMouseDown(k); });
    }
}
