#include "app/autosaver.h"
#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "storage/formats/bdocumentmanager.h"
#include "storage/formats/documentfixture.h"
#include "storage/formats/savefiledialog.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <memory>

// Saving the board as a teacher does it: save as, quick save, the auto-save copy, and the
// title that tells whether the work is safe.
class TestMainWindowSave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void saveAsNamesTitleAndClearsMark();
    void ownDialogAddsSuffix_data();
    void ownDialogAddsSuffix();
    void quickSaveRepeatsTargetWithoutDialog();
    void protectedDocumentStaysProtected();
    void autoSaveLeavesTitleAndChanges();
    void folderWithoutWriteAccess_data();
    void folderWithoutWriteAccess();
    void closingWindowDeletesCopy();

private:
    QString folder() const { return TestEnvironment::current()->tempBase(); }
    QString copyPath() const;
    bool asksPassword(const QString &file);

    std::unique_ptr<MainWindow> m_window;
};

QString TestMainWindowSave::copyPath() const
{
    return QDir(Settings::instance()->settingsPath())
            .filePath(QStringLiteral("autoSave/~autosave-unnamed.tavrin"));
}

// Opens the file as the user would and tells whether the password was asked for.
bool TestMainWindowSave::asksPassword(const QString &file)
{
    BDocumentManager *manager = m_window->documents();
    QSignalSpy loaded(manager, &BDocumentManager::fileLoaded);
    DocumentFixture::PasswordUser user({QStringLiteral("Zebra#4417")});
    manager->load(file, BDocumentManager::TavrinFormat, true);
    if (!loaded.wait(5000))
        return false;
    return user.questions.size() == 1;
}

void TestMainWindowSave::initTestCase()
{
    Settings::instance()->systemSaveDialog = false;
    m_window = std::make_unique<MainWindow>();
}

void TestMainWindowSave::init()
{
    Settings *settings = Settings::instance();
    settings->saveParameters.clear();
    settings->autoSaveFilePath.clear();
    settings->autoSaveLastFilePath.clear();
    m_window->documents()->setDocumentModified(false);
}

void TestMainWindowSave::saveAsNamesTitleAndClearsMark()
{
    m_window->documents()->setDocumentModified(true);
    QVERIFY(m_window->windowTitle().endsWith(QLatin1String("Untitled.tavrin*")));

    const QString file = folder() + QStringLiteral("/lesson.tavrin");
    QSignalSpy saved(m_window.get(), &MainWindow::documentSaved);
    m_window->saveFileDialogAccepted(file);

    QVERIFY(QFile::exists(file));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(m_window->windowTitle(), m_window->windowBaseTitle() + " - lesson.tavrin");
    QVERIFY(!m_window->documents()->isDocumentModified());
    QCOMPARE(Settings::instance()->_lastSavePath, file);
    QCOMPARE(Settings::instance()->autoSaveLastFilePath, file);

    m_window->documents()->setDocumentModified(true);
    QCOMPARE(m_window->windowTitle(), m_window->windowBaseTitle() + " - lesson.tavrin*");
}

void TestMainWindowSave::ownDialogAddsSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "week1"
                               << "week1.tavrin";
    QTest::newRow("with suffix") << "week2.tavrin"
                                 << "week2.tavrin";
}

void TestMainWindowSave::ownDialogAddsSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QVERIFY(m_window->showSaveDialog().isEmpty());
    SaveFileDialog *dialog = m_window->ownSaveDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    dialog->selectFile(folder() + QLatin1Char('/') + typed);
    // The user presses Save.
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));

    QVERIFY(QFile::exists(folder() + QLatin1Char('/') + written));
    QVERIFY(m_window->windowTitle().endsWith(QStringLiteral(" - ") + written));
}

void TestMainWindowSave::quickSaveRepeatsTargetWithoutDialog()
{
    const QString file = folder() + QStringLiteral("/quick.tavrin");
    m_window->saveFileDialogAccepted(file);
    QVERIFY(QFile::remove(file));
    m_window->documents()->setDocumentModified(true);
    const bool dialogShownBefore
            = m_window->ownSaveDialog() && m_window->ownSaveDialog()->isVisible();

    m_window->quickSave();
    QVERIFY(QFile::exists(file));
    QVERIFY(!m_window->documents()->isDocumentModified());
    QCOMPARE(m_window->ownSaveDialog() && m_window->ownSaveDialog()->isVisible(),
             dialogShownBefore);
}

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

    m_window->autoSaves()->onTimeout();
    // The copy is written in the background.
    m_window->documents()->waitForCopy();
    const QString copy = Settings::instance()->autoSaveFilePath;
    QVERIFY(copy.endsWith(QLatin1String("/autoSave/~autosave-secret.tavrin")));
    QVERIFY(QFile::exists(copy));
    QCOMPARE(QFile::permissions(copy)
                     & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(asksPassword(copy));
    m_window->autoSaves()->removeAutoSaveFile();
}

void TestMainWindowSave::autoSaveLeavesTitleAndChanges()
{
    m_window->saveFileDialogAccepted(folder() + QStringLiteral("/board.tavrin"));
    Settings::instance()->autoSaveLastFilePath.clear();
    m_window->documents()->setDocumentModified(true);
    const QString title = m_window->windowTitle();
    const QString lastSave = Settings::instance()->_lastSavePath;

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

void TestMainWindowSave::folderWithoutWriteAccess_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("missing folder") << "/missing-folder/lesson.tavrin";
    QTest::newRow("a file, not a folder") << "plain.txt/lesson.tavrin";
}

void TestMainWindowSave::folderWithoutWriteAccess()
{
    QFETCH(QString, target);
    QFile plain(folder() + QStringLiteral("/plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString file = folder()
                         + (target.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
                         + target;
    m_window->documents()->setDocumentModified(true);
    const QString title = m_window->windowTitle();

    m_window->saveFileDialogAccepted(file);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(m_window->windowTitle(), title);
    QVERIFY(m_window->documents()->isDocumentModified());
    QVERIFY(!m_window->isQuitting());
    const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.first()->text(), QStringLiteral("Warning! No write access to path:\n")
                                              + QFileInfo(file).absolutePath());
}

void TestMainWindowSave::closingWindowDeletesCopy()
{
    m_window->autoSaves()->onTimeout();
    // The copy is written in the background.
    m_window->documents()->waitForCopy();
    QVERIFY(QFile::exists(copyPath()));
    m_window.reset();
    QVERIFY(!QFile::exists(copyPath()));
    QVERIFY(Settings::instance()->autoSaveFilePath.isEmpty());
}

TAVRIN_TEST_MAIN(TestMainWindowSave)
#include "tst_mainwindow_save.moc"
