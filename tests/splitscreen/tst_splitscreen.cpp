#include "board/boardrig.h"
#include "board/boardwindowfactory.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "common/testmedia.h"
#include "core/settings.h"
#include "media/bmultimedia.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/dropshandlingitem.h"
#include "records/toolselection.h"
#include "splitscreen/splitscreencontroller.h"
#include "splitscreen/splitview.h"
#include "splitscreen/splitviewcontroller.h"
#include "ui/touch/baroverflowpanel.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenupage.h"
#include "widgets/base/customwidget.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QDataStream>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>

namespace {
// The screen the split screen divides, as a test sets it; empty: the real one.
QRect g_screenArea;

// The split screen on a screen the test chooses.
class PlacedSplitScreen : public SplitScreenController
{
public:
    using SplitScreenController::SplitScreenController;

protected:
    QRect screenArea() const override
    {
        return g_screenArea.isValid() ? g_screenArea : SplitScreenController::screenArea();
    }
};

bool isSounding(const BMultimedia *player)
{
    return player && (player->playbackState() == 1 || player->playbackState() == 2);
}

// An item of the board's page that takes dropped objects and counts what it was told.
class DropTarget : public QGraphicsRectItem, public DropsHandlingItem
{
public:
    explicit DropTarget(const QRectF &rect)
        : QGraphicsRectItem(rect)
    {
        acceptsDrops = true;
    }
    void dropSelection(Selection *, QPointF) override { ++calls; }
    void dragEnterSelection(Selection *, QPointF) override { ++calls; }
    void dragLeaveSelection(Selection *, QPointF) override { ++calls; }
    void selectionDraggedOut(Selection *, QPointF) override { ++calls; }
    int calls = 0;
};

bool hubShows(const QString &text)
{
    const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&text](MessageHubEntry *entry) { return entry->text() == text; });
}
} // namespace

// Stands in for the desktop's handlers of web addresses and files, so nothing is opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class TestSplitScreen : public QObject, private BoardRig
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startPlacesWindowsPerMode_data();
    void startPlacesWindowsPerMode();
    void tapSelectsAndDragMovesInItsOwnBoard();
    void toolsWorkInTheirOwnBoard_data();
    void toolsWorkInTheirOwnBoard();
    void lockedObjectsFollowTheirLinks_data();
    void lockedObjectsFollowTheirLinks();
    void soundLinksPlayPauseAndStop();
    void pageChangeShowsTheSavedView();
    void undoInAHalfLeavesTheBoardAlone();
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
    static void tap(GraphicsView *target, const QPoint &point);
    // A lasso drawn around the rectangle, corner to corner.
    static void loop(GraphicsView *target, const QRect &around);
    static BPage *pageOf(SplitView *view) { return view->document()->currentPage(); }
    // A shape of the half's own drawing, with a link, locked as a loaded lesson has it.
    static BObject *lockedLinkedShape(SplitView *half, const QRect &rect, const QString &link);
    // A tap on the picture of a bar's button, which is what takes it.
    static void press(ModernMenuButton *button);
    static ModernMenuButton *barButton(SplitView *half, const QString &caption);
    // The board and its document are as they were: nothing of a split half reached them.
    void verifyBoardUntouched();

    SplitScreenController *split = nullptr;
    UrlCatcher catcher;
    QString folder;
};

void TestSplitScreen::initTestCase()
{
    buildBoard(QSize(640, 480), QSize(640, 480), true);
    window->setGeometry(100, 120, 640, 480);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    Settings::instance()->mainWindow = window.get();
    BoardWindowFactory::setMaker(BoardWindowFactory::SplitScreen,
                                 [](QObject *parent) { return new PlacedSplitScreen(parent); });
    folder = TestEnvironment::current()->tempBase() + QStringLiteral("/splitlinks");
    QVERIFY(QDir().mkpath(folder));
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
}

