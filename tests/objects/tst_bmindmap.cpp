/*
 * Takes node data through its three forms, a shared MindMapNodeData object, a record of text
 * properties and an XML text, and compares what survives each trip. Several tests start from one
 * sample, write it with properties() or toXml(), and read it into a second node. The node and the
 * test hold the same data object, so a test can edit it behind the node's back. properties()
 * reports against what it reported before, so the number and order of its calls matter.
 */
#include "common/testenvironment.h"
#include "records/toolselection.h"
#include "model/bpage.h"
#include "objects/bmindmap.h"

#include <QFontMetricsF>
#include <QLocale>
#include <memory>

// The mind-map node: its size, its record keys and their delta rule, its XML form.
class TestBMindMap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sizeFollowsTitleAndFont();
    void recordKeysRoundTrip();
    void recordKeysRead_data();
    void recordKeysRead();
    void secondRecordCarriesOnlyChanges();
    void xmlForm();
    void pageBuildsNodeFromRecord();
    void cloneIsALoneNode();

private:
    static QSharedPointer<MindMapNodeData> sampleData();
};

void TestBMindMap::initTestCase()
{
    // Numbers in records must not follow the user's locale.
    QLocale::setDefault(QLocale(QLocale::German));
    // Done once for all tests; pageBuildsNodeFromRecord() later expects a page to create a
    // BMindMap from nothing but a record.
    BMindMap::registerObjectKind();
}

// Makes a new object on each call, so a test may change its sample without touching another's.
QSharedPointer<MindMapNodeData> TestBMindMap::sampleData()
{
    auto data = QSharedPointer<MindMapNodeData>::create();
    data->id = QStringLiteral("n1");
    data->title = QStringLiteral("Root");
    data->note = QStringLiteral("note");
    data->connections = QStringList{QStringLiteral("p"), QStringLiteral("q")};
    // A third has no finite decimal form, so the text forms have to round it and the tests can see
    // how.
    data->angle = 1.0 / 3.0;
    data->parentId = QStringLiteral("n0");
    data->penColor = QColor(10, 20, 30);
    // An alpha of 128 forces the long colour form; the pen and font colours are opaque and cover
    // the short one.
    data->fillColor = QColor(153, 204, 51, 128);
    data->penSize = 4;
    data->fontColor = QColor(Qt::white);
    return data;
}

void TestBMindMap::sizeFollowsTitleAndFont()
{
    BMindMap node(QStringLiteral("n1"));
    // Before it has data, a node has an invalid rectangle with width and height of -1, not an
    // empty one.
    QCOMPARE(node.boundingRect(), QRectF(0, 0, -1, -1));
    QCOMPARE(node.objectType(), int(ToolSelection::T_MINDMAP_NODE));

    auto data = QSharedPointer<MindMapNodeData>::create();
    node.setNodeData(data);
    // This is the smallest size: an empty title gets it, and so does the short title Root in the
    // tests below.
    QCOMPARE(node.nodeSize(), QSizeF(130, 70));

    data->title = QString(80, QLatin1Char('W'));
    // The title was changed in the shared data, not through the node, so the size has to be
    // measured again explicitly.
    node.updateSize();
    const QFontMetricsF metrics(data->font);
    // The padding is one and a half line heights, cut to an int before the text width is added. A
    // line height of 17 gives 25.5 and so 25.
    const int h = static_cast<int>(metrics.height() * 1.5);
    QCOMPARE(node.nodeSize().width(), h + metrics.horizontalAdvance(data->title));
    // Makes sure the title is wide enough to pass the minimum, or the formula above would not have
    // been tested.
    QVERIFY(node.nodeSize().width() > 130);

    // Style setters write into the record; the fill's alpha is cut to an int.
    node.setFillOpacity(127.9);
    // Opacity is given on the 0 to 255 scale, not as a fraction of 1, and 127.9 does not round up
    // to 128.
    QCOMPARE(data->fillColor.alpha(), 127);
    // The opacity alone changes the record, so it is an edit of its own.
    QVERIFY(node.properties(0)
                    .value(QStringLiteral("mmFillColor"))
                    .startsWith(QLatin1String("#7f")));
    // The width has to reach both the record, which is saved, and the node's own pen.
    node.setStrokeWidth(4);
    QCOMPARE(data->penSize, 4);
    QCOMPARE(node.pen().width(), 4);
}

