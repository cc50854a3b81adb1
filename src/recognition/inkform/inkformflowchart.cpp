/*
 * Turns freehand strokes into linked flow-chart symbols and keeps those links working afterwards.
 * handleStroke() records each accepted stroke as a shape or a line and ties line ends to nearby
 * shapes; buildObjects() makes BPath objects from the records, empties them and hands objects and
 * strokes over in one signal. From then on the links live only in dynamic properties on the built
 * objects, which the move, resize and delete slots read back. The move and resize slots find their
 * object through sender(), so they work only when called by a signal.
 */
#include "inkformflowchart.h"

#include "inkform.h"
#include "inkformgeometry.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "recognition/shapes/flowshapesrecognizer.h"
#include "records/toolselection.h"

#include <QGraphicsItem>
#include <QHash>
#include <QPointer>
#include <QVariant>

#include <memory>

namespace {
const char *const kNoteProperty = "noteObject";
const char *const kLinesProperty = "connectedLines";
const char *const kBeginProperty = "beginEndpointShape";
const char *const kEndProperty = "endEndpointShape";
constexpr double kNoteInset = 5.0;
constexpr double kGrowth = 10.0;
constexpr double kEndArea = 10.0;

using GuardedList = QList<QPointer<QObject>>;

// The pointer is stored as a QPointer, so the link reads as null once the target is destroyed
// instead of dangling.
void setGuarded(QObject *holder, const char *property, QObject *target)
{
    holder->setProperty(property, QVariant::fromValue(QPointer<QObject>(target)));
}

QObject *guarded(const QObject *holder, const char *property)
{
    if (!holder)
        return nullptr;
    const QVariant value = holder->property(property);
    if (!value.canConvert<QPointer<QObject>>())
        return nullptr;
    return value.value<QPointer<QObject>>().data();
}

GuardedList guardedList(const QObject *holder)
{
    if (!holder)
        return {};
    return holder->property(kLinesProperty).value<GuardedList>();
}

// A square of side 10 centred on the point: (100, 50) gives x 95 to 105 and y 45 to 55. Tested
// against a box grown by 10, a line end still meets a shape when it lies less than 15 outside the
// sketched figure on either axis.
QRectF endArea(QPointF point)
{
    return QRectF(point.x() - kEndArea / 2, point.y() - kEndArea / 2, kEndArea, kEndArea);
}

QRectF sceneRectOf(BPath *path)
{
    return path ? path->sceneBoundingRect() : QRectF();
}
} // namespace

QRectF InkformFlowChart::FlowChartItem::rect(bool grown) const
{
    const QRectF box = path.controlPointRect().normalized();
    return grown ? box.adjusted(-kGrowth, -kGrowth, kGrowth, kGrowth) : box;
}

InkformFlowChart::InkformFlowChart()
    : InkformRecognizer(nullptr)
{
    // The board reports its deletions through the Inkform controller.
    connect(Inkform::instance(), &Inkform::objectsAboutToBeDeleted, this,
            &InkformFlowChart::onObjectsDeleted);
}

