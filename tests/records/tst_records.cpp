/*
 * Checks that pens, brushes, colours, transforms and string records survive being written as
 * base64 text and read back, and that a page background does the same with its colour, gradient,
 * picture and fill mode. A typical test fills a source object, turns it into a record or text,
 * reads that into a fresh object and compares the two. The background tests also follow the
 * picture through its life: read from a file, kept as encoded bytes or in a named file, decoded,
 * released and decoded again. Damaged input is expected to give defaults or leave values alone.
 * The default locale is the one piece of global state changed here, and it is put back after each
 * test.
 */
#include "base/datastreamcodec.h"
#include "common/testenvironment.h"
#include "records/bproperties.h"
#include "records/pagebackground.h"
#include "records/recordcodec.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFutureWatcherBase>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>

namespace {
// The picture is small and lopsided on purpose. The 5 by 3 size would show swapped sides, the fill
// with alpha 128 would show lost transparency, and the blue pixel at the far end (4, 2) would show
// a cropped or flipped picture. The corner colour lets a test tell two pictures of the same size
// apart.
QPixmap testPicture(const QColor &corner)
{
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30, 128));
    image.setPixelColor(0, 0, corner);
    image.setPixelColor(4, 2, QColor(Qt::blue));
    return QPixmap::fromImage(image);
}

// Images of different formats do not compare equal even when they look alike, and a pixmap may
// give back a format other than the one it was made from. Bringing both sides to ARGB32 leaves
// just the pixels to compare.
QImage pixels(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A null id leaves the objectId key out altogether, which is how the tests get a record without an
// id. An empty but non-null id would still be inserted.
BProperties record(const QString &id, const QString &marker)
{
    BProperties properties;
    if (!id.isNull())
        properties.insert(QStringLiteral("objectId"), id);
    properties.insert(QStringLiteral("marker"), marker);
    return properties;
}
} // namespace

// Qt Test runs the private slots as tests in the order declared here. A slot ending in _data is
// not a test itself: it supplies the rows for the slot of the same name without the suffix, which
// then runs once for each row.
class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void penRoundTrip_data();
    void penRoundTrip();
    void brushRoundTrip_data();
    void brushRoundTrip();
    void colorAndTransformRoundTrip();
    void damagedTextGivesDefaults();
    void recordRoundTrip();

    void findRecordById_data();
    void findRecordById();
    void debugText();

    void defaultBackgroundRecord();
    void emptyRecordChangesNothing();
    void defaultRecordKeepsGradient();
    void gradientRoundTrip_data();
    void gradientRoundTrip();
    void fullRoundTripThroughBase64();
    void imageAndPathTogether();
    void unchangedImageKeepsItsBytes();
    void releasedImageDecodesAgain();
    void otherFormatsGiveBackTheirPixels_data();
    void otherFormatsGiveBackTheirPixels();
    void pictureKeptInAFileIsNamedNotCarried();
    void imageFromFile_data();
    void imageFromFile();
    void fillModeIsNotClamped_data();
    void fillModeIsNotClamped();
    void damagedBackgroundInput();
    void backgroundReadsAreEachBoardsOwn();
    void independentOfDecimalCommaLocale();
};

// Qt Test calls this after every test function, and after every row of one with data. A failing
// QCOMPARE returns from its test at once, so a reset at the end of the test body would be skipped
// and a German locale would leak into the tests that follow.
void TestRecords::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

// Each row uses parts of a pen the others leave at their defaults: a dash pattern with an offset,
// the cosmetic flag, the style without a line, and a patterned brush with a miter limit. A field
// left out of the encoding would make its row fail.
void TestRecords::penRoundTrip_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::newRow("default") << QPen();
    QPen dashed(QColor(10, 20, 30, 40), 7.5, Qt::CustomDashLine, Qt::RoundCap, Qt::BevelJoin);
    dashed.setDashPattern({1.0, 2.5, 3.0, 4.0});
    dashed.setDashOffset(1.25);
    QTest::newRow("custom dash") << dashed;
    QPen cosmetic(Qt::red, 0);
    cosmetic.setCosmetic(true);
    QTest::newRow("cosmetic") << cosmetic;
    QTest::newRow("no pen") << QPen(Qt::NoPen);
    QPen miter(QBrush(Qt::green, Qt::Dense3Pattern), 3.0, Qt::DashDotLine, Qt::SquareCap,
               Qt::MiterJoin);
    miter.setMiterLimit(4.5);
    QTest::newRow("patterned miter") << miter;
}

// The text is checked before it is read back because empty text decodes to a default pen. Without
// that check the "default" row would pass even if nothing had been written.
void TestRecords::penRoundTrip()
{
    QFETCH(QPen, pen);
    const QString text = penToBase64(pen);
    QVERIFY(!text.isEmpty());
    QCOMPARE(penFromBase64(text), pen);
}

// The rows cover a brush's separate parts: no style, a colour with alpha, a pattern, a gradient
// with stops, and a transform. The last needs its own row because the other brushes all have the
// identity transform.
void TestRecords::brushRoundTrip_data()
{
    QTest::addColumn<QBrush>("brush");
    QTest::newRow("none") << QBrush();
    QTest::newRow("solid") << QBrush(QColor(1, 2, 3, 4));
    QTest::newRow("pattern") << QBrush(Qt::magenta, Qt::DiagCrossPattern);
    QLinearGradient linear(0, 0, 100, 50);
    linear.setColorAt(0, Qt::white);
    linear.setColorAt(1, Qt::black);
    QTest::newRow("linear gradient") << QBrush(linear);
    QBrush transformed(Qt::yellow, Qt::Dense5Pattern);
    transformed.setTransform(QTransform().rotate(30).scale(2, 3));
    QTest::newRow("transformed") << transformed;
}

