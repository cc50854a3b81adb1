#include "common/testenvironment.h"
#include "core/settings.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "pagefixture.h"

#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QTextDocument>

#include <cmath>

using namespace PageFixture;

namespace {
// Keeps the order of the list, so an expected list also checks which object has which value.
QList<double> zValues(const QList<BObject *> &objects)
{
    QList<double> values;
    for (BObject *object : objects)
        values.append(object->graphicsItem()->zValue());
    return values;
}

// Makes the box on the heap because the page takes it over. The z value is left to addObject,
// which is what the order tests look at.
Box *addBox(BPage &page, const QPointF &position = QPointF())
{
    auto *box = new Box(ToolSelection::T_IMAGE);
    // Page objects are placed by their transform, which records and copies carry.
    box->setTransform(QTransform::fromTranslate(position.x(), position.y()));
    page.addObject(box);
    return box;
}
} // namespace

// The page scene: identity, objects, order, grouping, preview and shade.
class TestBPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void newPage();
    void pageIdsAreDrawnAgainOnAClash();
    void objectsOnAndOffThePage();
    void objectLookupInsideGroups();
    void zValuesOfNewObjects();
    void topIgnoresOutsideValues();
    void tapSelectsTopmostHit();
    void lassoReplacesSelection();
    void groupAndUngroup();
    void groupingWithoutGroupKind();
    void restoreParentIntoTableCell();
    void creationHelpers();
    void addImageTakesFileUrls_data();
    void addImageTakesFileUrls();
    void copiedPage();
    void deletingPageDeletesObjects();
    void previewFollowsSize();
    void blankPageSharesThePreview_data();
    void blankPageSharesThePreview();
    void shadeStates();

private:
    // Shared by the tests, which register it by address; it therefore has to outlive each
    // registration.
    Board m_board;
    // The pointers turn null when a page deletes its shade, but their entries stay, so the list
    // never shrinks and tests count from its length at their start.
    QList<QPointer<Shade>> m_shades;
};

void TestBPage::initTestCase()
{
    registerGroupKind();
    registerTableKinds();
    registerImageKind();
    // Stays installed for all tests and writes into this object. The widget it is given is
    // ignored.
    PageShade::setFactory([this](QWidget *) {
        auto *shade = new Shade;
        m_shades.append(shade);
        return shade;
    });
}

// Runs after each test function and each data row, also when a check has failed, so no board stays
// registered for the next one.
void TestBPage::cleanup()
{
    BoardViewAccess::setRegistered(nullptr);
    // A fresh board drops the recorded lock changes and published records, so that counts start
    // from zero.
    m_board = Board();
}

void TestBPage::newPage()
{
    BPage page;
    QVERIFY(QRegularExpression(QStringLiteral("^page\\.[0-9a-f]{4}$")).match(page.id()).hasMatch());
    QVERIFY(page.title().isEmpty());
    QVERIFY(page.pageGroup().isEmpty());
    QCOMPARE(page.background().fillMode, PageBackground::TILED);
    // The background has no colour of its own, and the preview is white all the same.
    QVERIFY(!page.background().color.isValid());
    QCOMPARE(page.itemIndexMethod(), QGraphicsScene::NoIndex);
    QCOMPARE(page.preview().size(), QSize(285, 135));
    QCOMPARE(page.preview().toImage().pixelColor(10, 10), QColor(Qt::white));
    QVERIFY(!page.hasShade());
    QCOMPARE(page.viewTransform(), QTransform::fromScale(1, 1));
    QCOMPARE(page.scrollPosition(), QPoint(0, 0));
    // A given id is taken as it is and need not have the "page." form.
    QCOMPARE(BPage(QStringLiteral("desktopMode")).id(), QStringLiteral("desktopMode"));
}

