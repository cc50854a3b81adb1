/*
 * Drives the board's controller, its page, the undo stack and the file reader, and checks what
 * happens to mind maps on the way. Some tests put loose nodes on the page that carry only a map
 * id, and look at when a MindMap object is made for them. Others hand over a whole tree and then
 * undo, delete, move, copy or save its nodes. Each test starts from a newly opened document and an
 * emptied map manager, while the controller and the window live through the whole run.
 */
#include "board/viewcontroller.h"
#include "boardrig.h"

#include "board/selection.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/bmindmap.h"
#include "objects/mindmap.h"
#include "objects/mindmapconfig.h"
#include "objects/mindmapmanager.h"
#include "storage/documents/bdocumentmanager.h"
#include "storage/native/tavrinfile.h"
#include "widgets/controls/customlineedit.h"

#include <QLineF>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <algorithm>

// Mind maps as the board creates, restores, selects and edits them.
class TestMindMapHooks : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, and the next two around each test function
    // and, for the data-driven one, around each of its rows.
    void initTestCase();
    void init();
    void cleanup();
    void createMindMapBindsCurrentPage();
    void undoOfDeleteRecordRemovesNodes();
    void removedNodeRegistersItsMap();
    void selectMindMapTakesFirstNodesMap_data();
    void selectMindMapTakesFirstNodesMap();
    void editorChangesArePublished();
    void builtMapUndoAndRedo();
    void deletingNodeTakesSubtree();
    void translucentFillIsOneStepAndSaved();
    void pastedNodeIsALoneNode();
    void cycleInSavedDocument();
    void mapGoesWithItsDocument();

private:
    // Puts a node on the page that names a map, though no MindMap object need exist for that id
    // yet.
    BMindMap *addNode(const QString &mapId, const QString &title, const QPointF &at);
    // Builds a map from records (id, parent, children, angle) around (400, 300) on the page.
    MindMap *buildMap(const QList<QStringList> &records);
    BObjectList linesOn(BPage *page) const;
};

void TestMindMapHooks::initTestCase()
{
    // The board is built once and shared, so whatever a test leaves in the controller reaches the
    // next one unless init() or cleanup() clears it.
    buildBoard(QSize(640, 480), QSize(800, 600), false);
}

void TestMindMapHooks::init()
{
    openDocument(QRectF(0, 0, 1000, 800));
    // Ids such as m1 and built come back in several tests and the manager looks maps up by id, so
    // a map kept from an earlier test would be found in place of the new one.
    controller->getMindMapManager()->clear();
}

void TestMindMapHooks::cleanup()
{
    // The selection outlives the document, so it is emptied first; otherwise it would go on
    // holding objects of a document that is closed.
    controller->selection()->removeSelectedItems();
    closeDocument();
}

BMindMap *TestMindMapHooks::addNode(const QString &mapId, const QString &title, const QPointF &at)
{
    auto *node = new BMindMap(QString());
    auto data = QSharedPointer<MindMapNodeData>::create();
    // The node gets its id at construction and the record copies it, so that object and record
    // agree on one id.
    data->id = node->objectId();
    data->title = title;
    data->penSize = 2;
    data->penColor = Qt::black;
    data->fillColor = QColor(153, 204, 51);
    data->fontColor = Qt::black;
    node->setNodeData(data);
    // The id alone ties the node to a map: no parent and no children are set, so nodes that share
    // it stand side by side without lines.
    node->setMindMapId(mapId);
    node->setTransform(QTransform::fromTranslate(at.x(), at.y()));
    page()->addObject(node);
    return node;
}

