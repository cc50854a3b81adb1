// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/viewcontroller.h"
#include "common/contrast.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "pages/pagesdialog.h"
#include "resourcebank/resourcebankdialog.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/base/customwidget.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

// The three handles at the board's edge follow the window's size and slide their panels.
class TestMainWindowHandles : public QObject
{
    Q_OBJECT
private slots:
    void handlesFollowTheWindowHeight();
    void draggingTheSessionToolsHandleOpensItsPanel();
    void panelsAreMadeWhenFirstNeeded_data();
    void panelsAreMadeWhenFirstNeeded();
    void lockedHandleStaysLockedWithItsPanel();
    void toolBandsLeaveTheHandlesInPlace();
    void classicInterfaceShowsNoHandle();
    void nothingFloatsOverTheBarInUse_data();
    void nothingFloatsOverTheBarInUse();
    void handlesStandOutOnEveryPage_data();
    void handlesStandOutOnEveryPage();
};

namespace {
// The share of the handle's pixels a person tells from the page beside it: the picture's
// lines, or the tab behind them.
double shareSeenOnThePage(const QImage &window, const QRect &handle, bool rightEdge)
{
    // The sample lies 20 pixels towards the middle of the window, at half the handle's height:
    // left of a handle on the right edge, right of one on the left edge. The picture must reach
    // that far, and nothing but the page may be painted at that point.
    const QPoint beside(rightEdge ? handle.left() - 20 : handle.right() + 20, handle.center().y());
    const QRgb page = window.pixel(beside);
    int seen = 0;
    for (int y = handle.top(); y <= handle.bottom(); ++y) {
        for (int x = handle.left(); x <= handle.right(); ++x) {
            // A pixel counts only when its contrast with the sampled page colour reaches 3.0, so
            // faint shading that blends into the page adds nothing.
            if (Contrast::ratio(page, window.pixel(x, y)) >= 3.0)
                ++seen;
        }
    }
    // The count is set against the whole rectangle, not against the drawn part of it: 800 counted
    // pixels of a 40 by 80 handle give 800 / 3200 = 0.25.
    return double(seen) / (handle.width() * handle.height());
}
} // namespace

