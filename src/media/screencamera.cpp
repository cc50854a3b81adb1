/*
 * Runs a small frameless window that records a part of the screen to a video file. The constructor
 * builds the form, fills it from the screen and the settings, creates the recorder and loads the
 * profiles last. Pressing the record button checks the platform and the encoder, asks for a path
 * and passes the form's values to the recorder, whose started and stopped signals then drive the
 * clock and the play button. The record button's checked state doubles as the flag for a running
 * recording, which playing and closing both consult. Settings supplies the screen, the default
 * frame rate and the scale.
 */
#include "screencamera.h"

#include "base/widgetscaling.h"
#include "core/settings.h"
#include "recordingsavedialog.h"
#include "screenareaselector.h"
#include "screencamerarecorder.h"

#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QtMath>

namespace {
// The recorder's own pictures where the built-in resources have them, otherwise the
// program's general ones.
QString iconOr(const QString &path, const QString &fallback)
{
    // QFileInfo understands the ":/" resource paths, so this asks the compiled-in resources
    // without loading a picture.
    return QFileInfo::exists(path) ? path : fallback;
}

const QString kClose = QStringLiteral(":/icons/icons/modernMenu/Close.png");
const QString kSettingsIcon = QStringLiteral(":/icons/icons/modernMenu/SplitscreenSettings.png");
const QString kRecordIcon = QStringLiteral(":/icons/icons/PageReplay/ScreenCamera.png");
const QString kPlayIcon = QStringLiteral(":/icons/icons/modernMenu/EditMenu/moreMenu/Replay.png");
const int kButtonSize = 32;
// Width at scale 1; updateScale and toggleMinimize multiply it, so a scale of 1.5 gives 555
// pixels.
const int kWindowWidth = 370;

// Returns a reference, so setPlatformNameOverride can assign through it while toggleRecord only
// reads it. The one string is shared by every ScreenCamera in the process.
QString &platformNameOverride()
{
    static QString name;
    return name;
}

QLabel *addLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The object name given here and in the other helpers is what style sheets and findChild can
// address, as the selector QLabel#l_ElapsedTime in updateScale does.
QSpinBox *addSpin(const QString &name, int min, int max, int value, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    // The range has to come before the value: a new QSpinBox ends at 99, so a starting bit rate of
    // 800 would otherwise be cut down to 99.
    spin->setRange(min, max);
    spin->setValue(value);
    return spin;
}

CustomWidget *addButton(const QString &name, QWidget *parent)
{
    auto *button = new CustomWidget(parent);
    button->setObjectName(name);
    button->setFixedSize(kButtonSize, kButtonSize);
    // Mouse events the button leaves unhandled stop here instead of travelling up to the window,
    // which setMovable makes react to the mouse.
    button->setAttribute(Qt::WA_NoMousePropagation);
    return button;
}
} // namespace

// The order of the steps matters: the form must exist before icons, values or connections touch
// it, and the profile box must be connected before initProfiles fills it. The frame rate is read
// from the settings once, here, so a later change there doesn't reach an open window.
ScreenCamera::ScreenCamera(QWidget *parent)
    : CustomWidget(parent)
{
    setCloseOnCtrlW(true);
    buildForm();
    initResolutionLimits();
    setThemeObject(QStringLiteral("ScreenRecorder"));

    m_bClose->setIconPath(iconOr(QStringLiteral(":/icons/icons/ScreenRecorder/Close.png"), kClose));
    m_bOptions->setIconPath(
            iconOr(QStringLiteral(":/icons/icons/ScreenRecorder/settings.png"), kSettingsIcon));
    m_bMinimize->setIconPath(
            iconOr(QStringLiteral(":/icons/icons/ScreenRecorder/minimize.png"), kSettingsIcon));
    m_bPlay->setIconPath(
            iconOr(QStringLiteral(":/icons/icons/ScreenRecorder/Play.png"), kPlayIcon),
            iconOr(QStringLiteral(":/icons/icons/ScreenRecorder/PlayActive.png"), kPlayIcon));
    m_bRecord->setIconPath(
            iconOr(QStringLiteral(":/icons/icons/ScreenRecorder/Record.png"), kRecordIcon),
            iconOr(QStringLiteral(":/icons/icons/ScreenRecorder/RecordOffActive.png"),
                   kRecordIcon));
    m_bInputRect->setIconPath(
            iconOr(QStringLiteral(":/icons/icons/ScreenRecorder/ScreenSelection.png"),
                   QStringLiteral(":/icons/icons/modernMenu/Screenshare.png")));
    m_bOptions->setThemeObject(QStringLiteral("ScreenRecorderButton"));
    m_bClose->setThemeObject(QStringLiteral("ScreenRecorderButton"));
    m_bOptions->setBackgroundEllipse(true);
    m_bClose->setBackgroundEllipse(true);
    m_bRecord->setCheckable(true);
    m_bOptions->setCheckable(true);
    m_bMinimize->setCheckable(true);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_optAdvanced->hide();
    m_info->hide();

    // A null rectangle stands for the whole current screen. The output size is then copied from
    // the result, so recording starts out unscaled.
    setSourceRect(QRect());
    m_outWidth->setValue(m_sourceRect.width());
    m_outHeight->setValue(m_sourceRect.height());
    m_bPlay->setEnabled(false);

    m_fps = Settings::instance()->screenCameraFPS;
    m_fpsCombo->addItems(fpsPresets());
    // The spin box takes whole numbers within its range only, so 29.97 becomes 29 here; the preset
    // box below carries the exact rate.
    m_fpsSpin->setValue(int(m_fps));
    // A rate without a matching preset, such as 15, gives an empty string, and the box then stays
    // on its first entry.
    const QString preset = presetForFps(m_fps, fpsPresets());
    if (!preset.isEmpty())
        m_fpsCombo->setCurrentText(preset);

    // One tick a second, which updateTimeLabel relies on: it counts ticks and doesn't read a
    // clock.
    m_timer.setInterval(1000);
    initRecorder();

    connect(m_bMinimize, &CustomWidget::toggled, this, &ScreenCamera::toggleMinimize);
    connect(m_bRecord, &CustomWidget::toggled, this, &ScreenCamera::toggleRecord);
    connect(m_bPlay, &CustomWidget::clicked, this, &ScreenCamera::playFile);
    connect(m_bOptions, &CustomWidget::toggled, this, &ScreenCamera::toggleOptions);
    connect(m_bClose, &CustomWidget::clicked, this, &ScreenCamera::closeWidget);
    connect(m_profiles, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ScreenCamera::updateProfileUi);
    connect(m_setDefaultFps, &QToolButton::released, this, &ScreenCamera::setDefaultFps);
    // editingFinished comes from Enter or loss of focus and not from setValue, so
    // resolutionValueChanged can write to these same boxes without calling itself again.
    for (QSpinBox *spin : {m_inWidth, m_inHeight, m_outWidth, m_outHeight})
        connect(spin, &QSpinBox::editingFinished, this, &ScreenCamera::resolutionValueChanged);
    connect(m_bInputRect, &CustomWidget::clicked, this, &ScreenCamera::selectInputRectangle);
    connect(m_info, &QToolButton::clicked, this, &ScreenCamera::showInfoDialog);
    connect(m_optAdvanced, &QToolButton::clicked, this, &ScreenCamera::optionTypeChange);
    connect(m_optBasic, &QToolButton::clicked, this, &ScreenCamera::optionTypeChange);
    connect(&m_timer, &QTimer::timeout, this, &ScreenCamera::updateTimeLabel);

    initProfiles();
    setMovable(true, true, true, false);
    // Called directly, so sender() is null and the freshly built form is scaled by the full
    // uiScale. Later calls come from the settings signal connected below.
    updateScale();
    connect(Settings::instance(), &Settings::scaleUpdateRequest, this, &ScreenCamera::updateScale);
}

