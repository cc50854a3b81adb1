#ifndef DISKUTILS_H
#define DISKUTILS_H

#include <QString>
#include <QtGlobal>

class DiskUtils
{
public:
    // The value of a free space that cannot be read: callers treat it as unknown, never as a
    // full disk.
    static constexpr qint64 UnknownSpace = -1;

    // Bytes the current user may still write on the file system that holds the path, or
    // UnknownSpace when the path is too short or the file system does not answer.
    static qint64 freeSpace(const QString &path);

    // The rename that put a saved file in place is only durable once its folder is on disk
    // too.
    static void syncFolderOf(const QString &filePath);

    // A text, such as a translated word, as a file's base name that every file system takes:
    // without control characters and the characters some forbid, and with no leading or
    // trailing dot; fallback when nothing is left.
    static QString portableBaseName(const QString &text, const QString &fallback);
};

#endif // DISKUTILS_H
