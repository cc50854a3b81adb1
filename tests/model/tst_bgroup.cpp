/*
 * Checks how groups turn their children into records and back, and how objects move between pages
 * and groups. A child's values travel in the group's record under a prefix made from its place in
 * z order; the tests follow these keys out through properties and in again through
 * applyProperties, on the same page or on another one. Further tests add, take, clone and ungroup
 * children and check that parents, transforms and selection flags follow. Calling properties(0)
 * also notes what has been reported, so each call affects what the next one contains.
 */
#include "common/testenvironment.h"
#include "records/recordcodec.h"
#include "model/bcomplexshape.h"
#include "model/bemptyobject.h"
#include "model/bgroup.h"
#include "model/bpage.h"
#include "model/bpath.h"

#include <QGraphicsScene>

#include <memory>

namespace {
const QString kObjectId = QStringLiteral("objectId");
const QString kObjectType = QStringLiteral("objectType");
const QString kPageId = QStringLiteral("pageId");

// The stroke is returned without an owner, and each test hands it to a page or a group. Its line
// runs from (0, 0) to (10, 10), so (5, 5) lies on it.
BPath *newStroke(double z, const QColor &color = Qt::black)
{
    auto *stroke = new BPath(ToolSelection::T_LINE_LINE);
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 10);
    stroke->setPath(path);
    stroke->setPen(QPen(color, 2));
    stroke->setZValue(z);
    stroke->finishDrawing();
    return stroke;
}

// The child keys of a record, without the time stamps every report renews.
QStringList childKeys(const BProperties &record)
{
    QStringList keys;
    for (const QString &key : record.keys()) {
        // Keys of nested children, such as Sub0_Sub1_pen, pass as well, since only the start and
        // the end of the key are looked at.
        if (key.startsWith(QLatin1String("Sub")) && !key.endsWith(QLatin1String("_timestamp")))
            keys << key;
    }
    // Sorting makes the comparison independent of the order in which the record lists its keys.
    keys.sort();
    return keys;
}
} // namespace

class TestBGroup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void childrenTravelInZOrder();
    void unchangedGroupCarriesOnlyChildIds();
    void nestedKeysReachTheRightChild();
    void splitChildProperties_data();
    void splitChildProperties();
    void allChildrenSkipsShapeParts();
    void hyperlinkAt();
    void takeChildKeepsItsPlace();
    void penReachesChildrenThroughTheirLocks();
    void copyClonesChildren();
    void pageGroupsAndUngroups();
    void emptyObject();
};

// Qt Test runs this before the first test. German writes 5.5 as 5,5, so the default locale differs
// from the C locale while records are written and read.
void TestBGroup::initTestCase()
{
    // Numbers in records never follow the user's locale.
    QLocale::setDefault(QLocale(QLocale::German));
}

void TestBGroup::childrenTravelInZOrder()
{
    BPage page;
    // The strokes are created, added and grouped in the order two, zero, one, so neither the order
    // of adding nor that of the argument list can pass for z order.
    BPath *two = newStroke(2);
    BPath *zero = newStroke(0);
    BPath *one = newStroke(1);
    for (BPath *stroke : {two, zero, one})
        page.addObject(stroke);
    // Adding to a page restacks; the z values under test are set afterwards.
    two->setZValue(2);
    zero->setZValue(0);
    one->setZValue(1);
    auto *group = dynamic_cast<BGroup *>(page.addGroup({two, zero, one}));
    QVERIFY(group);
    group->setTransform(QTransform::fromTranslate(5.5, 6));

    // This is the first report of the group, so it holds the children's full data, paths included,
    // and not just their ids.
    const BProperties record = group->properties(0);
    QCOMPARE(record.value(kObjectType), QStringLiteral("T_GROUP"));
    QCOMPARE(record.value(QStringLiteral("Sub0_objectId")), zero->objectId());
    QCOMPARE(record.value(QStringLiteral("Sub1_objectId")), one->objectId());
    QCOMPARE(record.value(QStringLiteral("Sub2_objectId")), two->objectId());
    QVERIFY(record.contains(QStringLiteral("Sub2_path")));

    // Another page rebuilds the group from its record alone, children in that order.
    BPage other;
    // The other page has no object with this id yet, so applying the record builds the group and
    // its children.
    BObject *rebuilt = other.applyProperties(record);
    auto *copy = dynamic_cast<BGroup *>(rebuilt);
    QVERIFY(copy);
    QCOMPARE(other.objects().size(), 1);
    const QList<BObject *> children = copy->children(false);
    QCOMPARE(children.size(), 3);
    QCOMPARE(children.at(0)->objectId(), zero->objectId());
    QCOMPARE(children.at(1)->objectId(), one->objectId());
    QCOMPARE(children.at(2)->objectId(), two->objectId());
    QCOMPARE(children.at(2)->graphicsItem()->zValue(), 2.0);
    QCOMPARE(children.at(0)->graphicsItem()->parentItem(), copy->graphicsItem());
    QCOMPARE(copy->transform(), QTransform::fromTranslate(5.5, 6));
}

