#include "common/testenvironment.h"
#include "core/appinstancemonitor.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QUrl>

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
    void filesAreHandedToTheRunningCopy();
    void strangeMessagesHandNothingOver_data();
    void strangeMessagesHandNothingOver();
    void handOverWithoutARunningCopyFails();

private:
    // Sends the bytes as another program might and closes.
    static void send(const QByteArray &bytes);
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

void TestAppInstanceMonitor::send(const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(AppInstanceMonitor::serverName());
    QVERIFY(socket.waitForConnected(kConditionDeadlineMs));
    socket.write(bytes);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) { }
    socket.disconnectFromServer();
}

void TestAppInstanceMonitor::filesAreHandedToTheRunningCopy()
{
    AppInstanceMonitor first;
    QVERIFY(first.startListening());
    QSignalSpy handed(&first, &AppInstanceMonitor::filesHandedOver);

    // Names as a file manager gives them: relative to the starting folder, with spaces,
    // letters beyond ASCII, a line break and the characters that URLs escape.
    const QString folder = TestEnvironment::current()->tempBase();
    QVERIFY(QDir::setCurrent(folder));
    const QStringList given
            = {QStringLiteral("lesson one.tavrin"), folder + QStringLiteral("/Łódź #1 100%?.iwb"),
               folder + QStringLiteral("/two\nlines.notebook")};
    AppInstanceMonitor second;
    QVERIFY(second.isAnotherInstanceRunning());
    QVERIFY(second.handOver(given));
    QVERIFY(handed.wait(10000) || handed.count() > 0);
    QCOMPARE(first.takeHandedFiles(), QStringList({folder + QStringLiteral("/lesson one.tavrin"),
                                                   given.at(1), given.at(2)}));
    QVERIFY(first.takeHandedFiles().isEmpty());

    // A copy that only looks whether this one runs hands nothing over.
    QVERIFY(second.isAnotherInstanceRunning());
    QTest::qWait(200);
    QCOMPARE(handed.count(), 1);
}

void TestAppInstanceMonitor::strangeMessagesHandNothingOver_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("relative path") << QByteArray("lesson.tavrin\n");
    QTest::newRow("plain absolute path") << QByteArray("/tmp/lesson.tavrin\n");
    QTest::newRow("web address") << QByteArray("https://example.com/lesson.tavrin\n");
    QTest::newRow("other scheme") << QByteArray("smb://server/share/lesson.tavrin\n");
    static const char binary[] = "\x00\xff\xfe file:\x01\n";
    QTest::newRow("binary") << QByteArray(binary, sizeof(binary) - 1);
    QTest::newRow("too long") << QByteArray("file:///tmp/" + QByteArray(70 * 1024, 'a')
                                            + ".tavrin\n");
}

void TestAppInstanceMonitor::strangeMessagesHandNothingOver()
{
    QFETCH(QByteArray, message);
    AppInstanceMonitor first;
    QVERIFY(first.startListening());
    QSignalSpy handed(&first, &AppInstanceMonitor::filesHandedOver);
    send(message);
    // A good message afterwards proves the strange one was read and dropped.
    const QString marker = TestEnvironment::current()->tempBase() + QStringLiteral("/after.tavrin");
    send(QUrl::fromLocalFile(marker).toEncoded() + '\n');
    QTRY_COMPARE(handed.count(), 1);
    QCOMPARE(first.takeHandedFiles(), QStringList{marker});
    QVERIFY(first.isListening());
}

void TestAppInstanceMonitor::handOverWithoutARunningCopyFails()
{
    AppInstanceMonitor alone;
    QVERIFY(!alone.handOver({QStringLiteral("/tmp/lesson.tavrin")}));
    // Nothing to hand over is no hand-over either.
    AppInstanceMonitor first;
    QVERIFY(first.startListening());
    QVERIFY(!AppInstanceMonitor().handOver({}));
}

TAVRIN_TEST_MAIN(TestAppInstanceMonitor)
#include "tst_appinstancemonitor.moc"
