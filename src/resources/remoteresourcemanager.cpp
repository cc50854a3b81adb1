/*
 * Pages through the results of an online source and downloads their thumbnails and items to a
 * folder. A page request is answered from the result cache, or it starts a round of thumbnail
 * downloads whose end runs the same request again. Thumbnails and items share one network manager
 * and one table of running replies, where a flag tells them apart; the round counts thumbnails
 * only. A reply ends in downloadFinished(), which commits or drops the file, reports it and lets
 * the next queued thumbnail start. Cancelling a search blocks page requests until the mark is
 * cleared.
 */
#include "remoteresourcemanager.h"

#include "core/networkproxyhandler.h"
#include "core/settings.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace {
const QString kDropMimeType = QStringLiteral("application/x-tavrin-resource-item");
constexpr int kMaxItemIdLength = 4096;
constexpr int kMaxSuffixLength = 8;
// At most this many thumbnails download at once.
constexpr int kParallelIcons = 6;
// A download larger than this is stopped: the network is outside input.
constexpr qint64 kMaxDownloadBytes = qint64(512) * 1024 * 1024;
constexpr qint64 kMaxIconBytes = qint64(16) * 1024 * 1024;
} // namespace

RemoteResourceManager::RemoteResourceManager(const QString &backendId,
                                             const QString &downloadFolder, QObject *parent)
    : QObject(parent)
    , m_backendId(backendId)
    , m_downloadFolder(downloadFolder)
{
}

RemoteResourceManager::~RemoteResourceManager()
{
    for (auto it = _repliesInProgress.begin(); it != _repliesInProgress.end(); ++it) {
        it.key()->disconnect(this);
        it.key()->abort();
        // An unfinished download is dropped with its temporary file.
        delete it->file;
    }
    delete _networkManager;
}

// Created at the first download and without a parent, so the destructor deletes it. The proxy
// handler, if there is one, gets it before any request goes out.
QNetworkAccessManager *RemoteResourceManager::networkManager()
{
    if (!_networkManager) {
        _networkManager = new QNetworkAccessManager;
        if (Settings::instance()->proxyHandler)
            Settings::instance()->proxyHandler->attachManager(_networkManager);
        connect(_networkManager, &QNetworkAccessManager::finished, this,
                &RemoteResourceManager::downloadFinished, Qt::UniqueConnection);
    }
    return _networkManager;
}

QString RemoteResourceManager::dropMimeType()
{
    return kDropMimeType;
}

// Rejects an empty id, one over 4096 UTF-16 units and one with a control character such as a line
// break. Slashes and spaces pass, so a valid id is not yet a file name.
bool RemoteResourceManager::isValidItemId(const QString &itemId)
{
    if (itemId.isEmpty() || itemId.size() > kMaxItemIdLength)
        return false;
    for (const QChar c : itemId) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString RemoteResourceManager::localFileFor(const QString &itemId) const
{
    // The name is a digest of the id, so nothing in the id can steer the path; only a short
    // plain suffix is kept, for the file's kind.
    QString name = QString::fromLatin1(
            QCryptographicHash::hash(itemId.toUtf8(), QCryptographicHash::Sha1).toHex());
    // Only the text after the last separator counts: "a/Photo.JPG" gives 40 hex digits and ".jpg",
    // while "a.png?v=2" leaves "v=2" and so no suffix. A dot at the very start does not count
    // either.
    const QString lastPart = itemId.section(QRegularExpression(QStringLiteral("[/\\\\?#]")), -1);
    const int dot = lastPart.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QString suffix = lastPart.mid(dot + 1);
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]+$"));
        if (!suffix.isEmpty() && suffix.size() <= kMaxSuffixLength
            && plain.match(suffix).hasMatch())
            name += QLatin1Char('.') + suffix.toLower();
    }
    return QDir(m_downloadFolder).filePath(name);
}

