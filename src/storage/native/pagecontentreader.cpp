#include "pagecontentreader.h"

#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/objectgroup.h"
#include "openedpackage.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace {
const QString kPage = QStringLiteral("page");
const QString kActions = QStringLiteral("actions");
const QString kObject = QStringLiteral("BObject");
const QString kObjectType = QStringLiteral("objectType");
const QString kFileSource = QStringLiteral("fileSource");
const QString kHyperlink = QStringLiteral("hyperlink");
const QString kIsInternal = QStringLiteral("isInternal");
const QString kIsLocal = QStringLiteral("isLocal");
const QString kFileLink = QStringLiteral("file://");
// Values longer than this (texts, outlines) are seldom repeated and are kept as they come.
constexpr int kLongestSharedValue = 512;
// Past this many distinct strings on a page, further ones are kept as they come.
constexpr int kMostSharedStrings = 65536;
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

PageContentReader::PageContentReader(BDocument *document, std::shared_ptr<OpenedPackage> package,
                                     bool externalReferencesAllowed)
    : m_document(document)
    , m_package(std::move(package))
    , m_externalReferencesAllowed(externalReferencesAllowed)
{
}

BProperties PageContentReader::readAttributes(const QXmlStreamReader &reader)
{
    return recordOf(reader.attributes());
}

BProperties PageContentReader::recordOf(const QXmlStreamAttributes &attributes)
{
    BProperties record;
    for (const QXmlStreamAttribute &attribute : attributes)
        record.insert(attribute.qualifiedName().toString(), attribute.value().toString());
    return record;
}

// Every object keeps its record as the one last reported, some thirty keys with their values:
// a page of like objects would otherwise hold each key and value once per object.
BProperties PageContentReader::sharedRecordOf(const QXmlStreamAttributes &attributes)
{
    BProperties record;
    record.reserve(attributes.size());
    for (const QXmlStreamAttribute &attribute : attributes)
        record.insert(shared(attribute.qualifiedName()), shared(attribute.value()));
    return record;
}

QString PageContentReader::shared(const QStringRef &text)
{
    if (text.size() > kLongestSharedValue)
        return text.toString();
    const uint hash = qHash(text);
    for (auto it = m_strings.constFind(hash); it != m_strings.constEnd() && it.key() == hash;
         ++it) {
        if (*it == text)
            return *it;
    }
    QString copy = text.toString();
    if (m_strings.size() < kMostSharedStrings)
        m_strings.insert(hash, copy);
    return copy;
}

void PageContentReader::readObject(const QXmlStreamReader &reader, BPage *page)
{
    BProperties record = sharedRecordOf(reader.attributes());
    resolveReferences(record);
    if (BObject *object = page->applyProperties(record)) {
        loadPictures(object);
        if (m_markReported)
            object->markReported(record);
    }
}

void PageContentReader::readPage(const QString &pageDocument, BPage *page)
{
    DocumentBudget *budget = DocumentBudget::current();
    QXmlStreamReader reader(pageDocument);
    // The document's root is the page itself.
    reader.readNextStartElement();
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = reader.name();
        if (name == kPage) {
            qDebug() << "Page element inside a page skipped";
            reader.skipCurrentElement();
        } else if (name == kActions) {
            page->eventControl().read(&reader);
        } else if (name == kObject) {
            // Past what the document may hold, the rest of the page is left out unread.
            if (budget && !budget->roomForObject(page)) {
                budget->noteLeftOut(DocumentBudget::Objects);
                break;
            }
            readObject(reader, page);
        }
    }
    if (reader.hasError())
        qDebug() << "Page content ends early:" << reader.errorString();
    m_strings.clear();
    page->restoreParents();
}

void PageContentReader::resolveReferences(BProperties &record)
{
    const QStringList keys = record.keys();
    for (const QString &key : keys) {
        QString prefix;
        if (splitMemberKey(key, kFileSource, &prefix)) {
            const QString source = record.value(key);
            const bool multimedia = isMultimediaType(
                    ToolSelection::toolFromName(record.value(prefix + kObjectType)));
            // Audio and video without "isLocal", or with "0", play from their address, not from
            // a file.
            const bool remote = !record.contains(prefix + kIsLocal)
                                || record.value(prefix + kIsLocal) == QLatin1String("0");
            if (source.isEmpty() || (multimedia && remote))
                continue;
            const QString resolved = resolveSource(source);
            qCDebug(documentItemsLog).noquote() << "Source unpacked and set to:" << resolved;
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

QString PageContentReader::resolveSource(const QString &source)
{
    const QString extracted = extractEntry(entryNameOf(source));
    if (!extracted.isEmpty())
        return extracted;
    if (!m_internalStorage && m_externalReferencesAllowed)
        return source;
    qDebug().noquote() << "Media file is not in the package and is not opened:" << source;
    return QString();
}

QString PageContentReader::resolveHyperlink(const QString &link)
{
    if (isRecognisedLink(link)) {
        if (link.startsWith(kFileLink, Qt::CaseInsensitive) && !m_externalReferencesAllowed) {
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
    qCDebug(documentItemsLog).noquote() << "Attachment unpacked and set to:" << url;
    return url;
}

QString PageContentReader::extractEntry(const QString &name)
{
    return m_package ? m_package->extract(name, m_document) : QString();
}

void PageContentReader::loadPictures(BObject *object)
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
