/*
 * Plays sound, video, network streams and cameras through libvlc as an object on the board.
 * setFileSource checks a source, makes a player, sizes the frame buffers and starts it; with
 * m_autoplay false, a time event soon pauses it on an early picture. The decoder fills the back
 * buffer, displayFrame swaps that with the ready one, and event() swaps the ready one with the
 * shown _image, under m_frameMutex. Libvlc's threads reach the object through signals and posted
 * events, and m_stopGate keeps stops apart from the time handler.
 */
#include "bmultimedia.h"

#include "core/mediakit.h"
#include "core/mediakitloader.h"
#include "core/notification.h"
#include "core/settings.h"
#include "model/objectkindregistry.h"
#include "records/toolselection.h"
#include "stopvlc.h"
#include "vlclibrary.h"
#include "vlcstopgate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QMutexLocker>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtMath>

#include <cstdio>
#include <dlfcn.h>

namespace {
// properties writes these keys and setProperties matches them, so renaming one cuts off the
// entries in records already stored.
const QString kIsLocal = QStringLiteral("isLocal");
const QString kMediaPosition = QStringLiteral("mediaPosition");
const QString kMediaVolume = QStringLiteral("mediaVolume");
const QString kMediaMute = QStringLiteral("mediaMute");
const QString kMediaState = QStringLiteral("mediaState");
const QString kAutoPlay = QStringLiteral("autoPlay");
const QString kLoopPlayback = QStringLiteral("loopPlayback");
const QString kDefaultVolume = QStringLiteral("defaultVolume");
const QString kPlaybackSpeed = QStringLiteral("playbackSpeed");
const QString kAudioIcon = QStringLiteral(":/mediaPlayer/icons/MediaPlayer/audio_item.svg");
// In milliseconds. A player already this close to the wanted position is left where it is.
const int kSeekTolerance = 200;
// The frame size used when neither libvlc nor setResolution gives one; the time events then look
// for the real size.
const int kGuessWidth = 320;
const int kGuessHeight = 240;
const int kVolumeDelayMs = 100;
const int kCameraMuteDelayMs = 500;
// A missing libvlc is told once for every media opened within a message's time on screen.
const qint64 kMissingLibraryReportMs = 5000;
// How long media that has shown no picture size plays before it pauses as asked.
const int kSizeWaitMs = 1000;

// attachEvents and detachEvents both walk this list, so what is attached is also detached. An
// event added here needs its own case in handleVlcEvent.
const libvlc_event_e kEvents[]
        = {libvlc_MediaPlayerPlaying, libvlc_MediaPlayerEndReached,
           libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerTimeChanged};

// Network streams that records and links may name; every other scheme captures or controls.
const char *const kStreamSchemes[] = {"http", "https", "rtsp", "rtp", "udp", "mms"};

// The loaded libvlc. Only code that holds an instance or a player calls it, and those exist
// only once the library has loaded.
const VlcLibrary &vlc()
{
    return *VlcLibrary::instance();
}

// Where libvlc looks for its plug-ins: VLC_PLUGIN_PATH, else the "vlc/plugins" folder beside
// the libvlc library itself.
QString vlcPluginFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("VLC_PLUGIN_PATH");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // dladdr names the file that holds the address of a libvlc function: a library at
    // /usr/lib/libvlc.so gives /usr/lib/vlc/plugins.
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(vlc().newInstance), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath()
               + QStringLiteral("/vlc/plugins");
    return QString();
}

// One libvlc instance serves every object that does not forward its log: making an instance
// loads every plug-in, which would take a second for each object.
libvlc_instance_t *s_sharedInstance = nullptr;

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool startsWithNoCase(const QString &text, const QString &prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// The frame size of the first video track the parsed media reports.
bool trackSize(libvlc_media_t *media, unsigned *width, unsigned *height, int *videoTracks)
{
    // Every video track is counted, but the size comes from the first one whose width and height
    // are both above zero. With no such track, width and height keep the caller's values. libvlc
    // allocates the track array, so it is released before returning.
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = vlc().mediaTracksGet(media, &tracks);
    bool found = false;
    *videoTracks = 0;
    for (unsigned i = 0; i < count; ++i) {
        if (tracks[i]->i_type != libvlc_track_video || !tracks[i]->video)
            continue;
        ++*videoTracks;
        if (!found && tracks[i]->video->i_width > 0 && tracks[i]->video->i_height > 0) {
            *width = tracks[i]->video->i_width;
            *height = tracks[i]->video->i_height;
            found = true;
        }
    }
    if (tracks)
        vlc().mediaTracksRelease(tracks, count);
    return found;
}
} // namespace

// Sound and video share one class, so the three kinds are registered with the same callbacks. The
// objects are built without log forwarding and therefore use the shared libvlc instance.
void BMultimedia::registerObjectKind()
{
    ObjectKindRegistry::Kind kind;
    kind.build = [](const ObjectKindRequest &request) -> BObject * {
        auto *media = new BMultimedia(request.id, false);
        // Objects read from documents and copies show their first picture and wait.
        media->setAutoplay(false);
        return media;
    };
    // Opening happens here because setProperties only stores the source of an object that has no
    // player. An object that already has one is left alone, so its media is not opened twice.
    kind.finish = [](BObject *object, const BProperties &) {
        auto *media = dynamic_cast<BMultimedia *>(object);
        if (media && !media->sourcePath().isEmpty() && !media->player())
            media->setFileSource(media->sourcePath(), media->isLocal());
    };
    kind.loadFile = [](BObject *object, const QRectF &rect, const QString &file, bool) {
        auto *media = dynamic_cast<BMultimedia *>(object);
        return media && media->openAt(rect.topLeft(), file, true);
    };
    ObjectKindRegistry *registry = ObjectKindRegistry::instance();
    registry->registerKind(ToolSelection::T_MULTIMEDIA, kind);
    registry->registerKind(ToolSelection::T_VIDEO_VLC, kind);
    registry->registerKind(ToolSelection::T_AUDIO_VLC, kind);
}

