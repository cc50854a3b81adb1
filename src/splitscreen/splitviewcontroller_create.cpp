#include "splitviewcontroller.h"

#include "base/pathgeometry.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/strokeeraser.h"
#include "core/settings.h"
#include "model/bcomplexshape.h"
#include "model/bdocument.h"
#include "model/bfillimage.h"
#include "model/bgroup.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "recognition/shapes/generalshapesrecognizer.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/messagehubform.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QGraphicsItem>

#include <cmath>
#include <limits>

namespace {
constexpr double kDefaultEraserSize = 40.0;
constexpr int kToolFirstCreationTime = 500;
const QString kTempObject = QStringLiteral("tempObject");
const QString kOne = QStringLiteral("1");
const QString kPageId = QStringLiteral("pageId");

using Tools = ToolSelection::Tools;
} // namespace

// Tool dispatch.

bool SplitViewController::checkTools(const QPointF &scenePos)
{
    const Tools tool = m_tools->currentTool();
    const Tools group = ToolSelection::toolGroup(tool);
    qDebug() << Q_FUNC_INFO << scenePos << ToolSelection::toolName(tool);

    switch (group) {
    case ToolSelection::T_NONE:
        qDebug() << "Tool NONE!";
        return true;
    case ToolSelection::T_SELECTION:
        // A tap on an object selects it at once, so that the same press can drag it.
        if (!selectTopmostAt(scenePos))
            _currentItem = addSceneItem(scenePos);
        return false;
    case ToolSelection::T_ERASER:
        if (tool == ToolSelection::T_ERASER_LINE)
            eraseStrokes(scenePos);
        else
            addSceneItem(scenePos);
        return false;
    case ToolSelection::T_CONTEXTMENU:
        qDebug() << "T_CONTEXTMENU No tool selected";
        return true;
    case ToolSelection::T_FILL_BORDER:
        fillBorder(scenePos, m_tools->currentParams());
        return true;
    case ToolSelection::T_PEN:
    case ToolSelection::T_LINE:
    case ToolSelection::T_FILL:
    case ToolSelection::T_TEXT:
    case ToolSelection::T_SHAPE:
    case ToolSelection::T_COMPLEX_SHAPE:
    case ToolSelection::T_INKFORM:
    case ToolSelection::T_SCRATCHCARD:
    case ToolSelection::T_VOTE:
        break;
    default:
        qDebug() << "Error: not supported tool:" << ToolSelection::toolName(tool);
        return false;
    }

    if (tool == ToolSelection::T_FILL && Settings::instance()->fillToolFillItems && _view) {
        const BObjectList under = objectsAtViewPoint(_view->mapFromScene(scenePos));
        if (!under.isEmpty() && under.last()->objectTypeGroup() == ToolSelection::T_SHAPE) {
            BObject *top = under.last();
            top->setBrushColor(m_tools->currentParams().fillColor);
            if (QGraphicsItem *item = top->graphicsItem())
                item->update();
            requestObjectPropertiesChanged(top);
            return true;
        }
    }
    if (!_currentPage) {
        qDebug() << "Object not created";
        return true;
    }
    BObject *object = addSceneItem(QRectF(scenePos, QSizeF(2, 2)), tool, false, -1);
    if (!object) {
        qDebug() << "Object not created";
        return true;
    }
    _currentItem = object;
    qDebug() << "Added item" << ToolSelection::toolName(object->objectType()) << object->objectId();
    if (group == ToolSelection::T_VOTE)
        m_tools->setCurrentTool(ToolSelection::T_NONE);
    return group == ToolSelection::T_FILL;
}

// Object creation.

BObject *SplitViewController::addSceneItem(QPointF scenePos)
{
    if (!_currentPage)
        return nullptr;
    return addSceneItem(QRectF(scenePos, QSizeF(2, 2)), m_tools->currentTool(), false, -1);
}

BObject *SplitViewController::addSceneItem(ToolSelection::Tools tool, QRectF rect)
{
    return addSceneItem(rect, tool, true, kToolFirstCreationTime);
}

BObject *SplitViewController::addSceneItem(QRectF rect, ToolSelection::Tools tool, bool finishNow,
                                           int creationTime)
{
    return createToolObject(rect, tool, finishNow, creationTime);
}

void SplitViewController::addCreatedObject(BObject *object, bool complete)
{
    // An object that the following drag draws is recorded once, when that drag ends.
    addObject(object, !complete);
    if (!complete)
        m_unrecorded = object;
}

