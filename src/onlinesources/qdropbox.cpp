/*
 * Signs HTTPS requests with the held tokens and turns the answers into signals, returned text or
 * error codes. An asynchronous call goes through send(), which files the reply in m_pending under
 * its kind, and replyFinished() looks it up there to choose the signal. A waiting call goes
 * through waitFor(), which marks the reply in m_waiting so that replyFinished() leaves it alone.
 * Both ways share start(), readAnswer() and the last error. Signing in depends on order:
 * requestToken(), the user's consent at authorizeLink(), then requestAccessToken(), signed with
 * the pair the first step stored.
 */
#include "qdropbox.h"

#include "qdropboxfileinfo.h"

#include "core/networkproxyhandler.h"
#include "core/settings.h"

#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QRandomGenerator>
#include <QStringList>
#include <QUrlQuery>

namespace {
constexpr int kNonceLength = 128;
// Account and folder answers are small; a larger one is no answer of the service.
constexpr qint64 kMaxAnswerBytes = qint64(8) * 1024 * 1024;

// Lets a value hold "&" or "=" without splitting the query: "a&b" becomes "a%26b". The result is
// plain ASCII, so the Latin-1 conversion loses nothing.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QDropbox::QDropbox(const QString &appKey, const QString &appSecret, OAuthMethod method,
                   const QString &apiHost, const QString &webHost, QObject *parent)
    : QObject(parent)
    , m_appKey(appKey)
    , m_appSecret(appSecret)
    , m_apiHost(apiHost)
    , m_webHost(webHost)
{
    Q_UNUSED(method)
}

QString QDropbox::generateNonce(int length)
{
    // 26 + 26 + 10 = 62 characters, matching the bound in the loop: bounded(62) yields 0 to 61, so
    // the closing null is never picked. A change here must change that number too.
    static const char kAlphabet[]
            = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString nonce;
    nonce.reserve(length);
    for (int i = 0; i < length; ++i)
        nonce += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(62)]);
    return nonce;
}

// Each secret is encoded before joining, so a "&" inside one cannot pass for the separator. While
// no token secret is held the second half is empty and the signature ends in "&".
QString QDropbox::oAuthSign(const QUrl &base, const QString &method) const
{
    Q_UNUSED(base)
    Q_UNUSED(method)
    return encoded(m_appSecret) + QLatin1Char('&') + encoded(m_tokenSecret);
}

QString QDropbox::signedQuery(const QUrl &base, const QString &method) const
{
    // The nonce and the time are taken anew on each call, so a query belongs to one request and is
    // not kept for a repeat.
    const QList<QPair<QString, QString>> items{
            {QStringLiteral("oauth_consumer_key"), m_appKey},
            {QStringLiteral("oauth_nonce"), generateNonce(kNonceLength)},
            {QStringLiteral("oauth_signature_method"), signatureMethodString()},
            {QStringLiteral("oauth_timestamp"),
             QString::number(QDateTime::currentSecsSinceEpoch())},
            {QStringLiteral("oauth_token"), m_token},
            {QStringLiteral("oauth_version"), apiVersion()},
            {QStringLiteral("oauth_signature"), oAuthSign(base, method)}};
    QStringList parts;
    // The signature gets a second encoding here as a query value: secrets "a" and "b&c" sign as
    // "a&b%26c", which is sent as "a%26b%2526c".
    for (const auto &item : items)
        parts << item.first + QLatin1Char('=') + encoded(item.second);
    return parts.join(QLatin1Char('&'));
}

void QDropbox::requestToken()
{
    send(RequestToken, QStringLiteral("/1/oauth/request_token"), true);
}

// Signed with the current token pair, so that must be the request token the user has authorized.
// On success readTokenAnswer() overwrites it with the access token.
void QDropbox::requestAccessToken()
{
    send(AccessToken, QStringLiteral("/1/oauth/access_token"), true);
}

void QDropbox::requestAccountInfo()
{
    send(AccountInfo, QStringLiteral("/1/account/info"), false);
}