void TestBGroup::unchangedGroupCarriesOnlyChildIds()
{
    BGroup group;
    // The strokes become child items of the group, which deletes them when it goes out of scope.
    group.addChild(newStroke(0));
    group.addChild(newStroke(1));
    // The result is dropped on purpose: this first report uses up the changes made by building the
    // group, so the next one shows an unchanged group.
    group.properties(0);
    const BProperties again = group.properties(0);
    QCOMPARE(childKeys(again),
             (QStringList{QStringLiteral("Sub0_objectId"), QStringLiteral("Sub0_objectType"),
                          QStringLiteral("Sub0_pageId"), QStringLiteral("Sub1_objectId"),
                          QStringLiteral("Sub1_objectType"), QStringLiteral("Sub1_pageId")}));

    // Only the second child changes, so its pen alone joins the record; the first child still
    // sends no pen.
    static_cast<BPath *>(group.children().at(1))->setPenColor(Qt::red);
    const BProperties changed = group.properties(0);
    QVERIFY(changed.contains(QStringLiteral("Sub1_pen")));
    QVERIFY(!changed.contains(QStringLiteral("Sub0_pen")));
}

void TestBGroup::nestedKeysReachTheRightChild()
{
    BPage page;
    BPath *outerChild = newStroke(0);
    BPath *innerFirst = newStroke(0);
    BPath *innerSecond = newStroke(1, Qt::blue);
    for (BPath *stroke : {outerChild, innerFirst, innerSecond})
        page.addObject(stroke);
    innerFirst->setZValue(0);
    innerSecond->setZValue(1);
    BObject *inner = page.addGroup({innerFirst, innerSecond});
    // With the stroke at 0 and the inner group at 1, the stroke is Sub0 and the inner group Sub1
    // in the outer record.
    outerChild->setZValue(0);
    inner->graphicsItem()->setZValue(1);
    auto *outer = static_cast<BGroup *>(page.addGroup({outerChild, inner}));

    BProperties record = outer->properties(0);
    // The first Sub1 is the inner group, the second its upper stroke, the blue one.
    QCOMPARE(record.value(QStringLiteral("Sub1_Sub1_objectId")), innerSecond->objectId());
    QCOMPARE(penFromBase64(record.value(QStringLiteral("Sub1_Sub1_pen"))).color(),
             QColor(Qt::blue));

    // A record of the outer group reaches the nested child through both groups.
    const BProperties update{{kObjectId, outer->objectId()},
                             {kObjectType, QStringLiteral("T_GROUP")},
                             {kPageId, page.id()},
                             {QStringLiteral("Sub0_objectId"), outerChild->objectId()},
                             {QStringLiteral("Sub1_objectId"), inner->objectId()},
                             {QStringLiteral("Sub1_objectType"), QStringLiteral("T_GROUP")},
                             {QStringLiteral("Sub1_Sub1_objectId"), innerSecond->objectId()},
                             {QStringLiteral("Sub1_Sub1_pen"), penToBase64(QPen(Qt::green, 4))}};
    // The update has no key for the inner group's first stroke. That stroke keeps its pen, and the
    // outer group keeps both its children.
    QCOMPARE(page.applyProperties(update), static_cast<BObject *>(outer));
    QCOMPARE(innerSecond->pen(), QPen(Qt::green, 4));
    QCOMPARE(innerFirst->pen().color(), QColor(Qt::black));
    QCOMPARE(outerChild->pen().color(), QColor(Qt::black));
    QCOMPARE(outer->children().size(), 2);
}

