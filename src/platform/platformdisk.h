#ifndef PLATFORMDISK_H
#define PLATFORMDISK_H

#include <QString>
#include <QtGlobal>

// Free space of the file system that holds a path, as the operating system reports it.
class PlatformDisk
{
public:
    // Bytes the current user may still write there (quotas and reserved blocks respected);
    // -1 when the path names no mounted file system that answers.
    static qint64 availableBytes(const QString &path);
};

#endif // PLATFORMDISK_H
