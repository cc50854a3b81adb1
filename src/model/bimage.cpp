#include "bimage.h"

#include "base/datastreamcodec.h"
#include "base/documentbudget.h"
#include "base/documentitemslog.h"
#include "base/limitedimagereader.h"
#include "base/picturefilereader.h"
#include "bgroup.h"
#include "boardviewaccess.h"
#include "bpage.h"
#include "core/notification.h"
#include "core/settings.h"
#include "imagereader.h"
#include "mediapathpolicy.h"
#include "picturecache.h"
#include "resources/resourcecontroller.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMovie>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>
#include <QUrl>

namespace {
const QString kFileSource = QStringLiteral("fileSource");
const QString kHasVlcMedia = QStringLiteral("hasVlcMedia");
const QString kIsMovie = QStringLiteral("isMovie");
const QString kContentRect = QStringLiteral("contentRect");
const QString kShapePath = QStringLiteral("shapePath");
const QString kPixmap = QStringLiteral("pixmap");
const QString kImage = QStringLiteral("image");
const QString kSvgSuffix = QStringLiteral("svg");
constexpr int kMovieSpeedPercent = 100;
constexpr int kPngCompression = 1;
constexpr int kJpegCompression = 9;
// A picture decoded at the size it was drawn is read again once drawn this much larger.
constexpr double kRedecodeGrowth = 1.25;
const QColor kPlaceholderFill(0, 0, 0, 20);
const QColor kPlaceholderFrame(0, 0, 0, 60);

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString rectToText(const QRectF &rect)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << rect;
    return QString::fromLatin1(bytes.toBase64());
}

bool rectFromText(const QString &text, QRectF *rect)
{
    // Sizes beyond any page would overflow the integer rectangle the picture is drawn into.
    if (!base64ValueIsSound(text, &CheckedStreamReader::skipRect))
        return false;
    QDataStream stream(fromBase64Text(text));
    QRectF read;
    stream >> read;
    if (stream.status() != QDataStream::Ok)
        return false;
    *rect = read;
    return true;
}

qint64 pixelsOf(const QSize &size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

qint64 pixmapBytes(const QPixmap &pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * qMax(1, pixmap.depth() / 8);
}

// The file decoded at the size, spending no lesson's budget: a copy keeps its own pixels.
QImage readAt(const QString &path, const QSize &size)
{
    const DocumentBudget::Scope noBudget(nullptr);
    PictureFileReader reader(path);
    reader.setScaledSize(size);
    return LimitedImageReader::read(reader, LimitedImageReader::Reading::ToShow);
}

bool fileMissing(const QString &path)
{
    if (QFileInfo(path).exists())
        return false;
    qWarning("BImage: file doesn't exists: %s", path.toLocal8Bit().constData());
    return true;
}
} // namespace

BImage::BImage(const QString &objectId)
    : QObject(nullptr)
    , BObject(objectId)
    , QGraphicsItem()
{
    setupItem();
}

BImage::BImage(const BImage &other)
    : QObject(other.QObject::parent())
    , BObject(other)
    , QGraphicsItem()
    , _contentRect(other._contentRect)
    , _pixmap(other._pixmap)
    , _fileSource(other._fileSource)
    , _hasVlcMedia(other._hasVlcMedia)
    , _frameBuffered(other._frameBuffered)
    , _shapePath(other._shapePath)
    , _isMovie(other._isMovie)
    , _loadState(other._loadState)
    , _threadedLoading(other._threadedLoading)
{
    setupItem();
    // A copy may outlive the document whose folder holds the file: it keeps the pixels, at the
    // size its page shows them. A picture shown as its frame has none to keep.
    if (other.m_keptAsFile && other.m_shownAsFrame) {
        m_keptAsFile = true;
        m_shownAsFrame = true;
        m_fileSize = other.m_fileSize;
    } else if (other.m_keptAsFile) {
        _pixmap = other.pixmap();
        if (_pixmap.isNull())
            _pixmap = QPixmap::fromImage(
                    readAt(other._fileSource, other.shownSize(other.pageSize())));
    }
    if (_isMovie) {
        ensureMovie();
        _movie->setFileName(_fileSource);
        _movie->setSpeed(kMovieSpeedPercent);
        _movie->start();
    }
    // The source's picture is still on its way; the copy must show one at once.
    if (other._loadState == Loading)
        loadImageDirect(_fileSource);
}

