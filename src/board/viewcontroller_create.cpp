#include "viewcontroller.h"

#include "core/settings.h"
#include "graphicsview.h"
#include "records/toolselection.h"
#include "model/bcomplexshape.h"
#include "model/bdocument.h"
#include "model/bfillimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "objects/bscratchcard.h"
#include "objects/bvote.h"
#include "recognition/inkform/inkform.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>

#include <limits>

namespace {
constexpr double kTopZ = std::numeric_limits<double>::max();
constexpr int kTextHeight = 40;
constexpr int kToolFirstCreationTime = 500;

using Tools = ToolSelection::Tools;

bool isAuxiliary(Tools tool)
{
    const Tools group = ToolSelection::toolGroup(tool);
    return tool == ToolSelection::T_SELECTION || tool == ToolSelection::T_SHAPE_FREE
           || group == ToolSelection::T_INKFORM || group == ToolSelection::T_ERASER;
}

// Lines and shapes: the outline the tool draws in the creation rectangle.
bool makeOutline(BPath *path, Tools tool, const QRectF &rect)
{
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

// Freehand strokes start with two zero points as their previous points.
bool startStroke(BPath *path, Tools tool, const QRectF &rect)
{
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
} // namespace

BObject *ViewController::addSceneItem(QRectF rect, ToolSelection::Tools tool, bool setCreated)
{
    return addSceneItem(rect, tool, setCreated, -1);
}

BObject *ViewController::addSceneItem(QRectF rect, ToolSelection::Tools tool)
{
    return addSceneItem(rect, tool, false, -1);
}

BObject *ViewController::addSceneItem(ToolSelection::Tools tool, QRectF rect)
{
    return addSceneItem(rect, tool, true, kToolFirstCreationTime);
}

BObject *ViewController::addSceneItem(QRectF rect, ToolSelection::Tools tool, bool setCreated,
                                      int creationTime)
{
    if (!_currentPage) {
        qDebug() << "Error: add scene item to null page.";
        return nullptr;
    }
    const QString toolName = ToolSelection::toolName(tool);
    const QPointF scenePos = _view ? _view->mapToScene(rect.topLeft().toPoint()) : rect.topLeft();
    qDebug() << "addSceneItem:" << toolName << "rect:" << rect << "scene pos:" << scenePos
             << "cursor pos:" << QCursor::pos();

    ToolSelection *tools = ToolSelection::instance();
    const Tools group = ToolSelection::toolGroup(tool);
    BObject *object = nullptr;

    if (tool == ToolSelection::T_SELECTION) {
        ToolSelection::ToolParams params = tools->currentParams();
        params.cacheAllowed = true;
        tools->setCurrentParams(params, true);
        auto *lasso = new BPath(tool, QString(), this);
        startStroke(lasso, tool, rect);
        connect(lasso, &BPath::selectionArea, this, &ViewController::setSelection,
                Qt::QueuedConnection);
        lasso->setFlag(QGraphicsItem::ItemIsFocusable, true);
        object = lasso;
    } else if (tool == ToolSelection::T_ERASER_SELECTDELETE) {
        qDebug() << "Create new selection eraser";
        auto *eraser = new BPath(tool, QString(), this);
        startStroke(eraser, tool, rect);
        connect(eraser, &BPath::selectionArea, this, &ViewControllerBase::delSelection);
        eraser->setFlag(QGraphicsItem::ItemIsFocusable, true);
        object = eraser;
    } else if (group == ToolSelection::T_PEN && tool != ToolSelection::T_PEN_POINT2POINT) {
        auto *stroke = new BPath(tool, QString(), this);
        if (!startStroke(stroke, tool, rect)) {
            delete stroke;
        } else {
            if (tool == ToolSelection::T_PEN_LASER)
                connect(stroke, &BPath::deleteLaser, this,
                        [this](BObject *laser) { removeFadedLaser(laser); });
            object = stroke;
        }
    } else if (group == ToolSelection::T_LINE || group == ToolSelection::T_SHAPE) {
        auto *path = new BPath(tool, QString(), this);
        if (tool == ToolSelection::T_SHAPE_FREE) {
            startStroke(path, tool, rect);
            connect(path, &BPath::detectShape, this, &ViewController::doShapeDetection);
            object = path;
        } else if (makeOutline(path, tool, rect)) {
            object = path;
        } else {
            delete path;
        }
    } else if (tool == ToolSelection::T_FILL) {
        auto *layer = new BFillImage(QString(), tools);
        if (layer->fill(rect.topLeft(), _view, _currentPage->objects().isEmpty()))
            object = layer;
        else
            delete layer;
    } else if (tool == ToolSelection::T_TEXT) {
        const double viewWidth = _view ? _view->width() : rect.right();
        const double width = viewWidth - rect.x() - Settings::instance()->textWidthMargin;
        object = new BText(QRectF(rect.x(), rect.y(), width, kTextHeight), QString(), QString());
    } else if (tool >= ToolSelection::T_INKFORM_PIE_CHART
               && tool <= ToolSelection::T_INKFORM_MIND_MAP) {
        // The tool's recogniser becomes current before the stroke reaches it.
        getInkform()->setTool(tool);
        auto *stroke = new BPath(tool, QString(), this);
        startStroke(stroke, tool, rect);
        connect(stroke, &BPath::detectInkform, this, &ViewController::doInkformDetection);
        object = stroke;
    } else if (tool >= ToolSelection::T_3DSHAPE_CUBE && tool <= ToolSelection::T_3DSHAPE_DIHEDRAL) {
        object = new BComplexShape(tool, rect, tools);
    } else if (tool == ToolSelection::T_SCRATCHCARD) {
        object = new BScratchCard(rect, QString());
    } else if (tool == ToolSelection::T_VOTE) {
        auto *vote = new BVote(QString());
        vote->setPosition(rect.center().toPoint());
        object = vote;
    }

    if (!object) {
        qDebug() << "item not implemented:" << toolName;
        return nullptr;
    }
    if (creationTime >= 0)
        object->setAnimationCreationTime(creationTime);
    if (setCreated && (group == ToolSelection::T_LINE || group == ToolSelection::T_SHAPE)
        && tool != ToolSelection::T_SHAPE_FREE)
        static_cast<BPath *>(object)->finishDrawing();

    selection()->removeSelectedItems();
    QGraphicsItem *item = object->graphicsItem();
    if (isAuxiliary(tool)) {
        qDebug() << "+ addAuxilaryGraphic";
        if (item) {
            item->setZValue(kTopZ);
            _currentPage->addGraphicsItem(item);
            if (item->flags() & QGraphicsItem::ItemIsFocusable)
                item->setFocus(Qt::OtherFocusReason);
        }
    } else {
        qDebug() << "+ addObject:" << ToolSelection::toolName(object->objectType())
                 << object->objectId();
        if (item && group != ToolSelection::T_PEN && group != ToolSelection::T_FILL
            && group != ToolSelection::T_SCRATCHCARD) {
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setSelected(true);
        }
        if (setCreated) {
            addToCurrentPage(object, false);
        } else {
            // Drawn by the gesture that follows: recorded once, when that gesture ends.
            addToCurrentPage(object, true);
            _pendingObjectIds.append(object->objectId());
        }
        if (tool == ToolSelection::T_TEXT) {
            static_cast<BText *>(object)->setSizePending();
            selection()->setEditTextModePending(true);
        }
    }
    QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(Qt::CrossCursor);
    return object;
}

bool ViewController::publishPendingObjects()
{
    if (_pendingObjectIds.isEmpty())
        return false;
    const QStringList ids = _pendingObjectIds;
    _pendingObjectIds.clear();
    BDocument *document = currentDocument();
    BObjectList objects;
    for (const QString &id : ids) {
        BObject *object = document ? document->findObject(id) : nullptr;
        if (!object && _currentPage)
            object = _currentPage->objectById(id, true);
        if (!object)
            continue;
        object->recordCreationTime();
        objects.append(object);
    }
    if (objects.isEmpty())
        return false;
    requestObjectPropertiesChanged(objects);
    return true;
}

void ViewController::removeFadedLaser(BObject *laser)
{
    if (!laser)
        return;
    _pendingObjectIds.removeAll(laser->objectId());
    BPage *page = _documentManager ? _documentManager->page(laser->pageId()) : nullptr;
    if (!page)
        page = _currentPage;
    if (!page)
        return;
    if (laser == _currentItem)
        _currentItem = nullptr;
    // A laser stroke is never part of the history: its going is told to peers only.
    publishChanges(BPropertiesList{BObject::deletionProperties(laser->objectId(), page->id())});
    // The stroke is still emitting the signal that brought us here: it goes later.
    QGraphicsItem *item = laser->graphicsItem();
    page->removeObject(laser, false);
    if (item && item->scene())
        item->scene()->removeItem(item);
    if (auto *stroke = dynamic_cast<QObject *>(laser))
        stroke->deleteLater();
    else
        delete laser;
}
