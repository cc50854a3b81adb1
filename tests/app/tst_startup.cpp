/*
 * Starts the built program as a separate process and judges it from outside: by its exit code, its
 * output, the log and settings in its user folder, and the local socket it listens on. Each
 * ProgramRun stands for one process, and shareFoldersWith puts two of them on the same folders, so
 * that they meet the same settings and compete for the same instance name. Settings are written
 * before the start; stored settings are read back once the process has ended.
 */
#include "common/programrun.h"
#include "common/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSettings>

// Black-box runs of the real program: what a teacher's machine sees on disk.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstRunWritesLogSettingsAndFolders();
    void portsFollowTheStoredUdpPort();
    void exitCodes_data();
    void exitCodes();
    void pendingUpdateEndsWithFourAndClearsTheMark();
    void secondCopyIsRefusedWhileTheFirstRuns();
    void secondStartHandsItsLessonToTheFirst();
    void copiesStartedTogetherLeaveOne();
    void logLevelByNameOrNumber_data();
    void logLevelByNameOrNumber();
    void helpNamesTheLogLevels();

private:
    static void writeSettings(const ProgramRun &run, const QString &text);
    static int runUntilTerminated(ProgramRun &run, const QStringList &arguments = {});
    // Whether a copy listens on the single-instance name of the run's folders.
    static bool answersOnTheName(const ProgramRun &run);
};

// Qt Test runs none of the test functions when this one fails, so a missing binary is reported
// once instead of in every test.
void TestStartup::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
}

// Has to run before the program starts. It replaces the whole file, so the text must hold every
// setting the test depends on; the folder is created first because a run that has not started may
// not have one.
void TestStartup::writeSettings(const ProgramRun &run, const QString &text)
{
    QDir().mkpath(run.userFolder());
    QFile file(run.userFolder() + QStringLiteral("settings.data"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Returns the program's exit code, or -1 when it did not start, did not come up, did not end or
// crashed. Comparing the result with 0 therefore demands a full start and an orderly end, not just
// the absence of an error code.
int TestStartup::runUntilTerminated(ProgramRun &run, const QStringList &arguments)
{
    if (!run.start(arguments) || !run.waitUntilRunning())
        return -1;
    run.terminate();
    if (!run.waitForFinished() || run.process().exitStatus() != QProcess::NormalExit)
        return -1;
    return run.process().exitCode();
}

void TestStartup::firstRunWritesLogSettingsAndFolders()
{
    ProgramRun run;
    QCOMPARE(runUntilTerminated(run), 0);

    const QString log
            = ProgramRun::readText(run.userFolder() + QStringLiteral("ulvek-current.log"));
    QVERIFY(log.startsWith(QStringLiteral("##########\nTavrin log ")));
    QVERIFY(log.contains(
            QStringLiteral("\nApplication version: 2.1.0.1901 internal: 2.1.0.1901 build date: ")));
    QVERIFY(log.contains(QStringLiteral("\tSettings path: ")
                         + QDir::toNativeSeparators(run.userFolder())));
    QVERIFY(QFileInfo(run.userFolder() + QStringLiteral("ResourceBank/UserBank")).isDir());

    // Nothing was written here beforehand, so these values are what the program stored by itself.
    // A missing key would read as 0 and fail the comparisons.
    QSettings stored(run.userFolder() + QStringLiteral("settings.data"), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("autoSaveInterval")).toInt(), 15);
    QCOMPARE(stored.value(QStringLiteral("undoLimit")).toInt(), 64);
    QCOMPARE(stored.value(QStringLiteral("orvixViewerTcpPort")).toInt(), 63009);
    QCOMPARE(stored.value(QStringLiteral("Nelvora/udpPort")).toInt(), 63000);

    // The next run keeps this run's log as the previous one.
    ProgramRun second;
    // The second run needs the first one's folders, or there would be no earlier log for it to
    // keep.
    second.shareFoldersWith(run);
    QCOMPARE(runUntilTerminated(second), 0);
    QVERIFY(QFile::exists(run.userFolder() + QStringLiteral("ulvek-previous.log")));
}

void TestStartup::portsFollowTheStoredUdpPort()
{
    ProgramRun run;
    // Only the UDP port is given; the others must be derived from it by fixed steps. With 50000
    // they are 50001, 50003, 50009 and 50010, and the first-run test shows the same step of 9 from
    // 63000 to 63009.
    writeSettings(run, QStringLiteral("[Nelvora]\nudpPort=50000\n"));
    QCOMPARE(runUntilTerminated(run), 0);

    QSettings stored(run.userFolder() + QStringLiteral("settings.data"), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Nelvora/tcpPort")).toInt(), 50001);
    QCOMPARE(stored.value(QStringLiteral("Nelvora/teamPort")).toInt(), 50003);
    QCOMPARE(stored.value(QStringLiteral("orvixViewerTcpPort")).toInt(), 50009);
    QCOMPARE(stored.value(QStringLiteral("orvixViewerWSPort")).toInt(), 50010);
}

void TestStartup::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("shown");
    QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << 3 << "Unknown option 'frobnicate'";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--proxy-address";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Application version: 2.1.0.1901";
}

void TestStartup::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, shown);
    ProgramRun run;
    // These options make the program end by itself, so run() is enough and nothing has to
    // terminate it.
    QCOMPARE(run.run(arguments), exitCode);
    QVERIFY2(run.output().contains(shown), qPrintable(run.output()));
    // The log was closed properly: its header is complete on disk.
    QVERIFY(ProgramRun::readText(run.userFolder() + QStringLiteral("ulvek-current.log"))
                    .contains(QStringLiteral("    Save path: ")));
}

