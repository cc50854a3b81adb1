/*
 * Reads, writes and queries one Dropbox file through the client object, with a local HTTPS server
 * in place of both the API and the content host. init() builds a new server and a client with
 * fixed keys and tokens, so the signatures the tests expect are constants. Reads and uploads
 * report through done() and error() and need the event loop, whereas the metadata and revision
 * calls block until an answer or a failure and are checked straight after they return. The
 * data-driven tests cover answers that fail, are cut short or never come, and revisions that
 * differ.
 */
#include "common/localhttpserver.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "onlinesources/qdropbox.h"
#include "onlinesources/qdropboxfileasync.h"
#include "onlinesources/qdropboxfileinfo.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

// Qt's own entry for queueing a key press as the window system delivers it (after the
// current event, through the event loop); the test needs it to press a key while the
// client waits, and its header is not installed with the public ones.
class QWindowSystemInterface
{
public:
    struct AsynchronousDelivery;
    template<typename Delivery>
    static bool handleKeyEvent(QWindow *window, QEvent::Type type, int key,
                               Qt::KeyboardModifiers modifiers, const QString &text,
                               bool autorepeat, ushort count);
};
// Declares the specialisation without defining it, so the call below links to the one inside the
// Qt library. The class name, the tag and the parameter list must match those of the Qt in use, or
// the link fails.
template<>
bool QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        QWindow *, QEvent::Type, int, Qt::KeyboardModifiers, const QString &, bool, ushort);

namespace {
// rev goes into the JSON without escaping, so it must hold no quotes or backslashes.
// fileMetadata("r3") gives an object whose rev is "r3"; the path is the same whatever the rev.
QByteArray fileMetadata(const QByteArray &rev)
{
    return "{\"path\": \"/Photos/cat.png\", \"is_dir\": false, \"rev\": \"" + rev + "\"}";
}
const QString kMetadataPath = QStringLiteral("/1/metadata/dropbox/Photos/cat.png");
} // namespace

// One Dropbox file as a device over a local HTTPS server: the signed download request, how
// every kind of failure ends, and the upload that writing starts.
class TestQDropboxFileAsync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void readingSendsOneSignedRequest();
    void everyFailureEndsInError_data();
    void everyFailureEndsInError();
    void writingPastTheThresholdUploads();
    void metadataIsAskedAndKept();
    void hasChangedComparesTheRevision_data();
    void hasChangedComparesTheRevision();
    void revisionsListsTheServersEntries();
    void failedWaitsGiveNothing_data();
    void failedWaitsGiveNothing();
    void obtainTokenCopiesTheClients();

private:
    std::unique_ptr<LocalHttpServer> server;
    // Declared after the server, so it is destroyed before the server it talks to.
    std::unique_ptr<QDropbox> client;
};

void TestQDropboxFileAsync::initTestCase()
{
    LocalHttpServer warmUp(LocalHttpServer::Tls);
    QVERIFY(!warmUp.url(QString()).isEmpty());
}

void TestQDropboxFileAsync::init()
{
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Tls);
    // This host and the two given to the client are the same server, so requests() sees the calls
    // whichever of the hosts they use.
    Settings::instance()->dropboxContentHost = server->hostAndPort();
    // Plaintext makes the signature predictable: the app secret, an ampersand and the token
    // secret, here appsecret000001&sec.
    client = std::make_unique<QDropbox>(QStringLiteral("appkey000000001"),
                                        QStringLiteral("appsecret000001"), QDropbox::Plaintext,
                                        server->hostAndPort(), server->hostAndPort());
    client->setToken(QStringLiteral("tok"));
    client->setTokenSecret(QStringLiteral("sec"));
}