// The classic bar has its own items for the resource bank and the desktop mode: no handle
// stands over the board however the window is laid out again, and the touch interface brings
// all three back.
void TestMainWindowHandles::classicInterfaceShowsNoHandle()
{
    // The interface is chosen in the settings before the window is opened, so this window starts
    // classic and is not switched to it.
    MainWindowRig::prepareSettings(true);
    std::unique_ptr<MainWindow> window;
    QVERIFY(MainWindowRig::open(window));
    const QList<PullOutWidget *> handles = window->handles();
    QCOMPARE(handles.size(), 3);
    // Visibility is read anew at each call, on the same three widgets, so one list serves the
    // whole test across layout changes and interface switches.
    const auto noneShown = [&handles]() {
        for (PullOutWidget *handle : handles) {
            if (handle->isVisible())
                return false;
        }
        return true;
    };
    QVERIFY(noneShown());
    window->resize(1200, 760);
    // The window system may answer a resize later, so the height is waited for before the handles
    // are judged.
    QTRY_COMPARE(window->height(), 760);
    QVERIFY(noneShown());
    // A slide show hides every handle and brings back those of the interface: none.
    window->toggleMenuVisibility(false);
    window->toggleMenuVisibility(true);
    QVERIFY(noneShown());
    // Rescaling the handles is a route of its own beside the resize and the slide show, and it
    // must not show them either.
    window->updatePullOutButtonsScale();
    QVERIFY(noneShown());

    // As the settings window switches the interface.
    Settings *settings = Settings::instance();
    // The setting and the window are told the same value, setting first. Code that reads the
    // setting while the window switches then finds the new interface.
    settings->classicMode = false;
    window->setClassicMode(false);
    for (PullOutWidget *handle : handles)
        QTRY_VERIFY(handle->isVisible());
    settings->classicMode = true;
    window->setClassicMode(true);
    QTRY_VERIFY(noneShown());
    // The window goes before the shared setting is put back, so no live window sees a mode it was
    // not switched to. Settings outlive the test and would carry classic mode into the next one.
    window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowHandles::nothingFloatsOverTheBarInUse_data()
{
    // A route lists interfaces joined by hyphens: the first is the one the window starts in, each
    // further one is a switch made while it is open. Every row ends in the classic interface.
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("barAtBottom");
    QTest::newRow("started classic") << QStringLiteral("classic") << false;
    QTest::newRow("started touch, switched to classic") << QStringLiteral("touch-classic") << false;
    QTest::newRow("classic, to touch and back") << QStringLiteral("classic-touch-classic") << false;
    QTest::newRow("classic, bar moved to the bottom") << QStringLiteral("classic") << true;
}

// The Thumbnails panel and the message hub's question take the board the classic bar leaves
// free: the bar's right end and its first items stay in sight and in reach.
void TestMainWindowHandles::nothingFloatsOverTheBarInUse()
{
    QFETCH(QString, route);
    QFETCH(bool, barAtBottom);
    const QStringList steps = route.split(QLatin1Char('-'));
    MainWindowRig::prepareSettings(steps.first() == QLatin1String("classic"));
    std::unique_ptr<MainWindow> window;
    QVERIFY(MainWindowRig::open(window));
    Settings *settings = Settings::instance();
    // The first step was already used for the start, so only the rest are switches. "classic"
    // leaves nothing to do here, while "classic-touch-classic" switches twice.
    for (const QString &step : steps.mid(1)) {
        settings->classicMode = step == QLatin1String("classic");
        window->setClassicMode(settings->classicMode);
    }
    ClassicMenu *bar = window->classicBar();
    QTRY_VERIFY(bar->isVisible());
    if (steps.size() > 1) {
        // The switch maximises the window; the panels are looked at once it has its size.
        const int screenWidth = window->screen()->availableGeometry().width();
        QTRY_COMPARE(window->frameGeometry().width(), screenWidth);
        QTRY_COMPARE(bar->width(), window->width());
    }
    if (barAtBottom) {
        MainWindowRig::click(bar->item(QStringLiteral("Switch")));
        // A y above 0 shows that the bar has left the top edge; its rectangle is only read after
        // that.
        QTRY_VERIFY(bar->y() > 0);
    }
    // This rectangle is relative to the bar's parent and is compared directly with the geometry of
    // the pages panel. The message hub is checked in screen coordinates instead.
    const QRect barPlace = bar->geometry();
    const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    QCOMPARE(barPlace.width(), window->width());
    for (PullOutWidget *handle : window->handles())
        QVERIFY(!handle->isVisible());

    PagesDialog *pages = window->touchMenu()->pagesDialog();
    MainWindowRig::click(bar->item(QStringLiteral("Pages")));
    // The panel slides in, so its rectangle is final only when the animation has ended.
    QTRY_VERIFY(pages->isVisible() && !pages->isAnimationRunning());
    QVERIFY2(!pages->geometry().intersects(barPlace),
             qPrintable(QStringLiteral("pages at %1,%2 %3x%4")
                                .arg(pages->x())
                                .arg(pages->y())
                                .arg(pages->width())
                                .arg(pages->height())));
    // It still fills the free height along the right edge.
    QCOMPARE(pages->geometry().right(), window->width() - 1);
    // The panel loses exactly the bar's height, whichever edge the bar is at: with a window 800
    // high and a bar of 60 it would be 740.
    QCOMPARE(pages->height(), window->height() - barPlace.height());
    pages->hideWidget();
    QTRY_VERIFY(!pages->isVisible());

    // The question, asked with the bar at one edge and then at the other.
    MessageHubForm *hub = MessageHubForm::instance();
    // The Switch click that ends each pass moves the bar to the other edge. Rows that start with
    // the bar at the top ask there first and then at the bottom; the row with the moved bar takes
    // them the other way round.
    for (int edge = 0; edge < 2; ++edge) {
        // The bar's place is read again in each pass because the previous one moved it. Screen
        // coordinates match the hub's frame geometry.
        const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        MainWindowRig::click(bar->item(QStringLiteral("Delete Page")));
        QTRY_VERIFY(hub->isVisible());
        // Exactly one entry means that the question of the pass before is gone, so the first entry
        // is the one just asked.
        QCOMPARE(hub->entries().size(), 1);
        QVERIFY2(!hub->frameGeometry().intersects(barOnScreen),
                 qPrintable(QStringLiteral("hub at %1,%2, bar at y %3")
                                    .arg(hub->x())
                                    .arg(hub->y())
                                    .arg(barOnScreen.y())));
        auto *buttons = hub->entries().first()->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        // Cancel answers the question without deleting, which the page count after the loop
        // confirms. The entry must be gone before the next pass asks again.
        buttons->button(QDialogButtonBox::Cancel)->click();
        QTRY_VERIFY(hub->entries().isEmpty());
        hub->hide();
        MainWindowRig::click(bar->item(QStringLiteral("Switch")));
    }
    QCOMPARE(window->documents()->document()->pageCount(), 1);

    // Back in the touch interface the same rule keeps the pages beside the touch bar.
    settings->classicMode = false;
    window->setClassicMode(false);
    QTRY_VERIFY(window->touchMenu()->isVisible());
    // The panel was last placed for the classic bar, so it is placed again for the touch bar
    // before it is shown.
    window->touchMenu()->placePagesDialog();
    pages->showPages();
    QTRY_VERIFY(pages->isVisible() && !pages->isAnimationRunning());
    QVERIFY(!pages->geometry().intersects(window->touchMenu()->geometry()));
    pages->hideWidget();
    QTRY_VERIFY(!pages->isVisible());
    // The hub is a shared instance that outlives this window; it is hidden so that the next row
    // does not start with it on screen.
    hub->hide();
    window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowHandles::handlesStandOutOnEveryPage_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<int>("barAt");
    QTest::addColumn<QColor>("page");
    // The classic interface shows no handle.
    const bool classic = false;
    // The bar's position is cast to int because the column holds int and QFETCH reads the value
    // back with that same type.
    QTest::newRow("touch, white page") << classic << int(MP_BOTTOM) << QColor(Qt::white);
    QTest::newRow("touch, black page") << classic << int(MP_BOTTOM) << QColor(Qt::black);
    QTest::newRow("touch, charcoal page") << classic << int(MP_BOTTOM) << QColor(0x2b, 0x2b, 0x2b);
    // The handles stand at the right edge, their tab turned.
    QTest::newRow("touch bar on the left, black page")
            << false << int(MP_LEFT) << QColor(Qt::black);
}

// A dark picture on the board's edge vanished on a dark page; every handle shows as a tab.
void TestMainWindowHandles::handlesStandOutOnEveryPage()
{
    QFETCH(bool, classic);
    QFETCH(int, barAt);
    QFETCH(QColor, page);
    MainWindowRig::prepareSettings(classic);
    // The position is set after the rig has prepared the settings and before the window opens, so
    // the first layout already uses it.
    Settings::instance()->modernMenuPos = barAt;
    std::unique_ptr<MainWindow> window;
    QVERIFY(MainWindowRig::open(window));
    BPage *current = window->documents()->document()->currentPage();
    QVERIFY(current);
    // The background is taken as it is and only its colour changed, so the page keeps its other
    // background properties. The view controller is then told to update what is shown.
    PageBackground background = current->background();
    background.color = page;
    current->setBackground(background);
    ViewController::instance()->updateCurrentPageBackground();

    // Hidden handles are skipped in the loop, so without this count a window showing none of them
    // would pass unmeasured. The check after the loop asks for all three.
    int checked = 0;
    for (PullOutWidget *handle : window->handles()) {
        if (!handle->isVisible())
            continue;
        ++checked;
        // The handle's rectangle is mapped to the window because it is used to look up pixels in a
        // picture of the whole window.
        const QRect place(handle->mapTo(window.get(), QPoint(0, 0)), handle->size());
        const bool right = handle->isOnRightEdge();
        // The page is painted beside the handle before it is measured.
        QTRY_VERIFY_WITH_TIMEOUT(
                [&]() {
                    // A new picture is taken at each poll. A ratio near 1 means the two colours
                    // are almost the same, so below 1.1 the page beside the handle has its new
                    // colour and the measurement compares against the right background.
                    const QImage shot = window->grab().toImage();
                    const QPoint beside(right ? place.left() - 20 : place.right() + 20,
                                        place.center().y());
                    return Contrast::ratio(shot.pixel(beside), page.rgb()) < 1.1;
                }(),
                kConditionDeadlineMs);
        // More than a tenth of the handle must stand out: of 4000 pixels, over 400. The edge is
        // passed on so that the helper samples the page on the same side as the wait above.
        const double share = shareSeenOnThePage(window->grab().toImage(), place, right);
        QVERIFY2(share > 0.1, qPrintable(QStringLiteral("kind %1: %2 of the handle seen")
                                                 .arg(handle->kind())
                                                 .arg(share)));
    }
    QCOMPARE(checked, 3);
    window.reset();
    Settings::instance()->classicMode = false;
    Settings::instance()->modernMenuPos = MP_BOTTOM;
}

// With the bands kept open beside the touch bar, Pens opens its band and closes it again: the
// handles stay where they were all along.
void TestMainWindowHandles::toolBandsLeaveTheHandlesInPlace()
{
    MainWindowRig::prepareSettings(false);
    // Set before the window opens and put back at the end, since the settings are shared by all
    // tests in this program.
    Settings::instance()->autoHideModernToolDialogs = false;
    std::unique_ptr<MainWindow> window;
    QVERIFY(MainWindowRig::open(window));
    // A hidden handle is recorded as a null rectangle, so comparing two lists catches a handle
    // that vanished or appeared as well as one that moved.
    const auto places = [&window]() {
        QList<QRect> list;
        for (PullOutWidget *handle : window->handles())
            list << (handle->isVisible() ? handle->geometry() : QRect());
        return list;
    };
    const QList<QRect> before = places();
    // The first handle must be on show, or comparing lists of null rectangles would prove nothing.
    QVERIFY(!before.first().isNull());
    ModernMenuButton *pens = nullptr;
    for (auto *button : window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Pens"))
            pens = button;
    }
    QVERIFY(pens);
    MainWindowRig::click(pens);
    CustomToolDialog *band = nullptr;
    // The band is looked up again at each poll, and the animation is asked about only once there
    // is a band. The places are compared when it stands still, fully open.
    QTRY_VERIFY((band = window->touchMenu()->toolsPanel()->firstVisibleToolDialog())
                && !band->isAnimationRunning());
    QCOMPARE(places(), before);
    MainWindowRig::click(pens);
    QTRY_VERIFY(!window->touchMenu()->toolsPanel()->firstVisibleToolDialog());
    QCOMPARE(places(), before);
    window.reset();
    Settings::instance()->autoHideModernToolDialogs = true;
}

void TestMainWindowHandles::handlesFollowTheWindowHeight()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = 0;
    MainWindow window;
    const QList<PullOutWidget *> handles = window.handles();
    QCOMPARE(handles.size(), 3);
    // The order of the list is part of what is checked: the other tests take the session tools
    // handle from index 1 and the resource bank handle from index 0.
    QCOMPARE(handles.at(0)->kind(), int(PullOutWidget::ResourceBank));
    QCOMPARE(handles.at(1)->kind(), int(PullOutWidget::SessionTools));
    QCOMPARE(handles.at(2)->kind(), int(PullOutWidget::DesktopMode));

    window.showNormal();
    window.resize(900, 800);
    QTRY_COMPARE(window.height(), 800);
    for (PullOutWidget *handle : handles)
        QVERIFY(handle->isVisible());
    // The touch bar along the bottom takes its height from the handles' free length.
    const int free = 800 - window.menuHeights().first;
    QCOMPARE(window.menuHeights().first, 77);
    // With a bar 77 high the free length is 800 - 77 = 723. A quarter of it is 180.75, less 41 is
    // 139.75, cut to 139; three quarters is 542.25, less 41 is 501.25, cut to 501.
    QCOMPARE(handles.at(0)->y(), int(free * 0.25 - 41));
    QCOMPARE(handles.at(2)->y(), int(free * 0.75 - 41));

    // At this height the handles have no room and are all hidden, though nothing else about the
    // window has changed.
    window.resize(900, 300);
    QTRY_COMPARE(window.height(), 300);
    for (PullOutWidget *handle : handles)
        QVERIFY(!handle->isVisible());
}

