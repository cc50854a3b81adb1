// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/boardwindowfactory.h"
#include "common/boardzoom.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "webview/webviewloader.h"

#include <QFile>
#include <QLineEdit>
#include <QLineF>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

// The web browser on the real main window when its plugin is not beside the program (as in
// this test's folder): the teacher reads why in the message panel, and the program goes on.
class TestMainWindowWebView : public QObject
{
    Q_OBJECT
private slots:
    void missingBrowserIsExplainedInTheMessagePanel();
    void browserLinkLandsInTheMiddleOfAZoomedBoard();

private:
    // Shown windows besides the message panel, whose showing is its own choice.
    static int visibleWindows()
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += widget->isVisible() && widget != MessageHubForm::instance();
        return count;
    }
};

void TestMainWindowWebView::missingBrowserIsExplainedInTheMessagePanel()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->uiScale = 1.0;
    MainWindow window;
    window.showNormal();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    const int windows = visibleWindows();
    const int before = MessageHubForm::instance()->entries().size();

    // A link to the built-in browser and the browser request both end at the missing plugin.
    emit ToolSelection::instance()->showWebView(QStringLiteral("http://127.0.0.1:1/"));
    const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
    QCOMPARE(entries.size(), before + 1);
    QVERIFY(entries.first()->text().startsWith(QStringLiteral("The web browser cannot be opened")));
    QVERIFY(entries.first()->text().contains(WebViewLoader::pluginFileName()));
    QCOMPARE(visibleWindows(), windows);
    QVERIFY(window.isVisible());
}

void TestMainWindowWebView::browserLinkLandsInTheMiddleOfAZoomedBoard()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lesson.html"));
    QFile lesson(path);
    QVERIFY(lesson.open(QIODevice::WriteOnly));
    lesson.write("<html><body>Lesson</body></html>");
    lesson.close();

    MainWindowRig::prepareSettings(false);
    std::unique_ptr<MainWindow> window;
    QVERIFY(MainWindowRig::open(window));
    // The browser plugin is beside the program, not beside this test.
    BoardWindowFactory::setMaker(BoardWindowFactory::WebView, [](QObject *parent) {
        static WebViewLoader loader(QStringLiteral(TAVRIN_PROGRAM_DIR));
        return static_cast<QObject *>(loader.createBrowser(qobject_cast<QWidget *>(parent)));
    });
    const QPointF shownCentre(1200, 900);
    QVERIFY(BoardZoom::zoomAndCentre(window.get(), 2.0, shownCentre));

    QWidget *presentation
            = SessionToolsRig::openPage(window.get(), 2, QStringLiteral("Presentation\nTools"));
    SessionItemTile *tile = SessionToolsRig::tile(presentation, QStringLiteral("Web View"));
    QVERIFY(tile);
    MainWindowRig::click(tile);
    QWidget *browser = nullptr;
    QTRY_VERIFY((browser = window->findChild<QWidget *>(QStringLiteral("WebViewWidget")))
                && browser->isVisible());
    auto *address = browser->findChild<QLineEdit *>(QStringLiteral("lE_Url"));
    QVERIFY(address);
    address->setFocus();
    address->clear();
    QTest::keyClicks(address, path);
    QTest::keyClick(address, Qt::Key_Return);
    const QString url = QUrl::fromLocalFile(path).toString();
    QWidget *view = nullptr;
    for (QWidget *child : browser->findChildren<QWidget *>()) {
        if (child->inherits("QWebEngineView"))
            view = child;
    }
    QVERIFY(view);
    // The link needs the page asked for, not its drawing, which offscreen engines may lack.
    QTRY_COMPARE_WITH_TIMEOUT(view->property("url").toUrl().toString(), url, 20000);

    BPage *page = window->documents()->document()->currentPage();
    const int before = page->objects().size();
    MainWindowRig::click(browser->findChild<QToolButton *>(QStringLiteral("tB_AddLinkToDocument")));
    QTRY_COMPARE(page->objects().size(), before + 1);
    auto *link = dynamic_cast<BImage *>(page->objects().last());
    QVERIFY(link);
    QCOMPARE(link->hyperlink(), QStringLiteral("i") + url);
    const QPointF middle = link->graphicsItem()->mapRectToScene(link->contentRect()).center();
    QVERIFY2(QLineF(middle, shownCentre).length() <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(middle.x()).arg(middle.y())));

    // A picture of the page lands in the middle of the board, under the browser: the browser
    // steps down so that the teacher sees it.
    const int withLink = page->objects().size();
    MainWindowRig::click(browser->findChild<QToolButton *>(QStringLiteral("tB_TakeShoot")));
    QTRY_COMPARE(page->objects().size(), withLink + 1);
    QVERIFY(dynamic_cast<BImage *>(page->objects().last()));
    QTRY_VERIFY(browser->isMinimized());
    // Opening the browser again brings that page back rather than a second browser.
    presentation
            = SessionToolsRig::openPage(window.get(), 2, QStringLiteral("Presentation\nTools"));
    tile = SessionToolsRig::tile(presentation, QStringLiteral("Web View"));
    QVERIFY(tile);
    MainWindowRig::click(tile);
    QTRY_VERIFY(browser->isVisible() && !browser->isMinimized());
    QCOMPARE(window->findChildren<QWidget *>(QStringLiteral("WebViewWidget")).size(), 1);
    QCOMPARE(view->property("url").toUrl().toString(), url);
    browser->close();
}

TAVRIN_TEST_MAIN(TestMainWindowWebView)
#include "tst_mainwindow_webview.moc"
