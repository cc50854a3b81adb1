/*
 * Ties one view to the page it shows and carries out the selection, deletion, link and text-edit
 * work that boards share, leaving recording and publishing to virtual methods. The view, the
 * current page, the current item and the selection frame are shared by nearly all methods, and
 * many calls return quietly when one of them is null. A recognised stroke goes through
 * shapeFromStroke, then is added by the caller, then shown by showRecognisedShape. A text edit
 * must be announced to noteTextEditStarted first, because removeEmptyText later relies on the
 * history positions noted there to choose between erasing the text's steps and recording an
 * undoable removal.
 */
#include "viewcontrollerbase.h"

#include "base/linkopener.h"
#include "base/pathgeometry.h"
#include "core/settings.h"
#include "graphicsview.h"
#include "historystep.h"
#include "media/bmultimedia.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/smartanimationinterface.h"
#include "recognition/shapes/generalshapesrecognizer.h"
#include "records/toolselection.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QUndoStack>
#include <QUrl>

namespace {
const QString kInternalHttp = QStringLiteral("ihttp://");
const QString kInternalHttps = QStringLiteral("ihttps://");
const QString kSmartTrigger = QStringLiteral("smartTrigger");

// The click belongs to the object's animation when one runs or waits for a click.
bool animationTakesClick(const BObject *object)
{
    const SmartAnimationInterface *animation = object->animation();
    if (!animation)
        return false;
    // A running animation takes the click whatever its trigger is; the stored trigger matters only
    // for one that is not running.
    if (animation->isRunning())
        return true;
    const BProperties options = animation->properties();
    // The contains test matters because a missing trigger would read as 0 through toInt and could
    // pass for a real enum value.
    return options.contains(kSmartTrigger)
           && options.value(kSmartTrigger).toInt() == SmartAnimationInterface::Click;
}
} // namespace

ViewControllerBase::ViewControllerBase(QObject *parent)
    : QObject(parent)
{
}

ViewControllerBase::~ViewControllerBase()
{
    // The guarded pointer is null when no sound link was ever played, and deleting null does
    // nothing.
    delete _hyperlinkPlayer;
    // The page marker moves from page to page and belongs to none of them.
    if (_crossMarker && _currentPage)
        _currentPage->removeGraphicsItem(_crossMarker);
    // A scene deletes the items it still holds, so the marker has to be off the page before it is
    // deleted here; otherwise two owners would claim it.
    delete _crossMarker;
}

void ViewControllerBase::forgetObject(BObject *object)
{
    // Only the address is compared, so this works for an object already in its destructor.
    if (object == _currentItem)
        _currentItem = nullptr;
}

void ViewControllerBase::forgetPage(BPage *page)
{
    if (page != _currentPage)
        return;
    // The marker must leave before the page finishes dying: the scene would delete it with its
    // other items, and _crossMarker would be left dangling for the next page.
    if (_crossMarker)
        page->removeGraphicsItem(_crossMarker);
    _currentItem = nullptr;
    _currentPage = nullptr;
}

void ViewControllerBase::finalizeCurrentItem()
{
    if (_currentItem && _currentItem->objectType() == ToolSelection::T_SELECTION) {
        // The lasso reports its area on release; its selectionArea connection belongs to the
        // scene input work, which disconnects it before this release.
        QGraphicsItem *item = _currentItem->graphicsItem();
        if (item && _currentPage) {
            // The lasso gets a made-up left-button release, sent straight to its item, so that it
            // finishes as if the pointer had been lifted. Without a page or a graphics item there
            // is nobody to send it to, and the lasso is just dropped as current item.
            QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
            release.setButton(Qt::LeftButton);
            release.setButtons(Qt::LeftButton);
            _currentPage->sendEvent(item, &release);
        }
        _currentItem = nullptr;
    }
    if (_view)
        _view->finishTouchItems();
}

void ViewControllerBase::updatePagePreviews(QStringList pageIds)
{
    if (!_documentManager || !_view)
        return;
    // Ids that no longer match a page are skipped, so a caller may pass a list gathered earlier.
    for (const QString &id : qAsConst(pageIds)) {
        BPage *page = _documentManager->page(id);
        // A page still to be built gets its preview once the document has built it.
        if (page && !page->hasPendingContent())
            page->updatePreview(_view);
    }
    // Rendering a preview shows the page in the view; the current page comes back.
    if (_currentPage)
        _currentPage->showInView(_view);
}

