// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/localhttpserver.h"
#include "common/mainwindowrig.h"
#include "common/resourcebankrig.h"
#include "common/resourcebankwindow.h"
#include "common/scopedenvironment.h"
#include "common/testenvironment.h"
#include "common/toasts.h"
#include "core/notification.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "onlinesources/classflowremoteresourcemanager.h"
#include "onlinesources/smartremoteresourcemanager.h"
#include "records/toolselection.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/favoriteswidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "resources/resourcecontroller.h"
#include "resources/webscenepages.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "webview/webenginesandbox.h"
#include "webview/webviewloader.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

using namespace MainWindowRig;
using namespace ResourceBankRig;

namespace {
// The tests serve these two addresses for ClassFlow. The first answers a search with a list of
// items. The second hands out pictures, thumbnails as well as files, so a test that must tell them
// apart goes by the resourceId of the query and by how often it was asked.
const QString kStorePath = QStringLiteral("/activfoundation/store/list");
const QString kFilePath = QStringLiteral("/activfoundation/resource/downloadResourceFile");

QByteArray storeAnswer()
{
    QJsonArray items;
    // The thumbnails have names of their own, so taking a tile downloads its file.
    for (const QString &name : {QStringLiteral("cat.png"), QStringLiteral("kitten.png")}) {
        // section() keeps what stands before the first dot, so "kitten.png" gives the id "kitten".
        // The explicit QString makes a plain string of the sum, which a JSON value accepts even
        // where + yields a string builder.
        items.append(
                QJsonObject{{QStringLiteral("objectId"), name.section('.', 0, 0)},
                            {QStringLiteral("objectType"), QStringLiteral("PNG")},
                            {QStringLiteral("url"), QString(QStringLiteral("https://cdn/") + name)},
                            {QStringLiteral("thumbnailPath"),
                             QString(QStringLiteral("https://cdn/t/thumb-") + name + ".png")},
                            {QStringLiteral("name"), name}});
    }
    // The total has to agree with the number of names above. The tests also wait for exactly two
    // tiles, so another name means changing both.
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), items},
                                     {QStringLiteral("totalElements"), 2}})
            .toJson();
}

// A search page of the site in its own layout: the program's script reads it with the site's
// jQuery.
QByteArray smartSite()
{
    // One title goes with one container, which gives the single tile the test waits for. The link
    // is relative to the site, and smartSearchFromTheClassicBar expects it back on the tile as a
    // full address of the local server.
    return "<html><head><script src='/jquery.js'></script></head><body>"
           "<div id='search-counts'>1 result</div>"
           "<div class='search-result-title'><a href='#'>Cat</a></div>"
           "<div class='search-resource-container asset'><div class='images'>"
           "<img src='/thumbs/cat.png'></div><div class='dlLinks'>"
           "<a class='download' href='/files/cat.png'>get</a></div></div></body></html>";
}

// A store of 240 pictures answered twelve a page, each of its own id.
LocalHttpServer::Answer pagedStore(const LocalHttpServer::Request &request)
{
    // Store pages count from 0. A body that is not JSON or has no pageNumber also gives 0, because
    // toInt() falls back to it, and so is answered with the first page.
    const int page = QJsonDocument::fromJson(request.body)
                             .object()
                             .value(QStringLiteral("pageNumber"))
                             .toInt();
    QJsonArray items;
    // The page number has no upper bound here: each request gets twelve items. With the total of
    // 240 below, that makes 240 / 12 = 20 pages, numbered 0 to 19.
    for (int k = 0; k < 12; ++k) {
        // The "i" between the numbers keeps the ids apart: item 11 of page 1 is p1i11, and item 1
        // of page 11 is p11i1. The test for the slow picture relies on p0i0 being the first item
        // of the first page.
        const QString id = QStringLiteral("p%1i%2").arg(page).arg(k);
        items.append(QJsonObject{
                {QStringLiteral("objectId"), id},
                {QStringLiteral("objectType"), QStringLiteral("PNG")},
                {QStringLiteral("url"), QString(QStringLiteral("https://cdn/") + id + ".png")},
                {QStringLiteral("thumbnailPath"),
                 QString(QStringLiteral("https://cdn/t/thumb-") + id + ".png")},
                {QStringLiteral("name"), id}});
    }
    LocalHttpServer::Answer answer;
    answer.body = QJsonDocument(QJsonObject{{QStringLiteral("data"), items},
                                            {QStringLiteral("totalElements"), 240}})
                          .toJson();
    return answer;
}

} // namespace

