/*
 * Checks command-line actions at three levels: the queue of the CommandLineActions singleton run
 * against FakeBoard and signal spies, the same queue run inside a MainWindow of this process, and
 * the built program started with arguments through ProgramRun. In the first level queue() parses
 * word groups and runQueue() plays them one per tick, after which the test reads what its
 * receivers recorded or what LogCapture heard. Receivers and spies have to be connected before the
 * queue starts, since actions arrive later from the event loop. The singleton outlives the tests,
 * so its receiver and its tick length are state they share.
 */
#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/viewcontroller.h"
#include "common/logcapture.h"
#include "common/programrun.h"
#include "common/testenvironment.h"
#include "core/commandline.h"
#include "core/commandlineactions.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

namespace {
// A page scene that records the drops it is given.
class DropScene : public QGraphicsScene
{
public:
    QStringList texts;
    QList<QPointF> positions;

protected:
    // Text and position are copied out while the event is being delivered. The base class is not
    // called, so no item in the scene gets the drop.
    void dropEvent(QGraphicsSceneDragDropEvent *event) override
    {
        texts.append(event->mimeData()->text());
        positions.append(event->scenePos());
    }
};

// A board of a fixed number of pages.
class FakeBoard : public CommandLineActions::Board
{
public:
    int pageCount() const override { return pages; }
    // Stores the index unchecked, so an index outside the pages would show up in current and fail
    // the comparison there.
    void setCurrentPage(int index) override { current = index; }
    QGraphicsScene *currentScene() const override { return scene; }
    bool addShape(int tool, const QRectF &rect, const QString &hyperlink) override
    {
        shapes.append({tool, rect, hyperlink});
        return true;
    }

    // One addShape() call as it arrived, kept in call order in shapes.
    struct Shape
    {
        int tool;
        QRectF rect;
        QString hyperlink;
    };
    // With four pages the numbers 1 to 4 are valid and map to the indexes 0 to 3.
    int pages = 4;
    // Keeps -1 until setCurrentPage() is called; the refused page numbers are recognised by it.
    int current = -1;
    // Not owned: a test points it at a scene on its own stack.
    QGraphicsScene *scene = nullptr;
    QList<Shape> shapes;
};
} // namespace

// Running the queued command-line actions: each reaches the window, the board or the tool
// state, one after another, and refused groups never run.
class TestCommandLineActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void setPageChecksTheRange_data();
    void setPageChecksTheRange();
    void addFileDropsOrInserts();
    void shapesCarryTheirLink();
    void shapesShowOnTheBoard_data();
    void shapesShowOnTheBoard();
    void requestsReachTheirReceivers();
    void queueRunsInOrderAndStops();
    void loadThenSetPage();
    void refusedGroupsAndQuietQuit();
    void fileIsOpenedWhereverItStands_data();
    void fileIsOpenedWhereverItStands();
    void withoutADisplay_data();
    void withoutADisplay();

private:
    static void queue(const QList<QStringList> &groups);
    static void runQueue();
};

// Set once for the whole suite, so a test that needs another interval has to put 20 back when it
// is done.
void TestCommandLineActions::initTestCase()
{
    // Quick ticks keep the suite short; the order of actions does not depend on them.
    CommandLineActions::instance()->interval = 20;
}

// Runs after each test function and each data row, failed ones too. The boards given to
// connectReceivers() are locals of the tests, so the singleton gets null before the next test
// starts.
void TestCommandLineActions::cleanup()
{
    CommandLineActions::instance()->connectReceivers(nullptr);
}

// Each inner list is one action: its name first, then its arguments. A refused group marks the
// test as failed, but QVERIFY returns from this helper alone, so the caller still goes on with
// what was queued before it.
void TestCommandLineActions::queue(const QList<QStringList> &groups)
{
    for (const QStringList &words : groups)
        QVERIFY(CommandLineActions::instance()->parseAction(words));
}

// Starts the queue and keeps the event loop turning until no action is left, for ten seconds at
// most. At the usual interval of 20 the closing wait adds 40 ms.
void TestCommandLineActions::runQueue()
{
    CommandLineActions *actions = CommandLineActions::instance();
    actions->executeActions();
    QVERIFY(QTest::qWaitFor([actions]() { return actions->queuedActions().isEmpty(); }, 10000));
    // The last action's own events (drops, loads) are delivered too.
    QTest::qWait(actions->interval * 2);
}

