#include "bpageundo.h"

#include "bdocument.h"
#include "bpage.h"

#include <QDebug>

namespace {
const QString kObjectId = QStringLiteral("objectId");
const QString kPageId = QStringLiteral("pageId");
const QString kDeletePage = QStringLiteral("deletePage");
const QString kOne = QStringLiteral("1");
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
    if (pageRecords.isEmpty())
        return;
    BProperties removal = pageRecords.first();
    removal.insert(kDeletePage, kOne);
    redoRecords().append(pageRecords.first());
    undoRecords().append(removal);

    const QList<BObject *> objects = page->objects();
    for (BObject *object : objects) {
        object->clearTrackedProperties();
        const BProperties record = object->properties(0);
        undoRecords().append(
                BObject::deletionProperties(record.value(kObjectId), record.value(kPageId)));
        redoRecords().append(record);
    }
}

void BPageUndo::recordRemovedPage(BPage *page)
{
    if (!page || !document())
        return;
    const BPropertiesList pageRecords = document()->pageProperties(page);
    if (pageRecords.isEmpty())
        return;
    BProperties removal = pageRecords.first();
    removal.insert(kDeletePage, kOne);
    undoRecords().append(pageRecords.first());
    redoRecords().append(removal);
    const QList<BObject *> objects = page->objects();
    for (BObject *object : objects) {
        object->clearTrackedProperties();
        undoRecords().append(object->properties(0));
        redoRecords().append(BObject::deletionProperties(object->objectId(), page->id()));
    }
}

void BPageUndo::recordRemovedPages(const BPropertiesList &pageRecords, const BProperties &addedPage)
{
    if (!document())
        return;
    for (const BProperties &record : pageRecords) {
        BPage *page = document()->pageById(record.value(kPageId));
        if (!page)
            continue;
        BProperties removal = record;
        removal.insert(kDeletePage, kOne);
        undoRecords().append(record);
        redoRecords().append(removal);
        const QList<BObject *> objects = page->objects();
        for (BObject *object : objects) {
            object->clearTrackedProperties();
            undoRecords().append(object->properties(0));
            redoRecords().append(BObject::deletionProperties(object->objectId(), page->id()));
        }
    }
    if (!addedPage.isEmpty()) {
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
