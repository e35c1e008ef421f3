// The "List Setup" tab: the step table with its buttons, and the three pop-up
// panels that lie over it ("Set List Sweep", the step nominal dialog, "Copy
// List Step"), built and wired to their handlers.
#include "listtest/ListSetupView.h"
#include "common/EntryLatch.h"
#include "common/Names.h"
#include "link/core/InstrumentCore.h"
#include "listtest/core/ListSweepGen.h"
#include "listtest/core/StepTable.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/GridEditors.h"
#include "platform/Handler.h"
#include "platform/LcdStyle.h"
#include "platform/RadioGroup.h"
#include "sweepgraph/core/SweepChecks.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {
using namespace Controls;

// The widths add up to 1050 pixels, which fits the 1071 pixel grid set in Build() and leaves 21
// for the frame and the scroll bar. The horizontal scroll bar is switched off there, so a wider
// total would push the last columns out of view.
constexpr int kColumnWidths[18] = {32, 82, 70, 50, 70, 49, 70, 49, 57, 42, 60, 60, 57, 42, 60, 60, 70, 70};
constexpr const char* kHeaderCells[18]
    = {"Step", "Function", "", "", "", "", "", "", "", "Unit", "", "", "", "Unit", "", "", "Mon1", "Mon2"};

// Two-line captions standing over the empty header cells (the STD columns have none).
struct HeaderCaption {
    // Both ends are inclusive section indexes; a caption over a single column has first equal to
    // last.
    int first, last;
    const char* top;
    // Split at spaces into one word per section, so runs of spaces have no effect on the layout
    // and a column's lower text cannot itself contain a space.
    const char* bottom;
};
// The first entry, for example, puts "Frequency" across columns 2 and 3, with "Type" under it over
// column 2 and "Value" over column 3.
constexpr HeaderCaption kCaptions[] = {
    {2, 3, "Frequency", "  Type        Value"}, {4, 5, "Level", " Type         Value"},
    {6, 7, "Limit", " Type         Mode"},      {10, 10, "Primary", "Lower"},
    {11, 11, "Primary", "Upper"},               {14, 14, "Second", "Lower"},
    {15, 15, "Second", "Upper"},
};

class CaptionHeader : public QHeaderView {
public:
    explicit CaptionHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    // The base class paints the sections first and the captions go on top, so the order matters:
    // painted earlier, they would be covered by the section backgrounds.
    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        // A header view is a scroll area, so the painter has to be opened on its viewport and not
        // on the widget itself.
        QPainter p(viewport());
        QFont f = font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        // With the fixed header height of 28 each of the two lines gets 14 pixels.
        const int half = height() / 2;
        for (const HeaderCaption& c : kCaptions) {
            const int x = sectionViewportPosition(c.first);
            // With the widths above, "Frequency" starts at 32 + 82 = 114 and section 3 at 184, so
            // w = 184 + 50 - 114 = 120. The fill below stays one pixel inside that span: it wipes
            // the divider between the joined sections in the upper half but keeps the outer
            // borders.
            const int w = sectionViewportPosition(c.last) + sectionSize(c.last) - x;
            // The upper line stands across the sections it names; the lower line
            // names each section below it.
            p.fillRect(QRect(x + 1, 1, w - 2, half - 1), QColor(192, 220, 192));
            p.drawText(QRect(x, 0, w, half + 1), Qt::AlignCenter, QString::fromLatin1(c.top));
            const QStringList words = QString::fromLatin1(c.bottom).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Bounded by the words and by the span: surplus words are dropped, and a section
            // without a word stays blank in its lower half.
            for (int i = 0; i < words.size() && c.first + i <= c.last; ++i) {
                const int section = c.first + i;
                p.drawText(QRect(sectionViewportPosition(section), half - 1, sectionSize(section), height() - half),
                           Qt::AlignCenter, words[i]);
            }
        }
    }
};

// A tab button's face and its bold caption.
void Paint(QPushButton* button, const char* background, const char* text = "black")
{
    // The plain color rule holds in every state, so the :disabled rule is what makes a button look
    // grey after SetControlsEnabled(false).
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; font-weight: bold;"
                                         " border: 2px outset gray; }"
                                         " QPushButton:pressed { border-style: inset; }"
                                         " QPushButton:disabled { color: gray; }")
                              .arg(QLatin1String(background), QLatin1String(text)));
}

