// Writes the fuzz targets' first inputs, made by the program itself: documents saved with
// and without a password, their page descriptions and packages, and the stream bytes of
// every kind of record field. Usage: tavrin_fuzz_seeds <folder>
#include "common/hostilefiles.h"
#include "common/testenvironment.h"
#include "formats/flipchart/flipchartconverter.h"
#include "formats/flipchart/flipchartfixture.h"
#include "formats/smart/smartfile.h"
#include "formats/smart/smartfixture.h"
#include "formats/svg/svgcodec.h"
#include "model/bdocument.h"
#include "model/bgroup.h"
#include "model/bpage.h"
#include "model/bpath.h"
#include "model/btext.h"
#include "model/eventcontrol.h"
#include "model/instrumentaction.h"
#include "model/texturestamp.h"
#include "notebook/notesstream.h"
#include "objects/bmindmap.h"
#include "objects/bscratchcard.h"
#include "objects/bvote.h"
#include "objects/chart.h"
#include "objects/mindmapnodedata.h"
#include "objects/table.h"
#include "objects/tablecell.h"
#include "onlinesources/dropboxcommon.h"
#include "onlinesources/googledrive.h"
#include "records/pagebackground.h"
#include "records/recordcodec.h"
#include "records/toolselection.h"
#include "storage/documents/chosenlinkfiles.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipreader.h"
#include "storage/zip/bzipwriter.h"

#include <QApplication>
#include <QBuffer>
#include <QConicalGradient>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QUrl>

#include <functional>

namespace {
// Only the lesson-protected document is saved with this password. Code that opens that seed has to
// supply the same text, so a change here has to be matched there.
const QString kPassword = QStringLiteral("fuzz");

// The record codec target's kinds, in its order.
enum Kind { Pen, Brush, Transform, Path, Picture, Color, Rect, Points, Record, Background };

// Folder that receives the seeds. main sets it from the first argument before it calls the
// writers, and the paths are built as g_root, a slash and a subfolder, so an empty value would
// send the files to folders directly under the file system root.
QString g_root;

// Puts one seed at folder/name under g_root, for example votes/answers.xml. The folder is made on
// each call; mkpath also succeeds when the folder is already there, so callers need not prepare it
// or keep to an order.
void write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(g_root + QLatin1Char('/') + folder);
    DocumentFixture::writeBytes(g_root + QLatin1Char('/') + folder + QLatin1Char('/') + name,
                                bytes);
}

// Builds a record seed: one byte that tells the kind, then whatever the callback streams. The byte
// is the position in Kind, so a Pen seed starts with 0, a Path seed with 3 and a Points seed with
// 7. Reordering Kind therefore changes the meaning of seeds already written.
QByteArray streamed(Kind kind, const std::function<void(QDataStream &)> &fill)
{
    QByteArray bytes;
    // No stream version is set, so the bytes follow the default version of the Qt this tool is
    // built with.
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    fill(stream);
    // The cast keeps the kind to a single byte. The stream writes straight into the array, so the
    // array is complete once the callback has returned.
    return char(kind) + bytes;
}

// Streams one value with the operator of its own type and stores it under records. The type is
// deduced from the argument, so callers wrap a gradient in a QBrush or an image in a QPixmap to
// choose the stream form. Nothing checks that the kind fits the type; the caller has to pair them.
template<typename T>
void writeValue(Kind kind, const QString &name, const T &value)
{
    write(QStringLiteral("records"), name, streamed(kind, [&](QDataStream &s) { s << value; }));
}

QImage smallPicture()
{
    QImage picture(16, 12, QImage::Format_ARGB32);
    picture.fill(QColor(20, 160, 90, 200));
    return picture;
}

// Fills the current page with one object of each simple drawing call and a gradient background.
// Both writeDocument and writeNotebook are given this function, so a shape added here appears in
// the native seeds and in the notebook seeds.
void fillShapes(BDocument *document)
{
    BPage *page = document->currentPage();
    page->addLine(QRectF(10, 10, 200, 80));
    page->addRectangle(QRectF(30, 40, 120, 60));
    page->addEllipse(QPointF(200, 200), 40, 25);
    page->addPolygon({{10, 300}, {80, 260}, {140, 330}});
    QPainterPath curve(QPointF(300, 300));
    curve.cubicTo(320, 200, 400, 420, 460, 300);
    page->addShapePath(curve);
    page->addDot(QPointF(500, 100), 6);
    // This is a copy of the page's background. The gradient set on it reaches the page only
    // through the setBackground call at the end.
    PageBackground background = page->background();
    QLinearGradient gradient(0, 0, 0, 400);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(100, 150, 250));
    background.gradient = gradient;
    page->setBackground(background);
}

// A 2 x 2 table with a text in one cell, one chart of each type and a mind-map node.
void fillRichObjects(BDocument *document)
{
    BPage *page = document->currentPage();
    // The constructor call below names no rows or columns, so the size is put into the shared tool
    // selection first. The selection is a singleton and is not set back, so the 2 x 2 size stays
    // in force for the rest of the run. The cell access further down needs at least one cell.
    ToolSelection::instance()->setTableSize(2, 2);
    auto *table = new Table(QPointF(40, 40), QSizeF(), QString());
    page->addObject(table);
    table->cells().at(0)->setTextObject(
            new BText(QRectF(0, 0, 80, 20), QStringLiteral("in a cell"), QString()), true);
    // The loop counts through the enum values from Pie to Area, so it relies on them being
    // consecutive. A chart type placed outside that range would get no seed.
    for (int type = ChartData::Pie; type <= ChartData::Area; ++type) {
        auto *chart = new Chart(QString());
        // Lays the charts out three to a row, 340 apart both ways. A type value of 1 is centred at
        // (540, 300), and a value of 4 at 200 + 340 * 1 = 540 and 300 + 340 * 1 = 640.
        chart->moveCenterTo(200 + 340 * (type % 3), 300 + 340 * (type / 3));
        page->addObject(chart);
        ChartData data;
        data.type = type;
        data.title = QStringLiteral("Chart %1").arg(type);
        data.labels = QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        // One value for each of the three labels. The same values go to each chart type, so the
        // pie gets the negative one too.
        data.values = QList<double>{3, -1.5, 7};
        data.axisTitles = QStringList{QStringLiteral("kg"), QStringLiteral("month")};
        data.pieBorder = type == ChartData::Pie;
        chart->setChartData(data);
    }
    auto *node = new BMindMap(QString());
    auto nodeData = QSharedPointer<MindMapNodeData>::create();
    // The node data repeats the id of the object that carries it, which is why the object is made
    // before its data.
    nodeData->id = node->objectId();
    nodeData->title = QStringLiteral("Topic");
    nodeData->penSize = 2;
    nodeData->penColor = Qt::black;
    nodeData->fillColor = QColor(153, 204, 51);
    nodeData->fontColor = Qt::black;
    node->setNodeData(nodeData);
    node->setMindMapId(QStringLiteral("map1"));
    node->setTransform(QTransform::fromTranslate(700, 80));
    page->addObject(node);
}

