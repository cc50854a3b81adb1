/*
 * Holds the base64 text codec to the byte layout of a plain QDataStream and checks that values
 * survive the way back. Reference texts come from bufferStreamBase64, which streams the same value
 * into a byte array of its own, and the codec's text must equal them character for character.
 * Paths, point lists and rectangles are also written and read back, and a damaged path has to come
 * back empty. Slots ending in _data build the rows that Qt Test feeds to the slot of the same
 * name.
 */
#include "base/datastreamcodec.h"
#include "common/testenvironment.h"

#include <QBrush>
#include <QDataStream>
#include <QImage>
#include <QLocale>
#include <QPen>
#include <QTransform>

#include <algorithm>

class TestDataStreamCodec : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void fromBase64Text();
    void base64Text_data();
    void base64Text();
    void streamTextMatchesQBufferStream_data();
    void streamTextMatchesQBufferStream();
    void pathRoundTrip_data();
    void pathRoundTrip();
    void pointList_data();
    void pointList();
    void pointListLayout();
    void rect_data();
    void rect();
    void damagedInput();
    void independentOfDecimalCommaLocale();
};

void TestDataStreamCodec::cleanup()
{
    // Qt Test calls this after each test function and row, even when a comparison failed and
    // returned early, so the German default set by the locale test cannot leak into later tests.
    QLocale::setDefault(QLocale::c());
}

void TestDataStreamCodec::fromBase64Text()
{
    // The leading :: reaches the free function, which this slot's own name hides. The explicit
    // length 4 is needed because the literal starts with a zero byte and would otherwise end
    // there.
    QCOMPARE(::fromBase64Text(QStringLiteral("AAEC/w==")), QByteArray("\x00\x01\x02\xff", 4));
    QCOMPARE(::fromBase64Text(QString()), QByteArray());
}

namespace {
// Reference encoding: a fresh stream with Qt's default version and byte order. The codec has to
// use the same settings, or the texts differ.
template<typename T>
QString bufferStreamBase64(const T &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return QString::fromLatin1(bytes.toBase64());
}
} // namespace

void TestDataStreamCodec::base64Text_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray every(256, Qt::Uninitialized);
    for (int i = 0; i < every.size(); ++i)
        every[i] = char(i);
    // Every tail length (none, one or two bytes past a whole group) and every byte value.
    for (int size : {0, 1, 2, 3, 4, 5, 6, 254, 255, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(size))) << every.left(size);
    // The same 256 bytes from 255 down to 0, so the three-byte groups carry other bit patterns
    // than in the rising rows.
    QByteArray reversed = every;
    std::reverse(reversed.begin(), reversed.end());
    QTest::newRow("falling bytes") << reversed;
}

void TestDataStreamCodec::base64Text()
{
    QFETCH(QByteArray, bytes);
    // The codec gets a bare pointer and a size, so zero bytes inside the data must not end it.
    QCOMPARE(toBase64Text(bytes.constData(), bytes.size()), QString::fromLatin1(bytes.toBase64()));
}

