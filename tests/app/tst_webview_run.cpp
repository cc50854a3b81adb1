// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/localhttpserver.h"
#include "common/mainwindowrig.h"
#include "common/programrun.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "webview/webviewloader.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

namespace {
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1200;
// The browser runs in processes of its own, which take their time on a busy machine.
constexpr int kBrowserDeadlineMs = 60000;
const QString kPagePath = QStringLiteral("/lesson/page.html");
} // namespace

// The real program with its browser plugin on a virtual screen: the touch panel's "Web View"
// tile opens the browser, an address typed into it loads a page from a local server, the link
// button puts a link to that page on the board, and Save As writes it into the lesson.
class TestWebViewRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void linkToALoadedPageIsSavedWithTheLesson();
    void cleanupTestCase();

private:
    // Where the controls are: the same windows laid out in this process at the same size.
    void measure();
    // The position of a window of the other process on the screen.
    QPoint windowPosition(const QString &window) const;

    VirtualScreen m_screen;
    QPoint m_handle;
    QPoint m_pageButton;
    QPoint m_tile;
    QList<QPoint> m_saveClicks;
    // Inside the browser window.
    QPoint m_address;
    QPoint m_linkButton;
    QSize m_browserSize;
    // The browser as the program makes it, measured again at the size the program gives it.
    std::unique_ptr<QWidget> m_browser;
    void measureBrowserAt(const QSize &size);
};

void TestWebViewRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString plugin = QFileInfo(ProgramRun::binary()).absolutePath() + QLatin1Char('/')
                           + WebViewLoader::pluginFileName();
    QVERIFY2(QFile::exists(plugin), qPrintable(plugin));
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    measure();
}

void TestWebViewRun::measure()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->uiScale = 1.0;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(&window, widget->rect().center());
    };
    m_handle = centre(window.handles().at(1));
    SessionToolsDialog *panel = SessionToolsRig::pullOutPanel(&window);
    QVERIFY(panel);
    CustomWidget *pageButton = panel->menuButtons().value(2);
    QVERIFY(pageButton && pageButton->text() == QStringLiteral("Presentation\nTools"));
    m_pageButton = centre(pageButton);
    MainWindowRig::click(pageButton);
    SessionItemTile *tile = nullptr;
    for (SessionItemTile *candidate : panel->currentPage()->findChildren<SessionItemTile *>()) {
        if (candidate->text() == QLatin1String("Web View"))
            tile = candidate;
    }
    QVERIFY(tile);
    // On a screen this tall the tile shows without scrolling the page.
    const QRect shown = tile->visibleRegion().boundingRect();
    QVERIFY(!shown.isEmpty());
    m_tile = tile->mapTo(&window, shown.center());
    panel->hide();

    // Save As: Home, its Save As button, then the program's own format.
    QVERIFY(MainWindowRig::touchSaveAsRoute(window, &m_saveClicks));

    // The browser window from the same plugin, as the program makes it.
    WebViewLoader loader(QFileInfo(ProgramRun::binary()).absolutePath());
    m_browser.reset(loader.createBrowser(nullptr));
    QVERIFY2(m_browser, qPrintable(loader.errorString()));
    m_browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_browser.get(), kConditionDeadlineMs));
    QVERIFY(m_browser->findChild<QLineEdit *>(QStringLiteral("lE_Url"))
            && m_browser->findChild<QToolButton *>(QStringLiteral("tB_AddLinkToDocument")));
    measureBrowserAt(m_browser->size());
}

// The program fits its windows to the free screen, so the fields are found at the size the
// program's window has, not at the size the browser asks for.
void TestWebViewRun::measureBrowserAt(const QSize &size)
{
    if (m_browser->size() != size) {
        m_browser->resize(size);
        QTest::qWaitFor([&] { return m_browser->size() == size; }, kConditionDeadlineMs);
        QCoreApplication::sendPostedEvents();
    }
    auto *address = m_browser->findChild<QLineEdit *>(QStringLiteral("lE_Url"));
    auto *link = m_browser->findChild<QToolButton *>(QStringLiteral("tB_AddLinkToDocument"));
    m_address = address->mapTo(m_browser.get(), address->rect().center());
    m_linkButton = link->mapTo(m_browser.get(), link->rect().center());
    m_browserSize = m_browser->size();
}

