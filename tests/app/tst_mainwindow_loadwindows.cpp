/*
 * Checks when the loading box and the save dialog's notes checkbox appear on one main window
 * shared by all the tests. A protected document is saved and opened again, while a timer answers
 * the password question from inside the load and records what was on screen. The save dialog is
 * opened with notes access in place, and its checkbox is followed from the flag to the dialog and
 * back. The window must exist before any test runs, and cleanup() clears what a test leaves on it.
 */
#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/documentfixture.h"
#include "storage/documents/passworddialog.h"
#include "storage/documents/savefiledialog.h"
#include "widgets/dialogs/fileloadprogress.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

// The small windows around loading and saving: "please wait" while a document loads, and the
// notes choice of the program's own save dialog.
class TestMainWindowLoadWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pleaseWaitWhileLoading_data();
    void pleaseWaitWhileLoading();
    void emptyPathShowsNothing();
    void saveDialogFollowsTheNotesFlag_data();
    void saveDialogFollowsTheNotesFlag();

private:
    QString folder() const { return TestEnvironment::current()->tempBase(); }

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowLoadWindows::initTestCase()
{
    // The program's own dialog is the one examined, so the system's is switched off before the
    // window is built.
    Settings::instance()->systemSaveDialog = false;
    m_window = std::make_unique<MainWindow>();
}

void TestMainWindowLoadWindows::cleanup()
{
    // The notes object lives inside a single test, so its registration must not reach the next
    // one.
    NotesAccess::setRegistered(nullptr);
    // There is no dialog until a test has opened one. It is hidden and not deleted, as the window
    // lives on.
    if (SaveFileDialog *dialog = m_window->ownSaveDialog())
        dialog->hide();
}

void TestMainWindowLoadWindows::pleaseWaitWhileLoading_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("loads");
    // An empty answer stands for pressing Cancel; the right one must equal the password given to
    // save() in the test.
    QTest::newRow("right password") << "Zebra#4417" << true;
    QTest::newRow("password refused") << QString() << false;
}

void TestMainWindowLoadWindows::pleaseWaitWhileLoading()
{
    QFETCH(QString, answer);
    QFETCH(bool, loads);
    const QString file = QDir(folder()).filePath(QStringLiteral("protected.tavrin"));
    BDocumentManager *manager = m_window->documents();
    manager->save(file, BDocumentManager::TavrinFormat, QStringLiteral("Zebra#4417"));
    QVERIFY(QFile::exists(file));

    // The password question comes in the middle of the load: the box makes way for it while
    // it is asked, and is up again, naming the file, as soon as it is answered.
    bool shownDuringLoad = false;
    QString shownPath;
    int questions = 0;
    bool boxInTheWay = false;
    QTimer watch;
    // The question is modal and can hold up openFile() until it is answered, so nothing after that
    // call could reply to it. A timer still fires in the dialog's own event loop, which is why it
    // is started before the file is opened.
    connect(&watch, &QTimer::timeout, this, [&]() {
        auto *question = qobject_cast<PasswordDialog *>(QApplication::activeModalWidget());
        if (!question || !question->isVisible())
            return;
        // Counts the questions answered, so a result of 1 means the password was asked for once
        // and the reply, right or refused, was final.
        ++questions;
        FileLoadProgress *progress = m_window->loadProgressWindow();
        // Has to be measured before the reply, since the click below closes the question and may
        // bring the box back.
        boxInTheWay = progress && progress->isVisible()
                      && progress->frameGeometry().intersects(question->frameGeometry());
        auto *buttons = question->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (answer.isEmpty()) {
            buttons->button(QDialogButtonBox::Cancel)->click();
        } else {
            question->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(answer);
            buttons->button(QDialogButtonBox::Ok)->click();
        }
        // Looked at in the same tick, straight after the click returns, so the box must already be
        // up again by then and not some time later.
        if (progress && progress->isVisible()) {
            shownDuringLoad = true;
            shownPath = progress->filePath();
        }
    });
    watch.start(5);
    // Both spies are in place before the load starts, or a signal sent during openFile() would be
    // missed.
    QSignalSpy loaded(manager, &BDocumentManager::fileLoaded);
    QSignalSpy failed(manager, &BDocumentManager::loadError);
    m_window->openFile(file);
    QTRY_VERIFY(!loaded.isEmpty() || !failed.isEmpty());
    watch.stop();

    QCOMPARE(questions, 1);
    QVERIFY(!boxInTheWay);
    // With the refused password loadError ends the wait and fileLoaded stays empty, which matches
    // loads being false.
    QCOMPARE(loaded.isEmpty(), !loads);
    QVERIFY(shownDuringLoad);
    QCOMPARE(shownPath, file);
    // Done or failed, the box goes away and is not kept.
    QVERIFY(!m_window->loadProgressWindow());
    // The window forgets the box at once, but the object itself may be deleted later from the
    // event loop, so this check waits.
    QTRY_VERIFY(m_window->findChildren<FileLoadProgress *>().isEmpty());
}

void TestMainWindowLoadWindows::emptyPathShowsNothing()
{
    m_window->openFile(QString());
    QVERIFY(!m_window->loadProgressWindow());
    // Checked without waiting: for an empty path no box may be created at all, not even a hidden
    // one.
    QVERIFY(m_window->findChildren<FileLoadProgress *>().isEmpty());
}

void TestMainWindowLoadWindows::saveDialogFollowsTheNotesFlag_data()
{
    QTest::addColumn<bool>("saveNotes");
    QTest::newRow("notes saved") << true;
    QTest::newRow("notes left out") << false;
}

void TestMainWindowLoadWindows::saveDialogFollowsTheNotesFlag()
{
    QFETCH(bool, saveNotes);
    DocumentFixture::Notes notes;
    notes.content = QByteArrayLiteral("notes");
    notes.save = saveNotes;
    // Shows that the manager reads the flag from the notes just set up, before the dialog is asked
    // to do the same.
    QCOMPARE(m_window->documents()->saveNotes(), saveNotes);

    m_window->saveFileDialog();
    SaveFileDialog *dialog = m_window->ownSaveDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCheckBox *box = nullptr;
    for (QCheckBox *candidate : dialog->findChildren<QCheckBox *>()) {
        if (candidate->text() == QLatin1String("Save notes"))
            box = candidate;
    }
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->isChecked(), saveNotes);

    // The user's choice, not the preset, reaches the notebook.
    box->setChecked(!saveNotes);
    // Passes the choice on directly, without saving a file. With notes preset to true the box is
    // unticked, and saveNotes() must then give false.
    dialog->applyNotesChoice();
    QCOMPARE(notes.saveNotes(), !saveNotes);
}

TAVRIN_TEST_MAIN(TestMainWindowLoadWindows)
#include "tst_mainwindow_loadwindows.moc"
