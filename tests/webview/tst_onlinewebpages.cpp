/*
 * Serves small imitations of the SMART search page and the ClassFlow sign-in page from a local
 * HTTP server and lets the resource managers work on them through the real engine. The managers
 * get their page windows from the maker set in WebScenePages, so initTestCase() installs one
 * backed by the plugin before any test runs. init() then gives each data row a fresh server and an
 * empty temporary folder, and the test adds its own pages and points the host settings at that
 * server. Results are read from the managers' signals, and the server's hit counts show which
 * addresses were really requested.
 */
#include "common/localhttpserver.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "onlinesources/classflowremoteresourcemanager.h"
#include "onlinesources/smartremoteresourcemanager.h"
#include "resources/webscenepages.h"
#include "webview/webviewloader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {
// Taken from the system's package: initTestCase() stops the whole run when it is absent, and
// init() serves its content as /jquery.js, which the fixture pages' own scripts need.
const char kJQuery[] = "/usr/share/javascript/jquery/jquery.min.js";

// A real PNG made in memory, so that the test can decode the thumbnail again and not merely see
// that some file arrived.
QByteArray picture()
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// With late set, the list starts empty and a timer fills it after 600 ms, so a reader that looks
// only once, when the page has loaded, finds no results. The markup of the results uses single
// quotes throughout because the late variant puts it inside a double-quoted script string.
QByteArray searchSite(bool late)
{
    const QByteArray results = "<div class='search-result-title'><a href='#'>Cat</a></div>"
                               "<div class='search-resource-container asset'><div class='images'>"
                               "<img src='/thumbs/cat.png'></div><div class='dlLinks'>"
                               "<a class='download' href='/files/cat.png'>get</a></div></div>"
                               "<div class='search-result-title'><a href='#'>Dog</a></div>"
                               "<div class='search-resource-container asset'><div class='images'>"
                               "<img src='/thumbs/dog.png'></div><div class='dlLinks'>"
                               "<a class='download' href='/files/dog.PNG'>get</a></div></div>";
    // The count stands outside the list and is there from the start in both variants, so its
    // presence does not mean that the results are there too. Its thousands comma has to be
    // dropped: "1,234" is expected as 1234.
    QByteArray page = "<html><head><script src='/jquery.js'></script></head><body>"
                      "<div id='search-counts'>1,234 results</div><div id='list'>";
    if (!late)
        page += results;
    // The frame's address is never served; it is there so that a request for it would show in the
    // hit count.
    page += "</div><iframe src='/frame.html'></iframe>";
    if (late)
        page += "<script>setTimeout(function(){$('#list').html(\"" + results
                + "\");}, 600);</script>";
    return page + "</body></html>";
}

// The site's teacher sign-in: the right password leads to the home page with its search
// field, a wrong one shows the error line.
QByteArray signInSite()
{
    return "<html><head><script src='/jquery.js'></script></head><body>"
           "<input name='account'><input name='password' type='password'>"
           "<button class='auth-button teach' data-bind='click: login'>Sign in</button>"
           "<p class='error-message' style='display:none'>Wrong account</p>"
           "<script>$('button.auth-button.teach').click(function(){"
           "if ($(\"input[name='account']\").val() == 'teacher@school.example' && "
           "$(\"input[name='password']\").val() == 'right\"pass\\\\') "
           "window.location = '/classflow/home'; else $('p.error-message').show();});</script>"
           "</body></html>";
}
} // namespace

// The online sources' web pages in the real engine, loaded through the browser plugin beside
// the program: the SMART Exchange search page read by its script, and the ClassFlow sign-in
// page filled in and sent.
class TestOnlineWebPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void smartSearchReadsTheSite_data();
    void smartSearchReadsTheSite();
    void classFlowSignIn_data();
    void classFlowSignIn();
    void missingPluginEndsTheSearch();

private:
    // Replaced by init() before every data row, so pages served and hits counted for one row do
    // not reach the next.
    std::unique_ptr<LocalHttpServer> server;
};

