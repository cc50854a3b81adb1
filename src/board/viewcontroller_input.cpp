/*
 * Filters the events of the page on the board before the page handles them itself. Presses, moves,
 * releases and double clicks pass the same guards, and a running slide show or an active
 * multi-click item is served before the tools. A press resets the gesture state and picks a tool
 * through checkTools(), moves extend or erase, and the release records the outcome, so the
 * handlers depend on the flags and the current item that the press left behind. Keys drive the
 * clipboard, delete, undo and redo. Drops are sorted into resource-bank items, which are
 * downloaded first, and plain files or text.
 */
#include "viewcontroller.h"

#include "base/pathgeometry.h"
#include "core/settings.h"
#include "graphicsview.h"
#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/boardviewaccess.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/smartanimationinterface.h"
#include "multiclick.h"
#include "objects/bmindmap.h"
#include "objects/bscratchcard.h"
#include "objects/bsmartanimation.h"
#include "presentation/mandala.h"
#include "presentation/slideshow.h"
#include "records/toolselection.h"
#include "resources/remoteresourcemanager.h"
#include "resources/resourcecontroller.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"
#include "strokeeraser.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <cmath>

namespace {
// When the window system gave the press or release the board is handling, 0 when unknown.
ulong inputTimestamp(const GraphicsView *view)
{
    return view ? view->lastPointerTimestamp() : 0;
}

// Only the size the eraser is constructed with: eraseAt() sets the tool's own width right after,
// on each call.
constexpr double kDefaultEraserSize = 40.0;
// A resource drop is a key of this length, the separator, then the item id. In "abcd>item7" the
// character at index 4 is '>', left(4) gives the key "abcd" and mid(5) gives the id "item7".
constexpr int kResourceKeyLength = 4;
const QChar kResourceSeparator(QLatin1Char('>'));
const QString kFileUrlPrefix = QStringLiteral("file:///");
const QString kFileScheme = QStringLiteral("file://");

// Strokes that live only until their release: they never become page objects.
bool isPassingStroke(const BObject *object)
{
    // Three kinds are matched by their exact type, the ink forms by their group.
    // finishPointerRelease() uses the answer to let go of a pointer whose object is about to
    // delete itself.
    const int type = object->objectType();
    return type == ToolSelection::T_SELECTION || type == ToolSelection::T_ERASER_SELECTDELETE
           || type == ToolSelection::T_SHAPE_FREE
           || object->objectTypeGroup() == ToolSelection::T_INKFORM;
}

bool isEraserTool()
{
    return ToolSelection::toolGroup(ToolSelection::instance()->currentTool())
           == ToolSelection::T_ERASER;
}
} // namespace

