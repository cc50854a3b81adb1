/*
 * Runs one MainWindow on a theme file that has no icons and checks how messages reach the user.
 * The settings must name that file before the window is built, and the window then stays alive for
 * both tests. Qt Test runs them in declaration order: the first expects the hub hidden and empty,
 * the second leaves a message in it.
 */
#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/crashhandler.h"
#include "core/notification.h"
#include "core/settings.h"
#include "core/theme.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"

#include <QDialogButtonBox>
#include <QFile>

#include <memory>

// The main window sets up the ways the program tells the user things.
class TestMainWindowFeedback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowOwnsTheFeedbackServices();
    void themeResetIsToldThroughTheHub();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowFeedback::initTestCase()
{
    // The user's theme file lost its "Icons" section before the program started.
    const QString path
            = TestEnvironment::current()->tempBase() + QStringLiteral("/broken-theme.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<theme><item name=\"MessageHub\"><font_color>0,0,0</font_color></item></theme>");
    // Closing flushes QFile's buffer, so the whole theme is on disk before the window is built.
    file.close();
    Settings::instance()->themeXml = path;

    m_window = std::make_unique<MainWindow>();
}

void TestMainWindowFeedback::cleanupTestCase()
{
    // Objects still parented to the window are deleted with it, so pointers to them end here.
    m_window.reset();
}

void TestMainWindowFeedback::windowOwnsTheFeedbackServices()
{
    QCOMPARE(CrashHandler::instance()->parent(), m_window.get());
    QCOMPARE(Notification::instance()->parent(), m_window.get());
    MessageHubForm *hub = MessageHubForm::instance();
    QCOMPARE(hub->parentWidget(), m_window.get());
    QVERIFY(!hub->isVisible());
    QVERIFY(hub->entries().isEmpty());
}

void TestMainWindowFeedback::themeResetIsToldThroughTheHub()
{
    // An empty icon shows the broken theme is in use; without this, the last check would prove
    // nothing.
    QVERIFY(Theme::instance()->icon(QStringLiteral("menu_home")).isEmpty());
    // The hub is checked with no wait, so the message must arrive within this call.
    Theme::instance()->checkThemeValidation();

    MessageHubForm *hub = MessageHubForm::instance();
    QVERIFY(hub->isVisible());
    QCOMPARE(hub->entries().size(), 1);
    MessageHubEntry *entry = hub->entries().first();
    QCOMPARE(entry->text(), QStringLiteral("Theme doesn't contain \"Icons\" section.\nTheme was "
                                           "reset to default settings."));
    QVERIFY(!entry->isModalMessage());
    QCOMPARE(hub->windowModality(), Qt::NonModal);
    QCOMPARE(entry->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->standardButtons(),
             QDialogButtonBox::Close);
    // The built-in theme is in force again.
    QVERIFY(!Theme::instance()->icon(QStringLiteral("menu_home")).isEmpty());
}

TAVRIN_TEST_MAIN(TestMainWindowFeedback)
#include "tst_mainwindowfeedback.moc"
