/*
 * Runs the clip art library update from button press to final message, with a local server
 * answering the requests. init puts a known installed state, version 1.2 and no Clipart folder,
 * into the settings before it builds the panel, and records the panel's text at every status
 * change. A test then sets up the catalogue and archive answers, presses a button and waits on the
 * recorded text, the request counts or the busy state. LibraryUpdate is one shared instance that
 * outlives the panel and the server, so cleanup waits for it to finish before it destroys them.
 */
#include "common/localhttpserver.h"
#include "common/resourcebankrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "resourcebank/librarywidget.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>

#include <memory>

namespace {
// init writes this path into the settings as the catalogue address and the tests serve their
// catalogue under it, so both uses have to stay the same.
const QString kIndexPath = QStringLiteral("/updates/QorvClipart/qorvclipindex.xml");
// Request counts for this path are how the tests tell whether the archive was fetched at all.
const QString kArchivePath = QStringLiteral("/lib.zip");

// A library archive made with the program's own zip writer; names as they are stored.
QByteArray archiveOf(const QList<QPair<QString, QByteArray>> &entries)
{
    // Declared before the buffer and the writer because both work on it until they are destroyed
    // at the end of the function.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BZipWriter writer(&buffer);
    for (const auto &entry : entries) {
        // A trailing slash marks a folder entry and its data is ignored, so "Clipart/empty/"
        // becomes a directory without content.
        if (entry.first.endsWith(QLatin1Char('/')))
            writer.addDirectory(entry.first);
        else
            writer.addFile(entry.first, entry.second);
    }
    // The writer is closed before the bytes are returned: a zip ends with its central directory,
    // and a copy taken earlier could lack it.
    writer.close();
    return bytes;
}

// The install test counts on this exact content: two folders with pictures give a progress total
// of 2, the empty folder must be created, and notes.txt lies outside the top folder and must be
// left out. Changing an entry means changing those expectations.
QByteArray clipartArchive()
{
    return archiveOf(
            {{QStringLiteral("Clipart/a.png"), ResourceBankRig::pngBytes(Qt::red, QSize(24, 16))},
             {QStringLiteral("Clipart/animals/b.png"),
              ResourceBankRig::pngBytes(Qt::blue, QSize(24, 16))},
             {QStringLiteral("Clipart/empty/"), QByteArray()},
             {QStringLiteral("notes.txt"), QByteArrayLiteral("not installed")}});
}

// The values go into the XML unescaped, so quotes, ampersands and angle brackets must not be
// passed in. The single arg call with several strings replaces the markers in one pass, so a
// percent sign followed by a digit inside an address is not taken for another marker. The release
// date is fixed, which is why texts expected after an update end in 2024-05-01.
QByteArray catalogue(const QString &name, const QString &version,
                     const QString &topFolder = QStringLiteral("Clipart"),
                     const QString &comments = QStringLiteral("Spring set"))
{
    return QStringLiteral("<CATALOGS><CATALOG><ARCHIVE NAME=\"%1\" VERSION=\"%2\" "
                          "DATE_RELEASED=\"2024-05-01\" TOP_FOLDER=\"%3\" COMMENTS=\"%4\"/>"
                          "</CATALOG></CATALOGS>")
            .arg(name, version, topFolder, comments)
            .toUtf8();
}

// Returns the answer instead of serving it, so a caller can still change it, as the test with slow
// answers does with the delay.
LocalHttpServer::Answer redirectTo(const QByteArray &location)
{
    LocalHttpServer::Answer answer;
    answer.status = 302;
    answer.headers.append({QByteArrayLiteral("Location"), location});
    return answer;
}

// Every file under the folder, relative to it.
QStringList filesUnder(const QString &folder)
{
    // Hidden and system entries are included so that a leftover dot file shows up as a difference.
    // Folders are not listed, so an empty one left behind goes unnoticed here and has to be
    // checked separately. The iterator promises no order, hence the sort before lists are
    // compared.
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(folder).relativeFilePath(it.next()));
    found.sort();
    return found;
}
} // namespace