bool InkformFlowChart::handleStroke(BObject *stroke, const QPainterPath &path)
{
    const int kind = m_flowRecognizer.recognize(path);
    const QRectF box = path.controlPointRect().normalized();

    if (kind == FlowShapesRecognizer::FallingLine || kind == FlowShapesRecognizer::RisingLine) {
        // The ends are corners of the box, whichever way the stroke was drawn.
        const QPointF begin
                = kind == FlowShapesRecognizer::FallingLine ? box.topLeft() : box.topRight();
        const QPointF end
                = kind == FlowShapesRecognizer::FallingLine ? box.bottomRight() : box.bottomLeft();
        auto line = QSharedPointer<FlowChartLine>::create();
        line->beginArea = endArea(begin);
        line->endArea = endArea(end);
        const QList<QSharedPointer<FlowChartShape>> atBegin = shapesAt(line->beginArea);
        const QList<QSharedPointer<FlowChartShape>> atEnd = shapesAt(line->endArea);
        if (atBegin.isEmpty() && atEnd.isEmpty())
            return false;
        line->object = stroke;
        line->path = path;
        line->kind = kind;
        // An end is linked only when exactly one shape qualifies. Two figures 15 apart are both
        // accepted, yet their grown boxes overlap by 5, so an end between them meets both and
        // stays open. The shape holds the line strongly and the line holds the shape weakly, so
        // the two do not keep each other alive.
        if (atBegin.size() == 1) {
            line->setBeginShape(atBegin.first());
            atBegin.first()->addLine(line);
        }
        if (atEnd.size() == 1) {
            line->setEndShape(atEnd.first());
            atEnd.first()->addLine(line);
        }
        m_lines.append(line);
    } else {
        for (const QSharedPointer<FlowChartShape> &recorded : qAsConst(m_shapes)) {
            if (recorded->rect(true).intersects(box))
                return false;
        }
        auto shape = QSharedPointer<FlowChartShape>::create();
        shape->object = stroke;
        shape->path = path;
        shape->kind = kind;
        const QRectF grown = shape->rect(true);
        // A new shape takes at most one waiting connector end, the first drawn.
        for (const QSharedPointer<FlowChartLine> &line : qAsConst(m_lines)) {
            if (!line->beginShape() && line->beginArea.intersects(grown)) {
                line->setBeginShape(shape);
                shape->addLine(line);
                break;
            }
            if (!line->endShape() && line->endArea.intersects(grown)) {
                line->setEndShape(shape);
                shape->addLine(line);
                break;
            }
        }
        m_shapes.append(shape);
    }
    // Reached only for accepted strokes. A line with an open end is listed too, so buildObjects()
    // hands its stroke over with the rest although it makes no connector of it.
    m_strokes.append(stroke);
    return true;
}

QList<QSharedPointer<InkformFlowChart::FlowChartShape>>
InkformFlowChart::shapesAt(const QRectF &area) const
{
    QList<QSharedPointer<FlowChartShape>> found;
    for (const QSharedPointer<FlowChartShape> &shape : m_shapes) {
        if (shape->rect(true).intersects(area))
            found.append(shape);
    }
    return found;
}

void InkformFlowChart::buildObjects()
{
    BObjectList objectsToAdd;
    QHash<const FlowChartShape *, BPath *> built;
    for (const QSharedPointer<FlowChartShape> &shape : qAsConst(m_shapes)) {
        // A figure that matches no symbol still stands for a step: it becomes a process box, so
        // that its connectors are built too.
        const int kind = shape->kind < 0 ? int(FlowShapesRecognizer::Process) : shape->kind;
        // The symbol fills the grown box, 120 by 80 for a 100 by 60 sketch. createConnector() gets
        // the same grown boxes below; a line laid to the ungrown ones would end 10 inside the
        // symbol.
        BPath *object = FlowShapesRecognizer::createFlowShape(kind, shape->rect(true));
        if (!object)
            continue;
        object->setAnimationCreationTime(1);
        object->finishDrawing();
        object->setSelected(false);
        objectsToAdd.append(object);
        connect(object, &BPath::itemMoved, this, &InkformFlowChart::onShapeMoved);
        connect(object, &BPath::itemResized, this, &InkformFlowChart::onShapeResized);
        built.insert(shape.data(), object);
    }
    for (const QSharedPointer<FlowChartLine> &line : qAsConst(m_lines)) {
        const QSharedPointer<FlowChartShape> begin = line->beginShape();
        const QSharedPointer<FlowChartShape> end = line->endShape();
        if (!begin || !end)
            continue;
        BPath *connector = createConnector(begin->rect(true), end->rect(true));
        objectsToAdd.append(connector);
        // Each link is written both ways: the shape lists the connector for re-routing and
        // deletion, and the connector names its shape for its own re-routing. A shape that got no
        // object has no entry, and value() then returns null.
        if (BPath *endObject = built.value(end.data())) {
            GuardedList lines = guardedList(endObject);
            lines.append(connector);
            endObject->setProperty(kLinesProperty, QVariant::fromValue(lines));
            setGuarded(connector, kEndProperty, endObject);
        }
        if (BPath *beginObject = built.value(begin.data())) {
            GuardedList lines = guardedList(beginObject);
            lines.append(connector);
            beginObject->setProperty(kLinesProperty, QVariant::fromValue(lines));
            setGuarded(connector, kBeginProperty, beginObject);
        }
        connect(connector, &BPath::itemMoved, this, &InkformFlowChart::onShapeMoved);
    }
    // Cleared only after the connector loop: the lines hold their shapes weakly, so with m_shapes
    // emptied sooner beginShape() and endShape() would return null and no connector would be
    // built. All three lists are empty before the signal goes out.
    m_shapes.clear();
    m_lines.clear();
    const BObjectList strokes = GuardedObject::living(m_strokes);
    m_strokes.clear();
    emit recognitionFinished(objectsToAdd, strokes);
}

