/*
 * Draws a right-triangle set square and turns gestures on it into moves, resizes, turns and pen
 * lines. setTriangleSize places the body in a square widget centred on the pivot; updateControls
 * then renders the body, rebuilds the mask outline and seats the three icons. Shapes are kept in
 * unturned widget coordinates: m_transform carries them to the turned position for painting and
 * hit tests, and m_inverseTransform carries the pointer back. A press in a scale band starts a
 * line, moves stretch it, and the release sends it out through createLine in global coordinates.
 */
#include "triangle.h"

#include "disciplinecontrolicon.h"
#include "instrumentpicture.h"
#include "records/toolselection.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {
// Also the smallest size: resetGeometry stores the rectangle made from this height as
// m_minimumRect, and resizeTriangle refuses a narrower one.
constexpr double kDefaultHeight = 400;
// The pivot sits this far right of and below the right-angle corner, whatever the size.
constexpr double kPivotOffset = 400.0 / 3.0;
// Width of the scale strip along either leg. The window's inset, the bands that start a line and
// the icons' distance from the legs follow from it too.
constexpr double kStrip = 35;
constexpr double kScaleGap = 10;
constexpr double kOpacity = 0.7;
constexpr int kReadoutPointSize = 12;
constexpr double kTruncationAllowance = 1e-6;
const QString kClosePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/close.png");
const QString kResizePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/resize.png");
const QString kRotatePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/rotate.png");
const QString kBubblePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/bigBubble.png");

double tanDegrees(double degrees)
{
    return qTan(qDegreesToRadians(degrees));
}
} // namespace

Triangle::Triangle(double acuteAngle, QWidget *parent)
    : Discipline(parent)
    , m_acuteAngle(acuteAngle)
{
    m_opacity = kOpacity;
    m_bubble = loadInstrumentPicture(kBubblePicture);
    // This call ends in renderBody, which centres the bubble by its size, so the picture has to be
    // loaded first.
    resetGeometry();
}

// Puts the tool back to its unturned default size. It can run repeatedly: the icons and their
// connections are made once, since connecting again would run each slot twice per gesture. The
// icons must exist before setTriangleSize, which moves them through updateControls.
void Triangle::resetGeometry()
{
    Discipline::resetGeometry();
    if (!m_closeIcon) {
        m_closeIcon = new DisciplineControlIcon(kClosePicture, this);
        m_closeIcon->setObjectName(QStringLiteral("closeIcon"));
        connect(m_closeIcon, &DisciplineControlIcon::iconPressed, this, &Triangle::closeDiscipline);
    }
    if (!m_resizeIcon) {
        m_resizeIcon = new DisciplineControlIcon(kResizePicture, this);
        m_resizeIcon->setObjectName(QStringLiteral("resizeIcon"));
        connect(m_resizeIcon, &DisciplineControlIcon::iconPressed, this, &Triangle::_clearMask);
        connect(m_resizeIcon, &DisciplineControlIcon::iconMoved, this, &Triangle::resizeTriangle);
        // Unmasked, the transparent square would keep the board's pointer after the gesture.
        connect(m_resizeIcon, &DisciplineControlIcon::iconReleased, this, &Triangle::_updateMask);
    }
    if (!m_rotateIcon) {
        m_rotateIcon = new DisciplineControlIcon(kRotatePicture, this);
        m_rotateIcon->setObjectName(QStringLiteral("rotateIcon"));
        connect(m_rotateIcon, &DisciplineControlIcon::iconPressed, this, &Triangle::_clearMask);
        connect(m_rotateIcon, &DisciplineControlIcon::iconMoved, this, &Triangle::rotateTriangle);
        connect(m_rotateIcon, &DisciplineControlIcon::iconReleased, this,
                &Triangle::rotationFinished);
        connect(m_rotateIcon, &DisciplineControlIcon::iconReleased, this, &Triangle::_updateMask);
    }
    m_angle = 0;
    // For 45° the top leg is 400 × tan 45° = 400; for 30° it is 400 × tan 60° = 692.8, cut to 692.
    setTriangleSize(kDefaultHeight * tanDegrees(90 - m_acuteAngle), kDefaultHeight);
    m_minimumRect = m_localRect;
    rebuildTransforms();
    for (DisciplineControlIcon *icon : {m_closeIcon, m_resizeIcon, m_rotateIcon})
        icon->setRotation(0);
    updateControls();
    m_drawingTop = m_drawingLeft = false;
    m_rotating = false;
}

