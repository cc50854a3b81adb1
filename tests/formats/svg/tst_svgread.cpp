// Reading SVG elements into pages and board objects: geometry of every kind, "switch", style
// inheritance through "g", "group" elements, pages, prefixes, and damaged documents.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "formats/svg/svgcodec.h"

#include <QXmlStreamReader>

#include <memory>

namespace {
// What a caller of readElement keeps between tokens.
struct ReadResult
{
    // The document is the only owner here; page and current point into it and dangle once it is
    // replaced. readAll replaces it but leaves current and textBuffer as they were, so each
    // reading takes a fresh ReadResult.
    std::unique_ptr<BDocument> document;
    BPage *page = nullptr;
    BObject *current = nullptr;
    QString textBuffer;
};

// Every token of the document through readElement, onto the document's first page unless
// startWithoutPage.
void readAll(SvgCodec &codec, const QString &xml, ReadResult &result, bool startWithoutPage = false)
{
    // A new board document already has one page, which is why page(0) can be taken at once. With
    // startWithoutPage that page still exists, but the codec is handed a null page until a "page"
    // element supplies one.
    result.document = std::make_unique<BDocument>(BDocument::BoardDocument);
    result.page = startWithoutPage ? nullptr : result.document->page(0);
    QXmlStreamReader reader(xml);
    // The token is handed on before atEnd() is asked again, so the last one reaches the codec too.
    // After a syntax error that last token is the invalid one, and this is how readElement gets to
    // log a parsing error.
    while (!reader.atEnd()) {
        reader.readNext();
        codec.readElement(&reader, result.document.get(), result.page, result.current,
                          result.textBuffer);
    }
}

// Makes SVG the default namespace, so that elements in the body need no prefix, and binds xlink,
// without which an "xlink:href" in the body would be a syntax error. Tests that need other
// prefixes or an unfinished document write their own root.
QString svg(const QString &body)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\">%1</svg>")
            .arg(body);
}

QList<BObject *> objectsOf(BPage *page)
{
    return page->objectList(true);
}
} // namespace

// Qt Test runs the private slots as tests and pairs a slot ending in "_data" with the test of the
// same name, so the two must be renamed together. Codec and document are made anew inside the
// tests, which therefore do not depend on their order.
class TestSvgRead : public QObject
{
    Q_OBJECT

private slots:
    void geometryOfEveryKind_data();
    void geometryOfEveryKind();
    void switchPicksTheFirstObjectMade();
    void gStyleReachesItsChildrenOnly();
    void nestedGroups();
    void pendingTagNameAppliesOnce();
    void readDocumentAddsPages();
    void prefixesAndUnknownElements();
    void linkedResourceAndIds();
    void unbalancedDocumentsChangeNothing();
    void objectsWithoutAPageAreSkipped();
    void geometryBeyondAnyPageIsSkipped();
};

