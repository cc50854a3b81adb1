/*
 * Reads and writes SMART Notebook packages, zip files whose manifest names the pages and the
 * media. On load readContent() opens the package and returns the manifest, checkContent() counts
 * what it names, and parseContent() walks it again and appends the pages, so the package must stay
 * open until then. Packages inside the package are read by a further SmartFile that shares the
 * budget and the document. Media are unpacked by extractEntry() on request. On save the pages go
 * first, because they fill the lists from which the media folders and then the manifest are
 * written.
 */
#include "smartfile.h"

#include "applypageshortcuts.h"
#include "base/dataaddress.h"
#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "base/xmlruns.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "smartfile_savegroups.h"
#include "smartfile_savepage.h"
#include "smartresourcelists.h"
#include "storage/documents/bobjectaction.h"
#include "storage/documents/damagedcontent.h"
#include "storage/documents/documentmediafolder.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kManifestEntry = QStringLiteral("imsmanifest.xml");
const QString kPreviewEntry = QStringLiteral("preview.png");
const QString kSettingsEntry = QStringLiteral("settings.xml");
const QByteArray kSettingsContent
        = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                            "<AutoExport time=\"Off\" type=\"None\"/>");
const QString kImsNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1");
const QString kAdlcpNamespace = QStringLiteral("http://www.adlnet.org/xsd/adlcp_v1p3");
const QString kNotebookNamespace = QStringLiteral("http://www.smarttech.com/2006-01/smartnotebook");
const QString kGalleryNamespace = QStringLiteral("http://www.smarttech.com/2006-01/smartgallery");
const QString kPagesResource = QStringLiteral("pages");
// Resources of media folders: their files are unpacked when a page names them.
const QStringList kMediaResources
        = {QStringLiteral("images"), QStringLiteral("sounds"), QStringLiteral("attachments"),
           QStringLiteral("flash"),  QStringLiteral("videos"), QStringLiteral("annotationmetadata"),
           QStringLiteral("brush")};
// A manifest or page document past these is no lesson's: reading it would only cost memory.
constexpr int kLargestManifest = 16 * 1024 * 1024;
// As the document draws the ids of its new pages.
constexpr int kNewPageIdLength = 4;
// A nested package past this is not unpacked into memory to count its pages beforehand.
constexpr qint64 kLargestCountedPackage = 64 * 1024 * 1024;
// Beyond these a name is no media file of a lesson.
constexpr int kMostNameParts = 16;
constexpr int kLongestNamePart = 255;

QString attribute(const QXmlStreamReader &reader, const char *name)
{
    // An attribute that is not there gives an empty text.
    return reader.attributes().value(QLatin1String(name)).toString();
}

// A piece of an entry name as a file name: control characters become "_".
QString safeNamePart(const QString &part)
{
    QString safe;
    safe.reserve(part.size());
    // One character is put for one, so a part within kLongestNamePart stays within it. Each half
    // of a surrogate pair counts as unprintable: an emoji becomes "__". Different names may become
    // alike, which is why extractEntry() asks for a free path.
    for (const QChar c : part)
        safe += c.isPrint() ? c : QLatin1Char('_');
    return safe;
}

// What one manifest says, without reading any page.
struct ManifestOutline
{
    // Chooses the list that counts: with items the pages are groupFiles, without them pagesFiles.
    bool hasItems = false;
    QSet<QString> groupResources;
    QStringList groupFiles;
    QStringList pagesFiles;
    // Each nested package once, in the manifest's order.
    QStringList nested;
};

// Collects items and resources in one pass and sorts the resources afterwards, since a resource is
// known as a page group only once the item that refers to it has been seen. On a damaged manifest
// it returns false with the file lists still empty.
bool readOutline(const QByteArray &manifest, ManifestOutline &outline, QString *error)
{
    QBuffer buffer;
    buffer.setData(manifest);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    QMap<QString, QStringList> filesOf;
    QStringList order;
    QMap<QString, QString> hrefOf;
    QSet<QString> nested;
    QString resource;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("item")) {
                outline.hasItems = true;
                outline.groupResources.insert(attribute(reader, "identifierref"));
            } else if (name == QLatin1String("resource")) {
                resource = attribute(reader, "identifier");
                order << resource;
                hrefOf.insert(resource, attribute(reader, "href"));
            } else if (name == QLatin1String("file") && !resource.isNull()) {
                filesOf[resource].append(attribute(reader, "href"));
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("resource")) {
            resource = QString();
        }
    }
    if (reader.hasError()) {
        if (error)
            *error = QStringLiteral("line %1: %2")
                             .arg(reader.lineNumber())
                             .arg(reader.errorString());
        return false;
    }
    // The cases are tested in the order parseContent() uses: media folders, the pages resource,
    // page groups, and whatever else has an href as a nested package. A resource that stands twice
    // in the manifest adds its files twice; countPages() drops the repeats.
    for (const QString &identifier : qAsConst(order)) {
        if (kMediaResources.contains(identifier))
            continue;
        const QString href = hrefOf.value(identifier);
        if (identifier == kPagesResource) {
            outline.pagesFiles += filesOf.value(identifier);
        } else if (outline.groupResources.contains(identifier)) {
            outline.groupFiles += filesOf.value(identifier);
        } else if (!href.isEmpty() && !nested.contains(href)) {
            nested.insert(href);
            outline.nested << href;
        }
    }
    return true;
}
} // namespace

