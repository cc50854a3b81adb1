// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/browsercatcher.h"
#include "common/localhttpserver.h"
#include "common/mainwindowrig.h"
#include "common/messageboxanswer.h"
#include "common/resourcebankrig.h"
#include "common/resourcebankwindow.h"
#include "common/testenvironment.h"
#include "common/toasts.h"
#include "core/notification.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "onlinesources/dropboxcommon.h"
#include "onlinesources/dropboxremoteresourcemanager.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "resources/resourcecontroller.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace MainWindowRig;
using namespace ResourceBankRig;

namespace {
// Builds the service's answer for one folder, subfolders first and then files, in the order given.
// Names are appended directly to the prefix, so it must end with a slash: "/Photos/" and "cat.png"
// give "/Photos/cat.png".
QByteArray listing(const QStringList &folders, const QStringList &files, const QString &prefix)
{
    QJsonArray contents;
    for (const QString &name : folders)
        contents.append(QJsonObject{{QStringLiteral("path"), QString(prefix + name)},
                                    {QStringLiteral("is_dir"), true},
                                    {QStringLiteral("icon"), QStringLiteral("folder")}});
    // The icon name leads to the tile's thumbnail: the tests serve page_white_picture as
    // /static/images/icons128/page_white_picture.png.
    for (const QString &name : files)
        contents.append(
                QJsonObject{{QStringLiteral("path"), QString(prefix + name)},
                            {QStringLiteral("is_dir"), false},
                            {QStringLiteral("icon"), QStringLiteral("page_white_picture")}});
    return QJsonDocument(QJsonObject{{QStringLiteral("path"), prefix},
                                     {QStringLiteral("is_dir"), true},
                                     {QStringLiteral("contents"), contents}})
            .toJson();
}

// Returns the sign-in state stored in the token file, or -1 when the file is missing or cannot be
// read to the end. The fields must be read in the order token, secret, state, since the stream
// carries no names.
int tokenFileState()
{
    QFile file(DropBoxCommon::tokenFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // qUncompress() gives an empty array for damaged data. The reads below then run past the end,
    // the stream status is no longer Ok, and the result is -1.
    QDataStream in(qUncompress(file.readAll()));
    QString token, secret;
    qint32 state = -1;
    in >> token >> secret >> state;
    return in.status() == QDataStream::Ok ? state : -1;
}

} // namespace

// The Dropbox source on the real window against a local server speaking the service's
// interface: the left handle, Remote and the Dropbox button, the two sign-in questions, the
// folders and tiles, a file put on the page, Sign out, and the service gone from the classic
// bar.
class TestMainWindowDropbox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void signInBrowseAndPlaceAFile();
    void comingBackShowsTheChosenSource();
    void unreachableServiceFromTheClassicBar();

private:
    // Declared before the window, so it is destroyed after it: the folder is still there while the
    // window closes.
    QTemporaryDir home;
    std::unique_ptr<MainWindow> window;
};

void TestMainWindowDropbox::initTestCase()
{
    // Set before any window exists, so that paths derived from these variables lead into the
    // temporary folder and not into the user's own.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    // The program registers the same maker at start-up.
    ResourceController::registerSource(ResourceController::DROPBOX,
                                       [] { return new DropBoxRemoteResourceManager; });
    // Makes a TLS server once before the tests. If it cannot give an address the failure is
    // reported here, and Qt Test skips the test functions.
    LocalHttpServer warmUp(LocalHttpServer::Tls);
    QVERIFY(!warmUp.url(QString()).isEmpty());
}

// Toasts belong to the process and not to the window, so they are removed separately. A leftover
// error toast could otherwise satisfy a later wait for one.
void TestMainWindowDropbox::cleanup()
{
    window.reset();
    Notification::instance()->removeAll();
}

