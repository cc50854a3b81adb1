// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/handwritingglyphs.h"
#include "common/mainwindowrig.h"
#include "common/sessiontoolsrig.h"
#include "common/sketchstrokes.h"
#include "common/testenvironment.h"
#include "core/notification.h"
#include "core/notificationwidget.h"
#include "core/ocrengineloader.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "objects/bmindmap.h"
#include "objects/chart.h"
#include "recognition/inkform/inkform.h"
#include "recognition/inkform/inkformflowchart.h"
#include "recognition/inkform/inkformpiechart.h"
#include "recognition/inkform/moderninkformdialog.h"
#include "records/toolselection.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/native/openedpackage.h"
#include "storage/native/tavrinfile.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/controls/modernmenubutton.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QUndoStack>

#include <cmath>
#include <memory>

namespace {
// The two boxes share one x range and stand one above the other: kUpper covers y 120 to 230 and
// kLower y 340 to 450, which leaves a gap of 110 scene units for the connector.
const QRectF kUpper(300, 120, 220, 110);
const QRectF kLower(300, 340, 220, 110);
} // namespace

// A flow chart sketched on the board of the real main window: the palette opened from the
// lesson-tools panel, the sketch drawn with the pointer and built with the start button, a
// shape dragged with the selection tool and given a note, and the palette closed.
class TestMainWindowInkform : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void flowChartFromASketch();
    void barChartFromASketch();
    void mindMapFromASketch();
    // A hand circle with radii from its centre, and the start: a pie chart of the sectors.
    void pieChartFromRadiiAlone_data();
    void pieChartFromRadiiAlone();
    void pieDescriptionGoesWithTheSketch_data();
    void pieDescriptionGoesWithTheSketch();

private:
    // Turns a scene point into a window pixel; the result holds only until the view scrolls or
    // zooms, so points are mapped when they are used.
    QPoint inWindow(const QPointF &scenePoint) const;
    void drawOnBoard(const QList<QPointF> &stroke);
    void dragOnBoard(const QPointF &from, const QPointF &to);
    // Casts its matches to BPath, so an object of the type that is no BPath comes back as a null
    // entry; pageObjectsOfType serves types with another class.
    QList<BPath *> objectsOfType(int type) const;
    BObjectList pageObjectsOfType(int type) const;
    void openPalette();
    CustomWidget *paletteButton(const char *name) const;
    // Asks the document again at each call and needs an open m_window.
    BPage *page() const { return m_window->documents()->document()->currentPage(); }

    // Filled by MainWindowRig::open at the start of a test and destroyed in cleanup, so no test or
    // data row sees the board or palette of the one before.
    std::unique_ptr<MainWindow> m_window;
    // A child of m_window that is deleted together with it, so it must be looked up again in each
    // test before paletteButton is used.
    ModernInkformDialog *m_palette = nullptr;
};

// Qt Test runs this once before the first test, so the engine folder is set before any window
// opens and before the digits and words of the bar chart and mind map tests have to be read.
void TestMainWindowInkform::initTestCase()
{
    // Handwriting is read by the engine plugin beside the program.
    OcrEngineLoader::setFolder(QStringLiteral(TAVRIN_PROGRAM_DIR));
}

// Runs after each test and data row, also when a failed check has left the test early.
void TestMainWindowInkform::cleanup()
{
    m_window.reset();
}

// Pointer events are sent to the top-level window, so a scene point has to pass through two
// mappings before it can be used in one.
QPoint TestMainWindowInkform::inWindow(const QPointF &scenePoint) const
{
    GraphicsView *view = m_window->boardView();
    // mapFromScene answers in viewport coordinates, so the second mapping starts from the viewport
    // and not from the view, whose frame would shift the point.
    return view->viewport()->mapTo(m_window.get(), view->mapFromScene(scenePoint));
}

// Delivers the points as one press, a move for each further point and a release at the last, which
// makes one stroke. The list must not be empty, as first() and last() need an element.
void TestMainWindowInkform::drawOnBoard(const QList<QPointF> &stroke)
{
    // The native window gets the events and Qt passes them on to the widget under the pointer, so
    // anything lying over the board would take the stroke instead.
    QWindow *surface = m_window->windowHandle();
    // The cursor is put at the first point before the press, so that code asking QCursor for the
    // position agrees with the event.
    QCursor::setPos(m_window->mapToGlobal(inWindow(stroke.first())));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, inWindow(stroke.first()));
    // Starts at 1 because the press has already delivered point 0.
    for (int i = 1; i < stroke.size(); ++i)
        QTest::mouseMove(surface, inWindow(stroke.at(i)));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, inWindow(stroke.last()));
}

