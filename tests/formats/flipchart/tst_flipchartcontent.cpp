// The objects of flipchart pages as the page builder reads them: shapes and lines with their
// strokes, media, actions and picture names, texts with their styles, line breaks and fitting,
// the drawing order of a page, and the pages written as SVG files.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "flipchartfixture.h"
#include "formats/flipchart/actionrecord.h"
#include "formats/flipchart/adaptor.h"
#include "formats/flipchart/flipchartconverter.h"
#include "formats/flipchart/flipchartgraph.h"
#include "formats/flipchart/imageitem.h"
#include "formats/flipchart/lineitem.h"
#include "formats/flipchart/mediarecord.h"
#include "formats/flipchart/resourcenametable.h"
#include "formats/flipchart/shapeitem.h"
#include "formats/flipchart/svgadaptor.h"
#include "formats/flipchart/textitem.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <memory>
#include <vector>

using namespace FlipchartFixture;
using namespace PrometheanImport;

namespace {
// A file that cannot be opened reads as a null string, not as an error. The callers notice it one
// step later, when a comparison fails or an empty SVG document does not parse.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A text object: element number with its content record number + 1.
QList<Entry> textObject(const QString &xhtml, const QList<QPair<QString, QPointF>> &segments,
                        double width = 400, double height = 200, qint32 number = 20)
{
    // The element points to its content by record number, so number + 1 must be free on the page.
    // With the default 20 the content is record 21, and textStyles finds the diagnostic copies
    // under that number.
    return {element(number, 11, placed(10, 20, width, height), number + 1),
            textContent(number + 1, xhtml, segments)};
}

QString paragraphs(const QString &style, const QString &text)
{
    // Both placeholders are filled in one call, so a percent sign followed by a digit in the style
    // would not be taken for the place of the text.
    return QStringLiteral("<html><body style=\"font-size:12pt\"><p style=\"%1\">%2</p></body>"
                          "</html>")
            .arg(style, text);
}
} // namespace

// The tests put together a flipchart in memory, let build() write, unpack and read it, then look
// at the resulting items or at the SVG files. The class is defined in a source file, so the moc
// output has to be included at the end of it.
class TestFlipchartContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shapeOutlines_data();
    void shapeOutlines();
    void shapeStroke();
    void mediaFiles_data();
    void mediaFiles();
    void resourceNameTable();
    void actionTargets();
    void drawingOrder();
    void backgroundPicture();
    void textStyles();
    void lineBreaks_data();
    void lineBreaks();
    void fitting();
    void svgPages();
    void svgStrokes_data();
    void svgStrokes();

private:
    // Unpacks the flipchart and builds its pages into m_adaptor.
    bool build(const QByteArray &flipchartData, bool svg = false);
    std::shared_ptr<Item> item(int page, int index) const;

    // Declared before the graph and the adaptor, so it is destroyed after them and the files
    // outlive the objects built from them.
    std::unique_ptr<QTemporaryDir> m_folder;
    // The adaptor is given a plain pointer to this graph. The graph therefore stands before the
    // adaptor here, because members are destroyed in reverse order, and it has to stay alive as
    // long as the adaptor is used.
    std::unique_ptr<FlipchartGraph> m_graph;
    std::unique_ptr<Adaptor> m_adaptor;
    // The converter's output folder, where the pictures of texts and the diagnostic copies are
    // looked for.
    QString m_raw;
    // The import folder handed to the converter and the adaptor; the SVG pages are read from its
    // top level.
    QString m_base;
};

void TestFlipchartContent::initTestCase()
{
    // Numbers in SVG and in the XHTML are written the same under a decimal comma.
    QLocale::setDefault(QLocale(QLocale::German));
}

// Qt Test calls this before each test function and before each data row, so no row sees the files
// or items of the one before it.
void TestFlipchartContent::init()
{
    // The adaptor goes first because it was given a pointer to the graph.
    m_adaptor.reset();
    m_graph.reset();
    // Assigning the new folder destroys the old one, which deletes its directory with the files of
    // the previous test.
    m_folder = std::make_unique<QTemporaryDir>();
    // The default style is shared by all text items, not kept in one of them, so the body style
    // read in one test would otherwise carry over into the next.
    TextItem::resetDefaults();
}

