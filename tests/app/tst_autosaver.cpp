/*
 * Calls the auto-saver's timer slot by hand instead of waiting for minutes, and reads the result
 * from its request signal and from the settings, where the path of the copy is recorded. Only the
 * last two tests give it a document manager, to see how it behaves while a copy is being written.
 * In the others a tick only asks for a copy and no document is saved. Window and saver are new for
 * each test, but the settings are shared and set back in init().
 */
#include "app/autosaver.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QWidget>

#include <limits>
#include <memory>

// The auto-save timer, the copy's name and place, and the copy's removal.
class TestAutoSaver : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstTickRecordsUnnamedCopy();
    void copyIsNamedAfterLastDocument_data();
    void copyIsNamedAfterLastDocument();
    void recordedCopyIsReused();
    void removeDeletesCopyAndForgetsNames();
    void pauseAndResume();
    void intervalIsHeldToTheOfferedRange_data();
    void intervalIsHeldToTheOfferedRange();
    void hiddenApplicationSavesOnlyWhenEnabled_data();
    void hiddenApplicationSavesOnlyWhenEnabled();
    void tickWhileCopyIsWrittenIsSkipped();
    void removingWaitsForTheCopy();

private:
    QString autoSaveFolder() const;

    std::unique_ptr<QWidget> m_window;
    // Made anew in init() with the window as its argument. Nothing here deletes it, so it must not
    // be used once cleanup() has dropped the window.
    AutoSaver *m_saver = nullptr;
};

QString TestAutoSaver::autoSaveFolder() const
{
    return QDir(Settings::instance()->settingsPath()).filePath(QStringLiteral("autoSave"));
}

void TestAutoSaver::init()
{
    Settings *settings = Settings::instance();
    settings->autoSaveFile = true;
    settings->autoSaveInterval = 15;
    // A recorded path wins over a name made from the last document, so one left by an earlier test
    // would decide the name of the copy.
    settings->autoSaveFilePath.clear();
    settings->autoSaveLastFilePath.clear();
    m_window = std::make_unique<QWidget>();
    m_saver = new AutoSaver(m_window.get());
}

void TestAutoSaver::cleanup()
{
    m_window.reset();
    QDir(autoSaveFolder()).removeRecursively();
}

void TestAutoSaver::firstTickRecordsUnnamedCopy()
{
    QSignalSpy requests(m_saver, &AutoSaver::autoSaveRequest);
    m_saver->onTimeout();

    // No document has been opened or saved, so the name is built from "unnamed".
    const QString expected = autoSaveFolder() + QStringLiteral("/~autosave-unnamed.tavrin");
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().at(0).toString(), expected);
    QCOMPARE(requests.first().at(2).toBool(), true);
    QCOMPARE(Settings::instance()->autoSaveFilePath, expected);
    QVERIFY(QFileInfo(autoSaveFolder()).isDir());
    // The recorded path is in the settings file at once, ready for the next start.
    QFile file(Settings::instance()->settingsFilePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("~autosave-unnamed.tavrin"));
    // Only the owner may look into the folder of copies.
    QCOMPARE(QFile::permissions(autoSaveFolder())
                     & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
}

void TestAutoSaver::copyIsNamedAfterLastDocument_data()
{
    // The copy's name is the prefix, the document's name without its last ending, and .tavrin.
    // Only the last ending goes, so "lesson.week2" stays whole, and a prefix already there is not
    // added again. In the longest row 248 letters and the 7 characters of .tavrin make 255. The
    // prefix takes 10 more, so 238 letters are left.
    QTest::addColumn<QString>("lastDocument");
    QTest::addColumn<QString>("copy");
    QTest::newRow("two dots") << "/home/t/lesson.week2.tavrin"
                              << "~autosave-lesson.week2.tavrin";
    QTest::newRow("an opened copy") << "/x/~autosave-lesson.tavrin"
                                    << "~autosave-lesson.tavrin";
    QTest::newRow("another format") << "/x/maths.iwb"
                                    << "~autosave-maths.tavrin";
    // The document's name is as long as a name can be: the copy's name is cut to fit.
    QTest::newRow("longest name") << "/x/" + QString(248, QLatin1Char('m')) + ".tavrin"
                                  << "~autosave-" + QString(238, QLatin1Char('m')) + ".tavrin";
}

