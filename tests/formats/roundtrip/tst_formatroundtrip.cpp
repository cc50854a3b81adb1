// Lessons written in each format the program saves and read back by its own reader: every pen,
// shape, text, table, picture and background, drawn as the board's tools draw them. Each XML
// part of the package must pass a strict parser, and each page must look as it did.
#include "common/picturecompare.h"
#include "common/testenvironment.h"
#include "core/settings.h"
#include "formats/iwb/iwbfile.h"
#include "formats/iwb/iwbfixture.h"
#include "formats/smart/smartfile.h"
#include "formats/smart/smartfixture.h"
#include "model/bdocument.h"
#include "model/bimage.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/strokefixture.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "records/pagebackground.h"
#include "records/toolselection.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QDir>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>
#include <memory>

using namespace StrokeFixture;

namespace {
// The part of the page every case draws in.
const QRect kArea(0, 0, 640, 480);

// What one case puts on the page.
using Maker = std::function<void(BPage *, const QString &folder)>;

// A stroke drawn with the pen tool of that kind, press, moves and release as the board sends
// them: a wave across the page.
void drawStroke(BPage *page, int tool, int width, const QColor &colour,
                const QPixmap &texture = QPixmap(), int penStyle = 0)
{
    useParams(width, colour, QColor(), texture, true, penStyle);
    auto *stroke = new BPath(ToolSelection::Tools(tool));
    page->addObject(stroke);
    // Nine corners, x from 80 to 520 in steps of 55 and y alternating between 270 and 130, so the
    // wave stays well inside kArea even with the widest pen used here.
    QVector<QPointF> corners;
    for (int i = 0; i <= 8; ++i)
        corners << QPointF(80 + i * 55, 200 + (i % 2 ? -70 : 70));
    draw(stroke, densePoints(corners));
    release(*page, stroke);
}

// A shape or line of that kind in the rectangle, as the shape tools finish one.
void drawShape(BPage *page, int tool, const QRectF &rect, const QColor &fill = QColor())
{
    useParams(4, QColor(20, 40, 160), fill);
    auto *shape = new BPath(ToolSelection::Tools(tool));
    // A failed QVERIFY returns from this helper only: the running test is marked as failed, but
    // the maker that called the helper carries on.
    QVERIFY(shape->makeShapeOutline(rect));
    shape->finishDrawing();
    page->addObject(shape);
}

// A texture of two near greens: where its squares fall along the stroke is the format's
// choice, the stroke's shape and colour are not.
QPixmap texturePicture()
{
    // Two 8 x 8 squares on the diagonal are lighter than the rest, which makes a small
    // checkerboard.
    QImage texture(16, 16, QImage::Format_ARGB32);
    texture.fill(QColor(30, 150, 60));
    QPainter painter(&texture);
    painter.fillRect(0, 0, 8, 8, QColor(50, 165, 75));
    painter.fillRect(8, 8, 8, 8, QColor(50, 165, 75));
    painter.end();
    return QPixmap::fromImage(texture);
}

// Returns the path of a new photo.png in the folder. The blue rectangle lies off the centre, so a
// picture that came back mirrored or turned would not match.
QString writePicture(const QString &folder)
{
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(QColor(240, 200, 40));
    QPainter painter(&picture);
    painter.fillRect(20, 20, 50, 40, QColor(30, 60, 200));
    painter.end();
    const QString file = QDir(folder).filePath(QStringLiteral("photo.png"));
    picture.save(file, "PNG");
    return file;
}

// Changes a copy of the page's background and sets it back, so whatever the change does not touch
// keeps its value. That is why the gradient and picture cases reset the colour themselves.
void setBackground(BPage *page, const std::function<void(PageBackground &)> &change)
{
    PageBackground background = page->background();
    change(background);
    page->setBackground(background);
}

// What the objects of the page show over white, the page's colour or gradient under them.
QImage pictureOf(BPage *page)
{
    // Has the size of kArea whatever the page holds, so two results can be compared pixel by
    // pixel. What lies outside that area is not seen by the tests.
    QImage image(kArea.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const PageBackground background = page->decodedBackground();
    // As the board lays them: the colour, over it the gradient, over both the picture.
    if (background.color.isValid())
        painter.fillRect(image.rect(), background.color);
    if (background.gradient.type() != QGradient::NoGradient)
        painter.fillRect(image.rect(), QBrush(background.gradient));
    if (!background.pixmap().isNull())
        painter.drawPixmap(QPointF(0, 0), background.pixmap());
    // Source and target are both 640 x 480, so one scene unit becomes one pixel and nothing is
    // scaled.
    page->scene()->render(&painter, QRectF(image.rect()), QRectF(kArea));
    painter.end();
    return image;
}

// The average difference of the two pictures in a channel, over every pixel.
double meanDifference(const QImage &a, const QImage &b)
{
    // Both pictures must have the same size, since the bounds come from the first alone. Alpha is
    // left out. The result runs from 0 to 255: if one pixel in ten is off by 15 in each channel,
    // it is 1.5.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                   + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// Gives a fresh handler for each call, so the one that reads a file shares no object with the one
// that wrote it. A suffix other than the two named gets the native format.
std::unique_ptr<IOPages> handlerFor(const QString &suffix)
{
    if (suffix == QLatin1String("notebook"))
        return std::make_unique<SmartFile>();
    if (suffix == QLatin1String("iwb"))
        return std::make_unique<IwbFile>();
    return std::make_unique<TavrinFile>();
}

// The native format puts a header before its zip package.
constexpr int kNativeHeader = 12;

// Every entry of the saved file's package, by name.
QList<QPair<QString, QByteArray>> packageEntries(const QString &file)
{
    // A file that cannot be opened gives an empty list rather than an error, so callers have to
    // check that they got something. A list of pairs, not a map, keeps entries in the order the
    // reader reports them.
    QList<QPair<QString, QByteArray>> entries;
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly))
        return entries;
    // The reader is handed the device standing at the start of the zip data; the other two formats
    // are read from their first byte.
    if (file.endsWith(QLatin1String(".tavrin")))
        device.seek(kNativeHeader);
    BZipReader package(&device);
    for (const BZipReader::FileInfo &entry : package.entries())
        entries << qMakePair(entry.filePath, package.fileData(entry.filePath));
    return entries;
}

// Why an XML part is not well-formed; empty when it is.
QString xmlFault(const QByteArray &bytes)
{
    // atEnd() also turns true at the first error, so the loop stops there and the line number
    // reported is that of the fault.
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return QString();
    return QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
}
} // namespace

