/*
 * Runs the Google sign-in client and the Drive client against a local HTTPS server and judges them
 * by their signals, the requests they send and the files they leave. init() gives each test a new
 * server and a new temporary folder, which holds both the token file and the downloads, and
 * empties the secret store shared by the process. Tests that need a signed-in client write a token
 * file with signedInTokenFile() and pass its path to setTokenFile() before the first listing.
 * listedDrive() goes one step further and returns a client that has already listed its files,
 * which the download tests build on.
 */
#include "common/localhttpserver.h"
#include "common/testenvironment.h"
#include "core/secretstore.h"
#include "core/settings.h"
#include "onlinesources/googledrive.h"
#include "onlinesources/oauth2google.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using PellamGoogleDrive::GoogleDrive;

namespace {
// The server answers by path. A single file's details lie at the files path plus its ID, and its
// contents under the same path with /download in front.
const QString kTokenPath = QStringLiteral("/oauth2/v4/token");
const QString kFilesPath = QStringLiteral("/drive/v3/files");
// The type decides how an item is treated: documents and spreadsheets are exported to office
// formats, and folders are kept apart from files.
const QString kDocType = QStringLiteral("application/vnd.google-apps.document");
const QString kSheetType = QStringLiteral("application/vnd.google-apps.spreadsheet");
const QString kFolderType = QStringLiteral("application/vnd.google-apps.folder");

// One element of a listing, with the three fields the tests fill in.
QJsonObject item(const QString &id, const QString &name, const QString &type)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("mimeType"), type}};
}

// Wraps an object as a full server answer rather than a bare body, so that a test can still set a
// status or cut the transfer short.
LocalHttpServer::Answer json(const QJsonObject &object, int status = 200)
{
    LocalHttpServer::Answer answer;
    answer.status = status;
    answer.body = QJsonDocument(object).toJson();
    return answer;
}

// An empty refresh token leaves the field out altogether, which is how a renewal answers when the
// old one stays in force.
QByteArray tokenAnswer(const QString &access, const QString &refresh)
{
    QJsonObject answer{{QStringLiteral("access_token"), access},
                       {QStringLiteral("expires_in"), 3600}};
    if (!refresh.isEmpty())
        answer.insert(QStringLiteral("refresh_token"), refresh);
    return QJsonDocument(answer).toJson();
}

struct FileContents
{
    QStringList strings;
    qint32 status = -1;
    // The number a QTime is streamed as: milliseconds since midnight, with 0xFFFFFFFF for a null
    // time. Reading it raw lets a test tell "no expiry" from any real time.
    quint32 rawTime = 0;
};

// Decodes the token file independently of the client: four strings, the status and the expiry,
// behind qCompress's length prefix. A file that cannot be opened or does not add up gives status
// -1.
FileContents readFile(const QString &path)
{
    FileContents read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    const QByteArray contents = file.readAll();
    const QByteArray payload = qUncompress(contents);
    // A failed unpacking gives an empty array, whose size does not match the length a real token
    // file declares.
    if (payload.size() != int(qFromBigEndian<quint32>(contents.constData())))
        return read;
    QDataStream in(payload);
    for (int i = 0; i < 4; ++i) {
        QString text;
        in >> text;
        // Appended even when the stream has run dry, so the list has four elements and the verdict
        // is left to the status.
        read.strings << text;
    }
    in >> read.status >> read.rawTime;
    // Bytes after the expiry count as damage too, so a change in the file's layout would show up
    // here.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        read.status = -1;
    return read;
}

} // namespace

// The Google OAuth client and the Drive client over a local HTTPS server: the consent address,
// the code exchange and renewal, the token file, paged listings, thumbnails, downloads with
// their local names, and the failures that end a listing.
class TestGoogleDrive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void consentCodeExchangeAndRenewal();
    void expiryWrapsAtMidnight();
    void tokenFileKeepsNoSecret();
    void damagedTokenFileCountsAsNone_data();
    void damagedTokenFileCountsAsNone();
    void rootListingOverThreePagesAndThumbnails();
    void refusedTwiceRenewsOnce();
    void lostListingEndsInAnError_data();
    void lostListingEndsInAnError();
    void searchTextIsEscaped();
    void downloadsGetPlainLocalNames_data();
    void downloadsGetPlainLocalNames();
    void listingWaitsForTheSignIn_data();
    void listingWaitsForTheSignIn();
    void brokenDownloadsLeaveNoFile();

