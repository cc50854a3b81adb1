/*
 * Turns pen strokes into a graph of nodes and parent links and, on the start command, into one
 * MindMapTree for each node without a parent. handleStroke() sorts a stroke by its shape into a
 * node, a connection or writing, and refuses what fits none of them. The sketch lives in
 * m_nodesByStroke, keyed by the node's stroke, while m_nodeStrokes keeps the order of drawing.
 * buildObjects() reads the titles first, because fillTree() copies them into the records, and ends
 * with reset(), which empties the sketch and hands its strokes over in one signal.
 */
#include "inkformmindmap.h"

#include "base/idgenerator.h"
#include "core/settings.h"
#include "model/bpath.h"
#include "objects/mindmap.h"
#include "objects/mindmaptree.h"
#include "recognition/shapes/generalshapesrecognizer.h"
#include "records/toolselection.h"

#include <QLineF>
#include <QSet>

#include <cmath>

namespace {
constexpr int kIdLength = 6;
// The arrow head's strokes are this much longer than the pen is wide.
constexpr double kArrowGrowth = 15.0;
const QColor kFill(153, 204, 51, 255);
constexpr int kPenSize = 2;

bool isNodeShape(int kind)
{
    return kind == GeneralShapesRecognizer::Ellipse || kind == GeneralShapesRecognizer::Hexagon
           || kind == GeneralShapesRecognizer::PentagonUp
           || kind == GeneralShapesRecognizer::PentagonDown;
}

// Rectangles that share an area, not only an edge.
bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 0 && common.height() > 0;
}

QString newId()
{
    return QString::fromLatin1(makeUniqueId(kIdLength));
}
} // namespace

InkformMindMap::InkformMindMap()
    : InkformRecognizer(nullptr)
{
}

const MindMapSketchNode *InkformMindMap::sketchNode(const BObject *stroke) const
{
    // An unknown stroke yields an empty shared pointer, hence null. The hash keeps ownership, so
    // the result must not be held past reset().
    return m_nodesByStroke.value(stroke).get();
}

bool InkformMindMap::handleStroke(BObject *stroke, const QPainterPath &path)
{
    const int kind = m_shapeRecognizer.recognize(path);
    const QRectF box = path.controlPointRect().normalized();
    if (!isNodeShape(kind))
        return connectNodes(stroke, path);
    // A closed shape over an existing node is writing, such as the letter o. Boxes that only
    // touch, say x 0 to 100 and 100 to 200, have a common width of 0 and stay two nodes.
    for (BObject *node : nodeStrokes()) {
        if (overlap(sketchNode(node)->rectangle, box))
            return findDescribedObject(stroke, path);
    }
    auto node = std::make_shared<MindMapSketchNode>();
    node->id = newId();
    node->rectangle = box;
    m_nodesById.insert(node->id, node);
    m_nodesByStroke.insert(stroke, node);
    m_nodeStrokes.append(stroke);
    return true;
}

BObject *InkformMindMap::nodeAt(const QPointF &point) const
{
    for (BObject *node : nodeStrokes()) {
        // contains() counts the edge as inside, so a line that just reaches the box still
        // connects.
        if (sketchNode(node)->rectangle.contains(point))
            return node;
    }
    return nullptr;
}