void QDropbox::requestMetadata(const QString &path)
{
    // Only the folder asked for last is listed: an older answer would show the wrong folder.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it.value() == Metadata) {
            // The entry leaves m_pending before abort(), because aborting emits finished() at
            // once: replyFinished() then finds no kind for the reply, frees it and reports no
            // error.
            QNetworkReply *old = it.key();
            it = m_pending.erase(it);
            old->abort();
        } else {
            ++it;
        }
    }
    // The endpoint ends in "/" already: "/dropbox/a" must give "/1/metadata/dropbox/a", without a
    // doubled slash.
    QString relative = path;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    send(Metadata, QStringLiteral("/1/metadata/") + relative, false);
}

// Leaves m_pending alone, so a listing started by requestMetadata() goes on and its signal may
// arrive during this wait.
QString QDropbox::requestMetadataAndWait(const QString &path)
{
    QString relative = path;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    QByteArray body;
    if (!waitFor(QStringLiteral("/1/metadata/") + relative, QString(), &body))
        return QString();
    return QString::fromUtf8(body);
}

// max limits the list twice: as rev_limit, raised to at least 1, and again while reading, should
// the answer hold more. With max 0 one revision is asked for and the list is still empty.
QList<QDropboxFileInfo> QDropbox::requestRevisionsAndWait(const QString &path, int max)
{
    QString relative = path;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    QByteArray body;
    if (!waitFor(QStringLiteral("/1/revisions/") + relative,
                 QStringLiteral("rev_limit=") + QString::number(qMax(1, max)), &body))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(body.trimmed());
    // waitFor() has just cleared the error, so a body that is no array must set it again;
    // otherwise the empty list would look like a file without revisions.
    if (!document.isArray()) {
        fail(APIError, QString());
        return {};
    }
    QList<QDropboxFileInfo> revisions;
    for (const QJsonValue &entry : document.array()) {
        if (revisions.size() >= max)
            break;
        if (entry.isObject())
            revisions.append(QDropboxFileInfo(entry.toObject()));
    }
    return revisions;
}

bool QDropbox::waitFor(const QString &path, const QString &extraQuery, QByteArray *body)
{
    QNetworkReply *reply = start(path, false, extraQuery);
    // Marked before the loop runs: the manager reports the end to replyFinished() too, which would
    // otherwise schedule the reply for deletion before it is read here.
    m_waiting.insert(reply);
    // Timers, network events and their slots still run in this loop, so members can change before
    // exec() returns.
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A click or a key pressed meanwhile stays queued: nothing of the window runs under the
    // caller's feet while it waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_waiting.remove(reply);
    const bool ok = readAnswer(reply, body);
    reply->deleteLater();
    // Success has to clear an older error, since QDropboxFileAsync::revisions() judges the call by
    // error(). A failure was already stored by readAnswer().
    if (ok) {
        m_error = NoError;
        m_errorString.clear();
    }
    return ok;
}

// Carries whatever token is current, so it is of use after requestTokenFinished() and before the
// access token takes that place.
QUrl QDropbox::authorizeLink() const
{
    QUrl url(QStringLiteral("https://") + m_webHost);
    url.setPath(QStringLiteral("/1/oauth/authorize"));
    url.setQuery(QStringLiteral("oauth_token=") + encoded(m_token), QUrl::StrictMode);
    return url;
}

void QDropbox::send(Request kind, const QString &path, bool post)
{
    m_pending.insert(start(path, post, QString()), kind);
}

QNetworkReply *QDropbox::start(const QString &path, bool post, const QString &extraQuery)
{
    // Created on first use and then kept, so the finished signal is connected once and
    // replyFinished() runs once for each reply.
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        if (Settings::instance()->proxyHandler)
            Settings::instance()->proxyHandler->attachManager(m_network);
        connect(m_network, &QNetworkAccessManager::finished, this, &QDropbox::replyFinished);
    }
    QUrl url(QStringLiteral("https://") + m_apiHost);
    // Folder names are data: set decoded, so "#" or "?" in a name stays part of the path.
    url.setPath(path, QUrl::DecodedMode);
    // extraQuery can follow the signature because the plain-text signature does not cover the
    // query. It is joined unchanged, so it must arrive already encoded.
    QString query = signedQuery(url, post ? QStringLiteral("POST") : QStringLiteral("GET"));
    if (!extraQuery.isEmpty())
        query += QLatin1Char('&') + extraQuery;
    url.setQuery(query, QUrl::StrictMode);
    QNetworkRequest request(url);
    // A request that moves no byte for this long is given up, so no caller waits for ever.
    request.setTransferTimeout(m_transferTimeout);
    QNetworkReply *reply;
    if (post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded"));
        // The body stays empty: the OAuth items travel in the address for POST as they do for GET.
        reply = m_network->post(request, QByteArray());
    } else {
        reply = m_network->get(request);
    }
    return reply;
}

