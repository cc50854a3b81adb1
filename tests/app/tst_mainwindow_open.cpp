/*
 * Drives a single main window through opening, backing up, restoring and replacing documents. The
 * tests share that window and run in the order declared, so each inherits the board the one before
 * it left; init() resets just the save parameters and the changed flag. saveBoard() writes the
 * files, and open() turns a load that ends in a signal into a yes or no. Questions to the user are
 * read from the first entry of the message hub and answered by clicking its buttons.
 */
#include "app/autosaver.h"
#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/documents/savefiledialog.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

// Opening a document: it replaces the board, the file is backed up first, and a file that
// cannot be read leaves the teacher's work where it was.
class TestMainWindowOpen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this before each test function and each data row, while initTestCase() runs
    // once for them all.
    void init();
    void openReplacesBoard();
    void damagedFileKeepsBoard();
    void openedPasswordProtectsQuickSave();
    void backupCopies();
    void restoreOffer_data();
    void restoreOffer();
    void missingCopyIsForgotten();
    void restoreAnsweredAfterCloseKeepsTheCopy();
    void newDocument_data();
    void newDocument();

private:
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    QString saveBoard(const QString &name, int pages, const QString &password = QString());
    bool open(const QString &file, const QStringList &answers = {});

    std::unique_ptr<MainWindow> m_window;
};

// Works on the live board: pages are added until there are enough, but none are removed. A board
// that already has more pages is saved with all of them, so the file holds the number asked for
// only if the board was no larger.
QString TestMainWindowOpen::saveBoard(const QString &name, int pages, const QString &password)
{
    BDocument *document = m_window->documents()->document();
    while (document->pageCount() < pages)
        document->addPage(QString(), QString());
    const QString file = folder() + QLatin1Char('/') + name;
    m_window->documents()->save(file, BDocumentManager::TavrinFormat, password);
    return file;
}

// Returns true only when fileLoaded has come. A load error and five seconds without either signal
// both give false.
bool TestMainWindowOpen::open(const QString &file, const QStringList &answers)
{
    // The spies are set up before openFile(), so a signal sent during that call is caught as well.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    QSignalSpy failed(m_window->documents(), &BDocumentManager::loadError);
    // Has to live as long as the wait below, because the password is asked for in the course of
    // the load.
    DocumentFixture::PasswordUser user(answers);
    m_window->openFile(file);
    QTest::qWaitFor([&]() { return !loaded.isEmpty() || !failed.isEmpty(); }, 5000);
    return !loaded.isEmpty();
}

void TestMainWindowOpen::initTestCase()
{
    // Makes the program use its own save dialog, the one newDocument() looks for through
    // ownSaveDialog().
    Settings::instance()->systemSaveDialog = false;
    m_window = std::make_unique<MainWindow>();
}

void TestMainWindowOpen::cleanupTestCase()
{
    m_window.reset();
}

// Without this a file path or a changed flag left by the previous test would decide where a save
// goes and whether a question is asked.
void TestMainWindowOpen::init()
{
    Settings::instance()->saveParameters.clear();
    m_window->documents()->setDocumentModified(false);
}

void TestMainWindowOpen::openReplacesBoard()
{
    const QString file = saveBoard(QStringLiteral("lesson.tavrin"), 2);
    BDocument *document = m_window->documents()->document();
    // The board now differs from the file in each thing checked later: three pages against two,
    // the last page current (index 2) against the first, and changed against unchanged.
    document->addPage(QString(), QString());
    document->setCurrentPage(2);
    m_window->documents()->setDocumentModified(true);
    // Emptied so that the comparison after the open proves that the open has set it.
    Settings::instance()->autoSaveLastFilePath.clear();
    // Called directly, so the test need not wait for the timer to run out.
    m_window->autoSaves()->onTimeout();
    // The copy is written in the background.
    m_window->documents()->waitForCopy();
    // The path is noted before the open, because the copy and its setting belong to the board
    // about to be replaced.
    const QString copy = Settings::instance()->autoSaveFilePath;
    QVERIFY(QFile::exists(copy));

    QVERIFY(open(file));
    // Fetched again, as the open may have put another document object in place of the earlier one.
    document = m_window->documents()->document();
    QCOMPARE(document->pageCount(), 2);
    QCOMPARE(document->currentPageIndex(), 0);
    QCOMPARE(m_window->windowTitle(),
             m_window->windowBaseTitle() + " - lesson.tavrin ("
                     + QDir::toNativeSeparators(QFileInfo(file).absolutePath()) + ")");
    QVERIFY(!m_window->documents()->isDocumentModified());
    QCOMPARE(Settings::instance()->saveParameters.value(QStringLiteral("filePath")), file);
    QCOMPARE(Settings::instance()->autoSaveLastFilePath, file);
    // The copy of the earlier board goes once the opened one is safely on the board.
    QVERIFY(!QFile::exists(copy));
}

