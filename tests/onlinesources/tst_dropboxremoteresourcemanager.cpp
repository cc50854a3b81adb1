/*
 * Runs the Dropbox source against a local HTTPS server and checks three things from outside: the
 * signals it emits, what it leaves on disk and in the secret store, and which requests the server
 * saw. init() gives each test a new server, points the settings at it and clears what an earlier
 * test stored, so it has to run before a source is constructed. A test then registers answers by
 * path, connects its signal spies, starts an operation and lets the event loop run until a signal
 * or a time limit ends the wait. Most tests get their source from signedInSource(), which skips
 * the two questions by storing a token beforehand.
 */
#include "common/browsercatcher.h"
#include "common/localhttpserver.h"
#include "common/logcapture.h"
#include "common/messageboxanswer.h"
#include "common/testenvironment.h"
#include "common/toasts.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/secretstore.h"
#include "core/settings.h"
#include "onlinesources/dropboxremoteresourcemanager.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {
// The paths serve as keys: a test registers an answer under one and later asks the server how
// often it was hit.
const QString kRequestToken = QStringLiteral("/1/oauth/request_token");
const QString kAccessToken = QStringLiteral("/1/oauth/access_token");
const QString kAccountInfo = QStringLiteral("/1/account/info");
const QString kTopListing = QStringLiteral("/1/metadata/dropbox/");
const QString kPhotosListing = QStringLiteral("/1/metadata/dropbox/Photos/");
// The source builds this path from an entry's icon name: "page_white_picture" becomes
// /static/images/icons128/page_white_picture.png.
const QString kPictureIcon = QStringLiteral("/static/images/icons128/page_white_picture.png");
// Secrets the service hands out; none may reach the log.
const QString kRequestTokenValue = QStringLiteral("reqtok4a9f");
// The four values differ from one another, so a test can tell which token a request carried and
// which secret a log line gave away.
const QString kRequestSecretValue = QStringLiteral("reqsec7b2c");
const QString kAccessTokenValue = QStringLiteral("acctok1d8e");
const QString kAccessSecretValue = QStringLiteral("accsec5f3a");

// One element of a folder listing. Without an icon name it gets "folder", even when it describes a
// file; damagedListingsAreReadAsFarAsTheyGo() has to serve folder.png for that reason.
QJsonObject entry(const QString &path, bool folder, const QString &icon = QString())
{
    return QJsonObject{{QStringLiteral("path"), path},
                       {QStringLiteral("is_dir"), folder},
                       {QStringLiteral("icon"), icon.isEmpty() ? QStringLiteral("folder") : icon}};
}

// The answer for a folder is the folder's own entry with its children added under "contents".
QByteArray listing(const QString &path, const QJsonArray &contents)
{
    QJsonObject folder = entry(path, true);
    folder.insert(QStringLiteral("contents"), contents);
    return QJsonDocument(folder).toJson();
}

// The file as an older program wrote it: the token in the clear.
QByteArray tokenFile(const QString &token, const QString &secret, qint32 state)
{
    // The stream holds two strings and a 32-bit state, and qCompress puts the uncompressed length
    // in front as four big-endian bytes. Two ten-letter strings take 4 + 20 bytes each, so with
    // the state the payload is 52 bytes. A null string takes four bytes, which makes a payload
    // without tokens 12 bytes long.
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << token << secret << state;
    return qCompress(payload);
}

// What the token file holds: its two strings and the state, or state -1 when unreadable.
struct StoredToken
{
    QString token;
    QString secret;
    // -1 lies outside the states the tests expect from the source: 0 for no token, 1 for an
    // authorisation still pending and 2 for signed in.
    qint32 state = -1;
};

// Decodes the file without help from the source, so the tests see what is really on disk. A file
// that is absent, short, of the wrong length or followed by extra bytes gives state -1.
StoredToken readTokenFile()
{
    StoredToken stored;
    QFile file(DropBoxCommon::tokenFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return stored;
    const QByteArray contents = file.readAll();
    // The length prefix is read straight from the buffer below, so fewer than four bytes must be
    // turned away first.
    if (contents.size() < 4)
        return stored;
    const QByteArray payload = qUncompress(contents);
    // qUncompress returns an empty array when the data is bad, which then differs from any
    // declared length other than zero.
    if (payload.size() != int(qFromBigEndian<quint32>(contents.constData())))
        return stored;
    QDataStream in(payload);
    in >> stored.token >> stored.secret >> stored.state;
    // atEnd() rejects a payload with something after the state. The strings read so far stay in
    // the result; the state alone tells that they don't count.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        stored.state = -1;
    return stored;
}

} // namespace