// Can be called again within one test: the graph and the adaptor are replaced, while the folder
// stays. Items and records have to be fetched again after a second call. A false result means that
// the file could not be written, the folder not made or the flipchart not processed, and the
// callers stop at their QVERIFY.
bool TestFlipchartContent::build(const QByteArray &flipchartData, bool svg)
{
    // The old adaptor has to go before its graph is replaced further down.
    m_adaptor.reset();
    m_base = m_folder->path() + QStringLiteral("/import");
    const QString path = m_folder->path() + QStringLiteral("/lesson.flipchart");
    // mkpath also succeeds when the folder is already there, as it is on a second call in the same
    // test.
    if (!write(path, flipchartData) || !QDir().mkpath(m_base))
        return false;
    m_graph = std::make_unique<FlipchartGraph>();
    // The converter lives only until the end of this function. What is needed later is the graph
    // it fills and its output folder, which is copied into m_raw before it goes.
    FlipchartConverter converter(m_base, m_graph.get());
    if (!converter.processFile(path))
        return false;
    m_raw = converter.outputDir();
    // Constructing the adaptor is what reads the pages: the tests ask for items right afterwards,
    // and the SVG tests open the page files without any further call.
    if (svg)
        m_adaptor = std::make_unique<SVGAdaptor>(m_raw, m_base, m_graph.get());
    else
        m_adaptor = std::make_unique<Adaptor>(m_raw, m_base, m_graph.get());
    return true;
}

// Pages and indexes count from 0 in the order of the file and of drawing, whatever the record
// numbers are. A missing page or an index past the end gives null, which also survives the casts
// of the callers and stops them at QVERIFY. A negative index is not caught.
std::shared_ptr<Item> TestFlipchartContent::item(int page, int index) const
{
    const auto list = m_adaptor->items(quint32(page));
    return list && index < list->size() ? list->at(index) : nullptr;
}

void TestFlipchartContent::shapeOutlines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<bool>("closed");
    // The last point repeats the first. The first two rows share this outline, so their different
    // results come from the kind alone: 7 closes, 3 stays open.
    const QVector<QPointF> loop = {{0, 0}, {50, 0}, {50, 50}, {0, 0}};
    QTest::newRow("closed stroke") << 7 << loop << true;
    QTest::newRow("the same line") << 3 << loop << false;
    QTest::newRow("ends 0.000001 apart")
            << 7 << QVector<QPointF>{{1, 1}, {9, 9}, {1.000001, 1}} << true;
    QTest::newRow("ends 0.0001 apart")
            << 7 << QVector<QPointF>{{1, 1}, {9, 9}, {1.0001, 1}} << false;
    // A single point is its own start and end, yet it must not count as a closed outline.
    QTest::newRow("one point") << 7 << QVector<QPointF>{{4, 4}} << false;
}

void TestFlipchartContent::shapeOutlines()
{
    QFETCH(int, kind);
    QFETCH(QVector<QPointF>, points);
    QFETCH(bool, closed);
    FixturePage page{1};
    // Element 20 links to record 21, which holds the points. Without that link the object would be
    // left out of the page, as drawingOrder shows.
    page.objects = {element(20, qint16(kind), placed(0, 0, 60, 60), 21), outline(21, points)};
    QVERIFY(build(flipchart({page})));
    // The row of kind 3 has to pass this cast too, although shapeStroke finds a LineItem for that
    // kind, so a line must remain a kind of shape.
    const auto shape = std::dynamic_pointer_cast<ShapeItem>(item(0, 0));
    QVERIFY(shape);
    QCOMPARE(shape->points, points);
    QCOMPARE(shape->closed, closed);
}

void TestFlipchartContent::shapeStroke()
{
    FixturePage page{1};
    QList<Record> records = placed(0, 0, 60, 60);
    // Width 6, style 2, a half transparent colour and the two decoration values 2 and 0. The cap
    // and join are not given, so their defaults can be checked below.
    records.append(stroke(6, 2, {10, 20, 30, 128}, 2, 0));
    // Kinds sort before record numbers at equal places: the line goes above the shape.
    page.objects = {element(20, 7, records, 21), outline(21, {{1, 2}, {3.5, 4}}),
                    element(30, 3, placed(0, 0, 9, 9, 0, 1), 31), outline(31, {{0, 0}, {1, 1}})};
    QVERIFY(build(flipchart({page})));
    const auto shape = std::dynamic_pointer_cast<ShapeItem>(item(0, 0));
    QVERIFY(shape);
    QCOMPARE(int(shape->penWidth), 6);
    QCOMPARE(int(shape->penStyle), 2);
    QCOMPARE(shape->lineColour.toColor(), QColor(10, 20, 30, 128));
    // Without their tags the cap and join stay rounded.
    QCOMPARE(int(shape->capStyle), 32);
    // 128 is the value of Qt::RoundJoin, as 32 above is that of Qt::RoundCap.
    QCOMPARE(int(shape->joinStyle), 128);
    // The pen's cap is the larger decoration value.
    QCOMPARE(int(shape->pen().capStyle()), 2);
    QCOMPARE(shape->pen().widthF(), 6.0);
    QString text;
    // The text comes back through the argument. Each pair ends with a space, the last one too, and
    // 3.5 keeps its point under the German locale set in initTestCase.
    shape->pointsText(text);
    QCOMPARE(text, QStringLiteral("1,2 3.5,4 "));
    QVERIFY(std::dynamic_pointer_cast<LineItem>(item(0, 1)));
}

