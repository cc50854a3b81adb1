/*
 * Replays lists of property records on a document to undo or redo an edit. createUndoPoint(),
 * setPropertyLists() or the add methods fill the two lists, setDocument() binds the command, and
 * undo() or redo() sends one list through apply(). Three passes then read the same list, each
 * picking its own records: pages, objects, animations. The edit is already made when the command
 * is pushed, so the document is to be bound after the push; bound earlier, the push would apply
 * the redo list again.
 */
#include "bobjectlistundo.h"

#include "bdocument.h"
#include "bobject.h"
#include "bpage.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "smartanimationinterface.h"

#include <QDebug>
#include <QGraphicsItem>

namespace {
const QString kPage = QStringLiteral("page");
const QString kPageId = QStringLiteral("pageId");
const QString kPageGroup = QStringLiteral("pageGroup");
const QString kPageTitle = QStringLiteral("pageTitle");
const QString kPageIndex = QStringLiteral("pageIndex");
const QString kCurrentPage = QStringLiteral("currentPage");
const QString kDeletePage = QStringLiteral("deletePage");
const QString kAnimationObjectCreate = QStringLiteral("animationObjectCreate");
const QString kObjectType = QStringLiteral("objectType");
const QString kMindMapType = QStringLiteral("T_MINDMAP");
const QString kOne = QStringLiteral("1");
const QString kObjectId = QStringLiteral("objectId");
const QString kValue = QStringLiteral("value");
const QString kUndoMarker = QStringLiteral("undo");
const QString kRedoMarker = QStringLiteral("redo");
const QString kUndoIndex = QStringLiteral("undoIdx");
const QString kListSeparator = QStringLiteral("\n--------------------------\n");
// The fallback for documents without hooks of their own. It can be null, so each use of hooks()
// tests the result.
BObjectListUndo::BoardHooks *g_boardHooks = nullptr;
} // namespace

void BObjectListUndo::setBoardHooks(BoardHooks *hooks)
{
    g_boardHooks = hooks;
}

BDocument *BObjectListUndo::document() const
{
    return m_document;
}

BObjectListUndo::BoardHooks *BObjectListUndo::hooks() const
{
    // A split board's document has hooks of its own: its passes never reach the main board.
    if (m_document && m_document->undoHooks())
        return m_document->undoHooks();
    return g_boardHooks;
}

BObjectListUndo::BObjectListUndo(const QString &text, QUndoCommand *parent)
    : QUndoCommand(text, parent)
{
    qDebug().noquote() << QStringLiteral("New undo command: ") + text;
}

BObjectListUndo::~BObjectListUndo() = default;

void BObjectListUndo::setDocument(BDocument *document)
{
    m_document = document;
}

void BObjectListUndo::setPropertyLists(const BPropertiesList &undoRecords,
                                       const BPropertiesList &redoRecords)
{
    // Stored exactly as given: unlike in createUndoPoint(), empty records are not turned into
    // deletions.
    m_undoRecords = undoRecords;
    m_redoRecords = redoRecords;
}

bool BObjectListUndo::checkDocument()
{
    // A missing document is expected while m_firstCall is set and goes unlogged. Once redo() has
    // cleared the flag, a call without a document is logged.
    if (m_document) {
        m_firstCall = false;
        return true;
    }
    if (!m_firstCall)
        qDebug() << "BDocument is not set in BObjectListUndo";
    return false;
}

void BObjectListUndo::redo()
{
    if (!checkDocument()) {
        // The push runs redo before the caller binds the command; the edit is made already.
        m_firstCall = false;
        return;
    }
    apply(m_redoRecords, "Redo: ");
}

void BObjectListUndo::undo()
{
    if (!checkDocument())
        return;
    apply(m_undoRecords, "Undo: ");
}

void BObjectListUndo::apply(const BPropertiesList &records, const char *direction)
{
    qDebug().noquote() << QString::fromLatin1(direction) + text() << this;
    BoardHooks *board = hooks();
    // The value returned here goes back to finishApply() after the last pass, so no return may
    // slip in between the two.
    const bool previous = board ? board->beginApply() : false;
    // The order matters. Object records whose page is not found are dropped, so a restored page
    // must exist before its objects, and the animation pass looks up objects that the object pass
    // may just have brought back.
    applyPageProperties(records);
    applyObjectProperties(records);
    applyAnimationProperties(records);
    if (board)
        board->finishApply(previous);
    if (m_document)
        emit m_document->previewUpdateRequest();
}

