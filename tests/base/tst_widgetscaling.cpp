/*
 * Scales widgets that are never shown and compares the sizes they end up with, so that rounding,
 * size limits and design sizes are pinned to exact pixels. DesignedWidget hands a map of design
 * sizes to the scaling code and logs the hooks called on it; the tests read that log to check
 * which ran and in what order. Child widgets belong to a parent on the stack, which deletes them
 * when the test function returns. The last test leaves sizes alone and checks the scroller
 * settings given to a scroll area.
 */
#include "base/designsizedwidget.h"
#include "base/widgetscaling.h"
#include "common/testenvironment.h"

#include <QLabel>
#include <QScrollArea>
#include <QScroller>
#include <QScrollerProperties>

namespace {
// A widget with design dimensions, as the themed widget kit has them.
class DesignedWidget : public QWidget, public DesignSizedWidget
{
public:
    explicit DesignedWidget(QWidget *parent, QMap<QString, int> sizes)
        : QWidget(parent)
        , m_sizes(std::move(sizes))
    {
    }

    QMap<QString, int> designSizes() const override { return m_sizes; }
    void restoreDesignWidth() override
    {
        calls.append(QStringLiteral("restore"));
        // A map without a width gives 0 here, since QMap::value() returns 0 for a missing int; the
        // height stays as it is.
        resize(m_sizes.value(QStringLiteral("width")), height());
    }
    void setScaling(bool scaling) override
    {
        calls.append(scaling ? QStringLiteral("scaling on") : QStringLiteral("scaling off"));
    }

    QStringList calls;

private:
    QMap<QString, int> m_sizes;
};
} // namespace

class TestWidgetScaling : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot first, then calls scaleWidget() once for each row added here.
    void scaleWidget_data();
    void scaleWidget();
    void designWidthDoesNotAccumulate();
    void designSizedWithoutSizesIsPlain();
    void scaleWidgetTreeScalesEachWidgetOnce();
    void enableKineticScrolling();
};

void TestWidgetScaling::scaleWidget_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<QSize>("scaledMinimum");
    QTest::addColumn<QSize>("scaledMaximum");

    // QWIDGETSIZE_MAX is the maximum a QWidget has by default, so this stands for no limit set.
    const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // 41 * 1.5 is 61.5 and must become 61, not 62.
    QTest::newRow("truncates") << QSize(100, 41) << QSize(0, 0) << unlimited << 1.5
                               << QSize(150, 61) << QSize(0, 0) << unlimited;
    // Limits take the new size instead of being multiplied: the maximum 200x50 becomes 150x61, not
    // 300x75.
    QTest::newRow("limits that are set follow")
            << QSize(100, 41) << QSize(100, 41) << QSize(200, 50) << 1.5 << QSize(150, 61)
            << QSize(150, 61) << QSize(150, 61);
    // Width and height are judged apart: the maximum width 1000 stays while the maximum height 999
    // becomes the new height 82. The minimum height 10 also becomes 82, not 20, and the minimum
    // width 0 stays 0.
    QTest::newRow("maximum of 1000 is left alone")
            << QSize(100, 41) << QSize(0, 10) << QSize(1000, 999) << 2.0 << QSize(200, 82)
            << QSize(0, 82) << QSize(1000, 82);
    QTest::newRow("shrinking") << QSize(100, 41) << QSize(0, 0) << QSize(500, 500) << 0.5
                               << QSize(50, 20) << QSize(0, 0) << QSize(50, 20);
}

// Inside the class this slot hides the free function of the same name, so the call below needs its
// leading "::".
void TestWidgetScaling::scaleWidget()
{
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(double, factor);
    QFETCH(QSize, scaled);
    QFETCH(QSize, scaledMinimum);
    QFETCH(QSize, scaledMaximum);

    // A child without a layout or children keeps its size through adjustSize(), so the size
    // seen afterwards is the one scaleWidget set.
    QWidget parent;
    auto *widget = new QWidget(&parent);
    widget->setMinimumSize(minimum);
    widget->setMaximumSize(maximum);
    // resize() clamps to the limits set above, so each row's size has to lie within them.
    widget->resize(size);

    ::scaleWidget(widget, factor);
    QCOMPARE(widget->size(), scaled);
    QCOMPARE(widget->minimumSize(), scaledMinimum);
    QCOMPARE(widget->maximumSize(), scaledMaximum);
}

