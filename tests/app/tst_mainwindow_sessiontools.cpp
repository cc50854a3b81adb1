// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "board/graphicsview.h"
#include "common/classicbarrig.h"
#include "common/filedialoganswer.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "instruments/ruler.h"
#include "instruments/timer.h"
#include "media/physicalshowclassic.h"
#include "media/screencamera.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "resourcebank/resourcebankdialog.h"
#include "settings_ui/customsessionsubmenubutton.h"
#include "settings_ui/menupositioncheckerwidget.h"
#include "settings_ui/sessioncustomtools.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessionpresentationtools.h"
#include "settings_ui/sessionsubjects.h"
#include "settings_ui/sessionthemes.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/customtooldialog.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenubussines.h"
#include "ui/touch/modernmenupage.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/base/boardarea.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/controls/pulloutwidget.h"

#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

// The session tools panel on the real main window: pulled out by its handle, it puts a
// background on the page, opens an instrument, a presentation tool or the quick pens, and
// keeps the teacher's own programs; and the bar's edge chooser beside it.
class TestMainWindowSessionTools : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pulledOutPanelPutsAGridOnThePage();
    void subjectsTileOpensOneRuler();
    void edgeChooserMovesTheBarLeft();
    void timerTileOpensOneTimerAndClosesThePanel();
    void recorderAndCameraTilesShowTheirWindows();
    void quickPenBarSetsItsPenAndLeavesWithTheTouchInterface();
    void quickPenTapLeavesNothingToUndo_data();
    void quickPenTapLeavesNothingToUndo();
    void quickPenBarStepsAsideFromWhatIsDrawnUnderIt_data();
    void quickPenBarStepsAsideFromWhatIsDrawnUnderIt();
    void savedProgramStartsFromBothInterfaces();
    // Keys typed after a press into a field of the External Apps form land in that field.
    void typedTextReachesTheExternalAppsForm();
    void panelCaptionsAndTitlesStayReadable();

private:
    SessionToolsDialog *pullOutPanel();
    // Pulls the panel out and opens the page of the menu button at index.
    QWidget *openPage(int index, const QString &caption);
    // It pulls the panel out itself, so the panel must be closed when this is called. The result
    // is null when the panel, the page or the tile cannot be reached.
    SessionItemTile *presentationTile(const QString &caption);
    ModernMenuButton *toolButton(const QString &caption) const;
    // The quick pens, opened from their tile once they show and stand still; null otherwise.
    ModernMenuBussines *openQuickPens();
    // The quick pen of that name, tapped; null when the bar has none.
    CustomWidget *tapQuickPen(ModernMenuBussines *bar, const QString &name);

    std::unique_ptr<MainWindow> m_window;
};

namespace {
// How far apart two colours' brightness lies (0 to 255).
int brightnessGap(const QColor &a, const QColor &b)
{
    // The weights add up to 1000, so the result stays between 0 and 255. The quick pens' blue (0,
    // 51, 153) gives 47379 / 1000 = 47, and white gives 255, so the gap between them is 208.
    const auto brightness = [](const QColor &c) {
        return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
    };
    return qAbs(brightness(a) - brightness(b));
}

// The pixel of the label's drawing, in its header, that stands out most from the header's
// background; the text's colour when the label shows any.
QColor strongestInk(QLabel *label, const QColor &background)
{
    // The header is grabbed instead of the label, so that the text is seen on the background it
    // really has. The label's geometry is relative to its parent and so fits the grabbed image
    // without mapping.
    const QImage shot = label->parentWidget()->grab().toImage();
    // Cutting the area down to the image keeps the pixel reads in range when the label reaches
    // past its header.
    const QRect room = label->geometry() & shot.rect();
    // The search starts from the background itself, with a gap of 0. A label that draws nothing
    // returns that colour, and the caller's demand for a gap above 100 then fails.
    QColor strongest = background;
    for (int y = room.top(); y <= room.bottom(); ++y) {
        for (int x = room.left(); x <= room.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            if (brightnessGap(pixel, background) > brightnessGap(strongest, background))
                strongest = pixel;
        }
    }
    return strongest;
}
} // namespace

void TestMainWindowSessionTools::init()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowSessionTools::cleanup()
{
    // A test may already have destroyed the window to look at the saved settings. Resetting an
    // empty pointer does nothing, so this holds for that case too.
    m_window.reset();
}

