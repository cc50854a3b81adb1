#include "textwidget.h"

#include <QPainter>

TextWidget::TextWidget(QWidget *parent)
    : QWidget(parent)
    , m_font(font())
{
}

void TextWidget::setText(const QString &text)
{
    m_text = text;
    update();
}

void TextWidget::setTextFont(const QFont &font)
{
    m_font = font;
    update();
}

void TextWidget::setTextPixelSize(int size)
{
    // QFont refuses sizes below one with a warning; such a caption would be invisible anyway.
    if (size > 0)
        m_font.setPixelSize(size);
    update();
}

void TextWidget::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void TextWidget::setRotationAngle(int rotationAngle)
{
    m_rotationAngle = rotationAngle;
    update();
}

void TextWidget::paintEvent(QPaintEvent *)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(m_textColor);
    painter.setFont(m_font);
    const QRect area = rect();
    const QPoint centre((area.width() - 1) / 2, (area.height() - 1) / 2);
    painter.translate(centre);
    painter.rotate(m_rotationAngle);
    painter.translate(-centre);
    painter.drawText(area, Qt::AlignCenter, m_text);
}