private:
    // Gives null when the listing does not arrive in time; callers check that first.
    std::unique_ptr<GoogleDrive> listedDrive(const QJsonArray &items);
    // A token file as an earlier run signed in leaves it, its access token in the secret store.
    QString signedInTokenFile();

    std::unique_ptr<LocalHttpServer> server;
    // Replaced in init(); the old folder and what was downloaded into it are deleted with the old
    // object.
    std::unique_ptr<QTemporaryDir> folder;
};

void TestGoogleDrive::initTestCase()
{
    // Sets up a TLS server once before the tests, so that the first cost of doing so is not
    // charged to a test's time limit.
    LocalHttpServer warmUp(LocalHttpServer::Tls);
    QVERIFY(!warmUp.url(QString()).isEmpty());
}

void TestGoogleDrive::init()
{
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Tls);
    folder = std::make_unique<QTemporaryDir>();
    // Both hosts are the same server, so sign-in and Drive requests stand in one list, in the
    // order they came.
    Settings::instance()->googleAccountsHost = server->hostAndPort();
    Settings::instance()->googleApiHost = server->hostAndPort();
    // The secrets outlast a test, unlike the token file, which disappears with its temporary
    // folder.
    for (const char *name : {"googleAccessToken", "googleRefreshToken", "googleAuthCode"})
        SecretStore().remove(QLatin1String(name));
}

void TestGoogleDrive::consentCodeExchangeAndRenewal()
{
    // The consent address answers with a redirect. The client is not to follow it but to hand the
    // target on, for the user to open.
    LocalHttpServer::Answer consent;
    consent.status = 302;
    consent.headers << qMakePair(QByteArray("Location"),
                                 QByteArray("https://consent.example/page"));
    server->serve(QStringLiteral("/o/oauth2/v2/auth"), consent);
    server->serve(kTokenPath, tokenAnswer(QStringLiteral("at1"), QStringLiteral("rt1")));
    OAuth2Google oauth;
    oauth.setCredentials(QStringLiteral("scope-x"), QStringLiteral("client-1"),
                         QStringLiteral("secret-1"), QStringLiteral("urn:ietf:wg:oauth:2.0:oob"));
    // The address is compared as a whole, so the order of its parameters matters as well as their
    // values.
    QCOMPARE(oauth.authCodeUrl(),
             QStringLiteral("https://%1/o/oauth2/v2/auth?response_type=code&redirect_uri="
                            "urn:ietf:wg:oauth:2.0:oob&client_id=client-1&scope=scope-x")
                     .arg(server->hostAndPort()));
    QSignalSpy required(&oauth, &OAuth2Google::authCodeRequired);
    oauth.requestAuthCode();
    QVERIFY(required.wait(10000));
    QCOMPARE(required.first().first().toString(), QStringLiteral("https://consent.example/page"));

    QSignalSpy tokens(&oauth, &OAuth2Google::tokensReceived);
    QSignalSpy authorized(&oauth, &OAuth2Google::authorized);
    // The code contains a slash and a plus. In a form body a bare plus would be read as a space,
    // so it has to go out as 4%2Fcode%2Bx.
    oauth.applyAuthCode(QStringLiteral("4/code+x"));
    QVERIFY(authorized.wait(10000));
    const LocalHttpServer::Request exchange = server->requests().last();
    QCOMPARE(exchange.method, QByteArray("POST"));
    QVERIFY(exchange.body.startsWith("code=4%2Fcode%2Bx&client_id=client-1&"));
    QVERIFY(exchange.body.endsWith("grant_type=authorization_code"));
    // The signal carries the access token first and the refresh token second.
    QCOMPARE(tokens.last().at(1).toString(), QStringLiteral("rt1"));

    // A renewal answer without a refresh token keeps the one held.
    server->serve(kTokenPath, tokenAnswer(QStringLiteral("at2"), QString()));
    // No new code is applied here: the client renews with the refresh token it holds, as the grant
    // type at the end of the body shows.
    oauth.refreshToken();
    QVERIFY(authorized.wait(10000));
    QCOMPARE(tokens.last().at(0).toString(), QStringLiteral("at2"));
    QCOMPARE(tokens.last().at(1).toString(), QStringLiteral("rt1"));
    QVERIFY(server->requests().last().body.endsWith("grant_type=refresh_token"));

    // A refused exchange fails; one the network loses says so without failing the sign-in.
    server->serve(kTokenPath, QByteArray("{\"error\":\"invalid_grant\"}"), 400);
    // One spy covers both failures below: the refused exchange has to raise it to one, and the
    // lost connection must leave it there.
    QSignalSpy failed(&oauth, &OAuth2Google::failed);
    oauth.applyAuthCode(QStringLiteral("bad"));
    QVERIFY(failed.wait(10000));
    QSignalSpy unreachable(&oauth, &OAuth2Google::unreachable);
    server->stop();
    oauth.refreshToken();
    QVERIFY(unreachable.wait(10000));
    QCOMPARE(failed.size(), 1);
}

