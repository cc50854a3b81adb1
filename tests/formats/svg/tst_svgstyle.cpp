// Presentation attributes of the SVG dialect both ways: fill, stroke, opacity, dashes,
// transforms and animations, also under a locale that writes decimal commas.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "formats/svg/svgcodec.h"
#include "formats/svg/svgfixture.h"
#include "formats/svg/svgtransform.h"
#include "model/bgroup.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "objects/bsmartanimation.h"

#include <QLocale>
#include <QRegularExpression>

#include <memory>

using namespace SvgFixture;

namespace {
// The 40 by 40 square at the origin that the tests share, owned by the caller. Its centre (20,20)
// and its width of 40 come back in the patterns of transformsWritten_data(), so a change of size
// here changes the numbers expected there.
std::unique_ptr<BPath> square(ToolSelection::Tools type = ToolSelection::T_SHAPE_RECTANGLE)
{
    auto shape = std::make_unique<BPath>(type, QStringLiteral("square"));
    shape->makeRectangle(QRectF(0, 0, 40, 40));
    shape->finishDrawing();
    return shape;
}

// Applies the attributes of one element to the object, as the element reader does.
void readInto(SvgCodec &codec, BObject *object, const QString &attributes)
{
    // The attributes go in as raw XML text, so callers supply the quotes and any escaping
    // themselves.
    const QString xml = QStringLiteral("<path %1/>").arg(attributes);
    QXmlStreamReader reader(xml);
    // A fresh stream reader stands before the document. The attributes can be read only once it
    // has moved on to the start element.
    reader.readNextStartElement();
    codec.readStyleAttributes(object, &reader);
}

// Writes only transform, fill and stroke into an otherwise empty element and parses the result
// back, so that tests compare attributes and not raw text. The three writers are static and need
// no codec. They must run between the start and the end of the element, because a stream writer
// takes attributes only while the start tag is still open.
Element writtenElement(BObject *object, const QString &element, const QStringList &skip = {})
{
    const QString xml = writtenXml([&](QXmlStreamWriter *writer) {
        writer->writeStartElement(element);
        SvgCodec::writeTransform(element, object, writer, skip);
        SvgCodec::writeFill(object, writer, skip);
        SvgCodec::writeStroke(object, writer, skip);
        writer->writeEndElement();
    });
    return elementsOf(xml).first();
}

// Compares the six affine entries within an absolute tolerance, since turns by 30 degrees and
// products of matrices leave rounding errors that an exact comparison would reject. The projective
// column is not looked at, so true says nothing about it.
bool sameTransform(const QTransform &a, const QTransform &b)
{
    const qreal values[] = {a.m11() - b.m11(), a.m12() - b.m12(), a.m21() - b.m21(),
                            a.m22() - b.m22(), a.dx() - b.dx(),   a.dy() - b.dy()};
    for (qreal value : values) {
        if (qAbs(value) > 1e-9)
            return false;
    }
    return true;
}
} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Codecs and shapes are local to a test and start fresh for each row. What
// outlives a test is static: the default locale, the animation factory and
// SvgCodec::readAnimations.
class TestSvgStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void dashesBothWays();
    void transformsRead_data();
    void transformsRead();
    void transformsWritten_data();
    void transformsWritten();
    void projectiveTransformWritesItsAffinePart();
    void fillAndStrokeRead();
    void translucentFillCarriesTheOpacity();
    void itemOpacityAndColourShareOneAttribute_data();
    void itemOpacityAndColourShareOneAttribute();
    void skippedAttributesStayOut();
    void animationsOnlyWhileAsked();
    void decimalCommaLocaleChangesNothing();
};

void TestSvgStyle::initTestCase()
{
    // Done once before the first test, because animationsOnlyWhileAsked() expects the reader to
    // produce a BSmartAnimation.
    BSmartAnimation::registerFactory();
}

void TestSvgStyle::cleanup()
{
    // The default locale holds for the whole process. QtTest calls cleanup() after each test even
    // when a check has failed and left the test early, so a German locale cannot leak into the
    // next one.
    QLocale::setDefault(QLocale::c());
}

