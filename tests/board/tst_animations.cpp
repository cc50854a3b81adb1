/*
 * Drives smart animations, replays and mind maps through the controller and checks what it
 * publishes, records and logs. The board comes from BoardRig and stays for the whole run, while
 * init() and cleanup() open and close a document around each test. The animation tests give a path
 * its settings with animate(), then start it by trigger, edit it through the settings form or feed
 * in a message as a peer would send it. Results are read from spies on documentUpdate for records
 * and on animationAction for replay and settings messages, and from the undo stack.
 */
#include "board/viewcontroller.h"
#include "boardrig.h"

#include "board/graphicsview.h"
#include "board/selection.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/bmindmap.h"
#include "objects/bobjectanimation.h"
#include "objects/bsmartanimation.h"
#include "objects/mindmap.h"
#include "objects/mindmapmanager.h"
#include "objects/replaywidget.h"
#include "objects/smartanimationsettingsform.h"
#include "storage/documents/bdocumentmanager.h"
#include "widgets/controls/customcombobox.h"

#include <QSignalSpy>
#include <QUndoStack>

class TestAnimations : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clickStartsAndPublishes();
    void untilClickedClickStops();
    void tapOnAnObjectPublishesItsStart();
    void pageEntryIsNotStartedByClick();
    void startRecordOnlyAfterStart();
    void localSettingsAreOneUndoStep();
    void settingsFormPublishesAndRecords();
    void incomingSettingsAreNotSentBack();
    void peerReplayActions();
    void replayOfNothingCreatesNothing();
    void pageReplayBlocksUntilClosed();
    void studentRoleChangeDoesNothing();
    void mindMapRecordsReachTheRegistry();
    void changedNodePublishesItsMap();

private:
    BSmartAnimation *animate(BObject *object, BSmartAnimation::Type type,
                             BSmartAnimation::Direction direction, BSmartAnimation::Repeat repeat,
                             BSmartAnimation::Trigger trigger);
};

// Gives the object an animation and fills in the settings at normal speed. Returns the object's
// own animation, or null if it is not a BSmartAnimation, so callers that go on to use the pointer
// check it first.
BSmartAnimation *TestAnimations::animate(BObject *object, BSmartAnimation::Type type,
                                         BSmartAnimation::Direction direction,
                                         BSmartAnimation::Repeat repeat,
                                         BSmartAnimation::Trigger trigger)
{
    object->createAnimation();
    auto *animation = dynamic_cast<BSmartAnimation *>(object->animation());
    if (animation)
        animation->setAnimation(type, direction, BSmartAnimation::Normal, repeat, trigger);
    return animation;
}

void TestAnimations::initTestCase()
{
    buildBoard(QSize(640, 480), QSize(800, 600), false);
}

void TestAnimations::init()
{
    openDocument();
}

void TestAnimations::cleanup()
{
    // A check that fails returns from its test at once and may leave a replay open, so it is
    // closed here while its document still exists. Tests without a replay come through here as
    // well.
    controller->onAnimationAction(QStringLiteral("animationClose"), QString(), {});
    closeDocument();
}

// Covers an animation that plays once: each click starts it and publishes a record, whereas
// stopping it through stopAnimations() publishes nothing.
void TestAnimations::clickStartsAndPublishes()
{
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    BSmartAnimation *animation
            = animate(path, BSmartAnimation::FadeIn, BSmartAnimation::NoDirection,
                      BSmartAnimation::Once, BSmartAnimation::Click);
    QVERIFY(animation);
    QSignalSpy published(controller, &ViewController::documentUpdate);
    QVERIFY(controller->startAnimations({path}, BSmartAnimation::Click));
    QVERIFY(animation->isRunning());
    QCOMPARE(published.count(), 1);
    const auto records = published.first().at(0).value<BPropertiesList>();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value(QStringLiteral("objectId")), path->objectId());
    QCOMPARE(records.first().value(QStringLiteral("startSmartAnimation")), QStringLiteral("1"));
    QVERIFY(records.first().contains(QStringLiteral("smartAnimationOptions")));
    QVERIFY(!published.first().at(1).toBool());
    // It is the start that marks the document. Adding a path leaves it unmodified, as
    // studentRoleChangeDoesNothing() relies on.
    QVERIFY(documents->isDocumentModified());

    // A click while it runs starts it anew.
    QVERIFY(controller->startAnimations({path}, BSmartAnimation::Click));
    QCOMPARE(published.last().at(0).value<BPropertiesList>().first().value(
                     QStringLiteral("startSmartAnimation")),
             QStringLiteral("1"));
    // The list may hold null entries, which are passed over. The count of 2 below comes from the
    // two starts, so the stop added no record.
    controller->stopAnimations({path, nullptr});
    QVERIFY(!animation->isRunning());
    QCOMPARE(published.count(), 2);
}

