/*
 * Starts the built program on a virtual screen and works it with simulated mouse input, judging
 * the result by pixels. The program's widgets cannot be asked for their places from here, so the
 * same window is first laid out in the test process and the points found there are clicked on the
 * virtual screen. This holds as long as both layouts have the same size and mode. initTestCase()
 * measures the touch interface, while the side menu test measures its own points. A pixel taken
 * before the panel opens is the reference for telling panel from background.
 */
#include "app/mainwindow.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "resourcebank/customresourcefilewidget.h"
#include "resourcebank/resourcebankdialog.h"
#include "ui/classic/desktopclassicmenu.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QThread>

namespace {
constexpr int kScreenWidth = 1200;
constexpr int kScreenHeight = 900;
const QString kBankPicture = QStringLiteral("ResourceBank/red square.png");

// A picture in the resource folder's bank, which My Items lists.
bool writeBankPicture(const QString &resourceFolder)
{
    QImage picture(120, 120, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    const QString path = QDir(resourceFolder).filePath(kBankPicture);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && picture.save(path);
}

// Leaves room for slight colour changes: the saved picture's (255, 0, 0) passes, while white fails
// on green and blue.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 220 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}
} // namespace

// The real program on a virtual screen with the touch interface: the left handle slides the
// resource bank in, a click on the board hides it again, and pinned it stays.
class TestResourceBankRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void panelHidesOnAClickOutsideUnlessPinned();
    void sideMenuShowsThePanelOverTheDesktop();
    void tileDraggedOntoTheBoardLandsAtTheDropPoint();

private:
    // Where the handle, the panel and its pin are: the same window laid out in this process.
    void measureLayout();

    // Shared by the panel test and the drag test, so the program of one has to end before the
    // other starts its own.
    VirtualScreen m_screen;
    // Points in window coordinates. They serve as screen positions too, because the window is
    // measured at 0, 0 with the size of the virtual screen.
    QPoint m_handle;
    QPoint m_pin;
    QPoint m_inPanel;
    QPoint m_outside;
    QPoint m_myItems;
    QPoint m_firstTile;
};

void TestResourceBankRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    // A check that fails in there returns from measureLayout() alone, but it marks initTestCase()
    // as failed, and Qt Test then runs none of the tests.
    measureLayout();
}

void TestResourceBankRun::measureLayout()
{
    Settings *settings = Settings::instance();
    // Set before the window is built, to match the classicMode=false that the program is started
    // with.
    settings->classicMode = false;
    settings->uiScale = 1.0;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    QTRY_COMPARE(window.size(), QSize(kScreenWidth, kScreenHeight));
    PullOutWidget *handle = window.handles().at(0);
    QVERIFY(handle->isVisible());
    m_handle = handle->mapTo(&window, handle->rect().center());
    ResourceBankDialog *bank = window.touchMenu()->resourceBankDialog();
    QTest::mouseClick(handle, Qt::LeftButton, {}, handle->rect().center());
    // Waits for the slide to end, as points measured on a moving panel would be wrong.
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());
    QCOMPARE(bank->width(), 706);
    CustomWidget *pin = bank->form().buttonPin;
    m_pin = pin->mapTo(&window, pin->rect().center());
    // The header's middle, beside its title, shows the panel and not the board.
    QLabel *title = bank->form().labelHeader;
    m_inPanel = title->mapTo(&window, QPoint(8, title->height() / 2));
    // With the panel at x 0 and 706 wide, its right edge is 705, which puts this point at 955,
    // 300: beside the panel and still inside the 1200 pixels.
    m_outside = QPoint(bank->geometry().right() + 250, kScreenHeight / 3);

    // My Items lists the bank's picture as the first tile.
    QVERIFY(writeBankPicture(settings->resourcePath()));
    CustomWidget *myItems = bank->form().buttonMyResource;
    m_myItems = myItems->mapTo(&window, myItems->rect().center());
    QTest::mouseClick(myItems, Qt::LeftButton, {}, myItems->rect().center());
    QTRY_VERIFY(myItems->isChecked());
    QTRY_COMPARE(bank->tiles().size(), 1);
    CustomWidget *icon = bank->tiles().first()->iconWidget();
    QTRY_VERIFY(icon->isVisible());
    m_firstTile = icon->mapTo(&window, icon->rect().center());
}

