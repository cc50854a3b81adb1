#include "mindmap.h"

#include "bmindmap.h"
#include "model/boardviewaccess.h"
#include "objecteditingaccess.h"

#include <QGraphicsItem>

#include <limits>

namespace {
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");
const QString kPageId = QStringLiteral("pageId");
const QString kMindMapType = QStringLiteral("T_MINDMAP");
const QString kChildren = QStringLiteral("MinMapChilds");
} // namespace

MindMap::MindMap(QObject *parent)
    : QObject(parent)
{
}

void MindMap::setNodes(const BObjectList &nodes)
{
    m_nodes.clear();
    m_nodesById.clear();
    for (BObject *node : nodes) {
        if (!node)
            continue;
        m_nodes.append(node);
        m_nodesById.insert(node->objectId(), node);
        if (auto *mindMapNode = dynamic_cast<BMindMap *>(node))
            connect(mindMapNode, &BMindMap::selectAllNodes, this, &MindMap::selectAllNodes,
                    Qt::UniqueConnection);
    }
}

void MindMap::selectAllNodes(QPointer<QObject> selection)
{
    // The board's one selection is reached through the controller's editing access.
    if (selection.isNull())
        return;
    ObjectEditingAccess *access = ObjectEditingAccess::current();
    access->clearSelection();
    for (BObject *node : qAsConst(m_nodes)) {
        if (node)
            access->addToSelection(node);
    }
}

bool MindMap::containsNode(const BObject *node) const
{
    if (!node)
        return false;
    for (auto it = m_nodesById.cbegin(); it != m_nodesById.cend(); ++it) {
        if (it.value() == node)
            return true;
    }
    return false;
}

int MindMap::baseZValue() const
{
    int lowest = std::numeric_limits<int>::max();
    for (BObject *node : m_nodesById) {
        if (node && node->graphicsItem())
            lowest = qMin(lowest, static_cast<int>(node->graphicsItem()->zValue()));
    }
    return lowest == std::numeric_limits<int>::max() ? 0 : lowest;
}

void MindMap::forgetNode(BObject *node)
{
    if (!node)
        return;
    m_nodesById.insert(node->objectId(), nullptr);
    m_nodes.removeAll(node);
}

void MindMap::deleteAllNodes()
{
    const QMap<QString, BObject *> nodes = m_nodesById;
    for (BObject *node : nodes) {
        if (node)
            BoardViewAccess::removeObject(node);
    }
}

void MindMap::applyProperties(const BProperties &record)
{
    const QString pageId = record.value(kPageId);
    if (!pageId.isEmpty())
        m_pageId = pageId;
}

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