BObjectList ViewControllerBase::objectOrSelection(BObject *object) const
{
    if (object)
        return BObjectList{object};
    // Without a frame the answer is an empty list, so callers can loop over the result without a
    // null check.
    return _selectRect ? _selectRect->selectedObjects() : BObjectList();
}

void ViewControllerBase::updatePagesList()
{
    BDocument *document = _documentManager ? _documentManager->document() : nullptr;
    if (!document)
        return;
    QStringList ids;
    for (BPage *page : document->pages())
        ids.append(page->id());
    updatePagePreviews(ids);
    emit requestPagesListUpdate();
    // The detour through no page makes the old page give up the frame and the marker before the
    // document's current page, possibly the same one, receives them again.
    setPage(nullptr);
    setPage(document->currentPage());
}

void ViewControllerBase::updatePagePreview()
{
    if (!_documentManager || !_view || !_documentManager->document())
        return;
    if (BPage *page = _documentManager->document()->currentPage())
        page->updatePreview(_view);
}

void ViewControllerBase::setViewCursor(QCursor cursor)
{
    if (_view)
        _view->setCursor(cursor);
}

void ViewControllerBase::updateCurrentPageBackground()
{
    if (!_currentPage || !_view)
        return;
    _view->setPageBackground(_currentPage->shownBackground());
    _view->viewport()->update();
}

void ViewControllerBase::updateDefaultScene()
{
    if (!_currentPage) {
        qDebug() << "ViewController: update default scene error, null pointer";
        return;
    }
    Settings *settings = Settings::instance();
    if (settings->hasDefaultBg) {
        _currentPage->setBackground(settings->defaultBackground);
        updateCurrentPageBackground();
    }
}

void ViewControllerBase::delSelection(QPainterPath path)
{
    qDebug() << Q_FUNC_INFO;
    // Whatever the visible frame holds is let go before the deletion, so that it does not keep
    // hold of objects about to leave the page.
    if (_selectRect && _selectRect->isVisible()) {
        qDebug() << "-- Deleting and selectRect is visible! Hiding it";
        _selectRect->removeSelectedItems();
    }
    if (!_currentPage)
        return;
    // Hit tests in a graphics scene need the view's transform for items that ignore
    // transformations; without a view the identity stands in.
    const QTransform deviceTransform = _view ? _view->viewportTransform() : QTransform();
    BObjectList objects = _currentPage->objectsAt(path, Qt::IntersectsItemShape, Qt::AscendingOrder,
                                                  deviceTransform);
    if (objects.isEmpty())
        return;
    if (path.elementCount() == 2) {
        // A tap deletes only the topmost object under it.
        BObject *top = objects.first();
        // The highest z value wins: with values 1, 5 and 3 the second object is kept. An object
        // without a graphics item cannot be compared and never replaces the current choice.
        for (BObject *object : qAsConst(objects)) {
            if (object->graphicsItem() && top->graphicsItem()
                && object->graphicsItem()->zValue() > top->graphicsItem()->zValue())
                top = object;
        }
        objects = BObjectList{top};
    }
    const int count = objects.size();
    removeSceneObjects(objects);
    qDebug() << "- deleted items" << count;
}

void ViewControllerBase::restoreLockMarkers(BObjectList objects)
{
    // lockSelectedObjects works on everything the frame holds, so the frame should hold no other
    // free objects when this is called.
    Selection *frame = selection();
    for (BObject *object : objects) {
        if (!object->isLocked())
            continue;
        // The flag is cleared before the object joins the frame; the locking then happens for the
        // whole group in one call below.
        object->setLocked(false);
        frame->addObject(object, true);
    }
    qDebug() << "to lock" << frame->selectedObjects().size();
    if (frame->selectedObjects().isEmpty()) {
        frame->removeSelectedItems();
        return;
    }
    frame->lockSelectedObjects();
    frame->clearLockSelections();
}

