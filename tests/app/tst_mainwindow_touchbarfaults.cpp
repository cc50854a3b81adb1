// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/moderndialogpen.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"
#include "widgets/controls/modernmenubutton.h"

#include <QPainter>

#include <memory>

namespace {
ModernMenuButton *homeButton(ModernMenu *menu)
{
    for (ModernMenuButton *button : menu->navigationPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Home"))
            return button;
    }
    return nullptr;
}

int opaqueIn(const QImage &image, int row)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += qAlpha(image.pixel(x, row)) > 128 ? 1 : 0;
    return count;
}
} // namespace

// What the touch bar of the real main window shows a teacher: the Home menu's arrow points at
// the Home button from either edge, and a band closed while it fades in stays closed.
class TestMainWindowTouchBarFaults : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void homeArrowPointsAtTheBarFromEitherEdge();
    void tapOnTheBoardWhileThePenBandFadesInClosesIt();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowTouchBarFaults::init()
{
    MainWindowRig::prepareSettings(false);
    Settings::instance()->autoHideModernToolDialogs = true;
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowTouchBarFaults::cleanup()
{
    m_window.reset();
    Settings::instance()->modernMenuPos = MP_BOTTOM;
}

void TestMainWindowTouchBarFaults::homeArrowPointsAtTheBarFromEitherEdge()
{
    ModernMenu *menu = m_window->touchMenu();
    ModernDialogHome *home = menu->navigationPanel()->homeDialog();
    auto *arrowTop = home->findChild<CustomWidget *>(QStringLiteral("arrowTop"));
    auto *arrowBottom = home->findChild<CustomWidget *>(QStringLiteral("arrowBottom"));
    QVERIFY(arrowTop && arrowBottom);

    // The bar at the bottom: the menu stands above it, its arrow below pointing down, as the
    // picture is drawn.
    MainWindowRig::clickThroughWindow(homeButton(menu));
    QTRY_VERIFY(home->isVisible() && !home->isAnimationRunning());
    QVERIFY(arrowBottom->isVisible() && !arrowTop->isVisible());
    QVERIFY(home->geometry().bottom() < menu->y());
    // Unmirrored: the picture as loaded, its wide edge at the top and its tip at the bottom.
    const QImage pointingDown
            = arrowBottom->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage asLoaded(pointingDown.size(), QImage::Format_ARGB32_Premultiplied);
    asLoaded.fill(arrowBottom->palette().color(QPalette::Window));
    QPainter(&asLoaded).drawPixmap(0, 0, arrowBottom->icon());
    QCOMPARE(pointingDown, asLoaded);
    const QImage picture = arrowBottom->icon().toImage();
    QVERIFY(opaqueIn(picture, 1) > 2 * opaqueIn(picture, picture.height() - 2));
    MainWindowRig::clickThroughWindow(homeButton(menu));
    QTRY_VERIFY(home->isHidden());

    // Moved to the top edge with its own button, the bar has the menu open below it, and the
    // arrow above the menu points up at the Home button.
    MainWindowRig::clickThroughWindow(menu->pagePanel()->moveMenuButton());
    QTRY_COMPARE(menu->y(), 0);
    QCOMPARE(Settings::instance()->modernMenuPos, int(MP_TOP));
    MainWindowRig::clickThroughWindow(homeButton(menu));
    QTRY_VERIFY(home->isVisible() && !home->isAnimationRunning());
    QVERIFY(arrowTop->isVisible() && !arrowBottom->isVisible());
    QVERIFY(home->y() > menu->geometry().bottom());
    QCOMPARE(arrowTop->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             pointingDown.mirrored(false, true));
}

void TestMainWindowTouchBarFaults::tapOnTheBoardWhileThePenBandFadesInClosesIt()
{
    ModernMenu *menu = m_window->touchMenu();
    auto *pens = menu->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen"));
    QVERIFY(pens);
    MainWindowRig::clickThroughWindow(pens);
    auto *band = m_window->findChild<ModernDialogPen *>();
    QVERIFY(band);
    QTRY_VERIFY(band->isVisible() && !band->isAnimationRunning());
    // Closed and opened again: the second opening fades in.
    MainWindowRig::clickThroughWindow(pens);
    QTRY_VERIFY(band->isHidden());
    QSignalSpy shown(band, &CustomWidget::showAnimationEnded);
    QSignalSpy hidden(band, &CustomWidget::hideAnimationEnded);
    MainWindowRig::clickThroughWindow(pens);
    QVERIFY(band->isVisible() && band->isAnimationRunning());

    MainWindowRig::pressOnBoard(m_window.get(), QPointF(400, 300));
    QTRY_VERIFY(!band->isAnimationRunning());
    QTest::qWait(300);
    QVERIFY(band->isHidden());
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(shown.count(), 0);
}

TAVRIN_TEST_MAIN(TestMainWindowTouchBarFaults)
#include "tst_mainwindow_touchbarfaults.moc"
