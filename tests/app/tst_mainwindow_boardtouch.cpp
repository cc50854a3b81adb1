// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/graphicsview.h"
#include "board/propertybrowser.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/logcapture.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/chart.h"
#include "objects/chartdata.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLineF>
#include <QPainterPath>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTouchDevice>
#include <QUndoStack>
#include <QtMath>

#include <memory>

// Fingers and the pointer on the board of the real main window: two fingers turn and scale the
// selection, three fingers swipe pages, and an undo leaves the teacher where they were.
class TestMainWindowBoardTouch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void twoFingersTurnAndScaleAsOneStep_data();
    void twoFingersTurnAndScaleAsOneStep();
    void twoFingersThatCannotManipulateChangeNothing_data();
    void twoFingersThatCannotManipulateChangeNothing();
    void oneFingerStillDragsTheSelection();
    void threeFingerSwipeTurnsPages();
    void undoKeepsThePropertyEditorOpen();
    void infiniteCloneKeepsChartOpacity();

private:
    // Looked up through the window on each call, so it is valid only between init and cleanup,
    // while m_window is set.
    BDocument *document() const { return m_window->documents()->document(); }
    // A 100 x 100 rectangle around the point, selected by a click on its top edge.
    BPath *selectedRectangle(const QPointF &centre);
    // Scene coordinates to whole viewport pixels: a fraction such as 21.2132 is rounded, which is
    // one reason the checks on gestures allow a tolerance.
    QPoint toViewport(const QPointF &scenePoint) const;
    // A press of the fingers at the first positions, a move through each further step and a
    // release at the last, all in scene coordinates.
    void fingers(const QVector<QVector<QPointF>> &steps);
    void dragOnBoard(const QPointF &from, const QPointF &to);
    void chooseFromMore(const QString &caption);

    std::unique_ptr<MainWindow> m_window;
    QTouchDevice *m_device = nullptr;
};

namespace {
// The turn in degrees, from where the transform sends the x axis. A quarter turn has m11 = 0 and
// m12 = 1, so atan2(1, 0) gives 90. A uniform scale multiplies both values and leaves the angle
// alone.
double turnOf(const QTransform &t)
{
    return qRadiansToDegrees(qAtan2(t.m12(), t.m11()));
}

// The length of the transformed unit x vector, which a turn does not change: scaled by 2 and
// turned by 90 degrees, m11 = 0 and m12 = 2 still give 2. A different vertical scale would not
// show here.
double scaleOf(const QTransform &t)
{
    return qSqrt(t.m11() * t.m11() + t.m12() * t.m12());
}
} // namespace

void TestMainWindowBoardTouch::initTestCase()
{
    m_device = QTest::createTouchDevice(QTouchDevice::TouchScreen);
}

void TestMainWindowBoardTouch::init()
{
    // The settings are a singleton that outlives the window, so they are set anew before each
    // window opens, and cleanup switches the gestures off again.
    MainWindowRig::prepareSettings(false);
    // The settings window does not offer the gestures yet.
    Settings::instance()->useGestures = true;
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestMainWindowBoardTouch::cleanup()
{
    m_window.reset();
    Settings::instance()->useGestures = false;
}

QPoint TestMainWindowBoardTouch::toViewport(const QPointF &scenePoint) const
{
    return m_window->boardView()->mapFromScene(scenePoint);
}

// Adds the rectangle to the current page and waits until it is the whole selection. Returns null
// at the deadline, since QVERIFY cannot leave a function that returns a value; callers check the
// pointer before going on.
BPath *TestMainWindowBoardTouch::selectedRectangle(const QPointF &centre)
{
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(centre - QPointF(50, 50), QSizeF(100, 100)));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController::getInstance()->addToCurrentPage(rectangle, false);
    // Apart from any press before, so that it does not read as a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // For a centre of (500, 300) the outline spans 450 to 550 by 250 to 350, and this presses at
    // (500, 250), on the line itself.
    MainWindowRig::pressOnBoard(m_window.get(), centre - QPointF(0, 50));
    Selection *frame = ViewController::getInstance()->selection();
    if (!QTest::qWaitFor([&] { return frame->selectedObjects() == BObjectList{rectangle}; },
                         kConditionDeadlineMs))
        return nullptr;
    return rectangle;
}

