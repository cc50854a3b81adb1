/*
 * Shows a live camera picture in a dialog, takes stills from it and records it to a file through a
 * libvlc output chain. One multimedia object serves both preview and recording, so the player is
 * stopped and released before it is opened for the other use. Showing the dialog fills the device
 * lists and, after a short delay, opens the first camera. The record button leads from the save
 * dialog to startRecording() and back through stopRecord(), which schedules the preview again. The
 * button's checked state, the stall timer and the record timer together tell which phase is
 * running.
 */
#include "physicalshowclassic.h"

#include "bmultimedia.h"
#include "camerasource.h"
#include "core/settings.h"
#include "recordingsavedialog.h"
#include "screencamerarecorder.h"
#include "widgets/controls/customcheckbox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
const QString kIconFolder
        = QStringLiteral(":/icons/icons/SessionTools/PresentationTools/Visualiser/");
// The first delay lies between filling the lists and opening the camera, the second between the
// end of a recording and the reopened preview. The third is passed to libvlc by startRecording().
const int kStartDelayMs = 100;
const int kRestartDelayMs = 250;
const int kMuxWaitMs = 8000;

// A value of libvlc's option chains as written inside the single-quoted chain of
// "duplicate": quoted and escaped for both levels when it holds a character the syntax gives a
// meaning, unchanged otherwise.
QString chainValue(const QString &value)
{
    // These are the characters that force quoting. A path like C:/v.mp4 is quoted because of its
    // colon, though nothing inside it needs a backslash.
    static const QString special = QStringLiteral("'\"\\{},:=#");
    // An empty value and one with blanks at either end also count as not plain, since the quotes
    // are what keeps them intact. Blanks in the middle alone do not force quoting.
    bool plain = !value.isEmpty() && value.trimmed() == value;
    for (const QChar c : value)
        plain = plain && !special.contains(c);
    if (plain)
        return value;
    const auto escaped = [](const QString &text) {
        QString out;
        for (const QChar c : text) {
            if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('\\'))
                out += QLatin1Char('\\');
            out += c;
        }
        return out;
    };
    // Two levels of parsing each strip one layer of backslashes, hence two passes. In it's the
    // first pass puts one backslash before the apostrophe, and the second escapes both that
    // backslash and the apostrophe, which leaves three in a row.
    return QLatin1Char('"') + escaped(escaped(value)) + QLatin1Char('"');
}

// A recording whose chain never reports a time is given up after this long.
constexpr int kRecordingStallMs = 10000;

// Creates a flat button owned by the parent. The text "..." stands in for a missing picture, so a
// caller that passes no icon and sets one later has to clear the text, as buildForm() does for the
// record button.
QToolButton *makeToolButton(const QString &name, const QString &icon, const QString &toolTip,
                            QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setText(QStringLiteral("..."));
    button->setToolTip(toolTip);
    if (!icon.isEmpty())
        button->setIcon(QIcon(kIconFolder + icon));
    return button;
}

// The camera options of one opening: device, capture size and, with sound, the audio input.
QStringList cameraOptions(const QString &device, const QString &width, const QString &height,
                          const QString &audio)
{
    // Width and height stay strings because they go into the options as they are, for example
    // ":v4l2-width=640".
    QStringList options{QStringLiteral(":v4l2-dev=%1").arg(device),
                        QStringLiteral(":v4l2-width=%1").arg(width),
                        QStringLiteral(":v4l2-height=%1").arg(height)};
    // Sound is a second input beside the camera. It is added just when an input was chosen and the
    // camera source knows a location for it; otherwise the camera opens with its picture alone.
    const QString sound
            = audio.isEmpty() ? QString() : CameraSource::current().soundLocation(audio);
    if (!sound.isEmpty())
        options << QStringLiteral(":input-slave=%1").arg(sound);
    return options;
}
} // namespace