// Builds a readable name from host, path and file name: host "cdn" with path "/a/b.png" and no
// file name gives "cdn-a-b-png-b.png". The same arguments have to give the same path each time,
// because allIconsDownloaded() and removeTempFileByUrl() work it out again to find the file.
QString RemoteResourceManager::localPathFor(const QString &url, const QString &fileName) const
{
    const QUrl address(url);
    QString stem = address.host(QUrl::FullyDecoded) + address.path(QUrl::FullyDecoded);
    stem.replace(QLatin1Char('/'), QLatin1Char('-'));
    stem.replace(QLatin1Char('.'), QLatin1Char('-'));
    if (!stem.endsWith(QLatin1Char('-')))
        stem += QLatin1Char('-');
    const QString name = fileName.isEmpty()
                                 ? address.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1)
                                 : fileName;
    // A remote name never picks the folder: only what follows its last separator is kept.
    QString plain = QString(stem + name).section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    // A file name ending in a separator leaves nothing here, and control characters or too great a
    // length are refused as well; the digest name then stands in.
    if (plain.isEmpty() || plain == QLatin1String(".") || plain == QLatin1String("..")
        || !isValidItemId(plain))
        return localFileFor(url + QLatin1Char('|') + fileName);
    return QDir(m_downloadFolder).filePath(plain);
}

void RemoteResourceManager::setSearchQuery(const QString &query)
{
    _searchHistory.append(query);
    _searchQuery = query;
}

void RemoteResourceManager::loadDir(const QString &dir, int pageSize)
{
    Q_UNUSED(dir)
    reset();
    requestPagedResults(0, pageSize);
}

void RemoteResourceManager::requestPagedResults(int page, int pageSize)
{
    qDebug() << "Requested page: " << page << ":" << pageSize;
    // Kept in members because finalizePagedRequest() runs again after the thumbnail round and must
    // find the same page.
    _page = page;
    _pageSize = pageSize;
    finalizePagedRequest();
}

void RemoteResourceManager::finalizePagedRequest()
{
    if (_searchCancelled)
        return;
    // Page 1 of 20 needs 40 results. With 40 cached it is served; with 33 cached and a known count
    // of 33 it is served short, since no more will come. A count of -1 means not known yet, and
    // the missing part is fetched.
    const int need = (_page + 1) * _pageSize;
    if (_resultsCache.size() >= need || (_resultsCount >= 0 && need > _resultsCount)) {
        givePagedSearchResults();
        return;
    }
    qDebug() << "Current cache size = " << _resultsCache.size() << "; requested items: " << _page
             << ":" << _pageSize << "; Fetching missing cache...";
    fetchMissingCache();
}

void RemoteResourceManager::givePagedSearchResults()
{
    const int first = _page * _pageSize;
    RemoteResourcesVector slice;
    // A page past the end, or a negative one, is answered with an empty list, so the listener
    // still hears back. Page 1 of 20 with 33 results gives 13.
    if (first >= 0 && first < _resultsCache.size())
        slice = _resultsCache.mid(first, _pageSize);
    qDebug() << "Yielding " << slice.size() << " items...";
    emit filesLoaded(slice);
}

// Adds no results here, only starts the thumbnail round, whose end calls finalizePagedRequest()
// again. By then the cache must be large enough or the count known, or the request lands here once
// more.
void RemoteResourceManager::fetchMissingCache()
{
    downloadIcons();
}

void RemoteResourceManager::downloadIcons()
{
    // Set before any download starts: a thumbnail already on disk completes inside
    // startBaseDownload(), and checkRemainingDownloads() ends the round only while this is set.
    _downloadingIcons = true;
    if (!_iconsConnection)
        _iconsConnection = connect(this, &RemoteResourceManager::allDownloadsComplete, this,
                                   &RemoteResourceManager::allIconsDownloaded);
    if (_resultsCache.isEmpty()) {
        _downloadingIcons = false;
        emit allDownloadsComplete();
        return;
    }
    for (const RemoteResource &result : qAsConst(_resultsCache)) {
        if (result.iconPath.isEmpty())
            _downloadQueue.append({result.iconUrl, result.iconFileName});
    }
    if (_downloadQueue.isEmpty() && thumbnailsInProgress() == 0) {
        checkRemainingDownloads();
        return;
    }
    // With ten to download, six start here and the other four as running ones end. A call may
    // itself take from the queue through checkRemainingDownloads(), so both conditions are tested
    // afresh each time.
    while (thumbnailsInProgress() < kParallelIcons && !_downloadQueue.isEmpty()) {
        const QPair<QString, QString> next = _downloadQueue.takeFirst();
        startBaseDownload(next.first, next.second);
    }
}

