#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"

#include <memory>

// A teacher who starts with the touch interface and switches the classic one on later finds
// the classic bar as a start in classic mode would have shown it: at the top, bound to the
// document on the board, and locked while board painting is blocked.
class TestMainWindowClassicSwitch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void barMadeAtTheSwitchFollowsTheDocument();
    void barMadeWhilePaintingIsBlockedStaysLocked();
    void pageStaysInPlaceAfterTheBarMovesDown();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowClassicSwitch::init()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->startWindowed = true;
    settings->uiScale = 1.0;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->resize(1000, 800);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
}

void TestMainWindowClassicSwitch::cleanup()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowClassicSwitch::barMadeAtTheSwitchFollowsTheDocument()
{
    BDocument *document = m_window->documents()->document();
    document->addPage(QString(), QStringLiteral("Default"));
    document->setCurrentPage(1);

    m_window->setClassicMode(true);
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    QVERIFY(!m_window->touchMenu()->isVisible());
    QCOMPARE(bar->y(), 0);
    QCOMPARE(m_window->menuHeights().first, bar->height());

    // The bar counts the pages of the document it found, and follows it from then on.
    auto *number = bar->item(QStringLiteral("Pages"))
                           ->findChild<CustomWidget *>(QStringLiteral("iconWidget"));
    QTRY_COMPARE(number->text(), QStringLiteral("2"));
    document->setCurrentPage(0);
    QTRY_COMPARE(number->text(), QStringLiteral("1"));

    // Back to the touch interface and again: the same bar comes back.
    m_window->setClassicMode(false);
    QVERIFY(!bar->isVisible());
    QVERIFY(m_window->touchMenu()->isVisible());
    m_window->setClassicMode(true);
    QCOMPARE(m_window->classicBar(), bar);
    QVERIFY(bar->isVisible());
}

void TestMainWindowClassicSwitch::barMadeWhilePaintingIsBlockedStaysLocked()
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    m_window->onBlockPaintingUiChanged(true);
    m_window->setClassicMode(true);
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar->isUiBlocked());
    QVERIFY(bar->item(QStringLiteral("Roam"))->isChecked());

    m_window->onBlockPaintingUiChanged(false);
    QVERIFY(!bar->isUiBlocked());
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_PEN_PEN);
}

// Along the top the bar pushes the page down by its height; moved to the bottom it gives the
// room back at once, and no page change later makes the page jump.
void TestMainWindowClassicSwitch::pageStaysInPlaceAfterTheBarMovesDown()
{
    BDocument *document = m_window->documents()->document();
    document->addPage(QString(), QStringLiteral("Default"));
    document->setCurrentPage(0);
    m_window->setClassicMode(true);
    m_window->showNormal();
    m_window->resize(1000, 800);
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    QTRY_COMPARE(bar->y(), 0);
    GraphicsView *view = m_window->boardView();
    const QPointF point(200, 200);
    const int atTop = view->mapFromScene(point).y();

    MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("Switch")));
    QTRY_VERIFY(bar->y() > 0);
    const int afterSwitch = view->mapFromScene(point).y();
    QCOMPARE(afterSwitch, atTop - bar->height());

    document->setCurrentPage(1);
    QTRY_COMPARE(view->mapFromScene(point).y(), afterSwitch);
    document->setCurrentPage(0);
    QTRY_COMPARE(view->mapFromScene(point).y(), afterSwitch);

    // Back at the top the room is taken again.
    MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("Switch")));
    QTRY_COMPARE(bar->y(), 0);
    QCOMPARE(view->mapFromScene(point).y(), atTop);
}

TAVRIN_TEST_MAIN(TestMainWindowClassicSwitch)
#include "tst_mainwindow_classicswitch.moc"