// The recorder is created without a parent, so it must be deleted here. This happens while the
// form's widgets still exist, so a slot it might trigger on the way out still finds them.
ScreenCamera::~ScreenCamera()
{
    delete m_recorder;
    m_recorder = nullptr;
}

// Creates all widgets at their unscaled sizes; updateScale enlarges them afterwards. In the grid,
// row goes up with the last widget placed in each line, so a new line has to keep that pattern or
// its cells will overlap.
void ScreenCamera::buildForm()
{
    setWindowTitle(tr("ScreenCamera"));
    resize(357, 354);
    setStyleSheet(QStringLiteral("QToolButton { border: none; } QToolButton:hover { background: "
                                 "transparent; }"));
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainWidgetLayout"));
    mainLayout->setSpacing(5);
    mainLayout->setContentsMargins(2, 2, 2, 2);

    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("topWidgetLayout"));
    top->setSpacing(0);
    m_bMinimize = addButton(QStringLiteral("bMinimize"), this);
    // Holds everything except the minimize button, so toggleMinimize can shrink the window to that
    // button by hiding this one widget.
    m_mainWidget = new QWidget(this);
    m_mainWidget->setObjectName(QStringLiteral("mainWidget"));
    m_mainWidget->setFixedHeight(65);
    auto *bar = new QHBoxLayout(m_mainWidget);
    bar->setObjectName(QStringLiteral("horizontalLayout_10"));
    m_bRecord = addButton(QStringLiteral("bRecord"), m_mainWidget);
    m_elapsedLabel
            = addLabel(QStringLiteral("l_ElapsedTime"), QStringLiteral("00:00:00"), m_mainWidget);
    m_elapsedLabel->setMinimumWidth(120);
    m_elapsedLabel->setAlignment(Qt::AlignCenter);
    m_bPlay = addButton(QStringLiteral("bPlay"), m_mainWidget);
    m_bOptions = addButton(QStringLiteral("bOptions"), m_mainWidget);
    m_bClose = addButton(QStringLiteral("bClose"), m_mainWidget);
    bar->addWidget(m_bRecord);
    bar->addWidget(m_elapsedLabel);
    bar->addWidget(m_bPlay);
    bar->addWidget(m_bOptions);
    bar->addWidget(m_bClose);
    top->addWidget(m_bMinimize);
    top->addWidget(m_mainWidget);
    mainLayout->addLayout(top);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    mainLayout->addWidget(m_stackedWidget);

    // Basic options.
    m_pageOptions = new QWidget;
    m_pageOptions->setObjectName(QStringLiteral("page_Options"));
    auto *grid = new QGridLayout(m_pageOptions);
    grid->setContentsMargins(10, 10, 10, 5);
    int row = 0;
    grid->addWidget(addLabel(QStringLiteral("label"), tr("Profile:"), m_pageOptions), row, 0);
    m_profiles = new QComboBox(m_pageOptions);
    m_profiles->setObjectName(QStringLiteral("cB_Profiles"));
    grid->addWidget(m_profiles, row++, 1, 1, 3);
    grid->addWidget(addLabel(QStringLiteral("labelAudio"), tr("Audio: "), m_pageOptions), row, 0);
    m_audio = new QComboBox(m_pageOptions);
    m_audio->setObjectName(QStringLiteral("cB_Audio"));
    grid->addWidget(m_audio, row++, 1, 1, 3);
    grid->addWidget(addLabel(QStringLiteral("label_7"), tr("FPS:"), m_pageOptions), row, 0);
    // The lower limit is provisional: updateProfileUi raises it to 10 or 20 according to the
    // profile's video codec.
    m_fpsSpin = addSpin(QStringLiteral("sB_FPS"), 1, 30, 15, m_pageOptions);
    m_fpsCombo = new QComboBox(m_pageOptions);
    m_fpsCombo->setObjectName(QStringLiteral("cB_FPS"));
    m_setDefaultFps = new QToolButton(m_pageOptions);
    m_setDefaultFps->setObjectName(QStringLiteral("tB_SetDefaultFPS"));
    m_setDefaultFps->setText(tr("Default"));
    m_setDefaultFps->setToolTip(tr("Show advanced options"));
    m_setDefaultFps->setCursor(Qt::PointingHandCursor);
    grid->addWidget(m_fpsSpin, row, 1);
    grid->addWidget(m_fpsCombo, row, 2);
    grid->addWidget(m_setDefaultFps, row++, 3);
    auto *sourceLabel = addLabel(QStringLiteral("label_11"), tr("Source rectangle"), m_pageOptions);
    sourceLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(sourceLabel, row++, 0, 1, 4);
    m_inTop = addSpin(QStringLiteral("sB_inTop"), 0, 12000, 0, m_pageOptions);
    m_inLeft = addSpin(QStringLiteral("sB_inLeft"), 0, 12000, 0, m_pageOptions);
    grid->addWidget(addLabel(QStringLiteral("label_16"), tr("Top"), m_pageOptions), row, 0);
    grid->addWidget(m_inTop, row, 1);
    grid->addWidget(addLabel(QStringLiteral("label_17"), tr("Left"), m_pageOptions), row, 2);
    grid->addWidget(m_inLeft, row++, 3);
    // setValue clamps to these ranges. The minimum of 2 also keeps the divisions by source width
    // and height in resolutionValueChanged away from zero.
    m_inWidth = addSpin(QStringLiteral("sB_inWidth"), 2, 4096, 2, m_pageOptions);
    m_inHeight = addSpin(QStringLiteral("sB_inHeight"), 2, 2160, 2, m_pageOptions);
    grid->addWidget(addLabel(QStringLiteral("label_12"), tr("Width"), m_pageOptions), row, 0);
    grid->addWidget(m_inWidth, row, 1);
    grid->addWidget(addLabel(QStringLiteral("label_13"), tr("Height"), m_pageOptions), row, 2);
    grid->addWidget(m_inHeight, row++, 3);
    auto *outputLabel
            = addLabel(QStringLiteral("label_10"), tr("Output resolution"), m_pageOptions);
    outputLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(outputLabel, row++, 0, 1, 4);
    m_outWidth = addSpin(QStringLiteral("sB_outWidth"), 2, 4096, 2, m_pageOptions);
    m_outHeight = addSpin(QStringLiteral("sB_outHeight"), 2, 2160, 2, m_pageOptions);
    grid->addWidget(addLabel(QStringLiteral("label_9"), tr("Width"), m_pageOptions), row, 0);
    grid->addWidget(m_outWidth, row, 1);
    grid->addWidget(addLabel(QStringLiteral("label_8"), tr("Height"), m_pageOptions), row, 2);
    grid->addWidget(m_outHeight, row++, 3);
    m_info = new QToolButton(m_pageOptions);
    m_info->setObjectName(QStringLiteral("tB_Info"));
    m_info->setText(QStringLiteral("..."));
    m_info->setMinimumSize(24, 24);
    m_optAdvanced = new QToolButton(m_pageOptions);
    m_optAdvanced->setObjectName(QStringLiteral("tB_Opt_Adv"));
    m_optAdvanced->setText(tr("Advanced"));
    m_optAdvanced->setToolTip(tr("Show advanced options"));
    m_optAdvanced->setCursor(Qt::PointingHandCursor);
    m_bInputRect = new CustomWidget(m_pageOptions);
    m_bInputRect->setObjectName(QStringLiteral("bInputRect"));
    m_bInputRect->setFixedSize(55, 55);
    m_bInputRect->setToolTip(tr("Select the screen area to record"));
    grid->addWidget(m_info, row, 0);
    grid->addWidget(m_optAdvanced, row, 1);
    grid->addWidget(m_bInputRect, row, 3, Qt::AlignRight);
    // The order of adding fixes the page numbers: this is page 0 and the advanced page is 1, as
    // optionTypeChange expects. Adding a page also makes the stack its parent and owner.
    m_stackedWidget->addWidget(m_pageOptions);

    // Advanced options.
    m_pageAdvanced = new QWidget;
    m_pageAdvanced->setObjectName(QStringLiteral("page_AdvanceOptions"));
    auto *advanced = new QVBoxLayout(m_pageAdvanced);
    advanced->setSpacing(6);
    advanced->setContentsMargins(10, 10, 10, 5);
    auto *codecs = new QGridLayout;
    // The texts in these three boxes must match the profiles' container and codec names exactly,
    // since updateProfileUi looks them up with findText and a missing name leaves the box without
    // a selection.
    m_containers = new QComboBox(m_pageAdvanced);
    m_containers->setObjectName(QStringLiteral("cB_Containers"));
    m_containers->addItems({QStringLiteral("WMV"), QStringLiteral("MP4"), QStringLiteral("OGG"),
                            QStringLiteral("MPEGV"), QStringLiteral("MPEG1"),
                            QStringLiteral("PS")});
    m_videoCodec = new QComboBox(m_pageAdvanced);
    m_videoCodec->setObjectName(QStringLiteral("cB_VideoCodec"));
    m_videoCodec->addItems({QStringLiteral("WMV2"), QStringLiteral("MP4V"), QStringLiteral("h264"),
                            QStringLiteral("THEO"), QStringLiteral("MP1V"),
                            QStringLiteral("MP2V")});
    m_audioCodec = new QComboBox(m_pageAdvanced);
    m_audioCodec->setObjectName(QStringLiteral("cB_AudioCodec"));
    m_audioCodec->addItems({QStringLiteral("WMA2"), QStringLiteral("MP4A"), QStringLiteral("VORB"),
                            QStringLiteral("MPGA")});
    m_videoBitRate = addSpin(QStringLiteral("sB_VideoBitRate"), 0, 999999999, 800, m_pageAdvanced);
    m_audioBitRate = addSpin(QStringLiteral("sB_AudioBitRate"), 0, 999999999, 128, m_pageAdvanced);
    codecs->addWidget(addLabel(QStringLiteral("label_2"), tr("Container"), m_pageAdvanced), 0, 0);
    codecs->addWidget(m_containers, 0, 1);
    codecs->addWidget(addLabel(QStringLiteral("label_3"), tr("Video codec"), m_pageAdvanced), 1, 0);
    codecs->addWidget(m_videoCodec, 1, 1);
    codecs->addWidget(addLabel(QStringLiteral("label_6"), tr("Bit rate (Kb):"), m_pageAdvanced), 1,
                      2);
    codecs->addWidget(m_videoBitRate, 1, 3);
    codecs->addWidget(addLabel(QStringLiteral("label_4"), tr("Audio codec"), m_pageAdvanced), 2, 0);
    codecs->addWidget(m_audioCodec, 2, 1);
    codecs->addWidget(addLabel(QStringLiteral("label_5"), tr("Bit rate (Kb):"), m_pageAdvanced), 2,
                      2);
    codecs->addWidget(m_audioBitRate, 2, 3);
    advanced->addLayout(codecs);
    m_optBasic = new QToolButton(m_pageAdvanced);
    m_optBasic->setObjectName(QStringLiteral("tB_Opt_Basic"));
    m_optBasic->setText(tr("Basics"));
    m_optBasic->setToolTip(tr("Move to basics settings"));
    m_optBasic->setCursor(Qt::PointingHandCursor);
    advanced->addWidget(m_optBasic, 0, Qt::AlignRight);
    m_stackedWidget->addWidget(m_pageAdvanced);
    m_stackedWidget->hide();
}