// The tab's buttons, like the instrument's own keys, never take the focus: pressing
// one does not end the editing of a field, so the dialogs' buttons check the fields.
void Colour(QPushButton* button, const char* background, const char* text = "black")
{
    button->setFocusPolicy(Qt::NoFocus);
    Paint(button, background, text);
}

// Makes a raised panel at a fixed place, owned by its parent and hidden until a handler shows it.
// Whether it is hidden is also the record of the dialog being open, which OpenDialogWarning()
// reads.
QFrame* PopUp(QWidget* parent, const QString& name, const char* background, int x, int y, int w, int h)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    // The selector names this one frame, so the background is not passed on to the labels, fields
    // and buttons inside it. It matches only while the object name stays the one set above.
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(name, QLatin1String(background)));
    panel->setGeometry(x, y, w, h);
    panel->hide();
    return panel;
}

// Makes an ordinary caption, then copies its font, enlarges it by one point, makes it bold and
// sets it back, since font() gives read-only access.
QLabel* Title(QWidget* parent, const QString& name, const QString& text, int x, int y, int w)
{
    QLabel* label = Caption(parent, name, text, x, y, w);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 1);
    label->setFont(f);
    return label;
}

// The validator only limits which characters can stand in the field. With a pattern such as
// "[-+0-9.,]*" an empty text or "1.2.3" still passes, so whoever reads the field has to judge the
// number. The validator is a child of the field and is deleted with it; 32767 is QLineEdit's own
// default length.
void NumberField(QLineEdit* field, const char* pattern, int maxLength = 32767)
{
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), field));
    field->setMaxLength(maxLength);
    field->setAlignment(Qt::AlignRight);
}

} // namespace

// Stores the pointers only; the widget members stay null until Build() has run, so Wire(),
// ResetState() and OpenDialogWarning() must come after it. The view is a child of the host and is
// deleted with it. The hooks must be set before a handler uses them, because calling an empty
// std::function throws.
ListSetupView::ListSetupView(QWidget* host, InstrumentCore* core, EntryLatch* latch)
    : QObject(host), host_(host), core_(core), latch_(latch)
{
}

// The same table object is handed to the grid in Build(), so a handler that edits it edits what
// the grid shows. The core must therefore have a table, and it must outlive the grid.
StepTable& ListSetupView::Table() const { return *core_->ListSetupTable(); }

// Wraps a member function without arguments into a callable that runs it through RunHandler.
// Because the callable takes no arguments, Qt drops those of signals such as clicked(bool) or
// activated(int). The return type is deduced from this body, so the template can be used only
// after this definition.
template <class F> auto ListSetupView::Handler(F method)
{
    return [this, method] { RunHandler([this, method] { (this->*method)(); }); };
}

