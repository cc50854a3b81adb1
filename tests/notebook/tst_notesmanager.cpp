/*
 * Moves notes between a document's bytes, a notes file and the notebook view, and checks that the
 * manager keeps all three in step. Tests reach one shared manager directly, through the storage
 * side's NotesAccess, or through the window factory, and then look at the objects in the view.
 * Registration happens once before the first test. The manager outlives each test, so a test must
 * leave it without a notebook and with the save choice switched on.
 */
#include "board/boardwindowfactory.h"
#include "board/viewcontroller.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "notebook/boardinboard.h"
#include "notebook/notesmanager.h"
#include "notebook/notesstream.h"
#include "notebookrig.h"
#include "records/toolselection.h"
#include "storage/documents/notesaccess.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Two records of the same type that differ only by id, so a test can check both the count and the
// order after loading.
QByteArray twoTexts()
{
    const BProperties first{{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                            {QStringLiteral("objectId"), QStringLiteral("text0001")}};
    const BProperties second{{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                             {QStringLiteral("objectId"), QStringLiteral("text0002")}};
    return NotesStream::encode({first, second});
}
} // namespace

// The notebook pointer, buildNotebook() and dropNotebook() come from NotebookRig. QObject has to
// stay the first base, because moc requires it.
class TestNotesManager : public QObject, private NotebookRig
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void isNotesFile_data();
    void isNotesFile();
    void withoutNotebook();
    void documentsReachNotesThroughAccess();
    void saveNotesChoice();
    void loadNotesFile();
    void unreadableNotesFile();
    void factoryMakesPanelAndManager();
    void notesArriveBeforePanelExists();

private:
    // One folder serves the whole run and is deleted with the test object. No test writes
    // missing.notes into it, which unreadableNotesFile() depends on.
    QTemporaryDir m_folder;
};

void TestNotesManager::initTestCase()
{
    // A failure in initTestCase() stops the run before any test, so no later test has to check the
    // folder again.
    QVERIFY(m_folder.isValid());
    NotesManager::registerWithBoard();
}

void TestNotesManager::cleanup()
{
    // Runs after every test, including those that built no notebook or dropped it themselves, so
    // dropping must also work when there is nothing to drop.
    dropNotebook();
}

void TestNotesManager::isNotesFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("notes");
    QTest::newRow("notes") << QStringLiteral("week1.notes") << true;
    // The dot in the folder name must not be taken for the start of the file's ending.
    QTest::newRow("in a folder") << QStringLiteral("/tmp/a.b/week1.notes") << true;
    // The ending is matched with its case, so NOTES in capitals is refused.
    QTest::newRow("upper case") << QStringLiteral("week1.NOTES") << false;
    QTest::newRow("backup") << QStringLiteral("week1.notes.bak") << false;
    QTest::newRow("document") << QStringLiteral("week1.tavrin") << false;
    QTest::newRow("no ending") << QStringLiteral("notes") << false;
}

void TestNotesManager::isNotesFile()
{
    QFETCH(QString, path);
    QFETCH(bool, notes);
    QCOMPARE(NotesManager::isNotesFile(path), notes);
}

void TestNotesManager::withoutNotebook()
{
    NotesManager *manager = NotesManager::instance();
    QCOMPARE(manager->view(), nullptr);
    QVERIFY(!manager->hasNotes());
    // Capturing starts after the hasNotes() check, so the expected warning belongs to notesData().
    LogCapture log;
    QVERIFY(manager->notesData().isEmpty());
    QVERIFY(log.contains(QStringLiteral("Warning: notes view is null.")));
}

void TestNotesManager::documentsReachNotesThroughAccess()
{
    NotesAccess *access = NotesAccess::registered();
    QCOMPARE(access, static_cast<NotesAccess *>(NotesManager::instance()));

    buildNotebook();
    QCOMPARE(NotesManager::instance()->view(), notebook);
    QVERIFY(!access->hasNotes());

    access->loadNotesData(twoTexts());
    QVERIFY(access->hasNotes());
    QCOMPARE(notebook->objects().size(), 2);
    QCOMPARE(notebook->objects().at(1)->objectId(), QStringLiteral("text0002"));

    // The bytes are decoded instead of compared with twoTexts(), so further properties written by
    // the view do not upset the test.
    BPropertiesList records;
    QVERIFY(NotesStream::decode(access->notesData(), &records));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).value(QStringLiteral("objectId")), QStringLiteral("text0001"));

    // A notebook that goes away leaves the manager without one.
    dropNotebook();
    QCOMPARE(NotesManager::instance()->view(), nullptr);
    QVERIFY(!access->hasNotes());
}

