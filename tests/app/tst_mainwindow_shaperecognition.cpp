// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

// Shape recognition reached as a teacher reaches it: "Recognition" among the touch bar's Draw
// tools and "Graphic Recognition" in the classic Shape row turn a rough stroke into a clean
// shape, and tell the teacher when a stroke is no shape.
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialogmultitool.h"
#include "widgets/controls/modernmenubutton.h"

#include <QGraphicsItem>
#include <QGuiApplication>
#include <QStyleHints>

#include <cmath>
#include <memory>

class TestMainWindowShapeRecognition : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void touchBarRecognitionMakesARectangle();
    void classicGraphicRecognitionMakesAnEllipse();

private:
    ModernMenuButton *barButton(const QString &caption) const;
    // A stroke through the points of the board view, through the window.
    void draw(const QVector<QPoint> &points);
    void drawScribble();
    // A dense to-and-fro scribble in a small square is no shape, and a tap leaves nothing: the
    // rough square drawn after it is the only thing added.
    void smallScribbleAndTapLeaveNothing(const QPoint &at);
    int countOf(int type) const;
    int cannotIdentifyMessages() const;
    BPage *page() const { return m_window->documents()->document()->currentPage(); }

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowShapeRecognition::initTestCase()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowShapeRecognition::cleanupTestCase()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

ModernMenuButton *TestMainWindowShapeRecognition::barButton(const QString &caption) const
{
    for (ModernMenuButton *button : m_window->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == caption && button->isVisible())
            return button;
    }
    return nullptr;
}

void TestMainWindowShapeRecognition::draw(const QVector<QPoint> &points)
{
    QWidget *viewport = m_window->boardView()->viewport();
    QWindow *surface = m_window->windowHandle();
    const auto at = [&](const QPoint &point) { return viewport->mapTo(m_window.get(), point); };
    QCursor::setPos(viewport->mapToGlobal(points.first()));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(points.first()));
    for (int i = 1; i < points.size(); ++i)
        QTest::mouseMove(surface, at(points.at(i)));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(points.last()));
}

// The pen going to and fro all over a 500 x 350 part of the board, right of the shapes.
void TestMainWindowShapeRecognition::drawScribble()
{
    QVector<QPoint> scribble;
    unsigned state = 5;
    const auto next = [&state](int range) {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % unsigned(range));
    };
    for (int i = 0; i < 500; ++i)
        scribble << QPoint(680 + next(500), 80 + next(350));
    draw(scribble);
}

int TestMainWindowShapeRecognition::countOf(int type) const
{
    int count = 0;
    for (BObject *object : page()->objects())
        count += object->objectType() == type ? 1 : 0;
    return count;
}

int TestMainWindowShapeRecognition::cannotIdentifyMessages() const
{
    int count = 0;
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
        count += entry->text() == QStringLiteral("Can not identify.") ? 1 : 0;
    return count;
}

void TestMainWindowShapeRecognition::touchBarRecognitionMakesARectangle()
{
    MainWindowRig::click(barButton(QStringLiteral("Draw")));
    auto *drawTools = m_window->findChild<ModernDialogMultiTool *>();
    QVERIFY(drawTools);
    QTRY_VERIFY(drawTools->isVisible());
    CustomWidget *recognition = drawTools->toolButton(ToolSelection::T_SHAPE_FREE);
    QVERIFY(recognition);
    QCOMPARE(recognition->text(), QStringLiteral("Recognition"));
    MainWindowRig::clickThroughWindow(recognition);
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SHAPE_FREE);

    // A rough square, corner to corner with a shaky hand.
    QVector<QPoint> square;
    const QVector<QPoint> corners{{300, 120}, {520, 123}, {517, 340}, {302, 337}, {300, 120}};
    for (int side = 0; side < 4; ++side) {
        for (int step = 0; step < 12; ++step)
            square << corners.at(side) + (corners.at(side + 1) - corners.at(side)) * step / 12
                              + QPoint(step % 3 - 1, (step + 1) % 3 - 1);
    }
    square << corners.last();
    draw(square);
    QTRY_COMPARE(page()->objects().size(), 1);
    QCOMPARE(countOf(ToolSelection::T_SHAPE_RECTANGLE), 1);

    const int before = cannotIdentifyMessages();
    drawScribble();
    QTRY_COMPARE(cannotIdentifyMessages(), before + 1);
    QVERIFY(MessageHubForm::instance()->isVisible());
    QCOMPARE(page()->objects().size(), 1);
    smallScribbleAndTapLeaveNothing(QPoint(760, 480));
}

