// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/moderndialogcolorline.h"
#include "ui/touch/moderndialogpen.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenuedit.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"
#include "pages/custompagewidget.h"
#include "pages/pagenavigator.h"
#include "pages/pagesdialog.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <memory>

// The touch bar on the real main window: it takes its edge, makes room for itself, and its
// buttons reach the board, the document, the pages dialog and the side panels.
class TestMainWindowTouchMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void barStandsAlongTheBottomAndTheHandlesMakeRoom();
    void penBandOpensAboveTheBarAndClosesOnASecondClick();
    void pageButtonShowsThePagesAndLocateShowsTheNavigator();
    void sessionToolsHandleOpensTheSessionToolsPanel();
    void undoAndRedoFollowTheDocumentAcrossModes();

private:
    ModernMenuButton *button(QWidget *panel, const QString &caption) const;
    void click(QWidget *widget);

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowTouchMenu::init()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = MP_BOTTOM;
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    settings->modernButtonsDescription = true;
    settings->autoHideModernToolDialogs = true;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    // Wide enough for every button of the bar without scrolling its tool strip.
    m_window->resize(1920, 1080);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_COMPARE(m_window->height(), 1080);
}

void TestMainWindowTouchMenu::cleanup()
{
    m_window.reset();
}

ModernMenuButton *TestMainWindowTouchMenu::button(QWidget *panel, const QString &caption) const
{
    const QList<ModernMenuButton *> buttons = panel->findChildren<ModernMenuButton *>();
    for (ModernMenuButton *candidate : buttons) {
        if (candidate->captionText() == caption)
            return candidate;
    }
    return nullptr;
}

void TestMainWindowTouchMenu::click(QWidget *widget)
{
    QVERIFY(widget && widget->isVisible());
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                      widget->mapTo(m_window.get(), widget->rect().center()));
}

void TestMainWindowTouchMenu::barStandsAlongTheBottomAndTheHandlesMakeRoom()
{
    ModernMenu *menu = m_window->touchMenu();
    QVERIFY(menu && menu->isVisible());
    QTRY_COMPARE(menu->geometry(), QRect(0, 1003, 1920, 77));
    QCOMPARE(m_window->menuHeights(), qMakePair(77, 0));
    for (PullOutWidget *handle : m_window->handles())
        QVERIFY(handle->geometry().bottom() < menu->y());
}

void TestMainWindowTouchMenu::penBandOpensAboveTheBarAndClosesOnASecondClick()
{
    ModernMenu *menu = m_window->touchMenu();
    auto *pens = menu->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen"));
    click(pens);
    auto *pen = m_window->findChild<ModernDialogPen *>();
    QVERIFY(pen);
    QTRY_VERIFY(pen->isVisible() && !pen->isAnimationRunning());
    QCOMPARE(pen->geometry(), QRect(0, 1003 - 60, 1920, 60));
    ModernDialogColorLine *line = pen->colorLine();
    QVERIFY(line && line->isVisible());
    QCOMPARE(line->mapTo(m_window.get(), QPoint(0, 0)).y(), 1080 - 172);
    QCOMPARE(line->height(), 35);
    QVERIFY(m_window->menuHeights().second >= 60);

    // Zoom opens its own dialog and leaves the pen band where it is.
    click(button(menu->toolsPanel(), QStringLiteral("Zoom")));
    QVERIFY(pen->isVisible());

    click(pens);
    QTRY_VERIFY(!pen->isVisible());
    QVERIFY(pens->isChecked());
}

void TestMainWindowTouchMenu::pageButtonShowsThePagesAndLocateShowsTheNavigator()
{
    ModernMenu *menu = m_window->touchMenu();
    BDocument *document = m_window->documents()->document();
    ModernMenuButton *page = menu->pagePanel()->pageButton();
    const auto pageText = [page]() {
        auto *picture = page->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
        return picture ? picture->text() : QString();
    };
    QCOMPARE(pageText(), QStringLiteral("1"));
    click(menu->pagePanel()->addPageButton());
    QTRY_COMPARE(document->pageCount(), 2);
    QTRY_COMPARE(pageText(), QStringLiteral("2"));

    click(page);
    PagesDialog *pages = menu->pagesDialog();
    QTRY_VERIFY(pages->isVisible());
    QCOMPARE(pages->pageWidgets().size(), document->pageCount());
    QVERIFY(page->isChecked());

    click(menu->pagePanel()->locateButton());
    PageNavigator *navigator = menu->pagePanel()->navigator();
    QTRY_VERIFY(navigator->isVisible());
    QCOMPARE(navigator->page(), document->currentPage());
}

void TestMainWindowTouchMenu::sessionToolsHandleOpensTheSessionToolsPanel()
{
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    QVERIFY(!panel->isVisible());
    PullOutWidget *handle = m_window->handles().at(1);
    QCOMPARE(handle->kind(), int(PullOutWidget::SessionTools));
    click(handle);
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());
}

void TestMainWindowTouchMenu::undoAndRedoFollowTheDocumentAcrossModes()
{
    ModernMenu *menu = m_window->touchMenu();
    ModernMenuButton *undo = button(menu->toolsPanel(), QStringLiteral("Undo"));
    ModernMenuButton *redo = button(menu->toolsPanel(), QStringLiteral("Redo"));
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled());

    // The desktop document becomes current and back; the board's stack must still drive the
    // buttons, whichever document signalled last.
    m_window->showDesktopMode();
    BDocument *desktop = m_window->documents()->document();
    m_window->showAppMode();
    // Back on the board the window fills the (small) test screen again; widen it once more.
    m_window->resize(1920, 1080);
    QTRY_COMPARE(m_window->width(), 1920);
    BDocument *board = m_window->documents()->document();
    QVERIFY(desktop != board);
    desktop->undoStack()->push(new QUndoCommand(QStringLiteral("desktop stroke")));
    QVERIFY(!undo->isEnabled());
    click(menu->pagePanel()->addPageButton());
    QTRY_COMPARE(board->pageCount(), 2);
    QTRY_VERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    click(undo);
    QTRY_COMPARE(board->pageCount(), 1);
    QTRY_VERIFY(redo->isEnabled());
    QVERIFY(!undo->isEnabled());
    QVERIFY(board->undoStack()->canRedo());
}

TAVRIN_TEST_MAIN(TestMainWindowTouchMenu)
#include "tst_mainwindow_touchmenu.moc"