void TestRecords::brushRoundTrip()
{
    QFETCH(QBrush, brush);
    QCOMPARE(brushFromBase64(brushToBase64(brush)), brush);
}

void TestRecords::colorAndTransformRoundTrip()
{
    // The list holds colours that a plain 8-bit RGB form would lose: an invalid one, one in HSV,
    // and one made from fractions. QColor keeps 16 bits per channel, so 0.1, about 25.5 on a scale
    // of 255, has no exact 8-bit value.
    const QList<QColor> colors
            = {QColor(), QColor(Qt::black), QColor(250, 128, 3, 17), QColor::fromHsv(200, 100, 50),
               QColor::fromRgbF(0.1, 0.2, 0.3, 0.4)};
    for (const QColor &color : colors) {
        const QColor back = colorFromBase64(colorToBase64(color));
        QCOMPARE(back, color);
        // The colour model is part of the value: an HSV colour has to come back as HSV, not as an
        // RGB colour that looks the same.
        QCOMPARE(back.spec(), color.spec());
    }

    // The last matrix has 0.002 and 0.003 in its third column, which makes it a perspective
    // transform. Storing just the six affine values would pass for the first two entries and fail
    // here.
    const QList<QTransform> transforms
            = {QTransform(), QTransform().translate(5, 7).rotate(33).scale(-1, 2),
               QTransform(1, 0.001, 0.002, 0, 1, 0.003, 10, 20, 1)};
    for (const QTransform &transform : transforms)
        QCOMPARE(transformFromBase64(transformToBase64(transform)), transform);
}

// Decoding has no separate error result: a reader that cannot make sense of the text returns the
// default value of its type, which for a colour is an invalid one and for a record an empty one.
void TestRecords::damagedTextGivesDefaults()
{
    // This is valid base64, but it holds two bytes, so the failure comes while the values are read
    // and not while the text is decoded.
    const QString shortText = QString::fromLatin1(QByteArray("\x01\x02", 2).toBase64());
    // Three kinds of damage are tried: no text at all, characters outside the base64 alphabet, and
    // well-formed text with too little in it.
    for (const QString &text : {QString(), QStringLiteral("not base64 at all!"), shortText}) {
        QCOMPARE(penFromBase64(text), QPen());
        QCOMPARE(brushFromBase64(text), QBrush());
        QVERIFY(!colorFromBase64(text).isValid());
        QCOMPARE(transformFromBase64(text), QTransform());
        QVERIFY(propertiesFromBase64(text).isEmpty());
    }
}

void TestRecords::recordRoundTrip()
{
    BProperties properties;
    properties.insert(QStringLiteral("objectId"), QStringLiteral("a1b2c3"));
    properties.insert(QStringLiteral("objectType"), QStringLiteral("T_PEN_PEN"));
    // Letters outside ASCII and a line end inside a value show that neither the character encoding
    // nor the line structure of a value is disturbed.
    properties.insert(QStringLiteral("text"), QStringLiteral("Zoë: ü\nline"));
    // A key with an empty value must stay in the record, since the comparison of the two records
    // fails if the key is dropped. A null and an empty QString compare equal, so which of the two
    // comes back is not checked.
    properties.insert(QStringLiteral("empty"), QString());
    QCOMPARE(propertiesFromBase64(propertiesToBase64(properties)), properties);

    // Records pass through variants and queued signals under their own names.
    QCOMPARE(QByteArray(QMetaType::typeName(qRegisterMetaType<BProperties>("BProperties"))),
             QByteArray("BProperties"));
    QVERIFY(qRegisterMetaType<BPropertiesList>("BPropertiesList") != QMetaType::UnknownType);
    // A list has to survive being wrapped in a QVariant and taken out again with its records
    // intact.
    const QVariant variant = QVariant::fromValue(BPropertiesList{properties});
    QCOMPARE(variant.value<BPropertiesList>().first(), properties);
}

void TestRecords::findRecordById_data()
{
    QTest::addColumn<BPropertiesList>("records");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("marker"); // empty: no record found

    // Two records share the id "bbb" and one has no id, so the rows can show that the earliest
    // duplicate wins and that a record without the key can still be found.
    const BPropertiesList list = {record(QStringLiteral("aaa"), QStringLiteral("first")),
                                  record(QString(), QStringLiteral("without id")),
                                  record(QStringLiteral("bbb"), QStringLiteral("third")),
                                  record(QStringLiteral("bbb"), QStringLiteral("fourth"))};
    QTest::newRow("first match is the third")
            << list << QStringLiteral("bbb") << QStringLiteral("third");
    QTest::newRow("first record") << list << QStringLiteral("aaa") << QStringLiteral("first");
    // A null id is a search like any other: it finds the record that lacks the objectId key and
    // does not mean "nothing to find".
    QTest::newRow("empty id matches a record without one")
            << list << QString() << QStringLiteral("without id");
    QTest::newRow("unknown id") << list << QStringLiteral("ccc") << QString();
    QTest::newRow("empty list") << BPropertiesList() << QStringLiteral("aaa") << QString();
}

