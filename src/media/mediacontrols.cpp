/*
 * Builds a small player bar and ties its buttons and sliders to one attached multimedia object at
 * a time. Clicks and slider moves become signals of the bar, and setMedia() connects those signals
 * to the object and the object's play state and duration back to the bar. A basic timer polls the
 * current time into the seek slider and rests while the user drags. The object is held by a
 * guarded pointer, so code that uses it checks for null first. The speed index is shared by the
 * icon and by the rate sent to the object.
 */
#include "mediacontrols.h"

#include "bmultimedia.h"
#include "records/toolselection.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QSpacerItem>
#include <QTime>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

namespace {
const QString kIcons = QStringLiteral(":/mediaPlayer/icons/MediaPlayer/");

// One step of the speed button: the playback rate, the icon shown for it, and the icon shown under
// the mouse.
struct Speed
{
    double rate;
    const char *normal;
    const char *hover;
};

// The order is the order in which the button steps, and kNormalSpeed is an index into it: entry 2
// is rate 1.0. A step inserted before that entry must move kNormalSpeed, and the header's initial
// m_speedIndex of 2, along with it.
const Speed kSpeeds[] = {{0.25, "1_4x.png", "1_4x_Active.png"},
                         {0.5, "1_2x.png", "1_2x_Active.png"},
                         {1.0, "1x.png", "1x_Active.png"},
                         {2.0, "2x.png", "2x_Active.png"},
                         {4.0, "4x.png", "4x_Active.png"}};
const int kSpeedCount = int(sizeof(kSpeeds) / sizeof(kSpeeds[0]));
const int kNormalSpeed = 2;

const char kSliderStyle[]
        = "QSlider::groove:horizontal { border: 1px solid #999999; height: 8px;"
          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4);"
          " margin: 2px 0; }"
          "QSlider::handle:horizontal {"
          " background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #b4b4b4, stop:1 #8f8f8f);"
          " border: 1px solid #5c5c5c; width: 18px; margin: -2px 0; border-radius: 3px; }";

QString mediaIcon(const char *name)
{
    return kIcons + QLatin1String(name);
}

// Returns style rules for the checked state of the button with this object name, to be appended
// through setButtonIcons(). The calls to arg() bind tighter than the plus signs, so each one fills
// the %1 of its own piece.
QString checkedPair(const QString &name, const char *normal, const char *hover)
{
    return QStringLiteral("QToolButton#%1:checked").arg(name)
           + QStringLiteral("{ border-image: url(%1)}").arg(mediaIcon(normal))
           + QStringLiteral("QToolButton#%1:checked:hover").arg(name)
           + QStringLiteral("{ border-image: url(%1)}").arg(mediaIcon(hover));
}
} // namespace

// An index outside the table gives the normal rate 1.0 instead of reading past its end.
double MediaControls::speedRate(int index)
{
    return index >= 0 && index < kSpeedCount ? kSpeeds[index].rate : 1.0;
}

// Negative input counts as zero. For example 75 gives "01:15", 3661 gives "01:01:01" and -5 gives
// "00:00".
QString MediaControls::durationText(qint64 seconds)
{
    const QTime time = QTime(0, 0, 0, 0).addSecs(int(qMax<qint64>(0, seconds)));
    return time.toString(time.hour() > 0 ? QStringLiteral("hh:mm:ss") : QStringLiteral("mm:ss"));
}

MediaControls::MediaControls(QWidget *parent)
    : CustomWidget(parent)
    , ui(new Ui)
{
    // The order matters: applyStyles() and connectControls() use the widgets that setupUi()
    // creates, and the style rules select buttons by the object names given there. The event
    // filter comes last, as it needs the seek slider.
    setupUi();
    applyStyles();
    connectControls();
    ui->hS_SeekBar->installEventFilter(this);
}

MediaControls::~MediaControls()
{
    if (m_pollTimer.isActive())
        m_pollTimer.stop();
    // This frees just the struct of pointers. The widgets and layouts it points to belong to this
    // widget and go when its children are deleted.
    delete ui;
}