void TestMindMapHooks::createMindMapBindsCurrentPage()
{
    // The node of m2 lies between the two of m1 in page order, so a search that stopped at the
    // first foreign node, or took them all, would fail the comparison of the node lists.
    BMindMap *a = addNode(QStringLiteral("m1"), QStringLiteral("a"), QPointF(100, 100));
    addNode(QStringLiteral("m2"), QStringLiteral("other"), QPointF(300, 100));
    BMindMap *b = addNode(QStringLiteral("m1"), QStringLiteral("b"), QPointF(100, 300));
    const int objectCount = page()->objects().size();

    MindMap *map = controller->createMindMap(QStringLiteral("m1"), QString());
    QCOMPARE(map->pageId(), page()->id());
    QCOMPARE(map->nodes(), (BObjectList{a, b}));
    QCOMPARE(controller->getMindMapManager()->mindMap(QStringLiteral("m1")), map);
    // Nodes already on the page are not listed a second time, and share one z value.
    QCOMPARE(page()->objects().size(), objectCount);
    QCOMPARE(a->zValue(), b->zValue());
}

void TestMindMapHooks::undoOfDeleteRecordRemovesNodes()
{
    addNode(QStringLiteral("m1"), QStringLiteral("a"), QPointF(100, 100));
    addNode(QStringLiteral("m1"), QStringLiteral("b"), QPointF(100, 300));
    BMindMap *stays = addNode(QStringLiteral("m2"), QStringLiteral("c"), QPointF(300, 100));
    // The objectId here is that of the map and not of a node: this one record stands for both
    // nodes of m1.
    const BProperties deleteRecord{{QStringLiteral("objectId"), QStringLiteral("m1")},
                                   {QStringLiteral("objectType"), QStringLiteral("T_MINDMAP")},
                                   {QStringLiteral("deleteObject"), QStringLiteral("1")}};
    const BProperties mapRecord{{QStringLiteral("objectId"), QStringLiteral("m1")},
                                {QStringLiteral("objectType"), QStringLiteral("T_MINDMAP")},
                                {QStringLiteral("pageId"), page()->id()},
                                {QStringLiteral("MinMapChilds"), QString()}};
    auto *command = new BObjectListUndo(QStringLiteral("Object state has changed"));
    // Undo applies the first list and redo the second, so it is undoing this step that carries out
    // the deletion.
    command->setPropertyLists({deleteRecord}, {mapRecord});
    QVERIFY(document()->pushUndoCommand(command));
    command->setDocument(document());

    document()->undoStack()->undo();
    QCOMPARE(page()->objects(), QList<BObject *>{stays});
    // The removals belong to the step being undone, not to a new one.
    QCOMPARE(document()->undoStack()->count(), 1);
    // Index 0 with a count of 1 means that the step is undone and still there to be redone.
    QCOMPARE(document()->undoStack()->index(), 0);
    // The map stays registered even though its last node has left the page.
    QVERIFY(controller->getMindMapManager()->mindMap(QStringLiteral("m1")));
}

void TestMindMapHooks::removedNodeRegistersItsMap()
{
    // There is no call to createMindMap() in this test, so the manager does not know m3 until the
    // removal makes it register the map.
    BMindMap *gone = addNode(QStringLiteral("m3"), QStringLiteral("a"), QPointF(100, 100));
    BMindMap *kept = addNode(QStringLiteral("m3"), QStringLiteral("b"), QPointF(100, 300));
    const QString goneId = gone->objectId();
    QVERIFY(!controller->getMindMapManager()->mindMap(QStringLiteral("m3")));

    page()->removeObject(gone, true);
    MindMap *map = controller->getMindMapManager()->mindMap(QStringLiteral("m3"));
    QVERIFY(map);
    QCOMPARE(map->pageId(), page()->id());
    // The removed node keeps its key with a null value, so code that walks nodesById() has to
    // expect null, while nodes() lists just the one still on the page.
    QVERIFY(map->nodesById().contains(goneId));
    QVERIFY(!map->nodesById().value(goneId));
    QCOMPARE(map->nodes(), BObjectList{kept});
}

