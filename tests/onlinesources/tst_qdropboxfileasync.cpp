#include "common/localhttpserver.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "onlinesources/qdropbox.h"
#include "onlinesources/qdropboxfileasync.h"
#include "onlinesources/qdropboxfileinfo.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <memory>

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

private:
    std::unique_ptr<LocalHttpServer> server;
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
    Settings::instance()->dropboxContentHost = server->hostAndPort();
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
    QCOMPARE(request.query.queryItemValue(QStringLiteral("oauth_signature"), QUrl::FullyDecoded),
             QStringLiteral("appsecret000001&sec"));
}

void TestQDropboxFileAsync::everyFailureEndsInError_data()
{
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
    QTest::qWait(50);
    QVERIFY(server->requests().isEmpty());

    const QByteArray data(2000, 'z');
    QCOMPARE(file.write(data), qint64(2000));
    QVERIFY(done.wait(10000));
    QCOMPARE(server->requests().size(), 1);
    const LocalHttpServer::Request &request = server->requests().first();
    QCOMPARE(request.method, QByteArray("PUT"));
    QCOMPARE(request.body, data);
    QCOMPARE(request.query.queryItemValue(QStringLiteral("overwrite")), QStringLiteral("true"));
    QVERIFY(file.metadata());
    QCOMPARE(file.metadata()->path(), QStringLiteral("/up.bin"));
    QVERIFY(!file.seek(5000));
    QCOMPARE(file.pos(), 2000);
}

TAVRIN_TEST_MAIN(TestQDropboxFileAsync)
#include "tst_qdropboxfileasync.moc"
