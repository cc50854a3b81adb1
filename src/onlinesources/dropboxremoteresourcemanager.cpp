/*
 * Lists the folders of a Dropbox account as resource-bank results and downloads chosen files into
 * the local cache. A listing asked for before the sign-in is held back, the sign-in runs through
 * the client's signals, and accountInfoReceived then lets the listing go on. The metadata answer
 * is split into folder names and file records, whose addresses downloadFile later takes back. Each
 * running download is an entry in a map keyed by its remote device, with the local file it writes
 * to. endDownload is the one place that takes an entry out while the object lives, so the slots
 * copy what they still need before calling it.
 */
#include "dropboxremoteresourcemanager.h"

#include "qdropboxfileasync.h"
#include "qdropboxfileinfo.h"

#include "core/notification.h"
#include "core/settings.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace {
const QString kBackendId = QStringLiteral("dbox");
const QString kTopFolder = QStringLiteral("dropbox");
const QString kParentFolder = QStringLiteral("..");
const QString kIconAddress = QStringLiteral("https://%1/static/images/icons128/%2.png");
// A download larger than this is stopped: the account's answer is outside input.
constexpr qint64 kMaxDownloadBytes = qint64(512) * 1024 * 1024;

// The one plain name of a listed entry: what follows its last separator.
QString entryName(const QString &path)
{
    // Both slash kinds count: "/maths\cube.png" gives "cube.png". A path that ends in a separator
    // gives an empty name, which updateFileList skips.
    return path.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
}

// Icon names become part of an address: only plain names are taken.
bool plainIconName(const QString &icon)
{
    // Dots, slashes and percent signs do not match, so a name cannot change the path of the icon
    // address. An empty name fails too and gets the substitute picture.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return plain.match(icon).hasMatch();
}
} // namespace

// The client already exists when the connections are made, because the DropBoxCommon base is
// constructed before this body runs.
DropBoxRemoteResourceManager::DropBoxRemoteResourceManager(QObject *parent)
    : RemoteResourceManager(kBackendId, Settings::instance()->tempPath(), parent)
{
    _needsSignIn = true;
    connect(_dropbox, &QDropbox::requestTokenFinished, this,
            &DropBoxRemoteResourceManager::requestTokenFinished);
    connect(_dropbox, &QDropbox::accessTokenFinished, this,
            &DropBoxRemoteResourceManager::accessTokenFinished);
    connect(_dropbox, &QDropbox::tokenExpired, this, &DropBoxRemoteResourceManager::tokenExpired);
    connect(_dropbox, &QDropbox::accountInfoReceived, this,
            &DropBoxRemoteResourceManager::accountInfoReceived);
    connect(_dropbox, &QDropbox::errorOccured, this, &DropBoxRemoteResourceManager::errorOccured);
    connect(_dropbox, &QDropbox::metadataReceived, this,
            &DropBoxRemoteResourceManager::metadataReceived);
}

DropBoxRemoteResourceManager::~DropBoxRemoteResourceManager()
{
    // Each device is disconnected first, so that none calls a slot of an object being destroyed.
    // Deleting a QSaveFile that was not committed discards its partial data and leaves a file of
    // that name from before untouched.
    for (auto it = _dropboxDownloads.begin(); it != _dropboxDownloads.end(); ++it) {
        it.key()->disconnect(this);
        delete it->file;
    }
    _dropboxDownloads.clear();
    // The client lives on until the DropBoxCommon destructor, so its signals are cut here.
    _dropbox->disconnect(this);
}

QString DropBoxRemoteResourceManager::displayName() const
{
    return tr("DropBox");
}

// An empty name stands for the top folder and ".." for one step up: from "/dropbox/maths/cubes/"
// it leads to "/dropbox/maths/". The path is set before results are requested, since the listing
// takes its address from it. It is never left empty by "..", so taking its last name is valid.
void DropBoxRemoteResourceManager::loadDir(const QString &dir, int pageSize)
{
    reset();
    const QString name = dir.isEmpty() ? kTopFolder : dir;
    if (name == kParentFolder) {
        // Above the top folder there is nothing: the top folder is listed again.
        if (_path.size() > 1)
            _path.removeLast();
        else
            _path = QStringList{kTopFolder};
        _currentDir = _path.last();
    } else {
        _currentDir = name;
        enterDir(name);
    }
    requestPagedResults(0, pageSize);
}