// The local name is a number and an ending: the number is one above the 811 given to media(), and
// the ending comes from what follows the last dot. So clip.final.mp4 gives 812.mp4, and a name
// without a dot becomes the ending as a whole. An image gets no local name.
void TestFlipchartContent::mediaFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QString>("localFile");
    QTest::newRow("two dots") << "clip.final.mp4"
                              << "video/mp4"
                              << "812.mp4";
    QTest::newRow("no dot") << "clip"
                            << "audio/mpeg"
                            << "812.clip";
    QTest::newRow("text") << "notes.txt"
                          << "text/plain"
                          << "812.txt";
    QTest::newRow("picture") << "sun.png"
                             << "image/png"
                             << "";
    // Only the ending of the given name is used, so its folders cannot lead out of the import:
    // ../../x.sh leaves just sh.
    QTest::newRow("outside the folder") << "../../x.sh"
                                        << "video/mp4"
                                        << "812.sh";
    // After the last dot stands a backslash and then evil; the backslash must not get into the
    // local name.
    QTest::newRow("backslashes") << "..\\..\\evil"
                                 << "audio/x"
                                 << "812.evil";
}

void TestFlipchartContent::mediaFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QString, mimeType);
    QFETCH(QString, localFile);
    FixturePage page{1};
    page.objects = {element(20, 7, placed(0, 0, 9, 9), 21), outline(21, {{0, 0}, {5, 5}})};
    // Record 811 names object 20 as its target, which is how the medium ends up on the shape.
    page.objects.append(media(811, 20, fileName, mimeType));
    QVERIFY(build(flipchart({page})));
    const auto shape = item(0, 0);
    QVERIFY(shape && shape->media);
    // The original name is kept as it was given, even with folders in it; only localFile is
    // reduced.
    QCOMPARE(shape->media->fileName, fileName);
    QCOMPARE(shape->media->mimeType, mimeType);
    QCOMPARE(shape->media->localFile, localFile);
    QCOMPARE(shape->media->targetNumber, 20);
}

void TestFlipchartContent::resourceNameTable()
{
    FixturePage page{1};
    // Three pictures of kind 9. Names are looked up by the number of the linked record, here 7, 8
    // and 9, not by that of the element.
    page.objects = {element(20, 9, placed(0, 0, 9, 9), 7), linked(7, {}),
                    element(30, 9, placed(0, 0, 9, 9), 8), linked(8, {}),
                    element(40, 9, placed(0, 0, 9, 9), 9), linked(9, {})};
    QVERIFY(build(flipchart({page}, {resourceNames({{7, QStringLiteral("first.png")},
                                                    {7, QStringLiteral("second.png")},
                                                    {8, QStringLiteral("../../../etc/passwd")},
                                                    {9, QStringLiteral("..")}})})));
    // The first name of a number stays; a name keeps only its last part; ".." names nothing.
    QCOMPARE(m_adaptor->pictureName(m_graph->record(7)), QStringLiteral("first.png"));
    QCOMPARE(m_adaptor->pictureName(m_graph->record(8)), QStringLiteral("passwd"));
    // The third picture has no usable name and is left out, so three elements give two items.
    QCOMPARE(m_adaptor->items(0)->size(), 2);
    QCOMPARE(std::dynamic_pointer_cast<ImageItem>(item(0, 0))->fileName,
             QStringLiteral("first.png"));

    // A count beyond the data ends with the data.
    Bytes cut;
    // The count claims 1000 entries. The entry for 5 is complete and named a.png, while the one
    // for 6 breaks off before its first string, so a single name may come out.
    cut.i16(0).i32(1000).i32(5).i16(0).str(QString()).i16(0).str(QStringLiteral("a.png"));
    cut.i16(0).str(QString()).i32(0).i32(6).i16(0);
    QVERIFY(build(flipchart({FixturePage{1}}, {pP(0x7F0006, cut.data())})));
    // The table is read straight from the document's record here, without the adaptor in between.
    const ResourceNameTable table(m_graph->record(FlipchartGraph::documentId));
    QCOMPARE(table.names.size(), size_t(1));
    QCOMPARE(table.name(5), QStringLiteral("a.png"));
    QCOMPARE(table.name(6), QString());
}

