// Pointer events go through the window system, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"
#include "board/graphicsview.h"
#include "board/selection.h"
#include "board/selectionmenu.h"
#include "board/viewcontroller.h"
#include "common/mainwindowrig.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "records/toolselection.h"
#include "objects/bmindmap.h"
#include "objects/mindmap.h"
#include "objects/mindmapconfig.h"
#include "objects/mindmapmanager.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/native/tavrinfile.h"
#include "ui/touch/modernmenu.h"
#include "ui/touch/modernmenutools.h"
#include "widgets/base/modernmenupos.h"
#include "widgets/controls/customlineedit.h"
#include "widgets/controls/modernmenubutton.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QUndoStack>

#include <memory>

// On the real main window a teacher taps a mind-map node: the selection menu offers to select
// the whole map and to edit the nodes, and both do so. In a lesson saved with a map, dragging a
// node drags its line, a tap on the selected root folds its children away and back, and the
// delete button takes a child with its line, which undo brings back.
class TestMainWindowMindMap : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void selectionMenuSelectsAndEditsTheMap();
    void dragMovesTheLine_data();
    void dragMovesTheLine();
    void tapFoldsAndDeleteTakesTheLine();

private:
    // Makes a node without parent or connections, so nodes sharing a map id are tied together by
    // that id alone.
    BMindMap *addNode(const QString &mapId, const QString &title, const QPointF &at);
    void openLesson(bool classic);
    static QString lessonWithMap();
    // Looked up afresh on each call, so the answer follows the window that is open now. It may be
    // null until a lesson has been loaded, which is why openLesson() tests it before asking for
    // its nodes.
    MindMap *map() const;
    // The key names parent and child joined by a colon, such as "root:first".
    QPointF lineEnd(const QString &key) const;
    void dragOnBoard(const QPointF &from, const QPointF &to);

    std::unique_ptr<MainWindow> m_window;
};

// Qt Test runs this before every test function and every data row, so each starts on a new window
// with the touch interface. openLesson() replaces that window with one of its own.
void TestMainWindowMindMap::init()
{
    MainWindowRig::prepareSettings(false);
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
}

void TestMainWindowMindMap::cleanup()
{
    // The window goes first, so that no open window is left when the interface setting changes
    // under it.
    m_window.reset();
    Settings::instance()->classicMode = false;
}

namespace {
// Written into the saved nodes by lessonWithMap() and used by map() to find them again, so both
// must use the same id.
const QString kMapId = QStringLiteral("lessonmap");
// Node positions are top left corners in page coordinates, as they become the translation of each
// node.
const QPointF kRootAt(300, 250);
const QPointF kFirstAt(600, 120);
const QPointF kSecondAt(600, 420);
// Offset from a node's corner to its middle, which fits nodes 130 by 70. The expected line ends
// use its y alone for the middle of a left edge, so a change of node size has to be carried over
// here.
const QPointF kNodeMiddle(65, 35);
} // namespace

// A lesson saved before, holding a root with two children.
QString TestMainWindowMindMap::lessonWithMap()
{
    const QString file = TestEnvironment::current()->tempBase() + QStringLiteral("/mindmap.tavrin");
    BDocument document(BDocument::BoardDocument);
    // Each link is given from both sides: the child names its parent and the parent lists its
    // children. Only nodes are put on the page here, no lines.
    const auto add = [&](const QString &id, const QString &parent, const QStringList &children,
                         const QPointF &at) {
        auto *node = new BMindMap(id);
        auto data = QSharedPointer<MindMapNodeData>::create();
        data->id = id;
        // The id serves as title too, and it is the key under which the tests later find the node
        // and its line.
        data->title = id;
        data->parentId = parent;
        data->connections = children;
        data->penSize = 2;
        data->penColor = Qt::black;
        data->fillColor = QColor(153, 204, 51);
        data->fontColor = Qt::black;
        node->setNodeData(data);
        node->setMindMapId(kMapId);
        node->setTransform(QTransform::fromTranslate(at.x(), at.y()));
        document.currentPage()->addObject(node);
    };
    add(QStringLiteral("root"), QString(), {QStringLiteral("first"), QStringLiteral("second")},
        kRootAt);
    add(QStringLiteral("first"), QStringLiteral("root"), {}, kFirstAt);
    add(QStringLiteral("second"), QStringLiteral("root"), {}, kSecondAt);
    TavrinFile writer;
    writer.setDocument(&document);
    // The document ends with this function, so the saved file alone carries the lesson into the
    // window. An empty name tells openLesson() that saving failed.
    return writer.save(file, QString()) ? file : QString();
}

void TestMainWindowMindMap::openLesson(bool classic)
{
    // The window from init() was opened for the touch interface, so it is closed before the
    // settings are prepared for the interface asked for.
    m_window.reset();
    MainWindowRig::prepareSettings(classic);
    QVERIFY(MainWindowRig::open(m_window));
    ToolSelection::instance()->setCurrentTool(ToolSelection::T_SELECTION);
    const QString file = lessonWithMap();
    QVERIFY(!file.isEmpty());
    m_window->openFile(file);
    // Three nodes are the root and its two children. The lines are waited for separately, one for
    // each child, because the tests read their ends straight after this.
    QTRY_VERIFY(map() && map()->nodes().size() == 3);
    QTRY_COMPARE(map()->arrows().size(), 2);
}

