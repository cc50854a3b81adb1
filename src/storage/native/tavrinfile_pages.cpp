/*
 * Turns the document's pages into an XML page description and reads such a description back,
 * either replacing the open document or adding pages to it. Saving first gathers plain records
 * from the pages and then writes those out. Loading takes two steps that share m_scan and
 * m_pagesToRead: checkContent scans the content, then parseContent uses that scan to add pages
 * whose objects are built later, or reads the XML from start to end when no usable scan is left.
 * Both ways share the helpers for metadata, new pages and notes.
 */
#include "tavrinfile.h"

#include "base/documentbudget.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "openedpackage.h"
#include "pagecontentreader.h"
#include "pagedescriptionscan.h"
#include "pagedescriptionstream.h"
#include "records/toolselection.h"
#include "storage/documents/damagedcontent.h"
#include "storage/documents/notesaccess.h"
#include "tavrinfile_savepage.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QXmlStreamReader>

namespace {
const QString kMetadata = QStringLiteral("metadata");
const QString kStorage = QStringLiteral("storage");
const QString kInternal = QStringLiteral("internal");
const QString kPage = QStringLiteral("page");
const QString kActions = QStringLiteral("actions");
const QString kObject = QStringLiteral("BObject");
const QString kNotes = QStringLiteral("notes");
const QString kPageId = QStringLiteral("pageId");
const QString kPageGroup = QStringLiteral("pageGroup");
const QString kDefaultGroup = QStringLiteral("Default");
} // namespace

// Writing.

QByteArray TavrinFile::pageDescription(MediaPackList *media)
{
    return writePageDescription(pageRecords(media));
}

PageRecords TavrinFile::pageRecords(MediaPackList *media)
{
    PageRecords records;
    const QStringList keys = metadataKeys();
    for (const QString &key : keys)
        records.metadata.append({key, metadata(key).toString()});
    records.internalStorage = isInternalStorage();
    TavrinFile_SavePage savePage(&records, media);
    // The policy must be set before the pages are visited, because savePage hands it to the object
    // saver of each page as it goes. With no document the media folder is empty.
    savePage.setLinkedFilePolicy(document() ? document()->mediaFolder() : QString(),
                                 externalReferencesAllowed());
    forEachPage(savePage);
    NotesAccess *notes = NotesAccess::registered();
    // Notes enter the records only when a notebook is registered, wants them saved and has some.
    if (notes && notes->saveNotes() && notes->hasNotes()) {
        records.hasNotes = true;
        records.notes = notes->notesData();
    }
    return records;
}

QByteArray TavrinFile::writePageDescription(const PageRecords &records)
{
    return PageDescriptionStream::writeAll(records);
}

// Reading.

BProperties TavrinFile::readAttributes(const QXmlStreamReader &reader)
{
    return PageContentReader::readAttributes(reader);
}

// Returns an empty string when the load may go on, otherwise the problem. Although const, it
// leaves the scan and the page count behind for parseContent and its progress reports.
QString TavrinFile::checkContent(const QByteArray &content) const
{
    const BDocument *target = document();
    // An inserted file shares the page limit with the pages already there: with 10 pages open, the
    // room is the maximum less 10. A replacing file gets the full limit.
    const int room = BDocument::maximumPageCount
                     - (replacesDocument() || !target ? 0 : target->pageCount());
    // Only a document that replaces the open one is built page by page.
    m_scan = std::make_shared<PageDescriptionScan>();
    const QString problem
            = m_scan->scan(content, QFileInfo(fileName()).fileName(), room, replacesDocument());
    m_pagesToRead = m_scan->pageCount();
    // A description that breaks off after its first page is read as a whole up to the fault,
    // which the load then tells of.
    const int readable = m_scan->pagesBeforeFault();
    // Dropping the scan sends parseContent through the whole content, where the fault is met again
    // and reported. If the readable pages do not fit the room, the problem is returned instead.
    if (!problem.isEmpty() && readable > 0 && readable <= room) {
        qWarning().noquote() << problem;
        m_scan.reset();
        m_pagesToRead = readable;
        return QString();
    }
    return problem;
}

