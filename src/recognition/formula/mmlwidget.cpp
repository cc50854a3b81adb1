/*
 * Keeps a MathML document and paints its layout centred in the widget. Changes to the formula or
 * letter size go through the document first, then announce a new size hint and schedule a repaint.
 */
#include "mmlwidget.h"

#include <QPainter>

namespace {
constexpr int kMargin = 8;
}

MmlWidget::MmlWidget(QWidget *parent)
    : QWidget(parent)
{
}

bool MmlWidget::setContent(const QString &mathMl)
{
    const bool read = !mathMl.isEmpty() && m_document.setContent(mathMl);
    // Empty text skips the parser, so the previous formula has to be dropped here.
    if (!read)
        m_document.clear();
    updateGeometry();
    update();
    return read;
}

void MmlWidget::clear()
{
    m_document.clear();
    updateGeometry();
    update();
}

void MmlWidget::setBaseFontPointSize(int size)
{
    m_document.setBaseFontPointSize(size);
    updateGeometry();
    update();
}

QSize MmlWidget::sizeHint() const
{
    return m_document.size().expandedTo(QSize(0, 0)) + QSize(2 * kMargin, 2 * kMargin);
}

void MmlWidget::paintEvent(QPaintEvent *)
{
    if (m_document.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QSize size = m_document.size();
    m_document.paint(&painter,
                     QPoint((width() - size.width()) / 2, (height() - size.height()) / 2));
}

#include "moc_mmlwidget.cpp"
