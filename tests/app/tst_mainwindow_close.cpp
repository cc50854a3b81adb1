#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/savefiledialog.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

// Ending the program never loses changes the user did not choose to throw away.
class TestMainWindowClose : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void unmodifiedBoardClosesAtOnce();
    void surpassedNotificationClosesAtOnce();
    void answers_data();
    void answers();
    void failedSaveThenCloseAsksWhere();

private:
    MessageHubEntry *question() const;

    std::unique_ptr<MainWindow> m_window;
};

MessageHubEntry *TestMainWindowClose::question() const
{
    const QString text
            = QStringLiteral("The document has been modified. Do you want to save your changes?");
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries()) {
        if (entry->text() == text)
            return entry;
    }
    return nullptr;
}

void TestMainWindowClose::initTestCase()
{
    Settings::instance()->systemSaveDialog = false;
    m_window = std::make_unique<MainWindow>();
}

void TestMainWindowClose::cleanupTestCase()
{
    m_window.reset();
}

void TestMainWindowClose::init()
{
    Settings::instance()->surpassSaveNotification = false;
    Settings::instance()->saveParameters.clear();
    m_window->documents()->setDocumentModified(false);
    m_window->showNormal();
    QVERIFY(m_window->isVisible());
}

void TestMainWindowClose::unmodifiedBoardClosesAtOnce()
{
    Settings::instance()->mainWindowGeometry.clear();
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());
    QVERIFY(!question());
    // A windowed touch interface keeps its place for the next start.
    QVERIFY(!Settings::instance()->mainWindowGeometry.isEmpty());
}

void TestMainWindowClose::surpassedNotificationClosesAtOnce()
{
    m_window->documents()->setDocumentModified(true);
    Settings::instance()->surpassSaveNotification = true;
    QVERIFY(m_window->close());
    QVERIFY(!question());
}

void TestMainWindowClose::answers_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("rejectDialog");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    // Rows that keep the window open come first: a chosen quit is never taken back.
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << QString() << false << false
                            << false;
    QTest::newRow("save, then cancel the dialog")
            << int(QDialogButtonBox::Save) << QString() << true << false << false;
    // The target fails: the dialog offers another place; backing out of it keeps working.
    QTest::newRow("save into a missing folder, then cancel the dialog")
            << int(QDialogButtonBox::Save) << "/missing/lesson.tavrin" << true << false << false;
    QTest::newRow("save to the target")
            << int(QDialogButtonBox::Save) << "/lesson.tavrin" << false << true << true;
    QTest::newRow("discard") << int(QDialogButtonBox::Discard) << "/discarded.tavrin" << false
                             << true << false;
}

void TestMainWindowClose::answers()
{
    QFETCH(int, button);
    QFETCH(QString, target);
    QFETCH(bool, rejectDialog);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    const QString file
            = target.isEmpty() ? QString() : TestEnvironment::current()->tempBase() + target;
    if (!file.isEmpty())
        Settings::instance()->saveParameters.insert(QStringLiteral("filePath"), file);
    m_window->documents()->setDocumentModified(true);

    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    MessageHubEntry *entry = question();
    QVERIFY(entry);
    QSignalSpy saved(m_window.get(), &MainWindow::documentSaved);
    entry->findChild<QDialogButtonBox *>()
            ->button(QDialogButtonBox::StandardButton(button))
            ->click();
    // The save starts a moment after the answer.
    if (button == QDialogButtonBox::Save && rejectDialog) {
        QTRY_VERIFY(m_window->ownSaveDialog() && m_window->ownSaveDialog()->isVisible());
        if (!file.isEmpty())
            QVERIFY(MessageHubForm::instance()->entries().first()->text().startsWith(
                    QLatin1String("The folder of this lesson no longer exists:\n")));
        m_window->ownSaveDialog()->reject();
        QCOMPARE(saved.count(), 1);
        QVERIFY(!m_window->ownSaveDialog()->isVisible());
    } else if (button == QDialogButtonBox::Save && closes) {
        QTRY_VERIFY(!m_window->isVisible());
    }

    QCOMPARE(!m_window->isVisible(), closes);
    QCOMPARE(m_window->isQuitting(), closes);
    QCOMPARE(m_window->documents()->isDocumentModified(), !closes);
    if (!file.isEmpty())
        QCOMPARE(QFile::exists(file), written);
}

// A save that failed is no trap: closing asks again, and Save lets the user pick a place.
void TestMainWindowClose::failedSaveThenCloseAsksWhere()
{
    const QString folder = TestEnvironment::current()->tempBase();
    QFile plain(folder + QStringLiteral("/plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The earlier rows ended with a chosen quit; backing out of a save dialog takes it back.
    m_window->saveFileDialogRejected();
    QVERIFY(!m_window->isQuitting());
    m_window->documents()->setDocumentModified(true);
    // Not writable even for root: a folder that is a regular file.
    m_window->saveFileDialogAccepted(folder + QStringLiteral("/plain.txt/lesson.tavrin"));
    QVERIFY(m_window->documents()->isDocumentModified());
    QVERIFY(Settings::instance()->saveParameters.value(QStringLiteral("filePath")).isEmpty());

    QVERIFY(!m_window->close());
    MessageHubEntry *entry = question();
    QVERIFY(entry);
    entry->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
    QTRY_VERIFY(m_window->ownSaveDialog() && m_window->ownSaveDialog()->isVisible());
    QVERIFY(m_window->isVisible());
    // Typed before the dialog itself has the keyboard (the question beside it may still have
    // it), a folder of the path stays chosen in its list and Return opens it instead of saving.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->ownSaveDialog()->isActiveWindow(), kConditionDeadlineMs);

    // Another place works, and the program then ends as the user asked.
    const QString elsewhere = folder + QStringLiteral("/elsewhere.tavrin");
    auto *name = m_window->ownSaveDialog()->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->clear();
    QTest::keyClicks(name, elsewhere);
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY(QFile::exists(elsewhere));
    QVERIFY(!m_window->documents()->isDocumentModified());
}

TAVRIN_TEST_MAIN(TestMainWindowClose)
#include "tst_mainwindow_close.moc"
