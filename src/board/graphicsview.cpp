/*
 * Manages the transform, the background and the mouse input of the view that shows a board page.
 * Zooming and panning replace the whole transform and then emit sceneTransformChanged, which
 * restoreTransform holds back while it runs. Background settings come in through setPageBackground
 * and are read by drawBackground, which also paints the background of the kept layer, so new
 * settings have to invalidate that layer. While touch blocks the mouse, press, move, release and
 * double click are dropped before they reach the scene.
 */
#include "graphicsview.h"

#include "model/bobject.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "selection.h"
#include "viewcontroller.h"
#include "viewcontrollerbase.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QTimer>
#include <QtMath>

#include <cmath>

namespace {
constexpr int kTouchReleaseDelayMs = 250;
// Finished strokes keep their drawing in Qt's pixmap cache. Qt's default of 10 MB holds the
// pictures of a few hundred strokes only; beyond that every repaint draws every stroke again.
// This holds those of a full board of several thousand strokes.
constexpr int kMinimumPixmapCacheKb = 400 * 1024;
} // namespace

GraphicsView::GraphicsView(QWidget *parent, ToolSelection *toolSelection)
    : QGraphicsView(parent)
    , toolSelection(toolSelection)
{
    // The pixmap cache belongs to the whole application, so its limit is only ever raised here: a
    // larger one set elsewhere stays.
    if (QPixmapCache::cacheLimit() < kMinimumPixmapCacheKb)
        QPixmapCache::setCacheLimit(kMinimumPixmapCacheKb);
    setFrameShape(QFrame::NoFrame);
    // The page and its objects keep their own geometry in a right-to-left interface: only the
    // bars around the board are mirrored.
    setLayoutDirection(Qt::LeftToRight);
    // Qt then no longer widens an item's exposed area for antialiasing, so items have to keep
    // their drawing within their bounding rectangles.
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing, true);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Without this attribute the viewport receives no touch events, and a finger could reach the
    // board only as synthesised mouse input.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    if (toolSelection)
        connect(toolSelection, &ToolSelection::currentToolChanged, this, &GraphicsView::setPanMode,
                Qt::UniqueConnection);
    touchReleaseTimer = new QTimer(this);
    touchReleaseTimer->setInterval(kTouchReleaseDelayMs);
    connect(touchReleaseTimer, &QTimer::timeout, this, &GraphicsView::touchReleased);
    // The recogniser of multi-finger gestures joins with the touch-gesture work; until then
    // touch input goes straight to drawing, pinch and the palm eraser.
    controller = ViewController::instance();
}

GraphicsView::~GraphicsView() = default;

void GraphicsView::setPage(BPage *newPage)
{
    // A block and the objects under the fingers belong to the page being left. The hash holds
    // plain pointers, and clearing it forgets the objects without deleting them.
    touchBlocked = false;
    page = newPage;
    touchItems.clear();
}

void GraphicsView::setPageBackground(const PageBackground &newBackground)
{
    // With caching off the view stops using a background it kept for the old settings;
    // drawBackground turns caching on again after it has painted a picture.
    setCacheMode(QGraphicsView::CacheNone);
    background.color = newBackground.color;
    background.gradient = newBackground.gradient;
    background.setPixmap(newBackground.pixmap());
    background.pixmapPath = newBackground.pixmapPath;
    background.fillMode = newBackground.fillMode;
    // Another page shown for a moment, as its preview is rendered, leaves the kept picture of
    // the board's page alone; it is still good when that page comes back as it was painted.
    if (scene() != m_watchedScene) {
        m_layerAway = true;
        return;
    }
    // The layer survives only the round trip from the board's page to another and back with the
    // same background. A call without such a switch, or one that brings a different colour,
    // gradient, picture or fill mode, discards it.
    const bool returned = m_layerAway && sameBackground(background, m_layerBackground);
    m_layerAway = false;
    if (!returned)
        invalidateLayer();
}

