/*
 * Records page additions and removals as two mirrored lists, one replayed by redo and one by undo,
 * and leaves the replay itself to the base class. The callers of appendPageRecords() choose the
 * direction by the order in which they pass the lists. Records have to be taken while the page and
 * its objects still exist.
 */
#include "bpageundo.h"

#include "bdocument.h"
#include "bpage.h"

#include <QDebug>

namespace {
const QString kPageId = QStringLiteral("pageId");
const QString kDeletePage = QStringLiteral("deletePage");
const QString kOne = QStringLiteral("1");

// The page and its objects go into `present` (the list that brings them back), their removal
// into `absent`: an added page is present on redo, a removed one on undo.
void appendPageRecords(const BProperties &pageRecord, BPage *page, BPropertiesList &present,
                       BPropertiesList &absent)
{
    BProperties removal = pageRecord;
    removal.insert(kDeletePage, kOne);
    // The page's record goes in ahead of its objects' records, which refer to that page.
    present.append(pageRecord);
    absent.append(removal);
    const QList<BObject *> objects = page->objects();
    for (BObject *object : objects) {
        // BPath, for one, fills its record through insertIfChanged(), so the tracking is reset to
        // get a record that does not depend on earlier ones.
        object->clearTrackedProperties();
        present.append(object->properties(0));
        absent.append(BObject::deletionProperties(object->objectId(), page->id()));
    }
}
} // namespace

BPageUndo::BPageUndo(const QString &text, QUndoCommand *parent)
    : BObjectListUndo(text, parent)
{
}

void BPageUndo::recordAddedPage(BPage *page)
{
    if (!page || !document())
        return;
    const BPropertiesList pageRecords = document()->pageProperties(page);
    if (!pageRecords.isEmpty())
        appendPageRecords(pageRecords.first(), page, redoRecords(), undoRecords());
}

void BPageUndo::recordRemovedPage(BPage *page)
{
    if (!page || !document())
        return;
    const BPropertiesList pageRecords = document()->pageProperties(page);
    if (!pageRecords.isEmpty())
        appendPageRecords(pageRecords.first(), page, undoRecords(), redoRecords());
}

void BPageUndo::recordRemovedPages(const BPropertiesList &pageRecords, const BProperties &addedPage)
{
    if (!document())
        return;
    for (const BProperties &record : pageRecords) {
        // A record whose page the document no longer finds is passed over.
        if (BPage *page = document()->pageById(record.value(kPageId)))
            appendPageRecords(record, page, undoRecords(), redoRecords());
    }
    if (!addedPage.isEmpty()) {
        // The blank page runs against the removed ones: redo adds it, undo takes it away.
        BProperties removal = addedPage;
        removal.insert(kDeletePage, kOne);
        redoRecords().append(addedPage);
        undoRecords().append(removal);
    }
}

bool BPageUndo::checkLists()
{
    QStringList problems;
    if (!document())
        problems.append(QStringLiteral("BDocument is not set in BObjectListUndo"));
    if (undoRecords().isEmpty() || redoRecords().isEmpty())
        problems.append(QStringLiteral("Page properties and page lists are not set in BPageUndo"));
    if (problems.isEmpty())
        return true;
    if (!isFirstCall())
        qDebug().noquote() << problems.join(QStringLiteral(" and "));
    return false;
}

void BPageUndo::redo()
{
    // QUndoStack::push() calls redo() at once. With incomplete lists that first call only clears
    // the mark, and checkLists() logs the problems from the next call on.
    if (checkLists())
        BObjectListUndo::redo();
    else
        clearFirstCall();
}

void BPageUndo::undo()
{
    if (checkLists())
        BObjectListUndo::undo();
}
