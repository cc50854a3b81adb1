#ifndef PNGSTRIPEREADER_H
#define PNGSTRIPEREADER_H

#include <QImage>
#include <QSize>

class QIODevice;

// Reads a PNG a few rows at a time and scales each row into a smaller picture as it comes, so
// that a picture of tens of megapixels shown at screen size never holds more than its shown
// pixels. Qt's own PNG reader decodes the whole picture before it scales.
class PngStripeReader
{
public:
    // The picture in device, from its start, averaged down into size (no larger than the
    // picture); a null picture when the file is damaged, interlaced (its rows come in passes
    // over the whole picture) or not a PNG.
    static QImage read(QIODevice *device, const QSize &size);
};

#endif // PNGSTRIPEREADER_H