BMultimedia::SourceKind BMultimedia::sourceKind(const QString &path)
{
    if (path.startsWith(QStringLiteral("\\\\")))
        return SourceKind::NetworkStream;
    // "C:/a.mp4" has its colon at 1 and "dir/a:b.mp4" has a slash before it, so both are files.
    // "RTSP:" is lowered and found among the streams, while "v4l2:" or an unknown scheme counts as
    // capture.
    const int colon = path.indexOf(QLatin1Char(':'));
    // A drive letter ("C:/...") or no scheme at all is a file name.
    if (colon <= 1 || path.leftRef(colon).contains(QLatin1Char('/')))
        return SourceKind::LocalFile;
    const QString scheme = path.left(colon).toLower();
    if (scheme == QLatin1String("file"))
        return SourceKind::LocalFile;
    for (const char *stream : kStreamSchemes) {
        if (scheme == QLatin1String(stream))
            return SourceKind::NetworkStream;
    }
    return SourceKind::Capture;
}

QString BMultimedia::loggable(const QString &path)
{
    if (!path.contains(QLatin1Char('@')))
        return path;
    const QUrl url(path);
    if (url.isValid() && !url.scheme().isEmpty())
        return url.toString(QUrl::RemoveUserInfo);
    // Not a URL that Qt reads: keep the host part only, so no password slips through.
    return path.mid(path.lastIndexOf(QLatin1Char('@')) + 1);
}

// The logging choice must be set before setupItem runs, which uses it to pick between the shared
// instance and one of its own.
BMultimedia::BMultimedia(QString objectId, bool vlcLogging)
    : BImage(objectId)
    , m_logForwarding(vlcLogging)
{
    setupItem();
}

BMultimedia::BMultimedia(const BMultimedia &other)
    : BImage(other)
{
    // setupItem fills in defaults, so the values taken from the other object have to be assigned
    // after it.
    setupItem();
    // A copy shows its first picture and waits, whether or not the original plays.
    m_autoplay = false;
    m_loopPlayback = other.m_loopPlayback;
    m_defaultVolume = other.m_defaultVolume;
    m_volume = other.m_volume;
    m_requestedWidth = other.m_requestedWidth;
    m_requestedHeight = other.m_requestedHeight;
    m_mediaOptions = other.m_mediaOptions;
    m_deviceSource = other.m_deviceSource;
    m_playbackSpeed = other.m_playbackSpeed;
    setTransform(QTransform::fromTranslate(other.pos().x(), other.pos().y()));
    // The original's decoder keeps writing into the frame the copy took over; a copy whose
    // source no longer opens keeps a still picture of its own.
    _image = _image.copy();
    setFileSource(other.sourcePath(), other.m_isLocal);
}

// The player goes first, because its decoder writes into this object and it depends on the
// instance. The log callback holds a pointer to this object and is removed before the instance is
// released. For the shared instance the release gives back only this object's reference.
BMultimedia::~BMultimedia()
{
    releasePlayer();
    if (m_instance) {
        if (m_logForwarding)
            vlc().logUnset(m_instance);
        vlc().release(m_instance);
        m_instance = nullptr;
    }
}

BObject *BMultimedia::clone() const
{
    return new BMultimedia(*this);
}

void BMultimedia::initialiseMembers()
{
    m_autoplay = false;
    _hasVlcMedia = true;
    // The frame buffer belongs to libvlc's decoder; records never replace it.
    _keepImage = true;
    m_loopPlayback = true;
    m_isCamera = false;
    m_defaultVolume = 100;
    m_isLocal = true;
}

void BMultimedia::setupItem()
{
    BImage::setupItem();
    initialiseMembers();
    setGraphicsItem(this);
    // With an instance in hand the set-up was done before; going on would take a second reference
    // that the destructor does not give back.
    if (m_instance)
        return;
    // libvlc's threads emit some of these signals. The default connection type queues such a call
    // to the thread the object lives in, which matters because stopping a player from within its
    // own event callback can deadlock.
    connect(this, &BMultimedia::replaySignal, this, &BMultimedia::replaySlot, Qt::UniqueConnection);
    connect(this, &BMultimedia::pauseSignal, this, &BMultimedia::pauseToggle, Qt::UniqueConnection);
    connect(this, &BMultimedia::playerIsPlaying, this, &BMultimedia::changeVolumeOnPLaying,
            Qt::UniqueConnection);

    // The options are fixed when an instance is made, so a change here affects every object that
    // uses the shared one.
    const char *const args[] = {"-I",
                                "dummy",
                                "--verbose",
                                "0",
                                "--no-osd",
                                "--no-xlib",
                                "--no-media-library",
                                "--no-plugins-cache",
                                "--live-caching=300",
                                "--intf=dummy",
                                "--avcodec-dr",
                                "--avcodec-fast",
                                "--avcodec-hurry-up",
                                "--avcodec-skiploopfilter=4",
                                "--avcodec-workaround-bugs",
                                "--avcodec-hw=any"};
    // Without libvlc the object stays without instance, like one whose instance failed, and
    // every opening refuses; the library's load has logged why.
    if (!VlcLibrary::instance())
        return;
    // Each object takes a reference of its own. Three objects and the one kept for the program
    // make four, and when all three are gone one is left, so the plug-ins stay loaded.
    if (!m_logForwarding && s_sharedInstance) {
        vlc().retain(s_sharedInstance);
        m_instance = s_sharedInstance;
        return;
    }
    m_instance = vlc().newInstance(int(sizeof(args) / sizeof(args[0])), args);
    if (m_instance && !m_logForwarding) {
        // The shared instance keeps a reference of its own for the program's life.
        s_sharedInstance = m_instance;
        vlc().retain(s_sharedInstance);
    }
    if (!m_instance) {
        // The folder is looked up only to tell the two likely causes apart in the log; the object
        // stays without instance either way.
        const QString plugins = vlcPluginFolder();
        if (!plugins.isEmpty() && QDir(plugins).exists())
            qDebug() << "Error: unable to create VLC Instance.";
        else
            qDebug() << "LibVLC error: missing plugin directory.";
        return;
    }
    // The callback is set per instance and carries one object pointer, which is why a logging
    // object does not use the shared instance.
    if (m_logForwarding)
        vlc().logSet(m_instance, &BMultimedia::logCallback, this);
}

// Opening.

bool BMultimedia::setFileSourceAt(const QPointF &pos, const QString &path, bool isLocal)
{
    // The new transform replaces any scaling or turning the object had. It is set before the
    // source is checked, so the object moves even if the source is then refused.
    setTransform(QTransform::fromTranslate(pos.x(), pos.y()));
    return setFileSource(path, isLocal);
}

bool BMultimedia::openAt(const QPointF &topLeft, const QString &source, bool isLocal)
{
    return setFileSourceAt(topLeft, source, isLocal);
}

