// Unpacking a flipchart: the container scan, the object files and page lists it reads on the
// way, the graph it fills, and the limits that keep a hostile file inside its folder.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "flipchartfixture.h"
#include "formats/flipchart/flipchartconverter.h"
#include "formats/flipchart/flipchartgraph.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <vector>

using namespace FlipchartFixture;

class TestFlipchartConverter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void syntheticIds();
    void pageOrder();
    void scanMarkers();
    void entryKinds();
    void recordWalk();
    void mediaReferences();
    void hostileNames_data();
    void hostileNames();
    void nesting_data();
    void nesting();
    void declaredSizes_data();
    void declaredSizes();
    void denseEntries_data();
    void denseEntries();
    void denseEntryMarksTheFile();
    void truncatedCounts();

private:
    // Unpacks the bytes as a file into a fresh base folder; the graph keeps what was found.
    bool process(const QByteArray &data, FlipchartGraph &graph);
    QString raw() const { return m_base->path() + QStringLiteral("/base/raw"); }

    std::unique_ptr<QTemporaryDir> m_base;
};

void TestFlipchartConverter::initTestCase()
{
    // Numbers in the records never depend on the user's locale.
    QLocale::setDefault(QLocale(QLocale::German));
}

void TestFlipchartConverter::init()
{
    m_base = std::make_unique<QTemporaryDir>();
    QVERIFY(m_base->isValid());
}

bool TestFlipchartConverter::process(const QByteArray &data, FlipchartGraph &graph)
{
    const QString file = m_base->path() + QStringLiteral("/lesson.flipchart");
    if (!write(file, data))
        return false;
    FlipchartConverter converter(m_base->path() + QStringLiteral("/base"), &graph);
    return converter.processFile(file);
}

void TestFlipchartConverter::syntheticIds()
{
    FlipchartGraph graph;
    quint32 id = 0;
    FlipchartRecord *picture = graph.findOrCreate(QStringLiteral("abc.png"), 0, &id);
    QVERIFY(picture && picture->synthetic);
    QCOMPARE(id, 0xCCCCCCCCu);
    QVERIFY(graph.findOrCreate(QStringLiteral("def.png"), 0, &id));
    QCOMPARE(id, 0xCCCCCCCDu);
    QCOMPARE(graph.findOrCreate(QStringLiteral("abc.png"), 0, &id), picture);
    QCOMPARE(id, 0xCCCCCCCCu);

    FlipchartRecord *version = graph.findOrCreate(QStringLiteral("version"), 0, &id);
    QVERIFY(version && version->synthetic);
    QCOMPARE(version->extension, QStringLiteral("version"));
    QVERIFY(!graph.findOrCreate(QString(), 0, &id));

    // Once looked up with a negative kind a numbered name stays with its synthetic record.
    FlipchartRecord *twelve = graph.findOrCreate(QStringLiteral("12.ir"), 7, &id);
    QCOMPARE(id, 12u);
    QCOMPARE(twelve->kind, qint16(7));
    FlipchartRecord *dummy = graph.findOrCreate(QStringLiteral("12.ir"), -1, &id);
    QVERIFY(dummy != twelve && dummy->synthetic);
    QCOMPARE(graph.findOrCreate(QStringLiteral("12.ir"), 7, &id), dummy);

    graph.addEdge(12, 13);
    graph.addEdge(12, 13);
    QCOMPARE(graph.children(12)->size(), size_t(1));
    std::vector<quint32> pages;
    graph.pages(pages);
    QVERIFY(pages.empty());
}

void TestFlipchartConverter::pageOrder()
{
    FlipchartGraph graph;
    QVERIFY(process(container({{QStringLiteral("101.in"), pageList({9, 4, 7})}}), graph));
    QCOMPARE(graph.record(101)->order, 0);
    QCOMPARE(graph.record(9)->order, 1);
    QCOMPARE(graph.record(4)->order, 2);
    QCOMPARE(graph.record(7)->order, 3);
    std::vector<quint32> pages;
    graph.pages(pages);
    QCOMPARE(pages, (std::vector<quint32>{9, 4, 7}));
    // Two pages of the same order: the lower id stays.
    graph.record(7)->order = 1;
    graph.pages(pages);
    QCOMPARE(pages, (std::vector<quint32>{7, 4}));
}

