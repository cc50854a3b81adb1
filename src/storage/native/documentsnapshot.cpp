#include "documentsnapshot.h"

#include "encryptingdevice.h"
#include "pagedescriptionstream.h"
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
//
// Why the package could not be written when its device took no more bytes (a full disk): told
// as such, not as the entry that was being packed when it happened.
QString writeFailure(QIODevice *target)
{
    QString detail;
    auto *encrypted = dynamic_cast<EncryptingDevice *>(target);
    auto *file = qobject_cast<QFileDevice *>(target);
    if (encrypted && encrypted->failed())
        detail = encrypted->errorString();
    else if (file && file->error() != QFileDevice::NoError)
        detail = file->errorString();
    // A device that failed without a reason of its own gives the text of any device that has
    // none ("Unknown error").
    if (detail.isEmpty() || detail == QBuffer().errorString())
        return QCoreApplication::translate("TavrinFile", "The file could not be written.");
    return QCoreApplication::translate("TavrinFile", "The file could not be written: %1")
            .arg(detail);
}
} // namespace

DocumentSnapshot::DocumentSnapshot(const QString &password, PageRecords pages, MediaPackList media)
    : m_password(password)
    , m_records(std::move(pages))
    , m_media(std::move(media))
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
    if (!m_refusal.isEmpty())
        return fail(m_refusal);
    auto *file = qobject_cast<QFileDevice *>(device);
    const QString name = QFileInfo(file ? file->fileName() : QString()).fileName();

    // The media are checked before a byte is written. The description is written as it is
    // packed, and read back as it goes: one that could not be opened again, or that passes
    // its bound, ends the save there, and the file it would have replaced is kept.
    QString missing;
    m_entrySizes = entrySizes(&missing);
    if (!missing.isEmpty())
        return fail(missing);
    PageDescriptionStream description(std::move(m_records), name);
    m_records = PageRecords();
    if (!description.problem().isEmpty())
        return fail(description.problem());

    if (!device->isOpen() && !device->open(QIODevice::WriteOnly))
        return fail(device->errorString());
    const qint64 start = device->pos();
    QByteArray header = TavrinFile::headerMagic() + TavrinFile::headerVersion();
    header.append(char(m_password.isEmpty() ? 0 : 1));
    if (!m_password.isEmpty()) {
        QByteArray check = TavrinFile::passwordCheckText();
        IOPages::encryptData(check, m_password, true);
        if (check.size() != kCheckBlockLength)
            return fail(QCoreApplication::translate("TavrinFile",
                                                    "The password could not be applied."));
        header.append(char(check.size()));
        header.append(check);
    }
    if (device->write(header) != header.size())
        return fail(device->errorString());

    if (m_password.isEmpty()) {
        if (!writePackage(device, &description))
            return false;
    } else {
        // The package goes through the cipher into the file as it is packed: its entries give
        // their sizes after their data, so nothing of it is held whole or written plain.
        EncryptingDevice encrypted(device, TavrinFile::cipherName(), m_password);
        if (!encrypted.open(QIODevice::WriteOnly))
            return fail(encrypted.errorString());
        const bool packed = writePackage(&encrypted, &description);
        encrypted.close();
        if (!packed)
            return false;
        if (encrypted.failed())
            return fail(writeFailure(&encrypted));
    }
    // What the package unpacks to beyond its file is known once it is packed; past the bound
    // the written file is given up, and the one it would have replaced is kept.
    m_entrySizes.prepend({kPageDescription, description.written()});
    const QString oversize = TavrinFile::packageOversize(m_entrySizes, device->pos() - start);
    if (!oversize.isEmpty())
        return fail(tooLarge(name, oversize));
    return true;
}

QString DocumentSnapshot::tooLarge(const QString &name, const QString &why)
{
    return QCoreApplication::translate("TavrinFile",
                                       "The lesson %1 was not saved, so that it can still be "
                                       "opened: %2")
            .arg(name, why);
}

QList<QPair<QString, qint64>> DocumentSnapshot::entrySizes(QString *missing)
{
    QList<QPair<QString, qint64>> sizes;
    QList<MediaPackList::Entry> entries = m_media.entries();
    for (MediaPackList::Entry &entry : entries) {
        if (!entry.sourcePath.isEmpty()) {
            const QFileInfo info(entry.sourcePath);
            if (!info.isFile() || !info.isReadable()) {
                *missing = QCoreApplication::translate("TavrinFile",
                                                       "The media file %1 cannot be packed into "
                                                       "the document.")
                                   .arg(entry.sourcePath);
                return sizes;
            }
            sizes.append({entry.name, info.size()});
            continue;
        }
        // Pictures without a file are encoded now, so that their size is known.
        if (!entry.image.isNull()) {
            entry.data = pngBytes(entry.image);
            entry.image = QImage();
        }
        sizes.append({entry.name, entry.data.size()});
    }
    m_media.replaceEntries(entries);
    return sizes;
}

bool DocumentSnapshot::writePackage(QIODevice *target, PageDescriptionStream *description)
{
    BZipWriter writer(target);
    if (!writer.addFile(kPageDescription, description)) {
        if (writer.status() == BZipWriter::FileWriteError)
            return fail(writeFailure(target));
        return fail(description->problem().isEmpty() ? writer.errorString()
                                                     : description->problem());
    }
    const QList<MediaPackList::Entry> entries = m_media.entries();
    for (const MediaPackList::Entry &entry : entries) {
        if (entry.sourcePath.isEmpty()) {
            const QByteArray data = entry.image.isNull() ? entry.data : pngBytes(entry.image);
            if (!writer.addFile(entry.name, data))
                return fail(writer.status() == BZipWriter::FileWriteError ? writeFailure(target)
                                                                          : writer.errorString());
            continue;
        }
        QFile file(entry.sourcePath);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("GC could not open: %s", qUtf8Printable(entry.sourcePath));
            return fail(QCoreApplication::translate(
                                "TavrinFile",
                                "The media file %1 cannot be packed into the document: %2")
                                .arg(entry.sourcePath, file.errorString()));
        }
        if (!writer.addFile(entry.name, &file)) {
            if (writer.status() == BZipWriter::FileWriteError)
                return fail(writeFailure(target));
            return fail(QCoreApplication::translate(
                                "TavrinFile",
                                "The media file %1 cannot be packed into the document: %2")
                                .arg(entry.sourcePath, writer.errorString()));
        }
    }
    writer.close();
    // The directory is the last part written: a package without it would not open.
    if (writer.status() != BZipWriter::NoError)
        return fail(writeFailure(target));
    return true;
}
