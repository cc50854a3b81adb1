// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/keyboardprogram.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "storage/documents/bdocumentmanager.h"
#include "textinput/key.h"
#include "textinput/keyboard.h"
#include "textinput/keyboardicon.h"
#include "textsearch/textsearchdialog.h"
#include "ui/classic/classicappmenu.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/moderndialogtext.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/base/windowplacement.h"
#include "widgets/controls/customcomboboxlist.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"
#include "widgets/dialogs/customdialogheader.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// On the real main window a teacher reaches the on-screen keyboard beside the text search's
// field (touch bar) and from the classic bar's "On-Screen Keyboard" item; a save closes the
// keyboard, a keyboard program that cannot start is reported once, and the open dialog's
// fields are served too.
class TestMainWindowKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void textSearchFieldOffersTheKeyboard();
    void iconFollowsTheFieldWhenResultsFill();
    void iconGoesWithItsWindow();
    void iconLeavesTheHyperlinkWindowsButtonsFree();
    void hyperlinkFieldsKeepTheIconInTheWindow_data();
    void hyperlinkFieldsKeepTheIconInTheWindow();
    void classicItemOffersTheKeyboardBesideTheBoard();
    void saveClosesTheKeyboardProgram();
    void missingProgramIsReportedOnceAndTheBuiltInKeyboardOpens();
    void absentDefaultProgramOpensTheBuiltInKeyboardSilently_data();
    void absentDefaultProgramOpensTheBuiltInKeyboardSilently();
    void openDialogFieldsAreServed();
    void exportDialogFieldIsServedOffTheBar_data();
    void exportDialogFieldIsServedOffTheBar();
    void openDialogIconOpensTheKeyboard_data();
    void openDialogIconOpensTheKeyboard();
    void iconOfATallDialogStaysOffTheBarAndHandles_data();
    void iconOfATallDialogStaysOffTheBarAndHandles();
    void lateFailingDefaultProgramGivesTheBuiltInKeyboard();

private:
    // Makes m_window with the classic or the touch bar. Settings that must hold while the window
    // is built have to be set before this call.
    void open(bool classic);
    // Gives null when the Text panel or the search window does not come or go in time, so callers
    // check the result before using it.
    QLineEdit *openTextSearchField();
    // Draws a rectangle and opens its Hyperlink window through the selection's menu.
    EditHyperLink *openHyperlinkEditor();
    // The icon stands on the screen and over none of the controls.
    static void verifyIconClearOf(const QList<QWidget *> &controls);

    // Null until a test opens it, and dropped again by cleanup after the test.
    std::unique_ptr<MainWindow> m_window;
    // Made anew by init, so the starts and ends a test reads are those of its own run.
    std::unique_ptr<KeyboardProgram> m_program;
};

void TestMainWindowKeyboard::initTestCase()
{
    KeyboardProgram::leaveTheSessionBusAlone();
}

// QtTest runs this before each test function and each data row. The settings object outlives them,
// and some tests name another program in it, so mode and program are set afresh.
void TestMainWindowKeyboard::init()
{
    m_program = std::make_unique<KeyboardProgram>(QFINDTESTDATA("../data/keyboard-program.sh"));
    Settings *settings = Settings::instance();
    settings->keyboardMode = Settings::DEFAULT;
    settings->onScreenKeyboardProgram = m_program->command();
}

// Also runs after a failed check. The keyboard goes with its parent window, so a test has to ask
// for Keyboard::instance() after opening its own window and not keep it from an earlier one.
void TestMainWindowKeyboard::cleanup()
{
    m_window.reset();
}

void TestMainWindowKeyboard::open(bool classic)
{
    // The settings come first because the choice of bar has to stand when the window is made.
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    // The window made the keyboard, which lives and goes with it.
    QCOMPARE(Keyboard::instance()->parentWidget(), m_window.get());
}

