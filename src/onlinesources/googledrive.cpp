/*
 * Lists, searches and downloads the files of a Google Drive account over HTTP, with m_state naming
 * the work under way and picking the reader for each finished reply. A listing or search gathers
 * page after page, then asks for a thumbnail link per file before it reports contentReady;
 * fetching the pictures themselves is a second step, started from outside through fetchThumbnails.
 * Listings, searches and downloads pass through one stored request, which can wait for a sign-in
 * or be sent again after a token renewal, while thumbnail requests run several at a time. Bytes
 * are written to disk as they arrive and take their file name only on commit. Tokens come from the
 * OAuth object, are kept in the secret store, and the token file holds just the remaining state.
 */
#include "googledrive.h"

#include "oauth2google.h"
#include "tokenfile.h"

#include "core/networkproxyhandler.h"
#include "core/secretstore.h"
#include "core/settings.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSaveFile>

namespace PellamGoogleDrive {

namespace {
const QString kFilesPath = QStringLiteral("/drive/v3/files");
const QString kDownloadPath = QStringLiteral("/download/drive/v3/files");
const QString kDriveScope = QStringLiteral("https://www.googleapis.com/auth/drive");
const QString kFolderType = QStringLiteral("application/vnd.google-apps.folder");
// Serves three ends: the entry that directories() offers below the root, the command that sends
// fetchDirectory one level up, and a name that plainName refuses.
const QString kParentFolder = QStringLiteral("..");
// These three names are the keys under which the secrets lie in the secret store. With a changed
// name an existing sign-in is no longer found.
const QString kAccessTokenName = QStringLiteral("googleAccessToken");
const QString kRefreshTokenName = QStringLiteral("googleRefreshToken");
const QString kAuthCodeName = QStringLiteral("googleAuthCode");
// The sending loops compare with <= before each request, so with eight pending a ninth still goes
// out and nine is the real ceiling.
constexpr int kMaxInFlight = 8;
// Counts time without any bytes moving, not the whole transfer, so a long download that keeps
// flowing is not cut off after a minute.
constexpr int kTransferTimeoutMs = 60000;
// A listing page is a few hundred items; anything near this is no listing.
constexpr qint64 kMaxPageBytes = qint64(16) * 1024 * 1024;

// A missing key, a null and a value of another type all come back as an empty string, so callers
// have a single case to test for.
QString jsonText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}
} // namespace

// The order matters: the token file is read into m_token before the OAuth object exists, and
// handOverTokens needs that object, so it runs right after its creation.
GoogleDrive::GoogleDrive(QObject *parent)
    : QObject(parent)
{
    // Listeners may queue the error signal or watch it through the meta-object.
    qRegisterMetaType<PellamGoogleDrive::GoogleDrive::Error>();
    m_network = new QNetworkAccessManager(this);
    // The proxy handler is optional; without one the network manager keeps its own settings.
    if (Settings::instance()->proxyHandler)
        Settings::instance()->proxyHandler->attachManager(m_network);
    readTokenFile();
    m_oauth = new OAuth2Google(this);
    handOverTokens();
    // Documents of these types are fetched through an export instead of a plain download. Each
    // entry gives the Google type, the type to ask for and the extension of the saved file.
    const QList<ExportFormat> formats{
            {QStringLiteral("application/vnd.google-apps.document"),
             QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml."
                            "document"),
             QStringLiteral("docx")},
            {QStringLiteral("application/vnd.google-apps.presentation"),
             QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml."
                            "presentation"),
             QStringLiteral("pptx")},
            {QStringLiteral("application/vnd.google-apps.spreadsheet"),
             QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"),
             QStringLiteral("xlsx")}};
    for (const ExportFormat &format : formats)
        m_exportFormats.insert(format.googleMimeType, format);
    connect(m_oauth, &OAuth2Google::authCodeRequired, this, &GoogleDrive::authCodeRequired);
    connect(m_oauth, &OAuth2Google::tokensReceived, this, &GoogleDrive::tokensReceived);
    connect(m_oauth, &OAuth2Google::authorized, this, &GoogleDrive::authComplete);
    connect(m_oauth, &OAuth2Google::tokenExpired, this, &GoogleDrive::tokenExpired);
    // For both failure signals signInFailed is connected first. Qt calls slots in the order of
    // connection, so the waiting request is already given up when listeners hear authFailed or
    // unreachable and may start something new.
    connect(m_oauth, &OAuth2Google::failed, this, &GoogleDrive::signInFailed);
    connect(m_oauth, &OAuth2Google::failed, this, &GoogleDrive::authFailed);
    connect(m_oauth, &OAuth2Google::unreachable, this, &GoogleDrive::signInFailed);
    connect(m_oauth, &OAuth2Google::unreachable, this, &GoogleDrive::unreachable);
}

