/*
 * Draws a pair of compasses that can be turned, opened and used to draw arcs or pies around its
 * needle point. setOpening() derives the widget's size and the body's layout from the angle
 * between the legs; updateControls() then renders the body and places the icons, and
 * updateMaskPolygon() builds the outline from the polygons that rendering left behind, so it must
 * run after it. Layout and polygons are kept unturned, and m_transform is applied when they are
 * painted or hit-tested. Dragging the right leg turns the body and adds up a sweep, which is
 * emitted as an arc or a pie on release.
 */
#include "compass.h"

#include "disciplinecontrolicon.h"
#include "instrumentpicture.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {
// The angle between the legs, in degrees.
constexpr double kDefaultOpening = 60;
constexpr double kMargin = 120;
constexpr double kTipInset = 60;
constexpr int kReadoutPointSize = 12;
const QString kClosePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/close.png");
const QString kResizePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/resize.png");
const QString kRotatePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/rotate.png");
const QString kArcModePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/changeMode1.png");
const QString kPieModePicture = QStringLiteral(":/icons/icons/Tools/Disciplines/changeMode2.png");
const QString kLeftLegPicture
        = QStringLiteral(":/icons/icons/Tools/Disciplines/compassLeftLeg.png");
const QString kRightLegPicture
        = QStringLiteral(":/icons/icons/Tools/Disciplines/compassRightLeg.png");
const QString kHolderPicture = QStringLiteral(":/icons/icons/Tools/Disciplines/compassHolder.png");

double radians(double degrees)
{
    return qDegreesToRadians(degrees);
}
} // namespace

Compass::Compass(QWidget *parent)
    : Discipline(parent)
{
    m_opacity = 1.0;
    m_arcMode = true;
    m_leftLeg = loadInstrumentPicture(kLeftLegPicture);
    m_rightLeg = loadInstrumentPicture(kRightLegPicture);
    m_holder = loadInstrumentPicture(kHolderPicture);
    // The pencil shows the pen colour, so every change of tool recolours it; a new colour
    // for the same tool arrives as a change of parameters only, so that recolours it too.
    connect(ToolSelection::instance(), &ToolSelection::currentToolChanged, this,
            &Compass::updateState);
    connect(ToolSelection::instance(), &ToolSelection::currentParamsChanged, this,
            &Compass::updateState);
    // Needs the pictures loaded above, since the leg's width enters the radius and with it the
    // whole layout.
    resetGeometry();
}

// The legs and the line between their ends form an isosceles triangle, so the distance is 2 * leg
// * sin(opening / 2). At 60 degrees the sine is 0.5 and the radius equals the leg length.
double Compass::radius() const
{
    return m_leftLeg.width() * 2 * qSin(radians(m_opening / 2));
}

// Works out to the needle point moved right by radius(): setOpening() makes the body rectangle
// wider by exactly the right leg's height and the margins that are taken off here.
QPointF Compass::pencilTip() const
{
    return QPointF(m_bodyRect.right() - kTipInset - m_rightLeg.height(),
                   m_bodyRect.bottom() - kTipInset);
}