// The same pointer gesture as drawing: the tool chosen at that moment decides whether it leaves
// ink or moves what is selected.
void TestMainWindowInkform::dragOnBoard(const QPointF &from, const QPointF &to)
{
    drawOnBoard(SketchStrokes::straightLine(from, to, 8));
}

QList<BPath *> TestMainWindowInkform::objectsOfType(int type) const
{
    QList<BPath *> found;
    for (BObject *object : page()->objects()) {
        if (object->objectType() == type)
            found.append(dynamic_cast<BPath *>(object));
    }
    return found;
}

// Finds a button by its object name and gives null when there is none; m_palette must have been
// set by then.
CustomWidget *TestMainWindowInkform::paletteButton(const char *name) const
{
    return m_palette->findChild<CustomWidget *>(QLatin1String(name));
}

void TestMainWindowInkform::flowChartFromASketch()
{
    // With false the window comes up with the touch interface, whose tools panel holds the Inkform
    // tile. The settings have to be in place before the window is opened.
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection *tools = ToolSelection::instance();
    // The pen is chosen before the palette opens because it is the tool that closing the palette
    // must bring back at the end.
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);

    // Lesson tools, Presentation Tools, "Inkform": the palette with the pie chart chosen.
    QWidget *presentation
            = SessionToolsRig::openPage(m_window.get(), 2, QStringLiteral("Presentation\nTools"));
    SessionItemTile *tile = SessionToolsRig::tile(presentation, QStringLiteral("Inkform"));
    QVERIFY(tile);
    MainWindowRig::click(tile);
    // The dialog may not exist yet when the click returns, so each retry looks it up again, and
    // the && keeps isVisible from being called on null.
    QTRY_VERIFY((m_palette = m_window->findChild<ModernInkformDialog *>())
                && m_palette->isVisible());
    QVERIFY(paletteButton("pieChart")->isChecked());
    QCOMPARE(tools->currentTool(), ToolSelection::T_INKFORM_PIE_CHART);
    // A tools panel still showing could lie over the board and catch the strokes that follow.
    QTRY_VERIFY(!m_window->touchMenu()->sessionToolsDialog()->isVisible());

    MainWindowRig::click(paletteButton("flowChart"));
    QCOMPARE(tools->currentTool(), ToolSelection::T_INKFORM_FLOW_CHART);
    drawOnBoard(SketchStrokes::roughRectangle(kUpper));
    drawOnBoard(SketchStrokes::roughRectangle(kLower));
    // Runs from y 236 to y 334, stopping 6 units short of either box, so the built line meets its
    // shape only if recognition joins the two.
    drawOnBoard(SketchStrokes::straightLine(QPointF(410, kUpper.bottom() + 6),
                                            QPointF(410, kLower.top() - 6)));
    // The sketch stays on the scene, not on the page, until it is built.
    QVERIFY(page()->objects().isEmpty());
    MainWindowRig::click(paletteButton("startRecognition"));

    // The shapes may appear some time after the click, so their number is polled; the checks after
    // it look once.
    QTRY_COMPARE(objectsOfType(ToolSelection::T_FLOWSHAPE_PROCESS).size(), 2);
    QCOMPARE(objectsOfType(ToolSelection::T_FLOWSHAPE_LINE).size(), 1);
    // Two boxes and one line make three, so nothing else may have come from the sketch.
    QCOMPARE(page()->objects().size(), 3);
    // objects() lists what belongs to the page, while items() also shows ink that is merely on the
    // scene. Leftover sketch strokes are therefore looked for here by their T_INKFORM group; items
    // that are no BPath cast to null and are passed over.
    QTRY_VERIFY(
            std::none_of(page()->items().cbegin(), page()->items().cend(), [](QGraphicsItem *item) {
                auto *path = dynamic_cast<BPath *>(item);
                return path && path->objectTypeGroup() == ToolSelection::T_INKFORM;
            }));
    // The order of the objects on the page is not relied on: the two are swapped below if the
    // first one lies lower.
    BPath *upper = objectsOfType(ToolSelection::T_FLOWSHAPE_PROCESS).first();
    BPath *lower = objectsOfType(ToolSelection::T_FLOWSHAPE_PROCESS).last();
    if (upper->sceneBoundingRect().top() > lower->sceneBoundingRect().top())
        std::swap(upper, lower);
    BPath *connector = objectsOfType(ToolSelection::T_FLOWSHAPE_LINE).first();
    // A lambda, since the connector's path changes when a shape is dragged; each call maps the
    // first path element to the scene anew.
    const auto start = [connector]() {
        return connector->sceneTransform().map(connector->path().elementAt(0));
    };
    // The sketched stroke began 6 units below the drawn box, so a start within 4 units of the edge
    // shows that the line was moved to the shape.
    QVERIFY(qAbs(start().y() - upper->sceneBoundingRect().bottom()) < 4);

    // The selection tool drags the lower shape beside the upper one: right side to left side.
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    Selection *frame = ViewController::getInstance()->selection();
    const QPointF lowerTop(lower->sceneBoundingRect().center().x(),
                           lower->sceneBoundingRect().top() + 10);
    // Waits longer than the double-click interval, so that the coming press is not joined with the
    // previous click into a double click; the 50 ms are a margin.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    MainWindowRig::pressOnBoard(m_window.get(), lowerTop);
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{lower});
    // The drag starts on the shape that was pressed a moment ago, so without this pause its press
    // could count as the second half of a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // The centre of the lower box moves from about (410, 395) to (770, 175). The box then covers x
    // 660 to 880 level with the upper one, whose right side is at 520, so a gap of 140 lies
    // between them.
    const QPointF inside = lower->sceneBoundingRect().center();
    dragOnBoard(inside, inside + QPointF(360, -220));
    // The connector has to leave the bottom of the upper shape for the middle of its right side,
    // about (520, 175). The position is polled because the line may be laid anew after the
    // release.
    QTRY_VERIFY(qAbs(start().x() - upper->sceneBoundingRect().right()) < 4);
    QVERIFY(qAbs(start().y() - upper->sceneBoundingRect().center().y()) < 4);

    // The selection menu's note button on the upper shape starts editing its note.
    frame->removeSelectedItems();
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(upper->sceneBoundingRect().center().x(),
                                                        upper->sceneBoundingRect().top() + 1));
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{upper});
    SelectionMenu *menu = ViewController::getInstance()->selectionMenu();
    QTRY_VERIFY(menu && menu->isVisible());
    QTRY_VERIFY(menu->button(QStringLiteral("buttonAddNote"))->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonAddNote")));
    QTRY_COMPARE(frame->selectedObjects().size(), 1);
    // After the button the selection has to hold the note in place of the shape; the cast gives
    // null for anything but a BText, and the next check then fails.
    auto *note = dynamic_cast<BText *>(frame->selectedObjects().first());
    QVERIFY(note);
    // Compared as QObject pointers because QCOMPARE wants both sides to have the same type.
    QCOMPARE(InkformFlowChart::note(upper), static_cast<QObject *>(note));
    QTRY_VERIFY(frame->isEditTextMode());

    // Close brings back the tool in use when the palette opened.
    MainWindowRig::click(paletteButton("buttonClose"));
    QCOMPARE(tools->currentTool(), ToolSelection::T_PEN_PEN);
    QTRY_VERIFY(!m_palette->isVisible());
}

