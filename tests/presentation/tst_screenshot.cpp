/*
 * Drives the capture bar and its overlay with synthetic pointer events and checks the picture,
 * area or cancellation that comes out. A plain window of one known colour lies behind the tools,
 * so a single pixel tells whether the right part of the screen was read. Tests of the bar follow
 * the whole path: a button hides the bar and opens the overlay or starts the delayed capture, the
 * picture arrives at the ToolSelection singleton, and the bar returns. Other tests use an overlay
 * alone and read its own signals or geometry. Captures arrive through the event loop, so the tests
 * wait for them instead of checking at once.
 */
#include "common/testenvironment.h"
#include "core/settings.h"
#include "pointer.h"
#include "presentation/screenshot.h"
#include "presentation/screenwidget.h"
#include "records/toolselection.h"

#include <QSignalSpy>

namespace {
// An overlay on a screen of device pixel ratio 1.5.
class HighDensityScreenWidget : public ScreenWidget
{
protected:
    // Replaces the ratio of the real screen, so the conversion to device pixels can be checked on
    // a screen of any density.
    double devicePixelRatioOfScreen() const override { return 1.5; }
};

// Gives the picture of the latest signal. An empty spy also gives a null picture, so a caller that
// expects a null one has to check the signal count first.
QPixmap takenPicture(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QPixmap() : spy.last().at(0).value<QPixmap>();
}
} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before them and
// cleanupTestCase after them. A slot ending in _data supplies the rows for the slot of the same
// name without that ending. The tests share m_desktop, so one that hides it has to show it again.
class TestScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // The window has no parent, so it is deleted here.
    void cleanupTestCase() { delete m_desktop; }

    void barStandsAtItsPlaceOnTheScreen();
    void rectangleCaptureGoesToThePage();
    void cancelledCaptureOnlyBringsTheBarBack();
    void wholeScreenCaptureGoesToThePage();
    void freeHandOutlineLeavesTheOutsideTransparent();
    void failedCaptureStillBringsTheBarBack();
    void freeHandOutlineEnclosingNothingAddsNothing_data();
    void freeHandOutlineEnclosingNothingAddsNothing();
    void selectionIsDrawnAndAdjusted();
    void buttonsStayOnTheScreen();
    void devicePixelsFollowTheScreensRatio();
    void rectangleOnlyModeReportsTheArea();

private:
    // What the desktop shows behind the tools: one window of a known colour over the screen.
    QWidget *m_desktop = nullptr;
    // Opaque and unlike a default background, so a matching pixel can only sensibly come from the
    // desktop window.
    const QColor m_desktopColor = QColor(10, 120, 200);

    static QRect screen() { return Settings::instance()->currentScreenGeometry(); }
    static void clickButton(CustomWidget *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    // Works out the global position once and uses it for both events, so press and release fall on
    // the same point of the screen whatever the press does to the overlay.
    static void clickAt(QWidget *overlay, const QPoint &local)
    {
        const QPoint global = overlay->mapToGlobal(local);
        sendPointer(overlay, QEvent::MouseButtonPress, global);
        sendPointer(overlay, QEvent::MouseButtonRelease, global);
    }
    // Takes positions local to the overlay; dragPointer wants global ones. The drag goes in three
    // steps, so the overlay also sees positions between the two ends.
    static void drawRectangle(ScreenWidget *overlay, const QPoint &from, const QPoint &to)
    {
        dragPointer(overlay, overlay->mapToGlobal(from), overlay->mapToGlobal(to), 3);
    }
};

void TestScreenshot::initTestCase()
{
    m_desktop = new QWidget(nullptr, Qt::FramelessWindowHint);
    QPalette palette;
    palette.setColor(QPalette::Window, m_desktopColor);
    m_desktop->setPalette(palette);
    m_desktop->setAutoFillBackground(true);
    m_desktop->setGeometry(screen());
    m_desktop->show();
    // Captures read what is really on the screen, so the window has to be up before the first test
    // compares a colour.
    QVERIFY(QTest::qWaitForWindowExposed(m_desktop, kConditionDeadlineMs));
}

