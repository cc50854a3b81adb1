#include "objects/mindmapmanager.h"

#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bpath.h"
#include "objects/mindmap.h"

class TestMindMapManager : public QObject
{
    Q_OBJECT
private slots:
    void registryByIdAndNode();
    void mapRecordListsNodeIds();
};

void TestMindMapManager::registryByIdAndNode()
{
    BPath p(ToolSelection::T_PEN_PEN);
    BPath q(ToolSelection::T_PEN_PEN);
    MindMap first;
    first.setMindMapId(QStringLiteral("m"));
    first.setNodes({&p});
    MindMap second;
    second.setMindMapId(QStringLiteral("m"));
    second.setNodes({&q});
    MindMapManager manager;
    manager.addMindMap(&first);
    manager.addMindMap(&second);
    // A later map takes over the id; both stay listed.
    QCOMPARE(manager.mindMap(QStringLiteral("m")), &second);
    QCOMPARE(manager.mindMaps().size(), 2);
    QCOMPARE(manager.findMindMap(&p), &first);
    QCOMPARE(manager.findMindMap(&q), &second);

    first.forgetNode(&p);
    QVERIFY(!manager.findMindMap(&p));
    QVERIFY(first.nodesById().contains(p.objectId()));
    QVERIFY(!first.nodesById().value(p.objectId()));

    QVERIFY(manager.removeMindMap(&second));
    QCOMPARE(manager.mindMap(QStringLiteral("m")), &second);
    manager.clear();
    QVERIFY(!manager.mindMap(QStringLiteral("m")));
    QVERIFY(!manager.findMindMap(&q));
}

void TestMindMapManager::mapRecordListsNodeIds()
{
    BPath q(ToolSelection::T_PEN_PEN);
    BPath p(ToolSelection::T_PEN_PEN);
    q.setObjectId(QStringLiteral("q"));
    p.setObjectId(QStringLiteral("p"));
    MindMap map;
    map.setMindMapId(QStringLiteral("map1"));
    map.setPageId(QStringLiteral("page.0001"));
    map.setNodes({&q, &p});
    const BPropertiesList records = map.toPropertiesList();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value(QStringLiteral("objectType")), QStringLiteral("T_MINDMAP"));
    QCOMPARE(records.first().value(QStringLiteral("MinMapChilds")), QStringLiteral("p;q"));
    QCOMPARE(map.identityProperties().value(QStringLiteral("pageId")), QStringLiteral("page.0001"));
    map.applyProperties({{QStringLiteral("pageId"), QStringLiteral("page.0002")}});
    QCOMPARE(map.pageId(), QStringLiteral("page.0002"));
}

TAVRIN_TEST_MAIN(TestMindMapManager)
#include "tst_mindmapmanager.moc"
