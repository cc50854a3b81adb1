/*
 * Turns a page's undo history into a timed replay and checks the steps, the playback and the bar
 * that controls it. init() records two edits as separate undo commands, and extractChanges() makes
 * one animation from each and puts them in a sequential group. Tests read those steps, run single
 * steps by hand, or click through ReplayWidget, which passes its clicks on as animationAction
 * signals. Changes must be extracted before start(), and closing a replay has to bring the page
 * back to its final state.
 */
#include "objects/bobjectanimation.h"

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/bpropertyanimation.h"
#include "objects/replaywidget.h"
#include "records/recordcodec.h"
#include "records/toolselection.h"

#include <QImage>
#include <QSequentialAnimationGroup>
#include <QSignalSpy>
#include <QUndoStack>

#include <limits>

// A page replay and its bar, built from a small history: a stroke drawn, then moved.
class TestPageReplay : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stepsFollowTheHistory();
    void textStepPassesThroughItsStates();
    void penWidthStep();
    void speedKeepsThePosition();
    void closingLeavesTheFinalState();
    void replayWithoutHistoryGoesAway();
    void barSpeedCycle();
    void barCloseStopsThenCloses();
    void barWithoutStepsIsDisabled();
    void oddSpeedMultipliersAreIgnored_data();
    void oddSpeedMultipliersAreIgnored();
    void barIconsStandOut();

private:
    std::unique_ptr<BDocument> document;
    // Handed to the page in init() and never deleted by a test, so use it only while document is
    // alive.
    BPath *path = nullptr;
    // The transform after the second edit, and so the one a finished or closed replay must leave
    // on the path.
    QTransform moved;
};

void TestPageReplay::init()
{
    document = std::make_unique<BDocument>(BDocument::BoardDocument);
    BPage *page = document->currentPage();
    path = new BPath(ToolSelection::T_PEN_PEN);
    QPainterPath shape;
    shape.moveTo(0, 0);
    shape.lineTo(40, 0);
    shape.lineTo(40, 40);
    path->setPath(shape, false);
    page->addObject(path);
    // The stroke's drawing time in milliseconds, which the tests expect back as the length of its
    // replay step.
    path->setAnimationCreationTime(1200);

    auto *draw = new BObjectListUndo(QStringLiteral("draw"));
    // The command goes onto the stack while still empty; its document and its undo point are
    // filled in afterwards.
    QVERIFY(document->pushUndoCommand(draw));
    draw->setDocument(document.get());
    const BProperties created = path->properties(0);
    // The state before the edit comes first and the state after it second; the replay gets its
    // start and end values from such pairs.
    draw->createUndoPoint({path->takeUndoProperties()}, {created});

    moved = QTransform::fromTranslate(100, 50);
    // Moved only after the first undo point is complete, so the second command records the move
    // alone and becomes a step of its own.
    path->setTransform(moved);
    auto *move = new BObjectListUndo(QStringLiteral("move"));
    QVERIFY(document->pushUndoCommand(move));
    move->setDocument(document.get());
    const BProperties after = path->properties(0);
    move->createUndoPoint({path->takeUndoProperties()}, {after});
}

void TestPageReplay::cleanup()
{
    // Replays that are local to a test are already gone here, so they never outlive the page they
    // work on.
    document.reset();
}

void TestPageReplay::stepsFollowTheHistory()
{
    BObjectAnimation replay(document->currentPage(), nullptr);
    // The empty list sets no limit on the objects; closingLeavesTheFinalState() passes an id
    // instead.
    replay.extractChanges(document->undoStack(), {});
    QCOMPARE(replay.stepCount(), 2);
    // The group hands out plain QAbstractAnimation pointers, so this cast relies on each step
    // being a BPropertyAnimation.
    const auto *draw = static_cast<BPropertyAnimation *>(replay.group()->animationAt(0));
    QCOMPARE(draw->propertyName(), QStringLiteral("path"));
    // The stroke replays in the time it took to draw.
    QCOMPARE(draw->duration(), 1200);
    const auto *move = static_cast<BPropertyAnimation *>(replay.group()->animationAt(1));
    QCOMPARE(move->propertyName(), QStringLiteral("transform"));
    QCOMPARE(move->endValue().value<QTransform>(), moved);

    const BPropertiesList records = replay.animationProperties();
    // One record for the initial conditions, then one for each of the two steps.
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.first().value(QStringLiteral("initialConditions")), QStringLiteral("1"));
    QCOMPARE(records.at(1).value(QStringLiteral("propertyName")), QStringLiteral("path"));
    QCOMPARE(records.at(1).value(QStringLiteral("animationDuration")), QStringLiteral("1200"));
}

