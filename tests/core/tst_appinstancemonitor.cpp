#include "common/testenvironment.h"
#include "core/appinstancemonitor.h"

#include <QFile>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestAppInstanceMonitor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void secondCopyFindsTheFirst();
    void staleSocketIsReplaced();
    void nameOfARunningCopyIsNotTaken();
};

void TestAppInstanceMonitor::init()
{
    // A runtime folder of this test alone, owner-only as the desktop makes it.
    const QString runtime = TestEnvironment::current()->tempBase() + QStringLiteral("/runtime");
    QDir(runtime).removeRecursively();
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
}

void TestAppInstanceMonitor::secondCopyFindsTheFirst()
{
    QVERIFY(AppInstanceMonitor::serverName().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    AppInstanceMonitor first;
    QVERIFY(!first.isAnotherInstanceRunning());
    QVERIFY(first.startListening());
    QVERIFY(first.isListening());

    AppInstanceMonitor second;
    QVERIFY(second.isAnotherInstanceRunning());
}

void TestAppInstanceMonitor::staleSocketIsReplaced()
{
    // A socket file left behind by a copy that crashed: bound once, nobody listens.
    const QByteArray path = AppInstanceMonitor::serverName().toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
    QVERIFY(QFile::exists(QString::fromLocal8Bit(path)));

    AppInstanceMonitor monitor;
    QVERIFY(!monitor.isAnotherInstanceRunning());
    QVERIFY(monitor.startListening());
    QVERIFY(monitor.isListening());
    QVERIFY(AppInstanceMonitor().isAnotherInstanceRunning());
}

void TestAppInstanceMonitor::nameOfARunningCopyIsNotTaken()
{
    // Two copies that both found nobody a moment ago: the later one must give way.
    AppInstanceMonitor first;
    AppInstanceMonitor second;
    QVERIFY(!first.isAnotherInstanceRunning());
    QVERIFY(!second.isAnotherInstanceRunning());
    QVERIFY(first.startListening());
    QVERIFY(!second.startListening());
    QVERIFY(first.isListening());
    QVERIFY(!second.isListening());
    // The name still leads to the first copy.
    QVERIFY(QFile::exists(AppInstanceMonitor::serverName()));
    QVERIFY(AppInstanceMonitor().isAnotherInstanceRunning());
}

TAVRIN_TEST_MAIN(TestAppInstanceMonitor)
#include "tst_appinstancemonitor.moc"
