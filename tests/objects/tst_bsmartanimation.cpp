/*
 * Checks how BSmartAnimation accepts settings, starts, moves or fades its object, and puts it back
 * afterwards. Most tests configure an animation with setAnimation(), start it with the matching
 * trigger, then call valueChanged() and animationFinished() themselves instead of waiting for time
 * to pass. Others check how settings are stored, copied and turned into text. Paths from
 * makePath() stay in a shared scene until the test object goes, so they outlive the animations
 * that use them; the flight test builds its own scene and view because its result depends on the
 * visible area.
 */
#include "objects/bsmartanimation.h"

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bpath.h"
#include "records/toolselection.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollBar>
#include <QtMath>

#include <memory>

class TestSmartAnimation : public QObject
{
    Q_OBJECT
private slots:
    void validity_data();
    void validity();
    void otherTriggerDoesNothing();
    void shrinkAndGrowLeaveTransformUnchanged();
    void fadeOutStaysTransparentUntilChanged();
    void randomSpinEndsWhereItStarted();
    void untilClickedStopsOnClick();
    void propertiesAndClone();
    void setAnimationKeepsPreviousOptions();
    void foreignFormatTexts();
    void flightsReachTheVisibleEdge_data();
    void flightsReachTheVisibleEdge();

private:
    BPath *makePath(int type = ToolSelection::T_PEN_PEN);
    // Declared before the owning list, so it is destroyed after it. A QGraphicsScene deletes the
    // items still in it; in the other order the paths would be deleted twice.
    QGraphicsScene scene;
    std::vector<std::unique_ptr<BPath>> paths;
};

// The caller gets a borrowed pointer. Each call adds another path, so a test doesn't inherit a
// transform or opacity set by an earlier one.
BPath *TestSmartAnimation::makePath(int type)
{
    auto *path = new BPath(ToolSelection::Tools(type));
    QPainterPath shape;
    shape.addRect(0, 0, 40, 20);
    path->setPath(shape, false);
    scene.addItem(path);
    paths.emplace_back(path);
    return path;
}

void TestSmartAnimation::validity_data()
{
    // Enum values travel as int, so the enums need no meta-type registration for the data table;
    // the test casts them back.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("valid");
    // The rows show that the direction is judged together with the type: flights need a side, a
    // flip takes an edge but not Top, and a spin refuses Left, while a fade is valid even with a
    // direction it has no use for.
    QTest::newRow("fly in clockwise")
            << int(BSmartAnimation::FlyIn) << int(BSmartAnimation::Clockwise) << false;
    QTest::newRow("fly in none") << int(BSmartAnimation::FlyIn) << int(BSmartAnimation::NoDirection)
                                 << false;
    QTest::newRow("fly out left") << int(BSmartAnimation::FlyOut) << int(BSmartAnimation::Left)
                                  << true;
    QTest::newRow("flip top") << int(BSmartAnimation::AxisFlip) << int(BSmartAnimation::Top)
                              << false;
    QTest::newRow("flip bottom edge")
            << int(BSmartAnimation::AxisFlip) << int(BSmartAnimation::BottomEdge) << true;
    QTest::newRow("spin left") << int(BSmartAnimation::Spin) << int(BSmartAnimation::Left) << false;
    QTest::newRow("fade in any") << int(BSmartAnimation::FadeIn) << int(BSmartAnimation::Left)
                                 << true;
    QTest::newRow("no type") << int(BSmartAnimation::NoType) << 0 << false;
}

