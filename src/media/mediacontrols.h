#ifndef MEDIACONTROLS_H
#define MEDIACONTROLS_H

#include "widgets/base/customwidget.h"

#include <QBasicTimer>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>

class BMultimedia;
class QHBoxLayout;
class QLabel;
class QSlider;
class QToolButton;
class QVBoxLayout;

// The floating bar under a selected audio or video object: play and pause, stop, the current
// picture onto the page, speed, seeking, volume and mute. It holds no media of its own: each
// control is a signal wired to the attached object, and the bar asks that object for its time
// once a second.
class MediaControls : public CustomWidget
{
    Q_OBJECT

public:
    explicit MediaControls(QWidget *parent = nullptr);
    ~MediaControls() override;

    void setMedia(BMultimedia *media);
    void clearMedia() { setMedia(nullptr); }
    BMultimedia *media() const { return m_media; }
    int speedIndex() const { return m_speedIndex; }
    bool isPolling() const { return m_pollTimer.isActive(); }

    // The rate of each step of the speed button, slowest first.
    static double speedRate(int index);
    // A duration as the bar shows it: "hh:mm:ss" from an hour on, else "mm:ss".
    static QString durationText(qint64 seconds);

public slots:
    // Places the bar's top-left just under the point, in its parent's coordinates.
    void moveTo(const QPointF &p);

signals:
    void mediaPlayToggle();
    void mediaStop();
    void muteToggle();
    void seekTo(float pos);
    void volumeTo(int volume);
    void screens(QList<QImage> screens);
    void requestMediaUpdate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private slots:
    void playToggle(bool checked);
    void mediaStopClicked();
    void muteToggleClicked();
    void volumeChanged(int value);
    void seekPressed();
    void seekReleased();
    void addShot();
    void updateMedia();
    void updateMediaDuration();
    void onSpeedMultiplier();

private:
    struct Ui
    {
        QVBoxLayout *verticalLayout = nullptr;
        QHBoxLayout *hLayout_TimeLine = nullptr;
        QSlider *hS_SeekBar = nullptr;
        QLabel *label_Duration = nullptr;
        QHBoxLayout *hLayout_Controlls = nullptr;
        QToolButton *tB_PlayToggle = nullptr;
        QToolButton *tB_Stop = nullptr;
        QToolButton *tB_TakeShot = nullptr;
        QToolButton *tB_SpeedMultiplier = nullptr;
        QSlider *hS_Volume = nullptr;
        QToolButton *tB_Mute = nullptr;
    };

    void setupUi();
    void applyStyles();
    void connectControls();
    void updateSpeedIcon();
    static void setButtonIcons(QToolButton *button, const QString &normal, const QString &hover,
                               const QString &extra = QString());

    Ui *ui = nullptr;
    QPointer<BMultimedia> m_media;
    QBasicTimer m_pollTimer;
    bool m_timerWasRunning = false;
    int m_pollInterval = 1000;
    int m_speedIndex = 2;
};

#endif // MEDIACONTROLS_H
