/*
 * Builds freehand strokes and paints them, first live and then finished. While the pointer moves,
 * the segment methods extend m_path; the pen and the texture keep settled ink in the back buffer
 * and mirror it to the front one, while stamped tools draw straight into the front buffer. For a
 * finished stroke, the render methods settle the geometry and reserve a picture that
 * drawPendingPicture() paints later from a snapshot, except for the Chinese brush, which is
 * painted at once. Areas too large for a picture set m_paintDirectly instead. An empty m_path
 * marks the first segment, and m_tail holds what is not yet settled.
 */
#include "bpath.h"

#include "base/pathgeometry.h"
#include "core/logger.h"
#include "scopedtimer.h"

#include <QDebug>
#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {
// The pen keeps this many elements of its live tail before it commits the older ones.
constexpr int kTailCommitLength = 10;
// The commit and the kept tail share one element: with 10 elements, 0 to 6 are committed and 6 to
// 9 stay, so the two pieces meet without a gap.
constexpr int kTailKeptElements = 4;
constexpr double kPaintBrushRatio = 0.3;
constexpr double kBrushTipAngle = -45.0;
constexpr double kChineseBrushGrowth = 1.3;
constexpr double kChineseBrushTipRatio = 0.5;
constexpr double kBrushTipSpan = 1.4;
const QString kDrawingDone = QStringLiteral("Drawing done in ");
// Room a live stroke's bounds get beyond what it covers, so that most moves fit inside them.
constexpr double kLiveBoundsSlack = 64.0;

// High-quality antialiasing is an obsolete hint that Qt 5 ignores; plain antialiasing
// gives the same pixels.
const QPainter::RenderHints kAllHints
        = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
const QPainter::RenderHints kPictureHints
        = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

bool verbose()
{
    return Logger::instance()->level() >= Logger::Verbose;
}

int clampSide(double side)
{
    // The cast drops the fraction, so 0.4 becomes 0 and is then raised to 1: a pixmap made with
    // this side has at least one pixel.
    return std::min(BPath::MaxPictureSide, std::max(1, static_cast<int>(side)));
}

// The last brush tip drawn. Strokes of one pen share their tip, so a page of strokes built from
// a document draws it once; painting on a shared copy detaches it.
struct BrushTip
{
    // Size, ratio, angle and colour together form the key of the cached pixmap; a new parameter
    // that changes how the tip looks has to join them and the comparison in makeBrushTip().
    double size = 0.0;
    double ratio = 0.0;
    double angle = 0.0;
    QColor color;
    QPixmap pixmap;
};

BrushTip &lastBrushTip()
{
    // Kept until the process ends, as the stroke buffers are.
    static auto *tip = new BrushTip();
    return *tip;
}
} // namespace

// The line matters as much as the move: QPainterPath counts a path holding only a moveTo as empty,
// and the callers use isEmpty() to recognise a stroke's first segment.
void BPath::startWithDot(QPainterPath &path, const QPointF &start, const QPointF &delta)
{
    path.moveTo(start);
    path.lineTo(start + delta);
}

// While a stroke is drawn its bounds only grow, with room to spare: a move that stays inside
// them repaints just the area it changed instead of the whole stroke.
void BPath::touchLiveArea(const QRectF &area)
{
    if (area.isEmpty())
        return;
    // Bounds of no width and no height mean that nothing was drawn yet. They are replaced rather
    // than united, so that the stroke's bounds do not stretch to wherever that empty rectangle
    // lies.
    const bool unset = m_boundsCache.width() == 0 && m_boundsCache.height() == 0;
    if (unset || !m_boundsCache.contains(area)) {
        // Qt requires this call before the bounds change, as the scene still finds the item by its
        // old ones. A first area from (0, 0) to (10, 10) gives bounds from (-64, -64) to (74, 74).
        prepareGeometryChange();
        const QRectF padded = area.adjusted(-kLiveBoundsSlack, -kLiveBoundsSlack, kLiveBoundsSlack,
                                            kLiveBoundsSlack);
        m_boundsCache = unset ? padded : m_boundsCache.united(padded);
    }
    update(area);
}

QRectF BPath::strokeArea(const QPainterPath &piece) const
{
    // Half the pen lies on each side of the line, and 2 more units leave room for antialiased
    // edges: a pen 6 wide gives a margin of 5.
    const double margin = pen().widthF() / 2.0 + 2.0;
    return piece.controlPointRect().adjusted(-margin, -margin, margin, margin);
}

