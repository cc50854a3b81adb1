#ifndef GENERALSHAPESRECOGNIZER_H
#define GENERALSHAPESRECOGNIZER_H

#include "shaperecognizer.h"

// The 21 templates of general shapes, by index: 0 rectangle, 1 ellipse, 2 falling line
// (top left to bottom right), 3 rising line, 4 to 7 triangles with the apex up, down, left
// and right, 8 to 11 right triangles with the right angle top left, top right, bottom right
// and bottom left, 12 hexagon, 13 and 14 parallelograms with the top edge to the left and to
// the right, 15 and 16 pentagons point up and down, 17 and 18 five-pointed stars point up and
// down, 19 and 20 trapezoids wide at the bottom and on top.
class GeneralShapesRecognizer : public ShapeRecognizer
{
public:
    enum Template {
        Rectangle = 0,
        Ellipse = 1,
        FallingLine = 2,
        RisingLine = 3,
        TriangleUp = 4,
        TriangleDown = 5,
        TriangleLeft = 6,
        TriangleRight = 7,
        RightTriangleTopLeft = 8,
        RightTriangleTopRight = 9,
        RightTriangleBottomRight = 10,
        RightTriangleBottomLeft = 11,
        Hexagon = 12,
        ParallelogramLeft = 13,
        ParallelogramRight = 14,
        PentagonUp = 15,
        PentagonDown = 16,
        StarUp = 17,
        StarDown = 18,
        TrapezoidWideBottom = 19,
        TrapezoidWideTop = 20,
        TemplateCount = 21
    };

    explicit GeneralShapesRecognizer(QObject *parent = nullptr);

    // The shape of a general index inside strokeRect() of the last recognition; null for -1
    // and every index outside 0 to 20.
    BPath *createShape(int index) override;
    // Flat and thin boxes are the falling line without matching.
    int preClassify(const QPainterPath &stroke) override;
    QHash<int, QVector<QPoint>> pointTemplates(QSize size) const override;
    QHash<int, QImage> imageTemplates(QSize size) const override;

private:
    // The outline of a polygon or ellipse template in the box; empty for the lines and the
    // rectangle's points.
    static QPainterPath outline(int index, const QRectF &box);
};

#endif // GENERALSHAPESRECOGNIZER_H