SessionToolsDialog *TestMainWindowSessionTools::pullOutPanel()
{
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    // The handles are taken by position: this one is at index 1, and the resource bank's is used
    // at index 0 further down. The kind is checked next, so a changed order gives null and not the
    // wrong panel.
    PullOutWidget *handle = m_window->handles().at(1);
    if (handle->kind() != PullOutWidget::SessionTools || panel->isVisible())
        return nullptr;
    // The handle is dragged away from the edge, as a finger pulls the panel out.
    MainWindow *window = m_window.get();
    // The handle's middle is expressed in window coordinates, because the whole drag is sent to
    // the window and not to the handle.
    const QPoint from = handle->mapTo(window, handle->rect().center());
    QCursor::setPos(window->mapToGlobal(from));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Six moves of 40 pixels each lead from 40 to 240, and the release happens at the last of
    // these points. The steps make it a drag and not a jump.
    for (int dx = 40; dx <= 240; dx += 40)
        QTest::mouseMove(window, from + QPoint(dx, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(240, 0));
    // Visible is not enough: while the panel still slides, its buttons are moving and a click
    // aimed at one could miss. A panel that does not settle before the deadline counts as not
    // opened.
    if (!QTest::qWaitFor([panel]() { return panel->isVisible() && !panel->isAnimationRunning(); },
                         kConditionDeadlineMs))
        return nullptr;
    return panel;
}

QWidget *TestMainWindowSessionTools::openPage(int index, const QString &caption)
{
    // The panel has to be closed at this point, since pulling it out gives null when it is already
    // showing.
    SessionToolsDialog *panel = pullOutPanel();
    if (!panel)
        return nullptr;
    CustomWidget *button = panel->menuButtons().at(index);
    // The index alone would open whatever page stands there. Comparing the caption turns a
    // reordered menu into a null result instead of a puzzling failure later on.
    if (button->text() != caption)
        return nullptr;
    MainWindowRig::click(button);
    // The page is read straight after the click without waiting, so the panel has to switch its
    // page while it handles the click.
    QWidget *page = panel->currentPage();
    return page && page->isVisible() ? page : nullptr;
}

SessionItemTile *TestMainWindowSessionTools::presentationTile(const QString &caption)
{
    // qobject_cast passes null through, so a panel that did not open and a page of another type
    // both end in the same early return.
    auto *page = qobject_cast<SessionPresentationTools *>(
            openPage(2, QStringLiteral("Presentation\nTools")));
    if (!page)
        return nullptr;
    for (SessionItemTile *tile : page->tiles()) {
        if (tile->text() == caption) {
            // Tiles below the panel's fold are scrolled to first, as a finger's drag would.
            if (auto *area = page->findChild<QScrollArea *>())
                area->ensureWidgetVisible(tile);
            // A tile scrolled out of the area is clipped and has an empty visible region. Waiting
            // until part of it shows keeps the caller's click from landing on something else.
            if (!QTest::qWaitFor([tile] { return !tile->visibleRegion().isEmpty(); },
                                 kConditionDeadlineMs))
                return nullptr;
            return tile;
        }
    }
    return nullptr;
}

ModernMenuBussines *TestMainWindowSessionTools::openQuickPens()
{
    SessionItemTile *quickPen = presentationTile(QStringLiteral("Quick Pen"));
    if (!quickPen)
        return nullptr;
    MainWindowRig::click(quickPen);
    ModernMenuBussines *bar = nullptr;
    const bool shown = QTest::qWaitFor(
            [&] {
                // The lambda writes to the outer variable on each poll, since the bar may be
                // created only after the click. If the wait runs out, a bar that was found but is
                // still moving is not handed back.
                bar = m_window->findChild<ModernMenuBussines *>();
                return bar && bar->isVisible() && !bar->isAnimationRunning();
            },
            kConditionDeadlineMs);
    return shown ? bar : nullptr;
}

CustomWidget *TestMainWindowSessionTools::tapQuickPen(ModernMenuBussines *bar, const QString &name)
{
    // The pens are told apart by object name, such as BlueLine. The tapped button is returned so
    // that a caller can compare it with the bar's current pen.
    for (CustomWidget *button : bar->penButtons()) {
        if (button->objectName() == name) {
            MainWindowRig::click(button);
            return button;
        }
    }
    return nullptr;
}

ModernMenuButton *TestMainWindowSessionTools::toolButton(const QString &caption) const
{
    const QList<ModernMenuButton *> buttons
            = m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>();
    for (ModernMenuButton *button : buttons) {
        if (button->captionText() == caption)
            return button;
    }
    return nullptr;
}

void TestMainWindowSessionTools::pulledOutPanelPutsAGridOnThePage()
{
    SessionToolsDialog *panel = pullOutPanel();
    QVERIFY(panel);
    // The width is checked as soon as the panel stands still, so an unfinished slide cannot give a
    // passing or failing value by chance.
    QCOMPARE(panel->width(), 510);
    CustomWidget *themesButton = panel->menuButtons().at(0);
    QCOMPARE(themesButton->text(), QStringLiteral("Background\nThemes"));
    MainWindowRig::click(themesButton);
    auto *themes = panel->findChild<SessionThemes *>();
    QVERIFY(themes && themes->isVisible());

    // The solid colours are open; the teacher closes them and opens the grids.
    MainWindowRig::click(
            themes->findChild<CustomSessionSubmenuButton *>(QStringLiteral("buttonSolid")));
    MainWindowRig::click(
            themes->findChild<CustomSessionSubmenuButton *>(QStringLiteral("buttonGrid")));
    QWidget *grids = themes->findChild<QWidget *>(QStringLiteral("widgetGrid"));
    QTRY_VERIFY(grids->isVisible());
    // Just the direct children are listed, so widgets nested inside a grid tile cannot take the
    // first place. That first tile is expected to set Box/0.png.
    auto *first = grids->findChildren<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly).at(0);
    // The section may be visible while its first tile is still clipped, and a click has to wait
    // until some of the tile shows.
    QTRY_VERIFY(!first->visibleRegion().isEmpty());

    BDocument *document = m_window->documents()->document();
    BPage *page = document->currentPage();
    // The count before the click is the reference for both later checks: one step more after the
    // change, and this same index after the undo.
    const int steps = document->undoStack()->count();
    // The page must start without a picture, or the wait for the new path could be met without any
    // change.
    QVERIFY(page->background().pixmapPath.isEmpty());
    MainWindowRig::click(first);

    const QString grid = QStringLiteral(":/bg/icons/SessionTools/Backgrounds/Box/0.png");
    QTRY_COMPARE(page->background().pixmapPath, grid);
    QCOMPARE(page->background().fillMode, PageBackground::TILED);
    // A matching path proves just that the name was stored. A pixmap that is not null shows that
    // the picture behind it could be loaded.
    QVERIFY(!page->background().pixmap().isNull());
    QCOMPARE(document->undoStack()->count(), steps + 1);
    // undoText() belongs to the command that the next undo would take back, so this checks that
    // the background change is on top of the stack.
    QCOMPARE(document->undoStack()->undoText(), QStringLiteral("Changing page background"));
    // The panel stays for the next try.
    QVERIFY(panel->isVisible());

    ModernMenuButton *undo = toolButton(QStringLiteral("Undo"));
    QVERIFY(undo);
    // The button must become enabled first, because a click on a disabled button would undo
    // nothing.
    QTRY_VERIFY(undo->isEnabled());
    MainWindowRig::click(undo);
    QTRY_VERIFY(page->background().pixmapPath.isEmpty());
    QVERIFY(page->background().pixmap().isNull());
    // The index is compared here and not the count. Undoing lowers the index to steps, while the
    // command stays on the stack for a redo and the count remains steps + 1.
    QCOMPARE(document->undoStack()->index(), steps);
}

