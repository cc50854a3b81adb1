/*
 * Opens a zip package over a device that it owns and unpacks entries to disk on request. Both
 * factories end in the private constructor, which lists the entries once, and extraction checks
 * names against that list. The path of each unpacked entry is remembered, so records naming the
 * same entry share one file.
 */
#include "openedpackage.h"

#include "storage/documents/documentmediafolder.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>

#include <unistd.h>

OpenedPackage::OpenedPackage(std::unique_ptr<QIODevice> device)
    : m_device(std::move(device))
    , m_reader(std::make_unique<BZipReader>(m_device.get()))
    , m_entries(m_reader->entries())
{
    for (const BZipReader::FileInfo &entry : qAsConst(m_entries))
        m_entryNames.insert(entry.filePath);
}

OpenedPackage::~OpenedPackage()
{
    // The reader goes before the device it reads.
    m_reader.reset();
}

std::shared_ptr<OpenedPackage> OpenedPackage::fromDevice(QIODevice *device)
{
    auto *file = qobject_cast<QFileDevice *>(device);
    const int handle = file ? file->handle() : -1;
    if (handle >= 0) {
        const int copy = ::dup(handle);
        auto own = std::make_unique<QFile>();
        // The copied descriptor shares its offset with the caller's, and buffered reads may have
        // moved that past pos(), hence the explicit seek.
        if (copy >= 0 && own->open(copy, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
            && own->seek(device->pos()))
            return std::shared_ptr<OpenedPackage>(new OpenedPackage(std::move(own)));
        // A failed open leaves the copy without an owner; after a failed seek, the QFile closes
        // it.
        if (copy >= 0 && !own->isOpen())
            ::close(copy);
    }
    return fromBytes(device->readAll());
}

std::shared_ptr<OpenedPackage> OpenedPackage::fromBytes(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return std::shared_ptr<OpenedPackage>(new OpenedPackage(std::move(buffer)));
}

QByteArray OpenedPackage::fileData(const QString &name) const
{
    return m_reader->fileData(name);
}

QString OpenedPackage::errorString() const
{
    return m_reader->errorString();
}

QString OpenedPackage::extract(const QString &name, BDocument *document)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || !m_entryNames.contains(name))
        return QString();
    // Only successes are stored, so an entry that failed is tried again on the next call.
    const auto known = m_extracted.constFind(name);
    if (known != m_extracted.constEnd())
        return known.value();
    const QString folder = DocumentMediaFolder::folderOf(document);
    if (folder.isEmpty())
        return QString();
    const QString target = DocumentMediaFolder::freePath(folder, name);
    QFile file(target);
    // NewOnly makes the open fail, rather than overwrite, if the path has been taken since it was
    // chosen.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qWarning("ZipFile: cannot write to %s", qUtf8Printable(target));
        return QString();
    }
    const bool saved = m_reader->saveFileData(name, &file);
    file.close();
    // Closing flushes buffered bytes, so a full disk may show only now. An entry of zero bytes
    // also counts as failed.
    if (!saved || file.error() != QFileDevice::NoError || file.size() == 0) {
        qWarning() << "Media entry cannot be unpacked:" << name << m_reader->errorString();
        file.remove();
        return QString();
    }
    m_extracted.insert(name, target);
    return target;
}
