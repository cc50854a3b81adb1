#ifndef BCOMPLEXSHAPE_H
#define BCOMPLEXSHAPE_H

#include "bgroup.h"
#include "records/toolselection.h"

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QRectF>

class BPath;

// A drawing of several strokes that behaves as one object: the solids of the shape tools,
// the angle with its degree label, and the coordinate systems. Visible edges make one solid
// part, hidden edges one dotted part. Solids are rebuilt while they are dragged out; shapes
// read from records are rebuilt from their parts' records.
class BComplexShape : public BGroup
{
public:
    using Builder = void (BComplexShape::*)(const QRectF &rect);

    // A solid dragged out from the rectangle's top-left; an empty rectangle builds nothing.
    BComplexShape(ToolSelection::Tools type, const QRectF &rect, ToolSelection *tools);
    // A shape to be filled by a record or by one of the setup functions.
    BComplexShape(ToolSelection::Tools type, const QString &objectId);
    BComplexShape(const BComplexShape &other);

    // BObject.
    BObject *clone() const override;
    // Names every part, without its geometry.
    BProperties takeUndoProperties() override;
    void penChanged(const QPen &oldPen) override;
    // Updates the parts the record names and adds those the shape does not have.
    void setProperties(const BProperties &properties) override;

    // The geometry builder of a solid type; any other type is a programming error.
    static Builder builderForType(int type);

    // Two lines from a common vertex (the second line's first point): the lines, the arc
    // between them and the degree label. fold takes the smaller angle, swept clockwise.
    void setupAngle(const QList<QLineF> &lines, bool fold);
    // Sizes stay the same on screen whatever the view's zoom.
    void setupCoordinateSystem2D(const QRectF &area, double scaleX, double scaleY,
                                 double viewScale);
    void setupCoordinateSystem3D(const QRectF &area, double scaleX, double scaleY, double scaleZ,
                                 double viewScale);
    void finishCreation();
    bool isCreating() const { return m_creating; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    // Only a shape that has a builder is rebuilt by pointer moves.
    bool isBeingDrawn() const { return m_creating && m_builder; }

    BPath *makeSolidChild(const QPainterPath &path);
    BPath *makeDottedChild(const QPainterPath &path);
    void addParts(const QPainterPath &solid, const QPainterPath &dotted);
    void buildCoordinateSystem(const QRectF &area, double scaleX, double scaleY, double scaleZ,
                               double viewScale, bool threeD);

    void buildCube(const QRectF &rect);
    void buildCylinder(const QRectF &rect);
    void buildRoundTable(const QRectF &rect);
    void buildCone(const QRectF &rect);
    void buildThreePyramid(const QRectF &rect);
    void buildFourPyramid(const QRectF &rect);
    void buildSphere(const QRectF &rect);
    void buildHemisphere(const QRectF &rect);
    void buildDihedral(const QRectF &rect);

    Builder m_builder = nullptr;
    bool m_creating = true;
    ToolSelection *m_tools = nullptr;
};

#endif // BCOMPLEXSHAPE_H
