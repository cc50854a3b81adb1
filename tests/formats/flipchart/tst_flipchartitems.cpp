// The properties every flipchart object reads from its record file, the page-level records
// (background, grid, grid designer, page size) and the brushes they paint with.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "flipchartfixture.h"
#include "formats/flipchart/background.h"
#include "formats/flipchart/flipchartconverter.h"
#include "formats/flipchart/flipchartgraph.h"
#include "formats/flipchart/flipchartpagerecord.h"
#include "formats/flipchart/grid.h"
#include "formats/flipchart/griddesigner.h"
#include "formats/flipchart/item.h"

#include <QLinearGradient>
#include <QLocale>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace FlipchartFixture;
using PrometheanImport::Item;

// Builds a small flipchart holding one object file, runs it through the converter and constructs
// the object under test from the resulting record, then compares its plain fields. unpack() is the
// shared route for that; the unreadable record alone is built by hand. The raw folder is a static
// setting of Item, so whichever call set it last decides where the next object looks for its file.
class TestFlipchartItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void colourEntries_data();
    void colourEntries();
    void placement();
    void brushes_data();
    void brushes();
    void unreadableRecord();
    void heldOrWritten();
    void pageLevelRecords();

private:
    // Unpacks one object file as "5.io" and gives its record.
    const FlipchartRecord *unpack(qint16 kind, const QList<Record> &records);

    // Replaced by init() for each test function and data row, which removes what the row before it
    // unpacked.
    std::unique_ptr<QTemporaryDir> m_folder;
    // One graph and folder a record file: items keep pointing at their records.
    std::vector<std::unique_ptr<FlipchartGraph>> m_graphs;
    // Not reset between tests. It gives each unpack() call a base folder of its own, so a test
    // that unpacks twice keeps both "5.io" files.
    int m_unpacked = 0;
};

void TestFlipchartItems::initTestCase()
{
    // German writes a decimal comma, so a value such as 30.5 that passed through locale-aware text
    // on the way would come out wrong here.
    QLocale::setDefault(QLocale(QLocale::German));
}

void TestFlipchartItems::init()
{
    // Assigning the new folder deletes the old one. The graphs go with it, so a record pointer
    // must not be kept from one test to the next.
    m_folder = std::make_unique<QTemporaryDir>();
    m_graphs.clear();
}

// Gives null when the file can't be written or processed. The record belongs to the newest graph
// in m_graphs and stays valid until the next init(), also across further calls within the test.
const FlipchartRecord *TestFlipchartItems::unpack(qint16 kind, const QList<Record> &records)
{
    const QString base = m_folder->path() + QStringLiteral("/%1").arg(++m_unpacked);
    const QString path = base + QStringLiteral(".flipchart");
    if (!write(path, container({{QStringLiteral("5.io"), objectFile(kind, records)}})))
        return nullptr;
    // Held by pointer because the vector may move its elements as it grows; the graphs themselves,
    // and the records handed out earlier, stay where they are.
    m_graphs.push_back(std::make_unique<FlipchartGraph>());
    FlipchartConverter converter(base, m_graphs.back().get());
    if (!converter.processFile(path))
        return nullptr;
    // Has to happen before the caller constructs its object, which looks in this folder when the
    // record carries no contents.
    Item::setRawFolder(converter.outputDir());
    // The record's number comes from the entry name: "5.io" is found as 5.
    return m_graphs.back()->record(5);
}

void TestFlipchartItems::colourEntries_data()
{
    // An int, since the rows stream plain literals and the column type has to match them; the test
    // narrows it to qint16.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QColor>("colour");
    // What a drawable object shows when its second colour entry is absent: the single entry is
    // passed over, not used in its place.
    const QColor white(255, 255, 255, 255);
    // A drawable object takes its colour from the second entry; the page-level records from
    // the first.
    QTest::newRow("shape, one entry") << 7 << 1 << white;
    QTest::newRow("shape, two entries") << 7 << 2 << QColor(1, 2, 3, 4);
    QTest::newRow("background, one entry") << 29 << 1 << QColor(9, 8, 7, 6);
    QTest::newRow("background, two entries") << 29 << 2 << QColor(9, 8, 7, 6);
}

