// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/base/toolselection.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "ocr_speech/imageocrwidget.h"
#include "storage/formats/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "widgets/base/modernmenupos.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <memory>

// On the real main window in the classic interface a teacher selects a picture with the
// pointer, opens the right-click menu and picks "Image Ocr": the OCR window shows that picture.
class TestMainWindowImageOcr : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rightClickMenuOpensTheWindowWithThePicture();

private:
    void pointAt(const QPointF &scenePoint, Qt::MouseButton button = Qt::LeftButton);

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowImageOcr::init()
{
    Settings *settings = Settings::instance();
    settings->classicMode = true;
    settings->modernMenuPos = MP_BOTTOM;
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_COMPARE(m_window->height(), 800);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestMainWindowImageOcr::cleanup()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowImageOcr::pointAt(const QPointF &scenePoint, Qt::MouseButton button)
{
    GraphicsView *view = m_window->boardView();
    const QPoint inWindow = view->viewport()->mapTo(m_window.get(), view->mapFromScene(scenePoint));
    QWindow *surface = m_window->windowHandle();
    QCursor::setPos(m_window->mapToGlobal(inWindow));
    QTest::mousePress(surface, button, Qt::NoModifier, inWindow);
    QTest::mouseRelease(surface, button, Qt::NoModifier, inWindow);
}

void TestMainWindowImageOcr::rightClickMenuOpensTheWindowWithThePicture()
{
    ViewController *controller = ViewController::getInstance();
    QImage content(160, 120, QImage::Format_ARGB32);
    content.fill(QColor(20, 140, 60));
    auto *picture = new BImage(QString());
    picture->setPixmap(QPointF(300, 200), QPixmap::fromImage(content));
    controller->addToCurrentPage(picture, false);
    pointAt(QPointF(380, 260));
    QTRY_COMPARE(controller->selection()->selectedObjects(), BObjectList{picture});

    bool chosen = false;
    // The menu runs modally; the entry is picked from inside its loop once it is up.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<ClassicAppMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || chosen)
            return;
        chosen = true;
        poll.stop();
        QAction *ocr = menu->action(QStringLiteral("Image Ocr"));
        QVERIFY(ocr && ocr->isVisible() && ocr->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(ocr).center());
    });
    poll.start();
    pointAt(QPointF(380, 260), Qt::RightButton);
    QTRY_VERIFY(chosen);

    QTRY_VERIFY(controller->imageOcrWidget() && controller->imageOcrWidget()->isVisible());
    ImageOcrWidget *window = controller->imageOcrWidget();
    QCOMPARE(window->image().size(), QSize(160, 120));
    QCOMPARE(window->image().pixel(10, 10), qRgb(20, 140, 60));
    QCOMPARE(window->parentWidget(), m_window.get());
}

TAVRIN_TEST_MAIN(TestMainWindowImageOcr)
#include "tst_mainwindow_imageocr.moc"
