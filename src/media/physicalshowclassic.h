#ifndef PHYSICALSHOWCLASSIC_H
#define PHYSICALSHOWCLASSIC_H

#include "recordingprofile.h"
#include "widgets/base/customwidget.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QTime>
#include <QTimer>

class BMultimedia;
class CustomCheckBox;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGraphicsView;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class ScreenCameraRecorder;

// The document camera ("Visualiser"): a live preview of a camera, still pictures grabbed onto
// the page and recordings of the camera into a video file that can join the document.
// Preview and recording both run through one media object in the window's own scene.
class PhysicalShowClassic : public CustomWidget
{
    Q_OBJECT

public:
    explicit PhysicalShowClassic(QWidget *parent = nullptr);
    ~PhysicalShowClassic() override;

    // The stream-output option that records the camera while it is still shown. A path that
    // holds a character the chain syntax gives a meaning is quoted, so it names one file.
    static QString streamOutputOption(const RecordingProfile &profile, const QString &width,
                                      const QString &height, bool sound, const QString &path);
    // Whether a usable camera was found at the last refresh.
    bool hasCamera() const;
    // What the window tells the user when there is no camera; empty while one is there.
    QString statusText() const;

public slots:
    void showWidget();

signals:
    void screens(const QList<QImage> &images);
    void addVideoToDocument(const QString &path);
    // Something the teacher must read, for the message hub.
    void userMessage(const QString &message);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void setScale();
    void updateProfileUi(int idx);
    void delayStartCamera();
    void refreshCamList();
    void resolutionChanged(QString resolution);
    void cameraChanged(int idx);
    void muteAudioOutput(bool isMute);
    void grabFrame();
    void insertScreens();
    void closePhysicalShow();
    void recordOptionsToggle(bool show);
    void toggleRecord(bool show);
    void startRecording();
    void stopRecord();
    void addToDocument();
    void switchToPlaybackMode();
    void updateTimeLabel();
    void recordElapsed(qlonglong elapsedMs);
    void recordingFailed();
    void recordingStalled();
    void fillAudioInputs();
    void saveFileDialogAccepted() { }
    void saveFileDialogRejected() { }
    void fitOnCamChange() { }

private:
    void buildForm();
    void fillProfiles();
    void fillDeviceLists();
    // Gives the camera, resolution and sound lists the width of their longest entry.
    void fitListsToText();
    void fitPreview(bool returnWhenFits);
    void setCaptureControlsEnabled(bool enabled);
    void closeCamera();
    QString askSavePath();
    QString saveFilter() const;
    void showStatus(const QString &text);
    // The PulseAudio source name of the chosen audio entry; empty for "Mute".
    QString chosenAudioSource() const;

    QStackedWidget *m_stackedWidget = nullptr;
    QComboBox *m_camera = nullptr;
    QComboBox *m_resolution = nullptr;
    QComboBox *m_audioInput = nullptr;
    QGraphicsView *m_view = nullptr;
    QComboBox *m_profiles = nullptr;
    QComboBox *m_containers = nullptr;
    QComboBox *m_videoCodec = nullptr;
    QSpinBox *m_videoBitRate = nullptr;
    QComboBox *m_audioCodec = nullptr;
    QSpinBox *m_audioBitRate = nullptr;
    QDoubleSpinBox *m_fps = nullptr;
    QCheckBox *m_autoAddVideo = nullptr;
    CustomCheckBox *m_fitInView = nullptr;
    QToolButton *m_mute = nullptr;
    QToolButton *m_refresh = nullptr;
    QToolButton *m_captureScreen = nullptr;
    QLabel *m_elapsedTime = nullptr;
    QToolButton *m_recordVideo = nullptr;
    QToolButton *m_options = nullptr;
    QToolButton *m_close = nullptr;

    QGraphicsScene *m_scene = nullptr;
    QGraphicsSimpleTextItem *m_statusItem = nullptr;
    BMultimedia *m_cameraObject = nullptr;
    RecordingProfile m_currentProfile;
    QList<RecordingProfile> m_profileList;
    QTimer m_recordTimer;
    // Runs from the start of a recording until libvlc reports its first time.
    QTimer m_stallTimer;
    // Lists the sound server's sources, by name and description, off the GUI thread.
    ScreenCameraRecorder *m_soundSources = nullptr;
    QTime m_clock;
    QString m_captureWidth = QStringLiteral("320");
    QString m_captureHeight = QStringLiteral("240");
    QList<QImage> m_grabbedFrames;
    QString m_outputPath;
    qint64 m_recordingStart = -1;
    QString m_noCameraText;
    QString m_muteText;
};

#endif // PHYSICALSHOWCLASSIC_H
