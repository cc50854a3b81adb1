/*
 * Tests BPath beyond plain drawing: laser strokes that fade and vanish, brush strokes that appear
 * step by step, and outlines that are simplified or split. The fades are driven by setting the
 * animation's time by hand, so no test waits for the clock. A finished laser announces itself by a
 * signal, is handed to the registered board view, or leaves the scene by itself, and the tests
 * cover each way. Every test gets a new scene, and a test that needs a board view registers the
 * recording one itself.
 */
#include "common/testenvironment.h"
#include "core/logger.h"
#include "model/boardviewaccess.h"
#include "model/bpath.h"
#include "strokefixture.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QVariantAnimation>

#include <memory>

using namespace StrokeFixture;

namespace {
// Notes the calls without acting on them. An object reported as removed therefore stays in the
// scene and is still valid when the test looks at it.
class RecordingBoardView : public BoardViewAccess
{
public:
    double zoom() const override { return 1.0; }
    QPoint mapSceneToGlobal(const QPointF &scenePoint) const override
    {
        // Scene and global coordinates are the same here apart from rounding, which fits the zoom
        // of 1.
        return scenePoint.toPoint();
    }
    void removeSceneObject(BObject *object) override { removed.append(object); }
    void restoreObjectParent(BObject *object) override { reattached.append(object); }

    QList<BObject *> removed;
    QList<BObject *> reattached;
};

// Each subpath begins with a move, so this gives the number of separate pieces in an outline.
int moveCount(const QPainterPath &path)
{
    int moves = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        moves += path.elementAt(i).type == QPainterPath::MoveToElement ? 1 : 0;
    return moves;
}
} // namespace

class TestLaser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void releasedLaserFades();
    void secondReleaseRemovesFirst();
    void toolChangeEndsFade();
    void laserFromRecordIsRemovedByTheBoard();
    void laserFromRecordWithoutBoardLeavesScene();
    void recordAsksBoardToReattachParent();

    void progressiveBrushDrawing();
    void simplifyKeepsSegmentStarts();
    void splitGivesOneCopyPerSubpath_data();
    void splitGivesOneCopyPerSubpath();

private:
    QGraphicsScene *m_scene = nullptr;
    RecordingBoardView m_view;
};

void TestLaser::initTestCase()
{
    // Passing null puts Qt's default handler in place and returns the one that was active.
    // Creating the logger in between and then restoring that handler keeps the test's own one in
    // force, whatever the logger installs.
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    Logger::instance();
    qInstallMessageHandler(testHandler);
}

void TestLaser::init()
{
    m_scene = new QGraphicsScene;
    useParams(8, Qt::red);
    m_view.removed.clear();
    m_view.reattached.clear();
}

void TestLaser::cleanup()
{
    // Deleting the scene deletes the items still in it, so the tests do not free the strokes they
    // added.
    delete m_scene;
    // A view left registered would change the next test: laserFromRecordWithoutBoardLeavesScene()
    // depends on there being none.
    BoardViewAccess::setRegistered(nullptr);
}

