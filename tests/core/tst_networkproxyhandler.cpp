/*
 * Checks which proxy the program uses and how it answers a proxy that asks for credentials. The
 * system's proxies come from a list in the test object, so the results do not depend on the
 * machine. Most authentication tests emit the manager's signal by hand and look at the
 * QAuthenticator right after, which needs the handler to answer within the emit. The last test
 * sends a real request through a small proxy on the local host. The query, the prompt and the
 * secret store are shared by the process, so init() and cleanup() reset what a test changed.
 */
#include "common/testenvironment.h"
#include "core/networkproxyhandler.h"
#include "core/secretstore.h"
#include "core/settings.h"

#include <QAuthenticator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

namespace {
// Global because a Qt message handler is a plain function and cannot carry a pointer to the test.
QStringList g_log;

void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log.append(message);
}

// A small HTTP proxy on 127.0.0.1 that wants Basic credentials: requests without them get
// 407, requests with them get "pong". Nothing leaves the machine.
class FakeProxy : public QObject
{
public:
    FakeProxy()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied here.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
        // No port is given, so the system picks a free one, which port() returns. If listening
        // fails, port() is 0.
        m_server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server.serverPort(); }

    // Grows together with credentials: entry i of both lists belongs to the same request.
    QList<QByteArray> requestLines;
    QList<QByteArray> credentials; // Proxy-Authorization values, one per request

private:
    // Data may arrive in pieces or with several requests at once, so it is gathered per socket and
    // handled whenever a blank line ends a request head. What is left waits for the next
    // readyRead. A request body is not expected: its bytes would be taken for the next head.
    void serve(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        int end;
        while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
            const QList<QByteArray> lines = buffer.left(end).split('\n');
            // Takes the head and its four end bytes. For "GET / HTTP/1.1\r\nA: b\r\n\r\n" end is
            // 20 and 24 bytes go. The split at '\n' leaves a '\r' on the lines, which trimmed()
            // removes.
            buffer.remove(0, end + 4);
            requestLines.append(lines.first().trimmed());
            QByteArray authorization;
            for (const QByteArray &line : lines) {
                // Header names may come in either case, so the comparison is made in lower case;
                // the value is cut from the line as it was sent.
                if (line.toLower().startsWith("proxy-authorization:"))
                    authorization = line.mid(line.indexOf(':') + 1).trimmed();
            }
            credentials.append(authorization);
            if (authorization.isEmpty()) {
                // The zero length tells the client that the answer is complete, so it can send the
                // request again with credentials on the same connection.
                socket->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                              "Proxy-Authenticate: Basic realm=\"tavrin\"\r\n"
                              "Content-Length: 0\r\n\r\n");
            } else {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                              "4\r\n\r\npong");
            }
        }
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// The port is a filler here: the tests using these proxies compare host names and open no
// connection to them.
QNetworkProxy makeProxy(QNetworkProxy::ProxyType type, const QString &host)
{
    return QNetworkProxy(type, host, 8080);
}
} // namespace

// The proxy choice (configured or from the system) and the answers to proxy
// authentication requests.
class TestNetworkProxyHandler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructorTakesTheFirstSystemProxy();
    void systemProxyWalk_data();
    void systemProxyWalk();
    void configuredUserIsOfferedOnce();
    void attachingTwiceConnectsOnce();
    void noPromptIsACancelledQuestion();
    void requestThroughTheConfiguredProxy();

private:
    std::unique_ptr<QTemporaryDir> m_base;
    // Read by the query at the moment it is called, so a test fills it before it makes a handler
    // or a Settings.
    QList<QNetworkProxy> m_systemProxies;
    int m_prompts = 0;
};

void TestNetworkProxyHandler::initTestCase()
{
    // Done before a test makes a Settings, so that the address of the user's session bus is no
    // longer in the environment by then.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    NetworkProxyHandler::setSystemProxyQuery([this] { return m_systemProxies; });
}

// Runs before each test and each data row. A new folder with a random name takes the place of the
// last one, whose QTemporaryDir deletes it, and the variable is set before the test makes a
// Settings.
void TestNetworkProxyHandler::init()
{
    m_base = std::make_unique<QTemporaryDir>(TestEnvironment::current()->documentsBase()
                                             + QStringLiteral("/case-XXXXXX"));
    qputenv("qorvDocumentLocation", QFile::encodeName(m_base->path()));
    m_systemProxies.clear();
    m_prompts = 0;
}

void TestNetworkProxyHandler::cleanup()
{
    // The prompt lambdas hold a pointer to this object and outlive the test that set them;
    // noPromptIsACancelledQuestion() also relies on none being left.
    NetworkProxyHandler::setCredentialsPrompt(nullptr);
    SecretStore::resetSession();
}