void TestAnimations::tapOnAnObjectPublishesItsStart()
{
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    BSmartAnimation *animation
            = animate(path, BSmartAnimation::FadeIn, BSmartAnimation::NoDirection,
                      BSmartAnimation::Once, BSmartAnimation::Click);
    QVERIFY(animation);
    QSignalSpy published(controller, &ViewController::documentUpdate);

    // A tap is a selection path of one point, on the object's outline.
    QPainterPath tap;
    tap.moveTo(0, 20);
    tap.lineTo(0, 20);
    // The point (0, 20) lies halfway down the left side of the 40 x 40 square. No trigger is
    // passed here: the controller itself treats the tap as a click on the object it hits.
    controller->setSelection(tap);
    QVERIFY(animation->isRunning());
    QCOMPARE(published.count(), 1);
    const BProperties start = published.first().at(0).value<BPropertiesList>().first();
    QCOMPARE(start.value(QStringLiteral("objectId")), path->objectId());
    QCOMPARE(start.value(QStringLiteral("startSmartAnimation")), QStringLiteral("1"));
    controller->stopAnimations({path});
}

// With UntilClicked the second click stops the animation where clickStartsAndPublishes() sees a
// restart.
void TestAnimations::untilClickedClickStops()
{
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    BSmartAnimation *animation = animate(path, BSmartAnimation::Spin, BSmartAnimation::Clockwise,
                                         BSmartAnimation::UntilClicked, BSmartAnimation::Click);
    QSignalSpy published(controller, &ViewController::documentUpdate);
    QVERIFY(controller->startAnimations({path}, BSmartAnimation::Click));
    QVERIFY(animation->isRunning());
    // True is returned for a stop as well as for a start, so the result alone does not tell
    // whether the animation is running now.
    QVERIFY(controller->startAnimations({path}, BSmartAnimation::Click));
    QVERIFY(!animation->isRunning());
    const BProperties stop = published.last().at(0).value<BPropertiesList>().first();
    QCOMPARE(stop.value(QStringLiteral("startSmartAnimation")), QStringLiteral("0"));
    // The settings travel with a start record alone; a stop needs just the object and the "0".
    QVERIFY(!stop.contains(QStringLiteral("smartAnimationOptions")));
}

void TestAnimations::pageEntryIsNotStartedByClick()
{
    BPath *once = addPath(QRectF(0, 0, 40, 40));
    animate(once, BSmartAnimation::Grow, BSmartAnimation::NoDirection, BSmartAnimation::Once,
            BSmartAnimation::PageEntry);
    BPath *untilClicked = addPath(QRectF(50, 0, 40, 40));
    BSmartAnimation *looping
            = animate(untilClicked, BSmartAnimation::Shrink, BSmartAnimation::NoDirection,
                      BSmartAnimation::UntilClicked, BSmartAnimation::PageEntry);
    QSignalSpy published(controller, &ViewController::documentUpdate);
    LogCapture log;
    // Both objects wait for PageEntry, so a click matches neither. The result is false, and no
    // empty update is published.
    QVERIFY(!controller->startAnimations({once, untilClicked}, BSmartAnimation::Click));
    QVERIFY(log.contains(QStringLiteral("animation trigger is different:")));
    QCOMPARE(published.count(), 0);
    QVERIFY(!looping->isRunning());

    // Running after its page was shown, it stops on a click and peers are told.
    QVERIFY(controller->startAnimations({untilClicked}, BSmartAnimation::PageEntry));
    QVERIFY(looping->isRunning());
    // The trigger has to match for a start but not for this stop: a running UntilClicked animation
    // ends on a click even though its own trigger is PageEntry.
    QVERIFY(controller->startAnimations({untilClicked}, BSmartAnimation::Click));
    QVERIFY(!looping->isRunning());
    QCOMPARE(published.last().at(0).value<BPropertiesList>().first().value(
                     QStringLiteral("startSmartAnimation")),
             QStringLiteral("0"));
}