// The settings window's library panel, driven through its buttons against a local server that
// serves the catalogue and an archive made here: getting and updating the library, what the
// panel says on the way, and what a hostile or broken catalogue or archive cannot do.
class TestLibraryWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every test function, and around every row of a
    // data-driven one, so rows do not inherit an installed library from each other.
    void init();
    void cleanup();
    void withoutInstalledLibraryThePageSaysSo();
    void getDefaultLibraryInstallsTheArchive();
    void versionsAreComparedPartByPart_data();
    void versionsAreComparedPartByPart();
    void sameVersionIsOnlyFetchedWithUpdateAnyway();
    void secondPressWhileRunningDoesNothing();
    void laterArchiveKeepsEarlierComments();
    void failuresKeepTheInstalledLibrary_data();
    void failuresKeepTheInstalledLibrary();
    void copyFailureKeepsTheInstalledVersion();
    void redirectsAreBoundedAndChecked_data();
    void redirectsAreBoundedAndChecked();
    void oversizedAnswersStopBeforeWriting();

private:
    void press(const char *button);
    QString shownText() const;
    QString userBank() const;
    void waitUntilIdle();

    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<LibraryWidget> m_widget;
    // The description text after each status change since the panel was shown, in order; tests
    // compare the sequence, count one text or wait for a size.
    QStringList m_shown;
};

void TestLibraryWidget::init()
{
    // The server comes first because the catalogue address in the settings is built from its url.
    m_server = std::make_unique<LocalHttpServer>();
    Settings *settings = Settings::instance();
    settings->clipArtIndexUrl = m_server->url(kIndexPath);
    settings->qorvLibraryVersion = QStringLiteral("1.2");
    settings->qorvLibraryDate = QStringLiteral("2023-09-01");
    settings->qorvLibraryDetails.clear();
    // Removes what an earlier test installed, including the blocking file of the copy failure
    // test. Tests that expect no Clipart folder depend on this.
    QDir(userBank() + QStringLiteral("Clipart")).removeRecursively();
    m_widget = std::make_unique<LibraryWidget>();
    m_widget->resize(700, 500);
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get(), kConditionDeadlineMs));
    // What the panel says after each step of the flow.
    m_shown.clear();
    // The panel is the context object, so the connection ends with it and the next test does not
    // record twice. Qt calls slots in the order they were connected; connecting after the
    // constructor lets a slot connected there update the label before its text is read.
    connect(LibraryUpdate::instance(), &LibraryUpdate::statusChanged, m_widget.get(),
            [this]() { m_shown.append(shownText()); });
}

void TestLibraryWidget::cleanup()
{
    waitUntilIdle();
    m_widget.reset();
    m_server.reset();
}

void TestLibraryWidget::waitUntilIdle()
{
    // The macro returns from this helper only. After a timeout the test is marked as failed, but
    // the caller carries on, so cleanup still destroys the panel and the server.
    QTRY_VERIFY_WITH_TIMEOUT(!LibraryUpdate::instance()->isBusy(), 20000);
}

