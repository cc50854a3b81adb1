// The SVG codec's frame and the writing of board objects: which element each object becomes,
// with which attributes in which order, groups with their members, and well-formed output.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "formats/svg/iriresolver.h"
#include "formats/svg/svgcodec.h"
#include "formats/svg/svgfixture.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "storage/documents/bobjectaction.h"

#include <QLinearGradient>
#include <QPixmap>

#include <memory>

using namespace SvgFixture;

namespace {
// The caller takes over the new object: a test either holds it in a unique_ptr or hands it to a
// group. The red pen, 3 wide with round cap and join, is what penStrokeIsAPolylineInExactOrder
// reads back as "#ff0000", "3", "round" and "round", so a change here has to be made there too.
BPath *penStroke(const QString &id, const QVector<QPointF> &points)
{
    auto *stroke = new BPath(ToolSelection::T_PEN_PEN, id);
    stroke->setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    stroke->setPoints(points);
    stroke->finishDrawing();
    return stroke;
}

// The fill is the point of this helper, because it decides whether the writer keeps "path" for the
// shape or swaps it for a polygon. The id is fixed, so two of these in one document would share
// it.
BPath *hexagon(const QColor &fill)
{
    auto *shape = new BPath(ToolSelection::T_SHAPE_HEXAGON, QStringLiteral("hexagon"));
    shape->makeHexagon(QRectF(0, 0, 60, 40));
    shape->setBrush(QBrush(fill));
    shape->finishDrawing();
    return shape;
}

// A path whose item bounds are exactly the rectangle it is given.
class FixedBoundsPath : public BPath
{
public:
    FixedBoundsPath(ToolSelection::Tools type, const QRectF &bounds)
        : BPath(type, QStringLiteral("fixed"))
        , m_bounds(bounds)
    {
    }
    QRectF boundingRect() const override { return m_bounds; }

private:
    QRectF m_bounds;
};

// Reports its own destruction by setting a flag that belongs to the test. The flag has to outlive
// the resolver, since the destructor writes through the pointer.
class CountingResolver : public IriResolver
{
public:
    explicit CountingResolver(bool *deleted)
        : m_deleted(deleted)
    {
    }
    ~CountingResolver() override { *m_deleted = true; }

private:
    bool *m_deleted;
};

// Stands in for the writing of group members and notes what it was handed. It keeps ids and
// transforms by value, so the test can read them after the call without holding on to the objects.
// Both lists grow by one entry per call, so the same index in both means the same object.
class CollectingAction : public BObjectAction
{
public:
    void apply(BObject *object) override
    {
        ids << object->objectId();
        transforms << object->graphicsItem()->transform();
    }
    QStringList ids;
    QVector<QTransform> transforms;
};
} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name without that ending. The class has no fields, so
// the only thing the tests have in common is the static side of SvgCodec.
class TestSvgCodec : public QObject
{
    Q_OBJECT

private slots:
    void tablesStayAsTheFirstCodecFilledThem();
    void codecDeletesItsResolver();
    void tagsForTypesAndGroups_data();
    void tagsForTypesAndGroups();
    void replacementTags_data();
    void replacementTags();

    void penStrokeIsAPolylineInExactOrder();
    void objectsWithoutAnElementAreLeftOut();
    void forbiddenPathBecomesPolygonUnlessFilled();
    void forbiddenTagWithoutReplacement();
    void groupWritesMembersByDepthInSceneCoordinates();
    void nestedGroupAndMemberAction();
    void geometryModeTwoCarriesTheTransform();
    void ellipseCentreAndRadii();
    void textAreaHasPositionButNoSize();
    void imagesAndTheirReferences();
    void embeddedImage();
    void gradients_data();
    void gradients();
    void everyElementIsWellFormedWithoutRepeatedAttributes();
};

// The name lists are reached through static calls and are therefore shared by all codecs. Reading
// them again after a second codec exists shows that constructing one does not append to them or
// reorder them.
void TestSvgCodec::tablesStayAsTheFirstCodecFilledThem()
{
    // QCOMPARE on string lists compares position by position, so the order of these names is fixed
    // by the test as well as their presence.
    const QStringList shapes{
            QStringLiteral("circle"),   QStringLiteral("ellipse"), QStringLiteral("image"),
            QStringLiteral("video"),    QStringLiteral("line"),    QStringLiteral("polygon"),
            QStringLiteral("polyline"), QStringLiteral("rect"),    QStringLiteral("path")};
    SvgCodec first;
    QCOMPARE(SvgCodec::shapeElementNames(), shapes);
    QCOMPARE(SvgCodec::textElementNames(),
             QStringList({QStringLiteral("text"), QStringLiteral("textarea")}));
    SvgCodec second;
    QCOMPARE(SvgCodec::shapeElementNames(), shapes);
    QCOMPARE(SvgCodec::textElementNames().size(), 2);
    // With nothing forbidden the lookup still answers "polygon": the list is only used to rule
    // replacements out, not to decide whether one is needed.
    QCOMPARE(SvgCodec::replacementTag(QStringLiteral("path"), {}), QStringLiteral("polygon"));
}

