#ifndef OBJECTGROUP_H
#define OBJECTGROUP_H

#include "records/bproperties.h"

#include <QList>
#include <QMap>

class BObject;

// What a page needs of a group object: the group kind implements it next to BObject, and
// the page reaches it through the object it built or found.
class ObjectGroup
{
public:
    virtual ~ObjectGroup();

    // Makes the child non-selectable, parents its item to the group's item and appends it.
    virtual void addChild(BObject *child) = 0;
    // Removes the child at a valid index; its item keeps its place on screen, loses its
    // parent item and becomes selectable again. The caller owns the child.
    virtual BObject *takeChild(int index) = 0;
    virtual int childCount() const = 0;
    // Every object under the group, breadth first, descending only into nested groups.
    virtual QList<BObject *> allChildren() const = 0;

    // The group interface of an object, or null when it is no group.
    static ObjectGroup *of(BObject *object);
    // The child records a group record carries under keys "Sub" + number + "_" + child key,
    // by ascending child number; a number that does not read counts as 0.
    static QMap<uint, BProperties> childRecords(const BProperties &groupRecord);
};

#endif // OBJECTGROUP_H