void TestFlipchartContent::actionTargets()
{
    FixturePage page{1};
    QList<Record> withActionId = placed(0, 0, 9, 9);
    // This gives the second shape the action id 70, the number of the first action record below.
    withActionId.append(pP(0x10002, padded(4, Bytes().i32(70).i16(0).data())));
    // Both actions start out with shape 20 as their target and both must end up elsewhere: 70
    // through the action id of shape 30, and 80 through its linked record, which names 40.
    page.objects = {element(20, 7, placed(0, 0, 9, 9), 21), outline(21, {{0, 0}, {1, 1}}),
                    element(30, 7, withActionId, 31), outline(31, {{0, 0}, {1, 1}}),
                    element(40, 7, placed(0, 0, 9, 9), 41), outline(41, {{0, 0}, {1, 1}}),
                    // Its own number is the second shape's action id: it goes there, whatever
                    // its target says.
                    action(70, 23, 0, 91, 20),
                    // Its linked record moves it from the first shape to the third.
                    element(80, 24,
                            {pP(0x7F0002, Bytes().i16(0).i32(0).i32(20).i16(0).data()),
                             pP(0x20003, Bytes().i32(338).data())},
                            81),
                    linked(81, {pP(0x7F0004, Bytes().i16(0).i32(0).i32(40).i16(0).data())}),
                    // Its object is not on the page.
                    action(90, 28, 5, 0, 99)};
    // The capture has to exist before build(), because the message is logged while the pages are
    // read.
    LogCapture log;
    QVERIFY(build(flipchart({page})));
    // Exactly one action changes its link, from 20 to 40. Action 70 is matched by its number and
    // must not add a message of this kind.
    QCOMPARE(log.lines.join(QLatin1Char('\n'))
                     .count(QStringLiteral("is restting the link (was: 20 )")),
             1);
    // Two actions named this shape as their target, yet it must be left with none.
    QVERIFY(!item(0, 0)->action);
    QVERIFY(item(0, 1)->action);
    QCOMPARE(item(0, 1)->action->record->number, 70u);
    QCOMPARE(item(0, 1)->action->value20004, 91);
    QVERIFY(item(0, 2)->action);
    QCOMPARE(item(0, 2)->action->targetNumber, 40);
    // The type comes from the element's own record although the target came from the linked one,
    // so the two records complete each other.
    QCOMPARE(item(0, 2)->action->actionType, 338);
}

void TestFlipchartContent::drawingOrder()
{
    FixturePage page{1};
    // The last two arguments of placed() are the layer and the place within it. Object 20 has the
    // lower place but the higher layer, so it must still come after 30 and 40: the layer decides
    // first.
    page.objects = {element(20, 7, placed(0, 0, 9, 9, 1, 0), 21), outline(21, {{0, 0}}),
                    element(30, 7, placed(0, 0, 9, 9, 0, 5), 31), outline(31, {{0, 0}}),
                    element(40, 7, placed(0, 0, 9, 9, 0, 5), 41), outline(41, {{0, 0}}),
                    element(50, 7, placed(0, 0, 9, 9, 4, 0), 51), outline(51, {{0, 0}}),
                    // Without a linked record an object is left out.
                    element(60, 7, placed(0, 0, 9, 9, 0, 0))};
    page.objects.append(media(70, 99, QStringLiteral("a.mp3"), QStringLiteral("audio/mpeg")));
    QVERIFY(build(flipchart({page})));
    QList<quint32> numbers;
    // Looping over the whole list, not over chosen indexes, also shows that object 60 is absent.
    for (const auto &each : *m_adaptor->items(0)) {
        numbers.append(each->number());
        // The medium names an object not on the page.
        QVERIFY(!each->media);
    }
    // Layer 4 wraps below layer 0; equal places keep the record order; layer 1 comes last.
    QCOMPARE(numbers, (QList<quint32>{50, 30, 40, 20}));
}

