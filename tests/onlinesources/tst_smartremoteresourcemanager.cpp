/*
 * Runs the SMART Exchange source through whole searches with a local HTTP server as the site and a
 * fake object in place of the web view. For each test, init puts the server's address into the
 * settings and installs a page maker that hands out the fake. A search then goes from the HTTP
 * fetch to loadFromSource, back through resultsRetrieved, and ends in filesLoaded or searchError,
 * which the tests watch with signal spies. A test has to set up the server and the page's answer
 * before it calls search, because both are used as soon as the search runs.
 */
#include "common/localhttpserver.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "onlinesources/smartremoteresourcemanager.h"
#include "resources/webscenepages.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {
// Builds a real PNG in memory, so that the thumbnail the source stores can be loaded again as an
// image and not merely found on disk.
QByteArray picture()
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to take the format from, so the format is named.
    image.save(&buffer, "PNG");
    return bytes;
}

QVariantMap result(const QString &title, const QString &icon, const QString &url)
{
    return QVariantMap{{QStringLiteral("title"), title},
                       {QStringLiteral("icon"), icon},
                       {QStringLiteral("url"), url}};
}

// The count arrives as the text shown on the page, such as "1,234 results", and it is up to the
// source to find the number in it.
QVariantMap total(const QString &text)
{
    return QVariantMap{{QStringLiteral("total"), text}};
}

// The search page's web view as the source sees it: it keeps the page it was given, and the
// test answers for the script that reads the results.
class FakeSearchPage : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE QVariant loadFromSource(const QVariant &html, const QVariant &baseUrl)
    {
        pages << html.toString();
        bases << baseUrl.toString();
        // The first answer is posted to the event loop, so this call returns to the source before
        // any results reach it. It is asked for with 0, as no poll has happened yet. Without an
        // answer function the page stays silent.
        if (answer)
            QTimer::singleShot(0, this, [this]() { emit resultsRetrieved(answer(0)); });
        return true;
    }
    // Counts first and answers second, so the first poll asks for answer(1). The signal is emitted
    // inside the call, unlike the one after a load.
    Q_INVOKABLE void getSearchResults()
    {
        ++polls;
        if (answer)
            emit resultsRetrieved(answer(polls));
    }

    QStringList pages;
    QStringList bases;
    // Counts calls of getSearchResults; the answer that follows a load is not included.
    int polls = 0;
    // The script's result after that many polls.
    std::function<QVariant(int)> answer;

signals:
    void resultsRetrieved(QVariant result);
};
} // namespace

// The SMART Exchange source against a local site: the search page addresses, how the page's
// results become records, the polling while the page fills in, and the errors that end a
// search instead of leaving the panel loading.
class TestSMARTRemoteResourceManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchPageAddress_data();
    void searchPageAddress();
    void pageResultsBecomeRecords();
    void pageIsPolledUntilResultsShow();
    void answerWithoutResults_data();
    void answerWithoutResults();
    void unreachableSiteEndsInAnError_data();
    void unreachableSiteEndsInAnError();
    void missingWebPagesEndTheSearch();

private:
    void search(SMARTRemoteResourceManager &source, const QString &text, int pageSize = 12);

    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<FakeSearchPage> page;
    // The windows of the site pages made so far.
    QList<QPointer<QWindow>> windows;
};

// The server comes first because its address must be in the settings before a search builds its
// addresses. The temporary folder is emptied and made again, so no thumbnail of an earlier test
// can be taken for a new one.
void TestSMARTRemoteResourceManager::init()
{
    server = std::make_unique<LocalHttpServer>();
    Settings::instance()->smartExchangeHost = server->hostAndPort();
    QDir(Settings::instance()->tempPath()).removeRecursively();
    QDir().mkpath(Settings::instance()->tempPath());
    page = std::make_unique<FakeSearchPage>();
    windows.clear();
    // Each site page gets a new window, which the source lets go of itself.
    WebScenePages::setMaker([this](const QUrl &scene, QObject **root, QString *) {
        // Any other scene gets a null window, so a change of the scene's address makes these tests
        // fail instead of passing unnoticed.
        if (scene.toString()
            != QStringLiteral("qrc:/qml/controls/resourceHandling/RemoteResourceManagers/"
                              "smartWebView.qml"))
            return static_cast<QWindow *>(nullptr);
        *root = page.get();
        auto *window = new QWindow;
        // Kept as a QPointer, which turns null when the window is deleted; that is how a test sees
        // that the source has let go of it.
        windows << window;
        return window;
    });
}

// The maker is taken out first: it refers to this object and hands out the raw page pointer, which
// must not be reachable once the page is gone.
void TestSMARTRemoteResourceManager::cleanup()
{
    WebScenePages::setMaker({});
    server.reset();
    page.reset();
}

// The query has to be set before the request, since requestPagedResults carries only numbers: the
// start, here 0, and the page size.
void TestSMARTRemoteResourceManager::search(SMARTRemoteResourceManager &source, const QString &text,
                                            int pageSize)
{
    source.reset();
    source.setSearchQuery(text);
    source.requestPagedResults(0, pageSize);
}

