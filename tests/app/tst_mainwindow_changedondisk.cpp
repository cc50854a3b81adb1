/*
 * Checks what happens when a lesson open in one window is saved after a separate process has
 * rewritten the same file. A one-stroke fixture is written once; each data row copies it, opens
 * the copy in a window, may let the built program add a circle and save, then adds a stroke here
 * and saves through the touch or classic controls. The row's answer decides which button of the
 * message hub question is clicked and what must then be on the disk and in memory. Boards are
 * compared as sorted lists of object ids, read from the file or from the open document.
 */
#include "app/autosaver.h"
#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/documents/savefiledialog.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "widgets/controls/modernmenubutton.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace {
// What the row expects after the second save: NoQuestion means that no entry may appear, the
// others name the button to click in it.
enum Answer { NoQuestion, Keep, Replace, SaveElsewhere };

// Matched as a substring, which tells this question from other entries in the hub.
const QString kQuestionPart = QStringLiteral("has been changed on the disk");

// Reads the ids as stored in the file through a manager of its own, so the window's document takes
// no part. A load that does not finish in time gives the single entry "not loaded", which makes
// the caller's comparison fail with readable text.
QStringList objectIds(const QString &file)
{
    BDocumentManager reader;
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(file, BDocumentManager::TavrinFormat, true);
    // The signal may already have come during load(), and wait() only sees later ones, so the spy
    // is checked first.
    if (loaded.isEmpty() && !loaded.wait(kConditionDeadlineMs))
        return {QStringLiteral("not loaded")};
    QStringList ids;
    for (BPage *page : reader.document()->pages()) {
        for (BObject *object : page->objectList())
            ids.append(object->objectId());
    }
    // Sorting makes the comparison independent of the order of pages and objects.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Gives the ids in memory in the same sorted form as objectIds(), so the two lists can be compared
// directly.
QStringList boardIds(BDocument *document)
{
    QStringList ids;
    for (BPage *page : document->pages()) {
        for (BObject *object : page->objectList())
            ids.append(object->objectId());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Returns null while no matching entry is in the hub, so callers can poll it for the question to
// appear or go away.
MessageHubEntry *question()
{
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries()) {
        if (entry->text().contains(kQuestionPart))
            return entry;
    }
    return nullptr;
}
} // namespace

// Needed to use the enum as a test data column; the macro has to stand outside the anonymous
// namespace.
Q_DECLARE_METATYPE(Answer)

// Two copies of the program on one lesson: one saves, then the other. The second asks before
// it replaces the file, and whatever the teacher answers, no copy's work is lost unchosen.
class TestMainWindowChangedOnDisk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void secondSaveAsks_data();
    void secondSaveAsks();
    // The board's controller belongs to one window at a time: each row's goes before the next.
    void cleanup() { m_window.reset(); }

private:
    // Save as the teacher gives it: touch Home and Save, or the classic bar's File and Save.
    void clickSave(bool classic);

    std::unique_ptr<MainWindow> m_window;
    // Path of the one-stroke lesson; rows work on copies of it, so each starts from the same
    // content.
    QString m_fixture;
};

void TestMainWindowChangedOnDisk::initTestCase()
{
    // Rows that need the other copy start the real program, so a missing binary stops the run
    // here.
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    m_fixture = TestEnvironment::current()->tempBase() + QStringLiteral("/fixture.tavrin");
    BDocumentManager writer;
    // This one stroke is why both sides later count two objects: the fixture's plus one added by
    // each.
    DocumentFixture::addStroke(writer.document()->currentPage(), 1);
    QVERIFY(writer.save(m_fixture, BDocumentManager::TavrinFormat, QString()));
}