// Opens a source and starts it, returning false if it is refused or no player can be made. A
// capture source, a file that does not exist or a media object that cannot be made leaves the
// present player alone; an empty path stops it. True means a player exists, not that playback has
// succeeded.
bool BMultimedia::setFileSource(const QString &path, bool isLocal)
{
    if (!m_instance) {
        if (!path.isEmpty() && !VlcLibrary::instance())
            reportMissingLibrary();
        return false;
    }
    qDebug() << "Setting file source: " << loggable(path);
    QString source = path;
    bool local = isLocal;
    const SourceKind kind = sourceKind(source);
    // Captures open only on objects that have been allowed to, so a path alone cannot start a
    // camera or the screen.
    if (kind == SourceKind::Capture && !m_captureAllowed) {
        qDebug() << "Media source refused, not a file or a network stream:" << loggable(path);
        return false;
    }
    if (kind == SourceKind::NetworkStream || startsWithNoCase(source, QStringLiteral("rtsp"))
        || startsWithNoCase(source, QStringLiteral("udp")))
        local = false;

    if (source.isEmpty()) {
        if (m_player)
            m_stopGate->stop(m_player);
        m_startPending = false;
        qDebug() << "File source is empty!";
        return false;
    }
    if (local) {
        if (source.startsWith(QStringLiteral("file:///")))
            source = source.mid(7);
        if (!QFileInfo::exists(source)) {
            qDebug() << "File:" << source << " not found";
            return false;
        }
    }
    _fileSource = source;
    m_isLocal = local;

    // The suffix decides between the sound and the picture path. Qt reports transform changes to
    // itemChange only with this flag set, and a sound's icon is drawn anew from there.
    const bool audio = Settings::soundFormats().contains(QFileInfo(source).suffix());
    if (audio)
        setFlag(QGraphicsItem::ItemSendsGeometryChanges);

    const QString src = local ? QDir::toNativeSeparators(source) : source;
    qDebug() << "Info: opening file" << loggable(src) << "is local:" << local
             << "autoplay:" << m_autoplay.load();
    const QByteArray srcBytes = src.toUtf8();
    libvlc_media_t *media = local ? vlc().mediaNewPath(m_instance, srcBytes.constData())
                                  : vlc().mediaNewLocation(m_instance, srcBytes.constData());
    if (!media) {
        qDebug() << "Error: unable to create media object."
                 << "Is local:" << local << "source:" << loggable(source);
        return false;
    }
    // The options belong to this one opening: they are added to the media before a player uses it
    // and then forgotten.
    for (const QString &option : qAsConst(m_mediaOptions)) {
        qDebug() << "Set option:" << option;
        vlc().mediaAddOption(media, option.toUtf8().constData());
    }
    m_mediaOptions.clear();

    // The old player is let go only once the new media exists. releasePlayer also resets
    // m_isLocal, so the value is assigned again after it.
    releasePlayer();
    m_isLocal = local;
    m_player = vlc().mediaPlayerNewFromMedia(media);
    if (!m_player) {
        vlc().mediaRelease(media);
        qDebug() << "Error: unable to create player from media.";
        return false;
    }
    // A camera is known by its flag or by its scheme. It always plays on, since it has no first
    // picture to wait on, and it skips the default volume because changeVolumeOnPLaying silences
    // it.
    m_isCamera = m_opensAsCamera || src.startsWith(QStringLiteral("dshow://"))
                 || src.startsWith(QStringLiteral("v4l2://"));
    if (m_isCamera)
        m_autoplay = true;
    else
        m_volume = m_defaultVolume;

    vlc().videoSetKeyInput(m_player, 0);
    vlc().videoSetMouseInput(m_player, 0);
    // Cameras and streams are not parsed: their answer could keep the interface waiting.
    if (local)
        vlc().mediaParseWithOptions(media, libvlc_media_parse_local, 0);
    // At most 200 waits of 10 ms, so a file that will not parse holds the calling thread for about
    // two seconds. A status other than 0 ends the wait, a failure included.
    if (local) {
        // Parsing a local file is quick; wait for it so that its size is known at once.
        for (int i = 0; i < 200 && vlc().mediaGetParsedStatus(media) == 0; ++i)
            QThread::msleep(10);
    }
    m_duration = vlc().mediaGetDuration(media);
    m_resolutionPending = false;
    m_stillAfterResize = false;

    if (!audio) {
        setObjectType(ToolSelection::T_VIDEO_VLC);
        unsigned width = 0;
        unsigned height = 0;
        int videoTracks = 0;
        // The size is taken from the parsed tracks, then from the player, then from setResolution,
        // and at last from the guess. Only the guess sets m_resolutionPending, which makes the
        // time events look for the true size and post a resize.
        const bool known = trackSize(media, &width, &height, &videoTracks)
                           || vlc().videoGetSize(m_player, 0, &width, &height) == 0;
        if (!known || width == 0 || height == 0) {
            if (m_requestedWidth >= 0 && m_requestedHeight >= 0) {
                width = unsigned(m_requestedWidth);
                height = unsigned(m_requestedHeight);
                qDebug() << "Info: setting camera resolution to:" << QSize(int(width), int(height));
            } else {
                qDebug() << "Warning: unable to retrieve media resolution."
                         << "Object id:" << objectId() << "source:" << loggable(source);
                width = kGuessWidth;
                height = kGuessHeight;
                m_resolutionPending = true;
            }
        } else {
            qDebug().nospace() << "Info: got media resolution: [" << width << "x" << height << "]";
        }
        // Screen capture gets 32 bits per pixel and other pictures 16. The image format and the RV
        // name given to libvlc must describe the same layout, because the decoder writes straight
        // into the image memory.
        const bool screen = startsWithNoCase(src, QStringLiteral("screen://"));
        const QImage::Format format = screen ? QImage::Format_RGB32 : QImage::Format_RGB16;
        allocateFrame(QSize(int(width), int(height)), format);
        qDebug() << "Media info:"
                 << "Video format" << (screen ? "RV32" : "RV16") << "bits:" << _image.depth() / 8
                 << width << height << vlc().mediaGetDuration(media) << videoTracks
                 << "media durration:" << m_duration.load();
        vlc().videoSetCallbacks(m_player, &BMultimedia::lockFrame, &BMultimedia::unlockFrame,
                                &BMultimedia::displayFrame, this);
        vlc().videoSetFormat(m_player, screen ? "RV32" : "RV16", width, height,
                             width * unsigned(_image.depth()) / 8);
    } else {
        setObjectType(ToolSelection::T_AUDIO_VLC);
        const int side = int(48 * Settings::instance()->uiScale);
        renderAudioIcon(QSize(side, side));
    }

    // The player holds a reference of its own to the media, so this one can go.
    vlc().mediaRelease(media);
    // The events are attached before playback starts, so that the first playing event is not lost.
    m_eventManager = vlc().mediaPlayerEventManager(m_player);
    attachEvents();

    // Qt has to be told before the bounding rectangle changes, or the scene's index keeps the old
    // one.
    prepareGeometryChange();
    _contentRect = QRectF(0, 0, _image.width(), _image.height());
    _shapePath = QPainterPath();
    _shapePath.addRect(_contentRect);

    if (!qFuzzyCompare(m_playbackSpeed, 1.0))
        setPlaybackRate(m_playbackSpeed);

    m_stopGate->stop(m_player);
    // Set before the call, because the playing event clears it on another thread and may come
    // before the call returns. Set afterwards, it could stay true for a player that already runs.
    m_startPending = true;
    if (vlc().mediaPlayerPlay(m_player) != 0) {
        m_startPending = false;
        qDebug() << "Error: unable to start video playback.";
    }
    emit isPlayState(true);
    update();
    return true;
}

