/*
 * Draws a half-circle protractor with two draggable arms, reads the angle between them and hands
 * the arms over as lines. showAt resets the state, lays out the controls, renders the scale into a
 * pixmap and derives the outline that masks the widget. A press picks what the drag does (move an
 * arm, turn the whole or move the widget), the moves carry it out and the release ends it.
 * Handles, badge and buttons are kept in unturned coordinates, which m_transform turns for
 * painting and hit tests; m_lastPos and m_maskPolygon are in widget coordinates.
 */
#include "protractor.h"

#include "instrumentpicture.h"

#include <QDebug>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
constexpr int kSide = 800;
constexpr double kStripHeight = 25;
constexpr double kOuterRingInset = 52;
constexpr double kInnerRingInset = 78;
constexpr double kCentreCircle = 20;
constexpr int kNumberPixelSize = 14;
constexpr int kLargeNumberPixelSize = 24;
constexpr int kBadgePixelSize = 14;
constexpr int kMaskMargin = 7;
constexpr double kArmLimitFactor = 1.65;
constexpr int kNumberWidth = 60;
constexpr int kNumberGap = 2;
const QColor kTint(10, 10, 10, 10);
const QString kHandleAPicture = QStringLiteral(":/icons/icons/Tools/Disciplines/blueNode.png");
const QString kHandleBPicture = QStringLiteral(":/icons/icons/Tools/Disciplines/blackNode.png");
const QString kClosePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/close.png");
const QString kRotatePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/rotate.png");
const QString kOkPicture = QStringLiteral(":/icons/icons/Tools/Disciplines/ok.png");

QRectF circle(const QPointF &centre, double radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}
} // namespace

Protractor::Protractor(QWidget *parent)
    : QWidget(parent)
    , m_handleAPicture(loadInstrumentPicture(kHandleAPicture))
    , m_handleBPicture(loadInstrumentPicture(kHandleBPicture))
    , m_badgePicture(loadInstrumentPicture(kHandleBPicture))
    , m_closePicture(loadInstrumentPicture(kClosePicture))
    , m_rotatePicture(loadInstrumentPicture(kRotatePicture))
    , m_okPicture(loadInstrumentPicture(kOkPicture))
{
    // The sizes are fixed here; layoutControls only moves the rectangles, so they have no usable
    // position before renderPicture has run.
    m_handleARect = QRect(QPoint(0, 0), m_handleAPicture.size());
    m_handleBRect = QRect(QPoint(0, 0), m_handleBPicture.size());
    m_angleBadgeRect = QRect(QPoint(0, 0), m_badgePicture.size());
    m_okRect = QRect(QPoint(0, 0), m_okPicture.size());
    m_rotateRect = QRect(QPoint(0, 0), m_rotatePicture.size());
    m_closeRect = QRect(QPoint(0, 0), m_closePicture.size());
    m_showAngle = true;
    m_kind = 0;
}

QString Protractor::angleText() const
{
    const QLineF armA(m_centre, m_handleARect.center());
    const QLineF armB(m_centre + QPointF(2, 0), m_handleBRect.center());
    double a = armA.angleTo(armB);
    // angleTo runs counterclockwise from A to B, from 0 towards 360, so 270 becomes -90 here and
    // reads as 90 once the sign is dropped; another kind shows 270.
    if (m_kind == 0) {
        // The half circle reads the smaller angle between the arms.
        if (a > 180)
            a -= 360;
    } else if (qFuzzyCompare(a, 360.0)) {
        a = 0;
    }
    a = qAbs(a);
    QString number = QString::number(a, 'f', 0);
    // A full turn rounded up reads as no angle on the full circle.
    if (m_kind != 0 && number == QLatin1String("360"))
        number = QStringLiteral("0");
    return QStringLiteral("%1°").arg(number);
}

// Undoes any turn or drag. The handles go back later, in layoutControls, and m_showAngle is kept.
void Protractor::resetToStart()
{
    resize(kSide, kSide);
    m_transform = QTransform();
    m_draggingHandle = m_rotating = false;
    m_draggedHandle = NoHandle;
    m_angle = 0;
}

// The order matters: renderPicture places the handles and builds the outline, updateMaskPolygon
// joins the two, and applyMask cuts the widget to the result. A null pos, which is (0, 0), means
// the parent's middle: x is 100 in a parent 1000 wide and -100 in one 600 wide.
void Protractor::showAt(QPoint pos)
{
    resetToStart();
    renderPicture();
    updateMaskPolygon();
    applyMask();
    if (QWidget *parent = parentWidget()) {
        if (pos.isNull())
            move(int(parent->width() * 0.5 - kSide / 2), int(parent->height() * 0.5 - kSide / 2));
        else
            move(pos);
    }
    show();
}