// The callback answers whether a candidate is already in use. Three candidates are refused, so the
// fourth must be returned, and each has to be drawn with the same prefix.
void TestBPage::pageIdsAreDrawnAgainOnAClash()
{
    QStringList refused;
    const QString id = BPage::makePageId(4, [&](const QString &candidate) {
        if (refused.size() < 3) {
            refused.append(candidate);
            return true;
        }
        return false;
    });
    QCOMPARE(refused.size(), 3);
    QVERIFY(!refused.contains(id));
    QVERIFY(id.startsWith(QLatin1String("page.")));
    // The length argument counts the digits alone: 5 characters for "page." and 4 digits make 9.
    QCOMPARE(id.size(), 9);
    for (const QString &candidate : qAsConst(refused))
        QVERIFY(candidate.startsWith(QLatin1String("page.")));

    BPage page;
    Box *box = addBox(page);
    const QString objectId = page.makeObjectId(6);
    // For objects the argument is the length of the whole id, as there is no prefix.
    QCOMPARE(objectId.size(), 6);
    QVERIFY(objectId != box->objectId());
}

// An object can leave the page in steps or at once. removeObject with false takes it off the list
// but leaves its item in the scene, takeObject does both, and removeObjectById finds it by id
// first.
void TestBPage::objectsOnAndOffThePage()
{
    BPage page(QStringLiteral("page.0001"));
    Box *kept = addBox(page);
    Box *taken = addBox(page);
    QCOMPARE(kept->pageId(), QStringLiteral("page.0001"));
    QCOMPARE(kept->scene(), &page);
    // Without sorting, the list is in the order in which objects were added.
    QCOMPARE(page.objects(), (QList<BObject *>{kept, taken}));

    // Taken over by the caller: the item stays in the scene.
    QVERIFY(page.removeObject(taken, false));
    QCOMPARE(taken->scene(), &page);
    {
        LogCapture log;
        // The object is off the list although its item is still in the scene, so a second removal
        // fails and logs it.
        QVERIFY(!page.removeObject(taken, false));
        QVERIFY(log.contains(QStringLiteral("Error: removing object not on page.")));
    }
    // The item is still in the scene, so it is taken out before the object is deleted.
    page.removeGraphicsItem(taken);
    delete taken;

    Box *other = addBox(page);
    page.takeObject(other);
    QVERIFY(!other->scene());
    {
        LogCapture log;
        page.takeObject(other);
        QVERIFY(log.contains(QStringLiteral("Object not found!")));
    }
    delete other;

    // Registered only now, so the removals above leave no trace in the board's list.
    BoardViewAccess::setRegistered(&m_board);
    QVERIFY(!page.removeObjectById(QStringLiteral("nothing"), true));
    QVERIFY(page.removeObjectById(kept->objectId(), true));
    QVERIFY(page.objects().isEmpty());
    // The two calls together leave a single lock change, and its second part is false.
    QCOMPARE(m_board.lockChanges.size(), 1);
    QVERIFY(!m_board.lockChanges.first().second);
}

// Grouped objects leave the page's own list, so finding them by id needs the second argument,
// which makes the search go into groups.
void TestBPage::objectLookupInsideGroups()
{
    BPage page;
    Box *first = addBox(page);
    Box *second = addBox(page);
    BObject *group = page.addGroup({first, second});
    QVERIFY(group);
    QVERIFY(!page.objectById(first->objectId(), false));
    QCOMPARE(page.objectById(first->objectId(), true), first);
    // With children included, a group comes directly before them, in the order they were grouped.
    QCOMPARE(page.objectList(false, true), (QList<BObject *>{group, first, second}));

    // Ids that two objects share find the first in list order.
    auto *twin = new Box(ToolSelection::T_IMAGE, QStringLiteral("twin00"));
    auto *later = new Box(ToolSelection::T_IMAGE, QStringLiteral("twin00"));
    page.addObject(twin);
    page.addObject(later);
    QCOMPARE(page.objectById(QStringLiteral("twin00")), twin);
    page.removeObject(twin, true);
    // Once the first holder of the id is gone the second must turn up, so a remembered result may
    // not outlive its object.
    QCOMPARE(page.objectById(QStringLiteral("twin00")), later);

    // An id changed through a record is found under its new name.
    later->setProperties({{QStringLiteral("objectId"), QStringLiteral("renamed")}});
    // The record went straight to the object and not through the page, yet the page's lookup has
    // to follow the new id.
    QCOMPARE(page.objectById(QStringLiteral("twin00")), nullptr);
    QCOMPARE(page.objectById(QStringLiteral("renamed")), later);
}