void InkformFlowChart::reset()
{
    m_shapes.clear();
    m_lines.clear();
    // Strokes deleted with their page are gone already and are not named again.
    const BObjectList strokes = GuardedObject::living(m_strokes);
    m_strokes.clear();
    emit recognitionFinished({}, strokes);
}

// Picks the facing sides by the 90-degree sector, centred on an axis, in which the target's centre
// lies. Boxes of 100 by 50 at (0, 0) and (200, 0) give 360 degrees, hence the first branch and a
// line from (100, 25) to (200, 25). The caller owns the result.
BPath *InkformFlowChart::createConnector(const QRectF &from, const QRectF &to)
{
    const double d = directionDegrees(directionAngle(from.center(), to.center()));
    QPointF start;
    QPointF end;
    if (d >= 315 || d < 45) {
        start = QPointF(from.right(), from.center().y());
        end = QPointF(to.left(), to.center().y());
    } else if (d < 135) {
        start = QPointF(from.center().x(), from.bottom());
        end = QPointF(to.center().x(), to.top());
    } else if (d < 225) {
        start = QPointF(from.left(), from.center().y());
        end = QPointF(to.right(), to.center().y());
    } else {
        start = QPointF(from.center().x(), from.top());
        end = QPointF(to.center().x(), to.bottom());
    }
    // The rectangle is left un-normalised: its top left is start and its bottom right is end, even
    // when that makes the width or height negative. From (100, 50) to (200, 20) the height is -30;
    // normalising would put the line on the other diagonal.
    BPath *connector = FlowShapesRecognizer::createFlowShape(FlowShapesRecognizer::FallingLine,
                                                             QRectF(start, end));
    connector->setAnimationCreationTime(1);
    connector->finishDrawing();
    connector->setSelected(false);
    return connector;
}

BPath *InkformFlowChart::endpointShape(QObject *connector, const char *property)
{
    return dynamic_cast<BPath *>(guarded(connector, property));
}

QList<BPath *> InkformFlowChart::connectedLines(QObject *shape)
{
    QList<BPath *> lines;
    for (const QPointer<QObject> &line : guardedList(shape)) {
        if (auto *path = dynamic_cast<BPath *>(line.data()))
            lines.append(path);
    }
    return lines;
}

QObject *InkformFlowChart::note(QObject *shape)
{
    return guarded(shape, kNoteProperty);
}

void InkformFlowChart::reroute(BPath *connector)
{
    BPath *begin = endpointShape(connector, kBeginProperty);
    BPath *end = endpointShape(connector, kEndProperty);
    if (!connector || !begin || !end)
        return;
    const std::unique_ptr<BPath> laid(createConnector(sceneRectOf(begin), sceneRectOf(end)));
    connector->setPath(laid->path());
}