void TestBMindMap::recordKeysRoundTrip()
{
    BMindMap node(QStringLiteral("n1"));
    node.setNodeData(sampleData());
    node.setMindMapId(QStringLiteral("map"));
    // The first call on a node reports its full data, which is why this record can rebuild a node
    // by itself.
    const BProperties record = node.properties(0);
    QCOMPARE(record.value(QStringLiteral("mmMindMapId")), QStringLiteral("map"));
    QCOMPARE(record.value(QStringLiteral("mmConnections")), QStringLiteral("p;q"));
    // Six significant digits with a decimal point; the German default locale would have given a
    // comma.
    QCOMPARE(record.value(QStringLiteral("mmAngle")), QStringLiteral("0.333333"));
    // Each channel becomes two hex digits: 10, 20 and 30 give 0a, 14 and 1e.
    QCOMPARE(record.value(QStringLiteral("mmPenColor")), QStringLiteral("#0a141e"));
    // A translucent colour carries its alpha; an opaque one keeps the short form.
    QCOMPARE(record.value(QStringLiteral("mmFillColor")), QStringLiteral("#8099cc33"));

    BMindMap copy(QStringLiteral("n2"));
    copy.setProperties(record);
    // The test gave the copy no data object, so everything read here was built from the record.
    const QSharedPointer<MindMapNodeData> read = copy.nodeData();
    QVERIFY(read);
    QCOMPARE(copy.mindMapId(), QStringLiteral("map"));
    QCOMPARE(read->title, QStringLiteral("Root"));
    QCOMPARE(read->connections, (QStringList{QStringLiteral("p"), QStringLiteral("q")}));
    QCOMPARE(read->parentId, QStringLiteral("n0"));
    QCOMPARE(read->penSize, 4);
    QCOMPARE(read->fontColor, QColor(Qt::white));
    QCOMPARE(read->fillColor, QColor(153, 204, 51, 128));
    // Size and pen must already match the record, with no call to updateSize() in between.
    QCOMPARE(copy.nodeSize(), QSizeF(130, 70));
    QCOMPARE(copy.pen().width(), 4);
}

void TestBMindMap::recordKeysRead_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // In the connection rows the expected text is joined with bars, so the three entries p, empty
    // and q read as p||q.
    QTest::newRow("empty connection kept") << "mmConnections"
                                           << "p;;q"
                                           << "p||q";
    // A plain split of an empty text would give one empty entry; the node must end up with none.
    QTest::newRow("no connections") << "mmConnections"
                                    << ""
                                    << "";
    // Six significant digits turn 1234567 into exponent form, so the last digits are lost.
    QTest::newRow("large angle") << "mmAngle"
                                 << "1234567"
                                 << "1.23457e+06";
    QTest::newRow("angle not a number") << "mmAngle"
                                        << "abc"
                                        << "0";
    QTest::newRow("colour with alpha") << "mmFillColor"
                                       << "#8099cc33"
                                       << "#8099cc33";
    QTest::newRow("opaque colour") << "mmFillColor"
                                   << "#99cc33"
                                   << "#99cc33";
    // An alpha of ff means fully opaque, so the colour is accepted in long form but written back
    // in the short one.
    QTest::newRow("opaque colour in long form") << "mmFillColor"
                                                << "#ff99cc33"
                                                << "#99cc33";
}

void TestBMindMap::recordKeysRead()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    BMindMap node(QStringLiteral("n1"));
    node.setProperties({{key, text}});
    QVERIFY(node.nodeData());
    if (key == QLatin1String("mmConnections")) {
        QCOMPARE(node.nodeData()->connections.join(QLatin1Char('|')), expected);
        // An empty list and a list of one empty string both join to an empty text, so only the
        // size tells them apart. Two bars mean three entries.
        QCOMPARE(node.nodeData()->connections.size(),
                 expected.isEmpty() ? 0 : expected.count(QLatin1Char('|')) + 1);
    } else {
        QCOMPARE(node.properties(0).value(key), expected);
    }
}

void TestBMindMap::secondRecordCarriesOnlyChanges()
{
    BMindMap node(QStringLiteral("n1"));
    node.setNodeData(sampleData());
    // The result is dropped on purpose: this call sets the state that the next one is compared
    // with.
    node.properties(0);
    // No setter runs here, so the change has to be found by comparison when properties() is
    // called.
    node.nodeData()->title = QStringLiteral("Changed");
    const BProperties delta = node.properties(0);
    QStringList mindMapKeys;
    for (auto it = delta.cbegin(); it != delta.cend(); ++it) {
        // The delta may also hold keys that are not the mind map's own, and those are left out of
        // the check.
        if (it.key().startsWith(QLatin1String("mm")))
            mindMapKeys.append(it.key());
    }
    QCOMPARE(mindMapKeys, QStringList{QStringLiteral("mmTitle")});
    QCOMPARE(delta.value(QStringLiteral("mmTitle")), QStringLiteral("Changed"));
}