// A new object gets the top value plus one. An empty page has a top of -1, so the first object
// gets 0.
void TestBPage::zValuesOfNewObjects()
{
    BPage page;
    QCOMPARE(page.topZValue(), -1.0);
    Box *first = addBox(page);
    Box *second = addBox(page);
    Box *third = addBox(page);
    QCOMPARE(zValues({first, second, third}), (QList<double>{0, 1, 2}));

    page.removeObject(third, true);
    // With the object at 2 gone the top falls back to 1, so the value 2 is given out again.
    QCOMPARE(addBox(page)->zValue(), 2.0);

    // Objects that moved without the page seeing it count once the page is told.
    first->setZValue(10);
    page.invalidateTopZValue();
    QCOMPARE(addBox(page)->zValue(), 11.0);
    QCOMPARE(page.objectAtZ(11)->graphicsItem()->zValue(), 11.0);
    // The lookup wants an exact match and does not return the nearest object.
    QVERIFY(!page.objectAtZ(7));
    // Sorting is by rising z value: the second box has 1, the two later ones 2 and 11, and the
    // first was moved to 10.
    QCOMPARE(zValues(page.objects(true)), (QList<double>{1, 2, 10, 11}));
}

// Values below zero and the largest double do not count towards the top, so they do not affect
// what new objects get.
void TestBPage::topIgnoresOutsideValues()
{
    BPage page;
    Box *high = addBox(page);
    Box *low = addBox(page);
    high->setZValue(5);
    low->setZValue(-3);
    page.invalidateTopZValue();
    QCOMPARE(page.topZValue(), 5.0);
    QCOMPARE(addBox(page)->zValue(), 6.0);

    BPage onlyLow;
    addBox(onlyLow)->setZValue(-3);
    onlyLow.invalidateTopZValue();
    // The box at -3 is passed over and the top is -1, so the new box gets 0 and not -2.
    QCOMPARE(addBox(onlyLow)->zValue(), 0.0);

    BPage framed;
    // Adding 1 to the largest double gives the same number, so counting it would leave no higher
    // value for new objects.
    addBox(framed)->setZValue(std::numeric_limits<double>::max());
    framed.invalidateTopZValue();
    QCOMPARE(framed.topZValue(), -1.0);
    QCOMPARE(BPage::topmostObject({}), nullptr);
}

void TestBPage::tapSelectsTopmostHit()
{
    BPage page;
    Box *lower = addBox(page);
    Box *upper = addBox(page);
    Box *aside = addBox(page, QPointF(100, 100));
    // Both values have the whole part 1, so the comparison must use the fractions. The box named
    // lower was added first but lies on top here.
    lower->setZValue(1.5);
    upper->setZValue(1.2);
    // A path made from one point encloses no area; this is what selectInPath gets for a tap.
    QPainterPath tap(QPointF(5, 5));
    page.selectInPath(tap, Qt::IntersectsItemShape, QTransform());
    QVERIFY(lower->isSelected());
    QVERIFY(!upper->isSelected());
    QCOMPARE(BPage::topmostObject({upper, lower}), lower);

    // Equal values: the first in the list wins; the earlier selection stays.
    upper->setZValue(1.5);
    aside->setSelected(true);
    // Deselected first, so that its selection below can only come from the second tap.
    lower->setSelected(false);
    page.selectInPath(tap, Qt::IntersectsItemShape, QTransform());
    QVERIFY(lower->isSelected());
    QVERIFY(!upper->isSelected());
    QVERIFY(aside->isSelected());

    // A tap on nothing changes nothing.
    page.selectInPath(QPainterPath(QPointF(50, 50)), Qt::IntersectsItemShape, QTransform());
    QVERIFY(lower->isSelected());
}

