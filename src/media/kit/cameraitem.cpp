/*
 * Shows a camera's frames as an item of a graphics scene. setCamera() makes this object the
 * camera's viewfinder, so the camera calls start() with the frame format and then present() with
 * the frames. present() copies the pixels into m_picture and asks for a repaint, and paint() draws
 * that copy. m_readyForFrame ties the two together: present() clears it and paint() sets it again,
 * and frames arriving in between are refused.
 */
#include "cameraitem.h"

#include <QCameraInfo>
#include <QColor>
#include <QDebug>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTransform>
#include <QVideoSurfaceFormat>

CameraItem::CameraItem()
    : QAbstractVideoSurface(nullptr)
    , QGraphicsItem(nullptr)
{
}

CameraItem::~CameraItem()
{
    releaseCamera();
}

QList<QVideoFrame::PixelFormat>
CameraItem::supportedPixelFormats(QAbstractVideoBuffer::HandleType handleType) const
{
    // Only frames without a special handle are accepted, because present() maps them and reads
    // their pixels. The formats listed are ones that QImage can hold as they are.
    if (handleType != QAbstractVideoBuffer::NoHandle)
        return {};
    return {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32,
            QVideoFrame::Format_ARGB32_Premultiplied, QVideoFrame::Format_RGB565,
            QVideoFrame::Format_RGB555};
}

bool CameraItem::start(const QVideoSurfaceFormat &format)
{
    if (!isFormatSupported(format))
        return false;
    // Lets the first frame in; after that, paint() is what opens the way for the next.
    m_readyForFrame = true;
    QAbstractVideoSurface::start(format);
    prepareGeometryChange();
    return true;
}

int CameraItem::pictureRotation(QCamera::Position position, int cameraOrientation, int screenAngle)
{
    // A back camera at 90 on an unturned screen gives 90; at 0 with the screen at 90 it gives -90,
    // returned as 270. Other positions, unspecified included, use the second formula: orientation
    // 270 gives 360 - 270 = 90, and orientation 0 gives 360, returned as 0.
    const int turn = position == QCamera::BackFace ? cameraOrientation - screenAngle
                                                   : 360 - cameraOrientation + screenAngle;
    // A negative remainder names the same turn; it is kept within 0 to 359.
    return ((turn % 360) + 360) % 360;
}

bool CameraItem::present(const QVideoFrame &frame)
{
    if (!m_readyForFrame) {
        // While the surface is active, the last picture is still waiting to be painted and this
        // frame is dropped without an error. Otherwise the camera is told that the surface has
        // stopped.
        if (QAbstractVideoSurface::isActive())
            return false;
        setError(QAbstractVideoSurface::StoppedError);
        qDebug() << "Stop";
        return false;
    }
    int screenAngle = 0;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screenAngle = screen->angleBetween(screen->nativeOrientation(), screen->orientation());
    const QCameraInfo info = m_camera ? QCameraInfo(*m_camera) : QCameraInfo();
    const int rotation = pictureRotation(info.position(), info.orientation(), screenAngle);

    m_currentFrame = frame;
    m_readyForFrame = false;
    if (m_currentFrame.map(QAbstractVideoBuffer::ReadOnly)) {
        const QImage view(m_currentFrame.bits(), m_currentFrame.width(), m_currentFrame.height(),
                          m_currentFrame.bytesPerLine(),
                          QVideoFrame::imageFormatFromPixelFormat(m_currentFrame.pixelFormat()));
        // The view only borrows the frame's mapped memory, which may not be read after unmap(), so
        // the pixels are copied first. If mapping fails, the previous picture stays.
        m_picture = view.copy();
        if (rotation != 0)
            m_picture = m_picture.transformed(QTransform().rotate(rotation));
        m_currentFrame.unmap();
    }
    prepareGeometryChange();
    update();
    return true;
}

void CameraItem::stop()
{
    // m_picture is kept, so the last picture remains visible after the camera stops.
    QAbstractVideoSurface::stop();
    m_currentFrame = QVideoFrame();
    m_readyForFrame = false;
    releaseCamera();
}

QRectF CameraItem::boundingRect() const
{
    // Before the first picture the size comes from the surface format.
    if (m_picture.isNull())
        return QRectF(QPointF(0, 0), surfaceFormat().sizeHint());
    return QRectF(QPointF(0, 0), m_picture.size());
}

void CameraItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QTransform saved = painter->transform();
    const QRectF bounds = boundingRect();
    // Such frames store the bottom row first. The flip maps y to height - y: at height 480, row 0
    // lands at 480 and 480 at 0.
    if (surfaceFormat().scanLineDirection() == QVideoSurfaceFormat::BottomToTop) {
        painter->scale(1, -1);
        painter->translate(0, -bounds.height());
    }
    painter->drawImage(bounds, m_picture);
    painter->setTransform(saved);
    m_readyForFrame = true;
}

void CameraItem::setCamera(const QString &deviceName)
{
    releaseCamera();
    // The camera has no parent; releaseCamera() is what deletes it.
    m_camera = new QCamera(deviceName.toUtf8());
    connect(m_camera, &QCamera::statusChanged, this, &CameraItem::statusChange);
    connect(m_camera, &QCamera::stateChanged, this, &CameraItem::stateChange);
    connect(m_camera, &QCamera::errorOccurred, this,
            QOverload<QCamera::Error>::of(&CameraItem::error));
    m_camera->setCaptureMode(QCamera::CaptureVideo);
    m_camera->setViewfinder(this);
    m_camera->load();
    m_camera->start();
}

void CameraItem::releaseCamera()
{
    qDebug() << "-- camera clean up";
    // Forgotten before it stops: a camera ends its surface from within its own stop, and that
    // stop comes back here, which must find nothing left to release.
    QCamera *camera = m_camera;
    m_camera = nullptr;
    if (!camera)
        return;
    // Cuts the log slots off first, so the shutdown below no longer reaches this object through
    // them.
    camera->disconnect();
    camera->stop();
    camera->unlock();
    camera->unload();
    // The cast chooses among the setViewfinder() overloads. Detaching matters because the camera
    // is deleted later and may outlive this item.
    camera->setViewfinder(static_cast<QAbstractVideoSurface *>(nullptr));
    // The release may run inside the camera's own stop: it goes once that has returned.
    camera->deleteLater();
}

void CameraItem::fillImage(const QRectF &rect, const QColor &color)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    prepareGeometryChange();
    // The size is rounded to whole pixels, and RGB32 keeps no transparency. The plain picture
    // stays until the next frame replaces it.
    m_picture = QImage(rect.size().toSize(), QImage::Format_RGB32);
    m_picture.fill(color);
    update();
}

QImage CameraItem::currentImage() const
{
    // A deep copy, so the caller's image shares no pixels with the item.
    return m_picture.copy();
}

QList<QPair<QString, QString>> CameraItem::availableCameras()
{
    QList<QPair<QString, QString>> cameras;
    const QList<QCameraInfo> infos = QCameraInfo::availableCameras();
    for (const QCameraInfo &info : infos)
        cameras.append(qMakePair(info.description(), info.deviceName()));
    return cameras;
}

void CameraItem::statusChange(QCamera::Status status)
{
    qDebug() << "CameraItem - Status changed:" << status;
}

void CameraItem::stateChange(QCamera::State state)
{
    qDebug() << "CameraItem - State changed:" << state;
}

void CameraItem::error(QCamera::Error error)
{
    qDebug() << "CameraItem - Error:" << error;
}

#include "moc_cameraitem.cpp"