// Lets a Maker travel through the test table and QFETCH. The macro has to stand at global scope,
// hence outside the unnamed namespace above.
Q_DECLARE_METATYPE(Maker)

class TestFormatRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each data row, so every row starts with an empty
    // folder and without the reader of the row before.
    void init();
    void cleanup();

    void pageComesBackAsDrawn_data();
    void pageComesBackAsDrawn();
    void everyPageKeepsItsBackground_data();
    void everyPageKeepsItsBackground();
    void ellipseKeepsItsRadiiOverSaves_data();
    void ellipseKeepsItsRadiiOverSaves();
    void damagedPageKeepsWhatCameBefore_data();
    void damagedPageKeepsWhatCameBefore();

private:
    // Returns null when the reader reports failure. The spy handed out through notices still
    // belongs to the fixture and lasts until the next load() or cleanup(); it is set before
    // reading starts, so it is there even after a failed load.
    std::unique_ptr<BDocument> load(const QString &file, QSignalSpy **notices = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Kept beyond load() because the spy below watches it. Members are destroyed in reverse order,
    // so the spy goes before the reader and the reader before the folder, just as in cleanup().
    std::unique_ptr<IOPages> m_reader;
    std::unique_ptr<QSignalSpy> m_notices;
};

void TestFormatRoundTrip::initTestCase()
{
    // As the program does at start-up: the native reader makes tables through their kind.
    Table::registerObjectKind();
}

