/*
 * Drives one MainWindow through its start-up work and checks the results through the captured log,
 * the message hub and the document manager's signals. The window is built once and shared, so
 * pages, hub entries and visibility carry over from one test to the next. Helpers save lessons
 * from that window's own document and read the hub's texts. The last two checks in this file start
 * the real program as a separate process, with a settings file written beforehand, and judge it by
 * its log and exit code.
 */
#include "app/mainwindow.h"
#include "common/logcapture.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "core/commandlineactions.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "notebook/boardinboardview.h"
#include "notebook/notesmanager.h"
#include "notebook/notesstream.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

// What happens once the window is first on screen: the log of the start, the free-space
// warning, the collected start-up messages and the file the program was started with.
class TestStartupChecks : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared here, not in the order of their definitions.
    // The first-show test must stay ahead of the others that show the window, because it counts
    // what is logged by the very first show.
    void initTestCase();
    void cleanupTestCase();
    void firstShowLogsAndPostsOnce();
    void lowTempSpaceWarns_data();
    void lowTempSpaceWarns();
    void launchFile_data();
    void launchFile();
    void launchFileOpensBesideAStaleRecord();
    void notesFileOpensInTheNotebook_data();
    void notesFileOpensInTheNotebook();
    void desktopStartRunsTheStartupWork();

private:
    QStringList hubTexts() const;
    QString saveLesson(const QString &name, int pages);

    std::unique_ptr<MainWindow> m_window;
};

void TestStartupChecks::initTestCase()
{
    Settings::instance()->autoSaveFile = false;
    m_window = std::make_unique<MainWindow>();
}

void TestStartupChecks::cleanupTestCase()
{
    m_window.reset();
}

// The hub lists the newest entry first, so first() on the result is the latest message.
QStringList TestStartupChecks::hubTexts() const
{
    QStringList texts;
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
        texts.append(entry->text());
    return texts;
}

// Pages are only added, never removed, so the number asked for is a minimum: a document with 3
// pages saved with 2 requested still has 3. Callers that need the exact number read pageCount()
// afterwards. They also use the file at once, so it must be written when save() returns.
QString TestStartupChecks::saveLesson(const QString &name, int pages)
{
    BDocument *document = m_window->documents()->document();
    while (document->pageCount() < pages)
        document->addPage(QString(), QString());
    const QString file = TestEnvironment::current()->tempBase() + QLatin1Char('/') + name;
    m_window->documents()->save(file, BDocumentManager::TavrinFormat, QString());
    return file;
}

void TestStartupChecks::firstShowLogsAndPostsOnce()
{
    // The messages are set after the window was built but before it is shown, so it must be the
    // show that moves them to the hub.
    Settings::instance()->startupMessages
            = QStringList{QStringLiteral("first note"), QStringLiteral("second note")};
    // 4096 MB is well above the warning limit, so no low-space message is added during this test.
    m_window->setFreeTempSpaceQuery([]() { return qint64(4096); });
    LogCapture log;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    // The second show is what proves that the log lines and the messages come only once; the short
    // wait afterwards gives queued work time to run.
    m_window->hide();
    m_window->show();
    QTest::qWait(50);

    QCOMPARE(log.lines.filter(QStringLiteral("Application shown in ms:")).size(), 1);
    QCOMPARE(log.lines.filter(QStringLiteral("===== Screen log info     =====")).size(), 1);
    const int begin = log.lines.indexOf(QStringLiteral("===== Screen log info     ====="));
    const int end = log.lines.indexOf(QStringLiteral("===== End screen log info ====="));
    QVERIFY(end > begin);
    // The block starts with its heading and stops before the end marker, so value(1) is the first
    // line under the heading. On a block that is too short, value() gives an empty string and the
    // check fails without an out-of-range access.
    const QStringList block = log.lines.mid(begin, end - begin);
    QVERIFY(block.value(1).startsWith(QStringLiteral("\tDetected screens: ")));
    QVERIFY(block.filter(QRegularExpression(QStringLiteral("^\\tScreen: "))).size() >= 1);
    QVERIFY(!block.filter(QRegularExpression(
                                  QStringLiteral("^\\t\\t orientation: \\w+Orientation$")))
                     .isEmpty());
    QVERIFY(block.contains(QStringLiteral("\tMainWindow:")));
    QVERIFY(block.contains(QStringLiteral("\t\t devicePixelRatioFScale: 65536")));

    // Notes collected while the settings were read reach the hub in order, each once; the
    // hub lists the newest first.
    const QStringList texts = hubTexts();
    QCOMPARE(texts.filter(QStringLiteral("note")),
             (QStringList{QStringLiteral("second note"), QStringLiteral("first note")}));
    QVERIFY(Settings::instance()->startupMessages.isEmpty());
    m_window->hide();
}