// Stores both values before the signal, so a slot can already read error() and errorString().
void QDropbox::fail(Error code, const QString &text)
{
    m_error = code;
    m_errorString = text;
    emit errorOccured(code);
}

void QDropbox::replyFinished(QNetworkReply *reply)
{
    // A waiting request is read and freed by its waiter.
    if (m_waiting.contains(reply))
        return;
    reply->deleteLater();
    const auto found = m_pending.find(reply);
    // A replaced metadata request ends here, unheard.
    if (found == m_pending.end())
        return;
    // The kind is copied and the entry erased before a signal goes out, because a slot may send a
    // new request and change m_pending, which would spoil the iterator.
    const Request kind = found.value();
    m_pending.erase(found);
    QByteArray body;
    if (!readAnswer(reply, &body))
        return;
    m_error = NoError;
    m_errorString.clear();
    switch (kind) {
    case RequestToken:
    case AccessToken:
        readTokenAnswer(kind, body);
        break;
    case AccountInfo:
        emit accountInfoReceived(QString::fromUtf8(body));
        break;
    case Metadata:
        emit metadataReceived(QString::fromUtf8(body));
        break;
    }
}

bool QDropbox::readAnswer(QNetworkReply *reply, QByteArray *body)
{
    // A missing status converts to 0. The status is needed beside error(), because Qt reports an
    // error for a 401 or 503 as well, and those are answers of the service with a code of their
    // own below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    *body = reply->bytesAvailable() <= kMaxAnswerBytes ? reply->readAll() : QByteArray();
    // An answer cut midway counts as none: its body is not the service's whole answer.
    if (status == 0 || (status == 200 && reply->error() != QNetworkReply::NoError)) {
        // No answer at all: no network, a refused connection, a failed TLS handshake.
        qDebug() << "DropBox: request failed, network error" << reply->error();
        fail(CommunicationError, QString());
        return false;
    }
    if (status != 200) {
        // A body that is no JSON object, or whose "error" is not text, gives an empty message; the
        // error code rests on the status alone.
        const QJsonValue text
                = QJsonDocument::fromJson(body->trimmed()).object().value(QStringLiteral("error"));
        const QString message = text.isString() ? text.toString() : QString();
        switch (status) {
        case 400:
            fail(BadInput, message);
            break;
        case 401:
            // A 401 sends two signals, errorOccured() and then tokenExpired(), so a listener to
            // both hears of it twice.
            fail(TokenExpired, message);
            emit tokenExpired();
            break;
        case 403:
            fail(BadOAuthRequest, message);
            break;
        case 405:
            fail(WrongHttpMethod, message);
            break;
        case 503:
            fail(MaxRequestsExceeded, message);
            break;
        case 507:
            fail(UserOverQuota, message);
            break;
        default:
            fail(APIError, message);
            break;
        }
        return false;
    }
    return true;
}

void QDropbox::readTokenAnswer(Request kind, const QByteArray &body)
{
    // The answer is a query string, not JSON: "oauth_token_secret=b&oauth_token=a" gives token "a"
    // and secret "b", in whichever order they come.
    const QUrlQuery answer(QString::fromUtf8(body.trimmed()));
    const QString token = answer.queryItemValue(QStringLiteral("oauth_token"), QUrl::FullyDecoded);
    const QString secret
            = answer.queryItemValue(QStringLiteral("oauth_token_secret"), QUrl::FullyDecoded);
    // Both halves or neither: a token cannot sign without its secret, so the pair held before
    // stays in place.
    if (token.isEmpty() || secret.isEmpty()) {
        fail(APIError, QString());
        return;
    }
    // Stored before the signals, so a slot may call authorizeLink() or requestAccessToken() at
    // once.
    m_token = token;
    m_tokenSecret = secret;
    emit tokenChanged(token, secret);
    if (kind == RequestToken)
        emit requestTokenFinished(token, secret);
    else
        emit accessTokenFinished(token, secret);
}

#include "moc_qdropbox.cpp"