// The page is counted from one as a user types it, current from zero as the board takes it: "3"
// gives 2. Refused rows expect the -1 that FakeBoard starts with.
void TestCommandLineActions::setPageChecksTheRange_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("warning");
    const QString outside
            = QStringLiteral("Warning: action set page error - page number is not within range ");
    QTest::newRow("third") << "3" << 2 << QString();
    QTest::newRow("last") << "4" << 3 << QString();
    QTest::newRow("zero") << "0" << -1 << outside + QStringLiteral("0");
    QTest::newRow("one past the end") << "5" << -1 << outside + QStringLiteral("5");
    // A word that is no number is reported as page 0, so this row expects the same warning as
    // "zero".
    QTest::newRow("not a number") << "three" << -1 << outside + QStringLiteral("0");
}

void TestCommandLineActions::setPageChecksTheRange()
{
    QFETCH(QString, page);
    QFETCH(int, current);
    QFETCH(QString, warning);
    FakeBoard board;
    CommandLineActions::instance()->connectReceivers(&board);
    // Stands before queue(), so messages from parsing are captured as well as those from running.
    LogCapture log;
    queue({{QStringLiteral("setpage"), page}});
    runQueue();
    QCOMPARE(board.current, current);
    // Rows without a warning text check the index alone; they do not claim that the log stays
    // silent.
    if (!warning.isEmpty())
        QVERIFY2(log.contains(warning), qPrintable(log.lines.join('\n')));
}

void TestCommandLineActions::addFileDropsOrInserts()
{
    DropScene scene;
    FakeBoard board;
    board.scene = &scene;
    CommandLineActions *actions = CommandLineActions::instance();
    actions->connectReceivers(&board);
    QSignalSpy inserted(actions, &CommandLineActions::addFileItem);

    // The same file in both forms, so one drop and one signal show that neither form takes both
    // ways.
    queue({{"add_file", "file:///home/teacher/map.png", "10x20"},
           {"add_file", "/home/teacher/map.png", "10.6x20.2"}});
    runQueue();

    QCOMPARE(scene.texts, QStringList{"file:///home/teacher/map.png"});
    QCOMPARE(scene.positions, QList<QPointF>{QPointF(10, 20)});
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).toString(), QStringLiteral("/home/teacher/map.png"));
    // The position is rounded to the nearest pixel: 10.6x20.2 becomes 11,20, where cutting off the
    // fraction would give 10,20.
    QCOMPARE(inserted.at(0).at(1).toPoint(), QPoint(11, 20));
}

void TestCommandLineActions::shapesCarryTheirLink()
{
    FakeBoard board;
    CommandLineActions::instance()->connectReceivers(&board);
    // The geometry reads x, y, then width and height after the underscore: 100x100_50x50 is a 50
    // by 50 box at 100,100. The second group leaves out the link, the third also the size.
    queue({{"add_circle", "100x100_50x50", "example.org"},
           {"add_square", "1x2_3x4"},
           {"add_ellipse", "100x100"}});
    runQueue();
    QCOMPARE(board.shapes.size(), 3);
    QCOMPARE(board.shapes.at(0).tool, int(ToolSelection::T_SHAPE_CIRCLE));
    QCOMPARE(board.shapes.at(0).rect, QRectF(100, 100, 50, 50));
    // A bare host name becomes a link the browser can open.
    QCOMPARE(board.shapes.at(0).hyperlink, QStringLiteral("http://example.org"));
    QCOMPARE(board.shapes.at(1).tool, int(ToolSelection::T_SHAPE_RECTANGLE));
    QCOMPARE(board.shapes.at(1).hyperlink, QString());
    QCOMPARE(board.shapes.at(2).tool, int(ToolSelection::T_SHAPE_ELLIPSE));
    // A position without a size gives no partial rectangle: the board receives a null one and the
    // 100,100 is not in it.
    QCOMPARE(board.shapes.at(2).rect, QRectF());
}