// Makes the shown, back and ready images alike, since they trade places. No decoder may be
// running: it holds a raw pointer into the back image, which is freed here. Callers therefore come
// before playback, after a stop, or without a player.
void BMultimedia::allocateFrame(const QSize &size, QImage::Format format)
{
    QMutexLocker locker(&m_frameMutex);
    _image = QImage(size, format);
    clearFrame(_image);
    m_backFrame = QImage(size, format);
    clearFrame(m_backFrame);
    m_readyFrame = QImage(size, format);
    clearFrame(m_readyFrame);
    // bits() may detach an image and move its memory, so the addresses are taken once here and
    // then swapped along with the images.
    m_backBits = m_backFrame.bits();
    m_readyBits = m_readyFrame.bits();
    m_readyFresh = false;
}

// The address changes with every displayed frame, and it is null while the object shows a sound
// icon.
const uchar *BMultimedia::decoderFrameBits()
{
    QMutexLocker locker(&m_frameMutex);
    return m_backBits;
}

void BMultimedia::clearFrame(QImage &image)
{
    image.fill(Qt::black);
}

void BMultimedia::attachEvents()
{
    if (!m_eventManager)
        return;
    for (libvlc_event_e type : kEvents)
        vlc().eventAttach(m_eventManager, type, &BMultimedia::handleVlcEvent, this);
}

// libvlc finds an attachment by event type, function and data pointer together, so these arguments
// must match the ones in attachEvents.
void BMultimedia::detachEvents()
{
    if (!m_eventManager)
        return;
    for (libvlc_event_e type : kEvents)
        vlc().eventDetach(m_eventManager, type, &BMultimedia::handleVlcEvent, this);
}

// Ends the player in a set order: events off, decoding stopped if it may still run, frame
// callbacks cleared, reference released. Afterwards m_player and m_eventManager are null, so a
// further call only resets the fields at the end.
void BMultimedia::releasePlayer()
{
    if (m_player) {
        detachEvents();
        // The decoder writes into this object until the player has stopped, so a player that
        // still runs is stopped here before it lets go of the frame.
        const libvlc_state_t state = vlc().mediaPlayerGetState(m_player);
        // Just asked to play, it still reports stopped while its input starts.
        if ((state != libvlc_Stopped && state != libvlc_Ended && state != libvlc_Error
             && state != libvlc_NothingSpecial)
            || m_startPending)
            m_stopGate->stop(m_player);
        m_startPending = false;
        vlc().videoSetCallbacks(m_player, nullptr, nullptr, nullptr, nullptr);
        vlc().mediaPlayerRelease(m_player);
        m_player = nullptr;
        m_eventManager = nullptr;
    }
    // A mute still waiting was meant for the old player; −1 ends the retries of applyPendingMute.
    m_pendingMute = -1;
    m_loopPlayback = true;
    m_isCamera = false;
    m_defaultVolume = 100;
    m_isLocal = true;
}

QString BMultimedia::mediaUrl() const
{
    if (_fileSource.isEmpty())
        return QString();
    return QUrl::fromUserInput(_fileSource).toString();
}

// Used at the next opening, and only if libvlc reports no size by itself.
void BMultimedia::setResolution(const QSize &size)
{
    m_requestedWidth = size.width();
    m_requestedHeight = size.height();
}

void BMultimedia::setPlaceholderFrame(const QRectF &rect, const QColor &colour)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    prepareGeometryChange();
    _contentRect = rect;
    QPixmap pixmap(rect.size().toSize());
    pixmap.fill(colour);
    _pixmap = pixmap;
    // The frame image is what a media object paints; the placeholder shows until libvlc
    // delivers, unless a player decodes into the current frame.
    if (!m_player) {
        allocateFrame(rect.size().toSize(), QImage::Format_RGB32);
        _image.fill(colour);
    }
    update();
}

// The scale follows the width alone and the height keeps its proportion: content 640 wide in a
// rectangle 320 wide is scaled by 0.5, whatever the rectangle's height. Without content there is
// nothing to divide by, so the call does nothing.
void BMultimedia::fitToRect(const QRectF &rect)
{
    if (_contentRect.width() <= 0)
        return;
    prepareGeometryChange();
    setScale(rect.width() / _contentRect.width());
    setPosition(rect.topLeft());
}

QList<QPair<QString, QString>> BMultimedia::availableCameras()
{
    // Without the media plugin there is no camera to offer; the user is told why.
    MediaKit *kit = MediaKitLoader::kitOrReport();
    const QList<QPair<QString, QString>> cameras
            = kit ? kit->cameras() : QList<QPair<QString, QString>>();
    qDebug() << "Found camera devices:" << cameras;
    return cameras;
}

QStringList BMultimedia::cameraDeviceNames()
{
    QStringList names;
    const QList<QPair<QString, QString>> cameras = availableCameras();
    for (const auto &camera : cameras)
        names.append(camera.second);
    return names;
}

// Queries.

bool BMultimedia::hasVideo() const
{
    return objectType() == ToolSelection::T_VIDEO_VLC;
}

bool BMultimedia::isPlaying() const
{
    if (!m_player || _fileSource.isEmpty())
        return false;
    switch (vlc().mediaPlayerGetState(m_player)) {
    case libvlc_Playing:
        return true;
    case libvlc_Stopped:
        // Just opened, the player still reports the state before it was asked to play.
        return m_startPending && m_autoplay;
    case libvlc_Paused:
    case libvlc_Ended:
    case libvlc_Error:
        return false;
    // Idle, opening or buffering: the answer is what the object will do once it runs, not what it
    // does at the moment.
    default:
        return m_autoplay;
    }
}

