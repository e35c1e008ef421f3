#include "sim/ScreenCheck.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QWidget>
#include <algorithm>

namespace {
QString Name(const QWidget* w)
{
    const QString name = w->objectName();
    return QString::fromLatin1(w->metaObject()->className())
        + (name.isEmpty() ? QString() : QStringLiteral(" ") + name);
}

QString Rect(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Content scrolled inside a view is meant to run past the view's edge.
bool Scrolled(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (area->viewport() == p)
                return true;
    return false;
}

// The room a section gives its text: the section less the style's padding (a
// style sheet's border and padding, or the native margins), and less the sort
// mark when the header shows one.
int TextRoom(const QHeaderView* header, int section, const QString& text)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = QRect(0, 0, header->sectionSize(section), header->height());
    option.section = section;
    option.text = text;
    option.orientation = header->orientation();
    option.textAlignment = header->defaultAlignment();
    if (header->isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    return header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
}

// The width of the text in the header's font; a header that highlights the
// sections of selected cells draws them bold, so the bold width counts then.
int TextWidth(const QHeaderView* header, const QString& text)
{
    int width = header->fontMetrics().horizontalAdvance(text);
    if (header->highlightSections()) {
        QFont bold = header->font();
        bold.setBold(true);
        width = std::max(width, QFontMetrics(bold).horizontalAdvance(text));
    }
    return width;
}

void CheckHeader(const QHeaderView* header, QStringList& faults)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
            continue;
        const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        const int width = TextWidth(header, text);
        const int room = TextRoom(header, section, text);
        if (width > room)
            faults << QStringLiteral("%1: \"%2\" is %3 px wide, its column (%4 px) has room for %5")
                          .arg(Name(header->parentWidget()), text)
                          .arg(width)
                          .arg(header->sectionSize(section))
                          .arg(room);
    }
}
} // namespace

QStringList CutControls(const QWidget* top)
{
    QStringList faults;
    QList<const QWidget*> widgets{top};
    for (QWidget* w : top->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        if (const auto* header = qobject_cast<const QHeaderView*>(w))
            CheckHeader(header, faults);
        if (w == top || w->isWindow() || Scrolled(w))
            continue;
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 %2 lies outside %3 %4")
                          .arg(Name(w), Rect(w->geometry()), Name(parent), Rect(parent->rect()));
    }
    return faults;
}