BImage::~BImage()
{
    dropDecoded();
    cancelPaintDecode();
    // A picture that goes while its file is decoding still ends its loading entry, so that
    // whoever waits for all pictures is not kept waiting for ever.
    for (ImageReader *reader : qAsConst(m_readers)) {
        reader->disconnect(this);
        ResourceController::instance()->resourceLoadingFinished(reader->path());
        reader->release();
    }
}

BObject *BImage::clone() const
{
    return new BImage(*this);
}

void BImage::setupItem()
{
    setGraphicsItem(this);
    setObjectType(ToolSelection::T_IMAGE);
    _threadedLoading = true;
}

QRectF BImage::objectRect() const
{
    return _contentRect;
}

// Loading.

bool BImage::loadImage(const QString &path)
{
    if (fileMissing(path))
        return false;
    stopKeepingFile();
    _fileSource = path;
    if (!_threadedLoading)
        return loadImageDirect(path);

    qCDebug(documentItemsLog) << "Threaded image loading";
    // A drawing is rendered at the size it is shown; a photo is read whole.
    const bool drawing = path.endsWith(kSvgSuffix, Qt::CaseInsensitive);
    auto *reader = new ImageReader(path, drawing ? shownDrawingSize() : QSize(-1, -1));
    connect(reader, &ImageReader::image, this, &BImage::setImageData);
    connect(reader, &ImageReader::error, this,
            [this](const QString &message) { m_readerError = message; });
    m_readers.append(reader);
    _loadState = Loading;
    ResourceController::instance()->resourceLoadingStarted(path);
    reader->start();
    return true;
}

bool BImage::loadImageAt(const QPointF &topLeft, const QString &path, bool notify)
{
    _notifyWhenLoaded = notify;
    prepareGeometryChange();
    _contentRect = QRectF(topLeft.x(), topLeft.y(), -1, -1);
    setPosition(topLeft);
    return loadImage(path);
}

