#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/appupdate.h"
#include "core/networkproxyhandler.h"
#include "core/secretstore.h"
#include "core/settings.h"
#include "settings_ui/updatewidget.h"
#include "storage/documents/bdocumentmanager.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/dialogs/proxyauthdialog.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace {
const QString kManifestPath = QStringLiteral("/updates/manifest.xml");
const QByteArray kUser = "alice";
const QByteArray kPassword = "Pr0xy-4711";

// Listens on 127.0.0.1 and hands each complete request head to answer.
class LocalServer : public QObject
{
public:
    using Answer = std::function<void(QTcpSocket *socket, const QByteArray &head)>;

    // Starts listening at once on a port the system picks, so port() can be used as soon as the
    // object exists; it is 0 if listening failed.
    explicit LocalServer(Answer answer)
        : m_answer(std::move(answer))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // head is a copy and has to be taken before the remove, which destroys the entry that
        // buffer refers to.
        const QByteArray head = buffer.left(end);
        m_buffers.remove(socket);
        m_answer(socket, head);
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    Answer m_answer;
};

// extra is either empty or whole header lines ending in \r\n, since Content-Length follows it
// directly.
QByteArray response(const QByteArray &status, const QByteArray &extra, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + extra
           + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Matches the name without regard to case and gives an empty array when the header is absent.
// Splitting at \n leaves a \r at the line's end, which trimmed() drops: "Proxy-Authorization:
// Basic abc\r" gives "Basic abc".
QByteArray headerValue(const QByteArray &head, const QByteArray &name)
{
    for (const QByteArray &line : head.split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ':'))
            return line.mid(line.indexOf(':') + 1).trimmed();
    }
    return QByteArray();
}
} // namespace

// A person checks for an update behind a proxy that wants a login: the main window asks
// for the user name and password and the check is answered through the proxy.
class TestProxyLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cancelLeavesTheCheckFailing();
    void loginAnswersTheCheckThroughTheProxy();

private:
    // Presses "Check" and lets answer act on the login dialog; gives the settled status.
    AppUpdate::Status check(const std::function<void(ProxyAuthDialog *)> &answer);
    void forward(QTcpSocket *client, const QByteArray &head);

    std::unique_ptr<LocalServer> m_updateServer;
    std::unique_ptr<LocalServer> m_proxy;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<UpdateWidget> m_panel;
    // Counts over both tests, so the cancelled check has to leave it at 0 for the login test to
    // find exactly 1.
    int m_manifestRequests = 0;
    QList<QByteArray> m_proxyCredentials;
    // Tells whether a dialog appeared. The dialog may be gone once check() has returned, so the
    // tests compare this with null and do not use it further.
    ProxyAuthDialog *m_dialogSeen = nullptr;
    QString m_dialogTitle;
    QWidget *m_dialogParent = nullptr;
};

void TestProxyLogin::forward(QTcpSocket *client, const QByteArray &head)
{
    const QUrl target(QString::fromLatin1(head.left(head.indexOf("\r\n")).split(' ').value(1)));
    auto *upstream = new QTcpSocket(client);
    // Shared by both lambdas and freed when upstream disconnects, which marks the end of the
    // answer because the request asks for Connection: close.
    auto *received = new QByteArray();
    connect(upstream, &QTcpSocket::readyRead, client,
            [upstream, received] { *received += upstream->readAll(); });
    connect(upstream, &QTcpSocket::disconnected, client, [client, upstream, received] {
        *received += upstream->readAll();
        client->write(*received);
        delete received;
        client->disconnectFromHost();
    });
    upstream->connectToHost(target.host(), quint16(target.port()));
    upstream->write("GET " + target.path().toLatin1() + " HTTP/1.1\r\nHost: "
                    + target.authority().toLatin1() + "\r\nConnection: close\r\n\r\n");
}

void TestProxyLogin::initTestCase()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    NetworkProxyHandler::setSystemProxyQuery([] { return QList<QNetworkProxy>(); });
    QCoreApplication::setApplicationVersion(Settings::internalVersion());

    const QByteArray manifest
            = "<?xml version=\"1.0\"?><PRODUCTS><PRODUCT NAME=\"ulvek\"><VERSIONS>"
              "<VERSION NUMBER=\"9.0\" URL=\"https://updates.invalid/update_Tavrin_9.0.zip\" "
              "SHA256=\""
              + QByteArray(64, 'a')
              + "\"><![CDATA[<p>New</p>]]></VERSION></VERSIONS></PRODUCT>"
                "</PRODUCTS>";
    m_updateServer = std::make_unique<LocalServer>(
            [this, manifest](QTcpSocket *socket, const QByteArray &head) {
                const bool isManifest = head.startsWith("GET " + kManifestPath.toLatin1() + ' ');
                if (isManifest)
                    ++m_manifestRequests;
                socket->write(isManifest ? response("200 OK", "", manifest)
                                         : response("404 Not Found", "", "not found"));
                socket->disconnectFromHost();
            });
    // Wants Basic credentials; passes a request that carries the right ones on.
    m_proxy = std::make_unique<LocalServer>([this](QTcpSocket *socket, const QByteArray &head) {
        const QByteArray credentials = headerValue(head, "Proxy-Authorization");
        m_proxyCredentials.append(credentials);
        // Basic credentials are the Base64 form of name, colon and password. A request without
        // them falls through to the 407, which tells the client to log in.
        if (credentials == "Basic " + QByteArray(kUser + ':' + kPassword).toBase64()) {
            forward(socket, head);
            return;
        }
        socket->write(response("407 Proxy Authentication Required",
                               "Proxy-Authenticate: Basic realm=\"school\"\r\n", ""));
        socket->disconnectFromHost();
    });
    QVERIFY(m_updateServer->port() != 0);
    QVERIFY(m_proxy->port() != 0);

    // The ports are known now that both servers listen. The login is cleared so that the first
    // request reaches the proxy without one, and updateProxy() follows once all four proxy fields
    // are set.
    Settings *settings = Settings::instance();
    settings->appVersionUrl = QStringLiteral("http://127.0.0.1:%1%2")
                                      .arg(m_updateServer->port())
                                      .arg(kManifestPath);
    settings->proxyAddress = QStringLiteral("127.0.0.1");
    settings->proxyPort = QString::number(m_proxy->port());
    settings->proxyUserName.clear();
    settings->proxyPassword.clear();
    settings->updateProxy();

    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    m_panel = std::make_unique<UpdateWidget>();
    m_panel->setMainWindow(m_window.get());
    m_panel->show();
}

