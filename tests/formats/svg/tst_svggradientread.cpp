// Gradients read from SVG: defaults, focal points, stop colours and opacities, percentages,
// spread, repeated ids, gradients that reach objects, and documents that end inside one.
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "formats/svg/svgcodec.h"
#include "formats/svg/svgreadvalues.h"

#include <QGradient>
#include <QXmlStreamReader>

#include <memory>

namespace {
// Feeds short SVG strings to SvgCodec and checks the QGradient objects that come out. Most tests
// go through readGradients, which walks the XML and hands each gradient start tag to
// codec.readGradient, with 0 for linear and 1 for radial; the result is then fetched by id.
// gradientOf adds a kind check where a test needs the linear or radial interface. One test runs a
// whole document through readElement to see a gradient arrive in a shape's brush, and the colour
// rows call parseSvgColor directly. Each test, and each data row, builds its own codec, so ids can
// be reused freely.
template<typename Kind>
const Kind *gradientOf(SvgCodec &codec, const QString &id, QGradient::Type type)
{
    const QGradient *gradient = codec.gradientById(id);
    // QGradient has no virtual functions, so dynamic_cast is not possible and type() has to be
    // compared before the cast. An unknown id and a gradient of the other kind both give nullptr,
    // so one QVERIFY at the caller covers both.
    return gradient && gradient->type() == type ? static_cast<const Kind *>(gradient) : nullptr;
}

// Reads every gradient of the document the way the element reader hands them over.
void readGradients(SvgCodec &codec, const QString &xml)
{
    QXmlStreamReader reader(xml);
    // atEnd() also turns true after an XML error, so a malformed string ends the loop.
    // readGradient moves this same reader forward, and the loop carries on from wherever it
    // stopped.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("linearGradient"))
            codec.readGradient(&reader, 0);
        else if (reader.isStartElement() && reader.name() == QLatin1String("radialGradient"))
            codec.readGradient(&reader, 1);
    }
}
} // namespace

class TestSvgGradientRead : public QObject
{
    Q_OBJECT

private slots:
    void linearDefaults();
    void radialFocalPoint();
    // Qt Test pairs a slot with its table by name: stops_data() fills the rows, then stops() runs
    // once per row. Renaming one without the other breaks the link.
    void stops_data();
    void stops();
    void spreadMethods_data();
    void spreadMethods();
    void laterGradientOfAnIdWins();
    void documentEndingInsideAGradient();
    void shapesTakeGradientsFromTheirStyle();
    void colourTexts_data();
    void colourTexts();
};

void TestSvgGradientRead::linearDefaults()
{
    SvgCodec codec;
    readGradients(codec, QStringLiteral("<svg><linearGradient id=\"g\"/></svg>"));
    auto *linear
            = gradientOf<QLinearGradient>(codec, QStringLiteral("g"), QGradient::LinearGradient);
    QVERIFY(linear);
    QCOMPARE(linear->start(), QPointF(0, 0));
    QCOMPARE(linear->finalStop(), QPointF(1, 0));
    QCOMPARE(linear->spread(), QGradient::PadSpread);
    // An id that was not read gives nullptr, not a default gradient.
    QCOMPARE(codec.gradientById(QStringLiteral("other")), nullptr);
}

void TestSvgGradientRead::radialFocalPoint()
{
    SvgCodec codec;
    // The first gradient has no fx or fy, so its focal point must follow the centre to (10, 20).
    // The second sets only fx, so x becomes 0.25 while y still comes from the default centre, 0.5.
    readGradients(codec,
                  QStringLiteral("<svg><radialGradient id=\"r\" cx=\"10\" cy=\"20\" r=\"5\"/>"
                                 "<radialGradient id=\"f\" fx=\"0.25\"/></svg>"));
    auto *radial
            = gradientOf<QRadialGradient>(codec, QStringLiteral("r"), QGradient::RadialGradient);
    QVERIFY(radial);
    QCOMPARE(radial->center(), QPointF(10, 20));
    QCOMPARE(radial->radius(), 5.0);
    QCOMPARE(radial->focalPoint(), QPointF(10, 20));
    auto *defaults
            = gradientOf<QRadialGradient>(codec, QStringLiteral("f"), QGradient::RadialGradient);
    QVERIFY(defaults);
    QCOMPARE(defaults->center(), QPointF(0.5, 0.5));
    QCOMPARE(defaults->focalPoint(), QPointF(0.25, 0.5));
}

