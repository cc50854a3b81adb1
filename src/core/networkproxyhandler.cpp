/*
 * Gives network managers one proxy, chosen in the constructor, and answers when a proxy asks for
 * credentials. attachManager() passes the proxy on and connects the signal to
 * doProxyAuthentication(), which tries the stored credentials first and the prompt after that. The
 * prompt and the system query are shared by all handlers, while the pending user name is shared by
 * the managers of one handler.
 */
#include "networkproxyhandler.h"

#include "settings.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>

namespace {
NetworkProxyHandler::CredentialsPrompt g_credentialsPrompt;
NetworkProxyHandler::SystemProxyQuery g_systemProxyQuery;
} // namespace

NetworkProxyHandler::NetworkProxyHandler(bool useSystemProxy, Settings *settings)
    : QObject(nullptr)
    , proxy(QNetworkProxy::NoProxy)
    , m_settings(settings)
{
    if (useSystemProxy) {
        const QList<QNetworkProxy> proxies = systemProxies();
        if (!proxies.isEmpty())
            proxy = proxies.first();
    }
}

void NetworkProxyHandler::attachManager(QNetworkAccessManager *manager)
{
    if (!manager)
        return;
    // Setting NoProxy explicitly keeps the manager from falling back to the application-wide
    // proxy.
    manager->setProxy(proxy);
    // Attaching one more manager offers the stored name again to those attached earlier too.
    pendingUserName = settings()->proxyUserName;
    connect(manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &NetworkProxyHandler::doProxyAuthentication, Qt::UniqueConnection);
}

void NetworkProxyHandler::setCredentialsPrompt(CredentialsPrompt prompt)
{
    g_credentialsPrompt = std::move(prompt);
}

void NetworkProxyHandler::setSystemProxyQuery(SystemProxyQuery query)
{
    g_systemProxyQuery = std::move(query);
}

QList<QNetworkProxy> NetworkProxyHandler::systemProxies()
{
    if (g_systemProxyQuery)
        return g_systemProxyQuery();
    return QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery());
}

void NetworkProxyHandler::doProxyAuthentication(const QNetworkProxy &requestingProxy,
                                                QAuthenticator *auth)
{
    Q_UNUSED(requestingProxy)
    if (!auth)
        return;
    Settings *store = settings();
    // With a stored name the first request is answered without a question and the second one
    // prompts; with an empty name the first prompts already. Cancelling leaves auth and the
    // settings untouched.
    if (pendingUserName.isEmpty()) {
        QString user;
        QString password;
        // No prompt installed is a cancelled question: the request then fails with the
        // manager's proxy-authentication error.
        if (!g_credentialsPrompt || !g_credentialsPrompt(&user, &password))
            return;
        store->proxyUserName = user;
        store->proxyPassword = password;
    }
    auth->setUser(store->proxyUserName);
    auth->setPassword(store->proxyPassword);
    // A second request means the proxy refused these credentials: ask the user next time.
    pendingUserName.clear();
}

Settings *NetworkProxyHandler::settings() const
{
    return m_settings ? m_settings : Settings::instance();
}

#include "moc_networkproxyhandler.cpp"