// The first page has no fragment; a later one adds its number, as in "#page=3". The query is
// percent-encoded in both cases.
void TestSMARTRemoteResourceManager::searchPageAddress_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("ending");
    QTest::newRow("first page") << QStringLiteral("a b") << 1
                                << QStringLiteral("/search.html?q=a%20b");
    QTest::newRow("third page") << QStringLiteral("a b") << 3
                                << QStringLiteral("/search.html?q=a%20b#page=3");
    // The letter is two bytes in UTF-8, C3 and AB, and each byte gets its own percent code.
    QTest::newRow("letters beyond ASCII")
            << QStringLiteral("zoë") << 1 << QStringLiteral("/search.html?q=zo%C3%AB");
    // Hyphen, dot, underscore and tilde stay as they are, while "&" becomes %26; left alone it
    // would begin another query parameter.
    QTest::newRow("kept characters")
            << QStringLiteral("a-b.c_d~e&f") << 1 << QStringLiteral("/search.html?q=a-b.c_d~e%26f");
}

void TestSMARTRemoteResourceManager::searchPageAddress()
{
    QFETCH(QString, query);
    QFETCH(int, page);
    QFETCH(QString, ending);
    const QString address = SMARTRemoteResourceManager::searchPageUrl(query, page);
    QCOMPARE(address, QStringLiteral("http://") + server->hostAndPort() + ending);
}

void TestSMARTRemoteResourceManager::pageResultsBecomeRecords()
{
    server->serve(QStringLiteral("/search.html"),
                  QByteArray("<html><body><p>before</p><iframe src=\"http://ads.example/\">\n"
                             "</iframe><p>after</p></body></html>"));
    // The cat's picture is the one thumbnail the server is given.
    server->serve(QStringLiteral("/thumbs/cat.png"), picture());
    const QString site = QStringLiteral("http://") + server->hostAndPort();
    // The entries differ in one point each: a plain picture, a suffix in capitals, a file type
    // that is not supported, an entry without an address, and the total at the end.
    page->answer = [site](int) {
        return QVariantList{result(QStringLiteral("Cat"), site + QStringLiteral("/thumbs/cat.png"),
                                   site + QStringLiteral("/files/cat.png")),
                            result(QStringLiteral("Dog"), site + QStringLiteral("/thumbs/dog.png"),
                                   site + QStringLiteral("/files/dog.PNG")),
                            result(QStringLiteral("Tool"),
                                   site + QStringLiteral("/thumbs/tool.png"),
                                   site + QStringLiteral("/files/tool.exe")),
                            result(QStringLiteral("Nothing"), QString(), QString()),
                            total(QStringLiteral("1,234 results"))};
    };
    SMARTRemoteResourceManager source;
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    QSignalSpy counts(&source, &RemoteResourceManager::searchResultsCountKnown);
    // One site page holds one usable result: a page of one is given out without a next page.
    search(source, QStringLiteral("a b"), 1);
    QTRY_COMPARE(pages.count(), 1);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(page->pages.size(), 1);
    // The thousands separator is dropped: "1,234 results" is reported as 1234.
    QCOMPARE(counts.first().at(0).toInt(), 1234);
    const auto found = pages.first().at(0).value<RemoteResourcesVector>();
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().title, QStringLiteral("Cat"));
    QCOMPARE(found.first().url, site + QStringLiteral("/files/cat.png"));
    // The icon path names a local file that decodes as an image, so the thumbnail had been fetched
    // before filesLoaded was emitted.
    QVERIFY(!QImage(found.first().iconPath).isNull());
    // The site page and its engines go once its results are read.
    QCOMPARE(windows.size(), 1);
    // The window may go a little after the results are handed out, so its end is waited for.
    QTRY_VERIFY(windows.first().isNull());

    QCOMPARE(server->requests().first().query.queryItemValue(QStringLiteral("q")),
             QStringLiteral("a b"));
    // The page gets its own search address as base, against which relative links in it are
    // resolved.
    QCOMPARE(page->bases.first(), site + QStringLiteral("/search.html?q=a%20b"));
    // Frames are taken out before the page is shown.
    QVERIFY(!page->pages.first().contains(QStringLiteral("iframe")));
    // The line break inside the frame goes with it, so the two paragraphs end up side by side.
    QVERIFY(page->pages.first().contains(QStringLiteral("<p>before</p><p>after</p>")));
}