QStringList ScreenCamera::fpsPresets()
{
    return {QStringLiteral("23.976"), QStringLiteral("24"), QStringLiteral("25"),
            QStringLiteral("29.97"),  QStringLiteral("30"), QStringLiteral("50"),
            QStringLiteral("59.94"),  QStringLiteral("60")};
}

// Compares by text: the rate is written with two decimals and a trailing ".00" is dropped, so 30
// becomes "30" and 59.94 stays "59.94". The first preset that begins with this text wins, and an
// empty string means that none does.
QString ScreenCamera::presetForFps(double fps, const QStringList &presets)
{
    QString text = QString::number(fps, 'f', 2);
    if (text.endsWith(QStringLiteral(".00")))
        text.chop(3);
    for (const QString &preset : presets) {
        if (preset.startsWith(text))
            return preset;
    }
    return QString();
}

// Rounds up, never down, to a multiple of 8: 1080 stays 1080 because it is 135 times 8, while 1366
// becomes (170 + 1) * 8 = 1368.
int ScreenCamera::round8(int value)
{
    return value % 8 == 0 ? value : (value / 8 + 1) * 8;
}

// The keys are looked up by profile name in isResolutionValid and by fixed text in showInfoDialog,
// so renaming one means changing it there too. A profile without an entry, such as AVI, counts as
// unlimited.
void ScreenCamera::initResolutionLimits()
{
    m_maxResolutions.insert(QStringLiteral("WMV"), QSize(1920, 1080));
    m_maxResolutions.insert(QStringLiteral("MPEG 2"), QSize(1920, 1152));
    m_maxResolutions.insert(QStringLiteral("OGV"), QSize(2992, 1080));
    m_maxResolutions.insert(QStringLiteral("MP4"), QSize(2992, 1080));
}