void TestMainWindowChangedOnDisk::clickSave(bool classic)
{
    if (classic) {
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("File"),
                                    ClassicMenu::FilePanel, QStringLiteral("Save"));
        return;
    }
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    ModernMenuButton *home = nullptr;
    // The search also finds hidden buttons, so the caption alone is not enough.
    for (ModernMenuButton *button : navigation->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Home") && button->isVisible())
            home = button;
    }
    QVERIFY(home);
    // A panel still fading in takes the first tap for itself.
    QVERIFY(MainWindowRig::waitForFadesToEnd());
    MainWindowRig::clickThroughWindow(home);
    ModernDialogHome *dialog = nullptr;
    // The pointer is fetched again on each poll, so the wait also covers a dialog that appears
    // only after the tap.
    QTRY_VERIFY_WITH_TIMEOUT((dialog = navigation->homeDialog()) && dialog->isVisible(),
                             kConditionDeadlineMs);
    QVERIFY(MainWindowRig::waitForFadesToEnd());
    QWidget *save = dialog->findChild<QWidget *>(QStringLiteral("buttonSave"));
    QVERIFY(save);
    MainWindowRig::clickThroughWindow(save);
}

void TestMainWindowChangedOnDisk::secondSaveAsks_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<bool>("otherCopySaves");
    QTest::addColumn<Answer>("answer");
    // The control row: nobody else writes the file, so saving must go through without asking.
    QTest::newRow("touch, file unchanged: no question") << false << false << NoQuestion;
    QTest::newRow("touch, keep the disk's file") << false << true << Keep;
    QTest::newRow("touch, replace it") << false << true << Replace;
    QTest::newRow("classic, keep the disk's file") << true << true << Keep;
    QTest::newRow("classic, save under another name") << true << true << SaveElsewhere;
}