void TestSmartAnimation::validity()
{
    QFETCH(int, type);
    QFETCH(int, direction);
    QFETCH(bool, valid);
    BSmartAnimation animation(makePath(), nullptr);
    animation.setAnimation(BSmartAnimation::Type(type), BSmartAnimation::Direction(direction),
                           BSmartAnimation::Normal, BSmartAnimation::Once, BSmartAnimation::Click);
    QCOMPARE(animation.isValid(), valid);
    // Created after setAnimation(), so it catches just the messages written from the start attempt
    // on.
    LogCapture log;
    // start() must return the same answer as isValid(), and an invalid animation must neither run
    // nor fail silently.
    QCOMPARE(animation.start(BSmartAnimation::Click), valid);
    QCOMPARE(animation.isRunning(), valid);
    QCOMPARE(log.contains(QStringLiteral(
                     "Can't start smart animation: BSmartAnimation object is invalid")),
             !valid);
    // Also reached when nothing was started, so stop() is called on an idle animation too.
    animation.stop();
}

void TestSmartAnimation::otherTriggerDoesNothing()
{
    BSmartAnimation animation(makePath(), nullptr);
    animation.setAnimation(BSmartAnimation::FadeIn, BSmartAnimation::NoDirection,
                           BSmartAnimation::Normal, BSmartAnimation::Once, BSmartAnimation::Click);
    LogCapture log;
    QVERIFY(!animation.start(BSmartAnimation::PageEntry));
    QVERIFY(!animation.isRunning());
    // A trigger that doesn't match is an ordinary case, so unlike an invalid animation it leaves
    // no message.
    QVERIFY(log.lines.isEmpty());
}

void TestSmartAnimation::shrinkAndGrowLeaveTransformUnchanged()
{
    for (auto type : {BSmartAnimation::Shrink, BSmartAnimation::Grow}) {
        BPath *path = makePath();
        // A transform other than identity shows that the animation restores the saved one rather
        // than simply resetting the item.
        const QTransform before = QTransform::fromTranslate(30, 10).rotate(20);
        path->setTransform(before);
        BSmartAnimation animation(path, nullptr);
        animation.setAnimation(type, BSmartAnimation::NoDirection, BSmartAnimation::Fast,
                               BSmartAnimation::Once, BSmartAnimation::Click);
        QVERIFY(animation.start(BSmartAnimation::Click));
        // Half-way the item is scaled about its centre.
        animation.valueChanged(type == BSmartAnimation::Shrink ? 0.5 : 2.0);
        QVERIFY(path->transform() != before);
        // Called directly in place of the end of the run. With Once, a single call ends the
        // animation.
        animation.animationFinished();
        QVERIFY(!animation.isRunning());
        QCOMPARE(path->transform(), before);
    }
}

void TestSmartAnimation::fadeOutStaysTransparentUntilChanged()
{
    BPath *path = makePath();
    // An opacity other than 1 lets the last check tell the saved value from plain full visibility.
    path->setOpacity(0.8);
    BSmartAnimation animation(path, nullptr);
    animation.setAnimation(BSmartAnimation::FadeOut, BSmartAnimation::NoDirection,
                           BSmartAnimation::Normal, BSmartAnimation::None, BSmartAnimation::Click);
    QVERIFY(animation.start(BSmartAnimation::Click));
    animation.animationFinished();
    QCOMPARE(path->opacity(), 0.0);

    // Starting it again first makes the object visible with its saved opacity.
    QVERIFY(animation.start(BSmartAnimation::Click));
    animation.stop();
    // Makes the object transparent again whatever stop() left behind, so the 0.8 below can come
    // only from setAnimation().
    animation.valueChanged(0.0);
    QCOMPARE(path->opacity(), 0.0);
    animation.setAnimation(BSmartAnimation::FadeIn, BSmartAnimation::NoDirection,
                           BSmartAnimation::Normal, BSmartAnimation::None, BSmartAnimation::Click);
    // Choosing new settings is enough to bring the saved opacity back; no start is needed.
    QVERIFY(qFuzzyCompare(path->opacity(), 0.8));
}

