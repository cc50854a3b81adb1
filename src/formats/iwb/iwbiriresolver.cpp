/*
 * Finds local files for the media references of an IWB document while it is read, and turns local
 * paths back into reference names. The first lookup scans the whole content once and fills two
 * tables of links, which later lookups only consult. What a link says about an element decides
 * whether its reference is tried as a package entry; the file handler decides whether a reference
 * outside the package may be used.
 */
#include "iwbiriresolver.h"

#include "base/dataaddress.h"
#include "base/documentitemslog.h"
#include "iwbfile.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace {
const QString kInternal = QStringLiteral("internal");
} // namespace

IwbIriResolver::IwbIriResolver(const QByteArray *content, IwbFile *file)
    : m_content(content)
    , m_file(file)
{
}

void IwbIriResolver::indexLinks()
{
    // Set before the content is checked, so that a missing document is not looked at again with
    // every lookup.
    m_indexed = true;
    if (!m_content)
        return;
    QBuffer buffer;
    buffer.setData(*m_content);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    // A parse error ends the loop too, since atEnd() is then true; the links read before it stay
    // in the tables.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.prefix() != QLatin1String("iwb")
            || reader.name() != QLatin1String("link"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString file = attributes.value(QLatin1String("file")).toString();
        const QString ref = attributes.value(QLatin1String("ref")).toString();
        const QString id = attributes.value(QLatin1String("id")).toString();
        // The first link that names an element decides, as a scan from the start would.
        if (!ref.isEmpty() && !m_fileByRef.contains(ref))
            m_fileByRef.insert(ref, file);
        if (!id.isEmpty() && !m_fileById.contains(id))
            m_fileById.insert(id, file);
    }
}

QString IwbIriResolver::linkFileOf(const QString &elementId)
{
    if (!m_indexed)
        indexLinks();
    if (elementId.isEmpty())
        return QString();
    // Links name their element by "ref"; some files from other programs use "id".
    const auto byRef = m_fileByRef.constFind(elementId);
    // A link without a "file" attribute may hold a null string. It is returned as an empty one,
    // because null means that no link names the element, which resolve() takes as internal.
    if (byRef != m_fileByRef.constEnd())
        return byRef.value().isNull() ? QStringLiteral("") : byRef.value();
    const auto byId = m_fileById.constFind(elementId);
    if (byId != m_fileById.constEnd())
        return byId.value().isNull() ? QStringLiteral("") : byId.value();
    return QString();
}

QString IwbIriResolver::resolve(const QString &reference, const QString &id)
{
    qCDebug(documentItemsLog, "Iwb resolver");
    if (reference.isEmpty() || !m_file)
        return QString();
    // A picture in its address is no name of an entry nor of a file elsewhere.
    if (DataAddress::isDataAddress(reference))
        return m_file->addressFile(reference);
    const QString file = linkFileOf(id);
    // An element without a link is taken to be in the package.
    if (file.isNull() || file == kInternal) {
        // When nothing could be unpacked, control falls through to the rule for references outside
        // the package.
        const QString extracted = m_file->extractEntry(reference);
        if (!extracted.isEmpty())
            return extracted;
    }
    if (m_file->externalReferencesAllowed())
        return reference;
    if (firstItemOfKind("media outside the package"))
        qDebug().noquote() << "Media file is not in the package and is not opened:"
                           << loggedValue(reference);
    return QString();
}

QString IwbIriResolver::toIri(const QString &localPath, int objectType)
{
    Q_UNUSED(objectType)
    if (m_file && !m_file->isInternalStorage())
        return localPath;
    // Only the last part is kept: "/a/b/cat.png" gives "cat.png".
    return QFileInfo(localPath).fileName();
}

QString IwbIriResolver::resolveLink(const QString &link)
{
    if (m_file && m_file->externalReferencesAllowed())
        return link;
    return IriResolver::resolveLink(link);
}