void GraphicsView::paintBackground(QPainter *painter, const QRectF &rect)
{
    drawBackground(painter, rect);
}

// Zoom and position.

void GraphicsView::setZoom(double value, bool relative)
{
    // A relative step that would leave the range is dropped whole, not clamped: at 9.8 a step of
    // 0.5 would give 10.3, so the zoom stays 9.8. An absolute value is taken as given, so the
    // caller keeps it in range.
    double z = value;
    if (relative) {
        z = zoomFactor + value;
        if (z < minZoom || z > maxZoom)
            return;
    }
    zoomFactor = z;
    applyZoom(z);
}

void GraphicsView::applyZoom(double z)
{
    const ViewportAnchor savedAnchor = transformationAnchor();
    // With this anchor setTransform tries to hold the scene point under the mouse in place; the
    // previous anchor is put back below.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    const QPointF center = mapToScene(viewport()->rect().center());
    const qreal dx = transform().dx();
    const qreal dy = transform().dy();
    centerOn(center);
    // The scale is applied first and the translation second, so dx and dy are in viewport pixels
    // and carry over unscaled from the old transform.
    setTransform(QTransform::fromScale(z, z) * QTransform::fromTranslate(dx, dy));
    // The inverse gives the scene length of one viewport pixel, 0.5 at zoom 2, which is the factor
    // handles need to keep their size on screen.
    if (selection)
        selection->setHandleScale(viewportTransform().inverted().m11());
    setTransformationAnchor(savedAnchor);
    emitTransformChanged();
}

// Listeners hear of this twice: from applyZoom, before the scroll bars are set to 0, and at the
// end, when the transform is the identity.
void GraphicsView::resetView()
{
    zoomFactor = 1.0;
    applyZoom(1.0);
    const QPointF topLeft = mapToScene(QPoint(0, 0));
    setTransform(QTransform::fromTranslate(topLeft.x(), topLeft.y()));
    resetTransform();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    emitTransformChanged();
}

// Starts from a reset view so that nothing of the current position mixes in. applyZoom brings the
// selection's handles to the new scale, and t is set last because applyZoom keeps the translation
// it finds, not the one in t. The zoom is read from m11, so t must be a uniform scale with a
// translation. No signal is sent, not even at the end.
void GraphicsView::restoreTransform(const QTransform &t, const QPoint &scroll)
{
    restoringTransform = true;
    resetView();
    resetTransform();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    zoomFactor = t.m11();
    applyZoom(zoomFactor);
    horizontalScrollBar()->setValue(scroll.x());
    verticalScrollBar()->setValue(scroll.y());
    setTransform(t);
    restoringTransform = false;
}

void GraphicsView::moveViewportTo(const QPointF &scenePoint)
{
    // Puts the scene point at the transform's origin: at scale 2 the point (100, 50) needs the
    // translation (-200, -100), since 2 * 100 - 200 = 0. The scroll bars are not touched and still
    // add their offset.
    const qreal s = transform().m11();
    setTransform(QTransform::fromScale(s, s)
                 * QTransform::fromTranslate(-s * scenePoint.x(), -s * scenePoint.y()));
    emitTransformChanged();
}

void GraphicsView::moveViewportToVa(QVariant pos)
{
    // A variant that cannot be converted to a point gives (0, 0), so the view then moves to the
    // scene's origin.
    moveViewportTo(pos.toPointF());
}

void GraphicsView::menuOnTop(int height)
{
    // The earlier shift is undone only while the transform still equals it. After a zoom or a pan
    // the view keeps its position and the shift is merely forgotten.
    if (!menuShift.isIdentity() && transform() == menuShift)
        resetTransform();
    menuShift = QTransform();
    if (!transform().isIdentity() || height == 0) {
        qDebug() << "Info: view already has transform, skpping move";
    } else {
        const QPointF topLeft = mapToScene(QPoint(0, 0));
        // With scene point (0, 0) in the viewport's corner, a height of 40 gives the translation
        // (0, 40). The shift is remembered so that the next call can recognise and remove it.
        menuShift = QTransform::fromTranslate(topLeft.x(), topLeft.y() + height);
        setTransform(menuShift);
    }
    emitTransformChanged();
}

