#include "functionplotpath.h"

#include <QPainter>
#include <QPen>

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
    painter->drawPath(m_path);
}
