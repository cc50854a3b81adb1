// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/testenvironment.h"
#include "widgets/controls/customresizer.h"

#include <QCursor>

// The corner grip: where it sits, and the size it gives its parent when dragged.
class TestCustomResizer : public QObject
{
    Q_OBJECT
private slots:
    void sitsInTheParentsCorner();
    void dragResizesTheParent_data();
    void dragResizesTheParent();

private:
    // Presses on the grip, moves the pointer to the given point of the window and releases.
    static void dragTo(QWidget *window, CustomResizer *grip, const QPoint &target)
    {
        const QPoint start = grip->mapTo(window, grip->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QCursor::setPos(window->mapToGlobal(target));
        QTest::mouseMove(window, target);
        QTest::mouseRelease(window, Qt::LeftButton, {}, target);
    }
};

void TestCustomResizer::sitsInTheParentsCorner()
{
    QWidget window;
    window.resize(600, 400);
    auto *panel = new QWidget(&window);
    panel->resize(200, 150);
    auto *grip = new CustomResizer(panel);
    QCOMPARE(grip->geometry(), QRect(170, 120, 30, 30));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    grip->setFixedSize(16, 16);
    QCOMPARE(grip->pos(), QPoint(200 - 16, 150 - 16));
    // The grip shows its dark arrows on the panel's light background.
    const QImage look = grip->grab().toImage();
    int dark = 0;
    for (int y = 0; y < look.height(); ++y) {
        for (int x = 0; x < look.width(); ++x)
            dark += look.pixelColor(x, y).lightness() < 100 ? 1 : 0;
    }
    QVERIFY(dark > 0);
}

void TestCustomResizer::dragResizesTheParent_data()
{
    QTest::addColumn<int>("ratioWidth");
    QTest::addColumn<int>("ratioHeight");
    QTest::addColumn<QPoint>("pointer"); // from the panel's top-left corner
    QTest::addColumn<QSize>("size");
    QTest::newRow("free") << 0 << 0 << QPoint(400, 250) << QSize(400, 250);
    QTest::newRow("ratio, too wide") << 500 << 450 << QPoint(1000, 500) << QSize(555, 500);
    QTest::newRow("ratio, too high") << 500 << 450 << QPoint(300, 700) << QSize(300, 270);
    QTest::newRow("above and left of the corner") << 0 << 0 << QPoint(-40, -30) << QSize(10, 10);
}

void TestCustomResizer::dragResizesTheParent()
{
    QFETCH(int, ratioWidth);
    QFETCH(int, ratioHeight);
    QFETCH(QPoint, pointer);
    QFETCH(QSize, size);
    QWidget window;
    window.resize(1200, 900);
    auto *panel = new QWidget(&window);
    panel->setGeometry(50, 60, 200, 150);
    auto *grip = new CustomResizer(panel);
    if (ratioHeight > 0)
        grip->setAspectRatio(ratioWidth, ratioHeight);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));

    dragTo(&window, grip, panel->pos() + pointer);
    QCOMPARE(panel->size(), size);
    QCOMPARE(grip->pos(), QPoint(size.width() - 30, size.height() - 30));
}

TAVRIN_TEST_MAIN(TestCustomResizer)
#include "tst_customresizer.moc"