void Triangle::setTriangleSize(double w, double h)
{
    // tan 45° comes out a hair under 1; without the allowance 400 × tan 45° truncates to 399.
    w = int(w + kTruncationAllowance);
    h = int(h + kTruncationAllowance);
    m_localRect = QRectF(0, 0, w, h);

    // The square is large enough for the body to turn about the pivot at its centre.
    const double c = kPivotOffset;
    // Each root is more than the distance from the pivot to the end of one leg; the last term is
    // the distance to the right-angle corner. Legs of 400 with c = 133.3 give 352.8 against a true
    // 298.1, so r is 352 and the widget 704 pixels square.
    const double radius = std::max({qSqrt(2 * c * c - 2 * c * (h - c) + h * h),
                                    qSqrt(2 * c * c - 2 * c * (w - c) + w * w), M_SQRT2 * c});
    const int r = int(radius);

    // Read before the pivot and the size change. The move below puts the new centre on this spot,
    // so the tool does not jump in its parent while it is resized.
    const QPoint pivotInParent = mapToParent(m_pivot.toPoint());
    m_bodyRect = QRectF(r - c, r - c, w, h);
    m_pivot = m_bodyCentre = QPointF(r, r);
    resize(2 * r, 2 * r);
    move(pivotInParent - m_pivot.toPoint());

    rebuildTransforms();
    updateControls();
    update();
}

QPolygonF Triangle::bodyTriangle() const
{
    const double x = m_bodyRect.x();
    const double y = m_bodyRect.y();
    return QPolygonF({QPointF(x, y), QPointF(x + m_bodyRect.width(), y),
                      QPointF(x, y + m_bodyRect.height())});
}

void Triangle::updateControls()
{
    renderBody();
    // The outline is in turned coordinates, so it has to be rebuilt after a change of angle as
    // well as of size.
    m_maskPolygon = m_transform.map(bodyTriangle()).toPolygon();

    const double x = m_bodyRect.x();
    const double y = m_bodyRect.y();
    const double w = m_bodyRect.width();
    const double h = m_bodyRect.height();
    const double resizeHalfWidth = m_resizeIcon->width() / 2.0;
    const double resizeHalfHeight = m_resizeIcon->height() / 2.0;
    const double rotateHalfWidth = m_rotateIcon->width() / 2.0;
    const QPointF close(x + kStrip + resizeHalfWidth, y + kStrip + resizeHalfHeight);
    // The centre lies on the bisector of the acute angle, as far from the slanted edge as from the
    // top leg. At 45° and a distance of 50 it sits 50 / tan 22.5° = 120.7 short of the leg's end.
    // The rotate icon is placed the same way in the other acute corner.
    const QPointF resize(x + w - (kStrip + resizeHalfHeight) / tanDegrees(m_acuteAngle / 2),
                         y + kStrip + resizeHalfHeight);
    const QPointF rotate(x + kStrip + rotateHalfWidth,
                         y + h - (kStrip + rotateHalfWidth) / tanDegrees((90 - m_acuteAngle) / 2));
    m_closeIcon->moveCenterTo(m_transform.map(close));
    m_resizeIcon->moveCenterTo(m_transform.map(resize));
    m_rotateIcon->moveCenterTo(m_transform.map(rotate));
}

