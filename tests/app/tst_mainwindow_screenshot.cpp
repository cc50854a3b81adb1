// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "presentation/screenshot.h"
#include "presentation/screenwidget.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"

#include <QGraphicsItem>
#include <QImage>

#include <memory>

// A rectangle screenshot taken as a teacher takes it: "Screen Capture" under the classic bar's
// "Others", the rectangle tool of the capture bar, a rectangle drawn on the overlay and
// accepted. The picture lands on the page where it was taken and holds only the screen.
class TestMainWindowScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rectangleLandsWhereItWasTakenWithoutTheOverlay();

private:
    void clickIn(QWidget *widget, const QPoint &at);
    QList<BImage *> pictures() const;

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowScreenshot::init()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    // The window covers the whole screen without a frame, as a board does, so that the screen
    // shows it alone.
    m_window->setWindowFlag(Qt::FramelessWindowHint, true);
    m_window->showNormal();
    m_window->setGeometry(0, 0, 1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    QTRY_COMPARE(m_window->windowHandle()->geometry().topLeft(), QPoint(0, 0));
}

void TestMainWindowScreenshot::cleanup()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowScreenshot::clickIn(QWidget *widget, const QPoint &at)
{
    QVERIFY(widget && widget->isVisible());
    QWidget *window = widget->window();
    const QPoint point = widget->mapTo(window, at);
    QCursor::setPos(window->mapToGlobal(point));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

QList<BImage *> TestMainWindowScreenshot::pictures() const
{
    QList<BImage *> found;
    BPage *page = m_window->documents()->document()->currentPage();
    for (QGraphicsItem *item : page->items()) {
        if (auto *picture = dynamic_cast<BImage *>(item))
            found.append(picture);
    }
    return found;
}

void TestMainWindowScreenshot::rectangleLandsWhereItWasTakenWithoutTheOverlay()
{
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *others = bar->item(QStringLiteral("Others"));
    QVERIFY(others);
    if (!others->isVisible()) {
        clickIn(bar->item(QStringLiteral("More...")), QPoint(5, 5));
        QTRY_VERIFY(others->isVisible());
    }
    clickIn(others, others->rect().center());
    CustomWidget *row = bar->panel(ClassicMenu::OthersPanel);
    QTRY_VERIFY(row->isVisible());
    auto *capture = row->findChild<CustomWidget *>(QStringLiteral("Screen Capture"));
    QVERIFY(capture);
    clickIn(capture, capture->rect().center());

    Screenshot *tool = nullptr;
    QTRY_VERIFY((tool = m_window->findChild<Screenshot *>()) && tool->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(tool, kConditionDeadlineMs));
    CustomWidget *rectangleButton = tool->rectangleButton();
    const QPoint onButton = rectangleButton->mapTo(tool, rectangleButton->rect().center());
    QTest::mousePress(tool->windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);
    QTest::mouseRelease(tool->windowHandle(), Qt::LeftButton, Qt::NoModifier, onButton);

    ScreenWidget *overlay = nullptr;
    QTRY_VERIFY((overlay = tool->overlay()) && overlay->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(overlay, kConditionDeadlineMs));
    // A rectangle over the empty white board, well away from the page's top-left corner.
    const QPoint from(300, 250);
    const QPoint to(460, 370);
    QWindow *surface = overlay->windowHandle();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(surface, from + (to - from) * step / 8);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
    const QRect chosen = overlay->selection();
    QVERIFY(chosen.width() > 100 && chosen.height() > 80);
    const QPoint accept = overlay->acceptButton().center();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, accept);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, accept);

    QTRY_COMPARE(pictures().size(), 1);
    BImage *picture = pictures().first();
    // Where the rectangle was on the screen, the picture is on the board.
    GraphicsView *view = m_window->boardView();
    const QPoint onScreen = overlay->mapToGlobal(chosen.topLeft());
    const QPointF expected = view->mapToScene(view->viewport()->mapFromGlobal(onScreen));
    const QPointF placed = picture->sceneBoundingRect().topLeft();
    QVERIFY2(qAbs(placed.x() - expected.x()) <= 2 && qAbs(placed.y() - expected.y()) <= 2,
             qPrintable(QStringLiteral("placed at %1,%2, taken at %3,%4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(expected.x())
                                .arg(expected.y())));

    // The board there is white: neither the overlay's tint nor its corner squares show.
    const QImage shot = picture->toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!shot.isNull());
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            QVERIFY2(shot.pixel(x, y) == qRgb(255, 255, 255),
                     qPrintable(QStringLiteral("pixel %1,%2 is %3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(QColor(shot.pixel(x, y)).name())));
        }
    }
}

TAVRIN_TEST_MAIN(TestMainWindowScreenshot)
#include "tst_mainwindow_screenshot.moc"
