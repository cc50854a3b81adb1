#include "tavrinfile.h"

#include "model/base/toolselection.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/objectgroup.h"
#include "storage/formats/documentmediafolder.h"
#include "storage/formats/notesaccess.h"
#include "storage/zip/bzipreader.h"
#include "tavrinfile_savepage.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kNamespaceUri = QStringLiteral("http://www.tavrin.org/tavrin");
const QString kNamespacePrefix = QStringLiteral("tavrin");
const QString kRoot = QStringLiteral("tavrin");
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
const QString kObjectType = QStringLiteral("objectType");
const QString kFileSource = QStringLiteral("fileSource");
const QString kHyperlink = QStringLiteral("hyperlink");
const QString kIsInternal = QStringLiteral("isInternal");
const QString kIsLocal = QStringLiteral("isLocal");
const QString kFileLink = QStringLiteral("file://");
// Link texts that the board follows by themselves; any other text names an attachment.
const QStringList kLinkForms{QStringLiteral("txt://"),    QStringLiteral("pidx://"),
                             QStringLiteral("file://"),   QStringLiteral("http://"),
                             QStringLiteral("https://"),  QStringLiteral("ihttp://"),
                             QStringLiteral("ihttps://"), QStringLiteral("pos://")};

bool isRecognisedLink(const QString &text)
{
    for (const QString &form : kLinkForms) {
        if (text.startsWith(form, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The part of a record key before the own key of an object: "" for the object itself,
// "Sub<n>_" chains for group members. Empty, and false, for keys of other forms.
bool splitMemberKey(const QString &key, const QString &ownKey, QString *prefix)
{
    static const QRegularExpression prefixForm(QStringLiteral("^(Sub\\d+_)*$"));
    if (!key.endsWith(ownKey))
        return false;
    *prefix = key.left(key.size() - ownKey.size());
    return prefixForm.match(*prefix).hasMatch();
}

bool isMultimediaType(int type)
{
    return type == ToolSelection::T_VIDEO_VLC || type == ToolSelection::T_AUDIO_VLC;
}

// Only the name of a media reference counts inside a package, never its folders.
QString entryNameOf(const QString &reference)
{
    const int slash = qMax(reference.lastIndexOf(QLatin1Char('/')),
                           reference.lastIndexOf(QLatin1Char('\\')));
    return reference.mid(slash + 1);
}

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
    forEachPage(savePage);
    NotesAccess *notes = NotesAccess::registered();
    if (notes && notes->saveNotes() && notes->hasNotes()) {
        records.hasNotes = true;
        records.notes = notes->notesData();
    }
    return records;
}

QByteArray TavrinFile::writePageDescription(const PageRecords &records)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(kRoot);
    writer.writeNamespace(kNamespaceUri, kNamespacePrefix);

    writer.writeStartElement(kMetadata);
    for (const QPair<QString, QString> &entry : records.metadata)
        writer.writeAttribute(entry.first, entry.second);
    writer.writeEndElement();
    writer.writeEmptyElement(kStorage);
    writer.writeAttribute(kInternal,
                          records.internalStorage ? QStringLiteral("1") : QStringLiteral("0"));

    for (const PageRecords::Page &page : records.pages) {
        BPage::writePropertiesXml(&writer, page.record);
        // The actions come as a document of their own: everything inside its root is replayed.
        QXmlStreamReader actions(page.actions);
        actions.readNextStartElement();
        int depth = 0;
        while (!actions.atEnd()) {
            actions.readNext();
            if (actions.isStartElement()) {
                ++depth;
            } else if (actions.isEndElement()) {
                if (depth == 0)
                    break;
                --depth;
            }
            writer.writeCurrentToken(actions);
        }
        for (const BProperties &object : page.objects)
            BObject::writePropertiesXml(&writer, object);
    }

    // Inside the root, so that the description stays one well-formed document.
    if (records.hasNotes) {
        writer.writeEmptyElement(kNotes);
        writer.writeAttribute(kNotes, QString::fromLatin1(records.notes.toBase64()));
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return text;
}

// Reading.

BProperties TavrinFile::readAttributes(const QXmlStreamReader &reader)
{
    BProperties record;
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes)
        record.insert(attribute.qualifiedName().toString(), attribute.value().toString());
    return record;
}

QString TavrinFile::checkContent(const QByteArray &content) const
{
    const BDocument *target = document();
    const int room = BDocument::maximumPageCount
                     - (replacesDocument() || !target ? 0 : target->pageCount());
    return pageDescriptionProblem(content, QFileInfo(fileName()).fileName(), room, &m_pagesToRead);
}

QString TavrinFile::pageDescriptionProblem(const QByteArray &content, const QString &name,
                                           int pageRoom, int *pageCount)
{
    QXmlStreamReader reader(content);
    int depth = 0;
    bool rootClosed = false;
    bool inPage = false;
    int pages = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (reader.name() == kPage) {
                // A page inside a page is no page; the parser skips it with all it holds.
                if (inPage) {
                    reader.skipCurrentElement();
                    break;
                }
                inPage = true;
                ++pages;
            }
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            if (reader.name() == kPage)
                inPage = false;
            rootClosed = --depth == 0;
            break;
        default:
            break;
        }
    }
    // Earlier writers put the notes after the root, which a reader reports as an error.
    const bool trailingNotes = rootClosed && reader.name() == kNotes
                               && reader.error() == QXmlStreamReader::NotWellFormedError;
    if (reader.hasError() && !trailingNotes)
        return tr("The page description of %1 is damaged (line %2: %3).")
                .arg(name)
                .arg(reader.lineNumber())
                .arg(reader.errorString());
    if (pages == 0)
        return tr("The document %1 holds no pages.").arg(name);
    if (pages > pageRoom)
        return tr("The document %1 has %2 pages; a document can hold at most %3.")
                .arg(name)
                .arg(pages)
                .arg(BDocument::maximumPageCount);
    if (pageCount)
        *pageCount = pages;
    return QString();
}

