// Charts: the record's stream form, the colours a chart makes up, its place and items, its
// way through a saved document, and the diagram's scale and drawing for every kind.
#include "objects/chart.h"

#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "model/bdocument.h"
#include "model/bpage.h"
#include "objects/chartitem.h"
#include "objects/objecteditingaccess.h"
#include "storage/documents/documentfixture.h"
#include "storage/native/tavrinfile.h"
#include "storage/zip/bzipwriter.h"

#include <QBuffer>
#include <QRegularExpression>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Gives every test the same base record: as many labels as values, and no colours or axis titles.
// A chart given this record therefore has to make up its colours, and a test that wants axis
// titles sets them itself.
ChartData sampleData(int type)
{
    ChartData data;
    data.title = QStringLiteral("Fruit");
    data.type = type;
    data.labels = QStringList{QStringLiteral("Apples"), QStringLiteral("Pears"),
                              QStringLiteral("Plums")};
    data.values = QList<double>{3, 7.25, 5};
    data.backgroundColor = QColor(10, 20, 30);
    data.opacity = 0.5;
    data.pieBorder = true;
    data.flatPie = false;
    return data;
}

// The message panel as the board would show it.
class MessagePanel : public ObjectEditingAccess
{
public:
    // The panel is registered for exactly as long as the object lives, so a test declares it as a
    // local before anything that may report. The destructor clears the registration rather than
    // restoring an earlier one, so two panels must not overlap.
    MessagePanel() { ObjectEditingAccess::setRegistered(this); }
    ~MessagePanel() override { ObjectEditingAccess::setRegistered(nullptr); }
    void showMessage(const QString &message) override { messages.append(message); }
    // Repeats are kept, so comparing this with a one-element list proves that a message came
    // exactly once.
    QStringList messages;
};

// Compared word for word, so a change to the message the chart shows has to be made here too.
const QString kDamagedMessage = QStringLiteral(
        "A chart in this document is damaged and is shown as far as it could be read.");

// The stream form of a chart record that is sound up to its title, then damaged by kind.
QByteArray damagedContent(const QString &kind)
{
    // The writing order is the record's layout: background, opacity, title, labels, type, values,
    // colours, then two flags. An unknown kind ends the bytes after the title.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << QColor(10, 20, 30) << 0.5 << QStringLiteral("Kept title");
    // QDataStream writes a list as a 32-bit count followed by its elements, so this number on its
    // own claims 2147483647 elements that never follow.
    const qint32 huge = 2147483647;
    const QStringList labels{QStringLiteral("A"), QStringLiteral("B")};
    if (kind == QLatin1String("labels")) {
        stream << huge;
    } else if (kind == QLatin1String("values")) {
        // The cast fixes the type field at 32 bits, whatever the enum's own width is.
        stream << labels << qint32(ChartData::Bar) << huge;
    } else if (kind == QLatin1String("colors")) {
        // The labels and both values are complete here, so they must survive; only the colour
        // count is false.
        stream << labels << qint32(ChartData::Bar) << QList<double>{1, 2} << huge;
    } else if (kind == QLatin1String("not finite")) {
        // No bytes are missing in this kind: the record is complete, and only the two values in it
        // are damaged.
        stream << labels << qint32(ChartData::Bar)
               << QList<double>{std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()}
               << QVector<QColor>{Qt::red, Qt::blue} << true << false;
    }
    return bytes;
}

// A native document of the page description, as the writer packs it.
QByteArray nativeFile(const QByteArray &pages)
{
    QByteArray bytes = QByteArrayLiteral("MTAVRIN0001");
    // The literal's terminator does not count towards the array's size, so the zero byte is
    // appended by hand. The header is then 12 bytes: 11 characters and the zero.
    bytes.append(char(0));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    // A buffer opened for reading and writing starts at position 0, where the archive would
    // overwrite the header.
    buffer.seek(bytes.size());
    BZipWriter writer(&buffer);
    writer.addFile(QStringLiteral("pages.xml"), pages);
    // A zip archive ends with its directory, so the writer is closed before the bytes are handed
    // back.
    writer.close();
    return bytes;
}

// Counts each pixel that is not exactly the background, blended edge pixels included. The caller
// has to fill the image with that colour first; a 200 by 200 image gives at most 40000.
int differingPixels(const QImage &image, const QColor &background)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background)
                ++count;
        }
    }
    return count;
}
} // namespace