void TestQDropboxFileAsync::readingSendsOneSignedRequest()
{
    server->serve(QStringLiteral("/1/files/dropbox/Photos/cat.png"), QByteArray("picture"));
    QDropboxFileAsync file(QStringLiteral("/dropbox/Photos/cat.png"), client.get());
    QSignalSpy done(&file, &QDropboxFileAsync::done);
    QSignalSpy errors(&file, &QDropboxFileAsync::error);
    // Taken before open(), since the timestamp in the request counts whole seconds and has to fall
    // between this value and the time of the check.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(done.wait(10000));
    QVERIFY(errors.isEmpty());
    QCOMPARE(file.readAll(), QByteArray("picture"));

    QCOMPARE(server->requests().size(), 1);
    const LocalHttpServer::Request &request = server->requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QStringLiteral("/1/files/dropbox/Photos/cat.png"));
    QStringList names;
    for (const auto &item : request.query.queryItems())
        names << item.first;
    QCOMPARE(names,
             QStringList({QStringLiteral("oauth_consumer_key"), QStringLiteral("oauth_nonce"),
                          QStringLiteral("oauth_signature_method"),
                          QStringLiteral("oauth_timestamp"), QStringLiteral("oauth_token"),
                          QStringLiteral("oauth_version"), QStringLiteral("oauth_signature")}));
    QCOMPARE(request.query.queryItemValue(QStringLiteral("oauth_nonce")).size(), 128);
    const qint64 stamp
            = request.query.queryItemValue(QStringLiteral("oauth_timestamp")).toLongLong();
    QVERIFY(stamp >= before && stamp <= QDateTime::currentSecsSinceEpoch());
    QCOMPARE(request.query.queryItemValue(QStringLiteral("oauth_token")), QStringLiteral("tok"));
    QCOMPARE(request.query.queryItemValue(QStringLiteral("oauth_version")), QStringLiteral("1.0"));
    // The ampersand travels as an escape inside the value, since a bare one would end the
    // parameter; FullyDecoded turns it back.
    QCOMPARE(request.query.queryItemValue(QStringLiteral("oauth_signature"), QUrl::FullyDecoded),
             QStringLiteral("appsecret000001&sec"));
}

void TestQDropboxFileAsync::everyFailureEndsInError_data()
{
    // A cutAfter of -1 leaves the answer whole, and a code of -1 means that any code other than 0
    // will do.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("cutAfter");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("not found") << 404 << QByteArray("{\"error\":\"x\"}") << -1 << 404
                               << QStringLiteral("x");
    QTest::newRow("error body not JSON")
            << 403 << QByteArray("<html>no</html>") << -1 << 403 << QString();
    QTest::newRow("server fault") << 500 << QByteArray("{\"error\":\"boom\"}") << -1 << 500
                                  << QStringLiteral("boom");
    // The status is 200 and the body stops after 2000 of its 60000 bytes, so the failure shows in
    // the broken transfer alone; no HTTP status names it, hence the code of -1.
    QTest::newRow("cut midway") << 200 << QByteArray(60000, 'a') << 2000 << -1 << QString();
}

void TestQDropboxFileAsync::everyFailureEndsInError()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, cutAfter);
    QFETCH(int, code);
    QFETCH(QString, text);
    LocalHttpServer::Answer answer;
    answer.status = status;
    answer.body = body;
    answer.cutAfter = cutAfter;
    server->serve(QStringLiteral("/1/files/dropbox/a.png"), answer);
    QDropboxFileAsync file(QStringLiteral("/dropbox/a.png"), client.get());
    QSignalSpy done(&file, &QDropboxFileAsync::done);
    QSignalSpy errors(&file, &QDropboxFileAsync::error);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(errors.wait(10000));
    QVERIFY(done.isEmpty());
    if (code > 0)
        QCOMPARE(file.lastErrorCode(), code);
    else
        QVERIFY(file.lastErrorCode() != 0);
    QCOMPARE(file.getErrorString(), text);
}

void TestQDropboxFileAsync::writingPastTheThresholdUploads()
{
    server->serve(QStringLiteral("/1/files_put/dropbox/up.bin"),
                  QByteArray("{\"path\": \"/up.bin\", \"is_dir\": false}"));
    QDropboxFileAsync file(QStringLiteral("/dropbox/up.bin"), client.get());
    QSignalSpy done(&file, &QDropboxFileAsync::done);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.pos(), 0);
    // Runs the event loop so that a request started by open() would reach the server and be seen.
    QTest::qWait(50);
    QVERIFY(server->requests().isEmpty());

    const QByteArray data(2000, 'z');
    // These 2000 bytes start the upload by themselves: the file is neither flushed nor closed
    // before the wait.
    QCOMPARE(file.write(data), qint64(2000));
    QVERIFY(done.wait(10000));
    QCOMPARE(server->requests().size(), 1);
    const LocalHttpServer::Request &request = server->requests().first();
    QCOMPARE(request.method, QByteArray("PUT"));
    QCOMPARE(request.body, data);
    QCOMPARE(request.query.queryItemValue(QStringLiteral("overwrite")), QStringLiteral("true"));
    // The PUT was the one request made, so this metadata comes from its answer.
    QVERIFY(file.storedMetadata());
    QCOMPARE(file.storedMetadata()->path(), QStringLiteral("/up.bin"));
    QVERIFY(!file.seek(5000));
    QCOMPARE(file.pos(), 2000);
}

