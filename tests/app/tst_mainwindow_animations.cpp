// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/autosaver.h"
#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/classicbarrig.h"
#include "common/logcapture.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/bobjectanimation.h"
#include "objects/bpropertyanimation.h"
#include "objects/bsmartanimation.h"
#include "objects/replaywidget.h"
#include "objects/smartanimationsettingsform.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/native/tavrinfile.h"
#include "ui/classic/classicappmenu.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/customcombobox.h"
#include "widgets/controls/customcomboboxlist.h"
#include "widgets/controls/modernmenubutton.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSequentialAnimationGroup>
#include <QStyleHints>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <memory>

// Object animations and the page replay on the real main window, reached through the touch
// selection menu, the classic right-click menu and the classic Others row.
class TestMainWindowAnimations : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void touchAnimationFromTheSelectionMenu();
    void classicAnimationFromTheContextMenu();
    void objectStandsAsItWasAfterItsAnimation_data();
    void objectStandsAsItWasAfterItsAnimation();
    void classicPageReplay();
    void touchReplayOfOneStroke();
    void autoSaveSkipsAnOpenReplay();
    void closeWithSaveDuringReplayWritesTheDocument();
    void keysChangeNothingDuringAReplay_data();
    void keysChangeNothingDuringAReplay();
    void replayOfAnEmptyPageShowsItsControlsDisabled_data();
    void replayOfAnEmptyPageShowsItsControlsDisabled();

private:
    // Every test calls this first, because the helpers below use m_window and the page without a
    // null check.
    void open(bool classic);
    // A stroke drawn with the pen through the window, a sample every few milliseconds, so
    // that it has a drawing time to replay.
    BPath *drawStroke(const QVector<QPointF> &scenePoints);
    // Unlike drawStroke() this builds the object in code, so no pointer events are sent.
    BPath *addRectangle(const QRectF &rect);
    void selectAt(const QPointF &scenePoint);
    // Needs a selection made beforehand. Returns nullptr when a menu does not show in time or no
    // visible entry has exactly this caption, so callers check the result before they click it.
    EditMenuEntry *moreEntry(const QString &caption);
    // choose runs once, while the menu is open, and must not keep the pointer it gets: popups
    // still open are closed as soon as it returns.
    void rightClickBoard(const QPointF &scenePoint,
                         const std::function<void(ClassicAppMenu *)> &choose);
    // May return nullptr or a form that is not visible, so callers poll it together with
    // isVisible().
    SmartAnimationSettingsForm *openForm() const;
    BPage *page() const { return m_window->documents()->document()->currentPage(); }

    // Null until open() has built the window, and null again after cleanup(); BPath pointers held
    // by a test must not be used beyond that.
    std::unique_ptr<MainWindow> m_window;
};

// QTest runs this after each test function and each data row, also after a failed one, so it copes
// with a test that stopped half-way.
void TestMainWindowAnimations::cleanup()
{
    // The window may be missing if opening failed. The modified mark is taken off first, because a
    // modified document is what makes close() hold back and ask, as the closing test below relies
    // on.
    if (m_window)
        m_window->documents()->setDocumentModified(false);
    m_window.reset();
    // Settings is one instance for the whole process, so a classic mode or a save path left here
    // would reach the next test. The closing test puts a filePath into saveParameters.
    Settings::instance()->classicMode = false;
    Settings::instance()->saveParameters.clear();
}

void TestMainWindowAnimations::open(bool classic)
{
    // Settings are put in place before the window is built, so that it starts in the wanted
    // interface. cleanup() does not put systemSaveDialog back; each open() sets it again.
    Settings::instance()->systemSaveDialog = false;
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
}

// Returns the new stroke, or nullptr if the page did not gain exactly one object in time or the
// newest object is not a BPath. Needs at least one point. The delay comes before each move and
// before the release, so four points take at least 3 x 40 + 40 = 160 ms.
BPath *TestMainWindowAnimations::drawStroke(const QVector<QPointF> &scenePoints)
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    GraphicsView *view = m_window->boardView();
    // The events go to the top-level QWindow, not to the viewport, so a scene point is mapped to
    // the viewport and from there to the window.
    const auto at = [&](const QPointF &point) {
        return view->viewport()->mapTo(m_window.get(), view->mapFromScene(point));
    };
    // Counted before the press, so that the wait below can tell the new stroke from the objects
    // already on the page.
    const int before = page()->objects().size();
    QWindow *surface = m_window->windowHandle();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(scenePoints.first()));
    for (int i = 1; i < scenePoints.size(); ++i)
        QTest::mouseMove(surface, at(scenePoints.at(i)), 40);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(scenePoints.last()), 40);
    // The object may reach the page some time after the release. The test is for equality: a
    // gesture that added two objects would time out and give nullptr.
    if (!QTest::qWaitFor([&]() { return page()->objects().size() == before + 1; },
                         kConditionDeadlineMs))
        return nullptr;
    return dynamic_cast<BPath *>(page()->objects().last());
}

