/*
 * Opens browser windows from the plugin and checks what the user sees: address line, status text,
 * title, progress band, pictures and links. The window's class is not known here at compile time,
 * so the tests find child widgets by object name, call slots through the meta-object system and
 * watch signals by their signature text. makeBrowser() supplies every window, and most tests show
 * it and wait until it is exposed before they look at it. main() sets the engine's environment
 * first, since the first window starts the engine.
 */
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "webview/webviewloader.h"
#include "widgets/base/customwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

// The browser window driven as the program drives it: made by the plugin beside the program,
// reached through its object names, slots and signals.
class TestWebViewWidget : public QObject
{
    Q_OBJECT
private slots:
    void emptyBrowserLoadsNothing();
    void emptyAddressSaysSo();
    void longStatusIsElidedWithTheWholeTextInTheToolTip();
    void titleNamesThePage();
    void progressBandDisappearsAtOneHundred();
    void eachRequestMakesAnIndependentWindow();
    void closingDeletesTheWindow();
    void typedLocalPathOpensAndIsReported();

private:
    // One static loader serves all tests, so the plugin is loaded with the first window only. On
    // failure the reason goes to the log and the result is null, which callers check before going
    // on. The returned pointer owns the window even when a parent is given.
    static std::unique_ptr<QWidget> makeBrowser(QWidget *parent = nullptr)
    {
        static WebViewLoader loader(QStringLiteral(TAVRIN_PROGRAM_DIR));
        QWidget *browser = loader.createBrowser(parent);
        if (!browser)
            qWarning().noquote() << loader.errorString();
        return std::unique_ptr<QWidget>(browser);
    }
    static QToolButton *button(QWidget *window, const char *name)
    {
        return window->findChild<QToolButton *>(QLatin1String(name));
    }
    // The engine's view is recognised by its class name, so this test needs no engine header. Null
    // when the window has no such child; viewUrl() relies on there being one.
    static QWidget *view(QWidget *window)
    {
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (child->inherits("QWebEngineView"))
                return child;
        }
        return nullptr;
    }
    static QUrl viewUrl(QWidget *window) { return view(window)->property("url").toUrl(); }
    static QLineEdit *urlEdit(QWidget *window)
    {
        return window->findChild<QLineEdit *>(QStringLiteral("lE_Url"));
    }
    static QLabel *statusLabel(QWidget *window)
    {
        return window->findChild<QLabel *>(QStringLiteral("lStatusMessage"));
    }
    // invokeMethod() returns false when the window has no slot of this name and signature, so a
    // renamed slot fails here. A failed QVERIFY leaves only this helper, though the test still
    // counts as failed.
    static void setStatus(QWidget *window, const QString &text)
    {
        QVERIFY(QMetaObject::invokeMethod(window, "setStatusMessage", Q_ARG(QString, text)));
    }
    // Stands for the user finishing the address line: setting the text from code does not make
    // QLineEdit emit editingFinished().
    static void finishUrlEdit(QWidget *window)
    {
        QVERIFY(QMetaObject::invokeMethod(window, "onUrlEditFinished"));
    }
};

void TestWebViewWidget::emptyBrowserLoadsNothing()
{
    // Capturing starts before the window is made, so that an address opened during construction
    // would be noticed too.
    LogCapture log;
    const std::unique_ptr<QWidget> window = makeBrowser();
    QVERIFY(window);
    QCOMPARE(window->metaObject()->className(), "WebViewWidget");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    QSignalSpy shots(window.get(), SIGNAL(webScreen(QImage)));
    QSignalSpy links(window.get(), SIGNAL(addWebPageObjectLink(QString)));

    QVERIFY(view(window.get()));
    QVERIFY(viewUrl(window.get()).isEmpty());
    QVERIFY(urlEdit(window.get())->text().isEmpty());
    QVERIFY(statusLabel(window.get())->text().isEmpty());
    QVERIFY(!log.contains(QStringLiteral("----- open URL:")));
    // With no page there is nothing to put on the board.
    button(window.get(), "tB_TakeShoot")->click();
    button(window.get(), "tB_AddLinkToDocument")->click();
    QCOMPARE(shots.count(), 0);
    QCOMPARE(links.count(), 0);
    // The view takes index 1, the second place in its layout; another index would mean that the
    // window's parts are in the wrong order.
    QWidget *engineView = view(window.get());
    QCOMPARE(engineView->parentWidget()->layout()->indexOf(engineView), 1);
}