// Goes the way a teacher does: the Text button of the bar, the search tool in its panel, then the
// field in the search window. The steps wait for one another, since panel and window appear with a
// delay.
QLineEdit *TestMainWindowKeyboard::openTextSearchField()
{
    ModernMenuButton *textTools = nullptr;
    // The button is found by its caption, so this depends on the English text "Text".
    for (auto *button : m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QLatin1String("Text"))
            textTools = button;
    }
    MainWindowRig::click(textTools);
    ModernDialogText *tools = m_window->findChild<ModernDialogText *>();
    if (!tools || !QTest::qWaitFor([tools]() { return tools->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    MainWindowRig::click(tools->toolButton(ToolSelection::T_TEXT_SEARCH));
    TextSearchDialog *search = nullptr;
    // The search window is looked up again at each try, as it may not exist until the click has
    // been handled.
    if (!QTest::qWaitFor(
                [&]() {
                    search = m_window->findChild<TextSearchDialog *>();
                    return search && search->isVisible();
                },
                kConditionDeadlineMs))
        return nullptr;
    // High on the screen, so that the icon has room below the field; active, as a window
    // manager makes the window a person clicks.
    search->move(100, 60);
    // The Text panel closes on its own, and the board takes the focus back when it does.
    if (!QTest::qWaitFor([tools]() { return !tools->isVisible(); }, kConditionDeadlineMs)
        || !MainWindowRig::waitForFadesToEnd())
        return nullptr;
    search->activateWindow();
    if (!QTest::qWaitForWindowActive(search, kConditionDeadlineMs))
        return nullptr;
    return search->findChild<CustomLineEdit *>(QStringLiteral("lE_Search"));
}

// Follows the icon from the tap on the field, through a move of the window, to the start of the
// keyboard program.
void TestMainWindowKeyboard::textSearchFieldOffersTheKeyboard()
{
    open(false);
    QLineEdit *field = openTextSearchField();
    QVERIFY(field);
    Keyboard *keyboard = Keyboard::instance();
    // The field may already have the focus from the window's opening. Taking it away first makes
    // the click below bring a new focus, and with it the icon.
    field->clearFocus();
    QTRY_VERIFY(!keyboard->isKeyboardIconVisible());
    MainWindowRig::clickThroughWindow(field);
    QTRY_VERIFY(field->hasFocus());
    QTRY_VERIFY(keyboard->isKeyboardIconVisible());
    const QRect fieldRect(field->mapToGlobal(QPoint()), field->size());
    // The icon is 40 by 40. For a field at (100, 100) sized 200 by 30, right() is 299 and bottom()
    // is 129, so the icon's corner belongs at (259, 134).
    QCOMPARE(keyboard->keyboardIconGeometry(),
             QRect(fieldRect.right() - 40, fieldRect.bottom() + 5, 40, 40));

    // The teacher drags the search window aside: the icon goes along with its field.
    QWidget *search = field->window();
    search->move(search->pos() + QPoint(150, 40));
    const QRect movedRect(field->mapToGlobal(QPoint()), field->size());
    // Makes sure the window really moved; otherwise an icon left at the old place would pass the
    // next check.
    QCOMPARE(movedRect.topLeft(), fieldRect.topLeft() + QPoint(150, 40));
    QTRY_COMPARE(keyboard->keyboardIconGeometry(),
                 QRect(movedRect.right() - 40, movedRect.bottom() + 5, 40, 40));

    // The click goes to the icon's own widget, which is where a person taps, and not straight to
    // the keyboard.
    MainWindowRig::clickThroughWindow(keyboard->keyboardIconWidget());
    QTRY_COMPARE(m_program->starts(), 1);
    QVERIFY(!keyboard->isKeyboardIconVisible());
    // This holds for an outside program as well: it says that a keyboard is in use, while
    // isVisible() is about the built-in one.
    QVERIFY(keyboard->isTouchKeyboardVisible());
    // The tap on the icon must leave the focus in the field, or what the keyboard types would go
    // elsewhere.
    QTRY_VERIFY(field->hasFocus());
}

// The found texts fill the list above the field, which moves down in its window: the icon
// goes along with it and is not left where the field was.
void TestMainWindowKeyboard::iconFollowsTheFieldWhenResultsFill()
{
    open(false);
    BDocument *document = m_window->documents()->document();
    // The texts are 60 high and start 70 apart, from 80 to 430, so they do not overlap.
    for (int i = 0; i < 6; ++i) {
        auto *text = new BText(QRectF(100, 80 + 70 * i, 300, 60), QString());
        // The shared word "hello" makes the search find all six, and the number keeps the texts
        // apart.
        text->setPlainText(QStringLiteral("hello %1").arg(i));
        document->currentPage()->addObject(text);
    }
    QLineEdit *field = openTextSearchField();
    QVERIFY(field);
    auto *results
            = field->window()->findChild<CustomComboBoxList *>(QStringLiteral("cB_SearchResults"));
    QVERIFY(results);
    Keyboard *keyboard = Keyboard::instance();
    field->clearFocus();
    MainWindowRig::clickThroughWindow(field);
    QTRY_VERIFY(keyboard->isKeyboardIconVisible());
    // The keys go straight to the field; the found texts then arrive in the list, which the next
    // line waits for.
    QTest::keyClicks(field, QStringLiteral("hello"));
    QTRY_COMPARE(results->count(), 6);
    // Gives a hide of the icon, which typing should not cause, its chance to come.
    QTest::qWait(100);
    // Measured only now, after the list has grown, because the check is about the field's new
    // place.
    const QRect filledRect(field->mapToGlobal(QPoint()), field->size());
    QVERIFY(keyboard->isKeyboardIconVisible());
    QTRY_COMPARE(keyboard->keyboardIconGeometry(),
                 QRect(filledRect.right() - 40, filledRect.bottom() + 5, 40, 40));
}

// Compares in screen coordinates, which the icon's geometry uses too. A control that is missing or
// hidden also fails, so callers pass those that are showing. A failed check returns from this
// helper alone, not from the test.
void TestMainWindowKeyboard::verifyIconClearOf(const QList<QWidget *> &controls)
{
    Keyboard *keyboard = Keyboard::instance();
    const QRect icon = keyboard->keyboardIconGeometry();
    QVERIFY(!icon.isEmpty());
    QVERIFY2(
            Settings::instance()->currentScreenGeometry().contains(icon),
            qPrintable(QStringLiteral("icon off the screen at %1,%2").arg(icon.x()).arg(icon.y())));
    for (QWidget *control : controls) {
        QVERIFY(control && control->isVisible());
        const QRect controlRect(control->mapToGlobal(QPoint()), control->size());
        QVERIFY2(!controlRect.intersects(icon), qPrintable(control->objectName()));
    }
}

// The search window closes while its field has the icon: the icon goes with it.
void TestMainWindowKeyboard::iconGoesWithItsWindow()
{
    open(false);
    QLineEdit *field = openTextSearchField();
    QVERIFY(field);
    Keyboard *keyboard = Keyboard::instance();
    field->clearFocus();
    MainWindowRig::clickThroughWindow(field);
    QTRY_VERIFY(keyboard->isKeyboardIconVisible());
    // The window is kept now, for the checks after it has closed.
    QWidget *search = field->window();
    MainWindowRig::clickThroughWindow(search->findChild<CustomDialogHeader *>()->closeButton());
    QTRY_VERIFY(!search->isVisible());
    QTRY_VERIFY(!keyboard->isKeyboardIconVisible());
    // Looks a second time after a pause, so an icon that hides at first and then comes back
    // through a delayed event is caught.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    QVERIFY(!keyboard->isKeyboardIconVisible());
}

// The link field of the Hyperlink window has its search button beside it and the window's
// ✓ below it: the icon stands clear of both, and goes when ✓ closes the window.
EditHyperLink *TestMainWindowKeyboard::openHyperlinkEditor()
{
    // With the selection tool a press on the board picks the object instead of drawing.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    // The rectangle spans x 300 to 460 and y 200 to 320. The first press, at (380, 260), is its
    // centre.
    outline.addRect(QRectF(300, 200, 160, 120));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController *controller = ViewController::getInstance();
    controller->addToCurrentPage(rectangle, false);
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(380, 260));
    // Both menus below belong to the selected object, so the selection has to be there first.
    if (!QTest::qWaitFor(
                [controller] { return controller->selection()->selectedObjects().size() == 1; },
                kConditionDeadlineMs))
        return nullptr;
    if (m_window->isClassicInterface()) {
        // The classic object menu of a right press on the object.
        bool chosen = false;
        // The menu is handled from a timer because the press that opens it may not return until
        // the menu closes. The timer is local and stops with this block, so its lambda does not
        // outlive the variables it refers to.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *objectMenu = qobject_cast<ClassicAppMenu *>(QApplication::activePopupWidget());
            // Ticks before the menu shows do nothing, and so would one that came after the choice.
            if (!objectMenu || !objectMenu->isVisible() || chosen)
                return;
            chosen = true;
            poll.stop();
            QAction *action = objectMenu->action(QStringLiteral("Edit hyperlink"));
            // The menu is closed before the action runs, so that the Hyperlink window does not
            // open beneath an active popup. The action was fetched beforehand.
            objectMenu->close();
            // When the item is missing or disabled nothing is triggered, and the wait for the
            // editor at the end gives null.
            if (action && action->isEnabled())
                action->trigger();
        });
        poll.start();
        // Waits past the double-click interval so that the next press is not joined to the first
        // one.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        // This point is the middle of the rectangle's top edge, not its inside.
        MainWindowRig::pressOnBoard(m_window.get(), QPointF(380, 200), Qt::RightButton);
        if (!QTest::qWaitFor([&chosen] { return chosen; }, kConditionDeadlineMs))
            return nullptr;
    } else {
        // The touch way: the menu beside the selection, its More button, then the entry in the
        // edit menu.
        SelectionMenu *menu = controller->selectionMenu();
        if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }, kConditionDeadlineMs))
            return nullptr;
        MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
        EditMenu *edit = menu->editMenu();
        if (!QTest::qWaitFor([edit] { return edit->isVisible(); }, kConditionDeadlineMs))
            return nullptr;
        for (EditMenuEntry *entry : edit->entries()) {
            // The touch entry is written "Edit Hyperlink" and the classic one "Edit hyperlink";
            // the comparison heeds case.
            if (entry->caption() == QStringLiteral("Edit Hyperlink"))
                MainWindowRig::click(entry);
        }
    }
    // Asked for after the menu choice, and still checked for null, as the choice may not have led
    // to an editor.
    EditHyperLink *editor = controller->hyperlinkEditor();
    if (!editor || !QTest::qWaitFor([editor] { return editor->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    return editor;
}

// The link field of the Hyperlink window has its search button beside it and the window's
// ✓ below it: the icon stands clear of both, and goes when ✓ closes the window.
void TestMainWindowKeyboard::iconLeavesTheHyperlinkWindowsButtonsFree()
{
    open(false);
    EditHyperLink *editor = openHyperlinkEditor();
    QVERIFY(editor);
    auto *field = editor->findChild<QLineEdit *>(QStringLiteral("lE_hyperLink"));
    QVERIFY(field);
    Keyboard *keyboard = Keyboard::instance();
    field->clearFocus();
    MainWindowRig::clickThroughWindow(field);
    QTRY_VERIFY(keyboard->isKeyboardIconVisible());
    auto *accept = editor->findChild<QWidget *>(QStringLiteral("b_Link"));
    // Both buttons have to be showing as well; a button not found would fail the check rather than
    // be passed over.
    verifyIconClearOf({accept, editor->findChild<QWidget *>(QStringLiteral("b_Search"))});

    // Closes the window by its own button while the icon is out, so the icon has to notice that
    // its field is gone.
    MainWindowRig::clickThroughWindow(accept);
    QTRY_VERIFY(!editor->isVisible());
    QTRY_VERIFY(!keyboard->isKeyboardIconVisible());
}

// Two bars with three kinds of link give six rows. "kind" names the widget that is clicked to
// choose the link, "field" the line edit that must then show; web address and file share one
// field.
void TestMainWindowKeyboard::hyperlinkFieldsKeepTheIconInTheWindow_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    for (bool classic : {false, true}) {
        const char *bar = classic ? "classic" : "touch";
        QTest::addRow("%s, web address", bar)
                << classic << QStringLiteral("linkURL") << QStringLiteral("lE_hyperLink");
        QTest::addRow("%s, file", bar)
                << classic << QStringLiteral("linkFile") << QStringLiteral("lE_hyperLink");
        QTest::addRow("%s, location name", bar)
                << classic << QStringLiteral("linkAnchor") << QStringLiteral("lE_locationName");
    }
}

// Each field of the Hyperlink window has its keyboard icon beside it inside the window, over
// none of the window's controls, wherever the window stands.
void TestMainWindowKeyboard::hyperlinkFieldsKeepTheIconInTheWindow()
{
    QFETCH(bool, classic);
    QFETCH(QString, kind);
    QFETCH(QString, field);
    // The program's own font, as its start sets it, so that the window's rows measure as there.
    const QFont appFont = QApplication::font();
    // Puts the font back however the test ends, since it belongs to the application and would
    // change the measures of later tests.
    const auto fontBack = qScopeGuard([appFont] { QApplication::setFont(appFont); });
    // If the font cannot be loaded the list of families is empty, value(0) is an empty string, and
    // the check below stops the test.
    const QString family = QFontDatabase::applicationFontFamilies(
                                   QFontDatabase::addApplicationFont(QStringLiteral(
                                           ":/fonts/icons/SourceSansPro-Regular.ttf")))
                                   .value(0);
    QVERIFY(!family.isEmpty());
    // Set before the window is made, so that its widgets are laid out with this font from the
    // start.
    QApplication::setFont(QFont(family, 16));
    open(classic);
    EditHyperLink *editor = openHyperlinkEditor();
    QVERIFY(editor);
    Keyboard *keyboard = Keyboard::instance();
    // Choosing the kind decides which field the window shows; the next lines wait for that field.
    MainWindowRig::clickThroughWindow(editor->findChild<CustomWidget *>(kind));
    auto *edit = editor->findChild<QLineEdit *>(field);
    QTRY_VERIFY(edit && edit->isVisible());
    // An icon offered to a field of another kind goes with that field.
    QTRY_VERIFY(!keyboard->isKeyboardIconVisible()
                || (keyboard->keyboardIconWidget()->servedEdit()
                    && keyboard->keyboardIconWidget()->servedEdit()->isVisible()));
    // Active, as a window manager makes the window a person clicks.
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor, kConditionDeadlineMs));
    edit->clearFocus();
    MainWindowRig::clickThroughWindow(edit);
    QTRY_VERIFY(keyboard->isKeyboardIconVisible());
    // The whole icon must lie within the window. It is tried for a while because the icon may
    // reach its place after it first shows.
    QTRY_VERIFY2(editor->frameGeometry().contains(keyboard->keyboardIconGeometry()),
                 qPrintable(QStringLiteral("icon at %1,%2, window %3,%4 %5x%6")
                                    .arg(keyboard->keyboardIconGeometry().x())
                                    .arg(keyboard->keyboardIconGeometry().y())
                                    .arg(editor->x())
                                    .arg(editor->y())
                                    .arg(editor->width())
                                    .arg(editor->height())));
    // Gathers the visible widgets that have no child widgets. Containers are left out, since the
    // icon necessarily lies over some of them, and so are the field, its parents and its own
    // parts.
    QList<QWidget *> controls;
    for (QWidget *widget : editor->findChildren<QWidget *>()) {
        if (widget != edit && widget->isVisible() && !widget->isAncestorOf(edit)
            && !edit->isAncestorOf(widget)
            && widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
            controls << widget;
    }
    verifyIconClearOf(controls);
    // Beside the field it serves.
    const QRect served(edit->mapToGlobal(QPoint()), edit->size());
    const QRect icon = keyboard->keyboardIconGeometry();
    // The field's rectangle is widened by the icon's size and 10 more on each side. For a 40 by 40
    // icon that is 50, so the icon may stand at most 10 away from the field.
    QVERIFY2(served.adjusted(-icon.width() - 10, -icon.height() - 10, icon.width() + 10,
                             icon.height() + 10)
                     .contains(icon),
             qPrintable(QStringLiteral("icon at %1,%2").arg(icon.x()).arg(icon.y())));
}