// The caller gets the pointer to look at and change the object; no test deletes it, since the page
// has it from addToCurrentPage() on.
BPath *TestMainWindowAnimations::addRectangle(const QRectF &rect)
{
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(rect);
    rectangle->setPath(outline, false);
    rectangle->finishDrawing();
    ViewController::getInstance()->addToCurrentPage(rectangle, false);
    return rectangle;
}

// The tool is switched first, since drawStroke() leaves the pen active and a press would then
// draw. The selection may follow later, so callers wait for selectedObjects() instead of reading
// it at once.
void TestMainWindowAnimations::selectAt(const QPointF &scenePoint)
{
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    MainWindowRig::pressOnBoard(m_window.get(), scenePoint);
}

EditMenuEntry *TestMainWindowAnimations::moreEntry(const QString &caption)
{
    SelectionMenu *menu = ViewController::getInstance()->selectionMenu();
    // The menu belongs to the selection and may appear a little after it, hence the wait instead
    // of a single check.
    if (!menu || !QTest::qWaitFor([menu]() { return menu->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    MainWindowRig::click(menu->button(QStringLiteral("buttonMore")));
    EditMenu *edit = menu->editMenu();
    if (!QTest::qWaitFor([edit]() { return edit->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    for (EditMenuEntry *entry : edit->entries()) {
        // A caption match alone is not enough: an entry can be in the list yet hidden for the
        // present selection, and a click on it would reach nothing.
        if (entry->caption() == caption && entry->isVisible())
            return entry;
    }
    return nullptr;
}

// The menu is handled from a timer, inside the event loop, so this works even if the press does
// not return until the menu has closed. The timer and the flag are locals captured by reference;
// the timer dies with this function, so the lambda cannot run after them.
void TestMainWindowAnimations::rightClickBoard(const QPointF &scenePoint,
                                               const std::function<void(ClassicAppMenu *)> &choose)
{
    bool ran = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<ClassicAppMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || ran)
            return;
        // Set before choose() is called: an action it triggers may run the event loop, and a
        // second tick must not call choose() again.
        ran = true;
        poll.stop();
        choose(menu);
        // Closes the menu and whatever popup lies beneath it, one at a time, so that none stays to
        // catch the next click of the test.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    poll.start();
    MainWindowRig::pressOnBoard(m_window.get(), scenePoint, Qt::RightButton);
    // Shows that a menu came up and choose() ran. Whether the wanted action was in it is for the
    // caller to record, as the tests do with their found flag.
    QTRY_VERIFY(ran);
}

// Looks for a visible form among the top-level windows first and then falls back to a child of the
// main window, whether visible or not.
SmartAnimationSettingsForm *TestMainWindowAnimations::openForm() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<SmartAnimationSettingsForm *>(widget)) {
            if (form->isVisible())
                return form;
        }
    }
    return m_window->findChild<SmartAnimationSettingsForm *>();
}

void TestMainWindowAnimations::touchAnimationFromTheSelectionMenu()
{
    open(false);
    BPath *rectangle = addRectangle(QRectF(300, 200, 240, 160));
    // The middle of the top edge: x = 300 + 240 / 2 = 420, y = 200. The press lands on the
    // outline, not in the middle of the shape.
    selectAt(QPointF(420, 200));
    ViewController *controller = ViewController::getInstance();
    QTRY_COMPARE(controller->selection()->selectedObjects(), BObjectList{rectangle});
    EditMenuEntry *animation = moreEntry(QStringLiteral("Animation"));
    QVERIFY(animation);
    MainWindowRig::click(animation);

    SmartAnimationSettingsForm *form = nullptr;
    // The assignment is inside the macro so that the lookup is repeated on each try; a form
    // created late is still found.
    QTRY_VERIFY((form = openForm()) && form->isVisible());
    // Closing may delete the form or just hide it. The guarded pointer turns null on deletion, so
    // the later check accepts both without touching a dead object.
    QPointer<SmartAnimationSettingsForm> guard(form);
    // A window system activates the new popup once it is mapped.
    form->activateWindow();
    QTRY_VERIFY(form->isActiveWindow());
    // The type list opens and "Fade in" is picked from it, as a teacher picks it.
    auto *types = form->findChild<CustomComboBox *>(QStringLiteral("cbType"));
    QVERIFY(types);
    MainWindowRig::clickThroughWindow(types);
    CustomComboBoxList *list = types->list();
    // The rows are in a window of their own, so that window must be up before its handle can take
    // the click below.
    QTRY_VERIFY(list->isVisible());
    QListWidget *rows = list->listWidget();
    // value(0) gives nullptr when no row has this text, where first() on an empty list would be
    // undefined.
    QListWidgetItem *fade = rows->findItems(QStringLiteral("Fade in"), Qt::MatchExactly).value(0);
    QVERIFY(fade);
    // visualItemRect() is in viewport coordinates. The point goes through global coordinates to
    // the list widget, because the click is sent to the list's own window.
    const QPoint itemPos = rows->visualItemRect(fade).center();
    QTest::mouseClick(list->windowHandle(), Qt::LeftButton, {},
                      list->mapFromGlobal(rows->viewport()->mapToGlobal(itemPos)));
    QTRY_COMPARE(types->currentText(), QStringLiteral("Fade in"));
    QVERIFY(guard);

    // A click outside the form applies the choice and closes it.
    QUndoStack *stack = m_window->documents()->document()->undoStack();
    const int steps = stack->count();
    // Without a window manager (a classroom board's kiosk session) the click leaves the focus
    // where it was: the form must see the click itself.
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(900, 600));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    rectangle->clearTrackedProperties();
    const BProperties record = rectangle->properties(1);
    // The type comes from the row picked above. The test never touched the repeat setting, so the
    // value 2 is what the form applies when that is left alone.
    QCOMPARE(record.value(QStringLiteral("smartType")), QStringLiteral("1"));
    QCOMPARE(record.value(QStringLiteral("smartRepeat")), QStringLiteral("2"));
    QVERIFY(stack->count() >= steps);
}

void TestMainWindowAnimations::classicAnimationFromTheContextMenu()
{
    open(true);
    BPath *rectangle = addRectangle(QRectF(300, 200, 240, 160));
    selectAt(QPointF(420, 200));
    QTRY_COMPARE(ViewController::getInstance()->selection()->selectedObjects(),
                 BObjectList{rectangle});
    // Tells a menu that lacked the entry from one where it was triggered; rightClickBoard() itself
    // reports just that a menu opened.
    bool found = false;
    rightClickBoard(QPointF(420, 200), [&found](ClassicAppMenu *menu) {
        if (QAction *animation = menu->action(QStringLiteral("Animation"))) {
            found = true;
            animation->trigger();
        }
    });
    QVERIFY(found);
    SmartAnimationSettingsForm *form = nullptr;
    QTRY_VERIFY((form = openForm()) && form->isVisible());
    // The enum value serves as the row number, so the rows of cbType must stay in the order of the
    // enum. The touch test picks its row by text instead and does not depend on this.
    form->findChild<CustomComboBox *>(QStringLiteral("cbType"))
            ->setCurrentIndex(BSmartAnimation::Spin);
    QPointer<SmartAnimationSettingsForm> guard(form);
    MainWindowRig::clickThroughWindow(form->findChild<CustomWidget *>(QStringLiteral("bApply")));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    rectangle->clearTrackedProperties();
    const BProperties record = rectangle->properties(1);
    // Values are kept as strings. The direction was not set here, so 15 is what the form applies
    // for this type when its direction is left alone.
    QCOMPARE(record.value(QStringLiteral("smartType")), QStringLiteral("8"));
    QCOMPARE(record.value(QStringLiteral("smartDirection")), QStringLiteral("15"));
}

void TestMainWindowAnimations::objectStandsAsItWasAfterItsAnimation_data()
{
    // Both columns are row numbers for the form's combo boxes. The direction is not the stored
    // value: the classic test above stores smartDirection 15, which is no row used here. The two
    // random rows differ in their direction alone.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("directionEntry");
    QTest::newRow("random, clockwise") << int(BSmartAnimation::Random) << 0;
    QTest::newRow("random, counter-clockwise") << int(BSmartAnimation::Random) << 1;
    QTest::newRow("spin") << int(BSmartAnimation::Spin) << 0;
    QTest::newRow("grow") << int(BSmartAnimation::Grow) << 0;
    QTest::newRow("axis flip") << int(BSmartAnimation::AxisFlip) << 2;
}

void TestMainWindowAnimations::objectStandsAsItWasAfterItsAnimation()
{
    QFETCH(int, type);
    QFETCH(int, directionEntry);
    open(true);
    BPath *rectangle = addRectangle(QRectF(300, 200, 240, 160));
    // Turned and moved before, as a saved lesson may hold it.
    rectangle->setTransform(QTransform().translate(420, 280).rotate(10).translate(-420, -280));
    // Taken before the animation is added, as the state to return to. The turn is about the centre
    // (420, 280), so the centre stays and the top middle (420, 200) goes to about (433.9, 201.2);
    // pressing at the unturned point could miss the outline.
    const QTransform saved = rectangle->transform();
    // The middle of its top edge, where the outline is.
    const QPointF edge = saved.map(QPointF(420, 200));
    selectAt(edge);
    QTRY_COMPARE(ViewController::getInstance()->selection()->selectedObjects(),
                 BObjectList{rectangle});
    bool found = false;
    rightClickBoard(edge, [&found](ClassicAppMenu *menu) {
        if (QAction *animation = menu->action(QStringLiteral("Animation"))) {
            found = true;
            animation->trigger();
        }
    });
    QVERIFY(found);
    SmartAnimationSettingsForm *form = nullptr;
    QTRY_VERIFY((form = openForm()) && form->isVisible());
    form->findChild<CustomComboBox *>(QStringLiteral("cbType"))->setCurrentIndex(type);
    form->findChild<CustomComboBox *>(QStringLiteral("cbDirection"))
            ->setCurrentIndex(directionEntry);
    form->findChild<CustomComboBox *>(QStringLiteral("cbSpeed"))
            ->setCurrentIndex(BSmartAnimation::Fast);
    // With this trigger the animation waits for a tap, so the test decides when it starts and can
    // see it run.
    form->findChild<CustomComboBox *>(QStringLiteral("cbTrigger"))
            ->setCurrentIndex(BSmartAnimation::Click);
    QPointer<SmartAnimationSettingsForm> guard(form);
    MainWindowRig::clickThroughWindow(form->findChild<CustomWidget *>(QStringLiteral("bApply")));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    // Read after the form has closed, since the choice is applied by bApply. The cast gives
    // nullptr if the object got no animation or one of another kind.
    auto *animation = dynamic_cast<BSmartAnimation *>(rectangle->animation());
    QVERIFY(animation);
    QCOMPARE(int(animation->type()), type);

    // A tap on the object plays it.
    selectAt(edge);
    QTRY_VERIFY(animation->isRunning());
    // Seeing it run first matters: without that, this check would pass at once for an animation
    // that never started.
    QTRY_VERIFY_WITH_TIMEOUT(!animation->isRunning(), 20000);
    const QTransform after = rectangle->transform();
    // Three corners that are not on one line settle any move, turn, scale or shear, so a leftover
    // of one of these shows up. The positions are compared within 0.01 because turning back and
    // forth leaves rounding errors.
    for (const QPointF &corner : {QPointF(300, 200), QPointF(540, 200), QPointF(540, 360)})
        QVERIFY2(QLineF(after.map(corner), saved.map(corner)).length() < 0.01,
                 qPrintable(QStringLiteral("%1,%2 stands at %3,%4")
                                    .arg(saved.map(corner).x())
                                    .arg(saved.map(corner).y())
                                    .arg(after.map(corner).x())
                                    .arg(after.map(corner).y())));
}

void TestMainWindowAnimations::classicPageReplay()
{
    open(true);
    BPath *first = drawStroke({{200, 200}, {260, 300}, {320, 200}, {380, 300}});
    BPath *second = drawStroke({{500, 200}, {560, 300}, {620, 200}, {680, 300}});
    QVERIFY(first && second);
    // Copies taken before the replay, which works on the same objects; they are compared once the
    // bar is closed.
    const QPainterPath firstPath = first->path();
    const QPainterPath secondPath = second->path();

    ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Page Replay"));
    ViewController *controller = ViewController::getInstance();
    QTRY_VERIFY(controller->isReplayOpen());
    ReplayWidget *bar = controller->replayBar();
    QTRY_VERIFY(bar->isVisible());
    BObjectAnimation *replay = bar->replay();
    QVERIFY(replay);
    QCOMPARE(replay->objectIds().size(), 2);
    // The number of steps per stroke is left open, but with two strokes there must be at least one
    // for each.
    QVERIFY(replay->stepCount() >= 2);

    // The checks that follow have to fall within the run. Each stroke took at least 160 ms to
    // draw, and the second cannot show before the first is through.
    MainWindowRig::clickThroughWindow(bar->playButton());
    QVERIFY(replay->isRunning());
    // The second stroke waits, hidden, for its turn.
    QVERIFY(!second->graphicsItem()->isVisible());
    // One click moves the speed on from its starting value to double, and must do so without
    // stopping or restarting the run.
    MainWindowRig::clickThroughWindow(bar->speedButton());
    QCOMPARE(replay->speedMultiplier(), 2.0);
    QVERIFY(replay->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!replay->isRunning(), kConditionDeadlineMs);
    // The replay ran out by itself; the bar shows this by lighting its stop button though nobody
    // pressed it.
    QVERIFY(bar->stopButton()->isChecked());

    QPointer<ReplayWidget> guard(bar);
    MainWindowRig::clickThroughWindow(bar->closeButton());
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QVERIFY(!controller->isReplayOpen());
    // Play had hidden the second stroke, so visible strokes with equal paths show that closing
    // undid the replay's changes.
    QVERIFY(first->graphicsItem()->isVisible() && second->graphicsItem()->isVisible());
    QCOMPARE(first->path(), firstPath);
    QCOMPARE(second->path(), secondPath);
}

void TestMainWindowAnimations::touchReplayOfOneStroke()
{
    open(false);
    BPath *first = drawStroke({{200, 200}, {260, 300}, {320, 200}, {380, 300}});
    BPath *second = drawStroke({{500, 200}, {560, 300}, {620, 200}, {680, 300}});
    QVERIFY(first && second);
    // The second point of the first stroke, so the press falls on its line and far from the second
    // stroke.
    selectAt(QPointF(260, 300));
    ViewController *controller = ViewController::getInstance();
    QTRY_COMPARE(controller->selection()->selectedObjects(), BObjectList{first});
    // One text per state, in the order of the child buttons. A button that is both lit and offered
    // gives two, such as "Pens lit" and "Pens", so a change in either state changes the list.
    const auto barStates = [this]() {
        QStringList states;
        for (ModernMenuButton *button :
             m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
            if (button->isChecked())
                states << button->captionText() + QStringLiteral(" lit");
            // Offered, whether it stands on the bar or in its overflow: how many fit depends
            // on the room the Copy and Cut of a selection take, which a replay ends.
            if (button->isWanted())
                states << button->captionText();
        }
        return states;
    };
    // The bar is read after the fades, with the stroke already selected, so the earlier picture is
    // of a settled bar and includes what the selection adds.
    QVERIFY(MainWindowRig::waitForFadesToEnd());
    const QStringList barBefore = barStates();
    EditMenuEntry *replayEntry = moreEntry(QStringLiteral("Replay"));
    QVERIFY(replayEntry);
    MainWindowRig::click(replayEntry);

    QTRY_VERIFY(controller->isReplayOpen());
    ReplayWidget *bar = controller->replayBar();
    QTRY_VERIFY(bar->isVisible());
    BObjectAnimation *replay = bar->replay();
    QCOMPARE(replay->objectIds(), QStringList{first->objectId()});
    QVERIFY(replay->stepCount() >= 1);
    for (int i = 0; i < replay->stepCount(); ++i) {
        // The cast is unchecked: it relies on the group holding nothing but BPropertyAnimation
        // steps. Another kind of step in the group would need a check here first.
        const auto *step = static_cast<BPropertyAnimation *>(replay->group()->animationAt(i));
        QCOMPARE(step->objectId(), first->objectId());
    }
    MainWindowRig::clickThroughWindow(bar->playButton());
    QVERIFY(replay->isRunning());
    // Only the chosen stroke is replayed: the other stays as it is.
    QVERIFY(second->graphicsItem()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!replay->isRunning(), kConditionDeadlineMs);
    MainWindowRig::clickThroughWindow(bar->closeButton());
    QTRY_VERIFY(!controller->isReplayOpen());
    // The touch bar is as it was before the replay: no scroll tool left lit, no extra reset.
    // On a busy machine the bar may lay its buttons out again just after the replay bar left.
    QTRY_COMPARE(barStates().join(QStringLiteral(", ")), barBefore.join(QStringLiteral(", ")));
}

void TestMainWindowAnimations::autoSaveSkipsAnOpenReplay()
{
    open(false);
    QVERIFY(drawStroke({{200, 200}, {260, 300}, {320, 200}}));
    QVERIFY(drawStroke({{500, 200}, {560, 300}, {620, 200}}));
    ViewController *controller = ViewController::getInstance();
    // Opened through the controller, as the way in does not matter to this test.
    controller->showPageReplay();
    QTRY_VERIFY(controller->isReplayOpen());
    MainWindowRig::clickThroughWindow(controller->replayBar()->playButton());

    const QString copy = AutoSaver::autoSaveFileName();
    // A copy left by an earlier run would make the check for a missing file below fail, so it goes
    // first.
    QFile::remove(copy);
    LogCapture log;
    // The tick is called directly instead of waiting for the timer, so the check falls while the
    // replay is surely open.
    m_window->autoSaves()->onTimeout();
    QVERIFY(log.contains(QStringLiteral("a page replay is open; this auto-save is skipped")));
    QVERIFY(!m_window->documents()->isSavingCopy());
    // Gives a write that was started in spite of the message time to leave its file.
    QTest::qWait(100);
    QVERIFY(!QFile::exists(copy));
    QVERIFY(controller->isReplayOpen());

    // Once the bar is closed the ticks write again.
    controller->closeReplay();
    // A second capture, because the first already holds the message whose absence is checked here.
    LogCapture after;
    m_window->autoSaves()->onTimeout();
    QVERIFY(!after.contains(QStringLiteral("a page replay is open")));
}

void TestMainWindowAnimations::closeWithSaveDuringReplayWritesTheDocument()
{
    open(false);
    BPath *first = drawStroke({{200, 200}, {260, 300}, {320, 200}, {380, 300}});
    BPath *second = drawStroke({{500, 200}, {560, 300}, {620, 200}, {680, 300}});
    QVERIFY(first && second);
    const QString base = TestEnvironment::current()->tempBase();
    const QString before = base + QStringLiteral("/before.tavrin");
    const QString during = base + QStringLiteral("/during.tavrin");
    // A reference into the shared settings, not a copy: filePath set here is the target
    // quickSave() uses.
    QMap<QString, QString> &parameters = Settings::instance()->saveParameters;
    parameters.insert(QStringLiteral("filePath"), before);
    m_window->quickSave();
    QTRY_VERIFY(QFile::exists(before));
    // The timestamp is dropped because it may differ between two readings of an unchanged object;
    // all other properties take part in the comparison.
    const auto record = [](BObject *object) {
        object->clearTrackedProperties();
        BProperties full = object->properties(1);
        full.remove(QStringLiteral("timestamp"));
        return full;
    };
    const BProperties firstRecord = record(first);
    const BProperties secondRecord = record(second);

    ViewController *controller = ViewController::getInstance();
    controller->showPageReplay();
    QTRY_VERIFY(controller->isReplayOpen());
    ReplayWidget *bar = controller->replayBar();
    QPointer<ReplayWidget> guard(bar);
    // The slowest speed, so that a pause lands between the strokes even on a busy machine.
    QVERIFY(QTest::qWaitFor(
            [&]() {
                // Each round clicks once and looks again, so the speed steps round until it
                // reaches index 0. The guard is tested each time because the wait runs the event
                // loop, in which the bar could go away.
                if (guard && bar->speedIndex() != 0)
                    MainWindowRig::click(bar->speedButton());
                return guard && bar->speedIndex() == 0;
            },
            kConditionDeadlineMs));
    // Paused part-way: the page holds the replay's in-between states. A pause that came too
    // late (the second stroke already shown, or the replay over) is stopped and tried again.
    bool pausedBetween = false;
    // Up to five tries, ending at the first pause that falls between the strokes. The same button
    // plays and pauses, so the two clicks in a round must stay paired.
    for (int attempt = 0; attempt < 5 && !pausedBetween; ++attempt) {
        MainWindowRig::clickThroughWindow(bar->playButton());
        QTRY_VERIFY(first->graphicsItem()->isVisible());
        MainWindowRig::clickThroughWindow(bar->playButton());
        pausedBetween = bar->replay() && bar->replay()->isPaused()
                        && !second->graphicsItem()->isVisible();
        if (!pausedBetween) {
            // Back to a stopped replay, so that the next round's first click on the play button
            // starts a run instead of resuming this one.
            MainWindowRig::clickThroughWindow(bar->stopButton());
            QTRY_VERIFY(bar->replay() && !bar->replay()->isRunning());
        }
    }
    QVERIFY(pausedBetween);

    // A second file, so that the one saved before the replay stays as it was for the comparison at
    // the end.
    Settings::instance()->saveParameters.insert(QStringLiteral("filePath"), during);
    // Set by hand, since opening a replay is no edit and the document was just saved; close()
    // needs a modified document to ask about.
    m_window->documents()->setDocumentModified(true);
    // close() returns false because the window refuses to go while the question is open. It does
    // not block, so the test can go on and answer it.
    QVERIFY(!m_window->close());
    // The bar is closed before the question, so it cannot be written.
    QVERIFY(guard.isNull() || !guard->isVisible());
    QVERIFY(!controller->isReplayOpen());
    MessageHubEntry *question = nullptr;
    // Other messages may stand among the entries, so the question is known by how its text begins.
    // If several match, the last one is taken.
    for (MessageHubEntry *entry : MessageHubForm::instance()->entries()) {
        if (entry->text().startsWith(QLatin1String("The document has been modified.")))
            question = entry;
    }
    QVERIFY(question);
    question->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
    // Answering is enough: the window closes by itself after saving, without a second close().
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY(QFile::exists(during));
    // The window is hidden but still exists until cleanup(), so the objects can still be read
    // here.
    QCOMPARE(record(first), firstRecord);
    QCOMPARE(record(second), secondRecord);
    QVERIFY(second->graphicsItem()->isVisible());

    // The pages written equal those saved before the replay.
    QFile a(before);
    QFile b(during);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    TavrinFile reader;
    const QByteArray saved = reader.readContent(QString(), &a);
    // Without this, two reads that both came back empty would compare as equal.
    QVERIFY(!saved.isEmpty());
    // Only the time of writing differs.
    const auto untimed = [](const QByteArray &content) {
        // Cuts the whole attribute with its leading space, so ' timestamp="123"' leaves nothing
        // behind, whatever the number of digits.
        return QString::fromUtf8(content).remove(
                QRegularExpression(QStringLiteral(" timestamp=\"\\d+\"")));
    };
    QCOMPARE(untimed(reader.readContent(QString(), &b)), untimed(saved));
}

void TestMainWindowAnimations::keysChangeNothingDuringAReplay_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch tile") << false;
    QTest::newRow("classic others row") << true;
}