SmartFile::SmartFile(QObject *parent)
    : IOPages(parent)
{
    markerShapes();
    // Owned here and deleted in the destructor. It holds a pointer back to this object, so it must
    // not outlive it.
    m_shortcuts = new ApplyPageShortcuts(this);
    setCanSave(true);
}

SmartFile::~SmartFile()
{
    delete m_shortcuts;
}

// Ends a failed read: the package is closed before the signal goes out, so whoever receives it
// finds nothing left open. The empty result lets readContent() return the call directly.
QByteArray SmartFile::refuse(const QString &message)
{
    qWarning().noquote() << "SmartFile:" << message;
    releaseContent();
    emit loadError(message);
    return QByteArray();
}

// Can be called at any time, as the flag keeps stopReading() from running on a package that is not
// open.
void SmartFile::releaseContent()
{
    if (m_packageOpen)
        m_zip.stopReading();
    m_packageOpen = false;
    // The paths belong to the entries of this package: the same name in the next one may be
    // another picture. The unpacked files stay on disk, and with the folder forgotten the next
    // package gets one of its own.
    m_extracted.clear();
    m_packageFolder.clear();
}

// Reading.

QByteArray SmartFile::readContent(const QString &password, QIODevice *device)
{
    // Closes what an earlier load left open, then opens the package and returns its manifest. Each
    // failure goes through refuse() and yields an empty array.
    Q_UNUSED(password)
    releaseContent();
    const QString name = QFileInfo(fileName()).fileName();
    if (!m_zip.startReading(device)) {
        qWarning("Could not read from file");
        // m_packageOpen is not set yet, so releaseContent() would not do this.
        m_zip.stopReading();
        return refuse(tr("%1 cannot be opened: it is no SMART Notebook file or it is damaged.")
                              .arg(name));
    }
    // From here on refuse() closes the package through releaseContent().
    m_packageOpen = true;
    if (const QString refusal = m_zip.refusal(); !refusal.isEmpty())
        return refuse(tr("%1 cannot be opened: %2").arg(name, refusal));
    // A package read on its own starts a budget; one nested in another spends its parent's.
    if (m_nesting == 0 || !m_budget)
        m_budget = std::make_shared<ReadBudget>();
    // The size is asked before unpacking, so that a huge manifest is never taken into memory, and
    // the data are measured again afterwards, because the first number is only what the package
    // states. A missing manifest passes here and is refused below as empty.
    if (m_zip.fileSize(kManifestEntry) > kLargestManifest)
        return refuse(tr("%1 cannot be opened: its manifest is too large.").arg(name));
    const QByteArray manifest = m_zip.fileData(kManifestEntry);
    if (manifest.size() > kLargestManifest)
        return refuse(tr("%1 cannot be opened: its manifest is too large.").arg(name));
    if (manifest.isEmpty())
        return refuse(tr("%1 cannot be opened: its manifest \"%2\" is missing or damaged.")
                              .arg(name, kManifestEntry));
    return manifest;
}

