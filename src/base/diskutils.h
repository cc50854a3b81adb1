#ifndef DISKUTILS_H
#define DISKUTILS_H

#include <QString>
#include <QtGlobal>

class DiskUtils
{
public:
    // Bytes the current user may still write on the file system that holds the path;
    // 0 on failure, which callers read as a full disk.
    static quint64 freeSpace(const QString &path);
};

#endif // DISKUTILS_H
