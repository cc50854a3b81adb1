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
    default:
        return startObjectAtPress(scenePos);
    }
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
    addUnrecorded(object);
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
    const QRectF square = eraserSquare(centre, size);
    m_eraser->setRect(square);
    cutStrokesUnder(m_eraser.get(), square, nullptr);
}

void SplitViewController::strokeAboutToBeCut(BPath *stroke)
{
    if (m_unrecorded == stroke)
        m_unrecorded = nullptr;
}

// Border fill: the topmost line or shape under the point takes the pen colour.

void SplitViewController::fillBorder(QPointF scenePos, ToolSelection::ToolParams params)
{
    fillBorderAt(scenePos, params.strokeColor);
}

// Cloning by dragging the selection: the copy moves, the source objects stay.

void SplitViewController::cloneSelection()
{
    // The half's sources stay dimmed while their copy is dragged away.
    if (cloneSelectionForDrag())
        selection()->dimObjectsForDrag();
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
