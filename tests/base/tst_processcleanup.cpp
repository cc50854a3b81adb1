#include "base/processcleanup.h"
#include "common/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

class TestProcessCleanup : public QObject
{
    Q_OBJECT
private slots:
    void endsTheProcessesOfThatExecutable();
    void unknownExecutableEndsNothing();
};

void TestProcessCleanup::endsTheProcessesOfThatExecutable()
{
    // A private copy of sleep, so that no other process on the machine matches; its name
    // holds a quote and a blank, which must reach no shell.
    const QString program = QDir(TestEnvironment::current()->tempBase())
                                    .filePath(QStringLiteral("sleep \"copy\"; true"));
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));

    QProcess first;
    QProcess second;
    first.start(program, {QStringLiteral("30")});
    second.start(program, {QStringLiteral("30")});
    QVERIFY(first.waitForStarted());
    QVERIFY(second.waitForStarted());

    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Cleaning up process ") + program));
    QTest::ignoreMessage(QtDebugMsg, "Processes asked to end: 2");
    killProcessByPath(program);

    QVERIFY(first.waitForFinished(5000));
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(first.exitStatus(), QProcess::CrashExit); // ended by a signal
}

void TestProcessCleanup::unknownExecutableEndsNothing()
{
    QTest::ignoreMessage(QtDebugMsg, "Cleaning up process /no/such/program");
    QTest::ignoreMessage(QtDebugMsg, "Processes asked to end: 0");
    killProcessByPath(QStringLiteral("/no/such/program"));
}

TAVRIN_TEST_MAIN(TestProcessCleanup)
#include "tst_processcleanup.moc"
