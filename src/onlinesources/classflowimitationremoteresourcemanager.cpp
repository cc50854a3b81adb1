/*
 * Offers the files of a local folder as search results in the manner of a web service. signIn asks
 * for the first page, fetchMissingCache fills the shared result cache from the folder at once, and
 * a timer later lets resultsReady report the count and finish the request.
 */
#include "classflowimitationremoteresourcemanager.h"

#include "core/settings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>

ClassFlowImitationRemoteResourceManager::ClassFlowImitationRemoteResourceManager(
        const QString &sampleFolder, QObject *parent)
    : RemoteResourceManager(QStringLiteral("csfw"), Settings::instance()->tempPath(), parent)
    , _sampleFolder(sampleFolder)
{
    _needsSignIn = true;
}

QString ClassFlowImitationRemoteResourceManager::displayName() const
{
    return tr("ClassFlow");
}

void ClassFlowImitationRemoteResourceManager::loadDir(const QString &, int) { }

void ClassFlowImitationRemoteResourceManager::signIn()
{
    qDebug() << "Signing into ClassFlow";
    requestPagedResults(0, _pageSize);
}

void ClassFlowImitationRemoteResourceManager::downloadFile(const QString &url, const QString &, int)
{
    emit downloadComplete(url, true);
}

void ClassFlowImitationRemoteResourceManager::fetchMissingCache()
{
    const QStringList formats = Settings::instance()->supportedFormats();
    const QDir folder(_sampleFolder);
    const QFileInfoList entries = folder.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (!formats.contains(entry.suffix()))
            continue;
        const QString base = entry.completeBaseName();
        if (!_searchQuery.isEmpty() && !base.contains(_searchQuery, Qt::CaseInsensitive))
            continue;
        // The base name ends at the last dot: "map.v2.png" looks for "map.v2.thm" and gets the
        // thumbnail "map.v2.jpg".
        const QString thumbnailSource
                = entry.absolutePath() + QLatin1Char('/') + base + QStringLiteral(".thm");
        const QString thumbnail = QDir(downloadFolder()).filePath(base + QStringLiteral(".jpg"));
        // copy does not overwrite, so a thumbnail from an earlier search stays in use.
        QFile::copy(thumbnailSource, thumbnail);
        RemoteResource record;
        record.url = entry.absoluteFilePath();
        record.iconPath = thumbnail;
        record.title = entry.fileName();
        _resultsCache.append(record);
    }
    // bounded(2000) gives 0 to 1999, so the wait is 1000 to 2999 milliseconds.
    const int delay = int(QRandomGenerator::global()->bounded(2000)) + 1000;
    qDebug() << "Waiting " << delay << " msecs";
    // With this object as the context, the timer does not fire into a deleted source.
    QTimer::singleShot(delay, this, &ClassFlowImitationRemoteResourceManager::resultsReady);
}

void ClassFlowImitationRemoteResourceManager::resultsReady()
{
    setSearchResultsCount(_resultsCache.size());
    finalizePagedRequest();
}

#include "moc_classflowimitationremoteresourcemanager.cpp"
