#include "controlicon.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {
constexpr int kIconSide = 24;
} // namespace

ControlIcon::ControlIcon(int id, QGraphicsItem *parent, const QString &pixmapPath)
    : QObject(nullptr)
    , QGraphicsItem(parent)
    , m_id(id)
    , m_rect(0, 0, kIconSide, kIconSide)
{
    const QPixmap pixmap(pixmapPath);
    if (!pixmap.isNull())
        m_pixmap = pixmap.scaled(kIconSide, kIconSide, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
}

void ControlIcon::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(m_rect.topLeft(), m_pixmap);
}

void ControlIcon::moveTo(const QPoint &point)
{
    prepareGeometryChange();
    m_rect.moveTopLeft(point);
}

void ControlIcon::moveBy(int dx, int dy)
{
    prepareGeometryChange();
    m_rect.translate(dx, dy);
}

void ControlIcon::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    emit pressed(m_id);
}

void ControlIcon::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    emit moved(m_id, (event->scenePos() - event->lastScenePos()).toPoint());
}

void ControlIcon::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    emit released(m_id);
}