GoogleDrive::~GoogleDrive()
{
    // Downloads still on their way are dropped, never kept under their names.
    qDeleteAll(m_pendingFiles);
}

// The OAuth object is given its own set of these values, so this has to follow whenever m_token is
// replaced or cleared here. Tokens coming the other way arrive through tokensReceived.
void GoogleDrive::handOverTokens()
{
    m_oauth->setTokens(m_token.accessToken, m_token.refreshToken, m_token.expiry, m_token.authCode);
}

void GoogleDrive::setCredentials(const QString &clientId, const QString &clientSecret,
                                 const QString &redirectUri)
{
    qDebug() << "Google Drive: Setting credentials";
    m_oauth->setCredentials(kDriveScope, clientId, clientSecret, redirectUri);
}

// A failed read leaves m_token as it was, and those values are then handed over.
void GoogleDrive::setTokenFile(const QString &path)
{
    m_tokenFilePath = path;
    readTokenFile();
    handOverTokens();
}

// localFilePath joins folder and name without a separator, so the slash is added here: "/tmp/x" is
// kept as "/tmp/x/". An empty path stays empty, as a lone slash would mean the root of the file
// system.
void GoogleDrive::setDownloadFolder(const QString &path)
{
    m_downloadFolder
            = path.isEmpty() || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// The parent entry appears only below the root, which is when m_folderNames holds at least one
// name.
QStringList GoogleDrive::directories() const
{
    QStringList list;
    if (!m_folderNames.isEmpty())
        list << kParentFolder;
    return list + m_folders.keys();
}

// The fields must keep the order and types that readTokenData expects. The places of the access
// token, refresh token and authorization code are written empty, because writeTokenFile puts those
// values in the secret store.
QByteArray GoogleDrive::tokenFileData(const GoogleDriveToken &token)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << QString() << QString() << token.reserved << QString() << token.status << token.expiry;
    return TokenFile::pack(payload);
}

// Everything is read into a local token first, so the caller's token changes only when the whole
// payload could be read. A payload that ends too early shows up in the stream status.
bool GoogleDrive::readTokenData(const QByteArray &contents, GoogleDriveToken *token)
{
    QByteArray payload;
    if (!TokenFile::unpack(contents, &payload))
        return false;
    QDataStream in(payload);
    GoogleDriveToken read;
    in >> read.accessToken >> read.refreshToken >> read.reserved >> read.authCode >> read.status
            >> read.expiry;
    if (in.status() != QDataStream::Ok)
        return false;
    *token = read;
    return true;
}

// Returns false, with m_token untouched, when the file is missing, unreadable, empty or damaged.
// Otherwise m_token is filled from two sources: status and expiry from the file, the secrets from
// the file if it still carries some, else from the secret store.
bool GoogleDrive::readTokenFile()
{
    QFile file(m_tokenFilePath);
    if (!file.exists()) {
        qDebug() << "GoogleDrive error: Token file doesn't exist" << m_tokenFilePath;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "GoogleDrive error: Unable to open token file for reading"
                 << file.errorString();
        return false;
    }
    // The read is capped so that an oversized file is not loaded whole into memory.
    const QByteArray contents = file.read(TokenFile::kMaxPayload + 16);
    file.close();
    if (contents.isEmpty()) {
        qDebug() << "GoogleDrive error: Token file is empty.";
        return false;
    }
    GoogleDriveToken read;
    if (!readTokenData(contents, &read)) {
        qDebug() << "GoogleDrive error: Token file is damaged, a new sign-in is needed";
        return false;
    }
    if (!read.accessToken.isEmpty() || !read.refreshToken.isEmpty() || !read.authCode.isEmpty()) {
        // A file from before the secret store: its secrets move there and leave the file.
        m_token = read;
        // Writing back at once does the move: the secrets go to the store and the file is replaced
        // by one with empty places for them.
        writeTokenFile();
        return true;
    }
    SecretStore secrets;
    read.accessToken = secrets.read(kAccessTokenName);
    read.refreshToken = secrets.read(kRefreshTokenName);
    read.authCode = secrets.read(kAuthCodeName);
    m_token = read;
    return true;
}