void BObjectListUndo::applyPageProperties(const BPropertiesList &records)
{
    BDocument *document = m_document;
    // The page operations below would record commands of their own otherwise.
    const bool wasRecording = document->isUndoRecording();
    document->setUndoRecording(false);
    QString placeholderId;
    QList<int> currentCandidates;
    bool anyPage = false;
    for (const BProperties &record : records) {
        if (!record.contains(kPage))
            continue;
        anyPage = true;
        const QString pageId = record.value(kPageId);
        const QString group = record.value(kPageGroup);
        // removePage() can return a blank page that took the place of the last one. Only its id is
        // kept, so that the page can be removed once the whole list has run.
        if (record.value(kDeletePage) == kOne) {
            BPage *placeholder = document->removePage(pageId);
            placeholderId = placeholder ? placeholder->id() : QString();
            continue;
        }
        // An existing page is reused and a missing one is added under its old id, so the same kind
        // of record serves to edit a page and to bring it back.
        BPage *page = document->pageById(pageId);
        if (!page)
            page = document->addPage(pageId, group);
        if (!page)
            continue;
        // A page record is taken as complete: a missing title or group reads as empty and clears
        // the one the page has.
        if (record.value(kPageTitle) != page->title())
            page->setTitle(record.value(kPageTitle));
        if (group != page->pageGroup())
            document->setPageGroup(page, group);
        page->setBackgroundProperties(record);
        emit Settings::instance()->updateCurrentPageBackground();
        if (record.contains(kPageIndex)) {
            const int index = record.value(kPageIndex).toInt();
            // Looked up anew for each record, because earlier moves shift the other pages. With
            // pages A, B, C, a record that puts C at 0 gives C, A, B, and a following record for A
            // at 1 then finds it in place.
            const int present = document->pageIndex(pageId);
            if (index != present)
                document->movePage(present, index);
            if (record.value(kCurrentPage, QStringLiteral("0")) == kOne)
                currentCandidates.append(index);
        }
    }
    // The current page changes only if exactly one record claims it; with none or several it
    // stays. This waits until the loop has finished moving pages.
    if (currentCandidates.size() == 1 && currentCandidates.first() != document->currentPageIndex())
        document->setCurrentPage(currentCandidates.first());
    // A list that first removed the last page and then added others keeps no blank page.
    if (!placeholderId.isEmpty())
        document->removePage(placeholderId);
    // Only a list that changed pages rebuilds the board's page list: that closes the
    // property editor and redraws every preview, which an object edit must not do.
    if (anyPage && hooks())
        hooks()->pagesApplied();
    // Back to what the caller had: a pass run while recording was off must not switch it on.
    document->setUndoRecording(wasRecording);
}

void BObjectListUndo::applyObjectProperties(const BPropertiesList &records)
{
    BDocument *document = m_document;
    // Page records carry whole background pictures; the log shows what happens to objects.
    BPropertiesList objectRecords;
    for (const BProperties &record : records) {
        if (!record.contains(kPage))
            objectRecords.append(record);
    }
    qDebug().noquote() << kListSeparator << objectRecords << kListSeparator;
    QStringList touchedPages;
    BPropertiesList mindMaps;
    QList<BObject *> mindMapNodes;
    for (const BProperties &record : records) {
        if (record.contains(kPage) || record.contains(kAnimationObjectCreate))
            continue;
        // Mind maps are the board's to rebuild.
        if (record.value(kObjectType) == kMindMapType) {
            mindMaps.append(record);
            continue;
        }
        // Each page is noted once, however many of its objects change, for the preview request at
        // the end.
        const QString pageId = record.value(kPageId);
        if (!pageId.isEmpty() && !touchedPages.contains(pageId))
            touchedPages.append(pageId);
        // Tests for the key itself, so an empty record ends here and changes nothing.
        if (!record.contains(kPageId)) {
            qDebug() << "BObject properties lack PageId tag";
            continue;
        }
        BPage *page = document->pageById(pageId);
        if (!page)
            continue;
        BObject *object = page->applyProperties(record);
        if (!object)
            continue;
        if (QGraphicsItem *item = object->graphicsItem())
            item->update();
        // The applied values become the last reported ones, so the next report starts here.
        object->properties(0);
        // Nodes are gathered and handed over after the loop, so the board sees them with all
        // records of the list applied. It gets the nodes before the mind maps.
        if (object->objectType() == ToolSelection::T_MINDMAP_NODE && !mindMapNodes.contains(object))
            mindMapNodes.append(object);
    }
    if (!mindMapNodes.isEmpty() && hooks())
        hooks()->mindMapNodesApplied(mindMapNodes);
    if (!mindMaps.isEmpty() && hooks())
        hooks()->mindMapsApplied(mindMaps);
    document->requestPreviewsUpdate(touchedPages);
}

