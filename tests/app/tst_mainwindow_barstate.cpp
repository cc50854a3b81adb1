// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "instruments/onetouchtool.h"
#include "instruments/onetouchtoolresizer.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/replaywidget.h"
#include "recognition/inkform/moderninkformdialog.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenubussines.h"
#include "ui/touch/modernmenuedit.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"

#include <QGuiApplication>
#include <QSet>
#include <QStyleHints>
#include <QUndoStack>

#include <memory>

// The palettes beside the bars that choose tools of their own.
enum class ToolPalette { OneTouch, QuickPen, Inkform };
// Lets the enum be stored in a test data column and read back with QFETCH. It has to stand at
// global scope, after the enum.
Q_DECLARE_METATYPE(ToolPalette)

// What the bars of the real main window show a teacher: while a page replay runs, nothing
// that would do nothing can be pressed; the lit tool is the tool in use, whichever palette
// chose it; and the one-touch palette keeps its mark on the tool it gave.
class TestMainWindowBarState : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void replayLeavesNothingPressableThatDoesNothing_data();
    void replayLeavesNothingPressableThatDoesNothing();
    void paletteToolLightsOnlyTheButtonThatOffersIt_data();
    void paletteToolLightsOnlyTheButtonThatOffersIt();
    void palettesTakeNoChoiceDuringAReplay_data();
    void palettesTakeNoChoiceDuringAReplay();
    void oneTouchMarkStaysOnItsToolAfterAStroke_data();
    void oneTouchMarkStaysOnItsToolAfterAStroke();

private:
    void open(bool classic);
    // Fetched anew on each call, so it is the page shown at that moment.
    BPage *page() const { return m_window->documents()->document()->currentPage(); }
    QUndoStack *history() const { return m_window->documents()->document()->undoStack(); }
    // A stroke through the window, a sample every few milliseconds, with the tool in use.
    bool drawStroke(const QVector<QPointF> &scenePoints);
    ModernMenuButton *touchButton(const QString &caption) const;
    // The captions of the lit tool buttons of the touch bar (Zoom follows its dialog, not the
    // tool) or of the classic bar.
    QStringList litTools(bool classic) const;
    OneTouchTool *openOneTouch(bool classic);
    void choose(bool classic, ToolPalette palette, const QString &entry);
    // The buttons of an open palette that choose a tool or act on the page.
    QList<CustomWidget *> paletteButtons(ToolPalette palette) const;
    void startTouchReplay();

    // Owns the window. It is filled by open() and emptied by cleanup() between rows.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowBarState::cleanup()
{
    // The palette is reached through its own instance, not through the window, so it is hidden
    // separately. The instance can be null when a row did not use it.
    if (OneTouchTool *palette = OneTouchTool::instance())
        palette->hide();
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    Settings::instance()->classicMode = false;
}

// Settings come first, so that the window is created with the requested bar.
void TestMainWindowBarState::open(bool classic)
{
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

// Returns whether the stroke added a step to the history before the deadline. The list needs at
// least one point, since first() and last() are read without a check.
bool TestMainWindowBarState::drawStroke(const QVector<QPointF> &scenePoints)
{
    GraphicsView *view = m_window->boardView();
    // Events are sent to the native window, so each scene point is mapped to the viewport and from
    // there to window coordinates.
    const auto at = [&](const QPointF &point) {
        return view->viewport()->mapTo(m_window.get(), view->mapFromScene(point));
    };
    // Compares count(), not index(), so call this with nothing left to redo. With two steps and
    // one undone, a new stroke throws the undone step away and the count stays 2, which would read
    // as no stroke at all.
    const int steps = history()->count();
    QWindow *surface = m_window->windowHandle();
    // Puts the cursor where the press will happen, so that the cursor position and the first event
    // agree.
    QCursor::setPos(m_window->mapToGlobal(at(scenePoints.first())));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(scenePoints.first()));
    // Starts at 1 because the press has used point 0. Each move waits 30 ms first: four points
    // give three moves and a release, about 120 ms in all.
    for (int i = 1; i < scenePoints.size(); ++i)
        QTest::mouseMove(surface, at(scenePoints.at(i)), 30);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(scenePoints.last()), 30);
    return QTest::qWaitFor([&]() { return history()->count() > steps; }, kConditionDeadlineMs);
}