void Protractor::applyMask()
{
    setMask(QRegion(m_maskPolygon.toPolygon()));
}

void Protractor::layoutControls()
{
    const int m = int(m_handleAPicture.width() * 0.5 + 30);
    m_bodyRect = QRect(QPoint(m, m), QPoint(kSide - 1 - m, kSide - 1 - m));
    // Left and right add up to 799 whatever the margin, so integer division puts the arms' centre
    // at (399, 399). The scale is drawn around the QRectF centre of the same rectangle, (400,
    // 400).
    m_centre = QPointF((m_bodyRect.left() + m_bodyRect.right()) / 2,
                       (m_bodyRect.top() + m_bodyRect.bottom()) / 2);
    const int cx = int(m_centre.x());
    const int cy = int(m_centre.y());

    // Both arms start lying along the base line to the left.
    m_handleARect.moveTo(m_bodyRect.left(), int(m_centre.y() - m_handleARect.height() / 2.0));
    m_handleBRect.moveTo(m_bodyRect.left(), int(m_centre.y() - m_handleBRect.height() / 2.0));
    m_closeRect.moveCenter(QPoint(cx, cy - m_closeRect.height() - 70));
    const int rowTop = cy - 70;
    m_rotateRect.moveTo(cx - m_rotateRect.width() - 55, rowTop);
    m_angleBadgeRect.moveTo(cx + m_angleBadgeRect.width() + 20, rowTop);
    m_okRect.moveTo(m_angleBadgeRect.left() + m_angleBadgeRect.width() + 10, rowTop);
}

std::unique_ptr<QPainter> Protractor::beginPicture(QPixmap *picture)
{
    *picture = QPixmap(kSide, kSide);
    picture->fill(Qt::transparent);
    auto painter = std::make_unique<QPainter>(picture);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    m_penWidth = 1;
    painter->setPen(QPen(Qt::black, m_penWidth));
    painter->setBrush(Qt::NoBrush);
    return painter;
}

// Degrees run counterclockwise from the right, and the sine is subtracted because y grows
// downwards: 90 degrees at radius 100 gives (400, 300).
QPointF Protractor::onCircle(double degrees, double radius) const
{
    const double a = qDegreesToRadians(degrees);
    const QPointF c = QRectF(m_bodyRect).center();
    return QPointF(c.x() + radius * qCos(a), c.y() - radius * qSin(a));
}

void Protractor::drawTick(QPainter *painter, double degrees, double radius)
{
    const int d = qRound(degrees);
    const double length = d % 10 == 0 ? 30 : d % 5 == 0 ? 20 : 10;
    painter->drawLine(onCircle(degrees, radius), onCircle(degrees, radius - length));
}

// Moves the origin to the centre and turns the axes, so that each placement is a plain box on the
// vertical axis. Save and restore keep the font and the turn out of later drawing.
void Protractor::drawNumber(QPainter *painter, double degrees, double radius, const QString &text,
                            int pixelSize, NumberPlacement placement)
{
    QFont font = painter->font();
    font.setPixelSize(pixelSize);
    painter->save();
    painter->setFont(font);
    const int height = QFontMetrics(font).height();
    const QPointF c = QRectF(m_bodyRect).center();
    painter->translate(c);
    // Turned so that the number's top points away from the centre (towards it when upside down).
    painter->rotate(90 - degrees + (placement == OutsideUpsideDown ? 180 : 0));
    QRectF box;
    switch (placement) {
    case InsideCircle:
        box = QRectF(-kNumberWidth / 2, -radius, kNumberWidth, height);
        break;
    case OutsideCircle:
        box = QRectF(-kNumberWidth / 2, -radius - kNumberGap - height, kNumberWidth, height);
        break;
    case OutsideUpsideDown:
        box = QRectF(-kNumberWidth / 2, radius + kNumberGap, kNumberWidth, height);
        break;
    }
    painter->drawText(box, Qt::AlignCenter, text);
    painter->restore();
}

