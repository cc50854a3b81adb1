#include "documentsnapshot.h"

#include "storage/documents/iopages.h"
#include "storage/zip/bzipwriter.h"
#include "tavrinfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QImageWriter>

namespace {
const QString kPageDescription = QStringLiteral("pages.xml");
constexpr int kCheckBlockLength = 16;
// The user's texts of a save keep the document file's translation context.
const char *const kContext = "TavrinFile";
} // namespace

DocumentSnapshot::DocumentSnapshot(const QString &password, PageRecords pages, MediaPackList media,
                                   qint64 chunkSize)
    : m_password(password)
    , m_records(std::move(pages))
    , m_media(std::move(media))
    , m_chunkSize(chunkSize)
{
}

DocumentSnapshot::DocumentSnapshot(const QString &refusal)
    : m_refusal(refusal)
{
}

QByteArray DocumentSnapshot::pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image)) {
        qDebug() << "Failed to write image" << writer.errorString();
        return QByteArray();
    }
    return bytes;
}

bool DocumentSnapshot::writeContent(QIODevice *device)
{
    if (!device->isOpen() && !device->open(QIODevice::WriteOnly))
        return fail(device->errorString());

    QByteArray header = TavrinFile::headerMagic() + TavrinFile::headerVersion();
    header.append(char(m_password.isEmpty() ? 0 : 1));
    if (!m_password.isEmpty()) {
        QByteArray check = TavrinFile::passwordCheckText();
        IOPages::encryptData(check, m_password, true);
        if (check.size() != kCheckBlockLength)
            return fail(
                    QCoreApplication::translate(kContext, "The password could not be applied."));
        header.append(char(check.size()));
        header.append(check);
    }
    if (device->write(header) != header.size())
        return fail(device->errorString());
    if (!m_refusal.isEmpty())
        return fail(m_refusal);

    m_pages = TavrinFile::writePageDescription(m_records);
    m_records = PageRecords();
    // A file that could not be opened again must never replace the previous one.
    auto *file = qobject_cast<QFileDevice *>(device);
    const QString invalid = TavrinFile::pageDescriptionProblem(
            m_pages, QFileInfo(file ? file->fileName() : QString()).fileName());
    if (!invalid.isEmpty())
        return fail(invalid);

    if (m_password.isEmpty())
        return writePackage(device);

    // The zip writer goes back to finish each entry, which an encrypted stream cannot do:
    // the package is built in memory and encrypted into the file chunk by chunk.
    QBuffer package;
    package.open(QIODevice::ReadWrite);
    if (!writePackage(&package))
        return false;
    if (!IOPages::streamCopy(&package, device, m_chunkSize, m_password))
        return fail(device->errorString());
    return true;
}

bool DocumentSnapshot::writePackage(QIODevice *target)
{
    BZipWriter writer(target);
    if (!writer.addFile(kPageDescription, m_pages))
        return fail(writer.errorString());
    // The description is packed; the memory goes back before the media are read.
    m_pages = QByteArray();
    const QList<MediaPackList::Entry> entries = m_media.entries();
    for (const MediaPackList::Entry &entry : entries) {
        if (entry.sourcePath.isEmpty()) {
            const QByteArray data = entry.image.isNull() ? entry.data : pngBytes(entry.image);
            if (!writer.addFile(entry.name, data))
                return fail(writer.errorString());
            continue;
        }
        QFile file(entry.sourcePath);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("GC could not open: %s", qUtf8Printable(entry.sourcePath));
            return fail(
                    QCoreApplication::translate(
                            kContext, "The media file %1 cannot be packed into the document: %2")
                            .arg(entry.sourcePath, file.errorString()));
        }
        if (!writer.addFile(entry.name, &file))
            return fail(
                    QCoreApplication::translate(
                            kContext, "The media file %1 cannot be packed into the document: %2")
                            .arg(entry.sourcePath, writer.errorString()));
    }
    writer.close();
    return true;
}
