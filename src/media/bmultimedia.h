#ifndef BMULTIMEDIA_H
#define BMULTIMEDIA_H

#include "model/bimage.h"
#include "vlcstopgate.h"

#include <QColor>
#include <QEvent>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdarg>
#include <memory>

struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_event_manager_t;
struct libvlc_event_t;
struct vlc_log_t;
typedef struct vlc_log_t libvlc_log_t;

// An audio file, a video file, a network stream, a camera or the screen on a page. libvlc
// decodes straight into the picture's frame image; an audio file shows a loudspeaker icon.
// The document camera uses one of these as its preview and recorder.
class BMultimedia : public BImage
{
    Q_OBJECT

public:
    // Posted to the object from libvlc's threads.
    enum EventType { FrameReady = 1001, DelayedResize = 1002 };

    BMultimedia(QString objectId, bool vlcLogging);
    BMultimedia(const BMultimedia &other);
    ~BMultimedia() override;

    // Lets pages build media objects from records and files.
    static void registerObjectKind();

    // BObject.
    BObject *clone() const override;
    BProperties properties(int mode = 0) override;
    void setupItem() override;
    void setProperties(const BProperties &properties) override;

    // Opening. True when a player was created and started.
    virtual bool setFileSourceAt(const QPointF &pos, const QString &path, bool isLocal);
    virtual bool setFileSource(const QString &path, bool isLocal);
    // Moves the item to the point and opens the source; an empty source leaves nothing playing.
    bool openAt(const QPointF &topLeft, const QString &source, bool isLocal);
    virtual void clearFrame(QImage &image);

    // The source as URL text; empty when nothing is open.
    QString mediaUrl() const;
    void setMediaOptions(const QStringList &options) { m_mediaOptions = options; }
    void setMediaOption(const QString &option) { m_mediaOptions = QStringList{option}; }
    QStringList mediaOptions() const { return m_mediaOptions; }
    void setResolution(const QSize &size);
    void setDeviceSource(const QString &device) { m_deviceSource = device; }
    QString deviceSource() const { return m_deviceSource; }
    void setAutoplay(bool autoplay) { m_autoplay = autoplay; }
    bool autoplay() const { return m_autoplay; }
    void setLoopPlayback(bool loop) { m_loopPlayback = loop; }
    bool loopPlayback() const { return m_loopPlayback; }
    void setPlaceholderFrame(const QRectF &rect, const QColor &colour);
    // Scales the item so that its picture fills the rectangle's width, from its top-left.
    void fitToRect(const QRectF &rect);

    // (description, device name) of every camera the system reports.
    static QList<QPair<QString, QString>> availableCameras();
    static QStringList cameraDeviceNames();

    // Queries.
    bool hasVideo() const;
    bool isPlaying() const;
    // 2 opening, buffering or playing; 1 paused; 0 stopped or ended; -1 error or no player.
    int playbackState() const;
    qint64 currentTimeSeconds() const;
    qint64 durationSeconds() const { return m_duration / 1000; }
    bool isMuted() const;
    double playbackRate() const;
    int volume() const { return m_volume; }
    bool isLocal() const { return m_isLocal; }
    bool isCamera() const { return m_isCamera; }
    bool isResolutionPending() const { return m_resolutionPending; }
    libvlc_media_player_t *player() const { return m_player; }
    QSize frameSize() const { return _image.size(); }
    // A copy of the shown picture in its true colours.
    QImage frameImage() const;
    // The forwarded libvlc errors, one a line, and forgets them; empty without forwarding.
    QString takeErrorLog();

    // How a source address is opened: a file, a network stream, or a capture or control
    // source that only the document camera and the screen open.
    enum class SourceKind { LocalFile, NetworkStream, Capture };
    static SourceKind sourceKind(const QString &path);
    // The address as the log may show it: without user name and password.
    static QString loggable(const QString &path);
    // Lets this object open capture sources ("v4l2://", "screen://"...). Only the owners that
    // capture set it; records and links never reach it.
    void setCaptureAllowed(bool allowed) { m_captureAllowed = allowed; }
    // Makes whatever this object opens behave as a camera (time reported from the start,
    // muted at first). The document camera sets it when a stand-in source feeds it.
    void setOpensAsCamera(bool camera) { m_opensAsCamera = camera; }

