/*
 * Builds an OPC package as a ZIP file. Parts are first created by name, then filled through an
 * OpcOutputStream, which returns its bytes to writePartContent(); relationships and content types
 * are only collected in memory until close() writes them as XML. Errors leave their first reason
 * in m_error, and close() commits the file only if there is none. Once m_closed is set, by close()
 * or cancel(), the package takes nothing more.
 */
#include "opcpackage.h"

#include "base/diskutils.h"
#include "opcoutputstream.h"
#include "storage/zip/bzipwriter.h"
#include "xmllibrary.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
const QString kContentTypesPart = QStringLiteral("[Content_Types].xml");
const QString kPackageRelationships = QStringLiteral("_rels/.rels");
const char kContentTypesNamespace[]
        = "http://schemas.openxmlformats.org/package/2006/content-types";
const char kRelationshipsNamespace[]
        = "http://schemas.openxmlformats.org/package/2006/relationships";

QString tr(const char *text)
{
    return QCoreApplication::translate("OpcPackage", text);
}

// Names are stored without the leading slash, so "/ppt/presProps.xml" and "ppt/presProps.xml" are
// the same part.
QString normalisedName(const QString &name)
{
    return name.startsWith(QLatin1Char('/')) ? name.mid(1) : name;
}

// Part names are paths inside the package: no empty, "." or ".." segments, and none of the
// names the package itself writes.
bool isPartName(const QString &name)
{
    if (name.isEmpty() || name.endsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.compare(kContentTypesPart, Qt::CaseInsensitive) == 0
        || name.endsWith(QStringLiteral(".rels"), Qt::CaseInsensitive))
        return false;
    const QStringList segments = name.split(QLatin1Char('/'));
    for (const QString &segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}

// Looks at the last segment only, so a dot in a folder name does not count. Lower case matches the
// keys of m_defaults: "ppt/media/image1.JPEG" gives "jpeg".
QString extensionOf(const QString &name)
{
    const QString file = name.section(QLatin1Char('/'), -1);
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : file.mid(dot + 1).toLower();
}

// libxml2's text writer on a memory buffer, freed with the object.
class XmlText
{
public:
    // Each initialiser relies on the one before, so the members must stay declared in this order.
    // If the library, the buffer or the writer is missing, m_ok stays false.
    XmlText()
        : m_xml(XmlLibrary::instance())
        , m_buffer(m_xml ? m_xml->bufferCreate() : nullptr)
        , m_writer(m_buffer ? m_xml->newTextWriterMemory(m_buffer, 0) : nullptr)
    {
        m_ok = m_writer && m_xml->startDocument(m_writer, nullptr, "UTF-8", "yes") >= 0;
    }
    ~XmlText()
    {
        if (m_writer)
            m_xml->freeTextWriter(m_writer);
        if (m_buffer)
            m_xml->bufferFree(m_buffer);
    }
    // After one failure m_ok stays false and later calls do nothing, so callers need to check only
    // the result of finish().
    void start(const char *name)
    {
        m_ok = m_ok && m_xml->startElement(m_writer, BAD_CAST name) >= 0;
    }
    void attribute(const char *name, const QString &value)
    {
        const QByteArray bytes = value.toUtf8();
        m_ok = m_ok
               && m_xml->writeAttribute(m_writer, BAD_CAST name, BAD_CAST bytes.constData()) >= 0;
    }
    void end() { m_ok = m_ok && m_xml->endElement(m_writer) >= 0; }
    // The document, or empty when libxml2 is missing or failed on the way.
    QByteArray finish()
    {
        m_ok = m_ok && m_xml->endDocument(m_writer) >= 0;
        if (!m_ok)
            return QByteArray();
        // The writer is freed before the buffer is read, so that nothing it still holds is missing
        // from the text. Setting it to null keeps the destructor from freeing it again.
        m_xml->freeTextWriter(m_writer);
        m_writer = nullptr;
        return QByteArray(reinterpret_cast<const char *>(m_xml->bufferContent(m_buffer)),
                          m_xml->bufferLength(m_buffer));
    }

private:
    Q_DISABLE_COPY(XmlText)
    const XmlLibrary *m_xml;
    xmlBufferPtr m_buffer;
    xmlTextWriterPtr m_writer;
    bool m_ok = false;
};
} // namespace

