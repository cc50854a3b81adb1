#ifndef MINDMAPSKETCHNODE_H
#define MINDMAPSKETCHNODE_H

#include "guardedobject.h"

#include <QList>
#include <QRectF>
#include <QString>

// One node of a sketched mind map: the closed shape drawn for it, the node it was connected
// from, the nodes connected from it and the handwriting written inside it.
struct MindMapSketchNode
{
    QString id;
    // The parent's node stroke; null for a root.
    GuardedObject parent;
    QList<GuardedObject> children;
    // Direction from the parent's centre, degrees counter-clockwise with y growing downwards.
    double angle = 0.0;
    QList<GuardedObject> descriptions;
    QString text;
    QRectF rectangle;
};

#endif // MINDMAPSKETCHNODE_H