// Creates the widgets without connecting them, so the texts and choices set here run none of the
// handlers that Wire() attaches. To be called once. The panels are created after the group box
// under the same host, which places them above it in the stacking order.
void ListSetupView::Build()
{
    group_ = new QGroupBox(QStringLiteral("List Setup"), host_);
    group_->setObjectName(QStringLiteral("ListSetupGroup"));
    group_->setGeometry(8, 4, 1079, 500);

    // ---- The step table ----
    grid_ = new StringGrid(QStringLiteral("ListSetupGrid"), core_->ListSetupTable(), group_);
    // Replaced before the sections are sized, since the widths belong to the header object and
    // would be lost with the old one.
    grid_->setHorizontalHeader(new CaptionHeader(grid_));
    grid_->setGeometry(4, 18, 1071, 478);
    // Row 0 holds the header cells; the steps start at row 1. The loop count must match the length
    // of both arrays.
    for (int c = 0; c < 18; ++c) {
        grid_->SetCell(c, 0, QString::fromLatin1(kHeaderCells[c]));
        grid_->horizontalHeader()->resizeSection(c, kColumnWidths[c]);
    }
    // Fixed stops the user from dragging the borders, so the widths keep fitting the grid;
    // resizeSection() still works from code.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setFixedHeight(28);
    grid_->verticalHeader()->setDefaultSectionSize(21);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so the width left for the columns does not change as steps are added or
    // deleted.
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The header background here is the same colour that CaptionHeader fills behind its upper
    // captions; change both together, or the captions will stand on patches.
    grid_->setStyleSheet(QStringLiteral(
        "QTableView { background: black; color: rgb(0,255,0); font-size: 11px; font-weight: bold;"
        " gridline-color: rgb(166,202,240);"
        " selection-background-color: rgb(0,255,255); selection-color: black; }"
        " QHeaderView::section { background: rgb(192,220,192); color: black;"
        " border: 1px solid rgb(128,128,128); }"));
    // The header's face is its own font, not the style sheet's, so that what measures
    // the captions measures what is drawn.
    QFont captions = grid_->horizontalHeader()->font();
    captions.setPixelSize(11);
    captions.setBold(true);
    grid_->horizontalHeader()->setFont(captions);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                   | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Text too long for a narrow column is cut at the edge instead of ending in dots, which would
    // take up even more of the cell.
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->setWordWrap(false);
    // The delegate that makes the cell editors. Its callbacks are still empty here; Wire()
    // supplies them, and through them the step table decides which kind of editor a cell gets.
    editors_ = new GridEditors(grid_);
    grid_->setItemDelegate(editors_);

    // ---- The tab's buttons ----
    struct TabButton {
        // A pointer to member: it tells the loop below which of the view's button fields receives
        // the new button.
        QPushButton* ListSetupView::*button;
        const char* name;
        const char* caption;
        const char* background;
        const char* text;
    };
    static constexpr TabButton kButtons[] = {
        {&ListSetupView::openBtn_, "ListSetupOpenBtn", "Open", "rgb(0,255,0)", "black"},
        {&ListSetupView::saveBtn_, "ListSetupSaveBtn", "Save", "rgb(255,255,0)", "black"},
        {&ListSetupView::newBtn_, "ListSetupNewBtn", "New", "rgb(255,0,0)", "white"},
        {&ListSetupView::setSweepBtn_, "SetSweepBtn", "Set Sweep", "white", "black"},
        {&ListSetupView::insertBtn_, "ListSetupInsertBtn", "Add Step", "rgb(0,128,128)", "white"},
        {&ListSetupView::copyBtn_, "ListSetupCopyBtn", "Copy Step", "rgb(255,0,255)", "black"},
    };
    // The six buttons land at x = 16, 140, 264, 388, 512 and 636, in the order of the array.
    int x = 16;
    for (const TabButton& b : kButtons) {
        this->*b.button = Button(host_, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), x, 515);
        Colour(this->*b.button, b.background, b.text);
        x += 124;
    }
    mainViewBtn_ = Button(host_, QStringLiteral("ListSetupMeasDispBtn"), QStringLiteral("Main View "), 960, 515);
    // Like the other "Main View " buttons it takes the focus, so leaving a cell for it checks the cell first.
    Paint(mainViewBtn_, "rgb(0,255,255)");
    // A black panel under the table, as on the "List Meas" tab; the frame's caption white on it.
    host_->setAttribute(Qt::WA_StyledBackground);
    // A plain QWidget paints a style sheet background only with the attribute set above. The first
    // rule matches by object name, so it takes effect only on a host called ListSetupPan.
    host_->setStyleSheet(QStringLiteral("QWidget#ListSetupPan { background: black; }"
                                               " QGroupBox#ListSetupGroup { color: white; }"
                                               " QGroupBox#ListSetupGroup:disabled { color: gray; }"));

    // ---- "Set List Sweep" ----
    sweepPan_ = PopUp(host_, QStringLiteral("ListSweepPan"), "rgb(255,255,0)", 300, 58, 470, 430);
    Title(sweepPan_, QStringLiteral("ListSweepTitleLab"), QStringLiteral("Set List Sweep"), 10, 6, 200);
    // The item order is the index that later code works with: 0 sweeps the frequency, 1 the level
    // in volts, 2 the level in milliamperes. No item is chosen here; ResetState() picks 0.
    sweepType_ = new RadioGroup(QStringLiteral("SweepTypeGroup"), QStringLiteral("Sweep Type"),
        {QStringLiteral("Freq(kHz)"), QStringLiteral("Leve(V)"), QStringLiteral("Level(mA)")}, 2, sweepPan_);
    sweepType_->setGeometry(10, 32, 200, 72);
    Caption(sweepPan_, QStringLiteral("SweepStartLab"), QStringLiteral("Start "), 10, 120, 80);
    sweepStart_ = Edit(sweepPan_, QStringLiteral("SweepStartEdit"), 100, 120, 100);
    // Both the point and the comma pass, so either decimal mark can be typed.
    NumberField(sweepStart_, "[-+0-9.,]*");
    Caption(sweepPan_, QStringLiteral("SweepEndLab"), QStringLiteral("End "), 10, 150, 80);
    sweepEnd_ = Edit(sweepPan_, QStringLiteral("SweepEndEdit"), 100, 150, 100);
    NumberField(sweepEnd_, "[-+0-9.,]*");
    Caption(sweepPan_, QStringLiteral("SweepPointLab"), QStringLiteral("Point "), 10, 180, 80);
    sweepPoint_ = Edit(sweepPan_, QStringLiteral("SweepPointEdit"), 100, 180, 100);
    // At most three digits, so 999 is the largest entry; the destination below takes four.
    NumberField(sweepPoint_, "[0-9]*", 3);
    Caption(sweepPan_, QStringLiteral("SweepDesLab"), QStringLiteral("Destination  "), 10, 210, 90);
    sweepDes_ = Edit(sweepPan_, QStringLiteral("SweepDesEdit"), 100, 210, 100);
    NumberField(sweepDes_, "[0-9]*", 4);
    sweepDesType_ = new RadioGroup(QStringLiteral("DesType"), QString(), {QStringLiteral("Front"), QStringLiteral("Back")}, 2,
                             sweepPan_);
    sweepDesType_->setGeometry(10, 240, 190, 40);
    // Chosen once here. ResetState() does not touch it, so a reset leaves the user's last choice
    // between Front and Back standing.
    sweepDesType_->SetItemIndex(0);
    sweepNomLab_ = Caption(sweepPan_, QStringLiteral("SweepNomLab"), QStringLiteral("Nominal"), 10, 300, 80);
    sweepNom_ = Edit(sweepPan_, QStringLiteral("SweepNomEdit"), 100, 300, 100);
    // No validator on this field: Wire() filters its typed characters with the same rule as the
    // step nominal dialog.
    sweepNom_->setAlignment(Qt::AlignRight);
    sweepNom_->setText(QStringLiteral("10.000"));
    sweepNomUnitLab_ = Caption(sweepPan_, QStringLiteral("SweepNomUnitLap"), QStringLiteral("Unit"), 10, 330, 80);
    sweepNomUnit_ = Box(sweepPan_, QStringLiteral("SweepNomUnitBox"), NominalUnitList(QStringLiteral("Cs-Rs")),
                          100, 330, 100);
    // Hidden one by one, because a child hidden explicitly stays hidden when its panel is shown.
    for (QWidget* w : std::initializer_list<QWidget*> {sweepNomLab_, sweepNom_, sweepNomUnitLab_, sweepNomUnit_})
        w->hide();

    Caption(sweepPan_, QStringLiteral("SweepFunLab"), QStringLiteral("Function"), 230, 32, 90);
    sweepFun_ = Box(sweepPan_, QStringLiteral("SweepFunBox"), Names::FunctionsWithoutDcr(), 330, 32, 120);
    sweepFreqTypeLab_
        = Caption(sweepPan_, QStringLiteral("SweepFreqTypeLab"), QStringLiteral("Freq Type"), 230, 62, 90);
    sweepFreqType_
        = Box(sweepPan_, QStringLiteral("SweepFreqTypeBox"), {QStringLiteral("Freq(kHz)")}, 330, 62, 120);
    Caption(sweepPan_, QStringLiteral("SweepFreqLab"), QStringLiteral("Freq Value"), 230, 92, 90);
    sweepFreq_ = Edit(sweepPan_, QStringLiteral("SweepFreqEdit"), 330, 92, 120);
    NumberField(sweepFreq_, "[-+0-9.,]*");
    sweepLevelTypeLab_
        = Caption(sweepPan_, QStringLiteral("SweepLevelTypeLab"), QStringLiteral("Level Type"), 230, 122, 90);
    sweepLevelType_ = Box(sweepPan_, QStringLiteral("SweepLevelTypeBox"),
                            {QStringLiteral("Level(V)"), QStringLiteral("Level(mA)")}, 330, 122, 120);
    Caption(sweepPan_, QStringLiteral("SweepLevelLab"), QStringLiteral("Level Value"), 230, 152, 90);
    sweepLevel_ = Edit(sweepPan_, QStringLiteral("SweepLevelEdit"), 330, 152, 120);
    NumberField(sweepLevel_, "[-+0-9.,]*");
    Caption(sweepPan_, QStringLiteral("SweepLimitTypeLab"), QStringLiteral("Limit Type"), 230, 182, 90);
    // ResetState() selects "OFF" by its index 3, so a change in this order has to be carried over
    // there.
    sweepLimitType_ = Box(sweepPan_, QStringLiteral("SweepLimitTypeBox"),
                            {QStringLiteral("Primary"), QStringLiteral("Second"), QStringLiteral("Both"),
                             QStringLiteral("OFF")},
                            330, 182, 120);
    Caption(sweepPan_, QStringLiteral("SweepLimitModeLab"), QStringLiteral("Limit Mode"), 230, 212, 90);
    sweepLimitMode_ = Box(sweepPan_, QStringLiteral("SweepLimitModeBox"), {QStringLiteral("SEQ")}, 330, 212, 120);
    Caption(sweepPan_, QStringLiteral("SweepMon1Lab"), QStringLiteral("Monitor(1)"), 230, 242, 90);
    sweepMon1_ = Box(sweepPan_, QStringLiteral("SweepMon1Box"), Names::Monitors(), 330, 242, 120);
    Caption(sweepPan_, QStringLiteral("SweepMon2Lab"), QStringLiteral("Monitor(2)"), 230, 272, 90);
    sweepMon2_ = Box(sweepPan_, QStringLiteral("SweepMon2Box"), Names::Monitors(), 330, 272, 120);
    sweepOk_ = Button(sweepPan_, QStringLiteral("SweepOkBtn"), QStringLiteral("Ok"), 204, 376, 100, 30);
    Colour(sweepOk_, "rgb(0,128,0)", "white");
    sweepCancel_
        = Button(sweepPan_, QStringLiteral("SweepCancelBtn"), QStringLiteral("Cancel"), 348, 376, 100, 30);
    Colour(sweepCancel_, "rgb(255,0,0)", "white");

    // ---- Step nominal dialog ----
    nominalPan_ = PopUp(host_, QStringLiteral("SetNominalPan"), "rgb(0,255,255)", 380, 150, 340, 180);
    Title(nominalPan_, QStringLiteral("SetNominalTitleLab"), QStringLiteral("Set Mon1 / Mon2  REL and  ABS Nominal"),
          10, 6, 320);
    Caption(nominalPan_, QStringLiteral("ListSetupNomStepLab"), QStringLiteral("Step"), 20, 44, 70);
    // The value label beside the "Step" caption. Its object name differs from the caption's only
    // in "Setp", so the odd spelling is what keeps the two apart.
    nominalStep_ = Caption(nominalPan_, QStringLiteral("ListSetupNomSetpLab"), QString(), 100, 44, 110);
    Caption(nominalPan_, QStringLiteral("ListSetupStepNomLab"), QStringLiteral("Nominal"), 20, 80, 70);
    nominal_ = Edit(nominalPan_, QStringLiteral("ListSetupStepNomEdit"), 100, 80, 110);
    nominal_->setAlignment(Qt::AlignRight);
    nominal_->setText(QStringLiteral("10.000"));
    Caption(nominalPan_, QStringLiteral("ListSetupStepNomUnitLab"), QStringLiteral("Unit"), 20, 116, 70);
    // Starts without items, unlike the unit box of the sweep panel, so it has no current choice
    // until a list is put in.
    nominalUnit_ = Box(nominalPan_, QStringLiteral("ListSetupStepNomUnitBox"), {}, 100, 116, 110);
    nominalOk_
        = Button(nominalPan_, QStringLiteral("ListSetupStepNomOkBtn"), QStringLiteral("Ok"), 234, 78, 90, 30);
    Colour(nominalOk_, "rgb(0,255,0)");
    nominalCancel_
        = Button(nominalPan_, QStringLiteral("ListSetupStepNomCancelBtn"), QStringLiteral("Cancel"), 234, 114, 90,
                 30);
    Colour(nominalCancel_, "rgb(255,0,0)", "white");

    // ---- "Copy List Step" ----
    copyPan_ = PopUp(host_, QStringLiteral("CopyStepPanel"), "rgb(0,255,255)", 380, 130, 300, 236);
    QLabel* bar = Caption(copyPan_, QStringLiteral("CopyStepCaptionLab"), QStringLiteral("Copy List Step"), 2, 2,
                          296);
    // The label serves as a title bar: 296 wide at x = 2, it fills the 300 pixel panel between its
    // two 2 pixel frame lines.
    bar->setStyleSheet(QStringLiteral("background: rgb(0,0,128); color: white; font-weight: bold; padding-left: 4px;"));
    struct CopyField {
        QLineEdit* ListSetupView::*field;
        const char* name;
        const char* label;
    };
    static constexpr CopyField kCopyFields[] = {
        {&ListSetupView::copyStart_, "CopyStart", "Start Step  "},
        {&ListSetupView::copyEnd_, "CopyEnd", "End Step  "},
        {&ListSetupView::copyDes_, "CopyDes", "Destination  "},
    };
    // The rows stand at y = 38, 70 and 102, which leaves the radio group at 136 clear of the last
    // one.
    int y = 38;
    for (const CopyField& c : kCopyFields) {
        // The label's object name is derived from the field's, so "CopyStart" gets "CopyStartLab".
        Caption(copyPan_, QString::fromLatin1(c.name) + QStringLiteral("Lab"), QString::fromLatin1(c.label), 24,
                y, 100);
        QLineEdit* field = Edit(copyPan_, QString::fromLatin1(c.name), 140, y, 100);
        // Digits only, without a length limit, so the size of the number is left to the code that
        // reads it.
        NumberField(field, "[0-9]*");
        field->setText(QStringLiteral("1"));
        this->*c.field = field;
        y += 32;
    }
    copyDesType_ = new RadioGroup(QStringLiteral("CopyDesType"), QString(),
                                 {QStringLiteral("Front"), QStringLiteral("Back")}, 2, copyPan_);
    copyDesType_->setGeometry(24, 136, 216, 40);
    copyDesType_->SetItemIndex(0);
    copyOk_ = Button(copyPan_, QStringLiteral("CopyOkBtn"), QStringLiteral("Ok"), 40, 192, 100, 30);
    Colour(copyOk_, "rgb(0,255,0)");
    copyCancel_ = Button(copyPan_, QStringLiteral("CopyCancelBtn"), QStringLiteral("Cancel"), 160, 192, 100, 30);
    Colour(copyCancel_, "rgb(255,0,0)", "white");
}

