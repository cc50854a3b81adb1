/*
 * Shows a turnable body picture in a child widget and lets the user drag it, turn it and read a
 * millimetre scale on it. showAt comes first and resets the geometry, since the mask and the
 * centred placement are taken from it. Turning goes through rotateBy, which changes m_angle and
 * rebuilds both transforms; paintEvent then draws the body unturned through m_transform. m_pivot,
 * m_bodyPixmap and m_maskPolygon are read here but never set, so subclasses have to provide them.
 */
#include "discipline.h"

#include "disciplinecontrolicon.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
constexpr double kMmPerInch = 25.4;
constexpr double kFallbackDpi = 96.0;
constexpr int kScaleFontPointSize = 10;
constexpr int kTick = 5;
constexpr int kTickHalfCm = 10;
constexpr int kTickCm = 15;
constexpr int kNumberWidth = 50;
constexpr int kNumberTopOffset = 17;
constexpr int kNumberBottomOffset = 32;
} // namespace

const QColor Discipline::lightGrey(230, 230, 230);
const QColor Discipline::midGrey(150, 150, 150);
const QColor Discipline::highlight(250, 250, 250);
const QColor Discipline::labelFieldGrey(220, 220, 220);
const QColor Discipline::outlineGrey(80, 80, 80);
const QColor Discipline::scaleBlack(0, 0, 0);

Discipline::Discipline(QWidget *parent)
    : QWidget(parent)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Read once, from the first listed screen; 96 dpi gives about 3.78 pixels per millimetre.
    const double dpi = screens.isEmpty() ? kFallbackDpi : screens.first()->logicalDotsPerInchX();
    m_pxPerMm = (dpi > 0 ? dpi : kFallbackDpi) / kMmPerInch;
}

void Discipline::showAt(QPoint pos)
{
    resetGeometry();
    if (QWidget *parent = parentWidget()) {
        setMask(QRegion(m_maskPolygon));
        if (pos.isNull()) {
            // Puts the body's centre, not the widget's, in the middle: in a parent 1000 wide, a
            // centre at x 200 gives 300.
            m_position = QPoint(int(parent->width() * 0.5 - m_bodyCentre.x()),
                                int(parent->height() * 0.5 - m_bodyCentre.y()));
        } else {
            m_position = pos;
        }
        move(m_position);
    }
    show();
}

void Discipline::resetGeometry()
{
    m_minimumRect = m_bodyRect = QRectF(rect());
    m_transform = m_inverseTransform = QTransform();
}

void Discipline::updateControls() { }

void Discipline::renderBody() { }

void Discipline::drawBody(QPainter *painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                            | QPainter::SmoothPixmapTransform);
    painter->drawPixmap(m_bodyRect, m_bodyPixmap, m_localRect);
}

// Expects at most one full turn per call, since a single step restores the range: from -10, a
// delta of 30 gives 20 and then -340. It does not repaint, which is left to the caller. m_rotating
// stays set until rotationFinished, which uses it to tell a drag from a click.
void Discipline::rotateBy(double delta)
{
    m_rotating = true;
    m_angle += delta;
    if (m_angle > 0)
        m_angle -= 360;
    if (m_angle < -360)
        m_angle += 360;
    rebuildTransforms();
}

// QTransform applies the last call first, so a point is moved from the pivot to the origin,
// turned, and moved back. The inverse does the same with the opposite angle and takes widget
// points back to the unturned body.
void Discipline::rebuildTransforms()
{
    m_transform = QTransform();
    m_transform.translate(m_pivot.x(), m_pivot.y());
    m_transform.rotate(m_angle);
    m_transform.translate(-m_pivot.x(), -m_pivot.y());
    m_inverseTransform = QTransform();
    m_inverseTransform.translate(m_pivot.x(), m_pivot.y());
    m_inverseTransform.rotate(-m_angle);
    m_inverseTransform.translate(-m_pivot.x(), -m_pivot.y());
}

void Discipline::closeDiscipline()
{
    clearMask();
    repaint();
    hide();
}

void Discipline::rotationFinished()
{
    if (!m_rotating) {
        m_labelsVisible = !m_labelsVisible;
        updateControls();
    }
    m_rotating = false;
    update();
}

void Discipline::_clearMask()
{
    clearMask();
}

void Discipline::_updateMask()
{
    setMask(QRegion(m_maskPolygon));
}

