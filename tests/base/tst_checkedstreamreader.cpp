// Stream bytes of Qt values checked before Qt reads them: everything Qt writes passes, and
// the damage that makes Qt's own readers allocate gigabytes, read past their elements or
// keep invalid enum values is refused, cut short at any byte included.
#include "base/checkedstreamreader.h"
#include "base/datastreamcodec.h"
#include "base/limitedimagereader.h"
#include "common/testenvironment.h"

#include <QBrush>
#include <QBuffer>
#include <QConicalGradient>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QRadialGradient>
#include <QTransform>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
using Check = bool (CheckedStreamReader::*)();

// The offsets in the damage rows count bytes of this output. QDataStream writes big-endian by
// default and floating-point numbers as 8-byte doubles; other settings here would move every one
// of them.
template<typename T>
QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Takes the bytes by value, so one sound sample can serve many rows, each with a single fault. The
// offset must leave room for four bytes.
QByteArray withU32(QByteArray bytes, int offset, quint32 value)
{
    qToBigEndian(value, bytes.data() + offset);
    return bytes;
}

QByteArray withDouble(QByteArray bytes, int offset, double value)
{
    // The bits are copied into an integer, so NaN and infinity reach the stream exactly as they
    // are.
    quint64 raw = 0;
    std::memcpy(&raw, &value, sizeof(raw));
    qToBigEndian(raw, bytes.data() + offset);
    return bytes;
}

// Seven elements, as a curve takes three: 0 move, 1 line, 2 curve, 3 and 4 its remaining points, 5
// move, 6 line. The damage rows address them by these indexes, so a change here shifts their
// offsets.
QPainterPath curves()
{
    QPainterPath path(QPointF(4, 4));
    path.lineTo(40, 12);
    path.cubicTo(10, 30, 30, 44, 8, 40);
    path.moveTo(50, 50);
    path.lineTo(60, 70);
    return path;
}

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30, 128));
    return image;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The CRC-32 that PNG uses for its chunks, worked out bit by bit. The bracket with 0u - (crc & 1u)
