/*
 * Paints a path item and manages the pixmaps that keep its repaints cheap. A cached stroke borrows
 * a front and a back buffer from the shared StrokeCachePool; capturePicture() later copies the
 * front buffer into a picture of the stroke's own and gives the buffers back. paint() chooses
 * between that picture, the borrowed buffer and the outline, while items without a cache are drawn
 * from m_path, followed by line ends and shape extras. Borrowed buffers are wiped late, so the
 * code here that reads them calls clearLentBuffers() first.
 */
#include "bpath.h"

#include "base/documentitemslog.h"
#include "boardviewaccess.h"
#include "core/logger.h"
#include "core/settings.h"
#include "scopedtimer.h"
#include "strokecachepool.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <cmath>

namespace {
const QString kPaintingDone = QStringLiteral("Painting done in ");
// The radius line stops short of the rim by this factor (the cosine of 270 taken in radians).
constexpr double kRadiusLineFactor = 0.9843819506325049;
// These two are keys into m_lineEnds; drawLineEnds() looks up no other key.
constexpr int kLineStart = 0;
constexpr int kLineEnd = 2;
// Used when no screen is known, as on a machine without a display.
const QSize kFallbackScreenSize(1920, 1080);

// High-quality antialiasing is an obsolete hint that Qt 5 ignores; plain antialiasing
// gives the same pixels.
const QPainter::RenderHints kAllHints
        = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
const QPainter::RenderHints kPictureHints
        = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

// Can return null when there is no display, so both callers check: one falls back to
// kFallbackScreenSize, the other to a top-left corner of (0, 0).
QScreen *boardScreen()
{
    QScreen *screen = Settings::instance()->currentScreen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Halves round upward: -2.5 gives -2, 2.5 gives 3.
int roundHalfUp(double value)
{
    // floor() has to come before the cast, which alone would cut toward zero: -2.7 becomes -2.2,
    // then -3, where a bare cast would give -2.
    return static_cast<int>(std::floor(value + 0.5));
}
} // namespace

// Drawing caches.

void BPath::resizeGlobalCaches()
{
    const QScreen *screen = boardScreen();
    const QSize screenSize = screen ? screen->size() : kFallbackScreenSize;
    const double zoom = BoardViewAccess::currentZoom();
    // One buffer pixel stands for one scene unit, so the buffers shrink as the zoom grows: a 1920
    // x 1080 screen at zoom 2 needs 960 x 540, at zoom 0.5 it needs 3840 x 2160. The zoom must not
    // be zero.
    StrokeCachePool::instance()->setBufferSize(
            QSize(roundHalfUp(screenSize.width() / zoom), roundHalfUp(screenSize.height() / zoom)));
}

void BPath::updateGlobalCacheOffset()
{
    const QScreen *screen = boardScreen();
    const QPoint screenTopLeft = screen ? screen->geometry().topLeft() : QPoint();
    const QPoint origin = BoardViewAccess::sceneToGlobal(QPointF(0, 0));
    const double zoom = BoardViewAccess::currentZoom();
    // The offset is the place of the scene's origin inside the buffers. With the origin at global
    // (300, 200), a screen starting at (100, 0) and zoom 2, it is (100, 100), so scene point (5,
    // 5) lies at buffer pixel (105, 105).
    StrokeCachePool::instance()->setOffset(
            QPoint(roundHalfUp((origin.x() - screenTopLeft.x()) / zoom),
                   roundHalfUp((origin.y() - screenTopLeft.y()) / zoom)));
}

void BPath::acquireCacheSlot()
{
    StrokeCachePool *pool = StrokeCachePool::instance();
    // Must run before m_cacheSlot is overwritten, because the old index is what identifies the
    // slot to give back.
    releaseCacheSlot();
    m_cacheSlot = pool->acquire(this);
    m_frontBuffer = pool->frontBuffer(m_cacheSlot);
    m_backBuffer = pool->backBuffer(m_cacheSlot);
    // Kept as the stroke's own copy: drawing and capturing must use the offset that held when the
    // buffers were borrowed, even if updateGlobalCacheOffset() runs in between.
    m_cacheOffset = pool->offset();
    m_tailArea = QRect();
    // Two screen-sized fills would cost more than a whole stroke built from data.
    m_buffersToClear = true;
    qCDebug(documentItemsLog).noquote().nospace() << "Using global cache #" << m_cacheSlot;
}

// Wipes what an earlier borrower left, at most once per loan thanks to the flag. It is const
// because paint helpers and const getters trigger it.
void BPath::clearLentBuffers() const
{
    if (!m_buffersToClear)
        return;
    m_buffersToClear = false;
    if (m_frontBuffer && !m_frontBuffer->isNull())
        m_frontBuffer->fill(Qt::transparent);
    if (m_backBuffer && !m_backBuffer->isNull())
        m_backBuffer->fill(Qt::transparent);
}

const QPixmap *BPath::frontBuffer() const
{
    clearLentBuffers();
    return m_frontBuffer;
}

const QPixmap *BPath::backBuffer() const
{
    clearLentBuffers();
    return m_backBuffer;
}

// Completes a postponed picture before handing out the reference, just as paint() does before
// drawing it.
const QPixmap &BPath::strokePicture() const
{
    drawPendingPicture();
    return m_strokePicture;
}

void BPath::releaseCacheSlot()
{
    // The slot index stays for diagnostics; the buffers belong to the next stroke now.
    if (StrokeCachePool::instance()->release(m_cacheSlot, this)) {
        // The pointers are dropped only when release() reports success; otherwise they and the
        // flag stay as they were. After a release frontBuffer() and backBuffer() return null, so
        // callers must check.
        m_frontBuffer = nullptr;
        m_backBuffer = nullptr;
        m_buffersToClear = false;
    }
}

void BPath::rebuildPicture()
{
    if (m_drawing || !m_usesCache)
        return;
    // The scene has to hear of the change before renderPicture() empties m_boundsCache, since
    // renderPicture() does not announce it itself.
    prepareGeometryChange();
    renderPicture();
}

void BPath::renderPicture()
{
    if (m_drawing || !m_usesCache)
        return;
    m_boundsCache = QRectF();
    const int t = objectType();
    if (t == ToolSelection::T_PEN_TEXTURE)
        renderTexturePicture();
    else if (t == ToolSelection::T_PEN_PEN || t == ToolSelection::T_PEN_DOTTED
             || t == ToolSelection::T_SHAPE_FREE || t == ToolSelection::T_INKFORM
             || objectTypeGroup() == ToolSelection::T_INKFORM)
        renderPenPicture();
    else if (t == ToolSelection::T_PEN_PAINT_BRUSH)
        renderPaintBrushPicture();
    else if (t == ToolSelection::T_PEN_CHINESE_BRUSH)
        renderChineseBrushPicture();
    else if (t == ToolSelection::T_PEN_MAGIC)
        renderMagicPicture();
    // Set for types that match no branch above as well, so paint() stops using the borrowed buffer
    // for them too.
    m_pictureComplete = true;
}

void BPath::capturePicture()
{
    // A stroke that ends before anything has read the buffers would otherwise copy the previous
    // borrower's pixels into its picture.
    clearLentBuffers();
    const int t = objectType();
    // This type leaves through its own renderer; the copying and the steps after it do not apply.
    if (t == ToolSelection::T_PEN_CHINESE_BRUSH) {
        renderChineseBrushPicture();
        return;
    }
    int stampWidth = m_scaledStamp.width();
    int stampHeight = m_scaledStamp.height();
    if (t == ToolSelection::T_PEN_PEN || t == ToolSelection::T_PEN_DOTTED
        || t == ToolSelection::T_SHAPE_FREE || t == ToolSelection::T_INKFORM
        || objectTypeGroup() == ToolSelection::T_INKFORM) {
        stampWidth = pen().width();
        stampHeight = pen().width();
    }
    // Halving in integers and doubling rounds down to an even number, so the margin is the same on
    // both sides: a stamp 7 wide gives 6, that is 3 left and 3 right. With bounds starting at 100
    // and 50 wide, the picture starts at 97 and is 56 wide.
    const int grownWidth = 2 * (stampWidth / 2);
    const int grownHeight = 2 * (stampHeight / 2);
    // The live bounds carry room to spare; the picture takes the stroke's own bounds.
    m_boundsCache = QRectF();
    const QRect bounds = boundingRect().toAlignedRect();
    const QPoint origin(bounds.left() - grownWidth / 2, bounds.top() - grownHeight / 2);
    const QSize size(grownWidth + bounds.width(), grownHeight + bounds.height());

    prepareGeometryChange();
    // Emptied a second time because boundingRect() has run since the first reset, and the fields
    // set below describe a different state.
    m_boundsCache = QRectF();
    m_picturePending = false;
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        // Too large for one picture: the finished stroke is painted from its outline instead.
        qWarning() << "Warning: cache sanity check failed.";
        // The empty picture frees its pixels, and m_paintDirectly keeps paint() out of the branch
        // that would draw it. One side over the limit is enough to end up here.
        m_strokePicture = QPixmap();
        m_paintDirectly = true;
        m_directArea = QRect(origin, size);
    } else {
        m_paintDirectly = false;
        m_strokePicture = QPixmap(size);
        m_strokePicture.fill(Qt::transparent);
        if (m_frontBuffer && !m_frontBuffer->isNull()) {
            QPainter painter(&m_strokePicture);
            painter.setRenderHints(kPictureHints);
            // Buffer pixel p shows item coordinate p - m_cacheOffset, and the picture starts at
            // origin. With offset 100, left bound 40 and margin 3 the buffer is drawn at -137, so
            // its pixel 140, which is item coordinate 40, lands at picture pixel 3.
            painter.drawPixmap(grownWidth / 2 - m_cacheOffset.x() - bounds.left(),
                               grownHeight / 2 - m_cacheOffset.y() - bounds.top(), *m_frontBuffer);
        }
    }
    m_pictureComplete = true;
    // Only now may the buffers go: releasing clears m_frontBuffer, which the copy above still
    // needed.
    releaseCacheSlot();
    m_strokePictureOrigin = origin;
}

