// Flipchart pages opened into a lesson with their objects: texts, pictures, shapes and lines in
// the flipchart's order and with its ids, page links, animations and media links, and the
// outside input a flipchart may carry (pictures too large, texts naming files, media names
// leaving the import folder).
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "flipchartfixture.h"
#include "formats/flipchart/flipchartconverter.h"
#include "formats/flipchart/prometheanfile.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bobject.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "objects/bsmartanimation.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

#include <memory>

using namespace FlipchartFixture;

namespace {
// Record numbers of the objects start at 300, apart from the pages' own records.
constexpr qint32 kText = 300;
// Steps of ten leave room for the records that belong to an object: number + 1 is its text,
// outline or picture link. Some tests also use + 10 and + 20 for further objects. Those overlap
// the next constant (kPicture + 10 is kShape), so such a test must not use both in one flipchart.
constexpr qint32 kPicture = 310;
constexpr qint32 kShape = 320;
constexpr qint32 kLine = 330;

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; filling it makes the encoded bytes the same on each run.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The start of a PNG file that claims a picture of the size; no pixels follow.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // The chunk's type comes first because the PNG checksum covers type and data, but not the
    // length written before them.
    QByteArray chunk("IHDR");
    // Width and height as four bytes each, highest byte first: 60000 is 0x0000EA60 and becomes 00
    // 00 EA 60.
    for (const quint32 value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.append(char((value >> shift) & 0xFF));
    // 8 bits a channel, RGBA, and the default compression, filter and interlace methods. The
    // explicit length keeps the zero bytes, at which a plain C string would end.
    chunk.append(QByteArray("\x08\x06\x00\x00\x00", 5));
    // The CRC-32 that PNG prescribes, starting with all bits set and inverted at the end. With a
    // wrong sum a reader could reject the header as damaged before it looks at the claimed size.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : chunk) {
        // Eight shifts for each byte. 0u - (crc & 1u) is all ones when the lowest bit is set and
        // zero otherwise, so the polynomial is applied only in the first case.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    QByteArray data("\x89PNG\r\n\x1a\n", 8);
    // 13 is the length of the header data alone, 4 + 4 + 5 bytes, without the type.
    data.append(QByteArray("\x00\x00\x00\x0d", 4)).append(chunk);
    for (int shift = 24; shift >= 0; shift -= 8)
        data.append(char((crc >> shift) & 0xFF));
    // An empty data chunk and the end, so that the header reads as complete.
    data.append(QByteArray("\x00\x00\x00\x00IDAT\x35\xaf\x06\x1e", 12));
    data.append(QByteArray("\x00\x00\x00\x00IEND\xae\x42\x60\x82", 12));
    return data;
}

// Adds a pen 4 wide in blue (0, 0, 200) to the object's records. The list is taken by value, so
// the caller's stays unchanged. With both caps left at 0 the line has plain ends.
QList<Record> withStroke(QList<Record> records, int startCap = 0, int endCap = 0)
{
    records.append(stroke(4, 1, {0, 0, 200, 255}, startCap, endCap));
    return records;
}

// Page 1's text, picture, shape and line, in that drawing order.
QList<Entry> fourObjects(const QString &xhtml)
{
    // Each element names the record that follows it by number + 1. The picture's link record
    // doesn't name a file, so callers must also pass resourceNames() for kPicture + 1 among the
    // document's records. The last argument of placed() counts 0 to 3 and sets the order.
    return {element(kText, 11, placed(40, 50, 300, 80, 0, 0), kText + 1),
            textContent(kText + 1, xhtml, {{QStringLiteral("Hello class"), QPointF(0, 0)}}),
            element(kPicture, 9, placed(400, 60, 64, 48, 0, 1), kPicture + 1),
            linked(kPicture + 1, {}),
            {QStringLiteral("sun.png"), png(64, 48)},
            element(kShape, 7, withStroke(placed(100, 300, 200, 100, 0, 2)), kShape + 1),
            outline(kShape + 1, {{0, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 0}}),
            element(kLine, 3, withStroke(placed(500, 400, 100, 10, 0, 3)), kLine + 1),
            outline(kLine + 1, {{0, 0}, {100, 0}})};
}

QString hello()
{
    return QStringLiteral("<html><body><p style=\"font-size:20pt\">Hello class</p></body></html>");
}
} // namespace