// Draws the body unturned into m_bodyPixmap. It also derives the bands that presses are tested
// against and the rectangle of the readout, so m_bodyRect and m_pivot must already hold the new
// size.
void Triangle::renderBody()
{
    const double w = m_localRect.width();
    const double h = m_localRect.height();
    const double a = m_acuteAngle;
    m_bodyPixmap = QPixmap(m_localRect.size().toSize());
    m_bodyPixmap.fill(Qt::transparent);
    QPainter painter(&m_bodyPixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    QLinearGradient body(0, 0, w, 0);
    body.setColorAt(0, lightGrey);
    body.setColorAt(1, highlight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(0, h)}));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outlineGrey, 1.0));
    painter.drawLine(QPointF(0, h), QPointF(w, 0));
    painter.setPen(QPen(labelFieldGrey, 1.0));
    painter.drawLine(QPointF(0, h), QPointF(0, 0));
    painter.drawLine(QPointF(0, 0), QPointF(w, 0));

    // The window: the same triangle set in by the width of the scale strips.
    const double innerA = w - kStrip * (1 + 1 / tanDegrees(a / 2));
    // Setting all three sides in by 35 shortens a leg by 35 at the right angle and by 35 /
    // tan(half the angle) at its far end. A leg of 400 at 45° leaves 400 − 35 × 3.414 = 280.5.
    const double innerB = h - kStrip * (1 + 1 / tanDegrees((90 - a) / 2));
    QLinearGradient window(kStrip, kStrip, kStrip, kStrip + innerB);
    window.setColorAt(0, labelFieldGrey);
    window.setColorAt(1, lightGrey);
    painter.setPen(Qt::NoPen);
    painter.setBrush(window);
    painter.drawPolygon(QPolygonF({QPointF(kStrip, kStrip), QPointF(kStrip + innerA, kStrip),
                                   QPointF(kStrip, kStrip + innerB)}));
    painter.setBrush(Qt::NoBrush);

    // The strip's inner edge meets the slanted edge kStrip / tan(a) before the leg's end, and the
    // scale stops a gap short of that: 400 − 35 − 10 = 355 at 45°.
    m_topScaleRect = QRectF(0, 0, w - kStrip / tanDegrees(a) - kScaleGap, kStrip);
    drawScale(&painter, m_topScaleRect, true);
    m_leftScaleRect = QRectF(0, 0, h - kStrip / tanDegrees(90 - a) - kScaleGap, kStrip);
    painter.save();
    // After the shift and quarter turn, local x runs down the left leg and local y from the window
    // side out to the edge, so this scale is laid out like a horizontal one.
    painter.translate(kStrip, 0);
    painter.rotate(90);
    drawScale(&painter, m_leftScaleRect, false);
    painter.restore();

    painter.setWorldTransform(QTransform());
    // Pixmap coordinates start at the body's corner, hence the subtraction. m_bubbleRect below
    // stays in widget coordinates, because paintEvent writes the readout there.
    const QPointF bubbleTopLeft = m_pivot - m_bodyRect.topLeft()
                                  - QPointF(m_bubble.width() / 2.0, m_bubble.height() / 2.0);
    painter.drawPixmap(bubbleTopLeft, m_bubble);
    m_bubbleRect
            = QRectF(m_pivot.x() - m_bubble.width() / 2.0, m_pivot.y() - m_bubble.height() / 2.0,
                     m_bubble.width(), m_bubble.height());

    m_topBand = QRectF(m_bodyRect.x(), m_bodyRect.y(), m_topScaleRect.width(), kStrip);
    // m_leftScaleRect lies on its side, so its width is the height of the band.
    m_leftBand = QRectF(m_bodyRect.x(), m_bodyRect.y(), kStrip, m_leftScaleRect.width());
}

