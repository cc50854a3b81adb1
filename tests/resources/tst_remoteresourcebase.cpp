/*
 * Exercises the download and paging behaviour of RemoteResourceManager through a small subclass
 * that puts made-up results into its cache. A test fills the cache or nextBatch, asks for a page
 * or a file, and reads the outcome from signals, the folder on disk and the requests the local
 * server recorded. Spies and lambdas are connected before the call under test, because some
 * answers are signalled before that call returns. Answers that need the network arrive through the
 * event loop, so those tests wait with the QTRY macros.
 */
#include "common/localhttpserver.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "resources/remoteresourcemanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// A source whose results the test hands over: each fetch moves the next batch into the
// cache and downloads their thumbnails.
class BatchSource : public RemoteResourceManager
{
public:
    explicit BatchSource(const QString &folder)
        : RemoteResourceManager(QStringLiteral("test"), folder)
    {
    }
    // Fills the cache without a fetch, so the fetches counter stays at 0 and a test can tell
    // cached pages from fetched ones.
    void addResults(const RemoteResourcesVector &results) { _resultsCache += results; }
    void setTotal(int total) { setSearchResultsCount(total); }
    void fetchIcons() { downloadIcons(); }
    int cacheSize() const { return _resultsCache.size(); }
    RemoteResourcesVector cache() const { return _resultsCache; }
    // Handed out once: a fetch empties it, so a second fetch without a refill adds no results.
    RemoteResourcesVector nextBatch;
    int fetches = 0;

protected:
    // Stands in for the online search and is reached from requestPagedResults() when the cache
    // can't fill the page. The batch goes into the cache before downloadIcons(), so that the
    // thumbnail round covers the new results too.
    void fetchMissingCache() override
    {
        ++fetches;
        _resultsCache += nextBatch;
        nextBatch.clear();
        downloadIcons();
    }
};

// Numbering starts at first, so results(10, 20) makes items 20 to 29 and continues results(20)
// without overlap. The icons already have a local path and no iconUrl; tests that want real
// thumbnail downloads clear iconPath and set iconUrl.
RemoteResourcesVector results(int count, int first = 0)
{
    RemoteResourcesVector made;
    for (int i = first; i < first + count; ++i) {
        RemoteResource result;
        result.url = QStringLiteral("http://127.0.0.1:1/item%1.png").arg(i);
        result.iconPath = QStringLiteral("/icons/%1.png").arg(i);
        result.title = QStringLiteral("item %1").arg(i);
        made << result;
    }
    return made;
}
} // namespace

// The base of the online sources: where downloads go, how they end, paging of the found
// results and the thumbnail round, against a local HTTP server.
class TestRemoteResourceBase : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // files left by another.
    void init();
    void localPathJoinsHostPathAndName();
    void localPathStaysInTheFolder_data();
    void localPathStaysInTheFolder();
    void downloadWritesTheFile();
    void fileAlreadyThereIsNotFetched();
    void brokenDownloadLeavesNoFile_data();
    void brokenDownloadLeavesNoFile();
    void pagesComeFromTheCache();
    void shortCacheFetchesMore();
    void thumbnailsDownloadSixAtATime();
    void cancelSearchEndsTheRound();
    void itemKeptApartFromThumbnails_data();
    void itemKeptApartFromThumbnails();

private:
    // Replacing the pointer in init() destroys the previous QTemporaryDir, which deletes its
    // directory with the downloads in it.
    std::unique_ptr<QTemporaryDir> folder;
};

void TestRemoteResourceBase::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void TestRemoteResourceBase::localPathJoinsHostPathAndName()
{
    BatchSource source(folder->path());
    QCOMPARE(source.localPathFor(QStringLiteral("http://h/d/p.jpg"), QString()),
             folder->path() + QStringLiteral("/h-d-p-jpg-p.jpg"));
    QCOMPARE(source.localPathFor(QStringLiteral("http://h/d/p.jpg"), QStringLiteral("n.png")),
             folder->path() + QStringLiteral("/h-d-p-jpg-n.png"));
}

