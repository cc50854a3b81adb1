#ifndef QDROPBOX_H
#define QDROPBOX_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

class QDropboxFileInfo;
class QNetworkAccessManager;
class QNetworkReply;

// A small client of the Dropbox version-1 interface: the OAuth 1.0 token requests, the
// account information and folder metadata, each answered by a signal. Requests are signed in
// plain-text mode over https; keys and hosts come from the caller.
class QDropbox : public QObject
{
    Q_OBJECT
public:
    enum Error {
        NoError = 0,
        CommunicationError,
        VersionNotSupported,
        UnknownAuthMethod,
        ResponseToUnknownRequest,
        APIError,
        UnknownQueryMethod,
        BadInput,
        BadOAuthRequest,
        WrongHttpMethod,
        MaxRequestsExceeded,
        UserOverQuota,
        TokenExpired
    };
    Q_ENUM(Error)
    enum OAuthMethod { Plaintext = 0 };

    QDropbox(const QString &appKey, const QString &appSecret, OAuthMethod method,
             const QString &apiHost, const QString &webHost, QObject *parent = nullptr);

    QString appKey() const { return m_appKey; }
    QString token() const { return m_token; }
    QString tokenSecret() const { return m_tokenSecret; }
    void setToken(const QString &token) { m_token = token; }
    void setTokenSecret(const QString &secret) { m_tokenSecret = secret; }
    QString apiVersion() const { return QStringLiteral("1.0"); }
    QString signatureMethodString() const { return QStringLiteral("PLAINTEXT"); }
    // Letters and digits from the system's random source.
    static QString generateNonce(int length);
    // The plain-text signature: neither the address nor the method enters it.
    QString oAuthSign(const QUrl &base, const QString &method = QStringLiteral("GET")) const;
    // The six OAuth query items and the signature, encoded, in the order the service lists them.
    QString signedQuery(const QUrl &base, const QString &method) const;

    void requestToken();
    void requestAccessToken();
    void requestAccountInfo();
    // path is "/dropbox/..." as the source keeps it; a newer request replaces one in flight.
    void requestMetadata(const QString &path);
    QUrl authorizeLink() const;

    // Waiting requests: each runs a local event loop that leaves user input queued, and ends
    // on the answer or when the transfer stalls past the timeout. A failure gives an empty
    // text or list and sets error().
    QString requestMetadataAndWait(const QString &path);
    QList<QDropboxFileInfo> requestRevisionsAndWait(const QString &path, int max);
    int transferTimeout() const { return m_transferTimeout; }
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }

    Error error() const { return m_error; }
    // The service's own "error" text of the last failure, or empty.
    QString errorString() const { return m_errorString; }

signals:
    void errorOccured(QDropbox::Error errorCode);
    void tokenChanged(QString token, QString secret);
    void requestTokenFinished(QString token, QString secret);
    void accessTokenFinished(QString token, QString secret);
    void tokenExpired();
    void accountInfoReceived(QString accountJson);
    void metadataReceived(QString metadataJson);

private:
    enum Request { RequestToken, AccessToken, AccountInfo, Metadata };
    void send(Request kind, const QString &path, bool post);
    QNetworkReply *start(const QString &path, bool post, const QString &extraQuery);
    bool waitFor(const QString &path, const QString &extraQuery, QByteArray *body);
    // Maps a failed answer to the client's error; true when the answer is a whole 200.
    bool readAnswer(QNetworkReply *reply, QByteArray *body);
    void replyFinished(QNetworkReply *reply);
    void fail(Error code, const QString &text);
    void readTokenAnswer(Request kind, const QByteArray &body);

    QString m_appKey;
    QString m_appSecret;
    QString m_apiHost;
    QString m_webHost;
    QString m_token;
    QString m_tokenSecret;
    Error m_error = NoError;
    QString m_errorString;
    QNetworkAccessManager *m_network = nullptr;
    QHash<QNetworkReply *, Request> m_pending;
    QSet<QNetworkReply *> m_waiting;
    int m_transferTimeout = 30000;
};

#endif // QDROPBOX_H