void TestMainWindowChangedOnDisk::secondSaveAsks()
{
    QFETCH(bool, classic);
    QFETCH(bool, otherCopySaves);
    QFETCH(Answer, answer);
    // Has to come before the window opens, and with the same value that clickSave() gets, since
    // that picks the controls to click.
    MainWindowRig::prepareSettings(classic);
    Settings::instance()->saveParameters.clear();
    QVERIFY(MainWindowRig::open(m_window));
    BDocumentManager *documents = m_window->documents();

    const QString folder = TestEnvironment::current()->tempBase();
    const QString lesson = folder + QStringLiteral("/lesson.tavrin");
    const QString elsewhere = folder + QStringLiteral("/mine.tavrin");
    // QFile::copy() does not overwrite, so a lesson left by an earlier row would make it fail.
    // Removing the second file lets its later existence prove that this row wrote it.
    QFile::remove(lesson);
    QFile::remove(elsewhere);
    QVERIFY(QFile::copy(m_fixture, lesson));
    QVERIFY(QFile::setPermissions(lesson, QFile::ReadOwner | QFile::WriteOwner));
    // The spy is set up before opening, so a signal sent during openFile() is not missed.
    QSignalSpy loaded(documents, &BDocumentManager::fileLoaded);
    m_window->openFile(lesson, true, false);
    QVERIFY(!loaded.isEmpty() || loaded.wait(kConditionDeadlineMs));

    // The other copy: the real program opens the same lesson, adds a circle and saves.
    QStringList othersWork = objectIds(lesson);
    if (otherCopySaves) {
        ProgramRun other;
        QCOMPARE(other.run({QStringLiteral("--action"), QStringLiteral("load"), lesson,
                            QStringLiteral("--action"), QStringLiteral("add_circle"),
                            QStringLiteral("100x100_80x80"), QStringLiteral("--action"),
                            QStringLiteral("save"), lesson, QStringLiteral("--action"),
                            QStringLiteral("quitsilent")},
                           120000),
                 0);
        // Read again after the other process ends: the fixture's stroke and the circle make two.
        // The window loaded the lesson earlier and still holds only the stroke.
        othersWork = objectIds(lesson);
        QCOMPARE(othersWork.size(), 2);
    }

    // This copy adds a stroke of its own and saves.
    DocumentFixture::addStroke(documents->document()->currentPage(), 2);
    // The stroke goes straight into the page, so the flag is raised by hand; the waits below watch
    // for it to fall.
    documents->setDocumentModified(true);
    // One fixture stroke and one new stroke also make two, the same count as the other copy's
    // file, so later checks compare ids and not sizes.
    const QStringList ownWork = boardIds(documents->document());
    QCOMPARE(ownWork.size(), 2);
    clickSave(classic);

    if (answer == NoQuestion) {
        // The fallen flag shows that the save is done; only then does a missing question mean
        // something.
        QTRY_VERIFY_WITH_TIMEOUT(!documents->isDocumentModified(), kConditionDeadlineMs);
        QVERIFY(!question());
        QCOMPARE(objectIds(lesson), ownWork);
        return;
    }
    MessageHubEntry *asked = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((asked = question()) != nullptr, kConditionDeadlineMs);
    // Asking writes nothing and leaves the lesson marked as unsaved.
    QCOMPARE(objectIds(lesson), othersWork);
    QVERIFY(m_window->windowTitle().endsWith(QLatin1Char('*')));
    auto *box = asked->findChild<QDialogButtonBox *>();
    QVERIFY(box);
    // The standard buttons serve only as keys here: Ok keeps, Discard replaces, Yes saves
    // elsewhere. The label check below ties each key to its meaning before the click.
    const QDialogButtonBox::StandardButton button
            = answer == Keep
                      ? QDialogButtonBox::Ok
                      : (answer == Replace ? QDialogButtonBox::Discard : QDialogButtonBox::Yes);
    QAbstractButton *choice = box->button(button);
    QVERIFY(choice);
    const QString label = answer == Keep      ? QStringLiteral("Keep the file on the disk")
                          : answer == Replace ? QStringLiteral("Replace it")
                                              : QStringLiteral("Save under another name...");
    QCOMPARE(choice->text(), label);
    MainWindowRig::click(choice);

    switch (answer) {
    case Keep:
        // The other copy's file stays; this copy keeps its work, still to be saved.
        QTRY_VERIFY_WITH_TIMEOUT(!question(), kConditionDeadlineMs);
        QCOMPARE(objectIds(lesson), othersWork);
        QVERIFY(documents->isDocumentModified());
        QVERIFY(m_window->windowTitle().endsWith(QLatin1Char('*')));
        QCOMPARE(boardIds(documents->document()), ownWork);
        // The auto-save copy is a file of its own: it is written without a question.
        m_window->autoSaves()->onTimeout();
        // The copy has to be finished before its file is looked for.
        documents->waitForCopy();
        QVERIFY(QFile::exists(Settings::instance()->autoSaveFilePath));
        QVERIFY(!question());
        QCOMPARE(objectIds(lesson), othersWork);
        break;
    case Replace:
        QTRY_VERIFY_WITH_TIMEOUT(!documents->isDocumentModified(), kConditionDeadlineMs);
        // The file now holds both strokes and no circle.
        QCOMPARE(objectIds(lesson), ownWork);
        // The file is this copy's own now: the next save asks nothing.
        documents->setDocumentModified(true);
        clickSave(classic);
        // The flag was raised again before this save; otherwise the wait would pass at once on the
        // earlier one.
        QTRY_VERIFY_WITH_TIMEOUT(!documents->isDocumentModified(), kConditionDeadlineMs);
        QVERIFY(!question());
        break;
    case SaveElsewhere: {
        SaveFileDialog *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = m_window->ownSaveDialog()) && dialog->isVisible(),
                                 kConditionDeadlineMs);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // The folder is set before the name is typed, so that "mine" ends up as mine.tavrin beside
        // the lesson.
        dialog->setDirectory(folder);
        // Any name already filled in would otherwise mix with the typed one.
        name->clear();
        QTest::keyClicks(name, QStringLiteral("mine"));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(elsewhere), kConditionDeadlineMs);
        QCOMPARE(objectIds(elsewhere), ownWork);
        QCOMPARE(objectIds(lesson), othersWork);
        // Saving under the other name counts as saved, while the lesson keeps the other copy's
        // circle.
        QVERIFY(!documents->isDocumentModified());
        break;
    }
    // Returned earlier; listed so that the switch covers the whole enum.
    case NoQuestion:
        break;
    }
}

TAVRIN_TEST_MAIN(TestMainWindowChangedOnDisk)
#include "tst_mainwindow_changedondisk.moc"