void TestSvgRead::geometryOfEveryKind_data()
{
    // Column names and types must match the QFETCH calls of the test exactly. The object type is
    // cast to int in each row because the column is declared as int.
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("sceneBounds");

    // A "px" suffix counts as the bare number, so "10px" and "5" may stand side by side in one
    // element.
    QTest::newRow("rect with px") << "<rect x=\"10px\" y=\"5\" width=\"20\" height=\"8px\"/>"
                                  << int(ToolSelection::T_SHAPE_RECTANGLE) << QRectF(10, 5, 20, 8);
    QTest::newRow("rect with corner radii")
            << "<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" rx=\"1\" ry=\"1\"/>"
            << int(ToolSelection::T_SHAPE_RECTANGLE) << QRectF(1, 2, 3, 4);
    // A length in centimetres is not converted: x comes out as 0, while the other three values are
    // read as usual and the rectangle is still made.
    QTest::newRow("rect in centimetres")
            << "<rect x=\"2cm\" y=\"5\" width=\"20\" height=\"8\"/>"
            << int(ToolSelection::T_SHAPE_RECTANGLE) << QRectF(0, 5, 20, 8);
    // The bounds follow from centre and radius: 50 - 10 = 40, 40 - 10 = 30, and 2 * 10 = 20 for
    // both sides.
    QTest::newRow("circle") << "<circle cx=\"50\" cy=\"40\" r=\"10\"/>"
                            << int(ToolSelection::T_SHAPE_CIRCLE) << QRectF(40, 30, 20, 20);
    // Each radius acts on its own axis: 50 - 20 = 30 and 40 - 10 = 30 for the corner, 40 by 20 for
    // the size.
    QTest::newRow("ellipse") << "<ellipse cx=\"50\" cy=\"40\" rx=\"20\" ry=\"10\"/>"
                             << int(ToolSelection::T_SHAPE_ELLIPSE) << QRectF(30, 30, 40, 20);
    QTest::newRow("line") << "<line x1=\"10\" y1=\"20\" x2=\"110\" y2=\"70\"/>"
                          << int(ToolSelection::T_LINE_LINE) << QRectF(10, 20, 100, 50);
    QTest::newRow("polygon") << "<polygon points=\"0,0 40,0 40,30\"/>"
                             << int(ToolSelection::T_SHAPE_POLYGON) << QRectF(0, 0, 40, 30);
    // An open polyline becomes the same object type as a line, unlike the closed polygon above.
    // Its bounds are 25 - 5 = 20 wide and 45 - 5 = 40 high.
    QTest::newRow("polyline") << "<polyline points=\"5,5 25,5 25,45\"/>"
                              << int(ToolSelection::T_LINE_LINE) << QRectF(5, 5, 20, 40);
    // Relative commands start from the current point: from 10,10 the outline goes to 40,10, then
    // to 40,30, and closes, which gives 30 by 20 at 10,10.
    QTest::newRow("path") << "<path d=\"M 10 10 h 30 v 20 z\"/>" << int(ToolSelection::T_SHAPE)
                          << QRectF(10, 10, 30, 20);
    QTest::newRow("path with a transform")
            << "<path d=\"M 0 0 h 30 v 20 z\" transform=\"translate(100,50)\"/>"
            << int(ToolSelection::T_SHAPE) << QRectF(100, 50, 30, 20);
}

void TestSvgRead::geometryOfEveryKind()
{
    QFETCH(QString, element);
    QFETCH(int, type);
    QFETCH(QRectF, sceneBounds);

    SvgCodec codec;
    ReadResult result;
    // The elements in the rows each contain a single "/>", so the replacement adds the stroke
    // attributes to that one tag. A row with a second "/>" would get them twice, and a row with
    // its own stroke would repeat an attribute, which XML forbids.
    readAll(codec,
            svg(element.replace(QLatin1String("/>"),
                                QLatin1String(" stroke=\"none\" stroke-width=\"0\"/>"))),
            result);
    const QList<BObject *> objects = objectsOf(result.page);
    QCOMPARE(objects.size(), 1);
    BObject *object = objects.first();
    QCOMPARE(object->objectType(), type);
    // The object stays current after its end tag, and after the end of the whole document.
    QCOMPARE(result.current, object);
    // The outline, without the pen, lies where the element says.
    auto *path = dynamic_cast<BPath *>(object);
    QVERIFY(path);
    // Mapping the outline through the scene transform makes the check independent of where the
    // position is kept, in the path itself or in the item's transform. The half unit of slack
    // below absorbs small rounding in either.
    const QRectF bounds = path->sceneTransform().map(path->path()).boundingRect();
    QVERIFY2(qAbs(bounds.x() - sceneBounds.x()) < 0.5 && qAbs(bounds.y() - sceneBounds.y()) < 0.5
                     && qAbs(bounds.width() - sceneBounds.width()) < 0.5
                     && qAbs(bounds.height() - sceneBounds.height()) < 0.5,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())));
}