// Unlike a tap, a path with an area clears the earlier selection: the box at (200, 200) was
// selected and loses it.
void TestBPage::lassoReplacesSelection()
{
    BPage page;
    Box *inside = addBox(page, QPointF(10, 10));
    Box *outside = addBox(page, QPointF(200, 200));
    outside->setSelected(true);
    QPainterPath lasso;
    lasso.addRect(0, 0, 50, 50);
    page.selectInPath(lasso, Qt::IntersectsItemShape, QTransform());
    QVERIFY(inside->isSelected());
    QVERIFY(!outside->isSelected());

    const QList<BObject *> found
            = page.objectsAt(lasso, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    // The same path asked for as a list gives just the box that the lasso had selected.
    QCOMPARE(found, (QList<BObject *>{inside}));
}

// The children are passed as third, first, an order the group keeps and ungroup gives back. The
// remaining box, second, shows where the group ends up in the list and in the z order.
void TestBPage::groupAndUngroup()
{
    BPage page;
    Box *first = addBox(page);
    Box *second = addBox(page, QPointF(20, 0));
    Box *third = addBox(page, QPointF(40, 0));
    BObject *group = page.addGroup({third, first});
    QVERIFY(group);
    QCOMPARE(page.objects(), (QList<BObject *>{second, group}));
    // second has the value 1, so the group lies above it, at the value third had.
    QCOMPARE(group->graphicsItem()->zValue(), 2.0);
    QCOMPARE(first->graphicsItem()->parentItem(), group->graphicsItem());
    // Grouped children cannot be selected on their own; ungroup gives the flag back, as checked
    // below.
    QVERIFY(!(first->graphicsItem()->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(group->pageId(), page.id());

    // Moving the group moves the children; ungrouped they stay where they are shown.
    group->graphicsItem()->setPos(5, 7);
    // Read before ungrouping, since the group is no longer on the page afterwards.
    const QString groupId = group->objectId();
    const QList<BObject *> children = page.ungroup(group);
    QCOMPARE(children, (QList<BObject *>{third, first}));
    QCOMPARE(page.objects(), (QList<BObject *>{second, third, first}));
    // Each child has its value from before the grouping again: 2 for third and 0 for first.
    QCOMPARE(zValues(children), (QList<double>{2, 0}));
    // third was placed at (40, 0) and its group moved by (5, 7), so its origin must now be at (45,
    // 7) without a parent.
    QCOMPARE(third->mapToScene(QPointF(0, 0)), QPointF(45, 7));
    QVERIFY(!third->parentItem());
    QVERIFY(third->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!page.objectById(groupId, true));
}

void TestBPage::groupingWithoutGroupKind()
{
    // The registry is shared by the whole program, so the group kind has to be registered again at
    // the end for the tests that follow.
    ObjectKindRegistry::instance()->unregisterKind(ToolSelection::T_GROUP);
    BPage page;
    Box *first = addBox(page);
    QVERIFY(!page.addGroup({first}));
    // A grouping that cannot be carried out must leave the children on the page.
    QCOMPARE(page.objects(), (QList<BObject *>{first}));
    registerGroupKind();
}

// restoreParent looks up the stored parent id and hangs the object there, which also takes it off
// the page's own list.
void TestBPage::restoreParentIntoTableCell()
{
    BPage page;
    auto *cell = new Cell(nullptr, QStringLiteral("cell01"));
    page.addObject(cell);
    auto *text = new BText(QRectF(0, 0, 100, 30), QStringLiteral("in a cell"));
    page.addObject(text);
    // Only stores the id; the object moves into the cell with the restoreParent call.
    text->setParentItemId(QStringLiteral("cell01"));
    page.restoreParent(text);
    QCOMPARE(cell->content, text);
    QCOMPARE(text->parentItem(), cell);
    // The qualified call is needed because QGraphicsItem has a parentObject of its own, which
    // makes the plain name ambiguous.
    QCOMPARE(text->BObject::parentObject(), cell);
    QVERIFY(!page.objects().contains(text));

    // No parent and not on the page: the object goes onto the page.
    auto *loose = new Box(ToolSelection::T_IMAGE);
    // No object has this id, and the box was never added, so restoreParent itself has to put it on
    // the page.
    loose->setParentItemId(QStringLiteral("nowhere"));
    page.restoreParent(loose);
    QVERIFY(page.objects().contains(loose));
    QVERIFY(!loose->BObject::parentObject());
}

// Each helper makes an object, puts it on the page and returns it as a general object, hence the
// casts to the concrete kinds.
void TestBPage::creationHelpers()
{
    BPage page;
    auto *dot = static_cast<BPath *>(page.addDot(QPointF(50, 50), 5));
    QCOMPARE(dot->objectType(), int(ToolSelection::T_SHAPE_CIRCLE));
    // The second argument is a radius: 5 around (50, 50) gives a square from 45 to 55.
    QCOMPARE(dot->path().boundingRect(), QRectF(45, 45, 10, 10));
    QVERIFY(!dot->isDrawing());
    QCOMPARE(dot->objectId().size(), 6);

    auto *line = static_cast<BPath *>(page.addLine(QRectF(0, 0, 30, 40), QStringLiteral("line01")));
    QCOMPARE(line->objectId(), QStringLiteral("line01"));
    QCOMPARE(line->objectType(), int(ToolSelection::T_LINE_LINE));

    auto *polygon = static_cast<BPath *>(
            page.addPolygon({QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)}));
    QCOMPARE(polygon->objectType(), int(ToolSelection::T_SHAPE_POLYGON));
    QCOMPARE(polygon->brush().style(), Qt::NoBrush);

    LogCapture log;
    // Without points the helper only warns; it still returns a path object, which counts on the
    // page.
    auto *empty = static_cast<BPath *>(page.addPath({}));
    QVERIFY(empty->path().isEmpty());
    QVERIFY(log.contains(QStringLiteral("Warning, points for poly line are empty.")));

    auto *text = static_cast<BText *>(page.addText(QRectF(10, 10, 0, 0), QStringLiteral("Hi")));
    // The given width is 0, so the text gets the default width of 350.
    QCOMPARE(text->width(), 350.0);
    auto *line2 = static_cast<BText *>(page.addTextLine(QStringLiteral("One line")));
    QVERIFY(line2->width() > 0);
    // The width of a text line has no fraction, so truncating it changes nothing.
    QCOMPARE(line2->width(), std::trunc(line2->width()));
    // Dot, line, polygon, empty path, text and text line make 6, numbered 0 to 5 in the order they
    // were made.
    QCOMPARE(page.objects().size(), 6);
    QCOMPARE(zValues(page.objects()), (QList<double>{0, 1, 2, 3, 4, 5}));
}

// A file URL is turned into a path and its escapes are decoded, so %20 becomes a space. A plain
// path passes unchanged, and so does a prefix in capitals.
void TestBPage::addImageTakesFileUrls_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("url") << QStringLiteral("file:///home/u/a.png")
                         << QStringLiteral("/home/u/a.png");
    QTest::newRow("escaped url") << QStringLiteral("file:///home/u/my%20file.png")
                                 << QStringLiteral("/home/u/my file.png");
    QTest::newRow("path") << QStringLiteral("/home/u/a.png") << QStringLiteral("/home/u/a.png");
    QTest::newRow("capital prefix kept")
            << QStringLiteral("FILE:///home/u/a.png") << QStringLiteral("FILE:///home/u/a.png");
}

void TestBPage::addImageTakesFileUrls()
{
    QFETCH(QString, fileName);
    QFETCH(QString, loaded);
    BPage page;
    LogCapture log;
    auto *image
            = static_cast<Box *>(page.addImage(QRectF(3, 4, 50, 60), fileName, QString(), false));
    QVERIFY(image);
    QCOMPARE(image->loadedFile, loaded);
    QCOMPARE(image->loadedRect, QRectF(3, 4, 50, 60));
    QCOMPARE(page.objects(), (QList<BObject *>{image}));
    // The log shows the name as it was passed in, before it is turned into a path.
    QVERIFY(log.contains(QStringLiteral("adding ") + fileName));

    // An image that does not load gives a null result, and the page keeps its single object.
    QVERIFY(!page.addImage(QRectF(0, 0, 5, 5), QStringLiteral("/missing.png")));
    QCOMPARE(page.objects().size(), 1);
}

// A copied page takes over background, preview, objects and shade, but gets an id of its own and
// an empty title and group.
void TestBPage::copiedPage()
{
    BoardViewAccess::setRegistered(&m_board);
    BPage source;
    source.setTitle(QStringLiteral("Title"));
    source.setPageGroup(QStringLiteral("Group"));
    PageBackground background;
    background.color = Qt::darkGray;
    source.setBackground(background);
    source.preview().fill(Qt::blue);
    Box *first = addBox(source, QPointF(10, 0));
    first->setZValue(7);
    addBox(source, QPointF(20, 0));
    source.showShadeAt(QRect(5, 6, 70, 80));

    BPage copy(source);
    // A copy's id has 6 digits, where a new page has 4.
    QVERIFY(QRegularExpression(QStringLiteral("^page\\.[0-9a-f]{6}$")).match(copy.id()).hasMatch());
    QVERIFY(copy.title().isEmpty());
    QVERIFY(copy.pageGroup().isEmpty());
    QCOMPARE(copy.background().color, QColor(Qt::darkGray));
    QCOMPARE(copy.preview().toImage().pixelColor(1, 1), QColor(Qt::blue));
    QCOMPARE(copy.objects().size(), 2);
    BObject *clone = copy.objects().first();
    QVERIFY(clone != first);
    QCOMPARE(clone->objectId().size(), 8);
    QCOMPARE(clone->pageId(), copy.id());
    QCOMPARE(clone->graphicsItem()->transform(), first->transform());
    // The transform alone carries the position, so the clone appears at (10, 0) just like its
    // source.
    QCOMPARE(clone->graphicsItem()->mapToScene(QPointF(0, 0)), QPointF(10, 0));
    // The clones are numbered from 0 in list order, so the 7 set on the source does not carry
    // over.
    QCOMPARE(zValues(copy.objects()), (QList<double>{0, 1}));
    QVERIFY(copy.hasShade());
    QCOMPARE(copy.shadeGeometry(), QRect(5, 6, 70, 80));
    // The copy's shade was made last, so it is the final entry of the list.
    QVERIFY(m_shades.last()->shown);
    QVERIFY(!m_shades.last()->desktopMode);
}

// The page is made on the heap so that its deletion can be watched from inside the test.
void TestBPage::deletingPageDeletesObjects()
{
    auto *page = new BPage;
    auto *text = new BText(QRectF(0, 0, 10, 10), QStringLiteral("x"));
    // A guarded pointer turns null when the document is deleted, which shows that the text went
    // with the page.
    QPointer<QTextDocument> document(text->document());
    page->addObject(text);
    Box *parent = addBox(*page);
    // An object hung under another object's item, as a record's parent id can ask.
    Box *hanging = addBox(*page);
    hanging->setParentItemId(parent->objectId());
    page->restoreParent(hanging);
    // Deleting a QGraphicsItem also deletes its child items, so the page must not delete this box
    // a second time.
    QCOMPARE(hanging->parentItem(), parent);
    page->showShade();
    QPointer<Shade> shade = m_shades.last();
    LogCapture log;
    // Copied now, because the page can no longer be asked once it is deleted.
    const QString id = page->id();
    delete page;
    QVERIFY(document.isNull());
    QVERIFY(shade.isNull());
    QVERIFY(log.contains(QStringLiteral("--- Deleted page: ") + id));
}

void TestBPage::previewFollowsSize()
{
    BPage page;
    PageBackground background;
    background.color = Qt::red;
    page.setBackground(background);
    auto *box = addBox(page);
    // Names the rectangle item's own brush, as the page object has a setBrush as well.
    box->QGraphicsRectItem::setBrush(Qt::blue);
    page.setSceneRect(0, 0, 400, 200);

    BPage other;
    QGraphicsView view;
    view.resize(400, 200);
    view.setScene(&other);
    // The view shows another page at first. Drawing the preview switches it to this page and its
    // background, and it stays there.
    page.updatePreview(&view);
    QCOMPARE(view.scene(), &page);
    QCOMPARE(view.backgroundBrush().color(), QColor(Qt::red));

    // The size is a static setting shared by all pages, so it is saved here and put back at the
    // end for the tests that follow.
    const QSize before = BPage::previewSize();
    BPage::setPreviewSize(QSize(100, 50));
    page.updatePreview(&view);
    QCOMPARE(page.preview().size(), QSize(100, 50));
    // A new size takes effect when a preview is drawn again; the other page keeps the pixmap it
    // had.
    QCOMPARE(other.preview().size(), before);
    BPage::setPreviewSize(before);
}

// The shared preview is used only if the background is white and the page has no objects; either
// condition alone is not enough.
void TestBPage::blankPageSharesThePreview_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("withBox");
    QTest::addColumn<bool>("shared");
    QTest::newRow("white, empty") << QColor(Qt::white) << false << true;
    QTest::newRow("white, a box") << QColor(Qt::white) << true << false;
    QTest::newRow("red, empty") << QColor(Qt::red) << false << false;
}