OpcPackage::OpcPackage(const QString &fileName)
    : m_file(fileName)
{
    if (fileName.isEmpty()) {
        m_error = tr("No file name was given.");
        return;
    }
    // If opening fails, m_zip stays null, which is how isOpen() and cancel() know that there is no
    // file to work on.
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = m_file.errorString();
        return;
    }
    m_zip = std::make_unique<BZipWriter>(&m_file);
}

OpcPackage::~OpcPackage()
{
    if (!m_closed)
        cancel(tr("The package was not completed."));
}

bool OpcPackage::isOpen() const
{
    return m_zip && !m_closed;
}

void OpcPackage::fail(const QString &reason)
{
    if (m_error.isEmpty())
        m_error = reason;
    qDebug() << "OPC package" << m_file.fileName() << "failed:" << reason;
}

bool OpcPackage::registerDefaultContentType(const QString &extension, const QString &contentType)
{
    const QString key = extension.toLower();
    if (!isOpen() || key.isEmpty() || contentType.isEmpty())
        return false;
    for (auto &entry : m_defaults) {
        if (entry.first == key) {
            entry.second = contentType;
            return true;
        }
    }
    m_defaults.append({key, contentType});
    return true;
}

// Returns the spelling the part was created with, not the one asked for: the types, the written
// parts and the relationships are all kept under that exact name.
QString OpcPackage::findPart(const QString &name) const
{
    const QString wanted = normalisedName(name);
    for (const QString &part : m_parts) {
        // Part names are compared as OPC compares them: without regard to case.
        if (part.compare(wanted, Qt::CaseInsensitive) == 0)
            return part;
    }
    return QString();
}

QString OpcPackage::createPart(const QString &name, const QString &contentType)
{
    const QString part = normalisedName(name);
    if (!isOpen() || !isPartName(part) || !findPart(part).isNull())
        return QString();
    // Without a type of its own a part depends on the default for its extension; with neither, the
    // content types would say nothing about it, so it is refused.
    if (contentType.isEmpty()) {
        const QString extension = extensionOf(part);
        bool hasDefault = false;
        for (const auto &entry : m_defaults)
            hasDefault = hasDefault || entry.first == extension;
        if (!hasDefault)
            return QString();
    } else {
        m_partTypes.insert(part, contentType);
    }
    m_parts.append(part);
    return part;
}

std::unique_ptr<OpcOutputStream> OpcPackage::openOutputStream(const QString &partName)
{
    const QString part = findPart(partName);
    if (!isOpen() || part.isNull() || m_written.contains(part))
        return nullptr;
    return std::make_unique<OpcOutputStream>(this, part);
}

bool OpcPackage::writePartContent(const QString &partName, const QByteArray &content)
{
    if (!isOpen() || m_written.contains(partName))
        return false;
    // Marked before the attempt, so a part that failed is not written a second time, as an empty
    // one, by close().
    m_written.insert(partName);
    if (!m_zip->addFile(partName, content)) {
        fail(m_zip->errorString().isEmpty() ? m_file.errorString() : m_zip->errorString());
        return false;
    }
    return true;
}

bool OpcPackage::addRelationship(const QString &source, const QString &id, const QString &target,
                                 const QString &type)
{
    if (!isOpen() || id.isEmpty() || type.isEmpty())
        return false;
    const QString from = source.isEmpty() ? QString() : findPart(source);
    const QString to = findPart(target);
    if ((!source.isEmpty() && from.isNull()) || to.isNull())
        return false;
    const QString key = from.isNull() ? QStringLiteral("") : from;
    QList<Relationship> &list = m_relationships[key];
    // Ids need to be unique within one source only: every slide can have its own rId1.
    for (const Relationship &existing : list) {
        if (existing.id == id)
            return false;
    }
    // An empty list means this is the source's first relationship, so each source enters m_sources
    // once. close() writes the relationship parts in that order.
    if (list.isEmpty())
        m_sources.append(key);
    list.append({id, to, type});
    return true;
}

