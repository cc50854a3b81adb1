// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/browsercatcher.h"
#include "common/localhttpserver.h"
#include "common/mainwindowrig.h"
#include "common/resourcebankrig.h"
#include "common/resourcebankwindow.h"
#include "common/testenvironment.h"
#include "common/toasts.h"
#include "core/notification.h"
#include "core/secretstore.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "onlinesources/googledriveauthwidget.h"
#include "onlinesources/googledriveremoteresourcemanager.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "resources/resourcecontroller.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace MainWindowRig;
using namespace ResourceBankRig;

namespace {
// One entry of the service's file list. The type alone tells a folder from a file: folders carry
// application/vnd.google-apps.folder, pictures image/png.
QJsonObject driveItem(const QString &id, const QString &name, const QString &type)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("mimeType"), type}};
}
} // namespace

// The Google Drive source on the real window against a local server speaking the service's
// interface: the left handle, Remote and the Google Drive button, the authorisation window
// with the browser and a typed code, the folders and tiles, a file put on the page, Sign out,
// and Cancel in the window from the classic bar.
class TestMainWindowGoogleDrive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void signInBrowseAndPlaceAFile();
    void cancelFromTheClassicBar();
    void comingBackAsksNothing();
    void keptSignInComesBackOnTheNextStart();

private:
    // Gives the server its answers for sign-in, browsing and download. Call it before the source
    // is tapped; the server must live as long as the test talks to it.
    void serve(LocalHttpServer &server);

    // Declared before the window and so destroyed after it: the folder that HOME points to is
    // still there while the window closes.
    QTemporaryDir home;
    // Opened anew by each test and destroyed in cleanup(), also when a test stops halfway.
    std::unique_ptr<MainWindow> window;
};

void TestMainWindowGoogleDrive::initTestCase()
{
    // From here on, whatever looks up the home or configuration folder through the environment
    // finds the temporary one, not that of the user running the tests.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    // The program registers the same maker at start-up.
    ResourceController::registerSource(ResourceController::GOOGLE_DRIVE,
                                       [] { return new GoogleDriveRemoteResourceManager; });
    // Tries out a TLS server before the tests depend on one. A failure here skips all of them,
    // instead of letting each run into its timeouts.
    LocalHttpServer warmUp(LocalHttpServer::Tls);
    QVERIFY(!warmUp.url(QString()).isEmpty());
}

void TestMainWindowGoogleDrive::cleanup()
{
    // Runs after the test function has returned, so the test's local server is already gone while
    // the window still stands. Notifications are cleared last, so that none reaches the next test.
    window.reset();
    Notification::instance()->removeAll();
}