// Walks the whole route once with an empty sign-in: two questions, the authorize page, the top
// folder, Photos, one file placed on the page, and Sign out. Each step waits for a visible result
// before the next tap, because the answers come over a real local connection.
void TestMainWindowDropbox::signInBrowseAndPlaceAFile()
{
    LocalHttpServer server(LocalHttpServer::Tls);
    server.serve(QStringLiteral("/1/oauth/request_token"),
                 QByteArray("oauth_token_secret=rs1&oauth_token=rt1"));
    server.serve(QStringLiteral("/1/oauth/access_token"),
                 QByteArray("oauth_token_secret=as1&oauth_token=at1"));
    server.serve(QStringLiteral("/1/account/info"), QByteArray("{}"));
    server.serve(QStringLiteral("/1/metadata/dropbox/"),
                 listing({QStringLiteral("Photos"), QStringLiteral("Music")},
                         {QStringLiteral("a.png"), QStringLiteral("b.png")}, QStringLiteral("/")));
    // Three files here against two in the top folder, so a tile count of 3 can only mean that
    // Photos has replaced the first listing.
    server.serve(QStringLiteral("/1/metadata/dropbox/Photos/"),
                 listing({QStringLiteral("Trips")},
                         {QStringLiteral("cat.png"), QStringLiteral("dog.png"),
                          QStringLiteral("owl.png")},
                         QStringLiteral("/Photos/")));
    server.serve(QStringLiteral("/static/images/icons128/page_white_picture.png"),
                 pngBytes(Qt::darkBlue, QSize(24, 24)));
    LocalHttpServer::Answer file;
    file.body = pngBytes(Qt::darkRed, QSize(60, 40));
    // Slow enough for the progress window to be seen.
    file.delay = 400;
    server.serve(QStringLiteral("/1/files/dropbox/Photos/cat.png"), file);
    Settings *settings = Settings::instance();
    // One server plays all three hosts. The requests stay apart by path: /1/metadata and /1/oauth,
    // /1/files, and /static/images.
    settings->dropboxApiHost = server.hostAndPort();
    settings->dropboxContentHost = server.hostAndPort();
    settings->dropboxWebHost = server.hostAndPort();
    // With a token file left from an earlier run the source could count as signed in, and the
    // questions this test waits for would not come.
    QFile::remove(DropBoxCommon::tokenFilePath());

    prepareSettings(false);
    settings->isVisibleCollectionRemoteRBEntry = true;
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceDropbox->isVisible());

    // In place before the Dropbox button is tapped, since the sign-in opens a web page on its way.
    // The address is kept in the opened list for the checks below.
    BrowserCatcher browser;
    MessageBoxAnswers answers({QMessageBox::Yes, QMessageBox::Yes});
    QList<bool> loadingAtQuestion;
    // Runs at each question and notes whether the loading sign is up at that moment. Two entries
    // of true mean it stayed on during both questions.
    answers.onQuestion = [&] { loadingAtQuestion << loadingShown(bank); };
    tap(form.sourceDropbox);
    QTRY_COMPARE_WITH_TIMEOUT(answers.questions.size(), 2, kConditionDeadlineMs);
    QCOMPARE(answers.questions.first(),
             QStringLiteral("DropBox authorization is required. / Authorize application?"));
    QCOMPARE(loadingAtQuestion, QList<bool>({true, true}));
    QCOMPARE(browser.opened.size(), 1);
    // Only the path is compared, because the host and port are those of the local server.
    QCOMPARE(browser.opened.first().path(), QStringLiteral("/1/oauth/authorize"));

    // Signed in: the top folders and the first page of tiles.
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 2, kConditionDeadlineMs);
    QTRY_VERIFY(!loadingShown(bank));
    QCOMPARE(form.remoteDirs->count(), 2);
    QCOMPARE(form.remoteDirs->item(0)->text(), QStringLiteral("Photos"));
    QVERIFY(form.signOut->isVisible());
    // The file holds 2 while signed in; after Sign out at the end of this test it must hold 0.
    QCOMPARE(tokenFileState(), 2);

    QListWidgetItem *photos = form.remoteDirs->item(0);
    // Scrolling comes first: visualItemRect() answers in viewport coordinates for the present
    // scroll position, and the double click is sent to that viewport.
    form.remoteDirs->scrollToItem(photos);
    const QPoint at = form.remoteDirs->visualItemRect(photos).center();
    QTest::mouseDClick(form.remoteDirs->viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 3, kConditionDeadlineMs);
    // Below the top folder the list starts with the way up, which moves Trips to index 1.
    QCOMPARE(form.remoteDirs->item(0)->text(), QStringLiteral(".."));
    QCOMPARE(form.remoteDirs->item(1)->text(), QStringLiteral("Trips"));
    CustomResourceFileWidget *tile = bank->tiles().first();
    // What follows "dbox>" is the path the file is served under after /1/files, so this tile leads
    // to the slow answer prepared above.
    QCOMPARE(tile->path(), QStringLiteral("dbox>/dropbox/Photos/cat.png"));
    QTRY_VERIFY(!tile->isLoading());
    QVERIFY(!tile->picture().isNull());

    BPage *page = window->documents()->document()->currentPage();
    const int objects = page->objects().size();
    // The tap selects the tile. The wait for its check mark comes before the Add button is tapped,
    // so that the button has a chosen file to work on.
    tap(tile->iconWidget());
    QTRY_VERIFY(tile->isChecked());
    tap(form.buttonAddToDocument);
    // This must be caught while the server still delays the file. The object count is checked only
    // afterwards, when the answer has arrived.
    QTRY_VERIFY(progressShown());
    QTRY_COMPARE_WITH_TIMEOUT(page->objects().size(), objects + 1, kConditionDeadlineMs);
    auto *placed = dynamic_cast<BImage *>(page->objects().last());
    QVERIFY(placed);
    QTRY_VERIFY(!progressShown());

    tap(form.signOut);
    QTRY_VERIFY(bank->tiles().isEmpty());
    QVERIFY(!form.signOut->isVisible());
    // 0 and not -1: the token file is still there and readable, only its state has changed.
    QCOMPARE(tokenFileState(), 0);
}