void TestMindMapHooks::selectMindMapTakesFirstNodesMap_data()
{
    // The row decides which map owns the object selected first; both maps have a node in the
    // selection either way.
    QTest::addColumn<bool>("firstOfMapA");
    QTest::newRow("node of A first") << true;
    QTest::newRow("node of B first") << false;
}

void TestMindMapHooks::selectMindMapTakesFirstNodesMap()
{
    QFETCH(bool, firstOfMapA);
    BMindMap *a1 = addNode(QStringLiteral("A"), QStringLiteral("a1"), QPointF(100, 100));
    BMindMap *a2 = addNode(QStringLiteral("A"), QStringLiteral("a2"), QPointF(100, 300));
    BMindMap *b1 = addNode(QStringLiteral("B"), QStringLiteral("b1"), QPointF(400, 100));
    BMindMap *b2 = addNode(QStringLiteral("B"), QStringLiteral("b2"), QPointF(400, 300));
    controller->createMindMap(QStringLiteral("A"), QString());
    // Map B is left for the command to find: its nodes came with the page.
    Selection *frame = controller->selection();
    // Each map is represented by one node, and A by its second, so the expected a1, a2 has to come
    // from the map's own list and not from the order of selection.
    frame->addObject(firstOfMapA ? a2 : b1, true);
    frame->addObject(firstOfMapA ? b1 : a2, true);

    controller->selectMindMap();
    const BObjectList expected = firstOfMapA ? BObjectList{a1, a2} : BObjectList{b1, b2};
    QCOMPARE(frame->selectedObjects(), expected);
    // With a whole map selected there is no single current item.
    QVERIFY(!controller->currentItem());
}

void TestMindMapHooks::editorChangesArePublished()
{
    BMindMap *first = addNode(QStringLiteral("m1"), QStringLiteral("first"), QPointF(100, 100));
    BMindMap *second = addNode(QStringLiteral("m1"), QStringLiteral("second"), QPointF(100, 300));
    controller->createMindMap(QStringLiteral("m1"), QString());
    first->properties(0);
    first->takeUndoProperties();
    Selection *frame = controller->selection();
    frame->addObject(first, true);
    frame->addObject(second, true);

    // The editor opens on the map of the selected nodes, with one table row for each of its two
    // nodes and the title field filled from the first.
    controller->editMindMap();
    auto *editor = window->findChild<MindMapConfig *>();
    QVERIFY(editor);
    // The test's board window is never shown, so the editor counts as shown when not hidden.
    QVERIFY(!editor->isHidden());
    QCOMPARE(editor->tableWidget()->rowCount(), 2);
    QCOMPARE(editor->editTitle()->text(), QStringLiteral("first"));
    QCOMPARE(editor->pos(), QPoint((window->width() - editor->width()) / 2,
                                   (window->height() - editor->height()) / 2));

    QSignalSpy published(controller, &ViewController::documentUpdate);
    const double narrow = first->nodeSize().width();
    // Setting the text from code changes the node at once but does not emit editingFinished, so
    // nothing is published yet. The signal is then emitted by hand, in place of a user leaving the
    // field.
    editor->editTitle()->setText(QStringLiteral("a much longer title of the first node"));
    QVERIFY(first->nodeSize().width() > narrow);
    QCOMPARE(published.count(), 0);
    emit editor->editTitle()->editingFinished();
    QCOMPARE(published.count(), 1);
    const auto records = published.first().at(0).value<BPropertiesList>();
    // One update carries both kinds of record: that of the changed node comes first and that of
    // the map last.
    QCOMPARE(records.first().value(QStringLiteral("mmTitle")),
             QStringLiteral("a much longer title of the first node"));
    QCOMPARE(records.last().value(QStringLiteral("objectType")), QStringLiteral("T_MINDMAP"));
    editor->close();
}

