#include "mindmapmanager.h"

#include "mindmap.h"

MindMapManager::MindMapManager(QObject *parent)
    : QObject(parent)
{
}

void MindMapManager::addMindMap(MindMap *map)
{
    if (!map)
        return;
    MindMap *replaced = m_mapsById.value(map->mindMapId());
    if (replaced == map) {
        if (!m_maps.contains(map))
            m_maps.append(map);
        return;
    }
    m_maps.append(map);
    m_mapsById.insert(map->mindMapId(), map);
    connect(map, &QObject::destroyed, this, [this, map]() { forgetDestroyed(map); });
    // A map restored under the same id takes over its nodes: the old one and its lines go.
    if (replaced) {
        m_maps.removeAll(replaced);
        replaced->removeArrows();
        if (replaced->parent() == this)
            replaced->deleteLater();
    }
}

void MindMapManager::forgetDestroyed(MindMap *map)
{
    m_maps.removeAll(map);
    for (auto it = m_mapsById.begin(); it != m_mapsById.end();) {
        if (it.value() == map)
            it = m_mapsById.erase(it);
        else
            ++it;
    }
}

MindMap *MindMapManager::mindMap(const QString &id) const
{
    return m_mapsById.value(id, nullptr);
}

MindMap *MindMapManager::findMindMap(const BObject *node) const
{
    for (MindMap *map : m_maps) {
        if (map && map->containsNode(node))
            return map;
    }
    return nullptr;
}

bool MindMapManager::removeMindMap(MindMap *map)
{
    return m_maps.removeOne(map);
}

void MindMapManager::clear()
{
    const QList<MindMap *> maps = m_maps;
    m_maps.clear();
    m_mapsById.clear();
    // Maps are rebuilt from their nodes after a clear; the old ones take their lines along.
    for (MindMap *map : maps) {
        if (map && map->parent() == this) {
            map->removeArrows();
            map->deleteLater();
        }
    }
}

#include "moc_mindmapmanager.cpp"
