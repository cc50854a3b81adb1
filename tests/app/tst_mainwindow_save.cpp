/*
 * Puts one main window through saving: to a given path, by the dialog, by quick save, by the
 * auto-save copy, and with a write held halfway. The window in m_window is built once in
 * initTestCase and shared, and init clears the settings and the change mark between tests. The
 * order of the slots counts: the first test needs a lesson that was never saved, and the last one
 * leaves m_window empty, which init could not bear. For the held writes a gated format takes the
 * place of the IWB one, and a timer running inside the save looks at the window before it lets the
 * write finish.
 */
#include "app/autosaver.h"
#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/iwb/iwbfile.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/documents/iopages.h"
#include "storage/documents/preparedsave.h"
#include "storage/documents/savefiledialog.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "widgets/dialogs/fileloadprogress.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {
// A writer that stops in the middle of its file until the test lets it go on, so that the
// window can be looked at while a save writes.
struct WriteGate
{
    // Atomic because the writer sets it on another thread: the test's timer has to go on firing
    // while the writer is blocked.
    std::atomic<bool> reached{false};
    // Starts with no permits, so the writer blocks until the test releases one. A release that
    // comes before the wait is kept, not lost.
    QSemaphore goOn;
};

// Writes a fixed text in two pieces, 16 bytes before the gate and 12 after it, so that a whole
// file can be told from a half one by its content.
class GatedContent : public PreparedSave
{
public:
    explicit GatedContent(std::shared_ptr<WriteGate> gate)
        : m_gate(std::move(gate))
    {
    }
    // Passes only if the test releases the gate in time; each call uses up one permit of the
    // semaphore.
    bool writeContent(QIODevice *device) override
    {
        device->write("the first half, ");
        // Set after the first piece is handed over, so that whoever sees the flag knows that the
        // write has begun and is not complete.
        m_gate->reached = true;
        // The wait has a limit, so a test whose look never comes gets a failed save with a reason
        // instead of hanging.
        if (!m_gate->goOn.tryAcquire(1, kConditionDeadlineMs))
            return fail(QStringLiteral("the test never let the write go on"));
        device->write("and the rest");
        return true;
    }

private:
    std::shared_ptr<WriteGate> m_gate;
};

// Stands in for a real format on the saving side only. The work goes through prepareSave;
// saveContent reports failure and writes nothing, so a save that took that way could not yield the
// expected bytes.
class GatedFormat : public IOPages
{
public:
    explicit GatedFormat(std::shared_ptr<WriteGate> gate)
        : m_gate(std::move(gate))
    {
    }
    QByteArray readContent(const QString &, QIODevice *) override { return {}; }
    bool saveContent(const QString &, QIODevice *) override { return false; }
    void parseContent(const QByteArray &, bool) override { }
    // Each call makes a new content object on the same gate, so the test can watch a write whose
    // object it never sees.
    std::shared_ptr<PreparedSave> prepareSave(const QString &) override
    {
        return std::make_shared<GatedContent>(m_gate);
    }

private:
    std::shared_ptr<WriteGate> m_gate;
};
} // namespace

// Saving the board as a teacher does it: save as, quick save, the auto-save copy, and the
// title that tells whether the work is safe.
class TestMainWindowSave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void saveAsNamesTitleAndClearsMark();
    void typedNameGetsTheTypeEnding_data();
    void typedNameGetsTheTypeEnding();
    void passwordTypedInDialogProtectsFile();
    void failedSaveKeepsTheTarget();
    void overlongNameIsRefused_data();
    void overlongNameIsRefused();
    void quickSaveRepeatsTargetWithoutDialog();
    void protectedDocumentStaysProtected();
    void autoSaveLeavesTitleAndChanges();
    void folderWithoutWriteAccess_data();
    void folderWithoutWriteAccess();
    void quickSaveIntoRemovedFolder();
    void markStaysUntilFileIsWhole_data();
    void markStaysUntilFileIsWhole();
    void progressGoesWithAnySave();
    void saveBeforeTheRestoreCheckIsNoRestore();
    void closingWindowDeletesCopy();

