/*
 * Turns mouse drags on the lens frame into moves and resizes and keeps the enlarged view lined up
 * with the new place. A press fixes what the drag will do, and later moves either shift the frame
 * or rebuild its geometry around the centre stored at the press. Drags inside the inner circle
 * arrive through its moveRequest signal instead. Both routes refresh the inner view once the
 * geometry has changed, then emit resized.
 */
#include "magnifierborder.h"

#include "magnifierwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {
constexpr double kRingWidth = 15.0;
constexpr double kMinimumRadius = 100.0;
const QColor kRingColor(100, 100, 100);

int distance(const QPoint &a, const QPoint &b)
{
    const QPoint d = a - b;
    return int(qSqrt(double(d.x()) * d.x() + double(d.y()) * d.y()));
}
} // namespace

MagnifierBorder::MagnifierBorder(QWidget *parent)
    : CustomWidget(parent)
{
    m_inner = new MagnifierWidget(this);
    connect(m_inner, &CustomWidget::moveRequest, this, &MagnifierBorder::viewMoved);
}

void MagnifierBorder::layoutLens()
{
    const double s = m_borderScale;
    m_inner->setGeometry(int(kRingWidth * s), int(kRingWidth * s),
                         int(width() - 2 * kRingWidth * s), int(height() - 2 * kRingWidth * s));
    m_inner->updateView();
}

void MagnifierBorder::setBorderScale(double scale)
{
    m_borderScale = scale;
    m_minimumRadius = int(kMinimumRadius * scale);
    layoutLens();
}

// The value counts tenths, so 25 gives a zoom of 2.5.
void MagnifierBorder::setCurrentScale(int scale)
{
    m_inner->setZoom(scale / 10.0);
    m_inner->updateView();
}

void MagnifierBorder::viewMoved(QPoint point)
{
    // updateView works out the scene point from the frame's position, so the move has to come
    // first.
    move(pos() + point);
    m_inner->updateView();
    emit resized();
}

void MagnifierBorder::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    layoutLens();
}

void MagnifierBorder::mousePressEvent(QMouseEvent *event)
{
    emit pressed();
    const QPoint frameCentre = mapToGlobal(rect().center());
    // With a frame 300 high at scale 1, distances from 136 to 149 resize.
    const int d = distance(event->globalPos(), frameCentre);
    // On the ring, inside the frame's outer edge, a drag resizes; further in it moves.
    m_resizing = 2 * d > height() - 2 * kRingWidth * m_borderScale && 2 * d < height();
    m_centre = geometry().center();
    m_dragAnchor = event->globalPos();
}

void MagnifierBorder::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    if (m_resizing) {
        QWidget *parent = parentWidget();
        const QPoint pointer
                = parent ? parent->mapFromGlobal(event->globalPos()) : event->globalPos();
        int r = distance(pointer, m_centre);
        if (parent) {
            const int limit = qMin(parent->width(), parent->height());
            if (2 * r > limit)
                r = int(limit / 2.0);
        }
        // The minimum is applied after the parent's limit and so wins when the parent is too small
        // for both.
        r = qMax(r, m_minimumRadius);
        // QRect corners are inclusive, so the -1 makes each side exactly 2r.
        setGeometry(QRect(QPoint(m_centre.x() - r, m_centre.y() - r),
                          QPoint(m_centre.x() + r - 1, m_centre.y() + r - 1)));
        layoutLens();
        m_inner->setRoundedMask(m_inner->width() / 2);
    } else {
        move(pos() + event->globalPos() - m_dragAnchor);
        m_dragAnchor = event->globalPos();
        m_inner->updateView();
    }
    emit resized();
}

void MagnifierBorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kRingColor);
    painter.setPen(kRingColor);
    painter.drawEllipse(rect());
}

#include "moc_magnifierborder.cpp"
