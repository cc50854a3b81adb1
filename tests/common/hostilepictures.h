#ifndef HOSTILEPICTURES_H
#define HOSTILEPICTURES_H

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <zlib.h>

// Pictures as a careless or hostile sender makes them, in each format the program reads: a few
// kilobytes that declare tens of megapixels. The tests, the benchmarks and the fuzz seeds build
// them alike.
namespace HostileFiles {

inline QByteArray encoded(const QImage &picture, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, quality);
    return bytes;
}

// A PNG of side × side pixels of one bit each, all black.
inline QByteArray blackPng(int side)
{
    QImage picture(side, side, QImage::Format_Mono);
    picture.fill(0);
    return encoded(picture, "PNG");
}

// A PNG of side × side pixels of one colour with alpha, 32 bits each.
inline QByteArray colourPng(int side, const QColor &colour)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(colour);
    return encoded(picture, "PNG");
}

// A JPEG of width × height pixels of one colour.
inline QByteArray flatJpeg(int width, int height, const QColor &colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return encoded(picture, "JPEG", 10);
}

inline void appendPngChunk(QByteArray *png, const char *type, const QByteArray &data)
{
    QByteArray length(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), length.data());
    const QByteArray body = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(
            quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
            crc.data());
    png->append(length + body + crc);
}

// An interlaced PNG of side × side black pixels of one bit each: its rows come in seven passes
// over the whole picture, so no reader can scale it row by row.
inline QByteArray interlacedPng(int side)
{
    static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    QByteArray raw;
    for (const auto &pass : passes) {
        const int width = (side - pass[0] + pass[2] - 1) / pass[2];
        const int height = (side - pass[1] + pass[3] - 1) / pass[3];
        if (width > 0 && height > 0)
            raw.append(QByteArray(height * (1 + (width + 7) / 8), '\0'));
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    QByteArray packed(int(packedSize), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), 9);
    packed.resize(int(packedSize));
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(side), header.data());
    qToBigEndian<quint32>(quint32(side), header.data() + 4);
    header[8] = 1; // one bit a pixel
    header[12] = 1; // interlaced
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a");
    appendPngChunk(&png, "IHDR", header);
    appendPngChunk(&png, "IDAT", packed);
    appendPngChunk(&png, "IEND", QByteArray());
    return png;
}

// A BMP of side × side pixels of eight bits, its run-length coded pixels ended at once: the
// file is its header, whatever the size it declares.
inline QByteArray runLengthBmp(int side)
{
    const int headerSize = 14 + 40 + 2 * 4;
    QByteArray bmp(headerSize, '\0');
    char *data = bmp.data();
    data[0] = 'B';
    data[1] = 'M';
    qToLittleEndian<quint32>(quint32(headerSize + 2), data + 2);
    qToLittleEndian<quint32>(quint32(headerSize), data + 10);
    qToLittleEndian<quint32>(40, data + 14);
    qToLittleEndian<qint32>(side, data + 18);
    qToLittleEndian<qint32>(side, data + 22);
    qToLittleEndian<quint16>(1, data + 26);
    qToLittleEndian<quint16>(8, data + 28);
    qToLittleEndian<quint32>(1, data + 30); // run-length coded, eight bits
    qToLittleEndian<quint32>(2, data + 34);
    qToLittleEndian<quint32>(2, data + 46); // two colours: black, white
    data[14 + 40 + 4] = char(0xff);
    data[14 + 40 + 5] = char(0xff);
    data[14 + 40 + 6] = char(0xff);
    bmp.append("\x00\x01", 2); // end of the picture
    return bmp;
}

// A GIF of side × side pixels of two colours whose one coded block ends the picture at once.
inline QByteArray shortGif(int side)
{
    QByteArray gif("GIF89a");
    QByteArray screen(7, '\0');
    qToLittleEndian<quint16>(quint16(side), screen.data());
    qToLittleEndian<quint16>(quint16(side), screen.data() + 2);
    screen[4] = char(0x80); // a table of two colours
    gif += screen + QByteArray::fromHex("000000ffffff");
    QByteArray image(10, '\0');
    image[0] = ',';
    qToLittleEndian<quint16>(quint16(side), image.data() + 5);
    qToLittleEndian<quint16>(quint16(side), image.data() + 7);
    gif += image + QByteArray::fromHex("02024401003b");
    return gif;
}

// A binary PBM header declaring side × side pixels, then one row of them.
inline QByteArray shortPbm(int side)
{
    return QStringLiteral("P4\n%1 %1\n").arg(side).toLatin1() + QByteArray((side + 7) / 8, '\0');
}

// A drawing that declares side × side pixels around a square of ten.
inline QByteArray largeDeclaredSvg(int side)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\">"
                          "<rect width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>")
            .arg(side)
            .toUtf8();
}

} // namespace HostileFiles

#endif // HOSTILEPICTURES_H
