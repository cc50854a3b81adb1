// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpath.h"
#include "pages/custompagewidget.h"
#include "pages/pagenavigator.h"
#include "pages/pagesdialog.h"
#include "records/toolselection.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/documents/savefiledialog.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/moderndialogcolorline.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/moderndialogpen.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenuedit.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainterPath>
#include <QSignalSpy>
#include <QUndoStack>

#include <memory>

// The touch bar on the real main window: it takes its edge, makes room for itself, and its
// buttons reach the board, the document, the pages dialog and the side panels.
class TestMainWindowTouchMenu : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function and each data row, so no test
    // sees the window of another.
    void init();
    void cleanup();
    void barStandsAlongTheBottomAndTheHandlesMakeRoom();
    void penBandOpensAboveTheBarAndClosesOnASecondClick();
    void pageButtonShowsThePagesAndLocateShowsTheNavigator();
    void tapWhileItFadesOutBringsItBack_data();
    void tapWhileItFadesOutBringsItBack();
    void escapeClosesTheHomeMenuAndItsSaveAsPanel();
    void sessionToolsHandleOpensTheSessionToolsPanel();
    void undoAndRedoFollowTheDocumentAcrossModes();
    void toolButtonsStayWholeInTheirStrip_data();
    void toolButtonsStayWholeInTheirStrip();
    void bandCaptionsStandUnderTheirIcons_data();
    void bandCaptionsStandUnderTheirIcons();
    void disabledButtonPaintsNoGreyBlock();
    void keyboardGoesBackToTheBoardAfterTheSaveDialog();

private:
    void openWindow();
    // Gives the first button below the panel whose caption matches, or null when none does.
    // Captions are compared as shown, so they depend on the language of the interface.
    ModernMenuButton *button(QWidget *panel, const QString &caption) const;
    // The widget must be a visible descendant of the main window, because its centre is mapped to
    // window coordinates and the press is sent to the window.
    void click(QWidget *widget);

    std::unique_ptr<MainWindow> m_window;
};

// Settings is one shared object that outlives every window, so values left by an earlier row, such
// as a bar on the left edge, are put back here. They are written before openWindow, so that the
// new window is built with them.
void TestMainWindowTouchMenu::init()
{
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->modernMenuPos = MP_BOTTOM;
    settings->uiScale = 1.0;
    settings->scaleChangeFactor = 1.0;
    settings->modernButtonsDescription = true;
    settings->autoHideModernToolDialogs = true;
    openWindow();
}

// Builds and shows the window with whatever the settings hold at that moment. A failed check
// inside this helper returns from the helper only; the calling test goes on with the failure
// recorded.
void TestMainWindowTouchMenu::openWindow()
{
    m_window = std::make_unique<MainWindow>();
    m_window->showNormal();
    // Wide enough for every button of the bar without scrolling its tool strip.
    m_window->resize(1920, 1080);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kConditionDeadlineMs));
    // The new size may arrive some time after the request, so it is waited for. The fixed
    // geometries in the tests below hold only for 1920 by 1080.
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
        // The comparison is exact, so "Undo" does not match a longer caption that contains it.
        if (candidate->captionText() == caption)
            return candidate;
    }
    return nullptr;
}

void TestMainWindowTouchMenu::click(QWidget *widget)
{
    // A null widget, as button() gives for an unknown caption, is stopped here before it is used.
    QVERIFY(widget && widget->isVisible());
    // The press goes to the main window at the mapped point and not to the widget directly, so
    // whatever lies on top at that point receives it, as with a real pointer.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                      widget->mapTo(m_window.get(), widget->rect().center()));
}

// The bar is 77 high and ends at the lower edge, which puts its top at 1080 - 77 = 1003.
// QRect::bottom() is the last row inside the rectangle, so a handle that clears the bar ends at
// row 1002 or above.
void TestMainWindowTouchMenu::barStandsAlongTheBottomAndTheHandlesMakeRoom()
{
    ModernMenu *menu = m_window->touchMenu();
    QVERIFY(menu && menu->isVisible());
    QTRY_COMPARE(menu->geometry(), QRect(0, 1003, 1920, 77));
    QCOMPARE(m_window->menuHeights(), qMakePair(77, 0));
    for (PullOutWidget *handle : m_window->handles())
        QVERIFY(handle->geometry().bottom() < menu->y());
}

