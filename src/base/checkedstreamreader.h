#ifndef CHECKEDSTREAMREADER_H
#define CHECKEDSTREAMREADER_H

#include <QByteArray>
#include <QtGlobal>

// Walks the bytes of Qt values as a default-version data stream writes them and tells
// whether they are sound before Qt's own stream operators see them. Those operators trust
// counts, enum values and numbers: a damaged count sizes a huge array, an unknown element
// type or colour spec becomes an invalid enum, and an infinite coordinate reaches integer
// conversions. Every skip...() moves past one value and returns false, leaving the position
// undefined, at the first byte that no value the program writes could hold.
class CheckedStreamReader
{
public:
    // Coordinates, widths and translations beyond this are damage: no page is that large.
    static constexpr double kLargestCoordinate = 1e6;
    // Scaling and shearing of a transform beyond this are damage; with kLargestCoordinate
    // every mapped rectangle still fits an int when it is rounded.
    static constexpr double kLargestScale = 1e3;
    // Pictures larger than this are refused before they are decoded.
    static constexpr qint64 kLargestPicturePixels = qint64(1) << 26;

    explicit CheckedStreamReader(const QByteArray &bytes);

    bool skipColor();
    bool skipPen();
    bool skipBrush();
    bool skipTransform();
    bool skipPath();
    // A QPointF, or a QRectF (or two points): finite coordinates within kLargestCoordinate.
    bool skipPoint();
    bool skipRect();
    // A QImage or QPixmap: a null marker, or a PNG of at most kLargestPicturePixels.
    bool skipImage();
    // A 32-bit count, then that many points.
    bool skipPointList();

    bool atEnd() const { return m_position == m_bytes.size(); }
    int position() const { return m_position; }

    // Width and height from the header of the PNG at offset; false when there is no PNG.
    static bool pngSize(const QByteArray &bytes, int offset, qint64 *width, qint64 *height);

private:
    bool readU8(quint8 *value);
    bool readU16(quint16 *value);
    bool readU32(quint32 *value);
    bool readI32(qint32 *value);
    bool readDouble(double *value);
    bool readCoordinate(double *value = nullptr);
    bool skipBytes(qint64 count);
    bool skipGradient(quint8 brushStyle);
    qint64 remaining() const { return m_bytes.size() - m_position; }

    const QByteArray m_bytes;
    int m_position = 0;
};

#endif // CHECKEDSTREAMREADER_H