void TestLaser::releasedLaserFades()
{
    auto *laser = new BPath(ToolSelection::T_PEN_LASER);
    m_scene->addItem(laser);
    QCOMPARE(laser->animationDuration(), 8000);
    draw(laser, densePoints({QPointF(0, 0), QPointF(50, 0)}));
    // Created before the release, so that a signal sent too early would be counted as well.
    QSignalSpy deleted(laser, &BPath::deleteLaser);
    release(*m_scene, laser);

    QVariantAnimation *fade = laser->laserAnimation();
    QVERIFY(fade);
    QCOMPARE(fade->state(), QAbstractAnimation::Running);
    QCOMPARE(fade->duration(), 8000);
    QCOMPARE(fade->loopCount(), 8);
    // Start and end are both fully opaque, so the loops join without a jump. The fading lies
    // between them: opacity is 0.5 at 2000 and 0 at 4000.
    QCOMPARE(fade->startValue().toDouble(), 1.0);
    QCOMPARE(fade->endValue().toDouble(), 1.0);

    // Half-way through a loop the stroke is invisible, at the loop's end opaque again.
    fade->setCurrentTime(4000);
    QVERIFY(laser->opacity() < 1e-6);
    fade->setCurrentTime(2000);
    QVERIFY(qAbs(laser->opacity() - 0.5) < 1e-6);

    QPointer<QVariantAnimation> guard(fade);
    // Eight loops of 8000 ms make 64000 ms, the very end of the animation. Setting that time
    // finishes it at once.
    fade->setCurrentTime(8 * 8000);
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(deleted.first().first().value<BObject *>(), static_cast<BObject *>(laser));
    QVERIFY(!laser->laserAnimation());
    // The animation is deleted through the event loop. Sending the pending deletions by hand makes
    // that happen now, and the guard turns null; the plain pointer "fade" must not be used
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

// Only one laser fades at a time: releasing the second ends the first at once, with its signal
// sent and its animation gone, while the second keeps running.
void TestLaser::secondReleaseRemovesFirst()
{
    auto *first = new BPath(ToolSelection::T_PEN_LASER);
    m_scene->addItem(first);
    draw(first, densePoints({QPointF(0, 0), QPointF(50, 0)}));
    release(*m_scene, first);
    QSignalSpy firstDeleted(first, &BPath::deleteLaser);

    auto *second = new BPath(ToolSelection::T_PEN_LASER);
    m_scene->addItem(second);
    QSignalSpy secondDeleted(second, &BPath::deleteLaser);
    draw(second, densePoints({QPointF(0, 20), QPointF(50, 20)}));
    release(*m_scene, second);

    QCOMPARE(firstDeleted.size(), 1);
    QVERIFY(!first->laserAnimation());
    QCOMPARE(secondDeleted.size(), 0);
    QVERIFY(second->laserAnimation());
    QCOMPARE(second->laserAnimation()->state(), QAbstractAnimation::Running);
}

void TestLaser::toolChangeEndsFade()
{
    auto *laser = new BPath(ToolSelection::T_PEN_LASER);
    m_scene->addItem(laser);
    draw(laser, densePoints({QPointF(0, 0), QPointF(50, 0)}));
    release(*m_scene, laser);
    QSignalSpy deleted(laser, &BPath::deleteLaser);
    // Choosing another tool ends the fade long before its time is up, with the same signal as a
    // normal end.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    QCOMPARE(deleted.size(), 1);
    // Once gone it no longer listens.
    emit ToolSelection::instance()->currentToolChanged();
    QCOMPARE(deleted.size(), 1);
}

// A stroke rebuilt from a record begins to fade when the properties are set, without being
// released. With a view registered, its end goes to removeSceneObject().
void TestLaser::laserFromRecordIsRemovedByTheBoard()
{
    BoardViewAccess::setRegistered(&m_view);
    BPath source(ToolSelection::T_PEN_LASER);
    draw(&source, densePoints({QPointF(0, 0), QPointF(50, 0)}));
    source.finishDrawing();
    const BProperties record = source.properties(1);

    // Takes over the source's id, so both objects stand for the same stroke.
    auto *received = new BPath(ToolSelection::T_PEN_LASER, source.objectId());
    m_scene->addItem(received);
    received->finishDrawing();
    received->setProperties(record);
    QVERIFY(received->laserAnimation());
    QCOMPARE(received->path(), source.path());
    received->laserAnimation()->setCurrentTime(64000);
    QCOMPARE(m_view.removed, QList<BObject *>{received});
}

// With no view registered the stroke has to clean up after itself: it leaves the scene at once and
// is deleted later through the event loop.
void TestLaser::laserFromRecordWithoutBoardLeavesScene()
{
    BPath source(ToolSelection::T_PEN_LASER);
    draw(&source, densePoints({QPointF(0, 0), QPointF(50, 0)}));
    auto *received = new BPath(ToolSelection::T_PEN_LASER);
    m_scene->addItem(received);
    received->finishDrawing();
    received->setProperties(source.properties(1));
    QSignalSpy destroyed(received, &QObject::destroyed);
    received->laserAnimation()->setCurrentTime(64000);
    QVERIFY(m_scene->items().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(destroyed.size(), 1);
}

void TestLaser::recordAsksBoardToReattachParent()
{
    BoardViewAccess::setRegistered(&m_view);
    BPath child(ToolSelection::T_PEN_PEN);
    // Setting the properties does two things: it stores the parent's id and asks the view to
    // attach the object to that parent. The view keeps only the pointer and does not use it, so
    // the child may live on the stack.
    child.setProperties({{QStringLiteral("parentItemId"), QStringLiteral("group01")}});
    QCOMPARE(child.parentItemId(), QStringLiteral("group01"));
    QCOMPARE(m_view.reattached, QList<BObject *>{&child});
}

void TestLaser::progressiveBrushDrawing()
{
    useParams(6, Qt::black);
    auto *brush = new BPath(ToolSelection::T_PEN_PAINT_BRUSH);
    m_scene->addItem(brush);
    brush->finishDrawing();
    brush->setPoints({QPointF(0, 0), QPointF(40, 0), QPointF(80, 0)});
    const QPainterPath whole = brush->path();

    brush->clearAnimatedPath();
    QPainterPath first;
    // The first two points of a step are corners that frame it, and the stroke itself starts with
    // the second move. Four elements go in, and the path afterwards has two.
    first.moveTo(0, -5);
    first.lineTo(40, 5);
    first.moveTo(0, 0);
    first.lineTo(40, 0);
    brush->animateBrushStep(first);
    QCOMPARE(brush->path().elementCount(), 2);
    const QSize firstSize = brush->strokePicture().size();
    // The piece runs from 0 to 40, which takes 41 columns plus the width of one stamp.
    QCOMPARE(firstSize.width(), brush->stampPixmap().width() + 41);

    QPainterPath second;
    second.moveTo(0, -5);
    second.lineTo(80, 5);
    second.moveTo(40, 0);
    second.lineTo(80, 0);
    brush->animateBrushStep(second);
    QVERIFY(brush->strokePicture().width() > firstSize.width());
    const QImage drawn = render(*m_scene, QRect(-10, -10, 100, 20));
    // The rendered area begins at (-10, -10), so pixel (20, 10) is scene point (10, 0) from the
    // first step and pixel (70, 10) is (60, 0) from the second. Both must be painted: the second
    // step adds to the picture and does not replace it.
    QVERIFY(qAlpha(drawn.pixel(20, 10)) > 0);
    QVERIFY(qAlpha(drawn.pixel(70, 10)) > 0);

    // A piece of only the two corners changes nothing.
    QPainterPath corners;
    corners.moveTo(0, 0);
    corners.lineTo(1, 1);
    // The key changes when a picture is painted on, so an equal key afterwards proves that nothing
    // was drawn.
    const qint64 picture = brush->strokePicture().cacheKey();
    brush->animateBrushStep(corners);
    QCOMPARE(brush->strokePicture().cacheKey(), picture);

    brush->restoreAnimatedPath();
    // One move for each of the two real steps; the step with corners only has left no piece.
    QCOMPARE(moveCount(brush->path()), 2);
    QVERIFY(whole.elementCount() > 0);
    brush->setDrawProgress(0.25);
    QCOMPARE(brush->property("drawProgress").toDouble(), 0.25);
}

void TestLaser::simplifyKeepsSegmentStarts()
{
    // Texture strokes use it, but it works on any outline; a highlighter keeps the outline as set.
    BPath texture(ToolSelection::T_PEN_HIGHTLIGHTER);
    texture.finishDrawing();
    QPainterPath pieces;
    for (int i = 0; i < 4; ++i) {
        // Each piece is a move and a line, eight elements in all. Four are left, at x = 0, 10, 20
        // and 30.
        pieces.moveTo(i * 10, 0);
        pieces.lineTo(i * 10 + 10, 0);
    }
    texture.setPath(pieces, false);
    texture.simplifyPath();
    // One point per segment start; the last segment's end is dropped.
    QCOMPARE(texture.path().elementCount(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(QPointF(texture.path().elementAt(i)), QPointF(i * 10, 0));

    // A long run keeps five samples of itself.
    QPainterPath run;
    run.moveTo(0, 0);
    for (int i = 1; i <= 20; ++i)
        run.lineTo(i, 0);
    // The run has 21 points, and this lone move starts a second segment. The 22 elements shrink to
    // 7.
    run.moveTo(100, 100);
    texture.setPath(run, false);
    texture.simplifyPath();
    QCOMPARE(texture.path().elementCount(), 7);
}

// The last subpath is a move and one curve. Without flattening only the move is left, one element;
// with it ten sampled points follow the move, which makes 11.
void TestLaser::splitGivesOneCopyPerSubpath_data()
{
    QTest::addColumn<bool>("flattenCurves");
    QTest::addColumn<int>("lastPieceElements");
    QTest::newRow("curves dropped") << false << 1;
    QTest::newRow("curves sampled") << true << 11;
}

void TestLaser::splitGivesOneCopyPerSubpath()
{
    QFETCH(bool, flattenCurves);
    QFETCH(int, lastPieceElements);
    BPath line(ToolSelection::T_LINE_LINE);
    line.finishDrawing();
    QPainterPath outline;
    outline.moveTo(0, 0);
    outline.lineTo(10, 0);
    outline.moveTo(0, 10);
    outline.lineTo(10, 10);
    outline.lineTo(10, 20);
    outline.moveTo(0, 50);
    outline.cubicTo(0, 60, 20, 60, 20, 50);
    line.setPath(outline);
    QVERIFY(line.hasSeveralSubpaths());

    const QVector<BPath *> pieces = line.splitSubpaths(flattenCurves);
    // The copies belong to the caller. They are put under ownership before the first check,
    // because a failing check returns at once and would leak them.
    std::vector<std::unique_ptr<BPath>> owned(pieces.cbegin(), pieces.cend());
    QCOMPARE(pieces.size(), 3);
    QCOMPARE(pieces.at(0)->path().elementCount(), 2);
    QCOMPARE(pieces.at(1)->path().elementCount(), 3);
    QCOMPARE(pieces.at(2)->path().elementCount(), lastPieceElements);
    QVERIFY(!pieces.at(0)->hasSeveralSubpaths());
    QVERIFY(pieces.at(0)->objectId() != line.objectId());
    // A path without any outline gives an empty list, so there is nothing to free here.
    QVERIFY(BPath(ToolSelection::T_LINE_LINE).splitSubpaths(true).isEmpty());
}

TAVRIN_TEST_MAIN(TestLaser)
#include "tst_laser.moc"