// A chart whose record declares 2147483647 labels with nothing after the count, beside a
// stroke: as a page description, a package and a native document.
void writeDamagedChart()
{
    // The chart is first built and described as a sound one. Afterwards only its content attribute
    // is swapped in the text, so the rest of the page description stays exactly as the program
    // writes it.
    BDocument document(BDocument::BoardDocument);
    DocumentFixture::addStroke(document.currentPage(), 4);
    // The fixed id is what the expression further down searches for, so the two texts have to stay
    // the same.
    auto *chart = new Chart(QStringLiteral("damagedChart"));
    document.currentPage()->addObject(chart);
    ChartData data;
    data.labels = QStringList{QStringLiteral("A")};
    data.values = QList<double>{1};
    chart->setChartData(data);
    TavrinFile file;
    file.setDocument(&document);
    QString pages = QString::fromUtf8(file.pageDescription(nullptr));

    QByteArray content;
    {
        QDataStream stream(&content, QIODevice::WriteOnly);
        stream << QColor(Qt::gray) << 0.7 << QStringLiteral("Damaged") << qint32(2147483647);
    }
    // Neither run of characters can pass a closing bracket, so the match stays inside one opening
    // tag and cannot begin in an earlier element.
    const QRegularExpression element(
            QStringLiteral("<BObject [^>]*objectId=\"damagedChart\"[^>]*>"));
    const QRegularExpressionMatch match = element.match(pages);
    // If the description no longer has such an element, the run ends here instead of storing an
    // undamaged chart under the damaged name.
    if (!match.hasMatch())
        qFatal("no chart element in the page description");
    QString changed = match.captured();
    // The space before the name keeps the pattern off attributes whose names merely end in
    // "content". Base64 text has no quotes, angle brackets or backslashes, so it needs no XML
    // escaping and is not taken for a back reference by the replacement.
    changed.replace(QRegularExpression(QStringLiteral(" content=\"[^\"]*\"")),
                    QStringLiteral(" content=\"%1\"").arg(QString::fromLatin1(content.toBase64())));
    // The start and length come from a match on the unchanged text. That is why the edit was made
    // on a separate copy and is put back in one step.
    pages.replace(match.capturedStart(), match.capturedLength(), changed);
    const QByteArray description = pages.toUtf8();
    write(QStringLiteral("pages"), QStringLiteral("damaged-chart.xml"), description);

    // The native header is put together by hand: eleven characters and a zero byte, twelve bytes
    // in all. The zip seed below is cut at the same twelve, so both have to change together.
    QByteArray native = QByteArrayLiteral("MTAVRIN0001");
    native.append(char(0));
    QBuffer buffer(&native);
    buffer.open(QIODevice::ReadWrite);
    // A buffer opened for reading and writing starts at position 0. Without this seek the package
    // would be written over the header instead of after it.
    buffer.seek(native.size());
    BZipWriter writer(&buffer);
    writer.addFile(QStringLiteral("pages.xml"), description);
    writer.close();
    buffer.close();
    write(QStringLiteral("native"), QStringLiteral("damaged-chart.tavrin"), native);
    write(QStringLiteral("zip"), QStringLiteral("damaged-chart.zip"), native.mid(12));
}

// Turns one filled document into up to three seeds. The name "shapes" gives native/shapes.tavrin,
// pages/shapes.xml and zip/shapes.zip; with a password the first two are written and the zip is
// left out. A failed save ends the whole run through qFatal.
void writeDocument(const QString &name, const std::function<void(BDocument *)> &fill,
                   const QString &password = QString())
{
    BDocument document(BDocument::BoardDocument);
    fill(&document);
    TavrinFile file;
    file.setDocument(&document);
    const QString path = g_root + QStringLiteral("/native/") + name + QStringLiteral(".tavrin");
    // The save goes to a path of its own and not through write(), so the folder has to be made
    // here first.
    QDir().mkpath(g_root + QStringLiteral("/native"));
    if (!file.save(path, password))
        qFatal("cannot save %s", qUtf8Printable(path));
    write(QStringLiteral("pages"), name + QStringLiteral(".xml"), file.pageDescription(nullptr));
    if (password.isEmpty()) {
        // The package that follows the twelve bytes of the header.
        write(QStringLiteral("zip"), name + QStringLiteral(".zip"),
              DocumentFixture::readBytes(path).mid(12));
    }
}

