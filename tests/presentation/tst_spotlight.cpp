/*
 * Drives the spotlight, a dark curtain over the screen with a see-through hole, mainly through
 * simulated pointer drags. A drag that starts inside the hole resizes it around its centre, while
 * one that starts outside moves it together with its ring and buttons. The expected geometry is
 * worked out from the current screen, and the drawing is checked on grabbed pixels. Every test
 * calls showSpotlight() first, since that call sets the starting spot, shape and darkness.
 */
#include "common/interfacescale.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "pointer.h"
#include "presentation/spotlight.h"
#include "widgets/controls/customsliderwidget.h"

class TestSpotlight : public QObject
{
    Q_OBJECT
private slots:
    void showCoversTheScreenWithACentredHole();
    void holeShowsThroughTheCurtain();
    void dragInsideResizesAroundTheCentre_data();
    void dragInsideResizesAroundTheCentre();
    void dragOutsideMovesTheSpot();
    void buttonsGoLeftNearTheRightEdge();
    void shapeAndDarknessResetOnShow();

private:
    static QRect screen() { return Settings::instance()->currentScreenGeometry(); }
    static QRect expectedStartSpot()
    {
        // The side is three tenths of the screen height, cut to a whole number. On a 1920 by 1080
        // screen it is 324, which puts the top left corner at (798, 378).
        const int side = int(0.3 * screen().height());
        return QRect(int(screen().width() / 2.0 - side / 2.0),
                     int(screen().height() / 2.0 - side / 2.0), side, side);
    }
    static QList<CustomWidget *> buttons(Spotlight *spotlight)
    {
        // Close, shape and settings buttons are the spotlight's own children after the curtain.
        QList<CustomWidget *> list;
        // The search stops at direct children, so widgets nested inside a button do not shift the
        // positions that mid() relies on.
        for (CustomWidget *child :
             spotlight->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly))
            list.append(child);
        return list.mid(1, 3);
    }
    static QImage shown(Spotlight *spotlight)
    {
        return spotlight->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

void TestSpotlight::showCoversTheScreenWithACentredHole()
{
    Spotlight spotlight;
    spotlight.showSpotlight();
    QVERIFY(spotlight.isVisible());
    QCOMPARE(spotlight.geometry(), screen());
    QCOMPARE(spotlight.spot(), expectedStartSpot());
    QVERIFY(spotlight.isCircle());
    QCOMPARE(spotlight.darkness(), 255);
    // The buttons stand right of the ring, one under the other, 40 pixels square.
    const QList<CustomWidget *> row = buttons(&spotlight);
    // The ring reaches 20 pixels beyond the spot. With the spot at (798, 378) and a side of 324,
    // the ring ends at x 1141 and its middle is y 539, so the first button sits at (1156, 499).
    const QRect ring = expectedStartSpot().adjusted(-20, -20, 20, 20);
    QCOMPARE(row.at(0)->geometry(),
             QRect(ring.right() + 15, (ring.top() + ring.bottom()) / 2 - 40, 40, 40));
    // QRect::bottom() is the last row inside the button, so adding 10 leaves nine free rows
    // between two buttons.
    QCOMPARE(row.at(1)->pos(), QPoint(row.at(0)->x(), row.at(0)->geometry().bottom() + 10));
    QCOMPARE(row.at(2)->pos(), QPoint(row.at(0)->x(), row.at(1)->geometry().bottom() + 10));
}

void TestSpotlight::holeShowsThroughTheCurtain()
{
    Spotlight spotlight;
    spotlight.showSpotlight();
    const QRect spot = spotlight.spot();
    QImage image = shown(&spotlight);
    QCOMPARE(qAlpha(image.pixel(spot.center())), 0);
    QCOMPARE(image.pixel(5, 5), qRgba(0, 0, 0, 255));
    // The grey ring frames the circle; the corners of its square stay dark.
    QCOMPARE(image.pixel(spot.center().x(), spot.top() - 10), QColor(Qt::gray).rgba());
    // Two pixels in from the corner lies inside the spot's square but outside the circle and its
    // ring. The same pixel turns transparent once the shape is switched.
    QCOMPARE(image.pixel(spot.topLeft() + QPoint(2, 2)), qRgba(0, 0, 0, 255));

    spotlight.typeClicked();
    QVERIFY(!spotlight.isCircle());
    image = shown(&spotlight);
    QCOMPARE(qAlpha(image.pixel(spot.topLeft() + QPoint(2, 2))), 0);
}

void TestSpotlight::dragInsideResizesAroundTheCentre_data()
{
    QTest::addColumn<int>("pull");
    QTest::addColumn<int>("side");
    QTest::newRow("smaller") << 50 << 100;
    QTest::newRow("onto the centre") << 0 << 0;
    // Never larger than the smaller side of the screen.
    QTest::newRow("beyond the screen") << 5000 << 600;
}

void TestSpotlight::dragInsideResizesAroundTheCentre()
{
    QFETCH(int, pull);
    QFETCH(int, side);
    Spotlight spotlight;
    spotlight.showSpotlight();
    const QRect start = spotlight.spot();
    // QRect::center() would land one pixel lower for an even side: for 180 it gives left + 89,
    // here it is left + 90.
    const QPoint centre(start.left() + start.width() / 2, start.top() + start.height() / 2);
    const QPoint global = spotlight.mapToGlobal(centre);
    dragPointer(&spotlight, global, global + QPoint(pull, 0), 1);
    // The side is twice the distance from the centre to the pointer, so a pull of 50 gives 100,
    // and the corner lies 50 up and left of the centre.
    const int expectedSide = qMin(side, qMin(screen().width(), screen().height()));
    QCOMPARE(spotlight.spot().size(), QSize(expectedSide, expectedSide));
    QCOMPARE(spotlight.spot().topLeft(), centre - QPoint(expectedSide / 2, expectedSide / 2));
}

void TestSpotlight::dragOutsideMovesTheSpot()
{
    Spotlight spotlight;
    spotlight.showSpotlight();
    const QRect start = spotlight.spot();
    // The point (20, 20) is on the curtain, outside the hole, which makes the drag a move and not
    // a resize.
    const QPoint corner = spotlight.mapToGlobal(QPoint(20, 20));
    dragPointer(&spotlight, corner, corner + QPoint(-100, 30), 2);
    QCOMPARE(spotlight.spot(), start.translated(-100, 30));
    QCOMPARE(spotlight.spot().size(), start.size());

    // Upwards it stops where its buttons would leave the screen.
    const QRect before = spotlight.spot();
    // The move is refused as a whole: the spot stays exactly where it was and does not slide up to
    // the limit.
    dragPointer(&spotlight, corner, corner + QPoint(0, -2000), 1);
    QCOMPARE(spotlight.spot(), before);
    // Sideways it may go until only part of the ring remains.
    dragPointer(&spotlight, corner, corner + QPoint(-before.right() - 10, 0), 1);
    // The spot's right edge ends at -10, so the ring's right edge is at 10 and a narrow strip of
    // it stays on the screen.
    QCOMPARE(spotlight.spot().left(), before.left() - before.right() - 10);
}

void TestSpotlight::buttonsGoLeftNearTheRightEdge()
{
    Spotlight spotlight;
    spotlight.showSpotlight();
    const QRect start = spotlight.spot();
    const QPoint corner = spotlight.mapToGlobal(QPoint(20, 20));
    // This brings the spot's right edge to the screen width minus 30 and the ring's to minus 10,
    // which leaves no room for a gap of 15 and a button of 40.
    const int shift = screen().width() - start.right() - 30;
    dragPointer(&spotlight, corner, corner + QPoint(shift, 0), 1);
    const QRect ring = spotlight.spot().adjusted(-20, -20, 20, 20);
    for (CustomWidget *button : buttons(&spotlight))
        QCOMPARE(button->geometry().right(), ring.left() - 15 - 1);
}

void TestSpotlight::shapeAndDarknessResetOnShow()
{
    Spotlight spotlight;
    spotlight.showSpotlight();
    auto *slider = spotlight.findChild<CustomSliderWidget *>();
    QVERIFY(slider);
    slider->stepDown();
    QCOMPARE(spotlight.darkness(), 230);
    // One step takes 25 off, from 255 to 230. Twenty more would go far below zero, so the slider
    // has to stop at its minimum of 1.
    for (int i = 0; i < 20; ++i)
        slider->stepDown();
    QCOMPARE(spotlight.darkness(), 1);
    spotlight.typeClicked();
    QVERIFY(!spotlight.isCircle());

    const QPoint corner = spotlight.mapToGlobal(QPoint(20, 20));
    // The spot is moved as well, so that the second showSpotlight() has position, shape, darkness
    // and slider to put back.
    dragPointer(&spotlight, corner, corner + QPoint(40, 0), 1);
    spotlight.showSpotlight();
    QVERIFY(spotlight.isCircle());
    QCOMPARE(spotlight.darkness(), 255);
    QCOMPARE(slider->value(), 255);
    QCOMPARE(spotlight.spot(), expectedStartSpot());
}

TAVRIN_TEST_MAIN(TestSpotlight)
#include "tst_spotlight.moc"