void ViewControllerBase::restorePageAfterHistory(const QStringList &selectedIds)
{
    if (!_currentPage)
        return;
    // Locks come first because that step uses the frame itself and clears it of lock selections;
    // selecting earlier would mix the user's objects with the locked ones.
    restoreLockMarkers(_currentPage->objects());
    Selection *frame = selection();
    // Ids are used because undo and redo can delete objects, which would make remembered pointers
    // useless. An id with no object is skipped.
    for (const QString &id : selectedIds) {
        BObject *object = _currentPage->objectById(id);
        if (object && !object->isLocked())
            frame->addObject(object, false);
    }
}

// Selecting by a tap.

BObjectList ViewControllerBase::objectsAtViewPoint(QPoint viewPoint) const
{
    BObjectList found;
    if (!_currentPage || !_view)
        return found;
    // The view also reports items that are not page objects, such as the frame or child items, so
    // its result serves only as a filter. The order of the answer comes from the page's own list.
    const QList<QGraphicsItem *> items = _view->items(viewPoint);
    for (BObject *object : _currentPage->objects(true)) {
        if (items.contains(object->graphicsItem()))
            found.append(object);
    }
    return found;
}

bool ViewControllerBase::selectTopmostAt(const QPointF &scenePoint)
{
    if (!_view || !_currentPage)
        return false;
    const BObjectList under = objectsAtViewPoint(_view->mapFromScene(scenePoint));
    if (under.isEmpty())
        return false;
    BObject *top = BPage::topmostObject(under);
    if (!top || animationTakesClick(top))
        return false;
    // An object already selected keeps the selection untouched, so a press on one of several
    // selected objects can drag them all.
    if (top->graphicsItem() && top->graphicsItem()->isSelected())
        return true;
    // Both points are the same, so the path has at most two elements, which setSelection treats as
    // a tap.
    QPainterPath click;
    click.moveTo(scenePoint);
    click.lineTo(scenePoint);
    setSelection(click);
    return true;
}

// Shapes recognised from free strokes.

BPath *ViewControllerBase::shapeFromStroke(const QPainterPath &path, int creationTime,
                                           BPath *stroke)
{
    // The stroke never becomes a page object: it goes with the event that reported it.
    if (stroke) {
        // The stroke disappears from the scene at once, but its deletion waits for the event loop
        // because it may still be running the code that reported it.
        if (_currentPage && stroke->scene() == _currentPage)
            _currentPage->removeGraphicsItem(stroke);
        stroke->deleteLater();
    }
    if (_currentItem == stroke)
        _currentItem = nullptr;
    // The page went away while the stroke was drawn: there is nothing to put a shape on.
    if (!_currentPage || path.isEmpty())
        return nullptr;
    // The returned shape is on no page yet; the caller has to add it. Nothing recognised leaves
    // the selection as it was, since the frame is emptied only after this succeeds.
    GeneralShapesRecognizer recognizer;
    BPath *shape = recognizer.createShape(recognizer.recognize(flattenPath(path)));
    if (!shape)
        return nullptr;
    selection()->removeSelectedItems();
    shape->setAnimationCreationTime(creationTime);
    shape->finishDrawing();
    shape->setSelected(true);
    return shape;
}

void ViewControllerBase::showRecognisedShape()
{
    Selection *frame = selection();
    if (!frame->isSelected() && _currentPage)
        frame->selectFromPage(_currentPage, true);
    // Override cursors form a stack, and this takes off just the top one. An arrow, or the cursor
    // of a text being edited, stays.
    if (QApplication::overrideCursor() && !frame->isEditTextMode()
        && QApplication::overrideCursor()->shape() != Qt::ArrowCursor)
        QApplication::restoreOverrideCursor();
}

// Links.

QString ViewControllerBase::followOutsideLink(const QString &link, bool desktopModeFirst)
{
    // The "i" of an internal address asks for the built-in browser.
    if (link.startsWith(kInternalHttp, Qt::CaseInsensitive)
        || link.startsWith(kInternalHttps, Qt::CaseInsensitive)) {
        emit ToolSelection::instance()->showWebView(link.mid(1));
        return QString();
    }
    // A link in a document opens files and pages with the desktop's handler, never a
    // program: a refused link is only reported.
    const QUrl url = QUrl::fromUserInput(link);
    // The same QUrl object is checked here and opened below, so the check applies to exactly what
    // the desktop receives. It comes before the switch to desktop mode, so a refused link leaves
    // the board in place.
    const QString refused = LinkOpener::refusal(url);
    if (!refused.isEmpty()) {
        qDebug().noquote() << "Hyperlink refused:" << refused;
        return refused;
    }
    if (desktopModeFirst)
        Settings::instance()->desktopMode();
    // A failed opening is only logged, and the caller gets the same empty answer as for a link
    // that was followed.
    if (!LinkOpener::open(url))
        qDebug().noquote() << "Hyperlink error, unable to invoke open file:"
                           << LinkOpener::withoutUserInfo(link);
    return QString();
}

