#include "picturefilereader.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Four of the file device's own reads: reading this much costs no more than looking at it.
constexpr qint64 kInMemoryBytes = 64 * 1024;
} // namespace

PictureFileReader::PictureFileReader(const QString &path)
{
    setFileName(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kInMemoryBytes)
        return;
    // One byte past the size: a file that grew meanwhile is left to the disk.
    const QByteArray bytes = file.read(kInMemoryBytes + 1);
    if (bytes.size() > kInMemoryBytes)
        return;
    m_bytes.setData(bytes);
    m_bytes.open(QIODevice::ReadOnly);
    // As from the disk: the reader its name asks for, then any reader that knows the content.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    const bool readable = QImageReader(&m_bytes, suffix).canRead()
                          || (m_bytes.seek(0) && !QImageReader::imageFormat(&m_bytes).isEmpty());
    m_bytes.seek(0);
    if (readable) {
        m_bytes.close();
        m_bytes.setData(QByteArray());
        return;
    }
    setDevice(&m_bytes);
}

PictureFileReader::~PictureFileReader()
{
    // The format's handler goes before the bytes it may still look at.
    setDevice(nullptr);
}

qint64 PictureFileReader::inMemoryBytes()
{
    return kInMemoryBytes;
}
