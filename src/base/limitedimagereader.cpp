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

QSize LimitedImageReader::renderSize(const QSize &size)
{
    const QSize limited = limitedSize(size);
    DocumentBudget *budget = DocumentBudget::current();
    if (!budget || limited.isEmpty())
        return limited;
    // A drawing renders at any size: past what the document may still decode it renders
    // smaller. Another picture may take the share between the look and the reservation.
    for (;;) {
        const qint64 left = budget->pixelsLeft();
        if (left <= 0)
            break;
        const QSize fitted = sizeWithin(limited, left);
        if (budget->reservePixels(qint64(fitted.width()) * fitted.height()))
            return fitted;
    }
    qWarning().nospace() << "Drawing of " << size.width() << " x " << size.height()
                         << " pixels not rendered: the document's pictures took their share";
    budget->noteLeftOut(DocumentBudget::Pictures);
    return QSize();
}

QImage LimitedImageReader::read(QImageReader &reader)
{
    // While a document is read, its pictures share what it may decode; a picture past that is
    // decoded smaller where the format can, or left out and shown as its frame.
    DocumentBudget *budget = DocumentBudget::current();
    const qint64 allowed = budget ? qMin(largestPixels(), budget->pixelsLeft()) : largestPixels();
    const QSize declared = reader.size();
    QSize expected = reader.scaledSize().isValid() && !reader.scaledSize().isEmpty()
                             ? reader.scaledSize()
                             : declared;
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
        // A caller that asked for a smaller picture still gets that.
        if (qint64(expected.width()) * expected.height()
            > qint64(limited.width()) * limited.height()) {
            qWarning().nospace() << "Picture of " << declared.width() << " x " << declared.height()
                                 << " pixels read at " << limited.width() << " x "
                                 << limited.height();
            reader.setScaledSize(limited);
            expected = limited;
        }
    }
    // Reserved before the decode: pictures decoded side by side on worker threads must not
    // each count on the same pixels.
    qint64 reserved = 0;
    if (budget && expected.isValid()) {
        reserved = qint64(expected.width()) * expected.height();
        if (!budget->reservePixels(reserved)) {
            qWarning().nospace() << "Picture of " << expected.width() << " x " << expected.height()
                                 << " pixels refused: the document's pictures took their share";
            budget->noteLeftOut(DocumentBudget::Pictures);
            return QImage();
        }
    }
    QImage picture = reader.read();
    if (!budget)
        return picture;
    const qint64 pixels = picture.isNull() ? 0 : qint64(picture.width()) * picture.height();
    if (pixels <= reserved) {
        budget->releasePixels(reserved - pixels);
        return picture;
    }
    // A picture that did not say its size, or said a smaller one, is held to the same share
    // once decoded.
    if (!budget->reservePixels(pixels - reserved)) {
        budget->releasePixels(reserved);
        budget->noteLeftOut(DocumentBudget::Pictures);
        return QImage();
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