// Saves m_token in two parts, the secrets first and the file after them. If the file fails, false
// is returned although the secrets have already been passed to the store.
bool GoogleDrive::writeTokenFile()
{
    SecretStore secrets;
    const QList<QPair<QString, QString>> kept{{kAccessTokenName, m_token.accessToken},
                                              {kRefreshTokenName, m_token.refreshToken},
                                              {kAuthCodeName, m_token.authCode}};
    for (const auto &secret : kept) {
        // An empty value removes the stored secret, so a sign-out also clears what an earlier run
        // had saved.
        if (secret.second.isEmpty())
            secrets.remove(secret.first);
        else
            secrets.write(secret.first, secret.second);
    }
    // The existing file stays in place until commit() succeeds, so a failed write does not leave
    // half a token file behind.
    QSaveFile file(m_tokenFilePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "GoogleDrive error: Unable to open token file for writting"
                 << file.errorString();
        return false;
    }
    file.write(tokenFileData(m_token));
    if (!file.commit()) {
        qDebug() << "GoogleDrive error: Unable to open token file for writting"
                 << file.errorString();
        return false;
    }
    return true;
}

// Chooses the step by m_token.status. Status 2, set by tokensReceived, has the stored token
// verified; status 1, set here when a code is asked for, has the stored code applied; otherwise
// the sign-in begins by asking for a code.
void GoogleDrive::login()
{
    qDebug() << "Google Drive: Login";
    if (m_token.status == 2) {
        m_oauth->verifyToken();
    } else if (m_token.status == 1) {
        m_oauth->applyStoredAuthCode();
    } else {
        m_token.status = 1;
        m_oauth->requestAuthCode();
    }
}

// The cleared token has to reach both the OAuth object, which would otherwise go on signing
// requests, and the disk, from which the next start would restore it.
void GoogleDrive::logout()
{
    m_token.clear();
    handOverTokens();
    writeTokenFile();
}

void GoogleDrive::clearToken()
{
    logout();
}

// Takes the code that authCodeRequired asked for. The tokens obtained with it come back through
// tokensReceived.
void GoogleDrive::authorize(const QString &authCode)
{
    qDebug() << "GoogleDrive: Authorization code received";
    m_oauth->applyAuthCode(authCode);
}

// Reduces a name to what may stand as a file name in a folder: the part after the last slash or
// backslash. "a/b\c.txt" gives "c.txt", while "dir/", "..", "." and names with control characters
// give an empty string, which callers take as unusable and replace by a name of their own.
QString GoogleDrive::plainName(const QString &name)
{
    const QString last = name.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    if (last == QLatin1String(".") || last == kParentFolder)
        return QString();
    for (const QChar c : last) {
        if (c.category() == QChar::Other_Control)
            return QString();
    }
    return last;
}

// Makes a value fit inside the single quotes of a search expression and then inside an address:
// O'Neil becomes O\'Neil and then O%5C%27Neil.
QString GoogleDrive::queryValue(const QString &value)
{
    QString escaped = value;
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash put
    // before a quote would itself be doubled and the quote would end the value.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QString::fromLatin1(QUrl::toPercentEncoding(escaped));
}

QString GoogleDrive::filesEndpoint() const
{
    return QStringLiteral("https://") + Settings::instance()->googleApiHost + kFilesPath;
}

QString GoogleDrive::downloadEndpoint() const
{
    return QStringLiteral("https://") + Settings::instance()->googleApiHost + kDownloadPath;
}