// Folds libvlc's states into the numbers kept in records: 2 for playing or about to, 1 for paused,
// 0 for stopped or ended, −1 for an error or no player. setProperties acts on the same numbers.
int BMultimedia::playbackState() const
{
    if (!m_player)
        return -1;
    const int state = vlc().mediaPlayerGetState(m_player);
    if (state >= 0 && state <= 3)
        return 2;
    // Asked to play, the player reports the stop before it until it opens.
    if (state == libvlc_Stopped && m_startPending)
        return 2;
    if (state == 4)
        return 1;
    if (state == 5 || state == 6)
        return 0;
    return -1;
}

qint64 BMultimedia::currentTimeSeconds() const
{
    if (!m_player)
        return -1;
    const libvlc_time_t time = vlc().mediaPlayerGetTime(m_player);
    // Whole seconds, so 12900 ms gives 12. The −1 is passed on as it is, because dividing it would
    // give 0 and look like the start.
    return time == -1 ? -1 : time / 1000;
}

bool BMultimedia::isMuted() const
{
    if (!m_player)
        return false;
    const int mute = vlc().audioGetMute(m_player);
    // A negative answer means there is no audio output yet; until then the mute that is waiting is
    // reported.
    return mute < 0 ? m_pendingMute == 1 : mute > 0;
}

double BMultimedia::playbackRate() const
{
    return m_player ? double(vlc().mediaPlayerGetRate(m_player)) : 1.0;
}

QImage BMultimedia::frameImage() const
{
    // rgbSwapped makes a picture of its own: later frames do not change it.
    return _image.rgbSwapped();
}

// Hands over the collected lines and empties the list under the lock, as libvlc's threads may be
// adding to it. Only an object with log forwarding collects lines.
QString BMultimedia::takeErrorLog()
{
    QMutexLocker locker(&m_errorLogMutex);
    QString text;
    for (const QString &line : qAsConst(m_errorLog))
        text += line + QLatin1Char('\n');
    m_errorLog.clear();
    return text;
}

// Control.

void BMultimedia::setTimeMs(int ms)
{
    if (m_player)
        vlc().mediaPlayerSetTime(m_player, ms);
}

void BMultimedia::setMute(bool mute)
{
    if (!m_player)
        return;
    // Until the audio output is there libvlc forgets the call; it is applied once it is.
    if (vlc().audioGetMute(m_player) < 0) {
        m_pendingMute = mute ? 1 : 0;
        // One try is made at once and up to 50 more follow 100 ms apart, about five seconds in
        // all. A later setMute only changes the waiting value, which the running retries pick up.
        applyPendingMute(50);
        return;
    }
    m_pendingMute = -1;
    vlc().audioSetMute(m_player, mute ? 1 : 0);
}

void BMultimedia::applyPendingMute(int triesLeft)
{
    if (!m_player || m_pendingMute < 0)
        return;
    if (vlc().audioGetMute(m_player) >= 0) {
        vlc().audioSetMute(m_player, m_pendingMute);
        m_pendingMute = -1;
        return;
    }
    // Naming this object as the context drops the timer's call if the object is destroyed first.
    if (triesLeft > 0)
        QTimer::singleShot(100, this, [this, triesLeft] { applyPendingMute(triesLeft - 1); });
}

// The speed is remembered even without a player, and setFileSource applies it when one is made.
void BMultimedia::setPlaybackRate(double speed)
{
    m_playbackSpeed = speed;
    if (m_player && vlc().mediaPlayerSetRate(m_player, float(speed)) == -1)
        qDebug() << "Error, unable to set playback rate to:" << speed;
}

void BMultimedia::stopPlayer()
{
    if (!m_player)
        return;
    m_stopGate->stop(m_player);
    m_startPending = false;
    m_deviceSource.clear();
}

// Always starts afresh: the stop comes first because a player that has reached its end does not
// start again without it.
void BMultimedia::play()
{
    if (!m_player)
        return;
    m_stopGate->stop(m_player);
    m_startPending = true;
    if (vlc().mediaPlayerPlay(m_player) != 0) {
        m_startPending = false;
        qDebug() << "Error: unable to start video playback.";
    }
    emit isPlayState(true);
}

void BMultimedia::pause()
{
    if (m_player)
        vlc().mediaPlayerPause(m_player);
}

void BMultimedia::pauseToggle()
{
    if (!m_player)
        return;
    if (vlc().mediaPlayerGetState(m_player) == libvlc_Ended) {
        vlc().mediaPlayerSetPosition(m_player, 0);
        play();
        return;
    }
    // libvlc's pause starts a player that is still opening; before its first picture the
    // toggle only says whether it stops on that picture or plays on.
    const libvlc_state_t state = vlc().mediaPlayerGetState(m_player);
    // The last case is a player that already runs but is still due to pause on its first picture,
    // or whose size is not known yet. There, too, changing m_autoplay is enough, because the next
    // time events act on it.
    const bool opening = state == libvlc_NothingSpecial || state == libvlc_Opening
                         || state == libvlc_Buffering || (state == libvlc_Stopped && m_startPending)
                         || (state == libvlc_Playing && (m_resolutionPending || !m_autoplay));
    if (opening && !m_isCamera && !_fileSource.isEmpty()) {
        const bool playOn = !m_autoplay;
        m_autoplay = playOn;
        emit isPlayState(playOn);
        return;
    }
    vlc().mediaPlayerPause(m_player);
}

void BMultimedia::stop()
{
    if (!m_player)
        return;
    if (m_resolutionPending) {
        // A stream that has not shown its first picture yet would never learn its size when
        // paused now: it stops on that first picture instead.
        m_autoplay = false;
        emit currentPos(0);
        emit isPlayState(false);
        return;
    }
    // This call only pauses, whereas mediaPlayerPause toggles and could resume a paused player.
    // Back at position 0, the object waits at its beginning.
    vlc().mediaPlayerSetPause(m_player, 1);
    vlc().mediaPlayerSetPosition(m_player, 0);
    emit currentPos(0);
    emit isPlayState(false);
    // Left false, this would make the next time event pause the player again after the user has
    // resumed it.
    m_autoplay = true;
}