private:
    // No test here empties this folder, so files of earlier tests may still lie in it. Tests that
    // must prove a fresh write use a new name or remove the file first.
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    QString copyPath() const;
    bool asksPassword(const QString &file);
    SaveFileDialog *openDialog();
    static QLineEdit *nameField(SaveFileDialog *dialog);
    static QLineEdit *passwordField(SaveFileDialog *dialog);
    static void typeAndSave(SaveFileDialog *dialog, const QString &name,
                            const QString &password = QString());

    std::unique_ptr<MainWindow> m_window;
};

// Path of the recovery copy for a lesson without a name. The tests that expect it have
// autoSaveLastFilePath empty when the copy is made; with a saved lesson such as secret.tavrin the
// copy is called ~autosave-secret.tavrin instead.
QString TestMainWindowSave::copyPath() const
{
    return QDir(Settings::instance()->settingsPath())
            .filePath(QStringLiteral("autoSave/~autosave-unnamed.tavrin"));
}

// Opens the file as the user would and tells whether the password was asked for.
bool TestMainWindowSave::asksPassword(const QString &file)
{
    // The window's own manager is used, so the opened file also becomes the window's document, and
    // a later quick save works on it.
    BDocumentManager *manager = m_window->documents();
    QSignalSpy loaded(manager, &BDocumentManager::fileLoaded);
    DocumentFixture::PasswordUser user({QStringLiteral("Zebra#4417")});
    manager->load(file, BDocumentManager::TavrinFormat, true);
    if (!loaded.wait(5000))
        return false;
    // Exactly one question counts: none means that the file was open to anyone, and more than one
    // that the first answer did not settle it.
    return user.questions.size() == 1;
}

// The Save command as the user gives it, the dialog opened in the test folder.
SaveFileDialog *TestMainWindowSave::openDialog()
{
    // The trailing slash makes this a folder with no file name; after a save the same setting
    // holds the full path of the file.
    Settings::instance()->_lastSavePath = folder() + QStringLiteral("/");
    // Were a plain modal dialog shown in place of the own one, it is closed, and the test
    // fails at once instead of waiting for a person.
    QObject guard;
    // The guard is the timer's context object: when this method returns, the guard dies and the
    // timer with it, so it cannot close some later modal window.
    QTimer::singleShot(3000, &guard, []() {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    // A name returned at once would come from a modal dialog. The program's own dialog is not
    // modal and reports its choice later, so the result is empty here.
    if (!m_window->showSaveDialog().isEmpty())
        return nullptr;
    // Null is returned for a missing dialog as well as for one that never appears, so callers
    // check the result before they type.
    SaveFileDialog *dialog = m_window->ownSaveDialog();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog, kConditionDeadlineMs))
        return nullptr;
    return dialog;
}

QLineEdit *TestMainWindowSave::nameField(SaveFileDialog *dialog)
{
    // The object name is the one Qt gives the name field in its own file dialog; a native dialog
    // has no such child, and the result would be null.
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

QLineEdit *TestMainWindowSave::passwordField(SaveFileDialog *dialog)
{
    // The password field is known by its hidden echo, not by a name. Null if the dialog has none.
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        if (edit->echoMode() == QLineEdit::Password)
            return edit;
    }
    return nullptr;
}

// Types the name (and the password) and presses Enter, as the user does.
void TestMainWindowSave::typeAndSave(SaveFileDialog *dialog, const QString &name,
                                     const QString &password)
{
    // A failed check in this helper marks the test as failed but returns only from here, so the
    // caller still runs on to its own checks.
    QLineEdit *field = nameField(dialog);
    QVERIFY(field);
    // The dialog may offer a name already; without clearing it the typed text would be added to
    // that one.
    field->clear();
    QTest::keyClicks(field, name);
    // The password has to be typed before Enter, because Enter in the name field ends the dialog.
    if (!password.isEmpty()) {
        QLineEdit *secret = passwordField(dialog);
        QVERIFY(secret);
        QVERIFY(secret->isVisible());
        QTest::keyClicks(secret, password);
    }
    QTest::keyClick(field, Qt::Key_Return);
}

