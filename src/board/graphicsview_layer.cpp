#include "graphicsview.h"

#include "model/bpage.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {
// Beyond this many separate changed areas one pass over their bounding rectangle is cheaper
// than a pass over the page's items for each.
constexpr int kMaximumSeparateAreas = 4;
// Antialiased edges reach a little past an item's bounds.
constexpr int kChangedAreaMargin = 2;
// Moves of the view less than this far apart belong to one gesture.
constexpr qint64 kGestureStepMs = 250;
// A scaled picture is painted afresh this long after the last step of its gesture.
constexpr int kRefineDelayMs = 150;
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
    if (m_layerValid && m_layer.size() == pixels && m_layer.devicePixelRatioF() == ratio
        && m_layerTransform != transform) {
        const bool inGesture
                = m_lastTransformStep.isValid() && m_lastTransformStep.elapsed() < kGestureStepMs;
        if (canScrollLayerTo(transform, ratio)) {
            // A pan moves what is drawn; only the strip it uncovers is painted.
            scrollLayerTo(transform, ratio);
        } else if (inGesture && canScaleLayerTo(transform)) {
            scaleLayerTo(transform, ratio);
        }
        m_lastTransformStep.restart();
    }
    if (!m_layerValid || m_layer.size() != pixels || m_layer.devicePixelRatioF() != ratio
        || m_layerTransform != transform) {
        m_layerDirty = QRegion();
        m_layerTransform = transform;
        m_layerValid = true;
        m_layerScaled = false;
        m_layerBackground = background;
        m_backgroundLayer = background.pixmap().isNull() ? QPixmap() : backgroundLayer();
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

bool GraphicsView::canScrollLayerTo(const QTransform &transform, qreal ratio) const
{
    const QTransform &kept = m_layerTransform;
    if (transform.type() > QTransform::TxScale || kept.type() > QTransform::TxScale
        || transform.m11() != kept.m11() || transform.m22() != kept.m22())
        return false;
    // A picture or a gradient is laid out on the viewport, not on the page.
    if (!background.pixmap().isNull()
        || (!background.color.isValid() && background.gradient.type() != QGradient::NoGradient))
        return false;
    const QPointF shift(transform.dx() - kept.dx(), transform.dy() - kept.dy());
    const QPointF pixels = shift * ratio;
    const auto whole = [](qreal value) { return std::abs(value - std::round(value)) < 1e-6; };
    return whole(pixels.x()) && whole(pixels.y()) && std::abs(shift.x()) < viewport()->width()
           && std::abs(shift.y()) < viewport()->height();
}

void GraphicsView::scrollLayerTo(const QTransform &transform, qreal ratio)
{
    const QPoint shift(int(std::round(transform.dx() - m_layerTransform.dx())),
                       int(std::round(transform.dy() - m_layerTransform.dy())));
    const QPoint pixels(int(std::round(shift.x() * ratio)), int(std::round(shift.y() * ratio)));
    m_layer.scroll(pixels.x(), pixels.y(), m_layer.rect());
    m_layerTransform = transform;
    // What was out of date moves with the page; what the move uncovers is painted now.
    m_layerDirty.translate(shift);
    const QRect bounds = viewport()->rect();
    m_layerDirty += QRegion(bounds) - QRegion(bounds.translated(shift));
    m_layerDirty &= QRegion(bounds);
}

bool GraphicsView::canScaleLayerTo(const QTransform &transform) const
{
    return transform.type() <= QTransform::TxScale && m_layerTransform.type() <= QTransform::TxScale
           && transform.m11() == transform.m22() && m_layerTransform.m11() > 0
           && transform.m11() > 0;
}

void GraphicsView::scaleLayerTo(const QTransform &transform, qreal ratio)
{
    QPixmap scaled(m_layer.size());
    scaled.setDevicePixelRatio(ratio);
    const QBrush base = viewport()->palette().brush(viewport()->backgroundRole());
    scaled.fill(background.color.isValid() ? background.color : base.color());
    {
        QPainter painter(&scaled);
        // From where a page point stood on the viewport to where it stands now.
        painter.setTransform(m_layerTransform.inverted() * transform);
        painter.drawPixmap(QPointF(0, 0), m_layer);
    }
    m_layer = scaled;
    m_layerTransform = transform;
    m_layerDirty = QRegion();
    m_layerScaled = true;
    if (!m_refineTimer) {
        m_refineTimer = new QTimer(this);
        m_refineTimer->setObjectName(QStringLiteral("refineTimer"));
        m_refineTimer->setSingleShot(true);
        connect(m_refineTimer, &QTimer::timeout, this, &GraphicsView::refineLayer);
    }
    m_refineTimer->start(kRefineDelayMs);
}

void GraphicsView::refineLayer()
{
    if (!m_layerScaled)
        return;
    invalidateLayer();
    viewport()->update();
}

bool GraphicsView::sameBackground(const PageBackground &one, const PageBackground &other)
{
    return one.color == other.color && one.gradient == other.gradient
           && one.pixmap().cacheKey() == other.pixmap().cacheKey()
           && one.pixmapPath == other.pixmapPath && one.fillMode == other.fillMode;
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
    m_layerAway = false;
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
    QRegion changed;
    for (const QRectF &rect : rects) {
        const QRect area = transform.mapRect(rect).toAlignedRect().adjusted(
                                   -kChangedAreaMargin, -kChangedAreaMargin, kChangedAreaMargin,
                                   kChangedAreaMargin)
                           & bounds;
        if (!area.isEmpty())
            changed += area;
    }
    m_layerDirty += changed;
    // The toolkit's own link from the page to the view can be left broken when the page shown
    // before was deleted under it (a page removed after the pages panel was used): the view
    // asks for its own repaint of what changed, so a new stroke always shows.
    if (!changed.isEmpty())
        viewport()->update(changed);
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
    // Painted for the viewport, though into a picture: pictures kept as their files come from
    // a worker instead of being decoded on the window's thread.
    auto *page = qobject_cast<BPage *>(scene());
    if (page)
        page->setPaintingForView(true);
    render(&painter, target, area, Qt::IgnoreAspectRatio);
    if (page)
        page->setPaintingForView(false);
    m_paintingLayerItems = false;
    return part;
}
