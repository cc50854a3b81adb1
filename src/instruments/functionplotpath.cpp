#include "functionplotpath.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <utility>

namespace {
constexpr double kUprightLength = 64.0;
constexpr double kUprightSlant = 0.05;

// Cuts the segment to the rectangle (Liang-Barsky); false when none of it lies inside.
bool clipSegment(const QRectF &rect, QPointF *a, QPointF *b)
{
    const double dx = b->x() - a->x();
    const double dy = b->y() - a->y();
    double t0 = 0.0;
    double t1 = 1.0;
    const std::pair<double, double> edges[] = {{-dx, a->x() - rect.left()},
                                               {dx, rect.right() - a->x()},
                                               {-dy, a->y() - rect.top()},
                                               {dy, rect.bottom() - a->y()}};
    for (const auto &[p, q] : edges) {
        if (p == 0.0) {
            if (q < 0.0)
                return false;
        } else if (p < 0.0) {
            t0 = qMax(t0, q / p);
        } else {
            t1 = qMin(t1, q / p);
        }
        if (t0 > t1)
            return false;
    }
    const QPointF start = *a;
    *a = start + QPointF(dx, dy) * t0;
    *b = start + QPointF(dx, dy) * t1;
    return true;
}

// The segments of a polyline that lie inside the rectangle, cut to it. Curves are sampled far
// beyond the view and steep ones reach a million pixels off it; only what can be seen is drawn.
QVector<QLineF> visibleSegments(const QPainterPath &path, const QRectF &rect)
{
    QVector<QLineF> segments;
    QPointF previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point(element.x, element.y);
        if (element.type != QPainterPath::MoveToElement) {
            QPointF a = previous;
            QPointF b = point;
            if (clipSegment(rect, &a, &b))
                segments.append(QLineF(a, b));
        }
        previous = point;
    }
    return segments;
}

// The segments joined again into a path wherever one ends where the next begins.
QPainterPath joined(const QVector<QLineF> &segments)
{
    QPainterPath path;
    QPointF end;
    for (int i = 0; i < segments.size(); ++i) {
        const QLineF &segment = segments.at(i);
        if (i == 0 || segment.p1() != end)
            path.moveTo(segment.p1());
        path.lineTo(segment.p2());
        end = segment.p2();
    }
    return path;
}
} // namespace

FunctionPlotPath::FunctionPlotPath(const QColor &colour, double width, double opacity,
                                   QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_colour(colour)
    , m_width(width)
{
    setOpacity(opacity);
}

void FunctionPlotPath::setPath(const QPainterPath &path)
{
    prepareGeometryChange();
    m_path = path;
    update();
}

void FunctionPlotPath::lineTo(const QPointF &point)
{
    prepareGeometryChange();
    m_path.lineTo(point);
    update();
}

QRectF FunctionPlotPath::boundingRect() const
{
    return m_path.boundingRect().adjusted(-m_width, -m_width, m_width, m_width);
}

void FunctionPlotPath::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    QPen pen(m_colour);
    pen.setWidthF(m_width);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    QPaintDevice *device = painter->device();
    bool polyline = true;
    for (int i = 0; i < m_path.elementCount() && polyline; ++i)
        polyline = m_path.elementAt(i).type != QPainterPath::CurveToElement;
    if (!device || !polyline || m_path.elementCount() < 2) {
        painter->drawPath(m_path);
        return;
    }
    // What the device shows, in the path's coordinates, with room for the pen's caps.
    const QRectF shown = painter->worldTransform()
                                 .inverted()
                                 .mapRect(QRectF(0, 0, device->width(), device->height()))
                                 .adjusted(-m_width - 2, -m_width - 2, m_width + 2, m_width + 2);
    const QVector<QLineF> segments = visibleSegments(m_path, shown);
    // Filling one outline of a whole steep curve is many times slower than its segments one by
    // one, whose round caps join them as well; a see-through stroke would darken where they
    // meet, so it stays one path, as does a tap's dot.
    const bool dots = std::any_of(segments.begin(), segments.end(),
                                  [](const QLineF &segment) { return segment.isNull(); });
    if (painter->opacity() >= 1.0 && m_colour.alpha() == 255 && !dots) {
        // Smoothing a long, nearly upright line costs as much as the rest of the curve and
        // shows nothing on it, as across the poles of tan(x): those are drawn plain.
        QVector<QLineF> smooth;
        QVector<QLineF> upright;
        for (const QLineF &segment : segments) {
            const bool plain = qAbs(segment.dy()) > kUprightLength
                               && qAbs(segment.dx()) < qAbs(segment.dy()) * kUprightSlant;
            (plain ? upright : smooth).append(segment);
        }
        painter->drawLines(smooth);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawLines(upright);
        painter->setRenderHint(QPainter::Antialiasing, true);
    } else
        painter->drawPath(joined(segments));
}

#include "moc_functionplotpath.cpp"
