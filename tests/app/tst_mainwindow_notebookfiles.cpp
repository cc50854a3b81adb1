// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "common/classicbarrig.h"
#include "common/filedialoganswer.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "notebook/boardinboard.h"
#include "notebook/boardinboardedge.h"
#include "notebook/boardinboardview.h"
#include "ui/classic/classicmenu.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>

#include <memory>

// The board-in-board notebook on the real main window: slid in from the classic bar's Others
// row and from the touch panel's tile, written on, saved as a ".notes" file through Qt's file
// dialog and read back with its open button.
class TestMainWindowNotebookFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void classicRowOpensItAndItsNotesTravelThroughAFile();
    void touchTileOpensItAndHidesThePanel();

private:
    BoardInBoard *shownNotebook() const;

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowNotebookFiles::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestMainWindowNotebookFiles::cleanup()
{
    m_window.reset();
    Settings::instance()->classicMode = false;
}

BoardInBoard *TestMainWindowNotebookFiles::shownNotebook() const
{
    BoardInBoard *panel = m_window->findChild<BoardInBoard *>();
    if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible() && !panel->isAnimating(); }, kConditionDeadlineMs))
        return nullptr;
    return panel;
}

void TestMainWindowNotebookFiles::classicRowOpensItAndItsNotesTravelThroughAFile()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Board In Board"));
    BoardInBoard *panel = shownNotebook();
    QVERIFY(panel);
    BoardInBoardView *view = panel->view();
    QVERIFY(view->objects().isEmpty());

    // A stroke with the notebook's pen.
    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("pen")));
    QWidget *surface = view->viewport();
    const auto send = [surface](QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons,
                                Qt::MouseButton button) {
        QMouseEvent event(type, point, surface->mapToGlobal(point), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    const QPoint from = surface->rect().center() - QPoint(60, 20);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 10; ++step)
        send(QEvent::MouseMove, from + QPoint(12 * step, 4 * step), Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonRelease, from + QPoint(120, 40), Qt::NoButton, Qt::LeftButton);
    QTRY_COMPARE(view->objects().size(), 1);

    const QString file = TestEnvironment::current()->tempBase() + QStringLiteral("/lesson.notes");
    FileDialogAnswer::chooseNext(this, file);
    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("saveNotebook")));
    QTRY_VERIFY(QFileInfo(file).size() > 16);

    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("clear")));
    QTRY_VERIFY(view->objects().isEmpty());
    FileDialogAnswer::chooseNext(this, file);
    MainWindowRig::click(panel->toolBar()->button(QStringLiteral("open")));
    QTRY_COMPARE(view->objects().size(), 1);
}

void TestMainWindowNotebookFiles::touchTileOpensItAndHidesThePanel()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    QWidget *page
            = SessionToolsRig::openPage(m_window.get(), 2, QStringLiteral("Presentation\nTools"));
    QVERIFY(page);
    SessionItemTile *tile = SessionToolsRig::tile(page, QStringLiteral("Board in Board"));
    QVERIFY(tile);
    MainWindowRig::click(tile);
    QVERIFY(shownNotebook());
    QTRY_VERIFY(!m_window->touchMenu()->sessionToolsDialog()->isVisible());
}

TAVRIN_TEST_MAIN(TestMainWindowNotebookFiles)
#include "tst_mainwindow_notebookfiles.moc"
