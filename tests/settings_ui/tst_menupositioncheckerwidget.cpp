/*
 * Exercises the four-arrow chooser inside a real, visible window: its look, the layout of its
 * arrows, the edge reported on a click and its size at different interface scales. One window
 * serves all tests, while init() makes a new chooser for each test and waits until it has faded
 * in, and cleanup() deletes it. The interface scale is state shared through Settings, so cleanup()
 * also puts it back to 1.0 for the next test.
 */
#include "settings_ui/menupositioncheckerwidget.h"

#include "common/interfacescale.h"
#include "common/testenvironment.h"

#include <QSignalSpy>

#include <memory>

// The edge chooser as the touch bar shows it: a child of the window, faded in.
class TestMenuPositionCheckerWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void looksAsItShould();
    void arrowsFormACross();
    void arrowReportsItsEdgeAndHides_data();
    void arrowReportsItsEdgeAndHides();
    void followsTheInterfaceScale();

private:
    // The data tags of the click test double as keys here. Any name other than the first three
    // falls through to the right arrow, so a new row needs a tag that is handled above that line.
    CustomWidget *arrow(const QString &name) const
    {
        if (name == QLatin1String("top"))
            return chooser->topButton();
        if (name == QLatin1String("bottom"))
            return chooser->bottomButton();
        if (name == QLatin1String("left"))
            return chooser->leftButton();
        return chooser->rightButton();
    }

    std::unique_ptr<QWidget> window;
    // The window is the parent, but it outlives the single test, so cleanup() deletes the chooser
    // itself; otherwise old choosers would pile up in the window.
    MenuPositionCheckerWidget *chooser = nullptr;
};

void TestMenuPositionCheckerWidget::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, which needs the enum known to the meta-type
    // system before the spy is made.
    qRegisterMetaType<ModernMenuPos>();
    window = std::make_unique<QWidget>();
    window->resize(800, 600);
    // A child widget counts as visible only while its window is shown, so the visibility checks on
    // the chooser depend on this.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
}

void TestMenuPositionCheckerWidget::init()
{
    chooser = new MenuPositionCheckerWidget(window.get());
    chooser->move(300, 200);
    chooser->showWidget(false, true);
    QTRY_VERIFY(!chooser->isAnimationRunning());
}

void TestMenuPositionCheckerWidget::cleanup()
{
    delete chooser;
    chooser = nullptr;
    // This also runs after a failed check, so a test may leave at any scale;
    // followsTheInterfaceScale() ends at 2.0 and relies on it.
    if (Settings::instance()->uiScale != 1.0)
        setInterfaceScale(1.0);
}

void TestMenuPositionCheckerWidget::looksAsItShould()
{
    QCOMPARE(chooser->size(), QSize(140, 140));
    QCOMPARE(chooser->backgroundColor(), QColor(30, 32, 37));
    QCOMPARE(chooser->animationType(), CustomWidget::OPACITY);
    QVERIFY(chooser->isAutoHide());
    QCOMPARE(chooser->topButton()->iconPath(),
             QStringLiteral(":/icons/icons/modernMenu/MoveWidget/Top.png"));
    QCOMPARE(chooser->bottomButton()->iconPath(),
             QStringLiteral(":/icons/icons/modernMenu/MoveWidget/Bottom.png"));
    QCOMPARE(chooser->leftButton()->iconPath(),
             QStringLiteral(":/icons/icons/modernMenu/MoveWidget/Left.png"));
    QCOMPARE(chooser->rightButton()->iconPath(),
             QStringLiteral(":/icons/icons/modernMenu/MoveWidget/Right.png"));
}

// QRect::bottom() and right() give the last pixel inside the rectangle, so the strict comparisons
// forbid overlap but allow touching: a button from 0 with height 40 has bottom() 39, and a
// neighbour starting at 40 passes.
void TestMenuPositionCheckerWidget::arrowsFormACross()
{
    const QRect top = chooser->topButton()->geometry();
    const QRect bottom = chooser->bottomButton()->geometry();
    const QRect left = chooser->leftButton()->geometry();
    const QRect right = chooser->rightButton()->geometry();
    QCOMPARE(top.center().x(), bottom.center().x());
    QCOMPARE(left.center().y(), right.center().y());
    QVERIFY(top.bottom() < left.top() && left.bottom() < bottom.top());
    QVERIFY(left.right() < top.left() && top.right() < right.left());
    // The centre of the cross is empty.
    const QPoint middle(top.center().x(), left.center().y());
    // childAt() returns null where no visible child lies, so a click in the middle would reach no
    // arrow.
    QCOMPARE(chooser->childAt(middle), nullptr);
}

void TestMenuPositionCheckerWidget::arrowReportsItsEdgeAndHides_data()
{
    QTest::addColumn<int>("edge");
    QTest::newRow("top") << int(MP_TOP);
    QTest::newRow("bottom") << int(MP_BOTTOM);
    QTest::newRow("left") << int(MP_LEFT);
    QTest::newRow("right") << int(MP_RIGHT);
}

void TestMenuPositionCheckerWidget::arrowReportsItsEdgeAndHides()
{
    QFETCH(int, edge);
    QSignalSpy requests(chooser, &MenuPositionCheckerWidget::moveMenuRequest);
    CustomWidget *button = arrow(QString::fromLatin1(QTest::currentDataTag()));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QCOMPARE(requests.count(), 1);
    QCOMPARE(int(requests.at(0).at(0).value<ModernMenuPos>()), edge);
    QTRY_VERIFY(!chooser->isVisible());

    // Shown again, it answers again.
    chooser->showWidget(false, true);
    // The second click waits for the fade to end, just as init() does before the first one.
    QTRY_VERIFY(!chooser->isAnimationRunning());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    // The spy keeps counting across both clicks, so 2 means the second click added exactly one
    // request.
    QCOMPARE(requests.count(), 2);
}

void TestMenuPositionCheckerWidget::followsTheInterfaceScale()
{
    setInterfaceScale(1.5);
    // The base side of 140 times 1.5 gives 210, and the existing chooser must resize in place
    // without being made again.
    QCOMPARE(chooser->size(), QSize(210, 210));
    setInterfaceScale(1.0);
    QCOMPARE(chooser->size(), QSize(140, 140));

    // A chooser made at a larger scale starts at that size.
    setInterfaceScale(2.0);
    // Being on the stack, this second chooser is gone before cleanup() deletes the first. Its side
    // is 140 times 2.0, which is 280.
    MenuPositionCheckerWidget later(window.get());
    QCOMPARE(later.size(), QSize(280, 280));
}

TAVRIN_TEST_MAIN(TestMenuPositionCheckerWidget)
#include "tst_menupositioncheckerwidget.moc"