// Qt Test pairs each _data function with the test of the same name and runs the test once for each
// row. The tests share no members; what outlasts one is process-wide, such as the default locale
// and the registered message panel, and is put back by the test that changed it.
class TestChart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newChartDefaults();
    void streamFormRoundTrip_data();
    void streamFormRoundTrip();
    void colorsAreCompleted();
    void itemsAreBuiltOnAPage();
    void recordWithoutContentChangesNothing();
    void savedDocumentBringsChartBack_data();
    void savedDocumentBringsChartBack();
    void valueAxis_data();
    void valueAxis();
    void painterKeepsItselfSquare();
    void everyKindDraws_data();
    void everyKindDraws();
    void damagedContentReadsAsFarAsItGoes_data();
    void damagedContentReadsAsFarAsItGoes();
    void valuesThatAreNoNumbersPaintAsZero_data();
    void valuesThatAreNoNumbersPaintAsZero();
    void documentWithADamagedChartOpens();
    void valuesNearTheEndsOfTheNumbersPaint_data();
    void valuesNearTheEndsOfTheNumbersPaint();
};

void TestChart::initTestCase()
{
    // Runs once before the first test, so the kind is registered before a document with a chart is
    // loaded.
    Chart::registerObjectKind();
}

void TestChart::newChartDefaults()
{
    // The braces matter: with round brackets this line would declare a function instead of a
    // chart.
    Chart chart{QString()};
    QCOMPARE(chart.objectType(), int(ToolSelection::T_CHART));
    // The empty id passed in is replaced by one of the chart's own.
    QCOMPARE(chart.objectId().isEmpty(), false);
    QVERIFY(chart.hasEditor());
    const ChartData data = chart.chartData();
    QCOMPARE(data.title, QStringLiteral("Chart"));
    QCOMPARE(data.type, 0);
    QCOMPARE(data.backgroundColor, QColor(Qt::gray));
    QCOMPARE(data.opacity, 0.7);
    QVERIFY(!chart.chartItem());
    QVERIFY(!chart.titleLabel());

    // The scale must be gone afterwards: moving the centre leaves a pure translation. A new chart
    // reaches 162.5 to each side of its centre, so 400 gives 237.5 and 300 gives 137.5.
    chart.setTransform(QTransform::fromScale(3, 3));
    chart.moveCenterTo(400, 300);
    QCOMPARE(chart.transform(), QTransform::fromTranslate(237.5, 137.5));
    // The string-based connections of the board carry the record by its name.
    QVERIFY(QMetaType::type("ChartData") != QMetaType::UnknownType);
}

void TestChart::streamFormRoundTrip_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("German") << QLocale(QLocale::German);
}

void TestChart::streamFormRoundTrip()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    ChartData data = sampleData(ChartData::Lines);
    // One colour for each value, set by hand, because the record goes through the stream alone and
    // no chart completes it.
    data.colors = QVector<QColor>{Qt::red, Qt::green, Qt::blue};
    // Set only to show that they are not part of the stream form: the copy read back has none.
    data.axisTitles = QStringList{QStringLiteral("kg"), QStringLiteral("month")};
    const ChartData back = ChartData::fromBase64(data.toBase64());
    QCOMPARE(back.title, data.title);
    QCOMPARE(back.type, data.type);
    QCOMPARE(back.labels, data.labels);
    QCOMPARE(back.values, data.values);
    QCOMPARE(back.colors, data.colors);
    QCOMPARE(back.backgroundColor, data.backgroundColor);
    QCOMPARE(back.opacity, data.opacity);
    QCOMPARE(back.pieBorder, data.pieBorder);
    QCOMPARE(back.flatPie, data.flatPie);
    QVERIFY(back.axisTitles.isEmpty());

    // A damaged text gives what could be read: here nothing, so an invisible chart.
    const ChartData damaged = ChartData::fromBase64(QStringLiteral("!!"));
    QCOMPARE(damaged.opacity, 0.0);
    QVERIFY(damaged.values.isEmpty());
    // Puts the locale back so that the German row does not reach the tests that follow.
    QLocale::setDefault(QLocale::c());
}