// Needs the widgets from Build() and must run only once, since a second run would connect each
// button again and one press would run its handler twice. Hooks are looked up when an event
// arrives, not here, so SetHooks() may come later as long as it precedes the first event.
void ListSetupView::Wire()
{
    // Serves the handlers without arguments; those that take a flag are wrapped by hand below.
    auto click = [this](QPushButton* button, void (ListSetupView::*method)()) {
        connect(button, &QPushButton::clicked, this, Handler(method));
    };
    click(openBtn_, &ListSetupView::OpenBtnClick);
    click(saveBtn_, &ListSetupView::SaveBtnClick);
    click(newBtn_, &ListSetupView::NewBtnClick);
    click(setSweepBtn_, &ListSetupView::SetSweepBtnClick);
    // The flags of this pair have opposite senses: AddSteps() is told true for the button and
    // false for F2, while OpenCopyDialog() is told false for the button and true for F3.
    connect(insertBtn_, &QPushButton::clicked, this, [this] { RunHandler([this] { AddSteps(true); }); });
    connect(copyBtn_, &QPushButton::clicked, this, [this] { RunHandler([this] { OpenCopyDialog(false); }); });
    // Ok and Cancel share one handler and differ only in the flag, as they do in the sweep dialog.
    connect(nominalOk_, &QPushButton::clicked, this, [this] { RunHandler([this] { NominalButton(true); }); });
    connect(nominalCancel_, &QPushButton::clicked, this, [this] { RunHandler([this] { NominalButton(false); }); });
    click(copyOk_, &ListSetupView::CopyOkBtnClick);
    click(copyCancel_, &ListSetupView::CloseCopyDialog);
    connect(sweepOk_, &QPushButton::clicked, this, [this] { RunHandler([this] { SweepButton(true); }); });
    connect(sweepCancel_, &QPushButton::clicked, this, [this] { RunHandler([this] { SweepButton(false); }); });
    connect(mainViewBtn_, &QPushButton::clicked, this, [this] { RunHandler([this] { hooks_.mainView(); }); });

    // The result is carried out through a local, because the work runs inside RunHandler. If the
    // handler ends before assigning it, or the table answers Unchanged, the grid gets a default
    // CellEditor.
    editors_->prepare = [this](int col, int row) {
        CellEditor editor;
        RunHandler([&] { editor = GridGetEditorType(col, row); });
        return editor;
    };
    // Typing only marks the cell as edited. The number is checked later, when the current cell
    // changes or the grid is left.
    editors_->textEdited = [this](int col, int row) { edit_.cells.TextEdited(col, row); };
    editors_->choiceMade = [this](int col, int row, const QString& choice) {
        RunHandler([&] { GridComboChange(col, row, choice); });
    };
    editors_->textColour = [this](int col, int) { return GridCellColor(col); };
    // True tells the grid that the key has been used up. The false set beforehand stands for keys
    // GridKeyDown() does not know.
    grid_->OnKeyDown([this](int key) {
        bool handled = false;
        RunHandler([&] { handled = GridKeyDown(key); });
        return handled;
    });
    // Moving to another cell and leaving the grid both end in ValidateCell(). Each handler first
    // looks at edit_.checkBusy, so the moves made while refusing an entry do not start the check
    // again.
    grid_->OnCellChanged(Handler(&ListSetupView::GridClick));
    grid_->OnExit(Handler(&ListSetupView::GridExit));

    const auto nominalKeys = [](QChar c) { return NominalKeyAccepted(c); };
    FilterTypedCharacters(nominal_, nominalKeys);
    FilterTypedCharacters(sweepNom_, nominalKeys);
    OnFieldExit(nominal_, Handler(&ListSetupView::NominalEditExit));
    OnFieldEnter(nominal_, Handler(&ListSetupView::NominalEditEnter));

    sweepType_->OnClick(Handler(&ListSetupView::SweepTypeGroupClick));
    // activated is sent only when the user picks an item, not on setCurrentIndex(), so
    // ResetState() can set these boxes without running their handlers.
    connect(sweepFreqType_, &QComboBox::activated, this, Handler(&ListSetupView::SweepFreqTypeBoxChange));
    connect(sweepLevelType_, &QComboBox::activated, this, Handler(&ListSetupView::SweepLevelTypeBoxChange));
    connect(sweepFun_, &QComboBox::activated, this, Handler(&ListSetupView::SweepFunBoxChange));
    // Both monitor boxes share a handler that is not told which one changed, so it has to work
    // from the state of both.
    connect(sweepMon1_, &QComboBox::activated, this, Handler(&ListSetupView::SweepMonBoxChange));
    connect(sweepMon2_, &QComboBox::activated, this, Handler(&ListSetupView::SweepMonBoxChange));
    // Ties each edit field to the value that names it in the checks; a field missing here would be
    // checked neither on leaving nor on Enter.
    const std::pair<QLineEdit*, ListSweep::Field> sweepFields[] = {
        {sweepStart_, ListSweep::Field::Start}, {sweepEnd_, ListSweep::Field::End},
        {sweepPoint_, ListSweep::Field::Point}, {sweepDes_, ListSweep::Field::Destination},
        {sweepFreq_, ListSweep::Field::Freq},   {sweepLevel_, ListSweep::Field::Level},
        {sweepNom_, ListSweep::Field::Nominal},
    };
    for (const auto& [edit, field] : sweepFields) {
        // Copied into a plain int for two reasons: SweepFieldCheck() takes an int, and a lambda
        // cannot portably capture a structured binding before C++20. The outer lambdas hold it by
        // value, because they outlive this loop.
        const int f = static_cast<int>(field);
        OnFieldExit(edit, [this, f] { RunHandler([&] { SweepFieldCheck(f, false); }); });
        OnFieldEnter(edit, [this, f] { RunHandler([&] { SweepFieldCheck(f, true); }); });
    }
}

