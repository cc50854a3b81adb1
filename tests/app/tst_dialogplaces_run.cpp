// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/editmenu.h"
#include "board/editmenuentry.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "common/virtualscreen.h"
#include "core/settings.h"
#include "hyperlinkeditor/edithyperlink.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "objects/tableconfig.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "ui/classic/classicmenu.h"
#include "ui/touch/moderndialoghome.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenunavigation.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"
#include "widgets/dialogs/saveimagedialog.h"

#include <QCursor>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <functional>

namespace {
// The measured window and the run's screen share this size, so points taken in one fit the other.
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 900;
// A stroke near the top-left, so that the frame and its button column stand alike on the small
// screen the layout is measured on and on the run's screen.
const QPoint kStrokeFrom(300, 200);
// The line's middle is 400,250, the point touchHyperlink() clicks to select the stroke.
const QPoint kStrokeTo(500, 300);
} // namespace

// The real program on a virtual screen with no window manager: windows opened from the bars
// (Insert → Table, a selection's "Edit Hyperlink", Save As → Picture and the classic
// "Save Image") open centred on the program's window and clear of its bar, not at the
// screen's corner.
class TestDialogPlacesRun : public QObject
{
    Q_OBJECT
private slots:
    // Measures all the routes before any row runs, so the rows need no window of this process.
    void initTestCase();
    void windowOpensCentred_data();
    void windowOpensCentred();

private:
    // How a window is reached: the clicks in the program's window, the window's size and the
    // bar it keeps clear of, taken from the same window laid out in this process.
    struct Route
    {
        // Chooses the interface for the measuring and again for the settings the program is
        // started with.
        bool classic = false;
        QStringList arguments;
        // In the main window's coordinates. They serve as screen coordinates in the run, where
        // that window fills the screen.
        QList<QPoint> clicks;
        // A menu window the clicks open, placed to fit its screen, and where in it the last
        // click goes; none when the size is empty.
        QSize menuSize;
        // Counted from the menu's top-left corner, because the menu may stand elsewhere in the
        // run.
        QPoint inMenu;
        // Stays empty when a step of the route failed; initTestCase() goes by that.
        QSize size;
        // Stays null when the bar is not visible; a null rectangle intersects nothing.
        QRect bar;
    };
    using Steps = std::function<QWidget *(MainWindow &, Route &)>;
    // The steps click their way to one window, note the clicks in the route and return the window,
    // or null as soon as something does not appear.
    Route measure(bool classic, const Steps &steps);
    static QWidget *touchHyperlink(MainWindow &window, Route &route);
    static QWidget *touchPicture(MainWindow &window, Route &route);
    static QWidget *classicTable(MainWindow &window, Route &route);
    static QWidget *classicPicture(MainWindow &window, Route &route);
    QString makeLesson();
    // The window of the process that is not among those before and is nearest the size
    // (within a quarter of it); null when there is none.
    QRect newWindowNear(qint64 pid, const QStringList &before, const QSize &size,
                        QString *id = nullptr) const;

    VirtualScreen m_screen;
    // Filled in initTestCase() and keyed by the row names of windowOpensCentred_data(), so the two
    // sets of names must agree.
    QHash<QString, Route> m_routes;
};

