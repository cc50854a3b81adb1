#include "tavrinfile_savepage.h"

#include "mediapacklist.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/objectgroup.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "storage/documents/chosenlinkfiles.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {
const QString kObjectType = QStringLiteral("objectType");
const QString kObjectId = QStringLiteral("objectId");
const QString kFileSource = QStringLiteral("fileSource");
const QString kIsLocal = QStringLiteral("isLocal");
const QString kIsInternal = QStringLiteral("isInternal");
const QString kHyperlink = QStringLiteral("hyperlink");
const QString kFileLink = QStringLiteral("file://");
const QString kPngSuffix = QStringLiteral(".png");
const QString kActionsRoot = QStringLiteral("pageActions");
const QString kBackgroundPixmap = QStringLiteral("backgroundPixmap");
const QString kBackgroundName = QStringLiteral("background");

// The key prefixes of a record: "" for the object itself and "Sub<n>_" chains for the
// members of groups at every depth, each with its own "objectType".
QStringList memberPrefixes(const BProperties &record)
{
    static const QRegularExpression prefixForm(QStringLiteral("^(Sub\\d+_)*$"));
    QStringList prefixes;
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        if (!it.key().endsWith(kObjectType))
            continue;
        const QString prefix = it.key().left(it.key().size() - kObjectType.size());
        if (prefixForm.match(prefix).hasMatch())
            prefixes.append(prefix);
    }
    // Shorter prefixes first, so that the object comes before its members.
    std::sort(prefixes.begin(), prefixes.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return prefixes;
}

BObject *memberById(BObject *object, const QString &id)
{
    if (object->objectId() == id)
        return object;
    if (ObjectGroup *group = ObjectGroup::of(object)) {
        const QList<BObject *> members = group->allChildren();
        for (BObject *member : members) {
            if (member->objectId() == id)
                return member;
        }
    }
    return nullptr;
}

} // namespace

TavrinFile_SavePage::TavrinFile_SavePage(PageRecords *records, MediaPackList *media)
    : m_records(records)
    , m_media(media)
{
}

void TavrinFile_SavePage::apply(BPage *page)
{
    PageRecords::Page content;
    content.record = page->properties();
    if (m_media) {
        packBackground(content.record);
    } else if (content.record.contains(PageBackground::pictureFileKey())) {
        // Without a package to hold it (media left outside the file), the picture goes into
        // the record, as every version before wrote it.
        const BProperties embedded
                = page->background().toProperties(PageBackground::PictureForm::Embedded);
        for (auto it = embedded.constBegin(); it != embedded.constEnd(); ++it)
            content.record.insert(it.key(), it.value());
        content.record.remove(PageBackground::pictureFileKey());
    }
    // Actions are few and small: they are written out here, inside a root of their own.
    QXmlStreamWriter actions(&content.actions);
    actions.writeStartElement(kActionsRoot);
    page->eventControl().write(&actions);
    actions.writeEndElement();
    TavrinFile_SaveObject saveObject(&content.objects, m_media);
    saveObject.setLinkedFilePolicy(m_mediaFolder, m_anyLinkedFile);
    forEachTopLevelObject(page, saveObject);
    m_records->pages.append(content);
}

