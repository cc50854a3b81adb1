/*
 * Keeps the nodes of a mind map and the lines between them. Nodes are either built from a record
 * tree (setTree, rebuild) or adopted from existing objects (restoreFromNodes); createLines then
 * links parents to children. Layout, routing and removal share tables keyed by node id and, for
 * lines, by parent and child id. Afterwards the nodes' signals drive the work: a move reroutes
 * lines, a removal takes the branch along, a double click folds or unfolds it. The tables hold
 * QPointers, so an entry can be null and must be checked.
 */
#include "mindmap.h"

#include "bmindmap.h"
#include "core/logger.h"
#include "model/boardviewaccess.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objecteditingaccess.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QLineF>
#include <QPen>
#include <QTransform>

#include <cmath>

namespace {
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");
const QString kPageId = QStringLiteral("pageId");
const QString kMindMapType = QStringLiteral("T_MINDMAP");
const QString kChildren = QStringLiteral("MinMapChilds");
const QChar kKeySeparator = QLatin1Char(':');
constexpr double kFirstSpread = 1.2;
constexpr int kLineWidth = 2;
constexpr double kSpreadStep = 0.1;
// A layout that has not cleared its neighbours after this many steps gives up pushing.
constexpr int kMaxSpreadSteps = 100000;

// updateArrowGeometry and forgetNode split the key again at the colon, so an id must not contain
// one itself.
QString lineKey(const QString &parentId, const QString &childId)
{
    return parentId + kKeySeparator + childId;
}

// Centre of the item's bounding rectangle, moved by the translation of its transform.
QPointF nodeCentre(const QGraphicsItem *item)
{
    // Nodes are placed through their transform, not pos(): a rectangle of 100 by 40 at the origin,
    // translated by (200, 50), has its centre at (250, 70).
    const QTransform t = item->transform();
    return item->boundingRect().center() + QPointF(t.dx(), t.dy());
}
} // namespace

MindMap::MindMap(QObject *parent)
    : QObject(parent)
{
}

MindMap::~MindMap()
{
    // Lines belong to the map: a map that goes takes the lines it still has with it.
    for (const QPointer<BPath> &line : qAsConst(m_lines)) {
        if (line)
            discardLine(line);
    }
}

BObjectList MindMap::nodes() const
{
    BObjectList list;
    for (const QPointer<BMindMap> &node : m_nodes) {
        if (node)
            list.append(node.data());
    }
    return list;
}

QMap<QString, BObject *> MindMap::nodesById() const
{
    QMap<QString, BObject *> table;
    for (auto it = m_nodesById.cbegin(); it != m_nodesById.cend(); ++it)
        table.insert(it.key(), it.value().data());
    return table;
}

QMap<QString, BPath *> MindMap::arrows() const
{
    QMap<QString, BPath *> table;
    for (auto it = m_lines.cbegin(); it != m_lines.cend(); ++it)
        table.insert(it.key(), it.value().data());
    return table;
}

BPage *MindMap::mapPage() const
{
    return ObjectEditingAccess::current()->pageById(m_pageId);
}

void MindMap::connectNode(BMindMap *node)
{
    // Restoring, reattaching and the page lookup in updateArrowGeometry can meet a node that is
    // connected already; UniqueConnection keeps a slot from running twice for one signal.
    connect(node, &BMindMap::itemMoved, this, &MindMap::onNodeMoved, Qt::UniqueConnection);
    connect(node, &BMindMap::itemRemoved, this, &MindMap::onNodeRemoved, Qt::UniqueConnection);
    connect(node, &BMindMap::doubleClicked, this, &MindMap::toggleNode, Qt::UniqueConnection);
    connect(node, &BMindMap::selectAllNodes, this, &MindMap::selectAllNodes, Qt::UniqueConnection);
}

// Building a map.

void MindMap::setTree(std::unique_ptr<MindMapTree> tree)
{
    m_tree = std::move(tree);
    rebuild();
}

