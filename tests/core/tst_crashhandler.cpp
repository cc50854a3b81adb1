/*
 * Checks that a crash in the program leaves a readable backtrace in its log. The fault must end a
 * process, so crashLeavesBacktraceInLog() starts this same program again with an environment
 * variable that names the fault. In that child initTestCase() sees the variable, crashAsTold()
 * prints the log path, installs the handler and fails as told. The parent then reads the child's
 * exit state, its standard output and the log file it named. The other tests run in the parent
 * alone: they compare the time formatting with QDateTime and fill the table of listeners.
 */
#include "common/testenvironment.h"
#include "core/crashhandler.h"
#include "core/logger.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {
// A copy of this program started with this variable set crashes in the named way.
const char kCrashKindVariable[] = "TAVRIN_TEST_CRASH_KIND";
// Must match the text crashAsTold() prints before the path, because the parent finds the log file
// by it.
const QString kLogMarker = QStringLiteral("LOG ");
// Must match the start of the text in reportingListener(), which the parent looks for in the
// child's output.
const QString kListenerText = QStringLiteral("listener heard signal");
// Group 1 is the bare time stamp; the whole match also takes the colon and space, 21 characters in
// all, so what follows it is the message.
const QRegularExpression
        kLinePrefix(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d): "));

// Runs inside the signal handler, so it fills a local array and calls write(), where printf()
// could deadlock or find its buffers half changed.
void reportingListener(int signalNumber)
{
    // The array has 26 bytes with its terminator, so the two digits sit at 22 and 23, which is
    // sizeof - 4 and sizeof - 3. Signal 8 gives "08" and signal 11 gives "11"; a number above 99
    // would not fit.
    char text[] = "listener heard signal 00\n";
    text[sizeof(text) - 4] = char('0' + signalNumber / 10);
    text[sizeof(text) - 3] = char('0' + signalNumber % 10);
    ::write(STDOUT_FILENO, text, sizeof(text) - 1);
}

// Gives a separate function for each N, so that a test can fill the listener table with different
// pointers.
template<int N>
void numberedListener(int)
{
}

// The faults below are left to the processor in a build with UBSan, which would stop the
// process itself first.
__attribute__((no_sanitize("undefined"))) void writeThroughNull()
{
    // The pointer itself is volatile too, so the compiler cannot see that it is null and must
    // really do the write.
    volatile int *volatile target = nullptr;
    *target = 1;
}

__attribute__((no_sanitize("undefined"))) void divideByZero()
{
    // Both volatile: a constant numerator lets the compiler replace the division.
    volatile int numerator = 7;
    volatile int zero = 0;
    // Storing into a volatile keeps the division from being dropped as an unused result.
    volatile int quotient = numerator / zero;
    Q_UNUSED(quotient)
}

// Uses up the stack. ballast is read after the inner call returns, so the call is no tail call
// that could become a loop, and with at least 512 bytes a frame an 8 MiB stack is gone within
// 16384 calls.
int recurseForever(int depth)
{
    volatile char ballast[512];
    ballast[0] = char(depth);
    // The test never stops it; the check only keeps the compiler from calling it endless.
    return depth >= 0 ? recurseForever(depth + 1) + ballast[0] : 0;
}

// Runs in the child and does not return. The log is opened and its path printed before the handler
// is set up and the fault raised, since nothing can be printed in the normal way afterwards.
[[noreturn]] void crashAsTold(const QByteArray &kind)
{
    Logger::instance()->setArguments({QStringLiteral("tst_crashhandler")});
    std::printf("LOG %s\n", qPrintable(Logger::instance()->filePath()));
    // A process killed by a signal does not flush stdio, so without this the parent would not get
    // the path.
    std::fflush(stdout);

    QObject owner;
    CrashHandler::instance(&owner);
    CrashHandler::addCrashListener(reportingListener);

    if (kind == "segv") {
        writeThroughNull();
    } else if (kind == "fpe") {
        divideByZero();
    } else if (kind == "abort") {
        std::abort();
    } else if (kind == "overflow") {
        recurseForever(0);
    } else if (kind == "thread") {
        // The main thread blocks in wait() while the worker faults, so the backtrace has to come
        // from the worker's stack and not from the main one.
        QThread *worker = QThread::create(writeThroughNull);
        worker->start();
        worker->wait();
    } else if (kind == "bus") {
        ::raise(SIGBUS);
    } else if (kind == "ill") {
        ::raise(SIGILL);
    } else if (kind == "after-window-closed") {
        // The object the main window made is gone with the window; a crash still reports.
        delete CrashHandler::instance();
        // A closed logger has an empty filePath(), which is another reason why the path is printed
        // at the start.
        Logger::instance()->close();
        writeThroughNull();
    }
    // Reached when the kind is unknown or the fault did not end the process. It is a normal exit,
    // so the parent's check for CrashExit fails.
    std::_Exit(99);
}
} // namespace