void TestSvgStyle::dashesBothWays()
{
    SvgCodec codec;
    auto shape = square();
    shape->setPen(QPen(Qt::black, 2));
    readInto(codec, shape.get(), QStringLiteral("stroke-dasharray=\"dotted\""));
    // The pattern counts in pen widths. With a pen of 2, the text 1,5 becomes 0.5 and 2.5, and the
    // gap then grows by one width for the ends of the pen, which gives 3.5. Writing goes the other
    // way: 0.5 * 2 = 1 and (3.5 - 1) * 2 = 5.
    QCOMPARE(shape->pen().dashPattern(), (QVector<qreal>{0.5, 3.5}));
    // Written back as it was read: the unit the pen's ends take is the reader's to add.
    QCOMPARE(writtenElement(shape.get(), QStringLiteral("rect"))
                     .value(QStringLiteral("stroke-dasharray")),
             QStringLiteral("1,5"));

    QString text;
    // Called directly, the function puts its result into the text argument and leaves the gap as
    // it is: 2 stays 2, with nothing taken off for the pen's ends.
    SvgCodec::dashArrayText({4, 2}, text, QStringLiteral(","), 1);
    QCOMPARE(text, QStringLiteral("4,2"));

    // "solid" keeps the pen solid; an offset is read in pen widths.
    auto solid = square();
    // A width other than 1 makes the unit of the offset visible: 8 divided by the pen width 4 is
    // 2.0.
    solid->setPen(QPen(Qt::black, 4));
    readInto(codec, solid.get(), QStringLiteral("stroke-dasharray=\"solid\""));
    QCOMPARE(solid->pen().style(), Qt::SolidLine);
    readInto(codec, solid.get(), QStringLiteral("stroke-dashoffset=\"8\""));
    QCOMPARE(solid->pen().dashOffset(), 2.0);
}

// SVG applies the rightmost function first, while in a QTransform product the left factor acts
// first, so the expected products stand in the reverse order of the text. The numbers of matrix()
// map in order to m11, m12, m21, m22, dx and dy.
void TestSvgStyle::transformsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTransform>("expected");
    QTest::newRow("matrix of a quarter turn") << "matrix(0,1,-1,0,0,0)" << QTransform().rotate(90);
    // Two functions with nothing between them are still two: the moves add up to 5 + 7 = 12.
    QTest::newRow("matrix after a move")
            << "translate(5,5)matrix(1,0,0,1,7,7)" << QTransform::fromTranslate(12, 12);
    // The move acts first and is then scaled: the origin goes to (5,1) and ends at (10,2). In the
    // wrong order it would end at (5,1).
    QTest::newRow("matrix then a move")
            << "matrix(2,0,0,2,0,0) translate(5,1)"
            << QTransform::fromTranslate(5, 1) * QTransform::fromScale(2, 2);
    // A factor of 0 would flatten the object and leave a matrix that cannot be inverted, so it
    // counts as 1 while the other factor is kept.
    QTest::newRow("zero scale is one") << "scale(0,2)" << QTransform::fromScale(1, 2);
    QTest::newRow("no turn adds nothing") << "rotate(0,10,10)" << QTransform();
    // The centre is moved to the origin, turned and moved back, which leaves the point (10,10)
    // where it was.
    QTest::newRow("turn about a centre")
            << "rotate(30,10,10)"
            << QTransform::fromTranslate(-10, -10) * QTransform().rotate(30)
                       * QTransform::fromTranslate(10, 10);
    // The point (1,0) is scaled to (2,0) and then moved to (12,0). Moving first would give (22,0).
    QTest::newRow("functions in SVG order")
            << "translate(10,0) scale(2,2)"
            << QTransform::fromScale(2, 2) * QTransform::fromTranslate(10, 0);
    // The defaults differ: a missing second number is 0 for translate, but for scale it repeats
    // the first.
    QTest::newRow("translate with one number") << "translate(4)" << QTransform::fromTranslate(4, 0);
    QTest::newRow("scale with one number") << "scale(3)" << QTransform::fromScale(3, 3);
    // A centre needs both numbers. With only one, the centre is dropped but the turn stays, about
    // the origin.
    QTest::newRow("turn with half a centre") << "rotate(90, 5)" << QTransform().rotate(90);
    // A matrix with fewer than six numbers is left out as a whole and the transform stays the
    // identity. The empty and unknown functions below come to the same.
    QTest::newRow("short matrix") << "matrix(1,0,0,1)" << QTransform();
    QTest::newRow("empty functions") << "scale()translate()" << QTransform();
    QTest::newRow("unknown function") << "turn(30)" << QTransform();
    QTest::newRow("numbers apart by blanks")
            << "rotate(30 10 10)"
            << QTransform::fromTranslate(-10, -10) * QTransform().rotate(30)
                       * QTransform::fromTranslate(10, 10);
    QTest::newRow("functions apart by a comma")
            << "translate(10 0),scale(2)"
            << QTransform::fromScale(2, 2) * QTransform::fromTranslate(10, 0);
    // The exponent belongs to the first number, so 1e1 is 10, and the minus sign alone starts the
    // second number, -5.
    QTest::newRow("numbers without separators")
            << "translate(1e1-5)" << QTransform::fromTranslate(10, -5);
    // The tangent of 45 degrees is 1. For skewX it stands in m21, so x becomes x + y; for skewY it
    // stands in m12, so y becomes x + y.
    QTest::newRow("skewX") << "skewX(45)" << QTransform(1, 0, 1, 1, 0, 0);
    QTest::newRow("skewY") << "skewY(45)" << QTransform(1, 1, 0, 1, 0, 0);
}