// The Dropbox source over a local HTTPS server speaking the version-1 interface: the sign-in
// with its two questions and the token file, folder listings with their thumbnails, the errors
// the service or the network give, and file downloads.
class TestDropBoxRemoteResourceManager : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each test function and
    // each of its data rows.
    void initTestCase();
    void init();
    void cleanup();
    void firstSignInAsksTwiceAndKeepsNoSecretInTheClear();
    void storedSignInNeedsNoQuestionUntilSignOut();
    void olderTokenFileMovesItsTokenToTheSecretStore();
    // A slot ending in _data is not run as a test; it fills the table from which the slot of the
    // same name fetches its values row by row.
    void damagedTokenFileCountsAsNone_data();
    void damagedTokenFileCountsAsNone();
    void declinedAuthorisationEndsTheWait();
    void foldersAreListedOneLevelAtATime();
    void listingWaitsForTheSignIn();
    void damagedListingsAreReadAsFarAsTheyGo();
    void failuresAreToldAndEndTheWait_data();
    void failuresAreToldAndEndTheWait();
    void fileIsDownloadedIntoTheTempFolder();
    void failedDownloadLeavesNoFile();
    void brokenDownloadIsFetchedAgain();
    void unfinishedRedownloadKeepsTheEarlierCopy_data();
    void unfinishedRedownloadKeepsTheEarlierCopy();
    void cancellingASearchAbortsItsThumbnails();

private:
    // Gives null when the sign-in does not end in time, so a caller checks the pointer before
    // using it.
    std::unique_ptr<DropBoxRemoteResourceManager> signedInSource();
    void serveSignIn();

    // Replaced in init(), so hit counts and the request list start at zero for each test and add
    // up within it.
    std::unique_ptr<LocalHttpServer> server;
};

void TestDropBoxRemoteResourceManager::initTestCase()
{
    // The tests' own certificate is made once, before the first time-limited wait.
    LocalHttpServer warmUp(LocalHttpServer::Tls);
    // A failure here keeps Qt Test from running the tests at all, instead of letting them run into
    // their time limits one after another.
    QVERIFY(!warmUp.url(QString()).isEmpty());
}

void TestDropBoxRemoteResourceManager::init()
{
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Tls);
    Settings *settings = Settings::instance();
    // One server plays all three hosts. Its request list therefore holds interface calls, file
    // contents and pictures in the order they came, told apart by path.
    settings->dropboxApiHost = server->hostAndPort();
    settings->dropboxContentHost = server->hostAndPort();
    settings->dropboxWebHost = server->hostAndPort();
    // The source reads this file in its constructor, so a file left by an earlier test would
    // change the state the next source starts in.
    QFile::remove(DropBoxCommon::tokenFilePath());
    // The token itself lives outside the file, so removing the file alone would leave the secrets
    // of the earlier test behind.
    SecretStore().remove(QStringLiteral("dropboxToken"));
    SecretStore().remove(QStringLiteral("dropboxTokenSecret"));
    // The source answers a download from a file that is already there without asking the server,
    // so left-over downloads would hide requests. Removing the folder takes the folder itself too,
    // hence the mkpath below.
    QDir(settings->tempPath()).removeRecursively();
    QDir().mkpath(settings->tempPath());
}

void TestDropBoxRemoteResourceManager::cleanup()
{
    // The notifications belong to the process, not to a test. One left standing could satisfy a
    // later Toasts::shown() check for the same text.
    Notification::instance()->removeAll();
}

void TestDropBoxRemoteResourceManager::serveSignIn()
{
    // The body reads oauth_token_secret=reqsec7b2c&oauth_token=reqtok4a9f. With the secret first,
    // and its name beginning with the other's name, the source has to match whole field names
    // rather than rely on their order.
    server->serve(kRequestToken, QStringLiteral("oauth_token_secret=%1&oauth_token=%2")
                                         .arg(kRequestSecretValue, kRequestTokenValue)
                                         .toUtf8());
    server->serve(kAccessToken, QStringLiteral("oauth_token_secret=%1&oauth_token=%2")
                                        .arg(kAccessSecretValue, kAccessTokenValue)
                                        .toUtf8());
    // The account query closes the sign-in. With a stored token it is the one sign-in request
    // sent, and signedIn follows its answer.
    server->serve(kAccountInfo, QByteArrayLiteral("{\"display_name\": \"Teacher\"}"));
}

// Stores a finished sign-in the way the source itself does, state 2 and empty strings in the file
// and the tokens in the secret store, then signs in with it. File and secrets have to be in place
// before the constructor runs, because that is where the file is read.
std::unique_ptr<DropBoxRemoteResourceManager> TestDropBoxRemoteResourceManager::signedInSource()
{
    serveSignIn();
    QFile file(DropBoxCommon::tokenFilePath());
    if (file.open(QIODevice::WriteOnly))
        file.write(DropBoxCommon::tokenFileData(QString(), QString(), 2));
    // Closing flushes the data to disk before the source opens the same path.
    file.close();
    SecretStore().write(QStringLiteral("dropboxToken"), kAccessTokenValue);
    SecretStore().write(QStringLiteral("dropboxTokenSecret"), kAccessSecretValue);
    auto source = std::make_unique<DropBoxRemoteResourceManager>();
    // wait() counts signals that arrive while it runs, so this relies on the server's answer being
    // handled in the event loop and not inside signIn().
    QSignalSpy signedIn(source.get(), &RemoteResourceManager::signedIn);
    source->signIn();
    if (!signedIn.wait(10000))
        return nullptr;
    return source;
}

