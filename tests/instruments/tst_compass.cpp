/*
 * Operates the Compass with mouse events at screen positions and checks the arc or pie it reports,
 * how far its legs open and the colour of its pencil. Each run gets a new board with the compass
 * opened at the same place, so the expected sizes and angles are fixed numbers. Positions on the
 * pencil leg are worked out from the compass's own hinge, opening and transform, so they follow
 * when it is turned.
 */
#include "common/testenvironment.h"
#include "instruments/compass.h"
#include "instruments/disciplinecontrolicon.h"
#include "instruments/instrumentpointer.h"
#include "records/toolselection.h"

#include <QSignalSpy>
#include <QTransform>
#include <QtMath>

#include <memory>

namespace {
// A point on the pencil leg, which hangs from the hinge at half the opening right of vertical.
QPointF pencilLegPoint(const Compass &compass, const QPointF &inLeg)
{
    // QTransform applies the last call first, so a point is turned about the hinge and then moved
    // to it. Angles run clockwise on screen: at an opening of 60 the leg points to 60 degrees, 30
    // short of straight down.
    QTransform leg;
    leg.translate(compass.bodyCentre().x(), compass.bodyCentre().y());
    leg.rotate(90 - compass.opening() / 2);
    return compass.bodyTransform().map(leg.map(inLeg));
}
} // namespace

class TestCompass : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sweepBecomesArcOrPie_data();
    void sweepBecomesArcOrPie();
    void openingStaysWithinTheLegsReach();
    void pencilShowsThePenColour();

private:
    std::unique_ptr<PressCountingBoard> m_board;
    // Owned by m_board as its child, so resetting the board in cleanup() deletes it too.
    Compass *m_compass = nullptr;
};

void TestCompass::init()
{
    m_board = std::make_unique<PressCountingBoard>();
    m_board->resize(1500, 1300);
    m_board->move(150, 90);
    m_compass = new Compass(m_board.get());
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get(), kConditionDeadlineMs));
    m_compass->showAt(QPoint(100, 100));
}

void TestCompass::cleanup()
{
    m_board.reset();
}

void TestCompass::sweepBecomesArcOrPie_data()
{
    QTest::addColumn<double>("turnFirst");
    QTest::addColumn<bool>("pieMode");
    QTest::addColumn<double>("sweepBy"); // degrees counter-clockwise on screen
    QTest::addColumn<bool>("pie");
    QTest::addColumn<double>("span");
    QTest::newRow("quarter counter-clockwise") << 0.0 << false << 90.0 << false << 90.0;
    QTest::newRow("quarter clockwise") << 0.0 << false << -90.0 << false << -90.0;
    QTest::newRow("turned before drawing") << 30.0 << false << 45.0 << false << 45.0;
    QTest::newRow("pie sector") << 0.0 << true << 120.0 << true << 120.0;
    // A pie needs less than a full turn. At 370 degrees the compass reports an arc even in pie
    // mode.
    QTest::newRow("a full turn is a circle in pie mode") << 0.0 << true << 370.0 << false << 370.0;
    // One full turn is taken off: 730 - 360 = 370.
    QTest::newRow("two turns wrap back") << 0.0 << false << 730.0 << false << 370.0;
}