// Writes one small file for each record kind and notable variant. Most go through writeValue,
// which adds the kind byte; the points and the background gradient are put together by hand
// because their bytes are not the plain stream form of a single Qt value.
void writeRecords()
{
    writeValue(Pen, QStringLiteral("pen-solid"), QPen(QColor(200, 0, 0), 3));
    QPen dashed(Qt::blue, 2, Qt::CustomDashLine, Qt::RoundCap, Qt::BevelJoin);
    // Dash lengths count in pen widths, as dash and gap in turn. With a width of 2 this draws 8,
    // leaves 4, draws 2 and leaves 4. The list must have an even number of entries to keep its
    // pairs, and the offset of 1.5 uses the same unit, so it shifts the pattern by 3.
    dashed.setDashPattern({4, 2, 1, 2});
    dashed.setDashOffset(1.5);
    writeValue(Pen, QStringLiteral("pen-dashed"), dashed);
    writeValue(Pen, QStringLiteral("pen-gradient"),
               QPen(QBrush(QLinearGradient(0, 0, 10, 10)), 4, Qt::DotLine, Qt::SquareCap));

    writeValue(Brush, QStringLiteral("brush-solid"), QBrush(QColor(1, 2, 3, 4)));
    writeValue(Brush, QStringLiteral("brush-pattern"), QBrush(Qt::green, Qt::DiagCrossPattern));
    // The three stops are given as RGB, HSV and CMYK. A streamed colour carries its own colour
    // model, so this one brush holds three different forms of colour.
    QLinearGradient linear(0, 0, 40, 40);
    linear.setColorAt(0, Qt::red);
    linear.setColorAt(0.5, QColor::fromHsv(120, 200, 100));
    linear.setColorAt(1, QColor::fromCmyk(10, 20, 30, 40));
    writeValue(Brush, QStringLiteral("brush-linear"), QBrush(linear));
    // The focal point (25, 25) differs from the centre (20, 20) but lies about 7 away, inside the
    // radius of 15. Only one stop is set, so the stored stop list has a single entry.
    QRadialGradient radial(20, 20, 15, 25, 25);
    radial.setColorAt(0, QColor::fromHsl(300, 100, 100));
    radial.setSpread(QGradient::ReflectSpread);
    writeValue(Brush, QStringLiteral("brush-radial"), QBrush(radial));
    QConicalGradient conical(20, 20, 45);
    conical.setColorAt(1, QColor::fromRgbF(0.2, 0.4, 0.6).toExtendedRgb());
    writeValue(Brush, QStringLiteral("brush-conical"), QBrush(conical));
    writeValue(Brush, QStringLiteral("brush-texture"), QBrush(smallPicture()));

    // The call made last acts on a point first, so this stretches and then turns. The matrix comes
    // to about 1.732, 1, -0.25 and 0.433, with no two of the four entries equal.
    writeValue(Transform, QStringLiteral("transform-rotate"),
               QTransform().rotate(30).scale(2, 0.5));
    writeValue(Transform, QStringLiteral("transform-move"), QTransform::fromTranslate(100, -40));

    // Two separate outlines in one path: a line and a curve, then after the second move another
    // curve. Qt keeps a quadratic curve as a cubic one, so the path holds 1 + 1 + 3 + 1 + 3 = 9
    // elements.
    QPainterPath path(QPointF(4, 4));
    path.lineTo(40, 12);
    path.cubicTo(10, 30, 30, 44, 8, 40);
    path.moveTo(50, 50);
    path.quadTo(60, 70, 80, 50);
    writeValue(Path, QStringLiteral("path-curves"), path);
    QPainterPath rect;
    rect.addRect(5, 5, 30, 20);
    rect.setFillRule(Qt::WindingFill);
    writeValue(Path, QStringLiteral("path-rect"), rect);
    writeValue(Path, QStringLiteral("path-empty"), QPainterPath());

    writeValue(Picture, QStringLiteral("picture"), QPixmap::fromImage(smallPicture()));
    writeValue(Color, QStringLiteral("color-rgb"), QColor(10, 20, 30, 40));
    // 359 is the largest hue that fromHsv accepts.
    writeValue(Color, QStringLiteral("color-hsv"), QColor::fromHsv(359, 10, 20));
    // The components 1.5 and -0.2 lie outside the usual range of 0 to 1. An extended RGB colour
    // can hold them, while an ordinary one cannot.
    writeValue(Color, QStringLiteral("color-extended"),
               QColor::fromRgbF(0.5, 1.5, -0.2).toExtendedRgb());
    writeValue(Rect, QStringLiteral("rect"), QRectF(10, 20, 300, 200));
    // The points are a count followed by that many pairs, so the 3 has to agree with the number of
    // points streamed after it. The count is written as qint32 to fix its size at four bytes.
    write(QStringLiteral("records"), QStringLiteral("points"), streamed(Points, [](QDataStream &s) {
              s << qint32(3) << QPointF(1, 2) << QPointF(30, 40) << QPointF(50, 10);
          }));

    BDocument document(BDocument::BoardDocument);
    BObject *stroke = DocumentFixture::addStroke(document.currentPage(), 1);
    writeValue(Record, QStringLiteral("record-stroke"), stroke->properties(1));

    PageBackground background;
    QRadialGradient backdrop(100, 100, 80);
    backdrop.setColorAt(0, Qt::yellow);
    backdrop.setColorAt(1, Qt::darkGreen);
    background.gradient = backdrop;
    // The property holds the gradient as base64 text. It is decoded again so that the seed has raw
    // stream bytes like the other records, with the kind byte put in front by hand, as streamed()
    // does elsewhere.
    const QString gradientText
            = background.toProperties().value(QStringLiteral("backgroundGradient"));
    write(QStringLiteral("records"), QStringLiteral("background-gradient"),
          char(Background) + QByteArray::fromBase64(gradientText.toLatin1()));
}

// The poll behind both the vote seeds and the vote object in a document: one question with two
// choices and one with none. It is returned by value, so the answers that writeVotes adds do not
// show up in the document's vote.
Vote classPoll()
{
    Vote vote;
    vote.setVoteName(QStringLiteral("Quiz"));
    vote.setTimeout(60);
    vote.setQuestion(QStringLiteral("Colour?"), {QStringLiteral("red"), QStringLiteral("blue")});
    vote.setQuestion(QStringLiteral("Why?"), {});
    return vote;
}

// Vote definitions: questions only, with peers' answers, and one cut off in the middle.
void writeVotes()
{
    // The first file is written before answers are added. The same vote is then extended, so the
    // answered version has the same questions, name and timeout.
    Vote vote = classPoll();
    write(QStringLiteral("votes"), QStringLiteral("questions.xml"), vote.toXml(false).toUtf8());
    vote.addPeerAnswer(QStringLiteral("p1"), QStringLiteral("Ana"),
                       {QStringLiteral("red"), QStringLiteral("it is warm")},
                       QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC), false);
    // This peer has an empty name and gives one answer although the poll has two questions,
    // whereas the first peer answers both in order.
    vote.addPeerAnswer(QStringLiteral("p2"), QString(), {QStringLiteral("blue")},
                       QDateTime(QDate(2024, 3, 1), QTime(12, 5), Qt::UTC), false);
    const QByteArray answered = vote.toXml(true).toUtf8();
    write(QStringLiteral("votes"), QStringLiteral("answers.xml"), answered);
    // Half of the bytes, rounded down, so 601 bytes would leave 300. The text stops before the
    // root element is closed, which makes it invalid XML.
    write(QStringLiteral("votes"), QStringLiteral("malformed.xml"),
          answered.left(answered.size() / 2));
}

// An empty notebook, notes records of each kind the notebook reads, and a stream of more records
// than it keeps.
void writeNotes()
{
    BDocument document(BDocument::BoardDocument);
    BObject *stroke = DocumentFixture::addStroke(document.currentPage(), 2);
    BObject *text = document.currentPage()->addText(QRectF(10, 10, 120, 40),
                                                    QStringLiteral("<p>notes</p>"), QString());
    // The first two records come from real objects and carry what these objects store. The third
    // is written by hand with just a type and an id, so it is an image record without a picture.
    BPropertiesList records{stroke->properties(),
                            text->properties(),
                            {{QStringLiteral("objectType"), QStringLiteral("T_IMAGE")},
                             {QStringLiteral("objectId"), QStringLiteral("anchor")}}};
    write(QStringLiteral("notes"), QStringLiteral("empty"), NotesStream::encode({}));
    write(QStringLiteral("notes"), QStringLiteral("notebook"), NotesStream::encode(records));
    BPropertiesList many;
    for (int i = 0; i < NotesStream::MaxRecords + 10; ++i)
        many.append({{QStringLiteral("objectType"), QStringLiteral("T_TEXT")}});
    write(QStringLiteral("notes"), QStringLiteral("many"), NotesStream::encode(many));
}