// Draws a bar chart with written numbers and expects a single chart object whose values come from
// the handwriting.
void TestMainWindowInkform::barChartFromASketch()
{
    MainWindowRig::prepareSettings(false);
    Settings::instance()->hrLanguage.clear();
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);

    QWidget *presentation
            = SessionToolsRig::openPage(m_window.get(), 2, QStringLiteral("Presentation\nTools"));
    SessionItemTile *tile = SessionToolsRig::tile(presentation, QStringLiteral("Inkform"));
    QVERIFY(tile);
    MainWindowRig::click(tile);
    QTRY_VERIFY((m_palette = m_window->findChild<ModernInkformDialog *>())
                && m_palette->isVisible());
    QTRY_VERIFY(!m_window->touchMenu()->sessionToolsDialog()->isVisible());
    MainWindowRig::click(paletteButton("barChart"));
    QCOMPARE(tools->currentTool(), ToolSelection::T_INKFORM_BAR_CHART);

    // A base line, three bars and a number over each, as a hand draws them.
    drawOnBoard(SketchStrokes::straightLine(QPointF(200, 500), QPointF(600, 504), 40));
    const QList<double> bars{280, 400, 520};
    // The bars start on the base line at 502 and rise to 360, 142 units each. Being equally high,
    // they cannot account for values such as 4, 2 and 5; those have to be read from the digits.
    for (const double x : bars)
        drawOnBoard(SketchStrokes::straightLine(QPointF(x, 502), QPointF(x + 2, 360), 24));
    const QStringList digits{QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("5")};
    for (int i = 0; i < bars.size(); ++i) {
        HandwritingGlyphs::Hand hand;
        hand.height = 36;
        // The digit starts at y 315, which is 45 above the bar tops at 360, so with a height of 36
        // it fits over its bar. Starting 10 left of the bar's x keeps it near its own bar, as the
        // bars are 120 apart.
        hand.origin = QPointF(bars.at(i) - 10, 315);
        // A character can take several strokes; drawing them one by one lifts the pointer between
        // them.
        for (const HandwritingGlyphs::Stroke &stroke : HandwritingGlyphs::write(digits.at(i), hand))
            drawOnBoard(stroke);
    }
    QVERIFY(page()->objects().isEmpty());
    MainWindowRig::click(paletteButton("startRecognition"));

    // Collects the charts afresh at each call, so it can be polled while the recognition is still
    // at work.
    const auto charts = [this]() {
        QList<Chart *> found;
        for (BObject *object : page()->objects()) {
            if (object->objectType() == ToolSelection::T_CHART)
                found.append(dynamic_cast<Chart *>(object));
        }
        return found;
    };
    // Reading handwriting with the real engine can outlast the default wait of the QTRY macros, so
    // up to 30 seconds are allowed here.
    QTRY_COMPARE_WITH_TIMEOUT(charts().size(), 1, 30000);
    QCOMPARE(page()->objects().size(), 1);
    // A bar sketch gives type 1; the pie chart test expects 0.
    QCOMPARE(charts().first()->chartData().type, 1);
    // The values follow the bars from left to right, the order in which the digits were written.
    QCOMPARE(charts().first()->chartData().values, (QList<double>{4, 2, 5}));
    QTRY_VERIFY(
            std::none_of(page()->items().cbegin(), page()->items().cend(), [](QGraphicsItem *item) {
                auto *path = dynamic_cast<BPath *>(item);
                return path && path->objectTypeGroup() == ToolSelection::T_INKFORM;
            }));
}