// Runs through a queued signal when looping media reaches its end. play() starts the player again
// whatever state stop() has left it in.
void BMultimedia::replaySlot()
{
    if (!m_player)
        return;
    stop();
    play();
}

// Stopping can take a while, so a pool thread does it and the caller goes on at once. The player
// itself is kept until releasePlayer.
void BMultimedia::close()
{
    if (m_player)
        QThreadPool::globalInstance()->start(new StopVlc(m_player, m_stopGate));
    m_startPending = false;
    m_deviceSource.clear();
    m_mediaOptions.clear();
}

// The position is a fraction of the length: 0.25 is a quarter of the way in, and values outside 0
// to 1 are brought to the nearer end.
void BMultimedia::seekTo(float pos)
{
    if (m_player)
        vlc().mediaPlayerSetPosition(m_player, qBound(0.0f, pos, 1.0f));
}

void BMultimedia::muteToggle()
{
    if (!m_player)
        return;
    // Without an audio output there is no state to toggle, so the waiting value is turned over
    // instead; with nothing waiting the result is a mute.
    if (vlc().audioGetMute(m_player) < 0) {
        setMute(m_pendingMute != 1);
        return;
    }
    vlc().audioToggleMute(m_player);
}

void BMultimedia::setVolume(int volume)
{
    if (!m_player)
        return;
    if (vlc().audioSetVolume(m_player, volume) != 0)
        qDebug() << "Info: unable to set vlume to:" << volume
                 << vlc().mediaPlayerGetState(m_player);
    // Kept even when libvlc refuses the value, so that changeVolumeOnPLaying can apply it once the
    // player reports that it plays.
    m_volume = volume;
}

void BMultimedia::delayedApplyVolume()
{
    setVolume(m_volume);
}

void BMultimedia::dshowMute()
{
    setVolume(0);
}

// Runs each time the player reports playing and applies what could not take effect earlier: the
// volume and the position from a record.
void BMultimedia::changeVolumeOnPLaying()
{
    if (!m_player)
        return;
    // A camera is silenced shortly after it starts. This goes through setVolume, so m_volume
    // becomes 0 as well.
    if (m_isCamera) {
        QTimer::singleShot(kCameraMuteDelayMs, this, &BMultimedia::dshowMute);
        return;
    }
    if (vlc().audioGetVolume(m_player) != m_volume)
        QTimer::singleShot(kVolumeDelayMs, this, &BMultimedia::delayedApplyVolume);
    // With 5000 wanted and the player at 0 the gap is over 200 ms and it seeks; at 4900 it plays
    // on undisturbed.
    if (m_pendingSeek != -1
        && qAbs(vlc().mediaPlayerGetTime(m_player) - m_pendingSeek) > kSeekTolerance) {
        vlc().mediaPlayerSetTime(m_player, m_pendingSeek);
        m_pendingSeek = -1;
    }
}

void BMultimedia::onResize()
{
    qDebug() << "BMultimedia::onResize()";
}

// Frames and libvlc's events, on libvlc's threads.

void *BMultimedia::lockFrame(void *opaque, void **planes)
{
    auto *self = static_cast<BMultimedia *>(opaque);
    if (!self) {
        qDebug() << "NULL lock context";
        return nullptr;
    }
    QMutexLocker locker(&self->m_frameMutex);
    // The decoder writes straight into this memory. No picture identifier is returned, because the
    // swap in displayFrame already keeps track of which buffer is which.
    planes[0] = self->m_backBits;
    return nullptr;
}

void BMultimedia::unlockFrame(void *opaque, void *, void *const *)
{
    if (!opaque)
        qDebug() << "NULL unlock context";
}

void BMultimedia::displayFrame(void *opaque, void *)
{
    auto *self = static_cast<BMultimedia *>(opaque);
    if (!self)
        return;
    {
        QMutexLocker locker(&self->m_frameMutex);
        if (!self->m_backBits)
            return;
        // QImage::swap exchanges the images without copying, so the stored addresses stay right as
        // long as they are swapped too, under the same lock. A ready frame that was never shown
        // goes back to the decoder and is overwritten.
        self->m_backFrame.swap(self->m_readyFrame);
        std::swap(self->m_backBits, self->m_readyBits);
        self->m_readyFresh = true;
    }
    // One repaint request at a time: a slow GUI shows the latest frame, not a queue of them.
    if (!self->m_framePending.exchange(true))
        QCoreApplication::postEvent(self, new QEvent(QEvent::Type(FrameReady)));
}

void BMultimedia::handleVlcEvent(const libvlc_event_t *event, void *data)
{
    auto *self = static_cast<BMultimedia *>(data);
    if (!self || !event)
        return;
    switch (event->type) {
    case libvlc_MediaPlayerPlaying:
        self->m_startPending = false;
        emit self->playerIsPlaying();
        break;
    case libvlc_MediaPlayerEndReached:
        // The replay is only signalled here, since the player must not be stopped on the thread
        // that delivers its event.
        if (self->m_loopPlayback)
            emit self->replaySignal();
        else
            emit self->isPlayState(false);
        break;
    case libvlc_MediaPlayerEncounteredError: {
        self->m_startPending = false;
        const char *message = vlc().errorMessage();
        qDebug() << "Error: received libvlc MediaPlayerEncounteredError:"
                 << QString::fromUtf8(message ? message : "");
        emit self->error(self->takeErrorLog());
        break;
    }
    case libvlc_MediaPlayerTimeChanged: {
        libvlc_media_player_t *player = self->m_player;
        if (!player)
            break;
        const libvlc_time_t time = event->u.media_player_time_changed.new_time;
        if (self->m_isCamera) {
            emit self->timeElapsed(time);
            break;
        }
        // The questions below wait for the player, which a stop holds until this returns.
        if (!self->m_stopGate->tryEnter())
            break;
        // Leaves the gate on every way out of this case; otherwise a waiting stop would not get
        // its turn.
        const auto leave = qScopeGuard([self] { self->m_stopGate->leave(); });
        // Streams often have no length when they are opened, so it is asked for again here. The
        // media returned by the player carries a reference that has to be released.
        if (self->m_duration <= 0) {
            libvlc_media_t *media = vlc().mediaPlayerGetMedia(player);
            if (media) {
                self->m_duration = vlc().mediaGetDuration(media);
                vlc().mediaRelease(media);
            }
            emit self->durationChanged();
        }
        // A stream's first time may come before its picture size: paused then, it would never
        // learn the size, so it plays on until it knows it.
        bool sizeUnknown = false;
        bool resize = false;
        if (self->m_resolutionPending) {
            unsigned width = 0;
            unsigned height = 0;
            if (vlc().videoGetSize(player, 0, &width, &height) == 0 && width > 0 && height > 0) {
                resize = true;
                self->m_resolutionPending = false;
            } else {
                // Media without pictures (a sound opened as video) waits only a moment.
                sizeUnknown = vlc().videoGetTrackCount(player) > 0 || time < kSizeWaitMs;
            }
        }
        // Carries out a pause asked for before playback began. Setting m_autoplay back to true
        // makes it happen once, so a player resumed later is not paused again.
        if (!self->m_autoplay && !sizeUnknown) {
            self->m_autoplay = true;
            // The pause is still queued when the resize reads the state: it is told here.
            if (resize)
                self->m_stillAfterResize = true;
            vlc().mediaPlayerSetPause(player, 1);
        }
        // Posted only now: the resize stops the player, which waits for this thread, and
        // a pause asked for after that stop began would never return.
        if (resize)
            QCoreApplication::postEvent(self, new QEvent(QEvent::Type(DelayedResize)));
        break;
    }
    default:
        break;
    }
}

