/*
 * Ties the object to itself as its graphics item in both constructors, with empty bounds and no
 * drawing.
 */
#include "bemptyobject.h"

BEmptyObject::BEmptyObject()
    : BObject()
{
    setupItem();
}

BEmptyObject::BEmptyObject(const BEmptyObject &other)
    : BObject(other)
    , QGraphicsItem()
{
    setupItem();
    // The QGraphicsItem base starts fresh, so the transform is carried over by hand.
    setTransform(other.transform());
}

BObject *BEmptyObject::clone() const
{
    return new BEmptyObject(*this);
}

void BEmptyObject::setupItem()
{
    setGraphicsItem(this);
}

QRectF BEmptyObject::boundingRect() const
{
    return QRectF(0, 0, 0, 0);
}

void BEmptyObject::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) { }
