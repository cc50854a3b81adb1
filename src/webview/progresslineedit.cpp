#include "progresslineedit.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
// The band fades out over this share of the width behind its head.
constexpr double kTrailLength = 0.1;
} // namespace

ProgressLineEdit::ProgressLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void ProgressLineEdit::setProgress(int percent)
{
    m_progress = percent / 100.0;
    update();
}

void ProgressLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (qFuzzyCompare(m_progress, 1.0))
        return;
    QLinearGradient gradient(QPointF(0, height() / 2.0), QPointF(width(), height() / 2.0));
    // Stops outside 0..1 are dropped by the gradient, so the band enters from the left edge.
    const double trail = m_progress - kTrailLength;
    if (trail >= 0.0 && trail <= 1.0)
        gradient.setColorAt(trail, m_colorBefore);
    if (m_progress >= 0.0 && m_progress <= 1.0)
        gradient.setColorAt(m_progress, m_colorAt);
    gradient.setColorAt(1.0, m_colorAfter);
    QPainter painter(this);
    painter.setBrush(gradient);
    painter.drawRect(rect());
}

#include "moc_progresslineedit.cpp"