void TestMainWindowHandles::draggingTheSessionToolsHandleOpensItsPanel()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = 0;
    MainWindow window;
    // A plain widget serves as the panel, so the test depends on the handle's sliding alone. The
    // window is its parent and deletes it.
    auto *panel = new CustomWidget(&window);
    panel->resize(300, 100);
    panel->setAutoHide(true);
    panel->hide();
    // The first argument is the panel of the session tools handle, the one at index 1; the second
    // handle panel is left unset here.
    window.setHandlePanels(panel, nullptr);
    window.showNormal();
    window.resize(900, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.height(), 800);
    PullOutWidget *handle = window.handles().at(1);
    // The handle starts flush with the left edge, so the distance dragged can be read straight
    // from its x below.
    QCOMPARE(handle->x(), 0);

    const QPoint from = handle->mapTo(&window, handle->rect().center());
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    QTest::mouseMove(&window, from + QPoint(30, 0));
    // During the drag the handle follows the pointer pixel for pixel, and the panel is already
    // visible before the button is released.
    QCOMPARE(handle->x(), 30);
    QVERIFY(panel->isVisible());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from + QPoint(30, 0));

    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());
    // The panel keeps its width of 300, but its height goes from 100 to the free height above the
    // bar.
    QCOMPARE(panel->geometry(), QRect(0, 0, 300, 800 - window.menuHeights().first));
    // QRect::right() is left + width - 1, so a panel 300 wide at x 0 puts the handle at 299, over
    // the panel's last column.
    QCOMPARE(handle->x(), panel->geometry().right());
}