bool BImage::loadImageDirect(const QString &path)
{
    if (fileMissing(path))
        return false;
    stopKeepingFile();
    qCDebug(documentItemsLog) << "Non-threaded image loading";
    _loadState = Idle;

    QPixmap loaded;
    QSize natural;
    if (path.endsWith(kSvgSuffix, Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            qDebug() << "BImage: error loaded SVG is invalid" << path;
            return false;
        }
        natural = renderer.defaultSize();
        if (natural.width() < 0 || natural.height() < 0) {
            const QRect box = renderer.viewBox();
            natural = QSize(box.right() - box.left() + 1, box.bottom() - box.top() + 1);
        }
        // A drawing may declare any size: it is rendered at the size it is shown.
        if (shownDrawingSize().isValid())
            natural = shownDrawingSize();
        const QSize rendered = LimitedImageReader::renderSize(natural);
        if (!rendered.isEmpty()) {
            QImage image(rendered, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            loaded = QPixmap::fromImage(image);
        }
    } else {
        PictureFileReader reader(path);
        natural = reader.size();
        loaded = QPixmap::fromImage(LimitedImageReader::read(reader));
    }
    // A file that does not decode would leave an invisible, empty picture behind.
    if (loaded.isNull()) {
        qDebug() << "BImage: picture does not decode:" << path;
        return false;
    }

    prepareGeometryChange();
    _pixmap = loaded;
    // Read while a document loads, the pixels were taken from its budget.
    if (DocumentBudget::current())
        adoptReservedPixels(DocumentBudget::currentShared(), pixelsOf(loaded.size()));
    m_pixmapFromFile = !path.endsWith(kSvgSuffix, Qt::CaseInsensitive);
    adoptNaturalSize(natural);
    adoptLoadedPixmap();
    update();
    return true;
}

bool BImage::loadAnimatedImage(const QPointF &topLeft, const QString &path)
{
    stopKeepingFile();
    _fileSource = path;
    if (!QFileInfo(path).exists()) {
        qDebug() << "File dont exists";
        return false;
    }
    setObjectType(ToolSelection::T_VIDEO_GIF);
    ensureMovie();
    _isMovie = true;
    _movie->setFileName(path);
    _movie->setSpeed(kMovieSpeedPercent);
    _movie->start();

    prepareGeometryChange();
    _contentRect = QRectF(topLeft, QSizeF(_movie->currentPixmap().size()));
    if (_shapePath.isEmpty())
        _shapePath.addRect(0, 0, _contentRect.width(), _contentRect.height());
    setPosition(topLeft);
    return true;
}

bool BImage::loadAnimatedImage(const QString &path)
{
    return loadAnimatedImage(_contentRect.topLeft(), path);
}

bool BImage::loadImageOnDemand(const QString &path)
{
    if (fileMissing(path))
        return false;
    PictureFileReader header(path);
    const QSize size = header.size();
    // Drawings, animations and pictures past the pixel limit take the ordinary road, which
    // renders, plays or refuses them as it always has.
    const bool drawing = path.endsWith(kSvgSuffix, Qt::CaseInsensitive);
    const bool readable = !drawing && header.canRead() && size.isValid();
    const bool decodesSmaller = readable && LimitedImageReader::decodesSmaller(header);
    std::shared_ptr<DocumentBudget> budget = DocumentBudget::currentShared();
    const bool asFrame = budget && readable && !decodesSmaller;
    if (!asFrame
        && (!readable || header.supportsAnimation() || !decodesSmaller
            || pixelsOf(size) > LimitedImageReader::largestPixels()))
        return loadImage(path);

    stopKeepingFile();
    m_budget = std::move(budget);
    // A document's picture that would be decoded whole, tens of megapixels, to be shown smaller
    // keeps its place as a frame, and the teacher hears of it with what else the load left out.
    m_shownAsFrame = asFrame;
    if (m_shownAsFrame) {
        qWarning().noquote() << "Picture shown as its frame, too large to decode smaller:" << path
                             << size;
        m_budget->noteLeftOut(DocumentBudget::Pictures);
    }
    prepareGeometryChange();
    _fileSource = path;
    _pixmap = QPixmap();
    m_keptAsFile = true;
    m_fileSize = size;
    if (_contentRect.width() < 0 || _contentRect.height() < 0)
        _contentRect.setSize(size);
    if (_shapePath.isEmpty())
        _shapePath.addRect(0, 0, _contentRect.width(), _contentRect.height());
    _loadState = Loaded;
    update();
    return true;
}

void BImage::releaseDecoded()
{
    if (!m_keptAsFile)
        return;
    dropDecoded();
}

void BImage::releaseDecodedForLoad()
{
    if (!m_keptAsFile && !keepFileAgain())
        return;
    cancelPaintDecode();
    dropDecoded();
    m_refusedSize = QSize();
}

bool BImage::keepFileAgain()
{
    // Only pixels that came whole from the file the picture still names come back from it.
    if (!m_pixmapFromFile || _isMovie || _hasVlcMedia || !m_readers.isEmpty()
        || _fileSource.endsWith(kSvgSuffix, Qt::CaseInsensitive))
        return false;
    PictureFileReader header(_fileSource);
    const QSize size = header.size();
    if (!header.canRead() || !size.isValid() || header.supportsAnimation()
        || pixelsOf(size) > LimitedImageReader::largestPixels()
        || !LimitedImageReader::decodesSmaller(header))
        return false;
    if (_contentRect.width() < 0 || _contentRect.height() < 0)
        return false;
    m_keptAsFile = true;
    m_shownAsFrame = false;
    m_fileSize = size;
    return true;
}

void BImage::cancelPaintDecode()
{
    if (!m_paintReader)
        return;
    // Released unclaimed, the reader gives its pixels back to the budget as it goes.
    m_paintReader->disconnect(this);
    m_paintReader->release();
    m_paintReader = nullptr;
    endPreviewWait();
}

void BImage::endPreviewWait()
{
    if (BPage *page = m_previewWaiting.data())
        page->notePreviewPictureArrived(this);
    m_previewWaiting = nullptr;
}

void BImage::dropDecoded()
{
    PictureCache::instance()->forget(this);
    _pixmap = QPixmap();
    returnReservedPixels();
}

void BImage::returnReservedPixels()
{
    if (m_budget && m_reservedPixels > 0)
        m_budget->releasePixels(m_reservedPixels);
    m_reservedPixels = 0;
}

void BImage::adoptReservedPixels(std::shared_ptr<DocumentBudget> budget, qint64 pixels)
{
    returnReservedPixels();
    if (!budget || pixels <= 0)
        return;
    m_budget = std::move(budget);
    m_reservedPixels = pixels;
}

void BImage::setDecoded(const QImage &decoded, qint64 reserved)
{
    dropDecoded();
    _pixmap = QPixmap::fromImage(decoded);
    m_reservedPixels = reserved;
    m_refusedSize = QSize();
    PictureCache::instance()->touch(this, pixmapBytes(_pixmap));
}

bool BImage::fileStillReads() const
{
    PictureFileReader header(_fileSource);
    return header.canRead() && header.size() == m_fileSize;
}

void BImage::decodeKeptFile(const QSize &size)
{
    // Decoded for showing, the picture spends its lesson's budget.
    const DocumentBudget::Scope budgetScope(m_budget);
    PictureFileReader reader(_fileSource);
    reader.setScaledSize(size);
    const QImage decoded = LimitedImageReader::read(reader, LimitedImageReader::Reading::ToShow);
    if (decoded.isNull()) {
        if (fileStillReads()) {
            m_refusedSize = size;
            return;
        }
        // The file changed or broke since it was opened: the picture shows nothing and is
        // not tried again.
        qWarning().noquote() << "BImage: picture does not decode:" << _fileSource
                             << reader.errorString();
        stopKeepingFile();
        return;
    }
    setDecoded(decoded, m_budget ? pixelsOf(decoded.size()) : 0);
}

void BImage::decodeKeptFileLater(const QSize &size)
{
    // One decode at a time: a larger one is asked for by the paint after it arrives.
    if (m_paintReader)
        return;
    {
        const DocumentBudget::Scope budgetScope(m_budget);
        m_paintReader = new ImageReader(_fileSource, size.isEmpty() ? QSize(-1, -1) : size);
    }
    m_paintReaderSize = size;
    ImageReader *reader = m_paintReader;
    reader->setDecodedToShow(true);
    connect(reader, &ImageReader::image, this,
            [this, reader](const QImage &decoded) { adoptDecodedFile(reader, decoded); });
    reader->start();
}

void BImage::adoptDecodedFile(ImageReader *reader, const QImage &decoded)
{
    if (reader != m_paintReader)
        return;
    m_paintReader = nullptr;
    reader->disconnect(this);
    // The preview is drawn again on a later turn, with the pixels in place by then.
    endPreviewWait();
    // Taken over only by a picture that keeps them; released unclaimed, they go back.
    if (!m_keptAsFile) {
        // The picture took other pixels meanwhile.
        reader->release();
        return;
    }
    const qint64 reserved = reader->takeReservedPixels();
    reader->release();
    if (decoded.isNull()) {
        if (fileStillReads()) {
            m_refusedSize = m_paintReaderSize.isEmpty() ? m_fileSize : m_paintReaderSize;
            return;
        }
        qWarning().noquote() << "BImage: picture does not decode:" << _fileSource;
        stopKeepingFile();
        update();
        return;
    }
    setDecoded(decoded, reserved);
    update();
}

void BImage::stopKeepingFile()
{
    // The pixels stay until replaced, but are no more the lesson's to count.
    returnReservedPixels();
    m_pixmapFromFile = false;
    if (!m_keptAsFile)
        return;
    m_keptAsFile = false;
    m_shownAsFrame = false;
    PictureCache::instance()->forget(this);
}

QByteArray BImage::readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Unable to read data from:" << path;
        return QByteArray();
    }
    return file.readAll();
}