// Writes a flipchart made of fixture pages, loads it with PrometheanFile into a new BDocument, and
// checks the board objects that come out. The tests go through open(), then find an object by page
// index and record number, or walk the page's object list where the order matters. Importer and
// document are renewed for each test and data row, while the target folder and the file counter
// are shared, so each flipchart has an import folder of its own.
class TestFlipchartPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void objectsInOrder();
    void pagesPastTheRecordCopies();
    void pageLinks_data();
    void pageLinks();
    void animations_data();
    void animations();
    void shapeEnds();
    void mediaLinks_data();
    void mediaLinks();
    void textsReadNothingOutside();
    void largePictureLeftOut();
    void gridAroundObjects_data();
    void gridAroundObjects();

private:
    // False when the file can't be written or the import fails. The document's records hold what
    // isn't tied to one page, such as the picture names.
    bool open(const QList<FixturePage> &pages, const QList<Record> &documentRecords = {});
    // Null when the page or the object is missing, which some tests expect. Pages count from 0
    // here, while the fixture pages are numbered from 1.
    BObject *object(int page, qint32 number) const;
    // The folder the last flipchart opened was unpacked into.
    QString rawFolder() const;

    std::unique_ptr<PrometheanFile> m_file;
    std::unique_ptr<BDocument> m_document;
    QString m_folder;
    int m_opened = 0;
};

void TestFlipchartPages::initTestCase()
{
    // Done once, before the first import: animations() expects the objects to carry a
    // BSmartAnimation.
    BSmartAnimation::registerFactory();
    m_folder = TestEnvironment::current()->documentsBase();
}

void TestFlipchartPages::init()
{
    // Page ids depend on the document, so it has to start empty: the tests expect the first page
    // to be "PrometheanPage_0".
    m_file = std::make_unique<PrometheanFile>();
    m_document = std::make_unique<BDocument>(BDocument::BoardDocument);
    // Must come before open(), which loads into this document.
    m_file->setDocument(m_document.get());
}

void TestFlipchartPages::cleanup()
{
    // The importer was given a plain pointer to the document, so it goes first. Left to the
    // members' destructors the order would be the reverse, as m_document is declared last.
    m_file.reset();
    m_document.reset();
}

bool TestFlipchartPages::open(const QList<FixturePage> &pages, const QList<Record> &documentRecords)
{
    // A new name for each call, so the import folder derived from the path holds nothing from an
    // earlier flipchart.
    const QString path = m_folder + QStringLiteral("/lesson%1.flipchart").arg(++m_opened);
    return write(path, flipchart(pages, documentRecords)) && m_file->load(path, QString(), true);
}

QString TestFlipchartPages::rawFolder() const
{
    // Rebuilds the path of the latest open() from the counter without advancing it, so this is of
    // use only after a call to open().
    const QString path = m_folder + QStringLiteral("/lesson%1.flipchart").arg(m_opened);
    // Absolute and without a trailing slash, so that it can be compared with paths as strings.
    return QDir(PrometheanFile::importFolder(path) + QStringLiteral("/raw")).absolutePath();
}

BObject *TestFlipchartPages::object(int page, qint32 number) const
{
    // Object ids join the page's id and the record number: page 1 and 320 give
    // "PrometheanPage_1-320".
    BPage *found = m_document->page(page);
    return found ? found->objectById(found->id() + QLatin1Char('-') + QString::number(number))
                 : nullptr;
}