// Returns the objects uncast, which suits mind map nodes and lines alike; the caller casts to the
// class it needs.
BObjectList TestMainWindowInkform::pageObjectsOfType(int type) const
{
    BObjectList found;
    for (BObject *object : page()->objects()) {
        if (object->objectType() == type)
            found.append(object);
    }
    return found;
}

// Reaches the palette through the lesson tools panel and sets m_palette, so the window must be
// open and this must run before paletteButton. It returns once the palette is in sight and the
// panel is gone from the board.
void TestMainWindowInkform::openPalette()
{
    QWidget *presentation
            = SessionToolsRig::openPage(m_window.get(), 2, QStringLiteral("Presentation\nTools"));
    SessionItemTile *tile = SessionToolsRig::tile(presentation, QStringLiteral("Inkform"));
    QVERIFY(tile);
    MainWindowRig::click(tile);
    QTRY_VERIFY((m_palette = m_window->findChild<ModernInkformDialog *>())
                && m_palette->isVisible());
    QTRY_VERIFY(!m_window->touchMenu()->sessionToolsDialog()->isVisible());
}

// Two ellipses with a word written in each and a stroke from one to the other become a mind
// map of two nodes and a line, read by the real engine, saved, dragged and undone.
void TestMainWindowInkform::mindMapFromASketch()
{
    MainWindowRig::prepareSettings(false);
    Settings::instance()->hrLanguage.clear();
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    openPalette();
    MainWindowRig::click(paletteButton("mindMap"));
    QCOMPARE(tools->currentTool(), ToolSelection::T_INKFORM_MIND_MAP);

    const QRectF first(200, 200, 240, 140);
    // The first ellipse covers x 200 to 440 and the second x 500 to 740, so 60 units of empty
    // board separate them.
    const QRectF second = first.translated(300, 0);
    drawOnBoard(SketchStrokes::roughEllipse(first));
    drawOnBoard(SketchStrokes::roughEllipse(second));
    const QList<QPair<QRectF, QString>> titles{{first, QStringLiteral("TEA")},
                                               {second, QStringLiteral("HAT")}};
    for (const auto &title : titles) {
        HandwritingGlyphs::Hand hand;
        hand.height = 50;
        // The offset of 25 is half the writing height, which centres the word vertically in its
        // ellipse; 55 to the left does the same roughly for its width.
        hand.origin = title.first.center() - QPointF(55, 25);
        for (const HandwritingGlyphs::Stroke &stroke : HandwritingGlyphs::write(title.second, hand))
            drawOnBoard(stroke);
    }
    // Goes level at y 310 from x 400 to x 540. Both ends lie inside the ellipses and below the
    // words, so the stroke crosses both outlines and the gap without touching a letter.
    drawOnBoard(SketchStrokes::straightLine(first.center() + QPointF(80, 40),
                                            second.center() - QPointF(80, -40), 30));
    QVERIFY(page()->objects().isEmpty());
    // The sketch stays in sight while it grows: both outlines, the words and the line.
    const auto sketchInSight = [this]() {
        int shown = 0;
        for (QGraphicsItem *item : page()->items()) {
            auto *path = dynamic_cast<BPath *>(item);
            shown += path && path->objectTypeGroup() == ToolSelection::T_INKFORM
                                     && path->isVisible()
                             ? 1
                             : 0;
        }
        return shown;
    };
    // Two outlines and the line make 3, and the six letters of TEA and HAT need at least one
    // stroke each. It is a lower bound because a letter may be written in more.
    QVERIFY2(sketchInSight() >= 3 + 6, qPrintable(QString::number(sketchInSight())));
    MainWindowRig::click(paletteButton("startRecognition"));

    // The words are read by the engine before the nodes can carry them, hence the long deadline.
    QTRY_COMPARE_WITH_TIMEOUT(pageObjectsOfType(ToolSelection::T_MINDMAP_NODE).size(), 2, 30000);
    QCOMPARE(pageObjectsOfType(ToolSelection::T_MINDMAP_LINE).size(), 1);
    QCOMPARE(page()->objects().size(), 3);
    QTRY_VERIFY(
            std::none_of(page()->items().cbegin(), page()->items().cend(), [](QGraphicsItem *item) {
                auto *path = dynamic_cast<BPath *>(item);
                return path && path->objectTypeGroup() == ToolSelection::T_INKFORM;
            }));

    const QString file = TestEnvironment::current()->tempBase() + QStringLiteral("/map.tavrin");
    // Called directly, as if the file dialog had been accepted with this name, so no dialog has to
    // be operated.
    m_window->saveFileDialogAccepted(file);
    // One record for each node and none besides: the map draws its lines from them.
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The package follows the file's own header.
    QVERIFY(written.seek(written.readAll().indexOf(QByteArray("PK\x03\x04", 4))));
    // readAll left the device at its end and the seek took it back to the zip signature, which is
    // where the package begins. Without a signature indexOf gives -1, and the seek check has
    // failed before this point.
    const std::shared_ptr<OpenedPackage> package = OpenedPackage::fromDevice(&written);
    QVERIFY(package);
    const QByteArray pages = package->fileData(QStringLiteral("pages.xml"));
    QCOMPARE(pages.count("T_MINDMAP_NODE"), 2);
    QVERIFY(!pages.contains("T_MINDMAP_LINE"));
    // A second document, apart from the one on the board, so the checks below see what was written
    // to the file and not what the window still holds in memory.
    BDocument saved(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&saved);
    QVERIFY(reader.load(file, QString(), true));
    // Keyed by title: a repeated title would replace the earlier record, so a size of 2 also
    // proves that the two titles differ.
    QHash<QString, BProperties> byTitle;
    for (BObject *object : saved.currentPage()->objects()) {
        // What the file holds: an opened object reports only what changes after the load.
        const BProperties record = object->fullProperties(1);
        if (record.value(QStringLiteral("objectType")) == QLatin1String("T_MINDMAP_NODE"))
            byTitle.insert(record.value(QStringLiteral("mmTitle")), record);
    }
    QCOMPARE(byTitle.size(), 2);
    QVERIFY2(byTitle.contains(QStringLiteral("TEA")) && byTitle.contains(QStringLiteral("HAT")),
             qPrintable(byTitle.keys().join(QLatin1Char(','))));
    const BProperties tea = byTitle.value(QStringLiteral("TEA"));
    const BProperties hat = byTitle.value(QStringLiteral("HAT"));
    for (const BProperties &record : {tea, hat}) {
        QCOMPARE(record.value(QStringLiteral("mmPenColor")), QStringLiteral("#000000"));
        QCOMPARE(record.value(QStringLiteral("mmPenSize")), QStringLiteral("2"));
        QCOMPARE(record.value(QStringLiteral("mmFillColor")), QStringLiteral("#99cc33"));
        QCOMPARE(record.value(QStringLiteral("mmFontColor")), QStringLiteral("#000000"));
        // The identifier is checked by its length alone here; further down it is compared between
        // the two nodes.
        QCOMPARE(record.value(QStringLiteral("mmMindMapId")).size(), 6);
    }
    // The stroke was drawn from TEA to HAT, which makes TEA the parent. The link is stored at both
    // ends, the parent's id in the child and the child's id in the parent's connections, and both
    // nodes name the same map.
    QCOMPARE(hat.value(QStringLiteral("mmParentId")), tea.value(QStringLiteral("mmId")));
    QCOMPARE(tea.value(QStringLiteral("mmConnections")), hat.value(QStringLiteral("mmId")));
    QCOMPARE(tea.value(QStringLiteral("mmMindMapId")), hat.value(QStringLiteral("mmMindMapId")));

    // The selection tool drags the second node; the line's end goes along.
    BMindMap *child = nullptr;
    for (BObject *node : pageObjectsOfType(ToolSelection::T_MINDMAP_NODE)) {
        auto *mapNode = dynamic_cast<BMindMap *>(node);
        // nodeData is tested before its title is read, and child stays null if no node is called
        // HAT.
        if (mapNode && mapNode->nodeData() && mapNode->nodeData()->title == QLatin1String("HAT"))
            child = mapNode;
    }
    QVERIFY(child);
    auto *line = dynamic_cast<BPath *>(pageObjectsOfType(ToolSelection::T_MINDMAP_LINE).first());
    // Measured anew at each call, since the line is laid again when a node moves; before keeps the
    // state ahead of the drag.
    const auto lineBox = [line]() { return line->sceneBoundingRect(); };
    const QRectF before = lineBox();
    tools->setCurrentTool(ToolSelection::T_SELECTION);
    const QPointF grip = child->sceneBoundingRect().center();
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    MainWindowRig::pressOnBoard(m_window.get(), grip);
    // The drag presses at the very point of the selecting press, so the pause keeps the two from
    // forming a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    dragOnBoard(grip, grip + QPointF(0, 200));
    // The node goes down by 200. The line is asked to follow by more than 100, as its exact
    // meeting point with the node is not fixed here.
    QTRY_VERIFY(lineBox().bottom() > before.bottom() + 100);

    // Undo steps back over the drag, then the whole map goes in one step.
    QUndoStack *undo = m_window->documents()->document()->undoStack();
    undo->undo();
    // Within 10 units of the old position counts as back in place.
    QTRY_VERIFY(lineBox().bottom() < before.bottom() + 10);
    // The first undo may take back the drag alone, so both nodes must still be there.
    QCOMPARE(pageObjectsOfType(ToolSelection::T_MINDMAP_NODE).size(), 2);
    undo->undo();
    QTRY_VERIFY(page()->objects().isEmpty());
}