void TavrinFile::parseContent(const QByteArray &content, bool clearDocument)
{
    // Moving the scan out empties the member, so one scan serves one load.
    const std::shared_ptr<PageDescriptionScan> scan = std::move(m_scan);
    // The scan is used only if it was made from this very buffer, which the data address tells
    // without comparing bytes. Equal text at another address is simply read as a whole.
    if (clearDocument && scan && scan->isSplit()
        && scan->content().constData() == content.constData())
        parseScannedPages(scan);
    else
        parseWholeContent(content, clearDocument);
}

// Adds pages with their attributes only; a callback on the page reads its objects later. The
// callbacks hold the scan, the reader and the budget by shared pointer, so these outlive this
// method, while the document is watched through a QPointer because it may be gone by then.
void TavrinFile::parseScannedPages(const std::shared_ptr<PageDescriptionScan> &scan)
{
    for (const QXmlStreamAttributes &attributes : scan->metadata())
        readMetadata(attributes);
    // A negative value leaves the document's storage mode as it is. This must come before the
    // reader copies the mode below.
    if (scan->internalStorage() >= 0)
        setInternalStorage(scan->internalStorage() != 0);
    auto reader = std::make_shared<PageContentReader>(document(), m_package,
                                                      externalReferencesAllowed());
    reader->setInternalStorage(isInternalStorage());
    reader->setMarkReported(true);

    QSet<QString> takenIds = takenPageIds();
    const QPointer<BDocument> owner = document();
    // Taken during the load, since the callbacks may run when this budget is no longer the current
    // one.
    const std::shared_ptr<DocumentBudget> budget = DocumentBudget::currentShared();
    BPage *page = nullptr;
    int pagesRead = 0;
    for (int index = 0; index < scan->pages().size(); ++index) {
        if (!reportLoadProgress(pagesRead, m_pagesToRead))
            break;
        page = addPage(scan->pages().at(index).attributes, &takenIds);
        page->setPendingContent(
                [scan, reader, owner, index, budget](BPage *target) {
                    // A page built when it is first shown still spends the budget of its document.
                    const DocumentBudget::Scope budgetScope(budget, DocumentBudget::PageShown);
                    // Building a page is no step of the user's.
                    const bool recording = owner && owner->isUndoRecording();
                    if (owner)
                        owner->setUndoRecording(false);
                    reader->readPage(scan->pageDocument(index), target);
                    // The earlier state is put back rather than recording switched on, so
                    // recording that was already off stays off.
                    if (owner)
                        owner->setUndoRecording(recording);
                },
                scan->pages().at(index).objects);
        ++pagesRead;
    }
    for (const QXmlStreamAttributes &attributes : scan->notes())
        readNotes(attributes);
    if (page) {
        // The last page read is the current one, and it is shown at once.
        document()->setCurrentPage(document()->pages().indexOf(page));
        page->buildPendingContent();
    }
    // The loop reports before each page, so for three pages it gives 0, 1 and 2; this last report
    // gives 3.
    if (!isLoadCancelled())
        reportLoadProgress(pagesRead, m_pagesToRead);
    if (page)
        document()->buildPendingPagesLater();
}

