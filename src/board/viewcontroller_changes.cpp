/*
 * Turns edits on the board into undo steps and outgoing change records, and incoming records back
 * into edits. Local edits run from requestObjectPropertiesChanged through recordObjectEdit, which
 * pushes a command, to publishChanges, which marks the document modified and emits documentUpdate.
 * Incoming sets enter at onDocumentUpdate and become one undo step or a whole new document;
 * _applyingIncoming keeps them from being published again meanwhile. _internalPageChange is raised
 * and put back around undo, redo and incoming changes. Mind maps are rebuilt from their nodes, as
 * their lines are not recorded on their own.
 */
#include "viewcontroller.h"

#include "core/settings.h"
#include "graphicsview.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpageundo.h"
#include "model/bpath.h"
#include "model/smartanimationinterface.h"
#include "objects/bmindmap.h"
#include "objects/mindmap.h"
#include "objects/mindmapmanager.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "selection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDebug>
#include <QMap>

#include <cmath>
#include <memory>
#include <utility>

namespace {
constexpr int kBoardDocument = 1;
const QString kOne = QStringLiteral("1");
const QString kZero = QStringLiteral("0");
const QString kPage = QStringLiteral("page");
const QString kPageId = QStringLiteral("pageId");
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");
const QString kDeletePage = QStringLiteral("deletePage");
const QString kTimestamp = QStringLiteral("timestamp");
// These markers, with the step number and position keys below, travel on history records in a
// whole-document update: getDocumentProperties adds them and setDocumentProperties rebuilds the
// undo steps from them.
const QString kUndoMarker = QStringLiteral("undo");
const QString kRedoMarker = QStringLiteral("redo");
const QString kUndoIndex = QStringLiteral("undoIdx");
const QString kIsCurrentUndo = QStringLiteral("isCurrentUndo");
const QString kCurrentPage = QStringLiteral("currentPage");
const QString kMessage = QStringLiteral("message");
const QString kStartAnimation = QStringLiteral("startSmartAnimation");
const QString kAnimationObjectCreate = QStringLiteral("animationObjectCreate");
const QString kLaserType = QStringLiteral("T_PEN_LASER");
const QString kNelvoraPageChange = QStringLiteral("Nelvora page change");
// Size keys of pages and objects; anything beyond this is a damaged or hostile record.
const QStringList kSizeKeys{QStringLiteral("width"), QStringLiteral("height"),
                            QStringLiteral("shadeWidth"), QStringLiteral("shadeHeight")};
// The limit itself is accepted: 1000000 passes, 1000001 is refused.
constexpr double kMaxSize = 1.0e6;

// True when the record says nothing beyond which object it is.
bool isIdentityOnly(const BProperties &record)
{
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        if (it.key() != kObjectId && it.key() != kObjectType && it.key() != kPageId
            && it.key() != kTimestamp)
            return false;
    }
    return true;
}

bool isPageRecord(const BProperties &record)
{
    return record.value(kPage) == kOne;
}

bool isHistoryRecord(const BProperties &record)
{
    // The presence of the key counts, not its value. A page record inside the history is therefore
    // a history record as well, and code that wants the document's own pages has to test for both.
    return record.contains(kUndoMarker) || record.contains(kRedoMarker);
}

// Undo and redo of the board's documents run with the controller told, so that lock markers
// go first, showing pages starts no entry animations and the page list follows.
class ControllerUndoHooks : public BObjectListUndo::BoardHooks
{
public:
    // Registers itself, so the one static object g_undoHooks is enough to connect undo and redo to
    // the controller.
    ControllerUndoHooks() { BObjectListUndo::setBoardHooks(this); }
    // Returns the internal page change flag as it was, and finishApply takes that value back, so a
    // surrounding operation that raised the flag keeps it. Without a controller it returns false
    // and does nothing.
    bool beginApply() override
    {
        ViewController *controller = ViewController::existingInstance();
        if (!controller)
            return false;
        m_pagesRebuilt = false;
        controller->selection()->removeLockSelections();
        controller->beginHistoryPass();
        const bool previous = controller->isInternalPageChange();
        controller->setInternalPageChange(true);
        return previous;
    }
    void finishApply(bool previous) override
    {
        if (ViewController *controller = ViewController::existingInstance()) {
            // The selection is restored while page changes still count as internal; the flag goes
            // back only afterwards.
            controller->endHistoryPass(m_pagesRebuilt);
            controller->setInternalPageChange(previous);
            controller->stopOrphanedHyperLinkPlayback();
        }
    }
    void pagesApplied() override
    {
        m_pagesRebuilt = true;
        if (ViewController *controller = ViewController::existingInstance())
            controller->updatePagesList();
    }
    void mindMapsApplied(const BPropertiesList &records) override
    {
        if (ViewController *controller = ViewController::existingInstance())
            controller->updateMindMaps(records);
    }
    void mindMapNodesApplied(const BObjectList &nodes) override
    {
        if (ViewController *controller = ViewController::existingInstance())
            controller->mindMapNodesApplied(nodes);
    }

private:
    bool m_pagesRebuilt = false;
};
ControllerUndoHooks g_undoHooks;
} // namespace