// Walks through the reasons for a refusal in turn: no object, no animation, an animation of NoType
// and a flight without a direction. The first three are told apart by their log text.
void TestAnimations::startRecordOnlyAfterStart()
{
    // Filled in by a start that succeeds. It is handed to all four calls below and has to be empty
    // after the last.
    BProperties record;
    LogCapture log;
    QVERIFY(!controller->startAnimation(nullptr, BSmartAnimation::Click, record));
    QVERIFY(log.contains(QStringLiteral("object is null")));
    BPath *plain = addPath(QRectF(0, 0, 40, 40));
    QVERIFY(!controller->startAnimation(plain, BSmartAnimation::Click, record));
    QVERIFY(log.contains(QStringLiteral("animation is null")));
    animate(plain, BSmartAnimation::NoType, BSmartAnimation::NoDirection, BSmartAnimation::Once,
            BSmartAnimation::Click);
    QVERIFY(!controller->startAnimation(plain, BSmartAnimation::Click, record));
    QVERIFY(log.contains(QStringLiteral("animation type is NoType")));

    // A flight without a direction cannot start, so no start record goes out.
    BPath *path = addPath(QRectF(50, 0, 40, 40));
    animate(path, BSmartAnimation::FlyIn, BSmartAnimation::NoDirection,
            BSmartAnimation::UntilClicked, BSmartAnimation::PageEntry);
    QSignalSpy published(controller, &ViewController::documentUpdate);
    QVERIFY(!controller->startAnimation(path, BSmartAnimation::Click, record));
    QVERIFY(record.isEmpty());
    // The click above does not match the PageEntry trigger either. Here the trigger matches, so
    // the missing direction is what is left to refuse the start.
    QVERIFY(!controller->startAnimations({path}, BSmartAnimation::PageEntry));
    QCOMPARE(published.count(), 0);
}

void TestAnimations::localSettingsAreOneUndoStep()
{
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    // Records the path itself as the first step, so the two settings changes take places 1 and 2
    // on the stack.
    controller->requestObjectPropertiesChanged(path);
    QUndoStack *stack = document()->undoStack();
    QCOMPARE(stack->count(), 1);

    BSmartAnimation *animation = animate(path, BSmartAnimation::FlyIn, BSmartAnimation::Left,
                                         BSmartAnimation::Once, BSmartAnimation::Click);
    // The new settings are already on the animation when the step is recorded. The text holds the
    // same five settings as numbers, separated by semicolons.
    controller->addSmartAnimationUndo(path->objectId(), QStringLiteral("4;1;0;2;9"));
    animation->setAnimation(BSmartAnimation::Spin, BSmartAnimation::Clockwise,
                            BSmartAnimation::Fast, BSmartAnimation::Twice,
                            BSmartAnimation::PageEntry);
    controller->addSmartAnimationUndo(path->objectId(), QStringLiteral("8;2;1;3;15"));
    QCOMPARE(stack->count(), 3);
    QCOMPARE(stack->text(1), QStringLiteral("Object animation changed"));
    QCOMPARE(stack->text(2), QStringLiteral("Object animation changed"));

    // One undo brings back the flight exactly; the next one no animation at all.
    QVERIFY(document()->undo());
    // Fetched again from the path after undo and redo, so the checks do not depend on the
    // animation object staying the same one.
    auto *current = dynamic_cast<BSmartAnimation *>(path->animation());
    QCOMPARE(current->type(), BSmartAnimation::FlyIn);
    QCOMPARE(current->direction(), BSmartAnimation::Left);
    QCOMPARE(current->trigger(), BSmartAnimation::Click);
    QVERIFY(document()->undo());
    // The path still has an animation object after the second undo; "no animation" is expressed by
    // its type, NoType, and not by a null pointer.
    QCOMPARE(dynamic_cast<BSmartAnimation *>(path->animation())->type(), BSmartAnimation::NoType);
    QCOMPARE(stack->index(), 1);
    QVERIFY(document()->redo());
    QVERIFY(document()->redo());
    current = dynamic_cast<BSmartAnimation *>(path->animation());
    QCOMPARE(current->type(), BSmartAnimation::Spin);
    QCOMPARE(current->repeat(), BSmartAnimation::Twice);
}