BMultimedia *ViewControllerBase::hyperlinkPlayer() const
{
    return _hyperlinkPlayer;
}

void ViewControllerBase::playLinkedSound(const QString &link, BObject *object)
{
    if (!_hyperlinkPlayer) {
        _hyperlinkPlayer = new BMultimedia(QString(), false);
        _hyperlinkPlayer->setParent(this);
    }
    _hyperlinkPlayer->setAutoplay(true);
    const QString playing = _hyperlinkPlayer->mediaUrl();
    const QString normalised = QUrl(link, QUrl::TolerantMode).toString();
    // A stopped or finished player is opened again: pausing it would leave it silent.
    const int state = _hyperlinkPlayer->playbackState();
    // An empty player address must be ruled out first, because every string contains the empty
    // string and any link would then count as the one playing.
    if (!playing.isEmpty() && normalised.contains(playing, Qt::CaseInsensitive)
        && (state == 1 || state == 2)) {
        _hyperlinkPlayer->requestPause();
    } else {
        const QUrl url(link, QUrl::TolerantMode);
        // A local file address is turned into a plain path; anything else goes to the player as
        // written.
        const QString source = url.isLocalFile() ? url.toLocalFile() : link;
        // A sound that cannot be opened leaves the one playing, and its object, as they are.
        if (!_hyperlinkPlayer->openAt(QPointF(0, 0), source, true)) {
            qDebug().noquote() << "Hyperlink error, unable to play sound:"
                               << LinkOpener::withoutUserInfo(link);
            return;
        }
    }
    // Reached after a pause request or a successful opening, so the noted object is the one whose
    // link was last obeyed. The id is stored beside it because the pointer may outlive the object.
    _hyperlinkObject = object;
    _hyperlinkObjectId = object ? object->objectId() : QString();
}

void ViewControllerBase::stopHyperLinkPlayback(BObjectList removedItems)
{
    if (!_hyperlinkPlayer || _hyperlinkPlayer->mediaUrl().isEmpty() || !_hyperlinkObject
        || !removedItems.contains(_hyperlinkObject))
        return;
    // Opening an empty source ends the sound while keeping the player for the next link.
    _hyperlinkPlayer->openAt(QPointF(0, 0), QString(), true);
    _hyperlinkObject = nullptr;
    _hyperlinkObjectId.clear();
}

void ViewControllerBase::stopOrphanedHyperLinkPlayback()
{
    if (!_hyperlinkObject)
        return;
    // Undo and redo delete objects in the page itself; the sound of one gone must not play on.
    BDocument *document = _documentManager ? _documentManager->document() : nullptr;
    if (document) {
        for (BPage *page : document->pages()) {
            // The stored pointer may belong to a deleted object, so it is compared and never
            // dereferenced. Comparing it with the object found by id also notices when undo has
            // rebuilt an object under the same id.
            if (page && page->objectById(_hyperlinkObjectId, true) == _hyperlinkObject)
                return;
        }
    }
    if (_hyperlinkPlayer)
        _hyperlinkPlayer->openAt(QPointF(0, 0), QString(), true);
    _hyperlinkObject = nullptr;
    _hyperlinkObjectId.clear();
}

// Texts left empty by their edit.

void ViewControllerBase::noteTextEditStarted(BObject *text)
{
    // Old notes are wiped before any early return, so a failed start cannot leave the positions of
    // an earlier edit behind.
    _editedTextId.clear();
    _editedTextMadeAt = -1;
    _editedTextStart = -1;
    BDocument *document = boardDocument();
    if (!text || !document)
        return;
    _editedTextId = text->objectId();
    const QUndoStack *stack = document->undoStack();
    _editedTextStart = stack->index();
    // A text not yet recorded has no making step, so _editedTextMadeAt stays -1 and withdrawal
    // goes through forgetUnpublished instead.
    if (isUnpublished(_editedTextId))
        return;
    // The making step counts only if it is the newest and nothing has been undone. With three
    // steps and index 3, top is 2; if step 2 made the text, _editedTextMadeAt becomes 2 and
    // _editedTextStart is 3.
    const int top = stack->index() - 1;
    if (top >= 0 && stack->index() == stack->count()
        && HistoryStep::makes(stack->command(top), _editedTextId))
        _editedTextMadeAt = top;
}