void TestRecords::findRecordById()
{
    QFETCH(BPropertiesList, records);
    QFETCH(QString, id);
    QFETCH(QString, marker);
    // The leading :: is needed. Inside the class the plain name means this test slot, which hides
    // the free function of the same name.
    const BProperties found = ::findRecordById(records, id);
    // The two lookups must agree: containsRecordId is true exactly when findRecordById has a
    // record to return. An empty record stands for "not found".
    QCOMPARE(containsRecordId(records, id), !marker.isEmpty());
    if (marker.isEmpty())
        QVERIFY(found.isEmpty());
    else
        QCOMPARE(found.value(QStringLiteral("marker")), marker);
}

// The order of the entries is not fixed, so both texts are split into lines and sorted before they
// are compared. The final line end leaves one empty piece after the split, which takeLast removes
// and checks in the same step.
void TestRecords::debugText()
{
    BProperties properties;
    properties.insert(QStringLiteral("objectId"), QStringLiteral("abc123"));
    properties.insert(QStringLiteral("width"), QStringLiteral("2.5"));

    QStringList lines = propertiesToDebugString(properties, 2).split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString()); // every entry ends with a line end
    lines.sort();
    QCOMPARE(lines,
             QStringList({QStringLiteral("  objectId: abc123"), QStringLiteral("  width: 2.5")}));
    QCOMPARE(propertiesToDebugString(BProperties(), 4), QString());

    QString written;
    // The QDebug object is a temporary that ends with this statement, so the whole text is in the
    // string when the next line reads it. The record is streamed first and plain words after it,
    // to show that streaming a record leaves the stream usable. This form has no indent and no
    // space after the colon, unlike propertiesToDebugString.
    QDebug(&written) << properties << "after"
                     << "record";
    QStringList debugLines = written.split(QLatin1Char('\n'));
    // The stream's own spacing comes back after the record.
    QCOMPARE(debugLines.takeLast().trimmed(), QStringLiteral("after record"));
    debugLines.sort();
    QCOMPARE(debugLines,
             QStringList({QStringLiteral("objectId:abc123"), QStringLiteral("width:2.5")}));
}

// Pins down both the values of a fresh background and the exact record it writes. All five keys
// are present even when there is nothing to say, and that is what lets a default record reset
// another background.
void TestRecords::defaultBackgroundRecord()
{
    const PageBackground background;
    QVERIFY(!background.color.isValid());
    QCOMPARE(background.gradient.type(), QGradient::NoGradient);
    QVERIFY(background.pixmap().isNull());
    QVERIFY(background.pixmapPath.isEmpty());
    QCOMPARE(background.fillMode, PageBackground::TILED);

    const BProperties properties = background.toProperties();
    QStringList keys = properties.keys();
    keys.sort();
    QCOMPARE(
            keys,
            QStringList({QStringLiteral("backgroundColor"), QStringLiteral("backgroundGradient"),
                         QStringLiteral("backgroundPixmap"), QStringLiteral("backgroundPixmapPath"),
                         QStringLiteral("backgroundStretched")}));
    // An invalid colour is written as real text that decodes to an invalid colour, not as an empty
    // value.
    QVERIFY(!colorFromBase64(properties.value(QStringLiteral("backgroundColor"))).isValid());
    QVERIFY(!properties.value(QStringLiteral("backgroundColor")).isEmpty());
    // Gradient layout: type 3 (none), no geometry, then a stop count of 0.
    QCOMPARE(fromBase64Text(properties.value(QStringLiteral("backgroundGradient"))),
             QByteArray("\0\0\0\3\0\0\0\0", 8));
    QCOMPARE(properties.value(QStringLiteral("backgroundPixmap")), QString());
    QCOMPARE(properties.value(QStringLiteral("backgroundPixmapPath")), QString());
    QCOMPARE(properties.value(QStringLiteral("backgroundStretched")), QStringLiteral("2"));
}

// A key that is missing from a record means "leave this as it is", which differs from a key with
// an empty value. Every field is given a non-default value first, so an unwanted reset would be
// seen.
void TestRecords::emptyRecordChangesNothing()
{
    PageBackground background;
    background.color = QColor(Qt::red);
    background.gradient = QConicalGradient(1, 2, 45);
    background.setPixmap(testPicture(Qt::red));
    // The path leads to no picture. If reading a record without a path key loaded this path again,
    // the picture set above would be lost and the pixel comparison would fail.
    background.pixmapPath = QStringLiteral("/not/read/again.png");
    background.fillMode = PageBackground::CENTER;

    BProperties unrelated;
    unrelated.insert(QStringLiteral("objectId"), QStringLiteral("abc"));
    // A record with foreign keys must behave just like an empty one. Each round works on a fresh
    // copy, so the first cannot hide a change made by the second.
    for (const BProperties &properties : {BProperties(), unrelated}) {
        PageBackground copy = background;
        copy.fromProperties(properties);
        QCOMPARE(copy.color, QColor(Qt::red));
        QCOMPARE(copy.gradient, background.gradient);
        QCOMPARE(pixels(copy.pixmap()), pixels(background.pixmap()));
        QCOMPARE(copy.pixmapPath, background.pixmapPath);
        QCOMPARE(copy.fillMode, PageBackground::CENTER);
    }
}