void TestGoogleDrive::expiryWrapsAtMidnight()
{
    // A QTime knows no date, so 23:30 plus 3600 seconds becomes 0:30 rather than a time past the
    // end of the day. The second case stays within the day: 60 seconds after 8:00 is 8:01.
    QCOMPARE(OAuth2Google::expiryFrom(QTime(23, 30), QStringLiteral("3600")), QTime(0, 30));
    QCOMPARE(OAuth2Google::expiryFrom(QTime(8, 0), QStringLiteral("60")), QTime(8, 1));
}

void TestGoogleDrive::tokenFileKeepsNoSecret()
{
    server->serve(kTokenPath, tokenAnswer(QStringLiteral("gat1"), QStringLiteral("grt1")));
    const QString path = folder->filePath(QStringLiteral("googledrive.token"));
    GoogleDrive drive;
    drive.setTokenFile(path);
    QSignalSpy authorized(&drive, &GoogleDrive::authorized);
    // Trades the code for tokens, after which the client writes the file and the secret store;
    // both are read as soon as authorized arrives.
    drive.authorize(QStringLiteral("code-1"));
    QVERIFY(authorized.wait(10000));
    FileContents stored = readFile(path);
    QCOMPARE(stored.status, 2);
    // Four empty strings: the file keeps its layout but holds no secret. Status and expiry are
    // what it really stores.
    QCOMPARE(stored.strings, QStringList({QString(), QString(), QString(), QString()}));
    QVERIFY(stored.rawTime != 0xFFFFFFFFu);
    QCOMPARE(SecretStore().read(QStringLiteral("googleAccessToken")), QStringLiteral("gat1"));
    QCOMPARE(SecretStore().read(QStringLiteral("googleRefreshToken")), QStringLiteral("grt1"));

    // Read back by a new client, the tokens come from the secret store.
    GoogleDrive again;
    again.setTokenFile(path);
    QCOMPARE(again.token().status, 2);
    QCOMPARE(again.token().accessToken, QStringLiteral("gat1"));

    // Signing out rewrites the file with status 0 and a null expiry and removes the access token
    // before the call returns.
    again.logout();
    stored = readFile(path);
    QCOMPARE(stored.status, 0);
    QCOMPARE(stored.rawTime, 0xFFFFFFFFu);
    QVERIFY(SecretStore().read(QStringLiteral("googleAccessToken")).isEmpty());
}