void TestAutoSaver::copyIsNamedAfterLastDocument()
{
    QFETCH(QString, lastDocument);
    QFETCH(QString, copy);
    Settings::instance()->autoSaveLastFilePath = lastDocument;
    QSignalSpy requests(m_saver, &AutoSaver::autoSaveRequest);
    m_saver->onTimeout();
    QCOMPARE(requests.count(), 1);
    // Only the file name is compared, since the folder is the same for all rows.
    QCOMPARE(QFileInfo(requests.first().at(0).toString()).fileName(), copy);
}

void TestAutoSaver::recordedCopyIsReused()
{
    Settings::instance()->autoSaveFilePath = QStringLiteral("/elsewhere/~autosave-old.tavrin");
    Settings::instance()->autoSaveLastFilePath = QStringLiteral("/x/new.tavrin");
    QSignalSpy requests(m_saver, &AutoSaver::autoSaveRequest);
    m_saver->onTimeout();
    // The first tick must leave the recorded path as it is, or the second would ask for a copy
    // named after new.tavrin. The folder need not exist, as nothing is written here.
    m_saver->onTimeout();
    QCOMPARE(requests.count(), 2);
    QCOMPARE(requests.at(1).at(0).toString(), QStringLiteral("/elsewhere/~autosave-old.tavrin"));
}

void TestAutoSaver::removeDeletesCopyAndForgetsNames()
{
    QVERIFY(QDir().mkpath(autoSaveFolder()));
    const QString copy = autoSaveFolder() + QStringLiteral("/~autosave-unnamed.tavrin");
    QFile file(copy);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Removal goes by the recorded path, so the file made by hand above has to be entered here to
    // be found.
    Settings::instance()->autoSaveFilePath = copy;
    Settings::instance()->autoSaveLastFilePath = QStringLiteral("/x/lesson.tavrin");

    m_saver->removeAutoSaveFile();
    QVERIFY(!QFile::exists(copy));
    QVERIFY(Settings::instance()->autoSaveFilePath.isEmpty());
    QVERIFY(Settings::instance()->autoSaveLastFilePath.isEmpty());
}

void TestAutoSaver::pauseAndResume()
{
    // A stopped timer stays stopped.
    m_saver->pauseTimer();
    // The timer was never started, so the pause has nothing to remember and resuming must not
    // start it.
    m_saver->resumeTimer();
    QVERIFY(!m_saver->isActive());

    m_saver->startTimer();
    // The setting counts minutes and the timer milliseconds, so 15 becomes 900000.
    QCOMPARE(m_saver->interval(), 15 * 60000);
    m_saver->pauseTimer();
    QVERIFY(!m_saver->isActive());
    m_saver->resumeTimer();
    QVERIFY(m_saver->isActive());
    // After a pause the timer may run only for the time that was left, so the interval can be
    // shorter than the full one.
    QVERIFY(m_saver->interval() <= 15 * 60000);
    // The tick brings back the full interval.
    m_saver->onTimeout();
    QCOMPARE(m_saver->interval(), 15 * 60000);
}

void TestAutoSaver::intervalIsHeldToTheOfferedRange_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("used");
    QTest::addColumn<QString>("logged");
    // The same text is logged for zero and for negative values, while the interval used is 1
    // minute.
    const QString floor = QStringLiteral("AutoSaver: warning save interval set to 0");
    QTest::newRow("usual") << 15 << 15 << QString();
    QTest::newRow("longest offered") << 99 << 99 << QString();
    QTest::newRow("zero") << 0 << 1 << floor;
    QTest::newRow("negative") << -7 << 1 << floor;
    // The first number of minutes that an int cannot hold in milliseconds: 35792 times 60000 is
    // 2147520000, above the limit of 2147483647, while 35791 gives 2147460000. The value therefore
    // has to be cut to 99 before it is multiplied.
    QTest::newRow("too long for milliseconds")
            << 35792 << 99
            << QStringLiteral("AutoSaver: save interval of 35792 minutes is longer than 99; "
                              "99 minutes are used");
    QTest::newRow("largest int") << std::numeric_limits<int>::max() << 99
                                 << QStringLiteral("AutoSaver: save interval of 2147483647 "
                                                   "minutes is longer than 99; 99 minutes are "
                                                   "used");
    // 2^31 does not fit an int: stored in one it wraps to the smallest.
    QTest::newRow("two to the 31st") << std::numeric_limits<int>::min() << 1 << floor;
}