// Runs once before all tests. The setting is made before the window is built, so the window starts
// with it.
void TestMainWindowSave::initTestCase()
{
    // As fresh settings have it: the system's dialog is asked for. Without a desktop dialog
    // (as here) the program's own dialog must stand in for it.
    Settings::instance()->systemSaveDialog = true;
    m_window = std::make_unique<MainWindow>();
}

void TestMainWindowSave::init()
{
    // Forgets the quick-save target and the names tied to the copy, so that no test saves to the
    // file of the one before. The window, its document and the files on disk stay as they are.
    Settings *settings = Settings::instance();
    settings->saveParameters.clear();
    settings->autoSaveFilePath.clear();
    settings->autoSaveLastFilePath.clear();
    m_window->documents()->setDocumentModified(false);
}

// Has to come before every other test that saves, since it expects the title to say
// Untitled.tavrin still.
void TestMainWindowSave::saveAsNamesTitleAndClearsMark()
{
    m_window->documents()->setDocumentModified(true);
    QVERIFY(m_window->windowTitle().endsWith(QLatin1String("Untitled.tavrin*")));

    const QString file = folder() + QStringLiteral("/first.tavrin");
    QSignalSpy saved(m_window.get(), &MainWindow::documentSaved);
    m_window->saveFileDialogAccepted(file);

    QVERIFY(QFile::exists(file));
    QCOMPARE(saved.count(), 1);
    // The title is built as base title, file name, then the folder in brackets with the system's
    // separators. The later check adds only the star, so an edit must change nothing else in it.
    const QString title = m_window->windowBaseTitle() + " - first.tavrin ("
                          + QDir::toNativeSeparators(folder()) + ")";
    QCOMPARE(m_window->windowTitle(), title);
    QVERIFY(!m_window->documents()->isDocumentModified());
    // Both settings take the full path of the file, not only its folder.
    QCOMPARE(Settings::instance()->_lastSavePath, file);
    QCOMPARE(Settings::instance()->autoSaveLastFilePath, file);

    m_window->documents()->setDocumentModified(true);
    QCOMPARE(m_window->windowTitle(), title + "*");
}

// Rows of the typed name and the file name that must come of it.
void TestMainWindowSave::typedNameGetsTheTypeEnding_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no ending") << "lesson"
                               << "lesson.tavrin";
    QTest::newRow("with the ending") << "week2.tavrin"
                                     << "week2.tavrin";
    // An unknown ending is kept as part of the name: .tavrin is added after .v2 and does not
    // replace it.
    QTest::newRow("another dot") << "notes.v2"
                                 << "notes.v2.tavrin";
}

void TestMainWindowSave::typedNameGetsTheTypeEnding()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    m_window->documents()->setDocumentModified(true);
    SaveFileDialog *dialog = openDialog();
    QVERIFY(dialog);
    // The dialog must leave the window usable, which also lets the test go on typing while it is
    // open.
    QVERIFY(!dialog->isModal());
    QVERIFY(dialog->selectedNameFilter().contains(QLatin1String("*.tavrin")));
    typeAndSave(dialog, typed);

    // The save follows the key press through the event loop, so the file is polled for; the checks
    // after it rely on the save being over.
    QTRY_VERIFY(QFile::exists(folder() + QLatin1Char('/') + written));
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(" - ") + written + " ("
                                             + QDir::toNativeSeparators(folder()) + ")"));
    QVERIFY(!m_window->documents()->isDocumentModified());
    // This entry is the target that quick save writes to.
    QCOMPARE(Settings::instance()->saveParameters.value(QStringLiteral("filePath")),
             folder() + QLatin1Char('/') + written);
}