void TestAnimations::settingsFormPublishesAndRecords()
{
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    path->setFlag(QGraphicsItem::ItemIsSelectable);
    controller->requestObjectPropertiesChanged(path);
    controller->selection()->addObject(path, false);
    QSignalSpy actions(controller, &ViewController::animationAction);
    // Opens one form for the selected object and empties the selection.
    controller->itemSmartAnimation();
    const QList<SmartAnimationSettingsForm *> forms
            = window->findChildren<SmartAnimationSettingsForm *>();
    QCOMPARE(forms.size(), 1);
    QVERIFY(controller->selection()->selectedObjects().isEmpty());
    // The value of the type is used as the index in the box, so the entries have to keep the order
    // of the enum.
    forms.first()->typeBox()->setCurrentIndex(BSmartAnimation::Grow);
    forms.first()->finish();

    QCOMPARE(actions.count(), 1);
    QCOMPARE(actions.first().at(0).toString(), QStringLiteral("animationObjectCreate"));
    // The message is the object's id, a "#" and the five settings. The receiving side is covered
    // by incomingSettingsAreNotSentBack(), where several ids are joined by ";" in front of the
    // "#".
    QCOMPARE(actions.first().at(1).toString(), path->objectId() + QStringLiteral("#7;1;0;2;0"));
    QUndoStack *stack = document()->undoStack();
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->text(1), QStringLiteral("Object animation changed"));
    QCOMPARE(dynamic_cast<BSmartAnimation *>(path->animation())->type(), BSmartAnimation::Grow);
    QVERIFY(document()->undo());
    QCOMPARE(dynamic_cast<BSmartAnimation *>(path->animation())->type(), BSmartAnimation::NoType);
    // The form is deleted later, through the event loop. The test does not return to that loop
    // before the check, so the pending deletion is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->findChildren<SmartAnimationSettingsForm *>().isEmpty());
}

void TestAnimations::incomingSettingsAreNotSentBack()
{
    BPath *a = addPath(QRectF(0, 0, 40, 40));
    BPath *b = addPath(QRectF(50, 0, 40, 40));
    QSignalSpy forwarded(controller, &ViewController::animationAction);
    QSignalSpy done(controller, &ViewController::doneProcessingIncomingMessage);

    // Four settings instead of five: the whole message is dropped, with no animation made, no undo
    // step and no acknowledgement.
    controller->onAnimationAction(QStringLiteral("animationObjectCreate"),
                                  a->objectId() + QStringLiteral("#4;1;0;2"), {});
    QVERIFY(!a->animation());
    QCOMPARE(done.count(), 0);
    QCOMPARE(document()->undoStack()->count(), 0);

    controller->onAnimationAction(
            QStringLiteral("animationObjectCreate"),
            a->objectId() + QLatin1Char(';') + b->objectId() + QStringLiteral("#4;1;0;2;9"), {});
    QCOMPARE(done.count(), 1);
    // Settings that came from a peer must not go out again, or the peer would get its own message
    // back.
    QCOMPARE(forwarded.count(), 0);
    for (BPath *path : {a, b}) {
        auto *animation = dynamic_cast<BSmartAnimation *>(path->animation());
        QVERIFY(animation);
        QCOMPARE(animation->type(), BSmartAnimation::FlyIn);
        QCOMPARE(animation->speed(), BSmartAnimation::Normal);
        QCOMPARE(animation->trigger(), BSmartAnimation::Click);
        QCOMPARE(animation->repeat(), BSmartAnimation::Once);
        QCOMPARE(animation->direction(), BSmartAnimation::Left);
    }
    // One message gives one step, however many objects it names: here two paths and a single undo.
    QCOMPARE(document()->undoStack()->count(), 1);
    QVERIFY(document()->undo());
    QCOMPARE(dynamic_cast<BSmartAnimation *>(a->animation())->type(), BSmartAnimation::NoType);
}