// Returning true keeps the event from the page. Of the handlers' results, kConsume becomes true,
// kPassOn becomes false at once, and kUseDefault leaves the switch and ends in the base class,
// whose answer is also false.
bool ViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Compared as objects: a page being destroyed must not be asked for its scene.
    if (!_currentPage || watched != static_cast<QObject *>(_currentPage)) {
        qDebug() << "--Event not from scene!";
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        // While text is edited, keys such as Delete or Ctrl+Z belong to the text, so they skip the
        // board's shortcuts and reach the scene.
        if (_selectRect && _selectRect->isEditTextMode())
            break;
        if (handleKeyPress(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::GraphicsSceneMouseDoubleClick:
        return sceneDoubleClick(static_cast<QGraphicsSceneMouseEvent *>(event))
                       ? true
                       : QObject::eventFilter(watched, event);
    case QEvent::GraphicsSceneMousePress: {
        const int result = scenePress(static_cast<QGraphicsSceneMouseEvent *>(event));
        if (result != kUseDefault)
            return result == kConsume;
        break;
    }
    case QEvent::GraphicsSceneMouseMove: {
        const int result = sceneMove(static_cast<QGraphicsSceneMouseEvent *>(event));
        if (result != kUseDefault)
            return result == kConsume;
        break;
    }
    case QEvent::GraphicsSceneMouseRelease: {
        const int result = sceneRelease(static_cast<QGraphicsSceneMouseEvent *>(event));
        if (result != kUseDefault)
            return result == kConsume;
        break;
    }
    case QEvent::GraphicsSceneDragMove: {
        // Each drag is accepted here whatever it carries; sceneDrop() judges the content. The
        // scene's own handler must not run, as it ignores a drag where no item takes drops, and
        // then no drop event would follow.
        auto *drag = static_cast<QGraphicsSceneDragDropEvent *>(event);
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::GraphicsSceneDrop:
        sceneDrop(static_cast<QGraphicsSceneDragDropEvent *>(event));
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Asked by the press, move, release and double-click handlers before they touch any gesture state.
// kContinue lets them go on; another result ends the handler. The slicer is tested first, so it
// wins when the mandala is visible too.
int ViewController::sceneGuards() const
{
    // The picture slicer takes the pointer itself; the mandala draws over the page while it
    // runs. The slide show's guard joins here once it is built.
    if (_selectRect && _selectRect->isImageSliceVisible())
        return kPassOn;
    if (_mandala && _mandala->isVisible())
        return kUseDefault;
    return kContinue;
}

bool ViewController::sceneDoubleClick(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "GraphicsSceneMouseDoubleClick";
    emit pressEventTriggered();
    const int guard = sceneGuards();
    if (guard != kContinue)
        return guard == kConsume;
    // A press soon after a tap arrives as a double click; for the show it is a press.
    if (_slideShow && _slideShow->isRunning())
        _slideShow->pointerPressed(event->screenPos(), inputTimestamp(_view));
    // Qt sends the second press of a double click as this event and not as a press, so
    // scenePress() does not run for it and pan mode and the erasers have to be checked here again.
    // The release that follows still goes through sceneRelease().
    if (_view && _view->isPanMode())
        return true;
    if (isEraserTool())
        return true;
    if (!_selectRect || _selectRect->isEditTextMode() || _selectRect->selectedObjects().isEmpty())
        return false;
    // Taken before the frame is emptied below, so the animations work on the list as it was at the
    // double click.
    const BObjectList selected = _selectRect->selectedObjects();
    // On a table the frame hands the double click on to the cell under it, which edits it.
    if (selected.size() == 1 && selected.first()->objectType() == ToolSelection::T_TABLE)
        return false;
    if (selected.first()->objectType() == ToolSelection::T_VOTE) {
        showVoteSettings();
        return true;
    }
    startAnimations(selected, BSmartAnimation::Click);
    _selectRect->removeSelectedItems();
    return true;
}

int ViewController::scenePress(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "GraphicsSceneMousePress";
    emit pressEventTriggered();
    const int guard = sceneGuards();
    if (guard != kContinue)
        return guard;
    // The show is told of the press, but handling goes on. checkTools() is what keeps the slide
    // show tool from starting an object with the same tap.
    if (_slideShow && _slideShow->isRunning())
        _slideShow->pointerPressed(event->screenPos(), inputTimestamp(_view));
    if (_multiClickItem && _multiClickItem->isActive()) {
        forwardToMultiClick(event);
        return kConsume;
    }
    // Objects left from a touch gesture are recorded before a new gesture starts.
    publishPendingObjects();
    // The release reads these to tell a tap from a drag and a grabbed selection from a new object,
    // so leftovers of the last gesture must go. The current item is cleared with them, or the
    // release could record an object this press never touched.
    _cloneStarted = false;
    _pointerMoved = false;
    _mousePressed = true;
    _pressOnSelection = false;
    _currentItem = nullptr;
    // A card is still being drawn when a second press arrives, for instance from another button.
    // Leaving here keeps the tools from starting another object on top of it.
    if (_creatingScratchCard)
        return kUseDefault;
    if (_view && _view->isPanMode()) {
        qDebug() << "--- isPanMode mouse press fall back";
        return kConsume;
    }
    Selection *frame = selection();
    if (!frame->isEditTextMode() && !isEraserTool()) {
        // Override cursors form a stack in Qt. The earlier one is popped before the hand is
        // pushed, so repeated presses do not pile up cursors that a single release could not
        // remove.
        QApplication::restoreOverrideCursor();
        if (event->button() != Qt::RightButton)
            QApplication::setOverrideCursor(Qt::OpenHandCursor);
        qDebug() << "set OpenHandCursor";
    }
    if (event->button() != Qt::LeftButton) {
        frame->clearLockSelections();
        return kUseDefault;
    }
    // A press on the frame or on a lock marker goes to the scene and skips the tools, so dragging
    // a selection does not draw. Only the frame sets the flag that finishPointerRelease() needs to
    // recognise a tap on a selected node.
    switch (pressFrame(event->scenePos())) {
    case PressOnFrame:
        _pressOnSelection = true;
        return kPassOn;
    case PressOnLockMarker:
        return kPassOn;
    default:
        break;
    }
    qDebug() << "b4 checkTools";
    // False means the scene shall see the press too, as when something was selected or a lasso was
    // begun; true means the tool has dealt with it and the scene gets nothing.
    if (!checkTools(event->scenePos()))
        return kUseDefault;
    // A picture (the fill layer) is complete with the press: it is recorded now, once.
    if (_currentItem && _currentItem->objectType() == ToolSelection::T_IMAGE) {
        // When nothing was waiting to be published, the picture is reported as a changed object
        // instead, so either way the fill is recorded.
        if (!publishPendingObjects())
            requestObjectPropertiesChanged(_currentItem);
        // Without this the release would find the picture as the current item and could record it
        // a second time.
        _currentItem = nullptr;
    }
    return kConsume;
}

int ViewController::sceneMove(QGraphicsSceneMouseEvent *event)
{
    const int guard = sceneGuards();
    if (guard != kContinue)
        return guard;
    if (_slideShow && _slideShow->isRunning())
        _slideShow->pointerMoved(event->screenPos());
    if (_multiClickItem && _multiClickItem->isActive()) {
        forwardToMultiClick(event);
        return kConsume;
    }
    // Set by each move that gets this far, pressed or not, and without a minimum distance. It only
    // carries meaning between a press, which clears it, and the release.
    _pointerMoved = true;
    dragCloneOnMove(event);
    if (_creatingScratchCard && _mousePressed) {
        _creatingScratchCard->resizeTo(event->scenePos().x(), event->scenePos().y());
        _creatingScratchCard->update();
        return kUseDefault;
    }
    // The pressed flag keeps a hovering pointer from erasing. An eraser tool other than the two
    // below does nothing here itself, but its move still reaches the scene.
    if (_mousePressed && isEraserTool()) {
        const ToolSelection::Tools tool = ToolSelection::instance()->currentTool();
        if (tool == ToolSelection::T_ERASER_LINE) {
            eraseAt(event->scenePos());
        } else if (tool == ToolSelection::T_ERASER_SCRATCHCARD) {
            for (BScratchCard *card : scratchCards()) {
                card->scratchAt(event->scenePos());
                card->setSelected(false);
            }
        }
        return kPassOn;
    }
    return kUseDefault;
}

int ViewController::sceneRelease(QGraphicsSceneMouseEvent *event)
{
    const int guard = sceneGuards();
    if (guard != kContinue)
        return guard;
    // A running show goes on at a left click and ends at a right one or a still hold; the
    // release is then handled as any other.
    if (_slideShow && _slideShow->isRunning())
        _slideShow->pointerReleased(event->screenPos(), event->button(), inputTimestamp(_view));
    if (_multiClickItem && _multiClickItem->isActive()) {
        forwardToMultiClick(event);
        return kConsume;
    }
    // Cleared before the pan test because scenePress() sets it before its own pan test. In the
    // other order a press made in pan mode would stay "pressed", and later moves could erase.
    _mousePressed = false;
    if (_view && _view->isPanMode())
        return kConsume;
    const ToolSelection::Tools tool = ToolSelection::instance()->currentTool();
    // checkTools() treats this tool as a member of the eraser group, so it has to be picked out
    // before the general eraser branch, which would end the gesture as a stroke cut.
    if (tool == ToolSelection::T_ERASER_SCRATCHCARD) {
        finishScratchCardGesture();
        return kUseDefault;
    }
    if (isEraserTool()) {
        finishEraserGesture();
        return kUseDefault;
    }
    finishPointerRelease(event);
    return kUseDefault;
}

// Ends a gesture that was no erasing. The steps build on each other: a new card is finished, then
// pending objects are published, then a moved object is recorded, and only then is the selection
// gathered. The local flag "published" carries the outcome down so that one gesture is not
// recorded twice.
void ViewController::finishPointerRelease(QGraphicsSceneMouseEvent *event)
{
    Selection *frame = selection();
    if (frame->isVisible()) {
        frame->restoreObjectsOpacity();
        if (_currentItem && _currentItem->objectType() == ToolSelection::T_MINDMAP_NODE
            && _pressOnSelection && !_pointerMoved && frame->selectedObjects().size() == 1) {
            // A tap on the one selected node folds or unfolds its subtree.
            if (auto *node = dynamic_cast<BMindMap *>(_currentItem))
                emit node->doubleClicked();
        }
    }
    // Finished ahead of publishPendingObjects(), so that what gets recorded there is the completed
    // card and not one still being resized.
    if (_creatingScratchCard) {
        _creatingScratchCard->finishCreation();
        _creatingScratchCard->setSelected(false);
    }

    // A gesture that created an object is one step: the object is recorded here, once.
    bool published = publishPendingObjects();
    if (published) {
        _currentItem = nullptr;
    } else if (_currentItem && _pointerMoved && !_tableCellEditing && _currentPage
               && _currentPage->objects().contains(_currentItem)) {
        // Strokes that are no page objects (lasso, free shape, sketches) are never recorded.
        const BObjectList selected = frame->selectedObjects();
        // Dragging several objects stamps each of them and asks for one change without naming an
        // object; a single one is named. With three selected objects that makes three stamps and
        // one request.
        if (selected.size() > 1) {
            for (BObject *object : selected)
                object->recordCreationTime();
            requestObjectPropertiesChanged(static_cast<BObject *>(nullptr));
        } else {
            _currentItem->recordCreationTime();
            requestObjectPropertiesChanged(_currentItem);
        }
        _currentItem = nullptr;
        // Counts as recorded from here on, which keeps the check at the end of the method from
        // asking for the same change again.
        published = true;
    }
    // The lasso and the other passing strokes delete themselves after this release.
    if (_currentItem && isPassingStroke(_currentItem))
        _currentItem = nullptr;
    if (_creatingScratchCard) {
        qDebug() << "GraphicsSceneMouseRelease _isMultiClick";
        _creatingScratchCard = nullptr;
        return;
    }
    qDebug() << "---- GraphicsSceneMouseRelease selected _selectRect:" << frame->isSelected();
    if (event->button() == Qt::LeftButton) {
        if (!frame->isSelected() && !frame->isTableSelected() && !_cloneStarted && _currentPage) {
            // Gathering the selection can change the page's object list. If the count differs and
            // the current item is gone from the list, its pointer may no longer be used. The test
            // compares pointers only and does not look into the object.
            const int count = _currentPage->objects().size();
            frame->selectFromPage(_currentPage, true);
            if (count != _currentPage->objects().size() && _currentItem
                && !_currentPage->objects().contains(_currentItem)) {
                _currentItem = nullptr;
                emit invalidatePropertyBrowser();
            }
        }
        // Takes back the hand cursor pushed by the press. overrideCursor() is null when nothing is
        // pushed, so that is asked before the shape; an arrow, or the cursor of text editing, is
        // left in place.
        if (QApplication::overrideCursor() && !frame->isEditTextMode()
            && QApplication::overrideCursor()->shape() != Qt::ArrowCursor)
            QApplication::restoreOverrideCursor();
        _cloneStarted = false;
    }
    // Catches a dragged selection for which there was no current item to record above. A tap,
    // which has not moved, records nothing here.
    if (!published && _pointerMoved && !frame->selectedObjects().isEmpty() && !_tableCellEditing)
        requestObjectPropertiesChanged(static_cast<BObject *>(nullptr));
}

void ViewController::finishEraserGesture()
{
    // The eraser is created by the first eraseAt(), so the pointer passed here can still be null.
    // An empty result means there is no change to report.
    const BPropertiesList redoRecords = recordEraserGesture(_strokeEraser.get());
    if (!redoRecords.isEmpty())
        arbitraryPropertiesChanged(redoRecords);
}

// Sorts the cards by what the gesture did to them: a fully scratched one leaves the page, a partly
// scratched one is collected for one common change, an untouched one is skipped.
void ViewController::finishScratchCardGesture()
{
    if (!_currentPage)
        return;
    BObjectList changed;
    // Runs over the list scratchCards() has built, not over the page's own, so removing a card
    // does not disturb the loop.
    for (BScratchCard *card : scratchCards()) {
        if (card->isFullyScratched()) {
            // The removal is recorded while the card is still on the page; afterwards there may be
            // no card left to record.
            recordObjectsRemoved(_currentPage, BObjectList{card});
            _currentPage->removeObject(card, true);
        } else if (card->takeScratched()) {
            changed.append(card);
        }
    }
    if (!changed.isEmpty())
        requestObjectPropertiesChanged(changed);
}

QList<BScratchCard *> ViewController::scratchCards() const
{
    QList<BScratchCard *> cards;
    if (!_currentPage)
        return cards;
    for (BObject *object : _currentPage->objects()) {
        // This type test is what makes the static_cast valid; both must change together.
        if (object->objectType() == ToolSelection::T_SCRATCHCARD)
            cards.append(static_cast<BScratchCard *>(object));
    }
    return cards;
}

// The event is caught before the scene has worked out item positions for it, so they are filled in
// here. sendEvent() then hands it straight to the item and does not come back through
// eventFilter().
void ViewController::forwardToMultiClick(QGraphicsSceneMouseEvent *event)
{
    if (!_multiClickItem || !_multiClickItem->scene())
        return;
    // The scene hands the item its events in item coordinates.
    event->setPos(_multiClickItem->mapFromScene(event->scenePos()));
    event->setLastPos(_multiClickItem->mapFromScene(event->lastScenePos()));
    // Each button has a press position of its own, so all three are converted; a drag with the
    // right button would otherwise measure from a point in the wrong coordinates.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        event->setButtonDownPos(button,
                                _multiClickItem->mapFromScene(event->buttonDownScenePos(button)));
    _multiClickItem->scene()->sendEvent(_multiClickItem, event);
}

bool ViewController::handleKeyPress(QKeyEvent *event)
{
    // Ctrl+Y redoes as well, as teachers know it from other programs; the desktop's own redo
    // keys (Ctrl+Shift+Z here) stay.
    const bool redo = event->matches(QKeySequence::Redo)
                      || (event->key() == Qt::Key_Y
                          && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier);
    // Redo is decided first and excludes undo, so a key that matches both on some desktop makes
    // one step and not two. For Ctrl+Y the modifiers must be exactly Ctrl, apart from the keypad
    // flag: Ctrl+Shift+Y is no redo.
    const bool undo = !redo && event->matches(QKeySequence::Undo);
    // An open replay shows in-between states of the page and lays its final records back on
    // close: a key that changed the page now would leave page and undo history apart.
    if (isReplayOpen()
        && (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)
            || event->key() == Qt::Key_Delete || undo || redo)) {
        qDebug() << "Key ignored while the page replay is open:"
                 << QKeySequence(event->modifiers() | event->key()).toString();
        // Consumed, unlike the same keys outside a replay, so the scene cannot act on them either.
        // Copy is not in the list, since it leaves the page as it is.
        return true;
    }
    // The clipboard and delete keys act and still reach the scene.
    const bool selectionShown = _selectRect && _selectRect->isVisible();
    if (event->matches(QKeySequence::Paste)) {
        itemPaste();
        return false;
    }
    if (event->matches(QKeySequence::Copy)) {
        if (selectionShown)
            itemCopy();
        return false;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (selectionShown)
            itemCut();
        return false;
    }
    if (event->key() == Qt::Key_Delete) {
        itemDelete();
        return false;
    }
    if (undo || redo) {
        // The step may delete selected objects, so the selection lets go of them first; the
        // objects the step leaves on the page are selected again, as the teacher had them.
        QStringList selectedIds;
        // Ids are kept instead of pointers because the step may delete the objects or create them
        // anew. With A and B selected and a step that removes B, the lookup finds only A, and only
        // A is selected again.
        for (BObject *object : selection()->selectedObjects())
            selectedIds.append(object->objectId());
        deselectAll();
        if (BDocument *document = currentDocument()) {
            if (undo)
                document->undo();
            else
                document->redo();
        }
        for (const QString &id : qAsConst(selectedIds)) {
            if (BObject *object = _currentPage ? _currentPage->objectById(id) : nullptr)
                selection()->addObject(object, false);
        }
        return true;
    }
    // Further modifiers are allowed here, unlike with Ctrl+Y, so Ctrl+Shift+T opens the page as
    // well.
    if (event->key() == Qt::Key_T && (event->modifiers() & Qt::ControlModifier)) {
        // The theme page opens and the key still reaches the scene.
        showThemeWidget();
        return false;
    }
    return false;
}

// Tool dispatch.

bool ViewController::checkTools(const QPointF &scenePoint)
{
    ToolSelection *tools = ToolSelection::instance();
    const ToolSelection::Tools tool = tools->currentTool();
    const ToolSelection::Tools group = ToolSelection::toolGroup(tool);
    qDebug() << "checkTools" << scenePoint << ToolSelection::toolName(tool);
    // A running slide show takes the board's taps itself: they start nothing here.
    if (tool == ToolSelection::T_SLIDESHOW)
        return false;

    // Decides by tool group; the exact tool matters only inside the eraser group. Groups without a
    // case of their own draw something and go to startObjectAtPress().
    switch (group) {
    case ToolSelection::T_CONTEXTMENU:
        qDebug() << "T_CONTEXTMENU No tool selected";
        return true;
    case ToolSelection::T_MULTICLICK:
        startMultiClickAdd(tool, scenePoint);
        return true;
    case ToolSelection::T_FILL_BORDER:
        borderFill(scenePoint, tools->currentParams().strokeColor);
        return true;
    case ToolSelection::T_ERASER:
        // The first point is erased with the press itself, so a tap without a move works too.
        // Other eraser tools begin a stroke object, and returning false lets the scene have the
        // press.
        if (tool == ToolSelection::T_ERASER_LINE) {
            eraseAt(scenePoint);
        } else if (tool == ToolSelection::T_ERASER_SCRATCHCARD) {
            for (BScratchCard *card : scratchCards())
                card->scratchAt(scenePoint);
        } else {
            addSceneItemAt(scenePoint);
        }
        return false;
    case ToolSelection::T_NONE:
        if (selectAt(scenePoint))
            return false;
        if (!Settings::instance()->desktopModeActive) {
            qDebug() << "Tool NONE!";
            return true;
        }
        // addSceneItemAt() reads the current tool, so the switch to the selection tool must come
        // first for a lasso to be started.
        tools->setCurrentTool(ToolSelection::T_SELECTION);
        addSceneItemAt(scenePoint);
        return false;
    case ToolSelection::T_SELECTION:
        // The lasso is remembered as the current item, so that the release can recognise it as a
        // passing stroke and drop the pointer.
        if (!selectAt(scenePoint))
            _currentItem = addSceneItemAt(scenePoint);
        return false;
    default:
        return startObjectAtPress(scenePoint);
    }
}

// Remembering a new scratch card is what makes the following moves resize it and the release
// finish it. Other objects are only handed back, and null comes back when none was created.
BObject *ViewController::pressedToolObject(const QRectF &rect, ToolSelection::Tools tool)
{
    BObject *object = addSceneItem(rect, tool, false, -1);
    if (object && object->objectType() == ToolSelection::T_SCRATCHCARD)
        _creatingScratchCard = static_cast<BScratchCard *>(object);
    return object;
}

bool ViewController::selectAt(const QPointF &scenePoint)
{
    Selection *frame = selection();
    if (!_currentPage)
        return false;
    // Re-grabbing the objects that are being cloned endlessly starts the next copy.
    if (_mousePressed && frame->isInfiniteCloneArmed() && !_cloneStarted) {
        const BObjectList cloneSet = frame->armedCloneObjects();
        for (BObject *object : cloneSet) {
            QGraphicsItem *item = object->graphicsItem();
            if (!item || !item->sceneBoundingRect().contains(scenePoint))
                continue;
            // One hit on any member takes the whole set: the old selection is emptied, each
            // member's item is marked, and the frame then collects them from the page. If no
            // member lies under the point, the endless cloning is switched off below.
            frame->removeSelectedItems();
            for (BObject *member : cloneSet) {
                if (member->graphicsItem())
                    member->graphicsItem()->setSelected(true);
            }
            frame->selectFromPage(_currentPage, true);
            return true;
        }
    }
    frame->clearInfiniteClone();
    return selectTopmostAt(scenePoint);
}

BObject *ViewController::addSceneItemAt(const QPointF &scenePoint)
{
    if (!_currentPage)
        return nullptr;
    // The object starts as a 2 by 2 rectangle with its top left corner at the point.
    return addSceneItem(QRectF(scenePoint, QSizeF(2, 2)), ToolSelection::instance()->currentTool(),
                        false, -1);
}

// The line eraser.

void ViewController::strokeAboutToBeCut(BPath *stroke)
{
    emit invalidatePropertyBrowserObject(stroke);
}

// Cuts the strokes under a square around the pointer or, when the view reports a palm, around the
// palm's centre. The eraser is kept between calls because finishEraserGesture() turns the whole
// gesture into records at the release.
void ViewController::eraseAt(const QPointF &scenePoint)
{
    if (!_currentPage)
        return;
    QPointF point = scenePoint;
    bool followsTouch = false;
    if (_view && !_view->palmEraserCenter().isNull()) {
        point = _view->palmEraserCenter();
        followsTouch = true;
    }
    if (!_strokeEraser)
        _strokeEraser = std::make_unique<StrokeEraser>(kDefaultEraserSize);
    ToolSelection *tools = ToolSelection::instance();
    // Read anew on each call, so a width changed between two strokes takes effect at once.
    _strokeEraser->setSize(tools->currentParams().width);

    const QRectF square = eraserSquare(point, tools->currentParams().width);
    _strokeEraser->setRect(square);

    // Only a palm gets a visible frame, drawn at the size of the square being cut. The view's
    // touch eraser is reset once its point has been used, so the next call needs a fresh one.
    if (followsTouch) {
        if (BPath *frame = ensureEraserFrame()) {
            frame->show();
            frame->makeRectangle(square);
            frame->finishDrawing();
        }
        if (_view)
            _view->resetTouchEraser();
    }

    cutStrokesUnder(_strokeEraser.get(), square, _eraserFrame);
}

// Drops.

void ViewController::sceneDrop(QGraphicsSceneDragDropEvent *event)
{
    if (Settings::instance()->paintingUiBlocked)
        return;
    const QMimeData *mimeData = event->mimeData();
    if (!mimeData)
        return;
    const QString text = mimeData->text();
    const QPointF position = event->scenePos();
    // The resource bank's "put on the page" is a drop at the view's centre that asks to be
    // placed there like any inserted item.
    const bool centred = mimeData->hasFormat(BoardViewAccess::placeInViewFormat());
    if (isResourceDrop(mimeData)) {
        processDroppedResource(text, position, centred);
        return;
    }
    if (isResourceDrop(text)) {
        // Looks like an online item but did not come from the program's resource bank.
        qDebug() << "Refused dropped resource item from outside:" << text.left(kResourceKeyLength);
        return;
    }
    addDroppedMimeData(mimeData, position, centred);
}

bool ViewController::isResourceDrop(const QString &text) const
{
    // The length is tested first so that at(4) exists: "abcd" has size 4 and fails there. "abcd>"
    // passes with an empty id, which is left to the id check of the other overload.
    return text.size() > kResourceKeyLength && text.at(kResourceKeyLength) == kResourceSeparator;
}

bool ViewController::isResourceDrop(const QMimeData *mimeData) const
{
    if (!mimeData || !mimeData->hasFormat(RemoteResourceManager::dropMimeType()))
        return false;
    const QString text = mimeData->text();
    if (!isResourceDrop(text))
        return false;
    return RemoteResourceManager::isValidItemId(text.mid(kResourceKeyLength + 1))
           && ResourceController::instance()->remoteManagerById(text.left(kResourceKeyLength));
}

// Starts a download and returns; the object appears later. Position and centring are therefore
// kept in members, from which resourceDownloadComplete() places the file.
void ViewController::processDroppedResource(const QString &text, const QPointF &scenePoint,
                                            bool centred)
{
    qDebug().noquote() << QStringLiteral("Processing dropped item: ") + text;
    const QString sourceKey = text.left(kResourceKeyLength);
    const QString itemId = text.mid(kResourceKeyLength + 1);
    RemoteResourceManager *manager = ResourceController::instance()->remoteManagerById(sourceKey);
    if (!manager || !RemoteResourceManager::isValidItemId(itemId)) {
        qDebug() << "No resource source for the dropped item";
        return;
    }
    // One download at a time: a running one is stopped by its source, not only forgotten.
    if (!_resourceConnections.isEmpty() && _resourceManager)
        cancelResourceDownload(_resourceManager, _resourceItemId);
    else
        cancelResourceDownload(nullptr, QString());
    // Stored only after the old download was cancelled, since cancelling needs the previous source
    // and id and clears the id.
    _resourceDropPos = scenePoint;
    _resourceDropCentred = centred;
    _resourceManager = manager;
    _resourceItemId = itemId;
    // Connected before the download starts, so a result that arrives at once is not missed. The
    // connections are kept to be cut later, and a list that is not empty also marks a download as
    // running.
    _resourceConnections.append(connect(manager, &RemoteResourceManager::downloadComplete, this,
                                        &ViewController::resourceDownloadComplete));
    _resourceConnections.append(connect(manager, &RemoteResourceManager::downloadFailed, this,
                                        &ViewController::resourceDownloadFailed));
    showResourceProgress(manager, itemId);
    manager->downloadFile(itemId, QString(), 0);
}

// With a source and an id it stops the download; with null and an empty id it only detaches, as
// after a download that has ended by itself.
void ViewController::cancelResourceDownload(RemoteResourceManager *manager, const QString &itemId)
{
    // Cut before the source is told to stop, so signals sent while stopping do not reach the slots
    // here.
    for (const QMetaObject::Connection &connection : qAsConst(_resourceConnections))
        disconnect(connection);
    _resourceConnections.clear();
    if (manager && !itemId.isEmpty())
        manager->cancelDownload(itemId);
    // Must stay last: processDroppedResource() passes this very member as itemId, by reference, so
    // clearing it earlier would leave no id to cancel.
    _resourceItemId.clear();
}

void ViewController::addDroppedFiles(const QString &text, const QPointF &scenePoint, bool centred)
{
    const QStringList parts = text.split(kFileUrlPrefix, Qt::SkipEmptyParts, Qt::CaseSensitive);
    for (const QString &part : parts) {
        // Text drops may still end their entries with line breaks.
        const QString entry = part.trimmed();
        if (entry.isEmpty())
            continue;
        const QString url = entry.startsWith(kFileScheme) ? entry : kFileUrlPrefix + entry;
        addDropItem(scenePoint, url, centred);
    }
}
