/*
 * Tints the ring faintly, hands only left-button presses and releases on to CustomWidget, and fits
 * the resize cursor to the pointer's quadrant.
 */
#include "onetouchtoolresizer.h"

#include <QMouseEvent>

OneTouchToolResizer::OneTouchToolResizer(QWidget *parent)
    : CustomWidget(parent)
{
    setBackgroundColor(QColor(38, 41, 47, 32));
    setBackgroundEllipse(true);
    // Without tracking, Qt sends moves only while a button is held, and the cursor could not
    // change on hover.
    setMouseTracking(true);
    setMoveRequestMode(true, nullptr);
}

void OneTouchToolResizer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    CustomWidget::mousePressEvent(event);
}

void OneTouchToolResizer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    CustomWidget::mouseReleaseEvent(event);
}

void OneTouchToolResizer::mouseMoveEvent(QMouseEvent *event)
{
    CustomWidget::mouseMoveEvent(event);
    // The cursor's diagonal points away from the centre, as a corner's resize cursor does.
    const QPoint centre = rect().center();
    const QPoint at = event->pos();
    // Y grows downwards: around a centre of (100, 100), (20, 30) and (180, 170) are falling, (180,
    // 30) is not.
    const bool falling = (at.x() < centre.x() && at.y() < centre.y())
                         || (at.x() > centre.x() && at.y() > centre.y());
    setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
}

#include "moc_onetouchtoolresizer.cpp"
