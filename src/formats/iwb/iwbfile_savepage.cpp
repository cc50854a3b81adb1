#include "iwbfile_savepage.h"

#include "formats/svg/iriresolver.h"
#include "formats/svg/svgcodec.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/objectgroup.h"
#include "records/toolselection.h"
#include "storage/native/mediapacklist.h"

#include <QDebug>
#include <QUrl>
#include <QXmlStreamWriter>

#include <memory>

namespace {
const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
const QString kForbiddenTags = QStringLiteral("path");
constexpr int kItemGeometry = 1;

// Audio and video may play from an address; such a source is no file to pack.
bool isAddress(const QString &source)
{
    const QString scheme = QUrl(source).scheme();
    return scheme.size() > 1 && scheme.compare(QLatin1String("file"), Qt::CaseInsensitive) != 0;
}

bool isPackable(const QString &source)
{
    return !source.isEmpty() && !isAddress(source);
}

// A picture's element names its package entry; the object keeps its own source path.
class EntryNameResolver : public IriResolver
{
public:
    EntryNameResolver(MediaPackList *media, bool internalStorage)
        : m_media(media)
        , m_internalStorage(internalStorage)
    {
    }
    QString toIri(const QString &localPath, int objectType) override
    {
        Q_UNUSED(objectType)
        if (!m_internalStorage || !isPackable(localPath))
            return localPath;
        return m_media->addFile(localPath);
    }

private:
    MediaPackList *m_media;
    bool m_internalStorage;
};
} // namespace

IwbFile_SavePage::IwbFile_SavePage(QXmlStreamWriter *writer, MediaPackList *media,
                                   bool internalStorage)
    : m_writer(writer)
    , m_media(media)
    , m_internalStorage(internalStorage)
{
}

void IwbFile_SavePage::apply(BPage *page)
{
    if (!page || !m_writer)
        return;
    m_writer->writeStartElement(kSvgNamespace, QStringLiteral("page"));
    m_writer->writeAttribute(QStringLiteral("id"), page->id());
    if (m_pageStart)
        m_pageStart(page);
    SaveObjectAsIwbTag saveObject(this);
    forEachTopLevelObject(page, saveObject);
    m_writer->writeEndElement();
}

void IwbFile_SavePage::collectMedia(BObject *object)
{
    QList<BObject *> objects{object};
    // Members are written inside their group's element and name their entries the same way.
    if (ObjectGroup *members = ObjectGroup::of(object))
        objects += members->allChildren();
    for (BObject *candidate : qAsConst(objects)) {
        const ToolSelection::Tools group = candidate->objectTypeGroup();
        if (group != ToolSelection::T_IMAGE && group != ToolSelection::T_MULTIMEDIA)
            continue;
        auto *picture = dynamic_cast<BImage *>(candidate);
        const QString source = picture ? picture->sourcePath() : QString();
        if (!m_internalStorage || !isPackable(source))
            continue;
        m_media->addFile(source);
        if (!m_mediaFiles.contains(source))
            m_mediaFiles.append(source);
        m_mediaObjectIds.append(candidate->objectId());
    }
}

std::unique_ptr<BObject> IwbFile_SavePage::standIn(BObject *object)
{
    auto *path = dynamic_cast<BPath *>(object);
    // Brush strokes go as the filled outline they cover, to keep their thick-and-thin shape.
    if (std::unique_ptr<BPath> shape = SvgCodec::brushStrokeShape(path))
        return shape;
    // A line of several strokes (an arrow and its head) as a group of one line per stroke: a
    // polyline would join them.
    if (path && path->objectTypeGroup() == ToolSelection::T_LINE && path->hasSeveralSubpaths()) {
        auto group = std::make_unique<BGroup>();
        if (const QGraphicsItem *item = path->graphicsItem()) {
            group->setTransform(item->sceneTransform());
            group->setOpacity(item->opacity());
        }
        const QVector<BPath *> parts = path->splitSubpaths(true);
        for (BPath *part : parts)
            group->addChild(part);
        return group;
    }
    // What the format has no element for is kept as the picture it shows.
    const int type = object->objectType();
    const bool drawnOnly
            = type == ToolSelection::T_PEN_MAGIC || type == ToolSelection::T_PEN_TEXTURE
              || type == ToolSelection::T_PEN_FANCY
              || (SvgCodec::tagForType(type) == QLatin1String("none")
                  && SvgCodec::tagForType(object->objectTypeGroup()) == QLatin1String("none"));
    if (!drawnOnly || !m_internalStorage)
        return nullptr;
    if (!m_pictures)
        m_pictures = std::make_unique<QTemporaryDir>();
    if (!m_pictures->isValid())
        return nullptr;
    return SvgCodec::pictureOf(object, m_pictures->path());
}

void IwbFile_SavePage::SaveObjectAsIwbTag::apply(BObject *object)
{
    if (!object)
        return;
    const std::unique_ptr<BObject> standIn = m_page->standIn(object);
    if (standIn)
        object = standIn.get();
    m_page->collectMedia(object);
    SvgCodec codec(new EntryNameResolver(m_page->m_media, m_page->m_internalStorage));
    // Group members the format has no element for stand in as they would alone.
    IwbFile_SavePage *page = m_page;
    codec.setMemberStandIns([page](BObject *member) {
        std::unique_ptr<BObject> standIn = page->standIn(member);
        if (standIn)
            page->collectMedia(standIn.get());
        return standIn;
    });
    // The file declares no default namespace: bare names would lie in none, and readers of
    // other programs would see no SVG elements.
    const SvgCodec::ElementNamespace svgElements(kSvgNamespace);
    if (!codec.writeObject(object, m_page->m_writer, kForbiddenTags, nullptr, QStringList(),
                           kItemGeometry))
        qWarning("Object id %s cant be saved in IWB format.", qPrintable(object->objectId()));
}