// Follows a sign-in from nothing: request token, first question, browser, second question, access
// token, account query. Both answers are Yes, so it runs to its end.
void TestDropBoxRemoteResourceManager::firstSignInAsksTwiceAndKeepsNoSecretInTheClear()
{
    serveSignIn();
    // Capturing starts before the source exists because the constructor already logs the absent
    // token file, and the search for secrets at the end has to cover that part too.
    LogCapture log;
    BrowserCatcher browser;
    // The token file as it was when the browser was asked to open.
    QList<StoredToken> tokenFileThen;
    // The file has to be read at this very moment: by the time signedIn arrives its state has
    // moved on from 1 to 2, and the pending state could no longer be seen.
    connect(&browser, &BrowserCatcher::opening, this,
            [&tokenFileThen] { tokenFileThen << readTokenFile(); });
    MessageBoxAnswers answers({QMessageBox::Yes, QMessageBox::Yes});
    DropBoxRemoteResourceManager source;
    // Nothing has been asked of the source yet, so this line can only come from its constructor.
    QVERIFY(log.contains(QStringLiteral("DropBox: info token file don't exists")));
    QVERIFY(source.needsSignIn());
    QSignalSpy signedIn(&source, &RemoteResourceManager::signedIn);
    source.signIn();
    QVERIFY(signedIn.wait(10000));

    QCOMPARE(answers.questions,
             QStringList({QStringLiteral("DropBox authorization is required. / Authorize "
                                         "application?"),
                          QStringLiteral("DropBox authorization is required. / Application "
                                         "allowed by DropBox account?")}));
    // The browser shows the service's page for the request token; by then the file holds the
    // pending state and no token.
    QCOMPARE(browser.opened.size(), 1);
    // The token in the page's address is the request token, which the user's consent turns into
    // one that can be traded for the access token.
    QCOMPARE(browser.opened.first().path(), QStringLiteral("/1/oauth/authorize"));
    QCOMPARE(QUrlQuery(browser.opened.first()).queryItemValue(QStringLiteral("oauth_token")),
             kRequestTokenValue);
    QCOMPARE(tokenFileThen.first().state, 1);
    QVERIFY(tokenFileThen.first().token.isEmpty());
    QVERIFY(tokenFileThen.first().secret.isEmpty());

    // After the sign-in the file tells no more than that there is a token; both strings stay empty
    // and the values are found in the secret store.
    const StoredToken stored = readTokenFile();
    QCOMPARE(stored.state, 2);
    QVERIFY(stored.token.isEmpty() && stored.secret.isEmpty());
    QCOMPARE(SecretStore().read(QStringLiteral("dropboxToken")), kAccessTokenValue);
    QCOMPARE(SecretStore().read(QStringLiteral("dropboxTokenSecret")), kAccessSecretValue);

    // Each request is signed in plain text with the program's key and the token held then.
    const QList<LocalHttpServer::Request> &requests = server->requests();
    // The exact count shows that no step was repeated, and it has to hold before the requests are
    // taken by index.
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(0).path, kRequestToken);
    QCOMPARE(requests.at(1).path, kAccessToken);
    QCOMPARE(requests.at(2).path, kAccountInfo);
    // The exchange is the telling request: the access token does not exist yet, so both the token
    // and the signature have to come from the request token.
    const QUrlQuery access = requests.at(1).query;
    QCOMPARE(access.queryItemValue(QStringLiteral("oauth_consumer_key")),
             Settings::instance()->dropboxAppKey);
    QCOMPARE(access.queryItemValue(QStringLiteral("oauth_signature_method")),
             QStringLiteral("PLAINTEXT"));
    QCOMPARE(access.queryItemValue(QStringLiteral("oauth_token")), kRequestTokenValue);
    // The expected signature is the program's secret, an ampersand and reqsec7b2c. The ampersand
    // travels as %26 inside a query value and the default decoding would leave it so, hence
    // FullyDecoded.
    QCOMPARE(access.queryItemValue(QStringLiteral("oauth_signature"), QUrl::FullyDecoded),
             Settings::instance()->dropboxAppSecret + QLatin1Char('&') + kRequestSecretValue);

    // Looks for the four token values and the program's own secret in what was logged from the
    // constructor to the end of the sign-in. The line that gives one away is printed with the
    // failure.
    for (const QString &secret : {kRequestTokenValue, kRequestSecretValue, kAccessTokenValue,
                                  kAccessSecretValue, Settings::instance()->dropboxAppSecret}) {
        for (const QString &line : qAsConst(log.lines))
            QVERIFY2(!line.contains(secret), qPrintable(line));
    }
}

void TestDropBoxRemoteResourceManager::storedSignInNeedsNoQuestionUntilSignOut()
{
    // No answers are prepared, because the stored token must do without questions. The question at
    // the very end finds none either, and the test expects that to count as a refusal.
    MessageBoxAnswers answers(QList<QMessageBox::StandardButton>{});
    {
        // The inner block destroys this source before the next one is made, so the second starts
        // from what the first left in the file and the secret store.
        std::unique_ptr<DropBoxRemoteResourceManager> source = signedInSource();
        QVERIFY(source);
        // No request token is asked for; the first request is already the account query with the
        // stored access token.
        QCOMPARE(server->hits(kRequestToken), 0);
        QCOMPARE(server->hits(kAccountInfo), 1);
        QCOMPARE(server->requests().first().query.queryItemValue(QStringLiteral("oauth_token")),
                 kAccessTokenValue);
        QVERIFY(answers.questions.isEmpty());

        // The state and the secret store are checked straight after the call, so signing out has
        // to clear them before it returns. The request for a new token goes out later through the
        // event loop.
        source->signOut();
        QCOMPARE(readTokenFile().state, 0);
        QVERIFY(SecretStore().read(QStringLiteral("dropboxToken")).isEmpty());
        // The request token asked for at sign-out is not taken.
        QTRY_COMPARE(server->hits(kRequestToken), 1);
        // Gives the server's answer time to arrive. Were it taken up, a question would have
        // appeared by now.
        QTest::qWait(100);
        QVERIFY(answers.questions.isEmpty());
    }
    // The next start asks again.
    DropBoxRemoteResourceManager next;
    QSignalSpy failed(&next, &RemoteResourceManager::authorizationFailed);
    next.signIn();
    // The server is still the same one, so its count adds up: one hit from the sign-out and one
    // from this sign-in.
    QTRY_COMPARE(server->hits(kRequestToken), 2);
    QTRY_COMPARE(answers.questions.size(), 1);
    QTRY_COMPARE(failed.size(), 1);
}