void TavrinFile::parseContent(const QByteArray &content, bool clearDocument)
{
    BPage *page = nullptr;
    bool inPage = false;
    int pagesRead = 0;
    // Ids already taken, so that checking a page's id costs no walk over all pages.
    QSet<QString> takenIds;
    const QList<BPage *> existing = document()->pages();
    for (const BPage *known : existing)
        takenIds.insert(known->id());
    // An inserted file's storage mode and metadata are its own, not the document's.
    bool internalStorage = clearDocument ? isInternalStorage() : true;
    QXmlStreamReader reader(content);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == kPage)
            inPage = false;
        if (token != QXmlStreamReader::StartElement) {
            if (reader.hasError() && reader.name() == kNotes)
                readNotes(reader.attributes());
            continue;
        }
        const QStringRef name = reader.name();
        if (name == kMetadata) {
            if (!clearDocument)
                continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                setMetadata(attribute.qualifiedName().toString(), attribute.value().toString());
        } else if (name == kStorage) {
            internalStorage = reader.attributes().value(kInternal).toInt() != 0;
            if (clearDocument)
                setInternalStorage(internalStorage);
        } else if (name == kPage) {
            if (inPage) {
                qDebug() << "Page element inside a page skipped, line" << reader.lineNumber();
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
            BProperties record = readAttributes(reader);
            resolveReferences(record, internalStorage);
            if (BObject *object = page->applyProperties(record))
                loadPictures(object);
        } else if (name == kNotes) {
            readNotes(reader.attributes());
        }
    }
    if (reader.hasError() && reader.name() != kNotes)
        qDebug() << "Page description ends early:" << reader.errorString();
    // The last page read is the current one, as if each had been made current in turn.
    if (page)
        document()->setCurrentPage(document()->pages().indexOf(page));
    if (!isLoadCancelled())
        reportLoadProgress(pagesRead, m_pagesToRead);
}

BPage *TavrinFile::addPage(const QXmlStreamAttributes &attributes, QSet<QString> *takenIds)
{
    BProperties record;
    for (const QXmlStreamAttribute &attribute : attributes)
        record.insert(attribute.qualifiedName().toString(), attribute.value().toString());
    BDocument *target = document();
    // An inserted page keeps its id only when the document has no page of that id yet.
    QString id = record.value(kPageId);
    if (id.isEmpty() || takenIds->contains(id)) {
        id.clear();
        record.remove(kPageId);
    }
    QString group = record.value(kPageGroup);
    if (group.isEmpty()) {
        group = kDefaultGroup;
        record.insert(kPageGroup, group);
    }
    BPage *page = target->appendPage(id, group);
    page->setProperties(record);
    takenIds->insert(page->id());
    return page;
}