// Can run again at any time: the icons are created and connected on the first call only, while
// opening, angle and gesture flags go back to their starting values.
void Compass::resetGeometry()
{
    Discipline::resetGeometry();
    m_angle = 0;
    if (!m_closeIcon) {
        m_closeIcon = new DisciplineControlIcon(kClosePicture, this);
        m_closeIcon->setObjectName(QStringLiteral("closeIcon"));
        connect(m_closeIcon, &DisciplineControlIcon::iconPressed, this, &Compass::closeDiscipline);
    }
    if (!m_rotateIcon) {
        m_rotateIcon = new DisciplineControlIcon(kRotatePicture, this);
        m_rotateIcon->setObjectName(QStringLiteral("rotateIcon"));
        connect(m_rotateIcon, &DisciplineControlIcon::iconPressed, this, &Compass::_clearMask);
        connect(m_rotateIcon, &DisciplineControlIcon::iconMoved, this,
                [this](QPointF point) { rotateCompass(point); });
        // Slots run in the order they were connected, so the rotation is finished before
        // restoreMask() measures the outline.
        connect(m_rotateIcon, &DisciplineControlIcon::iconReleased, this,
                &Compass::rotationFinished);
        // Unmasked, the transparent square would keep the board's pointer after the gesture.
        connect(m_rotateIcon, &DisciplineControlIcon::iconReleased, this, &Compass::restoreMask);
    }
    if (!m_arcModeIcon) {
        m_arcModeIcon = new DisciplineControlIcon(kArcModePicture, this);
        m_arcModeIcon->setObjectName(QStringLiteral("arcModeIcon"));
        connect(m_arcModeIcon, &DisciplineControlIcon::iconPressed, this, &Compass::changeMode);
    }
    if (!m_pieModeIcon) {
        m_pieModeIcon = new DisciplineControlIcon(kPieModePicture, this);
        m_pieModeIcon->setObjectName(QStringLiteral("pieModeIcon"));
        connect(m_pieModeIcon, &DisciplineControlIcon::iconPressed, this, &Compass::changeMode);
    }
    if (!m_resizeIcon) {
        m_resizeIcon = new DisciplineControlIcon(kResizePicture, this);
        m_resizeIcon->setObjectName(QStringLiteral("resizeIcon"));
        connect(m_resizeIcon, &DisciplineControlIcon::iconPressed, this, &Compass::_clearMask);
        connect(m_resizeIcon, &DisciplineControlIcon::iconMoved, this, &Compass::resizeCompass);
        connect(m_resizeIcon, &DisciplineControlIcon::iconReleased, this,
                &Compass::resizingFinished);
        connect(m_resizeIcon, &DisciplineControlIcon::iconReleased, this, &Compass::restoreMask);
    }
    // Comes after the icons exist because the layout uses the close icon's height. The controls
    // are left for the updateControls() call below, once the transforms are rebuilt.
    setOpening(kDefaultOpening, false);
    rebuildTransforms();
    for (DisciplineControlIcon *icon :
         {m_closeIcon, m_rotateIcon, m_arcModeIcon, m_pieModeIcon, m_resizeIcon})
        icon->setRotation(0);
    updateControls();
    updateMaskPolygon();
    m_drawing = m_resizing = false;
    m_rotating = false;
}

// Lays the widget out anew for an opening in degrees. It is a square of side 2r with the needle
// point near its middle, which leaves at least max(s, h) + 60 pixels on each side, so that the
// circle fits around the needle.
void Compass::setOpening(double opening, bool withControls)
{
    m_opening = opening;
    const double s = radius();
    const double h
            = m_leftLeg.width() * qCos(radians(opening / 2)) + 80 + m_closeIcon->height() + 5;
    const double r = qMax(s, h) + kMargin;

    // Taken before m_pivot and the size change; the move() below puts the new pivot on this spot,
    // so the needle stays still on the board while the legs open.
    const QPoint pivotInParent = mapToParent(m_pivot.toPoint());
    m_bodyRect = QRectF(r, r - h - kMargin, m_rightLeg.height() + s + kMargin, h + kMargin);
    m_localRect = QRectF(0, 0, m_bodyRect.width(), m_bodyRect.height());
    m_bodyCentre = QPointF(m_bodyRect.x() + s / 2 + kTipInset,
                           m_bodyRect.y() + m_closeIcon->height() + 145);
    m_pivot = QPointF(r + kTipInset, r - kTipInset);
    resize(int(2 * r), int(2 * r));
    move(pivotInParent - m_pivot.toPoint());

    rotateBy(0);
    if (withControls)
        updateControls();
    update();
}

