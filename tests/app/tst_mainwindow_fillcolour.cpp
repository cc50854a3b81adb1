// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/classicbarrig.h"
#include "common/contrast.h"
#include "common/inputready.h"
#include "common/logcapture.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/desktopclassicmenu.h"
#include "ui/touch/moderndialogcolorbox.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/palettes/moderndialogcolor.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QSet>
#include <QSettings>
#include <QTouchDevice>

#include <memory>

namespace {
// Every colour the newest picture of the page paints with: a fill layer is the fill colour on
// a transparent picture.
QSet<QRgb> fillLayerColours(BPage *page)
{
    // Each match overwrites the one before, so the last BImage in the page's object order is kept.
    // Objects of other types give a null cast and are passed over.
    BImage *layer = nullptr;
    for (BObject *object : page->objects()) {
        if (auto *image = dynamic_cast<BImage *>(object))
            layer = image;
    }
    QSet<QRgb> colours;
    // Without an image the result is an empty set. It can't equal the one-colour set the callers
    // compare with, so a missing fill shows up as a failed comparison.
    if (!layer)
        return colours;
    const QImage picture = layer->pixmap().toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Only fully opaque pixels count. The transparent surroundings and any
            // half-transparent edge pixels (alpha 1 to 254) are left out, so an evenly painted
            // black fill gives a set with one entry, 0xff000000.
            if (qAlpha(pixel) == 255)
                colours.insert(pixel);
        }
    }
    return colours;
}
} // namespace

// A teacher whose settings file has no default fill colour ("no fill" for new shapes) picks
// the fill tool in the touch bar, the classic bar or the classic side menu: each swatch shows
// black and the fill paints black, while shapes still start unfilled.
class TestMainWindowFillColour : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs this before every test function and again before each data row, while
    // initTestCase runs once.
    void init();
    void touchBarFillsWithItsSwatchColour();
    void touchFillPaintsOnTheTapThatClosesItsGrid_data();
    void touchFillPaintsOnTheTapThatClosesItsGrid();
    void classicBarFillsWithItsSwatchColourAndShapesStayUnfilled();
    void sideMenuFillsWithItsSwatchColour();
    void classicFillBoxShowsBesideItsCaption_data();
    void classicFillBoxShowsBesideItsCaption();

private:
    // The touch bar's Fill, tapped: the colour box it opens, once it is shown and settled.
    ModernDialogColorBox *openTouchFillBox();
    // A tap where a finger or the pointer gives it, through the window system.
    void tap(QWidget *widget, const QPoint &at, bool finger);
    // The checks inside return from this helper only. A failure still marks the test as failed,
    // but the calling test carries on with its next statement.
    void fillPageAt(const QPointF &scenePoint, const QColor &expected);

    // One window serves all the tests, so the chosen tool and the mode carry over from one to the
    // next. That is why each test sets classic mode itself before it touches a menu.
    std::unique_ptr<MainWindow> m_window;
    // One capture spans the whole run and is not cleared between tests, so the message looked for
    // after a fill may also come from an earlier step.
    std::unique_ptr<LogCapture> m_log;
    QTouchDevice *m_finger = nullptr;
};

void TestMainWindowFillColour::initTestCase()
{
    // A settings file from before the default fill colour was stored.
    const QString folder = TestEnvironment::current()->userFolder();
    // The folder has to exist before the file can be written. The file name is appended directly,
    // so the folder string must end in a separator for the file to land inside it.
    QVERIFY(QDir().mkpath(folder));
    {
        // The inner scope matters: QSettings writes its pending changes when it is destroyed, so
        // the file is on disk before Settings::instance() is called below.
        QSettings stored(folder + QStringLiteral("settings.data"), QSettings::IniFormat);
        stored.setValue(QStringLiteral("startWindowed"), true);
    }
    Settings *settings = Settings::instance();
    // An invalid QColor stands for "no fill". If a valid default were present here, the tests
    // would no longer cover the case they are meant for.
    QVERIFY(!settings->fillColor.isValid());
    settings->desktopModeActive = false;
    settings->startInDesktopMode = false;
    MainWindowRig::prepareSettings(false);
    m_log = std::make_unique<LogCapture>();
    m_finger = QTest::createTouchDevice(QTouchDevice::TouchScreen);
    QVERIFY(MainWindowRig::open(m_window));
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kConditionDeadlineMs));
}

