#include "imagereader.h"

#include "base/documentbudget.h"
#include "base/limitedimagereader.h"
#include "base/picturefilereader.h"
#include "base/threadhandoff.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

#include <optional>

namespace {
const QString kSvgSuffix = QStringLiteral("svg");
} // namespace

ImageReader::ImageReader(const QString &path, const QSize &requestedSize)
    : _path(path)
    , _requestedSize(requestedSize)
    , m_budget(DocumentBudget::currentShared())
{
    setAutoDelete(false);
}

ImageReader::~ImageReader()
{
    const qint64 unclaimed = m_reservedPixels.exchange(0);
    if (m_budget && unclaimed > 0)
        m_budget->releasePixels(unclaimed);
}

qint64 ImageReader::takeReservedPixels()
{
    return m_reservedPixels.exchange(0);
}

void ImageReader::start(int priority)
{
    ThreadHandOff::send(this);
    QThreadPool::globalInstance()->start(this, priority);
}

void ImageReader::run()
{
    ThreadHandOff::receive(this);
    // The pool's thread reads for the load that asked: its pictures spend that load's budget.
    const DocumentBudget::Scope budgetScope(m_budget);
    const QImage result = decode();
    emit image(result);

    bool released = false;
    {
        const std::lock_guard<std::mutex> locker(m_stateMutex);
        m_finished = true;
        released = m_released;
    }
    // Nothing of this object is touched after this call: another thread may delete it.
    if (released)
        deleteLater();
}

void ImageReader::release()
{
    bool finished = false;
    {
        const std::lock_guard<std::mutex> locker(m_stateMutex);
        m_released = true;
        finished = m_finished;
    }
    if (finished)
        deleteLater();
}

QImage ImageReader::decode()
{
    if (_path.isEmpty() && m_bytes.isEmpty()) {
        qDebug() << "ImageReader error: path is empty.";
        emit error(tr("Empty image path."));
        return QImage();
    }
    const bool requested = _requestedSize.width() > 0 && _requestedSize.height() > 0;

    if (m_bytes.isEmpty() && _path.endsWith(kSvgSuffix, Qt::CaseInsensitive)) {
        QSvgRenderer renderer(_path);
        if (!renderer.isValid()) {
            qDebug() << "ImageReader: error loaded SVG is invalid" << _path;
            emit error(tr("ImageReader: error loaded SVG is invalid %1").arg(_path));
            return QImage();
        }
        QSize shown = renderer.defaultSize();
        if (shown.width() < 0 || shown.height() < 0) {
            const QRect box = renderer.viewBox();
            shown = QSize(box.right() - box.left() + 1, box.bottom() - box.top() + 1);
        }
        // A drawing may declare any size: it is rendered at the size it is shown, which is
        // the one asked for when there is one, and never larger than a screen.
        if (requested)
            shown = _requestedSize;
        m_naturalSize = shown;
        const QSize size = LimitedImageReader::renderSize(shown);
        QImage result(size, QImage::Format_ARGB32_Premultiplied);
        if (size.isEmpty() || result.isNull()) {
            if (m_budget && !size.isEmpty())
                m_budget->releasePixels(qint64(size.width()) * size.height());
            qDebug() << "ImageReader: error loading SVG, img is null" << result.isNull();
            emit error(tr("ImageReader: error loading SVG: %1, img is nul").arg(_path));
            return QImage();
        }
        // renderSize() reserved the drawing's pixels in the budget.
        if (m_budget)
            m_reservedPixels = qint64(size.width()) * size.height();
        result.fill(_backgroundColor.isValid() ? _backgroundColor : QColor(Qt::transparent));
        QPainter painter(&result);
        renderer.render(&painter);
        return result;
    }

    // Each kind of reader is held as itself: QImageReader's destructor is not virtual.
    QBuffer buffer;
    std::optional<PictureFileReader> fileReader;
    std::optional<QImageReader> bytesReader;
    if (m_bytes.isEmpty()) {
        fileReader.emplace(_path);
    } else {
        buffer.setData(m_bytes);
        buffer.open(QIODevice::ReadOnly);
        bytesReader.emplace(&buffer);
    }
    QImageReader &reader = fileReader ? static_cast<QImageReader &>(*fileReader) : *bytesReader;
    const QSize declared = reader.size();
    m_naturalSize = declared;
    // A picture asked for smaller is scaled while it is decoded where the format can.
    QSize fitted = _requestedSize;
    if (requested && declared.isValid() && !declared.isEmpty()) {
        fitted = declared.scaled(_requestedSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        if (fitted.width() < declared.width())
            reader.setScaledSize(fitted);
    }
    QImage result = LimitedImageReader::read(reader,
                                             m_toShow ? LimitedImageReader::Reading::ToShow
                                                      : LimitedImageReader::Reading::WhileLoading);
    if (result.isNull()) {
        emit error(tr("ImageReader: error reading image file %1").arg(reader.errorString()));
        return result;
    }
    // read() keeps the decoded picture's pixels reserved in the budget of the scope.
    if (m_budget)
        m_reservedPixels = qint64(result.width()) * result.height();
    if (requested && result.size() != fitted)
        result = result.scaled(_requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return result;
}

#include "moc_imagereader.cpp"