// Renders the unturned body into a pixmap whose origin is the top left of m_bodyRect. The polygons
// of the parts are shifted by that corner, so they end up in widget coordinates for hit tests and
// the mask.
void Compass::renderBody()
{
    const double o = m_opening;
    const double s = radius();
    m_bodyPixmap = QPixmap(m_localRect.size().toSize());
    m_bodyPixmap.fill(Qt::transparent);
    QPainter painter(&m_bodyPixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    // The same point as m_bodyCentre, measured inside the pixmap. The 145 is the 80 and the 5 in
    // setOpening()'s height plus kTipInset, so the left leg's end falls exactly on the needle
    // point.
    const QPointF hinge(s / 2 + kTipInset, m_closeIcon->height() + 145);
    const QPointF offset = m_bodyRect.topLeft();

    QTransform left;
    left.translate(hinge.x(), hinge.y());
    // The picture lies flat with its lower right corner on the hinge. At an opening of 60 the turn
    // is -60 degrees, which swings the far end down and to the left, 30 degrees off the vertical.
    // The right leg mirrors this.
    left.rotate(o / 2 - 90);
    const QRectF leftRect(-m_leftLeg.width(), -m_leftLeg.height(), m_leftLeg.width(),
                          m_leftLeg.height());
    painter.setWorldTransform(left);
    painter.drawPixmap(leftRect, m_leftLeg, QRectF(m_leftLeg.rect()));
    m_leftLegPolygon = left.map(QPolygonF(leftRect)).translated(offset);

    QTransform right;
    right.translate(hinge.x(), hinge.y());
    right.rotate(90 - o / 2);
    const QRectF rightRect(0, -m_rightLeg.height(), m_rightLeg.width(), m_rightLeg.height());
    painter.setWorldTransform(right);
    painter.drawPixmap(rightRect, m_rightLeg, QRectF(m_rightLeg.rect()));
    m_rightLegPolygon = right.map(QPolygonF(rightRect)).translated(offset);

    // The pencil's marker shows the current pen colour.
    painter.setPen(QPen());
    painter.setBrush(ToolSelection::instance()->currentParams().strokeColor);
    // These points are in the right leg's own coordinates, so the marker has to be drawn while
    // that leg's transform is still set.
    painter.drawPolygon(QPolygonF(
            {QPointF(228, -55), QPointF(175, -85), QPointF(185, -101), QPointF(237, -71)}));

    painter.setWorldTransform(QTransform());
    const QRectF holderRect(hinge.x() - m_holder.width() / 2, m_closeIcon->height() + 65,
                            m_holder.width(), m_holder.height());
    painter.drawPixmap(holderRect.topLeft(), m_holder);
    m_holderPolygon = QPolygonF(holderRect).translated(offset);
}

// Renders first, then places the icons in unturned body coordinates mapped through m_transform, so
// that they follow the body at any angle.
void Compass::updateControls()
{
    renderBody();
    const double o = m_opening;
    const QPointF tip = pencilTip();
    const double topRow = m_bodyRect.y() + 60 + m_closeIcon->height() / 2;

    m_closeIcon->moveCenterTo(m_transform.map(QPointF(m_bodyCentre.x(), topRow)));

    // Seen from the pencil tip, the leg rises at 90 - o/2 degrees; 30 more puts the icon beside it
    // on the outer side. At an opening of 60 this is 90 degrees, straight above the tip.
    const double theta = radians(120 - o / 2);
    const double d = m_rotateIcon->height() / 2 + 210;
    m_rotateIcon->moveCenterTo(m_transform.map(tip - d * QPointF(qCos(theta), qSin(theta))));

    // Both mode icons share this place beside the close icon, as one of them is shown at a time.
    const QPointF mode(m_bodyCentre.x() + m_closeIcon->width() / 2 + 5 + m_arcModeIcon->width() / 2,
                       topRow);
    m_arcModeIcon->moveCenterTo(m_transform.map(mode));
    m_pieModeIcon->moveCenterTo(m_transform.map(mode));
    m_arcModeIcon->setVisible(m_arcMode);
    m_pieModeIcon->setVisible(!m_arcMode);

    const double thetaResize = radians(117 - o / 2);
    m_resizeIcon->moveCenterTo(
            m_transform.map(tip - 94 * QPointF(qCos(thetaResize), qSin(thetaResize))));
}

void Compass::updateMaskPolygon()
{
    QPolygon outline = m_transform.map(m_rightLegPolygon.toPolygon());
    outline = outline.united(m_transform.map(m_holderPolygon.toPolygon()));
    outline = outline.united(m_transform.map(m_leftLegPolygon.toPolygon()));
    // An icon's geometry() is already in widget coordinates, turned position included, so it is
    // not mapped again as the polygons are.
    for (DisciplineControlIcon *icon : {m_closeIcon, m_arcModeIcon, m_pieModeIcon, m_rotateIcon})
        outline = outline.united(QPolygon(icon->geometry()));
    m_maskPolygon = outline;
}

// Turns the body by the angle the pointer has moved around the needle. With `manual` the step runs
// from m_lastPointerPos to `newPoint`, and the caller must update m_lastPointerPos afterwards;
// otherwise `newPoint` is unused and the rotate icon supplies both ends.
void Compass::rotateCompass(QPointF newPoint, bool _reinit, bool manual)
{
    QLineF before;
    QLineF after;
    if (manual) {
        before = QLineF(m_pivot, mapFromGlobal(m_lastPointerPos));
        after = QLineF(m_pivot, mapFromGlobal(newPoint.toPoint()));
    } else {
        before = QLineF(m_pivot, mapFromGlobal(m_rotateIcon->previousPoint().toPoint()));
        after = QLineF(m_pivot, mapFromGlobal(m_rotateIcon->currentPoint().toPoint()));
    }
    // angleTo() measures counter-clockwise from 0 to 360, so going from the new line back to the
    // old one gives the clockwise turn. A small step the other way would read as 350; the next
    // statement makes that -10.
    double delta = after.angleTo(before);
    if (delta > 180)
        delta = -before.angleTo(after);
    rotateBy(delta);
    for (DisciplineControlIcon *icon :
         {m_closeIcon, m_rotateIcon, m_arcModeIcon, m_pieModeIcon, m_resizeIcon})
        icon->setRotation(m_angle);
    if (_reinit)
        updateControls();
    update();
}

// The left leg and the holder pass the press on to Discipline, the right leg starts drawing. The
// polygons are stored unturned and have to be mapped before they are compared with the pointer.
// Where parts overlap at the hinge, the left leg and holder win.
void Compass::mousePressEvent(QMouseEvent *event)
{
    qDebug() << "Mouse pressed";
    const QPointF point = event->localPos();
    if (m_transform.map(m_leftLegPolygon).containsPoint(point, Qt::OddEvenFill)
        || m_transform.map(m_holderPolygon).containsPoint(point, Qt::OddEvenFill)) {
        Discipline::mousePressEvent(event);
    } else if (m_transform.map(m_rightLegPolygon).containsPoint(point, Qt::OddEvenFill)) {
        // A widget's mask clips its painting, and the arc runs outside the compass body.
        clearMask();
        m_startAngle = m_lastAngle = m_angle;
        m_sweep = 0;
        m_drawing = true;
    }
    m_lastPointerPos = event->globalPos();
}

void Compass::mouseMoveEvent(QMouseEvent *event)
{
    if (m_moving)
        Discipline::mouseMoveEvent(event);
    if (!m_drawing)
        return;
    rotateCompass(event->globalPos(), true, true);
    // Passing the zero mark makes the plain difference jump: from 359 to 2 degrees it is -357,
    // which the corrections below turn into 3.
    double d = m_angle - m_lastAngle;
    if (d < -180)
        d += 360;
    if (d > 180)
        d -= 360;
    // The compass angle runs clockwise, the sweep counter-clockwise.
    m_sweep -= d;
    // Taking off one turn at 720 keeps the sweep bounded and still at 360 or more, so it goes on
    // counting as a full circle.
    if (m_sweep >= 720)
        m_sweep -= 360;
    if (m_sweep <= -720)
        m_sweep += 360;
    m_lastAngle = m_angle;
    // Set last, because rotateCompass() above needs the previous position as the start of the
    // step.
    m_lastPointerPos = event->globalPos();
}

void Compass::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_drawing) {
        const double r = radius();
        // The square around the circle is handed over in global coordinates, since the receiver
        // does not share this widget's own.
        const QPointF topLeft = mapToGlobal(QPointF(m_pivot.x() - r, m_pivot.y() - r).toPoint());
        const QPointF bottomRight
                = mapToGlobal(QPointF(m_pivot.x() + r, m_pivot.y() + r).toPoint());
        const QRectF rect(topLeft, bottomRight);
        // A full turn or more is a circle, never a pie.
        if (!m_arcMode && qAbs(m_sweep) < 360)
            emit createPie(rect, -m_startAngle, m_sweep);
        else
            emit createArc(rect, -m_startAngle, m_sweep);
    }
    m_drawing = false;
    m_rotating = false;
    clearMask();
    repaint();
    updateMaskPolygon();
    Discipline::mouseReleaseEvent(event);
}

