#include "board/boardrig.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "splitscreen/splitscreencontroller.h"
#include "splitscreen/splitview.h"
#include "splitscreen/splitviewcontroller.h"
#include "ui/touch/modernmenu.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QUndoStack>
#include <QTest>

class TestSplitScreen : public QObject, private BoardRig
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startPlacesWindowsPerMode_data();
    void startPlacesWindowsPerMode();
    void secondStartShowsTheSameWindows();
    void penStrokeStaysInItsOwnDocument();
    void undoActsOnOneViewOnly();
    void eraserCutIsOneUndoStep();
    void freeShapeBecomesALineInItsHalf();
    void pressInPanModeCreatesNothing();
    void menuZoomsItsOwnViewOnly();
    void closingOneHidesBoth();

private:
    SplitScreenController *startFromBoard();
    static void send(GraphicsView *target, QEvent::Type type, const QPoint &point);
    static void drag(GraphicsView *target, const QPoint &from, const QPoint &to);
    static BPage *pageOf(SplitView *view) { return view->document()->currentPage(); }

    SplitScreenController *split = nullptr;
};

void TestSplitScreen::initTestCase()
{
    buildBoard(QSize(640, 480), QSize(640, 480), true);
    window->setGeometry(100, 120, 640, 480);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    Settings::instance()->mainWindow = window.get();
    SplitScreenController::registerWithBoard();
}

void TestSplitScreen::init()
{
    openDocument(QRectF(0, 0, 640, 480));
    Settings::instance()->splitScreenViewMode = 0;
    Settings::instance()->startWindowed = false;
}