void MediaControls::setupUi()
{
    setObjectName(QStringLiteral("MediaControls"));
    setWindowTitle(QStringLiteral("Form"));
    resize(223, 56);
    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(3, 3, 3, 3);

    ui->hLayout_TimeLine = new QHBoxLayout();
    ui->hLayout_TimeLine->setObjectName(QStringLiteral("hLayout_TimeLine"));
    ui->hS_SeekBar = new QSlider(Qt::Horizontal, this);
    ui->hS_SeekBar->setObjectName(QStringLiteral("hS_SeekBar"));
    ui->hLayout_TimeLine->addWidget(ui->hS_SeekBar);
    ui->label_Duration = new QLabel(QStringLiteral("0:0.0"), this);
    ui->label_Duration->setObjectName(QStringLiteral("label_Duration"));
    ui->hLayout_TimeLine->addWidget(ui->label_Duration);
    ui->verticalLayout->addLayout(ui->hLayout_TimeLine);

    // The stretch between the two rows takes up spare height, so the time line stays at the top
    // and the buttons at the bottom.
    ui->verticalLayout->addItem(
            new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    ui->hLayout_Controlls = new QHBoxLayout();
    ui->hLayout_Controlls->setObjectName(QStringLiteral("hLayout_Controlls"));
    // Creates a button and appends it to the lower row, so the order of the calls is the order on
    // screen. The object name is required, because the style rules select by it. Checkable buttons
    // start checked, and setMedia() then sets them to the object's real state.
    const auto button = [this](const char *name, bool checkable) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoRaise(true);
        if (checkable) {
            b->setCheckable(true);
            b->setChecked(true);
        }
        ui->hLayout_Controlls->addWidget(b);
        return b;
    };
    ui->tB_PlayToggle = button("tB_PlayToggle", true);
    ui->tB_Stop = button("tB_Stop", false);
    ui->tB_Stop->setFixedSize(24, 24);
    ui->tB_TakeShot = button("tB_TakeShot", false);
    ui->tB_SpeedMultiplier = button("tB_SpeedMultiplier", false);
    ui->hS_Volume = new QSlider(Qt::Horizontal, this);
    ui->hS_Volume->setObjectName(QStringLiteral("hS_Volume"));
    ui->hLayout_Controlls->addWidget(ui->hS_Volume);
    ui->tB_Mute = button("tB_Mute", true);
    ui->verticalLayout->addLayout(ui->hLayout_Controlls);
    // The icons are pictures drawn as border images; the buttons keep a size to show them.
    for (QToolButton *b : {ui->tB_PlayToggle, ui->tB_TakeShot, ui->tB_SpeedMultiplier, ui->tB_Mute})
        b->setFixedSize(24, 24);
    resize(223, 56);
}

// Replaces the button's whole style sheet with a normal and a hover picture, plus any extra rules.
// The extra rules stand last so that the checked pictures win over the plain hover rule. Without a
// button or one of the two pictures the old style stays.
void MediaControls::setButtonIcons(QToolButton *button, const QString &normal, const QString &hover,
                                   const QString &extra)
{
    if (!button || normal.isEmpty() || hover.isEmpty())
        return;
    const QString name = button->objectName();
    button->setStyleSheet(QStringLiteral("QToolButton#") + name
                          + QStringLiteral("{ border-image: url(%1)}").arg(normal)
                          + QStringLiteral("QToolButton#%1:hover").arg(name)
                          + QStringLiteral("{ border-image: url(%1)}").arg(hover) + extra);
}

// The slider style is set on the bar itself and reaches both sliders from there, while each button
// gets a sheet of its own. Play and mute also get a second pair of pictures for their checked
// state.
void MediaControls::applyStyles()
{
    setStyleSheet(QLatin1String(kSliderStyle));
    setButtonIcons(ui->tB_PlayToggle, mediaIcon("play.png"), mediaIcon("playActive.png"),
                   checkedPair(ui->tB_PlayToggle->objectName(), "pause.png", "pauseActive.png"));
    setButtonIcons(ui->tB_Stop, mediaIcon("stop.png"), mediaIcon("stopActive.png"));
    setButtonIcons(ui->tB_TakeShot, mediaIcon("takeShot.png"), mediaIcon("takeShotActive.png"));
    setButtonIcons(
            ui->tB_Mute, mediaIcon("volumeNormal.png"), mediaIcon("volumeNormalActive.png"),
            checkedPair(ui->tB_Mute->objectName(), "volumeMute.png", "volumeMuteActive.png"));
    updateSpeedIcon();

    QPalette palette = ui->label_Duration->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::white);
        palette.setColor(group, QPalette::Window, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::white);
    }
    ui->label_Duration->setPalette(palette);
    setBackgroundColor(QColor(24, 25, 29));
    setRoundedMask(10);
    ui->hLayout_TimeLine->setSpacing(12);
    ui->hLayout_Controlls->setSpacing(12);
}

void MediaControls::updateSpeedIcon()
{
    // The bound keeps a stray index inside the table: -1 would show the icon of 0.25, and 9 that
    // of 4.0.
    const Speed &speed = kSpeeds[qBound(0, m_speedIndex, kSpeedCount - 1)];
    setButtonIcons(ui->tB_SpeedMultiplier, mediaIcon(speed.normal), mediaIcon(speed.hover));
}