void TestOnlineWebPages::initTestCase()
{
    QVERIFY2(QFile::exists(QString::fromLatin1(kJQuery)), "needs libjs-jquery");
    // The loader is static, so it is made at the first request and then serves all later pages of
    // this process. A failure is passed on as a null window together with the loader's text in
    // error.
    WebScenePages::setMaker([](const QUrl &scene, QObject **root, QString *error) {
        static WebViewLoader loader(QStringLiteral(TAVRIN_PROGRAM_DIR));
        QWindow *page = loader.createScenePage(scene, root);
        if (!page)
            *error = loader.errorString();
        return page;
    });
}

void TestOnlineWebPages::init()
{
    server = std::make_unique<LocalHttpServer>();
    QFile jquery(QString::fromLatin1(kJQuery));
    QVERIFY(jquery.open(QIODevice::ReadOnly));
    LocalHttpServer::Answer script;
    script.body = jquery.readAll();
    script.headers.append(
            qMakePair(QByteArray("Content-Type"), QByteArray("application/javascript")));
    server->serve(QStringLiteral("/jquery.js"), script);
    server->serve(QStringLiteral("/thumbs/cat.png"), picture());
    // Emptied so that a thumbnail saved for an earlier row cannot pass for one fetched in this
    // row.
    QDir(Settings::instance()->tempPath()).removeRecursively();
    QDir().mkpath(Settings::instance()->tempPath());
}

void TestOnlineWebPages::smartSearchReadsTheSite_data()
{
    QTest::addColumn<bool>("late");
    QTest::newRow("results at once") << false;
    QTest::newRow("results filled in later") << true;
}

void TestOnlineWebPages::smartSearchReadsTheSite()
{
    QFETCH(bool, late);
    LocalHttpServer::Answer site;
    site.body = searchSite(late);
    site.headers.append(
            qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=utf-8")));
    server->serve(QStringLiteral("/search.html"), site);
    Settings::instance()->smartExchangeHost = server->hostAndPort();
    SMARTRemoteResourceManager source;
    // The spies are attached before the request, so that no signal can be missed.
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    QSignalSpy counts(&source, &RemoteResourceManager::searchResultsCountKnown);
    QSignalSpy errors(&source, &RemoteResourceManager::searchError);
    source.reset();
    source.setSearchQuery(QStringLiteral("a b"));
    // The fixture site has one usable result a page: a page of one needs one site page.
    source.requestPagedResults(0, 1);
    // An error ends the wait as well, so that a failed search shows its message in the next check
    // instead of running into the 30 second limit.
    QTRY_VERIFY_WITH_TIMEOUT(!pages.isEmpty() || !errors.isEmpty(), 30000);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
    QCOMPARE(counts.last().at(0).toInt(), 1234);
    const auto found = pages.first().at(0).value<RemoteResourcesVector>();
    // The upper-case suffix is no kind the program opens.
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().title, QStringLiteral("Cat"));
    // The page gives only the relative /files/cat.png; the manager has to complete it with the
    // site's host.
    QCOMPARE(found.first().url, server->url(QStringLiteral("/files/cat.png")));
    // QImage is null when the file cannot be read or decoded, so this proves that the thumbnail
    // lies on disk as a usable picture.
    QVERIFY(!QImage(found.first().iconPath).isNull());
    // The space in the query "a b" must arrive encoded as %20.
    QCOMPARE(source.pageUrl(), server->url(QStringLiteral("/search.html?q=a%20b")));
    // One hit also for the late row: the manager waits for the results within the loaded page and
    // does not fetch it again.
    QCOMPARE(server->hits(QStringLiteral("/search.html")), 1);
    // The page's frame was taken out before the engine saw it.
    QCOMPARE(server->hits(QStringLiteral("/frame.html")), 0);
}

void TestOnlineWebPages::classFlowSignIn_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    // Both passwords hold a double quote, and the accepted one ends in a backslash. These
    // characters would end or escape a script string, so the sign-in succeeds only when the
    // password reaches the field unchanged.
    QTest::newRow("refused") << QStringLiteral("wrong\"pass") << false;
    QTest::newRow("accepted") << QStringLiteral("right\"pass\\") << true;
}