// The encoding happens here, while the rows are added; the test itself only compares finished
// strings. The order of the rows therefore decides which value the codec sees after which.
void TestDataStreamCodec::streamTextMatchesQBufferStream_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The line after closeSubpath() starts a new sub-path, and winding is not the default fill
    // rule, so a writer that lost either would show.
    QPainterPath curves(QPointF(1.5, -2.25));
    curves.cubicTo(QPointF(1, 2), QPointF(3, 4), QPointF(5, 6));
    curves.closeSubpath();
    curves.lineTo(7, 8);
    curves.addEllipse(QRectF(20, 20, 30, 10));
    curves.setFillRule(Qt::WindingFill);
    QTest::newRow("path") << pathToBase64(curves) << bufferStreamBase64(curves);
    QTest::newRow("empty path") << pathToBase64(QPainterPath())
                                << bufferStreamBase64(QPainterPath());

    QPen pen(QBrush(QColor(10, 20, 30, 40)), 3.5, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin);
    // Setting a pattern turns the pen's style into a custom dash line, so the dash lengths
    // themselves have to be in the stream.
    pen.setDashPattern({1.5, 2, 3, 4});
    QTest::newRow("pen") << valueToBase64(pen) << bufferStreamBase64(pen);
    const QBrush brush(QColor(200, 100, 50), Qt::Dense4Pattern);
    QTest::newRow("brush") << valueToBase64(brush) << bufferStreamBase64(brush);
    const QTransform transform = QTransform().rotate(30).scale(2, 0.5).translate(-4, 9);
    QTest::newRow("transform") << valueToBase64(transform) << bufferStreamBase64(transform);

    // Pictures are written by an image writer straight into the stream's device.
    QImage picture(17, 9, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so each one is set. The largest factors, x = 16 and y =
    // 8, give 240, 224, 144 and 144, which keeps the channels within 255.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 15, y * 28, (x + y) * 6, 128 + x));
    }
    QTest::newRow("picture") << valueToBase64(picture) << bufferStreamBase64(picture);

    // Over a megabyte: the shared buffer gives its storage back, and the next value is whole.
    const QByteArray big(3 << 20, 'x');
    QTest::newRow("big value") << valueToBase64(big) << bufferStreamBase64(big);
    // Has to stay behind the big row: it shows that the eight bytes of a double come out alone,
    // with nothing left of the three megabytes before.
    QTest::newRow("after a big value") << valueToBase64(2.5) << bufferStreamBase64(2.5);

    // A writer that encodes another value on the way must not disturb its own stream.
    QString inner;
    const QString outer = streamToBase64Text([&inner](QDataStream &stream) {
        stream << qint32(7);
        // A complete encoding runs between two writes of the outer stream. With one buffer for
        // both, the outer text would lose its first four bytes or pick up those of the inner
        // value.
        inner = valueToBase64(QStringLiteral("inner"));
        stream << 1.25;
    });
    QByteArray outerBytes;
    QDataStream outerStream(&outerBytes, QIODevice::WriteOnly);
    outerStream << qint32(7) << 1.25;
    QTest::newRow("outer of nested") << outer << QString::fromLatin1(outerBytes.toBase64());
    QTest::newRow("inner of nested") << inner << bufferStreamBase64(QStringLiteral("inner"));
}

void TestDataStreamCodec::streamTextMatchesQBufferStream()
{
    // Stored records must keep the exact bytes of a plain Qt data stream.
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestDataStreamCodec::pathRoundTrip_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::newRow("empty") << QPainterPath();

    QPainterPath lines(QPointF(1.5, 2.5));
    lines.lineTo(10, 0);
    lines.lineTo(10, 10);
    // Closing adds a line back to (1.5, 2.5), so four elements have to return: one move and three
    // lines.
    lines.closeSubpath();
    QTest::newRow("closed polyline") << lines;

    QPainterPath curves;
    curves.moveTo(0, 0);
    curves.cubicTo(QPointF(1, 2), QPointF(3, 4), QPointF(5, 6));
    curves.addEllipse(QRectF(20, 20, 30, 10));
    curves.setFillRule(Qt::WindingFill);
    QTest::newRow("curves and two sub-paths, winding") << curves;
}

void TestDataStreamCodec::pathRoundTrip()
{
    QFETCH(QPainterPath, path);
    const QPainterPath back = pathFromBase64(pathToBase64(path));
    QCOMPARE(back, path);
    // Compared apart from the path as a whole, so that a failure tells which part was lost.
    QCOMPARE(back.fillRule(), path.fillRule());
    QCOMPARE(back.elementCount(), path.elementCount());
}

void TestDataStreamCodec::pointList_data()
{
    QTest::addColumn<QList<QPointF>>("written");
    QTest::addColumn<QList<QPointF>>("read");
    const QList<QPointF> plain = {QPointF(1, 2), QPointF(-3.25, 4.5), QPointF(1e6, 0.001)};
    QTest::newRow("plain") << plain << plain;
    QTest::newRow("origins are dropped")
            << QList<QPointF>{QPointF(0, 0), QPointF(1, 2), QPointF(0, 0)}
            << QList<QPointF>{QPointF(1, 2)};
    // Only a point with both coordinates zero is dropped; one zero is not enough.
    QTest::newRow("points on an axis stay") << QList<QPointF>{QPointF(0, 5), QPointF(5, 0)}
                                            << QList<QPointF>{QPointF(0, 5), QPointF(5, 0)};
    QTest::newRow("empty") << QList<QPointF>() << QList<QPointF>();
}