// Leaves the Remote view and returns to it twice, from the top folder and from Photos. The number
// of questions stays at 2 and no second web page opens on the first return, so coming back needs
// no new sign-in; only Sign out at the end brings the question again.
void TestMainWindowDropbox::comingBackShowsTheChosenSource()
{
    LocalHttpServer server(LocalHttpServer::Tls);
    server.serve(QStringLiteral("/1/oauth/request_token"),
                 QByteArray("oauth_token_secret=rs1&oauth_token=rt1"));
    server.serve(QStringLiteral("/1/oauth/access_token"),
                 QByteArray("oauth_token_secret=as1&oauth_token=at1"));
    server.serve(QStringLiteral("/1/account/info"), QByteArray("{}"));
    // Kept in a variable because the requests for this path are counted later.
    const QString root = QStringLiteral("/1/metadata/dropbox/");
    server.serve(root,
                 listing({QStringLiteral("Photos"), QStringLiteral("Music")},
                         {QStringLiteral("a.png"), QStringLiteral("b.png")}, QStringLiteral("/")));
    // The films of Photos have a picture of their own, still on its way when the teacher
    // leaves.
    QJsonObject film{{QStringLiteral("path"), QStringLiteral("/Photos/trip.mp4")},
                     {QStringLiteral("is_dir"), false},
                     {QStringLiteral("icon"), QStringLiteral("page_white_film")}};
    QJsonObject trips{{QStringLiteral("path"), QStringLiteral("/Photos/Trips")},
                      {QStringLiteral("is_dir"), true}};
    // Written out by hand since listing() gives every file the same picture icon, and the film
    // needs an icon address of its own that can be held back.
    server.serve(QStringLiteral("/1/metadata/dropbox/Photos/"),
                 QJsonDocument(QJsonObject{{QStringLiteral("path"), QStringLiteral("/Photos")},
                                           {QStringLiteral("is_dir"), true},
                                           {QStringLiteral("contents"), QJsonArray{trips, film}}})
                         .toJson());
    server.serve(QStringLiteral("/static/images/icons128/page_white_picture.png"),
                 pngBytes(Qt::darkBlue, QSize(24, 24)));
    const QString filmIcon = QStringLiteral("/static/images/icons128/page_white_film.png");
    // The request for this icon stays open without an answer, so the test can leave the view in
    // the middle of a download without depending on timing.
    LocalHttpServer::Answer held;
    held.hold = true;
    server.serve(filmIcon, held);
    Settings *settings = Settings::instance();
    settings->dropboxApiHost = server.hostAndPort();
    settings->dropboxContentHost = server.hostAndPort();
    settings->dropboxWebHost = server.hostAndPort();
    QFile::remove(DropBoxCommon::tokenFilePath());
    // A source made afresh, for this server.
    ResourceController::registerSource(ResourceController::DROPBOX,
                                       [] { return new DropBoxRemoteResourceManager; });

    prepareSettings(false);
    settings->isVisibleCollectionRemoteRBEntry = true;
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceDropbox->isVisible());
    BrowserCatcher browser;
    MessageBoxAnswers answers({QMessageBox::Yes, QMessageBox::Yes});
    tap(form.sourceDropbox);
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 2, kConditionDeadlineMs);
    QCOMPARE(answers.questions.size(), 2);
    QCOMPARE(form.remoteDirs->item(0)->text(), QStringLiteral("Photos"));
    // Asked for after the bank has used the source, so that the download count read below is that
    // of the object at work. The cast gives null if another type is registered.
    auto *source = qobject_cast<DropBoxRemoteResourceManager *>(
            ResourceController::instance()->remoteManager(ResourceController::DROPBOX));
    QVERIFY(source);

    // My Items and back: the same folders, tiles and Sign out, nothing asked.
    tap(form.buttonMyResource);
    // The view must really have changed before the return, or the checks after it would only see
    // the old state.
    QTRY_VERIFY(form.buttonMyResource->isChecked());
    QVERIFY(!form.signOut->isVisible());
    tap(form.buttonRemoteResources);
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 2, kConditionDeadlineMs);
    QTRY_VERIFY(!loadingShown(bank));
    QCOMPARE(form.remoteDirs->count(), 2);
    QCOMPARE(form.remoteDirs->item(0)->text(), QStringLiteral("Photos"));
    QVERIFY(form.signOut->isVisible());
    QCOMPARE(bank->tiles().first()->path(), QStringLiteral("dbox>/dropbox/a.png"));
    QCOMPARE(answers.questions.size(), 2);
    QCOMPARE(browser.opened.size(), 1);

    // Pressing the chosen source again changes nothing.
    const int asked = server.hits(root);
    tap(form.sourceDropbox);
    // A request that must not come gives nothing to wait for, so the test pauses for a fixed time
    // and then compares the count.
    QTest::qWait(200);
    QCOMPARE(server.hits(root), asked);
    QCOMPARE(bank->tiles().size(), 2);
    QVERIFY(form.signOut->isVisible());

    // Leaving in the middle of a thumbnail round stops it.
    QListWidgetItem *photos = form.remoteDirs->item(0);
    QTest::mouseDClick(form.remoteDirs->viewport(), Qt::LeftButton, {},
                       form.remoteDirs->visualItemRect(photos).center());
    // Waiting for the server's count means the request has arrived and is being held. Both sides
    // then agree on exactly one open download.
    QTRY_COMPARE_WITH_TIMEOUT(server.hits(filmIcon), 1, kConditionDeadlineMs);
    QCOMPARE(source->downloadsInProgress(), 1);
    QCOMPARE(server.stillOpen(filmIcon), 1);
    tap(form.buttonMyResource);
    QTRY_VERIFY(form.buttonMyResource->isChecked());
    // Checked without waiting: by the time My Items is chosen the source has already let the
    // download go. The server learns of it over the connection, so its side is awaited.
    QCOMPARE(source->downloadsInProgress(), 0);
    // The server sees the program give the thumbnail up: nothing of the round stays open.
    QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient(filmIcon), 1, kConditionDeadlineMs);
    QCOMPARE(server.stillOpen(filmIcon), 0);

    // Back again: the folder the teacher was in.
    server.serve(filmIcon, pngBytes(Qt::darkGreen, QSize(24, 24)));
    tap(form.buttonRemoteResources);
    // One tile only: Photos holds one film, and Trips appears in the folder list instead.
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 1, kConditionDeadlineMs);
    QCOMPARE(bank->tiles().first()->path(), QStringLiteral("dbox>/dropbox/Photos/trip.mp4"));
    QCOMPARE(form.remoteDirs->item(0)->text(), QStringLiteral(".."));
    QCOMPARE(form.remoteDirs->item(1)->text(), QStringLiteral("Trips"));
    QVERIFY(form.signOut->isVisible());
    QCOMPARE(answers.questions.size(), 2);

    // Signed out, the next choice asks again.
    tap(form.signOut);
    QTRY_VERIFY(bank->tiles().isEmpty());
    QVERIFY(!form.signOut->isVisible());
    tap(form.sourceDropbox);
    // Both prepared answers went to the first sign-in, so index 2 is the first question after Sign
    // out. More than 2 is enough, as only that question matters here.
    QTRY_VERIFY_WITH_TIMEOUT(answers.questions.size() > 2, kConditionDeadlineMs);
    QCOMPARE(answers.questions.at(2),
             QStringLiteral("DropBox authorization is required. / Authorize application?"));
}

