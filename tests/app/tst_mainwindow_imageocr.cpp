// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "ocr_speech/imageocrwidget.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "widgets/base/modernmenupos.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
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
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowImageOcr::init()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestMainWindowImageOcr::cleanup()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowImageOcr::rightClickMenuOpensTheWindowWithThePicture()
{
    ViewController *controller = ViewController::getInstance();
    QImage content(160, 120, QImage::Format_ARGB32);
    content.fill(QColor(20, 140, 60));
    auto *picture = new BImage(QString());
    picture->setPixmap(QPointF(300, 200), QPixmap::fromImage(content));
    controller->addToCurrentPage(picture, false);
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(380, 260));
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
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(380, 260), Qt::RightButton);
    QTRY_VERIFY(chosen);

    QTRY_VERIFY(controller->imageOcrWidget() && controller->imageOcrWidget()->isVisible());
    ImageOcrWidget *window = controller->imageOcrWidget();
    QCOMPARE(window->image().size(), QSize(160, 120));
    QCOMPARE(window->image().pixel(10, 10), qRgb(20, 140, 60));
    QCOMPARE(window->parentWidget(), m_window.get());

    // The window keeps its size once shown, its controls on the screen: it does not grow
    // while the picture is fitted to it.
    const QSize opened = window->size();
    QTest::qWait(1000);
    QCOMPARE(window->size(), opened);
    // Nor does the least size it asks for leave the screen.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(window->minimumWidth() <= screen.width()
                     && window->minimumHeight() <= screen.height(),
             qPrintable(QStringLiteral("%1x%2")
                                .arg(window->minimumWidth())
                                .arg(window->minimumHeight())));
}

TAVRIN_TEST_MAIN(TestMainWindowImageOcr)
#include "tst_mainwindow_imageocr.moc"