// The codec takes ownership of the resolver it is given. A resolver passed in must therefore come
// from new and must not be deleted by the caller.
void TestSvgCodec::codecDeletesItsResolver()
{
    bool deleted = false;
    {
        // The inner scope ends the codec's life while the flag is still in reach, so the check
        // after the scope sees what the codec's destructor did.
        SvgCodec codec(new CountingResolver(&deleted));
        QVERIFY(!deleted);
    }
    QVERIFY(deleted);

    // Without a resolver of its own the codec keeps references as they are.
    SvgCodec codec;
    // The capture starts before resolve() is called, because the message looked for below is
    // logged by that call.
    LogCapture log;
    QCOMPARE(codec.resolver()->resolve(QStringLiteral("media/a.png"), QStringLiteral("i1")),
             QStringLiteral("media/a.png"));
    QVERIFY(log.contains(QStringLiteral("standard resolver")));
    QCOMPARE(codec.resolver()->toIri(QStringLiteral("/tmp/a.png"), ToolSelection::T_IMAGE),
             QStringLiteral("/tmp/a.png"));
}

// A tool type can have a tag of its own and can also get one through its tool group. A circle has
// "ellipse" by type and "path" by group, and the ellipse test shows the type's own tag winning. A
// pen has "none" by type, so its "polyline" comes from the group. "none" is a literal answer of
// the lookup, not an empty string.
void TestSvgCodec::tagsForTypesAndGroups_data()
{
    // The type travels as a plain int, so the enum needs no metatype declaration to be used as a
    // test column.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("byType");
    QTest::addColumn<QString>("byGroup");
    QTest::newRow("pen") << int(ToolSelection::T_PEN_PEN) << "none"
                         << "polyline";
    QTest::newRow("highlighter") << int(ToolSelection::T_PEN_HIGHTLIGHTER) << "none"
                                 << "polyline";
    QTest::newRow("straight line") << int(ToolSelection::T_LINE_LINE) << "polyline"
                                   << "polyline";
    QTest::newRow("hexagon") << int(ToolSelection::T_SHAPE_HEXAGON) << "none"
                             << "path";
    QTest::newRow("circle") << int(ToolSelection::T_SHAPE_CIRCLE) << "ellipse"
                            << "path";
    QTest::newRow("rectangle") << int(ToolSelection::T_SHAPE_RECTANGLE) << "rect"
                               << "path";
    QTest::newRow("flow shape") << int(ToolSelection::T_FLOWSHAPE_DECISION) << "none"
                                << "path";
    QTest::newRow("cube") << int(ToolSelection::T_3DSHAPE_CUBE) << "none"
                          << "group";
    QTest::newRow("angle") << int(ToolSelection::T_LINE_ANGLE) << "none"
                           << "group";
    QTest::newRow("video") << int(ToolSelection::T_VIDEO_VLC) << "none"
                           << "video";
    // Both columns are "none" here although VLC video gets "video" by group, so the two video
    // types do not share a tool group.
    QTest::newRow("gif") << int(ToolSelection::T_VIDEO_GIF) << "none"
                         << "none";
    QTest::newRow("point to point") << int(ToolSelection::T_PEN_POINT2POINT) << "none"
                                    << "none";
    QTest::newRow("table") << int(ToolSelection::T_TABLE) << "none"
                           << "none";
}

void TestSvgCodec::tagsForTypesAndGroups()
{
    QFETCH(int, type);
    QFETCH(QString, byType);
    QFETCH(QString, byGroup);
    QCOMPARE(SvgCodec::tagForType(type), byType);
    // Groups go through the same lookup as types, which is why a group's value can be passed to
    // tagForType() directly.
    QCOMPARE(SvgCodec::tagForType(ToolSelection::toolGroup(type)), byGroup);
}

