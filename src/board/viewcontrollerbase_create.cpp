/*
 * Builds the board object that belongs to a tool and puts it on the current page. A press enters
 * at startObjectAtPress, which filters the tool group, lets a fill recolour an existing shape
 * first, and otherwise goes through pressedToolObject to createToolObject. There the tool picks
 * the kind of object: startStroke seeds freehand paths, makeOutline draws ready-made ones, and
 * tools without a branch go to createOwnToolObject. The result then takes one of two ways, as a
 * bare graphics item on top of the page or through addCreatedObject. The old selection is dropped
 * before a new object may be selected, and a null result means that nothing was added.
 */
#include "viewcontrollerbase.h"

#include "core/settings.h"
#include "graphicsview.h"
#include "model/bcomplexshape.h"
#include "model/bfillimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "selection.h"

#include <QDebug>
#include <QGraphicsItem>

#include <limits>

namespace {
// The largest finite double, so no finite z value sorts above it. Items that share it fall back on
// Qt's rule for equal z values, the order of insertion.
constexpr double kTopZ = std::numeric_limits<double>::max();
constexpr int kTextHeight = 40;

using Tools = ToolSelection::Tools;

// Strokes that pass (lassos, erasers, free shapes and ink forms) float above the page objects.
bool isAuxiliary(Tools tool)
{
    // Ink forms and erasers are matched by group, but T_SHAPE_FREE by the tool itself, because the
    // other tools of the shape group are real page objects.
    const Tools group = ToolSelection::toolGroup(tool);
    return tool == ToolSelection::T_SELECTION || tool == ToolSelection::T_SHAPE_FREE
           || group == ToolSelection::T_INKFORM || group == ToolSelection::T_ERASER;
}

// Lines and shapes: the outline the tool draws in the creation rectangle.
bool makeOutline(BPath *path, Tools tool, const QRectF &rect)
{
    // A false result leaves the path without an outline, and the caller then deletes it.
    // T_SHAPE_FREE falls under the default here, so createToolObject must test for it before it
    // calls this.
    switch (tool) {
    case ToolSelection::T_LINE_ARC:
        path->makeArcLine(rect);
        return true;
    case ToolSelection::T_LINE_ARROW:
        path->makeArrowLine(rect);
        return true;
    case ToolSelection::T_LINE_DOT:
        path->makeDotLine(rect);
        return true;
    case ToolSelection::T_LINE_LINE:
        path->makeLine(rect, false);
        return true;
    case ToolSelection::T_LINE_PARALLEL:
        path->makeParallelLines(rect);
        return true;
    case ToolSelection::T_LINE_SEGMENT:
        path->makeSegmentLine(rect);
        return true;
    case ToolSelection::T_LINE_WAVE:
        path->makeWaveLine(rect);
        return true;
    case ToolSelection::T_SHAPE_CIRCLE:
        path->makeCircle(rect);
        return true;
    case ToolSelection::T_SHAPE_ELLIPSE:
        path->makeEllipse(rect);
        return true;
    case ToolSelection::T_SHAPE_HEXAGON:
        path->makeHexagon(rect);
        return true;
    case ToolSelection::T_SHAPE_PARALLELOGRAM:
        path->makeParallelogram(rect);
        return true;
    case ToolSelection::T_SHAPE_PENTACLE:
        path->makePentacle(rect);
        return true;
    case ToolSelection::T_SHAPE_PENTAGON:
        path->makePentagon(rect);
        return true;
    case ToolSelection::T_SHAPE_RECTANGLE:
        path->makeRectangle(rect);
        return true;
    case ToolSelection::T_SHAPE_RIGHT_TRIANGLE:
        path->makeRightTriangle(rect, false, false);
        return true;
    case ToolSelection::T_SHAPE_TRAPEZOIDAL:
        path->makeTrapezoid(rect);
        return true;
    case ToolSelection::T_SHAPE_TRIANGLE:
        path->makeTriangle(rect, 0.0, false);
        return true;
    default:
        return false;
    }
}
} // namespace

