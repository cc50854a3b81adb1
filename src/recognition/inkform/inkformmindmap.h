#ifndef INKFORMMINDMAP_H
#define INKFORMMINDMAP_H

#include "guardedobject.h"
#include "inkformrecognizer.h"
#include "mindmapsketchnode.h"

#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QString>

#include <memory>

class BPath;
class MindMapTree;

// The Inkform recogniser of the mind-map tool. Closed shapes become nodes, strokes from one
// node to another connections, and writing inside a node its title; the start command lays
// each sketched tree out as a mind map on the page.
class InkformMindMap : public InkformRecognizer
{
    Q_OBJECT
public:
    InkformMindMap();

    bool handleStroke(BObject *stroke, const QPainterPath &path) override;
    // Attaches a handwriting stroke to the node under it.
    bool findDescribedObject(BObject *stroke, const QPainterPath &path);
    void buildObjects() override;
    void reset() override;

    // The sketch node of a node stroke; null when the stroke is no node.
    const MindMapSketchNode *sketchNode(const BObject *stroke) const;
    BObjectList nodeStrokes() const { return GuardedObject::living(m_nodeStrokes); }
    BObjectList connectionStrokes() const { return GuardedObject::living(m_connectionStrokes); }

private:
    bool connectNodes(BObject *stroke, const QPainterPath &path);
    // The first node stroke, in the order drawn, whose box contains the point.
    BObject *nodeAt(const QPointF &point) const;
    void giveArrowHead(BObject *stroke, const QPainterPath &path);
    void fillTree(MindMapTree *tree, BObject *nodeStroke);

    QList<GuardedObject> m_connectionStrokes;
    QList<GuardedObject> m_nodeStrokes;
    QHash<const BObject *, std::shared_ptr<MindMapSketchNode>> m_nodesByStroke;
    QHash<QString, std::shared_ptr<MindMapSketchNode>> m_nodesById;
};

#endif // INKFORMMINDMAP_H