// The parts stack upwards from the bar without gaps: the bar starts at 1003, the band covers 943
// to 1002, and the colour line starts at 1080 - 172 = 908 and is 35 high, so it ends just where
// the band begins.
void TestMainWindowTouchMenu::penBandOpensAboveTheBarAndClosesOnASecondClick()
{
    ModernMenu *menu = m_window->touchMenu();
    auto *pens = menu->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen"));
    click(pens);
    auto *pen = m_window->findChild<ModernDialogPen *>();
    QVERIFY(pen);
    // The geometry is compared only after the opening animation has ended, since a moving band
    // would give a passing position.
    QTRY_VERIFY(pen->isVisible() && !pen->isAnimationRunning());
    QCOMPARE(pen->geometry(), QRect(0, 1003 - 60, 1920, 60));
    ModernDialogColorLine *line = pen->colorLine();
    QVERIFY(line && line->isVisible());
    QCOMPARE(line->mapTo(m_window.get(), QPoint(0, 0)).y(), 1080 - 172);
    QCOMPARE(line->height(), 35);
    // The handles stay where they were, clear of the band above the bar.
    for (PullOutWidget *handle : m_window->handles())
        QVERIFY(!handle->isVisible() || handle->geometry().bottom() < pen->geometry().top());

    // Zoom opens its own dialog and leaves the pen band where it is.
    click(button(menu->toolsPanel(), QStringLiteral("Zoom")));
    QVERIFY(pen->isVisible());

    click(pens);
    QTRY_VERIFY(!pen->isVisible());
    // Closing the band does not give up the tool: the button stays checked.
    QVERIFY(pens->isChecked());
}

// Goes from the label on the page button to the pages dialog and on to the navigator, comparing
// each with the document. The page added in the middle makes the counts differ from those of a
// fresh lesson.
void TestMainWindowTouchMenu::pageButtonShowsThePagesAndLocateShowsTheNavigator()
{
    ModernMenu *menu = m_window->touchMenu();
    BDocument *document = m_window->documents()->document();
    ModernMenuButton *page = menu->pagePanel()->pageButton();
    const auto pageText = [page]() {
        // The page number is the text of a widget lying directly in the button. The empty name
        // matches any object name, and a missing child gives an empty text, which fails the
        // comparison instead of crashing.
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
    // One widget stands for each page, two at this point.
    QCOMPARE(pages->pageWidgets().size(), document->pageCount());
    QVERIFY(page->isChecked());

    click(menu->pagePanel()->locateButton());
    PageNavigator *navigator = menu->pagePanel()->navigator();
    QTRY_VERIFY(navigator->isVisible());
    QCOMPARE(navigator->page(), document->currentPage());
}

// The two rows close their popup in different ways: Home through the small close button inside it,
// Locate through a second tap on the button that opened it.
void TestMainWindowTouchMenu::tapWhileItFadesOutBringsItBack_data()
{
    QTest::addColumn<QString>("opener");
    QTest::newRow("Home") << QStringLiteral("Home");
    QTest::newRow("Locate") << QStringLiteral("Locate");
}

// A teacher who closes a menu and taps its button again at once gets it back: the tap is not
// lost because the menu was still fading out.
void TestMainWindowTouchMenu::tapWhileItFadesOutBringsItBack()
{
    QFETCH(QString, opener);
    ModernMenu *menu = m_window->touchMenu();
    const bool home = opener == QLatin1String("Home");
    CustomWidget *button
            = home ? menu->navigationPanel()->homeButton() : menu->pagePanel()->locateButton();
    // The cast gives both arms of the conditional one pointer type; the home dialog and the
    // navigator are different classes and do not convert to each other.
    CustomWidget *popup = home ? static_cast<CustomWidget *>(menu->navigationPanel()->homeDialog())
                               : menu->pagePanel()->navigator();
    click(button);
    // The popup has to be fully open first, or the fade started below would be mixed with the one
    // that opens it.
    QTRY_VERIFY(popup->isVisible() && !popup->isAnimationRunning());
    QVERIFY(button->isChecked());

    // A long fade, so that the second tap surely lands while it runs.
    popup->setAnimationDuration(600000);
    if (home)
        click(popup->findChild<CustomWidget *>(QStringLiteral("buttonCloseMini")));
    else
        click(button);
    // Checked at once, without waiting, to prove that the next click really falls into the fade.
    // If the popup were already gone, that click would merely open it afresh and the test would
    // show nothing.
    QVERIFY(popup->isFadingOut());
    click(button);
    // The same click must turn the fade round: the popup stays visible, is no longer on its way
    // out, and its button is checked again.
    QVERIFY(!popup->isFadingOut());
    QVERIFY(popup->isVisible());
    QVERIFY(button->isChecked());
}

// Runs twice on the same window, first with the Home menu alone and then with its Save As panel
// open. One Escape has to close everything both times, and the second round also shows that the
// menu can be opened again after the first.
void TestMainWindowTouchMenu::escapeClosesTheHomeMenuAndItsSaveAsPanel()
{
    ModernMenuNavigation *navigation = m_window->touchMenu()->navigationPanel();
    ModernDialogHome *home = navigation->homeDialog();
    for (bool saveAs : {false, true}) {
        click(navigation->homeButton());
        QTRY_VERIFY(home->isVisible() && !home->isAnimationRunning());
        if (saveAs) {
            click(home->findChild<CustomWidget *>(QStringLiteral("buttonSaveAs")));
            QTRY_VERIFY(home->saveAsPanel() && home->saveAsPanel()->isVisible()
                        && !home->saveAsPanel()->isAnimationRunning());
        }
        // The key goes to the widget that holds the keyboard, not to the menu itself, so the test
        // also fails when opening the menu leaves the focus nowhere or on a widget that does not
        // pass Escape on.
        QWidget *keys = QApplication::focusWidget();
        QVERIFY(keys);
        QTest::keyClick(keys, Qt::Key_Escape);
        QTRY_VERIFY(!home->isVisible());
        // In the first round the panel may not have been created yet, so null counts as closed.
        QVERIFY(!home->saveAsPanel() || !home->saveAsPanel()->isVisible());
        QVERIFY(!navigation->homeButton()->isChecked());
    }
}

void TestMainWindowTouchMenu::sessionToolsHandleOpensTheSessionToolsPanel()
{
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    // Without this check a panel that was open from the start would satisfy the wait at the end.
    QVERIFY(!panel->isVisible());
    PullOutWidget *handle = m_window->handles().at(1);
    // Handles are taken by position in the list; the kind confirms that the second one is the one
    // meant before it is clicked.
    QCOMPARE(handle->kind(), int(PullOutWidget::SessionTools));
    click(handle);
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());
}