void TestFlipchartPages::objectsInOrder()
{
    FixturePage first{1};
    first.objects = fourObjects(hello());
    // The second page is empty. The resource names tie the picture's link record, 311, to the file
    // "sun.png".
    QVERIFY(open({first, FixturePage{2}},
                 {resourceNames({{kPicture + 1, QStringLiteral("sun.png")}})}));
    BPage *page = m_document->page(0);
    const QList<BObject *> objects = page->objectList();
    QStringList ids;
    for (const BObject *each : objects)
        ids.append(each->objectId());
    // The border is on the page before any object, so the four objects are at 1 to 4 in the checks
    // below.
    QCOMPARE(ids,
             (QStringList{"PrometheanPage_0_Border", "PrometheanPage_0-300", "PrometheanPage_0-310",
                          "PrometheanPage_0-320", "PrometheanPage_0-330"}));

    auto *text = dynamic_cast<BText *>(objects.at(1));
    QVERIFY(text);
    QVERIFY(text->toPlainText().contains(QStringLiteral("Hello class")));
    QCOMPARE(text->transform().dx(), 40.0);
    QCOMPARE(text->transform().dy(), 50.0);

    auto *picture = dynamic_cast<BImage *>(objects.at(2));
    QVERIFY(picture);
    QCOMPARE(picture->sourcePath(), rawFolder() + QStringLiteral("/sun.png"));

    // The closed outline is a shape filled with the object's brush; the open one a path.
    auto *shape = dynamic_cast<BPath *>(objects.at(3));
    QVERIFY(shape);
    // Colour and width come from withStroke().
    QCOMPARE(shape->pen().color(), QColor(0, 0, 200));
    QCOMPARE(shape->pen().widthF(), 4.0);
    QCOMPARE(shape->transform().dx(), 100.0);
    auto *line = dynamic_cast<BPath *>(objects.at(4));
    QVERIFY(line);
    QCOMPARE(line->brush().style(), Qt::NoBrush);
    // The outline's point (100, 0) lands at (500 + 100, 400): the line is moved to its place but
    // not scaled.
    QCOMPARE(line->transform().map(QPointF(100, 0)), QPointF(600, 400));
}

void TestFlipchartPages::pagesPastTheRecordCopies()
{
    // Enough pages before the last that their records, lists and containers use up the copies
    // written into the raw folder: the last page is read from what the import holds.
    QList<FixturePage> pages;
    // Counts on three copies or more for each page; the 10 extra pages make up for the division's
    // remainder and leave a margin. With a limit of 300, say, 110 pages would ask for 330 copies.
    const int filled = FlipchartConverter::maximumRecordCopies / 3 + 10;
    // Numbers from 1000 up stay clear of the last page's 2 and of the object records from 300 on.
    for (int i = 0; i < filled; ++i)
        pages.append(FixturePage{1000 + i});
    FixturePage last{2};
    last.width = 800;
    last.height = 600;
    last.fillStyle = 25;
    last.direction = 5;
    last.objects = fourObjects(hello());
    pages.append(last);
    QVERIFY(open(pages, {resourceNames({{kPicture + 1, QStringLiteral("sun.png")}})}));
    QCOMPARE(m_document->pageCount(), filled + 1);
    // Both absences show that the limit was reached before these records. Without the checks the
    // last page might have been read from files, and the test would prove nothing about the
    // contents held in memory.
    QVERIFY(!QFileInfo::exists(rawFolder() + QStringLiteral("/21.io")));
    QVERIFY(!QFileInfo::exists(rawFolder() + QStringLiteral("/%1.io").arg(kShape)));

    BPage *page = m_document->page(filled);
    // A size unlike the default fixture pages' shows that the last page's own record was read.
    QCOMPARE(page->pageSize(), QSize(800, 600));
    const QList<BObject *> objects = page->objectList();
    // The border and the four objects.
    QCOMPARE(objects.size(), 5);
    // Fill style 25 with direction 5 gives a radial gradient; the page's background is painted by
    // its border object.
    QCOMPARE(objects.first()->brush().style(), Qt::RadialGradientPattern);
    auto *text = dynamic_cast<BText *>(objects.at(1));
    QVERIFY(text);
    QVERIFY(text->toPlainText().contains(QStringLiteral("Hello class")));
    QCOMPARE(text->transform().dx(), 40.0);
    // The picture itself is a file the page shows.
    auto *picture = dynamic_cast<BImage *>(objects.at(2));
    QVERIFY(picture);
    // Media must be written even after the record copies have run out, because the page refers to
    // the picture by its path.
    QVERIFY(QFileInfo(picture->sourcePath()).isFile());
    auto *shape = dynamic_cast<BPath *>(objects.at(3));
    QVERIFY(shape);
    QCOMPARE(shape->pen().color(), QColor(0, 0, 200));
    QCOMPARE(shape->transform().dx(), 100.0);
}