void ScreenCamera::initRecorder()
{
    m_recorder = new ScreenCameraRecorder(nullptr);
    connect(m_recorder, &ScreenCameraRecorder::started, this, &ScreenCamera::recordStarted);
    connect(m_recorder, &ScreenCameraRecorder::stopped, this, &ScreenCamera::recordStopped);
    connect(m_recorder, &ScreenCameraRecorder::ffmpegError, this, &ScreenCamera::showError);
    // The sound sources come in the background; until then "None" is all there is.
    connect(m_recorder, &ScreenCameraRecorder::audioDevicesChanged, this,
            &ScreenCamera::fillAudioList);
    // Fills the box at once; the signal connected above runs the same method again when the
    // sources are known.
    fillAudioList();
    if (!m_recorder->isEncoderAvailable()) {
        // Said once in the window itself, so that the record button's silence is explained.
        m_bRecord->setToolTip(tr("No screen recorder is available: ffmpeg is not installed."));
        m_elapsedLabel->setToolTip(m_bRecord->toolTip());
    }
}

// Rebuilds the list and tries to keep the user's source. The choice is remembered by device name
// and not by position, since positions may shift when a source appears or goes away.
void ScreenCamera::fillAudioList()
{
    // Each source shows its description and is recorded from by its name.
    const QString chosen = m_audio->currentData().toString();
    const QMap<QString, QString> devices = m_recorder->audioDeviceDescriptions();
    const QSignalBlocker blocker(m_audio);
    m_audio->clear();
    // This entry has no data, so currentData().toString() gives an empty string for it, and that
    // is what toggleRecord passes on when no sound source is chosen.
    m_audio->addItem(tr("None"));
    // The map is sorted by device name, and a source without a description shows its name instead.
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        m_audio->addItem(it.value().isEmpty() ? it.key() : it.value(), it.key());
    // Index 0 is "None" and findData gives -1 for a source that has gone, so only a result above 0
    // is a real source. In the other cases the first source, at index 1, is selected if there is
    // one.
    const int kept = chosen.isEmpty() ? -1 : m_audio->findData(chosen);
    if (kept > 0)
        m_audio->setCurrentIndex(kept);
    else if (!devices.isEmpty())
        m_audio->setCurrentIndex(1);
}