void RemoteResourceManager::allIconsDownloaded()
{
    qDebug() << "All icons downloaded";
    // Cut first, because finalizePagedRequest() below can begin a new round, which connects again.
    disconnect(_iconsConnection);
    _iconsConnection = {};
    for (RemoteResource &result : _resultsCache) {
        // A path is set whether or not the download succeeded, so a thumbnail that failed is not
        // queued again by the next round.
        if (result.iconPath.isEmpty())
            result.iconPath = localPathFor(result.iconUrl, result.iconFileName);
    }
    finalizePagedRequest();
}

int RemoteResourceManager::thumbnailsInProgress() const
{
    int count = 0;
    for (const DownloadInfo &info : _repliesInProgress)
        count += info.thumbnail ? 1 : 0;
    return count;
}

// The signal does not say whether it is about a thumbnail or an item; _reportingThumbnail holds
// that while the slots run.
void RemoteResourceManager::reportComplete(const QString &path, bool ok, bool thumbnail)
{
    // Restored, not cleared: a listener may start or end another download from its slot.
    const bool outer = _reportingThumbnail;
    _reportingThumbnail = thumbnail;
    emit downloadComplete(path, ok);
    _reportingThumbnail = outer;
}

void RemoteResourceManager::reportFailed(bool thumbnail)
{
    const bool outer = _reportingThumbnail;
    _reportingThumbnail = thumbnail;
    emit downloadFailed();
    _reportingThumbnail = outer;
}

void RemoteResourceManager::checkRemainingDownloads()
{
    if (!_downloadQueue.isEmpty() && thumbnailsInProgress() < kParallelIcons) {
        const QPair<QString, QString> next = _downloadQueue.takeFirst();
        startBaseDownload(next.first, next.second);
    }
    // An item on its way is not part of the round: the page waits for its thumbnails only.
    if (thumbnailsInProgress() == 0 && _downloadQueue.isEmpty() && _downloadingIcons) {
        // Cleared before the signal, so a nested call cannot announce the same round twice and a
        // slot may start a new one.
        _downloadingIcons = false;
        emit allDownloadsComplete();
    }
}

void RemoteResourceManager::downloadFile(const QString &url, const QString &fileName,
                                         int downloadType)
{
    startDownload(url, fileName, downloadType, false);
}

void RemoteResourceManager::startDownload(const QString &url, const QString &fileName,
                                          int downloadType, bool thumbnail)
{
    const QUrl address(url);
    if (url.isEmpty() || !address.isValid())
        return;
    qDebug().noquote() << "Start downloading file " << url << " ; name: " << fileName;
    const QString localPath = localPathFor(url, fileName);
    // A file already there is reported before this call returns, so a caller has to be ready for
    // downloadComplete beforehand.
    if (QFileInfo::exists(localPath) && _forceDownload == 0) {
        qDebug().noquote() << "File " + url + " already downloaded, skipping...";
        reportComplete(localPath, true, thumbnail);
        checkRemainingDownloads();
        return;
    }
    // Only web addresses are fetched: a remote name must not make the program read a file.
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qDebug() << "Not a web address, not downloaded";
        reportFailed(thumbnail);
        reportComplete(localPath, false, thumbnail);
        checkRemainingDownloads();
        return;
    }
    // QSaveFile writes to a temporary file and puts it at localPath only on commit(), so the test
    // for an existing file does not meet a half-written one. The file has no parent: once the
    // request is made, its entry in _repliesInProgress owns it until downloadFinished() deletes
    // it.
    auto *file = new QSaveFile(localPath);
    if (!file->open(QIODevice::WriteOnly)) {
        qDebug() << "Cannot write the download" << localPath << file->errorString();
        delete file;
        reportFailed(thumbnail);
        reportComplete(localPath, false, thumbnail);
        checkRemainingDownloads();
        return;
    }
    QNetworkReply *reply = networkManager()->get(QNetworkRequest(address));
    DownloadInfo info;
    info.url = url;
    info.state = 1;
    info.file = file;
    info.name = fileName.isEmpty() ? address.path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1)
                                   : fileName;
    info.localPath = localPath;
    info.downloadType = downloadType;
    info.thumbnail = thumbnail;
    _repliesInProgress.insert(reply, info);
    // Only items tell their progress: thumbnails are the panel's own business.
    if (downloadType == 0 && !thumbnail) {
        _downloadProgress.insert(url, 0.0);
        connect(reply, &QNetworkReply::downloadProgress, this,
                [this, url](qint64 read, qint64 total) { progressUpdated(url, read, total); });
        connect(reply, &QIODevice::readyRead, this, &RemoteResourceManager::dataReceived);
    }
    connect(reply, &QNetworkReply::errorOccurred, this,
            [this, reply](QNetworkReply::NetworkError code) { downloadError(reply, code); });
}

