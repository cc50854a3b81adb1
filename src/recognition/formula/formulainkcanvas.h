#ifndef FORMULAINKCANVAS_H
#define FORMULAINKCANVAS_H

#include <QList>
#include <QPointF>
#include <QWidget>

// The writing area of the formula pad: collects the pen strokes drawn on it and shows them.
class FormulaInkCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit FormulaInkCanvas(QWidget *parent = nullptr);

    // One point list per stroke, in the canvas's pixels.
    QList<QList<QPointF>> strokes() const { return m_strokes; }
    bool isEmpty() const { return m_strokes.isEmpty(); }
    void clear();

signals:
    void strokeFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QList<QPointF>> m_strokes;
    bool m_drawing = false;
};

#endif // FORMULAINKCANVAS_H