// Gives nullptr when no button of the bar has the caption, which callers have to check.
ModernMenuButton *TestMainWindowBarState::touchButton(const QString &caption) const
{
    for (ModernMenuButton *button : m_window->touchMenu()->barButtons()) {
        if (button->captionText() == caption)
            return button;
    }
    return nullptr;
}

QStringList TestMainWindowBarState::litTools(bool classic) const
{
    QStringList lit;
    if (classic) {
        for (CustomWidget *item : m_window->classicBar()->findChildren<CustomWidget *>()) {
            // The search also finds checkable widgets deeper inside the bar. Asking the bar for
            // the item of that name and comparing pointers keeps only the bar's own items.
            if (item->isChecked() && m_window->classicBar()->item(item->objectName()) == item)
                lit << item->objectName();
        }
        // Sorted, so that the result does not depend on the order of the child widgets.
        lit.sort();
        return lit;
    }
    // Searches the tools panel only, so lit buttons elsewhere in the touch menu do not count.
    for (ModernMenuButton *button :
         m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->isChecked() && button->captionText() != QLatin1String("Zoom"))
            lit << button->captionText();
    }
    lit.sort();
    return lit;
}

// Opens the palette from the bar in use and returns it once it has settled, or nullptr if it does
// not appear in time.
OneTouchTool *TestMainWindowBarState::openOneTouch(bool classic)
{
    if (classic) {
        ClassicMenu *bar = m_window->classicBar();
        CustomWidget *item = bar->item(QStringLiteral("Floating Menu"));
        if (!item->isVisible()) {
            MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
            // QTRY_VERIFY leaves a function with a plain return, which does not fit one that
            // returns a pointer. So this helper waits with qWaitFor and reports failure as
            // nullptr.
            if (!QTest::qWaitFor([item] { return item->isVisible(); }, kConditionDeadlineMs))
                return nullptr;
            ClassicBarRig::revealInMoreRow(bar, item);
        }
        MainWindowRig::clickThroughWindow(item);
    } else {
        MainWindowRig::click(touchButton(QStringLiteral("One Touch")));
    }
    OneTouchTool *palette = OneTouchTool::instance();
    // Being visible is not enough: the palette is moved below, and that waits until its opening is
    // over.
    if (!QTest::qWaitFor([palette] { return palette->isVisible() && !palette->isOpening(); },
                         kConditionDeadlineMs))
        return nullptr;
    // Dragged to the window's right edge, clear of the board where the strokes go.
    const QRect frame = m_window->geometry();
    // With the window's right edge at 1279 and a palette 300 wide, the palette's left edge lands
    // at 979.
    palette->move(frame.right() - palette->width(), frame.top());
    return palette;
}

// Opens the palette, presses the entry named by its object name and returns when the choice has
// taken effect. How that is seen differs: the exact tool for one-touch, the checked pen for quick
// pens, the tool group for Inkform.
void TestMainWindowBarState::choose(bool classic, ToolPalette palette, const QString &entry)
{
    // Only this palette can be opened from either bar here. The other two are reached through the
    // touch menu's session tools, so their rows must use the touch bar.
    if (palette == ToolPalette::OneTouch) {
        OneTouchTool *oneTouch = openOneTouch(classic);
        QVERIFY(oneTouch);
        CustomWidget *item = oneTouch->findChild<CustomWidget *>(entry);
        QVERIFY(item);
        MainWindowRig::clickThroughWindow(item);
        // The expected tool is asked of the palette itself, so the test data needs only the
        // entry's name.
        QTRY_COMPARE(ToolSelection::instance()->currentTool(),
                     ToolSelection::Tools(oneTouch->itemTool(item)));
        return;
    }
    QWidget *presentation
            = SessionToolsRig::openPage(m_window.get(), 2, QStringLiteral("Presentation\nTools"));
    SessionItemTile *tile = SessionToolsRig::tile(
            presentation, palette == ToolPalette::QuickPen ? QStringLiteral("Quick Pen")
                                                           : QStringLiteral("Inkform"));
    QVERIFY(tile);
    MainWindowRig::click(tile);
    // The session tools dialog has to be gone before the palette is used, or it could still lie
    // over the board when the next click comes.
    QTRY_VERIFY(!m_window->touchMenu()->sessionToolsDialog()->isVisible());
    if (palette == ToolPalette::QuickPen) {
        ModernMenuBussines *bar = nullptr;
        // The lookup is repeated with each try, because the bar may not exist until the tile's
        // click has been handled. The wait after it lets the bar stop moving, so that the click
        // meets the pen where it was aimed.
        QTRY_VERIFY((bar = m_window->findChild<ModernMenuBussines *>()) && bar->isVisible());
        QTRY_VERIFY(!bar->isAnimationRunning());
        CustomWidget *pen = bar->findChild<CustomWidget *>(entry);
        QVERIFY(pen);
        MainWindowRig::click(pen);
        QTRY_VERIFY(pen->isChecked());
        return;
    }
    ModernInkformDialog *inkform = nullptr;
    QTRY_VERIFY((inkform = m_window->findChild<ModernInkformDialog *>()) && inkform->isVisible());
    MainWindowRig::click(inkform->findChild<CustomWidget *>(entry));
    // Compares the group, not the single tool, so one check serves both the pie chart and the mind
    // map entry.
    QTRY_COMPARE(ToolSelection::toolGroup(ToolSelection::instance()->currentTool()),
                 ToolSelection::T_INKFORM);
}

