#include "limitedimagereader.h"

#include "checkedstreamreader.h"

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
    const qint64 pixels = qint64(size.width()) * size.height();
    if (size.isEmpty() || pixels <= largestPixels())
        return size;
    const double factor = std::sqrt(double(largestPixels()) / double(pixels));
    return QSize(qMax(1, int(size.width() * factor)), qMax(1, int(size.height() * factor)));
}

QImage LimitedImageReader::read(QImageReader &reader)
{
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > largestPixels()) {
        // Qt's PNG reader scales only after decoding the whole picture, so only a reader
        // that scales while it decodes may take a picture this large.
        if (reader.format() != kScalingFormat
            || !reader.supportsOption(QImageIOHandler::ScaledSize)) {
            qWarning().nospace() << "Picture refused: " << declared.width() << " x "
                                 << declared.height() << " pixels is more than " << largestPixels()
                                 << " pixels";
            return QImage();
        }
        const QSize limited = limitedSize(declared);
        qWarning().nospace() << "Picture of " << declared.width() << " x " << declared.height()
                             << " pixels read at " << limited.width() << " x " << limited.height();
        reader.setScaledSize(limited);
    }
    return reader.read();
}

QImage LimitedImageReader::fromData(const QByteArray &bytes, const char *format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return read(reader);
}