// Five rows for each of three actions, fifteen in all. Four of the five give no usable place,
// either because the geometry is missing, incomplete or unreadable or because it lies far outside
// the page, and the shape must still come into view.
void TestCommandLineActions::shapesShowOnTheBoard_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("arguments");
    // The rectangle the shape must cover exactly; null where only "visible and in view" holds.
    QTest::addColumn<QRectF>("exact");
    const QStringList actions = {"add_circle", "add_square", "add_ellipse"};
    for (const QString &action : actions) {
        // Names the row after the action and the case, such as "add_circle alone", and returns it
        // so that the columns can be streamed in.
        const auto row = [&action](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(action + QLatin1String(what)));
        };
        row(" alone") << action << QStringList() << QRectF();
        row(" without a size") << action << QStringList{"100x100"} << QRectF();
        row(" with a broken size") << action << QStringList{"150x120_wide"} << QRectF();
        row(" far off the page") << action << QStringList{"-90000x-90000_80x80"} << QRectF();
        row(" as asked") << action << QStringList{"100x100_80x80"} << QRectF(100, 100, 80, 80);
    }
}

// "--action add_square" and its kin as a script gives them to the running board: each adds
// one shape a teacher can see, in the part of the page shown.
void TestCommandLineActions::shapesShowOnTheBoard()
{
    QFETCH(QString, action);
    QFETCH(QStringList, arguments);
    QFETCH(QRectF, exact);
    MainWindow window;
    window.showNormal();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kConditionDeadlineMs));
    BPage *page = window.documents()->document()->currentPage();
    // The page may hold objects already, so the test compares with this count and not with one.
    const int before = page->objects().size();

    // The words go in as the flat list a command line holds, and the window's processCommandLine()
    // sets them going, in place of queue() and runQueue().
    CommandLine::instance()->processActions(QStringList{"--action", action} + arguments);
    window.processCommandLine();
    QTRY_COMPARE(page->objects().size(), before + 1);
    QGraphicsItem *item = page->objects().last()->graphicsItem();
    QVERIFY(item && item->isVisible());
    const QRectF drawn = item->sceneBoundingRect();
    GraphicsView *view = ViewController::getInstance()->view();
    // mapToScene() of a rectangle yields a polygon; its bounding box is the part of the scene now
    // in view, in the same coordinates as drawn.
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    // At least 40 units each way, so that a shape whose size was missing or broken does not pass
    // as a mere dot.
    QVERIFY2(drawn.width() >= 40 && drawn.height() >= 40,
             qPrintable(QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height())));
    QVERIFY2(shown.contains(drawn), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(drawn.x())
                                                       .arg(drawn.y())
                                                       .arg(drawn.width())
                                                       .arg(drawn.height())));
    // Null for the rows that name no usable geometry; they end with the checks above.
    if (!exact.isNull()) {
        // The pen's width stands outside the outline.
        QVERIFY(drawn.contains(exact));
        // For 100,100 80x80 the drawn box must hold that square and stay inside 90,90 100x100,
        // which leaves ten units on each side for the pen.
        QVERIFY(exact.adjusted(-10, -10, 10, 10).contains(drawn));
    }
}