void DropBoxRemoteResourceManager::reset()
{
    RemoteResourceManager::reset();
}

void DropBoxRemoteResourceManager::signIn()
{
    startSignIn(_signInText1, _signInText2);
}

void DropBoxRemoteResourceManager::signOut()
{
    clearSignIn();
}

void DropBoxRemoteResourceManager::fetchMissingCache()
{
    getDirectoryFileList();
}

void DropBoxRemoteResourceManager::getDirectoryFileList()
{
    // Nothing is asked of the account without its token: the sign-in comes first.
    if (_tokenState != 2 || _token.isEmpty() || _tokenSecret.isEmpty()) {
        qDebug() << "DropBox: not signed in yet, the listing waits for the sign-in";
        // The earlier value tells whether a listing was already waiting. If so, a sign-in has been
        // started and a second one would ask the teacher twice; the call just returns and
        // accountInfoReceived does the listing later.
        const bool signingIn = _listingHeld;
        _listingHeld = true;
        if (!signingIn)
            signIn();
        return;
    }
    _listingHeld = false;
    qDebug().noquote() << "Getting content for directory: " + currentFolderPath();
    // Set before the request, because metadataReceived uses an answer only in state 1.
    _loadState = 1;
    _dropbox->requestMetadata(currentFolderPath());
}

void DropBoxRemoteResourceManager::cancelSearch()
{
    RemoteResourceManager::cancelSearch();
    // A listing still on its way belongs to the search that was cancelled.
    _loadState = 0;
    // Without this, a sign-in that finishes after the cancel would still start the listing.
    _listingHeld = false;
}