// Reading a default record over a filled background resets the colour, picture, path and fill
// mode, yet the gradient stays. A caller that wants the gradient gone cannot get that by applying
// a default record.
void TestRecords::defaultRecordKeepsGradient()
{
    QLinearGradient linear(0, 0, 10, 20);
    linear.setColorAt(0.25, Qt::red);
    PageBackground background;
    background.color = QColor(Qt::green);
    background.gradient = linear;
    background.setPixmap(testPicture(Qt::red));
    background.fillMode = PageBackground::STRETCHED;

    background.fromProperties(PageBackground().toProperties());
    QVERIFY(!background.color.isValid());
    QVERIFY(background.pixmap().isNull());
    QVERIFY(background.pixmapPath.isEmpty());
    QCOMPARE(background.fillMode, PageBackground::TILED);
    // A type-3 gradient builds no new gradient and adds no stops.
    QCOMPARE(background.gradient, QGradient(linear));
}

// One row for each gradient shape, because each has its own geometry to store: centre, radii and
// focal point, or two end points, or centre and angle. The coordinates have fractions that a
// double holds exactly, so they can be compared after the trip.
void TestRecords::gradientRoundTrip_data()
{
    QTest::addColumn<QGradient>("gradient");

    QRadialGradient radial(QPointF(10, 20), 30, QPointF(12, 22), 5);
    radial.setColorAt(0, QColor(255, 0, 0, 100));
    radial.setColorAt(0.75, Qt::blue);
    radial.setSpread(QGradient::ReflectSpread); // not stored: comes back as the default
    QTest::newRow("radial") << QGradient(radial);

    QLinearGradient linear(1.5, 2.5, 300.25, 400.75);
    linear.setColorAt(0, Qt::white);
    linear.setColorAt(0.5, Qt::gray);
    linear.setColorAt(1, Qt::black);
    QTest::newRow("linear") << QGradient(linear);

    QConicalGradient conical(50, 60, 135.5);
    conical.setColorAt(0.1, Qt::yellow);
    QTest::newRow("conical") << QGradient(conical);
}

void TestRecords::gradientRoundTrip()
{
    QFETCH(QGradient, gradient);
    PageBackground source;
    source.gradient = gradient;

    PageBackground target;
    target.fromProperties(source.toProperties());
    QCOMPARE(target.gradient.type(), gradient.type());
    QCOMPARE(target.gradient.stops(), gradient.stops());
    QCOMPARE(target.gradient.spread(), QGradient::PadSpread);
    QCOMPARE(target.gradient.coordinateMode(), QGradient::LogicalMode);

    // The casts rely on the QGradient base class holding the geometry itself: the derived classes
    // add accessors but no data, so a gradient stored by value as QGradient still has its points
    // and radii. The type was compared above, so the same cast suits both sides.
    switch (gradient.type()) {
    case QGradient::RadialGradient: {
        const auto &expected = static_cast<const QRadialGradient &>(gradient);
        const auto &read = static_cast<const QRadialGradient &>(target.gradient);
        QCOMPARE(read.center(), expected.center());
        QCOMPARE(read.centerRadius(), expected.centerRadius());
        QCOMPARE(read.focalPoint(), expected.focalPoint());
        QCOMPARE(read.focalRadius(), expected.focalRadius());
        break;
    }
    case QGradient::LinearGradient: {
        const auto &expected = static_cast<const QLinearGradient &>(gradient);
        const auto &read = static_cast<const QLinearGradient &>(target.gradient);
        QCOMPARE(read.start(), expected.start());
        QCOMPARE(read.finalStop(), expected.finalStop());
        break;
    }
    case QGradient::ConicalGradient: {
        const auto &expected = static_cast<const QConicalGradient &>(gradient);
        const auto &read = static_cast<const QConicalGradient &>(target.gradient);
        QCOMPARE(read.center(), expected.center());
        QCOMPARE(read.angle(), expected.angle());
        break;
    }
    default:
        QFAIL("unexpected gradient type");
    }
}

void TestRecords::fullRoundTripThroughBase64()
{
    const QString file
            = QDir(TestEnvironment::current()->tempBase()).filePath(QStringLiteral("bg.png"));
    const QPixmap picture = testPicture(QColor(1, 2, 3));
    QVERIFY(picture.save(file, "PNG"));

    QRadialGradient radial(QPointF(1, 2), 3, QPointF(1.5, 2.5), 0.5);
    radial.setColorAt(0, Qt::red);
    radial.setColorAt(1, Qt::green);

    // The trip is made once with the picture carried in the text alone and once with a path that
    // can also be loaded. The file holds the same pixels, so the picture must match whichever
    // source it is taken from.
    for (const QString &path : {QString(), file}) {
        PageBackground source;
        source.color = QColor(12, 34, 56, 78);
        source.gradient = radial;
        source.setPixmap(picture);
        source.pixmapPath = path;
        source.fillMode = PageBackground::UNTRANSFORMED;

        const QByteArray text = source.toBase64();
        // The text must stay on one line, with no line breaks put in by the encoder.
        QVERIFY(!text.contains('\n'));
        PageBackground target;
        target.fromBase64(text);
        QCOMPARE(target.color, source.color);
        QCOMPARE(target.gradient, source.gradient);
        QCOMPARE(pixels(target.pixmap()), pixels(source.pixmap()));
        QCOMPARE(target.pixmapPath, path);
        QCOMPARE(target.fillMode, PageBackground::UNTRANSFORMED);
    }
}