void TestWidgetScaling::designWidthDoesNotAccumulate()
{
    QWidget parent;
    auto *widget = new DesignedWidget(
            &parent, {{QStringLiteral("width"), 101}, {QStringLiteral("height"), 41}});
    widget->resize(101, 41);

    ::scaleWidget(widget, 1.5);
    QCOMPARE(widget->size(), QSize(151, 61));
    QCOMPARE(widget->calls, QStringList({QStringLiteral("restore"), QStringLiteral("scaling on"),
                                         QStringLiteral("scaling off")}));

    // Again: the width starts from the design width, the height from the current height.
    ::scaleWidget(widget, 1.5);
    // A width taken from the current 151 would have grown to 226; the height does build up, 61 *
    // 1.5 = 91.5, cut to 91.
    QCOMPARE(widget->size(), QSize(151, 91));

    // Without a recorded width the new width is 0.
    auto *heightOnly = new DesignedWidget(&parent, {{QStringLiteral("height"), 20}});
    heightOnly->resize(50, 20);
    ::scaleWidget(heightOnly, 2.0);
    QCOMPARE(heightOnly->size(), QSize(0, 40));
}

void TestWidgetScaling::designSizedWithoutSizesIsPlain()
{
    QWidget parent;
    // With an empty map neither hook may be called, and the width is scaled from its current 100.
    auto *widget = new DesignedWidget(&parent, {});
    widget->resize(100, 41);
    ::scaleWidget(widget, 1.5);
    QCOMPARE(widget->size(), QSize(150, 61));
    QVERIFY(widget->calls.isEmpty());
}

void TestWidgetScaling::scaleWidgetTreeScalesEachWidgetOnce()
{
    QWidget root;
    root.setFixedSize(400, 300);
    auto *child = new QWidget(&root);
    child->setFixedSize(100, 40); // adjustSize() would otherwise shrink it around its child
    auto *grandChild = new QWidget(child);
    grandChild->resize(20, 10);
    auto *secondChild = new QWidget(&root);
    secondChild->resize(10, 10);

    // A widget reached both from the root and through its parent would be scaled twice, leaving
    // the grandchild at 80x40 instead of 40x20.
    scaleWidgetTree(&root, 2.0);
    QCOMPARE(root.size(), QSize(800, 600));
    QCOMPARE(root.minimumSize(), QSize(800, 600));
    QCOMPARE(grandChild->size(), QSize(40, 20));
    QCOMPARE(secondChild->size(), QSize(20, 20));
    QCOMPARE(child->size(), QSize(200, 80));
}

void TestWidgetScaling::enableKineticScrolling()
{
    QScrollArea area;
    // The scroll area takes ownership of the label.
    area.setWidget(new QLabel(QStringLiteral("text")));
    QVERIFY(!QScroller::hasScroller(area.viewport()));

    ::enableKineticScrolling(&area);
    QVERIFY(QScroller::hasScroller(&area));
    QCOMPARE(QScroller::grabbedGesture(&area),
             QScroller::grabGesture(&area, QScroller::LeftMouseButtonGesture));

    const QScrollerProperties properties = QScroller::scroller(&area)->scrollerProperties();
    // With both factors 0 and both policies off, content stops at its edge instead of being pulled
    // past it.
    QCOMPARE(properties.scrollMetric(QScrollerProperties::OvershootDragDistanceFactor).toDouble(),
             0.0);
    QCOMPARE(properties.scrollMetric(QScrollerProperties::OvershootScrollDistanceFactor).toDouble(),
             0.0);
    QCOMPARE(properties.scrollMetric(QScrollerProperties::HorizontalOvershootPolicy)
                     .value<QScrollerProperties::OvershootPolicy>(),
             QScrollerProperties::OvershootAlwaysOff);
    QCOMPARE(properties.scrollMetric(QScrollerProperties::VerticalOvershootPolicy)
                     .value<QScrollerProperties::OvershootPolicy>(),
             QScrollerProperties::OvershootAlwaysOff);
}

TAVRIN_TEST_MAIN(TestWidgetScaling)
#include "tst_widgetscaling.moc"