void TestFlipchartItems::colourEntries()
{
    QFETCH(int, kind);
    QFETCH(int, entries);
    QFETCH(QColor, colour);
    // Both entries carry the same tag and differ only in their position. The four channels all
    // have different values, so swapped channels would show as well.
    QList<Record> records{pP(0x430009, Bytes().rgba(9, 8, 7, 6).data())};
    if (entries == 2)
        records.append(pP(0x430009, Bytes().rgba(1, 2, 3, 4).data()));
    records.append(pP(0x20008, Bytes().i32(1).data()));
    const Item item(unpack(qint16(kind), records));
    QCOMPARE(item.fillColour.toColor(), colour);
    // One fill style entry is taken by either reading.
    QCOMPARE(item.fillStyle, 1);
    // Stays white in all four rows: neither one nor two colour entries set the gradient's end.
    QCOMPARE(item.gradientEndColour.toColor(), QColor(255, 255, 255, 255));
}

void TestFlipchartItems::placement()
{
    // The position tag comes twice and the second entry counts: x is 30.5, not 1. The size is
    // written unscaled and multiplied by the scale entry.
    const Item item(
            unpack(9, {pP(0x1A0002, Bytes().f64(1).f64(2).data()),
                       mP(0x1A0002, Bytes().f64(30.5).f64(40.25).data()),
                       pP(0x1A0004, Bytes().f64(2).f64(0.5).data()),
                       pP(0x7F0007, padded(2, Bytes().f64(0).f64(0).f64(100).f64(60).data())),
                       pP(0x60003, Bytes().f64(45).data()),
                       pP(0xA0004, padded(2, Bytes().str(QStringLiteral("Sun")).data())),
                       pP(0x10002, padded(4, Bytes().i32(77).i16(3).data()))}));
    // The "mP" entry is read at its position all the same.
    QCOMPARE(item.x, 30.5f);
    QCOMPARE(item.y, 40.25f);
    QCOMPARE(item.scaleX, 2.0f);
    QCOMPARE(item.scaleY, 0.5f);
    // Natural width 100 times the horizontal scale 2. The height below is 60 times 0.5, so mixing
    // up the axes would give 50 and 120.
    QCOMPARE(item.width, 200.0f);
    QCOMPARE(item.height, 30.0f);
    QCOMPARE(item.rotation, 45.0f);
    QCOMPARE(item.name, QStringLiteral("Sun"));
    // One entry carries both values, the 32-bit 77 followed by the 16-bit 3.
    QCOMPARE(item.actionId, 77);
    QCOMPARE(item.actionAux, qint16(3));

    // Without a natural size the object has none.
    const Item unsized(unpack(9, {pP(0x1A0004, Bytes().f64(2).f64(2).data())}));
    // The scale of 2 has nothing to multiply, so the size is 0 and not 2.
    QCOMPARE(unsized.width, 0.0f);
    QCOMPARE(unsized.height, 0.0f);
}

void TestFlipchartItems::brushes_data()
{
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("style");
    // Direction 5 gives a radial gradient together with fill style 25, as a row below shows. With
    // style 0 it has no effect, so the style is decided first.
    QTest::newRow("none") << 0 << 5 << int(Qt::NoBrush);
    QTest::newRow("solid") << 1 << 0 << int(Qt::SolidPattern);
    QTest::newRow("cross") << 11 << 0 << int(Qt::CrossPattern);
    QTest::newRow("radial") << 25 << 5 << int(Qt::RadialGradientPattern);
    QTest::newRow("top to bottom") << 25 << 1 << int(Qt::LinearGradientPattern);
}

