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
    // Turned a quarter, the text runs along the widget's height: it is laid out in the
    // widget's rectangle turned with it, or a tall narrow widget would cut it to a few letters.
    QSizeF box = rect().size();
    if (qAbs(m_rotationAngle) % 180 == 90)
        box.transpose();
    painter.translate(QRectF(rect()).center());
    painter.rotate(m_rotationAngle);
    painter.drawText(QRectF(QPointF(-box.width() / 2, -box.height() / 2), box), Qt::AlignCenter,
                     m_text);
}

#include "moc_textwidget.cpp"
