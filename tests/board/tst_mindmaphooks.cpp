#include "board/viewcontroller.h"
#include "boardrig.h"

#include "board/selection.h"
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bdocument.h"
#include "model/bobjectlistundo.h"
#include "model/bpage.h"
#include "objects/bmindmap.h"
#include "objects/mindmap.h"
#include "objects/mindmapconfig.h"
#include "objects/mindmapmanager.h"
#include "widgets/controls/customlineedit.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QUndoStack>

// Mind maps as the board creates, restores, selects and edits them.
class TestMindMapHooks : public QObject, private BoardRig
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void createMindMapBindsCurrentPage();
    void undoOfDeleteRecordRemovesNodes();
    void removedNodeRegistersItsMap();
    void selectMindMapTakesFirstNodesMap_data();
    void selectMindMapTakesFirstNodesMap();
    void editorChangesArePublished();

private:
    BMindMap *addNode(const QString &mapId, const QString &title, const QPointF &at);
};

void TestMindMapHooks::initTestCase()
{
    buildBoard(QSize(640, 480), QSize(800, 600), false);
}

void TestMindMapHooks::init()
{
    openDocument(QRectF(0, 0, 1000, 800));
    controller->getMindMapManager()->clear();
}

void TestMindMapHooks::cleanup()
{
    controller->selection()->removeSelectedItems();
    closeDocument();
}

BMindMap *TestMindMapHooks::addNode(const QString &mapId, const QString &title, const QPointF &at)
{
    auto *node = new BMindMap(QString());
    auto data = QSharedPointer<MindMapNodeData>::create();
    data->id = node->objectId();
    data->title = title;
    data->penSize = 2;
    data->penColor = Qt::black;
    data->fillColor = QColor(153, 204, 51);
    data->fontColor = Qt::black;
    node->setNodeData(data);
    node->setMindMapId(mapId);
    node->setTransform(QTransform::fromTranslate(at.x(), at.y()));
    page()->addObject(node);
    return node;
}

void TestMindMapHooks::createMindMapBindsCurrentPage()
{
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
    const BProperties deleteRecord{{QStringLiteral("objectId"), QStringLiteral("m1")},
                                   {QStringLiteral("objectType"), QStringLiteral("T_MINDMAP")},
                                   {QStringLiteral("deleteObject"), QStringLiteral("1")}};
    const BProperties mapRecord{{QStringLiteral("objectId"), QStringLiteral("m1")},
                                {QStringLiteral("objectType"), QStringLiteral("T_MINDMAP")},
                                {QStringLiteral("pageId"), page()->id()},
                                {QStringLiteral("MinMapChilds"), QString()}};
    auto *command = new BObjectListUndo(QStringLiteral("Object state has changed"));
    command->setPropertyLists({deleteRecord}, {mapRecord});
    QVERIFY(document()->pushUndoCommand(command));
    command->setDocument(document());

    document()->undoStack()->undo();
    QCOMPARE(page()->objects(), QList<BObject *>{stays});
    // The removals belong to the step being undone, not to a new one.
    QCOMPARE(document()->undoStack()->count(), 1);
    QCOMPARE(document()->undoStack()->index(), 0);
    QVERIFY(controller->getMindMapManager()->mindMap(QStringLiteral("m1")));
}

void TestMindMapHooks::removedNodeRegistersItsMap()
{
    BMindMap *gone = addNode(QStringLiteral("m3"), QStringLiteral("a"), QPointF(100, 100));
    BMindMap *kept = addNode(QStringLiteral("m3"), QStringLiteral("b"), QPointF(100, 300));
    const QString goneId = gone->objectId();
    QVERIFY(!controller->getMindMapManager()->mindMap(QStringLiteral("m3")));

    page()->removeObject(gone, true);
    MindMap *map = controller->getMindMapManager()->mindMap(QStringLiteral("m3"));
    QVERIFY(map);
    QCOMPARE(map->pageId(), page()->id());
    QVERIFY(map->nodesById().contains(goneId));
    QVERIFY(!map->nodesById().value(goneId));
    QCOMPARE(map->nodes(), BObjectList{kept});
}

void TestMindMapHooks::selectMindMapTakesFirstNodesMap_data()
{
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
    frame->addObject(firstOfMapA ? a2 : b1, true);
    frame->addObject(firstOfMapA ? b1 : a2, true);

    controller->selectMindMap();
    const BObjectList expected = firstOfMapA ? BObjectList{a1, a2} : BObjectList{b1, b2};
    QCOMPARE(frame->selectedObjects(), expected);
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
    editor->editTitle()->setText(QStringLiteral("a much longer title of the first node"));
    QVERIFY(first->nodeSize().width() > narrow);
    QCOMPARE(published.count(), 0);
    emit editor->editTitle()->editingFinished();
    QCOMPARE(published.count(), 1);
    const auto records = published.first().at(0).value<BPropertiesList>();
    QCOMPARE(records.first().value(QStringLiteral("mmTitle")),
             QStringLiteral("a much longer title of the first node"));
    QCOMPARE(records.last().value(QStringLiteral("objectType")), QStringLiteral("T_MINDMAP"));
    editor->close();
}

TAVRIN_TEST_MAIN(TestMindMapHooks)
#include "tst_mindmaphooks.moc"