void TestFlipchartConverter::scanMarkers()
{
    // Bytes between an entry's header and its marker, a lone 0x00 and a marker with a size
    // below 16 are passed over; every entry is still found.
    const QByteArray first = container({{QStringLiteral("a.png"), QByteArray(40, 'a')}});
    QByteArray data = first;
    Bytes second;
    second.str(QStringLiteral("b.png")).str(QString()).str(QString()).str(QString()).i32(0);
    const QByteArray payload = qCompress(QByteArray(50, 'b'));
    second.raw(QByteArray("\x07\x00\x05\x09\x00\x01", 6)).i64(3).raw("1234");
    second.raw(QByteArray("\x00\x01", 2)).i64(payload.size()).raw(payload);
    data += second.data();

    LogCapture log;
    FlipchartGraph graph;
    QVERIFY(process(data, graph));
    QVERIFY(log.contains(QStringLiteral("Size too small - search again")));
    QVERIFY(log.contains(QStringLiteral("Done: Processing FLIPCHART")));
    QFile a(raw() + QStringLiteral("/a.png"));
    QFile b(raw() + QStringLiteral("/b.png"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), QByteArray(40, 'a'));
    QCOMPARE(b.readAll(), QByteArray(50, 'b'));
}

void TestFlipchartConverter::entryKinds()
{
    const QByteArray inner = container({{QStringLiteral("inner.png"), QByteArray(20, 'i')}});
    QVERIFY(inner.size() > 32);
    LogCapture log;
    FlipchartGraph graph;
    QVERIFY(process(container({{QStringLiteral("10.io"), objectFile(5, {pP(0x60009)})},
                               {QStringLiteral("11.io"), QByteArrayLiteral("not an object")},
                               {QStringLiteral("blob"), inner},
                               {QStringLiteral("tiny"), QByteArray(32, '\0')}}),
                    graph));
    // "10.io" is written but not read; an object file without its header stops there.
    QVERIFY(QFileInfo::exists(raw() + QStringLiteral("/10.io")));
    QVERIFY(!graph.record(10));
    QVERIFY(log.contains(QStringLiteral("File parsing error - no Bamboo header was found")));
    // An unknown entry of 33 bytes or more is opened as a container, one of 32 is not.
    QVERIFY(QFileInfo::exists(raw() + QStringLiteral("/blob")));
    QVERIFY(QFileInfo::exists(raw() + QStringLiteral("/inner.png")));
    QVERIFY(QFileInfo::exists(raw() + QStringLiteral("/tiny")));
}

void TestFlipchartConverter::recordWalk()
{
    const QByteArray object = objectFile(
            7, {pP(0x20008, Bytes().i32(5).data()), // no gate before it: not read
                pP(0x10012, Bytes().i8(0).data()), pP(0x20008, Bytes().i32(2).data()),
                pP(0x60009, Bytes().f64(3.9).data()), mP(0x30002, Bytes().i32(40).data()),
                pC(0x1234), pP(0x30026, Bytes().i32(41).data())});
    FlipchartGraph graph;
    QVERIFY(process(
            container({{QStringLiteral("3.fpg"), container({{QStringLiteral("12.io"), object}})}}),
            graph));
    FlipchartRecord *record = graph.record(12);
    QVERIFY(record);
    QCOMPARE(record->kind, qint16(7));
    QCOMPARE(record->layer, 2);
    QCOMPARE(record->order, 3);
    // The "mP" record's position is kept negated; its child edge is still added.
    const auto mp = record->fields.find(0x30002);
    QVERIFY(mp != record->fields.end());
    QVERIFY(mp->second < 0);
    QCOMPARE(object.mid(int(-mp->second) - 2, 2), QByteArrayLiteral("mP"));
    QCOMPARE(record->fields.count(0x20008), size_t(2));
    QVERIFY(record->fields.count(0x1234) == 1);
    QCOMPARE(*graph.children(12), (FlipchartGraph::IdSet{40, 41}));
    // The page container points at the object files it holds.
    QCOMPARE(*graph.children(3), (FlipchartGraph::IdSet{12}));
}

