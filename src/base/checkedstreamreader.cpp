/*
 * Steps through the bytes of serialized Qt values without building them, and refuses counts, enum
 * values and numbers outside fixed bounds. The small readers check the bytes left, decode
 * big-endian and advance the shared position. The skip functions chain them in stream order: a pen
 * walks its brush, and a brush walks its colour, then a gradient or picture if its style has one,
 * then its transform. Counts are held against the bytes left before their loops run, so a damaged
 * count fails at once.
 */
#include "checkedstreamreader.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {
// Data stream layouts of Qt 5.15's default version.
constexpr int kColorBytes = 11;
// An element is a 32-bit type and two doubles, 20 bytes in all.
constexpr int kPathElementBytes = 4 + 8 + 8;
constexpr int kGradientStopBytes = 8 + kColorBytes;
constexpr int kTransformValues = 9;

// QColor::Spec runs from Invalid to ExtendedRgb; hues stop below 360 degrees or mark an
// achromatic colour.
constexpr qint8 kLargestColorSpec = 5;
constexpr qint8 kHsvSpec = 2;
constexpr qint8 kHslSpec = 4;
constexpr qint8 kExtendedRgbSpec = 5;
constexpr quint16 kHueLimit = 36000;
constexpr quint16 kAchromaticHue = 0xffff;
constexpr quint16 kHalfFloatExponent = 0x7c00;

// The pen's style word holds Qt::PenStyle, Qt::PenCapStyle and Qt::PenJoinStyle.
constexpr quint16 kPenStyleMask = 0x0f;
constexpr quint16 kPenCapMask = 0x30;
constexpr quint16 kPenJoinMask = 0x1c0;
constexpr quint16 kLargestPenStyle = 6;
constexpr quint16 kLargestPenCap = 0x20;
constexpr quint16 kLargestPenJoin = 0x100;
// No pen the program draws with has more dashes than this.
constexpr quint32 kLargestDashCount = 1024;

constexpr quint8 kLargestPatternBrush = 14;
constexpr quint8 kLinearGradientBrush = 15;
constexpr quint8 kConicalGradientBrush = 17;
constexpr quint8 kTextureBrush = 24;
constexpr qint32 kLargestSpread = 2;
constexpr qint32 kLargestCoordinateMode = 3;
constexpr qint32 kLargestInterpolation = 1;

constexpr qint32 kMoveTo = 0;
constexpr qint32 kCurveTo = 2;
constexpr qint32 kCurveToData = 3;
constexpr qint32 kLargestFillRule = 1;
// Far more than any stroke or shape holds; curves are counted apart, since each becomes
// many points when it is flattened.
constexpr qint32 kMostPathElements = 1 << 20;
constexpr qint32 kMostPathCurves = 1 << 16;

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";
// Given apart from the array, whose size also counts the closing zero.
constexpr int kPngSignatureBytes = 8;
constexpr quint32 kLargestPngChunk = 0x7fffffff;

// NaN and both infinities fail. The limit is inclusive and holds for the magnitude, so -1e6 passes
// a limit of 1e6.
bool finiteWithin(double value, double limit)
{
    return std::isfinite(value) && std::fabs(value) <= limit;
}
} // namespace

CheckedStreamReader::CheckedStreamReader(const QByteArray &bytes)
    : m_bytes(bytes)
{
}

// The plain readers share one rule: with too few bytes left they return false and change neither
// the output nor the position.
bool CheckedStreamReader::readU8(quint8 *value)
{
    if (remaining() < 1)
        return false;
    *value = quint8(m_bytes.at(m_position));
    m_position += 1;
    return true;
}

bool CheckedStreamReader::readU16(quint16 *value)
{
    if (remaining() < 2)
        return false;
    *value = qFromBigEndian<quint16>(m_bytes.constData() + m_position);
    m_position += 2;
    return true;
}

bool CheckedStreamReader::readU32(quint32 *value)
{
    if (remaining() < 4)
        return false;
    *value = qFromBigEndian<quint32>(m_bytes.constData() + m_position);
    m_position += 4;
    return true;
}

bool CheckedStreamReader::readI32(qint32 *value)
{
    quint32 raw = 0;
    if (!readU32(&raw))
        return false;
    *value = qint32(raw);
    return true;
}

bool CheckedStreamReader::readDouble(double *value)
{
    if (remaining() < 8)
        return false;
    const quint64 raw = qFromBigEndian<quint64>(m_bytes.constData() + m_position);
    // Copying the bits turns the byte-swapped integer into a double without breaking the aliasing
    // rules.
    std::memcpy(value, &raw, sizeof(double));
    m_position += 8;
    return true;
}

// Unlike the plain readers, this has already moved past the eight bytes when it refuses a value
// for its size. Callers that need only the check pass no pointer.
bool CheckedStreamReader::readCoordinate(double *value)
{
    double read = 0;
    if (!readDouble(&read) || !finiteWithin(read, kLargestCoordinate))
        return false;
    if (value)
        *value = read;
    return true;
}