// Gives a new path its first segment, with the kind of segment chosen by the tool. On false the
// path has not been touched and still belongs to the caller, who must delete it or use it
// otherwise.
bool ViewControllerBase::startStroke(BPath *path, ToolSelection::Tools tool, const QRectF &rect)
{
    // Freehand strokes start with two zero points as their previous points.
    const QPointF zero;
    switch (tool) {
    case ToolSelection::T_PEN_PEN:
    case ToolSelection::T_PEN_DOTTED:
    case ToolSelection::T_SHAPE_FREE:
    case ToolSelection::T_INKFORM_PIE_CHART:
    case ToolSelection::T_INKFORM_BAR_CHART:
    case ToolSelection::T_INKFORM_LINE_CHART:
    case ToolSelection::T_INKFORM_FLOW_CHART:
    case ToolSelection::T_INKFORM_MIND_MAP:
        path->addPenSegment(rect, zero, zero);
        return true;
    case ToolSelection::T_PEN_HIGHTLIGHTER:
        path->addHighlighterSegment(rect, zero, zero);
        return true;
    case ToolSelection::T_PEN_CHINESE_BRUSH:
        path->addChineseBrushSegment(rect, zero, zero);
        return true;
    case ToolSelection::T_PEN_PAINT_BRUSH:
        path->addBrushSegment(rect, zero, zero);
        return true;
    case ToolSelection::T_PEN_LASER:
        path->addLaserSegment(rect, zero, zero);
        return true;
    // These three share a plain polyline: two of them only mark out an area, which the path hands
    // over through selectionArea.
    case ToolSelection::T_SELECTION:
    case ToolSelection::T_PEN_MAGIC:
    case ToolSelection::T_ERASER_SELECTDELETE:
        path->addPolylineSegment(rect, zero, zero);
        return true;
    case ToolSelection::T_PEN_TEXTURE:
        path->addTextureSegment(rect, zero, zero);
        return true;
    default:
        return false;
    }
}

// Returns the new object, or null when there is no page or the tool yields nothing. A creationTime
// below zero means that no time is set, and complete tells whether the drawing ends here or goes
// on with later input.
BObject *ViewControllerBase::createToolObject(const QRectF &rect, ToolSelection::Tools tool,
                                              bool complete, int creationTime)
{
    if (!_currentPage) {
        qDebug() << "Error: add scene item to null page.";
        return nullptr;
    }
    const QString toolName = ToolSelection::toolName(tool);
    const QPointF scenePos = _view ? _view->mapToScene(rect.topLeft().toPoint()) : rect.topLeft();
    qDebug() << "addSceneItem:" << toolName << "rect:" << rect << "scene pos:" << scenePos
             << "cursor pos:" << QCursor::pos();

    ToolSelection *tools = toolSelection();
    const Tools group = ToolSelection::toolGroup(tool);
    BObject *object = nullptr;
    // The single tools are tested before the groups, so that the selection tool and the selecting
    // eraser get their own connections and focus flag whatever group they belong to.
    if (tool == ToolSelection::T_SELECTION) {
        // The parameters are changed in a local copy, so they must be written back, and this
        // happens before the lasso is built from the same tools object.
        ToolSelection::ToolParams params = tools->currentParams();
        params.cacheAllowed = true;
        tools->setCurrentParams(params, true);
        auto *lasso = new BPath(tool, QString(), this, tools);
        startStroke(lasso, tool, rect);
        // The queued connection lets setSelection run from the event loop, after the lasso's
        // emitting code has returned. setSelection clears _currentItem and rebuilds the selection,
        // which should not happen in the middle of the lasso's own handler.
        connect(lasso, &BPath::selectionArea, this, &ViewControllerBase::setSelection,
                Qt::QueuedConnection);
        lasso->setFlag(QGraphicsItem::ItemIsFocusable, true);
        object = lasso;
    } else if (tool == ToolSelection::T_ERASER_SELECTDELETE) {
        qDebug() << "Create new selection eraser";
        auto *eraser = new BPath(tool, QString(), this, tools);
        startStroke(eraser, tool, rect);
        connect(eraser, &BPath::selectionArea, this, &ViewControllerBase::delSelection);
        eraser->setFlag(QGraphicsItem::ItemIsFocusable, true);
        // T_PEN_POINT2POINT is a pen by group but has no case in startStroke, so it is left to the
        // branches below.
        object = eraser;
    } else if (group == ToolSelection::T_PEN && tool != ToolSelection::T_PEN_POINT2POINT) {
        auto *stroke = new BPath(tool, QString(), this, tools);
        if (startStroke(stroke, tool, rect)) {
            if (tool == ToolSelection::T_PEN_LASER)
                connect(stroke, &BPath::deleteLaser, this,
                        [this](BObject *laser) { removeFadedLaser(laser); });
            object = stroke;
        } else {
            // A pen tool that startStroke does not know leaves object null, so the call ends in
            // the "not implemented" exit with nothing on the page.
            delete stroke;
        }
    } else if (group == ToolSelection::T_LINE || group == ToolSelection::T_SHAPE) {
        auto *path = new BPath(tool, QString(), this, tools);
        if (tool == ToolSelection::T_SHAPE_FREE) {
            // The result can be ignored because T_SHAPE_FREE has a case in startStroke. The shape
            // grows like a pen stroke and is examined later through detectShape.
            startStroke(path, tool, rect);
            connect(path, &BPath::detectShape, this, &ViewControllerBase::doShapeDetection);
            object = path;
        } else if (makeOutline(path, tool, rect)) {
            object = path;
        } else {
            delete path;
        }
    } else if (tool == ToolSelection::T_FILL) {
        auto *layer = new BFillImage(QString(), tools);
        // The fill works from the corner point alone and is also told whether the page is still
        // empty. It can fail, and the layer is then dropped.
        if (layer->fill(rect.topLeft(), _view, _currentPage->objects().isEmpty()))
            object = layer;
        else
            delete layer;
    } else if (tool == ToolSelection::T_TEXT) {
        const double viewWidth = _view ? _view->width() : rect.right();
        // The text box reaches from the press to the right edge of the view, less the margin. With
        // a view 1000 wide, x = 200 and a margin of 20, it becomes 780 wide; the height of rect
        // plays no part.
        const double width = viewWidth - rect.x() - Settings::instance()->textWidthMargin;
        object = new BText(QRectF(rect.x(), rect.y(), width, kTextHeight), QString(), QString());
    } else if (tool >= ToolSelection::T_3DSHAPE_CUBE && tool <= ToolSelection::T_3DSHAPE_DIHEDRAL) {
        // The range test relies on the order of the enum: a new 3D shape must be placed between
        // the cube and the dihedral to arrive here.
        object = new BComplexShape(tool, rect, tools);
    } else {
        object = createOwnToolObject(tool, rect);
    }
    if (!object) {
        qDebug() << "item not implemented:" << toolName;
        return nullptr;
    }

    // Zero is a valid time and is set; pressedToolObject passes -1 to skip this.
    if (creationTime >= 0)
        object->setAnimationCreationTime(creationTime);
    // The cast holds because the line and shape branch creates nothing but BPath objects.
    // T_SHAPE_FREE is left out, since its stroke has only its first segment.
    if (complete && (group == ToolSelection::T_LINE || group == ToolSelection::T_SHAPE)
        && tool != ToolSelection::T_SHAPE_FREE)
        static_cast<BPath *>(object)->finishDrawing();
    selection()->removeSelectedItems();

    QGraphicsItem *item = object->graphicsItem();
    // Auxiliary items return from this block, so they do not pass through addCreatedObject and are
    // not selected. The item joins the page before it asks for focus.
    if (isAuxiliary(tool)) {
        qDebug() << "+ addAuxilaryGraphic";
        if (item) {
            item->setZValue(kTopZ);
            _currentPage->addGraphicsItem(item);
            if (item->flags() & QGraphicsItem::ItemIsFocusable)
                item->setFocus(Qt::OtherFocusReason);
        }
        return object;
    }
    qDebug() << "+ addObject:" << ToolSelection::toolName(object->objectType())
             << object->objectId();
    // Strokes, fills and scratch cards are not framed after creation. Other objects are selected
    // at once, which is why the old selection had to go first.
    if (item && group != ToolSelection::T_PEN && group != ToolSelection::T_FILL
        && group != ToolSelection::T_SCRATCHCARD) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    addCreatedObject(object, complete);
    if (tool == ToolSelection::T_TEXT) {
        // Both pending marks are set only once the text has been through addCreatedObject.
        static_cast<BText *>(object)->setSizePending();
        selection()->setEditTextModePending(true);
    }
    return object;
}

