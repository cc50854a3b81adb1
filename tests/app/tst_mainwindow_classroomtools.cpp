// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "board/graphicsview.h"
#include "common/boardzoom.h"
#include "common/classicbarrig.h"
#include "common/interfacescale.h"
#include "common/logcapture.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/testenvironment.h"
#include "common/windowtitles.h"
#include "instruments/calculator.h"
#include "instruments/teachingclock.h"
#include "instruments/teachingclockanalog.h"
#include "instruments/teachingclockdigital.h"
#include "instruments/teachingclocktimechanger.h"
#include "instruments/timer.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/btext.h"
#include "ocr_speech/texttospeech.h"
#include "presentation/calendar.h"
#include "presentation/clock.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/native/tavrinfile.h"
#include "ui/classic/classicmenu.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {
// Whether the main window holds exactly one tool window of a kind, and it is shown.
template<typename Tool>
std::function<bool(MainWindow *)> shows()
{
    // findChildren searches the whole object tree below the window, so a tool counts wherever it
    // hangs. With no tool created yet the list is empty and the answer is false, which lets the
    // same check serve before and after the click. Two instances also give false, so a row fails
    // if a second window of the kind is made.
    return [](MainWindow *window) {
        const QList<Tool *> tools = window->findChildren<Tool *>();
        return tools.size() == 1 && tools.first()->isVisible();
    };
}

using ShownCheck = std::function<bool(MainWindow *)>;
} // namespace
// Lets the check travel as a column of a test data table. The macro specialises a Qt template, so
// it stands at file scope, outside the unnamed namespace, and ahead of the addColumn and QFETCH
// calls that use the type.
Q_DECLARE_METATYPE(ShownCheck)

// The calculator, the teaching clock, the timer, the desk clock and the calendar on the real
// main window, reached as a teacher reaches them: from the classic bar's rows and from the
// touch interface's session tools panel.
class TestMainWindowClassroomTools : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row as well as after each plain test, including those that
    // failed, so a row starts without a window left by the one before.
    void cleanup();

    void classicRowsShowTheirTool_data();
    void classicRowsShowTheirTool();
    void touchPanelTilesShowTheirToolAndHide_data();
    void touchPanelTilesShowTheirToolAndHide();
    void teachingClockFromItsTileReadsAndSteps();
    void teachingClockFollowsTheInterfaceScale();
    void calculatorFromItsTileCopiesItsResult();
    void calculatorCopyKeyIsAKeyOfItsGrid_data();
    void calculatorCopyKeyIsAKeyOfItsGrid();
    void calculatorResultIsSavedWhereItStands();
    void timerPlayedAtZeroCountsUp();
    void calculatorCopiesToTheShownPartOfAZoomedBoard_data();
    void calculatorCopiesToTheShownPartOfAZoomedBoard();

private:
    void openTouchWindow();
    // Pulls the touch panel out, opens the page and taps the tile; the tile is returned.
    void tapTile(int page, const QString &pageCaption, const QString &tile);

    // Filled by each test through MainWindowRig::open and emptied by cleanup. The pointers the
    // tests take to tools, pages and views are only good while it holds the window.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowClassroomTools::cleanup()
{
    // The window goes first, so the settings below change back with no window of the finished test
    // still using them.
    m_window.reset();
    Settings::instance()->uiScale = 1.0;
    Settings::instance()->scaleChangeFactor = 1.0;
    Settings::instance()->classicMode = false;
}

void TestMainWindowClassroomTools::openTouchWindow()
{
    // False picks the touch interface, true the classic bar. The choice is made before the window
    // opens, so that it is built for that interface.
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
}

void TestMainWindowClassroomTools::tapTile(int page, const QString &pageCaption,
                                           const QString &caption)
{
    // The result is checked before use, and the caption is the failure message, so a failed run
    // names the page that could not be opened. The tile below is treated the same way.
    QWidget *shown = SessionToolsRig::openPage(m_window.get(), page, pageCaption);
    QVERIFY2(shown, qPrintable(pageCaption));
    SessionItemTile *tile = SessionToolsRig::tile(shown, caption);
    QVERIFY2(tile, qPrintable(caption));
    MainWindowRig::click(tile);
}

