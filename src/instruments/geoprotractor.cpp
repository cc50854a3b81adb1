/*
 * Draws a full-circle protractor into a stored picture and lets its arms be dragged all the way
 * round. One flag picks the scale's start point, from which the numbers of both rings are worked
 * out, and the disc that is tinted also supplies the outline polygon.
 */
#include "geoprotractor.h"

#include <QMouseEvent>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr double kOuterRingInset = 52;
constexpr double kInnerRingInset = 78;
constexpr double kCentreCircle = 20;
constexpr int kNumberPixelSize = 14;
constexpr int kLargeNumberPixelSize = 24;
const QColor kTint(10, 10, 10, 10);

QRectF circle(const QPointF &centre, double radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}
} // namespace

GeoProtractor::GeoProtractor(QWidget *parent)
    : Protractor(parent)
{
    m_kind = 1;
    m_zeroAtLeft = false;
}

void GeoProtractor::renderPicture()
{
    layoutControls();
    const std::unique_ptr<QPainter> picture = beginPicture(&m_scalePicture);
    QPainter *painter = picture.get();
    const QPointF c = QRectF(m_bodyRect).center();
    const double r = kRadius;

    painter->drawEllipse(circle(c, r));
    painter->drawEllipse(circle(c, r - kInnerRingInset));
    painter->drawEllipse(circle(c, kCentreCircle));
    // The ring is open around the four quarter points.
    for (int from : {6, 96, 186, 276})
        painter->drawArc(circle(c, r - kOuterRingInset), from * 16, 78 * 16);

    // Positions are degrees counter-clockwise from the right end; the scale counts from its
    // start point clockwise.
    const int start = m_zeroAtLeft ? 180 : 90;
    for (int position = 0; position < 360; ++position) {
        drawTick(painter, position, r);
        if (position % 10 != 0)
            continue;
        painter->drawLine(onCircle(position, r - kInnerRingInset),
                          onCircle(position, kCentreCircle));
        // Adding 360 keeps the remainder from being negative. With start 90, position 60 gives 330
        // here and 30 as the outer number, so that ring counts clockwise.
        const int fromStart = ((position - start) % 360 + 360) % 360;
        // The modulo makes the start point read 0 and not 360.
        const int outer = (360 - fromStart) % 360;
        const bool quarter = fromStart % 90 == 0;
        drawNumber(painter, position, r - 30, QString::number(outer),
                   quarter ? kLargeNumberPixelSize : kNumberPixelSize, InsideCircle);
        if (quarter)
            continue;
        if (m_zeroAtLeft) {
            // The position itself counts the other way from the outer ring: at 170 the outer
            // number is 10, and the two add up to 180.
            drawNumber(painter, position, r - kInnerRingInset, QString::number(position),
                       kNumberPixelSize, OutsideCircle);
        } else {
            // Half a turn from the outer number: 30 outside reads 210 inside.
            drawNumber(painter, position, r - kInnerRingInset, QString::number((outer + 180) % 360),
                       kNumberPixelSize, OutsideUpsideDown);
        }
    }

    QPainterPath disc;
    disc.addEllipse(circle(c, r));
    // Laid over the finished drawing; an alpha of 10 out of 255 leaves ticks and numbers readable.
    painter->fillPath(disc, kTint);
    painter->end();

    m_penWidth = 3;
    m_outlinePolygon = disc.toFillPolygon();
}

void GeoProtractor::mouseMoveEvent(QMouseEvent *event)
{
    dragWidget(event);
    // The arms may point anywhere round the full circle.
    if (m_draggingHandle)
        dragHandle(event->pos(), false);
}

#include "moc_geoprotractor.cpp"