QSize BImage::shownDrawingSize() const
{
    if (_requestedSize.width() > 0 && _requestedSize.height() > 0)
        return _requestedSize.toSize().expandedTo(QSize(1, 1));
    // A record gave the picture its place on the page.
    if (_contentRect.width() > 0 && _contentRect.height() > 0)
        return pageSize();
    return QSize(-1, -1);
}

void BImage::adoptNaturalSize(const QSize &size)
{
    // A picture decoded smaller than its file still shows at the file's size.
    if ((_contentRect.width() < 0 || _contentRect.height() < 0) && size.isValid()
        && !size.isEmpty())
        _contentRect.setSize(size);
}

void BImage::adoptLoadedPixmap()
{
    if (_contentRect.width() < 0 || _contentRect.height() < 0)
        _contentRect.setSize(_pixmap.size());
    if (_shapePath.isEmpty())
        _shapePath.addRect(0, 0, _contentRect.width(), _contentRect.height());
    if (_requestedSize.width() > 0 && _requestedSize.height() > 0) {
        scaleTo(_requestedSize);
        _requestedSize = QSizeF(-1, -1);
    }
}

void BImage::setImageData(QImage image)
{
    stopKeepingFile();
    prepareGeometryChange();
    _pixmap = QPixmap::fromImage(image);
    auto *reader = qobject_cast<ImageReader *>(sender());
    if (reader && !image.isNull()) {
        adoptNaturalSize(reader->naturalSize());
        // The picture holds what its reader took of the load's budget until it lets it go.
        adoptReservedPixels(reader->budget(), reader->takeReservedPixels());
        m_pixmapFromFile = true;
    }
    adoptLoadedPixmap();
    if (!_pendingTransforms.isEmpty()) {
        QTransform combined = transform();
        for (const QTransform &pending : qAsConst(_pendingTransforms))
            combined = combined * pending;
        setTransform(combined);
        _pendingTransforms.clear();
    }
    update();
    _loadState = Loaded;

    // The lesson the reader decoded for, which tells a picture that does not decode once.
    const std::shared_ptr<DocumentBudget> readerBudget = reader ? reader->budget() : nullptr;
    if (reader) {
        if (reader->path() != _fileSource) {
            qDebug().noquote() << "Error: different file paths for image reader and objects"
                               << "\n\timage reader:" << reader->path()
                               << "\n\tobject:" << _fileSource << objectId();
            _fileSource = reader->path();
        }
        forgetReader(reader);
    } else {
        qDebug() << "Image reader ptr is null, sender not an ImageReader:" << sender();
    }
    ResourceController::instance()->resourceLoadingFinished(_fileSource);

    if (reader && image.isNull()) {
        const QString reason = m_readerError;
        m_readerError.clear();
        // Nothing may touch this object afterwards: it may be gone.
        const DocumentBudget::Scope budgetScope(m_budget ? m_budget : readerBudget);
        discardUndecodablePicture(_fileSource, reason);
        return;
    }

    if (_notifyWhenLoaded) {
        emit requestRectUpdate();
        emit imageThreadedLoaded();
        // Receivers hear of the load once.
        disconnect(this, nullptr, nullptr, nullptr);
    }
}

