/*
 * Handles mouse input on the split board's page and records the results as undo steps of its own
 * document. Scene events arrive in eventFilter and run through press, move and release; the press
 * decides which object is being worked on, and the release decides whether the gesture becomes a
 * step. Steps are pushed to the document first and filled afterwards. When the document undoes or
 * redoes, it brackets the work with beginApply and finishApply, which put the selection aside and
 * bring it back.
 */
#include "splitviewcontroller.h"

#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/strokeeraser.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/modernmenu.h"

#include <QDebug>
#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QWidget>

#include <utility>

namespace {
const QString kObjectType = QStringLiteral("objectType");
const QString kLaserType = QStringLiteral("T_PEN_LASER");
} // namespace

SplitViewController::SplitViewController(QWidget *window)
    : ViewControllerBase(window)
    , m_tools(new ToolSelection(this))
{
    // Set before the connections are made, so nothing this first choice may signal reaches the
    // controller while it is being built.
    m_tools->setCurrentTool(ToolSelection::T_SELECTION);
    connect(m_tools, &ToolSelection::clearPage, this, &SplitViewController::clearPage);
    connect(m_tools, &ToolSelection::changeCursor, this, &ViewControllerBase::setViewCursor);
}

SplitViewController::~SplitViewController()
{
    if (_currentPage) {
        _currentPage->removeEventFilterIfAny(this);
        // The frame is taken out only if it lies in this page's scene; a scene deletes the items
        // it still holds.
        if (_selectRect && _selectRect->scene() == _currentPage)
            _currentPage->removeGraphicsItem(_selectRect);
    }
    // The page marker goes with ViewControllerBase.
}

BDocument *SplitViewController::document() const
{
    return _documentManager ? _documentManager->document() : nullptr;
}

void SplitViewController::setMenu(ModernMenu *menu)
{
    m_menu = menu;
}

ModernMenu *SplitViewController::menu() const
{
    return m_menu;
}

bool SplitViewController::isEraserTool() const
{
    // Compares the group, so each kind of eraser counts; sceneMove by contrast asks for the line
    // eraser alone.
    return ToolSelection::toolGroup(m_tools->currentTool()) == ToolSelection::T_ERASER;
}

// Undo and redo passes of the split document.

bool SplitViewController::beginApply()
{
    // The selection is kept as ids, so no object pointers have to survive the pass.
    m_historySelection.clear();
    m_pagesRebuilt = false;
    if (_selectRect) {
        _selectRect->removeLockSelections();
        for (BObject *object : _selectRect->selectedObjects())
            m_historySelection.append(object->objectId());
        _selectRect->removeSelectedItems();
    }
    // Dropped because the pass may remove the objects these point to.
    _currentItem = nullptr;
    m_unrecorded = nullptr;
    // The old value goes back to the caller, which hands it to finishApply. A pass inside another
    // thus restores true and does not end the outer one early.
    const bool previous = isInternalPageChange();
    setInternalPageChange(true);
    return previous;
}

void SplitViewController::finishApply(bool previous)
{
    // Takes the ids and empties the member in one step, so nothing is left over for the next pass.
    const QStringList ids = std::exchange(m_historySelection, QStringList());
    setInternalPageChange(previous);
    stopOrphanedHyperLinkPlayback();
    // A rebuilt page list showed the page afresh, markers and an empty selection with it.
    if (!m_pagesRebuilt)
        restorePageAfterHistory(ids);
}

void SplitViewController::pagesApplied()
{
    // Tells finishApply to leave out restoring the page; beginApply resets it for each pass.
    m_pagesRebuilt = true;
    updatePagesList();
}

void SplitViewController::mindMapsApplied(const BPropertiesList &records)
{
    // A split board makes no mind maps; a record of one has nothing to rebuild here.
    Q_UNUSED(records)
}

// The scene event filter.

bool SplitViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Only the current page's scene is served. Events from any other object get the default
    // handling.
    if (!_currentPage || watched != static_cast<QObject *>(_currentPage)) {
        qDebug() << "SplitViewController error event not from scene!";
        return QObject::eventFilter(watched, event);
    }
    bool consumed = false;
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        consumed = scenePress(static_cast<QGraphicsSceneMouseEvent *>(event));
        break;
    case QEvent::GraphicsSceneMouseMove:
        consumed = sceneMove(static_cast<QGraphicsSceneMouseEvent *>(event));
        break;
    case QEvent::GraphicsSceneMouseRelease:
        consumed = sceneRelease(static_cast<QGraphicsSceneMouseEvent *>(event));
        break;
    default:
        break;
    }
    // A consumed event does not reach the scene. Otherwise the scene handles it as usual, which is
    // how its items get their own mouse events.
    return consumed || QObject::eventFilter(watched, event);
}

bool SplitViewController::scenePress(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "GraphicsSceneMousePress";
    // Reset before any early return, so a pan or right-button press also starts with no remains of
    // the previous gesture.
    m_moved = false;
    _cloneStarted = false;
    _mousePressed = true;
    _currentItem = nullptr;
    m_unrecorded = nullptr;
    if (_view && _view->isPanMode()) {
        qDebug() << "--- isPanMode mouse press fall back";
        return true;
    }
    Selection *frame = selection();
    if (event->button() != Qt::LeftButton) {
        frame->clearLockSelections();
        return false;
    }
    // A press on the selection frame is left to the scene, and _currentItem stays null; a drag
    // that starts this way is recorded by the last test in sceneRelease.
    if (pressFrame(event->scenePos()) != PressElsewhere)
        return false;
    qDebug() << "b4 checkTools";
    if (!checkTools(event->scenePos()))
        return false;
    // A fill picture is complete with the press.
    if (_currentItem && _currentItem->objectType() == ToolSelection::T_IMAGE) {
        requestObjectPropertiesChanged(_currentItem);
        // Clearing this keeps the release from recording the picture a second time when the mouse
        // has not moved.
        m_unrecorded = nullptr;
    }
    return true;
}