void TestSvgStyle::transformsRead()
{
    QFETCH(QString, text);
    QFETCH(QTransform, expected);
    QVERIFY2(sameTransform(transformFromSvgText(text), expected),
             qPrintable(QStringLiteral("%1 read wrong").arg(text)));

    // The element's transform follows the one the object already has.
    SvgCodec codec;
    // The starting transform shows that reading combines and does not replace, and in which order.
    // For scale(3) the origin first moves to 100 and is then scaled to 300; the opposite order
    // would leave it at 100.
    auto shape = square();
    shape->setTransform(QTransform::fromTranslate(100, 0));
    readInto(codec, shape.get(), QStringLiteral("transform=\"%1\"").arg(text));
    QVERIFY(sameTransform(shape->transform(), QTransform::fromTranslate(100, 0) * expected));
}

// The skip list names the forms the writer may not use: without "matrix" in it the transform is
// written as a matrix, otherwise it is taken apart into functions. An empty pattern means that no
// transform attribute may appear at all, and the attribute column then plays no part.
void TestSvgStyle::transformsWritten_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<QStringList>("skip");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("quarter turn as matrix")
            << int(ToolSelection::T_SHAPE_RECTANGLE) << QTransform().rotate(90) << QStringList()
            << "transform"
            << "^matrix\\(0,1,-1,0,0,0\\)$";
    QTest::newRow("moved quarter turn")
            << int(ToolSelection::T_SHAPE_RECTANGLE)
            << QTransform().rotate(90) * QTransform::fromTranslate(10, 20) << QStringList()
            << "transform"
            << "^matrix\\(0,1,-1,0,10,20\\)$";
    // Each row is written into an element called "rect", so the name xbk_transform depends on the
    // object being a group and not on the element. The pattern fixes the order of the functions,
    // the two decimals and a scale of 1, but leaves the move and the turn open.
    QTest::newRow("group decomposed") << int(ToolSelection::T_GROUP)
                                      << QTransform().rotate(30) * QTransform::fromTranslate(10, 20)
                                      << QStringList{"matrix"} << "xbk_transform"
                                      << "^translate\\(-?\\d+\\.\\d\\d,-?\\d+\\.\\d\\d\\)rotate\\(-"
                                         "?\\d+\\.\\d\\d,-?\\d+\\.\\d\\d,"
                                         "-?\\d+\\.\\d\\d\\)scale\\(1\\.00,1\\.00\\)$";
    // The turn is written even when its angle is 0, about the centre (20,20) of the square. The
    // optional minus sign lets a negative zero pass.
    QTest::newRow("shape decomposed")
            << int(ToolSelection::T_SHAPE_RECTANGLE) << QTransform::fromTranslate(10, 20)
            << QStringList{"matrix"} << "transform"
            << "^translate\\(10\\.00,20\\.00\\)rotate\\(-?0\\.00,20\\.00,20\\.00\\)scale\\(1\\.00,"
               "1\\.00\\)$";
    // Mirroring puts the square between -40 and 0, so the centre of the turn becomes (-20,20).
    // Skipping "translate" removes the leading move, while the one after the scale is still
    // written.
    QTest::newRow("mirrored without translate")
            << int(ToolSelection::T_SHAPE_RECTANGLE) << QTransform::fromScale(-1, 1)
            << QStringList{"matrix", "translate"} << "transform"
            << "^rotate\\(-?0\\.00,-20\\.00,20\\.00\\)scale\\(-1\\.00,1\\.00\\)translate\\(40\\.00,"
               "0\\.00\\)$";
    // With each of these forms skipped the transform is left out, even though the object is
    // turned.
    QTest::newRow("nothing allowed")
            << int(ToolSelection::T_SHAPE_RECTANGLE) << QTransform().rotate(45)
            << QStringList{"matrix", "translate", "rotate", "scale", "mirror"} << "transform"
            << "";
}