void BImage::forgetReader(ImageReader *reader)
{
    m_readers.removeOne(reader);
    reader->disconnect(this);
    reader->release();
}

void BImage::discardUndecodablePicture(const QString &path, const QString &reason)
{
    // Told once for the lesson it came with, the rest at the items' verbose level.
    if (firstItemOfKind("undecodable picture"))
        qWarning().noquote() << "BImage: picture does not decode, removed:" << loggedValue(path)
                             << loggedValue(reason);
    else
        qCDebug(documentItemsLog).noquote()
                << "BImage: picture does not decode, removed:" << loggedValue(path);
    // A damaged lesson may hold thousands of such pictures: one toast counts them.
    Notification::instance()->addCountedNotification(
            Notification::Warning, tr("Picture not loaded"),
            tr("The picture \"%1\" could not be read and was removed from the page.")
                    .arg(QFileInfo(path).fileName()));

    QGraphicsItem *parent = parentItem();
    if (auto *group = parent ? dynamic_cast<BGroup *>(parent) : nullptr) {
        group->removeChild(this);
        return;
    }
    if (!scene())
        return;
    if (BoardViewAccess::registered()) {
        // A dropped or inserted picture is published only once it decodes, and a document's
        // picture that does not decode goes as part of reading its document: neither going is
        // an edit to undo (a lesson of thousands of them gave as many undo steps).
        BoardViewAccess::discardUnpublished(this);
        return;
    }
    if (auto *page = qobject_cast<BPage *>(scene()))
        page->removeObject(this, true);
}

