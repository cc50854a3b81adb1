#include "common/testenvironment.h"
#include "core/secretstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
QStringList g_log;

void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log.append(message);
}

// A session bus of the test's own, with no services to start.
const char kBusConfig[]
        = "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
          " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
          "<busconfig>\n"
          "  <type>session</type>\n"
          "  <listen>unix:dir=%1</listen>\n"
          "  <auth>EXTERNAL</auth>\n"
          "  <policy context=\"default\">\n"
          "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
          "    <allow eavesdrop=\"true\"/>\n"
          "    <allow own=\"*\"/>\n"
          "  </policy>\n"
          "</busconfig>\n";

// Far above the store's limit in the test, far below the waits it must not fall into.
constexpr qint64 kHangMs = 15000;

// Owns the keyring's bus name and never answers a call.
const char kSilentKeyring[] = "import dbus, time\n"
                              "bus = dbus.SessionBus()\n"
                              "bus.request_name('org.freedesktop.secrets')\n"
                              "print('ready', flush=True)\n"
                              "time.sleep(120)\n";
} // namespace

// Secrets in the keyring, or in session memory when no keyring answers.
class TestSecretStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void sessionMemoryWithoutKeyring();
    void keyringThatNeverAnswers();
};

void TestSecretStore::initTestCase()
{
    // No session bus: the keyring of the machine is never reached.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString runtime = TestEnvironment::current()->tempBase() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

void TestSecretStore::cleanup()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    SecretStore::setTimeout(0);
    SecretStore::resetSession();
}

void TestSecretStore::sessionMemoryWithoutKeyring()
{
    SecretStore::resetSession();
    QVERIFY(!SecretStore::sessionOnly());

    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    SecretStore store;
    QCOMPARE(store.service(), QStringLiteral("Tavrin"));
    bool found = true;
    QVERIFY(store.read(QStringLiteral("proxyPassword"), &found).isEmpty());
    QVERIFY(!found);
    QVERIFY(SecretStore::sessionOnly());

    QVERIFY(store.write(QStringLiteral("proxyPassword"), QStringLiteral("hunter2")));
    QCOMPARE(store.read(QStringLiteral("proxyPassword"), &found), QStringLiteral("hunter2"));
    QVERIFY(found);
    QVERIFY(store.write(QStringLiteral("empty"), QString()));
    store.read(QStringLiteral("empty"), &found);
    QVERIFY(found);

    // Services do not share secrets.
    SecretStore other(QStringLiteral("Other"));
    QVERIFY(other.read(QStringLiteral("proxyPassword")).isEmpty());

    QVERIFY(!store.write(QString(), QStringLiteral("x")));
    QVERIFY(store.remove(QStringLiteral("proxyPassword")));
    store.read(QStringLiteral("proxyPassword"), &found);
    QVERIFY(!found);
    qInstallMessageHandler(previous);

    QCOMPARE(g_log.filter(QStringLiteral("no system keyring answers (no session bus)")).size(), 1);
    for (const QString &line : qAsConst(g_log))
        QVERIFY(!line.contains(QStringLiteral("hunter2")));

    // Forgetting the session drops the secrets.
    SecretStore().write(QStringLiteral("token"), QStringLiteral("t"));
    SecretStore::resetSession();
    QVERIFY(!SecretStore::sessionOnly());
    QVERIFY(SecretStore().read(QStringLiteral("token")).isEmpty());
}

void TestSecretStore::keyringThatNeverAnswers()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"),
                                                          {QStringLiteral("/usr/bin")});
    if (daemon.isEmpty() || python.isEmpty())
        QSKIP("Needs dbus-daemon and /usr/bin/python3.");
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import dbus")}) != 0)
        QSKIP("Needs the Python D-Bus module.");

    // A private session bus on which a keyring owns its name but never replies.
    QTemporaryDir busFolder(TestEnvironment::current()->tempBase() + QStringLiteral("/bus-XXXXXX"));
    QFile config(busFolder.filePath(QStringLiteral("session.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QString::fromLatin1(kBusConfig).arg(busFolder.path()).toUtf8());
    config.close();

    QProcess bus;
    bus.start(daemon, {QStringLiteral("--config-file=") + config.fileName(),
                       QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY(bus.waitForStarted());
    QVERIFY(bus.waitForReadyRead(10000));
    const QByteArray address = bus.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    QProcess keyring;
    keyring.start(python, {QStringLiteral("-c"), QString::fromLatin1(kSilentKeyring)});
    QVERIFY(keyring.waitForReadyRead(10000));
    QCOMPARE(keyring.readLine().trimmed(), QByteArray("ready"));

    SecretStore::resetSession();
    SecretStore::setTimeout(300);
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    SecretStore store;
    QElapsedTimer clock;
    clock.start();
    const bool written = store.write(QStringLiteral("token"), QStringLiteral("abc"));
    const qint64 writeMs = clock.elapsed();
    const bool sessionOnly = SecretStore::sessionOnly();
    const QString readBack = store.read(QStringLiteral("token"));
    qInstallMessageHandler(previous);

    // The store's own limit ends the wait, not the bus's reply time-out (25 s) nor the
    // keyring's silence (120 s); the bound is loose so that a loaded machine passes.
    QVERIFY2(writeMs < kHangMs, qPrintable(QString::number(writeMs)));
    // Whether the keyring library reports the silence as a time-out or as some error of its
    // own, the secret stays in this session's memory and is read back from there.
    QVERIFY(written);
    QVERIFY(sessionOnly);
    QCOMPARE(readBack, QStringLiteral("abc"));
    SecretStore::resetSession();
    QVERIFY(SecretStore().read(QStringLiteral("token")).isEmpty());

    // The bus goes last: GLib ends a process whose session bus closes under a live connection.
    keyring.kill();
    keyring.waitForFinished();
    bus.kill();
    bus.waitForFinished();
}

TAVRIN_TEST_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