void TestRemoteResourceBase::localPathStaysInTheFolder_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    const QString web = QStringLiteral("http://h/d/p.jpg");
    QTest::newRow("parent in the name") << web << QStringLiteral("../x");
    QTest::newRow("name ends in parent") << web << QStringLiteral("a/..");
    QTest::newRow("windows path") << web << QStringLiteral("C:\\x");
    // Neither the name nor the address offers a last part to use here, yet the result must still
    // be a usable file name.
    QTest::newRow("empty name, folder address") << QStringLiteral("http://h/") << QString();
    QTest::newRow("parent folders") << QStringLiteral("../../../home/user/.bashrc") << QString();
    QTest::newRow("absolute path") << QStringLiteral("/etc/passwd") << QString();
    QTest::newRow("windows parents") << QStringLiteral("..\\..\\evil.exe") << QString();
    // The slashes and the parent step sit in the query, not in the path of the address.
    QTest::newRow("query") << QStringLiteral("https://x.org/get?file=../a.svg") << QString();
    // Percent-decoded, the path reads ../../x, so the parent steps appear only after decoding.
    QTest::newRow("encoded parent") << QStringLiteral("http://h/%2e%2e%2F%2e%2e%2Fx") << QString();
}

void TestRemoteResourceBase::localPathStaysInTheFolder()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    BatchSource source(folder->path());
    const QFileInfo info(source.localPathFor(url, name));
    // The file must lie directly in the folder; a subfolder would fail as well. The rows don't fix
    // the exact name, only that it is neither empty nor one of the two directory entries checked
    // below.
    QCOMPARE(QDir::cleanPath(info.absolutePath()), QDir::cleanPath(folder->path()));
    QVERIFY(info.fileName() != QLatin1String("."));
    QVERIFY(info.fileName() != QLatin1String(".."));
    QVERIFY(!info.fileName().isEmpty());
}

void TestRemoteResourceBase::downloadWritesTheFile()
{
    LocalHttpServer server;
    const QByteArray body(100000, 'x');
    server.serve(QStringLiteral("/files/frog.png"), body);
    BatchSource source(folder->path());
    QSignalSpy complete(&source, &RemoteResourceManager::downloadComplete);
    QSignalSpy progress(&source, &RemoteResourceManager::downloadProgressPercent);
    QSignalSpy bytes(&source, &RemoteResourceManager::downloadProgress);
    const QString url = server.url(QStringLiteral("/files/frog.png"));
    source.downloadFile(url, QString(), 0);
    // Waiting runs the event loop, without which the reply could not arrive. The signal carries
    // the local path first and the success flag second.
    QTRY_COMPARE(complete.count(), 1);
    const QString path = complete.first().at(0).toString();
    QCOMPARE(path, source.localPathFor(url, QString()));
    QVERIFY(complete.first().at(1).toBool());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), body);
    QVERIFY(!progress.isEmpty());
    // Only the last report is fixed: 100 percent, and 100000 bytes read of 100000. How many
    // reports come before it depends on how the data arrives.
    QCOMPARE(progress.last().at(0).toDouble(), 100.0);
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(bytes.last().at(0).toLongLong(), qlonglong(body.size()));
    QCOMPARE(bytes.last().at(1).toLongLong(), qlonglong(body.size()));
    QCOMPARE(server.requests().first().method, QByteArray("GET"));
}

void TestRemoteResourceBase::fileAlreadyThereIsNotFetched()
{
    LocalHttpServer server;
    server.serve(QStringLiteral("/p.jpg"), QByteArray("fresh"));
    BatchSource source(folder->path());
    const QString url = server.url(QStringLiteral("/p.jpg"));
    // The file is placed exactly where localPathFor() puts this address, since that path decides
    // whether the download is skipped.
    QFile kept(source.localPathFor(url, QString()));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    QSignalSpy complete(&source, &RemoteResourceManager::downloadComplete);
    LogCapture log;
    source.downloadFile(url, QString(), 0);
    // Compared without waiting: for a file already on disk, completion is signalled inside
    // downloadFile() itself.
    QCOMPARE(complete.count(), 1);
    QCOMPARE(complete.first().at(0).toString(), kept.fileName());
    QVERIFY(complete.first().at(1).toBool());
    QVERIFY(log.contains(QStringLiteral("File %1 already downloaded, skipping...").arg(url)));
    // A request sent by mistake would need time to reach the server; checking at once would find 0
    // requests either way.
    QTest::qWait(100);
    QCOMPARE(server.requests().size(), 0);
}

void TestRemoteResourceBase::brokenDownloadLeavesNoFile_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("cutAfter");
    QTest::newRow("not found") << 404 << -1;
    // The status says success but the connection ends after 5000 of the 20000 bytes, so the status
    // alone can't decide whether the file is whole.
    QTest::newRow("connection cut") << 200 << 5000;
}

