#include "base/firstexposewatcher.h"
#include "common/testenvironment.h"

#include <QWidget>

// The start-up takes the splash away through this watcher: the call comes once the window is
// on the screen, once only, and never for a window that is not shown.
class TestFirstExposeWatcher : public QObject
{
    Q_OBJECT
private slots:
    void callsOnceWhenTheWindowIsExposed();
    void callsAtOnceForAnExposedWindow();
    void hiddenWindowNeverCalls();
};

void TestFirstExposeWatcher::callsOnceWhenTheWindowIsExposed()
{
    QWidget window;
    window.resize(200, 100);
    window.winId();
    int calls = 0;
    bool exposedAtCall = false;
    QWindow *handle = window.windowHandle();
    FirstExposeWatcher::watch(handle, [&] {
        ++calls;
        exposedAtCall = handle->isExposed();
    });
    QCOMPARE(calls, 0);

    window.show();
    QTRY_COMPARE(calls, 1);
    QVERIFY(exposedAtCall);

    // Exposed again after a hide: the watcher is gone.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    QVERIFY(handle->findChildren<FirstExposeWatcher *>().isEmpty());
}

void TestFirstExposeWatcher::callsAtOnceForAnExposedWindow()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    int calls = 0;
    FirstExposeWatcher::watch(window.windowHandle(), [&] { ++calls; });
    QCOMPARE(calls, 1);
}

void TestFirstExposeWatcher::hiddenWindowNeverCalls()
{
    int calls = 0;
    {
        QWidget window;
        window.winId();
        FirstExposeWatcher::watch(window.windowHandle(), [&] { ++calls; });
        QCoreApplication::processEvents();
    }
    // The watcher went with its window, without a call.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

TAVRIN_TEST_MAIN(TestFirstExposeWatcher)
#include "tst_firstexposewatcher.moc"
