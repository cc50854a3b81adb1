#include "pagebackground.h"

#include "base/datastreamcodec.h"
#include "base/limitedimagereader.h"
#include "base/picturefilereader.h"

#include <QBuffer>
#include <QConicalGradient>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFutureWatcher>
#include <QIODevice>
#include <QImageReader>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QVector>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {
const QString kColorKey = QStringLiteral("backgroundColor");
const QString kGradientKey = QStringLiteral("backgroundGradient");
const QString kPixmapKey = QStringLiteral("backgroundPixmap");
const QString kPixmapPathKey = QStringLiteral("backgroundPixmapPath");
const QString kFillModeKey = QStringLiteral("backgroundStretched");
const QString kPictureFileKey = QStringLiteral("backgroundPicture");
const char *const kImageFormat = "PNG";
// The longer side of the copy a given-back picture leaves to stand in while it decodes again.
constexpr int kStandInSide = 160;

// The pixmap drawn at the size of logical pixels: a smaller one at a higher device pixel ratio.
QPixmap drawnAt(QPixmap pixmap, const QSize &logical)
{
    if (!pixmap.isNull() && logical.isValid() && pixmap.width() < logical.width())
        pixmap.setDevicePixelRatio(qreal(pixmap.width()) / logical.width());
    return pixmap;
}

QString toBase64Text(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray gradientBytes(const QGradient &gradient)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(gradient.type());
    // The concrete gradient classes add no data of their own, so Qt's own code reads the
    // geometry through them in the same way.
    switch (gradient.type()) {
    case QGradient::LinearGradient: {
        const auto &linear = static_cast<const QLinearGradient &>(gradient);
        stream << linear.start().x() << linear.start().y() << linear.finalStop().x()
               << linear.finalStop().y();
        break;
    }
    case QGradient::RadialGradient: {
        const auto &radial = static_cast<const QRadialGradient &>(gradient);
        stream << radial.center().x() << radial.center().y() << radial.centerRadius()
               << radial.focalPoint().x() << radial.focalPoint().y() << radial.focalRadius();
        break;
    }
    case QGradient::ConicalGradient: {
        const auto &conical = static_cast<const QConicalGradient &>(gradient);
        stream << conical.center().x() << conical.center().y() << conical.angle();
        break;
    }
    default:
        break;
    }
    // Qt reports black-to-white stops for a gradient that has none; a background without
    // a gradient records that it has no stops, so reading it back adds none.
    QGradientStops stops = gradient.stops();
    if (gradient.type() == QGradient::NoGradient && stops == QGradient().stops())
        stops.clear();
    stream << qint32(stops.size());
    for (const QGradientStop &stop : stops)
        stream << stop.first << stop.second;
    return bytes;
}

bool finiteCoordinate(double value)
{
    return qIsFinite(value) && qAbs(value) <= CheckedStreamReader::kLargestCoordinate;
}

// A colour as the stream holds it, checked before Qt reads its spec unchecked.
bool readColor(QDataStream &stream, QColor *color)
{
    constexpr int kColorBytes = 11;
    QByteArray bytes(kColorBytes, Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), kColorBytes) != kColorBytes)
        return false;
    CheckedStreamReader check(bytes);
    if (!check.skipColor())
        return false;
    QDataStream colorStream(bytes);
    colorStream >> *color;
    return colorStream.status() == QDataStream::Ok;
}

// Replaces the gradient when the stream names a gradient type; any other type keeps the
// current gradient. The stops read are added to whichever gradient results. Bytes that no
// saved gradient holds (numbers out of range, an unknown colour spec) change nothing.
bool readGradient(const QByteArray &bytes, QGradient &gradient)
{
    QDataStream stream(bytes);
    qint32 type = QGradient::NoGradient;
    stream >> type;
    QGradient read = gradient;
    QVector<double> values;
    const int valueCount = type == QGradient::LinearGradient    ? 4
                           : type == QGradient::RadialGradient  ? 6
                           : type == QGradient::ConicalGradient ? 3
                                                                : 0;
    for (int i = 0; i < valueCount; ++i) {
        double value = 0;
        stream >> value;
        if (!finiteCoordinate(value))
            return false;
        values.append(value);
    }
    switch (type) {
    case QGradient::LinearGradient:
        read = QLinearGradient(values[0], values[1], values[2], values[3]);
        break;
    case QGradient::RadialGradient:
        read = QRadialGradient(QPointF(values[0], values[1]), values[2],
                               QPointF(values[3], values[4]), values[5]);
        break;
    case QGradient::ConicalGradient:
        read = QConicalGradient(values[0], values[1], values[2]);
        break;
    default:
        break;
    }
    qint32 count = 0;
    stream >> count;
    for (qint32 i = 0; i < count; ++i) {
        double position = 0;
        QColor color;
        stream >> position;
        // A damaged count must not keep the loop going over an exhausted stream.
        if (stream.status() != QDataStream::Ok)
            break;
        if (!(position >= 0 && position <= 1) || !readColor(stream, &color))
            return false;
        read.setColorAt(position, color);
    }
    gradient = read;
    return true;
}
} // namespace