void TestPageReplay::textStepPassesThroughItsStates()
{
    // Text states are stored compressed and in base64. That alphabet has no # sign, so it can
    // separate the states.
    const QString first = QString::fromLatin1(qCompress(QByteArrayLiteral("<p>a</p>")).toBase64());
    const QString second
            = QString::fromLatin1(qCompress(QByteArrayLiteral("<p>ab</p>")).toBase64());
    BPropertyAnimation step(QStringLiteral("t"), QStringLiteral("htmlText"), QStringLiteral("x"),
                            QStringLiteral("abc"), 0, first + QLatin1Char('#') + second);
    QVERIFY(step.parseValues(false));
    const QStringList states = step.htmlStates();
    // The start text, the two stored states and the end text three times make six; the repeats
    // keep the finished text in view for a while.
    QCOMPARE(states.size(), 6);
    // The stored state is a bare paragraph, but the step wraps it in a complete rich-text
    // document.
    QVERIFY(states.at(1).contains(QStringLiteral("<p>a</p></body></html>")));
    QVERIFY(states.at(1).contains(QStringLiteral("qrichtext")));
    QCOMPARE(states.mid(3), (QStringList{"abc", "abc", "abc"}));
    // The step was given a duration of 0 and works out its own: 480 for six states is 80 each.
    QCOMPARE(step.duration(), 480);

    // A state whose header claims an enormous size is dropped instead of allocated.
    QByteArray hostile = qCompress(QByteArrayLiteral("<p>z</p>"));
    // qCompress() puts the unpacked length in front as four big-endian bytes. Changing the first
    // turns 8 into 0x7f000008, a claim of about 2 GB.
    hostile[0] = char(0x7f);
    BPropertyAnimation bad(QStringLiteral("t"), QStringLiteral("htmlText"), QStringLiteral("x"),
                           QStringLiteral("y"), 0, QString::fromLatin1(hostile.toBase64()));
    LogCapture log;
    // Losing one state does not fail the step: the start text and the three end texts remain,
    // which makes four.
    QVERIFY(bad.parseValues(false));
    QVERIFY(log.contains(QStringLiteral("Animation text state too large")));
    QCOMPARE(bad.htmlStates().size(), 4);
}

void TestPageReplay::penWidthStep()
{
    QPen thin(Qt::black, 2);
    QPen thick(Qt::black, 6);
    BPropertyAnimation step(QStringLiteral("p"), QStringLiteral("pen"), penToBase64(thin),
                            penToBase64(thick), 400);
    QVERIFY(step.parseValues(false));
    QList<int> widths;
    for (int time : {100, 200, 300}) {
        // Setting the time by hand moves the step without starting it, so no event loop or real
        // clock is involved.
        step.setCurrentTime(time);
        widths.append(step.currentValue().toInt());
    }
    // The width grows from 2 to 6 over 400 ms, so at 100 ms it is 2 + 4 * 100 / 400 = 3. The
    // animated value is the width, not a whole pen.
    QCOMPARE(widths, (QList<int>{3, 4, 5}));
    // The same pen is nothing to animate.
    BPropertyAnimation same(QStringLiteral("p"), QStringLiteral("pen"), penToBase64(thin),
                            penToBase64(thin), 400);
    // A false result means the two values do not differ, so there is no step to play.
    QVERIFY(!same.parseValues(false));
}

void TestPageReplay::speedKeepsThePosition()
{
    BObjectAnimation replay(document->currentPage(), nullptr);
    replay.extractChanges(document->undoStack(), {});
    replay.start();
    QVERIFY(replay.isRunning());
    // Pausing first stops the clock from moving the position away from the 600 ms set next.
    replay.pause();
    replay.group()->setCurrentTime(600);
    auto *draw = static_cast<BPropertyAnimation *>(replay.group()->animationAt(0));
    QCOMPARE(draw->currentTime(), 600);
    replay.setSpeedMultiplier(2);
    QCOMPARE(draw->duration(), 600);
    // Half of the stroke was done at 600 of 1200 ms, so after the change it must still be half,
    // 300 of 600 ms. The tolerance allows for rounding to whole milliseconds.
    QVERIFY(qAbs(draw->currentTime() - 300) <= 1);
    replay.setSpeedMultiplier(0.5);
    // The multiplier applies to the original length, not the current one: 1200 / 0.5 gives 2400,
    // while 600 / 0.5 would give 1200.
    QCOMPARE(draw->duration(), 2400);
    QVERIFY(qAbs(draw->currentTime() - 1200) <= 2);
}