void TestQDropboxFileAsync::metadataIsAskedAndKept()
{
    int asked = 0;
    // Numbers its answers through rev, so the test can tell which of them was stored and which was
    // returned.
    server->respond(kMetadataPath, [&asked](const LocalHttpServer::Request &) {
        LocalHttpServer::Answer answer;
        answer.body = fileMetadata(QByteArray::number(++asked));
        return answer;
    });
    QDropboxFileAsync file(QStringLiteral("/dropbox/Photos/cat.png"), client.get());
    file.obtainMetadata();
    QCOMPARE(server->hits(kMetadataPath), 1);
    const LocalHttpServer::Request &request = server->requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.query.queryItemValue(QStringLiteral("oauth_token")), QStringLiteral("tok"));
    QCOMPARE(request.query.queryItemValue(QStringLiteral("oauth_signature"), QUrl::FullyDecoded),
             QStringLiteral("appsecret000001&sec"));
    QVERIFY(file.storedMetadata());
    QCOMPARE(file.storedMetadata()->revisionHash(), QStringLiteral("1"));
    QCOMPARE(file.storedMetadata()->path(), QStringLiteral("/Photos/cat.png"));

    // With nothing stored, metadata() stores one answer and returns a second, fresh one.
    QDropboxFileAsync other(QStringLiteral("/dropbox/Photos/cat.png"), client.get());
    const QDropboxFileInfo fresh = other.metadata();
    // One request came from file and two from other, which is why the revisions below are 3 and 2.
    QCOMPARE(server->hits(kMetadataPath), 3);
    QVERIFY(fresh.isValid());
    QCOMPARE(fresh.revisionHash(), QStringLiteral("3"));
    QCOMPARE(other.storedMetadata()->revisionHash(), QStringLiteral("2"));
}

void TestQDropboxFileAsync::hasChangedComparesTheRevision_data()
{
    // revs holds the revision for each answer in turn; laterStatus is the status of the answers
    // after the first. With {"a1", "b2"} and 200 the file stores a1, then hears b2 and reports a
    // change.
    QTest::addColumn<QByteArrayList>("revs");
    QTest::addColumn<int>("laterStatus");
    QTest::addColumn<bool>("changed");
    QTest::newRow("same") << QByteArrayList{"a1", "a1"} << 200 << false;
    QTest::newRow("changed") << QByteArrayList{"a1", "b2"} << 200 << true;
    QTest::newRow("only case differs") << QByteArrayList{"ab", "AB"} << 200 << true;
    // b2 is never sent here: the second request meets the 500, and a failed question counts as
    // unchanged.
    QTest::newRow("later answer fails") << QByteArrayList{"a1", "b2"} << 500 << false;
    QTest::newRow("never valid") << QByteArrayList{} << 500 << false;
}

void TestQDropboxFileAsync::hasChangedComparesTheRevision()
{
    QFETCH(QByteArrayList, revs);
    QFETCH(int, laterStatus);
    QFETCH(bool, changed);
    int asked = 0;
    server->respond(kMetadataPath, [&](const LocalHttpServer::Request &) {
        LocalHttpServer::Answer answer;
        const int index = asked++;
        // Sends an error body when the list has run out or when a later answer is meant to fail.
        // With an empty list index 0 already lands here, since 0 >= 0; with two revisions and
        // laterStatus 500, index 0 still gets a1 and index 1 the error.
        if (index >= revs.size() || (index > 0 && laterStatus != 200)) {
            answer.status = laterStatus;
            answer.body = "{\"error\": \"no\"}";
        } else {
            answer.body = fileMetadata(revs.at(index));
        }
        return answer;
    });
    QDropboxFileAsync file(QStringLiteral("/dropbox/Photos/cat.png"), client.get());
    if (!revs.isEmpty()) {
        file.obtainMetadata();
        QVERIFY(file.storedMetadata());
    }
    QCOMPARE(file.hasChanged(), changed);
}