void TestMainWindowHandles::panelsAreMadeWhenFirstNeeded_data()
{
    QTest::addColumn<bool>("bank");
    QTest::addColumn<bool>("askedForFirst");
    QTest::newRow("resource bank, pulled out by its handle") << true << false;
    QTest::newRow("resource bank, asked for before the handle is pulled") << true << true;
    QTest::newRow("session tools, pulled out by its handle") << false << false;
    QTest::newRow("session tools, asked for before the handle is pulled") << false << true;
}

// The first window comes without the resource bank and the session tools panel; a handle makes
// its panel when it is first pulled, or slides the one made for another caller, and rides on
// its edge either way.
void TestMainWindowHandles::panelsAreMadeWhenFirstNeeded()
{
    QFETCH(bool, bank);
    QFETCH(bool, askedForFirst);
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = 0;
    MainWindow window;
    window.showNormal();
    window.resize(900, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.height(), 800);
    ModernMenu *menu = window.touchMenu();
    // This only looks: it gives null until something has made the panel. The return type is
    // written out so that both branches yield the common base class.
    const auto made = [menu, bank]() -> CustomWidget * {
        if (bank)
            return menu->madeResourceBankDialog();
        return menu->madeSessionToolsDialog();
    };
    // Counting by class among the window's children would reveal a second panel even if the menu
    // kept a pointer to only one of them.
    const auto count = [&window, bank] {
        return bank ? window.findChildren<ResourceBankDialog *>().size()
                    : window.findChildren<SessionToolsDialog *>().size();
    };
    QVERIFY(!made());
    QCOMPARE(count(), 0);
    // Unlike the lookup above, this makes the panel when there is none yet. A second call must
    // return the same one, still hidden.
    const auto ask = [menu, bank]() -> CustomWidget * {
        if (bank)
            return menu->resourceBankDialog();
        return menu->sessionToolsDialog();
    };
    if (askedForFirst) {
        CustomWidget *asked = ask();
        QVERIFY(asked);
        QCOMPARE(ask(), asked);
        QCOMPARE(made(), asked);
        QVERIFY(!asked->isVisible());
    }

    PullOutWidget *handle = window.handles().at(bank ? 0 : 1);
    QCOMPARE(handle->kind(), int(bank ? PullOutWidget::ResourceBank : PullOutWidget::SessionTools));
    const QPoint from = handle->mapTo(&window, handle->rect().center());
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    QTest::mouseMove(&window, from + QPoint(30, 0));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from + QPoint(30, 0));

    CustomWidget *panel = made();
    QVERIFY(panel);
    // One panel in both cases: a pull on the handle takes over a panel that was asked for earlier
    // and does not build another.
    QCOMPARE(count(), 1);
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());
    QCOMPARE(panel->geometry().left(), 0);
    QCOMPARE(handle->x(), panel->geometry().right());
}