// Both cases pass all children of the "switch" through readElement, so the codec itself has to
// remember whether a choice has been made and forget it at the end tag.
void TestSvgRead::switchPicksTheFirstObjectMade()
{
    {
        SvgCodec codec;
        ReadResult result;
        readAll(codec,
                svg(QStringLiteral("<switch><text x=\"1\" y=\"2\">a</text>"
                                   "<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\"/></switch>"
                                   "<rect x=\"9\" y=\"9\" width=\"5\" height=\"5\"/>")),
                result);
        const QList<BObject *> objects = objectsOf(result.page);
        // Two objects are the text and the rectangle after the switch; the rectangle inside it at
        // 1,1 is dropped because the text came first.
        QCOMPARE(objects.size(), 2);
        QCOMPARE(objects.at(0)->objectType(), int(ToolSelection::T_TEXT));
        // After the switch, objects are read again.
        QCOMPARE(objects.at(1)->objectType(), int(ToolSelection::T_SHAPE_RECTANGLE));
        // One paragraph end shows that the skipped rectangle and the closing tags after the text
        // did not end the text a second time.
        QCOMPARE(dynamic_cast<BText *>(objects.at(0))
                         ->property("html-src")
                         .toString()
                         .count(QLatin1String("</p>")),
                 1);
    }
    {
        // A picture that does not load is no choice: the rectangle is.
        SvgCodec codec;
        ReadResult result;
        // What counts is an object actually made, not the first element seen. The image yields
        // none, the rectangle is taken, and the circle, though valid, comes too late.
        readAll(codec,
                svg(QStringLiteral("<switch><image x=\"0\" y=\"0\" width=\"5\" height=\"5\" "
                                   "xlink:href=\"/nonexistent/picture.png\"/>"
                                   "<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\"/>"
                                   "<circle cx=\"1\" cy=\"1\" r=\"5\"/></switch>")),
                result);
        const QList<BObject *> objects = objectsOf(result.page);
        QCOMPARE(objects.size(), 1);
        QCOMPARE(objects.first()->objectType(), int(ToolSelection::T_SHAPE_RECTANGLE));
    }
}

void TestSvgRead::gStyleReachesItsChildrenOnly()
{
    SvgCodec codec;
    ReadResult result;
    readAll(codec,
            svg(QStringLiteral(
                    "<g fill=\"#ff0000\" transform=\"translate(100,0)\">"
                    "<rect id=\"a\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>"
                    "<g stroke=\"#0000ff\"><rect id=\"b\" x=\"0\" y=\"0\" width=\"10\" "
                    "height=\"10\" transform=\"translate(0,50)\"/></g>"
                    "<rect id=\"c\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#00ff00\"/>"
                    "<text id=\"t\" x=\"5\" y=\"6\">a</text>"
                    "</g><rect id=\"d\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>")),
            result);
    BPage *page = result.page;
    // Three rectangles with ids a, b and c, the text and rectangle d: a "g" makes no object of its
    // own, it only lends its style and transform to what it contains.
    QCOMPARE(page->objectList().size(), 5);
    // A text keeps its own position, and the group's transform acts after it.
    BObject *t = page->objectById(QStringLiteral("t"));
    QVERIFY(t);
    // The text's own origin 5,6 is shifted by the group's 100,0, which gives 105,6.
    QCOMPARE(t->graphicsItem()->transform().map(QPointF(0, 0)), QPointF(105, 6));
    BObject *a = page->objectById(QStringLiteral("a"));
    BObject *b = page->objectById(QStringLiteral("b"));
    BObject *c = page->objectById(QStringLiteral("c"));
    BObject *d = page->objectById(QStringLiteral("d"));
    QVERIFY(a && b && c && d);
    QCOMPARE(a->brush().color(), QColor(Qt::red));
    QCOMPARE(a->graphicsItem()->transform(), QTransform::fromTranslate(100, 0));
    // The inner g adds its stroke; the child's own transform acts before the inherited one.
    QCOMPARE(b->brush().color(), QColor(Qt::red));
    QCOMPARE(b->pen().color(), QColor(Qt::blue));
    // The origin goes to 0,50 by the child's translation and on to 100,50 by the outer one.
    QCOMPARE(b->graphicsItem()->transform().map(QPointF(0, 0)), QPointF(100, 50));
    // The child's own fill wins, the stroke of the closed inner g is gone.
    QCOMPARE(c->brush().color(), QColor(Qt::green));
    // This fails if the end of the inner "g" does not take its stroke back off the inherited
    // style.
    QVERIFY(c->pen().color() != QColor(Qt::blue));
    // Past the end of the g nothing is inherited.
    QVERIFY(d->brush().color() != QColor(Qt::red));
    // Rectangle d has no transform attribute, so anything but the identity would be left over from
    // the closed "g".
    QVERIFY(d->graphicsItem()->transform().isIdentity());
}