void ListSetupView::ResetState()
{
    // Two rows are the header and one step; row 1 is then emptied across all 18 columns, 0 to 17.
    grid_->SetRowCount(2);
    grid_->ClearRow(1, 0, 17);
    sweepType_->SetItemIndex(0);
    // Matches sweep type 0: with the frequency being swept, the fixed frequency is greyed and
    // locked at 1.00, while the fixed level below stays open for entry. Change the starting type
    // and these states have to change with it.
    Lcd::SetFontColour(sweepFreqTypeLab_, QColor(128, 128, 128));
    sweepFreqType_->setEnabled(false);
    sweepFreqType_->setCurrentIndex(0);
    sweepFreq_->setEnabled(false);
    sweepFreq_->setText(QStringLiteral("1.00"));
    Lcd::SetFontColour(sweepLevelTypeLab_, QColor(0, 0, 0));
    sweepLevelType_->setEnabled(true);
    sweepLevelType_->setCurrentIndex(0);
    sweepLevel_->setEnabled(true);
    sweepLevel_->setText(QStringLiteral("1.00"));
    sweepFun_->setCurrentIndex(0);
    sweepLimitType_->setCurrentIndex(3);
    sweepLimitMode_->setCurrentIndex(0);
    sweepMon1_->setCurrentIndex(0);
    sweepMon2_->setCurrentIndex(0);
    sweepStart_->setText(QStringLiteral("1.00"));
    // A stand-by value that ShowSweepEnd() overwrites with the model's limit. A reset after that
    // call brings 200 back, so the limit has to be shown again.
    sweepEnd_->setText(QStringLiteral("200"));
    sweepPoint_->setText(QStringLiteral("10"));
    sweepDes_->setText(QStringLiteral("1"));
}