void TestWebViewWidget::emptyAddressSaysSo()
{
    const std::unique_ptr<QWidget> window = makeBrowser();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    finishUrlEdit(window.get());
    QCOMPARE(statusLabel(window.get())->text(), QStringLiteral("Error, url is empty"));
    QVERIFY(viewUrl(window.get()).isEmpty());
}

void TestWebViewWidget::longStatusIsElidedWithTheWholeTextInTheToolTip()
{
    const std::unique_ptr<QWidget> window = makeBrowser();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    QLabel *status = statusLabel(window.get());
    // 16 characters of prefix and 400 letters make 416, too long for the label at the window's
    // initial size.
    const QString longText = QStringLiteral("Loaded: file:///") + QString(400, QLatin1Char('a'));
    setStatus(window.get(), longText);
    QVERIFY(status->text().endsWith(QChar(0x2026)));
    QCOMPARE(status->toolTip(), longText);
    // A short text after a long one must also clear the tool tip, or the label would go on showing
    // the earlier message there. Other tests rely on this: an empty tool tip means that the label
    // holds the whole text.
    setStatus(window.get(), QStringLiteral("Loaded: file:///a"));
    QCOMPARE(status->text(), QStringLiteral("Loaded: file:///a"));
    QVERIFY(status->toolTip().isEmpty());
}

void TestWebViewWidget::titleNamesThePage()
{
    const std::unique_ptr<QWidget> window = makeBrowser();
    QVERIFY(window);
    // Finding the header by its type, like the cast to CustomWidget below, works only when plugin
    // and test share one meta-object for the class. A second copy inside the plugin would give
    // null here.
    auto *header = window->findChild<CustomDialogHeader *>(QStringLiteral("header"));
    QVERIFY(header);
    QCOMPARE(header->title(), QStringLiteral("Web Browser"));
    QVERIFY(QMetaObject::invokeMethod(window.get(), "setTitleText",
                                      Q_ARG(QString, QStringLiteral("Lesson"))));
    QCOMPARE(header->title(), QStringLiteral("Web Browser - Lesson"));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    auto *kit = qobject_cast<CustomWidget *>(window.get());
    QVERIFY(kit);
    QCOMPARE(kit->backgroundColor(), QColor(236, 240, 241));
    QCOMPARE(kit->borderColor(), QColor(38, 41, 47));
}

void TestWebViewWidget::progressBandDisappearsAtOneHundred()
{
    const std::unique_ptr<QWidget> window = makeBrowser();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    QLineEdit *edit = urlEdit(window.get());
    // The property is the percentage divided by 100: 1.0 at rest, when no band is drawn, and 0.5
    // after setProgress(50).
    QCOMPARE(edit->property("progress").toDouble(), 1.0);
    const QImage plain = edit->grab().toImage();
    QVERIFY(QMetaObject::invokeMethod(edit, "setProgress", Q_ARG(int, 50)));
    QCOMPARE(edit->property("progress").toDouble(), 0.5);
    const QImage loading = edit->grab().toImage();
    QVERIFY(loading != plain);
    // The band's head is dark, the far right end is not painted over.
    const QPoint head(edit->width() / 2 - 1, edit->height() / 2);
    QVERIFY(qGray(loading.pixel(head)) < qGray(plain.pixel(head)));
    QVERIFY(QMetaObject::invokeMethod(edit, "setProgress", Q_ARG(int, 100)));
    // The whole picture must match the one taken at rest, so no trace of the band may remain.
    QCOMPARE(edit->grab().toImage(), plain);
}

void TestWebViewWidget::eachRequestMakesAnIndependentWindow()
{
    // Declared before the two browsers so that it is destroyed after them; otherwise it would
    // delete its children first and the pointers would delete them again.
    QWidget mainWindow;
    const std::unique_ptr<QWidget> first = makeBrowser(&mainWindow);
    const std::unique_ptr<QWidget> second = makeBrowser(&mainWindow);
    QVERIFY(first && second);
    QVERIFY(first != second);
    QCOMPARE(first->parentWidget(), &mainWindow);
    // Having a parent does not embed the browser: it stays a window of its own.
    QVERIFY(first->isWindow());
    QVERIFY(view(first.get()) != view(second.get()));
    // The controller connects the browser by name.
    QVERIFY(QObject::connect(first.get(), SIGNAL(webScreen(QImage)), &mainWindow, SLOT(update())));
    QVERIFY(QObject::connect(first.get(), SIGNAL(addWebPageObjectLink(QString)), &mainWindow,
                             SLOT(setWindowTitle(QString))));
    // An empty address must be accepted by the slot; this is also how its name and parameter type
    // are checked.
    QVERIFY(QMetaObject::invokeMethod(first.get(), "openUrl", Q_ARG(QUrl, QUrl())));
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
}

