#ifndef FAKECAMERASOURCE_H
#define FAKECAMERASOURCE_H

#include "media/camerasource.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

// Cameras for a machine that has none: a made-up list of devices that all open the same
// location, a clip made by ffmpeg, which brings its own sound, or the V4L2 access itself.
// Installed while it lives.
class FakeCameraSource : public CameraSource
{
public:
    explicit FakeCameraSource(const QList<QPair<QString, QString>> &cameras,
                              const QString &clip = QString())
        : m_cameras(cameras)
        , m_clip(clip)
    {
        CameraSource::install(this);
    }
    ~FakeCameraSource() override { CameraSource::install(nullptr); }

    QList<QPair<QString, QString>> cameras() const override { return m_cameras; }
    QString location() const override
    {
        if (!m_stream.isEmpty())
            return m_stream;
        return m_clip.isEmpty() ? CameraSource::location() : QUrl::fromLocalFile(m_clip).toString();
    }

    QString soundLocation(const QString &audioInput) const override
    {
        if (!m_stream.isEmpty())
            return CameraSource::soundLocation(audioInput);
        return m_clip.isEmpty() ? CameraSource::soundLocation(audioInput) : QString();
    }

    // A live stream in place of the camera, such as "udp://@127.0.0.1:port": it comes at the
    // pace of a camera and, like one, brings no sound; the sound server gives that.
    void setStream(const QString &location) { m_stream = location; }

    // One document camera by the name a visualiser gives itself.
    static QList<QPair<QString, QString>> oneCamera()
    {
        return {qMakePair(QStringLiteral("Document camera"), QStringLiteral("/dev/video7"))};
    }

private:
    QList<QPair<QString, QString>> m_cameras;
    QString m_clip;
    QString m_stream;
};

// Answers the save dialog's question before replacing a file as a teacher would: "No" also
// cancels the dialog. asked becomes true when the question came.
inline void answerReplaceQuestion(QObject *owner, QMessageBox::StandardButton answer, bool *asked)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, answer, asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->button(answer))
            return;
        timer->stop();
        timer->deleteLater();
        *asked = true;
        auto *dialog = qobject_cast<QFileDialog *>(box->parentWidget());
        box->button(answer)->click();
        if (answer == QMessageBox::No && dialog)
            QTimer::singleShot(50, dialog, &QFileDialog::reject);
    });
    timer->start();
}

#endif // FAKECAMERASOURCE_H