void TestLibraryWidget::press(const char *button)
{
    // The button must exist under this object name and be visible. If not, the check records a
    // failure and leaves this helper without clicking, while the calling test continues.
    auto *target = m_widget->findChild<CustomWidget *>(QLatin1String(button));
    QVERIFY(target && target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

QString TestLibraryWidget::shownText() const
{
    return m_widget->findChild<QLabel *>(QStringLiteral("description"))->text();
}

QString TestLibraryWidget::userBank() const
{
    // The result ends in a slash, so callers append names directly.
    return Settings::instance()->resourcePath() + QStringLiteral("ResourceBank/UserBank/");
}

void TestLibraryWidget::withoutInstalledLibraryThePageSaysSo()
{
    QCOMPARE(shownText(), QStringLiteral("Installed version:\nv1.2\n2023-09-01"));
    // The settings are cleared before the second panel is built, since its text is checked
    // straight after construction, without any update run.
    Settings::instance()->qorvLibraryVersion.clear();
    Settings::instance()->qorvLibraryDate.clear();
    LibraryWidget fresh;
    QCOMPARE(fresh.findChild<QLabel *>(QStringLiteral("description"))->text(),
             QStringLiteral("Libraries not installed"));
    // This panel is never shown, so isVisible would be false for every child. isHidden tells
    // whether the child itself was hidden and works without a shown window.
    QVERIFY(!fresh.findChild<CustomWidget *>(QStringLiteral("icon"))->isHidden());
    QVERIFY(fresh.findChild<QProgressBar *>(QStringLiteral("progressBar"))->isHidden());
}

void TestLibraryWidget::getDefaultLibraryInstallsTheArchive()
{
    m_server->serve(kIndexPath, catalogue(m_server->url(kArchivePath), QStringLiteral("1.10")));
    m_server->serve(kArchivePath, clipartArchive());
    QSignalSpy progress(LibraryUpdate::instance(), &LibraryUpdate::progressChanged);

    press("buttonGetLibrary");
    // Waits for the number of texts first and then compares the whole list, so a missing, repeated
    // or misplaced step fails the test.
    QTRY_COMPARE_WITH_TIMEOUT(m_shown.size(), 5, 20000);
    QCOMPARE(m_shown,
             QStringList({QStringLiteral("Searching for update"),
                          QStringLiteral("Downloading update"), QStringLiteral("Unpacking files"),
                          QStringLiteral("Installing..."),
                          QStringLiteral("Installed version:\nv1.10\n2024-05-01")}));
    QVERIFY(m_widget->findChild<QProgressBar *>(QStringLiteral("progressBar"))->isHidden());
    // Two folders receive files; the empty one is made without counting.
    QVERIFY(progress.contains(QVariantList({qlonglong(0), qlonglong(2)})));
    QCOMPARE(progress.constLast(), QVariantList({qlonglong(2), qlonglong(2)}));

    const QString installed = userBank() + QStringLiteral("Clipart");
    QCOMPARE(filesUnder(installed),
             QStringList({QStringLiteral("a.png"), QStringLiteral("animals/b.png")}));
    QVERIFY(QFileInfo(installed + QStringLiteral("/empty")).isDir());
    QVERIFY(!QFileInfo::exists(userBank() + QStringLiteral("notes.txt")));
    // Reading a pixel proves that the right picture arrived under this name; the file list above
    // compares names alone.
    QCOMPARE(QImage(installed + QStringLiteral("/animals/b.png")).pixelColor(0, 0),
             QColor(Qt::blue));
    const Settings *settings = Settings::instance();
    QCOMPARE(settings->qorvLibraryVersion, QStringLiteral("1.10"));
    QCOMPARE(settings->qorvLibraryDate, QStringLiteral("2024-05-01"));
    QCOMPARE(settings->qorvLibraryDetails, QStringLiteral("Spring set"));
    QVERIFY(!QFileInfo::exists(LibraryUpdate::workFolder()));

    auto *pages = m_widget->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    press("buttonDetails");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page_2"));
    QCOMPARE(m_widget->findChild<QTextEdit *>(QStringLiteral("textDetails"))->toPlainText(),
             QStringLiteral("Spring set"));
    press("buttonHideDetails");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("page"));

    // A second run over an installed library replaces its files.
    m_server->serve(kIndexPath, catalogue(m_server->url(kArchivePath), QStringLiteral("1.11")));
    // Same name, different colour: a.png was red in the first archive, so a green pixel afterwards
    // can only come from the second run. The version rises from 1.10 to 1.11 because this button
    // does not fetch an equal one.
    m_server->serve(kArchivePath,
                    archiveOf({{QStringLiteral("Clipart/a.png"),
                                ResourceBankRig::pngBytes(Qt::green, QSize(24, 16))}}));
    press("buttonGetLibrary");
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("Installed version:\nv1.11\n2024-05-01"),
                              20000);
    QCOMPARE(QImage(installed + QStringLiteral("/a.png")).pixelColor(0, 0), QColor(Qt::green));
}

void TestLibraryWidget::versionsAreComparedPartByPart_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("newer");
    QTest::newRow("nothing installed") << QString() << QStringLiteral("0.1") << true;
    // Compared as text, "2.10" would sort before "2.9"; compared as numbers, 10 is greater than 9
    // in the second part.
    QTest::newRow("2.10 after 2.9") << QStringLiteral("2.9") << QStringLiteral("2.10") << true;
    QTest::newRow("1.10 after 1.2") << QStringLiteral("1.2") << QStringLiteral("1.10") << true;
    // A missing part counts as 0, so 1.2 and 1.2.0 are equal and neither is newer.
    QTest::newRow("1.2 equals 1.2.0") << QStringLiteral("1.2.0") << QStringLiteral("1.2") << false;
    QTest::newRow("2 equals 2.0") << QStringLiteral("2") << QStringLiteral("2.0") << false;
    // The first differing part decides: 0 is less than 1 in the second place, so the 9 in the
    // third no longer matters.
    QTest::newRow("older offered") << QStringLiteral("3.1") << QStringLiteral("3.0.9") << false;
    // "1.x" is read as 1.0, which makes 1.1 newer.
    QTest::newRow("letters count as 0") << QStringLiteral("1.x") << QStringLiteral("1.1") << true;
}

