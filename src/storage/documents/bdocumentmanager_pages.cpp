/*
 * Applies page changes that arrive as property records, and drops pages and objects missing from a
 * given list of ids. A record names its page by id and can delete it, create it, move it, change
 * its properties or make it current. While pages are added or removed here, m_pagesReplacing is
 * set and goes back to its former value on leaving.
 */
#include "bdocumentmanager.h"

#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"

#include <QScopedValueRollback>

namespace {
const QString kPageId = QStringLiteral("pageId");
const QString kDeletePage = QStringLiteral("deletePage");
const QString kCurrentPage = QStringLiteral("currentPage");
const QString kPageIndex = QStringLiteral("pageIndex");
const QString kPageGroup = QStringLiteral("pageGroup");
const QString kDefaultGroup = QStringLiteral("Default");
const QString kOne = QStringLiteral("1");
} // namespace

// Returns whether the record asked for its page to become current; a record without a page id
// changes nothing and gives false.
bool BDocumentManager::applyPageProperties(const BProperties &record, bool noUndo)
{
    // Change sets are the other side's steps, not the user's: nothing here is undone.
    Q_UNUSED(noUndo)
    const QString pageId = record.value(kPageId);
    if (pageId.isEmpty())
        return false;
    BDocument *current = m_currentDocument;
    const QScopedValueRollback<bool> replacing(m_pagesReplacing, true);
    const bool wasRecording = current->isUndoRecording();
    current->setUndoRecording(false);

    const bool deleting = record.value(kDeletePage, QStringLiteral("0")) == kOne;
    // Deletion wins: a record with both flags set does not select the page it removes.
    const bool makeCurrent = !deleting && record.value(kCurrentPage) == kOne;
    // Without a pageIndex the value is -1, which leaves the page where it is.
    const int targetIndex = record.value(kPageIndex, QStringLiteral("-1")).toInt();

    BPage *target = m_boardDocument->pageById(pageId);
    BProperties applied = record;
    if (target && deleting) {
        current->removePage(pageId);
    } else if (!deleting) {
        if (!target) {
            // A new page's record must not take it out of the group it was added to.
            if (applied.value(kPageGroup).isEmpty())
                applied.insert(kPageGroup, kDefaultGroup);
            target = m_boardDocument->addPage(pageId, applied.value(kPageGroup));
        }
        const int index = m_boardDocument->pageIndex(pageId);
        // For example, a page at index 0 whose record says 2 leads to movePage(0, 2); a record
        // saying 0 moves nothing.
        if (targetIndex >= 0 && targetIndex != index)
            current->movePage(index, targetIndex);
        target->setProperties(applied);
        if (makeCurrent)
            current->setCurrentPageById(pageId);
    }

    // Puts back the earlier state instead of plain true, so recording that the caller had switched
    // off stays off.
    current->setUndoRecording(wasRecording);
    return makeCurrent;
}

// An empty list removes every page that pages() returns.
void BDocumentManager::removePagesNotIn(const QStringList &pageIds)
{
    const QScopedValueRollback<bool> replacing(m_pagesReplacing, true);
    // The loop runs over its own list, since removePage() changes the document's pages meanwhile.
    const QList<BPage *> pages = m_boardDocument->pages();
    for (BPage *page : pages) {
        if (!pageIds.contains(page->id()))
            m_boardDocument->removePage(page->id());
    }
}

// The ids count for the whole document: an object stays if its id is listed, whichever page holds
// it.
void BDocumentManager::removeObjectsNotIn(const QStringList &objectIds)
{
    const QList<BPage *> pages = m_boardDocument->pages();
    for (BPage *page : pages) {
        const QList<BObject *> objects = page->objectList(false, false);
        for (BObject *object : objects) {
            if (!objectIds.contains(object->objectId()))
                page->removeObject(object, true);
        }
    }
}
