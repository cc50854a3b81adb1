// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpath.h"
#include "presentation/magnifier.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/modernmenubutton.h"

#include <QApplication>
#include <QDir>
#include <QUndoStack>

#include <memory>

// The board's keys work straight after a press on either bar: no button or band that the press
// opened keeps the keyboard from the board.
class TestMainWindowBarShortcuts : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void undoKeyAfterABarButton_data();
    void undoKeyAfterABarButton();
    void ctrlWClosesTheMagnifierAtOnce_data();
    void ctrlWClosesTheMagnifierAtOnce();
    void redoKeys_data();
    void redoKeys();

private:
    void openWindow(bool classic);
    void pressBarButton(bool classic, const QString &caption);
    // A rectangle on the board's page, one step of the history.
    static void addRectangle();
    // Looked up through the document manager on each call, so it follows the current document
    // instead of holding a pointer to an older one.
    QUndoStack *history() const { return m_window->documents()->document()->undoStack(); }

    std::unique_ptr<MainWindow> m_window;
};

// Qt Test runs this after each data row, also after a failed one, so the next row starts without a
// window.
void TestMainWindowBarShortcuts::cleanup()
{
    // The check covers a row that ended before a window was made. The flag has to be cleared
    // first, because documents() is reached through the window.
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    // The window goes before the setting below changes, so it does not live through a switch of
    // bar mode.
    m_window.reset();
    Settings::instance()->classicMode = false;
}

void TestMainWindowBarShortcuts::openWindow(bool classic)
{
    // Settings are in place before the window is created. The auto-hide flag is set after
    // prepareSettings(), so the value here is the one that holds.
    MainWindowRig::prepareSettings(classic);
    Settings::instance()->autoHideModernToolDialogs = true;
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowBarShortcuts::pressBarButton(bool classic, const QString &caption)
{
    if (classic) {
        ClassicMenu *bar = m_window->classicBar();
        CustomWidget *item = bar->item(caption);
        QVERIFY(item);
        // An item that does not fit on the bar sits in the row behind "More...". That row is
        // opened and the item brought into view, and then the same click below serves both cases.
        if (!item->isVisible()) {
            MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
            QTRY_VERIFY(item->isVisible());
            ClassicBarRig::revealInMoreRow(bar, item);
        }
        MainWindowRig::clickThroughWindow(item);
        return;
    }
    ModernMenuButton *button = nullptr;
    // The search covers all descendants of the touch menu, so a caption can turn up more than
    // once. Only visible buttons count, and the last match wins.
    for (ModernMenuButton *candidate : m_window->touchMenu()->findChildren<ModernMenuButton *>()) {
        if (candidate->captionText() == caption && candidate->isVisible())
            button = candidate;
    }
    MainWindowRig::clickThroughWindow(button);
}

void TestMainWindowBarShortcuts::addRectangle()
{
    // The outline is set and the drawing finished before the path is handed to the page. Going
    // through the controller makes it an undo step, which the tests wait for with canUndo().
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(500, 300, 200, 100));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController::getInstance()->addToCurrentPage(rectangle, false);
}

void TestMainWindowBarShortcuts::undoKeyAfterABarButton_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("button");
    // Qt Test turns the C string into a QString for the "button" column, and the row name carries
    // both bar and button, such as "touch Save".
    for (const char *button : {"Select", "Pens", "Text", "Save", "Eraser"})
        QTest::addRow("touch %s", button) << false << button;
    for (const char *button : {"Select", "Pens", "Text", "Next", "Line"})
        QTest::addRow("classic %s", button) << true << button;
}

void TestMainWindowBarShortcuts::undoKeyAfterABarButton()
{
    QFETCH(bool, classic);
    QFETCH(QString, button);
    openWindow(classic);
    // A saved lesson, so that Save writes without a dialog; Next makes a page in the classic bar.
    const QString lesson = QDir(TestEnvironment::current()->tempBase())
                                   .filePath(QStringLiteral("shortcuts.tavrin"));
    // Inserted after openWindow(), once prepareSettings() has done its work.
    Settings::instance()->saveParameters.insert(QStringLiteral("filePath"), lesson);
    addRectangle();
    // The teacher last worked on the board.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(200, 600));
    QTRY_VERIFY(history()->canUndo());

    pressBarButton(classic, button);
    // Whatever the press opened has finished moving in.
    QVERIFY(MainWindowRig::waitForFadesToEnd());
    // Qt gives key presses to an open popup before the window's focus widget, so the key waits
    // until none is left.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Read after the press, because the button may add a step of its own. If Next takes the index
    // from 1 to 2, Ctrl+Z must lead to 1, not 0.
    const int index = history()->index();
    QVERIFY(index > 0);
    // The key goes to the native window, not to a chosen widget, so Qt delivers it to whatever
    // holds the focus. Sending it to the board directly would hide a button that kept the
    // keyboard.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(history()->index(), index - 1);
}

void TestMainWindowBarShortcuts::ctrlWClosesTheMagnifierAtOnce_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

void TestMainWindowBarShortcuts::ctrlWClosesTheMagnifierAtOnce()
{
    QFETCH(bool, classic);
    openWindow(classic);
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(200, 600));
    // The magnifier is reached by a different path in each bar: the Zoom panel of the classic one,
    // the second session tools page of the touch one.
    if (classic) {
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Zoom"),
                                    ClassicMenu::ZoomPanel, QStringLiteral("Zoom area"));
    } else {
        QWidget *page = SessionToolsRig::openPage(m_window.get(), 2,
                                                  QStringLiteral("Presentation\nTools"));
        QVERIFY(page);
        MainWindowRig::click(SessionToolsRig::tile(page, QStringLiteral("Magnifier")));
    }
    Magnifier *magnifier = nullptr;
    // The lookup is part of the retried condition, so it repeats until the magnifier exists, and
    // isVisible() is not called on null.
    QTRY_VERIFY((magnifier = m_window->findChild<Magnifier *>()) && magnifier->isVisible());
    QTRY_VERIFY(!magnifier->isAnimationRunning());
    QTest::keyClick(m_window->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    // One key press has to be enough, since nothing else is sent while waiting.
    QTRY_VERIFY(!magnifier->isVisible());
}

void TestMainWindowBarShortcuts::redoKeys_data()
{
    QTest::addColumn<bool>("classic");
    // Modifiers and key travel as plain ints and are cast back in redoKeys().
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    // Two bars times two key combinations give four rows.
    for (const bool classic : {false, true}) {
        const char *bar = classic ? "classic" : "touch";
        QTest::addRow("%s Ctrl+Y", bar) << classic << int(Qt::ControlModifier) << int(Qt::Key_Y);
        QTest::addRow("%s Ctrl+Shift+Z", bar)
                << classic << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_Z);
    }
}

// A stroke taken back with Ctrl+Z comes again with either redo key the teacher knows.
void TestMainWindowBarShortcuts::redoKeys()
{
    QFETCH(bool, classic);
    QFETCH(int, modifiers);
    QFETCH(int, key);
    openWindow(classic);
    addRectangle();
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(200, 600));
    QTRY_VERIFY(history()->canUndo());
    // The index is compared relative to this value: with the rectangle as the only step it goes 1,
    // 0 and back to 1, and then nothing is left to redo.
    const int index = history()->index();
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(history()->index(), index - 1);
    QTest::keyClick(m_window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(history()->index(), index);
    QVERIFY(!history()->canRedo());
}

// The .moc include below is needed because the Q_OBJECT class is declared in this source file.
TAVRIN_TEST_MAIN(TestMainWindowBarShortcuts)
#include "tst_mainwindow_barshortcuts.moc"