namespace {
// The middle of a widget in the main window's coordinates, wherever its own window stands.
QPoint onScreen(MainWindow &window, QWidget *widget)
{
    // mapTo() works only up to a parent, so the point is taken within the widget's own window and
    // then shifted by the distance between the two windows. With a dialog at 400,300, the main
    // window at 0,0 and a middle of 20,10 in the dialog, the result is 420,310.
    return widget->mapTo(widget->window(), widget->rect().center())
           + widget->window()->geometry().topLeft() - window.geometry().topLeft();
}

// Clicks a widget as the pointer would and notes where for the run.
bool press(MainWindow &window, QWidget *widget, QList<QPoint> &clicks)
{
    // A missing or hidden widget gives false and leaves no click behind, so callers can pass a
    // failed lookup straight in.
    if (!widget || !widget->isVisible())
        return false;
    // Noted before the click, which may hide or move the widget.
    clicks << onScreen(window, widget);
    QWidget *top = widget->window();
    const QPoint at = widget->mapTo(top, widget->rect().center());
    // The cursor is moved along with the click, so code that asks for QCursor::pos() gets the
    // point clicked.
    QCursor::setPos(top->mapToGlobal(at));
    // Sent to the window and not to the widget, so Qt itself finds the receiver as it does for
    // real input.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    return true;
}

// Waits until a T of that name is visible below the main window; an empty name fits them all.
// Dialogs with a window of their own are found as long as they are its children. The search is
// repeated at each poll because the widget may be created late. With several visible the last one
// found counts, and at the deadline the result is null.
template<typename T>
T *shownChild(MainWindow &window, const QString &name = QString())
{
    T *found = nullptr;
    const bool shown = QTest::qWaitFor(
            [&]() {
                for (T *child : window.findChildren<T *>(name)) {
                    if (child->isVisible())
                        found = child;
                }
                return found != nullptr;
            },
            kConditionDeadlineMs);
    return shown ? found : nullptr;
}

// Turns the clicks into text such as "400,250 610,90" for the failure message.
QString clicksText(const QList<QPoint> &clicks)
{
    QStringList points;
    for (const QPoint &at : clicks)
        points << QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
    return points.join(QLatin1Char(' '));
}

// The first button with exactly this caption, shown or not, or null. The caption is compared as
// displayed, so it depends on the program's language.
ModernMenuButton *touchButton(QWidget *panel, const QString &caption)
{
    for (auto *button : panel->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == caption)
            return button;
    }
    return nullptr;
}
} // namespace

void TestDialogPlacesRun::initTestCase()
{
    QVERIFY2(QFile::exists(ProgramRun::binary()), "TAVRIN_BINARY must name the built program");
    const QString missing = VirtualScreen::missingTools();
    // Skipping here skips the whole test on a machine that lacks the tools.
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs ") + missing));
    QVERIFY(m_screen.start(kScreenWidth, kScreenHeight));
    QVERIFY(VirtualScreen::useProgramFont());

    const QString lesson = makeLesson();
    QVERIFY(!lesson.isEmpty());
    m_routes[QStringLiteral("table, classic")] = measure(true, classicTable);
    m_routes[QStringLiteral("picture, classic")] = measure(true, classicPicture);
    m_routes[QStringLiteral("picture, touch")] = measure(false, touchPicture);
    // The lesson is added after the measuring: in this process the stroke is drawn by hand, while
    // the program finds it in the file it opens.
    Route hyperlink = measure(false, touchHyperlink);
    hyperlink.arguments = QStringList{lesson};
    m_routes[QStringLiteral("hyperlink, touch")] = hyperlink;
    // A route that broke off fails here by name, and no row is then run with half of its clicks.
    for (auto route = m_routes.cbegin(); route != m_routes.cend(); ++route)
        QVERIFY2(!route->size.isEmpty(), qPrintable(route.key() + QStringLiteral(" not reached")));
}

// Draws one pen stroke in the touch interface and saves it as a lesson. An empty result means that
// the window, the stroke or the saving did not come about in time.
QString TestDialogPlacesRun::makeLesson()
{
    MainWindowRig::prepareSettings(false);
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    if (!QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs))
        return QString();
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    QWindow *surface = window.windowHandle();
    QTest::mousePress(surface, Qt::LeftButton, {}, kStrokeFrom);
    // Twenty moves of 10,5 each lead from 300,200 to 500,300, so the pen gets a path and not just
    // two ends.
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(surface, kStrokeFrom + (kStrokeTo - kStrokeFrom) * step / 20);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, kStrokeTo);
    BPage *page = window.documents()->document()->currentPage();
    // Exactly one object: had the moves been split into several strokes, the click in the middle
    // could select something else.
    if (!QTest::qWaitFor([page]() { return page->objectList().size() == 1; }, kConditionDeadlineMs))
        return QString();
    const QString lesson
            = TestEnvironment::current()->tempBase() + QStringLiteral("/places.tavrin");
    // Set up before saveFile(), so the signal is caught even if it comes during the call.
    QSignalSpy saved(&window, &MainWindow::documentSaved);
    window.saveFile(lesson);
    if (!QTest::qWaitFor([&saved]() { return saved.count() >= 1; }, kConditionDeadlineMs))
        return QString();
    window.documents()->setDocumentModified(false);
    return lesson;
}

