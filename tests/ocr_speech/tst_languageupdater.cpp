/*
 * Drives LanguageUpdater against an HTTP server on this machine and checks what it leaves in the
 * rows, the notifications and the folder on disk. init() builds a new server, tree and updater and
 * points the settings at that server. A test then serves its answers, makes a row, puts a spy on
 * onFinished and calls downloadLanguage(), and compares the row, the requests the server saw and
 * the folder's entries. In a row, column 1 says whether the language is installed, and column 2
 * holds the state, with the reason for an error as its tooltip. The settings, the notifications,
 * the engine loader's folder and the process limits outlive a test, so the test itself or init()
 * and cleanup() must put them back.
 */
#include "common/localhttpserver.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "ocr_speech/imageocr.h"
#include "ocr_speech/languageupdater.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>

#include <sys/resource.h>

namespace {
// The file that the single-file tests ask for and expect on disk. A good answer for it carries the
// English data, since the checks need a loadable file and not German text.
const QString kGerman = QStringLiteral("deu.traineddata");
// A download ends by the end of its check or by the updater's own deadline on it; the download
// and the check's start come on top, slow on a busy machine.
const int kDownloadEndMs = LanguageUpdater::checkDeadlineMs() + kConditionDeadlineMs;

// Gives an empty array when the file cannot be opened; initTestCase() turns that into a failure of
// the whole run.
QByteArray englishData()
{
    QFile file(ImageOCR::defaultDataPath() + QStringLiteral("/eng.traineddata"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of the texts shown at this moment: a caller that waits for a later notification has to
// call it again.
QStringList notificationTexts()
{
    QStringList texts;
    for (NotificationWidget *toast : Notification::instance()->notifications())
        texts.append(toast->message());
    return texts;
}

// The answer has no body, so a downloader that saved it instead of following Location would end up
// with an empty file.
LocalHttpServer::Answer redirectTo(const QString &location)
{
    LocalHttpServer::Answer answer;
    answer.status = 302;
    answer.headers.append({"Location", location.toUtf8()});
    return answer;
}
} // namespace

// Downloads of OCR language data from a server on this machine into the settings folder's
// "tessdata", with the rows of the languages page as the updater's window sees them.
class TestLanguageUpdater : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around every test function and, for a test with data,
    // around every row of it, so no row sees the server or updater of another.
    void init();
    void cleanup();

    void downloadsAndChecksALanguage_data();
    void downloadsAndChecksALanguage();
    void downloadsEveryFileOfALanguageInOrder();
    void failedDownloadsEndInError_data();
    void failedDownloadsEndInError();
    void hostMustBeHttps();
    void queueingTwiceAndCancelling();
    void cancellingEndsTheCheckUnderWay();
    void folderThatCannotBeMadeSkipsToTheNextLanguage();
    void replacesAnInstalledLanguage();
    void aCrashingCheckEndsOnlyItsOwnProcess();
    void aLanguageAskingForHugeMemoryIsRefused();
    void withoutTheCheckProgramNothingIsInstalled();
    void aFullDiskEndsInAClearError();

private:
    // The tree owns the returned item, which is gone once cleanup() drops m_tree.
    QTreeWidgetItem *row(const QString &code);
    // File names are appended to this path without a separator, so it has to end with one.
    QString folder() const { return LanguageUpdater::localFolder(); }
    QStringList tessdataEntries() const;
    // The path as the server sees it, without the host; serve() and hits() have to be given the
    // same form.
    QString remote(const QString &name) const
    {
        return LanguageUpdater::remotePath() + name;
    }

    // Read once and shared by the tests. A test that needs damaged data changes a copy.
    QByteArray m_english;
    // Members are destroyed in reverse order of declaration, so the updater goes before the rows
    // it writes to and the server it talks to. Keep this order.
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<QTreeWidget> m_tree;
    std::unique_ptr<LanguageUpdater> m_updater;
};

void TestLanguageUpdater::initTestCase()
{
    // Tests that point the loader at another folder set this one again before they check their
    // results.
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    m_english = englishData();
    QVERIFY2(!m_english.isEmpty(), "the English language data of the OCR engine is needed");
    Notification::instance();
}

void TestLanguageUpdater::init()
{
    m_server = std::make_unique<LocalHttpServer>();
    // Set again for every test, so a test may put another host here without restoring it.
    Settings::instance()->ocrLanguageHost = m_server->url(QString());
    m_tree = std::make_unique<QTreeWidget>();
    m_updater = std::make_unique<LanguageUpdater>();
    // The notifications are shared by the whole run: a text left by an earlier test would
    // otherwise satisfy a check in this one.
    Notification::instance()->removeAll();
}

void TestLanguageUpdater::cleanup()
{
    // The same order as the destruction of the members: the updater ends while its rows and server
    // still exist.
    m_updater.reset();
    m_tree.reset();
    m_server.reset();
    QDir(folder()).removeRecursively();
    // removeRecursively() clears a folder; this line clears the plain file that one test puts in
    // the folder's place, which would stop later tests from making the folder.
    QFile::remove(Settings::instance()->settingsPath() + QStringLiteral("tessdata"));
}

QTreeWidgetItem *TestLanguageUpdater::row(const QString &code)
{
    // Giving the tree as parent also appends the item to it.
    auto *item = new QTreeWidgetItem(m_tree.get());
    item->setText(0, m_updater->languageName(code));
    // The updater is handed only the item, so the language code travels with it, apart from the
    // name shown.
    item->setData(0, Qt::UserRole, code);
    item->setText(1, QStringLiteral("No"));
    return item;
}

QStringList TestLanguageUpdater::tessdataEntries() const
{
    // Hidden entries are listed too, so a temporary file left behind breaks an exact comparison
    // even if its name starts with a dot. A folder that does not exist gives an empty list, the
    // same as an empty one.
    return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                    QDir::Name);
}

void TestLanguageUpdater::downloadsAndChecksALanguage_data()
{
    // Empty serves the file directly, a value starting with "/" is the first redirect target, and
    // "chunked" serves the file directly without a size.
    QTest::addColumn<QString>("served");
    QTest::newRow("direct") << QString();
    // A redirect target never names the local file.
    QTest::newRow("redirected") << QStringLiteral("/mirror/other-name.bin");
    QTest::newRow("five redirects") << QStringLiteral("/hop1");
    // A body whose size the server does not announce: the bytes received set the size.
    QTest::newRow("no length") << QStringLiteral("chunked");
}

void TestLanguageUpdater::downloadsAndChecksALanguage()
{
    QFETCH(QString, served);
    LocalHttpServer::Answer answer;
    answer.body = m_english;
    // The number of requests the server must have seen in the end, redirects included.
    int requests = 1;
    if (served == QLatin1String("/hop1")) {
        // /hop1 to /hop4 each point to the next, and /hop5 has the file. With the first redirect
        // from the language's own path to /hop1 that makes five redirects and six requests.
        for (int i = 1; i <= 4; ++i)
            m_server->serve(QStringLiteral("/hop%1").arg(i),
                            redirectTo(m_server->url(QStringLiteral("/hop%1").arg(i + 1))));
        m_server->serve(remote(kGerman), redirectTo(m_server->url(served)));
        m_server->serve(QStringLiteral("/hop5"), answer);
        requests = 6;
    } else if (served.startsWith(QLatin1Char('/'))) {
        m_server->serve(remote(kGerman), redirectTo(m_server->url(served)));
        m_server->serve(served, answer);
        requests = 2;
    } else {
        // Both the empty value and "chunked" come here; only the latter changes the answer.
        answer.chunked = served == QLatin1String("chunked");
        m_server->serve(remote(kGerman), answer);
    }
    QTreeWidgetItem *german = row(QStringLiteral("deu"));
    // The spy has to exist before the download starts, because onFinished can be emitted inside
    // downloadLanguage(), as it is for a refused host.
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);

