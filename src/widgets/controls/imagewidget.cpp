/*
 * Paints a borrowed picture centred in a widget, at its own size and never scaled. setPixmap and
 * each resize work out the two offsets again, and paintEvent draws from them.
 */
#include "imagewidget.h"

#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

ImageWidget::ImageWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageWidget::setPixmap(const QPixmap *pixmap)
{
    if (!pixmap)
        return;
    m_pixmap = pixmap;
    setMinimumSize(pixmap->size());
    updateOffsets();
    updateGeometry();
    update();
}

QSize ImageWidget::sizeHint() const
{
    return m_pixmap ? m_pixmap->size() : QSize(0, 0);
}

void ImageWidget::updateOffsets()
{
    // Integer division towards zero: a larger picture is clipped evenly on both sides.
    m_offsetX = (width() - m_pixmap->width()) / 2;
    // With a height of 100 and a picture 141 high, -41 / 2 gives -20: 20 rows are cut above and 21
    // below.
    m_offsetY = (height() - m_pixmap->height()) / 2;
}

void ImageWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_pixmap)
        updateOffsets();
}

void ImageWidget::paintEvent(QPaintEvent *)
{
    if (!m_pixmap)
        return;
    QPainter painter(this);
    painter.drawPixmap(m_offsetX, m_offsetY, *m_pixmap);
}

#include "moc_imagewidget.cpp"
