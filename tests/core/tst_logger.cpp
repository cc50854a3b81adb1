/*
 * Checks the program's log: the level taken from the arguments, the masking of secrets, the
 * header, the change to a new file and the lines written through Qt's message functions. The tests
 * share the one Logger of the process. Those that write or shorten text call setArguments() first,
 * which starts a new log file with the level given, so they do not depend on what an earlier test
 * left. They then read the file back through logText() and compare its text.
 */
#include "common/testenvironment.h"
#include "core/logger.h"
#include "core/settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>

class TestLogger : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelFromArguments_data();
    void levelFromArguments();
    void secretArgumentsAreMasked_data();
    void secretArgumentsAreMasked();
    void headerAndRotation();
    void messagesFollowTheLevel();
    void linesFromManyThreadsStayWhole();
    void shortenForLog();
    void closeRestoresDefaultHandler();

private:
    QString logText() const;
    QString m_folder;
};

void TestLogger::initTestCase()
{
    // Set before the first setArguments(), because the header written there names the application
    // version.
    QCoreApplication::setApplicationVersion(Settings::internalVersion());
    Logger::instance();
    // File names are appended to this path without a separator, so it has to end in a slash.
    m_folder = Settings::instance()->settingsPath();
}

// Opens the file anew at each call, while the logger may still be writing to it, so a check right
// after qDebug() needs the message to have reached the file already. A log that cannot be opened
// gives an empty text.
QString TestLogger::logText() const
{
    QFile file(m_folder + QStringLiteral("ulvek-current.log"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestLogger::levelFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << QStringList{"tavrin"} << 1 << "Default";
    QTest::newRow("verbose") << QStringList{"tavrin", "--log=2"} << 2 << "Verbose";
    // The value is read as hexadecimal, so "10" is 16 and "a" in the next row is 10. Such levels
    // are accepted, though they have no name.
    QTest::newRow("hexadecimal 10") << QStringList{"tavrin", "--log=10"} << 16 << "Unknown log level";
    QTest::newRow("hexadecimal a") << QStringList{"tavrin", "--log=a"} << 10 << "Unknown log level";
    // "z" is no hexadecimal digit, so the default level 1 stays, as it does for --log without a
    // value.
    QTest::newRow("not a number") << QStringList{"tavrin", "--log=z"} << 1 << "Default";
    QTest::newRow("bare --log") << QStringList{"tavrin", "--log"} << 1 << "Default";
    // Level 0 wins although --log=2 is given as well.
    QTest::newRow("no-log wins") << QStringList{"tavrin", "--log=2", "--no-log"} << 0 << "NoLog";
}

void TestLogger::levelFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, level);
    QFETCH(QString, name);
    QCOMPARE(Logger::levelFromArguments(arguments), level);
    QCOMPARE(Logger::levelName(level), name);
}

void TestLogger::secretArgumentsAreMasked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("masked");
    // The mask has eight stars whatever the length of the value, so "s3cret" and "bob" look the
    // same. The user name is hidden too.
    QTest::newRow("attached value") << QStringList{"a", "--proxy-password=s3cret", "--proxy-username=bob"}
                                    << QStringList{"a", "--proxy-password=********", "--proxy-username=********"};
    // Here the secret is the argument after the option. Masking must stop there: the port and its
    // value stay readable.
    QTest::newRow("separate value") << QStringList{"a", "--proxy-password", "s3cret", "--proxy-port", "8080"}
                                    << QStringList{"a", "--proxy-password", "********", "--proxy-port", "8080"};
    QTest::newRow("single dash") << QStringList{"a", "-proxy-username", "bob"}
                                 << QStringList{"a", "-proxy-username", "********"};
    // Without a leading dash the word is no option, so the argument after it is kept.
    QTest::newRow("a word that only looks alike") << QStringList{"a", "proxy-password", "x"}
                                                  << QStringList{"a", "proxy-password", "x"};
}

void TestLogger::secretArgumentsAreMasked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, masked);
    QCOMPARE(Logger::maskedArguments(arguments), masked);
}

void TestLogger::headerAndRotation()
{
    Logger *logger = Logger::instance();
    // The password is given so that the header written now can be searched for it later, in the
    // previous log.
    logger->setArguments({QStringLiteral("tavrin"), QStringLiteral("--proxy-password=hunter2")});
    qDebug("first run line");
    QVERIFY(logText().contains(QStringLiteral("first run line")));

    // Starts the second run: the first log becomes ulvek-previous.log and the current file begins
    // with a new header.
    logger->setArguments({QStringLiteral("tavrin")});
    const QString header = logText();
    QVERIFY(header.startsWith(QStringLiteral("##########\nTavrin log ")));
    QVERIFY(header.contains(QStringLiteral("\nArguments:\n\ttavrin\nLog level: 1 (Default)\n")));
    QVERIFY(header.contains(QStringLiteral("\nApplication version: 2.1.0.1901 internal: 2.1.0.1901 build date: ")));
    QVERIFY(header.contains(QStringLiteral("\nUsing paths:\n\tSettings path: ") + m_folder));
    QVERIFY(header.contains(QStringLiteral("\n\t    Save path: ")));
    QVERIFY(!header.contains(QStringLiteral("first run line")));

    QFile previous(m_folder + QStringLiteral("ulvek-previous.log"));
    QVERIFY(previous.open(QIODevice::ReadOnly));
    const QString previousText = QString::fromUtf8(previous.readAll());
    QVERIFY(previousText.contains(QStringLiteral("first run line")));
    QVERIFY(!previousText.contains(QStringLiteral("hunter2")));

    // A third run drops the first run's log.
    logger->setArguments({QStringLiteral("tavrin")});
    // QFile refuses to open a file that is already open, and the old handle would still read the
    // first run's log. Opening by name again reaches the second run's log, which has taken its
    // place.
    previous.close();
    QVERIFY(previous.open(QIODevice::ReadOnly));
    QVERIFY(!QString::fromUtf8(previous.readAll()).contains(QStringLiteral("first run line")));
}