void TestMainWindowSessionTools::subjectsTileOpensOneRuler()
{
    // Starting with no ruler makes the later count of one mean that the tile created it, and
    // created it once.
    QVERIFY(m_window->findChildren<Ruler *>().isEmpty());
    SessionToolsDialog *panel = pullOutPanel();
    QVERIFY(panel);
    CustomWidget *subjectsButton = panel->menuButtons().at(1);
    // The caption has a second line holding just a space, and the comparison is exact, so that
    // blank line belongs to the expected text.
    QCOMPARE(subjectsButton->text(), QStringLiteral("Subjects\n "));
    MainWindowRig::click(subjectsButton);
    auto *subjects = panel->findChild<SessionSubjects *>();
    QVERIFY(subjects && subjects->isVisible());

    MainWindowRig::click(
            subjects->findChild<CustomSessionSubmenuButton *>(QStringLiteral("buttonGeometry")));
    QWidget *geometry = subjects->findChild<QWidget *>(QStringLiteral("widgetGeometry"));
    QTRY_VERIFY(geometry->isVisible());
    SessionItemTile *ruler = nullptr;
    for (SessionItemTile *tile : geometry->findChildren<SessionItemTile *>()) {
        if (tile->text() == QLatin1String("Ruler"))
            ruler = tile;
    }
    QVERIFY(ruler);
    // The tile may still be clipped while the geometry section opens, so the click waits until
    // part of it shows.
    QTRY_VERIFY(!ruler->visibleRegion().isEmpty());
    MainWindowRig::click(ruler);

    // The size is compared with one, not just tested for being non-empty, so a click that opened
    // two rulers would fail.
    QTRY_COMPARE(m_window->findChildren<Ruler *>().size(), 1);
    QTRY_VERIFY(m_window->findChildren<Ruler *>().at(0)->isVisible());
    QTRY_VERIFY(!panel->isVisible());
}

