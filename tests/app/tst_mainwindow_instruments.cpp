// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "board/keypadformulainput.h"
#include "common/classicbarrig.h"
#include "common/logcapture.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "instruments/calculator.h"
#include "instruments/compass.h"
#include "instruments/coordinatesettingswidget.h"
#include "instruments/formulablockmode1.h"
#include "instruments/formulawidget.h"
#include "instruments/functionplot.h"
#include "instruments/functionplotdata.h"
#include "instruments/functionplotgraphicsview.h"
#include "instruments/functionplotpath.h"
#include "instruments/geoprotractor.h"
#include "instruments/handwrittenformulainput.h"
#include "instruments/protractor.h"
#include "instruments/protractortoggleable.h"
#include "instruments/ruler.h"
#include "instruments/timer.h"
#include "instruments/triangle.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "recognition/formula/formulapad.h"
#include "recognition/formula/formularecognition.h"
#include "recognition/formula/mathformulainput.h"
#include "recognition/formula/mathformulainputpad.h"
#include "records/toolselection.h"
#include "settings_ui/customsessionsubmenubutton.h"
#include "settings_ui/sessionitemtile.h"
#include "settings_ui/sessionsubjects.h"
#include "settings_ui/sessiontoolsdialog.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/messagehubentry.h"
#include "ui/touch/messagehubform.h"
#include "ui/touch/modernmenu.h"
#include "widgets/controls/pulloutwidget.h"

#include <QGraphicsItem>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {
// A fragment of the log message for an instrument picture that had to be replaced. The tests
// search the captured log for it, because such a replacement does not stop the instrument from
// opening.
const QString kStandIn = QStringLiteral("a plain drawing stands in");

// The visible tool windows of the main window whose class is exactly T (a geo protractor is
// a protractor too, but not the protractor the teacher asked for).
template<typename T>
QList<T *> shown(QWidget *window, const std::function<bool(T *)> &also = nullptr)
{
    QList<T *> found;
    for (T *widget : window->findChildren<T *>()) {
        // An empty std::function counts as false, so without also the class and the visibility
        // alone decide.
        if (widget->metaObject() == &T::staticMetaObject && widget->isVisible()
            && (!also || also(widget)))
            found.append(widget);
    }
    return found;
}

// Both set squares are Triangle objects, so the class cannot tell them apart and the angle has to.
// The angle is captured by value, as the filter outlives this call.
std::function<bool(Triangle *)> withAngle(double angle)
{
    return [angle](Triangle *triangle) { return triangle->acuteAngle() == angle; };
}
} // namespace

// The geometry instruments, the coordinate-system dialog and the function plotter on the real
// main window, reached as a teacher reaches them: from the classic bar's Math Tools row and
// from the Subjects page of the touch interface's tools panel.
class TestMainWindowInstruments : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void mathToolsRowOpensEachInstrumentOnce();
    void subjectsTilesOpenEachInstrumentOnce();
    void rulerFromItsTileDrawsOneUndoStep();
    void plotterFromItsTilePutsItsPictureOnThePage();
    void handwrittenFormulaThePlotCannotTakeIsReported();
    void keypadFormulaThePlotCannotDrawComesBack();
    void secondInstrumentStandsAside_data();
    void secondInstrumentStandsAside();
    void classicCalculatorAndTimerOpenClearOfTheBar();

private:
    void openClassic();
    void openTouch();
    // Clicks an item of the Math Tools row, reached through "More..." when the bar is narrow.
    void clickMathItem(const QString &name);
    // Pulls the tools panel out by its handle, opens Subjects and clicks the tile of caption
    // in the section whose header is named section.
    void clickSubjectsTile(const QString &section, const QString &caption);
    // Checks that exactly one window matches after running open.
    template<typename T>
    void opensOne(const std::function<void()> &open,
                  const std::function<bool(T *)> &also = nullptr);
    // Opens the plotter from its tile and its handwriting pad from the keypad.
    FormulaPad *openHandwritingPad();

    // Created by openClassic or openTouch and destroyed in cleanup; the instruments found in it
    // are its children and go with it.
    std::unique_ptr<MainWindow> m_window;
};

// Runs after each test and data row, so an instrument opened or merely hidden in one does not
// count in the next.
void TestMainWindowInstruments::cleanup()
{
    m_window.reset();
}

// The settings decide which interface the window builds, so they are prepared before it opens;
// true asks for the classic bar.
void TestMainWindowInstruments::openClassic()
{
    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    QVERIFY(m_window->classicBar() && m_window->classicBar()->isVisible());
}

