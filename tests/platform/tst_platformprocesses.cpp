/*
 * Tries the process and disk helpers on live processes and real folders. The process tests start a
 * sleep of their own, look it up, end it and check that it is gone; each also pins down what an
 * unknown or empty argument yields.
 */
#include "common/testenvironment.h"
#include "platform/platformdisk.h"
#include "platform/platformprocesses.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

class TestPlatformLayers : public QObject
{
    Q_OBJECT
private slots:
    void findsAndEndsOnlyProcessesOfThatExecutable();
    void unknownExecutableMatchesNothing();
    void availableBytes();
    void startTimeNamesOneProcess();
    void findsProcessesByProgramNameWithTheirArguments();
};

void TestPlatformLayers::findsAndEndsOnlyProcessesOfThatExecutable()
{
    // A private copy of sleep: ending the processes of /bin/sleep itself would end those of
    // every other test and script running beside this one.
    const QString program
            = QDir(TestEnvironment::current()->tempBase()).filePath(QStringLiteral("sleeper"));
    // QFile::copy() does not overwrite, so a copy left in the folder would make the next line
    // fail.
    QFile::remove(program);
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    QProcess sleeper;
    sleeper.start(program, {QStringLiteral("30")});
    QVERIFY(sleeper.waitForStarted());

    // Read back from /proc because the kernel gives the resolved path there, which differs from
    // program if the temporary folder is reached through a symbolic link.
    const QString sleepExe
            = QFileInfo(QStringLiteral("/proc/%1/exe").arg(sleeper.processId())).symLinkTarget();
    const QList<qint64> found = PlatformProcesses::processesOfExecutable(sleepExe);
    QVERIFY(found.contains(sleeper.processId()));
    // The calling process is never among the matches, even for its own executable.
    QVERIFY(!PlatformProcesses::processesOfExecutable(QCoreApplication::applicationFilePath())
                     .contains(QCoreApplication::applicationPid()));

    QVERIFY(PlatformProcesses::terminateProcessesOfExecutable(sleepExe) >= 1);
    // The wait is longer than the 30 seconds of sleep, so finishing alone proves little: a sleep
    // that ran out would report NormalExit.
    QVERIFY(sleeper.waitForFinished(60000));
    QCOMPARE(sleeper.exitStatus(), QProcess::CrashExit); // ended by SIGTERM
}

void TestPlatformLayers::unknownExecutableMatchesNothing()
{
    QVERIFY(PlatformProcesses::processesOfExecutable(QStringLiteral("/no/such/program")).isEmpty());
    QCOMPARE(PlatformProcesses::terminateProcessesOfExecutable(QString()), 0);
}

void TestPlatformLayers::availableBytes()
{
    QVERIFY(PlatformDisk::availableBytes(TestEnvironment::current()->tempBase()) > 0);
    // Failure is -1, which keeps it apart from 0, a full disk.
    QCOMPARE(PlatformDisk::availableBytes(QString()), -1);
    QCOMPARE(PlatformDisk::availableBytes(QStringLiteral("/no/such/folder")), -1);
}

void TestPlatformLayers::startTimeNamesOneProcess()
{
    QProcess sleeper;
    sleeper.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    QVERIFY(sleeper.waitForStarted());
    // Kept in a variable, as QProcess::processId() returns 0 once the process has ended.
    const qint64 pid = sleeper.processId();
    const qint64 start = PlatformProcesses::startTime(pid);
    QVERIFY(start >= 0);
    // The value must not vary between calls: process ids are reused, and only id and start time
    // together name one process.
    QCOMPARE(PlatformProcesses::startTime(pid), start);
    sleeper.kill();
    QVERIFY(sleeper.waitForFinished());
    QCOMPARE(PlatformProcesses::startTime(pid), qint64(-1));
    QCOMPARE(PlatformProcesses::startTime(0), qint64(-1));
}

void TestPlatformLayers::findsProcessesByProgramNameWithTheirArguments()
{
    // A program file whose name no other process uses.
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("tavrin-named.bin"));
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    QProcess named;
    named.start(program, {QStringLiteral("30"), QStringLiteral("0.5")});
    QVERIFY(named.waitForStarted());

    // The name has 16 characters, one more than Linux keeps in a process's comm, so comparing with
    // comm alone would miss it.
    const QList<qint64> found
            = PlatformProcesses::processesNamed(QStringLiteral("tavrin-named.bin"));
    QCOMPARE(found, QList<qint64>{named.processId()});
    // The list starts with the program as it was called. The extra parentheses keep the macro from
    // splitting at the commas.
    QCOMPARE(PlatformProcesses::arguments(named.processId()),
             (QStringList{program, QStringLiteral("30"), QStringLiteral("0.5")}));
    // The whole file name has to match, suffix included.
    QVERIFY(PlatformProcesses::processesNamed(QStringLiteral("tavrin-named")).isEmpty());
    QVERIFY(PlatformProcesses::processesNamed(QString()).isEmpty());

    QVERIFY(PlatformProcesses::terminate(named.processId()));
    QVERIFY(named.waitForFinished(60000));
    QCOMPARE(named.exitStatus(), QProcess::CrashExit);
    QVERIFY(PlatformProcesses::arguments(named.processId()).isEmpty());
    // For kill(), id 0 means the caller's whole process group, so it has to be refused.
    QVERIFY(!PlatformProcesses::terminate(0));
}

TAVRIN_TEST_MAIN(TestPlatformLayers)
#include "tst_platformprocesses.moc"
