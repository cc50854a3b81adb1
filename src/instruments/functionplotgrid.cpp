/*
 * Paints the coordinate system from the stored scale and rectangle and from the view's pan
 * offsets, which are read at paint time. Panning shifts the marks inside the rectangle and not the
 * item. Only the rectangle's width and height are used for drawing, so it has to be centred on the
 * item's origin. Scale and size changes are announced to the scene here, but the offsets live in
 * the view, which must announce a pan itself.
 */
#include "functionplotgrid.h"

#include "functionplotgraphicsview.h"

#include <QFont>
#include <QFontMetrics>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <functional>

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kAxisWidth = 3.0;
constexpr double kGridWidth = 1.0;
constexpr int kFontPointSize = 10;
constexpr double kLabelWidth = 50.0;

// The casts drop the fraction towards zero: 2.7 becomes 2 and -2.7 becomes -2.
QLine truncatedLine(double x1, double y1, double x2, double y2)
{
    return QLine(int(x1), int(y1), int(x2), int(y2));
}

// Walks the marks k * step - offset - 1 that fall inside [-half, half + 1], skipping k = 0,
// where the axis stands.
void forEachMark(double step, double offset, double half,
                 const std::function<void(int, double)> &mark)
{
    // Written this way round to refuse NaN as well. With a step of zero or less the position would
    // never pass the end and the loop would not stop.
    if (!(step > 0.0))
        return;
    const auto position = [&](int k) { return k * step - offset - 1.0; };
    // One lower than the first mark, as the loop adds one before using k. With step 50, offset 0
    // and half 120, k starts at -3 and the first mark is k = -2 at -101.
    int k = int((offset - half) / step) - 1;
    if (!(half + 1.0 > position(k)))
        return;
    do {
        ++k;
        if (k != 0)
            mark(k, position(k));
    } while (half + 1.0 > position(k));
}
} // namespace

FunctionPlotGrid::FunctionPlotGrid(FunctionPlotGraphicsView *view, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_view(view)
{
}

void FunctionPlotGrid::setPlotScale(double scale)
{
    prepareGeometryChange();
    m_scale = scale;
    update();
}

void FunctionPlotGrid::setViewRect(QWidget *view)
{
    m_sizingView = view;
    prepareGeometryChange();
    // A view of 800 by 600 gives -400, -300 to 400, 300; a null view keeps the former rectangle.
    if (view)
        m_rect = QRectF(-view->width() / 2.0, -view->height() / 2.0, view->width(), view->height());
}

void FunctionPlotGrid::setRect(const QRectF &rect)
{
    prepareGeometryChange();
    m_rect = rect;
}

QRectF FunctionPlotGrid::boundingRect() const
{
    return m_rect;
}

void FunctionPlotGrid::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const double w = m_rect.width();
    const double h = m_rect.height();
    const double s = m_scale;
    const double oX = m_view ? m_view->offsetX() : 0.0;
    const double oY = m_view ? m_view->offsetY() : 0.0;

    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    const QPen axisPen(QBrush(Qt::black), kAxisWidth);
    const QPen gridPen(QBrush(Qt::lightGray), kGridWidth);
    QFont font;
    font.setPointSize(kFontPointSize);
    painter->setFont(font);
    const double lh = QFontMetrics(font).height();

    // Degree marks along the top and bottom edges, at every multiple of a right angle.
    painter->setPen(axisPen);
    // A right angle is pi / 2 units: at scale 50 and offset 0 the mark for k = 1 stands at 78.54 -
    // 1 = 77.54 and reads 90 degrees.
    forEachMark(s * kPi / 2.0, oX, w / 2.0, [&](int k, double sx) {
        painter->drawLine(truncatedLine(sx, -h / 2.0, sx, 5.0 - h / 2.0));
        painter->drawLine(truncatedLine(sx, h / 2.0, sx, h / 2.0 - 5.0));
        const QString label = QString::number(k * 90) + QChar(0x00B0);
        // The 25 is half of kLabelWidth and centres the label on its mark, so the two must change
        // together.
        painter->drawText(QRectF(sx - 25.0, 10.0 - h / 2.0, kLabelWidth, lh), Qt::AlignHCenter,
                          label);
        painter->drawText(QRectF(sx - 25.0, h / 2.0 - lh - 10.0, kLabelWidth, lh), Qt::AlignHCenter,
                          label);
    });

    painter->setPen(gridPen);
    forEachMark(s, oY, h / 2.0, [&](int, double sy) {
        painter->drawLine(truncatedLine(-w / 2.0, sy, w / 2.0, sy));
    });

    painter->setPen(axisPen);
    painter->drawLine(truncatedLine(-oX, -h / 2.0, -oX, h / 2.0));
    // The arrow's tip lies on the edge; its two strokes run 10 back and 5 to either side.
    painter->drawLine(truncatedLine(-oX, -h / 2.0, -oX - 5.0, 10.0 - h / 2.0));
    painter->drawLine(truncatedLine(-oX, -h / 2.0, 5.0 - oX, 10.0 - h / 2.0));
    painter->drawLine(truncatedLine(-w / 2.0, -oY, w / 2.0, -oY));
    painter->drawLine(truncatedLine(w / 2.0, -oY, w / 2.0 - 10.0, -oY - 5.0));
    painter->drawLine(truncatedLine(w / 2.0, -oY, w / 2.0 - 10.0, 5.0 - oY));

    // Grid line, tick and number share one walk, so the pen changes at each mark. The tick comes
    // after the grey line to stay on top of it.
    forEachMark(s, oX, w / 2.0, [&](int k, double sx) {
        painter->setPen(gridPen);
        painter->drawLine(truncatedLine(sx, -h / 2.0, sx, h / 2.0));
        painter->setPen(axisPen);
        painter->drawLine(truncatedLine(sx, -oY - 5.0, sx, 5.0 - oY));
        painter->drawText(QRectF(sx - 25.0, 10.0 - oY, kLabelWidth, lh), Qt::AlignHCenter,
                          QString::number(k));
    });

    // Scene y grows downward, so the mark above the x axis reads 1.
    painter->setPen(axisPen);
    forEachMark(s, oY, h / 2.0, [&](int k, double sy) {
        painter->drawLine(truncatedLine(-oX - 5.0, sy, 5.0 - oX, sy));
        // The box ends 10 to the left of the axis, which keeps the right-aligned numbers clear of
        // the tick.
        painter->drawText(QRectF(-oX - 60.0, sy - lh / 2.0, kLabelWidth, lh), Qt::AlignRight,
                          QString::number(double(-k), 'g', 6));
    });

    // Comes last so that the dot covers the crossing of the axes; its rim is drawn with the axis
    // pen.
    painter->setBrush(Qt::red);
    painter->drawEllipse(QRectF(-oX - 5.0, -oY - 5.0, 10.0, 10.0));
}

#include "moc_functionplotgrid.cpp"
