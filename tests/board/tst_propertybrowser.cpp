/*
 * Drives the property editor on a real board window: a rectangle is put on the page, selected
 * alone, and numbers are typed into the editor's boxes as a user would. The helpers build on one
 * another in that order, since box() yields null until a single selection has made the browser.
 * Results are read back from the object's transform and scene rectangle, from the undo stack and
 * from the number of documentUpdate signals. init() builds a fresh board for each test, so no
 * browser is left over from an earlier one.
 */
#include "board/bobjectpropertymanager.h"
#include "board/classiccontextmenu.h"
#include "board/propertybrowser.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "boardrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"

#include <QDoubleSpinBox>
#include <QGraphicsItem>
#include <QLineF>
#include <QMenu>
#include <QSignalSpy>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {
// The classic right-click menu as the board sees it: a pop-up with the property entry.
class PropertyMenu : public QMenu
{
    Q_OBJECT
signals:
    void showPropertyBrowser();
};

class ClassicMenu : public ClassicContextMenu
{
public:
    // The pop-up is a member, so the pointer is good for as long as this object lives and must not
    // be deleted by the caller.
    QMenu *menu() override { return &popup; }
    void updateForSelection(const QList<int> &) override { }
    void setPenWidth(int) override { }
    void setPenColor(const QColor &) override { }
    void setFillColor(const QColor &) override { }
    PropertyMenu popup;
};

// Editors show two decimals.
bool near(double shown, double exact)
{
    // Rounding to two decimals moves a value by at most half of the last digit: 100.123 is shown
    // as 100.12, which is 0.003 off and passes.
    return qAbs(shown - exact) <= 0.005;
}
} // namespace

using BoardStep = std::function<void(ViewController *, BDocument *, BObject *)>;
// QTest keeps column values in QVariant, so a type used with addColumn and QFETCH has to be
// declared to the meta-type system.
Q_DECLARE_METATYPE(BoardStep)

// The property editor on a board: where the selection puts it, how typed values change the
// selected object, and how it lets go of an object that goes away.
class TestPropertyBrowser : public QObject, public BoardRig
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void madeOnTheFirstSingleSelection();
    void menusShowTheBrowser();
    void classicMenuMadeFirstShowsTheBrowser();
    void widthKeepsTheLeftEdgeAndIsOnePublishedStep();
    void movedElsewhereTheEditorsFollow();
    void quittingWhileTypingAppliesTheValue();
    void sizesRefuseLessThanOne_data();
    void sizesRefuseLessThanOne();
    void typedRotationTurnsCounterClockwise();
    void rotationReading_data();
    void rotationReading();
    void reenteringTheShownValuePublishesNothing_data();
    void reenteringTheShownValuePublishesNothing();
    void objectGoneDisablesTheEditors_data();
    void objectGoneDisablesTheEditors();
    void untypedObjectIsNeverWritten();
    void focusLossOverTheContextMenuPanelKeepsTheSelection();
    void mediaBarSitsUnderTheFrame_data();
    void mediaBarSitsUnderTheFrame();

private:
    BPath *addRectangle(const QRectF &rect);
    PropertyBrowser *selectOne(BObject *object);
    QDoubleSpinBox *box(const QString &key) const;
    static void type(QDoubleSpinBox *editor, const QString &text);
    int undoCount() const { return document()->undoStack()->count(); }
    // Held by the test object and not by the test function, because the maker given to
    // ClassicContextMenu captures the bare pointer and may hand it out after the function has
    // returned.
    std::unique_ptr<ClassicMenu> madeMenu;
};