PhysicalShowClassic::PhysicalShowClassic(QWidget *parent)
    : CustomWidget(parent)
{
    // Set before buildForm(), which puts the camera text into the list. Both texts are also
    // compared with list entries later, so the entries must come from these same strings.
    m_noCameraText = tr("No camera detected!");
    m_muteText = tr("Mute");
    buildForm();
    m_stackedWidget->setCurrentIndex(0);
    setMovable(true, true, true, false);
    m_recordTimer.setInterval(1000);
    // Guards a recording that opens but never reports a time. startRecording() starts it, and the
    // first time report or stopRecord() stops it.
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(kRecordingStallMs);
    connect(&m_stallTimer, &QTimer::timeout, this, &PhysicalShowClassic::recordingStalled);
    // Serves here to list the sound sources. A change in them refills the audio list by itself.
    m_soundSources = new ScreenCameraRecorder(this);
    connect(m_soundSources, &ScreenCameraRecorder::audioDevicesChanged, this,
            &PhysicalShowClassic::fillAudioInputs);
    setWindowFlags((windowFlags() | Qt::Dialog) & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Visualiser"));

    m_scene = new QGraphicsScene(this);
    m_view->setScene(m_scene);
    m_autoAddVideo->setChecked(Settings::instance()->autoAddRecordings);

    // Created without a parent: the scene takes ownership when the object is added to it below.
    // The starting volume of 0 matches the mute button, which buildForm() leaves checked.
    m_cameraObject = new BMultimedia(QString(), false);
    // The preview opens the camera device, which no page object may do.
    m_cameraObject->setCaptureAllowed(true);
    m_cameraObject->setOpensAsCamera(true);
    m_cameraObject->delayedSetVolume(0);
    m_cameraObject->setPlaceholderFrame(QRectF(0, 0, 320, 240), Qt::black);
    m_scene->addItem(m_cameraObject);
    m_statusItem = m_scene->addSimpleText(QString());
    m_statusItem->setBrush(Qt::white);
    // Items are at 0 by default, so a value of 1 keeps the message above the camera picture.
    m_statusItem->setZValue(1);

    m_resolution->setCurrentText(QStringLiteral("320x240"));

    // The container and codec names must match entries of the lists in buildForm() letter for
    // letter, because updateProfileUi() finds them by text. A name that is not there would leave
    // its list without a selection.
    m_profileList = {{QStringLiteral("MP4"), QStringLiteral("MP4"), QStringLiteral("h264"),
                      QStringLiteral("MPGA"), 800, 128, QStringLiteral("mp4"), 15.0},
                     {QStringLiteral("OGV"), QStringLiteral("OGG"), QStringLiteral("THEO"),
                      QStringLiteral("VORB"), 800, 128, QStringLiteral("ogv"), 15.0}};
    m_currentProfile = m_profileList.first();
    fillProfiles();

    // The connections come after the lists have their first contents, so building the form does
    // not try to open a camera or start a recording.
    connect(m_resolution, &QComboBox::currentTextChanged, this,
            &PhysicalShowClassic::resolutionChanged);
    connect(m_camera, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PhysicalShowClassic::cameraChanged);
    connect(m_captureScreen, &QToolButton::clicked, this, &PhysicalShowClassic::insertScreens);
    connect(m_mute, &QToolButton::toggled, this, &PhysicalShowClassic::muteAudioOutput);
    connect(m_recordVideo, &QToolButton::toggled, this, &PhysicalShowClassic::toggleRecord);
    connect(m_options, &QToolButton::toggled, this, &PhysicalShowClassic::recordOptionsToggle);
    connect(m_profiles, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PhysicalShowClassic::updateProfileUi);
    connect(m_close, &QToolButton::clicked, this, &PhysicalShowClassic::closePhysicalShow);
    connect(m_refresh, &QToolButton::clicked, this, &PhysicalShowClassic::refreshCamList);
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this,
            &PhysicalShowClassic::setScale);
    // Runs last, because it goes through the finished buttons, lists and labels and then fits the
    // window to them.
    setScale();
}

PhysicalShowClassic::~PhysicalShowClassic()
{
    // The child objects still exist here, so stopRecord() can use the camera object. The preview
    // restart it schedules has this dialog as its context and is dropped when the dialog is gone.
    if (m_recordTimer.isActive())
        stopRecord();
    // The scene deletes the camera object, whose player stops before it goes.
}