void TestBGroup::splitChildProperties_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<uint>("index");
    QTest::addColumn<QString>("childKey");
    QTest::newRow("plain") << QStringLiteral("Sub2_pen") << 2u << QStringLiteral("pen");
    // Only the first prefix comes off: child 0 receives Sub1_pen, which it can split again as a
    // group of its own.
    QTest::newRow("nested") << QStringLiteral("Sub0_Sub1_pen") << 0u << QStringLiteral("Sub1_pen");
    // A prefix without a readable number counts as child 0, and the child's key still starts after
    // the underscore.
    QTest::newRow("no number") << QStringLiteral("SubA_pen") << 0u << QStringLiteral("pen");
    // With no underscore the number is still read, and the child's key is all that follows Sub,
    // here the 7 itself.
    QTest::newRow("no separator") << QStringLiteral("Sub7") << 7u << QStringLiteral("7");
}

void TestBGroup::splitChildProperties()
{
    QFETCH(QString, key);
    QFETCH(uint, index);
    QFETCH(QString, childKey);
    // Next to the key under test stand a lower-case sub0_pen and a plain pen. Both must be
    // dropped, which leaves exactly one child in the result.
    const BProperties record{{key, QStringLiteral("v")},
                             {QStringLiteral("sub0_pen"), QStringLiteral("ignored")},
                             {QStringLiteral("pen"), QStringLiteral("ignored")}};
    const QMap<uint, BProperties> split = BGroup::splitChildProperties(record);
    QCOMPARE(split.size(), 1);
    QCOMPARE(split.value(index), (BProperties{{childKey, QStringLiteral("v")}}));
}

void TestBGroup::allChildrenSkipsShapeParts()
{
    BGroup outer;
    auto *inner = new BGroup;
    BPath *innerChild = newStroke(0);
    inner->addChild(innerChild);
    auto *cube = new BComplexShape(ToolSelection::T_3DSHAPE_CUBE, QRectF(0, 0, 50, 60), nullptr);
    outer.addChild(inner);
    outer.addChild(cube);
    const QList<BObject *> all = outer.allChildren(false);
    // Direct children come first and deeper ones after them; going depth first would put
    // innerChild before the cube. The cube's own parts are missing from the list, and the search
    // by id below does not find them either.
    QCOMPARE(all, (QList<BObject *>{inner, cube, innerChild}));
    QCOMPARE(outer.findChildById(innerChild->objectId()), innerChild);
    QCOMPARE(outer.findChildById(cube->children().at(0)->objectId()), nullptr);
    QCOMPARE(outer.findChildById(QString()), nullptr);
}

void TestBGroup::hyperlinkAt()
{
    QGraphicsScene scene;
    auto *group = new BGroup;
    scene.addItem(group);
    // The point asked for lies on this stroke, yet its link is not reported: a child with a
    // negative z value is passed over.
    BPath *below = newStroke(-1);
    below->setHyperlink(QStringLiteral("http://below"));
    group->addChild(below);
    QCOMPARE(group->hyperlinkAt(QPointF(5, 5)), QString());

    BPath *top = newStroke(0);
    top->setHyperlink(QStringLiteral("pidx://3"));
    group->addChild(top);
    QCOMPARE(group->hyperlinkAt(QPointF(5, 5)), QStringLiteral("pidx://3"));
    QCOMPARE(group->hyperlinkAt(QPointF(500, 500)), QString());

    group->setHyperlink(QStringLiteral("txt://group"));
    // Once the group has a link of its own, it answers even where no child lies.
    QCOMPARE(group->hyperlinkAt(QPointF(500, 500)), QStringLiteral("txt://group"));
}