// Answers follow the order of use: the authorisation address, the token exchange, the folder
// lists, each file's details, the shared thumbnail and one download. Several of them contain
// addresses on this same server, taken from server.url().
void TestMainWindowGoogleDrive::serve(LocalHttpServer &server)
{
    // The authorisation address answers with a redirect to /consent. That page itself has no
    // answer here, since a test only compares the address handed to the browser and never loads
    // it.
    LocalHttpServer::Answer consent;
    consent.status = 302;
    consent.headers << qMakePair(QByteArray("Location"),
                                 server.url(QStringLiteral("/consent")).toUtf8());
    server.serve(QStringLiteral("/o/oauth2/v2/auth"), consent);
    // The answer does not depend on the code sent, so a test may type any code. The access token
    // is given as good for 3600 seconds, an hour, which outlasts a test.
    server.serve(
            QStringLiteral("/oauth2/v4/token"),
            QByteArray("{\"access_token\":\"a1\",\"refresh_token\":\"r1\",\"expires_in\":3600}"));
    // One address lists every folder, so the answer is worked out per request from the query's
    // "q". If it mentions fold1, the list is p1, p2, p3 and the folder Trips: three tiles.
    // Otherwise it is the top level: the folder Pictures with a.png and b.png, two tiles. The tile
    // counts in the tests rest on these numbers. A query for fold2 would get the top level too, as
    // it does not mention fold1.
    server.respond(QStringLiteral("/drive/v3/files"), [](const LocalHttpServer::Request &request) {
        const bool inside = request.query.queryItemValue(QStringLiteral("q")).contains("fold1");
        QJsonArray items;
        if (inside) {
            for (const QString &id :
                 {QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")})
                items.append(
                        driveItem(id, id + QStringLiteral(".png"), QStringLiteral("image/png")));
            items.append(driveItem(QStringLiteral("fold2"), QStringLiteral("Trips"),
                                   QStringLiteral("application/vnd.google-apps.folder")));
        } else {
            items.append(driveItem(QStringLiteral("fold1"), QStringLiteral("Pictures"),
                                   QStringLiteral("application/vnd.google-apps.folder")));
            items.append(driveItem(QStringLiteral("r1"), QStringLiteral("a.png"),
                                   QStringLiteral("image/png")));
            items.append(driveItem(QStringLiteral("r2"), QStringLiteral("b.png"),
                                   QStringLiteral("image/png")));
        }
        LocalHttpServer::Answer answer;
        answer.body = QJsonDocument(QJsonObject{{QStringLiteral("files"), items}}).toJson();
        return answer;
    });
    // All five files share one thumbnail address. The file name in the details is made from the
    // id, so r1 is r1.png here although the list calls it a.png.
    const QString thumbnail = server.url(QStringLiteral("/thumb"));
    for (const QString &id : {QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3"),
                              QStringLiteral("r1"), QStringLiteral("r2")})
        server.serve(QStringLiteral("/drive/v3/files/") + id,
                     QJsonDocument(QJsonObject{{QStringLiteral("thumbnailLink"), thumbnail},
                                               {QStringLiteral("originalFilename"),
                                                QString(id + QStringLiteral(".png"))}})
                             .toJson());
    LocalHttpServer::Answer icon;
    // The thumbnail and the file itself differ in colour and size, 24 by 24 blue against 60 by 40
    // red, so the two can be told apart.
    icon.body = pngBytes(Qt::darkBlue, QSize(24, 24));
    icon.headers << qMakePair(QByteArray("Content-Type"), QByteArray("image/png"));
    server.serve(QStringLiteral("/thumb"), icon);
    LocalHttpServer::Answer file;
    file.body = pngBytes(Qt::darkRed, QSize(60, 40));
    // Slow enough for the progress window to be seen.
    file.delay = 400;
    // Only p1 has contents to download. A test that puts another file on the page needs an answer
    // added for it here.
    server.serve(QStringLiteral("/download/drive/v3/files/p1"), file);
}

// The whole path in one run, each step starting from the state the last one left: sign in, open a
// folder, place a file, sign out. Signing out at the end also means the next test, which does not
// register the source again, meets the sign-in window.
void TestMainWindowGoogleDrive::signInBrowseAndPlaceAFile()
{
    LocalHttpServer server(LocalHttpServer::Tls);
    serve(server);
    Settings *settings = Settings::instance();
    // Both hosts lead to the one local server, which can serve sign-in and files together because
    // their paths differ. They are set before the source is first tapped, so no request goes to
    // the real service.
    settings->googleAccountsHost = server.hostAndPort();
    settings->googleApiHost = server.hostAndPort();

    prepareSettings(false);
    settings->isVisibleCollectionRemoteRBEntry = true;
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    // A reference into the dialog, good only as long as the window that holds the dialog.
    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceGoogleDrive->isVisible());

    // Created before the tap, so that an address the program opens is caught here and does not
    // start a real browser. It keeps each one, which lets the test count them.
    BrowserCatcher browser;
    tap(form.sourceGoogleDrive);
    // Checked without waiting: the loading sign must already be up when the tap returns.
    QVERIFY(loadingShown(bank));
    auto *source = qobject_cast<GoogleDriveRemoteResourceManager *>(
            ResourceController::instance()->remoteManager(ResourceController::GOOGLE_DRIVE));
    // The cast gives null if another kind of source is registered under this id, and the lines
    // below would then read through a null pointer.
    QVERIFY(source);
    GoogleDriveAuthWidget *authWindow = source->authWidget();
    QTRY_VERIFY_WITH_TIMEOUT(authWindow->isVisible(), kConditionDeadlineMs);
    QVERIFY(QTest::qWaitForWindowExposed(authWindow, kConditionDeadlineMs));
    QCOMPARE(authWindow->message(),
             QStringLiteral("Open the browser to allow the application to use your Google Drive."));
    // The OK button serves twice. The first press opens the browser, after which the code field
    // appears; the second press sends the code typed there.
    QTest::mouseClick(authWindow->okButton(), Qt::LeftButton);
    QTRY_COMPARE(browser.opened.size(), 1);
    // The browser gets the target of the redirect, not the authorisation address, so the program
    // asks that address itself and passes on the Location it is given.
    QCOMPARE(browser.opened.first(), QUrl(server.url(QStringLiteral("/consent"))));
    QTRY_VERIFY(authWindow->codeField()->isVisible());
    authWindow->codeField()->setFocus();
    QTest::keyClicks(authWindow->codeField(), QStringLiteral("4/code"));
    QTest::mouseClick(authWindow->okButton(), Qt::LeftButton);

    // Signed in: the top folders and the first page of tiles.
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 2, kConditionDeadlineMs);
    QVERIFY(!authWindow->isVisible());
    QTRY_VERIFY(!loadingShown(bank));
    QCOMPARE(form.remoteDirs->count(), 1);
    QCOMPARE(form.remoteDirs->item(0)->text(), QStringLiteral("Pictures"));
    QVERIFY(form.signOut->isVisible());

    QListWidgetItem *pictures = form.remoteDirs->item(0);
    // Item rectangles are in the viewport's coordinates, and the viewport is also the widget that
    // takes the list's mouse events, so the double click goes there and not to the list itself.
    const QPoint at = form.remoteDirs->visualItemRect(pictures).center();
    QTest::mouseDClick(form.remoteDirs->viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 3, kConditionDeadlineMs);
    // Inside a folder the list begins with the way back up, so Trips comes second. Items are
    // fetched by index again, not through the pointer taken before the folder was opened.
    QCOMPARE(form.remoteDirs->item(0)->text(), QStringLiteral(".."));
    QCOMPARE(form.remoteDirs->item(1)->text(), QStringLiteral("Trips"));
    // The first tile is p1, the one file the server can deliver. Its path is the source's prefix
    // "gdrv>" followed by the file's id.
    CustomResourceFileWidget *tile = bank->tiles().first();
    QCOMPARE(tile->path(), QStringLiteral("gdrv>p1"));
    // The thumbnail takes requests of its own after the tile appears, so the picture is looked at
    // only once loading has ended.
    QTRY_VERIFY(!tile->isLoading());
    QVERIFY(!tile->picture().isNull());

    BPage *page = window->documents()->document()->currentPage();
    // Taken before anything is added, so the check below holds whatever the page already contains.
    const int objects = page->objects().size();
    tap(tile->iconWidget());
    // Adding works on checked tiles, so the check mark must be there before the button is tapped.
    QTRY_VERIFY(tile->isChecked());
    tap(form.buttonAddToDocument);
    // The order matters: the progress window is looked for first, while the delayed download still
    // runs, then the new object, then the end of the progress window.
    QTRY_VERIFY(progressShown());
    QTRY_COMPARE_WITH_TIMEOUT(page->objects().size(), objects + 1, kConditionDeadlineMs);
    // A new object goes to the end of the page's list, so the last one must be the picture.
    QVERIFY(dynamic_cast<BImage *>(page->objects().last()));
    QTRY_VERIFY(!progressShown());

    tap(form.signOut);
    QTRY_VERIFY(bank->tiles().isEmpty());
    // Empty tiles alone would not show that the sign-in is gone, so the token held by the source
    // is checked as well.
    QCOMPARE(source->drive()->token().status, 0);
}