void TestPageReplay::closingLeavesTheFinalState()
{
    BObjectAnimation replay(document->currentPage(), nullptr);
    replay.extractChanges(document->undoStack(), {path->objectId()});
    replay.start();
    // Playing starts from the first recorded state, hidden until the stroke is drawn.
    QCOMPARE(path->transform(), QTransform());
    replay.stop();
    // Called after stop(), so that no running step can write over the restored values.
    replay.restoreFinalSettings();
    QCOMPARE(path->transform(), moved);
    QVERIFY(path->isVisible());
}

void TestPageReplay::replayWithoutHistoryGoesAway()
{
    BDocument empty(BDocument::BoardDocument);
    // Allocated on the heap because the replay deletes itself when it cannot start; the QPointer
    // turns null once that has happened.
    QPointer<BObjectAnimation> replay = new BObjectAnimation(empty.currentPage(), nullptr);
    replay->extractChanges(empty.undoStack(), {});
    // toBeDeleted is emitted inside start(), so the spy must be listening before the call.
    QSignalSpy going(replay.data(), &BObjectAnimation::toBeDeleted);
    LogCapture log;
    replay->start();
    QCOMPARE(going.count(), 1);
    QVERIFY(log.contains(QStringLiteral("Could not start an animation! Page:")));
    // No event loop runs here, so the pending deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(replay.isNull());
}

void TestPageReplay::barSpeedCycle()
{
    auto *replay = new BObjectAnimation(document->currentPage(), nullptr);
    replay->extractChanges(document->undoStack(), {});
    ReplayWidget bar(replay, nullptr);
    // The bar becomes the replay's parent and deletes it, which is why the test creates it with
    // new and never frees it.
    QCOMPARE(replay->parent(), &bar);
    // The signal is overloaded, so qOverload has to pick the version with two strings.
    QSignalSpy actions(&bar, qOverload<QString, QString>(&ReplayWidget::animationAction));
    QStringList values;
    for (int i = 0; i < 5; ++i)
        bar.speedClicked();
    for (const QList<QVariant> &action : qAsConst(actions)) {
        QCOMPARE(action.at(0).toString(), QStringLiteral("animationSpeedMultiplier"));
        values.append(action.at(1).toString());
    }
    // Starting from 1, the speed doubles up to 4, wraps round to 0.25 and is back at 1 after five
    // clicks.
    QCOMPARE(values, (QStringList{"2", "4", "0.25", "0.5", "1"}));
    QCOMPARE(replay->speedMultiplier(), 1.0);

    // During playback the speed change pauses and starts again around it.
    actions.clear();
    bar.playClicked();
    QVERIFY(replay->isRunning());
    // Clears the start reported by playClicked(), so that only the speed click's own actions are
    // compared.
    actions.clear();
    bar.speedClicked();
    QStringList order;
    for (const QList<QVariant> &action : qAsConst(actions))
        order.append(action.at(0).toString());
    QCOMPARE(order, (QStringList{"animationPause", "animationSpeedMultiplier", "animationStart"}));
    QVERIFY(replay->isRunning());

    // The replay's own end stops the bar without telling anybody.
    actions.clear();
    emit replay->animationFinished();
    QVERIFY(bar.stopButton()->isChecked());
    // Reporting a stop here would look like a click by the user, though the replay ended by
    // itself.
    QCOMPARE(actions.count(), 0);
}