// Counts the pages a manifest names, going down into nested packages. packagesLeft is one
// allowance for all levels together, so the recursion passes the same pointer on. Page entries
// that are not in the package are counted apart.
SmartFile::PageCount SmartFile::countPages(const QByteArray &manifest, ZipFile &zip, int nesting,
                                           int *packagesLeft, QString *error)
{
    PageCount count;
    ManifestOutline outline;
    if (!readOutline(manifest, outline, error))
        return count;
    // Only the package's directory is asked: no page is unpacked to be counted.
    QSet<QString> named;
    // With items the pages resource is left out, as readPagesResource() does; otherwise every
    // grouped page would count twice.
    const QStringList &files = outline.hasItems ? outline.groupFiles : outline.pagesFiles;
    for (const QString &entry : files) {
        // A repeated name counts once, as readPageEntry() reads it once. If the manifest names a,
        // b and a again and b is not in the package, the result is one page and one missing.
        if (named.contains(entry))
            continue;
        named.insert(entry);
        if (zip.fileSize(entry) < 0)
            ++count.missing;
        else
            ++count.pages;
    }
    // readNestedPackage() skips packages below this depth, so their pages must not be promised
    // here.
    if (nesting >= kMostNesting)
        return count;
    for (const QString &entry : qAsConst(outline.nested)) {
        // Past the most pages a document holds the exact number no longer matters: further pages
        // would be skipped when read.
        if (count.pages > BDocument::maximumPageCount || *packagesLeft <= 0)
            break;
        const qint64 size = zip.fileSize(entry);
        if (size <= 0)
            continue;
        // Taken before the package is opened, so one that turns out to be damaged uses up the
        // allowance too.
        --*packagesLeft;
        // Too large to hold for a count: taken as a page, its own load counts it again.
        if (size > kLargestCountedPackage) {
            ++count.pages;
            continue;
        }
        QByteArray data = zip.fileData(entry);
        if (data.isEmpty())
            continue;
        // The buffer works on data without a copy and inner reads from the buffer, so both are
        // declared before inner and outlive it.
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        ZipFile inner;
        if (inner.startReading(&buffer)) {
            const qint64 manifestSize = inner.fileSize(kManifestEntry);
            if (manifestSize > 0 && manifestSize <= kLargestManifest) {
                // No error text is asked for: a nested package with a damaged manifest adds no
                // pages, but does not make the whole file fail.
                const PageCount nested = countPages(inner.fileData(kManifestEntry), inner,
                                                    nesting + 1, packagesLeft, nullptr);
                count.pages += nested.pages;
                count.missing += nested.missing;
            }
        }
        inner.stopReading();
    }
    return count;
}

// Looks at the manifest before any page is made. An empty result means there is something to read,
// any other text is the reason for refusing the file.
QString SmartFile::checkContent(const QByteArray &content) const
{
    const QString name = QFileInfo(fileName()).fileName();
    QString error;
    // Packages read inside one notebook, all levels together, are what its document's budget
    // leaves; the count only looks, the read takes them.
    const DocumentBudget *budget = DocumentBudget::current();
    int packagesLeft
            = budget ? budget->nestedPackagesLeft() : DocumentBudget::lessonBounds().nestedPackages;
    const PageCount count
            = countPages(content, const_cast<ZipFile &>(m_zip), m_nesting, &packagesLeft, &error);
    // Must come before the tests on the count: a damaged manifest also gives zero pages and would
    // be reported as a file without any.
    if (!error.isEmpty()) {
        qDebug("SMARTFile: %s", qUtf8Printable(error));
        return tr("%1 cannot be opened: its manifest is damaged (%2).").arg(name, error);
    }
    // Nothing would be read; the lesson on the board must not be cleared for it.
    if (count.pages == 0 && count.missing > 0)
        return tr("%1 cannot be opened: none of the pages it names is in the file.").arg(name);
    if (count.pages == 0)
        return tr("%1 holds no pages.").arg(name);
    // The total for the progress report, nested packages included. It is an estimate, which
    // readPageEntry() raises when more pages turn up.
    m_pagesToRead = count.pages;
    return QString();
}