// Cancel is pressed before the browser would be opened, so this test needs no catcher for it.
void TestMainWindowGoogleDrive::cancelFromTheClassicBar()
{
    LocalHttpServer server(LocalHttpServer::Tls);
    serve(server);
    Settings *settings = Settings::instance();
    settings->googleAccountsHost = server.hostAndPort();
    settings->googleApiHost = server.hostAndPort();

    prepareSettings(true);
    settings->isVisibleCollectionRemoteRBEntry = true;
    // A narrow window keeps the bank's item in the bar's "More..." row.
    window = std::make_unique<MainWindow>();
    window->showNormal();
    window->resize(900, 1300);
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    ClassicMenu *bar = window->classicBar();
    // The bank belongs to the touch menu even when the classic bar is in use; the bar's item shows
    // that same dialog.
    ResourceBankDialog *bank = window->touchMenu()->resourceBankDialog();
    CustomWidget *more = bar->item(QStringLiteral("More..."));
    QVERIFY(more && more->isVisible());
    clickThroughWindow(more);
    QTRY_VERIFY(bar->moreDialog()->isVisible());
    clickThroughWindow(bar->item(QStringLiteral("Resource Bank")));
    // The dialog slides in. A tap is aimed at where a button is at that moment, so the movement
    // has to end first.
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());

    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceGoogleDrive->isVisible());
    tap(form.sourceGoogleDrive);
    auto *source = qobject_cast<GoogleDriveRemoteResourceManager *>(
            ResourceController::instance()->remoteManager(ResourceController::GOOGLE_DRIVE));
    QVERIFY(source);
    QTRY_VERIFY_WITH_TIMEOUT(source->authWidget()->isVisible(), kConditionDeadlineMs);
    QVERIFY(loadingShown(bank));
    QVERIFY(QTest::qWaitForWindowExposed(source->authWidget(), kConditionDeadlineMs));
    QTest::mouseClick(source->authWidget()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!source->authWidget()->isVisible());
    // Closing the window is not enough: the bank must also give up waiting, or it would stay under
    // its loading sign.
    QTRY_VERIFY(!loadingShown(bank));
}