// Turns each row into node data and hands the finished tree to a new map, which fills the page and
// registers under the id built. The row {"a", "r", "a1", "90"} means node a, child of r, with the
// single child a1, at angle 90. Parent and children have to agree in the rows, as nothing here
// compares them. Callers do not delete the result: the map goes away with its document.
MindMap *TestMindMapHooks::buildMap(const QList<QStringList> &records)
{
    auto tree = std::make_unique<MindMapTree>();
    for (const QStringList &fields : records) {
        auto data = QSharedPointer<MindMapNodeData>::create();
        data->id = fields.at(0);
        data->title = fields.at(0);
        data->parentId = fields.at(1);
        // Splitting an empty string gives a list with one empty entry and not an empty list, so
        // without this case a leaf would name a child that has no id.
        data->connections = fields.at(2).isEmpty() ? QStringList() : fields.at(2).split(',');
        data->angle = fields.at(3).toDouble();
        data->penSize = 2;
        data->penColor = Qt::black;
        data->fillColor = QColor(153, 204, 51);
        data->fontColor = Qt::black;
        // The row without a parent becomes the root and is still added as a record like the rest.
        // A second such row would call setRoot() again, so there should be just one.
        if (data->parentId.isEmpty())
            tree->setRoot(data);
        tree->addRecord(data);
    }
    auto *map = new MindMap;
    map->setMindMapId(QStringLiteral("built"));
    map->setCentre(QPointF(400, 300));
    // The tree goes in last, once id and centre are known, because the map can place nodes only
    // from here on. The move leaves the local pointer empty.
    map->setTree(std::move(tree));
    return map;
}

// Lines lie among the page's ordinary objects and are told apart by type alone; the result keeps
// the order of the page.
BObjectList TestMindMapHooks::linesOn(BPage *page) const
{
    BObjectList lines;
    for (BObject *object : page->objects()) {
        if (object->objectType() == ToolSelection::T_MINDMAP_LINE)
            lines.append(object);
    }
    return lines;
}

void TestMindMapHooks::builtMapUndoAndRedo()
{
    BPage *first = page();
    BPage *second = document()->addPage(QString(), QString());
    controller->setPage(first);
    // Clearing the stack makes the count of 1 below stand for the map alone, with its nodes and
    // lines in a single step.
    document()->undoStack()->clear();
    MindMap *map = buildMap({{"r", "", "a,b", "0"}, {"a", "r", "", "30"}, {"b", "r", "", "200"}});
    QCOMPARE(controller->getMindMapManager()->mindMap(QStringLiteral("built")), map);
    QCOMPARE(map->pageId(), first->id());
    // Three nodes and two lines, one line from r to each child.
    QCOMPARE(first->objects().size(), 5);
    QCOMPARE(linesOn(first).size(), 2);
    QCOMPARE(document()->undoStack()->count(), 1);
    for (BObject *node : map->nodes())
        QCOMPARE(static_cast<BMindMap *>(node)->mindMapId(), QStringLiteral("built"));

    document()->undoStack()->undo();
    QVERIFY(first->objects().isEmpty());

    // Redo rebuilds the lines on the map's own page while another page is shown.
    controller->setPage(second);
    document()->undoStack()->redo();
    QCOMPARE(first->objects().size(), 5);
    QVERIFY(second->objects().isEmpty());
    const BObjectList lines = linesOn(first);
    QCOMPARE(lines.size(), 2);
    for (BObject *line : lines)
        QVERIFY(line->graphicsItem()->isVisible());
    BObject *a = first->objectById(QStringLiteral("a"));
    // Arrows are keyed by parent id and child id with a colon between them. The line is looked up
    // after the redo, since the redo makes new ones.
    BPath *toA = map->arrows().value(QStringLiteral("r:a"));
    QVERIFY(a && toA);
    QVERIFY(lines.contains(toA));
    // The new line is routed: it ends in the middle of one of the child's edges.
    const QRectF child = a->graphicsItem()->sceneBoundingRect();
    // The path is in the line's own coordinates, so it is mapped to the scene before it is
    // compared with the child's rectangle; 1 asks for its last point.
    const QPointF end = toA->sceneTransform().map(toA->path()).pointAtPercent(1);
    const QList<QPointF> middles{
            QPointF(child.left(), child.center().y()), QPointF(child.right(), child.center().y()),
            QPointF(child.center().x(), child.top()), QPointF(child.center().x(), child.bottom())};
    // Any of the four edges will do, so the test does not depend on the side the layout picks. The
    // small tolerance absorbs rounding in the mapped coordinates.
    QVERIFY(std::any_of(middles.cbegin(), middles.cend(), [&](const QPointF &middle) {
        return QLineF(middle, end).length() < 1e-6;
    }));
}

