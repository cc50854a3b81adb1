#ifndef TRIANGLE_H
#define TRIANGLE_H

#include "discipline.h"

#include <QLineF>
#include <QPixmap>

// A set square: a right triangle with the right angle at the body's top-left corner and
// millimetre scales along both legs. It is dragged and turned over the board, and a press
// in either scale strip draws a line along that leg with the current pen.
class Triangle : public Discipline
{
    Q_OBJECT
public:
    // The acute angle at the end of the top leg, in degrees: 30 or 45.
    Triangle(double acuteAngle, QWidget *parent);

    double acuteAngle() const { return m_acuteAngle; }

signals:
    void createLine(QLineF line);

public slots:
    void resetGeometry() override;
    void updateControls() override;
    void renderBody() override;
    // Both use the icons' own last movement; the arguments are not used.
    void resizeTriangle(QPointF delta);
    void rotateTriangle(QPointF delta);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setTriangleSize(double w, double h);
    QPolygonF bodyTriangle() const;

    double m_acuteAngle;
    QRectF m_topScaleRect;
    QRectF m_leftScaleRect;
    QRectF m_topBand;
    QRectF m_leftBand;
    bool m_drawingTop = false;
    bool m_drawingLeft = false;
    QLineF m_line;
    QPixmap m_bubble;
    QRectF m_bubbleRect;
    DisciplineControlIcon *m_closeIcon = nullptr;
    DisciplineControlIcon *m_resizeIcon = nullptr;
    DisciplineControlIcon *m_rotateIcon = nullptr;
};

#endif // TRIANGLE_H
