/*
 * Draws a chart as pie, bars, lines, bubbles or area from a record it reads in place and does not
 * own. The first paint with data runs computeLayout, which measures text with the painter, picks a
 * round axis step and stores the plot's origin, height and scale; setData makes it run again. The
 * axis charts then turn a value v into the height m_zeroY - v * m_scale and a label index into a
 * slot of the plot's width, and draw the grid over their shapes.
 */
#include "chartitem.h"

#include "chartdata.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRadialGradient>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kNearZero = 1e-12;
constexpr int kFullCircle = 5760; // sixteenths of a degree
// Qt counts pie angles counter-clockwise from three o'clock, so the top is 90 * 16 = 1440.
constexpr int kTwelveOClock = 1440;
constexpr double kTickLabelBoxHeight = 40.0;

// Equal to about one part in 1e12 of the smaller magnitude. Zero therefore matches only zero: for
// 0 and 1e-20 the left side is 0 and the right side is positive.
bool fuzzyEqual(double a, double b)
{
    return std::min(std::abs(a), std::abs(b)) >= std::abs(a - b) * 1e12;
}

// Toward zero as int() does, but a value past what an int holds, from a chart of huge values,
// stops at the nearest int, and one that is no number is 0.
int truncated(double value)
{
    if (!(value == value))
        return 0;
    // Converting a double outside the int range is undefined in C++, so the clamp comes before the
    // cast.
    return int(std::clamp(value, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

// Any range of values is shown with a handful of grid lines; more only come from values so far
// apart that their difference is no number any more.
constexpr int kMostTicks = 20;
} // namespace

// With step 2.5, 7 gives c = 5 and so 7.5, while 5 equals its c and stays 5. The fuzzy test keeps
// rounding noise in a value already on a step from adding a whole step more.
double ceilToStep(double value, double step)
{
    if (value >= 0 || truncated(value / step) != 0) {
        const double c = truncated(value / step) * step;
        return fuzzyEqual(c, value) ? value : c + step;
    }
    return value;
}

// Mirror image for the lower end: with step 2.5, -2 gives c = 0 and so -2.5.
double floorToStep(double value, double step)
{
    if (value <= 0 || truncated(value / step) != 0) {
        const double c = truncated(value / step) * step;
        return fuzzyEqual(c, value) ? value : c - step;
    }
    return value;
}

ChartItem::ChartItem(QGraphicsItem *parent, ChartData *data)
    : QGraphicsWidget(parent)
    , m_data(data)
{
    setGraphicsItem(this);
}

// The record must outlive its use here, since painting reads it. Measuring needs a painter, so the
// layout is only marked stale until the next paint.
void ChartItem::setData(ChartData *data)
{
    m_data = data;
    m_layoutComputed = false;
}

void ChartItem::setChartSize(const QSizeF &size)
{
    m_chartSize = size;
    setMinimumSize(size);
    updateGeometry();
}

QSizeF ChartItem::sizeHint(Qt::SizeHint which, const QSizeF &constraint) const
{
    switch (which) {
    case Qt::MinimumSize:
    case Qt::PreferredSize:
        return m_chartSize;
    case Qt::MaximumSize:
        return QSizeF(10000, 10000);
    default:
        return constraint;
    }
}

void ChartItem::setGeometry(const QRectF &rect)
{
    // boundingRect comes from geometry(), so the scene must hear of the change before the base
    // class applies it.
    prepareGeometryChange();
    QGraphicsWidget::setGeometry(rect);
    setPos(rect.topLeft());
}

QRectF ChartItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), geometry().size());
}

void ChartItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!m_data)
        return;
    if (!m_layoutComputed)
        computeLayout(painter);
    const QSizeF size = geometry().size();
    // An item of 300 by 200 asks for 300 by 300: the longer side becomes the minimum size, which
    // sizeHint reports through m_chartSize.
    if (size.width() != size.height()) {
        const double side = std::max(size.width(), size.height());
        m_chartSize = QSizeF(side, side);
        setMinimumSize(m_chartSize);
        emit geometryChanged();
    }
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    switch (m_data->type) {
    case ChartData::Pie:
        drawPie(painter);
        break;
    case ChartData::Bar:
        drawBars(painter);
        break;
    case ChartData::Lines:
        drawLines(painter);
        break;
    case ChartData::Bubbles:
        drawBubbles(painter);
        break;
    case ChartData::Area:
        drawArea(painter);
        break;
    default:
        break;
    }
}

int ChartItem::positionCount() const
{
    return std::min(m_data->labels.size(), m_data->values.size());
}

double ChartItem::slotWidth() const
{
    // Slots are shared out by label, even where a label has no value: 300 of width and 4 labels
    // give 75 each. Without labels the whole width is one slot.
    const int n = m_data ? m_data->labels.size() : 0;
    return n > 0 ? m_plotWidth / n : m_plotWidth;
}

double ChartItem::slotCentre(int position) const
{
    const double width = slotWidth();
    return m_originX + position * width + width / 2;
}

int ChartItem::elideWidth() const
{
    // Labels stand upright, with their lines stacked across the slot. A slot of 75 holds 5 lines
    // of height 15, each 60 long, so 300 of text fits before it is shortened. m_plotWidth and
    // m_labelHeight must be set first.
    return m_labelHeight > 0 ? truncated(m_labelBoxWidth * slotWidth() / m_labelHeight) : 0;
}