// With the folder "/tmp/x/", the id "abc" gives "/tmp/x/abc", and with the extension "png" it
// gives "/tmp/x/abc.png". The folder must already end in a slash, which setDownloadFolder sees to.
QString GoogleDrive::localFilePath(const QString &id, const QString &extension) const
{
    QString name = plainName(id);
    // An id that is no plain name still gets a file of its own inside the folder.
    if (name.isEmpty())
        name = QString::fromLatin1(
                QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex());
    return m_downloadFolder + name
           + (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
}

// Moves through the tree and lists the folder reached. ".." goes up one level and at the root just
// lists the root again; an empty name lists the current folder again; another name must be among
// the folders of the latest listing, since only there is its id known.
void GoogleDrive::fetchDirectory(const QString &dir)
{
    qDebug().noquote() << "GoogleDrive: Get content for dir " + dir;
    if (dir == kParentFolder) {
        if (!m_folderNames.isEmpty()) {
            m_folderNames.removeLast();
            m_folderIds.removeLast();
        }
    } else if (!dir.isEmpty()) {
        if (!m_folders.contains(dir)) {
            emit error(FOLDER_NOT_LISTED);
            return;
        }
        // Names and ids form two stacks of equal length, so they are pushed and popped together.
        // The id is looked up before m_folders is cleared below.
        m_folderNames.append(dir);
        m_folderIds.append(m_folders.value(dir));
    }
    m_files.clear();
    m_folders.clear();
    m_pageToken.clear();
    m_state = DRIVE_LISTING;
    requestContent();
}

// The folder stack is left alone, so a later fetchDirectory with an empty name returns to the
// folder open before the search.
void GoogleDrive::search(const QString &query)
{
    qDebug().noquote() << "GoogleDrive: search query: " + query;
    m_files.clear();
    m_folders.clear();
    m_pageToken.clear();
    m_state = DRIVE_SEARCHING;
    // Kept because requestContent builds the address anew for each further page of results.
    m_searchQuery = query;
    requestContent();
}

// Builds the address for one page from the state, the page token and either the current folder or
// the search text. The page token is empty for the first page; readListingReply sets it and calls
// here again until the service gives none.
void GoogleDrive::requestContent()
{
    QString address;
    if (m_state == DRIVE_LISTING) {
        const QString parent = m_folderIds.isEmpty() ? QStringLiteral("root") : m_folderIds.last();
        // All values go into one arg() call, which fills the places in a single pass. With chained
        // calls an encoded quote, %27, inside a value could be taken for a place marker.
        address = QStringLiteral("%1?pageToken=%2&q='%3'+in+parents")
                          .arg(filesEndpoint(), queryValue(m_pageToken), queryValue(parent));
    } else if (m_state == DRIVE_SEARCHING) {
        const QString text = m_searchQuery.isEmpty() ? QStringLiteral("root") : m_searchQuery;
        address = QStringLiteral("%1?pageToken=%2&q=name+contains+'%3'")
                          .arg(filesEndpoint(), queryValue(m_pageToken), queryValue(text));
    } else {
        qDebug() << "GoogleDrive error: wrong state";
    }
    m_request = QNetworkRequest(QUrl(address, QUrl::StrictMode));
    sendRequest();
}

// Sends the thumbnail requests, which run side by side and are not repeated, unlike the single
// m_request of sendRequest. The finished signal comes later through the event loop, so the caller
// still has time to enter the returned reply in m_pendingIds.
QNetworkReply *GoogleDrive::get(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    m_oauth->authenticate(request);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, &GoogleDrive::networkReplyFinished);
    connect(reply, &QNetworkReply::errorOccurred, this, &GoogleDrive::networkReplyError);
    return reply;
}

// Sends m_request, or holds it when there is no access token yet; tokensReceived or authComplete
// then call here again. For a download it also opens the file that takes the bytes.
void GoogleDrive::sendRequest()
{
    // Nothing goes to the service without a token: the request waits for the sign-in it asks for.
    if (m_oauth->accessToken().isEmpty()) {
        qDebug() << "GoogleDrive: no token yet, the request waits for the sign-in";
        // One sign-in is asked for, however many requests wait for it.
        const int signIn = m_oauth->state();
        const bool signingIn
                = m_heldForToken
                  || (signIn != OAuth2Google::AUTH_IDLE && signIn != OAuth2Google::AUTH_AUTHORIZED);
        // Set before login(), so that a sign-in which answers at once already finds the request
        // waiting.
        m_heldForToken = true;
        if (!signingIn)
            login();
        return;
    }
    m_heldForToken = false;
    // Done at each sending, not when the request is built, because the token may have been renewed
    // in between.
    m_oauth->authenticate(m_request);
    m_request.setTransferTimeout(kTransferTimeoutMs);
    // Downloads may be sent on to a content host; never from https to plain http.
    m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(m_request);
    connect(reply, &QNetworkReply::finished, this, &GoogleDrive::networkReplyFinished);
    connect(reply, &QNetworkReply::errorOccurred, this, &GoogleDrive::networkReplyError);
    // Listings and searches are read whole when finished; the rest of this method prepares the
    // file for a download.
    if (m_state != DRIVE_DOWNLOADING)
        return;
    // The id names the file unless a final name was given or derived; that name then replaces it
    // within the same folder.
    QString path = localFilePath(m_downloadId, QString());
    if (!m_finalFileName.isEmpty())
        path = QFileInfo(path).absolutePath() + QLatin1Char('/') + m_finalFileName;
    auto *file = new QSaveFile(path);
    if (!file->open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "GoogleDrive error: unable to open file for writing: " + path;
        delete file;
        // Nothing could keep what arrives: the request ends here.
        reply->disconnect(this);
        // abort() emits finished() itself. The disconnect before it keeps that signal from
        // networkReplyFinished, which is why the reply is also deleted here.
        reply->abort();
        reply->deleteLater();
        m_state = DRIVE_IDLE;
        m_finalFileName.clear();
        emit error(FILE_OPEN_ERROR);
        return;
    }
    // The map owns the file from here on, until a reader takes it out or releaseFile deletes it.
    m_pendingFiles.insert(reply, file);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { dataReceived(reply); });
    connect(reply, &QNetworkReply::downloadProgress, this, &GoogleDrive::fileDownloadProgress);
}