// Decoding a PNG and encoding it again could give different bytes for the same pixels. The test
// therefore compares the record's text and not just the pixels, and then shows that setting a new
// pixmap ends the tie to the old bytes.
void TestRecords::unchangedImageKeepsItsBytes()
{
    // PNG bytes as another encoder may have written them: most compressed, with a text chunk.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage image = testPicture(QColor(9, 99, 199)).toImage();
    image.setText(QStringLiteral("Author"), QStringLiteral("Ms Novak"));
    QVERIFY(image.save(&buffer, "PNG", 0));
    const QString key = QStringLiteral("backgroundPixmap");
    BProperties record;
    record.insert(key, QString::fromLatin1(png.toBase64()));

    PageBackground background;
    background.fromProperties(record);
    QVERIFY(!background.pixmap().isNull());
    // Saved again, and through a copy, the image is the bytes it came as.
    QCOMPARE(background.toProperties().value(key), record.value(key));
    const PageBackground copy = background;
    QCOMPARE(copy.toProperties().value(key), record.value(key));

    // A changed image is encoded anew.
    PageBackground changed = background;
    // This is a copy that shares its pixels until it is painted on, so the painting reaches the
    // background only through setPixmap. The painter is ended first so that the pixmap is no
    // longer being drawn on when it is handed over.
    QPixmap edited = changed.pixmap();
    QPainter painter(&edited);
    painter.fillRect(0, 0, 2, 2, Qt::black);
    painter.end();
    changed.setPixmap(edited);
    const QString written = changed.toProperties().value(key);
    QVERIFY(written != record.value(key));
    PageBackground read;
    read.fromProperties(BProperties{{key, written}});
    // The pixel (1, 1) lies inside the 2 by 2 square painted black, so it shows that the edited
    // picture was written and not the original.
    QCOMPARE(read.pixmap().toImage().pixelColor(1, 1), QColor(Qt::black));
}

// A picture whose bytes are kept gives back its pixels and decodes them again, at the size it
// was shown, while its record stays the bytes it came as; drawn pixels are never given back.
void TestRecords::releasedImageDecodesAgain()
{
    QImage image(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x % 256, y, (x * y) % 256));
    }
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    QVERIFY(image.save(path, "PNG"));
    QByteArray bytes;
    // The limit is a box to fit into, with the proportions kept: 300 by 200 scaled by 150/300
    // gives 150 by 100. The bytes are still those of the whole file.
    QImage shown = PageBackground::readImageFile(path, &bytes, QSize(150, 150));
    QCOMPARE(shown.size(), QSize(150, 100));
    PageBackground fromFile;
    fromFile.setImageFromFile(path, std::move(shown), bytes);
    BProperties record;
    record.insert(QStringLiteral("backgroundPixmap"), QString::fromLatin1(bytes.toBase64()));
    PageBackground embedded;
    embedded.fromProperties(record);

    // Both backgrounds hold the same PNG bytes but show them at different sizes, 150 by 100 from
    // the file and 300 by 200 from the record. Decoding again must restore the size each had
    // before.
    for (PageBackground *background : {&fromFile, &embedded}) {
        const QImage before = pixels(background->pixmap());
        const BProperties saved = background->toProperties();
        QVERIFY(background->releasePixmap());
        QCOMPARE(background->decodedBytes(), qint64(0));
        QVERIFY(background->hasPixmap());
        // Writing a record while the picture is released must neither change the record nor bring
        // the pixels back, so decodedBytes is checked again right after.
        QCOMPARE(background->toProperties(), saved);
        QCOMPARE(background->decodedBytes(), qint64(0));
        // A copy made while the picture is released must be able to decode it too. The original is
        // asked afterwards and must give the same pixels.
        const PageBackground copy = *background;
        QCOMPARE(pixels(copy.pixmap()), before);
        QCOMPARE(pixels(background->pixmap()), before);
        QVERIFY(background->decodedBytes() > 0);
        QCOMPARE(background->toProperties(), saved);
    }

    // A drawn picture has no encoded bytes to decode from, so releasing it would lose it.
    // releasePixmap answers false and keeps the pixels.
    PageBackground drawn;
    drawn.setPixmap(testPicture(Qt::red));
    QVERIFY(!drawn.releasePixmap());
    QVERIFY(drawn.decodedBytes() > 0);
    // Pixels changed after they were read are not those of the bytes any more.
    QPixmap edited = embedded.pixmap();
    edited.fill(Qt::green);
    embedded.setPixmap(edited);
    QVERIFY(!embedded.releasePixmap());
    QCOMPARE(pixels(embedded.pixmap()).pixelColor(1, 1), QColor(Qt::green));
}

// A photo's file takes a fraction of its pixels' memory: kept, the picture is given back and
// decoded again from it, while a record that must stand alone stays the PNG of the pixels the
// page showed. A file larger than the picture shown of it is kept as well: a lesson saves the
// file the teacher chose as it is.
void TestRecords::otherFormatsGiveBackTheirPixels_data()
{
    // A default QSize sets no limit and shows the picture in full. The 24 by 16 box is bounded by
    // its height: 16/480 is 1/30, so about 21 by 16 pixels are shown of a 640 by 480 file.
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("shownWithin");
    QTest::addColumn<bool>("givesBack");
    QTest::newRow("jpeg") << QByteArray("JPEG") << QSize() << true;
    QTest::newRow("jpeg shown smaller") << QByteArray("JPEG") << QSize(320, 240) << true;
    QTest::newRow("bmp") << QByteArray("BMP") << QSize() << true;
    QTest::newRow("jpeg larger than shown") << QByteArray("JPEG") << QSize(24, 16) << true;
}