// No board is connected here. These requests show up as signals of CommandLineActions, Settings
// and ToolSelection, each watched by a spy set up before the queue starts.
void TestCommandLineActions::requestsReachTheirReceivers()
{
    CommandLineActions *actions = CommandLineActions::instance();
    Settings *settings = Settings::instance();
    ToolSelection *tools = ToolSelection::instance();
    QSignalSpy saveAs(actions, &CommandLineActions::saveFile);
    QSignalSpy saveDialog(settings, &Settings::save);
    QSignalSpy newDocument(settings, &Settings::newDocument);
    QSignalSpy desktop(settings, &Settings::switchToDesktopMode);
    QSignalSpy board(settings, &Settings::switchToAppMode);
    QSignalSpy background(tools, &ToolSelection::sceneBgChanged);
    QSignalSpy ocr(tools, &ToolSelection::showImageOcr);
    QSignalSpy exchange(tools, &ToolSelection::showFileExchange);

    // "save" with a path emits saveFile, while a bare "save" goes to Settings::save, so each of
    // the two spies must count one call. A bare "widgetTool" opens nothing and leaves a warning.
    queue({{"save", "/tmp/lesson.tavrin"},
           {"save"},
           {"close"},
           {"desktopMode"},
           {"applicationMode"},
           {"backgroundColor", "255.128.0"},
           {"widgetTool", "imageOcr"},
           {"widgetTool"}});
    LogCapture log;
    runQueue();

    QCOMPARE(saveAs.count(), 1);
    QCOMPARE(saveAs.at(0).at(0).toString(), QStringLiteral("/tmp/lesson.tavrin"));
    QCOMPARE(saveDialog.count(), 1);
    QCOMPARE(newDocument.count(), 1);
    QCOMPARE(desktop.count(), 1);
    QCOMPARE(board.count(), 1);
    QCOMPARE(background.count(), 1);
    // The three parts of 255.128.0 are red, green and blue, separated by dots.
    QCOMPARE(tools->pageBackground().color, QColor(255, 128, 0));
    QCOMPARE(ocr.count(), 1);
    QCOMPARE(exchange.count(), 0);
    QVERIFY(log.contains(QStringLiteral("Warning: tool widget action type none.")));
}

void TestCommandLineActions::queueRunsInOrderAndStops()
{
    queue({{"widgetTool"}, {"mathTool"}, {"miniTool"}});
    LogCapture log;
    runQueue();
    QStringList executed;
    for (const QString &line : log.lines) {
        // The prefix is 18 characters long with its closing space, so mid(18) leaves the bare
        // action name.
        if (line.startsWith(QStringLiteral("Executing action: ")))
            executed.append(line.mid(18));
    }
    QCOMPARE(executed, (QStringList{"widgetTool", "mathTool", "miniTool"}));
    // Waited for separately, because runQueue() goes by the empty queue and not by this message.
    QVERIFY(QTest::qWaitFor(
            [&log]() { return log.contains(QStringLiteral("No action left to execute")); }, 5000));
}

void TestCommandLineActions::loadThenSetPage()
{
    MainWindow window;
    BDocument *document = window.documents()->document();
    // Filled up to five pages and not by a fixed number, whatever the new document starts with.
    while (document->pageCount() < 5)
        document->addPage(QString(), QString());
    const QString file = TestEnvironment::current()->tempBase() + QStringLiteral("/five.tavrin");
    window.documents()->save(file, BDocumentManager::TavrinFormat, QString());
    // The document counts as unmodified when newDocument() replaces it.
    window.documents()->setDocumentModified(false);
    window.newDocument();
    // The same BDocument object is emptied here and filled again by the load, so the pointer
    // serves for the whole test.
    QCOMPARE(document->pageCount(), 1);

    CommandLineActions *actions = CommandLineActions::instance();
    // Half a second between ticks for the load, instead of the suite's 20 ms.
    actions->interval = 500;
    queue({{"load", file}, {"setpage", "3"}});
    // Connected before the window starts the queue, or the load's signal could be missed.
    QSignalSpy loaded(window.documents(), &BDocumentManager::fileLoaded);
    LogCapture log;
    window.processCommandLine();
    // Loading walks through the pages; only the page chosen after the load counts.
    QVERIFY(QTest::qWaitFor(
            [&]() { return !loaded.isEmpty() && document->currentPageIndex() == 2; }, 10000));
    actions->interval = 20;

    QCOMPARE(loaded.count(), 1);
    QCOMPARE(document->pageCount(), 5);
    // The page is chosen only after the load has put the document on the board.
    const int loadedAt
            = log.lines.indexOf(QRegularExpression(QStringLiteral("file loaded - 5 page.*")));
    const int pageAt = log.lines.indexOf(QStringLiteral("Executing action: setpage"));
    // indexOf() gives -1 for a line that is not there; without this check a missing load line
    // would let the comparison below pass.
    QVERIFY(loadedAt >= 0);
    QVERIFY(pageAt > loadedAt);

    // A shape lands on the page now shown, carrying its link.
    BPage *page = document->currentPage();
    const int objects = page->objects().size();
    queue({{"add_circle", "100x100_50x50", "example.org"}});
    runQueue();
    QCOMPARE(page->objects().size(), objects + 1);
    QCOMPARE(page->objects().last()->hyperlink(), QStringLiteral("http://example.org"));
}

