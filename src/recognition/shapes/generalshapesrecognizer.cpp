/*
 * Supplies the templates a stroke is compared with, as point sets and pictures keyed by shape
 * index, and builds the board object for a chosen index. Points and pictures mostly come from
 * outline(), while the lines have makers of their own. createShape() depends on strokeRect(), so a
 * recognition has to come before it. outline() and createShape() pick turn, mirror and square box
 * by the same conditions; changing one alone would let a stroke match one figure and receive
 * another.
 */
#include "generalshapesrecognizer.h"

#include "model/boardviewaccess.h"
#include "model/bpath.h"
#include "model/shapeoutlines.h"
#include "records/toolselection.h"

namespace {
constexpr double kUpright = 0.0;
constexpr double kTurned = 180.0;

// Direction is not part of the tool type, so several indices share one: 4 to 7 all give
// T_SHAPE_TRIANGLE. An index not listed ends as a trapezoid, in range or not, which is why
// createShape() checks the range before calling.
ToolSelection::Tools shapeType(int index)
{
    using T = GeneralShapesRecognizer;
    switch (index) {
    case T::Rectangle:
        return ToolSelection::T_SHAPE_RECTANGLE;
    case T::Ellipse:
        return ToolSelection::T_SHAPE_ELLIPSE;
    case T::FallingLine:
    case T::RisingLine:
        return ToolSelection::T_LINE_LINE;
    case T::TriangleUp:
    case T::TriangleDown:
    case T::TriangleLeft:
    case T::TriangleRight:
        return ToolSelection::T_SHAPE_TRIANGLE;
    case T::RightTriangleTopLeft:
    case T::RightTriangleTopRight:
    case T::RightTriangleBottomRight:
    case T::RightTriangleBottomLeft:
        return ToolSelection::T_SHAPE_RIGHT_TRIANGLE;
    case T::Hexagon:
        return ToolSelection::T_SHAPE_HEXAGON;
    case T::ParallelogramLeft:
    case T::ParallelogramRight:
        return ToolSelection::T_SHAPE_PARALLELOGRAM;
    case T::PentagonUp:
    case T::PentagonDown:
        return ToolSelection::T_SHAPE_PENTAGON;
    case T::StarUp:
    case T::StarDown:
        return ToolSelection::T_SHAPE_PENTACLE;
    default:
        return ToolSelection::T_SHAPE_TRAPEZOIDAL;
    }
}

// The mirror flags of the right triangles, in the order of their indices.
struct Mirrors
{
    bool horizontal;
    bool vertical;
};

// The unflipped triangle has its right angle at the bottom left, so index 11 takes the default.
// The other corners are flips of it: index 9, top right, flips both ways. createShape() and
// outline() both ask here, which keeps object and template on the same corner.
Mirrors rightTriangleMirrors(int index)
{
    switch (index) {
    case GeneralShapesRecognizer::RightTriangleTopLeft:
        return {false, true};
    case GeneralShapesRecognizer::RightTriangleTopRight:
        return {true, true};
    case GeneralShapesRecognizer::RightTriangleBottomRight:
        return {true, false};
    default:
        return {false, false};
    }
}
} // namespace

GeneralShapesRecognizer::GeneralShapesRecognizer(QObject *parent)
    : ShapeRecognizer(parent)
{
}

BPath *GeneralShapesRecognizer::createShape(int index)
{
    // This check must precede shapeType() and the switch below, since both treat an unknown index
    // as a trapezoid. An index of -1 therefore allocates nothing.
    if (index < 0 || index >= TemplateCount)
        return nullptr;
    const QRectF rect = strokeRect();
    auto *shape = new BPath(shapeType(index), QString(), BoardViewAccess::controller(),
                            ToolSelection::instance());
    switch (index) {
    case Rectangle:
        shape->makeRectangle(rect);
        break;
    case Ellipse:
        shape->makeEllipse(rect);
        break;
    case FallingLine:
    case RisingLine:
        shape->makeLine(rect, index == RisingLine);
        break;
    case TriangleUp:
    case TriangleDown:
    case TriangleLeft:
    case TriangleRight:
        // Two values encode four directions: the angle picks one of an opposite pair, the last
        // argument picks the sideways pair. TriangleRight (7) passes 180 and true, TriangleUp (4)
        // passes 0 and false.
        shape->makeTriangle(rect,
                            index == TriangleDown || index == TriangleRight ? kTurned : kUpright,
                            index == TriangleLeft || index == TriangleRight);
        break;
    case RightTriangleTopLeft:
    case RightTriangleTopRight:
    case RightTriangleBottomRight:
    case RightTriangleBottomLeft: {
        const Mirrors mirrors = rightTriangleMirrors(index);
        shape->makeRightTriangle(rect, mirrors.horizontal, mirrors.vertical);
        break;
    }
    case Hexagon:
        shape->makeHexagon(rect);
        break;
    case ParallelogramLeft:
    case ParallelogramRight:
        shape->makeParallelogram(rect, index == ParallelogramRight);
        break;
    // The pentagon and the star fit a square centred in the stroke's box.
    case PentagonUp:
    case PentagonDown:
        shape->makePentagon(centreBox(rect), index == PentagonDown);
        break;
    case StarUp:
    case StarDown:
        shape->makePentacle(centreBox(rect), index == StarDown);
        break;
    // Only 19 and 20 can arrive here, because the range was checked and every other index has its
    // case.
    default:
        shape->makeTrapezoid(rect, index == TrapezoidWideTop);
        break;
    }
    return shape;
}