void SmartFile::parseContent(const QByteArray &content, bool clearDocument)
{
    // Walks the manifest from top to bottom and reads each resource as it comes. A resource is
    // recognised as a page group through m_organizationRefs, so the organization has to stand
    // before the resources. All state of an earlier load is cleared first, as the same object may
    // read again.
    Q_UNUSED(clearDocument)
    BDocument *doc = document();
    // The pages are appended, so the count before the load is the index of the first new page.
    const int firstNewPage = doc->pageCount();
    m_organizationRefs.clear();
    m_groupTitles.clear();
    m_pageGroups.clear();
    m_pageIndexes.clear();
    m_hasOrganizationItems = false;
    m_pagesRead = 0;
    m_entriesRead.clear();
    m_pageIds.clear();
    // The ids already in use, against which readPageEntry() draws new ones.
    for (const BPage *page : doc->pages())
        m_pageIds.insert(page->id());
    m_groupPages.clear();
    m_entryGroup.clear();
    m_pageGroupRead.clear();
    m_groupsRead = 0;
    m_repeatsReported = 0;
    const QString suffix = QFileInfo(fileName()).suffix();
    m_galleryPages = suffix == QLatin1String("gallery") || suffix == QLatin1String("galleryitem");

    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    while (!reader.atEnd() && !isLoadCancelled()) {
        reader.readNext();
        if (reader.hasError()) {
            qDebug("SMARTFile: %s", qUtf8Printable(reader.errorString()));
            // The pages appended up to this point stay in the document.
            break;
        }
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("organization")) {
            readOrganization(reader);
        } else if (name == QLatin1String("resource")) {
            const QString identifier = attribute(reader, "identifier");
            // The "file" elements inside are then walked over one by one, since the loop answers
            // only to organization and resource.
            if (kMediaResources.contains(identifier))
                continue;
            if (identifier == kPagesResource)
                readPagesResource(reader);
            else if (m_organizationRefs.contains(identifier))
                readGroupResource(reader, m_organizationRefs.value(identifier));
            else
                readNestedPackage(attribute(reader, "href"));
        }
    }
    // Links to pages are resolved once every group is read, so that each page is visited once.
    if (!m_groupPages.isEmpty()) {
        for (auto it = m_groupPages.constBegin(); it != m_groupPages.constEnd(); ++it)
            m_pageIndexes.insert(it.key(), doc->pageIndex(it.value()));
        const QList<BPage *> pages = doc->pages();
        for (BPage *page : pages) {
            // A page that this load did not bring gets group 0, from which the pages of all groups
            // can be reached.
            m_linkingGroup = m_pageGroupRead.value(page->id(), 0);
            forEachPageObject(page, *m_shortcuts);
        }
    }
    // When nothing was added, the current page stays as it was.
    if (doc->pageCount() > firstNewPage)
        doc->setCurrentPage(firstNewPage);
    // Nested packages write into the same budget, so the outermost one reports for all of them and
    // the user gets one notice of each kind.
    if (m_nesting == 0) {
        reportMissingPages();
        reportDamagedPages();
    }
}

void SmartFile::reportDamagedPages()
{
    if (!m_budget || m_budget->damagedPages.isEmpty())
        return;
    const QString message
            = DamagedContent::message(QFileInfo(fileName()).fileName(), m_budget->damagedPages);
    qWarning().noquote() << "SmartFile:" << message;
    emit loadNotice(message);
    // Emptied once told, so that the same pages are not reported a second time.
    m_budget->damagedPages.clear();
}

void SmartFile::reportMissingPages()
{
    if (!m_budget || m_budget->missingPages.isEmpty())
        return;
    QStringList named = m_budget->missingPages;
    // missingCount covers every missing page, the list only the first ones. With 12 missing and 10
    // of them named, the text ends in "and 2 more".
    if (m_budget->missingCount > named.size())
        named << tr("and %n more", nullptr, m_budget->missingCount - named.size());
    const QString message
            = tr("%1: these pages are missing from the file and were left out: %2")
                      .arg(QFileInfo(fileName()).fileName(), named.join(QStringLiteral(", ")));
    qWarning().noquote() << "SmartFile:" << message;
    emit loadNotice(message);
    m_budget->missingPages.clear();
    m_budget->missingCount = 0;
}