// The online collections on the real window: the left handle, Remote and a source's button,
// a search typed into the panel, its tiles put on the page, and what the panel says when the
// service is gone.
class TestMainWindowOnlineCollections : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this after each test function and each data row, also when a check failed and
    // the function returned early.
    void cleanup();
    // First, before any test starts the web engine in this process.
    void webPagesRefusedAsRootLeaveTheLesson();
    void classFlowSearchPutsATileOnThePage();
    void smartSearchFromTheClassicBar();
    void classFlowComesBackFromTheClassicBar();
    void itemArrivesWholeWhileTheNextPageLoads_data();
    void itemArrivesWholeWhileTheNextPageLoads();

private:
    // Declared before the window and so destroyed after it: the directory is still there while a
    // window left over is torn down.
    QTemporaryDir home;
    // Empty between tests. Each test builds its own window after the settings are in place, and
    // cleanup() destroys it.
    std::unique_ptr<MainWindow> window;
};

// Runs once before the tests. The environment comes first, so that whatever looks up the home or
// configuration directory from here on gets the temporary one. Both sources are registered before
// any window exists, as the tests look for their buttons in the panel.
void TestMainWindowOnlineCollections::initTestCase()
{
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    // The program registers the same maker at start-up.
    ResourceController::registerSource(ResourceController::CLASSFLOW,
                                       [] { return new ClassFlowRemoteResourceManager; });
    ResourceController::registerSource(ResourceController::SMART,
                                       [] { return new SMARTRemoteResourceManager; });
    // The loader is a static of the maker, so it is built when a scene page is first asked for and
    // then shared by later pages until the process ends. When no page comes back, the null pointer
    // is passed on and the loader's message goes to the caller through error.
    WebScenePages::setMaker([](const QUrl &scene, QObject **root, QString *error) {
        static WebViewLoader loader(QStringLiteral(TAVRIN_PROGRAM_DIR));
        QWindow *page = loader.createScenePage(scene, root);
        if (!page)
            *error = loader.errorString();
        return page;
    });
}

// Each test has its own server as a local variable, which is already gone when the window is
// destroyed here.
void TestMainWindowOnlineCollections::cleanup()
{
    window.reset();
}