MindMap *TestMainWindowMindMap::map() const
{
    return ViewController::getInstance()->getMindMapManager()->mindMap(kMapId);
}

// Where the line under the key ends on the page.
QPointF TestMainWindowMindMap::lineEnd(const QString &key) const
{
    // A key without a line gives null, and the point returned then matches none of the expected
    // ends, so the caller's comparison fails instead of the test crashing.
    BPath *line = map()->arrows().value(key);
    if (!line)
        return QPointF(-1, -1);
    // The path is mapped to the scene first, so the result holds even if the line's item has been
    // moved. Percent 1 is the end at the child, 0 the start at the root.
    return line->sceneTransform().map(line->path()).pointAtPercent(1);
}

// A press, moves in small steps and a release, through the window as a pointer gives them.
void TestMainWindowMindMap::dragOnBoard(const QPointF &from, const QPointF &to)
{
    GraphicsView *view = m_window->boardView();
    QWindow *surface = m_window->windowHandle();
    const auto at = [&](const QPointF &scenePoint) {
        // Goes from page to viewport to window coordinates, since the events below are given to
        // the window and not to the board.
        return view->viewport()->mapTo(m_window.get(), view->mapFromScene(scenePoint));
    };
    // Code that asks for the cursor position instead of reading the event then finds the same
    // place.
    QCursor::setPos(m_window->mapToGlobal(at(from)));
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at(from));
    constexpr int kSteps = 8;
    // The last step lands exactly on the target. Dragging from (665, 155) by (120, 60), step 1 is
    // at (680, 162.5) and step 8 at (785, 215), before rounding to whole pixels.
    for (int i = 1; i <= kSteps; ++i)
        QTest::mouseMove(surface, at(from + (to - from) * i / kSteps));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at(to));
}

void TestMainWindowMindMap::dragMovesTheLine_data()
{
    QTest::addColumn<bool>("classic");
    QTest::newRow("touch interface") << false;
    QTest::newRow("classic interface") << true;
}

void TestMainWindowMindMap::dragMovesTheLine()
{
    QFETCH(bool, classic);
    openLesson(classic);
    BObject *first = map()->nodesById().value(QStringLiteral("first"));
    QVERIFY(first);
    // With the child at (600, 120) this is (600, 155), halfway down its left edge.
    const QPointF before = lineEnd(QStringLiteral("root:first"));
    // The child lies up and to the right of the root: the line meets its left edge.
    QCOMPARE(before, kFirstAt + QPointF(0, kNodeMiddle.y()));

    const QPointF grab = kFirstAt + kNodeMiddle;
    const QPointF offset(120, 60);
    dragOnBoard(grab, grab + offset);
    // The corner must arrive at (720, 180) exactly, so the node follows the pointer by the full
    // offset. Once it is there the line is compared without further waiting: it has to move along
    // with the node, to (720, 215).
    QTRY_COMPARE(first->graphicsItem()->sceneBoundingRect().topLeft(), kFirstAt + offset);
    QCOMPARE(lineEnd(QStringLiteral("root:first")), before + offset);
    // The line starts where it did, in the root's middle.
    BPath *line = map()->arrows().value(QStringLiteral("root:first"));
    QCOMPARE(line->sceneTransform().map(line->path()).pointAtPercent(0), kRootAt + kNodeMiddle);
}