void TestWebViewWidget::closingDeletesTheWindow()
{
    // Ownership is released because the window deletes itself when closed; the QPointer turns null
    // when that happens.
    QPointer<QWidget> window = makeBrowser().release();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, kConditionDeadlineMs));
    auto *header = window->findChild<CustomDialogHeader *>(QStringLiteral("header"));
    emit header->hideWidgetRequest();
    // Deletion on close is posted as a deferred event, and no event loop runs between the steps of
    // a test, so it is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(window.isNull());
}

void TestWebViewWidget::typedLocalPathOpensAndIsReported()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lesson.html"));
    QFile page(path);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body style='background:#ff0000'>Lesson</body></html>");
    // Closed before the address is opened, so that the whole page is on disk when the engine reads
    // it.
    page.close();

    const std::unique_ptr<QWidget> window = makeBrowser();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    // Both spies must exist before the address is entered, because loading starts with
    // finishUrlEdit().
    QSignalSpy loaded(view(window.get()), SIGNAL(loadFinished(bool)));
    QSignalSpy links(window.get(), SIGNAL(addWebPageObjectLink(QString)));
    LogCapture log;
    urlEdit(window.get())->setText(path);
    finishUrlEdit(window.get());
    const QUrl url = QUrl::fromLocalFile(path);
    QLabel *status = statusLabel(window.get());
    QVERIFY(log.contains(QStringLiteral("----- open URL:")));
    // The temporary path may be too long for the label, in which case the full text is in the tool
    // tip; either place will do.
    QVERIFY(status->text().startsWith(QStringLiteral("Opening: file://"))
            || status->toolTip().startsWith(QStringLiteral("Opening: file://")));

    // The checks above need no rendering and have already run; only what follows depends on a page
    // that really loads.
    if (!loaded.wait(20000))
        QSKIP("Qt WebEngine does not render pages on this machine (no GPU process offscreen)");
    QVERIFY(loaded.first().first().toBool());
    QCOMPARE(urlEdit(window.get())->text(), url.toString());
    const QString shown = status->toolTip().isEmpty() ? status->text() : status->toolTip();
    QCOMPARE(shown, QStringLiteral("Loaded: %1").arg(url.toDisplayString()));

    // The same button that did nothing in the empty browser now hands out the address of the
    // loaded page.
    button(window.get(), "tB_AddLinkToDocument")->click();
    QCOMPARE(links.count(), 1);
    QCOMPARE(links.first().first().toString(), url.toString());
    QSignalSpy shots(window.get(), SIGNAL(webScreen(QImage)));
    button(window.get(), "tB_TakeShoot")->click();
    QCOMPARE(shots.count(), 1);
    const QImage shot = shots.first().first().value<QImage>();
    QCOMPARE(shot.size(), view(window.get())->size());
    // The picture lands on the board under the window: the window steps down.
    QVERIFY(window->isMinimized());
    // The page is drawn, not only its frame: the picture shows the page's red background.
    // The teacher brings the window back before each further picture.
    QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Every picture minimises the window, so rounds alternate: one restores it and
                // reports false, the next takes a picture and looks at it. If the page is not
                // drawn yet, that picture has minimised the window again and the cycle repeats for
                // up to 10 seconds.
                if (window->isMinimized()) {
                    window->showNormal();
                    return false;
                }
                button(window.get(), "tB_TakeShoot")->click();
                const QImage last = shots.last().first().value<QImage>();
                // The centre pixel is compared exactly: the page's #ff0000 is the same colour as
                // Qt::red, and its one word of text stands at the top left, away from the centre.
                return last.pixelColor(last.width() / 2, last.height() / 2) == QColor(Qt::red);
            }(),
            10000);
}

int main(int argc, char *argv[])
{
    // The engine refuses to run as root with its sandbox; tests never load remote pages.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Both variables have to be set before the engine starts, as it reads them only then.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // As in the program, nothing of the engine is prepared before the application object: the
    // plugin brings it on the first browser.
    TestEnvironment environment;
    QApplication app(argc, argv);
    // Fixes the logical resolution at 96 dpi, so that font sizes, and with them the layout, do not
    // depend on the screen of the machine.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestWebViewWidget test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webviewwidget.moc"