void TestLibraryWidget::versionsAreComparedPartByPart()
{
    QFETCH(QString, installed);
    QFETCH(QString, offered);
    QFETCH(bool, newer);
    Settings::instance()->qorvLibraryVersion = installed;
    // The installed side of the comparison comes from the settings, so the assignment above is all
    // the setup needed and no request is made.
    QCOMPARE(LibraryUpdate::instance()->isNewerVersion(offered), newer);
}

void TestLibraryWidget::sameVersionIsOnlyFetchedWithUpdateAnyway()
{
    // Equal to the offered 1.2 but written differently, so the shown text reveals whether the
    // stored version was overwritten: it stays v1.2.0 after the first button and becomes v1.2
    // after the second.
    Settings::instance()->qorvLibraryVersion = QStringLiteral("1.2.0");
    m_server->serve(kIndexPath, catalogue(m_server->url(kArchivePath), QStringLiteral("1.2")));
    m_server->serve(kArchivePath, clipartArchive());

    press("buttonGetLibrary");
    // Two texts are expected, the search and then the installed version again. The archive is
    // served all the same, so an unwanted download would succeed and show in the request count.
    QTRY_COMPARE(m_shown.size(), 2);
    waitUntilIdle();
    QCOMPARE(m_shown.constLast(), QStringLiteral("Installed version:\nv1.2.0\n2023-09-01"));
    QCOMPARE(m_server->hits(kArchivePath), 0);
    QVERIFY(!QFileInfo::exists(userBank() + QStringLiteral("Clipart")));

    press("buttonUpdateAnyway");
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("Installed version:\nv1.2\n2024-05-01"),
                              20000);
    QCOMPARE(m_server->hits(kArchivePath), 1);
    QVERIFY(QFileInfo::exists(userBank() + QStringLiteral("Clipart/a.png")));
}

void TestLibraryWidget::secondPressWhileRunningDoesNothing()
{
    // The catalogue, the redirection and the archive each take half a second to answer, which
    // keeps every stage open long enough for the extra presses to fall into it.
    LocalHttpServer::Answer slowCatalogue;
    slowCatalogue.body
            = catalogue(m_server->url(QStringLiteral("/moved.zip")), QStringLiteral("2"));
    slowCatalogue.delay = 500;
    m_server->serve(kIndexPath, slowCatalogue);
    LocalHttpServer::Answer slowRedirect = redirectTo(m_server->url(kArchivePath).toUtf8());
    slowRedirect.delay = 500;
    m_server->serve(QStringLiteral("/moved.zip"), slowRedirect);
    LocalHttpServer::Answer slowArchive;
    slowArchive.body = clipartArchive();
    slowArchive.delay = 500;
    m_server->serve(kArchivePath, slowArchive);

    press("buttonGetLibrary");
    press("buttonGetLibrary");
    QTRY_COMPARE(m_server->hits(QStringLiteral("/moved.zip")), 1);
    // Still busy across the redirection: neither button starts a second flow.
    press("buttonGetLibrary");
    press("buttonUpdateAnyway");
    QTRY_COMPARE(m_server->hits(kArchivePath), 1);
    press("buttonGetLibrary");
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("Installed version:\nv2\n2024-05-01"),
                              20000);
    // One request each for the catalogue and the archive, and one search text, show that the extra
    // presses were dropped and not queued for later.
    QCOMPARE(m_server->hits(kIndexPath), 1);
    QCOMPARE(m_server->hits(kArchivePath), 1);
    QCOMPARE(m_shown.count(QStringLiteral("Searching for update")), 1);
}

