/*
 * Runs the Google Drive source against a local HTTPS server and checks what the user sees in the
 * authorisation window, what is stored and what reaches the log. init() gives each test function a
 * new server, points the account and API hosts in the settings at it and wipes the stored tokens,
 * so a source has to be created after it. serveConsent() sets up the answers of a successful
 * sign-in; a test that wants a refusal serves the same path again afterwards. signedInSource()
 * drives the window to a finished sign-in for tests that start from stored tokens or need a
 * working source.
 */
#include "common/browsercatcher.h"
#include "common/localhttpserver.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/secretstore.h"
#include "core/settings.h"
#include "onlinesources/googledriveauthwidget.h"
#include "onlinesources/googledriveremoteresourcemanager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
const QString kTokenPath = QStringLiteral("/oauth2/v4/token");
const QString kTokenInfoPath = QStringLiteral("/oauth2/v3/tokeninfo");
const QString kFilesPath = QStringLiteral("/drive/v3/files");
const QString kAccess = QStringLiteral("ya29-access-77");
const QString kRefresh = QStringLiteral("1//refresh-88");
// The slash matters: it has to arrive in the token request as %2F, which signInThroughTheWindow()
// looks for in the body.
const QString kCode = QStringLiteral("4/typed-code-99");

QString tokenFilePath()
{
    return Settings::instance()->settingsPath() + QStringLiteral("googledrive.token");
}
} // namespace

// The Google Drive source with its authorisation window over a local HTTPS server: the
// sign-in through the window, a refused code, Cancel, a lost network after a sign-in, and
// downloads asked for back to back.
class TestGoogleDriveRemoteResourceManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void signInThroughTheWindow();
    void refusedCodeClearsTheTokens();
    void cancelEndsTheSignIn();
    void lostNetworkKeepsTheTokens();
    void refusedTokensAskAgainAndAreNeverLogged();
    void downloadsWaitForEachOther();

private:
    void serveConsent();
    std::unique_ptr<GoogleDriveRemoteResourceManager> signedInSource();

    std::unique_ptr<LocalHttpServer> server;
};

void TestGoogleDriveRemoteResourceManager::initTestCase()
{
    // An empty address fails here once, and Qt Test then skips the test functions instead of
    // letting each run into its timeouts.
    LocalHttpServer warmUp(LocalHttpServer::Tls);
    QVERIFY(!warmUp.url(QString()).isEmpty());
}

void TestGoogleDriveRemoteResourceManager::init()
{
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Tls);
    // Must follow the line above: the settings take the address of the new server, and the old one
    // was destroyed by the assignment.
    Settings::instance()->googleAccountsHost = server->hostAndPort();
    Settings::instance()->googleApiHost = server->hostAndPort();
    // A token left from the previous function would let signIn() finish without the window that
    // signedInSource() waits for.
    QFile::remove(tokenFilePath());
    for (const char *name : {"googleAccessToken", "googleRefreshToken", "googleAuthCode"})
        SecretStore().remove(QLatin1String(name));
    QDir(Settings::instance()->tempPath()).removeRecursively();
    QDir().mkpath(Settings::instance()->tempPath());
}

void TestGoogleDriveRemoteResourceManager::serveConsent()
{
    // The first step of a sign-in is answered by a redirect; the address in Location is what the
    // window later opens in the browser. /consent itself needs no answer, as the test compares its
    // address without loading it.
    LocalHttpServer::Answer consent;
    consent.status = 302;
    consent.headers << qMakePair(QByteArray("Location"),
                                 server->url(QStringLiteral("/consent")).toUtf8());
    server->serve(QStringLiteral("/o/oauth2/v2/auth"), consent);
    server->serve(kTokenPath, QJsonDocument(QJsonObject{{QStringLiteral("access_token"), kAccess},
                                                        {QStringLiteral("refresh_token"), kRefresh},
                                                        {QStringLiteral("expires_in"), 3600}})
                                      .toJson());
    server->serve(kTokenInfoPath, QByteArray("{\"expires_in\": 3000}"));
}