void TestResourceBankRun::panelHidesOnAClickOutsideUnlessPinned()
{
    ProgramRun run;
    QVERIFY(m_screen.startProgram(run, "[General]\nclassicMode=false\n"));

    QImage shot;
    QVERIFY(m_screen.waitForScreen([](const QImage &) { return true; }, &shot,
                                   QStringLiteral("resourcebank-run-start.png")));
    // The board's own pixel where the panel will stand: a change there shows the panel.
    m_screen.settle(QImage());
    // Has to be read before the handle is clicked: both conditions below compare against this
    // colour, and the panel counts as gone when the exact pixel is back.
    const QRgb board = m_screen.grab().pixel(m_inPanel);
    const auto panelShown
            = [this, board](const QImage &screen) { return screen.pixel(m_inPanel) != board; };
    const auto panelGone
            = [this, board](const QImage &screen) { return screen.pixel(m_inPanel) == board; };

    m_screen.click(m_handle);
    QVERIFY2(m_screen.waitForScreen(panelShown, &shot, QStringLiteral("resourcebank-run-open.png")),
             "the handle did not slide the panel in; screen saved as resourcebank-run-open.png");
    // It takes the next click once it has slid in.
    m_screen.settle(QImage());

    m_screen.click(m_outside);
    QVERIFY2(m_screen.waitForScreen(panelGone, &shot, QStringLiteral("resourcebank-run-hide.png")),
             "a click outside left the panel; screen saved as resourcebank-run-hide.png");

    m_screen.click(m_handle);
    QVERIFY(m_screen.waitForScreen(panelShown, &shot,
                                   QStringLiteral("resourcebank-run-reopen.png")));
    m_screen.settle(QImage());
    m_screen.clickAndSettle(m_pin);
    m_screen.click(m_outside);
    // Pinned, it is still there once a hide would long have ended.
    QTest::qWait(1500);
    // The pixel must stay as it is, so there is no change to wait for. One grab decides, and it is
    // saved here for the message below.
    shot = m_screen.grab();
    if (!panelShown(shot))
        shot.save(QStringLiteral("resourcebank-run-pinned.png"));
    QVERIFY2(panelShown(shot), "the pinned panel hid; screen saved as resourcebank-run-pinned.png");

    run.terminate();
    QVERIFY(run.waitForFinished());
}

void TestResourceBankRun::sideMenuShowsThePanelOverTheDesktop()
{
    // The side menu is laid out in this process on its own screen: the program's screen has
    // that size, so that the items stand at the same places.
    const QSize size = QGuiApplication::primaryScreen()->size();
    // more stays null when the menu shows the bank item directly; the run then skips the extra
    // click.
    QPoint more;
    QPoint item;
    QPoint inPanel;
    {
        Settings *settings = Settings::instance();
        settings->classicMode = true;
        settings->startInDesktopMode = false;
        MainWindow window;
        window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
        settings->desktopMode();
        QTRY_VERIFY(window.isDesktopModeShown());
        DesktopClassicMenu *menu = window.classicDesktopMenu();
        QVERIFY(menu && menu->isVisible());
        CustomWidget *bankItem = menu->item(QStringLiteral("Resource Bank"));
        QVERIFY(bankItem);
        if (!bankItem->isVisible()) {
            CustomWidget *moreItem = menu->item(QStringLiteral("More..."));
            // Global coordinates, since the virtual screen is clicked by screen position. They are
            // taken before the click, which may change the menu.
            more = moreItem->mapToGlobal(moreItem->rect().center());
            QTest::mouseClick(moreItem, Qt::LeftButton, {}, moreItem->rect().center());
            QTRY_VERIFY(bankItem->isVisible());
        }
        item = bankItem->mapToGlobal(bankItem->rect().center());
        ResourceBankDialog *bank = window.touchMenu()->resourceBankDialog();
        QTest::mouseClick(bankItem, Qt::LeftButton, {}, bankItem->rect().center());
        QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());
        QLabel *title = bank->form().labelHeader;
        inPanel = title->mapToGlobal(QPoint(8, title->height() / 2));
        // The settings are one shared object in this process, so the touch mode set by
        // measureLayout() is put back.
        settings->classicMode = false;
    }

    VirtualScreen screen;
    QVERIFY(screen.start(size.width(), size.height()));
    ProgramRun run;
    QVERIFY(screen.startProgram(run, "[General]\nclassicMode=true\nstartInDesktopMode=true\n"));
    QImage shot;
    // The desktop's own pixel where the panel will stand, once the menu has settled.
    screen.settle(QImage());
    const QRgb desktop = screen.grab().pixel(inPanel);
    if (!more.isNull()) {
        screen.clickAndSettle(more);
    }
    screen.click(item);
    const auto panelShown
            = [&](const QImage &picture) { return picture.pixel(inPanel) != desktop; };
    QVERIFY2(
            screen.waitForScreen(panelShown, &shot, QStringLiteral("resourcebank-run-desktop.png")),
            "no panel over the desktop; screen saved as resourcebank-run-desktop.png");

    run.terminate();
    QVERIFY(run.waitForFinished());
}

