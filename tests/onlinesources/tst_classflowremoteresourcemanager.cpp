/*
 * Tests the ClassFlow source against a local HTTPS server, which init() makes anew and enters in
 * the settings as each of the site's hosts before a test builds its source. A search runs through
 * reset(), setSearchQuery() and requestPagedResults(); the source then posts to the store path,
 * fetches thumbnails into the temporary folder and answers with filesLoaded, or with searchError
 * if the store's answer is damaged. Spies catch these signals, and the requests recorded by the
 * server show what was really sent. Signing in uses a fake page object in place of a browser.
 */
#include "common/localhttpserver.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "onlinesources/classflowremoteresourcemanager.h"
#include "resources/webscenepages.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {
const QString kStorePath = QStringLiteral("/activfoundation/store/list");
// Serves the file itself and also the thumbnail of a picture item; a PDF takes its thumbnail from
// the page path below.
const QString kFilePath = QStringLiteral("/activfoundation/resource/downloadResourceFile");
const QString kPagePath = QStringLiteral("/activfoundation/resource/downloadResourcePage");

// Gives a real PNG, because the tests decode the saved icons with QImage and made-up bytes would
// load as a null image.
QByteArray picture(Qt::GlobalColor colour)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named, as a buffer has no file name whose suffix could tell it.
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds one entry of the store's answer. Both addresses lie on a host other than the test server,
// so a record that points to the server got its address from the settings and the item's id.
QJsonObject item(const QString &id, const QString &type, const QString &name,
                 const QString &thumbnail)
{
    QJsonObject made;
    made.insert(QStringLiteral("objectId"), id);
    made.insert(QStringLiteral("objectType"), type);
    made.insert(QStringLiteral("url"),
                QString(QStringLiteral("https://cdn.example/files/") + name));
    made.insert(QStringLiteral("thumbnailPath"),
                QString(QStringLiteral("https://cdn.example/thumbs/") + thumbnail));
    made.insert(QStringLiteral("name"), name);
    return made;
}

// The total is given apart from the items, so a test can promise more than it delivers, such as 12
// items out of 100 or none out of 100000.
QByteArray answer(const QJsonArray &items, int total)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), items},
                                     {QStringLiteral("totalElements"), total}})
            .toJson();
}

// The sign-in web page as the source sees it: it records the login asked for, and the test
// answers for the site.
class FakeSignInPage : public QObject
{
    Q_OBJECT
public:
    // Invokable and taking QVariants, like a function written in QML, so it can be called by name
    // through the meta-object.
    Q_INVOKABLE void login(const QVariant &user, const QVariant &secret)
    {
        logins << QStringList{user.toString(), secret.toString()};
    }
    // One entry for each call, user first and password second, which also shows a login sent
    // twice.
    QList<QStringList> logins;

signals:
    void loginSuccessful();
    void loginFailed();
    void resultsRetrieved(QVariant result);
};
} // namespace

// The ClassFlow store over a local HTTPS server: the search requests and the pages they give,
// the records made of store items, what happens with damaged answers and undownloadable items,
// and the web sign-in's answers.
class TestClassFlowRemoteResourceManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void searchPostsStorePagesInOrder();
    void searchTextIsSentAsJson_data();
    void searchTextIsSentAsJson();
    void itemsBecomeRecords();
    void damagedAnswerEndsInAnError_data();
    void damagedAnswerEndsInAnError();
    void emptyStorePageEndsTheFetching();
    void itemIsDownloadedOrFailsAtOnce();
    void cancellingAnItemStopsItsDownload();
    void signInReportsTheSitesAnswer();
    void pageResultsOfOneItemAreTaken();

private:
    void serveThumbnails();
    // Replaced for each test, so routes, recorded requests and hit counts start empty.
    std::unique_ptr<LocalHttpServer> server;
};

void TestClassFlowRemoteResourceManager::initTestCase()
{
    // The tests' own certificate is made once, before the first time-limited wait.
    LocalHttpServer warmUp(LocalHttpServer::Tls);
    QVERIFY(!warmUp.url(QString()).isEmpty());
}

void TestClassFlowRemoteResourceManager::init()
{
    // The server comes first, because its port is part of the host name written to the settings
    // below.
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Tls);
    Settings *settings = Settings::instance();
    settings->classFlowStoreHost = server->hostAndPort();
    settings->classFlowMarketplaceHost = server->hostAndPort();
    settings->classFlowWebHost = server->hostAndPort();
    // Clears what an earlier test saved; otherwise an old icon or download could satisfy the
    // checks for existing files.
    QDir(settings->tempPath()).removeRecursively();
    QDir().mkpath(settings->tempPath());
}

