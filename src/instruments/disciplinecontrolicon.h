#ifndef DISCIPLINECONTROLICON_H
#define DISCIPLINECONTROLICON_H

#include <QPixmap>
#include <QPointF>
#include <QTransform>
#include <QWidget>

// A small picture button riding on an instrument (close, resize, rotate, mode). It only
// reports presses, drags and releases; the instrument decides what they mean. Its picture
// turns with the instrument while the widget itself stays upright.
class DisciplineControlIcon : public QWidget
{
    Q_OBJECT
public:
    DisciplineControlIcon(const QString &picturePath, QWidget *parent);

    void moveCenterTo(const QPointF &centre);
    void setRotation(double degrees);

    // Pointer positions in screen coordinates, at the last and the one before the last event.
    QPointF currentPoint() const { return m_currentPoint; }
    QPointF previousPoint() const { return m_previousPoint; }

signals:
    // The pointer's movement since the previous move event, in screen coordinates.
    void iconMoved(QPointF point);
    void iconPressed();
    void iconReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF m_currentPoint;
    QPointF m_previousPoint;
    QTransform m_imageTransform;
    QPixmap m_picture;
};

#endif // DISCIPLINECONTROLICON_H
