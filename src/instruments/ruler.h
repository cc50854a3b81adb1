#ifndef RULER_H
#define RULER_H

#include "discipline.h"

#include <QLineF>

// A straight edge with a millimetre scale, dragged, turned about its zero mark and
// lengthened over the board. A press in the scale band draws a line along the upper edge
// with the current pen; the release hands the line over in screen coordinates.
class Ruler : public Discipline
{
    Q_OBJECT
public:
    explicit Ruler(QWidget *parent);

signals:
    void createLine(QLineF line);

public slots:
    void resetGeometry() override;
    void updateControls() override;
    void renderBody() override;
    void resizeRuler(QPointF delta);
    // Turns by the rotate icon's last movement; the argument is not used.
    void rotateRuler(QPointF angle);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setRulerSize(double length, double bodyHeight);
    QRectF labelRect() const;

    QRectF m_scaleRectLocal;
    QRectF m_scaleRect;
    bool m_drawing = false;
    QLineF m_line;
    DisciplineControlIcon *m_closeIcon = nullptr;
    DisciplineControlIcon *m_resizeIcon = nullptr;
    DisciplineControlIcon *m_rotateIcon = nullptr;
};

#endif // RULER_H