void TestGoogleDrive::damagedTokenFileCountsAsNone_data()
{
    QTest::addColumn<QByteArray>("contents");
    GoogleDriveToken token;
    // The undamaged file would say status 2, so the 0 that the test expects can only mean that the
    // file was turned down.
    token.status = 2;
    QByteArray huge = GoogleDrive::tokenFileData(token);
    // Changes the length prefix and leaves the compressed data intact, so the file announces
    // 4294967295 bytes and holds a few.
    qToBigEndian<quint32>(0xFFFFFFFFu, huge.data());
    QTest::newRow("declares 4 GiB") << huge;
    // Keeps the four-byte prefix and eight bytes of the compressed data.
    QTest::newRow("cut stream") << GoogleDrive::tokenFileData(token).left(12);
    // The length is given because the literal begins with zero bytes; without it the array would
    // end at the first one and be empty. The prefix declares 32 bytes, and the text after it
    // cannot be unpacked.
    QTest::newRow("random bytes") << QByteArray("\x00\x00\x00\x20garbage that is no zlib", 27);
}

void TestGoogleDrive::damagedTokenFileCountsAsNone()
{
    QFETCH(QByteArray, contents);
    const QString path = folder->filePath(QStringLiteral("googledrive.token"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    GoogleDrive drive;
    drive.setTokenFile(path);
    // Read right after setTokenFile(), without an event loop: damage is recognised while loading
    // and leaves the client as if it had no token.
    QCOMPARE(drive.token().status, 0);
    QVERIFY(drive.token().accessToken.isEmpty());
}

QString TestGoogleDrive::signedInTokenFile()
{
    // The token's strings stay empty, since the client takes them from the secret store. What the
    // file adds is the status and an expiry.
    GoogleDriveToken token;
    token.status = 2;
    token.expiry = QTime(23, 59);
    const QString path = folder->filePath(QStringLiteral("googledrive.token"));
    QFile file(path);
    // The file is flushed and closed when it goes out of scope on return, before a caller hands
    // the path to a client.
    if (file.open(QIODevice::WriteOnly))
        file.write(GoogleDrive::tokenFileData(token));
    SecretStore().write(QStringLiteral("googleAccessToken"), QStringLiteral("kept"));
    SecretStore().write(QStringLiteral("googleRefreshToken"), QStringLiteral("rt"));
    return path;
}

// Lists the given items as a single page, without a nextPageToken. The token file has to be set
// before fetchDirectory(), as a client without a token would start a sign-in instead of listing.
std::unique_ptr<GoogleDrive> TestGoogleDrive::listedDrive(const QJsonArray &items)
{
    server->serve(kFilesPath, json(QJsonObject{{QStringLiteral("files"), items}}));
    auto drive = std::make_unique<GoogleDrive>();
    drive->setTokenFile(signedInTokenFile());
    drive->setDownloadFolder(folder->path());
    QSignalSpy ready(drive.get(), &GoogleDrive::contentReady);
    drive->fetchDirectory();
    if (!ready.wait(10000))
        return nullptr;
    return drive;
}

void TestGoogleDrive::rootListingOverThreePagesAndThumbnails()
{
    // 250 items, 100 a page; every tenth a folder.
    server->respond(kFilesPath, [](const LocalHttpServer::Request &request) {
        // The first request has no page token; its empty value converts to 0 and so selects page
        // 0.
        const int page = request.query.queryItemValue(QStringLiteral("pageToken")).toInt();
        QJsonArray items;
        // Pages 0 and 1 cover items 0 to 99 and 100 to 199, and page 2 the remaining 50. Numbers
        // are padded to three digits, so item 7 is id007.
        for (int i = page * 100; i < qMin(250, page * 100 + 100); ++i)
            items.append(item(QStringLiteral("id%1").arg(i, 3, 10, QLatin1Char('0')),
                              QStringLiteral("n%1").arg(i),
                              i % 10 == 0 ? kFolderType : QStringLiteral("image/png")));
        QJsonObject body{{QStringLiteral("files"), items}};
        // Pages 0 and 1 name their successor; page 2 does not, which is how the client learns that
        // the listing is complete.
        if (page < 2)
            body.insert(QStringLiteral("nextPageToken"), QString::number(page + 1));
        return json(body);
    });
    server->respond(QStringLiteral("/thumbs"), [](const LocalHttpServer::Request &) {
        LocalHttpServer::Answer answer;
        answer.body = QByteArray("png bytes");
        answer.headers << qMakePair(QByteArray("Content-Type"), QByteArray("image/png"));
        return answer;
    });
    // The client asks for a file's details to learn where its thumbnail is. Each answer points to
    // the same picture.
    for (int i = 0; i < 250; ++i) {
        const QString id = QStringLiteral("id%1").arg(i, 3, 10, QLatin1Char('0'));
        server->serve(kFilesPath + QLatin1Char('/') + id,
                      json(QJsonObject{{QStringLiteral("thumbnailLink"),
                                        server->url(QStringLiteral("/thumbs"))}}));
    }
    GoogleDrive drive;
    drive.setTokenFile(signedInTokenFile());
    drive.setDownloadFolder(folder->path());
    QSignalSpy ready(&drive, &GoogleDrive::contentReady);
    drive.fetchDirectory();
    // contentReady is expected once, after the last page, not once per page.
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 20000);
    QCOMPARE(drive.files().size() + drive.directories().size(), 250);
    // Items 0, 10 and so on up to 240 are folders, which makes 25; the other 225 are files.
    QCOMPARE(drive.directories().size(), 25);
    QCOMPARE(server->hits(kFilesPath), 3);
    // In the query, a plus stands for a space: the filter reads 'root' in parents.
    QCOMPARE(server->requests().first().query.queryItemValue(QStringLiteral("q")),
             QStringLiteral("'root'+in+parents"));
    QVERIFY(server->requests().first().headers.value("authorization").startsWith("Bearer"));

    QSignalSpy thumbnails(&drive, &GoogleDrive::thumbnailsReady);
    drive.fetchThumbnails();
    QTRY_COMPARE_WITH_TIMEOUT(thumbnails.size(), 1, 20000);
    const GoogleDrive::DriveFile first = drive.files().first();
    // Named after the file's ID, which keeps the pictures apart although they come from one
    // address.
    QCOMPARE(first.thumbnail, QDir(folder->path()).filePath(first.id + QStringLiteral(".png")));
    QVERIFY(QFile::exists(first.thumbnail));
    // Fetching the thumbnails must not announce the listing a second time.
    QCOMPARE(ready.size(), 1);
}

void TestGoogleDrive::refusedTwiceRenewsOnce()
{
    // The listing is refused whatever token it brings, while the renewal succeeds. A client
    // without a limit would go round between the two.
    server->serve(kFilesPath, QByteArray("{}"), 400);
    server->serve(kTokenPath, tokenAnswer(QStringLiteral("new"), QString()));
    GoogleDrive drive;
    // Nothing exists at this path in the fresh folder, so the tokens are given to the client
    // directly.
    drive.setTokenFile(folder->filePath(QStringLiteral("googledrive.token")));
    drive.oauth()->setTokens(QStringLiteral("old"), QStringLiteral("rt"), QTime(), QString());
    QSignalSpy errors(&drive, &GoogleDrive::error);
    drive.fetchDirectory();
    QVERIFY(errors.wait(10000));
    // The order is listing, renewal, listing. The second refusal ends the attempt with RETRY_LIMIT
    // instead of renewing again, hence one token request and two listing requests.
    QCOMPARE(errors.first().first().value<GoogleDrive::Error>(), GoogleDrive::RETRY_LIMIT);
    QCOMPARE(server->hits(kTokenPath), 1);
    QCOMPARE(server->hits(kFilesPath), 2);
    QCOMPARE(server->requests().last().headers.value("authorization"), QByteArray("Bearer new"));
}

void TestGoogleDrive::lostListingEndsInAnError_data()
{
    QTest::addColumn<int>("status");
    // -1 lets the answer through whole.
    QTest::addColumn<int>("cutAfter");
    QTest::newRow("forbidden") << 403 << -1;
    // The status is 200, so success cannot be read from it: the transfer ends after ten bytes and
    // has to count as lost.
    QTest::newRow("cut midway") << 200 << 10;
    QTest::newRow("server fault") << 500 << -1;
}

void TestGoogleDrive::lostListingEndsInAnError()
{
    QFETCH(int, status);
    QFETCH(int, cutAfter);
    LocalHttpServer::Answer answer
            = json(QJsonObject{{QStringLiteral("files"), QJsonArray{item("a", "b", "image/png")}}},
                   status);
    answer.cutAfter = cutAfter;
    server->serve(kFilesPath, answer);
    GoogleDrive drive;
    drive.setTokenFile(signedInTokenFile());
    QSignalSpy errors(&drive, &GoogleDrive::error);
    QSignalSpy ready(&drive, &GoogleDrive::contentReady);
    drive.fetchDirectory();
    QVERIFY(errors.wait(10000));
    QCOMPARE(errors.first().first().value<GoogleDrive::Error>(), GoogleDrive::LISTING_FAILED);
    // Besides reporting the error the client has to be idle again, and it must not pass off a
    // partial listing as complete.
    QCOMPARE(drive.state(), int(GoogleDrive::DRIVE_IDLE));
    QVERIFY(ready.isEmpty());
}

void TestGoogleDrive::searchTextIsEscaped()
{
    server->serve(kFilesPath, json(QJsonObject{{QStringLiteral("files"), QJsonArray()}}));
    GoogleDrive drive;
    drive.setTokenFile(signedInTokenFile());
    QSignalSpy ready(&drive, &GoogleDrive::contentReady);
    // The search text goes between single quotes in the filter, so a quote inside it needs a
    // backslash; otherwise it would end the text early.
    drive.search(QStringLiteral("o'brien"));
    QVERIFY(ready.wait(10000));
    QString q = server->requests().first().query.queryItemValue(QStringLiteral("q"),
                                                                QUrl::FullyDecoded);
    // Full decoding resolves the percent codes but leaves a plus as it is, so the spaces are
    // restored by hand.
    q.replace(QLatin1Char('+'), QLatin1Char(' '));
    QCOMPARE(q, QStringLiteral("name contains 'o\\'brien'"));
}

void TestGoogleDrive::downloadsGetPlainLocalNames_data()
{
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QString>("originalFilename");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("localName");
    // Documents have no contents to fetch as they are, so the request goes to the export address
    // and the name gains the ending of the exported format.
    QTest::newRow("document") << kDocType << QStringLiteral("Plan")
                              << QStringLiteral("/download/drive/v3/files/f1/export")
                              << QStringLiteral("Plan.docx");
    // Without an original name the ID takes its place, here f1 with the ending .xlsx.
    QTest::newRow("spreadsheet") << kSheetType << QString()
                                 << QStringLiteral("/download/drive/v3/files/f1/export")
                                 << QStringLiteral("f1.xlsx");
    QTest::newRow("plain file") << QStringLiteral("image/png") << QStringLiteral("cat.png")
                                << QStringLiteral("/download/drive/v3/files/f1")
                                << QStringLiteral("cat.png");
    // Only the part after the last slash may be used; the steps upwards would otherwise place the
    // file outside the download folder.
    QTest::newRow("name that climbs")
            << QStringLiteral("text/plain") << QStringLiteral("../../evil.sh")
            << QStringLiteral("/download/drive/v3/files/f1") << QStringLiteral("evil.sh");
}

void TestGoogleDrive::downloadsGetPlainLocalNames()
{
    QFETCH(QString, mimeType);
    QFETCH(QString, originalFilename);
    QFETCH(QString, path);
    QFETCH(QString, localName);
    QJsonObject link{{QStringLiteral("iconLink"), QString()}};
    // The field is left out altogether for the row without a name.
    if (!originalFilename.isEmpty())
        link.insert(QStringLiteral("originalFilename"), originalFilename);
    server->serve(kFilesPath + QStringLiteral("/f1"), json(link));
    server->serve(path, QByteArray("content"));
    // The type is given in the listing alone and not in the file's details, so the client has to
    // remember it from there to choose between export and plain download. That is why the listing
    // comes first.
    std::unique_ptr<GoogleDrive> drive
            = listedDrive(QJsonArray{item(QStringLiteral("f1"), QStringLiteral("Plan"), mimeType)});
    QVERIFY(drive);
    QSignalSpy downloaded(drive.get(), &GoogleDrive::fileDownloaded);
    drive->downloadFileByID(QStringLiteral("f1"));
    QVERIFY(downloaded.wait(10000));
    QCOMPARE(downloaded.first().at(0).toString(), QDir(folder->path()).filePath(localName));
    QVERIFY(downloaded.first().at(1).toBool());
    QFile file(downloaded.first().at(0).toString());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("content"));
    // The export format is checked for the document row; the last request is the download itself.
    if (mimeType == kDocType)
        QCOMPARE(server->requests().last().query.queryItemValue(QStringLiteral("mimeType"),
                                                                QUrl::FullyDecoded),
                 QStringLiteral("application/vnd.openxmlformats-officedocument."
                                "wordprocessingml.document"));
}