// Each row builds the same shape and varies only the fill style and the direction. The direction
// sits in the third entry of its tag and the visible colour in the second of its own; the entries
// before them are zero, so reading the wrong one changes the result.
void TestFlipchartItems::brushes()
{
    QFETCH(int, fillStyle);
    QFETCH(int, direction);
    QFETCH(int, style);
    // A tall object: 40 wide, 100 high.
    const Item item(unpack(
            7, {pP(0x20008, Bytes().i32(fillStyle).data()), pP(0x2000E, Bytes().i32(0).data()),
                pP(0x2000E, Bytes().i32(0).data()), pP(0x2000E, Bytes().i32(direction).data()),
                pP(0x430009, Bytes().rgba(0, 0, 0, 0).data()),
                pP(0x430009, Bytes().rgba(200, 0, 0, 255).data()),
                pP(0x1A0004, Bytes().f64(1).f64(1).data()),
                pP(0x7F0007, padded(2, Bytes().f64(0).f64(0).f64(40).f64(100).data()))}));
    const QBrush brush = item.brush();
    // Also guards the casts below: a mismatch leaves the test here, so the gradient is known to be
    // of the expected type.
    QCOMPARE(int(brush.style()), style);
    if (style == Qt::RadialGradientPattern) {
        const auto *radial = static_cast<const QRadialGradient *>(brush.gradient());
        // Half of the shorter side, 40 / 2; taking the height would give 50. The centre is the
        // middle of the 40 by 100 object.
        QCOMPARE(radial->radius(), 20.0);
        QCOMPARE(radial->center(), QPointF(20, 50));
    } else if (style == Qt::LinearGradientPattern) {
        const auto *linear = static_cast<const QLinearGradient *>(brush.gradient());
        // Runs down the middle, at x = 40 / 2, over the full height of 100.
        QCOMPARE(linear->start(), QPointF(20, 0));
        QCOMPARE(linear->finalStop(), QPointF(20, 100));
    } else if (style != Qt::NoBrush) {
        QCOMPARE(brush.color(), QColor(200, 0, 0, 255));
    }
}

void TestFlipchartItems::unreadableRecord()
{
    // Made without the converter, so there is no "4242.ir" in the folder to read.
    FlipchartRecord missing(QStringLiteral("4242.ir"), 7, false);
    // The static folder may still name one that an earlier test has removed; this one exists and
    // merely lacks the file.
    Item::setRawFolder(m_folder->path());
    LogCapture log;
    const Item item(&missing);
    // Exactly one line: the failure is reported once for the object, not once for each property it
    // then can't read. The fields checked below keep their defaults.
    QCOMPARE(log.lines.filter(QStringLiteral("Cannot access io/ir files: ")).size(), 1);
    QCOMPARE(item.width, 0.0f);
    QCOMPARE(item.x, 0.0f);
    QCOMPARE(item.y, 0.0f);
    QCOMPARE(item.fillColour.toColor(), QColor(255, 255, 255, 255));
}

void TestFlipchartItems::heldOrWritten()
{
    // The import reads a record from the contents it holds; the same record without them is
    // read from its file in the raw folder, with the same result.
    const FlipchartRecord *held
            = unpack(9, {pP(0x1A0002, Bytes().f64(1).f64(2).data()),
                         pP(0x1A0002, Bytes().f64(30.5).f64(40.25).data()),
                         pP(0x1A0004, Bytes().f64(2).f64(0.5).data()),
                         pP(0x7F0007, padded(2, Bytes().f64(0).f64(0).f64(100).f64(60).data())),
                         pP(0xA0004, padded(2, Bytes().str(QStringLiteral("Sun")).data()))});
    QVERIFY(held);
    QVERIFY(!held->contents.isNull());
    // A copy, so that emptying its contents leaves the held record as it was. unpack() has already
    // set the raw folder that the copy's file is read from.
    FlipchartRecord written = *held;
    written.contents = QByteArray();
    // The cast gives both list elements one type, const pointer; without it the loop's initializer
    // list could not be deduced.
    for (const FlipchartRecord *record : {held, static_cast<const FlipchartRecord *>(&written)}) {
        const Item item(record);
        QCOMPARE(item.x, 30.5f);
        QCOMPARE(item.y, 40.25f);
        QCOMPARE(item.width, 200.0f);
        QCOMPARE(item.height, 30.0f);
        QCOMPARE(item.name, QStringLiteral("Sun"));
    }
}