void Discipline::mousePressEvent(QMouseEvent *event)
{
    m_moving = true;
    // Without the mask the pointer cannot slip off the outline during the drag.
    clearMask();
    // Kept in parent coordinates, because the widget's own coordinates shift with it during the
    // drag.
    m_dragAnchor = mapToParent(event->pos());
}

void Discipline::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_moving)
        return;
    const QPoint point = mapToParent(event->pos());
    move(pos() + point - m_dragAnchor);
    m_dragAnchor = point;
}

void Discipline::mouseReleaseEvent(QMouseEvent *)
{
    m_moving = false;
    setMask(QRegion(m_maskPolygon));
}

void Discipline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setWorldTransform(m_transform);
    painter.setOpacity(m_opacity);
    drawBody(&painter);
}

void Discipline::rotateWithIcon(DisciplineControlIcon *rotateIcon,
                                const QList<DisciplineControlIcon *> &icons)
{
    const QPointF pivotOnScreen = mapToGlobal(m_pivot.toPoint());
    const QLineF before(pivotOnScreen, rotateIcon->previousPoint());
    const QLineF after(pivotOnScreen, rotateIcon->currentPoint());
    // angleTo measures counter-clockwise from 0 up to 360, so going from after to before makes a
    // clockwise movement positive. A movement of 10 degrees counter-clockwise reads 350 and
    // becomes -10, the short way round.
    double delta = after.angleTo(before);
    if (delta > 180)
        delta = -before.angleTo(after);
    rotateBy(delta);
    for (DisciplineControlIcon *icon : icons)
        icon->setRotation(m_angle);
    updateControls();
    update();
}

void Discipline::drawScale(QPainter *painter, const QRectF &rect, bool ticksFromTop)
{
    painter->setPen(QPen(scaleBlack, 1.0));
    QFont font = painter->font();
    font.setPointSize(kScaleFontPointSize);
    painter->setFont(font);
    const int numberHeight = QFontMetrics(font).height();

    // The count stays fractional: a width of 50.27 millimetres draws ticks 0 to 50, the last one
    // numbered 5.
    const double count = rect.width() / m_pxPerMm;
    double offset = 0.0;
    for (int i = 0; i < count; ++i, offset += m_pxPerMm) {
        // Only the drawn x is cut to a whole pixel; offset keeps its fraction, so the error does
        // not add up along the scale.
        const int x = int(rect.x() + offset);
        int length = kTick;
        if (i % 5 == 0)
            length = kTickHalfCm;
        // Multiples of 10 are multiples of 5 too, so this check has to come second to win.
        if (i % 10 == 0) {
            length = kTickCm;
            if (m_labelsVisible) {
                const double top = ticksFromTop ? rect.y() + kNumberTopOffset
                                                : rect.y() + rect.height() - kNumberBottomOffset;
                painter->drawText(QRectF(rect.x() + offset - kNumberWidth / 2, top, kNumberWidth,
                                         numberHeight),
                                  Qt::AlignHCenter, QString::number(i / 10));
            }
        }
        if (ticksFromTop) {
            painter->drawLine(x, int(rect.y()), x, int(rect.y() + length));
        } else {
            painter->drawLine(x, int(rect.y() + rect.height()), x,
                              int(rect.y() + rect.height() - length));
        }
    }
}

void Discipline::drawLabel(QPainter *painter, const QRectF &rect, int alignment,
                           const QString &text)
{
    if (!m_labelsVisible)
        return;
    const QSize size = rect.size().toSize();
    if (size.isEmpty())
        return;
    QPixmap label(size);
    label.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the pixmap is drawn below.
        QPainter labelPainter(&label);
        labelPainter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                    | QPainter::SmoothPixmapTransform);
        // A new painter starts with default font and pen, so the outer painter's are copied; after
        // drawScale those are the scale's.
        labelPainter.setFont(painter->font());
        labelPainter.setPen(painter->pen());
        labelPainter.drawText(QRectF(0, 0, size.width(), size.height()), alignment, text);
    }
    painter->drawPixmap(rect, label, QRectF(label.rect()));
}

// An angle of -30 is shown as 30, and -270 as 360 - 270 = 90.
double Discipline::shownAngle() const
{
    double shown = qAbs(m_angle);
    if (shown > 180)
        shown = 360 - shown;
    return shown;
}

#include "moc_discipline.cpp"