// Creates the widgets and their layout without connecting anything. Page 0 is the preview and page
// 1 the recording settings, and other methods switch by these numbers. Object names that begin
// with "l_" have an effect: setScale() scales the font of those widgets.
void PhysicalShowClassic::buildForm()
{
    setObjectName(QStringLiteral("PhysicalShowClassic"));
    resize(590, 450);
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("main_verticalLayout"));
    mainLayout->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    mainLayout->addWidget(m_stackedWidget);

    // Preview page.
    auto *preview = new QWidget;
    preview->setObjectName(QStringLiteral("page_CamPreview"));
    auto *previewLayout = new QVBoxLayout(preview);
    previewLayout->setContentsMargins(6, 6, 6, 0);
    auto *devices = new QHBoxLayout;
    devices->setContentsMargins(0, 0, 0, 0);
    auto *cameraLabel = new QLabel(tr("Camera:"), preview);
    cameraLabel->setObjectName(QStringLiteral("l_Camera"));
    m_camera = new QComboBox(preview);
    m_camera->setObjectName(QStringLiteral("cB_Camera"));
    // The placeholder carries no device data. hasCamera() and cameraChanged() recognise by this
    // that there is nothing to open.
    m_camera->addItem(m_noCameraText);
    auto *resolutionLabel = new QLabel(tr("Resolution:"), preview);
    resolutionLabel->setObjectName(QStringLiteral("l_Resolution"));
    m_resolution = new QComboBox(preview);
    m_resolution->setObjectName(QStringLiteral("cB_Resolution"));
    // An entry must be two numbers joined by a small "x", because resolutionChanged() splits it
    // there.
    m_resolution->addItems(
            {QStringLiteral("320x240"), QStringLiteral("640x360"), QStringLiteral("640x480"),
             QStringLiteral("800x600"), QStringLiteral("1024x768"), QStringLiteral("1280x768"),
             QStringLiteral("1600x900"), QStringLiteral("1600x1200"), QStringLiteral("1920x1080")});
    auto *audioLabel = new QLabel(tr("Audio:"), preview);
    audioLabel->setObjectName(QStringLiteral("l_AudioIn"));
    m_audioInput = new QComboBox(preview);
    m_audioInput->setObjectName(QStringLiteral("cB_AudioInput"));
    m_audioInput->addItem(tr("No Audio"));
    // The lists are as wide as their longest entry in the scaled font, never cut.
    for (QComboBox *list : {m_camera, m_resolution, m_audioInput})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    devices->addWidget(cameraLabel);
    devices->addWidget(m_camera, 1);
    devices->addWidget(resolutionLabel);
    devices->addWidget(m_resolution);
    devices->addWidget(audioLabel);
    devices->addWidget(m_audioInput, 1);
    previewLayout->addLayout(devices);
    m_view = new QGraphicsView(preview);
    m_view->setObjectName(QStringLiteral("view"));
    m_view->setFrameShape(QFrame::NoFrame);
    // Mouse input does not reach the scene, so the user cannot drag or select the camera picture
    // as if it were an object on a page.
    m_view->setInteractive(false);
    m_view->setBackgroundRole(QPalette::Window);
    previewLayout->addWidget(m_view);
    m_stackedWidget->addWidget(preview);

    // Recording settings page.
    auto *settingsPage = new QWidget;
    settingsPage->setObjectName(QStringLiteral("page_RecordSettings"));
    auto *settingsLayout = new QVBoxLayout(settingsPage);
    auto *profileRow = new QHBoxLayout;
    profileRow->addWidget(new QLabel(tr("Profiles:"), settingsPage));
    m_profiles = new QComboBox(settingsPage);
    m_profiles->setObjectName(QStringLiteral("cB_Profiles"));
    profileRow->addWidget(m_profiles, 1);
    settingsLayout->addLayout(profileRow);
    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    m_containers = new QComboBox(settingsPage);
    m_containers->setObjectName(QStringLiteral("cB_Containers"));
    m_containers->addItems({QStringLiteral("WMV"), QStringLiteral("MP4"), QStringLiteral("OGG"),
                            QStringLiteral("MPEGV"), QStringLiteral("MPEG1"), QStringLiteral("PS"),
                            QStringLiteral("OGV")});
    m_videoCodec = new QComboBox(settingsPage);
    m_videoCodec->setObjectName(QStringLiteral("cB_VideoCodec"));
    m_videoCodec->addItems({QStringLiteral("h264"), QStringLiteral("THEO")});
    m_videoBitRate = new QSpinBox(settingsPage);
    m_videoBitRate->setObjectName(QStringLiteral("sB_VideoBitRate"));
    // The maximum has to be raised first: a spin box stops at 99 by default, and the 800 set next
    // would be cut down to that.
    m_videoBitRate->setMaximum(999999999);
    m_videoBitRate->setValue(800);
    m_audioCodec = new QComboBox(settingsPage);
    m_audioCodec->setObjectName(QStringLiteral("cB_AudioCodec"));
    m_audioCodec->addItems({QStringLiteral("VORB"), QStringLiteral("MPGA")});
    m_audioBitRate = new QSpinBox(settingsPage);
    m_audioBitRate->setObjectName(QStringLiteral("sB_AudioBitRate"));
    m_audioBitRate->setMaximum(999999999);
    m_audioBitRate->setValue(128);
    grid->addWidget(new QLabel(tr("Container"), settingsPage), 0, 0);
    grid->addWidget(m_containers, 0, 1);
    grid->addWidget(new QLabel(tr("Video codec"), settingsPage), 1, 0);
    grid->addWidget(m_videoCodec, 1, 1);
    grid->addWidget(new QLabel(tr("Bit rate (Kb):"), settingsPage), 1, 2);
    grid->addWidget(m_videoBitRate, 1, 3);
    grid->addWidget(new QLabel(tr("Audio codec"), settingsPage), 2, 0);
    grid->addWidget(m_audioCodec, 2, 1);
    grid->addWidget(new QLabel(tr("Bit rate (Kb):"), settingsPage), 2, 2);
    grid->addWidget(m_audioBitRate, 2, 3);
    settingsLayout->addLayout(grid);
    auto *fpsRow = new QHBoxLayout;
    fpsRow->addWidget(new QLabel(tr("FPS:"), settingsPage));
    m_fps = new QDoubleSpinBox(settingsPage);
    m_fps->setObjectName(QStringLiteral("dSB_Fps"));
    m_fps->setMaximum(60);
    m_fps->setValue(15);
    fpsRow->addWidget(m_fps);
    settingsLayout->addLayout(fpsRow);
    m_autoAddVideo = new QCheckBox(tr("Auto add recorded video to document"), settingsPage);
    m_autoAddVideo->setObjectName(QStringLiteral("cB_AutoAddVideo"));
    m_autoAddVideo->setChecked(true);
    settingsLayout->addWidget(m_autoAddVideo);
    settingsLayout->addStretch(1);
    m_stackedWidget->addWidget(settingsPage);

    // Bottom row.
    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottom->setContentsMargins(6, 6, 6, 0);
    bottom->addStretch(1);
    m_fitInView = new CustomCheckBox(this);
    m_fitInView->setObjectName(QStringLiteral("cB_FitInView"));
    m_fitInView->setFixedSize(115, 28);
    m_fitInView->setText(tr("Fit video"));
    bottom->addWidget(m_fitInView);
    m_mute = makeToolButton(QStringLiteral("tB_Mute"), QStringLiteral("volumeMute.png"),
                            tr("Mute audio output"), this);
    m_mute->setCheckable(true);
    m_mute->setChecked(true);
    m_refresh = makeToolButton(QStringLiteral("tB_Refresh"), QStringLiteral("rotate_right.png"),
                               tr("Refresh devices"), this);
    m_captureScreen
            = makeToolButton(QStringLiteral("tB_CaptureScreen"), QStringLiteral("take_schoot.png"),
                             tr("Take screen shot"), this);
    m_elapsedTime = new QLabel(QStringLiteral("00:00:00"), this);
    m_elapsedTime->setObjectName(QStringLiteral("l_ElapsedTime"));
    m_elapsedTime->setMinimumWidth(120);
    m_elapsedTime->setAlignment(Qt::AlignCenter);
    m_elapsedTime->setStyleSheet(QStringLiteral(
            "QLabel#l_ElapsedTime {background-color: black; border-style: outset; border-width: "
            "2px; border-radius: 10px; border-color: beige; font: bold 14px; color: white; "
            "padding: 6px;}"));
    m_recordVideo
            = makeToolButton(QStringLiteral("tB_RecordVideo"), QString(), tr("Record video"), this);
    m_recordVideo->setText(QString());
    m_recordVideo->setMinimumSize(32, 32);
    m_recordVideo->setCheckable(true);
    m_options = makeToolButton(QStringLiteral("tB_Options"), QStringLiteral("options.png"),
                               QString(), this);
    m_options->setCheckable(true);
    m_close = makeToolButton(QStringLiteral("tB_Close"), QStringLiteral("close.png"), QString(),
                             this);
    for (QToolButton *button : {m_mute, m_refresh, m_captureScreen})
        bottom->addWidget(button);
    bottom->addWidget(m_elapsedTime);
    for (QToolButton *button : {m_recordVideo, m_options, m_close})
        bottom->addWidget(button);
    mainLayout->addLayout(bottom);
    mainLayout->addWidget(new QSizeGrip(this), 0, Qt::AlignRight | Qt::AlignBottom);
}