void TestLibraryWidget::laterArchiveKeepsEarlierComments()
{
    // The second entry has neither TOP_FOLDER nor COMMENTS. The run must take address, version and
    // date from it and fall back on the first entry for the rest: "Winter set" in the settings and
    // files under Clipart show that both values were carried over.
    const QByteArray twoEntries
            = QStringLiteral("<CATALOGS><CATALOG>"
                             "<ARCHIVE NAME=\"%1\" VERSION=\"1.5\" DATE_RELEASED=\"2024-01-01\" "
                             "TOP_FOLDER=\"Clipart\" COMMENTS=\"Winter set\"/>"
                             "<ARCHIVE NAME=\"%2\" VERSION=\"1.6\" DATE_RELEASED=\"2024-02-02\"/>"
                             "</CATALOG></CATALOGS>")
                      .arg(m_server->url(QStringLiteral("/first.zip")), m_server->url(kArchivePath))
                      .toUtf8();
    m_server->serve(kIndexPath, twoEntries);
    m_server->serve(kArchivePath, clipartArchive());
    press("buttonGetLibrary");
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("Installed version:\nv1.6\n2024-02-02"),
                              20000);
    QCOMPARE(m_server->hits(QStringLiteral("/first.zip")), 0);
    QCOMPARE(Settings::instance()->qorvLibraryDetails, QStringLiteral("Winter set"));
    QVERIFY(QFileInfo::exists(userBank() + QStringLiteral("Clipart/animals/b.png")));
}

void TestLibraryWidget::failuresKeepTheInstalledLibrary_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("topFolder");
    // What the archive's address answers; an empty status stops the server.
    QTest::addColumn<int>("archiveStatus");
    QTest::addColumn<QByteArray>("archiveBody");
    QTest::addColumn<QString>("shown");

    // Rows expecting this text have a catalogue that is turned down before any download, so the
    // panel returns to the installed version. The other rows fail on the server or the archive and
    // expect "Server problem".
    const QString installed = QStringLiteral("Installed version:\nv1.2\n2023-09-01");
    const QString clipart = QStringLiteral("Clipart");
    const QString next = QStringLiteral("1.10");
    QTest::newRow("server stopped")
            << next << clipart << 0 << QByteArray() << QStringLiteral("Server problem");
    QTest::newRow("archive missing")
            << next << clipart << 404 << QByteArray() << QStringLiteral("Server problem");
    QTest::newRow("archive is no zip")
            << next << clipart << 200 << QByteArrayLiteral("<html>sorry</html>")
            << QStringLiteral("Server problem");
    QTest::newRow("empty archive body")
            << next << clipart << 200 << QByteArray() << QStringLiteral("Server problem");
    // The first entry is valid on purpose: one bad entry must make the whole archive fail, and
    // a.png must not stay behind either.
    QTest::newRow("entry leaves the folder")
            << next << clipart << 200
            << archiveOf({{QStringLiteral("Clipart/a.png"),
                           ResourceBankRig::pngBytes(Qt::red, QSize(24, 16))},
                          {QStringLiteral("../evil.png"),
                           ResourceBankRig::pngBytes(Qt::black, QSize(24, 16))}})
            << QStringLiteral("Server problem");
    QTest::newRow("absolute entry")
            << next << clipart << 200
            << archiveOf({{QStringLiteral("/tmp/evil.png"),
                           ResourceBankRig::pngBytes(Qt::black, QSize(24, 16))}})
            << QStringLiteral("Server problem");
    QTest::newRow("top folder not in the archive")
            << next << clipart << 200
            << archiveOf({{QStringLiteral("Other/a.png"),
                           ResourceBankRig::pngBytes(Qt::red, QSize(24, 16))}})
            << QStringLiteral("Server problem");
    QTest::newRow("top folder leaves the bank")
            << next << QStringLiteral("../x") << 200 << clipartArchive() << installed;
    QTest::newRow("top folder is the work folder")
            << next << QStringLiteral(".") << 200 << clipartArchive() << installed;
    QTest::newRow("no top folder") << next << QString() << 200 << clipartArchive() << installed;
    QTest::newRow("version leaves the work folder")
            << QStringLiteral("1/../../x") << clipart << 200 << clipartArchive() << installed;
    QTest::newRow("version with a backslash")
            << QStringLiteral("2\\..\\x") << clipart << 200 << clipartArchive() << installed;
}