void TestSvgStyle::transformsWritten()
{
    QFETCH(int, type);
    QFETCH(QTransform, transform);
    QFETCH(QStringList, skip);
    QFETCH(QString, attribute);
    QFETCH(QString, pattern);

    std::unique_ptr<BObject> object;
    if (type == ToolSelection::T_GROUP) {
        auto group = std::make_unique<BGroup>(QStringLiteral("g"));
        // release() gives up the pointer, so the child is not deleted with the temporary
        // unique_ptr while the group still refers to it.
        group->addChild(square().release());
        object = std::move(group);
    } else {
        object = square();
    }
    // Set through the graphics item, so that one line serves the group and the path alike.
    object->graphicsItem()->setTransform(transform);
    const Element element = writtenElement(object.get(), QStringLiteral("rect"), skip);
    if (pattern.isEmpty()) {
        QVERIFY(!element.has(QStringLiteral("transform")));
        QVERIFY(!element.has(QStringLiteral("xbk_transform")));
        return;
    }
    // The transform may appear under only one of the two names, so the other must be missing.
    const QString other = attribute == QLatin1String("transform") ? QStringLiteral("xbk_transform")
                                                                  : QStringLiteral("transform");
    QVERIFY(!element.has(other));
    const QString value = element.value(attribute);
    QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(), qPrintable(value));

    // The matrix form reads back as the same transform.
    if (value.startsWith(QLatin1String("matrix"))) {
        SvgCodec codec;
        auto back = square();
        readInto(codec, back.get(), QStringLiteral("transform=\"%1\"").arg(value));
        QVERIFY(sameTransform(back->transform(), transform));
    }
}

void TestSvgStyle::projectiveTransformWritesItsAffinePart()
{
    auto shape = square();
    // The third argument is m13. Its 0.001 is what makes the transform projective; the move by 5
    // and 6 belongs to the affine part and must survive.
    shape->setTransform(QTransform(1, 0, 0.001, 0, 1, 0, 5, 6, 1));
    // The capture has to exist before the element is written, because the warning comes during
    // writing.
    LogCapture log;
    const Element element = writtenElement(shape.get(), QStringLiteral("rect"));
    QVERIFY(log.contains(QStringLiteral(
            "SVG supports only affine transformations: the projective part is dropped")));
    QCOMPARE(element.value(QStringLiteral("transform")), QStringLiteral("matrix(1,0,0,1,5,6)"));
}

