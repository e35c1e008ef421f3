// The "List Setup" tab: the step table with its buttons, and the three pop-up
// panels that lie over it ("Set List Sweep", the step nominal dialog, "Copy
// List Step"), built and wired to their handlers.
#include "app/LCRForm.h"
#include "common/Names.h"
#include "listtest/ListSetupState.h"
#include "listtest/core/ListSweepGen.h"
#include "listtest/core/StepTable.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "platform/GridEditors.h"
#include "platform/Handler.h"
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

constexpr int kColumnWidths[18] = {32, 82, 70, 50, 70, 49, 70, 49, 57, 42, 60, 60, 57, 42, 60, 60, 70, 70};
constexpr const char* kHeaderCells[18]
    = {"Step", "Function", "", "", "", "", "", "", "", "Unit", "", "", "", "Unit", "", "", "Mon1", "Mon2"};

// Two-line captions standing over the empty header cells (the STD columns have none).
struct HeaderCaption {
    int first, last;
    const char* top;
    const char* bottom;
};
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
    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        QPainter p(viewport());
        QFont f = font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        const int half = height() / 2;
        for (const HeaderCaption& c : kCaptions) {
            const int x = sectionViewportPosition(c.first);
            const int w = sectionViewportPosition(c.last) + sectionSize(c.last) - x;
            // The upper line stands across the sections it names; the lower line
            // names each section below it.
            p.fillRect(QRect(x + 1, 1, w - 2, half - 1), QColor(192, 220, 192));
            p.drawText(QRect(x, 0, w, half + 1), Qt::AlignCenter, QString::fromLatin1(c.top));
            const QStringList words = QString::fromLatin1(c.bottom).split(QLatin1Char(' '), Qt::SkipEmptyParts);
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

QFrame* PopUp(QWidget* parent, const QString& name, const char* background, int x, int y, int w, int h)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(name, QLatin1String(background)));
    panel->setGeometry(x, y, w, h);
    panel->hide();
    return panel;
}

QLabel* Title(QWidget* parent, const QString& name, const QString& text, int x, int y, int w)
{
    QLabel* label = Caption(parent, name, text, x, y, w);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 1);
    label->setFont(f);
    return label;
}

void NumberField(QLineEdit* field, const char* pattern, int maxLength = 32767)
{
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), field));
    field->setMaxLength(maxLength);
    field->setAlignment(Qt::AlignRight);
}

template <class F> auto Handler(TLCRForm* form, F method)
{
    return [form, method] { RunHandler([form, method] { (form->*method)(); }); };
}
} // namespace