void TestMainWindowFillColour::cleanupTestCase()
{
    // The window is destroyed first, so it no longer exists when the shared flag is set back to
    // false.
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowFillColour::init()
{
    // A fresh page per test and per data row means no earlier fill lies under the next one,
    // although several tests press the same scene point. The new page is selected by the last
    // index: with two pages after the addition, that is index 1.
    BDocument *document = m_window->documents()->document();
    document->addPage(QString(), QStringLiteral("Default"));
    document->setCurrentPage(document->pageCount() - 1);
}

// A press on an empty spot of the white page fills the area with the expected colour only.
void TestMainWindowFillColour::fillPageAt(const QPointF &scenePoint, const QColor &expected)
{
    BPage *page = m_window->documents()->document()->currentPage();
    const int before = page->objects().size();
    MainWindowRig::pressOnBoard(m_window.get(), scenePoint);
    // The object count is polled because the fill may arrive only after further events are
    // processed. Exactly one new object is expected; two would fail as well.
    QTRY_COMPARE(page->objects().size(), before + 1);
    // Comparing whole sets catches both a wrong colour and a stray one: black plus a second opaque
    // colour is not equal to black alone.
    QCOMPARE(fillLayerColours(page), QSet<QRgb>{expected.rgba()});
    QVERIFY(!m_log->contains(QStringLiteral("invalid fill color")));
}

// Returns null if there is no button captioned "Fill", if the tap did not select the fill tool, or
// if no box settles before the deadline. QVERIFY can't be used here because it returns without a
// value, so callers must check the pointer.
ModernDialogColorBox *TestMainWindowFillColour::openTouchFillBox()
{
    m_window->setClassicMode(false);
    ModernMenuButton *fill = nullptr;
    for (ModernMenuButton *button : m_window->touchMenu()->barButtons()) {
        if (button->captionText() == QLatin1String("Fill"))
            fill = button;
    }
    if (!fill)
        return nullptr;
    MainWindowRig::tapBarButton(*m_window, fill);
    if (ToolSelection::instance()->currentTool() != ToolSelection::T_FILL)
        return nullptr;
    ModernDialogColorBox *box = nullptr;
    const bool shown = QTest::qWaitFor(
            [&]() {
                // The search is repeated on every poll, so a box created only after the tap is
                // found too. One that is still animating is skipped, since its cells could move
                // away from the point a caller is about to tap.
                for (auto *candidate : m_window->findChildren<ModernDialogColorBox *>()) {
                    if (InputReady::isShown(candidate) && !candidate->isAnimationRunning())
                        box = candidate;
                }
                return box != nullptr;
            },
            kConditionDeadlineMs);
    return shown ? box : nullptr;
}

void TestMainWindowFillColour::tap(QWidget *widget, const QPoint &at, bool finger)
{
    QWidget *window = widget->window();
    // The point is converted from widget to window coordinates, because both the touch and the
    // mouse events below are sent to the top-level window and not to the widget itself.
    const QPoint inWindow = widget->mapTo(window, at);
    // The real cursor is moved as well, so code that asks for the global cursor position sees the
    // same point as the event.
    QCursor::setPos(window->mapToGlobal(inWindow));
    if (finger) {
        // Each touchEvent() temporary sends its points when it is destroyed at the end of the
        // statement. Press and release therefore arrive as two separate events, tied together by
        // the same touch id 0.
        QTest::touchEvent(window, m_finger).press(0, inWindow, window);
        QTest::touchEvent(window, m_finger).release(0, inWindow, window);
        return;
    }
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
}

void TestMainWindowFillColour::touchBarFillsWithItsSwatchColour()
{
    ModernDialogColorBox *box = openTouchFillBox();
    QVERIFY(box);
    QCOMPARE(box->grid()->currentColor(), QColor(Qt::black));
    // The box is closed first so that the press in fillPageAt only has to fill. The tap that also
    // closes the box is covered by the next test.
    box->hide();
    fillPageAt(QPointF(300, 300), QColor(Qt::black));
}

void TestMainWindowFillColour::touchFillPaintsOnTheTapThatClosesItsGrid_data()
{
    // The two rows send the same steps through both branches of tap(), once as mouse events and
    // once as touch events.
    QTest::addColumn<bool>("finger");
    QTest::newRow("pointer") << false;
    QTest::newRow("finger") << true;
}

// A colour chosen in the grid, the next tap on the page both closes the grid and fills.
void TestMainWindowFillColour::touchFillPaintsOnTheTapThatClosesItsGrid()
{
    QFETCH(bool, finger);
    ModernDialogColorBox *box = openTouchFillBox();
    QVERIFY(box);
    CustomWidget *cell = box->grid()->cell(1, 2);
    QVERIFY(cell);
    const QColor chosen = cell->backgroundColor();
    // Black is already the fill's colour, so a black cell would let the test pass without the
    // choice having had any effect.
    QVERIFY(chosen != QColor(Qt::black));
    tap(cell, cell->rect().center(), finger);
    QTRY_COMPARE(ToolSelection::instance()->currentParams().fillColor, chosen);
    // Choosing a colour must leave the box open; otherwise the next tap would not be the one that
    // closes it.
    QVERIFY(box->isVisible());

    BPage *page = m_window->documents()->document()->currentPage();
    const int before = page->objects().size();
    GraphicsView *view = m_window->boardView();
    // The scene point is mapped to viewport coordinates, so the tap hits the same spot of the page
    // whatever the view's scroll or zoom. This single tap must bring about both results checked
    // below.
    tap(view->viewport(), view->mapFromScene(QPointF(300, 300)), finger);
    QTRY_VERIFY(!box->isVisible());
    QTRY_COMPARE(page->objects().size(), before + 1);
    QCOMPARE(fillLayerColours(page), QSet<QRgb>{chosen.rgba()});
}

void TestMainWindowFillColour::classicBarFillsWithItsSwatchColourAndShapesStayUnfilled()
{
    m_window->setClassicMode(true);
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    // An item as a person reaches it: on the bar or in its "More..." row.
    auto barItem = [bar](const QString &name) {
        CustomWidget *item = bar->item(name);
        // "More..." is clicked at most twice, with up to 500 ms for the item to appear after each
        // click. An item that stays hidden is still returned, and the caller's visibility check
        // then reports it.
        for (int attempt = 0; attempt < 2 && !item->isVisible(); ++attempt) {
            MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
            QTest::qWaitFor([item]() { return item->isVisible(); }, 500);
        }
        // An item can count as visible and still be scrolled out of sight in the row, so it is
        // brought into view before anyone clicks it.
        if (item->parentWidget() == bar->moreContent())
            ClassicBarRig::revealInMoreRow(bar, item);
        return item;
    };

    CustomWidget *fill = barItem(QStringLiteral("Fill"));
    QTRY_VERIFY(fill->isVisible());
    MainWindowRig::clickThroughWindow(fill);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_FILL);
    // The property panel's fill swatch shows the colour the fill uses.
    CustomWidget *property = barItem(QStringLiteral("Property"));
    QTRY_VERIFY(property->isVisible());
    MainWindowRig::clickThroughWindow(property);
    QTRY_VERIFY(bar->panel(ClassicMenu::PropertyPanel)->isVisible());
    QCOMPARE(bar->fillButton()->backgroundColor(), QColor(Qt::black));
    // The panel is hidden before the fill so that it can't lie over the spot that is pressed.
    bar->panel(ClassicMenu::PropertyPanel)->hide();
    fillPageAt(QPointF(300, 300), QColor(Qt::black));

    // A new rectangle still starts without a fill.
    CustomWidget *shape = barItem(QStringLiteral("Shape"));
    QTRY_VERIFY(shape->isVisible());
    MainWindowRig::clickThroughWindow(shape);
    CustomWidget *shapes = bar->panel(ClassicMenu::ShapePanel);
    QTRY_VERIFY(shapes->isVisible());
    MainWindowRig::clickThroughWindow(
            shapes->findChild<CustomWidget *>(QStringLiteral("Rectangle")));
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
    // The black used by the fill tool a moment ago must not carry over: with the rectangle tool
    // current, the fill colour has to be invalid, meaning no fill.
    QVERIFY(!ToolSelection::instance()->currentParams().fillColor.isValid());
}