// Only logs. The finished signal follows an error as well, and its reader settles the state and
// tells the listeners.
void GoogleDrive::networkReplyError(QNetworkReply::NetworkError err)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    // Addresses can carry ids and tokens in their query: only the host and path are logged.
    qDebug().noquote() << "GoogleDrive network error: "
                       << (reply ? reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)
                                 : QString())
                       << err;
}

// The total is -1 while the size of the download is not known.
void GoogleDrive::fileDownloadProgress(qlonglong bytesRead, qlonglong bytesTotal)
{
    emit downloadProgress(bytesRead, bytesTotal);
}

// Writing piece by piece keeps a large file out of memory. The body of an error answer may land in
// the file too, but the readers check the status before they commit.
void GoogleDrive::dataReceived(QNetworkReply *reply)
{
    QSaveFile *file = m_pendingFiles.value(reply);
    if (file && reply->isOpen())
        file->write(reply->readAll());
}

// The state at the time of arrival picks the reader. Thumbnail readers also require the reply to
// be in m_pendingIds; in a state that expects no reply, its file is dropped.
void GoogleDrive::networkReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    if (m_pendingIds.contains(reply) && m_state == DRIVE_THUMBNAIL_LINKS)
        readThumbnailLinkReply(reply);
    else if (m_pendingIds.contains(reply) && m_state == DRIVE_THUMBNAILS)
        readThumbnailReply(reply);
    else if (m_state == DRIVE_DOWNLOADING)
        readDownloadReply(reply);
    else if (m_state == DRIVE_LISTING || m_state == DRIVE_SEARCHING)
        readListingReply(reply);
    else
        releaseFile(reply);
    // The reply is still emitting its signal here, so it must not be deleted directly.
    reply->deleteLater();
}

// State and counter are reset before the signal, so a listener can start a new listing from its
// slot.
void GoogleDrive::failListing(Error err)
{
    m_state = DRIVE_IDLE;
    m_retryCount = 0;
    emit error(err);
}

// Handles one page: it adds the entries to those of earlier pages, asks for the next page if there
// is one, and after the last turns to the thumbnail links. contentReady is therefore emitted here
// only when no files were found.
void GoogleDrive::readListingReply(QNetworkReply *reply)
{
    qDebug() << "GoogleDrive: Processing content reply";
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A body above 16 MiB, 16777216 bytes, is not read at all. The empty array then fails to parse
    // and the listing ends with PARSE_ERROR.
    const QByteArray body
            = reply->bytesAvailable() <= kMaxPageBytes ? reply->readAll() : QByteArray();
    if (status == 400) {
        if (m_retryCount == 1) {
            qDebug() << "GoogleDrive error: Max retry attempts done";
            failListing(RETRY_LIMIT);
            return;
        }
        // The first 400 leads to a token refresh. tokensReceived restores the state saved here,
        // listing or search, and sends the same request again, so the pages gathered so far are
        // kept. A second 400 in a row ends with RETRY_LIMIT.
        m_retryCount = 1;
        m_resumeState = m_state;
        m_state = DRIVE_RENEWING_CONTENT;
        m_oauth->refreshToken();
        return;
    }
    // Another answer, or one cut midway, ends the listing instead of leaving it waiting.
    if (status != 200 || reply->error() != QNetworkReply::NoError) {
        qDebug() << "GoogleDrive error: listing failed with status" << status;
        failListing(LISTING_FAILED);
        return;
    }
    m_retryCount = 0;
    qDebug() << "GoogleDrive: content received";
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        qDebug() << "GoogleDrive error: Unable to parse response: ";
        failListing(PARSE_ERROR);
        return;
    }
    const QJsonObject page = document.object();
    m_pageToken = jsonText(page, QStringLiteral("nextPageToken"));
    for (const QJsonValue &value : page.value(QStringLiteral("files")).toArray()) {
        const QJsonObject item = value.toObject();
        if (item.isEmpty())
            continue;
        const QString mimeType = jsonText(item, QStringLiteral("mimeType"));
        const QString id = jsonText(item, QStringLiteral("id"));
        const QString name = jsonText(item, QStringLiteral("name"));
        if (id.isEmpty())
            continue;
        // Folders are keyed by name, since fetchDirectory receives a name; files are keyed by id,
        // so two files with the same name both remain.
        if (mimeType == kFolderType)
            m_folders.insert(name, id);
        else
            m_files.insert(id, DriveFile{id, name, mimeType, QString(), QString()});
    }
    if (!m_pageToken.isEmpty()) {
        requestContent();
        return;
    }
    m_thumbnailQueue = m_files.keys();
    if (m_thumbnailQueue.isEmpty()) {
        m_state = DRIVE_IDLE;
        emit contentReady();
        return;
    }
    m_state = DRIVE_THUMBNAIL_LINKS;
    // With 20 files nine requests go out here and eleven ids stay queued; after that each reply
    // sends the next one.
    while (!m_thumbnailQueue.isEmpty() && m_pendingIds.size() <= kMaxInFlight)
        requestNextThumbnailLink();
}