// Signs in once, leaves for My Items and returns. The proof is in the counts at the end: the
// server and the catcher are local to this test, so each count starts at zero and the one sign-in
// must leave it at one.
void TestMainWindowGoogleDrive::comingBackAsksNothing()
{
    LocalHttpServer server(LocalHttpServer::Tls);
    serve(server);
    Settings *settings = Settings::instance();
    settings->googleAccountsHost = server.hostAndPort();
    settings->googleApiHost = server.hostAndPort();
    // Registering again has the source made anew, so this test does not go on with the one whose
    // sign-in was cancelled before.
    ResourceController::registerSource(ResourceController::GOOGLE_DRIVE,
                                       [] { return new GoogleDriveRemoteResourceManager; });

    prepareSettings(false);
    settings->isVisibleCollectionRemoteRBEntry = true;
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceGoogleDrive->isVisible());
    BrowserCatcher browser;
    tap(form.sourceGoogleDrive);
    auto *source = qobject_cast<GoogleDriveRemoteResourceManager *>(
            ResourceController::instance()->remoteManager(ResourceController::GOOGLE_DRIVE));
    QVERIFY(source);
    GoogleDriveAuthWidget *authWindow = source->authWidget();
    QTRY_VERIFY_WITH_TIMEOUT(authWindow->isVisible(), kConditionDeadlineMs);
    QVERIFY(QTest::qWaitForWindowExposed(authWindow, kConditionDeadlineMs));
    QTest::mouseClick(authWindow->okButton(), Qt::LeftButton);
    QTRY_VERIFY(authWindow->codeField()->isVisible());
    authWindow->codeField()->setFocus();
    QTest::keyClicks(authWindow->codeField(), QStringLiteral("4/code"));
    QTest::mouseClick(authWindow->okButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 2, kConditionDeadlineMs);
    QTRY_VERIFY(!authWindow->isVisible());

    // My Items and back: the folder, its tiles and Sign out again, the window not shown.
    tap(form.buttonMyResource);
    // Waits until the bank has really changed over; otherwise the way back would be tested without
    // ever having left.
    QTRY_VERIFY(form.buttonMyResource->isChecked());
    // Either will do on My Items: a folder list that is empty, or one that is hidden with its
    // entries still in it.
    QVERIFY(form.remoteDirs->count() == 0 || !form.remoteDirs->isVisible());
    tap(form.buttonRemoteResources);
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 2, kConditionDeadlineMs);
    QTRY_VERIFY(!loadingShown(bank));
    QCOMPARE(form.remoteDirs->count(), 1);
    QCOMPARE(form.remoteDirs->item(0)->text(), QStringLiteral("Pictures"));
    QVERIFY(form.signOut->isVisible());
    QVERIFY(!authWindow->isVisible());
    // Still the one address from the sign-in above. A second entry would mean that coming back had
    // asked the teacher again.
    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(server.hits(QStringLiteral("/o/oauth2/v2/auth")), 1);
}