void TestMainWindowInkform::pieChartFromRadiiAlone_data()
{
    // Screen degrees of the radii (0 right, 90 down) and the shares they leave.
    QTest::addColumn<QList<double>>("radii");
    QTest::addColumn<QList<double>>("shares");
    // Up and right enclose 90 of 360 degrees, which is 25 percent; the other 270 degrees make 75.
    QTest::newRow("two radii") << QList<double>{-90, 0} << QList<double>{25, 75};
    // Radii up, down and left leave the right half whole, 50 percent, and cut the left half into
    // two quarters of 25. The half is expected between the quarters.
    QTest::newRow("three radii") << QList<double>{-90, 90, 180} << QList<double>{25, 50, 25};
}

void TestMainWindowInkform::pieChartFromRadiiAlone()
{
    QFETCH(QList<double>, radii);
    QFETCH(QList<double>, shares);
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_PEN_PEN);
    openPalette();
    // The palette opens with the pie chart already chosen, so no chart button has to be pressed.
    QCOMPARE(ToolSelection::instance()->currentTool(), ToolSelection::T_INKFORM_PIE_CHART);

    const QRectF outline(320, 140, 280, 280);
    const QPointF centre = outline.center();
    drawOnBoard(SketchStrokes::roughEllipse(outline));
    for (const double degrees : radii) {
        const double a = degrees * M_PI / 180;
        // Scene y grows downwards, so -90 degrees gives the end point (0, -130), straight above
        // the centre. The circle's radius is 140, so a radius line stops 10 units short of the
        // outline.
        drawOnBoard(SketchStrokes::straightLine(
                centre, centre + QPointF(130 * std::cos(a), 130 * std::sin(a))));
    }
    MainWindowRig::click(paletteButton("startRecognition"));

    const auto charts = [this]() {
        QList<Chart *> found;
        for (BObject *object : page()->objects()) {
            if (object->objectType() == ToolSelection::T_CHART)
                found.append(dynamic_cast<Chart *>(object));
        }
        return found;
    };
    QTRY_COMPARE(charts().size(), 1);
    QCOMPARE(page()->objects().size(), 1);
    // A pie sketch gives type 0, where the bar chart test expects 1.
    QCOMPARE(charts().first()->chartData().type, 0);
    // Hand-drawn radii stray a degree or two: the shares within a percent.
    const QList<double> values = charts().first()->chartData().values;
    // The sizes are compared first because the loop uses one index for both lists.
    QCOMPARE(values.size(), shares.size());
    // One percent of the circle is 3.6 degrees, which covers the wobble of the drawn lines.
    for (int i = 0; i < values.size(); ++i)
        QVERIFY2(std::abs(values.at(i) - shares.at(i)) <= 1.0,
                 qPrintable(QStringLiteral("%1 for %2").arg(values.at(i)).arg(shares.at(i))));
    QTRY_VERIFY(
            std::none_of(page()->items().cbegin(), page()->items().cend(), [](QGraphicsItem *item) {
                auto *path = dynamic_cast<BPath *>(item);
                return path && path->objectTypeGroup() == ToolSelection::T_INKFORM;
            }));
}