void TestSvgStyle::fillAndStrokeRead()
{
    SvgCodec codec;
    auto shape = square();
    shape->setPen(QPen(QColor(Qt::blue), 1));
    shape->setBrush(QBrush(Qt::red));
    // The second and third groups of values include ones the pen cannot take over: the width of -3
    // is ignored and the old width of 1 stays, and the join "arcs" becomes a mitre. A new QPen has
    // a bevel join, so the mitre must come from reading.
    readInto(codec, shape.get(),
             QStringLiteral("fill=\"none\" stroke=\"none\" stroke-width=\"-3\" "
                            "stroke-linecap=\"square\" stroke-linejoin=\"arcs\""));
    QCOMPARE(shape->brush().style(), Qt::NoBrush);
    QCOMPARE(shape->brush().color().alpha(), 0);
    // No stroke takes the outline away and keeps the rest of the pen.
    QCOMPARE(shape->pen().style(), Qt::NoPen);
    QCOMPARE(shape->pen().color(), QColor(Qt::blue));
    QCOMPARE(shape->pen().widthF(), 1.0);
    QCOMPARE(shape->pen().capStyle(), Qt::SquareCap);
    QCOMPARE(shape->pen().joinStyle(), Qt::MiterJoin);

    // Read into the same shape, so a stroke colour must also bring back the outline that "none"
    // took away. The unknown cap "bevelled" replaces the square cap with a flat one.
    readInto(codec, shape.get(),
             QStringLiteral("fill=\"#0f0\" stroke=\"red\" stroke-width=\"2.5\" "
                            "stroke-linecap=\"bevelled\" fill-opacity=\"0.5\""));
    QCOMPARE(shape->brush().style(), Qt::SolidPattern);
    QCOMPARE(shape->brush().color().green(), 255);
    // 0.5 * 255 is 127.5, which rounds to 128. The pen colour below is still opaque, so
    // fill-opacity touches only the fill.
    QCOMPARE(shape->brush().color().alpha(), 128);
    QCOMPARE(shape->pen().color(), QColor(Qt::red));
    QCOMPARE(shape->pen().style(), Qt::SolidLine);
    QCOMPARE(shape->pen().widthF(), 2.5);
    QCOMPARE(shape->pen().capStyle(), Qt::FlatCap);

    // A reference to a gradient is no colour and changes nothing.
    readInto(codec, shape.get(), QStringLiteral("fill=\"url(#g1)\""));
    QCOMPARE(shape->brush().color().green(), 255);

    // A text direction of 1 turns the object by a quarter before its own transform.
    auto turned = square();
    // The move tells the two orders apart: with the turn first the origin ends at (5,0), with the
    // move first it would end at (0,5).
    turned->setTransform(QTransform::fromTranslate(5, 0));
    readInto(codec, turned.get(), QStringLiteral("textdirection=\"1\""));
    QVERIFY(sameTransform(turned->transform(),
                          QTransform().rotate(90) * QTransform::fromTranslate(5, 0)));
}

// An alpha of 128 is 128 / 255, or about 0.502, and is written as 0.5. The colour itself is
// written without its alpha, and the opaque pen gets no opacity of its own.
void TestSvgStyle::translucentFillCarriesTheOpacity()
{
    auto shape = square();
    shape->setBrush(QBrush(QColor(255, 0, 0, 128)));
    shape->setPen(QPen(Qt::black, 1));
    const Element element = writtenElement(shape.get(), QStringLiteral("rect"));
    QCOMPARE(element.value(QStringLiteral("fill")), QStringLiteral("#ff0000"));
    QCOMPARE(element.value(QStringLiteral("fill-opacity")), QStringLiteral("0.5"));
    QCOMPARE(element.value(QStringLiteral("opacity")), QStringLiteral("0.5"));
    QVERIFY(!element.has(QStringLiteral("stroke-opacity")));

    // Read back, the opacity reaches the pen as well.
    SvgCodec codec;
    auto back = square();
    back->setPen(QPen(Qt::black, 1));
    QStringList attributes;
    // The two-argument form of arg() fills both places in one pass, so a percent sign in a value
    // is not taken for another place marker.
    for (const auto &pair : element.attributes)
        attributes << QStringLiteral("%1=\"%2\"").arg(pair.first, pair.second);
    readInto(codec, back.get(), attributes.join(QLatin1Char(' ')));
    // fill-opacity and opacity both say 0.5 but are not multiplied: the alpha is 128 again and not
    // 64. The pen started opaque, so its 128 can come only from opacity.
    QCOMPARE(back->brush().color().alpha(), 128);
    QCOMPARE(back->pen().color().alpha(), 128);
    QCOMPARE(back->data(ToolSelection::ID_READ_OPACITY).toDouble(), 0.5);
}