// Plays two starts of the program within one process. The first signs in and leaves its token
// behind; then window and source are replaced, and the second start must reach the same folder
// with the kept token alone.
void TestMainWindowGoogleDrive::keptSignInComesBackOnTheNextStart()
{
    LocalHttpServer server(LocalHttpServer::Tls);
    serve(server);
    Settings *settings = Settings::instance();
    settings->googleAccountsHost = server.hostAndPort();
    settings->googleApiHost = server.hostAndPort();
    // A kept token is checked with the service before it is used again.
    server.serve(QStringLiteral("/oauth2/v3/tokeninfo"), QByteArray("{\"expires_in\":\"3000\"}"));
    // Nothing kept from the tests before: the first start has to sign in.
    QFile::remove(settings->settingsPath() + QStringLiteral("googledrive.token"));
    // Done before the source is registered and first used, so that it finds no earlier sign-in to
    // take up.
    SecretStore::resetSession();
    ResourceController::registerSource(ResourceController::GOOGLE_DRIVE,
                                       [] { return new GoogleDriveRemoteResourceManager; });

    // The first start: the teacher signs in.
    prepareSettings(false);
    settings->isVisibleCollectionRemoteRBEntry = true;
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    // The form is asked for through the dialog each time here, as this dialog does not last to the
    // end of the test.
    tap(bank->form().buttonRemoteResources);
    QTRY_VERIFY(bank->form().sourceGoogleDrive->isVisible());
    BrowserCatcher browser;
    tap(bank->form().sourceGoogleDrive);
    auto *source = qobject_cast<GoogleDriveRemoteResourceManager *>(
            ResourceController::instance()->remoteManager(ResourceController::GOOGLE_DRIVE));
    QVERIFY(source);
    GoogleDriveAuthWidget *authWindow = source->authWidget();
    QTRY_VERIFY_WITH_TIMEOUT(authWindow->isVisible(), kConditionDeadlineMs);
    QVERIFY(QTest::qWaitForWindowExposed(authWindow, kConditionDeadlineMs));
    QTest::mouseClick(authWindow->okButton(), Qt::LeftButton);
    QTRY_VERIFY(authWindow->codeField()->isVisible());
    authWindow->codeField()->setFocus();
    QTest::keyClicks(authWindow->codeField(), QStringLiteral("4/code"));
    QTest::mouseClick(authWindow->okButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 2, kConditionDeadlineMs);

    // The next start: a new window and a source made afresh from what was kept.
    window.reset();
    // The window is gone by now, so nothing on screen still uses the old source when a new one
    // takes its place. The pointers source and authWindow belong to the first start and are not
    // used below this point.
    ResourceController::registerSource(ResourceController::GOOGLE_DRIVE,
                                       [] { return new GoogleDriveRemoteResourceManager; });
    auto *again = qobject_cast<GoogleDriveRemoteResourceManager *>(
            ResourceController::instance()->remoteManager(ResourceController::GOOGLE_DRIVE));
    QVERIFY(again);
    prepareSettings(false);
    settings->isVisibleCollectionRemoteRBEntry = true;
    // The variable is given the new window's dialog; the one it held went with the first window.
    bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceGoogleDrive->isVisible());
    tap(form.sourceGoogleDrive);
    // The same two tiles as after signing in, this time with no button pressed in a sign-in window
    // and no code typed.
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 2, kConditionDeadlineMs);
    QTRY_VERIFY(!loadingShown(bank));
    QCOMPARE(form.remoteDirs->count(), 1);
    QCOMPARE(form.remoteDirs->item(0)->text(), QStringLiteral("Pictures"));
    QVERIFY(form.signOut->isVisible());
    // No sign-in window, no browser and no new consent were needed.
    QVERIFY(!again->authWidget() || !again->authWidget()->isVisible());
    // Catcher and server have lived through both starts, so these counts cover both, and the
    // single hit of each kind is the first start's.
    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(server.hits(QStringLiteral("/o/oauth2/v2/auth")), 1);
    // One hit also rules out that the second start fetched a new token from this address: the kept
    // one, reported as good for another 3000 seconds, is used as it is.
    QCOMPARE(server.hits(QStringLiteral("/oauth2/v4/token")), 1);
}

TAVRIN_TEST_MAIN(TestMainWindowGoogleDrive)
#include "tst_mainwindow_googledrive.moc"