// Shows a modal question and counts anything but Yes as a no. The box runs its own event loop, so
// network answers and other signals are still handled while it is open.
bool DropBoxRemoteResourceManager::askYesNo(const QString &question, bool yesByDefault)
{
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(tr("DropBox"));
    box.setText(tr("DropBox authorization is required."));
    box.setInformativeText(question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(yesByDefault ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Second step of the sign-in: the request token is here and the teacher must allow it in the
// browser. A no to the first question drops the token and goes back to state 0. A no to the second
// keeps the token and state 1, so the next sign-in goes straight to asking for the access token.
void DropBoxRemoteResourceManager::requestTokenFinished(const QString &token, const QString &secret)
{
    if (_tokenState == 0) {
        qDebug() << "-- requested token invalid, sign out";
        return;
    }
    _token = token;
    _tokenSecret = secret;
    if (!askYesNo(tr("Authorize application?"), true)) {
        _dropbox->setToken(QString());
        _dropbox->setTokenSecret(QString());
        _token.clear();
        _tokenSecret.clear();
        _tokenState = 0;
        _listingHeld = false;
        // The panel has nothing to wait for.
        emit authorizationFailed();
        return;
    }
    // Saved before the browser opens, so that a consent given there can still be used after the
    // program was closed.
    writeTokenFile();
    QDesktopServices::openUrl(_dropbox->authorizeLink());
    // No is the default here, because the access token can be had only after the teacher has
    // finished in the browser.
    if (askYesNo(tr("Application allowed by DropBox account?"), false)) {
        _dropbox->requestAccessToken();
        return;
    }
    _listingHeld = false;
    emit authorizationFailed();
}

// Last step of the sign-in: state 2 and the access token are saved at once, but signedIn is
// emitted only when the account information requested here arrives.
void DropBoxRemoteResourceManager::accessTokenFinished(const QString &token, const QString &secret)
{
    _token = token;
    _tokenSecret = secret;
    _tokenState = 2;
    writeTokenFile();
    _dropbox->requestAccountInfo();
}

// Starts again with a new request token, so the teacher goes through both questions of
// requestTokenFinished once more.
void DropBoxRemoteResourceManager::tokenExpired()
{
    restartSignIn();
}

void DropBoxRemoteResourceManager::tokenChanged(const QString &token, const QString &secret)
{
    Q_UNUSED(token)
    Q_UNUSED(secret)
    // The token and its secret are never logged.
    qDebug() << "DropBox: token changed:" << _tokenState << _dropbox->error()
             << _dropbox->errorString();
}

void DropBoxRemoteResourceManager::accountInfoReceived(const QString &accountJson)
{
    Q_UNUSED(accountJson)
    _currentDir = kTopFolder;
    _resultsCount = -1;
    emit signedIn();
    // The folder path was not touched by the sign-in, so the held listing is for the folder that
    // was asked for before it.
    if (_listingHeld)
        getDirectoryFileList();
}

void DropBoxRemoteResourceManager::errorOccured(QDropbox::Error errorCode)
{
    QString text = _dropbox->errorString();
    if (text.isEmpty())
        text = errorText(errorCode);
    qDebug() << "DropBox error:" << errorCode << _dropbox->error() << text;
    Notification::instance()->addNotification(Notification::Info, tr("DropBox"),
                                              tr("Error: %1").arg(text));
    // An authorisation that the service refused cannot be completed later: the next sign-in
    // starts over. A lost connection keeps what the teacher has already allowed.
    if (_tokenState == 1 && errorCode != QDropbox::CommunicationError
        && errorCode != QDropbox::TokenExpired) {
        _token.clear();
        _tokenSecret.clear();
        _tokenState = 0;
        writeTokenFile();
    }
    _loadState = 0;
    _listingHeld = false;
    // The toast above says why; the panel only stops waiting.
    emit searchError(QString());
}

void DropBoxRemoteResourceManager::metadataReceived(const QString &metadata)
{
    if (_loadState == 1) {
        // Back to 0 before the answer is used, so one request accepts one answer. An answer that
        // comes after cancelSearch or an error finds state 0 and is only logged, cut to 256
        // characters.
        _loadState = 0;
        if (!_searchCancelled)
            updateFileList(metadata);
    } else if (_loadState == 0 || _loadState > 3) {
        qDebug().noquote() << "DropBox: received metadata for invalid state:" << metadata.left(256);
    }
}

// Turns one metadata answer into the folder list and the result cache, replacing what both held.
// An answer that is no folder or has no entries is logged and still goes through, so the listeners
// get an empty list instead of waiting.
void DropBoxRemoteResourceManager::updateFileList(const QString &metadata)
{
    const QDropboxFileInfo info(metadata);
    if (!info.isDir())
        qDebug().noquote() << "DropBox: directory " + info.path() + " not found";
    const QList<QDropboxFileInfo> entries = info.contents();
    if (entries.isEmpty())
        qDebug() << "DropBox: directory content info is empty.";
    _dirs.clear();
    _resultsCache.clear();
    // The way up is offered only below the top folder.
    if (_path.size() > 1)
        _dirs.append(kParentFolder);
    const QString folder = currentFolderPath();
    const QString webHost = Settings::instance()->dropboxWebHost;
    QSet<QString> iconsAsked;
    int files = 0;
    for (const QDropboxFileInfo &entry : entries) {
        const QString name = entryName(entry.path());
        // The name becomes part of an address and of the folder path, so empty names, "." and ".."
        // are passed over, as is what isValidItemId refuses. A real entry called ".." would
        // otherwise be taken by loadDir as the step up.
        if (name.isEmpty() || name == QLatin1String(".") || name == kParentFolder
            || !isValidItemId(name))
            continue;
        if (entry.isDir()) {
            _dirs.append(name);
            continue;
        }
        RemoteResource record;
        // In "/dropbox/maths/" the file cube.png gets "/dropbox/maths/cube.png", which has the
        // "/dropbox/" start that downloadFile asks for.
        record.url = folder + name;
        const QString icon
                = plainIconName(entry.icon()) ? entry.icon() : QStringLiteral("page_white");
        record.iconUrl = kIconAddress.arg(webHost, icon);
        record.title = name;
        // Files of one kind share one picture, fetched once.
        if (iconsAsked.contains(record.iconUrl))
            record.iconPath = localPathFor(record.iconUrl, QString());
        // Added after the test above, so with three files of one kind the first record gets no
        // iconPath here, and the second and third point to the local copy of the same picture.
        iconsAsked.insert(record.iconUrl);
        _resultsCache.append(record);
        ++files;
    }
    // Folders are not counted as results. The cache and the count are complete before dirsLoaded
    // is emitted, so a listener finds both in place.
    setSearchResultsCount(files);
    emit dirsLoaded(_dirs);
    downloadIcons();
}

// Starts a download, or reports success at once when a local copy exists and no new fetch is
// forced. With no file name given, "/dropbox/maths/cube.png" yields "cube.png"; an address without
// a slash is used whole.
void DropBoxRemoteResourceManager::downloadFile(const QString &url, const QString &fileName,
                                                int downloadType)
{
    const QString name
            = fileName.isEmpty() ? url.mid(url.lastIndexOf(QLatin1Char('/')) + 1) : fileName;
    const QString localPath = localPathFor(url, QString());
    if (QFileInfo::exists(localPath) && _forceDownload == 0) {
        qDebug().noquote() << "File " + url + " already downloaded, skipping...";
        emit downloadComplete(localPath, true);
        checkRemainingDownloads();
        return;
    }
    // Only files of the account are fetched here.
    if (!url.startsWith(QLatin1Char('/') + kTopFolder + QLatin1Char('/'))) {
        qDebug().noquote() << "DropBox: upload error, unable to open remote file:" << url;
        emit downloadFailed();
        return;
    }
    // Data goes to a temporary file that takes the final name only at commit, so an unfinished
    // download is never found by the check for an existing copy.
    auto *file = new QSaveFile(localPath);
    if (!file->open(QIODevice::WriteOnly)) {
        qDebug() << "Cannot write the download" << localPath << file->errorString();
        delete file;
        emit downloadFailed();
        return;
    }
    auto *device = new QDropboxFileAsync(url, _dropbox, this);
    // The device is passed along because the map is keyed by it; the two slots below get it from
    // sender() instead.
    connect(device, &QDropboxFileAsync::downloadProgress, this,
            [this, device, url](qlonglong read, qlonglong total) {
                progressUpdatedDropBox(device, url, read, total);
            });
    connect(device, &QDropboxFileAsync::error, this,
            &DropBoxRemoteResourceManager::dropBoxDownloadError);
    connect(device, &QDropboxFileAsync::done, this,
            &DropBoxRemoteResourceManager::dropBoxDownloadFinished);
    // No entry exists yet at this point, so the local file has to be deleted here by hand. Once
    // the entry is in the map, endDownload does that.
    if (!device->open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "DropBox: upload error, unable to open remote file:" << url;
        delete file;
        device->deleteLater();
        emit downloadFailed();
        return;
    }
    DropboxDownload entry;
    entry.url = url;
    entry.state = 1;
    entry.file = file;
    entry.name = name;
    entry.localPath = localPath;
    entry.downloadType = downloadType;
    _dropboxDownloads.insert(device, entry);
    _downloadProgress.insert(url, 0.0);
}

// Moves the bytes that have arrived from the device's buffer into the local file. The buffer is
// emptied each time, so the same bytes are not written twice and a large file does not pile up in
// memory.
void DropBoxRemoteResourceManager::progressUpdatedDropBox(QDropboxFileAsync *dbRemoteFile,
                                                          const QString &url, qlonglong bytesRead,
                                                          qlonglong bytesTotal)
{
    auto found = _dropboxDownloads.find(dbRemoteFile);
    if (found != _dropboxDownloads.end()) {
        QByteArray *buffer = dbRemoteFile->buffer();
        qDebug() << "--- downloadProgress" << bytesRead << bytesTotal
                 << dbRemoteFile->bytesAvailable() << dbRemoteFile->bytesToWrite()
                 << "buffer size:" << (buffer ? buffer->size() : 0)
                 << "local file open:" << (found->file && found->file->isOpen());
        if (buffer && found->file) {
            found->written += buffer->size();
            found->file->write(*buffer);
            buffer->clear();
        }
        // The limit is checked against the bytes really received, not the announced total. Exactly
        // 536870912 bytes still pass and one more stops the download. The entry is gone after
        // endDownload, so the method returns without reporting progress for it.
        if (found->written > kMaxDownloadBytes) {
            qDebug() << "Download larger than allowed, stopped:" << url;
            found->error = 99;
            endDownload(dbRemoteFile);
            emit downloadFailed();
            checkRemainingDownloads();
            return;
        }
    }
    progressUpdated(url, bytesRead, bytesTotal);
}

// Removes a download and lets its device go, whether it succeeded or not. Deleting the local file
// object discards the data unless it was committed before, so a successful caller must commit
// first. After this call, iterators to the entry are no longer valid.
void DropBoxRemoteResourceManager::endDownload(QDropboxFileAsync *device)
{
    auto found = _dropboxDownloads.find(device);
    if (found != _dropboxDownloads.end()) {
        delete found->file;
        _downloadProgress.remove(found->url);
        _dropboxDownloads.erase(found);
    }
    // Disconnected before the abort, so that signals sent by the abort do not come back into the
    // slots for an entry already removed. The device is deleted later because this often runs
    // inside one of its own signals.
    device->disconnect(this);
    disconnect(device);
    device->setFile(nullptr);
    device->abort();
    device->deleteLater();
}

void DropBoxRemoteResourceManager::dropBoxDownloadFinished()
{
    auto *device = qobject_cast<QDropboxFileAsync *>(sender());
    if (!device)
        return;
    qDebug() << "DropBox download finished";
    auto found = _dropboxDownloads.find(device);
    if (found != _dropboxDownloads.end()) {
        // A copy, because endDownload erases the entry while its local path is still needed for
        // the signal. The copied file pointer must not be used after that call.
        DropboxDownload entry = found.value();
        // What arrived after the last progress report is still in the device.
        if (entry.file && device->buffer()) {
            entry.file->write(*device->buffer());
            device->buffer()->clear();
        }
        bool ok = entry.error == 0;
        // commit gives the file its final name and returns false if an earlier write failed, so a
        // full disk is reported here as a failed download.
        if (ok && entry.file && !entry.file->commit())
            ok = false;
        endDownload(device);
        qDebug() << "File downloaded";
        emit downloadComplete(entry.localPath, ok);
    } else {
        device->disconnect(this);
        device->deleteLater();
    }
    checkRemainingDownloads();
}

void DropBoxRemoteResourceManager::dropBoxDownloadError()
{
    auto *device = qobject_cast<QDropboxFileAsync *>(sender());
    if (!device)
        return;
    qDebug() << "Error!" << device->lastErrorCode() << device->getErrorString();
    if (_dropboxDownloads.contains(device)) {
        // Taken out before endDownload erases the entry. Listeners get downloadFailed as well as
        // downloadComplete with false, the latter naming the file concerned.
        const QString localPath = _dropboxDownloads.value(device).localPath;
        // A failed download leaves no partial file behind.
        endDownload(device);
        emit downloadFailed();
        emit downloadComplete(localPath, false);
    } else {
        device->abort();
    }
    checkRemainingDownloads();
}

void DropBoxRemoteResourceManager::checkRemainingDownloads()
{
    RemoteResourceManager::checkRemainingDownloads();
    // Files of the account, downloads of the base and icons must all have ended. When the first of
    // two files finishes, the map still holds the other and nothing is emitted.
    if (_dropboxDownloads.isEmpty() && downloadsInProgress() == 0 && !_downloadingIcons)
        emit allDownloadsComplete();
}

void DropBoxRemoteResourceManager::cancelDownload(const QString &url)
{
    // The map is keyed by device, so the address has to be searched for. endDownload erases the
    // entry the iterator stands on, which is why the method returns straight after it and does not
    // go on with the loop.
    for (auto it = _dropboxDownloads.begin(); it != _dropboxDownloads.end(); ++it) {
        if (it->url != url)
            continue;
        // The part fetched so far was never named; a whole copy from before stays.
        endDownload(it.key());
        return;
    }
    // Thumbnails are downloads of the base.
    RemoteResourceManager::cancelDownload(url);
}

#include "moc_dropboxremoteresourcemanager.cpp"
