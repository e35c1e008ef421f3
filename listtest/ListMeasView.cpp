// The "List Meas" tab's result grid as a view on the result table (the verdict
// cell's colour and hint), and the tab's controls connected to their handlers.
// The grid asks only for the rows it shows, so a table of a million rows costs
// no more on screen than one of ten.
#include "app/LCRForm.h"
#include "listtest/core/ListJudge.h"
#include "listtest/core/ListResultTable.h"
#include "listtest/core/StepTable.h"
#include "platform/Grid.h"
#include "platform/Handler.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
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

void TLCRForm::WireListMeas()
{
    ListMeasGrid->setItemDelegate(new VerdictDelegate(*ListMeasTable, *ListSetupTable, ListMeasGrid));

    connect(ListMeasStartBtn, &QPushButton::clicked, this, [this] { RunHandler([this] { ListMeasStartBtnClick(); }); });
    connect(ListMeasTerminateBtn, &QPushButton::clicked, this,
            [this] { RunHandler([this] { ListMeasTerminateBtnClick(); }); });

    auto* loop = new ControlEvents(MeasListSetupLoopEdit);
    loop->exit = [this] { MeasListSetupLoopEditExit(); };
    loop->keyDown = [this](int key) { MeasListSetupLoopEditKeyDown(key); };
    MeasListSetupLoopEdit->installEventFilter(loop);
}