void BMultimedia::logCallback(void *data, int level, const libvlc_log_t *, const char *fmt,
                              va_list args)
{
    if (!data || level != LIBVLC_ERROR || !fmt)
        return;
    char buffer[1024];
    va_list copy;
    // vsnprintf uses up the argument list it is given, so it works on a copy. Text beyond 1023
    // bytes is cut off.
    va_copy(copy, args);
    std::vsnprintf(buffer, sizeof(buffer), fmt, copy);
    va_end(copy);
    QString message = QString::fromUtf8(buffer);
    // The longer phrase goes first: "VLC is unable to open" leaves " unable to open", while
    // removing "VLC" first would leave a stray " is".
    message.remove(QStringLiteral("VLC is"), Qt::CaseInsensitive);
    message.remove(QStringLiteral("VLC"), Qt::CaseInsensitive);
    static_cast<BMultimedia *>(data)->appendVlcError(message);
}

void BMultimedia::appendVlcError(const QString &message)
{
    if (message.isEmpty())
        return;
    qDebug() << "VLC error:" << message;
    QMutexLocker locker(&m_errorLogMutex);
    m_errorLog.append(message);
}

void BMultimedia::reportMissingLibrary()
{
    // A lesson with many media objects opens them all at once: one message while the last one
    // is still on screen is enough.
    static QMutex lock;
    // The time is shared by all media objects and guarded by the lock, since several threads may
    // open media at once. A timer never started is not valid, so the first report gets through.
    static QElapsedTimer lastReport;
    {
        QMutexLocker locker(&lock);
        if (lastReport.isValid() && !lastReport.hasExpired(kMissingLibraryReportMs))
            return;
        lastReport.start();
    }
    qDebug().noquote() << "Media not opened, the media library is missing:"
                       << VlcLibrary::loadError();
    // Objects may be opened off the GUI thread while a lesson loads; the message is shown on it.
    QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                Notification::instance()->addNotification(
                        Notification::Warning, tr("Media not played"),
                        tr("Audio and video cannot be played: the media library could not be "
                           "loaded."));
            },
            Qt::QueuedConnection);
}

void BMultimedia::logLastVlcError()
{
    if (!m_instance)
        return;
    // libvlc keeps its last error for each thread, so this sees errors from calls made on this
    // thread. Clearing it keeps the next frame from logging the same error again.
    const char *message = vlc().errorMessage();
    if (message && *message) {
        qDebug() << "Vlc error: " << message;
        vlc().clearError();
    }
}

// Events on the GUI thread.

bool BMultimedia::event(QEvent *event)
{
    if (event->type() == QEvent::Type(FrameReady)) {
        // Cleared before the frame is taken: a frame that arrives from here on posts a new event
        // instead of being left unshown.
        m_framePending = false;
        {
            QMutexLocker locker(&m_frameMutex);
            if (m_readyFresh && m_readyBits) {
                // If someone shares the shown image, bits() gives this object a copy of its own
                // first, so the decoder will not write into a picture held elsewhere. The buffer
                // then becomes the ready one, completing the round of three.
                uchar *shown = _image.bits();
                _image.swap(m_readyFrame);
                m_readyBits = shown;
                m_readyFresh = false;
            }
        }
        logLastVlcError();
        update();
        return true;
    }
    if (event->type() == QEvent::Type(DelayedResize)) {
        if (!m_player)
            return true;
        const libvlc_state_t state = vlc().mediaPlayerGetState(m_player);
        // The pause asked for by the time handler may not show in the state yet, so either sign
        // counts. After the restart m_autoplay is set to false, and the player pauses once more on
        // a picture of the right size.
        const bool still = m_stillAfterResize.exchange(false) || state != libvlc_Playing;
        const libvlc_time_t time = vlc().mediaPlayerGetTime(m_player);
        // The buffers are replaced below, so the decoder must have stopped writing into them.
        m_stopGate->stop(m_player);
        unsigned width = 0;
        unsigned height = 0;
        if (vlc().videoGetSize(m_player, 0, &width, &height) != 0 || !width || !height)
            return true;
        allocateFrame(QSize(int(width), int(height)), QImage::Format_RGB32);
        // A 32-bit row takes four bytes per pixel without padding, so a width of 1920 gives 7680,
        // the same as a row of the image.
        vlc().videoSetFormat(m_player, "RV32", width, height, width * 4);
        vlc().mediaPlayerSetTime(m_player, time);
        vlc().mediaPlayerPlay(m_player);
        if (still)
            m_autoplay = false;
        qDebug() << "Info: delayed multimedia resize for item" << objectId()
                 << "source:" << loggable(_fileSource)
                 << "to resolution:" << QSize(int(width), int(height));
        // An object that was at most moved takes on the real size, say 1280 by 720 in place of the
        // guessed 320 by 240. One that has been scaled or turned keeps its rectangle.
        if (transform().type() < QTransform::TxScale) {
            prepareGeometryChange();
            _contentRect = QRectF(_contentRect.topLeft(), QSizeF(width, height));
            _shapePath = QPainterPath();
            _shapePath.addRect(QRectF(0, 0, width, height));
        }
        emit requestRectUpdate();
        update();
        return true;
    }
    return BImage::event(event);
}