void TestBMindMap::xmlForm()
{
    BMindMap node(QStringLiteral("n1"));
    node.setNodeData(sampleData());
    const QByteArray twoConnections = node.toXml();
    QVERIFY(twoConnections.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(twoConnections.contains("<MindMapNodeData>\n    <id>n1</id>"));
    // The two connections of the sample are written as an empty element, while a single one, tried
    // below, is written as its text.
    QVERIFY(twoConnections.contains("<connections></connections>"));
    QVERIFY(twoConnections.indexOf("<fillColor>") < twoConnections.indexOf("<penSize>"));

    node.nodeData()->connections = QStringList{QStringLiteral("only")};
    const QByteArray oneConnection = node.toXml();
    QVERIFY(oneConnection.contains("<connections>only</connections>"));

    BMindMap read(QStringLiteral("n2"));
    read.fromXml(QString::fromUtf8(twoConnections));
    // Reading the empty element gives one empty string, not an empty list, so the connections p
    // and q do not come back from XML.
    QCOMPARE(read.nodeData()->connections, QStringList{QString()});
    QCOMPARE(read.nodeData()->title, QStringLiteral("Root"));
    // The value is the rounded text, not a third; QCOMPARE's tolerance for doubles is far too
    // small to hide the difference.
    QCOMPARE(read.nodeData()->angle, 0.333333);

    // A lone pen size changes the width only; text that does not parse changes nothing.
    read.fromXml(QStringLiteral("<MindMapNodeData><penSize>5</penSize></MindMapNodeData>"));
    QCOMPARE(read.nodeData()->penSize, 5);
    QCOMPARE(read.nodeData()->penColor, QColor(10, 20, 30));
    // The title is readable before the text breaks off, so values may be applied only once the
    // whole text has parsed.
    read.fromXml(QStringLiteral("<MindMapNodeData><title>broken"));
    QCOMPARE(read.nodeData()->title, QStringLiteral("Root"));
}

void TestBMindMap::pageBuildsNodeFromRecord()
{
    BMindMap node(QStringLiteral("n1"));
    node.setNodeData(sampleData());
    node.setMindMapId(QStringLiteral("map"));
    BProperties record = node.properties(0);
    // This node was never on a page, so the page id is added by hand to match the page that takes
    // the record.
    record.insert(QStringLiteral("pageId"), QStringLiteral("page1"));

    BPage page(QStringLiteral("page1"));
    auto *built = dynamic_cast<BMindMap *>(page.applyProperties(record));
    QVERIFY(built);
    QCOMPARE(built->objectId(), QStringLiteral("n1"));
    QCOMPARE(built->mindMapId(), QStringLiteral("map"));
    QCOMPARE(built->nodeData()->title, QStringLiteral("Root"));
    // applyProperties() adds the new node to the page itself; the test only looks at the returned
    // pointer.
    QCOMPARE(page.objects().size(), 1);
}

void TestBMindMap::cloneIsALoneNode()
{
    BMindMap node(QStringLiteral("n1"));
    node.setNodeData(sampleData());
    node.setMindMapId(QStringLiteral("map"));
    // The clone belongs to the caller and is on no page, so the smart pointer has to delete it.
    std::unique_ptr<BObject> clone(node.clone());
    auto *copy = dynamic_cast<BMindMap *>(clone.get());
    QVERIFY(copy);
    QVERIFY(copy->nodeData());
    // Compares pointers: a shared data object would let an edit of the clone change the original.
    QVERIFY(copy->nodeData() != node.nodeData());
    QCOMPARE(copy->nodeData()->id, copy->objectId());
    QVERIFY(copy->objectId() != node.objectId());
    QCOMPARE(copy->nodeData()->title, QStringLiteral("Root"));
    QCOMPARE(copy->nodeData()->fillColor, QColor(153, 204, 51, 128));
    // Parent, connections and map id are dropped, because they would tie the clone to nodes that
    // know nothing of it.
    QVERIFY(copy->nodeData()->parentId.isEmpty());
    QVERIFY(copy->nodeData()->connections.isEmpty());
    QVERIFY(copy->mindMapId().isEmpty());
    QCOMPARE(copy->nodeSize(), node.nodeSize());
    // The original's record is untouched.
    QCOMPARE(node.nodeData()->connections.size(), 2);
}

TAVRIN_TEST_MAIN(TestBMindMap)
#include "tst_bmindmap.moc"