// The expected value is the item's opacity times the alpha of a colour: 0.5 * 128 / 255 gives
// 0.25, and 0.5 * 51 / 255 gives 0.1. The texts are compared exactly, so "0.50" for the item alone
// is not the same as "0.5".
void TestSvgStyle::itemOpacityAndColourShareOneAttribute_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<qreal>("itemOpacity");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<QString>("opacity");
    QTest::newRow("faded item, opaque colours")
            << "rect" << 0.5 << QColor(Qt::red) << QColor(Qt::black) << "0.50";
    QTest::newRow("faded item, translucent fill")
            << "rect" << 0.5 << QColor(255, 0, 0, 128) << QColor(Qt::black) << "0.25";
    // The fill is fully transparent and must not count, or the product would be 0. The alpha of
    // the pen is used in its place.
    QTest::newRow("faded item, translucent pen, no fill")
            << "polyline" << 0.5 << QColor(Qt::transparent) << QColor(0, 0, 0, 51) << "0.1";
    QTest::newRow("opaque item, translucent pen")
            << "polyline" << 1.0 << QColor(Qt::transparent) << QColor(0, 0, 0, 51) << "0.2";
    // For a group only the item's own opacity counts; the translucent colours leave the 0.25 as it
    // is.
    QTest::newRow("faded group") << "group" << 0.25 << QColor(255, 0, 0, 128) << QColor(0, 0, 0, 51)
                                 << "0.25";
    // An empty text stands for an attribute that is not written at all.
    QTest::newRow("nothing faded")
            << "rect" << 1.0 << QColor(Qt::red) << QColor(Qt::black) << QString();
}

void TestSvgStyle::itemOpacityAndColourShareOneAttribute()
{
    QFETCH(QString, element);
    QFETCH(qreal, itemOpacity);
    QFETCH(QColor, fill);
    QFETCH(QColor, pen);
    QFETCH(QString, opacity);
    auto shape = square();
    shape->setOpacity(itemOpacity);
    shape->setBrush(QBrush(fill));
    shape->setPen(QPen(pen, 1));
    const QString xml = writtenXml([&](QXmlStreamWriter *writer) {
        SvgCodec codec;
        writer->writeStartElement(element);
        // The full attribute writer is used here and not writtenElement(), because the opacity of
        // the item and that of the colours have to meet in one start tag.
        codec.writeAttributes(element, shape.get(), writer, {}, 1);
        writer->writeEndElement();
    });
    // The reader refuses an attribute given twice.
    const QVector<Element> elements = elementsOf(xml);
    QCOMPARE(elements.size(), 1);
    // The names are counted separately, since comparing a value alone would not show how often the
    // attribute occurs.
    QCOMPARE(elements.first().names().count(QStringLiteral("opacity")), opacity.isEmpty() ? 0 : 1);
    QCOMPARE(elements.first().value(QStringLiteral("opacity")), opacity);
}

// The object is given something to write for each skipped name, so a missing attribute is due to
// the skip list and not to a default value.
void TestSvgStyle::skippedAttributesStayOut()
{
    auto shape = square();
    shape->setBrush(QBrush(QColor(0, 0, 255, 128)));
    shape->setPen(QPen(QColor(0, 0, 0, 128), 2, Qt::DashLine));
    shape->setOpacity(0.5);
    shape->setTransform(QTransform::fromTranslate(1, 2));
    const QStringList skip{QStringLiteral("opacity"), QStringLiteral("fill-opacity"),
                           QStringLiteral("stroke-dasharray"), QStringLiteral("transform"),
                           QStringLiteral("stroke-linecap")};
    const Element element = writtenElement(shape.get(), QStringLiteral("rect"), skip);
    for (const QString &name : skip)
        QVERIFY2(!element.has(name), qPrintable(name));
    // Without "opacity" the id goes too.
    QVERIFY(!element.has(QStringLiteral("id")));
    // Names are skipped one by one: stroke-opacity stays although opacity and fill-opacity go, and
    // the dash offset stays without its dash array.
    QCOMPARE(element.value(QStringLiteral("stroke-opacity")), QStringLiteral("0.5"));
    QVERIFY(element.has(QStringLiteral("stroke-dashoffset")));

    auto invisible = square();
    // A pen without a style is written as the stroke "none", and its width is then left out.
    invisible->setPen(Qt::NoPen);
    const Element none = writtenElement(invisible.get(), QStringLiteral("rect"));
    QCOMPARE(none.value(QStringLiteral("stroke")), QStringLiteral("none"));
    QVERIFY(!none.has(QStringLiteral("stroke-width")));
}