void TestRecords::otherFormatsGiveBackTheirPixels()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, shownWithin);
    QFETCH(bool, givesBack);
    // Noise in the corner keeps a lossy file from shrinking below the smallest picture.
    QImage image(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The noise runs from 0 to 96 and fills just the top left quarter. At (1, 0) it is
            // 7919 % 97 = 62, giving the colour (63, 124, 90); at (320, 0) it is 0, giving (64, 0,
            // 90).
            const int noise = (x < 320 && y < 240) ? int((x * 7919u + y * 104729u) % 97) : 0;
            image.setPixelColor(x, y, QColor((x + noise) % 256, (y + 2 * noise) % 256, 90));
        }
    }
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.") + format.toLower());
    QVERIFY(image.save(path, format.constData(), 100));
    QByteArray bytes;
    QImage shown = PageBackground::readImageFile(path, &bytes, shownWithin);
    QVERIFY(!shown.isNull());
    // Empty bytes mean that the reader kept nothing to decode from later. Whether the picture can
    // be released depends on this.
    QCOMPARE(bytes.isEmpty(), !givesBack);
    PageBackground background;
    background.setImageFromFile(path, std::move(shown), bytes);
    // The reference is what the page shows and not the image drawn above, because a JPEG does not
    // return the exact pixels it was given.
    const QImage before = pixels(background.pixmap());
    const BProperties saved = background.toProperties();
    const QString key = QStringLiteral("backgroundPixmap");
    QVERIFY(saved.value(key).startsWith(QStringLiteral("iVBORw0KGgo"))); // PNG, whatever the file

    QCOMPARE(background.releasePixmap(), givesBack);
    QCOMPARE(background.decodedBytes() == 0, givesBack);
    QVERIFY(background.hasPixmap());
    // The record must be the same before and after the release, and asking for it must not leave
    // decoded pixels behind, as the next line checks.
    QCOMPARE(background.toProperties(), saved);
    QCOMPARE(background.decodedBytes() == 0, givesBack);
    if (givesBack) {
        // Decoded on a worker no larger than a screen shows it, and given back again: the
        // record is still what the page first showed.
        QVERIFY(background.adoptDecoded(before.scaled(before.size() / 2)));
        QCOMPARE(background.toProperties(), saved);
        QVERIFY(background.releasePixmap());
    }
    QCOMPARE(pixels(background.pixmap()), before);
    QCOMPARE(background.toProperties(), saved);
    PageBackground read;
    read.fromProperties(BProperties{{key, saved.value(key)}});
    QCOMPARE(pixels(read.pixmap()), before);
}

// A picture kept in a file: a record names the file and carries none of its bytes, unless it must
// stand alone; read back, the picture stays given back until it is shown and decodes as it was.
void TestRecords::pictureKeptInAFileIsNamedNotCarried()
{
    QImage image(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x, y, (x * y) % 256));
    }
    const QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("chosen.jpg"));
    QVERIFY(image.save(chosen, "JPEG", 90));
    QByteArray bytes;
    PageBackground background;
    background.setImageFromFile(chosen, PageBackground::readImageFile(chosen, &bytes), bytes);
    const QImage before = pixels(background.pixmap());
    // Until keepPictureIn is called the picture belongs to no file, although it was read from one:
    // pixmapPath says where it was chosen, pictureFile where its bytes are kept.
    QVERIFY(background.pictureFile().isEmpty());
    QCOMPARE(background.pictureBytes(), bytes);

    const QString kept = folder.filePath(QStringLiteral("kept.jpg"));
    // The test puts the bytes in place itself before naming the file, since the released picture
    // is later decoded from that file.
    QVERIFY(QFile::copy(chosen, kept));
    background.keepPictureIn(kept);
    QCOMPARE(background.pictureFile(), kept);
    const BProperties named = background.toProperties();
    // The record now holds two paths with different roles: the kept file under its own key and the
    // chosen file under backgroundPixmapPath. The picture value stays in the record but is empty.
    QCOMPARE(named.value(PageBackground::pictureFileKey()), kept);
    QCOMPARE(named.value(QStringLiteral("backgroundPixmap")), QString());
    QCOMPARE(named.value(QStringLiteral("backgroundPixmapPath")), chosen);
    const BProperties alone = background.toProperties(PageBackground::PictureForm::Embedded);
    QVERIFY(!alone.contains(PageBackground::pictureFileKey()));
    QVERIFY(alone.value(QStringLiteral("backgroundPixmap")).startsWith(QLatin1String("iVBOR")));
    // Given back, it decodes from the file alone.
    QVERIFY(background.releasePixmap());
    QCOMPARE(pixels(background.pixmap()), before);

    PageBackground read;
    // The chosen file still exists and could be loaded from its path, yet the kept file takes
    // precedence: the background remembers it and decodes nothing until pixmap() is called.
    read.fromProperties(named);
    QVERIFY(read.isReleased());
    QCOMPARE(read.decodedBytes(), qint64(0));
    QCOMPARE(read.pixmapPath, chosen);
    QCOMPARE(read.pictureFile(), kept);
    QCOMPARE(read.toProperties(), named);
    QCOMPARE(pixels(read.pixmap()), before);
    // Pixels changed since are no longer the file's: the record does not name it.
    QPixmap edited = read.pixmap();
    edited.fill(Qt::green);
    read.setPixmap(edited);
    QVERIFY(read.pictureFile().isEmpty());
    QVERIFY(!read.toProperties().contains(PageBackground::pictureFileKey()));
    // A file that tells no picture leaves the background as it was.
    PageBackground untouched;
    untouched.fromProperties(
            BProperties{{PageBackground::pictureFileKey(), folder.filePath(QStringLiteral("no"))}});
    QVERIFY(!untouched.hasPixmap());
}

