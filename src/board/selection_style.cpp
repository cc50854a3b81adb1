/*
 * Carries style picks and marker toggles to the selected objects and lines floating widgets up
 * with the frame. The three style setters share one pattern: they walk the selection, route an
 * object by its class or tool group, log and skip what does not fit, and refresh the content rect
 * once at the end. The two placing methods work from the bounding rect and convert to view
 * coordinates.
 */
#include "selection.h"

#include "records/toolselection.h"
#include "model/bpath.h"
#include "objects/bmindmap.h"
#include "selectiontexteditor.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QWidget>

namespace {
// The colour the fill pickers offer for "no fill".
const QColor kNoFillColor(0, 0, 0, 0);
} // namespace

// Mind-map nodes keep stroke and fill in their record: they take them through their own setters.

void Selection::setPenColor(const QColor &color)
{
    for (BObject *object : qAsConst(_selectedObjects)) {
        if (auto *node = dynamic_cast<BMindMap *>(object))
            node->setStrokeColor(color);
        else if (ToolSelection::isDrawingToolGroup(object->objectType()))
            object->setPenColor(color);
        else
            qDebug() << "Unsupported object type to apply pen color";
    }
    updateContentRect();
}

void Selection::setPenWidth(int width)
{
    for (BObject *object : qAsConst(_selectedObjects)) {
        // The node test comes before the group test, so a node takes its own setter whatever its
        // tool group is.
        if (auto *node = dynamic_cast<BMindMap *>(object))
            node->setStrokeWidth(width);
        else if (ToolSelection::isDrawingToolGroup(object->objectType()))
            object->setPenWidth(width);
        else
            qDebug() << "Unsupported object type to apply width";
    }
    updateContentRect();
}

void Selection::setFillColor(const QColor &color)
{
    for (BObject *object : qAsConst(_selectedObjects)) {
        // A node's fill keeps the alpha of the pick: the transparency slider sends it so.
        if (auto *node = dynamic_cast<BMindMap *>(object)) {
            node->setFillColor(color);
            continue;
        }
        if (object->objectTypeGroup() != ToolSelection::T_SHAPE) {
            qDebug() << "Unsupported object type to apply fill color";
            continue;
        }
        // A fully transparent pick means no fill, not a transparent one.
        if (color == kNoFillColor) {
            object->setBrushStyle(Qt::NoBrush);
        } else {
            object->setBrushColor(color);
            // Set again with the colour, because an earlier no-fill pick left the style at NoBrush
            // and a colour alone would not show.
            object->setBrushStyle(Qt::SolidPattern);
        }
        if (ToolSelection::toolName(object->objectType()).contains(QLatin1String("T_FLOWSHAPE"))) {
            if (QGraphicsItem *item = object->graphicsItem())
                item->update();
        }
    }
    updateContentRect();
}

// Each path flips its own flag, so a mixed selection swaps instead of aligning: of two circles
// with one centre shown, kind 0 leaves the other centre shown.
void Selection::toggleShapeMarker(int kind)
{
    for (BObject *object : qAsConst(_selectedObjects)) {
        auto *path = dynamic_cast<BPath *>(object);
        if (!path || object->objectTypeGroup() != ToolSelection::T_SHAPE) {
            qDebug() << "Unsupported object type to apply additional drawings";
            continue;
        }
        switch (kind) {
        case 0:
            path->setCircleShowCenter(!path->circleShowCenter());
            break;
        case 1:
            path->setCircleShowRadius(!path->circleShowRadius());
            break;
        case 2:
            path->setTriangleShowInscribedCircle(!path->triangleShowInscribedCircle());
            break;
        default:
            // Continues the loop, not the switch, so an unknown kind also skips the repaint below.
            continue;
        }
        path->update();
    }
}

void Selection::updateMenuPosition()
{
    updateContentRect();
    if (_textEditUi && _textEditUi->barWidget() && _textEditUi->barWidget()->isVisible())
        _textEditUi->moveTo(mapToView(boundingRect().bottomLeft()));
}

void Selection::centreWidgetUnder(QWidget *widget)
{
    if (!widget)
        return;
    const QRectF bounds = boundingRect();
    // A widget wider than the frame stays where it is.
    if (widget->width() > bounds.width())
        return;
    // A frame at x 100 and 300 wide with a widget 100 wide gives 150 - 50 + 100 = 200. The widget
    // keeps its height on the view.
    const int x = int(bounds.width() / 2 - widget->width() / 2.0 + bounds.x());
    widget->move(mapToView(QPointF(x, 0)).x(), widget->y());
}