void TestPageReplay::barCloseStopsThenCloses()
{
    auto *replay = new BObjectAnimation(document->currentPage(), nullptr);
    replay->extractChanges(document->undoStack(), {});
    // Created with new because closing deletes the bar; one on the stack would be destroyed twice.
    auto *bar = new ReplayWidget(replay, nullptr);
    QPointer<ReplayWidget> guard(bar);
    QSignalSpy actions(bar, qOverload<QString, QString>(&ReplayWidget::animationAction));
    QSignalSpy closing(bar, &ReplayWidget::aboutToClose);
    bar->show();
    bar->playClicked();
    bar->closeClicked();
    // The play click reports the first action, and the close click the other two, stop before
    // close.
    QCOMPARE(actions.count(), 3);
    QCOMPARE(actions.at(1).at(0).toString(), QStringLiteral("animationStop"));
    QCOMPARE(actions.at(2).at(0).toString(), QStringLiteral("animationClose"));
    QCOMPARE(closing.count(), 1);
    // Closing in the middle of playback must still put the path at its final place, not leave it
    // half-way through a step.
    QCOMPARE(path->transform(), moved);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestPageReplay::barWithoutStepsIsDisabled()
{
    BDocument empty(BDocument::BoardDocument);
    auto *replay = new BObjectAnimation(empty.currentPage(), nullptr);
    replay->extractChanges(empty.undoStack(), {});
    ReplayWidget bar(replay, nullptr);
    QVERIFY(!bar.playButton()->isEnabled());
    QVERIFY(!bar.stopButton()->isEnabled());
    QVERIFY(!bar.speedButton()->isEnabled());
    QVERIFY(!bar.loopButton()->isEnabled());
    // Closing must stay possible, or a bar with nothing to play could not be dismissed.
    QVERIFY(bar.closeButton()->isEnabled());
    // Nothing is lit that could suggest a replay is ready to run.
    QVERIFY(!bar.stopButton()->isChecked());
}

void TestPageReplay::oddSpeedMultipliersAreIgnored_data()
{
    QTest::addColumn<double>("multiplier");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.0;
    // NaN compares false with any number, so a plain test for values of zero or less would let it
    // through.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    // Infinity passes a test for positive values, yet dividing a duration by it gives zero.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void TestPageReplay::oddSpeedMultipliersAreIgnored()
{
    QFETCH(double, multiplier);
    BObjectAnimation replay(document->currentPage(), nullptr);
    replay.extractChanges(document->undoStack(), {});
    // Starting from 2 instead of the default shows that a bad value leaves the speed alone; a
    // reset to 1 would give 1200 ms and fail.
    replay.setSpeedMultiplier(2);
    auto *draw = static_cast<BPropertyAnimation *>(replay.group()->animationAt(0));
    QCOMPARE(draw->duration(), 600);
    LogCapture log;
    replay.setSpeedMultiplier(multiplier);
    QCOMPARE(replay.speedMultiplier(), 2.0);
    QCOMPARE(draw->duration(), 600);
    QVERIFY(log.contains(QStringLiteral("Replay speed multiplier ignored")));
}

void TestPageReplay::barIconsStandOut()
{
    auto *replay = new BObjectAnimation(document->currentPage(), nullptr);
    replay->extractChanges(document->undoStack(), {});
    ReplayWidget bar(replay, nullptr);
    bar.show();
    // The buttons need their final places before their geometry is read, so the test waits for the
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&bar, kConditionDeadlineMs));
    // Button geometry is used below as pixel positions in this image, which fits when one widget
    // unit is one pixel.
    const QImage shot = bar.grab().toImage();
    const QList<CustomWidget *> buttons{bar.closeButton(), bar.cameraButton(), bar.playButton(),
                                        bar.stopButton(),  bar.speedButton(),  bar.loopButton()};
    for (CustomWidget *button : buttons) {
        const QRect place = button->geometry();
        // The button's own colour, inside its circle but clear of the icon.
        const QColor background
                = shot.pixelColor(place.center() + QPoint(int(place.width() * 0.42), 0));
        // The middle three fifths of the button, where the icon is. On a button 40 pixels wide
        // this reaches 12 from the centre, while the background sample lies 16 from it, outside
        // this area.
        const QRect centre(place.center() - QPoint(place.width() * 3 / 10, place.height() * 3 / 10),
                           QSize(place.width() * 3 / 5, place.height() * 3 / 5));
        // Keeps the largest difference in lightness, darker or lighter, so a thin icon counts as
        // much as a solid one.
        int widest = 0;
        // QRect's bottom and right are the last pixels inside the rectangle, hence the inclusive
        // comparisons.
        for (int y = centre.top(); y <= centre.bottom(); ++y) {
            for (int x = centre.left(); x <= centre.right(); ++x)
                widest = qMax(widest,
                              qAbs(shot.pixelColor(x, y).lightness() - background.lightness()));
        }
        // The accent blue of a switched-on button sits half-way up the lightness range, so
        // no colour can stand out from it by more than half; a light icon comes close.
        const int wanted = button->isChecked() ? 120 : 128;
        // The loop covers six buttons, so the message gives the x position to show which one
        // failed.
        QVERIFY2(widest >= wanted, qPrintable(QStringLiteral("button at %1: %2 against %3")
                                                      .arg(place.x())
                                                      .arg(widest)
                                                      .arg(background.name())));
    }
}

TAVRIN_TEST_MAIN(TestPageReplay)
#include "tst_bobjectanimation.moc"
