/*
 * Collects left-button strokes as lists of points and repaints them on a white ground. A press
 * opens a stroke, moves extend the last one, and the release ends it and emits strokeFinished. The
 * three handlers share m_drawing, so a move or release without an open stroke does nothing.
 */
#include "formulainkcanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double kInkWidth = 3.0;
}

FormulaInkCanvas::FormulaInkCanvas(QWidget *parent)
    : QWidget(parent)
{
    // paintEvent fills the whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void FormulaInkCanvas::clear()
{
    m_strokes.clear();
    m_drawing = false;
    update();
}

void FormulaInkCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drawing = true;
    m_strokes.append({event->localPos()});
    update();
}

void FormulaInkCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_drawing || m_strokes.isEmpty())
        return;
    m_strokes.last().append(event->localPos());
    update();
}

void FormulaInkCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_drawing || event->button() != Qt::LeftButton)
        return;
    m_drawing = false;
    emit strokeFinished();
}

void FormulaInkCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, kInkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QList<QPointF> &stroke : qAsConst(m_strokes)) {
        // A path with one point and no line would leave no mark, so a tap is drawn as a dot.
        if (stroke.size() == 1) {
            painter.drawPoint(stroke.first());
            continue;
        }
        QPainterPath path(stroke.first());
        for (int i = 1; i < stroke.size(); ++i)
            path.lineTo(stroke.at(i));
        painter.drawPath(path);
    }
}

#include "moc_formulainkcanvas.cpp"