// Whatever goes wrong, the installed version stays, nothing lands outside the user bank and
// the work folder, and the work folder is gone afterwards.
void TestLibraryWidget::failuresKeepTheInstalledLibrary()
{
    QFETCH(QString, version);
    QFETCH(QString, topFolder);
    QFETCH(int, archiveStatus);
    QFETCH(QByteArray, archiveBody);
    QFETCH(QString, shown);

    // absolutePath drops what follows the last slash: "/a/b/" gives "/a/b", but "/a/b" gives "/a".
    // The folder compared therefore depends on whether the temp path ends in a slash.
    const QString tempRoot = QFileInfo(Settings::instance()->tempPath()).absolutePath();
    const QString resources = Settings::instance()->resourcePath();
    // Both lists are taken before the press, so files already there do not matter and only a
    // difference made by the run fails the row.
    const QStringList tempBefore = filesUnder(tempRoot);
    const QStringList resourcesBefore = filesUnder(resources);

    m_server->serve(kIndexPath, catalogue(m_server->url(kArchivePath), version, topFolder));
    m_server->serve(kArchivePath, archiveBody, archiveStatus);
    // Stopped after the answers are set up, because the addresses come from the running server.
    // The catalogue is then out of reach too, so this row fails at the first request.
    if (archiveStatus == 0)
        m_server->stop();

    press("buttonGetLibrary");
    // Not being busy is also true before the run begins, so at least two texts are required as
    // well: the search and the outcome.
    QTRY_VERIFY_WITH_TIMEOUT(m_shown.size() >= 2 && !LibraryUpdate::instance()->isBusy(), 20000);
    QCOMPARE(shownText(), shown);
    QCOMPARE(Settings::instance()->qorvLibraryVersion, QStringLiteral("1.2"));
    QCOMPARE(Settings::instance()->qorvLibraryDate, QStringLiteral("2023-09-01"));
    QVERIFY(!QFileInfo::exists(LibraryUpdate::workFolder()));
    QCOMPARE(filesUnder(tempRoot), tempBefore);
    QCOMPARE(filesUnder(resources), resourcesBefore);
    // A catalogue that names no usable folder is never followed to its archive.
    if (shown != QLatin1String("Server problem"))
        QCOMPARE(m_server->hits(kArchivePath), 0);
}

