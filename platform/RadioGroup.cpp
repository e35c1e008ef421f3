/*
 * Shows the items as radio buttons in a grid, with the item index as each button's id in the
 * group. A user's click arrives through idClicked; SetItemIndex calls the handler itself, because
 * setChecked does not emit that signal.
 */
#include "platform/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this))
{
    setObjectName(name);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    const int cols = std::max(1, columns);
    // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, with items 0 to 2 in the first
    // column and 3 and 4 in the second.
    const int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        // Items run down the first column, then the next, as in a radio group.
        layout->addWidget(button, i % std::max(1, rows), i / std::max(1, rows));
    }
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int) {
        if (onClick_)
            onClick_();
    });
}

// Gives -1 while no item is checked, as after construction, so a first SetItemIndex(0) counts as a
// change.
int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int index)
{
    if (index == ItemIndex())
        return;
    if (QAbstractButton* b = buttons_->button(index))
        b->setChecked(true);
    if (onClick_)
        onClick_();
}

QString RadioGroup::ItemText(int index) const
{
    QAbstractButton* b = buttons_->button(index);
    return b ? b->text() : QString();
}

int RadioGroup::Count() const { return static_cast<int>(buttons_->buttons().size()); }