void RemoteResourceManager::startBaseDownload(const QString &url, const QString &fileName)
{
    // A result without a usable thumbnail address takes no place in the round, which would
    // otherwise wait for it for ever.
    if (url.isEmpty() || !QUrl(url).isValid()) {
        checkRemainingDownloads();
        return;
    }
    startDownload(url, fileName, 0, true);
}

// Works only as a slot, since sender() names the reply. Writing data as it arrives keeps a large
// item out of memory.
void RemoteResourceManager::dataReceived()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || !reply->isOpen() || !reply->isReadable())
        return;
    auto found = _repliesInProgress.find(reply);
    if (found == _repliesInProgress.end() || !found->file)
        return;
    const QByteArray data = reply->readAll();
    found->written += data.size();
    const qint64 limit = found->thumbnail ? kMaxIconBytes : kMaxDownloadBytes;
    if (found->written > limit) {
        qDebug() << "Download larger than allowed, stopped:" << found->url;
        downloadError(reply, QNetworkReply::UnknownContentError);
        return;
    }
    found->file->write(data);
}

void RemoteResourceManager::downloadFinished(QNetworkReply *reply)
{
    qDebug() << "---- downloadFinished" << reply;
    auto found = _repliesInProgress.find(reply);
    if (found != _repliesInProgress.end()) {
        // Copied and erased before anything is reported, because a slot may start or cancel
        // downloads and so change the table. A second call for the same reply finds no entry and
        // reports nothing.
        DownloadInfo info = found.value();
        _repliesInProgress.erase(found);
        if (info.error == 0 && reply->error() != QNetworkReply::NoError)
            info.error = reply->error();
        if (info.error == 0) {
            // A reply without a status gives 0 and passes; 404 makes the download fail, so an
            // error page is not stored as the file.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status >= 400)
                info.error = QNetworkReply::ProtocolFailure;
        }
        if (info.file) {
            if (info.error == 0) {
                const QByteArray rest = reply->isOpen() ? reply->readAll() : QByteArray();
                info.file->write(rest);
                if (!info.file->commit())
                    info.error = QNetworkReply::UnknownContentError;
            }
            // A broken download leaves no file, so a later request fetches it again.
            delete info.file;
            info.file = nullptr;
        }
        info.state = 2;
        _downloadProgress.remove(info.url);
        if (info.error == 0)
            qDebug() << "File downloaded";
        reportComplete(info.localPath, info.error == 0, info.thumbnail);
    }
    reply->deleteLater();
    checkRemainingDownloads();
}

void RemoteResourceManager::progressUpdated(const QString &url, qint64 bytesRead, qint64 bytesTotal)
{
    if (!_downloadProgress.contains(url))
        return;
    // No announced size gives no meaningful fraction.
    _downloadProgress[url] = bytesTotal > 0 ? double(bytesRead) / double(bytesTotal) : 0.0;
    emit downloadProgress(bytesRead, bytesTotal);
    progressChanged();
}

void RemoteResourceManager::progressChanged()
{
    const int n = _downloadProgress.size();
    if (n == 0)
        return;
    // A plain mean, whatever the sizes: 0.5 and 0.25 give 37.5. A finished download leaves the
    // table, so the figure can fall: 0.9 and 0.1 give 50, then 10 once the first has ended.
    double percent = 0;
    for (double fraction : qAsConst(_downloadProgress))
        percent += (100.0 / n) * fraction;
    emit downloadProgressPercent(percent);
}

