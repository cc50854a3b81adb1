#include "common/testenvironment.h"
#include "media/screenareaselector.h"

#include <QSignalSpy>

class TestScreenAreaSelector : public QObject
{
    Q_OBJECT

private slots:
    void toDevicePixels_data();
    void toDevicePixels();
    void dragSelectsRectangle();
    void clickWithoutDragIsEmpty();
};

void TestScreenAreaSelector::toDevicePixels_data()
{
    QTest::addColumn<QRect>("local");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("plain") << QRect(10, 20, 300, 200) << QPoint(0, 0) << 1.0
                           << QRect(10, 20, 300, 200);
    QTest::newRow("second screen") << QRect(10, 20, 300, 200) << QPoint(1920, 0) << 1.0
                                   << QRect(1930, 20, 300, 200);
    QTest::newRow("ratio 1.5") << QRect(0, 0, 1280, 720) << QPoint(0, 0) << 1.5
                               << QRect(0, 0, 1920, 1080);
}

void TestScreenAreaSelector::toDevicePixels()
{
    QFETCH(QRect, local);
    QFETCH(QPoint, origin);
    QFETCH(double, ratio);
    QFETCH(QRect, expected);
    QCOMPARE(ScreenAreaSelector::toDevicePixels(local, origin, ratio), expected);
}

void TestScreenAreaSelector::dragSelectsRectangle()
{
    ScreenAreaSelector selector;
    QSignalSpy spy(&selector, &ScreenAreaSelector::selectedRectangle);
    selector.startSelection(QRect(0, 0, 800, 600), 1.0);
    QVERIFY(selector.isVisible());
    // Dragged from the lower right to the upper left: the rectangle comes out the same.
    QTest::mousePress(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    QMouseEvent move(QEvent::MouseMove, QPointF(120, 100), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&selector, &move);
    QTest::mouseRelease(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toRect(), QRect(100, 50, 200, 200));
    QVERIFY(!selector.isVisible());
}

void TestScreenAreaSelector::clickWithoutDragIsEmpty()
{
    ScreenAreaSelector selector;
    QSignalSpy spy(&selector, &ScreenAreaSelector::selectedRectangle);
    selector.startSelection(QRect(0, 0, 800, 600), 1.0);
    QTest::mouseClick(&selector, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toRect().width(), 0);
}

TAVRIN_TEST_MAIN(TestScreenAreaSelector)
#include "tst_screenareaselector.moc"
