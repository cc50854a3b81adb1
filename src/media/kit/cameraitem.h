#ifndef CAMERAITEM_H
#define CAMERAITEM_H

#include <QAbstractVideoSurface>
#include <QCamera>
#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QVideoFrame>

class QColor;

// The live picture of a camera as an item of a graphics scene: the camera's viewfinder,
// which receives its frames, and the item that paints the last one turned upright for the
// screen. At most one frame is taken per paint; faster frames are dropped.
class CameraItem : public QAbstractVideoSurface, public QGraphicsItem
{
    Q_OBJECT

public:
    CameraItem();
    ~CameraItem() override;

    // Video surface.
    QList<QVideoFrame::PixelFormat>
    supportedPixelFormats(QAbstractVideoBuffer::HandleType handleType
                          = QAbstractVideoBuffer::NoHandle) const override;
    bool start(const QVideoSurfaceFormat &format) override;
    void stop() override;
    bool present(const QVideoFrame &frame) override;
    using QAbstractVideoSurface::error;

    // Graphics item.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Opens the camera with this device name and shows its picture; another camera that was
    // open is released first.
    void setCamera(const QString &deviceName);
    void releaseCamera();
    // The open camera; null when none is.
    QCamera *camera() const { return m_camera; }
    // Replaces the picture by a plain one of the rectangle's size; an empty size changes nothing.
    void fillImage(const QRectF &rect, const QColor &color);
    QImage currentImage() const;

    // (description, device name) of every camera, in the system's order.
    static QList<QPair<QString, QString>> availableCameras();
    // The turn in degrees, 0 to 359, that shows the picture of a camera mounted at the given
    // orientation upright on a screen turned by screenAngle from its native orientation.
    static int pictureRotation(QCamera::Position position, int cameraOrientation, int screenAngle);

signals:
    void fitOnCamChange();

private slots:
    void statusChange(QCamera::Status status);
    void stateChange(QCamera::State state);
    void error(QCamera::Error error);

private:
    QCamera *m_camera = nullptr;
    QImage m_picture;
    QVideoFrame m_currentFrame;
    bool m_readyForFrame = false;
};

#endif // CAMERAITEM_H