// Draws the parts that stay the same during use and takes the mask's outline from the same shapes.
// layoutControls comes first because m_bodyRect places the drawing.
void Protractor::renderPicture()
{
    layoutControls();
    const std::unique_ptr<QPainter> picture = beginPicture(&m_scalePicture);
    QPainter *painter = picture.get();
    const QPointF c = QRectF(m_bodyRect).center();
    const double r = kRadius;

    const double left = m_bodyRect.left();
    const double right = m_bodyRect.left() + m_bodyRect.width() + m_penWidth;
    const QRectF strip(left, c.y(), right - left, kStripHeight);
    painter->drawLine(QPointF(left, c.y()), strip.bottomLeft());
    painter->drawLine(strip.bottomLeft(), strip.bottomRight());
    painter->drawLine(strip.bottomRight(), QPointF(right, c.y()));

    painter->drawArc(circle(c, r), 0, 180 * 16);
    // This ring stays open from 84 to 96 degrees, where the larger 90 stands.
    painter->drawArc(circle(c, r - kOuterRingInset), 0, 84 * 16);
    painter->drawArc(circle(c, r - kOuterRingInset), 96 * 16, 84 * 16);
    painter->drawArc(circle(c, r - kInnerRingInset), 0, 180 * 16);
    painter->drawArc(circle(c, kCentreCircle), 0, 180 * 16);

    for (int degrees = 0; degrees <= 180; ++degrees) {
        drawTick(painter, degrees, r);
        if (degrees % 10 != 0)
            continue;
        painter->drawLine(onCircle(degrees, r - kInnerRingInset), onCircle(degrees, kCentreCircle));
        // Two scales run in opposite directions: at 30 degrees the outer one reads 150 and the
        // inner one 30. They agree at 90, which is written once and larger.
        drawNumber(painter, degrees, r - 30, QString::number(180 - degrees),
                   degrees == 90 ? kLargeNumberPixelSize : kNumberPixelSize, InsideCircle);
        if (degrees != 90) {
            drawNumber(painter, degrees, r - kInnerRingInset, QString::number(degrees),
                       kNumberPixelSize, OutsideCircle);
        }
    }

    QPainterPath halfDisc;
    halfDisc.moveTo(c);
    halfDisc.arcTo(circle(c, r), 0, 180);
    halfDisc.closeSubpath();
    painter->fillPath(halfDisc, kTint);
    painter->fillRect(strip, kTint);
    painter->end();

    // From here on the width serves the arms drawn in paintEvent; the scale above needed the thin
    // pen.
    m_penWidth = 3;
    m_outlinePolygon = halfDisc.toFillPolygon();
    m_outlinePolygon = m_outlinePolygon.united(QPolygonF(strip));
    m_outlinePolygon = m_outlinePolygon.united(QPolygonF(strip.translated(0, 5)));
}

// Adds one rectangle around both handles to the body's outline and maps the result into widget
// coordinates, where setMask and the press test work. Call it after a handle or m_transform
// changes; the widget's mask itself changes when applyMask runs.
void Protractor::updateMaskPolygon()
{
    const QRect grownA
            = m_handleARect.adjusted(-kMaskMargin, -kMaskMargin, kMaskMargin, kMaskMargin);
    const QRect grownB
            = m_handleBRect.adjusted(-kMaskMargin, -kMaskMargin, kMaskMargin, kMaskMargin);
    const QPolygonF outline = QPolygonF(QRectF(grownA.united(grownB))).united(m_outlinePolygon);
    m_maskPolygon = m_transform.map(outline);
    update();
}

void Protractor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    painter.setWorldTransform(m_transform);
    painter.drawPixmap(QRectF(m_bodyRect), m_scalePicture, QRectF(m_scalePicture.rect()));

    painter.setPen(QPen(Qt::black, m_penWidth));
    painter.drawLine(QLineF(m_centre, m_handleARect.center()));
    painter.drawLine(QLineF(m_centre + QPointF(2, 0), m_handleBRect.center()));

    painter.drawPixmap(m_angleBadgeRect, m_badgePicture);
    painter.drawPixmap(m_okRect, m_okPicture);
    if (m_kind != 1)
        painter.drawPixmap(m_rotateRect, m_rotatePicture);
    painter.drawPixmap(m_closeRect, m_closePicture);

    if (m_showAngle) {
        QFont font = painter.font();
        font.setPixelSize(kBadgePixelSize);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(m_angleBadgeRect, Qt::AlignCenter, angleText());
    }

    // The dragged handle stays on top of the other.
    const bool bLast = !(m_draggingHandle && m_draggedHandle == HandleA);
    if (bLast) {
        painter.drawPixmap(m_handleARect, m_handleAPicture);
        painter.drawPixmap(m_handleBRect, m_handleBPicture);
    } else {
        painter.drawPixmap(m_handleBRect, m_handleBPicture);
        painter.drawPixmap(m_handleARect, m_handleAPicture);
    }
}