void TestSplitScreen::cleanupTestCase()
{
    for (const char *scheme : {"http", "https", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestSplitScreen::init()
{
    openDocument(QRectF(0, 0, 640, 480));
    Settings::instance()->splitScreenViewMode = 0;
    Settings::instance()->startWindowed = false;
    g_screenArea = QRect();
    catcher.urls.clear();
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
    // The bars come a moment after the first show and take the focus; then the left half has
    // it, as after a tap on it: its frame keeps a selection only while its window is active.
    if (split && split->views().size() == 2) {
        SplitView *left = split->views().first();
        QTest::qWaitFor(
                [this] { return split->views().at(0)->menu() && split->views().at(1)->menu(); },
                kConditionDeadlineMs);
        left->activateWindow();
        QTest::qWaitForWindowActive(left, kConditionDeadlineMs);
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

void TestSplitScreen::tap(GraphicsView *target, const QPoint &point)
{
    send(target, QEvent::MouseButtonPress, point);
    send(target, QEvent::MouseButtonRelease, point);
    // The lasso reports its area through the event loop.
    QCoreApplication::processEvents();
}

void TestSplitScreen::loop(GraphicsView *target, const QRect &around)
{
    const QList<QPoint> corners{around.topLeft(), around.topRight(), around.bottomRight(),
                                around.bottomLeft(), around.topLeft()};
    send(target, QEvent::MouseButtonPress, corners.first());
    for (int i = 1; i < corners.size(); ++i) {
        for (int step = 1; step <= 6; ++step)
            send(target, QEvent::MouseMove,
                 corners.at(i - 1) + (corners.at(i) - corners.at(i - 1)) * step / 6);
    }
    send(target, QEvent::MouseButtonRelease, corners.last());
    QCoreApplication::processEvents();
}

BObject *TestSplitScreen::lockedLinkedShape(SplitView *half, const QRect &rect, const QString &link)
{
    ToolSelection *tools = half->controller()->toolSelection();
    tools->setCurrentTool(ToolSelection::T_SHAPE_RECTANGLE);
    drag(half->view(), rect.topLeft(), rect.bottomRight());
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    BObject *shape = pageOf(half)->objects().last();
    shape->setHyperlink(link);
    Selection *frame = half->controller()->selection();
    frame->removeSelectedItems();
    frame->addObject(shape, false);
    frame->lockSelectedObjects();
    frame->clearLockSelections();
    return shape;
}

void TestSplitScreen::press(ModernMenuButton *button)
{
    QVERIFY(button);
    // A half's bar is short: a button it has no room for is reached through its More control.
    if (button->isOverflowed()) {
        ModernMenu *bar = nullptr;
        for (QWidget *up = button->parentWidget(); up && !bar; up = up->parentWidget())
            bar = qobject_cast<ModernMenu *>(up);
        QVERIFY(bar);
        press(bar->overflowButton());
        BarOverflowPanel *panel = bar->overflowPanel();
        QVERIFY(panel && panel->isVisible());
        button = panel->entryFor(button);
    }
    QVERIFY(button && button->isVisible());
    auto *picture = button->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(picture);
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, picture->rect().center());
}

ModernMenuButton *TestSplitScreen::barButton(SplitView *half, const QString &caption)
{
    for (ModernMenuButton *button : half->menu()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == caption)
            return button;
    }
    return nullptr;
}

void TestSplitScreen::verifyBoardUntouched()
{
    QVERIFY(page()->objects().isEmpty());
    QCOMPARE(document()->undoStack()->count(), 0);
    QVERIFY(!documents->isDocumentModified());
    QVERIFY(controller->selection()->selectedObjects().isEmpty());
}

void TestSplitScreen::startPlacesWindowsPerMode_data()
{
    QTest::addColumn<uint>("mode");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<QPoint>("left");
    QTest::addColumn<QPoint>("right");
    const QRect single(0, 0, 1920, 1080);
    QTest::newRow("full screen") << 0u << single << true << QPoint(0, 0) << QPoint(960, 0);
    QTest::newRow("full screen on the second screen")
            << 0u << QRect(1920, 0, 1920, 1080) << true << QPoint(1920, 0) << QPoint(2880, 0);
    // The main window's top, and 8 pixels further left.
    QTest::newRow("window mode") << 1u << single << false << QPoint(-8, -1) << QPoint(952, -1);
}

void TestSplitScreen::startPlacesWindowsPerMode()
{
    QFETCH(uint, mode);
    QFETCH(QRect, screen);
    QFETCH(bool, frameless);
    QFETCH(QPoint, left);
    QFETCH(QPoint, right);
    Settings::instance()->splitScreenViewMode = mode;
    g_screenArea = screen;
    QVERIFY(startFromBoard());
    const QVector<SplitView *> views = split->views();
    QCOMPARE(views.size(), 2);

    const QList<QPoint> corners{left, right};
    for (int i = 0; i < 2; ++i) {
        SplitView *view = views.at(i);
        QVERIFY(view->isVisible());
        QCOMPARE(view->objectName(), QStringLiteral("split_%1").arg(i));
        QCOMPARE(view->parentWidget(), window.get());
        QCOMPARE(bool(view->windowFlags() & Qt::FramelessWindowHint), frameless);
        QCOMPARE(view->width(), 960);
        if (mode == 0) {
            QCOMPARE(view->pos(), corners.at(i));
            QCOMPARE(view->height(), 1080);
        } else {
            QCOMPARE(view->pos(), QPoint(corners.at(i).x(), window->y()));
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

void TestSplitScreen::tapSelectsAndDragMovesInItsOwnBoard()
{
    startFromBoard();
    SplitView *left = split->views().at(0);
    ToolSelection *tools = left->controller()->toolSelection();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    drag(left->view(), QPoint(100, 200), QPoint(400, 200));
    drag(left->view(), QPoint(100, 320), QPoint(400, 320));
    QCOMPARE(pageOf(left)->objects().size(), 2);
    BObject *stroke = pageOf(left)->objects().first();
    const QRectF before = stroke->graphicsItem()->sceneBoundingRect();
    QUndoStack *steps = left->document()->undoStack();
    QCOMPARE(steps->count(), 2);

    // A tap selects the stroke under it and shows the frame.
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    Selection *frame = left->controller()->selection();
    tap(left->view(), QPoint(250, 200));
    QCOMPARE(frame->selectedObjects(), BObjectList{stroke});
    QVERIFY(frame->isVisible());
    QCOMPARE(steps->count(), 2);

    // A drag from the stroke moves it, as one step of this half; the board's page, which
    // takes dropped objects at the same place of its own view, is told nothing.
    auto *target = new DropTarget(QRectF(0, 0, 640, 480));
    page()->addItem(target);
    drag(left->view(), QPoint(250, 200), QPoint(300, 260));
    QCOMPARE(target->calls, 0);
    page()->removeItem(target);
    delete target;
    const QRectF after = stroke->graphicsItem()->sceneBoundingRect();
    QCOMPARE(after.topLeft() - before.topLeft(), QPointF(50, 60));
    QCOMPARE(steps->count(), 3);
    QVERIFY(left->document()->undo());
    QCOMPARE(stroke->graphicsItem()->sceneBoundingRect(), before);

    // A lasso around both selects both.
    tap(left->view(), QPoint(600, 600));
    QVERIFY(frame->selectedObjects().isEmpty());
    loop(left->view(), QRect(60, 150, 400, 220));
    QCOMPARE(frame->selectedObjects().size(), 2);
    verifyBoardUntouched();
    QVERIFY(split->views().at(1)->controller()->selection()->selectedObjects().isEmpty());
}

void TestSplitScreen::toolsWorkInTheirOwnBoard_data()
{
    QTest::addColumn<int>("tool");
    // A pen stroke from (100, 200) to (400, 200) is there first.
    QTest::addColumn<bool>("stroke");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("objects");
    QTest::addColumn<QString>("logged");
    const QString none;
    QTest::newRow("pen") << int(ToolSelection::T_PEN_PEN) << false << "drag" << 1 << 1 << none;
    QTest::newRow("highlighter") << int(ToolSelection::T_PEN_HIGHTLIGHTER) << false << "drag" << 1
                                 << 1 << none;
    QTest::newRow("line") << int(ToolSelection::T_LINE_LINE) << false << "drag" << 1 << 1 << none;
    QTest::newRow("arrow") << int(ToolSelection::T_LINE_ARROW) << false << "drag" << 1 << 1 << none;
    QTest::newRow("rectangle") << int(ToolSelection::T_SHAPE_RECTANGLE) << false << "drag" << 1 << 1
                               << none;
    QTest::newRow("circle") << int(ToolSelection::T_SHAPE_CIRCLE) << false << "drag" << 1 << 1
                            << none;
    QTest::newRow("cube") << int(ToolSelection::T_3DSHAPE_CUBE) << false << "drag" << 1 << 1
                          << none;
    QTest::newRow("text") << int(ToolSelection::T_TEXT) << false << "tap" << 1 << 1 << none;
    QTest::newRow("fill") << int(ToolSelection::T_FILL) << false << "tap" << 1 << 1 << none;
    QTest::newRow("border fill") << int(ToolSelection::T_FILL_BORDER) << true << "tap" << 1 << 1
                                 << none;
    QTest::newRow("lasso") << int(ToolSelection::T_SELECTION) << true << "loop" << 0 << 1 << none;
    QTest::newRow("lasso delete") << int(ToolSelection::T_ERASER_SELECTDELETE) << true << "loop"
                                  << 1 << 0 << none;
    QTest::newRow("stroke eraser")
            << int(ToolSelection::T_ERASER_LINE) << true << "across" << 1 << 2 << none;
    // A laser stroke fades away and leaves no step.
    QTest::newRow("laser") << int(ToolSelection::T_PEN_LASER) << false << "drag" << 0 << -1 << none;
    QTest::newRow("multi-click") << int(ToolSelection::T_PEN_POINT2POINT) << false << "tap" << 0
                                 << 0 << "Error: not supported tool:";
    QTest::newRow("scratch card") << int(ToolSelection::T_SCRATCHCARD) << false << "drag" << 0 << 0
                                  << "item not implemented:";
    QTest::newRow("vote") << int(ToolSelection::T_VOTE) << false << "drag" << 0 << 0
                          << "item not implemented:";
    QTest::newRow("polygon") << int(ToolSelection::T_SHAPE_POLYGON) << false << "drag" << 0 << 0
                             << "item not implemented:";
    QTest::newRow("inkform") << int(ToolSelection::T_INKFORM_PIE_CHART) << false << "drag" << 0 << 0
                             << "item not implemented:";
}

void TestSplitScreen::toolsWorkInTheirOwnBoard()
{
    QFETCH(int, tool);
    QFETCH(bool, stroke);
    QFETCH(QString, gesture);
    QFETCH(int, steps);
    QFETCH(int, objects);
    QFETCH(QString, logged);
    startFromBoard();
    SplitView *left = split->views().at(0);
    SplitView *right = split->views().at(1);
    ToolSelection *tools = left->controller()->toolSelection();
    if (stroke) {
        tools->setCurrentTool(ToolSelection::T_PEN_PEN);
        drag(left->view(), QPoint(100, 200), QPoint(400, 200));
    }
    const int before = left->document()->undoStack()->count();
    const int objectsBefore = pageOf(left)->objects().size();
    tools->setCurrentTool(ToolSelection::Tools(tool));
    ToolSelection::ToolParams params = tools->currentParams();
    params.width = 30;
    params.strokeColor = QColor(200, 30, 40);
    tools->setCurrentParams(params, false);

    LogCapture log;
    if (gesture == QLatin1String("tap"))
        tap(left->view(), stroke ? QPoint(250, 200) : QPoint(120, 120));
    else if (gesture == QLatin1String("loop"))
        loop(left->view(), QRect(60, 150, 400, 100));
    else if (gesture == QLatin1String("across"))
        drag(left->view(), QPoint(250, 150), QPoint(250, 250));
    else
        drag(left->view(), QPoint(120, 120), QPoint(320, 260));

    QCOMPARE(left->document()->undoStack()->count() - before, steps);
    if (objects >= 0)
        QCOMPARE(pageOf(left)->objects().size(), objects);
    if (!logged.isEmpty()) {
        QVERIFY(log.contains(logged));
        QCOMPARE(pageOf(left)->objects().size(), objectsBefore);
    }
    if (tool == ToolSelection::T_FILL_BORDER)
        QCOMPARE(pageOf(left)->objects().first()->pen().color(), QColor(200, 30, 40));
    if (tool == ToolSelection::T_SELECTION)
        QCOMPARE(left->controller()->selection()->selectedObjects().size(), 1);
    // A step taken back leaves the half as it was.
    if (steps > 0) {
        QVERIFY(left->document()->undo());
        QCOMPARE(pageOf(left)->objects().size(), objectsBefore);
    }
    QVERIFY(pageOf(right)->objects().isEmpty());
    QCOMPARE(right->document()->undoStack()->count(), 0);
    verifyBoardUntouched();
}

void TestSplitScreen::lockedObjectsFollowTheirLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");
    const QString none;
    QTest::newRow("built-in browser") << "ihttps://x"
                                      << "https://x" << none << none << none;
    QTest::newRow("desktop browser") << "https://x" << none << "https://x" << none << none;
    QTest::newRow("message") << "txt://Hi" << none << none << "Message: Hi" << none;
    QTest::newRow("malformed place") << "pos://a,b" << none << none << none
                                     << "EditHyperLink: error, location link malformed";
    QTest::newRow("notebook document")
            << "file:///tmp/lesson.notebook" << none << none << none << none;
    QTest::newRow("script") << "script" << none << none
                            << "This link would start a program and was not opened: run.sh" << none;
}

void TestSplitScreen::lockedObjectsFollowTheirLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, browser);
    QFETCH(QString, desktop);
    QFETCH(QString, message);
    QFETCH(QString, logged);
    if (link == QLatin1String("script")) {
        const QString path = folder + QStringLiteral("/run.sh");
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho hi\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        link = QUrl::fromLocalFile(path).toString();
    }
    startFromBoard();
    SplitView *left = split->views().at(0);
    BObject *shape = lockedLinkedShape(left, QRect(100, 100, 200, 120), link);
    QVERIFY(shape->isLocked());
    QSignalSpy browsed(ToolSelection::instance(), &ToolSelection::showWebView);
    QSignalSpy desktopMode(Settings::instance(), &Settings::switchToDesktopMode);
    const int entries = MessageHubForm::instance()->entries().size();

    LogCapture log;
    // On its outline: a shape drawn without a fill is hit there.
    tap(left->view(), QPoint(100, 160));

    QCOMPARE(browsed.count(), browser.isEmpty() ? 0 : 1);
    if (!browser.isEmpty())
        QCOMPARE(browsed.first().first().toString(), browser);
    QCOMPARE(catcher.urls.count(), desktop.isEmpty() ? 0 : 1);
    if (!desktop.isEmpty())
        QCOMPARE(catcher.urls.first(), QUrl(desktop));
    if (message.isEmpty())
        QCOMPARE(MessageHubForm::instance()->entries().size(), entries);
    else
        QVERIFY(hubShows(message));
    if (!logged.isEmpty())
        QVERIFY(log.contains(logged));
    // The split windows stay where they are, over the board.
    QCOMPARE(desktopMode.count(), 0);
    QVERIFY(left->controller()->selection()->selectedObjects().isEmpty());
    QVERIFY(shape->isLocked());
    QCOMPARE(pageOf(left)->objects().size(), 1);
    verifyBoardUntouched();
}

void TestSplitScreen::soundLinksPlayPauseAndStop()
{
    const QString first = folder + QStringLiteral("/first.wav");
    const QString second = folder + QStringLiteral("/second.wav");
    QVERIFY(TestMedia::writeSilentWav(first, 20000));
    QVERIFY(TestMedia::writeSilentWav(second, 20000));
    startFromBoard();
    SplitView *left = split->views().at(0);
    SplitView *right = split->views().at(1);
    lockedLinkedShape(left, QRect(100, 100, 150, 100), QUrl::fromLocalFile(first).toString());
    lockedLinkedShape(left, QRect(400, 100, 150, 100), QUrl::fromLocalFile(second).toString());

    tap(left->view(), QPoint(100, 150));
    BMultimedia *player = left->controller()->hyperlinkPlayer();
    QVERIFY(player);
    // Each half has a player of its own; the board's is not used.
    QVERIFY(!right->controller()->hyperlinkPlayer());
    QVERIFY(!controller->hyperlinkPlayer());
    QVERIFY(!player->graphicsItem()->scene());
    QCOMPARE(player->mediaUrl(), QUrl::fromLocalFile(first).toString());
    QVERIFY(player->autoplay());
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), kConditionDeadlineMs);

    // A second tap pauses the same sound.
    QSignalSpy pauses(player, &BMultimedia::pauseSignal);
    tap(left->view(), QPoint(100, 150));
    QCOMPARE(pauses.count(), 1);
    QCOMPARE(player->mediaUrl(), QUrl::fromLocalFile(first).toString());

    // Another link replaces it.
    tap(left->view(), QPoint(400, 150));
    QCOMPARE(left->controller()->hyperlinkPlayer(), player);
    QCOMPARE(player->mediaUrl(), QUrl::fromLocalFile(second).toString());
    QTRY_VERIFY_WITH_TIMEOUT(player->isPlaying(), kConditionDeadlineMs);

    // Deleting the object that plays stops it, as one step of this half.
    const int steps = left->document()->undoStack()->count();
    left->controller()->toolSelection()->setCurrentTool(ToolSelection::T_ERASER_SELECTDELETE);
    loop(left->view(), QRect(380, 80, 200, 140));
    QCOMPARE(pageOf(left)->objects().size(), 1);
    QCOMPARE(left->document()->undoStack()->count(), steps + 1);
    QTRY_VERIFY_WITH_TIMEOUT(!isSounding(player), kConditionDeadlineMs);
    verifyBoardUntouched();
}

void TestSplitScreen::pageChangeShowsTheSavedView()
{
    startFromBoard();
    SplitView *left = split->views().at(0);
    SplitView *right = split->views().at(1);
    QTRY_VERIFY(left->menu() && right->menu());
    BDocument *doc = left->document();
    BPage *second = doc->addPage(QString(), QStringLiteral("Default"));
    second->setViewTransform(QTransform::fromScale(1.5, 1.5));
    second->setScrollPosition(QPoint(120, 80));
    doc->setCurrentPage(0);
    QCOMPARE(left->controller()->currentPage(), doc->page(0));

    ModernMenuButton *next = left->menu()->pagePanel()->nextButton();
    QVERIFY(next && next->isVisible());
    press(next);

    QCOMPARE(doc->currentPageIndex(), 1);
    QCOMPARE(left->controller()->currentPage(), second);
    QCOMPARE(left->view()->zoom(), 1.5);
    QCOMPARE(left->view()->transform(), QTransform::fromScale(1.5, 1.5));
    QCOMPARE(left->view()->horizontalScrollBar()->value(), 120);
    QCOMPARE(left->view()->verticalScrollBar()->value(), 80);
    QCOMPARE(right->view()->zoom(), 1.0);
    QCOMPARE(right->document()->currentPageIndex(), 0);
    QCOMPARE(controller->currentPage(), page());
    QCOMPARE(view->transform(), QTransform());
}

void TestSplitScreen::undoInAHalfLeavesTheBoardAlone()
{
    // The board has a shape of its own, selected.
    BPath *shape = addRectangleShape(controller, QRectF(50, 50, 100, 80), false);
    controller->selection()->addObject(shape, false);
    const int boardSteps = document()->undoStack()->count();
    startFromBoard();
    SplitView *left = split->views().at(0);
    ToolSelection *tools = left->controller()->toolSelection();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    drag(left->view(), QPoint(100, 200), QPoint(400, 200));
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    tap(left->view(), QPoint(250, 200));
    Selection *frame = left->controller()->selection();
    QCOMPARE(frame->selectedObjects().size(), 1);

    // Undo from the half's bar takes the selected stroke away; the frame lets go of it.
    press(barButton(left, QStringLiteral("Undo")));
    QVERIFY(pageOf(left)->objects().isEmpty());
    QVERIFY(frame->selectedObjects().isEmpty());
    tap(left->view(), QPoint(250, 200));
    QVERIFY(frame->selectedObjects().isEmpty());

    // A page added and taken back in the half rebuilds only the half's page list.
    press(barButton(left, QStringLiteral("Add Page")));
    QCOMPARE(left->document()->pageCount(), 2);
    press(barButton(left, QStringLiteral("Undo")));
    QCOMPARE(left->document()->pageCount(), 1);
    QCOMPARE(left->controller()->currentPage(), left->document()->currentPage());

    QCOMPARE(controller->selection()->selectedObjects(), BObjectList{shape});
    QCOMPARE(controller->currentPage(), page());
    QCOMPARE(page()->objects(), BObjectList{shape});
    QCOMPARE(document()->undoStack()->count(), boardSteps);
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