void TestFlipchartConverter::mediaReferences()
{
    // The reference's text starts 6 bytes after its tag; only ".ir" files carry references.
    const QByteArray reference = padded(2, Bytes().str(QStringLiteral("clip.mp3")).data());
    FlipchartGraph graph;
    QVERIFY(process(
            container({{QStringLiteral("clip.mp3"), QByteArray(40, 'm')},
                       {QStringLiteral("12.mp3"), QByteArray(40, 'm')},
                       {QStringLiteral("12.ir"), objectFile(26, {pP(0xA0003, reference)})},
                       {QStringLiteral("13.io"), objectFile(26, {pP(0xA0003, reference)})}}),
            graph));
    quint32 clip = 0;
    const FlipchartRecord *media = graph.findOrCreate(QStringLiteral("clip.mp3"), 0, &clip);
    QVERIFY(media && media->synthetic);
    QCOMPARE(graph.record(12)->mediaEndings(), QStringList{QStringLiteral("mp3")});
    QCOMPARE(*graph.children(12), FlipchartGraph::IdSet{clip});
    QVERIFY(!graph.children(13));
    // The synthetic record points back at the record that found media for it.
    QCOMPARE(*graph.children(clip), FlipchartGraph::IdSet{12});

    QString ending;
    QVERIFY(FlipchartConverter::isMediaFile(QStringLiteral("Movie.MP4"), &ending));
    QCOMPARE(ending, QStringLiteral("mp4"));
    QVERIFY(!FlipchartConverter::isMediaFile(QStringLiteral("notes.txt")));
}

void TestFlipchartConverter::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent path") << QStringLiteral("../../x");
    QTest::newRow("parent") << QStringLiteral("..");
    QTest::newRow("current") << QStringLiteral(".");
    QTest::newRow("folder") << QStringLiteral("sub/x.png");
    QTest::newRow("backslash") << QStringLiteral("..\\x.png");
    QTest::newRow("absolute") << QStringLiteral("/tmp/x.png");
    QTest::newRow("empty") << QString();
}

void TestFlipchartConverter::hostileNames()
{
    QFETCH(QString, name);
    LogCapture log;
    FlipchartGraph graph;
    QVERIFY(process(container({{name, QByteArray(40, 'x')},
                               {QStringLiteral("ok.png"), QByteArray(40, 'o')}}),
                    graph));
    QVERIFY(log.contains(QStringLiteral("Failed top open: ")));
    // Only the good entry is anywhere in the test's folder, and it is in the raw folder.
    QCOMPARE(QDir(raw()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("ok.png")});
    QCOMPARE(QDir(m_base->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("base"), QStringLiteral("lesson.flipchart")}));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/x.png"))
            || name != QStringLiteral("/tmp/x.png"));
}

void TestFlipchartConverter::nesting_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("reached");
    QTest::newRow("8 levels") << 8 << true;
    QTest::newRow("9 levels") << 9 << false;
}

void TestFlipchartConverter::nesting()
{
    QFETCH(int, depth);
    QFETCH(bool, reached);
    QByteArray data = container({{QStringLiteral("deep.png"), QByteArray(40, 'd')}});
    for (int level = depth; level >= 1; --level)
        data = container({{QStringLiteral("%1.fpg").arg(level), data}});
    FlipchartGraph graph;
    QVERIFY(process(data, graph));
    QVERIFY(QFileInfo::exists(raw() + QStringLiteral("/%1.fpg").arg(depth)));
    QCOMPARE(QFileInfo::exists(raw() + QStringLiteral("/deep.png")), reached);
}

void TestFlipchartConverter::declaredSizes_data()
{
    QTest::addColumn<quint32>("declared");
    QTest::addColumn<bool>("kept");
    QTest::newRow("as packed") << 0u << true;
    QTest::newRow("more than 1 GiB") << 0x40000001u << false;
    QTest::newRow("4 GiB") << 0xFFFFFFFFu << false;
}

