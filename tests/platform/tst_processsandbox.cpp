#include "common/testenvironment.h"
#include "platform/processsandbox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

// Outside programs run under bubblewrap: what they may change, what they reach, and what
// is found out when no sandbox can start.
class TestProcessSandbox : public QObject
{
    Q_OBJECT
private slots:
    void writesReachOnlyTheWritableFolders();
    void noNetwork();
    void missingOrRefused_data();
    void missingOrRefused();

private:
    bool sandboxStarts();
    // Runs sh -c script in the sandbox; its exit code, -1 when it did not end.
    int run(const QString &script, const QStringList &readOnly, const QStringList &writable,
            QByteArray *output = nullptr);
};

bool TestProcessSandbox::sandboxStarts()
{
    ProcessSandbox *sandbox = ProcessSandbox::instance();
    sandbox->probe();
    return QTest::qWaitFor([sandbox] { return sandbox->isKnown(); }, 60000)
           && sandbox->state() == ProcessSandbox::State::Ready;
}

int TestProcessSandbox::run(const QString &script, const QStringList &readOnly,
                            const QStringList &writable, QByteArray *output)
{
    const ProcessSandbox::Command command = ProcessSandbox::instance()->command(
            QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, readOnly, writable);
    QProcess process;
    process.start(command.program, command.arguments);
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestProcessSandbox::writesReachOnlyTheWritableFolders()
{
    if (!sandboxStarts())
        QSKIP("This system refuses sandboxes.");
    QTemporaryDir root;
    const QString output = root.filePath(QStringLiteral("output"));
    const QString document = root.filePath(QStringLiteral("lesson.txt"));
    QVERIFY(QDir().mkpath(output));
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("lesson");
    file.close();

    // The writable folder takes a file; the document cannot be changed, and the folder
    // beside them and the fresh /tmp keep nothing outside.
    QCOMPARE(run(QStringLiteral("echo page > '%1/page.txt'").arg(output), {document}, {output}), 0);
    QVERIFY(QFile::exists(QDir(output).filePath(QStringLiteral("page.txt"))));
    QVERIFY(run(QStringLiteral("echo changed > '%1'").arg(document), {document}, {output}) != 0);
    // The folders on the way to the given ones are the sandbox's own: a file there stays in.
    run(QStringLiteral("echo beside > '%1/beside.txt'").arg(root.path()), {document}, {output});
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("beside.txt"))));
    QByteArray seen;
    QCOMPARE(run(QStringLiteral("cat '%1'; echo x > /tmp/scratch; pwd").arg(document), {document},
                 {output}, &seen),
             0);
    QCOMPARE(seen, QByteArray("lesson") + output.toUtf8() + '\n');
    QFile kept(document);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("lesson"));
    // Nothing of the program's environment goes in.
    qputenv("TAVRIN_SECRET_TEST", "visible");
    QCOMPARE(run(QStringLiteral("echo \"$TAVRIN_SECRET_TEST\""), {}, {output}, &seen), 0);
    QCOMPARE(seen, QByteArray("\n"));
    qunsetenv("TAVRIN_SECRET_TEST");
}

void TestProcessSandbox::noNetwork()
{
    if (!sandboxStarts())
        QSKIP("This system refuses sandboxes.");
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        QSKIP("python3 is not here to try a connection.");
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString script = QStringLiteral("python3 -c \"import socket; "
                                          "socket.create_connection(('127.0.0.1', %1), 5)\"")
                                   .arg(server.serverPort());
    // The same command outside the sandbox reaches the server: the script itself works.
    QProcess outside;
    outside.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    QVERIFY(outside.waitForFinished(60000));
    QCOMPARE(outside.exitCode(), 0);
    QTRY_VERIFY(server.hasPendingConnections());
    delete server.nextPendingConnection();

    QVERIFY(run(script, {}, {}) != 0);
    QTest::qWait(200);
    QVERIFY(!server.hasPendingConnections());
}

void TestProcessSandbox::missingOrRefused_data()
{
    QTest::addColumn<QByteArray>("bwrap");
    QTest::addColumn<ProcessSandbox::State>("state");
    QTest::newRow("not installed") << QByteArray() << ProcessSandbox::State::Missing;
    QTest::newRow("namespaces refused")
            << QByteArray("echo 'bwrap: No permissions to create new namespace' >&2; exit 1")
            << ProcessSandbox::State::Refused;
}

void TestProcessSandbox::missingOrRefused()
{
    QFETCH(QByteArray, bwrap);
    QFETCH(ProcessSandbox::State, state);
    QTemporaryDir tools;
    if (!bwrap.isEmpty()) {
        QFile script(tools.filePath(QStringLiteral("bwrap")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + bwrap + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", tools.path().toLocal8Bit());
    ProcessSandbox *sandbox = ProcessSandbox::instance();
    QSignalSpy probed(sandbox, &ProcessSandbox::probed);
    sandbox->probe();
    qputenv("PATH", path);
    QTRY_COMPARE(probed.count(), 1);
    QCOMPARE(probed.first().first().value<ProcessSandbox::State>(), state);
    QCOMPARE(sandbox->state(), state);
    // Asked again for the same bwrap, nothing more is found out.
    qputenv("PATH", tools.path().toLocal8Bit());
    sandbox->probe();
    qputenv("PATH", path);
    QTest::qWait(100);
    QCOMPARE(probed.count(), 1);
}

TAVRIN_TEST_MAIN(TestProcessSandbox)
#include "tst_processsandbox.moc"