// Painting.

void BPath::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    ScopedTimer timer(kPaintingDone, Logger::Verbose);
    // Without an option or with an empty exposed rectangle nothing is clipped and the whole item
    // is drawn.
    const bool exposed
            = option && option->exposedRect.width() > 0 && option->exposedRect.height() > 0;
    // A finished cached stroke is its picture: neither pen nor brush takes part in drawing it,
    // and a repaint of a page full of strokes spends its time here.
    if (m_usesCache && m_pictureComplete && !m_paintDirectly) {
        drawPendingPicture();
        // A picture inside the exposed area of an unclipped painter needs no clip.
        if (exposed && (painter->hasClipping() || !option->exposedRect.contains(boundingRect())))
            painter->setClipRect(option->exposedRect);
        // Opacity is applied to the picture as a whole, so places where the stroke crosses itself
        // are not blended twice here.
        painter->setOpacity(m_strokeOpacity);
        painter->setRenderHints(kAllHints);
        painter->drawPixmap(m_strokePictureOrigin, m_strokePicture);
        return;
    }
    if (exposed)
        painter->setClipRect(option->exposedRect);
    if (m_usesCache)
        painter->setOpacity(m_strokeOpacity);
    painter->setPen(pen());
    // A fully transparent brush is not set at all, which leaves the painter's own brush in place.
    if (brush().color().alpha() > 0)
        painter->setBrush(brush());
    painter->setRenderHints(kAllHints);

    const int t = objectType();
    // This type is a filled area in the pen's colour; an outline on top would make it thicker.
    if (t == ToolSelection::T_LINE_ANGLE) {
        painter->setBrush(QBrush(pen().color(), Qt::SolidPattern));
        painter->setPen(Qt::NoPen);
    }
    // The spacing of parallel lines and the size of waves follow the pen width, so the outline is
    // rebuilt when the width differs from the one it was made with. The builders store the new
    // width in m_lastWidth, which ends the rebuilding.
    if (t == ToolSelection::T_LINE_PARALLEL && !qFuzzyCompare(m_lastWidth, pen().widthF()))
        makeParallelLines(m_shapeInitRect);
    if (t == ToolSelection::T_LINE_WAVE && !qFuzzyCompare(m_lastWidth, pen().widthF()))
        makeWaveLine(m_shapeInitRect);
    if (t == ToolSelection::T_LINE_SEGMENT) {
        // The painter received the old brush above, so it has to be set again after the colour
        // change.
        setBrushColor(pen().color());
        painter->setBrush(brush());
        if (!qFuzzyCompare(m_lastWidth, pen().widthF()))
            makeSegmentLine(m_shapeInitRect);
    }

    // A cached stroke arrives here while it is unfinished or when it was too large for a picture.
    // Unfinished strokes show the borrowed buffer if they have one and are otherwise drawn from
    // their data.
    if (m_usesCache) {
        if (m_pictureComplete) {
            if (m_paintDirectly)
                drawFinishedStroke(*painter);
            else
                painter->drawPixmap(m_strokePictureOrigin, m_strokePicture);
        } else if (m_frontBuffer) {
            // The first paint may come before any drawing into the buffer, and without the wipe it
            // would show another stroke's remains.
            clearLentBuffers();
            painter->drawPixmap(-m_cacheOffset, *m_frontBuffer);
        } else {
            drawFinishedStroke(*painter);
        }
        return;
    }

    // The inks are layers painted in list order, later ones over earlier ones: a pixmap is stamped
    // along the path, a pen strokes it.
    if (t == ToolSelection::T_PEN_FANCY) {
        for (const TextureStamp &stamp : qAsConst(m_penInks)) {
            if (stamp.hasPixmap()) {
                stampAlongPath(stamp.pixmap(), m_path, painter);
            } else {
                painter->setPen(stamp.pen());
                painter->drawPath(m_path);
            }
        }
        return;
    }

    // Cutting the path is allowed only where the cuts cannot be seen: a dash pattern would restart
    // at each piece, other joins and caps would change the ends, and a fill would close each piece
    // into a different area.
    const bool partial = exposed && !option->exposedRect.contains(boundingRect())
                         && pen().style() == Qt::SolidLine && pen().joinStyle() == Qt::RoundJoin
                         && pen().capStyle() == Qt::RoundCap
                         && (brush().style() == Qt::NoBrush || brush().color().alpha() == 0);
    painter->drawPath(partial ? visiblePart(option->exposedRect) : m_path);
    // Line ends restore the painter's pen, brush and transform. The extras change pen and brush
    // without restoring them, so they come last.
    drawLineEnds(painter);
    drawShapeExtras(painter);
}