void Protractor::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    if (!m_maskPolygon.containsPoint(pos, Qt::OddEvenFill)) {
        qDebug() << "Pos not within" << m_maskPolygon.isEmpty();
        event->ignore();
        return;
    }
    // Set before the tests below, so a press on the body, and also one on the badge or the OK
    // button, can go on as a drag of the widget.
    m_lastPos = pos;
    // mapRect gives the upright box around the turned rectangle, so targets grow with a turn: a 40
    // pixel square at 45 degrees takes presses over about 57 by 57 pixels.
    const auto hit
            = [this, pos](const QRect &rect) { return m_transform.mapRect(rect).contains(pos); };
    if (hit(m_angleBadgeRect)) {
        m_showAngle = !m_showAngle;
        update();
        return;
    }
    if (hit(m_handleARect) || hit(m_handleBRect)) {
        m_draggingHandle = true;
        m_draggedHandle = hit(m_handleARect) ? HandleA : HandleB;
        return;
    }
    if (hit(m_okRect)) {
        // Both lines start at m_centre, without the two pixel shift of B's drawn arm, and go out
        // in global coordinates.
        const QPoint centre = mapToGlobal(m_transform.map(m_centre).toPoint());
        const QPoint endA = mapToGlobal(m_transform.map(QPointF(m_handleARect.center())).toPoint());
        const QPoint endB = mapToGlobal(m_transform.map(QPointF(m_handleBRect.center())).toPoint());
        emit createAngle({QLineF(centre, endA), QLineF(centre, endB)});
        return;
    }
    // The geo protractor cannot be turned; a press there is a press on the body.
    if (m_kind != 1 && hit(m_rotateRect)) {
        m_rotating = true;
        // A mask left in place would cut the turning picture to its old outline; mouseReleaseEvent
        // sets the new one.
        clearMask();
        return;
    }
    if (hit(m_closeRect))
        close();
}

// m_lastPos is not advanced here: the widget follows the pointer, which so returns to the same
// local point. Pressed at (300, 200) and moved to (310, 205), a child at (50, 50) goes to (60,
// 55).
void Protractor::dragWidget(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || isFullScreen() || m_lastPos.isNull()
        || m_draggingHandle || m_rotating)
        return;
    // The pressed point stays under the pointer.
    if (isWindow())
        move(event->globalPos() - m_lastPos);
    else
        move(mapToParent(event->pos() - m_lastPos));
}

// Moves the handle by the pointer's step, not to the pointer, so it does not jump when grabbed off
// its middle. Both points go through the inverse transform first because the handle's rectangle is
// unturned.
void Protractor::dragHandle(const QPoint &pos, bool keepAboveBaseLine)
{
    QRect &handle = m_draggedHandle == HandleA ? m_handleARect : m_handleBRect;
    const QTransform inverse = m_transform.inverted();
    const QPointF previous = inverse.map(QPointF(m_lastPos));
    const QPointF current = inverse.map(QPointF(pos));
    const QPointF c = handle.center();
    double y = c.y() + current.y() - previous.y();
    // The smaller y is the higher one, so the handle's middle stays at or above the centre's
    // height, 399.
    if (keepAboveBaseLine)
        y = qMin(double(int(m_centre.y())), y);
    QLineF arm(m_centre, QPointF(c.x() + current.x() - previous.x(), y));
    // Keeps the handle inside the widget's square: one 40 pixels wide may go 400 - 66 = 334 pixels
    // from the centre.
    const double limit = width() * 0.5 - handle.width() * kArmLimitFactor;
    if (arm.length() > limit)
        arm.setLength(limit);
    handle.moveCenter(arm.p2().toPoint());
    m_lastPos = pos;
    updateMaskPolygon();
}

// current.angleTo(previous) is the clockwise turn since the last move, the direction
// QTransform::rotate takes. Ten degrees counterclockwise adds 350, and m_angle may pass 360
// without changing the picture.
void Protractor::rotateStep(const QPoint &pos)
{
    const QLineF previous(m_centre, m_lastPos);
    const QLineF current(m_centre, pos);
    m_lastPos = pos;
    m_angle += current.angleTo(previous);
    m_transform = QTransform();
    // Applied to a point from the last call to the first: the centre goes to the origin, is turned
    // and goes back. It stays fixed, so m_centre can be compared with widget positions above.
    m_transform.translate(m_centre.x(), m_centre.y());
    m_transform.rotate(m_angle);
    m_transform.translate(-m_centre.x(), -m_centre.y());
    update();
    updateMaskPolygon();
}

void Protractor::mouseMoveEvent(QMouseEvent *event)
{
    dragWidget(event);
    if (m_draggingHandle)
        dragHandle(event->pos(), true);
    if (m_rotating)
        rotateStep(event->pos());
}

void Protractor::mouseReleaseEvent(QMouseEvent *)
{
    // Unmasked, the transparent square would keep the board's pointer after the turn.
    if (m_rotating)
        applyMask();
    m_rotating = false;
    m_draggingHandle = false;
    m_draggedHandle = NoHandle;
    // This is the null point dragWidget tests for, so moves leave the widget in place until the
    // next accepted press.
    m_lastPos = QPoint(0, 0);
}

#include "moc_protractor.cpp"