void TestRemoteResourceBase::brokenDownloadLeavesNoFile()
{
    QFETCH(int, status);
    QFETCH(int, cutAfter);
    LocalHttpServer server;
    LocalHttpServer::Answer answer;
    answer.status = status;
    answer.body = QByteArray(20000, 'y');
    answer.cutAfter = cutAfter;
    server.serve(QStringLiteral("/broken.png"), answer);
    BatchSource source(folder->path());
    QSignalSpy complete(&source, &RemoteResourceManager::downloadComplete);
    QSignalSpy failed(&source, &RemoteResourceManager::downloadFailed);
    const QString url = server.url(QStringLiteral("/broken.png"));
    const QString path = source.localPathFor(url, QString());
    // Under its name only a whole file may ever be seen: a run killed in the middle of the
    // download must not leave a part that the next request takes for done.
    bool seen = QFileInfo::exists(path);
    QTimer watch;
    // Looks for the file about every millisecond while QTRY_COMPARE runs the event loop. The
    // lambda holds references to seen and path, which are declared before the timer and so outlive
    // it.
    connect(&watch, &QTimer::timeout, this, [&seen, &path] { seen |= QFileInfo::exists(path); });
    watch.start(1);
    source.downloadFile(url, QString(), 0);
    // The timer can't fire before control returns to the event loop, so a file created within
    // downloadFile() is looked for here.
    seen |= QFileInfo::exists(path);
    QTRY_COMPARE(complete.count(), 1);
    watch.stop();
    QVERIFY(!seen);
    QVERIFY(!complete.first().at(1).toBool());
    // A broken download is reported twice over: by downloadFailed, and by downloadComplete with a
    // false flag.
    QCOMPARE(failed.count(), 1);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(source.downloadsInProgress(), 0);

    // The next request asks the server again instead of taking a broken file for done.
    source.downloadFile(url, QString(), 0);
    QTRY_COMPARE(complete.count(), 2);
    QCOMPARE(server.hits(QStringLiteral("/broken.png")), 2);
}

void TestRemoteResourceBase::pagesComeFromTheCache()
{
    BatchSource source(folder->path());
    source.addResults(results(30));
    source.setTotal(30);
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    // Pages count from 0, so page 2 of 12 starts at item 24 and holds the 6 left of 30. Page 3
    // would start at 36, past the end, and is still answered, with an empty page. The cache
    // already holds the full total, so nothing is fetched.
    source.requestPagedResults(2, 12);
    QCOMPARE(pages.count(), 1);
    const auto third = pages.last().at(0).value<RemoteResourcesVector>();
    QCOMPARE(third.size(), 6);
    QCOMPARE(third.first().title, QStringLiteral("item 24"));
    source.requestPagedResults(3, 12);
    QCOMPARE(pages.last().at(0).value<RemoteResourcesVector>().size(), 0);
    QCOMPARE(source.fetches, 0);
}

void TestRemoteResourceBase::shortCacheFetchesMore()
{
    BatchSource source(folder->path());
    source.addResults(results(20));
    source.setTotal(30);
    source.nextBatch = results(10, 20);
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    // Page 1 of 12 needs items 12 to 23, but the cache ends at item 19 while the total promises
    // 30. The fetch adds items 20 to 29, and the page then ends with item 23.
    source.requestPagedResults(1, 12);
    // Not a short page: the missing results are fetched first.
    QCOMPARE(source.fetches, 1);
    QTRY_COMPARE(pages.count(), 1);
    const auto second = pages.last().at(0).value<RemoteResourcesVector>();
    QCOMPARE(second.size(), 12);
    QCOMPARE(second.last().title, QStringLiteral("item 23"));
}