void TestFlipchartConverter::declaredSizes()
{
    QFETCH(quint32, declared);
    QFETCH(bool, kept);
    const QByteArray content(5000, 'z');
    QByteArray payload = qCompress(content);
    if (declared) {
        payload[0] = char(declared >> 24);
        payload[1] = char(declared >> 16);
        payload[2] = char(declared >> 8);
        payload[3] = char(declared);
    }
    FlipchartGraph graph;
    QVERIFY(process(container({{QStringLiteral("a.png"), content, payload}}), graph));
    QFile file(raw() + QStringLiteral("/a.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept ? content : QByteArray());
    QCOMPARE(FlipchartConverter::unpack(payload).size(), kept ? content.size() : 0);
}

void TestFlipchartConverter::denseEntries_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("kept");
    const qint64 dense = FlipchartConverter::denseEntrySize;
    QTest::newRow("one byte repeated, below the dense size")
            << QByteArray(int(dense / 2), '\0') << true;
    QTest::newRow("one byte repeated, past the dense size")
            << QByteArray(int(dense + dense / 4), '\0') << false;
    // A kilobyte of varied bytes over and over packs about 80 to 1: tight, yet kept.
    QByteArray block(1024, Qt::Uninitialized);
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 7919 + (i >> 3) * 31) & 0xFF);
    QTest::newRow("a repeated pattern, past the dense size")
            << block.repeated(int((dense + dense / 4) / block.size())) << true;
}

void TestFlipchartConverter::denseEntries()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, kept);
    // The packer declares the true size, so only the density tells the entries apart.
    const QByteArray payload = qCompress(content, 9);
    QCOMPARE(FlipchartConverter::unpack(payload).size(), kept ? content.size() : 0);
    FlipchartGraph graph;
    QVERIFY(process(container({{QStringLiteral("a.bmp"), content, payload}}), graph));
    QFile file(raw() + QStringLiteral("/a.bmp"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), kept ? qint64(content.size()) : 0);
    if (kept)
        QCOMPARE(file.readAll(), content);
}

void TestFlipchartConverter::denseEntryMarksTheFile()
{
    // After one entry packed like a bomb, smaller dense entries go too; others stay.
    const qint64 dense = FlipchartConverter::denseEntrySize;
    const QByteArray bomb(int(dense + dense / 4), '\0');
    const QByteArray blank(int(2 * FlipchartConverter::denseEntryAfterRefusal), '\0');
    QByteArray varied(blank.size(), Qt::Uninitialized);
    for (int i = 0; i < varied.size(); ++i)
        varied[i] = char((uint(i) * 7919u + uint(i >> 3) * 31u) & 0xFFu);
    QCOMPARE(FlipchartConverter::unpack(qCompress(blank, 9)).size(), blank.size());

    FlipchartGraph graph;
    QVERIFY(process(container({{QStringLiteral("a.bmp"), bomb, qCompress(bomb, 9)},
                               {QStringLiteral("b.bmp"), blank, qCompress(blank, 9)},
                               {QStringLiteral("c.bmp"), varied}}),
                    graph));
    QCOMPARE(QFileInfo(raw() + QStringLiteral("/a.bmp")).size(), 0);
    QCOMPARE(QFileInfo(raw() + QStringLiteral("/b.bmp")).size(), 0);
    QFile kept(raw() + QStringLiteral("/c.bmp"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), varied);
}

void TestFlipchartConverter::truncatedCounts()
{
    // A payload size with its high bits set takes the rest of the stream; a string count far
    // beyond the data ends the scan.
    const QByteArray payload = qCompress(QByteArray(64, 'r'));
    Bytes data;
    data.raw(QByteArray(28, 'H')).str(QStringLiteral("r.png")).str(QString()).str(QString());
    data.str(QString()).i32(0).raw(QByteArray("\x00\x01", 2)).i64(qint64(1) << 40).raw(payload);
    FlipchartGraph graph;
    QVERIFY(process(data.data(), graph));
    QFile file(raw() + QStringLiteral("/r.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(64, 'r'));

    Bytes broken;
    broken.raw(QByteArray(28, 'H')).i32(0x7FFFFFF0).raw("ab");
    QVERIFY(process(broken.data(), graph));
    QVERIFY(!process(QByteArray(), graph));
}

TAVRIN_TEST_MAIN(TestFlipchartConverter)
#include "tst_flipchartconverter.moc"