void TestLogger::messagesFollowTheLevel()
{
    Logger *logger = Logger::instance();
    logger->setArguments({QStringLiteral("tavrin")});
    // Level 1 leaves out qInfo() but keeps qDebug(), so the levels do not follow the order of
    // severity one might expect.
    qInfo("info at default level");
    qDebug("debug at default level");
    qWarning("warning at default level");
    QString text = logText();
    QVERIFY(!text.contains(QStringLiteral("info at default level")));
    QVERIFY(text.contains(QStringLiteral(": debug at default level\n")));
    QVERIFY(text.contains(QStringLiteral("warning at default level")));
    const QRegularExpression line(QStringLiteral("\\n\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d: debug at default level\\n"));
    QVERIFY(line.match(text).hasMatch());

    logger->setArguments({QStringLiteral("tavrin"), QStringLiteral("--log=2")});
    qInfo("info at verbose level");
    QVERIFY(logText().contains(QStringLiteral("info at verbose level")));

    logger->setArguments({QStringLiteral("tavrin"), QStringLiteral("--no-log")});
    qDebug("nothing at level zero");
    text = logText();
    // Level 0 silences the messages, yet the header is still written and names the level.
    QVERIFY(text.startsWith(QStringLiteral("##########")));
    QVERIFY(text.contains(QStringLiteral("Log level: 0 (NoLog)")));
    QVERIFY(!text.contains(QStringLiteral("nothing at level zero")));
}

void TestLogger::linesFromManyThreadsStayWhole()
{
    Logger::instance()->setArguments({QStringLiteral("tavrin")});
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    QList<QThread *> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value, because the loop changes it while the thread runs.
        threads.append(QThread::create([t] {
            for (int i = 0; i < kLines; ++i)
                qDebug("thread %d line %d end", t, i);
        }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        // Must succeed before the delete, since destroying a QThread that still runs ends the
        // program.
        QVERIFY(thread->wait(20000));
        delete thread;
    }
    const QStringList lines = logText().split(QLatin1Char('\n'));
    // Two messages run together on a line do not match this. The thread number is a single digit,
    // so kThreads must not go above 10.
    const QRegularExpression whole(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d: thread \\d line \\d+ end$"));
    int count = 0;
    for (const QString &line : lines) {
        if (line.contains(QStringLiteral("thread "))) {
            QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
            ++count;
        }
    }
    // 4 threads with 200 lines give 800; a lost line makes the count smaller.
    QCOMPARE(count, kThreads * kLines);
}

void TestLogger::shortenForLog()
{
    Logger *logger = Logger::instance();
    logger->setArguments({QStringLiteral("tavrin")});
    // At the default level the quoted data gives way to a placeholder, other attributes stay, and
    // the result gains a space at its end.
    QCOMPARE(logger->shortenForLog(QStringLiteral("pen=\"AAAA\" x=\"1\"")), QStringLiteral("pen=<pen data> x=\"1\" "));
    QCOMPARE(logger->shortenForLog(QStringLiteral("image=\"a\" image=\"b\"")),
             QStringLiteral("image=<image data> image=<image data> "));
    // Without a closing quote the value has no known end, so it is left as it is.
    QCOMPARE(logger->shortenForLog(QStringLiteral("brush=\"unclosed")), QStringLiteral("brush=\"unclosed "));

    logger->setArguments({QStringLiteral("tavrin"), QStringLiteral("--log=2")});
    // At the verbose level the text comes back unchanged, without the added space.
    QCOMPARE(logger->shortenForLog(QStringLiteral("pen=\"AAAA\"")), QStringLiteral("pen=\"AAAA\""));
}

// After close() messages no longer reach the log file and filePath() is empty. The old file stays
// in place, which is why logText() can still be searched.
void TestLogger::closeRestoresDefaultHandler()
{
    Logger *logger = Logger::instance();
    logger->setArguments({QStringLiteral("tavrin")});
    logger->close();
    qDebug("after close");
    QVERIFY(!logText().contains(QStringLiteral("after close")));
    QVERIFY(logger->filePath().isEmpty());
}

TAVRIN_TEST_MAIN(TestLogger)
#include "tst_logger.moc"