void MediaControls::connectControls()
{
    connect(ui->tB_PlayToggle, &QToolButton::clicked, this, &MediaControls::playToggle);
    connect(ui->tB_Stop, &QToolButton::clicked, this, &MediaControls::mediaStopClicked);
    connect(ui->tB_Mute, &QToolButton::clicked, this, &MediaControls::muteToggleClicked);
    connect(ui->hS_SeekBar, &QSlider::sliderPressed, this, &MediaControls::seekPressed);
    connect(ui->hS_SeekBar, &QSlider::sliderReleased, this, &MediaControls::seekReleased);
    connect(ui->hS_Volume, &QSlider::valueChanged, this, &MediaControls::volumeChanged);
    connect(ui->tB_TakeShot, &QToolButton::clicked, this, &MediaControls::addShot);
    connect(ui->tB_SpeedMultiplier, &QToolButton::clicked, this, &MediaControls::onSpeedMultiplier);
    connect(this, &MediaControls::requestMediaUpdate, this, &MediaControls::updateMedia);
}

// Moves the bar from one object to another. The old object's connections are cut first, so
// attaching the same object twice does not make one click toggle it twice. Null detaches the bar,
// and the checks for null then keep its controls without effect.
void MediaControls::setMedia(BMultimedia *media)
{
    if (m_media) {
        m_pollTimer.stop();
        BMultimedia *old = m_media;
        disconnect(this, &MediaControls::mediaPlayToggle, old, &BMultimedia::pauseToggle);
        disconnect(this, &MediaControls::mediaStop, old, &BMultimedia::stop);
        disconnect(this, &MediaControls::muteToggle, old, &BMultimedia::muteToggle);
        disconnect(this, &MediaControls::seekTo, old, &BMultimedia::seekTo);
        disconnect(this, &MediaControls::volumeTo, old, &BMultimedia::setVolume);
        disconnect(old, &BMultimedia::isPlayState, ui->tB_PlayToggle, &QToolButton::setChecked);
        disconnect(old, &BMultimedia::durationChanged, this, &MediaControls::updateMediaDuration);
    }
    m_media = media;
    if (!media) {
        // The block above is skipped when the previous object was already destroyed, because the
        // guarded pointer is null by then. The timer can still be running in that case, so it is
        // stopped here too.
        m_pollTimer.stop();
        return;
    }

    ui->tB_TakeShot->setVisible(media->objectType() != ToolSelection::T_AUDIO_VLC);
    // Play and mute are wired to clicked, which setChecked() does not emit, so showing the
    // object's state here sends no command back to it. The volume slider is wired to valueChanged
    // and therefore needs the blocker below.
    ui->tB_PlayToggle->setChecked(media->isPlaying());
    updateMediaDuration();
    ui->tB_Mute->setChecked(media->isMuted());
    {
        // Showing the object's volume is not a change of it.
        const QSignalBlocker blocker(ui->hS_Volume);
        ui->hS_Volume->setRange(0, 100);
        ui->hS_Volume->setValue(media->volume());
    }

    const double rate = media->playbackRate();
    // -1 means that no step matched. An object running at, say, 1.5 matches none, so the button
    // shows 1x while the object keeps its rate, and the next press goes on to 2.0.
    m_speedIndex = -1;
    for (int i = 0; i < kSpeedCount; ++i) {
        if (qFuzzyCompare(rate, kSpeeds[i].rate))
            m_speedIndex = i;
    }
    if (m_speedIndex < 0) {
        m_speedIndex = kNormalSpeed;
        qDebug() << "Warning, unable to determine playback rate.";
    }
    updateSpeedIcon();

    connect(this, &MediaControls::mediaPlayToggle, media, &BMultimedia::pauseToggle);
    connect(this, &MediaControls::mediaStop, media, &BMultimedia::stop);
    connect(this, &MediaControls::muteToggle, media, &BMultimedia::muteToggle);
    connect(this, &MediaControls::seekTo, media, &BMultimedia::seekTo);
    connect(this, &MediaControls::volumeTo, media, &BMultimedia::setVolume);
    connect(media, &BMultimedia::isPlayState, ui->tB_PlayToggle, &QToolButton::setChecked);
    connect(media, &BMultimedia::durationChanged, this, &MediaControls::updateMediaDuration);

    m_pollTimer.start(m_pollInterval, this);
    qDebug() << "Media player signals connected" << media->objectId();
}

void MediaControls::moveTo(const QPointF &p)
{
    // Leaves a gap of 5 pixels below the point and drops fractions: (100.7, 40.2) places the bar
    // at (100, 45).
    move(int(p.x()), int(p.y() + 5));
}

void MediaControls::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_pollTimer.timerId()) {
        CustomWidget::timerEvent(event);
        return;
    }
    // The object may have been deleted since the last tick. Moving the slider from here does not
    // seek, because seekTo is emitted when the user releases the handle, not when the value
    // changes.
    if (m_media)
        ui->hS_SeekBar->setValue(int(m_media->currentTimeSeconds()));
}