// Flipcharts as the format lays them out: plain pages, pages with dot and slanted grids, a
// page list that names a page twice, and pages with texts, pictures, shapes, lines, media and
// actions.
void writeFlipcharts()
{
    using namespace FlipchartFixture;
    write(QStringLiteral("flipchart"), QStringLiteral("pages.flipchart"), pages(3));
    FixturePage dots{1};
    dots.grid = true;
    dots.pattern = 6;
    dots.spacing = 40;
    FixturePage slanted{2};
    slanted.grid = true;
    slanted.onTop = 1;
    slanted.pattern = 4;
    slanted.angleMode = 2;
    slanted.fillStyle = 25;
    slanted.direction = 5;
    write(QStringLiteral("flipchart"), QStringLiteral("grids.flipchart"),
          flipchart({dots, slanted}));
    // The page list names page 1 twice while the container has a single entry for it, 1.fpg. Both
    // places in the list therefore lead to the same page data.
    write(QStringLiteral("flipchart"), QStringLiteral("twice.flipchart"),
          container({{QStringLiteral("100.io"), objectFile(1, {})},
                     {QStringLiteral("101.in"), pageList({1, 1})},
                     {QStringLiteral("1.fpg"), pageContainer(FixturePage{1})}}));

    QImage picture(6, 4, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name from which Qt could tell it.
    picture.save(&buffer, "PNG");
    const QList<FlipchartFixture::Record> pen = stroke(5, 2, {0, 0, 200, 255}, 2, 1);
    FixturePage objects{1};
    // Numbers tie these entries together and have to be changed in pairs. The last argument of an
    // element is the number of its content, as 300 and 301 for the text, and the last argument of
    // an action is the number of an element, as 340 pointing at 320. The picture is bound by name:
    // 311 is mapped to sun.png in the resource names passed to flipchart() below.
    objects.objects
            = {element(300, 11, placed(10, 20, 200, 40, 0, 0), 301),
               textContent(301,
                           QStringLiteral("<html><body style=\"font-size:14pt\"><p style=\""
                                          "font-family:'Comic Sans MS'; font-weight:700\">One two "
                                          "three</p></body></html>"),
                           {{QStringLiteral("One two"), QPointF(0, 0)},
                            {QStringLiteral("three"), QPointF(0, 20)}}),
               element(310, 9, placed(300, 20, 60, 40, 0, 1), 311),
               linked(311, {}),
               {QStringLiteral("sun.png"), png},
               element(320, 7, placed(10, 200, 100, 50, 0, 2) + pen, 321),
               outline(321, {{0, 0}, {100, 0}, {100, 50}}),
               element(330, 3, placed(10, 300, 100, 5, 1, 0) + pen, 331),
               outline(331, {{0, 0}, {100, 0}}),
               action(340, 23, 0, 91, 320),
               action(350, 24, 338, 0, 310),
               action(360, 28, 15, 0, 300)};
    objects.objects.append(
            media(370, 320, QStringLiteral("clip.final.mp4"), QStringLiteral("video/mp4")));
    // Sixty-four filler bytes stand where the video would be, so the entry exists but holds
    // nothing that can be played.
    objects.objects.append({QStringLiteral("371.mp4"), QByteArray(64, 'v')});
    FixturePage second{2};
    second.grid = true;
    second.pattern = 3;
    write(QStringLiteral("flipchart"), QStringLiteral("objects.flipchart"),
          flipchart({objects, second}, {resourceNames({{311, QStringLiteral("sun.png")}})}));
}

// SMART Notebook packages as the format writes them, with each page also on its own.
void writeNotebook(const QString &name, const std::function<void(BDocument *)> &fill)
{
    BDocument document(BDocument::BoardDocument);
    fill(&document);
    const QString folder = g_root + QStringLiteral("/smart");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".notebook");
    SmartFile file;
    file.setDocument(&document);
    // A notebook that cannot be saved gives no page seeds, and the run goes on with the next one.
    // This differs from writeDocument, which ends the run.
    if (!file.save(path))
        return;
    // The pages are taken from the saved package, so each page seed has the same bytes as the page
    // inside its notebook. An entry page0.svg of "lesson" is stored as lesson-page0.svg, which
    // keeps the pages of different notebooks apart.
    BZipReader package(path);
    for (const BZipReader::FileInfo &entry : package.entries()) {
        if (entry.filePath.endsWith(QLatin1String(".svg")))
            write(QStringLiteral("smart"), name + QLatin1Char('-') + entry.filePath,
                  package.fileData(entry.filePath));
    }
}

