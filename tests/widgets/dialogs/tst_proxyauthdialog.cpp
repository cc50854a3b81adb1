/*
 * Types into the proxy login, ends it by OK, Cancel or the header, and checks where the
 * credentials went. OK writes them to Settings, whose saveSettings() puts the password in
 * SecretStore and keeps it out of the settings file; the other endings leave Settings as it was,
 * and each ending empties the fields. The last test goes through the whole chain: the network
 * manager's proxy signal reaches the handler, which runs the installed prompt as a modal dialog
 * and fills in the authenticator. The keyboard monitor and the prompt are static hooks, so
 * cleanup() removes them after each test.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/networkproxyhandler.h"
#include "core/secretstore.h"
#include "core/settings.h"
#include "widgets/dialogs/customdialogheader.h"
#include "widgets/dialogs/proxyauthdialog.h"

#include <QAuthenticator>
#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTimer>

#include <functional>

// The proxy login stores what the user types in the settings, whose password goes to the
// keyring, and forgets the fields either way.
class TestProxyAuthDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void okStoresCredentials();
    void cancelKeepsStoredCredentials_data();
    void cancelKeepsStoredCredentials();
    void formAndKeyboard();
    void promptRunsOverTheWindow_data();
    void promptRunsOverTheWindow();

private:
    static QLineEdit *field(QDialog &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(QLatin1String(name));
    }
    // Runs action on the dialog once the prompt shows it.
    void whenShown(const std::function<void(ProxyAuthDialog *)> &action);
};

void TestProxyAuthDialog::initTestCase()
{
    // No keyring in a test: the password is kept for the session, as on a bare machine.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

void TestProxyAuthDialog::init()
{
    // Known values before each test let the cancel tests tell untouched credentials from typed
    // ones, and undo what okStoresCredentials() stored.
    Settings *settings = Settings::instance();
    settings->proxyUserName = QStringLiteral("stored-user");
    settings->proxyPassword = QStringLiteral("stored-pass");
}

void TestProxyAuthDialog::cleanup()
{
    // The monitor installed in formAndKeyboard() captures a local list by reference, and the
    // prompt is tied to a window of its test, so neither may stay installed.
    ProxyAuthDialog::setKeyboardMonitor(nullptr);
    NetworkProxyHandler::setCredentialsPrompt(nullptr);
}

void TestProxyAuthDialog::okStoresCredentials()
{
    // Distinctive enough that finding it in the file or in a log line cannot be chance.
    const QString password = QStringLiteral("Pr0xy-s3cret-4711");
    // Created before the dialog, so the capture is in place while the password is typed, stored
    // and saved.
    LogCapture log;
    ProxyAuthDialog dialog;
    dialog.show();
    QTest::keyClicks(field(dialog, "lE_Name"), QStringLiteral("alice"));
    QTest::keyClicks(field(dialog, "lE_pwd"), password);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pB_Ok")), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    Settings *settings = Settings::instance();
    QCOMPARE(settings->proxyUserName, QStringLiteral("alice"));
    QCOMPARE(settings->proxyPassword, password);
    QVERIFY(field(dialog, "lE_Name")->text().isEmpty());
    QVERIFY(field(dialog, "lE_pwd")->text().isEmpty());

    settings->saveSettings();
    QCOMPARE(SecretStore().read(QStringLiteral("proxyPassword")), password);
    QFile file(settings->settingsPath() + QStringLiteral("settings.data"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // Finding the user name shows that the file was written with these credentials, which gives
    // meaning to the password's absence.
    QVERIFY(saved.contains("alice"));
    QVERIFY(!saved.contains(password.toUtf8()));
    for (const QString &line : log.lines)
        QVERIFY2(!line.contains(password), qPrintable(line));
}

void TestProxyAuthDialog::cancelKeepsStoredCredentials_data()
{
    QTest::addColumn<bool>("viaHeader");
    QTest::newRow("cancel button") << false;
    QTest::newRow("header close") << true;
}

void TestProxyAuthDialog::cancelKeepsStoredCredentials()
{
    QFETCH(bool, viaHeader);
    ProxyAuthDialog dialog;
    dialog.show();
    QTest::keyClicks(field(dialog, "lE_Name"), QStringLiteral("mallory"));
    QTest::keyClicks(field(dialog, "lE_pwd"), QStringLiteral("typed"));
    if (viaHeader) {
        auto *header = dialog.findChild<CustomDialogHeader *>(QStringLiteral("header"));
        QTest::mouseClick(header->closeButton(), Qt::LeftButton);
    } else {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pB_Cancel")),
                          Qt::LeftButton);
    }
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    // The fields are read after the dialog has closed: the object still exists, so text left in it
    // would remain in memory.
    QVERIFY(field(dialog, "lE_Name")->text().isEmpty());
    QVERIFY(field(dialog, "lE_pwd")->text().isEmpty());
    QCOMPARE(Settings::instance()->proxyUserName, QStringLiteral("stored-user"));
    QCOMPARE(Settings::instance()->proxyPassword, QStringLiteral("stored-pass"));
}

void TestProxyAuthDialog::formAndKeyboard()
{
    QList<QPair<QWidget *, bool>> monitored;
    // Has to be installed before the dialog is built, because the constructor makes the call; the
    // list already holds one entry on the next check. The flag is true, so the dialog itself is
    // watched too.
    ProxyAuthDialog::setKeyboardMonitor([&](QWidget *widget, bool alsoSelf) {
        monitored.append({widget, alsoSelf});
    });
    ProxyAuthDialog dialog;
    QCOMPARE(monitored.size(), 1);
    QCOMPARE(monitored.first().first, &dialog);
    QVERIFY(monitored.first().second);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Proxy authentication"));
    QCOMPARE(dialog.findChild<CustomDialogHeader *>(QStringLiteral("header"))->title(),
             QStringLiteral("Proxy authentication"));
    QCOMPARE(field(dialog, "lE_pwd")->echoMode(), QLineEdit::Password);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_AlwaysStackOnTop));
}

// The prompt blocks its caller in a nested event loop, so the test cannot act on the dialog after
// the emit. A timer started beforehand fires inside that loop and looks every 10 ms for a visible
// dialog.
void TestProxyAuthDialog::whenShown(const std::function<void(ProxyAuthDialog *)> &action)
{
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, action] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<ProxyAuthDialog *>(widget);
            if (dialog && dialog->isVisible()) {
                // Stopped before the action runs, so that events handled during the action cannot
                // trigger it a second time. deleteLater() postpones the deletion, since this code
                // runs from the timer's own signal.
                poll->stop();
                poll->deleteLater();
                action(dialog);
                return;
            }
        }
    });
    poll->start(10);
}

void TestProxyAuthDialog::promptRunsOverTheWindow_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestProxyAuthDialog::promptRunsOverTheWindow()
{
    QFETCH(bool, accept);
    Settings settings;
    settings.proxyUserName.clear();
    // Held by pointer so that the test can destroy the window while the prompt is still installed.
    auto window = std::make_unique<QWidget>();
    window->show();
    ProxyAuthDialog::installCredentialsPrompt(window.get());

    QWidget *parentSeen = nullptr;
    bool modalSeen = false;
    // Must be armed before the signal is emitted, since the emit returns only after the dialog has
    // been closed. The captured locals are therefore still alive when the action runs.
    whenShown([&](ProxyAuthDialog *dialog) {
        parentSeen = dialog->parentWidget();
        modalSeen = dialog->isModal();
        field(*dialog, "lE_Name")->setText(QStringLiteral("bob"));
        field(*dialog, "lE_pwd")->setText(QStringLiteral("pw"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(accept ? QStringLiteral("pB_Ok")
                                                                  : QStringLiteral("pB_Cancel")),
                          Qt::LeftButton);
    });
    QNetworkAccessManager manager;
    settings.proxyHandler->attachManager(&manager);
    QAuthenticator auth;
    emit manager.proxyAuthenticationRequired(settings.proxyHandler->proxy, &auth);

    QCOMPARE(parentSeen, window.get());
    QVERIFY(modalSeen);
    // A cancelled dialog leaves the authenticator empty even though both fields had been filled
    // in.
    QCOMPARE(auth.user(), accept ? QStringLiteral("bob") : QString());
    QCOMPARE(auth.password(), accept ? QStringLiteral("pw") : QString());

    // Once the window is gone a request is answered as a cancelled dialog would be.
    window.reset();
    QAuthenticator later;
    // No action is waiting for this request: a modal dialog opening here would have nobody to
    // close it and would block the test.
    emit manager.proxyAuthenticationRequired(settings.proxyHandler->proxy, &later);
    QVERIFY(later.user().isEmpty());
}

TAVRIN_TEST_MAIN(TestProxyAuthDialog)
#include "tst_proxyauthdialog.moc"