void TestQDropboxFileAsync::revisionsListsTheServersEntries()
{
    server->serve(QStringLiteral("/1/revisions/dropbox/Photos/cat.png"),
                  "[" + fileMetadata("r3") + "," + fileMetadata("r2") + "," + fileMetadata("r1")
                          + "]");
    QDropboxFileAsync file(QStringLiteral("/dropbox/Photos/cat.png"), client.get());
    const QList<QDropboxFileInfo> list = file.revisions(3);
    QCOMPARE(server->requests().size(), 1);
    QCOMPARE(server->requests().first().query.queryItemValue(QStringLiteral("rev_limit")),
             QStringLiteral("3"));
    QVERIFY(!server->requests()
                     .first()
                     .query.queryItemValue(QStringLiteral("oauth_signature"))
                     .isEmpty());
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).revisionHash(), QStringLiteral("r3"));
    QCOMPARE(list.at(2).revisionHash(), QStringLiteral("r1"));
    // The server still sends three entries, so the list has to be shortened to the limit on the
    // client's side.
    QCOMPARE(file.revisions(2).size(), 2);
}

void TestQDropboxFileAsync::failedWaitsGiveNothing_data()
{
    QTest::addColumn<int>("status");
    // As in the download rows, -1 sends the whole body; hold keeps the answer back, so the
    // transfer timeout has to end the wait.
    QTest::addColumn<int>("cutAfter");
    QTest::addColumn<bool>("hold");
    QTest::newRow("server fault") << 500 << -1 << false;
    QTest::newRow("cut body") << 200 << 10 << false;
    QTest::newRow("no answer") << 200 << -1 << true;
}

void TestQDropboxFileAsync::failedWaitsGiveNothing()
{
    QFETCH(int, status);
    QFETCH(int, cutAfter);
    QFETCH(bool, hold);
    LocalHttpServer::Answer answer;
    answer.status = status;
    answer.body = "[" + fileMetadata("r1") + "]";
    answer.cutAfter = cutAfter;
    answer.hold = hold;
    server->serve(kMetadataPath, answer);
    server->serve(QStringLiteral("/1/revisions/dropbox/Photos/cat.png"), answer);
    client->setTransferTimeout(1500);

    QLineEdit field;
    field.show();
    field.activateWindow();
    field.setFocus();
    // The key press is meant for the focused field, so the window must be exposed and focused
    // before the key is queued.
    QVERIFY(QTest::qWaitForWindowExposed(&field, kConditionDeadlineMs));
    QTRY_VERIFY_WITH_TIMEOUT(field.hasFocus(), 10000);

    QDropboxFileAsync file(QStringLiteral("/dropbox/Photos/cat.png"), client.get());
    // A key pressed while the client waits is handled only once the wait is over.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            field.windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"),
            false, 1);
    // The limit checked below is 4 * 1500 + 20000 = 26000 ms, which leaves 20 seconds beyond four
    // full timeouts for a slow machine.
    QElapsedTimer clock;
    clock.start();
    file.obtainMetadata();
    QVERIFY(!file.storedMetadata());
    QVERIFY(client->error() != QDropbox::NoError);
    // The key press has been queued since before the call, so an empty field shows that the wait
    // ran without handling user input.
    QCOMPARE(field.text(), QString());
    QVERIFY(file.revisions(3).isEmpty());
    QVERIFY(client->error() != QDropbox::NoError);
    QVERIFY(!file.metadata().isValid());
    QVERIFY(!file.hasChanged());
    // Four waits, none held much past the client's timeout.
    QVERIFY(clock.elapsed() < 4 * 1500 + 20000);
    QCOMPARE(field.text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(field.text(), QStringLiteral("a"), 10000);
}

// The file takes over the token when it is constructed; a later change in the client does not
// reach it until obtainToken() is called.
void TestQDropboxFileAsync::obtainTokenCopiesTheClients()
{
    QDropboxFileAsync file(QStringLiteral("/dropbox/a.png"), client.get());
    QCOMPARE(file.token(), QStringLiteral("tok"));
    client->setToken(QStringLiteral("tok2"));
    client->setTokenSecret(QStringLiteral("sec2"));
    QCOMPARE(file.token(), QStringLiteral("tok"));
    file.obtainToken();
    QCOMPARE(file.token(), QStringLiteral("tok2"));
    QCOMPARE(file.tokenSecret(), QStringLiteral("sec2"));
}

TAVRIN_TEST_MAIN(TestQDropboxFileAsync)
#include "tst_qdropboxfileasync.moc"