void TestMindMapHooks::deletingNodeTakesSubtree()
{
    // The tree has three lines, r:a, a:a1 and r:b. Deleting a has to take a1 and the first two
    // lines along, which leaves r, b and one line.
    MindMap *map = buildMap({{"r", "", "a,b", "0"},
                             {"a", "r", "a1", "90"},
                             {"a1", "a", "", "90"},
                             {"b", "r", "", "270"}});
    const int steps = document()->undoStack()->count();
    Selection *frame = controller->selection();
    frame->addObject(page()->objectById(QStringLiteral("a")), true);
    controller->itemDelete();
    QVERIFY(!page()->objectById(QStringLiteral("a")));
    QVERIFY(!page()->objectById(QStringLiteral("a1")));
    QVERIFY(page()->objectById(QStringLiteral("b")));
    QCOMPARE(linesOn(page()).size(), 1);
    QCOMPARE(linesOn(page()).first(), map->arrows().value(QStringLiteral("r:b")));
    // Two nodes and two lines went, yet they count as one step.
    QCOMPARE(document()->undoStack()->count(), steps + 1);

    // Undo and redo go back and forth; a redone deletion leaves no line behind.
    document()->undoStack()->undo();
    document()->undoStack()->redo();
    QVERIFY(!page()->objectById(QStringLiteral("a1")));
    QCOMPARE(linesOn(page()), BObjectList{map->arrows().value(QStringLiteral("r:b"))});
    document()->undoStack()->undo();
    QVERIFY(page()->objectById(QStringLiteral("a")));
    QVERIFY(page()->objectById(QStringLiteral("a1")));
    const BObjectList lines = linesOn(page());
    QCOMPARE(lines.size(), 3);
    for (const QString &key : {QStringLiteral("r:a"), QStringLiteral("a:a1")}) {
        // The map has to hand out the line that is on the page now, not one left from before the
        // deletion.
        BPath *line = map->arrows().value(key);
        QVERIFY2(line && lines.contains(line) && line->isVisible(), qPrintable(key));
    }
    // The nodes that came back answer to the map again: moving one moves its line.
    BPath *toA1 = map->arrows().value(QStringLiteral("a:a1"));
    const QPointF before = toA1->sceneTransform().map(toA1->path()).pointAtPercent(1);
    // The selection is emptied first so that a1 alone moves and its parent stays where it is.
    frame->removeSelectedItems();
    frame->addObject(page()->objectById(QStringLiteral("a1")), true);
    frame->moveObjectsBy(QPointF(0, -50));
    // The line ends on the edge of a1, so the end shifts by exactly the distance the node was
    // moved.
    QCOMPARE(toA1->sceneTransform().map(toA1->path()).pointAtPercent(1), before + QPointF(0, -50));

    // Undoing the move takes the line back with the node; redoing it moves them again.
    controller->requestObjectPropertiesChanged(static_cast<BObject *>(nullptr));
    frame->removeSelectedItems();
    document()->undoStack()->undo();
    QCOMPARE(toA1->sceneTransform().map(toA1->path()).pointAtPercent(1), before);
    document()->undoStack()->redo();
    QCOMPARE(toA1->sceneTransform().map(toA1->path()).pointAtPercent(1), before + QPointF(0, -50));
}