void TestSmartAnimation::randomSpinEndsWhereItStarted()
{
    BPath *path = makePath();
    BSmartAnimation animation(path, nullptr);
    animation.setAnimation(BSmartAnimation::Random, BSmartAnimation::Clockwise,
                           BSmartAnimation::Normal, BSmartAnimation::None, BSmartAnimation::Click);
    QVERIFY(animation.start(BSmartAnimation::Click));
    const double angle = animation.randomAngle();
    // The stop is one of the 71 multiples of 5 from 5 to 355, so it is never 0 or a full turn.
    QVERIFY(angle >= 5 && angle <= 355);
    QCOMPARE(std::fmod(angle, 5.0), 0.0);
    animation.animationFinished();
    // -1 stands for no angle drawn, a value outside the range of real stops.
    QCOMPARE(animation.randomAngle(), -1.0);
    // The spin draws a new stop each run, and the object stands as it stood before.
    QVERIFY(path->transform().isIdentity());
}

void TestSmartAnimation::untilClickedStopsOnClick()
{
    BPath *path = makePath();
    BSmartAnimation animation(path, nullptr);
    animation.setAnimation(BSmartAnimation::Spin, BSmartAnimation::Clockwise,
                           BSmartAnimation::Normal, BSmartAnimation::UntilClicked,
                           BSmartAnimation::Click);
    QVERIFY(animation.start(BSmartAnimation::Click));
    // Leaves the object turned by 90 degrees, so the click has something to undo.
    animation.valueChanged(90.0);
    animation.itemClicked();
    QVERIFY(!animation.isRunning());
    QCOMPARE(path->transform(), QTransform());
}

void TestSmartAnimation::propertiesAndClone()
{
    BSmartAnimation animation(makePath(), nullptr);
    // Stored settings are numbers written as text. The checks below fix their meaning: type 9 is
    // Random, direction 16 is CounterClockwise and trigger 1 is PageEntry. Changing an enum value
    // would change how saved settings are read.
    animation.setProperties({{QStringLiteral("smartType"), QStringLiteral("9")},
                             {QStringLiteral("smartDirection"), QStringLiteral("16")},
                             {QStringLiteral("smartSpeed"), QStringLiteral("2")},
                             {QStringLiteral("smartTrigger"), QStringLiteral("1")},
                             {QStringLiteral("smartRepeat"), QStringLiteral("6")},
                             {QStringLiteral("smartAnimationOptions"), QStringLiteral("45.0")}});
    QCOMPARE(animation.type(), BSmartAnimation::Random);
    QCOMPARE(animation.direction(), BSmartAnimation::CounterClockwise);
    QCOMPARE(animation.trigger(), BSmartAnimation::PageEntry);
    QCOMPARE(animation.randomAngle(), 45.0);
    QCOMPARE(animation.properties().value(QStringLiteral("smartRepeat")), QStringLiteral("6"));

    // The caller owns the clone. It has the same settings but no object, and the angle is not
    // taken over.
    std::unique_ptr<BSmartAnimation> copy(animation.clone());
    // Equal properties despite angles of 45 and -1 mean that properties() doesn't reveal the drawn
    // angle.
    QCOMPARE(copy->properties(), animation.properties());
    QVERIFY(!copy->object());
    QCOMPARE(copy->randomAngle(), -1.0);

    // The angle is kept only for a random spin.
    animation.setProperties({{QStringLiteral("smartType"), QStringLiteral("8")},
                             {QStringLiteral("smartAnimationOptions"), QStringLiteral("45.0")}});
    QCOMPARE(animation.randomAngle(), -1.0);
}

void TestSmartAnimation::setAnimationKeepsPreviousOptions()
{
    BSmartAnimation animation(makePath(), nullptr);
    // Taken before the first change, so that the defaults themselves are expected as the previous
    // settings.
    const BProperties defaults = animation.properties();
    animation.setAnimation(BSmartAnimation::FlyIn, BSmartAnimation::Left, BSmartAnimation::Fast,
                           BSmartAnimation::Twice, BSmartAnimation::PageEntry);
    QCOMPARE(animation.previousProperties(), defaults);
    const BProperties flight = animation.properties();
    animation.setAnimation(BSmartAnimation::Grow, BSmartAnimation::NoDirection,
                           BSmartAnimation::Slow, BSmartAnimation::Once, BSmartAnimation::Click);
    // Just one step back is kept: the flight has replaced the defaults.
    QCOMPARE(animation.previousProperties(), flight);
}

