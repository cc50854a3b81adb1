// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"

#include <QGraphicsItem>
#include <QGuiApplication>
#include <QStyleHints>

#include <memory>

// The selection tool's lasso drawn with the pointer on the real main window: wherever it
// starts, on the page or on a text, it selects what it encloses and leaves nothing behind.
class TestMainWindowLasso : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, passed or failed, so a row that stops half way still
    // leaves the next one without a window.
    void cleanup();
    void lassoStartedAnywhereSelectsWhatItEncloses_data();
    void lassoStartedAnywhereSelectsWhatItEncloses();

private:
    void chooseSelectTool(bool classic);
    QPoint inWindow(const QPointF &scenePoint) const;
    // Counts lasso outlines still to be seen on the current page, so zero means the drawn line was
    // taken away or hidden.
    int lassosLeft() const;

    // Filled by MainWindowRig::open() in each row and emptied in cleanup(), so no selection or
    // chosen tool carries over inside a window from one row to the next.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowLasso::cleanup()
{
    // The window goes before the mode is set back, so no live window sees the classic flag change
    // under it.
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowLasso::chooseSelectTool(bool classic)
{
    if (classic) {
        ClassicMenu *bar = m_window->classicBar();
        CustomWidget *select = bar->item(QStringLiteral("Select"));
        QVERIFY(select);
        // The classic bar may keep the button out of sight behind "More...". A click needs a
        // visible target, so the bar is opened first and the button waited for.
        if (!select->isVisible()) {
            MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
            QTRY_VERIFY(select->isVisible());
        }
        MainWindowRig::clickThroughWindow(select);
    } else {
        ModernMenuButton *select = nullptr;
        // The touch buttons are told apart by the caption a user reads, since the panel is
        // searched by type and not by object name.
        for (auto *button :
             m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
            if (button->captionText() == QLatin1String("Select"))
                select = button;
        }
        MainWindowRig::click(select);
    }
    // Both ways end at the same shared tool state. Waiting for it here keeps the lasso from
    // starting while the old tool is still active.
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SELECTION);
}

QPoint TestMainWindowLasso::inWindow(const QPointF &scenePoint) const
{
    GraphicsView *view = m_window->boardView();
    // Two steps are needed: mapFromScene() gives a point in the view's viewport, and mapTo()
    // carries it on to the main window, whose native window receives the mouse events.
    return view->viewport()->mapTo(m_window.get(), view->mapFromScene(scenePoint));
}

int TestMainWindowLasso::lassosLeft() const
{
    int left = 0;
    BPage *page = m_window->documents()->document()->currentPage();
    for (QGraphicsItem *item : page->items()) {
        // The page holds items of other classes too, so the cast drops those that are not paths,
        // and the object type then tells a lasso from a drawn shape such as the square.
        auto *path = dynamic_cast<BPath *>(item);
        if (path && path->objectType() == ToolSelection::T_SELECTION && path->isVisible())
            ++left;
    }
    return left;
}

void TestMainWindowLasso::lassoStartedAnywhereSelectsWhatItEncloses_data()
{
    QTest::addColumn<bool>("classic");
    // Where the lasso starts, relative to the text's box at (100, 100) 320 x 80.
    QTest::addColumn<QPointF>("start");
    // The point (80, 300) is left of the text's box, which begins at x 100, and below its bottom
    // edge at y 180. The point (400, 150) falls inside the box, which runs to x 420, but far to
    // the right of the short word.
    QTest::newRow("touch, on the page") << false << QPointF(80, 300);
    QTest::newRow("touch, on the text's empty end") << false << QPointF(400, 150);
    QTest::newRow("classic, on the text's empty end") << true << QPointF(400, 150);
}

void TestMainWindowLasso::lassoStartedAnywhereSelectsWhatItEncloses()
{
    QFETCH(bool, classic);
    QFETCH(QPointF, start);
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    BPage *page = m_window->documents()->document()->currentPage();
    auto *text = new BText(QRectF(100, 100, 320, 80), QString());
    text->setPlainText(QStringLiteral("hello"));
    page->addObject(text);
    auto *square = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(200, 320, 120, 90));
    square->setPath(outline, false);
    square->finishDrawing();
    ViewController *controller = ViewController::getInstance();
    controller->addToCurrentPage(square, false);
    chooseSelectTool(classic);
    // The selection has to be empty before the drag, or a square left selected by being added
    // would pass the final check without any lasso.
    QTRY_VERIFY(controller->selection()->selectedObjects().isEmpty());

    // From the start down round the square and back, as a hand draws it, well apart from
    // the click that chose the tool.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // The loop goes round x 160 to 460 and down to y 440, while the square covers x 200 to 320 and
    // y 320 to 410, so it is wholly inside. Starting at (400, 150) the loop cuts through the
    // text's box and takes in just its right end from x 400, so the text is not enclosed and must
    // stay unselected.
    const QList<QPointF> corners{start,
                                 QPointF(460, start.y()),
                                 QPointF(460, 440),
                                 QPointF(160, 440),
                                 QPointF(160, 290),
                                 QPointF(start.x(), 290),
                                 start};
    QWindow *surface = m_window->windowHandle();
    // The real cursor is put where the press will be, so code that asks for the cursor position
    // and code that reads the event agree.
    QCursor::setPos(m_window->mapToGlobal(inWindow(start)));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, inWindow(start));
    for (int i = 1; i < corners.size(); ++i) {
        // Each edge is drawn in ten moves, because a single jump would not resemble a drag. From
        // (80, 300) to (460, 300) the first move lands on (118, 300) and the tenth exactly on the
        // corner.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(surface,
                             inWindow(corners.at(i - 1)
                                      + (corners.at(i) - corners.at(i - 1)) * step / 10.0));
    }
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, inWindow(start));

    // The square lies inside; the lasso runs over the text's empty end, not its words.
    QTRY_COMPARE(controller->selection()->selectedObjects(), BObjectList{square});
    QTRY_COMPARE(lassosLeft(), 0);
    // A press on the text could also have moved into editing or removed it, so both its place on
    // the page and its words are checked.
    QVERIFY(page->objects().contains(text));
    QCOMPARE(text->toPlainText(), QStringLiteral("hello"));
}

TAVRIN_TEST_MAIN(TestMainWindowLasso)
#include "tst_mainwindow_lasso.moc"
