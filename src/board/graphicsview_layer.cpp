#include "graphicsview.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>

namespace {
// Beyond this many separate changed areas one pass over their bounding rectangle is cheaper
// than a pass over the page's items for each.
constexpr int kMaximumSeparateAreas = 4;
// Antialiased edges reach a little past an item's bounds.
constexpr int kChangedAreaMargin = 2;
} // namespace

void GraphicsView::paintEvent(QPaintEvent *event)
{
    // The rubber band is drawn over the page by the standard painting while it is dragged.
    if (!scene() || !rubberBandRect().isNull()) {
        QGraphicsView::paintEvent(event);
        return;
    }
    watchScene();
    // Changes the page has not reported yet (a grab or repaint straight after an edit) are
    // reported now, so that the layer never shows an older page.
    QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);

    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize pixels = (QSizeF(viewport()->size()) * ratio).toSize();
    const QTransform transform = viewportTransform();
    if (!m_layerValid || m_layer.size() != pixels || m_layer.devicePixelRatioF() != ratio
        || m_layerTransform != transform) {
        m_layerDirty = QRegion();
        m_layerTransform = transform;
        m_layerValid = true;
        m_backgroundLayer = background.pixmap.isNull() ? QPixmap() : backgroundLayer();
        m_layer = layerArea(viewport()->rect());
    } else if (!m_layerDirty.isEmpty()) {
        const QRegion dirty = m_layerDirty;
        m_layerDirty = QRegion();
        if (dirty.rectCount() <= kMaximumSeparateAreas) {
            for (const QRect &area : dirty)
                repaintLayer(area);
        } else {
            repaintLayer(dirty.boundingRect());
        }
    }

    QPainter painter(viewport());
    // The scene holds back further change reports after a full update until a view paints its
    // items on the viewport; an empty item list on the viewport's painter tells it so.
    QGraphicsView::drawItems(&painter, 0, nullptr, nullptr);
    for (const QRect &area : event->region())
        painter.drawPixmap(area, m_layer,
                           QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void GraphicsView::watchScene()
{
    QGraphicsScene *current = scene();
    if (m_watchedScene == current)
        return;
    if (m_watchedScene)
        disconnect(m_watchedScene, &QGraphicsScene::changed, this, &GraphicsView::sceneChanged);
    m_watchedScene = current;
    // Listening to the scene makes it report every change of its items as scene areas, removals
    // included, which is what tells the layer where it is out of date.
    if (current)
        connect(current, &QGraphicsScene::changed, this, &GraphicsView::sceneChanged);
    invalidateLayer();
}

void GraphicsView::invalidateLayer()
{
    m_layerValid = false;
    m_layerDirty = QRegion();
}

void GraphicsView::sceneChanged(const QList<QRectF> &rects)
{
    if (!m_layerValid)
        return;
    if (sender() != scene()) {
        invalidateLayer();
        return;
    }
    const QTransform transform = viewportTransform();
    const QRect bounds = viewport()->rect();
    for (const QRectF &rect : rects) {
        const QRect area = transform.mapRect(rect).toAlignedRect().adjusted(
                                   -kChangedAreaMargin, -kChangedAreaMargin, kChangedAreaMargin,
                                   kChangedAreaMargin)
                           & bounds;
        if (!area.isEmpty())
            m_layerDirty += area;
    }
}

void GraphicsView::repaintLayer(const QRect &area)
{
    const QRect clipped = area & viewport()->rect();
    if (clipped.isEmpty())
        return;
    const QPixmap part = layerArea(clipped);
    QPainter painter(&m_layer);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(clipped.topLeft(), part);
}

QPixmap GraphicsView::backgroundLayer()
{
    const qreal ratio = viewport()->devicePixelRatioF();
    QPixmap picture((QSizeF(viewport()->size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setWorldTransform(viewportTransform());
    drawBackground(&painter, mapToScene(viewport()->rect()).boundingRect());
    return picture;
}

// The page as the viewport shows it in area, painted into a picture of its own: items that set
// their own clip then cannot reach past the area.
QPixmap GraphicsView::layerArea(const QRect &area)
{
    const qreal ratio = viewport()->devicePixelRatioF();
    QPixmap part((QSizeF(area.size()) * ratio).toSize());
    part.setDevicePixelRatio(ratio);
    const QBrush base = viewport()->palette().brush(viewport()->backgroundRole());
    const bool opaqueBase = viewport()->autoFillBackground() && base.style() == Qt::SolidPattern
                            && base.color().alpha() == 255;
    part.fill(opaqueBase ? base.color() : QColor(Qt::transparent));

    QPainter painter(&part);
    const QRectF target(QPointF(0, 0), QSizeF(area.size()));
    if (!opaqueBase && viewport()->autoFillBackground()) {
        // A picture brush lines up with the viewport, not with the part.
        painter.setBrushOrigin(-area.topLeft());
        painter.fillRect(target, base);
        painter.setBrushOrigin(0, 0);
    }
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(renderHints(), true);

    // A picture background is laid out on the whole viewport (centred, stretched or anchored at
    // a full repaint), so a part takes it from the picture of the whole background.
    if (!m_backgroundLayer.isNull()) {
        painter.drawPixmap(target, m_backgroundLayer,
                           QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    } else {
        painter.save();
        painter.setWorldTransform(viewportTransform()
                                  * QTransform::fromTranslate(-area.x(), -area.y()));
        drawBackground(&painter, mapToScene(area).boundingRect());
        painter.restore();
    }

    m_paintingLayerItems = true;
    render(&painter, target, area, Qt::IgnoreAspectRatio);
    m_paintingLayerItems = false;
    return part;
}
