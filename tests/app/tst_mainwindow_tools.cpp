/*
 * Drives the tool windows of a real main window and checks that each opens once and is shown.
 * Every test starts from a fresh MainWindow made in init(). It sends its request by a key press or
 * through the shared ToolSelection and ViewController objects, then looks for the result among the
 * window's children or, for board messages, in the MessageHubForm list.
 */
#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/ruler.h"
#include "records/toolselection.h"
#include "notebook/boardinboard.h"
#include "notebook/boardinboardview.h"
#include "textsearch/textsearchdialog.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "widgets/dialogs/themewidget.h"

#include <QTest>

#include <memory>

// Tool windows reached on the real main window: the theme page from the keyboard, the
// instruments from the tool state's requests, and the board's messages in the message panel.
class TestMainWindowTools : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ctrlTOnTheBoardOpensTheThemePage();
    void instrumentRequestOpensOneRuler();
    void boardMessagesReachTheMessagePanel();
    void notebookOpensThroughTheBoard();
    void textSearchOpensThroughTheBoard();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowTools::init()
{
    // The settings are one shared object, so they are put in place before the window that is built
    // under them.
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->uiScale = 1.0;
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    m_window->resize(1280, 800);
    // A failure here makes Qt Test skip the test function, so no test runs against a window that
    // never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
}

void TestMainWindowTools::cleanup()
{
    m_window.reset();
}

void TestMainWindowTools::ctrlTOnTheBoardOpensTheThemePage()
{
    GraphicsView *view = m_window->boardView();
    QVERIFY(view);
    // The page may not exist yet or may exist hidden; both count as closed.
    QVERIFY(!m_window->findChild<ThemeWidget *>() || !m_window->findChild<ThemeWidget *>()->isVisible());
    view->setFocus();
    QTest::keyClick(view->viewport(), Qt::Key_T, Qt::ControlModifier);
    ThemeWidget *theme = m_window->findChild<ThemeWidget *>();
    QVERIFY(theme);
    QTRY_VERIFY(theme->isVisible());
    // Centred over the main window.
    const QPoint themeCentre = theme->isWindow() ? theme->geometry().center()
                                                 : theme->mapTo(m_window.get(), theme->rect().center());
    // Both centres must be in the same coordinates: global when the page is a window of its own,
    // the main window's when it is a child.
    const QPoint windowCentre = theme->isWindow() ? m_window->geometry().center()
                                                  : m_window->rect().center();
    // The two pixels allow for whole-number rounding: a 1280x800 rectangle at the origin has its
    // centre at 639,399, and a page centred at 640,400 is at distance 2 and passes.
    QVERIFY2((themeCentre - windowCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2 against %3,%4")
                                .arg(themeCentre.x()).arg(themeCentre.y())
                                .arg(windowCentre.x()).arg(windowCentre.y())));
}

void TestMainWindowTools::instrumentRequestOpensOneRuler()
{
    ToolSelection::instance()->showMathTool(ToolSelection::MMT_RULER);
    // The repeated request must neither add a second ruler nor hide the first.
    ToolSelection::instance()->showMathTool(ToolSelection::MMT_RULER);
    const QList<Ruler *> rulers = m_window->findChildren<Ruler *>();
    QCOMPARE(rulers.size(), 1);
    QVERIFY(rulers.first()->isVisible());
}

void TestMainWindowTools::boardMessagesReachTheMessagePanel()
{
    ViewController::getInstance()->showVoteSettings();
    const QList<MessageHubEntry *> entries = MessageHubForm::instance()->entries();
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.first()->text(),
             QStringLiteral("This is a vote object, and it can only be edited by a teacher"));
}

void TestMainWindowTools::notebookOpensThroughTheBoard()
{
    // Every connection the notebook asks for is made: none names a slot that is not there.
    LogCapture log;
    ToolSelection::instance()->showMiniTool(ToolSelection::MT_BOARD_IN_BOARD);
    // Only the first request is covered by this check, and a failure prints all the captured
    // lines.
    QVERIFY2(!log.contains(QStringLiteral("No such slot")), qPrintable(log.lines.join('\n')));
    const QList<BoardInBoard *> panels = m_window->findChildren<BoardInBoard *>();
    QCOMPARE(panels.size(), 1);
    QTRY_VERIFY(panels.first()->isVisible());
    ToolSelection::instance()->showMiniTool(ToolSelection::MT_BOARD_IN_BOARD);
    QCOMPARE(m_window->findChildren<BoardInBoard *>().size(), 1);
}

void TestMainWindowTools::textSearchOpensThroughTheBoard()
{
    ToolSelection::instance()->showTextSearch();
    ToolSelection::instance()->showTextSearch();
    // Hidden children are found too, so a spare window that was never shown would also fail the
    // count.
    const QList<TextSearchDialog *> windows = m_window->findChildren<TextSearchDialog *>();
    QCOMPARE(windows.size(), 1);
    QTRY_VERIFY(windows.first()->isVisible());
}

TAVRIN_TEST_MAIN(TestMainWindowTools)
#include "tst_mainwindow_tools.moc"