void TLCRForm::BuildListSetupTab()
{
    ListEdit = new ListEditState(this);
    ListSetupPan = new QWidget(ListSetupTab);
    ListSetupPan->setObjectName(QStringLiteral("ListSetupPan"));
    ListSetupPan->setGeometry(0, 0, 1095, 560);
    ListSetupGroup = new QGroupBox(QStringLiteral("List Setup"), ListSetupPan);
    ListSetupGroup->setObjectName(QStringLiteral("ListSetupGroup"));
    ListSetupGroup->setGeometry(8, 4, 1079, 500);

    // ---- The step table ----
    ListSetupGrid = new StringGrid(QStringLiteral("ListSetupGrid"), Core->ListSetupTable, ListSetupGroup);
    ListSetupGrid->setHorizontalHeader(new CaptionHeader(ListSetupGrid));
    ListSetupGrid->setGeometry(4, 18, 1071, 478);
    for (int c = 0; c < 18; ++c) {
        ListSetupGrid->SetCell(c, 0, QString::fromLatin1(kHeaderCells[c]));
        ListSetupGrid->horizontalHeader()->resizeSection(c, kColumnWidths[c]);
    }
    ListSetupGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListSetupGrid->horizontalHeader()->setFixedHeight(28);
    ListSetupGrid->verticalHeader()->setDefaultSectionSize(21);
    ListSetupGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListSetupGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListSetupGrid->setStyleSheet(QStringLiteral(
        "QTableView { background: black; color: rgb(0,255,0); font-size: 11px; font-weight: bold;"
        " gridline-color: rgb(166,202,240);"
        " selection-background-color: rgb(0,255,255); selection-color: black; }"
        " QHeaderView::section { background: rgb(192,220,192); color: black;"
        " border: 1px solid rgb(128,128,128); }"));
    // The header's face is its own font, not the style sheet's, so that what measures
    // the captions measures what is drawn.
    QFont captions = ListSetupGrid->horizontalHeader()->font();
    captions.setPixelSize(11);
    captions.setBold(true);
    ListSetupGrid->horizontalHeader()->setFont(captions);
    ListSetupGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                   | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    ListSetupGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    ListSetupGrid->setTextElideMode(Qt::ElideNone);
    ListSetupGrid->setWordWrap(false);
    ListSetupEditors = new GridEditors(ListSetupGrid);
    ListSetupGrid->setItemDelegate(ListSetupEditors);

    // ---- The tab's buttons ----
    struct TabButton {
        QPushButton* TLCRForm::*button;
        const char* name;
        const char* caption;
        const char* background;
        const char* text;
    };
    static constexpr TabButton kButtons[] = {
        {&TLCRForm::ListSetupOpenBtn, "ListSetupOpenBtn", "Open", "rgb(0,255,0)", "black"},
        {&TLCRForm::ListSetupSaveBtn, "ListSetupSaveBtn", "Save", "rgb(255,255,0)", "black"},
        {&TLCRForm::ListSetupNewBtn, "ListSetupNewBtn", "New", "rgb(255,0,0)", "white"},
        {&TLCRForm::SetSweepBtn, "SetSweepBtn", "Set Sweep", "white", "black"},
        {&TLCRForm::ListSetupInsertBtn, "ListSetupInsertBtn", "Add Step", "rgb(0,128,128)", "white"},
        {&TLCRForm::ListSetupCopyBtn, "ListSetupCopyBtn", "Copy Step", "rgb(255,0,255)", "black"},
    };
    int x = 16;
    for (const TabButton& b : kButtons) {
        this->*b.button = Button(ListSetupPan, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), x, 515);
        Colour(this->*b.button, b.background, b.text);
        x += 124;
    }
    ListSetupMeasDispBtn
        = Button(ListSetupPan, QStringLiteral("ListSetupMeasDispBtn"), QStringLiteral("Main View "), 960, 515);
    // Like the other "Main View " buttons it takes the focus, so leaving a cell for it checks the cell first.
    Paint(ListSetupMeasDispBtn, "rgb(0,255,255)");
    // A black panel under the table, as on the "List Meas" tab; the frame's caption white on it.
    ListSetupPan->setAttribute(Qt::WA_StyledBackground);
    ListSetupPan->setStyleSheet(QStringLiteral("QWidget#ListSetupPan { background: black; }"
                                               " QGroupBox#ListSetupGroup { color: white; }"
                                               " QGroupBox#ListSetupGroup:disabled { color: gray; }"));

    // ---- "Set List Sweep" ----
    ListSweepPan = PopUp(ListSetupPan, QStringLiteral("ListSweepPan"), "rgb(255,255,0)", 300, 58, 470, 430);
    Title(ListSweepPan, QStringLiteral("ListSweepTitleLab"), QStringLiteral("Set List Sweep"), 10, 6, 200);
    SweepTypeGroup = new RadioGroup(QStringLiteral("SweepTypeGroup"), QStringLiteral("Sweep Type"),
        {QStringLiteral("Freq(kHz)"), QStringLiteral("Leve(V)"), QStringLiteral("Level(mA)")}, 2, ListSweepPan);
    SweepTypeGroup->setGeometry(10, 32, 200, 72);
    Caption(ListSweepPan, QStringLiteral("SweepStartLab"), QStringLiteral("Start "), 10, 120, 80);
    SweepStartEdit = Edit(ListSweepPan, QStringLiteral("SweepStartEdit"), 100, 120, 100);
    NumberField(SweepStartEdit, "[-+0-9.,]*");
    Caption(ListSweepPan, QStringLiteral("SweepEndLab"), QStringLiteral("End "), 10, 150, 80);
    SweepEndEdit = Edit(ListSweepPan, QStringLiteral("SweepEndEdit"), 100, 150, 100);
    NumberField(SweepEndEdit, "[-+0-9.,]*");
    Caption(ListSweepPan, QStringLiteral("SweepPointLab"), QStringLiteral("Point "), 10, 180, 80);
    SweepPointEdit = Edit(ListSweepPan, QStringLiteral("SweepPointEdit"), 100, 180, 100);
    NumberField(SweepPointEdit, "[0-9]*", 3);
    Caption(ListSweepPan, QStringLiteral("SweepDesLab"), QStringLiteral("Destination  "), 10, 210, 90);
    SweepDesEdit = Edit(ListSweepPan, QStringLiteral("SweepDesEdit"), 100, 210, 100);
    NumberField(SweepDesEdit, "[0-9]*", 4);
    DesType = new RadioGroup(QStringLiteral("DesType"), QString(), {QStringLiteral("Front"), QStringLiteral("Back")}, 2,
                             ListSweepPan);
    DesType->setGeometry(10, 240, 190, 40);
    DesType->SetItemIndex(0);
    SweepNomLab = Caption(ListSweepPan, QStringLiteral("SweepNomLab"), QStringLiteral("Nominal"), 10, 300, 80);
    SweepNomEdit = Edit(ListSweepPan, QStringLiteral("SweepNomEdit"), 100, 300, 100);
    SweepNomEdit->setAlignment(Qt::AlignRight);
    SweepNomEdit->setText(QStringLiteral("10.000"));
    SweepNomUnitLap = Caption(ListSweepPan, QStringLiteral("SweepNomUnitLap"), QStringLiteral("Unit"), 10, 330, 80);
    SweepNomUnitBox = Box(ListSweepPan, QStringLiteral("SweepNomUnitBox"), NominalUnitList(QStringLiteral("Cs-Rs")),
                          100, 330, 100);
    for (QWidget* w : std::initializer_list<QWidget*> {SweepNomLab, SweepNomEdit, SweepNomUnitLap, SweepNomUnitBox})
        w->hide();

    Caption(ListSweepPan, QStringLiteral("SweepFunLab"), QStringLiteral("Function"), 230, 32, 90);
    SweepFunBox = Box(ListSweepPan, QStringLiteral("SweepFunBox"), Names::FunctionsWithoutDcr(), 330, 32, 120);
    SweepFreqTypeLab
        = Caption(ListSweepPan, QStringLiteral("SweepFreqTypeLab"), QStringLiteral("Freq Type"), 230, 62, 90);
    SweepFreqTypeBox
        = Box(ListSweepPan, QStringLiteral("SweepFreqTypeBox"), {QStringLiteral("Freq(kHz)")}, 330, 62, 120);
    Caption(ListSweepPan, QStringLiteral("SweepFreqLab"), QStringLiteral("Freq Value"), 230, 92, 90);
    SweepFreqEdit = Edit(ListSweepPan, QStringLiteral("SweepFreqEdit"), 330, 92, 120);
    NumberField(SweepFreqEdit, "[-+0-9.,]*");
    SweepLevelTypeLab
        = Caption(ListSweepPan, QStringLiteral("SweepLevelTypeLab"), QStringLiteral("Level Type"), 230, 122, 90);
    SweepLevelTypeBox = Box(ListSweepPan, QStringLiteral("SweepLevelTypeBox"),
                            {QStringLiteral("Level(V)"), QStringLiteral("Level(mA)")}, 330, 122, 120);
    Caption(ListSweepPan, QStringLiteral("SweepLevelLab"), QStringLiteral("Level Value"), 230, 152, 90);
    SweepLevelEdit = Edit(ListSweepPan, QStringLiteral("SweepLevelEdit"), 330, 152, 120);
    NumberField(SweepLevelEdit, "[-+0-9.,]*");
    Caption(ListSweepPan, QStringLiteral("SweepLimitTypeLab"), QStringLiteral("Limit Type"), 230, 182, 90);
    SweepLimitTypeBox = Box(ListSweepPan, QStringLiteral("SweepLimitTypeBox"),
                            {QStringLiteral("Primary"), QStringLiteral("Second"), QStringLiteral("Both"),
                             QStringLiteral("OFF")},
                            330, 182, 120);
    Caption(ListSweepPan, QStringLiteral("SweepLimitModeLab"), QStringLiteral("Limit Mode"), 230, 212, 90);
    SweepLimitModeBox = Box(ListSweepPan, QStringLiteral("SweepLimitModeBox"), {QStringLiteral("SEQ")}, 330, 212, 120);
    Caption(ListSweepPan, QStringLiteral("SweepMon1Lab"), QStringLiteral("Monitor(1)"), 230, 242, 90);
    SweepMon1Box = Box(ListSweepPan, QStringLiteral("SweepMon1Box"), Names::Monitors(), 330, 242, 120);
    Caption(ListSweepPan, QStringLiteral("SweepMon2Lab"), QStringLiteral("Monitor(2)"), 230, 272, 90);
    SweepMon2Box = Box(ListSweepPan, QStringLiteral("SweepMon2Box"), Names::Monitors(), 330, 272, 120);
    SweepOkBtn = Button(ListSweepPan, QStringLiteral("SweepOkBtn"), QStringLiteral("Ok"), 204, 376, 100, 30);
    Colour(SweepOkBtn, "rgb(0,128,0)", "white");
    SweepCancelBtn
        = Button(ListSweepPan, QStringLiteral("SweepCancelBtn"), QStringLiteral("Cancel"), 348, 376, 100, 30);
    Colour(SweepCancelBtn, "rgb(255,0,0)", "white");

    // ---- Step nominal dialog ----
    SetNominalPan = PopUp(ListSetupPan, QStringLiteral("SetNominalPan"), "rgb(0,255,255)", 380, 150, 340, 180);
    Title(SetNominalPan, QStringLiteral("SetNominalTitleLab"), QStringLiteral("Set Mon1 / Mon2  REL and  ABS Nominal"),
          10, 6, 320);
    Caption(SetNominalPan, QStringLiteral("ListSetupNomStepLab"), QStringLiteral("Step"), 20, 44, 70);
    ListSetupNomSetpLab = Caption(SetNominalPan, QStringLiteral("ListSetupNomSetpLab"), QString(), 100, 44, 110);
    Caption(SetNominalPan, QStringLiteral("ListSetupStepNomLab"), QStringLiteral("Nominal"), 20, 80, 70);
    ListSetupStepNomEdit = Edit(SetNominalPan, QStringLiteral("ListSetupStepNomEdit"), 100, 80, 110);
    ListSetupStepNomEdit->setAlignment(Qt::AlignRight);
    ListSetupStepNomEdit->setText(QStringLiteral("10.000"));
    Caption(SetNominalPan, QStringLiteral("ListSetupStepNomUnitLab"), QStringLiteral("Unit"), 20, 116, 70);
    ListSetupStepNomUnitBox = Box(SetNominalPan, QStringLiteral("ListSetupStepNomUnitBox"), {}, 100, 116, 110);
    ListSetupStepNomOkBtn
        = Button(SetNominalPan, QStringLiteral("ListSetupStepNomOkBtn"), QStringLiteral("Ok"), 234, 78, 90, 30);
    Colour(ListSetupStepNomOkBtn, "rgb(0,255,0)");
    ListSetupStepNomCancelBtn
        = Button(SetNominalPan, QStringLiteral("ListSetupStepNomCancelBtn"), QStringLiteral("Cancel"), 234, 114, 90,
                 30);
    Colour(ListSetupStepNomCancelBtn, "rgb(255,0,0)", "white");

    // ---- "Copy List Step" ----
    CopyStepPanel = PopUp(ListSetupPan, QStringLiteral("CopyStepPanel"), "rgb(0,255,255)", 380, 130, 300, 236);
    QLabel* bar = Caption(CopyStepPanel, QStringLiteral("CopyStepCaptionLab"), QStringLiteral("Copy List Step"), 2, 2,
                          296);
    bar->setStyleSheet(QStringLiteral("background: rgb(0,0,128); color: white; font-weight: bold; padding-left: 4px;"));
    struct CopyField {
        QLineEdit* TLCRForm::*field;
        const char* name;
        const char* label;
    };
    static constexpr CopyField kCopyFields[] = {
        {&TLCRForm::CopyStart, "CopyStart", "Start Step  "},
        {&TLCRForm::CopyEnd, "CopyEnd", "End Step  "},
        {&TLCRForm::CopyDes, "CopyDes", "Destination  "},
    };
    int y = 38;
    for (const CopyField& c : kCopyFields) {
        Caption(CopyStepPanel, QString::fromLatin1(c.name) + QStringLiteral("Lab"), QString::fromLatin1(c.label), 24,
                y, 100);
        QLineEdit* field = Edit(CopyStepPanel, QString::fromLatin1(c.name), 140, y, 100);
        NumberField(field, "[0-9]*");
        field->setText(QStringLiteral("1"));
        this->*c.field = field;
        y += 32;
    }
    CopyDesType = new RadioGroup(QStringLiteral("CopyDesType"), QString(),
                                 {QStringLiteral("Front"), QStringLiteral("Back")}, 2, CopyStepPanel);
    CopyDesType->setGeometry(24, 136, 216, 40);
    CopyDesType->SetItemIndex(0);
    CopyOkBtn = Button(CopyStepPanel, QStringLiteral("CopyOkBtn"), QStringLiteral("Ok"), 40, 192, 100, 30);
    Colour(CopyOkBtn, "rgb(0,255,0)");
    CopyCancelBtn = Button(CopyStepPanel, QStringLiteral("CopyCancelBtn"), QStringLiteral("Cancel"), 160, 192, 100, 30);
    Colour(CopyCancelBtn, "rgb(255,0,0)", "white");

    // ---- Wiring ----
    auto click = [this](QPushButton* button, void (TLCRForm::*method)()) {
        connect(button, &QPushButton::clicked, this, Handler(this, method));
    };
    click(ListSetupOpenBtn, &TLCRForm::ListSetupOpenBtnClick);
    click(ListSetupSaveBtn, &TLCRForm::ListSetupSaveBtnClick);
    click(ListSetupNewBtn, &TLCRForm::ListSetupNewBtnClick);
    click(SetSweepBtn, &TLCRForm::SetSweepBtnClick);
    click(ListSetupInsertBtn, &TLCRForm::ListSetupInsertBtnClick);
    click(ListSetupCopyBtn, &TLCRForm::ListSetupCopyBtnClick);
    click(ListSetupStepNomOkBtn, &TLCRForm::ListSetupStepNomOkBtnClick);
    click(ListSetupStepNomCancelBtn, &TLCRForm::ListSetupStepNomCancelBtnClick);
    click(CopyOkBtn, &TLCRForm::CopyOkBtnClick);
    click(CopyCancelBtn, &TLCRForm::CopyCancelBtnClick);
    click(SweepOkBtn, &TLCRForm::SweepOkBtnClick);
    click(SweepCancelBtn, &TLCRForm::SweepCancelBtnClick);

    ListSetupEditors->prepare = [this](int col, int row) {
        CellEditor editor;
        RunHandler([&] { editor = ListSetupGridGetEditorType(col, row); });
        return editor;
    };
    ListSetupEditors->textEdited = [this](int col, int row) { ListSetupGridSetEditText(col, row); };
    ListSetupEditors->choiceMade = [this](int col, int row, const QString& choice) {
        RunHandler([&] { ListSetupGridComboChange(col, row, choice); });
    };
    ListSetupEditors->textColour = [this](int col, int row) { return ListSetupGridGetCellColor(col, row); };
    ListSetupGrid->OnKeyDown([this](int key) {
        bool handled = false;
        RunHandler([&] { handled = ListSetupGridKeyDown(key); });
        return handled;
    });
    ListSetupGrid->OnCellChanged(Handler(this, &TLCRForm::ListSetupGridClick));
    ListSetupGrid->OnExit(Handler(this, &TLCRForm::ListSetupGridExit));

    const auto nominalKeys = [](QChar c) { return NominalKeyAccepted(c); };
    FilterTypedCharacters(ListSetupStepNomEdit, nominalKeys);
    FilterTypedCharacters(SweepNomEdit, nominalKeys);
    OnFieldExit(ListSetupStepNomEdit, Handler(this, &TLCRForm::ListSetupStepNomEditExit));
    OnFieldEnter(ListSetupStepNomEdit, Handler(this, &TLCRForm::ListSetupStepNomEditKeyDown));

    SweepTypeGroup->OnClick(Handler(this, &TLCRForm::SweepTypeGroupClick));
    connect(SweepFreqTypeBox, &QComboBox::activated, this,
            [this] { RunHandler([&] { SweepFreqTypeBoxChange(SweepDialog::ListSweep); }); });
    connect(SweepLevelTypeBox, &QComboBox::activated, this,
            [this] { RunHandler([&] { SweepLevelTypeBoxChange(SweepDialog::ListSweep); }); });
    connect(SweepFunBox, &QComboBox::activated, this, Handler(this, &TLCRForm::SweepFunBoxChange));
    connect(SweepMon1Box, &QComboBox::activated, this, Handler(this, &TLCRForm::SweepMon1BoxChange));
    connect(SweepMon2Box, &QComboBox::activated, this, Handler(this, &TLCRForm::SweepMon1BoxChange));
    const std::pair<QLineEdit*, ListSweep::Field> sweepFields[] = {
        {SweepStartEdit, ListSweep::Field::Start}, {SweepEndEdit, ListSweep::Field::End},
        {SweepPointEdit, ListSweep::Field::Point}, {SweepDesEdit, ListSweep::Field::Destination},
        {SweepFreqEdit, ListSweep::Field::Freq},   {SweepLevelEdit, ListSweep::Field::Level},
        {SweepNomEdit, ListSweep::Field::Nominal},
    };
    for (const auto& [edit, field] : sweepFields) {
        const int f = static_cast<int>(field);
        OnFieldExit(edit, [this, f] { RunHandler([&] { ListSweepFieldCheck(f, false); }); });
        OnFieldEnter(edit, [this, f] { RunHandler([&] { ListSweepFieldCheck(f, true); }); });
    }
}

void TLCRForm::SetListSetupControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*> {ListSetupGroup, ListSetupOpenBtn, ListSetupSaveBtn,
                                                       ListSetupNewBtn, SetSweepBtn, ListSetupInsertBtn,
                                                       ListSetupCopyBtn, ListSetupMeasDispBtn})
        w->setEnabled(enabled);
}
