/*
 * Reads and writes act on _buffer at _position and return at once, while getFileContent() and
 * putFile() carry the content over the network. The latest request is held in _reply and its
 * direction in _requestKind; networkRequestFinished() uses both to route the end to
 * rplyFileContent(), rplyFileWrite() or readError(), then emits done() or error(). Metadata and
 * revisions go through the QDropbox client instead, which waits in a local event loop. _metadata
 * keeps the last known state as the baseline for hasChanged(). The client signs the transfers, so
 * it and the filename are to be set before open().
 */
#include "qdropboxfileasync.h"

#include "qdropbox.h"
#include "qdropboxfileinfo.h"

#include "core/networkproxyhandler.h"
#include "core/settings.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstring>

namespace {
const QString kDownloadPath = QStringLiteral("/%1/files/%2");
const QString kUploadPath = QStringLiteral("/%1/files_put/%2");
// A transfer that moves no byte for this long is given up and reported as failed.
constexpr int kTransferTimeoutMs = 60000;
} // namespace

QDropboxFileAsync::QDropboxFileAsync(QObject *parent)
    : QIODevice(parent)
{
    _init(nullptr, QString(), 1024);
}

QDropboxFileAsync::QDropboxFileAsync(QDropbox *api, QObject *parent)
    : QIODevice(parent)
{
    _init(api, QString(), 1024);
}

QDropboxFileAsync::QDropboxFileAsync(const QString &filename, QDropbox *api, QObject *parent)
    : QIODevice(parent)
{
    _init(api, filename, 1024);
}

QDropboxFileAsync::~QDropboxFileAsync()
{
    if (_reply) {
        _reply->disconnect(this);
        _reply->abort();
    }
    // The buffer belongs to the device even when it came through setBuffer(), so it must have been
    // made with new and must not be deleted elsewhere.
    delete _buffer;
    delete _metadata;
    // A file without a parent is taken as the device's own; one with a parent is left to that
    // parent.
    if (_file && !_file->parent()) {
        _file->close();
        delete _file;
    }
}

void QDropboxFileAsync::_init(QDropbox *api, const QString &filename, qint64 threshold)
{
    // A manager apart from the client's, so its finished signal tells of this device's transfers
    // alone.
    _networkManager = new QNetworkAccessManager(this);
    if (Settings::instance()->proxyHandler)
        Settings::instance()->proxyHandler->attachManager(_networkManager);
    connect(_networkManager, &QNetworkAccessManager::finished, this,
            &QDropboxFileAsync::networkRequestFinished);
    setApi(api);
    _filename = filename;
    setFlushThreshold(threshold);
}

// The client is not owned and must stay alive while it is set. The tokens are copies for the
// getters: requests are signed by the client with its own current pair. Passing null keeps the
// last copies.
void QDropboxFileAsync::setApi(QDropbox *api)
{
    _api = api;
    if (api) {
        _token = api->token();
        _tokenSecret = api->tokenSecret();
    }
}

// Renews the copies after the client has received a new pair; it reads them from the client and
// sends no request.
void QDropboxFileAsync::obtainToken()
{
    if (_api) {
        _token = _api->token();
        _tokenSecret = _api->tokenSecret();
    }
}

void QDropboxFileAsync::obtainMetadata()
{
    // A pointer obtained from storedMetadata() is dead from here on. When the request fails
    // nothing is stored, so the old state is not kept as a fallback.
    delete _metadata;
    _metadata = nullptr;
    if (!_api)
        return;
    auto *info = new QDropboxFileInfo(_api->requestMetadataAndWait(_filename));
    if (info->isValid())
        _metadata = info;
    else
        delete info;
}

// With nothing stored this makes two waiting requests: one fills _metadata, the other gives the
// returned answer. An entry already stored is left as it is, so the baseline of hasChanged() does
// not move.
QDropboxFileInfo QDropboxFileAsync::metadata()
{
    if (!_metadata)
        obtainMetadata();
    if (!_api)
        return QDropboxFileInfo();
    return QDropboxFileInfo(_api->requestMetadataAndWait(_filename));
}

// Unlike metadata(), this replaces the stored entry, so a later hasChanged() compares with the
// state fetched here.
QDropboxFileInfo QDropboxFileAsync::getCurrentFIleMetaData()
{
    obtainMetadata();
    return _metadata ? *_metadata : QDropboxFileInfo();
}

bool QDropboxFileAsync::hasChanged()
{
    // metadata() is called for its side effect too: it stores the baseline when there is none. A
    // first call therefore compares two answers fetched moments apart.
    if (!_metadata && !metadata().isValid())
        return false;
    if (!_metadata || !_api)
        return false;
    const QDropboxFileInfo now(_api->requestMetadataAndWait(_filename));
    // No answer tells nothing about the file.
    if (!now.isValid())
        return false;
    return now.revisionHash().compare(_metadata->revisionHash(), Qt::CaseSensitive) != 0;
}