void TestMainWindowOnlineCollections::webPagesRefusedAsRootLeaveTheLesson()
{
    // As root, with the sandbox left on as it is outside the tests, the engine would end the
    // process on its start: the search says why it cannot run, and the lesson stays.
    ScopedEnvironment environment;
    // Both variables are taken away before refusal() is asked, since either of them could have
    // been set for the test run and change how the engine's sandbox is treated.
    environment.unset("QTWEBENGINE_DISABLE_SANDBOX");
    environment.unset("QTWEBENGINE_CHROMIUM_FLAGS");
    WebEngineSandbox::setRootForTesting(true);
    // The guard also runs when a failed check leaves the function early. Without it the pretended
    // root would stay on for the later tests, and the SMART search there needs the engine to
    // start.
    const auto restore = qScopeGuard([] { WebEngineSandbox::setRootForTesting(std::nullopt); });
    // The text is read once and compared with the toast further down, so the user must be shown
    // this same refusal and not some general error.
    const QString refusal = WebEngineSandbox::refusal();
    QVERIFY(refusal.contains(QStringLiteral("not available to this user account")));
    LocalHttpServer server;
    // The server could answer the search. That is what gives the empty request list below its
    // meaning: the search was stopped before it asked for anything, not for want of an answer.
    server.serve(QStringLiteral("/search.html"), smartSite());
    Settings::instance()->smartExchangeHost = server.hostAndPort();

    prepareSettings(false);
    Settings::instance()->isVisibleCollectionRemoteRBEntry = true;
    window = std::make_unique<MainWindow>();
    window->showNormal();
    window->resize(1280, 1300);
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    // The window system may apply a resize later than it was asked for. The mouse positions are
    // computed from the window's layout, so the final height has to be reached first.
    QTRY_COMPARE(window->height(), 1300);
    // A stroke of the lesson, drawn with the pen.
    BPage *page = window->documents()->document()->currentPage();
    // The stroke is checked as one object more than this, so the test does not depend on the page
    // being empty.
    const int objects = page->objects().size();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    GraphicsView *view = window->boardView();
    // Events go to the native window, so a scene point is mapped first to the viewport and then to
    // the main window. It is worked out anew for each event and so follows the view if that moves.
    const auto at = [&](const QPointF &point) {
        return view->viewport()->mapTo(window.get(), view->mapFromScene(point));
    };
    QWindow *surface = window->windowHandle();
    // Press, eight moves and release make one stroke. The last move, with i = 8, ends at 300 + 320
    // = 620 and 300 + 120 = 420, the point where the button is released.
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(QPointF(300, 300)));
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(surface, at(QPointF(300 + 40 * i, 300 + 15 * i)), 30);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(QPointF(620, 420)), 30);
    QTRY_COMPARE(page->objects().size(), objects + 1);
    auto *stroke = dynamic_cast<BPath *>(page->objects().last());
    QVERIFY(stroke);
    // Kept so that the stroke can be compared after the refused search, for its place and size as
    // well as for its presence.
    const QRectF drawn = stroke->sceneBoundingRect();

    ResourceBankDialog *bank = window->touchMenu()->resourceBankDialog();
    // The handle slides the bank in. The test waits for the end of the animation, because a tap on
    // a button still moving could land beside it.
    clickThroughWindow(window->handles().at(0));
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());
    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceSMART->isVisible());
    tap(form.sourceSMART);
    QTRY_VERIFY(form.lineSearch->isVisible());
    form.lineSearch->setFocus();
    QTest::keyClicks(form.lineSearch, QStringLiteral("cat"));
    QTest::keyClick(form.lineSearch, Qt::Key_Return);
    QTRY_VERIFY(Toasts::shown(QStringLiteral("Error"), refusal));
    // Each toast with the refusal's text adds 1, since a true comparison counts as 1. The sum must
    // be exactly 1: one search is reported once, not again by each layer that passes the error on.
    int said = 0;
    for (NotificationWidget *toast : Notification::instance()->notifications())
        said += toast->message() == refusal;
    QCOMPARE(said, 1);
    QVERIFY(server.requests().isEmpty());
    QVERIFY(!loadingShown(bank));
    QVERIFY(bank->tiles().isEmpty());

    // The window and the lesson go on: the stroke is where it was drawn.
    QVERIFY(window->isVisible());
    QCOMPARE(window->documents()->document()->currentPage(), page);
    QCOMPARE(page->objects().size(), objects + 1);
    // Pointers are compared, so it must be the same stroke object. A page rebuilt with an equal
    // stroke would not pass.
    QCOMPARE(page->objects().last(), stroke);
    QCOMPARE(stroke->sceneBoundingRect(), drawn);
    // The program must not have got its way by switching the sandbox off for itself: the variable
    // removed at the start is still unset.
    QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
}

