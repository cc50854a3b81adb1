/*
 * Covers a screen with a dimmed, frameless window on which the user drags out a rectangle with the
 * left button. startSelection resets the state and shows the window; press, move and release then
 * update the anchor and selection that paintEvent draws from. Release hides the window and emits
 * the area in device pixels, while Escape hides it without emitting.
 */
#include "screenareaselector.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
// The rectangle between two corners, empty when they are the same point.
QRect spanned(const QPoint &a, const QPoint &b)
{
    // Dragging from (30, 20) to (10, 40) gives origin (10, 20) and size 20 x 20, so drags in any
    // direction work.
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                 QSize(qAbs(a.x() - b.x()), qAbs(a.y() - b.y())));
}
} // namespace

ScreenAreaSelector::ScreenAreaSelector(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::CrossCursor);
}

void ScreenAreaSelector::startSelection(const QRect &screenGeometry, double devicePixelRatio)
{
    // A zero or negative ratio falls back to 1, which leaves coordinates unscaled.
    m_ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    m_selection = QRect();
    m_dragging = false;
    setGeometry(screenGeometry);
    show();
    raise();
    activateWindow();
}

QRect ScreenAreaSelector::toDevicePixels(const QRect &local, const QPoint &screenOrigin,
                                         double ratio)
{
    const QRect global = local.translated(screenOrigin);
    // Floor rounds down for negative coordinates too: a left edge of -5 at ratio 1.5 becomes -8,
    // where a plain cast gives -7.
    return QRect(int(std::floor(global.left() * ratio)), int(std::floor(global.top() * ratio)),
                 int(std::floor(global.width() * ratio)), int(std::floor(global.height() * ratio)));
}

void ScreenAreaSelector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPainterPath cover;
    cover.addRect(rect());
    if (!m_selection.isEmpty()) {
        QPainterPath hole;
        hole.addRect(m_selection);
        cover = cover.subtracted(hole);
    }
    painter.fillPath(cover, QColor(0, 0, 0, 110));
    if (!m_selection.isEmpty()) {
        painter.setPen(QPen(QColor(220, 40, 40), 2, Qt::DashLine));
        painter.drawRect(m_selection.adjusted(0, 0, -1, -1));
    }
}

void ScreenAreaSelector::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_anchor = event->pos();
    // A default QSize is invalid, so nothing is outlined until the mouse moves.
    m_selection = QRect(m_anchor, QSize());
    update();
}

void ScreenAreaSelector::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_selection = spanned(m_anchor, event->pos());
    update();
}

void ScreenAreaSelector::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    // A click without a drag yields a zero-sized rectangle, which is still emitted, so receivers
    // must handle an empty one.
    m_selection = spanned(m_anchor, event->pos());
    hide();
    emit selectedRectangle(toDevicePixels(m_selection, geometry().topLeft(), m_ratio));
}

void ScreenAreaSelector::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        m_dragging = false;
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

#include "moc_screenareaselector.cpp"
