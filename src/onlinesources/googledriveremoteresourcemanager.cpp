/*
 * Joins the Drive client and the sign-in window to the resource bank, mostly through the signal
 * connections made in the constructor. A listing runs in two passes: the rows are built when the
 * content arrives, then their icons are filled in when the thumbnails do, and only then is the
 * paged request finished. Downloads go one at a time through a queue, and the end of one, good or
 * bad, starts the next. Two flags and the id of the running download tell which waiting operation
 * a signal from the client belongs to.
 */
#include "googledriveremoteresourcemanager.h"

#include "googledriveauthwidget.h"

#include "core/settings.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

using PellamGoogleDrive::GoogleDrive;

namespace {
const QString kBackendId = QStringLiteral("gdrv");
const QString kTokenFileName = QStringLiteral("googledrive.token");
const QString kRedirectUri = QStringLiteral("urn:ietf:wg:oauth:2.0:oob");
} // namespace

GoogleDriveRemoteResourceManager::GoogleDriveRemoteResourceManager(QObject *parent)
    : RemoteResourceManager(kBackendId, Settings::instance()->tempPath(), parent)
{
    _needsSignIn = true;
    Settings *settings = Settings::instance();
    _drive = new GoogleDrive(this);
    _drive->setCredentials(settings->googleClientId, settings->googleClientSecret, kRedirectUri);
    _drive->setTokenFile(settings->settingsPath() + kTokenFileName);
    _drive->setDownloadFolder(settings->tempPath());
    // Made without a parent so that it is a window of its own; the destructor has to delete it.
    _authWidget = new GoogleDriveAuthWidget;
    // Over a full-screen board the window must not open behind it.
    _authWidget->setWindowFlag(Qt::WindowStaysOnTopHint);
    connect(_drive, &GoogleDrive::contentReady, this,
            &GoogleDriveRemoteResourceManager::listingReady);
    connect(_drive, &GoogleDrive::thumbnailsReady, this,
            &GoogleDriveRemoteResourceManager::thumbnailsReady);
    // The address is kept until the user accepts, and the window goes back to its first step
    // because an earlier sign-in may have left it at the code entry.
    connect(_drive, &GoogleDrive::authCodeRequired, this, [this](const QString &authUrl) {
        _authUrl = authUrl;
        _authWidget->setCodeEntry(false);
        _authWidget->show();
        _authWidget->raise();
    });
    connect(_drive, &GoogleDrive::authFailed, this, [this] {
        _drive->clearToken();
        _authWidget->hide();
        signInEnded();
        emit authorizationFailed();
    });
    connect(_drive, &GoogleDrive::unreachable, this, [this] {
        // The tokens stay: a dropped network does not sign the teacher out.
        _authWidget->hide();
        signInEnded();
        emit searchError(tr("Google Drive cannot be reached"));
    });
    // Only an authorization that answers signIn() is reported; one that comes at another time must
    // not look like a new sign-in.
    connect(_drive, &GoogleDrive::authorized, this, [this] {
        if (!_signingIn)
            return;
        _authWidget->hide();
        signInEnded();
        emit signedIn();
    });
    connect(_drive, &GoogleDrive::error, this, &GoogleDriveRemoteResourceManager::driveError);
    connect(_drive, &GoogleDrive::downloadProgress, this, &RemoteResourceManager::downloadProgress);
    connect(_drive, &GoogleDrive::fileDownloaded, this,
            [this](const QString &localName, bool result) {
                qDebug().noquote() << "Downloaded: " + localName << "(" << result << ")";
                // Cleared before the signal, so a receiver that calls downloadFile() at once finds
                // the place free. The call below then sees a download running and does nothing.
                _downloading.clear();
                emit downloadComplete(localName, result);
                startNextDownload();
            });
    // Unlike a refused sign-in, a cancelled one does not clear the tokens.
    connect(_authWidget, &GoogleDriveAuthWidget::cancelled, this, [this] {
        _authWidget->hide();
        // The panel is waiting on the sign-in: it ends here.
        signInEnded();
        emit authorizationFailed();
    });
    connect(_authWidget, &GoogleDriveAuthWidget::accepted, this, [this] {
        _authWidget->setCodeEntry(true);
        QDesktopServices::openUrl(QUrl(_authUrl));
    });
    // The window stays open while the code is exchanged; the handlers above hide it when the
    // answer comes.
    connect(_authWidget, &GoogleDriveAuthWidget::authCodeReceived, _drive,
            [this](const QString &code) { _drive->authorize(code); });
}

