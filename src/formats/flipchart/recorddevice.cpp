/*
 * Serves either held bytes or a file on disk as one read-only device. openRecord() picks the
 * source, and from then on an open m_file decides where size() and readData() look. The position
 * is kept by QIODevice alone.
 */
#include "recorddevice.h"

#include <cstring>

namespace PrometheanImport {

RecordDevice::~RecordDevice()
{
    close();
}

bool RecordDevice::openRecord(const QString &path, const QByteArray &contents)
{
    // A file left open from earlier use would win over new contents.
    close();
    m_path = path;
    m_contents = contents;
    // Null and empty differ here: an empty but non-null array is a record of no bytes.
    if (contents.isNull()) {
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
    }
    // The readers seek before nearly every value: a read-ahead buffer would only be thrown away.
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 RecordDevice::size() const
{
    return m_file.isOpen() ? m_file.size() : qint64(m_contents.size());
}

bool RecordDevice::seek(qint64 position)
{
    if (position < 0)
        return false;
    return QIODevice::seek(position);
}

void RecordDevice::close()
{
    QIODevice::close();
    m_file.close();
    m_contents.clear();
}

qint64 RecordDevice::readData(char *data, qint64 maxSize)
{
    const qint64 at = pos();
    if (m_file.isOpen())
        return m_file.seek(at) ? m_file.read(data, maxSize) : -1;
    const qint64 count = qMin(maxSize, qint64(m_contents.size()) - at);
    // Past the end the count is negative: position 12 of 10 bytes gives -2, which reads as end of
    // data.
    if (count <= 0)
        return 0;
    std::memcpy(data, m_contents.constData() + at, size_t(count));
    return count;
}

qint64 RecordDevice::writeData(const char *data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}

} // namespace PrometheanImport