void TestFormatRoundTrip::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The settings object is shared by the whole process, so the value is set anew for each row
    // instead of relying on what ran before.
    Settings::instance()->scaleContentForSmart = false;
}

void TestFormatRoundTrip::cleanup()
{
    m_notices.reset();
    m_reader.reset();
    m_dir.reset();
}

std::unique_ptr<BDocument> TestFormatRoundTrip::load(const QString &file, QSignalSpy **notices)
{
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    // The old spy watches the old reader, so it is dropped before that reader is replaced.
    m_notices.reset();
    m_reader = handlerFor(QFileInfo(file).suffix());
    m_reader->setDocument(document.get());
    // Connected before reading begins; notices sent out during the load would otherwise be missed.
    m_notices = std::make_unique<QSignalSpy>(m_reader.get(), &IOPages::loadNotice);
    if (notices)
        *notices = m_notices.get();
    if (!m_reader->load(file, QString(), true))
        return nullptr;
    return document;
}

void TestFormatRoundTrip::pageComesBackAsDrawn_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<Maker>("make");
    // How far the pictures may differ: the mean of every channel, and 4 x 4 blocks apart.
    QTest::addColumn<double>("meanLimit");
    // A 640 x 480 picture holds 19200 blocks of 4 x 4, so a limit of 40 is about 0.2 percent of it
    // and 400 about 2 percent.
    QTest::addColumn<int>("blockLimit");

    // The makers run later, once for each format, when this function has long returned. They must
    // therefore capture none of its locals by reference; what they need arrives as the page and
    // the row's temporary folder.
    const QList<QPair<const char *, Maker>> cases = {
            {"pen",
             [](BPage *page, const QString &) {
                 drawStroke(page, ToolSelection::T_PEN_PEN, 6, QColor(200, 30, 30));
             }},
            {"dotted pen",
             [](BPage *page, const QString &) {
                 drawStroke(page, ToolSelection::T_PEN_DOTTED, 6, QColor(30, 30, 200), QPixmap(),
                            Qt::DotLine);
             }},
            {"highlighter",
             [](BPage *page, const QString &) {
                 // Half transparent: over white the blue channel ends near 127, while a format
                 // that lost the alpha would give 0.
                 drawStroke(page, ToolSelection::T_PEN_HIGHTLIGHTER, 24, QColor(250, 230, 0, 128));
             }},
            {"paint brush",
             [](BPage *page, const QString &) {
                 drawStroke(page, ToolSelection::T_PEN_PAINT_BRUSH, 24, QColor(20, 120, 40));
             }},
            {"chinese brush",
             [](BPage *page, const QString &) {
                 drawStroke(page, ToolSelection::T_PEN_CHINESE_BRUSH, 20, QColor(10, 10, 10));
             }},
            {"texture pen",
             [](BPage *page, const QString &) {
                 drawStroke(page, ToolSelection::T_PEN_TEXTURE, 16, Qt::black, texturePicture());
             }},
            {"magic pen",
             [](BPage *page, const QString &) {
                 drawStroke(page, ToolSelection::T_PEN_MAGIC, 100, Qt::black, texturePicture());
             }},
            {"shapes",
             [](BPage *page, const QString &) {
                 const int tools[] = {
                         ToolSelection::T_SHAPE_CIRCLE,         ToolSelection::T_SHAPE_ELLIPSE,
                         ToolSelection::T_SHAPE_RECTANGLE,      ToolSelection::T_SHAPE_TRIANGLE,
                         ToolSelection::T_SHAPE_RIGHT_TRIANGLE, ToolSelection::T_SHAPE_HEXAGON,
                         ToolSelection::T_SHAPE_PENTAGON,       ToolSelection::T_SHAPE_PENTACLE,
                         ToolSelection::T_SHAPE_PARALLELOGRAM,  ToolSelection::T_SHAPE_TRAPEZOIDAL};
                 int i = 0;
                 for (const int tool : tools) {
                     // Five columns and two rows: i = 7 lands at x = 20 + 2 * 125 = 270 and y = 40
                     // + 200 = 240. The last shape ends at 620, 380, inside kArea. Odd ones are
                     // filled and even ones hollow, so both ways of writing a shape are used.
                     drawShape(page, tool, QRectF(20 + (i % 5) * 125, 40 + (i / 5) * 200, 100, 140),
                               i % 2 ? QColor(250, 180, 180) : QColor());
                     ++i;
                 }
             }},
            {"lines",
             [](BPage *page, const QString &) {
                 const int tools[] = {ToolSelection::T_LINE_LINE, ToolSelection::T_LINE_ARROW,
                                      ToolSelection::T_LINE_DOT};
                 int i = 0;
                 for (const int tool : tools) {
                     // The rows start at y = 60, 200 and 340 and are 90 high, so they do not touch
                     // each other and the last ends at 430.
                     drawShape(page, tool, QRectF(40, 60 + i * 140, 500, 90));
                     ++i;
                 }
             }},
            {"text",
             [](BPage *page, const QString &) {
                 // Size and colour cover one run of the paragraph and bold another, so a format
                 // that keeps a single style for the whole text would show.
                 page->addText(QRectF(60, 80, 400, 120),
                               QStringLiteral("<p><span style=\"font-size:28pt; color:#a02020\">"
                                              "Half of 3,5</span> is <b>1,75</b></p>"));
             }},
            // Text pasted from a word processor carries its line breaks as vertical tabs, which
            // XML cannot hold: the page must still be well-formed.
            {"text with a vertical tab",
             [](BPage *page, const QString &) {
                 // A \x escape swallows every hex digit that follows it, so the next character
                 // must not be one: here it is a space, below it is the s of "second".
                 page->setTitle(QStringLiteral("Week\x0b 3"));
                 page->addText(QRectF(60, 80, 400, 120),
                               QStringLiteral("<p>first line\x0bsecond line</p>"));
             }},
            {"table",
             [](BPage *page, const QString &) {
                 auto *table = new Table;
                 QVector<TableCell *> cells;
                 // Two rows of three cells, each starting where its neighbour ends, cover the page
                 // from 100, 120 to 520, 240.
                 for (int row = 0; row < 2; ++row) {
                     for (int column = 0; column < 3; ++column)
                         cells << new TableCell(
                                 QRectF(100 + column * 140, 120 + row * 60, 140, 60));
                 }
                 table->setCells(cells, false);
                 page->addObject(table);
             }},
            // Grouped objects are written as the format writes them alone.
            {"group",
             [](BPage *page, const QString &) {
                 // A stroke, a filled shape and a table go into one group, because each is a
                 // different kind of object to write.
                 drawStroke(page, ToolSelection::T_PEN_PAINT_BRUSH, 24, QColor(20, 120, 40));
                 drawShape(page, ToolSelection::T_SHAPE_ELLIPSE, QRectF(60, 300, 160, 100),
                           QColor(250, 180, 180));
                 auto *table = new Table;
                 table->setCells({new TableCell(QRectF(300, 320, 120, 50)),
                                  new TableCell(QRectF(420, 320, 120, 50))},
                                 false);
                 page->addObject(table);
                 // The group takes what objectList() returns at this moment, so everything meant
                 // for it has to be on the page already.
                 page->addGroup(page->objectList(false, false));
             }},
            {"picture",
             [](BPage *page, const QString &folder) {
                 // The 120 x 90 picture is placed at twice its size with its proportions kept, so
                 // the saved file has to carry the rectangle as well as the pixels.
                 page->addImage(QRectF(150, 100, 240, 180), writePicture(folder), QString(), false);
             }},
            {"colour background",
             [](BPage *page, const QString &) {
                 setBackground(page, [](PageBackground &background) {
                     background.color = QColor(200, 230, 250);
                 });
                 drawShape(page, ToolSelection::T_SHAPE_RECTANGLE, QRectF(100, 100, 200, 150));
             }},
            {"gradient background",
             [](BPage *page, const QString &) {
                 // Neither this case nor the picture background puts an object on the page; for
                 // them the comparison of the object lists expects both to be empty.
                 setBackground(page, [](PageBackground &background) {
                     // Runs down the full height of the compared area, from white at the top to
                     // blue at y = 480.
                     QLinearGradient gradient(0, 0, 0, 480);
                     gradient.setColorAt(0, QColor(255, 255, 255));
                     gradient.setColorAt(1, QColor(120, 160, 230));
                     // pictureOf() skips an invalid colour, so the gradient is compared without a
                     // page colour under it.
                     background.color = QColor();
                     background.gradient = gradient;
                 });
             }},
            {"picture background",
             [](BPage *page, const QString &) {
                 QImage picture(320, 240, QImage::Format_RGB32);
                 picture.fill(QColor(220, 240, 200));
                 QPainter painter(&picture);
                 painter.fillRect(40, 40, 120, 80, QColor(160, 60, 60));
                 painter.end();
                 // Capturing by reference is fine here, since setBackground() calls the function
                 // before it returns and the picture is still alive.
                 setBackground(page, [&picture](PageBackground &background) {
                     background.color = QColor();
                     background.setPixmap(QPixmap::fromImage(picture));
                 });
             }},
    };
    // The magic pen and the texture pen lay their picture square by square; each reader lays
    // the squares again from the stroke's line, so where one square ends may move a little.
    const QStringList stamped{QStringLiteral("magic pen"), QStringLiteral("texture pen")};
    for (const QString &suffix :
         {QStringLiteral("tavrin"), QStringLiteral("notebook"), QStringLiteral("iwb")}) {
        // Seventeen cases in three formats give 51 rows, with tags such as "notebook, magic pen".
        for (const auto &one : cases) {
            const QString name = QString::fromLatin1(one.first);
            const bool loose = stamped.contains(name);
            const QString tag = suffix + QLatin1String(", ") + name;
            QTest::newRow(qPrintable(tag))
                    << suffix << one.second << (loose ? 3.0 : 1.5) << (loose ? 400 : 40);
        }
    }
}