void BObjectListUndo::applyAnimationProperties(const BPropertiesList &records)
{
    BDocument *document = m_document;
    for (const BProperties &record : records) {
        if (!record.contains(kAnimationObjectCreate))
            continue;
        BPage *page = document->pageById(record.value(kPageId));
        if (!page)
            continue;
        // Any value other than "1" stops the animations of the listed objects, and such a record
        // needs no option values.
        const bool create = record.value(kAnimationObjectCreate) == kOne;
        // The value holds type, speed, trigger, repeat and direction in that order. "2;1;0;3;4"
        // gives type 2, speed 1, trigger 0, repeat 3 and direction 4, while "2;1;0" has only three
        // parts and is skipped, since at(4) would be out of range.
        const QStringList values = record.value(kValue).split(QLatin1Char(';'));
        if (create && values.size() < 5)
            continue;
        // One record can name several objects, which then all get the same options.
        const QStringList ids = record.value(kObjectId).split(QLatin1Char(';'));
        for (const QString &id : ids) {
            BObject *object = page->objectById(id);
            if (!object)
                continue;
            if (!create) {
                if (object->animation())
                    object->animation()->stop();
                continue;
            }
            // Does nothing if the object already has an animation, whose options are then
            // overwritten. An object without a graphics item still has none afterwards and is
            // skipped.
            object->createAnimation();
            if (!object->animation())
                continue;
            BProperties options;
            // Going through toInt() turns a part that is not a number into 0.
            options.insert(QStringLiteral("smartType"), QString::number(values.at(0).toInt()));
            options.insert(QStringLiteral("smartSpeed"), QString::number(values.at(1).toInt()));
            options.insert(QStringLiteral("smartTrigger"), QString::number(values.at(2).toInt()));
            options.insert(QStringLiteral("smartRepeat"), QString::number(values.at(3).toInt()));
            options.insert(QStringLiteral("smartDirection"), QString::number(values.at(4).toInt()));
            object->animation()->setProperties(options);
        }
    }
}

void BObjectListUndo::createUndoPoint(const BPropertiesList &undoRecords,
                                      const BPropertiesList &redoRecords)
{
    // A command can gather several undo points, so new records start at an offset. With 2 undo and
    // 3 redo records already stored, the first new pair lies at 2 and 3.
    const int undoBase = m_undoRecords.size();
    const int redoBase = m_redoRecords.size();
    m_undoRecords.append(undoRecords);
    m_redoRecords.append(redoRecords);
    // Records pair up by position, so both lists must name their objects in the same order. An
    // empty undo record means that the object did not exist before, so undoing has to delete it.
    // Records beyond the shorter list have no partner and stay as given.
    for (int i = 0; i < undoRecords.size() && i < redoRecords.size(); ++i) {
        if (undoRecords.at(i).isEmpty())
            markCreated(undoBase + i, redoBase + i);
    }
    // The reverse case: an empty redo record means that the edit removed the object. The test
    // reads the caller's lists, because the loop above may have filled in stored records.
    for (int i = 0; i < redoRecords.size() && i < undoRecords.size(); ++i) {
        if (redoRecords.at(i).isEmpty())
            markDeleted(undoBase + i, redoBase + i);
    }
    QStringList ids;
    for (const BPropertiesList *list : {&undoRecords, &redoRecords}) {
        for (const BProperties &record : *list) {
            const QString id = record.value(kObjectId);
            if (!id.isEmpty() && !ids.contains(id))
                ids.append(id);
        }
    }
    qDebug().noquote() << QStringLiteral("Undo point created for objects: ")
                                  + ids.join(QStringLiteral(", "))
                       << text() << this;
}

void BObjectListUndo::markCreated(int undoIndex, int redoIndex)
{
    // The id and page come from the redo record, as the undo record is empty.
    // BObject::properties() puts both into each record it builds.
    const BProperties &created = m_redoRecords.at(redoIndex);
    m_undoRecords[undoIndex]
            = BObject::deletionProperties(created.value(kObjectId), created.value(kPageId));
}

void BObjectListUndo::markDeleted(int undoIndex, int redoIndex)
{
    // Here the undo record supplies the id and page, and it stays unchanged in its own list.
    const BProperties &deleted = m_undoRecords.at(undoIndex);
    m_redoRecords[redoIndex]
            = BObject::deletionProperties(deleted.value(kObjectId), deleted.value(kPageId));
}

void BObjectListUndo::addUndoProperties(const BProperties &record)
{
    BProperties stored = record;
    // The marker and index are bookkeeping of the incoming record, not object state, so they are
    // taken out of the copy before it can be replayed.
    stored.remove(kUndoMarker);
    stored.remove(kUndoIndex);
    m_undoRecords.append(stored);
}

void BObjectListUndo::addRedoProperties(const BProperties &record)
{
    // Works on a copy, so the caller's record keeps its marker and index.
    BProperties stored = record;
    stored.remove(kRedoMarker);
    stored.remove(kUndoIndex);
    m_redoRecords.append(stored);
}

QString BObjectListUndo::toDebugString() const
{
    // "Old" lists the undo records and "New" the redo records. The two can differ in length, so
    // entries are told apart by object id and not by position.
    QString dump = QStringLiteral("Text: ") + text() + QStringLiteral("\n###\n Old: \n");
    for (const BProperties &record : m_undoRecords)
        dump += QStringLiteral("Object: ") + record.value(kObjectId) + QStringLiteral("\n")
                + propertiesToDebugString(record, 0) + QStringLiteral("\n");
    dump += QStringLiteral("\n###\n New:\n");
    for (const BProperties &record : m_redoRecords)
        dump += QStringLiteral("Object: ") + record.value(kObjectId) + QStringLiteral("\n")
                + propertiesToDebugString(record, 0) + QStringLiteral("\n");
    return dump + QStringLiteral("\n");
}