void TestFlipchartPages::pageLinks_data()
{
    // The value in the action record that says where to go. The rows pair each value with pages
    // where a target exists and pages where it doesn't, among three pages.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("onPage");
    QTest::addColumn<QString>("link");
    QTest::newRow("next from the first")
            << 91 << 0 << "pos://PrometheanPage_0-320,PrometheanPage_1_Border,1";
    // No page follows, so the link stays empty instead of wrapping round to the first page.
    QTest::newRow("next from the last") << 91 << 2 << "";
    // A link to the page it is on is left out as well.
    QTest::newRow("first from the first") << 260 << 0 << "";
    QTest::newRow("first from the last")
            << 260 << 2 << "pos://PrometheanPage_2-320,PrometheanPage_0_Border,1";
    QTest::newRow("last from the first")
            << 261 << 0 << "pos://PrometheanPage_0-320,PrometheanPage_2_Border,1";
    QTest::newRow("previous from the first") << 90 << 0 << "";
    QTest::newRow("previous from the middle")
            << 90 << 1 << "pos://PrometheanPage_1-320,PrometheanPage_0_Border,1";
    // Placed on the middle page, where both neighbours exist, so the empty link is due to the
    // value alone.
    QTest::newRow("other value") << 7 << 1 << "";
}

void TestFlipchartPages::pageLinks()
{
    // Puts one shape with an action on the chosen page. A link names the shape itself, then the
    // border of the target page, which stands for that page.
    QFETCH(int, value);
    QFETCH(int, onPage);
    QFETCH(QString, link);
    QList<FixturePage> pages = {FixturePage{1}, FixturePage{2}, FixturePage{3}};
    // The action has a record number of its own, 340, and refers to the shape by kShape; the link
    // is expected on the shape, not on the action.
    pages[onPage].objects
            = {element(kShape, 7, withStroke(placed(0, 0, 9, 9)), kShape + 1),
               outline(kShape + 1, {{0, 0}, {20, 20}}), action(340, 23, 0, value, kShape)};
    QVERIFY(open(pages));
    BObject *shape = object(onPage, kShape);
    QVERIFY(shape);
    QCOMPARE(shape->hyperlink(), link);
}

void TestFlipchartPages::animations_data()
{
    // Under kind 24 the effect is the same in each row and the action type picks the direction:
    // 338 is left, 339 top left. Under kind 28 the action type picks the effect itself, 4 fading
    // out and 5 fading in.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("actionType");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("direction");
    QTest::newRow("fly out left") << 24 << 338 << int(BSmartAnimation::FlyOut)
                                  << int(BSmartAnimation::Left);
    QTest::newRow("fly out top left")
            << 24 << 339 << int(BSmartAnimation::FlyOut) << int(BSmartAnimation::TopLeft);
    QTest::newRow("fly out bottom right")
            << 24 << 343 << int(BSmartAnimation::FlyOut) << int(BSmartAnimation::BottomRight);
    QTest::newRow("fade out") << 28 << 4 << int(BSmartAnimation::FadeOut)
                              << int(BSmartAnimation::NoDirection);
    QTest::newRow("fade in") << 28 << 5 << int(BSmartAnimation::FadeIn)
                             << int(BSmartAnimation::NoDirection);
    QTest::newRow("flip") << 28 << 16 << int(BSmartAnimation::AxisFlip)
                          << int(BSmartAnimation::MiddleVertical);
}

void TestFlipchartPages::animations()
{
    QFETCH(int, kind);
    QFETCH(int, actionType);
    QFETCH(int, type);
    QFETCH(int, direction);
    FixturePage page{1};
    page.objects = {element(kShape, 7, withStroke(placed(0, 0, 9, 9)), kShape + 1),
                    outline(kShape + 1, {{0, 0}, {20, 20}}),
                    action(340, qint16(kind), actionType, 0, kShape)};
    QVERIFY(open({page}));
    BObject *shape = object(0, kShape);
    QVERIFY(shape);
    // Null both without an animation and with one of another class; either ends the test at the
    // next line.
    auto *animation = dynamic_cast<BSmartAnimation *>(shape->animation());
    QVERIFY(animation);
    QCOMPARE(int(animation->type()), type);
    QCOMPARE(int(animation->direction()), direction);
    // The action records passed in hold no speed or trigger of their own here, and each row
    // expects these same two values.
    QCOMPARE(animation->speed(), BSmartAnimation::Normal);
    QCOMPARE(animation->trigger(), BSmartAnimation::Click);
    QVERIFY(animation->isValid());
}