void TestFormatRoundTrip::pageComesBackAsDrawn()
{
    QFETCH(QString, suffix);
    QFETCH(Maker, make);
    QFETCH(double, meanLimit);
    QFETCH(int, blockLimit);

    BDocument document(BDocument::BoardDocument);
    BPage *page = document.currentPage();
    make(page, m_dir->path());
    // Taken before saving, so a writer that altered the document on the way could not hide it from
    // the comparison.
    const QImage before = pictureOf(page);

    const QString file = m_dir->filePath(QStringLiteral("lesson.") + suffix);
    {
        // The writer lives only in this block and is gone before the file is opened for the
        // checks.
        const std::unique_ptr<IOPages> writer = handlerFor(suffix);
        writer->setDocument(&document);
        QVERIFY2(writer->save(file), qPrintable(writer->saveErrorText()));
    }

    // Each XML part is well-formed, as a strict reader of any other program demands.
    int xmlParts = 0;
    for (const auto &entry : packageEntries(file)) {
        const QString name = entry.first.toLower();
        // Other entries, such as pictures, are skipped. The suffix is tested in lower case, while
        // a failure message shows the name as the package has it.
        if (!name.endsWith(QLatin1String(".xml")) && !name.endsWith(QLatin1String(".svg"))
            && !name.endsWith(QLatin1String(".rdf")))
            continue;
        ++xmlParts;
        const QString fault = xmlFault(entry.second);
        QVERIFY2(fault.isEmpty(), qPrintable(entry.first + QLatin1String(": ") + fault));
    }
    // Without this the loop could pass by checking nothing, for instance when the package could
    // not be read and the list came back empty.
    QVERIFY(xmlParts > 0);

    QSignalSpy *notices = nullptr;
    const std::unique_ptr<BDocument> reread = load(file, &notices);
    QVERIFY(reread);
    QCOMPARE(reread->pageCount(), 1);
    // A notice tells of something that could not be read in full, so a file just written by the
    // program must raise none.
    QCOMPARE(notices->count(), 0);
    BPage *back = reread->page(0);
    // Compares only whether there are objects at all, not how many; the pictures judge the rest.
    // It gives lost objects a message of their own.
    const bool objectsKept
            = back->objectList(false, true).isEmpty() == page->objectList(false, true).isEmpty();
    const QImage after = pictureOf(back);

    // Edges may be smoothed a little differently; shapes, widths and colours may not change.
    const double mean = meanDifference(before, after);
    const int blocks = PictureCompare::differingBlocks(before, after, 64);
    const QString detail
            = QStringLiteral("mean difference %1, %2 blocks differ").arg(mean).arg(blocks);
    QVERIFY2(objectsKept && mean <= meanLimit && blocks <= blockLimit,
             qPrintable(objectsKept ? detail : QStringLiteral("the objects were lost")));
}