// The replacement is itself checked against the forbidden list. With "path" forbidden the answer
// is "polygon"; with "path,polygon" forbidden that candidate drops out and the answer is "none".
// An element without an entry, such as "rect", also gives "none".
void TestSvgCodec::replacementTags_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("forbidden");
    QTest::addColumn<QString>("replacement");
    QTest::newRow("path") << "path"
                          << "path"
                          << "polygon";
    QTest::newRow("path and polygon") << "path"
                                      << "path,polygon"
                                      << "none";
    QTest::newRow("textarea") << "textarea"
                              << "textarea"
                              << "text";
    QTest::newRow("no entry") << "rect"
                              << "rect"
                              << "none";
}

void TestSvgCodec::replacementTags()
{
    QFETCH(QString, element);
    QFETCH(QString, forbidden);
    QFETCH(QString, replacement);
    // The column holds the same comma-separated form that writeObject() accepts, while
    // replacementTag() wants a list, hence the split.
    QCOMPARE(SvgCodec::replacementTag(element, forbidden.split(QLatin1Char(','))), replacement);
}

// Attributes are compared as an ordered list of pairs, so an extra, missing or moved attribute
// fails the test, not only a wrong value.
void TestSvgCodec::penStrokeIsAPolylineInExactOrder()
{
    SvgCodec codec;
    std::unique_ptr<BPath> stroke(
            penStroke(QStringLiteral("stroke01"), {{0, 0}, {10, 5}, {20, 10}}));
    // The brush is set to show that it leaves no trace: the expected list below has no fill
    // attribute of any kind.
    stroke->setBrush(QBrush(Qt::blue));
    stroke->setTransform(QTransform::fromTranslate(10, 20));
    // Starts as the opposite of the expected result, so the true checked below can only have come
    // from writeObject().
    bool written = false;
    const QString xml = objectXml(codec, stroke.get(), QStringLiteral("path"), {}, 1, &written);
    QVERIFY(written);
    const QVector<Element> elements = elementsOf(xml);
    QCOMPARE(elements.size(), 1);
    QCOMPARE(elements.first().name, QStringLiteral("polyline"));
    // In geometry mode 1 the points stay in the item's own coordinates, and the move by 10, 20
    // appears only as the last two numbers of the matrix. An opaque, solid pen adds neither an
    // opacity nor a dash attribute.
    const Attributes expected{{"id", "stroke01"},          {"transform", "matrix(1,0,0,1,10,20)"},
                              {"stroke", "#ff0000"},       {"stroke-width", "3"},
                              {"stroke-linecap", "round"}, {"stroke-linejoin", "round"},
                              {"points", "0,0 10,5 20,10"}};
    QCOMPARE(elements.first().attributes, expected);
}

void TestSvgCodec::objectsWithoutAnElementAreLeftOut()
{
    SvgCodec codec;
    std::unique_ptr<BPath> chart(penStroke(QStringLiteral("chart"), {{0, 0}, {5, 5}}));
    // The stroke has valid points and would be written as a polyline. Changing only its type shows
    // that the type alone keeps it out.
    chart->setObjectType(ToolSelection::T_CHART);
    LogCapture log;
    bool written = true;
    const QString xml = objectXml(codec, chart.get(), QStringLiteral("path"), {}, 1, &written);
    QVERIFY(!written);
    // elementsOf() passes over the root, so an empty result means that nothing was left behind
    // inside it, not even a start tag.
    QVERIFY(elementsOf(xml).isEmpty());
    QVERIFY(log.contains(QStringLiteral("svg saving: unsuported object type: T_CHART")));
}

// objectXml() forbids "path" by default, and that is the setting for all three objects here. What
// differs is the fill: a transparent hexagon gives way to a polygon, while a yellow one keeps
// "path" in spite of the ban.
void TestSvgCodec::forbiddenPathBecomesPolygonUnlessFilled()
{
    SvgCodec codec;
    std::unique_ptr<BPath> clear(hexagon(Qt::transparent));
    const QVector<Element> polygon = elementsOf(objectXml(codec, clear.get()));
    QCOMPARE(polygon.size(), 1);
    QCOMPARE(polygon.first().name, QStringLiteral("polygon"));
    QVERIFY(polygon.first().has(QStringLiteral("points")));
    QCOMPARE(polygon.first().value(QStringLiteral("fill")), QStringLiteral("none"));

    // A filled shape is the exception to the forbidden list, so code that reads this output has to
    // expect "path" even where it was forbidden.
    std::unique_ptr<BPath> filled(hexagon(Qt::yellow));
    const QVector<Element> path = elementsOf(objectXml(codec, filled.get()));
    QCOMPARE(path.first().name, QStringLiteral("path"));
    QCOMPARE(path.first().value(QStringLiteral("fill")), QStringLiteral("#ffff00"));
    QCOMPARE(path.first().value(QStringLiteral("fill-rule")), QStringLiteral("evenodd"));
    QVERIFY(path.first().value(QStringLiteral("d")).startsWith(QLatin1Char('M')));

    // A pen stroke stays a polyline whatever its brush, with no fill attributes.
    std::unique_ptr<BPath> stroke(penStroke(QStringLiteral("s"), {{0, 0}, {4, 4}}));
    stroke->setBrush(QBrush(Qt::green));
    const Element polyline = elementsOf(objectXml(codec, stroke.get())).first();
    QCOMPARE(polyline.name, QStringLiteral("polyline"));
    QVERIFY(!polyline.has(QStringLiteral("fill")));
    QVERIFY(!polyline.has(QStringLiteral("fill-opacity")));
}