void GraphicsView::emitTransformChanged()
{
    if (!restoringTransform)
        emit sceneTransformChanged();
}

// Pan mode.

void GraphicsView::setPanMode()
{
    panMode = toolSelection && toolSelection->currentTool() == ToolSelection::T_CRUISE;
}

void GraphicsView::mousePressEvent(QMouseEvent *event)
{
    if (touchBlocked)
        return;
    m_lastPointerTimestamp = event->timestamp();
    if (panMode) {
        panPressPos = event->localPos();
        panStartTranslation = QPointF(transform().dx(), transform().dy());
        panDragging = true;
    }
    // The press goes on to the scene in pan mode too. The timestamp is cleared once the scene has
    // handled it, so code that runs later reads 0.
    QGraphicsView::mousePressEvent(event);
    m_lastPointerTimestamp = 0;
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (touchBlocked)
        return;
    if (panDragging) {
        // Each move is measured from the press, not from the move before, so errors cannot add up:
        // pressed at (100, 100) with translation (30, 0), a pointer at (120, 90) gives (50, -10).
        const QPointF delta = event->localPos() - panPressPos;
        const qreal s = transform().m11();
        const QPointF translation = panStartTranslation + delta;
        setTransform(QTransform::fromScale(s, s)
                     * QTransform::fromTranslate(translation.x(), translation.y()));
        emitTransformChanged();
    }
    QGraphicsView::mouseMoveEvent(event);
}

void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    if (touchBlocked)
        return;
    m_lastPointerTimestamp = event->timestamp();
    panDragging = false;
    QGraphicsView::mouseReleaseEvent(event);
    m_lastPointerTimestamp = 0;
}

void GraphicsView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (touchBlocked)
        return;
    m_lastPointerTimestamp = event->timestamp();
    QGraphicsView::mouseDoubleClickEvent(event);
    m_lastPointerTimestamp = 0;
}

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    // The board neither scrolls nor zooms by the wheel; the main window zooms on Ctrl+wheel.
    Q_UNUSED(event)
}

// Background.

namespace {
bool fuzzyEqual(double a, double b)
{
    // The tolerance is relative, one part in 10^12 of the smaller value; if either value is 0,
    // only an exact match passes.
    return std::abs(a - b) * 1e12 <= qMin(std::abs(a), std::abs(b));
}
} // namespace

// For linear and radial gradients only the type and the stops are used: the first runs from the
// left edge to the right, the second from the centre out to half the width. Other types keep their
// own geometry.
QGradient GraphicsView::viewportGradient() const
{
    const int w = viewport()->width();
    const int h = viewport()->height();
    switch (background.gradient.type()) {
    case QGradient::LinearGradient: {
        QLinearGradient linear(0, 0, w, 0);
        linear.setStops(background.gradient.stops());
        return linear;
    }
    case QGradient::RadialGradient: {
        QRadialGradient radial(w / 2, h / 2, w / 2);
        radial.setStops(background.gradient.stops());
        return radial;
    }
    default:
        return background.gradient;
    }
}

void GraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // The layer draws the background itself, before the items.
    if (m_paintingLayerItems)
        return;
    // A valid colour wins over the gradient; a picture, if there is one, is painted on top of
    // either.
    if (background.color.isValid())
        painter->fillRect(rect, background.color);
    else if (background.gradient.type() != QGradient::NoGradient)
        painter->fillRect(rect, QBrush(viewportGradient()));

    const QPixmap picture = background.pixmap();
    if (picture.isNull())
        return;

    // rect is in scene units: at zoom 2 a viewport 800 wide shows 400 of them, and round(2 * 400)
    // = 800 marks a full repaint. Rounding absorbs the fractions that mapping to the scene leaves.
    const double w = viewport()->width();
    const double h = viewport()->height();
    if (rect.width() > 0 && rect.height() > 0
        && fuzzyEqual(w, std::round(zoomFactor * rect.width()))
        && fuzzyEqual(h, std::round(zoomFactor * rect.height()))) {
        // A repaint of the whole viewport anchors the picture; partial repaints keep it.
        backgroundOrigin = rect.topLeft();
        // Picture pixels for each scene unit: a picture 1600 wide over 400 units gives 4, so a
        // partial repaint that starts 100 units right of the origin reads from picture column 400.
        backgroundScaleX = picture.width() / rect.width();
        backgroundScaleY = picture.height() / rect.height();
    }

    switch (background.fillMode) {
    case PageBackground::STRETCHED:
    case PageBackground::STRETCHED_FORCED: {
        const QRectF source((rect.x() - backgroundOrigin.x()) * backgroundScaleX,
                            (rect.y() - backgroundOrigin.y()) * backgroundScaleY,
                            rect.width() * backgroundScaleX, rect.height() * backgroundScaleY);
        painter->drawPixmap(rect, picture, source);
        break;
    }
    case PageBackground::TILED:
        drawTiles(painter, rect);
        break;
    case PageBackground::CENTER: {
        // In the picture's own pixels: one decoded smaller is drawn at its full size.
        const QSizeF drawn = QSizeF(picture.size()) / picture.devicePixelRatioF();
        // The picture is centred in rect, so it stands in the middle of the view only if rect
        // covers the whole viewport, as it does when backgroundLayer calls.
        const QPoint c((int(drawn.width()) - 1) / 2, (int(drawn.height()) - 1) / 2);
        painter->drawPixmap(QPointF(rect.x() + rect.width() * 0.5 - c.x(),
                                    rect.y() + rect.height() * 0.5 - c.y()),
                            picture);
        break;
    }
    case PageBackground::UNTRANSFORMED:
    default:
        painter->drawPixmap(backgroundOrigin, picture);
        break;
    }
    // Reached only with a picture; a plain colour or gradient returns earlier and leaves caching
    // as it was.
    setCacheMode(QGraphicsView::CacheBackground);
}

void GraphicsView::drawTiles(QPainter *painter, const QRectF &rect)
{
    const QPixmap picture = background.pixmap();
    // Tiles keep their pixel size on screen at every zoom.
    const double tileWidth = picture.width() / picture.devicePixelRatioF() / zoomFactor;
    const double tileHeight = picture.height() / picture.devicePixelRatioF() / zoomFactor;
    // Also keeps a picture without size out of the divisions below.
    if (tileWidth <= 0 || tileHeight <= 0)
        return;
    const QPointF origin = backgroundOrigin;
    // Steps back to the tile edge at or before rect, counted from the anchored origin, so partial
    // repaints meet without seams. With tiles 100 wide and the origin at 0, a rect from 250 to 550
    // starts at 200 and needs ceil(3.5) = 4 columns. Rounding down keeps this right left of the
    // origin: -50 starts at -100.
    const double x0 = std::floor((rect.x() - origin.x()) / tileWidth) * tileWidth + origin.x();
    const int columns = int(std::ceil((rect.x() + rect.width() - x0) / tileWidth));
    if (columns <= 0)
        return;
    const double y0 = std::floor((rect.y() - origin.y()) / tileHeight) * tileHeight + origin.y();
    const int rows = int(std::ceil((rect.y() + rect.height() - y0) / tileHeight));
    double x = x0;
    for (int column = 0; column < columns; ++column) {
        double y = y0;
        for (int row = 0; row < rows; ++row) {
            painter->drawPixmap(QRectF(x, y, tileWidth, tileHeight), picture,
                                QRectF(picture.rect()));
            y += tileHeight;
        }
        x += tileWidth;
    }
}

#include "moc_graphicsview.cpp"