// An empty list can mean no client, a failed request or no revisions; with a client set, its
// error() tells the last two apart.
QList<QDropboxFileInfo> QDropboxFileAsync::revisions(int max)
{
    if (!_api)
        return {};
    const QList<QDropboxFileInfo> list = _api->requestRevisionsAndWait(_filename, max);
    if (_api->error() != QDropbox::NoError)
        return {};
    return list;
}

void QDropboxFileAsync::setBuffer(QByteArray *buffer)
{
    if (_buffer)
        qDebug() << "QDropboxFileAsync: buffer not null, size:" << _buffer->size();
    _buffer = buffer;
}

bool QDropboxFileAsync::open(OpenMode mode)
{
    if (!QIODevice::open(mode)) {
        qDebug() << "QDropboxFileAsync: unable to open device in mode" << mode;
        return false;
    }
    if (!_buffer)
        _buffer = new QByteArray;
    // Writing without Append starts from an empty buffer and downloads nothing. ReadWrite contains
    // the WriteOnly bit, so it takes this path as well.
    if ((mode & WriteOnly) && ((mode & Truncate) || !(mode & Append))) {
        _buffer->clear();
        _position = 0;
        return true;
    }
    _position = (mode & WriteOnly) ? _buffer->size() : 0;
    // This only starts the download: open() returns true while the content is still to come, and
    // done() or error() tells how it ended.
    getFileContent(_filename);
    return true;
}

// The upload is started here and ends after the device is closed. The object must live on until
// done() or error(), because its destructor aborts a running request.
void QDropboxFileAsync::close()
{
    if (isOpen() && (openMode() & WriteOnly))
        putFile();
    QIODevice::close();
}

bool QDropboxFileAsync::flush()
{
    return putFile();
}

bool QDropboxFileAsync::seek(qint64 pos)
{
    // The end itself is a valid place: in a buffer of 10 bytes, 10 is accepted and 11 is refused.
    if (!_buffer || pos > _buffer->size())
        return false;
    QIODevice::seek(pos);
    _position = int(pos);
    return true;
}

bool QDropboxFileAsync::reset()
{
    QIODevice::reset();
    _position = 0;
    return true;
}

// "/dropbox/a.txt" with version "1.0" and the download format gives "/1/files/dropbox/a.txt". Both
// values are filled in by one arg() call, so a "%1" within a file name is not replaced in its
// turn.
QUrl QDropboxFileAsync::contentUrl(const QString &format) const
{
    QString file = _filename;
    while (file.startsWith(QLatin1Char('/')))
        file.remove(0, 1);
    const QString version = _api ? _api->apiVersion().left(1) : QStringLiteral("1");
    QUrl url(QStringLiteral("https://") + Settings::instance()->dropboxContentHost,
             QUrl::StrictMode);
    url.setPath(format.arg(version, file), QUrl::DecodedMode);
    return url;
}