bool InkformMindMap::connectNodes(BObject *stroke, const QPainterPath &path)
{
    if (nodeStrokes().isEmpty()) {
        showError(tr("Draw base first"));
        return false;
    }
    if (path.elementCount() == 0)
        return false;
    // Only the two ends decide, not what the stroke crosses on its way. The node it starts in
    // becomes the parent, the one it ends in the child.
    BObject *from = nodeAt(path.elementAt(0));
    BObject *to = nodeAt(path.elementAt(path.elementCount() - 1));
    if (!from || !to) {
        showError(tr("Cannot find object to connect"));
        return false;
    }
    // A stroke that stays with one node is writing. Without this test a node could become its own
    // child below.
    if (from == to)
        return findDescribedObject(stroke, path);
    MindMapSketchNode *parent = m_nodesByStroke.value(from).get();
    MindMapSketchNode *child = m_nodesByStroke.value(to).get();
    // Looked for both ways, so that two nodes cannot be each other's parent.
    if (parent->children.contains(GuardedObject(to))
        || child->children.contains(GuardedObject(from))) {
        showError(tr("Connection already exists"));
        return false;
    }
    if (child->parent) {
        showError(tr("Node can have only one parent"));
        return false;
    }
    parent->children.append(to);
    child->parent = from;
    // In degrees, counter-clockwise from the right, between the box centres: a child straight
    // above its parent gets 90, one straight below 270.
    child->angle = QLineF(parent->rectangle.center(), child->rectangle.center()).angle();
    m_connectionStrokes.append(stroke);
    giveArrowHead(stroke, path);
    return true;
}

void InkformMindMap::giveArrowHead(BObject *stroke, const QPainterPath &path)
{
    auto *line = dynamic_cast<BPath *>(stroke);
    if (!line)
        return;
    const double w = ToolSelection::instance()->currentParams().width + kArrowGrowth;
    const QPointF t = path.pointAtPercent(1.0);
    const QPointF q = path.pointAtPercent(0.9);
    const double length = QLineF(q, t).length();
    // A dot has no direction, and its length of 0 would be divided by below.
    if (length <= 0)
        return;
    // theta is the direction of the line's last tenth, counter-clockwise. acos() covers only half
    // a turn; a line that ends downwards, where y grows, takes the other half.
    double theta = std::acos((t.x() - q.x()) / length);
    if (t.y() - q.y() >= 0)
        theta = 2 * M_PI - theta;
    // Both barbs run back from the tip at 30 degrees to the line. For a line to the right and a
    // pen width of 5, w is 20: they end 17.3 left of the tip, one 10 above it and the other 10
    // below.
    const QPointF p1(t.x() - w * std::sin(theta + M_PI / 3), t.y() - w * std::cos(theta + M_PI / 3));
    const QPointF p2(t.x() - w * std::sin(theta + M_PI - M_PI / 3),
                     t.y() - w * std::cos(theta + M_PI - M_PI / 3));
    // The head is drawn in the stroke's own coordinates, where the flattened path lies too.
    const QTransform toStroke = line->sceneTransform().inverted();
    QPainterPath outline = line->path();
    outline.moveTo(toStroke.map(t));
    outline.lineTo(toStroke.map(p1));
    outline.moveTo(toStroke.map(t));
    outline.lineTo(toStroke.map(p2));
    line->setPath(outline, true);
}

bool InkformMindMap::findDescribedObject(BObject *stroke, const QPainterPath &path)
{
    // A level or upright stroke (the bar of a T) has a box without area; half a unit round
    // it lets it meet the node it was written in.
    const QRectF box = path.controlPointRect().normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
    MindMapSketchNode *described = nullptr;
    // The loop runs to the end, so writing that meets several nodes goes to the one drawn last.
    for (BObject *node : nodeStrokes()) {
        MindMapSketchNode *candidate = m_nodesByStroke.value(node).get();
        if (overlap(candidate->rectangle, box))
            described = candidate;
    }
    if (!described) {
        showError(tr("Cannot find object for description"));
        return false;
    }
    described->descriptions.append(stroke);
    return true;
}