void TestMainWindowSave::passwordTypedInDialogProtectsFile()
{
    BDocument *document = m_window->documents()->document();
    // The id is kept to find this very stroke again in the file that is read back.
    const QString stroke = DocumentFixture::addStroke(document->currentPage(), 4)->objectId();
    SaveFileDialog *dialog = openDialog();
    QVERIFY(dialog);
    typeAndSave(dialog, QStringLiteral("locked"), QStringLiteral("secret1"));
    const QString file = folder() + QStringLiteral("/locked.tavrin");
    QTRY_VERIFY(QFile::exists(file));

    // The protected layout: the header's password flag and block size, then whole
    // encrypted blocks through which nothing of the package shows.
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The first 11 bytes are the mark of the format, byte 11 is the password flag and byte 12 the
    // block size.
    QCOMPARE(bytes.left(11), QByteArray("MTAVRIN0001"));
    QCOMPARE(int(bytes.at(11)), 1);
    QCOMPARE(int(bytes.at(12)), 16);
    // What follows the first 29 bytes must fill whole blocks of 16: a file of 1053 bytes leaves
    // 1024, which is 64 blocks.
    QCOMPARE((bytes.size() - 29) % 16, 0);
    QVERIFY(!bytes.contains("pages.xml"));

    // A separate manager reads the file, so the stroke can come only from the disk and not from
    // the window's document.
    BDocumentManager reader;
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    DocumentFixture::PasswordUser user({QStringLiteral("secret1")});
    reader.load(file, BDocumentManager::TavrinFormat, true);
    // A load may end before the call returns; its signal is then already in the spy, and waiting
    // for another would time out.
    QVERIFY(!loaded.isEmpty() || loaded.wait(5000));
    QCOMPARE(user.questions.size(), 1);
    QStringList ids;
    for (BObject *object : reader.document()->currentPage()->objectList())
        ids.append(object->objectId());
    QVERIFY(ids.contains(stroke));
}

void TestMainWindowSave::failedSaveKeepsTheTarget()
{
    // A first good save sets the target that the failed one must not replace.
    const QString good = folder() + QStringLiteral("/kept.tavrin");
    m_window->saveFileDialogAccepted(good);
    QVERIFY(QFile::exists(good));
    QFile plain(folder() + QStringLiteral("/plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    m_window->documents()->setDocumentModified(true);
    // Taken after the change mark is set, so the star is part of the title that must survive.
    const QString title = m_window->windowTitle();

    // A folder that cannot be written, even by root: a path under a regular file.
    SaveFileDialog *dialog = openDialog();
    QVERIFY(dialog);
    // A full path typed into the name field overrides the folder the dialog stands in. The ending
    // is added here too, hence lesson.tavrin in the next check.
    typeAndSave(dialog, folder() + QStringLiteral("/plain.txt/lesson"));
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/plain.txt/lesson.tavrin")));
    // The newest message comes first in the list.
    QCOMPARE(MessageHubForm::instance()->entries().first()->text(),
             QStringLiteral("Warning! No write access to path:\n") + folder()
                     + QStringLiteral("/plain.txt"));
    QCOMPARE(m_window->windowTitle(), title);
    QVERIFY(m_window->documents()->isDocumentModified());
    QCOMPARE(Settings::instance()->saveParameters.value(QStringLiteral("filePath")), good);

    // The quick save goes on to the earlier target.
    QVERIFY(QFile::remove(good));
    m_window->quickSave();
    QVERIFY(QFile::exists(good));
    QVERIFY(!m_window->documents()->isDocumentModified());
}

void TestMainWindowSave::overlongNameIsRefused_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("one past the usual limit") << 256;
    QTest::newRow("a runaway name") << 100000;
}

// Gives the path straight to the window, without the dialog, and expects a refusal that leaves the
// disk, the target and the change mark untouched.
void TestMainWindowSave::overlongNameIsRefused()
{
    QFETCH(int, length);
    const QString before = Settings::instance()->saveParameters.value(QStringLiteral("filePath"));
    // Hidden files are listed too, so a temporary file left behind would show as a difference.
    const QStringList files = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    m_window->documents()->setDocumentModified(true);
    // The ending counts in the length: for 256 there are 249 letters and the 7 characters of
    // .tavrin.
    const QString name = QString(length - 7, QLatin1Char('n')) + QStringLiteral(".tavrin");

    m_window->saveFileDialogAccepted(folder() + QLatin1Char('/') + name);
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), files);
    const QString message = MessageHubForm::instance()->entries().first()->text();
    QVERIFY2(message.endsWith(QLatin1String(" cannot be saved: name too long.")),
             qPrintable(message.left(200)));
    // The message names the file without carrying all of it.
    QVERIFY(message.size() < 200);
    // A name that is too long must not be reported as a wrong format as well.
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
        QVERIFY(!entry->text().contains(QLatin1String("format is not supported")));
    QVERIFY(m_window->documents()->isDocumentModified());
    QCOMPARE(Settings::instance()->saveParameters.value(QStringLiteral("filePath")), before);
}