void TestMainWindowInkform::pieDescriptionGoesWithTheSketch_data()
{
    // The palette's button that withdraws the unfinished sketch.
    QTest::addColumn<QString>("withdraw");
    // The rows take the sketch away by three routes: clearing it, switching to another chart tool
    // and closing the palette.
    QTest::newRow("clear") << QStringLiteral("buttonClear");
    QTest::newRow("bar chart tool") << QStringLiteral("barChart");
    QTest::newRow("close") << QStringLiteral("buttonClose");
}

// A description still being written when the pie sketch is withdrawn goes with it: nothing of
// it stays on the board, no message follows, and a chart drawn there later does not take it.
void TestMainWindowInkform::pieDescriptionGoesWithTheSketch()
{
    QFETCH(QString, withdraw);
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection *tools = ToolSelection::instance();
    tools->setCurrentTool(ToolSelection::T_PEN_PEN);
    openPalette();
    QCOMPARE(tools->currentTool(), ToolSelection::T_INKFORM_PIE_CHART);

    const QRectF outline(320, 140, 280, 280);
    const QPointF centre = outline.center();
    drawOnBoard(SketchStrokes::roughEllipse(outline));
    // The radii at -85 and 30 degrees leave a sector of 115 degrees at the upper right and one of
    // 245 degrees.
    for (const double degrees : {-85.0, 30.0}) {
        const double a = degrees * M_PI / 180;
        drawOnBoard(SketchStrokes::straightLine(
                centre, centre + QPointF(130 * std::cos(a), 130 * std::sin(a))));
    }
    // The recognizer is asked directly, since its charts and the pending description cannot be
    // read from the page's objects.
    auto *pie = qobject_cast<InkformPieChart *>(
            Inkform::instance()->recognizer(ToolSelection::T_INKFORM_PIE_CHART));
    QVERIFY(pie);
    // The chart and its two radii are known while the sketch grows, before the start button has
    // been used.
    QCOMPARE(pie->charts().size(), 1);
    QCOMPARE(pie->charts().first()->angles.size(), 2);

    // The text-edit mode: a mark in the upper-right sector, then a word beside the chart.
    MainWindowRig::click(paletteButton("buttonText"));
    QVERIFY(tools->isInkformTextEditActive());
    // The mark runs from about -56 to -37 degrees, some 72 to 75 units from the centre. That is
    // within the sector from -85 to 30 degrees and well inside the radius of 140.
    drawOnBoard(SketchStrokes::straightLine(centre + QPointF(40, -60), centre + QPointF(60, -45)));
    HandwritingGlyphs::Hand hand;
    hand.height = 40;
    // The word starts at x 640, 40 units right of the outline, so its strokes lie outside the
    // chart.
    hand.origin = QPointF(outline.right() + 40, outline.top() + 20);
    for (const HandwritingGlyphs::Stroke &stroke :
         HandwritingGlyphs::write(QStringLiteral("TEA"), hand))
        drawOnBoard(stroke);
    // These checks must come soon after the writing: the description counts as pending only until
    // its delay has run out.
    QVERIFY(pie->isDescriptionPending());
    QVERIFY(pie->cellMark());
    QVERIFY(!pie->descriptionStrokes().isEmpty());

    // Counts sketch items on the scene whether they are visible or not, so ink that was merely
    // hidden would still be noticed.
    const auto inkLeft = [this]() {
        int count = 0;
        for (QGraphicsItem *item : page()->items()) {
            auto *path = dynamic_cast<BPath *>(item);
            if (path && path->objectTypeGroup() == ToolSelection::T_INKFORM)
                ++count;
        }
        return count;
    };
    // Older messages are removed first, so any message found later was raised after this point.
    Notification::instance()->removeAll();
    // The spy is connected before the sketch is withdrawn and then waits for a signal that must
    // not come, so a passing row spends the full two seconds there.
    QSignalSpy timeouts(Inkform::instance(), &Inkform::descriptionTimerTimeout);
    MainWindowRig::click(paletteButton(withdraw.toLatin1().constData()));
    QTRY_COMPARE(inkLeft(), 0);
    QVERIFY(pie->charts().isEmpty());
    QVERIFY(!pie->isDescriptionPending());
    // Past the description's delay: no timeout, no message.
    QVERIFY(!timeouts.wait(2000));
    const QVector<NotificationWidget *> toasts = Notification::instance()->notifications();
    // The condition inside the message keeps last() from being called on an empty list.
    QVERIFY2(toasts.isEmpty(), qPrintable(toasts.isEmpty() ? QString() : toasts.last()->message()));

    // Back to the pie tool out of the text-edit mode; an outline at the same place.
    if (!m_palette->isVisible())
        openPalette();
    // The rows arrive here in different states: closing has hidden the palette, which is opened
    // again above, and the bar chart row has changed the tool, which is set back here.
    if (tools->currentTool() != ToolSelection::T_INKFORM_PIE_CHART)
        MainWindowRig::click(paletteButton("pieChart"));
    QCOMPARE(tools->currentTool(), ToolSelection::T_INKFORM_PIE_CHART);
    // The button switches the mode on and off, so it is pressed only while the mode is active;
    // otherwise the press would turn it on.
    if (tools->isInkformTextEditActive())
        MainWindowRig::click(paletteButton("buttonText"));
    QVERIFY(!tools->isInkformTextEditActive());
    // An outline without radii at the old place: a description left over from the withdrawn sketch
    // would have a chart to attach itself to.
    drawOnBoard(SketchStrokes::roughEllipse(outline));
    QCOMPARE(pie->charts().size(), 1);
    // The start button finishes any pending description first; the chart, not complete,
    // stays and must hold none.
    MainWindowRig::click(paletteButton("startRecognition"));
    QCOMPARE(pie->charts().size(), 1);
    QVERIFY(pie->charts().first()->descriptions.isEmpty());
    // The new outline is the one sketch item left on the scene.
    QCOMPARE(inkLeft(), 1);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the definition.
TAVRIN_TEST_MAIN(TestMainWindowInkform)
#include "tst_mainwindow_inkform.moc"