    m_updater->downloadLanguage(german);
    QVERIFY(m_updater->isDownloading());
    QVERIFY(finished.wait(kDownloadEndMs));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!m_updater->isDownloading());
    QCOMPARE(m_server->hits(remote(kGerman)), 1);
    // An exact count: a repeated request would fail here as much as a missing one.
    QCOMPARE(m_server->requests().size(), requests);
    // Exactly one entry, named after the file asked for: neither a redirect target's name nor a
    // temporary file may remain.
    QCOMPARE(tessdataEntries(), QStringList{kGerman});
    QFile saved(folder() + kGerman);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.size(), qint64(m_english.size()));
    QCOMPARE(german->text(1), QStringLiteral("Yes"));
    QCOMPARE(german->text(2), QStringLiteral("Done"));
    // Column 2 carries data besides its text. After a finished download nothing is left under
    // Qt::UserRole, and the role after it holds the size in bytes, also when the server announced
    // none.
    QVERIFY(!german->data(2, Qt::UserRole).isValid());
    QCOMPARE(german->data(2, Qt::UserRole + 1).toLongLong(), qint64(m_english.size()));
    QVERIFY(notificationTexts().contains(QStringLiteral("Downloaded language German")));
}

void TestLanguageUpdater::downloadsEveryFileOfALanguageInOrder()
{
    const QStringList files = m_updater->languageFiles(QStringLiteral("rus"));
    // Fixes the number of files, so that an empty or shortened list cannot pass the comparisons
    // below.
    QCOMPARE(files.size(), 7);
    // Files with another ending get a short text with their own name in it. The language must
    // still end in "Done", so they are not held to the engine's check of a .traineddata file.
    for (const QString &name : files)
        m_server->serve(remote(name), name.endsWith(QLatin1String(".traineddata"))
                                              ? m_english
                                              : QByteArray("cube data of ") + name.toUtf8());
    QTreeWidgetItem *russian = row(QStringLiteral("rus"));
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);
    m_updater->downloadLanguage(russian);
    // The wait returns at the first onFinished. As all seven requests are compared right after it,
    // the signal has to come once for the whole language and not once per file.
    QVERIFY(finished.wait(kDownloadEndMs));

    QStringList asked;
    for (const LocalHttpServer::Request &request : m_server->requests())
        asked.append(request.path.mid(LanguageUpdater::remotePath().size()));
    QCOMPARE(asked, files);
    // The folder is listed by name while the updater's list is in download order, so the expected
    // names are sorted first.
    QStringList sorted = files;
    sorted.sort();
    QCOMPARE(tessdataEntries(), sorted);
    QCOMPARE(russian->text(2), QStringLiteral("Done"));
}