void TestMainWindowSessionTools::edgeChooserMovesTheBarLeft()
{
    Settings *settings = Settings::instance();
    ModernMenuPage *pagePanel = m_window->touchMenu()->pagePanel();
    ModernMenuButton *move = pagePanel->moveMenuButton();
    QVERIFY(move && move->isVisible());

    // A long press on the move button offers the four edges.
    auto *picture = move->findChild<CustomWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(picture);
    // The spy is connected before the press, because a signal sent before the spy exists would not
    // be recorded.
    QSignalSpy held(move, &CustomWidget::longPress);
    const QPoint at = picture->mapTo(m_window.get(), picture->rect().center());
    QCursor::setPos(m_window->mapToGlobal(at));
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, at);
    // Waiting runs the event loop while the button stays down, which lets the long press come due.
    // Releasing before the signal would make it an ordinary tap.
    QVERIFY(held.wait(5000));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, at);
    MenuPositionCheckerWidget *chooser = pagePanel->positionChooser();
    QVERIFY(chooser);
    QTRY_VERIFY(chooser->isVisible() && !chooser->isAnimationRunning());

    MainWindowRig::click(chooser->leftButton());
    QTRY_COMPARE(settings->modernMenuPos, int(MP_LEFT));
    ModernMenu *menu = m_window->touchMenu();
    QTRY_COMPARE(menu->x(), 0);
    // On the left edge the bar has to stand upright, so being taller than wide proves that it was
    // laid out anew and not merely moved to x = 0.
    QTRY_VERIFY(menu->height() > menu->width());
    QTRY_VERIFY(!chooser->isVisible());

    // The window saves its settings when it closes; the next start finds the bar on the left.
    const QString file = settings->settingsPath() + QStringLiteral("settings.data");
    // The window is destroyed before the file is opened, so that the values read below are the
    // ones written on closing.
    m_window.reset();
    QSettings stored(file, QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("modernMenuPos")).toInt(), int(MP_LEFT));
}

void TestMainWindowSessionTools::timerTileOpensOneTimerAndClosesThePanel()
{
    // With no timer at the start, the count of one after the click shows that the tile opened a
    // single one.
    QVERIFY(m_window->findChildren<Timer *>().isEmpty());
    SessionItemTile *timer = presentationTile(QStringLiteral("Timer"));
    QVERIFY(timer);
    MainWindowRig::click(timer);
    QTRY_COMPARE(m_window->findChildren<Timer *>().size(), 1);
    QTRY_VERIFY(m_window->findChildren<Timer *>().at(0)->isVisible());
    QTRY_VERIFY(!m_window->touchMenu()->sessionToolsDialog()->isVisible());
}

void TestMainWindowSessionTools::recorderAndCameraTilesShowTheirWindows()
{
    SessionItemTile *screenCamera = presentationTile(QStringLiteral("Screen Camera"));
    QVERIFY(screenCamera);
    MainWindowRig::click(screenCamera);
    ScreenCamera *recorder = nullptr;
    QTRY_VERIFY((recorder = m_window->findChild<ScreenCamera *>()) && recorder->isVisible());
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    // The next tile pulls the panel out again, and that returns null while the panel is still
    // visible. It therefore has to be hidden, with its animation over, before the test goes on.
    QTRY_VERIFY(!panel->isVisible() && !panel->isAnimationRunning());
    recorder->close();

    SessionItemTile *visualiser = presentationTile(QStringLiteral("Visualiser"));
    QVERIFY(visualiser);
    MainWindowRig::click(visualiser);
    PhysicalShowClassic *camera = nullptr;
    QTRY_VERIFY((camera = m_window->findChild<PhysicalShowClassic *>()) && camera->isVisible());
}