void PhysicalShowClassic::setScale()
{
    const double s = Settings::instance()->uiScale;
    for (QToolButton *button :
         {m_captureScreen, m_options, m_recordVideo, m_close, m_mute, m_refresh}) {
        const QSize size = button->iconSize() * s;
        button->setIconSize(size);
        if (button->icon().isNull())
            button->setMinimumSize(size);
    }
    // One icon holds both pictures, so the button shows whether a recording runs by its checked
    // state alone. It is built after the loop above, since it uses the new icon size.
    QIcon record;
    record.addFile(kIconFolder + QStringLiteral("record_off.png"), m_recordVideo->iconSize(),
                   QIcon::Normal, QIcon::Off);
    record.addFile(kIconFolder + QStringLiteral("record_on.png"), m_recordVideo->iconSize(),
                   QIcon::Normal, QIcon::On);
    m_recordVideo->setIcon(record);
    for (QWidget *widget : findChildren<QWidget *>()) {
        if (qobject_cast<QComboBox *>(widget) || qobject_cast<QSpinBox *>(widget)
            || qobject_cast<QDoubleSpinBox *>(widget) || widget == m_autoAddVideo
            || widget->objectName().startsWith(QStringLiteral("l_"))) {
            // This label has its font fixed in its style sheet, so scaling the widget's font is
            // left out.
            if (widget == m_elapsedTime)
                continue;
            QFont font = widget->font();
            // A font given in pixels reports a point size of -1, which cannot be scaled.
            if (font.pointSizeF() > 0)
                font.setPointSizeF(font.pointSizeF() * s);
            widget->setFont(font);
        }
    }
    m_fitInView->setFixedHeight(int(24 * s));
    // The width of a list depends on its font, so this must follow the font changes, and the
    // window's own size comes after both.
    fitListsToText();
    adjustSize();
}

void PhysicalShowClassic::fillProfiles()
{
    // Clearing and refilling would report several index changes on the way. They are blocked, and
    // the final selection is applied once by hand.
    const QSignalBlocker blocker(m_profiles);
    m_profiles->clear();
    for (const RecordingProfile &profile : qAsConst(m_profileList))
        m_profiles->addItem(profile.name);
    updateProfileUi(m_profiles->currentIndex());
}

void PhysicalShowClassic::updateProfileUi(int idx)
{
    // The list reports -1 when it is empty or cleared.
    if (idx < 0 || idx >= m_profileList.size())
        return;
    m_currentProfile = m_profileList.at(idx);
    // Raising the minimum also lifts the current value: choosing an h264 profile turns the initial
    // 15 frames per second into 20. Going back to a minimum of 10 leaves that 20 as it is.
    const double minimum = m_currentProfile.videoCodec == QStringLiteral("h264") ? 20 : 10;
    m_fps->setMinimum(minimum);
    m_containers->setCurrentIndex(m_containers->findText(m_currentProfile.container));
    m_videoCodec->setCurrentIndex(m_videoCodec->findText(m_currentProfile.videoCodec));
    m_audioCodec->setCurrentIndex(m_audioCodec->findText(m_currentProfile.audioCodec));
    m_videoBitRate->setValue(m_currentProfile.videoBitRate);
    m_audioBitRate->setValue(m_currentProfile.audioBitRate);
}

void PhysicalShowClassic::showWidget()
{
    // The window is shown before the lists are filled, and refreshCamList() then schedules the
    // opening of the camera.
    showWidgetOnScreen();
    refreshCamList();
}

bool PhysicalShowClassic::hasCamera() const
{
    // A real camera has its device string as item data, while the placeholder has none, so the
    // first entry decides.
    return m_camera->count() > 0 && !m_camera->itemData(0).toString().isEmpty();
}

QString PhysicalShowClassic::statusText() const
{
    return m_statusItem->text();
}