bool QDropboxFileAsync::getFileContent(const QString &filename)
{
    _filename = filename;
    QUrl url = contentUrl(kDownloadPath);
    if (_api)
        url.setQuery(_api->signedQuery(url, QStringLiteral("GET")), QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    // A flag left over from an earlier abort would let a timeout of this request, which Qt also
    // reports as OperationCanceledError, end quietly.
    _abortRequested = false;
    _reply = _networkManager->get(request);
    connect(this, &QDropboxFileAsync::operationAborted, _reply, &QNetworkReply::abort);
    connect(_reply, &QNetworkReply::downloadProgress, this, &QDropboxFileAsync::downloadProgress);
    connect(_reply, &QNetworkReply::readyRead, this, &QDropboxFileAsync::onDlReadyRead);
    // 1 marks a download and 2 an upload; networkRequestFinished() chooses its handler by this.
    _requestKind = 1;
    if (_lastErrorCode == 0)
        return true;
    if (_lastErrorCode == 404) {
        _buffer->clear();
        return true;
    }
    return false;
}

// Takes each piece as it arrives, leaving the rest to rplyFileContent(). The body of an error
// answer comes this way too, which is why networkRequestFinished() looks for it in the buffer when
// the reply is already empty.
void QDropboxFileAsync::onDlReadyRead()
{
    if (_reply && _reply->isOpen() && _buffer)
        _buffer->append(_reply->readAll());
}

bool QDropboxFileAsync::putFile()
{
    QUrl url = contentUrl(kUploadPath);
    if (_api) {
        // Naming GET for an upload does no harm, since the plain-text signature ignores the
        // method.
        url.setQuery(_api->signedQuery(url, QStringLiteral("GET")) + QStringLiteral("&overwrite=")
                             + (_overwrite ? QStringLiteral("true") : QStringLiteral("false")),
                     QUrl::StrictMode);
    }
    if (_reply)
        qDebug() << "QDropboxFileAsync: put reply is not null.";
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    _abortRequested = false;
    // An open file takes precedence over the buffer and must stay open until the upload ends, as
    // it is read while sending. The byte array is implicitly shared, so later writes do not alter
    // an upload under way.
    if (_file && _file->isOpen())
        _reply = _networkManager->put(request, _file);
    else
        _reply = _networkManager->put(request, _buffer ? *_buffer : QByteArray());
    connect(this, &QDropboxFileAsync::operationAborted, _reply, &QNetworkReply::abort);
    connect(_reply, &QNetworkReply::uploadProgress, this, &QDropboxFileAsync::uploadProgress);
    _requestKind = 2;
    if (_lastErrorCode != 0)
        return false;
    _bytesSinceFlush = 0;
    return true;
}

void QDropboxFileAsync::networkRequestFinished(QNetworkReply *rply)
{
    rply->deleteLater();
    // An earlier upload that ends after a newer one started says nothing of the file now: the
    // newer one carries the whole buffer and is left to finish.
    if (_reply && _reply != rply)
        return;
    // Cleared before any signal, so a slot of done() or error() can start a new request without
    // its reply being wiped out here.
    _reply = nullptr;
    qDebug() << "QDropboxFileAsync::networkRequestFinished(...)" << isOpen() << rply->isOpen();
    // Only the request this device itself aborted ends quietly.
    if (_abortRequested && rply->error() == QNetworkReply::OperationCanceledError) {
        _abortRequested = false;
        emit done();
        return;
    }
    const int status = rply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (rply->error() != QNetworkReply::NoError || status >= 400) {
        QByteArray body = rply->isOpen() ? rply->readAll() : QByteArray();
        if (body.isEmpty() && _buffer && _requestKind == 1)
            body = *_buffer;
        qDebug() << "response" << body.left(512) << "_buffer" << (_buffer ? _buffer->size() : 0);
        readError(rply, body);
        emit error();
        return;
    }
    if (isOpen()) {
        if (_requestKind == 1)
            rplyFileContent(rply);
        else if (_requestKind == 2)
            rplyFileWrite(rply);
    }
    emit done();
}

void QDropboxFileAsync::readError(QNetworkReply *rply, const QByteArray &body)
{
    const int status = rply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // One number serves two kinds of failure: a 404 is stored as 404, while a refused connection,
    // having no status, is stored as Qt's own error value 1.
    _lastErrorCode = status >= 400 ? status : int(rply->error());
    const QJsonValue text
            = QJsonDocument::fromJson(body.trimmed()).object().value(QStringLiteral("error"));
    _lastErrorMessage = text.isString() ? text.toString() : QString();
}

void QDropboxFileAsync::rplyFileContent(QNetworkReply *rply)
{
    _lastErrorCode = 0;
    if (rply->isOpen() && _buffer)
        _buffer->append(rply->readAll());
    // Sent once, after the last piece is in the buffer and before done(); the pieces before it are
    // announced by downloadProgress() alone.
    emit readyRead();
}

void QDropboxFileAsync::rplyFileWrite(QNetworkReply *rply)
{
    _lastErrorCode = 0;
    // The answer to an upload is the file's new metadata. Storing it moves the baseline, so
    // hasChanged() does not report this device's own upload as a change.
    const QByteArray body = rply->readAll().trimmed();
    delete _metadata;
    _metadata = new QDropboxFileInfo(QString::fromUtf8(body));
    if (!_metadata->isValid()) {
        delete _metadata;
        _metadata = nullptr;
    }
    // Reports the size of the whole buffer, not of the latest write, since each buffer upload
    // carries all of it.
    emit bytesWritten(_buffer ? _buffer->size() : 0);
}

qint64 QDropboxFileAsync::readData(char *data, qint64 maxSize)
{
    // Returns 0 rather than -1 at the end, because a running download may still append more.
    if (!_buffer || _position >= _buffer->size())
        return 0;
    // With 10 bytes held, position 7 and room for 8, min(8, 3) = 3 bytes are copied and the
    // position becomes 10. They stay in the buffer and can be read again after seek().
    const qint64 count = qMin(maxSize, qint64(_buffer->size() - _position));
    memcpy(data, _buffer->constData() + _position, size_t(count));
    _position += int(count);
    return count;
}

qint64 QDropboxFileAsync::writeData(const char *data, qint64 size)
{
    if (!_buffer)
        _buffer = new QByteArray;
    const int before = _buffer->size();
    // Inserts rather than replaces: "XY" written at position 2 of "abcd" gives "abXYcd" and moves
    // the position to 4.
    _buffer->insert(_position, data, int(size));
    _bytesSinceFlush += size;
    // The count must exceed the threshold: with 1024, a first write of 1000 bytes sends nothing,
    // and 100 more make 1100 and start an upload.
    if (_bytesSinceFlush > _flushThreshold)
        putFile();
    const qint64 written
            = _buffer->size() - before == size ? size : qint64(_buffer->size() - before);
    _position += int(written);
    return written;
}

void QDropboxFileAsync::abort()
{
    if (_reply) {
        // Set before the call, because abort() emits finished() at once and
        // networkRequestFinished() checks the flag before control returns here.
        _abortRequested = true;
        _reply->abort();
    } else {
        emit operationAborted();
    }
}

#include "moc_qdropboxfileasync.cpp"