void TestNetworkProxyHandler::constructorTakesTheFirstSystemProxy()
{
    m_systemProxies = {makeProxy(QNetworkProxy::HttpProxy, QStringLiteral("first")),
                       makeProxy(QNetworkProxy::HttpCachingProxy, QStringLiteral("second"))};
    QCOMPARE(NetworkProxyHandler(true).proxy.hostName(), QStringLiteral("first"));

    // The system list still has two entries here, so an empty proxy shows that false keeps the
    // constructor from using it.
    const NetworkProxyHandler withoutSystem(false);
    QCOMPARE(withoutSystem.proxy.type(), QNetworkProxy::NoProxy);
    QVERIFY(withoutSystem.proxy.hostName().isEmpty());
    QCOMPARE(withoutSystem.proxy.port(), quint16(0));
    QVERIFY(withoutSystem.pendingUserName.isEmpty());

    m_systemProxies.clear();
    QCOMPARE(NetworkProxyHandler(true).proxy.type(), QNetworkProxy::NoProxy);
}

void TestNetworkProxyHandler::systemProxyWalk_data()
{
    QTest::addColumn<QList<QNetworkProxy>>("system");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QStringList>("logLines");

    // The constructor takes http.lan, then the walk logs each applicable entry and lets it replace
    // the one before, so cache.lan remains.
    QTest::newRow("last applicable wins")
            << QList<QNetworkProxy>{makeProxy(QNetworkProxy::HttpProxy, QStringLiteral("http.lan")),
                                    makeProxy(QNetworkProxy::HttpCachingProxy,
                                              QStringLiteral("cache.lan"))}
            << QStringLiteral("cache.lan")
            << QStringList{QStringLiteral("Applicable system proxy detected: http.lan"),
                           QStringLiteral("Applicable system proxy detected: cache.lan")};
    // The walk passes over SOCKS 5, so nothing is logged, but the constructor had already taken
    // the first entry and it stays.
    QTest::newRow("only SOCKS 5 stays from the constructor")
            << QList<QNetworkProxy>{makeProxy(QNetworkProxy::Socks5Proxy,
                                              QStringLiteral("socks.lan"))}
            << QStringLiteral("socks.lan") << QStringList();
    // The constructor takes ftp.lan although the walk skips that type; default.lan then replaces
    // it, and the NoProxy entry at the end does not clear it.
    QTest::newRow("other types are skipped")
            << QList<QNetworkProxy>{makeProxy(QNetworkProxy::FtpCachingProxy,
                                              QStringLiteral("ftp.lan")),
                                    makeProxy(QNetworkProxy::DefaultProxy,
                                              QStringLiteral("default.lan")),
                                    QNetworkProxy(QNetworkProxy::NoProxy)}
            << QStringLiteral("default.lan")
            << QStringList{QStringLiteral("Applicable system proxy detected: default.lan")};
}

void TestNetworkProxyHandler::systemProxyWalk()
{
    QFETCH(QList<QNetworkProxy>, system);
    QFETCH(QString, host);
    QFETCH(QStringList, logLines);
    m_systemProxies = system;

    g_log.clear();
    // The walk happens while Settings is built, so the handler is swapped for that line alone and
    // put back before the comparisons, whose failures then print as usual.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    Settings settings;
    qInstallMessageHandler(previous);

    QCOMPARE(settings.proxyHandler->proxy.hostName(), host);
    // Settings may log other things, so other messages are filtered out. The order of the lines
    // counts.
    QCOMPARE(g_log.filter(QStringLiteral("Applicable system proxy detected")), logLines);
}

void TestNetworkProxyHandler::configuredUserIsOfferedOnce()
{
    Settings settings;
    settings.proxyUserName = QStringLiteral("alice");
    settings.proxyPassword = QStringLiteral("first-password");
    // Answers with other credentials than the configured ones, so the checks can tell which source
    // was used.
    NetworkProxyHandler::setCredentialsPrompt([this](QString *user, QString *password) {
        ++m_prompts;
        *user = QStringLiteral("bob");
        *password = QStringLiteral("second-password");
        return true;
    });

    QNetworkAccessManager manager;
    settings.proxyHandler->attachManager(&manager);
    // Attaching puts the configured name in wait; the first authentication request uses it up.
    QCOMPARE(settings.proxyHandler->pendingUserName, QStringLiteral("alice"));

    QAuthenticator first;
    emit manager.proxyAuthenticationRequired(settings.proxyHandler->proxy, &first);
    QCOMPARE(m_prompts, 0);
    QCOMPARE(first.user(), QStringLiteral("alice"));
    QCOMPARE(first.password(), QStringLiteral("first-password"));
    QVERIFY(settings.proxyHandler->pendingUserName.isEmpty());

    // A second request means the proxy refused them: now the user is asked.
    QAuthenticator second;
    emit manager.proxyAuthenticationRequired(settings.proxyHandler->proxy, &second);
    QCOMPARE(m_prompts, 1);
    QCOMPARE(second.user(), QStringLiteral("bob"));
    QCOMPARE(second.password(), QStringLiteral("second-password"));
    // An accepted answer is written back to the settings, so later requests start from it.
    QCOMPARE(settings.proxyUserName, QStringLiteral("bob"));
    QCOMPARE(settings.proxyPassword, QStringLiteral("second-password"));

    // Attaching again offers the configured user once more.
    settings.proxyHandler->attachManager(&manager);
    QAuthenticator third;
    emit manager.proxyAuthenticationRequired(settings.proxyHandler->proxy, &third);
    QCOMPARE(m_prompts, 1);
    // The name offered is now bob, taken from the settings that the prompt's answer changed, and
    // the user is not asked again.
    QCOMPARE(third.user(), QStringLiteral("bob"));
}