// The segments that reach the exposed area: a repaint after one move strokes a few segments
// instead of the whole line. With round joins and caps a stroke is the union of one capsule per
// segment, so inside the area the pixels are the same. Curves are kept whole.
QPainterPath BPath::visiblePart(const QRectF &exposed) const
{
    // Half the pen width is what the stroke covers beside its centre line, and 2 more leave room
    // for antialiasing: a pen of 10 reaches 7.
    const double reach = pen().widthF() / 2.0 + 2.0;
    QPainterPath part;
    bool continuing = false;
    QPointF previous;
    for (int i = 0; i < m_path.elementCount(); ++i) {
        const QPainterPath::Element element = m_path.elementAt(i);
        const QPointF here = element;
        if (element.type == QPainterPath::MoveToElement) {
            continuing = false;
        } else if (element.type == QPainterPath::LineToElement) {
            // Growing the box also gives horizontal and vertical segments an area;
            // QRectF::intersects() reports false for a rectangle without one.
            const QRectF box
                    = QRectF(previous, here).normalized().adjusted(-reach, -reach, reach, reach);
            if (box.intersects(exposed)) {
                // A kept segment after a skipped one starts a new subpath. From A-B-C-D with B-C
                // out of reach comes A-B and, separately, C-D, with no line across the gap.
                if (!continuing)
                    part.moveTo(previous);
                part.lineTo(here);
                continuing = true;
            } else {
                continuing = false;
            }
        } else {
            return m_path;
        }
        previous = here;
    }
    return part;
}

