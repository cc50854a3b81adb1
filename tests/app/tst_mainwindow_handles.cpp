#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "widgets/controls/pulloutwidget.h"

#include <QSignalSpy>

#include <memory>

// The three handles at the board's edge follow the window's size.
class TestMainWindowHandles : public QObject
{
    Q_OBJECT
private slots:
    void handlesFollowTheWindowHeight();
};

void TestMainWindowHandles::handlesFollowTheWindowHeight()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = 0;
    MainWindow window;
    const QList<PullOutWidget *> handles = window.handles();
    QCOMPARE(handles.size(), 3);
    QCOMPARE(handles.at(0)->kind(), int(PullOutWidget::ResourceBank));
    QCOMPARE(handles.at(1)->kind(), int(PullOutWidget::SessionTools));
    QCOMPARE(handles.at(2)->kind(), int(PullOutWidget::DesktopMode));

    window.showNormal();
    window.resize(900, 800);
    QTRY_COMPARE(window.height(), 800);
    for (PullOutWidget *handle : handles)
        QVERIFY(handle->isVisible());
    QCOMPARE(handles.at(0)->y(), int(800 * 0.25 - 41));
    QCOMPARE(handles.at(2)->y(), int(800 * 0.75 - 41));

    window.resize(900, 300);
    QTRY_COMPARE(window.height(), 300);
    for (PullOutWidget *handle : handles)
        QVERIFY(!handle->isVisible());
}

TAVRIN_TEST_MAIN(TestMainWindowHandles)
#include "tst_mainwindow_handles.moc"