// Drags the red picture from the bank to 950, 450 and looks for red there. The picture is written
// to the program's user folder before the start, so that My Items can list it.
void TestResourceBankRun::tileDraggedOntoTheBoardLandsAtTheDropPoint()
{
    ProgramRun run;
    QVERIFY(writeBankPicture(run.userFolder()));
    QVERIFY(m_screen.startProgram(run, "[General]\nclassicMode=false\n"));
    QImage shot;
    QVERIFY(m_screen.waitForScreen([](const QImage &) { return true; }, &shot,
                                   QStringLiteral("resourcebank-drag-start.png")));
    m_screen.settle(QImage());
    const QPoint drop(kScreenWidth - 250, kScreenHeight / 2);
    // No red may be there beforehand, or the check after the drop would prove nothing.
    QVERIFY(!isRed(m_screen.grab().pixel(drop)));

    m_screen.click(m_handle);
    const QRgb board = shot.pixel(m_inPanel);
    QVERIFY(m_screen.waitForScreen(
            [this, board](const QImage &screen) { return screen.pixel(m_inPanel) != board; }, &shot,
            QStringLiteral("resourcebank-drag-open.png")));
    m_screen.settle(QImage());
    m_screen.click(m_myItems);
    QVERIFY2(m_screen.waitForScreen(
                     [this](const QImage &screen) { return isRed(screen.pixel(m_firstTile)); },
                     &shot, QStringLiteral("resourcebank-drag-tile.png")),
             "My Items showed no tile; screen saved as resourcebank-drag-tile.png");

    // Pressed and held as a finger does, then moved onto the board and let go there.
    const auto move = [this](const QPoint &at) {
        m_screen.xdotool(
                {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    };
    move(m_firstTile);
    QThread::msleep(200);
    m_screen.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QThread::msleep(400);
    // Sixteen small moves over about 640 ms, so that the program sees a drag under way and not one
    // jump.
    for (int step = 1; step <= 16; ++step) {
        // Multiplying before dividing avoids rounding errors that add up, and step 16 lands
        // exactly on drop. From a tile at 100, 200 to the drop at 950, 450, step 8 goes to 525,
        // 325.
        move(m_firstTile + (drop - m_firstTile) * step / 16);
        QThread::msleep(40);
    }
    QThread::msleep(200);
    m_screen.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});

    // The picture stands at the drop point, and only there.
    const QPoint away(kScreenWidth - 60, 60);
    QVERIFY2(m_screen.waitForScreen(
                     [&](const QImage &screen) {
                         // Slightly off the drop point, at 960, 460: a picture 120 pixels wide and
                         // high covers it whether it is centred on the drop or starts there.
                         return isRed(screen.pixel(drop + QPoint(10, 10)))
                                && !isRed(screen.pixel(away));
                     },
                     &shot, QStringLiteral("resourcebank-drag-drop.png")),
             "no picture at the drop point; screen saved as resourcebank-drag-drop.png");

    run.terminate();
    QVERIFY(run.waitForFinished());
}

TAVRIN_TEST_MAIN(TestResourceBankRun)
#include "tst_resourcebank_run.moc"