void TestRemoteResourceBase::thumbnailsDownloadSixAtATime()
{
    LocalHttpServer server;
    BatchSource source(folder->path());
    RemoteResourcesVector found = results(10);
    for (int i = 0; i < found.size(); ++i) {
        const QString path = QStringLiteral("/thumb%1.png").arg(i);
        LocalHttpServer::Answer answer;
        answer.body = QByteArray("png") + QByteArray::number(i);
        // The delay keeps answers back long enough for downloads to overlap, so that the limit
        // comes into play.
        answer.delay = 30;
        server.serve(path, answer);
        found[i].iconPath.clear();
        found[i].iconUrl = server.url(path);
    }
    source.nextBatch = found;
    QSignalSpy done(&source, &RemoteResourceManager::allDownloadsComplete);
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    int most = 0;
    // Samples the number of running downloads at each completion, the moment when a waiting
    // thumbnail may take the freed place.
    connect(&source, &RemoteResourceManager::downloadComplete, this,
            [&]() { most = qMax(most, source.downloadsInProgress()); });
    source.requestPagedResults(0, 10);
    // Checked before the event loop runs again: six of the ten have started and four wait.
    QCOMPARE(source.downloadsInProgress(), 6);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(server.requests().size(), 10);
    QVERIFY(most <= 6);
    // The page comes with every thumbnail on disk.
    QCOMPARE(pages.count(), 1);
    const auto page = pages.first().at(0).value<RemoteResourcesVector>();
    QCOMPARE(page.size(), 10);
    for (const RemoteResource &result : page)
        QVERIFY2(QFileInfo::exists(result.iconPath), qPrintable(result.iconPath));
}

void TestRemoteResourceBase::cancelSearchEndsTheRound()
{
    LocalHttpServer server;
    BatchSource source(folder->path());
    RemoteResourcesVector found = results(8);
    for (int i = 0; i < found.size(); ++i) {
        LocalHttpServer::Answer held;
        // Held answers keep the downloads open, so the search is cancelled with six running and
        // two of the eight still waiting.
        held.hold = true;
        const QString path = QStringLiteral("/slow%1.png").arg(i);
        server.serve(path, held);
        found[i].iconPath.clear();
        found[i].iconUrl = server.url(path);
    }
    source.nextBatch = found;
    QSignalSpy pages(&source, &RemoteResourceManager::filesLoaded);
    source.requestPagedResults(0, 8);
    QTRY_COMPARE(server.requests().size(), 6);
    source.cancelSearch();
    QCOMPARE(source.downloadsInProgress(), 0);
    for (const RemoteResource &result : found)
        QVERIFY(!QFileInfo::exists(source.localPathFor(result.iconUrl, QString())));
    // Gives a late page or a seventh request time to show up before both are ruled out.
    QTest::qWait(100);
    QCOMPARE(pages.count(), 0);
    QCOMPARE(server.requests().size(), 6);

    // No page is given out until the source is chosen again.
    source.requestPagedResults(0, 4);
    QCOMPARE(pages.count(), 0);
    // The cancelled state outlasts the round and has to be cleared explicitly. The results stayed
    // in the cache, so the next request is answered at once, without their thumbnails.
    source.clearSearchCancelled();
    source.requestPagedResults(0, 4);
    QCOMPARE(pages.count(), 1);
}

void TestRemoteResourceBase::itemKeptApartFromThumbnails_data()
{
    // The test body compares these texts literally to choose the server's answers and the checks,
    // so a changed row needs the same change there.
    QTest::addColumn<QString>("outcome");
    QTest::newRow("placed") << QStringLiteral("placed");
    QTest::newRow("item fails") << QStringLiteral("failed");
    QTest::newRow("item cancelled") << QStringLiteral("cancelled");
    QTest::newRow("search cancelled") << QStringLiteral("search cancelled");
}