void TestDropBoxRemoteResourceManager::olderTokenFileMovesItsTokenToTheSecretStore()
{
    serveSignIn();
    QFile file(DropBoxCommon::tokenFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // State 2 with both tokens readable in the file, the form that has to be converted.
    file.write(tokenFile(kAccessTokenValue, kAccessSecretValue, 2));
    file.close();
    DropBoxRemoteResourceManager source;
    // No event loop has run since the constructor, so the move to the secret store has to be
    // complete when it returns. State 2 is kept and the strings in the file are emptied.
    const StoredToken stored = readTokenFile();
    QCOMPARE(stored.state, 2);
    QVERIFY(stored.token.isEmpty() && stored.secret.isEmpty());
    QCOMPARE(SecretStore().read(QStringLiteral("dropboxToken")), kAccessTokenValue);
    QSignalSpy signedIn(&source, &RemoteResourceManager::signedIn);
    source.signIn();
    QVERIFY(signedIn.wait(10000));
    // The moved token is good for use at once: the first request carries it and no new
    // authorisation comes before it.
    QCOMPARE(server->requests().first().query.queryItemValue(QStringLiteral("oauth_token")),
             kAccessTokenValue);
}

void TestDropBoxRemoteResourceManager::damagedTokenFileCountsAsNone_data()
{
    QTest::addColumn<QByteArray>("contents");
    QByteArray noise(300, Qt::Uninitialized);
    // The fixed seed gives the same 300 bytes in each run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (char &byte : noise)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << noise;
    QByteArray huge = tokenFile(kAccessTokenValue, kAccessSecretValue, 2);
    // Overwrites the length prefix alone. The compressed data behind it is still sound and holds
    // 52 bytes, while the prefix announces 4294967295.
    qToBigEndian<quint32>(0xFFFFFFFFu, huge.data());
    QTest::newRow("declares 4 GiB") << huge;
    // Four bytes of prefix and six of compressed data are left: the prefix still promises 12
    // bytes, but the stream breaks off.
    QTest::newRow("cut after 10 bytes") << tokenFile(QString(), QString(), 2).left(10);
    QByteArray longer = tokenFile(QString(), QString(), 2);
    // The compressed data is whole and unpacks to 12 bytes, but the prefix names at least 50 more
    // than that. Unpacking may well succeed here, so the damage shows in comparing the two
    // lengths.
    qToBigEndian<quint32>(quint32(longer.size() + 50), longer.data());
    QTest::newRow("declares more than it holds") << longer;
    QByteArray badState;
    QDataStream out(&badState, QIODevice::WriteOnly);
    // Length and stream are in order; the value 7 is the one thing wrong, so the reader has to
    // check the range of the state as well.
    out << QString() << QString() << qint32(7);
    QTest::newRow("unknown state") << qCompress(badState);
}

void TestDropBoxRemoteResourceManager::damagedTokenFileCountsAsNone()
{
    QFETCH(QByteArray, contents);
    serveSignIn();
    // A usable token lies in the secret store on purpose. With an unreadable file beside it, it
    // must not be taken for a sign-in.
    SecretStore().write(QStringLiteral("dropboxToken"), kAccessTokenValue);
    SecretStore().write(QStringLiteral("dropboxTokenSecret"), kAccessSecretValue);
    QFile file(DropBoxCommon::tokenFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    LogCapture log;
    DropBoxRemoteResourceManager source;
    QCOMPARE(source.tokenState(), 0);
    QVERIFY(log.contains(QStringLiteral("DropBox: token file is damaged")));
    // The teacher is asked to sign in again; the file is left as it was until then.
    MessageBoxAnswers answers({QMessageBox::No});
    source.signIn();
    QTRY_COMPARE(answers.questions.size(), 1);
    // The account query would be the sign that the stored token had been used after all.
    QCOMPARE(server->hits(kAccountInfo), 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares byte for byte, which shows that neither reading the file nor the refused sign-in
    // rewrote it.
    QCOMPARE(file.readAll(), contents);
}

void TestDropBoxRemoteResourceManager::declinedAuthorisationEndsTheWait()
{
    // The request token is served because the source fetches it before it asks. The No then stops
    // the sign-in ahead of the browser and the exchange.
    serveSignIn();
    BrowserCatcher browser;
    MessageBoxAnswers answers({QMessageBox::No});
    DropBoxRemoteResourceManager source;
    QSignalSpy failed(&source, &RemoteResourceManager::authorizationFailed);
    source.signIn();
    QVERIFY(failed.wait(10000));
    QCOMPARE(source.tokenState(), 0);
    QVERIFY(browser.opened.isEmpty());
    // Nothing was written for a teacher who said no.
    QVERIFY(!QFile::exists(DropBoxCommon::tokenFilePath()));
}

void TestDropBoxRemoteResourceManager::foldersAreListedOneLevelAtATime()
{
    // Two folders and a text file, whose icon differs from that of the pictures so that the hit
    // count for the picture icon further down stays clear of it.
    server->serve(kTopListing,
                  listing(QStringLiteral("/"), {entry(QStringLiteral("/Photos"), true),
                                                entry(QStringLiteral("/Music"), true),
                                                entry(QStringLiteral("/notes.txt"), false,
                                                      QStringLiteral("page_white_text"))}));
    // Three folders and five pictures sharing one icon name: eight entries, of which the count
    // signal should report five.
    QJsonArray photos{entry(QStringLiteral("/Photos/Old"), true),
                      entry(QStringLiteral("/Photos/New"), true),
                      entry(QStringLiteral("/Photos/Trips"), true)};
    for (int i = 1; i <= 5; ++i)
        photos.append(entry(QStringLiteral("/Photos/p%1.png").arg(i), false,
                            QStringLiteral("page_white_picture")));
    server->serve(kPhotosListing, listing(QStringLiteral("/Photos"), photos));
    server->serve(kPictureIcon, QByteArrayLiteral("icon"));
    server->serve(QStringLiteral("/static/images/icons128/page_white_text.png"),
                  QByteArrayLiteral("icon"));
    std::unique_ptr<DropBoxRemoteResourceManager> source = signedInSource();
    QVERIFY(source);
    QSignalSpy dirs(source.get(), &RemoteResourceManager::dirsLoaded);
    QSignalSpy counts(source.get(), &RemoteResourceManager::searchResultsCountKnown);
    QSignalSpy pages(source.get(), &RemoteResourceManager::filesLoaded);

    source->loadDir(QString(), 10);
    QVERIFY(pages.wait(10000));
    QCOMPARE(dirs.last().first().toStringList(),
             QStringList({QStringLiteral("Photos"), QStringLiteral("Music")}));
    // The top listing has three entries but one file: folders go out through dirsLoaded and are
    // left out of the count. There is also no ".." among the folders here.
    QCOMPARE(counts.last().first().toInt(), 1);

    // The name is taken relative to the folder open now, so from the top it leads to the listing
    // of /Photos.
    source->loadDir(QStringLiteral("Photos"), 10);
    QVERIFY(pages.wait(10000));
    QCOMPARE(dirs.last().first().toStringList(),
             QStringList({QStringLiteral(".."), QStringLiteral("Old"), QStringLiteral("New"),
                          QStringLiteral("Trips")}));
    QCOMPARE(counts.last().first().toInt(), 5);
    const RemoteResourcesVector files = pages.last().first().value<RemoteResourcesVector>();
    QCOMPARE(files.size(), 5);
    // The service's path /Photos/p1.png gets the root "dropbox" put in front, and the title is its
    // last part.
    QCOMPARE(files.first().url, QStringLiteral("/dropbox/Photos/p1.png"));
    QCOMPARE(files.first().title, QStringLiteral("p1.png"));
    QCOMPARE(files.first().iconUrl, server->url(kPictureIcon));
    // Checked without a further wait, so filesLoaded has to hold back until the pictures are on
    // disk.
    for (const RemoteResource &file : files)
        QVERIFY(QFile::exists(file.iconPath));
    // Five files of one kind fetch their picture once.
    QCOMPARE(server->hits(kPictureIcon), 1);

    // ".." goes up, and from the top stays there.
    source->loadDir(QStringLiteral(".."), 10);
    QVERIFY(pages.wait(10000));
    // The path is a list of folder names with the root as its first element. Going up from Photos
    // leaves the root, which the next step up must not remove.
    QCOMPARE(source->path(), QStringList{QStringLiteral("dropbox")});
    source->loadDir(QStringLiteral(".."), 10);
    QVERIFY(pages.wait(10000));
    QCOMPARE(source->path(), QStringList{QStringLiteral("dropbox")});
    QCOMPARE(dirs.last().first().toStringList().first(), QStringLiteral("Photos"));
    // The first visit, the way back from Photos and the step up from the top each ask the service
    // again; listings are not kept.
    QCOMPARE(server->hits(kTopListing), 3);
}

void TestDropBoxRemoteResourceManager::listingWaitsForTheSignIn()
{
    serveSignIn();
    server->serve(kTopListing,
                  listing(QStringLiteral("/"), QJsonArray{entry(QStringLiteral("/Photos"), true)}));
    BrowserCatcher browser;
    MessageBoxAnswers answers({QMessageBox::Yes, QMessageBox::Yes});
    DropBoxRemoteResourceManager source;
    QSignalSpy signedIn(&source, &RemoteResourceManager::signedIn);
    QSignalSpy dirs(&source, &RemoteResourceManager::dirsLoaded);
    // Asked twice before there is a token: one sign-in, then one listing with the token.
    source.loadDir(QString(), 10);
    source.loadDir(QString(), 10);
    QVERIFY(dirs.wait(10000));
    // Two calls were made, yet the sign-in ran once and the listing went out once. The second call
    // must neither ask again nor queue a second listing.
    QCOMPARE(signedIn.size(), 1);
    QCOMPARE(dirs.last().first().toStringList(), QStringList{QStringLiteral("Photos")});
    QCOMPARE(server->hits(kRequestToken), 1);
    QCOMPARE(server->hits(kTopListing), 1);
    // Picks the listing out of the sign-in requests, since the token exchange rightly carries the
    // request token instead.
    for (const LocalHttpServer::Request &request : server->requests()) {
        if (request.path == kTopListing)
            QCOMPARE(request.query.queryItemValue(QStringLiteral("oauth_token")),
                     kAccessTokenValue);
    }
}

void TestDropBoxRemoteResourceManager::damagedListingsAreReadAsFarAsTheyGo()
{
    std::unique_ptr<DropBoxRemoteResourceManager> source = signedInSource();
    QVERIFY(source);
    QSignalSpy dirs(source.get(), &RemoteResourceManager::dirsLoaded);
    QSignalSpy pages(source.get(), &RemoteResourceManager::filesLoaded);

    // A body that is no JSON counts as an empty folder. Both signals still come, so whoever waits
    // for the listing is released.
    server->serve(kTopListing, QByteArrayLiteral("<html>not json</html>"));
    source->loadDir(QString(), 10);
    QVERIFY(pages.wait(10000));
    QVERIFY(dirs.last().first().toStringList().isEmpty());
    QVERIFY(pages.last().first().value<RemoteResourcesVector>().isEmpty());

    // Entries of other types are passed over; a name is only what follows its last separator.
    QJsonArray odd{QJsonValue(5), entry(QStringLiteral("/a\\..\\b.png"), false),
                   entry(QStringLiteral("/.."), true), entry(QStringLiteral("/"), false),
                   QJsonObject{{QStringLiteral("path"), 3}}};
    server->serve(kTopListing, listing(QStringLiteral("/"), odd));
    // The surviving file was made without an icon name and so asks for the folder icon.
    server->serve(QStringLiteral("/static/images/icons128/folder.png"), QByteArrayLiteral("i"));
    source->loadDir(QString(), 10);
    QVERIFY(pages.wait(10000));
    QVERIFY(dirs.last().first().toStringList().isEmpty());
    const RemoteResourcesVector files = pages.last().first().value<RemoteResourcesVector>();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().title, QStringLiteral("b.png"));
    // The address is put together from the open folder and the cleaned name, so nothing of the
    // "a\.." part gets into it.
    QCOMPARE(files.first().url, QStringLiteral("/dropbox/b.png"));
}

void TestDropBoxRemoteResourceManager::failuresAreToldAndEndTheWait_data()
{
    // A status of 0 is no HTTP status here; it tells the test to stop the server.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("expired token") << 401 << QByteArray("<html/>")
                                   << QStringLiteral("Error: Access token has expired. Dropbox "
                                                     "API error 401");
    // When the body carries an error text of its own, that text is shown instead of a general one.
    QTest::newRow("service's own text") << 403 << QByteArray("{\"error\": \"Not allowed\"}")
                                        << QStringLiteral("Error: Not allowed");
    // The body is not JSON, so there is no text to pass on and the general message stands in.
    QTest::newRow("server fault") << 500 << QByteArray("oops")
                                  << QStringLiteral("Error: The remote server violated the "
                                                    "Dropbox REST API protocol by sending wrong "
                                                    "data");
    QTest::newRow("service gone") << 0 << QByteArray()
                                  << QStringLiteral("Error: Error while communicating with "
                                                    "server");
}

void TestDropBoxRemoteResourceManager::failuresAreToldAndEndTheWait()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    std::unique_ptr<DropBoxRemoteResourceManager> source = signedInSource();
    QVERIFY(source);
    // Provides a refusal in case a failure leads to a new sign-in question, so that the test does
    // not hang on a dialog.
    MessageBoxAnswers answers({QMessageBox::No});
    QSignalSpy errors(source.get(), &RemoteResourceManager::searchError);
    // The server goes away only after signedInSource() has finished: the row is about a listing
    // that fails while a token is held.
    if (status == 0)
        server->stop();
    else
        server->serve(kTopListing, body, status);
    source->loadDir(QString(), 10);
    QVERIFY(errors.wait(10000));
    // Tried repeatedly because the toast need not be on screen at the moment searchError arrives.
    QTRY_VERIFY(Toasts::shown(QStringLiteral("DropBox"), message));
    // A lost connection keeps what the teacher allowed.
    if (status == 0) {
        QCOMPARE(source->tokenState(), 2);
        QCOMPARE(SecretStore().read(QStringLiteral("dropboxToken")), kAccessTokenValue);
    }
}

void TestDropBoxRemoteResourceManager::fileIsDownloadedIntoTheTempFolder()
{
    std::unique_ptr<DropBoxRemoteResourceManager> source = signedInSource();
    QVERIFY(source);
    // The bytes follow i * 7 cut to eight bits, so i = 37 gives 259 and is stored as 3. A lost or
    // doubled stretch that is not a multiple of 256 bytes shifts the pattern and shows in the
    // comparison.
    QByteArray content(300000, Qt::Uninitialized);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    LocalHttpServer::Answer answer;
    answer.body = content;
    // The name holds a space, which has to survive the encoding of the address on its way to the
    // server.
    server->serve(QStringLiteral("/1/files/dropbox/Photos/big photo.png"), answer);
    QSignalSpy complete(source.get(), &RemoteResourceManager::downloadComplete);
    QSignalSpy progress(source.get(), &RemoteResourceManager::downloadProgress);
    source->downloadFile(QStringLiteral("/dropbox/Photos/big photo.png"), QString(), 0);
    QVERIFY(complete.wait(10000));
    QVERIFY(complete.last().at(1).toBool());
    const QString path = complete.last().at(0).toString();
    // The file lies directly in the temporary folder; the remote folder Photos is not recreated
    // there.
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(Settings::instance()->tempPath()).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    QVERIFY(!progress.isEmpty());
    // The counter of running downloads has to be back at zero by the time completion is reported.
    QCOMPARE(source->dropboxDownloads(), 0);

    // Already there: no second request.
    const int hits = server->requests().size();
    // There is no wait before the next check: for a file already there, downloadComplete is
    // emitted inside the call, with the same path as before.
    source->downloadFile(QStringLiteral("/dropbox/Photos/big photo.png"), QString(), 0);
    QCOMPARE(complete.size(), 2);
    QCOMPARE(complete.last().at(0).toString(), path);
    QCOMPARE(server->requests().size(), hits);
}

void TestDropBoxRemoteResourceManager::failedDownloadLeavesNoFile()
{
    std::unique_ptr<DropBoxRemoteResourceManager> source = signedInSource();
    QVERIFY(source);
    LocalHttpServer::Answer cut;
    cut.body = QByteArray(100000, 'x');
    // Closes the connection after 5000 of the 100000 bytes, while missing.png has no answer
    // registered at all. The two names thus cover a refused download and a broken one.
    cut.cutAfter = 5000;
    server->serve(QStringLiteral("/1/files/dropbox/cut.png"), cut);
    QSignalSpy failed(source.get(), &RemoteResourceManager::downloadFailed);
    QSignalSpy complete(source.get(), &RemoteResourceManager::downloadComplete);
    for (const QString &name : {QStringLiteral("missing.png"), QStringLiteral("cut.png")}) {
        failed.clear();
        source->downloadFile(QStringLiteral("/dropbox/") + name, QString(), 0);
        QVERIFY(failed.wait(10000));
        // One failure gives both signals: downloadFailed, and downloadComplete with false and the
        // path at which no file may be found.
        QVERIFY(!complete.last().at(1).toBool());
        QVERIFY(!QFile::exists(complete.last().at(0).toString()));
        QCOMPARE(source->dropboxDownloads(), 0);
    }
    // What is not a file of the account is not fetched.
    failed.clear();
    // The address does not start with /dropbox/, so it is refused inside the call and the count
    // can be read without waiting.
    source->downloadFile(QStringLiteral("https://elsewhere.example/x.png"), QString(), 0);
    QCOMPARE(failed.size(), 1);
}

void TestDropBoxRemoteResourceManager::brokenDownloadIsFetchedAgain()
{
    const QString remote = QStringLiteral("/dropbox/Photos/plan.png");
    const QString served = QStringLiteral("/1/files") + remote;
    QByteArray content(200000, Qt::Uninitialized);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 13);
    std::unique_ptr<DropBoxRemoteResourceManager> source = signedInSource();
    QVERIFY(source);

    // The server closes the connection half way.
    LocalHttpServer::Answer cut;
    cut.body = content;
    cut.cutAfter = 100000;
    server->serve(served, cut);
    QSignalSpy complete(source.get(), &RemoteResourceManager::downloadComplete);
    source->downloadFile(remote, QString(), 0);
    QVERIFY(complete.wait(10000));
    QVERIFY(!complete.last().at(1).toBool());
    // The local path is reported for a failed download too; the rest of the test watches this one
    // place.
    const QString path = complete.last().at(0).toString();
    QVERIFY(!QFile::exists(path));

    // While half of it has come and the rest is awaited, the file has no name yet, and the
    // program going away leaves none.
    LocalHttpServer::Answer half;
    // 200000 bytes are announced but 100000 sent, and the connection stays open, so the client
    // goes on waiting instead of seeing an error.
    half.body = content.left(100000);
    half.announcedLength = content.size();
    half.keepOpen = true;
    server->serve(served, half);
    source->downloadFile(remote, QString(), 0);
    // The second hit shows that the request has reached the server, counting the one that was cut
    // before.
    QTRY_COMPARE_WITH_TIMEOUT(server->hits(served), 2, 10000);
    QVERIFY(!QFile::exists(path));
    // Destroys the source in the middle of a download, as closing the program would.
    source.reset();
    QVERIFY(!QFile::exists(path));

    // The next request downloads it again, whole.
    source = signedInSource();
    QVERIFY(source);
    server->serve(served, content);
    // What counts from here is the growth by one, whatever the earlier attempts added.
    const int hits = server->hits(served);
    // The first spy belonged to the source destroyed above, so the new one needs its own.
    QSignalSpy again(source.get(), &RemoteResourceManager::downloadComplete);
    source->downloadFile(remote, QString(), 0);
    QVERIFY(again.wait(10000));
    QVERIFY(again.last().at(1).toBool());
    QCOMPARE(again.last().at(0).toString(), path);
    QCOMPARE(server->hits(served), hits + 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void TestDropBoxRemoteResourceManager::unfinishedRedownloadKeepsTheEarlierCopy_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("cancelled by the teacher") << true;
    QTest::newRow("connection cut") << false;
}

void TestDropBoxRemoteResourceManager::unfinishedRedownloadKeepsTheEarlierCopy()
{
    QFETCH(bool, cancelled);
    const QString remote = QStringLiteral("/dropbox/Photos/map.png");
    const QString served = QStringLiteral("/1/files") + remote;
    // The copies differ in length and in pattern, so neither a shortened file nor a mixture of the
    // two could pass for either.
    QByteArray earlier(120000, Qt::Uninitialized);
    QByteArray newer(200000, Qt::Uninitialized);
    for (int i = 0; i < newer.size(); ++i) {
        if (i < earlier.size())
            earlier[i] = char(i * 5);
        newer[i] = char(i * 11);
    }
    std::unique_ptr<DropBoxRemoteResourceManager> source = signedInSource();
    QVERIFY(source);
    server->serve(served, earlier);
    QSignalSpy complete(source.get(), &RemoteResourceManager::downloadComplete);
    source->downloadFile(remote, QString(), 0);
    QVERIFY(complete.wait(10000));
    QVERIFY(complete.last().at(1).toBool());
    const QString path = complete.last().at(0).toString();

    // Fetched again on purpose; half of the newer copy comes, then it ends unfinished.
    source->setForceDownload(1);
    LocalHttpServer::Answer half;
    half.body = newer;
    // To be cancelled, a download has to be still running, so the connection is held open after
    // half the bytes. In the other row the server breaks off by itself after the same amount.
    if (cancelled) {
        half.body = newer.left(100000);
        half.announcedLength = newer.size();
        half.keepOpen = true;
    } else {
        half.cutAfter = 100000;
    }
    server->serve(served, half);
    // Forgets the first download, so that last() and isEmpty() speak of the second.
    complete.clear();
    source->downloadFile(remote, QString(), 0);
    if (cancelled) {
        QTRY_COMPARE_WITH_TIMEOUT(server->hits(served), 2, 10000);
        // Takes the remote address, not the local path. The counter is read right afterwards, so
        // the cancelling has to take effect before the call returns.
        source->cancelDownload(remote);
    } else {
        QVERIFY(complete.wait(10000));
        QVERIFY(!complete.last().at(1).toBool());
    }
    QCOMPARE(source->dropboxDownloads(), 0);
    {
        // The block closes the file again, since an open handle can keep some systems from
        // replacing it in the last step.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
    // Nothing of the unfinished copy is left beside it.
    const QFileInfo info(path);
    // The pattern is the file's name followed by anything, with hidden files included, so a
    // partial copy named with an added suffix would turn up as a second entry.
    QCOMPARE(info.dir().entryList({info.fileName() + QLatin1Char('*')}, QDir::Files | QDir::Hidden),
             QStringList{info.fileName()});

    // A forced download that ends whole replaces it.
    server->serve(served, newer);
    complete.clear();
    // Forcing is still switched on, so the whole answer is fetched although the earlier copy
    // exists.
    source->downloadFile(remote, QString(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!complete.isEmpty(), 10000);
    QVERIFY(complete.last().at(1).toBool());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), newer);
}

void TestDropBoxRemoteResourceManager::cancellingASearchAbortsItsThumbnails()
{
    QJsonArray files;
    for (int i = 1; i <= 8; ++i) {
        // Eight different icon names, because files of the same kind share one fetch and would not
        // fill the queue.
        const QString icon = QStringLiteral("kind%1").arg(i);
        files.append(entry(QStringLiteral("/f%1.bin").arg(i), false, icon));
        LocalHttpServer::Answer held;
        // The server takes the request but holds back the answer, which keeps the downloads
        // running until they are cancelled.
        held.hold = true;
        server->serve(QStringLiteral("/static/images/icons128/%1.png").arg(icon), held);
    }
    server->serve(kTopListing, listing(QStringLiteral("/"), files));
    std::unique_ptr<DropBoxRemoteResourceManager> source = signedInSource();
    QVERIFY(source);
    QSignalSpy pages(source.get(), &RemoteResourceManager::filesLoaded);
    source->loadDir(QString(), 10);
    // Eight pictures are wanted and six are under way: the source limits how many it fetches at
    // once and the other two wait their turn.
    QTRY_COMPARE(source->downloadsInProgress(), 6);
    source->cancelSearch();
    // Zero straight after the call means that the six were aborted and that the two waiting ones
    // did not take their places.
    QCOMPARE(source->downloadsInProgress(), 0);
    // Leaves time for a late page; a cancelled search must not deliver its files afterwards.
    QTest::qWait(200);
    QVERIFY(pages.isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output is included right after;
// without it the meta-object would be undefined when linking.
TAVRIN_TEST_MAIN(TestDropBoxRemoteResourceManager)
#include "tst_dropboxremoteresourcemanager.moc"