// A finger's index within a step is its touch id, so each step must list the same fingers in the
// same order, and there must be at least one step. A single step gives a press and a release
// without a move.
void TestMainWindowBoardTouch::fingers(const QVector<QVector<QPointF>> &steps)
{
    QWidget *viewport = m_window->boardView()->viewport();
    const QVector<QPointF> &first = steps.first();
    QTest::QTouchEventSequence press = QTest::touchEvent(viewport, m_device);
    for (int id = 0; id < first.size(); ++id)
        press.press(id, toViewport(first.at(id)), viewport);
    // Sent explicitly because this sequence lives to the end of the function: left to its
    // destructor, the press would go out after the moves and the release. The commit also
    // processes events, so the board can react before the next step.
    press.commit();
    for (int s = 1; s < steps.size(); ++s) {
        QTest::QTouchEventSequence move = QTest::touchEvent(viewport, m_device);
        for (int id = 0; id < steps.at(s).size(); ++id)
            move.move(id, toViewport(steps.at(s).at(id)), viewport);
        move.commit();
    }
    QTest::QTouchEventSequence release = QTest::touchEvent(viewport, m_device);
    for (int id = 0; id < steps.last().size(); ++id)
        release.release(id, toViewport(steps.last().at(id)), viewport);
    release.commit();
}

// Mouse events go to the window's surface, not to the viewport widget, so points are mapped from
// scene to viewport and on to the main window. Both ends are fixed before the press, so a view
// that shifted during the drag would not bend the path.
void TestMainWindowBoardTouch::dragOnBoard(const QPointF &from, const QPointF &to)
{
    GraphicsView *view = m_window->boardView();
    QWindow *surface = m_window->windowHandle();
    const QPoint start = view->viewport()->mapTo(m_window.get(), toViewport(from));
    const QPoint end = view->viewport()->mapTo(m_window.get(), toViewport(to));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(surface, (start + end) / 2);
    QTest::mouseMove(surface, end);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, end);
}

// Opens the selection menu's "More" list and clicks the entry with exactly this caption. It needs
// a selection whose menu appears. A failed check returns only from this helper; the calling test
// runs on, already marked as failed.
void TestMainWindowBoardTouch::chooseFromMore(const QString &caption)
{
    SelectionMenu *menu = ViewController::getInstance()->selectionMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    EditMenuEntry *entry = nullptr;
    for (EditMenuEntry *candidate : edit->entries()) {
        if (candidate->caption() == caption)
            entry = candidate;
    }
    QVERIFY(entry);
    MainWindowRig::click(entry);
}

void TestMainWindowBoardTouch::twoFingersTurnAndScaleAsOneStep_data()
{
    QTest::addColumn<QVector<QVector<QPointF>>>("steps"); // offsets from the centre
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("turn");
    // The fingers start 50 px apart and end 100 px apart on the same line: 100 / 50 gives the
    // scale of 2, with no turn.
    QTest::newRow("spread from 50 to 100 px") << QVector<QVector<QPointF>>{{{-25, 0}, {25, 0}},
                                                                           {{-37.5, 0}, {37.5, 0}},
                                                                           {{-50, 0}, {50, 0}}}
                                              << 2.0 << 0.0;
    // Both fingers keep 30 px from the centre, passing 45 degrees at 30 * cos 45 = 21.2132. The
    // second goes from (30, 0) to (0, 30); y grows downwards, so this is a positive, clockwise
    // turn.
    QTest::newRow("line turned by 90 degrees")
            << QVector<QVector<QPointF>>{{{-30, 0}, {30, 0}},
                                         {{-21.2132, -21.2132}, {21.2132, 21.2132}},
                                         {{0, -30}, {0, 30}}}
            << 1.0 << 90.0;
}