QGradient PageBackground::noGradient()
{
    QGradient gradient;
    gradient.setSpread(QGradient::PadSpread);
    gradient.setCoordinateMode(QGradient::LogicalMode);
    gradient.setInterpolationMode(QGradient::ColorInterpolation);
    return gradient;
}

QString PageBackground::pictureFileKey()
{
    return kPictureFileKey;
}

BProperties PageBackground::toProperties(PictureForm form) const
{
    BProperties properties;

    QByteArray colorBytes;
    QDataStream colorStream(&colorBytes, QIODevice::WriteOnly);
    colorStream << color;
    properties.insert(kColorKey, toBase64Text(colorBytes));

    properties.insert(kGradientKey, toBase64Text(gradientBytes(gradient)));

    QByteArray imageBytes;
    const bool packedShown = m_released || isDecodedFromPacked();
    const QString file = pictureFile();
    if (form == PictureForm::Named && !file.isEmpty()) {
        // Named by its file, the picture's bytes stay out of the record: a record of a page is
        // copied for every step that can be undone.
        properties.insert(kPictureFileKey, file);
    } else if (packedShown && m_packedIsRecord) {
        imageBytes = packedBytes();
    } else if (packedShown) {
        // A copy decoded smaller for the screen since it was read would lose pixels the page
        // had: that one is decoded again at the size first read.
        const bool whole = !m_released && m_pixmap.size() == m_packedSize;
        const QImage shown = whole ? m_pixmap.toImage() : decodePacked();
        QBuffer buffer(&imageBytes);
        buffer.open(QIODevice::WriteOnly);
        if (shown.isNull() || !shown.save(&buffer, kImageFormat))
            imageBytes.clear();
    } else if (!m_pixmap.isNull()) {
        QBuffer buffer(&imageBytes);
        buffer.open(QIODevice::WriteOnly);
        m_pixmap.save(&buffer, kImageFormat);
    }
    properties.insert(kPixmapKey, toBase64Text(imageBytes));

    properties.insert(kPixmapPathKey, pixmapPath);
    properties.insert(kFillModeKey, QString::number(int(fillMode), 10));
    return properties;
}

void PageBackground::fromProperties(const BProperties &properties)
{
    auto it = properties.constFind(kColorKey);
    if (it != properties.constEnd())
        color = checkedValueFromBase64<QColor>(it.value(), &CheckedStreamReader::skipColor);

    it = properties.constFind(kGradientKey);
    if (it != properties.constEnd() && !readGradient(fromBase64Text(it.value()), gradient))
        qWarning() << "Page background: damaged gradient ignored";

    // A picture named by the file it is kept in is taken from there, not decoded until shown;
    // the path it came from is kept as its name.
    const auto kept = properties.constFind(kPictureFileKey);
    if (kept != properties.constEnd() && !kept.value().isEmpty() && takePictureFile(kept.value())) {
        const auto named = properties.constFind(kPixmapPathKey);
        if (named != properties.constEnd())
            pixmapPath = named.value();
        it = properties.constFind(kFillModeKey);
        if (it != properties.constEnd())
            fillMode = static_cast<BgType>(static_cast<qint16>(it.value().toInt()));
        return;
    }

    // A file that still loads wins, and its path is kept; when the file is gone the embedded
    // image of the same record is kept instead. The embedded image is decoded only then: a
    // picture decoded twice would take its pixels from a lesson's budget twice.
    const auto embedded = properties.constFind(kPixmapKey);
    const auto path = properties.constFind(kPixmapPathKey);
    QImage fromFile;
    QByteArray fileBytes;
    if (path != properties.constEnd() && !path.value().isEmpty())
        fromFile = readImageFile(path.value(), &fileBytes);
    if (embedded != properties.constEnd() && fromFile.isNull()) {
        QPixmap decoded;
        QByteArray imageBytes = QByteArray::fromBase64(embedded.value().toUtf8());
        if (!imageBytes.isEmpty()) {
            // The record holds a PNG file's bytes: shown smaller than that, they are saved
            // again as they are.
            QBuffer buffer(&imageBytes);
            buffer.open(QIODevice::ReadOnly);
            if (QImageReader(&buffer).format() == "png") {
                buffer.seek(0);
                decoded = QPixmap::fromImage(readScaled(&buffer));
            }
        }
        setPixmap(decoded);
        pixmapPath.clear();
        setPacked(decoded.isNull() ? QByteArray() : imageBytes);
    }
    if (path != properties.constEnd()) {
        // The file comes with the document: decoded under the same limit as its pictures,
        // and saved again as it is where it is shown smaller.
        pixmapPath = path.value();
        if (!fromFile.isNull())
            setImageFromFile(pixmapPath, std::move(fromFile), fileBytes);
        else if (!pixmapPath.isEmpty() && embedded == properties.constEnd())
            setPixmap(QPixmap());
    }

    it = properties.constFind(kFillModeKey);
    if (it != properties.constEnd())
        fillMode = static_cast<BgType>(static_cast<qint16>(it.value().toInt()));
}