void TestFlipchartPages::shapeEnds()
{
    FixturePage page{1};
    // Three shapes with the same outline from (0, 0) to (200, 0). Only the ends differ: 2 at both,
    // 1 at the second point, and none. What the paths have beyond the plain one is therefore due
    // to the ends.
    page.objects
            = {element(kShape, 7, withStroke(placed(0, 0, 9, 9), 2, 2), kShape + 1),
               outline(kShape + 1, {{0, 0}, {200, 0}}),
               element(kShape + 10, 7, withStroke(placed(0, 0, 9, 9, 0, 1), 0, 1), kShape + 11),
               outline(kShape + 11, {{0, 0}, {200, 0}}),
               element(kShape + 20, 7, withStroke(placed(0, 0, 9, 9, 0, 2)), kShape + 21),
               outline(kShape + 21, {{0, 0}, {200, 0}})};
    QVERIFY(open({page}));
    auto *arrows = dynamic_cast<BPath *>(object(0, kShape));
    auto *dot = dynamic_cast<BPath *>(object(0, kShape + 10));
    auto *plain = dynamic_cast<BPath *>(object(0, kShape + 20));
    QVERIFY(arrows && dot && plain);
    // Heads of size pen width + 15 reach back from both ends.
    const QRectF heads = arrows->path().boundingRect();
    // With a pen of 4 the head size is 19. The bounds are wide on purpose, so that the exact angle
    // of the heads isn't fixed here.
    QVERIFY2(heads.height() > 10 && heads.height() < 40,
             qPrintable(QString::number(heads.height())));
    QVERIFY(arrows->path().elementCount() > plain->path().elementCount());
    // A dot of twice the pen width on the second point.
    const QRectF withDot = dot->path().boundingRect();
    // The dot is 8 across, so it reaches 4 past the end point at 200.
    QCOMPARE(withDot.right(), 204.0);
    QCOMPARE(withDot.height(), 8.0);
    // A level line has no height, so the heights measured above come from the ends alone.
    QCOMPARE(plain->path().boundingRect().height(), 0.0);
}

void TestFlipchartPages::mediaLinks_data()
{
    // The name the flipchart gives, the entry placed in the container, and how the link must end.
    // An empty entry name means that no file is packed.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("linkEnd");
    // A web address is passed on as it is, without a file in the raw folder.
    QTest::newRow("web") << "http://example.org/a.mp3"
                         << ""
                         << "http://example.org/a.mp3";
    // The file is stored under a record number, 811 + 1, and only the last ending of the given
    // name is kept: "clip.final.mp4" becomes "812.mp4".
    QTest::newRow("video") << "clip.final.mp4"
                           << "812.mp4"
                           << "/raw/812.mp4";
    // Of this name, too, only the ending is used, so the folders in it play no part in the path.
    QTest::newRow("leaving the folder") << "../../x.sh"
                                        << "812.sh"
                                        << "/raw/812.sh";
    // With no file to point at, the shape gets no link, not a broken one.
    QTest::newRow("file missing") << "gone.mp3"
                                  << ""
                                  << "";
}

void TestFlipchartPages::mediaLinks()
{
    QFETCH(QString, fileName);
    QFETCH(QString, stored);
    QFETCH(QString, linkEnd);
    FixturePage page{1};
    page.objects = {element(kShape, 7, withStroke(placed(0, 0, 9, 9)), kShape + 1),
                    outline(kShape + 1, {{0, 0}, {20, 20}})};
    page.objects.append(media(811, kShape, fileName, QStringLiteral("video/mp4")));
    // Leaves the container without a media file for the web address and the missing file.
    if (!stored.isEmpty())
        page.objects.append({stored, QByteArray(64, 'v')});
    QVERIFY(open({page}));
    BObject *shape = object(0, kShape);
    QVERIFY(shape);
    const QString link = shape->hyperlink();
    // Each string ends with the empty string, so endsWith() would accept any link where none is
    // expected; that case needs isEmpty().
    QVERIFY2(linkEnd.isEmpty() ? link.isEmpty() : link.endsWith(linkEnd), qPrintable(link));
    if (link.startsWith(QLatin1String("file:"))) {
        // Always a file directly inside the import's raw folder.
        const QFileInfo target(QUrl(link).toLocalFile());
        QVERIFY(target.isFile());
        // absolutePath() drops the file name, so this holds only for a file directly in the raw
        // folder. Matching the end of the link, as above, would also accept a "raw" folder
        // somewhere else.
        QCOMPARE(target.absolutePath(), rawFolder());
    }
}

