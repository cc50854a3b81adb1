/*
 * Supplies the templates that a flow-chart stroke is compared with, as points and as images, and
 * creates the finished shape for a template index. One index serves pointTemplates(),
 * imageTemplates(), outline() and createFlowShape(), so a symbol has to be known to all four under
 * the same number. The order counts as well: the two lines come first, then the process, then the
 * symbols from the terminator on, which the template loops walk through.
 */
#include "flowshapesrecognizer.h"

#include "model/boardviewaccess.h"
#include "model/bpath.h"
#include "model/shapeoutlines.h"
#include "records/toolselection.h"

#include <algorithm>
#include <cmath>

namespace {
// A connector drawn clearly wider or taller than round is matched against a circle.
constexpr double kConnectorRoundness = 0.2;
// The symbols from the process on follow the flow-chart tools in order.
constexpr int kFirstSymbolType = ToolSelection::T_FLOWSHAPE_PROCESS - FlowShapesRecognizer::Process;
} // namespace

FlowShapesRecognizer::FlowShapesRecognizer(QObject *parent)
    : ShapeRecognizer(parent)
{
}

// Returns a new shape fitted to the rectangle, or null when the index is below 0 or not below
// TemplateCount.
BPath *FlowShapesRecognizer::createFlowShape(int index, const QRectF &rect)
{
    if (index < 0 || index >= TemplateCount)
        return nullptr;
    // Both lines share one tool. For the others the offset maps Process to T_FLOWSHAPE_PROCESS and
    // the next index to the next tool, so a symbol inserted in only one of the two enumerations
    // would shift the type of all that follow.
    const auto type = index <= RisingLine ? ToolSelection::T_FLOWSHAPE_LINE
                                          : ToolSelection::Tools(kFirstSymbolType + index);
    auto *shape
            = new BPath(type, QString(), BoardViewAccess::controller(), ToolSelection::instance());
    switch (index) {
    case FallingLine:
    case RisingLine:
        shape->makeLine(rect, index == RisingLine);
        break;
    case Process:
        shape->makeRectangle(rect);
        break;
    case Terminator:
        shape->makeFlowTerminator(rect);
        break;
    case Connector:
        shape->makeFlowConnector(rect);
        break;
    case ManualLoop:
        shape->makeFlowManualLoop(rect);
        break;
    case ManualInput:
        shape->makeFlowManualInput(rect);
        break;
    case Decision:
        shape->makeFlowDecision(rect);
        break;
    case Data:
        shape->makeFlowData(rect);
        break;
    case Delay:
        shape->makeFlowDelay(rect);
        break;
    case Preparation:
        shape->makeFlowPreparation(rect);
        break;
    case StoredData:
        shape->makeFlowStoredData(rect);
        break;
    case Document:
        shape->makeFlowDocument(rect);
        break;
    case LoopStart:
        shape->makeFlowLoopStart(rect);
        break;
    // LoopEnd arrives here, the range having been checked above. A new symbol without a case of
    // its own would also be drawn as a loop end.
    default:
        shape->makeFlowLoopEnd(rect);
        break;
    }
    return shape;
}

// Judges by the bounding box alone, which does not tell a rising stroke from a falling one; a
// straight one is therefore reported as FallingLine, and -1 means that no line was found.
int FlowShapesRecognizer::preClassify(const QPainterPath &stroke)
{
    return isStraightLineBox(stroke.controlPointRect().normalized()) ? int(FallingLine) : -1;
}

QHash<int, QVector<QPoint>> FlowShapesRecognizer::pointTemplates(QSize size) const
{
    const QRectF box(QPointF(0, 0), QSizeF(size));
    QHash<int, QVector<QPoint>> templates;
    templates.insert(FallingLine, fallingLinePoints(size));
    templates.insert(RisingLine, risingLinePoints(size));
    templates.insert(Process, edgeRectanglePoints(size));
    // The lines and the process have point functions of their own above; the symbols from the
    // terminator on take their points from their outlines.
    for (int index = Terminator; index < TemplateCount; ++index)
        templates.insert(index, outlinePoints(outline(index, box)));
    return templates;
}

QHash<int, QImage> FlowShapesRecognizer::imageTemplates(QSize size) const
{
    const QRectF box(QPointF(0, 0), QSizeF(size));
    QHash<int, QImage> templates;
    templates.insert(FallingLine, fallingLineImage(size));
    templates.insert(RisingLine, risingLineImage(size));
    templates.insert(Process, outlineImage(size, rectanglePath(box)));
    for (int index = Terminator; index < TemplateCount; ++index) {
        // The connector is left out here because its picture depends on the proportions of the
        // box, decided below.
        if (index != Connector)
            templates.insert(index, outlineImage(size, outline(index, box)));
    }
    // Its points still follow the ellipse of the whole box.
    const int w = size.width();
    const int h = size.height();
    // A box of 130 by 100 has a ratio of 1.3, which is 0.3 off round, and gets a circle of 100 by
    // 100; 110 by 100 is 0.1 off and keeps its ellipse. The ratio is width to height, so a tall
    // box passes the limit only when its height exceeds 1.25 times its width. A height of 0 skips
    // the division and takes the ellipse branch.
    if (h != 0 && std::abs(double(w) / h - 1.0) > kConnectorRoundness) {
        const int side = std::min(w, h);
        // This picture is square and so smaller than the requested size in one direction, unlike
        // the other outline images.
        templates.insert(Connector,
                         outlineImage(QSize(side, side), ellipsePath(QRectF(0, 0, side, side))));
    } else {
        templates.insert(Connector, outlineImage(size, ellipsePath(box)));
    }
    return templates;
}

// Gives the outline of a closed symbol within the box. The two lines have none and yield an empty
// path, as does an unknown index; the template methods ask only for indexes from Terminator on.
QPainterPath FlowShapesRecognizer::outline(int index, const QRectF &box)
{
    switch (index) {
    case Process:
        return rectanglePath(box);
    case Terminator:
        return flowTerminatorPath(box);
    case Connector:
        return ellipsePath(box);
    case ManualLoop:
        return flowManualLoopPath(box);
    case ManualInput:
        return flowManualInputPath(box);
    case Decision:
        return flowDecisionPath(box);
    case Data:
        return flowDataPath(box);
    case Delay:
        return flowDelayPath(box);
    case Preparation:
        return flowPreparationPath(box);
    case StoredData:
        return flowStoredDataPath(box);
    case Document:
        return flowDocumentPath(box);
    case LoopStart:
        return flowLoopStartPath(box);
    case LoopEnd:
        return flowLoopEndPath(box);
    default:
        return QPainterPath();
    }
}