void TestFlipchartContent::backgroundPicture()
{
    FixturePage page{1};
    // By layer alone the picture 30 would lie above the shape 20. Being named as the background
    // must bring it to the bottom.
    page.objects = {element(20, 7, placed(0, 0, 9, 9, 0, 0), 21),
                    outline(21, {{0, 0}}),
                    element(30, 9, placed(0, 0, 9, 9, 1, 0), 31),
                    linked(31, {}),
                    {QStringLiteral("sun.png"), QByteArray(40, 'p')},
                    element(2, 29, {pP(0x7F0004, padded(2, Bytes().i32(0).i32(30).data()))})};
    // The page's own background record is 12 in the fixture; this page names its picture in
    // a second one that comes first.
    QVERIFY(build(flipchart({page}, {resourceNames({{31, QStringLiteral("sun.png")}})})));
    const auto list = m_adaptor->items(0);
    // The picture is moved, not added a second time, so there are still two items.
    QCOMPARE(list->size(), 2);
    QCOMPARE(list->at(0)->number(), 30u);
    QCOMPARE(list->at(1)->number(), 20u);
}

void TestFlipchartContent::textStyles()
{
    FixturePage page{1};
    // The body style becomes the default style. The first paragraph sets a background colour but
    // no text colour, and the second gives its size as a word, to check that neither is misread.
    page.objects = textObject(
            QStringLiteral("<html><body style=\"font-weight:500; font-size:14pt\">"
                           "<p style=\"font-family:'Comic Sans MS'; font-size:18pt; "
                           "background-color:#ff0000; font-weight:700\" align=\"center\">"
                           "Big text</p><p style=\"font-size:large; color:#00ff00\">Small</p>"
                           "</body></html>"),
            {{QStringLiteral("Big text"), QPointF(0, 0)},
             {QStringLiteral("Small"), QPointF(0, 30)}});
    QVERIFY(build(flipchart({page})));
    const auto text = std::dynamic_pointer_cast<TextItem>(item(0, 0));
    QVERIFY(text);
    QCOMPARE(text->spanTextSegments.size(), 2);
    const TextSpan &big = text->spanTextSegments.at(0);
    // The quotes and the spaces are taken out of the family name.
    QCOMPARE(big.fontFamily, QStringLiteral("ComicSansMS"));
    QCOMPARE(int(big.fontSize), 18);
    QCOMPARE(int(big.fontWeight), 700);
    // The red of background-color must not be taken for the text colour, which stays black.
    QCOMPARE(big.color, QStringLiteral("#000000"));
    QCOMPARE(big.align, QStringLiteral("center"));
    QVERIFY(text->alignedNonLeft);
    const TextSpan &small = text->spanTextSegments.at(1);
    // A size that is not a number reads as 0; the 14pt of the body is not put in its place.
    QCOMPARE(int(small.fontSize), 0);
    QCOMPARE(small.color, QStringLiteral("#00ff00"));
    QCOMPARE(TextItem::defaultStyle(), QStringLiteral("font-weight:500; font-size:14pt"));
    // Positions come from the laid out segments of the content record, while the spans above come
    // from the XHTML.
    QCOMPARE(text->segments.at(1).y, 30.0);
    // The picture is named after the element, 20, and the diagnostic copies after the content
    // record, 21.
    QCOMPARE(text->pixmapPath(), QDir(m_raw).absolutePath() + QStringLiteral("/20_text.png"));
    // The diagnostic copies lie beside the content record, inside the import.
    QCOMPARE(readText(m_raw + QStringLiteral("/21.ir_debug.txt")),
             QStringLiteral("Big text (0, 0)\nSmall (0, 30)\n"));
    QVERIFY(readText(m_raw + QStringLiteral("/21.ir_debug.html")).contains("Big text"));

    // "ComicSansMS" is no installed family: the rendered text is drawn in Arial, and the
    // picture is saved.
    text->savePixmap();
    // The size is 0 for a missing file as well, so this also checks that the file exists.
    QVERIFY(QFileInfo(text->pixmapPath()).size() > 0);
}

// Each row gives the running text, the pieces it was laid out in and their heights. A break is due
// where the next piece has another y: with 0 and 20 it goes in after the space that follows "two",
// and with 5 and 5 the text stays as it was.
void TestFlipchartContent::lineBreaks_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QList<double>>("ys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("wrapped") << "one two three four" << QStringList{"one two", "three four"}
                             << QList<double>{0, 20} << "one two <br/>three four";
    QTest::newRow("same line") << "one two three four" << QStringList{"one two", "three four"}
                               << QList<double>{5, 5} << "one two three four";
    // The plus sign has to be matched as a plain character; read as a pattern, "a + b" would not
    // find itself in the text.
    QTest::newRow("plus sign") << "a + b = c and more" << QStringList{"a + b", "= c and more"}
                               << QList<double>{0, 20} << "a + b <br/>= c and more";
    QTest::newRow("three lines") << "aa bb cc" << QStringList{"aa", "bb", "cc"}
                                 << QList<double>{0, 10, 20} << "aa <br/>bb <br/>cc";
}

