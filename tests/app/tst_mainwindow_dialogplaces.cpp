// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "model/bpath.h"
#include "objects/tableconfig.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/tooldialogrig.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/dialogs/saveimagedialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>

#include <memory>

// With no window manager to place them, the Table, Hyperlink and picture export windows open
// centred on the program's window, on the screen, not at the screen's top-left corner.
class TestMainWindowDialogPlaces : public QObject
{
    Q_OBJECT
private slots:
    // There is no init() here: the interface to start in depends on the data row, so the test
    // opens the window itself.
    void cleanup();
    void windowsOpenOverTheMainWindow_data();
    void windowsOpenOverTheMainWindow();

private:
    // These helpers return null when a window or a menu on the way does not show up in time.
    // QVERIFY cannot be used in a function that returns a value, so the test checks the result.
    QWidget *openTableWindow();
    QWidget *openHyperlinkWindow();
    QWidget *openPictureWindow();

    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowDialogPlaces::cleanup()
{
    // The hyperlink row adds a shape to the document, so the modified mark is cleared before the
    // window goes. The window may be null if opening it failed.
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings::instance()->classicMode = false;
}

QWidget *TestMainWindowDialogPlaces::openTableWindow()
{
    ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Insert"),
                                ClassicMenu::InsertPanel, QStringLiteral("Table"));
    TableConfig *dialog = ViewController::getInstance()->tableConfig();
    // The pointer is tested before the wait, as the condition calls through it. qWaitFor()
    // processes events until the window is visible or the deadline passes.
    if (!dialog || !QTest::qWaitFor([dialog] { return dialog->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    return dialog;
}

// Goes the whole touch way: adds a shape, selects it, opens the edit menu through the "more"
// button and clicks the hyperlink entry.
QWidget *TestMainWindowDialogPlaces::openHyperlinkWindow()
{
    ViewController *controller = ViewController::getInstance();
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(200, 150, 200, 120));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    controller->addToCurrentPage(rectangle, false);
    // Waits out the double-click interval with 50 ms to spare, so that the press below cannot be
    // paired with an earlier click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // The middle of the top edge: 200 + 200 / 2 across, 150 down.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(300, 150));
    if (!QTest::qWaitFor([&] { return controller->selection()->selectedObjects().size() == 1; },
                         kConditionDeadlineMs))
        return nullptr;
    SelectionMenu *menu = controller->selectionMenu();
    if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    if (!QTest::qWaitFor([edit] { return edit->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    for (EditMenuEntry *candidate : edit->entries()) {
        // If no entry has this caption nothing is clicked, and the function ends with null at the
        // check of the editor below.
        if (candidate->caption() == QStringLiteral("Edit Hyperlink"))
            MainWindowRig::click(candidate);
    }
    EditHyperLink *editor = controller->hyperlinkEditor();
    if (!editor || !QTest::qWaitFor([editor] { return editor->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    return editor;
}

QWidget *TestMainWindowDialogPlaces::openPictureWindow()
{
    ModernDialogHome *home = MainWindowRig::openHome(*m_window);
    if (!home)
        return nullptr;
    // Home and then its Save As panel are settled before the button in them is clicked; the second
    // button is looked up in the panel that the first one leads to.
    ToolDialogRig::settle(home);
    MainWindowRig::click(home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
    ToolDialogRig::settle(home->saveAsPanel());
    MainWindowRig::click(
            home->saveAsPanel()->findChild<CustomWidget *>(QStringLiteral("buttonSaveAsPicture")));
    SaveImageDialog *dialog = m_window->imageDialog();
    if (!dialog || !QTest::qWaitFor([dialog] { return dialog->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    return dialog;
}

void TestMainWindowDialogPlaces::windowsOpenOverTheMainWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("table (classic Insert row)") << "table";
    QTest::newRow("hyperlink (touch edit menu)") << "hyperlink";
    QTest::newRow("save as picture (touch Home)") << "picture";
}

void TestMainWindowDialogPlaces::windowsOpenOverTheMainWindow()
{
    QFETCH(QString, window);
    // The table row alone runs in the classic interface, the other two in the touch one. This must
    // come before the window is opened.
    MainWindowRig::prepareSettings(window == QLatin1String("table"));
    QVERIFY(MainWindowRig::open(m_window));
    // The program's window away from the screen's corner, as a teacher may leave it.
    const QRect screen = m_window->screen()->availableGeometry();
    m_window->move(screen.topLeft() + QPoint(60, 40));
    // A move may take effect only after some events have been processed, and the expected place
    // below is worked out from the window's position.
    QTRY_COMPARE(m_window->pos(), screen.topLeft() + QPoint(60, 40));

    QWidget *shown = window == QLatin1String("table")       ? openTableWindow()
                     : window == QLatin1String("hyperlink") ? openHyperlinkWindow()
                                                            : openPictureWindow();
    QVERIFY(shown);
    // For a top-level window geometry() is in screen coordinates; for a child it would be relative
    // to the parent and the comparisons below would mean nothing.
    QVERIFY(shown->isWindow());
    const QRect placed = shown->geometry();
    QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(placed.x())
                                                         .arg(placed.y())
                                                         .arg(placed.width())
                                                         .arg(placed.height())));
    // Centred on the program's window, as far as the screen lets it be, and clear of the bar
    // and the pull-out handles in each direction it fits beside them.
    const QRect room = m_window->windowArea() & screen;
    // The two directions are decided separately: a window too tall for the room but narrow enough
    // is held to the room across and to the whole screen down.
    const QRect across = placed.width() <= room.width() ? room : screen;
    const QRect along = placed.height() <= room.height() ? room : screen;
    QRect expected(QPoint(), placed.size());
    expected.moveCenter(m_window->geometry().center());
    // Starts from the centred place and pulls it inside the limits. With limits from 60 to 959 and
    // a width of 400 the largest left is 959 - 400 + 1 = 560, so a centred left of 600 becomes
    // 560. The check against the screen above ensures that the lower limit does not exceed the
    // upper one.
    expected.moveLeft(
            qBound(across.left(), expected.left(), across.right() - expected.width() + 1));
    expected.moveTop(qBound(along.top(), expected.top(), along.bottom() - expected.height() + 1));
    // Two pixels are allowed in each direction, enough for the rounding when odd sizes are halved.
    QVERIFY2(qAbs(placed.x() - expected.x()) <= 2 && qAbs(placed.y() - expected.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2 rather than %3,%4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    QVERIFY(placed.topLeft() != screen.topLeft());
}

TAVRIN_TEST_MAIN(TestMainWindowDialogPlaces)
#include "tst_mainwindow_dialogplaces.moc"