void TestGoogleDriveRemoteResourceManager::signInThroughTheWindow()
{
    serveConsent();
    LogCapture log;
    BrowserCatcher browser;
    GoogleDriveRemoteResourceManager source;
    QCOMPARE(source.backendId(), QStringLiteral("gdrv"));
    QVERIFY(source.needsSignIn());
    QSignalSpy signedIn(&source, &RemoteResourceManager::signedIn);
    GoogleDriveAuthWidget *window = source.authWidget();
    source.signIn();
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(window->message(),
             QStringLiteral("Open the browser to allow the application to use your Google Drive."));
    QVERIFY(!window->codeField()->isVisible());
    // FullyDecoded turns escapes back into plain characters, so the colons of redirect_uri compare
    // as written; startsWith() leaves room for parameters after the client id.
    const QString consentRequest = server->requests().first().query.query(QUrl::FullyDecoded);
    QVERIFY(consentRequest.startsWith(
            QStringLiteral("response_type=code&redirect_uri=urn:ietf:wg:oauth:2.0:oob&client_id=")
            + Settings::instance()->googleClientId));

    // The first click opens the consent page and turns the window to code entry; the second,
    // below, sends the typed code.
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(server->url(QStringLiteral("/consent")))});
    QCOMPARE(window->message(), QStringLiteral("Enter the received authorization code."));
    QVERIFY(window->codeField()->isVisible());
    QTest::keyClicks(window->codeField(), kCode);
    QTest::mouseClick(window->okButton(), Qt::LeftButton);
    // wait() counts a signal that arrives while it runs the event loop, so nothing between the
    // second click and this line may run the loop.
    QVERIFY(signedIn.wait(10000));
    QVERIFY(!window->isVisible());
    QVERIFY(server->requests().last().body.contains("code=4%2Ftyped-code-99"));

    QCOMPARE(SecretStore().read(QStringLiteral("googleAccessToken")), kAccess);
    QFile file(tokenFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    // The file is unpacked with qUncompress() and searched for each secret in two encodings:
    // UTF-8, and the two bytes per character that a QString uses in memory. The 15 characters of
    // kCode are thus also looked for as 30 bytes. fromRawData() does not copy, so secret has to
    // outlive the comparison.
    for (const QString &secret : {kAccess, kRefresh, kCode}) {
        QVERIFY(!qUncompress(contents).contains(secret.toUtf8()));
        QVERIFY(!qUncompress(contents).contains(QByteArray::fromRawData(
                reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2)));
        for (const QString &line : qAsConst(log.lines))
            QVERIFY2(!line.contains(secret), qPrintable(line));
    }

    // Next time the stored tokens are verified and no window shows.
    GoogleDriveRemoteResourceManager again;
    QSignalSpy againSignedIn(&again, &RemoteResourceManager::signedIn);
    again.signIn();
    QVERIFY(againSignedIn.wait(10000));
    QVERIFY(!again.authWidget()->isVisible());
    QCOMPARE(server->requests().last().path, kTokenInfoPath);
}

void TestGoogleDriveRemoteResourceManager::refusedCodeClearsTheTokens()
{
    serveConsent();
    server->serve(kTokenPath, QByteArray("{\"error\":\"invalid_grant\"}"), 400);
    GoogleDriveRemoteResourceManager source;
    QSignalSpy failed(&source, &RemoteResourceManager::authorizationFailed);
    source.signIn();
    QTRY_VERIFY(source.authWidget()->isVisible());
    // Jumps to code entry without the first click, so no browser is opened.
    source.authWidget()->setCodeEntry(true);
    QTest::keyClicks(source.authWidget()->codeField(), QStringLiteral("wrong"));
    QTest::mouseClick(source.authWidget()->okButton(), Qt::LeftButton);
    QVERIFY(failed.wait(10000));
    QVERIFY(!source.authWidget()->isVisible());
    // Status 0 is what remains after a refusal; a lost network leaves 2 in
    // lostNetworkKeepsTheTokens().
    QCOMPARE(source.drive()->token().status, 0);
}

void TestGoogleDriveRemoteResourceManager::cancelEndsTheSignIn()
{
    serveConsent();
    GoogleDriveRemoteResourceManager source;
    QSignalSpy failed(&source, &RemoteResourceManager::authorizationFailed);
    source.signIn();
    QTRY_VERIFY(source.authWidget()->isVisible());
    QTest::mouseClick(source.authWidget()->cancelButton(), Qt::LeftButton);
    // Checked without waiting: the click itself has to bring the signal, and exactly once.
    QCOMPARE(failed.size(), 1);
    QVERIFY(!source.authWidget()->isVisible());
}