void TestMainWindowClassroomTools::classicRowsShowTheirTool_data()
{
    // The bar item is the entry on the classic bar, the row is the panel that entry opens, and the
    // item is the object name of the command in that panel. The panel's enum value is stored as a
    // plain int and cast back where the test uses it.
    QTest::addColumn<QString>("barItem");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("item");
    QTest::addColumn<ShownCheck>("shown");

    QTest::newRow("calculator") << "Math Tools" << int(ClassicMenu::MathPanel) << "Calculator"
                                << shows<Calculator>();
    QTest::newRow("timer") << "Others" << int(ClassicMenu::OthersPanel) << "Timer"
                           << shows<Timer>();
    QTest::newRow("clock") << "Others" << int(ClassicMenu::OthersPanel) << "Clock"
                           << shows<Clock>();
    QTest::newRow("calendar") << "Others" << int(ClassicMenu::OthersPanel) << "Calendar"
                              << shows<Calendar>();
}

void TestMainWindowClassroomTools::classicRowsShowTheirTool()
{
    QFETCH(QString, barItem);
    QFETCH(int, row);
    QFETCH(QString, item);
    QFETCH(ShownCheck, shown);

    MainWindowRig::prepareSettings(true);
    QVERIFY(MainWindowRig::open(m_window));
    ClassicMenu *bar = m_window->classicBar();
    QVERIFY(bar && bar->isVisible());
    // The tool must be absent at first; otherwise the same check after the click would prove
    // nothing about the click.
    QVERIFY(!shown(m_window.get()));

    CustomWidget *entry = bar->item(barItem);
    QVERIFY(entry);
    // Which entries the bar shows directly can differ, so a hidden one is reached through
    // "More..." first. The wait matters because the click that follows goes through the window and
    // needs its target on show.
    if (!entry->isVisible()) {
        MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
        QTRY_VERIFY(entry->isVisible());
        ClassicBarRig::revealInMoreRow(bar, entry);
    }
    MainWindowRig::clickThroughWindow(entry);
    CustomWidget *panel = bar->panel(ClassicMenu::Panel(row));
    QTRY_VERIFY(panel->isVisible());
    // The command is looked up by its object name inside this panel, not by its caption.
    auto *command = panel->findChild<CustomWidget *>(item);
    QVERIFY(command);
    // isVisible() is already true for a widget that its parents still clip away entirely. A
    // visible region that is not empty means some part of the command can be hit, so the click
    // waits for that.
    QTRY_VERIFY(!command->visibleRegion().isEmpty());
    MainWindowRig::clickThroughWindow(command);
    QTRY_VERIFY(shown(m_window.get()));
    WindowTitles::verifyOwnTitles(m_window.get());
}

void TestMainWindowClassroomTools::touchPanelTilesShowTheirToolAndHide_data()
{
    // The page number and its caption go together: 1 is Subjects and 2 is Presentation Tools.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pageCaption");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<ShownCheck>("shown");

    // The captions hold their line break, and "Subjects" has a second line of a single space. They
    // are handed on exactly like this to find the page.
    const QString subjects = QStringLiteral("Subjects\n ");
    const QString presentation = QStringLiteral("Presentation\nTools");
    QTest::newRow("calculator") << 1 << subjects << "Calculator" << shows<Calculator>();
    QTest::newRow("teaching clock") << 1 << subjects << "Teaching Clock" << shows<TeachingClock>();
    QTest::newRow("timer") << 2 << presentation << "Timer" << shows<Timer>();
    QTest::newRow("clock") << 2 << presentation << "Clock" << shows<Clock>();
    QTest::newRow("calendar") << 2 << presentation << "Calendar" << shows<Calendar>();
}

void TestMainWindowClassroomTools::touchPanelTilesShowTheirToolAndHide()
{
    QFETCH(int, page);
    QFETCH(QString, pageCaption);
    QFETCH(QString, tile);
    QFETCH(ShownCheck, shown);

    openTouchWindow();
    QVERIFY(!shown(m_window.get()));
    tapTile(page, pageCaption, tile);
    QTRY_VERIFY(shown(m_window.get()));
    WindowTitles::verifyOwnTitles(m_window.get());
    // Choosing a tool also puts the panel away. The panel is asked for after the tool has shown,
    // and its hiding is waited for because it need not be finished at that moment.
    SessionToolsDialog *panel = m_window->touchMenu()->sessionToolsDialog();
    QTRY_VERIFY(!panel->isVisible());
}