void BPath::drawShapeExtras(QPainter *painter)
{
    const int t = objectType();
    const int penWidth = pen().width();
    if (t == ToolSelection::T_SHAPE_CIRCLE) {
        const QRectF bounds = boundingRect();
        const QPointF center = bounds.center();
        if (m_circleShowCenter) {
            painter->setBrush(QBrush(pen().color(), Qt::SolidPattern));
            painter->setPen(Qt::NoPen);
            painter->drawEllipse(center, penWidth / 2.0, penWidth / 2.0);
        }
        if (m_circleShowRadius) {
            const QBrush fill(pen().color(), Qt::SolidPattern);
            painter->setBrush(fill);
            painter->setPen(QPen(fill, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
            // The round cap adds half a pen width, which is subtracted here so that the tip stays
            // in place. With bounds 200 wide and a pen of 10 the line ends 93.44 from the centre
            // and its cap reaches 98.44.
            painter->drawLine(center, QPointF(center.x() + bounds.width() / 2.0 * kRadiusLineFactor
                                                      - penWidth / 2.0,
                                              center.y()));
        }
        return;
    }
    if ((t != ToolSelection::T_SHAPE_TRIANGLE && t != ToolSelection::T_SHAPE_RIGHT_TRIANGLE)
        || !m_triangleShowInscribedCircle)
        return;

    const double x = m_shapeInitRect.x();
    const double y = m_shapeInitRect.y();
    const double w = m_shapeInitRect.width();
    const double h = m_shapeInitRect.height();
    // The corners come from the stored rectangle, not from m_path: the apex is at the top centre,
    // or at the top left for the right triangle, and the base is the bottom edge.
    const QPointF a = t == ToolSelection::T_SHAPE_TRIANGLE ? QPointF(x + w / 2, y) : QPointF(x, y);
    const QPointF b(x, y + h);
    const QPointF c(x + w, y + h);
    const QLineF ab(a, b);
    const QLineF cb(c, b);
    const QLineF ac(a, c);
    const double sideA = ab.length();
    const double sideB = cb.length();
    const double sideC = ac.length();
    const double perimeter = sideA + sideB + sideC;
    if (perimeter <= 0)
        return;
    // Heron's formula gives the area, and the radius is twice the area over the perimeter. Sides
    // 3, 4 and 5 give s = 6, a root of 36 = 6 and a radius of 12 / 12 = 1. The max() keeps
    // rounding in a flat triangle from putting a negative number under the root.
    const double s = perimeter / 2;
    const double radius
            = 2 * std::sqrt(std::max(0.0, s * (s - sideA) * (s - sideB) * (s - sideC))) / perimeter;

    // Both bisectors as lines without ends; their crossing is the circle's centre.
    QLineF fromA = QLineF::fromPolar(w, (ab.angle() + ac.angle()) / 2).translated(a);
    // Averaging works because cb runs from c to b. In a right triangle ab has 270 degrees and cb
    // 180, so the mean is 225, the same line as the true bisector at 45.
    QLineF fromB = QLineF::fromPolar(w, (ab.angle() + cb.angle()) / 2).translated(b);
    QPointF center;
    if (fromA.intersects(fromB, &center) == QLineF::NoIntersection)
        return;
    // Half the pen width is taken off so that the outer edge of the stroke, not its middle,
    // touches the sides.
    const double drawn = radius - pen().widthF() / 2;
    painter->drawEllipse(center, drawn, drawn);
}

// Line ends and stamps.

void BPath::setLineEnd(int position, const QPainterPath &decoration)
{
    // A decoration can reach beyond the line, so the scene is told first and the cached bounds are
    // dropped.
    prepareGeometryChange();
    m_boundsCache = QRectF();
    m_lineEnds.insert(position, decoration);
}

void BPath::drawLineEnds(QPainter *painter) const
{
    const auto start = m_lineEnds.constFind(kLineStart);
    if (start != m_lineEnds.constEnd()) {
        if (m_path.isEmpty()) {
            paintLineEnd(start.value(), painter, QPointF(0, 0), 0);
        } else {
            const QPointF s = m_path.elementAt(0);
            // The direction is measured to the point one decoration length into the path, so on a
            // curve the decoration follows the chord it covers rather than the tangent at the tip.
            const QPointF q = m_path.pointAtPercent(m_path.percentAtLength(start.value().length()));
            paintLineEnd(start.value(), painter, s,
                         qRadiansToDegrees(std::atan2(q.y() - s.y(), q.x() - s.x())));
        }
    }
    const auto end = m_lineEnds.constFind(kLineEnd);
    if (end != m_lineEnds.constEnd()) {
        if (m_path.isEmpty()) {
            paintLineEnd(end.value(), painter, QPointF(0, 0), 0);
        } else {
            const QPointF e = m_path.elementAt(m_path.elementCount() - 1);
            // The same measure taken backwards from the end; on a path shorter than the
            // decoration, max() makes it start from the path's beginning.
            const QPointF q = m_path.pointAtPercent(
                    m_path.percentAtLength(std::max(0.0, m_path.length() - end.value().length())));
            paintLineEnd(end.value(), painter, e,
                         qRadiansToDegrees(std::atan2(e.y() - q.y(), e.x() - q.x())));
        }
    }
}

void BPath::paintLineEnd(const QPainterPath &decoration, QPainter *painter, const QPointF &position,
                         double angle) const
{
    const QTransform savedTransform = painter->transform();
    const QPen savedPen = painter->pen();
    const QBrush savedBrush = painter->brush();
    if (position != QPointF(0, 0))
        painter->translate(position);
    // Decorations grow with the pen but never shrink: width 1 gives factor 1, width 5 gives 3.4,
    // and thinner pens keep the original size. Scaling and turning happen about the decoration's
    // own (0, 0), which therefore lands on the line's end.
    const double scale = pen().widthF() * 0.6 + 0.4;
    if (scale > 1)
        painter->scale(scale, scale);
    if (!qFuzzyIsNull(angle))
        painter->rotate(angle);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(pen().color(), Qt::SolidPattern));
    painter->drawPath(decoration);
    painter->setPen(savedPen);
    painter->setBrush(savedBrush);
    painter->setTransform(savedTransform);
}

void BPath::stampAlongPath(const QPixmap &pixmap, const QPainterPath &path, QPainter *painter)
{
    if (pixmap.isNull() || path.elementCount() == 0 || !painter)
        return;
    // For an even size the centre is the pixel before the middle: a stamp 8 wide is centred on
    // pixel 3, one 9 wide on pixel 4.
    const QPoint center((pixmap.width() - 1) / 2, (pixmap.height() - 1) / 2);
    const double length = path.length();
    // A path without length gets one stamp; stepping along it would never end.
    if (!(length > 0)) {
        painter->drawPixmap(path.pointAtPercent(0) - center, pixmap);
        return;
    }
    // The step is one stamp width as a share of the length, so stamps on a straight line sit edge
    // to edge: width 10 on length 95 gives ten, at 0 to 90. On curves pointAtPercent() is not
    // linear in length, so the spacing varies.
    const double step = pixmap.width() / length;
    for (double t = 0; t <= 1; t += step)
        painter->drawPixmap(path.pointAtPercent(t) - center, pixmap);
}
