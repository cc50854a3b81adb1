/*
 * Sends mouse, touch, key and drop events to the board and checks what becomes of them: objects on
 * the page, steps on the undo stack, the modified flag and lines in the log. The window and its
 * view are built once and shared by the tests, while init() opens a new document and picks the pen
 * before each one. A test that changes the view's mode therefore has to set it back itself; tool,
 * document and override cursors are put right by cleanup().
 */
#include "board/viewcontroller.h"
#include "boardrig.h"

#include "board/graphicsview.h"
#include "board/selection.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "resources/remoteresourcemanager.h"
#include "resources/resourcecontroller.h"
#include "storage/documents/bdocumentmanager.h"

#include <QApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>
#include <QUndoStack>

namespace {
// An online source that only notes what it was asked to do.
class FakeSource : public RemoteResourceManager
{
public:
    FakeSource(const QString &id, const QString &folder)
        : RemoteResourceManager(id, folder)
    {
    }
    void downloadFile(const QString &itemId, const QString &fileName, int kind) override
    {
        // Kept as text in the order item id, file name, kind, so that a request can be compared
        // with a plain string list. No download is begun, and the test itself emits the signal
        // that ends it.
        requests.append(QStringList{itemId, fileName, QString::number(kind)});
    }
    void cancelDownload(const QString &itemId) override { cancelled.append(itemId); }
    QList<QStringList> requests;
    QStringList cancelled;
};

// Pixels of the grab that differ from the empty board near the points.
int changedPixelsAlong(const QImage &before, const QImage &after, const QVector<QPoint> &points)
{
    int changed = 0;
    // Looks at one pixel per point, so the result lies between 0 and the number of points. The
    // points have to lie inside both images.
    for (const QPoint &point : points) {
        if (before.pixel(point) != after.pixel(point))
            ++changed;
    }
    return changed;
}
} // namespace

class TestSceneInput : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void penDragDrawsOneUndoStep();
    void penTapIsRecordedOnce();
    void touchStrokeIsOneUndoStep();
    void undoAndRedoKeys();
    void deleteKeyActsOnSelection();
    void rightButtonCreatesNothing_data();
    void rightButtonCreatesNothing();
    void panModeConsumesPress();
    void touchEndOnUnchangedSelectionRecordsNothing();
    void resourceDrops_data();
    void resourceDrops();
    void fileDropsAreSplit();
    void eventsFromOtherObjectsAreIgnored();

private:
    void sendMouse(QEvent::Type type, const QPoint &pos, Qt::MouseButton button);
    void drag(const QVector<QPoint> &points, Qt::MouseButton button = Qt::LeftButton);
    void dropOnPage(QMimeData *mimeData, const QPointF &scenePoint);
    // Made once in initTestCase() and used by the touch tests, so that they act as one and the
    // same screen.
    QTouchDevice *touchScreen = nullptr;
};

void TestSceneInput::sendMouse(QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    // After a release no button is held any more, while during a press or a move the given one is.
    // The event's own button follows Qt's rule that a move is caused by none.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    // A scroll area takes its mouse input through the viewport, so the event goes there. It is
    // delivered before the call returns, and the result can be checked at once.
    QApplication::sendEvent(view->viewport(), &event);
}

// Needs at least one point. A single point gives a press and a release without a move between
// them; with more, the release comes at the last point moved to.
void TestSceneInput::drag(const QVector<QPoint> &points, Qt::MouseButton button)
{
    sendMouse(QEvent::MouseButtonPress, points.first(), button);
    for (int i = 1; i < points.size(); ++i)
        sendMouse(QEvent::MouseMove, points.at(i), button);
    sendMouse(QEvent::MouseButtonRelease, points.last(), button);
}

// Delivers the drop to the page directly, past the view, and still through event filters installed
// on the page. The event merely refers to the data, so the caller keeps ownership and has to keep
// it alive during the call.
void TestSceneInput::dropOnPage(QMimeData *mimeData, const QPointF &scenePoint)
{
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(mimeData);
    drop.setScenePos(scenePoint);
    QApplication::sendEvent(page(), &drop);
}