// The first notebooks are built as documents and saved by writeNotebook, so they show what the
// program itself writes. The files after them are SVG text written by hand, for forms that come
// from other programs.
void writeNotebooks()
{
    writeNotebook(QStringLiteral("lesson"), DocumentFixture::fillDocument);
    writeNotebook(QStringLiteral("shapes"), fillShapes);
    writeNotebook(QStringLiteral("instruments"), [](BDocument *document) {
        BPage *page = document->currentPage();
        page->eventControl().addAction(new ShowRulerTool(150, 51), EventControl::PageEnter);
        page->eventControl().addAction(new HideRulerTool, EventControl::PageExit);
        page->showShadeAt(QRect(10, 20, 100, 200));
        // The two shapes are put on the page first and then gathered into the group. The result is
        // checked because no group may come back, and then the lock and the link are left out.
        BObject *group = page->addGroup({page->addRectangle(QRectF(10, 10, 40, 30)),
                                         page->addEllipse(QPointF(90, 40), 20, 10)});
        if (group) {
            group->setLocked(true);
            group->setHyperlink(QStringLiteral("pidx://0"));
        }
        // addPicture takes a path, so the picture is first written into the temporary folder of
        // the test environment. That environment is the one main creates, and it has to exist by
        // now.
        const QString picture = TestEnvironment::current()->tempBase() + QStringLiteral("/cat.png");
        DocumentFixture::writePicture(picture, QColor(30, 60, 90), QSize(24, 16));
        DocumentFixture::addPicture(page, picture);
        document->addPage(QString(), QStringLiteral("Second"));
    });
    // One page for each kind of background.
    writeNotebook(QStringLiteral("backgrounds"), [](BDocument *document) {
        PageBackground colour;
        colour.color = QColor(200, 230, 255);
        document->currentPage()->setBackground(colour);
        PageBackground hatch;
        SmartFile::applyHatchPattern(hatch, QStringLiteral("#000000"), QStringLiteral("#ffffff"),
                                     QStringLiteral("1"));
        document->addPage(QString(), QString())->setBackground(hatch);
        PageBackground picture;
        QImage tile(12, 8, QImage::Format_ARGB32);
        tile.fill(QColor(10, 120, 40));
        picture.setPixmap(QPixmap::fromImage(tile));
        document->addPage(QString(), QString())->setBackground(picture);
        PageBackground gradient;
        QLinearGradient linear(0, 0, 100, 0);
        linear.setColorAt(0, Qt::red);
        linear.setColorAt(1, Qt::blue);
        gradient.gradient = linear;
        document->addPage(QString(), QString())->setBackground(gradient);
    });
    writeNotebook(QStringLiteral("fancypens"), [](BDocument *document) {
        BPage *page = document->currentPage();
        const QList<int> kinds = {ToolSelection::T_PEN_MAGIC, ToolSelection::T_PEN_FANCY};
        for (int i = 0; i < kinds.size(); ++i) {
            // addPath returns a general object, and the cast gives access to the pen settings. A
            // stroke that is not a BPath is passed over. The second stroke lies 50 lower, from
            // (10, 60) to (120, 90).
            auto *pen = dynamic_cast<BPath *>(
                    page->addPath({{10.0, 10.0 + 50 * i}, {120.0, 40.0 + 50 * i}}));
            if (!pen)
                continue;
            pen->setObjectType(kinds.at(i));
            pen->setPenWidthF(10);
            QImage ink(6, 6, QImage::Format_ARGB32);
            ink.fill(Qt::magenta);
            // Both strokes get one stamp made from a picture and one made from a pen, so the two
            // forms of stamp are saved for either pen kind.
            pen->addTextureStamp(TextureStamp(QPixmap::fromImage(ink)));
            pen->addTextureStamp(TextureStamp(QPen(Qt::green, 13)));
        }
        // A texture stroke, whose texture fills its band.
        QImage grain(8, 8, QImage::Format_ARGB32);
        grain.fill(Qt::darkGreen);
        SmartFixture::addTextureStroke(page, QPointF(10, 150), QPointF(120, 190), 10, grain);
    });
    writeNotebook(QStringLiteral("tables"), [](BDocument *document) {
        BPage *page = document->currentPage();
        auto *table = new Table;
        QVector<TableCell *> cells;
        // Builds two rows of two cells, each 80 by 30, starting at (100, 100). Cell 3 is in column
        // 1 and row 1, so its corner is at (180, 130).
        for (int i = 0; i < 4; ++i)
            cells << new TableCell(QRectF(100 + 80 * (i % 2), 100 + 30 * (i / 2), 80, 30));
        cells.at(1)->shadeCell();
        cells.at(2)->setBrush(QBrush(QColor(250, 240, 120)));
        BObject *text = page->addText(cells.at(0)->rect(), QStringLiteral("<p>half</p>"));
        // addText has placed the text on the page. It is taken off again before the cell receives
        // it, so that it does not belong to the page and the cell at once.
        page->takeObject(text);
        cells.at(0)->setTextObject(text, false);
        table->setCells(cells, false);
        page->addObject(table);
    });
    // A lesson that leaves and comes back whole: an arrow line, a turned table, a see-through
    // textured stroke and a worksheet linked to a rectangle, packed among the attachments.
    writeNotebook(QStringLiteral("roundtrip"), [](BDocument *document) {
        BPage *page = document->currentPage();
        if (auto *arrow = dynamic_cast<BPath *>(page->addPath({{20.0, 300.0}, {200.0, 300.0}}))) {
            arrow->setPenWidthF(4);
            // The markers are worked into the outline of the path itself. The 4 given here repeats
            // the pen width set above, so the two should change together.
            arrow->setPath(SmartFile::withMarkers(arrow->path(), 4, QStringLiteral("Circle"),
                                                  QStringLiteral("ArrowEnd")),
                           false);
        }
        auto *table = new Table;
        table->setCells(
                {new TableCell(QRectF(300, 100, 80, 30)), new TableCell(QRectF(380, 100, 80, 30))},
                false);
        // Turns the table by 30 degrees about its own middle. The two cells reach from 300 to 460
        // across and from 100 to 130 down, so the middle is (380, 115); moving there, turning and
        // moving back leaves that point in place.
        table->setTransform(QTransform().translate(380, 115).rotate(30).translate(-380, -115));
        table->setOpacity(0.8);
        page->addObject(table);
        if (auto *stroke = dynamic_cast<BPath *>(page->addPath({{20.0, 400.0}, {220.0, 450.0}}))) {
            stroke->setObjectType(ToolSelection::T_PEN_TEXTURE);
            stroke->setPenWidthF(12);
            QImage texture(8, 8, QImage::Format_ARGB32);
            texture.fill(Qt::darkGreen);
            stroke->pattern() = QPixmap::fromImage(texture);
            stroke->setOpacity(0.5);
        }
        const QString sheet
                = TestEnvironment::current()->tempBase() + QStringLiteral("/worksheet.pdf");
        QFile file(sheet);
        if (file.open(QIODevice::WriteOnly))
            file.write("%PDF-1.4 worksheet");
        // Closing flushes the bytes to disk. The notebook is saved after this function returns, so
        // the worksheet is complete by then.
        file.close();
        const QString link = QUrl::fromLocalFile(sheet).toString();
        // The link is noted before the save and is the same string that the rectangle gets below,
        // so the two agree character for character.
        ChosenLinkFiles::noteLink(link);
        if (BObject *linked = page->addRectangle(QRectF(500, 300, 100, 60)))
            linked->setHyperlink(link);
    });
    // The line ends other programs write, on a bare page.
    write(QStringLiteral("smart"), QStringLiteral("markers-page.svg"),
          SmartFixture::page(QStringLiteral(
                  "<line x1=\"10\" y1=\"10\" x2=\"90\" y2=\"10\" stroke-width=\"3\" "
                  "marker-start=\"url(#ArrowStart)\" marker-end=\"url(#Diamond)\"/>"
                  "<path d=\"M10,50 L90,50 L90,90\" stroke-width=\"2.5\" "
                  "marker-start=\"Square\" marker-end=\"Circle ArrowEnd\"/>"
                  "<g class=\"table\" transform=\"rotate(30,150,115)\" opacity=\"0.5\">"
                  "<st_tableset stroke=\"#000000\"/><svg class=\"cell\" x=\"100\" y=\"100\" "
                  "width=\"100\" height=\"30\"><st_cellset st_cellfill=\"none\"/></svg></g>"
                  "<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\" "
                  "shortcut=\"file://attachments/worksheet.pdf\"/>")));
    // The background forms other programs write: a picture pattern placed by a rect's fill
    // and a page canvas of the largest size the header lets through.
    const QString pattern = QStringLiteral(
            "<?xml version=\"1.0\"?><svg xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "width=\"%1\" height=\"%1\"><title>p</title><defs><pattern id=\"p\">"
            "<image x=\"0\" y=\"0\" width=\"100\" height=\"50\" xlink:href=\"data:;base64,"
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU"
            "5ErkJggg==\"/>"
            "</pattern><pattern id=\"h\" st_hbstyle=\"2\" st_hbfgcolor=\"#ff0000\" "
            "st_hbbkcolor=\"#ffffff\"/></defs><rect x=\"10\" y=\"20\" fill=\"url(#p)\"/>"
            "<rect style=\"fill:url(#h)\"/><g class=\"foreground\"/></svg>");
    // The size mark occurs twice in the text, as width and as height, and one arg() call fills
    // both, so this page is 800 by 800. The huge canvas below uses the same text and differs only
    // in that number.
    write(QStringLiteral("smart"), QStringLiteral("pattern-page.svg"), pattern.arg(800).toUtf8());
    write(QStringLiteral("smart"), QStringLiteral("drawn-inks-page.svg"),
          SmartFixture::page(QStringLiteral(
                  "<g class=\"fancypen\" pentype=\"2\" stroke-width=\"12\" points=\"0,0 40,40\">"
                  "<g class=\"penink\"><path d=\"M0,0 L12,0 L12,12 Z\" fill=\"#0000ff\"/></g>"
                  "<g class=\"metafile\"><rect width=\"12\" height=\"12\" fill=\"#00ff00\"/>"
                  "</g></g>")));
    write(QStringLiteral("smart"), QStringLiteral("huge-canvas-page.svg"),
          pattern.arg(100000).toUtf8());
}
// Token files as the program writes them, and one of an older program with its token in the
// clear.
void writeTokenFiles()
{
    // One file for each state from 0 to 2, all with an empty token and secret, so the state is the
    // one value that differs between them.
    for (int state = 0; state <= 2; ++state)
        write(QStringLiteral("tokens"), QStringLiteral("dropbox-state%1.token").arg(state),
              DropBoxCommon::tokenFileData(QString(), QString(), state));
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    // The field order is part of the format: token, secret, then the state as a four-byte integer.
    // qCompress puts the unpacked length in four bytes before the zlib stream, so the file needs
    // no separate length field.
    out << QStringLiteral("token") << QStringLiteral("secret") << qint32(2);
    write(QStringLiteral("tokens"), QStringLiteral("dropbox-older.token"), qCompress(payload));
    GoogleDriveToken google;
    google.status = 2;
    google.expiry = QTime(10, 30);
    write(QStringLiteral("tokens"), QStringLiteral("googledrive-signed-in.token"),
          PellamGoogleDrive::GoogleDrive::tokenFileData(google));
    write(QStringLiteral("tokens"), QStringLiteral("googledrive-signed-out.token"),
          PellamGoogleDrive::GoogleDrive::tokenFileData(GoogleDriveToken()));
}