void TestSvgGradientRead::stops_data()
{
    QTest::addColumn<QString>("stops");
    QTest::addColumn<QGradientStops>("expected");

    QColor halfRed(255, 0, 0);
    halfRed.setAlphaF(0.5);
    QTest::newRow("colour and opacity attributes")
            << "<stop offset=\"0.5\" stop-color=\"rgb(255,0,0)\" stop-opacity=\"0.5\"/>"
            << QGradientStops{{0.5, halfRed}};
    // Both sources are present and disagree: half-opaque red in the attributes, opaque blue in the
    // style. Only the style values may remain.
    QTest::newRow("style overrides the attributes")
            << "<stop offset=\"0\" stop-color=\"red\" stop-opacity=\"0.5\" "
               "style=\"stop-color:#0000ff;stop-opacity:1\"/>"
            << QGradientStops{{0.0, QColor(Qt::blue)}};
    QTest::newRow("percentages") << "<stop offset=\"0%\" stop-color=\"#000000\"/>"
                                    "<stop offset=\"50%\" stop-color=\"#ffffff\"/>"
                                    "<stop offset=\"100%\" stop-color=\"#000000\"/>"
                                 << QGradientStops{{0.0, QColor(Qt::black)},
                                                   {0.5, QColor(Qt::white)},
                                                   {1.0, QColor(Qt::black)}};
    QTest::newRow("a quarter") << "<stop offset=\"25%\" stop-color=\"#ffffff\"/>"
                               << QGradientStops{{0.25, QColor(Qt::white)}};
    // Offsets are clamped to 0..1: -0.5 becomes 0, and 150%, which is 1.5, becomes 1.
    QTest::newRow("outside the gradient is kept inside")
            << "<stop offset=\"-0.5\" stop-color=\"#000000\"/><stop offset=\"150%\" "
               "stop-color=\"#ffffff\"/>"
            << QGradientStops{{0.0, QColor(Qt::black)}, {1.0, QColor(Qt::white)}};
    QTest::newRow("what the writer writes")
            << "<stop offset=\"0.3\" style=\"stop-color:rgb(10,20,30);stop-opacity:1\"/>"
            << QGradientStops{{0.3, QColor(10, 20, 30)}};
}

void TestSvgGradientRead::stops()
{
    QFETCH(QString, stops);
    QFETCH(QGradientStops, expected);
    SvgCodec codec;
    // The green stop sits after the closing tag. If reading ran on past the end of the gradient,
    // it would show up as one stop too many in the size check.
    readGradients(codec, QStringLiteral("<svg><linearGradient id=\"g\">%1</linearGradient>"
                                        "<stop offset=\"0.9\" stop-color=\"#00ff00\"/></svg>")
                                 .arg(stops));
    QGradient *gradient = codec.gradientById(QStringLiteral("g"));
    QVERIFY(gradient);
    const QGradientStops read = gradient->stops();
    // A failed QCOMPARE leaves the function, so the loop below can index both lists by the same i.
    QCOMPARE(read.size(), expected.size());
    for (int i = 0; i < read.size(); ++i) {
        QVERIFY2(qAbs(read.at(i).first - expected.at(i).first) < 1e-6,
                 qPrintable(QString::number(read.at(i).first)));
        // rgba() reduces the channels to 8 bits, so small differences in QColor's 16-bit storage,
        // such as from a fractional opacity, do not count.
        QCOMPARE(read.at(i).second.rgba(), expected.at(i).second.rgba());
    }
}

void TestSvgGradientRead::spreadMethods_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("spread");
    QTest::newRow("reflect") << "reflect" << int(QGradient::ReflectSpread);
    QTest::newRow("repeat") << "repeat" << int(QGradient::RepeatSpread);
    // A value that is not a known method falls back to pad, the same result as leaving the
    // attribute out.
    QTest::newRow("unknown") << "mirror" << int(QGradient::PadSpread);
}

void TestSvgGradientRead::spreadMethods()
{
    QFETCH(QString, method);
    QFETCH(int, spread);
    SvgCodec codec;
    readGradients(codec, QStringLiteral("<svg><radialGradient id=\"g\" spreadMethod=\"%1\"/></svg>")
                                 .arg(method));
    QCOMPARE(int(codec.gradientById(QStringLiteral("g"))->spread()), spread);
}

