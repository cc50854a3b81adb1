/*
 * Binds child objects into one, keeping them in a list of its own while their graphics items hang
 * under the group's item. The list decides ownership and the item tree decides placement, so
 * adding, taking and removing a child change both together. Saving numbers the children by
 * ascending z and merges their records into the group's; loading hands each part back to the child
 * with the same id. Pen, brush and page events are passed down to the children, and link and id
 * lookups also reach into nested groups.
 */
#include "bgroup.h"

#include <QTransform>

#include <algorithm>

namespace {
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");
const QString kPageId = QStringLiteral("pageId");

// Both objects need a graphics item, as neither is checked here; addChild and the copy constructor
// admit no child without one.
bool zLessThan(BObject *first, BObject *second)
{
    return first->graphicsItem()->zValue() < second->graphicsItem()->zValue();
}
} // namespace

BGroup::BGroup(const QString &objectId)
    : BObject(objectId)
{
    setupItem();
}

BGroup::BGroup(const BGroup &other)
    : BObject(other)
    , QGraphicsItem()
    , ObjectGroup()
{
    setupItem();
    // The cast is needed because sortedChildren() refreshes a stored list; the source's own child
    // order stays as it was.
    const QList<BObject *> sources = const_cast<BGroup &>(other).sortedChildren();
    for (BObject *source : sources) {
        BObject *copy = source->clone();
        if (!copy)
            continue;
        QGraphicsItem *item = copy->graphicsItem();
        if (!item) {
            delete copy;
            continue;
        }
        // The source's transform is relative to its group, so under the new group it gives the
        // copy the same relative transform.
        item->setTransform(source->graphicsItem()->transform());
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        item->setParentItem(this);
        _children.append(copy);
    }
}

BGroup::~BGroup()
{
    // The children's items are child items of this one: deleting the objects first keeps
    // the item destructor from deleting them a second time.
    const QList<BObject *> children = _children;
    // The member list is emptied first, so a call back into the group while a child is being
    // deleted finds no half-deleted object.
    _children.clear();
    qDeleteAll(children);
}

BObject *BGroup::clone() const
{
    return new BGroup(*this);
}

void BGroup::setupItem()
{
    setGraphicsItem(this);
    setObjectType(ToolSelection::T_GROUP);
    // Must come before setSelected(), which has no effect on an item that is not selectable.
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setSelected(true);
}

// Children.

void BGroup::addChild(BObject *child)
{
    if (!child || !child->graphicsItem())
        return;
    QGraphicsItem *item = child->graphicsItem();
    // The bounding rectangle is computed from the children, so the scene has to be told before
    // they change.
    prepareGeometryChange();
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setParentItem(this);
    _children.append(child);
}

// Ownership passes to the caller; an index out of range gives null.
BObject *BGroup::takeChild(int index)
{
    if (index < 0 || index >= _children.size())
        return nullptr;
    prepareGeometryChange();
    BObject *child = _children.takeAt(index);
    if (QGraphicsItem *item = child->graphicsItem()) {
        // Keeps the child where it is on the page once the group's transform no longer
        // carries it; its position offset is part of the scene transform already.
        const QTransform placed = item->sceneTransform();
        item->setParentItem(nullptr);
        // Qt applies the position after the transform, so it is taken out here. With the group
        // moved by 100 and the child at x 10, the scene offset is 110; the transform keeps 100 and
        // the position adds the 10 again.
        item->setTransform(placed * QTransform::fromTranslate(-item->x(), -item->y()));
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    }
    return child;
}

// Deletes direct children only; another pointer is ignored. A BImage that does not decode passes
// itself here, so the caller may be gone on return.
void BGroup::removeChild(BObject *child)
{
    if (!child || !_children.contains(child))
        return;
    prepareGeometryChange();
    _children.removeAll(child);
    delete child;
}

void BGroup::deleteAllChildren()
{
    prepareGeometryChange();
    while (!_children.isEmpty())
        delete _children.takeFirst();
}

QList<BObject *> BGroup::children(bool sorted)
{
    return sorted ? sortedChildren() : _children;
}

QList<BObject *> BGroup::sortedChildren()
{
    // Rebuilt on every call, since neither a change of children nor a new z value updates the
    // stored list.
    _sortedChildren = _children;
    std::sort(_sortedChildren.begin(), _sortedChildren.end(), zLessThan);
    return _sortedChildren;
}

// Nested groups are listed along with their members: A, G holding B and C, then D gives A, G, D,
// B, C. Sorting compares each item's own z value, whatever its level.
QList<BObject *> BGroup::allChildren(bool sortByZ) const
{
    QList<BObject *> result;
    QList<const BGroup *> queue{this};
    while (!queue.isEmpty()) {
        const BGroup *group = queue.takeFirst();
        for (BObject *child : group->_children) {
            result.append(child);
            if (child->objectType() != ToolSelection::T_GROUP)
                continue;
            if (auto *inner = dynamic_cast<const BGroup *>(child))
                queue.append(inner);
        }
    }
    if (sortByZ)
        std::sort(result.begin(), result.end(), zLessThan);
    return result;
}