QRect BPath::tailArea() const
{
    // A null rectangle adds nothing when redrawFrontBuffer() unites it with the previous area.
    if (m_tail.isEmpty())
        return QRect();
    const double margin = pen().widthF() / 2.0 + 2.0;
    // m_cacheOffset takes item coordinates to buffer pixels. The result is rounded outwards, so
    // pixels the tail covers only partly are included.
    return m_tail.controlPointRect()
            .translated(m_cacheOffset)
            .adjusted(-margin, -margin, margin, margin)
            .toAlignedRect();
}

// The front buffer is the back buffer plus the live tail. Only the area the old and the new
// tail cover can differ from the back buffer, so only that area is copied and redrawn.
void BPath::redrawFrontBuffer(const QRect &previousTailArea)
{
    // Measured from the current m_tail, so callers change the tail first and pass in the area it
    // had before. The new area is stored even when there is no buffer to draw on.
    const QRect area = tailArea();
    m_tailArea = area;
    clearLentBuffers();
    if (!m_frontBuffer || !m_backBuffer || m_frontBuffer->isNull())
        return;
    const QRect dirty = (previousTailArea | area) & m_frontBuffer->rect();
    if (dirty.isEmpty())
        return;
    // The dirty area is in buffer pixels, while update() takes item coordinates, hence the offset
    // is taken off again.
    update(QRectF(dirty.translated(-m_cacheOffset)));
    QPainter painter(m_frontBuffer);
    painter.setClipRect(dirty);
    // Source mode also copies transparent pixels, which wipes the old tail; painting over would
    // leave it visible. The mode goes back to SourceOver before the tail is drawn, so its
    // antialiased edges blend with the ink below.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(dirty, *m_backBuffer, dirty);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHints(kAllHints);
    painter.translate(m_cacheOffset);
    painter.setPen(pen());
    painter.drawPath(m_tail);
}

void BPath::addPenSegment(const QRectF &r, const QPointF &lastPosition, const QPointF &position)
{
    Q_UNUSED(lastPosition)
    ScopedTimer timer(kDrawingDone, Logger::Verbose);
    if (verbose())
        qDebug() << "Visible: " << isVisible();
    clearLentBuffers();

    // The first call records just the dot at the corner of r; position is not used until the next
    // call.
    if (m_path.isEmpty()) {
        startWithDot(m_path, r.topLeft(), QPointF(-1, -1));
        if (m_penCache) {
            const QRect previous = m_tailArea;
            m_tail = QPainterPath();
            startWithDot(m_tail, r.topLeft(), QPointF(-1, -1));
            redrawFrontBuffer(previous);
        }
        touchLiveArea(strokeArea(m_path));
        return;
    }

    // Every sample the pointer gives stays in the stroke: smoothing a quick zig-zag would cut
    // off its turning points, and the live tail would no longer match the finished stroke.
    m_path.lineTo(position);
    if (m_penCache)
        m_tail.lineTo(position);
    const int count = m_path.elementCount();
    QPainterPath changed;
    // The last two elements are the line just added, so only its surroundings are repainted,
    // however long the stroke has become.
    changed.moveTo(m_path.elementAt(std::max(0, count - 2)));
    changed.lineTo(m_path.elementAt(count - 1));
    touchLiveArea(strokeArea(changed));
    if (!m_penCache)
        return;

    // Taken before the tail is shortened. This area still covers the elements about to be
    // committed, so redrawFrontBuffer() copies their new ink from the back buffer to the front
    // one.
    const QRect previous = m_tailArea;
    const int k = m_tail.elementCount();
    if (k >= kTailCommitLength) {
        QPainterPath committed;
        committed.moveTo(m_tail.elementAt(0));
        // With k = 10 the loop runs to element 6 inclusive, which is also where the kept tail
        // begins.
        for (int i = 1; i <= k - kTailKeptElements; ++i) {
            const QPainterPath::Element element = m_tail.elementAt(i);
            if (element.type == QPainterPath::MoveToElement)
                committed.moveTo(element);
            else
                committed.lineTo(element);
        }
        if (m_backBuffer && !m_backBuffer->isNull()) {
            QPainter painter(m_backBuffer);
            painter.setRenderHints(kAllHints);
            painter.translate(m_cacheOffset);
            painter.setPen(pen());
            painter.drawPath(committed);
        }
        // Four elements remain after a commit, so six more samples pass before the next one. This
        // bounds the cost of redrawing the tail on each move.
        QPainterPath kept;
        kept.moveTo(m_tail.elementAt(k - kTailKeptElements));
        for (int i = k - kTailKeptElements + 1; i < k; ++i)
            kept.lineTo(m_tail.elementAt(i));
        m_tail = kept;
    }
    redrawFrontBuffer(previous);
}