// A sound's icon is drawn anew at its size in the scene after each transform change, so it stays
// sharp when enlarged. It relies on the flag that setFileSource sets for sounds.
QVariant BMultimedia::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (objectType() == ToolSelection::T_AUDIO_VLC && change == ItemTransformHasChanged) {
        const QSize size = sceneBoundingRect().size().toSize();
        if (!size.isEmpty())
            renderAudioIcon(size);
    }
    return QGraphicsItem::itemChange(change, value);
}

void BMultimedia::renderAudioIcon(const QSize &size)
{
    QSvgRenderer renderer(kAudioIcon);
    QImage icon;
    if (renderer.isValid() && !size.isEmpty()) {
        icon = QImage(size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        renderer.render(&painter);
    }
    // A picture that cannot be drawn, or an empty size, leaves the present image in place.
    if (icon.isNull()) {
        qDebug() << "BMultimedia: error loading SVG, img is null" << icon.isNull();
        return;
    }
    QMutexLocker locker(&m_frameMutex);
    _image = icon;
    // A sound has no decoded pictures. The null addresses make displayFrame return early and keep
    // event() from swapping the icon away.
    m_backFrame = QImage();
    m_readyFrame = QImage();
    m_backBits = nullptr;
    m_readyBits = nullptr;
    m_readyFresh = false;
    locker.unlock();
    update();
}

// Records.

BProperties BMultimedia::properties(int mode)
{
    BProperties record = BImage::properties(mode);
    insertIfChanged(kIsLocal, flag(m_isLocal), record);
    // In milliseconds, the unit in which setProperties reads it back; 0 without a player.
    const int position = m_player ? int(vlc().mediaPlayerGetTime(m_player)) : 0;
    insertIfChanged(kMediaPosition, QString::number(position), record);
    insertIfChanged(kMediaVolume, QString::number(m_volume), record);
    insertIfChanged(kMediaMute, flag(m_player && vlc().audioGetMute(m_player) > 0), record);
    insertIfChanged(kMediaState, QString::number(playbackState()), record);
    insertIfChanged(kAutoPlay, flag(m_autoplay), record);
    insertIfChanged(kLoopPlayback, flag(m_loopPlayback), record);
    insertIfChanged(kDefaultVolume, QString::number(m_defaultVolume), record);
    insertIfChanged(kPlaybackSpeed, QString::number(m_playbackSpeed, 'g', 6), record);
    return record;
}

void BMultimedia::setProperties(const BProperties &properties)
{
    // Taken before the base class may change the source, because the comparison further down
    // decides whether the running player may be controlled.
    const QString previousSource = _fileSource;
    BImage::setProperties(properties);
    // Records come from documents and peers. A network stream is kept as its address (the
    // picture rule would drop it); capture and control sources are never opened from one.
    QString stream;
    const auto source = properties.constFind(QStringLiteral("fileSource"));
    if (source != properties.constEnd() && source.value() != previousSource) {
        const SourceKind kind = sourceKind(source.value());
        if (kind == SourceKind::NetworkStream)
            stream = source.value();
        else if (kind == SourceKind::Capture)
            qDebug() << "Media source refused, not a file or a network stream:"
                     << loggable(source.value());
    }

    // Gathered first and applied after the loop, since the entries come in key order and the
    // player should be controlled only when the source has stayed the same.
    int volume = 100;
    bool mute = false;
    int state = -1;
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        if (key == kAutoPlay) {
            m_autoplay = value.toInt() != 0;
        } else if (key == kIsLocal) {
            m_isLocal = value.toInt() != 0;
        } else if (key == kLoopPlayback) {
            m_loopPlayback = value.toInt() != 0;
        } else if (key == kMediaPosition) {
            // Only noted here: it is applied below if the player fits, or else when the player
            // next reports playing.
            m_pendingSeek = value.toInt();
        } else if (key == kMediaVolume) {
            volume = value.toInt();
        } else if (key == kMediaMute) {
            mute = value.toInt() != 0;
        } else if (key == kMediaState) {
            bool ok = false;
            const int parsed = value.toInt(&ok);
            state = ok ? parsed : -1;
        } else if (key == kDefaultVolume) {
            m_defaultVolume = qBound(0, value.toInt(), 100);
        } else if (key == kPlaybackSpeed) {
            bool ok = false;
            double speed = value.toDouble(&ok);
            // Text that is no number, zero and negative speeds all become normal speed.
            if (!ok || speed <= 0) {
                qDebug() << "Warning, uable to parse video playback speed.";
                speed = 1.0;
            }
            if (!qFuzzyCompare(speed, m_playbackSpeed))
                setPlaybackRate(speed);
        }
    }

    // Done after the loop, so that an isLocal entry in the same record cannot mark the stream as a
    // file.
    if (!stream.isEmpty()) {
        _fileSource = stream;
        m_isLocal = false;
    }

    // With another source or no player the record has only been stored; the commands below are
    // meant for the player of this same media.
    if (_fileSource != previousSource || !m_player)
        return;
    if (m_pendingSeek != -1
        && qAbs(vlc().mediaPlayerGetTime(m_player) - m_pendingSeek) > kSeekTolerance) {
        vlc().mediaPlayerSetTime(m_player, m_pendingSeek);
        m_pendingSeek = -1;
    }
    // The numbers are those of playbackState: 0 stops on a pool thread, 1 pauses and 2 plays.
    switch (state) {
    case 0:
        QThreadPool::globalInstance()->start(new StopVlc(m_player, m_stopGate));
        break;
    case 1: {
        if (_fileSource.isEmpty())
            break;
        const libvlc_state_t vlcState = vlc().mediaPlayerGetState(m_player);
        const bool opening = vlcState == libvlc_NothingSpecial || vlcState == libvlc_Opening
                             || vlcState == libvlc_Buffering;
        // libvlc's pause toggles, so it is called only on a player that plays; one already paused
        // would start again.
        if (vlcState == libvlc_Playing && !m_resolutionPending) {
            vlc().mediaPlayerPause(m_player);
        } else if (vlcState == libvlc_Playing || (opening && m_autoplay)) {
            // Paused before its first picture, the player would show none and a stream would
            // never learn its size: it pauses on its first picture instead.
            m_autoplay = false;
        }
        break;
    }
    case 2:
        // pauseToggle would pause a player that already runs, so it is used only when nothing
        // plays. Media that has ended starts again from the beginning.
        if (!isPlaying())
            pauseToggle();
        break;
    default:
        qDebug() << "Medis source error";
        break;
    }
    setMute(mute);
    setVolume(volume);
}

#include "moc_bmultimedia.cpp"
