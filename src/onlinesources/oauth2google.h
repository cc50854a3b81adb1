#ifndef OAUTH2GOOGLE_H
#define OAUTH2GOOGLE_H

#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTime>

class QNetworkAccessManager;
class QNetworkRequest;

// A small OAuth 2.0 client for Google with the out-of-band redirect: it asks for the consent
// page, exchanges the code the teacher types for tokens, verifies and renews the access token,
// and stamps requests with it. One request at a time; its state decides how a reply is read.
class OAuth2Google : public QObject
{
    Q_OBJECT
public:
    enum State {
        AUTH_IDLE = 0,
        AUTH_REQUESTING_CODE = 1,
        AUTH_EXCHANGING_CODE = 2,
        AUTH_VERIFYING = 3,
        AUTH_REFRESHING = 4,
        AUTH_AUTHORIZED = 5
    };

    explicit OAuth2Google(QObject *parent = nullptr);

    void setCredentials(const QString &scope, const QString &clientId, const QString &clientSecret,
                        const QString &redirectUri);
    void setTokens(const QString &accessToken, const QString &refreshToken, const QTime &expiryTime,
                   const QString &authCode);
    QString authCodeUrl() const;
    void authenticate(QNetworkRequest &request) const;
    void requestAuthCode();
    void applyStoredAuthCode();
    void verifyToken();

    int state() const { return m_state; }
    QString accessToken() const { return m_accessToken; }
    QString currentRefreshToken() const { return m_refreshToken; }
    QTime expiryTime() const { return m_expiryTime; }
    // The time of day a token asked for at requestTime expires; it wraps at midnight.
    static QTime expiryFrom(const QTime &requestTime, const QString &expiresIn);

public slots:
    void applyAuthCode(const QString &authCode);
    void refreshToken();

signals:
    void authCodeRequired(QString authUrl);
    void authorized();
    void failed();
    void tokenExpired();
    void tokensReceived(QString accessToken, QString refreshToken, QTime expiryTime);
    // The service gave no answer at all: the tokens held may still be good.
    void unreachable();

private slots:
    void networkReplyFinished();
    void networkReplyError(QNetworkReply::NetworkError error);

private:
    void send(QNetworkReply *reply);
    void postForm(const QList<QPair<QString, QString>> &form);
    static QMap<QString, QString> mapOf(const QByteArray &body);
    void succeed();

    int m_state = AUTH_IDLE;
    QNetworkAccessManager *m_network = nullptr;
    QString m_scope;
    QString m_clientId;
    QString m_clientSecret;
    QString m_redirectUri;
    QString m_accessToken;
    QString m_refreshToken;
    QString m_authCode;
    QTime m_requestTime;
    QTime m_expiryTime;
};

#endif // OAUTH2GOOGLE_H
