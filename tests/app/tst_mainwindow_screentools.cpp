// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/classicbarrig.h"
#include "common/contrast.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "common/windowtitles.h"
#include "instruments/blackscreen.h"
#include "presentation/magnifier.h"
#include "presentation/screenshot.h"
#include "presentation/screenwrap.h"
#include "presentation/shade.h"
#include "presentation/spotlight.h"
#include "ui/classic/classicmenu.h"

#include <QApplication>
#include <QPainter>

#include <functional>
#include <memory>

namespace {
// Whether one window of that kind is shown, wherever the program keeps it.
template<typename Tool>
std::function<bool()> shows()
{
    // The lambda captures nothing and walks the widget list afresh on each call, so one check can
    // be asked before the click and polled after it. QApplication::allWidgets() also holds child
    // widgets, so a tool embedded in the main window is found as well as one with a window of its
    // own.
    return [] {
        for (QWidget *widget : QApplication::allWidgets()) {
            if (qobject_cast<Tool *>(widget) && widget->isVisible())
                return true;
        }
        return false;
    };
}

using ShownCheck = std::function<bool()>;
} // namespace
// The metatype lets a check travel through the QVariant that QTest stores for a table cell, which
// addColumn and QFETCH need. The macro specializes a Qt template, so it has to stand at global
// scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(ShownCheck)

// The screen covers and the capture, reached on the real main window from the classic bar's
// rows and from the touch interface's session tools panel.
class TestMainWindowScreenTools : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void classicRowsShowTheirTool_data();
    void classicRowsShowTheirTool();
    void touchTilesShowTheirToolAndHideThePanel_data();
    void touchTilesShowTheirToolAndHideThePanel();
    void captureBarIconsStandOut_data();
    void captureBarIconsStandOut();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowScreenTools::cleanup()
{
    // The window goes first and takes the tools it owns with it, so the loop below meets just the
    // top-level widgets that outlive it.
    m_window.reset();
    // Tools the window does not own go with the test's row.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A tool left showing here would make the next row fail at its first check, which wants
        // the tool hidden before the click.
        if (widget->isVisible())
            widget->close();
    }
    // Settings is one instance shared by all rows, so a row that switched to the classic interface
    // must not leave that choice behind.
    Settings::instance()->classicMode = false;
}

void TestMainWindowScreenTools::classicRowsShowTheirTool_data()
{
    QTest::addColumn<QString>("barItem");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("item");
    QTest::addColumn<ShownCheck>("shown");
    // QTest wants a cell's type to match its column's type. The column is an int, so the
    // enumerator is turned into an int here, and the zoom row casts for the same reason.
    const int others = ClassicMenu::OthersPanel;
    QTest::newRow("shade") << "Others" << others << "Shade" << shows<Shade>();
    QTest::newRow("black screen") << "Others" << others << "Black Screen" << shows<BlackScreen>();
    QTest::newRow("spotlight") << "Others" << others << "Spotlight" << shows<Spotlight>();
    QTest::newRow("screen wrap") << "Others" << others << "Screen Wrap" << shows<ScreenWrap>();
    QTest::newRow("screen capture")
            << "Others" << others << "Screen Capture" << shows<Screenshot>();
    QTest::newRow("zoom area") << "Zoom" << int(ClassicMenu::ZoomPanel) << "Zoom area"
                               << shows<Magnifier>();
}

void TestMainWindowScreenTools::classicRowsShowTheirTool()
{
    QFETCH(QString, barItem);
    QFETCH(int, row);
    QFETCH(QString, item);
    QFETCH(ShownCheck, shown);
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    // Without this check a tool that was already open would satisfy the wait at the end, and the
    // row would pass even if the click did nothing.
    QVERIFY(!shown());
    // The int from the table is cast back to the panel enumerator, which names the row that the
    // bar item is expected to open.
    ClassicBarRig::clickRowItem(m_window->classicBar(), barItem, ClassicMenu::Panel(row), item);
    QTRY_VERIFY(shown());
}