qint64 PageBackground::largestShownPixels()
{
    return LimitedImageReader::wholeDecodePixels();
}

QSize PageBackground::shownSize(const QSize &size, const QSize &most)
{
    QSize shown = size;
    if (most.isValid() && !most.isEmpty() && !size.isEmpty()
        && (size.width() > most.width() || size.height() > most.height()))
        shown = size.scaled(most, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return LimitedImageReader::sizeWithin(shown, largestShownPixels());
}

QImage PageBackground::readScaled(QIODevice *device, const QSize &most)
{
    QImageReader reader(device);
    return readAtSize(reader, shownSize(reader.size(), most));
}

QImage PageBackground::readAtSize(QImageReader &reader, const QSize &shown)
{
    const QSize declared = reader.size();
    if (declared.isValid() && shown != declared)
        reader.setScaledSize(shown);
    QImage image = LimitedImageReader::read(reader);
    if (image.isNull())
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QImage PageBackground::readImageFile(const QString &path, QByteArray *fileBytes, const QSize &most)
{
    fileBytes->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImage image = readScaled(&buffer, most);
    // A lesson keeps the file the teacher chose as it is, a photo's JPEG a tenth of its pixels;
    // and from the bytes the page can give the pixels back while it is not shown.
    if (!image.isNull())
        *fileBytes = std::move(bytes);
    return image;
}

void PageBackground::readImageFileLater(const QString &path, const QSize &most, QObject *context,
                                        const std::function<bool()> &wanted,
                                        const std::function<void(FileRead)> &arrived)
{
    // Numbered across the program, remembered by each board: a pick on one board leaves the
    // read another board started in place.
    static const char *const kLatestRead = "tavrinLatestBackgroundRead";
    static quint64 reads = 0;
    const quint64 read = ++reads;
    context->setProperty(kLatestRead, read);
    auto *watcher = new QFutureWatcher<FileRead>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, context, read, wanted, arrived]() {
                         watcher->deleteLater();
                         if (context->property(kLatestRead).toULongLong() != read
                             || (wanted && !wanted()))
                             return;
                         arrived(watcher->result());
                     });
    watcher->setFuture(QtConcurrent::run([path, most]() {
        FileRead result;
        result.fileSize = PictureFileReader(path).size();
        result.picture = readImageFile(path, &result.fileBytes, most);
        const qint64 pixels = qint64(result.fileSize.width()) * result.fileSize.height();
        if (result.picture.isNull() && result.fileSize.isValid()) {
            if (pixels > LimitedImageReader::largestPixels()) {
                result.largestPixels = LimitedImageReader::largestPixels();
            } else if (pixels > LimitedImageReader::wholeDecodePixels()) {
                PictureFileReader header(path);
                if (!LimitedImageReader::decodesSmaller(header))
                    result.largestPixels = LimitedImageReader::wholeDecodePixels();
            }
        }
        return result;
    }));
}

void PageBackground::setImageFromFile(const QString &path, QImage image,
                                      const QByteArray &fileBytes)
{
    pixmapPath = path;
    setPixmap(QPixmap::fromImage(std::move(image)));
    setPacked(m_pixmap.isNull() ? QByteArray() : fileBytes);
}

void PageBackground::setPacked(const QByteArray &bytes)
{
    static const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
    m_packedImage = bytes;
    m_pictureFile.clear();
    m_packedIsRecord = bytes.startsWith(kPngSignature);
    m_packedKey = bytes.isEmpty() ? 0 : m_pixmap.cacheKey();
    m_packedSize = bytes.isEmpty() ? QSize() : m_pixmap.size();
}