// Call this only after choose() has opened the palette, since the widgets are looked up and used
// straight away.
QList<CustomWidget *> TestMainWindowBarState::paletteButtons(ToolPalette palette) const
{
    if (palette == ToolPalette::OneTouch) {
        OneTouchTool *oneTouch = OneTouchTool::instance();
        // The palette's items choose tools. The four buttons added here select or deal with pages,
        // and a replay has to block them as well.
        return oneTouch->items()
               + QList<CustomWidget *>{oneTouch->selectButton(), oneTouch->newPageButton(),
                                       oneTouch->previousPageButton(), oneTouch->nextPageButton()};
    }
    if (palette == ToolPalette::QuickPen)
        return m_window->findChild<ModernMenuBussines *>()->penButtons();
    QList<CustomWidget *> buttons;
    auto *inkform = m_window->findChild<ModernInkformDialog *>();
    // These are object names, not captions. The list mixes the chart kinds with the dialog's own
    // commands, which must be disabled during a replay too.
    for (const char *name : {"pieChart", "lineChart", "barChart", "flowChart", "mindMap",
                             "buttonText", "startRecognition", "buttonClear", "buttonClose"})
        buttons << inkform->findChild<CustomWidget *>(QLatin1String(name));
    return buttons;
}

// Returns when the replay is open and its bar can be seen, so callers can go on to use the bar's
// buttons.
void TestMainWindowBarState::startTouchReplay()
{
    QWidget *presentation
            = SessionToolsRig::openPage(m_window.get(), 2, QStringLiteral("Presentation\nTools"));
    SessionItemTile *tile = SessionToolsRig::tile(presentation, QStringLiteral("Page Replay"));
    QVERIFY(tile);
    MainWindowRig::click(tile);
    ViewController *controller = ViewController::getInstance();
    QTRY_VERIFY(controller->isReplayOpen());
    QTRY_VERIFY(controller->replayBar()->isVisible());
}

void TestMainWindowBarState::replayLeavesNothingPressableThatDoesNothing_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch bar") << false;
    QTest::newRow("classic bar") << true;
}