void TestCompass::sweepBecomesArcOrPie()
{
    QFETCH(double, turnFirst);
    QFETCH(bool, pieMode);
    QFETCH(double, sweepBy);
    QFETCH(bool, pie);
    QFETCH(double, span);
    // Taken before any turning and used as the centre throughout, since the compass turns about
    // its needle.
    const QPointF needle = onScreen(m_compass, m_compass->pivot());
    if (turnFirst != 0.0) {
        auto *rotate = m_compass->findChild<DisciplineControlIcon *>(QStringLiteral("rotateIcon"));
        const QPointF grip = onScreen(rotate, QRectF(rotate->rect()).center());
        press(rotate, grip);
        release(rotate, sweep(rotate, needle, grip, turnFirst));
    }
    if (pieMode) {
        auto *mode = m_compass->findChild<DisciplineControlIcon *>(QStringLiteral("arcModeIcon"));
        QVERIFY(mode->isVisible());
        press(mode, onScreen(mode, QPointF(5, 5)));
        release(mode, onScreen(mode, QPointF(5, 5)));
        QVERIFY(!m_compass->isArcMode());
        QVERIFY(!mode->isVisible());
    }
    // Created after the turning and the mode change, so that only the drawing stroke is counted.
    QSignalSpy arcs(m_compass, &Compass::createArc);
    QSignalSpy pies(m_compass, &Compass::createPie);

    const QPointF grip = onScreen(m_compass, pencilLegPoint(*m_compass, QPointF(300, -30)));
    press(m_compass, grip);
    // sweep() takes clockwise angles while the table counts counter-clockwise, hence the minus.
    release(m_compass, sweep(m_compass, needle, grip, -sweepBy));

    QCOMPARE(arcs.count(), pie ? 0 : 1);
    QCOMPARE(pies.count(), pie ? 1 : 0);
    // The counts are checked first because first() must not be called on an empty list.
    const QList<QVariant> made = pie ? pies.first() : arcs.first();
    const QRectF rect = made.at(0).toRectF();
    QVERIFY(QLineF(rect.center(), needle).length() <= 1.0);
    // The arc's rectangle bounds the whole circle, so each side is twice the starting radius of
    // 340.
    QVERIFY(qAbs(rect.width() - 680) <= 1.0 && qAbs(rect.height() - 680) <= 1.0);
    // The start is where the pencil stood at the press: three o'clock turned clockwise.
    const double start = std::fmod(made.at(1).toDouble() + 360.0, 360.0);
    // The compass follows the pointer in whole screen pixels, so angles may be a little off.
    QVERIFY2(qAbs(start - std::fmod(360.0 - turnFirst, 360.0)) < 0.5,
             qPrintable(QString::number(start)));
    QVERIFY2(qAbs(made.at(2).toDouble() - span) < 0.5,
             qPrintable(QString::number(made.at(2).toDouble())));

    // The mode survives closing and opening again.
    m_compass->closeDiscipline();
    m_compass->showAt(QPoint(100, 100));
    QCOMPARE(m_compass->isArcMode(), !pieMode);
    // Unlike the mode, the angle is not kept: opening the compass again sets it upright.
    QCOMPARE(m_compass->angle(), 0.0);
}

void TestCompass::openingStaysWithinTheLegsReach()
{
    QCOMPARE(m_compass->opening(), 60.0);
    // The radius is 680 times the sine of half the opening. At 60 degrees that is 680 * 0.5 = 340,
    // and at 180 it reaches its limit of 680.
    QVERIFY(qAbs(m_compass->radius() - 340) < 1e-6);
    const QPoint needle = m_compass->mapToParent(m_compass->pivot().toPoint());
    auto *resize = m_compass->findChild<DisciplineControlIcon *>(QStringLiteral("resizeIcon"));
    QVERIFY(resize);
    const auto pull = [resize](int by) {
        QPointF point = onScreen(resize, QRectF(resize->rect()).center());
        press(resize, point);
        const int step = by > 0 ? 20 : -20;
        // Moves in steps of 20, so "by" has to be a multiple of 20 or the loop would step past it
        // and never end.
        for (int moved = 0; moved != by; moved += step) {
            point += QPointF(step, 0);
            moveTo(resize, point);
        }
        release(resize, point);
    };
    // The radius changes by twice the pointer's movement.
    pull(40);
    // 340 + 2 * 40 = 420.
    QVERIFY(qAbs(m_compass->radius() - 420) < 1e-6);
    // This would add 1200 to the radius, but the legs stop at 180 degrees. The next pull goes as
    // far past the closed position.
    pull(600);
    QCOMPARE(m_compass->opening(), 180.0);
    QVERIFY(qAbs(m_compass->radius() - 680) < 1e-6);
    pull(-1000);
    QCOMPARE(m_compass->opening(), 0.0);
    QCOMPARE(m_compass->radius(), 0.0);
    // The needle stays where it was.
    QCOMPARE(m_compass->mapToParent(m_compass->pivot().toPoint()), needle);

    m_compass->showAt(QPoint(100, 100));
    // The opening is not kept either; showing the compass again brings back 60 degrees.
    QCOMPARE(m_compass->opening(), 60.0);
}

void TestCompass::pencilShowsThePenColour()
{
    ToolSelection *tools = ToolSelection::instance();
    // The tool selection is one object shared by the whole program, so its settings are kept here
    // and put back at the end.
    const ToolSelection::ToolParams saved = tools->currentParams();
    const QPoint marker = pencilLegPoint(*m_compass, QPointF(206, -78)).toPoint();
    // Two colours are tried, so a marker painted in one fixed colour cannot pass.
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        ToolSelection::ToolParams params = saved;
        params.strokeColor = colour;
        tools->setCurrentParams(params, true);
        const QColor shown = m_compass->grab().toImage().pixelColor(marker);
        // A difference of up to 11 in each channel is allowed, so the painted colour need not
        // match exactly.
        QVERIFY2(qAbs(shown.red() - colour.red()) < 12 && qAbs(shown.green() - colour.green()) < 12
                         && qAbs(shown.blue() - colour.blue()) < 12,
                 qPrintable(shown.name()));
    }
    tools->setCurrentParams(saved, true);
}

TAVRIN_TEST_MAIN(TestCompass)
#include "tst_compass.moc"