// Lessons from elsewhere built to leak a file of this computer into a save or to cost minutes:
// links to local files, groups nested past the limit, more styled runs in a text and more
// objects on a page than are kept, many media entries of one name and numbers past what an
// int holds. Each shape goes just past its limit, so that a run stays short: as IWB packages
// and bare content, and as SVG.
void writeHostileLessons()
{
    // The IWB frame and the SVG frame below each have one place for the page body. Bodies are
    // written once with the svg: prefix and reused in both frames.
    const QString page = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<iwb xmlns:iwb=\"http://www.becta.org.uk/iwb\" "
            "xmlns:svg=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.0\"><svg:svg width=\"800\" "
            "height=\"600\"><svg:pageset><svg:page id=\"p1\">%1</svg:page></svg:pageset></svg:svg>"
            "</iwb>");
    const QString svg = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"800\" height=\"600\">%1</svg>");
    const QString rect = QStringLiteral("<svg:rect x=\"1\" y=\"1\" width=\"2\" height=\"2\"/>");
    // Packs a body as content.xml, followed by the media entries in the order given, duplicates
    // included. It captures the frame by reference, so it must not outlive this function.
    const auto package = [&page](const QString &name, const QString &body,
                                 const QList<QPair<QString, QByteArray>> &media = {}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        BZipWriter writer(&buffer);
        writer.addFile(QStringLiteral("content.xml"), page.arg(body).toUtf8());
        for (const auto &entry : media)
            writer.addFile(entry.first, entry.second);
        // A zip's directory comes after its entries, so the writer is closed before the buffer,
        // and both before the bytes are stored.
        writer.close();
        buffer.close();
        write(QStringLiteral("iwb"), name + QStringLiteral(".iwb"), bytes);
    };
    // Writes one body twice: with its prefixes as IWB content, and without them as plain SVG.
    // There <svg:rect becomes <rect, which still names an SVG element because that frame declares
    // SVG as its default namespace. Each "svg:" in the body is removed, so a body should not use
    // those characters in its text.
    const auto bare = [&](const QString &name, const QString &body) {
        write(QStringLiteral("iwb"), name + QStringLiteral(".xml"), page.arg(body).toUtf8());
        QString plain = body;
        plain.replace(QStringLiteral("svg:"), QString());
        write(QStringLiteral("svg"), name + QStringLiteral(".svg"), svg.arg(plain).toUtf8());
    };

    const QString link = QStringLiteral("<svg:rect id=\"%1\" x=\"10\" y=\"10\" width=\"20\" "
                                        "height=\"20\" linked-resource=\"%2\"/>");
    // The same local file is named in several ways: by URL, by URL with the scheme in capitals, by
    // absolute path, by a relative path that climbs out of its folder, and as the source of an
    // image. URL schemes ignore case, so the first two mean the same place.
    bare(QStringLiteral("local-links"),
         link.arg(QStringLiteral("r1"), QStringLiteral("file:///etc/passwd"))
                 + link.arg(QStringLiteral("r2"), QStringLiteral("FILE:///etc/passwd"))
                 + link.arg(QStringLiteral("r3"), QStringLiteral("/etc/passwd"))
                 + link.arg(QStringLiteral("r4"), QStringLiteral("../../../../etc/passwd"))
                 + QStringLiteral("<svg:image id=\"i1\" x=\"0\" y=\"0\" width=\"4\" height=\"4\" "
                                  "xlink:href=\"file:///etc/passwd\"/>"));

    // The depth follows the codec's constant, so the seed stays 16 levels past the limit when that
    // changes. The rectangle sits at the innermost level, and as many groups are closed as opened,
    // so the XML itself is well formed.
    const int depth = SvgCodec::kMostGroupDepth + 16;
    const QString nested = QStringLiteral("<svg:group>").repeated(depth) + rect
                           + QStringLiteral("</svg:group>").repeated(depth);
    bare(QStringLiteral("nested-groups"), nested);
    package(QStringLiteral("nested-groups"), nested);
    bare(QStringLiteral("nested-style-groups"),
         QStringLiteral("<svg:g fill=\"red\">").repeated(depth) + rect
                 + QStringLiteral("</svg:g>").repeated(depth));

    // Fifty runs more than the codec's limit, each with a single letter, so the number of runs
    // passes the bound while the text stays short.
    const QString runs = QStringLiteral("<svg:text x=\"5\" y=\"5\">")
                         + QStringLiteral("<svg:tspan font-weight=\"bold\">a</svg:tspan>")
                                   .repeated(SvgCodec::kMostRunsPerText + 50)
                         + QStringLiteral("</svg:text>");
    package(QStringLiteral("text-runs"), runs);

    package(QStringLiteral("rectangles"), rect.repeated(SvgCodec::kMostObjectsPerPage + 10));

    QList<QPair<QString, QByteArray>> media;
    QString pictures;
    for (int i = 0; i < 40; ++i) {
        // The paths differ, from m0/a.png to m39/a.png, but the file name is the same in each.
        // Code that kept only the last part of the path would see forty files of one name. The
        // single byte inside is not a picture.
        media.append({QStringLiteral("m%1/a.png").arg(i), QByteArray("x")});
        pictures += QStringLiteral("<svg:image x=\"0\" y=\"0\" width=\"4\" height=\"4\" "
                                   "xlink:href=\"m%1/a.png\"/>")
                            .arg(i);
    }
    package(QStringLiteral("same-named-media"), pictures, media);

    // The values pass different limits: 1e30 is far beyond an int, 1e300 fits a double but not a
    // float, and 1e38 is still below the largest float of about 3.4e38. The words nan and inf are
    // there because number parsers may accept them as values.
    bare(QStringLiteral("huge-numbers"),
         QStringLiteral("<svg:text x=\"1e30\" y=\"-1e30\" font-size=\"1e30\"><svg:tspan "
                        "font-size=\"-1e30px\" x=\"1e300\" y=\"nan\">a</svg:tspan></svg:text>"
                        "<svg:rect x=\"1e30\" y=\"1\" width=\"1e30\" height=\"inf\" "
                        "stroke-width=\"1e30\"/><svg:circle cx=\"1\" cy=\"1\" r=\"1e38\"/>"));
    // Every form of transform a page may carry, one after the other and as lists.
    bare(QStringLiteral("transforms"),
         QStringLiteral("<svg:rect x=\"10\" y=\"10\" width=\"40\" height=\"20\" "
                        "transform=\"rotate(20 30 20)\"/><svg:rect width=\"5\" height=\"5\" "
                        "transform=\"matrix(0.9 0.4 -0.4 0.9 5 -3) skewX(30),skewY(-1e30)\"/>"
                        "<svg:circle r=\"4\" transform=\"translate(7)scale(2 -3)rotate(1e1-5\"/>"));
}