BObject *ViewControllerBase::pressedToolObject(const QRectF &rect, ToolSelection::Tools tool)
{
    return createToolObject(rect, tool, false, -1);
}

// Returns true when a shape was recoloured, when no object could be made, or when a fill layer was
// added. It returns false for an unsupported group and for other new objects, which are then kept
// in _currentItem.
bool ViewControllerBase::startObjectAtPress(const QPointF &scenePoint)
{
    ToolSelection *tools = toolSelection();
    const Tools tool = tools->currentTool();
    const Tools group = ToolSelection::toolGroup(tool);
    switch (group) {
    case ToolSelection::T_PEN:
    case ToolSelection::T_LINE:
    case ToolSelection::T_FILL:
    case ToolSelection::T_TEXT:
    case ToolSelection::T_SHAPE:
    case ToolSelection::T_INKFORM:
    case ToolSelection::T_COMPLEX_SHAPE:
    case ToolSelection::T_SCRATCHCARD:
    case ToolSelection::T_VOTE:
        break;
    default:
        qDebug() << "Error: not supported tool:" << ToolSelection::toolName(tool);
        return false;
    }

    // Recolouring an existing shape has priority; only when there is none under the point does the
    // press create a fill layer.
    if (tool == ToolSelection::T_FILL
        && fillShapeUnder(scenePoint, tools->currentParams().fillColor))
        return true;
    // The press gives just a point, so the object starts in a rectangle of 2 by 2 units.
    BObject *object
            = _currentPage ? pressedToolObject(QRectF(scenePoint, QSizeF(2, 2)), tool) : nullptr;
    if (!object) {
        qDebug() << "Object not created";
        return true;
    }
    _currentItem = object;
    qDebug() << "Added item" << object->objectId() << ToolSelection::toolName(object->objectType());
    // A vote is placed once; the board goes back to no tool.
    if (group == ToolSelection::T_VOTE)
        tools->setCurrentTool(ToolSelection::T_NONE);
    return group == ToolSelection::T_FILL;
}
