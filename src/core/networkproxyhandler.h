#ifndef NETWORKPROXYHANDLER_H
#define NETWORKPROXYHANDLER_H

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

#include <functional>

class QAuthenticator;
class QNetworkAccessManager;
class Settings;

// The one proxy choice of the program's own online endpoints. It hands that proxy to every
// network access manager attached to it and answers their proxy-authentication requests.
class NetworkProxyHandler : public QObject
{
    Q_OBJECT
public:
    // Asks the user for the proxy credentials; false when the user cancels. The widget
    // layer installs it, since this layer cannot show a dialog itself.
    using CredentialsPrompt = std::function<bool(QString *user, QString *password)>;
    // Gives the proxies the system configuration names for a connection.
    using SystemProxyQuery = std::function<QList<QNetworkProxy>()>;

    // With useSystemProxy the first system proxy is taken, else no proxy. Credentials are
    // read from and stored into settings (the program-wide object when null).
    explicit NetworkProxyHandler(bool useSystemProxy, Settings *settings = nullptr);

    void attachManager(QNetworkAccessManager *manager);

    // Without a prompt an authentication request is answered as a cancelled dialog would be.
    static void setCredentialsPrompt(CredentialsPrompt prompt);
    // Replaces the system configuration (tests); an empty function restores it.
    static void setSystemProxyQuery(SystemProxyQuery query);
    static QList<QNetworkProxy> systemProxies();

    QNetworkProxy proxy;
    // The configured user name, offered once without asking after a manager is attached.
    QString pendingUserName;

private slots:
    void doProxyAuthentication(const QNetworkProxy &requestingProxy, QAuthenticator *auth);

private:
    Settings *settings() const;

    Settings *m_settings;
};

#endif // NETWORKPROXYHANDLER_H