void TestMindMapHooks::translucentFillIsOneStepAndSaved()
{
    buildMap({{"r", "", "", "0"}});
    auto *root = static_cast<BMindMap *>(page()->objectById(QStringLiteral("r")));
    const int steps = document()->undoStack()->count();
    Selection *frame = controller->selection();
    frame->addObject(root, true);
    // The colour is the one buildMap() gave the node, except for an alpha of 128 in place of 255,
    // so alpha alone tells the old state from the new.
    controller->itemSetFillColor(QColor(153, 204, 51, 128));
    controller->requestObjectPropertiesChanged(static_cast<BObject *>(nullptr));
    // Setting the colour and reporting the change add up to one step, not two.
    QCOMPARE(document()->undoStack()->count(), steps + 1);
    QCOMPARE(root->nodeData()->fillColor.alpha(), 128);
    document()->undoStack()->undo();
    // The node is looked up by id after each undo and redo, because the earlier pointer need not
    // be the object that is now on the page.
    root = static_cast<BMindMap *>(page()->objectById(QStringLiteral("r")));
    QCOMPARE(root->nodeData()->fillColor.alpha(), 255);
    document()->undoStack()->redo();
    root = static_cast<BMindMap *>(page()->objectById(QStringLiteral("r")));
    QCOMPARE(root->nodeData()->fillColor.alpha(), 128);

    // The folder and the file in it are removed when this object goes out of scope at the end of
    // the test.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("translucent.tavrin"));
    TavrinFile writer;
    writer.setDocument(document());
    QVERIFY(writer.save(file, QString()));
    BDocument reopened(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&reopened);
    QVERIFY(reader.load(file, QString(), true));
    // The cast gives null for a missing object as well as for one of another type, so the next
    // check covers both.
    auto *read = dynamic_cast<BMindMap *>(reopened.currentPage()->objectById(QStringLiteral("r")));
    QVERIFY(read && read->nodeData());
    QCOMPARE(read->nodeData()->fillColor, QColor(153, 204, 51, 128));
    // The brush is compared besides the record, as the alpha has to reach both.
    QCOMPARE(read->brush().color().alpha(), 128);
    // Lines are never rebuilt from the file: only the node comes back.
    QCOMPARE(reopened.currentPage()->objects().size(), 1);
}

void TestMindMapHooks::pastedNodeIsALoneNode()
{
    MindMap *map = buildMap({{"r", "", "a", "0"}, {"a", "r", "", "0"}});
    Selection *frame = controller->selection();
    frame->addObject(page()->objectById(QStringLiteral("a")), true);
    controller->itemCopy();
    // There are three objects at this point: r, a and the line between them. The paste adds
    // exactly one, so the copied node brings no line along.
    const int before = page()->objects().size();
    controller->itemPaste();
    QCOMPARE(page()->objects().size(), before + 1);
    BMindMap *pasted = nullptr;
    // The copy has an id of its own, so it is found as the node that is neither r nor a.
    for (BObject *object : page()->objects()) {
        auto *node = dynamic_cast<BMindMap *>(object);
        if (node && node->objectId() != QLatin1String("r")
            && node->objectId() != QLatin1String("a"))
            pasted = node;
    }
    QVERIFY(pasted);
    QVERIFY(pasted->nodeData());
    QCOMPARE(pasted->nodeData()->title, QStringLiteral("a"));
    // The record follows the new object id, and its parent and map id are empty; otherwise the
    // copy would still point to r and to the map it was taken from.
    QCOMPARE(pasted->nodeData()->id, pasted->objectId());
    QVERIFY(pasted->nodeData()->parentId.isEmpty());
    QVERIFY(pasted->mindMapId().isEmpty());
    QVERIFY(!map->containsNode(pasted));
    QCOMPARE(pasted->nodeSize(), QSizeF(130, 70));
}