void TestMainWindowMindMap::tapFoldsAndDeleteTakesTheLine()
{
    openLesson(false);
    ViewController *controller = ViewController::getInstance();
    Selection *frame = controller->selection();
    BObject *root = map()->nodesById().value(QStringLiteral("root"));
    BObject *second = map()->nodesById().value(QStringLiteral("second"));
    BObject *first = map()->nodesById().value(QStringLiteral("first"));
    // Both children and both lines must agree, so a map folded only in part satisfies neither
    // shown(true) nor shown(false). The root is left out, as it has to stay visible when folded.
    const auto shown = [&](bool visible) {
        return first->graphicsItem()->isVisible() == visible
               && second->graphicsItem()->isVisible() == visible
               && map()->arrows().value(QStringLiteral("root:first"))->isVisible() == visible
               && map()->arrows().value(QStringLiteral("root:second"))->isVisible() == visible;
    };

    // The first tap selects the root and folds nothing; the next ones fold and unfold.
    MainWindowRig::pressOnBoard(m_window.get(), kRootAt + kNodeMiddle);
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{root});
    QVERIFY(shown(true));
    MainWindowRig::pressOnBoard(m_window.get(), kRootAt + kNodeMiddle);
    QTRY_VERIFY(shown(false));
    QVERIFY(root->graphicsItem()->isVisible());
    MainWindowRig::pressOnBoard(m_window.get(), kRootAt + kNodeMiddle);
    QTRY_VERIFY(shown(true));

    // The selection menu's delete button takes the child and its line.
    MainWindowRig::pressOnBoard(m_window.get(), kSecondAt + kNodeMiddle);
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{second});
    SelectionMenu *menu = controller->selectionMenu();
    QTRY_VERIFY(menu && menu->isVisible());
    // Kept before the deletion, because the node's pointer is not used once the button has been
    // clicked.
    const QString secondId = second->objectId();
    BPath *line = map()->arrows().value(QStringLiteral("root:second"));
    // Watches for the line object itself being destroyed, which is more than its vanishing from
    // the page or from the map's list.
    QSignalSpy lineGone(line, &QObject::destroyed);
    MainWindowRig::click(menu->button(QStringLiteral("buttonRemove")));
    BPage *page = controller->currentPage();
    QTRY_VERIFY(!page->objectById(secondId));
    QCOMPARE(lineGone.count(), 1);
    QVERIFY(!map()->arrows().contains(QStringLiteral("root:second")));
    QVERIFY(map()->arrows().value(QStringLiteral("root:first")));

    // Undo, through the touch menu, brings the child back with a routed line.
    ModernMenuButton *undo = nullptr;
    // The button is found by its caption, so the test depends on the interface showing English
    // text.
    for (ModernMenuButton *button :
         m_window->touchMenu()->toolsPanel()->findChildren<ModernMenuButton *>()) {
        if (button->captionText() == QStringLiteral("Undo"))
            undo = button;
    }
    QVERIFY(undo);
    QTRY_VERIFY(undo->isEnabled());
    MainWindowRig::click(undo);
    QTRY_VERIFY(page->objectById(secondId));
    // Has to be looked up again: the earlier line was destroyed, so undo can only bring a new
    // object under the same key.
    BPath *back = map()->arrows().value(QStringLiteral("root:second"));
    QVERIFY(back);
    QVERIFY(back->isVisible());
    // Being in the map's list is not enough, the line has to be among the page's objects as well.
    QVERIFY(page->objects().contains(back));
    QCOMPARE(lineEnd(QStringLiteral("root:second")), kSecondAt + QPointF(0, kNodeMiddle.y()));
}

BMindMap *TestMainWindowMindMap::addNode(const QString &mapId, const QString &title,
                                         const QPointF &at)
{
    auto *node = new BMindMap(QString());
    auto data = QSharedPointer<MindMapNodeData>::create();
    // The data takes over the id the node reports, so that both name the same node.
    data->id = node->objectId();
    data->title = title;
    data->penSize = 2;
    data->penColor = Qt::black;
    data->fillColor = QColor(153, 204, 51);
    data->fontColor = Qt::black;
    node->setNodeData(data);
    node->setMindMapId(mapId);
    node->setTransform(QTransform::fromTranslate(at.x(), at.y()));
    ViewController::getInstance()->addToCurrentPage(node, false);
    return node;
}

void TestMainWindowMindMap::selectionMenuSelectsAndEditsTheMap()
{
    ViewController *controller = ViewController::getInstance();
    // Two nodes share one map and the third belongs to another, which shows that selecting the
    // whole map stops at its own nodes.
    BMindMap *root = addNode(QStringLiteral("map"), QStringLiteral("Root"), QPointF(300, 200));
    BMindMap *child = addNode(QStringLiteral("map"), QStringLiteral("Child"), QPointF(600, 200));
    addNode(QStringLiteral("other"), QStringLiteral("Elsewhere"), QPointF(300, 450));

    // The middle of the root: (300, 200) plus (65, 35).
    MainWindowRig::pressOnBoard(m_window.get(), QPointF(365, 235));
    Selection *frame = controller->selection();
    QTRY_COMPARE(frame->selectedObjects(), BObjectList{root});
    SelectionMenu *menu = controller->selectionMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonSelectMindMap")));
    // The order counts too, root before child. The extra parentheses keep the comma inside the
    // braces from splitting the macro's arguments.
    QTRY_COMPARE(frame->selectedObjects(), (BObjectList{root, child}));

    QTRY_VERIFY(menu->isVisible());
    MainWindowRig::click(menu->button(QStringLiteral("buttonEditMindMap")));
    auto *editor = m_window->findChild<MindMapConfig *>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    // Two rows, as the node of the other map must not be listed. Rows and columns count from 0, so
    // item (1, 1) is the second column of the second row.
    QCOMPARE(editor->tableWidget()->rowCount(), 2);
    QCOMPARE(editor->tableWidget()->item(1, 1)->text(), QStringLiteral("Child"));
    QCOMPARE(editor->editTitle()->text(), QStringLiteral("Root"));
    MainWindowRig::click(editor->buttonOk());
    QTRY_VERIFY(!editor->isVisible());
}

TAVRIN_TEST_MAIN(TestMainWindowMindMap)
#include "tst_mainwindow_mindmap.moc"
