// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/textwidget.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "ui/touch/baroverflowpanel.h"
#include "ui/touch/customtoolsizewidget.h"
#include "ui/touch/moderndialogcolorline.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/moderndialogpen.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenuedit.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"
#include "widgets/controls/modernmenubutton.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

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

// How far the ink of a painted widget runs from top to bottom.
int inkedSpan(QWidget *widget)
{
    const QImage shot = widget->grab().toImage();
    int first = -1;
    int last = -1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (qAlpha(shot.pixel(x, y)) > 0 && qGray(shot.pixel(x, y)) < 160) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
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
    void saveAsPanelNamesItsFourButtons();
    void sideBarKeepsCaptionsReadableAndThePenBandInTheWindow_data();
    void sideBarKeepsCaptionsReadableAndThePenBandInTheWindow();
    // With an object selected, the first tap on More opens the overflow panel, though the
    // selection ends with it and Copy and Cut leave the bar.
    void firstTapOnMoreWithASelectionOpensIt_data();
    void firstTapOnMoreWithASelectionOpensIt();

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
    Settings *settings = Settings::instance();
    settings->modernMenuPos = MP_BOTTOM;
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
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

void TestMainWindowTouchBarFaults::saveAsPanelNamesItsFourButtons()
{
    ModernMenu *menu = m_window->touchMenu();
    ModernDialogHome *home = menu->navigationPanel()->homeDialog();
    MainWindowRig::clickThroughWindow(homeButton(menu));
    QTRY_VERIFY(home->isVisible() && !home->isAnimationRunning());
    MainWindowRig::clickThroughWindow(
            home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
    CustomWidget *panel = home->saveAsPanel();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());
    QStringList captions;
    for (const char *name :
         {"buttonSaveAsPicture", "buttonSaveAsUlvek", "buttonSaveAsPdf", "buttonSaveAsPptx"}) {
        auto *button = panel->findChild<CustomWidget *>(QLatin1String(name));
        QVERIFY2(button && button->isVisible(), name);
        QVERIFY2(!button->text().isEmpty(), name);
        // Whole within the button, and large enough to read.
        const QFont font = button->getTextFont();
        QVERIFY2(QFontMetrics(font).horizontalAdvance(button->text()) <= button->width(), name);
        QVERIFY2(font.pixelSize() >= 9, name);
        captions << button->text();
    }
    QCOMPARE(captions.size(), 4);
    QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), 4);
}

void TestMainWindowTouchBarFaults::sideBarKeepsCaptionsReadableAndThePenBandInTheWindow_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 1.5") << 1.5;
}

void TestMainWindowTouchBarFaults::sideBarKeepsCaptionsReadableAndThePenBandInTheWindow()
{
    QFETCH(double, scale);
    m_window.reset();
    Settings *settings = Settings::instance();
    settings->modernMenuPos = MP_LEFT;
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    QVERIFY(MainWindowRig::open(m_window));
    ModernMenu *menu = m_window->touchMenu();
    QTRY_VERIFY(menu->isVisible() && menu->width() < menu->height());

    // No caption squeezed to a few pixels: a bar button shows its icon and names itself in
    // a tool tip.
    const QList<ModernMenuButton *> buttons = menu->findChildren<ModernMenuButton *>();
    QVERIFY(!buttons.isEmpty());
    for (ModernMenuButton *button : buttons) {
        if (!button->isVisible() || button->captionText().isEmpty())
            continue;
        for (QLabel *caption :
             button->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(!caption->isVisible(), qPrintable(button->captionText()));
        bool named = false;
        for (QWidget *part : button->findChildren<QWidget *>())
            named = named || part->toolTip() == button->captionText();
        QVERIFY2(named, qPrintable(button->captionText()));
    }

    auto *pens = menu->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen"));
    QVERIFY(pens);
    MainWindowRig::clickThroughWindow(pens);
    auto *band = m_window->findChild<ModernDialogPen *>();
    QVERIFY(band);
    QTRY_VERIFY(band->isVisible() && !band->isAnimationRunning());
    const QRect window = m_window->rect();
    // Every item of the band and every colour of its column inside the window.
    for (QWidget *item : band->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (item->isVisible())
            QVERIFY2(window.contains(QRect(item->mapTo(m_window.get(), QPoint()), item->size())),
                     qPrintable(item->objectName()));
    }
    ModernDialogColorLine *colours = band->colorLine();
    QVERIFY(colours && colours->isVisible());
    for (CustomWidget *cell : colours->findChildren<CustomWidget *>()) {
        if (cell->isVisible())
            QVERIFY(window.contains(QRect(cell->mapTo(m_window.get(), QPoint()), cell->size())));
    }
    // The slider captions run whole along their plates.
    for (CustomToolSizeWidget *slider : {band->sizeItem(), band->transparencyItem()}) {
        auto *caption = slider->findChild<TextWidget *>();
        QVERIFY(caption);
        const int length = QFontMetrics(caption->textFont()).horizontalAdvance(caption->text());
        QVERIFY2(length <= caption->height(), qPrintable(caption->text()));
        QVERIFY2(inkedSpan(caption) > length * 8 / 10,
                 qPrintable(QStringLiteral("%1 runs %2 of %3 pixels")
                                    .arg(caption->text())
                                    .arg(inkedSpan(caption))
                                    .arg(length)));
    }
}

void TestMainWindowTouchBarFaults::firstTapOnMoreWithASelectionOpensIt_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("position");
    QTest::newRow("1920x1080-scale1-right") << QSize(1920, 1080) << 1.0 << int(MP_RIGHT);
    QTest::newRow("1280x800-scale1.5-bottom") << QSize(1280, 800) << 1.5 << int(MP_BOTTOM);
    QTest::newRow("1280x800-scale2-bottom") << QSize(1280, 800) << 2.0 << int(MP_BOTTOM);
}

void TestMainWindowTouchBarFaults::firstTapOnMoreWithASelectionOpensIt()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(int, position);
    m_window.reset();
    Settings *settings = Settings::instance();
    settings->modernMenuPos = position;
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->setGeometry(QRect(QPoint(), screen));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_COMPARE(m_window->size(), screen);

    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(300, 200, 240, 160));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController *controller = ViewController::getInstance();
    controller->addToCurrentPage(rectangle, false);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(420, 200));
    QTRY_COMPARE(controller->selection()->selectedObjects().size(), 1);
    ModernMenu *bar = m_window->touchMenu();
    ModernMenuButton *copy = bar->editPanel()->copyButton();
    QTRY_VERIFY(copy->isVisible() || copy->isOverflowed());
    QVERIFY(MainWindowRig::waitForFadesToEnd());
    if (!bar->overflowButton()->isVisible())
        QSKIP("the bar holds every button at this set-up");

    MainWindowRig::clickThroughWindow(bar->overflowButton());
    QTRY_VERIFY(bar->overflowPanel() && bar->overflowPanel()->isVisible());
    // Whatever the tap did to the selection, once the bar has laid itself out again the
    // panel stands open, or every button stands on the bar.
    const bool selected = !controller->selection()->selectedObjects().isEmpty();
    QTRY_COMPARE(copy->isVisible() || copy->isOverflowed(), selected);
    QVERIFY(MainWindowRig::waitForFadesToEnd());
    // The bar's fit, queued by the change, runs on the next turns of the event loop.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    QVERIFY2(bar->overflowPanel()->isVisible() || !bar->overflowButton()->isVisible(),
             "the tap on More was lost");
}

TAVRIN_TEST_MAIN(TestMainWindowTouchBarFaults)
#include "tst_mainwindow_touchbarfaults.moc"