void TestChart::colorsAreCompleted()
{
    Chart chart{QString()};
    ChartData data = sampleData(ChartData::Pie);
    // The record has three values and no colours, so all three colours are made up here.
    chart.setChartData(data);
    QVector<QColor> colors = chart.chartData().colors;
    QCOMPARE(colors.size(), 3);
    QCOMPARE(colors.at(0), chartSeriesColor());
    // Each made-up colour turns the hue of the one before by 83 degrees and wraps at 360, so a hue
    // of 300 would be followed by 23.
    QCOMPARE(colors.at(1).hsvHue(), (chartSeriesColor().hsvHue() + 83) % 360);
    QVERIFY(colors.at(1).hsvSaturation() > 127);
    QCOMPARE(colors.at(2).hsvHue(), (colors.at(1).hsvHue() + 83) % 360);
    // The record's opacity is applied to the chart object as well, not just stored.
    QCOMPARE(chart.opacity(), 0.5);

    data.values = QList<double>{1, 2};
    data.labels = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    // One colour for two values: the given one is kept and the second is derived from it.
    data.colors = QVector<QColor>{QColor(Qt::darkGray)};
    chart.setChartData(data);
    colors = chart.chartData().colors;
    QCOMPARE(colors.size(), 2);
    QCOMPARE(colors.at(0), QColor(Qt::darkGray));
    // An achromatic colour has no hue to turn: the next one starts at 82 degrees.
    QCOMPARE(colors.at(1).hsvHue(), 82);

    // One colour more than there are values: the surplus is kept, not cut off.
    data.colors = QVector<QColor>{Qt::red, Qt::green, Qt::blue};
    chart.setChartData(data);
    QCOMPARE(chart.chartData().colors, data.colors);
    // An invalid colour stands for no colour before, which is why a list without colours begins
    // with the series colour.
    QCOMPARE(nextChartColor(QColor()), chartSeriesColor());
}

void TestChart::itemsAreBuiltOnAPage()
{
    BPage page;
    auto *pie = new Chart(QString());
    // The pie gets its record before it joins the page and the bar chart below gets it after; the
    // items have to be there in both orders.
    pie->setChartData(sampleData(ChartData::Pie));
    QVERIFY(!pie->chartItem());
    page.addObject(pie);
    QVERIFY(pie->chartItem());
    QCOMPARE(pie->titleLabel()->text(), QStringLiteral("Fruit"));
    // A pie's legend holds two items for each value, the colour and then the label. Three values
    // make six, and index 3 is the label of the second value.
    QCOMPARE(pie->legendItems().size(), 6);
    auto *label = qobject_cast<QLabel *>(pie->legendItems().at(3)->widget());
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Pears"));
    QVERIFY(pie->boundingRect().width() >= 200);

    auto *bars = new Chart(QString());
    page.addObject(bars);
    bars->setChartData(sampleData(ChartData::Bar));
    // A bar chart has one series whatever the number of values, so its legend is a single pair of
    // colour and label.
    QCOMPARE(bars->legendItems().size(), 2);
    QCOMPARE(qobject_cast<QLabel *>(bars->legendItems().at(1)->widget())->text(),
             QStringLiteral("Series 1"));
    QVERIFY(bars->legendItems().at(0)->widget()->styleSheet().contains(chartSeriesColor().name()));
}

void TestChart::recordWithoutContentChangesNothing()
{
    Chart chart{QString()};
    chart.setChartData(sampleData(ChartData::Area));
    Chart other{QString()};
    // This chart only lends a geometry entry in the form that properties() writes.
    other.resize(500, 500);
    const BProperties record = other.properties(0);
    // The record has no content entry. Were that read as an empty chart, the title and type
    // checked below would be lost.
    chart.setProperties({{QStringLiteral("geometry"), record.value(QStringLiteral("geometry"))}});
    QCOMPARE(chart.chartData().title, QStringLiteral("Fruit"));
    QCOMPARE(chart.chartData().type, int(ChartData::Area));
}

void TestChart::savedDocumentBringsChartBack_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("type");
    QTest::newRow("pie, C") << QLocale::c() << int(ChartData::Pie);
    QTest::newRow("bubbles, German") << QLocale(QLocale::German) << int(ChartData::Bubbles);
}

