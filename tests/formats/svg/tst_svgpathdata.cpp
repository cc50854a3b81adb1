// Path data and point lists of SVG elements: every command with its implicit repeats, the
// number forms, arcs turned into cubic pieces, and the malformed strings other programs write.
#include "common/logcapture.h"
#include "common/testenvironment.h"
#include "formats/svg/svgpathdata.h"

#include <QPainterPath>

#include <cmath>

Q_DECLARE_METATYPE(QPainterPath::ElementType)

namespace {
QString elementsText(const QPainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const char *kind = e.type == QPainterPath::MoveToElement    ? "M"
                           : e.type == QPainterPath::LineToElement  ? "L"
                           : e.type == QPainterPath::CurveToElement ? "C"
                                                                    : "D";
        parts << QStringLiteral("%1%2,%3")
                         .arg(QLatin1String(kind))
                         .arg(std::round(e.x * 1000) / 1000)
                         .arg(std::round(e.y * 1000) / 1000);
    }
    return parts.join(QLatin1Char(' '));
}

int curveCount(const QPainterPath &path)
{
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        count += path.elementAt(i).type == QPainterPath::CurveToElement ? 1 : 0;
    return count;
}

double numberOf(const QString &text)
{
    const QChar *position = text.constData();
    return parseNumber(position, position + text.size());
}
} // namespace

class TestSvgPathData : public QObject
{
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void arcs();
    void numbers_data();
    void numbers();
    void numberListsNeedNoSeparators();
    void degenerateArcsAreSafe();
    void scannerStopsAtTheEnd();
    void points_data();
    void points();
};

void TestSvgPathData::commands_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QPointF>("end");

    QTest::newRow("move and implicit line")
            << "M 10 20 30 40" << true << "M10,20 L30,40" << QPointF(30, 40);
    QTest::newRow("relative move chains")
            << "m 10 20 5 5" << true << "M10,20 L15,25" << QPointF(15, 25);
    QTest::newRow("odd number dropped") << "M0,0 L10" << true << "M0,0" << QPointF(0, 0);
    QTest::newRow("cubic short of numbers") << "M0 0 C 1 1 2 2" << true << "M0,0" << QPointF(0, 0);
    QTest::newRow("smooth quadratic reflects")
            << "M0 0 Q 10 10 20 0 T 40 0" << true
            << "M0,0 C6.667,6.667 D13.333,6.667 D20,0 C26.667,-6.667 D33.333,-6.667 D40,0"
            << QPointF(40, 0);
    QTest::newRow("smooth quadratic after a line")
            << "M0 0 L 10 0 T 20 0" << true << "M0,0 L10,0 C10,0 D13.333,0 D20,0" << QPointF(20, 0);
    QTest::newRow("smooth cubic reflects")
            << "M0 0 C 0 10 10 10 10 0 S 20 -10 20 0" << true
            << "M0,0 C0,10 D10,10 D10,0 C10,-10 D20,-10 D20,0" << QPointF(20, 0);
    QTest::newRow("close returns to the start")
            << "M0 0 h 10 v 10 z" << true << "M0,0 L10,0 L10,10 L0,0" << QPointF(0, 0);
    QTest::newRow("unknown letter with numbers") << "M0 0 X 5" << false << "M0,0" << QPointF(0, 0);
    QTest::newRow("unknown letter alone") << "M0 0 X L 5 5" << true << "M0,0 L5,5" << QPointF(5, 5);
    QTest::newRow("whitespace only") << " \t\n " << true << "" << QPointF(0, 0);
    QTest::newRow("empty") << "" << true << "" << QPointF(0, 0);
    QTest::newRow("relative after close")
            << "M 10 10 l 5 0 z l 0 5" << true << "M10,10 L15,10 L10,10 M10,10 L10,15"
            << QPointF(10, 15);
}

void TestSvgPathData::commands()
{
    QFETCH(QString, data);
    QFETCH(bool, complete);
    QFETCH(QString, elements);
    QFETCH(QPointF, end);

    QPainterPath path;
    QCOMPARE(parsePathData(path, data), complete);
    QCOMPARE(elementsText(path), elements);
    QCOMPARE(path.currentPosition(), end);
}

void TestSvgPathData::arcs()
{
    // A half circle is two pieces, each ending on the circle.
    QPainterPath half;
    QVERIFY(parsePathData(half, QStringLiteral("M0 0 A 10 10 0 0 1 20 0")));
    QCOMPARE(curveCount(half), 2);
    QVERIFY(qAbs(half.currentPosition().x() - 20) < 1e-9);
    QVERIFY(qAbs(half.currentPosition().y()) < 1e-9);
    const QPointF middle = half.elementAt(3);
    QVERIFY2(qAbs(middle.x() - 10) < 1e-6 && qAbs(qAbs(middle.y()) - 10) < 1e-6,
             qPrintable(elementsText(half)));
    // The sweep flag picks the side: 1 draws through negative y here.
    QVERIFY(middle.y() < 0);

    // A quarter turn stays one piece.
    QPainterPath quarter;
    parsePathData(quarter, QStringLiteral("M10 0 A 10 10 0 0 1 0 10"));
    QCOMPARE(curveCount(quarter), 1);

    // Radii too small for the end point grow until the arc just reaches it: a half circle.
    QPainterPath small;
    parsePathData(small, QStringLiteral("M0 0 A 1 1 0 0 1 20 0"));
    QCOMPARE(curveCount(small), 2);
    QVERIFY(qAbs(small.boundingRect().height() - 10) < 0.1);

    // Relative arcs end relative to where they start.
    QPainterPath relative;
    parsePathData(relative, QStringLiteral("M5 5 a 10 10 0 0 0 20 0"));
    QVERIFY(qAbs(relative.currentPosition().x() - 25) < 1e-9);
    QVERIFY(relative.boundingRect().bottom() > 14);
}