void InkformMindMap::buildObjects()
{
    ToolSelection *tools = ToolSelection::instance();
    // The mode must be on only while the titles are read: a return added before the matching call
    // below would leave it on.
    tools->setInkformTextEditActive(true);
    // Nodes are read, and roots built, in the order their shapes were drawn.
    QString failure;
    for (BObject *node : nodeStrokes()) {
        MindMapSketchNode *sketch = m_nodesByStroke.value(node).get();
        sketch->text = readGroup(GuardedObject::living(sketch->descriptions)).trimmed();
        // The first failure is kept for a single message after the loop, instead of one for each
        // node.
        if (failure.isEmpty() && !readFailure().isEmpty())
            failure = readFailure();
    }
    tools->setInkformTextEditActive(false);
    if (!failure.isEmpty()) {
        // The map is built all the same, with empty titles.
        showError(tr("The titles of the mind map could not be read.") + QLatin1Char('\n')
                  + failure);
    }

    const BObjectList nodes = nodeStrokes();
    for (BObject *node : nodes) {
        const MindMapSketchNode *sketch = m_nodesByStroke.value(node).get();
        // A parent whose stroke was deleted reads as null, so its children become roots of their
        // own.
        if (sketch->parent)
            continue;
        auto tree = std::make_unique<MindMapTree>();
        fillTree(tree.get(), node);
        auto *map = new MindMap();
        map->setMindMapId(newId());
        map->setCentre(sketch->rectangle.center());
        map->setTree(std::move(tree));
    }
    // A node belongs to a built map when following its parents ends at a root.
    int placed = 0;
    for (BObject *node : nodes) {
        QSet<const BObject *> seen;
        const MindMapSketchNode *step = m_nodesByStroke.value(node).get();
        // In a ring A to B to C to A, the walk from A visits C, B and A, then meets C again and
        // stops. That step still has a parent, so the node is not counted.
        while (step && step->parent && !seen.contains(step->parent.get())) {
            seen.insert(step->parent.get());
            step = m_nodesByStroke.value(step->parent.get()).get();
        }
        if (step && !step->parent)
            ++placed;
    }
    // Nodes joined in a ring have no root: they would vanish with the sketch unannounced.
    if (placed < nodes.size())
        showError(tr("Cannot create MindMap without root object"));
    reset();
}

void InkformMindMap::fillTree(MindMapTree *tree, BObject *nodeStroke)
{
    const MindMapSketchNode *sketch = m_nodesByStroke.value(nodeStroke).get();
    if (!sketch)
        return;
    auto record = MindMapTree::Record::create();
    // Only the outermost call finds the tree without a root; the recursion adds its records below
    // that one.
    if (!tree->root())
        tree->setRoot(record);
    record->angle = sketch->angle;
    record->id = sketch->id;
    record->title = sketch->text;
    if (const MindMapSketchNode *parent = m_nodesByStroke.value(sketch->parent.get()).get())
        record->parentId = parent->id;
    const BObjectList children = GuardedObject::living(sketch->children);
    for (BObject *child : children) {
        if (const MindMapSketchNode *childSketch = m_nodesByStroke.value(child).get())
            record->connections.append(childSketch->id);
    }
    record->penColor = QColor(Qt::black);
    record->penSize = kPenSize;
    record->fillColor = kFill;
    record->fontColor = QColor(Qt::black);
    record->font = Settings::instance()->defaultFont;
    tree->addRecord(record);
    // This ends because a node has at most one parent and the starting node has none, so no ring
    // can be reached from it.
    for (BObject *child : children)
        fillTree(tree, child);
}

void InkformMindMap::reset()
{
    // Gathered before the clears below, which empty the lists and the hash it is read from.
    BObjectList strokes = nodeStrokes();
    strokes.append(connectionStrokes());
    for (BObject *node : nodeStrokes()) {
        if (const MindMapSketchNode *sketch = sketchNode(node))
            strokes.append(GuardedObject::living(sketch->descriptions));
    }
    // Cleared before the signal, so that a slot calling back finds an empty sketch.
    m_connectionStrokes.clear();
    m_nodeStrokes.clear();
    m_nodesByStroke.clear();
    m_nodesById.clear();
    emit processAuxilaryObjects({}, strokes);
}

#include "moc_inkformmindmap.cpp"
