// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

// A quick zig-zag written with the pen from the touch bar keeps its turning points, while it
// is written and after the board has drawn it again.
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"

#include <memory>

class TestMainWindowPenStroke : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void quickZigZagKeepsItsTips();
    void highlighterFrameHugsTheStroke();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowPenStroke::initTestCase()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowPenStroke::quickZigZagKeepsItsTips()
{
    MainWindowRig::click(m_window->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen")));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_PEN);

    GraphicsView *view = m_window->boardView();
    QWidget *viewport = view->viewport();
    // One sample at each corner of a "W", as a fast hand gives them.
    const QVector<QPoint> corners{{200, 200}, {260, 420}, {320, 200}, {380, 420}, {440, 200}};
    QWindow *surface = m_window->windowHandle();
    const auto at = [&](const QPoint &point) { return viewport->mapTo(m_window.get(), point); };
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(corners.first()));
    for (int i = 1; i < corners.size(); ++i)
        QTest::mouseMove(surface, at(corners.at(i)));
    QCoreApplication::processEvents();
    const QImage writing = viewport->grab().toImage();
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(corners.last()));

    BPage *page = m_window->documents()->document()->currentPage();
    QTRY_COMPARE(page->objects().size(), 1);
    auto *stroke = dynamic_cast<BPath *>(page->objects().first());
    QVERIFY(stroke);
    // The stroke passes through every sample the pointer gave.
    const QPainterPath outline = stroke->sceneTransform().map(stroke->path());
    for (const QPoint &corner : corners) {
        const QPointF scene = view->mapToScene(corner);
        bool reached = false;
        for (int i = 0; i < outline.elementCount(); ++i)
            reached = reached || QLineF(outline.elementAt(i), scene).length() < 1.0;
        QVERIFY2(reached,
                 qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    }

    // Drawn again from its outline (a page change does that), the stroke looks as it did
    // while it was written: the tips are ink in both pictures.
    stroke->rebuildPicture();
    viewport->update();
    QCoreApplication::processEvents();
    const QImage redrawn = viewport->grab().toImage();
    const QColor paper = writing.pixelColor(100, 600);
    for (const QPoint &tip : {corners.at(1), corners.at(2), corners.at(3)}) {
        const QPoint inside = tip + (tip.y() > 300 ? QPoint(0, -1) : QPoint(0, 1));
        QVERIFY2(writing.pixelColor(inside) != paper, "a tip is missing while writing");
        QVERIFY2(redrawn.pixelColor(inside) != paper, "a tip is missing after the redraw");
    }
}

// A highlighter stroke, picked with the pointer, gets a frame about as large as its ink.
void TestMainWindowPenStroke::highlighterFrameHugsTheStroke()
{
    BPage *page = m_window->documents()->document()->currentPage();
    const int before = page->objects().size();
    ModernMenuTools *tools = m_window->touchMenu()->toolsPanel();
    CustomToolDialog *band = nullptr;
    // The Pens band, open and settled; the pen button opens it when it is not.
    const auto bandReady = [&] {
        band = tools->firstVisibleToolDialog();
        CustomWidget *item = band ? band->toolButton(ToolSelection::T_PEN_HIGHTLIGHTER) : nullptr;
        return band && !band->isAnimationRunning() && item && item->isVisible();
    };
    if (!QTest::qWaitFor(bandReady, 1000))
        MainWindowRig::click(m_window->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen")));
    QTRY_VERIFY(bandReady());
    MainWindowRig::click(band->toolButton(ToolSelection::T_PEN_HIGHTLIGHTER));
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_HIGHTLIGHTER);

    GraphicsView *view = m_window->boardView();
    QWidget *viewport = view->viewport();
    QWindow *surface = m_window->windowHandle();
    const auto at = [&](const QPoint &point) { return viewport->mapTo(m_window.get(), point); };
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(QPoint(200, 320)));
    for (int x = 220; x <= 500; x += 20)
        QTest::mouseMove(surface, at(QPoint(x, 320 + (x / 20) % 2)));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(QPoint(500, 320)));
    QTRY_COMPARE(page->objects().size(), before + 1);
    auto *stroke = dynamic_cast<BPath *>(page->objects().last());
    QVERIFY(stroke);
    const double width = stroke->pen().widthF();
    const QRectF ink = stroke->sceneTransform()
                               .map(stroke->path())
                               .boundingRect()
                               .adjusted(-width, -width, width, width);

    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    MainWindowRig::pressOnBoard(m_window.get(), view->mapToScene(QPoint(350, 320)));
    Selection *frame = ViewController::getInstance()->selection();
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{stroke});
    const QRectF framed = frame->objectsRect();
    QVERIFY2(ink.contains(framed.adjusted(1, 1, -1, -1)),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4, frame %5,%6 %7x%8")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(framed.x())
                                .arg(framed.y())
                                .arg(framed.width())
                                .arg(framed.height())));
}

TAVRIN_TEST_MAIN(TestMainWindowPenStroke)
#include "tst_mainwindow_penstroke.moc"