// Picture and geometry.

void BImage::setPixmap(const QPointF &topLeft, const QPixmap &pixmap)
{
    stopKeepingFile();
    prepareGeometryChange();
    _pixmap = pixmap;
    const qreal ratio = pixmap.devicePixelRatioF();
    _contentRect
            = QRectF(topLeft.x(), topLeft.y(), pixmap.width() * ratio, pixmap.height() * ratio);
    _shapePath = QPainterPath();
    _shapePath.addRect(0, 0, _contentRect.width(), _contentRect.height());
    setPosition(topLeft);
    update();
}

void BImage::setPosition(const QPointF &position)
{
    QTransform placed = transform();
    const qreal dx = placed.dx();
    const qreal dy = placed.dy();
    placed.translate(position.x(), position.y());
    placed.translate(-dx, -dy);
    setTransform(placed);
}

void BImage::scaleTo(const QSizeF &size)
{
    if (_contentRect.width() < 0 || _contentRect.height() < 0) {
        _contentRect.setSize(size);
        return;
    }
    qreal sx = 1.0;
    qreal sy = 1.0;
    if (_contentRect.width() > 0 && _contentRect.height() > 0) {
        sx = size.width() / _contentRect.width();
        sy = size.height() / _contentRect.height();
    } else {
        qCDebug(documentItemsLog) << "BImage warning: content size is not valid! Scale set to 1.0";
    }
    qCDebug(documentItemsLog) << "Debug: resizing to: " << size << _contentRect << "scale:" << sx
                              << sy << "rect size:" << _contentRect.size();
    const QTransform current = transform();
    const qreal dx = current.dx();
    const qreal dy = current.dy();
    QTransform scaling;
    scaling.translate(dx, dy);
    scaling.scale(sx, sy);
    scaling.translate(-dx, -dy);
    setTransform(current * scaling);
}

QRectF BImage::contentRect() const
{
    return QRectF(0, 0, _contentRect.width(), _contentRect.height());
}

void BImage::setSourcePath(const QString &path)
{
    _fileSource = path;
    qDebug() << "+++ BImage setSourcePath _fileSource for:" << objectId() << path;
}

QPixmap BImage::pixmap() const
{
    // Records, copies and undo steps take the picture as its page shows it: tens of megapixels
    // decoded on the window's thread for that would stop the board for seconds.
    if (m_keptAsFile && !m_shownAsFrame) {
        const QSize wanted = shownSize(pageSize());
        if (_pixmap.isNull()
            || (wanted.width() > _pixmap.width() * kRedecodeGrowth
                && wanted.height() > _pixmap.height() * kRedecodeGrowth))
            const_cast<BImage *>(this)->decodeKeptFile(wanted);
    }
    return _pixmap;
}

QSize BImage::pageSize() const
{
    return transform()
            .mapRect(QRectF(QPointF(), _contentRect.size()))
            .size()
            .toSize()
            .expandedTo(QSize(1, 1));
}

QImage BImage::toImage() const
{
    if (!_isMovie && _hasVlcMedia)
        // A decoder keeps writing into the frame's pixels: hand out a picture of its own.
        return _image.format() == QImage::Format_RGB16 ? _image.rgbSwapped() : _image.copy();
    if (m_keptAsFile) {
        // Read whole for the one who asked and not kept: the page holds what it shows.
        const DocumentBudget::Scope noBudget(nullptr);
        PictureFileReader reader(_fileSource);
        const QImage whole = LimitedImageReader::read(reader, LimitedImageReader::Reading::ToShow);
        if (!whole.isNull())
            return whole;
    }
    return pixmap().toImage();
}