// Builds the shape at the origin and places it through its transform, the value that the editors'
// changes are later checked against. The rectangle (400, 300, 50, 50) becomes an outline of (0, 0,
// 50, 50) and a translation by (400, 300).
BPath *TestPropertyBrowser::addRectangle(const QRectF &rect)
{
    auto *path = new BPath(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(QRectF(QPointF(0, 0), rect.size()));
    path->setPath(outline, false);
    path->finishDrawing();
    path->setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
    // Recorded as a drawn shape is: one undo step that creates it.
    controller->addToCurrentPage(path, false);
    return path;
}

// Empties the frame before adding, so that a repeated call ends with one selected object and not
// two; the browser is made for a single selection. The returned pointer stays the frame's own and
// is the same window from call to call on one board.
PropertyBrowser *TestPropertyBrowser::selectOne(BObject *object)
{
    Selection *frame = controller->selection();
    frame->removeSelectedItems();
    frame->addObject(object, false);
    return frame->propertyBrowser();
}

// Looks the browser up anew on each call. The result is null when no browser has been made yet, or
// when the editor under this key is missing or is no QDoubleSpinBox, so type() checks it before
// use.
QDoubleSpinBox *TestPropertyBrowser::box(const QString &key) const
{
    PropertyBrowser *browser = controller->selection()->propertyBrowser();
    return browser ? qobject_cast<QDoubleSpinBox *>(browser->editor(key)) : nullptr;
}

// Selects the old text first, as the digits would otherwise be inserted into it, and ends with
// Return, on which a spin box emits editingFinished. A failed check leaves this helper only; the
// calling test runs on, already marked as failed.
void TestPropertyBrowser::type(QDoubleSpinBox *editor, const QString &text)
{
    QVERIFY(editor && editor->isEnabled());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

void TestPropertyBrowser::init()
{
    // The settings object is shared by the whole process, so both values are put in place before
    // each board is built and do not depend on which test ran before.
    Settings *settings = Settings::instance();
    settings->classicMode = false;
    settings->uiScale = 1.0;
    buildBoard(QSize(800, 600), QSize(900, 700), true);
    view->setObjectName(QStringLiteral("view"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kConditionDeadlineMs));
    openDocument(QRectF(0, 0, 800, 600));
}

void TestPropertyBrowser::cleanup()
{
    // The selection is ended while the document still holds its objects; after that the document
    // goes, and the window last. init() has to build everything again afterwards.
    controller->selection()->removeSelectedItems();
    closeDocument();
    window.reset();
}

void TestPropertyBrowser::madeOnTheFirstSingleSelection()
{
    BPath *first = addRectangle(QRectF(100, 100, 200, 100));
    BPath *second = addRectangle(QRectF(400, 100, 50, 50));
    Selection *frame = controller->selection();
    // Marks the items in the scene as a user's selection would, then lets the frame collect them
    // from the page. Two objects at once must not bring up a browser.
    first->graphicsItem()->setSelected(true);
    second->graphicsItem()->setSelected(true);
    frame->selectFromPage(page(), false);
    QCOMPARE(frame->selectedObjects().size(), 2);
    QVERIFY(!frame->propertyBrowser());

    PropertyBrowser *browser = selectOne(first);
    QVERIFY(browser);
    QCOMPARE(browser->parentWidget(), window.get());
    // Docked at the right edge: the window's width less the browser's own gives its left side.
    QCOMPARE(browser->x(), window->width() - browser->width());
    // Selecting makes the browser but does not show it; that is left to the menus.
    QVERIFY(!browser->isVisible());
    QCOMPARE(browser->object(), first);
    // Compared with the scene rectangle and not with 100, since an item's bounding rectangle can
    // reach beyond its outline to make room for the pen.
    QVERIFY(near(box(QStringLiteral("x"))->value(),
                 first->graphicsItem()->sceneBoundingRect().left()));

    // The same window follows the next single selection.
    QCOMPARE(selectOne(second), browser);
    QCOMPARE(browser->object(), second);
    QVERIFY(near(box(QStringLiteral("y"))->value(),
                 second->graphicsItem()->sceneBoundingRect().top()));
}

void TestPropertyBrowser::menusShowTheBrowser()
{
    BPath *shape = addRectangle(QRectF(100, 100, 200, 100));
    PropertyBrowser *browser = selectOne(shape);
    SelectionMenu *touchMenu = controller->selectionMenu();
    QVERIFY(touchMenu);
    QCOMPARE(controller->selection()->selectionMenu(), touchMenu);
    // A second selection must not connect the entry twice.
    selectOne(shape);
    emit touchMenu->showPropertyBrowser();
    QVERIFY(browser->isVisible());

    // Hidden again, so that being visible further down can come from the classic menu alone.
    browser->hide();
    // The classic menu handed over after the browser exists opens it as well.
    ClassicMenu classic;
    controller->selection()->setWidgetMenu(&classic);
    // Handing over a widget menu takes the touch menu's place in the frame, so the frame reports
    // one or the other.
    QVERIFY(!controller->selection()->selectionMenu());
    QCOMPARE(controller->selection()->widgetMenu(), &classic);
    emit classic.popup.showPropertyBrowser();
    QVERIFY(browser->isVisible());
    // The menu lives on the stack and ends with this function, while the frame lives on into
    // cleanup(), so the frame has to let go of it here.
    controller->selection()->setWidgetMenu(nullptr);
}

void TestPropertyBrowser::classicMenuMadeFirstShowsTheBrowser()
{
    // The program makes the one classic menu once; it outlives every board of this test.
    madeMenu = std::make_unique<ClassicMenu>();
    ClassicMenu *classic = madeMenu.get();
    ClassicContextMenu::setMaker([classic] { return classic; });
    QCOMPARE(ClassicContextMenu::instance(), classic);
    // The menu is not handed to the frame with setWidgetMenu() in this test; the entry has to work
    // for a menu that merely existed before the first selection.
    PropertyBrowser *browser = selectOne(addRectangle(QRectF(100, 100, 200, 100)));
    QVERIFY(browser);
    emit classic->popup.showPropertyBrowser();
    QVERIFY(browser->isVisible());
}

void TestPropertyBrowser::widthKeepsTheLeftEdgeAndIsOnePublishedStep()
{
    BPath *shape = addRectangle(QRectF(100, 100, 200, 100));
    QGraphicsItem *item = shape->graphicsItem();
    const QRectF before = item->sceneBoundingRect();
    QVERIFY(before.width() >= 200);
    selectOne(shape)->show();
    // Counted after the shape was added, so that the step of its creation is not taken for one of
    // the edit.
    const int steps = undoCount();
    QSignalSpy published(controller, &ViewController::documentUpdate);

    type(box(QStringLiteral("width")), QStringLiteral("100"));

    const QRectF after = item->sceneBoundingRect();
    // The typed number is the full width of the scene rectangle, not a factor or the outline's
    // width. Left, top and height staying put shows that the change runs along x alone and is
    // anchored at the left edge.
    QCOMPARE(after.width(), 100.0);
    QCOMPARE(after.left(), before.left());
    QCOMPARE(after.top(), before.top());
    QCOMPARE(after.height(), before.height());
    QCOMPARE(box(QStringLiteral("width"))->value(), 100.0);
    QVERIFY(near(box(QStringLiteral("x"))->value(), before.left()));
    QCOMPARE(published.count(), 1);
    QCOMPARE(undoCount(), steps + 1);

    // Undoing the edit puts the object back; the editors never keep showing the undone size.
    QVERIFY(document()->undo());
    QCOMPARE(item->sceneBoundingRect(), before);
    // Two outcomes are accepted after the undo: the editor has let go of the object and is
    // disabled, or it shows the old width again. Showing 100 while enabled would fail.
    QVERIFY(!box(QStringLiteral("width"))->isEnabled()
            || near(box(QStringLiteral("width"))->value(), before.width()));
}

void TestPropertyBrowser::movedElsewhereTheEditorsFollow()
{
    BPath *shape = addRectangle(QRectF(100, 100, 200, 100));
    QGraphicsItem *item = shape->graphicsItem();
    selectOne(shape)->show();
    // Moved and turned by another part of the board, which reports the change.
    item->setTransform(item->transform() * QTransform::fromTranslate(40, -30));
    // This turn is about the page's origin, so it changes the place as well as the angle: the
    // outline's corner, at (140, 70) after the move, lands near (148.5, -49.5). Qt counts
    // clockwise turns as positive, so -45 here has to read as 45 in the editor.
    item->setTransform(item->transform() * QTransform().rotate(-45));
    controller->requestObjectPropertiesChanged(shape);

    const QRectF now = item->sceneBoundingRect();
    QVERIFY(near(box(QStringLiteral("x"))->value(), now.left()));
    QVERIFY(near(box(QStringLiteral("y"))->value(), now.top()));
    QVERIFY(near(box(QStringLiteral("width"))->value(), now.width()));
    QVERIFY(near(box(QStringLiteral("rotation"))->value(), 45.0));
    // The new values are the known ones: entering them again is no edit.
    QSignalSpy published(controller, &ViewController::documentUpdate);
    // The text is the rounded reading, so an editor that compared it with the unrounded position,
    // or with the one from before the move, would publish a change here.
    type(box(QStringLiteral("x")), box(QStringLiteral("x"))->text());
    QCOMPARE(published.count(), 0);
}

void TestPropertyBrowser::quittingWhileTypingAppliesTheValue()
{
    BPath *shape = addRectangle(QRectF(100, 100, 200, 100));
    PropertyBrowser *browser = selectOne(shape);
    browser->show();
    browser->activateWindow();
    // Keyboard focus is given only in an active window, and the test needs an editor that has
    // focus and holds text not yet committed.
    QVERIFY(QTest::qWaitForWindowActive(browser, kConditionDeadlineMs));
    QDoubleSpinBox *width = box(QStringLiteral("width"));
    width->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(width->hasFocus());
    QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
    // No Return follows, so the 150 is still pending when the quit signal comes. The spy is made
    // after the typing, and the one signal it counts therefore belongs to the quit.
    QTest::keyClicks(width, QStringLiteral("150"));
    QSignalSpy published(controller, &ViewController::documentUpdate);

    // Emits the signal by name through the meta-object system: the application's clean-up handlers
    // run, but the event loop does not end and the test can go on.
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
    QCOMPARE(shape->graphicsItem()->sceneBoundingRect().width(), 150.0);
    QCOMPARE(published.count(), 1);
}

void TestPropertyBrowser::sizesRefuseLessThanOne_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("width") << QStringLiteral("width");
    QTest::newRow("height") << QStringLiteral("height");
}

void TestPropertyBrowser::sizesRefuseLessThanOne()
{
    QFETCH(QString, key);
    BPath *shape = addRectangle(QRectF(100, 100, 200, 100));
    selectOne(shape)->show();

    type(box(key), QStringLiteral("0"));
    // Leaves open whether the editor raises the 0 to its minimum or goes back to the earlier
    // value; either way it may not rest below 1.
    QVERIFY(box(key)->value() >= 1.0);
    const QRectF typed = shape->graphicsItem()->sceneBoundingRect();
    // The size results from scaling, so a rounding error of a billionth below 1 is allowed.
    QVERIFY(typed.width() >= 1.0 - 1e-9 && typed.height() >= 1.0 - 1e-9);

    // Written directly, a size under one is refused as well.
    const QTransform before = shape->graphicsItem()->transform();
    BObjectPropertyManager manager(shape);
    // The member pointer lets both data rows share the checks below. A refused size has to return
    // false and leave the transform as it was, for a fraction and for a negative number, which
    // would otherwise mirror the shape.
    const auto setter = key == QLatin1String("width") ? &BObjectPropertyManager::setWidth
                                                      : &BObjectPropertyManager::setHeight;
    QVERIFY(!(manager.*setter)(0.5));
    QVERIFY(!(manager.*setter)(-20.0));
    QCOMPARE(shape->graphicsItem()->transform(), before);
}

void TestPropertyBrowser::typedRotationTurnsCounterClockwise()
{
    BPath *shape = addRectangle(QRectF(100, 100, 200, 100));
    QGraphicsItem *item = shape->graphicsItem();
    const QPointF centre = item->sceneBoundingRect().center();
    selectOne(shape)->show();
    QCOMPARE(box(QStringLiteral("rotation"))->value(), 0.0);

    type(box(QStringLiteral("rotation")), QStringLiteral("30"));

    // Counter-clockwise on the screen: the object's x axis now points up and to the right.
    const QLineF xAxis = item->transform().map(QLineF(0, 0, 1, 0));
    QVERIFY(xAxis.dy() < 0);
    QVERIFY(qAbs(xAxis.angle() - 30.0) < 1e-6);
    // The turn has to be about the centre of the shape. A turn about its origin would give the
    // same angle but carry the centre away.
    const QPointF moved = item->sceneBoundingRect().center() - centre;
    QVERIFY(qAbs(moved.x()) < 1e-6 && qAbs(moved.y()) < 1e-6);
    QCOMPARE(box(QStringLiteral("rotation"))->value(), 30.0);
}

void TestPropertyBrowser::rotationReading_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<double>("rotation");
    QTest::newRow("unrotated") << QTransform() << 0.0;
    QTest::newRow("quarter turn counter-clockwise") << QTransform().rotate(-90) << 90.0;
    // Readings stay positive: Qt's clockwise 90 is not reported as -90 but as 270.
    QTest::newRow("quarter turn clockwise") << QTransform().rotate(90) << 270.0;
    // Mirroring turns the x axis to point left, which taken alone would read as 180. A mirrored
    // shape counts as unrotated, so the reading has to tell a flip from a half turn.
    QTest::newRow("mirrored left to right") << QTransform::fromScale(-1, 1) << 0.0;
    QTest::newRow("mirrored top to bottom") << QTransform::fromScale(1, -1) << 0.0;
}