// The order matters: tick texts fix the plot's width and so the slot width, which decides how far
// category labels are shortened; their extent then fixes the plot's height and the scale. A pie
// skips the axis part.
void ChartItem::computeLayout(QPainter *painter)
{
    const double width = geometry().width();
    const double height = geometry().height();
    m_minimumValue = 2147483647.0;
    m_maximumValue = -2147483648.0;
    m_tickLabelWidth = 0;
    m_categoryLabelExtent = 0;
    const bool axes = m_data->type != ChartData::Pie;
    double span = 1.0;

    if (axes) {
        for (double value : qAsConst(m_data->values)) {
            m_minimumValue = std::min(m_minimumValue, value);
            m_maximumValue = std::max(m_maximumValue, value);
        }
        if (m_data->values.isEmpty())
            m_minimumValue = m_maximumValue = 0.0;
        // The range is counted from zero unless both signs occur: 3 to 7 has range 7, -5 to -2 has
        // 5, and -2 to 8 has 10.
        double range = m_minimumValue >= 0   ? m_maximumValue
                       : m_maximumValue <= 0 ? -m_minimumValue
                                             : m_maximumValue - m_minimumValue;
        // All values zero: a unit axis, so that the grid still has a scale.
        // Values of both signs near the ends of the numbers: their range is the largest number.
        if (!std::isfinite(range))
            range = std::numeric_limits<double>::max();
        if (!(range > kNearZero))
            range = 1.0;
        // p is the logarithm rounded to the nearest whole number. Truncation would round a
        // negative one the wrong way, so a shifts it above zero first: range 0.03 gives l = -1.52,
        // a = -2 and p = -2.
        const double l = std::log10(range);
        int p = 0;
        if (l >= 0) {
            p = truncated(l + 0.5);
        } else {
            const int a = truncated(l - 1);
            p = a + truncated(l - a + 0.5);
        }
        // Half a power of ten, halved or doubled until fewer than five steps cover the range.
        // Range 7 starts at 5 and is halved to 2.5, as 7 / 2.5 = 2.8; range 30 starts at 5 and is
        // doubled to 10.
        m_step = std::pow(10.0, p) * 0.5;
        if (range / m_step <= 4)
            m_step *= 0.5;
        while (range / m_step >= 5)
            m_step *= 2;

        // A step past the largest value of all ends the axis at that value.
        m_axisMaximum
                = std::min(ceilToStep(m_maximumValue, m_step), std::numeric_limits<double>::max());
        m_axisMinimum = std::max(floorToStep(m_minimumValue, m_step),
                                 std::numeric_limits<double>::lowest());
        // Values of one sign still get an axis that reaches zero, because bars and areas grow from
        // the zero line.
        if (m_axisMaximum < 0 || std::abs(m_axisMaximum) <= kNearZero)
            m_axisMaximum = 0;
        if (m_axisMinimum > 0 || std::abs(m_axisMinimum) <= kNearZero)
            m_axisMinimum = 0;
        span = m_minimumValue >= 0   ? m_axisMaximum
               : m_maximumValue <= 0 ? std::abs(m_axisMinimum)
                                     : std::abs(m_axisMinimum) + m_axisMaximum;
        if (!(span > kNearZero))
            span = m_step;
        const int ticks = std::min(truncated(span / m_step), kMostTicks);
        for (int j = 0; j <= ticks; ++j) {
            const QString text = QString::number(j * m_step + m_axisMinimum, 'g', 6);
            const QRectF measured = painter->boundingRect(
                    QRectF(0, 0, m_labelBoxWidth, kTickLabelBoxHeight),
                    Qt::AlignLeft | Qt::AlignHCenter | Qt::TextWrapAnywhere, text);
            m_tickLabelWidth = std::max(m_tickLabelWidth, measured.width());
        }
        m_plotWidth = width - m_tickLabelWidth - 10;
        const double slot = slotWidth();

        m_labelHeight = 0;
        for (const QString &label : qAsConst(m_data->labels)) {
            if (label.isEmpty())
                continue;
            m_labelHeight = painter->boundingRect(QRectF(0, 0, m_labelBoxWidth, truncated(slot)),
                                                  Qt::AlignLeft, label)
                                    .height();
            break;
        }
        // Without a label to measure, 1.5 times the point size stands in, 18 for a 12 point font.
        // pointSizeF is negative for a font sized in pixels, so the metrics serve there.
        if (std::abs(m_labelHeight) <= kNearZero) {
            const double points = painter->font().pointSizeF();
            m_labelHeight = points > 0 ? points * 1.5 : QFontMetricsF(painter->font()).height();
        }
        const QFontMetricsF metrics(painter->font());
        // Labels are drawn turned by 90 degrees, so their measured width is the height they need
        // below the plot.
        for (const QString &label : qAsConst(m_data->labels)) {
            const QString elided = metrics.elidedText(label, Qt::ElideRight, elideWidth());
            const QRectF measured = painter->boundingRect(
                    QRectF(0, 0, m_labelBoxWidth, truncated(slot)),
                    Qt::TextWrapAnywhere | Qt::AlignHCenter | Qt::AlignVCenter, elided);
            m_categoryLabelExtent = std::max(m_categoryLabelExtent, measured.width());
        }
    }

    m_originX = m_tickLabelWidth + 10;
    m_plotHeight = height - m_categoryLabelExtent - 20;
    m_baseY = m_plotHeight;

    if (axes) {
        // For an axis from -2.5 to 10 on a plot 250 high, zero lies at 250 - 2.5 / 12.5 * 250 =
        // 200 and the scale is 20, so the value 8 is drawn at 40.
        if (m_minimumValue >= 0)
            m_zeroY = m_plotHeight;
        else if (m_maximumValue <= 0)
            m_zeroY = 0;
        else
            m_zeroY = m_plotHeight
                      - std::abs(m_axisMinimum) / (m_axisMaximum + std::abs(m_axisMinimum))
                                * m_plotHeight;
        m_scale = m_plotHeight / span;
    }
    m_layoutComputed = true;
}