void ViewController::beginHistoryPass()
{
    // The selection is kept as ids, not pointers, because undo and redo may remove objects and
    // create new ones with the same ids.
    _historySelection.clear();
    if (_selectRect) {
        for (BObject *object : _selectRect->selectedObjects())
            _historySelection.append(object->objectId());
        _selectRect->removeSelectedItems();
    }
    _currentItem = nullptr;
}

void ViewController::endHistoryPass(bool pagesRebuilt)
{
    const QStringList ids = std::exchange(_historySelection, QStringList());
    // A rebuilt page list showed the page afresh, markers and an empty selection with it.
    if (!pagesRebuilt)
        restorePageAfterHistory(ids);
}

BDocument *ViewController::currentDocument() const
{
    return _documentManager ? _documentManager->document() : nullptr;
}

void ViewController::requestObjectPropertiesChanged(BObject *object)
{
    if (object && object->objectTypeGroup() == ToolSelection::T_INKFORM)
        return;
    requestObjectPropertiesChanged(objectOrSelection(object));
}

// Reports a batch of edits as one undo step and one change set. Each reported object gives an old
// and a new record at the same position in the two lists, and the maps of changed nodes are
// appended to both. An object with no old record is kept even if its new one holds nothing but
// identity.
void ViewController::requestObjectPropertiesChanged(BObjectList objects)
{
    // Sent before any filtering, so listeners hear it even when nothing ends up recorded.
    emit objectPropertiesChangedNotify();
    BPropertiesList oldRecords;
    BPropertiesList newRecords;
    BObjectList mindMapNodes;
    for (BObject *object : qAsConst(objects)) {
        if (!object || object->objectType() == ToolSelection::T_SELECTION
            || object->objectType() == ToolSelection::T_MINDMAP_LINE)
            continue;
        // The new record first: taking it notes the values the old record hands over.
        const BProperties newRecord = object->properties(0);
        const BProperties oldRecord = object->takeUndoProperties();
        // An object that was reported before and changed nothing since is no edit.
        if (!oldRecord.isEmpty() && isIdentityOnly(newRecord))
            continue;
        newRecords.append(newRecord);
        oldRecords.append(oldRecord);
        if (object->objectType() == ToolSelection::T_MINDMAP_NODE)
            mindMapNodes.append(object);
    }
    // A changed node changes its map's record as well; each map is reported once.
    QList<MindMap *> maps;
    for (BObject *node : qAsConst(mindMapNodes)) {
        MindMap *map = getMindMapManager()->findMindMap(node);
        if (map && !maps.contains(map))
            maps.append(map);
    }
    for (MindMap *map : qAsConst(maps)) {
        oldRecords.append(map->identityProperties());
        newRecords.append(map->toPropertiesList());
    }
    if (newRecords.isEmpty()) {
        qDebug() << "Info: new properties empty";
        return;
    }
    recordObjectEdit(oldRecords, newRecords, true);
}

// Puts one edit on the undo stack and publishes the new records. The objects must already be in
// their new state: the command is pushed empty and filled afterwards, so the redo that pushing
// runs changes nothing. A single laser record keeps the whole batch off the stack.
void ViewController::recordObjectEdit(const BPropertiesList &oldRecords,
                                      const BPropertiesList &newRecords, bool verbose)
{
    bool laser = false;
    for (const BProperties &record : newRecords)
        laser = laser || record.value(kObjectType) == kLaserType;

    BDocument *document = currentDocument();
    if (document) {
        auto *command = new BObjectListUndo(tr("Object state has changed"));
        // A laser stroke erases itself: it is published but never undone.
        std::unique_ptr<BObjectListUndo> unpushed(command);
        // For a laser stroke the push is not even tried. A command the stack did not take is still
        // filled below, which the debug text needs, and is deleted when this block ends.
        if (!laser && document->pushUndoCommand(command))
            unpushed.release();
        command->setDocument(document);
        command->createUndoPoint(oldRecords, newRecords);
        if (verbose && Settings::instance()->debugUndo)
            qDebug().noquote() << command->toDebugString();
    }
    if (verbose) {
        qDebug() << "OLD PROP:" << oldRecords.size();
        qDebug() << "NEW PROP:" << newRecords.size();
    }
    publishChanges(newRecords);
}

