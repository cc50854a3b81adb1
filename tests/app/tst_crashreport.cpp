#include "common/programrun.h"
#include "common/testenvironment.h"

#include <QFile>
#include <QRegularExpression>

#include <csignal>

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

    QCOMPARE(::kill(pid_t(run.process().processId()), signalNumber), 0);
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
    // The frames come from the program itself, not only from the C library.
    QVERIFY(log.contains(QStringLiteral("tavrin(")));
}

// A start that cannot reach its display aborts before the log file opens; the reason and the
// back-trace must still reach stderr instead of leaving an exit code alone.
void TestCrashReport::startThatAbortsBeforeItsLogSaysWhyOnStderr()
{
    ProgramRun run;
    run.environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    run.environment().insert(QStringLiteral("DISPLAY"), QStringLiteral(":4093"));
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