void GoogleDrive::requestNextThumbnailLink()
{
    const QString id = m_thumbnailQueue.takeFirst();
    qDebug().noquote() << "GoogleDrive: requesting real thumbnail link for id " + id;
    const QString address
            = QStringLiteral("%1/%2?fields=thumbnailLink,iconLink,originalFilename")
                      .arg(filesEndpoint(), QString::fromLatin1(QUrl::toPercentEncoding(id)));
    m_pendingIds.insert(get(QUrl(address, QUrl::StrictMode)), id);
}

// Replaces each finished request by the next from the queue and reports the listing when the last
// one is in. A failed answer only leaves that file without a thumbnail, it does not fail the
// listing. The preview link is preferred and the icon link is the substitute.
void GoogleDrive::readThumbnailLinkReply(QNetworkReply *reply)
{
    qDebug() << "GoogleDrive: Processing thumbnail reply";
    const QString id = m_pendingIds.take(reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    auto found = m_files.find(id);
    if (found != m_files.end()) {
        found->thumbnail.clear();
        if (status == 200 && reply->error() == QNetworkReply::NoError) {
            const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
            if (answer.contains(QStringLiteral("originalFilename")))
                found->originalFilename = jsonText(answer, QStringLiteral("originalFilename"));
            if (answer.contains(QStringLiteral("thumbnailLink")))
                found->thumbnail = jsonText(answer, QStringLiteral("thumbnailLink"));
            else if (answer.contains(QStringLiteral("iconLink")))
                found->thumbnail = jsonText(answer, QStringLiteral("iconLink"));
        }
    }
    if (!m_thumbnailQueue.isEmpty()) {
        requestNextThumbnailLink();
    } else if (m_pendingIds.isEmpty()) {
        m_state = DRIVE_IDLE;
        emit contentReady();
    }
}

// Expects the links that the listing stored in the files, and turns each into the path of a local
// picture, or into an empty string where none could be had.
void GoogleDrive::fetchThumbnails()
{
    m_thumbnailQueue = m_files.keys();
    if (m_thumbnailQueue.isEmpty()) {
        m_state = DRIVE_IDLE;
        emit thumbnailsReady();
        return;
    }
    m_state = DRIVE_THUMBNAILS;
    while (!m_thumbnailQueue.isEmpty() && m_pendingIds.size() <= kMaxInFlight)
        fetchNextThumbnail();
    // Files with a picture on disk or without a usable link send no request. If that holds for all
    // of them, no reply will come to report the end, so it is reported here.
    if (m_thumbnailQueue.isEmpty() && m_pendingIds.isEmpty() && m_state == DRIVE_THUMBNAILS) {
        m_state = DRIVE_IDLE;
        emit thumbnailsReady();
    }
}

// Takes one id from the queue, which must not be empty. It may return without sending anything, so
// the callers loop until enough requests are pending or the queue is empty.
void GoogleDrive::fetchNextThumbnail()
{
    const QString id = m_thumbnailQueue.takeFirst();
    DriveFile &driveFile = m_files[id];
    qDebug().noquote() << "GoogleDrive: downloading thumbnail for id " + id + ": "
                                  + QUrl(driveFile.thumbnail).toString(QUrl::RemoveQuery);
    for (const QString &extension : {QStringLiteral("png"), QStringLiteral("jpg")}) {
        const QString existing = localFilePath(id, extension);
        if (QFileInfo::exists(existing)) {
            driveFile.thumbnail = existing;
            qDebug() << "GoogleDrive: thumbnail exists, skipping";
            return;
        }
    }
    const QUrl link(driveFile.thumbnail, QUrl::StrictMode);
    const QString scheme = link.scheme().toLower();
    // A file without a thumbnail, or with a link that is no web address, is passed over.
    if (!link.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        driveFile.thumbnail.clear();
        return;
    }
    // The picture's type is known only from the reply, so the file starts without an extension and
    // readThumbnailReply renames it.
    const QString path = localFilePath(id, QString());
    auto *file = new QSaveFile(path);
    if (!file->open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "GoogleDrive error: unable to open file for writing: " + path;
        delete file;
        driveFile.thumbnail.clear();
        return;
    }
    QNetworkReply *reply = get(link);
    m_pendingIds.insert(reply, id);
    m_pendingFiles.insert(reply, file);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { dataReceived(reply); });
}