void SmartFile::readOrganization(QXmlStreamReader &reader)
{
    // Fills two maps that readGroupResource() joins. An item "group0" with the reference
    // "group0_pages" and the title "Algebra" gives "group0_pages" to "group0" and "group0" to
    // "Algebra", so a resource finds its title through the item.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("organization"))
            return;
        if (!reader.isStartElement() || reader.name() != QLatin1String("item"))
            continue;
        m_hasOrganizationItems = true;
        // Both attributes must be taken before the text is read, which moves the reader on to the
        // end of the item. Text of elements inside the item, the title among them, is joined into
        // one string.
        const QString id = attribute(reader, "identifier");
        const QString reference = attribute(reader, "identifierref");
        m_organizationRefs.insert(reference, id);
        m_groupTitles.insert(
                id, reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
}

BPage *SmartFile::readPageEntry(const QString &entry, const QString &group)
{
    // Appends the page for one entry and reads its content. Returns nullptr when no page was made:
    // for a repeated name, a full document, an entry that is not in the package, or a load that is
    // to stop.
    BDocument *doc = document();
    // A page named again would be unpacked and read again for every name.
    if (m_entriesRead.contains(entry)) {
        if (m_repeatsReported++ == 0)
            qWarning("SmartFile: page %s is named more than once, read once",
                     qUtf8Printable(loggedValue(entry)));
        return nullptr;
    }
    // Noted before the entry is looked up, so a missing page that is named twice is also counted
    // as missing once.
    m_entriesRead.insert(entry);
    if (doc->pageCount() >= BDocument::maximumPageCount) {
        if (firstItemOfKind("page past the most"))
            qWarning("SmartFile: page %s is past the most pages a document holds, skipped",
                     qUtf8Printable(loggedValue(entry)));
        return nullptr;
    }
    const qint64 size = m_zip.fileSize(entry);
    if (size < 0) {
        // The count goes up for each missing page, while only the first kMostNamedMissingPages are
        // logged and kept by name. This bounds the notice for a manifest full of wrong names.
        if (m_budget && m_budget->missingCount++ < kMostNamedMissingPages) {
            qWarning("SmartFile: page %s is not in the file, left out",
                     qUtf8Printable(loggedValue(entry)));
            m_budget->missingPages.append(entry);
        }
        return nullptr;
    }
    // read is the number of pages done before this one. The total never falls below the current
    // page: if 5 were expected, the sixth is reported as 5 of 6.
    const int read = m_pagesRead++;
    if (!reportLoadProgress(read, qMax(m_pagesToRead, m_pagesRead)))
        return nullptr;
    qCDebug(documentItemsLog, "loading %s", qUtf8Printable(loggedValue(entry)));
    // A new id is drawn against a set of the document's ids: looking a new id up in the
    // document would index all its pages again for every page read.
    const QString id = BPage::makePageId(kNewPageIdLength, [this](const QString &candidate) {
        return m_pageIds.contains(candidate);
    });
    // Added at once, or the next page could draw the same id.
    m_pageIds.insert(id);
    BPage *page = doc->appendPage(id, group);
    // The number of the group being read, which linkedPageIndex() later compares with the group of
    // the link's target.
    m_pageGroupRead.insert(page->id(), m_groupsRead);
    // Stays empty for a page that is too large. The page itself is kept, so the pages after it
    // keep their places and links to it still find it.
    QByteArray data;
    // The size is the package's claim; the unpacking checks it, so nothing larger is read.
    if (size > DocumentBudget::kLongestXmlPart)
        qWarning("SmartFile: page %s is too large, left empty", qUtf8Printable(loggedValue(entry)));
    else
        data = XmlRuns::shortened(m_zip.fileData(entry));
    readPage(page, data);
    return page;
}

void SmartFile::readGroupResource(QXmlStreamReader &reader, const QString &itemId)
{
    // Reads the pages of one group up to the end of its resource. Leaving the loop there returns
    // the reader to parseContent() at the right place.
    while (!reader.atEnd() && !isLoadCancelled()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("resource"))
            break;
        if (!reader.isStartElement() || reader.name() != QLatin1String("file"))
            continue;
        const QString entry = attribute(reader, "href");
        m_pageGroups.insert(entry, m_groupTitles.value(itemId));
        // A page listed in two groups belongs to the first, as the second attempt returns nullptr.
        // Entries without a page are not recorded, so links to them stay unresolved.
        if (BPage *page = readPageEntry(entry, m_pageGroups.value(entry))) {
            m_groupPages.insert(entry, page->id());
            m_entryGroup.insert(entry, m_groupsRead);
        }
    }
    // Raised after the pages are read: all pages of one group carry the same number, starting from
    // 0, and an empty group uses up a number as well.
    ++m_groupsRead;
}

int SmartFile::linkedPageIndex(const QString &entry) const
{
    // Each group's links were once resolved when the group ended, over the pages there were
    // then: a page reaches the pages of its group and of the groups read after it.
    const auto group = m_entryGroup.constFind(entry);
    // While a page of group 1 is visited, a link to a page of group 0 gives -1 and is left alone,
    // and one to a page of group 1 or 2 gives its index. An unknown entry gives -1 too.
    if (group == m_entryGroup.constEnd() || group.value() < m_linkingGroup)
        return -1;
    return m_pageIndexes.value(entry, -1);
}

void SmartFile::readPagesResource(QXmlStreamReader &reader)
{
    // With page groups the group resources hold the same pages.
    if (m_hasOrganizationItems) {
        // Moves the reader to the end of the resource, so the walk goes on behind it.
        reader.skipCurrentElement();
        return;
    }
    while (!reader.atEnd() && !isLoadCancelled()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("resource"))
            break;
        if (!reader.isStartElement() || reader.name() != QLatin1String("file"))
            continue;
        const QString entry = attribute(reader, "href");
        readPageEntry(entry, m_pageGroups.value(entry));
    }
}