void TestMainWindowBoardTouch::twoFingersTurnAndScaleAsOneStep()
{
    QFETCH(QVector<QVector<QPointF>>, steps);
    QFETCH(double, scale);
    QFETCH(double, turn);
    const QPointF centre(500, 300);
    BPath *rectangle = selectedRectangle(centre);
    QVERIFY(rectangle);
    QGraphicsItem *item = rectangle->graphicsItem();
    const QTransform original = item->transform();
    QUndoStack *stack = document()->undoStack();
    const int steps0 = stack->count();
    // Created after the rectangle is added and selected, so that it counts only what the gesture
    // publishes.
    QSignalSpy published(ViewController::getInstance(), &ViewController::documentUpdate);

    // The rows hold offsets; fingers() wants scene coordinates.
    for (QVector<QPointF> &step : steps) {
        for (QPointF &point : step)
            point += centre;
    }
    fingers(steps);

    // One percent of the expected scale either way: 1.98 to 2.02 for the spread, 0.99 to 1.01 for
    // the turn.
    QVERIFY(qAbs(scaleOf(item->transform()) - scale) <= 0.01 * scale);
    QVERIFY2(qAbs(turnOf(item->transform()) - turn) <= 1.0,
             qPrintable(QString::number(turnOf(item->transform()))));
    // In both rows the midpoint between the fingers stays on the rectangle's centre, so turning
    // and scaling about it must not move the rectangle.
    const QPointF movedCentre = item->sceneBoundingRect().center();
    QVERIFY2(QLineF(movedCentre, centre).length() < 1.0,
             qPrintable(QStringLiteral("%1,%2").arg(movedCentre.x()).arg(movedCentre.y())));
    // The gesture has two moves and a release, yet must leave one undo step and one update, not
    // one for each event.
    QCOMPARE(stack->count(), steps0 + 1);
    QCOMPARE(published.count(), 1);

    QTest::keyClick(m_window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    // Undo lowers the stack's index but keeps the command for redo, so the count would not show
    // it.
    QTRY_COMPARE(stack->index(), steps0);
    QCOMPARE(rectangle->graphicsItem()->transform(), original);
}

void TestMainWindowBoardTouch::twoFingersThatCannotManipulateChangeNothing_data()
{
    QTest::addColumn<QVector<QVector<QPointF>>>("steps"); // offsets from the centre
    QTest::addColumn<bool>("outside");
    // The rectangle reaches 50 px from its centre, so fingers 200 px below it are 150 px under its
    // lower edge.
    QTest::newRow("both fingers outside the selection")
            << QVector<QVector<QPointF>>{{{-300, 200}, {-250, 200}}, {{-320, 200}, {-200, 200}}}
            << true;
    // The distance between the fingers is 0 before and after, so a plain ratio of distances would
    // be 0 / 0, not a number.
    QTest::newRow("both fingers on one spot")
            << QVector<QVector<QPointF>>{{{10, 10}, {10, 10}}, {{12, 10}, {12, 10}}} << false;
    // Here the distance grows from 0 to 60 px, and a plain ratio would be infinite.
    QTest::newRow("from one spot to apart")
            << QVector<QVector<QPointF>>{{{0, 0}, {0, 0}}, {{-30, 0}, {30, 0}}} << false;
}

void TestMainWindowBoardTouch::twoFingersThatCannotManipulateChangeNothing()
{
    QFETCH(QVector<QVector<QPointF>>, steps);
    QFETCH(bool, outside);
    const QPointF centre(500, 300);
    BPath *rectangle = selectedRectangle(centre);
    QVERIFY(rectangle);
    const QTransform original = rectangle->graphicsItem()->transform();
    const int steps0 = document()->undoStack()->count();
    for (QVector<QPointF> &step : steps) {
        for (QPointF &point : step)
            point += centre;
    }
    LogCapture log;
    fingers(steps);

    const QTransform after = rectangle->graphicsItem()->transform();
    // Checked ahead of the comparison so that a division by a zero distance shows up as such, not
    // just as a changed transform.
    QVERIFY(qIsFinite(after.m11()) && qIsFinite(after.m12()) && qIsFinite(after.dx()));
    QCOMPARE(after, original);
    QCOMPARE(document()->undoStack()->count(), steps0);
    // The log line is expected for fingers outside the selection only; the one-spot rows must
    // leave the rectangle alone without it.
    QCOMPARE(log.contains(QStringLiteral("Manipulate item: points outside of selection")), outside);
}

void TestMainWindowBoardTouch::oneFingerStillDragsTheSelection()
{
    const QPointF centre(500, 300);
    BPath *rectangle = selectedRectangle(centre);
    QVERIFY(rectangle);
    const QRectF before = rectangle->graphicsItem()->sceneBoundingRect();
    const int steps0 = document()->undoStack()->count();
    // The finger goes down inside the rectangle and travels from (10, 10) to (70, 30) off the
    // centre, hence the shift of (60, 20) expected below.
    fingers({{centre + QPointF(10, 10)}, {centre + QPointF(40, 10)}, {centre + QPointF(70, 30)}});
    QTRY_COMPARE(rectangle->graphicsItem()->sceneBoundingRect(), before.translated(60, 20));
    // The object was moved, not stretched or turned: its horizontal scale is still 1.
    QCOMPARE(rectangle->graphicsItem()->transform().m11(), 1.0);
    QTRY_COMPARE(document()->undoStack()->count(), steps0 + 1);
}

void TestMainWindowBoardTouch::threeFingerSwipeTurnsPages()
{
    BDocument *doc = document();
    // Three pages give a first page to start from, a middle one to turn to and a last one to stop
    // at.
    while (doc->pageCount() < 3)
        doc->addPage(QString(), QString());
    doc->setCurrentPage(0);
    QTRY_COMPARE(ViewController::getInstance()->currentPage(), doc->page(0));
    const QVector<QPointF> hand{{300, 300}, {360, 320}, {420, 300}};
    // Moves the whole hand sideways by dx, half of it in each of two moves, with the fingers
    // keeping their distances. A positive dx is expected to lead to the next page, a negative one
    // back.
    const auto swipe = [&](double dx) {
        QVector<QVector<QPointF>> steps{hand, hand, hand};
        for (QPointF &point : steps[1])
            point += QPointF(dx / 2, 0);
        for (QPointF &point : steps[2])
            point += QPointF(dx, 0);
        fingers(steps);
    };

    swipe(60);
    QTRY_COMPARE(doc->currentPageIndex(), 1);
    QTRY_COMPARE(ViewController::getInstance()->currentPage(), doc->page(1));
    swipe(-60);
    QTRY_COMPARE(doc->currentPageIndex(), 0);
    doc->setCurrentPage(2);
    swipe(60);
    // Gives a page turn that should not come its chance to.
    QTest::qWait(50);
    // A plain comparison after a fixed wait: a retrying one would pass at once, before a wrong
    // page turn could happen.
    QCOMPARE(doc->currentPageIndex(), 2);
}

void TestMainWindowBoardTouch::undoKeepsThePropertyEditorOpen()
{
    BDocument *doc = document();
    // The second page is a witness: undoing a change on the first must not redraw its preview.
    doc->addPage(QString(), QString());
    doc->setCurrentPage(0);
    QTRY_COMPARE(ViewController::getInstance()->currentPage(), doc->page(0));
    ViewController *controller = ViewController::getInstance();
    controller->updatePagesList();

    const QPointF centre(500, 300);
    BPath *rectangle = selectedRectangle(centre);
    QVERIFY(rectangle);
    chooseFromMore(QStringLiteral("Show Property Editor"));
    PropertyBrowser *editor = controller->selection()->propertyBrowser();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    auto *x = qobject_cast<QDoubleSpinBox *>(editor->editor(QStringLiteral("x")));
    QVERIFY(x);
    const double xBefore = x->value();

    // Inside the frame, away from its handles.
    dragOnBoard(centre + QPointF(20, 20), centre + QPointF(70, 20));
    // The drag runs 50 px to the right at constant height, so the open editor's x must grow by 50
    // without being reopened.
    QTRY_COMPARE(x->value(), xBefore + 50);
    // A pixmap's cache key changes when its content is replaced or altered. Both keys are read
    // after the drag, so later differences come from the undo: page 0 must get a new preview, page
    // 1 must keep its own.
    const qint64 otherPreview = doc->page(1)->preview().cacheKey();
    const qint64 shownPreview = doc->page(0)->preview().cacheKey();

    QCOMPARE(controller->selection()->selectedObjects(), BObjectList{rectangle});
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(x->value(), xBefore);
    QCOMPARE(rectangle->graphicsItem()->sceneBoundingRect().center(), centre);
    QCOMPARE(controller->selection()->selectedObjects(), BObjectList{rectangle});
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->object(), static_cast<BObject *>(rectangle));
    QCOMPARE(doc->page(1)->preview().cacheKey(), otherPreview);
    QVERIFY(doc->page(0)->preview().cacheKey() != shownPreview);
}

