#include "bobjectlistundo.h"

#include "bdocument.h"
#include "bpage.h"
#include "settings.h"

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
const QString kListSeparator = QStringLiteral("\n--------------------------\n");
} // namespace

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
    m_undoRecords = undoRecords;
    m_redoRecords = redoRecords;
}

bool BObjectListUndo::checkDocument()
{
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
    applyPageProperties(records);
    applyObjectProperties(records);
    if (m_document)
        emit m_document->previewUpdateRequest();
}

void BObjectListUndo::applyPageProperties(const BPropertiesList &records)
{
    BDocument *document = m_document;
    // The page operations below would record commands of their own otherwise.
    document->setUndoRecording(false);
    QString placeholderId;
    QList<int> currentCandidates;
    for (const BProperties &record : records) {
        if (!record.contains(kPage))
            continue;
        const QString pageId = record.value(kPageId);
        const QString group = record.value(kPageGroup);
        if (record.value(kDeletePage) == kOne) {
            BPage *placeholder = document->removePage(pageId);
            placeholderId = placeholder ? placeholder->id() : QString();
            continue;
        }
        BPage *page = document->pageById(pageId);
        if (!page)
            page = document->addPage(pageId, group);
        if (!page)
            continue;
        if (record.value(kPageTitle) != page->title())
            page->setTitle(record.value(kPageTitle));
        if (group != page->pageGroup())
            page->setPageGroup(group);
        page->setBackgroundProperties(record);
        emit Settings::instance()->updateCurrentPageBackground();
        if (record.contains(kPageIndex)) {
            const int index = record.value(kPageIndex).toInt();
            const int present = document->pageIndex(pageId);
            if (index != present)
                document->movePage(present, index);
            if (record.value(kCurrentPage, QStringLiteral("0")) == kOne)
                currentCandidates.append(index);
        }
    }
    if (currentCandidates.size() == 1 && currentCandidates.first() != document->currentPageIndex())
        document->setCurrentPage(currentCandidates.first());
    // A list that first removed the last page and then added others keeps no blank page.
    if (!placeholderId.isEmpty())
        document->removePage(placeholderId);
    document->setUndoRecording(true);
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
    for (const BProperties &record : records) {
        if (record.contains(kPage) || record.contains(kAnimationObjectCreate))
            continue;
        // Mind maps are the controller's to rebuild.
        if (record.value(kObjectType) == kMindMapType)
            continue;
        const QString pageId = record.value(kPageId);
        if (!pageId.isEmpty() && !touchedPages.contains(pageId))
            touchedPages.append(pageId);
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
    }
    document->requestPreviewsUpdate(touchedPages);
}