void TestScreenshot::barStandsAtItsPlaceOnTheScreen()
{
    const QRect available = Settings::instance()->currentScreenAvailableGeometry();
    // Pins the screen that the fixed numbers rest on. On 800 x 600 the bar's place (80, 420) is a
    // tenth of the way across and seven tenths of the way down.
    QCOMPARE(available, QRect(0, 0, 800, 600));
    Screenshot bar;
    bar.showBar();
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.pos(), QPoint(80, 420));
    QCOMPARE(bar.desktopButton()->size(), QSize(64, 64));
    QCOMPARE(bar.closeButton()->size(), QSize(50, 50));
    QCOMPARE(bar.mode(), ScreenWidget::ST_NONE);
}

void TestScreenshot::rectangleCaptureGoesToThePage()
{
    Screenshot bar;
    bar.showBar();
    QVERIFY(QTest::qWaitForWindowExposed(&bar, kConditionDeadlineMs));
    // The spy listens to the singleton, not to the bar: this is the signal by which a finished
    // picture is passed on. It has to exist before the capture starts, since a spy records only
    // what comes after it.
    QSignalSpy added(ToolSelection::instance(), &ToolSelection::addScreenshot);
    clickButton(bar.rectangleButton());
    // The bar leaves the screen within the click itself, so it cannot appear in the picture.
    QVERIFY(!bar.isVisible());
    QCOMPARE(bar.mode(), ScreenWidget::ST_RECT);
    ScreenWidget *overlay = bar.overlay();
    QVERIFY(overlay && overlay->isVisible());
    QCOMPARE(overlay->geometry(), Settings::instance()->currentScreenAvailableGeometry());

    drawRectangle(overlay, QPoint(10, 10), QPoint(110, 60));
    // A QRect made from two corner points includes both of them, so this selection is 110 - 10 + 1
    // = 101 wide and 60 - 10 + 1 = 51 high.
    QCOMPARE(overlay->selection(), QRect(QPoint(10, 10), QPoint(110, 60)));
    // The buttons stand 10 below the selection: 60 + 10 = 70. The accept button starts at the
    // selection's left edge and its last column is 10 + 64 - 1 = 73; the close button follows 20
    // further on, at 93.
    QCOMPARE(overlay->acceptButton(), QRect(10, 70, 64, 64));
    QCOMPARE(overlay->closeButton(), QRect(93, 70, 64, 64));
    clickAt(overlay, overlay->acceptButton().center());

    // The screen is read once the overlay has left it.
    QVERIFY(!overlay->isVisible());
    // Accepting only schedules the capture; the picture comes in a later turn of the event loop,
    // so the count is polled.
    QTRY_COMPARE(added.count(), 1);
    const QImage picture = added.first().at(0).value<QImage>();
    // The same 101 x 51 as the selection: neither its last column nor its last row is lost on the
    // way.
    QCOMPARE(picture.size(), QSize(101, 51));
    QCOMPARE(picture.pixelColor(50, 25), m_desktopColor);
    QVERIFY(bar.isVisible());
    QVERIFY(!overlay->isVisible());
    QCOMPARE(bar.mode(), ScreenWidget::ST_NONE);
}

void TestScreenshot::cancelledCaptureOnlyBringsTheBarBack()
{
    Screenshot bar;
    bar.showBar();
    QVERIFY(QTest::qWaitForWindowExposed(&bar, kConditionDeadlineMs));
    QSignalSpy added(ToolSelection::instance(), &ToolSelection::addScreenshot);
    clickButton(bar.rectangleButton());
    ScreenWidget *overlay = bar.overlay();
    drawRectangle(overlay, QPoint(200, 100), QPoint(300, 200));
    // The close button ends the capture within the click, so the bar is expected back without any
    // waiting.
    clickAt(overlay, overlay->closeButton().center());
    QVERIFY(bar.isVisible());
    QVERIFY(!overlay->isVisible());
    QCOMPARE(added.count(), 0);
}