void SmartFile::readNestedPackage(const QString &entry)
{
    // Unpacks a package to disk, reads it with a handler of its own and appends its pages to the
    // same document. The checks for depth, repeats and the budget come before unpacking, so a
    // skipped package costs no disk space.
    if (entry.isEmpty())
        return;
    if (m_nesting >= kMostNesting) {
        if (firstItemOfKind("package nested too deep"))
            qWarning("SmartFile: package %s is nested deeper than %d levels, skipped",
                     qUtf8Printable(loggedValue(entry)), kMostNesting);
        return;
    }
    // Each package once, and no more of them than one notebook may bring.
    if (m_entriesRead.contains(entry)) {
        if (m_repeatsReported++ == 0)
            qWarning("SmartFile: package %s is named more than once, read once",
                     qUtf8Printable(loggedValue(entry)));
        return;
    }
    m_entriesRead.insert(entry);
    if (DocumentBudget *budget = DocumentBudget::current();
        budget && !budget->takeNestedPackage()) {
        if (firstItemOfKind("package past the most"))
            qWarning("SmartFile: package %s is past the packages one document may read, "
                     "skipped",
                     qUtf8Printable(loggedValue(entry)));
        return;
    }
    const QString path = extractEntry(entry);
    if (path.isEmpty()) {
        if (firstItemOfKind("package not unpacked"))
            qWarning("SmartFile: package %s cannot be unpacked, skipped",
                     qUtf8Printable(loggedValue(entry)));
        return;
    }
    // The item's pages go to this handler's document, whichever board it belongs to.
    SmartFile nested;
    // The level and the budget have to be set before load(): at level 0 readContent() would start
    // a new budget, and parseContent() would report missing pages on its own.
    nested.setNestingLevel(m_nesting + 1);
    nested.m_budget = m_budget;
    nested.setDocument(document());
    nested.setExternalReferencesAllowed(externalReferencesAllowed());
    // The ids before the load, to tell afterwards which pages the package brought.
    QSet<QString> before;
    for (const BPage *page : document()->pages())
        before.insert(page->id());
    if (!nested.load(path, QString(), false))
        if (firstItemOfKind("package not read"))
            qWarning("SmartFile: package %s could not be read", qUtf8Printable(loggedValue(entry)));
    // The item's pages came while this group was read, as its own pages do.
    for (const BPage *page : document()->pages()) {
        if (!before.contains(page->id())) {
            m_pageGroupRead.insert(page->id(), m_groupsRead);
            m_pageIds.insert(page->id());
        }
    }
    // The file is deleted next, so its path must not be handed out again for this reference.
    m_extracted.remove(entry);
    QFile::remove(path);
}

QString SmartFile::packageFolder()
{
    // Made on first need, so a package whose pages use no media leaves no empty folder. A failure
    // is not remembered, and the next call tries again.
    if (!m_packageFolder.isEmpty())
        return m_packageFolder;
    const QString root = DocumentMediaFolder::folderOf(document());
    if (root.isEmpty())
        return QString();
    const QString folder = DocumentMediaFolder::freePath(root, QStringLiteral("notebook"));
    if (!QDir().mkpath(folder)) {
        qWarning("SmartFile: cannot make the folder %s", qUtf8Printable(loggedValue(folder)));
        return QString();
    }
    m_packageFolder = folder;
    return m_packageFolder;
}

