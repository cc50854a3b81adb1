/*
 * Gives a document a temporary folder for its media and finds unused file names in it. The folder
 * object is a direct child of its document, which is how find() gets it back and why it goes when
 * the document does. folderOf() creates it on first demand, release() removes it early, and
 * writeDataAddress() stores embedded data under a name from freePath(). The name counters are
 * shared by all folders behind a mutex.
 */
#include "documentmediafolder.h"

#include "base/dataaddress.h"
#include "core/settings.h"
#include "model/bdocument.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {
const QString kFolderTemplate = QStringLiteral("media-XXXXXX");

// The next number to try for each name in each folder: a package of thousands of entries with
// one file name would otherwise search from 0 for every one of them.
struct NameCounters
{
    QMutex mutex;
    QHash<QString, QHash<QString, int>> nextNumber;
};

NameCounters &nameCounters()
{
    static NameCounters counters;
    return counters;
}
} // namespace

DocumentMediaFolder::DocumentMediaFolder(BDocument *document)
    : QObject(document)
    , m_dir(QDir(Settings::instance()->tempPath()).filePath(kFolderTemplate))
{
}

DocumentMediaFolder::~DocumentMediaFolder()
{
    NameCounters &counters = nameCounters();
    QMutexLocker lock(&counters.mutex);
    // Drops this folder's counters, which would otherwise stay in the static table until the
    // program ends.
    counters.nextNumber.remove(m_dir.path());
}

DocumentMediaFolder *DocumentMediaFolder::find(BDocument *document)
{
    return document ? document->findChild<DocumentMediaFolder *>(QString(),
                                                                 Qt::FindDirectChildrenOnly)
                    : nullptr;
}

QString DocumentMediaFolder::folderOf(BDocument *document)
{
    if (!document)
        return QString();
    if (DocumentMediaFolder *existing = find(document))
        return existing->m_dir.path();

    auto *folder = new DocumentMediaFolder(document);
    if (!folder->m_dir.isValid()) {
        qWarning() << "Media folder cannot be made:" << folder->m_dir.errorString();
        // Deleted at once, so that find() does not return an unusable folder next time and a later
        // call tries afresh.
        delete folder;
        return QString();
    }
    document->setMediaFolder(folder->m_dir.path());
    return folder->m_dir.path();
}

void DocumentMediaFolder::release(BDocument *document)
{
    DocumentMediaFolder *folder = find(document);
    if (!folder)
        return;
    // The document may point to another folder by now; that setting is left alone.
    if (document->mediaFolder() == folder->m_dir.path())
        document->setMediaFolder(QString());
    delete folder;
}

// Returns the name itself if free, else puts a number before the last suffix: with a.png taken,
// the first try is a0.png, then a1.png. The file is not created here.
QString DocumentMediaFolder::freePath(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString target = dir.filePath(name);
    // exists() follows links and is false for a broken one, so links are checked separately;
    // otherwise a write could land at the link's target.
    if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
        return target;
    const QFileInfo info(name);
    NameCounters &counters = nameCounters();
    QMutexLocker lock(&counters.mutex);
    int &next = counters.nextNumber[folder][name];
    // Files may have been added behind the counter's back: each number is still checked.
    for (;; ++next) {
        QString candidate = info.completeBaseName() + QString::number(next);
        if (!info.suffix().isEmpty())
            candidate += QLatin1Char('.') + info.suffix();
        target = dir.filePath(candidate);
        if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
            break;
    }
    // The next call for this name starts past the number just handed out.
    ++next;
    return target;
}

// Returns the path of the written file, or an empty string if there is no folder or the write
// fails.
QString DocumentMediaFolder::writeDataAddress(const QString &folder, const QString &reference)
{
    if (folder.isEmpty())
        return QString();
    const QString target = freePath(folder, DataAddress::fileNameOf(reference));
    return DataAddress::writeFile(reference, target) ? target : QString();
}

#include "moc_documentmediafolder.cpp"