QString ListSetupView::OpenDialogWarning() const
{
    struct OpenDialog {
        // The member type must match exactly, which is why the panels are declared as QWidget*
        // although PopUp() returns a QFrame*.
        QWidget* ListSetupView::*panel;
        const char* message;
    };
    // Looked at in this order; the first one open names itself.
    static constexpr OpenDialog kDialogs[] = {
        {&ListSetupView::sweepPan_, " ''Set List Sweep'' has not been close !"},
        {&ListSetupView::nominalPan_, " ''Set Mon1 / Mon2  REL and  ABS Nominal'' has not been close !"},
        {&ListSetupView::copyPan_, " ''Copy List Step'' has not been close !"},
    };
    for (const OpenDialog& d : kDialogs)
        if (!(this->*d.panel)->isHidden())
            return QString::fromLatin1(d.message);
    return QString();
}

void ListSetupView::FocusTable() { group_->setFocus(); }

// Replaces whatever is in the field, including a value the user has typed.
void ListSetupView::ShowSweepEnd(const QString& maxFreq) { sweepEnd_->setText(maxFreq); }

// Disabling the group box also disables the grid inside it. The pop-up panels are children of the
// host and are not listed, so an open dialog stays usable while the rest of the tab is locked.
void ListSetupView::SetControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*> {group_, openBtn_, saveBtn_, newBtn_, setSweepBtn_, insertBtn_,
                                                       copyBtn_, mainViewBtn_})
        w->setEnabled(enabled);
}