void TestDataStreamCodec::pointList()
{
    QFETCH(QList<QPointF>, written);
    QFETCH(QList<QPointF>, read);
    QCOMPARE(pointListFromBase64(pointListToBase64(written)), read);
}

void TestDataStreamCodec::pointListLayout()
{
    // Records written by other releases rely on this layout: a 32-bit count, then two
    // big-endian doubles per point.
    QByteArray expected;
    QDataStream stream(&expected, QIODevice::WriteOnly);
    // Gives 36 bytes: 4 for the count and 2 × 16 for the points. The count must be a qint32 and
    // the coordinates doubles, as the operand's type sets the width written.
    stream << qint32(2) << 1.0 << 2.0 << 3.5 << -4.0;
    QCOMPARE(::fromBase64Text(pointListToBase64({QPointF(1, 2), QPointF(3.5, -4)})), expected);

    // A count that promises more points than the stream holds gives the points that are there.
    QByteArray shortList;
    QDataStream shortStream(&shortList, QIODevice::WriteOnly);
    // Promises 2147483647 points but holds 16 bytes after the count, one point. Reading has to end
    // with the data, and a list sized by the count would ask for about 32 GiB.
    shortStream << qint32(0x7fffffff) << 7.0 << 8.0;
    QCOMPARE(pointListFromBase64(QString::fromLatin1(shortList.toBase64())),
             QList<QPointF>{QPointF(7, 8)});
}

void TestDataStreamCodec::rect_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("plain") << QRectF(1.5, 2.5, 30, 40.25);
    QTest::newRow("negative origin") << QRectF(-10, -20, 5, 5);
    QTest::newRow("null") << QRectF();
}

void TestDataStreamCodec::rect()
{
    QFETCH(QRectF, rect);
    const QString text = rectToBase64(rect);
    QCOMPARE(rectFromBase64(text), rect);

    // Two corners, top-left then bottom-right.
    QDataStream stream(::fromBase64Text(text));
    QPointF topLeft;
    QPointF bottomRight;
    stream >> topLeft >> bottomRight;
    QCOMPARE(topLeft, rect.topLeft());
    // The second corner is stored, not the size: the plain row gives (31.5, 42.75) from 1.5 + 30
    // and 2.5 + 40.25.
    QCOMPARE(bottomRight, QPointF(rect.x() + rect.width(), rect.y() + rect.height()));
    // Nothing may follow the four doubles, 32 bytes in all.
    QVERIFY(stream.atEnd());
}

void TestDataStreamCodec::damagedInput()
{
    QCOMPARE(rectFromBase64(QString()), QRectF(0, 0, 0, 0));
    QVERIFY(pointListFromBase64(QString()).isEmpty());
    // QPainterPath also counts a lone move element as empty, so this does not demand a path
    // without elements.
    QVERIFY(pathFromBase64(QString()).isEmpty());
    QVERIFY(pathFromBase64(QStringLiteral("!!not base64!!")).isEmpty());

    // A path stream cut in the middle gives an empty path, not half of one.
    QPainterPath path(QPointF(1, 1));
    path.lineTo(5, 5);
    path.lineTo(9, 1);
    const QByteArray bytes = ::fromBase64Text(pathToBase64(path));
    // The last four bytes hold the fill rule, which Qt writes after the elements. All three points
    // are still there, yet the path must be given up.
    QVERIFY(pathFromBase64(QString::fromLatin1(bytes.left(bytes.size() - 4).toBase64())).isEmpty());
}

void TestDataStreamCodec::independentOfDecimalCommaLocale()
{
    const QRectF rect(0.5, 1.25, 2.75, 3.125);
    const QString cText = rectToBase64(rect);
    QLocale::setDefault(QLocale(QLocale::German));
    // Proves that the decimal comma is in force; without it the comparisons below would pass
    // without testing anything.
    QCOMPARE(QLocale().toString(0.5), QStringLiteral("0,5"));
    QCOMPARE(rectToBase64(rect), cText);
    QCOMPARE(rectFromBase64(cText), rect);
    QCOMPARE(pointListFromBase64(pointListToBase64({QPointF(0.5, 1.5)})),
             QList<QPointF>{QPointF(0.5, 1.5)});
}

TAVRIN_TEST_MAIN(TestDataStreamCodec)
#include "tst_datastreamcodec.moc"