void MindMap::rebuild()
{
    BObjectList previous;
    for (const QPointer<BMindMap> &node : qAsConst(m_nodesById))
        previous.append(node.data());
    emit removeObjectsFromScene(previous);

    m_nodesById.clear();
    // Old rectangles left in m_layout would push the new nodes aside in placeNode.
    m_layout.clear();
    m_nodes.clear();
    for (const QPointer<BPath> &line : qAsConst(m_lines)) {
        if (line)
            discardLine(line);
    }
    m_lines.clear();

    if (m_tree) {
        QSet<QString> added;
        addRecord(m_tree->root(), added);
    }
    // Lines come after all nodes, because each looks up both of its ends in m_nodesById.
    createLines();
    ObjectEditingAccess::current()->addMindMapToScene(this);
}

void MindMap::addRecord(const MindMapTree::Record &record, QSet<QString> &added)
{
    // A record reached twice (a cycle or a shared child) is laid out once.
    if (!record || added.contains(record->id))
        return;
    // Marked before going down, so a cycle that leads back here stops. A parent is handled before
    // its children, since placeNode needs its rectangle and the z value comes from the root.
    added.insert(record->id);
    auto *node = new BMindMap(record->id);
    node->setNodeData(record);
    connectNode(node);
    m_nodes.append(node);

    const QSizeF size = node->nodeSize();
    const bool isRoot = record == m_tree->root();
    if (isRoot) {
        // m_layout is relative to m_centre, with the root around (0, 0): a root of 120 by 40 takes
        // (-60, -20, 120, 40), and m_centre is added only for the transform.
        node->setTransform(QTransform::fromTranslate(m_centre.x() - size.width() / 2,
                                                     m_centre.y() - size.height() / 2));
        m_layout.insert(node->objectId(),
                        QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()));
    } else {
        placeNode(node, *record);
    }
    m_nodesById.insert(node->objectId(), node);
    if (isRoot)
        m_zValue = static_cast<int>(node->zValue() + 1);
    // updateArrowGeometry puts lines one below this value, so a line that starts at a node's
    // centre is drawn under the node.
    node->setZValue(m_zValue);

    const QStringList children = record->connections;
    for (const QString &child : children)
        addRecord(m_tree->record(child), added);
}

// Puts the node's top left corner on a ray from the parent's centre, at the record's angle
// counter-clockwise, and moves it outward until it overlaps no placed rectangle. Widths 120 and 80
// give d = 100, so at angle 0 the corner starts 120 to the right and each step adds 10. If every
// step overlaps, the last candidate is used.
void MindMap::placeNode(BMindMap *node, const MindMapNodeData &record)
{
    const QRectF parent = m_layout.value(record.parentId, QRectF(0, 0, 0, 0));
    const QPointF c(parent.x() + parent.width() * 0.5, parent.y() + parent.height() * 0.5);
    const QSizeF size = node->nodeSize();
    const double d = size.width() * 0.5 + parent.width() * 0.5;
    const double a = std::isfinite(record.angle) ? record.angle : 0.0;
    double f = kFirstSpread;
    QRectF candidate;
    for (int step = 0; step <= kMaxSpreadSteps; ++step) {
        const QPointF offset = QTransform().rotate(-a).translate(f * d, 0).map(QPointF(0, 0));
        candidate = QRectF(c.x() + offset.x(), c.y() + offset.y(), size.width(), size.height());
        bool overlaps = false;
        for (const QRectF &taken : qAsConst(m_layout)) {
            // Rectangles that just touch share no width or no height and do not count as
            // overlapping.
            const QRectF common = taken.intersected(candidate);
            if (common.width() > 0 && common.height() > 0) {
                overlaps = true;
                break;
            }
        }
        if (!overlaps)
            break;
        f += kSpreadStep;
    }
    m_layout.insert(node->objectId(), candidate);
    node->setTransform(
            QTransform::fromTranslate(m_centre.x() + candidate.x(), m_centre.y() + candidate.y()));
}

// Lines.