QByteArray BImage::imageFileBytes(const QImage &image, int mode)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool alpha = image.hasAlphaChannel();
    QImageWriter writer(&buffer, alpha ? QByteArrayLiteral("PNG") : QByteArrayLiteral("JPEG"));
    writer.setCompression(alpha ? kPngCompression : kJpegCompression);
    if (mode == 0)
        writer.setQuality(Settings::instance()->jpegQualityLow);
    else if (mode == 1)
        writer.setQuality(Settings::instance()->jpegQualityHigh);
    if (!writer.write(image)) {
        qDebug() << "Failed to write image" << writer.errorString();
        return QByteArray();
    }
    return bytes;
}

QByteArray BImage::encodeImage(const QImage &image, int mode) const
{
    const bool swapped = _hasVlcMedia && image.format() == QImage::Format_RGB16;
    return imageFileBytes(swapped ? image.rgbSwapped() : image, mode);
}

QByteArray BImage::encodePixmap(const QPixmap &pixmap, int mode) const
{
    return encodeImage(pixmap.toImage(), mode);
}

// Records.

BProperties BImage::properties(int mode)
{
    BProperties record = BObject::properties(mode);
    insertIfChanged(kFileSource, _fileSource, record);
    insertIfChanged(kHasVlcMedia, flag(_hasVlcMedia), record);
    insertIfChanged(kIsMovie, flag(_isMovie), record);
    insertIfChanged(kContentRect, rectToText(_contentRect), record);
    insertIfChanged(kShapePath, pathToBase64(_shapePath), record);
    if (mode != 1) {
        const QPixmap shown = pixmap();
        if (!shown.isNull())
            insertIfChanged(kPixmap, QString::fromLatin1(encodePixmap(shown, mode).toBase64()),
                            record);
        if (!_image.isNull())
            insertIfChanged(kImage, QString::fromLatin1(encodeImage(_image, mode).toBase64()),
                            record);
    }
    return record;
}

void BImage::setProperties(const BProperties &properties)
{
    BObject::setProperties(properties);
    prepareGeometryChange();
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        if (key == kFileSource) {
            // Records come from documents and peers: the file they name is later read for
            // playing and packed into saved documents, so it must be one the program may read.
            if (value.isEmpty() || value == _fileSource || MediaPathPolicy::isAllowed(value)) {
                // A new file name does not change the pixels: those of the old file stay.
                if (m_keptAsFile && value != _fileSource) {
                    pixmap();
                    stopKeepingFile();
                }
                _fileSource = value;
            } else {
                // An address may carry a password: the log shows it without user info.
                const QUrl url(value);
                qDebug() << "Picture path refused, outside the document's folders:"
                         << (url.scheme().size() > 1 ? url.toString(QUrl::RemoveUserInfo) : value);
            }
        } else if (key == kHasVlcMedia) {
            _hasVlcMedia = value.toInt() != 0;
        } else if (key == kIsMovie) {
            _isMovie = value.toInt() != 0;
        } else if (key == kContentRect) {
            if (!rectFromText(value, &_contentRect))
                qDebug() << "BImage: content rectangle does not read:" << objectId();
        } else if (key == kShapePath) {
            _shapePath = QPainterPath();
            _shapePath = pathFromBase64(value);
        } else if (key == kPixmap) {
            stopKeepingFile();
            _pixmap = QPixmap::fromImage(LimitedImageReader::fromData(fromBase64Text(value)));
            // Read while a document loads, the pixels were taken from its budget.
            if (DocumentBudget::current() && !_pixmap.isNull())
                adoptReservedPixels(DocumentBudget::currentShared(), pixelsOf(_pixmap.size()));
        } else if (key == kImage) {
            if (!_keepImage)
                _image = LimitedImageReader::fromData(fromBase64Text(value));
        }
    }

    if (_isMovie) {
        ensureMovie();
        if (QFileInfo::exists(_fileSource) && _movie->fileName() != _fileSource) {
            if (_movie->state() == QMovie::Running)
                _movie->stop();
            _movie->setFileName(_fileSource);
            _movie->setSpeed(kMovieSpeedPercent);
            _movie->start();
        }
    }
    update();
}