void TestMainWindowSessionTools::quickPenBarSetsItsPenAndLeavesWithTheTouchInterface()
{
    // The tile itself is needed afterwards, to see whether it is checked, so the steps are written
    // out here instead of calling openQuickPens(), which returns just the bar.
    SessionItemTile *quickPen = presentationTile(QStringLiteral("Quick Pen"));
    QVERIFY(quickPen);
    MainWindowRig::click(quickPen);
    ModernMenuBussines *bar = nullptr;
    QTRY_VERIFY((bar = m_window->findChild<ModernMenuBussines *>()) && bar->isVisible());
    QTRY_VERIFY(!bar->isAnimationRunning());
    QCOMPARE(bar->parentWidget(), m_window.get());
    // The bar starts at three quarters of the window's width, cut down to a whole pixel: in a
    // window 1280 wide that is x = 960.
    QCOMPARE(bar->x(), int(m_window->width() * 0.75));
    QVERIFY(quickPen->isChecked());

    CustomWidget *blue = nullptr;
    for (CustomWidget *pen : bar->penButtons()) {
        if (pen->objectName() == QLatin1String("BlueLine"))
            blue = pen;
    }
    QVERIFY(blue);
    MainWindowRig::click(blue);
    ToolSelection *tools = ToolSelection::instance();
    // The tool is polled first, and the colour is compared once it has changed, so that the
    // parameters read are those of the tapped pen.
    QTRY_COMPARE(tools->currentTool(), ToolSelection::T_LINE_LINE);
    QCOMPARE(tools->currentParams().strokeColor, QColor(0, 51, 153));

    // The quick pens belong to the touch interface.
    m_window->setClassicMode(true);
    QTRY_VERIFY(!bar->isVisible());
    // The tile mirrors the bar: it was checked while the bar showed and must be unchecked once the
    // classic interface has taken the bar away.
    QVERIFY(!quickPen->isChecked());
}

void TestMainWindowSessionTools::quickPenTapLeavesNothingToUndo_data()
{
    QTest::addColumn<QString>("pen");
    // Each row names a pen from the line tool group, so the test can wait for that group instead
    // of a different tool in each row.
    QTest::newRow("arrow") << QStringLiteral("BlackArrow");
    QTest::newRow("double arrow") << QStringLiteral("RedDoubleArrow");
    QTest::newRow("line") << QStringLiteral("GreenLine");
    QTest::newRow("dashed line") << QStringLiteral("BlackDashLine");
}

void TestMainWindowSessionTools::quickPenTapLeavesNothingToUndo()
{
    QFETCH(QString, pen);
    ModernMenuBussines *bar = openQuickPens();
    QVERIFY(bar);
    QVERIFY(tapQuickPen(bar, pen));
    QTRY_VERIFY(ToolSelection::toolGroup(ToolSelection::instance()->currentTool())
                == ToolSelection::T_LINE);
    // The panel must be gone before the board is pressed, since an open panel could take a press
    // meant for the page.
    QTRY_VERIFY(!m_window->touchMenu()->sessionToolsDialog()->isVisible());

    BDocument *document = m_window->documents()->document();
    BPage *page = document->currentPage();
    const int steps = document->undoStack()->count();
    // This is a press without any movement. It must leave neither an object on the page nor a step
    // on the undo stack, because a line of no length would be invisible yet still need undoing.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(400, 300));
    // Events the press left in the queue are handled now, so an object or undo step that came late
    // is seen by the checks below.
    QCoreApplication::processEvents();
    QTRY_VERIFY(page->objects().isEmpty());
    QCOMPARE(document->undoStack()->count(), steps);

    // A drawn arrow is one step, and its undo takes it away.
    GraphicsView *view = m_window->boardView();
    QWindow *surface = m_window->windowHandle();
    // Scene points are converted through the viewport to the main window, whose surface receives
    // the events. The view's offset inside the window is thereby taken into account.
    const auto at = [&](const QPointF &scene) {
        return view->viewport()->mapTo(m_window.get(), view->mapFromScene(scene));
    };
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(QPointF(300, 300)));
    // Ten moves run from x = 320 to x = 500 in steps of 20, one row below the start at y = 320.
    // The release repeats the last point.
    for (int x = 320; x <= 500; x += 20)
        QTest::mouseMove(surface, at(QPointF(x, 320)));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(QPointF(500, 320)));
    QTRY_COMPARE(page->objects().size(), 1);
    QTRY_COMPARE(document->undoStack()->count(), steps + 1);
    document->undoStack()->undo();
    QTRY_VERIFY(page->objects().isEmpty());
}

