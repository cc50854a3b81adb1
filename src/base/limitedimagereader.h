#ifndef LIMITEDIMAGEREADER_H
#define LIMITEDIMAGEREADER_H

#include <QByteArray>
#include <QImage>
#include <QSize>

class QImageReader;

// Decodes pictures that come from documents and peers under a pixel limit: a few kilobytes
// of PNG may declare a picture of gigabytes. A picture asked for smaller than its file is
// scaled while it is decoded: JPEG by its own decoder, PNG row by row (PngStripeReader); other
// formats are decoded whole and scaled only up to wholeDecodePixels(), and refused past it.
// While a document is read, every picture is decoded no larger than the largest screen shows
// it, and its pixels are taken from what the document's budget still allows.
class LimitedImageReader
{
public:
    // Pixels of the largest picture decoded at its own size (256 MB as 32-bit colour).
    static qint64 largestPixels();
    // Pixels of the largest picture of a format that cannot scale while it decodes that is
    // decoded whole to be scaled afterwards (64 MB as 32-bit colour).
    static qint64 wholeDecodePixels();
    // The device pixels of the largest screen, or those of a large classroom screen when the
    // program knows none. Asked for on the window's thread, it looks at the screens again.
    static QSize largestScreen();

    // The size scaled down, keeping its aspect, until it holds at most largestPixels().
    static QSize limitedSize(const QSize &size);
    // The size scaled down, keeping its aspect, until it holds at most most pixels.
    static QSize sizeWithin(const QSize &size, qint64 most);
    // The size scaled down, keeping its aspect, until it fits the largest screen.
    static QSize screenSize(const QSize &size);

    // The size a drawing shown at shown is rendered at: no larger than the largest screen nor
    // limitedSize(), and while a document is read, no more than its budget still allows, which
    // it reserves. Empty when nothing is left.
    static QSize renderSize(const QSize &shown);

    // Whether the picture the reader was given can be decoded smaller than its file without
    // holding more than wholeDecodePixels() meanwhile: a JPEG, a PNG not interlaced, or any
    // picture of no more pixels than that. The reader is left where it was.
    static bool decodesSmaller(QImageReader &reader);

    // How a picture read under a document's budget spends it: read while the document is read,
    // its file's pixels count against the time the load may take too; read later to be shown,
    // off the window's thread, only the pixels it holds count.
    enum class Reading { WhileLoading, ToShow };

    // Reads from a reader already given its file or device; a null picture when the
    // picture does not decode or is refused.
    static QImage read(QImageReader &reader, Reading reading = Reading::WhileLoading);
    static QImage fromData(const QByteArray &bytes, const char *format = nullptr);
};

#endif // LIMITEDIMAGEREADER_H