void TestSmartAnimation::foreignFormatTexts()
{
    // These texts use codes of their own, apart from the stored properties: CounterClockwise is
    // "2" here but "16" there. The repeat text "3" is read as None.
    QCOMPARE(BSmartAnimation::repeatFromString(QStringLiteral("3")), BSmartAnimation::None);
    QCOMPARE(BSmartAnimation::repeatToString(BSmartAnimation::UntilClicked), QStringLiteral("-2"));
    // The same text "2" means a different direction for each type, so the type must be known
    // before the direction is read.
    QCOMPARE(BSmartAnimation::directionFromString(QStringLiteral("2"), BSmartAnimation::AxisFlip),
             BSmartAnimation::MiddleVertical);
    QCOMPARE(BSmartAnimation::directionFromString(QStringLiteral("2"), BSmartAnimation::FlyIn),
             BSmartAnimation::Right);
    QCOMPARE(BSmartAnimation::directionFromString(QStringLiteral("2"), BSmartAnimation::Spin),
             BSmartAnimation::CounterClockwise);
    // Text that is not a number gives a usable direction for a flight, Bottom, instead of an
    // error.
    QCOMPARE(BSmartAnimation::directionFromString(QStringLiteral("x"), BSmartAnimation::FlyOut),
             BSmartAnimation::Bottom);
    // Growing has no direction, so an empty text is written.
    QCOMPARE(BSmartAnimation::directionToString(BSmartAnimation::Left, BSmartAnimation::Grow),
             QString());
    QCOMPARE(BSmartAnimation::typeFromString(QStringLiteral("Flip around axis")),
             BSmartAnimation::AxisFlip);
    // Types are matched by name, and a text that isn't recognised gives NoType.
    QCOMPARE(BSmartAnimation::typeFromString(QStringLiteral("fade in")), BSmartAnimation::NoType);
    QCOMPARE(BSmartAnimation::typeToString(BSmartAnimation::Random), QString());
    QCOMPARE(BSmartAnimation::speedFromString(QStringLiteral("2")), BSmartAnimation::Slow);
    QCOMPARE(BSmartAnimation::triggerToString(BSmartAnimation::PageEntry), QStringLiteral("1"));
    // Made without an object: whether it can be exported is asked of the settings alone. Random
    // has no type text, as checked above, so the answer is no.
    BSmartAnimation random;
    random.setAnimation(BSmartAnimation::Random, BSmartAnimation::Clockwise,
                        BSmartAnimation::Normal, BSmartAnimation::None, BSmartAnimation::Click);
    QVERIFY(!random.isExportable());
}

// The test functions defined further down still run, because moc takes the slots from the class
// declaration.
TAVRIN_TEST_MAIN(TestSmartAnimation)
#include "tst_bsmartanimation.moc"

void TestSmartAnimation::flightsReachTheVisibleEdge_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("scroll");
    QTest::newRow("unzoomed") << 1.0 << 0;
    // At zoom 2 the viewport of 1000 by 600 pixels shows 500 by 300 scene units, and 150 pixels of
    // scrolling shift them by 75. An edge computed in pixels or without the scroll position would
    // miss.
    QTest::newRow("zoom 2, scrolled") << 2.0 << 150;
}