void TestNotesManager::saveNotesChoice()
{
    NotesAccess *access = NotesAccess::registered();
    QVERIFY(access->saveNotes());
    access->setSaveNotes(false);
    QVERIFY(!access->saveNotes());
    // The choice lives in the shared manager, so it goes back to true for whatever runs next.
    access->setSaveNotes(true);
    QVERIFY(access->saveNotes());
}

void TestNotesManager::loadNotesFile()
{
    buildNotebook();
    const QString path = m_folder.filePath(QStringLiteral("lesson.notes"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(twoTexts());
    // Closing flushes the buffered bytes; loadNotesFile() opens the path on its own and would
    // otherwise find an incomplete file.
    file.close();

    NotesManager::instance()->loadNotesFile(path);
    QCOMPARE(notebook->objects().size(), 2);
}

void TestNotesManager::unreadableNotesFile()
{
    buildNotebook();
    NotesManager::instance()->setNotesData(twoTexts());
    // Two objects are the baseline: each failed load below must leave exactly these two in place.
    QCOMPARE(notebook->objects().size(), 2);

    LogCapture log;
    NotesManager::instance()->loadNotesFile(QString());
    QVERIFY(log.contains(QStringLiteral("Error: notes path is empty.")));
    QWidget window;
    // The spy starts after the empty-path call, so the single message counted below comes from the
    // missing file.
    QSignalSpy told(ViewController::instance(&window), &ViewController::userMessage);
    NotesManager::instance()->loadNotesFile(m_folder.filePath(QStringLiteral("missing.notes")));
    QVERIFY(log.contains(QStringLiteral("Error: unable open notes file: ")));
    QCOMPARE(notebook->objects().size(), 2);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.last().first().toString(),
             QStringLiteral("The notes file could not be read: missing.notes"));

    // Damaged notes in a document keep the notebook and say so; a document without notes
    // changes nothing and says nothing.
    const QByteArray whole = twoTexts();
    NotesManager::instance()->setNotesData(whole.left(whole.size() - 3));
    QCOMPARE(notebook->objects().size(), 2);
    QCOMPARE(told.count(), 2);
    QCOMPARE(told.last().first().toString(),
             QStringLiteral("The notes saved in this document could not be read."));
    // Empty bytes stand for a document without notes, so the message count stays at 2 and the
    // objects are not cleared.
    NotesManager::instance()->setNotesData(QByteArray());
    QCOMPARE(told.count(), 2);
    QCOMPARE(notebook->objects().size(), 2);
}

void TestNotesManager::factoryMakesPanelAndManager()
{
    QWidget window;
    window.resize(1024, 768);
    QObject *made = BoardWindowFactory::create(BoardWindowFactory::BoardInBoard, &window);
    auto *panel = qobject_cast<BoardInBoard *>(made);
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), &window);
    QVERIFY(panel->isHidden());
    QVERIFY(panel->isClosed());
    // The panel's view is the notebook the manager serves.
    QCOMPARE(NotesManager::instance()->view(), panel->view());
    QCOMPARE(BoardWindowFactory::create(BoardWindowFactory::NotesManager, &window),
             static_cast<QObject *>(NotesManager::instance()));
    // Deleting the panel by hand is fine while its parent window lives, since a child widget
    // leaves its parent on destruction. The manager must then report null, not a dangling view.
    delete panel;
    QCOMPARE(NotesManager::instance()->view(), nullptr);
}

void TestNotesManager::notesArriveBeforePanelExists()
{
    // Notes in a document that opens before the notebook was ever shown go through the
    // board's controller, which makes the panel.
    // Earlier notebook views made a controller without a window; this one starts afresh.
    delete ViewController::existingInstance();
    QWidget window;
    window.resize(1024, 768);
    ViewController *controller = ViewController::instance(&window);
    // indexOfMethod() gives -1 for a method unknown to the meta-object, and QSKIP then ends the
    // test as skipped, not failed.
    if (controller->metaObject()->indexOfMethod("initBoardInBoard()") < 0)
        QSKIP("the board's controller does not make the notebook panel yet");
    QCOMPARE(NotesManager::instance()->view(), nullptr);
    // There is no view yet, so this call itself has to bring the panel into being before it can
    // load the two records.
    NotesManager::instance()->setNotesData(twoTexts());
    BoardInBoardView *made = NotesManager::instance()->view();
    QVERIFY(made);
    QCOMPARE(made->objects().size(), 2);
    // Loading notes makes the panel but must not open it in front of the user.
    QVERIFY(!made->isVisible());
}

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file.
TAVRIN_TEST_MAIN(TestNotesManager)
#include "tst_notesmanager.moc"