// Here no text field is involved: the board has the focus, and the bar's item itself asks for the
// icon.
void TestMainWindowKeyboard::classicItemOffersTheKeyboardBesideTheBoard()
{
    open(true);
    GraphicsView *board = m_window->boardView();
    board->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(board->hasFocus());
    Keyboard *keyboard = Keyboard::instance();
    // Watches the request itself, so that one click is shown to ask exactly once, apart from
    // whether the icon appears.
    QSignalSpy asked(ToolSelection::instance(), &ToolSelection::showKeyboard);
    ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("On-Screen Keyboard"));
    QTRY_COMPARE(asked.count(), 1);
    QTRY_VERIFY(keyboard->isKeyboardIconVisible());
    // Right-aligned with the board, below or above it; where that is beyond the free board (a
    // board larger than the test platform's screen), at the free board's edge instead.
    const QRect boardRect(board->parentWidget()->mapToGlobal(board->pos()), board->size());
    const QRect free = WindowPlacement::instance()->freeArea();
    const QRect icon = keyboard->keyboardIconGeometry();
    // If the board reaches past a free area that is 1024 wide from 0, right() + 1 is 1024 and the
    // icon covers 984 to 1023, flush with the edge. For a board 800 wide, right() is 799 and the
    // icon starts at 759.
    QCOMPARE(icon.x(), qMin(boardRect.right(), free.right() + 1) - 40);
    QVERIFY(free.contains(icon));

    MainWindowRig::clickThroughWindow(keyboard->keyboardIconWidget());
    QTRY_COMPARE(m_program->starts(), 1);
    QVERIFY(!keyboard->isKeyboardIconVisible());
}

