// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "instruments/onetouchtool.h"
#include "model/bdocument.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <memory>

// The one-touch palette on the real main window: opened from either bar, its pen and page
// buttons acting on the board, and out of the way of dialogs and the desktop mode.
class TestMainWindowOneTouch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void classicItemOpensThePaletteAndItsBluePenDraws();
    void touchButtonOpensThePaletteAndItsPageButtonAddsAPage();
    void paletteStepsAsideForTheOpenDialog();
    void paletteFollowsTheBoardToTheDesktopAndBack();
    void blockedInterfaceLocksThePalette();
    void middleHidesThePageBehindIt();

private:
    void openWindow(bool classic);
    OneTouchTool *openFromTheTouchBar();
    ModernMenuButton *barButton(const QString &caption) const;

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowOneTouch::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestMainWindowOneTouch::cleanup()
{
    if (OneTouchTool *palette = OneTouchTool::instance())
        palette->hide();
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowOneTouch::openWindow(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

ModernMenuButton *TestMainWindowOneTouch::barButton(const QString &caption) const
{
    for (ModernMenuButton *button : m_window->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == caption && button->isVisible())
            return button;
    }
    return nullptr;
}

OneTouchTool *TestMainWindowOneTouch::openFromTheTouchBar()
{
    ModernMenuButton *button = barButton(QStringLiteral("One Touch"));
    if (!button)
        return nullptr;
    MainWindowRig::click(button);
    OneTouchTool *palette = OneTouchTool::instance();
    if (!QTest::qWaitFor([palette] { return palette->isVisible() && !palette->isOpening(); },
                         kConditionDeadlineMs))
        return nullptr;
    return palette;
}

void TestMainWindowOneTouch::classicItemOpensThePaletteAndItsBluePenDraws()
{
    openWindow(true);
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *item = bar->item(QStringLiteral("Floating Menu"));
    QVERIFY(item);
    if (!item->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(item->isVisible());
        ClassicBarRig::revealInMoreRow(bar, item);
    }
    MainWindowRig::clickThroughWindow(item);
    OneTouchTool *palette = OneTouchTool::instance();
    QTRY_VERIFY(palette->isVisible());
    QCOMPARE(palette->parentWidget(), m_window.get());
    QTRY_VERIFY(palette->newPageButton()->isVisible());
    CustomWidget *blue = palette->items().at(7);
    MainWindowRig::clickThroughWindow(blue);
    ToolSelection *tools = ToolSelection::instance();
    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QCOMPARE(tools->currentParams().strokeColor, QColor(0, 51, 153));
    QCOMPARE(palette->checkedItem(), blue);
}

void TestMainWindowOneTouch::touchButtonOpensThePaletteAndItsPageButtonAddsAPage()
{
    openWindow(false);
    OneTouchTool *palette = openFromTheTouchBar();
    QVERIFY(palette);
    QTRY_VERIFY(palette->newPageButton()->isVisible());
    // The red pen chosen on the palette draws on the board.
    MainWindowRig::clickThroughWindow(palette->items().at(6));
    ToolSelection *tools = ToolSelection::instance();
    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QTest::qWait(300);
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QCOMPARE(tools->currentParams().strokeColor, QColor(255, 10, 10));
    BDocument *document = m_window->documents()->document();
    const int pages = document->pageCount();
    MainWindowRig::clickThroughWindow(palette->newPageButton());
    QTRY_COMPARE(document->pageCount(), pages + 1);
    // Closing from the palette unchecks the bar's button.
    ModernMenuButton *button = barButton(QStringLiteral("One Touch"));
    QVERIFY(button->isChecked());
    MainWindowRig::clickThroughWindow(palette->closeButton());
    QTRY_VERIFY(palette->isHidden());
    QTRY_VERIFY(!button->isChecked());
}

void TestMainWindowOneTouch::paletteStepsAsideForTheOpenDialog()
{
    openWindow(false);
    OneTouchTool *palette = openFromTheTouchBar();
    QVERIFY(palette);
    bool seen = false;
    bool hiddenMeanwhile = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || seen)
            return;
        seen = true;
        hiddenMeanwhile = palette->isHidden();
        dialog->reject();
    });
    poll.start();
    m_window->openFileDialog();
    QVERIFY(seen);
    QVERIFY(hiddenMeanwhile);
    QTRY_VERIFY(palette->isVisible());
}