// is all ones when the lowest bit is set and 0 otherwise, so the polynomial is mixed in without a
// branch.
quint32 crc32(const char *data, int size)
{
    quint32 crc = 0xffffffffu;
    for (int i = 0; i < size; ++i) {
        crc ^= quint8(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims the given size, its checksum made to match; the picture's data
// stays that of a tiny one.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray bytes = pngOf(picture(2, 2));
    // A PNG starts with an 8-byte signature, then the header chunk's length at 8 and its type at
    // 12. That puts the width at 16, the height at 20 and the checksum at 29.
    qToBigEndian(width, bytes.data() + 16);
    qToBigEndian(height, bytes.data() + 20);
    // The checksum covers the chunk's 4 type bytes and 13 data bytes, from 12 to 28. With the old
    // one left in place a reader could refuse the file as corrupt, and the claimed size would go
    // untested.
    qToBigEndian(crc32(bytes.constData() + 12, 4 + 13), bytes.data() + 29);
    return bytes;
}
} // namespace

// Lets QTest carry the member pointer in a data column. It specialises a Qt template, so it has to
// stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Check)

class TestCheckedStreamReader : public QObject
{
    Q_OBJECT
private slots:
    void soundValuesPass_data();
    void soundValuesPass();
    void damageIsRefused_data();
    void damageIsRefused();
    void checkedDecodingGivesTheEmptyValue();
    void picturesAreDecodedUnderTheLimit();
};

// Each row pairs the bytes Qt writes for a value with the check meant for that type. The values
// are chosen to reach the different forms a type can take in the stream, such as gradients,
// textures, null pictures and the various colour specs.
void TestCheckedStreamReader::soundValuesPass_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Check>("check");

    // SvgMiterJoin is 0x100, so it occupies the upper byte of the two-byte style word, which a
    // check of the lower byte alone would not cover.
    QPen dashed(Qt::blue, 2, Qt::CustomDashLine, Qt::RoundCap, Qt::SvgMiterJoin);
    dashed.setDashPattern({4, 2, 1, 2});
    QLinearGradient linear(0, 0, 40, 40);
    linear.setColorAt(0, QColor::fromHsv(359, 10, 20));
    linear.setColorAt(1, QColor::fromCmyk(10, 20, 30, 40));
    QRadialGradient radial(20, 20, 15, 25, 25);
    radial.setColorAt(0.5, QColor::fromHsl(300, 100, 100));
    radial.setSpread(QGradient::ReflectSpread);
    QConicalGradient conical(20, 20, 45);
    // Channels outside 0 to 1 exist only in the extended RGB spec, so this row brings in a colour
    // spec the others lack.
    conical.setColorAt(1, QColor::fromRgbF(0.2, 1.4, -0.5).toExtendedRgb());
    QPainterPath winding;
    winding.addRect(1, 2, 3, 4);
    winding.setFillRule(Qt::WindingFill);

    QTest::newRow("pen") << streamed(QPen(Qt::red, 3)) << &CheckedStreamReader::skipPen;
    QTest::newRow("dashed pen") << streamed(dashed) << &CheckedStreamReader::skipPen;
    QTest::newRow("pen of a gradient")
            << streamed(QPen(QBrush(radial), 4)) << &CheckedStreamReader::skipPen;
    QTest::newRow("no pen") << streamed(QPen(Qt::NoPen)) << &CheckedStreamReader::skipPen;
    QTest::newRow("brush") << streamed(QBrush(Qt::green, Qt::Dense4Pattern))
                           << &CheckedStreamReader::skipBrush;
    QTest::newRow("linear") << streamed(QBrush(linear)) << &CheckedStreamReader::skipBrush;
    QTest::newRow("radial") << streamed(QBrush(radial)) << &CheckedStreamReader::skipBrush;
    QTest::newRow("conical") << streamed(QBrush(conical)) << &CheckedStreamReader::skipBrush;
    QTest::newRow("texture") << streamed(QBrush(picture(5, 4))) << &CheckedStreamReader::skipBrush;
    QTest::newRow("colour") << streamed(QColor(1, 2, 3, 4)) << &CheckedStreamReader::skipColor;
    QTest::newRow("invalid colour") << streamed(QColor()) << &CheckedStreamReader::skipColor;
    QTest::newRow("transform") << streamed(QTransform().rotate(30).translate(5, 9))
                               << &CheckedStreamReader::skipTransform;
    QTest::newRow("path") << streamed(curves()) << &CheckedStreamReader::skipPath;
    QTest::newRow("winding path") << streamed(winding) << &CheckedStreamReader::skipPath;
    QTest::newRow("empty path") << streamed(QPainterPath()) << &CheckedStreamReader::skipPath;
    QTest::newRow("rectangle") << streamed(QRectF(-5, 2, 300, 200))
                               << &CheckedStreamReader::skipRect;
    QTest::newRow("pixmap") << streamed(QPixmap::fromImage(picture(6, 3)))
                            << &CheckedStreamReader::skipImage;
    QTest::newRow("null picture") << streamed(QImage()) << &CheckedStreamReader::skipImage;
}

void TestCheckedStreamReader::soundValuesPass()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Check, check);
    CheckedStreamReader reader(bytes);
    QVERIFY((reader.*check)());
    // The check must use up exactly the bytes of its value: in a longer stream the next value
    // starts right there.
    QVERIFY(reader.atEnd());
    // A value cut short anywhere is refused: Qt would read a half value.
    for (int size = 0; size < bytes.size(); ++size) {
        CheckedStreamReader cut(bytes.left(size));
        QVERIFY2(!(cut.*check)(), qPrintable(QStringLiteral("cut at %1").arg(size)));
    }
}