QString OpcPackage::relationshipPartName(const QString &source)
{
    const QString part = normalisedName(source);
    if (part.isEmpty())
        return kPackageRelationships;
    // "ppt/slides/slide1.xml" becomes "ppt/slides/_rels/slide1.xml.rels". Without a slash the
    // index is -1, the folder is empty and the result starts with "_rels/".
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1)
           + QStringLiteral(".rels");
}

QByteArray OpcPackage::contentTypesXml() const
{
    XmlText xml;
    xml.start("Types");
    xml.attribute("xmlns", QLatin1String(kContentTypesNamespace));
    for (const auto &entry : m_defaults) {
        xml.start("Default");
        xml.attribute("Extension", entry.first);
        xml.attribute("ContentType", entry.second);
        xml.end();
    }
    // Parts without a type of their own are skipped, as the default for their extension covers
    // them.
    for (const QString &part : m_parts) {
        if (!m_partTypes.contains(part))
            continue;
        xml.start("Override");
        xml.attribute("PartName", QLatin1Char('/') + part);
        xml.attribute("ContentType", m_partTypes.value(part));
        xml.end();
    }
    xml.end();
    return xml.finish();
}

QByteArray OpcPackage::relationshipsXml(const QString &source) const
{
    // Targets are written relative to the source's folder, as office programs write them.
    const QDir base(QLatin1Char('/') + source.section(QLatin1Char('/'), 0, -2));
    XmlText xml;
    xml.start("Relationships");
    xml.attribute("xmlns", QLatin1String(kRelationshipsNamespace));
    for (const Relationship &relationship : m_relationships.value(source)) {
        xml.start("Relationship");
        xml.attribute("Id", relationship.id);
        xml.attribute("Type", relationship.type);
        // From "ppt/slides/slide1.xml" the target "ppt/media/image1.jpeg" becomes
        // "../media/image1.jpeg"; from the package itself a target keeps its full path. The slash
        // put before both sides makes them absolute, so the program's current folder plays no
        // part.
        xml.attribute("Target", base.relativeFilePath(QLatin1Char('/') + relationship.target));
        xml.end();
    }
    xml.end();
    return xml.finish();
}

bool OpcPackage::close()
{
    if (!m_zip || m_closed) {
        if (m_error.isEmpty())
            m_error = tr("The package is not open.");
        return false;
    }
    // Parts whose content never came are written empty, so that no type names a missing part.
    for (const QString &part : qAsConst(m_parts)) {
        if (!m_written.contains(part))
            writePartContent(part, QByteArray());
    }
    const QByteArray types = contentTypesXml();
    // A finished document has at least its root element, so empty text means that the XML could
    // not be made.
    if (types.isEmpty())
        fail(tr("The package's content types could not be written."));
    else if (!m_zip->addFile(kContentTypesPart, types))
        fail(m_zip->errorString());
    for (const QString &source : qAsConst(m_sources)) {
        const QByteArray relationships = relationshipsXml(source);
        if (relationships.isEmpty())
            fail(tr("The package's relationships could not be written."));
        else if (!m_zip->addFile(relationshipPartName(source), relationships))
            fail(m_zip->errorString());
    }
    // A ZIP file ends with its directory, so the archive has to be closed before the status is
    // judged and the file committed.
    m_zip->close();
    if (m_zip->status() != BZipWriter::NoError)
        fail(m_zip->errorString().isEmpty() ? m_file.errorString() : m_zip->errorString());
    // The steps above go on after an error and leave it in m_error, so this one check covers them.
    // m_closed must still be false here, or cancel() would return without discarding the file.
    if (!m_error.isEmpty()) {
        cancel(m_error);
        return false;
    }
    // Set before the commit, so that the destructor does not cancel afterwards, whether the commit
    // succeeds or not.
    m_closed = true;
    if (!m_file.commit()) {
        fail(m_file.errorString());
        return false;
    }
    DiskUtils::syncFolderOf(m_file.fileName());
    return true;
}

void OpcPackage::cancel(const QString &reason)
{
    if (m_closed)
        return;
    fail(reason);
    m_closed = true;
    const bool started = bool(m_zip);
    // The ZIP writer works on m_file and therefore goes before the file is given up. started is
    // taken first, because m_zip no longer tells whether the file had been opened.
    m_zip.reset();
    if (started)
        m_file.cancelWriting();
}