void TestClassFlowRemoteResourceManager::serveThumbnails()
{
    server->serve(kFilePath, picture(Qt::red));
    server->serve(kPagePath, picture(Qt::blue));
}

void TestClassFlowRemoteResourceManager::searchPostsStorePagesInOrder()
{
    QJsonArray items;
    // Exactly as many items as the page asked for below, so one store request fills the first
    // page, while the total of 100 leaves more to fetch.
    for (int i = 0; i < 12; ++i)
        items.append(item(QStringLiteral("id%1").arg(i), QStringLiteral("PNG"),
                          QStringLiteral("cat%1.png").arg(i), QStringLiteral("t%1.png").arg(i)));
    server->serve(kStorePath, answer(items, 100));
    serveThumbnails();
    ClassFlowRemoteResourceManager source;
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    QSignalSpy counts(&source, &RemoteResourceManager::searchResultsCountKnown);
    source.reset();
    source.setSearchQuery(QStringLiteral("cat"));
    source.requestPagedResults(0, 12);
    QTRY_COMPARE(pages.count(), 1);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.first().at(0).toInt(), 100);
    const auto page = pages.first().at(0).value<RemoteResourcesVector>();
    QCOMPARE(page.size(), 12);
    // Each icon must be on disk and readable when filesLoaded arrives, since the view gets only
    // its path.
    for (const RemoteResource &record : page)
        QVERIFY2(!QImage(record.iconPath).isNull(), qPrintable(record.iconPath));

    QCOMPARE(server->hits(kStorePath), 1);
    // The store request is the first one, as the thumbnails to fetch are known only from its
    // answer.
    const LocalHttpServer::Request &first = server->requests().first();
    QCOMPARE(first.method, QByteArray("POST"));
    QCOMPARE(first.headers.value("content-type"), QByteArray("application/json; charset=utf-8"));
    QCOMPARE(first.headers.value("user-agent"),
             QByteArray("Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like "
                        "Gecko) Chrome/56.0.2924.87 Safari/537.36"));
    // Origin and referer are built from the configured web host, so they follow the settings and
    // not a fixed address.
    const QByteArray web = "https://" + server->hostAndPort().toUtf8();
    QCOMPARE(first.headers.value("origin"), web);
    QCOMPARE(first.headers.value("referer"), web + "/classflow/");
    const QJsonObject body = QJsonDocument::fromJson(first.body).object();
    // The default -1 keeps a missing number from passing as page 0.
    QCOMPARE(body.value(QStringLiteral("pageNumber")).toInt(-1), 0);
    QCOMPARE(body.value(QStringLiteral("pageSize")).toInt(), 12);
    QCOMPARE(body.value(QStringLiteral("searchString")).toString(), QStringLiteral("cat"));
    // Arrays compare in order, so the three types must be sent in this sequence.
    QCOMPARE(body.value(QStringLiteral("filter")).toObject().value(QStringLiteral("objectTypes")),
             QJsonValue(QJsonArray{QStringLiteral("IMAGE"), QStringLiteral("AUDIO"),
                                   QStringLiteral("VIDEO")}));

    // The next page needs more: the store is asked for its next page.
    source.requestPagedResults(1, 12);
    QTRY_COMPARE(pages.count(), 2);
    QCOMPARE(server->hits(kStorePath), 2);
    QJsonObject second;
    // Thumbnail requests stand in the same list. Each store request overwrites the one before,
    // which leaves the body of the latest.
    for (const LocalHttpServer::Request &request : server->requests()) {
        if (request.path == kStorePath)
            second = QJsonDocument::fromJson(request.body).object();
    }
    QCOMPARE(second.value(QStringLiteral("pageNumber")).toInt(-1), 1);
    // The total is taken once a search.
    QCOMPARE(counts.count(), 1);
}