void TestScreenshot::wholeScreenCaptureGoesToThePage()
{
    Screenshot bar;
    bar.showBar();
    QVERIFY(QTest::qWaitForWindowExposed(&bar, kConditionDeadlineMs));
    QSignalSpy added(ToolSelection::instance(), &ToolSelection::addScreenshot);
    // Started before the click, so the measured time includes the whole delay between the button
    // and the picture.
    QElapsedTimer clock;
    clock.start();
    clickButton(bar.desktopButton());
    QVERIFY(!bar.isVisible());
    // The whole screen needs no selection, so the overlay stays out of this path.
    QVERIFY(!bar.overlay()->isVisible());
    QTRY_COMPARE(added.count(), 1);
    // The capture has to hold back for about a quarter of a second, which gives the window system
    // time to take the hidden bar off the screen. A shorter delay could leave the bar in the
    // picture.
    QVERIFY(clock.elapsed() >= 240);
    const QImage picture = added.first().at(0).value<QImage>();
    // Compared with the full screen geometry, not with the available area that the selection
    // overlay covers.
    QCOMPARE(picture.size(), screen().size());
    QCOMPARE(picture.pixelColor(400, 300), m_desktopColor);
    QVERIFY(bar.isVisible());
}

void TestScreenshot::freeHandOutlineLeavesTheOutsideTransparent()
{
    // Used without a bar, so the picture is taken from the overlay's own signal and the test has
    // to place the overlay itself.
    ScreenWidget overlay;
    overlay.setGeometry(screen());
    QSignalSpy taken(&overlay, &ScreenWidget::newScreenshot);
    overlay.makeScreenshot(ScreenWidget::ST_SELECTED);
    QVERIFY(overlay.isVisible());
    // Draws the triangle (100, 100), (200, 100), (150, 200). In this mode the release ends the
    // drawing at once; there is no accept button to press.
    sendPointer(&overlay, QEvent::MouseButtonPress, overlay.mapToGlobal(QPoint(100, 100)));
    sendPointer(&overlay, QEvent::MouseMove, overlay.mapToGlobal(QPoint(200, 100)));
    sendPointer(&overlay, QEvent::MouseMove, overlay.mapToGlobal(QPoint(150, 200)));
    sendPointer(&overlay, QEvent::MouseButtonRelease, overlay.mapToGlobal(QPoint(150, 200)));

    QVERIFY(!overlay.isVisible());
    QTRY_COMPARE(taken.count(), 1);
    const QImage image = takenPicture(taken).toImage();
    // The points span 100 to 200 on both axes and give 100 x 100 here, whereas a dragged rectangle
    // counts both ends and would give 101.
    QCOMPARE(image.size(), QSize(100, 100));
    // At row 30 the triangle reaches from column 15 to 85, so column 50 lies inside. At row 90 it
    // has narrowed to columns 45 to 55, so 5 and 95 lie outside and have to be fully transparent.
    QCOMPARE(image.pixelColor(50, 30), m_desktopColor); // inside the triangle
    QCOMPARE(qAlpha(image.pixel(5, 90)), 0); // beside its lower corner
    QCOMPARE(qAlpha(image.pixel(95, 90)), 0);
}

