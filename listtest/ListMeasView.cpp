// The "List Meas" tab's result grid as a view on the result table (the verdict
// cell's colour and hint), and the tab's controls connected to their handlers.
// The grid asks only for the rows it shows, so a table of a million rows costs
// no more on screen than one of ten.
#include "listtest/ListMeasView.h"
#include "link/core/InstrumentCore.h"
#include "listtest/core/ListJudge.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"
#include "platform/Grid.h"
#include "platform/Handler.h"
#include "platform/RadioGroup.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {
// The verdict cell: green for a pass, red for any other verdict, black when
// empty, always with black text; its hint explains the verdict.
class VerdictDelegate : public QStyledItemDelegate {
public:
    VerdictDelegate(const ListResultTable& results, const StepTable& steps, QObject* parent)
        : QStyledItemDelegate(parent), results_(results), steps_(steps)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() != ResultCol::Verdict)
            return;
        const QColor colour(static_cast<QRgb>(VerdictRgb(results_.VerdictColourAt(index.row() + 1))));
        option->backgroundBrush = colour;
        option->palette.setColor(QPalette::Text, Qt::black);
        option->palette.setColor(QPalette::HighlightedText, Qt::black);
        option->palette.setColor(QPalette::Highlight, colour);
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() == QEvent::ToolTip && index.column() == ResultCol::Verdict) {
            if (const auto hint = VerdictHintOfRow(results_, steps_, index.row() + 1)) {
                QToolTip::showText(event->globalPos(), *hint, view);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    const ListResultTable& results_;
    const StepTable& steps_;
};

// Events of a control handed to handlers: leaving it and a key.
class ControlEvents : public QObject {
public:
    std::function<void()> exit;
    std::function<void(int key)> keyDown;
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut: {
            // Leaving for another control, not the window losing the focus to a box or menu.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (exit && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                RunHandler(exit);
            break;
        }
        case QEvent::KeyPress:
            if (keyDown) {
                const int key = static_cast<QKeyEvent*>(event)->key();
                RunHandler([&] { keyDown(key == Qt::Key_Return || key == Qt::Key_Enter ? 13 : key); });
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void ListMeasView::FinishPane()
{
    // Fixed widths and one row height: the view never measures its rows, however many there are.
    constexpr int kMeasWidths[12] = {35, 35, 64, 54, 54, 80, 76, 110, 110, 110, 110, 75};
    QHeaderView* columns = grid_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < 12; ++c)
        columns->resizeSection(c, kMeasWidths[c]);
    // The captions keep one small face: turned bold over the selected cells, as a
    // view's header does, "Level_Value" and "Loop" grow wider than their columns.
    columns->setHighlightSections(false);
    QFont captions = columns->font();
    captions.setPixelSize(11);
    columns->setFont(captions);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setWordWrap(false);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);

    loopEdit_->setMaxLength(4);
    loopEdit_->setAlignment(Qt::AlignCenter);
    loopEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), loopEdit_));
    // Start checks the loop field itself; taking the focus would check it twice.
    startBtn_->setFocusPolicy(Qt::NoFocus);

    // The panel is black; the buttons are coloured by name, the ones made after this as well.
    QString style = QStringLiteral("QWidget#ListMeasPan { background: black; } QGroupBox { color: white; }");
    const std::pair<const char*, const char*> buttonColours[] = {
        {"ListMeasStartBtn", "rgb(0,255,0)"},        {"ListMeasTerminateBtn", "rgb(255,0,0)"},
        {"ListMeasResultSaveBtn", "rgb(255,255,0)"}, {"ListMeasResultRemoveBtn", "rgb(255,0,255)"},
        {"MeasDispBtn", "rgb(0,255,255)"}};
    for (const auto& [name, colour] : buttonColours)
        style += QStringLiteral(" QPushButton#%1 { background-color: %2; font-weight: bold; }"
                                " QPushButton#%1:disabled { color: gray; }")
                     .arg(QLatin1String(name), QLatin1String(colour));
    pane_->setStyleSheet(style);
    pane_->setAttribute(Qt::WA_StyledBackground);
    // White captions of the test modes; the radio dot keeps its own dark colour.
    for (QRadioButton* item : testMode_->findChildren<QRadioButton*>()) {
        QPalette p = item->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        item->setPalette(p);
    }
}

void ListMeasView::Wire()
{
    grid_->setItemDelegate(new VerdictDelegate(*core_->ListMeasTable(), *core_->ListSetupTable(), grid_));

    auto click = [this](QPushButton* button, void (ListMeasView::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    };
    click(startBtn_, &ListMeasView::ListMeasStartBtnClick);
    click(terminateBtn_, &ListMeasView::ListMeasTerminateBtnClick);
    click(saveBtn_, &ListMeasView::ListMeasResultSaveBtnClick);
    click(removeBtn_, &ListMeasView::ListMeasResultRemoveBtnClick);
    connect(mainViewBtn_, &QPushButton::clicked, this, [this] { RunHandler([this] { hooks_.mainView(); }); });

    auto* loop = new ControlEvents(loopEdit_);
    loop->exit = [this] { MeasListSetupLoopEditExit(); };
    loop->keyDown = [this](int key) { MeasListSetupLoopEditKeyDown(key); };
    loopEdit_->installEventFilter(loop);

    // The run is the core's: it tells where it stands, the tab shows it.
    testMode_->OnClick([this] { core_->SetListSeqMode(SeqMode()); });
    connect(core_, &InstrumentCore::ListRunStarting, this, [this](const ListStart& start) { ListRunStarts(start); });
    connect(core_, &InstrumentCore::ListRowCurrent, this, [this] { FollowResultRow(); });
    connect(core_, &InstrumentCore::ListRunPaused, this, [this] { SetListRunState(RunState::Step); });
    connect(core_, &InstrumentCore::ListRunEnded, this, [this] { ListRunEnded(); });

    WireGrid();
}