// A large item on its way while the next page's thumbnails load: the round ends with its
// thumbnails, and only the item's own end is reported as not a thumbnail's.
void TestRemoteResourceBase::itemKeptApartFromThumbnails()
{
    QFETCH(QString, outcome);
    LocalHttpServer server;
    // 20 MiB arrive in many pieces, which leaves the cancelled row a point where only part of the
    // item is written.
    const QByteArray video(20 * 1024 * 1024, 'v');
    LocalHttpServer::Answer item;
    item.status = outcome == QLatin1String("failed") ? 500 : 200;
    item.body = outcome == QLatin1String("failed") ? QByteArray("no") : video;
    // Slow to start, so that the thumbnails come first.
    item.delay = 4000;
    server.serve(QStringLiteral("/video.mp4"), item);
    BatchSource source(folder->path());
    RemoteResourcesVector found = results(4);
    for (int i = 0; i < found.size(); ++i) {
        const QString path = QStringLiteral("/thumb%1.png").arg(i);
        LocalHttpServer::Answer thumbnail;
        thumbnail.body = QByteArray("png") + QByteArray::number(i);
        // Still on their way when the search is cancelled.
        thumbnail.hold = outcome == QLatin1String("search cancelled");
        // The third one is not there: the server answers 404.
        if (i != 2)
            server.serve(path, thumbnail);
        found[i].iconPath.clear();
        found[i].iconUrl = server.url(path);
    }
    source.nextBatch = found;

    QStringList itemEnds;
    int itemFailures = 0;
    // Stays at -1 until a page comes, so a missing page can't be mistaken for one that came with
    // no downloads running.
    int itemsRunningAtPage = -1;
    int pages = 0;
    bool cancelled = false;
    const QString itemUrl = server.url(QStringLiteral("/video.mp4"));
    connect(&source, &RemoteResourceManager::downloadComplete, this,
            [&](const QString &path, bool ok) {
                // reportingThumbnail() is asked inside the slot because it describes the signal
                // being delivered at that moment. Thumbnail ends are dropped here, and the list
                // keeps the item's path with its result.
                if (!source.reportingThumbnail())
                    itemEnds << path + (ok ? QStringLiteral(":ok") : QStringLiteral(":failed"));
            });
    connect(&source, &RemoteResourceManager::downloadFailed, this, [&]() {
        if (!source.reportingThumbnail())
            ++itemFailures;
    });
    connect(&source, &RemoteResourceManager::filesLoaded, this, [&]() {
        ++pages;
        itemsRunningAtPage = source.downloadsInProgress();
    });
    // Only the item tells its progress; Cancel comes once part of it is written.
    connect(&source, &RemoteResourceManager::downloadProgress, this, [&](qlonglong read) {
        // The flag is set before cancelDownload(), so further progress reports, even ones sent
        // during that call, can't cancel twice.
        if (outcome == QLatin1String("cancelled") && read > 0 && !cancelled) {
            cancelled = true;
            source.cancelDownload(itemUrl);
        }
    });
    // The item starts before the page is requested, so it is already running when the thumbnail
    // round begins.
    source.downloadFile(itemUrl, QString(), 0);
    source.requestPagedResults(0, 4);
    const QString local = source.localPathFor(itemUrl, QString());

    if (outcome == QLatin1String("search cancelled")) {
        // The request for the last of the four thumbnails shows that the round is under way; the
        // held ones can't finish it.
        QTRY_VERIFY(server.hits(QStringLiteral("/thumb3.png")) == 1);
        source.cancelSearch();
        // The one left is the item: cancelling the search drops the thumbnails but lets a
        // requested file run to its end.
        QCOMPARE(source.downloadsInProgress(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(itemEnds.size(), 1, 60000);
        QCOMPARE(pages, 0);
        QCOMPARE(itemEnds.first(), local + QStringLiteral(":ok"));
        QCOMPARE(QFileInfo(local).size(), qint64(video.size()));
        return;
    }
    // The page comes while the item still downloads, with the 404 thumbnail left out.
    QTRY_COMPARE_WITH_TIMEOUT(pages, 1, 30000);
    QVERIFY(itemEnds.isEmpty());
    // Counted at the moment the page was given out: the thumbnails are finished and the item alone
    // still runs. It counts as a download in progress without holding up the round.
    QCOMPARE(itemsRunningAtPage, 1);
    // The missing thumbnail has failed by now, but its failure must not be counted as the item's.
    QCOMPARE(itemFailures, 0);

    QTRY_COMPARE_WITH_TIMEOUT(itemEnds.size(), 1, 60000);
    // Leaves time for a second end report, which the next check would catch.
    QTest::qWait(100);
    QCOMPARE(itemEnds.size(), 1);
    if (outcome == QLatin1String("placed")) {
        QCOMPARE(itemEnds.first(), local + QStringLiteral(":ok"));
        QFile file(local);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), qint64(video.size()));
        QCOMPARE(itemFailures, 0);
    } else {
        QCOMPARE(itemEnds.first(), local + QStringLiteral(":failed"));
        // Neither a failed nor a cancelled item leaves part of itself behind.
        QVERIFY(!QFileInfo::exists(local));
        // Both rows end with a false flag, but a cancelled item isn't reported through
        // downloadFailed, while the 500 answer is, once.
        QCOMPARE(itemFailures, outcome == QLatin1String("failed") ? 1 : 0);
    }
    QCOMPARE(source.downloadsInProgress(), 0);
}

// The Q_OBJECT class is defined in a source file, so moc's output has to be included after it for
// the signals and slots code to be built.
TAVRIN_TEST_MAIN(TestRemoteResourceBase)
#include "tst_remoteresourcebase.moc"