void TestBGroup::takeChildKeepsItsPlace()
{
    // The scene is declared first and so outlives the group. The group's destructor takes it out
    // of the scene, which therefore does not try to delete an object on the stack.
    QGraphicsScene scene;
    BGroup group;
    scene.addItem(&group);
    BPath *child = newStroke(0);
    child->setTransform(QTransform::fromTranslate(10, 0));
    group.addChild(child);
    QVERIFY(!child->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    // The child's place now depends on both transforms: its origin goes to (10, 0) by its own, and
    // the group's rotation and shift take that to (100, 60). takeChild has to fold the group's
    // part into the child, or the child would jump.
    group.setTransform(QTransform().translate(100, 50).rotate(90));
    const QRectF before = child->sceneBoundingRect();

    BObject *taken = group.takeChild(0);
    // A taken child has no parent to delete it, so the test owns it. Declared last, it is
    // destroyed first and leaves the scene while that still exists.
    std::unique_ptr<BObject> owned(taken);
    QCOMPARE(taken, child);
    QCOMPARE(group.childCount(), 0);
    QCOMPARE(child->parentItem(), nullptr);
    QCOMPARE(child->scene(), &scene);
    QVERIFY(child->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    QCOMPARE(child->sceneBoundingRect(), before);
    // The group is empty by now, so index 0 is out of range and gives null.
    QCOMPARE(group.takeChild(0), nullptr);
}

void TestBGroup::penReachesChildrenThroughTheirLocks()
{
    BGroup group;
    BPath *free = newStroke(0);
    BPath *locked = newStroke(1);
    // A lock holds for one style property of one object: the group's pen colour passes this stroke
    // by and still reaches its sibling.
    locked->setStyleLocks(BObject::LockPenColor);
    group.addChild(free);
    group.addChild(locked);
    group.setPenColor(Qt::red);
    QCOMPARE(free->pen().color(), QColor(Qt::red));
    QCOMPARE(locked->pen().color(), QColor(Qt::black));
    group.setBrush(QBrush(Qt::yellow));
    QCOMPARE(free->brush().color(), QColor(Qt::yellow));
}

void TestBGroup::copyClonesChildren()
{
    BGroup group;
    // The higher stroke is added first, so a clone that kept the order of adding would have the
    // shifted stroke at index 0 instead of 1.
    BPath *high = newStroke(3);
    BPath *low = newStroke(1);
    high->setTransform(QTransform::fromTranslate(4, 4));
    group.addChild(high);
    group.addChild(low);
    std::unique_ptr<BObject> copy(group.clone());
    auto *clone = static_cast<BGroup *>(copy.get());
    QVERIFY(clone->objectId() != group.objectId());
    QCOMPARE(clone->objectType(), int(ToolSelection::T_GROUP));
    const QList<BObject *> children = clone->children();
    QCOMPARE(children.size(), 2);
    // By z: the low child first.
    QCOMPARE(children.at(1)->graphicsItem()->transform(), QTransform::fromTranslate(4, 4));
    QCOMPARE(children.at(0)->graphicsItem()->parentItem(), clone->graphicsItem());
    // Cloned children are locked against selection just like children added by hand.
    QVERIFY(!children.at(0)->graphicsItem()->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    QVERIFY(children.at(0) != low && children.at(1) != high);
}

void TestBGroup::pageGroupsAndUngroups()
{
    BPage page;
    BPath *first = newStroke(0);
    BPath *second = newStroke(0);
    page.addObject(first);
    page.addObject(second);
    // The group takes the place of both strokes in the page's list and is selected. A stroke
    // inside it can still be found by its id when the second argument of objectById is true.
    BObject *group = page.addGroup({first, second});
    QVERIFY(dynamic_cast<BGroup *>(group));
    QVERIFY(group->graphicsItem()->isSelected());
    QCOMPARE(page.objects(), (QList<BObject *>{group}));
    QCOMPARE(page.objectById(second->objectId(), true), second);

    // Ungrouping gives the strokes back to the page in their earlier order and without a parent
    // item.
    const QList<BObject *> children = page.ungroup(group);
    QCOMPARE(children, (QList<BObject *>{first, second}));
    QCOMPARE(page.objects(), (QList<BObject *>{first, second}));
    QCOMPARE(first->parentItem(), nullptr);
}

void TestBGroup::emptyObject()
{
    // An object with nothing to draw still carries a pen and a transform, through its record and
    // its clone alike.
    BEmptyObject empty;
    QCOMPARE(empty.boundingRect(), QRectF(0, 0, 0, 0));
    QCOMPARE(empty.objectType(), int(ToolSelection::T_NONE));
    QCOMPARE(empty.graphicsItem(), static_cast<QGraphicsItem *>(&empty));
    empty.setPen(QPen(Qt::red, 3));
    const BProperties record = empty.properties(0);
    QCOMPARE(record.value(kObjectType), QStringLiteral("T_NONE"));
    QCOMPARE(penFromBase64(record.value(QStringLiteral("pen"))), QPen(Qt::red, 3));

    empty.setTransform(QTransform().rotate(30));
    std::unique_ptr<BObject> copy(empty.clone());
    QVERIFY(copy->graphicsItem() != empty.graphicsItem());
    QCOMPARE(copy->graphicsItem()->transform(), QTransform().rotate(30));
    QCOMPARE(copy->pen(), QPen(Qt::red, 3));
}

TAVRIN_TEST_MAIN(TestBGroup)
#include "tst_bgroup.moc"