// Replaces the document's history with a step that creates the pages and, if there are objects,
// one that creates them, and publishes the object records.
void ViewController::requestFullDocumentPropertyChanged()
{
    qDebug() << Q_FUNC_INFO;
    BDocument *document = currentDocument();
    if (!document)
        return;
    // The manager is emptied first, since restoreMindMaps leaves alone maps that it still finds
    // there. The pointer is tested directly because getMindMapManager would create a manager just
    // to clear it.
    if (_mindMapManager)
        _mindMapManager->clear();
    // Every map is restored afresh from its nodes, with new lines.
    for (BPage *page : document->pages())
        restoreMindMaps(page);
    document->undoStack()->clear();
    BPropertiesList pageUndo;
    BPropertiesList pageRedo;
    const QList<BPage *> pages = document->pages();
    for (int i = 0; i < pages.size(); ++i) {
        BPage *page = pages.at(i);
        const QString index = QString::number(i);
        const QString current = i == document->currentPageIndex() ? kOne : kZero;
        BProperties redo = page->properties();
        redo.insert(QStringLiteral("pageIndex"), index);
        redo.insert(kCurrentPage, current);
        pageRedo.append(redo);
        // Example with three pages: undo puts the first into the group Default and gives the
        // second and third deletePage, so one page is left.
        BProperties undo{{kPage, kOne},
                         {kPageId, page->id()},
                         {QStringLiteral("pageGroup"), page->pageGroup()},
                         {QStringLiteral("pageIndex"), index},
                         {kCurrentPage, current}};
        // Undoing the whole history leaves the first page, in the first group.
        if (i == 0)
            undo.insert(QStringLiteral("pageGroup"), QStringLiteral("Default"));
        else
            undo.insert(kDeletePage, kOne);
        pageUndo.append(undo);
    }
    auto *pageCommand = new BPageUndo(QString());
    if (!document->pushUndoCommand(pageCommand)) {
        delete pageCommand;
    } else {
        pageCommand->setDocument(document);
        pageCommand->setPropertyLists(pageUndo, pageRedo);
    }

    BPropertiesList oldRecords;
    BPropertiesList newRecords;
    for (BPage *page : pages) {
        for (BObject *object : page->objects(false)) {
            if (object->objectType() == ToolSelection::T_SELECTION
                || object->objectType() == ToolSelection::T_MINDMAP_LINE)
                continue;
            oldRecords.append(object->takeUndoProperties());
            newRecords.append(object->properties(0));
        }
    }
    if (newRecords.isEmpty()) {
        qDebug() << "Info: new properties empty";
        return;
    }
    // The document was just loaded: publishing its content is no change by the user.
    const bool wasModified = _documentManager && _documentManager->isDocumentModified();
    // This reaches publishChanges, which sets the modified flag, so the earlier value is put back
    // after it.
    recordObjectEdit(oldRecords, newRecords, false);
    if (_documentManager)
        _documentManager->setDocumentModified(wasModified);
}

void ViewController::onNewDocument(BPropertiesList oldProperties)
{
    Q_UNUSED(oldProperties)
    BDocument *document = currentDocument();
    if (!document)
        return;
    // A document that already has steps is only sent; recording its objects again would add steps
    // to its history.
    if (document->undoStack()->count() > 0) {
        onFullDocumentUpdateRequest();
        return;
    }
    // A document just opened or created is not modified by getting its first history.
    const bool wasModified = _documentManager->isDocumentModified();
    // Recording each page would emit a partial update for each. Signals are held back during the
    // loop and one full update goes out after it.
    const bool wasBlocked = blockSignals(true);
    for (BDocument *board : _documentManager->documents()) {
        for (BPage *page : board->pages())
            requestObjectPropertiesChanged(BObjectList(page->objects()));
    }
    blockSignals(wasBlocked);
    _documentManager->setDocumentModified(wasModified);
    onFullDocumentUpdateRequest();
}