void TestBPage::blankPageSharesThePreview()
{
    QFETCH(QColor, colour);
    QFETCH(bool, withBox);
    QFETCH(bool, shared);
    BPage page;
    PageBackground background;
    background.color = colour;
    page.setBackground(background);
    if (withBox)
        addBox(page);
    QGraphicsView view;
    view.resize(400, 200);
    // A preview drawn earlier is replaced by the shared one once the page is blank.
    page.updatePreview(&view);
    QCOMPARE(page.takeBlankPreview(), shared);
    const QImage preview = page.preview().toImage();
    QCOMPARE(preview.size(), BPage::previewSize());
    // Pixmaps that share their data have the same cache key. Equality with a new page's preview
    // shows that the common pixmap is held, and not just one that looks the same.
    QCOMPARE(page.preview().cacheKey() == BPage().preview().cacheKey(), shared);
    if (shared)
        QCOMPARE(preview.pixelColor(preview.width() / 2, preview.height() / 2), QColor(Qt::white));
}

// Having a shade and showing it are separate states: hiding keeps the shade, closing it as a user
// gives it up, and showing it again uses the same window.
void TestBPage::shadeStates()
{
    BoardViewAccess::setRegistered(&m_board);
    // The shade's window is made when the page first shows a shade.
    const int shadesBefore = m_shades.size();
    BPage page;
    QCOMPARE(m_shades.size(), shadesBefore);
    QVERIFY(!page.hasShade());
    // Drops what was published up to here, so that last() refers to the steps below.
    m_board.published.clear();

    page.showShade();
    QCOMPARE(m_shades.size(), shadesBefore + 1);
    Shade *shade = m_shades.last();
    QVERIFY(!shade->desktopMode);
    QVERIFY(page.hasShade());
    QVERIFY(shade->shown);
    QCOMPARE(m_board.published.last().value(QStringLiteral("hasShade")), QStringLiteral("1"));

    // Leaving the page hides the shade; the page still has it.
    page.hideShade();
    QVERIFY(!shade->shown);
    // The page's record still says "1", although the shade is not visible at this moment.
    QCOMPARE(page.properties().value(QStringLiteral("hasShade")), QStringLiteral("1"));

    // A change made by the user is published with the new size and the page's id, without a call
    // to the page.
    shade->resizeByUser(QRect(10, 20, 300, 150));
    const BProperties resized = m_board.published.last();
    QCOMPARE(resized.value(QStringLiteral("shadeWidth")), QStringLiteral("300"));
    QCOMPARE(resized.value(QStringLiteral("shadeHeight")), QStringLiteral("150"));
    QCOMPARE(resized.value(QStringLiteral("pageId")), page.id());

    shade->closeByUser();
    QVERIFY(!page.hasShade());
    QCOMPARE(m_board.published.last().value(QStringLiteral("hasShade")), QStringLiteral("0"));

    page.showShadeAt(QRect(1, 2, 30, 40));
    // Still the pointer from above: the closed shade is shown again and not replaced.
    QVERIFY(shade->shown);
    QCOMPARE(page.shadeGeometry(), QRect(1, 2, 30, 40));
}

TAVRIN_TEST_MAIN(TestBPage)
#include "tst_bpage.moc"