// The values in each entry follow the field order of ScreenCameraProfile: name, container, video
// codec, audio codec, video bit rate, audio bit rate, file ending.
void ScreenCamera::initProfiles()
{
    m_profileList = {
            {QStringLiteral("WMV"), QStringLiteral("WMV"), QStringLiteral("WMV2"),
             QStringLiteral("WMA2"), 800, 128, QStringLiteral("wmv")},
            {QStringLiteral("MPEG 2"), QStringLiteral("PS"), QStringLiteral("MP2V"),
             QStringLiteral("MPGA"), 800, 128, QStringLiteral("mpeg")},
            {QStringLiteral("AVI"), QStringLiteral("PS"), QStringLiteral("MP2V"),
             QStringLiteral("MPGA"), 800, 128, QStringLiteral("avi")},
    };
    m_currentProfile = m_profileList.first();
    // Adding the first name moves the box from no selection to index 0, which runs updateProfileUi
    // through the connection made earlier. That is why the list is filled before the box.
    for (const ScreenCameraProfile &profile : qAsConst(m_profileList))
        m_profiles->addItem(profile.name);
}

// Each showing goes back to the whole current screen, so an area selected earlier does not survive
// closing and reopening, and a change of screen in between is picked up.
void ScreenCamera::showWidget()
{
    CustomWidget::showWidget();
    activateWindow();
    raise();
    setSourceRect(QRect());
}

// A true result changes nothing, since the button is already down. A false one lifts the button
// with its signals blocked, because toggleRecord(false) would otherwise ask the recorder to stop.
void ScreenCamera::continueToggleRecord(bool result)
{
    if (result)
        return;
    const QSignalBlocker blocker(m_bRecord);
    m_bRecord->setChecked(false);
}

// Takes logical pixels and stores device pixels. At a ratio of 1.25, a screen of 1536 by 864
// becomes 1920 by 1080. Without a screen the ratio is 1.0 and the rectangle is used as given.
void ScreenCamera::setSourceRect(QRect rect)
{
    QScreen *screen = Settings::instance()->currentScreen();
    if (rect.isNull() && screen)
        rect = screen->geometry();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    // Rounding down keeps the size from passing the real screen: 1093 * 1.25 = 1366.25 gives 1366.
    m_sourceRect
            = QRect(int(std::floor(rect.left() * ratio)), int(std::floor(rect.top() * ratio)),
                    int(std::floor(rect.width() * ratio)), int(std::floor(rect.height() * ratio)));
    m_inTop->setValue(m_sourceRect.top());
    m_inLeft->setValue(m_sourceRect.left());
    m_inWidth->setValue(m_sourceRect.width());
    m_inHeight->setValue(m_sourceRect.height());
}

void ScreenCamera::selectInputRectangle()
{
    // Made on first use and then kept, so the signal is connected once and a selection arrives
    // once. Being a child of this window, the selector is deleted with it.
    if (!m_selector) {
        m_selector = new ScreenAreaSelector(this);
        connect(m_selector, &ScreenAreaSelector::selectedRectangle, this,
                &ScreenCamera::setSelectedRectangle);
    }
    QScreen *screen = Settings::instance()->currentScreen();
    m_selector->startSelection(Settings::instance()->currentScreenGeometry(),
                               screen ? screen->devicePixelRatio() : 1.0);
}

// The rectangle arrives in device pixels already, so unlike in setSourceRect no ratio is applied;
// multiplying again would move and enlarge the area on a scaled screen. A drag without width or
// height leaves the earlier area in place.
void ScreenCamera::setSelectedRectangle(QRect rect)
{
    if (rect.width() == 0 || rect.height() == 0) {
        qDebug() << "ScreenCamera info: width or height == 0, select again";
        return;
    }
    m_sourceRect = rect;
    m_inTop->setValue(rect.top());
    m_inLeft->setValue(rect.left());
    m_inWidth->setValue(rect.width());
    m_inHeight->setValue(rect.height());
}