// Opens the bank from the classic bar while nothing answers at the Dropbox address. The failure
// must end in a toast, with the loading sign gone and no question asked.
void TestMainWindowDropbox::unreachableServiceFromTheClassicBar()
{
    QString host;
    {
        // The server lives only inside this block. Its address is copied out first, so afterwards
        // it names a port where this server no longer listens.
        LocalHttpServer gone(LocalHttpServer::Tls);
        host = gone.hostAndPort();
    }
    Settings *settings = Settings::instance();
    settings->dropboxApiHost = host;
    settings->dropboxContentHost = host;
    settings->dropboxWebHost = host;

    prepareSettings(true);
    settings->isVisibleCollectionRemoteRBEntry = true;
    // A narrow window keeps the bank's item in the bar's "More..." row.
    window = std::make_unique<MainWindow>();
    window->showNormal();
    window->resize(900, 1300);
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    ClassicMenu *bar = window->classicBar();
    // The dialog is reached through the touch menu even in classic mode: it is the same one that
    // the classic bar opens below.
    ResourceBankDialog *bank = window->touchMenu()->resourceBankDialog();
    CustomWidget *more = bar->item(QStringLiteral("More..."));
    QVERIFY(more && more->isVisible());
    // The row must be open before the Resource Bank item inside it can be clicked.
    clickThroughWindow(more);
    QTRY_VERIFY(bar->moreDialog()->isVisible());
    clickThroughWindow(bar->item(QStringLiteral("Resource Bank")));
    // While the panel is still sliding its buttons move, and a click aimed at one could miss.
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());

    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceDropbox->isVisible());
    // No answers are prepared, because the sign-in has to fail before it comes to a question; the
    // last check confirms that.
    MessageBoxAnswers answers(QList<QMessageBox::StandardButton>{});
    tap(form.sourceDropbox);
    // Only the beginning of the text is compared, as the rest may vary with the network error
    // reported. The limit of 10 seconds leaves time for the connection to fail.
    QTRY_VERIFY_WITH_TIMEOUT(
            Toasts::shownStartingWith(QStringLiteral("DropBox"), QStringLiteral("Error: ")), 10000);
    QTRY_VERIFY(!loadingShown(bank));
    QVERIFY(answers.questions.isEmpty());
}

TAVRIN_TEST_MAIN(TestMainWindowDropbox)
#include "tst_mainwindow_dropbox.moc"