void TestClassFlowRemoteResourceManager::searchTextIsSentAsJson_data()
{
    // Each row gives a text and the bytes that must appear in the request. A quote has to arrive
    // as \" and a backslash as \\, so 5" ruler is sent as 5\" ruler.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("plain") << QStringLiteral("frogs") << QByteArray("\"searchString\":\"frogs\"");
    QTest::newRow("quote") << QStringLiteral("5\" ruler")
                           << QByteArray("\"searchString\":\"5\\\" ruler\"");
    QTest::newRow("backslash") << QStringLiteral("a\\b")
                               << QByteArray("\"searchString\":\"a\\\\b\"");
    // This text closes its own string and adds a page size of 1000. Sent as data it changes
    // nothing, and the real page size is still 12.
    QTest::newRow("breaks out") << QStringLiteral("x\",\"pageSize\":1000,\"y\":\"")
                                << QByteArray("\"pageSize\":12");
}

void TestClassFlowRemoteResourceManager::searchTextIsSentAsJson()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, sent);
    // No items and a total of 0 still give one filesLoaded, which marks the end of the request.
    server->serve(kStorePath, answer({}, 0));
    ClassFlowRemoteResourceManager source;
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    source.reset();
    source.setSearchQuery(text);
    source.requestPagedResults(0, 12);
    QTRY_COMPARE(pages.count(), 1);
    const QByteArray body = server->requests().first().body;
    QVERIFY2(body.contains(sent), body.constData());
    // Reading the text back completes the byte check, which in the last row looks only at the page
    // size.
    QCOMPARE(
            QJsonDocument::fromJson(body).object().value(QStringLiteral("searchString")).toString(),
            text);
    // The tag is a plain character pointer; the QByteArray makes this compare the letters and not
    // the addresses.
    if (QTest::currentDataTag() == QByteArray("plain")) {
        // For a plain text the bytes are those of the store's template, read and written again.
        const QByteArray templated
                = QByteArray("{\"pageNumber\":0,\"pageSize\":12,\"filter\":{\"objectTypes\":"
                             "[\"IMAGE\",\"AUDIO\",\"VIDEO\"],\"marketplacePublishType\":\"ALL\","
                             "\"publisherType\":\"ALL\"},\"searchString\":\"frogs\"}");
        // QJsonObject keeps its keys sorted, so the template is parsed and written again to get
        // the same key order and spacing as the sent body.
        QCOMPARE(body, QJsonDocument::fromJson(templated).toJson(QJsonDocument::Compact));
    }
}

void TestClassFlowRemoteResourceManager::itemsBecomeRecords()
{
    // One item for each way a record is made: a picture, a video, a document, and an item whose id
    // and names contain path and query characters.
    QJsonArray items;
    items.append(item(QStringLiteral("img1"), QStringLiteral("JPG"), QStringLiteral("photo.jpg"),
                      QStringLiteral("photo.jpg.png")));
    items.append(item(QStringLiteral("vid1"), QStringLiteral("MP4"), QStringLiteral("clip.mp4"),
                      QStringLiteral("clip.mp4.png")));
    items.append(item(QStringLiteral("doc1"), QStringLiteral("PDF"), QStringLiteral("sheet.pdf"),
                      QStringLiteral("sheet.png")));
    // Escaped, the slashes of this id become %2F, the ampersand %26 and the equals sign %3D. The
    // whole id thus stays one resourceId value and adds no second parameter.
    items.append(item(QStringLiteral("../../x&resourceId=evil"), QStringLiteral("PNG"),
                      QStringLiteral("../../evil.png"), QStringLiteral("../../../x.png")));
    // The total equals the number of items, so a page of 12 is delivered with the 4 that exist.
    server->serve(kStorePath, answer(items, 4));
    serveThumbnails();
    ClassFlowRemoteResourceManager source;
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    source.reset();
    source.setSearchQuery(QStringLiteral("all"));
    source.requestPagedResults(0, 12);
    QTRY_COMPARE(pages.count(), 1);
    const auto page = pages.first().at(0).value<RemoteResourcesVector>();
    QCOMPARE(page.size(), 4);
    const QString market = QStringLiteral("https://") + server->hostAndPort();

    // A picture's address is the download address, ">" and the file name. The video and the
    // document below have just their id before the ">", which is how an item that cannot be
    // downloaded is told apart.
    QCOMPARE(page.at(0).url, market + kFilePath + QStringLiteral("?resourceId=img1>photo.jpg"));
    QCOMPARE(page.at(0).iconUrl, market + kFilePath + QStringLiteral("?resourceId=img1"));
    // The thumbnail name was photo.jpg.png: what remains without .png already ends in a picture
    // suffix, so the last ending is dropped.
    QCOMPARE(page.at(0).iconFileName, QStringLiteral("photo.jpg"));
    QCOMPARE(page.at(0).title, QStringLiteral("photo.jpg"));
    // A thumbnail name whose inner suffix is no picture keeps its ending.
    QCOMPARE(page.at(1).iconFileName, QStringLiteral("clip.mp4.png"));
    QCOMPARE(page.at(1).url, QStringLiteral("vid1>clip.mp4"));
    // A document has no picture of its own, so its first page is asked for as an image.
    QCOMPARE(page.at(2).iconUrl,
             market + kPagePath + QStringLiteral("?resourceId=doc1&pageNumber=1"));
    QCOMPARE(page.at(2).url, QStringLiteral("doc1>sheet.pdf"));
    // An id is sent as data and asks for nothing else.
    QVERIFY(page.at(3).iconUrl.endsWith(
            QStringLiteral("?resourceId=..%2F..%2Fx%26resourceId%3Devil")));

    // The cleaned paths have their ".." parts resolved, so an icon saved outside the temporary
    // folder through a name like ../../../x.png would show up as a different folder.
    const QString temp = QDir::cleanPath(Settings::instance()->tempPath());
    for (const RemoteResource &record : page) {
        QCOMPARE(QDir::cleanPath(QFileInfo(record.iconPath).absolutePath()), temp);
        QVERIFY(QFileInfo::exists(record.iconPath));
    }
    // Only the document went through the page path.
    QCOMPARE(server->hits(kPagePath), 1);
}

