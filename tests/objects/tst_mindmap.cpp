#include "objects/mindmap.h"

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "objects/bmindmap.h"

#include <QGraphicsItem>

#include <memory>

// The mind-map model on its own: laying out a built map, routing its lines, folding subtrees
// and records whose parents and children disagree.
class TestMindMap : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void layoutAroundCentre();
    void lineEndFacesParent_data();
    void lineEndFacesParent();
    void routedLineEndsAtChildEdge();
    void unknownChildLeavesHiddenLine();
    void foldingHidesAndShowsSubtree();
    void cycleFoldsWithoutEnd();
    void mapOutlivesItsPage();

private:
    using Record = QSharedPointer<MindMapNodeData>;
    static Record record(const QString &id, const QString &parentId, double angle = 0,
                         const QStringList &children = {});
    // Builds the map from the records, the first one being the root.
    MindMap *build(const QList<Record> &records, const QPointF &centre);
    BMindMap *node(const QString &id) const;

    std::unique_ptr<MindMap> m_map;
};

TestMindMap::Record TestMindMap::record(const QString &id, const QString &parentId, double angle,
                                        const QStringList &children)
{
    auto data = Record::create();
    data->id = id;
    data->parentId = parentId;
    data->angle = angle;
    data->connections = children;
    data->penColor = Qt::black;
    data->penSize = 2;
    data->fillColor = QColor(153, 204, 51);
    return data;
}

MindMap *TestMindMap::build(const QList<Record> &records, const QPointF &centre)
{
    auto tree = std::make_unique<MindMapTree>();
    tree->setRoot(records.first());
    for (const Record &r : records)
        tree->addRecord(r);
    m_map = std::make_unique<MindMap>();
    m_map->setCentre(centre);
    m_map->setTree(std::move(tree));
    return m_map.get();
}

BMindMap *TestMindMap::node(const QString &id) const
{
    return dynamic_cast<BMindMap *>(m_map->nodesById().value(id));
}

void TestMindMap::cleanup()
{
    // Without a board nobody owns the nodes: they go with the test, the lines with the map.
    if (m_map) {
        const BObjectList nodes = m_map->nodes();
        m_map.reset();
        qDeleteAll(nodes);
    }
}

void TestMindMap::layoutAroundCentre()
{
    MindMap *map = build({record("r", {}, 0, {"a", "b"}), record("a", "r", 0), record("b", "r", 0)},
                         QPointF(400, 300));
    QCOMPARE(map->nodes().size(), 3);
    BMindMap *root = node("r");
    QCOMPARE(root->nodeSize(), QSizeF(130, 70));
    QCOMPARE(root->transform(), QTransform::fromTranslate(335, 265));
    QCOMPARE(map->layoutRects().value("r"), QRectF(-65, -35, 130, 70));
    QCOMPARE(node("a")->transform(), QTransform::fromTranslate(556, 300));
    QCOMPARE(map->layoutRects().value("a"), QRectF(156, 0, 130, 70));

    // The second child at the same angle is pushed out ten steps, just clear of the first.
    const QRectF second = map->layoutRects().value("b");
    QVERIFY2(second.x() > 286 && second.x() < 286.001, qPrintable(QString::number(second.x())));
    QVERIFY(!second.intersects(map->layoutRects().value("a")));
    // A new root is at z 0: the map and its nodes one above, its lines one below that.
    QCOMPARE(map->zValue(), 1);
    QCOMPARE(node("b")->zValue(), 1.0);
    QCOMPARE(map->arrows().size(), 2);
    for (BPath *line : map->arrows()) {
        QCOMPARE(line->zValue(), 0.0);
        QCOMPARE(line->objectType(), int(ToolSelection::T_MINDMAP_LINE));
        QCOMPARE(line->animationCreationTime(), 1);
    }
    QVERIFY(map->arrows().contains("r:a"));
}

void TestMindMap::lineEndFacesParent_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("end");
    // A 130 x 70 child centred on (0, 0).
    QTest::newRow("straight above: lower edge") << 90.0 << QPointF(0, 35);
    QTest::newRow("30 degrees: left edge") << 30.0 << QPointF(-65, 0);
    QTest::newRow("150 degrees: lower edge") << 150.0 << QPointF(0, 35);
    QTest::newRow("left of parent: right edge") << 180.0 << QPointF(65, 0);
    QTest::newRow("below: upper edge") << 270.0 << QPointF(0, -35);
    QTest::newRow("330 degrees: upper edge") << 330.0 << QPointF(0, -35);
    QTest::newRow("right of parent: left edge") << 0.0 << QPointF(-65, 0);
}

void TestMindMap::lineEndFacesParent()
{
    QFETCH(double, angle);
    QFETCH(QPointF, end);
    QCOMPARE(MindMap::arrowEnd(angle, QPointF(0, 0), QSizeF(130, 70)), end);
}

