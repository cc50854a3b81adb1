#include "app/mainwindow.h"
#include "common/classicbarrig.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "presentation/screenshot.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;
} // namespace

// The real program on a virtual screen with the classic interface: Others → "Screen Capture",
// then the capture bar's "Whole screen" clicked with the pointer; a picture of the screen lands
// on the page, the bar comes back, and the lesson saved afterwards holds that one picture.
class TestScreenCaptureRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeScreenCaptureLandsOnThePage();

private:
    // Where the controls are: the same window laid out in this process at the same size.
    void measureLayout();

    VirtualScreen m_screen;
    QList<QPoint> m_captureClicks;
    QPoint m_wholeScreenInBar;
    QList<QPoint> m_saveClicks;
};

void TestScreenCaptureRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    QVERIFY(VirtualScreen::useProgramFont());
    measureLayout();
}

void TestScreenCaptureRun::measureLayout()
{
    Settings *settings = Settings::instance();
    settings->classicMode = true;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    ClassicMenu *bar = window.classicBar();
    const auto centre = [&window](QWidget *widget) {
        return widget->mapTo(&window, widget->rect().center());
    };
    const auto press = [](QWidget *widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    };
    ClassicBarRig::openOthersItemNotingClicks(&window, bar, QStringLiteral("Screen Capture"),
                                              &m_captureClicks);
    Screenshot *captureBar = nullptr;
    QTRY_VERIFY((captureBar = window.findChild<Screenshot *>()) && captureBar->isVisible());
    QVERIFY(captureBar->isWindow());
    m_wholeScreenInBar = captureBar->desktopButton()->mapTo(
            captureBar, captureBar->desktopButton()->rect().center());
    captureBar->hide();

    CustomWidget *file = bar->item(QStringLiteral("File"));
    QVERIFY(file && file->isVisible());
    m_saveClicks.append(centre(file));
    press(file);
    CustomWidget *fileRow = bar->panel(ClassicMenu::FilePanel);
    QTRY_VERIFY(fileRow->isVisible());
    m_saveClicks.append(centre(fileRow->findChild<CustomWidget *>(QStringLiteral("Save As"),
                                                                  Qt::FindDirectChildrenOnly)));
    settings->classicMode = false;
}

void TestScreenCaptureRun::wholeScreenCaptureLandsOnThePage()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nstartWindowed=false\nclassicMode=true\n"));
    const qint64 pid = run.process().processId();
    m_screen.settle(QImage());
    const QStringList before = m_screen.windows(pid);
    for (const QPoint &at : m_captureClicks) {
        m_screen.clickAndSettle(at);
    }
    // The capture bar is a window of its own; where it stands is what the X server says.
    QString barWindow;
    QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QString &id : m_screen.windows(pid)) {
                    if (!before.contains(id))
                        barWindow = id;
                }
                return !barWindow.isEmpty();
            },
            30000));
    QString geometry;
    QVERIFY(m_screen.xdotool({QStringLiteral("getwindowgeometry"), barWindow}, &geometry));
    const QRegularExpressionMatch place
            = QRegularExpression(QStringLiteral("Position: (\\d+),(\\d+)")).match(geometry);
    QVERIFY2(place.hasMatch(), qPrintable(geometry));
    const QPoint wholeScreen
            = QPoint(place.captured(1).toInt(), place.captured(2).toInt()) + m_wholeScreenInBar;
    // The bar's picture once it has been painted.
    m_screen.settle(QImage());
    const QImage withBar = m_screen.grab();
    const QRgb barPixel = withBar.pixel(wholeScreen);

    m_screen.click(wholeScreen);
    // The bar goes while the screen is taken and comes back once the picture is on the page.
    QVERIFY(QTest::qWaitFor([&] { return !m_screen.windows(pid).contains(barWindow); }, 30000));
    QImage shot;
    QVERIFY2(m_screen.waitForScreen(
                     [&](const QImage &screen) {
                         return m_screen.windows(pid).contains(barWindow)
                                && screen.pixel(wholeScreen) == barPixel;
                     },
                     &shot, QStringLiteral("screencapture-run-failure.png"), 10000),
             "the capture bar did not come back; screen saved as screencapture-run-failure.png");

    const QString target = QDir(run.documentsBase()).filePath(QStringLiteral("captured.tavrin"));
    const bool saved = m_screen.saveThroughDialog(pid, m_saveClicks, target,
                                                  QStringLiteral("screencapture-run-save.png"));
    run.terminate();
    QVERIFY(run.waitForFinished());
    QVERIFY2(saved, "the lesson was not saved; screen saved as screencapture-run-save.png");

    BDocumentManager reader(nullptr);
    QSignalSpy loaded(&reader, &BDocumentManager::fileLoaded);
    reader.load(target, BDocumentManager::formatForFile(target), true);
    QTRY_COMPARE(loaded.count(), 1);
    QList<BImage *> pictures;
    for (BObject *object : reader.document()->page(0)->objectList()) {
        if (auto *picture = dynamic_cast<BImage *>(object))
            pictures.append(picture);
    }
    QCOMPARE(pictures.size(), 1);
    // A picture of the whole screen, as large as the screen.
    QCOMPARE(pictures.first()->toImage().size(), QSize(kScreenWidth, kScreenHeight));
}

TAVRIN_TEST_MAIN(TestScreenCaptureRun)
#include "tst_screencapture_run.moc"