// Starts the keyboard program, saves the document and expects the program to have ended with the
// save.
void TestMainWindowKeyboard::saveClosesTheKeyboardProgram()
{
    open(false);
    Keyboard *keyboard = Keyboard::instance();
    // Called directly, without a field or a visible icon, as the way to the icon is not what this
    // test is about.
    keyboard->keyboardIconClicked();
    // The program has to be running before the save, or there would be nothing for the save to
    // end.
    QTRY_COMPARE(m_program->starts(), 1);
    QVERIFY(keyboard->isTouchKeyboardVisible());
    const QString file = QDir(TestEnvironment::current()->documentsBase())
                                 .filePath(QStringLiteral("keyboard.tavrin"));
    QSignalSpy saved(m_window.get(), &MainWindow::documentSaved);
    m_window->saveFile(file);
    QTRY_VERIFY(saved.count() >= 1);
    QTRY_COMPARE(m_program->ends(), 1);
    QVERIFY(!keyboard->isTouchKeyboardVisible());
}

void TestMainWindowKeyboard::missingProgramIsReportedOnceAndTheBuiltInKeyboardOpens()
{
    open(false);
    // Replaces the program that init set. The window is already open, so the new name has to be
    // picked up when the icon is tapped.
    Settings::instance()->onScreenKeyboardProgram = QStringLiteral("/nonexistent/tavrin-osk");
    MessageHubForm *hub = MessageHubForm::instance();
    // Counted once the window is open, so that messages from its start are not taken for the
    // keyboard's.
    const int before = hub->entries().size();
    QLineEdit *field = openTextSearchField();
    QVERIFY(field);
    Keyboard *keyboard = Keyboard::instance();
    // The second round shows that the built-in keyboard opens again while no second message is
    // added.
    for (int attempt = 0; attempt < 2; ++attempt) {
        field->clearFocus();
        MainWindowRig::clickThroughWindow(field);
        QTRY_VERIFY(keyboard->isKeyboardIconVisible());
        MainWindowRig::clickThroughWindow(keyboard->keyboardIconWidget());
        QTRY_VERIFY(keyboard->isVisible());
        // The built-in keyboard types into the field.
        Key *q = keyboard->key(81);
        QTest::mouseClick(q, Qt::LeftButton, Qt::NoModifier, q->rect().center());
        // The field is not emptied between the rounds, so it holds "q" after the first and "qq"
        // after the second.
        QTRY_COMPARE(field->text(), QString(attempt + 1, QLatin1Char('q')));
        // The keyboard has to be gone before the next round, whose wait for it would otherwise
        // pass at once.
        keyboard->hideKeyboard();
        QVERIFY(!keyboard->isVisible());
    }
    // Exactly one new entry after two failed starts.
    QCOMPARE(hub->entries().size(), before + 1);
    QVERIFY(m_window->isVisible());
}