// While the replay bar is open the page holds the replay's in-between states: the keys that
// would edit it change neither the page nor the undo history, and Close leaves the page as it
// was before the replay.
void TestMainWindowAnimations::keysChangeNothingDuringAReplay()
{
    QFETCH(bool, classic);
    open(classic);
    BPath *first = drawStroke({{200, 200}, {260, 300}, {320, 200}, {380, 300}});
    BPath *second = drawStroke({{500, 200}, {560, 300}, {620, 200}, {680, 300}});
    BPath *third = drawStroke({{200, 500}, {260, 600}, {320, 500}, {380, 600}});
    QVERIFY(first && second && third);

    // The second stroke dragged down with the selection tool, the third copied.
    ViewController *controller = ViewController::getInstance();
    Selection *frame = controller->selection();
    // The second point of the second stroke, used both to select it and to drag it.
    const QPointF grip(560, 300);
    // Longer than the double-click interval, so that the next press counts as a new click and is
    // not paired with the one before. The same wait stands before each later press on the board.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    selectAt(grip);
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{second});
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // The place before the drag; the drag is known to have worked when the top edge is more than
    // 50 lower, out of the 100 the pointer travels.
    const QRectF moved = second->sceneBoundingRect();
    GraphicsView *view = m_window->boardView();
    const auto at = [&](const QPointF &point) {
        return view->viewport()->mapTo(m_window.get(), view->mapFromScene(point));
    };
    QWindow *surface = m_window->windowHandle();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(grip));
    // Five moves at 20, 40, 60, 80 and 100 below the grip; the last is also where the button is
    // released.
    for (int dy = 20; dy <= 100; dy += 20)
        QTest::mouseMove(surface, at(grip + QPointF(0, dy)), 20);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(grip + QPointF(0, 100)), 20);
    QTRY_VERIFY(second->sceneBoundingRect().top() > moved.top() + 50);
    QUndoStack *undo = m_window->documents()->document()->undoStack();
    // Three strokes and one drag make four steps. This number is the fixed point for all the undo
    // checks below.
    QTRY_COMPARE(undo->index(), 4);
    // Despite its name this takes the objects out of the selection and not off the page: the three
    // records counted below are still there.
    frame->removeSelectedItems();
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    selectAt(QPointF(260, 600));
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{third});
    view->setFocus();
    // Gives Ctrl+V something to paste. With an empty clipboard that key would change nothing even
    // if it were not ignored.
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);

    // Keyed by object id, so a record is compared with that of the same object. Two objects with
    // one id would fall together, which the count of three below rules out.
    const auto records = [this]() {
        QMap<QString, BProperties> byId;
        for (BObject *object : page()->objects()) {
            object->clearTrackedProperties();
            BProperties full = object->properties(1);
            full.remove(QStringLiteral("timestamp"));
            byId.insert(object->objectId(), full);
        }
        return byId;
    };
    const QMap<QString, BProperties> before = records();
    QCOMPARE(before.size(), 3);

    if (classic) {
        ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Page Replay"));
    } else {
        QWidget *presentation = SessionToolsRig::openPage(m_window.get(), 2,
                                                          QStringLiteral("Presentation\nTools"));
        SessionItemTile *tile = SessionToolsRig::tile(presentation, QStringLiteral("Page Replay"));
        QVERIFY(tile);
        MainWindowRig::click(tile);
    }
    QTRY_VERIFY(controller->isReplayOpen());
    ReplayWidget *bar = controller->replayBar();
    QTRY_VERIFY(bar->isVisible());
    QPointer<ReplayWidget> guard(bar);
    BObjectAnimation *replay = bar->replay();
    QCOMPARE(replay->objectIds().size(), 3);
    MainWindowRig::clickThroughWindow(bar->playButton());
    QVERIFY(replay->isRunning());

    // The undo, redo, paste, cut and delete keys. There is a step to undo and a stroke to paste,
    // so at least those two would show if they got through.
    const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys{{Qt::Key_Z, Qt::ControlModifier},
                                                            {Qt::Key_Y, Qt::ControlModifier},
                                                            {Qt::Key_V, Qt::ControlModifier},
                                                            {Qt::Key_X, Qt::ControlModifier},
                                                            {Qt::Key_Delete, Qt::NoModifier}};
    LogCapture log;
    view->setFocus();
    for (const auto &key : keys) {
        QTest::keyClick(view, key.first, key.second);
        // An undo moves the index but not the count, and a new command can change both. The object
        // list also catches a change that goes past the undo history.
        QCOMPARE(undo->index(), 4);
        QCOMPARE(undo->count(), 4);
        QCOMPARE(page()->objects(), (BObjectList{first, second, third}));
    }
    QVERIFY(log.contains(QStringLiteral("Key ignored while the page replay is open")));
    QVERIFY(controller->isReplayOpen());

    MainWindowRig::clickThroughWindow(bar->closeButton());
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    QVERIFY(!controller->isReplayOpen());
    // Compares every remaining property of the three objects, so a position, path or visibility
    // record left by the replay would show.
    QCOMPARE(records(), before);
    QCOMPARE(undo->index(), 4);

    // With the bar closed the keys act again.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    // From 4 to 3: the same key that did nothing above now takes back the drag, so it was the open
    // replay that held it off.
    QTRY_COMPARE(undo->index(), 3);
}