void TestGoogleDrive::listingWaitsForTheSignIn_data()
{
    QTest::addColumn<bool>("search");
    QTest::addColumn<bool>("refused");
    // Both ways of asking for files have to wait for the token, and a refused sign-in has to drop
    // the one that waits.
    QTest::newRow("folder") << false << false;
    QTest::newRow("search") << true << false;
    QTest::newRow("sign-in refused") << false << true;
}

void TestGoogleDrive::listingWaitsForTheSignIn()
{
    QFETCH(bool, search);
    QFETCH(bool, refused);
    LocalHttpServer::Answer consent;
    consent.status = 302;
    consent.headers << qMakePair(QByteArray("Location"),
                                 QByteArray("https://consent.example/page"));
    server->serve(QStringLiteral("/o/oauth2/v2/auth"), consent);
    // The consent step is the same in each row; the difference lies in how the exchange of the
    // code ends.
    if (refused)
        server->serve(kTokenPath, QByteArray("{\"error\":\"invalid_grant\"}"), 400);
    else
        server->serve(kTokenPath, tokenAnswer(QStringLiteral("at1"), QStringLiteral("rt1")));
    server->serve(kFilesPath, json(QJsonObject{{QStringLiteral("files"), QJsonArray()}}));
    GoogleDrive drive;
    // The file does not exist, so the client starts without a token and has to begin a sign-in by
    // itself.
    drive.setTokenFile(folder->filePath(QStringLiteral("googledrive.token")));
    QSignalSpy required(&drive, &GoogleDrive::authCodeRequired);
    QSignalSpy ready(&drive, &GoogleDrive::contentReady);
    QSignalSpy failed(&drive, &GoogleDrive::authFailed);
    // Asked twice before there is a token: one sign-in, and no listing goes out yet.
    for (int i = 0; i < 2; ++i) {
        if (search)
            drive.search(QStringLiteral("plan"));
        else
            drive.fetchDirectory();
    }
    QVERIFY(required.wait(10000));
    QCOMPARE(server->hits(QStringLiteral("/o/oauth2/v2/auth")), 1);
    // The listing answer is already registered, so nothing but the client's own waiting keeps this
    // count at zero.
    QCOMPARE(server->hits(kFilesPath), 0);

    // Once the code is accepted, the waiting listing goes out without a further call.
    drive.authorize(QStringLiteral("code-1"));
    if (refused) {
        QVERIFY(failed.wait(10000));
        QCOMPARE(drive.state(), int(GoogleDrive::DRIVE_IDLE));
    } else {
        QVERIFY(ready.wait(10000));
        // Two calls are answered by one listing, sent with the new token.
        QCOMPARE(ready.size(), 1);
        QCOMPARE(server->hits(kFilesPath), 1);
        QCOMPARE(server->requests().last().headers.value("authorization"),
                 QByteArray("Bearer at1"));
    }
    // A request sent too early would show here as a Bearer header with nothing behind it; trimming
    // removes the space that would follow the word.
    for (const LocalHttpServer::Request &request : server->requests())
        QVERIFY2(request.headers.value("authorization").trimmed() != "Bearer",
                 qPrintable(request.path));
    if (refused)
        QCOMPARE(server->hits(kFilesPath), 0);
}

