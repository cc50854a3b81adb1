// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/localhttpserver.h"
#include "common/mainwindowrig.h"
#include "common/resourcebankrig.h"
#include "common/resourcebankwindow.h"
#include "common/testenvironment.h"
#include "common/toasts.h"
#include "core/notification.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "onlinesources/classflowremoteresourcemanager.h"
#include "onlinesources/smartremoteresourcemanager.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "resources/resourcecontroller.h"
#include "resources/webscenepages.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "webview/webviewloader.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace MainWindowRig;
using namespace ResourceBankRig;

namespace {
const QString kStorePath = QStringLiteral("/activfoundation/store/list");
const QString kFilePath = QStringLiteral("/activfoundation/resource/downloadResourceFile");

QByteArray storeAnswer()
{
    QJsonArray items;
    // The thumbnails have names of their own, so taking a tile downloads its file.
    for (const QString &name : {QStringLiteral("cat.png"), QStringLiteral("kitten.png")}) {
        items.append(
                QJsonObject{{QStringLiteral("objectId"), name.section('.', 0, 0)},
                            {QStringLiteral("objectType"), QStringLiteral("PNG")},
                            {QStringLiteral("url"), QString(QStringLiteral("https://cdn/") + name)},
                            {QStringLiteral("thumbnailPath"),
                             QString(QStringLiteral("https://cdn/t/thumb-") + name + ".png")},
                            {QStringLiteral("name"), name}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), items},
                                     {QStringLiteral("totalElements"), 2}})
            .toJson();
}

// A search page of the site in its own layout: the program's script reads it with the site's
// jQuery.
QByteArray smartSite()
{
    return "<html><head><script src='/jquery.js'></script></head><body>"
           "<div id='search-counts'>1 result</div>"
           "<div class='search-result-title'><a href='#'>Cat</a></div>"
           "<div class='search-resource-container asset'><div class='images'>"
           "<img src='/thumbs/cat.png'></div><div class='dlLinks'>"
           "<a class='download' href='/files/cat.png'>get</a></div></div></body></html>";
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
    void cleanup();
    void classFlowSearchPutsATileOnThePage();
    void smartSearchFromTheClassicBar();

private:
    QTemporaryDir home;
    std::unique_ptr<MainWindow> window;
};

void TestMainWindowOnlineCollections::initTestCase()
{
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    // The program registers the same maker at start-up.
    ResourceController::registerSource(ResourceController::CLASSFLOW,
                                       [] { return new ClassFlowRemoteResourceManager; });
    ResourceController::registerSource(ResourceController::SMART,
                                       [] { return new SMARTRemoteResourceManager; });
    WebScenePages::setMaker([](const QUrl &scene, QObject **root, QString *error) {
        static WebViewLoader loader(QStringLiteral(TAVRIN_PROGRAM_DIR));
        QWindow *page = loader.createScenePage(scene, root);
        if (!page)
            *error = loader.errorString();
        return page;
    });
}

void TestMainWindowOnlineCollections::cleanup()
{
    window.reset();
}

void TestMainWindowOnlineCollections::classFlowSearchPutsATileOnThePage()
{
    LocalHttpServer server(LocalHttpServer::Tls);
    server.serve(kStorePath, storeAnswer());
    LocalHttpServer::Answer file;
    file.body = pngBytes(Qt::darkRed, QSize(60, 40));
    // Slow enough for the progress window to be seen.
    file.delay = 400;
    server.serve(kFilePath, file);
    Settings *settings = Settings::instance();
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
    for (CustomResourceFileWidget *tile : bank->tiles()) {
        QVERIFY(tile->path().startsWith(QStringLiteral("csfw>https://")));
        QTRY_VERIFY(!tile->isLoading());
        QVERIFY(!tile->picture().isNull());
    }
    const QJsonObject sent = QJsonDocument::fromJson(server.requests().first().body).object();
    QCOMPARE(sent.value(QStringLiteral("searchString")).toString(), QStringLiteral("cat"));

    BPage *page = window->documents()->document()->currentPage();
    const int objects = page->objects().size();
    CustomResourceFileWidget *tile = bank->tiles().first();
    tap(tile->iconWidget());
    QTRY_VERIFY(tile->isChecked());
    tap(form.buttonAddToDocument);
    QTRY_VERIFY(progressShown());
    QTRY_COMPARE_WITH_TIMEOUT(page->objects().size(), objects + 1, kConditionDeadlineMs);
    QVERIFY(dynamic_cast<BImage *>(page->objects().last()));
    QTRY_VERIFY(!progressShown());

    // The service gone, a search ends with the source's error instead of loading for ever.
    server.stop();
    QVERIFY(bank->isVisible());
    form.lineSearch->setFocus();
    QTest::keyClick(form.lineSearch, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(Toasts::shown(QStringLiteral("Error"), QStringLiteral("Server error")),
                             10000);
    QVERIFY(!loadingShown(bank));
}

void TestMainWindowOnlineCollections::smartSearchFromTheClassicBar()
{
    LocalHttpServer server;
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
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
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
    QTRY_VERIFY(form.sourceSMART->isVisible());
    QVERIFY(form.sourceClassFlow->isVisible());
    tap(form.sourceSMART);
    QTRY_VERIFY(form.lineSearch->isVisible());
    form.lineSearch->setFocus();
    QTest::keyClicks(form.lineSearch, QStringLiteral("cat"));
    QTest::keyClick(form.lineSearch, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(bank->tiles().size(), 1, 30000);
    CustomResourceFileWidget *tile = bank->tiles().first();
    QCOMPARE(tile->path(), QStringLiteral("smrt>") + server.url(QStringLiteral("/files/cat.png")));
    QTRY_VERIFY(!tile->isLoading());
    QVERIFY(!tile->picture().isNull());
    QVERIFY(!loadingShown(bank));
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

TAVRIN_TEST_MAIN(TestMainWindowOnlineCollections)
#include "tst_mainwindow_onlinecollections.moc"