void TestMindMap::routedLineEndsAtChildEdge()
{
    MindMap *map = build({record("r", {}, 0, {"a"}), record("a", "r", 90)}, QPointF(400, 300));
    BPath *line = map->arrows().value("r:a");
    QVERIFY(line);
    QVERIFY(line->isVisible());
    const QPainterPath path = line->sceneTransform().map(line->path());
    QCOMPARE(path.pointAtPercent(0), QPointF(400, 300));
    // The child sits straight above the root: the line meets its lower edge in the middle.
    const QRectF child = node("a")->sceneBoundingRect();
    QCOMPARE(path.pointAtPercent(1), QPointF(child.center().x(), child.bottom()));

    // Moving the child drags the line's end with it.
    node("a")->setTransform(node("a")->transform() * QTransform::fromTranslate(300, 0));
    emit node("a")->itemMoved();
    const QPainterPath moved = line->sceneTransform().map(line->path());
    QCOMPARE(moved.pointAtPercent(1), QPointF(node("a")->sceneBoundingRect().left(),
                                              node("a")->sceneBoundingRect().center().y()));
}

void TestMindMap::unknownChildLeavesHiddenLine()
{
    LogCapture log;
    MindMap *map = build({record("r", {}, 0, {"ghost"})}, QPointF(200, 200));
    BPath *line = map->arrows().value("r:ghost");
    QVERIFY(line);
    QVERIFY(!line->isVisible());
    QVERIFY(log.contains("Cannot find objects for arrow"));
}

void TestMindMap::foldingHidesAndShowsSubtree()
{
    MindMap *map = build({record("r", {}, 0, {"a", "b"}), record("a", "r", 0, {"a1"}),
                          record("a1", "a", 0), record("b", "r", 180)},
                         QPointF(400, 300));
    const QStringList keys{"r:a", "a:a1", "r:b"};
    auto everything = [&](bool visible) {
        for (const QString &id : {"a", "a1", "b"}) {
            if (node(id)->isVisible() != visible)
                return false;
        }
        for (const QString &key : keys) {
            if (map->arrows().value(key)->isVisible() != visible)
                return false;
        }
        return true;
    };
    QVERIFY(everything(true));

    // A child folded first stays hidden inside the folded root, and comes back with it.
    emit node("a")->doubleClicked();
    QVERIFY(!node("a1")->isVisible());
    QVERIFY(node("a")->isVisible());
    QVERIFY(!node("a")->isExpanded());
    emit node("r")->doubleClicked();
    QVERIFY(everything(false));
    QVERIFY(node("r")->isVisible());
    emit node("r")->doubleClicked();
    QVERIFY(everything(true));
}

void TestMindMap::cycleFoldsWithoutEnd()
{
    // Records that name each other as children, as a damaged document can hold them.
    BMindMap r(QStringLiteral("r"));
    BMindMap a(QStringLiteral("a"));
    BMindMap b(QStringLiteral("b"));
    r.setNodeData(record("r", {}, 0, {"a"}));
    a.setNodeData(record("a", "r", 0, {"b"}));
    b.setNodeData(record("b", "a", 0, {"a", "r"}));
    MindMap map;
    map.restoreFromNodes({&r, &a, &b});
    QCOMPARE(map.arrows().size(), 4);

    map.setNodeVisible(&r, false);
    QVERIFY(!a.isVisible());
    QVERIFY(!b.isVisible());
    QVERIFY(r.isVisible());
    map.setNodeVisible(&a, true);
    map.setNodeVisible(&r, true);
    QVERIFY(a.isVisible());
    QVERIFY(b.isVisible());
}

void TestMindMap::mapOutlivesItsPage()
{
    auto page = std::make_unique<BPage>();
    auto *r = new BMindMap(QStringLiteral("r"));
    auto *a = new BMindMap(QStringLiteral("a"));
    r->setNodeData(record("r", {}, 0, {"a"}));
    a->setNodeData(record("a", "r", 0));
    page->addObject(r);
    page->addObject(a);
    MindMap map;
    map.restoreFromNodes({r, a});
    QCOMPARE(map.nodes().size(), 2);

    // The page goes with its document and takes its nodes along, without telling the map.
    page.reset();
    QVERIFY(map.nodes().isEmpty());
    QVERIFY(!map.nodesById().value(QStringLiteral("r")));
    map.applyProperties({});
    map.deleteAllNodes();
    map.removeArrows();
    QVERIFY(map.arrows().contains(QStringLiteral("r:a")));
    QVERIFY(!map.arrows().value(QStringLiteral("r:a")));
    QCOMPARE(map.toPropertiesList().first().value(QStringLiteral("MinMapChilds")),
             QStringLiteral("a;r"));
}

TAVRIN_TEST_MAIN(TestMindMap)
#include "tst_mindmap.moc"