// The edited box is rounded up to a multiple of 8 and its counterpart follows from the source's
// proportions. With a source of 1920 by 1080, typing an output height of 700 gives 704, and 704 *
// 1920 / 1080 = 1251.6 becomes an even width of 1252. It depends on sender(), so a direct call
// does nothing.
void ScreenCamera::resolutionValueChanged()
{
    // A size worked out from the other side keeps the picture's proportions and is even, as
    // video encoders need.
    const auto even = [](double value) { return qMax(2, int(qRound(value / 2.0) * 2)); };
    const double inWidth = m_inWidth->value();
    const double inHeight = m_inHeight->value();
    QObject *source = sender();
    if (source == m_outHeight) {
        m_outHeight->setValue(round8(m_outHeight->value()));
        m_outWidth->setValue(even(m_outHeight->value() * inWidth / inHeight));
    } else if (source == m_outWidth) {
        m_outWidth->setValue(round8(m_outWidth->value()));
        m_outHeight->setValue(even(m_outWidth->value() * inHeight / inWidth));
    } else if (source == m_inHeight) {
        // inHeight was read before this rounding, so the lines below read the box again. With a
        // source width of 1920 and an output width of 1280, typing 804 gives 808, and the output
        // height becomes 1280 * 808 / 1920 = 538.7, made even as 538.
        m_inHeight->setValue(round8(m_inHeight->value()));
        // The output may not be higher than the source. Lowering the maximum also cuts down a
        // larger value already in the box, and it limits later typing there.
        m_outHeight->setMaximum(m_inHeight->value());
        m_outHeight->setValue(even(m_outWidth->value() * double(m_inHeight->value()) / inWidth));
    } else if (source == m_inWidth) {
        m_inWidth->setValue(round8(m_inWidth->value()));
        m_outWidth->setMaximum(m_inWidth->value());
        m_outWidth->setValue(even(m_outHeight->value() * double(m_inWidth->value()) / inHeight));
    }
}

// Copies the chosen profile and shows its values in the form. The index is -1 when the box has no
// selection, which is ignored.
void ScreenCamera::updateProfileUi(int index)
{
    if (index < 0 || index >= m_profileList.size())
        return;
    // A copy, so the codecs and bit rates that toggleRecord writes into it leave the profile list
    // as it was.
    m_currentProfile = m_profileList.at(index);
    const QString codec = m_currentProfile.videoCodec;
    if (codec == QStringLiteral("MP1V")) {
        m_fpsSpin->setMinimum(20);
    } else {
        // Raising the minimum also lifts a smaller value in the box: a saved default rate of 5 is
        // shown as 10.
        m_fpsSpin->setMinimum(10);
    }
    // For these two codecs the rate is picked from the fixed list, for others it is typed as a
    // whole number, so one of the two boxes is always hidden.
    const bool presets = codec == QStringLiteral("MP1V") || codec == QStringLiteral("MP2V");
    m_fpsSpin->setVisible(!presets);
    m_fpsCombo->setVisible(presets);
    m_containers->setCurrentIndex(m_containers->findText(m_currentProfile.container));
    m_videoCodec->setCurrentIndex(m_videoCodec->findText(codec));
    m_audioCodec->setCurrentIndex(m_audioCodec->findText(m_currentProfile.audioCodec));
    m_videoBitRate->setValue(m_currentProfile.videoBitRate);
    m_audioBitRate->setValue(m_currentProfile.audioBitRate);
}

// An empty result means that no file was chosen, and toggleRecord then gives up. Permission to
// replace a file is passed to the recorder for exactly the path in the answer and only when the
// answer says so.
QString ScreenCamera::askOutputPath()
{
    const RecordingSaveDialog::Answer answer
            = RecordingSaveDialog::ask(parentWidget(), m_currentProfile.extension);
    if (answer.path.isEmpty())
        return QString();
    if (answer.replaces)
        m_recorder->allowReplacing(answer.path);
    return answer.path;
}

// Makes toggleRecord act as if it ran on the named platform, for all windows of the process, until
// it is set back to an empty name.
void ScreenCamera::setPlatformNameOverride(const QString &name)
{
    platformNameOverride() = name;
}

// Each way out before the recorder starts must lift the button again with its signals blocked.
// Left down, it would make closeWidget and playFile refuse; lifted with signals on, it would come
// back here and call stop() for a recording that never began.
void ScreenCamera::toggleRecord(bool state)
{
    if (!state) {
        m_recorder->stop();
        return;
    }
    // The prefix test below also covers longer names such as "wayland-egl".
    const QString platform = platformNameOverride().isEmpty() ? QGuiApplication::platformName()
                                                              : platformNameOverride();
    // Under Wayland no program may read the screen: the teacher is told, nothing starts.
    if (platform.startsWith(QLatin1String("wayland"))) {
        qDebug() << "ScreenCamera info: screen recording is not available under Wayland";
        emit userMessage(tr("Screen recording needs an X11 display."));
        const QSignalBlocker blocker(m_bRecord);
        m_bRecord->setChecked(false);
        return;
    }
    // Without an encoder there is nothing to name a file for.
    if (!m_recorder->isEncoderAvailable()) {
        showError(m_recorder->missingEncoderMessage());
        const QSignalBlocker blocker(m_bRecord);
        m_bRecord->setChecked(false);
        return;
    }
    // Takes over what the advanced page holds, even while that page isn't showing; updateProfileUi
    // filled it when the profile was chosen.
    m_currentProfile.audioCodec = m_audioCodec->currentText();
    m_currentProfile.audioBitRate = m_audioBitRate->value();
    m_currentProfile.videoCodec = m_videoCodec->currentText();
    m_currentProfile.videoBitRate = m_videoBitRate->value();
    m_currentProfile.container = m_containers->currentText();

    QString path = askOutputPath();
    if (path.isEmpty()) {
        qDebug() << "ScreenCamera info: empty output file";
        const QSignalBlocker blocker(m_bRecord);
        m_bRecord->setChecked(false);
        return;
    }
    // The dialog gives the ending; a name it let through without one gets the profile's,
    // and the recorder then keeps any file of that name.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".%1").arg(m_currentProfile.extension);
    // Remembered apart from m_lastOutputPath, which keeps pointing to the last good recording
    // until recordStopped knows how this one ended. It is set before start(), so a quick stop
    // signal still finds it.
    m_pendingOutputPath = path;
    // Shown between the request and the recorder's started signal, when no time is running yet.
    m_elapsedLabel->setText(QStringLiteral("--:--:--"));
    const QString fps = m_fpsSpin->isVisible() ? QString::number(m_fpsSpin->value())
                                               : m_fpsCombo->currentText();
    // Area and output size come from the boxes and not from m_sourceRect, because numbers typed by
    // hand change only the boxes.
    m_recorder->start(path, QSize(m_inWidth->value(), m_inHeight->value()),
                      QSize(m_outWidth->value(), m_outHeight->value()),
                      m_audio->currentData().toString(), fps, m_inLeft->value(), m_inTop->value());
}