void TestMainWindowSave::quickSaveRepeatsTargetWithoutDialog()
{
    const QString file = folder() + QStringLiteral("/quick.tavrin");
    m_window->saveFileDialogAccepted(file);
    QVERIFY(QFile::remove(file));
    m_window->documents()->setDocumentModified(true);
    // An earlier test may have left the dialog in either state, and it may not exist at all, so
    // the state is compared before and after instead of being expected to be hidden.
    const bool dialogShownBefore
            = m_window->ownSaveDialog() && m_window->ownSaveDialog()->isVisible();

    m_window->quickSave();
    QVERIFY(QFile::exists(file));
    QVERIFY(!m_window->documents()->isDocumentModified());
    QCOMPARE(m_window->ownSaveDialog() && m_window->ownSaveDialog()->isVisible(),
             dialogShownBefore);
}

// The password is given once, at the first save. The quick save and the auto-save copy pass none,
// so both must take it over from the opened document.
void TestMainWindowSave::protectedDocumentStaysProtected()
{
    const QString file = folder() + QStringLiteral("/secret.tavrin");
    m_window->documents()->save(file, BDocumentManager::TavrinFormat, QStringLiteral("Zebra#4417"));
    QVERIFY(asksPassword(file));
    // Opening a file makes it the quick-save target.
    Settings::instance()->saveParameters.insert(QStringLiteral("filePath"), file);

    m_window->documents()->setDocumentModified(true);
    m_window->quickSave();
    QVERIFY(asksPassword(file));

    // The auto-save step is called directly instead of waiting for its timer.
    m_window->autoSaves()->onTimeout();
    // The copy is written in the background.
    m_window->documents()->waitForCopy();
    const QString copy = Settings::instance()->autoSaveFilePath;
    QVERIFY(copy.endsWith(QLatin1String("/autoSave/~autosave-secret.tavrin")));
    QVERIFY(QFile::exists(copy));
    // Only the bits that let others at the copy are kept by the mask: mode 0600 leaves nothing,
    // while 0644 would leave the two read bits and fail.
    QCOMPARE(QFile::permissions(copy)
                     & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(asksPassword(copy));
    // The copy is taken away so that later tests do not find it.
    m_window->autoSaves()->removeAutoSaveFile();
}

void TestMainWindowSave::autoSaveLeavesTitleAndChanges()
{
    m_window->saveFileDialogAccepted(folder() + QStringLiteral("/board.tavrin"));
    // The save has just filled this in. Emptied again, it makes the copy take the unnamed path
    // that this test looks for.
    Settings::instance()->autoSaveLastFilePath.clear();
    m_window->documents()->setDocumentModified(true);
    const QString title = m_window->windowTitle();
    const QString lastSave = Settings::instance()->_lastSavePath;

    // An auto-save must not pass for a save: title, change mark and last path stay as they were,
    // and only the path of the copy is set.
    m_window->autoSaves()->onTimeout();
    // The copy is written in the background.
    m_window->documents()->waitForCopy();
    QVERIFY(QFile::exists(copyPath()));
    QCOMPARE(Settings::instance()->autoSaveFilePath, copyPath());
    QCOMPARE(m_window->windowTitle(), title);
    QVERIFY(title.endsWith(QLatin1Char('*')));
    QVERIFY(m_window->documents()->isDocumentModified());
    QCOMPARE(Settings::instance()->_lastSavePath, lastSave);
    QVERIFY(Settings::instance()->autoSaveLastFilePath.isEmpty());
    QVERIFY(!m_window->autoSaves()->isWaitWindowVisible());

    // Saving under a name drops the copy; the next one is named after the document.
    m_window->saveFileDialogAccepted(folder() + QStringLiteral("/named.tavrin"));
    QVERIFY(!QFile::exists(copyPath()));
    QVERIFY(Settings::instance()->autoSaveFilePath.isEmpty());
}

// The %1 in a message stands for the folder of the target, filled in by the test once the
// temporary folder is known.
void TestMainWindowSave::folderWithoutWriteAccess_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("offersDialog");
    // A removed folder is named as such, and the dialog offers another place at once.
    QTest::newRow("missing folder")
            << "/missing-folder/lesson.tavrin"
            << "The folder of this lesson no longer exists:\n%1\nChoose another place to save it."
            << true;
    QTest::newRow("a file, not a folder") << "plain.txt/lesson.tavrin"
                                          << "Warning! No write access to path:\n%1" << false;
}