void TestNetworkProxyHandler::attachingTwiceConnectsOnce()
{
    Settings settings;
    NetworkProxyHandler::setCredentialsPrompt([this](QString *user, QString *password) {
        ++m_prompts;
        *user = QStringLiteral("carol");
        password->clear();
        return true;
    });
    QNetworkAccessManager manager;
    settings.proxyHandler->attachManager(&manager);
    // A second connection to the signal would ask twice for one request, and m_prompts would be 2,
    // since no configured name is there to be offered first.
    settings.proxyHandler->attachManager(&manager);
    QCOMPARE(manager.proxy(), settings.proxyHandler->proxy);

    QAuthenticator auth;
    emit manager.proxyAuthenticationRequired(settings.proxyHandler->proxy, &auth);
    QCOMPARE(m_prompts, 1);
    QCOMPARE(auth.user(), QStringLiteral("carol"));
}

void TestNetworkProxyHandler::noPromptIsACancelledQuestion()
{
    Settings settings;
    settings.proxyPassword = QStringLiteral("kept");
    QNetworkAccessManager manager;
    settings.proxyHandler->attachManager(&manager);

    QAuthenticator auth;
    emit manager.proxyAuthenticationRequired(settings.proxyHandler->proxy, &auth);
    // Without a prompt the authenticator stays empty, which tells Qt that there are no credentials
    // to try.
    QVERIFY(auth.user().isEmpty());
    QVERIFY(auth.password().isEmpty());

    NetworkProxyHandler::setCredentialsPrompt([this](QString *user, QString *) {
        ++m_prompts;
        *user = QStringLiteral("typed but cancelled");
        // False means cancelled: the name already written to *user must reach neither the
        // authenticator nor the settings, and the stored password stays.
        return false;
    });
    QAuthenticator cancelled;
    emit manager.proxyAuthenticationRequired(settings.proxyHandler->proxy, &cancelled);
    QCOMPARE(m_prompts, 1);
    QVERIFY(cancelled.user().isEmpty());
    QVERIFY(settings.proxyUserName.isEmpty());
    QCOMPARE(settings.proxyPassword, QStringLiteral("kept"));
}

void TestNetworkProxyHandler::requestThroughTheConfiguredProxy()
{
    FakeProxy proxy;
    // Port 0 would mean that the proxy could not listen, and the request below would fail for a
    // reason that has nothing to do with the handler.
    QVERIFY(proxy.port() != 0);

    Settings settings;
    settings.proxyAddress = QStringLiteral("127.0.0.1");
    settings.proxyPort = QString::number(proxy.port());
    settings.updateProxy();
    // Credentials that the proxy value does not carry reach the manager only through the
    // handler's answer to its authentication request.
    settings.proxyUserName = QStringLiteral("alice");
    settings.proxyPassword = QStringLiteral("s3");

    QNetworkAccessManager manager;
    settings.proxyHandler->attachManager(&manager);
    // Names under .invalid are reserved and do not resolve, so an answer can come only through the
    // proxy.
    QNetworkReply *reply
            = manager.get(QNetworkRequest(QUrl(QStringLiteral("http://tavrin.invalid/ping"))));
    // The reply finishes from the event loop, which first runs in wait(), so the spy is in place
    // in time.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));

    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray("pong"));
    QVERIFY(!proxy.requestLines.isEmpty());
    // The full address in the request line is the form a client sends to a proxy; a server asked
    // directly would get just "/ping".
    QCOMPARE(proxy.requestLines.first(), QByteArray("GET http://tavrin.invalid/ping HTTP/1.1"));
    // The last entry is compared because the first request may come without credentials and be
    // answered with 407 before the one that carries them.
    QCOMPARE(proxy.credentials.last(), QByteArray("Basic ") + QByteArray("alice:s3").toBase64());
    reply->deleteLater();
}

TAVRIN_TEST_MAIN(TestNetworkProxyHandler)
#include "tst_networkproxyhandler.moc"