void TestSmartAnimation::flightsReachTheVisibleEdge()
{
    QFETCH(double, zoom);
    QFETCH(int, scroll);
    // The scene is far larger than the view, so centring and scrolling are not cut short at its
    // borders.
    QGraphicsScene board(-3000, -3000, 8000, 8000);
    QGraphicsView view(&board);
    // Without scroll bars and a frame, the viewport has the full size given to the view.
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(1000, 600);
    view.scale(zoom, zoom);
    // A hidden widget gets its resize event when it is shown, so this comes before centring.
    view.show();
    view.centerOn(500, 300);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + scroll);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + scroll);
    // Read after zooming and scrolling, since either one changes the visible part of the scene.
    const QRectF visible = view.mapToScene(view.viewport()->rect()).boundingRect();

    auto *path = new BPath(ToolSelection::T_PEN_PEN);
    QPainterPath shape;
    shape.addRect(0, 0, 40, 20);
    path->setPath(shape, false);
    board.addItem(path);
    // Declared after the scene, so the path is deleted first and leaves the scene before the scene
    // deletes its remaining items.
    std::unique_ptr<BPath> owner(path);
    const QTransform placed = QTransform::fromTranslate(300, 200);
    path->setTransform(placed);
    // Measured once before any flight. It stays right for each case because each one ends with the
    // path back in place.
    const QRectF home = path->sceneBoundingRect();

    struct Case
    {
        BSmartAnimation::Type type;
        BSmartAnimation::Direction direction;
        double value;
    };
    // A fly-in starts at the edge; a fly-out reaches it at the very end of its pass.
    const Case cases[] = {{BSmartAnimation::FlyOut, BSmartAnimation::Left, 1.0 - 1e-9},
                          {BSmartAnimation::FlyOut, BSmartAnimation::Right, 1.0 - 1e-9},
                          {BSmartAnimation::FlyIn, BSmartAnimation::Right, 0.0},
                          {BSmartAnimation::FlyIn, BSmartAnimation::TopLeft, 0.0},
                          {BSmartAnimation::FlyOut, BSmartAnimation::BottomRight, 1.0 - 1e-9}};
    for (const Case &c : cases) {
        BSmartAnimation animation(path, nullptr);
        animation.setAnimation(c.type, c.direction, BSmartAnimation::Fast, BSmartAnimation::Once,
                               BSmartAnimation::Click);
        // The start position is taken here, so the path must already be at its place.
        QVERIFY(animation.start(BSmartAnimation::Click));
        animation.valueChanged(c.value);
        const QRectF at = path->sceneBoundingRect();
        // Absorbs rounding and the last 1e-9 of a fly-out's pass.
        const double tolerance = 1e-3;
        switch (c.direction) {
        case BSmartAnimation::Left:
            // The object's near side has to line up with the edge, so at the end of the flight it
            // touches the border from inside the visible area.
            QVERIFY2(qAbs(at.left() - visible.left()) < tolerance,
                     qPrintable(QString::number(at.left())));
            // A sideways flight must not move the object up or down.
            QCOMPARE(at.top(), home.top());
            break;
        case BSmartAnimation::Right:
            QVERIFY2(qAbs(at.right() - visible.right()) < tolerance,
                     qPrintable(QString::number(at.right())));
            QCOMPARE(at.top(), home.top());
            break;
        case BSmartAnimation::TopLeft:
            // A diagonal flight has to reach both edges at the same moment.
            QVERIFY(qAbs(at.left() - visible.left()) < tolerance);
            QVERIFY(qAbs(at.top() - visible.top()) < tolerance);
            break;
        // Serves BottomRight, the one remaining direction in the table. A case added with another
        // direction needs a branch of its own, or it is measured against the bottom right corner.
        default:
            QVERIFY(qAbs(at.right() - visible.right()) < tolerance);
            QVERIFY(qAbs(at.bottom() - visible.bottom()) < tolerance);
            break;
        }
        // Half-way lies between the place and the edge.
        animation.valueChanged(0.5);
        QVERIFY(path->transform() != placed);
        animation.animationFinished();
        // Restoring the exact transform is also what lets the next case start from the same place.
        QCOMPARE(path->transform(), placed);
    }
}
