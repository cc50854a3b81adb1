#ifndef FILEIDENTITY_H
#define FILEIDENTITY_H

#include <QString>

// What tells one version of a file from another without reading it: the file system's own
// record of it (device, inode, size and the time its content last changed). Another program
// that writes the file, or replaces it by a new one, changes at least one of them; a change of
// its mode or owner alone does not count.
class FileIdentity
{
public:
    FileIdentity() = default;
    // The file as it is now on the disk; one that cannot be found gives an identity that
    // exists() denies.
    static FileIdentity of(const QString &path);

    bool exists() const { return m_exists; }
    bool operator==(const FileIdentity &other) const;
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }

private:
    bool m_exists = false;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_size = 0;
    qint64 m_modified = 0;
};

#endif // FILEIDENTITY_H