void TestMainWindowOnlineCollections::classFlowSearchPutsATileOnThePage()
{
    // The paths of the ClassFlow tiles start with https, so the local server has to speak TLS
    // here, unlike the one for SMART.
    LocalHttpServer server(LocalHttpServer::Tls);
    server.serve(kStorePath, storeAnswer());
    LocalHttpServer::Answer file;
    file.body = pngBytes(Qt::darkRed, QSize(60, 40));
    // Slow enough for the progress window to be seen.
    file.delay = 400;
    server.serve(kFilePath, file);
    Settings *settings = Settings::instance();
    // The source has three host settings. Each one points to the same local server, so that
    // neither the search nor the downloads go out to the real service.
    settings->classFlowStoreHost = server.hostAndPort();
    settings->classFlowMarketplaceHost = server.hostAndPort();
    settings->classFlowWebHost = server.hostAndPort();

    prepareSettings(false);
    settings->isVisibleCollectionRemoteRBEntry = true;
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceClassFlow->isVisible());
    tap(form.sourceClassFlow);
    QTRY_VERIFY(form.lineSearch->isVisible());
    form.lineSearch->setFocus();
    QTest::keyClicks(form.lineSearch, QStringLiteral("cat"));
    QTest::keyClick(form.lineSearch, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 2, kConditionDeadlineMs);
    QVERIFY(!loadingShown(bank));
    // The number of tiles is reached before their pictures are in. Each tile is therefore waited
    // for until it stops loading, and only then is its picture looked at.
    for (CustomResourceFileWidget *tile : bank->tiles()) {
        QVERIFY(tile->path().startsWith(QStringLiteral("csfw>https://")));
        QTRY_VERIFY(!tile->isLoading());
        QVERIFY(!tile->picture().isNull());
    }
    // The search is the first thing asked of the server, ahead of the pictures its answer leads
    // to, so its body carries the words typed into the panel.
    const QJsonObject sent = QJsonDocument::fromJson(server.requests().first().body).object();
    QCOMPARE(sent.value(QStringLiteral("searchString")).toString(), QStringLiteral("cat"));

    BPage *page = window->documents()->document()->currentPage();
    const int objects = page->objects().size();
    CustomResourceFileWidget *tile = bank->tiles().first();
    // Tapping the icon checks the tile, and the button then puts the checked tile on the page. The
    // wait in between keeps the button from being tapped with nothing chosen.
    tap(tile->iconWidget());
    QTRY_VERIFY(tile->isChecked());
    tap(form.buttonAddToDocument);
    // The order of these waits matters: the progress window is there only while the delayed file
    // is on its way, so it is looked for before the new object and must be gone after it.
    QTRY_VERIFY(progressShown());
    QTRY_COMPARE_WITH_TIMEOUT(page->objects().size(), objects + 1, kConditionDeadlineMs);
    QVERIFY(dynamic_cast<BImage *>(page->objects().last()));
    QTRY_VERIFY(!progressShown());

    // The service gone, a search ends with the source's error instead of loading for ever.
    server.stop();
    QVERIFY(bank->isVisible());
    // Nothing is typed this time. Return alone starts another search, which now finds no server.
    form.lineSearch->setFocus();
    QTest::keyClick(form.lineSearch, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(Toasts::shown(QStringLiteral("Error"), QStringLiteral("Server error")),
                             kConditionDeadlineMs);
    QVERIFY(!loadingShown(bank));
}

// Goes through the web engine: the search page is loaded from the local server, the program's
// script reads it, and the link found there becomes the tile and then the picture on the page.
void TestMainWindowOnlineCollections::smartSearchFromTheClassicBar()
{
    LocalHttpServer server;
    // The page needs a real jQuery, taken from the system's package. Where it is not installed the
    // test fails with the name of the package and is not skipped.
    QFile jquery(QStringLiteral("/usr/share/javascript/jquery/jquery.min.js"));
    QVERIFY2(jquery.open(QIODevice::ReadOnly), "needs libjs-jquery");
    server.serve(QStringLiteral("/jquery.js"), jquery.readAll());
    server.serve(QStringLiteral("/search.html"), smartSite());
    server.serve(QStringLiteral("/thumbs/cat.png"), pngBytes(Qt::darkGreen, QSize(20, 20)));
    LocalHttpServer::Answer file;
    file.body = pngBytes(Qt::darkGreen, QSize(50, 30));
    file.delay = 400;
    server.serve(QStringLiteral("/files/cat.png"), file);
    Settings::instance()->smartExchangeHost = server.hostAndPort();

    prepareSettings(true);
    Settings::instance()->isVisibleCollectionRemoteRBEntry = true;
    // A narrow window keeps the bank's item in the bar's "More..." row.
    window = std::make_unique<MainWindow>();
    window->showNormal();
    window->resize(900, 1300);
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    ClassicMenu *bar = window->classicBar();
    // The bank is reached through the touch menu even though the window shows the classic bar;
    // both ways in lead to the same dialog.
    ResourceBankDialog *bank = window->touchMenu()->resourceBankDialog();
    CustomWidget *more = bar->item(QStringLiteral("More..."));
    QVERIFY(more && more->isVisible());
    // Two clicks are needed: the first opens the row of further items, and the bank's own item can
    // be hit only once that row is visible.
    clickThroughWindow(more);
    QTRY_VERIFY(bar->moreDialog()->isVisible());
    clickThroughWindow(bar->item(QStringLiteral("Resource Bank")));
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());

    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceSMART->isVisible());
    QVERIFY(form.sourceClassFlow->isVisible());
    tap(form.sourceSMART);
    QTRY_VERIFY(form.lineSearch->isVisible());
    form.lineSearch->setFocus();
    QTest::keyClicks(form.lineSearch, QStringLiteral("cat"));
    QTest::keyClick(form.lineSearch, Qt::Key_Return);
    // This wait has a longer limit than most, as the tile comes only after the engine has loaded
    // the page and the script has run in it.
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 1, 30000);
    CustomResourceFileWidget *tile = bank->tiles().first();
    // The part before ">" marks the source and the rest is the address to download, made absolute
    // from the relative link in the page.
    QCOMPARE(tile->path(), QStringLiteral("smrt>") + server.url(QStringLiteral("/files/cat.png")));
    QTRY_VERIFY(!tile->isLoading());
    QVERIFY(!tile->picture().isNull());
    QVERIFY(!loadingShown(bank));
    // The search page is requested before the script and the pictures it names, so the first
    // request is the one that carries the query.
    QCOMPARE(server.requests().first().query.queryItemValue(QStringLiteral("q")),
             QStringLiteral("cat"));

    BPage *page = window->documents()->document()->currentPage();
    const int objects = page->objects().size();
    tap(tile->iconWidget());
    QTRY_VERIFY(tile->isChecked());
    tap(form.buttonAddToDocument);
    QTRY_VERIFY(progressShown());
    QTRY_COMPARE_WITH_TIMEOUT(page->objects().size(), objects + 1, kConditionDeadlineMs);
    QVERIFY(dynamic_cast<BImage *>(page->objects().last()));
    QTRY_VERIFY(!progressShown());
}