void TestMainWindowOpen::damagedFileKeepsBoard()
{
    const QString damaged = folder() + QStringLiteral("/damaged.tavrin");
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a document at all");
    file.close();
    BDocument *document = m_window->documents()->document();
    // The page, the flag, the save path and the running timer are set up so that a failed load
    // which touched any of them would show below.
    document->addPage(QString(), QString());
    const int pages = document->pageCount();
    m_window->documents()->setDocumentModified(true);
    const QString title = m_window->windowTitle();
    Settings::instance()->saveParameters.insert(QStringLiteral("filePath"),
                                                folder() + QStringLiteral("/mine.tavrin"));
    m_window->autoSaves()->startTimer();

    QVERIFY(!open(damaged));
    QCOMPARE(m_window->documents()->document()->pageCount(), pages);
    QCOMPARE(m_window->windowTitle(), title);
    QVERIFY(m_window->documents()->isDocumentModified());
    // Had the path moved to the damaged file, the next quick save would write the teacher's board
    // over it.
    QCOMPARE(Settings::instance()->saveParameters.value(QStringLiteral("filePath")),
             folder() + QStringLiteral("/mine.tavrin"));
    // The copy timer paused for the load runs again.
    QVERIFY(m_window->autoSaves()->isActive());
    QVERIFY(!MessageHubForm::instance()->entries().isEmpty());
}

void TestMainWindowOpen::openedPasswordProtectsQuickSave()
{
    const QString password = QStringLiteral("Zebra#4417");
    const QString file = saveBoard(QStringLiteral("secret.tavrin"), 1, password);
    QVERIFY(open(file, {password}));

    m_window->documents()->setDocumentModified(true);
    // No name is asked for: the open has put the file's path into the save parameters, and the
    // quick save writes there.
    m_window->quickSave();
    QVERIFY(!m_window->documents()->isDocumentModified());
    // Reopening asks for the password again: the quick save kept the protection.
    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    DocumentFixture::PasswordUser user({password});
    m_window->openFile(file);
    QVERIFY(loaded.wait(5000));
    // One question means that the password was accepted at the first try, so the quick save kept
    // the same one.
    QCOMPARE(user.questions.size(), 1);
}

// Calls makeBackupCopy() directly on a file of plain text, so the test covers the copying alone
// and does not need a readable document.
void TestMainWindowOpen::backupCopies()
{
    const QString backup = QDir(Settings::instance()->settingsPath()).filePath("backup");
    const QString file = folder() + QStringLiteral("/plan.tavrin");
    QFile source(file);
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("first");
    source.close();

    const QString first = m_window->makeBackupCopy(file);
    QCOMPARE(first, backup + QStringLiteral("/plan.tavrin"));
    QVERIFY(QFile::exists(first));
    // Neither the group nor other users may read the copy: the mask keeps just those two bits, and
    // both have to be off.
    QCOMPARE(QFile::permissions(first) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());

    // The same file again: no second copy.
    QCOMPARE(m_window->makeBackupCopy(file), first);
    // The count takes in the files of the whole folder, so it holds only while nothing else has
    // been backed up there.
    QCOMPARE(QDir(backup).entryList(QDir::Files).size(), 1);

    // A changed file keeps the earlier copy and gets a dated one.
    QVERIFY(source.open(QIODevice::WriteOnly));
    // WriteOnly empties the file first, so the new text replaces the old. It differs in length as
    // well as in content.
    source.write("changed, longer");
    source.close();
    const QString second = m_window->makeBackupCopy(file);
    QVERIFY(second.startsWith(backup + QStringLiteral("/plan")));
    QVERIFY(second.endsWith(QLatin1String(".tavrin")));
    // The dated name has groups of two, two and four digits joined by underscores, a dash, then
    // three pairs of digits. The $ makes sure that nothing follows the extension.
    QVERIFY(QRegularExpression(
                    QStringLiteral("plan\\d\\d_\\d\\d_\\d{4}-\\d\\d_\\d\\d_\\d\\d\\.tavrin$"))
                    .match(second)
                    .hasMatch());
    QCOMPARE(QDir(backup).entryList(QDir::Files).size(), 2);
}