void TestLanguageUpdater::failedDownloadsEndInError_data()
{
    // "kind" chooses the answer built in the test. "tooltip" holds the accepted reasons, separated
    // by "|", of which one is enough.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tooltip");
    // The error page arrives whole, yet the row must end with the size check's reason and not with
    // a saved page.
    QTest::newRow("not found") << "404" << "File size don't match up";
    // A cut body is caught as a network error naming the host or, when the connection's end
    // arrives as an end of the answer, by the size check.
    QTest::newRow("cut short") << "cut" << "127.0.0.1|File size don't match up";
    // A chunked answer announces no size: when its cut end arrives as an end of the answer,
    // the engine's check of the file refuses it.
    QTest::newRow("chunk cut short")
            << "chunk cut" << "127.0.0.1|The OCR engine cannot read this language file";
    // The target lies in an address range reserved for documentation, so no real server is
    // involved even if the redirect were followed.
    QTest::newRow("redirect to plain http elsewhere") << "insecure redirect" << "Refused redirect";
    QTest::newRow("sixth redirect") << "six redirects" << "Too many redirects";
    QTest::newRow("no answer") << "hold" << "127.0.0.1";
    QTest::newRow("engine cannot load it")
            << "garbage" << "The OCR engine cannot read this language file";
    QTest::newRow("table of parts points outside the file")
            << "damaged table" << "The OCR engine cannot read this language file";
    QTest::newRow("parts the engine cannot use")
            << "junk parts" << "The OCR engine cannot read this language file";
}

