// What every setting handler shares: label texts on every page that shows the
// setting, and LCD cell pictures named by the cursor position.
#include "panel/FrontPanel.h"
#include "link/core/InstrumentCore.h"

#include <QLabel>

QString FrontPanel::CellPicture(const QString& stem, bool selected) const
{
    return pictureDir_ + QStringLiteral("ViewPara") + stem + (selected ? QStringLiteral("_G.bmp") : QStringLiteral("_B.bmp"));
}

void FrontPanel::ShowText(std::initializer_list<QLabel*> labels, const QString& text)
{
    for (QLabel* l : labels)
        l->setText(text);
}

void FrontPanel::ShowAll(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}
