#ifndef MINDMAPMANAGER_H
#define MINDMAPMANAGER_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class BObject;
class MindMap;

// The board's registry of mind maps by id. Maps it owns (its children) are deleted when a map
// of the same id replaces them or the registry is cleared; a deleted map is forgotten.
class MindMapManager : public QObject
{
    Q_OBJECT
public:
    explicit MindMapManager(QObject *parent = nullptr);

    // A later map of the same id takes over the id; the list keeps both.
    void addMindMap(MindMap *map);
    MindMap *mindMap(const QString &id) const;
    // The first registered map that holds the node, or null.
    MindMap *findMindMap(const BObject *node) const;
    bool removeMindMap(MindMap *map);
    QList<MindMap *> mindMaps() const { return m_maps; }
    void clear();

private:
    void forgetDestroyed(MindMap *map);

    QList<MindMap *> m_maps;
    QHash<QString, MindMap *> m_mapsById;
};

#endif // MINDMAPMANAGER_H