void TestSplitScreen::cleanup()
{
    delete split;
    split = nullptr;
    closeDocument();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

SplitScreenController *TestSplitScreen::startFromBoard()
{
    if (!split) {
        // The board makes the controller once through its window factory and keeps it.
        controller->startSplitScreen();
        split = window->findChild<SplitScreenController *>();
    } else {
        split->start(documents.get());
    }
    return split;
}

void TestSplitScreen::send(GraphicsView *target, QEvent::Type type, const QPoint &point)
{
    QWidget *surface = target->viewport();
    const Qt::MouseButtons buttons
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, surface->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
}

void TestSplitScreen::drag(GraphicsView *target, const QPoint &from, const QPoint &to)
{
    send(target, QEvent::MouseButtonPress, from);
    for (int i = 1; i <= 10; ++i)
        send(target, QEvent::MouseMove, from + (to - from) * i / 10);
    send(target, QEvent::MouseButtonRelease, to);
}

void TestSplitScreen::startPlacesWindowsPerMode_data()
{
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("frameless");
    QTest::newRow("full screen") << 0u << true;
    QTest::newRow("window mode") << 1u << false;
}

void TestSplitScreen::startPlacesWindowsPerMode()
{
    QFETCH(uint, mode);
    QFETCH(bool, frameless);
    Settings::instance()->splitScreenViewMode = mode;
    QVERIFY(startFromBoard());
    const QVector<SplitView *> views = split->views();
    QCOMPARE(views.size(), 2);

    const QRect screen = Settings::instance()->currentScreenGeometry();
    const int width = screen.width() / 2;
    for (int i = 0; i < 2; ++i) {
        SplitView *view = views.at(i);
        QVERIFY(view->isVisible());
        QCOMPARE(view->objectName(), QStringLiteral("split_%1").arg(i));
        QCOMPARE(view->parentWidget(), window.get());
        QCOMPARE(bool(view->windowFlags() & Qt::FramelessWindowHint), frameless);
        QCOMPARE(view->width(), width);
        if (mode == 0) {
            // From the origin of the virtual desktop, whatever the screen's own origin.
            QCOMPARE(view->pos(), QPoint(i * width, 0));
            QCOMPARE(view->height(), screen.height());
        } else {
            QCOMPARE(view->pos(), QPoint(i * width - 8, window->y()));
            QCOMPARE(view->height(), window->height());
        }
    }
    QCOMPARE(views.at(0)->menuPosition(), 2);
    QCOMPARE(views.at(1)->menuPosition(), 3);
    // The touch bar comes a moment after the first show, docked at the outer edge.
    QTRY_VERIFY(views.at(0)->menu() && views.at(1)->menu());
    QCOMPARE(int(views.at(0)->menu()->position()), 2);
    QCOMPARE(int(views.at(1)->menu()->position()), 3);
    QCOMPARE(views.at(0)->menu()->kind(), 1);
}

void TestSplitScreen::secondStartShowsTheSameWindows()
{
    startFromBoard();
    const QVector<SplitView *> first = split->views();
    first.at(0)->close();
    QVERIFY(!first.at(1)->isVisible());
    startFromBoard();
    QCOMPARE(split->views(), first);
    QVERIFY(first.at(0)->isVisible() && first.at(1)->isVisible());
    QCOMPARE(window->findChildren<SplitScreenController *>().size(), 1);
}

void TestSplitScreen::penStrokeStaysInItsOwnDocument()
{
    startFromBoard();
    SplitView *left = split->views().at(0);
    SplitView *right = split->views().at(1);
    QVERIFY(left->document() != right->document());
    QVERIFY(left->document() != document());
    left->controller()->toolSelection()->setCurrentTool(ToolSelection::T_PEN_PEN);
    // The tool of one half is its own.
    QCOMPARE(right->controller()->toolSelection()->currentTool(), ToolSelection::T_SELECTION);
    QVERIFY(ToolSelection::instance()->currentTool() != ToolSelection::T_PEN_PEN);

    drag(left->view(), QPoint(100, 100), QPoint(300, 200));

    QCOMPARE(pageOf(left)->objects().size(), 1);
    QCOMPARE(pageOf(left)->objects().first()->objectType(), int(ToolSelection::T_PEN_PEN));
    QCOMPARE(left->document()->undoStack()->count(), 1);
    QVERIFY(pageOf(right)->objects().isEmpty());
    QCOMPARE(right->document()->undoStack()->count(), 0);
    QVERIFY(page()->objects().isEmpty());
    QCOMPARE(document()->undoStack()->count(), 0);
    QVERIFY(left->documentManager()->isDocumentModified());
}

void TestSplitScreen::undoActsOnOneViewOnly()
{
    startFromBoard();
    SplitView *left = split->views().at(0);
    SplitView *right = split->views().at(1);
    for (SplitView *half : {left, right}) {
        half->controller()->toolSelection()->setCurrentTool(ToolSelection::T_PEN_PEN);
        drag(half->view(), QPoint(80, 80), QPoint(250, 150));
    }
    QCOMPARE(pageOf(left)->objects().size(), 1);
    QCOMPARE(pageOf(right)->objects().size(), 1);
    const QString strokeId = pageOf(left)->objects().first()->objectId();

    QVERIFY(left->document()->undo());
    QVERIFY(pageOf(left)->objects().isEmpty());
    QCOMPARE(pageOf(right)->objects().size(), 1);
    QVERIFY(left->document()->redo());
    QCOMPARE(pageOf(left)->objects().size(), 1);
    QCOMPARE(pageOf(left)->objects().first()->objectId(), strokeId);
}

void TestSplitScreen::eraserCutIsOneUndoStep()
{
    startFromBoard();
    SplitView *left = split->views().at(0);
    ToolSelection *tools = left->controller()->toolSelection();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    drag(left->view(), QPoint(50, 200), QPoint(450, 200));
    QCOMPARE(pageOf(left)->objects().size(), 1);
    const double z = pageOf(left)->objects().first()->graphicsItem()->zValue();

    tools->setCurrentTool(ToolSelection::T_ERASER_LINE);
    ToolSelection::ToolParams params = tools->currentParams();
    params.width = 30;
    tools->setCurrentParams(params, false);
    drag(left->view(), QPoint(250, 150), QPoint(250, 250));

    QCOMPARE(pageOf(left)->objects().size(), 2);
    for (BObject *piece : pageOf(left)->objects())
        QCOMPARE(piece->graphicsItem()->zValue(), z);
    QCOMPARE(left->document()->undoStack()->count(), 2);
    QCOMPARE(left->document()->undoStack()->undoText(),
             QStringLiteral("Eraser tool has been used"));
    QVERIFY(left->document()->undo());
    QCOMPARE(pageOf(left)->objects().size(), 1);
}

void TestSplitScreen::freeShapeBecomesALineInItsHalf()
{
    startFromBoard();
    SplitView *left = split->views().at(0);
    ToolSelection *tools = left->controller()->toolSelection();
    tools->setCurrentTool(ToolSelection::T_SHAPE_FREE);
    ToolSelection::ToolParams params = tools->currentParams();
    params.width = 9;
    params.strokeColor = QColor(20, 120, 220);
    tools->setCurrentParams(params, false);
    drag(left->view(), QPoint(100, 200), QPoint(400, 205));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(pageOf(left)->objects().size(), 1);
    BObject *line = pageOf(left)->objects().first();
    QCOMPARE(line->objectType(), int(ToolSelection::T_LINE_LINE));
    // Drawn with the half's own pen.
    QCOMPARE(line->pen().color(), QColor(20, 120, 220));
    QCOMPARE(line->pen().width(), 9);
    QCOMPARE(left->document()->undoStack()->count(), 1);
    QVERIFY(page()->objects().isEmpty());
}

void TestSplitScreen::pressInPanModeCreatesNothing()
{
    startFromBoard();
    SplitView *left = split->views().at(0);
    left->controller()->toolSelection()->setCurrentTool(ToolSelection::T_PEN_PEN);
    left->view()->setPanModeEnabled(true);
    drag(left->view(), QPoint(100, 100), QPoint(200, 200));
    left->view()->setPanModeEnabled(false);
    QVERIFY(pageOf(left)->objects().isEmpty());
    QCOMPARE(left->document()->undoStack()->count(), 0);
}

void TestSplitScreen::menuZoomsItsOwnViewOnly()
{
    startFromBoard();
    SplitView *left = split->views().at(0);
    SplitView *right = split->views().at(1);
    QTRY_VERIFY(left->menu());
    const double boardZoom = view->zoom();
    emit left->menu()->zoomInRequest();
    QCOMPARE(left->view()->zoom(), 1.1);
    QCOMPARE(right->view()->zoom(), 1.0);
    QCOMPARE(view->zoom(), boardZoom);
    emit left->menu()->resetPageTransform();
    QCOMPARE(left->view()->zoom(), 1.0);
}

void TestSplitScreen::closingOneHidesBoth()
{
    startFromBoard();
    SplitView *left = split->views().at(0);
    SplitView *right = split->views().at(1);
    QVERIFY(right->close());
    QVERIFY(!left->isVisible() && !right->isVisible());

    // The close button of either touch bar closes both as well.
    startFromBoard();
    QTRY_VERIFY(right->menu());
    emit right->menu()->closeSplitScreen();
    QVERIFY(!left->isVisible() && !right->isVisible());
    QVERIFY(window->isVisible());

    // Deleting the controller, as the main window's close does, takes the windows with it.
    QPointer<SplitView> guard(left);
    delete split;
    split = nullptr;
    QVERIFY(!guard);
}

TAVRIN_TEST_MAIN(TestSplitScreen)
#include "tst_splitscreen.moc"