void SplitViewController::addObject(BObject *object, bool noRecord)
{
    if (!_currentPage) {
        qDebug() << "Error: page is null!";
        return;
    }
    object->setPageId(_currentPage->id());
    _currentPage->addObject(object);
    _currentItem = object;
    if (noRecord)
        return;
    QGraphicsItem *item = object->graphicsItem();
    // A stroke still being drawn is recorded once, when its gesture ends; a fill picture is
    // recorded by the press that made it.
    if ((item && item->data(ToolSelection::ID_TODELETE).toBool())
        || m_tools->currentTool() == ToolSelection::T_FILL) {
        m_unrecorded = object;
        return;
    }
    requestObjectPropertiesChanged(object);
}

void SplitViewController::removeFadedLaser(BObject *laser)
{
    if (!laser)
        return;
    if (laser == _currentItem)
        _currentItem = nullptr;
    if (laser == m_unrecorded)
        m_unrecorded = nullptr;
    BPage *page = _documentManager ? _documentManager->page(laser->pageId()) : nullptr;
    if (!page)
        page = _currentPage;
    QGraphicsItem *item = laser->graphicsItem();
    if (page)
        page->removeObject(laser, false);
    if (item && item->scene())
        item->scene()->removeItem(item);
    if (auto *stroke = dynamic_cast<QObject *>(laser))
        stroke->deleteLater();
}

// The line eraser.

void SplitViewController::eraseStrokes(QPointF scenePos)
{
    if (!_currentPage)
        return;
    if (!m_eraser)
        m_eraser = std::make_unique<StrokeEraser>(kDefaultEraserSize);
    const int size = m_tools->currentParams().width;
    m_eraser->setSize(size);

    QPointF centre = scenePos;
    if (_view && !_view->palmEraserCenter().isNull())
        centre = _view->palmEraserCenter();
    const double inverseScale = _view ? _view->viewportTransform().inverted().m11() : 1.0;
    const double side = size * inverseScale;
    const double half = std::trunc(side / 2.0);
    const QRectF square(std::round(centre.x()) - half, std::round(centre.y()) - half, side, side);
    m_eraser->setRect(square);

    QPainterPath area;
    area.addRect(square);
    const QTransform deviceTransform = _view ? _view->viewportTransform() : QTransform();
    const BObjectList touched = _currentPage->objectsAt(area, Qt::IntersectsItemShape,
                                                        Qt::AscendingOrder, deviceTransform);
    for (BObject *object : touched) {
        if (object->objectTypeGroup() != ToolSelection::T_PEN)
            continue;
        auto *stroke = static_cast<BPath *>(object);
        const double z = stroke->zValue();
        bool cut = false;
        const QVector<QPainterPath> pieces
                = m_eraser->erasePath(stroke->transform().map(stroke->currentPath()), &cut);
        if (!cut)
            continue;
        const QPainterPath whole = stroke->currentPath();
        for (const QPainterPath &piece : pieces) {
            auto *part = new BPath(*stroke);
            if (stroke->objectType() == ToolSelection::T_PEN_CHINESE_BRUSH
                && piece.elementCount() > 0) {
                const double a = pathPercentAtPoint(whole, piece.elementAt(0));
                const double b
                        = pathPercentAtPoint(whole, piece.elementAt(piece.elementCount() - 1));
                const double w = stroke->penWidth();
                const double t = stroke->taperWidth();
                part->setPenWidth(w + (t - w) * a);
                part->setTaperWidth(w + (t - w) * b);
            }
            part->finishDrawing();
            // The piece is in scene coordinates already.
            part->setTransform(QTransform());
            part->setPath(piece, true);
            part->clearTrackedProperties();
            part->setPageId(_currentPage->id());
            BProperties created = part->properties(0);
            created.insert(kTempObject, kOne);
            BProperties removal = BObject::deletionProperties(part->objectId(), _currentPage->id());
            removal.insert(kTempObject, kOne);
            m_eraser->addUndoProperties(removal);
            m_eraser->addRedoProperties(created);
            _currentPage->addObject(part);
            part->setZValue(z);
        }
        _currentItem = nullptr;
        if (m_unrecorded == stroke)
            m_unrecorded = nullptr;
        stroke->clearTrackedProperties();
        BProperties before = stroke->properties(0);
        if (before.value(kPageId).isEmpty())
            before.insert(kPageId, _currentPage->id());
        m_eraser->addUndoProperties(before);
        m_eraser->addRedoProperties(
                BObject::deletionProperties(stroke->objectId(), _currentPage->id()));
        _currentPage->removeObject(stroke, true);
    }
}

