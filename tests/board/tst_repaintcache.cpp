#include "boardrig.h"
#include "common/testenvironment.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

// The board keeps its painted page between repaints; whatever changes on the page or in the
// view must show on the next repaint exactly as a page painted afresh shows it.
class TestRepaintCache : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void changeShowsAsPaintedAfresh_data();
    void changeShowsAsPaintedAfresh();
    void repaintWithoutChangeKeepsPicture();
    void previewOfAnotherPageLeavesTheBoard_data();
    void previewOfAnotherPageLeavesTheBoard();
    void grabStraightAfterEditIsCurrent();
    void liveStrokeAppearsAtOnce();
    void pinchIsPaintedAfreshWhenItStops();

private:
    QImage shown();
    QImage paintedAfresh();
    void sendMouse(QEvent::Type type, const QPoint &pos);
    BPath *addFinishedStroke(const QRectF &rect, const QColor &colour);

    BPath *first = nullptr;
    BPath *second = nullptr;
};

using PageChange = std::function<void()>;
Q_DECLARE_METATYPE(PageChange)

namespace {
const QSize kViewSize(400, 300);
const QRectF kFirstRect(40, 40, 80, 60);
const QRectF kSecondRect(100, 70, 80, 60);
// A point on the first stroke's left edge, clear of the second stroke.
const QPoint kOnFirst(40, 60);
const QPoint kOnSecond(180, 100);

void settle()
{
    // The page reports its changes when control returns to the event loop.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

void TestRepaintCache::init()
{
    buildBoard(kViewSize, kViewSize, true);
    view->move(0, 0);
    openDocument(QRectF(QPointF(0, 0), QSizeF(kViewSize)));
    PageBackground white;
    white.color = Qt::white;
    view->setPageBackground(white);
    first = addFinishedStroke(kFirstRect, Qt::black);
    second = addFinishedStroke(kSecondRect, Qt::blue);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    settle();
}

void TestRepaintCache::cleanup()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_NONE);
    window->hide();
    closeDocument();
    window.reset();
    delete ViewController::existingInstance();
    first = second = nullptr;
}

// A stroke as a document brings it: finished, so that it paints from its own picture.
BPath *TestRepaintCache::addFinishedStroke(const QRectF &rect, const QColor &colour)
{
    auto *stroke = new BPath(ToolSelection::T_PEN_PEN);
    stroke->finishDrawing();
    QPainterPath outline;
    outline.addRect(rect);
    stroke->setPath(outline, false);
    stroke->setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    controller->addToCurrentPage(stroke, false);
    return stroke;
}