void TestChart::savedDocumentBringsChartBack()
{
    QFETCH(QLocale, locale);
    QFETCH(int, type);
    QLocale::setDefault(locale);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chart.tavrin"));
    ChartData saved = sampleData(type);
    {
        BDocument document(BDocument::BoardDocument);
        // A fixed id, so that the chart can be found again in the loaded document.
        auto *chart = new Chart(QStringLiteral("chart1"));
        chart->moveCenterTo(300, 200);
        document.currentPage()->addObject(chart);
        chart->setChartData(saved);
        // Read back because the chart has completed the colours; the record as first built has
        // none and would not match the loaded one.
        saved = chart->chartData();
        TavrinFile writer;
        writer.setDocument(&document);
        QVERIFY(writer.save(file, QString()));
    }
    // The first document is gone by now, so what is found below can only come from the file.
    BDocument loaded(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&loaded);
    // The spy has to exist before load(), or an error reported during loading would be missed.
    QSignalSpy failures(&reader, &IOPages::loadError);
    reader.load(file, QString(), true);
    QCOMPARE(failures.count(), 0);
    auto *chart = dynamic_cast<Chart *>(loaded.currentPage()->objectById(QStringLiteral("chart1")));
    QVERIFY(chart);
    const ChartData back = chart->chartData();
    QCOMPARE(back.type, type);
    QCOMPARE(back.values, saved.values);
    QCOMPARE(back.labels, saved.labels);
    QCOMPARE(back.colors, saved.colors);
    QCOMPARE(back.title, saved.title);
    QCOMPARE(back.opacity, saved.opacity);
    // The centre 300, 200 less 162.5 each way. Both numbers have a fraction, so a decimal
    // separator that followed the locale would show up here.
    QCOMPARE(chart->transform(), QTransform::fromTranslate(137.5, 37.5));
    QVERIFY(chart->chartItem());
    QLocale::setDefault(QLocale::c());
}

void TestChart::valueAxis_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("zeroShare"); // zero y as a share of the plot height
    // In these rows the axis includes zero, and its ends are moved outwards to whole steps: the
    // largest value 7 becomes 7.5, three steps of 2.5.
    QTest::newRow("small positives") << QList<double>{3, 7, 5} << 2.5 << 0.0 << 7.5 << 1.0;
    // 100 is already a whole number of steps, so no further step is added above it.
    QTest::newRow("a round maximum") << QList<double>{100, 40} << 25.0 << 0.0 << 100.0 << 1.0;
    // The axis runs from -5 to 7.5, a span of 12.5. Zero lies 7.5 below the top, and 7.5 / 12.5 is
    // 0.6.
    QTest::newRow("both signs") << QList<double>{-4, 6} << 2.5 << -5.0 << 7.5 << 0.6;
    // Zero is the upper end of the axis here, so its line is at the very top of the plot.
    QTest::newRow("all negative") << QList<double>{-3, -8} << 2.5 << -10.0 << 0.0 << 0.0;
    // The axis has no span at all, so dividing by it must be avoided: the step stays positive and
    // the zero line sits at the bottom.
    QTest::newRow("all zero") << QList<double>{0, 0} << 0.25 << 0.0 << 0.0 << 1.0;
}

void TestChart::valueAxis()
{
    QFETCH(QList<double>, values);
    QFETCH(double, step);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, zeroShare);
    ChartData data;
    data.type = ChartData::Bar;
    data.values = values;
    for (int i = 0; i < values.size(); ++i)
        data.labels.append(QStringLiteral("L%1").arg(i));
    // The item gets the address of the record, which is declared first and therefore outlives it.
    ChartItem item(nullptr, &data);
    item.setGeometry(QRectF(0, 0, 200, 200));
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter, nullptr);
    painter.end();
    // Checked first because the step and axis values below mean something only once the layout has
    // been computed.
    QVERIFY(item.isLayoutComputed());
    QCOMPARE(item.step(), step);
    QCOMPARE(item.axisMinimum(), minimum);
    QCOMPARE(item.axisMaximum(), maximum);
    // An absolute tolerance, because the relative comparison of QCOMPARE is no use when the
    // expected position is 0, as in the all-negative row.
    QVERIFY(qAbs(item.zeroY() - zeroShare * item.plotHeight()) < 1e-9);
    // Independent of the row: 7 / 2.5 is 2.8, rounded up to 3 steps, and -4 / 2.5 is -1.6, rounded
    // down to -2 steps.
    QCOMPARE(ceilToStep(7, 2.5), 7.5);
    QCOMPARE(floorToStep(-4, 2.5), -5.0);
}

