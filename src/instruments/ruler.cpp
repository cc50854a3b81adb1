/*
 * Draws a ruler inside a larger transparent square, which leaves it room to turn, and masks the
 * square down to the body. setRulerSize() derives rectangles, pivot and transforms from a length,
 * then updateControls() redraws the body picture and places the three icons. Geometry is kept in
 * unturned widget coordinates; m_transform maps it to the turned position and m_inverseTransform
 * brings the mouse back. A press in the scale band starts m_line, moves stretch it and the release
 * emits it.
 */
#include "ruler.h"

#include "disciplinecontrolicon.h"
#include "records/toolselection.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double kDefaultLength = 300;
constexpr double kHeight = 120;
constexpr double kOpacity = 0.7;
constexpr int kSideMargin = 100;
constexpr double kScaleInset = 20;
// Shares of the body height: at 120 px the scale band is 36 px high and the label field 48 px.
constexpr double kScaleBandShare = 0.3;
constexpr double kLabelFieldShare = 0.4;
constexpr double kCornerRadius = 20;
constexpr double kLabelCornerRadius = 24;
constexpr int kReadoutPointSize = 16;
const QString kClosePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/close.png");
const QString kResizePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/resize.png");
const QString kRotatePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/rotate.png");
} // namespace

Ruler::Ruler(QWidget *parent)
    : Discipline(parent)
{
    m_opacity = kOpacity;
    resetGeometry();
    m_labelsVisible = true;
}

void Ruler::resetGeometry()
{
    Discipline::resetGeometry();
    m_angle = 0;
    // This slot can run repeatedly. The icons are created once and reused, so their signals are
    // not connected a second time.
    if (!m_closeIcon) {
        m_closeIcon = new DisciplineControlIcon(kClosePicture, this);
        m_closeIcon->setObjectName(QStringLiteral("closeIcon"));
        connect(m_closeIcon, &DisciplineControlIcon::iconPressed, this, &Ruler::closeDiscipline);
    }
    if (!m_resizeIcon) {
        m_resizeIcon = new DisciplineControlIcon(kResizePicture, this);
        m_resizeIcon->setObjectName(QStringLiteral("resizeIcon"));
        connect(m_resizeIcon, &DisciplineControlIcon::iconPressed, this, &Ruler::_clearMask);
        connect(m_resizeIcon, &DisciplineControlIcon::iconMoved, this, &Ruler::resizeRuler);
        // Unmasked, the transparent square would keep the board's pointer after the gesture.
        connect(m_resizeIcon, &DisciplineControlIcon::iconReleased, this, &Ruler::_updateMask);
    }
    if (!m_rotateIcon) {
        m_rotateIcon = new DisciplineControlIcon(kRotatePicture, this);
        m_rotateIcon->setObjectName(QStringLiteral("rotateIcon"));
        connect(m_rotateIcon, &DisciplineControlIcon::iconPressed, this, &Ruler::_clearMask);
        connect(m_rotateIcon, &DisciplineControlIcon::iconMoved, this, &Ruler::rotateRuler);
        // Slots run in the order they were connected, so rotationFinished() is done before the
        // mask is put back.
        connect(m_rotateIcon, &DisciplineControlIcon::iconReleased, this, &Ruler::rotationFinished);
        connect(m_rotateIcon, &DisciplineControlIcon::iconReleased, this, &Ruler::_updateMask);
    }
    // The icons must exist by now, because setRulerSize() reads their sizes through
    // updateControls().
    setRulerSize(kDefaultLength, kHeight);
    for (DisciplineControlIcon *icon : {m_closeIcon, m_resizeIcon, m_rotateIcon})
        icon->setRotation(0);
    // The default length just set becomes the lower limit that resizeRuler() checks against.
    m_minimumRect = m_localRect;
    m_drawing = false;
    m_rotating = false;
}