void TestMainWindowOpen::restoreOffer_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("restore") << true << false;
    QTest::newRow("decline") << false << false;
    QTest::newRow("restore a damaged copy") << true << true;
}

// Plays a start after a crash: a copy lies in the settings folder, the settings name it, and
// checkRestoreFile() finds it and asks. The damaged row ends early, since its copy must stay; the
// other two meet again at the end, where the copy must be gone.
void TestMainWindowOpen::restoreOffer()
{
    QFETCH(bool, accept);
    QFETCH(bool, damaged);
    Settings *settings = Settings::instance();
    settings->autoSaveFile = true;
    // Stopped so that the checks of isActive() mean something: the timer must stay off while the
    // question is open and run again once it is settled.
    m_window->autoSaves()->stopTimer();
    // A copy of a three-page lesson left by a run that crashed.
    QVERIFY(QDir().mkpath(QDir(settings->settingsPath()).filePath("autoSave")));
    const QString copy = QDir(settings->settingsPath())
                                 .filePath(QStringLiteral("autoSave/~autosave-week3.tavrin"));
    m_window->documents()->save(copy, BDocumentManager::TavrinFormat, QString());
    BDocument *document = m_window->documents()->document();
    while (document->pageCount() < 3)
        document->addPage(QString(), QString());
    // The copy has three pages and the board then gets a fourth, so restored and kept boards can
    // be told apart. This needs a board of no more than three pages on entry, which matters for
    // the row that expects exactly 3.
    m_window->documents()->save(copy, BDocumentManager::TavrinFormat, QString());
    document->addPage(QString(), QString());
    const int pages = document->pageCount();
    // Opening for writing cuts the good copy to nothing before the text goes in. The file is
    // closed at the end of this block, so the bytes are on disk before the restore reads them.
    if (damaged) {
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cut short by the crash");
    }
    // The first path is the copy to load; the second is the document it was made from, which gives
    // the window its title. That document does not have to exist.
    settings->autoSaveFilePath = copy;
    settings->autoSaveLastFilePath = QStringLiteral("/home/teacher/week3.tavrin");

    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    QSignalSpy failed(m_window->documents(), &BDocumentManager::loadError);
    m_window->checkRestoreFile();
    QVERIFY(!m_window->autoSaves()->isActive());
    // value(0) gives a null pointer for an empty list where at(0) would assert, so a question that
    // never came is reported as a failed check.
    MessageHubEntry *question = MessageHubForm::instance()->entries().value(0);
    QVERIFY(question);
    QCOMPARE(question->text(),
             QStringLiteral("A document to restore was found.\nDo you want to restore it?"));
    question->findChild<QDialogButtonBox *>()
            ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();

    if (damaged) {
        // The signal may already have come during the click. wait() looks only for a new one and
        // would then run into its time limit, so the spy's list is checked first.
        QVERIFY(!failed.isEmpty() || failed.wait(5000));
        // The copy stays for another try; the board and the copy timer carry on.
        QVERIFY(QFile::exists(copy));
        QCOMPARE(settings->autoSaveFilePath, copy);
        QCOMPARE(m_window->documents()->document()->pageCount(), pages);
        QVERIFY(m_window->autoSaves()->isActive());
        // Cleared away by hand, as this row leaves the copy in place and the next test would
        // otherwise find it.
        m_window->autoSaves()->removeAutoSaveFile();
        return;
    }
    if (accept) {
        QVERIFY(!loaded.isEmpty() || loaded.wait(5000));
        QCOMPARE(m_window->documents()->document()->pageCount(), 3);
        // Restored work is in no file of the teacher's yet: it counts as changed, and its
        // copy stays until it is saved.
        QCOMPARE(m_window->windowTitle(),
                 m_window->windowBaseTitle() + " - week3.tavrin ("
                         + QDir::toNativeSeparators(QStringLiteral("/home/teacher")) + ")*");
        QVERIFY(m_window->documents()->isDocumentModified());
        QVERIFY(QFile::exists(copy));
        QCOMPARE(settings->autoSaveFilePath, copy);
        // Saving under a real name is what ends the need for the copy; the checks after the
        // branches then expect it to be gone.
        const QString saved = folder() + QStringLiteral("/week3.tavrin");
        m_window->saveFileDialogAccepted(saved);
        QVERIFY(QFile::exists(saved));
        QCOMPARE(settings->autoSaveLastFilePath, saved);
    } else {
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(m_window->documents()->document()->pageCount(), pages);
    }
    QVERIFY(!QFile::exists(copy));
    QVERIFY(settings->autoSaveFilePath.isEmpty());
    QVERIFY(m_window->autoSaves()->isActive());
}

