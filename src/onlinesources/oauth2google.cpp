/*
 * Gets, checks and renews Google tokens, with m_state telling the one reply slot how to read each
 * answer. The request methods set the state as they send, so a second request begun before the
 * first reply would change how that reply is read. A code exchange, a renewal and a good check all
 * end in succeed(), which hands the tokens on and then announces the authorization. A check
 * answered with status 400 goes straight on to a renewal. Credentials, and any stored tokens, have
 * to be set before the requests that use them.
 */
#include "oauth2google.h"

#include "core/networkproxyhandler.h"
#include "core/settings.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QString kAuthPath = QStringLiteral("/o/oauth2/v2/auth");
const QString kTokenPath = QStringLiteral("/oauth2/v4/token");
const QString kTokenInfoPath = QStringLiteral("/oauth2/v3/tokeninfo");
// A request that moves no byte for this long is given up.
constexpr int kTransferTimeoutMs = 30000;
constexpr qint64 kMaxAnswerBytes = qint64(1) * 1024 * 1024;

QString apiAddress(const QString &path)
{
    return QStringLiteral("https://") + Settings::instance()->googleApiHost + path;
}
} // namespace

OAuth2Google::OAuth2Google(QObject *parent)
    : QObject(parent)
{
    m_network = new QNetworkAccessManager(this);
    if (Settings::instance()->proxyHandler)
        Settings::instance()->proxyHandler->attachManager(m_network);
}

void OAuth2Google::setCredentials(const QString &scope, const QString &clientId,
                                  const QString &clientSecret, const QString &redirectUri)
{
    m_scope = scope;
    m_clientId = clientId;
    m_clientSecret = clientSecret;
    m_redirectUri = redirectUri;
}

// Takes the values as given, without asking the service or changing m_state; verifyToken() is what
// checks the access token.
void OAuth2Google::setTokens(const QString &accessToken, const QString &refreshToken,
                             const QTime &expiryTime, const QString &authCode)
{
    m_accessToken = accessToken;
    m_refreshToken = refreshToken;
    m_expiryTime = expiryTime;
    m_authCode = authCode;
}

QString OAuth2Google::authCodeUrl() const
{
    const QString endpoint
            = QStringLiteral("https://") + Settings::instance()->googleAccountsHost + kAuthPath;
    // All four values go into one arg() call, which replaces in a single pass. With chained calls,
    // a percent sequence inside a value, such as the %3A of an encoded colon, could be taken for a
    // place marker.
    return QStringLiteral("%1?response_type=code&redirect_uri=%2&client_id=%3&scope=%4")
            .arg(endpoint, m_redirectUri, m_clientId, m_scope);
}

void OAuth2Google::authenticate(QNetworkRequest &request) const
{
    qDebug() << "OAuth2: Authenticating network request";
    request.setRawHeader("Authorization",
                         QStringLiteral("Bearer %1").arg(m_accessToken).toLatin1());
}

// Both slots find their reply through sender(), so the same pair serves every kind of request.
void OAuth2Google::send(QNetworkReply *reply)
{
    connect(reply, &QNetworkReply::finished, this, &OAuth2Google::networkReplyFinished);
    connect(reply, &QNetworkReply::errorOccurred, this, &OAuth2Google::networkReplyError);
}

void OAuth2Google::requestAuthCode()
{
    qDebug() << "OAuth2: Getting authorization code";
    m_state = AUTH_REQUESTING_CODE;
    QNetworkRequest request{QUrl(authCodeUrl())};
    request.setTransferTimeout(kTransferTimeoutMs);
    // The consent page's address is the answer: the redirect is read, not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    send(m_network->get(request));
}

void OAuth2Google::postForm(const QList<QPair<QString, QString>> &form)
{
    // Names and values are encoded before QUrlQuery sees them because it leaves a plus sign as it
    // is, and a form reader takes a bare plus for a space. A code holding "a+b" therefore goes out
    // as "a%2Bb".
    QUrlQuery query;
    for (const auto &field : form)
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(field.first)),
                           QString::fromLatin1(QUrl::toPercentEncoding(field.second)));
    QNetworkRequest request{QUrl(apiAddress(kTokenPath))};
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    // Taken before the request leaves, so the time on the network makes the computed expiry a
    // little early, not late.
    m_requestTime = QTime::currentTime();
    send(m_network->post(request, query.toString(QUrl::FullyEncoded).toUtf8()));
}

void OAuth2Google::applyAuthCode(const QString &authCode)
{
    qDebug() << "OAuth2: Applying authorization code";
    m_state = AUTH_EXCHANGING_CODE;
    postForm({{QStringLiteral("code"), authCode},
              {QStringLiteral("client_id"), m_clientId},
              {QStringLiteral("client_secret"), m_clientSecret},
              {QStringLiteral("redirect_uri"), m_redirectUri},
              {QStringLiteral("grant_type"), QStringLiteral("authorization_code")}});
}

void OAuth2Google::applyStoredAuthCode()
{
    applyAuthCode(m_authCode);
}

void OAuth2Google::refreshToken()
{
    qDebug() << "OAuth2: Refreshing token";
    // Without a refresh token there is nothing to send, so the failure is signalled at once,
    // before this method returns, and not from a reply.
    if (m_refreshToken.isEmpty()) {
        qDebug() << "OAuth2 error: Refresh token is empty";
        emit failed();
        return;
    }
    m_state = AUTH_REFRESHING;
    postForm({{QStringLiteral("refresh_token"), m_refreshToken},
              {QStringLiteral("client_id"), m_clientId},
              {QStringLiteral("client_secret"), m_clientSecret},
              {QStringLiteral("grant_type"), QStringLiteral("refresh_token")}});
}