void TestSceneInput::initTestCase()
{
    touchScreen = QTest::createTouchDevice();
    buildBoard(QSize(640, 480), QSize(640, 480), true);
    view->setObjectName(QStringLiteral("view"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
}

void TestSceneInput::init()
{
    openDocument(QRectF(0, 0, 640, 480));
    ToolSelection::ToolParams params;
    // A stroke this wide covers its path clearly enough for penDragDrawsOneUndoStep() to find it
    // by looking at single pixels.
    params.width = 6;
    params.strokeColor = QColor(20, 20, 160);
    ToolSelection::instance()->setCurrentParams(params, false);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
}

void TestSceneInput::cleanup()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_NONE);
    closeDocument();
    // Override cursors form a stack, so they are taken off until none is left. One left behind
    // would be seen by the cursor check of rightButtonCreatesNothing().
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestSceneInput::penDragDrawsOneUndoStep()
{
    QVector<QPoint> points;
    // Forty-one points from (100, 150) to (500, 270), used both for the drag and for looking up
    // the pixels afterwards.
    for (int i = 0; i <= 40; ++i)
        points.append(QPoint(100 + i * 10, 150 + i * 3));
    const QImage before = view->grab().toImage();
    QSignalSpy published(controller, &ViewController::documentUpdate);
    drag(points);

    QCOMPARE(page()->objects().size(), 1);
    BObject *stroke = page()->objects().first();
    QCOMPARE(stroke->objectType(), int(ToolSelection::T_PEN_PEN));
    // A stroke just drawn must not end up selected, neither in the scene nor in the frame.
    QVERIFY(!stroke->graphicsItem()->isSelected());
    QVERIFY(controller->selection()->selectedObjects().isEmpty());
    QCOMPARE(document()->undoStack()->count(), 1);
    QCOMPARE(published.count(), 1);
    QVERIFY(documents->isDocumentModified());

    const QImage after = view->grab().toImage();
    // With 41 points at least 21 have to have changed. Not all are asked for, as the drawn line
    // need not pass through every pointer position.
    QVERIFY2(changedPixelsAlong(before, after, points) > points.size() / 2,
             "the stroke is not visible along the pointer's path");

    // Taken before the undo, because the object may not be relied on afterwards; the later lookups
    // go by id.
    const QString id = stroke->objectId();
    QVERIFY(document()->undo());
    QVERIFY(!document()->findObject(id));
    QVERIFY(document()->redo());
    QVERIFY(document()->findObject(id));
}

void TestSceneInput::penTapIsRecordedOnce()
{
    sendMouse(QEvent::MouseButtonPress, QPoint(200, 200), Qt::LeftButton);
    // Nothing is recorded while the stroke is still being drawn.
    QCOMPARE(document()->undoStack()->count(), 0);
    QVERIFY(!documents->isDocumentModified());
    // Released where it was pressed: a gesture without a move still leaves one object and one
    // step.
    sendMouse(QEvent::MouseButtonRelease, QPoint(200, 200), Qt::LeftButton);
    QCOMPARE(page()->objects().size(), 1);
    QCOMPARE(document()->undoStack()->count(), 1);

    // A second gesture is a second step, and nothing of the first is recorded again.
    drag({QPoint(300, 300), QPoint(320, 310), QPoint(340, 330)});
    QCOMPARE(page()->objects().size(), 2);
    QCOMPARE(document()->undoStack()->count(), 2);
}

void TestSceneInput::touchStrokeIsOneUndoStep()
{
    QWidget *viewport = view->viewport();
    // The sequence object sends its event when it is destroyed at the end of the statement, so the
    // press, each move and the release arrive as separate events.
    QTest::touchEvent(viewport, touchScreen).press(0, QPoint(100, 100), viewport);
    for (int i = 1; i <= 10; ++i)
        QTest::touchEvent(viewport, touchScreen)
                .move(0, QPoint(100 + 15 * i, 100 + 5 * i), viewport);
    // The same place as the last move, 100 + 15 * 10 and 100 + 5 * 10. The stroke travels 150
    // pixels to the right, which is why a width above 100 is expected.
    QTest::touchEvent(viewport, touchScreen).release(0, QPoint(250, 150), viewport);
    QCOMPARE(page()->objects().size(), 1);
    QVERIFY(page()->objects().first()->graphicsItem()->boundingRect().width() > 100);
    QCOMPARE(document()->undoStack()->count(), 1);

    // The mouse gesture that follows records its own stroke only.
    view->touchReleased();
    drag({QPoint(300, 300), QPoint(340, 320)});
    QCOMPARE(page()->objects().size(), 2);
    QCOMPARE(document()->undoStack()->count(), 2);
}

void TestSceneInput::undoAndRedoKeys()
{
    drag({QPoint(100, 100), QPoint(150, 120), QPoint(200, 160)});
    QCOMPARE(page()->objects().size(), 1);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(page()->objects().size(), 0);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(page()->objects().size(), 1);
    // An undone step stays on the stack until something new is pushed, so one step here means that
    // the redo brought the stroke back without recording it again.
    QCOMPARE(document()->undoStack()->count(), 1);
}

void TestSceneInput::deleteKeyActsOnSelection()
{
    BObject *shape = page()->addRectangle(QRectF(100, 100, 80, 60));
    controller->requestObjectPropertiesChanged(shape);
    Selection *frame = controller->selection();

    // While a text is edited the key belongs to the text.
    frame->addObject(shape, false);
    // The same key press is sent twice, with this flag as the sole difference, so the flag alone
    // accounts for the object staying the first time and going the second.
    frame->setEditTextModePending(true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(page(), &press);
    QCOMPARE(page()->objects().size(), 1);
    frame->setEditTextModePending(false);

    QApplication::sendEvent(page(), &press);
    QVERIFY(page()->objects().isEmpty());
    // Undo is taken by the board and does not reach the scene.
    QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    // Called through the base class, where eventFilter() is public whatever its access in the
    // controller. A result of true means the event is used up and goes no further.
    QObject *filter = controller;
    QVERIFY(filter->eventFilter(page(), &undo));
    // The rectangle is back, so the undo took back the deletion and not an earlier step.
    QCOMPARE(page()->objects().size(), 1);
}

void TestSceneInput::rightButtonCreatesNothing_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("pen") << int(ToolSelection::T_PEN_PEN);
    QTest::newRow("rectangle") << int(ToolSelection::T_SHAPE_RECTANGLE);
    QTest::newRow("line") << int(ToolSelection::T_LINE_ARROW);
    QTest::newRow("text") << int(ToolSelection::T_TEXT);
    QTest::newRow("lasso") << int(ToolSelection::T_SELECTION);
}

void TestSceneInput::rightButtonCreatesNothing()
{
    QFETCH(int, tool);
    ToolSelection::instance()->setCurrentTool(ToolSelection::Tools(tool));
    // The scene can hold items that are not document objects, so their number is compared with the
    // one before the drag. A helper item left behind by a tool would show here although objects()
    // is empty.
    const int sceneItems = page()->items().size();
    drag({QPoint(100, 100), QPoint(150, 150), QPoint(200, 220)}, Qt::RightButton);
    QVERIFY(page()->objects().isEmpty());
    QCOMPARE(page()->items().size(), sceneItems);
    QCOMPARE(document()->undoStack()->count(), 0);
    QVERIFY(!documents->isDocumentModified());
    QVERIFY(!QApplication::overrideCursor()
            || QApplication::overrideCursor()->shape() != Qt::OpenHandCursor);
}

void TestSceneInput::panModeConsumesPress()
{
    view->setPanModeEnabled(true);
    drag({QPoint(100, 100), QPoint(150, 150)});
    // Switched off before the checks, since a failed check returns at once and the view is shared
    // with the tests that follow.
    view->setPanModeEnabled(false);
    QVERIFY(page()->objects().isEmpty());
    QCOMPARE(document()->undoStack()->count(), 0);
}

void TestSceneInput::touchEndOnUnchangedSelectionRecordsNothing()
{
    BObject *shape = page()->addRectangle(QRectF(100, 100, 200, 150));
    controller->requestObjectPropertiesChanged(shape);
    const int steps = document()->undoStack()->count();
    // Cleared after the rectangle was made, so that a modified flag at the end can come only from
    // the touch or the report.
    documents->setDocumentModified(false);
    // With the pen chosen in init() the finger would draw; without a tool it acts on the
    // selection.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_NONE);
    controller->selection()->addObject(shape, false);
    QVERIFY(controller->selection()->isVisible());

    // One finger on the selection, lifted again without moving.
    const QPoint inside = view->mapFromScene(QPointF(200, 170));
    QTest::touchEvent(view->viewport(), touchScreen).press(0, inside, view->viewport());
    QTest::touchEvent(view->viewport(), touchScreen).release(0, inside, view->viewport());
    // And the controller told about it directly, as the two-finger handling does at its end.
    controller->requestObjectPropertiesChanged();

    QCOMPARE(document()->undoStack()->count(), steps);
    QVERIFY(!documents->isDocumentModified());
    QCOMPARE(page()->objects().size(), 1);
}

void TestSceneInput::resourceDrops_data()
{
    QTest::addColumn<bool>("ownType");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("takenAsFile");
    QTest::newRow("own item") << true << QStringLiteral("SRC1>https://example.org/a/b.png") << true
                              << false;
    // The same text as the row above but without the board's own data type. The type is what makes
    // a drop an item, so nothing is requested, and the text is not tried as a file either.
    QTest::newRow("foreign drag of an item text")
            << false << QStringLiteral("SRC1>https://example.org/a/b.png") << false << false;
    QTest::newRow("unknown source") << true << QStringLiteral("NONE>item42") << false << false;
    QTest::newRow("empty id") << true << QStringLiteral("SRC1>") << false << false;
    QTest::newRow("control characters") << true << QStringLiteral("SRC1>a\nb") << false << false;
    // In the good rows the separator follows four characters; here it follows three. Such a text
    // is not read as an item, even with the board's own type, and goes on to the handling of
    // files.
    QTest::newRow("separator elsewhere") << true << QStringLiteral("SRC>1item") << false << true;
}

void TestSceneInput::resourceDrops()
{
    QFETCH(bool, ownType);
    QFETCH(QString, text);
    QFETCH(bool, started);
    QFETCH(bool, takenAsFile);
    FakeSource source(QStringLiteral("SRC1"), TestEnvironment::current()->tempBase());
    ResourceController::registerSource(ResourceController::SMART, [&source]() { return &source; });

    auto *mimeData = new QMimeData;
    mimeData->setText(text);
    if (ownType)
        mimeData->setData(RemoteResourceManager::dropMimeType(), text.toUtf8());
    // The drop does not take the data over, so it is freed here, also when a check fails and
    // returns early.
    std::unique_ptr<QMimeData> owner(mimeData);
    LogCapture log;
    dropOnPage(mimeData, QPointF(50, 60));

    QCOMPARE(source.requests.size(), started ? 1 : 0);
    if (started) {
        // Five characters, the four of the source id and the separator, are cut off; the rest has
        // to reach the source unchanged, with an empty file name.
        QCOMPARE(source.requests.first(),
                 (QStringList{text.mid(5), QString(), QStringLiteral("0")}));
        // The download's end places nothing yet, and lets the source go.
        emit source.downloadFailed();
        QVERIFY(log.contains(QStringLiteral("Download error")));
    }
    // An item text is never taken for a local file.
    QCOMPARE(log.contains(QStringLiteral("Unsupported file type.")), takenAsFile);
    QVERIFY(page()->objects().isEmpty());
}

void TestSceneInput::fileDropsAreSplit()
{
    QMimeData mimeData;
    // Kinds the board does not insert, so that every split piece ends in the same log line.
    mimeData.setText(QStringLiteral("file:///tmp/a.xyz/tmp/b c.xyz"));
    LogCapture log;
    dropOnPage(&mimeData, QPointF(10, 10));
    QStringList files;
    for (const QString &line : log.lines) {
        if (line.startsWith(QStringLiteral("Unsupported file type.")))
            files.append(line);
    }
    // There is one "file:" in the text, so neither the second /tmp nor the space may split it.
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().contains(QStringLiteral("file:///tmp/a.xyz/tmp/b c.xyz")));

    mimeData.setText(QStringLiteral("file:///tmp/a.xyzfile:///tmp/b.xyz"));
    // Without this the line from the first drop would be counted again and the result would be 3.
    log.lines.clear();
    dropOnPage(&mimeData, QPointF(10, 10));
    // Two addresses run together with nothing between them, so the start of the second is the sole
    // place to split.
    QCOMPARE(log.lines.filter(QStringLiteral("Unsupported file type.")).size(), 2);
}

void TestSceneInput::eventsFromOtherObjectsAreIgnored()
{
    // A page the controller was not given. A press from it has to be noted in the log and passed
    // on, which is what the result false means, and must draw nothing on the open page.
    BPage other;
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    LogCapture log;
    QObject *filter = controller;
    QVERIFY(!filter->eventFilter(&other, &press));
    QVERIFY(log.contains(QStringLiteral("--Event not from scene!")));
    QVERIFY(page()->objects().isEmpty());
}

TAVRIN_TEST_MAIN(TestSceneInput)
#include "tst_sceneinput.moc"