// Shows 00:00:00 at once instead of waiting a second. That call also moves the count on to 1, so
// the first tick shows 00:00:01.
void ScreenCamera::recordStarted()
{
    m_elapsed = QTime(0, 0, 0, 0);
    updateTimeLabel();
    m_timer.start();
}

// Shows the count first and adds the second afterwards, so m_elapsed is always one ahead of the
// label. QTime wraps at midnight, so after 23:59:59 the label begins again at 00:00:00.
void ScreenCamera::updateTimeLabel()
{
    m_elapsedLabel->setText(m_elapsed.toString(QStringLiteral("hh:mm:ss")));
    m_elapsed = m_elapsed.addSecs(1);
}

void ScreenCamera::recordStopped()
{
    m_timer.stop();
    m_elapsed = QTime(0, 0, 0, 0);
    updateTimeLabel();
    // The button is still down when the recorder ended without being asked to. Blocking the
    // signals keeps this from calling stop() on a recorder that has just stopped.
    if (m_bRecord->isChecked()) {
        const QSignalBlocker blocker(m_bRecord);
        m_bRecord->setChecked(false);
    }
    // Only a recording that was written is offered for playing; after a failure the play
    // button stays as it was.
    if (m_recorder->lastRecordingSucceeded() && !m_pendingOutputPath.isEmpty())
        m_lastOutputPath = m_pendingOutputPath;
    // Cleared after success and failure alike, so that a later stop signal can't offer this path
    // again.
    m_pendingOutputPath.clear();
    m_bPlay->setEnabled(!m_lastOutputPath.isEmpty());
}

void ScreenCamera::showError(QString message)
{
    emit userMessage(tr("Recording error. ") + message);
}

void ScreenCamera::playFile()
{
    if (m_lastOutputPath.isEmpty() || m_bRecord->isChecked())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_lastOutputPath));
}

// Ignored while the record button is down, so the window can't be closed in the middle of a
// recording; the user has to stop it first.
void ScreenCamera::closeWidget()
{
    if (m_bRecord->isChecked())
        return;
    close();
}

void ScreenCamera::optionTypeChange()
{
    if (sender() == m_optBasic)
        m_stackedWidget->setCurrentIndex(0);
    else if (sender() == m_optAdvanced)
        m_stackedWidget->setCurrentIndex(1);
}

// Shows or hides the options below the button bar, fits the height to that and moves the window
// back if it now reaches past the usable screen area. toggleMinimize and updateScale also call it
// directly to close the options.
void ScreenCamera::toggleOptions(bool state)
{
    m_stackedWidget->setVisible(state);
    // adjustSize may change the width as well, so the old width is kept and restored; only the
    // height should follow the options.
    const int w = width();
    if (state) {
        m_stackedWidget->adjustSize();
        m_stackedWidget->resize(w - 5, m_stackedWidget->height());
    }
    adjustSize();
    resize(w, height());

    const QRect available = Settings::instance()->currentScreenAvailableGeometry();
    if (available.isEmpty() || available.contains(geometry()))
        return;
    int x = pos().x();
    int y = pos().y();
    if (geometry().right() > available.right())
        x = available.right() - width() - 90;
    if (x < available.left())
        x = available.left() + 90;
    // With a bottom edge at 1039, a window 500 high at y = 700 would end at 1199, so it moves to
    // 1039 - 500 - 90 = 449.
    if (geometry().bottom() > available.bottom())
        y = available.bottom() - height() - 90;
    // Checked after the bottom edge, so the top wins for a window too tall for the screen: a
    // height of 1000 gives 1039 - 1000 - 90 = -51, which becomes 90 when the area starts at 0.
    if (y < available.top())
        y = available.top() + 90;
    move(x, y);
}

// Narrows the window to the minimize button. With a 32 pixel button, a margin of 2 and a factor of
// 1, a press of the button gives 32 + 2 * 2 = 36; updateScale calls it without the margins and
// gets 32.
void ScreenCamera::applyMinimizedWidth(double factor, bool fromButton)
{
    const int margin = layout() ? layout()->contentsMargins().left() : 0;
    int width = int(m_bMinimize->width() * factor + (fromButton ? 2 * margin : 0));
    setMinMaxWidth(width);
    adjustSize();
}

