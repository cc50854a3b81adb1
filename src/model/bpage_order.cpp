/*
 * Keeps the stacking order of a page's objects, finds objects by height, area or point, and moves
 * objects into and out of groups. The highest z-value is cached: noteZValue() raises it,
 * forgetZValue() marks it stale when the top may have gone, and topZValue() walks the objects
 * again only then. Code that changes the object list by hand has to update the id index and this
 * cache along with it, as makeGroup() and ungroup() do. Lookups that walk the page's objects have
 * its pending content built first.
 */
#include "bpage.h"

#include "objectgroup.h"
#include "objectkindregistry.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QSet>

#include <limits>

namespace {
constexpr int kNewObjectIdLength = 6;
// The selection frame's z-value: the largest finite double less 10, which is that double.
constexpr double kSelectionZ = std::numeric_limits<double>::max() - 10;

// Whether a z-value takes part in finding the page's top.
bool counts(double z)
{
    // Both bounds are exclusive, so -1 is free to mean that no object counts, and an object raised
    // to the selection frame's height does not push new objects up there.
    return z > -1 && z < kSelectionZ;
}

double zValueOf(const BObject *object)
{
    // An object without a graphics item ranks as if it lay at 0.
    const QGraphicsItem *item = object->graphicsItem();
    return item ? item->zValue() : 0.0;
}
} // namespace

double BPage::topZValue() const
{
    buildPendingContent();
    if (!m_topZValid) {
        // With objects at -5, 2 and 7 the result is 7; with -5 alone it stays -1.
        double top = -1;
        for (const BObject *object : m_objects) {
            const double z = zValueOf(object);
            if (counts(z) && z > top)
                top = z;
        }
        m_topZ = top;
        m_topZValid = true;
    }
    return m_topZ;
}

void BPage::noteZValue(double z)
{
    // A stale cache is left alone, because the next topZValue() looks at every object anyway.
    if (m_topZValid && counts(z) && z > m_topZ)
        m_topZ = z;
}

// With a top of 7, forgetting 3 keeps the cache and forgetting 7 makes it stale; another object
// may also lie at 7, which only a new walk can tell.
void BPage::forgetZValue(double z)
{
    // The object that leaves may have been the top; the next need looks the top up again.
    if (m_topZValid && counts(z) && z >= m_topZ)
        m_topZValid = false;
}

bool BPage::zValueLessThan(BObject *first, BObject *second)
{
    return zValueOf(first) < zValueOf(second);
}

BObject *BPage::objectAtZ(int z) const
{
    buildPendingContent();
    for (BObject *object : m_objects) {
        // The comparison is exact: an object at 2.5 is found by neither 2 nor 3. Of several at the
        // same height the first in list order is returned.
        if (zValueOf(object) == z)
            return object;
    }
    return nullptr;
}

BObject *BPage::topmostObject(const QList<BObject *> &objects)
{
    BObject *topmost = nullptr;
    for (BObject *object : objects) {
        // The strict comparison keeps the earliest of equally high objects. An empty list gives
        // null; the entries themselves must not be null.
        if (!topmost || zValueOf(object) > zValueOf(topmost))
            topmost = object;
    }
    return topmost;
}

QList<BObject *> BPage::objectsAt(const QPainterPath &area, Qt::ItemSelectionMode mode,
                                  Qt::SortOrder order, const QTransform &deviceTransform) const
{
    buildPendingContent();
    // The scene reports graphics items, including members of groups and items that are no objects.
    // The map turns hits back into top-level objects and drops the rest, without a list search for
    // each hit.
    QHash<const QGraphicsItem *, BObject *> byItem;
    byItem.reserve(m_objects.size());
    for (BObject *object : m_objects)
        byItem.insert(object->graphicsItem(), object);
    QList<BObject *> result;
    const QList<QGraphicsItem *> hits = items(area, mode, order, deviceTransform);
    for (const QGraphicsItem *item : hits) {
        if (BObject *object = byItem.value(item))
            result.append(object);
    }
    return result;
}

void BPage::selectInPath(const QPainterPath &path, Qt::ItemSelectionMode mode,
                         const QTransform &deviceTransform)
{
    buildPendingContent();
    if (m_objects.isEmpty())
        return;
    if (path.elementCount() > 2) {
        // This replaces the present selection, while the tap below adds to it.
        setSelectionArea(path, mode, deviceTransform);
        return;
    }
    if (path.elementCount() == 0)
        return;
    const QPointF point = path.elementAt(0);
    BObject *hit = nullptr;
    for (BObject *object : qAsConst(m_objects)) {
        QGraphicsItem *item = object->graphicsItem();
        // An item's shape lies inside its bounding rectangle, which is cheap to test first.
        if (!item || !item->sceneBoundingRect().contains(point))
            continue;
        // The shape is in the item's own coordinates, so the point is mapped into them first.
        if (!item->shape().contains(item->mapFromScene(point)))
            continue;
        if (!hit || zValueOf(object) > zValueOf(hit))
            hit = object;
    }
    if (hit)
        hit->graphicsItem()->setSelected(true);
}