// Leaves the source for the favourites and returns with the Remote button alone. The panel must
// come back to ClassFlow without its source button being tapped again, and must still be able to
// search.
void TestMainWindowOnlineCollections::classFlowComesBackFromTheClassicBar()
{
    LocalHttpServer server(LocalHttpServer::Tls);
    server.serve(kStorePath, storeAnswer());
    server.serve(kFilePath, pngBytes(Qt::darkRed, QSize(20, 20)));
    Settings *settings = Settings::instance();
    settings->classFlowStoreHost = server.hostAndPort();
    settings->classFlowMarketplaceHost = server.hostAndPort();
    settings->classFlowWebHost = server.hostAndPort();
    ResourceController::registerSource(ResourceController::CLASSFLOW,
                                       [] { return new ClassFlowRemoteResourceManager; });

    prepareSettings(true);
    settings->isVisibleCollectionRemoteRBEntry = true;
    window = std::make_unique<MainWindow>();
    window->showNormal();
    window->resize(900, 1300);
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    ClassicMenu *bar = window->classicBar();
    ResourceBankDialog *bank = window->touchMenu()->resourceBankDialog();
    CustomWidget *more = bar->item(QStringLiteral("More..."));
    QVERIFY(more && more->isVisible());
    clickThroughWindow(more);
    QTRY_VERIFY(bar->moreDialog()->isVisible());
    clickThroughWindow(bar->item(QStringLiteral("Resource Bank")));
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());

    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceClassFlow->isVisible());
    tap(form.sourceClassFlow);
    QTRY_VERIFY(form.lineSearch->isVisible());
    // The state at the first choice, checked here so that the same check after the way back has
    // something to be compared with.
    QVERIFY(!form.remoteDirs->isVisible());

    // Favourites and back: the search row without a folder list, as at the first choice.
    tap(form.buttonFavorite);
    QTRY_VERIFY(form.buttonFavorite->isChecked());
    QTRY_VERIFY(form.favoriteWidget->isVisible());
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.buttonRemoteResources->isChecked());
    QTRY_VERIFY(form.lineSearch->isVisible());
    QVERIFY(!form.remoteDirs->isVisible());
    QVERIFY(!form.signOut->isVisible());
    // The title shows that the source chosen earlier was kept. The search that follows shows that
    // it also works, not merely that its row is drawn.
    QCOMPARE(form.remoteResourceTitle->text(), QStringLiteral("ClassFlow"));
    form.lineSearch->setFocus();
    QTest::keyClicks(form.lineSearch, QStringLiteral("cat"));
    QTest::keyClick(form.lineSearch, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 2, kConditionDeadlineMs);
    QVERIFY(!loadingShown(bank));
}