GoogleDriveRemoteResourceManager::~GoogleDriveRemoteResourceManager()
{
    delete _authWidget;
}

QString GoogleDriveRemoteResourceManager::displayName() const
{
    return tr("Google Drive");
}

void GoogleDriveRemoteResourceManager::signInEnded()
{
    _signingIn = false;
}

void GoogleDriveRemoteResourceManager::signIn()
{
    // Set before login(), since the authorized handler ignores an answer that finds it false.
    _signingIn = true;
    _drive->login();
}

void GoogleDriveRemoteResourceManager::signOut()
{
    _drive->logout();
}

void GoogleDriveRemoteResourceManager::loadDir(const QString &dir, int pageSize)
{
    reset();
    _currentDir = dir;
    requestPagedResults(0, pageSize);
}

void GoogleDriveRemoteResourceManager::fetchMissingCache()
{
    // Stays true until the thumbnails are in or an error ends the listing; driveError() reports a
    // failed listing only while it is set.
    _listing = true;
    // A search lists the names that hold its text; an empty one the remembered folder again.
    if (!_searchQuery.isEmpty())
        _drive->search(_searchQuery);
    else
        _drive->fetchDirectory(_currentDir);
}

void GoogleDriveRemoteResourceManager::listingReady()
{
    _dirs = _drive->directories();
    for (const GoogleDrive::DriveFile &file : _drive->files()) {
        RemoteResource record;
        // The record's address is the Drive file id, which is what downloadFile() later passes to
        // the client.
        record.url = file.id;
        record.iconPath = file.thumbnail;
        record.title = file.name;
        _resultsCache.append(record);
    }
    setSearchResultsCount(_resultsCache.size());
    emit dirsLoaded(_dirs);
    // Has to follow the filling of the cache: thumbnailsReady() looks for these rows and is what
    // finishes the paged request.
    _drive->fetchThumbnails();
}

void GoogleDriveRemoteResourceManager::thumbnailsReady()
{
    _listing = false;
    // Rows are matched by id and not by position, so the cache and the client's file list need not
    // be in the same order.
    for (const GoogleDrive::DriveFile &file : _drive->files()) {
        for (RemoteResource &record : _resultsCache) {
            if (record.url == file.id)
                record.iconPath = file.thumbnail;
        }
    }
    finalizePagedRequest();
}

void GoogleDriveRemoteResourceManager::driveError(GoogleDrive::Error err)
{
    qDebug() << "Google Drive error:" << err;
    // The error does not say what it belongs to, so a running download is taken as the one that
    // failed and the listing flag is left alone.
    if (!_downloading.isEmpty()) {
        _downloading.clear();
        emit downloadFailed();
        startNextDownload();
        return;
    }
    if (_listing) {
        _listing = false;
        emit searchError(tr("Google Drive cannot be reached"));
    }
}

void GoogleDriveRemoteResourceManager::downloadFile(const QString &url, const QString &fileName,
                                                    int downloadType)
{
    Q_UNUSED(fileName)
    Q_UNUSED(downloadType)
    qDebug().noquote() << "Downloading file " + url;
    // Repeats are not merged: an id asked for twice is downloaded and reported twice.
    _downloadQueue.append(url);
    if (_downloading.isEmpty())
        startNextDownload();
}

void GoogleDriveRemoteResourceManager::startNextDownload()
{
    if (_downloadQueue.isEmpty() || !_downloading.isEmpty())
        return;
    // Oldest first. The id is set before the request because driveError() tells a download failure
    // by it.
    _downloading = _downloadQueue.takeFirst();
    _drive->downloadFileByID(_downloading);
}

#include "moc_googledriveremoteresourcemanager.cpp"