void TestMainWindowClassroomTools::teachingClockFromItsTileReadsAndSteps()
{
    openTouchWindow();
    tapTile(1, QStringLiteral("Subjects\n "), QStringLiteral("Teaching Clock"));
    TeachingClock *clock = nullptr;
    // The macro evaluates its condition again on every poll, so the assignment inside it picks up
    // the clock as soon as it exists. Until then findChild gives null and the && keeps isVisible()
    // from being called on it. The other tests wait for their tools in the same way.
    QTRY_VERIFY((clock = m_window->findChild<TeachingClock *>()) && clock->isVisible());
    auto *analog = clock->findChild<TeachingClockAnalog *>(QStringLiteral("analogClock"));
    auto *digital = clock->findChild<TeachingClockDigital *>(QStringLiteral("digitalClock"));
    QVERIFY(analog && digital);
    // The starting time that the steps below count from.
    QCOMPARE(digital->displayText(), QStringLiteral("03 : 00"));

    // Without a speech engine the board's speaker logs what it was handed.
    TextToSpeech::setAvailable(false);
    // The spy and the log capture are both set up before the click, since neither can report what
    // happened earlier.
    QSignalSpy asked(clock, &TeachingClock::readAloundRequest);
    LogCapture log;
    MainWindowRig::click(clock->findChild<CustomWidget *>(QStringLiteral("buttonCheck")));
    // The three leading spaces belong to the text and are compared too. The request to read aloud
    // carries the same string, so the words shown and the words spoken cannot drift apart
    // unnoticed.
    QCOMPARE(clock->findChild<QLineEdit *>(QStringLiteral("timeLineEdit"))->text(),
             QStringLiteral("   three o'clock"));
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("   three o'clock"));
    QVERIFY(log.contains(QStringLiteral("Text to speech is not available")));

    // To 12:30 with the digital face's buttons and the half-hour step, then one hour on.
    auto *hourUp = digital->findChild<CustomWidget *>(QStringLiteral("hourUp"));
    // Nine clicks take the hour from 3 to 12 and leave the minutes at 00; the half-hour step then
    // gives 12:30.
    for (int i = 0; i < 9; ++i)
        MainWindowRig::click(hourUp);
    // The button is searched for inside the named changer, because "nextButton" is a name looked
    // up in more than one of them. A search from the clock itself could return the button of
    // another step.
    const auto step = [clock](const char *changer) {
        auto *control = clock->findChild<TeachingClockTimeChanger *>(QLatin1String(changer));
        QVERIFY(control);
        MainWindowRig::click(control->findChild<CustomWidget *>(QStringLiteral("nextButton")));
    };
    step("changer30min");
    QCOMPARE(analog->getTime(), QTime(12, 30));
    QCOMPARE(digital->displayText(), QStringLiteral("12 : 30"));
    step("changer1hour");
    // Past noon the two faces differ: the analog clock keeps the time as 13:30 while the digital
    // face writes the hour as 01. A change to either must keep the 24-hour value and the 12-hour
    // text apart.
    QCOMPARE(analog->getTime(), QTime(13, 30));
    QCOMPARE(digital->displayText(), QStringLiteral("01 : 30"));
}

// The clock opens at 500 x 450 times the interface scale, its header 50 pixels high times it,
// and follows a later change of the scale.
void TestMainWindowClassroomTools::teachingClockFollowsTheInterfaceScale()
{
    MainWindowRig::prepareSettings(false);
    // Set before the window opens, so the first pass of the loop below measures a clock that was
    // created at 1.5 and not one that was resized to it.
    Settings::instance()->uiScale = 1.5;
    Settings::instance()->scaleChangeFactor = 1.5;
    QVERIFY(MainWindowRig::open(m_window));
    tapTile(1, QStringLiteral("Subjects\n "), QStringLiteral("Teaching Clock"));
    TeachingClock *clock = nullptr;
    QTRY_VERIFY((clock = m_window->findChild<TeachingClock *>()) && clock->isVisible());
    auto *header = clock->findChild<QWidget *>(QStringLiteral("header"));
    auto *analog = clock->findChild<TeachingClockAnalog *>(QStringLiteral("analogClock"));
    QVERIFY(header && analog);
    // At 1.5 the clock is 750 x 675, its header 75 high and the face 382 wide, as 382.5 is cut
    // down to an int. At 1.0 the numbers are 500 x 450, 50 and 255, and at 2.0 they are 1000 x
    // 900, 100 and 510. The order covers both shrinking and growing.
    for (double scale : {1.5, 1.0, 2.0}) {
        // Skipped on the first pass, where the scale is already 1.5.
        if (scale != Settings::instance()->uiScale)
            setInterfaceScale(scale);
        QTRY_COMPARE(clock->size(), QSize(int(500 * scale), int(450 * scale)));
        QTRY_COMPARE(header->height(), int(50 * scale));
        QCOMPARE(analog->width(), int(255 * scale));
    }
    // Scales the interface back while the window still exists; cleanup only writes the two
    // settings.
    setInterfaceScale(1.0);
}