void TestMindMapHooks::cycleInSavedDocument()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cycle.tavrin"));
    {
        // The inner scope ends the source document and the writer before the load, so what is
        // checked later comes from the file.
        BDocument source(BDocument::BoardDocument);
        // Unlike addNode(), this takes the ids from the caller, because the records refer to each
        // other by them.
        const auto add = [&](const QString &id, const QString &parent, const QStringList &children,
                             const QPointF &at) {
            auto *node = new BMindMap(id);
            auto data = QSharedPointer<MindMapNodeData>::create();
            data->id = id;
            data->title = id;
            data->parentId = parent;
            data->connections = children;
            node->setNodeData(data);
            node->setMindMapId(QStringLiteral("loop"));
            node->setTransform(QTransform::fromTranslate(at.x(), at.y()));
            source.currentPage()->addObject(node);
        };
        // Each names the other as its child: the records disagree with any tree.
        add(QStringLiteral("r"), QString(), {QStringLiteral("a")}, QPointF(100, 100));
        add(QStringLiteral("a"), QStringLiteral("r"), {QStringLiteral("b")}, QPointF(300, 100));
        // The chain runs from r to a, from a to b, and from b back to both r and a. A walk over
        // the children that did not notice nodes already visited would go round without end.
        add(QStringLiteral("b"), QStringLiteral("a"), {QStringLiteral("r"), QStringLiteral("a")},
            QPointF(500, 100));
        TavrinFile writer;
        writer.setDocument(&source);
        QVERIFY(writer.save(file, QString()));
    }
    // The spy exists before load() so that it cannot miss the signal; QTRY_COMPARE then runs the
    // event loop until the file is loaded or the time is up.
    QSignalSpy loaded(documents.get(), &BDocumentManager::fileLoaded);
    documents->load(file, BDocumentManager::TavrinFormat, true);
    QTRY_COMPARE(loaded.count(), 1);
    // The controller is pointed at the page of the loaded document before the map is looked up.
    controller->setPage(page());
    MindMap *map = controller->getMindMapManager()->mindMap(QStringLiteral("loop"));
    QVERIFY(map);
    // Node a is named as a child by both r and b, yet it is listed once.
    QCOMPARE(map->nodes().size(), 3);
    auto *root = static_cast<BMindMap *>(page()->objectById(QStringLiteral("r")));
    // A double click on the root hides the nodes below it and a second one shows them again. The
    // root has to stay visible although b lists it as a child.
    emit root->doubleClicked();
    QVERIFY(!page()->objectById(QStringLiteral("a"))->graphicsItem()->isVisible());
    QVERIFY(!page()->objectById(QStringLiteral("b"))->graphicsItem()->isVisible());
    QVERIFY(root->isVisible());
    emit root->doubleClicked();
    QVERIFY(page()->objectById(QStringLiteral("a"))->graphicsItem()->isVisible());
    QVERIFY(page()->objectById(QStringLiteral("b"))->graphicsItem()->isVisible());
    // Deleting any of them ends too.
    controller->selection()->addObject(root, true);
    controller->itemDelete();
    QVERIFY(!page()->objectById(QStringLiteral("r")));
}

void TestMindMapHooks::mapGoesWithItsDocument()
{
    // A QPointer turns null when its object is destroyed, so the test can watch the map go without
    // touching freed memory.
    QPointer<MindMap> map = buildMap({{"r", "", "a", "0"}, {"a", "r", "", "0"}});
    QVERIFY(map);
    closeDocument();
    // The check is repeated while events are processed, so the map may also be deleted after
    // closeDocument() has returned.
    QTRY_VERIFY(map.isNull());
    QVERIFY(!controller->getMindMapManager()->mindMap(QStringLiteral("built")));
    // The cleanup after each test closes a document, so one has to be open again.
    openDocument(QRectF(0, 0, 1000, 800));
}

// The class with Q_OBJECT stands in a source file, so its generated meta-object code is included
// below, where the full class is known.
TAVRIN_TEST_MAIN(TestMindMapHooks)
#include "tst_mindmaphooks.moc"