class TestCrashHandler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formatTime_data();
    void formatTime();
    void crashLeavesBacktraceInLog_data();
    void crashLeavesBacktraceInLog();
    void listenerTableIsBounded();
};

// Qt Test calls this before the test functions. In an ordinary run the variable is unset,
// qgetenv() gives an empty array and the tests go on.
void TestCrashHandler::initTestCase()
{
    const QByteArray kind = qgetenv(kCrashKindVariable);
    if (!kind.isEmpty())
        crashAsTold(kind);
}

void TestCrashHandler::formatTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("epoch") << qint64(0);
    QTest::newRow("last second of a day") << qint64(86399);
    // Expects 1969-12-31 23:59:59. Plain integer division would give day 0 for -1 / 86400, so the
    // day has to be rounded down.
    QTest::newRow("before the epoch") << qint64(-1);
    QTest::newRow("leap day 2000") << qint64(951782400);
    QTest::newRow("end of leap day 2024") << qint64(1709251199);
    // Expects 2100-03-01 00:00:00: 2100 divides by 100 but not by 400, unlike 2000, which has its
    // 29 February in the row above.
    QTest::newRow("no leap day in 2100") << qint64(4107542400);
    QTest::newRow("new year 2038") << qint64(2145916800);
    QTest::newRow("last second of 9999") << qint64(253402300799);
}