// Painting.

QRectF BImage::boundingRect() const
{
    const qreal w = pen().width();
    return QRectF(-w, -w, _contentRect.width() + 2 * w, _contentRect.height() + 2 * w);
}

QPainterPath BImage::shape() const
{
    if (!_shapePath.isEmpty())
        return _shapePath;
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void BImage::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (option && option->exposedRect.width() > 0 && option->exposedRect.height() > 0)
        painter->setClipRect(option->exposedRect);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRect target = QRectF(0, 0, _contentRect.width(), _contentRect.height()).toRect();

    if (!_isMovie && _hasVlcMedia) {
        const QImage *frame = _frameBuffered && _frontFrame ? _frontFrame : &_image;
        if (frame->format() == QImage::Format_RGB16)
            painter->drawImage(target, frame->rgbSwapped());
        else
            painter->drawImage(target, *frame);
        return;
    }
    if (m_keptAsFile && !m_shownAsFrame) {
        // A view, and a page's preview, are drawn on the window's thread: their pictures come
        // from a worker. Exports and prints take them at once.
        auto *page = widget ? nullptr : qobject_cast<BPage *>(scene());
        BPage *previewed = page && page->drawsPreview() ? page : nullptr;
        const bool inView = widget || previewed || (page && page->paintsForView());
        decodeForPainting(painter, target, inView);
        if (previewed && m_paintReader) {
            if (m_previewWaiting != previewed)
                endPreviewWait();
            m_previewWaiting = previewed;
            previewed->notePreviewPictureDecoding(this);
        }
    }
    if (_pixmap.isNull() && m_keptAsFile) {
        // Shown as its frame until its pixels arrive.
        painter->fillRect(target, kPlaceholderFill);
        painter->setPen(QPen(kPlaceholderFrame, 0));
        painter->drawRect(target);
        return;
    }
    painter->drawPixmap(target, _pixmap);
}

void BImage::decodeForPainting(const QPainter *painter, const QRect &target, bool inView)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize drawn = (painter->worldTransform().mapRect(QRectF(target)).size() * ratio).toSize();
    const QSize wanted = shownSize(drawn);
    // Drawn smaller again, the pixels already there serve; drawn larger, they are read anew.
    if (_pixmap.isNull() || wanted.width() > _pixmap.width() * kRedecodeGrowth
        || wanted.height() > _pixmap.height() * kRedecodeGrowth) {
        // Refused for want of pixels, it is tried again at that size once there are enough.
        if (m_refusedSize.isValid() && wanted.width() >= m_refusedSize.width()
            && wanted.height() >= m_refusedSize.height()
            && (!m_budget || m_budget->pixelsLeft() < pixelsOf(wanted)))
            return;
        if (inView)
            decodeKeptFileLater(wanted);
        else
            decodeKeptFile(wanted);
        return;
    }
    PictureCache::instance()->touch(this, pixmapBytes(_pixmap));
}

QSize BImage::shownSize(const QSize &drawn) const
{
    // A photo of tens of megapixels shown on a page needs no more pixels than it is drawn
    // with, nor than a screen holds; the file keeps the rest for saving and for toImage().
    QSize wanted = drawn.expandedTo(QSize(1, 1)).boundedTo(m_fileSize);
    QSize screen;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *each : screens)
        screen = screen.expandedTo(each->size() * each->devicePixelRatio());
    if (!screen.isEmpty() && (wanted.width() > screen.width() || wanted.height() > screen.height()))
        wanted.scale(screen, Qt::KeepAspectRatio);
    return wanted.expandedTo(QSize(1, 1));
}

// Animated pictures.

void BImage::ensureMovie()
{
    if (_movie)
        return;
    _movie = new QMovie(this);
    _movie->setCacheMode(QMovie::CacheAll);
    connect(_movie, &QMovie::updated, this, &BImage::updateMovie);
}

void BImage::updateMovie()
{
    if (!_movie)
        return;
    stopKeepingFile();
    _pixmap = _movie->currentPixmap();
    update();
}

#include "moc_bimage.cpp"