// Lays out the main window at the run's size, lets the steps open their window and records its
// size. Settings are prepared before the window is built, since it is built for one interface or
// the other. A failure returns the route with an empty size.
TestDialogPlacesRun::Route TestDialogPlacesRun::measure(bool classic, const Steps &steps)
{
    MainWindowRig::prepareSettings(classic);
    Route route;
    route.classic = classic;
    MainWindow window;
    window.showNormal();
    window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
    if (!QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs)
        || !QTest::qWaitFor(
                [&window]() { return window.size() == QSize(kScreenWidth, kScreenHeight); },
                kConditionDeadlineMs))
        return route;
    QWidget *bar = classic ? static_cast<QWidget *>(window.classicBar())
                           : static_cast<QWidget *>(window.touchMenu()->toolsPanel());
    // onScreen() gives the bar's middle; taking off the middle of its own rectangle leaves the
    // top-left corner.
    if (bar && bar->isVisible())
        route.bar = QRect(onScreen(window, bar) - bar->rect().center(), bar->size());
    // The tool selection is shared by all windows of the process, and an earlier route may have
    // left it on Select.
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    QWidget *opened = steps(window, route);
    if (opened) {
        route.size = opened->size();
        // Closed once its size is known; the run opens its own.
        opened->close();
    }
    window.documents()->setDocumentModified(false);
    return route;
}

