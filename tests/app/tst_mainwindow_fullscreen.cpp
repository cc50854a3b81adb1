// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/classic/desktopclassicmenu.h"
#include "ui/classic/floatingmenu.h"
#include "ui/classic/fullscreenwidget.h"

#include <QFontDatabase>
#include <QLabel>

#include <memory>

namespace {
// Looks through the application's top-level widgets, since the tests are handed no pointer to this
// window. A hidden window is passed over and null is returned while none is visible, so a caller
// can poll it after asking for full screen.
FullScreenWidget *shownFullScreenWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<FullScreenWidget *>(widget);
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}
} // namespace

// The classic full-screen mode on the real main window, reached from the classic bar as a
// teacher reaches it, and the one-touch palette's page requests.
class TestMainWindowFullScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fullScreenEditShowsTheBoardAloneAndGivesItBack();
    void palettePageRequestsReachTheBoundDocumentOnce();

private:
    BDocument *document() const { return m_window->documents()->document(); }

    // Shared by both tests: made once in initTestCase and destroyed in cleanupTestCase, so the
    // second test starts with the pages the first one left.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowFullScreen::initTestCase()
{
    // A font from the program's own resources keeps text widths the same whatever fonts the
    // machine has. A failed load returns -1 and stops the run here, before the family list is
    // read.
    const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/icons/SourceSansPro-Regular.ttf"));
    QVERIFY(id >= 0);
    QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0), 16));
    Settings *settings = Settings::instance();
    // Set before the window is constructed, so that it comes up with the classic bar that is
    // checked at the end.
    settings->classicMode = true;
    settings->uiScale = 1.0;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->resize(1000, 800);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kConditionDeadlineMs));
    // A resize is carried out by the window system in its own time, so the size is polled, not
    // read once.
    QTRY_COMPARE(m_window->size(), QSize(1000, 800));
    QVERIFY(m_window->classicBar() && m_window->classicBar()->isVisible());
}

void TestMainWindowFullScreen::cleanupTestCase()
{
    // The window goes before the setting it was built with is put back, and while the application
    // object still lives, which widgets need.
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowFullScreen::fullScreenEditShowsTheBoardAloneAndGivesItBack()
{
    ClassicMenu *bar = m_window->classicBar();
    // With a second page the label can read "1/2" and the next-page button has somewhere to go.
    MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("New Page")));
    QTRY_COMPARE(document()->pageCount(), 2);
    document()->setCurrentPage(0);

    ClassicBarRig::clickOthersItem(bar, QStringLiteral("Full Screen Edit"));

    FullScreenWidget *window = nullptr;
    // The macro evaluates its expression again at each poll, so the assignment searches afresh
    // each time and leaves the found window in the variable. The extra parentheses mark the
    // assignment as meant.
    QTRY_VERIFY((window = shownFullScreenWindow()));
    QVERIFY(QTest::qWaitForWindowExposed(window, kConditionDeadlineMs));
    const QRect screen = Settings::instance()->currentScreenGeometry();
    QCOMPARE(window->geometry(), screen);
    QCOMPARE(window->pos(), QPoint(0, 0));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!window->parentWidget());
    QTRY_VERIFY(!m_window->isVisible());
    GraphicsView *view = m_window->boardView();
    // The same view object is moved between windows: window() gives its top-level ancestor, which
    // shows where the board stands now.
    QCOMPARE(view->window(), window);
    QVERIFY(view->isVisible());
    QCOMPARE(window->pageBar()->geometry(), FullScreenWidget::barGeometry(screen.size()));
    // The label counts from one while currentPageIndex() counts from zero: index 0 of two pages
    // reads "1/2", index 1 reads "2/2".
    QCOMPARE(window->pageNumberLabel()->text(), QStringLiteral("1/2"));
    // The classic side menu stands in the full-screen window too.
    QVERIFY(m_window->classicDesktopMenu());
    QCOMPARE(m_window->classicDesktopMenu()->window(), window);
    QVERIFY(m_window->classicDesktopMenu()->isVisible());

    MainWindowRig::clickThroughWindow(window->nextPageButton());
    QCOMPARE(document()->currentPageIndex(), 1);
    QCOMPARE(window->pageNumberLabel()->text(), QStringLiteral("2/2"));

    MainWindowRig::clickThroughWindow(window->backButton());
    QTRY_VERIFY(m_window->isVisible());
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(view->window(), m_window.get());
    QTRY_VERIFY(view->isVisible());
    // The page turned to in full screen stays the current one after going back.
    QCOMPARE(document()->currentPageIndex(), 1);

    // The window is kept: a second entry lends it the board again.
    Settings::instance()->fulscreenMode();
    // Compares pointers: the window must be the one shown before, not a second one made for this
    // entry.
    QTRY_COMPARE(shownFullScreenWindow(), window);
    QCOMPARE(view->window(), window);
    QCOMPARE(window->pageNumberLabel()->text(), QStringLiteral("2/2"));
    MainWindowRig::clickThroughWindow(window->backButton());
    QTRY_VERIFY(m_window->isVisible());
    QCOMPARE(view->window(), m_window.get());
}

void TestMainWindowFullScreen::palettePageRequestsReachTheBoundDocumentOnce()
{
    // Switching documents back and forth binds the board document again; its requests must
    // still arrive once each.
    m_window->changeMode(BDocument::DesktopDocument);
    m_window->changeMode(BDocument::BoardDocument);

    FloatingMenu *palette = FloatingMenu::instance();
    // The count is read, not assumed, because the document still holds the pages of the test
    // before.
    const int pages = document()->pageCount();
    emit palette->addPageRequest();
    QTRY_COMPARE(document()->pageCount(), pages + 1);
    document()->setCurrentPage(0);
    emit palette->nextPageRequest();
    // After the first test there are three pages here, so a request arriving twice would end at
    // index 2 instead of 1.
    QCOMPARE(document()->currentPageIndex(), 1);
    emit palette->prevPageRequest();
    QCOMPARE(document()->currentPageIndex(), 0);
}

TAVRIN_TEST_MAIN(TestMainWindowFullScreen)
#include "tst_mainwindow_fullscreen.moc"
