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
    m_maps.append(map);
    m_mapsById.insert(map->mindMapId(), map);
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
    m_maps.clear();
    m_mapsById.clear();
}