int GeneralShapesRecognizer::preClassify(const QPainterPath &stroke)
{
    // Normalizing makes width and height non-negative before the box is judged. The box alone
    // decides, so a nearly flat stroke that rises slightly is still reported as FallingLine; -1
    // leaves the decision to matching.
    return isStraightLineBox(stroke.controlPointRect().normalized()) ? int(FallingLine) : -1;
}

QHash<int, QVector<QPoint>> GeneralShapesRecognizer::pointTemplates(QSize size) const
{
    const QRectF box(QPointF(0, 0), QSizeF(size));
    QHash<int, QVector<QPoint>> templates;
    // These three are inserted first so that the loop skips them. outline() has no path for the
    // lines, and the rectangle takes its points from its own maker instead of its path. The loop
    // fills the remaining 18 indices.
    templates.insert(Rectangle, edgeRectanglePoints(size));
    templates.insert(FallingLine, fallingLinePoints(size));
    templates.insert(RisingLine, risingLinePoints(size));
    for (int index = 0; index < TemplateCount; ++index) {
        if (!templates.contains(index))
            templates.insert(index, outlinePoints(outline(index, box)));
    }
    return templates;
}

QHash<int, QImage> GeneralShapesRecognizer::imageTemplates(QSize size) const
{
    const QRectF box(QPointF(0, 0), QSizeF(size));
    QHash<int, QImage> templates;
    // Only the lines need their own pictures; the rectangle is drawn from outline() like the other
    // 18 shapes.
    templates.insert(FallingLine, fallingLineImage(size));
    templates.insert(RisingLine, risingLineImage(size));
    for (int index = 0; index < TemplateCount; ++index) {
        if (!templates.contains(index))
            templates.insert(index, outlineImage(size, outline(index, box)));
    }
    return templates;
}

QPainterPath GeneralShapesRecognizer::outline(int index, const QRectF &box)
{
    switch (index) {
    case Rectangle:
        return rectanglePath(box);
    case Ellipse:
        return ellipsePath(box);
    case TriangleUp:
    case TriangleDown:
    case TriangleLeft:
    case TriangleRight:
        return trianglePath(box,
                            index == TriangleDown || index == TriangleRight ? kTurned : kUpright,
                            index == TriangleLeft || index == TriangleRight);
    case RightTriangleTopLeft:
    case RightTriangleTopRight:
    case RightTriangleBottomRight:
    case RightTriangleBottomLeft: {
        const Mirrors mirrors = rightTriangleMirrors(index);
        return rightTrianglePath(box, mirrors.horizontal, mirrors.vertical);
    }
    case Hexagon:
        return hexagonPath(box);
    case ParallelogramLeft:
    case ParallelogramRight:
        return parallelogramPath(box, index == ParallelogramRight);
    case PentagonUp:
    case PentagonDown:
        // The same centred square as in createShape(), so a wide box does not stretch the pentagon
        // or the star in the template either.
        return pentagonPath(centreBox(box), index == PentagonDown);
    case StarUp:
    case StarDown:
        return pentaclePath(centreBox(box), index == StarDown);
    case TrapezoidWideBottom:
    case TrapezoidWideTop:
        return trapezoidPath(box, index == TrapezoidWideTop);
    // Reached by the two lines and by indices out of range. The template loops never ask for a
    // line, as both are already inserted.
    default:
        return QPainterPath();
    }
}