void ViewController::publishChanges(const BPropertiesList &records)
{
    if (records.isEmpty() || !_currentPage || _applyingIncoming)
        return;
    if (_documentManager) {
        if (_documentManager->currentDocumentKind() != kBoardDocument)
            return;
        _documentManager->setDocumentModified(true);
    }
    emit documentUpdate(records, false);
}

void ViewController::arbitraryPropertiesChanged(BPropertiesList props)
{
    publishChanges(props);
}

void ViewController::sendMessage(QString text)
{
    sendMessages(QStringList{text});
}

void ViewController::sendMessages(QStringList texts)
{
    BPropertiesList records;
    for (const QString &text : qAsConst(texts)) {
        records.append(BProperties{{kMessage, text}});
        qDebug().noquote() << QStringLiteral("Message added: ") + text;
    }
    // Emitted directly, not through publishChanges: texts do not mark the document modified and go
    // out even without a current page.
    emit documentUpdate(records, false);
}

// Checks one incoming record without changing anything. An empty pageIds turns the page test off,
// which setDocumentProperties uses because its pages come with the records.
bool ViewController::isAcceptableRecord(const BProperties &record, const QStringList &pageIds) const
{
    if (record.contains(kObjectType)
        && ToolSelection::toolFromName(record.value(kObjectType)) < 0) {
        qDebug() << "Incoming record refused, unknown object type" << record.value(kObjectType);
        return false;
    }
    for (const QString &key : kSizeKeys) {
        if (!record.contains(key))
            continue;
        bool ok = false;
        const double size = record.value(key).toDouble(&ok);
        if (!ok || !std::isfinite(size) || size < 0 || size > kMaxSize) {
            qDebug() << "Incoming record refused, bad size" << key << record.value(key);
            return false;
        }
    }
    // Object records must name a page the document has or the same change set brings.
    if (!isPageRecord(record) && record.contains(kObjectId) && !pageIds.isEmpty()
        && !pageIds.contains(record.value(kPageId))) {
        qDebug() << "Incoming record refused, unknown page" << record.value(kPageId);
        return false;
    }
    return true;
}

void ViewController::onDocumentUpdate(BPropertiesList propertiesList, bool isFull)
{
    const bool wasApplying = _applyingIncoming;
    _applyingIncoming = true;
    if (isFull)
        setDocumentProperties(propertiesList);
    else
        applyPartialChangeSet(propertiesList);
    _applyingIncoming = wasApplying;
    // Message records carry texts for the classroom component; they change nothing here.
    qDebug() << "Done processing incoming message!";
    emit doneProcessingIncomingMessage();
}

// Applies a partial change set as one undo step. It collects a redo record for each accepted page
// or object record and, from the document as it is now, the matching undo record. Unlike in a
// whole-document update, a refused record is skipped and the rest still applies.
void ViewController::applyPartialChangeSet(const BPropertiesList &records)
{
    BDocument *document = currentDocument();
    if (!document)
        return;
    QStringList pageIds;
    for (BPage *page : document->pages())
        pageIds.append(page->id());
    // Pages that the set brings are added before any record is checked, so an object may stand in
    // the list ahead of its new page.
    for (const BProperties &record : records) {
        if (isPageRecord(record) && record.value(kDeletePage) != kOne)
            pageIds.append(record.value(kPageId));
    }

    BPropertiesList pageUndo, pageRedo, objectUndo, objectRedo;
    for (const BProperties &record : records) {
        if (!isAcceptableRecord(record, pageIds))
            continue;
        if (isPageRecord(record)) {
            const QString pageId = record.value(kPageId);
            BPage *page = document->pageById(pageId);
            const BPropertiesList present
                    = page ? document->pageProperties(page) : BPropertiesList();
            // A page the document has is undone to its present record; a new one is undone by
            // deleting it.
            if (!present.isEmpty())
                pageUndo.append(present.first());
            else
                pageUndo.append({{kPage, kOne}, {kPageId, pageId}, {kDeletePage, kOne}});
            pageRedo.append(record);
        } else if (record.contains(kObjectId)) {
            if (BObject *object = document->findObject(record.value(kObjectId))) {
                // After earlier reports properties(0) may hold little more than the identity;
                // tracking is cleared first because undo needs the values the incoming record will
                // overwrite.
                object->clearTrackedProperties();
                objectUndo.append(object->properties(0));
            } else {
                objectUndo.append(BObject::deletionProperties(record.value(kObjectId),
                                                              record.value(kPageId)));
            }
            objectRedo.append(record);
        }
    }
    // A set of nothing but refused or message records leaves the history as it is.
    if (pageRedo.isEmpty() && objectRedo.isEmpty())
        return;

    BObjectListUndo *command = nullptr;
    if (pageUndo.isEmpty()) {
        command = new BObjectListUndo(tr("Nelvora Object change"));
        // Here the command is filled before the push, the reverse of recordObjectEdit, because the
        // redo that pushing runs is what puts the change on the page.
        command->setDocument(document);
        command->createUndoPoint(objectUndo, objectRedo);
    } else {
        // A page command can hold object records as well, so pages and their objects are undone
        // together.
        command = new BPageUndo(kNelvoraPageChange);
        command->setDocument(document);
        command->setPropertyLists(pageUndo, pageRedo);
        if (!objectRedo.isEmpty())
            command->createUndoPoint(objectUndo, objectRedo);
    }
    const bool wasInternal = _internalPageChange;
    _internalPageChange = true;
    if (!document->pushUndoCommand(command)) {
        // Recording is off (a slide show, for instance): the change still belongs on the page.
        qDebug() << "Undo recording is off: incoming change applied without an undo step";
        command->redo();
        delete command;
    }
    _internalPageChange = wasInternal;
}

