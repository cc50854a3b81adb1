/*
 * Draws a picture turned about its centre and turns mouse events into signals. A press records
 * where the drag starts, and each later move emits only the step since the last recorded point, so
 * the steps of a drag add up to its whole distance.
 */
#include "disciplinecontrolicon.h"

#include "instrumentpicture.h"

#include <QMouseEvent>
#include <QPainter>

DisciplineControlIcon::DisciplineControlIcon(const QString &picturePath, QWidget *parent)
    : QWidget(parent)
    , m_picture(loadInstrumentPicture(picturePath))
{
    resize(m_picture.size());
}

void DisciplineControlIcon::moveCenterTo(const QPointF &centre)
{
    move(int(centre.x() - m_picture.width() / 2), int(centre.y() - m_picture.height() / 2));
}

void DisciplineControlIcon::setRotation(double degrees)
{
    const int halfWidth = m_picture.width() / 2;
    const int halfHeight = m_picture.height() / 2;
    // Starting from a fresh transform makes the angle absolute, not an addition to the last one.
    // The call made last acts on a point first: the centre goes to the origin, turns, and comes
    // back.
    m_imageTransform = QTransform();
    m_imageTransform.translate(halfWidth, halfHeight);
    m_imageTransform.rotate(degrees);
    m_imageTransform.translate(-halfWidth, -halfHeight);
    update();
}

void DisciplineControlIcon::mousePressEvent(QMouseEvent *event)
{
    m_previousPoint = m_currentPoint = event->screenPos();
    event->accept();
    emit iconPressed();
}

void DisciplineControlIcon::mouseMoveEvent(QMouseEvent *event)
{
    // Screen coordinates stay valid when the icon itself moves under the pointer during the drag;
    // widget coordinates would shift with it.
    const QPointF point = event->screenPos();
    const QPointF delta = point - m_currentPoint;
    m_previousPoint = m_currentPoint;
    m_currentPoint = point;
    event->accept();
    emit iconMoved(delta);
}

void DisciplineControlIcon::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    emit iconReleased();
}

void DisciplineControlIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setWorldTransform(m_imageTransform);
    painter.drawPixmap(0, 0, m_picture);
}

#include "moc_disciplinecontrolicon.cpp"