void Ruler::setRulerSize(double length, double bodyHeight)
{
    // The square leaves room for a full turn about the zero mark, and grows about its centre.
    const int side = int(2 * length + kSideMargin);
    // Length 300 gives a side of 700 with the body's corner at (350, 350). Growing to 340 gives
    // 780, and the widget moves 40 px left and up, so the corner stays where it was on the parent.
    const int dw = side - width();
    const int dh = side - height();
    resize(side, side);
    move(x() - dw / 2, y() - dh / 2);

    m_localRect = QRectF(0, 0, length, bodyHeight);
    m_bodyRect = QRectF(width() / 2, height() / 2, length, bodyHeight);
    m_scaleRectLocal
            = QRectF(kScaleInset, 1, length - 2 * kScaleInset, kScaleBandShare * bodyHeight);
    // The same band as m_scaleRectLocal, but in widget coordinates: that one is for drawing into
    // the body picture, this one for hit tests and for limiting the line. At length 300 they start
    // at (20, 1) and (370, 351).
    m_scaleRect = QRectF(m_bodyRect.x() + kScaleInset, m_bodyRect.y() + 1, length - 2 * kScaleInset,
                         kScaleBandShare * bodyHeight);
    m_bodyCentre = m_bodyRect.center();
    // The pivot is the start of the scale, not the body's corner. It must be set before the
    // transforms are rebuilt, and updateControls() in turn maps the mask and the icons through
    // those transforms.
    m_pivot = m_scaleRect.topLeft();
    rebuildTransforms();
    updateControls();
    update();
}

// The label field in widget coordinates. renderBody() paints the same field from the body's own
// corner, so a change of margins or shares has to be made in both places.
QRectF Ruler::labelRect() const
{
    const double h = m_bodyRect.height();
    return QRectF(m_bodyRect.x() + m_closeIcon->width() + 10, m_bodyRect.y() + 0.3 * h,
                  m_bodyRect.width() - m_closeIcon->width() - m_resizeIcon->width()
                          - m_rotateIcon->width() - 30,
                  kLabelFieldShare * h);
}

void Ruler::updateControls()
{
    renderBody();
    m_maskPolygon = m_transform.map(QPolygon(m_bodyRect.toRect()));

    const double centreY = m_bodyRect.y() + m_bodyRect.height() / 2;
    const double closeX = m_bodyRect.x() + 5 + m_closeIcon->width() / 2;
    // Counted from the right end: a 10 px margin, the rotate icon, a 5 px gap, then the resize
    // icon.
    const double resizeX
            = m_bodyRect.right() - m_resizeIcon->width() / 2 - m_rotateIcon->width() - 15;
    const double rotateX = m_bodyRect.right() - m_rotateIcon->width() / 2 - 10;
    m_closeIcon->moveCenterTo(m_transform.map(QPointF(closeX, centreY)));
    m_resizeIcon->moveCenterTo(m_transform.map(QPointF(resizeX, centreY)));
    m_rotateIcon->moveCenterTo(m_transform.map(QPointF(rotateX, centreY)));
}

// Paints the unturned body with its corner as the origin, hence the local rectangles. The icon
// widths decide how wide the label field is, so the icons have to exist first.
void Ruler::renderBody()
{
    const double w = m_localRect.width();
    const double h = m_localRect.height();
    m_bodyPixmap = QPixmap(m_localRect.size().toSize());
    m_bodyPixmap.fill(Qt::transparent);
    QPainter painter(&m_bodyPixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    QLinearGradient body(w / 2, 0, w / 2, h);
    body.setColorAt(0, lightGrey);
    body.setColorAt(0.5, highlight);
    body.setColorAt(1, lightGrey);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, w, h), kCornerRadius, kCornerRadius);
    painter.fillPath(outline, body);

    painter.setPen(highlight);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), kCornerRadius, kCornerRadius);
    painter.setPen(midGrey);
    painter.drawLine(QPointF(10, h - 1), QPointF(w - 10, h - 1));
    painter.strokePath(outline, QPen(outlineGrey));

    const double fieldWidth
            = w - m_closeIcon->width() - m_resizeIcon->width() - m_rotateIcon->width() - 30;
    QLinearGradient field(w / 2, 0.3 * h, w / 2, 0.7 * h);
    field.setColorAt(0, labelFieldGrey);
    field.setColorAt(1, highlight);
    painter.setPen(lightGrey);
    painter.setBrush(field);
    painter.drawRoundedRect(QRectF(m_closeIcon->width() + 10, 0.3 * h, fieldWidth, 0.4 * h),
                            kLabelCornerRadius, kLabelCornerRadius);

    drawScale(&painter, m_scaleRectLocal, true);
}