void TestCrashHandler::formatTime()
{
    QFETCH(qint64, seconds);
    char text[CrashHandler::kTimeLength];
    CrashHandler::formatTime(seconds, text);
    // The length is passed because the text need not end in a null. The expected text has 19
    // characters, so kTimeLength must be 19 as well.
    QCOMPARE(QString::fromLatin1(text, CrashHandler::kTimeLength),
             QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
                     .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void TestCrashHandler::crashLeavesBacktraceInLog_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("signalNumber");
    // A module that must appear among the frames: the failing thread's own stack.
    QTest::addColumn<QString>("frameModule");
    QTest::newRow("null-pointer write")
            << QByteArray("segv") << int(SIGSEGV) << QStringLiteral("libQt5Test");
    QTest::newRow("division by zero")
            << QByteArray("fpe") << int(SIGFPE) << QStringLiteral("libQt5Test");
    QTest::newRow("abort") << QByteArray("abort") << int(SIGABRT) << QStringLiteral("libc");
    // The recursion is far deeper than the 62 frames a report may have, so the frames of Qt below
    // it are out of reach and the program's own name is expected.
    QTest::newRow("stack overflow")
            << QByteArray("overflow") << int(SIGSEGV)
            << QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QTest::newRow("worker thread")
            << QByteArray("thread") << int(SIGSEGV) << QStringLiteral("libQt5Core");
    QTest::newRow("bus error") << QByteArray("bus") << int(SIGBUS) << QStringLiteral("libQt5Test");
    QTest::newRow("illegal instruction")
            << QByteArray("ill") << int(SIGILL) << QStringLiteral("libQt5Test");
    QTest::newRow("after the window closed")
            << QByteArray("after-window-closed") << int(SIGSEGV) << QStringLiteral("libQt5Test");
}

void TestCrashHandler::crashLeavesBacktraceInLog()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, signalNumber);
    QFETCH(QString, frameModule);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kCrashKindVariable), QString::fromLatin1(kind));
    // In a build with AddressSanitizer, its own handler would take the faults that the
    // program's handler is tested on.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // The filter drops an empty value, so an unset variable leaves no leading colon. With "a=1"
    // already set, the result is "a=1:handle_segv=0:allow_user_segv_handler=1".
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringList{asan, QStringLiteral("handle_segv=0:allow_user_segv_handler=1")}
                               .filter(QRegularExpression(QStringLiteral(".")))
                               .join(QLatin1Char(':')));
    child.setProcessEnvironment(environment);
    // Any test function will do: the child crashes in initTestCase() before it.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("formatTime")});
    QVERIFY(child.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());

    // The signal still ends the process, as it would without the handler.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // Relies on QProcess giving, on Unix, the number of the fatal signal as the exit code of a
    // crashed child.
    QCOMPARE(child.exitCode(), signalNumber);
    QVERIFY2(output.contains(kListenerText
                             + QStringLiteral(" %1").arg(signalNumber, 2, 10, QLatin1Char('0'))),
             qPrintable(output));

    const int marker = output.indexOf(kLogMarker);
    QVERIFY(marker >= 0);
    // Takes the rest of the marker's line: "LOG /tmp/a.log\nlistener..." gives "/tmp/a.log".
    const QString logPath = output.mid(marker + kLogMarker.size()).section(QLatin1Char('\n'), 0, 0);
    QFile logFile(logPath);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    const QStringList lines
            = QString::fromUtf8(logFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    const int begin = lines.indexOf(QRegularExpression(QStringLiteral(".*: \\.Backtrace begin$")));
    // Zero fails as well as -1, because the "Crash detected" line has to stand before this one.
    QVERIFY2(begin > 0, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(lines.at(begin - 1).endsWith(QStringLiteral(": Crash detected")));
    QVERIFY(lines.constLast().endsWith(QStringLiteral(": .Backtrace end")));
    // Leaves out the begin and end lines: with 10 lines and begin at 4, the frames are the 4 lines
    // from 5 to 8.
    const QStringList frames = lines.mid(begin + 1, lines.size() - begin - 2);
    QVERIFY(!frames.isEmpty());
    QVERIFY(frames.size() <= 62);

    bool moduleSeen = false;
    // Starts at the "Crash detected" line, since the log's header above it has lines without a
    // time stamp.
    for (const QString &line : lines.mid(begin - 1)) {
        const QRegularExpressionMatch match = kLinePrefix.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        // The hand-made time stamp is local time, like every other line of the log.
        const QDateTime stamp
                = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // A stamp in UTC would be hours off in most time zones, for instance 7200 seconds at
        // UTC+2, while two minutes leave room for a slow child.
        QVERIFY2(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 120, qPrintable(line));
        if (frames.contains(line)) {
            QVERIFY2(line.mid(match.capturedLength()).startsWith(QLatin1Char('\t')),
                     qPrintable(line));
            moduleSeen = moduleSeen || line.contains(frameModule);
        }
    }
    QVERIFY2(moduleSeen, qPrintable(frames.join(QLatin1Char('\n'))));
}

// Pins the capacity at 16: the seventeenth listener is refused until a removal from the middle of
// the table frees a place. The handler's table is shared by the whole process, so the test has to
// start with it empty.
void TestCrashHandler::listenerTableIsBounded()
{
    QVERIFY(!CrashHandler::addCrashListener(nullptr));
    const CrashHandler::CrashListener listeners[] = {
            numberedListener<0>,  numberedListener<1>,  numberedListener<2>,  numberedListener<3>,
            numberedListener<4>,  numberedListener<5>,  numberedListener<6>,  numberedListener<7>,
            numberedListener<8>,  numberedListener<9>,  numberedListener<10>, numberedListener<11>,
            numberedListener<12>, numberedListener<13>, numberedListener<14>, numberedListener<15>};
    for (CrashHandler::CrashListener listener : listeners)
        QVERIFY(CrashHandler::addCrashListener(listener));
    QVERIFY(!CrashHandler::addCrashListener(numberedListener<16>));

    CrashHandler::removeCrashListener(numberedListener<3>);
    QVERIFY(CrashHandler::addCrashListener(numberedListener<16>));
    // Takes the test's listeners out again. numberedListener<3> is already gone here, so the loop
    // also asks for the removal of one that is not in the table.
    for (CrashHandler::CrashListener listener : listeners)
        CrashHandler::removeCrashListener(listener);
    CrashHandler::removeCrashListener(numberedListener<16>);
}

TAVRIN_TEST_MAIN(TestCrashHandler)
#include "tst_crashhandler.moc"