// Makes a left press on the seek bar move the handle to the pointer instead of by a page step. The
// filter runs before the slider's own press handling, so the handle is already there by then. With
// a range of 0 to 120 and a width of 200, a press at x = 50 gives 120 * 50 / 200 = 30. Multiplying
// first matters, as 50 / 200 alone is 0 in integers.
bool MediaControls::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->hS_SeekBar && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            QSlider *slider = ui->hS_SeekBar;
            const int span = slider->maximum() - slider->minimum();
            int value = 0;
            if (slider->orientation() == Qt::Vertical)
                value = slider->minimum()
                        + span * (slider->height() - mouse->y()) / qMax(1, slider->height());
            else
                value = slider->minimum() + span * mouse->x() / qMax(1, slider->width());
            // Mirroring by subtracting from the maximum relies on a minimum of 0, which
            // updateMediaDuration() sets.
            if (slider->invertedAppearance())
                value = slider->maximum() - value;
            slider->setValue(value);
            event->accept();
        }
    }
    return CustomWidget::eventFilter(watched, event);
}

void MediaControls::playToggle(bool)
{
    // The click has already flipped the button's picture. The object's isPlayState signal sets the
    // checked state again from what the player really does.
    emit mediaPlayToggle();
}

void MediaControls::mediaStopClicked()
{
    emit mediaStop();
}

void MediaControls::muteToggleClicked()
{
    emit muteToggle();
}

void MediaControls::volumeChanged(int value)
{
    emit volumeTo(value);
    emit requestMediaUpdate();
}

void MediaControls::seekPressed()
{
    // Polling would pull the handle away from under the user's mouse. Whether it was running is
    // remembered, so that seekReleased() does not start a timer that was off before.
    m_timerWasRunning = m_pollTimer.isActive();
    if (m_timerWasRunning)
        m_pollTimer.stop();
}

void MediaControls::seekReleased()
{
    // Before libvlc reports a duration the bar has no length, and there is nothing to seek to.
    if (ui->hS_SeekBar->maximum() > 0)
        emit seekTo(float(ui->hS_SeekBar->value()) / float(ui->hS_SeekBar->maximum()));
    // The object may have been detached or deleted during the drag, and then there is nothing left
    // to poll. The seek above is sent as a fraction: 30 of 120 seconds gives 0.25.
    if (m_timerWasRunning && m_media)
        m_pollTimer.start(m_pollInterval, this);
    m_timerWasRunning = false;
    emit requestMediaUpdate();
}

void MediaControls::addShot()
{
    if (!m_media) {
        qDebug() << "NUll media!";
        return;
    }
    // The object may have no picture to give, for example before its first frame. A null image
    // must not reach the page, so nothing is emitted then.
    const QImage shot = m_media->toImage();
    if (shot.isNull()) {
        qDebug() << "Image is null!";
        return;
    }
    emit screens(QList<QImage>{shot});
}

void MediaControls::updateMedia() { }

void MediaControls::updateMediaDuration()
{
    if (!m_media) {
        qDebug() << "Media Controlls Error: null multimedia object.";
        return;
    }
    const qint64 duration = m_media->durationSeconds();
    // A negative duration becomes an empty range. The range is set before the value, because the
    // slider clamps a value to the range it has at that moment.
    ui->hS_SeekBar->setRange(0, int(qMax<qint64>(0, duration)));
    ui->hS_SeekBar->setValue(int(m_media->currentTimeSeconds()));
    QLabel *label = ui->label_Duration;
    label->setText(durationText(duration));
    // The layout would give the label its new width only on its next pass, and never more
    // than the bar has: the whole text shows at once, the bar growing when it must.
    label->setMinimumWidth(label->sizeHint().width());
    // Asked for after the label got its minimum width, so that the hint already includes the new
    // text. The bar grows to it but is not shrunk for a shorter text.
    const int needed = minimumSizeHint().width();
    if (needed > width())
        resize(needed, height());
    layout()->activate();
}

// Steps to the next rate and wraps round at the end: index 4 (4.0) is followed by 5 % 5 = 0
// (0.25). Without an object the button falls back to 1x, so the icon does not promise a speed that
// nothing plays at.
void MediaControls::onSpeedMultiplier()
{
    if (!m_media) {
        m_speedIndex = kNormalSpeed;
        updateSpeedIcon();
        qDebug() << "Info, unable to change speed, no media set.";
        return;
    }
    m_speedIndex = (m_speedIndex + 1) % kSpeedCount;
    updateSpeedIcon();
    m_media->setPlaybackRate(kSpeeds[m_speedIndex].rate);
}

#include "moc_mediacontrols.cpp"
