/*
 * Checks how the ruler, both set squares and the compass are placed, turned and dragged, working
 * through their common base Discipline. A test puts an instrument on a fresh board that counts the
 * presses reaching it, calls showAt(), then sends pointer events at screen points worked out from
 * the instrument's own geometry. The widget mask ties the tests together: it is set at rest, empty
 * while a press is held and set again after release. The order of press, check and release
 * therefore matters.
 */
#include "common/testenvironment.h"
#include "instruments/compass.h"
#include "instruments/disciplinecontrolicon.h"
#include "instruments/instrumentpointer.h"
#include "instruments/ruler.h"
#include "instruments/triangle.h"

#include <QImage>
#include <QTransform>

#include <memory>

namespace {
enum Kind { RulerKind, SetSquare45, SetSquare30, CompassKind };

// Takes an int because the test data column is one; a value without its own case gives a ruler.
// The caller's pointer deletes the instrument at the end of the test, before cleanup() deletes the
// board that is its parent.
std::unique_ptr<Discipline> makeInstrument(int kind, QWidget *parent)
{
    switch (kind) {
    case SetSquare45:
        return std::make_unique<Triangle>(45.0, parent);
    case SetSquare30:
        return std::make_unique<Triangle>(30.0, parent);
    case CompassKind:
        return std::make_unique<Compass>(parent);
    default:
        return std::make_unique<Ruler>(parent);
    }
}

// A point on the part of the body that drags the instrument, in unturned widget coordinates.
QPointF dragPoint(int kind, const Discipline &instrument)
{
    const QRectF body = instrument.bodyRect();
    switch (kind) {
    case SetSquare45:
    case SetSquare30:
        return body.topLeft() + QPointF(100, 150);
    case CompassKind: {
        // On the needle leg, which hangs from the hinge at half the opening left of vertical.
        QTransform leg;
        // The rotation applies to the point first and the shift second. With an opening of 60 the
        // turn is 60 / 2 - 90 = -60 degrees, which takes (-300, -15) to about (-163, 252), below
        // and to the left of the body centre.
        leg.translate(instrument.bodyCentre().x(), instrument.bodyCentre().y());
        leg.rotate(static_cast<const Compass &>(instrument).opening() / 2 - 90);
        return leg.map(QPointF(-300, -15));
    }
    default:
        return body.topLeft() + QPointF(150, 100);
    }
}

// Counts the nearly opaque, nearly black pixels. The number means something only when compared
// with another picture of the same widget.
int darkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qAlpha(p) > 128 && qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90;
        }
    }
    return count;
}
} // namespace

class TestDiscipline : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showAtPlacesTheBody_data();
    void showAtPlacesTheBody();
    void rotateIconTurnsAboutThePivot_data();
    void rotateIconTurnsAboutThePivot();
    void clickOnRotateIconTogglesLabels();
    void dragMovesWithoutMaskUntilRelease_data();
    void dragMovesWithoutMaskUntilRelease();

private:
    // Not a slot, so Qt Test does not run it as a test; the _data functions call it to share their
    // rows.
    void kinds();
    std::unique_ptr<PressCountingBoard> m_board;
};

void TestDiscipline::init()
{
    m_board = std::make_unique<PressCountingBoard>();
    m_board->resize(1400, 1200);
    // Away from the screen's origin, board and screen coordinates differ, so mixing them up makes
    // a test fail.
    m_board->move(130, 70);
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get(), kConditionDeadlineMs));
}

void TestDiscipline::cleanup()
{
    m_board.reset();
}

void TestDiscipline::kinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("ruler") << int(RulerKind);
    QTest::newRow("set square 45") << int(SetSquare45);
    QTest::newRow("set square 30") << int(SetSquare30);
    QTest::newRow("compass") << int(CompassKind);
}

void TestDiscipline::showAtPlacesTheBody_data()
{
    kinds();
}

void TestDiscipline::showAtPlacesTheBody()
{
    QFETCH(int, kind);
    auto instrument = makeInstrument(kind, m_board.get());
    // A null point asks for the middle of the board, (700, 600) for 1400 by 1200. Positions are
    // whole pixels, hence the tolerance of one.
    instrument->showAt(QPoint());
    QVERIFY(instrument->isVisible());
    QCOMPARE(instrument->angle(), 0.0);
    QVERIFY(!instrument->mask().isEmpty());
    const QPointF centre = QPointF(instrument->pos()) + instrument->bodyCentre();
    QVERIFY2(QLineF(centre, QPointF(700, 600)).length() <= 1.0,
             qPrintable(QStringLiteral("body centre at %1, %2").arg(centre.x()).arg(centre.y())));

    instrument->showAt(QPoint(30, 40));
    QCOMPARE(instrument->pos(), QPoint(30, 40));
}