void Triangle::paintEvent(QPaintEvent *event)
{
    const QPainter::RenderHints hints
            = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
    const bool drawing = m_drawingTop || m_drawingLeft;
    // The line is painted first, so whatever the base class paints covers the part of a wide
    // stroke that reaches inward. The block ends this painter, since a widget takes one active
    // painter at a time.
    if (drawing) {
        QPainter painter(this);
        painter.setRenderHints(hints);
        painter.setWorldTransform(m_transform);
        const ToolSelection::ToolParams params = ToolSelection::instance()->currentParams();
        painter.setPen(QPen(params.strokeColor, params.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(m_line);
    }

    Discipline::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHints(hints);
    painter.setWorldTransform(m_transform);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPointSize(kReadoutPointSize);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // With 4 pixels per millimetre a line of 200 pixels reads 200 / 40 = 5.0.
    const QString text
            = drawing ? QStringLiteral("%1 Cm").arg(m_line.length() / (m_pxPerMm * 10), 0, 'f', 1)
                      : QStringLiteral("%1°").arg(shownAngle(), 0, 'f', 1);
    drawLabel(&painter, m_bubbleRect, Qt::AlignHCenter | Qt::AlignVCenter, text);
}

void Triangle::mousePressEvent(QMouseEvent *event)
{
    const QPointF point = event->localPos();
    if (!m_transform.map(bodyTriangle()).containsPoint(point, Qt::OddEvenFill)) {
        m_moving = false;
        event->ignore();
        return;
    }
    // The corner square where the strips meet belongs to the top leg.
    m_drawingTop = m_transform.map(QPolygonF(m_topBand)).containsPoint(point, Qt::OddEvenFill);
    m_drawingLeft = !m_drawingTop
                    && m_transform.map(QPolygonF(m_leftBand)).containsPoint(point, Qt::OddEvenFill);
    if (m_drawingTop || m_drawingLeft) {
        // The line lies one pixel outside the leg, where a mask cut to the body would hide it.
        clearMask();
        const QPoint q = m_inverseTransform.map(event->pos());
        const QPointF start = m_drawingTop ? QPointF(q.x(), m_bodyRect.y() - 1)
                                           : QPointF(m_bodyRect.x() - 1, q.y());
        m_line = QLineF(start, start);
    }
    Discipline::mousePressEvent(event);
}

// Drawing is tested before moving, so a drag begun in a strip does not shift the tool. The free
// end is clamped to the band and stops with the scale even when the pointer goes beyond it.
void Triangle::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF q = m_inverseTransform.map(event->localPos());
    if (m_drawingTop) {
        const double x = qBound(m_topBand.x(), q.x(), m_topBand.x() + m_topBand.width());
        m_line.setP2(QPointF(x, m_bodyRect.y() - 1));
        update();
    } else if (m_drawingLeft) {
        const double y = qBound(m_leftBand.y(), q.y(), m_leftBand.y() + m_leftBand.height());
        m_line.setP2(QPointF(m_bodyRect.x() - 1, y));
        update();
    } else if (m_moving) {
        Discipline::mouseMoveEvent(event);
    } else {
        event->ignore();
    }
}

void Triangle::mouseReleaseEvent(QMouseEvent *event)
{
    // Sent before the flags are cleared, with both ends rounded to whole pixels. A press released
    // without a move sends a line whose ends coincide.
    if (m_drawingTop || m_drawingLeft) {
        emit createLine(QLineF(mapToGlobal(m_transform.map(m_line.p1()).toPoint()),
                               mapToGlobal(m_transform.map(m_line.p2()).toPoint())));
    }
    m_rotating = false;
    m_drawingTop = m_drawingLeft = false;
    Discipline::mouseReleaseEvent(event);
    update();
}

void Triangle::resizeTriangle(QPointF)
{
    const QPointF d = m_resizeIcon->currentPoint() - m_resizeIcon->previousPoint();
    double dx = d.x();
    // Between these angles the top leg points left, so moving the icon left must widen the body.
    // At −180 a step of 12 to the left turns into dx = 12, and a width of 400 becomes 412.
    if (m_angle > -270 && m_angle < -90)
        dx = -dx;
    const double w = m_bodyRect.width() + dx;
    if (m_minimumRect.width() > w)
        return;
    // The proportions, and with them the acute angle, stay as they are.
    setTriangleSize(w, tanDegrees(m_acuteAngle) * w);
}

void Triangle::rotateTriangle(QPointF)
{
    rotateWithIcon(m_rotateIcon, {m_closeIcon, m_resizeIcon, m_rotateIcon});
}

#include "moc_triangle.cpp"