void TestSvgStyle::animationsOnlyWhileAsked()
{
    const QString animated
            = QStringLiteral("animationType=\"Spin\" animationOptions=\"\" animationSpeed=\"0\" "
                             "animationRepeats=\"2\" animationOccurs=\"1\"");
    {
        SvgCodec codec;
        // Set after the codec is constructed, because the constructor clears this static flag. Set
        // before, it would have no effect.
        SvgCodec::readAnimations = true;
        auto shape = square();
        readInto(codec, shape.get(), animated);
        // The cast yields null both for a missing animation and for one of another class, so the
        // check has to come before the pointer is used.
        auto *animation = dynamic_cast<BSmartAnimation *>(shape->animation());
        QVERIFY(animation);
        QCOMPARE(animation->type(), BSmartAnimation::Spin);
        QCOMPARE(animation->direction(), BSmartAnimation::Clockwise);
        QCOMPARE(animation->speed(), BSmartAnimation::Fast);
        QCOMPARE(animation->repeat(), BSmartAnimation::Twice);
        QCOMPARE(animation->trigger(), BSmartAnimation::PageEntry);
    }
    // Every new codec clears the flag again.
    SvgCodec codec;
    QVERIFY(!SvgCodec::readAnimations);
    auto shape = square();
    readInto(codec, shape.get(), animated);
    QVERIFY(!shape->animation());
}

void TestSvgStyle::decimalCommaLocaleChangesNothing()
{
    // Nearly all sizes, widths and angles here have a fraction, so a number formatted by the
    // locale would show up as a comma in the output.
    auto build = []() {
        auto shape = square(ToolSelection::T_SHAPE_ELLIPSE);
        shape->makeEllipse(QRectF(0.25, 0.5, 40.5, 20.75));
        shape->setBrush(QBrush(QColor(0, 128, 0, 77)));
        shape->setPen(QPen(QColor(0, 0, 0, 200), 1.5, Qt::DashDotLine));
        shape->setOpacity(0.7);
        shape->setTransform(QTransform().rotate(33.3) * QTransform::fromTranslate(10.5, 2.25));
        return shape;
    };
    // Each call makes its own codec, so nothing a codec keeps can pass from one output to the
    // next.
    auto write = [](BObject *object, const QStringList &skip) {
        SvgCodec codec;
        return objectXml(codec, object, QStringLiteral("path"), skip, 2);
    };
    // The text holds a decimal comma of its own, which must come through unchanged. That is why
    // whole outputs are compared and not simply searched for commas.
    auto writeText = []() {
        BText text(QRectF(10.5, 0, 123.25, 40), QStringLiteral("<p align=\"center\">1,5 cm</p>"),
                   QStringLiteral("text"));
        SvgCodec codec;
        return objectXml(codec, &text);
    };
    auto c = build();
    // Both forms of the transform are covered: the matrix, and with "matrix" skipped the separate
    // functions. This has to be written before the default locale changes, as it is the reference.
    const QString inC
            = write(c.get(), {}) + write(c.get(), {QStringLiteral("matrix")}) + writeText();

    QLocale::setDefault(QLocale(QLocale::German));
    // Makes sure the switch has taken effect; otherwise the comparison below would pass without
    // testing anything.
    QCOMPARE(QLocale().decimalPoint(), QLatin1Char(','));
    auto german = build();
    QString inGerman = write(german.get(), {}) + write(german.get(), {QStringLiteral("matrix")})
                       + writeText();
    // The two shapes are separate objects with ids of their own, so the id is aligned before
    // comparing. replace() changes the string in place, which is why inGerman is not const.
    QCOMPARE(inGerman.replace(german->objectId(), c->objectId()), inC);

    // Reading takes points as decimal points too.
    SvgCodec codec;
    auto back = square();
    // Still under the German locale, where a reader that followed it would not take "2.5" as two
    // and a half.
    readInto(codec, back.get(),
             QStringLiteral("stroke-width=\"2.5\" transform=\"translate(1.5,0.25)\""));
    QCOMPARE(back->pen().widthF(), 2.5);
    QVERIFY(sameTransform(back->transform(), QTransform::fromTranslate(1.5, 0.25)));
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below, after the class.
TAVRIN_TEST_MAIN(TestSvgStyle)
#include "tst_svgstyle.moc"