void TestMainWindowClassroomTools::calculatorFromItsTileCopiesItsResult()
{
    openTouchWindow();
    tapTile(1, QStringLiteral("Subjects\n "), QStringLiteral("Calculator"));
    Calculator *calculator = nullptr;
    QTRY_VERIFY((calculator = m_window->findChild<Calculator *>()) && calculator->isVisible());

    // The keys spell 2 + 3 × 4 =. The expected 14 holds only if the multiplication binds tighter;
    // working from left to right would give 20.
    for (const char *key :
         {"button2", "buttonPlus", "button3", "buttonMultiple", "button4", "buttonEqual"})
        MainWindowRig::click(calculator->findChild<CustomWidget *>(QLatin1String(key)));
    QCOMPARE(calculator->findChild<QLabel *>(QStringLiteral("screenLabel"))->text(),
             QStringLiteral("14"));

    BDocument *document = m_window->documents()->document();
    BPage *page = document->currentPage();
    // Both counts are taken just before the copy, so the checks measure what the copy adds and do
    // not depend on what the page or the undo history already held.
    const int objects = page->objectList().size();
    const int steps = document->undoStack()->count();
    MainWindowRig::click(calculator->findChild<CustomWidget *>(QStringLiteral("buttonAddToScene")));

    QTRY_COMPARE(page->objectList().size(), objects + 1);
    // The new object is expected at the end of the list. The cast gives null for an object of
    // another kind, which the next line catches before the text is read.
    auto *text = dynamic_cast<BText *>(page->objectList().last());
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), QStringLiteral("14"));
    GraphicsView *view = m_window->boardView();
    // The middle of what the view shows, translated to board coordinates. The centre of the text
    // may lie up to one unit from it, which leaves room for rounding to whole pixels.
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    QVERIFY(QLineF(text->sceneBoundingRect().center(), centre).length() <= 1.0);
    QCOMPARE(document->undoStack()->count(), steps + 1);
    // The calculator keeps its result for the next copy.
    QVERIFY(calculator->isVisible());
    QCOMPARE(calculator->displayText(), QStringLiteral("14"));
}

void TestMainWindowClassroomTools::calculatorCopyKeyIsAKeyOfItsGrid_data()
{
    // The calculator is opened once from each interface, and the same geometry and look are
    // demanded of both.
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch") << false;
    QTest::newRow("classic") << true;
}