void TestSvgPathData::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("negative exponent") << "25E-1" << 2.5;
    QTest::newRow("point first") << "-.5" << -0.5;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("long number") << "123456789.5" << 123456789.5;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("decimals") << "12.25" << 12.25;
}

void TestSvgPathData::numbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numberOf(text), value);
}

void TestSvgPathData::numberListsNeedNoSeparators()
{
    const QString text = QStringLiteral("10-5 1.5.5,  3 e");
    const QChar *position = text.constData();
    SvgNumberList numbers;
    parseNumberList(position, text.constData() + text.size(), numbers);
    QCOMPARE(numbers.size(), 5);
    QCOMPARE(numbers[0], 10.0);
    QCOMPARE(numbers[1], -5.0);
    QCOMPARE(numbers[2], 1.5);
    QCOMPARE(numbers[3], 0.5);
    QCOMPARE(numbers[4], 3.0);
    // A number cannot start with "e": the list ends there.
    QCOMPARE(*position, QLatin1Char('e'));

    // The whole path reads under a locale that writes decimal commas.
    QLocale::setDefault(QLocale(QLocale::German));
    QPainterPath path;
    parsePathData(path, QStringLiteral("M 1.5 2.5 L 1234567.25 0.125"));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(path.elementAt(1).x, 1234567.25);
    QCOMPARE(path.elementAt(1).y, 0.125);
}

void TestSvgPathData::degenerateArcsAreSafe()
{
    // No radius: a straight line to the end point.
    QPainterPath flat;
    QVERIFY(parsePathData(flat, QStringLiteral("M0 0 A 0 10 0 0 1 20 5")));
    QCOMPARE(elementsText(flat), QStringLiteral("M0,0 L20,5"));

    // An arc that ends where it starts draws nothing.
    QPainterPath closed;
    QVERIFY(parsePathData(closed, QStringLiteral("M3 4 A 10 10 0 1 1 3 4 L 5 5")));
    QCOMPARE(elementsText(closed), QStringLiteral("M3,4 L5,5"));

    // Numbers too large to be finite give no endless loop and no invalid point.
    QPainterPath huge;
    parsePathData(huge, QStringLiteral("M0 0 A 1e400 1e400 1e400 0 1 20 0"));
    for (int i = 0; i < huge.elementCount(); ++i) {
        QVERIFY(std::isfinite(huge.elementAt(i).x));
        QVERIFY(std::isfinite(huge.elementAt(i).y));
    }
}

void TestSvgPathData::scannerStopsAtTheEnd()
{
    // The scanners get the exact end of the text: a string cut short inside a number, an
    // exponent or after a command letter leaves nothing read past it.
    const QString full = QStringLiteral("M 1 2 L 3e5 4 C");
    for (int length = 0; length <= full.size(); ++length) {
        const QString cut = full.left(length);
        QPainterPath path;
        QVERIFY(parsePathData(path, cut));
    }
    QString endsInExponent = QStringLiteral("M 1 2e");
    QPainterPath path;
    parsePathData(path, endsInExponent);
    QCOMPARE(path.currentPosition(), QPointF(1, 2));
    // A number longer than the scanner's buffer continues as the next number.
    QPainterPath longNumber;
    parsePathData(longNumber,
                  QStringLiteral("M ") + QString(300, QLatin1Char('0')) + QStringLiteral(" L 1 1"));
    QCOMPARE(longNumber.elementCount(), 2);
    QCOMPARE(longNumber.elementAt(0).x, 0.0);
}

void TestSvgPathData::points_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("warnings");
    QTest::newRow("two pairs") << "0,0 10,10" << 2 << 0;
    QTest::newRow("surrounding spaces") << "  1,2 3,4  " << 2 << 0;
    QTest::newRow("two spaces between pairs") << "0,0  10,10" << 2 << 1;
    QTest::newRow("spaces only") << "0 0 10 10" << 0 << 4;
    QTest::newRow("three numbers in a pair") << "1,2,3 4,5" << 1 << 1;
}

void TestSvgPathData::points()
{
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(int, warnings);
    LogCapture log;
    QVector<QPointF> read{QPointF(-1, -1)};
    putPointsFromString(read, text, QStringLiteral(" "), QStringLiteral(","));
    QCOMPARE(read.size(), points + 1);
    QCOMPARE(read.first(), QPointF(-1, -1));
    QCOMPARE(log.lines.count(
                     QStringLiteral("Wrong data for putPointsFromString or bad seperators given")),
             warnings);
    if (text == QLatin1String("0,0 10,10"))
        QCOMPARE(read.last(), QPointF(10, 10));
}

TAVRIN_TEST_MAIN(TestSvgPathData)
#include "tst_svgpathdata.moc"