void TavrinFile::resolveReferences(BProperties &record, bool internalStorage)
{
    const QStringList keys = record.keys();
    for (const QString &key : keys) {
        QString prefix;
        if (splitMemberKey(key, kFileSource, &prefix)) {
            const QString source = record.value(key);
            const bool multimedia = isMultimediaType(
                    ToolSelection::toolFromName(record.value(prefix + kObjectType)));
            // Audio and video without "isLocal" play from their address, not from a file.
            if (source.isEmpty() || (multimedia && !record.contains(prefix + kIsLocal)))
                continue;
            const QString resolved = resolveSource(source, internalStorage);
            qDebug().noquote() << "Source unpacked and set to:" << resolved;
            record.insert(key, resolved);
            // The page opens audio and video itself from the unpacked file.
            if (multimedia)
                record.remove(prefix + kIsInternal);
        } else if (splitMemberKey(key, kHyperlink, &prefix)) {
            const QString link = record.value(key);
            if (!link.isEmpty())
                record.insert(key, resolveHyperlink(link));
        }
    }
}

QString TavrinFile::resolveSource(const QString &source, bool internalStorage)
{
    const QString extracted = extractEntry(entryNameOf(source));
    if (!extracted.isEmpty())
        return extracted;
    if (!internalStorage && externalReferencesAllowed())
        return source;
    qDebug().noquote() << "Media file is not in the package and is not opened:" << source;
    return QString();
}

QString TavrinFile::resolveHyperlink(const QString &link)
{
    if (isRecognisedLink(link)) {
        if (link.startsWith(kFileLink, Qt::CaseInsensitive) && !externalReferencesAllowed()) {
            qDebug().noquote() << "Link to a file outside the document dropped:" << link;
            return QString();
        }
        return link;
    }
    const QString extracted = extractEntry(entryNameOf(link));
    if (extracted.isEmpty()) {
        qDebug().noquote() << "Attachment is not in the package:" << link;
        return QString();
    }
    const QString url = QUrl::fromLocalFile(extracted).toString();
    qDebug().noquote() << "Attachment unpacked and set to:" << url;
    return url;
}

QString TavrinFile::extractEntry(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || !m_reader
        || !m_entryNames.contains(name))
        return QString();
    const auto known = m_extracted.constFind(name);
    if (known != m_extracted.constEnd())
        return known.value();

    const QString folder = DocumentMediaFolder::folderOf(document());
    if (folder.isEmpty())
        return QString();
    const QString target = DocumentMediaFolder::freePath(folder, name);
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qWarning("ZipFile: cannot write to %s", qUtf8Printable(target));
        return QString();
    }
    const bool saved = m_reader->saveFileData(name, &file);
    file.close();
    if (!saved || file.error() != QFileDevice::NoError || file.size() == 0) {
        qWarning() << "Media entry cannot be unpacked:" << name << m_reader->errorString();
        file.remove();
        return QString();
    }
    m_extracted.insert(name, target);
    return target;
}

void TavrinFile::loadPictures(BObject *object)
{
    QList<BObject *> objects{object};
    if (ObjectGroup *group = ObjectGroup::of(object))
        objects += group->allChildren();
    for (BObject *candidate : qAsConst(objects)) {
        auto *picture = dynamic_cast<BImage *>(candidate);
        // Animated pictures start playing from their record already.
        if (!picture || picture->objectType() != ToolSelection::T_IMAGE)
            continue;
        const QString source = picture->sourcePath();
        // A long document would hold every page's pixels: they are decoded when shown.
        if (!source.isEmpty() && QFileInfo(source).isFile())
            picture->loadImageOnDemand(source);
    }
}

void TavrinFile::readNotes(const QXmlStreamAttributes &attributes)
{
    const QByteArray data = QByteArray::fromBase64(attributes.value(kNotes).toString().toLatin1());
    NotesAccess *notes = NotesAccess::registered();
    if (!notes) {
        qDebug() << "Document notes skipped: no notebook to take them";
        return;
    }
    notes->loadNotesData(data);
}
