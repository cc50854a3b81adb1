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

TAVRIN_TEST_MAIN(TestCrashReport)
#include "tst_crashreport.moc"