void TestChart::painterKeepsItselfSquare()
{
    ChartData data = sampleData(ChartData::Bar);
    ChartItem item(nullptr, &data);
    item.setChartSize(QSizeF(200, 200));
    QCOMPARE(item.minimumSize(), QSizeF(200, 200));
    // Deliberately not square: painting has to raise the minimum size to the longer side, 300, in
    // both directions.
    item.setGeometry(QRectF(10, 20, 300, 200));
    QCOMPARE(item.pos(), QPointF(10, 20));
    // Created after setGeometry(), so it counts only the changes that painting causes.
    QSignalSpy changed(&item, &QGraphicsWidget::geometryChanged);
    QImage image(300, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    item.paint(&painter, nullptr);
    QCOMPARE(item.minimumSize(), QSizeF(300, 300));
    QVERIFY(changed.count() >= 1);
}

void TestChart::everyKindDraws_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("values");
    QTest::newRow("pie") << int(ChartData::Pie) << 3;
    // A single value takes the whole circle, the limiting case for a slice.
    QTest::newRow("pie of one value") << int(ChartData::Pie) << 1;
    QTest::newRow("bars") << int(ChartData::Bar) << 3;
    QTest::newRow("lines") << int(ChartData::Lines) << 3;
    QTest::newRow("bubbles") << int(ChartData::Bubbles) << 3;
    QTest::newRow("area") << int(ChartData::Area) << 3;
}

void TestChart::everyKindDraws()
{
    QFETCH(int, type);
    QFETCH(int, values);
    ChartData data = sampleData(type);
    // Values and labels are cut to the same length so that they still pair up.
    data.values = data.values.mid(0, values);
    data.labels = data.labels.mid(0, values);
    data.axisTitles = QStringList{QStringLiteral("kg"), QStringLiteral("month")};
    Chart chart{QString()};
    // The record takes the way through a chart to have its colours completed; the pie check below
    // needs the first of them.
    chart.setChartData(data);
    data = chart.chartData();
    ChartItem item(nullptr, &data);
    item.setGeometry(QRectF(0, 0, 200, 200));
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter, nullptr);
    painter.end();
    // Well over a few stray pixels: the diagram itself is there.
    QVERIFY2(differingPixels(image, Qt::white) > 1000,
             qPrintable(QString::number(differingPixels(image, Qt::white))));
    if (type != ChartData::Pie) {
        // The series colour shows inside the plot.
        bool seriesShown = false;
        // An exact match is wanted, so blended edge pixels do not count, and both loops stop at
        // the first hit.
        for (int y = 0; y < image.height() && !seriesShown; ++y) {
            for (int x = 0; x < image.width() && !seriesShown; ++x)
                seriesShown = image.pixelColor(x, y) == chartSeriesColor();
        }
        QVERIFY(seriesShown);
    } else {
        // The first slice starts at 12 o'clock and runs clockwise in the first colour.
        QCOMPARE(image.pixelColor(110, 40).rgb(), data.colors.at(0).rgb());
    }
    // A type the painter does not know draws nothing.
    data.type = 9;
    // A new item, so that nothing laid out for the known type carries over. Values, labels and
    // colours are still there, so the blank image is due to the type alone.
    ChartItem unknown(nullptr, &data);
    unknown.setGeometry(QRectF(0, 0, 200, 200));
    QImage blank(200, 200, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QPainter blankPainter(&blank);
    unknown.paint(&blankPainter, nullptr);
    blankPainter.end();
    QCOMPARE(differingPixels(blank, Qt::white), 0);
}

void TestChart::damagedContentReadsAsFarAsItGoes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("values");
    // The first column has to match a kind that damagedContent() knows; the numbers are the labels
    // and values that must survive.
    QTest::newRow("2147483647 labels, nothing after") << "labels" << 0 << 0;
    QTest::newRow("2147483647 values, nothing after") << "values" << 2 << 0;
    QTest::newRow("2147483647 colours, nothing after") << "colors" << 2 << 2;
    QTest::newRow("values that are no numbers") << "not finite" << 2 << 2;
}