void TestMainWindowBoardTouch::infiniteCloneKeepsChartOpacity()
{
    ViewController *controller = ViewController::getInstance();
    ChartData data;
    data.title = QStringLiteral("Votes");
    data.labels = QStringList{QStringLiteral("Yes"), QStringLiteral("No")};
    data.values = QList<double>{3, 5};
    // Differs from an item's default opacity of 1, so a copy that lost the value would be noticed.
    data.opacity = 0.7;
    controller->createChart(data);
    Chart *chart = nullptr;
    for (BObject *object : document()->currentPage()->objects()) {
        if (auto *found = dynamic_cast<Chart *>(object))
            chart = found;
    }
    QVERIFY(chart);
    QGraphicsItem *item = static_cast<BObject *>(chart)->graphicsItem();
    QCOMPARE(item->opacity(), 0.7);
    Selection *frame = controller->selection();
    // The press is needed only if creating the chart has not already left it as the sole
    // selection. Other objects are deselected first, and the wait keeps the press from reading as
    // a double click.
    if (frame->selectedObjects() != BObjectList{chart}) {
        frame->removeSelectedItems();
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        MainWindowRig::pressOnBoard(m_window.get(), item->sceneBoundingRect().center());
    }
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{chart});
    chooseFromMore(QStringLiteral("Infinite Clone"));
    QTRY_VERIFY(frame->isInfiniteCloneArmed());

    const QPointF inside = item->sceneBoundingRect().center();
    // Counted once the clone mode is armed, just before the drag, so that the drag alone must
    // account for the one extra object.
    const int objects = document()->currentPage()->objects().size();
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    dragOnBoard(inside, inside + QPointF(150, 60));
    QTRY_COMPARE(document()->currentPage()->objects().size(), objects + 1);

    // Covers the original and its copy alike, since either could have lost the opacity; objects of
    // other kinds are passed over.
    for (BObject *object : document()->currentPage()->objects()) {
        if (dynamic_cast<Chart *>(object))
            QCOMPARE(object->graphicsItem()->opacity(), 0.7);
    }
}

TAVRIN_TEST_MAIN(TestMainWindowBoardTouch)
#include "tst_mainwindow_boardtouch.moc"