void TestClassFlowRemoteResourceManager::damagedAnswerEndsInAnError_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("cutAfter");
    // A valid answer with one item. The status and cut rows use it, so there the content cannot be
    // what causes the error.
    const QByteArray good = answer({item(QStringLiteral("a"), QStringLiteral("PNG"),
                                         QStringLiteral("a.png"), QStringLiteral("a.png"))},
                                   1);
    // The last column is the byte count after which the answer breaks off; rows that are not cut
    // have -1.
    QTest::newRow("status 500") << good << 500 << -1;
    QTest::newRow("empty body") << QByteArray() << 200 << -1;
    QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>") << 200 << -1;
    // This row and the next three are valid JSON with a value of the wrong type, which must be
    // refused and not read as empty or zero.
    QTest::newRow("data an object")
            << QByteArray("{\"data\":{\"a\":1},\"totalElements\":1}") << 200 << -1;
    QTest::newRow("name a number")
            << QByteArray("{\"data\":[{\"objectId\":\"a\",\"objectType\":\"PNG\",\"name\":5}],"
                          "\"totalElements\":1}")
            << 200 << -1;
    QTest::newRow("item a text") << QByteArray("{\"data\":[\"a\"],\"totalElements\":1}") << 200
                                 << -1;
    QTest::newRow("total a text") << QByteArray("{\"data\":[],\"totalElements\":\"many\"}") << 200
                                  << -1;
    // Breaks off after half the bytes, although the status is still 200.
    QTest::newRow("cut midway") << good << 200 << good.size() / 2;
    QByteArray huge = "{\"data\":[],\"padding\":\"";
    // Makes 50 * 1024 * 1024 = 52,428,800 bytes of padding inside valid JSON, so the syntax is not
    // what fails here.
    huge += QByteArray(50 * 1024 * 1024, 'x');
    huge += "\"}";
    QTest::newRow("50 MB") << huge << 200 << -1;
}

void TestClassFlowRemoteResourceManager::damagedAnswerEndsInAnError()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, cutAfter);
    LocalHttpServer::Answer reply;
    reply.body = body;
    reply.status = status;
    reply.cutAfter = cutAfter;
    server->serve(kStorePath, reply);
    // Thumbnails are available on purpose: a source that went on with a damaged answer could then
    // finish its page and be noticed below.
    serveThumbnails();
    ClassFlowRemoteResourceManager source;
    QSignalSpy errors(&source, &RemoteResourceManager::searchError);
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    source.reset();
    source.setSearchQuery(QStringLiteral("x"));
    source.requestPagedResults(0, 12);
    // The longer limit leaves time for the 50 MB row to travel over TLS.
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 20000);
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Server error"));
    // Gives a late page the chance to arrive, because the following checks are about things that
    // must not happen.
    QTest::qWait(50);
    QVERIFY(pages.isEmpty());
    QCOMPARE(server->hits(kFilePath), 0);
    // The count stays at -1, meaning unknown, even in rows whose body has a usable total of 1; a 0
    // would read as a search without results.
    QCOMPARE(source.searchResultsCount(), -1);
}