void TestMainWindowKeyboard::absentDefaultProgramOpensTheBuiltInKeyboardSilently_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

// No teacher chose a program and the one the settings name by default is not installed: the
// built-in keyboard opens and nothing is reported.
void TestMainWindowKeyboard::absentDefaultProgramOpensTheBuiltInKeyboardSilently()
{
    QFETCH(bool, classic);
    // An empty directory as the whole search path means that a program given by its bare name is
    // not found, whatever the machine has installed.
    QTemporaryDir emptyPath;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    // Restores the path on every way out, including a failed check, as later tests run in the same
    // process.
    const auto restorePath = qScopeGuard([path]() { qputenv("PATH", path); });
    // A bare name, unlike the full path of the missing program above, so it is looked up in PATH.
    Settings::instance()->onScreenKeyboardProgram = QStringLiteral("onboard");
    open(classic);
    MessageHubForm *hub = MessageHubForm::instance();
    const int before = hub->entries().size();
    Keyboard *keyboard = Keyboard::instance();
    QSignalSpy messages(keyboard, &Keyboard::userMessage);
    // With the classic bar the icon is asked for by the menu item and serves no search field; with
    // the touch bar it comes from the field.
    if (classic) {
        ClassicBarRig::clickOthersItem(m_window->classicBar(),
                                       QStringLiteral("On-Screen Keyboard"));
    } else {
        QLineEdit *field = openTextSearchField();
        QVERIFY(field);
        field->clearFocus();
        MainWindowRig::clickThroughWindow(field);
    }
    QTRY_VERIFY(keyboard->isKeyboardIconVisible());
    MainWindowRig::clickThroughWindow(keyboard->keyboardIconWidget());
    QTRY_VERIFY(keyboard->isVisible());
    QVERIFY(keyboard->isTouchKeyboardVisible());
    // Silence is checked at both ends: the keyboard sends no message and the message hub has no
    // new entry.
    QCOMPARE(messages.count(), 0);
    QCOMPARE(hub->entries().size(), before);
    keyboard->hideKeyboard();
}