void TestMainWindowScreenTools::touchTilesShowTheirToolAndHideThePanel_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<ShownCheck>("shown");
    QTest::newRow("magnifier") << "Magnifier" << shows<Magnifier>();
    QTest::newRow("screen wrap") << "Screen Wrap" << shows<ScreenWrap>();
    QTest::newRow("spotlight") << "Spotlight" << shows<Spotlight>();
    QTest::newRow("screenshot") << "Screenshot" << shows<Screenshot>();
    QTest::newRow("black screen") << "Black Screen" << shows<BlackScreen>();
}

void TestMainWindowScreenTools::touchTilesShowTheirToolAndHideThePanel()
{
    QFETCH(QString, tile);
    QFETCH(ShownCheck, shown);
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    // The tool has to be hidden before the tile is clicked, so that its later appearance can be
    // put down to the click.
    QVERIFY(!shown());
    QWidget *page
            = SessionToolsRig::openPage(m_window.get(), 2, QStringLiteral("Presentation\nTools"));
    QVERIFY(page);
    SessionItemTile *button = SessionToolsRig::tile(page, tile);
    // The tile's caption serves as the failure message, which tells a missing or renamed tile
    // apart from a tile that does not open its tool.
    QVERIFY2(button, qPrintable(tile));
    MainWindowRig::click(button);
    QTRY_VERIFY(shown());
    WindowTitles::verifyOwnTitles(m_window.get());
    // Hiding the panel is polled separately from showing the tool, because the two need not finish
    // in the same pass of the event loop.
    QTRY_VERIFY(!m_window->touchMenu()->sessionToolsDialog()->isVisible());
}

void TestMainWindowScreenTools::captureBarIconsStandOut_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

// The capture bar floats over whatever the screen shows; where nothing blends its translucent
// parts, they show black. Its icons stand out from the bar either way.
void TestMainWindowScreenTools::captureBarIconsStandOut()
{
    QFETCH(bool, classic);
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    if (classic) {
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Others"),
                                    ClassicMenu::OthersPanel, QStringLiteral("Screen Capture"));
    } else {
        QWidget *page = SessionToolsRig::openPage(m_window.get(), 2,
                                                  QStringLiteral("Presentation\nTools"));
        QVERIFY(page);
        MainWindowRig::click(SessionToolsRig::tile(page, QStringLiteral("Screenshot")));
    }
    // The pointer is looked up again on each poll, inside the condition itself, because the bar
    // may not exist yet when the click returns.
    Screenshot *bar = nullptr;
    QTRY_VERIFY((bar = m_window->findChild<Screenshot *>()) && bar->isVisible());
    // The grab below is a single still, so the bar has to stop moving or fading before its pixels
    // are measured.
    QTRY_VERIFY(!bar->isAnimationRunning());
    // An opaque black image stands in for a screen that blends nothing. Drawing the grab over it
    // turns a half transparent white pixel into mid grey and leaves a fully transparent one black.
    QImage shown(bar->size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    {
        // The inner scope ends the painter before the image's pixels are read.
        QPainter painter(&shown);
        painter.drawImage(0, 0, bar->grab().toImage());
    }
    for (CustomWidget *button : {bar->desktopButton(), bar->rectangleButton(),
                                 bar->freeHandButton(), bar->closeButton()}) {
        // The button's rectangle is mapped into the bar's coordinates, which are also those of the
        // image, so it can index pixels directly.
        const QRect area(button->mapTo(bar, QPoint(0, 0)), button->size());
        // The bar around the icon is its background.
        const QRgb ground = shown.pixel(area.left() - 2, area.center().y());
        // A colour against itself has the ratio 1.0, so that is the floor. The loops keep the best
        // ratio found in the button's area, and one clearly distinct pixel is enough. A button
        // whose pixels all match the bar stays at 1.0 and fails the limit of 3.0.
        double contrast = 1.0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                contrast = qMax(contrast, Contrast::ratio(ground, shown.pixel(x, y)));
        }
        QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));
    }
}

TAVRIN_TEST_MAIN(TestMainWindowScreenTools)
#include "tst_mainwindow_screentools.moc"