void PhysicalShowClassic::showStatus(const QString &text)
{
    m_statusItem->setText(text);
    const QRectF box = m_statusItem->boundingRect();
    const QRectF frame = m_cameraObject->sceneBoundingRect();
    // Puts the middle of the text on the middle of the picture. With a 320x240 frame at the origin
    // and a text of 100x16, the position is (160 - 50, 120 - 8) = (110, 112).
    m_statusItem->setPos(frame.center() - box.center());
    m_statusItem->setVisible(!text.isEmpty());
}

void PhysicalShowClassic::fillAudioInputs()
{
    // While the settings page covers the list in an open window, the list is left alone. A window
    // that is not shown yet is filled as usual.
    if (!m_audioInput->isVisible() && isVisible())
        return;
    const QString chosen = m_audioInput->currentData().toString();
    const QSignalBlocker blocker(m_audioInput);
    m_audioInput->clear();
    // Only the sound server's sources can be recorded from beside the picture: each shows
    // as the desktop names it and is opened by its name.
    const QMap<QString, QString> sources = m_soundSources->audioDeviceDescriptions();
    // The text is for the user and the data is the name the source is opened by. A source without
    // a description shows that name instead.
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        m_audioInput->addItem(it.value().isEmpty() ? it.key() : it.value(), it.key());
    m_audioInput->addItem(m_muteText);
    // The earlier choice wins if it still exists, then the default source. If neither is found,
    // the list stays at its first entry.
    int preferred = chosen.isEmpty() ? -1 : m_audioInput->findData(chosen);
    if (preferred < 0)
        preferred = m_audioInput->findData(m_soundSources->defaultAudioDevice());
    if (preferred >= 0)
        m_audioInput->setCurrentIndex(preferred);
    fitListsToText();
}

