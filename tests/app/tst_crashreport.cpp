#include "common/programrun.h"
#include "common/testenvironment.h"

#include <QFile>
#include <QRegularExpression>

#include <csignal>

#include <sys/syscall.h>
#include <unistd.h>

// A crash of the real program leaves its back-trace in the log.
class TestCrashReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fatalSignalWritesBacktraceAndEndsTheProgram_data();
    void fatalSignalWritesBacktraceAndEndsTheProgram();
    void startThatAbortsBeforeItsLogSaysWhyOnStderr();
};

void TestCrashReport::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
}

void TestCrashReport::fatalSignalWritesBacktraceAndEndsTheProgram_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGSEGV") << int(SIGSEGV);
    QTest::newRow("SIGABRT") << int(SIGABRT);
}

void TestCrashReport::fatalSignalWritesBacktraceAndEndsTheProgram()
{
    QFETCH(int, signalNumber);
    ProgramRun run;
    QVERIFY(run.start({}));
    QVERIFY(run.waitUntilRunning());

    // Sent to the main thread: a signal to the process may land in any worker thread, whose
    // frames are all in libraries.
    const pid_t pid = pid_t(run.process().processId());
    QCOMPARE(::syscall(SYS_tgkill, pid, pid, signalNumber), 0L);
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.process().exitStatus(), QProcess::CrashExit);
    QCOMPARE(run.process().exitCode(), signalNumber);

    const QString log
            = ProgramRun::readText(run.userFolder() + QStringLiteral("ulvek-current.log"));
    static const QRegularExpression report(
            QStringLiteral("\n\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d: Crash detected\n"
                           "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d: \\.Backtrace begin\n"
                           "(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d: \t[^\n]+\n)+"
                           "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d: \\.Backtrace end\n$"));
    QVERIFY2(report.match(log).hasMatch(), qPrintable(log));
    // The report goes past the handler and the C library's signal return into the code the
    // signal interrupted.
    QStringList frames;
    const int begin = log.indexOf(QStringLiteral(".Backtrace begin\n"));
    for (const QString &line : log.mid(begin).split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1Char('\t')))
            frames << line;
    }
    int trampoline = 0;
    while (trampoline < frames.size()
           && !frames.at(trampoline).contains(QStringLiteral("/libc.so")))
        ++trampoline;
    QVERIFY2(trampoline > 0 && trampoline + 1 < frames.size(), qPrintable(frames.join('\n')));
}

// A start whose window-system plug-in cannot be loaded aborts before the log file opens; the
// reason and the back-trace must still reach stderr instead of leaving an exit code alone.
void TestCrashReport::startThatAbortsBeforeItsLogSaysWhyOnStderr()
{
    ProgramRun run;
    run.environment().insert(QStringLiteral("QT_QPA_PLATFORM"),
                             QStringLiteral("tavrin-no-such-platform"));
    run.run({});
    QCOMPARE(run.process().exitStatus(), QProcess::CrashExit);
    QCOMPARE(run.process().exitCode(), int(SIGABRT));
    const QString output = run.output();
    const int crash = output.indexOf(QStringLiteral("Crash detected"));
    QVERIFY2(crash > 0, qPrintable(output));
    // Something was said before the abort, and the back-trace follows it.
    QVERIFY(!output.left(crash).trimmed().isEmpty());
    QVERIFY(output.indexOf(QStringLiteral(".Backtrace begin"), crash) > crash);
    QVERIFY(!QFile::exists(run.userFolder() + QStringLiteral("ulvek-current.log")));
}

TAVRIN_TEST_MAIN(TestCrashReport)
#include "tst_crashreport.moc"