// Three groups with bad arguments stand before a good one. Each must leave its error in the log,
// and quitsilent must still run and end the program with exit code 0.
void TestCommandLineActions::refusedGroupsAndQuietQuit()
{
    ProgramRun run;
    const QStringList arguments
            = {"--action", "mathTool",   "ruler", "--action", "backgroundColor", "300.0.0",
               "--action", "widgetTool", "clock", "--action", "quitsilent"};
    QCOMPARE(run.run(arguments), 0);
    const QString log
            = ProgramRun::readText(run.userFolder() + QStringLiteral("ulvek-current.log"));
    QVERIFY2(log.contains(QStringLiteral("Error: tool not supported: ruler")), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("Error: color components has invalid range 300.0.0")));
    QVERIFY(log.contains(QStringLiteral("Error: widget tool not supported: clock")));
    QVERIFY(log.contains(QStringLiteral("Executing action: quitsilent")));
    QVERIFY(!log.contains(QStringLiteral("Executing action: mathTool")));
    QVERIFY(!log.contains(QStringLiteral("Executing action: backgroundColor")));
}

// The two lists are put before and after the lesson's path on the command line.
void TestCommandLineActions::fileIsOpenedWhereverItStands_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("alone") << QStringList() << QStringList();
    QTest::newRow("after an option") << QStringList{"--log=2"} << QStringList();
    // 3128 is a bare word just as the path is, but it belongs to --proxy-port and must not be
    // taken for the file.
    QTest::newRow("between options")
            << QStringList{"--log=2"} << QStringList{"--proxy-port", "3128"};
    QTest::newRow("before an option") << QStringList() << QStringList{"--log=2"};
}

void TestCommandLineActions::fileIsOpenedWhereverItStands()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    ProgramRun run;
    const QString lesson = QDir(run.documentsBase()).filePath(QStringLiteral("given.tavrin"));
    // QFile::copy() creates no folders, so the documents folder has to exist first.
    QVERIFY(QDir().mkpath(run.documentsBase()));
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/older-lesson.tavrin"), lesson));
    QVERIFY(run.start(before + QStringList{lesson} + after));
    const QString log = run.userFolder() + QStringLiteral("ulvek-current.log");
    // The load happens in the other process, so the log is polled for its message; on a timeout
    // the log's text becomes the failure message.
    QVERIFY2(ProgramRun::waitForText(log, QStringLiteral("file loaded -")),
             qPrintable(ProgramRun::readText(log)));
    QVERIFY(ProgramRun::readText(log).contains(lesson));
    run.terminate();
    QVERIFY(run.waitForFinished());
}

// Help and version must succeed with no display at all; opening a lesson needs one and must end
// with exit code 1 and a reason.
void TestCommandLineActions::withoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("--proxy-address");
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("Application version: ");
    QTest::newRow("a lesson") << QStringList{"--log=2", "x.tavrin"} << 1
                              << QStringLiteral("no display could be opened");
}

// Over ssh or with a wrong DISPLAY the program says what is missing, or prints the help and
// version it was asked for, and ends; the window system never aborts it.
void TestCommandLineActions::withoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    ProgramRun run;
    // Without these two variables the choice of window system falls to DISPLAY, which is then set
    // to a number from 60000 to 64999.
    run.environment().remove(QStringLiteral("QT_QPA_PLATFORM"));
    run.environment().remove(QStringLiteral("WAYLAND_DISPLAY"));
    // No X server answers on a socket that is not there.
    run.environment().insert(
            QStringLiteral("DISPLAY"),
            QStringLiteral(":%1").arg(60000 + QRandomGenerator::global()->bounded(5000)));
    QCOMPARE(run.run(arguments), exitCode);
    QVERIFY2(run.output().contains(said), qPrintable(run.output()));
    // These words head the program's crash report, so their absence shows that it ended by itself
    // and was not aborted.
    QVERIFY2(!run.output().contains(QStringLiteral("Crash detected")), qPrintable(run.output()));
}

TAVRIN_TEST_MAIN(TestCommandLineActions)
#include "tst_commandlineactions.moc"
