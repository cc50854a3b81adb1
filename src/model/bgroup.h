#ifndef BGROUP_H
#define BGROUP_H

#include "bobject.h"
#include "objectgroup.h"

#include <QGraphicsItem>
#include <QList>
#include <QMap>

// Objects bound together so that they are selected, moved, scaled, copied and stored as one.
// The group owns its children; their items hang under the group's item, which draws nothing.
// Its record carries every child's record under keys "Sub" + number + "_" + child key,
// children numbered by ascending z.
class BGroup : public BObject, public QGraphicsItem, public ObjectGroup
{
public:
    explicit BGroup(const QString &objectId = QString());
    // Clones of the children, by ascending z, each keeping its place in the group.
    BGroup(const BGroup &other);
    ~BGroup() override;

    // BObject.
    BObject *clone() const override;
    BProperties properties(int mode = 0) override;
    void addedToPage() override;
    QList<BObject *> childObjects() const override;
    void setupItem() override;
    void penChanged(const QPen &oldPen) override;
    void brushChanged(const QBrush &oldBrush) override;
    // The group's own keys, and the keys of the children it holds; the page builds the
    // children a record names that the group does not hold.
    void setProperties(const BProperties &properties) override;

    // QGraphicsItem.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // ObjectGroup.
    void addChild(BObject *child) override;
    BObject *takeChild(int index) override;
    int childCount() const override { return _children.size(); }
    QList<BObject *> allChildren() const override { return allChildren(false); }

    // Removes every occurrence of the child and deletes it.
    void removeChild(BObject *child);
    void deleteAllChildren();
    // Insertion order, or by ascending z.
    QList<BObject *> children(bool sorted = false);
    QList<BObject *> sortedChildren();
    // Breadth first, descending only into nested groups.
    QList<BObject *> allChildren(bool sortByZ) const;
    BObject *findChildById(const QString &id) const;
    // The group's own link, else the link of the topmost linked child under the point.
    QString hyperlinkAt(const QPointF &scenePoint) const;

    static QMap<uint, BProperties> splitChildProperties(const BProperties &properties);

protected:
    // The group's own keys only.
    void applyOwnProperties(const BProperties &properties);

    QList<BObject *> _children;
    QList<BObject *> _sortedChildren;
};

#endif // BGROUP_H