void TestSvgRead::nestedGroups()
{
    SvgCodec codec;
    ReadResult result;
    readAll(codec,
            svg(QStringLiteral("<group><rect id=\"outer\" x=\"0\" y=\"0\" width=\"5\" "
                               "height=\"5\"/><group><rect id=\"inner1\" x=\"10\" y=\"0\" "
                               "width=\"5\" height=\"5\"/><circle id=\"inner2\" cx=\"30\" "
                               "cy=\"3\" r=\"2\"/></group></group>"
                               "<rect id=\"alone\" x=\"0\" y=\"40\" width=\"5\" height=\"5\"/>")),
            result);
    const QList<BObject *> top = result.page->objectList();
    // Unlike "g", a "group" becomes one object on the page, so the page lists the outer group and
    // the rectangle after it, and the three inner shapes do not show at this level.
    QCOMPARE(top.size(), 2);
    auto *outer = dynamic_cast<BGroup *>(top.at(0));
    QVERIFY(outer);
    QCOMPARE(outer->childCount(), 2);
    BGroup *inner = nullptr;
    QStringList outerIds;
    // The children are searched by id and by type, since the test makes no demand on the order in
    // which a group keeps them.
    for (BObject *child : outer->children()) {
        outerIds << child->objectId();
        if (auto *group = dynamic_cast<BGroup *>(child))
            inner = group;
    }
    QVERIFY(outerIds.contains(QStringLiteral("outer")));
    QVERIFY(inner);
    QStringList innerIds;
    for (BObject *child : inner->children())
        innerIds << child->objectId();
    // Sorted for the same reason: only the membership of the inner group matters.
    innerIds.sort();
    QCOMPARE(innerIds, QStringList({QStringLiteral("inner1"), QStringLiteral("inner2")}));
    QCOMPARE(top.at(1)->objectId(), QStringLiteral("alone"));
}

void TestSvgRead::pendingTagNameAppliesOnce()
{
    SvgCodec codec;
    // The name set here replaces the tag name of the next token given to readElement, so the "g"
    // start below is read as a "group" start.
    codec.setNextTagName(QStringLiteral("group"));
    ReadResult result;
    result.document = std::make_unique<BDocument>(BDocument::BoardDocument);
    result.page = result.document->page(0);
    QXmlStreamReader reader(svg(QStringLiteral("<g fill=\"#ff0000\"><rect x=\"0\" y=\"0\" "
                                               "width=\"5\" height=\"5\"/>")
                                + QStringLiteral("</g>")));
    // Document start and root are stepped over without calling the codec. Passed on, they would
    // use up the pending name before the "g" arrives.
    reader.readNext(); // document start
    reader.readNext(); // svg
    while (!reader.atEnd()) {
        reader.readNext();
        // The name was spent on the start tag, which lets the rectangle be read under its own
        // name. The end tag needs it set once more, just before the call, or the open group would
        // meet the end of a "g".
        if (reader.isEndElement() && reader.name() == QLatin1String("g"))
            codec.setNextTagName(QStringLiteral("group"));
        codec.readElement(&reader, result.document.get(), result.page, result.current,
                          result.textBuffer);
    }
    // Read as a group: no style carrier, so the rectangle keeps its own fill.
    const QList<BObject *> top = result.page->objectList();
    QCOMPARE(top.size(), 1);
    auto *group = dynamic_cast<BGroup *>(top.first());
    QVERIFY(group);
    QCOMPARE(group->childCount(), 1);
    QVERIFY(group->children().first()->brush().color() != QColor(Qt::red));
}