void TestLanguageUpdater::failedDownloadsEndInError()
{
    QFETCH(QString, kind);
    QFETCH(QString, tooltip);
    LocalHttpServer::Answer answer;
    answer.body = m_english;
    if (kind == QLatin1String("404")) {
        answer.status = 404;
        answer.body = "missing";
    } else if (kind == QLatin1String("cut")) {
        answer.cutAfter = 1000;
    } else if (kind == QLatin1String("chunk cut")) {
        answer.chunked = true;
        answer.cutAfter = 1000;
    } else if (kind == QLatin1String("insecure redirect")) {
        answer = redirectTo(QStringLiteral("http://192.0.2.1/deu.traineddata"));
    } else if (kind == QLatin1String("six redirects")) {
        // The language's path leads to /hop1 and every hop to the next, so /hop5 is reached by the
        // fifth redirect and /hop6 would need a sixth. /hop7 has a good file: an updater without
        // the limit would end in "Done" and fail the test.
        for (int i = 1; i <= 6; ++i)
            m_server->serve(QStringLiteral("/hop%1").arg(i),
                            redirectTo(m_server->url(QStringLiteral("/hop%1").arg(i + 1))));
        m_server->serve(QStringLiteral("/hop7"), m_english);
        answer = redirectTo(m_server->url(QStringLiteral("/hop1")));
    } else if (kind == QLatin1String("hold")) {
        answer.hold = true;
        // The server never completes this answer, so the updater's own timeout has to end it. The
        // short value goes away with this row's updater.
        m_updater->setTransferTimeout(500);
    } else if (kind == QLatin1String("garbage")) {
        // The body arrives complete and with the right size, which leaves the engine's check as
        // the one to refuse it.
        answer.body = QByteArray(5000, 'x');
    } else if (kind == QLatin1String("damaged table") || kind == QLatin1String("junk parts")) {
        // The engine's layout: the number of parts, then one 64-bit offset each (-1: absent).
        const bool damaged = kind == QLatin1String("damaged table");
        QByteArray table;
        QDataStream out(&table, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << qint32(24);
        // The table takes 4 + 24 * 8 = 196 bytes, and only entry 5 is present. In the damaged
        // table its offset is 2 to the power of 40, far past the 5196 bytes of the file. For junk
        // parts it is 196, the first byte after the table, so the offset is valid and the bytes
        // found there are what the engine has to refuse.
        for (int i = 0; i < 24; ++i)
            out << qint64(i == 5 ? (damaged ? qint64(1) << 40 : 4 + 24 * 8) : -1);
        answer.body = table + QByteArray(5000, '\x7f');
    }
    m_server->serve(remote(kGerman), answer);
    QTreeWidgetItem *german = row(QStringLiteral("deu"));
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);

    m_updater->downloadLanguage(german);
    QVERIFY(finished.wait(kDownloadEndMs));
    QCOMPARE(german->text(2), QStringLiteral("Error"));
    const QStringList reasons = tooltip.split(QLatin1Char('|'));
    // The whole tooltip is printed on failure, since a bare false would not show which reason came
    // instead.
    QVERIFY2(std::any_of(reasons.cbegin(), reasons.cend(),
                         [german](const QString &reason) {
                             return german->toolTip(2).contains(reason);
                         }),
             qPrintable(german->toolTip(2)));
    QCOMPARE(german->text(1), QStringLiteral("No"));
    QVERIFY(!m_updater->isDownloading());
    // Holds whether the folder was made and left empty or not made at all.
    QCOMPARE(tessdataEntries(), QStringList());
    // A cut body can end in two ways, and only the network error names the server. The
    // notification is therefore asked for only when the tooltip shows that this way was taken.
    if (kind == QLatin1String("hold")
        || (kind == QLatin1String("cut") && german->toolTip(2).contains(QLatin1String("127.0.0.1")))) {
        // The teacher is told which server failed.
        bool named = false;
        for (const QString &text : notificationTexts())
            named = named || (text.startsWith(QLatin1String("Socket error 127.0.0.1")));
        QVERIFY2(named, qPrintable(notificationTexts().join(QLatin1Char('|'))));
    }
    if (kind == QLatin1String("six redirects")) {
        // Five redirects are followed; the sixth is not.
        QCOMPARE(m_server->hits(QStringLiteral("/hop5")), 1);
        QCOMPARE(m_server->hits(QStringLiteral("/hop6")), 0);
    }
}