void ChartItem::drawGrid(QPainter *painter)
{
    const double width = geometry().width();
    const double slot = slotWidth();
    const int n = m_data->labels.size();

    QPen dashed(QColor(Qt::gray), 1, Qt::DashLine, Qt::RoundCap);
    painter->setPen(dashed);
    for (int i = 1; i < n; ++i) {
        const int x = truncated(i * slot + m_originX);
        painter->drawLine(x, 0, x, truncated(m_baseY));
    }
    // m_step is still 0 if the only layout so far was a pie's, so the division is guarded.
    const int lines
            = m_step > 0 ? std::min(truncated((m_axisMaximum - m_axisMinimum) / m_step), kMostTicks)
                         : 0;
    const double spacing = lines > 0 ? m_plotHeight / lines : 0.0;
    for (int i = 0; i <= lines; ++i) {
        const int y = truncated(m_baseY - i * spacing);
        painter->drawLine(truncated(m_originX), y, truncated(width), y);
    }

    painter->setPen(QPen(Qt::black, 1));
    const QFontMetricsF metrics(painter->font());
    for (int i = 0; i < n; ++i) {
        const QString elided
                = metrics.elidedText(m_data->labels.at(i), Qt::ElideRight, elideWidth());
        // The origin moves to the slot's left edge below the plot; after the turn, text runs
        // upward and its lines stack to the right. Without save and restore each label would add
        // to the previous transform.
        painter->save();
        painter->translate(truncated(i * slot + m_originX),
                           truncated(m_plotHeight + 7 + m_categoryLabelExtent));
        painter->rotate(-90);
        painter->drawText(QRectF(0, 0, truncated(m_categoryLabelExtent), truncated(slot)),
                          Qt::TextWrapAnywhere | Qt::AlignHCenter | Qt::AlignVCenter, elided);
        painter->restore();
    }

    static const QRegularExpression trailingZeros(QStringLiteral("0+$"));
    static const QRegularExpression trailingPoint(QStringLiteral("\\.$"));
    for (int j = 0; j <= lines; ++j) {
        const double value = j * m_step + m_axisMinimum;
        QString text;
        // The scale is negative when the labels leave no height for the plot. That branch trims
        // fixed notation by hand: 2.500000 becomes 2.5, and 10.000000 becomes 10.
        if (m_scale >= 0) {
            text = QString::number(value, 'g', 6);
        } else if (std::abs(value) <= kNearZero) {
            text = QStringLiteral("0");
        } else {
            text = QString::number(value, 'f', 6);
            text.remove(trailingZeros);
            text.remove(trailingPoint);
        }
        const int y = truncated(m_baseY - j * spacing - m_labelHeight * 0.5);
        painter->drawText(QRect(QPoint(5, y), QPoint(truncated(m_tickLabelWidth) + 4,
                                                     y + truncated(m_labelHeight) - 1)),
                          Qt::AlignRight | Qt::TextWrapAnywhere, text);
    }
}

void ChartItem::drawBars(QPainter *painter)
{
    const double slot = slotWidth();
    const int count = positionCount();
    for (int i = 0; i < count; ++i) {
        // A slot of 80 holds a bar 40 wide with 20 free on each side. For a negative value top
        // lies under m_zeroY, so std::min picks m_zeroY as the upper edge and the bar hangs down.
        const double h = m_data->values.at(i) * m_scale;
        const double top = m_zeroY - h;
        painter->fillRect(QRect(truncated(i * slot + slot * 0.25 + m_originX),
                                truncated(std::min(top, m_zeroY)), -truncated(slot * -0.5),
                                truncated(std::abs(h))),
                          chartSeriesColor());
    }
    drawGrid(painter);
}

void ChartItem::drawLines(QPainter *painter)
{
    const double slot = slotWidth();
    const int count = positionCount();
    painter->setPen(QPen(QBrush(chartSeriesColor()), 3));
    QPoint previous;
    for (int i = 0; i < count; ++i) {
        const double value = m_data->values.at(i);
        const QPoint point(truncated(slotCentre(i)), truncated(m_zeroY - value * m_scale));
        const QPoint corner(truncated(i * slot + m_originX - 5 + slot / 2),
                            truncated(m_zeroY - value * m_scale - 5));
        painter->fillRect(QRect(corner, corner + QPoint(9, 9)), chartSeriesColor());
        if (i > 0)
            painter->drawLine(point, previous);
        previous = point;
    }
    // The axis titles rely on the black pen that drawGrid leaves behind, so they come after it.
    drawGrid(painter);
    if (m_data->axisTitles.size() != 2)
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    const QString valueAxis = m_data->axisTitles.at(0);
    const QString categoryAxis = m_data->axisTitles.at(1);
    painter->drawText(QRect(5, truncated(m_baseY - m_plotHeight - m_labelHeight * 1.5),
                            metrics.horizontalAdvance(valueAxis), truncated(m_labelHeight)),
                      Qt::AlignCenter, valueAxis);
    painter->drawText(QRect(truncated(m_data->labels.size() * slot + m_originX + 5),
                            truncated(m_plotHeight), metrics.horizontalAdvance(categoryAxis),
                            truncated(m_labelHeight)),
                      Qt::AlignCenter, categoryAxis);
}

