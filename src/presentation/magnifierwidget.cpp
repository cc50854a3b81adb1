#include "magnifierwidget.h"

#include "magnifierview.h"

#include <QGraphicsView>
#include <limits>

namespace {
// A scene rectangle far larger than any page, so that the view can centre on any point.
const QRectF kUnboundedScene(std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                             4294967295.0, 4294967295.0);
} // namespace

MagnifierWidget::MagnifierWidget(QWidget *parent)
    : CustomWidget(parent)
{
    m_view = new MagnifierView(this);
    connect(m_view, &MagnifierView::moveRequest, this, &CustomWidget::moveRequest);
}

void MagnifierWidget::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    m_view->setGeometry(rect());
}

void MagnifierWidget::updateView()
{
    if (!m_boardView)
        return;
    const QTransform boardTransform = m_boardView->transform();
    const double z = boardTransform.m11() != 0 ? boardTransform.m11() : 1.0;

    m_view->setSceneRect(kUnboundedScene);
    m_view->setGeometry(rect());
    m_view->setTransform(boardTransform);

    // The lens centre in the magnifier, whose area is the board window's area.
    const QRect inner = geometry();
    QPoint c((inner.left() + inner.right()) / 2, (inner.top() + inner.bottom()) / 2);
    if (parentWidget())
        c = parentWidget()->mapToParent(c);
    const QPointF o = m_boardView->mapToScene(m_boardView->viewport()->pos());
    m_view->centerOn(c.x() / z + o.x(), c.y() / z + o.y());
    m_view->scale(m_zoom, m_zoom);

    m_view->setBoardZoom(z);
    m_view->setVisibleArea(
            m_boardView->mapToScene(m_boardView->viewport()->rect()).boundingRect().toRect());
    m_view->resetCachedContent();
}

#include "moc_magnifierwidget.cpp"