void OAuth2Google::verifyToken()
{
    qDebug() << "OAuth2: Verifying token";
    m_state = AUTH_VERIFYING;
    QUrl url(apiAddress(kTokenInfoPath));
    // The service takes the token in the query; no log line carries the address's query.
    url.setQuery(QStringLiteral("access_token=")
                         + QString::fromLatin1(QUrl::toPercentEncoding(m_accessToken)),
                 QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    m_requestTime = QTime::currentTime();
    send(m_network->get(request));
}

QTime OAuth2Google::expiryFrom(const QTime &requestTime, const QString &expiresIn)
{
    // A QTime holds no date, so only the time of day survives: "3600" asked for at 23:30 gives
    // 00:30, and "90000" counts as 3600. The remainder also keeps the number within int. Text that
    // is not a number counts as 0 and gives the request time itself.
    return requestTime.addSecs(int(expiresIn.toLongLong() % 86400));
}

// Flattens the top level of a JSON object into text, so a lifetime sent as the number 3600 or as
// the string "3600" reads the same. Nested objects and arrays become empty strings, and a body
// that is not an object gives an empty map.
QMap<QString, QString> OAuth2Google::mapOf(const QByteArray &body)
{
    qDebug() << "OAuth2: Processing json";
    QMap<QString, QString> map;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        qDebug() << "OAuth2: Unable to parse response: ";
        return map;
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toVariant().toString());
    return map;
}

void OAuth2Google::succeed()
{
    // The state changes first and the tokens go out before authorized(), so a directly connected
    // receiver of the second signal can count on having them.
    m_state = AUTH_AUTHORIZED;
    emit tokensReceived(m_accessToken, m_refreshToken, m_expiryTime);
    emit authorized();
}

// Only logs. HTTP refusals such as 400 come through here too, and networkReplyFinished() decides
// what they mean.
void OAuth2Google::networkReplyError(QNetworkReply::NetworkError error)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    // The address's query may hold a token: only the host and path are logged.
    qDebug().noquote() << "OAuth2 network error: "
                       << (reply ? reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)
                                 : QString())
                       << error;
}

void OAuth2Google::networkReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    // The attribute is missing when no HTTP answer came, and toUInt() then gives 0, which is the
    // test for an unreachable service below.
    const uint status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toUInt();
    // An answer over the limit is read as empty, so no field is taken from it.
    const QByteArray body
            = reply->bytesAvailable() <= kMaxAnswerBytes ? reply->readAll() : QByteArray();
    // No answer at all keeps everything held: a dropped network does not sign anyone out.
    if (status == 0 && m_state != AUTH_IDLE && m_state != AUTH_AUTHORIZED) {
        m_state = AUTH_IDLE;
        emit unreachable();
        return;
    }
    switch (m_state) {
    case AUTH_REQUESTING_CODE: {
        const QString location = QString::fromUtf8(reply->rawHeader("Location"));
        // The state stays at the code request here: the next step waits for the user, and
        // applyAuthCode() moves it on.
        if (status == 302 && !location.isEmpty()) {
            qDebug() << "OAuth2: Auth code required";
            emit authCodeRequired(location);
        } else if (status >= 400) {
            // The service refuses the sign-in itself: the teacher is told, not left waiting.
            m_state = AUTH_IDLE;
            emit failed();
        }
        break;
    }
    case AUTH_EXCHANGING_CODE:
    case AUTH_REFRESHING: {
        const QMap<QString, QString> map = mapOf(body);
        if (status == 200) {
            qDebug() << "OAuth2: token received";
            // Only the keys present replace what is held. A renewal often brings no new refresh
            // token, and overwriting the old one with an empty string would make the next renewal
            // fail.
            if (map.contains(QStringLiteral("access_token")))
                m_accessToken = map.value(QStringLiteral("access_token"));
            if (map.contains(QStringLiteral("refresh_token")))
                m_refreshToken = map.value(QStringLiteral("refresh_token"));
            if (map.contains(QStringLiteral("expires_in")))
                m_expiryTime = expiryFrom(m_requestTime, map.value(QStringLiteral("expires_in")));
            succeed();
        } else {
            qDebug().noquote() << "OAuth2 error: " + map.value(QStringLiteral("error")) + " : "
                                          + map.value(QStringLiteral("error_description"));
            m_state = AUTH_IDLE;
            emit failed();
        }
        break;
    }
    case AUTH_VERIFYING: {
        const QMap<QString, QString> map = mapOf(body);
        if (status == 200) {
            qDebug() << "OAuth2: token verified";
            // A check brings no new token, only the time left on the one held, counted from when
            // the check was sent.
            if (map.contains(QStringLiteral("expires_in")))
                m_expiryTime = expiryFrom(m_requestTime, map.value(QStringLiteral("expires_in")));
            succeed();
        } else if (status == 400) {
            QString line = QStringLiteral("OAuth2: invalid token");
            if (map.contains(QStringLiteral("error")))
                line += QStringLiteral(": %1").arg(map.value(QStringLiteral("error")));
            qDebug().noquote() << line;
            // Sent before the renewal starts, so receivers hear of the expiry before any outcome
            // of refreshToken(), which may fail at once.
            emit tokenExpired();
            refreshToken();
        } else {
            // Any other answer is the service refusing to say; the panel must not wait on it.
            m_state = AUTH_IDLE;
            emit unreachable();
        }
        break;
    }
    // A reply that arrives while idle or already authorized has no step waiting for it and is
    // dropped.
    default:
        break;
    }
}

#include "moc_oauth2google.cpp"
