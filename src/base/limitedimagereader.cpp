#include "limitedimagereader.h"

#include "checkedstreamreader.h"
#include "documentbudget.h"
#include "pngstripereader.h"

#include <QBuffer>
#include <QDebug>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QThread>

#include <atomic>
#include <cmath>

namespace {
const QByteArray kScalingFormat = QByteArrayLiteral("jpeg");
const QByteArray kStripeFormat = QByteArrayLiteral("png");
// 64 MB as 32-bit colour: a photo of a good camera, held only while it is scaled.
constexpr qint64 kWholeDecodePixels = qint64(16) << 20;
// A large classroom screen, for work done before any screen is known or without one.
constexpr int kFallbackScreenWidth = 1920;
constexpr int kFallbackScreenHeight = 1200;

std::atomic<int> s_screenWidth{0};
std::atomic<int> s_screenHeight{0};

qint64 pixelsOf(const QSize &size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

// A PNG asked for smaller than it is, read row by row; an interlaced one, whose rows come in
// passes over the whole picture, is decoded whole when it is small enough for that.
QImage readPngScaled(QImageReader &reader, const QSize &declared, const QSize &target)
{
    QIODevice *device = reader.device();
    if (!device || device->isSequential() || !device->seek(0))
        return QImage();
    QImage picture = PngStripeReader::read(device, target);
    if (!picture.isNull() || pixelsOf(declared) > kWholeDecodePixels || !device->seek(0))
        return picture;
    QImageReader whole(device, kStripeFormat);
    whole.setScaledSize(target);
    return whole.read();
}
} // namespace

qint64 LimitedImageReader::largestPixels()
{
    return CheckedStreamReader::kLargestPicturePixels;
}

qint64 LimitedImageReader::wholeDecodePixels()
{
    return kWholeDecodePixels;
}

QSize LimitedImageReader::largestScreen()
{
    // The screens are Qt's to change on the window's thread: other threads take the last look.
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()
        && qobject_cast<const QGuiApplication *>(app)) {
        QSize largest;
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (const QScreen *screen : screens)
            largest = largest.expandedTo(screen->size() * screen->devicePixelRatio());
        if (!largest.isEmpty()) {
            s_screenWidth = largest.width();
            s_screenHeight = largest.height();
        }
    }
    const QSize known(s_screenWidth.load(), s_screenHeight.load());
    return known.isEmpty() ? QSize(kFallbackScreenWidth, kFallbackScreenHeight) : known;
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

QSize LimitedImageReader::screenSize(const QSize &size)
{
    const QSize screen = largestScreen();
    if (size.isEmpty() || (size.width() <= screen.width() && size.height() <= screen.height()))
        return size;
    return size.scaled(screen, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QSize LimitedImageReader::renderSize(const QSize &shown)
{
    const QSize limited = limitedSize(screenSize(shown));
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
        if (budget->reservePixels(pixelsOf(fitted)))
            return fitted;
    }
    qWarning().nospace() << "Drawing of " << shown.width() << " x " << shown.height()
                         << " pixels not rendered: the document's pictures took their share";
    budget->noteLeftOut(DocumentBudget::Pictures);
    return QSize();
}

bool LimitedImageReader::decodesSmaller(QImageReader &reader)
{
    const QSize declared = reader.size();
    const QByteArray format = reader.format();
    if (!declared.isValid() || pixelsOf(declared) <= kWholeDecodePixels || format == kScalingFormat)
        return declared.isValid();
    if (format != kStripeFormat || pixelsOf(declared) > largestPixels())
        return false;
    // The header's last byte tells whether the rows come in passes over the whole picture.
    QIODevice *device = reader.device();
    if (!device || device->isSequential())
        return false;
    constexpr int kInterlaceOffset = 28;
    const qint64 position = device->pos();
    device->seek(0);
    const QByteArray header = device->read(kInterlaceOffset + 1);
    device->seek(position);
    return header.size() == kInterlaceOffset + 1 && header.at(kInterlaceOffset) == 0;
}

QImage LimitedImageReader::read(QImageReader &reader, Reading reading)
{
    // While a document is read, its pictures share what it may decode, and none is decoded
    // larger than a screen shows it; past its share a picture is decoded smaller, or left out
    // and shown as its frame.
    DocumentBudget *budget = DocumentBudget::current();
    const qint64 allowed = budget ? qMin(largestPixels(), budget->pixelsLeft()) : largestPixels();
    const QSize declared = reader.size();
    QSize wanted = reader.scaledSize().isValid() && !reader.scaledSize().isEmpty()
                           ? reader.scaledSize()
                           : declared;
    if (budget && wanted.isValid())
        wanted = screenSize(wanted);
    const QSize expected = wanted.isValid() ? sizeWithin(wanted, qMax<qint64>(allowed, 1)) : wanted;
    const QByteArray format = reader.format();
    const bool scales = declared.isValid() && pixelsOf(expected) < pixelsOf(declared);
    const bool scalesWhileDecoding
            = format == kScalingFormat && reader.supportsOption(QImageIOHandler::ScaledSize);
    if ((budget && allowed <= 0 && wanted.isValid()) || (scales && !decodesSmaller(reader))) {
        qWarning().nospace() << "Picture refused: " << declared.width() << " x "
                             << declared.height() << " pixels, " << allowed
                             << " pixels allowed, and the format cannot scale while it decodes";
        if (budget)
            budget->noteLeftOut(DocumentBudget::Pictures);
        return QImage();
    }
    // A JPEG decoded smaller reads a fraction of its pixels; any other file reads them all.
    const qint64 pixelsRead = scales && scalesWhileDecoding
                                      ? qMin(pixelsOf(declared), 4 * pixelsOf(expected))
                                      : pixelsOf(declared.isValid() ? declared : expected);
    if (budget && reading == Reading::WhileLoading && !budget->takePixelsRead(pixelsRead)) {
        qWarning().nospace() << "Picture of " << declared.width() << " x " << declared.height()
                             << " pixels refused: the document's pictures took the time to read";
        budget->noteLeftOut(DocumentBudget::Pictures);
        return QImage();
    }
    // Reserved before the decode: pictures decoded side by side on worker threads must not
    // each count on the same pixels.
    qint64 reserved = 0;
    if (budget && expected.isValid()) {
        reserved = pixelsOf(expected);
        if (!budget->reservePixels(reserved)) {
            qWarning().nospace() << "Picture of " << expected.width() << " x " << expected.height()
                                 << " pixels refused: the document's pictures took their share";
            budget->noteLeftOut(DocumentBudget::Pictures);
            return QImage();
        }
    }
    QImage picture;
    if (scales && format == kStripeFormat) {
        picture = readPngScaled(reader, declared, expected);
    } else {
        if (scales)
            reader.setScaledSize(expected);
        picture = reader.read();
    }
    if (!budget)
        return picture;
    const qint64 pixels = picture.isNull() ? 0 : pixelsOf(picture.size());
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
