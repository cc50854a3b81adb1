#ifndef BEMPTYOBJECT_H
#define BEMPTYOBJECT_H

#include "bobject.h"

#include <QGraphicsItem>

// An object with identity, pen, brush and transform but neither geometry nor drawing: the
// document readers and writers carry style attributes in it.
class BEmptyObject : public BObject, public QGraphicsItem
{
public:
    BEmptyObject();
    // Its own item, with the source item's transform.
    BEmptyObject(const BEmptyObject &other);

    BObject *clone() const override;
    void setupItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
};

#endif // BEMPTYOBJECT_H
