#ifndef MINDMAP_H
#define MINDMAP_H

#include "records/bproperties.h"
#include "model/bobject.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>


// One mind map of the board: its node objects on one page, kept by id, and the record that
// describes the map for undo and classroom change sets.
class MindMap : public QObject
{
    Q_OBJECT
public:
    explicit MindMap(QObject *parent = nullptr);

    QString mindMapId() const { return m_mindMapId; }
    void setMindMapId(const QString &id) { m_mindMapId = id; }
    QString pageId() const { return m_pageId; }
    void setPageId(const QString &id) { m_pageId = id; }

    // Indexes the nodes by id, in the order given, and listens to the mind-map nodes among them.
    void setNodes(const BObjectList &nodes);
    BObjectList nodes() const { return m_nodes; }
    QMap<QString, BObject *> nodesById() const { return m_nodesById; }
    bool containsNode(const BObject *node) const;
    // The z value of the map's nodes: that of its lowest node, 0 without nodes.
    int baseZValue() const;
    // The node is leaving its page: its entry stays, without the object.
    void forgetNode(BObject *node);
    // Takes every node that is still there off the board.
    void deleteAllNodes();
    void applyProperties(const BProperties &record);

    BPropertiesList toPropertiesList() const;
    BProperties identityProperties() const;

public slots:
    // Empties the board's selection and selects every node of the map, in order.
    void selectAllNodes(QPointer<QObject> selection);

private:
    QString m_mindMapId;
    QString m_pageId;
    BObjectList m_nodes;
    QMap<QString, BObject *> m_nodesById;
};

#endif // MINDMAP_H