void TestFormatRoundTrip::everyPageKeepsItsBackground_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("tavrin") << QStringLiteral("tavrin");
    QTest::newRow("notebook") << QStringLiteral("notebook");
    QTest::newRow("iwb") << QStringLiteral("iwb");
}

// A lesson's pages each with a background of their own: a colour, a picture, a gradient and
// none.
void TestFormatRoundTrip::everyPageKeepsItsBackground()
{
    QFETCH(QString, suffix);
    BDocument document(BDocument::BoardDocument);
    setBackground(document.currentPage(),
                  [](PageBackground &background) { background.color = QColor(250, 220, 200); });
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    // The document already has one page; this and the next two calls bring it to four.
    setBackground(document.addPage(QString(), QStringLiteral("Default")),
                  [&picture](PageBackground &background) {
                      background.color = QColor();
                      background.setPixmap(QPixmap::fromImage(picture));
                  });
    setBackground(document.addPage(QString(), QStringLiteral("Default")),
                  [](PageBackground &background) {
                      // Runs from left to right over the whole width, unlike the gradient in the
                      // other test, so the direction has to be kept as well.
                      QLinearGradient gradient(0, 0, 640, 0);
                      gradient.setColorAt(0, QColor(255, 255, 255));
                      gradient.setColorAt(1, QColor(30, 160, 60));
                      background.color = QColor();
                      background.gradient = gradient;
                  });
    // The page left without a background comes last, right after the gradient, so a reader that
    // carried one page's background over to the next would be caught here.
    document.addPage(QString(), QStringLiteral("Default"));
    // Kept in page order and compared index by index below, so pages that came back in another
    // order fail too.
    QList<QImage> before;
    for (BPage *page : document.pages())
        before << pictureOf(page);

    const QString file = m_dir->filePath(QStringLiteral("backgrounds.") + suffix);
    {
        const std::unique_ptr<IOPages> writer = handlerFor(suffix);
        writer->setDocument(&document);
        QVERIFY2(writer->save(file), qPrintable(writer->saveErrorText()));
    }
    const std::unique_ptr<BDocument> reread = load(file);
    QVERIFY(reread);
    // Checked before the loop, which asks the reread document for as many pages as were pictured.
    QCOMPARE(reread->pageCount(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        const double mean = meanDifference(before.at(i), pictureOf(reread->page(i)));
        QVERIFY2(mean <= 1.5,
                 qPrintable(QStringLiteral("page %1: mean difference %2").arg(i + 1).arg(mean)));
    }
}

void TestFormatRoundTrip::ellipseKeepsItsRadiiOverSaves_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("notebook") << QStringLiteral("notebook");
    QTest::newRow("iwb") << QStringLiteral("iwb");
}