// The dialog is examined from inside its own event loop, and the findings are kept in flags that
// are checked once it has closed.
void TestMainWindowKeyboard::openDialogFieldsAreServed()
{
    open(false);
    Keyboard *keyboard = Keyboard::instance();
    bool iconShown = false;
    bool modal = false;
    // openFileDialog does not return while the dialog is open, so this is queued beforehand and
    // runs in the dialog's loop.
    QTimer::singleShot(0, this, [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        modal = dialog->isModal();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (name) {
            // The focus is given with the mouse as its reason, as a tap on the field would give
            // it.
            name->setFocus(Qt::MouseFocusReason);
            iconShown = QTest::qWaitFor([keyboard]() { return keyboard->isKeyboardIconVisible(); },
                                        kConditionDeadlineMs);
            // Below the name field lies the type list, beside it the dialog's buttons.
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QList<QWidget *> controls{types};
            // Hidden buttons are left out because verifyIconClearOf fails on a control that is not
            // showing.
            for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
                if (button->isVisible())
                    controls.append(button);
            }
            if (iconShown)
                verifyIconClearOf(controls);
        }
        // Ends the dialog, and with it the call to openFileDialog below; without this the test
        // would hang there.
        dialog->reject();
    });
    m_window->openFileDialog();
    // Stays false if no file dialog was found, so a lambda that returned early does not pass
    // unnoticed.
    QVERIFY(modal);
    QVERIFY(iconShown);
    // A check that fails in the lambda or in verifyIconClearOf returns only from there, so the
    // test asks here whether one did.
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY(!keyboard->isKeyboardIconVisible());
}

void TestMainWindowKeyboard::exportDialogFieldIsServedOffTheBar_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
}

// A picture's "…" → Export, and a tap on the file name: its keyboard icon shows, as for Open
// and Save As, on the screen and off the bar at the window's bottom.
void TestMainWindowKeyboard::exportDialogFieldIsServedOffTheBar()
{
    QFETCH(double, scale);
    // The steps of open() are written out because the scale has to be set after the settings are
    // prepared and before the window is made.
    MainWindowRig::prepareSettings(false);
    Settings::instance()->uiScale = scale;
    Settings::instance()->scaleChangeFactor = scale;
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(200, 150, 200, 120));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController *controller = ViewController::getInstance();
    controller->addToCurrentPage(rectangle, false);
    // The middle of the rectangle's top edge, which spans x 200 to 400 at y 150.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(300, 150));
    QTRY_COMPARE(controller->selection()->selectedObjects().size(), 1);
    SelectionMenu *menu = controller->selectionMenu();
    QTRY_VERIFY(menu && menu->isVisible());
    MainWindowRig::clickThroughWindow(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    QTRY_VERIFY(edit->isVisible());
    EditMenuEntry *exportEntry = nullptr;
    // The entry must be visible as well as have the caption, since it is clicked through the
    // window system.
    for (EditMenuEntry *entry : edit->entries()) {
        if (entry->caption() == QLatin1String("Export") && entry->isVisible())
            exportEntry = entry;
    }
    QVERIFY(exportEntry);

    Keyboard *keyboard = Keyboard::instance();
    // Measured in screen coordinates before the dialog opens, to be compared with the icon
    // afterwards.
    const QRect bar(m_window->touchMenu()->mapToGlobal(QPoint()), m_window->touchMenu()->size());
    bool iconShown = false;
    QRect icon;
    // A repeating timer, because the dialog comes only some time after the click on the entry.
    // Ticks before that return at once.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped first: the waits below run the event loop, and a further tick would enter this
        // lambda again.
        poll.stop();
        // Closes the dialog on each way out of the lambda, also when a check fails, so that the
        // modal loop ends.
        const auto closeDialog = qScopeGuard([dialog]() { dialog->reject(); });
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        MainWindowRig::clickThroughWindow(name);
        iconShown = QTest::qWaitFor([keyboard]() { return keyboard->isKeyboardIconVisible(); },
                                    kConditionDeadlineMs);
        // Copied while the icon is out, because the checks on it run after the dialog has closed.
        icon = keyboard->keyboardIconGeometry();
    });
    poll.start();
    MainWindowRig::clickThroughWindow(exportEntry);
    // The timer stops only when the dialog has been found. The lambda runs inside the event loop,
    // so it has finished by the time control is back here.
    QTRY_VERIFY(!poll.isActive());
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(iconShown);
    QVERIFY2(Settings::instance()->currentScreenGeometry().contains(icon),
             qPrintable(QStringLiteral("icon at %1,%2").arg(icon.x()).arg(icon.y())));
    // Being on the screen is not enough, as the bar is on the screen too.
    QVERIFY2(!icon.intersects(bar),
             qPrintable(QStringLiteral("icon at %1,%2 on the bar").arg(icon.x()).arg(icon.y())));
    QTRY_VERIFY(!keyboard->isKeyboardIconVisible());
}