// Describes the document as page records followed by the undo and redo records of each step, in
// stack order, for setDocumentProperties to read. Steps of other command classes are left out.
BPropertiesList ViewController::getDocumentProperties()
{
    qDebug() << Q_FUNC_INFO;
    BDocument *document = currentDocument();
    if (!document)
        return {};
    QUndoStack *stack = document->undoStack();
    const int current = stack->index();
    qDebug() << "Current undo index is:" << current;
    BPropertiesList result = document->pagesProperties();
    for (int i = 0; i < stack->count(); ++i) {
        const auto *command = dynamic_cast<const BObjectListUndo *>(stack->command(i));
        if (!command)
            continue;
        const QString index = QString::number(i);
        // The stack index names the next step to redo. With five steps and two undone it is 3, so
        // the records of step 3 are marked; with none undone it is 5 and nothing is marked, which
        // the receiver reads as the end of the history.
        const QString isCurrent = i == current ? kOne : kZero;
        for (BProperties record : command->undoProperties()) {
            record.insert(kUndoMarker, kOne);
            record.insert(kUndoIndex, index);
            record.insert(kIsCurrentUndo, isCurrent);
            result.append(record);
        }
        for (BProperties record : command->redoProperties()) {
            record.insert(kRedoMarker, kOne);
            record.insert(kUndoIndex, index);
            record.insert(kIsCurrentUndo, isCurrent);
            result.append(record);
        }
    }
    return result;
}

// Sends the whole document with one more record at the end, holding the ids of the animations now
// running on the current page, such as "a;b", so the receiver can start them too. It emits
// directly, so the modified flag is not touched.
void ViewController::onFullDocumentUpdateRequest()
{
    BPropertiesList records = getDocumentProperties();
    QStringList running;
    if (_currentPage) {
        for (BObject *object : _currentPage->objects()) {
            if (object->animation() && object->animation()->isRunning())
                running.append(object->objectId());
        }
    }
    records.append({{kStartAnimation, kOne},
                    {kPageId, _currentPage ? _currentPage->id() : QString()},
                    {kObjectId, running.join(QLatin1Char(';'))}});
    emit documentUpdate(records, true);
}