void TestMainWindowOneTouch::paletteFollowsTheBoardToTheDesktopAndBack()
{
    openWindow(false);
    OneTouchTool *palette = openFromTheTouchBar();
    QVERIFY(palette);
    m_window->showDesktopMode();
    QTRY_VERIFY(palette->isVisible());
    QCOMPARE(palette->parentWidget(), static_cast<QWidget *>(m_window->desktopBoardView()));
    QVERIFY(palette->isWindow());
    m_window->showAppMode();
    QTRY_VERIFY(palette->isVisible());
    QVERIFY(!palette->parentWidget());
    QVERIFY(palette->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QRect available = Settings::instance()->currentScreenAvailableGeometry();
    QVERIFY(available.contains(palette->geometry()));
    // Back under this window, as the next test's window expects it.
    palette->reparent(m_window.get());
}

void TestMainWindowOneTouch::blockedInterfaceLocksThePalette()
{
    openWindow(false);
    OneTouchTool *palette = openFromTheTouchBar();
    QVERIFY(palette);
    QTRY_VERIFY(palette->newPageButton()->isVisible());
    m_window->onBlockPaintingUiChanged(true);
    QVERIFY(palette->isLocked());
    // Only close can be pressed; a press on a pen changes no tool.
    const QList<CustomWidget *> inert
            = palette->items()
              + QList<CustomWidget *>{palette->selectButton(), palette->newPageButton(),
                                      palette->previousPageButton(), palette->nextPageButton()};
    for (CustomWidget *button : inert)
        QVERIFY(!button->isEnabled());
    QVERIFY(palette->closeButton()->isEnabled());
    ToolSelection *tools = ToolSelection::instance();
    const ToolSelection::Tools before = tools->currentTool();
    MainWindowRig::clickThroughWindow(palette->items().at(6));
    QCoreApplication::processEvents();
    QCOMPARE(tools->currentTool(), before);
    m_window->onBlockPaintingUiChanged(false);
    QVERIFY(!palette->isLocked());
    for (CustomWidget *button : inert)
        QVERIFY(button->isEnabled());
}

// Between the page buttons in the palette's middle the page does not show through: a black
// shape on the board under it leaves the gap light and solid.
void TestMainWindowOneTouch::middleHidesThePageBehindIt()
{
    openWindow(false);
    OneTouchTool *palette = openFromTheTouchBar();
    QVERIFY(palette);
    QTRY_VERIFY(palette->newPageButton()->isVisible());
    QWidget *newPage = palette->newPageButton();
    const QPoint gap(newPage->geometry().center().x(), newPage->geometry().top() - 4);
    GraphicsView *view = m_window->boardView();
    const QPointF under
            = view->mapToScene(view->viewport()->mapFromGlobal(palette->mapToGlobal(gap)));
    auto *block = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(under - QPointF(60, 60), QSizeF(120, 120)));
    block->setPath(outline, false);
    block->setBrush(Qt::black);
    block->finishDrawing();
    ViewController::getInstance()->addToCurrentPage(block, false);
    palette->update();
    const QImage picture = palette->grab().toImage();
    const QRgb pixel = picture.pixel(gap * picture.devicePixelRatio());
    QVERIFY2(qAlpha(pixel) >= 250 && qGray(pixel) >= 200,
             qPrintable(QStringLiteral("alpha %1, grey %2").arg(qAlpha(pixel)).arg(qGray(pixel))));
}

TAVRIN_TEST_MAIN(TestMainWindowOneTouch)
#include "tst_mainwindow_onetouch.moc"
