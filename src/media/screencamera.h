#ifndef SCREENCAMERA_H
#define SCREENCAMERA_H

#include "screencameraprofile.h"
#include "widgets/base/customwidget.h"

#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QTime>
#include <QTimer>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class ScreenAreaSelector;
class ScreenCameraRecorder;

// The small floating window that records the screen into a video file: a record button with
// the elapsed time, a play button for the last recording, and an options panel with the
// profile, sound input, frame rate, the source rectangle and the output size.
class ScreenCamera : public CustomWidget
{
    Q_OBJECT

public:
    explicit ScreenCamera(QWidget *parent = nullptr);
    ~ScreenCamera() override;

    // The next multiple of 8 at or above the value.
    static int round8(int value);
    // The preset text the frame rate selects; empty when none does.
    static QString presetForFps(double fps, const QStringList &presets);
    static QStringList fpsPresets();
    // The window system's name as the record button sees it; a non-empty name stands in for
    // the real one (a Wayland session can then be shown on any machine).
    static void setPlatformNameOverride(const QString &name);

signals:
    // Something the teacher must read, for the program's message panel.
    void userMessage(QString text);

public slots:
    void showWidget();
    void continueToggleRecord(bool result);

private slots:
    void toggleRecord(bool state);
    void startVlcRecord(QString savePath) { Q_UNUSED(savePath) }
    void toggleOptions(bool state);
    void toggleMinimize(bool minimize);
    void optionTypeChange();
    void updateTimeLabel();
    void updateProfileUi(int index);
    void closeWidget();
    void playFile();
    void selectInputRectangle();
    void setSelectedRectangle(QRect rect);
    void resolutionValueChanged();
    void showInfoDialog();
    bool isResolutionValid();
    void recordStarted();
    void recordStopped();
    void showError(QString message);
    void saveFileDialogAccepted() { }
    void saveFileDialogRejected() { }
    void updateScale();
    void setDefaultFps();
    void fillAudioList();

private:
    void buildForm();
    void setSourceRect(QRect rect);
    QString askOutputPath();
    void initRecorder();
    void initProfiles();
    void initResolutionLimits();
    void applyMinimizedWidth(double factor, bool fromButton);

    CustomWidget *m_bMinimize = nullptr;
    QWidget *m_mainWidget = nullptr;
    CustomWidget *m_bRecord = nullptr;
    QLabel *m_elapsedLabel = nullptr;
    CustomWidget *m_bPlay = nullptr;
    CustomWidget *m_bOptions = nullptr;
    CustomWidget *m_bClose = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_pageOptions = nullptr;
    QWidget *m_pageAdvanced = nullptr;
    QComboBox *m_profiles = nullptr;
    QComboBox *m_audio = nullptr;
    QSpinBox *m_fpsSpin = nullptr;
    QComboBox *m_fpsCombo = nullptr;
    QToolButton *m_setDefaultFps = nullptr;
    QSpinBox *m_inTop = nullptr;
    QSpinBox *m_inLeft = nullptr;
    QSpinBox *m_inWidth = nullptr;
    QSpinBox *m_inHeight = nullptr;
    QSpinBox *m_outWidth = nullptr;
    QSpinBox *m_outHeight = nullptr;
    QToolButton *m_info = nullptr;
    QToolButton *m_optAdvanced = nullptr;
    QToolButton *m_optBasic = nullptr;
    CustomWidget *m_bInputRect = nullptr;
    ScreenAreaSelector *m_selector = nullptr;
    QComboBox *m_containers = nullptr;
    QComboBox *m_videoCodec = nullptr;
    QSpinBox *m_videoBitRate = nullptr;
    QComboBox *m_audioCodec = nullptr;
    QSpinBox *m_audioBitRate = nullptr;

    ScreenCameraRecorder *m_recorder = nullptr;
    ScreenCameraProfile m_currentProfile;
    QList<ScreenCameraProfile> m_profileList;
    QTimer m_timer;
    QTime m_elapsed;
    QString m_lastOutputPath;
    // The file of the recording under way; it becomes the last output once it is written.
    QString m_pendingOutputPath;
    double m_fps = 24.0;
    QRect m_sourceRect;
    QMap<QString, QSize> m_maxResolutions;
};

#endif // SCREENCAMERA_H