// Replaces the board document by the given records. Returns false, with nothing changed, if there
// is no document, a record is refused or no page record outside the history is present. The order
// matters: pages, then history, then the current page, then running animations, since each step
// works on what the earlier ones built.
bool ViewController::setDocumentProperties(BPropertiesList propertiesList)
{
    qDebug() << Q_FUNC_INFO;
    if (!_documentManager || _documentManager->documents().isEmpty())
        return false;
    // Everything is checked before the present document is touched.
    BPropertiesList pageRecords;
    // Sorted by step number, so the commands are pushed in their order even if the records arrive
    // mixed.
    QMap<int, BObjectListUndo *> commands;
    int currentUndo = -1;
    bool accepted = true;
    for (const BProperties &record : qAsConst(propertiesList)) {
        if (!isAcceptableRecord(record, {})) {
            accepted = false;
            break;
        }
        if (isPageRecord(record) && !isHistoryRecord(record))
            pageRecords.append(record);
    }
    if (!accepted || pageRecords.isEmpty()) {
        qDebug() << "Whole document refused:"
                 << (accepted ? "it has no page records" : "it holds a bad record");
        return false;
    }

    // Only the board document is replaced; the desktop annotations stay.
    BDocument *document = _documentManager->documents().first();
    const bool wasInternal = _internalPageChange;
    _internalPageChange = true;
    // With recording off, taking the old pages down and building the new ones cannot add undo
    // steps; it goes on again just before the received steps are pushed.
    document->setUndoRecording(false);
    document->undoStack()->clear();
    const QList<BPage *> oldPages = document->pages();
    for (BPage *page : oldPages)
        document->removePage(page->id());
    if (_view)
        _view->resetView();
    qDebug() << "Setting up pages and preparing undo objects";

    QStringList pageIds;
    QString currentPageId;
    for (const BProperties &record : qAsConst(propertiesList)) {
        if (isPageRecord(record) && !isHistoryRecord(record)) {
            const bool current = _documentManager->applyPageProperties(record, false);
            if (current && record.value(kCurrentPage, kZero) == kOne)
                currentPageId = record.value(kPageId);
            pageIds.append(record.value(kPageId));
        } else if (isHistoryRecord(record)) {
            const int index = record.value(kUndoIndex, QStringLiteral("-1")).toInt();
            if (index == -1)
                continue;
            // A reference into the map: the first record of a step finds null there and makes the
            // command in place, and later ones add to it.
            BObjectListUndo *&command = commands[index];
            if (!command) {
                command = new BObjectListUndo(QString::number(index));
                command->setDocument(document);
            }
            // The position marker belongs to the transfer, not to the stored history.
            BProperties stored = record;
            stored.remove(kIsCurrentUndo);
            if (record.value(kUndoMarker, kZero) == kOne)
                command->addUndoProperties(stored);
            if (record.value(kRedoMarker, kZero) == kOne)
                command->addRedoProperties(stored);
            if (record.value(kIsCurrentUndo, kZero) == kOne)
                currentUndo = index;
        }
    }

    qDebug() << "Adding received undo commands to current document";
    document->setUndoRecording(true);
    for (BObjectListUndo *command : qAsConst(commands)) {
        // These commands already have their document, so the redo that pushing runs replays each
        // step on the new pages, oldest first.
        if (!document->pushUndoCommand(command))
            delete command;
    }
    const int count = document->undoStack()->count();
    qDebug() << "Setting undo stack to" << currentUndo << "while we have" << count
             << "undo actions";
    // Undoes back to the sender's position: with five steps and marker 3, steps 4 and 3 are
    // undone. Without a marker all steps stay applied.
    document->undoStack()->setIndex(currentUndo == -1 ? count : currentUndo);

    _documentManager->removePagesNotIn(pageIds);
    if (!currentPageId.isEmpty())
        document->setCurrentPageById(currentPageId);
    updateCurrentPageBackground();
    emit document->nelvoraPageUpdated();
    updatePagesList();

    qDebug() << "Running smart animations if they are active";
    for (const BProperties &record : qAsConst(propertiesList)) {
        if (record.value(kStartAnimation, kZero) == kZero)
            continue;
        BPage *page = _documentManager->page(record.value(kPageId));
        if (!page)
            continue;
        for (const QString &id : record.value(kObjectId).split(QLatin1Char(';'))) {
            BObject *object = page->objectById(id);
            if (object && object->animation())
                object->animation()->start(object->animation()
                                                   ->properties()
                                                   .value(QStringLiteral("smartTrigger"))
                                                   .toInt());
        }
    }
    _internalPageChange = wasInternal;
    return true;
}

// Records an erasure as one undo step from records marked undo and redo, then puts the redo side
// on the pages itself. A record with both markers goes to both lists, one with neither is ignored.
void ViewController::setEraserUpdate(BPropertiesList propertiesList)
{
    BDocument *document = currentDocument();
    if (!document)
        return;
    BPropertiesList undoRecords;
    BPropertiesList redoRecords;
    for (const BProperties &record : qAsConst(propertiesList)) {
        if (record.value(kUndoMarker, kZero) == kOne)
            undoRecords.append(record);
        if (record.value(kRedoMarker, kZero) == kOne)
            redoRecords.append(record);
    }
    auto *command = new BObjectListUndo(tr("Eraser tool has been used"));
    std::unique_ptr<BObjectListUndo> unpushed(command);
    if (document->pushUndoCommand(command))
        unpushed.release();
    command->setDocument(document);
    command->createUndoPoint(undoRecords, redoRecords);
    // The push's first redo found no document, so the erased state is applied here.
    for (const BProperties &record : qAsConst(redoRecords)) {
        if (record.contains(kPage) || record.contains(kAnimationObjectCreate))
            continue;
        if (!record.contains(kPageId)) {
            qDebug() << "BObject properties lack PageId tag";
            continue;
        }
        BPage *page = document->pageById(record.value(kPageId));
        if (!page)
            continue;
        BObject *object = page->applyProperties(record);
        if (!object)
            continue;
        if (QGraphicsItem *item = object->graphicsItem())
            item->update();
        // Called for its side effect: taking the record notes the present values, so the next edit
        // reports only what changes after the erasure.
        object->properties(0);
    }
}

