#include "limitedimagereader.h"

#include "checkedstreamreader.h"
#include "documentbudget.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>

#include <cmath>

namespace {
const QByteArray kScalingFormat = QByteArrayLiteral("jpeg");
} // namespace

qint64 LimitedImageReader::largestPixels()
{
    return CheckedStreamReader::kLargestPicturePixels;
}

QSize LimitedImageReader::limitedSize(const QSize &size)
{
    return sizeWithin(size, largestPixels());
}

QSize LimitedImageReader::sizeWithin(const QSize &size, qint64 most)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    if (size.isEmpty() || pixels <= most)
        return size;
    const double factor = std::sqrt(double(qMax<qint64>(most, 1)) / double(pixels));
    return QSize(qMax(1, int(size.width() * factor)), qMax(1, int(size.height() * factor)));
}

QImage LimitedImageReader::read(QImageReader &reader)
{
    // While a document is read, its pictures share what it may decode; a picture past that is
    // decoded smaller where the format can, or left out and shown as its frame.
    DocumentBudget *budget = DocumentBudget::current();
    const qint64 allowed = budget ? qMin(largestPixels(), budget->pixelsLeft()) : largestPixels();
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > allowed) {
        // Qt's PNG reader scales only after decoding the whole picture, so only a reader
        // that scales while it decodes may take a picture this large.
        if (allowed <= 0 || reader.format() != kScalingFormat
            || !reader.supportsOption(QImageIOHandler::ScaledSize)) {
            qWarning().nospace() << "Picture refused: " << declared.width() << " x "
                                 << declared.height() << " pixels is more than " << allowed
                                 << " pixels";
            if (budget)
                budget->noteLeftOut(DocumentBudget::Pictures);
            return QImage();
        }
        const QSize limited = sizeWithin(declared, allowed);
        qWarning().nospace() << "Picture of " << declared.width() << " x " << declared.height()
                             << " pixels read at " << limited.width() << " x " << limited.height();
        reader.setScaledSize(limited);
    }
    QImage picture = reader.read();
    if (budget && !picture.isNull()) {
        const qint64 pixels = qint64(picture.width()) * picture.height();
        // A picture that did not say its size is held to the same share once decoded.
        if (pixels > budget->pixelsLeft()) {
            budget->noteLeftOut(DocumentBudget::Pictures);
            return QImage();
        }
        budget->takePixels(pixels);
    }
    return picture;
}

QImage LimitedImageReader::fromData(const QByteArray &bytes, const char *format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return read(reader);
}