void TestMainWindowFillColour::sideMenuFillsWithItsSwatchColour()
{
    m_window->setClassicMode(true);
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *desktopMode = bar->item(QStringLiteral("Desktop Mode"));
    for (int attempt = 0; attempt < 2 && !desktopMode->isVisible(); ++attempt) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTest::qWaitFor([desktopMode]() { return desktopMode->isVisible(); }, 500);
    }
    QVERIFY(desktopMode->isVisible());
    ClassicBarRig::revealInMoreRow(bar, desktopMode);
    MainWindowRig::clickThroughWindow(desktopMode);
    QTRY_VERIFY(m_window->isDesktopModeShown());
    DesktopClassicMenu *menu = m_window->classicDesktopMenu();
    QVERIFY(menu && menu->isVisible());
    // The overlay is a window of its own, so it must be exposed before positions on it are
    // clicked.
    QVERIFY(QTest::qWaitForWindowExposed(m_window->desktopBoardView(), kConditionDeadlineMs));

    CustomWidget *fill = menu->item(QStringLiteral("Fill"));
    if (!fill->isVisible())
        MainWindowRig::clickThroughWindow(menu->item(QStringLiteral("More...")));
    QTRY_VERIFY(fill->isVisible());
    MainWindowRig::clickThroughWindow(fill);
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_FILL);
    // The tool's own colour is checked before the pop-up is opened, so opening the pop-up can't be
    // what sets it to black.
    QCOMPARE(ToolSelection::instance()->currentParams().fillColor, QColor(Qt::black));
    // The settings pop-up's swatch shows the colour the fill uses.
    CustomWidget *property = menu->item(QStringLiteral("Property"));
    if (!property->isVisible())
        MainWindowRig::clickThroughWindow(menu->item(QStringLiteral("More...")));
    QTRY_VERIFY(property->isVisible());
    MainWindowRig::clickThroughWindow(property);
    CustomWidget *settingsPopup = menu->popup(DesktopClassicMenu::SettingsPopup);
    QTRY_VERIFY(settingsPopup->isVisible());
    auto *swatch = settingsPopup->findChild<CustomWidget *>(QStringLiteral("settingsColorWidget"));
    QVERIFY(swatch);
    QCOMPARE(swatch->backgroundColor(), QColor(Qt::black));
    settingsPopup->hide();

    // The overlay shows the desktop; the fill paints over an empty stretch of it.
    GraphicsView *overlay = m_window->desktopBoardView();
    // The page is read after the switch to desktop mode, so the count refers to whichever page is
    // current while the overlay is shown.
    BPage *page = m_window->documents()->document()->currentPage();
    const int before = page->objects().size();
    // The point lies 100 pixels left of the centre: in a 1920 by 1080 viewport the centre is (959,
    // 539) and the click lands at (859, 539).
    const QPoint at = overlay->viewport()->rect().center() - QPoint(100, 0);
    QCursor::setPos(overlay->viewport()->mapToGlobal(at));
    QTest::mouseClick(overlay->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(page->objects().size(), before + 1);
    QCOMPARE(fillLayerColours(page), QSet<QRgb>{QColor(Qt::black).rgba()});
    QVERIFY(!m_log->contains(QStringLiteral("invalid fill color")));

    // The shared window has to leave desktop mode again, because the tests that follow look for
    // the classic bar in the application window.
    MainWindowRig::clickThroughWindow(menu->item(QStringLiteral("Application Mode")));
    QTRY_VERIFY(!m_window->isDesktopModeShown());
}