// Goes from the board to the desktop and back, changes the desktop document behind the board's
// back, and then adds, undoes and offers to redo a page on the board.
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
    // Both documents must be distinct objects, or the command pushed next would land on the
    // board's own stack and rightly enable Undo.
    QVERIFY(desktop != board);
    // The stack takes ownership of the command and signals during the push. That signal comes from
    // a document that is not current, so Undo has to stay disabled.
    desktop->undoStack()->push(new QUndoCommand(QStringLiteral("desktop stroke")));
    QVERIFY(!undo->isEnabled());
    // Adding a page puts one step on the board's stack. Undo takes it from two pages back to one,
    // which empties the undo side and fills the redo side.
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

// Each row leaves less room for the tools than the window opened by init: larger buttons in the
// same width, or a bar that runs along the 1080 high side instead of the 1920 wide one.
void TestMainWindowTouchMenu::toolButtonsStayWholeInTheirStrip_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("scale");
    QTest::newRow("bottom at scale 1.5") << int(MP_BOTTOM) << 1.5;
    QTest::newRow("left edge") << int(MP_LEFT) << 1.0;
    QTest::newRow("right edge") << int(MP_RIGHT) << 1.0;
}

void TestMainWindowTouchMenu::toolButtonsStayWholeInTheirStrip()
{
    QFETCH(int, position);
    QFETCH(double, scale);
    // The window from init goes before the settings change. Assigning a new one in openWindow
    // would otherwise build the second window while the first still exists.
    m_window.reset();
    Settings *settings = Settings::instance();
    settings->modernMenuPos = position;
    settings->uiScale = scale;
    openWindow();
    // Only building and first showing the window run at the row's scale; the shared setting is put
    // back straight away.
    settings->uiScale = 1.0;

    // A selected shape brings Copy and Cut into the bar, which takes room from the tools.
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(500, 300, 300, 200));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController::getInstance()->addToCurrentPage(rectangle, false);
    // The rectangle spans 500 to 800 across and 300 to 500 down, so this point is the middle of
    // its upper edge. The press lands on the outline and selects the shape.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(650, 300));
    ModernMenu *menu = m_window->touchMenu();
    ModernMenuEdit *edit = menu->editPanel();
    QTRY_VERIFY(button(edit, QStringLiteral("Copy"))->isVisible()
                && button(edit, QStringLiteral("Cut"))->isVisible());

    // The check below returns a sentence naming the first button at fault, or an empty string when
    // all is well. Comparing with the empty string makes a failure print that sentence.
    ModernMenuTools *tools = menu->toolsPanel();
    // Every tool shows whole inside the panel's strip, and no edit button lies over one.
    const auto whole = [&]() -> QString {
        for (ModernMenuButton *tool : tools->findChildren<ModernMenuButton *>()) {
            // Leaves out tools that were hidden themselves. Unlike a test for visibility, it still
            // looks at a tool that is unseen only because a parent is hidden.
            if (tool->isHidden())
                continue;
            // Position and size in the coordinates of the panel, so a tool scrolled partly out of
            // the strip reaches beyond the panel's rectangle even though its own size is intact.
            const QRect inPanel(tool->mapTo(tools, QPoint(0, 0)), tool->size());
            if (!tools->rect().contains(inPanel))
                return tool->captionText() + QStringLiteral(" is cut off");
            const QRect onWindow(tool->mapTo(m_window.get(), QPoint(0, 0)), tool->size());
            for (ModernMenuButton *command : edit->findChildren<ModernMenuButton *>()) {
                // Tools and edit buttons have different parents, so the overlap is judged in
                // window coordinates. Neighbours that merely touch pass: columns 0 to 99 and 100
                // to 199 share no pixel.
                const QRect over(command->mapTo(m_window.get(), QPoint(0, 0)), command->size());
                if (command->isVisible() && over.intersects(onWindow))
                    return command->captionText() + QStringLiteral(" covers ")
                           + tool->captionText();
            }
        }
        return QString();
    };
    // The bar may still be arranging itself after the selection, so the whole check is run again
    // until it gives an empty string or the time is up.
    QTRY_COMPARE(whole(), QString());
    QVERIFY(button(tools, QStringLiteral("Undo"))->isVisible());
    QVERIFY(button(tools, QStringLiteral("Redo"))->isVisible());
}