// The second column says whether the record carries the file's bytes unchanged. That is a matter
// of the record only, so BMP is false here although a BMP can be decoded again from its file's
// bytes.
void TestRecords::imageFromFile_data()
{
    QTest::addColumn<QByteArray>("format"); // empty: no file at all
    QTest::addColumn<bool>("keepsFileBytes");
    QTest::newRow("png") << QByteArray("PNG") << true;
    QTest::newRow("bmp") << QByteArray("BMP") << false;
    QTest::newRow("missing") << QByteArray() << false;
}

void TestRecords::imageFromFile()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, keepsFileBytes);
    const QString file = QDir(TestEnvironment::current()->tempBase())
                                 .filePath(QStringLiteral("background.") + format.toLower());
    // A file left by an earlier run would make the "missing" row find a picture. The result is
    // ignored because there is usually nothing to remove.
    QFile::remove(file);
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(QColor(20, 120, 220));
    if (!format.isEmpty())
        QVERIFY(picture.save(file, format.constData()));

    // The buffer starts filled so that the "missing" row proves a failed read empties it.
    // Otherwise old bytes could be taken for those of the picture.
    QByteArray bytes("stale");
    QImage read = PageBackground::readImageFile(file, &bytes);
    PageBackground background;
    // For the missing file this passes a null image and no bytes. The path is stored even so, but
    // there is no picture to show or write.
    background.setImageFromFile(file, read, bytes);
    const QString key = QStringLiteral("backgroundPixmap");
    const BProperties record = background.toProperties();
    QCOMPARE(background.pixmapPath, file);
    if (format.isEmpty()) {
        QVERIFY(bytes.isEmpty());
        QVERIFY(background.pixmap().isNull());
        QVERIFY(record.value(key).isEmpty());
        return;
    }
    QCOMPARE(background.pixmap().size(), picture.size());
    QCOMPARE(background.pixmap().toImage().pixelColor(1, 1), picture.pixelColor(1, 1));
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString fileText = QString::fromLatin1(source.readAll().toBase64());
    // A PNG goes into the record as the file's own bytes, with no encoding; any other
    // picture is encoded as PNG, as every record's image is.
    QCOMPARE(record.value(key) == fileText, keepsFileBytes);
    PageBackground again;
    again.fromProperties(BProperties{{key, record.value(key)}});
    QCOMPARE(again.pixmap().toImage().pixelColor(1, 1), picture.pixelColor(1, 1));
}

// Walks through the cases of a record that carries a picture, a path or both. The red corner marks
// the file's picture and the cyan one the embedded picture, so each comparison shows which source
// was used.
void TestRecords::imageAndPathTogether()
{
    const QString file
            = QDir(TestEnvironment::current()->tempBase()).filePath(QStringLiteral("file.png"));
    const QPixmap filePicture = testPicture(Qt::red);
    QVERIFY(filePicture.save(file, "PNG"));
    const QPixmap embedded = testPicture(Qt::cyan);

    PageBackground withImage;
    withImage.setPixmap(embedded);
    BProperties properties = withImage.toProperties();

    // A file that loads wins, and its path is kept, whatever the hash's order.
    properties.insert(QStringLiteral("backgroundPixmapPath"), file);
    PageBackground fromFile;
    fromFile.fromProperties(properties);
    QCOMPARE(fromFile.pixmapPath, file);
    QCOMPARE(pixels(fromFile.pixmap()), pixels(filePicture));

    // A file that is gone does not throw away the image the record carries.
    const QString missing
            = QDir(TestEnvironment::current()->tempBase()).filePath(QStringLiteral("gone.png"));
    properties.insert(QStringLiteral("backgroundPixmapPath"), missing);
    PageBackground kept;
    kept.fromProperties(properties);
    QCOMPARE(kept.pixmapPath, missing);
    QCOMPARE(pixels(kept.pixmap()), pixels(embedded));

    // A path alone that does not load leaves no image.
    BProperties pathOnly;
    pathOnly.insert(QStringLiteral("backgroundPixmapPath"), missing);
    PageBackground noImage;
    // The background is given a picture first, so that the null pixmap below proves the unloadable
    // path cleared it.
    noImage.setPixmap(embedded);
    noImage.fromProperties(pathOnly);
    QVERIFY(noImage.pixmap().isNull());
    QCOMPARE(noImage.pixmapPath, missing);

    // An image alone empties the path.
    BProperties imageOnly;
    imageOnly.insert(QStringLiteral("backgroundPixmap"),
                     properties.value(QStringLiteral("backgroundPixmap")));
    PageBackground imageSet;
    // This path would load if it were used, so the cyan picture shows that the path was dropped
    // and not read.
    imageSet.pixmapPath = file;
    imageSet.fromProperties(imageOnly);
    QVERIFY(imageSet.pixmapPath.isEmpty());
    QCOMPARE(pixels(imageSet.pixmap()), pixels(embedded));
}

// Text that is no number gives 0, as QString::toInt does, and a number beyond the named modes is
// kept as it is.
void TestRecords::fillModeIsNotClamped_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("fillMode");
    QTest::newRow("named") << QStringLiteral("1") << int(PageBackground::STRETCHED_FORCED);
    QTest::newRow("past the names") << QStringLiteral("7") << 7;
    QTest::newRow("not a number") << QStringLiteral("wide") << 0;
}