// While the replay bar is open the page shows in-between states and the bars take no edits:
// Undo, Redo, Paste and the other editing commands cannot be pressed, and a press changes
// nothing. Once it closes they act again, as far as there is something to act on.
void TestMainWindowBarState::replayLeavesNothingPressableThatDoesNothing()
{
    QFETCH(bool, classic);
    open(classic);
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    // Three strokes in separate places give three objects and three steps. Undoing the last leaves
    // two objects, with Undo and Redo both able to act.
    QVERIFY(drawStroke({{200, 200}, {260, 300}, {320, 200}, {380, 300}}));
    QVERIFY(drawStroke({{500, 200}, {560, 300}, {620, 200}, {680, 300}}));
    QVERIFY(drawStroke({{200, 450}, {260, 550}, {320, 450}, {380, 550}}));

    // One stroke undone through the bar: there is a step to undo and one to redo.
    QWidget *undo
            = classic ? static_cast<QWidget *>(m_window->classicBar()->item(QStringLiteral("Undo")))
                      : touchButton(QStringLiteral("Undo"));
    QWidget *redo
            = classic ? static_cast<QWidget *>(m_window->classicBar()->item(QStringLiteral("Redo")))
                      : touchButton(QStringLiteral("Redo"));
    QVERIFY(undo && redo);
    MainWindowRig::clickThroughWindow(undo);
    QTRY_COMPARE(page()->objects().size(), 2);
    QVERIFY(undo->isEnabled() && redo->isEnabled());

    // A stroke copied, so that Paste has something to paste.
    ViewController *controller = ViewController::getInstance();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    // Waits past the double-click interval, so that the press on the board is not joined with the
    // click on Undo into a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // The point (260, 300) is a corner of the first stroke, which is still on the page after the
    // undo, so exactly one object gets selected.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(260, 300));
    QTRY_COMPARE(controller->selection()->selectedObjects().size(), 1);
    // This key is sent to the board view itself, with the focus set first. The copy is only
    // preparation; what the keyboard reaches is not under test here.
    m_window->boardView()->setFocus();
    QTest::keyClick(m_window->boardView(), Qt::Key_C, Qt::ControlModifier);
    // The selection is dropped after the copy, so the replay starts with nothing selected.
    controller->selection()->removeSelectedItems();
    // The button belongs to the touch menu. It is fetched in both modes but used only with the
    // touch bar.
    ModernMenuButton *paste = m_window->touchMenu()->editPanel()->pasteButton();
    if (!classic)
        QTRY_VERIFY(paste->isVisible() && paste->isEnabled());

    if (classic)
        ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Page Replay"));
    else
        startTouchReplay();
    QTRY_VERIFY(controller->isReplayOpen());
    ReplayWidget *replayBar = controller->replayBar();
    QTRY_VERIFY(replayBar->isVisible());
    // Pressing play means that the checks below are made on a replay that has been started, not
    // merely opened.
    MainWindowRig::clickThroughWindow(replayBar->playButton());

    // Only what still acts can be pressed: scrolling and zooming the board, and the menus
    // that open the tools a replay leaves usable.
    QStringList wrong;
    // Mismatches are gathered instead of stopping at the first, so a failure names each wrong
    // button at once.
    if (classic) {
        const QSet<QString> acting{QStringLiteral("Zoom"), QStringLiteral("Roam"),
                                   QStringLiteral("Math Tools"), QStringLiteral("Others"),
                                   QStringLiteral("External Apps")};
        // The classic items are checked from this fixed list, so a new item is covered only once
        // its name is added here.
        for (const QString &name :
             {"Undo", "Redo", "New Page", "Delete Page", "Previous", "Next", "Select", "Pens",
              "Line", "Eraser", "Text", "Fill", "Zoom", "Roam", "Others"}) {
            CustomWidget *item = m_window->classicBar()->item(name);
            QVERIFY2(item, qPrintable(name));
            // The test works in both directions: Undo must be disabled and Zoom must stay enabled.
            // Either one in the other state lands in the list.
            if (item->isEnabled() != acting.contains(name))
                wrong << name;
        }
    } else {
        const QSet<QString> acting{QStringLiteral("Home"), QStringLiteral("Scroll"),
                                   QStringLiteral("Reset"), QStringLiteral("Zoom")};
        // Goes through every button the touch bar reports. A new button therefore has to be
        // disabled during a replay or be added to the set above.
        for (ModernMenuButton *button : m_window->touchMenu()->barButtons()) {
            if (button->isEnabled() != acting.contains(button->captionText()))
                wrong << button->captionText();
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));

    // The state to compare with is taken after the replay has started, so a change made by
    // starting it is not blamed on the presses.
    const int index = history()->index();
    const int count = history()->count();
    const BObjectList objects = page()->objects();
    QList<QWidget *> pressed{undo, redo};
    if (!classic)
        pressed << paste;
    for (QWidget *button : pressed) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        // Lets queued work run, so that an effect the press had only scheduled shows before the
        // comparison.
        QCoreApplication::processEvents();
        QCOMPARE(history()->index(), index);
        // An undo and a redo would move the index, while a paste could add a step. Comparing
        // index, count and the object list together catches each of them.
        QCOMPARE(history()->count(), count);
        QCOMPARE(page()->objects(), objects);
    }

    MainWindowRig::clickThroughWindow(replayBar->closeButton());
    QTRY_VERIFY(!controller->isReplayOpen());
    // The undone stroke is still waiting, so both buttons have something to act on as soon as the
    // replay is closed.
    QTRY_VERIFY(undo->isEnabled() && redo->isEnabled());
    if (!classic)
        QVERIFY(paste->isVisible() && paste->isEnabled());
    // Redo acts again.
    MainWindowRig::clickThroughWindow(redo);
    // The redo brings back the third stroke. Nothing is left to redo after it, so the button has
    // to go dark again.
    QTRY_COMPARE(page()->objects().size(), 3);
    QTRY_VERIFY(!redo->isEnabled());
}