void TestMainWindowTouchMenu::bandCaptionsStandUnderTheirIcons_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("pens") << QStringLiteral("Pens");
    QTest::newRow("draw") << QStringLiteral("Draw");
    QTest::newRow("eraser") << QStringLiteral("Eraser");
    QTest::newRow("text") << QStringLiteral("Text");
}

// Draws each item of the band with and without its icon and compares the rows that hold the
// caption. A pixel that differs there was painted by the icon, so the icon reaches into its
// caption.
void TestMainWindowTouchMenu::bandCaptionsStandUnderTheirIcons()
{
    QFETCH(QString, tool);
    ModernMenu *menu = m_window->touchMenu();
    click(button(menu->toolsPanel(), tool));
    CustomToolDialog *band = nullptr;
    // The assignment is part of the condition, so each retry asks for the band again and the
    // pointer is set once the wait succeeds.
    QTRY_VERIFY((band = menu->toolsPanel()->firstVisibleToolDialog()) != nullptr);
    QTRY_VERIFY(!band->isAnimationRunning());

    // Counts the items really compared. Without it a band in which every item was skipped would
    // pass.
    int checked = 0;
    for (CustomWidget *item : band->findChildren<CustomWidget *>()) {
        if (!item->isVisible() || item->text().trimmed().isEmpty() || item->icon().isNull())
            continue;
        // What the icon paints: the item drawn with it, against the item drawn without it.
        const QImage shown = item->grab().toImage();
        // Kept before the icon is taken away, so that it can be put back once the bare picture is
        // made.
        const QPixmap icon = item->icon();
        item->setIconPixmaps(QPixmap(), QPixmap(), Qt::IgnoreAspectRatio);
        const QImage bare = item->grab().toImage();
        item->setIconPixmaps(icon, QPixmap(), Qt::KeepAspectRatio);
        // Pixels are compared by position, which makes sense only while removing the icon leaves
        // the size of the item alone.
        QCOMPARE(shown.size(), bare.size());
        // The caption's line: its font's height above the bottom margin.
        const int bottom = item->height() - item->textMarginBottom();
        // For a height of 60, a bottom margin of 4 and an ascent of 12 the rows compared are 44 to
        // 55. The loop starts at row 0 at the earliest, in case the font is taller than the item.
        const int top = bottom - QFontMetrics(item->getTextFont()).ascent();
        for (int y = qMax(0, top); y < bottom; ++y) {
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(shown.pixel(x, y) == bare.pixel(x, y),
                         qPrintable(item->text() + QStringLiteral(": icon under its caption at ")
                                    + QString::number(x) + QLatin1Char(',') + QString::number(y)));
        }
        ++checked;
    }
    QVERIFY(checked > 0);
}