void TestLanguageUpdater::hostMustBeHttps()
{
    Settings::instance()->ocrLanguageHost = QStringLiteral("http://192.0.2.1");
    QTreeWidgetItem *german = row(QStringLiteral("deu"));
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);
    m_updater->downloadLanguage(german);
    // Checked without a wait: the host is refused inside downloadLanguage(), before control
    // returns to the event loop.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(german->text(2), QStringLiteral("Error"));
    QVERIFY(german->toolTip(2).contains(QLatin1String("http://192.0.2.1")));
    QVERIFY(!m_updater->isDownloading());
}

void TestLanguageUpdater::queueingTwiceAndCancelling()
{
    // A code without a known name is shown as it is.
    QCOMPARE(m_updater->languageName(QStringLiteral("xyz")), QStringLiteral("xyz"));
    LocalHttpServer::Answer slow;
    slow.body = m_english;
    // Keeps German running while the others are queued and cancelled. The wait at the end of the
    // test has to be longer than this delay.
    slow.delay = 3000;
    m_server->serve(remote(kGerman), slow);
    QTreeWidgetItem *german = row(QStringLiteral("deu"));
    // Neither French nor Spanish is served: both only wait in the queue, and a request for one of
    // them would show in the server's count.
    QTreeWidgetItem *french = row(QStringLiteral("fra"));
    QTreeWidgetItem *spanish = row(QStringLiteral("spa"));
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);

    m_updater->downloadLanguage(german);
    m_updater->downloadLanguage(french);
    m_updater->downloadLanguage(spanish);
    // German is already running, so this call must give a notification and not a second entry in
    // the queue.
    m_updater->downloadLanguage(german);
    QVERIFY(notificationTexts().contains(QStringLiteral("Already downloading language")));
    QTRY_COMPARE(m_server->requests().size(), 1);

    // A waiting language leaves quietly; the running one takes the whole queue with it.
    const int toasts = notificationTexts().size();
    m_updater->cancelDownload(french);
    QCOMPARE(notificationTexts().size(), toasts);
    QVERIFY(french->text(2).isEmpty());
    QVERIFY(m_updater->isDownloading());
    m_updater->cancelDownload(german);
    // One signal covers the whole cancelled queue: Spanish, which was still waiting, adds none of
    // its own.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(german->text(2), QStringLiteral("Canceled download"));
    QVERIFY(spanish->text(2).isEmpty());
    QVERIFY(!m_updater->isDownloading());
    QCOMPARE(tessdataEntries(), QStringList());

    // Starts after the cancel that worked, so the message found can only come from the second one,
    // made when nothing is running.
    LogCapture log;
    m_updater->cancelDownload(german);
    QVERIFY(log.contains(QStringLiteral("LanguageUpdater: download not in progress")));
    // Outlasts the delayed answer, so that a late reply or a language still in the queue would
    // have time to cause another request.
    QTest::qWait(3500);
    QCOMPARE(m_server->requests().size(), 1);
}

void TestLanguageUpdater::cancellingEndsTheCheckUnderWay()
{
    // The check's deadline is long for a busy machine: a cancel does not wait for it.
    m_server->serve(remote(kGerman), m_english);
    QTreeWidgetItem *german = row(QStringLiteral("deu"));
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);
    m_updater->downloadLanguage(german);
    QProcess *check = nullptr;
    // The process is looked up among the updater's children until it is seen running; a cancel
    // before that would end the download instead of the check.
    QTRY_VERIFY((check = m_updater->findChild<QProcess *>())
                && check->state() == QProcess::Running);
    // Stays empty until the process finishes, which tells a check that is still running from one
    // that ended in either way.
    std::optional<QProcess::ExitStatus> ended;
    connect(check, &QProcess::finished, this,
            [&ended](int, QProcess::ExitStatus status) { ended = status; });
    m_updater->cancelDownload(german);
    QTRY_COMPARE(finished.count(), 1);
    // A killed process reports CrashExit, while a check that ran to its end would report
    // NormalExit. There is no further wait here: the process has to be gone by the time onFinished
    // is seen.
    QCOMPARE(ended, std::optional<QProcess::ExitStatus>(QProcess::CrashExit));
    QCOMPARE(german->text(2), QStringLiteral("Canceled download"));
    QCOMPARE(tessdataEntries(), QStringList());
}

