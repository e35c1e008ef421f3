// The sweep tab's parameter panel built and wired, and its start state.
#include "sweepgraph/SweepParameterPanel.h"
#include "common/Names.h"
#include "link/core/InstrumentCore.h"
#include "platform/Controls.h"
#include "platform/LcdStyle.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/FieldEvents.h"
#include "sweepgraph/SweepChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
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

SweepParameterPanel::SweepParameterPanel(QWidget* host, InstrumentCore* core, EntryLatch* latch)
    : QObject(host), host_(host), core_(core), latch_(latch)
{
}

// Creates the widgets and leaves the panel hidden. It must run before ResetState, Wire and the
// other methods, which use these pointers without testing them. No signal is connected here, so
// filling the boxes runs no handler.
void SweepParameterPanel::Build()
{
    ParaPanel = new QGroupBox(QStringLiteral("Parameter"), host_);
    ParaPanel->setObjectName(QStringLiteral("SweepGraphParaPanel"));
    ParaPanel->setGeometry(200, 40, 600, 420);
    ParaPanel->setAutoFillBackground(true);
    ParaPage = new QTabWidget(ParaPanel);
    ParaPage->setObjectName(QStringLiteral("SweepGraphParaPage"));
    ParaPage->setGeometry(8, 20, 584, 390);
    // Made without a parent; addTab below hands both pages to ParaPage, which then owns them.
    SweepParaTab = new QWidget;
    SweepParaTab->setObjectName(QStringLiteral("SweepParaTab"));
    GraphParaTab = new QWidget;
    GraphParaTab->setObjectName(QStringLiteral("GraphParaTab"));
    // The order fixes the page indices, sweep 0 and graph 1. SetPanelOpen counts on exactly these
    // two when it hides page 1 - page.
    ParaPage->addTab(SweepParaTab, QStringLiteral("Sweep Parameter"));
    ParaPage->addTab(GraphParaTab, QStringLiteral("Graph Parameter"));

    // The item order must match SweepType, because PanelFields, PlotContext and Parameters cast
    // the item index 0..2 straight to it.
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
    // The order matters here too: index 1, "Level(mA)", is read as level type 1, and any other
    // index as 0.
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
    // With four characters, a plain whole number typed here ends at 9999.
    PointEdit->setMaxLength(4);
    NomLab = Caption(SweepParaTab, QStringLiteral("SweepGraphNomLab"), QStringLiteral("Nominal"), 10, 200, 60);
    NomEdit = Edit(SweepParaTab, QStringLiteral("SweepGraphNomEdit"), 70, 200);
    NomEdit->setText(QStringLiteral("10.000"));
    NomUnitLap
        = Caption(SweepParaTab, QStringLiteral("SweepGraphNomUnitLap"), QStringLiteral("Unit"), 170, 200, 40);
    // FunBoxChange and MonBoxChange refill this list for the chosen function when the nominal is
    // in use.
    NomUnitBox = Box(SweepParaTab, QStringLiteral("SweepGraphNomUnitBox"), NominalUnitList(QString()), 210, 200);
    // The nominal input starts hidden as a group. MonBoxChange passes the same four widgets to
    // NominalInput::FollowMonitors, so a widget added to the group belongs in both places.
    for (QWidget* w : std::initializer_list<QWidget*> {NomLab, NomEdit, NomUnitLap, NomUnitBox})
        w->hide();

    Caption(GraphParaTab, QStringLiteral("GraphColorHeadLab"), QStringLiteral("Color"), 190, 4, 50);
    Caption(GraphParaTab, QStringLiteral("GraphLowerHeadLab"), QStringLiteral("Lower Limit"), 250, 4, 90);
    Caption(GraphParaTab, QStringLiteral("GraphUpperHeadLab"), QStringLiteral("Upper Limit"), 380, 4, 90);
    for (int k = 1; k <= 8; ++k) {
        // Rows are 26 pixels apart: row 1 stands at 26 and row 8 at 26 + 7 * 26 = 208. With a
        // height of 22 the last one ends at 230, just above the groups at 240.
        const int y = 26 + (k - 1) * 26;
        GraphCheck[k] = new QCheckBox(QString::number(k), GraphParaTab);
        GraphCheck[k]->setObjectName(QStringLiteral("GraphCheck%1").arg(k));
        GraphCheck[k]->setGeometry(10, y, 40, 22);
        // Rows count from 1 but series from 0, so row 1 shows the name of series 0 and row 8 that
        // of series 7.
        TraceCaption[k] = Caption(GraphParaTab, QString::fromLatin1(kTraceCaptionNames[k]),
            SweepChart::SeriesName(k - 1), 54, y, 120);
        SetGraphColor[k] = new QLabel(GraphParaTab);
        SetGraphColor[k]->setObjectName(QStringLiteral("SetGraphColor%1").arg(k));
        SetGraphColor[k]->setGeometry(196, y + 3, 30, 16);
        // A label does not fill its own background by default, so a palette background would not
        // show on the swatch without this.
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
    // With "Auto" at index 0, the item index of every other choice equals its trace number: "3" is
    // item 3.
    YAxisLeftGroup = new RadioGroup(QStringLiteral("SetYAxisLeftGraphRadio"), QStringLiteral("Y Left"),
        { QStringLiteral("Auto"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8") },
        9, GraphParaTab);
    YAxisLeftGroup->setGeometry(10, 296, 560, 50);
    // The pages keep room under "Y Left" for its radio items; Ok and Cancel stand below them.
    OkBtn
        = Button(ParaPanel, QStringLiteral("SweepGraphOkBtn"), QStringLiteral("Ok"), 360, 424, 100, 30);
    // Both buttons are children of the panel, not of a page, so one pair serves both pages and the
    // click handlers ask ParaPage which one is open.
    CancelBtn = Button(ParaPanel, QStringLiteral("SweepGraphCancelBtn"), QStringLiteral("Cancel"),
                                 480, 424, 100, 30);
    // These replace the sizes set at the top. The pages now end at 20 + 396 = 416, the buttons
    // take 424 to 454, and the panel's height of 464 leaves a margin below them.
    ParaPage->setGeometry(8, 20, 584, 396);
    ParaPanel->setGeometry(200, 20, 600, 464);
    ParaPanel->hide();
}

// Puts the controls in the state of a frequency sweep: the fixed frequency is greyed and disabled
// because it is the quantity swept, while the level stays editable. Qt emits activated only for a
// user's choice, so the box changes here do not run the type, function and monitor box handlers.
void SweepParameterPanel::ResetState()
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
    // Once Wire has run, a box whose text changes here also passes the new sweep setup to the
    // core, through currentTextChanged.
    FunBox->setCurrentIndex(0);
    Mon1Box->setCurrentIndex(0);
    Mon2Box->setCurrentIndex(0);
    StartEdit->setText(QStringLiteral("1.00"));
    // Holds until TakeModelMaxFreq or a change of the sweep type puts another end in its place.
    EndEdit->setText(QStringLiteral("200"));
    PointEdit->setText(QStringLiteral("10"));
    WriteSettings(DefaultGraphSettings());
}

void SweepParameterPanel::TakeModelMaxFreq(const QString& maxFreq) { EndEdit->setText(maxFreq); }

int SweepParameterPanel::OpenPage() const
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while
    // another tab of the window is in front, and an open panel would then pass for a closed one.
    if (ParaPanel->isHidden())
        return -1;
    return ParaPage->currentIndex() == GraphPage ? GraphPage : SweepPage;
}

// Call it once, after Build: a second call would connect the handlers again and run them twice per
// click.
void SweepParameterPanel::Wire()
{
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // Ok and Cancel never take the focus: they run the field checks themselves.
    for (QPushButton* b : {OkBtn, CancelBtn})
        b->setFocusPolicy(Qt::NoFocus);
    TypeGroup->OnClick([this] { TypeGroupClick(); });
    CompareGroup->OnClick([this] { CompareClick(); });
    // activated fires for a user's choice even if it is the same item again, and not when code
    // sets the index.
    connect(FunBox, &QComboBox::activated, this, [this] { FunBoxChange(); });
    for (QComboBox* box : {Mon1Box, Mon2Box})
        connect(box, &QComboBox::activated, this, [this] { MonBoxChange(); });
    connect(LevelTypeBox, &QComboBox::activated, this,
            [this] { LevelTypeBoxChange(); });
    connect(FreqTypeBox, &QComboBox::activated, this,
            [this] { FreqTypeBoxChange(); });
    // Pairs each edit with the field it is checked as. FieldEdit maps the other way, so a new
    // field needs an entry in both.
    const std::pair<QLineEdit*, SweepField> fields[] = {
        {FreqEdit, SweepField::Freq},   {LevelEdit, SweepField::Level},
        {NomEdit, SweepField::Nominal}, {StartEdit, SweepField::Start},
        {EndEdit, SweepField::End},     {PointEdit, SweepField::Point},
    };
    for (const auto& [edit, field] : fields) {
        // A plain copy for the lambdas to capture by value: capturing a structured binding is not
        // allowed before C++20, and a reference into the table would dangle once Wire returns.
        const SweepField which = field;
        FieldEvents::Watch(edit, [this, which] { CheckField(which, CheckVersion::Leave); },
                           [this, which] { CheckField(which, CheckVersion::Enter); });
    }
    FieldEvents::FilterKeys(NomEdit, NominalKeyAccepted);
    // The limit edits get only a key filter here; they are not among the fields that CheckField
    // checks on leaving or Enter.
    for (int k = 1; k <= 8; ++k) {
        FieldEvents::FilterKeys(GraphLowerLimitEdit[k], GraphLimitKeyAccepted);
        FieldEvents::FilterKeys(GraphUpperLimitEdit[k], GraphLimitKeyAccepted);
        FieldEvents::OnPress(SetGraphColor[k], [this, k] { ColourSwatchPressed(k); });
    }

    // The core reads the sweep's function and monitors as the boxes show them.
    const auto follow = [this] {
        // Sends all three texts whichever box changed, so the core gets a complete setup each
        // time.
        core_->SetSweepSetup({FunBox->currentText(), Mon1Box->currentText(), Mon2Box->currentText()});
    };
    // The boxes were filled in Build, before these connections existed, so without this first call
    // the core would not hear of their contents until one of them changed.
    follow();
    // currentTextChanged, unlike activated, also fires when code changes the selection, which
    // keeps the core in step with ResetState.
    for (QComboBox* box : {FunBox, Mon1Box, Mon2Box})
        connect(box, &QComboBox::currentTextChanged, this, follow);
}