void ScreenCamera::toggleMinimize(bool minimize)
{
    // A direct call has no sender, or a different one, and then works with a factor of 1.0.
    const bool fromButton = sender() == m_bMinimize;
    const double factor = fromButton ? Settings::instance()->uiScale : 1.0;
    {
        // The options are closed by the explicit call below and not through the button's signal,
        // since an options button that is already up would send none. Blocking keeps the work from
        // being done twice.
        const QSignalBlocker blocker(m_bOptions);
        m_bOptions->setChecked(false);
    }
    toggleOptions(false);
    if (minimize) {
        m_mainWidget->hide();
        applyMinimizedWidth(factor, fromButton);
    } else {
        m_mainWidget->show();
        setMinMaxWidth(int(kWindowWidth * factor));
        adjustSize();
    }
}

// Scales the form at the start and whenever the settings ask for it. Widget sizes build on their
// present values, whereas fonts and window width are worked out anew from uiScale, so rounding
// doesn't pile up in them.
void ScreenCamera::updateScale()
{
    Settings *settings = Settings::instance();
    // On a settings signal the widgets have been scaled before, so scaleChangeFactor is applied to
    // them; the full uiScale would count the earlier scaling twice.
    const bool fromSettings = sender() == settings;
    const double f = fromSettings ? settings->scaleChangeFactor : settings->uiScale;
    for (QWidget *widget :
         {static_cast<QWidget *>(m_bMinimize), m_mainWidget, m_pageOptions, m_pageAdvanced})
        scaleWidgetTree(widget, f);
    const double s = settings->uiScale;
    setMinMaxWidth(int(kWindowWidth * s));

    QFont labelFont = font();
    labelFont.setPixelSize(int(19 * s));
    // Only labels on the two pages are reached. The elapsed time label sits in the button bar and
    // gets its own larger font below.
    for (QWidget *page : {m_pageOptions, m_pageAdvanced}) {
        for (QLabel *label : page->findChildren<QLabel *>())
            label->setFont(labelFont);
    }
    for (QComboBox *combo : m_pageOptions->findChildren<QComboBox *>())
        combo->setFont(labelFont);
    for (QSpinBox *spin :
         {m_fpsSpin, m_inHeight, m_inLeft, m_inTop, m_inWidth, m_outHeight, m_outWidth})
        spin->setStyleSheet(QStringLiteral("font: %1pt;").arg(int(15 * s)));
    m_elapsedLabel->setStyleSheet(
            QStringLiteral("QLabel#l_ElapsedTime {background-color: white;border-style: outset;"
                           "border-width: %1px;border-radius: %2px;border-color: beige;"
                           "color: black;padding: %3px;}")
                    .arg(QString::number(2 * s, 'g'), QString::number(10 * s, 'g'),
                         QString::number((0.5 * s) * (6 * s), 'g')));
    QFont timeFont = m_elapsedLabel->font();
    timeFont.setPixelSize(int(26 * s));
    m_elapsedLabel->setFont(timeFont);
    m_elapsedLabel->setMinimumWidth(int(120 * s));
    {
        const QSignalBlocker blocker(m_bOptions);
        m_bOptions->setChecked(false);
    }
    toggleOptions(false);
    // The full window width was set above, so a minimized window has to be narrowed again.
    if (m_bMinimize->isChecked())
        applyMinimizedWidth(1.0, false);
}

// Saves the rate from whichever box is showing. The whole number from the spin box is the fallback
// if the preset text can't be read as a number.
void ScreenCamera::setDefaultFps()
{
    double value = m_fpsSpin->value();
    if (m_fpsCombo->isVisible()) {
        bool ok = false;
        const double parsed = m_fpsCombo->currentText().toDouble(&ok);
        if (ok)
            value = parsed;
        else
            qDebug() << "Error: unable to convert fps to double.";
    }
    Settings::instance()->screenCameraFPS = value;
}

// The result goes out through userMessage and no window is opened here. A key missing from
// m_maxResolutions would show as (-1, -1).
void ScreenCamera::showInfoDialog()
{
    auto line = [this](const QString &label, const QString &key) {
        const QSize size = m_maxResolutions.value(key, QSize(-1, -1));
        return label + QStringLiteral("(%1, %2)").arg(size.width()).arg(size.height());
    };
    const QString text = tr("Resolution info") + tr("Maximum resolutions:\n")
                         + line(QStringLiteral("\nWMV:      "), QStringLiteral("WMV"))
                         + line(QStringLiteral("\nMPEG 2:   "), QStringLiteral("MPEG 2"))
                         + line(QStringLiteral("\nOGV:       "), QStringLiteral("OGV"))
                         + line(QStringLiteral("\nMP4:       "), QStringLiteral("MP4"));
    emit userMessage(text);
}

// Compares the output size, not the source, with the profile's limit, and both sides must fit: for
// WMV, 1920 by 1080 passes and 2048 by 1080 does not.
bool ScreenCamera::isResolutionValid()
{
    // QSize(-1, -1) is not a valid size, so a profile without an entry is recognised below and
    // passes with any resolution.
    const QSize limit = m_maxResolutions.value(m_currentProfile.name, QSize(-1, -1));
    if (!limit.isValid())
        return true;
    return m_outWidth->value() <= limit.width() && m_outHeight->value() <= limit.height();
}

#include "moc_screencamera.cpp"