void TestFormatRoundTrip::ellipseKeepsItsRadiiOverSaves()
{
    QFETCH(QString, suffix);
    // Held by pointer because each round replaces it with the document just read.
    auto document = std::make_unique<BDocument>(BDocument::BoardDocument);
    drawShape(document->currentPage(), ToolSelection::T_SHAPE_ELLIPSE, QRectF(100, 100, 100, 60));
    const QString file = m_dir->filePath(QStringLiteral("ellipse.") + suffix);
    // Saved and opened three times over, the outline stays where it was drawn.
    for (int round = 0; round < 3; ++round) {
        // Each round saves what the round before has read, so small shifts add up: 0.2 lost per
        // save is within the limit of 0.5 at first but reaches 0.6 after three.
        const std::unique_ptr<IOPages> writer = handlerFor(suffix);
        writer->setDocument(document.get());
        QVERIFY(writer->save(file));
        document = load(file);
        QVERIFY(document);
        const QList<BObject *> objects = document->page(0)->objectList(false, true);
        QCOMPARE(objects.size(), 1);
        auto *ellipse = dynamic_cast<BPath *>(objects.first());
        QVERIFY(ellipse);
        // The path is in the item's own coordinates. Mapping it through the scene transform gives
        // its place on the page, whether the reader put position and size into the path or into
        // the transform.
        const QRectF outline
                = ellipse->graphicsItem()->sceneTransform().map(ellipse->path()).boundingRect();
        // The ellipse was drawn in a rectangle at 100, 100 of 100 x 60, so its centre is 150, 130.
        // Size and centre may each be off by half a unit.
        QVERIFY2(std::fabs(outline.width() - 100) <= 0.5 && std::fabs(outline.height() - 60) <= 0.5
                         && std::fabs(outline.center().x() - 150) <= 0.5
                         && std::fabs(outline.center().y() - 130) <= 0.5,
                 qPrintable(QStringLiteral("round %1: %2,%3 %4 x %5")
                                    .arg(round)
                                    .arg(outline.x())
                                    .arg(outline.y())
                                    .arg(outline.width())
                                    .arg(outline.height())));
    }
}