void TavrinFile_SavePage::packBackground(BProperties &record)
{
    // The picture goes into the package as its own entry, as the file it came from; the page
    // description only names it.
    const QString pictureKey = PageBackground::pictureFileKey();
    const QString file = record.value(pictureKey);
    if (!file.isEmpty()) {
        record.insert(pictureKey, m_media->addFile(file));
        record.insert(kBackgroundPixmap, QString());
        return;
    }
    // Bytes a record still carries (the picture could not be kept in a file) are unpacked
    // into an entry too: never written into the description.
    const QString embedded = record.value(kBackgroundPixmap);
    if (embedded.isEmpty())
        return;
    QByteArray bytes = QByteArray::fromBase64(embedded.toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString suffix = QString::fromLatin1(QImageReader::imageFormat(&buffer));
    if (suffix.isEmpty())
        suffix = QStringLiteral("png");
    record.insert(pictureKey, m_media->addData(kBackgroundName + QLatin1Char('.') + suffix, bytes));
    record.insert(kBackgroundPixmap, QString());
}

void TavrinFile_SavePage::setLinkedFilePolicy(const QString &mediaFolder, bool anyFile)
{
    m_mediaFolder = mediaFolder;
    m_anyLinkedFile = anyFile;
}

TavrinFile_SavePage::TavrinFile_SaveObject::TavrinFile_SaveObject(QList<BProperties> *records,
                                                                  MediaPackList *media)
    : m_records(records)
    , m_media(media)
{
}

void TavrinFile_SavePage::TavrinFile_SaveObject::apply(BObject *object)
{
    // A mind map draws its lines again from its nodes' records: they get none of their own.
    const int type = object->objectType();
    if (type == ToolSelection::T_MINDMAP_LINE || type == ToolSelection::T_MINDMAP)
        return;
    BProperties record = object->fullProperties(1);
    if (m_media) {
        const QStringList prefixes = memberPrefixes(record);
        for (const QString &prefix : prefixes)
            saveMedia(object, record, prefix);
    }
    m_records->append(record);
}

void TavrinFile_SavePage::TavrinFile_SaveObject::setLinkedFilePolicy(const QString &mediaFolder,
                                                                     bool anyFile)
{
    m_mediaFolder = mediaFolder;
    m_anyLinkedFile = anyFile;
}

bool TavrinFile_SavePage::TavrinFile_SaveObject::mayPackLinkedFile(const QString &path) const
{
    return ChosenLinkFiles::mayPack(path, m_mediaFolder, m_anyLinkedFile);
}

void TavrinFile_SavePage::TavrinFile_SaveObject::collectMedia(QString &path)
{
    if (m_media)
        path = m_media->addFile(path);
}

void TavrinFile_SavePage::TavrinFile_SaveObject::saveMedia(BObject *object, BProperties &record,
                                                           const QString &prefix)
{
    saveHyperlink(record, prefix);
    const int type = ToolSelection::toolFromName(record.value(prefix + kObjectType));
    switch (type) {
    case ToolSelection::T_VIDEO_VLC:
    case ToolSelection::T_AUDIO_VLC:
        saveMultimedia(record, prefix);
        break;
    case ToolSelection::T_VIDEO_GIF:
    case ToolSelection::T_IMAGE: {
        BObject *picture = memberById(object, record.value(prefix + kObjectId));
        if (!picture && prefix.isEmpty())
            picture = object;
        if (!picture) {
            qDebug() << "Save error: unable to find group sub item"
                     << record.value(prefix + kObjectId);
            break;
        }
        savePicture(picture, record, prefix);
        break;
    }
    default:
        break;
    }
}

void TavrinFile_SavePage::TavrinFile_SaveObject::saveHyperlink(BProperties &record,
                                                               const QString &prefix)
{
    const QString key = prefix + kHyperlink;
    const QString link = record.value(key);
    if (!link.startsWith(kFileLink))
        return;
    QString path = QUrl(link).toLocalFile();
    if (path.isEmpty())
        path = link.mid(kFileLink.size());
    if (!m_media)
        return;
    // A link that did not come from the teacher names a file of this computer: neither the
    // file nor its path is carried into the package.
    if (!mayPackLinkedFile(path)) {
        qDebug().noquote() << "Link to a file outside the document not saved:" << link;
        record.remove(key);
        return;
    }
    collectMedia(path);
    record.insert(key, path);
}

void TavrinFile_SavePage::TavrinFile_SaveObject::saveMultimedia(BProperties &record,
                                                                const QString &prefix)
{
    const QString sourceKey = prefix + kFileSource;
    QString source = record.value(sourceKey);
    if (source.isEmpty()) {
        qDebug() << "Tavrin save: error, source file is tmpty";
        return;
    }
    // A network stream ("isLocal" absent or "0") is stored as its address, not packed.
    if (!record.contains(prefix + kIsLocal)
        || record.value(prefix + kIsLocal) == QLatin1String("0")) {
        qDebug() << "--- source is remote:" << QUrl(source).toString(QUrl::RemoveUserInfo);
        return;
    }
    collectMedia(source);
    record.insert(sourceKey, source);
    record.insert(prefix + kIsInternal, QString());
}

void TavrinFile_SavePage::TavrinFile_SaveObject::savePicture(BObject *picture, BProperties &record,
                                                             const QString &prefix)
{
    auto *image = dynamic_cast<BImage *>(picture);
    if (!image) {
        qWarning("Unable to cast to BImage item type: %s",
                 qUtf8Printable(ToolSelection::toolName(picture->objectType())));
        return;
    }
    const QString sourceKey = prefix + kFileSource;
    QString path = image->sourcePath();
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        collectMedia(path);
        record.insert(sourceKey, path);
        return;
    }
    // A picture without a file (pasted, or its file is gone) is packed from what it shows.
    if (!m_media)
        return;
    QString baseName = image->objectId();
    baseName.replace(QLatin1Char('/'), QLatin1Char('_'))
            .replace(QLatin1Char('\\'), QLatin1Char('_'));
    // Encoded when the package is written, which may be in the background.
    const QString name = m_media->addImage(baseName + kPngSuffix, image->toImage());
    record.insert(sourceKey, name);
}