bool CheckedStreamReader::skipBytes(qint64 count)
{
    // Checking against the bytes left keeps the position inside the buffer and makes the narrowing
    // to int below lossless.
    if (count < 0 || count > remaining())
        return false;
    m_position += int(count);
    return true;
}

bool CheckedStreamReader::skipColor()
{
    // One check covers all eleven bytes, so the results of the reads below can be ignored.
    if (remaining() < kColorBytes)
        return false;
    quint8 specByte = 0;
    quint16 alpha = 0, first = 0, second = 0, third = 0, pad = 0;
    readU8(&specByte);
    readU16(&alpha);
    readU16(&first);
    readU16(&second);
    readU16(&third);
    readU16(&pad);
    const qint8 spec = qint8(specByte);
    if (spec < 0 || spec > kLargestColorSpec)
        return false;
    // Hues count hundredths of a degree: 35999 passes, 36000 fails, and 0xffff passes as
    // achromatic.
    if ((spec == kHsvSpec || spec == kHslSpec) && first >= kHueLimit && first != kAchromaticHue)
        return false;
    if (spec == kExtendedRgbSpec) {
        // Half floats: an all-ones exponent is an infinity or not a number.
        for (quint16 half : {alpha, first, second, third}) {
            // The mask leaves out the sign bit, so 0x7c00 and 0xfc00, the two infinities, fail,
            // while 0x3c00, which is 1.0, passes.
            if ((half & kHalfFloatExponent) == kHalfFloatExponent)
                return false;
        }
    }
    return true;
}

bool CheckedStreamReader::skipPen()
{
    quint16 style = 0;
    quint8 flag = 0;
    double width = 0;
    if (!readU16(&style) || !readU8(&flag) || !readDouble(&width))
        return false;
    // Bits outside the three fields are refused first, then each field is compared in place
    // without shifting: a cap field of 0x30 exceeds 0x20 and fails.
    if ((style & ~(kPenStyleMask | kPenCapMask | kPenJoinMask)) != 0
        || (style & kPenStyleMask) > kLargestPenStyle || (style & kPenCapMask) > kLargestPenCap
        || (style & kPenJoinMask) > kLargestPenJoin)
        return false;
    if (!finiteWithin(width, kLargestCoordinate) || width < 0)
        return false;
    if (!skipBrush())
        return false;
    double miterLimit = 0;
    if (!readDouble(&miterLimit) || !finiteWithin(miterLimit, kLargestCoordinate))
        return false;
    quint32 dashes = 0;
    if (!readU32(&dashes) || dashes > kLargestDashCount || qint64(dashes) * 8 > remaining())
        return false;
    for (quint32 i = 0; i < dashes; ++i) {
        double dash = 0;
        if (!readCoordinate(&dash) || dash < 0)
            return false;
    }
    // The dash offset, then a last flag byte whose value is not checked.
    return readCoordinate() && readU8(&flag);
}

bool CheckedStreamReader::skipGradient(quint8 brushStyle)
{
    qint32 type = 0, spread = 0, mode = 0, interpolation = 0;
    if (!readI32(&type) || !readI32(&spread) || !readI32(&mode) || !readI32(&interpolation))
        return false;
    // The gradient's own type must agree with the brush style: 15 goes with type 0, 16 with 1 and
    // 17 with 2. This also limits type to the three cases that choose the number of values below.
    if (type != brushStyle - kLinearGradientBrush || spread < 0 || spread > kLargestSpread
        || mode < 0 || mode > kLargestCoordinateMode || interpolation < 0
        || interpolation > kLargestInterpolation)
        return false;
    quint32 stops = 0;
    // A stop takes 19 bytes, so 100 stops need 1900 bytes left. The 64-bit product keeps a huge
    // count from wrapping round and passing.
    if (!readU32(&stops) || qint64(stops) * kGradientStopBytes > remaining())
        return false;
    for (quint32 i = 0; i < stops; ++i) {
        double position = 0;
        // The range test is negated so that NaN, for which both comparisons are false, is refused.
        if (!readDouble(&position) || !(position >= 0 && position <= 1) || !skipColor())
            return false;
    }
    // Linear: start and final stop; radial: centre, focal point and radius; conical: centre
    // and angle.
    const int values = type == 0 ? 4 : type == 1 ? 5 : 3;
    for (int i = 0; i < values; ++i) {
        if (!readCoordinate())
            return false;
    }
    return true;
}

bool CheckedStreamReader::skipBrush()
{
    quint8 style = 0;
    if (!readU8(&style) || !skipColor())
        return false;
    // The style decides what stands between the colour and the transform: a picture for 24, a
    // gradient for 15 to 17, nothing for 0 to 14. Other styles are refused.
    if (style == kTextureBrush) {
        if (!skipImage())
            return false;
    } else if (style >= kLinearGradientBrush && style <= kConicalGradientBrush) {
        if (!skipGradient(style))
            return false;
    } else if (style > kLargestPatternBrush) {
        return false;
    }
    return skipTransform();
}

