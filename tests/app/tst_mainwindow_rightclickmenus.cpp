// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "objects/tableconfig.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicappmenu.h"
#include "ui/classic/classicmenu.h"
#include "widgets/controls/customspinbox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPainterPath>
#include <QStyleHints>
#include <QTimer>

#include <memory>

// One right click in the classic interface opens one menu: the menu of the object that answers
// the click itself (a table's cell), or else the classic object menu.
class TestMainWindowRightClickMenus : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cellOfASelectedTableOpensOnlyItsMenu();
    void selectedShapeOpensTheClassicMenuOnce();

private:
    // Every menu that a right press at the scene point opens, each closed once it is up:
    // "classic" for the classic object menu, otherwise the menu's first entry.
    QStringList menusOfARightClick(const QPointF &scenePoint);

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowRightClickMenus::init()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestMainWindowRightClickMenus::cleanup()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_window.reset();
    Settings::instance()->classicMode = false;
}

QStringList TestMainWindowRightClickMenus::menusOfARightClick(const QPointF &scenePoint)
{
    QStringList opened;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&opened] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        const QList<QAction *> actions = menu->actions();
        opened.append(qobject_cast<ClassicAppMenu *>(menu)
                              ? QStringLiteral("classic")
                              : (actions.isEmpty() ? QString() : actions.first()->text()));
        menu->close();
    });
    poll.start();
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // The press runs each menu modally; the click is over when it returns.
    MainWindowRig::pressOnBoard(m_window.get(), scenePoint, Qt::RightButton);
    return opened;
}

void TestMainWindowRightClickMenus::cellOfASelectedTableOpensOnlyItsMenu()
{
    ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Insert"),
                                ClassicMenu::InsertPanel, QStringLiteral("Table"));
    TableConfig *dialog = ViewController::getInstance()->tableConfig();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    MainWindowRig::clickThroughWindow(dialog->createButton());
    QTRY_VERIFY(!dialog->isVisible());
    Table *table = nullptr;
    QTRY_VERIFY(!m_window->documents()->document()->currentPage()->objects().isEmpty()
                && (table = dynamic_cast<Table *>(
                            m_window->documents()->document()->currentPage()->objects().last())));
    QTRY_VERIFY(table->isSelected());
    TableCell *cell = table->cells().at(4);
    const QPointF middle = table->mapToScene(cell->rect().center());

    const QStringList menus = menusOfARightClick(middle);
    QCOMPARE(menus.size(), 1);
    QVERIFY2(menus.first() != QStringLiteral("classic"), qPrintable(menus.join(',')));

    // The next right click, on the page beside the table, opens the classic menu again.
    const QPointF beside
            = table->mapToScene(table->boundingRect().bottomRight()) + QPointF(150, 150);
    QCOMPARE(menusOfARightClick(beside), QStringList{QStringLiteral("classic")});
}

void TestMainWindowRightClickMenus::selectedShapeOpensTheClassicMenuOnce()
{
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(300, 200, 240, 160));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController::getInstance()->addToCurrentPage(rectangle, false);
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(420, 200));
    QTRY_COMPARE(ViewController::getInstance()->selection()->selectedObjects(),
                 BObjectList{rectangle});
    QCOMPARE(menusOfARightClick(QPointF(420, 200)), QStringList{QStringLiteral("classic")});
}

TAVRIN_TEST_MAIN(TestMainWindowRightClickMenus)
#include "tst_mainwindow_rightclickmenus.moc"