void TestFormatRoundTrip::damagedPageKeepsWhatCameBefore_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("tavrin") << QStringLiteral("tavrin");
    QTest::newRow("notebook") << QStringLiteral("notebook");
    QTest::newRow("iwb") << QStringLiteral("iwb");
}

void TestFormatRoundTrip::damagedPageKeepsWhatCameBefore()
{
    QFETCH(QString, suffix);
    // Two rectangles, then an element that names an attribute twice, then one more rectangle.
    const QString objects = QStringLiteral(
            "<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\" fill=\"#ff0000\"/>"
            "<rect x=\"100\" y=\"10\" width=\"50\" height=\"40\" fill=\"#00ff00\"/>"
            "<polyline points=\"0,0 50,50\" stroke-width=\"3\" stroke-width=\"3\"/>"
            "<rect x=\"200\" y=\"10\" width=\"50\" height=\"40\" fill=\"#0000ff\"/>");
    const QString file = m_dir->filePath(QStringLiteral("damaged.") + suffix);
    // The same damage is made in three ways: the native file is saved by its own writer and then
    // altered, the other two packages are put together from text.
    if (suffix == QLatin1String("tavrin")) {
        // A lesson of the program's own, its third object's element given an attribute twice.
        BDocument lesson(BDocument::BoardDocument);
        for (const QColor &colour : {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)}) {
            // The red one starts at x = 255 / 2 = 127 and the other two at 0, one over the other.
            // That does not matter, since the objects are told apart by their fill alone.
            BObject *shape = lesson.currentPage()->addRectangle(
                    QRectF(colour.red() / 2, 10, 50, 40), QString());
            shape->setBrushColor(colour);
            shape->setBrushStyle(Qt::SolidPattern);
        }
        TavrinFile writer;
        writer.setDocument(&lesson);
        QVERIFY(writer.save(file));
        const QList<QPair<QString, QByteArray>> entries = packageEntries(file);
        // The package holds a single entry, so writing pages.xml anew below rebuilds the whole of
        // it.
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().first, QStringLiteral("pages.xml"));
        QByteArray pages = entries.first().second;
        // Starting at -1 makes the first search begin at 0, and each further one begins just after
        // the last hit, so three passes end on the third object.
        int at = -1;
        for (int i = 0; i < 3; ++i)
            at = pages.indexOf("<BObject ", at + 1);
        QVERIFY(at > 0);
        // "<BObject " is 9 characters long, so the text lands where the attributes begin. An
        // attribute given twice is not well-formed XML, so a parser stops at this element, after
        // two whole objects.
        pages.insert(at + 9, "twice=\"1\" twice=\"1\" ");
        // Eleven characters and a zero byte make up the 12 bytes of kNativeHeader.
        QByteArray bytes = QByteArrayLiteral("MTAVRIN0001");
        bytes.append(char(0));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadWrite);
        // The buffer opens at position 0; without the seek the zip data would overwrite the
        // header.
        buffer.seek(bytes.size());
        BZipWriter zip(&buffer);
        zip.addFile(QStringLiteral("pages.xml"), pages);
        // Closing completes the package, so it has to come before the bytes are copied to the
        // file.
        zip.close();
        QFile out(file);
        // Replaces the undamaged lesson saved above under the same name, which is the one load()
        // opens.
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(bytes), bytes.size());
        out.close();
    } else if (suffix == QLatin1String("notebook")) {
        using namespace SmartFixture;
        // Both pages carry the same damage, so the file breaks off twice and the single notice
        // expected below is really put to the test.
        QVERIFY(writePackage(
                file, {{QStringLiteral("imsmanifest.xml"),
                        manifest({{QStringLiteral("Group"),
                                   {QStringLiteral("page0.svg"), QStringLiteral("page1.svg")}}})},
                       {QStringLiteral("page0.svg"), page(objects)},
                       {QStringLiteral("page1.svg"), page(objects)}}));
    } else {
        // This format's content has its drawing elements under the svg prefix. They close
        // themselves, so changing the opening names is enough.
        QString body = objects;
        body.replace(QLatin1String("<rect"), QLatin1String("<svg:rect"))
                .replace(QLatin1String("<polyline"), QLatin1String("<svg:polyline"));
        const QByteArray content = IwbFixture::content(
                QStringLiteral("<svg:svg width=\"800\" height=\"600\"><svg:pageset>"
                               "<svg:page id=\"p1\">%1</svg:page></svg:pageset></svg:svg>")
                        .arg(body));
        QVERIFY(SmartFixture::writePackage(file, {{QStringLiteral("content.xml"), content}}));
    }

    QSignalSpy *notices = nullptr;
    const std::unique_ptr<BDocument> document = load(file, &notices);
    QVERIFY(document);
    // Collected as plain colours, so the checks do not depend on the order of the objects.
    QList<QRgb> fills;
    for (BObject *object : document->page(0)->objectList(false, true))
        fills << object->brush().color().rgb();
    // Exactly two: red and green stood before the damage, while the blue rectangle after it must
    // not appear.
    QCOMPARE(fills.size(), 2);
    QVERIFY(fills.contains(qRgb(255, 0, 0)));
    QVERIFY(fills.contains(qRgb(0, 255, 0)));
    // One message for the whole file, however many of its pages broke off.
    QCOMPARE(notices->count(), 1);
    const QString message = notices->first().first().toString();
    // The file's own name, such as damaged.iwb, has no 1 in it, so that digit has to come from
    // elsewhere in the message.
    QVERIFY2(message.contains(QFileInfo(file).fileName()) && message.contains(QLatin1String("1")),
             qPrintable(message));
}

TAVRIN_TEST_MAIN(TestFormatRoundTrip)
#include "tst_formatroundtrip.moc"