QPixmap PageBackground::pixmap() const
{
    if (m_released) {
        const QImage image = decodePacked();
        if (image.isNull()) {
            // Kept released, so that a save still writes the bytes.
            qWarning() << "Page background: its picture no longer decodes";
            return QPixmap();
        }
        m_pixmap = QPixmap::fromImage(image);
        m_packedKey = m_pixmap.cacheKey();
        m_released = false;
        m_standIn = QPixmap();
    }
    return m_pixmap;
}

QByteArray PageBackground::packedBytes() const
{
    if (!m_packedImage.isEmpty() || m_pictureFile.isEmpty())
        return m_packedImage;
    QFile file(m_pictureFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Page background: its picture's file cannot be read:" << m_pictureFile;
        return QByteArray();
    }
    return file.readAll();
}

QByteArray PageBackground::pictureBytes() const
{
    if (hasPackedSource() && (m_released || isDecodedFromPacked()))
        return packedBytes();
    QByteArray bytes;
    if (m_pixmap.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!m_pixmap.save(&buffer, kImageFormat))
        bytes.clear();
    return bytes;
}

void PageBackground::keepPictureIn(const QString &file)
{
    if (file.isEmpty() || !hasPixmap())
        return;
    if (!(m_released || isDecodedFromPacked())) {
        // Pixels of no file: the file holds their PNG, which decodes to them at their size.
        m_packedIsRecord = true;
        m_packedKey = m_pixmap.cacheKey();
        m_packedSize = m_pixmap.size();
    }
    m_packedImage = QByteArray();
    m_pictureFile = file;
}

QString PageBackground::pictureFile() const
{
    return !m_pictureFile.isEmpty() && (m_released || isDecodedFromPacked()) ? m_pictureFile
                                                                             : QString();
}

bool PageBackground::takePictureFile(const QString &file)
{
    QImageReader header(file);
    const QSize size = header.size();
    if (!header.canRead() || !size.isValid() || size.isEmpty())
        return false;
    m_pixmap = QPixmap();
    m_standIn = QPixmap();
    m_packedImage = QByteArray();
    m_pictureFile = file;
    m_packedIsRecord = header.format() == "png";
    m_packedSize = shownSize(size);
    m_packedKey = 0;
    m_released = true;
    return true;
}

QImage PageBackground::decodePacked() const
{
    // The same bytes read at the same size give the same pixels the page had.
    QByteArray bytes = packedBytes();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readAtSize(reader, m_packedSize);
}

void PageBackground::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    m_released = false;
    m_standIn = QPixmap();
}

qint64 PageBackground::decodedBytes() const
{
    return qint64(m_pixmap.width()) * m_pixmap.height() * qMax(1, m_pixmap.depth()) / 8;
}

bool PageBackground::releasePixmap()
{
    if (m_released)
        return true;
    if (!isDecodedFromPacked())
        return false;
    QPixmap small = m_pixmap;
    const QSize side(kStandInSide, kStandInSide);
    if (small.width() > side.width() || small.height() > side.height()) {
        // Halved coarsely first: smoothing a camera's photo down at once takes long.
        if (small.width() > 4 * side.width() || small.height() > 4 * side.height())
            small = small.scaled(side * 4, Qt::KeepAspectRatio, Qt::FastTransformation);
        small = small.scaled(side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    m_standIn = drawnAt(small, m_packedSize);
    m_pixmap = QPixmap();
    m_released = true;
    return true;
}

PageBackground PageBackground::standIn() const
{
    PageBackground shown;
    shown.color = color;
    shown.gradient = gradient;
    shown.pixmapPath = pixmapPath;
    shown.fillMode = fillMode;
    shown.m_pixmap = m_released ? m_standIn : m_pixmap;
    return shown;
}

bool PageBackground::adoptDecoded(const QImage &image)
{
    if (!m_released || image.isNull())
        return false;
    m_pixmap = drawnAt(QPixmap::fromImage(image.convertToFormat(
                               image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32)),
                       m_packedSize);
    m_packedKey = m_pixmap.cacheKey();
    m_released = false;
    m_standIn = QPixmap();
    return true;
}

QByteArray PageBackground::toBase64() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << toProperties();
    return bytes.toBase64();
}

void PageBackground::fromBase64(const QByteArray &base64)
{
    QDataStream stream(QByteArray::fromBase64(base64));
    BProperties properties;
    stream >> properties;
    if (stream.status() != QDataStream::Ok)
        return;
    fromProperties(properties);
}