void TestFlipchartItems::pageLevelRecords()
{
    using namespace PrometheanImport;
    // A background takes its direction from the first entry of the tag, while the shape in
    // brushes() needs three of them.
    Background background(
            unpack(29, {pP(0x20008, Bytes().i32(25).data()), pP(0x2000E, Bytes().i32(2).data()),
                        pP(0x7F0004, padded(2, Bytes().i32(1).i32(12).data()))}));
    // The second of the two integers in the entry.
    QCOMPARE(background.imageNumber, 12);
    const QBrush brush = background.brushForSize(1024, 768);
    const auto *linear = static_cast<const QLinearGradient *>(brush.gradient());
    // A brush without a gradient gives null here, which the cast passes on unchanged.
    QVERIFY(linear);
    // The gradient spans the size passed to brushForSize(), as this record has none: left to right
    // at half the height, 768 / 2 = 384.
    QCOMPARE(linear->start(), QPointF(0, 384));
    QCOMPARE(linear->finalStop(), QPointF(1024, 384));

    const Grid grid(
            unpack(13, {pP(0x10011, Bytes().i8(1).data()), pP(0x6000E, Bytes().f64(1.5).data())}));
    QCOMPARE(grid.onTop, qint8(1));
    QCOMPARE(grid.scale, 1.5);

    const GridDesigner designer(
            unpack(14, {pP(0x20002, Bytes().i32(4).data()), pP(0x20003, Bytes().i32(3).data()),
                        pP(0x1A0006, Bytes().f64(5.5).f64(6.5).data()),
                        pP(0x60007, Bytes().f64(20).data()), pP(0x60008, Bytes().f64(30).data()),
                        pP(0x6000A, Bytes().f64(-30).data()), pP(0x1000B, Bytes().i8(1).data()),
                        pP(0x430004, Bytes().rgba(1, 2, 3, 4).data())}));
    QCOMPARE(designer.pattern, 4);
    QCOMPARE(designer.angleMode, 3);
    QCOMPARE(designer.originX, 5.5);
    QCOMPARE(designer.originY, 6.5);
    QCOMPARE(designer.spacingX, 20.0);
    QCOMPARE(designer.spacingY, 30.0);
    QCOMPARE(designer.angle, -30.0);
    QCOMPARE(designer.verticalLines, qint8(1));
    // The record has no entry for these lines, so they stay off although the vertical ones are on.
    QCOMPARE(designer.horizontalLines, qint8(0));
    QCOMPARE(designer.gridColour.toColor(), QColor(1, 2, 3, 4));

    const FlipchartPageRecord page(*unpack(2, {pP(0x160006, Bytes().f64(1280.7).f64(720.2).data()),
                                               pP(0x10011, Bytes().i8(1).data())}));
    // The fraction is cut off, not rounded: 1280.7 gives 1280, not 1281.
    QCOMPARE(page.width, 1280u);
    QCOMPARE(page.height, 720u);
    QVERIFY(page.showGrid);
    // A damaged size counts as none.
    const FlipchartPageRecord damaged(
            *unpack(2, {pP(0x160006, Bytes().f64(1e300).f64(qQNaN()).data())}));
    // Neither 1e300 nor NaN fits an unsigned integer, and C++ leaves such a conversion undefined,
    // so both must be caught before it.
    QCOMPARE(damaged.width, 0u);
    QCOMPARE(damaged.height, 0u);
    QVERIFY(!damaged.showGrid);
}

TAVRIN_TEST_MAIN(TestFlipchartItems)
#include "tst_flipchartitems.moc"