// The counterpart of openClassic: false brings up the touch interface with its pull-out handles
// and tools panel.
void TestMainWindowInstruments::openTouch()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

// Opens the row, clicks the item by its object name and returns when the row has closed again, so
// that calls can follow one another.
void TestMainWindowInstruments::clickMathItem(const QString &name)
{
    ClassicMenu *bar = m_window->classicBar();
    CustomWidget *math = bar->item(QStringLiteral("Math Tools"));
    QVERIFY(math);
    if (!math->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(math->isVisible());
    }
    MainWindowRig::clickThroughWindow(math);
    CustomWidget *row = bar->panel(ClassicMenu::MathPanel);
    QTRY_VERIFY(row->isVisible());
    auto *item = row->findChild<CustomWidget *>(name);
    QVERIFY2(item, qPrintable(name));
    MainWindowRig::clickThroughWindow(item);
    // The row closes by itself after a click. Waiting for that keeps it from covering what is
    // clicked next and leaves the bar ready for another call.
    QTRY_VERIFY(!row->isVisible());
}

void TestMainWindowInstruments::clickSubjectsTile(const QString &section, const QString &caption)
{
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    // The panel has to be closed at the start, because the pull on the handle is what opens it;
    // each successful call ends with it closed again.
    QVERIFY(!panel->isVisible());
    // The handle is taken by its position in the list, so its kind is checked before it is used.
    PullOutWidget *handle = m_window->handles().at(1);
    QCOMPARE(handle->kind(), PullOutWidget::SessionTools);
    // The handle is dragged away from the edge, as a finger pulls the panel out.
    MainWindow *window = m_window.get();
    const QPoint from = handle->mapTo(window, handle->rect().center());
    QCursor::setPos(window->mapToGlobal(from));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Six moves of 40 pixels carry the pointer 240 pixels to the right, and the release follows at
    // the same point.
    for (int dx = 40; dx <= 240; dx += 40)
        QTest::mouseMove(window, from + QPoint(dx, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(240, 0));
    // Visible is not enough: while the panel still slides, its buttons move and a click could miss
    // them.
    QTRY_VERIFY(panel->isVisible() && !panel->isAnimationRunning());

    CustomWidget *subjectsButton = panel->menuButtons().at(1);
    QCOMPARE(subjectsButton->text(), QStringLiteral("Subjects\n "));
    MainWindowRig::click(subjectsButton);
    auto *subjects = panel->findChild<SessionSubjects *>();
    QVERIFY(subjects);
    QTRY_VERIFY(subjects->isVisible());

    // The object names are built from the section: for "Geometry" the tiles are in
    // "widgetGeometry" and the header is "buttonGeometry". The header is clicked only when the
    // tiles are hidden.
    const QString tilesName = QStringLiteral("widget") + section;
    QWidget *tiles = subjects->findChild<QWidget *>(tilesName);
    QVERIFY(tiles);
    if (!tiles->isVisible()) {
        MainWindowRig::click(subjects->findChild<CustomSessionSubmenuButton *>(
                QStringLiteral("button") + section));
        QTRY_VERIFY(tiles->isVisible());
    }
    SessionItemTile *tile = nullptr;
    for (SessionItemTile *candidate : tiles->findChildren<SessionItemTile *>()) {
        if (candidate->text() == caption)
            tile = candidate;
    }
    QVERIFY2(tile, qPrintable(caption));
    // Tiles below the panel's fold are scrolled to first, as a finger's drag would.
    if (auto *area = subjects->findChild<QScrollArea *>())
        area->ensureWidgetVisible(tile);
    // The visible region equals the tile's whole rectangle only when no part of it is clipped by
    // the scroll area, so the click waits until scrolling has brought the tile fully into view.
    QTRY_COMPARE(tile->visibleRegion().boundingRect(), tile->rect());
    MainWindowRig::click(tile);
    QTRY_VERIFY(!panel->isVisible());
}

// A failed check inside a helper returns from that helper alone, so the test that called it would
// go on. The state of the test is therefore asked before and after open runs, and the remaining
// steps are skipped after a failure.
template<typename T>
void TestMainWindowInstruments::opensOne(const std::function<void()> &open,
                                         const std::function<bool(T *)> &also)
{
    if (QTest::currentTestFailed())
        return;
    open();
    if (QTest::currentTestFailed())
        return;
    QWidget *window = m_window.get();
    // Polled, as the window may appear only after the click has returned.
    QTRY_COMPARE(shown<T>(window, also).size(), 1);
    // It is the only one there is, not one of several.
    int made = 0;
    // This count takes in hidden windows as well, unlike shown. A second copy that was created but
    // not displayed would make it 2.
    for (T *widget : window->findChildren<T *>())
        made += widget->metaObject() == &T::staticMetaObject && (!also || also(widget)) ? 1 : 0;
    QCOMPARE(made, 1);
    // Hidden so that it does not cover the bar or panel used in the next step. It still exists
    // afterwards, which is why the two triangles are counted with an angle filter.
    shown<T>(window, also).first()->hide();
}

void TestMainWindowInstruments::mathToolsRowOpensEachInstrumentOnce()
{
    // Starts before the window is opened, so that messages logged while it is being built are
    // captured too.
    LogCapture log;
    openClassic();
    // Returns a function that does the clicking later, when opensOne calls it. It keeps only the
    // pointer to the name, which is enough for string literals.
    const auto item = [this](const char *name) {
        return [this, name] { clickMathItem(QString::fromLatin1(name)); };
    };
    opensOne<Triangle>(item("Triangle 30"), withAngle(30));
    opensOne<Triangle>(item("Triangle 45"), withAngle(45));
    opensOne<Protractor>(item("Protractor"));
    opensOne<GeoProtractor>(item("GeoProtractor"));
    opensOne<Compass>(item("Compasses"));
    opensOne<CoordinateSettingsWidget>(item("Coordinate System"));
    opensOne<FunctionPlot>(item("Function"));
    // Every picture of the instruments is there: none had to be drawn in its place.
    QVERIFY2(!log.contains(kStandIn), qPrintable(log.lines.filter(kStandIn).join('\n')));
}

void TestMainWindowInstruments::subjectsTilesOpenEachInstrumentOnce()
{
    LogCapture log;
    openTouch();
    // Wraps a section and a caption in the same way, for opensOne to run when its turn comes.
    const auto tile = [this](const char *section, const char *caption) {
        return [this, section, caption] {
            clickSubjectsTile(QString::fromLatin1(section), QString::fromLatin1(caption));
        };
    };
    opensOne<Triangle>(tile("Geometry", "45 Set Square"), withAngle(45));
    opensOne<Triangle>(tile("Geometry", "30/60 Set Square"), withAngle(30));
    opensOne<Ruler>(tile("Geometry", "Ruler"));
    opensOne<Protractor>(tile("Geometry", "Protractor"));
    opensOne<Compass>(tile("Geometry", "Compass"));
    // A class of its own beside Protractor, so the exact class comparison keeps the two apart.
    opensOne<ProtractorToggleable>(tile("Geometry", "Protractor 180/360"));
    opensOne<GeoProtractor>(tile("Geography", "Geo Protractor"));
    opensOne<CoordinateSettingsWidget>(tile("Maths", "x/y Axis"));
    opensOne<FunctionPlot>(tile("Maths", "Function Graph"));
    QVERIFY2(!log.contains(kStandIn), qPrintable(log.lines.filter(kStandIn).join('\n')));
}

void TestMainWindowInstruments::secondInstrumentStandsAside_data()
{
    QTest::addColumn<bool>("classic");
    // The same steps run once in each interface.
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

// An instrument opened while another is open stands aside from where it opens alone.
void TestMainWindowInstruments::secondInstrumentStandsAside()
{
    QFETCH(bool, classic);
    if (classic)
        openClassic();
    else
        openTouch();
    // Takes two names because the interfaces label the instrument differently: the bar says
    // "Compasses" where the tile says "Compass".
    const auto open = [this, classic](const char *classicName, const char *tileCaption) {
        if (classic)
            clickMathItem(QString::fromLatin1(classicName));
        else
            clickSubjectsTile(QStringLiteral("Geometry"), QString::fromLatin1(tileCaption));
    };
    QWidget *window = m_window.get();
    open("Compasses", "Compass");
    QTRY_COMPARE(shown<Compass>(window).size(), 1);
    // The place the compass takes when nothing else is open; it is hidden next so that the
    // protractor also opens alone.
    const QPoint alone = shown<Compass>(window).first()->geometry().center();
    shown<Compass>(window).first()->hide();
    open("Protractor", "Protractor");
    QTRY_COMPARE(shown<Protractor>(window).size(), 1);
    // The protractor is left open this time, so the compass has to find another place than before.
    open("Compasses", "Compass");
    QTRY_COMPARE(shown<Compass>(window).size(), 1);
    const QPoint aside = shown<Compass>(window).first()->geometry().center();
    // The Manhattan length adds the horizontal and vertical shifts, so 20 to the right and 20 down
    // already reach the 40 pixels asked for. The message gives both centres.
    QVERIFY2((aside - alone).manhattanLength() >= 40, qPrintable(QStringLiteral("%1,%2 and %3,%4")
                                                                         .arg(alone.x())
                                                                         .arg(alone.y())
                                                                         .arg(aside.x())
                                                                         .arg(aside.y())));
    // It stays on the window.
    QVERIFY(window->rect().contains(aside));
}

// The calculator and the timer open beside the classic bar, not over its first items.
void TestMainWindowInstruments::classicCalculatorAndTimerOpenClearOfTheBar()
{
    openClassic();
    ClassicMenu *bar = m_window->classicBar();
    // Taken once before anything opens and used for both windows below.
    const QRect barArea = bar->geometry();
    clickMathItem(QStringLiteral("Calculator"));
    Calculator *calculator = nullptr;
    // The calculator may be created only by the click, so the search is repeated together with the
    // visibility check.
    QTRY_VERIFY((calculator = m_window->findChild<Calculator *>()) && calculator->isVisible());
    QVERIFY2(!calculator->geometry().intersects(barArea),
             qPrintable(QStringLiteral("calculator at %1,%2")
                                .arg(calculator->x())
                                .arg(calculator->y())));
    // The centre has to be within the window; the edges are not tested.
    QVERIFY(m_window->rect().contains(calculator->geometry().center()));
    // The timer belongs to another group of the bar than the Math Tools row, so it has its own
    // helper. The calculator is still open while the timer comes up.
    ClassicBarRig::clickOthersItem(bar, QStringLiteral("Timer"));
    Timer *timer = nullptr;
    QTRY_VERIFY((timer = m_window->findChild<Timer *>()) && timer->isVisible());
    QVERIFY2(!timer->geometry().intersects(barArea),
             qPrintable(QStringLiteral("timer at %1,%2").arg(timer->x()).arg(timer->y())));
    QVERIFY(m_window->rect().contains(timer->geometry().center()));
}

void TestMainWindowInstruments::rulerFromItsTileDrawsOneUndoStep()
{
    openTouch();
    clickSubjectsTile(QStringLiteral("Geometry"), QStringLiteral("Ruler"));
    QTRY_COMPARE(shown<Ruler>(m_window.get()).size(), 1);
    Ruler *ruler = shown<Ruler>(m_window.get()).first();
    BDocument *document = m_window->documents()->document();
    BPage *page = document->currentPage();
    // The counts before drawing are kept and compared as differences, so the test does not depend
    // on what the document starts with.
    const int steps = document->undoStack()->count();
    const int objects = page->objects().size();

    // Along the scale band at the ruler's upper edge: its body's top-left corner sits at the
    // middle of the ruler's square.
    const QPoint corner(ruler->width() / 2, ruler->height() / 2);
    // Both points lie 15 pixels below the corner and are 160 apart, from 60 to 220, which gives
    // the length measured on screen further down.
    const QPoint from = corner + QPoint(60, 15);
    const QPoint to = corner + QPoint(220, 15);
    // The cursor is set in global coordinates, while the events after it use the ruler's own.
    QCursor::setPos(ruler->mapToGlobal(from));
    QTest::mousePress(ruler, Qt::LeftButton, {}, from);
    // Eight moves of 20 pixels form one press-to-release gesture, which must end up as one object
    // and one undo step.
    for (int dx = 20; dx <= 160; dx += 20)
        QTest::mouseMove(ruler, from + QPoint(dx, 0));
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, to);

    QTRY_COMPARE(page->objects().size(), objects + 1);
    QCOMPARE(document->undoStack()->count(), steps + 1);
    const QRectF drawn = page->objects().last()->graphicsItem()->sceneBoundingRect();
    // 160 pixels long on screen, level with the ruler's edge.
    const QRectF onScreen(m_window->boardView()->mapFromScene(drawn.topLeft()),
                          m_window->boardView()->mapFromScene(drawn.bottomRight()));
    // The bounding rectangle can be somewhat larger than the 160 pixels pulled, since it also
    // takes in the width of the line.
    QVERIFY2(onScreen.width() > 150 && onScreen.width() < 175,
             qPrintable(QString::number(onScreen.width())));
    QVERIFY(onScreen.height() < 15);
    // A single undo has to remove the whole line again.
    document->undoStack()->undo();
    QCOMPARE(page->objects().size(), objects);
}

void TestMainWindowInstruments::plotterFromItsTilePutsItsPictureOnThePage()
{
    openTouch();
    clickSubjectsTile(QStringLiteral("Maths"), QStringLiteral("Function Graph"));
    QTRY_COMPARE(shown<FunctionPlot>(m_window.get()).size(), 1);
    FunctionPlot *plot = shown<FunctionPlot>(m_window.get()).first();
    // The button puts a picture of the plot on the page, so the plot has to be showing on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(plot, kConditionDeadlineMs));
    BDocument *document = m_window->documents()->document();
    BPage *page = document->currentPage();
    const int steps = document->undoStack()->count();
    const int objects = page->objects().size();

    MainWindowRig::click(plot->findChild<CustomWidget *>(QStringLiteral("screenshotButton")));
    QTRY_COMPARE(page->objects().size(), objects + 1);
    QCOMPARE(document->undoStack()->count(), steps + 1);
    // The enum value is cast because objectType gives an int and QCOMPARE needs equal types.
    QCOMPARE(page->objects().last()->objectType(), int(ToolSelection::T_IMAGE));
    // The plot stays open for more.
    QVERIFY(plot->isVisible());
}

// The QVERIFY and QTRY macros return without a value and cannot be used in a function that returns
// a pointer. So this one waits with qWaitFor and gives null on failure, which the caller has to
// check.
FormulaPad *TestMainWindowInstruments::openHandwritingPad()
{
    clickSubjectsTile(QStringLiteral("Maths"), QStringLiteral("Function Graph"));
    // clickSubjectsTile records its own failure and returns normally, so it has to be asked for
    // here.
    if (QTest::currentTestFailed())
        return nullptr;
    if (!QTest::qWaitFor([this] { return shown<FunctionPlot>(m_window.get()).size() == 1; }, kConditionDeadlineMs))
        return nullptr;
    FunctionPlot *plot = shown<FunctionPlot>(m_window.get()).first();
    MainWindowRig::click(plot->findChild<CustomWidget *>(QStringLiteral("formulaButton")));
    FormulaWidget *keypad = plot->keypad();
    if (!QTest::qWaitFor([keypad] { return keypad->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    MainWindowRig::click(keypad->block1()->findChild<CustomWidget *>(QStringLiteral("recoButton")));
    // The pad is reached through the keypad's handwriting input. The cast and the formulaInput
    // check come before the chain below, which would otherwise go through a null pointer.
    auto *input = qobject_cast<KeypadFormulaInput *>(keypad->block1()->handwrittenInput());
    if (!input || !input->recognition()->formulaInput())
        return nullptr;
    FormulaPad *pad = input->recognition()->formulaInput()->platformInput()->pad();
    return pad && QTest::qWaitFor([pad] { return pad->isVisible(); }, kConditionDeadlineMs) ? pad : nullptr;
}

void TestMainWindowInstruments::handwrittenFormulaThePlotCannotTakeIsReported()
{
    openTouch();
    BPage *page = m_window->documents()->document()->currentPage();
    const int objects = page->objects().size();
    FormulaPad *pad = openHandwritingPad();
    QVERIFY(pad);
    // The keypad's own pad, not the board's formula recognition.
    QCOMPARE(pad->window()->parentWidget(), m_window.get());

    // The text is put straight into the pad's field, so the test does not depend on reading
    // handwriting; from the insert button on, the normal path is taken.
    pad->findChild<QLineEdit *>(QStringLiteral("formulaText"))->setText(QStringLiteral("x!"));
    MainWindowRig::click(pad->findChild<QPushButton *>(QStringLiteral("insert")));
    QTRY_VERIFY(!MessageHubForm::instance()->entries().isEmpty());
    QCOMPARE(MessageHubForm::instance()->entries().first()->text(),
             QStringLiteral("This formula cannot be plotted: x!"));
    FunctionPlot *plot = shown<FunctionPlot>(m_window.get()).first();
    // The refused formula must not have been passed on to the keypad either.
    QVERIFY(plot->keypad()->lexemes().isEmpty());

    // A formula the plot takes arrives on the keypad; nothing reaches the page.
    MainWindowRig::click(
            plot->keypad()->block1()->findChild<CustomWidget *>(QStringLiteral("recoButton")));
    // The same pad is shown again for the second formula, so the pointer from the first opening is
    // still used.
    QTRY_VERIFY(pad->isVisible());
    pad->findChild<QLineEdit *>(QStringLiteral("formulaText"))->setText(QStringLiteral("x^2+1"));
    MainWindowRig::click(pad->findChild<QPushButton *>(QStringLiteral("insert")));
    // The power is rewritten on the way: "x^2+1" arrives as the single entry "pow(x,2)+1".
    QTRY_COMPARE(plot->keypad()->lexemes(), QStringList{QStringLiteral("pow(x,2)+1")});
    QCOMPARE(page->objects().size(), objects);
}

// "2x" is no formula the plot can draw: the teacher is told, and the keypad comes back with it
// for the missing "*".
void TestMainWindowInstruments::keypadFormulaThePlotCannotDrawComesBack()
{
    openTouch();
    clickSubjectsTile(QStringLiteral("Maths"), QStringLiteral("Function Graph"));
    QTRY_COMPARE(shown<FunctionPlot>(m_window.get()).size(), 1);
    FunctionPlot *plot = shown<FunctionPlot>(m_window.get()).first();
    QVERIFY(QTest::qWaitForWindowExposed(plot, kConditionDeadlineMs));
    MainWindowRig::click(plot->findChild<CustomWidget *>(QStringLiteral("formulaButton")));
    FormulaWidget *keypad = plot->keypad();
    QTRY_VERIFY(keypad->isVisible());
    // Several keys can carry the same object name, so the visible one is chosen; pressing a hidden
    // one would do nothing a teacher could do.
    const auto press = [keypad](const char *name) {
        CustomWidget *key = nullptr;
        for (CustomWidget *candidate : keypad->findChildren<CustomWidget *>(QLatin1String(name))) {
            if (candidate->isVisible())
                key = candidate;
        }
        QVERIFY2(key, name);
        MainWindowRig::click(key);
    };
    const auto messages = [] {
        QStringList texts;
        for (MessageHubEntry *entry : MessageHubForm::instance()->entries())
            texts.append(entry->text());
        return texts;
    };
    const QString refused = QStringLiteral("This formula cannot be plotted: 2x");
    // The message hub is shared by the tests of this program and may already hold this text, so
    // the test counts how many times it occurs and expects one more.
    const int before = messages().count(refused);

    for (const char *key : {"digit2Button", "xButton", "applyButton"})
        press(key);
    QTRY_COMPARE(messages().count(refused), before + 1);
    // The refused formula must leave no plot behind, not even an empty one.
    QVERIFY(plot->view()->plots().isEmpty());
    QTRY_VERIFY(keypad->isVisible());
    QCOMPARE(keypad->displayText(), QStringLiteral("2x"));

    // Backspace takes the x away and leaves "2"; the keys after it make "2*x".
    for (const char *key : {"backspace", "multiplyButton", "xButton", "applyButton"})
        press(key);
    QTRY_COMPARE(plot->view()->plots().size(), 1);
    QVERIFY(!keypad->isVisible());
    // The count has not risen a second time, so the corrected formula was accepted without a
    // message.
    QCOMPARE(messages().count(refused), before + 1);
    // The curve passes through (1, 2): between its samples on either side of x = 1.
    FunctionPlotGraphicsView *view = plot->view();
    const QPainterPath curve = view->plots().first()->path->path();
    // Turns the point (1, 2) into the curve's coordinates: scaled by plotScale and shifted by the
    // offsets. The 2 is negative because y grows downwards on the scene.
    const double sx = 1.0 * view->plotScale() - view->offsetX();
    const double sy = -2.0 * view->plotScale() - view->offsetY();
    bool crossed = false;
    for (int i = 1; i < curve.elementCount() && !crossed; ++i) {
        const QPointF a = curve.elementAt(i - 1);
        const QPointF b = curve.elementAt(i);
        // Looks for the pair of neighbouring samples that has sx between them.
        if (a.x() <= sx && sx <= b.x()) {
            // Interpolates linearly between the samples: from (10, -20) to (14, -28), an sx of 11
            // is a quarter of the way and gives -22.
            const double y = a.y() + (b.y() - a.y()) * (sx - a.x()) / (b.x() - a.x());
            QVERIFY2(qAbs(y - sy) < 0.5, qPrintable(QString::number(y - sy)));
            crossed = true;
        }
    }
    // Without this check a curve that never reaches x = 1 would pass, as the comparison in the
    // loop would not have run.
    QVERIFY(crossed);
}

TAVRIN_TEST_MAIN(TestMainWindowInstruments)
#include "tst_mainwindow_instruments.moc"