// The mode passes through the enum as a plain number, so 7 is read, held and written back as "7".
// Code that switches on fillMode must be ready for values that have no name.
void TestRecords::fillModeIsNotClamped()
{
    QFETCH(QString, value);
    QFETCH(int, fillMode);
    PageBackground background;
    background.fromProperties({{QStringLiteral("backgroundStretched"), value}});
    QCOMPARE(int(background.fillMode), fillMode);
    QCOMPARE(background.toProperties().value(QStringLiteral("backgroundStretched")),
             QString::number(fillMode));
}

void TestRecords::damagedBackgroundInput()
{
    PageBackground background;
    background.color = QColor(Qt::red);
    background.fillMode = PageBackground::CENTER;

    // Not a stream at all, and a truncated one: nothing changes.
    background.fromBase64(QByteArray("%%%"));
    // The text is decoded, cut in half as bytes and encoded again. It is then well-formed base64,
    // and just the stream inside ends too early.
    const QByteArray full = QByteArray::fromBase64(PageBackground().toBase64());
    background.fromBase64(full.left(full.size() / 2).toBase64());
    QCOMPARE(background.color, QColor(Qt::red));
    QCOMPARE(background.fillMode, PageBackground::CENTER);

    // A gradient whose stop count promises far more than the stream holds.
    QByteArray gradient;
    {
        QDataStream stream(&gradient, QIODevice::WriteOnly);
        // The order is the type, the start and end points as four doubles, the stop count, then a
        // position and colour for each stop. The count promises 2147483647 stops and one follows,
        // so the reader has to stop where the data ends: the one stop at 0.5 is kept.
        stream << qint32(QGradient::LinearGradient) << 0.0 << 0.0 << 1.0 << 1.0
               << qint32(0x7fffffff) << 0.5 << QColor(Qt::blue);
    }
    // Damage inside a record counts for its own key. The unreadable colour replaces the red with
    // an invalid one, whereas the damaged streams above changed nothing.
    background.fromProperties(
            {{QStringLiteral("backgroundGradient"), QString::fromLatin1(gradient.toBase64())},
             {QStringLiteral("backgroundColor"), QStringLiteral("!!")},
             {QStringLiteral("backgroundPixmap"), QStringLiteral("bm90IGEgcG5n")}});
    QCOMPARE(background.gradient.type(), QGradient::LinearGradient);
    QCOMPARE(background.gradient.stops(), QGradientStops({qMakePair(0.5, QColor(Qt::blue))}));
    QVERIFY(!background.color.isValid());
    QVERIFY(background.pixmap().isNull());
}

// A board sets only the picture it picked last, while a pick on another board leaves the
// first board's read to arrive.
void TestRecords::backgroundReadsAreEachBoardsOwn()
{
    // The reads finish later through the event loop, so the folder has to last until the wait
    // below is over.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("picked.png"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(path));

    QObject firstBoard;
    QObject secondBoard;
    QStringList arrived;
    const auto pick = [&](QObject *board, const QString &name) {
        // The name is captured by value because pick has returned long before the callback runs.
        // The picture is smaller than the 100 by 100 limit and must arrive at its own 40 by 30
        // size, not enlarged; a failed read would add no name.
        PageBackground::readImageFileLater(path, QSize(100, 100), board, nullptr,
                                           [&arrived, name](PageBackground::FileRead read) {
                                               if (read.picture.size() == QSize(40, 30))
                                                   arrived << name;
                                           });
    };
    // The second pick on the same board replaces the first, whose callback must not add its name.
    // The pick on the other board must replace neither.
    pick(&firstBoard, QStringLiteral("first board, picked over"));
    pick(&firstBoard, QStringLiteral("first board"));
    pick(&secondBoard, QStringLiteral("second board"));
    // Every read has finished once its watcher, a child of its board, is gone.
    QTRY_VERIFY(firstBoard.findChildren<QFutureWatcherBase *>().isEmpty()
                && secondBoard.findChildren<QFutureWatcherBase *>().isEmpty());
    // The two boards' reads may finish in either order, so the names are sorted before they are
    // compared.
    arrived.sort();
    QCOMPARE(arrived, QStringList({QStringLiteral("first board"), QStringLiteral("second board")}));
}

// With a German default locale a number formatted for the user has a decimal comma. Records must
// read and write the same under it, so the trip is made while that locale is set, with fractions
// in the gradient and the pen width.
void TestRecords::independentOfDecimalCommaLocale()
{
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(QLocale().toString(1.5), QStringLiteral("1,5")); // the locale really is in effect

    QLinearGradient linear(0.5, 1.5, 2.5, 3.5);
    linear.setColorAt(0.25, Qt::red);
    PageBackground source;
    source.gradient = linear;
    source.fillMode = PageBackground::STRETCHED_FORCED;
    const BProperties properties = source.toProperties();
    QCOMPARE(properties.value(QStringLiteral("backgroundStretched")), QStringLiteral("1"));

    PageBackground target;
    target.fromBase64(source.toBase64());
    QCOMPARE(target.gradient, source.gradient);
    QCOMPARE(target.fillMode, PageBackground::STRETCHED_FORCED);

    QPen pen(Qt::red, 2.5);
    QCOMPARE(penFromBase64(penToBase64(pen)), pen);
    // The text itself does not depend on the locale either.
    const QString germanText = penToBase64(pen);
    // The locale is switched within the test so that the same pen is encoded under both. Equal
    // texts mean that a record written under one locale can be read under the other.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(penToBase64(pen), germanText);
}

// The class has Q_OBJECT and is declared in a .cpp file, so the moc output is included below,
// after the class it describes. Without it the meta-object code would be missing at link time.
TAVRIN_TEST_MAIN(TestRecords)
#include "tst_records.moc"