void TestMainWindowAnimations::replayOfAnEmptyPageShowsItsControlsDisabled_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch interface") << false;
    QTest::newRow("classic interface") << true;
}

// On a page with nothing to replay the bar's play, stop, speed and loop cannot act: they are
// disabled and drawn so, unlike the same buttons on a page with strokes.
void TestMainWindowAnimations::replayOfAnEmptyPageShowsItsControlsDisabled()
{
    QFETCH(bool, classic);
    open(classic);
    QVERIFY(page()->objects().isEmpty());
    // Used twice, for the empty page and for the page with a stroke. The QVERIFY inside leaves
    // just the lambda; the wait for isReplayOpen() after each call checks the outcome.
    const auto openReplay = [&]() {
        if (classic) {
            ClassicBarRig::clickOthersItem(m_window->classicBar(), QStringLiteral("Page Replay"));
        } else {
            QWidget *presentation = SessionToolsRig::openPage(
                    m_window.get(), 2, QStringLiteral("Presentation\nTools"));
            SessionItemTile *tile
                    = SessionToolsRig::tile(presentation, QStringLiteral("Page Replay"));
            QVERIFY(tile);
            MainWindowRig::click(tile);
        }
    };
    ViewController *controller = ViewController::getInstance();
    openReplay();
    QTRY_VERIFY(controller->isReplayOpen());
    ReplayWidget *bar = controller->replayBar();
    QTRY_VERIFY(bar->isVisible());
    // The bar opens with a replay object even when the page is empty; that replay simply has no
    // steps.
    QCOMPARE(bar->replay()->stepCount(), 0);
    // The order matters: the pictures are stored by position and compared with the same position
    // in the second list.
    const QList<CustomWidget *> controls{bar->playButton(), bar->stopButton(), bar->speedButton(),
                                         bar->loopButton()};
    QList<QImage> idle;
    for (CustomWidget *button : controls) {
        QVERIFY(!button->isEnabled());
        idle.append(button->grab().toImage());
    }
    // A finished replay lights this button, as the classic replay test shows; one with nothing to
    // play must not look finished.
    QVERIFY(!bar->stopButton()->isChecked());
    QPointer<ReplayWidget> guard(bar);
    MainWindowRig::clickThroughWindow(bar->closeButton());
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());

    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    // The first press may only close what the replay left open over the board.
    const QVector<QPointF> zigzag{{200, 200}, {260, 300}, {320, 200}, {380, 300}};
    // The second try runs only if the first gave nullptr, which takes the full deadline. If the
    // first succeeds, the page has a single stroke.
    QVERIFY(drawStroke(zigzag) || drawStroke(zigzag));
    openReplay();
    QTRY_VERIFY(controller->isReplayOpen());
    // Fetched again, as the earlier bar may have been deleted on closing; the old pointers in the
    // first list must not be used from here on.
    bar = controller->replayBar();
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(bar->replay()->stepCount() > 0);
    const QList<CustomWidget *> active{bar->playButton(), bar->stopButton(), bar->speedButton(),
                                       bar->loopButton()};
    for (int i = 0; i < active.size(); ++i) {
        QVERIFY(active.at(i)->isEnabled());
        // The pictures must differ, so being disabled has to be visible and not just set. On
        // failure the message gives the position: 0 play, 1 stop, 2 speed, 3 loop.
        QVERIFY2(active.at(i)->grab().toImage() != idle.at(i), qPrintable(QString::number(i)));
    }
}

TAVRIN_TEST_MAIN(TestMainWindowAnimations)
#include "tst_mainwindow_animations.moc"