// A count beyond the bytes left asks for no memory: the record is applied as far as it was
// read, the log names the chart and the teacher is told once.
void TestChart::damagedContentReadsAsFarAsItGoes()
{
    QFETCH(QString, kind);
    QFETCH(int, labels);
    QFETCH(int, values);
    MessagePanel panel;
    QCoreApplication::processEvents();
    const QString content = QString::fromLatin1(damagedContent(kind).toBase64());

    bool damaged = false;
    // Read directly first: this result is the measure for what the chart makes of the same text
    // further down.
    const ChartData read = ChartData::fromBase64(content, &damaged);
    QVERIFY(damaged);
    QCOMPARE(read.title, QStringLiteral("Kept title"));
    QCOMPARE(read.backgroundColor, QColor(10, 20, 30));
    QCOMPARE(read.opacity, 0.5);
    QCOMPARE(read.labels.size(), labels);
    QCOMPARE(read.values.size(), values);
    // Zero is what a value that is no number turns into; 1 and 2 come from the colours row. NaN
    // equals nothing, so one left in the list would fail here.
    for (double value : read.values)
        QVERIFY(value == 0.0 || value == 1.0 || value == 2.0);

    BPage page;
    auto *chart = new Chart(QStringLiteral("broken-chart"));
    page.addObject(chart);
    // Starts after the direct read above, so the log holds only what the chart itself reports.
    LogCapture log;
    const BProperties record{{QStringLiteral("objectId"), chart->objectId()},
                             {QStringLiteral("content"), content}};
    chart->setProperties(record);
    // The same record a second time, to show that the message is not repeated.
    chart->setProperties(record);
    QCOMPARE(chart->chartData().title, QStringLiteral("Kept title"));
    QCOMPARE(chart->chartData().values, read.values);
    QVERIFY(chart->chartItem());
    QCOMPARE(panel.messages, QStringList{kDamagedMessage});
    QVERIFY(log.contains(QStringLiteral("broken-chart")));

    // A sound record says nothing.
    bool soundDamaged = true;
    ChartData::fromBase64(sampleData(ChartData::Pie).toBase64(), &soundDamaged);
    QVERIFY(!soundDamaged);
}

void TestChart::valuesThatAreNoNumbersPaintAsZero_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("pie") << int(ChartData::Pie);
    QTest::newRow("bars") << int(ChartData::Bar);
    QTest::newRow("lines") << int(ChartData::Lines);
    QTest::newRow("bubbles") << int(ChartData::Bubbles);
    QTest::newRow("area") << int(ChartData::Area);
}

// Not a number and infinity read as 0 in every field that holds numbers, and every chart
// type paints the result.
void TestChart::valuesThatAreNoNumbersPaintAsZero()
{
    QFETCH(int, type);
    ChartData written = sampleData(type);
    // One ordinary value between two bad ones shows that only the bad ones are replaced and that
    // the positions are kept.
    written.values = QList<double>{std::numeric_limits<double>::quiet_NaN(), 4,
                                   -std::numeric_limits<double>::infinity()};
    written.opacity = std::numeric_limits<double>::infinity();
    bool damaged = false;
    ChartData data = ChartData::fromBase64(written.toBase64(), &damaged);
    QVERIFY(damaged);
    // The extra brackets keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(data.values, (QList<double>{0, 4, 0}));
    QCOMPARE(data.opacity, 0.0);

    Chart chart{QString()};
    chart.setChartData(data);
    data = chart.chartData();
    ChartItem item(nullptr, &data);
    item.setGeometry(QRectF(0, 0, 200, 200));
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter, nullptr);
    painter.end();
    // Only the 4 is left to draw, so the limit is a tenth of the one in everyKindDraws().
    QVERIFY(differingPixels(image, Qt::white) > 100);
}