void TestSvgCodec::forbiddenTagWithoutReplacement()
{
    SvgCodec codec;
    // The shape carries the group value T_SHAPE as its type and gets no brush. A fill would
    // matter, because a filled hexagon keeps "path" even when that tag is forbidden.
    std::unique_ptr<BPath> shape(new BPath(ToolSelection::T_SHAPE, QStringLiteral("shape")));
    shape->makeRectangle(QRectF(0, 0, 20, 20));
    LogCapture log;
    bool written = true;
    // "path" is ruled out first and then its replacement "polygon", which leaves the writer
    // nothing to choose. It has to refuse before opening an element.
    const QString xml
            = objectXml(codec, shape.get(), QStringLiteral("path,polygon"), {}, 1, &written);
    QVERIFY(!written);
    QVERIFY(elementsOf(xml).isEmpty());
    QVERIFY(log.contains(
            QStringLiteral("svg saving: tag path is not allowed and no replacement was found.")));
}

// Members are written from the lowest z value up, each with a transform that already includes the
// group's. The group element carries its own transform as well, so composing the two on reading
// would move the members twice.
void TestSvgCodec::groupWritesMembersByDepthInSceneCoordinates()
{
    SvgCodec codec;
    BGroup group(QStringLiteral("group01"));
    BPath *top = penStroke(QStringLiteral("top"), {{0, 0}, {10, 0}});
    BPath *bottom = penStroke(QStringLiteral("bottom"), {{0, 0}, {0, 10}});
    top->setZValue(5);
    bottom->setZValue(1);
    top->setTransform(QTransform::fromTranslate(3, 4));
    // The member with the higher z value goes in first, so writing in the order of adding would
    // put "top" ahead of "bottom" and fail.
    group.addChild(top);
    group.addChild(bottom);
    group.setTransform(QTransform::fromTranslate(100, 0));

    const QVector<Element> elements = elementsOf(objectXml(codec, &group));
    QCOMPARE(elements.size(), 3);
    QCOMPARE(elements[0].name, QStringLiteral("group"));
    QCOMPARE(elements[0].value(QStringLiteral("transform")),
             QStringLiteral("matrix(1,0,0,1,100,0)"));
    // Depth counts from the root at 0: the group is at 1 and its members at 2, which proves that
    // they are nested in it and do not follow it.
    QCOMPARE(elements[1].depth, 2);
    QCOMPARE(elements[2].depth, 2);
    QCOMPARE(elements[1].value(QStringLiteral("id")), QStringLiteral("bottom"));
    QCOMPARE(elements[1].value(QStringLiteral("points")), QStringLiteral("0,0 0,10"));
    QCOMPARE(elements[1].value(QStringLiteral("transform")),
             QStringLiteral("matrix(1,0,0,1,100,0)"));
    // The member's own move by 3, 4 and the group's by 100, 0 add up to 103, 4 in the matrix. The
    // points remain the item's own.
    QCOMPARE(elements[2].value(QStringLiteral("id")), QStringLiteral("top"));
    QCOMPARE(elements[2].value(QStringLiteral("points")), QStringLiteral("0,0 10,0"));
    QCOMPARE(elements[2].value(QStringLiteral("transform")),
             QStringLiteral("matrix(1,0,0,1,103,4)"));
    // Writing leaves the members as they were.
    QCOMPARE(top->transform(), QTransform::fromTranslate(3, 4));
    // Placing the members in scene coordinates must not take them out of the group for good, so
    // the count is checked after writing.
    QCOMPARE(group.childCount(), 2);
}