bool ViewControllerBase::withdrawTextMadeByEdit(BPage *page, BObject *text)
{
    if (!page || !text || text->objectId() != _editedTextId)
        return false;
    const QString id = _editedTextId;
    const int madeAt = _editedTextMadeAt;
    // This call both asks and forgets, so it must not be repeated for the same text.
    if (forgetUnpublished(id)) {
        // Nobody heard of it yet.
        _editedTextId.clear();
        discardUnpublishedObject(text);
        return true;
    }
    BDocument *document = boardDocument();
    if (madeAt < 0 || !document || !document->pages().contains(page))
        return false;
    QUndoStack *stack = document->undoStack();
    // Undone steps waiting for redo, or a history now too short to contain the making step, rule
    // out a withdrawal.
    if (stack->index() != stack->count() || stack->count() <= madeAt)
        return false;
    // Every step is checked before the first one is removed, so a refusal leaves the history
    // whole.
    for (int i = madeAt; i < stack->count(); ++i) {
        if (!HistoryStep::onlyConcerns(stack->command(i), id))
            return false;
    }
    // An obsolete step leaves the history on undo without being undone: the text goes below,
    // and the history is as it was before the text was made.
    while (stack->count() > madeAt) {
        const_cast<QUndoCommand *>(stack->command(stack->count() - 1))->setObsolete(true);
        stack->undo();
    }
    _editedTextId.clear();
    // The deletion record is built from the copied id, and it goes out before the text object is
    // discarded.
    publishChanges(BPropertiesList{BObject::deletionProperties(id, page->id())});
    discardUnpublishedObject(text);
    return true;
}

void ViewControllerBase::removeEmptyText(BPage *page, BObject *text)
{
    if (!withdrawTextMadeByEdit(page, text))
        removeEmptiedText(page, text);
}

void ViewControllerBase::removeEmptiedText(BPage *page, BObject *text)
{
    if (!page || !text)
        return;
    // The comparison has to happen before the notes are cleared just below.
    const bool edited = text->objectId() == _editedTextId;
    const int start = _editedTextStart;
    _editedTextId.clear();
    _editedTextMadeAt = -1;
    _editedTextStart = -1;
    BDocument *document = boardDocument();
    QUndoStack *stack = document ? document->undoStack() : nullptr;
    // The step that recorded the emptying goes into the removal: one Undo brings the text
    // back as it was before the edit.
    BPropertiesList before;
    // The merge needs exactly one step since the edit began: with start 3 the history must hold
    // four steps, the emptying being step 3.
    if (edited && stack && document->pages().contains(page) && start >= 0
        && stack->index() == stack->count() && stack->count() == start + 1) {
        const auto *step = dynamic_cast<const BObjectListUndo *>(stack->command(start));
        if (HistoryStep::onlyConcerns(step, text->objectId())) {
            // The records are copied first because undo deletes an obsolete step. As the step is
            // dropped without being undone, the text stays empty on the page.
            before = step->undoProperties();
            const_cast<QUndoCommand *>(stack->command(start))->setObsolete(true);
            stack->undo();
        }
    }
    // Counted after the emptying step has gone, so that a removal which adds one step can be told
    // apart from one that adds none or several.
    const int steps = stack ? stack->count() : 0;
    removeObjectsFromPage(page, BObjectList{text});
    if (before.isEmpty() || !stack || stack->count() != steps + 1)
        return;
    auto *removal = dynamic_cast<BObjectListUndo *>(
            const_cast<QUndoCommand *>(stack->command(stack->count() - 1)));
    if (!removal)
        return;
    // Added to the removal's undo side, the old records let one Undo restore both the object and
    // its former text.
    for (const BProperties &record : qAsConst(before))
        removal->addUndoProperties(record);
}

#include "moc_viewcontrollerbase.cpp"
