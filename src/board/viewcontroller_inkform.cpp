/*
 * Carries out what the sketch recogniser reports, and runs the note, mind-map and chart commands
 * on behalf of the controller. The recogniser's three handlers run by signal once getInkform() has
 * made the connections. Finished results change the objects of _currentPage, while auxiliary ones
 * only have their graphics items put on it or taken off. The note and mind-map commands take their
 * input from the selection. renderChart() serves renderObject() and works on a clone, so it
 * touches neither page nor selection.
 */
#include "viewcontroller.h"

#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "objects/bmindmap.h"
#include "objects/chart.h"
#include "objects/mindmap.h"
#include "objects/mindmapconfig.h"
#include "objects/mindmapmanager.h"
#include "recognition/inkform/inkform.h"
#include "recognition/inkform/inkformpiechart.h"
#include "selection.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QWidget>

#include <memory>

// The controller's side of sketch recognition, flow-chart notes, mind-map commands and
// charts drawn as pictures.

Inkform *ViewController::getInkform()
{
    // The connections are made only while _inkform is unset. Connecting again on a later call
    // would run each handler twice per signal.
    if (!_inkform) {
        _inkform = Inkform::instance();
        connect(_inkform, &Inkform::recognitionFinished, this,
                &ViewController::onInkformrecognitionFinished);
        connect(_inkform, &Inkform::processAuxilaryObjects, this,
                &ViewController::onInkformProcessAuxilaryObjects);
        connect(_inkform, &Inkform::descriptionTimerTimeout, this,
                &ViewController::onInkformDescriptionTimerTimeout);
        // This connection runs the other way: the controller announces a deletion and the
        // recogniser hears of it.
        connect(this, &ViewController::objectAboutToDeletedNotify, _inkform,
                &Inkform::objectsAboutToBeDeleted);
    }
    return _inkform;
}

// Removals come before additions. Pointers in objectsToRemove must not be used afterwards, since
// those the page doesn't list are deleted here.
void ViewController::onInkformrecognitionFinished(BObjectList objectsToAdd,
                                                  BObjectList objectsToRemove)
{
    for (BObject *object : qAsConst(objectsToRemove)) {
        if (!object)
            continue;
        if (_currentPage && object->graphicsItem())
            _currentPage->removeGraphicsItem(object->graphicsItem());
        // With no current page, every non-null object takes the delete branch. _currentItem is
        // cleared first there, or it would point at freed memory.
        if (_currentPage && _currentPage->objects().contains(object)) {
            removeSceneObjects({object});
        } else {
            // A sketch stroke that never became a page object belongs to nobody now.
            if (object == _currentItem)
                _currentItem = nullptr;
            delete object;
        }
    }
    for (BObject *object : qAsConst(objectsToAdd))
        addToCurrentPage(object, false);
}

// Only graphics items move here and nothing is deleted, so the objects stay with whoever owns
// them. An object in both lists ends up shown, because adding comes last.
void ViewController::onInkformProcessAuxilaryObjects(BObjectList objectsToAdd,
                                                     BObjectList objectsToRemove)
{
    if (!_currentPage)
        return;
    for (BObject *object : qAsConst(objectsToRemove)) {
        if (object && object->graphicsItem())
            _currentPage->removeGraphicsItem(object->graphicsItem());
    }
    for (BObject *object : qAsConst(objectsToAdd)) {
        if (object && object->graphicsItem())
            _currentPage->addGraphicsItem(object->graphicsItem());
    }
}

void ViewController::onInkformDescriptionTimerTimeout()
{
    // A timeout while the pen is down is dropped: the description is still being written.
    if (_mousePressed || !_inkform)
        return;
    if (_inkform->currentTool() != ToolSelection::T_INKFORM_PIE_CHART)
        return;
    // The cast gives null for a missing recogniser or one of another kind, and the timeout then
    // does nothing.
    if (auto *pie = qobject_cast<InkformPieChart *>(_inkform->currentRecognizer()))
        pie->finishDescription();
}