void TestOnlineWebPages::classFlowSignIn()
{
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    LocalHttpServer::Answer login;
    login.body = signInSite();
    login.headers.append(
            qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=utf-8")));
    // The part of an address after # is not sent to a server, so /classflow/#!/login/teacher
    // arrives as a request for /classflow/.
    server->serve(QStringLiteral("/classflow/"), login);
    LocalHttpServer::Answer home;
    // The search field is what sets this page apart from the sign-in page; the wrong password
    // never leads here.
    home.body = "<html><head><script src='/jquery.js'></script></head><body>"
                "<div class='cf-searchfield'><input></div></body></html>";
    home.headers.append(
            qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=utf-8")));
    server->serve(QStringLiteral("/classflow/home"), home);
    Settings *settings = Settings::instance();
    // The sign-in page is on the site itself; the account is the settings'.
    settings->classFlowWebHost = server->hostAndPort();
    settings->classFlowAccount = QStringLiteral("teacher@school.example");
    settings->classFlowPassword = password;

    ClassFlowRemoteResourceManager source;
    QSignalSpy signedIn(&source, &RemoteResourceManager::signedIn);
    QSignalSpy refused(&source, &RemoteResourceManager::authorizationFailed);
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    QSignalSpy counts(&source, &RemoteResourceManager::searchResultsCountKnown);
    LogCapture log;
    // The page's root object is read right after this, so the QML has to be set up first; the
    // address must then be replaced before signIn() is called.
    QVERIFY(source.initQml());
    const QString address = source.signInPageRoot()->property("loginUrl").toString();
    QCOMPARE(address, QStringLiteral("https://") + server->hostAndPort()
                              + QStringLiteral("/classflow/#!/login/teacher"));
    // The engine trusts only the system's authorities, so the fixture site is plain HTTP.
    source.signInPageRoot()->setProperty(
            "loginUrl", server->url(QStringLiteral("/classflow/#!/login/teacher")));
    source.signIn();
    QTRY_VERIFY_WITH_TIMEOUT(!signedIn.isEmpty() || !refused.isEmpty(), 30000);
    // Exactly one of the two signals may come, and only once: 1 and 0 when accepted, 0 and 1 when
    // refused.
    QCOMPARE(signedIn.count(), accepted ? 1 : 0);
    QCOMPARE(refused.count(), accepted ? 0 : 1);
    // Signing in alone finds nothing: both outcomes report a count of 0 and deliver one empty
    // page.
    QCOMPARE(counts.last().at(0).toInt(), 0);
    QCOMPARE(pages.count(), 1);
    QVERIFY(pages.first().at(0).value<RemoteResourcesVector>().isEmpty());
    // The log may tell that a sign-in was tried, but the password must not appear in it.
    QVERIFY(log.contains(QStringLiteral("Login string: ")));
    QVERIFY(!log.contains(password));
    source.signInPage()->hide();
}

void TestOnlineWebPages::missingPluginEndsTheSearch()
{
    // A program folder without the browser plugin, as after a broken installation.
    QTemporaryDir empty;
    // This maker refers to the local folder, so the ordinary one is put back at the end by calling
    // initTestCase() again. The loader is made anew for each request and looks only in the empty
    // folder.
    WebScenePages::setMaker([&empty](const QUrl &scene, QObject **root, QString *error) {
        WebViewLoader loader(empty.path());
        QWindow *page = loader.createScenePage(scene, root);
        if (!page)
            *error = loader.errorString();
        return page;
    });
    // The page is available, so the zero hits checked below mean that nothing was requested, not
    // that the site was absent.
    server->serve(QStringLiteral("/search.html"), searchSite(false));
    Settings::instance()->smartExchangeHost = server->hostAndPort();
    SMARTRemoteResourceManager source;
    QSignalSpy errors(&source, &RemoteResourceManager::searchError);
    source.reset();
    source.setSearchQuery(QStringLiteral("cat"));
    source.requestPagedResults(0, 12);
    // A missing plugin must end the search with one error; without it, whoever waits for the
    // results would wait on.
    QTRY_COMPARE(errors.count(), 1);
    const QString message = errors.first().at(0).toString();
    QVERIFY2(message.startsWith(QStringLiteral("The web browser cannot be opened: ")),
             qPrintable(message));
    QVERIFY(message.contains(WebViewLoader::pluginFileName()));
    QCOMPARE(server->hits(QStringLiteral("/search.html")), 0);
    initTestCase();
}

TAVRIN_TEST_MAIN(TestOnlineWebPages)
#include "tst_onlinewebpages.moc"