void TestAnimations::peerReplayActions()
{
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    path->setAnimationCreationTime(400);
    controller->requestObjectPropertiesChanged(path);
    path->setTransform(QTransform::fromTranslate(30, 30));
    // The path is recorded once as drawn and once after the move, which gives the replay its two
    // steps.
    controller->requestObjectPropertiesChanged(path);

    QSignalSpy forwarded(controller, &ViewController::animationAction);
    QSignalSpy done(controller, &ViewController::doneProcessingIncomingMessage);
    // Without a replay the controls are ignored but still acknowledged.
    controller->onAnimationAction(QStringLiteral("animationStart"), QString(), {});
    QVERIFY(!controller->replayAnimation());
    controller->onAnimationAction(QStringLiteral("animationCreate"), QString(), {});
    BObjectAnimation *replay = controller->replayAnimation();
    QVERIFY(replay);
    QCOMPARE(replay->stepCount(), 2);

    LogCapture log;
    controller->onAnimationAction(QStringLiteral("animationSpeedMultiplier"), QStringLiteral("2"),
                                  {});
    QCOMPARE(replay->speedMultiplier(), 2.0);
    // Text that is not a number sets the speed back to 1.0; the 2.0 from the call before is not
    // kept.
    controller->onAnimationAction(QStringLiteral("animationSpeedMultiplier"),
                                  QStringLiteral("fast"), {});
    QCOMPARE(replay->speedMultiplier(), 1.0);
    QVERIFY(log.contains(QStringLiteral("Animation speed parsing error, got:")));
    controller->onAnimationAction(QStringLiteral("animationLoop"), QStringLiteral("-1"), {});
    QCOMPARE(replay->loop(), -1);
    controller->onAnimationAction(QStringLiteral("animationStart"), QString(), {});
    QVERIFY(replay->isRunning());
    controller->onAnimationAction(QStringLiteral("animationPause"), QString(), {});
    QVERIFY(replay->isPaused());
    controller->onAnimationAction(QStringLiteral("animationClose"), QString(), {});
    // The replay is gone from here on, so the pointer fetched above must not be used any more.
    QVERIFY(!controller->replayAnimation());
    // Closing leaves the path at its final place, although the replay was paused partway.
    QCOMPARE(path->transform(), QTransform::fromTranslate(30, 30));
    // One acknowledgement for each of the eight actions sent: start, create, two speeds, loop,
    // start, pause and close. The start that found no replay and the speed that could not be read
    // are among them.
    QCOMPARE(done.count(), 8);
    QCOMPARE(forwarded.count(), 0);
}

void TestAnimations::replayOfNothingCreatesNothing()
{
    QSignalSpy actions(controller, &ViewController::animationAction);
    QSignalSpy blocked(controller, &ViewController::setBlockUi);
    // The page is empty and nothing is selected. The interface must not be blocked here, since
    // there would be no bar whose close button could free it again.
    controller->itemReplay();
    QCOMPARE(actions.count(), 0);
    QCOMPARE(blocked.count(), 0);
    QVERIFY(window->findChildren<ReplayWidget *>().isEmpty());
}

void TestAnimations::pageReplayBlocksUntilClosed()
{
    BPath *path = addPath(QRectF(0, 0, 40, 40));
    controller->requestObjectPropertiesChanged(path);
    QSignalSpy actions(controller, &ViewController::animationAction);
    QSignalSpy blocked(controller, &ViewController::setBlockUi);
    // The bar is placed over a menu bar that is shown; here the touch bar along the top.
    QWidget touchBar(window.get());
    touchBar.setGeometry(0, 0, window->width(), 60);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    controller->_modernMenu = &touchBar;
    controller->showPageReplay();
    // Taken back before the first check, because a failing one returns at once and would leave the
    // controller pointing to a local widget.
    controller->_modernMenu = nullptr;
    QCOMPARE(blocked.count(), 1);
    QVERIFY(blocked.first().at(0).toBool());
    QCOMPARE(actions.count(), 1);
    QCOMPARE(actions.first().at(0).toString(), QStringLiteral("animationCreate"));
    QVERIFY(!actions.first().at(2).value<BPropertiesList>().isEmpty());

    const QList<ReplayWidget *> bars = window->findChildren<ReplayWidget *>();
    QCOMPARE(bars.size(), 1);
    ReplayWidget *bar = bars.first();
    QCOMPARE(bar->x(), static_cast<int>(window->width() * 0.5 - bar->width() * 0.5));
    // The bar is centred across the window and keeps half its own height free below. A bar 40 high
    // in a window 600 high sits at y 540 and ends at 580.
    QCOMPARE(bar->y(), static_cast<int>(window->height() - 1.5 * bar->height()));
    bar->speedClicked();
    QCOMPARE(actions.last().at(0).toString(), QStringLiteral("animationSpeedMultiplier"));
    // The first press goes from the starting speed to "2", the same text that peerReplayActions()
    // feeds in from the other side.
    QCOMPARE(actions.last().at(1).toString(), QStringLiteral("2"));
    bar->closeClicked();
    QCOMPARE(actions.last().at(0).toString(), QStringLiteral("animationClose"));
    // Blocking and unblocking use the same signal, true when the bar opens and false when it
    // closes, so the two have to come in pairs.
    QCOMPARE(blocked.count(), 2);
    QVERIFY(!blocked.last().at(0).toBool());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->findChildren<ReplayWidget *>().isEmpty());
}