// Changes the opening by the resize icon's last step; the argument is unused. Both points are
// turned back first, so only movement along the line from needle to pencil counts, whatever the
// compass angle. That movement is added to half the radius: with legs of 300 pixels at 60 degrees,
// 30 pixels outwards take the half from 150 to 180, the opening to about 73.7 degrees and the
// radius to 360.
void Compass::resizeCompass(QPointF)
{
    m_resizing = true;
    const double half = radius() / 2;
    const QPointF a = m_inverseTransform.map(
            QPointF(mapFromGlobal(m_resizeIcon->previousPoint().toPoint())));
    const QPointF b = m_inverseTransform.map(
            QPointF(mapFromGlobal(m_resizeIcon->currentPoint().toPoint())));
    const double reach = (m_leftLeg.width() + m_rightLeg.width()) / 2;
    const double newHalf = qBound(0.0, half + (b.x() - a.x()), reach);
    const double opening = 2 * qRadiansToDegrees(qAsin(newHalf / m_leftLeg.width()));
    // A step that leaves the opening as it was, such as a drag beyond a limit, skips the new
    // layout and rendering.
    if (!qFuzzyCompare(opening, m_opening))
        setOpening(opening, true);
}

void Compass::resizingFinished()
{
    m_resizing = false;
    m_rotating = false;
    update();
}

