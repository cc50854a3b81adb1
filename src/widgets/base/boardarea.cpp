/*
 * Finds the part of a window that its edge bars leave free. A bar is known by a dynamic property
 * set on it, so a widget of any class can be one. of() starts from the whole window and trims it
 * for each marked direct child that is not hidden; globalOf() and sidePanel() build on that
 * result. Nothing is cached, so a caller asks again after a bar moves or hides.
 */
#include "boardarea.h"

#include <QWidget>

namespace {
const char kEdgeBarProperty[] = "boardEdgeBar";
}

void BoardArea::markEdgeBar(QWidget *bar)
{
    if (bar)
        bar->setProperty(kEdgeBarProperty, true);
}

bool BoardArea::isEdgeBar(const QWidget *bar)
{
    return bar && bar->property(kEdgeBarProperty).toBool();
}

QRect BoardArea::of(const QWidget *window)
{
    if (!window)
        return QRect();
    QRect area = window->rect();
    const QPoint middle = area.center();
    for (const QObject *child : window->children()) {
        const auto *bar = qobject_cast<const QWidget *>(child);
        // The explicit hidden flag, not visibility: a window laid out before it is first shown
        // already knows which bar it will show.
        if (!bar || bar->isWindow() || bar->isHidden() || !isEdgeBar(bar))
            continue;
        const QRect place = bar->geometry();
        // The longer side tells which pair of edges, the centre which of the two. In an 800x600
        // window a bar at (0, 540, 800, 60) has its centre below the middle, so the area's bottom
        // becomes 539.
        if (place.width() >= place.height()) {
            if (place.center().y() < middle.y())
                area.setTop(qMax(area.top(), place.bottom() + 1));
            else
                area.setBottom(qMin(area.bottom(), place.top() - 1));
        } else if (place.center().x() < middle.x()) {
            area.setLeft(qMax(area.left(), place.right() + 1));
        } else {
            area.setRight(qMin(area.right(), place.left() - 1));
        }
    }
    return area.isValid() ? area : QRect(window->rect().topLeft(), QSize(window->width(), 0));
}

QRect BoardArea::globalOf(const QWidget *window)
{
    if (!window)
        return QRect();
    const QRect area = of(window);
    return QRect(window->mapToGlobal(area.topLeft()), area.size());
}

BoardArea::SlideRects BoardArea::sidePanel(const QWidget *window, int width, bool fromLeft)
{
    const QRect area = of(window);
    if (fromLeft) {
        return {QRect(area.left() - width, area.top(), width, area.height()),
                QRect(area.left(), area.top(), width, area.height())};
    }
    // QRect::right() is the last column inside, hence the 1: an area 800 wide from 0 hides a 300
    // wide panel at x 800 and shows it at 500.
    const int edge = area.right() + 1;
    return {QRect(edge, area.top(), width, area.height()),
            QRect(edge - width, area.top(), width, area.height())};
}