void TestMainWindowSessionTools::quickPenBarStepsAsideFromWhatIsDrawnUnderIt_data()
{
    // A quick pen, or the touch bar's tool; the drag's end, from the bar's middle.
    QTest::addColumn<QString>("pen");
    QTest::addColumn<QString>("barTool");
    QTest::addColumn<QPoint>("end");
    // In each row either the pen or the bar's tool is an empty string, and that decides how the
    // test picks its tool. An end of 0,0 stops the drag exactly on the bar's middle.
    QTest::newRow("arrow") << QStringLiteral("BlackArrow") << QString() << QPoint(0, 0);
    QTest::newRow("line") << QStringLiteral("GreenLine") << QString() << QPoint(10, 80);
    QTest::newRow("highlighter") << QStringLiteral("YellowHighlighter") << QString()
                                 << QPoint(-5, -60);
    QTest::newRow("rectangle") << QString() << QStringLiteral("Draw") << QPoint(15, 120);
}

// What is drawn up to the quick pens and under them is not hidden: the bar moves beside it
// and stays on the board.
void TestMainWindowSessionTools::quickPenBarStepsAsideFromWhatIsDrawnUnderIt()
{
    QFETCH(QString, pen);
    QFETCH(QString, barTool);
    QFETCH(QPoint, end);
    ModernMenuBussines *bar = openQuickPens();
    QVERIFY(bar);
    QTRY_VERIFY(!m_window->touchMenu()->sessionToolsDialog()->isVisible());
    if (barTool.isEmpty()) {
        CustomWidget *chosen = tapQuickPen(bar, pen);
        QVERIFY(chosen);
        // The bar's own idea of its current pen is awaited, because drawing before the choice has
        // taken effect would use the previous tool.
        QTRY_VERIFY(bar->currentPen() == chosen);
    } else {
        MainWindowRig::tapBarButton(*m_window, toolButton(barTool));
        QTRY_COMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_SHAPE_RECTANGLE);
        // Tapping a tool may open its dialog. The drag waits until there is no visible dialog or
        // until the one there has stopped moving.
        QTRY_VERIFY(!m_window->touchMenu()->toolsPanel()->firstVisibleToolDialog()
                    || !m_window->touchMenu()
                                ->toolsPanel()
                                ->firstVisibleToolDialog()
                                ->isAnimationRunning());
    }

    BPage *page = m_window->documents()->document()->currentPage();
    // The geometry is copied before the drag, because the bar is expected to move. Start and end
    // are worked out from where it stood, so they do not shift with it.
    const QRect barWas = bar->geometry();
    // The drag starts 300 pixels left of the bar and 40 above its middle, on the open board, so
    // that the press reaches the page and not the bar.
    const QPoint from(barWas.left() - 300, barWas.center().y() - 40);
    const QPoint to = barWas.center() + end;
    QWindow *surface = m_window->windowHandle();
    QCursor::setPos(m_window->mapToGlobal(from));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
    // The difference is multiplied before it is divided, which keeps rounding from adding up over
    // the steps. Step 3 lies a quarter of the way along, and step 12 falls exactly on the end
    // point.
    for (int step = 1; step <= 12; ++step)
        QTest::mouseMove(surface, from + (to - from) * step / 12);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
    // One object means that the stroke was carried on under the bar as a single drawing, neither
    // lost nor split where it met the bar.
    QTRY_COMPARE(page->objects().size(), 1);

    GraphicsView *view = m_window->boardView();
    const QRectF scene = page->objects().first()->graphicsItem()->sceneBoundingRect();
    // The drawing's bounds go from the scene to the viewport and are then shifted by the
    // viewport's place in the window. The bar is a child of the window, so both rectangles end up
    // in the same coordinates.
    const QRect shownAt = view->mapFromScene(scene).boundingRect().translated(
            view->viewport()->mapTo(m_window.get(), QPoint(0, 0)));
    // The overlap is polled, because the bar may still be on its way aside when the drawing is
    // finished.
    QTRY_VERIFY2(!bar->geometry().intersects(shownAt),
                 qPrintable(QStringLiteral("bar at %1,%2 over the drawing at %3,%4 %5x%6")
                                    .arg(bar->x())
                                    .arg(bar->y())
                                    .arg(shownAt.x())
                                    .arg(shownAt.y())
                                    .arg(shownAt.width())
                                    .arg(shownAt.height())));
    // Stepping aside must not push the bar off the board, so its whole rectangle has to lie within
    // the board's area.
    QVERIFY(BoardArea::of(m_window.get()).contains(bar->geometry()));
    QVERIFY(bar->isVisible());
}