// A saved document whose chart record is damaged opens: the stroke beside it is there, the
// chart shows what could be read, and the message panel says so once.
void TestChart::documentWithADamagedChartOpens()
{
    MessagePanel panel;
    QCoreApplication::processEvents();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("damaged.tavrin"));
    QString strokeId;
    QByteArray pages;
    {
        BDocument document(BDocument::BoardDocument);
        // Only the id is kept, because the stroke belongs to a document that ends with this block.
        strokeId = DocumentFixture::addStroke(document.currentPage(), 3)->objectId();
        auto *chart = new Chart(QStringLiteral("chart-d"));
        document.currentPage()->addObject(chart);
        chart->setChartData(sampleData(ChartData::Bar));
        TavrinFile writer;
        writer.setDocument(&document);
        // The description is taken before it is packed, so the chart's content can be exchanged as
        // plain text.
        pages = writer.pageDescription(nullptr);
    }
    const QString good = QString::fromUtf8(pages);
    // Finds the chart's opening tag wherever the id stands among its attributes; [^>]* keeps the
    // match from running into the next element.
    const QRegularExpression element(QStringLiteral("<BObject [^>]*objectId=\"chart-d\"[^>]*>"));
    const QRegularExpressionMatch match = element.match(good);
    QVERIFY(match.hasMatch());
    QString changed = match.captured();
    const QString broken = QString::fromLatin1(damagedContent(QStringLiteral("labels")).toBase64());
    // The space in front keeps the pattern from matching an attribute whose name merely ends in
    // content. Base64 has no quotation marks, so the new value cannot end the attribute early.
    changed.replace(QRegularExpression(QStringLiteral(" content=\"[^\"]*\"")),
                    QStringLiteral(" content=\"%1\"").arg(broken));
    // Without this check a pattern that found nothing would leave the document sound and the test
    // would prove nothing.
    QVERIFY(changed != match.captured());
    QString damaged = good;
    // The offsets belong to the unchanged text, and this copy is still identical to it.
    damaged.replace(match.capturedStart(), match.capturedLength(), changed);
    QVERIFY(DocumentFixture::writeBytes(file, nativeFile(damaged.toUtf8())));

    BDocument loaded(BDocument::BoardDocument);
    TavrinFile reader;
    reader.setDocument(&loaded);
    QSignalSpy failures(&reader, &IOPages::loadError);
    reader.load(file, QString(), true);
    // A damaged chart does not count as a failure to load the document.
    QCOMPARE(failures.count(), 0);
    BPage *page = loaded.currentPage();
    // Content still waiting to be built is built now, before the objects are looked up.
    page->buildPendingContent();
    QVERIFY(page->objectById(strokeId));
    auto *chart = dynamic_cast<Chart *>(page->objectById(QStringLiteral("chart-d")));
    QVERIFY(chart);
    QCOMPARE(chart->chartData().title, QStringLiteral("Kept title"));
    QVERIFY(chart->chartData().labels.isEmpty());
    QCOMPARE(panel.messages, QStringList{kDamagedMessage});
}

void TestChart::valuesNearTheEndsOfTheNumbersPaint_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<double>>("values");
    // The distance from -largest to largest overflows to infinity, so the scale cannot rest on a
    // plain subtraction of the two ends.
    const double largest = std::numeric_limits<double>::max();
    const QList<QPair<const char *, QList<double>>> shapes{
            {"both signs at the ends", {largest, -largest, 1}},
            {"huge positives", {1e308, 1.5e308}},
            {"huge and small", {-1e300, 5, 0.001}},
            {"past an int", {3e12, -7e11}}};
    // Each of the three types meets each of the four shapes, which makes twelve rows.
    for (const int type : {int(ChartData::Bar), int(ChartData::Lines), int(ChartData::Area)}) {
        for (const auto &shape : shapes)
            QTest::addRow("%d, %s", type, shape.first) << type << shape.second;
    }
}

// Finite values as a record may hold them, however far apart: the chart paints a few grid lines
// at once instead of counting to the end of the numbers.
void TestChart::valuesNearTheEndsOfTheNumbersPaint()
{
    QFETCH(int, type);
    QFETCH(QList<double>, values);
    ChartData data = sampleData(type);
    data.values = values;
    // The three sample labels would not fit the number of values, so they are made anew, one for
    // each value.
    data.labels.clear();
    for (int i = 0; i < values.size(); ++i)
        data.labels.append(QStringLiteral("L%1").arg(i));
    ChartItem item(nullptr, &data);
    item.setGeometry(QRectF(0, 0, 200, 200));
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter, nullptr);
    painter.end();
    QVERIFY(item.isLayoutComputed());
    // A step of zero would never move along the axis, and an infinite one would leave no usable
    // grid.
    QVERIFY(item.step() > 0 && std::isfinite(item.step()));
    // The axis reaches every value.
    QVERIFY(std::isfinite(item.axisMinimum()) && std::isfinite(item.axisMaximum()));
    // Rounding the ends to whole steps may widen the axis but must not cut off a value.
    QVERIFY(item.axisMinimum() <= *std::min_element(values.cbegin(), values.cend()));
    QVERIFY(item.axisMaximum() >= *std::max_element(values.cbegin(), values.cend()));
    QVERIFY(differingPixels(image, Qt::white) > 0);
}

TAVRIN_TEST_MAIN(TestChart)
#include "tst_chart.moc"