void TestStartup::pendingUpdateEndsWithFourAndClearsTheMark()
{
    ProgramRun run;
    // The key stands outside any section, which is why it is read back below by its bare name.
    writeSettings(run, QStringLiteral("readyToUpdate=true\n"));
    QCOMPARE(run.run({}), 4);
    QSettings stored(run.userFolder() + QStringLiteral("settings.data"), QSettings::IniFormat);
    // A key that was removed also reads as false, so both clearing and deleting the mark pass.
    QCOMPARE(stored.value(QStringLiteral("readyToUpdate")).toBool(), false);
    // The splash and the command line come later: a bad option does not matter now.
    ProgramRun again;
    writeSettings(again, QStringLiteral("readyToUpdate=true\n"));
    // The same option alone ends with 3 in exitCodes; getting 4 here shows that the pending update
    // is handled before the arguments are judged. A new run is used because the first one's mark
    // is already cleared.
    QCOMPARE(again.run({QStringLiteral("--frobnicate")}), 4);
}

void TestStartup::secondCopyIsRefusedWhileTheFirstRuns()
{
    ProgramRun first;
    writeSettings(first, QStringLiteral("singleAppInstance=true\n"));
    QVERIFY(first.start({}));
    QVERIFY(first.waitUntilRunning());

    ProgramRun second;
    // Sharing the folders gives the second copy both the singleAppInstance setting and the name
    // the first one already holds.
    second.shareFoldersWith(first);
    QCOMPARE(second.run({}), 1);
    QVERIFY2(second.output().contains(QStringLiteral("Application running")),
             qPrintable(second.output()));
    // The refusal must not disturb the copy that was there first.
    QCOMPARE(first.process().state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished());
    QCOMPARE(first.process().exitCode(), 0);

    // With the first copy gone the name is free again.
    ProgramRun third;
    third.shareFoldersWith(first);
    QCOMPARE(runUntilTerminated(third), 0);
}

void TestStartup::secondStartHandsItsLessonToTheFirst()
{
    ProgramRun first;
    writeSettings(first, QStringLiteral("singleAppInstance=true\n"));
    QVERIFY(first.start({}));
    QVERIFY(first.waitUntilRunning());
    // Both the folder and the lesson have a space in their names, so the handover must keep the
    // path in one piece.
    const QString folder = first.documentsBase() + QStringLiteral("/class 5b");
    QVERIFY(QDir().mkpath(folder));
    const QString lesson = folder + QStringLiteral("/older lesson.tavrin");
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/older-lesson.tavrin"), lesson));

    // A double click in the file manager: the lesson named relative to the folder shown, in
    // the same desktop session; the later starts keep logs of their own.
    const QString runtime = first.environment().value(QStringLiteral("XDG_RUNTIME_DIR"));
    ProgramRun second;
    writeSettings(second, QStringLiteral("singleAppInstance=true\n"));
    // The instance name lives in the runtime folder. Sharing only that folder lets the second
    // start reach the first copy while its settings and log stay apart.
    second.environment().insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    second.process().setWorkingDirectory(folder);
    // Exit code 0 means the lesson was handed over, where a refused copy ends with 1. The argument
    // is a bare file name, yet the first copy's log must show the full path, so the name has to be
    // resolved against the second copy's working directory.
    QCOMPARE(second.run({QStringLiteral("older lesson.tavrin")}), 0);
    QVERIFY2(!second.output().contains(QStringLiteral("Application running")),
             qPrintable(second.output()));
    const QString log = first.userFolder() + QStringLiteral("ulvek-current.log");
    // The second process may be gone before the first has opened the lesson, so the log is polled
    // instead of read once.
    QVERIFY2(ProgramRun::waitForText(log, QStringLiteral("Load file: \"") + lesson),
             qPrintable(ProgramRun::readText(log)));
    QVERIFY(ProgramRun::waitForText(log, QStringLiteral("file loaded -")));

    // Actions are for a copy of their own: such a start is refused as before, lesson or not.
    ProgramRun third;
    writeSettings(third, QStringLiteral("singleAppInstance=true\n"));
    third.environment().insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QCOMPARE(third.run({lesson, QStringLiteral("--action"), QStringLiteral("setpage"),
                        QStringLiteral("2")}),
             1);
    QVERIFY(third.output().contains(QStringLiteral("Application running")));

    QCOMPARE(first.process().state(), QProcess::Running);
    first.terminate();
    QVERIFY(first.waitForFinished());
    QCOMPARE(first.process().exitCode(), 0);
}