void TestMainWindowKeyboard::openDialogIconOpensTheKeyboard_data()
{
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("keyboard program") << false;
    QTest::newRow("built-in keyboard") << true;
}

// The Open dialog is modal: its name field's icon still opens a keyboard, and the program's own
// keyboard types into the field without standing over it or the dialog's buttons.
void TestMainWindowKeyboard::openDialogIconOpensTheKeyboard()
{
    QFETCH(bool, builtIn);
    QTemporaryDir emptyPath;
    const QByteArray path = qgetenv("PATH");
    // The built-in keyboard is brought about as in the test of the absent default program: a bare
    // name and a path with nothing in it. The other row keeps the program from init.
    if (builtIn) {
        qputenv("PATH", emptyPath.path().toLocal8Bit());
        Settings::instance()->onScreenKeyboardProgram = QStringLiteral("onboard");
    }
    const auto restorePath = qScopeGuard([path]() { qputenv("PATH", path); });
    open(false);
    Keyboard *keyboard = Keyboard::instance();
    // Set as the last step of either branch, so a return before that leaves it false and the test
    // fails.
    bool served = false;
    QTimer::singleShot(0, this, [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const auto closeDialog = qScopeGuard([dialog]() { dialog->reject(); });
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // The dialog may offer the last lesson's name; the key must reach an empty field.
        name->clear();
        name->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(keyboard->isKeyboardIconVisible());
        MainWindowRig::clickThroughWindow(keyboard->keyboardIconWidget());
        // The keyboard program draws its own window, so its start is all there is to check in that
        // row.
        if (!builtIn) {
            QTRY_COMPARE(m_program->starts(), 1);
            served = true;
            return;
        }
        QTRY_VERIFY(keyboard->isVisible());
        // The keyboard is a window of its own, so its position is already in screen coordinates,
        // while the field and the button have to be mapped.
        const QRect board(keyboard->pos(), keyboard->size());
        QVERIFY(Settings::instance()->currentScreenGeometry().contains(board));
        QVERIFY(!board.intersects(QRect(name->mapToGlobal(QPoint()), name->size())));
        // Looks among the visible buttons for the one with the text "Cancel"; the keyboard must
        // not cover the way out of the dialog.
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && button->text() == QLatin1String("Cancel"))
                QVERIFY(!board.intersects(QRect(button->mapToGlobal(QPoint()), button->size())));
        }
        Key *q = keyboard->key(81);
        QTest::mouseClick(q, Qt::LeftButton, Qt::NoModifier, q->rect().center());
        QTRY_COMPARE(name->text(), QStringLiteral("q"));
        served = true;
    });
    // Returns once the guard in the lambda has rejected the dialog; the lambda has run to its end
    // by then.
    m_window->openFileDialog();
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(served);
    keyboard->hideKeyboard();
}

// Two scales with three places of the bar give six rows, with tags such as "scale 2, bar on the
// left".
void TestMainWindowKeyboard::iconOfATallDialogStaysOffTheBarAndHandles_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("position");
    for (double scale : {1.0, 2.0}) {
        for (int position : {int(MP_BOTTOM), int(MP_LEFT), int(MP_RIGHT)})
            QTest::addRow("scale %g, bar %s", scale,
                          position == MP_BOTTOM ? "at the bottom"
                          : position == MP_LEFT ? "on the left"
                                                : "on the right")
                    << scale << position;
    }
}