// Border fill: the topmost line or shape under the point takes the pen colour.

void SplitViewController::fillBorder(QPointF scenePos, ToolSelection::ToolParams params)
{
    if (!_currentPage)
        return;
    QPainterPath spot;
    spot.addEllipse(scenePos, 1.0, 1.0);
    const QTransform device = _view ? _view->viewportTransform() : QTransform();
    const BObjectList found
            = _currentPage->objectsAt(spot, Qt::IntersectsItemShape, Qt::AscendingOrder, device);
    if (found.isEmpty()) {
        qDebug() << "Info: border fill no items at pos" << scenePos;
        return;
    }
    BObjectList candidates;
    for (BObject *object : found) {
        if (object->objectType() != ToolSelection::T_GROUP) {
            candidates.append(object);
            continue;
        }
        // A group is looked into: its pieces under the point take its place.
        for (BObject *child : static_cast<BGroup *>(object)->allChildren()) {
            QGraphicsItem *item = child->graphicsItem();
            if (item && item->sceneBoundingRect().contains(scenePos))
                candidates.append(child);
        }
    }
    BObject *target = nullptr;
    for (BObject *object : qAsConst(candidates)) {
        const int group = object->objectTypeGroup();
        if (group != ToolSelection::T_PEN && group != ToolSelection::T_LINE
            && group != ToolSelection::T_SHAPE && group != ToolSelection::T_COMPLEX_SHAPE)
            continue;
        QGraphicsItem *item = object->graphicsItem();
        if (item && (!target || item->zValue() > target->graphicsItem()->zValue()))
            target = object;
    }
    if (!target) {
        qDebug() << "Info: border fill unable to find shape object under mouse";
        return;
    }
    target->setPenColor(params.strokeColor);
    target->graphicsItem()->update();
    requestObjectPropertiesChanged(target);
}

// Cloning by dragging the selection: the copy moves, the source objects stay.

void SplitViewController::cloneSelection()
{
    qDebug() << "Infinite cloning...";
    Selection *frame = selection();
    const BObjectList selected = frame->selectedObjects();
    if (selected.isEmpty() || !_currentPage)
        return;
    BObject *copy = nullptr;
    if (selected.size() == 1) {
        qDebug() << "Adding one object";
        BObject *source = selected.first();
        copy = source->clone();
        addObject(copy, true);
        if (copy->graphicsItem() && source->graphicsItem())
            copy->graphicsItem()->setTransform(source->graphicsItem()->transform());
    } else {
        qDebug() << "Adding group of objects";
        BObjectList clones;
        for (BObject *source : selected) {
            BObject *clone = source->clone();
            if (clone->graphicsItem() && source->graphicsItem())
                clone->graphicsItem()->setTransform(source->graphicsItem()->transform());
            addObject(clone, true);
            clones.append(clone);
        }
        copy = _currentPage->addGroup(clones);
        if (!copy)
            copy = clones.first();
    }
    qDebug() << "Cloned to the object with id = " << copy->objectId();
    frame->restoreSelectedCloneOpacity();
    frame->removeSelectedItems();
    frame->addObject(copy, false);
    frame->dimObjectsForDrag();
    _currentItem = copy;
}

void SplitViewController::doShapeDetection(QPainterPath path, int creationTime, BPath *item)
{
    qDebug() << Q_FUNC_INFO;
    BPath *shape = shapeFromStroke(path, creationTime, item);
    if (!shape) {
        if (_currentPage)
            MessageHubForm::instance()->addMessage(tr("Can not identify."), false);
        return;
    }
    // The recogniser styles its shape by the main board's tools; this half has its own.
    const ToolSelection::ToolParams params = m_tools->currentParams();
    if (params.strokeColor.isValid() && params.width > 0) {
        shape->setPenColor(params.strokeColor);
        shape->setPenWidthF(params.width);
    }
    if (params.fillColor.isValid())
        shape->setBrushColor(params.fillColor);
    // Recorded once below: a second record of the same shape would be a second undo step.
    addObject(shape, true);
    if (_currentItem) {
        requestObjectPropertiesChanged(_currentItem);
        _currentItem = nullptr;
    } else {
        requestObjectPropertiesChanged();
    }
    showRecognisedShape();
}