void TestStartupChecks::lowTempSpaceWarns_data()
{
    QTest::addColumn<qint64>("freeMb");
    QTest::addColumn<bool>("warned");
    // A negative size means the free space is not known and must not warn. The limit lies between
    // the next rows: 49 MB warns, 50 MB does not.
    QTest::newRow("unknown") << qint64(-1) << false;
    QTest::newRow("full") << qint64(0) << true;
    QTest::newRow("just short") << qint64(49) << true;
    QTest::newRow("just enough") << qint64(50) << false;
    QTest::newRow("plenty") << qint64(20000) << false;
}

void TestStartupChecks::lowTempSpaceWarns()
{
    QFETCH(qint64, freeMb);
    QFETCH(bool, warned);
    // The number is captured by value because the window keeps the query after this row has ended.
    m_window->setFreeTempSpaceQuery([freeMb]() { return freeMb; });
    // Earlier tests and rows leave their entries in the hub, so only the change in the count is
    // compared.
    const int before = hubTexts().size();
    m_window->checkTempFreeSpace();
    const QStringList texts = hubTexts();
    if (!warned) {
        QCOMPARE(texts.size(), before);
        return;
    }
    QCOMPARE(texts.size(), before + 1);
    QCOMPARE(
            texts.first(),
            QStringLiteral("Current temp location is low on space.Some feature may not work.\n"
                           "Consider freeing additional space.\nCurrent available free space %1 MB")
                    .arg(freeMb));
}

void TestStartupChecks::launchFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("opened");
    QTest::newRow("upper-case suffix") << "lesson.TAVRIN" << true << true;
    QTest::newRow("missing") << "absent.tavrin" << false << false;
    // The file is a copy of a valid lesson, so it is refused for its name and not for its content.
    QTest::newRow("not a document") << "notes.txt" << true << false;
}

void TestStartupChecks::launchFile()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    QFETCH(bool, opened);
    QString file = TestEnvironment::current()->tempBase() + QLatin1Char('/') + name;
    if (create) {
        const QString saved = saveLesson(QStringLiteral("source.tavrin"), 3);
        // QFile::copy() does not overwrite, so a file left under this name would make the copy
        // fail.
        QFile::remove(file);
        QVERIFY(QFile::copy(saved, file));
    }
    // The spies are created after the lesson is saved and before the file is opened, so they see
    // only what the opening emits, even if it emits at once.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    QSignalSpy failed(m_window->documents(), &BDocumentManager::loadError);
    QCOMPARE(m_window->openFileOnLaunch(file), opened);
    if (opened) {
        // Waiting for either signal lets a failed load end the wait early; the count below then
        // reports it.
        QVERIFY(QTest::qWaitFor([&]() { return !loaded.isEmpty() || !failed.isEmpty(); },
                                kConditionDeadlineMs));
        QCOMPARE(loaded.count(), 1);
    } else {
        QCOMPARE(loaded.count() + failed.count(), 0);
    }
}

void TestStartupChecks::notesFileOpensInTheNotebook_data()
{
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("given at start") << false;
    QTest::newRow("load action") << true;
}