void TestMainWindowSave::folderWithoutWriteAccess()
{
    QFETCH(QString, target);
    QFETCH(QString, message);
    QFETCH(bool, offersDialog);
    QFile plain(folder() + QStringLiteral("/plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // One row starts with a slash and the other does not; the slash is added only where it is
    // missing, so both targets lie directly under the test folder.
    const QString file = folder()
                         + (target.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
                         + target;
    m_window->documents()->setDocumentModified(true);
    const QString title = m_window->windowTitle();
    // Hidden first, so that a dialog seen after the save was opened by this save.
    if (m_window->ownSaveDialog())
        m_window->ownSaveDialog()->hide();

    m_window->saveFileDialogAccepted(file);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(m_window->windowTitle(), title);
    QVERIFY(m_window->documents()->isDocumentModified());
    // A save that fails must not let the window go on to close.
    QVERIFY(!m_window->isQuitting());
    const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.first()->text(), message.arg(QFileInfo(file).absolutePath()));
    SaveFileDialog *dialog = m_window->ownSaveDialog();
    QCOMPARE(dialog && dialog->isVisible(), offersDialog);
    // Closed again, so that it does not stay open into the next test.
    if (dialog)
        dialog->reject();
}

// The lesson was opened from a folder that has been deleted since: Save says so, and the
// dialog it offers saves the lesson elsewhere.
void TestMainWindowSave::quickSaveIntoRemovedFolder()
{
    // The folder has to exist for the first save, which makes the lesson the quick-save target;
    // only then is it deleted.
    QVERIFY(QDir(folder()).mkpath(QStringLiteral("unit")));
    const QString lesson = folder() + QStringLiteral("/unit/lesson.tavrin");
    m_window->saveFileDialogAccepted(lesson);
    QVERIFY(QFile::exists(lesson));
    QVERIFY(QDir(folder() + QStringLiteral("/unit")).removeRecursively());
    m_window->documents()->setDocumentModified(true);

    m_window->quickSave();
    QCOMPARE(MessageHubForm::instance()->entries().first()->text(),
             QStringLiteral("The folder of this lesson no longer exists:\n%1\nChoose another "
                            "place to save it.")
                     .arg(folder() + QStringLiteral("/unit")));
    SaveFileDialog *dialog = m_window->ownSaveDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog, kConditionDeadlineMs));
    // It opens in a folder that is there, the lesson's name offered.
    QVERIFY(dialog->directory().exists());
    QCOMPARE(nameField(dialog)->text(), QStringLiteral("lesson.tavrin"));
    // The full path sends the lesson to another folder whatever directory the dialog has chosen to
    // open in.
    typeAndSave(dialog, folder() + QStringLiteral("/moved.tavrin"));
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(QFile::exists(folder() + QStringLiteral("/moved.tavrin")));
    QVERIFY(!m_window->documents()->isDocumentModified());
}

void TestMainWindowSave::markStaysUntilFileIsWhole_data()
{
    QTest::addColumn<bool>("editedMeanwhile");
    QTest::newRow("nothing changes while it writes") << false;
    QTest::newRow("an edit comes while it writes") << true;
}