void ViewController::addNoteToFlowChartShape()
{
    if (!_selectRect)
        return;
    const BObjectList selected = _selectRect->selectedObjects();
    if (selected.size() != 1)
        return;
    auto *shape = dynamic_cast<BPath *>(selected.first());
    if (!shape)
        return;
    BText *note = getInkform()->noteForFlowChartShape(shape);
    if (!note)
        return;
    // The shape is deselected first so that the note is selected without it. Both pending settings
    // are made before addObject(), so they already hold when the selection takes the note.
    _selectRect->removeSelectedItems();
    note->setSizePending();
    _selectRect->setEditTextModePending(true);
    _selectRect->addObject(note, false);
}

void ViewController::addToSelection(BObject *object)
{
    if (object)
        selection()->addObject(object, true);
}

void ViewController::editMindMap()
{
    if (!_mindMapConfig) {
        _mindMapConfig = new MindMapConfig(toolWindowParent());
        connect(_mindMapConfig, &MindMapConfig::objectPropertyChanged, this,
                qOverload<BObject *>(&ViewController::requestObjectPropertiesChanged));
    }
    QList<BMindMap *> nodes;
    for (BObject *object : selectedObjects()) {
        if (object && object->objectType() == ToolSelection::T_MINDMAP_NODE) {
            if (auto *node = dynamic_cast<BMindMap *>(object))
                nodes.append(node);
        }
    }
    // Without a selected node the dialog still opens, with an empty list.
    _mindMapConfig->setNodes(nodes);
    // Centres the dialog by half the difference in size: a parent 1000 wide and a dialog 300 wide
    // give x = 500 - 150 = 350.
    if (QWidget *parent = _mindMapConfig->parentWidget()) {
        _mindMapConfig->move(static_cast<int>(parent->width() * 0.5 - _mindMapConfig->width() * 0.5),
                             static_cast<int>(parent->height() * 0.5
                                              - _mindMapConfig->height() * 0.5));
    }
    _mindMapConfig->show();
    _mindMapConfig->raise();
}

void ViewController::selectMindMap()
{
    // Cleared even when no node turns up below.
    _currentItem = nullptr;
    BMindMap *first = nullptr;
    for (BObject *object : selectedObjects()) {
        if (object && object->objectType() == ToolSelection::T_MINDMAP_NODE) {
            first = dynamic_cast<BMindMap *>(object);
            if (first)
                break;
        }
    }
    if (!first)
        return;
    // Nodes of a loaded page have no map until something asks for it.
    if (!getMindMapManager()->findMindMap(first))
        createMindMap(first->mindMapId(), first->pageId());
    emit first->selectAllNodes(QPointer<QObject>(_selectRect.data()));
}

void ViewController::renderChart(QPainter *painter, Chart *chart)
{
    if (!painter || !chart)
        return;
    std::unique_ptr<BObject> copy(chart->clone());
    auto *clone = dynamic_cast<Chart *>(copy.get());
    if (!clone)
        return;
    // A scene of its own: nothing that overlaps the chart on its page, or on the page shown,
    // gets into the picture, and no page changes.
    QGraphicsScene stage;
    // The stage takes over the page's scene rectangle. If the chart has no scene, or the rectangle
    // is empty, the stage works out its own from its items.
    const QRectF sceneArea = chart->scene() ? chart->scene()->sceneRect() : QRectF();
    if (!sceneArea.isEmpty())
        stage.setSceneRect(sceneArea);
    stage.addItem(clone);
    // The scene transform already contains the chart's position. For a chart at (200, 100), a
    // clone that kept its own position as well would land at (400, 200).
    clone->setPos(0, 0);
    clone->setTransform(chart->sceneTransform());
    clone->setZValue(1);
    clone->setOpacity(1.0);
    clone->addedToPage();
    const QRectF area = clone->sceneBoundingRect();
    // Source and target are the same area apart from rounding, so the chart is drawn at its scene
    // coordinates and the painter's transform does the shifting.
    stage.render(painter, area, area.toRect(), Qt::KeepAspectRatio);
    // A scene deletes the items it still holds, and copy owns the clone too. Without this step it
    // would be deleted twice.
    stage.removeItem(clone);
}
