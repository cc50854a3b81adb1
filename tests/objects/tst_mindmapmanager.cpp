/*
 * Checks the registry that finds a mind map by its id or by one of its nodes. The tests register
 * maps, take a node away, replace a map under the same id and delete one, asking after each step
 * what can still be found. The last test reads the record a map writes about itself and changes
 * its page through a property.
 */
#include "objects/mindmapmanager.h"

#include "common/testenvironment.h"
#include "objects/bmindmap.h"
#include "objects/mindmap.h"

#include <QSignalSpy>

class TestMindMapManager : public QObject
{
    Q_OBJECT
private slots:
    void registryByIdAndNode();
    void replacedMapIsDeleted();
    void mapRecordListsNodeIds();
};

void TestMindMapManager::registryByIdAndNode()
{
    BMindMap p(QStringLiteral("p"));
    BMindMap q(QStringLiteral("q"));
    MindMap first;
    first.setMindMapId(QStringLiteral("m"));
    first.restoreFromNodes({&p});
    MindMap second;
    second.setMindMapId(QStringLiteral("n"));
    second.restoreFromNodes({&q});
    // Declared after both maps, so it is destroyed before them.
    MindMapManager manager;
    manager.addMindMap(&first);
    manager.addMindMap(&second);
    QCOMPARE(manager.mindMap(QStringLiteral("m")), &first);
    QCOMPARE(manager.mindMaps().size(), 2);
    QCOMPARE(manager.findMindMap(&p), &first);
    QCOMPARE(manager.findMindMap(&q), &second);

    first.forgetNode(&p);
    QVERIFY(!manager.findMindMap(&p));
    // The forgotten node's id stays as a key with a null pointer behind it, so a lookup must test
    // the value and not just the key.
    QVERIFY(first.nodesById().contains(p.objectId()));
    QVERIFY(!first.nodesById().value(p.objectId()));

    QVERIFY(manager.removeMindMap(&second));
    QCOMPARE(manager.mindMap(QStringLiteral("n")), &second);
    // The id still finds the map after removeMindMap(); clear() is what ends both kinds of lookup.
    manager.clear();
    QVERIFY(!manager.mindMap(QStringLiteral("m")));
    QVERIFY(!manager.findMindMap(&q));
}

void TestMindMapManager::replacedMapIsDeleted()
{
    MindMapManager manager;
    auto *first = new MindMap(&manager);
    first->setMindMapId(QStringLiteral("m"));
    manager.addMindMap(first);
    QSignalSpy gone(first, &QObject::destroyed);
    auto *second = new MindMap(&manager);
    second->setMindMapId(QStringLiteral("m"));
    manager.addMindMap(second);
    QCOMPARE(manager.mindMap(QStringLiteral("m")), second);
    QCOMPARE(manager.mindMaps(), QList<MindMap *>{second});
    // The macro runs the event loop while it waits, so a deletion deferred to that loop counts as
    // well.
    QTRY_COMPARE(gone.count(), 1);

    // A map that goes with its page is forgotten.
    delete second;
    // The deleted map must have left the registry by itself; a stale entry would return a dangling
    // pointer here.
    QVERIFY(!manager.mindMap(QStringLiteral("m")));
    QVERIFY(manager.mindMaps().isEmpty());
}

void TestMindMapManager::mapRecordListsNodeIds()
{
    BMindMap q(QStringLiteral("q"));
    BMindMap p(QStringLiteral("p"));
    MindMap map;
    map.setMindMapId(QStringLiteral("map1"));
    map.setPageId(QStringLiteral("page.0001"));
    map.restoreFromNodes({&q, &p});
    const BPropertiesList records = map.toPropertiesList();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().value(QStringLiteral("objectType")), QStringLiteral("T_MINDMAP"));
    // The nodes went in as q, p and are listed as p;q: sorted, not in the order given.
    QCOMPARE(records.first().value(QStringLiteral("MinMapChilds")), QStringLiteral("p;q"));
    QCOMPARE(map.identityProperties().value(QStringLiteral("pageId")), QStringLiteral("page.0001"));
    map.applyProperties({{QStringLiteral("pageId"), QStringLiteral("page.0002")}});
    QCOMPARE(map.pageId(), QStringLiteral("page.0002"));
}

TAVRIN_TEST_MAIN(TestMindMapManager)
#include "tst_mindmapmanager.moc"