void ChartItem::drawBubbles(QPainter *painter)
{
    const int count = positionCount();
    const double spread = m_maximumValue - m_minimumValue;
    for (int i = 0; i < count; ++i) {
        const double value = m_data->values.at(i);
        // Equal values have nothing to tell apart: they all get the middle size.
        const double e = spread > kNearZero ? (value - m_minimumValue) / spread : 0.5;
        // A point drawn with a round cap is a disc as wide as the pen, from 4 for the smallest
        // value to 30 for the largest. Among 2, 5 and 10, the 5 has e = 0.375 and a width of
        // 13.75.
        QPen pen(QBrush(chartSeriesColor()), e * 26 + 4, Qt::SolidLine, Qt::RoundCap);
        painter->setPen(pen);
        painter->drawPoint(QPoint(truncated(slotCentre(i)), truncated(m_zeroY - value * m_scale)));
    }
    drawGrid(painter);
}

void ChartItem::drawArea(QPainter *painter)
{
    const double slot = slotWidth();
    const int count = positionCount();
    if (count > 0) {
        QPolygon polygon;
        for (int i = 0; i < count; ++i)
            polygon << QPoint(truncated(slotCentre(i)),
                              truncated(m_zeroY - m_data->values.at(i) * m_scale));
        // Leads the outline back along the zero line, from the last position to the first. With no
        // positions count - 1 would be -1, hence the guard above.
        polygon << QPoint(truncated((count - 1) * slot + m_originX + slot * 0.5),
                          truncated(m_zeroY))
                << QPoint(truncated(slot * 0.5 + m_originX), truncated(m_zeroY));
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        painter->fillPath(path, chartSeriesColor());
    }
    drawGrid(painter);
}

void ChartItem::drawPie(QPainter *painter)
{
    const QRectF area(0, 0, geometry().width(), geometry().height());
    double total = 0;
    for (double value : qAsConst(m_data->values))
        total += value;
    // Nothing to share out: no slice has a size.
    if (!(std::abs(total) > kNearZero))
        return;
    // Values 1 and 3 give a unit of 1440: the first slice runs from 1440 to 0, the second on to
    // -4320. Falling angles make the slices go clockwise.
    const double unit = kFullCircle / total;
    double start = kTwelveOClock;
    QRadialGradient gradient(area.center(), area.width() / 2);
    const QPen givenPen = painter->pen();
    const int count = m_data->values.size();
    for (int i = 0; i < count; ++i) {
        const double end = start - m_data->values.at(i) * unit;
        const QColor color = i < m_data->colors.size() ? m_data->colors.at(i) : chartSeriesColor();
        if (m_data->flatPie) {
            painter->setBrush(color);
        } else {
            gradient.setStops({{0.0, color}, {0.9, color}, {1.0, color.darker(125)}});
            painter->setBrush(gradient);
        }
        painter->setPen(m_data->pieBorder ? givenPen : QPen(Qt::transparent));
        // A lone value fills the circle, where drawPie would add a line from the centre to the rim
        // and drawChord does not.
        if (count == 1)
            painter->drawChord(area, truncated(start), truncated(end - start));
        else
            painter->drawPie(area, truncated(start), truncated(end - start));
        start = end;
    }
}