// Deleting a file that was not committed discards what was written. A reply without a file is
// fine, since take() then gives null.
void GoogleDrive::releaseFile(QNetworkReply *reply)
{
    delete m_pendingFiles.take(reply);
}

// Keeps a picture only after status 200, no network error and a successful commit, then gives it
// the extension from its content type. On failure the path is empty, which also clears the web
// link from the file entry.
void GoogleDrive::readThumbnailReply(QNetworkReply *reply)
{
    qDebug() << "GoogleDrive: Processing thumbnail download reply";
    const QString id = m_pendingIds.take(reply);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString localPath;
    QSaveFile *file = m_pendingFiles.take(reply);
    if (file) {
        if (reply->isOpen())
            file->write(reply->readAll());
        if (status == 200 && reply->error() == QNetworkReply::NoError && file->commit()) {
            QString extension = reply->header(QNetworkRequest::ContentTypeHeader).toString();
            extension.remove(QStringLiteral("image/"));
            // "image/png" leaves "png" and "image/svg+xml" leaves "svg+xml", which both pass.
            // "image/png; charset=x" leaves a space and a semicolon, so the extension is dropped
            // and the file keeps its bare id as its name.
            static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9+]{1,16}$"));
            if (!plain.match(extension).hasMatch())
                extension.clear();
            localPath = localFilePath(id, extension);
            if (localPath != file->fileName()) {
                // QFile::rename does not overwrite, so a picture from an earlier run has to go
                // first.
                QFile::remove(localPath);
                if (!QFile::rename(file->fileName(), localPath))
                    localPath.clear();
            }
        }
        delete file;
    }
    if (m_files.contains(id))
        m_files[id].thumbnail = localPath;
    // Ids that need no request free no place later, so the queue is worked on until enough
    // requests are pending. Only then can the test below tell whether all is done.
    if (!m_thumbnailQueue.isEmpty()) {
        while (!m_thumbnailQueue.isEmpty() && m_pendingIds.size() <= kMaxInFlight)
            fetchNextThumbnail();
    }
    if (m_thumbnailQueue.isEmpty() && m_pendingIds.isEmpty()) {
        m_state = DRIVE_IDLE;
        emit thumbnailsReady();
    }
}

// Takes the first file with this name from the current listing. An empty fullName lets
// downloadFileByID derive the name to save under.
void GoogleDrive::downloadFile(const QString &name, const QString &fullName)
{
    m_finalFileName = fullName;
    for (const DriveFile &file : qAsConst(m_files)) {
        if (file.name == name) {
            downloadFileByID(file.id);
            return;
        }
    }
    emit error(FILE_NOT_FOUND);
}

// Picks export or plain download by the file's type and settles the name. A spreadsheet with the
// original name "Budget" is saved as "Budget.xlsx", or as its id plus ".xlsx" when no usable name
// is known. An id that is not in the listing is downloaded plainly and saved under the id.
void GoogleDrive::downloadFileByID(const QString &fileID)
{
    m_state = DRIVE_DOWNLOADING;
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(fileID));
    const auto found = m_files.constFind(fileID);
    const bool exported = found != m_files.constEnd() && m_exportFormats.contains(found->mimeType);
    const QString address = exported
                                    ? QStringLiteral("%1/%2/export?mimeType=%3")
                                              .arg(downloadEndpoint(), id,
                                                   QString::fromLatin1(QUrl::toPercentEncoding(
                                                           m_exportFormats.value(found->mimeType)
                                                                   .exportMimeType)))
                                    : QStringLiteral("%1/%2?alt=media").arg(downloadEndpoint(), id);
    // Stored because sendRequest works out the file path from it, perhaps much later, after a
    // sign-in or a token renewal.
    m_downloadId = fileID;
    if (m_finalFileName.isEmpty() && found != m_files.constEnd()) {
        // Only a plain name is ever taken from the service; an unusable one falls back to the id.
        const QString original = plainName(found->originalFilename);
        if (exported) {
            const QString stem = original.isEmpty() ? plainName(fileID) : original;
            if (!stem.isEmpty())
                m_finalFileName = QStringLiteral("%1.%2").arg(
                        stem, m_exportFormats.value(found->mimeType).extension);
        } else {
            m_finalFileName = original;
        }
        qDebug().noquote() << "Setting finalFileName: " + m_finalFileName;
    }
    m_request = QNetworkRequest(QUrl(address, QUrl::StrictMode));
    sendRequest();
}