// Connects as another copy would and drops the connection on return. A socket file left behind
// without a listener refuses the connection and gives false, so this tells a live copy from a mere
// leftover. The cast is there because environment() is not const; the value is only read.
bool TestStartup::answersOnTheName(const ProgramRun &run)
{
    QLocalSocket socket;
    const QString runtime
            = const_cast<ProgramRun &>(run).environment().value(QStringLiteral("XDG_RUNTIME_DIR"));
    socket.connectToServer(runtime + QStringLiteral("/Quellmark"));
    return socket.waitForConnected(2000);
}

void TestStartup::copiesStartedTogetherLeaveOne()
{
    // Which copy wins depends on timing, so the race is repeated, with new folders in each round.
    for (int round = 0; round < 10; ++round) {
        ProgramRun first;
        writeSettings(first, QStringLiteral("singleAppInstance=true\n"));
        ProgramRun second;
        second.shareFoldersWith(first);
        QVERIFY(first.start({}));
        QVERIFY(second.start({}));
        QTRY_VERIFY_WITH_TIMEOUT(first.process().state() == QProcess::NotRunning
                                         || second.process().state() == QProcess::NotRunning,
                                 60000);
        // If both copies have ended, the first counts as the ended one and the second as running,
        // and the checks on the running copy then fail.
        const bool firstEnded = first.process().state() == QProcess::NotRunning;
        ProgramRun &ended = firstEnded ? first : second;
        ProgramRun &running = firstEnded ? second : first;
        // Already ended: this only collects what it printed.
        ended.waitForFinished(1000);
        QCOMPARE(ended.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.process().exitCode(), 1);
        QVERIFY2(ended.output().contains(QStringLiteral("Application running")),
                 qPrintable(ended.output()));
        // The winner may still be starting when the loser is already gone, so its name is given
        // time to answer.
        QTRY_VERIFY_WITH_TIMEOUT(answersOnTheName(running), 30000);
        QCOMPARE(running.process().state(), QProcess::Running);

        // The recovery after a crash does not depend on the race, so one round is enough for it.
        if (round == 0) {
            // A copy that crashed leaves its name behind with nobody listening on it.
            running.process().kill();
            QVERIFY(running.waitForFinished());
            QVERIFY(!answersOnTheName(running));
            ProgramRun next;
            // Both copies used the first one's folders, so this start meets the leftover name
            // whichever of them was killed.
            next.shareFoldersWith(first);
            QVERIFY(next.start({}));
            QTRY_VERIFY_WITH_TIMEOUT(answersOnTheName(next), 30000);
            QCOMPARE(next.process().state(), QProcess::Running);
            next.process().kill();
            QVERIFY(next.waitForFinished());
        } else {
            running.process().kill();
            QVERIFY(running.waitForFinished());
        }
    }
}

void TestStartup::logLevelByNameOrNumber_data()
{
    // The level column holds the number and name as the log prints them: Verbose, verbose and 2
    // must all give "2 (Verbose)", and Default gives "1 (Default)".
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("level");
    QTest::newRow("name") << "--log=Verbose"
                          << "2 (Verbose)";
    QTest::newRow("name in lower case") << "--log=verbose"
                                        << "2 (Verbose)";
    QTest::newRow("number") << "--log=2"
                            << "2 (Verbose)";
    QTest::newRow("default by name") << "--log=Default"
                                     << "1 (Default)";
}

void TestStartup::logLevelByNameOrNumber()
{
    QFETCH(QString, argument);
    QFETCH(QString, level);
    ProgramRun run;
    QCOMPARE(runUntilTerminated(run, {argument}), 0);
    const QString log
            = ProgramRun::readText(run.userFolder() + QStringLiteral("ulvek-current.log"));
    // The line breaks on both sides make the whole line match, so extra text after the level would
    // fail. Only the first 400 characters are shown on failure, to keep the message short.
    QVERIFY2(log.contains(QStringLiteral("\nLog level: ") + level + QLatin1Char('\n')),
             qPrintable(log.left(400)));
}

void TestStartup::helpNamesTheLogLevels()
{
    ProgramRun help;
    help.run({QStringLiteral("--help")});
    QVERIFY2(help.output().contains(QStringLiteral("--log <level>")), qPrintable(help.output()));
    // The help text may be wrapped and indented; simplified() turns each run of white space into
    // one space, so the sentence is found wherever its lines break.
    const QString text = help.output().simplified();
    QVERIFY2(text.contains(QStringLiteral("NoLog, Default or Verbose (or 0, 1, 2)")),
             qPrintable(text));
}

TAVRIN_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