bool CheckedStreamReader::skipTransform()
{
    // m11 m12 m13 m21 m22 m23 dx dy m33: the scaling part, then the translation.
    for (int i = 0; i < kTransformValues; ++i) {
        double value = 0;
        if (!readCoordinate(&value))
            return false;
        // These indexes are m11, m12, m21 and m22, held to 1e3; the other five values keep only
        // the coordinate limit.
        const bool scaling = i == 0 || i == 1 || i == 3 || i == 4;
        if (scaling && std::fabs(value) > kLargestScale)
            return false;
    }
    return true;
}

bool CheckedStreamReader::skipPath()
{
    qint32 count = 0;
    if (!readI32(&count) || count < 0 || count > kMostPathElements
        || qint64(count) * kPathElementBytes > remaining())
        return false;
    // Qt writes an empty path as its count alone.
    if (count == 0)
        return true;
    // Kept so that the type of the start element can be looked up after the walk.
    const int first = m_position;
    int curveData = 0;
    qint32 curves = 0;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0;
        if (!readI32(&type) || !readCoordinate() || !readCoordinate())
            return false;
        // A curve is its control points in the next two elements, and a path begins with a
        // move: anything else makes Qt's path code read past its elements.
        if (curveData > 0) {
            if (type != kCurveToData)
                return false;
            --curveData;
        } else if (type == kCurveTo) {
            // A curve thus takes three elements in a row, of types 2, 3 and 3.
            curveData = 2;
            if (++curves > kMostPathCurves)
                return false;
        } else if (type != kMoveTo && !(type == 1 && i > 0)) {
            return false;
        }
        // A curve in first place gets through the chain above, so it is refused here.
        if (i == 0 && type != kMoveTo)
            return false;
    }
    // The elements ran out before the last curve had both of its data elements.
    if (curveData > 0)
        return false;
    qint32 start = 0, fillRule = 0;
    if (!readI32(&start) || !readI32(&fillRule))
        return false;
    if (start < 0 || start >= count || fillRule < 0 || fillRule > kLargestFillRule)
        return false;
    // The current subpath starts at a move.
    const qint32 startType
            = qFromBigEndian<qint32>(m_bytes.constData() + first + start * kPathElementBytes);
    // The lookup stays inside the buffer, because start is below count and all the elements have
    // been walked. A start of 2 reads the type 40 bytes after the first element.
    return startType == kMoveTo;
}

bool CheckedStreamReader::skipPoint()
{
    return readCoordinate() && readCoordinate();
}

bool CheckedStreamReader::skipRect()
{
    return skipPoint() && skipPoint();
}

bool CheckedStreamReader::skipPointList()
{
    qint32 count = 0;
    if (!readI32(&count) || count < 0 || qint64(count) * 16 > remaining())
        return false;
    for (qint32 i = 0; i < count; ++i) {
        if (!skipPoint())
            return false;
    }
    return true;
}

bool CheckedStreamReader::skipImage()
{
    qint32 marker = 0;
    if (!readI32(&marker))
        return false;
    if (marker == 0)
        return true;
    qint64 width = 0, height = 0;
    // Each side is bounded before the multiplication, so the product is at most 2 to the power of
    // 52 and cannot overflow. A picture of 8192 by 8192 is exactly at the limit and passes.
    if (!pngSize(m_bytes, m_position, &width, &height) || width > kLargestPicturePixels
        || height > kLargestPicturePixels || width * height > kLargestPicturePixels)
        return false;
    m_position += kPngSignatureBytes;
    // Chunks up to the closing IEND, so that whatever follows the picture is where Qt's
    // reader leaves the stream.
    while (true) {
        quint32 length = 0;
        if (!readU32(&length) || length > kLargestPngChunk || remaining() < 4)
            return false;
        // The type is compared without moving, since the skip below counts it: 4 bytes of type,
        // the data, then 4 bytes of checksum, which is not verified. Each turn moves at least 12
        // bytes or returns, so the loop ends.
        const bool end = std::memcmp(m_bytes.constData() + m_position, "IEND", 4) == 0;
        if (!skipBytes(4 + qint64(length) + 4))
            return false;
        if (end)
            return true;
    }
}

bool CheckedStreamReader::pngSize(const QByteArray &bytes, int offset, qint64 *width,
                                  qint64 *height)
{
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    constexpr int kHeaderBytes = kPngSignatureBytes + 4 + 4 + 4 + 4;
    // Subtracting the offset from the size, rather than adding to the offset, keeps a large offset
    // from overflowing.
    if (offset < 0 || bytes.size() - offset < kHeaderBytes)
        return false;
    const char *data = bytes.constData() + offset;
    if (std::memcmp(data, kPngSignature, kPngSignatureBytes) != 0
        || std::memcmp(data + kPngSignatureBytes + 4, "IHDR", 4) != 0)
        return false;
    *width = qFromBigEndian<quint32>(data + kPngSignatureBytes + 8);
    *height = qFromBigEndian<quint32>(data + kPngSignatureBytes + 12);
    return true;
}