void GoogleDrive::readDownloadReply(QNetworkReply *reply)
{
    qDebug() << "GoogleDrive: Processing download reply";
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 400) {
        // The file begun for this answer is dropped, since sendRequest opens a new one when the
        // download is repeated.
        releaseFile(reply);
        if (m_retryCount == 1) {
            qDebug() << "GoogleDrive error: Max retry attempts done";
            m_state = DRIVE_IDLE;
            m_retryCount = 0;
            m_finalFileName.clear();
            emit error(RETRY_LIMIT);
            return;
        }
        // The final name is kept for the download sent again after the renewal.
        m_retryCount = 1;
        m_state = DRIVE_RENEWING_DOWNLOAD;
        m_oauth->refreshToken();
        return;
    }
    if (status != 200 || reply->error() != QNetworkReply::NoError) {
        // A lost or refused download leaves no partial file and is reported once.
        releaseFile(reply);
        m_state = DRIVE_IDLE;
        m_retryCount = 0;
        m_finalFileName.clear();
        emit error(DOWNLOAD_NETWORK_ERROR);
        return;
    }
    QSaveFile *file = m_pendingFiles.take(reply);
    if (file) {
        // Fetches bytes that no readyRead has delivered yet; they must be in the file before it is
        // committed.
        if (reply->isOpen())
            file->write(reply->readAll());
        const QString path = file->fileName();
        const bool kept = file->commit();
        if (!kept)
            qDebug() << "GoogleDrive error: the download could not be kept:" << file->errorString();
        delete file;
        // As in failListing, everything is reset before a signal goes out, so a listener may start
        // the next download from its slot.
        m_retryCount = 0;
        m_state = DRIVE_IDLE;
        m_finalFileName.clear();
        if (!kept) {
            emit error(FILE_OPEN_ERROR);
            return;
        }
        qDebug() << "GoogleDrive: file downloaded";
        emit fileDownloaded(path, true);
        return;
    }
    m_retryCount = 0;
    m_state = DRIVE_IDLE;
    m_finalFileName.clear();
}

void GoogleDrive::tokensReceived(const QString &accessToken, const QString &refreshToken,
                                 const QTime &expiryTime)
{
    qDebug() << "GoogleDrive: Setting tokens";
    m_token.accessToken = accessToken;
    // An answer to a refresh may carry no new refresh token. The old one then stays, as it is
    // needed for the next renewal.
    if (!refreshToken.isEmpty())
        m_token.refreshToken = refreshToken;
    m_token.expiry = expiryTime;
    // The code has served its purpose once tokens are there; with status 2, login() verifies the
    // token instead.
    m_token.authCode.clear();
    m_token.status = 2;
    qDebug() << "Access token expires at" << expiryTime.toString();
    writeTokenFile();
    // A request interrupted by the renewal goes first and takes its earlier state back, because
    // the state decides how the reply is read and whether a file is opened.
    if (m_state == DRIVE_RENEWING_CONTENT) {
        m_state = m_resumeState;
        sendRequest();
    } else if (m_state == DRIVE_RENEWING_DOWNLOAD) {
        m_state = DRIVE_DOWNLOADING;
        sendRequest();
    } else if (m_heldForToken) {
        // sendRequest clears m_heldForToken, so authComplete does not send the same request a
        // second time.
        sendRequest();
    }
}

void GoogleDrive::authComplete()
{
    emit authorized();
    // A token held from an earlier run may be confirmed without a new one arriving.
    if (m_heldForToken && !m_oauth->accessToken().isEmpty())
        sendRequest();
}

// Does nothing unless a request was waiting. Clearing the final name keeps it from being applied
// to a later, different download.
void GoogleDrive::signInFailed()
{
    // The request that waited for the sign-in is given up with it.
    if (!m_heldForToken)
        return;
    m_heldForToken = false;
    m_state = DRIVE_IDLE;
    m_retryCount = 0;
    m_finalFileName.clear();
}

// Nothing is done on this signal; the reply readers start a renewal when the service answers with
// 400.
void GoogleDrive::tokenExpired() { }

} // namespace PellamGoogleDrive

#include "moc_googledrive.cpp"