void TestMainWindowHandles::lockedHandleStaysLockedWithItsPanel()
{
    MainWindow window;
    auto *panel = new CustomWidget(&window);
    panel->resize(300, 100);
    panel->hide();
    // The lock is set before the panel is handed over, so this also checks that receiving a panel
    // does not unlock the handle.
    window.disableHandles();
    window.setHandlePanels(panel, nullptr);
    window.showNormal();
    window.resize(900, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.height(), 800);
    PullOutWidget *handle = window.handles().at(1);

    const QPoint from = handle->mapTo(&window, handle->rect().center());
    // Both ways of opening the panel, a click and a drag, are tried while the handle is locked.
    QTest::mouseClick(&window, Qt::LeftButton, {}, from);
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    QTest::mouseMove(&window, from + QPoint(30, 0));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from + QPoint(30, 0));
    QCOMPARE(handle->x(), 0);
    QVERIFY(!panel->isVisible());

    window.enableHandles();
    // The handle has not moved, so the same point still hits it. Once unlocked, a click alone
    // slides the panel out.
    QTest::mouseClick(&window, Qt::LeftButton, {}, from);
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());
}

// The test class is declared in this source file, so its moc output has to be included here as
// well for the signals and slots code to be built.
TAVRIN_TEST_MAIN(TestMainWindowHandles)
#include "tst_mainwindow_handles.moc"