void TestFlipchartContent::lineBreaks()
{
    QFETCH(QString, body);
    QFETCH(QStringList, segments);
    QFETCH(QList<double>, ys);
    QFETCH(QString, expected);
    QList<QPair<QString, QPointF>> laid;
    // The two columns are walked together, so a row needs a height for each of its segments.
    for (int i = 0; i < segments.size(); ++i)
        laid.append({segments.at(i), QPointF(0, ys.at(i))});
    FixturePage page{1};
    // The same helper builds the input and the expected text, so the breaks are the one difference
    // between them.
    page.objects = textObject(paragraphs(QStringLiteral("font-size:12pt"), body), laid);
    QVERIFY(build(flipchart({page})));
    const auto text = std::dynamic_pointer_cast<TextItem>(item(0, 0));
    QVERIFY(text);
    // The last segment never gets a break after it.
    QCOMPARE(text->xhtml, paragraphs(QStringLiteral("font-size:12pt"), expected));
}

void TestFlipchartContent::fitting()
{
    // The first paragraph has a weight but no size and the second has both, so the two kinds of
    // shrinking can be told apart.
    const QString wide = QStringLiteral(
            "<html><body><p style=\"font-weight:400\">Wide words</p>"
            "<p style=\"font-weight:700; font-size:11pt\">in a box far too small</p>"
            "</body></html>");
    FixturePage page{1};
    page.objects
            = textObject(wide, {{QStringLiteral("Wide words in a box"), QPointF(0, 0)}}, 20, 5);
    QVERIFY(build(flipchart({page})));
    const auto text = std::dynamic_pointer_cast<TextItem>(item(0, 0));
    QVERIFY(text);
    // Weights shrink by eighths and sizes by tenths, no size below 10.
    const QString fitted = text->fittedHtml();
    // The box of 20 by 5 cannot hold the text at any allowed size, so shrinking runs to its limits
    // and has to stop there: weights get down to 0 and sizes stay at 10.
    QVERIFY2(fitted.contains(QStringLiteral("font-weight:0")), qPrintable(fitted));
    QVERIFY(fitted.contains(QStringLiteral("font-size:10pt")));
    QVERIFY(!fitted.contains(QStringLiteral("font-size:9pt")));

    // The first passes: weights 400 and 700 at seven eighths, a size of 11 at nine tenths.
    const QString once
            = TextItem::scaledValues(wide, QStringLiteral("font-weight:"), {400, 700}, 0.875, 0);
    QVERIFY(once.contains(QStringLiteral("<p style=\"font-weight:350\">")));
    // 700 times 0.875 is 612.5 and is cut to 612. The size of 11 stays, since just the values
    // after the given property name are changed.
    QVERIFY(once.contains(QStringLiteral("font-weight:612; font-size:11pt")));
    // 11 times 0.9 is 9.9, which would fall below 10; the last argument is the lower limit and
    // holds it there.
    QVERIFY(TextItem::scaledValues(wide, QStringLiteral("font-size:"), {11}, 0.9, 10)
                    .contains(QStringLiteral("font-size:10pt")));

    // A box the text fits is left as it is.
    FixturePage roomy{1};
    roomy.objects = textObject(wide, {{QStringLiteral("Wide words"), QPointF(0, 0)}}, 2000, 2000);
    // The second build replaces the graph and the adaptor, so the item is fetched anew below.
    QVERIFY(build(flipchart({roomy})));
    QCOMPARE(std::dynamic_pointer_cast<TextItem>(item(0, 0))->fittedHtml(), wide);
}