void Ruler::paintEvent(QPaintEvent *event)
{
    const QPainter::RenderHints hints
            = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
    // The line goes under the body picture. The block closes this painter before
    // Discipline::paintEvent() runs, as two painters may not be active on one widget.
    if (m_drawing) {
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
    if (m_rotating) {
        painter.setPen(Qt::red);
        drawLabel(&painter, labelRect(), Qt::AlignHCenter | Qt::AlignVCenter,
                  QStringLiteral("%1°").arg(shownAngle(), 0, 'f', 1));
    }
    // m_line is held in unturned pixels, so its length does not depend on the angle. At 4 px per
    // millimetre, 200 px read as 5.0.
    if (m_drawing) {
        painter.setPen(Qt::blue);
        drawLabel(&painter, labelRect(), Qt::AlignHCenter | Qt::AlignVCenter,
                  QStringLiteral("%1 Cm").arg(m_line.length() / (m_pxPerMm * 10), 0, 'f', 1));
    }
}

void Ruler::mousePressEvent(QMouseEvent *event)
{
    const QPointF point = event->localPos();
    if (!m_transform.map(QPolygonF(m_bodyRect)).containsPoint(point, Qt::OddEvenFill)) {
        // The transparent rest of the square belongs to whatever lies under the ruler.
        m_moving = false;
        event->ignore();
        return;
    }
    m_drawing = m_transform.map(QPolygonF(m_scaleRect)).containsPoint(point, Qt::OddEvenFill);
    if (m_drawing) {
        // The line runs 1 px above the body, outside the mask, which would cut it away.
        clearMask();
        const QPoint q = m_inverseTransform.map(event->pos());
        const double y = m_bodyRect.y() - 1;
        // Both ends start at the same point, so a press and release without a move emits a line of
        // zero length.
        m_line = QLineF(q.x(), y, q.x(), y);
    }
    Discipline::mousePressEvent(event);
}

void Ruler::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drawing) {
        const QPointF q = m_inverseTransform.map(event->localPos());
        // The free end stays within the scale and on the edge, however far the pointer strays: at
        // length 300, x is held between 370 and 630.
        const double x = qBound(m_scaleRect.x(), q.x(), m_scaleRect.x() + m_scaleRect.width());
        m_line.setP2(QPointF(x, m_bodyRect.y() - 1));
        update();
    } else if (m_moving) {
        Discipline::mouseMoveEvent(event);
    } else {
        event->ignore();
    }
}

void Ruler::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_drawing) {
        // Has to come before m_drawing is cleared. The ends are turned with the body first and
        // then moved from widget to screen coordinates.
        emit createLine(QLineF(mapToGlobal(m_transform.map(m_line.p1()).toPoint()),
                               mapToGlobal(m_transform.map(m_line.p2()).toPoint())));
    }
    m_rotating = false;
    m_drawing = false;
    Discipline::mouseReleaseEvent(event);
    update();
}

void Ruler::resizeRuler(QPointF delta)
{
    // Only the horizontal part of the movement counts. At an angle of -180 a pull of -20 becomes
    // +20, so a length of 300 grows to 320.
    double dx = delta.x();
    // A ruler that points leftwards grows when the icon is pulled to the left.
    if (m_angle > -270 && m_angle < -90)
        dx = -dx;
    const double length = m_bodyRect.width() + dx;
    // A step below the minimum is dropped rather than cut short: at length 305 a step of -10
    // leaves 305.
    if (m_minimumRect.width() > length)
        return;
    setRulerSize(length, kHeight);
}

void Ruler::rotateRuler(QPointF)
{
    rotateWithIcon(m_rotateIcon, {m_closeIcon, m_resizeIcon, m_rotateIcon});
}

#include "moc_ruler.cpp"