void TestMainWindowBarState::paletteToolLightsOnlyTheButtonThatOffersIt_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<ToolPalette>("palette");
    QTest::addColumn<QString>("entry");
    // The bar's button whose dialog offers the tool; none for a tool the bar does not offer.
    QTest::addColumn<QString>("lit");
    QTest::newRow("one-touch triangle") << false << ToolPalette::OneTouch << "Triangle"
                                        << "Draw";
    QTest::newRow("one-touch highlighter") << false << ToolPalette::OneTouch << "YellowHighlighter"
                                           << "Pens";
    QTest::newRow("one-touch eraser") << false << ToolPalette::OneTouch << "Eraser"
                                      << "Eraser";
    QTest::newRow("one-touch handwriting") << false << ToolPalette::OneTouch << "Handwriting"
                                           << "Text";
    QTest::newRow("quick pen arrow") << false << ToolPalette::QuickPen << "BlackArrow"
                                     << "Draw";
    QTest::newRow("quick pen highlighter") << false << ToolPalette::QuickPen << "RedHighlighter"
                                           << "Pens";
    QTest::newRow("inkform pie chart") << false << ToolPalette::Inkform << "pieChart"
                                       << "";
    QTest::newRow("inkform mind map") << false << ToolPalette::Inkform << "mindMap"
                                      << "";
    // The same triangle is expected under a different button in each bar: "Draw" in the touch bar,
    // "Shape" in the classic one.
    QTest::newRow("classic, one-touch triangle") << true << ToolPalette::OneTouch << "Triangle"
                                                 << "Shape";
    QTest::newRow("classic, one-touch handwriting")
            << true << ToolPalette::OneTouch << "Handwriting"
            << "Text";
}

void TestMainWindowBarState::paletteToolLightsOnlyTheButtonThatOffersIt()
{
    QFETCH(bool, classic);
    QFETCH(ToolPalette, palette);
    QFETCH(QString, entry);
    QFETCH(QString, lit);
    open(classic);
    // Starting from Select as the only lit tool shows that the choice also puts the old light out,
    // not just a new one on.
    QTRY_COMPARE(litTools(classic), QStringList{QStringLiteral("Select")});
    choose(classic, palette, entry);
    // An empty name means that no button may be lit. It has to become an empty list, because a
    // list holding one empty string has size 1 and would not match.
    QTRY_COMPARE(litTools(classic), lit.isEmpty() ? QStringList() : QStringList{lit});
}

void TestMainWindowBarState::palettesTakeNoChoiceDuringAReplay_data()
{
    QTest::addColumn<ToolPalette>("palette");
    QTest::addColumn<QString>("entry");
    // A second button of the same palette, different from the entry chosen first. If the press got
    // through, the tool would change, for example from the black pen to the red one.
    QTest::addColumn<QString>("pressed");
    QTest::newRow("one-touch") << ToolPalette::OneTouch << "BlackPen"
                               << "RedPen";
    QTest::newRow("quick pens") << ToolPalette::QuickPen << "BlackArrow"
                                << "BlueLine";
    QTest::newRow("inkform") << ToolPalette::Inkform << "pieChart"
                             << "mindMap";
}

