/*
 * Decides whether a local file may be read by comparing its resolved path with the temporary
 * folder and the registered media folders. Paths with a leading colon pass before that, and a file
 * that does not exist is refused. Adding and removing folders edits the one static list that
 * isAllowed() walks.
 */
#include "mediapathpolicy.h"

#include "core/settings.h"

#include <QDir>
#include <QFileInfo>

namespace {
QStringList &folders()
{
    static QStringList registered;
    return registered;
}

// The path with links and ".." resolved; empty for a file or folder that does not exist.
QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

bool isInside(const QString &canonicalPath, const QString &folder)
{
    const QString canonicalFolder = canonical(folder);
    if (canonicalFolder.isEmpty())
        return false;
    // The added slash makes the match end at a folder boundary: for the folder /media/a,
    // /media/a/x.png matches and /media/ab/x.png does not.
    return canonicalPath.startsWith(canonicalFolder + QLatin1Char('/'));
}
} // namespace

bool MediaPathPolicy::isAllowed(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return true;
    const QString file = canonical(path);
    if (file.isEmpty())
        return false;
    if (isInside(file, Settings::instance()->tempPath()))
        return true;
    for (const QString &folder : qAsConst(folders())) {
        if (isInside(file, folder))
            return true;
    }
    return false;
}

void MediaPathPolicy::addMediaFolder(const QString &folder)
{
    if (!folder.isEmpty())
        folders().append(folder);
}

void MediaPathPolicy::removeMediaFolder(const QString &folder)
{
    // Takes out one entry, so a folder added twice stays allowed until it is removed twice.
    folders().removeOne(folder);
}

QStringList MediaPathPolicy::mediaFolders()
{
    return folders();
}
