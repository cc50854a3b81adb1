/*
 * Tests the browser window from an empty start to a loaded page. An address goes from the line
 * edit through onUrlEditFinished() to the web view, and the outcome comes back in the status
 * label, the line edit and the signals that hand a screenshot or a link to the board. Most tests
 * load nothing and so need no working page rendering; the last one opens a local file and is
 * skipped if no load finishes. The progress line edit and the board's window factory are tested
 * here as well.
 */
#include "board/boardwindowfactory.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "presentation/webview/progresslineedit.h"
#include "presentation/webview/webviewwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebEngineView>

class TestWebViewWidget : public QObject
{
    Q_OBJECT
private slots:
    void emptyBrowserLoadsNothing();
    void emptyAddressSaysSo();
    void longStatusIsElidedWithTheWholeTextInTheToolTip();
    void titleNamesThePage();
    void progressBandDisappearsAtOneHundred();
    void boardMakesBrowsersThroughTheFactory();
    void closingDeletesTheWindow();
    void typedLocalPathOpensAndIsReported();

private:
    static QToolButton *button(WebViewWidget *window, const char *name)
    {
        return window->findChild<QToolButton *>(QLatin1String(name));
    }
};

void TestWebViewWidget::emptyBrowserLoadsNothing()
{
    // The capture starts before the window is built, so an address opened by the constructor would
    // be caught too.
    LogCapture log;
    WebViewWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spies must exist before the clicks, as a QSignalSpy records only what is emitted after
    // it is made.
    QSignalSpy shots(&window, &WebViewWidget::webScreen);
    QSignalSpy links(&window, &WebViewWidget::addWebPageObjectLink);

    QVERIFY(window.view()->url().isEmpty());
    QVERIFY(window.urlEdit()->text().isEmpty());
    QVERIFY(window.statusLabel()->text().isEmpty());
    QVERIFY(!log.contains(QStringLiteral("----- open URL:")));
    // With no page there is nothing to put on the board.
    button(&window, "tB_TakeShoot")->click();
    button(&window, "tB_AddLinkToDocument")->click();
    QCOMPARE(shots.count(), 0);
    QCOMPARE(links.count(), 0);
    QCOMPARE(window.view()->parentWidget()->layout()->indexOf(window.view()), 1);
}

void TestWebViewWidget::emptyAddressSaysSo()
{
    WebViewWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.onUrlEditFinished();
    QCOMPARE(window.statusLabel()->text(), QStringLiteral("Error, url is empty"));
    QVERIFY(window.view()->url().isEmpty());
}

void TestWebViewWidget::longStatusIsElidedWithTheWholeTextInTheToolTip()
{
    WebViewWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Four hundred letters are meant to overflow the label, which then ends in U+2026, the
    // ellipsis character.
    const QString longText = QStringLiteral("Loaded: file:///") + QString(400, QLatin1Char('a'));
    window.setStatusMessage(longText);
    QVERIFY(window.statusLabel()->text().endsWith(QChar(0x2026)));
    QCOMPARE(window.statusLabel()->toolTip(), longText);
    // A short message after a long one shows that the tool tip is cleared. Later code relies on
    // this: an empty tool tip means the label holds the whole text.
    window.setStatusMessage(QStringLiteral("Loaded: file:///a"));
    QCOMPARE(window.statusLabel()->text(), QStringLiteral("Loaded: file:///a"));
    QVERIFY(window.statusLabel()->toolTip().isEmpty());
}

void TestWebViewWidget::titleNamesThePage()
{
    WebViewWidget window;
    QCOMPARE(window.header()->title(), QStringLiteral("Web Browser"));
    window.setTitleText(QStringLiteral("Lesson"));
    QCOMPARE(window.header()->title(), QStringLiteral("Web Browser - Lesson"));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.backgroundColor(), QColor(236, 240, 241));
    QCOMPARE(window.borderColor(), QColor(38, 41, 47));
}