void TestClassFlowRemoteResourceManager::emptyStorePageEndsTheFetching()
{
    // A source that went by the total alone would ask again and again, as the promised items never
    // come. An empty page has to end the search.
    server->serve(kStorePath, QByteArray("{\"data\":[],\"totalElements\":100000}"));
    ClassFlowRemoteResourceManager source;
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    source.reset();
    source.setSearchQuery(QStringLiteral("nothing"));
    source.requestPagedResults(0, 12);
    QTRY_COMPARE(pages.count(), 1);
    QVERIFY(pages.first().at(0).value<RemoteResourcesVector>().isEmpty());
    // Further requests would go out during this pause and raise the hit count above 1.
    QTest::qWait(200);
    QCOMPARE(server->hits(kStorePath), 1);
}

void TestClassFlowRemoteResourceManager::itemIsDownloadedOrFailsAtOnce()
{
    const QByteArray file = picture(Qt::green);
    server->serve(kFilePath, file);
    ClassFlowRemoteResourceManager source;
    QSignalSpy complete(&source, &RemoteResourceManager::downloadComplete);
    QSignalSpy failed(&source, &RemoteResourceManager::downloadFailed);

    // A store video has no file address: it fails at once and asks nothing.
    source.downloadFile(QStringLiteral("vid1>clip.mp4"), QString(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(complete.isEmpty());
    QVERIFY(server->requests().isEmpty());

    const QString address = QStringLiteral("https://") + server->hostAndPort() + kFilePath
                            + QStringLiteral("?resourceId=img1");
    // The part after ">" becomes the file name on disk, and only the part before it is requested.
    source.downloadFile(address + QStringLiteral(">photo.png"), QString(), 0);
    QTRY_COMPARE(complete.count(), 1);
    // The first argument of downloadComplete is the path and the second tells whether the download
    // succeeded.
    QVERIFY(complete.first().at(1).toBool());
    const QString path = complete.first().at(0).toString();
    QVERIFY(path.endsWith(QStringLiteral("photo.png")));
    QCOMPARE(QDir::cleanPath(QFileInfo(path).absolutePath()),
             QDir::cleanPath(Settings::instance()->tempPath()));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Comparing the whole content shows that the file was complete and written out when the signal
    // came.
    QCOMPARE(written.readAll(), file);
    QCOMPARE(server->requests().first().query.queryItemValue(QStringLiteral("resourceId")),
             QStringLiteral("img1"));
}

void TestClassFlowRemoteResourceManager::cancellingAnItemStopsItsDownload()
{
    LocalHttpServer::Answer held;
    // The answer is held back, so the download cannot finish before it is cancelled.
    held.hold = true;
    server->serve(kFilePath, held);
    ClassFlowRemoteResourceManager source;
    QSignalSpy complete(&source, &RemoteResourceManager::downloadComplete);
    // The board cancels with the item as it was dropped: address, ">" and name.
    const QString item = QStringLiteral("https://") + server->hostAndPort() + kFilePath
                         + QStringLiteral("?resourceId=big>big.png");
    source.downloadFile(item, QString(), 0);
    // Waits until the request has reached the server; the cancel then meets a running transfer and
    // not one still to be started.
    QTRY_COMPARE(server->requests().size(), 1);
    QCOMPARE(source.downloadsInProgress(), 1);
    source.cancelDownload(item);
    // No event loop runs after the cancel, so the download must be dropped and reported within
    // that call.
    QCOMPARE(source.downloadsInProgress(), 0);
    QCOMPARE(complete.count(), 1);
    // A cancelled download still ends with downloadComplete, marked as unsuccessful, and leaves no
    // file at the path it names.
    QVERIFY(!complete.first().at(1).toBool());
    QVERIFY(!QFileInfo::exists(complete.first().at(0).toString()));
}

void TestClassFlowRemoteResourceManager::signInReportsTheSitesAnswer()
{
    // Declared before the source, so it is destroyed after it and the source never holds a page
    // that is gone.
    FakeSignInPage page;
    // The source owns the page's window, as it owns the one the browser plugin makes.
    QPointer<QWindow> window = new QWindow;
    QUrl sceneAsked;
    // Takes the place of the browser: it hands out the page as root object and the window as
    // return value. The lambda refers to locals of this test, so it is removed at the end.
    WebScenePages::setMaker([&](const QUrl &scene, QObject **root, QString *) {
        sceneAsked = scene;
        *root = &page;
        return window.data();
    });
    Settings::instance()->classFlowAccount = QStringLiteral("teacher@school.example");
    // The double quote in the password shows whether it is handed over as a value or pasted into
    // script text, where the quote would end the string.
    Settings::instance()->classFlowPassword = QStringLiteral("s3cret\"pass");
    auto source = std::make_unique<ClassFlowRemoteResourceManager>();
    QSignalSpy signedIn(source.get(), &RemoteResourceManager::signedIn);
    QSignalSpy refused(source.get(), &RemoteResourceManager::authorizationFailed);
    QSignalSpy pages(source.get(), &RemoteResourceManager::filesLoaded);
    QSignalSpy counts(source.get(), &RemoteResourceManager::searchResultsCountKnown);
    // Starts before the sign-in, so that everything logged from there on is searched.
    LogCapture log;
    source->signIn();
    QCOMPARE(sceneAsked.toString(),
             QStringLiteral("qrc:/qml/controls/resourceHandling/RemoteResourceManagers/"
                            "classFlowWebView.qml"));
    QCOMPARE(page.logins.size(), 1);
    QCOMPARE(page.logins.first(), (QStringList{QStringLiteral("teacher@school.example"),
                                               QStringLiteral("s3cret\"pass")}));
    // The page class declares no such property; the source sets it on the object and it is read
    // back as a dynamic property.
    QCOMPARE(page.property("loginUrl").toString(),
             QStringLiteral("https://") + server->hostAndPort()
                     + QStringLiteral("/classflow/#!/login/teacher"));
    QVERIFY(window->isVisible());

    emit page.loginFailed();
    QCOMPARE(refused.count(), 1);
    // A refusal also gives a count of 0 and an empty page, so a view that waits for results gets
    // an end to its waiting.
    QCOMPARE(counts.last().at(0).toInt(), 0);
    QCOMPARE(pages.count(), 1);
    QVERIFY(pages.last().at(0).value<RemoteResourcesVector>().isEmpty());

    emit page.loginSuccessful();
    QCOMPARE(signedIn.count(), 1);
    QCOMPARE(pages.count(), 2);
    // Searches for the part before the quote only, since a log that escapes the quote would hide
    // the full password from the search.
    QVERIFY(!log.contains(QStringLiteral("s3cret")));
    // The page goes with its source, even when no event loop runs after it.
    source.reset();
    // Null right after the reset, with no events processed in between, so the window was deleted
    // directly and not through deleteLater.
    QVERIFY(window.isNull());
    WebScenePages::setMaker({});
}

void TestClassFlowRemoteResourceManager::pageResultsOfOneItemAreTaken()
{
    server->serve(QStringLiteral("/thumb"), picture(Qt::yellow));
    ClassFlowRemoteResourceManager source;
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    // With a page size of 1 the single item below fills a page, and filesLoaded can follow without
    // a search.
    source.setPageSize(1);
    const QVariantList found{
            QVariantMap{{QStringLiteral("itemId"), QStringLiteral("item42")},
                        {QStringLiteral("thumbnail"), server->url(QStringLiteral("/thumb?id=42"))},
                        {QStringLiteral("title"), QStringLiteral("Owl")}}};
    // Called by name, as a web page's signal would reach it. The result is false if no method with
    // this name and a QVariant argument can be invoked.
    QVERIFY(QMetaObject::invokeMethod(&source, "resultsRetrieved", Q_ARG(QVariant, found)));
    QTRY_COMPARE(pages.count(), 1);
    const auto page = pages.first().at(0).value<RemoteResourcesVector>();
    QCOMPARE(page.size(), 1);
    // The item's id alone serves as its address here, without a ">" and a file name.
    QCOMPARE(page.first().url, QStringLiteral("item42"));
    QCOMPARE(page.first().title, QStringLiteral("Owl"));
    // The icon's name comes from the id in the thumbnail address: /thumb?id=42 gives 42.png.
    QCOMPARE(page.first().iconFileName, QStringLiteral("42.png"));
    QVERIFY(!QImage(page.first().iconPath).isNull());
}

TAVRIN_TEST_MAIN(TestClassFlowRemoteResourceManager)
#include "tst_classflowremoteresourcemanager.moc"