BPath *MindMap::createLine(const QString &key)
{
    auto *line = new BPath(ToolSelection::T_MINDMAP_LINE, QString(), BoardViewAccess::controller());
    line->setAnimationCreationTime(1);
    line->finishDrawing();
    line->setSelected(false);
    line->setData(ToolSelection::ID_TODELETE, false);
    // The line is drawn in its parent's outline colour, not in whatever tool is current.
    QColor colour(Qt::black);
    // The colour is taken once, at creation; later routing leaves the pen alone. An unknown parent
    // or an invalid colour gives black.
    const BMindMap *parent = m_nodesById.value(key.section(kKeySeparator, 0, 0));
    if (parent && parent->nodeData() && parent->nodeData()->penColor.isValid())
        colour = parent->nodeData()->penColor;
    line->setPen(QPen(colour, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    line->setBrush(Qt::NoBrush);
    m_lines.insert(key, line);
    return line;
}

void MindMap::createLines()
{
    for (const QPointer<BMindMap> &node : qAsConst(m_nodes)) {
        if (!node || !node->nodeData())
            continue;
        const QStringList children = node->nodeData()->connections;
        for (const QString &child : children) {
            const QString key = lineKey(node->objectId(), child);
            if (m_lines.value(key))
                continue;
            // Creating the line before routing it keeps updateArrowGeometry from adding it to the
            // page itself. A key whose line is still alive is passed over, so a child listed twice
            // gets one line.
            createLine(key);
            updateArrowGeometry(key);
        }
    }
}

// Finds both ends, makes the line if the key has none, and stretches it between them. An end that
// is missing from the table, or null there, is looked for on the page, and the result is stored
// even when it is null. With an end missing the line is hidden, not deleted, so a later call can
// show it again.
void MindMap::updateArrowGeometry(const QString &key)
{
    const QStringList parts = key.split(kKeySeparator);
    const QString parentId = parts.first();
    const QString childId = parts.last();
    BPage *page = nullptr;
    bool pageLooked = false;
    BMindMap *ends[2] = {nullptr, nullptr};
    const QString ids[2] = {parentId, childId};
    for (int i = 0; i < 2; ++i) {
        BMindMap *node = m_nodesById.value(ids[i]);
        if (!node) {
            if (!pageLooked) {
                page = mapPage();
                pageLooked = true;
            }
            node = page ? dynamic_cast<BMindMap *>(page->objectById(ids[i])) : nullptr;
            m_nodesById.insert(ids[i], node);
            if (node)
                connectNode(node);
        }
        ends[i] = node;
    }

    BPath *line = m_lines.value(key);
    if (!line) {
        line = createLine(key);
        if (BPage *target = mapPage()) {
            line->setPageId(target->id());
            target->addObject(line);
        }
    }

    BMindMap *parent = ends[0];
    BMindMap *child = ends[1];
    if (!parent || !child) {
        line->setVisible(false);
        qDebug() << Q_FUNC_INFO << "Cannot find objects for arrow";
        return;
    }
    const QPointF p1 = nodeCentre(parent);
    const QPointF p2 = nodeCentre(child);
    // Counter-clockwise as the board shows it, y growing downwards.
    const double a = QLineF(p1, p2).angle();
    line->setVisible(true);
    // The rectangle only carries two points, the parent's centre and the child's edge, so its
    // width or height can be negative.
    line->makeArcLine(QRectF(p1, arrowEnd(a, p2, child->boundingRect().size())));
    line->setZValue(m_zValue - 1);
    // Every drag step routes lines: the figures are for verbose logs only.
    if (Logger::instance()->level() >= Logger::Verbose)
        qDebug() << Q_FUNC_INFO << p1 << p2 << a;
}

// Ends the line at the middle of the child's side that faces the parent; the angle runs from 0 to
// 360 degrees. Top and bottom take 120 degrees each, left and right 60. For a child of 80 by 40
// centred at (200, 100), angle 20 falls through to the left side at (160, 100), and 45 gives the
// bottom at (200, 120).
QPointF MindMap::arrowEnd(double angle, const QPointF &childCentre, const QSizeF &childSize)
{
    const QPointF &p2 = childCentre;
    if (angle > 30 && angle <= 150)
        return QPointF(p2.x(), p2.y() + childSize.height() / 2);
    if (angle > 150 && angle <= 210)
        return QPointF(p2.x() + childSize.width() / 2, p2.y());
    if (angle > 210 && angle <= 330)
        return QPointF(p2.x(), p2.y() - childSize.height() / 2);
    return QPointF(p2.x() - childSize.width() / 2, p2.y());
}

void MindMap::routeLinesOf(BMindMap *node)
{
    const QSharedPointer<MindMapNodeData> record = node->nodeData();
    if (!record)
        return;
    const QString id = node->objectId();
    const QStringList children = record->connections;
    for (const QString &child : children)
        updateArrowGeometry(lineKey(id, child));
    // Without the table check, a parent that was removed would get a new line created for it.
    if (!record->parentId.isEmpty() && m_nodesById.contains(record->parentId))
        updateArrowGeometry(lineKey(record->parentId, id));
}

// A line on no page is deleted directly; one on a page is handed to the registered board view, or
// else to the page itself. Callers must not use the pointer afterwards.
void MindMap::discardLine(BPath *line)
{
    QGraphicsItem *item = line->graphicsItem();
    auto *page = item ? qobject_cast<BPage *>(item->scene()) : nullptr;
    if (!page) {
        delete line;
        return;
    }
    if (BoardViewAccess::registered())
        BoardViewAccess::discardUnpublished(line);
    else
        page->removeObject(line, true);
}

void MindMap::removeArrows()
{
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it) {
        if (BPath *line = it.value())
            discardLine(line);
        // The keys stay with null lines, so applyProperties, which walks the keys, builds the
        // lines again.
        it.value() = nullptr;
    }
}

// Restoring a map from its nodes.

void MindMap::restoreFromNodes(const BObjectList &objects)
{
    // Adopts nodes that already exist: they keep their positions, so m_layout stays empty, and the
    // tree's records are refilled from them.
    m_nodesById.clear();
    m_layout.clear();
    m_nodes.clear();
    for (const QPointer<BPath> &line : qAsConst(m_lines)) {
        if (line)
            discardLine(line);
    }
    m_lines.clear();
    if (!m_tree)
        m_tree = std::make_unique<MindMapTree>();
    else
        m_tree->clearRecords();

    for (BObject *object : objects) {
        auto *node = dynamic_cast<BMindMap *>(object);
        if (!node)
            continue;
        const QString id = node->objectId();
        m_nodesById.insert(id, node);
        m_nodes.append(node);
        const QSharedPointer<MindMapNodeData> record = node->nodeData();
        m_tree->insertRecord(id, record);
        // A record without a parent id marks the root; if several lack one, m_zValue follows the
        // last.
        if (record && record->parentId.isEmpty()) {
            m_tree->setRoot(record);
            m_zValue = static_cast<int>(node->zValue() + 1);
        }
        connectNode(node);
    }
    // Waits for the whole list, as a child may come before its parent.
    createLines();
}

void MindMap::reattachNode(BMindMap *node)
{
    if (!node)
        return;
    const QString id = node->objectId();
    if (!m_nodes.contains(node))
        m_nodes.append(node);
    m_nodesById.insert(id, node);
    if (!m_tree)
        m_tree = std::make_unique<MindMapTree>();
    m_tree->insertRecord(id, node->nodeData());
    connectNode(node);
    // Its keys left the line table when it went: route them from the node's own record.
    routeLinesOf(node);
}

// What happens to the nodes on the board.

void MindMap::onNodeMoved()
{
    if (auto *node = qobject_cast<BMindMap *>(sender()))
        routeLinesOf(node);
}

// The node leaves the tables before its children are removed, so whatever their removal sets off
// no longer finds it. The line to each child is left to that child's own removal, which names this
// node as parent.
void MindMap::onNodeRemoved(QString itemId, QString parentId, QStringList childrens)
{
    const QPointer<BMindMap> node = m_nodesById.value(itemId);
    m_nodes.removeOne(node);
    m_nodesById.remove(itemId);
    m_layout.remove(itemId);

    if (!parentId.isEmpty()) {
        const QString key = lineKey(parentId, itemId);
        if (BPath *line = m_lines.value(key))
            discardLine(line);
        m_lines.remove(key);
    }
    for (const QString &child : qAsConst(childrens)) {
        // A child whose record lists an ancestor as its own child must not come back here.
        if (child == itemId)
            continue;
        if (BMindMap *childNode = m_nodesById.value(child))
            BoardViewAccess::removeObject(childNode);
    }
}

void MindMap::toggleNode()
{
    auto *node = qobject_cast<BMindMap *>(sender());
    if (!node)
        return;
    const bool expanded = !node->isExpanded();
    node->setExpanded(expanded);
    // The clicked node itself stays visible; only its branch is folded or shown.
    setNodeVisible(node, expanded);
}

void MindMap::setNodeVisible(BMindMap *node, bool visible)
{
    QSet<QString> path;
    setNodeVisible(node, visible, path);
}

void MindMap::setNodeVisible(BMindMap *node, bool visible, QSet<QString> &path)
{
    if (!node || !node->nodeData())
        return;
    const QString id = node->nodeData()->id;
    // path holds the ids from the start down to this node and loses each on the way back. A child
    // shared by two parents is thus visited from both, while a cycle from A to B to A stops at A.
    path.insert(id);
    const QStringList children = node->nodeData()->connections;
    for (const QString &childId : children) {
        // An edge back into the path would fold forever.
        if (path.contains(childId))
            continue;
        BMindMap *child = m_nodesById.value(childId);
        if (!child || !child->nodeData())
            continue;
        if (BPath *line = m_lines.value(lineKey(id, child->nodeData()->id)))
            line->setVisible(visible);
        child->setVisible(visible);
        setNodeVisible(child, visible, path);
    }
    path.remove(id);
}

void MindMap::selectAllNodes(QPointer<QObject> selection)
{
    // The board's one selection is reached through the controller's editing access.
    if (selection.isNull())
        return;
    ObjectEditingAccess *access = ObjectEditingAccess::current();
    access->clearSelection();
    for (const QPointer<BMindMap> &node : qAsConst(m_nodes)) {
        if (node)
            access->addToSelection(node);
    }
}

bool MindMap::containsNode(const BObject *node) const
{
    // Compared by address only: the caller may hold a node that was just destroyed.
    if (!node)
        return false;
    for (const QPointer<BMindMap> &entry : m_nodesById) {
        if (entry && static_cast<const BObject *>(entry.data()) == node)
            return true;
    }
    return false;
}

void MindMap::forgetNode(BObject *node)
{
    if (!node)
        return;
    const QString id = node->objectId();
    // Unlike onNodeRemoved, this keeps the id with a null node: toPropertiesList still names it,
    // and updateArrowGeometry can find the node on the page again.
    m_nodesById.insert(id, nullptr);
    // Runs backwards, so removing an entry does not shift those still to be checked.
    for (int i = m_nodes.size() - 1; i >= 0; --i) {
        if (!m_nodes.at(i) || m_nodes.at(i).data() == node)
            m_nodes.removeAt(i);
    }
    // A node taken away by undo or a change set leaves no line hanging into the void.
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        const QStringList parts = it.key().split(kKeySeparator);
        if (parts.first() == id || parts.last() == id) {
            if (BPath *line = it.value())
                discardLine(line);
            it = m_lines.erase(it);
        } else {
            ++it;
        }
    }
}