void TestScreenshot::failedCaptureStillBringsTheBarBack()
{
    // Without a window over the screen the headless platform has nothing to read, as a
    // session that refuses screen capture would.
    m_desktop->hide();
    Screenshot bar;
    bar.showBar();
    QSignalSpy added(ToolSelection::instance(), &ToolSelection::addScreenshot);
    clickButton(bar.freeHandButton());
    ScreenWidget *overlay = bar.overlay();
    QVERIFY(overlay->isVisible());
    sendPointer(overlay, QEvent::MouseButtonPress, overlay->mapToGlobal(QPoint(100, 100)));
    sendPointer(overlay, QEvent::MouseMove, overlay->mapToGlobal(QPoint(200, 100)));
    sendPointer(overlay, QEvent::MouseMove, overlay->mapToGlobal(QPoint(150, 200)));
    sendPointer(overlay, QEvent::MouseButtonRelease, overlay->mapToGlobal(QPoint(150, 200)));
    QVERIFY(!overlay->isVisible());
    // Even without a picture the bar's return goes through the event loop, so it is waited for.
    QTRY_VERIFY(bar.isVisible());
    // Shown again for the tests that follow, and ahead of the last comparisons, because a failed
    // comparison returns from the function at once.
    m_desktop->show();
    QCOMPARE(bar.mode(), ScreenWidget::ST_NONE);
    QCOMPARE(added.count(), 0);
}

// Three outlines without an area: press and release on one spot, a straight line between two
// points, and a stroke along one row that has many points but no height.
void TestScreenshot::freeHandOutlineEnclosingNothingAddsNothing_data()
{
    QTest::addColumn<QList<QPoint>>("outline");
    QTest::newRow("tap") << QList<QPoint>{{300, 300}, {300, 300}};
    QTest::newRow("two points") << QList<QPoint>{{300, 300}, {420, 380}};
    QTest::newRow("level stroke") << QList<QPoint>{{100, 300}, {200, 300}, {300, 300}, {400, 300}};
}

// Nothing enclosed is no picture: the bar comes back as after a cancel, and the page gets
// nothing that would lie invisibly over it.
void TestScreenshot::freeHandOutlineEnclosingNothingAddsNothing()
{
    QFETCH(QList<QPoint>, outline);
    Screenshot bar;
    bar.showBar();
    QSignalSpy added(ToolSelection::instance(), &ToolSelection::addScreenshot);
    clickButton(bar.freeHandButton());
    ScreenWidget *overlay = bar.overlay();
    QSignalSpy taken(overlay, &ScreenWidget::newScreenshot);
    QVERIFY(overlay->isVisible());
    sendPointer(overlay, QEvent::MouseButtonPress, overlay->mapToGlobal(outline.first()));
    // The first point is the press and the last one the release; only those between are moves.
    // With two points mid(1, 0) is empty and no move is sent, with four the loop sends the second
    // and third.
    for (const QPoint &point : outline.mid(1, outline.size() - 2))
        sendPointer(overlay, QEvent::MouseMove, overlay->mapToGlobal(point));
    sendPointer(overlay, QEvent::MouseButtonRelease, overlay->mapToGlobal(outline.last()));
    // The overlay still reports once, with a null picture. The count comes first because
    // takenPicture would also give a null picture if no signal had come.
    QTRY_COMPARE(taken.count(), 1);
    QVERIFY(takenPicture(taken).isNull());
    QTRY_VERIFY(bar.isVisible());
    QCOMPARE(added.count(), 0);
}