void TestCheckedStreamReader::damageIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Check>("check");

    const QByteArray path = streamed(curves());
    // An element is a 4-byte type and two 8-byte coordinates.
    constexpr int kElement = 20;
    // After the 4-byte count and 7 elements, at 4 + 140 = 144, comes the index of the element
    // where the last subpath starts, and at 148 the fill rule.
    const int pathStart = 4 + 7 * kElement;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("path count beyond the bytes")
            << withU32(path, 0, 0x7fffffff) << &CheckedStreamReader::skipPath;
    // Read as a signed number this is -1, which a test for "too many" alone would let through.
    QTest::newRow("negative path count")
            << withU32(path, 0, 0xffffffff) << &CheckedStreamReader::skipPath;
    // Offset 24 is the type of element 1. The types Qt knows are 0 move, 1 line, 2 curve and 3
    // curve data.
    QTest::newRow("element type 7")
            << withU32(path, 4 + kElement, 7) << &CheckedStreamReader::skipPath;
    QTest::newRow("path begins with a line")
            << withU32(path, 4, 1) << &CheckedStreamReader::skipPath;
    // Offset 64 is the type of element 3. Turned into a line, it leaves the curve at element 2
    // without the two data elements that must follow it.
    QTest::newRow("curve without its control points")
            << withU32(path, 4 + 3 * kElement, 1) << &CheckedStreamReader::skipPath;
    QTest::newRow("start index past the elements")
            << withU32(path, pathStart, 0x10000000) << &CheckedStreamReader::skipPath;
    // The index is within range, but element 1 is a line, while a subpath can only start at a
    // move.
    QTest::newRow("start index on a line")
            << withU32(path, pathStart, 1) << &CheckedStreamReader::skipPath;
    QTest::newRow("fill rule 2") << withU32(path, pathStart + 4, 2)
                                 << &CheckedStreamReader::skipPath;
    // Offset 28 is the x of element 1; the next row uses its y at 36, with a value that is finite
    // but far too large.
    QTest::newRow("coordinate not a number")
            << withDouble(path, 4 + kElement + 4, nan) << &CheckedStreamReader::skipPath;
    QTest::newRow("coordinate beyond any page")
            << withDouble(path, 4 + kElement + 12, 3e9) << &CheckedStreamReader::skipPath;

    // Pen: style word, cosmetic flag, width, brush (1 + 11 + 72), miter limit, dashes.
    const QByteArray pen = streamed(QPen(Qt::red, 3));
    // The sum is 103, the brush counting 84. Believing a count of 0x10000000 there would mean room
    // for 268435456 doubles, which is 2 GiB.
    const int dashCount = 2 + 1 + 8 + 84 + 8;
    QTest::newRow("dash count of 0x10000000")
            << withU32(pen, dashCount, 0x10000000) << &CheckedStreamReader::skipPen;
    QByteArray penStyle = pen;
    // The low byte holds the line style in its lower four bits, where Qt's styles end at 6. 0x0f
    // sets only those and leaves cap and join at valid zeros, so the style alone is wrong.
    penStyle[1] = char(0x0f);
    QTest::newRow("pen style 15") << penStyle << &CheckedStreamReader::skipPen;
    QTest::newRow("infinite width") << withDouble(pen, 3, std::numeric_limits<double>::infinity())
                                    << &CheckedStreamReader::skipPen;
    QTest::newRow("negative width") << withDouble(pen, 3, -2) << &CheckedStreamReader::skipPen;

    QByteArray brush = streamed(QBrush(Qt::red));
    // 20 falls into a gap: Qt's brush styles run from 0 to 17, and the texture is 24. A check
    // against the largest value alone would accept it.
    brush[0] = char(20);
    QTest::newRow("brush style 20") << brush << &CheckedStreamReader::skipBrush;
    QLinearGradient linear(0, 0, 4, 4);
    linear.setColorAt(0.5, Qt::red);
    // After the style byte and the 11-byte colour come four 4-byte numbers: type at 12, spread at
    // 16, then two modes. The stop count follows at 28, and the only stop has its position at 32
    // and its colour at 40.
    const QByteArray gradient = streamed(QBrush(linear));
    QTest::newRow("gradient type 9") << withU32(gradient, 12, 9) << &CheckedStreamReader::skipBrush;
    // Qt's spreads are 0 to 2, so 3 is the first one outside.
    QTest::newRow("spread 3") << withU32(gradient, 16, 3) << &CheckedStreamReader::skipBrush;
    QTest::newRow("stop count beyond the bytes")
            << withU32(gradient, 28, 0x7fffffff) << &CheckedStreamReader::skipBrush;
    QTest::newRow("stop position not a number")
            << withDouble(gradient, 32, nan) << &CheckedStreamReader::skipBrush;
    QByteArray stopColor = gradient;
    stopColor[40] = char(20);
    QTest::newRow("stop colour spec 20") << stopColor << &CheckedStreamReader::skipBrush;

    QByteArray color = streamed(QColor(Qt::red));
    color[0] = char(20);
    QTest::newRow("colour spec 20") << color << &CheckedStreamReader::skipColor;
    QByteArray hue = streamed(QColor::fromHsv(100, 10, 10));
    // Behind the spec byte and two bytes of alpha the hue is kept in hundredths of a degree, so
    // 40000 means 400 degrees.
    qToBigEndian(quint16(40000), hue.data() + 3);
    QTest::newRow("hue past 360 degrees") << hue << &CheckedStreamReader::skipColor;

    // A transform is nine doubles in a row; 8 * 4 is the fifth, the vertical scale.
    QTest::newRow("transform not a number") << withDouble(streamed(QTransform()), 8 * 4, nan)
                                            << &CheckedStreamReader::skipTransform;
    QTest::newRow("transform scaling 10000 times")
            << streamed(QTransform::fromScale(1e4, 1)) << &CheckedStreamReader::skipTransform;
    QPainterPath manyCurves(QPointF(0, 0));
    // The shift binds before the comparison, so this adds 65537 curves, or 196612 elements with
    // the first move. The bytes are all there and sound, so only a limit on the number can refuse
    // them.
    for (int i = 0; i <= 1 << 16; ++i)
        manyCurves.cubicTo(1, 2, 3, 4, 5, 6);
    QTest::newRow("more curves than any shape")
            << streamed(manyCurves) << &CheckedStreamReader::skipPath;
    // A rectangle is x, y, width and height, so offset 16 is the width.
    QTest::newRow("rectangle of 3e9")
            << withDouble(streamed(QRectF(0, 0, 1, 1)), 16, 3e9) << &CheckedStreamReader::skipRect;

    QByteArray bomb;
    {
        QDataStream stream(&bomb, QIODevice::WriteOnly);
        // Qt writes this number ahead of a picture to say that one follows; a null picture has 0
        // in its place. The block ends the stream before the PNG is appended to the same array.
        stream << qint32(1);
    }
    // 900 million pixels at 4 bytes each would take 3.6 GB, from a file of very few bytes.
    bomb += pngClaiming(30000, 30000);
    QTest::newRow("picture of 30000 x 30000") << bomb << &CheckedStreamReader::skipImage;
    QByteArray notPng = streamed(QPixmap::fromImage(picture(2, 2)));
    // Past the 4-byte number the PNG signature begins, and byte 5 is its letter P.
    notPng[5] = 'X';
    QTest::newRow("picture that is no PNG") << notPng << &CheckedStreamReader::skipImage;
}

