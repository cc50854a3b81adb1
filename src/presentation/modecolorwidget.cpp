/*
 * Draws a small tile as a picture or as a colour swatch and reports a mouse release on it by
 * signal. The kind given to the constructor decides both how the tile is painted and which signal
 * goes out.
 */
#include "modecolorwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

namespace {
constexpr double kTextShare = 0.75;
} // namespace

ModeColorWidget::ModeColorWidget(QWidget *parent, int kind)
    : QWidget(parent)
    , m_kind(kind)
{
}

void ModeColorWidget::setMode(int mode)
{
    // No repaint is requested, as the mode affects only the signal and not the drawing.
    m_mode = mode;
}

void ModeColorWidget::setPixmap(const QPixmap &picture)
{
    m_pixmap = picture;
    update();
}

void ModeColorWidget::setText(const QString &text)
{
    m_text = text;
    update();
}

void ModeColorWidget::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ModeColorWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that slides off the tile before the release chooses nothing.
    if (!rect().contains(event->pos()))
        return;
    if (m_kind == ColorTile)
        emit onPen(m_color);
    else
        emit onMode(static_cast<Modes>(m_mode));
}

void ModeColorWidget::paintEvent(QPaintEvent *event)
{
    if (m_kind == ModeTile && m_pixmap.isNull()) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QPen frame(m_frameColor, m_frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    if (m_kind == ModeTile) {
        painter.drawPixmap(rect(), m_pixmap);
        painter.setPen(frame);
        painter.drawRect(rect());
        return;
    }

    QRect swatch = rect();
    if (!m_text.isEmpty()) {
        // On a tile 48 pixels wide the text gets 36, and the swatch starts at x = 35.
        const QRect textArea(0, 0, int(kTextShare * width()), height());
        painter.drawText(textArea, m_text, QTextOption());
        swatch.setLeft(textArea.right());
    }
    // Moving in by half the pen width keeps the whole 4-pixel frame inside the tile instead of cut
    // at its edge.
    const int inset = m_frameWidth / 2;
    painter.setPen(frame);
    painter.setBrush(m_color);
    painter.drawRect(swatch.adjusted(inset, inset, -inset, -inset));
}

#include "moc_modecolorwidget.cpp"