void TestMainWindowSessionTools::savedProgramStartsFromBothInterfaces()
{
    // Qt's own file dialog is used instead of the platform's, because widgets in this process can
    // be driven by the test and a native dialog cannot.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The program touch creates the file named by its argument. The file's existence thus proves
    // that the program ran and that it was given its parameter.
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    QVERIFY(!touch.isEmpty());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString made = folder.filePath(QStringLiteral("made"));
    Settings *settings = Settings::instance();
    // The three lists describe the same programs, one entry in each per program, so they are
    // emptied together. The later checks rely on the new program being the single one saved.
    settings->customToolsName.clear();
    settings->customToolsPixmap.clear();
    settings->customToolsDescription.clear();
    // The classic bar and its rows are built now, before the program is saved.
    m_window->setClassicMode(true);
    QVERIFY(m_window->classicBar());
    m_window->setClassicMode(false);
    m_window->showNormal();
    m_window->resize(1280, 800);
    QTRY_COMPARE(m_window->width(), 1280);

    auto *page = qobject_cast<SessionCustomTools *>(openPage(3, QStringLiteral("External\nApps")));
    QVERIFY(page);
    QCOMPARE(page->showButton()->text(), QStringLiteral("Show"));
    MainWindowRig::click(page->showButton());
    QTRY_VERIFY(page->editForm()->isVisible());
    // The answer is prepared before the click that opens the dialog, because a dialog running its
    // own event loop would keep that click from returning.
    FileDialogAnswer::chooseNext(this, touch);
    MainWindowRig::click(page->chooseFileButton());
    QTRY_COMPARE(page->pathEdit()->text(), touch);
    // The name field is filled from the chosen file's name, so a path ending in /touch gives the
    // name touch without any typing.
    QCOMPARE(page->nameEdit()->text(), QStringLiteral("touch"));
    // The panel stayed open through the file dialog.
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    QVERIFY(panel->isVisible());
    // The program's parameter is the path of the file it is to create, inside the temporary
    // folder.
    page->parametersEdit()->setText(made);
    MainWindowRig::click(page->saveButton());
    QCOMPARE(settings->customToolsName, QStringList{QStringLiteral("touch")});

    // The same button that opened the form closes it again, and the saved program's shortcut is
    // clicked after the form has gone.
    MainWindowRig::click(page->showButton());
    QTRY_VERIFY(!page->editForm()->isVisible());
    QCOMPARE(page->shortcutButtons().size(), 1);
    MainWindowRig::click(page->shortcutButtons().first());
    // The program runs as a separate process and may finish after the click has returned, so its
    // file is waited for.
    QTRY_VERIFY(QFile::exists(made));
    QTRY_VERIFY(!panel->isVisible());

    // The classic bar's row, built before the program was saved, shows it too.
    QVERIFY(QFile::remove(made));
    m_window->setClassicMode(true);
    // Back to the rig's size: the classic interface maximizes the window on the small
    // offscreen screen.
    m_window->showNormal();
    m_window->resize(1280, 800);
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    // The bar follows the window's new size with a delay. Which items it has room for depends on
    // its width, so the width must settle before an item's visibility is asked.
    QTRY_COMPARE(bar->width(), 1280);
    CustomWidget *externalApps = bar->item(QStringLiteral("External Apps"));
    QVERIFY(externalApps);
    // An item without room on the bar is reached through More... first, so the test works whether
    // or not the item fits.
    if (!externalApps->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(externalApps->isVisible());
    }
    MainWindowRig::clickThroughWindow(externalApps);
    CustomWidget *row = bar->panel(ClassicMenu::ExternalAppsPanel);
    QTRY_VERIFY(row->isVisible());
    // The row's item is looked up by an object name equal to the saved program's name, so finding
    // it shows that the row was brought up to date.
    auto *item = row->findChild<CustomWidget *>(QStringLiteral("touch"));
    QVERIFY(item);
    QTRY_VERIFY(!item->visibleRegion().isEmpty());
    MainWindowRig::clickThroughWindow(item);
    QTRY_VERIFY(QFile::exists(made));
}