// The readers' own hostile shapes, each just past the limit that bounds it so that a run stays
// short: pens of wide inks, a nested package named many times, one page named many times,
// pages missing from the package, long runs of blanks and letters, flipchart entries that
// unpack past their caps, and notes past the text a notebook takes, with a deep table and a
// link to a local file.
void writeHostileReaders()
{
    using namespace HostileFiles;
    // The two pages differ only in the last argument, which chooses inks drawn as shapes or held
    // as pictures. Each is stored as a page of its own, and both are packed together into one
    // notebook.
    const QByteArray drawn = fancyPensPage(1, 13, 1024, false);
    const QByteArray pictures = fancyPensPage(1, 13, 1024, true);
    write(QStringLiteral("smart"), QStringLiteral("wide-drawn-inks-page.svg"), drawn);
    write(QStringLiteral("smart"), QStringLiteral("wide-picture-inks-page.svg"), pictures);
    write(QStringLiteral("smart"), QStringLiteral("wide-inks.notebook"),
          notebook({drawn, pictures}));
    write(QStringLiteral("smart"), QStringLiteral("fan-out.notebook"), nestedFanOut(20, 3));
    write(QStringLiteral("smart"), QStringLiteral("repeated-page.notebook"),
          repeatedPage(50, 4096));
    // The first list holds the pages that the package names, the second those it really contains.
    // Here both named pages are absent; in the next file only page1.svg is.
    write(QStringLiteral("smart"), QStringLiteral("missing-pages.notebook"),
          notebookNaming({QStringLiteral("page0.svg"), QStringLiteral("page1.svg")}, {}));
    write(QStringLiteral("smart"), QStringLiteral("some-missing.notebook"),
          notebookNaming({QStringLiteral("page0.svg"), QStringLiteral("page1.svg")},
                         {QStringLiteral("page0.svg")}));
    // A run of blanks and a text with no place to break a line, each past what is kept whole.
    write(QStringLiteral("smart"), QStringLiteral("long-runs-page.svg"),
          SmartFixture::page(QString(5000, QLatin1Char(' '))
                             + QStringLiteral("<text x=\"1\" y=\"20\">%1</text>")
                                       .arg(QString(2000, QLatin1Char('a')))));
    // The table markup is escaped, so the SVG parser hands it over as the characters of the text
    // and does not see elements of its own in it.
    write(QStringLiteral("smart"), QStringLiteral("deep-tables-page.svg"),
          SmartFixture::page(QStringLiteral("<text x=\"1\" y=\"20\">%1</text>")
                                     .arg(nestedTables(8).toHtmlEscaped())));

    // Taken from the converter's own limit, so the entries stay 1024 bytes past it when the limit
    // changes.
    const qint64 pastEntry = FlipchartConverter::maximumEntrySize + 1024;
    write(QStringLiteral("flipchart"), QStringLiteral("nested-bombs.flipchart"),
          nestedBombs(3, pastEntry));
    write(QStringLiteral("flipchart"), QStringLiteral("large-entries.flipchart"),
          largeEntries(2, pastEntry));

    BPropertiesList records{{{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                             {QStringLiteral("objectId"), QStringLiteral("tables")},
                             {QStringLiteral("htmlText"), nestedTables(8)},
                             {QStringLiteral("hyperlink"), QStringLiteral("file:///etc/passwd")}}};
    const QString text
            = QStringLiteral("<p>") + QString(5000, QLatin1Char('a')) + QStringLiteral("</p>");
    // The 450 notes have 5000 letters each, 2,250,000 in all, so the size comes from the number of
    // notes and not from one long text.
    for (int i = 0; i < 450; ++i)
        records.append({{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                        {QStringLiteral("htmlText"), text}});
    write(QStringLiteral("notes"), QStringLiteral("long-texts"), NotesStream::encode(records));
}
// The shapes that cost by the whole document rather than by one part, each just past the bound
// of its page or text so that a run stays short:
// one stored entry under many names and a local header that disagrees, a long text, a text of
// styled words, many strokes and a long one, wide tables, many pages of many objects, pictures
// that are names of one entry, and notes of one large picture named again and again.
void writeWholeDocumentShapes()
{
    using namespace HostileFiles;
    // The long entry is made of blanks, which pack into very little. The small second entry gives
    // the archive something beside the entry that is named many times.
    const QByteArray plain
            = SmartFixture::packageBytes({{QStringLiteral("page.svg"), QByteArray(60000, ' ')},
                                          {QStringLiteral("kept.txt"), QByteArray("kept")}});
    // All 300 names, page0.svg to page299.svg, lead to the one stored entry of 60000 bytes.
    // Reading it through each name yields 18,000,000 bytes from a small archive.
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("page%1.svg").arg(i);
    write(QStringLiteral("zip"), QStringLiteral("one-entry-300-names.zip"),
          AliasedZip::withAliases(plain, QStringLiteral("page.svg"), names));
    QByteArray resized = plain;
    // In a zip's local file header the unpacked size starts at byte 22, lowest byte first. Where
    // it holds 60000, which is 0xEA60, the flipped bit makes it 0xEA20, or 59936. The directory at
    // the end is left alone, so the two places disagree. The change is made on a copy, so the
    // plain archive keeps its bytes.
    resized[22] = char(resized[22] ^ 0x40);
    write(QStringLiteral("zip"), QStringLiteral("local-size-differs.zip"), resized);

    const QByteArray longTextLesson = nativeLesson({longText(2 << 20)});
    write(QStringLiteral("native"), QStringLiteral("long-text.tavrin"), longTextLesson);
    write(QStringLiteral("native"), QStringLiteral("wide-tables.tavrin"),
          nativeLesson({wideTables(4, 4)}));
    // The vector is used because it can be filled with a number of copies of one value; it is then
    // turned into the list that nativeLesson takes.
    write(QStringLiteral("native"), QStringLiteral("many-tables.tavrin"),
          nativeLesson(QVector<QString>(20, wideTables(4, 2)).toList()));
    write(QStringLiteral("native"), QStringLiteral("rich-text.tavrin"),
          nativeLesson({richText(64 * 1024)}));
    write(QStringLiteral("native"), QStringLiteral("many-strokes.tavrin"),
          nativePages(1, QString(), 0, 400, 20));
    write(QStringLiteral("native"), QStringLiteral("long-stroke.tavrin"),
          nativePages(1, QString(), 0, 1, 60000));
    write(QStringLiteral("iwb"), QStringLiteral("many-pages.iwb"), iwbPages(2, 10100));
    write(QStringLiteral("smart"), QStringLiteral("aliased-pages.notebook"),
          aliasedPages(300, 1 << 20));
    write(QStringLiteral("smart"), QStringLiteral("aliased-pictures.notebook"),
          aliasedPictures(60, 1 << 20));
    write(QStringLiteral("notes"), QStringLiteral("large-pictures"),
          notesPictures(20, blackPng(8000)));
    BPropertiesList texts{{{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                           {QStringLiteral("htmlText"), wideTables(4, 4)}},
                          {{QStringLiteral("objectType"), QStringLiteral("T_TEXT")},
                           {QStringLiteral("htmlText"), longText(2 << 20)}}};
    write(QStringLiteral("notes"), QStringLiteral("wide-and-long-texts"), notes(texts));
}

// Packages that write into the temporary folder as they are read, each small enough for a
// short run: notebooks nested inside notebooks that each show a picture, pictures of an IWB
// lesson each an entry of its own, a lesson playing a packed video, and a lesson that only
// begins like one.
void writeUnpackingShapes()
{
    using namespace HostileFiles;
    write(QStringLiteral("smart"), QStringLiteral("nested-pictures.notebook"),
          nestedPictures(2, 3, 1 << 20));
    write(QStringLiteral("iwb"), QStringLiteral("zero-pictures.iwb"), iwbPictures(3, 1 << 20));
    write(QStringLiteral("native"), QStringLiteral("zero-video.tavrin"), nativeVideo(2 << 20));
    // The header comes from TavrinFile's own values, so it follows a change of format version. The
    // 4096 zeros stand where the package would begin.
    write(QStringLiteral("native"), QStringLiteral("header-then-zeros.tavrin"),
          TavrinFile::headerMagic() + TavrinFile::headerVersion() + QByteArray(4096, '\0'));
}

// Pictures that declare tens of megapixels in a few kilobytes, in every format the program
// reads, each on a lesson's page: PNG of one bit, interlaced PNG, JPEG, run-length BMP, GIF, PBM
// and a drawing declaring 8192 x 8192; and ten of the PNGs on one page.
void writeHostilePictures()
{
    using namespace HostileFiles;
    // Each picture travels with the file ending of its format. The declared size is what costs:
    // 8192 x 8192 is 67,108,864 pixels, or 268,435,456 bytes at four bytes a pixel, whatever the
    // length of the file.
    write(QStringLiteral("native"), QStringLiteral("pictures-of-each-format.tavrin"),
          nativeLessonWithPictures({{QStringLiteral("png"), blackPng(8000)},
                                    {QStringLiteral("png"), interlacedPng(8000)},
                                    {QStringLiteral("jpg"), flatJpeg(2000, 2000, Qt::blue)},
                                    {QStringLiteral("bmp"), runLengthBmp(8000)},
                                    {QStringLiteral("gif"), shortGif(8000)},
                                    {QStringLiteral("pbm"), shortPbm(8000)},
                                    {QStringLiteral("svg"), largeDeclaredSvg(8192)}}));
    QList<QPair<QString, QByteArray>> ten;
    for (int i = 0; i < 10; ++i)
        ten.append({QStringLiteral("png"), blackPng(8000)});
    write(QStringLiteral("native"), QStringLiteral("ten-large-pngs.tavrin"),
          nativeLessonWithPictures(ten));
    BPropertiesList records;
    // The pictures live until the loop ends, so taking them by reference holds. Note records carry
    // text values, which is why the bytes are stored as base64.
    for (const QByteArray &picture : {interlacedPng(8000), runLengthBmp(8000), shortGif(8000),
                                      shortPbm(8000), colourPng(4000, QColor(255, 0, 0, 128))})
        records.append({{QStringLiteral("objectType"), QStringLiteral("T_IMAGE")},
                        {QStringLiteral("pixmap"), QString::fromLatin1(picture.toBase64())}});
    write(QStringLiteral("notes"), QStringLiteral("pictures-of-each-format"), notes(records));
}
} // namespace

// Sets up the environment and the application, takes the seed folder from the first argument and
// then runs the writers one after the other. It returns 2 when no folder is given and 0 at the
// end; a qFatal in a writer stops the run earlier, with the seeds written so far left in place.
int main(int argc, char *argv[])
{
    // Qt reads this variable when the application object is made, so it has to be set before that.
    // The application in turn must exist before a writer makes a QPixmap.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment environment;
    QApplication application(argc, argv);
    // Checked after the application is made, because QApplication removes the options it knows
    // from argc and argv. What is left in the first place is then the folder.
    if (argc < 2) {
        fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    BScratchCard::registerObjectKind();
    BVote::registerObjectKind();
    writeFlipcharts();
    // These kinds are registered before the documents that hold tables, charts and mind maps are
    // built and saved.
    Table::registerObjectKind();
    Chart::registerObjectKind();
    BMindMap::registerObjectKind();

    writeDocument(QStringLiteral("lesson"), DocumentFixture::fillDocument);
    // The same content as the lesson above, now saved with a password, so the two native files
    // differ in protection and not in what the lesson holds.
    writeDocument(QStringLiteral("lesson-protected"), DocumentFixture::fillDocument, kPassword);
    writeDocument(QStringLiteral("shapes"), fillShapes);
    writeDocument(QStringLiteral("picture"), [](BDocument *document) {
        const QString file
                = TestEnvironment::current()->tempBase() + QStringLiteral("/picture.png");
        DocumentFixture::writePicture(file, QColor(30, 60, 90), QSize(24, 16));
        DocumentFixture::addPicture(document->currentPage(), file);
    });
    writeDocument(QStringLiteral("vote"), [](BDocument *document) {
        auto *vote = new BVote(QString());
        vote->setPosition(QPoint(120, 80));
        vote->setVote(classPoll());
        document->currentPage()->addObject(vote);
    });
    writeDocument(QStringLiteral("rich-objects"), fillRichObjects);
    writeDamagedChart();
    writeRecords();
    writeNotes();
    writeVotes();
    writeNotebooks();
    writeTokenFiles();
    writeHostileLessons();
    writeHostileReaders();
    writeWholeDocumentShapes();
    writeUnpackingShapes();
    writeHostilePictures();
    return 0;
}