void TestFlipchartContent::svgPages()
{
    // Page records are numbered after their pages (71 …), apart from the objects.
    FixturePage first{7};
    // The grid is the first thing drawn over the background; its pattern and spacing decide the
    // circles counted below.
    first.grid = true;
    first.pattern = 6;
    first.spacing = 256;
    QList<Record> closedShape = placed(5, 6, 60, 60);
    closedShape.append(pP(0x20008, Bytes().i32(1).data()));
    // The same tag occurs twice, first fully transparent and then green. The fill checked below is
    // the second, #008000.
    closedShape.append(pP(0x430009, Bytes().rgba(0, 0, 0, 0).data()));
    closedShape.append(pP(0x430009, Bytes().rgba(0, 128, 0, 255).data()));
    QList<Record> arrow = placed(0, 0, 60, 60);
    // The decorations 2 and 1 become an arrow at the first point and a dot at the last.
    arrow.append(stroke(4, 1, {255, 0, 0, 255}, 2, 1));
    // The same stroke as the arrow, on an object of kind 3, which must ignore the decorations. The
    // place of 1 brings it to the end of the drawing order, so it can be found as the last child
    // of the root.
    QList<Record> lineOnTop = placed(0, 0, 60, 60, 0, 1);
    lineOnTop.append(stroke(4, 1, {255, 0, 0, 255}, 2, 1));
    first.objects
            = {element(20, 7, closedShape, 21), outline(21, {{0, 0}, {50, 0}, {50, 50}, {0, 0}}),
               element(30, 7, arrow, 31),       outline(31, {{0, 0}, {100, 0}}),
               element(40, 3, lineOnTop, 41),   outline(41, {{0, 0}, {100, 0}}),
               action(50, 24, 338, 0, 20)};
    first.objects.append(
            textObject(paragraphs(QStringLiteral("font-size:12pt"), QStringLiteral("Hello")),
                       {{QStringLiteral("Hello"), QPointF(0, 0)}}, 400, 200, 60));
    FixturePage second{8};
    second.fillStyle = 25;
    second.direction = 3;
    FixturePage third{9};
    third.fillStyle = 2;
    QVERIFY(build(flipchart({first, second, third}), true));

    const QStringList files = {QStringLiteral("page0.svg"), QStringLiteral("page1.svg"),
                               QStringLiteral("page2.svg")};
    std::vector<QDomDocument> documents(3);
    // A page file that is missing gives empty text and fails to parse, and the message then names
    // the file.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(documents[size_t(i)].setContent(readText(m_base + QLatin1Char('/') + files.at(i))),
                 qPrintable(files.at(i)));
    const QDomElement root = documents[0].documentElement();
    QCOMPARE(root.attribute("version"), QStringLiteral("1.2"));
    QCOMPARE(root.attribute("viewBox"), QStringLiteral("0 0 1024 768"));
    // Fill style 1: the colour, and no gradient.
    QCOMPARE(documents[0].elementsByTagName("defs").size(), 0);
    // Elements are listed in document order and the background is drawn first, so the first rect
    // is the background.
    const QDomElement background = documents[0].elementsByTagName("rect").at(0).toElement();
    QCOMPARE(background.attribute("fill"), QStringLiteral("#c80a14"));
    // Dots of radius 3 filled with the grid's colour, below the objects.
    const QDomNodeList circles = documents[0].elementsByTagName("circle");
    // At a spacing of 256, a page of 1024 by 768 holds 4 by 3 dots, which makes 12; dots on the
    // edges may add to that.
    QVERIFY(circles.size() >= 12);
    QCOMPARE(circles.at(0).toElement().attribute("r"), QStringLiteral("3"));
    QCOMPARE(circles.at(0).toElement().attribute("fill"), QStringLiteral("#1e283c"));
    QCOMPARE(root.firstChildElement("g").nextSiblingElement().tagName(), QStringLiteral("polygon"));
    // The closed shape is a filled polygon with its animation.
    const QDomElement polygon = root.firstChildElement("polygon");
    // SVG paints in document order, so finding this polygon right after the grid's group also
    // shows that the grid lies below it.
    QCOMPARE(polygon.attribute("fill"), QStringLiteral("#008000"));
    QCOMPARE(polygon.attribute("transform"), QStringLiteral("translate(5,6)  rotate(0)"));
    QCOMPARE(polygon.attribute("animationType"), QStringLiteral("Fly Out"));
    QCOMPARE(polygon.attribute("animationOptions"), QStringLiteral("1"));
    // The open shape with decorations: a group of the line, an arrow and a dot.
    const QDomElement group = polygon.nextSiblingElement("g");
    QCOMPARE(group.attribute("class"), QStringLiteral("group"));
    // The line is the first child of the group, so the arrow and the dot are painted over it.
    QCOMPARE(group.firstChildElement().tagName(), QStringLiteral("polyline"));
    const QDomElement head = group.firstChildElement("polygon");
    QCOMPARE(head.attribute("Name"), QStringLiteral("arrowA"));
    QCOMPARE(head.attribute("points"), QStringLiteral("0,-8 0,8 8,0 0,-8"));
    // The arrow is drawn pointing right, with its tip at 8,0. The line starts at 0,0 and runs
    // right, so a turn of 180 degrees makes the arrow point outwards, away from the line.
    QCOMPARE(head.attribute("transform"), QStringLiteral("translate(0,0)  rotate(180)"));
    QCOMPARE(group.firstChildElement("circle").attribute("cx"), QStringLiteral("100"));
    // The line: no group, no arrows.
    const QDomElement line = root.lastChildElement();
    QCOMPARE(line.tagName(), QStringLiteral("polyline"));
    QCOMPARE(line.attribute("fill"), QStringLiteral("none"));
    QVERIFY(!line.hasAttribute("animationType"));
    // The text is a picture of it, saved inside the import.
    const QDomElement image = root.firstChildElement("image");
    // The reference is a file URL, so it is turned into a local path before it is compared with
    // the folder.
    const QString picture = QUrl(image.attribute("xlink:href")).toLocalFile();
    QVERIFY(picture.startsWith(QDir(m_raw).absolutePath()));
    QVERIFY(QFileInfo(picture).size() > 0);

    // The second page has fill style 25 and direction 3, which must give a gradient running from
    // top to bottom.
    const QDomElement gradient = documents[1].elementsByTagName("linearGradient").at(0).toElement();
    QCOMPARE(gradient.attribute("y2"), QStringLiteral("100%"));
    QCOMPARE(gradient.attribute("x2"), QStringLiteral("0%"));
    QCOMPARE(documents[2].elementsByTagName("defs").size(), 0);
    QCOMPARE(documents[2].elementsByTagName("rect").at(0).toElement().attribute("fill"),
             QStringLiteral("url(#pageBackgroundGradient)"));

    // This check is optional and has to stay last: QSKIP leaves the function, so anything after it
    // would not run where the tool is missing.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        QSKIP("xmllint is not installed");
    for (const QString &file : files) {
        QProcess check;
        check.start(xmllint, {QStringLiteral("--noout"), m_base + QLatin1Char('/') + file});
        // Also false when the program could not be started or needs more than 30 seconds.
        QVERIFY(check.waitForFinished(30000));
        QCOMPARE(check.exitCode(), 0);
    }
}