QPoint TestWebViewRun::windowPosition(const QString &window) const
{
    QString output;
    m_screen.xdotool({QStringLiteral("getwindowgeometry"), window}, &output);
    const QRegularExpressionMatch found
            = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(output);
    return found.hasMatch() ? QPoint(found.captured(1).toInt(), found.captured(2).toInt())
                            : QPoint(-1, -1);
}

void TestWebViewRun::linkToALoadedPageIsSavedWithTheLesson()
{
    LocalHttpServer server;
    server.serve(kPagePath,
                 QByteArray("<html><head><title>Lesson page</title></head>"
                            "<body style=\"background:#2060c0\"><h1>Rivers</h1></body></html>"));
    const QString pageUrl = server.url(kPagePath);

    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=false\n"));
    const qint64 pid = run.process().processId();
    QTest::qWait(800);
    const QStringList before = m_screen.windows(pid);

    // The panel has slid out, and its page opened, once the screen stands still.
    const QImage closed = m_screen.grab();
    m_screen.drag(m_handle, m_handle + QPoint(240, 0), 8);
    QVERIFY(m_screen.settle(closed));
    QVERIFY(m_screen.clickAndSettle(m_pageButton));
    m_screen.click(m_tile);
    // The browser is the window that was not there before.
    QString browser;
    QVERIFY2(QTest::qWaitFor(
                     [&] {
                         for (const QString &id : m_screen.windows(pid)) {
                             if (!before.contains(id))
                                 browser = id;
                         }
                         return !browser.isEmpty();
                     },
                     kBrowserDeadlineMs),
             "no browser window came up");
    // Measured once it has been placed: the same position twice on a screen that stands still.
    QPoint origin(-1, -1);
    QPoint previous(-2, -2);
    QVERIFY(QTest::qWaitFor(
            [&] {
                m_screen.settle(QImage(), kBrowserDeadlineMs);
                previous = origin;
                origin = windowPosition(browser);
                return origin == previous;
            },
            kBrowserDeadlineMs));
    QVERIFY(origin.x() >= 0);
    const QSize placed = m_screen.windowGeometry(browser).size();
    QVERIFY(placed.isValid());
    measureBrowserAt(placed);
    QCOMPARE(m_browserSize, placed);

    // The address typed into the field and Return load the page.
    m_screen.click(origin + m_address);
    // Keys go to the window that has the focus, which the click gives the browser.
    QTest::qWaitFor(
            [&] {
                QString focused;
                return m_screen.xdotool({QStringLiteral("getwindowfocus")}, &focused)
                       && focused.trimmed() == browser;
            },
            kConditionDeadlineMs);
    m_screen.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    m_screen.xdotool(
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), pageUrl});
    m_screen.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY2(QTest::qWaitFor(
                     [&] {
                         for (const LocalHttpServer::Request &request : server.requests()) {
                             if (request.path == kPagePath)
                                 return true;
                         }
                         return false;
                     },
                     kBrowserDeadlineMs),
             "the page was never asked for");
    // The page is painted in its colour inside the browser.
    QImage shot;
    const QRect browserRect(origin, m_browserSize);
    QVERIFY2(m_screen.waitForScreen(
                     [&](const QImage &screen) {
                         return screen.pixel(browserRect.center()) == qRgb(0x20, 0x60, 0xc0);
                     },
                     &shot, QStringLiteral("webview-run-page.png"), kBrowserDeadlineMs),
             "the page did not show; screen saved as webview-run-page.png");

    m_screen.click(origin + m_linkButton);
    QTest::qWait(800);
    const QString target = QDir(run.documentsBase()).filePath(QStringLiteral("linked.tavrin"));
    const bool saved = m_screen.saveThroughDialog(pid, m_saveClicks, target,
                                                  QStringLiteral("webview-run-save.png"));
    run.terminate();
    run.waitForFinished();
    QVERIFY2(saved, "the lesson was not saved; screen saved as webview-run-save.png");

    BDocumentManager reader(nullptr);
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(target, BDocumentManager::formatForFile(target), true);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, kConditionDeadlineMs);
    QStringList links;
    for (BObject *object : reader.document()->page(0)->objectList()) {
        if (object->hasHyperlink())
            links.append(object->hyperlink());
    }
    QCOMPARE(links, QStringList{QStringLiteral("i") + pageUrl});
}

void TestWebViewRun::cleanupTestCase()
{
    m_browser.reset();
}

TAVRIN_TEST_MAIN(TestWebViewRun)
#include "tst_webview_run.moc"
