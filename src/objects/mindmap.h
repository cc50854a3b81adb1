#ifndef MINDMAP_H
#define MINDMAP_H

#include "mindmaptree.h"
#include "model/bobject.h"
#include "records/bproperties.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

class BMindMap;
class BPage;
class BPath;

// One mind map of the board: its node objects on one page, kept by id, the lines that join
// parents to children, and the record that describes the map for undo and classroom change
// sets. Nodes and lines are held through guarded pointers: the page that owns them may go
// first.
class MindMap : public QObject
{
    Q_OBJECT
public:
    explicit MindMap(QObject *parent = nullptr);
    ~MindMap() override;

    QString mindMapId() const { return m_mindMapId; }
    void setMindMapId(const QString &id) { m_mindMapId = id; }
    QString id() const { return m_mindMapId; }
    void setId(const QString &id) { m_mindMapId = id; }
    QString pageId() const { return m_pageId; }
    void setPageId(const QString &id) { m_pageId = id; }
    QPointF centre() const { return m_centre; }
    void setCentre(const QPointF &centre) { m_centre = centre; }
    int zValue() const { return m_zValue; }
    void setZValue(int z) { m_zValue = z; }
    MindMapTree *tree() const { return m_tree.get(); }

    // Takes the tree, lays the map out around the centre, makes its lines and hands the map
    // to the board.
    void setTree(std::unique_ptr<MindMapTree> tree);
    // Rebuilds the tables and the lines from nodes that already lie on a page.
    void restoreFromNodes(const BObjectList &nodes);
    // Takes in a node that came back (undo, a change set) and routes its lines again.
    void reattachNode(BMindMap *node);

    // The nodes still alive, in the order they were added.
    BObjectList nodes() const;
    QMap<QString, BObject *> nodesById() const;
    QMap<QString, BPath *> arrows() const;
    QMap<QString, QRectF> layoutRects() const { return m_layout; }
    bool containsNode(const BObject *node) const;
    // The node is leaving its page: its entry stays, without the object, and its lines go.
    void forgetNode(BObject *node);
    // Takes every node that is still there off the board.
    void deleteAllNodes();
    // Routes the line under parent id + ":" + child id, creating it when needed.
    void updateArrowGeometry(const QString &key);
    // Where a line from a parent meets a child whose centre lies at the given angle from the
    // parent's: the middle of the child's edge that faces the parent.
    static QPointF arrowEnd(double angle, const QPointF &childCentre, const QSizeF &childSize);
    // Takes every line off the board; the keys stay, without lines.
    void removeArrows();
    void applyProperties(const BProperties &record);

    BPropertiesList toPropertiesList() const;
    BProperties identityProperties() const;

signals:
    void addObjectsToScene(BObjectList objects);
    void removeObjectsFromScene(BObjectList objects);

public slots:
    void onNodeMoved();
    void onNodeRemoved(QString itemId, QString parentId, QStringList childrens);
    void toggleNode();
    void setNodeVisible(BMindMap *node, bool visible);
    // Empties the board's selection and selects every node of the map, in order.
    void selectAllNodes(QPointer<QObject> selection);

private:
    void rebuild();
    void addRecord(const MindMapTree::Record &record, QSet<QString> &added);
    void placeNode(BMindMap *node, const MindMapNodeData &record);
    void createLines();
    BPath *createLine(const QString &key);
    void connectNode(BMindMap *node);
    void routeLinesOf(BMindMap *node);
    void discardLine(BPath *line);
    BPage *mapPage() const;
    void setNodeVisible(BMindMap *node, bool visible, QSet<QString> &path);

    QString m_pageId;
    QString m_mindMapId;
    std::unique_ptr<MindMapTree> m_tree;
    QMap<QString, QPointer<BMindMap>> m_nodesById;
    QMap<QString, QRectF> m_layout;
    QList<QPointer<BMindMap>> m_nodes;
    QMap<QString, QPointer<BPath>> m_lines;
    QPointF m_centre;
    int m_zValue = 0;
};

#endif // MINDMAP_H