BObject *BPage::addGroup(const QList<BObject *> &objects)
{
    BObject *object = makeGroup(objects);
    if (object)
        addObject(object);
    return object;
}

BObject *BPage::makeGroup(const QList<BObject *> &objects)
{
    buildPendingContent();
    ObjectKindRequest request;
    request.type = ToolSelection::T_GROUP;
    request.id = makeObjectId(kNewObjectIdLength);
    request.page = this;
    // The group is built before any member leaves the page, so a failure here changes nothing on
    // it.
    BObject *object = ObjectKindRegistry::instance()->build(request);
    ObjectGroup *group = ObjectGroup::of(object);
    if (!group) {
        qDebug() << "Error: no group kind is registered, objects not grouped.";
        delete object;
        return nullptr;
    }
    // One pass over the page takes every member off it, however many there are.
    const QSet<BObject *> wanted(objects.cbegin(), objects.cend());
    QSet<BObject *> taken;
    QList<BObject *> staying;
    staying.reserve(m_objects.size());
    for (BObject *candidate : qAsConst(m_objects)) {
        if (!wanted.contains(candidate)) {
            staying.append(candidate);
            continue;
        }
        taken.insert(candidate);
        // The id index and the cached top follow the list, or lookups would still find an object
        // that has moved into the group.
        unindexObject(candidate);
        if (QGraphicsItem *item = candidate->graphicsItem())
            forgetZValue(item->zValue());
    }
    if (!taken.isEmpty())
        m_objects = staying;
    // The caller's list is walked rather than the set, which has no order, so children enter the
    // group in the order given. A null entry ends up in the error branch.
    for (BObject *member : objects) {
        QGraphicsItem *item = member ? member->graphicsItem() : nullptr;
        const bool detached = item && !item->scene() && !item->parentItem();
        // Only the page's own top-level objects, or objects on no page, can move into it.
        if (!taken.remove(member) && !detached) {
            qDebug() << "Error: grouping an object that is not on the page:"
                     << (member ? member->objectId() : QString());
            continue;
        }
        group->addChild(member);
    }
    return object;
}

QList<BObject *> BPage::ungroup(BObject *object)
{
    buildPendingContent();
    QList<BObject *> children;
    ObjectGroup *group = ObjectGroup::of(object);
    if (!group || !m_objects.contains(object))
        return children;
    qDebug() << "remove group. scene objects" << m_objects;
    // Taking the first child each time keeps the group's order. A null child ends the loop, which
    // could otherwise run forever.
    while (group->childCount() > 0) {
        BObject *child = group->takeChild(0);
        if (!child)
            break;
        m_objects.append(child);
        indexObject(child);
        if (QGraphicsItem *item = child->graphicsItem())
            noteZValue(item->zValue());
        children.append(child);
    }
    qDebug() << "scene objects" << m_objects;
    // The group is destroyed only after its children have been taken out of it.
    removeObject(object, true);
    qDebug() << "rem group - scene objects" << m_objects;
    return children;
}

void BPage::restoreParent(BObject *object)
{
    buildPendingContent();
    if (!object)
        return;
    BObject *parent = objectById(object->parentItemId(), true);
    if (parent) {
        QGraphicsItem *item = object->graphicsItem();
        if (item && item->parentItem() != parent->graphicsItem())
            item->setParentItem(parent->graphicsItem());
        // A table cell takes the object over as its content, so the object leaves the page's list
        // without being deleted.
        if (parent->objectType() == ToolSelection::T_TABLECELL) {
            const ObjectKindRegistry::Kind *cell
                    = ObjectKindRegistry::instance()->kind(ToolSelection::T_TABLECELL);
            if (cell && cell->adoptChild)
                cell->adoptChild(parent, object);
            removeObject(object, false);
        }
    } else if (!objectList(false, true).contains(object)) {
        addObject(object);
    }
    // With no parent found this stores null, which clears an earlier parent.
    object->setParentObject(parent);
}

void BPage::restoreParents()
{
    // A page still to be built restores its parents when it is built.
    if (hasPendingContent())
        return;
    // The list is a copy, because restoreParent() may add objects to the page or take them off.
    const QList<BObject *> all = objectList(false, true);
    for (BObject *object : all)
        restoreParent(object);
}

void BPage::centerViewsOn(const QPointF &scenePoint)
{
    const QList<QGraphicsView *> shown = views();
    for (QGraphicsView *view : shown)
        view->centerOn(scenePoint);
}