// The settings name a copy that is not on disk. There is nothing to offer, so both paths are
// emptied and the copy timer, stopped first to make this visible, is started as after a settled
// question.
void TestMainWindowOpen::missingCopyIsForgotten()
{
    Settings *settings = Settings::instance();
    m_window->autoSaves()->stopTimer();
    settings->autoSaveFilePath = folder() + QStringLiteral("/gone.tavrin");
    settings->autoSaveLastFilePath = folder() + QStringLiteral("/lesson.tavrin");
    m_window->checkRestoreFile();
    QVERIFY(settings->autoSaveFilePath.isEmpty());
    QVERIFY(settings->autoSaveLastFilePath.isEmpty());
    QVERIFY(m_window->autoSaves()->isActive());
}

// A logout closes the window while the offer waits; an answer that still comes (a run without a
// person answers by itself) must not load the copy into the ending program, nor lose it.
void TestMainWindowOpen::restoreAnsweredAfterCloseKeepsTheCopy()
{
    Settings *settings = Settings::instance();
    settings->autoSaveFile = true;
    m_window->autoSaves()->stopTimer();
    QVERIFY(QDir().mkpath(QDir(settings->settingsPath()).filePath("autoSave")));
    const QString copy = QDir(settings->settingsPath())
                                 .filePath(QStringLiteral("autoSave/~autosave-week4.tavrin"));
    m_window->documents()->save(copy, BDocumentManager::TavrinFormat, QString());
    settings->autoSaveFilePath = copy;
    // A changed document could hold up close() below with a question about saving.
    m_window->documents()->setDocumentModified(false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));

    QSignalSpy loaded(m_window->documents(), &BDocumentManager::fileLoaded);
    m_window->checkRestoreFile();
    MessageHubEntry *question = MessageHubForm::instance()->entries().value(0);
    QVERIFY(question);
    // The button is taken before the window closes and clicked afterwards, which is how a late
    // answer reaches the program.
    auto *ok = question->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(m_window->close());
    ok->click();
    // Lets work queued by the click run, so that the count of 0 below does not merely come too
    // early.
    QCoreApplication::processEvents();

    QCOMPARE(loaded.count(), 0);
    QVERIFY(QFile::exists(copy));
    QCOMPARE(settings->autoSaveFilePath, copy);
    // Shown again, the window offers the copy as a new start would.
    m_window->show();
    m_window->checkRestoreFile();
    QVERIFY(MessageHubForm::instance()->entries().value(0));
    QCOMPARE(MessageHubForm::instance()->entries().value(0)->text(),
             QStringLiteral("A document to restore was found.\nDo you want to restore it?"));
    // Declining removes the copy, so the tests that follow start without one.
    MessageHubForm::instance()
            ->entries()
            .value(0)
            ->findChild<QDialogButtonBox *>()
            ->button(QDialogButtonBox::Cancel)
            ->click();
    QVERIFY(!QFile::exists(copy));
}