void TestAutoSaver::intervalIsHeldToTheOfferedRange()
{
    QFETCH(int, minutes);
    QFETCH(int, used);
    QFETCH(QString, logged);
    Settings::instance()->autoSaveInterval = minutes;
    // Has to exist before the timer starts, because the warning is logged during that call.
    LogCapture log;
    m_saver->startTimer();
    QVERIFY(m_saver->isActive());
    QCOMPARE(m_saver->interval(), used * 60000);
    // Looks for the saver's own prefix only, so messages from other parts do not fail the row.
    if (logged.isEmpty())
        QVERIFY(!log.contains(QStringLiteral("AutoSaver: ")));
    else
        QVERIFY2(log.contains(logged), qPrintable(log.lines.join(QLatin1Char('\n'))));
    // A tick keeps the same interval instead of wrapping it.
    m_saver->onTimeout();
    QCOMPARE(m_saver->interval(), used * 60000);
}

void TestAutoSaver::hiddenApplicationSavesOnlyWhenEnabled_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("requests");
    QTest::newRow("hidden") << true << int(Qt::ApplicationHidden) << 1;
    QTest::newRow("suspended") << true << int(Qt::ApplicationSuspended) << 1;
    // An inactive application has only lost the focus and may still be on screen, so this state
    // asks for no copy.
    QTest::newRow("inactive") << true << int(Qt::ApplicationInactive) << 0;
    QTest::newRow("hidden, auto-save off") << false << int(Qt::ApplicationHidden) << 0;
}

void TestAutoSaver::hiddenApplicationSavesOnlyWhenEnabled()
{
    QFETCH(bool, enabled);
    QFETCH(int, state);
    QFETCH(int, requests);
    Settings::instance()->autoSaveFile = enabled;
    QSignalSpy spy(m_saver, &AutoSaver::autoSaveRequest);
    // The slot is called by its name, so renaming it or changing its parameter type shows up only
    // when the test runs, as a false result here.
    QVERIFY(QMetaObject::invokeMethod(m_saver, "onAppStateChanged",
                                      Q_ARG(Qt::ApplicationState, Qt::ApplicationState(state))));
    QCOMPARE(spy.count(), requests);
}

void TestAutoSaver::tickWhileCopyIsWrittenIsSkipped()
{
    BDocumentManager documents;
    m_saver->setDocumentManager(&documents);
    QVERIFY(QDir().mkpath(autoSaveFolder()));
    const QString copy = AutoSaver::autoSaveFileName();
    QSignalSpy requests(m_saver, &AutoSaver::autoSaveRequest);

    // The call returns while the copy is still being written, which is the state the next tick has
    // to meet.
    QVERIFY(documents.saveCopy(copy, BDocumentManager::TavrinFormat, QString()));
    m_saver->onTimeout();
    QCOMPARE(requests.count(), 0);
    QVERIFY(!m_saver->isWaitWindowVisible());

    documents.waitForCopy();
    // The earlier tick was dropped and not put off: after this one the count is 1, not 2.
    m_saver->onTimeout();
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().at(0).toString(), copy);
}

void TestAutoSaver::removingWaitsForTheCopy()
{
    BDocumentManager documents;
    // Twenty pages with a path on each give the copy more to write, so it is less likely to be
    // finished before the removal begins.
    for (int i = 0; i < 20; ++i) {
        BPage *page = documents.document()->addPage(QString(), QStringLiteral("Default"));
        page->addPath({QPointF(1, 2), QPointF(30, 40), QPointF(50, 10)});
    }
    m_saver->setDocumentManager(&documents);
    QVERIFY(QDir().mkpath(autoSaveFolder()));
    const QString copy = AutoSaver::autoSaveFileName();
    Settings::instance()->autoSaveFilePath = copy;

    // As when the window closes while the copy is still being written.
    QVERIFY(documents.saveCopy(copy, BDocumentManager::TavrinFormat, QString()));
    // Has to wait for the writer first and delete afterwards. In the other order the writer could
    // put the file back after it was deleted.
    m_saver->removeAutoSaveFile();
    QVERIFY(!documents.isSavingCopy());
    // Lets signals still queued from the writing arrive, so that anything they set off has
    // happened before the folder is listed.
    QCoreApplication::processEvents();
    // Neither the copy nor a half-written file beside it is left.
    QCOMPARE(QDir(autoSaveFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(Settings::instance()->autoSaveFilePath.isEmpty());
}

TAVRIN_TEST_MAIN(TestAutoSaver)
#include "tst_autosaver.moc"