void TestScreenshot::selectionIsDrawnAndAdjusted()
{
    ScreenWidget overlay;
    overlay.setGeometry(screen());
    overlay.makeScreenshot(ScreenWidget::ST_RECT);
    const QPoint anchor = overlay.mapToGlobal(QPoint(100, 100));
    sendPointer(&overlay, QEvent::MouseButtonPress, anchor);
    // A drag straight down leaves no rectangle.
    sendPointer(&overlay, QEvent::MouseMove, anchor + QPoint(0, 80));
    // From (100, 100) to (100, 180) the width is zero, and the selection stays null instead of
    // becoming a line one pixel wide.
    QVERIFY(overlay.selection().isNull());
    sendPointer(&overlay, QEvent::MouseMove, anchor + QPoint(100, 50));
    sendPointer(&overlay, QEvent::MouseButtonRelease, anchor + QPoint(100, 50));
    QCOMPARE(overlay.selection(), QRect(QPoint(100, 100), QPoint(200, 150)));
    QCOMPARE(overlay.handles().size(), 4);
    // The last handle belongs to the bottom-right corner (200, 150). Handles are 30 x 30 and
    // centred on their corner, hence 200 - 15 = 185 and 150 - 15 = 135.
    QCOMPARE(overlay.handles().at(3), QRect(185, 135, 30, 30));

    // The top-left handle dragged past the opposite corner flips the rectangle.
    dragPointer(&overlay, anchor, overlay.mapToGlobal(QPoint(300, 250)), 3);
    // The corner (200, 150) stays fixed while the dragged one goes to (300, 250). The result is
    // put in order again, so the former bottom-right corner is now the top left.
    QCOMPARE(overlay.selection(), QRect(QPoint(200, 150), QPoint(300, 250)));

    // Inside it, a drag moves it.
    dragPointer(&overlay, overlay.mapToGlobal(QPoint(250, 200)),
                overlay.mapToGlobal(QPoint(230, 220)), 2);
    // The press at (250, 200) is clear of the corner handles, so the whole selection shifts by
    // (-20, 20) and keeps its size.
    QCOMPARE(overlay.selection(), QRect(QPoint(180, 170), QPoint(280, 270)));
}

void TestScreenshot::buttonsStayOnTheScreen()
{
    ScreenWidget overlay;
    overlay.setGeometry(screen());
    overlay.makeScreenshot(ScreenWidget::ST_RECT);
    // On a screen of 800 x 600 the usual place does not fit: the buttons would reach down to 560 +
    // 10 + 64 = 634 and, starting at 700, run past the right edge as well.
    drawRectangle(&overlay, QPoint(700, 480), QPoint(screen().width() - 1, 560));
    const QRect accept = overlay.acceptButton();
    const QRect close = overlay.closeButton();
    QVERIFY(close.right() <= screen().width());
    QVERIFY(close.bottom() <= screen().height());
    // The buttons are moved as a pair: they keep the gap of 20 and the common row they have beside
    // a selection with room around it.
    QCOMPARE(close.left() - accept.right(), 20);
    QCOMPARE(close.top(), accept.top());
}

void TestScreenshot::devicePixelsFollowTheScreensRatio()
{
    HighDensityScreenWidget overlay;
    QCOMPARE(overlay.toDevicePixels(QRect(10, 10, 100, 50)), QRect(15, 15, 150, 75));
    // Position and size are each cut down to whole pixels: 1.5 becomes 1 and 4.5 becomes 4. The
    // first case comes out even and would not show this.
    QCOMPARE(overlay.toDevicePixels(QRect(1, 1, 3, 3)), QRect(1, 1, 4, 4));
    QVERIFY(overlay.toDevicePixels(QRect()).isNull());
}

void TestScreenshot::rectangleOnlyModeReportsTheArea()
{
    ScreenWidget overlay;
    overlay.setRectangleOnly();
    overlay.setGeometry(screen());
    QSignalSpy area(&overlay, &ScreenWidget::selectedRectangle);
    overlay.makeScreenshot(ScreenWidget::ST_RECT);
    drawRectangle(&overlay, QPoint(50, 40), QPoint(250, 140));
    clickAt(&overlay, overlay.acceptButton().center());
    // Only the area is wanted here and no screen is read, so the signal comes within the click and
    // needs no waiting.
    QCOMPARE(area.count(), 1);
    QCOMPARE(area.first().at(0).toRect(),
             QRect(QPoint(50, 40), QPoint(250, 140)).translated(screen().topLeft()));

    // The same overlay serves a second selection. Cancelling it reports too, with a null
    // rectangle, so whoever asked for an area gets an answer either way.
    overlay.makeScreenshot(ScreenWidget::ST_RECT);
    drawRectangle(&overlay, QPoint(50, 40), QPoint(250, 140));
    clickAt(&overlay, overlay.closeButton().center());
    QCOMPARE(area.count(), 2);
    QVERIFY(area.last().at(0).toRect().isNull());
}

TAVRIN_TEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