void TestSvgRead::readDocumentAddsPages()
{
    SvgCodec codec;
    QXmlStreamReader reader(
            svg(QStringLiteral(
                    "<rect id=\"first\" x=\"0\" y=\"0\" width=\"5\" height=\"5\"/>"
                    "<page id=\"p2\"><rect id=\"second\" x=\"0\" y=\"0\" width=\"5\" height=\"5\"/>"
                    "</page>"))
            + QStringLiteral("<!-- after the tree -->"));
    // readDocument expects a reader that already stands on the root's start tag.
    reader.readNextStartElement();
    // The caller owns the returned document.
    std::unique_ptr<BDocument> document(codec.readDocument(&reader));
    // The first rectangle lands on the page the new document starts with, and the "page" element
    // adds the second one.
    QCOMPARE(document->pageCount(), 2);
    QCOMPARE(document->page(1)->id(), QStringLiteral("p2"));
    QVERIFY(document->page(0)->objectById(QStringLiteral("first")));
    QVERIFY(document->page(1)->objectById(QStringLiteral("second")));
    // The reader stops on the end of the tree it started in.
    QVERIFY(reader.isEndElement());
    // The comment after the root gives a reader that runs on something to run into; stopping on
    // the end of "svg" leaves the rest to the caller.
    QCOMPARE(reader.name(), QLatin1String("svg"));
}

void TestSvgRead::prefixesAndUnknownElements()
{
    SvgCodec codec;
    ReadResult result;
    LogCapture log;
    // The iwb rectangle has a known local name but belongs to a foreign namespace, so it makes no
    // object. The same name under the svg prefix does, as it would without a prefix.
    readAll(codec,
            QStringLiteral("<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" "
                           "xmlns:iwb=\"http://www.example.org/iwb\">"
                           "<iwb:rect x=\"0\" y=\"0\" width=\"5\" height=\"5\"/>"
                           "<svg:rect id=\"kept\" x=\"3\" y=\"4\" width=\"5\" height=\"5\"/>"
                           "<svg:defs><svg:rect id=\"inDefs\" x=\"0\" y=\"0\" width=\"1\" "
                           "height=\"1\"/></svg:defs>"
                           "<svg:use xlink:href=\"#kept\" "
                           "xmlns:xlink=\"http://www.w3.org/1999/xlink\"/></svg:svg>"),
            result);
    QStringList ids;
    for (BObject *object : result.page->objectList())
        ids << object->objectId();
    // Elements of unknown kinds are skipped, what is inside them is read.
    QCOMPARE(ids, QStringList({QStringLiteral("kept"), QStringLiteral("inDefs")}));
    // The name is logged without its prefix.
    QVERIFY(log.contains(QStringLiteral("Unsupported SVG tag: use")));
}

void TestSvgRead::linkedResourceAndIds()
{
    SvgCodec codec;
    ReadResult result;
    readAll(codec,
            svg(QStringLiteral("<rect id=\"r1\" linked-resource=\"pidx://2\" x=\"0\" y=\"0\" "
                               "width=\"5\" height=\"5\"/><rect x=\"0\" y=\"0\" width=\"5\" "
                               "height=\"5\"/>")),
            result);
    const QList<BObject *> objects = result.page->objectList();
    QCOMPARE(objects.size(), 2);
    QCOMPARE(objects.at(0)->objectId(), QStringLiteral("r1"));
    // The link is stored as the string given in "linked-resource".
    QCOMPARE(objects.at(0)->hyperlink(), QStringLiteral("pidx://2"));
    // Without an id the object chooses its own.
    QVERIFY(!objects.at(1)->objectId().isEmpty());
    QVERIFY(!objects.at(1)->hasHyperlink());
}