void MindMap::deleteAllNodes()
{
    // Works on a copy, since removing a node can reach onNodeRemoved, which changes m_nodesById. A
    // child destroyed along with its parent reads as null there and is skipped.
    const QMap<QString, QPointer<BMindMap>> nodes = m_nodesById;
    for (const QPointer<BMindMap> &node : nodes) {
        if (node)
            BoardViewAccess::removeObject(node);
    }
}

void MindMap::applyProperties(const BProperties &record)
{
    const QString pageId = record.value(kPageId);
    if (!pageId.isEmpty())
        m_pageId = pageId;
    // The keys are copied because updateArrowGeometry may insert into m_lines. The page id is set
    // before this, since node lookups go through mapPage.
    const QStringList keys = m_lines.keys();
    for (const QString &key : keys)
        updateArrowGeometry(key);
}

// One record stands for the whole map; its node ids are joined as in a;b;c, including ids whose
// node is null.
BPropertiesList MindMap::toPropertiesList() const
{
    return {{{kObjectId, m_mindMapId},
             {kObjectType, kMindMapType},
             {kPageId, m_pageId},
             {kChildren, m_nodesById.keys().join(QLatin1Char(';'))}}};
}

BProperties MindMap::identityProperties() const
{
    return {{kObjectId, m_mindMapId}, {kObjectType, kMindMapType}, {kPageId, m_pageId}};
}

#include "moc_mindmap.cpp"