QString SmartFile::extractEntry(const QString &reference)
{
    // Returns the path of the unpacked file for a reference in a page, or an empty text.
    // m_extracted holds two kinds of keys: the reference as written, and "entry:" with the cleaned
    // name. So "images/a.png" and ".\images\a.png" both lead to "entry:images/a.png" and share one
    // file.
    if (!m_packageOpen || reference.isEmpty())
        return QString();
    const auto known = m_extracted.constFind(reference);
    // An empty path counts as known too: an entry that could not be unpacked is not tried again.
    if (known != m_extracted.constEnd())
        return known.value();
    // A picture in its address is no name of an entry.
    if (DataAddress::isDataAddress(reference)) {
        const QString written = DocumentMediaFolder::writeDataAddress(packageFolder(), reference);
        m_extracted.insert(reference, written);
        return written;
    }

    QString path = reference;
    // Comes before the tests below, so that "..\a.png" is seen as "../a.png" and refused like it.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only names inside the package: nothing absolute, no drive or scheme, no way up.
    if (path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':'))) {
        if (firstItemOfKind("reference out of the package"))
            qWarning("SmartFile: reference %s leaves the package, not opened",
                     qUtf8Printable(loggedValue(reference)));
        return QString();
    }
    // Empty parts and "." drop out: "./images//a.png" becomes "images/a.png".
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")) || parts.size() > kMostNameParts) {
        if (firstItemOfKind("reference out of the package"))
            qWarning("SmartFile: reference %s leaves the package, not opened",
                     qUtf8Printable(loggedValue(reference)));
        return QString();
    }
    // The entry keeps its own characters, because the package is searched by this name; the
    // cleaned parts serve for the path on disk only.
    const QString entry = parts.join(QLatin1Char('/'));
    QStringList safeParts;
    for (const QString &part : qAsConst(parts)) {
        if (part.size() > kLongestNamePart)
            return QString();
        safeParts << safeNamePart(part);
    }
    const auto unpacked = m_extracted.constFind(QStringLiteral("entry:") + entry);
    if (unpacked != m_extracted.constEnd()) {
        m_extracted.insert(reference, unpacked.value());
        return unpacked.value();
    }

    const QString folder = packageFolder();
    if (folder.isEmpty())
        return QString();
    // Taken off the list, so safeParts holds just the folders from here on.
    const QString fileName = safeParts.takeLast();
    QString directory = folder;
    if (!safeParts.isEmpty()) {
        directory += QLatin1Char('/') + safeParts.join(QLatin1Char('/'));
        // A link or a plain file in the folder's place is refused. mkpath() also succeeds for a
        // folder that exists, so the second picture from "images" passes as the first did.
        const QFileInfo existing(directory);
        if (existing.isSymLink() || (existing.exists() && !existing.isDir())
            || !QDir().mkpath(directory)) {
            if (firstItemOfKind("media folder not made"))
                qWarning("SmartFile: cannot make the folder %s",
                         qUtf8Printable(loggedValue(directory)));
            return QString();
        }
    }
    // NewOnly makes open() fail if the file has come to exist meanwhile, so nothing on disk is
    // overwritten.
    const QString target = DocumentMediaFolder::freePath(directory, fileName);
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (firstItemOfKind("unwritable media file"))
            qWarning("SmartFile: cannot write to %s", qUtf8Printable(loggedValue(target)));
        return QString();
    }
    const bool saved = m_zip.saveFileData(entry, &file);
    file.close();
    // An empty file counts as a failure as well, and no remains are left in the folder.
    if (!saved || file.error() != QFileDevice::NoError || file.size() == 0) {
        file.remove();
        if (firstItemOfKind("missing entry"))
            qDebug("SmartFile: the package holds no entry %s", qUtf8Printable(loggedValue(entry)));
        // Remembered as empty, so a picture missing from the package but used on many pages is
        // looked for once. Failures to make the folder or open the file are not remembered.
        m_extracted.insert(reference, QString());
        return QString();
    }
    m_extracted.insert(reference, target);
    m_extracted.insert(QStringLiteral("entry:") + entry, target);
    return target;
}

// Writing.