void TestMainWindowTouchMenu::disabledButtonPaintsNoGreyBlock()
{
    // Pixels of a part of the bar as the window shows it, by colour.
    const auto colours = [](const QImage &bar, const QRect &area) {
        // Colours are made opaque before counting so that they match those built with qRgb. A
        // colour that does not occur reads as 0 from the map.
        QMap<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[bar.pixel(x, y) | 0xff000000];
        }
        return counts;
    };
    const QRgb white = qRgb(255, 255, 255);
    const QRgb grey = qRgb(102, 102, 102);
    ModernMenu *menu = m_window->touchMenu();
    // The free end of the bar shows its own colour.
    const QRgb barColour = menu->grab().toImage().pixel(menu->width() - 5, menu->height() / 2);

    // A new document has nothing to undo: Undo and Redo are disabled, their icons grey.
    for (const QString &caption : {QStringLiteral("Undo"), QStringLiteral("Redo")}) {
        ModernMenuButton *command = button(menu->toolsPanel(), caption);
        QVERIFY(command && !command->isEnabled());
        auto *icon = command->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(icon);
        // The picture is taken of the whole bar, so that whatever shows through behind the button
        // is in it too. All areas are therefore mapped to the bar.
        const QImage bar = menu->grab().toImage();
        const QRect whole(command->mapTo(menu, QPoint(0, 0)), command->size());
        const QRect iconArea(icon->mapTo(menu, QPoint(0, 0)), icon->size());
        // Starts one row below the icon and ends at the last pixel of the button: with an icon
        // ending at row 40, the caption area begins at row 41.
        const QRect captionArea(QPoint(whole.left(), iconArea.bottom() + 1), whole.bottomRight());

        // The caption lies on the bar's own colour: no grey block behind it.
        const QMap<QRgb, int> underCaption = colours(bar, captionArea);
        QCOMPARE(underCaption.value(qRgb(170, 170, 170)), 0);
        // More than half of the area must be bare bar, the rest being left to the letters. In an
        // area of 80 by 20, that is 1600 pixels, at least 801 must have the bar's colour.
        QVERIFY2(underCaption.value(barColour) * 2 > captionArea.width() * captionArea.height(),
                 qPrintable(caption));
        // The icon is drawn in grey, none of it in its own white.
        const QMap<QRgb, int> inIcon = colours(bar, iconArea);
        // Only pixels of exactly this grey count, as blended edges have other values; hence a
        // modest minimum instead of a share of the area.
        QVERIFY2(inIcon.value(grey) > 50, qPrintable(caption));
        QCOMPARE(inIcon.value(white), 0);
    }

    // A stroke gives Undo something to take back: its icon shows in white again.
    ModernMenuButton *undo = button(menu->toolsPanel(), QStringLiteral("Undo"));
    click(menu->findChild<ModernMenuButton *>(QStringLiteral("_buttonPen")));
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(300, 300));
    // The picture is taken only once the button is enabled, or it would still show the grey state.
    QTRY_VERIFY(undo->isEnabled());
    auto *icon = undo->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    const QMap<QRgb, int> inIcon
            = colours(menu->grab().toImage(), QRect(icon->mapTo(menu, QPoint(0, 0)), icon->size()));
    // The reverse of the disabled state: plenty of white, and no pixel left in the grey.
    QVERIFY(inIcon.value(white) > 50);
    QCOMPARE(inIcon.value(grey), 0);
}

void TestMainWindowTouchMenu::keyboardGoesBackToTheBoardAfterTheSaveDialog()
{
    // mkpath also succeeds when the folder is already there.
    QVERIFY(QDir().mkpath(Settings::instance()->savePath()));
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(500, 300, 300, 200));
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController::getInstance()->addToCurrentPage(rectangle, false);
    QUndoStack *stack = m_window->documents()->document()->undoStack();
    // Remembered so that the end of the test can tell that exactly one step was taken back,
    // whatever the stack held before.
    const int index = stack->index();
    QVERIFY(stack->canUndo());

    ModernMenu *menu = m_window->touchMenu();
    click(button(menu->navigationPanel(), QStringLiteral("Save")));
    SaveFileDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = m_window->findChild<SaveFileDialog *>()) && dialog->isVisible());
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    // Removes the suggested name, so the typed text is the whole of it.
    name->clear();
    QTest::keyClicks(name, QStringLiteral("focus-lesson"));
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());

    // Ctrl+Z straight away, without a click on the board first, undoes on the board.
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    // Sent to the window and not to a chosen widget, so the shortcut takes the path the focus
    // gives it. Sending it straight to the board would pass even if the focus had stayed behind.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(stack->index(), index - 1);
}

TAVRIN_TEST_MAIN(TestMainWindowTouchMenu)
#include "tst_mainwindow_touchmenu.moc"