void PhysicalShowClassic::fitListsToText()
{
    // A list's own size hint leaves its longest entry a pixel or two short of its field, which
    // then ends in an ellipsis: each keeps a space's width more.
    for (QComboBox *list : {m_camera, m_resolution, m_audioInput}) {
        list->setMinimumWidth(0);
        list->setMinimumWidth(list->sizeHint().width()
                              + list->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    }
}

QString PhysicalShowClassic::chosenAudioSource() const
{
    // An empty result means no sound. It is returned for the mute entry and also for an entry
    // without data.
    if (m_audioInput->currentText() == m_muteText)
        return QString();
    return m_audioInput->currentData().toString();
}

void PhysicalShowClassic::fillDeviceLists()
{
    // The list first shows the sources already known. When the update on the next line reports a
    // change, the signal connected in the constructor fills it again.
    fillAudioInputs();
    m_soundSources->updateAudioDevices();
    // Without the blocker the first added entry would become current and open its camera at once,
    // in the middle of filling the list.
    const QSignalBlocker blocker(m_camera);
    m_camera->clear();
    const QList<QPair<QString, QString>> cameras = CameraSource::current().cameras();
    for (const auto &camera : cameras) {
        // Virtual devices that deliver the screen can be listed among the cameras, and they are
        // left out here.
        if (camera.first == QStringLiteral("UScreenCapture")
            || camera.first == QStringLiteral("screen-capture-recorder"))
            continue;
        m_camera->addItem(camera.first, camera.second);
    }
    // Has to be read before the placeholder is added, which would make the count 1 in any case.
    const bool found = m_camera->count() > 0;
    if (!found)
        m_camera->addItem(m_noCameraText);
    for (QWidget *widget :
         {static_cast<QWidget *>(m_recordVideo), static_cast<QWidget *>(m_mute),
          static_cast<QWidget *>(m_resolution), static_cast<QWidget *>(m_captureScreen)})
        widget->setEnabled(found);
    showStatus(found ? QString() : m_noCameraText);
    fitListsToText();
}

void PhysicalShowClassic::refreshCamList()
{
    fillDeviceLists();
    if (hasCamera())
        QTimer::singleShot(kStartDelayMs, this, &PhysicalShowClassic::delayStartCamera);
}

void PhysicalShowClassic::delayStartCamera()
{
    // The list may have been filled again during the delay, so it is checked once more. The camera
    // to open is the first one, as a refill also selects the first entry.
    if (m_camera->itemText(0) != m_noCameraText)
        cameraChanged(0);
}

void PhysicalShowClassic::cameraChanged(int idx)
{
    // toInt() gives 0 for text that is not a number, and the check below then stops before a
    // camera is opened with such a size.
    const int w = m_captureWidth.toInt();
    const int h = m_captureHeight.toInt();
    m_view->setSceneRect(0, 0, w, h);
    if (w == 0 || h == 0) {
        qDebug() << "Error: unable convert camera resolution.";
        return;
    }
    // The placeholder and an index of -1 both have no data, so with no camera present this ends
    // here.
    const QString device = m_camera->itemData(idx).toString();
    if (device.isEmpty())
        return;
    // A recording that stopped released the player: the same device opens again then.
    if (m_cameraObject->isCamera() && device == m_cameraObject->deviceSource()
        && m_cameraObject->frameSize() == QSize(w, h)) {
        qDebug() << "Already capturing with same parameters on device:" << device;
        return;
    }
    // Device, options, size and placeholder are set before setFileSourceAt(), which opens the
    // camera with them. The sound source is read at this moment too.
    m_cameraObject->setDeviceSource(device);
    m_cameraObject->setMediaOptions(
            cameraOptions(device, m_captureWidth, m_captureHeight, chosenAudioSource()));
    m_cameraObject->setResolution(QSize(w, h));
    m_cameraObject->setPlaceholderFrame(QRectF(0, 0, w, h), Qt::black);
    m_view->viewport()->update();
    if (!m_cameraObject->setFileSourceAt(QPointF(0, 0), CameraSource::current().location(), false))
        showStatus(tr("The camera could not be opened."));
    else
        showStatus(QString());
    fitPreview(false);
}

// Adapts the picture to the view. A frame counts as larger when one side is: 640x360 in a view of
// 560x380 is too wide though its height fits. A caller that passes true leaves a frame that fits
// untouched in the unscaled mode, as resizeEvent() does; after opening a camera false is passed,
// so scale and scroll bars are set afresh.
void PhysicalShowClassic::fitPreview(bool returnWhenFits)
{
    const QSize viewport = m_view->viewport()->size();
    const QSize frame = m_cameraObject->frameSize();
    const bool larger = frame.width() > viewport.width() || frame.height() > viewport.height();
    if (m_fitInView->isChecked()) {
        if (!larger)
            return;
        m_cameraObject->fitToRect(QRectF(0, 0, viewport.width(), viewport.height()));
        // The scaled picture fits the view, and scroll bars would take away some of the space it
        // was fitted to.
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        if (returnWhenFits && !larger)
            return;
        m_cameraObject->setScale(1);
        m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

void PhysicalShowClassic::resizeEvent(QResizeEvent *event)
{
    CustomWidget::resizeEvent(event);
    // Guards against a resize that arrives before the constructor has made the camera object.
    if (m_cameraObject)
        fitPreview(true);
}

void PhysicalShowClassic::resolutionChanged(QString resolution)
{
    if (resolution.isEmpty() || !m_cameraObject->isCamera())
        return;
    // "640x480" gives "640" and "480". They are kept as text for the camera options, and
    // cameraChanged() turns them into numbers where it needs a size.
    const QStringList parts = resolution.split(QLatin1Char('x'), Qt::SkipEmptyParts);
    if (parts.size() != 2) {
        qDebug() << "Warning: unable to split resolution" << parts;
        return;
    }
    m_captureWidth = parts.at(0);
    m_captureHeight = parts.at(1);
    // The new size differs from that of the running picture, so the check for unchanged parameters
    // does not stop the camera from being reopened.
    cameraChanged(m_camera->currentIndex());
}

void PhysicalShowClassic::muteAudioOutput(bool isMute)
{
    if (m_cameraObject->isCamera())
        m_cameraObject->setVolume(isMute ? 0 : 100);
}

void PhysicalShowClassic::recordOptionsToggle(bool show)
{
    m_stackedWidget->setCurrentIndex(show ? 1 : 0);
}

void PhysicalShowClassic::grabFrame()
{
    if (!m_cameraObject->isCamera())
        return;
    // There is no image before the camera has delivered one, and a null image is not collected.
    const QImage frame = m_cameraObject->frameImage();
    if (frame.isNull())
        return;
    m_grabbedFrames.append(frame);
    // Places the small count above the button, by the button's own height and 5 pixels more.
    const QPoint at(m_captureScreen->x(), m_captureScreen->y() - m_captureScreen->height() - 5);
    QToolTip::showText(mapToGlobal(at), QString::number(m_grabbedFrames.size()), this);
}

void PhysicalShowClassic::insertScreens()
{
    // If the grab gives nothing, the list stays empty and no signal goes out. After sending, the
    // list is cleared so that the next click does not send the same pictures again.
    grabFrame();
    if (m_grabbedFrames.isEmpty())
        return;
    emit screens(m_grabbedFrames);
    m_grabbedFrames.clear();
}

void PhysicalShowClassic::closePhysicalShow()
{
    close();
}

QString PhysicalShowClassic::saveFilter() const
{
    // For the MP4 profile this gives "MP4 (*.mp4);;All files (*.*)", where ";;" separates the two
    // filters.
    return QStringLiteral("%1 (*.%2);;")
                   .arg(m_currentProfile.extension.toUpper(), m_currentProfile.extension)
           + tr("All files (*.*)");
}

QString PhysicalShowClassic::askSavePath()
{
    return RecordingSaveDialog::ask(parentWidget(), tr("Save File"), saveFilter(),
                                    m_currentProfile.extension);
}

void PhysicalShowClassic::toggleRecord(bool show)
{
    // Reached when the user releases the button. Code that unchecks it after a failure blocks its
    // signals, so it does not pass through here and add a file.
    if (!show) {
        stopRecord();
        if (m_autoAddVideo->isChecked())
            addToDocument();
        return;
    }
    m_outputPath = askSavePath();
    const QFileInfo info(m_outputPath);
    // An empty path means that the dialog was cancelled, which needs no message. A file that
    // exists but cannot be written gets one. Either way the button goes back without its signal,
    // which would otherwise run the stop branch for a recording that never began.
    if (m_outputPath.isEmpty() || (info.exists() && !info.isWritable())) {
        if (!m_outputPath.isEmpty())
            emit userMessage(tr("File access warning. Selected file is in use.\nSelect different "
                                "file or close application that is using it."));
        const QSignalBlocker blocker(m_recordVideo);
        m_recordVideo->setChecked(false);
        return;
    }
    // The running preview holds the camera, which has to be released before the recording opens
    // it. Pictures grabbed but not sent are dropped along with it.
    if (m_cameraObject->isPlaying())
        closeCamera();
    startRecording();
}

// Builds the libvlc option that sends one input two ways: to the display, so the preview goes on,
// and through a transcoder into a file. The second target stands in single quotes because it
// contains commas and a colon of its own, which would otherwise be read as parts of the outer
// chain. This is also why the path goes through chainValue().
QString PhysicalShowClassic::streamOutputOption(const RecordingProfile &profile,
                                                const QString &width, const QString &height,
                                                bool sound, const QString &path)
{
    QString option = QStringLiteral(":sout=#duplicate{dst=display,dst=");
    option += QStringLiteral("'transcode{");
    // QString::number() writes a point whatever the user's language is: 20 becomes "20.000000". A
    // decimal comma would end the value, since commas separate the options.
    option += QStringLiteral("fps=%1").arg(QString::number(profile.fps, 'f', 6));
    option += QStringLiteral(",vcodec=%1").arg(profile.videoCodec.toLower());
    // These encoder settings belong to x264, so the THEO codec must not get them.
    if (profile.videoCodec == QStringLiteral("h264"))
        option += QStringLiteral(",venc=x264{preset=ultrafast,tune=zerolatency,keyint=30,"
                                 "crf=20.00,hrd=cbr,lookahead=0}");
    option += QStringLiteral(",vb=%1").arg(profile.videoBitRate);
    option += QStringLiteral(",width=%1,height=%2").arg(width, height);
    option += QStringLiteral(",scale=1");
    // Without a sound source the audio options are left out, so the transcoder is not asked for a
    // track that has no input.
    if (sound) {
        option += QStringLiteral(",acodec=%1").arg(profile.audioCodec.toLower());
        option += QStringLiteral(",ab=%1").arg(profile.audioBitRate);
        option += QStringLiteral(",channels=2,samplerate=44100");
    }
    option += QStringLiteral("}:std{access=file");
    option += QStringLiteral(",mux=%1").arg(profile.container.toLower());
    // The path is the last text put into this piece, and no later arg() runs over it, so a file
    // name containing "%1" stays as it is.
    option += QStringLiteral(",dst=%1}").arg(chainValue(path));
    option += QStringLiteral("'}");
    return option;
}

void PhysicalShowClassic::startRecording()
{
    if (m_outputPath.isEmpty()) {
        qDebug() << "Error: output path is empty";
        return;
    }
    m_stackedWidget->setCurrentIndex(0);
    // The settings page overrides the profile's values. They go into the current copy, so the
    // entries of m_profileList keep their defaults and come back when a profile is chosen again.
    m_currentProfile.audioCodec = m_audioCodec->currentText();
    m_currentProfile.audioBitRate = m_audioBitRate->value();
    m_currentProfile.videoCodec = m_videoCodec->currentText();
    m_currentProfile.videoBitRate = m_videoBitRate->value();
    m_currentProfile.container = m_containers->currentText();
    m_currentProfile.fps = m_fps->value();

    const QString audio = chosenAudioSource();
    const bool sound = !audio.isEmpty();
    // The save dialog already gave the name its ending, before it asked about replacing.
    const QString device = m_camera->currentData().toString();
    m_cameraObject->setDeviceSource(device);
    QStringList options
            = cameraOptions(device, m_captureWidth, m_captureHeight, sound ? audio : QString());
    options << streamOutputOption(m_currentProfile, m_captureWidth, m_captureHeight, sound,
                                  m_outputPath);
    // The file starts once both streams came or this time passed: on a busy machine the
    // picture's encoder starts later than the sound's, and a stream that comes after the
    // start is left out of the file.
    options << QStringLiteral(":sout-mux-caching=%1").arg(kMuxWaitMs);
    m_cameraObject->setMediaOptions(options);
    // Made anew for each recording and cut by stopRecord(), so the plain preview triggers none of
    // them. The unique flag prevents doubled calls if a connection is still there.
    connect(m_cameraObject, &BMultimedia::timeElapsed, this, &PhysicalShowClassic::recordElapsed,
            Qt::UniqueConnection);
    connect(m_cameraObject, &BMultimedia::playerIsPlaying, &m_recordTimer,
            QOverload<>::of(&QTimer::start), Qt::UniqueConnection);
    connect(m_cameraObject, &BMultimedia::error, this, &PhysicalShowClassic::recordingFailed,
            Qt::UniqueConnection);
    m_clock = QTime(0, 0, 0);
    // -1 marks that no time report has come yet. recordElapsed() takes the first one as its zero
    // point.
    m_recordingStart = -1;
    // On failure recordingFailed() does the whole cleanup. The time label, the disabled controls
    // and the stall timer below are for a recording that did open.
    if (!m_cameraObject->setFileSourceAt(QPointF(0, 0), CameraSource::current().location(),
                                         false)) {
        qDebug() << "Error: unable to start webcam record.";
        recordingFailed();
        return;
    }
    updateTimeLabel();
    setCaptureControlsEnabled(false);
    m_stallTimer.start();
}

// Covers the controls that could reopen the camera or change the settings under a running
// recording. The mute, picture and record buttons are not among them.
void PhysicalShowClassic::setCaptureControlsEnabled(bool enabled)
{
    for (QWidget *widget : {static_cast<QWidget *>(m_resolution), static_cast<QWidget *>(m_camera),
                            static_cast<QWidget *>(m_audioInput), static_cast<QWidget *>(m_refresh),
                            static_cast<QWidget *>(m_options)})
        widget->setEnabled(enabled);
}

// Common end of a recording, whether the user stopped it, it failed or stalled, or the dialog
// closes. It neither changes the record button nor adds the file: callers decide on both.
void PhysicalShowClassic::stopRecord()
{
    // Cut first, so that nothing the player reports while stopping is taken for progress or for an
    // error of the recording.
    disconnect(m_cameraObject, &BMultimedia::timeElapsed, this,
               &PhysicalShowClassic::recordElapsed);
    disconnect(m_cameraObject, &BMultimedia::playerIsPlaying, &m_recordTimer, nullptr);
    disconnect(m_cameraObject, &BMultimedia::error, this, &PhysicalShowClassic::recordingFailed);
    m_stallTimer.stop();
    m_cameraObject->stopPlayer();
    m_cameraObject->releasePlayer();
    m_recordTimer.stop();
    // The clock has to be back at zero before updateTimeLabel(), which shows its value and then
    // moves it on by a second.
    m_clock = QTime(0, 0, 0);
    m_recordingStart = -1;
    updateTimeLabel();
    m_recordVideo->setEnabled(true);
    QTimer::singleShot(kRestartDelayMs, this, &PhysicalShowClassic::switchToPlaybackMode);
    setCaptureControlsEnabled(true);
}

void PhysicalShowClassic::switchToPlaybackMode()
{
    // The dialog may have been closed during the delay, and the camera must not open behind a
    // hidden window.
    if (isVisible())
        cameraChanged(m_camera->currentIndex());
}

void PhysicalShowClassic::addToDocument()
{
    // The path is empty when a recording failed or stalled, so this check keeps such a file out of
    // the document.
    if (m_outputPath.isEmpty()) {
        qDebug() << "Error: output path is empty";
        return;
    }
    emit addVideoToDocument(m_outputPath);
}

void PhysicalShowClassic::updateTimeLabel()
{
    m_elapsedTime->setText(m_clock.toString(QStringLiteral("hh:mm:ss")));
    m_clock = m_clock.addSecs(1);
}

void PhysicalShowClassic::recordElapsed(qlonglong elapsedMs)
{
    if (m_recordingStart < 0) {
        // libvlc leaves out an output it cannot open and goes on showing the camera; the
        // file is made before the first time report, so its absence means a refused chain.
        if (!QFileInfo::exists(m_outputPath)) {
            qDebug() << "Error: the recording chain did not open its output" << m_outputPath;
            recordingFailed();
            return;
        }
        // Later reports count from this one: if the first came at 350 ms, one at 4350 ms shows
        // 4000 ms as "00:00:04". The first report also proves that the chain runs, so the stall
        // guard is no longer needed.
        m_recordingStart = elapsedMs;
        m_stallTimer.stop();
    }
    m_elapsedTime->setText(QTime(0, 0, 0, 0)
                                   .addMSecs(int(elapsedMs - m_recordingStart))
                                   .toString(QStringLiteral("hh:mm:ss")));
}

void PhysicalShowClassic::recordingFailed()
{
    // The error signal and the failed opening in startRecording() can both lead here. The first
    // call unchecks the button, so a second one ends at once and the user gets one message.
    if (!m_recordVideo->isChecked())
        return;
    stopRecord();
    {
        // Unchecking with signals on would run toggleRecord(), which would stop a second time and
        // add the failed file to the document.
        const QSignalBlocker blocker(m_recordVideo);
        m_recordVideo->setChecked(false);
    }
    emit userMessage(tr("The camera could not be recorded into \"%1\".\nChoose another file or "
                        "folder.")
                             .arg(QDir::toNativeSeparators(m_outputPath)));
    // Nothing was written: the document must not get an empty video.
    m_outputPath.clear();
}

void PhysicalShowClassic::recordingStalled()
{
    // An unchecked button means that the recording has already been ended in another way.
    if (!m_recordVideo->isChecked())
        return;
    stopRecord();
    {
        const QSignalBlocker blocker(m_recordVideo);
        m_recordVideo->setChecked(false);
    }
    // The number in this text repeats kRecordingStallMs, so the two have to be changed together.
    emit userMessage(tr("The recording did not start: the camera sent nothing to record for "
                        "10 seconds."));
    // Nothing was recorded: the document must not get the file.
    m_outputPath.clear();
}

void PhysicalShowClassic::closeCamera()
{
    // Must be asked first: the player may already be playing, with the record timer running, while
    // no time report has come. The other order would treat such a start as a finished recording
    // and add its file.
    if (m_stallTimer.isActive()) {
        // The recording never began: there is nothing to finish or add.
        stopRecord();
        const QSignalBlocker blocker(m_recordVideo);
        m_recordVideo->setChecked(false);
        m_outputPath.clear();
    } else if (!m_recordTimer.isActive()) {
        m_cameraObject->stopPlayer();
        m_cameraObject->releasePlayer();
    } else {
        // A recording in progress ends as if the user had released the button, including the
        // automatic adding. The path is still set at this point, so the document gets the file.
        stopRecord();
        if (m_autoAddVideo->isChecked())
            addToDocument();
        const QSignalBlocker blocker(m_recordVideo);
        m_recordVideo->setChecked(false);
    }
    m_grabbedFrames.clear();
}

void PhysicalShowClassic::closeEvent(QCloseEvent *event)
{
    // Read back by the constructor, so the next dialog starts with the same choice.
    Settings::instance()->autoAddRecordings = m_autoAddVideo->isChecked();
    // Ends a running recording and releases the camera, so a closed dialog does not keep the
    // device busy.
    closeCamera();
    CustomWidget::closeEvent(event);
}

#include "moc_physicalshowclassic.cpp"
