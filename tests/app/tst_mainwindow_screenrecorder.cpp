// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "media/screencamera.h"
#include "ui/classic/classicmenu.h"

#include <QApplication>
#include <QSpinBox>

#include <memory>

// The screen recorder's output size as a teacher sets it: "Screen Record" under the classic
// bar's "Others", the options, a size typed into a field and left with Tab. Both sides stay
// even, as video encoders need, and keep the picture's proportions.
class TestMainWindowScreenRecorder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedOutputSizeStaysEven_data();
    void typedOutputSizeStaysEven();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowScreenRecorder::init()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowScreenRecorder::cleanup()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowScreenRecorder::typedOutputSizeStaysEven_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("typed");
    QTest::newRow("odd height") << QStringLiteral("sB_outHeight") << 567;
    QTest::newRow("height giving an odd width") << QStringLiteral("sB_outHeight") << 512;
    QTest::newRow("width giving an odd height") << QStringLiteral("sB_outWidth") << 712;
}

void TestMainWindowScreenRecorder::typedOutputSizeStaysEven()
{
    QFETCH(QString, field);
    QFETCH(int, typed);
    ClassicMenu *bar = m_window->classicBar();
    ClassicBarRig::clickOthersItem(bar, QStringLiteral("Screen Record"));

    ScreenCamera *recorder = nullptr;
    QTRY_VERIFY((recorder = m_window->findChild<ScreenCamera *>()) && recorder->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(recorder));
    auto *options = recorder->findChild<CustomWidget *>(QStringLiteral("bOptions"));
    MainWindowRig::clickThroughWindow(options);
    auto *width = recorder->findChild<QSpinBox *>(QStringLiteral("sB_outWidth"));
    auto *height = recorder->findChild<QSpinBox *>(QStringLiteral("sB_outHeight"));
    auto *inWidth = recorder->findChild<QSpinBox *>(QStringLiteral("sB_inWidth"));
    auto *inHeight = recorder->findChild<QSpinBox *>(QStringLiteral("sB_inHeight"));
    QVERIFY(width && height && inWidth && inHeight);
    QTRY_VERIFY(height->isVisible());

    auto *edited = recorder->findChild<QSpinBox *>(field);
    edited->setFocus();
    QTRY_VERIFY(edited->hasFocus());
    edited->selectAll();
    QTest::keyClicks(edited, QString::number(typed));
    QTest::keyClick(edited, Qt::Key_Tab);

    QVERIFY2(width->value() % 2 == 0 && height->value() % 2 == 0,
             qPrintable(QStringLiteral("%1x%2").arg(width->value()).arg(height->value())));
    // The proportions of the recorded area, within the evening out.
    const double ratio = double(inWidth->value()) / inHeight->value();
    QVERIFY(qAbs(width->value() - height->value() * ratio) <= 2.0 * ratio + 1);
}

TAVRIN_TEST_MAIN(TestMainWindowScreenRecorder)
#include "tst_mainwindow_screenrecorder.moc"