void TestSvgRead::unbalancedDocumentsChangeNothing()
{
    SvgCodec codec;
    ReadResult result;
    readAll(codec, svg(QStringLiteral("<rect id=\"a\" x=\"0\" y=\"0\" width=\"5\" height=\"5\"/>")),
            result);
    BPage *page = result.page;
    // A rectangle as the current object makes both stray ends meet something that is neither an
    // open group nor a text.
    BObject *current = page->objectById(QStringLiteral("a"));

    // The ends of a "group" and a "foreignObject" whose starts the codec never saw.
    LogCapture log;
    // The XML itself is well formed, otherwise the reader would report an error. The imbalance
    // arises in the loop, which withholds the start tags of "group" and "foreignObject" and passes
    // on their ends.
    QXmlStreamReader stray(QStringLiteral("<svg><group></group><foreignObject>"
                                          "</foreignObject></svg>"));
    while (!stray.atEnd()) {
        stray.readNext();
        if (stray.isStartElement() && stray.name() != QLatin1String("svg"))
            continue;
        codec.readElement(&stray, result.document.get(), page, current, result.textBuffer);
    }
    QVERIFY(log.contains(QStringLiteral("SVG group ends but no group is open")));
    QVERIFY(log.contains(QStringLiteral("SVG foreignObject ends without a text object")));
    QCOMPARE(page->objectList().size(), 1);
    // readElement can change current through its argument, so this shows that the stray ends left
    // it alone.
    QCOMPARE(current, page->objectById(QStringLiteral("a")));

    // A document that ends inside open elements keeps what was read so far.
    SvgCodec cut;
    // A second codec and result keep the cut document apart from the state of the first reading.
    ReadResult truncated;
    readAll(cut,
            QStringLiteral("<svg><g fill=\"red\"><group><rect id=\"z\" x=\"0\" y=\"0\" "
                           "width=\"5\" height=\"5\"/><text>abc"),
            truncated);
    QVERIFY(log.contains(QStringLiteral("SVG parsing error")));
    // The list has two entries rather than one group: a "group" whose end tag is missing does not
    // gather its members.
    QCOMPARE(truncated.page->objectList().size(), 2);
    // The fill of the "g" is applied when the child is read, so it holds although the "g" never
    // closes.
    QCOMPARE(truncated.page->objectById(QStringLiteral("z"))->brush().color(), QColor(Qt::red));
}

void TestSvgRead::objectsWithoutAPageAreSkipped()
{
    SvgCodec codec;
    ReadResult result;
    LogCapture log;
    readAll(codec,
            svg(QStringLiteral("<rect x=\"0\" y=\"0\" width=\"5\" height=\"5\"/>"
                               "<foreignObject x=\"1\" y=\"1\">hi</foreignObject>"
                               "<group><text x=\"1\" y=\"1\">t</text></group>"
                               "<page id=\"p\"><circle cx=\"1\" cy=\"1\" r=\"1\"/></page>")),
            result, true);
    // The warning names the element at fault. The text is reported although it stands inside a
    // "group", which is itself read without a page.
    QVERIFY(log.contains(QStringLiteral("SVG element rect comes before any page, skipped")));
    QVERIFY(log.contains(QStringLiteral("SVG element text comes before any page, skipped")));
    // The document's initial page is counted but stays empty. The "page" element adds another and
    // makes it the one that objects go to, so the circle after it is kept.
    QCOMPARE(result.document->pageCount(), 2);
    QCOMPARE(result.document->page(0)->objectList().size(), 0);
    QCOMPARE(result.document->page(1)->objectList().size(), 1);
}

void TestSvgRead::geometryBeyondAnyPageIsSkipped()
{
    SvgCodec codec;
    ReadResult result;
    LogCapture log;
    // The path ends near 116,20, yet its first control point lies 46417969 to the right and pulls
    // the curve far out. Of the last rectangle, 1000000 wide from -1000, the right edge is 999000
    // and still accepted; coordinates and sizes of 2000000 and more are not.
    readAll(codec,
            svg(QStringLiteral(
                    "<path d=\"m 20 12 h 88 c 46417969 0 8 3 8 8 z\"/>"
                    "<rect x=\"0\" y=\"0\" width=\"1e7\" height=\"5\"/>"
                    "<circle cx=\"0\" cy=\"0\" r=\"2e6\"/>"
                    "<polyline points=\"0,0 5,-2000000\"/>"
                    "<text x=\"5e6\" y=\"0\">far</text>"
                    "<rect id=\"kept\" x=\"-1000\" y=\"0\" width=\"1000000\" height=\"5\"/>")),
            result);
    const QList<BObject *> objects = result.page->objectList();
    QCOMPARE(objects.size(), 1);
    QCOMPARE(objects.first()->objectId(), QStringLiteral("kept"));
    for (const char *element : {"path", "rect", "circle", "polyline", "text"})
        QVERIFY2(log.contains(QStringLiteral("SVG element %1 reaches beyond any page, skipped")
                                      .arg(QLatin1String(element))),
                 element);
    // The end tag of a skipped text still reaches the codec, with no text object to finish. It has
    // to pass quietly instead of being taken for a failed cast.
    QVERIFY(!log.contains(QStringLiteral("Ending text element but casting")));
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included here,
// after the class.
TAVRIN_TEST_MAIN(TestSvgRead)
#include "tst_svgread.moc"