void TestLanguageUpdater::folderThatCannotBeMadeSkipsToTheNextLanguage()
{
    // A file where the folder should be.
    QFile blocker(Settings::instance()->settingsPath() + QStringLiteral("tessdata"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTreeWidgetItem *german = row(QStringLiteral("deu"));
    QTreeWidgetItem *french = row(QStringLiteral("fra"));
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);
    m_updater->downloadLanguage(german);
    m_updater->downloadLanguage(french);
    // Both calls have run to their end when they return, so the results are compared at once.
    QCOMPARE(german->text(2), QStringLiteral("Error"));
    QVERIFY(german->toolTip(2).startsWith(QLatin1String("Unable to create directory: ")));
    // The next language was tried in turn.
    QCOMPARE(french->text(2), QStringLiteral("Error"));
    // One signal for each failed language, unlike a cancel, which ends the queue with a single
    // one.
    QCOMPARE(finished.count(), 2);
    // The folder is tried before anything is asked of the server.
    QVERIFY(m_server->requests().isEmpty());
}

void TestLanguageUpdater::replacesAnInstalledLanguage()
{
    QVERIFY(QDir().mkpath(folder()));
    QFile old(folder() + kGerman);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older copy");
    old.close();

    // A download that fails leaves the installed copy alone.
    m_server->serve(remote(kGerman), QByteArray(5000, 'x'));
    QTreeWidgetItem *german = row(QStringLiteral("deu"));
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);
    m_updater->downloadLanguage(german);
    QVERIFY(finished.wait(kDownloadEndMs));
    QCOMPARE(german->text(2), QStringLiteral("Error"));
    // 13 is the length of "an older copy", so the old file is still in place, neither cut nor
    // overwritten.
    QCOMPARE(QFileInfo(folder() + kGerman).size(), qint64(13));

    m_server->serve(remote(kGerman), m_english);
    m_updater->downloadLanguage(german);
    // QSignalSpy::wait() returns true only for a new emission, so the signal of the failed
    // download before it does not count.
    QVERIFY(finished.wait(kDownloadEndMs));
    QCOMPARE(german->text(2), QStringLiteral("Done"));
    QCOMPARE(tessdataEntries(), QStringList{kGerman});
    QCOMPARE(QFileInfo(folder() + kGerman).size(), qint64(m_english.size()));

    // Something that cannot be replaced ends in an error with its reason, never in "Done".
    QVERIFY(QFile::remove(folder() + kGerman));
    // Puts a folder that is not empty under the file's name. A file cannot take its place by a
    // rename or a plain remove, so the last step of the install fails after a good download and
    // check.
    QVERIFY(QDir().mkpath(folder() + kGerman + QStringLiteral("/inside")));
    m_updater->downloadLanguage(german);
    QVERIFY(finished.wait(kDownloadEndMs));
    QCOMPARE(german->text(2), QStringLiteral("Error"));
    QVERIFY2(german->toolTip(2).startsWith(QLatin1String("Unable to replace ")),
             qPrintable(german->toolTip(2)));
    // Only the folder made above is left: the downloaded data must not stay beside it under
    // another name.
    QCOMPARE(tessdataEntries(), QStringList{kGerman});
    QVERIFY(QFileInfo(folder() + kGerman).isDir());
}

void TestLanguageUpdater::aCrashingCheckEndsOnlyItsOwnProcess()
{
    // A check program that dies as an engine would on a hostile file.
    QTemporaryDir programs;
    // The check program is taken from the loader's folder, so a script of this name there stands
    // in for the real one.
    QFile check(programs.filePath(QStringLiteral("tavrin_ocrcheck")));
    QVERIFY(check.open(QIODevice::WriteOnly));
    // In the shell "$$" is the script's own process id, so it ends by a signal and not with an
    // exit code.
    check.write("#!/bin/sh\nkill -SEGV $$\n");
    check.close();
    QVERIFY(check.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    OcrEngineLoader::setFolder(programs.path());
    // The data is good, so the error can only come from the way the check ended.
    m_server->serve(remote(kGerman), m_english);
    QTreeWidgetItem *german = row(QStringLiteral("deu"));
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);
    m_updater->downloadLanguage(german);
    // The result is kept and checked after the folder is set back: a failing QVERIFY leaves the
    // function at once, and later tests would then look for the check in a deleted folder.
    const bool ended = finished.wait(kDownloadEndMs);
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    QVERIFY(ended);
    QCOMPARE(german->text(2), QStringLiteral("Error"));
    QCOMPARE(german->toolTip(2), QStringLiteral("The OCR engine cannot read this language file"));
    QCOMPARE(tessdataEntries(), QStringList());
}