// Returns null when the window does not show or the sign-in does not finish. QVERIFY cannot be
// used here because it returns without a value on failure, so the callers check the pointer.
std::unique_ptr<GoogleDriveRemoteResourceManager>
TestGoogleDriveRemoteResourceManager::signedInSource()
{
    serveConsent();
    auto source = std::make_unique<GoogleDriveRemoteResourceManager>();
    QSignalSpy signedIn(source.get(), &RemoteResourceManager::signedIn);
    source->signIn();
    if (!QTest::qWaitFor([&] { return source->authWidget()->isVisible(); }, 10000))
        return nullptr;
    source->authWidget()->setCodeEntry(true);
    source->authWidget()->codeField()->setText(kCode);
    QTest::mouseClick(source->authWidget()->okButton(), Qt::LeftButton);
    if (!signedIn.wait(10000))
        return nullptr;
    return source;
}

void TestGoogleDriveRemoteResourceManager::lostNetworkKeepsTheTokens()
{
    {
        // The block destroys this source before the next is created, so the second can know the
        // tokens from storage alone.
        std::unique_ptr<GoogleDriveRemoteResourceManager> source = signedInSource();
        QVERIFY(source);
    }
    server->stop();
    GoogleDriveRemoteResourceManager source;
    QSignalSpy errors(&source, &RemoteResourceManager::searchError);
    QSignalSpy failed(&source, &RemoteResourceManager::authorizationFailed);
    source.signIn();
    QVERIFY(errors.wait(10000));
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Google Drive cannot be reached"));
    QVERIFY(failed.isEmpty());
    QVERIFY(!source.authWidget()->isVisible());
    QCOMPARE(source.drive()->token().status, 2);
    QCOMPARE(SecretStore().read(QStringLiteral("googleAccessToken")), kAccess);

    // A listing lost the same way ends the panel's wait too.
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    // The spy still holds the first error, so the wait below succeeds on a new one alone.
    source.loadDir(QString(), 12);
    QVERIFY(errors.wait(10000));
    QVERIFY(pages.isEmpty());
}

void TestGoogleDriveRemoteResourceManager::refusedTokensAskAgainAndAreNeverLogged()
{
    {
        std::unique_ptr<GoogleDriveRemoteResourceManager> source = signedInSource();
        QVERIFY(source);
    }
    // The stored token is refused, and so is its renewal: the teacher must sign in again.
    server->serve(kTokenInfoPath, QByteArray("{\"error\":\"invalid_token\"}"), 400);
    server->serve(kTokenPath, QByteArray("{\"error\":\"invalid_grant\"}"), 400);
    LogCapture log;
    GoogleDriveRemoteResourceManager source;
    QSignalSpy failed(&source, &RemoteResourceManager::authorizationFailed);
    source.signIn();
    QVERIFY(failed.wait(10000));
    QVERIFY(log.contains(QStringLiteral("OAuth2: invalid token: invalid_token")));
    QCOMPARE(source.drive()->token().status, 0);
    // A refusal wipes the stored tokens as well, whereas a lost network leaves them in the store.
    QVERIFY(SecretStore().read(QStringLiteral("googleRefreshToken")).isEmpty());
    for (const QString &secret : {kAccess, kRefresh, kCode}) {
        for (const QString &line : qAsConst(log.lines))
            QVERIFY2(!line.contains(secret), qPrintable(line));
    }
}

void TestGoogleDriveRemoteResourceManager::downloadsWaitForEachOther()
{
    std::unique_ptr<GoogleDriveRemoteResourceManager> source = signedInSource();
    QVERIFY(source);
    LocalHttpServer::Answer first;
    first.body = QByteArray("first file");
    // The delay makes the order visible: if both downloads ran at once, "two" would finish first
    // and the contents would come out reversed.
    first.delay = 200;
    server->serve(QStringLiteral("/download/drive/v3/files/one"), first);
    server->serve(QStringLiteral("/download/drive/v3/files/two"), QByteArray("second file"));
    QSignalSpy complete(source.get(), &RemoteResourceManager::downloadComplete);
    source->downloadFile(QStringLiteral("one"), QString(), 0);
    source->downloadFile(QStringLiteral("two"), QString(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 2, kConditionDeadlineMs);
    // Leaves time for a surplus report, which would raise the count above 2.
    QTest::qWait(100);
    QCOMPARE(complete.size(), 2);
    QStringList contents;
    for (const QList<QVariant> &report : qAsConst(complete)) {
        QVERIFY(report.at(1).toBool());
        QFile file(report.at(0).toString());
        QVERIFY(file.open(QIODevice::ReadOnly));
        contents << QString::fromUtf8(file.readAll());
    }
    QCOMPARE(contents, QStringList({QStringLiteral("first file"), QStringLiteral("second file")}));
}

TAVRIN_TEST_MAIN(TestGoogleDriveRemoteResourceManager)
#include "tst_googledriveremoteresourcemanager.moc"