bool SplitViewController::sceneMove(QGraphicsSceneMouseEvent *event)
{
    m_moved = true;
    dragCloneOnMove(event);
    // Moves also arrive with no button held, and those must not erase.
    if (_mousePressed && m_tools->currentTool() == ToolSelection::T_ERASER_LINE)
        eraseStrokes(event->scenePos());
    return false;
}

bool SplitViewController::sceneRelease(QGraphicsSceneMouseEvent *event)
{
    _mousePressed = false;
    if (_view && _view->isPanMode())
        return true;
    // Erasing records its own step, so the object handling below is skipped.
    if (isEraserTool()) {
        finishEraserGesture();
        return false;
    }
    Selection *frame = selection();
    if (frame->isVisible())
        frame->restoreObjectsOpacity();
    bool recorded = false;
    // Only page objects are recorded: the lasso and the other passing strokes are not.
    const bool onPage
            = _currentItem && _currentPage && _currentPage->objects().contains(_currentItem);
    // An object still waiting in m_unrecorded is recorded even without movement; any other only if
    // the mouse moved, so a plain click on an existing object leaves no step.
    if (onPage && (m_moved || _currentItem == m_unrecorded)) {
        const BObjectList selected = frame->selectedObjects();
        // With none or one selected, only the current object is recorded. With three selected, the
        // null argument stands for the selection and one step covers all three.
        if (selected.size() < 2) {
            _currentItem->recordCreationTime();
            requestObjectPropertiesChanged(_currentItem);
        } else {
            for (BObject *object : selected)
                object->recordCreationTime();
            requestObjectPropertiesChanged(nullptr);
        }
        recorded = true;
    }
    _currentItem = nullptr;
    m_unrecorded = nullptr;
    qDebug() << "---- GraphicsSceneMouseRelease selected _selectRect:" << frame->isSelected();
    if (event->button() == Qt::LeftButton) {
        // A release that neither moved the frame nor started a clone, with nothing selected yet,
        // is the end of drawing a selection.
        if (!frame->isSelected() && !frame->hasMoved() && !_cloneStarted && _currentPage)
            frame->selectFromPage(_currentPage, true);
        _cloneStarted = false;
    }
    // Covers moving a selection without a current object; the recorded flag prevents a second step
    // for the same drag.
    if (!recorded && m_moved && !frame->selectedObjects().isEmpty())
        requestObjectPropertiesChanged(nullptr);
    return false;
}

void SplitViewController::finishEraserGesture()
{
    // No records means nothing was erased, and the document is not marked as modified.
    if (!recordEraserGesture(m_eraser.get()).isEmpty() && _documentManager)
        _documentManager->setDocumentModified(true);
}

// Recording changes in the split document.

void SplitViewController::pushUndo(const QString &text, const BPropertiesList &undoRecords,
                                   const BPropertiesList &redoRecords)
{
    BDocument *doc = document();
    if (!doc)
        return;
    auto *command = new BObjectListUndo(text);
    // The change has happened already: the command is bound only after the push, so that
    // the redo the push runs applies nothing.
    if (!doc->pushUndoCommand(command)) {
        // A refused command was not taken over by the document, so it has to be deleted here.
        delete command;
        return;
    }
    command->setDocument(doc);
    command->setPropertyLists(undoRecords, redoRecords);
    if (_documentManager)
        _documentManager->setDocumentModified(true);
}

void SplitViewController::requestObjectPropertiesChanged(BObject *object)
{
    recordPropertyChanges(objectOrSelection(object));
}

void SplitViewController::requestObjectPropertiesChanged()
{
    requestObjectPropertiesChanged(nullptr);
}

void SplitViewController::recordPropertyChanges(BObjectList objects)
{
    // The two lists run in parallel: the same position in both describes the same object before
    // and after the change.
    BPropertiesList oldRecords;
    BPropertiesList newRecords;
    bool laser = false;
    for (BObject *object : qAsConst(objects)) {
        if (!object || object->objectType() == ToolSelection::T_SELECTION)
            continue;
        // The new record first: taking it notes the values that the old record hands over.
        const BProperties newRecord = object->properties(0);
        newRecords.append(newRecord);
        oldRecords.append(object->takeUndoProperties());
        // One laser stroke is enough to leave out the step for the whole list.
        laser = laser || newRecord.value(kObjectType) == kLaserType;
    }
    // Happens when the list held nothing but null entries and selection objects.
    if (newRecords.isEmpty()) {
        qDebug() << "Info: new properties empty";
        return;
    }
    // Laser strokes fade by themselves and leave no step.
    if (laser)
        return;
    BDocument *doc = document();
    if (!doc)
        return;
    auto *command = new BObjectListUndo(tr("Object state has changed"));
    if (!doc->pushUndoCommand(command)) {
        delete command;
        return;
    }
    // Bound only after the push, for the same reason as in pushUndo.
    command->setDocument(doc);
    command->createUndoPoint(oldRecords, newRecords);
    if (_documentManager)
        _documentManager->setDocumentModified(true);
}

#include "moc_splitviewcontroller.cpp"