void TestLanguageUpdater::aLanguageAskingForHugeMemoryIsRefused()
{
    // The real English data with its first network layer claiming a size of about a billion:
    // without the check's own limits the engine would take the computer's memory for it.
    // The data starts with a count of entries and a 64-bit offset for each (-1 when absent).
    QDataStream in(m_english);
    in.setByteOrder(QDataStream::LittleEndian);
    // Reads the count, then offsets up to the first one that is not -1. The loop leaves that
    // offset in "network", or -1 when no entry is present.
    qint32 entries = 0;
    in >> entries;
    qint64 network = -1;
    for (int i = 0; i < entries && network < 0; ++i)
        in >> network;
    // The write below covers the four bytes from network + 176 to network + 179, so this keeps it
    // inside the data. It also stops the test when no entry was found.
    QVERIFY(network > 0 && network + 180 < m_english.size());
    // QByteArray copies on write, so changing this one leaves m_english whole for the tests that
    // follow.
    QByteArray hostile = m_english;
    // Unlike a file, a byte array opened with WriteOnly keeps its content: four bytes are replaced
    // and the size stays the same.
    QDataStream out(&hostile, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    QVERIFY(out.device()->seek(network + 176));
    out << qint32(0x3fffffff);

    m_server->serve(remote(kGerman), hostile);
    QTreeWidgetItem *german = row(QStringLiteral("deu"));
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);
    m_updater->downloadLanguage(german);
    QVERIFY(finished.wait(kDownloadEndMs));
    QCOMPARE(german->text(2), QStringLiteral("Error"));
    QCOMPARE(german->toolTip(2), QStringLiteral("The OCR engine cannot read this language file"));
    QCOMPARE(tessdataEntries(), QStringList());
}

void TestLanguageUpdater::withoutTheCheckProgramNothingIsInstalled()
{
    // The check never runs in the program itself, where a hostile file would end it: a good
    // language is not installed when its check cannot run elsewhere.
    QTemporaryDir programs;
    // An empty folder: there is no check program to start.
    OcrEngineLoader::setFolder(programs.path());
    m_server->serve(remote(kGerman), m_english);
    QTreeWidgetItem *german = row(QStringLiteral("deu"));
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);
    m_updater->downloadLanguage(german);
    // Shorter than the other waits, as no check runs here that would need its full deadline. The
    // folder is set back before the result is checked.
    const bool ended = finished.wait(20000);
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
    QVERIFY(ended);
    QCOMPARE(german->text(2), QStringLiteral("Error"));
    QCOMPARE(german->toolTip(2), QStringLiteral("The OCR engine cannot read this language file"));
    QCOMPARE(tessdataEntries(), QStringList());
}

void TestLanguageUpdater::aFullDiskEndsInAClearError()
{
    // Files of this process may not grow past 64 KB, as on a disk that is full.
    rlimit before {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
    // afterwards. The English data has to be larger than these 65536 bytes for the write to fail.
    small.rlim_cur = 64 * 1024;
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error that the updater can report, so this has to come
    // before the limit is set.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    m_server->serve(remote(kGerman), m_english);
    QTreeWidgetItem *german = row(QStringLiteral("deu"));
    QSignalSpy finished(m_updater.get(), &LanguageUpdater::onFinished);
    m_updater->downloadLanguage(german);
    const bool ended = finished.wait(kDownloadEndMs);
    // Limit and handler go back before any check that could leave the function; otherwise the
    // remaining tests would run under the 64 KB limit.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(ended);
    QCOMPARE(german->text(2), QStringLiteral("Error"));
    QVERIFY2(german->toolTip(2).startsWith(QLatin1String("Unable to write ")),
             qPrintable(german->toolTip(2)));
    // The part written before the limit was reached must be removed as well.
    QCOMPARE(tessdataEntries(), QStringList());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it has to be included here, after the class.
TAVRIN_TEST_MAIN(TestLanguageUpdater)
#include "tst_languageupdater.moc"