// Keeps no tail and draws into no buffer: the stroke grows in m_path alone, and the item is asked
// to repaint the part that changed.
void BPath::addHighlighterSegment(const QRectF &r, const QPointF &lastPosition,
                                  const QPointF &position)
{
    Q_UNUSED(lastPosition)
    if (m_path.isEmpty()) {
        startWithDot(m_path, r.topLeft(), QPointF(-1, -1));
        touchLiveArea(strokeArea(m_path));
        return;
    }
    QPainterPath changed;
    // The current position has to be read before m_path is extended, as lineTo() moves it to the
    // new end.
    changed.moveTo(m_path.currentPosition());
    changed.lineTo(position);
    m_path.lineTo(position);
    touchLiveArea(strokeArea(changed));
}

void BPath::addLaserSegment(const QRectF &r, const QPointF &lastPosition, const QPointF &position)
{
    // Set on the pen before the segment is added; the rest is the highlighter's way of growing the
    // path.
    setPenJoinStyle(Qt::RoundJoin);
    setPenCapStyle(Qt::RoundCap);
    addHighlighterSegment(r, lastPosition, position);
}

void BPath::addPolylineSegment(const QRectF &r, const QPointF &lastPosition,
                               const QPointF &position)
{
    // Unlike the pen, the first call does not return here: its segment goes into the tail as well,
    // after the dot.
    if (m_path.isEmpty()) {
        startWithDot(m_path, r.topLeft(), QPointF(1, 1));
        m_tail = QPainterPath();
    }
    // Segments gather in m_tail until stampTail() finds them as long as a stamp; only then do they
    // move into m_path.
    m_tail.moveTo(lastPosition);
    m_tail.lineTo(position);
    stampTail(false);
}