void TestSvgCodec::nestedGroupAndMemberAction()
{
    BGroup outer(QStringLiteral("outer"));
    outer.setTransform(QTransform::fromTranslate(0, 50));
    auto *inner = new BGroup(QStringLiteral("inner"));
    // Gives the tree outer > inner > deep, with "flat" beside the inner group. In document order
    // that is a group at depth 1, a group at 2, a polyline at 3 and a polyline back at 2.
    inner->addChild(penStroke(QStringLiteral("deep"), {{0, 0}, {1, 1}}));
    outer.addChild(inner);
    outer.addChild(penStroke(QStringLiteral("flat"), {{0, 0}, {2, 2}}));

    SvgCodec codec;
    const QVector<Element> elements = elementsOf(objectXml(codec, &outer));
    QCOMPARE(elements.size(), 4);
    QCOMPARE(elements[0].name, QStringLiteral("group"));
    QCOMPARE(elements[1].name, QStringLiteral("group"));
    QCOMPARE(elements[1].depth, 2);
    QCOMPARE(elements[2].name, QStringLiteral("polyline"));
    QCOMPARE(elements[2].depth, 3);
    QCOMPARE(elements[3].depth, 2);

    // A member action takes the members in place of writing them.
    CollectingAction action;
    // The action lives on the stack and is declared before the codec, so it outlives it. Unlike
    // the resolver it stays the caller's to destroy.
    SvgCodec handing(nullptr, &action);
    const QVector<Element> handed = elementsOf(objectXml(handing, &outer));
    // The outer group's own element is still written; only its members go to the action, which is
    // why one element goes with two calls.
    QCOMPARE(handed.size(), 1);
    QCOMPARE(action.ids.size(), 2);
    // The action gets copies placed where the scene shows the members.
    QVERIFY(!action.ids.contains(QStringLiteral("flat")));
    // "flat" has no transform of its own, so its copy carries just the outer group's move by 0,
    // 50. The copy was given another id, so it is recognised by its place as the last call.
    QCOMPARE(action.transforms.last(), QTransform::fromTranslate(0, 50));
}

// Mode 1 writes geometry as the item holds it; mode 2 maps it through the item's transform first.
// With a move by 10, 20 the point 10,5 stays "10,5" in mode 1 and becomes "20,25" in mode 2.
void TestSvgCodec::geometryModeTwoCarriesTheTransform()
{
    SvgCodec codec;
    std::unique_ptr<BPath> stroke(penStroke(QStringLiteral("s"), {{0, 0}, {10, 5}}));
    stroke->setTransform(QTransform::fromTranslate(10, 20));
    const Element itemCoordinates = elementsOf(objectXml(codec, stroke.get())).first();
    QCOMPARE(itemCoordinates.value(QStringLiteral("points")), QStringLiteral("0,0 10,5"));
    const Element sceneCoordinates
            = elementsOf(objectXml(codec, stroke.get(), QStringLiteral("path"), {}, 2)).first();
    QCOMPARE(sceneCoordinates.value(QStringLiteral("points")), QStringLiteral("10,20 20,25"));

    std::unique_ptr<BPath> filled(hexagon(Qt::yellow));
    filled->setTransform(QTransform::fromTranslate(5, 0));
    QString expected;
    // The expected text comes from the same formatter, fed with a path that is already moved. The
    // test thus checks where the mapping happens and not how numbers are formatted, which the
    // literal strings further down cover.
    SvgCodec::pathDataText(QTransform::fromTranslate(5, 0).map(filled->path()), expected, 1);
    const Element path
            = elementsOf(objectXml(codec, filled.get(), QStringLiteral("path"), {}, 2)).first();
    QCOMPARE(path.value(QStringLiteral("d")), expected);

    QString lines;
    QPainterPath simple(QPointF(10, 20));
    simple.lineTo(30, 40);
    SvgCodec::pathDataText(simple, lines, 1);
    QCOMPARE(lines, QStringLiteral("M10 20 L30 40"));
    QString curve;
    QPainterPath bent(QPointF(0, 0));
    // QPainterPath stores a cubic as three elements, the first control point and two data
    // elements. They have to be gathered into a single C command with six numbers.
    bent.cubicTo(10, 0, 20, 10, 30, 10);
    SvgCodec::pathDataText(bent, curve, 0);
    QCOMPARE(curve, QStringLiteral("M0 0 C10 0 20 10 30 10"));
}