// While the file is being written the title keeps its mark, the progress shows, the file is not
// yet there and the recovery copy holds the work; the mark goes only with the file in place, and
// not at all when the lesson changed meanwhile.
void TestMainWindowSave::markStaysUntilFileIsWhole()
{
    QFETCH(bool, editedMeanwhile);
    BDocumentManager *documents = m_window->documents();
    // Shared by the test, the format and the content, so it lives as long as the last of them.
    auto gate = std::make_shared<WriteGate>();
    documents->setHandler(BDocumentManager::IwbFormat, new GatedFormat(gate));
    DocumentFixture::addStroke(documents->document()->currentPage(), 7);
    documents->setDocumentModified(true);
    const QString file = folder() + QStringLiteral("/gated.iwb");
    // The test runs once for each row with the same name; a file left by the first row would be
    // taken for one that appeared too early.
    QFile::remove(file);

    QString titleMidway;
    // The starting values are the opposite of what is expected, so the checks fail if the look
    // never takes place.
    bool fileMidway = true;
    bool copyMidway = false;
    bool modifiedMidway = false;
    QTimer look;
    QString progressMidway;
    connect(&look, &QTimer::timeout, this, [&]() {
        // The write goes on once its progress is shown.
        FileLoadProgress *progress = m_window->saveProgressWindow();
        // An empty title means that no look has been taken yet, so the values are read once and
        // the gate is released once. Until the progress window shows, the timer just tries again.
        if (!gate->reached || !titleMidway.isEmpty() || !progress || !progress->isVisible())
            return;
        // The three texts are joined with bars so that one pattern can check them, as in "Saving
        // .. please wait|/tmp/gated.iwb|0 MB written".
        progressMidway = progress->description() + QLatin1Char('|') + progress->filePath()
                         + QLatin1Char('|') + progress->pageProgress();
        titleMidway = m_window->windowTitle();
        fileMidway = QFile::exists(file);
        copyMidway = QFile::exists(copyPath());
        modifiedMidway = documents->isDocumentModified();
        // As an edit on the board, or a classroom peer's change, reports itself.
        if (editedMeanwhile) {
            DocumentFixture::addStroke(documents->document()->currentPage(), 8);
            documents->setDocumentModified(true);
        }
        // Comes last: once released, the writer may finish at any time, and the values read after
        // that would no longer be from midway.
        gate->goOn.release();
    });
    look.start(5);
    // Returns only when the write is over, but keeps events running meanwhile; otherwise the timer
    // could not fire and the gate would stay shut.
    m_window->saveFileDialogAccepted(file);
    look.stop();
    // The real format is put back before the first check, because a failed check leaves the method
    // and later tests would meet the gated one.
    documents->setHandler(BDocumentManager::IwbFormat, new IwbFile);

    QVERIFY2(titleMidway.endsWith(QLatin1Char('*')), qPrintable(titleMidway));
    QVERIFY(modifiedMidway);
    QVERIFY2(QRegularExpression(
                     QStringLiteral("^Saving \\.\\. please wait\\|.*gated\\.iwb\\|\\d+ MB "
                                    "written$"))
                     .match(progressMidway)
                     .hasMatch(),
             qPrintable(progressMidway));
    QVERIFY(!m_window->saveProgressWindow());
    QVERIFY(!fileMidway);
    QVERIFY(copyMidway);
    // Both pieces in order show that the file was put in place complete.
    QCOMPARE(DocumentFixture::readBytes(file), QByteArray("the first half, and the rest"));
    // With an edit made midway the file holds an older state of the lesson, so the star has to
    // stay.
    QCOMPARE(m_window->windowTitle().endsWith(QLatin1Char('*')), editedMeanwhile);
    QCOMPARE(documents->isDocumentModified(), editedMeanwhile);
    QVERIFY(m_window->windowTitle().contains(QLatin1String("gated.iwb")));
    // The file is whole: the recovery copy has done its work.
    QVERIFY(!QFile::exists(copyPath()));
}