void TestDiscipline::rotateIconTurnsAboutThePivot_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("angle");
    // The angle is kept between -360 and 0: a turn of 30 reads 30 - 360 = -330, and 400 is first
    // 40 and then -320.
    QTest::newRow("ruler clockwise") << int(RulerKind) << 30.0 << -330.0;
    QTest::newRow("ruler counter-clockwise") << int(RulerKind) << -45.0 << -45.0;
    QTest::newRow("set square past a full turn") << int(SetSquare30) << 400.0 << -320.0;
    QTest::newRow("compass") << int(CompassKind) << 90.0 << -270.0;
}

void TestDiscipline::rotateIconTurnsAboutThePivot()
{
    QFETCH(int, kind);
    QFETCH(double, degrees);
    QFETCH(double, angle);
    auto instrument = makeInstrument(kind, m_board.get());
    instrument->showAt(QPoint(100, 100));
    auto *icon = instrument->findChild<DisciplineControlIcon *>(QStringLiteral("rotateIcon"));
    QVERIFY(icon);

    // Taken before the turn, to be compared afterwards: the pivot must stay on the same board
    // pixel.
    const QPoint pivotInBoard = instrument->mapToParent(instrument->pivot().toPoint());
    const QPointF pivot = onScreen(instrument.get(), instrument->pivot());
    const QPointF start = onScreen(icon, QRectF(icon->rect()).center());
    press(icon, start);
    QVERIFY(instrument->mask().isEmpty());
    // The sweep is an argument, so it runs before the release, which then happens at the point it
    // returns.
    release(icon, sweep(icon, pivot, start, degrees));

    // The compass maps the pointer through whole pixels, so it may be a little off.
    QVERIFY2(qAbs(instrument->angle() - angle) < 0.5,
             qPrintable(QString::number(instrument->angle())));
    QVERIFY(instrument->angle() <= 0 && instrument->angle() >= -360);
    QCOMPARE(instrument->mapToParent(instrument->pivot().toPoint()), pivotInBoard);
    // Once the icon is let go, the transparent rest of the square is the board's again.
    QVERIFY(!instrument->mask().isEmpty());
    // A point in the widget's corner lies outside the instrument's shape.
    QVERIFY(!instrument->mask().contains(QPoint(2, 2)));
    // A turn is no click: the numbers stay.
    QVERIFY(instrument->labelsVisible());
}

void TestDiscipline::clickOnRotateIconTogglesLabels()
{
    Ruler ruler(m_board.get());
    ruler.showAt(QPoint(50, 50));
    auto *icon = ruler.findChild<DisciplineControlIcon *>(QStringLiteral("rotateIcon"));
    QVERIFY(icon);
    const int withNumbers = darkPixels(ruler.grab().toImage());
    const QPointF point = onScreen(icon, QPointF(10, 10));

    // Press and release at the same point make a click, which switches the labels and leaves the
    // angle alone.
    press(icon, point);
    release(icon, point);
    QVERIFY(!ruler.labelsVisible());
    QCOMPARE(ruler.angle(), 0.0);
    QVERIFY(darkPixels(ruler.grab().toImage()) < withNumbers);

    press(icon, point);
    release(icon, point);
    QVERIFY(ruler.labelsVisible());
    // The exact count must come back, so the second click restores the same picture.
    QCOMPARE(darkPixels(ruler.grab().toImage()), withNumbers);
}

void TestDiscipline::dragMovesWithoutMaskUntilRelease_data()
{
    kinds();
}

void TestDiscipline::dragMovesWithoutMaskUntilRelease()
{
    QFETCH(int, kind);
    auto instrument = makeInstrument(kind, m_board.get());
    instrument->showAt(QPoint(50, 60));
    const QRegion maskBefore = instrument->mask();
    const QPointF start = onScreen(instrument.get(), dragPoint(kind, *instrument));

    QVERIFY(press(instrument.get(), start));
    QVERIFY(instrument->mask().isEmpty());
    moveTo(instrument.get(), start + QPointF(25, 15));
    QCOMPARE(instrument->pos(), QPoint(75, 75));
    moveTo(instrument.get(), start + QPointF(30, 20));
    // Moves are measured from the press, not from the last step: 50 + 30 and 60 + 20 give (80,
    // 80). Adding both steps would give (105, 95).
    QCOMPARE(instrument->pos(), QPoint(80, 80));
    release(instrument.get(), start + QPointF(30, 20));

    QCOMPARE(instrument->mask(), maskBefore);
    // The press on the body was not passed on to the board below.
    QCOMPARE(m_board->presses, 0);
}

TAVRIN_TEST_MAIN(TestDiscipline)
#include "tst_discipline.moc"