// Both rows run the same way up to the second page of tiles. The flag then decides whether the
// download is left to finish or stopped from its progress window.
void TestMainWindowOnlineCollections::itemArrivesWholeWhileTheNextPageLoads_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("placed") << false;
    // The progress window's Cancel stops the item alone; the page's thumbnails go on.
    QTest::newRow("cancelled from its progress window") << true;
}

// The item's download is held back for ten seconds while the panel turns to its next page. Two
// kinds of downloads then run side by side at the same address, and the thumbnails must neither be
// placed as the item nor be stopped along with it.
void TestMainWindowOnlineCollections::itemArrivesWholeWhileTheNextPageLoads()
{
    QFETCH(bool, cancelled);
    LocalHttpServer server(LocalHttpServer::Tls);
    server.respond(kStorePath, pagedStore);
    // The picture taken: a small picture made 20 MB long, sent slowly. Its address is also
    // its thumbnail's, fetched first with the page.
    QByteArray video = pngBytes(Qt::darkRed, QSize(60, 40));
    // The zeros bring the data to 20 * 1024 * 1024 = 20971520 bytes. They stand after the end of
    // the PNG, so the picture still decodes as 60 by 40.
    video.append(QByteArray(20 * 1024 * 1024 - video.size(), '\0'));
    int asked = 0;
    server.respond(QStringLiteral("/activfoundation/resource/downloadResourceFile"),
                   [&](const LocalHttpServer::Request &request) {
                       const QString id
                               = request.query.queryItemValue(QStringLiteral("resourceId"));
                       LocalHttpServer::Answer answer;
                       answer.body = pngBytes(Qt::darkBlue, QSize(20, 20));
                       // The sixth item of the fourth store page has no picture. A panel page that
                       // reaches it must still stop loading, as thumbnailsShown below asks this of
                       // each tile.
                       if (id == QLatin1String("p3i5"))
                           answer.status = 404;
                       // The counter goes up only for p0i0, because && leaves the right side alone
                       // for other ids. The first request, for the thumbnail, makes it 1 and gets
                       // the small blue picture; the second, for the item, makes it 2 and gets the
                       // long one after 10000 ms.
                       if (id == QLatin1String("p0i0") && ++asked > 1) {
                           answer.body = video;
                           answer.delay = 10000;
                       }
                       return answer;
                   });
    Settings *settings = Settings::instance();
    settings->classFlowStoreHost = server.hostAndPort();
    settings->classFlowMarketplaceHost = server.hostAndPort();
    settings->classFlowWebHost = server.hostAndPort();
    ResourceController::registerSource(ResourceController::CLASSFLOW,
                                       [] { return new ClassFlowRemoteResourceManager; });

    prepareSettings(false);
    settings->isVisibleCollectionRemoteRBEntry = true;
    ResourceBankDialog *bank = ResourceBankWindow::open(window);
    QVERIFY(bank);
    const ResourceBankDialog::Form &form = bank->form();
    tap(form.buttonRemoteResources);
    QTRY_VERIFY(form.sourceClassFlow->isVisible());
    tap(form.sourceClassFlow);
    QTRY_VERIFY(form.lineSearch->isVisible());
    form.lineSearch->setFocus();
    QTest::keyClicks(form.lineSearch, QStringLiteral("cat"));
    QTest::keyClick(form.lineSearch, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!bank->tiles().isEmpty(), kConditionDeadlineMs);
    BPage *page = window->documents()->document()->currentPage();
    const int objects = page->objects().size();
    CustomResourceFileWidget *tile = bank->tiles().first();
    // The server holds back p0i0 alone, so the test makes sure that this is the tile it takes.
    QVERIFY(tile->path().contains(QStringLiteral("resourceId=p0i0")));
    tap(tile->iconWidget());
    QTRY_VERIFY(tile->isChecked());
    tap(form.buttonAddToDocument);
    QTRY_VERIFY(progressShown());
    // One request was for the thumbnail and one for the item. From here on the item is known to be
    // under way, so the page can be turned.
    QTRY_COMPARE(asked, 2);

    // The next page comes while the picture still downloads; its thumbnails place nothing.
    const int storePages = server.hits(kStorePath);
    const int thumbnails
            = server.hits(QStringLiteral("/activfoundation/resource/downloadResourceFile"));
    tap(form.buttonNextPage);
    QTRY_VERIFY_WITH_TIMEOUT(form.labelPage->text().startsWith(QStringLiteral("2/")),
                             kConditionDeadlineMs);
    // The label may change before the tiles do. Waiting until the first tile is another one makes
    // sure that the new page is really there.
    QTRY_VERIFY_WITH_TIMEOUT(
            !bank->tiles().isEmpty()
                    && !bank->tiles().first()->path().contains(QStringLiteral("resourceId=p0i0")),
            kConditionDeadlineMs);
    // Its tiles needed more of the store, and their thumbnails.
    QVERIFY(server.hits(kStorePath) > storePages);
    QVERIFY(server.hits(QStringLiteral("/activfoundation/resource/downloadResourceFile"))
            > thumbnails);
    // The item is still held back by the server, so an object on the page now could only be a
    // thumbnail taken for it.
    QCOMPARE(page->objects().size(), objects);
    QVERIFY(progressShown());

    if (cancelled) {
        // The request of the item is the second one for its address.
        int itemRequest = -1;
        // Finds the second request for p0i0, the item's, and stops there. The index is used for
        // the server's log as well, which relies on both lists being in the same order.
        int seen = 0;
        for (int i = 0; i < server.requests().size() && itemRequest < 0; ++i) {
            const QUrlQuery &query = server.requests().at(i).query;
            if (query.queryItemValue(QStringLiteral("resourceId")) == QLatin1String("p0i0")
                && ++seen == 2)
                itemRequest = i;
        }
        QVERIFY(itemRequest >= 0);
        // The answer must still be outstanding, or there would be nothing to cancel. The steps
        // since the download began therefore have to fit into its delay of ten seconds.
        QCOMPARE(server.log().at(itemRequest).outcome, LocalHttpServer::Outcome::Open);
        // The test holds no pointer to the progress window, so it looks through the application's
        // widgets for a visible one and takes its button by object name. Hidden progress windows
        // are passed over.
        QPushButton *cancel = nullptr;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (qobject_cast<ProgressBarWidget *>(widget) && widget->isVisible())
                cancel = widget->findChild<QPushButton *>(QStringLiteral("buttonCancel"));
        }
        QVERIFY(cancel && cancel->isVisible());
        clickThroughWindow(cancel);
        QTRY_VERIFY(!progressShown());
        // The server sees the item given up, while the page's thumbnails all arrive.
        QTRY_COMPARE_WITH_TIMEOUT(server.log().at(itemRequest).outcome,
                                  LocalHttpServer::Outcome::ClosedByClient, kConditionDeadlineMs);
        // none_of() is true for an empty list, so the list must be checked first; otherwise a page
        // without tiles would count as fully loaded.
        const auto thumbnailsShown = [bank]() {
            const QList<CustomResourceFileWidget *> shown = bank->tiles();
            return !shown.isEmpty()
                   && std::none_of(shown.begin(), shown.end(),
                                   [](CustomResourceFileWidget *t) { return t->isLoading(); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(thumbnailsShown(), kConditionDeadlineMs);
        // Nothing comes of the item afterwards: its answer was due within ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(server.waiting() == 0, 30000);
        QCOMPARE(page->objects().size(), objects);
        return;
    }

    // The limit leaves room for the ten seconds of delay and the 20 MB that follow.
    QTRY_COMPARE_WITH_TIMEOUT(page->objects().size(), objects + 1, 60000);
    auto *placed = dynamic_cast<BImage *>(page->objects().last());
    QVERIFY(placed);
    // The picture taken, not a thumbnail.
    QTRY_COMPARE(placed->contentRect().size(), QSizeF(60, 40));
    QTRY_VERIFY(!progressShown());
    // A second placing could come a little later than the first. The short wait gives it time to
    // show before the objects are counted again.
    QTest::qWait(200);
    QCOMPARE(page->objects().size(), objects + 1);
}

TAVRIN_TEST_MAIN(TestMainWindowOnlineCollections)
#include "tst_mainwindow_onlinecollections.moc"