// "Copy to document" is a key of the calculator like the others: as wide as the key grid under
// its last row, as tall as a key, with the keys' face and corners and its caption whole, and
// it still copies the display.
void TestMainWindowClassroomTools::calculatorCopyKeyIsAKeyOfItsGrid()
{
    QFETCH(bool, classic);
    if (classic) {
        MainWindowRig::prepareSettings(true);
        QVERIFY(MainWindowRig::open(m_window));
        ClassicMenu *bar = m_window->classicBar();
        CustomWidget *entry = bar->item(QStringLiteral("Math Tools"));
        QVERIFY(entry);
        if (!entry->isVisible()) {
            MainWindowRig::clickThroughWindow(bar->item(QStringLiteral("More...")));
            QTRY_VERIFY(entry->isVisible());
            ClassicBarRig::revealInMoreRow(bar, entry);
        }
        MainWindowRig::clickThroughWindow(entry);
        CustomWidget *panel = bar->panel(ClassicMenu::MathPanel);
        QTRY_VERIFY(panel->isVisible());
        MainWindowRig::clickThroughWindow(
                panel->findChild<CustomWidget *>(QStringLiteral("Calculator")));
    } else {
        openTouchWindow();
        tapTile(1, QStringLiteral("Subjects\n "), QStringLiteral("Calculator"));
    }
    Calculator *calculator = nullptr;
    QTRY_VERIFY((calculator = m_window->findChild<Calculator *>()) && calculator->isVisible());
    // Gives null for a name that does not exist, so the three keys are checked together before any
    // geometry is read.
    const auto key = [calculator](const char *name) {
        return calculator->findChild<CustomWidget *>(QLatin1String(name));
    };
    CustomWidget *copy = key("buttonAddToScene");
    CustomWidget *first = key("buttonMC");
    CustomWidget *last = key("buttonMminus");
    QVERIFY(copy && first && last);
    // QRect::right() is the last column inside the rectangle, hence the + 1. With the first key at
    // x = 10 and the last one ending at column 209, the copy key must be 200 wide. The wait gives
    // the layout time to settle, and the plain comparisons after it rely on that.
    QTRY_COMPARE(copy->width(), last->geometry().right() - first->x() + 1);
    QCOMPARE(copy->x(), first->x());
    QCOMPARE(copy->height(), first->height());
    // Geometry is relative to the parent, so only widgets with the same parent as the copy key can
    // be compared with it; the others are passed over.
    for (CustomWidget *other : calculator->findChildren<CustomWidget *>()) {
        if (other->parentWidget() != copy->parentWidget() || other == copy)
            continue;
        QVERIFY2(!other->geometry().intersects(copy->geometry()), qPrintable(other->objectName()));
        // bottom() is the last row inside a key, so a key whose bottom is 99 may stand directly
        // above a copy key at y = 100.
        QVERIFY2(other->geometry().bottom() < copy->y(), qPrintable(other->objectName()));
    }
    // The caption has to be narrower than the key in the key's own font, or part of it would be
    // cut off.
    QVERIFY(QFontMetrics(copy->getTextFont()).horizontalAdvance(copy->text()) < copy->width());

    // The keys' face: the same colour at the rounded corner and beside the left edge.
    const QImage copyLook = copy->grab().toImage();
    const QImage keyLook = first->grab().toImage();
    // Two points sit in the top left corner, where rounding shows, and the third lies 4 pixels in
    // from the left edge at half height. The same points are read from both pictures, which works
    // because the keys are equally tall.
    for (const QPoint &at : {QPoint(0, 0), QPoint(1, 1), QPoint(4, first->height() / 2)}) {
        const QColor a = copyLook.pixelColor(at);
        const QColor b = keyLook.pixelColor(at);
        // Small differences in smoothing are allowed: up to 16 steps for each colour channel and
        // 32 for alpha. A red of 200 beside 216 passes, while 200 beside 217 fails.
        QVERIFY2(qAbs(a.red() - b.red()) <= 16 && qAbs(a.green() - b.green()) <= 16
                         && qAbs(a.blue() - b.blue()) <= 16 && qAbs(a.alpha() - b.alpha()) <= 32,
                 qPrintable(QStringLiteral("at %1,%2: %3 beside a key's %4")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(a.name(QColor::HexArgb), b.name(QColor::HexArgb))));
    }

    BPage *page = m_window->documents()->document()->currentPage();
    const int objects = page->objectList().size();
    MainWindowRig::click(copy);
    QTRY_COMPARE(page->objectList().size(), objects + 1);
}

// The copied result, saved and read back, stands where the board showed it.
void TestMainWindowClassroomTools::calculatorResultIsSavedWhereItStands()
{
    openTouchWindow();
    tapTile(1, QStringLiteral("Subjects\n "), QStringLiteral("Calculator"));
    Calculator *calculator = nullptr;
    QTRY_VERIFY((calculator = m_window->findChild<Calculator *>()) && calculator->isVisible());
    for (const char *key : {"button7", "buttonMultiple", "button2", "buttonEqual"})
        MainWindowRig::click(calculator->findChild<CustomWidget *>(QLatin1String(key)));
    BPage *page = m_window->documents()->document()->currentPage();
    const int objects = page->objectList().size();
    MainWindowRig::click(calculator->findChild<CustomWidget *>(QStringLiteral("buttonAddToScene")));
    QTRY_COMPARE(page->objectList().size(), objects + 1);
    auto *text = dynamic_cast<BText *>(page->objectList().last());
    QVERIFY(text);
    const QPointF shownAt = text->sceneBoundingRect().topLeft();
    // A text standing at (0, 0) would make the last comparison worthless, since a position lost in
    // the file could come back as the same point.
    QVERIFY(!shownAt.isNull());

    const QString file = TestEnvironment::current()->tempBase() + QStringLiteral("/sum.tavrin");
    // Hands over the file name as an accepted save dialog would, so no dialog has to be operated
    // here.
    m_window->saveFileDialogAccepted(file);
    QTRY_VERIFY(QFileInfo::exists(file));
    // Where it stands on the board is not changed by the save.
    QCOMPARE(text->sceneBoundingRect().topLeft(), shownAt);

    // A second document, apart from the one on the window, so what is compared below can only have
    // come from the file. It is declared ahead of the reader and therefore outlives it.
    BDocument saved(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&saved);
    QVERIFY(reader.load(file, QString(), true));
    // The loop keeps the last text it meets; the null start value tells that the file held none.
    BText *read = nullptr;
    for (BObject *object : saved.currentPage()->objects()) {
        if (auto *candidate = dynamic_cast<BText *>(object))
            read = candidate;
    }
    QVERIFY(read);
    QCOMPARE(read->toPlainText(), QStringLiteral("14"));
    QCOMPARE(read->sceneBoundingRect().topLeft(), shownAt);
}