void TestProxyLogin::cleanupTestCase()
{
    // The panel was given the window through setMainWindow(), so it goes first.
    m_panel.reset();
    m_window.reset();
}

AppUpdate::Status TestProxyLogin::check(const std::function<void(ProxyAuthDialog *)> &answer)
{
    m_dialogSeen = nullptr;
    m_dialogTitle.clear();
    m_dialogParent = nullptr;
    // The click below may not return while a modal dialog is open, so a timer looks for the dialog
    // from inside whatever event loop is running then.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<ProxyAuthDialog *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            // Stopped first so that no later tick acts on the same dialog while answer sends its
            // events. Title and parent are read before answer closes the dialog.
            poll.stop();
            m_dialogSeen = dialog;
            m_dialogTitle
                    = dialog->findChild<CustomDialogHeader *>(QStringLiteral("header"))->title();
            m_dialogParent = dialog->parentWidget();
            answer(dialog);
            return;
        }
    });
    poll.start(20);

    QList<AppUpdate::Status> statuses;
    const QMetaObject::Connection connection = connect(
            AppUpdate::instance(), qOverload<AppUpdate::Status, QString>(&AppUpdate::statusChanged),
            this, [&statuses](AppUpdate::Status status, const QString &) { statuses << status; });
    QTest::mouseClick(m_panel->findChild<QWidget *>(QStringLiteral("buttonCheck")), Qt::LeftButton);
    const auto settled = [&statuses] {
        return !statuses.isEmpty() && statuses.last() != AppUpdate::ST_SEARCHING;
    };
    // A timeout adds ST_SEARCHING, so last() has an entry even if no status came, and the caller
    // sees an unsettled check.
    if (!QTest::qWaitFor(settled, 20000))
        statuses << AppUpdate::ST_SEARCHING;
    // The lambda refers to the local list, which ends with this call, so the connection has to go
    // before the return.
    disconnect(connection);
    return statuses.last();
}

// Runs before the login test, as Qt Test calls the slots in the order they are declared: no login
// is stored yet and no manifest was requested.
void TestProxyLogin::cancelLeavesTheCheckFailing()
{
    const AppUpdate::Status status = check([](ProxyAuthDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("lE_Name"))->setText(QStringLiteral("x"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pB_Cancel")),
                          Qt::LeftButton);
    });
    QVERIFY(m_dialogSeen);
    QVERIFY(status != AppUpdate::ST_SEARCHING);
    QVERIFY(status != AppUpdate::ST_UPDATE_AVAILABLE);
    QCOMPARE(m_manifestRequests, 0);
    QVERIFY(Settings::instance()->proxyUserName.isEmpty());
}

void TestProxyLogin::loginAnswersTheCheckThroughTheProxy()
{
    const AppUpdate::Status status = check([](ProxyAuthDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("lE_Name")),
                         QString::fromLatin1(kUser));
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("lE_pwd")),
                         QString::fromLatin1(kPassword));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("pB_Ok"));
        // A mismatch leaves this lambda and not the test; the button is then not pressed.
        QCOMPARE(ok->text(), QStringLiteral("Ok"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });

    QVERIFY(m_dialogSeen);
    QCOMPARE(m_dialogTitle, QStringLiteral("Proxy authentication"));
    QCOMPARE(m_dialogParent, m_window.get());
    QCOMPARE(status, AppUpdate::ST_UPDATE_AVAILABLE);
    QCOMPARE(m_manifestRequests, 1);
    QCOMPARE(m_proxyCredentials.last(), "Basic " + QByteArray(kUser + ':' + kPassword).toBase64());
    QVERIFY(m_panel->findChild<QLabel *>(QStringLiteral("description"))
                    ->text()
                    .startsWith(QStringLiteral("Update available")));

    // The login is kept by the settings, the password in the keyring alone.
    Settings *settings = Settings::instance();
    QCOMPARE(settings->proxyUserName, QString::fromLatin1(kUser));
    // Saving comes first, as the keyring and the file are read back below to see what was written.
    settings->saveSettings();
    QCOMPARE(SecretStore().read(QStringLiteral("proxyPassword")), QString::fromLatin1(kPassword));
    QFile file(settings->settingsPath() + QStringLiteral("settings.data"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(kPassword));
}

TAVRIN_TEST_MAIN(TestProxyLogin)
#include "tst_proxylogin.moc"