void TestMainWindowSessionTools::typedTextReachesTheExternalAppsForm()
{
    auto *page = qobject_cast<SessionCustomTools *>(openPage(3, QStringLiteral("External\nApps")));
    QVERIFY(page);
    MainWindowRig::clickThroughWindow(page->showButton());
    QTRY_VERIFY(page->editForm()->isVisible());
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    // Each field is paired with a text of its own, so keys that landed in another field would show
    // up as a wrong text.
    const QList<QPair<CustomLineEdit *, QString>> fields
            = {{page->nameEdit(), QStringLiteral("Atlas")},
               {page->pathEdit(), QStringLiteral("/usr/bin/atlas")},
               {page->parametersEdit(), QStringLiteral("--full,--quiet")}};
    for (const auto &field : fields) {
        MainWindowRig::clickThroughWindow(field.first);
        // The focus must have arrived before typing starts, or the first keys would go to
        // whichever field held it before.
        QTRY_VERIFY(field.first->hasFocus());
        // The keys go where the window system sends them: to the window's focus.
        MainWindowRig::typeThroughWindow(m_window->windowHandle(), field.second);
        // The whole text has to match, so the check fails on a lost key as well as on text that
        // was already in the field.
        QCOMPARE(field.first->text(), field.second);
        // Typing must not close the panel, which is checked after each field and not just at the
        // end.
        QVERIFY(panel->isVisible());
    }
}

void TestMainWindowSessionTools::panelCaptionsAndTitlesStayReadable()
{
    SessionToolsDialog *panel = pullOutPanel();
    QVERIFY(panel);
    auto *title = panel->findChild<QLabel *>(QStringLiteral("label"));
    QCOMPARE(title->text(), QStringLiteral("Session Tools"));
    auto *header = qobject_cast<CustomWidget *>(title->parentWidget());
    QVERIFY(header);
    // The gap is measured on drawn pixels, so it also catches a title whose colour is right but
    // which is not painted. It must exceed 100 on a scale from 0 to 255.
    QVERIFY(brightnessGap(strongestInk(title, header->backgroundColor()), header->backgroundColor())
            > 100);

    // Each page visited in turn, and back to the first: every caption keeps a colour that
    // reads on its button's background, checked or not.
    const QList<CustomWidget *> buttons = panel->menuButtons();
    // The visits end at index 0, so that the first button is seen both unchecked, after others
    // were opened, and checked again.
    for (int visit : {1, 2, 3, 0}) {
        MainWindowRig::click(buttons.at(visit));
        QTRY_VERIFY(buttons.at(visit)->isChecked());
        // All captions are measured after each visit, not just the clicked one, because a button
        // that loses its check could keep a text colour meant for the other background.
        for (CustomWidget *button : buttons) {
            // A checked button is painted with a different background, so its text has to be
            // compared with that one. White text would give a gap of 255 on black but 0 on white.
            const QColor background = button->isChecked() ? button->getBackgroundColorChecked()
                                                          : button->backgroundColor();
            QVERIFY2(brightnessGap(button->textColor(), background) > 60,
                     qPrintable(button->text()));
        }
    }
    // The session panel is closed before the other handle is clicked, so that it cannot lie over
    // the resource bank or take the click.
    panel->hideWidget();
    QTRY_VERIFY(!panel->isVisible());

    ResourceBankDialog *bank = m_window->touchMenu()->resourceBankDialog();
    MainWindowRig::clickThroughWindow(m_window->handles().at(0));
    // The title is read from a grab of its header, so the dialog has to be fully in place before
    // its pixels are compared.
    QTRY_VERIFY(bank->isVisible() && !bank->isAnimationRunning());
    QLabel *bankTitle = bank->form().labelHeader;
    QCOMPARE(bankTitle->text(), QStringLiteral("Resource Items"));
    auto *bankHeader = qobject_cast<CustomWidget *>(bankTitle->parentWidget());
    QVERIFY(bankHeader);
    // The resource bank's title is held to the same limit as the panel's, again measured against
    // the background of the header it is drawn on.
    QVERIFY(brightnessGap(strongestInk(bankTitle, bankHeader->backgroundColor()),
                          bankHeader->backgroundColor())
            > 100);
}

TAVRIN_TEST_MAIN(TestMainWindowSessionTools)
#include "tst_mainwindow_sessiontools.moc"