void TestWebViewWidget::progressBandDisappearsAtOneHundred()
{
    ProgressLineEdit edit;
    edit.resize(200, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The untouched edit is the reference for both later grabs: it must differ at 50 and match
    // pixel for pixel at 100.
    const QImage plain = edit.grab().toImage();
    edit.setProgress(50);
    QCOMPARE(edit.progress(), 0.5);
    const QImage loading = edit.grab().toImage();
    QVERIFY(loading != plain);
    // The band's head is dark, the far right end is not painted over.
    QVERIFY(qGray(loading.pixel(99, 15)) < qGray(plain.pixel(99, 15)));
    edit.setProgress(100);
    QCOMPARE(edit.grab().toImage(), plain);
}

void TestWebViewWidget::boardMakesBrowsersThroughTheFactory()
{
    QWidget mainWindow;
    // Registration has to come first, because it gives the factory its maker for this kind of
    // window.
    WebViewWidget::registerWithBoard();
    QVERIFY(BoardWindowFactory::hasMaker(BoardWindowFactory::WebView));
    QObject *made = BoardWindowFactory::create(BoardWindowFactory::WebView, &mainWindow);
    // The factory returns a plain QObject, and the cast gives null for any other class. The parent
    // checked below owns the browser and deletes it at the end of the test.
    auto *window = qobject_cast<WebViewWidget *>(made);
    QVERIFY(window);
    QCOMPARE(window->parentWidget(), &mainWindow);
    // The controller connects the browser by name.
    QVERIFY(QObject::connect(window, SIGNAL(webScreen(QImage)), &mainWindow, SLOT(update())));
    QVERIFY(QObject::connect(window, SIGNAL(addWebPageObjectLink(QString)), &mainWindow,
                             SLOT(setWindowTitle(QString))));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
}

void TestWebViewWidget::closingDeletesTheWindow()
{
    // Closing deletes the window, so it must live on the heap.
    QPointer<WebViewWidget> window = new WebViewWidget;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Emitting the header's request stands in for a click on its close button. The deferred delete
    // is then delivered by hand, and QTRY_VERIFY keeps processing events until the pointer is null
    // or its time runs out.
    emit window->header()->hideWidgetRequest();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(window.isNull());
}

void TestWebViewWidget::typedLocalPathOpensAndIsReported()
{
    // The folder removes itself with its contents when it goes out of scope. It is declared before
    // the window, so the window is destroyed first.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lesson.html"));
    QFile page(path);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body style='background:#ff0000'>Lesson</body></html>");
    // Closing flushes the buffered text to disk before the engine reads the file.
    page.close();

    WebViewWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy is attached before the address is entered, otherwise a quick load could finish
    // unseen.
    QSignalSpy loaded(window.view(), &QWebEngineView::loadFinished);
    QSignalSpy links(&window, &WebViewWidget::addWebPageObjectLink);
    LogCapture log;
    window.urlEdit()->setText(path);
    window.onUrlEditFinished();
    const QUrl url = QUrl::fromLocalFile(path);
    QVERIFY(log.contains(QStringLiteral("----- open URL:")));
    // A long temporary path may be elided in the label, and then the whole text is in the tool
    // tip, so either may hold the start of the message.
    QVERIFY(window.statusLabel()->text().startsWith(QStringLiteral("Opening: file://"))
            || window.statusLabel()->toolTip().startsWith(QStringLiteral("Opening: file://")));

    // wait() returns false when no signal arrives within 20 seconds. The checks above have already
    // run by then, so only the part that needs a loaded page is skipped.
    if (!loaded.wait(20000))
        QSKIP("Qt WebEngine does not render pages on this machine (no GPU process offscreen)");
    QVERIFY(loaded.first().first().toBool());
    // The plain path typed in has been replaced by the full file URL.
    QCOMPARE(window.urlEdit()->text(), url.toString());
    const QString status = window.statusLabel()->toolTip().isEmpty()
                                   ? window.statusLabel()->text()
                                   : window.statusLabel()->toolTip();
    QCOMPARE(status, QStringLiteral("Loaded: %1").arg(url.toDisplayString()));

    button(&window, "tB_AddLinkToDocument")->click();
    QCOMPARE(links.count(), 1);
    QCOMPARE(links.first().first().toString(), url.toString());
    QSignalSpy shots(&window, &WebViewWidget::webScreen);
    button(&window, "tB_TakeShoot")->click();
    QCOMPARE(shots.count(), 1);
    QCOMPARE(shots.first().first().value<QImage>().size(), window.view()->size());
}

// Written out by hand because the engine's environment variables must be in place before it
// starts, and Qt wants the shared OpenGL contexts attribute set before the application object
// exists. Locals are destroyed in reverse order, so the test environment outlives the application.
int main(int argc, char *argv[])
{
    // The engine refuses to run as root with its sandbox; tests never load remote pages.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TestEnvironment environment;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestWebViewWidget test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webviewwidget.moc"