void TestMainWindowShapeRecognition::classicGraphicRecognitionMakesAnEllipse()
{
    m_window->setClassicMode(true);
    // The classic interface maximises the window; the test screen is small, so it is brought
    // back to the size the touch part used.
    m_window->showNormal();
    m_window->resize(1280, 800);
    QTRY_COMPARE(m_window->size(), QSize(1280, 800));
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("Shape")));
    CustomWidget *row = bar->panel(ClassicMenu::ShapePanel);
    QTRY_VERIFY(row->isVisible());
    auto *graphicRecognition = row->findChild<CustomWidget *>(QStringLiteral("Graphic Recognition"),
                                                              Qt::FindDirectChildrenOnly);
    MainWindowRig::clickThroughWindow(graphicRecognition);
    QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SHAPE_FREE);
    QTRY_VERIFY(!row->isVisible());

    const int ellipses = countOf(ToolSelection::T_SHAPE_ELLIPSE);
    const int objects = page()->objects().size();
    QVector<QPoint> ellipse;
    for (int i = 0; i <= 72; ++i) {
        const double angle = i * 2 * M_PI / 72;
        ellipse << QPoint(qRound(450 + 170 * std::cos(angle)) + (i % 3 - 1),
                          qRound(330 + 110 * std::sin(angle)) + ((i + 1) % 3 - 1));
    }
    draw(ellipse);
    QTRY_COMPARE(page()->objects().size(), objects + 1);
    QCOMPARE(countOf(ToolSelection::T_SHAPE_ELLIPSE), ellipses + 1);

    const int before = cannotIdentifyMessages();
    drawScribble();
    QTRY_COMPARE(cannotIdentifyMessages(), before + 1);
    QCOMPARE(page()->objects().size(), objects + 1);
    smallScribbleAndTapLeaveNothing(QPoint(820, 420));
}

void TestMainWindowShapeRecognition::smallScribbleAndTapLeaveNothing(const QPoint &at)
{
    const int objects = page()->objects().size();
    const int messages = cannotIdentifyMessages();
    // Fourteen passes to and fro across a 120-pixel square, going down a little each time.
    QVector<QPoint> scribble;
    for (int pass = 0; pass < 14; ++pass) {
        const int y = at.y() + pass * 120 / 14;
        const bool rightwards = pass % 2 == 0;
        for (int step = 0; step <= 10; ++step) {
            const int x = rightwards ? step * 12 : 120 - step * 12;
            scribble << QPoint(at.x() + x + (step % 3 - 1), y + (step % 2) * 3);
        }
    }
    draw(scribble);
    QTRY_COMPARE(cannotIdentifyMessages(), messages + 1);
    QCOMPARE(page()->objects().size(), objects);

    // A tap: pressed and lifted at one point.
    const QPoint tap = at + QPoint(200, 40);
    QWidget *viewport = m_window->boardView()->viewport();
    QCursor::setPos(viewport->mapToGlobal(tap));
    QTest::mousePress(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      viewport->mapTo(m_window.get(), tap));
    QTest::mouseRelease(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        viewport->mapTo(m_window.get(), tap));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // And a finger's tap beside it.
    static QTouchDevice *finger = QTest::createTouchDevice(QTouchDevice::TouchScreen);
    const QPoint touched = viewport->mapTo(m_window.get(), tap + QPoint(60, 0));
    QTest::touchEvent(m_window->windowHandle(), finger).press(0, touched, m_window->windowHandle());
    QTest::touchEvent(m_window->windowHandle(), finger).release(0, touched, m_window->windowHandle());
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);

    QVector<QPoint> square;
    const QVector<QPoint> corners{at + QPoint(-300, -40), at + QPoint(-160, -38),
                                  at + QPoint(-162, 100), at + QPoint(-298, 98),
                                  at + QPoint(-300, -40)};
    for (int side = 0; side < 4; ++side) {
        for (int step = 0; step < 12; ++step)
            square << corners.at(side) + (corners.at(side + 1) - corners.at(side)) * step / 12;
    }
    square << corners.last();
    draw(square);
    QTRY_COMPARE(countOf(ToolSelection::T_SHAPE_RECTANGLE) > 0, true);
    QTRY_COMPARE(page()->objects().size(), objects + 1);
    QCOMPARE(cannotIdentifyMessages(), messages + 1);
    // Nothing small is left in sight, on the page or over it.
    for (QGraphicsItem *item : page()->items()) {
        const QRectF box = item->sceneBoundingRect();
        QVERIFY2(!item->isVisible() || !dynamic_cast<BPath *>(item) || box.width() > 20
                         || box.height() > 20,
                 qPrintable(QStringLiteral("a %1 x %2 shape is left")
                                    .arg(box.width())
                                    .arg(box.height())));
    }
}

TAVRIN_TEST_MAIN(TestMainWindowShapeRecognition)
#include "tst_mainwindow_shaperecognition.moc"