BObject *BGroup::findChildById(const QString &id) const
{
    // Without this check an empty id would match the first child that has none.
    if (id.isEmpty())
        return nullptr;
    const QList<BObject *> all = allChildren(false);
    const auto it = std::find_if(all.cbegin(), all.cend(),
                                 [&](BObject *child) { return child->objectId() == id; });
    return it == all.cend() ? nullptr : *it;
}

QList<BObject *> BGroup::childObjects() const
{
    QList<BObject *> result;
    for (BObject *child : _children) {
        result.append(child);
        // Objects with members of their own (tables) list them; nested groups do not.
        if (!dynamic_cast<const BGroup *>(child))
            result.append(child->childObjects());
    }
    return result;
}

// The group's own link answers for any point. Otherwise a child without a link does not hide a
// linked one beneath it: with links at z 1 and 2 and a plain child at z 3, the link at z 2 wins.
// At equal z the later child wins.
QString BGroup::hyperlinkAt(const QPointF &scenePoint) const
{
    if (hasHyperlink())
        return hyperlink();
    QString best;
    qreal top = 0.0;
    for (BObject *child : _children) {
        const QGraphicsItem *item = child->graphicsItem();
        if (!item || item->zValue() < top || !item->sceneBoundingRect().contains(scenePoint))
            continue;
        QString candidate;
        if (child->objectType() == ToolSelection::T_GROUP) {
            if (auto *inner = dynamic_cast<const BGroup *>(child))
                candidate = inner->hyperlinkAt(scenePoint);
        } else if (child->hasHyperlink()) {
            candidate = child->hyperlink();
        }
        if (!candidate.isEmpty()) {
            best = candidate;
            // For a nested group this is the group's z, not that of the linked child inside it, so
            // that siblings are compared on one level.
            top = item->zValue();
        }
    }
    return best;
}

void BGroup::addedToPage()
{
    for (BObject *child : qAsConst(_children))
        child->addedToPage();
}

void BGroup::penChanged(const QPen &)
{
    for (BObject *child : qAsConst(_children))
        child->setPen(pen());
}

void BGroup::brushChanged(const QBrush &)
{
    for (BObject *child : qAsConst(_children))
        child->setBrush(brush());
}

// Records.

BProperties BGroup::properties(int mode)
{
    BProperties record = BObject::properties(mode);
    const QList<BObject *> ordered = sortedChildren();
    for (int i = 0; i < ordered.size(); ++i) {
        BObject *child = ordered.at(i);
        // The child's whole record; the group's own delta rule decides what travels.
        child->clearTrackedProperties();
        const BProperties childRecord = child->properties(mode);
        // Prefixes stack up with nesting: the first child of a group numbered 1 has keys starting
        // with "Sub1_Sub0_".
        const QString prefix = QStringLiteral("Sub") + QString::number(i) + QLatin1Char('_');
        for (auto it = childRecord.constBegin(); it != childRecord.constEnd(); ++it) {
            const QString key = prefix + it.key();
            // These keys are written even when unchanged, because setProperties() finds the child
            // by its id.
            if (it.key() == kObjectId || it.key() == kObjectType || it.key() == kPageId)
                record.insert(key, it.value());
            else
                insertIfChanged(key, it.value(), record);
        }
    }
    return record;
}

void BGroup::setProperties(const BProperties &properties)
{
    applyOwnProperties(properties);
    // Children the group already holds take their keys here, so that a record of a changed
    // child reaches it through its groups; the page builds children the group lacks.
    const QMap<uint, BProperties> records = splitChildProperties(properties);
    for (const BProperties &record : records) {
        // Matched by id and not by number, since numbers follow z: a child saved as 0 becomes 1
        // once raised above its neighbour.
        const QString id = record.value(kObjectId);
        const auto child = std::find_if(_children.cbegin(), _children.cend(),
                                        [&](BObject *object) { return object->objectId() == id; });
        if (!id.isEmpty() && child != _children.cend())
            (*child)->setProperties(record);
    }
}

void BGroup::applyOwnProperties(const BProperties &properties)
{
    setupItem();
    // The qualified call leaves the children untouched, which setProperties() handles afterwards.
    BObject::setProperties(properties);
}

QMap<uint, BProperties> BGroup::splitChildProperties(const BProperties &properties)
{
    return ObjectGroup::childRecords(properties);
}

// Painting.

QRectF BGroup::boundingRect() const
{
    return childrenBoundingRect();
}

void BGroup::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) { }
