#ifndef PLATFORMDISK_H
#define PLATFORMDISK_H

#include <QString>
#include <QtGlobal>

// Free space of the file system that holds a path, as the operating system reports it.
class PlatformDisk
{
public:
    // Bytes the current user may still write there (quotas and reserved blocks respected);
    // -1 when the path does not exist or its file system does not answer.
    static qint64 availableBytes(const QString &path);
    // Whether the file system of the folder takes the file name (the name alone, not the
    // folder) and the whole path, measured in the bytes the system stores.
    static bool acceptsFileName(const QString &folder, const QString &fileName);
};

#endif // PLATFORMDISK_H