void TestFlipchartPages::textsReadNothingOutside()
{
    FixturePage page{1};
    // The first text holds two images, one named by a path on the machine and one carried as data
    // in the text. The second has 4 Mi characters before its markup is counted, which is more than
    // the import takes.
    page.objects = {element(kText, 11, placed(0, 0, 300, 80), kText + 1),
                    textContent(kText + 1,
                                QStringLiteral("<html><body><p>Look <img src=\"/etc/hostname\"/>"
                                               "<img src=\"data:image/png;base64,%1\"/></p>"
                                               "</body></html>")
                                        .arg(QString::fromLatin1(png(2, 2).toBase64())),
                                {{QStringLiteral("Look"), QPointF(0, 0)}}),
                    element(kText + 10, 11, placed(0, 100, 300, 80, 0, 1), kText + 11),
                    textContent(kText + 11,
                                QStringLiteral("<html><body><p>%1</p></body></html>")
                                        .arg(QString(4 * 1024 * 1024, QLatin1Char('x'))),
                                {})};
    // Has to exist before the import starts, or the line about the refused text would be missed.
    LogCapture log;
    QVERIFY(open({page}));
    auto *text = dynamic_cast<BText *>(object(0, kText));
    QVERIFY(text);
    const QString html = text->toHtml();
    // The pair matters: dropping all images would pass this check, and the embedded one below must
    // survive.
    QVERIFY(!html.contains(QStringLiteral("/etc/hostname")));
    QVERIFY(html.contains(QStringLiteral("data:image/png")));
    // The oversized text is refused with a line in the log; the page is read on.
    QVERIFY(!object(0, kText + 10));
    QVERIFY(log.contains(QStringLiteral("too long to import")));
}

void TestFlipchartPages::largePictureLeftOut()
{
    FixturePage page{1};
    // The first file is only 57 bytes long but claims 60000 by 60000 pixels, about 14.4 GB at four
    // bytes each. It has to be refused by its header, before memory is set aside for the pixels.
    page.objects = {element(kPicture, 9, placed(0, 0, 64, 48), kPicture + 1),
                    linked(kPicture + 1, {}),
                    {QStringLiteral("huge.png"), pngHeader(60000, 60000)},
                    element(kPicture + 10, 9, placed(0, 0, 64, 48, 0, 1), kPicture + 11),
                    linked(kPicture + 11, {}),
                    {QStringLiteral("small.png"), png(8, 8)}};
    LogCapture log;
    QVERIFY(open({page}, {resourceNames({{kPicture + 1, QStringLiteral("huge.png")},
                                         {kPicture + 11, QStringLiteral("small.png")}})}));
    QVERIFY(!object(0, kPicture));
    QVERIFY(log.contains(QStringLiteral("too large to import")));
    // The second picture comes after the refused one, so finding it shows that the import carried
    // on with the page.
    QVERIFY(object(0, kPicture + 10));
}

void TestFlipchartPages::gridAroundObjects_data()
{
    QTest::addColumn<int>("onTop");
    QTest::newRow("below") << 0;
    QTest::newRow("above") << 1;
}

void TestFlipchartPages::gridAroundObjects()
{
    QFETCH(int, onTop);
    FixturePage page{1};
    page.grid = true;
    page.onTop = qint8(onTop);
    // Wide spacing keeps the grid to a few lines, each of which is an object in the list.
    page.spacing = 300;
    page.objects = {element(kShape, 7, withStroke(placed(0, 0, 9, 9)), kShape + 1),
                    outline(kShape + 1, {{0, 0}, {20, 20}})};
    QVERIFY(open({page}));
    const QList<BObject *> objects = m_document->page(0)->objectList();
    BObject *shape = object(0, kShape);
    // With just the border and the shape, index 1 would also be the last one and both rows would
    // pass without a grid. More than three objects means that there are at least two grid lines to
    // tell the orders apart.
    QVERIFY(shape && objects.size() > 3);
    // The border first; the shape right after it or after the grid's lines.
    QCOMPARE(objects.indexOf(shape), onTop ? 1 : objects.size() - 1);
}

TAVRIN_TEST_MAIN(TestFlipchartPages)
#include "tst_flipchartpages.moc"