void RemoteResourceManager::downloadError(QNetworkReply *reply, QNetworkReply::NetworkError error)
{
    auto found = _repliesInProgress.find(reply);
    if (found != _repliesInProgress.end()) {
        // NoError is replaced, so the entry holds a failure in either case and downloadFinished()
        // drops the file.
        found->error = error == QNetworkReply::NoError ? QNetworkReply::UnknownNetworkError : error;
        // Set before the signal: a listener may cancel this download from its slot.
        const bool thumbnail = found->thumbnail;
        reportFailed(thumbnail);
    }
    reply->abort();
}

void RemoteResourceManager::cancelDownload(const QString &url)
{
    // An item and a thumbnail may share an address: the item is the one cancelled.
    auto found = _repliesInProgress.end();
    for (auto it = _repliesInProgress.begin(); it != _repliesInProgress.end(); ++it) {
        if (it->url == url && (found == _repliesInProgress.end() || !it->thumbnail))
            found = it;
    }
    if (found == _repliesInProgress.end())
        return;
    QNetworkReply *reply = found.key();
    // With the error set, downloadFinished() discards the file and reports failure. The
    // disconnect() keeps the abort from reaching downloadError(), so downloadFailed is not emitted
    // for a cancel.
    found->error = QNetworkReply::OperationCanceledError;
    reply->disconnect(this);
    reply->abort();
    // The aborted reply's finish no longer reaches us: its entry ends here.
    downloadFinished(reply);
}

void RemoteResourceManager::cancelSearch()
{
    _searchCancelled = true;
    // Ending the last thumbnail below can still emit allDownloadsComplete; without this connection
    // it does not run the page request.
    disconnect(_iconsConnection);
    _iconsConnection = {};
    // Emptied before the loop, as downloadFinished() would otherwise start the next queued
    // thumbnail.
    _downloadQueue.clear();
    // The thumbnails of the round end here; an item the board waits for goes on, its own
    // Cancel stops it.
    for (;;) {
        QNetworkReply *reply = nullptr;
        for (auto it = _repliesInProgress.begin(); it != _repliesInProgress.end(); ++it) {
            if (it->thumbnail) {
                reply = it.key();
                break;
            }
        }
        if (!reply)
            break;
        _repliesInProgress[reply].error = QNetworkReply::OperationCanceledError;
        reply->disconnect(this);
        reply->abort();
        downloadFinished(reply);
    }
    _downloadingIcons = false;
}

void RemoteResourceManager::removeTempFile(const QString &fileName)
{
    QFile file(fileName);
    if (file.exists() && !file.remove())
        qDebug() << "RemoteResourceManager file remoe error:" << file.errorString();
}

// Finds the file only if it was downloaded without a file name of its own, as that name is part of
// the path.
void RemoteResourceManager::removeTempFileByUrl(const QString &url)
{
    removeTempFile(localPathFor(url, QString()));
}

void RemoteResourceManager::setSearchResultsCount(double count)
{
    _resultsCount = int(count);
    // The reserve is capped, so a huge count from the source does not claim memory in advance; the
    // cache can still grow past it. A count of 0 lets finalizePagedRequest() answer with an empty
    // page.
    if (_resultsCount > 0)
        _resultsCache.reserve(qMin(_resultsCount, 100000));
    emit searchResultsCountKnown(_resultsCount);
}

// Forgets the results, the query and the count, where -1 stands for not known. The search history,
// the cancelled mark and running downloads stay, so a cancelled search is not revived by this
// alone.
void RemoteResourceManager::reset()
{
    _resultsCache.clear();
    _dirs.clear();
    // Only items still on their way are in _downloadProgress; they keep telling it.
    _downloadQueue.clear();
    _searchQuery.clear();
    _resultsCount = -1;
    _page = 0;
    _pageSize = 0;
}

// Asks for nothing and emits no signedIn; a source that needs a sign-in has to bring its own.
void RemoteResourceManager::signIn()
{
    qDebug() << "Sign in stub. This message should not appear for most resources!";
}

void RemoteResourceManager::signOut()
{
    qDebug() << "Sign out stub. This message should not appear for most resources!";
}

#include "moc_remoteresourcemanager.cpp"