void TestSvgCodec::ellipseCentreAndRadii()
{
    // The radii are the outline's, not the bounds the pen widens: a wide pen must not grow the
    // ellipse each time it is saved and read.
    SvgCodec codec;
    BPath ellipse(ToolSelection::T_SHAPE_ELLIPSE, QStringLiteral("fixed"));
    // The odd sizes put the centre and the radii on halves, 101 / 2 = 50.5 and 51 / 2 = 25.5, so
    // rounding to whole numbers would show.
    ellipse.makeEllipse(QRectF(0, 0, 101, 51));
    // A pen 6 wide reaches 3 beyond the outline on either side. Radii that included it would come
    // out as 53.5 and 28.5.
    ellipse.setPen(QPen(Qt::black, 6));
    ellipse.setBrush(QBrush(Qt::transparent));
    const Element element = elementsOf(objectXml(codec, &ellipse)).first();
    QCOMPARE(element.name, QStringLiteral("ellipse"));
    QCOMPARE(element.value(QStringLiteral("cx")), QStringLiteral("50.5"));
    QCOMPARE(element.value(QStringLiteral("cy")), QStringLiteral("25.5"));
    QCOMPARE(element.value(QStringLiteral("rx")), QStringLiteral("50.5"));
    QCOMPARE(element.value(QStringLiteral("ry")), QStringLiteral("25.5"));

    // A turned ellipse keeps its radii: the rotation travels in the transform only.
    ellipse.setTransform(QTransform().rotate(90));
    const Element turned = elementsOf(objectXml(codec, &ellipse)).first();
    // A quarter turn swaps width and height in the scene, so radii measured there would be 25.5
    // and 50.5.
    QCOMPARE(turned.value(QStringLiteral("rx")), QStringLiteral("50.5"));
    QCOMPARE(turned.value(QStringLiteral("ry")), QStringLiteral("25.5"));
}

// writeObject() chooses "text" for this object, so the "textarea" form is reached by calling
// writeAttributes() directly.
void TestSvgCodec::textAreaHasPositionButNoSize()
{
    BText text(QRectF(0, 0, 200, 50), QStringLiteral("<p>note</p>"), QStringLiteral("txt1"));
    const QString xml = writtenXml([&](QXmlStreamWriter *writer) {
        SvgCodec codec;
        // writeAttributes() adds to an element that is already open, so the caller has to start it
        // first and end it afterwards.
        writer->writeStartElement(QStringLiteral("textarea"));
        codec.writeAttributes(QStringLiteral("textarea"), &text, writer, {}, 1);
        writer->writeEndElement();
    });
    const Element area = elementsOf(xml).first();
    QVERIFY(area.has(QStringLiteral("x")));
    QVERIFY(area.has(QStringLiteral("y")));
    QVERIFY(!area.has(QStringLiteral("width")));
    QVERIFY(!area.has(QStringLiteral("height")));
    // The width of the text box is not lost with the missing "width": it is carried under this
    // name.
    QVERIFY(area.has(QStringLiteral("editwidth")));

    // The object writer picks "text", with whole-number coordinates.
    SvgCodec codec;
    const Element plain = elementsOf(objectXml(codec, &text)).first();
    QCOMPARE(plain.name, QStringLiteral("text"));
    QCOMPARE(plain.value(QStringLiteral("x")), QStringLiteral("0"));
    // value() returns an empty string for an absent attribute and for an empty one alike, so this
    // line accepts either.
    QCOMPARE(plain.value(QStringLiteral("transform")), QString());
}

void TestSvgCodec::imagesAndTheirReferences()
{
    BImage image(QStringLiteral("img1"));
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::blue);
    image.setPixmap(QPointF(0, 0), pixmap);
    image.setSourcePath(QStringLiteral("/home/teacher/pictures/cat.png"));
    // QTransform::scale() acts before the existing translation, so a point x, y lands at 2x + 7,
    // 2y + 8. The corner stays at 7, 8 and is not moved to 14, 16.
    image.setTransform(QTransform::fromTranslate(7, 8).scale(2, 2));

    SvgCodec codec;
    const Element element = elementsOf(objectXml(codec, &image)).first();
    QCOMPARE(element.name, QStringLiteral("image"));
    QCOMPARE(element.value(QStringLiteral("xlink:href")),
             QStringLiteral("/home/teacher/pictures/cat.png"));
    // elementsOf() lists namespace declarations among the attributes, so the prefix can be checked
    // like any other. It is declared on the image element itself.
    QCOMPARE(element.value(QStringLiteral("xmlns:xlink")),
             QStringLiteral("http://www.w3.org/1999/xlink"));
    // The element's transform places the picture: the numbers are the picture's own, or a
    // reader would move and scale it twice.
    QVERIFY(element.has(QStringLiteral("transform")));
    QCOMPARE(element.value(QStringLiteral("x")), QStringLiteral("0"));
    QCOMPARE(element.value(QStringLiteral("width")), QStringLiteral("40"));
    QCOMPARE(element.value(QStringLiteral("height")), QStringLiteral("30"));
    // Without a transform attribute, translation and scale are in the numbers.
    const Element placed = elementsOf(objectXml(codec, &image, QStringLiteral("path"),
                                                {QStringLiteral("transform")}))
                                   .first();
    QVERIFY(!placed.has(QStringLiteral("transform")));
    // With the transform skipped its effect has to go into the numbers: 0 * 2 + 7 = 7 for x, 40 *
    // 2 = 80 for the width and 30 * 2 = 60 for the height.
    QCOMPARE(placed.value(QStringLiteral("x")), QStringLiteral("7"));
    QCOMPARE(placed.value(QStringLiteral("width")), QStringLiteral("80"));
    QCOMPARE(placed.value(QStringLiteral("height")), QStringLiteral("60"));

    const Element unlinked = elementsOf(objectXml(codec, &image, QStringLiteral("path"),
                                                  {QStringLiteral("xlink:href")}))
                                     .first();
    QVERIFY(!unlinked.has(QStringLiteral("xlink:href")));
    // The declaration goes together with the reference, so leaving out the link does not leave an
    // unused prefix on the element.
    QVERIFY(!unlinked.has(QStringLiteral("xmlns:xlink")));
}