void ViewController::remoteScreenFrameReceived(QImage frame)
{
    if (!_currentPage || !_view || frame.isNull())
        return;
    PageBackground background;
    // The frame is stretched to the view's size without keeping its aspect ratio, so with the
    // tiled fill below a single copy covers an area as large as the view.
    background.setPixmap(QPixmap::fromImage(
            frame.scaled(_view->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    background.fillMode = PageBackground::TILED;
    _currentPage->setBackground(background);
    updateCurrentPageBackground();
}

void ViewController::setCurrentPageTo(int pageIndex)
{
    BDocument *document = currentDocument();
    if (!document || pageIndex == document->currentPageIndex())
        return;
    document->setCurrentPage(pageIndex);
    setPage(document->currentPage());
}

void ViewController::clearPage()
{
    qDebug() << Q_FUNC_INFO;
    if (_selectRect && _selectRect->isVisible())
        _selectRect->removeSelectedItems();
    if (_currentPage)
        removeSceneObjects(BObjectList(_currentPage->objects()));
}

MindMapManager *ViewController::getMindMapManager()
{
    if (!_mindMapManager)
        _mindMapManager = new MindMapManager(this);
    return _mindMapManager;
}

// Builds a map from the nodes on its page that carry its id, adds its lines to the page and
// registers it. An empty pageId means the current page. If the page is not found, the map is
// registered without nodes.
MindMap *ViewController::createMindMap(QString id, QString pageId)
{
    // The manager owns its maps: a map of the same id registered later replaces this one.
    auto *map = new MindMap(getMindMapManager());
    map->setMindMapId(id);
    if (pageId.isEmpty() && _currentPage)
        pageId = _currentPage->id();
    map->setPageId(pageId);

    BDocument *document = currentDocument();
    BPage *page = document ? document->pageById(pageId) : nullptr;
    if (page) {
        BObjectList nodes;
        for (BObject *object : page->objects()) {
            auto *node = dynamic_cast<BMindMap *>(object);
            if (node && object->objectType() == ToolSelection::T_MINDMAP_NODE
                && node->mindMapId() == id)
                nodes.append(object);
        }
        map->restoreFromNodes(nodes);
        for (BPath *line : map->arrows()) {
            if (!line)
                continue;
            line->setPageId(pageId);
            if (!page->objects().contains(line))
                page->addObject(line);
            // Lines lie just under the nodes: with a map at 10, lines get 9 and nodes 10.
            line->setZValue(map->zValue() - 1);
        }
        for (BObject *node : map->nodes()) {
            if (node->graphicsItem())
                node->graphicsItem()->setZValue(map->zValue());
        }
        // The map goes with its page, since its nodes and lines are objects of that page.
        connect(page, &QObject::destroyed, map, &QObject::deleteLater);
    }
    getMindMapManager()->addMindMap(map);
    return map;
}

void ViewController::restoreMindMaps(BPage *page)
{
    QStringList seen;
    // A copy: making a map adds its connecting lines to the page's list.
    const QList<BObject *> objects = page->objects();
    for (BObject *object : objects) {
        auto *node = dynamic_cast<BMindMap *>(object);
        if (!node || node->mindMapId().isEmpty() || seen.contains(node->mindMapId()))
            continue;
        seen.append(node->mindMapId());
        // A map that already holds this very node is alive and routed.
        if (!getMindMapManager()->findMindMap(node))
            createMindMap(node->mindMapId(), page->id());
    }
}

// Brings maps in line with map records after a change. Records of other types are passed over. A
// map that is not registered is first rebuilt from its nodes, even for a deletion, so that its
// nodes can be found and removed.
void ViewController::updateMindMaps(BPropertiesList records)
{
    for (const BProperties &record : qAsConst(records)) {
        if (record.value(kObjectType) != ToolSelection::toolName(ToolSelection::T_MINDMAP))
            continue;
        MindMap *map = getMindMapManager()->mindMap(record.value(kObjectId));
        if (!map)
            map = createMindMap(record.value(kObjectId), record.value(kPageId));
        if (record.value(QStringLiteral("deleteObject"), kZero) == kOne) {
            // Undo applies these records inside a step that already holds the removals; a
            // second step pushed from within it would break the history.
            BDocument *document = currentDocument();
            const bool recording = document && document->isUndoRecording();
            if (document)
                document->setUndoRecording(false);
            map->deleteAllNodes();
            map->removeArrows();
            if (document)
                document->setUndoRecording(recording);
        } else
            map->applyProperties(record);
    }
}

// A node that belongs to a map meets one of three cases: no map is registered, so one is built
// from all nodes with its id; the map holds this same object, so its lines are told to follow; or
// the map knows the id by another object or not at all, so the node is attached.
void ViewController::mindMapNodesApplied(const BObjectList &nodes)
{
    for (BObject *object : nodes) {
        auto *node = dynamic_cast<BMindMap *>(object);
        if (!node || node->mindMapId().isEmpty())
            continue;
        MindMap *map = getMindMapManager()->mindMap(node->mindMapId());
        if (!map) {
            createMindMap(node->mindMapId(), node->pageId());
            continue;
        }
        // The pointer is compared, not just the id: undo may have recreated the node as a new
        // object, and the map must then take the new one.
        if (map->nodesById().value(node->objectId()) == node) {
            // A node already in its map may have moved: its lines follow.
            emit node->itemMoved();
            continue;
        }
        map->reattachNode(node);
        if (node->graphicsItem())
            node->graphicsItem()->setZValue(map->zValue());
    }
}

// Puts a finished map on the current page as one undo step: ownership and registration first, then
// lines, then nodes, and last the records of nodes and map together.
void ViewController::addMindMapToScene(MindMap *map)
{
    BDocument *document = currentDocument();
    if (!map || !_currentPage || !document)
        return;
    map->setPageId(_currentPage->id());
    // The board keeps the map from now on, until its page goes.
    map->setParent(getMindMapManager());
    connect(_currentPage, &QObject::destroyed, map, &QObject::deleteLater, Qt::UniqueConnection);
    getMindMapManager()->addMindMap(map);
    // Lines first, beneath the nodes; none of them is reported on its own.
    for (BPath *line : map->arrows()) {
        if (line && !_currentPage->objects().contains(line))
            addToCurrentPage(line, true);
    }
    BPropertiesList oldRecords;
    BPropertiesList newRecords;
    for (BObject *node : map->nodes()) {
        if (!_currentPage->objects().contains(node))
            addToCurrentPage(node, true);
        // Set before the node's record is taken, so the record carries the map id.
        if (auto *mindMapNode = dynamic_cast<BMindMap *>(node))
            mindMapNode->setMindMapId(map->mindMapId());
        if (node->graphicsItem())
            node->graphicsItem()->setZValue(map->zValue());
        const BProperties newRecord = node->properties(0);
        oldRecords.append(node->takeUndoProperties());
        newRecords.append(newRecord);
    }
    _currentItem = nullptr;
    // The old state of a new map is its absence. On undo this record reaches updateMindMaps, which
    // removes the nodes and lines.
    oldRecords.append({{kObjectId, map->mindMapId()},
                       {kObjectType, ToolSelection::toolName(ToolSelection::T_MINDMAP)},
                       {QStringLiteral("deleteObject"), kOne}});
    newRecords.append(map->toPropertiesList());
    recordObjectEdit(oldRecords, newRecords, false);
}

BPage *ViewController::pageById(const QString &id) const
{
    BDocument *document = currentDocument();
    return document ? document->pageById(id) : nullptr;
}

// Finds the map by the node itself, then by the id the node carries, and rebuilds it if neither is
// registered; then the map lets go of the node.
void ViewController::onMindMapNodeRemoved(BObject *node)
{
    if (!node)
        return;
    auto *mindMapNode = dynamic_cast<BMindMap *>(node);
    const QString mapId = mindMapNode ? mindMapNode->mindMapId() : QString();
    MindMap *map = getMindMapManager()->findMindMap(node);
    if (!map && !mapId.isEmpty())
        map = getMindMapManager()->mindMap(mapId);
    if (!map)
        map = createMindMap(mapId, node->pageId());
    map->forgetNode(node);
}

void ViewController::forgetMindMapNode(BObject *object)
{
    onMindMapNodeRemoved(object);
}