// A ".notes" file given at start or loaded from the command line opens in the notebook, which
// slides in with its content; an unreadable one says so and the board stays as it is.
void TestStartupChecks::notesFileOpensInTheNotebook()
{
    QFETCH(bool, commandLine);
    BPropertiesList records{{{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                             {QStringLiteral("objectId"), QStringLiteral("note0001")}}};
    const QString folder = TestEnvironment::current()->tempBase();
    const QString good = folder + QStringLiteral("/n.notes");
    const QString bad = folder + QStringLiteral("/bad.notes");
    for (const auto &entry : {qMakePair(good, NotesStream::encode(records)),
                              qMakePair(bad, QByteArray("this is no notebook"))}) {
        // The file is closed when this object goes out of scope, so both files are complete before
        // either is opened.
        QFile file(entry.first);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry.second);
    }
    const auto open = [&](const QString &path) {
        if (!commandLine) {
            // A failing QVERIFY here leaves only the lambda, not the test.
            QVERIFY(m_window->openFileOnLaunch(path));
            return;
        }
        CommandLineActions::instance()->parseAction({QStringLiteral("load"), path});
        CommandLineActions::instance()->executeActions();
    };
    const int pages = m_window->documents()->document()->pageCount();
    const bool wasShown = m_window->isVisible();
    // A widget counts as visible only while its window is shown, so the notebook check below needs
    // the window on screen. Its earlier state is restored at the end.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    open(good);
    BoardInBoardView *notebook = nullptr;
    // The view is fetched again on each try, since it may still be null, and the null check guards
    // the access to its objects.
    QTRY_VERIFY((notebook = NotesManager::instance()->view()) && notebook->objects().size() == 1);
    QCOMPARE(notebook->objects().first()->objectId(), QStringLiteral("note0001"));
    QTRY_VERIFY(notebook->isVisible());

    const int messages = hubTexts().size();
    open(bad);
    QTRY_COMPARE(hubTexts().size(), messages + 1);
    QVERIFY(hubTexts().contains(QStringLiteral("The notes file could not be read: bad.notes")));
    QCOMPARE(notebook->objects().size(), 1);
    QCOMPARE(m_window->documents()->document()->pageCount(), pages);
    if (!wasShown)
        m_window->hide();
}

void TestStartupChecks::launchFileOpensBesideAStaleRecord()
{
    const QString lesson = saveLesson(QStringLiteral("stale.tavrin"), 2);
    // Read back instead of assuming 2, as the shared document may already hold more pages.
    const int pages = m_window->documents()->document()->pageCount();
    ProgramRun run;
    QDir().mkpath(run.userFolder());
    QFile settings(run.userFolder() + QStringLiteral("settings.data"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // The record names a file in a folder this test never creates. The program must log that and
    // still open the lesson it was given.
    settings.write("autoSaveFilePath=" + run.documentsBase().toUtf8() + "/gone/~autosave.tavrin\n");
    settings.close();

    QVERIFY(run.start({lesson}));
    const QString logFile = run.userFolder() + QStringLiteral("ulvek-current.log");
    QVERIFY2(ProgramRun::waitForText(logFile, QStringLiteral("file loaded - %1 page(s)").arg(pages),
                                     30000),
             qPrintable(ProgramRun::readText(logFile)));
    QVERIFY(ProgramRun::readText(logFile).contains(
            QStringLiteral("Info: auto save file don't exists")));
    // Asking the program to terminate must lead to an ordinary end with exit code 0.
    run.terminate();
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.process().exitCode(), 0);
}

void TestStartupChecks::desktopStartRunsTheStartupWork()
{
    // Started in the desktop mode the window itself is never shown; the queued actions
    // must run all the same, or "quitsilent" would leave the program running.
    ProgramRun run;
    QDir().mkpath(run.userFolder());
    QFile settings(run.userFolder() + QStringLiteral("settings.data"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("startInDesktopMode=true\n");
    settings.close();

    QVERIFY(run.start({QStringLiteral("--action"), QStringLiteral("quitsilent")}));
    // The result is kept before a hanging program is terminated, so the check below still reports
    // the failure, with the log, and no process is left running.
    const bool finished = run.waitForFinished();
    const QString logFile = run.userFolder() + QStringLiteral("ulvek-current.log");
    if (!finished)
        run.terminate();
    QVERIFY2(finished, qPrintable(ProgramRun::readText(logFile)));
    QCOMPARE(run.process().exitCode(), 0);
    QVERIFY(ProgramRun::readText(logFile).contains(QStringLiteral("Application shown in ms:")));
}

TAVRIN_TEST_MAIN(TestStartupChecks)
#include "tst_startupchecks.moc"