void TestMainWindowFillColour::classicFillBoxShowsBesideItsCaption_data()
{
    QTest::addColumn<QString>("tool");
    // An empty panel value means that clicking the tool is enough. Otherwise it names the entry to
    // click in the shape panel that opens.
    QTest::addColumn<QString>("panel");
    // A pen has no fill: its box is empty but must still be seen as the fill's box.
    QTest::newRow("pen") << QStringLiteral("Pens") << QString();
    QTest::newRow("fill") << QStringLiteral("Fill") << QString();
    QTest::newRow("rectangle") << QStringLiteral("Shape") << QStringLiteral("Rectangle");
}

void TestMainWindowFillColour::classicFillBoxShowsBesideItsCaption()
{
    QFETCH(QString, tool);
    QFETCH(QString, panel);
    m_window->setClassicMode(true);
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    const auto barItem = [bar](const QString &name) {
        CustomWidget *item = bar->item(name);
        for (int attempt = 0; attempt < 2 && !item->isVisible(); ++attempt) {
            MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
            QTest::qWaitFor([item]() { return item->isVisible(); }, 500);
        }
        if (item->parentWidget() == bar->moreContent())
            ClassicBarRig::revealInMoreRow(bar, item);
        return item;
    };
    CustomWidget *toolItem = barItem(tool);
    QTRY_VERIFY(toolItem->isVisible());
    MainWindowRig::clickThroughWindow(toolItem);
    // Only the rectangle row gets here; its tool is chosen in two steps, and the panel must be
    // visible before its entry can be clicked.
    if (!panel.isEmpty()) {
        CustomWidget *shapes = bar->panel(ClassicMenu::ShapePanel);
        QTRY_VERIFY(shapes->isVisible());
        MainWindowRig::clickThroughWindow(shapes->findChild<CustomWidget *>(panel));
    }
    CustomWidget *property = barItem(QStringLiteral("Property"));
    QTRY_VERIFY(property->isVisible());
    MainWindowRig::clickThroughWindow(property);
    CustomWidget *row = bar->panel(ClassicMenu::PropertyPanel);
    QTRY_VERIFY(row->isVisible());

    QLabel *caption = nullptr;
    QLabel *transparency = nullptr;
    // The captions are found by their displayed text, so a changed or translated label leaves the
    // pointer null and fails the check below.
    for (QLabel *label : row->findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("Fill"))
            caption = label;
        if (label->text() == QLatin1String("Transparent"))
            transparency = label;
    }
    QVERIFY(caption && transparency);
    CustomWidget *box = bar->fillButton();
    QVERIFY(box->isVisible());
    // Next to its caption, before the transparency's.
    const QRect boxArea = box->geometry();
    // These comparisons treat every geometry() as row coordinates, which holds while box and
    // labels are direct children of the row. QRect::right() is left + width - 1: a caption at 10
    // with width 30 ends at 39, and with a spacing of 6 the gap may be at most 14, so the box must
    // start between 39 and 53.
    QVERIFY2(boxArea.left() >= caption->geometry().right()
                     && boxArea.left() - caption->geometry().right()
                                <= 2 * row->layout()->spacing() + 2,
             qPrintable(QStringLiteral("%1 after %2")
                                .arg(boxArea.left())
                                .arg(caption->geometry().right())));
    QVERIFY(boxArea.right() < transparency->geometry().left());
    // And seen there against the row, whatever colour it holds.
    const QImage shown = row->grab().toImage();
    const QRgb panelColour = Contrast::background(shown, shown.rect());
    // 1.0 is the ratio of two equal colours, the lowest possible. The loop keeps the strongest
    // pixel, so a visible outline is enough for an empty box: ratios of 1.0, 1.2 and 4.5 give 4.5
    // and pass.
    double contrast = 1.0;
    // bottom() and right() are the last pixels inside the rectangle, hence the inclusive
    // comparisons; the box's far edges are sampled too.
    for (int y = boxArea.top(); y <= boxArea.bottom(); ++y) {
        for (int x = boxArea.left(); x <= boxArea.right(); ++x)
            contrast = qMax(contrast, Contrast::ratio(shown.pixel(x, y), panelColour));
    }
    QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below for the test to link.
TAVRIN_TEST_MAIN(TestMainWindowFillColour)
#include "tst_mainwindow_fillcolour.moc"