// Reads the XML in one pass and builds objects at once. The variable page stays set after a page's
// end tag, so actions and objects that follow belong to the page begun last.
void TavrinFile::parseWholeContent(const QByteArray &content, bool clearDocument)
{
    BPage *page = nullptr;
    bool inPage = false;
    int pagesRead = 0;
    QSet<QString> takenIds = takenPageIds();
    // An inserted file's storage mode and metadata are its own, not the document's.
    PageContentReader objects(document(), m_package, externalReferencesAllowed());
    objects.setInternalStorage(clearDocument ? isInternalStorage() : true);
    objects.setMarkReported(clearDocument);
    QXmlStreamReader reader(content);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == kPage)
            inPage = false;
        if (token != QXmlStreamReader::StartElement) {
            // A fault met at the notes element still hands over its attributes, and the check
            // after the loop gives no damage notice for it.
            if (reader.hasError() && reader.name() == kNotes)
                readNotes(reader.attributes());
            continue;
        }
        const QStringRef name = reader.name();
        if (name == kMetadata) {
            if (!clearDocument)
                continue;
            readMetadata(reader.attributes());
        } else if (name == kStorage) {
            const bool internalStorage = reader.attributes().value(kInternal).toInt() != 0;
            // Objects read from here on follow this mode. For an inserted file only the object
            // reader changes; the document keeps its own mode.
            objects.setInternalStorage(internalStorage);
            if (clearDocument)
                setInternalStorage(internalStorage);
        } else if (name == kPage) {
            if (inPage) {
                qDebug() << "Page element inside a page skipped, line" << reader.lineNumber();
                // This also consumes the inner end tag, so inPage stays true for the outer page.
                reader.skipCurrentElement();
                continue;
            }
            inPage = true;
            // Between pages the user may see how far the load is, or stop it.
            if (!reportLoadProgress(pagesRead, m_pagesToRead))
                break;
            page = addPage(reader.attributes(), &takenIds);
            ++pagesRead;
        } else if (name == kActions) {
            if (page)
                page->eventControl().read(&reader);
            else
                reader.skipCurrentElement();
        } else if (name == kObject) {
            if (!page) {
                qDebug() << "Object before the first page skipped";
                continue;
            }
            objects.readObject(reader, page);
        } else if (name == kNotes) {
            readNotes(reader.attributes());
        }
    }
    // Stopping the load leaves the loop without a reader error, so it gives no damage notice.
    // After a fault the page begun last is named: with three pages begun, the list holds 3.
    if (reader.hasError() && reader.name() != kNotes) {
        qDebug() << "Page description ends early:" << reader.errorString();
        const QString message
                = DamagedContent::message(QFileInfo(fileName()).fileName(),
                                          pagesRead > 0 ? QList<int>{pagesRead} : QList<int>());
        qWarning().noquote() << message;
        emit loadNotice(message);
    }
    // The last page read is the current one, as if each had been made current in turn.
    if (page)
        document()->setCurrentPage(document()->pages().indexOf(page));
    if (!isLoadCancelled())
        reportLoadProgress(pagesRead, m_pagesToRead);
}

QSet<QString> TavrinFile::takenPageIds() const
{
    QSet<QString> ids;
    const QList<BPage *> existing = document()->pages();
    for (const BPage *known : existing)
        ids.insert(known->id());
    return ids;
}

void TavrinFile::readMetadata(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes)
        setMetadata(attribute.qualifiedName().toString(), attribute.value().toString());
}

BPage *TavrinFile::addPage(const QXmlStreamAttributes &attributes, QSet<QString> *takenIds)
{
    BProperties record = PageContentReader::recordOf(attributes);
    BDocument *target = document();
    // An inserted page keeps its id only when the document has no page of that id yet.
    QString id = record.value(kPageId);
    // The set also holds ids added during this load, so a repeat within the file is caught too.
    // The id leaves the record as well, or setProperties would be given the taken id again.
    if (id.isEmpty() || takenIds->contains(id)) {
        id.clear();
        record.remove(kPageId);
    }
    QString group = record.value(kPageGroup);
    if (group.isEmpty()) {
        group = kDefaultGroup;
        record.insert(kPageGroup, group);
    }
    // The background's picture is an entry of the package, unpacked into the document's media
    // folder; one the package lacks leaves the page without it.
    const QString pictureKey = PageBackground::pictureFileKey();
    const QString picture = record.value(pictureKey);
    if (!picture.isEmpty()) {
        // Only the last part of the recorded path is looked up, so "a/b.png" is extracted as
        // "b.png".
        const QString extracted
                = m_package ? m_package->extract(QFileInfo(picture).fileName(), target) : QString();
        if (extracted.isEmpty())
            qWarning().noquote() << "Background picture is not in the package:" << picture;
        // On failure this stores an empty name, replacing a path that leads nowhere.
        record.insert(pictureKey, extracted);
    }
    BPage *page = target->appendPage(id, group);
    page->setProperties(record);
    // The id is asked of the page itself, because the local one is empty when the file's id was
    // missing or taken.
    takenIds->insert(page->id());
    return page;
}

void TavrinFile::readNotes(const QXmlStreamAttributes &attributes)
{
    // The element and the attribute holding its Base64 text have the same name.
    const QByteArray data = QByteArray::fromBase64(attributes.value(kNotes).toString().toLatin1());
    NotesAccess *notes = NotesAccess::registered();
    if (!notes) {
        qDebug() << "Document notes skipped: no notebook to take them";
        return;
    }
    notes->loadNotesData(data);
}