    // Control.
    void setTimeMs(int ms);
    void setMute(bool mute);
    void setPlaybackRate(double speed);
    void stopPlayer();
    void releasePlayer();
    void requestPause() { emit pauseSignal(); }
    void requestReplay() { emit replaySignal(); }

    // QGraphicsItem.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

signals:
    void pauseSignal();
    void replaySignal();
    void playerIsPlaying();
    void currentPos(float pos);
    void isPlayState(bool playing);
    void timeElapsed(qlonglong elapsedMs);
    void durationChanged();
    void error(QString message);

public slots:
    void play();
    void pauseToggle();
    void pause();
    void stop();
    void close();
    void seekTo(float pos);
    void muteToggle();
    void setVolume(int volume);
    void delayedSetVolume(int volume) { m_volume = volume; }
    void delayedApplyVolume();
    void changeVolumeOnPLaying();
    void dshowMute();
    virtual void onResize();

private slots:
    void replaySlot();

public:
    // libvlc's video callbacks. The decoder writes into a back frame of its own; a finished
    // frame becomes the ready one, and the GUI thread shows the latest ready frame.
    static void *lockFrame(void *opaque, void **planes);
    static void unlockFrame(void *opaque, void *picture, void *const *planes);
    static void displayFrame(void *opaque, void *picture);
    // The pixels the decoder writes next and those painting reads; for tests of the handover.
    const uchar *decoderFrameBits();
    const uchar *paintedFrameBits() const { return _image.constBits(); }

protected:
    bool event(QEvent *event) override;

private:
    static void handleVlcEvent(const libvlc_event_t *event, void *data);
    static void logCallback(void *data, int level, const libvlc_log_t *context, const char *fmt,
                            va_list args);

    void initialiseMembers();
    void renderAudioIcon(const QSize &size);
    // Tells the teacher that media cannot play without libvlc.
    static void reportMissingLibrary();
    void logLastVlcError();
    void appendVlcError(const QString &message);
    void attachEvents();
    void detachEvents();
    // Makes the frame image and tells libvlc to decode into it.
    void allocateFrame(const QSize &size, QImage::Format format);

    libvlc_media_player_t *m_player = nullptr;
    // Shared with the stops queued on the thread pool, which may outlive this object.
    std::shared_ptr<VlcStopGate> m_stopGate = std::make_shared<VlcStopGate>();
    libvlc_event_manager_t *m_eventManager = nullptr;
    libvlc_instance_t *m_instance = nullptr;
    bool m_isLocal = true;
    std::atomic<bool> m_autoplay{false};
    bool m_loopPlayback = true;
    bool m_isCamera = false;
    std::atomic<qint64> m_duration{0};
    int m_defaultVolume = 100;
    int m_volume = 100;
    int m_requestedWidth = -1;
    int m_requestedHeight = -1;
    std::atomic<bool> m_resolutionPending{false};
    // Asked to play and not yet playing: libvlc still reports the state it had before.
    std::atomic<bool> m_startPending{false};
    // The first picture's pause was asked for just before the size came to be known.
    std::atomic<bool> m_stillAfterResize{false};
    QStringList m_mediaOptions;
    QString m_deviceSource;
    int m_pendingSeek = -1;
    bool m_logForwarding = false;
    double m_playbackSpeed = 1.0;
    QStringList m_errorLog;
    QMutex m_errorLogMutex;
    bool m_captureAllowed = false;
    bool m_opensAsCamera = false;
    // A mute asked for before libvlc has its audio output: -1 none, else the wanted state.
    int m_pendingMute = -1;
    void applyPendingMute(int triesLeft);
    // The frame shown is BImage's image; the decoder writes into the back frame and hands each
    // whole frame over as the ready one. All three are made on the GUI thread while stopped;
    // libvlc's threads touch only their pixels, through the pointers, under the mutex.
    QImage m_backFrame;
    QImage m_readyFrame;
    uchar *m_backBits = nullptr;
    uchar *m_readyBits = nullptr;
    bool m_readyFresh = false;
    QMutex m_frameMutex;
    std::atomic<bool> m_framePending{false};
};

#endif // BMULTIMEDIA_H