void TestLibraryWidget::copyFailureKeepsTheInstalledVersion()
{
    // A file where the library needs a folder: its pictures cannot be copied there.
    QVERIFY(QDir().mkpath(userBank() + QStringLiteral("Clipart")));
    // The archive holds animals/b.png, so the run needs a folder where this plain file stands.
    QFile blocker(userBank() + QStringLiteral("Clipart/animals"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_server->serve(kIndexPath, catalogue(m_server->url(kArchivePath), QStringLiteral("1.10")));
    m_server->serve(kArchivePath, clipartArchive());

    press("buttonGetLibrary");
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("Application cannot copy files"), 20000);
    // The message may appear before the run has ended, so the work folder is checked only once the
    // updater is idle.
    waitUntilIdle();
    QCOMPARE(Settings::instance()->qorvLibraryVersion, QStringLiteral("1.2"));
    QVERIFY(!QFileInfo::exists(LibraryUpdate::workFolder()));
    QVERIFY(!m_widget->findChild<CustomWidget *>(QStringLiteral("icon"))->isHidden());
}

void TestLibraryWidget::redirectsAreBoundedAndChecked_data()
{
    // Number of redirections served, /hop1 onwards. An empty finalTarget lets the last one lead to
    // the archive; otherwise it leads to the given address.
    QTest::addColumn<int>("hops");
    QTest::addColumn<QByteArray>("finalTarget");
    QTest::addColumn<bool>("installed");
    // This row and the next pin the limit from both sides: five redirections still reach the
    // archive, a sixth ends the run.
    QTest::newRow("five redirects") << 5 << QByteArray() << true;
    QTest::newRow("six redirects") << 6 << QByteArray() << false;
    QTest::newRow("to a file address") << 1 << QByteArrayLiteral("file:///etc/hostname") << false;
    // The first hop goes to an ordinary web address and the second to ftp, so the check has to be
    // applied to later redirections as well.
    QTest::newRow("to an ftp address")
            << 2 << QByteArrayLiteral("ftp://127.0.0.1/lib.zip") << false;
}

// The archive's address may move, a bounded number of times and only to another web address.
void TestLibraryWidget::redirectsAreBoundedAndChecked()
{
    QFETCH(int, hops);
    QFETCH(QByteArray, finalTarget);
    QFETCH(bool, installed);
    const QString resourcesRoot = Settings::instance()->resourcePath();
    const QStringList before = filesUnder(resourcesRoot);
    m_server->serve(kIndexPath,
                    catalogue(m_server->url(QStringLiteral("/hop1")), QStringLiteral("1.10")));
    for (int hop = 1; hop <= hops; ++hop) {
        // With 2 hops and an ftp target, /hop1 leads to /hop2 and /hop2 to ftp. With 5 hops and no
        // target, /hop1 to /hop4 lead to the next hop and /hop5 to the archive.
        const QByteArray next
                = hop < hops || finalTarget.isEmpty()
                          ? m_server->url(hop < hops ? QStringLiteral("/hop%1").arg(hop + 1)
                                                     : kArchivePath)
                                    .toUtf8()
                          : finalTarget;
        m_server->serve(QStringLiteral("/hop%1").arg(hop), redirectTo(next));
    }
    m_server->serve(kArchivePath, clipartArchive());

    press("buttonGetLibrary");
    QTRY_VERIFY_WITH_TIMEOUT(m_shown.size() >= 2 && !LibraryUpdate::instance()->isBusy(), 20000);
    if (installed) {
        QCOMPARE(shownText(), QStringLiteral("Installed version:\nv1.10\n2024-05-01"));
        // The checks below describe a refused redirection, so a row that installs ends here.
        return;
    }
    QCOMPARE(shownText(), QStringLiteral("Server problem"));
    QCOMPARE(m_server->hits(kArchivePath), 0);
    QCOMPARE(Settings::instance()->qorvLibraryVersion, QStringLiteral("1.2"));
    QCOMPARE(filesUnder(resourcesRoot), before);
    QVERIFY(!QFileInfo::exists(LibraryUpdate::workFolder()));
}

void TestLibraryWidget::oversizedAnswersStopBeforeWriting()
{
    // The label shows just "Server problem" in both cases. The signal's second argument carries
    // the detail, which tells a size limit from another failure.
    QSignalSpy status(LibraryUpdate::instance(), &LibraryUpdate::statusChanged);
    // A catalogue over 1 MiB is not read to its end.
    QByteArray huge = catalogue(m_server->url(kArchivePath), QStringLiteral("1.10"));
    // Spaces after the root element keep the XML well formed, so its length alone can be the
    // reason for refusal. 1048577 of them exceed 1 MiB even without the catalogue text in front.
    huge.append(QByteArray((1 << 20) + 1, ' '));
    m_server->serve(kIndexPath, huge);
    m_server->serve(kArchivePath, clipartArchive());
    press("buttonGetLibrary");
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty() && !LibraryUpdate::instance()->isBusy(), 20000);
    QCOMPARE(shownText(), QStringLiteral("Server problem"));
    QVERIFY(status.constLast().at(1).toString().contains(QStringLiteral("1 MiB")));
    QCOMPARE(m_server->hits(kArchivePath), 0);

    // An archive announced above 2 GiB is refused before its first byte is written.
    status.clear();
    // The spy was emptied first, since entries from the first run would satisfy the wait below
    // before the second had started.
    m_server->serve(kIndexPath, catalogue(m_server->url(kArchivePath), QStringLiteral("1.10")));
    LocalHttpServer::Answer announced;
    announced.body = clipartArchive();
    // One byte over the limit, 2147483649. The cast is needed because 2 shifted by 30 does not fit
    // a 32-bit int. The body stays small and valid, so the announced length is the only thing
    // wrong with it.
    announced.announcedLength = (qint64(2) << 30) + 1;
    m_server->serve(kArchivePath, announced);
    press("buttonGetLibrary");
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty() && !LibraryUpdate::instance()->isBusy(), 20000);
    QCOMPARE(shownText(), QStringLiteral("Server problem"));
    QVERIFY(status.constLast().at(1).toString().contains(QStringLiteral("2 GiB")));
    QVERIFY(!QFileInfo::exists(LibraryUpdate::workFolder()));
    QCOMPARE(Settings::instance()->qorvLibraryVersion, QStringLiteral("1.2"));
}

TAVRIN_TEST_MAIN(TestLibraryWidget)
#include "tst_librarywidget.moc"
