/*
 * Starts a real MainWindow and checks that the window, the view controller singleton and the
 * document manager agree on one view and one page. It then grabs the window and samples pixels to
 * show that the white page reaches the board's corners, and finally destroys the window to check
 * the controller's lifetime.
 */
#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "storage/documents/bdocumentmanager.h"

#include <memory>

// The program starts with the board showing the first page of an empty document.
class TestBoardWindow : public QObject
{
    Q_OBJECT
private slots:
    void boardShowsFirstPageFillingTheWindow();
};

void TestBoardWindow::boardShowsFirstPageFillingTheWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->resize(800, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));

    ViewController *controller = ViewController::getInstance();
    QCOMPARE(controller->parent(), window.get());
    GraphicsView *view = window->boardView();
    QVERIFY(view);
    QCOMPARE(view->objectName(), QStringLiteral("view"));
    QCOMPARE(controller->view(), view);
    BDocument *document = window->documents()->document();
    QVERIFY(document);
    QCOMPARE(document->pageCount(), 1);
    QCOMPARE(controller->currentPage(), document->pages().first());
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(view->scene(), static_cast<QGraphicsScene *>(document->pages().first()));

    // Layout may still be settling after exposure, so the size is polled; the sample points below
    // depend on it.
    QTRY_COMPARE(view->size(), window->centralWidget()->size());
    const QImage image = window->grab().toImage();
    // The touch bar lies over the board's bottom edge.
    const QRect area = QRect(view->mapTo(window.get(), QPoint(0, 0)), view->size())
                               .adjusted(0, 0, 0, -window->menuHeights().first);
    // The scene origin, with the controller's cross marker, lies at the view's top-left.
    for (const QPoint &point :
         {area.topLeft() + QPoint(20, 20), area.center(), area.bottomRight(),
          QPoint(area.right(), area.top()), QPoint(area.left(), area.bottom())})
        QCOMPARE(image.pixelColor(point), QColor(Qt::white));

    // The controller is the window's child, so deleting the window must delete it too.
    window.reset();
    QVERIFY(!ViewController::existingInstance());
}

TAVRIN_TEST_MAIN(TestBoardWindow)
#include "tst_boardwindow.moc"