void TestGoogleDrive::brokenDownloadsLeaveNoFile()
{
    const QString download = QStringLiteral("/download/drive/v3/files/f1");
    server->serve(kFilesPath + QStringLiteral("/f1"),
                  json(QJsonObject{{QStringLiteral("iconLink"), QString()}}));
    const QByteArray content(200000, 'c');
    // The details name no original file name, so the download is called f1, and its type adds no
    // ending.
    const QString localPath = QDir(folder->path()).filePath(QStringLiteral("f1"));
    {
        // While half of it has come and the rest is awaited, nothing has the file's name yet,
        // nor keeps it once the program is gone.
        LocalHttpServer::Answer half;
        // Half the bytes come and the connection stays open, so the download hangs without an
        // error until the client is destroyed at the end of the block.
        half.body = content.left(100000);
        half.announcedLength = content.size();
        half.keepOpen = true;
        server->serve(download, half);
        std::unique_ptr<GoogleDrive> drive = listedDrive(
                QJsonArray{item(QStringLiteral("f1"), QStringLiteral("Plan"), "image/png")});
        QVERIFY(drive);
        drive->downloadFileByID(QStringLiteral("f1"));
        // Counts the request's arrival, after which the file must still not be visible under its
        // final name.
        QTRY_COMPARE_WITH_TIMEOUT(server->hits(download), 1, 10000);
        QVERIFY(!QFile::exists(localPath));
    }
    QVERIFY(!QFile::exists(localPath));

    // The server closes the connection half way: an error, and still no file.
    LocalHttpServer::Answer cut;
    cut.body = content;
    // Unlike the first case the client sees the connection close, with 100000 of the 200000 bytes
    // received, and has to report it.
    cut.cutAfter = 100000;
    server->serve(download, cut);
    std::unique_ptr<GoogleDrive> drive = listedDrive(
            QJsonArray{item(QStringLiteral("f1"), QStringLiteral("Plan"), "image/png")});
    QVERIFY(drive);
    QSignalSpy errors(drive.get(), &GoogleDrive::error);
    QSignalSpy downloaded(drive.get(), &GoogleDrive::fileDownloaded);
    drive->downloadFileByID(QStringLiteral("f1"));
    QVERIFY(errors.wait(10000));
    QCOMPARE(errors.first().first().value<GoogleDrive::Error>(),
             GoogleDrive::DOWNLOAD_NETWORK_ERROR);
    // A failed download is told through the error signal alone; fileDownloaded stays silent.
    QVERIFY(downloaded.isEmpty());
    QVERIFY(!QFile::exists(localPath));

    // The next request fetches the file again, whole.
    const int hits = server->hits(download);
    server->serve(download, content);
    // The same client is used again, so the failure must not have left it blocked or made it
    // believe that the file is there.
    drive->downloadFileByID(QStringLiteral("f1"));
    QVERIFY(downloaded.wait(10000));
    // One more request and the full content show that the file was fetched anew, not pieced
    // together from the half that came before.
    QCOMPARE(server->hits(download), hits + 1);
    QCOMPARE(downloaded.first().at(0).toString(), localPath);
    QVERIFY(downloaded.first().at(1).toBool());
    QFile file(localPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

// The moc output for the class above is included next, as the class is declared in a .cpp file.
TAVRIN_TEST_MAIN(TestGoogleDrive)
#include "tst_googledrive.moc"
