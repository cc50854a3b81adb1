/*
 * Draws the page for the lens and turns drags on it into move requests. Mouse presses, moves and
 * releases are accepted here without reaching the base class, so the scene's items do not see
 * them; a drag leaves as moveRequest with the step since the last event. The background is laid
 * out over the visible area and board zoom that MagnifierWidget sets when it lines the view up, so
 * both must be current for the lens to match the board.
 */
#include "magnifierview.h"

#include "model/bpage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

MagnifierView::MagnifierView(QWidget *parent)
    : QGraphicsView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

void MagnifierView::mousePressEvent(QMouseEvent *event)
{
    // Page objects under the lens must not be touched: the press goes nowhere else.
    m_dragAnchor = event->globalPos();
    event->accept();
}

void MagnifierView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (event->buttons() == Qt::NoButton)
        return;
    // Global positions are used because the lens moves under the pointer, which would shift local
    // ones. Renewing the anchor makes each signal carry just the latest step.
    const QPoint delta = event->globalPos() - m_dragAnchor;
    m_dragAnchor = event->globalPos();
    emit moveRequest(delta);
}

void MagnifierView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

bool MagnifierView::viewportEvent(QEvent *event)
{
    return QGraphicsView::viewportEvent(event);
}

void MagnifierView::drawBackground(QPainter *painter, const QRectF &rect)
{
    const auto *page = qobject_cast<BPage *>(scene());
    if (!page) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    const PageBackground background = page->background();
    // A valid colour wins over a gradient; a picture is then painted over either.
    if (background.color.isValid()) {
        painter->fillRect(rect, background.color);
    } else if (background.gradient.type() != QGradient::NoGradient) {
        // The page gradient spans the visible part of the page, as on the board.
        QGradient gradient = background.gradient;
        // ObjectMode stretches the gradient over the filled shape, so filling just the exposed
        // rect would restart it there.
        gradient.setCoordinateMode(QGradient::ObjectMode);
        painter->fillRect(m_visibleArea.isValid() ? m_visibleArea : rect, QBrush(gradient));
    }

    const QPixmap picture = background.pixmap();
    if (!picture.isNull()) {
        const QRectF area = m_visibleArea;
        switch (background.fillMode) {
        case PageBackground::STRETCHED:
            painter->drawPixmap(area, picture, QRectF(picture.rect()));
            break;
        case PageBackground::TILED:
            drawTiles(painter, picture);
            break;
        case PageBackground::CENTER: {
            const QPointF centre(int(area.x() + area.width() / 2),
                                 int(area.y() + area.height() / 2));
            painter->drawPixmap(
                    QPointF(centre.x() - picture.width() / 2, centre.y() - picture.height() / 2),
                    picture);
            break;
        }
        default:
            painter->drawPixmap(area.topLeft(), picture);
            break;
        }
    }
    setCacheMode(QGraphicsView::CacheBackground);
}

void MagnifierView::drawTiles(QPainter *painter, const QPixmap &picture)
{
    const double zoom = m_boardZoom > 0 ? m_boardZoom : 1.0;
    // At zoom 2 a picture 200 wide covers 100 scene units, which the board shows as 200 pixels.
    const double tileWidth = picture.width() / zoom;
    const double tileHeight = picture.height() / zoom;
    // A tile without size would never advance the loops below.
    if (tileWidth <= 0 || tileHeight <= 0 || m_visibleArea.isEmpty())
        return;
    for (double y = m_visibleArea.top(); y < m_visibleArea.bottom(); y += tileHeight) {
        for (double x = m_visibleArea.left(); x < m_visibleArea.right(); x += tileWidth)
            painter->drawPixmap(QRectF(x, y, tileWidth, tileHeight), picture,
                                QRectF(picture.rect()));
    }
}

#include "moc_magnifierview.cpp"
