/*
 * Takes the file system's record of a path with stat() and compares two records field by field.
 */
#include "fileidentity.h"

#include <QFile>

#include <sys/stat.h>

namespace {
constexpr qint64 kNanosecondsPerSecond = 1000000000;
} // namespace

FileIdentity FileIdentity::of(const QString &path)
{
    FileIdentity identity;
    struct stat status
    {
    };
    // A path that cannot be read leaves the defaults, so two missing files compare equal.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return identity;
    identity.m_exists = true;
    identity.m_device = quint64(status.st_dev);
    identity.m_inode = quint64(status.st_ino);
    identity.m_size = qint64(status.st_size);
    // Joined into one count: 2 s and 5 ns give 2000000005.
    identity.m_modified
            = qint64(status.st_mtim.tv_sec) * kNanosecondsPerSecond + status.st_mtim.tv_nsec;
    return identity;
}

bool FileIdentity::operator==(const FileIdentity &other) const
{
    return m_exists == other.m_exists && m_device == other.m_device && m_inode == other.m_inode
           && m_size == other.m_size && m_modified == other.m_modified;
}
