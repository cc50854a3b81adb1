#ifndef LIMITEDIMAGEREADER_H
#define LIMITEDIMAGEREADER_H

#include <QByteArray>
#include <QImage>
#include <QSize>

class QImageReader;

// Decodes pictures that come from documents and peers under a pixel limit: a few kilobytes
// of PNG may declare a picture of gigabytes. A larger picture is scaled down while it is
// decoded where the format can do that (JPEG), and refused with a log line otherwise. While a
// document is read, the limit is also what is left of the pixels its budget allows.
class LimitedImageReader
{
public:
    // Pixels of the largest picture decoded at its own size (256 MB as 32-bit colour).
    static qint64 largestPixels();

    // The size scaled down, keeping its aspect, until it holds at most largestPixels().
    static QSize limitedSize(const QSize &size);
    // The size scaled down, keeping its aspect, until it holds at most most pixels.
    static QSize sizeWithin(const QSize &size, qint64 most);

    // The size a drawing is rendered at: limitedSize(), and while a document is read, no more
    // than its budget still allows, which it reserves. Empty when nothing is left.
    static QSize renderSize(const QSize &size);

    // Reads from a reader already given its file or device; a null picture when the
    // picture does not decode or is refused.
    static QImage read(QImageReader &reader);
    static QImage fromData(const QByteArray &bytes, const char *format = nullptr);
};

#endif // LIMITEDIMAGEREADER_H