// The timer's play button at 00:00:00 counts up, without opening its settings.
void TestMainWindowClassroomTools::timerPlayedAtZeroCountsUp()
{
    openTouchWindow();
    tapTile(2, QStringLiteral("Presentation\nTools"), QStringLiteral("Timer"));
    Timer *timer = nullptr;
    QTRY_VERIFY((timer = m_window->findChild<Timer *>()) && timer->isVisible());
    // Play must be pressed at zero, because that is the case under test.
    QCOMPARE(timer->getCurrentTime(), 0);
    MainWindowRig::click(timer->findChild<CustomWidget *>(QStringLiteral("buttonStart")));
    QVERIFY(!timer->isEditing());
    QVERIFY(timer->isRunning());
    // At least 1, not exactly 1, as a slow poll may first look when the count is already further
    // on. Ten seconds leave room for a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(timer->getCurrentTime() >= 1, 10000);
    MainWindowRig::click(timer->findChild<CustomWidget *>(QStringLiteral("buttonStop")));
    QVERIFY(!timer->isRunning());
}

void TestMainWindowClassroomTools::calculatorCopiesToTheShownPartOfAZoomedBoard_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch panel tile") << false;
    QTest::newRow("classic bar") << true;
}

void TestMainWindowClassroomTools::calculatorCopiesToTheShownPartOfAZoomedBoard()
{
    QFETCH(bool, classic);
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    // The board is zoomed to twice its size around (1200, 900) before the calculator opens. A copy
    // placed at the middle of the page or at unzoomed coordinates would then land visibly
    // elsewhere.
    QVERIFY(BoardZoom::zoomAndCentre(m_window.get(), 2.0, QPointF(1200, 900)));
    if (classic)
        ClassicBarRig::clickRowItem(m_window->classicBar(), QStringLiteral("Math Tools"),
                                    ClassicMenu::MathPanel, QStringLiteral("Calculator"));
    else
        tapTile(1, QStringLiteral("Subjects\n "), QStringLiteral("Calculator"));
    Calculator *calculator = nullptr;
    QTRY_VERIFY((calculator = m_window->findChild<Calculator *>()) && calculator->isVisible());
    // 6 × 7 = 42, a result that the other calculator tests do not produce.
    for (const char *key : {"button6", "buttonMultiple", "button7", "buttonEqual"})
        MainWindowRig::click(calculator->findChild<CustomWidget *>(QLatin1String(key)));

    BPage *page = m_window->documents()->document()->currentPage();
    const int objects = page->objectList().size();
    MainWindowRig::click(calculator->findChild<CustomWidget *>(QStringLiteral("buttonAddToScene")));
    QTRY_COMPARE(page->objectList().size(), objects + 1);
    auto *text = dynamic_cast<BText *>(page->objectList().last());
    QVERIFY(text);
    QCOMPARE(text->toPlainText(), QStringLiteral("42"));
    const QPointF middle = text->sceneBoundingRect().center();
    // Measured against the fixed board point and not against the view's own mapping, so an error
    // in that mapping cannot hide itself. On failure the message gives the centre that was found.
    QVERIFY2(QLineF(middle, QPointF(1200, 900)).length() <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(middle.x()).arg(middle.y())));
}

TAVRIN_TEST_MAIN(TestMainWindowClassroomTools)
#include "tst_mainwindow_classroomtools.moc"
