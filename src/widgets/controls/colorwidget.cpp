/*
 * Keeps one fill colour, repaints when it is set, and reports each mouse press as a click.
 */
#include "colorwidget.h"

#include <QPainter>

namespace {
constexpr int kOutlineWidth = 8;
// Corner roundness in percent of half the side.
constexpr qreal kRoundness = 10;
} // namespace

ColorWidget::ColorWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ColorWidget::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ColorWidget::mousePressEvent(QMouseEvent *)
{
    // Any button picks the swatch.
    emit clicked();
}

void ColorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_borderColor, kOutlineWidth));
    painter.setBrush(m_color.isValid() ? QBrush(m_color) : QBrush(Qt::transparent));
    // The pen is centred on a path one pixel outside the widget, so about 3 of its 8 pixels show
    // along the straight edges.
    painter.drawRoundedRect(rect().adjusted(-1, -1, 1, 1), kRoundness, kRoundness,
                            Qt::RelativeSize);
}

#include "moc_colorwidget.cpp"