void TestAnimations::studentRoleChangeDoesNothing()
{
    addPath(QRectF(0, 0, 40, 40));
    QSignalSpy published(controller, &ViewController::documentUpdate);
    QSignalSpy done(controller, &ViewController::doneProcessingIncomingMessage);
    // The path was added before the spies were made; the checks below cover publishing,
    // acknowledgement, undo and the modified flag.
    controller->studentRoleChanged(Nelv::Role(2));
    QCOMPARE(published.count(), 0);
    QCOMPARE(done.count(), 0);
    QCOMPARE(document()->undoStack()->count(), 0);
    QVERIFY(!documents->isDocumentModified());
}

void TestAnimations::mindMapRecordsReachTheRegistry()
{
    const QString pageId = document()->currentPage()->id();
    const BProperties record{{QStringLiteral("objectId"), QStringLiteral("map1")},
                             {QStringLiteral("objectType"), QStringLiteral("T_MINDMAP")},
                             {QStringLiteral("pageId"), pageId},
                             {QStringLiteral("MinMapChilds"), QString()}};
    // The record has an empty list of children, and the map is registered all the same, with its
    // page taken from the record. It counts as one undo step.
    controller->onDocumentUpdate({record}, false);
    MindMap *map = controller->getMindMapManager()->mindMap(QStringLiteral("map1"));
    QVERIFY(map);
    QCOMPARE(map->pageId(), pageId);
    QCOMPARE(document()->undoStack()->count(), 1);

    // A full document update starts the registry afresh.
    controller->requestFullDocumentPropertyChanged();
    // Looked up by id again; the map pointer from above is not used after the registry was
    // emptied.
    QVERIFY(!controller->getMindMapManager()->mindMap(QStringLiteral("map1")));
}

void TestAnimations::changedNodePublishesItsMap()
{
    auto *node = new BMindMap(QString());
    node->setNodeData(QSharedPointer<MindMapNodeData>::create());
    node->setMindMapId(QStringLiteral("map2"));
    document()->currentPage()->addObject(node);
    // The map is created after its node is on the page and is not told about it. It finds the node
    // by the mind map id they share and takes the current page as its own.
    MindMap *map = controller->createMindMap(QStringLiteral("map2"), QString());
    QCOMPARE(map->pageId(), document()->currentPage()->id());
    QCOMPARE(map->nodes(), BObjectList{node});
    QSignalSpy published(controller, &ViewController::documentUpdate);
    controller->requestObjectPropertiesChanged(node);
    QCOMPARE(published.count(), 1);
    const auto records = published.first().at(0).value<BPropertiesList>();
    // The changed node brings the record of its map along in the same update. The map's record
    // comes last and names the node as its child.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.last().value(QStringLiteral("objectType")), QStringLiteral("T_MINDMAP"));
    QCOMPARE(records.last().value(QStringLiteral("MinMapChilds")), node->objectId());

    // A node that leaves its page leaves its map too.
    document()->currentPage()->removeObject(node, true);
    QVERIFY(!controller->getMindMapManager()->findMindMap(node));
}

TAVRIN_TEST_MAIN(TestAnimations)
#include "tst_animations.moc"