void TestRepaintCache::sendMouse(QEvent::Type type, const QPoint &pos)
{
    const Qt::MouseButtons buttons
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

QImage TestRepaintCache::shown()
{
    settle();
    return view->viewport()->grab().toImage();
}

// A background set again drops the kept picture: the next repaint paints every item.
QImage TestRepaintCache::paintedAfresh()
{
    view->setPageBackground(view->pageBackground());
    return shown();
}

void TestRepaintCache::changeShowsAsPaintedAfresh_data()
{
    QTest::addColumn<PageChange>("change");
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<bool>("overPicture");

    QTest::newRow("colour") << PageChange([this] { first->setPenColor(Qt::red); }) << kOnFirst
                            << false;
    QTest::newRow("move") << PageChange([this] { first->setPos(150, 120); }) << kOnFirst << false;
    QTest::newRow("thicker pen") << PageChange([this] {
        first->setPen(QPen(Qt::black, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }) << QPoint(35, 60) << false;
    QTest::newRow("raise below to top")
            << PageChange([this] { first->setZValue(second->zValue() + 1); }) << QPoint(120, 70)
            << false;
    QTest::newRow("hide") << PageChange([this] { first->hide(); }) << kOnFirst << false;
    QTest::newRow("delete") << PageChange([this] { QVERIFY(page()->removeObject(second, true)); })
                            << kOnSecond << false;
    QTest::newRow("undo") << PageChange([this] { QVERIFY(document()->undo()); }) << kOnSecond
                          << false;
    QTest::newRow("zoom") << PageChange([this] { view->setZoom(2.0, false); }) << kOnFirst << false;
    QTest::newRow("pan") << PageChange([this] {
        page()->setSceneRect(QRectF(-1600, -1200, 3200, 2400));
        shown();
        view->setTransform(QTransform::fromTranslate(30, 20));
    }) << kOnFirst << false;
    QTest::newRow("pan back and forth") << PageChange([this] {
        page()->setSceneRect(QRectF(-1600, -1200, 3200, 2400));
        shown();
        view->setTransform(QTransform::fromTranslate(-45, 0));
        shown();
        view->setTransform(QTransform::fromTranslate(-20, 35));
    }) << kOnFirst << false;
    QTest::newRow("scroll") << PageChange([this] {
        page()->setSceneRect(QRectF(0, 0, 1600, 1200));
        view->horizontalScrollBar()->setValue(30);
        view->verticalScrollBar()->setValue(20);
    }) << kOnFirst << false;
    QTest::newRow("background") << PageChange([this] {
        PageBackground green;
        green.color = Qt::green;
        view->setPageBackground(green);
    }) << QPoint(300, 250) << false;
    QTest::newRow("resize") << PageChange([this] { view->resize(kViewSize / 2); }) << kOnFirst
                            << false;
    QTest::newRow("colour over a centred picture")
            << PageChange([this] { first->setPenColor(Qt::red); }) << kOnFirst << true;
    QTest::newRow("move over a centred picture")
            << PageChange([this] { first->setPos(150, 120); }) << kOnFirst << true;
}

void TestRepaintCache::changeShowsAsPaintedAfresh()
{
    QFETCH(PageChange, change);
    QFETCH(QPoint, where);
    QFETCH(bool, overPicture);
    if (overPicture) {
        // A centred picture is laid out on the whole view, whatever area is repainted.
        QPixmap picture(200, 100);
        picture.fill(Qt::yellow);
        QPainter painter(&picture);
        painter.fillRect(0, 0, 100, 100, Qt::cyan);
        painter.end();
        PageBackground centred;
        centred.setPixmap(picture);
        centred.fillMode = PageBackground::CENTER;
        view->setPageBackground(centred);
    }

    const QImage before = shown();
    change();
    if (QTest::currentTestFailed())
        return;
    const QImage after = shown();
    // Each change alters what is shown at its point, so an unchanged picture is a stale one.
    const QPoint probe = where.x() < after.width() && where.y() < after.height() ? where : QPoint();
    if (after.size() == before.size())
        QVERIFY(after.pixelColor(probe) != before.pixelColor(probe));
    QCOMPARE(after, paintedAfresh());
}

// Another page's preview is rendered through the board's view; the board then shows its own
// page again, and what it shows is still that page exactly.
void TestRepaintCache::previewOfAnotherPageLeavesTheBoard_data()
{
    QTest::addColumn<QColor>("otherBackground");
    QTest::newRow("same background") << QColor(Qt::white);
    QTest::newRow("other background") << QColor(Qt::green);
}

void TestRepaintCache::previewOfAnotherPageLeavesTheBoard()
{
    QFETCH(QColor, otherBackground);
    BPage *current = page();
    const QImage before = shown();
    BPage *other = document()->appendPage(QString(), current->pageGroup());
    QVERIFY(other);
    PageBackground background;
    background.color = otherBackground;
    other->setBackground(background);
    auto *box = new QGraphicsRectItem(kOnFirst.x() - 20, kOnFirst.y() - 20, 40, 40);
    box->setBrush(Qt::red);
    other->addItem(box);

    controller->updatePagePreviews({other->id()});
    QCOMPARE(view->scene(), current);
    QCOMPARE(other->preview().toImage().pixelColor(0, 0), otherBackground);
    const QImage after = shown();
    QCOMPARE(after, before);
    QCOMPARE(after, paintedAfresh());

    // A change of the board's page while the other page was shown still reaches the board.
    first->setPenColor(Qt::red);
    controller->updatePagePreviews({other->id()});
    const QImage changed = shown();
    QVERIFY(changed.pixelColor(kOnFirst) != before.pixelColor(kOnFirst));
    QCOMPARE(changed, paintedAfresh());
}

void TestRepaintCache::repaintWithoutChangeKeepsPicture()
{
    const QImage before = shown();
    QCOMPARE(before.pixelColor(kOnFirst), QColor(Qt::black));
    QCOMPARE(before.pixelColor(kOnSecond), QColor(Qt::blue));
    view->viewport()->repaint();
    view->viewport()->repaint(QRect(30, 30, 20, 20));
    QCOMPARE(shown(), before);
    QCOMPARE(before, paintedAfresh());
}

// A picture taken before control returns to the event loop shows the edit already.
void TestRepaintCache::grabStraightAfterEditIsCurrent()
{
    const QImage before = shown();
    first->setPenColor(Qt::red);
    const QImage after = view->viewport()->grab().toImage();
    QCOMPARE(after.pixelColor(kOnFirst), QColor(Qt::red));
    QCOMPARE(after, paintedAfresh());
    QVERIFY(after != before);
}

// A stroke being drawn shows every move on the next repaint, above the strokes it crosses.
void TestRepaintCache::liveStrokeAppearsAtOnce()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    const QPoint start(20, 200);
    sendMouse(QEvent::MouseButtonPress, start);
    QPoint position = start;
    for (int step = 0; step < 10; ++step) {
        position += QPoint(30, 0);
        sendMouse(QEvent::MouseMove, position);
    }
    const QImage drawing = shown();
    QVERIFY(drawing.pixelColor(start + QPoint(150, 0)) != QColor(Qt::white));
    QCOMPARE(drawing, paintedAfresh());
    sendMouse(QEvent::MouseButtonRelease, position);
    const QImage drawn = shown();
    QVERIFY(drawn.pixelColor(start + QPoint(150, 0)) != QColor(Qt::white));
    QCOMPARE(drawn, paintedAfresh());
}

// During a pinch the view shows its picture scaled; once the steps stop it is painted afresh.
void TestRepaintCache::pinchIsPaintedAfreshWhenItStops()
{
    const QImage before = shown();
    view->setZoom(1.5, false);
    shown();
    view->setZoom(2.0, false);
    const QImage during = shown();
    QVERIFY(during.pixelColor(kOnFirst) != before.pixelColor(kOnFirst));
    auto *refine = view->findChild<QTimer *>(QStringLiteral("refineTimer"));
    QVERIFY(refine);
    QTRY_VERIFY(!refine->isActive());
    const QImage after = shown();
    QCOMPARE(after, paintedAfresh());
}

TAVRIN_TEST_MAIN(TestRepaintCache)
#include "tst_repaintcache.moc"