void TestCheckedStreamReader::damageIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Check, check);
    CheckedStreamReader reader(bytes);
    // Only the refusal counts; where the reader stands afterwards is left open.
    QVERIFY(!(reader.*check)());
}

void TestCheckedStreamReader::checkedDecodingGivesTheEmptyValue()
{
    QByteArray path = streamed(curves());
    // The same start index damage as in the rows above, at offset 144, now sent through the Base64
    // decoder, which has to answer with an empty path.
    qToBigEndian(quint32(0x10000000), path.data() + 4 + 7 * 20);
    QVERIFY(pathFromBase64(QString::fromLatin1(path.toBase64())).isEmpty());
    QCOMPARE(pathFromBase64(pathToBase64(curves())), curves());

    const QString text = QString::fromLatin1(streamed(QPen(Qt::red, 3)).toBase64());
    QCOMPARE(checkedValueFromBase64<QPen>(text, &CheckedStreamReader::skipPen), QPen(Qt::red, 3));
    QVERIFY(base64ValueIsSound(text, &CheckedStreamReader::skipPen));
    QVERIFY(!base64ValueIsSound(QString(), &CheckedStreamReader::skipPen));

    QCOMPARE(rectFromBase64(rectToBase64(QRectF(1, 2, 3, 4))), QRectF(1, 2, 3, 4));
    // Offset 24 is the height. One value out of range discards the whole rectangle; the sound x, y
    // and width are not kept.
    QCOMPARE(rectFromBase64(QString::fromLatin1(
                     withDouble(streamed(QRectF(0, 0, 1, 1)), 24, 3e9).toBase64())),
             QRectF());
}

void TestCheckedStreamReader::picturesAreDecodedUnderTheLimit()
{
    const QImage small = LimitedImageReader::fromData(pngOf(picture(30, 20)));
    QCOMPARE(small.size(), QSize(30, 20));
    // Refused from its header alone: decoding it would take gigabytes.
    QVERIFY(LimitedImageReader::fromData(pngClaiming(30000, 30000)).isNull());

    const QSize limited = LimitedImageReader::limitedSize(QSize(30000, 20000));
    // Widened before multiplying, so that the pixel count cannot overflow an int.
    QVERIFY(qint64(limited.width()) * limited.height() <= LimitedImageReader::largestPixels());
    // 30000 x 20000 has the ratio 1.5, which must survive the shrinking; the tolerance allows for
    // sides rounded to whole pixels.
    QVERIFY(qAbs(double(limited.width()) / limited.height() - 1.5) < 0.01);
    // A size already within the limit comes back unchanged.
    QCOMPARE(LimitedImageReader::limitedSize(QSize(640, 480)), QSize(640, 480));
}

TAVRIN_TEST_MAIN(TestCheckedStreamReader)
#include "tst_checkedstreamreader.moc"