void BPath::rescaleStamp()
{
    // Without a pattern the old stamp is dropped too, so that stampTail() draws nothing instead of
    // a stale image.
    if (m_pattern.isNull()) {
        m_scaledStamp = QPixmap();
        return;
    }
    // m_lastWidth acts as a percentage of the pattern's size: a pattern 50 wide at width 40 gives
    // a stamp 20 wide. Proportions can shift by a pixel, as each side is truncated on its own.
    m_scaledStamp = m_pattern.scaled(clampSide(m_pattern.width() * m_lastWidth / 100.0),
                                     clampSide(m_pattern.height() * m_lastWidth / 100.0),
                                     Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void BPath::drawStamp(QPainter &painter, const QPointF &center) const
{
    drawStamp(painter, center, m_scaledStamp);
}

void BPath::drawStamp(QPainter &painter, const QPointF &center, const QPixmap &stamp)
{
    // The halves are whole-number divisions, so a stamp 5 wide starts 2 units left of its centre.
    painter.drawPixmap(center - QPointF(stamp.width() / 2, stamp.height() / 2), stamp);
}

// Draws stamps along m_tail, then moves the tail into m_path. With force it does so on each call,
// as the brushes need; without it, the tail waits until it is at least one stamp long.
void BPath::stampTail(bool force)
{
    if (!m_usesCache)
        qDebug() << "Error: tool update cache but uses cache is not set.";
    clearLentBuffers();
    const int t = objectType();
    const int wantedWidth = static_cast<int>(m_pattern.width() * m_lastWidth / 100.0);

    if (!force) {
        // A path of two elements is the starting dot alone, and a tail of one element holds no
        // line yet: the pointer is down but has not moved. One stamp is drawn there, so that a tap
        // shows.
        if (t == ToolSelection::T_PEN_MAGIC && m_path.elementCount() == 2
            && m_tail.elementCount() == 1) {
            if (m_scaledStamp.width() != wantedWidth)
                rescaleStamp();
            const QRectF bounds = m_path.boundingRect();
            const QPointF topLeft
                    = bounds.topLeft()
                      - QPointF(m_scaledStamp.width() / 2, m_scaledStamp.height() / 2);
            if (m_frontBuffer && !m_frontBuffer->isNull()) {
                QPainter painter(m_frontBuffer);
                painter.setRenderHints(kAllHints);
                painter.drawPixmap(topLeft + m_cacheOffset, m_scaledStamp);
            }
            touchLiveArea(QRectF(topLeft, m_scaledStamp.size()));
            m_lastWidth = pen().widthF();
            return;
        }
        // Returning here leaves m_tail as it is, so short moves add up over several calls instead
        // of being lost.
        if (m_tail.length() < m_scaledStamp.width())
            return;
    }

    // These three tools keep the stamp they were given; scaling it by m_lastWidth as a percentage
    // would spoil a brush tip, which is already drawn at its final size.
    if (t != ToolSelection::T_SHAPE_FREE && t != ToolSelection::T_PEN_PAINT_BRUSH
        && t != ToolSelection::T_PEN_CHINESE_BRUSH && m_scaledStamp.width() != wantedWidth)
        rescaleStamp();

    // A fraction of the tail's length. A stamp 20 wide on a tail of 50 gives 0.4, so stamps land
    // at 0.4 and 0.8. When forced, a tail whose bounds have a diagonal of 50 gives 0.02, about one
    // stamp per unit. A forced tail without extent gives infinity, which the test below turns
    // away.
    const double step = force ? 1.0
                                        / QLineF(m_tail.boundingRect().topLeft(),
                                                 m_tail.boundingRect().bottomRight())
                                                  .length()
                              : m_scaledStamp.width() / m_tail.length();
    // A stamp without width would never move along the tail.
    if (step > 0.0 && step <= 1.0 && m_frontBuffer && !m_frontBuffer->isNull()
        && !m_scaledStamp.isNull()) {
        QPainter painter(m_frontBuffer);
        painter.setRenderHints(kAllHints);
        painter.translate(m_cacheOffset);
        for (double at = step; at <= 1.0; at += step)
            drawStamp(painter, m_tail.pointAtPercent(at));
    }

    // A stamp is centred on the line and reaches half its size beyond it; one more unit covers
    // rounding.
    const double halfWidth = m_scaledStamp.width() / 2.0 + 1.0;
    const double halfHeight = m_scaledStamp.height() / 2.0 + 1.0;
    // The tail joins the path even when nothing could be stamped, for instance without a front
    // buffer, so the finished stroke still has its whole geometry.
    m_path.addPath(m_tail);
    // The first stamps also cover the dot the stroke started with.
    const QPainterPath &covered = m_path.elementCount() <= 6 ? m_path : m_tail;
    touchLiveArea(covered.boundingRect().adjusted(-halfWidth, -halfHeight, halfWidth, halfHeight));
    m_tail = QPainterPath();
    m_lastWidth = pen().widthF();
}

QPainterPath BPath::brushSegmentPath(const QRectF &r, const QPointF &lastPosition,
                                     const QPointF &position) const
{
    Q_UNUSED(lastPosition)
    QPainterPath piece;
    if (m_path.isEmpty())
        startWithDot(piece, r.topLeft(), QPointF(-1, -1));
    else
        piece.lineTo(position);
    return piece;
}

void BPath::addBrushSegment(const QRectF &r, const QPointF &lastPosition, const QPointF &position)
{
    // m_path stays empty until stampTail() adds the first tail, so this test and the one in
    // brushSegmentPath() agree within one call.
    if (m_path.isEmpty())
        m_tail = QPainterPath();
    // A null point means that no brush segment has ended yet, so the first one starts from
    // lastPosition.
    if (m_lastBrushPoint == QPointF())
        m_lastBrushPoint = lastPosition;
    m_tail.moveTo(m_lastBrushPoint);
    m_tail = appendFlattened(m_tail, brushSegmentPath(r, lastPosition, position), true);
    // The next tail starts where this one ended, which joins the pieces although stampTail()
    // empties m_tail each time.
    m_lastBrushPoint = m_tail.elementAt(m_tail.elementCount() - 1);
    stampTail(true);
}

void BPath::makeBrushTip(double size, double ratio, double angle)
{
    // Written as a negation so that NaN is refused as well. The previous m_pattern and
    // m_scaledStamp then stay in use.
    if (!(size > 0.0)) {
        qDebug() << "Error creating paint brush with size of 0.";
        return;
    }
    BrushTip &last = lastBrushTip();
    const QColor color = pen().color();
    // Comparing the doubles exactly is enough: a stroke with the same pen passes the same values,
    // and a mismatch only costs drawing the tip again.
    if (!last.pixmap.isNull() && last.size == size && last.ratio == ratio && last.angle == angle
        && last.color == color) {
        m_pattern = last.pixmap;
        m_scaledStamp = last.pixmap;
        return;
    }
    // The square is larger than the ellipse, so the tip fits at any angle: size 20 gives a side of
    // 28.
    const int side = clampSide(size * kBrushTipSpan);
    QPixmap tip(side, side);
    tip.fill(Qt::transparent);
    QPainter painter(&tip);
    painter.setRenderHints(kPictureHints);
    const double half = side / 2.0;
    // The steps apply to a point in reverse order: the centre goes to the origin, the turn happens
    // there, and the result moves back. Turning without them would swing the tip around the
    // pixmap's corner.
    QTransform turn;
    turn.translate(half, half);
    turn.rotate(angle);
    turn.translate(-half, -half);
    painter.setWorldTransform(turn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    // The height is the full size and the width a share of it: size 20 at ratio 0.3 gives an
    // ellipse 6 wide and 20 high before the turn.
    painter.drawEllipse(QRectF(half - size * ratio / 2.0, half - size / 2.0, size * ratio, size));
    // Painting ends before the pixmap is shared between the cache, m_pattern and m_scaledStamp.
    painter.end();
    last.size = size;
    last.ratio = ratio;
    last.angle = angle;
    last.color = color;
    last.pixmap = tip;
    m_pattern = tip;
    m_scaledStamp = tip;
}

namespace {
// The convex hull of the points, counter-clockwise in the plane's own sense (monotone chain):
// each hull added to one outline turns the same way, so a non-zero fill shows their union.
QPolygonF convexHull(QVector<QPointF> points)
{
    // The chain needs the points from left to right, with ties in x settled by y.
    std::sort(points.begin(), points.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    if (points.size() < 3)
        return QPolygonF(points);
    // Positive when the way from o over a to b turns counter-clockwise, zero when the three lie on
    // one line.
    const auto cross = [](const QPointF &o, const QPointF &a, const QPointF &b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QVector<QPointF> hull(2 * points.size());
    int k = 0;
    for (int i = 0; i < points.size(); ++i) {
        // Drops the last corner while it would make a wrong turn or no turn, which also removes
        // duplicates and points along an edge. From (0,0), (0,2), (1,1), (2,0) and (2,2), this
        // pass keeps (0,0), (2,0) and (2,2).
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The way back starts at the last point but one, as the last already ends the first chain. The
    // limit k + 1 keeps this pass from removing corners of that chain.
    for (int i = points.size() - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The second pass ends on the point the first began with, so the repeated corner is cut off.
    hull.resize(k - 1);
    return QPolygonF(hull);
}

// The elliptic tip makeBrushTip() paints, size high and size * ratio wide, turned by angle
// degrees, as points around centre.
QVector<QPointF> tipPoints(const QPointF &centre, double size, double ratio, double angle)
{
    constexpr int kTipCorners = 16;
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(angle);
    QVector<QPointF> points;
    points.reserve(kTipCorners);
    for (int i = 0; i < kTipCorners; ++i) {
        const double at = 2.0 * M_PI * i / kTipCorners;
        // The point is placed around the origin, turned, then moved to the centre. Size 20 at
        // ratio 0.3 gives half-axes of 3 and 10.
        points << turn.map(QPointF(size * ratio / 2.0 * std::cos(at), size / 2.0 * std::sin(at)));
    }
    return points;
}
} // namespace

// Gives the area a brush stroke covers as one path, or an empty path for other tools. It works on
// local copies of the end width and the angle, so calling it does not change how the stroke
// renders later.
QPainterPath BPath::brushOutline() const
{
    const int t = objectType();
    const bool chinese = t == ToolSelection::T_PEN_CHINESE_BRUSH;
    if ((!chinese && t != ToolSelection::T_PEN_PAINT_BRUSH) || m_path.isEmpty())
        return QPainterPath();
    const double width = pen().widthF();
    const double length = m_path.length();
    double start = width;
    double end = width;
    double ratio = kPaintBrushRatio;
    double angle = kBrushTipAngle;
    if (chinese) {
        // As renderChineseBrushPicture() tapers it, without settling anything itself.
        start = kChineseBrushGrowth * width;
        end = m_endStrokeWidth;
        // Without a usable end width the taper follows the length: a pen 10 wide ends at 9 after
        // 100 units, and at 1 from 200 units on.
        if (qAbs(end) < 1e-12 || end < 0)
            end = length < 200 ? (1.0 - length * 0.001) * width : 0.1 * width;
        ratio = kChineseBrushTipRatio;
        angle = m_brushAngle;
        // Once updateBrushStartAngle() has run, m_brushAngle already includes the starting
        // direction; subtracting it again would turn the tip twice.
        if (!m_brushAngleFixed && m_path.elementCount() > 3)
            angle -= QLineF(m_path.elementAt(0), m_path.pointAtPercent(0.01)).angle();
    }
    // The tip moved in a straight line between two points covers the hull of its two places
    // (its size changes evenly on the way), so the hulls of neighbours make the stroke; a long
    // stroke takes fewer, farther points, to stay a few thousand corners.
    constexpr double kMostSteps = 1000.0;
    // A stroke of 500 units is sampled every 2 units, one of 5000 every 5.
    const double spacing = std::max(2.0, length / kMostSteps);
    const QVector<QPointF> along = pointsAlongPath(m_path, spacing);
    const auto sizeAt = [&](int index) {
        // Capped at 1 so that no sample goes past the end width. Going from 13 to 9, the middle of
        // the stroke gets 11.
        const double at = length > 0.0 ? std::min(1.0, index * spacing / length) : 0.0;
        return (start - end) * (1.0 - at) + end;
    };
    QPainterPath outline;
    // Neighbouring hulls overlap, and the default odd-even rule would leave holes where they do.
    outline.setFillRule(Qt::WindingFill);
    // The loop below needs pairs, so a stroke of a single point is given the outline of one tip.
    if (along.size() == 1)
        outline.addPolygon(convexHull(tipPoints(along.first(), start, ratio, angle)));
    for (int i = 1; i < along.size(); ++i) {
        const QPolygonF hull = convexHull(tipPoints(along.at(i - 1), sizeAt(i - 1), ratio, angle)
                                          + tipPoints(along.at(i), sizeAt(i), ratio, angle));
        outline.addPolygon(hull);
        outline.closeSubpath();
    }
    return outline;
}

void BPath::updateBrushStartAngle()
{
    if (m_brushAngleFixed)
        return;
    // QLineF measures angles counter-clockwise and QTransform::rotate() turns clockwise on screen,
    // so subtracting makes the tip follow the direction of the stroke's first hundredth.
    if (m_path.elementCount() > 3)
        m_brushAngle -= QLineF(m_path.elementAt(0), m_path.pointAtPercent(0.01)).angle();
    // Set for short paths too, so the angle is settled once and later renders keep it.
    m_brushAngleFixed = true;
}

void BPath::addTextureSegment(const QRectF &r, const QPointF &lastPosition, const QPointF &position)
{
    // The band is the stroke of the centre line, which holds one subpath per move; the stroke
    // of each subpath is its own part of the band. So each move strokes and draws only the
    // part it adds, instead of the whole band again, which took hundreds of milliseconds a
    // move on long strokes.
    const bool bandMatchesLine = !m_path.isEmpty() || m_texturedLine.isEmpty();
    QPainterPath added;
    if (m_texturedLine.isEmpty()) {
        startWithDot(m_texturedLine, r.topLeft(), QPointF(-1, -1));
        startWithDot(added, r.topLeft(), QPointF(-1, -1));
    }
    // The moveTo() gives each move its own subpath, which lets its band be stroked apart from the
    // rest.
    m_texturedLine.moveTo(lastPosition);
    m_texturedLine.lineTo(position);
    added.moveTo(lastPosition);
    added.lineTo(position);

    QPainterPathStroker stroker;
    stroker.setWidth(pen().width());
    const QPainterPath addedBand = stroker.createStroke(bandMatchesLine ? added : m_texturedLine);
    // When m_path was empty while the centre line already had content, the band is rebuilt from
    // the whole line; otherwise only the new part is appended.
    if (bandMatchesLine) {
        m_path.addPath(addedBand);
        // addPath() adds elements but leaves the fill rule of m_path alone, so it is carried over
        // here.
        m_path.setFillRule(addedBand.fillRule());
    } else {
        m_path = addedBand;
    }
    // The pattern reaches the band through the pen's brush, so this has to precede the drawing
    // below, which uses pen().
    brushRef() = QBrush(m_pattern);
    penRef().setBrush(brush());
    touchLiveArea(strokeArea(addedBand));

    clearLentBuffers();
    if (!m_backBuffer || m_backBuffer->isNull() || !m_frontBuffer || m_frontBuffer->isNull())
        return;
    QPainter back(m_backBuffer);
    back.setPen(pen());
    back.setRenderHints(kAllHints);
    back.translate(m_cacheOffset);
    back.drawPath(addedBand);
    // The back buffer is read as a pixmap further down, so its painter is closed first.
    back.end();

    // The back buffer changed only where the new part lies; the front buffer mirrors it there.
    const double margin = pen().widthF() / 2.0 + 2.0;
    const QRect dirty = addedBand.controlPointRect()
                                .translated(m_cacheOffset)
                                .adjusted(-margin, -margin, margin, margin)
                                .toAlignedRect()
                        & m_frontBuffer->rect();
    if (dirty.isEmpty())
        return;
    QPainter front(m_frontBuffer);
    front.setCompositionMode(QPainter::CompositionMode_Source);
    front.drawPixmap(dirty, *m_backBuffer, dirty);
}

// Finished-stroke renderers.

bool BPath::beginPicture(const QRect &area)
{
    // Cancels a reserved picture, which drawPendingPicture() would otherwise paint over this one.
    m_picturePending = false;
    // False tells the caller not to paint: the area is empty or a side exceeds the limit, and
    // m_directArea keeps it for painting without a picture.
    if (area.width() > MaxPictureSide || area.height() > MaxPictureSide || area.isEmpty()) {
        m_strokePicture = QPixmap();
        m_paintDirectly = true;
        m_directArea = area;
        return false;
    }
    m_paintDirectly = false;
    m_directArea = QRect();
    m_strokePicture = QPixmap(area.size());
    // A new QPixmap has undefined content, so it is cleared before anything is painted.
    m_strokePicture.fill(Qt::transparent);
    m_strokePictureOrigin = area.topLeft();
    return true;
}

bool BPath::reservePicture(const QRect &area, const QPixmap &stamp)
{
    m_picturePending = false;
    m_strokePicture = QPixmap();
    if (area.width() > MaxPictureSide || area.height() > MaxPictureSide || area.isEmpty()) {
        m_paintDirectly = true;
        m_directArea = area;
        return false;
    }
    m_paintDirectly = false;
    m_directArea = QRect();
    m_strokePictureOrigin = area.topLeft();
    m_pendingArea = area;
    // Path, pen and stamp are kept as they are now, so later changes to the stroke do not alter
    // the picture. Qt shares their data until one side changes, which keeps this cheap.
    m_pendingPath = m_path;
    m_pendingPen = pen();
    m_pendingStamp = stamp;
    m_picturePending = true;
    return true;
}

void BPath::drawPendingPicture() const
{
    if (!m_picturePending)
        return;
    // Cleared before painting, so the reserved picture is drawn once and later calls return at the
    // test above.
    m_picturePending = false;
    m_strokePicture = QPixmap(m_pendingArea.size());
    m_strokePicture.fill(Qt::transparent);
    QPainter painter(&m_strokePicture);
    // Moves the area's corner to the pixmap's origin: with an area at (100, 50), that item point
    // lands on pixel (0, 0).
    painter.translate(-m_pendingArea.topLeft());
    switch (objectType()) {
    case ToolSelection::T_PEN_TEXTURE:
        drawTextureStroke(painter, m_pendingPath, m_pendingPen, m_pendingStamp);
        break;
    case ToolSelection::T_PEN_PAINT_BRUSH:
        drawStampedStroke(painter, m_pendingPath, m_pendingStamp);
        break;
    case ToolSelection::T_PEN_MAGIC:
        drawMagicStroke(painter, m_pendingPath, m_pendingStamp);
        break;
    // The Chinese brush has no case, as renderChineseBrushPicture() paints its picture itself and
    // reserves none.
    default:
        drawPenStroke(painter, m_pendingPath, m_pendingPen);
        break;
    }
    painter.end();
    m_pendingPath = QPainterPath();
    m_pendingStamp = QPixmap();
}

void BPath::drawPenStroke(QPainter &painter, const QPainterPath &path, const QPen &pen)
{
    painter.setPen(pen);
    // A brush left on the painter would fill the inside of the path.
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHints(kPictureHints);
    painter.drawPath(path);
}

void BPath::drawTextureStroke(QPainter &painter, const QPainterPath &path, const QPen &pen,
                              const QPixmap &pattern)
{
    QPen texturePen = pen;
    texturePen.setBrush(QBrush(pattern));
    painter.setPen(texturePen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHints(kPictureHints);
    painter.drawPath(path);
}

void BPath::drawStampedStroke(QPainter &painter, const QPainterPath &path, const QPixmap &stamp)
{
    if (stamp.isNull())
        return;
    painter.setRenderHints(kPictureHints);
    const QVector<QPointF> points = pointsAlongPath(path, 1.0);
    for (const QPointF &point : points)
        drawStamp(painter, point, stamp);
}

// Expects the end width and the angle to be settled, as renderChineseBrushPicture() does
// beforehand.
void BPath::drawChineseBrushStroke(QPainter &painter)
{
    const double big = kChineseBrushGrowth * pen().widthF();
    const double end = m_endStrokeWidth;
    const double length = m_path.length();
    painter.setRenderHints(kPictureHints);
    const QVector<QPointF> points = pointsAlongPath(m_path, 1.0);
    for (int d = 0; d < points.size(); ++d) {
        const double t = length > 0.0 ? std::min(1.0, d / length) : 0.0;
        // Each point gets a tip of its own size, going evenly from the start width to the end
        // width. This replaces m_pattern and m_scaledStamp on the way, so afterwards they hold the
        // last tip drawn.
        makeBrushTip((big - end) * (1.0 - t) + end, kChineseBrushTipRatio, m_brushAngle);
        drawStamp(painter, points.at(d));
    }
}

void BPath::drawMagicStroke(QPainter &painter, const QPainterPath &path, const QPixmap &stamp)
{
    painter.setRenderHints(kAllHints);
    QPainterPath tail;
    bool stamped = false;
    const int stampWidth = stamp.width();
    // The test on stampWidth also keeps the step below from being zero, which would make the inner
    // loop endless.
    for (int i = 1; i < path.elementCount() && stampWidth > 0; ++i) {
        tail.moveTo(path.elementAt(i - 1));
        tail.lineTo(path.elementAt(i));
        const double tailLength = tail.length();
        if (tailLength < stampWidth)
            continue;
        // A stamp 20 wide on a tail of 50 gives stamps at 0, 0.4 and 0.8. The next tail starts
        // where this one ended.
        const double step = stampWidth / tailLength;
        for (double at = 0.0; at < 1.0; at += step)
            drawStamp(painter, tail.pointAtPercent(at), stamp);
        stamped = true;
        tail = QPainterPath();
    }
    // A stroke shorter than one stamp still shows one, so a tap does not vanish when it is
    // finished.
    if (!stamped || path.elementCount() == 1)
        drawStamp(painter, path.boundingRect().topLeft(), stamp);
}

void BPath::drawFinishedStroke(QPainter &painter)
{
    switch (objectType()) {
    case ToolSelection::T_PEN_TEXTURE:
        drawTextureStroke(painter, m_path, pen(), m_pattern);
        break;
    case ToolSelection::T_PEN_PAINT_BRUSH:
        drawStampedStroke(painter, m_path, m_scaledStamp);
        break;
    case ToolSelection::T_PEN_CHINESE_BRUSH:
        drawChineseBrushStroke(painter);
        break;
    case ToolSelection::T_PEN_MAGIC:
        drawMagicStroke(painter, m_path, m_scaledStamp);
        break;
    default:
        drawPenStroke(painter, m_path, pen());
        break;
    }
}

void BPath::renderPenPicture()
{
    if (m_path.isEmpty())
        return;
    const double width = pen().widthF();
    const QRect area = m_path.boundingRect().adjusted(-width, -width, width, width).toAlignedRect();
    reservePicture(area);
}

void BPath::renderTexturePicture()
{
    if (m_texturedLine.isEmpty())
        return;
    QPainterPathStroker stroker;
    stroker.setWidth(pen().width());
    // The band is rebuilt in one go from the whole centre line, replacing the parts gathered while
    // drawing.
    m_path = stroker.createStroke(m_texturedLine);
    const double width = pen().widthF();
    const QRect area = m_path.boundingRect().adjusted(-width, -width, width, width).toAlignedRect();
    brushRef() = QBrush(m_pattern);
    penRef().setBrush(brush());
    reservePicture(area, m_pattern);
}

void BPath::renderPaintBrushPicture()
{
    if (m_path.isEmpty())
        return;
    // The tip comes first because the area below is measured from m_scaledStamp.
    makeBrushTip(pen().widthF(), kPaintBrushRatio, kBrushTipAngle);
    m_lastWidth = pen().widthF();
    const QRect bounds = m_path.boundingRect().toAlignedRect();
    // Leaves half a stamp around the path: bounds of 100 by 40 with a stamp 28 wide and high give
    // 128 by 68, starting 14 further left and up.
    const QRect area(bounds.topLeft()
                             - QPoint(m_scaledStamp.width() / 2, m_scaledStamp.height() / 2),
                     bounds.size() + m_scaledStamp.size());
    reservePicture(area, m_scaledStamp);
}

void BPath::renderChineseBrushPicture()
{
    if (m_path.isEmpty())
        return;
    const double width = pen().widthF();
    const double big = kChineseBrushGrowth * width;
    // A width given or settled earlier is kept, so rendering again after the stroke changed does
    // not alter its taper.
    if (qAbs(m_endStrokeWidth) < 1e-12 || m_endStrokeWidth < 0) {
        const double length = m_path.length();
        m_endStrokeWidth = length < 200 ? (1.0 - length * 0.001) * width : 0.1 * width;
    }
    m_scaledStamp = QPixmap(clampSide(width), clampSide(width));
    // The angle has to be settled before the tip is made with it.
    updateBrushStartAngle();
    makeBrushTip(big, kChineseBrushTipRatio, m_brushAngle);
    const QRect bounds = m_path.boundingRect().toAlignedRect();
    const QRect area(bounds.topLeft()
                             - QPoint(m_scaledStamp.width() / 2, m_scaledStamp.height() / 2),
                     bounds.size() + m_scaledStamp.size());
    if (beginPicture(area)) {
        QPainter painter(&m_strokePicture);
        painter.translate(-m_strokePictureOrigin);
        drawChineseBrushStroke(painter);
    }
    m_lastWidth = width;
    update();
    m_pictureComplete = true;
    releaseCacheSlot();
}

void BPath::renderMagicPicture()
{
    if (m_pattern.isNull() || m_path.isEmpty())
        return;
    // rescaleStamp() scales by m_lastWidth, so the pen's width is stored first.
    m_lastWidth = pen().widthF();
    rescaleStamp();
    const QRect bounds = m_path.boundingRect().toAlignedRect();
    const QRect area(bounds.topLeft()
                             - QPoint(m_scaledStamp.width() / 2, m_scaledStamp.height() / 2),
                     bounds.size() + m_scaledStamp.size());
    reservePicture(area, m_scaledStamp);
}