bool SmartFile::saveContent(const QString &password, QIODevice *device)
{
    Q_UNUSED(password)
    BDocument *doc = document();
    // Filled while the pages are written; the media folders and the manifest below depend on it.
    SmartResourceLists lists;
    m_zip.startWriting(device);
    // Each failure after startWriting() leaves through here, so that the writer is stopped and the
    // reason is set.
    const auto fail = [this](const QString &why) {
        setSaveErrorText(why);
        m_zip.stopWriting();
        return false;
    };

    SmartFile_SavePage savePage(&m_zip, &lists);
    savePage.setLinkedFilePolicy(doc ? doc->mediaFolder() : QString(), externalReferencesAllowed());
    forEachPage(savePage);
    if (!savePage.failure().isEmpty())
        return fail(savePage.failure());

    // A picture that cannot be packed fails the save, as the native format does: the
    // manifest must not list a file the package does not hold.
    const QStringList missing = lists.missingFiles();
    if (!missing.isEmpty())
        return fail(tr("The file %1 could not be written into the document.")
                            .arg(QFileInfo(missing.first()).fileName()));
    for (int folder = 0; folder < SmartResourceLists::kPackedFolders; ++folder) {
        const auto kind = static_cast<SmartResourceLists::Folder>(folder);
        m_zip.addDirectory(SmartResourceLists::folderName(kind));
        const QStringList files = lists.files(kind);
        const QStringList entries = lists.entries(kind);
        // The two lists run in parallel: files holds the local path, entries the name in the
        // package at the same index.
        for (int i = 0; i < files.size() && i < entries.size(); ++i) {
            QFile file(files.at(i));
            if (!file.open(QIODevice::ReadOnly)) {
                qWarning("SmartFile: Error trying to open %s", qUtf8Printable(files.at(i)));
                return fail(tr("The file %1 could not be written into the document.")
                                    .arg(QFileInfo(files.at(i)).fileName()));
            }
            if (!m_zip.addFile(entries.at(i), &file))
                return fail(tr("The file %1 could not be written into the document.")
                                    .arg(entries.at(i)));
        }
    }

    QImage preview;
    if (BPage *first = doc->page(0))
        preview = first->preview().toImage();
    if (preview.isNull()) {
        // An image of size 0 by 0 would be null and give no PNG data, so each side is at least 1.
        preview = QImage(BPage::previewSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        preview.fill(Qt::white);
    }
    QByteArray previewData;
    QBuffer previewBuffer(&previewData);
    previewBuffer.open(QIODevice::WriteOnly);
    // For PNG the quality sets only the compression: a low value such as 9 packs tightly and loses
    // nothing of the picture.
    preview.save(&previewBuffer, "PNG", 9);
    m_zip.addFile(kPreviewEntry, previewData);
    m_zip.addFile(kSettingsEntry, kSettingsContent);

    // Written after the pages and media, when the lists are complete.
    QByteArray manifest;
    QXmlStreamWriter writer(&manifest);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("manifest"));
    writer.writeAttribute(QStringLiteral("identifier"), QStringLiteral("id1"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2006-01"));
    writer.writeAttribute(QStringLiteral("smartnotebook:filesource"), QStringLiteral("Quellmark"));
    // The namespaces are written as plain attributes, so prefixed names such as "adlcp:scormType"
    // further down are correct only as long as they match the prefixes declared here.
    writer.writeAttribute(QStringLiteral("xmlns"), kImsNamespace);
    writer.writeAttribute(QStringLiteral("xmlns:adlcp"), kAdlcpNamespace);
    writer.writeAttribute(QStringLiteral("xmlns:smartnotebook"), kNotebookNamespace);
    writer.writeAttribute(QStringLiteral("xmlns:smartgallery"), kGalleryNamespace);
    writer.writeEmptyElement(QStringLiteral("metadata"));
    writer.writeStartElement(QStringLiteral("organizations"));
    writer.writeStartElement(QStringLiteral("organization"));
    writer.writeAttribute(QStringLiteral("id"), QStringLiteral("pagegroups"));
    // One item per run of pages in one group, numbered as the group resources are.
    const QStringList runs = SmartFile_SaveGroups::groupRuns(doc->pages());
    // Pages in the groups A, A, B, A make three runs: group0, group1 and group2. The second A is
    // an item of its own, which keeps the page order when the file is read back.
    for (int i = 0; i < runs.size(); ++i) {
        writer.writeStartElement(QStringLiteral("item"));
        writer.writeAttribute(QStringLiteral("identifier"), QStringLiteral("group%1").arg(i));
        writer.writeAttribute(QStringLiteral("identifierref"),
                              QStringLiteral("group%1_pages").arg(i));
        writer.writeTextElement(QStringLiteral("title"), runs.at(i));
        writer.writeEndElement();
    }
    writer.writeEndElement(); // organization
    writer.writeEndElement(); // organizations
    writer.writeStartElement(QStringLiteral("resources"));
    // Writes the group resources with the same writer, so finish() has to come before the pages
    // resource is started.
    SmartFile_SaveGroups saveGroups(&writer, &lists.pages);
    forEachPage(saveGroups);
    saveGroups.finish();
    writer.writeStartElement(QStringLiteral("resource"));
    writer.writeAttribute(QStringLiteral("identifier"), kPagesResource);
    writer.writeAttribute(QStringLiteral("href"), QStringLiteral("page0.svg"));
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
    writer.writeAttribute(QStringLiteral("adlcp:scormType"), QStringLiteral("asset"));
    // All pages once more, without their groups. A reader that finds items uses the groups
    // instead, as readPagesResource() does.
    for (const QString &page : qAsConst(lists.pages)) {
        writer.writeEmptyElement(QStringLiteral("file"));
        writer.writeAttribute(QStringLiteral("href"), page);
    }
    writer.writeEndElement();
    for (int folder = 0; folder <= SmartResourceLists::Brushes; ++folder) {
        const auto kind = static_cast<SmartResourceLists::Folder>(folder);
        writer.writeStartElement(QStringLiteral("resource"));
        writer.writeAttribute(QStringLiteral("identifier"), SmartResourceLists::folderName(kind));
        // The package's own entries: local paths would tell where the teacher keeps files.
        const QStringList entries = lists.entries(kind);
        for (const QString &entry : entries) {
            writer.writeEmptyElement(QStringLiteral("file"));
            writer.writeAttribute(QStringLiteral("href"), entry);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement(); // resources
    writer.writeEndElement(); // manifest
    writer.writeEndDocument();
    // The last entry, and one whose failure fails the save: readContent() refuses a package
    // without a manifest.
    if (!m_zip.addFile(kManifestEntry, manifest))
        return fail(tr("The file %1 could not be written into the document.").arg(kManifestEntry));
    m_zip.stopWriting();
    return true;
}

#include "moc_smartfile.cpp"