void TestSvgCodec::embeddedImage()
{
    QImage dot(1, 1, QImage::Format_ARGB32);
    dot.fill(Qt::red);
    const QString xml = writtenXml([&](QXmlStreamWriter *writer) {
        // No child has been written yet, so the declaration lands on the root and the xlink prefix
        // is bound by the time the image element uses it.
        writer->writeNamespace(QStringLiteral("http://www.w3.org/1999/xlink"),
                               QStringLiteral("xlink"));
        SvgCodec::writeEmbeddedImage(dot, writer);
    });
    const Element image = elementsOf(xml).first();
    QCOMPARE(image.value(QStringLiteral("width")), QStringLiteral("1"));
    QCOMPARE(image.value(QStringLiteral("height")), QStringLiteral("1"));
    const QString href = image.value(QStringLiteral("xlink:href"));
    QVERIFY(href.startsWith(QStringLiteral("data:;base64,")));
    // The prefix "data:;base64," is 13 characters long, and what follows is the payload. It names
    // no media type, so the format is given to the decoder. PNG is lossless, which allows an exact
    // comparison of the colour.
    const QImage back = QImage::fromData(QByteArray::fromBase64(href.mid(13).toLatin1()), "PNG");
    QCOMPARE(back.pixelColor(0, 0), QColor(Qt::red));
    // The macro ends the test function when xmllint is absent, so it comes after the checks that
    // can do without it.
    SVG_VERIFY_WELL_FORMED(xml);
}

// An empty "element" means that nothing at all is written, and an empty "spread" that the
// attribute is absent. "reflect" is a linear gradient too; its kind only adds the spread mode.
void TestSvgCodec::gradients_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("spread");
    QTest::newRow("linear, pad") << "linear"
                                 << "linearGradient" << QString();
    QTest::newRow("linear, reflect") << "reflect"
                                     << "linearGradient"
                                     << "reflect";
    QTest::newRow("radial with focus") << "radial"
                                       << "radialGradient" << QString();
    // SVG 1.1 defines linear and radial gradients only, so a conical one has no element to become.
    QTest::newRow("conical") << "conical" << QString() << QString();
}

