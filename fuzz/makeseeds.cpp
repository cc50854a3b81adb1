// Writes the fuzz targets' first inputs, made by the program itself: documents saved with
// and without a password, their page descriptions and packages, and the stream bytes of
// every kind of record field. Usage: tavrin_fuzz_seeds <folder>
#include "common/testenvironment.h"
#include "formats/flipchart/flipchartfixture.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "notebook/notesstream.h"
#include "objects/bscratchcard.h"
#include "objects/bvote.h"
#include "records/pagebackground.h"
#include "records/recordcodec.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"

#include <QApplication>
#include <QBuffer>
#include <QConicalGradient>
#include <QDataStream>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>

#include <functional>

namespace {
const QString kPassword = QStringLiteral("fuzz");

// The record codec target's kinds, in its order.
enum Kind { Pen, Brush, Transform, Path, Picture, Color, Rect, Points, Record, Background };

QString g_root;

void write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(g_root + QLatin1Char('/') + folder);
    DocumentFixture::writeBytes(g_root + QLatin1Char('/') + folder + QLatin1Char('/') + name,
                                bytes);
}

QByteArray streamed(Kind kind, const std::function<void(QDataStream &)> &fill)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    fill(stream);
    return char(kind) + bytes;
}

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
    PageBackground background = page->background();
    QLinearGradient gradient(0, 0, 0, 400);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(100, 150, 250));
    background.gradient = gradient;
    page->setBackground(background);
}

void writeDocument(const QString &name, const std::function<void(BDocument *)> &fill,
                   const QString &password = QString())
{
    BDocument document(BDocument::BoardDocument);
    fill(&document);
    TavrinFile file;
    file.setDocument(&document);
    const QString path = g_root + QStringLiteral("/native/") + name + QStringLiteral(".tavrin");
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

void writeRecords()
{
    writeValue(Pen, QStringLiteral("pen-solid"), QPen(QColor(200, 0, 0), 3));
    QPen dashed(Qt::blue, 2, Qt::CustomDashLine, Qt::RoundCap, Qt::BevelJoin);
    dashed.setDashPattern({4, 2, 1, 2});
    dashed.setDashOffset(1.5);
    writeValue(Pen, QStringLiteral("pen-dashed"), dashed);
    writeValue(Pen, QStringLiteral("pen-gradient"),
               QPen(QBrush(QLinearGradient(0, 0, 10, 10)), 4, Qt::DotLine, Qt::SquareCap));

    writeValue(Brush, QStringLiteral("brush-solid"), QBrush(QColor(1, 2, 3, 4)));
    writeValue(Brush, QStringLiteral("brush-pattern"), QBrush(Qt::green, Qt::DiagCrossPattern));
    QLinearGradient linear(0, 0, 40, 40);
    linear.setColorAt(0, Qt::red);
    linear.setColorAt(0.5, QColor::fromHsv(120, 200, 100));
    linear.setColorAt(1, QColor::fromCmyk(10, 20, 30, 40));
    writeValue(Brush, QStringLiteral("brush-linear"), QBrush(linear));
    QRadialGradient radial(20, 20, 15, 25, 25);
    radial.setColorAt(0, QColor::fromHsl(300, 100, 100));
    radial.setSpread(QGradient::ReflectSpread);
    writeValue(Brush, QStringLiteral("brush-radial"), QBrush(radial));
    QConicalGradient conical(20, 20, 45);
    conical.setColorAt(1, QColor::fromRgbF(0.2, 0.4, 0.6).toExtendedRgb());
    writeValue(Brush, QStringLiteral("brush-conical"), QBrush(conical));
    writeValue(Brush, QStringLiteral("brush-texture"), QBrush(smallPicture()));

    writeValue(Transform, QStringLiteral("transform-rotate"),
               QTransform().rotate(30).scale(2, 0.5));
    writeValue(Transform, QStringLiteral("transform-move"), QTransform::fromTranslate(100, -40));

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
    writeValue(Color, QStringLiteral("color-hsv"), QColor::fromHsv(359, 10, 20));
    writeValue(Color, QStringLiteral("color-extended"),
               QColor::fromRgbF(0.5, 1.5, -0.2).toExtendedRgb());
    writeValue(Rect, QStringLiteral("rect"), QRectF(10, 20, 300, 200));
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
    const QString gradientText
            = background.toProperties().value(QStringLiteral("backgroundGradient"));
    write(QStringLiteral("records"), QStringLiteral("background-gradient"),
          char(Background) + QByteArray::fromBase64(gradientText.toLatin1()));
}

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
    Vote vote = classPoll();
    write(QStringLiteral("votes"), QStringLiteral("questions.xml"), vote.toXml(false).toUtf8());
    vote.addPeerAnswer(QStringLiteral("p1"), QStringLiteral("Ana"),
                       {QStringLiteral("red"), QStringLiteral("it is warm")},
                       QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC), false);
    vote.addPeerAnswer(QStringLiteral("p2"), QString(), {QStringLiteral("blue")},
                       QDateTime(QDate(2024, 3, 1), QTime(12, 5), Qt::UTC), false);
    const QByteArray answered = vote.toXml(true).toUtf8();
    write(QStringLiteral("votes"), QStringLiteral("answers.xml"), answered);
    write(QStringLiteral("votes"), QStringLiteral("malformed.xml"),
          answered.left(answered.size() / 2));
}

// Notes records of each kind the notebook reads, and a stream of more records than it keeps.
void writeNotes()
{
    BDocument document(BDocument::BoardDocument);
    BObject *stroke = DocumentFixture::addStroke(document.currentPage(), 2);
    BObject *text = document.currentPage()->addText(QRectF(10, 10, 120, 40),
                                                    QStringLiteral("<p>notes</p>"), QString());
    BPropertiesList records{stroke->properties(),
                            text->properties(),
                            {{QStringLiteral("objectType"), QStringLiteral("T_IMAGE")},
                             {QStringLiteral("objectId"), QStringLiteral("anchor")}}};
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
    write(QStringLiteral("flipchart"), QStringLiteral("twice.flipchart"),
          container({{QStringLiteral("100.io"), objectFile(1, {})},
                     {QStringLiteral("101.in"), pageList({1, 1})},
                     {QStringLiteral("1.fpg"), pageContainer(FixturePage{1})}}));

    QImage picture(6, 4, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QList<FlipchartFixture::Record> pen = stroke(5, 2, {0, 0, 200, 255}, 2, 1);
    FixturePage objects{1};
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
    objects.objects.append({QStringLiteral("371.mp4"), QByteArray(64, 'v')});
    FixturePage second{2};
    second.grid = true;
    second.pattern = 3;
    write(QStringLiteral("flipchart"), QStringLiteral("objects.flipchart"),
          flipchart({objects, second}, {resourceNames({{311, QStringLiteral("sun.png")}})}));
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment environment;
    QApplication application(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    BScratchCard::registerObjectKind();
    BVote::registerObjectKind();
    writeFlipcharts();

    writeDocument(QStringLiteral("lesson"), DocumentFixture::fillDocument);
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
    writeRecords();
    writeNotes();
    writeVotes();
    return 0;
}
