/*
 * Holds one reader and one writer and passes each request on to the side it needs. Reading calls
 * work between startReading() and stopReading(), writing calls between startWriting() and
 * stopWriting(); each side has its own member and neither needs the other. extractFile() does more
 * than forward: it works out the target path itself and decides from the outcome what to report.
 */
#include "zipfile.h"

#include "bzipreader.h"
#include "bzipwriter.h"
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

ZipFile::ZipFile(QObject *parent)
    : QObject(parent)
{
}

// Defined here, where BZipReader and BZipWriter are complete types: the header only declares them,
// and unique_ptr needs the full type to delete its object.
ZipFile::~ZipFile()
{
    m_reader.reset();
    m_writer.reset();
}

bool ZipFile::startReading(QIODevice *device)
{
    if (m_reader) {
        qWarning("%s reader already started. Stopping and deleting the old reader", Q_FUNC_INFO);
        stopReading();
    }
    m_reader = std::make_unique<BZipReader>(device);
    // On false the reader stays set, so readerMissing() still returns false until stopReading()
    // drops it.
    return m_reader->isReadable();
}

void ZipFile::startWriting(QIODevice *device)
{
    if (m_writer) {
        qWarning("%s writer already started. Stopping and deleting the old writer", Q_FUNC_INFO);
        stopWriting();
    }
    m_writer = std::make_unique<BZipWriter>(device);
}

void ZipFile::stopReading()
{
    if (!m_reader)
        return;
    m_reader->close();
    m_reader.reset();
}

void ZipFile::stopWriting()
{
    if (!m_writer)
        return;
    m_writer->close();
    m_writer.reset();
}

bool ZipFile::addFile(const QString &fileName, const QByteArray &data)
{
    if (writerMissing())
        return false;
    return m_writer->addFile(fileName, data);
}

bool ZipFile::addFile(const QString &fileName, QIODevice *device)
{
    if (writerMissing())
        return false;
    return m_writer->addFile(fileName, device);
}

bool ZipFile::addDirectory(const QString &dirName)
{
    if (writerMissing())
        return false;
    return m_writer->addDirectory(dirName);
}

QByteArray ZipFile::fileData(const QString &fileName) const
{
    if (readerMissing())
        return QByteArray();
    return m_reader->fileData(fileName);
}

qint64 ZipFile::fileSize(const QString &fileName) const
{
    if (readerMissing())
        return -1;
    return m_reader->entrySize(fileName);
}

bool ZipFile::saveFileData(const QString &fileName, QIODevice *device) const
{
    if (readerMissing())
        return false;
    return m_reader->saveFileData(fileName, device);
}

QString ZipFile::extractFile(const QString &fileName) const
{
    // "media/a.png" gives "a.png". A name without a slash is kept whole, because lastIndexOf()
    // returns -1 and mid() starts at 0; "media/" gives an empty name.
    const QString baseName = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const QString target = QDir(Settings::instance()->tempPath()).absoluteFilePath(baseName);
    qDebug("Extracting %s to %s", fileName.toLocal8Bit().constData(),
           target.toLocal8Bit().constData());

    // The name comes from the document: it must name a plain file of the temporary folder.
    QFile file(target);
    // open() has to be the last test, since it creates or truncates the file. A symbolic link is
    // turned down because writing would go to the link's target.
    if (baseName.isEmpty() || baseName == QLatin1String(".") || baseName == QLatin1String("..")
        || QFileInfo(target).isSymLink()
        || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning("ZipFile: cannot write to %s", target.toLocal8Bit().constData());
        return QString();
    }
    bool saved = false;
    if (m_reader)
        saved = m_reader->saveFileData(fileName, &file);
    else
        qWarning("Cannot read from zip file.");
    // A damaged entry leaves nothing that could pass for the media file.
    if (!saved)
        file.resize(0);
    // Closing flushes buffered bytes, so the size read next is the final one.
    file.close();

    // An entry of zero bytes counts as not extracted, even when saving succeeded.
    if (saved && QFileInfo(target).size() > 0)
        return target;
    qDebug("ZipFile error: unable to read data for: %s, or file write error",
           fileName.toLocal8Bit().constData());
    return fileName;
}

QString ZipFile::refusal() const
{
    return m_reader ? m_reader->refusal() : QString();
}

bool ZipFile::readerMissing() const
{
    if (m_reader)
        return false;
    qWarning("Cannot read from zip file.");
    return true;
}

bool ZipFile::writerMissing() const
{
    if (m_writer)
        return false;
    qWarning("Cannot write to zip file.");
    return true;
}

#include "moc_zipfile.cpp"