// On a screen as small as the board's, the Open dialog takes the free board's whole height and
// its name field lies at its foot, beside the bar: the field's icon still stands on the board,
// never over the bar or a pull-out handle.
void TestMainWindowKeyboard::iconOfATallDialogStaysOffTheBarAndHandles()
{
    QFETCH(double, scale);
    QFETCH(int, position);
    MainWindowRig::prepareSettings(false);
    Settings *settings = Settings::instance();
    // Position and scale are set before the window is made, so that the bar is built in its place
    // and size.
    settings->modernMenuPos = position;
    settings->uiScale = scale;
    settings->scaleChangeFactor = scale;
    // Made here instead of through the rig, because the window has to take the size of the whole
    // screen.
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    const QRect screen = m_window->screen()->geometry();
    m_window->setGeometry(screen);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The window system may apply the new size later, so the test waits before it relies on the
    // layout.
    QTRY_COMPARE(m_window->size(), screen.size());
    QTRY_VERIFY(m_window->touchMenu()->isVisible());

    Keyboard *keyboard = Keyboard::instance();
    bool iconShown = false;
    QRect icon;
    QTimer::singleShot(0, this, [&]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const auto closeDialog = qScopeGuard([dialog]() { dialog->reject(); });
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        MainWindowRig::clickThroughWindow(name);
        iconShown = QTest::qWaitFor([keyboard]() { return keyboard->isKeyboardIconVisible(); },
                                    kConditionDeadlineMs);
        // Kept for the checks below, which run when the dialog and its icon are gone.
        icon = keyboard->keyboardIconGeometry();
    });
    m_window->openFileDialog();
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(iconShown);
    const QString where = QStringLiteral("icon at %1,%2").arg(icon.x()).arg(icon.y());
    QVERIFY2(screen.contains(icon), qPrintable(where));
    ModernMenu *bar = m_window->touchMenu();
    // The bar is measured where it stands for this row, so the same check serves all three
    // positions.
    QVERIFY2(!icon.intersects(QRect(bar->mapToGlobal(QPoint()), bar->size())),
             qPrintable(where + QStringLiteral(" on the bar")));
    // Hidden handles are passed over, as the icon may stand where they would be.
    for (PullOutWidget *handle : m_window->handles()) {
        if (handle->isVisible())
            QVERIFY2(!icon.intersects(QRect(handle->mapToGlobal(QPoint()), handle->size())),
                     qPrintable(where + QStringLiteral(" on a handle")));
    }
    QTRY_VERIFY(!keyboard->isKeyboardIconVisible());
}

// The keyboard program the settings name by default starts, shows nothing and fails seconds
// later: the teacher gets the program's own keyboard then.
void TestMainWindowKeyboard::lateFailingDefaultProgramGivesTheBuiltInKeyboard()
{
    QTemporaryDir programs;
    QFile stand(programs.filePath(QStringLiteral("onboard")));
    QVERIFY(stand.open(QIODevice::WriteOnly));
    // The script starts properly, runs for four seconds and then ends with code 1, so the failure
    // shows only well after the tap.
    stand.write("#!/bin/sh\nsleep 4\nexit 1\n");
    // Closing writes out the script. A file still open for writing can also be refused when it is
    // to be run.
    stand.close();
    // A newly written file is not executable, and without this the start itself would fail, which
    // is a different case.
    QVERIFY(stand.setPermissions(stand.permissions() | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // The directory goes in front, so this script is found before an installed program of the same
    // name. The old path stays behind it because the script needs sleep.
    qputenv("PATH", programs.path().toLocal8Bit() + ':' + path);
    const auto restorePath = qScopeGuard([path]() { qputenv("PATH", path); });
    Settings::instance()->onScreenKeyboardProgram = QStringLiteral("onboard");
    open(false);
    QLineEdit *field = openTextSearchField();
    QVERIFY(field);
    Keyboard *keyboard = Keyboard::instance();
    QSignalSpy messages(keyboard, &Keyboard::userMessage);
    field->clearFocus();
    MainWindowRig::clickThroughWindow(field);
    QTRY_VERIFY(keyboard->isKeyboardIconVisible());
    MainWindowRig::clickThroughWindow(keyboard->keyboardIconWidget());
    // Right after the tap the program still runs, so the built-in keyboard must not be open yet.
    QVERIFY(!keyboard->isVisible());
    // The script alone takes four seconds, so the usual waiting time of QTRY_VERIFY would leave
    // little room on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(keyboard->isVisible(), 30000);
    // The keyboard opens by itself here, long after the tap, and still has to leave the field in
    // view.
    QVERIFY(!QRect(keyboard->pos(), keyboard->size())
                     .intersects(QRect(field->mapToGlobal(QPoint()), field->size())));
    Key *q = keyboard->key(81);
    QTest::mouseClick(q, Qt::LeftButton, Qt::NoModifier, q->rect().center());
    // Shows that the late keyboard still types into the field that was tapped.
    QTRY_COMPARE(field->text(), QStringLiteral("q"));
    // The change to the built-in keyboard is silent, as when the default program is not installed.
    QCOMPARE(messages.count(), 0);
    keyboard->hideKeyboard();
}

TAVRIN_TEST_MAIN(TestMainWindowKeyboard)
#include "tst_mainwindow_keyboard.moc"