void TestSvgCodec::gradients()
{
    QFETCH(QString, kind);
    QFETCH(QString, element);
    QFETCH(QString, spread);
    std::unique_ptr<QGradient> gradient;
    if (kind == QLatin1String("radial"))
        gradient.reset(new QRadialGradient(QPointF(50, 50), 40, QPointF(40, 50)));
    else if (kind == QLatin1String("conical"))
        gradient.reset(new QConicalGradient(QPointF(0, 0), 30));
    else
        gradient.reset(new QLinearGradient(QPointF(0, 0), QPointF(100, 0)));
    if (kind == QLatin1String("reflect"))
        gradient->setSpread(QGradient::ReflectSpread);
    gradient->setColorAt(0, QColor(255, 0, 0));
    // The second stop is translucent, so its alpha of 128 has to show up in that stop's opacity.
    gradient->setColorAt(1, QColor(0, 0, 255, 128));

    const QString xml = writtenXml([&](QXmlStreamWriter *writer) {
        SvgCodec::writeGradient(gradient.get(), QStringLiteral("g1"), writer);
    });
    const QVector<Element> elements = elementsOf(xml);
    if (element.isEmpty()) {
        QVERIFY(elements.isEmpty());
        return;
    }
    QCOMPARE(elements.first().name, element);
    QCOMPARE(elements.first().value(QStringLiteral("id")), QStringLiteral("g1"));
    // Presence is checked apart from the value, because value() cannot tell a missing attribute
    // from an empty one.
    QCOMPARE(elements.first().has(QStringLiteral("spreadMethod")), !spread.isEmpty());
    QCOMPARE(elements.first().value(QStringLiteral("spreadMethod")), spread);
    // The radial gradient's focus at 40, 50 lies away from its centre at 50, 50. A linear gradient
    // has no focus to write.
    QCOMPARE(elements.first().has(QStringLiteral("fx")), kind == QLatin1String("radial"));
    const QVector<Element> stops = elementsNamed(xml, QStringLiteral("stop"));
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops[1].value(QStringLiteral("offset")), QStringLiteral("1"));
    // The alpha is written as a fraction with six significant digits: 128 / 255 gives 0.501961.
    QCOMPARE(stops[1].value(QStringLiteral("style")),
             QStringLiteral("stop-color:rgb(0,0,255);stop-opacity:%1")
                     .arg(QString::number(128 / 255.0, 'g', 6)));
    SVG_VERIFY_WELL_FORMED(xml);
}

void TestSvgCodec::everyElementIsWellFormedWithoutRepeatedAttributes()
{
    // One object of every element the writer chooses, translucent and faded where it can be.
    BGroup group(QStringLiteral("group"));
    BPath *stroke = penStroke(QStringLiteral("stroke"), {{0, 0}, {10, 5}, {20, 10}});
    // Pen alpha and item opacity both bear on how opaque the stroke is, so this object tests that
    // two sources do not end in the same attribute written twice.
    stroke->setPen(QPen(QColor(0, 0, 255, 100), 2, Qt::DashLine));
    stroke->setOpacity(0.5);
    group.addChild(stroke);
    BPath *filled = hexagon(QColor(0, 255, 0, 128));
    filled->setOpacity(0.5);
    group.addChild(filled);
    auto *rectangle = new BPath(ToolSelection::T_SHAPE_RECTANGLE, QStringLiteral("rect"));
    rectangle->makeRectangle(QRectF(5, 5, 30, 20));
    rectangle->setBrush(QBrush(QColor(255, 0, 0, 64)));
    group.addChild(rectangle);
    auto *ellipse = new BPath(ToolSelection::T_SHAPE_ELLIPSE, QStringLiteral("ellipse"));
    ellipse->makeEllipse(QRectF(0, 0, 40, 20));
    ellipse->setOpacity(0.25);
    group.addChild(ellipse);
    // The markup stands for the characters & and <, which must be escaped again on writing or the
    // document stops being well-formed.
    group.addChild(new BText(QRectF(0, 0, 120, 40), QStringLiteral("<p>a &amp; b &lt; c</p>"),
                             QStringLiteral("text")));
    auto *image = new BImage(QStringLiteral("image"));
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::black);
    image->setPixmap(QPointF(0, 0), pixmap);
    // The ampersand does the same for an attribute value, here the image's reference.
    image->setSourcePath(QStringLiteral("pictures/a&b.png"));
    group.addChild(image);
    group.setTransform(QTransform().rotate(30));

    SvgCodec codec;
    for (const QStringList &skip : {QStringList(), QStringList{QStringLiteral("matrix")}}) {
        for (int mode : {1, 2}) {
            const QString xml = objectXml(codec, &group, QStringLiteral("path"), skip, mode);
            const QVector<Element> elements = elementsOf(xml);
            // The group and its six members make seven elements. A parse error, which a repeated
            // attribute also causes in QXmlStreamReader, ends elementsOf() early with a shorter
            // list, so this count has to be checked before the loop below means anything.
            QVERIFY(elements.size() > 6);
            for (const Element &element : elements) {
                QStringList names = element.names();
                names.removeDuplicates();
                // If a name occurred twice, removing duplicates would leave fewer names than
                // attributes. Namespace declarations are counted too.
                QCOMPARE(names.size(), element.attributes.size());
            }
            SVG_VERIFY_WELL_FORMED(xml);
        }
    }
}

// The test class is declared in a source file, so moc's output for it is included right below. The
// included name has to follow the name of this source file.
TAVRIN_TEST_MAIN(TestSvgCodec)
#include "tst_svgcodec.moc"
