/*
 * Turns drags on a corner grip into resizes of the parent widget. A move request reaches
 * onResizeRequest, which takes the wanted size from the global pointer position, applies the
 * minimum and the ratio, and then puts the grip back into the corner. Without a parent, placing
 * and resizing do nothing.
 */
#include "customresizer.h"

#include <QCursor>
#include <QResizeEvent>

namespace {
const QString kGripPicture = QStringLiteral(":/icons/icons/resizer.png");
constexpr int kGripSide = 30;
} // namespace

CustomResizer::CustomResizer(QWidget *parent)
    : CustomWidget(parent)
{
    // Dragging reports the movement instead of moving the grip; the grip answers it.
    setMoveRequestMode(true, nullptr);
    setCursor(Qt::SizeFDiagCursor);
    connect(this, &CustomWidget::moveRequest, this, &CustomResizer::onResizeRequest);
    resize(kGripSide, kGripSide);
    updateResizerPos();
    setBackgroundImagePath(kGripPicture, QString(), Qt::IgnoreAspectRatio);
}

void CustomResizer::setAspectRatio(int width, int height)
{
    // The cast keeps the division from being an integer one: 16 and 10 give 1.6, not 1.
    setAspectRatio(height > 0 ? double(width) / height : 0.0);
}

void CustomResizer::setAspectRatio(double ratio)
{
    m_aspectRatio = ratio;
}

void CustomResizer::setMinimumParentSize(const QPoint &size)
{
    m_minimumParentWidth = size.x();
    m_minimumParentHeight = size.y();
    updateResizerPos();
}

void CustomResizer::updateResizerPos()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    move(parent->width() - width(), parent->height() - height());
}

void CustomResizer::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    // The grip's place depends on its own size, so a new size needs a new place.
    updateResizerPos();
}

void CustomResizer::onResizeRequest(QPoint)
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;

    // The parent's corner goes where the pointer is, whatever the steps of the drag were.
    const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
    const QPoint pointer = QCursor::pos();
    int w = qMax(pointer.x() - origin.x(), m_minimumParentWidth);
    int h = qMax(pointer.y() - origin.y(), m_minimumParentHeight);

    if (m_aspectRatio != 0.0) {
        // The side too long for the ratio is shortened. With a ratio of 2.0, a wanted 300 x 200
        // has 1.5, so the width stays and the height becomes 150.
        const double current = double(w) / h;
        if (m_aspectRatio > current)
            h = int(w / m_aspectRatio);
        else if (m_aspectRatio < current)
            w = int(h * m_aspectRatio);
    }

    parent->resize(w, h);
    updateResizerPos();
}

#include "moc_customresizer.cpp"