void TestSvgGradientRead::laterGradientOfAnIdWins()
{
    SvgCodec codec;
    // The two gradients differ in kind as well as in values, so finding a radial one under "g"
    // proves that the linear one was replaced.
    readGradients(codec, QStringLiteral("<svg><linearGradient id=\"g\" x2=\"5\"/>"
                                        "<radialGradient id=\"g\" r=\"7\"/></svg>"));
    auto *radial
            = gradientOf<QRadialGradient>(codec, QStringLiteral("g"), QGradient::RadialGradient);
    QVERIFY(radial);
    QCOMPARE(radial->radius(), 7.0);
}

void TestSvgGradientRead::documentEndingInsideAGradient()
{
    SvgCodec codec;
    // The text breaks off inside the second stop tag, so the reader never reports that stop as an
    // element. Only the complete first stop can count, hence the expected size of 1.
    QXmlStreamReader reader(QStringLiteral("<svg><linearGradient id=\"g\"><stop offset=\"0.5\" "
                                           "stop-color=\"#ff0000\"/><stop offset=\"1\""));
    // readGradient is called with the reader standing on the gradient's start tag, as in
    // readGradients.
    while (!reader.isStartElement() || reader.name() != QLatin1String("linearGradient"))
        reader.readNext();
    codec.readGradient(&reader, 0);
    QVERIFY(reader.atEnd() || reader.hasError());
    QGradient *gradient = codec.gradientById(QStringLiteral("g"));
    // The gradient must be registered under its id even though its end tag never came.
    QVERIFY(gradient);
    QCOMPARE(gradient->stops().size(), 1);
}

void TestSvgGradientRead::shapesTakeGradientsFromTheirStyle()
{
    SvgCodec codec;
    BDocument document(BDocument::BoardDocument);
    BPage *page = document.page(0);
    // current and buffer live outside the loop so that every readElement call is given the same
    // two variables.
    BObject *current = nullptr;
    QString buffer;
    QXmlStreamReader reader(QStringLiteral(
            "<svg><linearGradient id=\"g1\" x1=\"0\" x2=\"100\"><stop offset=\"0\" "
            "stop-color=\"#ff0000\"/><stop offset=\"1\" stop-color=\"#0000ff\"/>"
            "</linearGradient><rect id=\"r\" x=\"0\" y=\"0\" width=\"100\" height=\"10\" "
            "style=\"fill:url(#g1)\"/></svg>"));
    while (!reader.atEnd()) {
        reader.readNext();
        codec.readElement(&reader, &document, page, current, buffer);
    }
    BObject *rect = page->objectById(QStringLiteral("r"));
    QVERIFY(rect);
    // Checked before the stops because QBrush::gradient() returns null for a brush without a
    // gradient pattern.
    QCOMPARE(rect->brush().style(), Qt::LinearGradientPattern);
    QCOMPARE(rect->brush().gradient()->stops().last().second, QColor(Qt::blue));
}

void TestSvgGradientRead::colourTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("keyword") << "red" << QColor(Qt::red);
    QTest::newRow("short hex") << "#0f0" << QColor(Qt::green);
    QTest::newRow("rgb") << "rgb(1,2,3)" << QColor(1, 2, 3);
    QTest::newRow("rgb with spaces") << "rgb( 1 , 2 ,3 )" << QColor(1, 2, 3);
    // Only the component that is not an integer turns into 0; the other two keep their values.
    QTest::newRow("rgb with a non-integer") << "rgb(1.5,2,3)" << QColor(0, 2, 3);
    // Components are clamped to 0..255: 300 becomes 255 and -2 becomes 0.
    QTest::newRow("rgb beyond the range") << "rgb(300,-2,3)" << QColor(255, 0, 3);
    QTest::newRow("rgb cut short") << "rgb(1,2" << QColor();
    QTest::newRow("nonsense") << "url(#a)" << QColor();
}

void TestSvgGradientRead::colourTexts()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    // Starts as a valid colour that no row expects, so text that cannot be read must actively make
    // it invalid; leaving it untouched would fail the test.
    QColor read(Qt::magenta);
    parseSvgColor(read, text);
    QCOMPARE(read.isValid(), color.isValid());
    if (color.isValid())
        QCOMPARE(read, color);
}

TAVRIN_TEST_MAIN(TestSvgGradientRead)
#include "tst_svggradientread.moc"