void InkformFlowChart::onShapeMoved(QPointF positionDelta)
{
    auto *moved = qobject_cast<BPath *>(sender());
    if (!moved)
        return;
    if (moved->objectType() == ToolSelection::T_FLOWSHAPE_LINE) {
        // A connector cannot be dragged away from its shapes.
        reroute(moved);
        // reroute() lays the path from the shapes' scene boxes, so the offset of the drag has to
        // come off the item again, or the line would sit beside its shapes by that delta.
        moved->moveBy(-positionDelta.x(), -positionDelta.y());
        return;
    }
    for (BPath *line : connectedLines(moved))
        reroute(line);
    if (auto *noteItem = dynamic_cast<QGraphicsItem *>(note(moved)))
        noteItem->moveBy(positionDelta.x(), positionDelta.y());
}

void InkformFlowChart::onShapeResized()
{
    auto *shape = qobject_cast<BPath *>(sender());
    if (!shape)
        return;
    for (BPath *line : connectedLines(shape))
        reroute(line);
    if (auto *text = dynamic_cast<BText *>(note(shape))) {
        const QRectF r = shape->sceneBoundingRect();
        // onShapeMoved() shifts the note with moveBy(), so an offset may have built up in its
        // position. Zeroing it first gives the scene coordinates passed to moveTo() a known
        // starting place.
        text->setPos(0, 0);
        text->moveTo(QPointF(r.x() + kNoteInset, r.y() + kNoteInset));
        text->setLayoutWidth(qMax(0.0, r.width() - 2 * kNoteInset));
    }
}

void InkformFlowChart::onObjectsDeleted(BObjectList objects)
{
    BObjectList linesToRemove;
    BObjectList notesToRemove;
    for (BObject *object : qAsConst(objects)) {
        auto *path = dynamic_cast<BPath *>(object);
        if (!path)
            continue;
        if (path->objectType() == ToolSelection::T_FLOWSHAPE_LINE) {
            for (const char *side : {kBeginProperty, kEndProperty}) {
                BPath *shape = endpointShape(path, side);
                if (!shape || !shape->property(kLinesProperty).isValid())
                    continue;
                GuardedList lines = guardedList(shape);
                lines.removeAll(QPointer<QObject>(path));
                shape->setProperty(kLinesProperty, QVariant::fromValue(lines));
            }
            continue;
        }
        for (BPath *line : connectedLines(path)) {
            // A connector between two deleted shapes is reached once from each, and one that is
            // already being deleted needs no second request; both checks together name it once at
            // most.
            if (!objects.contains(line) && !linesToRemove.contains(line))
                linesToRemove.append(line);
        }
        if (auto *noteObject = dynamic_cast<BObject *>(note(path)))
            notesToRemove.append(noteObject);
    }
    if (!linesToRemove.isEmpty())
        emit recognitionFinished({}, linesToRemove);
    if (!notesToRemove.isEmpty())
        emit processAuxilaryObjects({}, notesToRemove);
}

BText *InkformFlowChart::noteForShape(BPath *shape)
{
    if (!shape || !shape->graphicsItem())
        return nullptr;
    if (shape->property(kNoteProperty).isValid()) {
        // A note deleted with its page reads as none, and a new one is made.
        if (QObject *stored = note(shape))
            return dynamic_cast<BText *>(stored);
    }

    const QRectF r = shape->graphicsItem()->sceneBoundingRect();
    auto *text = new BText(QString());
    text->moveTo(QPointF(r.x() + kNoteInset, r.y() + kNoteInset));
    // The inset counts on both sides: a shape 100 wide leaves 90 for the text, and one narrower
    // than 10 gives 0 rather than a negative width.
    text->setLayoutWidth(qMax(0.0, r.width() - 2 * kNoteInset));
    // Linked before the signal, so a receiver that asks for the shape's note finds this one
    // instead of making another.
    setGuarded(shape, kNoteProperty, text);
    emit processAuxilaryObjects({text}, {});
    return text;
}

#include "moc_inkformflowchart.cpp"