QWidget *TestDialogPlacesRun::classicTable(MainWindow &window, Route &route)
{
    QList<QPoint> &clicks = route.clicks;
    ClassicMenu *bar = window.classicBar();
    if (!press(window, bar->item(QStringLiteral("Insert")), clicks))
        return nullptr;
    CustomWidget *row = bar->panel(ClassicMenu::InsertPanel);
    // press() refuses hidden widgets, so the row must be on show before its entry is clicked.
    if (!QTest::qWaitFor([row]() { return row->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    if (!press(window, row->findChild<CustomWidget *>(QStringLiteral("Table")), clicks))
        return nullptr;
    return shownChild<TableConfig>(window);
}

QWidget *TestDialogPlacesRun::classicPicture(MainWindow &window, Route &route)
{
    QList<QPoint> &clicks = route.clicks;
    ClassicMenu *bar = window.classicBar();
    if (!press(window, bar->item(QStringLiteral("File")), clicks))
        return nullptr;
    CustomWidget *row = bar->panel(ClassicMenu::FilePanel);
    if (!QTest::qWaitFor([row]() { return row && row->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    if (!press(window, row->findChild<CustomWidget *>(QStringLiteral("Save Image")), clicks))
        return nullptr;
    return shownChild<SaveImageDialog>(window);
}

// Goes Home, then Save As, then Picture. Each click brings up what the next one needs, so every
// stage is awaited before it is pressed.
QWidget *TestDialogPlacesRun::touchPicture(MainWindow &window, Route &route)
{
    QList<QPoint> &clicks = route.clicks;
    ModernMenuNavigation *navigation = window.touchMenu()->navigationPanel();
    if (!press(window, touchButton(navigation, QStringLiteral("Home")), clicks))
        return nullptr;
    ModernDialogHome *home = navigation->homeDialog();
    if (!QTest::qWaitFor([home]() { return home->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    if (!press(window, home->findChild<QWidget *>(QStringLiteral("buttonSaveAs")), clicks))
        return nullptr;
    // The Picture button comes into view after the click on Save As, so shownChild() waits for it;
    // on a timeout press() gets null and the route ends.
    if (!press(window, shownChild<CustomWidget>(window, QStringLiteral("buttonSaveAsPicture")),
               clicks))
        return nullptr;
    return shownChild<SaveImageDialog>(window);
}

// Draws the stroke, selects it and goes through the selection's menu to the hyperlink editor. The
// drawing is not noted in the clicks, because the run starts with the stroke already on the page.
QWidget *TestDialogPlacesRun::touchHyperlink(MainWindow &window, Route &route)
{
    QList<QPoint> &clicks = route.clicks;
    // The same stroke as the lesson the program opens.
    QWindow *surface = window.windowHandle();
    QTest::mousePress(surface, Qt::LeftButton, {}, kStrokeFrom);
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(surface, kStrokeFrom + (kStrokeTo - kStrokeFrom) * step / 20);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, kStrokeTo);
    if (!press(window, touchButton(window.touchMenu()->toolsPanel(), QStringLiteral("Select")),
               clicks))
        return nullptr;
    // The click on the stroke must wait for the new tool; with the pen still active it would draw.
    if (!QTest::qWaitFor(
                []() {
                    return ToolSelection::instance()->currentTool() == ToolSelection::T_SELECTION;
                },
                kConditionDeadlineMs))
        return nullptr;
    // A point on the stroke itself, 400,250. It is noted by hand because press() takes widgets
    // only.
    const QPoint middle = (kStrokeFrom + kStrokeTo) / 2;
    clicks << middle;
    QTest::mouseClick(surface, Qt::LeftButton, {}, middle);
    ViewController *controller = ViewController::getInstance();
    SelectionMenu *menu = controller->selectionMenu();
    // Both are needed: the stroke alone is selected, and the menu with the button to press next is
    // visible.
    if (!QTest::qWaitFor(
                [&]() {
                    return controller->selection()->selectedObjects().size() == 1 && menu
                           && menu->isVisible();
                },
                kConditionDeadlineMs))
        return nullptr;
    if (!press(window, menu->button(QStringLiteral("buttonMore")), clicks))
        return nullptr;
    EditMenu *edit = menu->editMenu();
    if (!QTest::qWaitFor([edit]() { return edit->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    EditMenuEntry *entry = nullptr;
    for (EditMenuEntry *row : edit->entries()) {
        if (row->caption() == QLatin1String("Edit Hyperlink"))
            entry = row;
    }
    // The menu keeps to its screen, which here is smaller than the run's: the entry is found
    // in the menu wherever the run shows it.
    if (!entry)
        return nullptr;
    // Size and inner position are enough for the run to find the menu among the program's windows
    // and hit the entry in it.
    route.menuSize = edit->size();
    route.inMenu = entry->mapTo(edit, entry->rect().center());
    // The entry is clicked here to go on, but its position is thrown away: it holds for this
    // screen alone.
    QList<QPoint> unused;
    if (!press(window, entry, unused))
        return nullptr;
    EditHyperLink *editor = controller->hyperlinkEditor();
    if (!editor
        || !QTest::qWaitFor([editor]() { return editor->isVisible(); }, kConditionDeadlineMs))
        return nullptr;
    return editor;
}

void TestDialogPlacesRun::windowOpensCentred_data()
{
    QTest::addColumn<QString>("route");
    for (const char *name :
         {"table, classic", "picture, classic", "picture, touch", "hyperlink, touch"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Replays a measured route in the program, finds the window it opens by process and size, and
// compares its place with the screen's centre and the bar.
void TestDialogPlacesRun::windowOpensCentred()
{
    QFETCH(QString, route);
    const Route way = m_routes.value(route);
    ProgramRun run;
    // With startWindowed off the program's window fills the screen, which the noted clicks and the
    // expected centre rely on.
    QVERIFY(m_screen.startProgram(run,
                                  way.classic
                                          ? "[General]\nstartWindowed=false\nclassicMode=true\n"
                                          : "[General]\nstartWindowed=false\nclassicMode=false\n",
                                  way.arguments));
    const qint64 pid = run.process().processId();
    m_screen.settle(QImage());
    // The windows open before the first click; newWindowNear() passes over them, so what it finds
    // was opened by the route.
    QStringList before = m_screen.windows(pid);
    for (const QPoint &at : way.clicks)
        m_screen.clickAndSettle(at);
    bool found = true;
    // Only the hyperlink route has a menu to look for. Its last click is worked out from where the
    // menu stands now plus the entry's place in it.
    if (!way.menuSize.isEmpty()) {
        QString menu;
        QRect shown;
        found = QTest::qWaitFor(
                [&]() {
                    shown = newWindowNear(pid, before, way.menuSize, &menu);
                    return !shown.isNull();
                },
                kConditionDeadlineMs);
        // From here on the menu counts as known, so it cannot be taken for the window the route is
        // after.
        before << menu;
        if (found)
            m_screen.clickAndSettle(shown.topLeft() + way.inMenu);
    }
    QRect placed;
    // When the menu was not found the second wait is left out, as nothing could open the window.
    found = found
            && QTest::qWaitFor(
                    [&]() {
                        placed = newWindowNear(pid, before, way.size);
                        return !placed.isNull();
                    },
                    kConditionDeadlineMs);
    // Saved while the program still runs, so the picture shows what stood on the screen. Runs of
    // other characters become a dash: "table, classic" is saved as dialogplaces-table-classic.png.
    if (!found)
        m_screen.grab().save(QStringLiteral("dialogplaces-%1.png")
                                     .arg(QString(route).replace(QRegularExpression("\\W+"), "-")));
    // The program ends before the checks, which need nothing but the values already read.
    run.terminate();
    QVERIFY(run.waitForFinished());
    QVERIFY2(found, qPrintable(QStringLiteral("no window near %1 x %2 after the clicks %3; screen "
                                              "saved as dialogplaces-*.png")
                                       .arg(way.size.width())
                                       .arg(way.size.height())
                                       .arg(clicksText(way.clicks))));
    // The program's window fills the screen: the window stands at its centre.
    QRect expected(QPoint(), placed.size());
    // Built from the window's size in the run, not the measured one, so a slight difference does
    // not shift the centre. A window of 400x300 is expected at 600,300 on the 1600x900 screen.
    expected.moveCenter(QRect(0, 0, kScreenWidth, kScreenHeight).center());
    // The offsets across and down are added up: 2 and 2 still pass, 3 and 2 do not.
    QVERIFY2((placed.topLeft() - expected.topLeft()).manhattanLength() <= 4,
             qPrintable(QStringLiteral("at %1,%2, expected %3,%4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    QVERIFY2(!placed.intersects(way.bar), qPrintable(QStringLiteral("over the bar at %1,%2 %3 x %4")
                                                             .arg(way.bar.x())
                                                             .arg(way.bar.y())
                                                             .arg(way.bar.width())
                                                             .arg(way.bar.height())));
}

// Both sides must lie within a quarter of the wanted size: for 400x300 that is 300 to 500 wide and
// 225 to 375 high. Of the windows that fit, the one with the smallest gap is returned.
QRect TestDialogPlacesRun::newWindowNear(qint64 pid, const QStringList &before, const QSize &size,
                                         QString *id) const
{
    QRect nearest;
    // The differences in width and height added up: 420x310 against 400x300 gives 30.
    const auto gap = [&size](const QRect &rect) {
        return qAbs(rect.width() - size.width()) + qAbs(rect.height() - size.height());
    };
    for (const QString &window : m_screen.windows(pid)) {
        if (before.contains(window))
            continue;
        const QRect candidate = m_screen.windowGeometry(window);
        if (qAbs(candidate.width() - size.width()) <= size.width() / 4
            && qAbs(candidate.height() - size.height()) <= size.height() / 4
            && (nearest.isNull() || gap(candidate) < gap(nearest))) {
            // Rectangle and id are set together, so they belong to the same window. On equal gaps
            // the earlier one stays, and with no match id is left as it was.
            nearest = candidate;
            if (id)
                *id = window;
        }
    }
    return nearest;
}

TAVRIN_TEST_MAIN(TestDialogPlacesRun)
#include "tst_dialogplaces_run.moc"