void TestPropertyBrowser::rotationReading()
{
    QFETCH(QTransform, transform);
    QFETCH(double, rotation);
    BPath *shape = addRectangle(QRectF(100, 100, 200, 100));
    QGraphicsItem *item = shape->graphicsItem();
    // The factor on the left is applied first, so the turn or flip happens in the object's own
    // coordinates and the placing on the page follows.
    item->setTransform(transform * item->transform());
    BObjectPropertyManager manager(shape);
    QVERIFY(manager.isValid());
    QVERIFY2(qAbs(manager.rotation().toDouble() - rotation) < 1e-6,
             qPrintable(QString::number(manager.rotation().toDouble())));
}

void TestPropertyBrowser::reenteringTheShownValuePublishesNothing_data()
{
    QTest::addColumn<QString>("key");
    for (const char *key : {"x", "y", "width", "height", "rotation"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

void TestPropertyBrowser::reenteringTheShownValuePublishesNothing()
{
    QFETCH(QString, key);
    // An odd size, so that the editors show rounded values.
    BPath *shape = addRectangle(QRectF(100.123, 100.456, 200.789, 100.321));
    // The turn makes the rotation editor round as well: 12.3456 is shown as 12.35. Taking that
    // text for a new value would turn the shape by 0.0044 degrees, and the comparison of the
    // transforms would show it.
    shape->graphicsItem()->setTransform(QTransform().rotate(-12.3456)
                                        * shape->graphicsItem()->transform());
    selectOne(shape)->show();
    const QTransform before = shape->graphicsItem()->transform();
    const int steps = undoCount();
    QSignalSpy published(controller, &ViewController::documentUpdate);

    QDoubleSpinBox *editor = box(key);
    type(editor, editor->text());

    QCOMPARE(shape->graphicsItem()->transform(), before);
    QCOMPARE(published.count(), 0);
    QCOMPARE(undoCount(), steps);
}

void TestPropertyBrowser::objectGoneDisablesTheEditors_data()
{
    QTest::addColumn<BoardStep>("step");
    // "kept", "hidden", or "either" where the board decides by itself.
    QTest::addColumn<QString>("window");
    QTest::newRow("undo of its drawing")
            << BoardStep([](ViewController *board, BDocument *document, BObject *) {
                   // The selection is ended first, so the undo takes away an object that is no
                   // longer in the frame but is still known to the browser.
                   board->selection()->removeSelectedItems();
                   QVERIFY(document->undo());
               })
            << QStringLiteral("either");
    QTest::newRow("deleted from the board")
            << BoardStep([](ViewController *board, BDocument *, BObject *) { board->itemDelete(); })
            << QStringLiteral("kept");
    QTest::newRow("board drops it")
            << BoardStep([](ViewController *board, BDocument *, BObject *object) {
                   // The board's own signal is emitted from here, which tests the browser's answer
                   // without the object really leaving the page.
                   emit board->invalidatePropertyBrowserObject(object);
               })
            << QStringLiteral("kept");
    QTest::newRow("board drops it and hides the window")
            << BoardStep([](ViewController *board, BDocument *, BObject *) {
                   emit board->invalidateAndHidePropertyBrowser();
               })
            << QStringLiteral("hidden");
}

void TestPropertyBrowser::objectGoneDisablesTheEditors()
{
    QFETCH(BoardStep, step);
    QFETCH(QString, window);
    // Added before the shape under test, so that the latest undo step is the one that created the
    // shape, as the undo row needs.
    BPath *other = addRectangle(QRectF(400, 300, 50, 50));
    BPath *shape = addRectangle(QRectF(100, 100, 200, 100));
    PropertyBrowser *browser = selectOne(shape);
    browser->show();
    QVERIFY(box(QStringLiteral("x"))->isEnabled());

    // Dropping another object leaves this one in place.
    emit controller->invalidatePropertyBrowserObject(other);
    QVERIFY(box(QStringLiteral("x"))->isEnabled());

    step(controller, document(), shape);
    // A failed check inside a step returns from the lambda alone, so the failure has to be looked
    // for here.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!browser->object());
    for (const char *key : {"x", "y", "width", "height", "rotation"})
        QVERIFY2(!box(QString::fromLatin1(key))->isEnabled(), key);
    if (window != QLatin1String("either"))
        QCOMPARE(browser->isVisible(), window == QLatin1String("kept"));
    // Whatever changes now reaches no object.
    QSignalSpy published(controller, &ViewController::documentUpdate);
    // A disabled box takes no keys, so the signal is emitted by hand to reach the code behind it.
    // Both this and refresh() have to cope with having no object.
    emit box(QStringLiteral("x"))->editingFinished();
    browser->refresh();
    QCOMPARE(published.count(), 0);
}

void TestPropertyBrowser::untypedObjectIsNeverWritten()
{
    BPath shape(ToolSelection::T_SHAPE_RECTANGLE);
    QPainterPath outline;
    outline.addRect(0, 0, 50, 50);
    shape.setPath(outline, false);
    // With the type T_NONE the manager counts as invalid: readings come back as invalid values and
    // setters return false without touching the shape. The shape is on the stack and is not put on
    // a page.
    shape.setObjectType(ToolSelection::T_NONE);
    const QTransform before = shape.graphicsItem()->transform();
    QSignalSpy published(controller, &ViewController::documentUpdate);

    BObjectPropertyManager manager(&shape);
    QVERIFY(!manager.isValid());
    QVERIFY(!manager.x().isValid());
    QVERIFY(!manager.rotation().isValid());
    QVERIFY(!manager.setX(10.0));
    QVERIFY(!manager.setWidth(10.0));
    QCOMPARE(shape.graphicsItem()->transform(), before);
    QCOMPARE(published.count(), 0);
}

void TestPropertyBrowser::focusLossOverTheContextMenuPanelKeepsTheSelection()
{
    BPath *shape = addRectangle(QRectF(100, 100, 200, 100));
    Selection *frame = controller->selection();
    selectOne(shape);
    auto *panel = new QWidget(window.get());
    // Covers x from 820 to 880 in the window. Where the mouse cursor stands over it decides
    // whether the loss of focus ends the selection.
    panel->setGeometry(820, 10, 60, 200);
    panel->show();
    frame->setContextMenuPanel(panel);

    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QCursor::setPos(panel->mapToGlobal(panel->rect().center()));
    // Handed straight to the frame through its scene, so the outcome does not hang on a real
    // change of focus by the window system.
    page()->sendEvent(frame, &focusOut);
    QCOMPARE(frame->selectedObjects(), BObjectList{shape});

    // Forty pixels left of the panel, at (780, 20) in the window. The same event now ends the
    // selection.
    QCursor::setPos(panel->mapToGlobal(QPoint(-40, 10)));
    page()->sendEvent(frame, &focusOut);
    QVERIFY(frame->selectedObjects().isEmpty());
}

void TestPropertyBrowser::mediaBarSitsUnderTheFrame_data()
{
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<bool>("centred");
    QTest::newRow("narrower than the frame") << 60 << true;
    QTest::newRow("wider than the frame") << 400 << false;
}

void TestPropertyBrowser::mediaBarSitsUnderTheFrame()
{
    QFETCH(int, barWidth);
    QFETCH(bool, centred);
    BPath *shape = addRectangle(QRectF(100, 100, 200, 100));
    Selection *frame = controller->selection();
    // As a child of the view the bar is placed in the view's coordinates, which is why the frame's
    // corners go through mapToView(). A child made after its parent was shown stays hidden until
    // show(), and that gives the hidden case below.
    auto *bar = new QWidget(view);
    bar->resize(barWidth, 30);
    frame->setMediaControls(bar);
    selectOne(shape);

    // A hidden bar stays where it is.
    bar->move(5, 5);
    frame->positionMediaControls();
    QCOMPARE(bar->pos(), QPoint(5, 5));

    bar->show();
    frame->positionMediaControls();
    const QPoint corner = frame->mapToView(frame->boundingRect().bottomLeft());
    QVERIFY(qAbs(bar->y() - corner.y()) <= 5);
    if (centred) {
        const int middle = frame->mapToView(frame->boundingRect().center()).x();
        // One pixel is allowed because QRect::center() rounds down: a bar 60 wide at x 170 covers
        // 170 to 229 and gives 199 for its centre.
        QVERIFY2(qAbs(bar->geometry().center().x() - middle) <= 1,
                 qPrintable(QString::number(bar->geometry().center().x())));
    } else {
        // A bar wider than the frame is not centred, which would push it out on both sides; it
        // starts at the frame's left edge.
        QCOMPARE(bar->x(), corner.x());
    }

    // Ending the selection hides it.
    frame->removeSelectedItems();
    QVERIFY(!bar->isVisible());
}

TAVRIN_TEST_MAIN(TestPropertyBrowser)
#include "tst_propertybrowser.moc"