// A save the window did not start itself (a peer's, a copy's) shows its progress long enough,
// and the box goes when the write ends.
void TestMainWindowSave::progressGoesWithAnySave()
{
    BDocumentManager *documents = m_window->documents();
    auto gate = std::make_shared<WriteGate>();
    documents->setHandler(BDocumentManager::IwbFormat, new GatedFormat(gate));
    const QString file = folder() + QStringLiteral("/elsewhere.iwb");
    bool shown = false;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&]() {
        FileLoadProgress *progress = m_window->saveProgressWindow();
        // The flag also makes this a single look: once the box has been seen, the gate is not
        // released again.
        if (!gate->reached || shown || !progress || !progress->isVisible())
            return;
        shown = true;
        gate->goOn.release();
    });
    look.start(5);
    // Goes to the manager directly, past the window's own save command, so the window can learn of
    // the write only from the manager.
    const bool saved = documents->save(file, BDocumentManager::IwbFormat, QString());
    look.stop();
    documents->setHandler(BDocumentManager::IwbFormat, new IwbFile);
    QVERIFY(saved);
    QVERIFY(shown);
    QVERIFY(!m_window->saveProgressWindow());
    // The box is no longer reported at once, but the object itself may be deleted a little later
    // by the event loop, hence the polling.
    QTRY_VERIFY(m_window->findChildren<FileLoadProgress *>().isEmpty());
}

// A teacher who saves as soon as the window shows: the save's recovery copy, under the copy's
// name while the start's look for an earlier run's copy comes, is not offered as one, nor
// taken away under the writer.
void TestMainWindowSave::saveBeforeTheRestoreCheckIsNoRestore()
{
    // Set before the new window is built, so that it starts with auto-save switched on.
    Settings::instance()->autoSaveFile = true;
    // The old window is destroyed first; with the assignment alone the new one would be built
    // while the old one still lived.
    m_window.reset();
    m_window = std::make_unique<MainWindow>();
    BDocumentManager *documents = m_window->documents();
    auto gate = std::make_shared<WriteGate>();
    documents->setHandler(BDocumentManager::IwbFormat, new GatedFormat(gate));
    DocumentFixture::addStroke(documents->document()->currentPage(), 7);
    documents->setDocumentModified(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    const QString file = folder() + QStringLiteral("/early.iwb");

    // The write waits until the start's look has surely come.
    QElapsedTimer shown;
    shown.start();
    QTimer look;
    bool copyMidway = false;
    connect(&look, &QTimer::timeout, this, [&]() {
        // Holds the write for at least two seconds after the window was shown, and the copy must
        // still be there then.
        if (!gate->reached || shown.elapsed() < 2000 || copyMidway)
            return;
        copyMidway = QFile::exists(copyPath());
        gate->goOn.release();
    });
    look.start(5);
    m_window->saveFileDialogAccepted(file);
    look.stop();
    documents->setHandler(BDocumentManager::IwbFormat, new IwbFile);

    // Shows that the look at the start did not remove the copy while it was needed. The checks
    // further down show that it was not offered for restoring and went once the file was written.
    QVERIFY(copyMidway);
    QCOMPARE(DocumentFixture::readBytes(file), QByteArray("the first half, and the rest"));
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
        QVERIFY2(!entry->text().startsWith(QLatin1String("A document to restore")),
                 qPrintable(entry->text()));
    QVERIFY(!m_window->autoSaves()->isCopyOnOffer());
    QVERIFY(!QFile::exists(copyPath()));
    // Auto-saving must still be running after the early save.
    QVERIFY(m_window->autoSaves()->isActive());
    QVERIFY(!documents->isDocumentModified());
}

// Stays the last test, since it destroys the shared window.
void TestMainWindowSave::closingWindowDeletesCopy()
{
    // A copy is expected although init has cleared the change mark.
    m_window->autoSaves()->onTimeout();
    // The copy is written in the background.
    m_window->documents()->waitForCopy();
    QVERIFY(QFile::exists(copyPath()));
    // Closing in the normal way removes the copy and its setting, so the next start finds nothing
    // to restore. Nothing may use m_window after this.
    m_window.reset();
    QVERIFY(!QFile::exists(copyPath()));
    QVERIFY(Settings::instance()->autoSaveFilePath.isEmpty());
}

TAVRIN_TEST_MAIN(TestMainWindowSave)
#include "tst_mainwindow_save.moc"