void TestSMARTRemoteResourceManager::pageIsPolledUntilResultsShow()
{
    server->serve(QStringLiteral("/search.html"), QByteArray("<html></html>"));
    const QString site = QStringLiteral("http://") + server->hostAndPort();
    page->answer = [site](int polls) {
        // The load's own answer and polls 1 and 2 give a total without results; poll 3 brings the
        // owl. A total above zero with no results therefore means "ask again", not "nothing
        // found".
        if (polls < 3)
            return QVariantList{total(QStringLiteral("2 results"))};
        return QVariantList{
                result(QStringLiteral("Owl"), QString(), site + QStringLiteral("/files/owl.png")),
                total(QStringLiteral("2 results"))};
    };
    SMARTRemoteResourceManager source;
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    QElapsedTimer clock;
    clock.start();
    search(source, QStringLiteral("owl"));
    QTRY_COMPARE(pages.count(), 1);
    QCOMPARE(page->polls, 3);
    // Three polls in no less than 300 ms show that the source waits between them instead of asking
    // in a tight loop.
    QVERIFY(clock.elapsed() >= 300);
    QCOMPARE(pages.first().at(0).value<RemoteResourcesVector>().size(), 1);

    // A cancelled search stops the polling and drops what still comes.
    page->polls = 0;
    // This answer never shows a result, so the polling would go on if the cancel did not end it.
    page->answer = [](int) { return QVariantList{total(QStringLiteral("5 results"))}; };
    search(source, QStringLiteral("bat"));
    QTRY_VERIFY(page->polls >= 1);
    source.cancelSearch();
    const int polled = page->polls;
    QTest::qWait(400);
    // One more poll is tolerated; 400 ms of uncancelled polling would bring several.
    QVERIFY(page->polls <= polled + 1);
    QCOMPARE(pages.count(), 1);
}

// The first two rows are final answers and must end the search quickly. In the third the page
// promises 9 results that never come, so the source polls until it gives up, which needs the
// longer wait.
void TestSMARTRemoteResourceManager::answerWithoutResults_data()
{
    QTest::addColumn<QVariantList>("answer");
    QTest::addColumn<int>("waitMs");
    QTest::newRow("total 0") << QVariantList{total(QStringLiteral("0 results"))} << 2000;
    QTest::newRow("nothing supported")
            << QVariantList{result(QStringLiteral("Tool"), QString(),
                                   QStringLiteral("http://x.example/tool.exe")),
                            total(QStringLiteral("1 result"))}
            << 2000;
    QTest::newRow("results never show")
            << QVariantList{total(QStringLiteral("9 results"))} << 15000;
}

// Finding nothing is a normal end: one empty page of results and no error.
void TestSMARTRemoteResourceManager::answerWithoutResults()
{
    QFETCH(QVariantList, answer);
    QFETCH(int, waitMs);
    server->serve(QStringLiteral("/search.html"), QByteArray("<html></html>"));
    page->answer = [answer](int) { return answer; };
    SMARTRemoteResourceManager source;
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    QSignalSpy errors(&source, &RemoteResourceManager::searchError);
    search(source, QStringLiteral("x"));
    QTRY_COMPARE_WITH_TIMEOUT(pages.count(), 1, waitMs);
    QVERIFY(pages.first().at(0).value<RemoteResourcesVector>().isEmpty());
    QVERIFY(errors.isEmpty());
    // Once the empty page is out, the poll count must stand still.
    const int polls = page->polls;
    QTest::qWait(300);
    QCOMPARE(page->polls, polls);
}

void TestSMARTRemoteResourceManager::unreachableSiteEndsInAnError_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("stopped");
    // The 404 comes with a body and the empty page with status 200, so each row fails for one
    // reason alone.
    QTest::newRow("404") << 404 << QByteArray("gone") << false;
    QTest::newRow("empty page") << 200 << QByteArray() << false;
    QTest::newRow("no server") << 200 << QByteArray("<html></html>") << true;
}

void TestSMARTRemoteResourceManager::unreachableSiteEndsInAnError()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, stopped);
    server->serve(QStringLiteral("/search.html"), body, status);
    // The settings still name the server's address, so the request goes to a port where nobody
    // listens any more.
    if (stopped)
        server->stop();
    SMARTRemoteResourceManager source;
    QSignalSpy errors(&source, &RemoteResourceManager::searchError);
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    search(source, QStringLiteral("x"));
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("SMART Exchange cannot be reached"));
    QVERIFY(pages.isEmpty());
    // The failed fetch is noticed before anything is handed to the web view.
    QVERIFY(page->pages.isEmpty());
}

// The maker's own error text must reach the panel unchanged. As the server sees no request, the
// web page is made before anything is fetched.
void TestSMARTRemoteResourceManager::missingWebPagesEndTheSearch()
{
    WebScenePages::setMaker([](const QUrl &, QObject **, QString *error) {
        *error = QStringLiteral("The web browser cannot be opened: its file is missing.");
        return static_cast<QWindow *>(nullptr);
    });
    server->serve(QStringLiteral("/search.html"), QByteArray("<html></html>"));
    SMARTRemoteResourceManager source;
    QSignalSpy errors(&source, &RemoteResourceManager::searchError);
    search(source, QStringLiteral("x"));
    // Compared without waiting: the error is out before search returns.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toString(),
             QStringLiteral("The web browser cannot be opened: its file is missing."));
    QVERIFY(server->requests().isEmpty());
}

TAVRIN_TEST_MAIN(TestSMARTRemoteResourceManager)
#include "tst_smartremoteresourcemanager.moc"