// NoButton stands for a row in which no question may appear. The target is a name below the test
// folder, and an empty one means that the document has no file yet. The last column says whether
// the board must have been replaced.
void TestMainWindowOpen::newDocument_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("surpass");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("cleared");
    const int none = int(QDialogButtonBox::NoButton);
    QTest::newRow("unmodified") << false << false << none << QString() << true;
    QTest::newRow("question surpassed") << true << true << none << QString() << true;
    QTest::newRow("discard") << true << false << int(QDialogButtonBox::Discard) << QString()
                             << true;
    QTest::newRow("cancel") << true << false << int(QDialogButtonBox::Cancel) << QString() << false;
    QTest::newRow("save to the target")
            << true << false << int(QDialogButtonBox::Save) << "/kept.tavrin" << true;
    QTest::newRow("save without a target")
            << true << false << int(QDialogButtonBox::Save) << QString() << false;
}

void TestMainWindowOpen::newDocument()
{
    QFETCH(bool, modified);
    QFETCH(bool, surpass);
    QFETCH(int, button);
    QFETCH(QString, target);
    QFETCH(bool, cleared);
    // An empty target stays empty here; joined to the folder it would name the folder itself as
    // the file to save to.
    const QString file = target.isEmpty() ? QString() : folder() + target;
    if (!file.isEmpty())
        Settings::instance()->saveParameters.insert(QStringLiteral("filePath"), file);
    // With at least three pages to begin with, fewer than three afterwards can only mean a new
    // board.
    BDocument *document = m_window->documents()->document();
    while (document->pageCount() < 3)
        document->addPage(QString(), QString());
    m_window->documents()->setDocumentModified(modified);
    Settings::instance()->surpassSaveNotification = surpass;
    const int questionsBefore = MessageHubForm::instance()->entries().size();

    m_window->newDocument();
    // Put back before the first check, since a failing check returns at once and would leave the
    // setting on for the next row.
    Settings::instance()->surpassSaveNotification = false;
    if (button != QDialogButtonBox::NoButton) {
        MessageHubEntry *question = MessageHubForm::instance()->entries().value(0);
        QVERIFY(question);
        QCOMPARE(question->text(), QStringLiteral("The document has been modified. Do you want "
                                                  "to save your changes?"));
        question->findChild<QDialogButtonBox *>()
                ->button(QDialogButtonBox::StandardButton(button))
                ->click();
    } else {
        QCOMPARE(MessageHubForm::instance()->entries().size(), questionsBefore);
    }

    document = m_window->documents()->document();
    QCOMPARE(document->pageCount() < 3, cleared);
    // The rows that keep the board all start with a changed document, so the flag must still be up
    // there. After "cancel", for example, the three pages and the flag remain; after "discard"
    // both are gone.
    QCOMPARE(m_window->documents()->isDocumentModified(), !cleared);
    if (cleared)
        QCOMPARE(m_window->windowTitle(), m_window->windowBaseTitle() + " - Untitled.tavrin");
    if (!file.isEmpty())
        QVERIFY(QFile::exists(file));
    // Saving without a path cannot finish by itself, so the board is kept until a name is given.
    // Rejecting the dialog closes it, so it is not left open after the test.
    if (target.isEmpty() && button == QDialogButtonBox::Save) {
        // The dialog asks for a name while the board waits.
        QVERIFY(m_window->ownSaveDialog() && m_window->ownSaveDialog()->isVisible());
        m_window->ownSaveDialog()->reject();
    }
}

// The test class is declared in this source file and not in a header, so the code moc generates
// for it is included after it.
TAVRIN_TEST_MAIN(TestMainWindowOpen)
#include "tst_mainwindow_open.moc"
