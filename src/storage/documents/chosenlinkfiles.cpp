/*
 * Keeps a process-wide set of local files chosen as link targets and decides from it whether a
 * save may pack a file. noteLink() fills the set and isChosen() queries it, both under one mutex
 * and both through canonical(), so that differing spellings of a path meet in one entry.
 */
#include "chosenlinkfiles.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QUrl>

namespace {
const QString kFileScheme = QStringLiteral("file");

struct ChosenFiles
{
    QMutex mutex;
    QSet<QString> paths;
};

ChosenFiles &chosenFiles()
{
    static ChosenFiles files;
    return files;
}

// One spelling per file, so that "a/../b" and "b" are the same choice.
QString canonical(const QString &path)
{
    const QFileInfo info(path);
    // Empty when the file does not exist; the absolute path then serves as the key.
    const QString resolved = info.canonicalFilePath();
    return resolved.isEmpty() ? info.absoluteFilePath() : resolved;
}
} // namespace

QString ChosenLinkFiles::localFileOf(const QString &link)
{
    const QUrl url(link);
    if (url.scheme().compare(kFileScheme, Qt::CaseInsensitive) != 0)
        return QString();
    return url.toLocalFile();
}

void ChosenLinkFiles::noteLink(const QString &link)
{
    QString path = localFileOf(link);
    // A plain path has no "file" scheme, so it is taken as it stands if absolute; relative paths
    // are not noted.
    if (path.isEmpty() && QFileInfo(link).isAbsolute())
        path = link;
    if (path.isEmpty())
        return;
    ChosenFiles &files = chosenFiles();
    QMutexLocker lock(&files.mutex);
    files.paths.insert(canonical(path));
}

bool ChosenLinkFiles::isChosen(const QString &path)
{
    if (path.isEmpty())
        return false;
    ChosenFiles &files = chosenFiles();
    QMutexLocker lock(&files.mutex);
    return files.paths.contains(canonical(path));
}

bool ChosenLinkFiles::mayPack(const QString &path, const QString &mediaFolder, bool anyFile)
{
    if (anyFile || isChosen(path))
        return true;
    if (mediaFolder.isEmpty())
        return false;
    // Resolved first, so that neither ".." nor a symbolic link leads out of the folder.
    const QString folder = QFileInfo(mediaFolder).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    // The added slash keeps out sibling folders: with /tmp/m as the folder, /tmp/m/a.png passes
    // and /tmp/m2/a.png does not. A file that does not exist resolves to an empty path and is
    // refused.
    return !folder.isEmpty() && !file.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}
