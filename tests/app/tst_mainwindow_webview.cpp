#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "webview/webviewloader.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"

#include <QTest>

#include <memory>

// The web browser on the real main window when its plugin is not beside the program (as in
// this test's folder): the teacher reads why in the message panel, and the program goes on.
class TestMainWindowWebView : public QObject
{
    Q_OBJECT
private slots:
    void missingBrowserIsExplainedInTheMessagePanel();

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
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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

TAVRIN_TEST_MAIN(TestMainWindowWebView)
#include "tst_mainwindow_webview.moc"