// Dash lengths grow with the width but not in proportion: 10 at width 2 and 20 at width 8. The row
// with two dots has dots of 6 and a dash of 18, each followed by a gap of 20.
void TestFlipchartContent::svgStrokes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("strokeWidth");
    QTest::addColumn<QString>("dashes");
    QTest::newRow("dashes at 8") << 8 << 2 << "8"
                                 << "20,20";
    QTest::newRow("dashes at 2") << 2 << 2 << "2"
                                 << "10,10";
    QTest::newRow("dash dot dot at 8") << 8 << 5 << "8"
                                       << "6,20,6,20,18,20";
    // A width of 0 is written as 3, so the line stays visible.
    QTest::newRow("no width") << 0 << 1 << "3"
                              << "";
}

void TestFlipchartContent::svgStrokes()
{
    QFETCH(int, width);
    QFETCH(int, style);
    QFETCH(QString, strokeWidth);
    QFETCH(QString, dashes);
    FixturePage page{1};
    QList<Record> records = placed(0, 0, 9, 9);
    // The alpha of 51 out of 255 is 0.2. It must appear as the opacity, while the stroke colour is
    // written without it.
    records.append(stroke(width, style, {0, 0, 255, 51}));
    page.objects = {element(20, 3, records, 21), outline(21, {{0, 0}, {1, 1}})};
    QVERIFY(build(flipchart({page}), true));
    QDomDocument document;
    QVERIFY(document.setContent(readText(m_base + QStringLiteral("/page0.svg"))));
    const QDomElement line = document.documentElement().firstChildElement("polyline");
    QCOMPARE(line.attribute("stroke-width"), strokeWidth);
    QCOMPARE(line.attribute("stroke-dasharray"), dashes);
    // attribute() gives an empty string for a missing attribute, so the comparison above cannot
    // tell missing from empty. Without dashes the attribute must not be written at all.
    QCOMPARE(line.hasAttribute("stroke-dasharray"), !dashes.isEmpty());
    QCOMPARE(line.attribute("stroke"), QStringLiteral("#0000ff"));
    QCOMPARE(line.attribute("opacity"), QStringLiteral("0.2"));
    QCOMPARE(line.attribute("stroke-linecap"), QStringLiteral("round"));
}

TAVRIN_TEST_MAIN(TestFlipchartContent)
#include "tst_flipchartcontent.moc"
