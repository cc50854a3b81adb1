#ifndef MINDMAPNODEDATA_H
#define MINDMAPNODEDATA_H

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

// What one mind-map node shows and where it sits in its tree: the node object, the map model,
// the sketch recogniser and the node editor all work on this one record.
struct MindMapNodeData
{
    QString id;
    QString title;
    QString note;
    // The children's ids, in the order they were connected.
    QStringList connections;
    // Direction from the parent's centre, degrees counter-clockwise with y growing downwards.
    double angle = 0.0;
    QString parentId;
    QColor penColor;
    QColor fillColor;
    int penSize = 0;
    QColor fontColor;
    QFont font;
};

#endif // MINDMAPNODEDATA_H