// A palette left open over the board would otherwise hand out a drawing tool, or change the
// page, while the replay shows in-between states of it.
void TestMainWindowBarState::palettesTakeNoChoiceDuringAReplay()
{
    QFETCH(ToolPalette, palette);
    QFETCH(QString, entry);
    QFETCH(QString, pressed);
    // Always the touch bar, because the Quick Pen and Inkform palettes are opened from its session
    // tools.
    open(false);
    ToolSelection *tools = ToolSelection::instance();
    // The strokes give the page something to replay, and they need a drawing tool before any
    // palette is opened.
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    QVERIFY(drawStroke({{200, 200}, {260, 300}, {320, 200}, {380, 300}}));
    QVERIFY(drawStroke({{200, 450}, {260, 550}, {320, 450}, {380, 550}}));
    choose(false, palette, entry);
    // Remembered to show at the end that the replay gives back the tool chosen from the palette.
    const ToolSelection::Tools chosen = tools->currentTool();
    startTouchReplay();

    // The list is made once and used twice: each button must be disabled now and enabled again
    // after the replay.
    const QList<CustomWidget *> buttons = paletteButtons(palette);
    CustomWidget *press = nullptr;
    for (CustomWidget *button : buttons) {
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        if (button->objectName() == pressed)
            press = button;
    }
    QVERIFY(press);
    // Read separately from the chosen tool, since the replay may put another one in use while it
    // is open. The press must leave that one alone, whichever it is.
    const ToolSelection::Tools during = tools->currentTool();
    QTest::mouseClick(press, Qt::LeftButton, Qt::NoModifier, press->rect().center());
    QCoreApplication::processEvents();
    QCOMPARE(tools->currentTool(), during);

    ViewController *controller = ViewController::getInstance();
    MainWindowRig::clickThroughWindow(controller->replayBar()->closeButton());
    QTRY_VERIFY(!controller->isReplayOpen());
    for (CustomWidget *button : buttons)
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    // After closing, the tool is the one from before the replay, neither the one in use during it
    // nor the one pressed in vain.
    QCOMPARE(tools->currentTool(), chosen);
}

void TestMainWindowBarState::oneTouchMarkStaysOnItsToolAfterAStroke_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("entry");
    QTest::newRow("black pen") << false << "BlackPen";
    QTest::newRow("red pen") << false << "RedPen";
    QTest::newRow("yellow highlighter") << false << "YellowHighlighter";
    QTest::newRow("line") << false << "Line";
    QTest::newRow("triangle") << false << "Triangle";
    QTest::newRow("circle") << false << "Circle";
    QTest::newRow("eraser") << false << "Eraser";
    QTest::newRow("classic, blue pen") << true << "BluePen";
    QTest::newRow("classic, eraser") << true << "Eraser";
}

void TestMainWindowBarState::oneTouchMarkStaysOnItsToolAfterAStroke()
{
    QFETCH(bool, classic);
    QFETCH(QString, entry);
    // The two strokes below run almost level, from x 100 to 450, at heights of about 245 and 395.
    // The later downward strokes cross both.
    open(classic);
    // Strokes to erase.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    QVERIFY(drawStroke({{100, 240}, {450, 250}}));
    QVERIFY(drawStroke({{100, 390}, {450, 400}}));
    choose(classic, ToolPalette::OneTouch, entry);
    OneTouchTool *palette = OneTouchTool::instance();
    CustomWidget *item = palette->findChild<CustomWidget *>(entry);
    // The mark is checked once before drawing, so a later failure can be put down to the stroke
    // and not to the choice.
    QCOMPARE(palette->checkedItem(), item);
    QVERIFY(item->isChecked());
    // Drawn twice, so the mark has to outlast more than the first use. The second pass runs 150
    // further right and meets the strokes where the first did not, which gives the eraser
    // something to remove again.
    for (int i = 0; i < 2; ++i) {
        // Down across both strokes, closely sampled, so that the eraser meets them too.
        QVector<QPointF> points;
        // Gives 31 points with a slight zigzag, as y % 20 switches between 10 and 0. In the first
        // pass x goes 210, 200, 210 and so on; in the second 360, 350, 360.
        for (int y = 150; y <= 450; y += 10)
            points << QPointF(200 + 150 * i + (y % 20), y);
        // Erasing has to add a history step as well, so an eraser that met nothing would fail
        // here.
        QVERIFY(drawStroke(points));
        // A window system gives the focus to the window drawn on.
        m_window->activateWindow();
        // Activation is answered by the window system later, so it is waited for. The checks after
        // it then see the palette once the main window is the active one.
        QTRY_VERIFY(m_window->isActiveWindow());
        // The tool keeps its mark, and the ring along the edge still resizes the palette.
        QCOMPARE(palette->checkedItem(), item);
        QVERIFY(palette->resizer()->isVisible());
        QVERIFY(item->isChecked());
        // The mark alone could stay while the tool changed underneath, so the tool in use is
        // compared with the one the marked item stands for.
        QCOMPARE(ToolSelection::instance()->currentTool(),
                 ToolSelection::Tools(palette->itemTool(item)));
    }
}

// As the class with Q_OBJECT is declared in this source file, its generated .moc has to be
// included at the end.
TAVRIN_TEST_MAIN(TestMainWindowBarState)
#include "tst_mainwindow_barstate.moc"