void Compass::restoreMask()
{
    // The gesture has moved the parts, so the outline is measured again before it is put in force.
    updateMaskPolygon();
    _updateMask();
}

void Compass::changeMode()
{
    m_arcMode = !m_arcMode;
    m_arcModeIcon->setVisible(m_arcMode);
    m_pieModeIcon->setVisible(!m_arcMode);
}

void Compass::updateState()
{
    // Rendering the body again is what brings the new pen colour into the marker; update() alone
    // would paint the old pixmap.
    updateControls();
    update();
}

// Paints in three layers: guide line and arc first, then what Discipline paints, then the readout
// on top. The first painter sits in its own block because only one painter may be active on a
// widget at a time, and it has to end before the base class is called.
void Compass::paintEvent(QPaintEvent *event)
{
    const double r = radius();
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform);
        painter.setWorldTransform(m_transform);
        if (m_rotating || m_moving || m_resizing) {
            painter.setPen(QPen(Qt::black, 2, Qt::DashLine, Qt::RoundCap));
            painter.drawLine(QPointF(m_bodyRect.x() + kTipInset, m_bodyRect.bottom() - kTipInset),
                             pencilTip());
        }
        if (m_drawing) {
            const ToolSelection::ToolParams params = ToolSelection::instance()->currentParams();
            painter.setPen(QPen(params.strokeColor, params.width, Qt::SolidLine, Qt::RoundCap));
            // The start angle already contains the compass's turn, so the arc is drawn without the
            // transform; otherwise it would be turned twice.
            painter.setWorldTransform(QTransform());
            const QRectF circle(m_pivot.x() - r, m_pivot.y() - r, 2 * r, 2 * r);
            if (!m_arcMode && qAbs(m_sweep) <= 360)
                painter.drawPie(circle, int(-m_startAngle * 16), int(m_sweep * 16));
            else
                painter.drawArc(circle, int(-m_startAngle * 16), int(m_sweep * 16));
        }
    }

    Discipline::paintEvent(event);

    if (m_rotating || m_moving || m_resizing || m_drawing) {
        QPainter painter(this);
        painter.setPen(Qt::red);
        QFont font = painter.font();
        font.setPointSize(kReadoutPointSize);
        painter.setFont(font);
        // Pixels divided by pixels per millimetre and by 10 give centimetres: at 4 pixels per
        // millimetre a radius of 300 reads "7.5 cm". The angle is added only while drawing and
        // short of a full turn.
        QString text = QStringLiteral("%1 cm").arg(r / (m_pxPerMm * 10), 0, 'f', 1);
        if (m_drawing && qAbs(m_sweep) < 360)
            text += QStringLiteral(" %1°").arg(qAbs(m_sweep), 0, 'f', 1);
        // The readout stays level, from the needle's unturned position.
        drawLabel(&painter,
                  QRectF(m_bodyRect.x() + kTipInset, m_bodyRect.bottom() - kTipInset,
                         m_bodyRect.width() - 2 * kTipInset, 20),
                  Qt::AlignLeft, text);
    }
}

#include "moc_compass.cpp"
